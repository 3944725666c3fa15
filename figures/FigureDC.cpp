#include "figures/FigureDC.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "figures/LabelPlaceMemo.h"
#include "figures/RoundTol.h"
#include "framework/core/Cp932.h"
#include "framework/core/FigureLabelRules.h"

CString WholeMm(double mm)
{
    CString text;
    text.Format("%5.0lf", mm);
    return text;
}

CFigureDC::CFigureDC(CDC* dc, CDrawnLines::Filing filing) : m_lines(filing), m_dc(dc) {}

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
    m_chain = DimensionLabelChain();
    return this;
}

void CFigureDC::KeepClearOf(POINT from, POINT to, bool breaksAtTexts)
{
    RememberLine(from, to);
    if (breaksAtTexts) m_breakingLines.push_back(Segment{from, to});
}

int CFigureDC::LinesBreakingThrough(const RECT& box) const
{
    // As DrawChainLine breaks them: an upright line strictly between the text's sides.
    return (int)std::count_if(m_breakingLines.begin(), m_breakingLines.end(), [&box](const Segment& l) {
        return l.from.x == l.to.x && box.left < l.from.x && l.from.x < box.right &&
               std::min(l.from.y, l.to.y) <= box.bottom && std::max(l.from.y, l.to.y) >= box.top;
    });
}

void CFigureDC::KeepOffFace(POINT from, POINT to, bool acrossThePane, bool openBeyond)
{
    Face face;
    face.from = from;
    face.to = to;
    face.openBeyond = openBeyond;
    if (acrossThePane && from.y == to.y) {
        // Without an area, as far as any label could stand.
        const int far = 1 << 24;
        face.from = CPoint(m_area.IsRectEmpty() ? -far : std::min<int>(std::min(from.x, to.x), m_area.left), from.y);
        face.to = CPoint(m_area.IsRectEmpty() ? far : std::max<int>(std::max(from.x, to.x), m_area.right), from.y);
    }
    m_faces.push_back(face);
}

BOOL CFigureDC::MeetsFace(const RECT& box) const
{
    // The box's rows run from its top to the one above its bottom (columns likewise): a face on
    // one of them runs through the label; one on the row beside it bounds it.
    for (const Face& f : m_faces)
        if (SegmentCrossesBox(f.from.x, f.from.y, f.to.x, f.to.y, box.left - 1, box.top - 1, box.right, box.bottom))
            return TRUE;
    return FALSE;
}

int CFigureDC::FacesCrossed(POINT from, POINT to, bool upright, bool withOpenBeyond) const
{
    // Faces and leaders are horizontal or vertical. A leader that meets a face, even at its end
    // (one beyond a span ending at the shaft's bottom), carries its label to the face's other
    // side, away from the span it measures.
    int count = 0;
    for (const Face& f : m_faces)
        if ((f.from.x == f.to.x) == upright && (withOpenBeyond || !f.openBeyond) && std::max(from.x, to.x) >= std::min(f.from.x, f.to.x) &&
            std::min(from.x, to.x) <= std::max(f.from.x, f.to.x) && std::max(from.y, to.y) >= std::min(f.from.y, f.to.y) &&
            std::min(from.y, to.y) <= std::max(f.from.y, f.to.y))
            ++count;
    return count;
}

bool CFigureDC::FlatFaceAtRows(int y1, int y2) const
{
    return std::any_of(m_faces.begin(), m_faces.end(), [&](const Face& f) {
        return f.from.y == f.to.y && f.from.x != f.to.x && f.from.y >= y1 && f.from.y <= y2;
    });
}

void CFigureDC::AnnounceDimensions(const std::vector<FigureDimension>& dimensions)
{
    for (const FigureDimension& d : dimensions) {
        const auto ends = DimensionLines(d, true, [this](CPoint a, CPoint b) { RememberLine(a, b); });
        m_dimensionLines.push_back(CDrawnLines::Segment{ends.first, ends.second});
    }
}

// Places the labels of DrawDimensions in the order given, each chain within its own range of
// it, and goes back to what stood at a mark.
class CFigureDC::DimensionTrial : public CDimensionOrderSearch::Trial {
public:
    DimensionTrial(CFigureDC& dc, const std::vector<FigureDimension>& dimensions) : m_dc(dc), m_dimensions(dimensions)
    {
    }

