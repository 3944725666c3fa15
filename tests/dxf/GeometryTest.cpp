// Geometry value types: rotations, rectangles with corners in any order, tolerance predicates
// and archive storage.
#include <cstring>
#include <gtest/gtest.h>

#include "dxf/Geometry3D.h"
#include "framework/core/File.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

TEST(Geometry2D, Rotations)
{
    // 90° is not snapped to an exact quarter turn: the cosine of the double nearest π/2 is about
    // 6.1e-17, so that residue stays in x while y comes out exactly 1.
    Vector2D turned = Vector2D(1, 0).RotateDeg(90);
    EXPECT_NEAR(turned.x, 6.1e-17, 1e-18);
    EXPECT_DOUBLE_EQ(turned.y, 1.0);
    EXPECT_EQ(Vector2D(1.0, 0.0).RotateDeg(0), Vector2D(1.0, 0.0));
    EXPECT_EQ(Vector2D(1.5, 2.5).Rotate(0.0), Vector2D(1.5, 2.5));

    // The offset (1, 0) from the centre turns to about (-1, 1.2e-16) and is added back to (1, 1),
    // so each coordinate lands within 1e-15 of (0, 1).
    Point2D p = Point2D(2, 1).RotateAboutDeg(180, Point2D(1, 1));
    EXPECT_NEAR(p.x, 0.0, 1e-15);
    EXPECT_NEAR(p.y, 1.0, 1e-15);
    // A full turn is taken as no turn at all (sine 0 and cosine 1 within tolerance).
    EXPECT_EQ(Point2D(2.0, 1.0).RotateAboutDeg(360, Point2D(1, 1)), Point2D(2.0, 1.0));

    Vector2D vectors[2] = {Vector2D(1, 0), Vector2D(0, 2)};
    // Each element is turned in place, so (0, 2) becomes (-2, 0); IsEqual absorbs the cosine
    // residue that exact == would not.
    Vector2D::RotateArrayDeg(90, vectors, 2);
    EXPECT_TRUE(vectors[0].IsEqual(Vector2D(0, 1)));
    EXPECT_TRUE(vectors[1].IsEqual(Vector2D(-2, 0)));
    Point2D points[2] = {Point2D(3, 1), Point2D(1, 3)};
    // A negative angle turns clockwise: the offset (2, 0) of (3, 1) becomes (0, -2), giving (1,
    // -1).
    Point2D::RotateArrayAboutDeg(-90, points, 2, Point2D(1, 1));
    EXPECT_TRUE(points[0].IsEqual(Point2D(1, -1)));
    EXPECT_TRUE(points[1].IsEqual(Point2D(3, 1)));
}

TEST(Geometry2D, ConstructionConversionAndLength)
{
    // The low word becomes x and the high word y, read unsigned, so 0xFFFF gives 65535 rather than
    // -1.
    Vector2D packed(static_cast<DWORD>(0xFFFF0001u));
    EXPECT_EQ(packed, Vector2D(1.0, 65535.0));
    EXPECT_EQ(Point2D(static_cast<DWORD>(0x00020003u)), Point2D(3.0, 2.0));
    int ix = 0, iy = 0;
    // ToInts truncates toward zero: -1.7 gives -1 and 2.7 gives 2.
    Vector2D(-1.7, 2.7).ToInts(ix, iy);
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(iy, 2);
    // A length below the tolerance is returned as exactly 0; Distance does the same below.
    EXPECT_EQ(Vector2D(1e-10, 0.0).Length(), 0.0);
    EXPECT_EQ(Vector2D(3, 4).Length(), 5.0);
    EXPECT_EQ(Distance(Point2D(1.0, 1.0), Point2D(1.0 + 1e-10, 1.0)), 0.0);
    EXPECT_EQ(Distance(Point2D(0, 0), Point2D(3, 4)), 5.0);

    // Abs turns (1.5, -2) into (1.5, 2), then Swap exchanges the coordinates.
    Vector2D v(1.5, -2.0);
    v.Abs();
    v.Swap();
    EXPECT_EQ(v, Vector2D(2.0, 1.5));
}

