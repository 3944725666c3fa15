/*
 * Wraps a drawing component made by a replaceable process-wide factory and sends it every
 * primitive and text through Use, which stops forwarding after the first failed call, so a broken
 * figure ends with one message and no file. Drawing calls also record the segments, arcs, boxes
 * and texts they add, which IsClear and StandsEndToEnd read so DrawClearText can find a free place
 * for a label or move it aside on a leader. Create comes first and SaveAs last: SaveAs releases
 * the component, so later calls fail until Create runs again.
 */
#include "report/FigureCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/core/BoxGeometry.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Cp932.h"
#include "framework/core/FigureLabelRules.h"
#include "framework/core/Paths.h"
#include "report/QorinFile.h"

namespace {

// Shared by every canvas; nullptr makes Create call CreateFigureDrawing.
FigureDrawingFactory g_factory = nullptr;

// Half-width katakana that the width table has no full-width form for: ﾗ ﾘ ﾙ ﾚ ﾛ.
bool IsUnconvertedKatakana(unsigned char c) { return c >= 0xD7 && c <= 0xDB; }

// The file name of a path, for messages.
CString FileNameOf(LPCTSTR path)
{
    CString p(path);
    int slash = p.ReverseFind('/');
    return slash >= 0 ? p.Mid(slash + 1) : p;
}

}  // namespace

CFigureCanvas::CFigureCanvas() = default;

CFigureCanvas::~CFigureCanvas() = default;

FigureDrawingFactory CFigureCanvas::SetDrawingFactory(FigureDrawingFactory factory)
{
    FigureDrawingFactory previous = g_factory;
    g_factory = factory;
    return previous;
}

void CFigureCanvas::Create()
{
    // Releasing the old component first means a failed Create leaves none behind.
    m_pDrawing.reset();
    IFigureDrawing* drawing = nullptr;
    HRESULT hr = (g_factory ? g_factory : CreateFigureDrawing)(&drawing);
    // A success code with no component also fails; a component returned with a failure code is
    // deleted.
    if (FAILED(hr) || !drawing) {
        delete drawing;
        m_bFailed = TRUE;
        m_bMessageShown = TRUE;
        if (hr == REGDB_E_CLASSNOTREG) AfxMessageBox("REGDB_E_CLASSNOTREG");
        else if (hr == CLASS_E_NOAGGREGATION) AfxMessageBox("CLASS_E_NOAGGREGATION");
        else AfxMessageBox("error");
        return;
    }
    m_pDrawing.reset(drawing);
    m_bFailed = FALSE;
    m_bMessageShown = FALSE;
}

template <typename Call>
void CFigureCanvas::Use(Call call)
{
    // After the first failure the figure is left out: nothing more goes to the component.
    if (m_bFailed) return;
    // Once failed, the call is not made at all, so a getter leaves its output untouched.
    if (!m_pDrawing || FAILED(call(*m_pDrawing))) m_bFailed = TRUE;
}

void CFigureCanvas::SetDrawingArea(int left, int top, int right, int bottom)
{
    // Kept for DrawClearText's inside test, which orders each pair itself.
    m_area[0] = left;
    m_area[1] = top;
    m_area[2] = right;
    m_area[3] = bottom;
    Use([&](IFigureDrawing& d) { return d.AreaCorner(left, top); });
    Use([&](IFigureDrawing& d) { return d.AreaCorner(right, bottom); });
}

BOOL CFigureCanvas::SaveAs(LPCTSTR path)
{
    // The component is released even when saving failed.
    Use([&](IFigureDrawing& d) { return d.SaveAs(path); });
    m_pDrawing.reset();
    if (!m_bFailed) return TRUE;
    // A figure left from an earlier run must not stand in for this one.
    if (path && AfxFileExists(path)) AfxDeleteFile(path);
    if (!m_bMessageShown) {
        CString message;
        message.Format("図 %s を作成できませんでした。", static_cast<LPCTSTR>(FileNameOf(path)));
        AfxMessageBox(message);
        m_bMessageShown = TRUE;
    }
    return FALSE;
}

// ---- primitives ----

void CFigureCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    Use([&](IFigureDrawing& d) { return d.Line(x1, y1, x2, y2); });
    m_lines.push_back(Segment{x1, y1, x2, y2});
}

