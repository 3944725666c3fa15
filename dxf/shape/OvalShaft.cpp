// The oval shaft (two semicircles of the short side B joined by straight sides of L - B) in the
// plan (mode 0), the liner-plate layout (mode 1) and the reinforcement-ring layout (mode 2):
// wall, ring member, dimensions and, in the plan of a shaft with vertical beams, the beams,
// wales and struts with their labels. Also the 157-mm pitch split of a straight length.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

namespace {

const double kDegree = 0.017453292519943295;

}  // namespace

// Rounds the length to whole millimetres and counts whole 157-mm pitches, dropping any part pitch.
// While 76 or more pitches remain, it peels off pieces of 38. What is left becomes one piece if it
// is 38 or fewer, otherwise two with the first two pitches longer. For 13000 mm: 82 pitches give
// one 38, then 44 splits into 24 and 20, and the method returns 3.
int CShapeFigure::SplitPitchLength(int* pieces, double lengthMm)
{
    const int m = static_cast<int>(RoundPow10(lengthMm, 0, RoundHalfUp));
    int n = m / 157;
    int count = 0;
    while (n >= 76) {
        pieces[count++] = 38;
        n -= 38;
    }
    // For 10000 mm there are 63 pitches, which skip the loop and split into 33 and 30.
    if (n <= 38) {
        pieces[count++] = n;
    } else {
        pieces[count++] = n / 2 + 2;
        pieces[count++] = n - (n / 2 + 2);
    }
    return count;
}

// Sizes the array that SplitPitchLength fills: one slot per 38 pitches plus two for the remainder,
// so 82 pitches give 4 slots against the 3 used. The absolute value keeps a negative length from
// giving a negative size.
int CShapeFigure::PitchPieceCapacity(double lengthMm)
{
    const int n = std::abs(static_cast<int>(RoundPow10(lengthMm, 0, RoundHalfUp))) / 157;
    return n / 38 + 2;
}

