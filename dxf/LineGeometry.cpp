/*
 * Builds normalised line equations from a point and an angle or from two points, then intersects
 * them, drops perpendiculars and offsets them. These steps combine into bisectors, circumcentres
 * and fillets. Each constructor snaps angles within 1e-10 of the horizontal or vertical to the
 * exact forms, so tan is never taken at 90. Intersections solve the 2×2 system by Cramer's rule
 * and recover y from whichever equation still has a usable b.
 */
#include "dxf/LineGeometry.h"

#include <cmath>

namespace {

// kZero serves as the angle snap, the parallel-line threshold and the test for a zero coefficient
// alike.
const double kZero = 1e-10;
const double kToDegrees = 57.29577951308232;
const double kToRadians = 0.017453292519943295;

}  // namespace

void LineFromPointAngle(double x, double y, double angle, LineEquation& line)
{
    if (std::fabs(angle) < kZero) {
        line = {0.0, 1.0, -y};
    } else if (std::fabs(angle - 90.0) < kZero) {
        line = {1.0, 0.0, -x};
    } else {
        // Example: angle 45 through (1, 2) gives t = 1 and the line (-1, 1, -1), that is y = x +
        // 1.
        const double t = std::tan(angle * kToRadians);
        line = {-t, 1.0, t * x - y};
    }
}

double LineInclination(double x1, double y1, double x2, double y2)
{
    // A vertical pair gives |dy|/0 = infinity and atan 90, and together is false, so it returns
    // -90. Two equal points give 0/0 = NaN, which is caught below.
    const double m = std::atan(std::fabs(y2 - y1) / std::fabs(x2 - x1)) * kToDegrees;
    const bool together = (x2 > x1 && y2 > y1) || (x2 < x1 && y2 < y1);
    if (std::isnan(m)) return 0.0;  // two equal points
    return together ? m : -m;
}

void LineThroughPoints(double x1, double y1, double x2, double y2, LineEquation& line)
{
    const double e = LineInclination(x1, y1, x2, y2);
    // The inclination is used instead of the raw slope so that near-level and near-vertical pairs
    // get the exact forms. The outer fabs catches the -90 of a vertical pair.
    if (std::fabs(e) < kZero) {
        line = {0.0, 1.0, -y1};
    } else if (std::fabs(std::fabs(e) - 90.0) < kZero) {
        line = {1.0, 0.0, -x1};
    } else {
        const double t = std::tan(e * kToRadians);
        line = {-t, 1.0, t * x1 - y1};
    }
}

double DirectionAngle(double x1, double y1, double x2, double y2)
{
    const double m = std::atan(std::fabs(y2 - y1) / std::fabs(x2 - x1)) * kToDegrees;
    // Example: from (0, 0) to (1, 1), m is 45 and the result is -135; to (-1, 1) it is -45; to
    // (-1, -1) the checks fall through to 45.
    if (x2 > x1 && y2 > y1) return m - 180.0;
    if (x2 > x1 && y2 < y1) return 180.0 - m;
    if (x2 < x1 && y2 > y1) return -m;
    if (y2 == y1) return 0.0;
    if (x2 == x1) return 90.0;
    return m;
}

void GetLineCoefficients(double& a, double& b, double& c, const LineEquation& line)
{
    a = line.a;
    b = line.b;
    c = line.c;
}

BOOL IntersectLines(double& x, double& y, const LineEquation& l1, const LineEquation& l2)
{
    // Example: y = x + 1 (-1, 1, -1) meets y = 3 (0, 1, -3): det is -1, x is (-3 + 1) / -1 = 2,
    // and y is 1 + 2 = 3.
    const double det = l1.a * l2.b - l2.a * l1.b;
    if (std::fabs(det) <= kZero) {
        x = y = 0.0;
        return FALSE;
    }
    x = (l2.c * l1.b - l1.c * l2.b) / det;
    // When l1 is vertical its b is zero and it cannot give y, so l2 is used. Both forms rely on b
    // being 1, which normalisation keeps.
    y = std::fabs(l1.b) <= kZero ? -l2.c - l2.a * x : -l1.c - l1.a * x;
    return TRUE;
}