void CFigureCanvas::DrawBox(int x1, int y1, int x2, int y2)
{
    // Stored with ordered corners, so IsClear gets left <= right and bottom <= top whatever order
    // was passed.
    m_boxes.push_back(Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    Use([&](IFigureDrawing& d) { return d.Face(x1, y1, x1, y2, x2, y1, double(x2), double(y2)); });
}

void CFigureCanvas::DrawPolyline(const FigurePoint* points, int count, int mode)
{
    if (!points || count <= 0) return;
    Use([&](IFigureDrawing& d) { return d.PolylineBegin(mode); });
    for (int i = 0; i < count; ++i)
        Use([&](IFigureDrawing& d) { return d.PolylineVertex(points[i].x, points[i].y, 0.0, i == count - 1); });
    for (int i = 0; i + 1 < count; ++i) m_lines.push_back(Segment{points[i].x, points[i].y, points[i + 1].x, points[i + 1].y});
    // Mode 1 closes the outline; with two points the closing segment would repeat the only one.
    if (mode == 1 && count > 2)
        m_lines.push_back(Segment{points[count - 1].x, points[count - 1].y, points[0].x, points[0].y});
}

void CFigureCanvas::DrawCircle(int x, int y, int r)
{
    Use([&](IFigureDrawing& d) { return d.Circle(x, y, r); });
    m_arcs.push_back(ArcPiece{x, y, r, 0, 360});
}

void CFigureCanvas::DrawArc(int x, int y, int r, int startAngle, int endAngle)
{
    Use([&](IFigureDrawing& d) { return d.Arc(x, y, r, startAngle, endAngle); });
    m_arcs.push_back(ArcPiece{x, y, r, startAngle, endAngle});
}

void CFigureCanvas::DrawGroundMark(int x, int y, int width, int height)
{
    std::optional<double> w, h;
    // A size reaches the component only when both parts are nonzero.
    if (width != 0 && height != 0) w = width, h = height;
    // At (50, 200) with no size the recorded hatching box runs from (50, 180) to (150, 200).
    Use([&](IFigureDrawing& d) { return d.GroundMark(x, y, w, h); });
    // The hatching below the ground line (the component's own size when none is given).
    m_boxes.push_back(Box{x, y - (h ? static_cast<int>(*h) : 20), x + (w ? static_cast<int>(*w) : 100), y});
}

void CFigureCanvas::DrawGroundMarkAlt(int x, int y, int width, int height)
{
    std::optional<double> w, h;
    if (width != 0 && height != 0) w = width, h = height;
    Use([&](IFigureDrawing& d) { return d.GroundMarkAlt(x, y, w, h); });
}

BYTE CFigureCanvas::SetColorIndex(BYTE index)
{
    BYTE old = 0;
    // If the get fails, Use skips the put and 0 comes back.
    Use([&](IFigureDrawing& d) { return d.GetColorIndex(&old); });
    Use([&](IFigureDrawing& d) { return d.PutColorIndex(index); });
    return old;
}

BYTE CFigureCanvas::SetFlag(BYTE flag)
{
    BYTE old = 0;
    Use([&](IFigureDrawing& d) { return d.GetFlag(&old); });
    Use([&](IFigureDrawing& d) { return d.PutFlag(flag); });
    return old;
}

// ---- texts ----

int CFigureCanvas::TextWidth(LPCTSTR text)
{
    if (!text) return 0;
    // Counts half cells: a double-byte character, printable ASCII or converted half-width katakana
    // adds two, any other byte one; "ﾗ1" gives 1 + 2 = 3 halves, one cell.
    size_t n = std::char_traits<char>::length(text);
    int bytes = 0;
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = cp932::CharLength(text, i, n);
        if (len == 2) bytes += 2;
        else if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xDF && !IsUnconvertedKatakana(c))) bytes += 2;
        else bytes += 1;
        i += len;
    }
    return bytes / 2;
}

