/*
 * Implements the 2D vector, point and rectangle types used by the drawing code. Comparisons go
 * through the tolerance helpers, rotations share one turning step, and all three types serialize
 * through CArchive in coordinate order. Adding a vector to a point gives a point, while shifting a
 * rectangle by a point or vector goes through the rectangle's own operators. Rect2D keeps its
 * corners as two x, y pairs whose storage is read as Point2D references. Comparisons that test
 * several coordinates hold only when each coordinate passes, so IsGreater is not simply the
 * negation of IsLess.
 */
#include "dxf/Geometry2D.h"

#include <cmath>
#include <utility>

#include "model/Tolerance.h"

namespace {

// atan2(0, -1) gives pi as the library computes it.
const double kPi = std::atan2(0.0, -1.0);

// For example, 90 degrees gives pi / 2.
double DegToRad(double degrees) { return degrees * kPi / 180.0; }

// A value within tolerance of zero counts as neither positive nor negative.
BOOL IsPositiveTol(double v) { return IsGreaterTol(v, 0.0); }
BOOL IsNegativeTol(double v) { return IsLessTol(v, 0.0); }

// (x, y) turned by the angle whose cosine and sine are given.
void Turn(double& x, double& y, double c, double s)
{
    // This is a counter-clockwise turn. The new x is held aside so that y is computed from the old
    // x; (1, 0) with c = 0 and s = 1 becomes (0, 1).
    double nx = c * x - s * y;
    double ny = s * x + c * y;
    x = nx;
    y = ny;
}

// Between two edges given in either order, edges included or not.
bool Between(double v, double a, double b, bool inclusive)
{
    // Ordering the edges lets a rectangle stored with either corner first test the same way.
    double lo = a < b ? a : b;
    double hi = a < b ? b : a;
    return inclusive ? (v >= lo && v <= hi) : (v > lo && v < hi);
}

}  // namespace

// ---- Vector2D ----

Vector2D::Vector2D(const Point2D& p) : x(p.x), y(p.y) {}

Point2D Vector2D::operator+(const Point2D& p) const { return Point2D(x + p.x, y + p.y); }
Point2D Vector2D::operator-(const Point2D& p) const { return Point2D(x - p.x, y - p.y); }
// The rectangle's own operator does the work, moving the rectangle by this vector.
Rect2D Vector2D::operator+(const Rect2D& r) const { return r + *this; }
Rect2D Vector2D::operator-(const Rect2D& r) const { return r - *this; }

// Each coordinate is compared within tolerance.
BOOL Vector2D::IsEqual(const Vector2D& v) const { return IsEqualTol(x, v.x) && IsEqualTol(y, v.y); }
BOOL Vector2D::IsZero() const { return IsZeroTol(x) && IsZeroTol(y); }
// Both coordinates must be greater, so (2, 0) against (1, 1) is neither greater nor less.
BOOL Vector2D::IsGreater(const Vector2D& v) const { return IsGreaterTol(x, v.x) && IsGreaterTol(y, v.y); }
BOOL Vector2D::IsLess(const Vector2D& v) const { return IsLessTol(x, v.x) && IsLessTol(y, v.y); }
// A vector on an axis, such as (1, 0), is not positive, because its zero coordinate fails.
BOOL Vector2D::IsPositive() const { return IsPositiveTol(x) && IsPositiveTol(y); }
BOOL Vector2D::IsNegative() const { return IsNegativeTol(x) && IsNegativeTol(y); }

Vector2D Vector2D::Rotate(double radians) const
{
    Vector2D v(*this);
    double s = std::sin(radians);
    // An exact zero sine, as from 0 radians, returns the vector unchanged without computing the
    // cosine.
    if (s == 0.0) return v;
    Turn(v.x, v.y, std::cos(radians), s);
    return v;
}

Vector2D Vector2D::RotateDeg(double degrees) const
{
    // A zero angle skips both the conversion and the turn.
    if (degrees == 0.0) return *this;
    return Rotate(DegToRad(degrees));
}

void Vector2D::RotateArray(double radians, Vector2D* array, int count)
{
    double s = std::sin(radians);
    // A null array or a zero sine leaves the array as it is; a count of 0 or less turns nothing.
    if (s == 0.0 || !array) return;
    double c = std::cos(radians);
    // The cosine and sine are computed once for the whole array.
    for (int i = 0; i < count; ++i) Turn(array[i].x, array[i].y, c, s);
}

