// The plan views of the scale figure: the liner plate of the shape, its vertical beams, wales
// and struts, the reinforcement joints of a rectangular shaft, and their dimensions.
#include <cmath>
#include <cstdlib>

#include "calc/Enums.h"
#include "figures/DimensionLabelPlacer.h"
#include "figures/RoundTol.h"
#include "figures/ScaleFigure.h"
#include "model/ProjectModel.h"

namespace {

// A dimension of the plan with its distances in whole millimetres.
FigureDimension InMm(const CFigureDC* dc, int type, int offsetMm, int gapMm, int overshootMm, const CString& text,
                     CPoint p1, CPoint p2, CPoint base, bool newChain)
{
    return FigureDimension{type,      dc->MmToDevice(offsetMm), dc->MmToDevice(gapMm), dc->MmToDevice(overshootMm),
                           text,      p1,
                           p2,        base,
                           newChain};
}

// The model keeps joint positions in mm (SI) or cm (conventional units); the figure is in mm.
double ModelLengthInMm(double value) { return g_UnitSystem == UnitSystem::Conventional ? value * 10 : value; }

// A rectangle drawn as three of its sides; open names the side left out (1 top, 2 bottom,
// 3 left, 4 right). The rectangle's right and bottom lie one unit outside it.
void DrawOpenRect(CFigureDC* dc, const CRect& r, int open)
{
    const int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
    if (open != 1) dc->DrawLine(l, t, rr, t);
    if (open != 4) dc->DrawLine(rr, t, rr, b);
    if (open != 2) dc->DrawLine(rr, b, l, b);
    if (open != 3) dc->DrawLine(l, b, l, t);
}

}  // namespace

void CScaleFigure::DrawMemberOutlines()
{
    for (const CRect& r : m_memberRects) m_dc->DrawRectOutline(r);
}

void CScaleFigure::DrawCircularPlan()
{
    CFigureDC* dc = m_dc;
    dc->DrawEllipse(m_plan);
    CRect inner(m_plan);
    inner.DeflateRect(m_halfMm, m_halfMm);
    dc->DrawEllipse(inner);
    const CPoint c = m_plan.CenterPoint();
    const std::vector<FigureDimension> width{InMm(dc, DimensionRight, 16, 3, 1,
                                                  WholeMm(g_DesignConditions.shortSide * 1000), CPoint(c.x, m_plan.top),
                                                  CPoint(c.x, m_plan.bottom), CPoint(m_plan.right, c.y), true)};
    dc->AnnounceDimensions(width);
    dc->DrawDimensions(width);
}