FigurePoint CFigureCanvas::PlaceText(int x, int y, LPCTSTR text, int anchor, BOOL vertical, double c, int* width) const
{
    // Cells times the scaled height: a small "123" at height 30 is 3 * 15 = 45 wide.
    const int w = TextWidth(text) * static_cast<int>(c * m_dTextHeight);
    int along;  // along the text
    // A code with two horizontal bits falls to the centred default; with w 45, anchorLeftOf gives
    // -50, ending the text 5 short of the point.
    switch (anchor & horizontalMask) {
    case anchorLeftOf: along = -(w + static_cast<int>(m_dInnerGap)); break;
    case anchorRightOf: along = static_cast<int>(m_dInnerGap); break;
    case anchorFarLeftOf: along = -(w + static_cast<int>(m_dOuterGap)); break;
    case anchorFarRightOf: along = static_cast<int>(m_dOuterGap); break;
    default: along = -(w / 2); break;
    }
    int across;  // across the text, toward its top
    // For a small text, above lifts the baseline 4, below drops it 19 (height plus offset), and
    // the default centres it with -7.
    switch (anchor & verticalMask) {
    case anchorAbove: across = static_cast<int>(c * m_dTextOffset); break;
    case anchorBelow: across = -static_cast<int>(c * m_dTextHeight + c * m_dTextOffset); break;
    default: across = -static_cast<int>(c * m_dTextHeight * 0.5); break;
    }
    if (width) *width = w;
    // A vertical text reads upward: its top faces -x.
    return vertical ? FigurePoint{x - across, y + along} : FigurePoint{x + along, y + across};
}

CFigureCanvas::Box CFigureCanvas::TextBox(int x, int y, LPCTSTR text, int anchor, BOOL vertical, BOOL small) const
{
    const double c = small ? 0.5 : 1.0;
    const FigurePoint p = PlaceText(x, y, text, anchor, vertical, c, nullptr);
    const int h = static_cast<int>(c * m_dTextHeight);
    // The box counts every byte as half a text height, so "12.5" at full size is 60 wide;
    // PlaceText moves a centred code back by half of 4 * 30, so this box ends at the point.
    const int w = static_cast<int>(std::ceil(std::char_traits<char>::length(text ? text : "") * c * m_dTextHeight / 2));
    // A vertical text reads upward from p, its top facing -x.
    return vertical ? Box{p.x - h, p.y, p.x, p.y + w} : Box{p.x, p.y, p.x + w, p.y + h};
}

CFigureCanvas::LabelPlace CFigureCanvas::CentredAsPrinted(int x, int y, LPCTSTR text, int code, BOOL vertical,
                                                           BOOL small) const
{
    // The point moves by the gap between wanted and inked middles: "12.5" centred at x 100 inks 40
    // to 100, middle 70, so the place is x 130, inking 70 to 130.
    const Box inked = InkedBox(TextBox(x, y, text, code, vertical, small), text, vertical, small);
    if (vertical) return LabelPlace{x, y + static_cast<int>(std::lround(y - (inked.bottom + inked.top) / 2.0)), code};
    return LabelPlace{x + static_cast<int>(std::lround(x - (inked.left + inked.right) / 2.0)), y, code};
}

BOOL CFigureCanvas::IsClear(const Box& box) const
{
    // The helpers take left, bottom, right, top; the first hit ends the search, and an empty
    // canvas is clear everywhere.
    for (const Box& b : m_boxes)
        if (BoxesOverlap(box.left, box.bottom, box.right, box.top, b.left, b.bottom, b.right, b.top)) return FALSE;
    for (const Segment& l : m_lines)
        if (SegmentCrossesBox(l.x1, l.y1, l.x2, l.y2, box.left, box.bottom, box.right, box.top)) return FALSE;
    for (const ArcPiece& a : m_arcs)
        if (ArcCrossesBox(a.x, a.y, a.r, a.start, a.end, box.left, box.bottom, box.right, box.top)) return FALSE;
    return TRUE;
}

CFigureCanvas::Box CFigureCanvas::InkedBox(const Box& box, LPCTSTR text, BOOL vertical, BOOL small) const
{
    // Blanks at either end print nothing: the room they take counts as room between texts.
    const CString t(text ? text : "");
    const int n = t.GetLength();
    // Only ASCII spaces count. Trailing blanks are counted past the leading ones, so "   " at full
    // size (15 per byte) moves left up by 45, leaving width 0.
    int lead = 0, trail = 0;
    while (lead < n && t[lead] == ' ') ++lead;
    while (trail < n - lead && t[n - 1 - trail] == ' ') ++trail;
    const double byte = (small ? 0.5 : 1.0) * m_dTextHeight / 2;
    Box inked = box;
    int& from = vertical ? inked.bottom : inked.left;
    int& to = vertical ? inked.top : inked.right;
    from += static_cast<int>(lead * byte);
    to -= static_cast<int>(trail * byte);
    return inked;
}

