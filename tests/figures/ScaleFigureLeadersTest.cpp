// The side view's column of callouts where its leaders have little room: panes whose leaders ran
// nearer each other than a reader can follow, judged as painted (CSideViewTellsJudge) at those
// panes: every label there, each read as its own span's, every leader followed by eye past the
// others (against the side view's own lines only where the column keeps its runs off them).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/ZelkoDoc.h"
#include "figures/LeaderPaths.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelGrid.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RandomShaft.h"
#include "tests/figures/ReplayedPane.h"

using namespace figure_testing;

namespace {

class ScaleFigureLeadersTest : public FigureQtTest {};

// The handed oval 80 m long on two beams, 12 m deep, judged whole at each pane (width, height).
void ExpectTheOval80JudgedWhole(std::initializer_list<std::pair<int, int>> panes)
{
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-oval-long-side-80.zkr"));
    CPaintedTexts painted;
    for (const auto& [width, height] : panes)
        for (const std::string& fault : SideViewTellsFaults(painted, CRect(0, 0, width, height)))
            ADD_FAILURE() << "pane " << width << "x" << height << ": " << fault;
}

// An oval 3 by 80 m on two beams, 12 m deep: at the first window's pane its side view is some 18
// units tall and six leaders enter it right of the shaft, three to the supports' line and the
// others past its ends to the wall. At a pitch of 4 the runs found no rows apart: they run 3
// apart, each ending where its run lies; with the shaft's top a metre below the ground, the span
// down to it is led from above the ground (below it the run would lie on the supports' first end);
// with the top above the ground, that span's run keeps off the supports' first end below it.
TEST_F(ScaleFigureLeadersTest, AShortSideViewOfManyLeadersHasEachLeaderFollowedByEye)
{
    const std::vector<CRect> panes = {CRect(0, 0, 476, 410), CRect(0, 0, 476, 415), CRect(0, 0, 491, 766)};
    CPaintedTexts painted;
    int judged = 0;
    ForEachLabelGridCase([&](const std::string& what, const CRect& pane) {
        // The grid sets its shafts at its own panes: each top of this shaft once.
        if (what.rfind("shape 1 B 3.000000 L 80.000000 H 12.000000 beams 2 rings 0 joints 8 pane 476x410 ", 0) != 0 ||
            what.find(" along 0.125") == std::string::npos || pane != CRect(0, 0, 476, 410))
            return;
        for (const CRect& p : panes) {
            ++judged;
            for (const std::string& fault : SideViewTellsFaults(painted, p, CSideViewTellsJudge::Leaders::BesideLinesNotJudged))
                ADD_FAILURE() << what << " at " << p.Width() << "x" << p.Height() << ": " << fault;
        }
    });
    EXPECT_EQ(9, judged) << "the grid no longer holds this shaft with its top below, at and above the ground";
}

// Shafts drawn at random whose leaders touched or ran side by side, each at the pane that showed it.
TEST_F(ScaleFigureLeadersTest, LeadersInATightColumnCanBeFollowedByEye)
{
    const ReplayedPane cases[] = {
        // Leaders fanning out of thin sections at the shaft's bottom a unit apart, all the same
        // way: their diagonals ran a unit apart.
        {81, "seed 81: rectangular B 73.737 L 99.999 Ht 4.688 H 19.836",
         "a wide rectangle: four labels of two thin sections at the bottom", CRect(0, 0, 767, 638)},
        {87, "seed 87: circular B 62.341 L 62.341 Ht 1.793 H 27.693", "a wide circle: a 500 and a 451 mm section",
         CRect(0, 0, 1316, 961)},
        {216, "seed 216: rectangular B 7.646 L 54.508 Ht 0.000 H 14.710",
         "a rectangle of four thin sections at its top", CRect(0, 0, 521, 665)},
        // A supports' distance's run kept two units off the ground line after the runs passing
        // its end had made room for it: it came back onto them.
        {150, "seed 150: oval B 48.058 L 74.700 Ht 3.695 H 23.313", "an oval on beams below the ground",
         CRect(0, 0, 1600, 678)},
        {279, "seed 279: oval B 91.237 L 91.237 Ht 0.000 H 16.022",
         "a squat oval under a wide plan: its column beside the plan", CRect(0, 0, 1107, 663)},
        {91, "seed 91: rectangular B 53.031 L 99.999 Ht 0.000 H 8.068", "a squat rectangle on beams",
         CRect(0, 0, 855, 757)},
        // Left of the chains the thin spans at the top had their leaders' runs touch at their
        // ends' depths; right of the shaft they run apart.
        {1223, "seed 1223: oval B 1.743 L 76.021 Ht 0.130 H 34.716",
         "a narrow oval on beams 130 mm below the ground", CRect(0, 0, 1153, 926)},
        {1115, "seed 1115: oval B 9.547 L 9.557 Ht 0.000 H 36.003", "a round oval on beams", CRect(0, 0, 990, 608)},
        // Left of the chains a thickness led to its line past the end of its run's leader, a unit
        // below it.
        {118, "seed 118: rectangular B 7.169 L 10.787 Ht 0.000 H 21.786",
         "a rectangle of a run of three 1000 mm sections", CRect(0, 0, 1683, 483)},
    };
    CPaintedTexts painted;
    for (const ReplayedPane& c : cases) {
        ASSERT_TRUE(c.Replay());
        for (const std::string& fault : SideViewTellsFaults(painted, c.pane, CSideViewTellsJudge::Leaders::BesideLinesNotJudged)) ADD_FAILURE() << c.what << ": " << fault;
    }
}

// The liner plate reaching above the shaft's top, on supports a few hundred millimetres apart:
// right of the shaft the column's runs, packed a pitch apart about their ends, lay a row or two
// off the supports' extension lines for the length of the lines and read as one double line
// with them. In the smaller panes the lines lie 8 units apart, each gap holding a band's two
// leaders running on to the wall and a supports' distance's leader ending at the lines' ends:
// the runs then pass that end a unit off unless it moves along its span out of their way.
// Judged whole, the side view's own lines too.
TEST_F(ScaleFigureLeadersTest, RunsRightOfTheShaftKeepOffTheSupportsExtensionLines)
{
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-figure-plate-above-the-shaft-top.zkq"));
    CPaintedTexts painted;
    std::vector<CRect> panes;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1920, 1080}})
        panes.push_back(PaneOfWindow(width, height));
    for (const auto& [width, height] :
         {std::pair{476, 410}, std::pair{476, 415}, std::pair{483, 811}, std::pair{491, 635}, std::pair{491, 766}})
        panes.push_back(CRect(0, 0, width, height));
    for (const CRect& pane : panes)
        for (const std::string& fault : SideViewTellsFaults(painted, pane))
            ADD_FAILURE() << "pane " << pane.Width() << "x" << pane.Height() << ": " << fault;
}

