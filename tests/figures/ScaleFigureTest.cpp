// The scale figure of the figure pane, drawn into the recording device context at 96 dots per
// inch: 1 mm = 3 units, 5 mm = 18, 10 mm = 37, 15 mm = 56, 16 mm = 60, 25 mm = 94, 30 mm = 113,
// 55 mm = 207; the base font is 15 high (11.8 pt), the small fonts 10 (a byte is 5 wide).
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "calc/Enums.h"
#include "figures/ScaleFigure.h"
#include "figures/ScaleFigurePane.h"
#include "framework/headless/HeadlessTest.h"
#include "tests/figures/FigureTesting.h"

using namespace figure_testing;

namespace {

class ScaleFigureTest : public FigureModelTest {
protected:
    std::vector<RecordedDrawCall> Draw(int cx = 800, int cy = 800) { return DrawPane(UI(), CRect(0, 0, cx, cy)); }
};

// H-sections are the only polylines of the figure; the direction shows in the outline's first
// stroke (across the member) and its seventh point (on the far flange).
std::vector<RecordedDrawCall> HSections(const std::vector<RecordedDrawCall>& calls, int direction)
{
    std::vector<RecordedDrawCall> out;
    for (const RecordedDrawCall& c : CallsOf(calls, AfxDrawCall::Polyline)) {
        const CPoint a = c.points[0], b = c.points[1], in = c.points[6];
        int d = 0;
        if (a.y == b.y) d = in.y < a.y ? HSectionUp : HSectionDown;
        else d = in.x < a.x ? HSectionLeft : HSectionRight;
        if (d == direction) out.push_back(c);
    }
    return out;
}

// The rows of the rings on the side view's right wall: the H-sections drawn right of the
// shaft's right wall, one per ring, by the middle of their stroke.
std::vector<int> RightWallRingRows(const std::vector<RecordedDrawCall>& calls)
{
    const auto rings = HSections(calls, HSectionLeft);
    int right = 0;
    for (const RecordedDrawCall& c : rings) right = std::max<int>(right, c.points[0].x);
    std::vector<int> ys;
    for (const RecordedDrawCall& c : rings)
        if (c.points[0].x == right) ys.push_back((c.points[0].y + c.points[1].y) / 2);
    return ys;
}

// The side view's bottom line: the outline's only line drawn from right to left; -1 without one.
int BottomLineY(const std::vector<RecordedDrawCall>& calls)
{
    for (const RecordedDrawCall& c : CallsOf(calls, AfxDrawCall::Line))
        if (c.points[0].y == c.points[1].y && c.points[0].x > c.points[1].x) return c.points[0].y;
    return -1;
}

TEST_F(ScaleFigureTest, CircularShaftIsPlacedAndScaledAsWorkedOutByHand)
{
    // D 3 m, 10 m deep from the ground, rings at 1 m. Margins: top 18, gap 56, bottom 18,
    // left 37, band 56, right 207 (rings). scale = min((800-37-56-207)/3, (800-18-56-18)/13)
    // = 708/13 = 54.46 units/m (the plan is 163 < 188 wide, under the 50 mm limit).
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
    AddFrame(0, 0, 1.0, 10.0);
    auto calls = Draw();

    // Plan 163 x 163 from (93, 18), moved right by 400 - (81 + 93) = 226 to centre at x 400.
    auto ellipses = CallsOf(calls, AfxDrawCall::Ellipse);
    ASSERT_EQ(2u, ellipses.size());
    EXPECT_EQ(CRect(319, 18, 483, 182), ellipses[0].rect);
    EXPECT_EQ(CRect(320, 19, 482, 181), ellipses[1].rect);  // the inner face, half a millimetre in
    // Diameter 16 mm right of the plan: line at 482 + 60; label "3000" (20 x 10) upwards,
    // its lower end at the middle 99 + 10, left of the line by 10 * 5 / 4.
    EXPECT_TRUE(HasLine(calls, CPoint(542, 18), CPoint(542, 181)));
    const RecordedDrawCall* diameter = TextCall(calls, "3000");
    ASSERT_NE(nullptr, diameter);
    EXPECT_EQ(CPoint(530, 109), diameter->points[0]);
    EXPECT_EQ(900, diameter->font.lfEscapement);

    // Ground line at 18 + 163 + 56 = 237; side view down to 237 + trunc(10 x 54.46) = 781.
    EXPECT_TRUE(HasLine(calls, CPoint(0, 237), CPoint(800, 237)));
    EXPECT_TRUE(HasLine(calls, CPoint(319, 237), CPoint(482, 237)));  // shaft top
    EXPECT_TRUE(HasLine(calls, CPoint(482, 781), CPoint(319, 781)));  // shaft bottom
    EXPECT_TRUE(HasLine(calls, CPoint(320, 237), CPoint(320, 781)));  // inner face
    // One plate for the whole depth from the ground: no total, the band "10000" 10 mm left,
    // its thickness 4 mm left.
    const RecordedDrawCall* band = TextCall(calls, "10000");
    ASSERT_NE(nullptr, band);
    auto texts = CallsOf(calls, AfxDrawCall::Text);
    EXPECT_EQ(1, std::count_if(texts.begin(), texts.end(), [](const RecordedDrawCall& t) { return t.text == "10000"; }));
    EXPECT_EQ(CPoint(282 - 12, 509 + 12), band->points[0]);
    const RecordedDrawCall* thickness = TextCall(calls, "t = 2.7mm");
    ASSERT_NE(nullptr, thickness);
    EXPECT_EQ(CPoint(304 - 12, 509 + 22), thickness->points[0]);

    // Rings: 11 marks (top and every metre) on both walls, symbol 10, plate 1. The mark at
    // 3 m stands at 237 + trunc(3 x 54.46) = 400, x = 482 + (10 - 1) / 2 on the right wall.
    auto rings = HSections(calls, HSectionLeft);
    EXPECT_EQ(22u, rings.size());
    auto at = [&](CPoint p) {
        return std::any_of(rings.begin(), rings.end(), [&](const RecordedDrawCall& c) { return c.points[0] == p; });
    };
    EXPECT_TRUE(at(CPoint(486, 395)));
    EXPECT_TRUE(at(CPoint(325, 395)));  // left wall: 319 + 5 + 1
    EXPECT_TRUE(at(CPoint(486, 776))) << "the lowest ring on the bottom line";

    // Titles: "平面図" (45 x 15) one character right of the corner and 3 down; "単位(mm)" ends
    // one character left of the right edge; "側面図" one top margin above the ground line.
    ASSERT_NE(nullptr, TextCall(calls, "平面図"));
    EXPECT_EQ(CPoint(7, 3), TextCall(calls, "平面図")->points[0]);
    EXPECT_EQ(CPoint(800 - 7 - 60, 3), TextCall(calls, "単位(mm)")->points[0]);
    EXPECT_EQ(CPoint(7, 222), TextCall(calls, "側面図")->points[0]);
    EXPECT_TRUE(HasLine(calls, CPoint(400, 0), CPoint(400, 7))) << "the centre line starts at the top";
}

TEST_F(ScaleFigureTest, GroundSymbolIsTwoHatchedPatchesSizedFromTheBaseFont)
{
    // The base font is 15 high: s = 2 x (15 / 2) = 14, a = 7, b = 3, c = 1; the symbol hangs
    // under the ground line (237) at the pane's left edge.
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
    AddFrame(0, 0, 1.0, 10.0);
    auto calls = Draw();
    const int Y = 237;
    const CPoint strokes[][2] = {
        {{0, Y + 7}, {7, Y}},          {{3, Y + 7}, {10, Y}},         {{7, Y + 7}, {14, Y}},
        {{14, Y + 7}, {21, Y}},        {{17, Y + 7}, {24, Y}},        {{21, Y + 7}, {28, Y}},
        {{14, Y}, {17, Y + 3}},        {{11, Y + 1}, {15, Y + 4}},    {{10, Y + 3}, {14, Y + 7}},
        {{28, Y}, {35, Y + 7}},        {{25, Y + 1}, {31, Y + 7}},    {{24, Y + 3}, {28, Y + 7}},
    };
    for (const auto& s : strokes)
        EXPECT_TRUE(HasLine(calls, s[0], s[1])) << s[0].x << "," << s[0].y << " to " << s[1].x << "," << s[1].y;
}

TEST_F(ScaleFigureTest, OvalShaftShowsItsEndsBeamsAndTheChainBelowThePlan)
{
    // 3 x 6 m, 10 m deep, two beams per side (the oval default). Band 37 + 56, right 207, gap
    // 113: scale = min(463 / 6, 651 / 13) = 50.08; plan 300 x 150 moved to (250, 18).
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    g_VerticalBeamsPerSide = 2;
    AddFrame(0, -1, 0, 10.0);
    auto calls = Draw();

    auto arcs = CallsOf(calls, AfxDrawCall::Arc);
    ASSERT_EQ(4u, arcs.size());
    EXPECT_EQ(CRect(250, 18, 401, 169), arcs[0].rect);
    EXPECT_EQ((std::vector<CPoint>{CPoint(325, 18), CPoint(325, 168)}), arcs[0].points);
    EXPECT_EQ(CRect(400, 18, 551, 169), arcs[1].rect);
    EXPECT_TRUE(HasLine(calls, CPoint(325, 18), CPoint(475, 18)));
    // The beams at the centres of the end circles, in the plate (symbol 10).
    auto up = HSections(calls, HSectionUp);
    ASSERT_EQ(2u, up.size());
    EXPECT_EQ(CPoint(320, 29), up[0].points[0]);
    EXPECT_EQ(CPoint(470, 29), up[1].points[0]);
    // L 16 mm below the plan (line 168 + 60), its label above it: centred it would cross the
    // centre line at 400, so it steps aside by half its height (5) until a unit clear of it.
    EXPECT_EQ(CPoint(375, 216), TextCall(calls, "6000")->points[0]);
    // The chain 10 mm below: 1500, 3000, 1500 on one line at 205, labels at 193 (the middle
    // one beside the centre line).
    EXPECT_TRUE(HasLine(calls, CPoint(250, 205), CPoint(325, 205)));
    EXPECT_TRUE(HasLine(calls, CPoint(325, 205), CPoint(475, 205)));
    EXPECT_TRUE(HasLine(calls, CPoint(475, 205), CPoint(550, 205)));
    auto texts = CallsOf(calls, AfxDrawCall::Text);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const RecordedDrawCall& t) {
        return t.text == "3000" && t.points[0] == CPoint(375, 193) && t.font.lfEscapement == 0;
    }));

    // Four beams per side: the straight part is labelled as one spacing chain.
    g_VerticalBeamsPerSide = 4;
    calls = Draw();
    EXPECT_NE(nullptr, TextCall(calls, "1000 @ 3 = 3000"));
    EXPECT_EQ(4u, HSections(calls, HSectionUp).size());
}

