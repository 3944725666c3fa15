// The earth- and water-pressure figure on the recording drawing component.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "model/ProjectModel.h"
#include "report/chapters/EarthPressureFigure.h"
#include "tests/chapters/ChapterFixture.h"

using namespace chapter_testing;

namespace {

bool Has(const std::vector<std::string>& log, const std::string& call)
{
    for (const std::string& c : log)
        if (c == call) return true;
    return false;
}

// The recorded text whose text is exactly `text` (CP932): its x and y.
bool FindText(const std::vector<std::string>& log, const std::string& text, double* x, double* y)
{
    for (const std::string& c : log) {
        if (c.rfind("text ", 0) != 0) continue;
        std::istringstream in(c.substr(5));
        double h;
        in >> *x >> *y >> h;
        in.get();  // the blank before the text
        std::string rest;
        std::getline(in, rest);
        if (rest == text) return true;
    }
    return false;
}

struct ScaleCase {
    double pBottom;  // earth pressure at the bottom
    double water;    // water pressure at the bottom, 0 = no groundwater
    double zBottom;
    const char* deepestLine;  // the pressure line that ends at the largest value and depth
    const char* waterEnd;     // the water triangle's bottom line, or null
};

TEST(EarthPressureFigure, LargestValueAndDeepestPointFillFourFifths)
{
    const ScaleCase cases[] = {
        // The largest earth pressure at x = 250 + 0.8 × 650, the deepest point at 1200 − 0.8 × 1100.
        {79.8, 0.0, 10.0, "line 250 1200 770 320", nullptr},
        {52.3, 0.0, 8.0, "line 250 1200 770 320", nullptr},
        // Groundwater with the larger value sets the common scale: the earth pressure gets half.
        {40.0, 80.0, 10.0, "line 250 1200 510 320", "line 950 320 1470 320"},
    };
    for (const ScaleCase& c : cases) {
        SetUpCircular(Units::SI, 1);
        g_EarthPressureCount = 1;
        g_AdoptedEarthPressures[0] = {0.0, 0.0, c.zBottom, c.pBottom};
        g_GroundWaterOn = c.water > 0.0;
        g_WaterPressure = {0.0, 0.0, c.zBottom, c.water};
        ReportUnderTest report;
        RecordingDrawing::Log().clear();
        const CString path = DrawEarthPressureFigure(report.File().GetOutputFolder(), "Doatuzu.dxf");
        const std::vector<std::string> log = RecordingDrawing::Log();
        EXPECT_EQ(path, report.File().GetOutputFolder() + "Doatuzu.dxf");
        EXPECT_TRUE(Has(log, "area 0 0") && Has(log, "area 1500 1300"));
        EXPECT_TRUE(Has(log, c.deepestLine)) << c.deepestLine;
        EXPECT_TRUE(Has(log, "line 250 1200 250 320"));  // the depth axis
        if (c.waterEnd) {
            EXPECT_TRUE(Has(log, c.waterEnd)) << c.waterEnd;
        }
        EXPECT_EQ(log.back(), "save " + path.Bytes());
    }
}

TEST(EarthPressureFigure, LabelsBothSidesOfAPressureStepAndOnlyBottomsOfAContinuousProfile)
{
    SetUpCircular(Units::SI, 1);  // 5→32, 32→36.5 continuous; a step 36.5 → 43.8 at 4 m
    g_GroundWaterOn = 0;
    ReportUnderTest report;
    RecordingDrawing::Log().clear();
    DrawEarthPressureFigure(report.File().GetOutputFolder(), "Doatuzu.dxf");
    const std::vector<std::string> log = RecordingDrawing::Log();
    double x, y;
    // Continuous: the first top and the bottoms at "%7.3lf" right of their points.
    EXPECT_TRUE(FindText(log, "  5.000", &x, &y));
    EXPECT_TRUE(FindText(log, " 32.000", &x, &y));
    EXPECT_FALSE(FindText(log, "  32.000", &x, &y)) << "the top of a continuing segment is not labelled";
    // The step: the upper bottom above its point, the lower top below it, both "%8.3lf".
    const int yStep = 1200 - static_cast<int>(1100.0 / 10.0 * 0.8 * 4.0);
    double yUpper, yLower;
    ASSERT_TRUE(FindText(log, "  36.500", &x, &yUpper));
    ASSERT_TRUE(FindText(log, "  43.800", &x, &yLower));
    EXPECT_GT(yUpper, yStep);
    EXPECT_LT(yLower, yStep - 15 / 2);
    EXPECT_TRUE(FindText(log, " 79.800", &x, &y));  // the last bottom
}

TEST(EarthPressureFigure, WithoutPressureOrDepthDrawsItsAxesAndIsSaved)
{
    struct Case {
        int segments;
        PressureSegment segment;
    };
    const Case cases[] = {
        {1, {0.0, 0.0, 10.0, 0.0}},  // no pressure: the profile lies on the depth axis
        {1, {0.0, 5.0, 0.0, 8.0}},   // no depth
        {1, {0.0, 0.0, 0.0, 0.0}},
        {0, {0.0, 0.0, 0.0, 0.0}},   // no segment at all
    };
    for (const Case& c : cases) {
        SetUpCircular(Units::SI, 1);
        g_GroundWaterOn = 0;
        g_EarthPressureCount = c.segments;
        g_AdoptedEarthPressures[0] = c.segment;
        ReportUnderTest report;
        RecordingDrawing::Log().clear();
        const CString path = DrawEarthPressureFigure(report.File().GetOutputFolder(), "Doatuzu.dxf");
        const std::vector<std::string> log = RecordingDrawing::Log();
        EXPECT_FALSE(path.IsEmpty());
        EXPECT_TRUE(Has(log, "line 250 1200 250 320")) << c.segments << " " << c.segment.zBottom;
        EXPECT_TRUE(Has(log, "line 20 1200 200 1200"));  // the ground line at depth 0
        for (const std::string& call : log) EXPECT_EQ(call.find("nan"), std::string::npos) << call;
    }
}

}  // namespace

namespace {

TEST(EarthPressureFigure, ValuesFarOffTheFigureStayWithinTheCanvasReach)
{
    // Stored segments a recalculation would have stopped at, reaching the report from stored
    // results all the same: each point is drawn at most a million canvas units off the axes.
    const PressureSegment cases[] = {
        {-1e308, 5.0, 3.0, 32.0},  // a top far above the ground
        {0.0, -1e308, 3.0, 32.0},  // a pressure far below zero
        {0.0, 5.0, 3.0, 1e308},    // the largest pressure sets the scale: the others shrink to 0
        {-3e9, 5.0, 3.0, 32.0},
    };
    for (const PressureSegment& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zTop << " " << c.pTop << " " << c.pBottom);
        SetUpCircular(Units::SI, 1);
        g_GroundWaterOn = 0;
        g_EarthPressureCount = 1;
        g_AdoptedEarthPressures[0] = c;
        ReportUnderTest report;
        RecordingDrawing::Log().clear();
        EXPECT_FALSE(DrawEarthPressureFigure(report.File().GetOutputFolder(), "Doatuzu.dxf").IsEmpty());
        for (const std::string& call : RecordingDrawing::Log()) {
            if (call.rfind("line ", 0) != 0) continue;
            std::istringstream in(call.substr(5));
            double v;
            while (in >> v) EXPECT_LE(std::fabs(v), 1e6 + 1500) << call;
        }
    }
}

}  // namespace
