// The labels of the report's vertical-beam figure over a grid of steps: few and many supports,
// shallow and deep shafts, negative reactions and moments, and a step without loads. No label
// stands on another or under a line, and no line (a reaction's, the load's, the moments') leaves
// the figure, read back from the recording component as boxes.
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

namespace {

class VerticalBeamFigureLabels : public testing::Test {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }
};

// One step of a beam on struts at the top and evenly down to depth, propped at the excavation
// level: every span a simple beam under a uniform load q, the reactions as given (cycled).
void SetBeamStep(double depth, int spans, double q, const std::vector<double>& reactions, bool overhang)
{
    g_ShaftShape = 2;
    g_NoWales = 1;
    g_DesignConditions.shaftDepth = depth;
    g_ConstructionStepCount = 1;
    const double top = overhang ? depth / (4 * spans) : 0;
    const double length = (depth - top) / spans;
    g_StrutDepthCount = spans;
    VerticalBeamResult& r = g_VerticalBeamResults[0];
    r.spanCount = spans;
    r.hasTopOverhang = overhang ? 1 : 0;
    r.pointDepths[1] = top;
    for (int k = 0; k < spans; ++k) {
        g_StrutDepths[k] = StrutDepth{top + k * length, 0};
        g_StrutLevels[k].strutCount = 1;
        g_ConstructionSteps[0].installed[k] = 1;
        r.spanLengths[k + 1] = length;
        r.pointDepths[k + 2] = top + (k + 1) * length;
        VerticalBeamSpan& span = r.spans[k];
        span.partCount = 1;
        span.parts[0][0] = 0;
        span.parts[0][1] = length;
        span.loadPolys[0][3] = q;
        span.momentPolys[0][1] = -q / 2;
        span.momentPolys[0][2] = q * length / 2;
        span.extremeMoment = q * length * length / 8;
        span.extremePosition = length / 2;
    }
    r.spanLengths[0] = top;
    g_WaleDepths[0][0] = top;
    for (int j = 0; j <= spans; ++j) r.supportReactions[j] = reactions[j % reactions.size()];
    g_ConstructionSteps[0].excavationDepth = depth;
}

std::vector<std::string> TextsOf(const std::vector<std::string>& calls)
{
    std::vector<std::string> texts;
    for (const std::string& c : calls) {
        if (c.rfind("text ", 0) != 0) continue;
        std::istringstream in(c);
        std::string word, x, y, h, rest;
        in >> word >> x >> y >> h;
        std::getline(in, rest);
        texts.push_back(rest.empty() ? rest : rest.substr(1));
    }
    return texts;
}

// The first line that leaves the drawing area (0, 0)-(width, height), or "".
std::string LineOutside(const std::vector<std::string>& calls, double width, double height)
{
    for (const std::string& c : calls) {
        if (c.rfind("line ", 0) != 0) continue;
        std::istringstream in(c.substr(5));
        double x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        if (std::min(x1, x2) < 0 || std::max(x1, x2) > width || std::min(y1, y2) < 0 || std::max(y1, y2) > height)
            return c;
    }
    return "";
}

}  // namespace

TEST_F(VerticalBeamFigureLabels, NoLabelStandsOnAnotherOrUnderALineOverAGridOfSteps)
{
    const std::vector<std::vector<double>> reactionSets = {
        {12.5, 30.25}, {-14.93, 40.1, 22.0}, {0.5, -3.25}, {250.125, 80.0, 310.5, 5.0}};
    for (double depth : {3.0, 12.0, 40.0})
        for (int spans : {1, 3, 6, 12})
            for (double q : {0.0, 8.0, 60.0})
                for (const std::vector<double>& reactions : reactionSets)
                    for (bool overhang : {false, true}) {
                        SetUp();
                        SetBeamStep(depth, spans, q, reactions, overhang);
                        RecordingScope rec;
                        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
                        const auto calls = rec.Take();
                        const auto faults = figure_check::LabelConflicts(calls);
                        EXPECT_TRUE(faults.empty())
                            << "depth " << depth << " spans " << spans << " q " << q << " first reaction "
                            << reactions[0] << " overhang " << overhang << ": " << faults.size()
                            << " faults, first: " << faults.front();
                        EXPECT_EQ("", LineOutside(calls, 1450, 1170))
                            << "depth " << depth << " spans " << spans << " q " << q << " first reaction "
                            << reactions[0] << " overhang " << overhang;
                    }
}

TEST_F(VerticalBeamFigureLabels, AStepWithoutLoadsShowsItsSupportsSpansAndValuesAtTheSizeOfTheOthers)
{
    SetBeamStep(12.0, 3, 0.0, {0.0}, false);
    RecordingScope rec;
    DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
    const auto calls = rec.Take();
    const auto texts = TextsOf(calls);
    for (const char* expected : {" 1", " 2", " 3", " 4", "4.000", " 0.000", "0.000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // The drawing area, and so the figure's size on the page, is that of every step.
    EXPECT_EQ("area 1450 1170", calls[1]);
    EXPECT_TRUE(figure_check::LabelConflicts(calls).empty());
}