void CScaleFigure::DrawOvalPlan()
{
    CFigureDC* dc = m_dc;
    const double B = g_DesignConditions.shortSide, L = g_DesignConditions.longSide;
    const CRect& p = m_plan;
    dc->DrawStadium(p);
    CRect inner(p);
    inner.DeflateRect(m_halfMm, m_halfMm);
    dc->DrawStadium(inner);
    const int r = p.Height() / 2;
    const int y0 = p.CenterPoint().y + r / 4;

    // 1. Vertical beams in the liner plate, then the wales and struts between them.
    m_memberRects.clear();
    if (m_beams > 0) {
        for (int x : m_beamX) {
            dc->DrawHSection(CPoint(x, p.top + m_halfMm + m_symbol), HSectionUp, m_smallSymbol, m_symbol);
            dc->DrawHSection(CPoint(x, p.bottom - m_halfMm - m_symbol), HSectionDown, m_smallSymbol, m_symbol);
        }
        const int T = m_symbol + m_halfMm, D = m_halfMm + 2 * m_symbol, hs = m_halfSymbol;
        if (g_NoWales) {
            for (int x : m_strutX) m_memberRects.push_back(CRect(x - hs, p.top + T, x + hs, p.bottom - T));
        } else {
            int wl, wr;
            if (g_StrutEccentricity >= 0) {
                wl = m_strutX.front() - hs;
                wr = m_strutX.back() + hs;
            } else {
                wl = p.left + r - hs;
                wr = p.right - r + hs;
            }
            m_memberRects.push_back(CRect(wl, p.top + T, wr, p.top + D));
            m_memberRects.push_back(CRect(wl, p.bottom - T, wr, p.bottom - D));
            for (int x : m_strutX) m_memberRects.push_back(CRect(x - hs, p.top + D, x + hs, p.bottom - D));
        }
        DrawMemberOutlines();
    }

    // 2. Width; 4. the chain below: the two half circles and the straight part between them;
    // 3. length; 5. the eccentricity of the struts against the beams. All are named before the
    // first label is placed, so that none stands where a later one draws its lines. The chain's
    // labels are placed before the length's: where its spans are short, their only clear places
    // are in the row between the chain and the length, and the length's label has room below
    // its own line.
    const CPoint none;
    const CPoint straightL(p.left + r, p.bottom), straightR(p.right - r, p.bottom);
    std::vector<FigureDimension> dims{
        InMm(dc, DimensionRight, 16, 3, 1, WholeMm(B * 1000), CPoint(p.right - r, p.top), CPoint(p.right - r, p.bottom),
             CPoint(p.right, y0), true),
        InMm(dc, DimensionBelow, 10, 1, 1, WholeMm(B / 2 * 1000), CPoint(p.left, y0), straightL, none, true),
    };
    // The straight part is the overall length less the width, both drawn, and its spacings
    // between beams are distances between two supports, which the beams drawn locate: where a
    // label of the straight part has no place clear that reads as its own (a straight part a
    // unit or two long in a small plan, or of no length, where the half circles' spans meet),
    // it gives way rather than stand across the extension lines or by the half circles' spans.
    auto chain = [&](const CString& text, CPoint from, CPoint to) {
        dims.push_back(InMm(dc, DimensionBelow, 10, 1, 1, text, from, to, none, false));
        dims.back().mayGiveWay = true;
    };
    const int n = (int)m_beamX.size();
    if (n < 2) {
        chain(WholeMm((L - B) * 1000), straightL, straightR);
    } else {
        const double w = (L - B) / (n - 1);
        if (n == 2) {
            chain(WholeMm(w * 1000), straightL, straightR);
        } else if (n == 3) {
            const CPoint via(m_beamX[1], p.bottom);
            chain(WholeMm(w * 1000), straightL, via);
            chain(WholeMm(w * 1000), via, straightR);
        } else {
            CString label;
            label.Format("%3.0lf @ %d = %4.0lf", w * 1000, n - 1, (L - B) * 1000);
            chain(label, straightL, straightR);
        }
    }
    dims.push_back(InMm(dc, DimensionBelow, 10, 3, 1, WholeMm(B / 2 * 1000), straightR, CPoint(p.right, y0), none, false));
    dims.push_back(InMm(dc, DimensionBelow, 16, 1, 1, WholeMm(L * 1000), CPoint(p.left, y0), CPoint(p.right, y0),
                        CPoint(p.left + r, p.bottom), true));
    if (m_beams > 0 && RoundTol(g_StrutEccentricity * 1000) != 0) {
        dims.push_back(InMm(dc, DimensionBelowOutside, 4, 1, 1, WholeMm(std::fabs(g_StrutEccentricity) * 1000),
                            straightR, CPoint(m_strutX.back(), p.bottom - m_symbol - m_halfMm), none, true));
    }
    dc->AnnounceDimensions(dims);
    dc->DrawDimensions(dims);
}

