// Space geometry value types in doubles: Vector3D (a displacement) and Point3D (a position),
// with the same conventions as the plane types: exact `==`, tolerance predicates that hold
// for every coordinate, and projections onto the three coordinate planes.
#pragma once

#include "dxf/Geometry2D.h"

// Declared ahead so Vector3D can name Point3D in the mixed operators that are defined in the .cpp.
class Point3D;

// A displacement in space. Adding one to a Point3D gives a Point3D, and subtracting two points
// gives one.
class Vector3D {
public:
    Vector3D() = default;
    Vector3D(double dx, double dy, double dz) : x(dx), y(dy), z(dz) {}

    void Set(double dx, double dy, double dz) { x = dx; y = dy; z = dz; }
    bool operator==(const Vector3D& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3D& v) const { return !(*this == v); }
    // Moves in place and returns *this; += and -= reuse it, and -= does so by negating the
    // argument.
    Vector3D& Offset(double dx, double dy, double dz) { x += dx; y += dy; z += dz; return *this; }
    Vector3D& operator+=(const Vector3D& v) { return Offset(v.x, v.y, v.z); }
    Vector3D& operator-=(const Vector3D& v) { return Offset(-v.x, -v.y, -v.z); }
    Vector3D operator+(const Vector3D& v) const { return Vector3D(x + v.x, y + v.y, z + v.z); }
    Vector3D operator-(const Vector3D& v) const { return Vector3D(x - v.x, y - v.y, z - v.z); }
    Vector3D operator-() const { return Vector3D(-x, -y, -z); }
    // Vector minus point is the componentwise v - p, returned as a point: (1, 2, 3) minus point
    // (4, 4, 4) is point (-3, -2, -1).
    Point3D operator+(const Point3D& p) const;
    Point3D operator-(const Point3D& p) const;
    Vector3D operator*(double s) const { return Vector3D(x * s, y * s, z * s); }
    Vector3D operator/(double s) const { return Vector3D(x / s, y / s, z / s); }
    Vector3D& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    Vector3D& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }

    // Each projection drops one coordinate. ZX puts z first, so (1, 2, 3).ZX() is (3, 1), keeping
    // the cyclic order x, y, z.
    Vector2D XY() const { return Vector2D(x, y); }
    Vector2D YZ() const { return Vector2D(y, z); }
    Vector2D ZX() const { return Vector2D(z, x); }

    // Each predicate needs all three coordinates to pass. A mixed vector such as (1, -1, 0)
    // against zero fails IsEqual, IsGreater and IsLess alike, so none of them is the negation of
    // another.
    BOOL IsEqual(const Vector3D& v) const;
    BOOL IsZero() const;
    BOOL IsGreater(const Vector3D& v) const;
    BOOL IsLess(const Vector3D& v) const;
    BOOL IsPositive() const;
    BOOL IsNegative() const;

    void Serialize(CArchive& ar);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A position in space with the same operators as Vector3D. Subtracting two points gives the
// Vector3D that leads from q to this point.
class Point3D {
public:
    Point3D() = default;
    Point3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

    void Set(double px, double py, double pz) { x = px; y = py; z = pz; }
    bool operator==(const Point3D& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const Point3D& p) const { return !(*this == p); }
    Point3D& Offset(double dx, double dy, double dz) { x += dx; y += dy; z += dz; return *this; }
    Point3D& operator+=(const Vector3D& v) { return Offset(v.x, v.y, v.z); }
    Point3D& operator-=(const Vector3D& v) { return Offset(-v.x, -v.y, -v.z); }
    Point3D operator+(const Vector3D& v) const { return Point3D(x + v.x, y + v.y, z + v.z); }
    Point3D operator-(const Vector3D& v) const { return Point3D(x - v.x, y - v.y, z - v.z); }
    // Reflects the point through the origin.
    Point3D operator-() const { return Point3D(-x, -y, -z); }
    Vector3D operator-(const Point3D& q) const { return Vector3D(x - q.x, y - q.y, z - q.z); }
    Point3D operator*(double s) const { return Point3D(x * s, y * s, z * s); }
    Point3D operator/(double s) const { return Point3D(x / s, y / s, z / s); }
    Point3D& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    Point3D& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }

    // The same coordinate-plane projections as Vector3D, returned as Point2D.
    Point2D XY() const { return Point2D(x, y); }
    Point2D YZ() const { return Point2D(y, z); }
    Point2D ZX() const { return Point2D(z, x); }

    BOOL IsEqual(const Point3D& p) const;
    BOOL IsZero() const;
    BOOL IsGreater(const Point3D& p) const;
    BOOL IsLess(const Point3D& p) const;
    BOOL IsPositive() const;
    BOOL IsNegative() const;

    void Serialize(CArchive& ar);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The references are non-const because loading writes into the value through Serialize.
CArchive& operator<<(CArchive& ar, Vector3D& v);
CArchive& operator>>(CArchive& ar, Vector3D& v);
CArchive& operator<<(CArchive& ar, Point3D& p);
CArchive& operator>>(CArchive& ar, Point3D& p);