TEST_F(ScaleFigureTest, RectangularShaftWithRingsShowsItsJointsInBothUnitSystems)
{
    // 3 x 5 m, 8 m deep, rings, no beams, 4 joints. The plan hits the 60 mm limit: scale
    // 226 / 5 = 45.2; plan 226 x 135 moved to (287, 37). Symbol 9, e = 4, k = 5.
    SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
    g_VerticalBeamsPerSide = 0;
    AddFrame(0, 0, 1.0, 8.0);
    g_JointCount = 4;
    struct Units {
        int system;
        double factor;  // joint positions are kept in mm (SI) or cm (conventional units)
    } units[] = {{UnitSystem::SI, 1}, {UnitSystem::Conventional, 0.1}};
    std::vector<RecordedDrawCall> first;
    for (const Units& u : units) {
        g_UnitSystem = u.system;
        g_JointPositionsLong[0] = 1500 * u.factor;
        g_JointPositionsLong[1] = 2000 * u.factor;
        g_JointPositionsShort[0] = 1000 * u.factor;
        g_JointPositionsShort[1] = 1200 * u.factor;
        auto calls = Draw();
        // Outlines: 4 outside the plate, the plate, the ring band.
        EXPECT_TRUE(HasLine(calls, CPoint(283, 33), CPoint(518, 33)));
        EXPECT_TRUE(HasLine(calls, CPoint(287, 37), CPoint(514, 37)));
        EXPECT_TRUE(HasLine(calls, CPoint(292, 42), CPoint(509, 42)));
        EXPECT_EQ(CPoint(375, 220), TextCall(calls, "5000")->points[0]);  // beside the centre line
        // The top joint 1500 mm (67 units) from the left corner, 5 above the plate: its
        // chain on a line 4 mm above the plate, "1500.0" centred over the first part.
        EXPECT_TRUE(HasLine(calls, CPoint(287, 22), CPoint(354, 22)));
        const RecordedDrawCall* joint = TextCall(calls, "1500.0");
        ASSERT_NE(nullptr, joint) << u.system;
        EXPECT_EQ(CPoint(305, 10), joint->points[0]);
        EXPECT_NE(nullptr, TextCall(calls, "3500.0"));
        // Its splice plates, open towards each other, and the tick outside.
        EXPECT_TRUE(HasLine(calls, CPoint(345, 32), CPoint(363, 32)));
        EXPECT_TRUE(HasLine(calls, CPoint(363, 43), CPoint(345, 43)));
        EXPECT_TRUE(HasLine(calls, CPoint(354, 28), CPoint(354, 32)));
        if (first.empty()) first = calls;
        else EXPECT_EQ(first.size(), calls.size()) << "both unit systems draw the same figure";
    }
}