TEST(Geometry2D, ArithmeticBetweenTheTypes)
{
    Point2D p(10, 20);
    Vector2D v(1, 2);
    EXPECT_EQ(p + v, Point2D(11, 22));
    EXPECT_EQ(p - v, Point2D(9, 18));
    EXPECT_EQ(v + p, Point2D(11, 22));
    // Vector minus point yields a point, and point minus point a vector.
    EXPECT_EQ(v - p, Point2D(-9, -18));
    EXPECT_EQ(p - Point2D(4, 5), Vector2D(6, 15));
    EXPECT_EQ(-p, Point2D(-10, -20));
    EXPECT_EQ(p * 0.5, Point2D(5, 10));
    EXPECT_EQ(v / 2, Vector2D(0.5, 1.0));
    p.Offset(1, -1);
    EXPECT_EQ(p, Point2D(11, 19));
    // A vector or point moves both corners: (0, 0, 2, 2) shifted by (1, 2) is (1, 2, 3, 4), and
    // shifted by minus (1, 1) is (-1, -1, 1, 1).
    EXPECT_EQ(v + Rect2D(0, 0, 2, 2), Rect2D(1, 2, 3, 4));
    EXPECT_EQ(Point2D(1, 1) - Rect2D(0, 0, 2, 2), Rect2D(-1, -1, 1, 1));

    Origin2D origin(100, 50);
    EXPECT_EQ(origin.ToAbsoluteX(5), 105.0);
    // The int argument picks the axis, 1 for y and 0 for x: 5 + 50 = 55, and 5 − 100 = -95.
    EXPECT_EQ(origin.ToAbsolute(5.0, 1), 55.0);
    EXPECT_EQ(origin.ToAbsolute(Point2D(1, 2)), Point2D(101, 52));
    EXPECT_EQ(origin.ToRelative(5.0, 0), -95.0);
    EXPECT_EQ(origin.ToRelative(101.0, 52.0), Point2D(1, 2));
}

TEST(Geometry2D, TolerancePredicatesHoldForEveryCoordinate)
{
    // The tolerance lies between 1e-10, which still counts as equal, and 1e-8, which does not.
    EXPECT_TRUE(Point2D(1.0, 2.0).IsEqual(Point2D(1.0 + 1e-10, 2.0 - 1e-10)));
    EXPECT_FALSE(Point2D(1.0, 2.0).IsEqual(Point2D(1.0, 2.0 + 1e-8)));
    EXPECT_TRUE(Vector2D(2, 2).IsGreater(Vector2D(1, 1)));
    // IsGreater needs every coordinate to be greater beyond the tolerance.
    EXPECT_FALSE(Vector2D(2, 1).IsGreater(Vector2D(1, 1)));  // y only equal
    EXPECT_TRUE(Vector2D(-1, -2).IsNegative());
    EXPECT_FALSE(Vector2D(-1, 1e-10).IsNegative());
    EXPECT_TRUE(Point2D(1e-10, -1e-10).IsZero());
    EXPECT_TRUE(Rect2D(1, 1, 2, 2).IsPositive());
    // IsPositive needs all four coordinates above zero.
    EXPECT_FALSE(Rect2D(0, 1, 2, 2).IsPositive());
    EXPECT_TRUE(Rect2D(0, 0, 1, 1).IsLess(Rect2D(1, 1, 2, 2)));
}

TEST(Geometry2D, WindowRectanglesConvertBothWays)
{
    RECT window = {-3, 4, 10, 20};
    EXPECT_EQ(Rect2D(window), Rect2D(-3, 4, 10, 20));
    Rect2D r;
    r.Set(window);
    EXPECT_EQ(r, Rect2D(-3, 4, 10, 20));
    // The two-point constructor is (left, top, right, bottom): -2.9, 4.99, 10.5 and -0.5 give -2,
    // 4, 10 and 0.
    RECT back = Rect2D(-2.9, 4.99, 10.5, -0.5).ToRECT();  // truncated toward zero
    EXPECT_EQ(back.left, -2);
    EXPECT_EQ(back.top, 4);
    EXPECT_EQ(back.right, 10);
    EXPECT_EQ(back.bottom, 0);
}