void CScaleFigure::DrawRectangularPlan()
{
    CFigureDC* dc = m_dc;
    const double L = g_DesignConditions.longSide, s = m_scale;
    const double d = g_VerticalBeamSpacing;
    const int e = (m_symbol - m_halfMm) / 2;

    // 1. The outlines: outside the liner plate, the plate, and with rings the ring band.
    CRect q(m_plan.left, m_plan.top, m_plan.right + 1, m_plan.bottom + 1);
    CRect outer(q);
    outer.InflateRect(e, e);
    dc->DrawRectOutline(outer);
    dc->DrawRectOutline(q);
    if (g_HasReinforcementRings) {
        q.DeflateRect(m_halfMm, m_halfMm);
        dc->DrawRectOutline(q);
        q.DeflateRect(e, e);
        dc->DrawRectOutline(q);
    }

    // 2. A member per vertical beam, measured from the innermost outline.
    m_memberRects.clear();
    const int T = m_symbol + m_halfMm, D = m_halfMm + 2 * m_symbol;
    const int x0 = ToDevice(q.left + d * s);
    const int x1 = g_HasReinforcementRings ? ToDevice(q.left + L * s - d * s) : ToDevice(q.right - d * s);
    for (int i = 0; i < m_beams; ++i) {
        const int X = i == 0 ? x0 : x1;
        int l, r;
        if (g_HasReinforcementRings) {
            l = X - D / 2;
            r = X;
        } else if (i == 0) {
            l = X - m_halfSymbol;
            r = X + m_halfSymbol;
        } else {
            l = X - D / 2 + e;
            r = X + e;
        }
        m_memberRects.push_back(CRect(l, q.top + T, r, q.bottom - T));
    }

    // 3. Overall dimensions, and the reinforcement joints of a shaft without beams; 6. where
    // the beams stand along the long side: the chain ends at the members' reference points
    // (measured from the innermost outline), not at the H-sections in the plate. Every chain is
    // known to the labels before any of them is placed, so that none stands where a chain drawn
    // later runs.
    const int pl = m_plan.left, pt = m_plan.top, pr = m_plan.right, pb = m_plan.bottom;
    const CPoint none;
    std::vector<JointChain> joints;
    if (m_beams == 0 && g_HasReinforcementRings) joints = DrawJointMarks();
    std::vector<std::vector<FigureDimension>> chains;
    for (const JointChain& c : joints) chains.push_back(c.Dimensions());
    for (const std::vector<FigureDimension>& c : chains) dc->AnnounceDimensions(c);
    const std::vector<FigureDimension> overall{
        InMm(dc, DimensionBelow, 16, 1, 1, WholeMm(L * 1000), CPoint(pl, pb), CPoint(pr, pb), none, true),
        InMm(dc, DimensionRight, 16, 1, 1, WholeMm(g_DesignConditions.shortSide * 1000), CPoint(pr, pt), CPoint(pr, pb),
             none, true),
    };
    std::vector<FigureDimension> beams;
    const int between = std::abs(x1 - x0), corner = std::min(std::abs(x0 - pl), std::abs(pr - x1));
    bool betweenOnItsOwnRow = false, betweenMayGiveWay = false, beamsFirst = false;
    if (m_beams == 1) {
        beams.push_back(InMm(dc, DimensionBelow, 10, 1, 1, WholeMm(d * 1000), CPoint(pl, pb), CPoint(x0, pb), none, true));
        beams.push_back(
            InMm(dc, DimensionBelow, 10, 1, 1, WholeMm((L - d) * 1000), CPoint(x0, pb), CPoint(pr, pb), none, false));
    } else if (m_beams == 2) {
        // The span between beams a unit or two from the corners of a small plan stays (below),
        // and where its label is longer than the room between the corners' extension lines it has
        // no place on the chain's row: over its span those lines cross it, and past them it
        // stands by a corner's distance and reads as that one's. It takes a row of its own past
        // the overall length, where the corners' lines have ended, its extension lines running on
        // down to it.
        const CString text = WholeMm((L - 2 * d) * 1000);
        CString label(text);
        label.TrimLeft(' ');
        const int length = dc->SmallTextExtent(label).cx;
        betweenOnItsOwnRow = between > 2 && corner <= 2 && length > pr - pl - 3;
        betweenMayGiveWay = between <= 2 || (corner > 2 && between <= length);
        // Where it stays on the chain's row with no unit of white for its label between the
        // beams' extension lines, it touches them there, a row out on a leader square to its line
        // one of them runs through it, and beyond an end it stands by a corner's distance. Its
        // one clear place is just past the lines' ends under its span, where the overall
        // length's label, centred on the plan as the span is, would stand: the beams' labels are
        // placed first then, and the overall length's finds its place beside it along its line.
        beamsFirst = !betweenMayGiveWay && !betweenOnItsOwnRow && WithoutWhiteBetweenItsEnds(length, 0, between);
        const FigureDimension spanBetween = InMm(dc, DimensionBelow, betweenOnItsOwnRow ? 22 : 10, 2, 1, text,
                                                 CPoint(x0, pb), CPoint(x1, pb), none, betweenOnItsOwnRow);
        beams.push_back(InMm(dc, DimensionBelow, 10, 1, 1, WholeMm(d * 1000), CPoint(pl, pb), CPoint(x0, pb), none, true));
        if (!betweenOnItsOwnRow) beams.push_back(spanBetween);
        beams.push_back(InMm(dc, DimensionBelow, 10, 3, 1, WholeMm(d * 1000), CPoint(x1, pb), CPoint(pr, pb), none,
                             betweenOnItsOwnRow));
        if (betweenOnItsOwnRow) beams.push_back(spanBetween);
    }
    // A beam's distance from the corner is located by the overall length and the span beside it:
    // where its label has no place clear that reads as its own (a beam a unit or two from the
    // corner), it gives way rather than stand by that span's line. So does the span between two
    // beams standing a unit or two apart, which has no room on its line, and one no longer than
    // its label beside corner distances that stay (a plan a few dozen units long under a deep
    // shaft, in a short window): the overall length less those two locates it, and off its line
    // it finds no place that does not cross a beam's extension line or read as a corner
    // distance. Beside beams a unit or two from the corners it stays: with the overall length
    // it is what places them.
    if (!beams.empty()) {
        beams.front().mayGiveWay = true;
        if (m_beams == 2) {
            FigureDimension& middle = betweenOnItsOwnRow ? beams.back() : beams[1];
            for (FigureDimension& b : beams) b.mayGiveWay = &b != &middle;
            middle.mayGiveWay = betweenMayGiveWay;
        }
    }
    dc->AnnounceDimensions(overall);
    dc->AnnounceDimensions(beams);
    // The overall dimensions' labels have the long sides to stand along, the joints' the short
    // spans between the joints: first where that leaves every label clear, else after them; after
    // the beams' where the span between them needs the overall length's place (above).
    if (!beamsFirst) DrawChainsInTheirBestOrder(overall, chains);

    // 4-5. The beams in the liner plate, then their members.
    const int bx0 = ToDevice(pl + d * s), bx1 = ToDevice(pr - d * s);
    for (int i = 0; i < m_beams; ++i) {
        const int X = i == 0 ? bx0 : bx1;
        dc->DrawHSection(CPoint(X, q.top), HSectionDown, m_smallSymbol, m_symbol);
        dc->DrawHSection(CPoint(X, q.bottom), HSectionUp, m_smallSymbol, m_symbol);
    }
    DrawMemberOutlines();

    dc->DrawDimensions(beams);
    if (beamsFirst) DrawChainsInTheirBestOrder(overall, chains);
}