TEST_F(ScaleFigureTest, EightJointsChainTwoJointsOnEverySide)
{
    // The shaft of the joints test with 8 joints: plan (287, 37)-(513, 172), scale 45.2,
    // k = 5, chains 4 mm - k = 10 and 10 mm - k = 32 beyond the joints.
    SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
    AddFrame(0, 0, 1.0, 8.0);
    g_JointCount = 8;
    const double longSide[] = {1000, 1200, 1500, 1800}, shortSide[] = {600, 700, 800, 900};
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = longSide[i];
        g_JointPositionsShort[i] = shortSide[i];
    }
    auto calls = Draw();
    struct Chain {
        const char* side;
        std::vector<CPoint> line;  // the dimension line's ends, joint by joint
        std::vector<const char*> labels;
    } chains[] = {
        // Joints at 287 + 45 and 513 - 54, 5 above the plate: line at 32 - 10.
        {"top", {{287, 22}, {332, 22}, {459, 22}, {513, 22}}, {"1000.0", "2800.0", "1200.0"}},
        // 287 + 67 and 513 - 81, 5 below: line at 177 + 32.
        {"bottom", {{287, 209}, {354, 209}, {432, 209}, {513, 209}}, {"1500.0", "1700.0", "1800.0"}},
        // 37 + 27 and 172 - 31, 5 left of the plate: line at 282 - 10.
        {"left", {{272, 37}, {272, 64}, {272, 141}, {272, 172}}, {"600.0", "1700.0", "700.0"}},
        // 37 + 36 and 172 - 40, 5 right: line at 518 + 32.
        {"right", {{550, 37}, {550, 73}, {550, 132}, {550, 172}}, {"800.0", "1300.0", "900.0"}},
    };
    for (const Chain& c : chains) {
        for (size_t i = 0; i + 1 < c.line.size(); ++i)
            EXPECT_TRUE(HasLine(calls, c.line[i], c.line[i + 1])) << c.side << " " << i;
        for (const char* label : c.labels) EXPECT_NE(nullptr, TextCall(calls, label)) << c.side << " " << label;
    }
    // The upper left joint's mark: plates at 282 and 292, open towards each other, ticks
    // 4 long outside them.
    EXPECT_TRUE(HasLine(calls, CPoint(282, 73), CPoint(282, 55)));
    EXPECT_TRUE(HasLine(calls, CPoint(293, 55), CPoint(293, 73)));
    EXPECT_FALSE(HasLine(calls, CPoint(283, 55), CPoint(283, 73)));
    EXPECT_TRUE(HasLine(calls, CPoint(278, 64), CPoint(282, 64)));
    EXPECT_TRUE(HasLine(calls, CPoint(293, 64), CPoint(297, 64)));
}

