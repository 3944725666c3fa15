// The circular shaft in the plan (mode 0), the liner-plate layout (mode 1) and the
// reinforcement-ring layout (mode 2). The plan records where plate joints cross the section
// lines; plan and layout fill the plate lists, the ring layout the ring segments.
#include <cmath>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

namespace {

// Converts degrees to radians.
const double kDegree = 0.017453292519943295;

// Takes a diameter, as callers pass circle diameters. 0° is +x and angles grow counter-clockwise,
// so OnCircle(c, 200, 90) is c + (0, 100). A negative diameter gives the opposite point.
Point2D OnCircle(const Point2D& centre, double diameter, double degrees)
{
    return Point2D(centre.x + diameter / 2 * std::cos(degrees * kDegree),
                   centre.y + diameter / 2 * std::sin(degrees * kDegree));
}

}  // namespace

// Draws what every mode shares, then hands off to the ring layout in mode 2 and to the plate
// drawing otherwise. The leader notes appear only on sheet 1 in mode 0.
void CShapeFigure::DrawCircularShaft(int mode, double cx, double cy)
{
    const Point2D c(cx, cy);
    const double d = m_dShaftWidth, r = d / 2;
    const double st = m_dScale * m_dTextScale;
    const bool a1Plan = m_nSheet == 1 && mode == 0;

    Circle(ShapeRole::Centre, 2, c, d);
    // The centre lines reach three paper units beyond the circle on each side.
    const double e = 3 * m_dPaperUnit + r;
    CentreLine(Point2D(cx - e, cy), Point2D(cx + e, cy));
    CentreLine(Point2D(cx, cy - e), Point2D(cx, cy + e));
    if (mode != 2) {
        Circle(ShapeRole::Outline, 1, c, d + 2 * m_dWallOuterOffset);
        Circle(ShapeRole::Outline, 1, c, d - 2 * m_dWallInnerOffset);
    }

    if (mode != 1 && g_HasReinforcementRings) {
        // Only the first ring with a member is drawn, because break ends the loop. Its height is
        // saved in m_dRingMemberHeight for the joint lines that DrawRingSegmentLabels draws later.
        for (const LiningRing& ring : m_Rings) {
            if (!ring.HasMember()) continue;
            const double h = ring.H, t2 = ring.t2;
            // The edges lie at radius r ± h/2 and, t2 inside them, at r ± (h/2 - t2).
            Circle(ShapeRole::Outline, 1, c, d + h);
            Circle(ShapeRole::Outline, 1, c, d + h - 2 * t2);
            Circle(ShapeRole::Outline, 1, c, d - h);
            Circle(ShapeRole::Outline, 1, c, d - h + 2 * t2);
            m_dRingMemberHeight = h;
            if (a1Plan) {
                // The leader runs from the 45° point of the member's outer edge up to 20 scaled
                // units above the shaft circle, then to the right.
                const Point2D p = OnCircle(c, d + h, 45);
                const double y1 = cy + r + 20 * st;
                Line(ShapeRole::Dimension, p, Point2D(p.x, y1));
                Line(ShapeRole::Dimension, Point2D(p.x, y1), Point2D(cx + r + 145 * st, y1));
                Arrow(p, 90);
                Text(ShapeRole::Label, Point2D(p.x + 50 * st, y1), 0, "補強リング", m_dTextHeight);
                int rings[kMaxOuterFrames];
                // FrameRingSections fills rings, and its return value is passed as the count of
                // the list drawn below the label.
                DrawMemberList(rings, FrameRingSections(rings), Point2D(p.x + 50 * st, y1), 5 * st);
            }
            break;
        }
    }

    // The diameter, with both arrowheads touching the circle.
    const double cs = std::cos(10 * kDegree), sn = std::sin(10 * kDegree);
    Line(ShapeRole::Dimension, Point2D(cx - cs * r, cy - sn * r), Point2D(cx + cs * r, cy + sn * r));
    Arrow(Point2D(cx - cs * r, cy - sn * r), 10);
    Arrow(Point2D(cx + cs * r, cy + sn * r), 190);
    CString text;
    text.Format("φ%.0lf", d);
    // (-sin 10°, cos 10°) is the unit normal of the dimension line, so the label sits m_dTextGap
    // above the centre and is turned to the line's 10°.
    Text(ShapeRole::Label, Point2D(cx - sn * m_dTextGap, cy + cs * m_dTextGap), 1, text, m_dTextHeight, 10);

    if (a1Plan) {
        // The leader runs from the -45° point of the shaft circle down 20 scaled units, then 80 to
        // the right.
        const Point2D p = OnCircle(c, d, -45);
        const double y2 = p.y - 20 * st;
        Line(ShapeRole::Dimension, p, Point2D(p.x, y2));
        Line(ShapeRole::Dimension, Point2D(p.x, y2), Point2D(p.x + 80 * st, y2));
        Arrow(p, 270);
        Text(ShapeRole::Label, Point2D(p.x + 50 * st, y2), 0, "ライナープレート", m_dTextHeight);
        DrawPlateThicknessList(Point2D(p.x + 50 * st, y2), 5 * st);
    }

    if (mode == 2) {
        DrawCircularRingLayout(cx, cy);
    } else {
        DrawCircularPlates(cx, cy, mode);
    }
}

