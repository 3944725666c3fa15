// Plane geometry value types in doubles: Vector2D (a displacement or size), Point2D (a
// position), Origin2D (a point used as a coordinate origin) and Rect2D (two corners, never
// reordered). `==` compares exactly; the Is... predicates compare within the program's
// tolerance and hold only when they hold for every coordinate. Angles are radians, or degrees
// in the members whose name ends in Deg; positive angles turn counter-clockwise. Integer
// arguments convert to doubles.
#pragma once

#include "framework/core/Archive.h"
#include "framework/core/Geometry.h"

class Point2D;
class Rect2D;

class Vector2D {
public:
    Vector2D() = default;
    Vector2D(double dx, double dy) : x(dx), y(dy) {}
    // x from the low 16 bits, y from the high 16 bits, both unsigned.
    explicit Vector2D(DWORD packed) : x(packed & 0xFFFF), y((packed >> 16) & 0xFFFF) {}
    explicit Vector2D(const Point2D& p);

    void Set(double dx, double dy) { x = dx; y = dy; }
    // The coordinates truncated toward zero.
    void ToInts(int& ix, int& iy) const { ix = static_cast<int>(x); iy = static_cast<int>(y); }

    bool operator==(const Vector2D& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2D& v) const { return !(*this == v); }
    Vector2D& operator+=(const Vector2D& v) { x += v.x; y += v.y; return *this; }
    Vector2D& operator-=(const Vector2D& v) { x -= v.x; y -= v.y; return *this; }
    Vector2D operator+(const Vector2D& v) const { return Vector2D(x + v.x, y + v.y); }
    Vector2D operator-(const Vector2D& v) const { return Vector2D(x - v.x, y - v.y); }
    Vector2D operator-() const { return Vector2D(-x, -y); }
    Point2D operator+(const Point2D& p) const;
    Point2D operator-(const Point2D& p) const;
    Rect2D operator+(const Rect2D& r) const;
    Rect2D operator-(const Rect2D& r) const;
    Vector2D operator*(double s) const { return Vector2D(x * s, y * s); }
    Vector2D operator/(double s) const { return Vector2D(x / s, y / s); }
    Vector2D& operator*=(double s) { x *= s; y *= s; return *this; }
    Vector2D& operator/=(double s) { x /= s; y /= s; return *this; }

    BOOL IsEqual(const Vector2D& v) const;
    BOOL IsZero() const;
    BOOL IsGreater(const Vector2D& v) const;
    BOOL IsLess(const Vector2D& v) const;
    BOOL IsPositive() const;
    BOOL IsNegative() const;

    // A rotated copy; unchanged when the sine of the angle is exactly 0.
    Vector2D Rotate(double radians) const;
    Vector2D RotateDeg(double degrees) const;
    static void RotateArray(double radians, Vector2D* array, int count);
    static void RotateArrayDeg(double degrees, Vector2D* array, int count);

    void Abs();
    void Swap();
    // 0.0 when both coordinates are zero within tolerance.
    double Length() const;

    void Serialize(CArchive& ar);

    double x = 0.0;
    double y = 0.0;
};

class Point2D {
public:
    Point2D() = default;
    Point2D(double px, double py) : x(px), y(py) {}
    explicit Point2D(DWORD packed) : x(packed & 0xFFFF), y((packed >> 16) & 0xFFFF) {}
    explicit Point2D(const Vector2D& v) : x(v.x), y(v.y) {}

    void Set(double px, double py) { x = px; y = py; }
    void ToInts(int& ix, int& iy) const { ix = static_cast<int>(x); iy = static_cast<int>(y); }

    bool operator==(const Point2D& p) const { return x == p.x && y == p.y; }
    bool operator!=(const Point2D& p) const { return !(*this == p); }
    Point2D& operator+=(const Vector2D& v) { x += v.x; y += v.y; return *this; }
    Point2D& operator-=(const Vector2D& v) { x -= v.x; y -= v.y; return *this; }
    // Moves the point in place by (dx, dy).
    Point2D& Offset(double dx, double dy) { x += dx; y += dy; return *this; }
    Point2D operator+(const Vector2D& v) const { return Point2D(x + v.x, y + v.y); }
    Point2D operator-(const Vector2D& v) const { return Point2D(x - v.x, y - v.y); }
    Point2D operator-() const { return Point2D(-x, -y); }
    Vector2D operator-(const Point2D& q) const { return Vector2D(x - q.x, y - q.y); }
    Rect2D operator+(const Rect2D& r) const;
    Rect2D operator-(const Rect2D& r) const;
    Point2D operator*(double s) const { return Point2D(x * s, y * s); }
    Point2D operator/(double s) const { return Point2D(x / s, y / s); }
    Point2D& operator*=(double s) { x *= s; y *= s; return *this; }
    Point2D& operator/=(double s) { x /= s; y /= s; return *this; }