TEST_F(ScaleFigureTest, RectangularBeamChainEndsAtTheMembersNotAtTheSectionsInThePlate)
{
    // 3 x 5 m, 8 m deep, beams 1 m from the short sides: the plan hits the 60 mm limit again,
    // scale 45.2, plan (287, 37)-(513, 172), symbol 9, e 4; the chain 10 mm (37) below the
    // plan on the line at 209. The H-sections stand at trunc(287 + 45.2) = 332 and
    // trunc(513 - 45.2) = 467 in the plate; the members are measured from the innermost
    // outline q, and so is the chain.
    struct Case {
        const char* name;
        int ring;  // -1 none
        int beams;
        std::vector<int> chainX;  // where the chain's dimension lines start and end
        std::vector<CPoint> sectionsDown;
    } cases[] = {
        // Ring band: q.left = 287 + 1 + 4, the member's point trunc(292 + 45.2) = 337.
        {"rings, one beam", 0, 1, {287, 337, 513}, {CPoint(332 - 4, 42)}},
        // No rings: q = the plan widened by one, the second point trunc(514 - 45.2) = 468.
        {"no rings, two beams", -1, 2, {287, 332, 468, 513}, {CPoint(332 - 4, 37), CPoint(467 - 4, 37)}},
    };
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
        AddFrame(0, c.ring, 1.0, 8.0);
        g_VerticalBeamsPerSide = c.beams;
        g_VerticalBeamSpacing = 1.0;
        auto calls = Draw();
        std::vector<CPoint> down;
        for (const RecordedDrawCall& h : HSections(calls, HSectionDown))
            if (h.points[0].y < 100) down.push_back(h.points[0]);
        EXPECT_EQ(c.sectionsDown, down) << c.name;
        for (size_t i = 0; i + 1 < c.chainX.size(); ++i)
            EXPECT_TRUE(HasLine(calls, CPoint(c.chainX[i], 209), CPoint(c.chainX[i + 1], 209)))
                << c.name << ": " << c.chainX[i] << " to " << c.chainX[i + 1];
    }
}

// A 3 x 6 m oval 10 m deep on two beams a side with wales and three struts in plan, 1.5 m
// apart.
void SetOvalWithThreeStrutsInPlan()
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    g_VerticalBeamsPerSide = 2;
    AddFrame(0, -1, 0, 10.0);
    g_NoWales = 0;
    g_StrutsInPlan = 3;
    g_StrutSpacings[0] = 1.5;
    g_StrutSpacings[1] = 1.5;
}

TEST_F(ScaleFigureTest, OvalLevelWithThreeStrutsInPlanShowsTwoStrutsPerStrutMember)
{
    // Three struts in plan at the beams' ends and 1.5 m from the first: x 325, 400 and 475;
    // the side view shows the first two of them.
    SetOvalWithThreeStrutsInPlan();
    g_StrutDepthCount = 1;
    g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutLevelCount = 1;
    g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 1, 1, 1};
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].installed[0] = 1;
    auto calls = Draw();
    // The level at 281 + trunc(3 x 50.08) = 431: the wale from 320 to 480, 5 either side.
    auto walls = CallsOf(calls, AfxDrawCall::Rectangle);
    ASSERT_EQ(1u, walls.size());
    EXPECT_EQ(CRect(320, 426, 481, 437), walls[0].rect);
    std::vector<CPoint> struts;
    for (const RecordedDrawCall& c : HSections(calls, HSectionDown))
        if (c.points[0].y == 426) struts.push_back(c.points[0]);
    EXPECT_EQ((std::vector<CPoint>{CPoint(320, 426), CPoint(395, 426)}), struts);
    // Distances to the level and on to the bottom, 20 mm right of the shaft.
    EXPECT_NE(nullptr, TextCall(calls, "7000"));
    EXPECT_TRUE(HasLine(calls, CPoint(625, 431), CPoint(625, 781)));
}

TEST_F(ScaleFigureTest, OvalStrutsFollowTheWaleCountOfTheirLevelWithThreeStrutsInPlan)
{
    // The shaft above (scale 50.08, shaft top 281, struts in plan at x 325, 400 and 475, member
    // symbol 10). Each level's strut points run member by member, strut by strut; a level shows
    // two struts per strut member, from the third point on under three wales and half a
    // member down under two.
    SetOvalWithThreeStrutsInPlan();
    struct Level {
        double depth;
        int wales, struts;
    } levels[] = {{2.0, 1, 1}, {5.0, 2, 2}, {8.0, 3, 1}};
    g_StrutDepthCount = g_StrutLevelCount = 3;
    g_ConstructionStepCount = 1;
    for (int k = 0; k < 3; ++k) {
        g_StrutDepths[k] = StrutDepth{levels[k].depth, SupportKind::Strut};
        g_StrutLevels[k] = WaleStrutLevel{levels[k].depth, 0, 1, levels[k].wales, levels[k].struts};
        g_ConstructionSteps[0].installed[k] = 1;
    }
    auto calls = Draw();

    // Levels at 281 + trunc(depth x 50.08): 381, 531 and 681; an H-section's first point is
    // 5 left of its strut.
    std::vector<CPoint> struts;
    for (const RecordedDrawCall& c : HSections(calls, HSectionDown))
        if (c.points[0].y > 300) struts.push_back(c.points[0]);
    const std::vector<CPoint> expected{
        // one wale (top 376), one strut member: points 0 and 1
        CPoint(320, 376), CPoint(395, 376),
        // two wales (tops 521 and 531), two strut members: points 0 to 3, 5 lower
        CPoint(320, 526), CPoint(395, 526), CPoint(470, 526), CPoint(320, 536),
        // three wales (tops 666, 676 and 686), one strut member: points 2 and 3
        CPoint(470, 666), CPoint(320, 676)};
    EXPECT_EQ(expected, struts);
}