    PlacedLabel PlaceAt(const std::vector<size_t>& order, size_t p, const CDimensionLabelPlacer::Place* given) override
    {
        // A chain's first dimension draws its first extension line, whichever of the chain is
        // placed first.
        if (p == 0 || m_dimensions[p].newChain) {
            if (m_dimensions[p].newChain) m_dc.ResetDimensionLabels();
            m_chainStart = p;
            m_withFirst = m_dc.m_chain.count == 0;
        }
        const size_t i = order[p];
        const bool withFirst = m_withFirst && i == m_chainStart;
        const size_t texts = m_dc.m_texts.size();
        PlacedLabel placed;
        if (given) {
            m_dc.DrawOneDimension(m_dimensions[i], withFirst, given, &placed);
        } else {
            // Asked before with the same labels about it, the label goes where it went then.
            CLabelPlaceMemo::Key question = m_memo.Question(i, withFirst, m_dc.m_chain);
            if (const PlacedLabel* answer = m_memo.Answer(question)) {
                placed = *answer;
                m_dc.DrawOneDimension(m_dimensions[i], withFirst, &placed.place, nullptr);
            } else {
                m_dc.DrawOneDimension(m_dimensions[i], withFirst, nullptr, &placed);
                m_memo.Remember(std::move(question), placed);
            }
        }
        m_memo.Placed(i, withFirst, placed.place, m_dc.m_texts.size() > texts);
        return placed;
    }

    size_t Mark() override
    {
        m_marks.push_back(State{m_dc.WhatIsDrawn(), m_dc.m_chain, m_chainStart, m_withFirst, m_memo.Size()});
        return m_marks.size() - 1;
    }

    void Rewind(size_t mark) override
    {
        const State& state = m_marks[mark];
        m_dc.ForgetAfter(state.drawn);
        m_dc.m_chain = state.chain;
        m_chainStart = state.chainStart;
        m_withFirst = state.withFirst;
        m_memo.Truncate(state.placed);
    }

private:
    // What stood at a mark, where the chain being placed began in the order, whether that
    // draws its first extension line, and how many labels were placed.
    struct State {
        Drawn drawn;
        DimensionLabelChain chain;
        size_t chainStart = 0;
        bool withFirst = false;
        size_t placed = 0;
    };

    CFigureDC& m_dc;
    const std::vector<FigureDimension>& m_dimensions;
    size_t m_chainStart = 0;
    bool m_withFirst = false;
    std::vector<State> m_marks;
    CLabelPlaceMemo m_memo;
};

void CFigureDC::DrawDimensions(const std::vector<FigureDimension>& dimensions)
{
    if (!m_enabled) {
        for (const FigureDimension& d : dimensions)
            if (d.newChain) ResetDimensionLabels();
        return;
    }
    const size_t n = dimensions.size();
    DimensionTrial trial(*this, dimensions);
    if (m_trial) {
        // A figure's own trial (which order of chains meets less) counts the labels in their
        // order; the neighbours are exchanged when drawn.
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = i;
        for (size_t p = 0; p < n; ++p) trial.PlaceAt(order, p, nullptr);
        return;
    }
    // The labels are placed in a trial first, in the order the search finds, then drawn where
    // the trial put them.
    std::vector<bool> newChain(n);
    for (size_t i = 0; i < n; ++i) newChain[i] = dimensions[i].newChain;
    m_trial = TRUE;
    const size_t start = trial.Mark();
    const CDimensionOrderSearch::Result best = CDimensionOrderSearch::Find(trial, newChain);
    trial.Rewind(start);
    m_trial = FALSE;
    for (size_t p = 0; p < n; ++p) trial.PlaceAt(best.order, p, &best.placed[p].place);
}

std::vector<bool> CFigureDC::LabelsGivingWay(const std::vector<FigureDimension>& dimensions)
{
    const std::vector<CRect> boxes = LabelBoxes(dimensions);
    std::vector<bool> givingWay(boxes.size(), false);
    for (size_t i = 0; i < boxes.size(); ++i) givingWay[i] = dimensions[i].labelled && boxes[i].IsRectEmpty();
    return givingWay;
}

std::vector<CRect> CFigureDC::LabelBoxes(const std::vector<FigureDimension>& dimensions)
{
    const size_t n = dimensions.size();
    std::vector<CRect> boxes(n, CRect());
    if (!m_enabled || n == 0) return boxes;
    const BOOL trialBefore = m_trial;
    const DimensionLabelChain chainBefore = m_chain;
    DimensionTrial trial(*this, dimensions);
    m_trial = TRUE;
    const size_t start = trial.Mark();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::vector<CDimensionOrderSearch::PlacedLabel> placed(n);
    // Outside a trial the labels take the order the search finds, as DrawDimensions gives them.
    if (!trialBefore) {
        std::vector<bool> newChain(n);
        for (size_t i = 0; i < n; ++i) newChain[i] = dimensions[i].newChain;
        const CDimensionOrderSearch::Result best = CDimensionOrderSearch::Find(trial, newChain);
        trial.Rewind(start);
        order = best.order;
        placed = best.placed;
    }
    for (size_t p = 0; p < n; ++p) {
        const size_t texts = m_texts.size();
        trial.PlaceAt(order, p, trialBefore ? nullptr : &placed[p].place);
        if (m_texts.size() > texts) boxes[order[p]] = m_texts.back();
    }
    trial.Rewind(start);
    m_chain = chainBefore;
    m_trial = trialBefore;
    return boxes;
}

