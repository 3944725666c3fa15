// The annotation composites (angle dimension, leader, diameter callout) and the straight-line
// geometry kit under them.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "dxf/DxfAngleDimension.h"
#include "dxf/DxfAnnotation.h"
#include "dxf/DxfDiameterCallout.h"
#include "dxf/DxfLeader.h"
#include "dxf/LineGeometry.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

// The records `draw` writes, read back.
std::vector<Record> Written(const std::function<void(CStdioFile&, int*)>& draw)
{
    TempFolder folder;
    CString path = folder.File("a.dxf");
    CStdioFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    file.WriteString("  2\nENTITIES\n");
    int counter = 1;
    draw(file, &counter);
    file.WriteString("  0\nENDSEC\n");
    file.Close();
    return ReadEntities(path);
}

class Annotation : public testing::Test {
protected:
    void SetUp() override
    {
        g_DxfAnnoTextHeight = 10;
        g_DxfAnnoTextGap = 2;
        g_DxfAnnoExtension = 5;
        g_DxfAnnoTextLayer = 3;
        g_DxfAnnoTextColour = 2;
    }
    void TearDown() override
    {
        g_DxfAnnoTextHeight = g_DxfAnnoTextGap = g_DxfAnnoExtension = 0;
        g_DxfAnnoTextLayer = g_DxfAnnoTextColour = 0;
    }
};

}  // namespace

TEST_F(Annotation, AngleDimension)
{
    for (double sweep : {0.0, 90.0}) {
        DxfAngleDimension dim;
        EXPECT_TRUE(Written([&](CStdioFile& f, int* c) { dim.Write(f, c, 4, 1, 1, Point2D(0, 0), 10, sweep, 1, 1); })
                        .empty());
        EXPECT_EQ(dim.m_bWritten, 0);
    }
    // A narrow angle: the arc runs 20° beyond both sides and the heads point in from outside.
    DxfAngleDimension dim;
    std::vector<Record> r =
        Written([&](CStdioFile& f, int* c) { dim.Write(f, c, 4, 1, 1, Point2D(0, 0), 10, 29, 1, 0); });
    ASSERT_EQ(r.size(), 8u);  // arc, two arrows of two barbs, two extension lines, text
    EXPECT_EQ(r[0].type, "ARC");
    EXPECT_NEAR(r[0].Real(50), 350, 1e-9);
    EXPECT_NEAR(r[0].Real(51), 59, 1e-9);
    EXPECT_NEAR(r[0].Real(40), 70, 1e-9);
    EXPECT_EQ(r[7].Text(), "29°0'00\"");
    EXPECT_EQ(r[7].Layer(), "D-STR-DTXT");
    EXPECT_NEAR(r[5].Real(11), 75 * std::cos(10 * 0.017453292519943295), 1e-9);  // extension past the arc
    // Emit repeats only the extension lines its flags ask for.
    std::vector<Record> again = Written([&](CStdioFile& f, int*) { dim.Emit(f); });
    EXPECT_EQ(again.size(), 7u);
}

TEST_F(Annotation, LeaderTextStaysOnTheUpperSideReadingRightwards)
{
    struct Case {
        double angle;
        int justification;
        double rotation;
    } cases[] = {{0, 2, 0}, {180, 0, 0}, {300, 2, -60}};
    for (const Case& c : cases) {
        DxfLeader leader;
        std::vector<Record> r = Written([&](CStdioFile& f, int* n) {
            leader.Write(f, n, 4, 1, 1, Point2D(100, 100), c.angle, "ABCD", 5);
        });
        ASSERT_EQ(r.size(), 4u);
        const double length = 4 * 10 + 5;
        const double rad = c.angle * 0.017453292519943295;
        EXPECT_NEAR(r[0].Real(11), 100 + length * std::cos(rad), 1e-9) << c.angle;
        EXPECT_NEAR(r[0].Real(21), 100 + length * std::sin(rad), 1e-9) << c.angle;
        EXPECT_EQ(std::atoi(r[3].Get(72).c_str()), c.justification) << c.angle;
        EXPECT_NEAR(r[3].Real(50), c.rotation, 1e-9) << c.angle;
    }
}