// Draws one oval view about (cx, cy), with the semicircle centres xL and xR (L - B)/2 to either
// side. Centre lines, wall and dimensions come first, then the ring member. The layouts then
// branch off; the plan goes on to stack beams, wales and struts inwards, moving the inner limits
// yI and yJ after each member.
void CShapeFigure::DrawOvalShaft(int mode, double cx, double cy)
{
    const double b = m_dShaftWidth, l = m_dShaftLength, r = b / 2;
    const double xL = cx - (l - b) / 2, xR = cx + (l - b) / 2, yT = cy + r, yB = cy - r;
    const double u = m_dScale * m_dTextScale, p = m_dPaperUnit;
    const double wi = m_dWallInnerOffset, wo = m_dWallOuterOffset;
    const bool a1Plan = m_nSheet == 1 && mode == 0;

    CentreLine(Point2D(xL - r - 3 * p, cy), Point2D(xR + r + 3 * p, cy));
    CentreLine(Point2D(xL, yB - 3 * p), Point2D(xL, yT + 3 * p));
    CentreLine(Point2D(xR, yB - 3 * p), Point2D(xR, yT + 3 * p));
    CentreLine(Point2D(xL, yT), Point2D(xR, yT));
    CentreLine(Point2D(xL, yB), Point2D(xR, yB));
    // Only the plan clears the seams, so the plate layout's AddSeam calls add to the list that the
    // plan left empty.
    if (mode == 0) ClearSeams();
    Arc(ShapeRole::Centre, 2, Point2D(xL, cy), Point2D(xL, yT), Point2D(xL, yB));
    Arc(ShapeRole::Centre, 2, Point2D(xR, cy), Point2D(xR, yB), Point2D(xR, yT));

    // The ring layout shows no liner-plate wall.
    if (mode != 2) {
        Line(ShapeRole::Outline, Point2D(xL, yT + wo), Point2D(xR, yT + wo));
        Line(ShapeRole::Outline, Point2D(xL, yT - wi), Point2D(xR, yT - wi));
        Line(ShapeRole::Outline, Point2D(xL, yB - wo), Point2D(xR, yB - wo));
        Line(ShapeRole::Outline, Point2D(xL, yB + wi), Point2D(xR, yB + wi));
        Arc(ShapeRole::Outline, Point2D(xL, cy), Point2D(xL, yT + wo), Point2D(xL, yB - wo));
        Arc(ShapeRole::Outline, Point2D(xL, cy), Point2D(xL, yT - wi), Point2D(xL, yB + wi));
        Arc(ShapeRole::Outline, Point2D(xR, cy), Point2D(xR, yB - wo), Point2D(xR, yT + wo));
        Arc(ShapeRole::Outline, Point2D(xR, cy), Point2D(xR, yB + wi), Point2D(xR, yT - wi));
    }

    DrawOvalWidthAndRadius(xL, yT, xR, yB, mode);
    DrawOvalDimensions(xL, yT, xR, yB, mode);

    double yI = yT - wi, yJ = yB + wi;
    if (a1Plan) {
        const Point2D pt(xL - r * std::cos(45 * kDegree), cy + r * std::sin(45 * kDegree));
        const Point2D q(pt.x - 60 * u, yT + 10 * u);
        Line(ShapeRole::Dimension, pt, Point2D(pt.x, yT + 10 * u));
        Line(ShapeRole::Dimension, Point2D(pt.x, yT + 10 * u), q);
        Arrow(pt, 90);
        Text(ShapeRole::Label, q, 0, "ライナープレート", m_dTextHeight);
        DrawPlateThicknessList(q, 5 * u);
    }

    if (mode != 1 && g_HasReinforcementRings == 1) {
        // Only the first lining ring that has a member is drawn; its H and t2 serve for the whole
        // drawing.
        const auto ring = std::find_if(m_Rings.begin(), m_Rings.end(), [](const LiningRing& x) { return x.HasMember(); });
        if (ring != m_Rings.end()) {
            const double h = ring->H, t2 = ring->t2;
            // These are the flange faces on both sides of the wall line. For H 200 and t2 10 the
            // lines lie at +100, +90, -100 and -90.
            const double offsets[4] = {h / 2, h / 2 - t2, -h / 2, -h / 2 + t2};
            for (double y : {yT, yB}) {
                for (double d : offsets) Line(ShapeRole::Outline, Point2D(xL, y + d), Point2D(xR, y + d));
            }
            for (double d : offsets) Arc(ShapeRole::Outline, Point2D(xL, cy), Point2D(xL, yT + d), Point2D(xL, yB - d));
            for (double d : offsets) Arc(ShapeRole::Outline, Point2D(xR, cy), Point2D(xR, yB + d), Point2D(xR, yT - d));
            // DrawOvalRingLayout reads this height for its joint ticks. When no ring has a member,
            // the earlier value stays.
            m_dRingMemberHeight = h;
            if (a1Plan) {
                const double rr = r + h / 2;
                const Point2D pt(xR + rr * std::cos(45 * kDegree), cy + rr * std::sin(45 * kDegree));
                const double y2 = yT + 20 * u;
                Line(ShapeRole::Dimension, pt, Point2D(pt.x, y2));
                Line(ShapeRole::Dimension, Point2D(pt.x, y2), Point2D(xR + r + h / 2 + 160 * u, y2));
                Arrow(pt, 90);
                Text(ShapeRole::Label, Point2D(xR + r + 60 * u, y2), 0, "補強リング", m_dTextHeight);
                int rings[kMaxOuterFrames];
                DrawMemberList(rings, FrameRingSections(rings), Point2D(xR + r + 60 * u, y2), 5 * u);
            }
            // The member's inner half now bounds the space, so the beams sit against it rather
            // than against the wall.
            yI = yT - h / 2;
            yJ = yB + h / 2;
        }
    }

    // Both layouts stop here; beams, wales and struts appear in the plan only.
    if (mode == 1) {
        DrawOvalPlateLayout(xL, yT, xR, yB, cx, cy);
        return;
    }
    if (mode == 2) {
        DrawOvalRingLayout(xL, yT, xR, yB);
        return;
    }
    // At most 14 beams per side, the size of pos. With none, the plan is finished.
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, 14);
    if (n == 0) return;

    // Vertical beams.
    double pos[14];
    GetVerticalBeamPositions(pos);
    const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
    const double hb = beam ? beam->height : 0.0, bb = beam ? beam->width : 0.0;
    if (g_VerticalBeamLayout == VerticalBeamLayout::InStraightPart) {
        CentreLine(Point2D(xL + pos[0], yB - 3 * p), Point2D(xL + pos[0], yT + 3 * p));
        CentreLine(Point2D(xL + pos[n - 1], yB - 3 * p), Point2D(xL + pos[n - 1], yT + 3 * p));
    }
    for (int i = 0; i < n; ++i) {
        // Section 1-1's origin lines up with the oval's left end (xL - r), hence the added r.
        const double xs = m_ptSection11.x + r + pos[i];
        CentreLine(Point2D(xs, m_ptSection11.y + 2 * p), Point2D(xs, m_ptSection11.y - m_dShaftDepth - 2 * p));
        if (!beam) continue;
        // Each beam's centre lies half a beam height inside the limit, once on the top side and
        // once on the bottom. Without a section, only the section centre lines are drawn.
        DrawHSection(xL + pos[i], yI - hb / 2, bb, hb, beam->webThickness, beam->flangeThickness, 0);
        DrawHSection(xL + pos[i], yJ + hb / 2, bb, hb, beam->webThickness, beam->flangeThickness, 0);
        if (i == 0 && m_nSheet == 1) {
            Line(ShapeRole::Dimension, Point2D(xL, yJ), Point2D(xL, yJ - 10 * u));
            Line(ShapeRole::Dimension, Point2D(xL, yJ - 10 * u), Point2D(xL - r - 100 * u, yJ - 10 * u));
            Arrow(Point2D(xL, yJ), 270);
            Text(ShapeRole::Label, Point2D(xL - r - 100 * u, yJ - 10 * u), 0, "縦　梁", m_dTextHeight);
            Text(ShapeRole::Label, Point2D(xL - r - 100 * u, yJ - 15 * u), 0, MemberSizeAndName(*beam), m_dTextHeight);
        }
    }
    // The wales go inside the beams. With no beam section, hb is 0 and the limits stay where they
    // are.
    yI -= hb;
    yJ += hb;

    // Scaled by 1000 into the same units as the strut spacings. The sign of e chooses the wale
    // ends and the dimension chain.
    const double e = g_StrutEccentricity * 1000.0;
    const SteelSection* strut = SteelSectionAt(g_StrutLevels[0].strutSection);
    const SteelSection* wale = SteelSectionAt(g_StrutLevels[0].waleSection);
    const double sb = strut ? strut->width : 0.0;

    // Wales along both straight sides.
    if (g_NoWales == 0) {
        if (wale) {
            const double hw = wale->height, t2w = wale->flangeThickness;
            double x1, x2;
            // With positive e, the wale runs past the first and last beam by e plus half a strut
            // width. Otherwise it runs past them by the larger of half a strut width and half a
            // beam width.
            if (e > 0) {
                x1 = xL + pos[0] - sb / 2 - e;
                x2 = xL + pos[n - 1] + sb / 2 + e;
            } else {
                const double m = std::max(sb / 2, bb / 2);
                x1 = xL + pos[0] - m;
                x2 = xL + pos[n - 1] + m;
            }
            // The outer faces, plus lines half a flange thickness inside them. They are drawn for
            // the top wale below yI and for the bottom wale above yJ.
            const double offsets[4] = {hw / 2, hw / 2 - t2w / 2, -hw / 2, -hw / 2 + t2w / 2};
            int wales[kMaxWaleStrutLevels];
            const int levels = LevelSections(true, wales);
            for (double axis : {yI - hw / 2, yJ + hw / 2}) {
                for (double d : offsets) Line(ShapeRole::Outline, Point2D(x1, axis + d), Point2D(x2, axis + d));
                if (m_nSheet == 1) {
                    Line(ShapeRole::Dimension, Point2D(cx, yI - hw), Point2D(cx, yB - 40 * u));
                    Line(ShapeRole::Dimension, Point2D(cx, yB - 40 * u), Point2D(cx + 160 * u, yB - 40 * u));
                    Arrow(Point2D(cx, yI - hw), 270);
                    Arrow(Point2D(cx, yJ), 270);
                    Text(ShapeRole::Label, Point2D(cx + 60 * u, yB - 40 * u), 0, "腹起し", m_dTextHeight);
                    DrawMemberList(wales, levels, Point2D(cx + 60 * u, yB - 40 * u), 5 * u);
                }
            }
            Line(ShapeRole::Outline, Point2D(x1, yI), Point2D(x1, yI - hw));
            Line(ShapeRole::Outline, Point2D(x2, yI), Point2D(x2, yI - hw));
            Line(ShapeRole::Outline, Point2D(x1, yJ), Point2D(x1, yJ + hw));
            Line(ShapeRole::Outline, Point2D(x2, yJ), Point2D(x2, yJ + hw));
            yI -= hw;
            yJ += hw;
        }
    } else {
        // The first two struts stand on the first two beam lines; for this drawing only.
        m_dStrutSpacings[0] = g_VerticalBeamSpacing - 2 * pos[0] / 1000.0;
    }

    // Struts across the shaft.
    const double hc = wale ? wale->height : 0.0;
    // With n struts, n - 1 spacings are read.
    const int struts = std::clamp(g_StrutsInPlan, 0, kMaxStrutSpacings + 1);
    double xs = xL + pos[0] - e;
    for (int i = 0; i < struts; ++i) {
        const bool end = i == 0 || i == struts - 1;
        // With zero e, the first strut lies on the first beam's axis. Neither end strut then gets
        // a centre line.
        if (!(end && IsZeroTol(e))) CentreLine(Point2D(xs, yI + hc + p), Point2D(xs, yJ - hc - p));
        if (strut) {
            DrawPlanStrut(xs, sb, yI, yJ, cy - b / 4, xR + r + 160 * u, xR + r * std::cos(10 * kDegree) + 60 * u);
        }
        if (i < struts - 1) xs += m_dStrutSpacings[i] * 1000.0;
    }
}