TEST_F(ScaleFigureTest, NegativeEccentricitySetsTheStrutsInsideTheBeamsAndIsDimensionedOutside)
{
    // 3 x 6 m oval as above: scale 50.08, plan (250, 18)-(550, 168), r 75, symbol 10, half 5.
    // Eccentricity -0.5 m (-25 units): the struts at 250 + 75 + 25 = 350 and 550 - 75 - 25.
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    g_VerticalBeamsPerSide = 2;
    AddFrame(0, -1, 0, 10.0);
    g_NoWales = 0;
    g_StrutEccentricity = -0.5;
    g_StrutDepthCount = 1;
    g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutLevelCount = 1;
    g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 1, 1, 1};
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].installed[0] = 1;
    auto calls = Draw();

    // Plan: the wales still run between the end circles' centres (plus half a member), the
    // struts between the wales (T = 11, D = 21 from the plan's edges).
    EXPECT_TRUE(HasLine(calls, CPoint(320, 29), CPoint(480, 29)));
    EXPECT_TRUE(HasLine(calls, CPoint(320, 157), CPoint(480, 157)));
    EXPECT_TRUE(HasLine(calls, CPoint(480, 147), CPoint(320, 147)));
    EXPECT_TRUE(HasLine(calls, CPoint(345, 39), CPoint(355, 39)));
    EXPECT_TRUE(HasLine(calls, CPoint(455, 147), CPoint(445, 147)));
    // The eccentricity 4 mm below the plan (line at 168 + 15) from the right circle's centre
    // to the last strut; "500" (15 x 10) on a leader beyond the strut's end.
    EXPECT_TRUE(HasLine(calls, CPoint(475, 183), CPoint(450, 183)));
    EXPECT_TRUE(HasLine(calls, CPoint(450, 183), CPoint(470, 183)));
    const RecordedDrawCall* ecc = TextCall(calls, "500");
    ASSERT_NE(nullptr, ecc);
    EXPECT_EQ(CPoint(455, 171), ecc->points[0]);

    // Side view: the wale at 281 + 150 = 431 from trunc(250 + 75.1 - 5) to
    // trunc(550 - 75.1 + 5 + 1), the struts hanging from its top at the struts' x.
    auto rects = CallsOf(calls, AfxDrawCall::Rectangle);
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(CRect(320, 426, 481, 437), rects[0].rect);
    std::vector<CPoint> struts;
    for (const RecordedDrawCall& c : HSections(calls, HSectionDown))
        if (c.points[0].y == 426) struts.push_back(c.points[0]);
    EXPECT_EQ((std::vector<CPoint>{CPoint(345, 426), CPoint(445, 426)}), struts);
}

TEST_F(ScaleFigureTest, RectangularLevelsStackTheirWalesInsideTheShaftAndMeasureFromTheBeam)
{
    // 3 x 5 m, 8 m deep, no rings, two beams 1 m from the ends: scale 45.2, side view
    // (287, 285)-(513, 646), symbol 9, half 4; beams at trunc(287 + 45.2) = 332 and
    // trunc(513 - 45.2) = 467; struts in plan at 287 + 67 = 354 and 513 - 67 = 446.
    SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
    AddFrame(0, -1, 0, 8.0);
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSpacing = 1.0;
    g_NoWales = 0;
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{8.0, SupportKind::Strut};  // on the shaft bottom
    g_StrutLevelCount = 2;
    g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 1, 2, 1};
    g_StrutLevels[1] = WaleStrutLevel{8.0, 0, 1, 2, 1};
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].installed[0] = g_ConstructionSteps[0].installed[1] = 1;
    auto calls = Draw();

    // Two wales each, from 354 - 4 to 446 + 4: at 3 m (420) one above and one below the
    // level, on the bottom (646) both lifted inside the shaft.
    std::vector<CRect> wales;
    for (const RecordedDrawCall& c : CallsOf(calls, AfxDrawCall::Rectangle)) wales.push_back(c.rect);
    EXPECT_EQ((std::vector<CRect>{CRect(350, 412, 451, 421), CRect(350, 420, 451, 429), CRect(350, 629, 451, 638),
                                  CRect(350, 637, 451, 646)}),
              wales);
    // The beams from the shaft top to the bottom; a strut at each beam under the upper wale.
    EXPECT_TRUE(HasLine(calls, CPoint(328, 285), CPoint(328, 646)));
    EXPECT_TRUE(HasLine(calls, CPoint(471, 285), CPoint(471, 646)));
    std::vector<CPoint> struts;
    for (const RecordedDrawCall& c : HSections(calls, HSectionDown))
        if (c.points[0].y > 300) struts.push_back(c.points[0]);
    EXPECT_EQ((std::vector<CPoint>{CPoint(328, 412), CPoint(463, 412), CPoint(328, 629), CPoint(463, 629)}), struts);
    // One distance, from the upper level on the wall to the lower one at the second beam
    // (trunc(513 - 45.2 + 4) = 471), 20 mm right of the wall; no closing level.
    EXPECT_TRUE(HasLine(calls, CPoint(588, 420), CPoint(588, 646)));
    EXPECT_TRUE(HasLine(calls, CPoint(471 + 3, 646), CPoint(588 + 3, 646)));
    EXPECT_NE(nullptr, TextCall(calls, "5000"));
    EXPECT_EQ(nullptr, TextCall(calls, "0"));
}

TEST_F(ScaleFigureTest, SupportsSharingALevelAreDimensionedAsOne)
{
    // The rectangular shaft above with two rows at 3 m and one on the bottom: the second row at
    // 3 m is no distance from the first, so the chain holds the one distance of 5000 and no 0
    // standing on it.
    SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
    AddFrame(0, -1, 0, 8.0);
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSpacing = 1.0;
    g_NoWales = 0;
    g_StrutDepthCount = 3;
    g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutDepths[2] = StrutDepth{8.0, SupportKind::Strut};
    g_StrutLevelCount = 3;
    g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 1, 2, 1};
    g_StrutLevels[1] = WaleStrutLevel{3.0, 0, 1, 2, 1};
    g_StrutLevels[2] = WaleStrutLevel{8.0, 0, 1, 2, 1};
    g_ConstructionStepCount = 1;
    for (int k = 0; k < 3; ++k) g_ConstructionSteps[0].installed[k] = 1;
    auto calls = Draw();
    int zeros = 0, distances = 0;
    for (const RecordedDrawCall& c : CallsOf(calls, AfxDrawCall::Text)) {
        CString text = c.text;
        text.Trim();
        zeros += text == "0";
        distances += text == "5000";
    }
    EXPECT_EQ(zeros, 0);
    EXPECT_GE(distances, 1);  // the plan's length of 5 m reads 5000 too
    EXPECT_TRUE(HasLine(calls, CPoint(588, 420), CPoint(588, 646)));
}

