// The figure pane draws a project as it is read, before anything checks its values: a project
// opens with values its pages refuse, and the recalculation names the page later. Whatever
// finite number a stored field holds, the pane draws without an overflowing conversion (the
// sanitizer build aborts on the first), at positions a painter's fixed-point coordinates hold,
// and with a bounded number of calls.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "figures/RoundTol.h"
#include "figures/SideViewTables.h"
#include "tests/figures/FigureTesting.h"

using namespace figure_testing;

namespace {

using ScaleFigureStoredValuesTest = FigureModelTest;

// Each shaft draws every part of the figure its shape has.
struct Shaft {
    const char* name;
    int shape;
    int beams;
};

const Shaft kShafts[] = {
    {"circular", ShaftShape::Circular, 0},
    {"oval", ShaftShape::Oval, 3},
    {"rectangular on beams", ShaftShape::Rectangular, 2},
    {"rectangular with joints", ShaftShape::Rectangular, 0},
};

// Every stored number the figure reads, each set alone.
struct Field {
    const char* name;
    std::function<void(double)> set;
};

const Field kFields[] = {
    {"B", [](double v) { g_DesignConditions.shortSide = v; }},
    {"L", [](double v) { g_DesignConditions.longSide = v; }},
    {"H", [](double v) { g_DesignConditions.shaftDepth = v; }},
    {"Ht", [](double v) { g_DesignConditions.topDepth = v; }},
    {"section length", [](double v) { g_OuterFrames[0].length = v; }},
    {"section top", [](double v) { g_OuterFrames[0].zTop = v; }},
    {"section bottom", [](double v) { g_OuterFrames[0].zBottom = v; }},
    {"last section length", [](double v) { g_OuterFrames[1].length = v; }},
    {"ring pitch", [](double v) { g_OuterFrames[0].ringPitch = g_OuterFrames[1].ringPitch = v; }},
    {"strut depth", [](double v) { g_StrutDepths[1].depth = v; }},
    {"levelling concrete depth", [](double v) { g_StrutDepths[2].depth = v; }},
    {"levelling concrete thickness", [](double v) { g_LevellingConcrete[0] = v; }},
    {"beam spacing", [](double v) { g_VerticalBeamSpacing = v; }},
    {"strut eccentricity", [](double v) { g_StrutEccentricity = v; }},
    {"strut spacing", [](double v) { g_StrutSpacings[0] = g_StrutSpacings[1] = v; }},
    {"joint positions", [](double v) {
         for (int i = 0; i < 4; ++i) g_JointPositionsLong[i] = g_JointPositionsShort[i] = v;
     }},
};

const double kExtremes[] = {1e308, -1e308, 0.0, -1.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, 1e-300,
                            0.0005, 4294967296.0, -4294967296.0};

// What every drawing of the pane keeps to, whatever the model holds.
void ExpectSaneDrawing(const std::vector<RecordedDrawCall>& calls, const std::string& what)
{
    EXPECT_NE(nullptr, TextCall(calls, "平面図")) << what;
    EXPECT_NE(nullptr, TextCall(calls, "単位(mm)")) << what;
    // Two H-sections per ring at most, besides the other parts.
    EXPECT_LT(calls.size(), size_t(2 * kMaxRingMarks + 2000)) << what;
    // A painter's fixed-point coordinates (26.6 bits) hold positions up to 2^25.
    const int far = 1 << 25;
    auto inside = [far](int v) { return v > -far && v < far; };
    for (const RecordedDrawCall& call : calls) {
        bool ok = inside(call.rect.left) && inside(call.rect.top) && inside(call.rect.right) &&
                  inside(call.rect.bottom);
        for (const CPoint& p : call.points) ok = ok && inside(p.x) && inside(p.y);
        if (!ok) {
            ADD_FAILURE() << what << ": a call far outside the pane, op " << call.op;
            return;
        }
    }
}

TEST_F(ScaleFigureStoredValuesTest, AnyFiniteStoredNumberIsDrawnWithinBounds)
{
    for (const Shaft& shaft : kShafts) {
        for (const Field& field : kFields) {
            for (double v : kExtremes) {
                SetShaftWithEveryPart(shaft.shape, shaft.beams);
                field.set(v);
                char what[160];
                std::snprintf(what, sizeof what, "%s, %s = %g", shaft.name, field.name, v);
                ExpectSaneDrawing(DrawPane(UI(), CRect(0, 0, 480, 640)), what);
            }
        }
        // Every field at once at one extreme.
        for (double v : kExtremes) {
            SetShaftWithEveryPart(shaft.shape, shaft.beams);
            for (const Field& field : kFields) field.set(v);
            char what[160];
            std::snprintf(what, sizeof what, "%s, every field = %g", shaft.name, v);
            ExpectSaneDrawing(DrawPane(UI(), CRect(0, 0, 480, 640)), what);
        }
    }
}

// What a call draws, in one line.
std::string Drawn(const RecordedDrawCall& call)
{
    std::string line = std::to_string(call.op) + " " + call.text.ToUtf8();
    for (const CPoint& p : call.points) line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    const CRect& r = call.rect;
    return line + " [" + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom) + "]";
}