CFigureDC::Drawn CFigureDC::WhatIsDrawn() const { return Drawn{m_lines.Size(), m_texts.size(), m_dimensionLines.size()}; }

void CFigureDC::ForgetAfter(const Drawn& drawn)
{
    m_lines.Truncate(drawn.lines);
    m_texts.resize(drawn.texts);
    m_textCharacters.resize(drawn.texts);
    m_dimensionLines.resize(drawn.dimensionLines);
}

void CFigureDC::RememberLine(POINT from, POINT to) { m_lines.Add(from, to); }

CSize CFigureDC::SmallTextExtent(const CString& text)
{
    CFont* old = m_dc->SelectObject(&m_smallFont);
    const CSize size = m_dc->GetTextExtent(text);
    m_dc->SelectObject(old);
    return size;
}

TextEndToEnd CFigureDC::EndToEndRoom(const CString& text, CSize size) const
{
    const int n = text.GetLength();
    if (n == 0) return TextEndToEnd{};
    // The white between two words: the white after the ink of the character before the spaces,
    // the spaces, and the white before the ink of the character after them.
    const char* bytes = text;
    auto code = [bytes](int i, int length) {
        return length == 2 ? UINT((unsigned char)bytes[i]) << 8 | (unsigned char)bytes[i + 1] : (unsigned char)bytes[i];
    };
    int widest = 0, before = -1, beforeLength = 0;
    for (int i = 0; i < n;) {
        const int length = int(cp932::CharLength(bytes, size_t(i), size_t(n)));
        if (bytes[i] != ' ') {
            before = i;
            beforeLength = length;
            i += length;
            continue;
        }
        int end = i;
        while (end < n && bytes[end] == ' ') ++end;
        if (before >= 0 && end < n) {
            ABC last, next;
            m_dc->GetCharABCWidths(code(before, beforeLength), code(before, beforeLength), &last);
            const int nextLength = int(cp932::CharLength(bytes, size_t(end), size_t(n)));
            m_dc->GetCharABCWidths(code(end, nextLength), code(end, nextLength), &next);
            widest = std::max(widest, last.abcC + m_dc->GetTextExtent(bytes + i, end - i).cx + next.abcA);
        }
        i = end;
    }
    return TextEndToEndRoom(double(size.cx) / n, widest);
}

BOOL CFigureDC::CrossesText(POINT from, POINT to) const
{
    // Leaders are weighed against every text many times a paint: a text wholly to one side of
    // the segment is passed over in whole numbers first.
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    for (const CRect& t : m_texts) {
        if (right <= t.left || left >= t.right || bottom <= t.top || top >= t.bottom) continue;
        if (SegmentCrossesBox(from.x, from.y, to.x, to.y, t.left, t.top, t.right, t.bottom)) return TRUE;
    }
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
    return m_lines.AnyNear(from.x, from.y, to.x, to.y, [&](const CDrawnLines::Segment& l) {
        if (horizontal ? l.from.y != l.to.y : l.from.x != l.to.x) return false;
        int llo, lhi, lat;
        span(l.from, l.to, llo, lhi, lat);
        // Sharing more than an end point.
        return lat == at && std::min(hi, lhi) > std::max(lo, llo);
    });
}

void CFigureDC::BeginTrial()
{
    m_trial = TRUE;
    m_trialStart = WhatIsDrawn();
}

