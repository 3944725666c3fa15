#include "figures/FigureDC.h"

#include <algorithm>
#include <cstdlib>

#include "figures/RoundTol.h"
#include "framework/core/BoxGeometry.h"

namespace {

// Exchanges x and y: vertical dimensions and sideways H-sections are built as their
// horizontal twins and turned back when drawn.
CPoint Swapped(POINT p) { return CPoint(p.y, p.x); }

}  // namespace

CFigureDC::CFigureDC(CDC* dc) : m_dc(dc) {}

CFigureDC::~CFigureDC() = default;

CFigureDC* CFigureDC::Enable(BOOL on)
{
    m_enabled = on;
    return this;
}

void CFigureDC::CreateFonts()
{
    LOGFONT lf;
    CFont* base = m_dc->GetCurrentFont();
    if (!base) base = CFont::FromHandle(GetStockObject(SYSTEM_FONT));
    base->GetLogFont(&lf);
    LONG height = lf.lfHeight;
    // Device units halve like every other length here: an odd height loses its last unit.
    m_halfHeight = std::abs(height) / 2;
    lf.lfHeight = height * 72 / 108;
    m_smallFont.DeleteObject();
    m_smallFont.CreateFontIndirect(&lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    m_smallRotatedFont.DeleteObject();
    m_smallRotatedFont.CreateFontIndirect(&lf);
    m_resolution = m_dc->GetDeviceCaps(LOGPIXELSY);
}

int CFigureDC::MmToDevice(int mm) const { return ToDevice(m_resolution * mm / 25.4); }

int CFigureDC::MmToDevice(double mm) const { return ToDevice(m_resolution * mm / 25.4); }

CFigureDC* CFigureDC::ResetDimensionLabels()
{
    m_labelCount = 0;
    return this;
}

void CFigureDC::KeepClearOf(POINT from, POINT to) { RememberLine(from, to); }

void CFigureDC::KeepClearOfChain(int type, int offset, int gap, int overshoot, const std::vector<CPoint>& points)
{
    // The extension lines as DrawDimension builds them, for every dimension of the chain.
    const bool vertical = type == DimensionLeft || type == DimensionRight;
    const int s = (type == DimensionAbove || type == DimensionLeft) ? -1 : 1;
    auto in = [vertical](POINT p) { return vertical ? Swapped(p) : CPoint(p); };
    auto remember = [this, vertical](CPoint a, CPoint b) {
        RememberLine(vertical ? Swapped(a) : a, vertical ? Swapped(b) : b);
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const CPoint q1 = in(points[i]), q2 = in(points[i + 1]);
        const int lineY = s < 0 ? std::min(q1.y, q2.y) - offset : std::max(q1.y, q2.y) + offset;
        for (const CPoint& q : {q1, q2}) remember(CPoint(q.x, q.y + s * gap), CPoint(q.x, lineY + s * overshoot));
        remember(CPoint(q1.x, lineY), CPoint(q2.x, lineY));
    }
}

void CFigureDC::RememberLine(POINT from, POINT to) { m_lines.push_back(Segment{from, to}); }

CSize CFigureDC::SmallTextExtent(const CString& text)
{
    CFont* old = m_dc->SelectObject(&m_smallFont);
    const CSize size = m_dc->GetTextExtent(text);
    m_dc->SelectObject(old);
    return size;
}

BOOL CFigureDC::CrossesText(POINT from, POINT to) const
{
    for (const CRect& t : m_texts)
        if (SegmentCrossesBox(from.x, from.y, to.x, to.y, t.left, t.top, t.right, t.bottom)) return TRUE;
    return FALSE;
}

BOOL CFigureDC::RunsAlongLine(POINT from, POINT to) const
{
    const bool horizontal = from.y == to.y;
    if (!horizontal && from.x != to.x) return FALSE;
    // Along the segment: where it runs (lo..hi) and the other coordinate it keeps.
    auto span = [horizontal](POINT a, POINT b, int& lo, int& hi, int& at) {
        lo = horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y);
        hi = horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y);
        at = horizontal ? a.y : a.x;
    };
    int lo, hi, at;
    span(from, to, lo, hi, at);
    for (const Segment& l : m_lines) {
        if (horizontal ? l.from.y != l.to.y : l.from.x != l.to.x) continue;
        int llo, lhi, lat;
        span(l.from, l.to, llo, lhi, lat);
        // Sharing more than an end point.
        if (lat == at && std::min(hi, lhi) > std::max(lo, llo)) return TRUE;
    }
    return FALSE;
}