// The oval 80 m long on two beams with its supports' dimensions right of the shaft: in panes a
// little too narrow for the column to move out by the full knee step its seven leaders bent at
// one knee, and the steep slants from the texts below to runs 4 apart came within a unit or two
// of each other, a supports' distance's and a band's in turn. The knees step less there instead.
// Judged whole, the side view's own lines too.
TEST_F(ScaleFigureLeadersTest, WhereTheColumnCannotMoveOutByTheFullStepItsKneesStepLess)
{
    ExpectTheOval80JudgedWhole({{556, 878}, {568, 764}, {575, 952}, {629, 981}, {636, 512}, {674, 553}, {684, 992},
                                {694, 923}, {697, 435}});
}

// The same oval in the narrowest panes: the column stands beyond the supports' line, and the
// leaders of the liner plate's labels, on their way to the wall, ran level between the supports'
// extension lines 3 to 5 units apart, each along one of them, and a band's passed a supports'
// distance's end a unit or two off. The liner plate's labels stand above the ground beside the
// wall instead, their leaders slanting down across the lines into their spans; the supports'
// distances keep their column. Judged whole, the side view's own lines too.
TEST_F(ScaleFigureLeadersTest, InTheNarrowestPanesTheLabelsLedToTheWallStandAboveTheGroundBesideIt)
{
    ExpectTheOval80JudgedWhole({{476, 410}, {476, 415}, {483, 811}, {491, 635}, {491, 766}});
}