void Vector2D::RotateArrayDeg(double degrees, Vector2D* array, int count)
{
    if (degrees == 0.0) return;
    RotateArray(DegToRad(degrees), array, count);
}

void Vector2D::Abs()
{
    x = std::fabs(x);
    y = std::fabs(y);
}

void Vector2D::Swap() { std::swap(x, y); }

double Vector2D::Length() const
{
    // When both coordinates are within tolerance of zero, the result is exactly 0 rather than a
    // tiny square root.
    if (IsZeroTol(x) && IsZeroTol(y)) return 0.0;
    return std::sqrt(x * x + y * y);
}

void Vector2D::Serialize(CArchive& ar)
{
    // Storing and loading use the same order, x then y, so an archive reads back what it wrote.
    if (ar.IsStoring()) ar << x << y;
    else ar >> x >> y;
}

// ---- Point2D ----

Rect2D Point2D::operator+(const Rect2D& r) const { return r + *this; }
Rect2D Point2D::operator-(const Rect2D& r) const { return r - *this; }

BOOL Point2D::IsEqual(const Point2D& p) const { return IsEqualTol(x, p.x) && IsEqualTol(y, p.y); }
BOOL Point2D::IsZero() const { return IsZeroTol(x) && IsZeroTol(y); }
BOOL Point2D::IsGreater(const Point2D& p) const { return IsGreaterTol(x, p.x) && IsGreaterTol(y, p.y); }
BOOL Point2D::IsLess(const Point2D& p) const { return IsLessTol(x, p.x) && IsLessTol(y, p.y); }
BOOL Point2D::IsPositive() const { return IsPositiveTol(x) && IsPositiveTol(y); }
BOOL Point2D::IsNegative() const { return IsNegativeTol(x) && IsNegativeTol(y); }

Point2D Point2D::RotateAbout(double radians, const Point2D& centre) const
{
    double s = std::sin(radians);
    double c = std::cos(radians);
    // The turn is skipped only when the angle is within tolerance of a whole turn. An angle of pi
    // has cosine -1 and is still turned.
    if (IsZeroTol(s) && IsEqualTol(c, 1.0)) return *this;
    // The offset from the centre is turned and the centre added back, so (2, 0) turned 90 degrees
    // about (1, 0) gives (1, 1).
    double dx = x - centre.x;
    double dy = y - centre.y;
    Turn(dx, dy, c, s);
    return Point2D(centre.x + dx, centre.y + dy);
}

Point2D Point2D::RotateAboutDeg(double degrees, const Point2D& centre) const
{
    if (degrees == 0.0) return *this;
    return RotateAbout(DegToRad(degrees), centre);
}

void Point2D::RotateArrayAbout(double radians, Point2D* array, int count, const Point2D& centre)
{
    if (!array) return;
    // Each point is turned about the same centre, and the sine and cosine are worked out again for
    // every point.
    for (int i = 0; i < count; ++i) array[i] = array[i].RotateAbout(radians, centre);
}

void Point2D::RotateArrayAboutDeg(double degrees, Point2D* array, int count, const Point2D& centre)
{
    if (degrees == 0.0) return;
    RotateArrayAbout(DegToRad(degrees), array, count, centre);
}

void Point2D::Abs()
{
    x = std::fabs(x);
    y = std::fabs(y);
}

void Point2D::Swap() { std::swap(x, y); }

void Point2D::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << x << y;
    else ar >> x >> y;
}

double Distance(const Point2D& p, const Point2D& q)
{
    double dx = p.x - q.x;
    double dy = p.y - q.y;
    // This follows the same tolerance rule as Length: points that coincide within tolerance give
    // exactly 0.
    if (IsZeroTol(dx) && IsZeroTol(dy)) return 0.0;
    return std::sqrt(dx * dx + dy * dy);
}

// ---- Rect2D ----

static_assert(sizeof(Point2D) == 2 * sizeof(double), "a corner of Rect2D must read as a Point2D");

// These give the size without its sign.
double Rect2D::AbsWidth() const { return std::fabs(Width()); }
double Rect2D::AbsHeight() const { return std::fabs(Height()); }