int CFigureDC::EndTrial()
{
    // Every text of the trial against every text and line, and every line of the trial against
    // the texts from before it.
    int faults = 0;
    for (size_t i = m_trialStart.texts; i < m_texts.size(); ++i) {
        const CRect& t = m_texts[i];
        for (size_t j = 0; j < m_texts.size(); ++j) {
            const CRect& u = m_texts[j];
            if (j != i && (j < m_trialStart.texts || j > i) &&
                BoxesOverlap(t.left, t.top, t.right, t.bottom, u.left, u.top, u.right, u.bottom))
                ++faults;
        }
        faults += LinesThrough(t);
    }
    for (size_t i = m_trialStart.lines; i < m_lines.Size(); ++i) {
        const CDrawnLines::Segment& l = m_lines[i];
        for (size_t j = 0; j < m_trialStart.texts; ++j) {
            const CRect& t = m_texts[j];
            if (SegmentCrossesBox(l.from.x, l.from.y, l.to.x, l.to.y, t.left, t.top, t.right, t.bottom)) ++faults;
        }
    }
    ForgetAfter(m_trialStart);
    m_trial = FALSE;
    return faults;
}

BOOL CFigureDC::CrossesLine(POINT from, POINT to) const
{
    // The segment as a box one unit wide (it is horizontal or vertical).
    const double l = std::min(from.x, to.x) - 0.5, r = std::max(from.x, to.x) + 0.5;
    const double t = std::min(from.y, to.y) - 0.5, b = std::max(from.y, to.y) + 0.5;
    return m_lines.AnyNear(l, t, r, b, [&](const CDrawnLines::Segment& s) {
        return SegmentCrossesBox(s.from.x, s.from.y, s.to.x, s.to.y, l, t, r, b);
    });
}

BOOL CFigureDC::NearerAnotherDimension(double x, double y, POINT from, POINT to, double share,
                                       bool onItsStraight) const
{
    return DimensionLinesAbout(from, to).NearerAnother(x, y, share, onItsStraight);
}

BOOL CFigureDC::IsClear(const RECT& box) const { return Conflicts(box) == 0; }

int CFigureDC::Conflicts(const RECT& box) const
{
    // A text on a text hides more than a line through it: it counts twice.
    return 2 * TextsOn(box) + LinesThrough(box);
}

int CFigureDC::TextsOn(const RECT& box) const
{
    int count = 0;
    for (const CRect& t : m_texts)
        if (BoxesOverlap(box.left, box.top, box.right, box.bottom, t.left, t.top, t.right, t.bottom)) ++count;
    return count;
}

CFigureDC::TextsNear CFigureDC::TextsAbout(const RECT& box, bool readsAlongX, const TextEndToEnd& room) const
{
    const double sideRoom = (readsAlongX ? box.bottom - box.top : box.right - box.left) / 4.0;
    const double ownRoom = std::max({0.0, room.least, room.wanted});
    TextsNear near;
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const CRect& t = m_texts[i];
        const TextEndToEnd& other = m_textCharacters[i];
        // A text off the box by more than the widest room either keeps is none of the three.
        const double endToEnd = std::max(ownRoom, std::max(other.least, other.wanted));
        const double dx = readsAlongX ? endToEnd : sideRoom, dy = readsAlongX ? sideRoom : endToEnd;
        if (!BoxesOverlap(box.left - dx, box.top - dy, box.right + dx, box.bottom + dy, t.left, t.top, t.right, t.bottom))
            continue;
        if (TextTooClose(box.left, box.top, box.right, box.bottom, t.left, t.top, t.right, t.bottom, readsAlongX,
                         room.wanted, other.wanted, sideRoom))
            ++near.closerThanWanted;
        if (TextTooClose(box.left, box.top, box.right, box.bottom, t.left, t.top, t.right, t.bottom, readsAlongX,
                         room.least, other.least, sideRoom))
            ++near.tooClose;
        if (BoxesOverlap(box.left, box.top, box.right, box.bottom, t.left, t.top, t.right, t.bottom)) ++near.on;
    }
    return near;
}

int CFigureDC::LinesThrough(const RECT& box) const
{
    int count = 0;
    AnyLineThrough(box, [&count](POINT, POINT) { return ++count, false; });
    return count;
}

int CFigureDC::EndLinesThrough(const RECT& box, const DimensionSpanEnds& ends) const
{
    int endLines = 0;
    LinesThrough(box, ends, endLines);
    return endLines;
}

int CFigureDC::LinesThrough(const RECT& box, const DimensionSpanEnds& ends, int& endLines) const
{
    int count = 0;
    endLines = 0;
    AnyLineThrough(box, [&](POINT from, POINT to) {
        ++count;
        if (ends.IsEndLine(from, to)) ++endLines;
        return false;
    });
    return count;
}

BOOL CFigureDC::MoveTo(POINT point)
{
    if (!m_enabled) return FALSE;
    m_dc->MoveTo(point);
    return TRUE;
}