void CFigureDC::BeginTrial()
{
    m_trial = TRUE;
    m_trialLines = m_lines.size();
    m_trialTexts = m_texts.size();
}

int CFigureDC::EndTrial()
{
    // Every text of the trial against every text and line, and every line of the trial against
    // the texts from before it.
    int faults = 0;
    for (size_t i = m_trialTexts; i < m_texts.size(); ++i) {
        const CRect& t = m_texts[i];
        for (size_t j = 0; j < m_texts.size(); ++j) {
            const CRect& u = m_texts[j];
            if (j != i && (j < m_trialTexts || j > i) &&
                BoxesOverlap(t.left, t.top, t.right, t.bottom, u.left, u.top, u.right, u.bottom))
                ++faults;
        }
        for (const Segment& l : m_lines)
            if (SegmentCrossesBox(l.from.x, l.from.y, l.to.x, l.to.y, t.left, t.top, t.right, t.bottom)) ++faults;
    }
    for (size_t i = m_trialLines; i < m_lines.size(); ++i) {
        const Segment& l = m_lines[i];
        for (size_t j = 0; j < m_trialTexts; ++j) {
            const CRect& t = m_texts[j];
            if (SegmentCrossesBox(l.from.x, l.from.y, l.to.x, l.to.y, t.left, t.top, t.right, t.bottom)) ++faults;
        }
    }
    m_lines.resize(m_trialLines);
    m_texts.resize(m_trialTexts);
    m_trial = FALSE;
    return faults;
}

BOOL CFigureDC::CrossesLine(POINT from, POINT to) const
{
    // The segment as a box one unit wide (it is horizontal or vertical).
    const double l = std::min(from.x, to.x) - 0.5, r = std::max(from.x, to.x) + 0.5;
    const double t = std::min(from.y, to.y) - 0.5, b = std::max(from.y, to.y) + 0.5;
    for (const Segment& s : m_lines)
        if (SegmentCrossesBox(s.from.x, s.from.y, s.to.x, s.to.y, l, t, r, b)) return TRUE;
    return FALSE;
}

BOOL CFigureDC::IsClear(const RECT& box) const { return Conflicts(box) == 0; }

int CFigureDC::Conflicts(const RECT& box) const
{
    int count = 0;
    // A text on a text hides more than a line through it: it counts twice.
    for (const CRect& t : m_texts)
        if (BoxesOverlap(box.left, box.top, box.right, box.bottom, t.left, t.top, t.right, t.bottom)) count += 2;
    for (const Segment& l : m_lines)
        if (SegmentCrossesBox(l.from.x, l.from.y, l.to.x, l.to.y, box.left, box.top, box.right, box.bottom)) ++count;
    return count;
}

BOOL CFigureDC::MoveTo(POINT point)
{
    if (!m_enabled) return FALSE;
    m_dc->MoveTo(point);
    return TRUE;
}

BOOL CFigureDC::DrawLine(POINT from, POINT to)
{
    if (!m_enabled) return FALSE;
    if (!m_trial) {
        m_dc->MoveTo(from);
        m_dc->LineTo(to);
    }
    RememberLine(from, to);
    return TRUE;
}

BOOL CFigureDC::DrawLine(int x1, int y1, int x2, int y2) { return DrawLine(CPoint(x1, y1), CPoint(x2, y2)); }

BOOL CFigureDC::DrawChainLine(POINT from, POINT to)
{
    if (!m_enabled) return FALSE;
    if (from.x != to.x) return TRUE;
    const int dashLong = MmToDevice(2), dashShort = MmToDevice(0.5);
    // A device too coarse for a 2 mm dash would never get past the first one.
    if (dashLong <= 0) return TRUE;
    BOOL isLong = TRUE;
    for (int y = from.y;; isLong = !isLong) {
        int end = y + (isLong ? dashLong : dashShort);
        if (end > to.y) break;
        DrawLine(from.x, y, from.x, end);
        y = end + dashShort;
    }
    return TRUE;
}