TEST_F(ScaleFigureTest, LevellingConcreteIsDrawnAtItsThicknessInBothUnitSystems)
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    g_VerticalBeamsPerSide = 2;
    AddFrame(0, -1, 0, 10.0);
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{10.0, SupportKind::LevellingConcrete};
    g_StrutLevelCount = 1;
    g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 1, 1, 1};
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].installed[0] = g_ConstructionSteps[0].installed[1] = 1;
    struct Units {
        int system;
        double thickness;  // mm (SI) or cm (conventional units)
    } units[] = {{UnitSystem::SI, 300}, {UnitSystem::Conventional, 30}};
    for (const Units& u : units) {
        g_UnitSystem = u.system;
        g_LevellingConcrete[0] = u.thickness;
        auto calls = Draw();
        // 0.3 m at 50.08 units/m = 15, on the bottom (781), between the inner faces.
        std::vector<CRect> grey;
        for (const RecordedDrawCall& c : CallsOf(calls, AfxDrawCall::Rectangle))
            if (c.brush.color == RGB(192, 192, 192)) grey.push_back(c.rect);
        EXPECT_EQ((std::vector<CRect>{CRect(251, 766, 550, 782)}), grey) << u.system;
        // The beams end on it; no closing level below the concrete.
        EXPECT_TRUE(HasLine(calls, CPoint(320, 281), CPoint(320, 766)));
        EXPECT_NE(nullptr, TextCall(calls, "7000"));
    }
}

TEST_F(ScaleFigureTest, NarrowPaneKeepsTheRightMarginAndGivesUpTheCentring)
{
    // 401 wide: scale = (401 - 37 - 56 - 207) / 3 = 33.67; half the plan is 50, so the plan
    // needs 50 + 93 on the left and 50 + 207 on the right, more than half the pane.
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
    AddFrame(0, 0, 1.0, 10.0);
    auto calls = Draw(401, 800);
    auto ellipses = CallsOf(calls, AfxDrawCall::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    EXPECT_EQ(401 - 207 - 2 * 50, ellipses[0].rect.left);
}

TEST_F(ScaleFigureTest, ThePaneAtItsNarrowestStillDrawsTheShaft)
{
    // The narrowest pane is the figure's margins (left 37, band, right) and a plan 10 mm (37)
    // wide; with only the margins there is no room and no scale, and the pane shows no shaft.
    struct Case {
        const char* name;
        std::function<void()> model;
        int narrowest;
    } cases[] = {
        {"circle", [] { SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0); AddFrame(0, -1, 0, 10.0); },
         37 + 56 + 94 + 37},
        {"circle with rings", [] { SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0); AddFrame(0, 0, 1.0, 10.0); },
         37 + 56 + 207 + 37},
        {"oval with beams",
         [] {
             SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
             g_VerticalBeamsPerSide = 2;
             AddFrame(0, -1, 0, 10.0);
         },
         37 + (37 + 56) + 207 + 37},
        {"rectangle of two plates",
         [] {
             SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 8.0, 0);
             g_VerticalBeamsPerSide = 0;
             g_LinerPlateCount = 2;
             g_LinerPlates[1] = g_LinerPlates[0];
             AddFrame(0, -1, 0, 4.0);
             AddFrame(1, -1, 0, 8.0);
         },
         37 + 75 + 94 + 37},
    };
    // Every shaft here is 3 m across: the plan's dimension "3000" shows that it was drawn.
    auto drawsShaft = [](const std::vector<RecordedDrawCall>& calls) { return TextCall(calls, "3000") != nullptr; };
    for (const Case& c : cases) {
        ResetModel();
        c.model();
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const int narrowest = ScaleFigurePaneMinWidth(&dc);
        EXPECT_EQ(c.narrowest, narrowest) << c.name;
        EXPECT_TRUE(drawsShaft(Draw(narrowest, 800))) << c.name;
        EXPECT_FALSE(drawsShaft(Draw(narrowest - 37, 800))) << c.name;
    }
}

TEST_F(ScaleFigureTest, EachLevelTakesItsStrutsFromItsOwnRow)
{
    // The first support at the shaft top (2 m below the ground), so no separate top level;
    // three stacked wales each. Row 0: one strut member (2 struts), row 1: two (4 struts).
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 2.0);
    g_VerticalBeamsPerSide = 2;
    AddFrame(0, -1, 0, 12.0);
    g_NoWales = 0;
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{2.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{6.0, SupportKind::Strut};
    g_StrutLevelCount = 2;
    g_StrutLevels[0] = WaleStrutLevel{2.0, 0, 1, 3, 1};
    g_StrutLevels[1] = WaleStrutLevel{6.0, 0, 1, 3, 2};
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].installed[0] = g_ConstructionSteps[0].installed[1] = 1;
    g_VerticalBeamResults[0].hasTopOverhang = 0;
    auto calls = Draw();
    std::map<int, int> perLevel;
    auto plan = CallsOf(calls, AfxDrawCall::Arc)[0].rect;
    for (const RecordedDrawCall& c : HSections(calls, HSectionDown))
        if (c.points[0].y > plan.bottom + 40) ++perLevel[c.points[0].y];
    ASSERT_EQ(3u, perLevel.size()) << "two struts at the top, two rows of two at 6 m";
    int total = 0;
    for (auto& level : perLevel) total += level.second;
    EXPECT_EQ(6, total);
    auto wales = CallsOf(calls, AfxDrawCall::Rectangle);
    EXPECT_EQ(6u, wales.size()) << "three wales per level";
    // scale 43.4 (651 / 15), ground at 130 + 113 + 18 = 261, shaft top 261 + 86 = 347: the
    // wales at the top hang below it.
    int highest = 10000;
    for (const RecordedDrawCall& w : wales) highest = std::min<int>(highest, w.rect.top);
    EXPECT_EQ(347, highest);
}

