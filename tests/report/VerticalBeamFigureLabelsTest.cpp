// The labels of the report's vertical-beam figure over a grid of steps: few and many supports,
// shallow and deep shafts, negative reactions and moments, and a step without loads. No label
// stands on another, end to end with another or under a line, and no line (a reaction's, the load's, the moments') leaves
// the figure, read back from the recording component as boxes.
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/report/VerticalBeamSteps.h"

namespace {

class VerticalBeamFigureLabels : public testing::Test {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }
};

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
    ForEachBeamStep([](const std::string& what) {
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
        const auto calls = rec.Take();
        const auto faults = figure_check::LabelConflicts(calls);
        EXPECT_TRUE(faults.empty()) << what << ": " << faults.size() << " faults, first: " << faults.front();
        EXPECT_EQ("", LineOutside(calls, 1450, 1170)) << what;
    });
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