BOOL PerpendicularFoot(double& x, double& y, double px, double py, const LineEquation& line)
{
    // For a level line the foot lies straight above or below at y = -c; for a vertical one it lies
    // beside it at x = -c.
    if (std::fabs(line.a) < kZero) {
        x = px;
        y = -line.c;
        return TRUE;
    }
    if (std::fabs(line.b) < kZero) {
        x = -line.c;
        y = py;
        return TRUE;
    }
    // Because -a is tan φ, atan(-a) is the line's inclination. Turning it by 90 gives the normal,
    // and the foot is where the normal through (px, py) meets the line.
    double phi = std::atan(-line.a) * kToDegrees;
    phi += phi > 0 ? 90.0 : -90.0;
    LineEquation normal;
    LineFromPointAngle(px, py, phi, normal);
    return IntersectLines(x, y, line, normal);
}

void OffsetLine(double distance, const LineEquation& line, LineEquation& out)
{
    out = line;
    if (std::fabs(line.a) < kZero || std::fabs(line.b) < kZero) {
        out.c = line.c - distance;
    } else {
        // Moving c by d / cos φ shifts the line vertically by the amount that gives a
        // perpendicular distance d. At 45° and d = 1, c drops by about 1.414, which raises the
        // line.
        out.c = line.c - distance / std::cos(std::atan(line.a));
    }
}

void PerpendicularBisector(double x1, double y1, double x2, double y2, LineEquation& line)
{
    const double e = LineInclination(x1, y1, x2, y2);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double angle = 90.0;
    // The normal angle is the inclination turned 90 towards zero. A level pair, or equal points,
    // keeps 90 and gives a vertical bisector; a vertical pair (-90) gives a level one.
    if (e > kZero) {
        angle = e - 90.0;
    } else if (e < -kZero) {
        angle = e + 90.0;
    }
    LineFromPointAngle(mx, my, angle, line);
}

BOOL CircleCentreThroughPoints(double x1, double y1, double x2, double y2, double x3, double y3, double& x,
                               double& y)
{
    LineEquation b13, b23;
    // Both bisectors pass through the centre of the circle through the three points. Collinear
    // points give parallel bisectors and FALSE.
    PerpendicularBisector(x1, y1, x3, y3, b13);
    PerpendicularBisector(x2, y2, x3, y3, b23);
    return IntersectLines(x, y, b13, b23);
}

BOOL IntersectPointAngleLines(double x1, double y1, double angle1, double x2, double y2, double angle2, double& x,
                              double& y)
{
    LineEquation l1, l2;
    LineFromPointAngle(x1, y1, angle1, l1);
    LineFromPointAngle(x2, y2, angle2, l2);
    return IntersectLines(x, y, l1, l2);
}

BOOL IntersectTwoPointLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double& x, double& y)
{
    LineEquation l1, l2;
    LineThroughPoints(x1, y1, x2, y2, l1);
    LineThroughPoints(x3, y3, x4, y4, l2);
    return IntersectLines(x, y, l1, l2);
}

BOOL FilletCentre(double x1, double y1, double angle1, double side1, double x2, double y2, double angle2,
                  double side2, double radius, double& cx, double& cy, double& t1x, double& t1y, double& t2x,
                  double& t2y)
{
    LineEquation l1, l2, o1, o2;
    LineFromPointAngle(x1, y1, angle1, l1);
    LineFromPointAngle(x2, y2, angle2, l2);
    OffsetLine(side1 * radius, l1, o1);
    OffsetLine(side2 * radius, l2, o2);
    // The centre lies on both lines offset by the radius towards the chosen sides. The tangent
    // points are the feet of the perpendiculars from the centre.
    IntersectLines(cx, cy, o1, o2);
    PerpendicularFoot(t1x, t1y, cx, cy, l1);
    return PerpendicularFoot(t2x, t2y, cx, cy, l2);
}
