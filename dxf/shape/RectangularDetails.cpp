// Details of the rectangular ring: the four dimension chains that fix its joints (with the
// straight parts between two joints cut into plate-pitch segments), one ring joint with its two
// splice plates, and the corner angle of one corner.
#include <cmath>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"

// Draws four dimension chains around the rectangle from xL to xR and yB to yT, with top and right
// on the positive side. When appendSegments is true and m_bSpecial is false, it also appends each
// straight-part run and then one corner length per corner to m_RingSegments. DrawRectangularShaft
// passes true only for the plan (mode 0), so the ring's segments are counted once.
void CShapeFigure::DrawRectDimensions(double xL, double yT, double xR, double yB, bool appendSegments)
{
    // Joint positions are stored scaled down under Conventional units. For example, a stored 50
    // becomes 500 drawing units there and stays 50 otherwise.
    const double f = g_UnitSystem == UnitSystem::Conventional ? 10.0 : 1.0;
    const double l = m_dShaftLength, b = m_dShaftWidth;
    // jl holds joint offsets along the long sides (top and bottom) and js those along the short
    // sides (left and right). Each is measured from the corner named by the branch that uses it.
    double jl[4], js[4];
    for (int i = 0; i < 4; ++i) {
        jl[i] = g_JointPositionsLong[i] * f;
        js[i] = g_JointPositionsShort[i] * f;
    }
    // k is the gap between a chain's origin line and its dimension line, and it grows with both
    // scales. For example, scale 2 and text scale 1.5 give k = 30.
    const double k = 10 * m_dScale * m_dTextScale;
    // Top and bottom chains treat every count other than 4 as two joints per side. Left and right
    // chains treat every count other than 8 as one joint per side.
    const int joints = g_JointCount;

    // One chain: its origin line lies 250 drawing units outside the side, its dimension line k
    // further out; positions run along x (horizontal chains) or y (vertical ones).
    struct Chain {
        bool horizontal;
        double origin, line, text;
    };
    // Lets one set of helpers serve all four chains: `along` runs the chain's length and `across`
    // is the offset from the side.
    auto point = [](const Chain& c, double along, double across) {
        return c.horizontal ? Point2D(along, across) : Point2D(across, along);
    };
    // Marks a point shared by two neighbouring dimensions with an extension line and two
    // arrowheads pointing away from each other.
    auto tick = [&](const Chain& c, double at) {
        Line(ShapeRole::Dimension, point(c, at, c.origin), point(c, at, c.line));
        Arrow(point(c, at, c.line), c.horizontal ? 0 : 270);
        Arrow(point(c, at, c.line), c.horizontal ? 180 : 90);
    };
    CString text;
    // Every label shares the one `text` buffer, which is safe only because each Text call consumes
    // it before the next Format. Vertical chains rotate their text by 90.
    auto label = [&](const Chain& c, double at, double value) {
        text.Format("%.1lf", value);
        Text(ShapeRole::Label, point(c, at, c.text), 1, text, m_dTextHeight, c.horizontal ? 0 : 90);
    };
    // Draws the chain's full extent with both extension lines and inward arrows. Joint ticks are
    // then placed inside that extent.
    auto start = [&](const Chain& c, double from, double to) {
        Line(ShapeRole::Dimension, point(c, from, c.line), point(c, to, c.line));
        Line(ShapeRole::Dimension, point(c, from, c.origin), point(c, from, c.line));
        Line(ShapeRole::Dimension, point(c, to, c.origin), point(c, to, c.line));
        Arrow(point(c, from, c.line), c.horizontal ? 0 : 270);
        Arrow(point(c, to, c.line), c.horizontal ? 180 : 90);
    };
    // The straight part between two joints of one side, walked from `at` in `direction`.
    auto straight = [&](const Chain& c, double at, double direction, double length) {
        // A special shaft shows the whole straight part as one dimension with one closing tick.
        // Nothing is split, and nothing is appended even when appendSegments is true.
        if (m_bSpecial) {
            text.Format("%.1lf", length);
            Text(ShapeRole::Label, point(c, at + direction * length / 2, c.text), 1, text, m_dTextHeight,
                 c.horizontal ? 0 : 90);
            tick(c, at + direction * length);
            return;
        }
        // Joints entered past each other leave no straight part: no segment of no length.
        if (length <= 0) return;
        // PitchPieceCapacity sizes the buffer, and SplitPitchLength fills it and returns how many
        // entries are used.
        std::vector<int> pieces(PitchPieceCapacity(length));
        const int n = SplitPitchLength(pieces.data(), length);
        for (int i = 0; i < n; ++i) {
            // Each piece count becomes a run of 157 units per count, so a count of 10 is labelled
            // "1570". The tick goes at the run's far end and `at` moves there for the next run.
            const int run = 157 * pieces[i];
            text.Format("%d", run);
            Text(ShapeRole::Label, point(c, at + direction * run / 2.0, c.text), 1, text, m_dTextHeight,
                 c.horizontal ? 0 : 90);
            tick(c, at + direction * run);
            if (appendSegments) m_RingSegments.push_back(RingSegment{static_cast<double>(run)});
            at += direction * run;
        }
    };

    // Every chain's origin line sits 250 units outside its side, and the dimension line is a
    // further k outward.
    const double yTop = yT + 250, yBottom = yB - 250, xLeft = xL - 250, xRight = xR + 250;
    // Text lies on the +y side of horizontal lines and the −x side of vertical lines, which is
    // outward on top and left and inward on bottom and right.
    const Chain top{true, yTop, yTop + k, yTop + k + m_dTextGap};
    const Chain bottom{true, yBottom, yBottom - k, yBottom - k + m_dTextGap};
    const Chain left{false, xLeft, xLeft - k, xLeft - k - m_dTextGap};
    const Chain right{false, xRight, xRight + k, xRight + k - m_dTextGap};

    // With 4 joints the top side has one joint, jl[0] from the left. Otherwise it has jl[0] from
    // the left and jl[1] from the right, and the leftward walk from the right joint supplies the
    // left joint's tick. For example, l = 5000, jl[0] = 1000 and jl[1] = 800 give a 3200 walk.
    start(top, xL, xR);
    if (joints == 4) {
        tick(top, xL + jl[0]);
        label(top, xL + jl[0] / 2, jl[0]);
        label(top, xL + jl[0] + (l - jl[0]) / 2, l - jl[0]);
    } else {
        tick(top, xR - jl[1]);
        label(top, xL + jl[0] / 2, jl[0]);
        straight(top, xR - jl[1], -1, l - jl[0] - jl[1]);
        label(top, xR - jl[1] / 2, jl[1]);
    }
    // With 4 joints the bottom joint lies jl[1] from the right. Otherwise joints lie jl[2] from
    // the left and jl[3] from the right, walked rightward from the left one.
    start(bottom, xL, xR);
    if (joints == 4) {
        tick(bottom, xR - jl[1]);
        label(bottom, xR - jl[1] / 2, jl[1]);
        label(bottom, xL + (l - jl[1]) / 2, l - jl[1]);
    } else {
        tick(bottom, xL + jl[2]);
        label(bottom, xL + jl[2] / 2, jl[2]);
        straight(bottom, xL + jl[2], 1, l - jl[2] - jl[3]);
        label(bottom, xR - jl[3] / 2, jl[3]);
    }
    // The left side has one joint js[0] below the top unless there are 8 joints. With 8, a second
    // joint lies js[2] above the bottom and is reached by walking downward.
    start(left, yT, yB);
    if (joints != 8) {
        tick(left, yT - js[0]);
        label(left, yT - js[0] / 2, js[0]);
        label(left, yB + (b - js[0]) / 2, b - js[0]);
    } else {
        tick(left, yT - js[0]);
        label(left, yT - js[0] / 2, js[0]);
        straight(left, yT - js[0], -1, b - js[0] - js[2]);
        label(left, yB + js[2] / 2, js[2]);
    }
    // With 8 joints the tick is drawn at the bottom joint js[3], and the upward walk ends at the
    // top joint js[1] below yT.
    start(right, yT, yB);
    if (joints != 8) {
        tick(right, yB + js[1]);
        label(right, yB + js[1] / 2, js[1]);
        label(right, yT - (b - js[1]) / 2, b - js[1]);
    } else {
        tick(right, yB + js[3]);
        label(right, yT - js[1] / 2, js[1]);
        straight(right, yB + js[3], 1, b - js[1] - js[3]);
        label(right, yB + js[3] / 2, js[3]);
    }

    // Each corner value is the ring length from a long-side joint round the corner to the next
    // short-side joint. For example, 4 joints with jl[0] = 1000 and js[0] = 500 give 1500 for the
    // top-left corner. Other joint counts append no corner.
    if (m_bSpecial || !appendSegments) return;
    std::vector<double> corners;
    if (joints == 4) {
        corners = {jl[0] + js[0], jl[1] + js[1], (l - jl[0]) + (b - js[1]), (l - jl[1]) + (b - js[0])};
    } else if (joints == 6) {
        corners = {jl[0] + js[0], jl[3] + js[1], jl[1] + (b - js[1]), jl[2] + (b - js[0])};
    } else if (joints == 8) {
        corners = {jl[0] + js[0], jl[1] + js[1], jl[2] + js[2], jl[3] + js[3]};
    }
    for (double length : corners) m_RingSegments.push_back(RingSegment{length});
}

