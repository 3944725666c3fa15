// The labels of the report's vertical-beam figure over a grid of steps: few and many supports,
// shallow and deep shafts, negative reactions and moments, and a step without loads. No label
// stands on another, end to end with another or under a line, every span length has its middle
// within its own span as the viewer prints it, and no line (a reaction's, the load's, the
// moments') leaves the figure, read back from the recording component as boxes.
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/report/SpanLabelCheck.h"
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
    int spanLabels = 0, offTheirSpans = 0;
    ForEachBeamStep([&](const std::string& what) {
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
        const auto calls = rec.Take();
        const auto faults = figure_check::LabelConflicts(calls);
        EXPECT_TRUE(faults.empty()) << what << ": " << faults.size() << " faults, first: " << faults.front();
        EXPECT_EQ("", LineOutside(calls, 1450, 1170)) << what;
        const span_label_check::Result spans = span_label_check::SpanLabelsOffTheirSpans(calls);
        spanLabels += spans.labels;
        offTheirSpans += static_cast<int>(spans.faults.size());
        EXPECT_TRUE(spans.faults.empty()) << what << ": " << spans.faults.size() << " span labels, first: "
                                          << spans.faults.front();
    });
    EXPECT_EQ(0, offTheirSpans) << "of " << spanLabels << " span labels";
}

// A short span beside long ones in a deep shaft (770 units over the depth): a length of five
// characters prints 37.5 units long at half height, while the width estimate takes it for 75 and
// leaves its middle about 18 units below the span's middle, on the span below wherever the span
// is shorter than about 37 units (0.3 m of 20 m is 11.5). Printed centred, every length's middle
// stands on its own span, however its neighbours stagger it sideways.
TEST_F(VerticalBeamFigureLabels, AShortSpanBesideLongOnesHasItsLengthOnItsOwnSpan)
{
    struct Case {
        const char* what;
        double top;                  // the first strut's depth: an overhang above it when > 0
        std::vector<double> lengths;  // the spans from the top down
    };
    const Case cases[] = {
        {"a short span between two long ones", 0.0, {9.0, 0.3, 10.7}},
        {"short spans in a row under a long one", 0.0, {12.0, 0.4, 0.3, 0.5, 6.8}},
        {"a short last span below a long one", 0.0, {19.6, 0.4}},
        {"a short overhang and a short first span above a long one", 0.3, {0.4, 19.3}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetBeamSpans(c.top, c.lengths, 8.0, {12.5, 30.25});
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
        const span_label_check::Result spans = span_label_check::SpanLabelsOffTheirSpans(rec.Take());
        EXPECT_EQ(static_cast<int>(c.lengths.size()) + (c.top > 0 ? 1 : 0), spans.labels) << c.what;
        for (const std::string& fault : spans.faults) ADD_FAILURE() << c.what << ": " << fault;
    }
}

// A negative reaction's value reads as that reaction only beside its own line, left of the load
// axis: right of it, it stands where the positive values and the load line's end stand. Its
// support's number stays level with the support where the line leaves room for it there.
TEST_F(VerticalBeamFigureLabels, ANegativeReactionsValueStandsBesideItsLineAndItsNumberAtItsLevel)
{
    struct Case {
        const char* what;
        std::vector<double> reactions;  // supports 1, 2, 3 (the beam's top, 2 m and 3 m down)
        const char* value;
        const char* number;             // "": the line runs where the number would stand level
    };
    const Case cases[] = {
        // A short line at the foot, under the load line's lower end.
        {"short line at the foot", {40.0, 600.0, -14.93}, "-14.930", " 3"},
        {"short line halfway down", {40.0, -14.93, 600.0}, "-14.930", " 2"},
        {"long line at the foot", {40.0, 10.0, -300.0}, "-300.000", ""},
    };
    constexpr double kAxis = 360;
    for (const Case& c : cases) {
        SetUp();
        SetBeamSpans(0, {2.0, 1.0}, 60.0, c.reactions);
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
        const label_check::Drawn d = figure_check::ReadDrawing(rec.Take());
        // The negative reaction's line runs left from the axis.
        const auto line = std::find_if(d.lines.begin(), d.lines.end(), [&](const label_check::Segment& l) {
            return l.x1 == kAxis && l.y1 == l.y2 && l.x2 < kAxis;
        });
        ASSERT_NE(line, d.lines.end()) << c.what;
        const double level = line->y1;
        auto text = [&](const char* name) {
            const auto t = std::find_if(d.texts.begin(), d.texts.end(),
                                        [&](const label_check::Text& x) { return x.name == name; });
            return t == d.texts.end() ? nullptr : &*t;
        };
        const label_check::Text* value = text(c.value);
        ASSERT_NE(nullptr, value) << c.what;
        EXPECT_LE(value->box.right, kAxis) << c.what << ": " << label_check::Describe(*value);
        // Level with its line or a line above or below it, no farther.
        const double height = value->box.high - value->box.low;
        EXPECT_LT(value->box.low, level + height) << c.what << ": " << label_check::Describe(*value);
        EXPECT_GT(value->box.high, level - height) << c.what << ": " << label_check::Describe(*value);
        if (*c.number) {
            const label_check::Text* number = text(c.number);
            ASSERT_NE(nullptr, number) << c.what;
            EXPECT_NEAR(level, (number->box.low + number->box.high) / 2, 1)
                << c.what << ": " << label_check::Describe(*number);
        }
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