BOOL CFigureDC::FillRectGray(const RECT& rect)
{
    if (!m_enabled) return FALSE;
    CGdiObject* old = m_dc->SelectStockObject(LTGRAY_BRUSH);
    BOOL done = m_dc->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    m_dc->SelectObject(old);
    RememberText(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    return done;
}

BOOL CFigureDC::DrawRect(const RECT& rect)
{
    if (!m_enabled) return FALSE;
    const CPoint corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                               {rect.left, rect.bottom}};
    for (int i = 0; i < 4; ++i) RememberLine(corners[i], corners[(i + 1) % 4]);
    return m_dc->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

BOOL CFigureDC::DrawRectOutline(const RECT& rect)
{
    if (!m_enabled) return FALSE;
    DrawLine(rect.left, rect.top, rect.right, rect.top);
    DrawLine(rect.right, rect.top, rect.right, rect.bottom);
    DrawLine(rect.right, rect.bottom, rect.left, rect.bottom);
    DrawLine(rect.left, rect.bottom, rect.left, rect.top);
    return TRUE;
}

BOOL CFigureDC::DrawEllipse(const RECT& rect)
{
    if (!m_enabled) return FALSE;
    return m_dc->Ellipse(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

BOOL CFigureDC::DrawStadium(const RECT& rect)
{
    if (!m_enabled) return FALSE;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int h = b - t, radius = h / 2;
    // Both ends counter-clockwise, so that each half circle bulges outward.
    DrawArc(CRect(l, t, l + h + 1, b + 1), CPoint(l + radius, t), CPoint(l + radius, b));
    DrawArc(CRect(r - h, t, r + 1, b + 1), CPoint(r - radius, b), CPoint(r - radius, t));
    DrawLine(l + radius, t, r - radius, t);
    DrawLine(l + radius, b, r - radius, b);
    return TRUE;
}

BOOL CFigureDC::DrawArc(const RECT& rect, POINT start, POINT end)
{
    if (!m_enabled) return FALSE;
    m_dc->Arc(&rect, start, end);
    return TRUE;
}

int CFigureDC::TextTop(int y, int cy, int vAlign) const
{
    switch (vAlign) {
    case TextAbove: return y - cy * 6 / 5;
    case TextCentred: return y - cy / 2;
    case TextBelow: return y + cy / 5;
    default: return y;
    }
}

void CFigureDC::DrawText(int x, int y, const CString& text, int vAlign, int hAlign)
{
    // The character distance is the text's average character width: nothing to place (and
    // nothing to divide by) without a character.
    const int n = text.GetLength();
    if (n == 0) return;
    CSize size = m_dc->GetTextExtent(text);
    int left = x;
    if (hAlign == TextRightOf) left = x + size.cx / n;
    else if (hAlign == TextLeftOf) left = x - size.cx / n - size.cx;
    const int top = TextTop(y, size.cy, vAlign);
    m_dc->TextOut(left, top, text);
    RememberText(CRect(left, top, left + size.cx, top + size.cy));
}

CPoint CFigureDC::DrawSmallText(int x, int y, const CString& text, int vAlign, int hAlign)
{
    const int n = text.GetLength();
    if (n == 0) return CPoint(x, y);
    CFont* old = m_dc->SelectObject(&m_smallFont);
    CSize size = m_dc->GetTextExtent(text);
    int left = x;
    if (hAlign == TextRightOf) left = x + 2 * size.cx / n;
    else if (hAlign == TextLeftOf) left = x - 2 * size.cx / n - size.cx;
    const int top = TextTop(y, size.cy, vAlign);
    m_dc->TextOut(left, top, text);
    m_dc->SelectObject(old);
    RememberText(CRect(left, top, left + size.cx, top + size.cy));
    return CPoint(left + size.cx, top);
}

BOOL CFigureDC::DrawDimension(int, int type, int offset, int gap, int overshoot, const CString& text, POINT p1,
                              POINT p2, POINT base)
{
    if (!m_enabled) return FALSE;
    const bool vertical = type == DimensionLeft || type == DimensionRight;
    const int s = (type == DimensionAbove || type == DimensionLeft) ? -1 : 1;
    // Built as a horizontal dimension; a vertical one has x and y exchanged on the way in and out.
    auto in = [vertical](POINT p) { return vertical ? Swapped(p) : CPoint(p); };
    auto line = [this, vertical](CPoint a, CPoint b) {
        if (vertical) DrawLine(Swapped(a), Swapped(b));
        else DrawLine(a, b);
    };
    const CPoint q1 = in(p1), q2 = in(p2), qb = in(base);

    int lineY;
    if (qb.y != 0) lineY = qb.y + s * offset;
    else lineY = s < 0 ? std::min(q1.y, q2.y) - offset : std::max(q1.y, q2.y) + offset;

    // Later dimensions of a chain share their first extension line with the one before.
    if (m_labelCount == 0) line(CPoint(q1.x, q1.y + s * gap), CPoint(q1.x, lineY + s * overshoot));
    line(CPoint(q2.x, q2.y + s * gap), CPoint(q2.x, lineY + s * overshoot));

    const CPoint a(q1.x, lineY), b(q2.x, lineY);
    line(a, b);

    const int arrow = MmToDevice(2), wing = MmToDevice(1) / 2, limit = MmToDevice(4);
    // Arrowheads point at the ends from inside the span, whichever way the points are given
    // (a span given upwards or leftwards too); an outside one at its second point from beyond.
    const int inward = b.x >= a.x ? 1 : -1;
    if (std::abs(b.x - a.x) > limit) {
        line(a, CPoint(a.x + inward * arrow, lineY - s * wing));
        line(a, CPoint(a.x + inward * arrow, lineY + s * wing));
        line(b, CPoint(b.x - inward * arrow, lineY - s * wing));
        line(b, CPoint(b.x - inward * arrow, lineY + s * wing));
    } else if (type == DimensionBelowOutside) {
        line(b, CPoint(b.x + inward * arrow, lineY - s * wing));
        line(b, CPoint(b.x + inward * arrow, lineY + s * wing));
    }

    if (vertical) DrawDimensionLabel(type, text, Swapped(a), Swapped(b));
    else DrawDimensionLabel(type, text, a, b);
    return TRUE;
}

// How many steps of half a text height a dimension label is moved along its line at most, each
// way: beyond the widest pane.
static const int kMostLabelSteps = 512;

void CFigureDC::DrawDimensionLabel(int type, const CString& text, CPoint a, CPoint b)
{
    CString label(text);
    label.TrimLeft(' ');
    const bool vertical = type == DimensionLeft || type == DimensionRight;
    CFont* old = m_dc->SelectObject(&m_smallFont);
    const CSize size = m_dc->GetTextExtent(label);
    const int cx = size.cx, cy = size.cy;
    ++m_labelCount;
    const bool outside = type == DimensionBelowOutside;

    // Worked out as a horizontal dimension: along runs with the line, across away from it. A
    // vertical label is rotated text that reads upwards, so its box has the two swapped.
    const CPoint p = vertical ? Swapped(a) : a, q = vertical ? Swapped(b) : b;
    const int lo = std::min(p.x, q.x), hi = std::max(p.x, q.x), line = p.y;
    const int gap = std::max(1, cy / 4);
    const int sides[2] = {line - cy - gap, line + gap};
    auto box = [&](int along, int across) {
        return vertical ? CRect(across, along, across + cy, along + cx) : CRect(along, across, along + cx, across + cy);
    };
    struct Place {
        int along, across;
        CPoint leaderFrom, leaderTo;  // equal: no leader
    };
    const CPoint none;
    std::vector<Place> places;
    if (!outside && cx + 2 * gap <= hi - lo) {
        // Centred on either side (a rotated label from its lower end, half its length below
        // the middle), then ever further from the middle, as far as the span allows.
        const int centred = vertical ? (lo + hi) / 2 + cx / 2 - cx : (lo + hi) / 2 - cx / 2;
        const int first = lo + gap, last = hi - gap - cx, step = std::max(1, cy / 2);
        for (int across : sides) places.push_back(Place{centred, across, none, none});
        // A span wider than any pane (a stored length far beyond the shaft's) is stepped no
        // farther than a pane reaches: places beyond would stand outside it anyway.
        const int farthest = kMostLabelSteps * step;
        for (int across : sides) {
            for (int d = step; d <= farthest && (centred - d >= first || centred + d <= last); d += step) {
                if (centred - d >= first) places.push_back(Place{centred - d, across, none, none});
                if (centred + d <= last) places.push_back(Place{centred + d, across, none, none});
            }
            places.push_back(Place{first, across, none, none});
            places.push_back(Place{last, across, none, none});
        }
    }
    // No room or no free spot within the span: beyond an end on a leader continuing the line,
    // a text height apart, then farther out.
    // An outside dimension's label stands first on a leader from its second point onwards.
    const int clear = cy / 2;
    auto pushAlong = [&](int along, int across, int from, int to) {
        places.push_back(Place{along, across, CPoint(from, line), CPoint(to, line)});
    };
    if (outside) pushAlong(q.x + clear, sides[0], q.x, q.x + clear + cx);
    for (int step = 0; step < 12; ++step) {
        const int reach = clear + step * cy;
        for (int across : sides) pushAlong(hi + reach, across, hi, hi + reach + cx);
        for (int across : sides) pushAlong(lo - reach - cx, across, lo - reach - cx, lo);
    }
    // Where both ends are taken (a short span between two others of its chain), a row farther
    // out, on a leader square to the line from a point of the span.
    if (!outside && hi - lo > 2) {
        const int mid = (lo + hi) / 2, step = std::max(1, cy / 2);
        for (int row = 1; row <= 3; ++row) {
            for (int side = 0; side < 2; ++side) {
                const int across = side == 0 ? sides[0] - row * (cy + gap) : sides[1] + row * (cy + gap);
                const int edge = side == 0 ? across + cy : across;
                for (int d = 0; d <= cx; d += step) {
                    for (int along : {mid - cx / 2 - d, mid - cx / 2 + d}) {
                        // The leader meets the label within its length from a point inside the
                        // span, the span's middle where the label reaches over it.
                        const int low = std::max(along, lo) + 1, high = std::min(along + cx, hi) - 1;
                        if (low > high) continue;
                        const int at = std::clamp(mid, low, high);
                        places.push_back(Place{along, across, CPoint(at, line), CPoint(at, edge)});
                    }
                }
            }
        }
    }
    // The first free place; where none is (a crowded corner of a small pane), the one that
    // meets the fewest; a leader along the next span only where nothing else is free.
    auto turned = [vertical](CPoint c) { return vertical ? Swapped(c) : c; };
    Place chosen = places.front();
    int fewest = -1;
    for (const Place& place : places) {
        // A unit of white around the label, so that no line touches it.
        CRect around = box(place.along, place.across);
        around.InflateRect(1, 1);
        const CPoint from = place.leaderFrom, to = place.leaderTo;
        const bool hasLeader = from != to;
        const bool square = hasLeader && from.x == to.x;
        int leaderFaults = hasLeader && CrossesText(turned(from), turned(to)) ? 1 : 0;
        if (square) {
            // A leader square to the line crosses no other line and runs along none.
            const CPoint start(from.x, from.y + (to.y > from.y ? 1 : -1));
            if (RunsAlongLine(turned(start), turned(to)) || CrossesLine(turned(start), turned(to))) ++leaderFaults;
        }
        // A leader beyond the span along a line already there (the next span of the chain)
        // makes the label read as that span's: taken only where no other place is free.
        bool alongNext = false;
        if (hasLeader && !square) {
            alongNext = (to.x > hi && RunsAlongLine(turned(CPoint(std::max(from.x, hi), line)), turned(to))) ||
                        (from.x < lo && RunsAlongLine(turned(from), turned(CPoint(std::min(to.x, lo), line))));
        }
        const bool outsideArea = !m_area.IsRectEmpty() && (around.left < m_area.left || around.top < m_area.top ||
                                                           around.right > m_area.right || around.bottom > m_area.bottom);
        const int conflicts = Conflicts(around) + leaderFaults + (outsideArea ? 1 : 0);
        const int score = 2 * conflicts + (alongNext ? 1 : 0);
        if (fewest < 0 || score < fewest) {
            chosen = place;
            fewest = score;
        }
        if (score == 0) break;
    }
    if (chosen.leaderFrom != chosen.leaderTo) DrawLine(turned(chosen.leaderFrom), turned(chosen.leaderTo));
    const CRect where = box(chosen.along, chosen.across);
    if (m_trial) {
        // Nothing reaches the device.
    } else if (vertical) {
        m_dc->SelectObject(&m_smallRotatedFont);
        // Rotated text runs upwards from its reference point: y is its lower end.
        m_dc->TextOut(where.left, where.bottom, label);
    } else {
        m_dc->TextOut(where.left, where.top, label);
    }
    m_dc->SelectObject(old);
    RememberText(where);
}

BOOL CFigureDC::DrawDimensionValue(int fontChoice, int type, int offset, int gap, int overshoot, double value,
                                   LPCTSTR format, POINT p1, POINT p2, POINT base)
{
    CString text;
    text.Format(format, value);
    return DrawDimension(fontChoice, type, offset, gap, overshoot, text, p1, p2, base);
}

BOOL CFigureDC::DrawDimensionInt(int fontChoice, int type, int offset, int gap, int overshoot, int value,
                                 LPCTSTR format, POINT p1, POINT p2, POINT base)
{
    CString text;
    text.Format(format, value);
    return DrawDimension(fontChoice, type, offset, gap, overshoot, text, p1, p2, base);
}

BOOL CFigureDC::DrawDimensionMm(int fontChoice, int type, int offsetMm, int gapMm, int overshootMm,
                                const CString& text, POINT p1, POINT p2, POINT base)
{
    return DrawDimension(fontChoice, type, MmToDevice(offsetMm), MmToDevice(gapMm), MmToDevice(overshootMm), text, p1,
                         p2, base);
}

BOOL CFigureDC::DrawDimensionMmValue(int fontChoice, int type, int offsetMm, int gapMm, int overshootMm, double value,
                                     LPCTSTR format, POINT p1, POINT p2, POINT base)
{
    CString text;
    text.Format(format, value);
    return DrawDimensionMm(fontChoice, type, offsetMm, gapMm, overshootMm, text, p1, p2, base);
}

CPoint CFigureDC::DrawHSection(POINT point, int direction, int thickness, int size)
{
    const bool sideways = direction == HSectionLeft || direction == HSectionRight;
    const int s = (direction == HSectionUp || direction == HSectionLeft) ? -1 : 1;
    const CPoint p = sideways ? Swapped(point) : CPoint(point);
    const int X = p.x, Y = p.y, a = thickness, b = size, a2 = a / 2, b2 = b / 2;
    POINT outline[13] = {
        {X - b2, Y},
        {X + b2, Y},
        {X + b2, Y + a * s},
        {X + a2, Y + a * s},
        {X + a2, Y + (b - a) * s},
        {X + b2, Y + (b - a) * s},
        {X + b2, Y + b * s},
        {X - b2, Y + b * s},
        {X - b2, Y + (b - a) * s},
        {X - a2, Y + (b - a) * s},
        {X - a2, Y + a * s},
        {X - b2, Y + a * s},
        {X - b2, Y},
    };
    if (sideways)
        for (POINT& q : outline) q = Swapped(q);
    m_dc->Polyline(outline, 13);
    for (int i = 0; i + 1 < 13; ++i) RememberLine(outline[i], outline[i + 1]);
    const CPoint end(X, Y + b * s);
    return sideways ? Swapped(end) : end;
}

void CFigureDC::DrawHSection(POINT point, int direction, int thickness, int size, POINT& end)
{
    end = DrawHSection(point, direction, thickness, size);
}