void CShapeFigure::DrawCircularPlates(double cx, double cy, int mode)
{
    // Nothing is drawn or changed for special shafts or when no division row is chosen, so the
    // plate lists and seams keep their earlier contents.
    if (m_bSpecial || m_nDivisionRow < 0) return;
    const int row = m_nDivisionRow;
    // a is the number of degrees per pitch: with 72 pitches a is 5, and a CP-10 piece spans 50°.
    const double a = DivideOrZero(360, m_nRingPitches[row]);
    double sizes[kMaxRingPieces];
    int n = 0;
    static const double kSizes[3] = {10, 8, 6};
    // Pieces go in largest first: every 10, then 8, then 6, capped at kMaxRingPieces. Both ring
    // lists get the same pieces.
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < m_nPieceCounts[row][k] && n < kMaxRingPieces; ++i) sizes[n++] = kSizes[k];
    }
    m_OddRingPieces.clear();
    for (int i = 0; i < n; ++i) m_OddRingPieces.push_back(PlatePiece{1, static_cast<int>(std::lround(sizes[i]))});
    m_EvenRingPieces = m_OddRingPieces;

    // The second ring is the first turned by 180° and, with an even number of pieces, by half
    // of the first piece, so that its joints fall between those of the first ring.
    const double start2 = (n % 2 == 1 || n == 0) ? 0.0 : sizes[0] * a / 2;
    const double r = m_dShaftWidth / 2;
    const Point2D c(cx, cy);

    // Walks each ring's joints. The second ring is mirrored through the centre (sign -1), which
    // adds 180°, and starts at start2: four pieces led by a 10 with a = 5 start 25° on. A joint
    // right of the centre records its x, below the centre in slot ringIndex and above in slot 2 +
    // ringIndex. A later joint in the same quadrant overwrites the earlier one.
    if (mode == 0) {
        ClearSeams();
        for (int ringIndex = 0; ringIndex < 2; ++ringIndex) {
            double theta = ringIndex == 0 ? 0.0 : start2;
            const double sign = ringIndex == 0 ? 1.0 : -1.0;
            for (int i = 0; i < n; ++i) {
                theta += sizes[i] * a;
                const Point2D p(cx + sign * r * std::cos(theta * kDegree), cy + sign * r * std::sin(theta * kDegree));
                // The comparisons are strict, so a joint exactly on an axis is not recorded.
                if (cx < p.x && p.x < cx + r && p.y < cy) {
                    m_dSeamX[ringIndex][0] = p.x;
                    m_nSeamCount[ringIndex] = 1;
                }
                if (cx < p.x && p.x < cx + r && p.y > cy) {
                    // The joint's drop below the top of the circle is measured back from
                    // m_ptSection22.x + m_dShaftWidth, which puts it into section 2-2.
                    m_dSeamX[2 + ringIndex][0] = m_ptSection22.x + m_dShaftWidth - (cy + r - p.y);
                    m_nSeamCount[2 + ringIndex] = 1;
                }
            }
        }
    } else if (mode == 1) {
        const double* ld = m_dLeaderDiameter;
        // Passing the second ring's diameters negated makes OnCircle place its ticks and labels
        // opposite, matching the mirrored ring.
        Circle(ShapeRole::Dimension, 1, c, ld[0]);
        Circle(ShapeRole::Dimension, 1, c, ld[1]);
        DrawPlatePieceLabels(c, a, 0, sizes, n, ld[0], ld[4], ld[2], TRUE);
        DrawPlatePieceLabels(c, a, start2, sizes, n, -ld[1], -ld[5], -ld[3], FALSE);
    }
}