// The corners are stored as x1, y1 and x2, y2; a Point2D is laid out as two doubles, so each
// pair reads as one.
Point2D& Rect2D::TopLeft() { return *reinterpret_cast<Point2D*>(&x1); }
const Point2D& Rect2D::TopLeft() const { return *reinterpret_cast<const Point2D*>(&x1); }
Point2D& Rect2D::BottomRight() { return *reinterpret_cast<Point2D*>(&x2); }
const Point2D& Rect2D::BottomRight() const { return *reinterpret_cast<const Point2D*>(&x2); }

// Edges count as inside. With x1 = 0 and x2 = 10, px = 10 is contained, and the corner order does
// not matter.
BOOL Rect2D::Contains(double px, double py) const { return Between(px, x1, x2, true) && Between(py, y1, y2, true); }

// Edges count as outside, so px = 10 fails for edges 0 and 10.
BOOL Rect2D::ContainsStrict(double px, double py) const
{
    return Between(px, x1, x2, false) && Between(py, y1, y2, false);
}

BOOL Rect2D::ContainsTol(double px, double py) const
{
    // A value within tolerance of an edge counts as inside, so a point a hair beyond the edge
    // still passes.
    auto inside = [](double v, double a, double b) {
        return IsEqualTol(v, a) || IsEqualTol(v, b) || Between(v, a, b, false);
    };
    return inside(px, x1, x2) && inside(py, y1, y2);
}

BOOL Rect2D::ContainsStrictTol(double px, double py) const
{
    // A value within tolerance of an edge counts as outside, so a point a hair inside the edge
    // fails.
    auto inside = [](double v, double a, double b) {
        return !IsEqualTol(v, a) && !IsEqualTol(v, b) && Between(v, a, b, false);
    };
    return inside(px, x1, x2) && inside(py, y1, y2);
}

void Rect2D::AbsCoordinates()
{
    // Each coordinate is made positive on its own: (-5, -1) to (3, 2) becomes (5, 1) to (3, 2),
    // which can change which corner is lower.
    x1 = std::fabs(x1);
    y1 = std::fabs(y1);
    x2 = std::fabs(x2);
    y2 = std::fabs(y2);
}

BOOL Rect2D::IsEqual(const Rect2D& r) const
{
    // The comparison goes corner by corner, so the same rectangle stored with its corners swapped
    // is not equal.
    return IsEqualTol(x1, r.x1) && IsEqualTol(y1, r.y1) && IsEqualTol(x2, r.x2) && IsEqualTol(y2, r.y2);
}
BOOL Rect2D::IsZero() const { return IsZeroTol(x1) && IsZeroTol(y1) && IsZeroTol(x2) && IsZeroTol(y2); }
BOOL Rect2D::IsGreater(const Rect2D& r) const
{
    return IsGreaterTol(x1, r.x1) && IsGreaterTol(y1, r.y1) && IsGreaterTol(x2, r.x2) && IsGreaterTol(y2, r.y2);
}
BOOL Rect2D::IsLess(const Rect2D& r) const
{
    return IsLessTol(x1, r.x1) && IsLessTol(y1, r.y1) && IsLessTol(x2, r.x2) && IsLessTol(y2, r.y2);
}
// All four coordinates must pass; a rectangle touching an axis is neither positive nor negative.
BOOL Rect2D::IsPositive() const { return IsPositiveTol(x1) && IsPositiveTol(y1) && IsPositiveTol(x2) && IsPositiveTol(y2); }
BOOL Rect2D::IsNegative() const { return IsNegativeTol(x1) && IsNegativeTol(y1) && IsNegativeTol(x2) && IsNegativeTol(y2); }

void Rect2D::Serialize(CArchive& ar)
{
    // The order x1, y1, x2, y2 is the same both ways, so stored data loads back into the same
    // corners.
    if (ar.IsStoring()) ar << x1 << y1 << x2 << y2;
    else ar >> x1 >> y1 >> x2 >> y2;
}

// Both operators hand the object to Serialize, so the archive's own mode decides whether it is
// written or read.
CArchive& operator<<(CArchive& ar, Vector2D& v) { v.Serialize(ar); return ar; }
CArchive& operator>>(CArchive& ar, Vector2D& v) { v.Serialize(ar); return ar; }
CArchive& operator<<(CArchive& ar, Point2D& p) { p.Serialize(ar); return ar; }
CArchive& operator>>(CArchive& ar, Point2D& p) { p.Serialize(ar); return ar; }
CArchive& operator<<(CArchive& ar, Rect2D& r) { r.Serialize(ar); return ar; }
CArchive& operator>>(CArchive& ar, Rect2D& r) { r.Serialize(ar); return ar; }