BOOL CFigureDC::DrawPolyline(const std::vector<CPoint>& points)
{
    if (!m_enabled || points.size() < 2) return FALSE;
    if (!m_trial) m_dc->Polyline(points.data(), (int)points.size());
    for (size_t i = 0; i + 1 < points.size(); ++i) RememberLine(points[i], points[i + 1]);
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
    // The line gives way to the texts it meets, a unit of white each side: a label that has no
    // other place beside its own span than on the centre line stays readable there.
    std::vector<std::pair<int, int>> gaps;
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const CRect& t = m_texts[i];
        if (m_textCharacters[i].least > 0 && t.left < from.x && from.x < t.right) gaps.emplace_back(t.top - 1, t.bottom + 1);
    }
    std::sort(gaps.begin(), gaps.end());
    auto dash = [&](int y1, int y2) {
        for (const auto& gap : gaps) {
            if (gap.second <= y1 || gap.first >= y2) continue;
            if (gap.first > y1) DrawLine(from.x, y1, from.x, gap.first);
            y1 = std::max(y1, gap.second);
            if (y1 >= y2) return;
        }
        DrawLine(from.x, y1, from.x, y2);
    };
    BOOL isLong = TRUE;
    for (int y = from.y;; isLong = !isLong) {
        int end = y + (isLong ? dashLong : dashShort);
        if (end > to.y) break;
        dash(y, end);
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
    RememberText(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), TextEndToEnd{});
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
    RememberText(CRect(left, top, left + size.cx, top + size.cy), EndToEndRoom(text, size));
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
    // In a trial it stands only as long as the trial does, as a dimension's label does.
    if (!m_trial) m_dc->TextOut(left, top, text);
    const TextEndToEnd endToEnd = EndToEndRoom(text, size);
    m_dc->SelectObject(old);
    RememberText(CRect(left, top, left + size.cx, top + size.cy), endToEnd);
    return CPoint(left + size.cx, top);
}

// Built as a horizontal dimension; a vertical one has x and y exchanged on the way in and out.
// Returns the ends of the dimension line.
template <typename Line>
std::pair<CPoint, CPoint> CFigureDC::DimensionLines(const FigureDimension& d, bool withFirst, Line line) const
{
    const bool vertical = d.type == DimensionLeft || d.type == DimensionRight;
    const int s = (d.type == DimensionAbove || d.type == DimensionLeft) ? -1 : 1;
    auto in = [vertical](POINT p) { return vertical ? Swapped(p) : CPoint(p); };
    auto out = [vertical, &line](CPoint a, CPoint b) {
        if (vertical) line(Swapped(a), Swapped(b));
        else line(a, b);
    };
    const CPoint q1 = in(d.p1), q2 = in(d.p2), qb = in(d.base);

    int lineY;
    if (qb.y != 0) lineY = qb.y + s * d.offset;
    else lineY = s < 0 ? std::min(q1.y, q2.y) - d.offset : std::max(q1.y, q2.y) + d.offset;

    if (withFirst) out(CPoint(q1.x, q1.y + s * d.gap), CPoint(q1.x, lineY + s * d.overshoot));
    out(CPoint(q2.x, q2.y + s * d.gap), CPoint(q2.x, lineY + s * d.overshoot));

    const CPoint a(q1.x, lineY), b(q2.x, lineY);
    out(a, b);

    const int arrow = MmToDevice(2), wing = MmToDevice(1) / 2, limit = MmToDevice(4);
    // Arrowheads point at the ends from inside the span, whichever way the points are given
    // (a span given upwards or leftwards too); an outside one at its second point from beyond.
    const int inward = b.x >= a.x ? 1 : -1;
    if (std::abs(b.x - a.x) > limit) {
        out(a, CPoint(a.x + inward * arrow, lineY - s * wing));
        out(a, CPoint(a.x + inward * arrow, lineY + s * wing));
        out(b, CPoint(b.x - inward * arrow, lineY - s * wing));
        out(b, CPoint(b.x - inward * arrow, lineY + s * wing));
    } else if (d.type == DimensionBelowOutside) {
        out(b, CPoint(b.x + inward * arrow, lineY - s * wing));
        out(b, CPoint(b.x + inward * arrow, lineY + s * wing));
    }
    return vertical ? std::make_pair(Swapped(a), Swapped(b)) : std::make_pair(a, b);
}

BOOL CFigureDC::DrawDimension(int, int type, int offset, int gap, int overshoot, const CString& text, POINT p1,
                              POINT p2, POINT base)
{
    if (!m_enabled) return FALSE;
    // Later dimensions of a chain share their first extension line with the one before.
    DrawOneDimension(FigureDimension{type, offset, gap, overshoot, text, p1, p2, base, false}, m_chain.count == 0,
                     nullptr, nullptr);
    return TRUE;
}