TEST(Geometry2D, RectangleWithCornersInAnyOrder)
{
    // Reversed corners give a negative width, so IsEmpty holds, yet Contains still accepts (5, 5);
    // only an all-zero rectangle is null.
    Rect2D r(10, 10, 0, 0);
    EXPECT_EQ(r.Width(), -10.0);
    EXPECT_EQ(r.AbsHeight(), 10.0);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_FALSE(r.IsZeroSize());
    EXPECT_TRUE(r.Contains(5, 5));
    EXPECT_FALSE(r.IsNull());
    EXPECT_TRUE(Rect2D().IsNull());
    EXPECT_TRUE(Rect2D(0, 0, 5, 0).IsZeroSize());
    EXPECT_EQ(r.Center(), Point2D(5, 5));
    EXPECT_EQ(r.Size(), Vector2D(-10, -10));

    // Contains keeps the edges and ContainsStrict drops them; ContainsTol widens by the tolerance
    // and ContainsStrictTol narrows by it, which is why 10 − 1e-10 fails it.
    struct Case {
        double x, y;
        bool contains, strict, tol, strictTol;
    } cases[] = {
        {5, 5, true, true, true, true},
        {10, 5, true, false, true, false},                    // on an edge
        {10 + 1e-10, 5, false, false, true, false},           // on an edge within tolerance
        {10 - 1e-10, 5, true, true, true, false},
        {11, 5, false, false, false, false},
        {-1e-10, 10 + 1e-10, false, false, true, false},
    };
    Rect2D square(0, 0, 10, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(square.Contains(c.x, c.y), c.contains) << c.x << "," << c.y;
        EXPECT_EQ(square.ContainsStrict(c.x, c.y), c.strict) << c.x << "," << c.y;
        EXPECT_EQ(square.ContainsTol(c.x, c.y), c.tol) << c.x << "," << c.y;
        EXPECT_EQ(square.ContainsStrictTol(c.x, c.y), c.strictTol) << c.x << "," << c.y;
        EXPECT_EQ(Rect2D(10, 10, 0, 0).ContainsTol(c.x, c.y), c.tol);
    }

    Rect2D g(0, 0, 10, 10);
    g.Inflate(1, 2);
    EXPECT_EQ(g, Rect2D(-1, -2, 11, 12));
    // Deflate takes left, top, right, bottom: (-1 + 1, -2 + 2, 11 − 3, 12 − 4) is (0, 0, 8, 8).
    g.Deflate(1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(g, Rect2D(0, 0, 8, 8));
    // Adding a rectangle pushes each side outward by its value: left and top by 1, right and
    // bottom by 1.
    g += Rect2D(1, 1, 1, 1);
    EXPECT_EQ(g, Rect2D(-1, -1, 9, 9));
    g -= Vector2D(1, 1);
    EXPECT_EQ(g, Rect2D(-2, -2, 8, 8));
    // TopLeft and BottomRight return references, so assigning or offsetting them changes g.
    g.TopLeft() = Point2D(-5, -6);
    g.BottomRight().Offset(1, 1);
    EXPECT_EQ(g, Rect2D(-5, -6, 9, 9));
    // AbsCoordinates replaces each coordinate with its absolute value.
    g.AbsCoordinates();
    EXPECT_EQ(g, Rect2D(5, 6, 9, 9));
    EXPECT_EQ(Rect2D(Point2D(1, 2), Vector2D(3, 4)), Rect2D(1, 2, 4, 6));
    EXPECT_EQ(Rect2D(1, 2, 3, 4) * 2, Rect2D(2, 4, 6, 8));
}

TEST(Geometry3D, ArithmeticAndProjections)
{
    Point3D p(1, 2, 3);
    Vector3D v(1.0, 1.0, 1.0);
    EXPECT_EQ(p + v, Point3D(2, 3, 4));
    EXPECT_EQ(p - Point3D(1, 1, 1), Vector3D(0, 1, 2));
    EXPECT_EQ(v + p, Point3D(2, 3, 4));
    EXPECT_EQ(-v, Vector3D(-1, -1, -1));
    p.Offset(1, 1, 1);
    EXPECT_EQ(p, Point3D(2, 3, 4));
    EXPECT_EQ(p.XY(), Point2D(2, 3));
    EXPECT_EQ(p.YZ(), Point2D(3, 4));
    // ZX puts z first: (4, 2) from (2, 3, 4).
    EXPECT_EQ(p.ZX(), Point2D(4, 2));
    EXPECT_EQ(Vector3D(1, 2, 3).ZX(), Vector2D(3, 1));
    EXPECT_TRUE(Vector3D(1e-10, 0, -1e-10).IsZero());
    // A zero z is enough to fail IsPositive.
    EXPECT_FALSE(Vector3D(1, 1, 0).IsPositive());
    EXPECT_EQ(Vector3D(2, 4, 6) / 2, Vector3D(1, 2, 3));
}

TEST(GeometryStorage, EveryTypeRoundTripsAsItsDoublesInOrder)
{
    TempFolder folder;
    CString path = folder.File("geometry.bin");
    Vector2D v(1.0, 2.0);
    Point2D p(3.0, 4.0);
    Origin2D o(5.0, 6.0);
    Rect2D r(7.0, 8.0, 9.0, 10.0);
    Vector3D v3(11.0, 12.0, 13.0);
    Point3D p3(14.0, 15.0, 16.0);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << v << p << o << r << v3 << p3;
        ar.Close();
    }
    std::string bytes = ReadFileBytes(path);
    // Sixteen doubles (2 + 2 + 2 + 4 + 3 + 3) with no header, each eight bytes, in the order the
    // types were stored.
    ASSERT_EQ(bytes.size(), 16u * 8u);
    double values[16];
    std::memcpy(values, bytes.data(), bytes.size());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i], i + 1.0);

    Vector2D v2;
    Point2D q;
    Origin2D o2;
    Rect2D r2;
    Vector3D w3;
    Point3D q3;
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    // The archive's direction decides: << reads from a loading archive.
    ar >> v2 >> q >> o2;
    ar << r2;
    ar >> w3 >> q3;
    EXPECT_EQ(v2, v);
    EXPECT_EQ(q, p);
    EXPECT_EQ(o2, o);
    EXPECT_EQ(r2, r);
    EXPECT_EQ(w3, v3);
    EXPECT_EQ(q3, p3);
}
