// Where the members stand, as the calculation and the pages, figures and chapters all take it:
// the edges of one level, the loads of the beams along the wale in both layouts, the wale's
// length, the section that loads the wale, the strut's clear length in every unit and the ring it
// allows for, and the joints of a ring on its sides.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/MemberLayout.h"

TEST(MemberLayout, DepthsWithinATenthOfAMillimetreAreOneLevel)
{
    struct Case {
        double a, b;
        bool same;
    } cases[] = {
        {5.0, 5.0, true},
        {5.0, 5.00001, true},     // the tolerance itself is one level
        {5.0, 4.99999, true},
        {5.0, 5.0000101, false},  // a hair beyond it is not
        {5.0, 5.001, false},      // a millimetre, the finest depth the pages take, never is
        {0.0, -0.000005, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSameLevel(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(IsSameLevel(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

// Each row a step installs stands for its own level, also beside rows of its depth; the levelling
// concrete is no strut row and counts no level.
TEST(MemberLayout, EachInstalledStrutRowIsItsOwnLevel)
{
    const StrutDepth rows[] = {{2.0, SupportKind::Strut}, {5.0, SupportKind::Strut}, {5.0, SupportKind::Strut},
                               {5.0, SupportKind::Strut}, {12.0, SupportKind::LevellingConcrete}};
    struct Case {
        std::vector<int> installed;
        std::vector<std::vector<int>> visits;  // {j, k, level}
    } cases[] = {
        {{0, 2}, {{0, 0, 0}, {1, 2, 2}}},
        {{3, 1}, {{0, 1, 1}, {1, 3, 3}}},
        {{2, 4}, {{0, 2, 2}}},
        {{0, 1, 2, 3, 4}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ConstructionStep step{};
        for (int k : c.installed) step.installed[k] = 1;
        std::vector<std::vector<int>> visits;
        const int count = ForEachInstalledStrutRow(5, rows, step, [&](int j, int k, int level) { visits.push_back({j, k, level}); });
        EXPECT_EQ(visits, c.visits);
        EXPECT_EQ(count, int(c.visits.size()));
    }
    // Rows beyond the count given are not read.
    ConstructionStep all{};
    for (int& mark : all.installed) mark = 1;
    EXPECT_EQ(ForEachInstalledStrutRow(2, rows, all, [](int, int, int) {}), 2);
}

TEST(MemberLayout, BeamLoadsAlongTheWale)
{
    // Beams 3.0 m apart, flange 0.3 m. At the nodes the loads stand a spacing apart; in the
    // straight part the end beams stand half a flange inside the ends, so with two beams a side
    // the one span is s − F, with more the end spans are s − F/2 and the inner ones s.
    struct Case {
        int n;
        int layout;
        std::vector<double> positions;
    } cases[] = {
        {2, VerticalBeamLayout::AtNodes, {0.0, 3.0}},
        {2, VerticalBeamLayout::InStraightPart, {0.0, 2.7}},
        {3, VerticalBeamLayout::InStraightPart, {0.0, 2.85, 5.7}},
        {4, VerticalBeamLayout::InStraightPart, {0.0, 2.85, 5.85, 8.7}},
        {4, VerticalBeamLayout::AtNodes, {0.0, 3.0, 6.0, 9.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " beams, layout " << c.layout);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(WaleLoadPosition(i, c.n, 3.0, 0.3, c.layout), c.positions[i], 1e-12);
        // The last load is the wale's far end (no offset): the wale spans the loads.
        EXPECT_NEAR(WaleLength((c.n - 1) * 3.0, c.layout, 0.3, 0.0), c.positions.back(), 1e-12);
    }
}

TEST(MemberLayout, TheGapBetweenBeamsInTheStraightPartClosesAtTheFlange)
{
    EXPECT_NEAR(StraightPartBeamGap(2, 3.0, 0.3), 2.7, 1e-12);
    EXPECT_NEAR(StraightPartBeamGap(3, 3.0, 0.3), 2.85, 1e-12);
    // Two beams a side a flange apart stand on one another; with more, half a flange apart.
    EXPECT_EQ(StraightPartBeamGap(2, 0.3, 0.3), 0.0);
    EXPECT_EQ(StraightPartBeamGap(5, 0.15, 0.3), 0.0);
    EXPECT_LT(StraightPartBeamGap(2, 0.2, 0.3), 0.0);
}

TEST(MemberLayout, WaleLengthTakesTheFlangeOnlyInTheStraightPartAndTheOffsetAtBothEnds)
{
    struct Case {
        int layout;
        double eccentricity;
        double length;
    } cases[] = {
        {VerticalBeamLayout::AtNodes, 0.0, 1.57},
        {VerticalBeamLayout::AtNodes, 0.15, 1.87},
        {VerticalBeamLayout::AtNodes, -0.1, 1.37},
        {VerticalBeamLayout::InStraightPart, 0.0, 1.37},
        {VerticalBeamLayout::InStraightPart, -0.685, 0.0},  // the struts meet in the middle
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WaleLength(1.57, c.layout, 0.2, c.eccentricity), c.length, 1e-12) << c.layout << " " << c.eccentricity;
}

TEST(MemberLayout, TheWaleIsLoadedByTheFirstSectionCarryingABeamReaction)
{
    OuterFrameResult frames[kMaxOuterFrames + 1] = {};
    EXPECT_EQ(WaleReferenceSection(3, frames), 0);  // none loaded
    EXPECT_EQ(WaleReferenceSection(0, frames), 0);
    EXPECT_EQ(WaleReferenceSection(-1, frames), 0);
    frames[2].beamReaction = 7.5;
    frames[4].beamReaction = 15.0;
    EXPECT_EQ(WaleReferenceSection(5, frames), 2);
    EXPECT_EQ(WaleReferenceSection(2, frames), 0);  // the loaded ones lie beyond the count
    frames[1].beamReaction = -0.001;               // a reaction of either sign loads the wale
    EXPECT_EQ(WaleReferenceSection(5, frames), 1);
    // Never beyond the table, whatever the count says.
    OuterFrameResult unloaded[kMaxOuterFrames + 1] = {};
    unloaded[kMaxOuterFrames].beamReaction = 1.0;
    EXPECT_EQ(WaleReferenceSection(kMaxOuterFrames + 1, unloaded), 0);
}

TEST(MemberLayout, StrutClearLengthIsOneLengthInEveryUnit)
{
    // B 3.0 m, ring H-150 at one end, beam H-200 and wale H-250 at both:
    // 3000 − 150 − 2·(200 + 250) = 1950 mm.
    EXPECT_NEAR(StrutClearLengthAcross(3.0, 150, 200, 250, 1.0), 1950.0, 1e-9);
    EXPECT_NEAR(StrutClearLengthAcross(3.0, 150, 200, 250, 0.1), 195.0, 1e-9);
    EXPECT_NEAR(StrutClearLengthAcross(3.0, 150, 200, 250, 0.001), 1.95, 1e-12);
    // Without a ring the allowance stands in; without wales nothing does.
    EXPECT_NEAR(StrutClearLengthAcross(3.0, kStrutRingAllowance, 200, 0.0, 1.0), 2550.0, 1e-9);
    // Members that fill the short side leave exactly nothing, in metres too (the pages refuse
    // a strut without room, the calculation divides by its length).
    EXPECT_EQ(StrutClearLengthAcross(0.5, 100, 200, 0.0, 1.0), 0.0);
    EXPECT_EQ(StrutClearLengthAcross(0.5, 100, 200, 0.0, 0.001), 0.0);
    EXPECT_LT(StrutClearLengthAcross(0.5, 100, 200, 50, 0.001), 0.0);
}

TEST(MemberLayout, TheStrutAllowsForTheHighestRingElseFiftyMillimetres)
{
    SteelSection steel[4] = {};
    steel[0].height = 150;
    steel[1].height = 200;
    steel[2].height = 200;
    steel[3].height = 300;  // beyond the catalogue of three rows below
    struct Case {
        const char* what;
        std::vector<int> rings;
        int highest;
        double height;
    } cases[] = {
        {"no section has a ring", {-1, -1}, -1, 50.0},
        {"no section at all", {}, -1, 50.0},
        {"the highest ring, wherever it stands", {0, -1, 1}, 1, 200.0},
        {"the first of two equal rings", {2, 1, 0}, 2, 200.0},
        {"a ring the catalogue does not hold counts as none", {3, 0}, 0, 150.0},
        {"only such a ring: the allowance", {3}, -1, 50.0},
    };
    for (const Case& c : cases) {
        std::vector<OuterFrame> frames(c.rings.size(), OuterFrame{});
        for (size_t i = 0; i < c.rings.size(); ++i) frames[i].ringSection = c.rings[i];
        const int ring = HighestRingSection(int(frames.size()), frames.data(), steel, 3);
        EXPECT_EQ(ring, c.highest) << c.what;
        EXPECT_EQ(StrutRingHeight(ring, steel), c.height) << c.what;
    }
}

TEST(MemberLayout, JointsLeaveARingPieceOnlyShortOfTheFarCornerAndOfEachOther)
{
    // A side of 1.000 m; positions in mm (SI) and cm (conventional units).
    const double mm = JointPositionToMetres(true), cm = JointPositionToMetres(false);
    struct Case {
        double taken, toMetres;
        bool leaves;
    } cases[] = {
        {999.0, mm, true},
        {999.99, mm, true},     // a hundredth of a millimetre is still a piece
        {1000.0, mm, false},    // on the far corner or on its partner
        {1008.0, mm, false},    // past it
        {99.9, cm, true},
        {100.0, cm, false},
        {std::nan(""), mm, false},
    };
    for (const Case& c : cases) EXPECT_EQ(LeavesRingPiece(c.taken, 1.0, c.toMetres), c.leaves) << c.taken;

    // A side whose joints are not mid-side holds two, one from each corner, but the short side
    // one where the long side has its joints mid-side.
    const int32_t neitherMid[2] = {0, 0}, longMid[2] = {1, 0}, shortMid[2] = {0, 1};
    EXPECT_EQ(JointsOnSide(0, neitherMid), 2);
    EXPECT_EQ(JointsOnSide(1, neitherMid), 2);
    EXPECT_EQ(JointsOnSide(0, shortMid), 2);
    EXPECT_EQ(JointsOnSide(1, longMid), 1);
}