TEST_F(Annotation, DiameterCallout)
{
    DxfDiameterCallout callout;
    std::vector<Record> r =
        Written([&](CStdioFile& f, int* n) { callout.Write(f, n, 4, 1, 1, Point2D(0, 0), 100); });
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r.back().Text(), "φ100");
    // The text starts half its width left of the centre, 20 above the circle.
    const double width = 8 * 10 * kDxfAnnoWidthFactor * 0.5;
    EXPECT_NEAR(r.back().Real(10), -width / 2, 1e-9);
    EXPECT_NEAR(r.back().Real(20), 50 + 20 + 2, 1e-9);
    // The knee lies on the text's line at 45° from the circle.
    const double k = std::cos(45 * 0.017453292519943295);
    EXPECT_NEAR(r[3].Real(21), 70, 1e-9);
    EXPECT_NEAR(r[3].Real(11) - 50 * k, 70 - 50 * k, 1e-9);
}

TEST(LineGeometry, Cases)
{
    LineEquation v1, v2, h, l;
    LineFromPointAngle(1, 0, 90, v1);
    LineFromPointAngle(3, 0, 90, v2);
    double x = 9, y = 9;
    EXPECT_FALSE(IntersectLines(x, y, v1, v2));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    LineFromPointAngle(0, 0, 0, h);
    LineFromPointAngle(5, 0, 90, l);
    EXPECT_TRUE(IntersectLines(x, y, h, l));
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    PerpendicularBisector(0, 0, 2, 0, l);
    EXPECT_EQ(l.a, 1.0);
    EXPECT_EQ(l.b, 0.0);
    EXPECT_EQ(l.c, -1.0);
    PerpendicularBisector(0, 0, 0, 2, l);
    EXPECT_NEAR(l.a, 0.0, 1e-12);
    EXPECT_NEAR(l.c, -1.0, 1e-12);

    EXPECT_TRUE(CircleCentreThroughPoints(0, 0, 2, 0, 0, 2, x, y));
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, 1, 1e-9);

    LineFromPointAngle(0, 0, 45, l);
    EXPECT_TRUE(PerpendicularFoot(x, y, 2, 0, l));
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, 1, 1e-9);

    EXPECT_EQ(LineInclination(0, 0, 0, 5), -90.0);
    EXPECT_NEAR(LineInclination(0, 0, 1, 1), 45, 1e-9);
    EXPECT_NEAR(LineInclination(0, 0, 1, -1), -45, 1e-9);
    EXPECT_EQ(DirectionAngle(0, 0, 5, 0), 0.0);
    EXPECT_EQ(DirectionAngle(0, 0, 0, 5), 90.0);

    // A fillet of radius 1 in the corner of the x and y axes.
    double cx, cy, t1x, t1y, t2x, t2y;
    EXPECT_TRUE(FilletCentre(0, 0, 0, 1, 0, 0, 90, 1, 1, cx, cy, t1x, t1y, t2x, t2y));
    EXPECT_NEAR(cx, 1, 1e-9);
    EXPECT_NEAR(cy, 1, 1e-9);
    EXPECT_NEAR(t1x, 1, 1e-9);
    EXPECT_NEAR(t1y, 0, 1e-9);
    EXPECT_NEAR(t2x, 0, 1e-9);
    EXPECT_NEAR(t2y, 1, 1e-9);
}

TEST(LineGeometry, DegreesMinutesSeconds)
{
    EXPECT_STREQ(FormatDegMinSec(30.25, 0), "30°15'00\"");
    EXPECT_STREQ(FormatDegMinSec(45.5, 0), "45°30'00\"");
    // The seconds' field is n + 2 wide in all, so two decimals leave one digit before the point.
    EXPECT_STREQ(FormatDegMinSec(10.0 + 1.0 / 3600 * 5.25, 2), "10°0'5.25\"");
}