BOOL CFigureCanvas::StandsEndToEnd(const Box& box, BOOL vertical, double cell) const
{
    // Side by side a text here needs only not to overlap, which IsClear sees to.
    for (const PlacedText& t : m_texts) {
        // Only texts reading the same way are compared; negating both sides compares BOOLs by
        // truth.
        if (!t.vertical != !vertical) continue;
        const Box& b = t.box;
        if (TextTooClose(box.left, box.bottom, box.right, box.top, b.left, b.bottom, b.right, b.top, !vertical, cell,
                         t.cell, 0))
            return TRUE;
    }
    return FALSE;
}

CFigureCanvas::Box CFigureCanvas::DrawClearSmallText(LPCTSTR text, const std::vector<LabelPlace>& places,
                                                     LabelPlace aside, int away, BOOL vertical, BOOL* movedAside)
{
    return DrawClearText(text, places, aside, away, vertical, TRUE, movedAside);
}

CFigureCanvas::Box CFigureCanvas::DrawClearText(LPCTSTR text, const std::vector<LabelPlace>& places,
                                                LabelPlace aside, int away, BOOL vertical, BOOL small,
                                                BOOL* movedAside)
{
    // The rule the screen figures share, and where they differ: framework/core/FigureLabelRules.h.
    const double c = small ? 0.5 : 1.0;
    // Half a text height: the width of a half-width character as the viewer sets it.
    auto isClear = [&](const Box& box) {
        // The full TextBox must miss everything drawn, and its inked part must keep off the ends
        // of texts reading the same way.
        return IsClear(box) &&
               !StandsEndToEnd(InkedBox(box, text, vertical, small), vertical, c * m_dTextHeight / 2);
    };
    if (movedAside) *movedAside = FALSE;
    for (const LabelPlace& p : places) {
        const Box box = TextBox(p.x, p.y, text, p.code, vertical, small);
        if (isClear(box)) {
            WriteText(p.x, p.y, text, p.code, vertical, c);
            return box;
        }
    }
    if (movedAside) *movedAside = TRUE;
    // Moved right, a horizontal label is anchored right of its point, growing away from the
    // leader; moved left, left of it. With away 0 every step lands on aside.
    const int code = vertical ? aside.code : away > 0 ? anchorRightOf : anchorLeftOf;
    // A leader runs through no text either.
    auto leaderIsClear = [&](int x, int y) {
        // Only boxes are checked, so a leader may cross lines and arcs.
        for (const Box& b : m_boxes)
            if (SegmentCrossesBox(aside.x, aside.y, x, y, b.left, b.bottom, b.right, b.top)) return false;
        return true;
    };
    auto drawAt = [&](int x, int y) {
        DrawLine(aside.x, aside.y, x, y);
        WriteText(x, y, text, code, vertical, c);
        return TextBox(x, y, text, code, vertical, small);
    };
    for (int k = 1; k <= kMaxLabelSteps; ++k) {
        // With aside.x 200 and away +1 the steps try 220, 240 and on to 440.
        const int x = aside.x + away * kLabelStep * k;
        if (isClear(TextBox(x, aside.y, text, code, vertical, small)) && leaderIsClear(x, aside.y))
            return drawAt(x, aside.y);
    }
    // Where the labels beside it leave no room level with `aside`, a label stands a line or more
    // below or above it, as near as there is room inside the drawing area, on a slanting leader.
    if (!vertical) {
        // A scaled text height plus one apart, 16 for a small text, so stacked rows do not touch.
        const int pitch = static_cast<int>(c * m_dTextHeight) + 1;
        auto inside = [&](const Box& b) {
            // Before SetDrawingArea the area is all zeros and only a box of zero size fits.
            return b.left >= std::min(m_area[0], m_area[2]) && b.right <= std::max(m_area[0], m_area[2]) &&
                   b.bottom >= std::min(m_area[1], m_area[3]) && b.top <= std::max(m_area[1], m_area[3]);
        };
        // Rows form the outer loop, so each step on the nearest row is tried before a farther row;
        // below (sign -1, y up) comes before above.
        for (int m = 1; m <= kMaxLabelSteps; ++m)
            for (int k = 1; k <= kMaxLabelSteps; ++k)
                for (int sign : {-1, 1}) {
                    const int x = aside.x + away * kLabelStep * k, y = aside.y + sign * m * pitch;
                    const Box box = TextBox(x, y, text, code, vertical, small);
                    if (inside(box) && isClear(box) && leaderIsClear(x, y)) return drawAt(x, y);
                }
    }
    // With nothing free the label goes to the farthest level step whatever it overlaps, and
    // *movedAside stays TRUE.
    return drawAt(aside.x + away * kLabelStep * kMaxLabelSteps, aside.y);
}

