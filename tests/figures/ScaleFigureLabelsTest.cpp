// The labels of the figure pane over the shapes and sizes the pages accept: none stands on
// another and no line runs through one, and each stands inside the pane, its middle nearer its
// own dimension line than any other; read back from the drawing calls as boxes: once with the
// headless text measure, once through Qt with the fonts the program draws with.
#include <gtest/gtest.h>

#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/LabelGrid.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

class ScaleFigureLabelsTest : public FigureModelTest {};

// The same through Qt: a memory context measures texts in the fonts the program draws with.
class ScaleFigureRealFontLabelsTest : public FigureQtTest {};

}  // namespace

TEST_F(ScaleFigureLabelsTest, LabelsStandClearOfEachOtherAndOfTheLinesOverAGridOfShapes)
{
    ForEachLabelGridCase([this](const std::string& what, const CRect& pane) {
        const auto calls = DrawPane(UI(), pane);
        const auto faults = LabelConflictsBesideCrowdedSpans(calls);
        EXPECT_TRUE(faults.empty()) << what << ": " << faults.size() << " faults, first: " << faults.front();
        const auto spans = SpanFaults(calls, pane);
        EXPECT_TRUE(spans.empty()) << what << ": " << spans.size() << " faults, first: " << spans.front();
    });
}

TEST_F(ScaleFigureRealFontLabelsTest, LabelsStandClearWithTheFontsTheProgramDrawsWith)
{
    ForEachLabelGridCase([](const std::string& what, const CRect& pane) {
        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, pane);
        const TextMeasure measure = [&dc](const LOGFONT& font, const CString& text) { return dc.Measure(font, text); };
        const auto faults = LabelConflictsBesideCrowdedSpans(dc.Drawing(), measure);
        EXPECT_TRUE(faults.empty()) << what << ": " << faults.size() << " faults, first: " << faults.front();
        const auto spans = SpanFaults(dc.Drawing(), pane, measure);
        EXPECT_TRUE(spans.empty()) << what << ": " << spans.size() << " faults, first: " << spans.front();
    });
}