std::vector<std::string> DrawnLines(const std::vector<RecordedDrawCall>& calls)
{
    std::vector<std::string> lines;
    for (const RecordedDrawCall& call : calls) lines.push_back(Drawn(call));
    return lines;
}

// The side view draws a section by its depths: a length stored out of line with them (a file
// touched by hand; the open judges it) changes nothing drawn, the ring marks and the section's
// dimension included.
TEST_F(ScaleFigureStoredValuesTest, AStoredSectionLengthOutOfLineWithItsDepthsChangesNothingDrawn)
{
    for (const Shaft& shaft : kShafts) {
        SetShaftWithEveryPart(shaft.shape, shaft.beams);
        const std::vector<std::string> sound = DrawnLines(DrawPane(UI(), CRect(0, 0, 480, 640)));
        for (int section : {0, 1}) {
            for (double length : {1e300, -1.0, 0.0, 1e-9, 1e9, -1e300}) {
                SetShaftWithEveryPart(shaft.shape, shaft.beams);
                g_OuterFrames[section].length = length;
                EXPECT_EQ(DrawnLines(DrawPane(UI(), CRect(0, 0, 480, 640))), sound)
                    << shaft.name << ", section " << section + 1 << " stored " << length << " m long";
            }
        }
    }
}

TEST_F(ScaleFigureStoredValuesTest, ATinyShaftInAHugePaneIsDrawnAsNothing)
{
    // A denormal B over a pane gives an infinite scale: no plan, no side view, only the frame.
    SetShaftWithEveryPart(ShaftShape::Circular, 0);
    SetShaft(ShaftShape::Circular, DBL_TRUE_MIN, 0, DBL_TRUE_MIN, 0);
    auto calls = DrawPane(UI(), CRect(0, 0, 4000, 4000));
    ExpectSaneDrawing(calls, "denormal circle");
    EXPECT_TRUE(CallsOf(calls, AfxDrawCall::Ellipse).empty());
    EXPECT_TRUE(CallsOf(calls, AfxDrawCall::Polyline).empty());
}

TEST(FigureWholeNumbersTest, RealsStopAtTheFiguresLimitAndNaNIsZero)
{
    const double inf = HUGE_VAL;
    const struct {
        double x;
        int roundTol, device;
    } cases[] = {
        {2999.999999995, 3000, 2999},  // the nudge counts a hair below a millimetre as the millimetre
        {-2999.999999995, -3000, -2999},
        {2.5, 2, 2},
        {-2.5, -2, -2},
        {1e308, kFigureWholeLimit, kFigureWholeLimit},
        {-1e308, -kFigureWholeLimit, -kFigureWholeLimit},
        {inf, kFigureWholeLimit, kFigureWholeLimit},
        {-inf, -kFigureWholeLimit, -kFigureWholeLimit},
        {NAN, 0, 0},
        {DBL_TRUE_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.roundTol, RoundTol(c.x)) << c.x;
        EXPECT_EQ(c.device, ToDevice(c.x)) << c.x;
    }
}

}  // namespace