// Draws, at one ring joint, a short centre mark and two splice plates, one on each face of the
// member (r = ±1) at halfDepth from its centre. Each plate is drawn as two ends and an outer face.
// Its inner face is left open because DrawRectangularShaft draws the member's face line at ±h/2
// there. Orientation 0 serves horizontal sides and any other value serves vertical ones.
void CShapeFigure::DrawRingJoint(double plateLength, double plateThickness, double halfDepth, Point2D at,
                                 int orientation)
{
    const double l = plateLength, tj = plateThickness, h = halfDepth, x = at.x, y = at.y;
    const double pu = m_dPaperUnit;
    for (double r : {1.0, -1.0}) {
        if (orientation == 0) {
            // The centre mark reaches plateThickness plus one paper unit either side of the joint
            // point.
            CentreLine(Point2D(x, y - tj - pu), Point2D(x, y + tj + pu));
            Line(ShapeRole::Outline, Point2D(x - l / 2, y + h * r), Point2D(x - l / 2, y + (h + tj) * r));
            Line(ShapeRole::Outline, Point2D(x + l / 2, y + h * r), Point2D(x + l / 2, y + (h + tj) * r));
            Line(ShapeRole::Outline, Point2D(x - l / 2, y + (h + tj) * r), Point2D(x + l / 2, y + (h + tj) * r));
        } else {
            CentreLine(Point2D(x - tj - pu, y), Point2D(x + tj + pu, y));
            Line(ShapeRole::Outline, Point2D(x + h * r, y - l / 2), Point2D(x + (h + tj) * r, y - l / 2));
            Line(ShapeRole::Outline, Point2D(x + h * r, y + l / 2), Point2D(x + (h + tj) * r, y + l / 2));
            Line(ShapeRole::Outline, Point2D(x + (h + tj) * r, y - l / 2), Point2D(x + (h + tj) * r, y + l / 2));
        }
    }
}