void CFigureDC::DrawOneDimension(const FigureDimension& d, bool withFirst, const CDimensionLabelPlacer::Place* given,
                                 PlacedLabel* placed)
{
    const auto ends = DimensionLines(d, withFirst, [this](CPoint a, CPoint b) { DrawLine(a, b); });
    // A dimension announced before is known already.
    if (std::none_of(m_dimensionLines.begin(), m_dimensionLines.end(),
                     [&ends](const CDrawnLines::Segment& s) { return s.from == ends.first && s.to == ends.second; }))
        m_dimensionLines.push_back(CDrawnLines::Segment{ends.first, ends.second});
    if (!d.labelled) return;
    DrawDimensionLabel(d.type, d.text, d.mayGiveWay ? d.missedWhenLeftOut : 0, ends.first, ends.second, given, placed,
                       d.acrossWhereLeftOut, d.acrossBeforeGivingWay, d.givesWayEvenWhereItFits);
}

void CFigureDC::DrawDimensionLabel(int type, const CString& text, int missedWhenLeftOut, CPoint a, CPoint b,
                                   const CDimensionLabelPlacer::Place* given, PlacedLabel* placed, bool acrossWhereLeftOut,
                                   bool acrossBeforeGivingWay, bool evenWhereItFits)
{
    CString label(text);
    label.TrimLeft(' ');
    const bool vertical = type == DimensionLeft || type == DimensionRight;
    CFont* small = m_dc->SelectObject(&m_smallFont);
    const CSize size = m_dc->GetTextExtent(label);
    const TextEndToEnd endToEnd = EndToEndRoom(label, size);
    m_dc->SelectObject(small);
    const CDimensionLabelPlacer placer(*this, vertical, type == DimensionBelowOutside, size, endToEnd, a, b, m_chain);
    const CDimensionLabelPlacer::Place place = given ? *given : placer.Choose(placed ? &placed->seen : nullptr);
    if (placed) placed->place = place;
    // A label longer than its span gives way where it cannot stand clear: nothing of it is
    // drawn or remembered, and the chain goes on as if it had not been placed. Left out, nothing
    // of it is seen wrong, but a reader misses it: an order of the labels that keeps it clear
    // is better, one that leaves another seen wrong worse (CDimensionOrderSearch).
    if (missedWhenLeftOut > 0 && placer.LeftOutAt(place, evenWhereItFits)) {
        if ((acrossWhereLeftOut || acrossBeforeGivingWay) && vertical &&
            DrawLabelAcross(type, label, size, endToEnd, a, b)) {
            if (placed) placed->seen = 0;
            return;
        }
        // A supports' distance with no room beyond its line (a side view filling the pane across)
        // stands between the line and the wall, where that place is clear.
        if (acrossBeforeGivingWay && vertical && DrawLabelAcross(type, label, size, endToEnd, a, b, true)) {
            if (placed) placed->seen = 0;
            return;
        }
        if (acrossWhereLeftOut && vertical && DrawLabelBelowTheSpan(type, label, size, endToEnd, a, b)) {
            if (placed) placed->seen = 0;
            return;
        }
        if (placed) placed->seen = std::min(placed->seen, missedWhenLeftOut);
        return;
    }
    // Past its span's ends on its line's leader (a shallow shaft's total depth below the bottom
    // line) it reads as nothing's depth: written across beside its line first, where that holds.
    if (missedWhenLeftOut > 0 && acrossWhereLeftOut && vertical) {
        const CRect box = placer.Box(place);
        const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if ((box.top < lo - CDimensionLabelPlacer::kReadAsItsOwnOver ||
             box.bottom > hi + CDimensionLabelPlacer::kReadAsItsOwnOver) &&
            DrawLabelAcross(type, label, size, endToEnd, a, b)) {
            if (placed) placed->seen = 0;
            return;
        }
        // Above its span, past the ground line or the shaft's top, it reads as what stands
        // there: across below the span instead, where nothing of the figure stands.
        if ((box.top + box.bottom) / 2 < lo && DrawLabelBelowTheSpan(type, label, size, endToEnd, a, b)) {
            if (placed) placed->seen = 0;
            return;
        }
        // Along its line with a line through it (the leaders of a column left of the chains
        // crossing its line at every depth, its spans too thin to leave it the room), or one
        // touching it that its span's own ends do not account for: across beside its line, or
        // below the span, where that place is clear.
        CRect inner(box), around(box);
        inner.DeflateRect(1, 1);
        around.InflateRect(1, 1);
        DimensionSpanEnds ends = placer.EndsItStandsOver();
        ends.set = true;
        int endLines = 0;
        const bool crossed = LinesThrough(inner) > 0 || LinesThrough(around, ends, endLines) > endLines;
        if (crossed && (DrawLabelAcross(type, label, size, endToEnd, a, b) ||
                        DrawLabelBelowTheSpan(type, label, size, endToEnd, a, b))) {
            if (placed) placed->seen = 0;
            return;
        }
    }
    if (place.HasLeader()) DrawLine(placer.Turned(place.leaderFrom), placer.Turned(place.leaderTo));
    const CRect where = placer.Box(place);
    if (!m_trial) {
        CFont* old = m_dc->SelectObject(vertical ? &m_smallRotatedFont : &m_smallFont);
        // Rotated text runs upwards from its reference point: y is its lower end.
        m_dc->TextOut(where.left, vertical ? where.bottom : where.top, label);
        m_dc->SelectObject(old);
    }
    RememberText(where, endToEnd);
    ++m_chain.count;
    m_chain.lastFrom = place.along;
    m_chain.lastTo = place.along + size.cx;
    m_chain.lastEndToEnd = endToEnd;
    m_chain.lastFlipped = placer.IsFlipped(place);
}

