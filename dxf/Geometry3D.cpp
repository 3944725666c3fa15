/*
 * Implements the tolerance predicates and archive I/O of Vector3D and Point3D, and the
 * vector-with-point operators that need Point3D's full definition. Every predicate goes through
 * All3, which applies one tolerance function from the tolerance module to the x, y and z pairs and
 * stops at the first pair that fails. Serialize writes or reads x, y, z in that order, so a value
 * must be read back by the same type's Serialize. Both stream operators simply call it.
 */
#include "dxf/Geometry3D.h"

#include "model/Tolerance.h"

namespace {

// The predicate holds for each pair of coordinates.
template <typename Pred>
BOOL All3(double ax, double ay, double az, double bx, double by, double bz, Pred pred)
{
    // The && stops at the first failing pair: IsGreater of (2, 0, 5) against (1, 1, 1) is FALSE
    // without z being compared.
    return pred(ax, bx) && pred(ay, by) && pred(az, bz);
}

}  // namespace

Point3D Vector3D::operator+(const Point3D& p) const { return Point3D(x + p.x, y + p.y, z + p.z); }
Point3D Vector3D::operator-(const Point3D& p) const { return Point3D(x - p.x, y - p.y, z - p.z); }

BOOL Vector3D::IsEqual(const Vector3D& v) const { return All3(x, y, z, v.x, v.y, v.z, IsEqualTol); }
BOOL Vector3D::IsZero() const { return All3(x, y, z, 0, 0, 0, IsEqualTol); }
BOOL Vector3D::IsGreater(const Vector3D& v) const { return All3(x, y, z, v.x, v.y, v.z, IsGreaterTol); }
BOOL Vector3D::IsLess(const Vector3D& v) const { return All3(x, y, z, v.x, v.y, v.z, IsLessTol); }
// Zero is compared on every axis, so (1, 0, 1) is not positive, because its y fails.
BOOL Vector3D::IsPositive() const { return All3(x, y, z, 0, 0, 0, IsGreaterTol); }
BOOL Vector3D::IsNegative() const { return All3(x, y, z, 0, 0, 0, IsLessTol); }

void Vector3D::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << x << y << z;
    else ar >> x >> y >> z;
}

BOOL Point3D::IsEqual(const Point3D& p) const { return All3(x, y, z, p.x, p.y, p.z, IsEqualTol); }
BOOL Point3D::IsZero() const { return All3(x, y, z, 0, 0, 0, IsEqualTol); }
BOOL Point3D::IsGreater(const Point3D& p) const { return All3(x, y, z, p.x, p.y, p.z, IsGreaterTol); }
BOOL Point3D::IsLess(const Point3D& p) const { return All3(x, y, z, p.x, p.y, p.z, IsLessTol); }
BOOL Point3D::IsPositive() const { return All3(x, y, z, 0, 0, 0, IsGreaterTol); }
BOOL Point3D::IsNegative() const { return All3(x, y, z, 0, 0, 0, IsLessTol); }

void Point3D::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << x << y << z;
    else ar >> x >> y >> z;
}

CArchive& operator<<(CArchive& ar, Vector3D& v) { v.Serialize(ar); return ar; }
// operator>> runs the same Serialize as operator<<; the archive's mode, not the operator, decides
// whether values are stored or loaded.
CArchive& operator>>(CArchive& ar, Vector3D& v) { v.Serialize(ar); return ar; }
CArchive& operator<<(CArchive& ar, Point3D& p) { p.Serialize(ar); return ar; }
CArchive& operator>>(CArchive& ar, Point3D& p) { p.Serialize(ar); return ar; }