std::vector<CScaleFigure::JointChain> CScaleFigure::DrawJointMarks()
{
    CFigureDC* dc = m_dc;
    const double L = g_DesignConditions.longSide, B = g_DesignConditions.shortSide, s = m_scale;
    const int l = m_plan.left, t = m_plan.top, r = m_plan.right, b = m_plan.bottom;
    const int e = (m_symbol - m_halfMm) / 2, k = e + m_halfMm;
    const int near = dc->MmToDevice(4) - k, far = dc->MmToDevice(10) - k, one = dc->MmToDevice(1);
    double JL[4], JS[4];
    int jl[4], js[4];
    for (int i = 0; i < 4; ++i) {
        JL[i] = ModelLengthInMm(g_JointPositionsLong[i]);
        JS[i] = ModelLengthInMm(g_JointPositionsShort[i]);
        jl[i] = ToDevice(JL[i] * s / 1000);
        js[i] = ToDevice(JS[i] * s / 1000);
    }
    std::vector<JointChain> chains;
    auto chain = [&](int type, int offset, const std::vector<CPoint>& points, const std::vector<double>& values) {
        chains.push_back(JointChain{type, offset, one, points, values});
    };
    const int count = g_JointCount;

    // Long sides.
    if (count == 4) {
        const CPoint top(l + jl[0], t - k), bottom(r - jl[1], b + k);
        DrawJointMark(top, 1);
        DrawJointMark(bottom, 2);
        chain(DimensionAbove, near, {CPoint(l, t), top, CPoint(r, t)}, {JL[0], (L - JL[0] / 1000) * 1000});
        chain(DimensionBelow, far, {CPoint(l, b), bottom, CPoint(r, b)}, {(L - JL[1] / 1000) * 1000, JL[1]});
    } else if (count == 6 || count == 8) {
        const CPoint t0(l + jl[0], t - k), t1(r - jl[1], t - k), b0(l + jl[2], b + k), b1(r - jl[3], b + k);
        for (const CPoint& p : {t0, t1}) DrawJointMark(p, 1);
        for (const CPoint& p : {b0, b1}) DrawJointMark(p, 2);
        chain(DimensionAbove, near, {CPoint(l, t), t0, t1, CPoint(r, t)},
              {JL[0], (L - (JL[0] + JL[1]) / 1000) * 1000, JL[1]});
        chain(DimensionBelow, far, {CPoint(l, b), b0, b1, CPoint(r, b)},
              {JL[2], (L - (JL[2] + JL[3]) / 1000) * 1000, JL[3]});
    }

    // Short sides.
    if (count == 4 || count == 6) {
        const CPoint left(l - k, t + js[0]), right(r + k, b - js[1]);
        DrawJointMark(left, 3);
        DrawJointMark(right, 4);
        chain(DimensionLeft, near, {CPoint(l, t), left, CPoint(l, b)}, {JS[0], (B - JS[0] / 1000) * 1000});
        chain(DimensionRight, far, {CPoint(r, t), right, CPoint(r, b)}, {(B - JS[1] / 1000) * 1000, JS[1]});
    } else if (count == 8) {
        const CPoint l0(l - k, t + js[0]), l1(l - k, b - js[1]), r0(r + k, t + js[2]), r1(r + k, b - js[3]);
        for (const CPoint& p : {l0, l1}) DrawJointMark(p, 3);
        for (const CPoint& p : {r0, r1}) DrawJointMark(p, 4);
        chain(DimensionLeft, near, {CPoint(l, t), l0, l1, CPoint(l, b)},
              {JS[0], (B - (JS[0] + JS[1]) / 1000) * 1000, JS[1]});
        chain(DimensionRight, far, {CPoint(r, t), r0, r1, CPoint(r, b)},
              {JS[2], (B - (JS[2] + JS[3]) / 1000) * 1000, JS[3]});
    }
    return chains;
}