CRect CFigureDC::AcrossWay(int type, CSize size, CPoint a, CPoint b, bool towardsTheFigure) const
{
    const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    if (hi - lo < size.cy + 1) return CRect();
    const int gap = std::max(2, int(size.cy) / 2), centred = (lo + hi) / 2 - size.cy / 2;
    const int wing = MmToDevice(1) / 2 + 1;
    // The text and the leader's way to the line, all of the text's height.
    if ((type == DimensionLeft) != towardsTheFigure)
        return CRect(a.x - gap - size.cx, centred, a.x - wing, centred + size.cy);
    return CRect(a.x + wing, centred, a.x + gap + size.cx, centred + size.cy);
}

bool CFigureDC::DrawLabelAcross(int type, const CString& label, CSize size, const TextEndToEnd& endToEnd, CPoint a,
                                CPoint b, bool towardsTheFigure)
{
    const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    // Between the lines at the span's ends where it is as deep as the text is tall: on the side
    // the line stands off the figure, half its height off the line, clear of the arrowheads and
    // of the extension lines reaching past it, on a short leader level to it.
    const bool between = hi - lo >= size.cy + 1;
    // A leader must leave the line between the span's ends to read as its own.
    if (!between && hi - lo < 2) return false;
    const int gap = std::max(2, int(size.cy) / 2), middle = (lo + hi) / 2, centred = middle - size.cy / 2;
    const bool left = (type == DimensionLeft) != towardsTheFigure;
    // The leader's way to the line stops short of the line's own arrowheads, which meet at the
    // middle of a span as short as this.
    const int wing = MmToDevice(1) / 2 + 1;
    CRect box;
    bool found = false;
    // A span shorter than the text is tall: a face runs along the ground above a shallow
    // shaft's span and along its bottom below, so the text stands above or below the span out
    // past the extension lines' reach, on a leader that leaves the line's middle level and turns
    // to the text's near end.
    CPoint turn(a.x, middle), leaderEnd(a.x, middle);
    if (between) {
        const int from = left ? a.x - gap - size.cx : a.x + gap;
        box = CRect(from, centred, from + size.cx, centred + size.cy);
        CRect inside;
        const CRect way = AcrossWay(type, size, a, b, towardsTheFigure);
        found = inside.IntersectRect(box, m_area) && inside == box && IsClear(way) && !MeetsFace(way) &&
                TextsAbout(box, true, endToEnd).tooClose == 0;
        turn = leaderEnd = CPoint(left ? box.right : box.left, middle);
    }
    const CPoint onLine(left ? a.x - wing : a.x + wing, middle);
    // Where the place between the ends is not clear either (by the ground's symbol beside a
    // shallow shaft's line), the text stands above or below the span as on a span too short
    // for it, its leader turning at most this far past the line, past the extension lines' reach.
    const int farthest = gap + 3 * MmToDevice(1);
    // There it stands just past the span's end, by the next span's label: a text written upwards
    // may carry its ink a unit past its box's ends (MindInkOffItsBox), where the two would touch.
    auto offUprightInk = [this](const CRect& b) {
        return std::none_of(m_texts.begin(), m_texts.end(), [&b](const CRect& t) {
            return t.Height() > t.Width() &&
                   BoxesOverlap(b.left, b.top - 1, b.right, b.bottom + 1, t.left, t.top, t.right, t.bottom);
        });
    };
    for (int off = gap; !found && off <= farthest; ++off) {
        const int x = left ? a.x - off : a.x + off;
        for (int below = 1; below >= 0 && !found; --below)
            for (int step = 2; step <= int(size.cy) + 4 && !found; ++step) {
                const int top = below ? middle + step : middle - step - size.cy;
                const int from = left ? x - size.cx + 2 : x - 2;
                box = CRect(from, top, from + size.cx, top + size.cy);
                const CPoint end(x, below ? top - 1 : top + size.cy);
                CRect inside;
                found = inside.IntersectRect(box, m_area) && inside == box && IsClear(box) && !MeetsFace(box) &&
                        offUprightInk(box) && !CrossesLine(onLine, CPoint(x, middle)) &&
                        !CrossesLine(CPoint(x, middle), end) &&
                        !RunsAlongLine(onLine, CPoint(x, middle)) && !RunsAlongLine(CPoint(x, middle), end) &&
                        !CrossesText(onLine, CPoint(x, middle)) && !CrossesText(CPoint(x, middle), end) &&
                        FacesCrossed(onLine, CPoint(x, middle), true) == 0 &&
                        FacesCrossed(CPoint(x, middle), end, false, false) == 0;
                turn = CPoint(x, middle);
                leaderEnd = end;
            }
    }
    if (!found) return false;
    // The leg that meets the text drawn last, so that the leader reads from the text.
    DrawLine(left ? turn : CPoint(a.x, middle), left ? CPoint(a.x, middle) : turn);
    if (turn != leaderEnd) DrawLine(turn, leaderEnd);
    // The text reads from its leader as a label beside its line does from that line: a label
    // placed later that stands as near the leader as its own line reads as this span's.
    m_dimensionLines.push_back(CDrawnLines::Segment{CPoint(a.x, middle), turn});
    if (turn != leaderEnd) m_dimensionLines.push_back(CDrawnLines::Segment{turn, leaderEnd});
    WriteAcross(box, label, endToEnd);
    return true;
}