// Dimensions the width B to the right of the right semicircle and draws a radius leader. In the
// plan, the extension lines start 5 units inside the arc and the dimension line stands 30 outside.
// The layouts move both to 30 and 40, clear of the layout arcs at 15 and 30.
void CShapeFigure::DrawOvalWidthAndRadius(double /*xL*/, double yT, double xR, double yB, int mode)
{
    const double b = m_dShaftWidth, r = b / 2, cy = yB + r;
    const double u = m_dScale * m_dTextScale, g = m_dTextGap;
    const double a = mode == 0 ? r - 5 * u : r + 30 * u;
    const double w = mode == 0 ? r + 30 * u : r + 40 * u;
    Line(ShapeRole::Dimension, Point2D(xR + w, yT), Point2D(xR + w, yB));
    Line(ShapeRole::Dimension, Point2D(xR + a, yT), Point2D(xR + w, yT));
    Line(ShapeRole::Dimension, Point2D(xR + a, yB), Point2D(xR + w, yB));
    Arrow(Point2D(xR + w, yB), 90);
    Arrow(Point2D(xR + w, yT), 270);
    CString text;
    text.Format("%.0lf", b);
    Text(ShapeRole::Label, Point2D(xR + w - g, cy), 1, text, m_dTextHeight, 90);

    const double cs = std::cos(10 * kDegree), sn = std::sin(10 * kDegree);
    // The radius leader runs to the arc at 10 degrees. Its label sits at mid-radius, a text gap
    // off the leader, rotated to match it.
    const Point2D q(xR + r * cs, cy + r * sn);
    Line(ShapeRole::Dimension, Point2D(xR, cy), q);
    Arrow(q, 190);
    text.Format("R%.0lf", r);
    Text(ShapeRole::Label, Point2D(xR + (r / 2) * cs - g * sn, cy + (r / 2) * sn + g * cs), 1, text, m_dTextHeight, 10);
}

