// Labels of the side view that may give way, as painted: the span from the ground down to a
// shaft top below it, and a section's thickness. Each stands beside its span (the top's below the
// ground line), or, where no place there stands clear (a pane short for the shaft, a section
// about as long as its label between others as long as theirs), it is left out: the total depth
// and the sections' lengths locate the top's span, the length beside a section names it. Never
// on a leader past the ground, the shaft's top or its bottom line, where it reads as nothing of
// the shaft. A run of equal sections too short for their lengths' labels stands as one span, and
// in a window shorter than the first a length gives way rather than be seen wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

using ScaleFigureGivingWayTest = FigureQtTest;

// A circular shaft of 8 m, 40 m deep below a top 1 m down, in two sections.
void SetDeepWideShaftOneMetreDown()
{
    SetShaft(ShaftShape::Circular, 8.0, 8.0, 40.0, 1.0);
    AddFrame(0, -1, 1.0, 21.0);
    AddFrame(0, -1, 0.5, 41.0);
}

// Sets the model back to zero and then the case's shaft; every fault of the pane as painted
// fails the test. Returns the case's name with the pane's size.
std::string SetAndJudge(CPaintedTexts& painted, const char* what, const std::function<void()>& set, const CRect& pane)
{
    ResetModel();
    set();
    const std::string name =
        std::string(what) + " " + std::to_string(pane.Width()) + "x" + std::to_string(pane.Height());
    for (const std::string& fault : PaintedPaneFaults(painted, pane, true)) ADD_FAILURE() << name << ": " << fault;
    return name;
}

}  // namespace

TEST_F(ScaleFigureGivingWayTest, TheSpanDownToTheShaftTopStandsBesideItBelowTheGroundOrGivesWay)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        CRect pane;
        bool shown;  // beside its span or led to it; else left out
    } cases[] = {
        // A window 640 wide and 300 to 350 high: the span is a few units, every place by it
        // taken by the first section's length and thickness. It stands in the column of
        // callouts beside the figure, below the ground, on a leader to its span.
        {"three sections, a short pane", SetThreeSectionsBelowATopOneMetreDown, CRect(0, 0, 476, 240), true},
        {"three sections, a pane 280 high", SetThreeSectionsBelowATopOneMetreDown, CRect(0, 0, 476, 280), true},
        {"three sections, a narrower short pane", SetThreeSectionsBelowATopOneMetreDown, CRect(0, 0, 400, 260), true},
        {"three sections, a pane 300 high", SetThreeSectionsBelowATopOneMetreDown, CRect(0, 0, 476, 300), true},
        {"three sections, the first window's pane", SetThreeSectionsBelowATopOneMetreDown, PaneOfWindow(640, 480),
         true},
        {"a deep wide shaft, the first window's pane", SetDeepWideShaftOneMetreDown, PaneOfWindow(640, 480), true},
        {"a deep wide shaft at 800 x 577", SetDeepWideShaftOneMetreDown, PaneOfWindow(800, 577), true},
        {"a deep wide shaft in a large pane", SetDeepWideShaftOneMetreDown, CRect(0, 0, 1116, 912), true},
    };
    CPaintedTexts painted;
    for (const Case& c : cases) {
        const std::string what = SetAndJudge(painted, c.what, c.set, c.pane);

        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, c.pane);
        const std::vector<RecordedDrawCall>& calls = dc.Drawing();
        int ground = -1;
        for (const RecordedDrawCall& l : CallsOf(calls, AfxDrawCall::Line))
            if (l.points[0].x == c.pane.left && l.points[0].y == l.points[1].y) ground = l.points[0].y;
        ASSERT_GT(ground, 0) << what;
        const RecordedDrawCall* label = TextCall(calls, "1000");
        EXPECT_EQ(c.shown, label != nullptr) << what;
        if (!label) continue;
        // Turned text inks upwards from its point: all of it below the ground line.
        const CRect ink = painted.Of(*label).ink;
        EXPECT_GT(ink.top, ground) << what;
    }
}

TEST_F(ScaleFigureGivingWayTest, AThicknessAboutAsLongAsItsSectionNextToAnotherStandsClearOrGivesWayRatherThanStandAboveTheGround)
{
    // The top section's 1000 mm leave its "t = 3.2mm" less than the room texts keep end to end
    // each side; the next section's label fills its 1000 mm. It stood above the ground on its
    // leader.
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-ring-pitch-1.68e-5.zkq"));
    CPaintedTexts painted;
    const CRect pane = PaneOfWindow(1100, 760);
    for (const std::string& fault : PaintedPaneFaults(painted, pane, true)) ADD_FAILURE() << fault;
    CRecordingDC dc;
    ASSERT_TRUE(dc.Create());
    DrawScaleFigurePane(&dc, pane);
    EXPECT_NE(nullptr, TextCall(dc.Drawing(), "t = 2.7mm"));
    // Where an order of the labels leaves it a clear place, it stands there, below the ground.
    int ground = -1;
    for (const RecordedDrawCall& l : CallsOf(dc.Drawing(), AfxDrawCall::Line))
        if (l.points[0].x == pane.left && l.points[0].y == l.points[1].y) ground = l.points[0].y;
    ASSERT_GT(ground, 0);
    if (const RecordedDrawCall* top = TextCall(dc.Drawing(), "t = 3.2mm")) {
        EXPECT_GT(painted.Of(*top).ink.top, ground);
    }
}