FigurePoint CFigureCanvas::WriteText(int x, int y, LPCTSTR text, int anchor, BOOL vertical, double c)
{
    int w = 0;
    FigurePoint p = PlaceText(x, y, text, anchor, vertical, c, &w);
    if (vertical) Use([&](IFigureDrawing& d) { return d.TextAngle(90.0); });
    Use([&](IFigureDrawing& d) { return d.Text(p.x, p.y, text ? text : "", c * m_dTextHeight); });
    if (vertical) Use([&](IFigureDrawing& d) { return d.TextAngle(0.0); });
    // The full box joins m_boxes for IsClear and its inked part joins m_texts for StandsEndToEnd,
    // with a cell of half the scaled height.
    m_boxes.push_back(TextBox(x, y, text, anchor, vertical, c < 1.0));
    m_texts.push_back(PlacedText{InkedBox(m_boxes.back(), text, vertical, c < 1.0), vertical, c * m_dTextHeight / 2});
    // PlaceText's width is added along the reading direction, so a following text starts where
    // this one stops.
    return vertical ? FigurePoint{p.x, p.y + w} : FigurePoint{p.x + w, p.y};
}

FigurePoint CFigureCanvas::DrawText(int x, int y, LPCTSTR text, int anchor, BOOL vertical)
{
    return WriteText(x, y, text, anchor, vertical, 1.0);
}

FigurePoint CFigureCanvas::DrawSmallText(int x, int y, LPCTSTR text, int anchor, BOOL vertical)
{
    return WriteText(x, y, text, anchor, vertical, 0.5);
}

// ---- composite symbols ----

void CFigureCanvas::DrawArrowHead(int x, int y, int direction)
{
    // Barbs run 15 back from the tip and 4 to each side: direction 0 with tip (100, 100) gets
    // barbs from (96, 115) and (104, 115); other directions draw nothing.
    FigurePoint w1, w2;
    switch (direction) {
    case 0: w1 = {x - 4, y + 15}; w2 = {x + 4, y + 15}; break;
    case 1: w1 = {x + 4, y - 15}; w2 = {x - 4, y - 15}; break;
    case 2: w1 = {x + 15, y - 4}; w2 = {x + 15, y + 4}; break;
    case 3: w1 = {x - 15, y - 4}; w2 = {x - 15, y + 4}; break;
    default: return;
    }
    DrawLine(w1.x, w1.y, x, y);
    DrawLine(w2.x, w2.y, x, y);
}

void CFigureCanvas::DrawArrow(int x1, int y1, int x2, int y2)
{
    DrawLine(x1, y1, x2, y2);
    // Only horizontal or vertical arrows get a head, at (x2, y2); a slanting or zero-length one is
    // a bare line.
    if (y1 == y2 && x1 != x2) DrawArrowHead(x2, y2, x2 > x1 ? 3 : 2);
    else if (x1 == x2 && y1 != y2) DrawArrowHead(x2, y2, y2 > y1 ? 1 : 0);
}

void CFigureCanvas::DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    DrawLine(x1, y1, x2, y2);
    DrawLine(x2, y2, x3, y3);
    DrawLine(x3, y3, x1, y1);
}