// Draws the corner angle at one corner. Index 0 is top-left, 1 top-right, 2 bottom-left and 3
// bottom-right, matching the order DrawRectangularShaft passes. The heel sits at (inset, inset)
// from the corner, each leg is 75 long, and thickness sets the leg depth and the radii of the toe
// and root arcs.
void CShapeFigure::DrawCornerDetail(double inset, double thickness, Point2D at, int corner)
{
    const double a = inset, b = thickness;
    // sx is +1 for left corners and sy is +1 for top corners. pt subtracts v·sy, so positive u and
    // v always head into the rectangle.
    const double sx = (corner == 0 || corner == 2) ? 1.0 : -1.0;
    const double sy = (corner == 0 || corner == 1) ? 1.0 : -1.0;
    // (u, v) grow towards the inside of the rectangle from the corner.
    auto pt = [&](double u, double v) { return Point2D(at.x + u * sx, at.y - v * sy); };
    auto line = [&](double u1, double v1, double u2, double v2) {
        Line(ShapeRole::Outline, pt(u1, v1), pt(u2, v2));
    };
    // For Type I (a = 33, b = 8), the outer faces run from the heel (33, 33) to v or u = −42. The
    // inner faces then run at 25 from −34 to 17.
    line(a, a, a, a - 75);
    line(a, a, a - 75, a);
    line(a - b, a - 75 + b, a - b, a - 2 * b);
    line(a - 75 + b, a - b, a - 2 * b, a - b);
    // Toes and root: counter-clockwise arcs, so their ends swap with the corner's mirroring.
    const bool forward = corner == 0 || corner == 3;
    auto arc = [&](double cu, double cv, double u1, double v1, double u2, double v2) {
        if (forward) {
            Arc(ShapeRole::Outline, pt(cu, cv), pt(u1, v1), pt(u2, v2));
        } else {
            Arc(ShapeRole::Outline, pt(cu, cv), pt(u2, v2), pt(u1, v1));
        }
    };
    arc(a, a - 75 + b, a, a - 75, a - b, a - 75 + b);
    arc(a - 75 + b, a, a - 75 + b, a - b, a - 75, a);
    arc(a - 2 * b, a - 2 * b, a - 2 * b, a - b, a - b, a - 2 * b);
    // Corner types other than I, III and IV add nothing beyond the plain angle.
    switch (g_CornerType) {
    case CornerType::TypeI: {
        // Offsetting both ends by c along each axis moves the diagonal bar's second edge 9 units
        // across the diagonal.
        const double c = 9 / std::sqrt(2.0);
        line(a - b, a - 51, a - 51, a - b);
        line(a - b - c, a - 51 - c, a - 51 - c, a - b - c);
        line(a - b - c, a - 51 - c, a - b, a - 51);
        line(a - 51, a - b, a - 51 - c, a - b - c);
        break;
    }
    case CornerType::TypeIV:
        line(a - b, a - 2 * b, a - 2 * b, a - b);
        line(a - b, a - 75 + b, a - 75 + b, a - b);
        break;
    case CornerType::TypeIII:
        line(a - b, a - 75 + b, a - 75 + b, a - b);
        break;
    default:
        break;
    }
}