// Left of the chains the knees step fully or not at all: in this deep rectangle the column left
// of the chains, its knees stepping by two, was taken before the one right of the shaft, and the
// first band's leader, at its end's depth two units off the next extension line, ran along it.
TEST_F(ScaleFigureLeadersTest, LeftOfTheChainsTheKneesStepFullyOrNotAtAll)
{
    const ReplayedPane c{2018, "seed 2018: rectangular B 11.525 L 87.874 Ht 0.000 H 62.690",
                         "a deep rectangle of ten sections: \"t = 6.0mm\" along the extension line below it",
                         CRect(0, 0, 609, 981)};
    ASSERT_TRUE(c.Replay());
    CPaintedTexts painted;
    for (const std::string& fault : SideViewTellsFaults(painted, c.pane))
        ADD_FAILURE() << c.what << ": " << fault;
}

// Of the plans the column may take, one whose leaders keep apart from each other was taken
// although a leader of it ran along a line the side view draws, where another plan kept every
// leader off the lines: a band's leader level a unit or two off its extension line for 13 units,
// the top's leader along the ground line for 28. The plans weigh their leaders against the
// lines too. Judged whole, the side view's own lines too.
TEST_F(ScaleFigureLeadersTest, OfPlansEquallyFollowedTheColumnTakesOneWhoseLeadersKeepOffTheLines)
{
    const ReplayedPane cases[] = {
        {29, "seed 29: rectangular B 2.635 L 5.416 Ht 0.000 H 47.287",
         "a deep rectangle: \"t = 3.2mm\" along the extension line at its band's end", CRect(0, 0, 569, 998)},
        {48, "seed 48: oval B 1.366 L 2.030 Ht 0.005 H 33.045",
         "a small oval whose top stands 5 mm off the ground: \"5\" along the ground line", CRect(0, 0, 498, 671)},
    };
    CPaintedTexts painted;
    for (const ReplayedPane& c : cases) {
        ASSERT_TRUE(c.Replay());
        for (const std::string& fault : SideViewTellsFaults(painted, c.pane))
            ADD_FAILURE() << c.what << ": " << fault;
    }
}

// The column weighs its leaders by whether two come nearer than a gap, settling pieces far apart
// without measuring them: it must answer as the least distance between them does, also where
// the pieces' boxes lie the gap apart on one axis and overlap on the other. Paths whose boxes
// it takes for the gap apart (settled without weighing a piece) never come nearer.
TEST(LeaderPathsTest, PathsComeNearerExactlyWhereTheirLeastDistanceIsShorter)
{
    const struct {
        const char* what;
        std::vector<CPoint> a, b;
    } cases[] = {
        {"level runs 3 apart", {{0, 0}, {40, 0}}, {{0, 3}, {40, 3}}},
        {"level runs 2 apart", {{0, 0}, {40, 0}}, {{10, 2}, {50, 2}}},
        {"crossing", {{0, 0}, {40, 40}}, {{0, 40}, {40, 0}}},
        {"end to end 3 apart along", {{0, 0}, {10, 0}}, {{13, 0}, {30, 0}}},
        {"a fan passing an end diagonally", {{0, 10}, {6, 4}, {40, 4}}, {{8, 8}, {8, 30}}},
        {"boxes overlapping across, 3 apart down", {{0, 0}, {10, 0}, {10, 5}}, {{5, 8}, {20, 8}}},
        {"a slant's box over a run's end, 3 apart", {{0, 0}, {30, 30}}, {{33, 0}, {60, 0}}},
        {"a point 2 below a run", {{0, 0}, {40, 0}}, {{20, 2}}},
        {"an empty path", {{0, 0}, {40, 0}}, {}},
    };
    for (const auto& c : cases) {
        const LeaderPath a = PathOf(c.a), b = PathOf(c.b);
        for (const double gap : {1.0, 3.0, 4.0}) {
            EXPECT_EQ(DistanceBetween(a, b) < gap, ComeNearer(a, b, gap)) << c.what << ", gap " << gap;
            if (BoundsApart(BoundsOf(a), BoundsOf(b), gap) || BoundsApart(BoundsOf(b), BoundsOf(a), gap)) {
                EXPECT_FALSE(DistanceBetween(a, b) < gap) << c.what << ", gap " << gap;
            }
        }
    }
}

}  // namespace