namespace {

// Plates of 2.7 and 3.2 mm: sections of one after the other stand as bands of their own.
void TwoPlates()
{
    g_LinerPlateCount = 2;
    g_LinerPlates[1] = g_LinerPlates[0];
    g_LinerPlates[1].thickness = 3.2;
}

// A circular shaft of 2.5 m, its top 2 m below the ground, 30 m deep: seven short sections at the
// top, 0.6 m and every second of them `second` long, then three of `rest` (ten sections, as many
// as a shaft holds).
void SetSevenShortSections(double second, double rest)
{
    TwoPlates();
    SetShaft(ShaftShape::Circular, 2.5, 2.5, 30.0, 2.0);
    double bottom = 2.0;
    for (int k = 0; k < 7; ++k) AddFrame(k % 2, -1, 1.0, bottom += k % 2 ? second : 0.6);
    for (int k = 0; k < 3; ++k) AddFrame((k + 1) % 2, -1, 1.0, bottom += rest);
}

// An oval shaft of 3 x 8 m, its top 0.5 m below the ground, 25 m deep: four sections of 0.8 m at
// the top, then four of 5.45 m.
void SetFourShortSectionsAtTheTop()
{
    TwoPlates();
    SetShaft(ShaftShape::Oval, 3.0, 8.0, 25.0, 0.5);
    double bottom = 0.5;
    for (int k = 0; k < 4; ++k) AddFrame(k % 2, -1, 1.0, bottom += 0.8);
    for (int k = 0; k < 4; ++k) AddFrame(k % 2, -1, 1.0, bottom += 5.45);
}

// Seven of 0.6 m, then three of 8.6 m.
void SetSevenShortSectionsAtTheTop() { SetSevenShortSections(0.6, 8.6); }
// Seven of 0.6 and 0.7 m in turn, then three of 8.5 m.
void SetSevenUnequalShortSectionsAtTheTop() { SetSevenShortSections(0.7, 8.5); }

}  // namespace

TEST_F(ScaleFigureGivingWayTest, ACrowdedRunOfEqualSectionsIsDimensionedAsOneSpanDividedByItsSections)
{
    // Labels one beside another along the run stood end to end and read as one number, the
    // first on a leader above the ground.
    struct Case {
        const char* what;
        std::function<void()> set;
        CRect pane;
        const char* label;  // the run's label, drawn; none: no label is seen wrong only
    } cases[] = {
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, CRect(0, 0, 476, 410), "600 @ 7"},
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(640, 480), "600 @ 7"},
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(800, 577), "600 @ 7"},
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(964, 665), "600 @ 7"},
        // A window shorter than the first: the span down to the shaft's top gives way before
        // the run's length; shorter still, lengths give way too.
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(640, 420), "600 @ 7"},
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(640, 380), nullptr},
        {"seven of 0.6 m", SetSevenShortSectionsAtTheTop, PaneOfWindow(640, 300), nullptr},
        {"four of 0.8 m", SetFourShortSectionsAtTheTop, CRect(0, 0, 476, 410), "800 @ 4"},
        {"four of 0.8 m", SetFourShortSectionsAtTheTop, PaneOfWindow(640, 480), "800 @ 4"},
        // Unequal, they are not one span: a length with no clear place gives way.
        {"unequal", SetSevenUnequalShortSectionsAtTheTop, PaneOfWindow(640, 480), nullptr},
        {"unequal", SetSevenUnequalShortSectionsAtTheTop, PaneOfWindow(800, 577), nullptr},
        {"unequal", SetSevenUnequalShortSectionsAtTheTop, PaneOfWindow(964, 665), nullptr},
    };
    CPaintedTexts painted;
    for (const Case& c : cases) {
        const std::string what = SetAndJudge(painted, c.what, c.set, c.pane);
        if (!c.label) continue;
        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, c.pane);
        std::string texts;
        for (const RecordedDrawCall& t : CallsOf(dc.Drawing(), AfxDrawCall::Text))
            texts += "[" + t.text.ToUtf8() + "]";
        EXPECT_NE(std::string::npos, texts.find(std::string("[") + c.label)) << what << ": " << texts;
        // Each section of the run stays marked: a line from the wall to the run's dimension line
        // (10 mm out at 96 dots per inch, less the unit of white at the wall) at every boundary
        // inside it; the thickness's lines reach 4 mm out, the lengths' own 10 mm and over.
        const double mm = 96 / 25.4;
        std::map<std::pair<int, int>, int> across;
        for (const RecordedDrawCall& l : CallsOf(dc.Drawing(), AfxDrawCall::Line)) {
            const int length = std::abs(l.points[1].x - l.points[0].x);
            if (l.points[0].y == l.points[1].y && length > 5 * mm && length < 9.5 * mm)
                ++across[std::minmax(l.points[0].x, l.points[1].x)];
        }
        int most = 0;
        for (const auto& lines : across) most = std::max(most, lines.second);
        const int sections = std::atoi(std::strchr(c.label, '@') + 1);
        EXPECT_GE(most, sections - 1) << what;
    }
}

TEST_F(ScaleFigureGivingWayTest, AWindowShorterThanTheFirstLeavesNoLabelSeenWrong)
{
    // The main frame has no least size: the window manager lets it shrink to 640 x 300. There
    // lengths stood on one another or on a leader past the ground.
    CPaintedTexts painted;
    for (const char* file : {"project-side-view-short-sections.zkr", "project-ring-pitch-1.68e-5.zkq"}) {
        CZelkoDoc doc;
        ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
        ASSERT_TRUE(doc.OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/damaged/") + file));
        for (int height : {300, 320, 340, 360}) {
            for (int width : {640, 800}) {
                const CRect pane = PaneOfWindow(width, height);
                for (const std::string& fault : PaintedPaneFaults(painted, pane, true))
                    ADD_FAILURE() << file << " " << width << "x" << height << ": " << fault;
            }
        }
    }
}