// Stacks the dimensions above the shaft: overall length at 40 units, then R, L - B, R at 30, then
// beam half-widths at 20. The strut chain runs just above the centre line.
void CShapeFigure::DrawOvalDimensions(double xL, double yT, double xR, double yB, int mode)
{
    const double b = m_dShaftWidth, l = m_dShaftLength, r = b / 2, cy = yB + r;
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset, sc = m_dScale;
    auto line = [&](double ax, double ay, double bx, double by) {
        Line(ShapeRole::Dimension, Point2D(ax, ay), Point2D(bx, by));
    };
    auto value = [&](double x, double y, double number) {
        CString text;
        text.Format("%.0lf", number);
        Text(ShapeRole::Label, Point2D(x, y), 1, text, m_dTextHeight);
    };

    // The overall length.
    const double y1 = yT + 40 * u;
    // In the plan, the extension lines start 5 units inside the top. In the layouts they start 35
    // above it, clear of the layout lines at 15 and 30.
    const double f = mode == 0 ? 5 * u : -35 * u;
    line(xL - r, y1, xR + r, y1);
    line(xL - r, yT - f, xL - r, y1);
    line(xR + r, yT - f, xR + r, y1);
    Arrow(Point2D(xL - r, y1), 0);
    Arrow(Point2D(xR + r, y1), 180);
    value((xL + xR) / 2, y1 + g, l);
    // The layouts get only the overall length.
    if (mode != 0) return;

    // R, L - B, R.
    const double y2 = yT + 30 * u;
    line(xL - r, y2, xR + r, y2);
    Arrow(Point2D(xL - r, y2), 0);
    Arrow(Point2D(xR + r, y2), 180);
    line(xL, yT + 5 * u, xL, y2);
    line(xR, yT + 5 * u, xR, y2);
    for (double x : {xL, xR}) {
        Arrow(Point2D(x, y2), 0);
        Arrow(Point2D(x, y2), 180);
    }
    value(xL - r / 2, y2 + g, r);
    value(xR + r / 2, y2 + g, r);
    value((xL + xR) / 2, y2 + g, l - b);
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, 14);
    // The beam spacing is shown in millimetres with the number of spaces, only for more than two
    // beams: 1.2 with 5 beams reads 1200.0@4.
    if (n > 2) {
        CString text;
        text.Format("%.1lf@%d", g_VerticalBeamSpacing * 1000.0, n - 1);
        Text(ShapeRole::Label, Point2D((xL + xR) / 2, y2 - o), 1, text, m_dTextHeight);
    }
    if (n == 0) return;

    const bool inStraight = g_VerticalBeamLayout == VerticalBeamLayout::InStraightPart;
    if (inStraight) {
        const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
        const double half = beam ? beam->width / 2 : 0.0;
        const double y3 = yT + 20 * u;
        line(xL - 5 * sc, y3, xL + half + 5 * sc, y3);
        line(xL + half, yT + 5 * u, xL + half, y3);
        Arrow(Point2D(xL, y3), 180);
        Arrow(Point2D(xL + half, y3), 0);
        value(xL + half / 2, y3 + g, half);
        line(xR + 5 * sc, y3, xR - half - 5 * sc, y3);
        line(xR - half, yT + 5 * u, xR - half, y3);
        Arrow(Point2D(xR - half, y3), 180);
        Arrow(Point2D(xR, y3), 0);
        value(xR - half / 2, y3 + g, half);
    }

    const double e = g_StrutEccentricity * 1000.0;
    // Without eccentricity, there is no strut dimension chain.
    if (IsZeroTol(e)) return;
    double pos[14];
    GetVerticalBeamPositions(pos);
    // DrawOvalShaft calls this before its strut loop, so the replaced first spacing is already in
    // place here.
    if (g_NoWales == 1) m_dStrutSpacings[0] = g_VerticalBeamSpacing - 2 * pos[0] / 1000.0;
    const double ys = cy + 5 * u;
    const double a = xL + pos[0], z = xL + pos[n - 1], ae = std::fabs(e);
    if (e > 0) {
        line(a - e, ys, z + e, ys);
        // The eccentricity row drops to 10 units when the half-width row occupies 20.
        const double y4 = inStraight ? yT + 10 * u : yT + 20 * u;
        line(a - e - 5 * u, y4, a + 5 * u, y4);
        line(a - e, yT + 5 * u, a - e, y4);
        Arrow(Point2D(a - e, y4), 180);
        Arrow(Point2D(a, y4), 0);
        value(a - e + ae / 2, y4 + g, ae);
        line(z - 5 * u, y4, z + e + 5 * u, y4);
        line(z + e, yT + 5 * u, z + e, y4);
        Arrow(Point2D(z, y4), 180);
        Arrow(Point2D(z + e, y4), 0);
        value(z + ae / 2, y4 + g, ae);
    } else {
        // With negative e, the chain spans the first to the last beam, and |e| is written inside
        // each end.
        line(a - 5 * u, ys, z + 5 * u, ys);
        Arrow(Point2D(a, ys), 180);
        Arrow(Point2D(z, ys), 0);
        value(a + ae / 2, ys + g, ae);
        value(z - ae / 2, ys + g, ae);
    }
    // The chain starts at the first strut and labels each of the struts - 1 spacings in
    // millimetres.
    double x = a - e;
    const int struts = std::clamp(g_StrutsInPlan, 0, kMaxStrutSpacings + 1);
    for (int k = 0; k + 1 < struts; ++k) {
        const double w = m_dStrutSpacings[k] * 1000.0;
        Arrow(Point2D(x, ys), 0);
        Arrow(Point2D(x + w, ys), 180);
        value(x + w / 2, ys + g, w);
        x += w;
    }
}