std::vector<FigureDimension> CScaleFigure::JointChain::Dimensions() const
{
    std::vector<FigureDimension> dimensions;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        CString text;
        text.Format("%5.1lf", values[i]);
        dimensions.push_back(FigureDimension{type, offset, gap, gap, text, points[i], points[i + 1], CPoint(), i == 0});
        // A joint's mark and its extension lines locate it: where a label of the chain has no
        // place clear (a plan a few dozen units wide at the scale a deep shaft sets, its labels
        // crowding one another), it gives way rather than stand on a leader or a line.
        dimensions.back().mayGiveWay = true;
    }
    return dimensions;
}

void CScaleFigure::DrawChainsInTheirBestOrder(const std::vector<FigureDimension>& overall,
                                              const std::vector<std::vector<FigureDimension>>& chains)
{
    auto draw = [this, &overall, &chains](bool overallFirst) {
        if (overallFirst) m_dc->DrawDimensions(overall);
        for (const std::vector<FigureDimension>& c : chains) m_dc->DrawDimensions(c);
        if (!overallFirst) m_dc->DrawDimensions(overall);
    };
    if (chains.empty()) {
        draw(true);
        return;
    }
    // A label placed early cannot know where a later one will need its leader. The overall
    // dimensions first where that leaves every label clear, else after the joints' chains
    // where that leaves fewer labels crossed. The chains keep their order (the long sides,
    // then the short): over every shape and pane of the label tests' grid no other order of
    // them leaves fewer labels crossed than this one with the overall dimensions last, and
    // every trial places every label again, on each paint of the pane.
    m_dc->BeginTrial();
    draw(true);
    const int first = m_dc->EndTrial();
    bool overallFirst = true;
    if (first > 0) {
        m_dc->BeginTrial();
        draw(false);
        overallFirst = m_dc->EndTrial() >= first;
    }
    draw(overallFirst);
}