    BOOL IsEqual(const Point2D& p) const;
    BOOL IsZero() const;
    BOOL IsGreater(const Point2D& p) const;
    BOOL IsLess(const Point2D& p) const;
    BOOL IsPositive() const;
    BOOL IsNegative() const;

    // The point turned about centre; unchanged when the sine is 0 and the cosine 1 (within
    // tolerance).
    Point2D RotateAbout(double radians, const Point2D& centre) const;
    Point2D RotateAboutDeg(double degrees, const Point2D& centre) const;
    static void RotateArrayAbout(double radians, Point2D* array, int count, const Point2D& centre);
    static void RotateArrayAboutDeg(double degrees, Point2D* array, int count, const Point2D& centre);

    void Abs();
    void Swap();

    void Serialize(CArchive& ar);

    double x = 0.0;
    double y = 0.0;
};

// 0.0 when both coordinate differences are zero within tolerance.
double Distance(const Point2D& p, const Point2D& q);

// A point used as the origin of a local coordinate system.
class Origin2D : public Point2D {
public:
    using Point2D::Point2D;
    Origin2D() = default;
    Origin2D(const Point2D& p) : Point2D(p) {}

    double ToAbsoluteX(double v) const { return v + x; }
    double ToAbsoluteY(double v) const { return v + y; }
    double ToAbsolute(double v, int isY) const { return isY ? ToAbsoluteY(v) : ToAbsoluteX(v); }
    Point2D ToAbsolute(double px, double py) const { return Point2D(px + x, py + y); }
    Point2D ToAbsolute(const Point2D& p) const { return ToAbsolute(p.x, p.y); }
    double ToRelativeX(double v) const { return v - x; }
    double ToRelativeY(double v) const { return v - y; }
    double ToRelative(double v, int isY) const { return isY ? ToRelativeY(v) : ToRelativeX(v); }
    Point2D ToRelative(double px, double py) const { return Point2D(px - x, py - y); }
    Point2D ToRelative(const Point2D& p) const { return ToRelative(p.x, p.y); }
};

class Rect2D {
public:
    Rect2D() = default;
    Rect2D(double l, double t, double r, double b) : x1(l), y1(t), x2(r), y2(b) {}
    Rect2D(const Point2D& first, const Point2D& second) : x1(first.x), y1(first.y), x2(second.x), y2(second.y) {}
    // A corner and a size: (x, y, x + cx, y + cy).
    Rect2D(const Point2D& corner, const Vector2D& size)
        : x1(corner.x), y1(corner.y), x2(corner.x + size.x), y2(corner.y + size.y) {}
    explicit Rect2D(const RECT& r) : x1(r.left), y1(r.top), x2(r.right), y2(r.bottom) {}