void CFigureDC::WriteAcross(const CRect& box, const CString& label, const TextEndToEnd& endToEnd)
{
    if (!m_trial) {
        CFont* old = m_dc->SelectObject(&m_smallFont);
        m_dc->TextOut(box.left, box.top, label);
        m_dc->SelectObject(old);
    }
    RememberText(box, endToEnd);
}

bool CFigureDC::DrawLabelBelowTheSpan(int type, const CString& label, CSize size, const TextEndToEnd& endToEnd,
                                      CPoint a, CPoint b)
{
    const int hi = std::max(a.y, b.y);
    // Only below the shaft's bottom line, beyond which nothing of the figure stands.
    if (!FlatFaceAtRows(hi, hi)) return false;
    const CPoint end(a.x, hi);
    const bool left = type == DimensionLeft;
    const int gap = std::max(2, int(size.cy) / 2);
    // Its leader leaves the line's lower end straight on down: beside it the text's near end
    // half its height off, away from the figure first, then towards it; else the text centred
    // under it.
    for (int place = 0; place < 3; ++place) {
        for (int top = hi + 2; top + size.cy <= m_area.bottom; ++top) {
            const int middle = top + size.cy / 2;
            const bool onLeft = place == 0 ? left : !left;
            const int from = place == 2 ? a.x - size.cx / 2 : onLeft ? a.x - gap - size.cx : a.x + gap;
            const CRect box(from, top, from + size.cx, top + size.cy);
            const CPoint turn(a.x, place == 2 ? top - 1 : middle), nearEnd(onLeft ? box.right : box.left, middle);
            CRect inside;
            const TextsNear near = TextsAbout(box, true, endToEnd);
            if (!inside.IntersectRect(box, m_area) || inside != box || !IsClear(box) || MeetsFace(box) || near.on > 0 ||
                near.tooClose > 0 || CrossesText(end, turn) || CrossesLine(CPoint(a.x, hi + 1), turn) ||
                FacesCrossed(end, turn, true) != 0 ||
                (place != 2 && (CrossesText(turn, nearEnd) || CrossesLine(turn, nearEnd) ||
                                FacesCrossed(turn, nearEnd, true) != 0)))
                continue;
            // The piece that meets the text drawn last, so that the leader reads from the text.
            DrawLine(end, turn);
            if (place != 2) DrawLine(turn, nearEnd);
            WriteAcross(box, label, endToEnd);
            return true;
        }
    }
    return false;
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