void CShapeFigure::DrawCircularRingLayout(double cx, double cy)
{
    const double d = m_dShaftWidth;
    // 4 or 5 segments make a step of 90° or 72°.
    const int n = d >= 4999 ? 5 : 4;  // five segments from 4999 mm on
    const double step = DivideOrZero(360, n);
    const Point2D c(cx, cy);
    Circle(ShapeRole::Dimension, 1, c, m_dLeaderDiameter[0]);
    // The length is the circumference with π taken as 3.14, divided by n, and then given to
    // RoundPow10. d = 3000 gives 9420 / 4 = 2355 before rounding.
    const double length = RoundPow10(d * 3.14 / n, -1, RoundDown);
    DrawRingSegmentLabels(c, step, 0, n, m_dLeaderDiameter[0], m_dLeaderDiameter[4], m_dLeaderDiameter[2], length);
    // Replaces any earlier list with n segments of equal length.
    m_RingSegments.assign(n, RingSegment{length});
}

void CShapeFigure::DrawArcPieceLabel(const Point2D& tickEnd, const Point2D& tickStart, LPCTSTR text,
                                     const Point2D& pointA, const Point2D& pointB, double angle)
{
    Line(ShapeRole::Dimension, tickStart, tickEnd);
    double phi = angle;
    // Angles over 360 lose one turn so the label reads upright: below 180° it sits at pointB
    // turned by phi - 90, otherwise at pointA turned by phi + 90.
    if (phi > 360) phi -= 360;
    if (phi < 180) {
        Text(ShapeRole::Label, pointB, 1, text, m_dTextHeight, phi - 90);
    } else {
        Text(ShapeRole::Label, pointA, 1, text, m_dTextHeight, phi + 90);
    }
}

void CShapeFigure::DrawPlatePieceLabels(const Point2D& centre, double degreesPerPitch, double startAngle,
                                        const double* sizes, int count, double tickDiameter,
                                        double outerLabelDiameter, double innerLabelDiameter, BOOL firstRing)
{
    const double r = m_dShaftWidth / 2;
    double theta = startAngle;
    for (int i = 0; i < count; ++i) {
        const double w = degreesPerPitch * sizes[i];
        // e ends the piece and m is its middle, where the label goes. The tick runs along the end
        // radius from the inner label circle out to the tick circle.
        const double e = theta + w, m = theta + w / 2;
        const Point2D outer = OnCircle(centre, outerLabelDiameter, m);
        const Point2D inner = OnCircle(centre, innerLabelDiameter, m);
        CString text;
        text.Format("CP-%.0lf", sizes[i]);
        // The second ring swaps outer and inner, so its text sits on the other side of the tick.
        DrawArcPieceLabel(OnCircle(centre, tickDiameter, e), OnCircle(centre, innerLabelDiameter, e), text,
                          firstRing ? outer : inner, firstRing ? inner : outer, m);
        // The joint lines across the wall are drawn for the first ring only: once in place and
        // once shifted left by m_dLayoutOffsetX.
        if (firstRing) {
            const Point2D a = OnCircle(centre, 2 * (r + m_dWallOuterOffset), e);
            const Point2D b = OnCircle(centre, 2 * (r - m_dWallInnerOffset), e);
            Line(ShapeRole::Outline, a, b);
            Line(ShapeRole::Outline, Point2D(a.x - m_dLayoutOffsetX, a.y), Point2D(b.x - m_dLayoutOffsetX, b.y));
        }
        theta = e;
    }
}

void CShapeFigure::DrawRingSegmentLabels(const Point2D& centre, double stepAngle, double startAngle, int count,
                                         double tickDiameter, double outerLabelDiameter, double innerLabelDiameter,
                                         double length)
{
    const double r = m_dShaftWidth / 2;
    double theta = startAngle;
    CString text;
    text.Format("%.1lf", length);
    for (int i = 0; i < count; ++i) {
        const double e = theta + stepAngle, m = theta + stepAngle / 2;
        DrawArcPieceLabel(OnCircle(centre, tickDiameter, e), OnCircle(centre, innerLabelDiameter, e), text,
                          OnCircle(centre, outerLabelDiameter, m), OnCircle(centre, innerLabelDiameter, m), m);
        // The joint lines span the member height saved by DrawCircularShaft. That value stays as
        // it last was when no ring member was drawn.
        Line(ShapeRole::Outline, OnCircle(centre, 2 * r + m_dRingMemberHeight, e),
             OnCircle(centre, 2 * r - m_dRingMemberHeight, e));
        theta = e;
    }
}