    void Set(double l, double t, double r, double b) { x1 = l; y1 = t; x2 = r; y2 = b; }
    void Set(const Point2D& first, const Point2D& second) { Set(first.x, first.y, second.x, second.y); }
    void Set(const RECT& r) { Set(r.left, r.top, r.right, r.bottom); }
    // The corners truncated toward zero, as a window rectangle.
    RECT ToRECT() const
    {
        return RECT{static_cast<LONG>(x1), static_cast<LONG>(y1), static_cast<LONG>(x2), static_cast<LONG>(y2)};
    }
    void SetEmpty() { Set(0.0, 0.0, 0.0, 0.0); }
    void Copy(const Rect2D& r) { *this = r; }

    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }
    Vector2D Size() const { return Vector2D(Width(), Height()); }
    double AbsWidth() const;
    double AbsHeight() const;
    Vector2D AbsSize() const { return Vector2D(AbsWidth(), AbsHeight()); }
    Point2D& TopLeft();
    const Point2D& TopLeft() const;
    Point2D& BottomRight();
    const Point2D& BottomRight() const;
    Point2D Center() const { return Point2D((x1 + x2) / 2, (y1 + y2) / 2); }

    // TRUE unless width > 0 and height > 0.
    BOOL IsEmpty() const { return !(Width() > 0 && Height() > 0); }
    // TRUE unless |width| > 0 and |height| > 0.
    BOOL IsZeroSize() const { return !(AbsWidth() > 0 && AbsHeight() > 0); }
    BOOL IsNull() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }

    // Whatever the order of the corners: edges included, excluded, or equal to an edge within
    // tolerance counting as inside (Tol) or outside (StrictTol).
    BOOL Contains(double px, double py) const;
    BOOL ContainsStrict(double px, double py) const;
    BOOL ContainsTol(double px, double py) const;
    BOOL ContainsStrictTol(double px, double py) const;

    void AbsCoordinates();

    bool operator==(const Rect2D& r) const { return x1 == r.x1 && y1 == r.y1 && x2 == r.x2 && y2 == r.y2; }
    bool operator!=(const Rect2D& r) const { return !(*this == r); }

    void Inflate(double dx, double dy) { Inflate(dx, dy, dx, dy); }
    void Inflate(const Vector2D& d) { Inflate(d.x, d.y); }
    void Inflate(double l, double t, double r, double b) { x1 -= l; y1 -= t; x2 += r; y2 += b; }
    void Inflate(const Rect2D& r) { Inflate(r.x1, r.y1, r.x2, r.y2); }
    void Deflate(double dx, double dy) { Inflate(-dx, -dy); }
    void Deflate(const Vector2D& d) { Inflate(-d.x, -d.y); }
    void Deflate(double l, double t, double r, double b) { Inflate(-l, -t, -r, -b); }
    void Deflate(const Rect2D& r) { Inflate(-r.x1, -r.y1, -r.x2, -r.y2); }

    void Offset(double dx, double dy) { x1 += dx; x2 += dx; y1 += dy; y2 += dy; }
    void Offset(const Point2D& p) { Offset(p.x, p.y); }
    void Offset(const Vector2D& v) { Offset(v.x, v.y); }

    Rect2D& operator+=(const Point2D& p) { Offset(p); return *this; }
    Rect2D& operator+=(const Vector2D& v) { Offset(v); return *this; }
    Rect2D& operator-=(const Point2D& p) { Offset(-p.x, -p.y); return *this; }
    Rect2D& operator-=(const Vector2D& v) { Offset(-v.x, -v.y); return *this; }
    Rect2D& operator+=(const Rect2D& r) { Inflate(r); return *this; }
    Rect2D& operator-=(const Rect2D& r) { Deflate(r); return *this; }
    Rect2D operator+(const Point2D& p) const { Rect2D r(*this); return r += p; }
    Rect2D operator+(const Vector2D& v) const { Rect2D r(*this); return r += v; }
    Rect2D operator-(const Point2D& p) const { Rect2D r(*this); return r -= p; }
    Rect2D operator-(const Vector2D& v) const { Rect2D r(*this); return r -= v; }
    Rect2D operator+(const Rect2D& o) const { Rect2D r(*this); return r += o; }
    Rect2D operator-(const Rect2D& o) const { Rect2D r(*this); return r -= o; }
    Rect2D operator*(double s) const { return Rect2D(x1 * s, y1 * s, x2 * s, y2 * s); }
    Rect2D operator/(double s) const { return Rect2D(x1 / s, y1 / s, x2 / s, y2 / s); }
    Rect2D& operator*=(double s) { return *this = *this * s; }
    Rect2D& operator/=(double s) { return *this = *this / s; }

    BOOL IsEqual(const Rect2D& r) const;
    BOOL IsZero() const;
    BOOL IsGreater(const Rect2D& r) const;
    BOOL IsLess(const Rect2D& r) const;
    BOOL IsPositive() const;
    BOOL IsNegative() const;

    void Serialize(CArchive& ar);

    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// Storing or loading, as the archive's direction decides.
CArchive& operator<<(CArchive& ar, Vector2D& v);
CArchive& operator>>(CArchive& ar, Vector2D& v);
CArchive& operator<<(CArchive& ar, Point2D& p);
CArchive& operator>>(CArchive& ar, Point2D& p);
CArchive& operator<<(CArchive& ar, Rect2D& r);
CArchive& operator>>(CArchive& ar, Rect2D& r);