// Two splice plates across the ring band, open towards each other, and a tick on the joint
// line outside each. side: 1 top, 2 bottom, 3 left, 4 right of the plan.
void CScaleFigure::DrawJointMark(CPoint P, int side)
{
    CFigureDC* dc = m_dc;
    const int sym = m_symbol, hm = m_halfMm, e = (m_symbol - m_halfMm) / 2, step = sym + hm;
    CRect r1, r2;
    switch (side) {
    case 1:
        r1 = CRect(P.x - sym, P.y, P.x + sym + 1, P.y + hm + 1);
        r2 = r1;
        r2.OffsetRect(0, step);
        DrawOpenRect(dc, r1, 2);
        DrawOpenRect(dc, r2, 1);
        dc->DrawLine(P.x, P.y - e, P.x, P.y);
        dc->DrawLine(P.x, r2.bottom - 1, P.x, r2.bottom + e - 1);
        break;
    case 2:
        r1 = CRect(P.x - sym, P.y - hm, P.x + sym + 1, P.y + 1);
        r2 = r1;
        r2.OffsetRect(0, -step);
        DrawOpenRect(dc, r1, 1);
        DrawOpenRect(dc, r2, 2);
        dc->DrawLine(P.x, r1.top, P.x, r1.top - e);
        dc->DrawLine(P.x, r2.bottom + e - 1, P.x, r2.bottom - 1);
        break;
    case 3:
        r1 = CRect(P.x, P.y - sym, P.x + hm + 1, P.y + sym + 1);
        r2 = r1;
        r2.OffsetRect(step, 0);
        DrawOpenRect(dc, r1, 4);
        DrawOpenRect(dc, r2, 3);
        dc->DrawLine(P.x - e, P.y, P.x, P.y);
        dc->DrawLine(r2.right - 1, P.y, r2.right + e - 1, P.y);
        break;
    default:
        r1 = CRect(P.x - hm, P.y - sym, P.x + 1, P.y + sym + 1);
        r2 = r1;
        r2.OffsetRect(-step, 0);
        DrawOpenRect(dc, r1, 3);
        DrawOpenRect(dc, r2, 4);
        dc->DrawLine(r1.left, P.y, r1.left - e, P.y);
        dc->DrawLine(r2.right + e - 1, P.y, r2.right - 1, P.y);
        break;
    }
}
