// The labels of the earth- and water-pressure figure over a grid of profiles: one to fourteen
// segments, thin ones among them, pressures that step up or down at a boundary as a corrected
// table may, that stay at zero near the ground as cohesion leaves them or throughout, large
// ones, and groundwater off, at the ground, at a boundary or within a segment. Pressures the
// pages accept lie between 0 and 999.999. No label stands on another, under a line or end to end
// with another closer than a character's width (they would read as one), read back
// from the recording component as boxes; where a label has no room it stands aside on a leader
// (a leader is a line, so it runs through no label either).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/ProjectModel.h"
#include "report/chapters/EarthPressureFigure.h"
#include "tests/chapters/ChapterFixture.h"
#include "tests/report/FigureLabelCheck.h"

using namespace chapter_testing;

namespace {

enum Profile { kRising, kSteps, kZeroNearTheGround, kZero, kLargeAndConstant };
enum Water { kNoWater, kAtGround, kAtBoundary, kWithinSegment };
enum Thin { kNoneThin, kThinNearTheGround, kThinHalfwayDown };

// Boundaries from the ground down to depth, half of them thin near the ground or halfway down
// as `thin` says: 0.5 m apart (in a profile 40 m deep 11 canvas units, too close for a label between two ticks or
// for the values on both sides of a step); a water level within a segment splits it there, as
// the pressure table does.
std::vector<double> Boundaries(double depth, int segments, Thin thin, Water water, double* level)
{
    std::vector<double> z{0.0};
    const int thinCount = thin != kNoneThin ? segments / 2 : 0;
    const double thinLayer = std::min(0.5, depth / (2 * segments));
    // Above the thin ones halfway down: one thick segment to half the depth.
    if (thin == kThinHalfwayDown && thinCount > 0) z.push_back(depth / 2);
    const double start = z.back();
    for (int i = 1; i <= thinCount; ++i) z.push_back(start + thinLayer * i);
    const double from = z.back();
    const int rest = segments - thinCount - (thin == kThinHalfwayDown && thinCount > 0 ? 1 : 0);
    for (int i = 1; i <= rest; ++i) z.push_back(from + (depth - from) * i / rest);
    *level = water == kAtGround ? 0.0 : water == kAtBoundary ? z[1] : (z[z.size() - 2] + z.back()) / 2;
    if (water == kWithinSegment && segments < kMaxPressureSegments) z.insert(z.end() - 1, *level);
    return z;
}

double Pressure(Profile profile, double z, int segment, bool top)
{
    switch (profile) {
    case kRising: return 5 + 6 * z;
    case kSteps: return 5 + 6 * z + (top && segment > 0 ? (segment % 2 ? 12.5 : -8.0) : 0);
    case kZeroNearTheGround: return std::max(0.0, -12 + 4 * z + (top && segment % 3 == 1 ? -3.0 : 0));
    case kZero: return 0;
    case kLargeAndConstant: return 420.125;
    }
    return 0;
}

// Whether the figure drawn into the log wrote `text` as a text of its own.
bool Wrote(const std::vector<std::string>& log, const CString& text)
{
    const std::string tail = " " + std::string(text);
    return std::any_of(log.begin(), log.end(), [&](const std::string& call) {
        return call.rfind("text ", 0) == 0 && call.size() >= tail.size() &&
               call.compare(call.size() - tail.size(), tail.size(), tail) == 0;
    });
}

}  // namespace

TEST(EarthPressureFigureLabels, NoLabelStandsOnAnotherOrUnderALineOverAGridOfProfiles)
{
    for (double depth : {3.0, 12.0, 40.0})
        for (int segments : {1, 3, 6, kMaxPressureSegments})
            for (Thin thin : {kNoneThin, kThinNearTheGround, kThinHalfwayDown})
                for (Profile profile : {kRising, kSteps, kZeroNearTheGround, kZero, kLargeAndConstant})
                    for (Water water : {kNoWater, kAtGround, kAtBoundary, kWithinSegment}) {
                        SetUpCircular(Units::SI, 1);
                        double level = 0;
                        const std::vector<double> z = Boundaries(depth, segments, thin, water, &level);
                        g_EarthPressureCount = static_cast<int>(z.size()) - 1;
                        for (int i = 0; i < g_EarthPressureCount; ++i)
                            g_AdoptedEarthPressures[i] = {z[i], Pressure(profile, z[i], i, true), z[i + 1],
                                                          Pressure(profile, z[i + 1], i, false)};
                        g_GroundWaterOn = water != kNoWater;
                        g_WaterPressure = {level, 0.0, depth, 10.0 * (depth - level)};
                        ReportUnderTest report;
                        RecordingDrawing::Log().clear();
                        DrawEarthPressureFigure(report.File().GetOutputFolder(), "Doatuzu.dxf");
                        const std::vector<std::string>& log = RecordingDrawing::Log();
                        const auto faults = figure_check::LabelConflicts(log);
                        SCOPED_TRACE(testing::Message() << "depth " << depth << " segments " << segments << " thin "
                                                        << thin << " profile " << profile << " water " << water);
                        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
                        // A figure that left its values out would pass the check above: the
                        // pressures at the ground and at the foot are there.
                        const PressureSegment& last = g_AdoptedEarthPressures[g_EarthPressureCount - 1];
                        EXPECT_TRUE(Wrote(log, CFigureCanvas::FormatNumber("%7.3lf", g_AdoptedEarthPressures[0].pTop)));
                        EXPECT_TRUE(Wrote(log, CFigureCanvas::FormatNumber("%7.3lf", last.pBottom)));
                    }
}