TEST_F(ScaleFigureTest, EveryRingOfADeepShaftAtHalfMetrePitchIsDrawn)
{
    // 99.999 m at 0.5 m: a ring at the top, 199 at the pitch and one on the bottom line.
    SetShaft(ShaftShape::Circular, 3.0, 0, 99.999, 0);
    AddFrame(0, 1, 0.5, 99.999);
    auto calls = Draw(600, 4000);
    auto rings = HSections(calls, HSectionLeft);
    EXPECT_EQ(2u * 201u, rings.size());
    // The lowest ring's middle lies on the side view's bottom line (the outline's only line
    // drawn from right to left).
    int lowest = 0;
    for (const RecordedDrawCall& c : rings) lowest = std::max(lowest, (c.points[0].y + c.points[1].y) / 2);
    ASSERT_NE(-1, BottomLineY(calls));
    EXPECT_EQ(BottomLineY(calls), lowest);
}

TEST_F(ScaleFigureTest, APitchFinerThanAPixelDrawsOneRingPerRowKeepingRunStartsAndTheBottomRing)
{
    // A 2 m section at 1.68e-5 m (a damaged file: about 119,000 rings) between two at 1 m, and
    // its sound twin at 0.5 m.
    auto rightWallRings = [this](double pitch) {
        ResetModel();
        SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
        AddFrame(0, 0, 1.0, 4.0);
        AddFrame(0, 1, pitch, 6.0);
        AddFrame(0, 0, 1.0, 10.0);
        return RightWallRingRows(Draw(476, 410));
    };
    const std::vector<int> sound = rightWallRings(0.5), damaged = rightWallRings(1.68e-5);
    ASSERT_EQ(13u, sound.size());
    // The twin's rings at 0 to 4 m and 6 to 10 m (the run starts at the top and at both ends of
    // the fine section, the lowest on the bottom line) are drawn where the twin has them.
    const int at4 = sound[4], at6 = sound[8];
    for (size_t i = 0; i < sound.size(); ++i)
        if (i <= 4 || i >= 8) {
            EXPECT_EQ(1, std::count(damaged.begin(), damaged.end(), sound[i])) << "ring " << i;
        }
    // Between them one ring per row of the pane, no more.
    EXPECT_TRUE(std::is_sorted(damaged.begin(), damaged.end()));
    EXPECT_TRUE(std::adjacent_find(damaged.begin(), damaged.end()) == damaged.end()) << "two rings on one row";
    EXPECT_EQ(size_t(at6 - at4 - 1), size_t(std::count_if(damaged.begin(), damaged.end(),
                                                           [&](int y) { return y > at4 && y < at6; })));
    EXPECT_EQ(sound.size() - 3 + (at6 - at4 - 1), damaged.size());
    EXPECT_EQ(sound.back(), damaged.back()) << "the lowest ring on the bottom line";
}

TEST_F(ScaleFigureTest, ARunStartAndTheBottomRingOnACrowdedLastRowAreBothDrawn)
{
    // 8 m at 1 m, then 8 to 9.999 m at 1.68e-5 m (a damaged file: about 119,000 rings) and a
    // millimetre of the first ring below it. The last row of the pane holds the fine section's
    // last rings, the run start where the ring changes and the ring on the bottom line: the two
    // that always stay are drawn there, one over the other, in place of the fine rings.
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
    AddFrame(0, 0, 1.0, 8.0);
    AddFrame(0, 1, 1.68e-5, 9.999);
    AddFrame(0, 0, 1.0, 10.0);
    const auto calls = Draw(476, 410);
    std::map<int, int> perRow;
    for (int y : RightWallRingRows(calls)) ++perRow[y];
    ASSERT_FALSE(perRow.empty());
    const int bottomRow = perRow.rbegin()->first;
    EXPECT_EQ(2, perRow[bottomRow]) << "the run start and the lowest ring on the last row";
    for (const auto& [y, count] : perRow)
        if (y != bottomRow) {
            EXPECT_EQ(1, count) << "row " << y;
        }
    // One ring per row from the top ring to 8 m and down the fine section: more rows than
    // the nine rings at 1 m, fewer than the pane is high.
    EXPECT_GT(perRow.size(), 20u);
    EXPECT_LT(perRow.size(), 410u);
    EXPECT_EQ(BottomLineY(calls), bottomRow) << "the last row is the side view's bottom line";
}

