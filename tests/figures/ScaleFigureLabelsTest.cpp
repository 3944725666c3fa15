// The labels of the figure pane over the shapes and sizes the pages accept: none stands on
// another and no line runs through one, and each stands inside the pane, its middle nearer its
// own dimension line than any other; read back from the drawing calls as boxes: once with the
// headless text measure, once through Qt with the fonts the program draws with.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "figures/DrawnLines.h"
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

namespace {

// The drawing with every line looked at by every question, and the drawing with the lines filed
// by squares, call for call.
void ExpectTheSameDrawingWithLinesFiledBySquares(CHeadlessBackend& ui, const std::string& what, const CRect& pane)
{
    const auto everyLine = DrawPane(ui, pane, CDrawnLines::Unfiled);
    const auto filed = DrawPane(ui, pane, CDrawnLines::BySquares);
    ASSERT_EQ(everyLine.size(), filed.size()) << what;
    for (size_t i = 0; i < filed.size(); ++i) {
        const RecordedDrawCall &a = everyLine[i], &b = filed[i];
        ASSERT_TRUE(a.op == b.op && a.points == b.points && a.rect == b.rect && a.text == b.text)
            << what << ": call " << i << " differs (" << a.text.ToUtf8() << " / " << b.text.ToUtf8() << ")";
    }
}

}  // namespace

// The grid in two halves, each drawn twice.
TEST_F(ScaleFigureLabelsTest, LinesFiledBySquaresLeaveEveryLabelWhereLookingAtEveryLinePutsItFirstHalf)
{
    ForEachLabelGridCase(
        [this](const std::string& what, const CRect& pane) {
            ExpectTheSameDrawingWithLinesFiledBySquares(UI(), what, pane);
        },
        0, 2);
}

TEST_F(ScaleFigureLabelsTest, LinesFiledBySquaresLeaveEveryLabelWhereLookingAtEveryLinePutsItSecondHalf)
{
    ForEachLabelGridCase(
        [this](const std::string& what, const CRect& pane) {
            ExpectTheSameDrawingWithLinesFiledBySquares(UI(), what, pane);
        },
        1, 2);
}

// A shaft with a ring on every row of a 2 m section: thousands of lines beside the side view's
// labels.
TEST_F(ScaleFigureLabelsTest, LinesFiledBySquaresLeaveEveryLabelBesideARingOnEveryRow)
{
    for (const CRect& pane : {CRect(0, 0, 476, 410), CRect(0, 0, 636, 512), CRect(0, 0, 1116, 912)}) {
        SetShaftWithEveryPart(ShaftShape::Rectangular, 0);
        g_OuterFrameCount = 0;
        AddFrame(0, 0, 1.0, 5.0);
        AddFrame(0, 1, 1.68e-5, 7.0);
        AddFrame(0, 0, 0.5, 11.0);
        ExpectTheSameDrawingWithLinesFiledBySquares(UI(), "a ring on every row, pane " + std::to_string(pane.Width()),
                                                    pane);
    }
}
