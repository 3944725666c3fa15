// The side view's column of callouts on its own, on the recording device context: what it
// weighs of the lines drawn holds however the fittings and the drawing of one layout interleave
// with the lines drawn between them.
#include <cstdlib>
#include <vector>

#include "figures/SideCalloutColumn.h"
#include "tests/figures/FigureDCFixture.h"
#include "tests/figures/FigureTesting.h"

namespace {

class SideCalloutColumnTest : public figure_testing::FigureDCFixture {
protected:
    // The leader a column of one label drawn right of a wall at x 200 gives the span from depth
    // 100 to 140 below the ground, with a level line drawn across where that leader would run
    // level into the wall (the supports' extension line at depth 120): before the column is
    // fitted, between its fitting and its drawing, or only in a trial forgotten before it is
    // drawn.
    enum When { LineFirst, LineBetween, LineForgotten, NoLine };
    std::vector<CPoint> LeaderDrawn(When when)
    {
        FreshFigure();
        CFigureDC& fig = *m_fig;
        SideCalloutRoom room;
        room.wallX = 200;
        room.kneeX = 210;
        room.x = 230;
        room.limit = 400;
        room.upperTop = 0;
        room.groundY = 50;
        room.lowerTop = 52;
        room.bottomY = 300;
        room.lowerBottom = 390;
        // Its fitting lays the column out in the room then, weighing what is drawn so far.
        room.onlyClear = true;
        CSideCalloutColumn column({room});
        column.Add(&fig, "t = 4.0mm", 100, 140, 150);
        const CPoint from(190, kRow), to(220, kRow);
        if (when == LineFirst) fig.KeepClearOf(from, to);
        if (when == LineForgotten) {
            fig.BeginTrial();
            fig.KeepClearOf(from, to);
        }
        EXPECT_TRUE(column.Fits(&fig));
        if (when == LineBetween) fig.KeepClearOf(from, to);
        if (when == LineForgotten) fig.EndTrial();
        column.Draw(&fig);
        const auto polylines = figure_testing::CallsOf(UI().Drawing(), AfxDrawCall::Polyline);
        return polylines.size() == 1 ? polylines[0].points : std::vector<CPoint>{};
    }

    static constexpr int kRow = 120;
};

TEST_F(SideCalloutColumnTest, ALineDrawnAfterTheFittingIsKeptOffAsOneDrawnBefore)
{
    const std::vector<CPoint> alone = LeaderDrawn(NoLine), lineFirst = LeaderDrawn(LineFirst);
    // Alone the leader runs level at its span's middle into the wall; with the line there it
    // runs a reader's gap off it.
    ASSERT_EQ(3u, alone.size());
    EXPECT_EQ(kRow, alone[1].y);
    ASSERT_EQ(3u, lineFirst.size());
    EXPECT_GE(std::abs(lineFirst[1].y - kRow), 3);
    // A line drawn between the fitting and the drawing counts as one drawn before; one drawn
    // in a trial and forgotten again, as none.
    EXPECT_EQ(lineFirst, LeaderDrawn(LineBetween));
    EXPECT_EQ(alone, LeaderDrawn(LineForgotten));
}

}  // namespace