TEST_F(ScaleFigureTest, ShaftsWithoutUsableSizesDrawTheEmptyFrameAndNothingFarOff)
{
    struct Case {
        const char* name;
        int shape;
        double B, L, H, Ht;
        int sections;  // with a ring at pitch
        double pitch;
        CSize client;
    } cases[] = {
        {"new project", ShaftShape::Circular, 0, 0, 0, 0, 0, 0, {600, 500}},
        {"no diameter", ShaftShape::Circular, 0, 0, 10, 0, 1, 1.0, {600, 500}},
        {"oval without length", ShaftShape::Oval, 3, 0, 10, 0, 1, 1.0, {600, 500}},
        {"rectangle all zero", ShaftShape::Rectangular, 0, 0, 0, 0, 1, 0, {600, 500}},
        {"ring pitch zero", ShaftShape::Rectangular, 3, 5, 8, 0, 1, 0, {600, 500}},
        {"no depth", ShaftShape::Circular, 3, 0, 0, 0, 1, 1.0, {600, 500}},
        {"pane smaller than its margins", ShaftShape::Oval, 3, 6, 10, 0, 1, 1.0, {40, 40}},
    };
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(c.shape, c.B, c.L, c.H, c.Ht);
        for (int i = 0; i < c.sections; ++i) AddFrame(0, 0, c.pitch, c.H);
        auto calls = Draw(c.client.cx, c.client.cy);
        EXPECT_NE(nullptr, TextCall(calls, "平面図")) << c.name;
        EXPECT_NE(nullptr, TextCall(calls, "単位(mm)")) << c.name;
        for (const RecordedDrawCall& call : calls)
            for (const CPoint& p : call.points)
                EXPECT_TRUE(std::abs(p.x) < 5000 && std::abs(p.y) < 5000) << c.name << ": " << p.x << "," << p.y;
    }
    // A new project: the titles, the ground line with its symbol and the centre line only.
    ResetModel();
    auto calls = Draw(600, 500);
    for (AfxDrawCall::Op op : {AfxDrawCall::Ellipse, AfxDrawCall::Arc, AfxDrawCall::Polyline, AfxDrawCall::Rectangle})
        EXPECT_TRUE(CallsOf(calls, op).empty()) << op;
    EXPECT_EQ(3u, CallsOf(calls, AfxDrawCall::Text).size());
    EXPECT_TRUE(HasLine(calls, CPoint(0, 74), CPoint(600, 74))) << "ground line at 18 + 56";
}

TEST_F(ScaleFigureTest, SideViewTitleStandsAsFarAboveTheGroundWhereverTheShaftTopBelowItIs)
{
    // A rectangle's title as far above the ground line with its top at the ground as 1 m and 3 m
    // below it: lifted by that depth, in a tall pane it stood over the plan's title and out of
    // the pane.
    for (const CSize pane : {CSize(800, 800), CSize(1756, 996)}) {
        int above = -1;
        for (double top : {0.0, 1.0, 3.0}) {
            ResetModel();
            SetShaft(ShaftShape::Rectangular, 1.5, 2.5, 6.0, top);
            AddFrame(0, -1, 0, 6.0 + top);
            auto calls = Draw(pane.cx, pane.cy);
            int groundY = -1;
            for (const RecordedDrawCall& l : CallsOf(calls, AfxDrawCall::Line))
                if (l.points[0].x == 0 && l.points[0].y == l.points[1].y) groundY = l.points[0].y;
            const RecordedDrawCall* side = TextCall(calls, "側面図");
            ASSERT_NE(nullptr, side);
            if (above < 0) above = groundY - side->points[0].y;
            EXPECT_EQ(above, groundY - side->points[0].y) << "top " << top << " pane " << pane.cx;
            EXPECT_GT(side->points[0].y, TextCall(calls, "平面図")->points[0].y + 15) << "top " << top;
        }
    }
}

TEST_F(ScaleFigureTest, ShaftAboveTheGroundInterruptsTheGroundLineAndStartsAFreshBandChain)
{
    // The shaft top 1 m above the ground.
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, -1.0);
    AddFrame(0, -1, 0, 9.0);
    auto calls = Draw();
    const RecordedDrawCall* side = TextCall(calls, "側面図");
    ASSERT_NE(nullptr, side);
    // scale = 708 / 13 again (the part above the ground is not in the height): ground line at
    // 237 + trunc(1 x 54.46), the title as high as without it.
    const int groundY = 237 + 54;
    EXPECT_EQ(222, side->points[0].y);
    EXPECT_FALSE(HasLine(calls, CPoint(0, groundY), CPoint(800, groundY)));
    EXPECT_TRUE(HasLine(calls, CPoint(0, groundY), CPoint(319, groundY)));
    EXPECT_TRUE(HasLine(calls, CPoint(482, groundY), CPoint(800, groundY)));
    // "1000" above the ground on the 16 mm line, the total depth "9000" too; the band
    // chain on its own 10 mm line.
    const RecordedDrawCall* above = TextCall(calls, "1000");
    ASSERT_NE(nullptr, above);
    EXPECT_EQ(319 - 60 - 12, above->points[0].x);
    EXPECT_EQ(319 - 60 - 12, TextCall(calls, "9000")->points[0].x);
    auto texts = CallsOf(calls, AfxDrawCall::Text);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const RecordedDrawCall& t) {
        return t.text == "10000" && t.points[0].x == 319 - 37 - 12;
    }));
}

TEST_F(ScaleFigureTest, RingFlagFollowsTheStoredSections)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
    AddFrame(0, -1, 0, 5.0);
    AddFrame(0, 1, 1.0, 10.0);
    g_HasReinforcementRings = 0;
    CScaleFigure::UpdateRingFlag();
    EXPECT_EQ(1, g_HasReinforcementRings);
    g_OuterFrames[1].ringSection = -1;
    g_OuterFrames[2].ringSection = 0;  // beyond the count
    CScaleFigure::UpdateRingFlag();
    EXPECT_EQ(0, g_HasReinforcementRings);
    g_OuterFrames[1].ringSection = 0;
    Draw();
    EXPECT_EQ(1, g_HasReinforcementRings) << "drawing updates the flag";
}

}  // namespace