FigurePoint CFigureCanvas::DrawHSection(FigurePoint position, int type, int b, int d, int t)
{
    // Types 1 and 3 grow toward +y before any swap, others toward -y, so a type outside 1-4 draws
    // as type 2.
    const bool across = type == 3 || type == 4;  // lies along the x axis
    const int s = (type == 1 || type == 3) ? 1 : -1;
    int x0 = position.x, y0 = position.y;
    if (across) std::swap(x0, y0);
    const int hb = b / 2, ht = t / 2;
    // The thirteenth vertex repeats the first, so mode 1 also records a closing segment of zero
    // length.
    FigurePoint v[13] = {
        {x0 - hb, y0},           {x0 + hb, y0},           {x0 + hb, y0 + s * t},       {x0 + ht, y0 + s * t},
        {x0 + ht, y0 + s * (d - t)}, {x0 + hb, y0 + s * (d - t)}, {x0 + hb, y0 + s * d},   {x0 - hb, y0 + s * d},
        {x0 - hb, y0 + s * (d - t)}, {x0 - ht, y0 + s * (d - t)}, {x0 - ht, y0 + s * t},   {x0 - hb, y0 + s * t},
        {x0 - hb, y0},
    };
    if (across)
        for (FigurePoint& p : v) std::swap(p.x, p.y);
    DrawPolyline(v, 13, 1);
    // The far flange's outer corners: type 1 at (0, 0) with depth 200 returns (0, 200), type 3
    // returns (200, 0).
    return FigurePoint{(v[6].x + v[7].x) / 2, (v[6].y + v[7].y) / 2};
}

FigurePoint CFigureCanvas::DrawFraction(int x, int y, LPCTSTR numerator, LPCTSTR denominator, LPCTSTR suffix)
{
    // The texts are drawn at half height, and the height is restored so later texts are unchanged.
    const double saved = m_dTextHeight;
    m_dTextHeight = saved / 2;
    const double h = m_dTextHeight;
    // With height 30, h is 15: the bar lies 16 below y and runs 17 right of x.
    const int barY = y - static_cast<int>(h + 1);
    const int barEnd = x + static_cast<int>(h + 2);
    DrawLine(x, barY, barEnd, barY);
    DrawText((x + barEnd) / 2, barY, numerator, anchorAbove, FALSE);
    DrawText((x + barEnd) / 2, barY, denominator, anchorBelow, FALSE);
    DrawText(barEnd, barY, suffix, anchorRightOf, FALSE);
    m_dTextHeight = saved;
    return FigurePoint{x, y};
}

FigurePoint CFigureCanvas::DrawTextOnSegment(int x1, int y1, int x2, int y2, LPCTSTR text, int code, int verticalOverride)
{
    // Position bits pick the smaller end, the larger end or the middle; a slanting or zero-length
    // segment keeps (x1, y1) and a horizontal text.
    const int position = code & positionMask;
    FigurePoint p{x1, y1};
    BOOL vertical = FALSE;
    if (y1 == y2 && x1 != x2) {
        p.x = position == atStart ? std::min(x1, x2) : position == atEnd ? std::max(x1, x2) : (x1 + x2) / 2;
    } else if (x1 == x2 && y1 != y2) {
        vertical = TRUE;
        p.y = position == atStart ? std::min(y1, y2) : position == atEnd ? std::max(y1, y2) : (y1 + y2) / 2;
    }
    // -1 keeps the segment's direction, 0 forces horizontal, any other value vertical.
    if (verticalOverride != -1) vertical = verticalOverride != 0;
    // Only anchor bits reach DrawText: (0, 50)-(200, 50) with atEnd and anchorAbove writes above
    // (200, 50).
    return DrawText(p.x, p.y, text, code & anchorMask, vertical);
}

// ---- loads ----