// Splits the ring member into curved segments on the semicircles and pitch pieces on the straight
// sides. It then rebuilds m_RingSegments: the curved segments first, then each straight piece
// twice, once for each side.
void CShapeFigure::DrawOvalRingLayout(double xL, double yT, double xR, double yB)
{
    const double b = m_dShaftWidth, r = b / 2, cy = yB + r;
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset;
    const double hm = m_dRingMemberHeight;
    const int k = b < 5999 ? 4 : 6;  // six curved segments from 5999 mm on
    // Each segment spans 90 or 60 degrees, and each semicircle holds half of the segments.
    const double step = DivideOrZero(360, k);
    Arc(ShapeRole::Dimension, Point2D(xL, cy), Point2D(xL, yT + 15 * u), Point2D(xL, yB - 15 * u));
    Arc(ShapeRole::Dimension, Point2D(xR, cy), Point2D(xR, yB - 15 * u), Point2D(xR, yT + 15 * u));
    // For B 4000 with four segments, each gets 4000 x 3.14 / 4 = 3140.
    const double length = RoundPow10(b * 3.14 / k, -1, RoundDown);
    const double* ld = m_dLeaderDiameter;
    DrawRingSegmentLabels(Point2D(xR, cy), step, 270, k / 2, ld[0], ld[4], ld[2], length);
    DrawRingSegmentLabels(Point2D(xL, cy), step, 90, k / 2, ld[0], ld[4], ld[2], length);
    // assign discards the earlier contents of the list.
    m_RingSegments.assign(k, RingSegment{length});

    // For L - B of 10000, the pieces are 33 and 30 pitches, labelled 5181 and 4710.
    std::vector<int> pieces(PitchPieceCapacity(m_dShaftLength - b));
    const int count = SplitPitchLength(pieces.data(), m_dShaftLength - b);
    CString text;
    // The bottom side walks from xL to the right and records the pieces. The top side walks from
    // xR to the left and mirrors it.
    double y = yB - 15 * u;
    Line(ShapeRole::Dimension, Point2D(xL, y), Point2D(xR, y));
    double x = xL;
    for (int j = 0; j < count; ++j) {
        const int w = pieces[j] * 157;
        text.Format("%d", w);
        Text(ShapeRole::Label, Point2D(x + w / 2.0, y + g), 1, text, m_dTextHeight);
        x += w;
        Line(ShapeRole::Dimension, Point2D(x, y + 5 * u), Point2D(x, y));
        // The tick crosses the ring member, using the height that DrawOvalShaft stored.
        Line(ShapeRole::Outline, Point2D(x, yB - hm / 2), Point2D(x, yB + hm / 2));
        m_RingSegments.push_back(RingSegment{static_cast<double>(w)});
        m_RingSegments.push_back(RingSegment{static_cast<double>(w)});
    }
    y = yT + 15 * u;
    Line(ShapeRole::Dimension, Point2D(xL, y), Point2D(xR, y));
    x = xR;
    for (int j = 0; j < count; ++j) {
        const int w = pieces[j] * 157;
        text.Format("%d", w);
        Text(ShapeRole::Label, Point2D(x - w / 2.0, y - o), 1, text, m_dTextHeight);
        x -= w;
        Line(ShapeRole::Dimension, Point2D(x, y - 5 * u), Point2D(x, y));
        Line(ShapeRole::Outline, Point2D(x, yT - hm / 2), Point2D(x, yT + hm / 2));
    }
}