void CFigureCanvas::LoadArrows(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                               int direction, BOOL withBase, int spacing, bool heads)
{
    // Directions 0 and 1 give vertical arrows stepping along x from baseStart; others give
    // horizontal arrows stepping along y from baseEnd. The early return below also keeps loadY and
    // loadX from dividing by zero.
    const bool upright = direction == 0 || direction == 1;
    // A load line parallel to the arrows has no crossing with them.
    if (upright ? loadStart.x == loadEnd.x : loadStart.y == loadEnd.y) return;
    if (withBase) DrawLine(baseStart.x, baseStart.y, baseEnd.x, baseEnd.y);
    DrawLine(loadStart.x, loadStart.y, loadEnd.x, loadEnd.y);

    auto loadY = [&](int x) {
        return static_cast<int>(loadStart.y + double(loadEnd.y - loadStart.y) * (x - loadStart.x) / (loadEnd.x - loadStart.x));
    };
    auto loadX = [&](int y) {
        return static_cast<int>(loadStart.x + double(loadEnd.x - loadStart.x) * (y - loadStart.y) / (loadEnd.y - loadStart.y));
    };
    // Interior arrows stop before limit, a third of spacing short of the end arrow.
    const int third = spacing / 3;
    if (upright) {
        const int limit = baseEnd.x - third;
        int x = baseStart.x;
        // The first arrow is always drawn; base x 0 to 100 with spacing 30 gives limit 90 and
        // arrows at 0, 30 and 60, then the end arrow at 100.
        do {
            int y = loadY(x);
            DrawLine(x, baseStart.y, x, y);
            // A head, 15 long, goes on only where the arrow is longer, its tip on the base.
            if (heads && std::abs(y - baseStart.y) > 15) DrawArrowHead(x, baseStart.y, direction);
            if (spacing <= 0) break;
            x += spacing;
        } while (x < limit);
        // The end arrow joins the end points directly; its head test reads the load line at limit.
        DrawLine(baseEnd.x, baseEnd.y, loadEnd.x, loadEnd.y);
        if (heads && std::abs(loadY(limit) - baseStart.y) > 15) DrawArrowHead(baseEnd.x, baseEnd.y, direction);
    } else {
        // Here arrows climb from baseEnd.y to baseStart.y less a third of spacing, and the start
        // arrow closes the set.
        const int limit = baseStart.y - third;
        int y = baseEnd.y;
        do {
            int x = loadX(y);
            DrawLine(baseEnd.x, y, x, y);
            if (heads && std::abs(x - baseEnd.x) > 15) DrawArrowHead(baseEnd.x, y, direction);
            if (spacing <= 0) break;
            y += spacing;
        } while (y < limit);
        DrawLine(baseStart.x, baseStart.y, loadStart.x, loadStart.y);
        if (heads && std::abs(loadX(limit) - baseEnd.x) > 15) DrawArrowHead(baseStart.x, baseStart.y, direction);
    }
}

void CFigureCanvas::DrawLoadArrows(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                                   int direction, BOOL withBase, int spacing)
{
    LoadArrows(baseStart, loadStart, baseEnd, loadEnd, direction, withBase, spacing, true);
}

void CFigureCanvas::DrawLoadLines(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                                  int direction, BOOL withBase, int spacing)
{
    LoadArrows(baseStart, loadStart, baseEnd, loadEnd, direction, withBase, spacing, false);
}

// ---- number formats: the report's formatters, so labels round as the report does ----

double CFigureCanvas::Nudge(double v) { return CQorinFile::Nudge(v); }
// Each format hands over to CQorinFile, so labels round as the report does.
CString CFigureCanvas::FormatNumber(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }
CString CFigureCanvas::FormatNumber2(LPCTSTR format, double a, double b) { return CQorinFile::FormatValues2(format, a, b); }
CString CFigureCanvas::FormatNumber3(LPCTSTR format, double a, double b, double c)
{
    return CQorinFile::FormatValues3(format, a, b, c);
}
CString CFigureCanvas::FormatNumber4(LPCTSTR format, double a, double b, double c, double d)
{
    return CQorinFile::FormatValues4(format, a, b, c, d);
}
CString CFigureCanvas::FormatFixed0(double v) { return CQorinFile::FormatFixed0(v); }
CString CFigureCanvas::FormatFixed1(double v) { return CQorinFile::FormatFixed1(v); }
CString CFigureCanvas::FormatFixed2(double v) { return CQorinFile::FormatFixed2(v); }
CString CFigureCanvas::FormatFixed3(double v) { return CQorinFile::FormatFixed3(v); }
CString CFigureCanvas::FormatIntBuffer(int n) { return CQorinFile::FormatCount(n); }
CString CFigureCanvas::FormatInt(LPCTSTR format, int n) { return CQorinFile::FormatInt(format, n); }
CString CFigureCanvas::FormatInt2(LPCTSTR format, int a, int b) { return CQorinFile::FormatInts2(format, a, b); }
CString CFigureCanvas::FormatInt3(LPCTSTR format, int a, int b, int c) { return CQorinFile::FormatInts3(format, a, b, c); }
CString CFigureCanvas::FormatIntRing(LPCTSTR format, int n) { return CQorinFile::FormatInt(format, n); }
