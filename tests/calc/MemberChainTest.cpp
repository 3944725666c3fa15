// The member calculations one after another, as the recalculation runs them: outer frames,
// vertical beams, wales, struts. The struts read the per-step depth table that the wales write.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/MemberLayout.h"
#include "calc/Mevanto.h"
#include "tests/calc/CalcTestHelpers.h"
#include "tests/calc/FrameRun.h"
#include "tests/calc/MemberFixture.h"

using namespace calc_test;

namespace {

constexpr int kCells = kMaxConstructionSteps * kMaxStrutDepths;

struct Chain {
    FrameRun frame;
    std::vector<PressureSegment> lateral = {{0, 10, 10, 60}};
    std::vector<double> pressures = {30, 60};
    DesignConditions conditions = Conditions(4, 10, 1200, 1400, 2.1);
    std::vector<StrutDepth> rows = {StrutRow(2.0), StrutRow(5.0), StrutRow(8.0)};
    std::vector<WaleStrutLevel> levels = std::vector<WaleStrutLevel>(kMaxWaleStrutLevels);
    StepTables tables;
    int nSteps = 3;
    std::vector<SteelSection> steel = {Member(300, 300, 100, 1300, 7.5), Member(400, 400, 200, 3300, 10),
                                       Member(250, 250, 90, 860, 6.3)};
    std::vector<LinerPlate> plates = {Plate(2.7, 30, 20, 100, 1.8)};
    double spacings[kMaxStrutSpacings] = {};
    std::vector<WaleResult> wales = std::vector<WaleResult>(kCells);
    std::vector<WaleResult> waleEnvelope = std::vector<WaleResult>(kMaxWaleStrutLevels);
    int counts[kMaxConstructionSteps] = {};
    double depths[kCells] = {};
    std::vector<StrutResult> struts = std::vector<StrutResult>(kCells);
    std::vector<StrutResult> strutEnvelope = std::vector<StrutResult>(kMaxWaleStrutLevels);
    int noWales = 0;

    Chain()
    {
        conditions.shortSide = 4;
        frame.Run(ShaftShape::Oval, {{0, -1, 0, 0, 4, 4}, {0, -1, 0, 4, 10, 6}}, conditions,
                  pressures, 1, CompressionCheck::None, 3, plates, steel);
        for (int i = 0; i < 3; ++i) levels[i] = {rows[i].depth, 1, 2, 1, 1};
        tables.steps[0] = Step(4.0, {0});
        tables.steps[1] = Step(7.0, {0, 1});
        tables.steps[2] = Step(10.0, {0, 1, 2});
    }
    void Beams()
    {
        ASSERT_EQ(CalcTbeam(0, int(rows.size()), rows.data(), nSteps, tables.steps.data(), &conditions,
                            int(lateral.size()), lateral.data(), pressures.data(), 2,
                            frame.results, tables.beams.data(), steel.data(), 0),
                  1);
    }
    void Wales()
    {
        CalcHbeam(0, noWales, 3, levels.data(), 0.5, 2, VerticalBeamLayout::AtNodes, spacings, 3,
                  frame.spacing, &conditions, int(rows.size()), rows.data(), nSteps,
                  tables.steps.data(), 2, frame.results, frame.slope, tables.beams.data(),
                  wales.data(), waleEnvelope.data(), counts, depths, steel.data());
    }
    void Struts()
    {
        std::vector<OuterFrame> frames = {{0, -1, 0, 0, 4, 4}, {0, -1, 0, 4, 10, 6}};
        CalcKbeam(noWales, 3, levels.data(), 0, &conditions, nSteps, tables.steps.data(), 2,
                  frames.data(), tables.beams.data(), wales.data(), counts, depths, struts.data(),
                  strutEnvelope.data(), plates.data(), steel.data());
    }
    StrutResult& Strut(int s, int j) { return struts[s * kMaxStrutDepths + j]; }
    WaleResult& Wale(int s, int j) { return wales[s * kMaxStrutDepths + j]; }
};

}  // namespace

TEST(MemberChain, StrutsCarryWhatTheWalesHandThem)
{
    SetUnit(2);
    Chain c;
    c.Beams();
    c.Wales();
    c.Struts();
    const int counts[] = {1, 2, 3};
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(c.counts[s], counts[s]);
        for (int j = 0; j < counts[s]; ++j) {
            double reaction = 0;
            for (int t = 1; t <= c.tables.beams[s].spanCount + 1; ++t)
                if (std::fabs(c.tables.beams[s].pointDepths[t] - c.rows[j].depth) < 1e-9)
                    reaction = c.tables.beams[s].supportReactions[t - 1];
            ASSERT_GT(reaction, 0);
            EXPECT_DOUBLE_EQ(c.Wale(s, j).verticalBeamReaction, reaction);
            // The beam with the largest frame reaction hands the wale the beam's own reaction.
            double largest = 0;
            for (int i = 0; i < 3; ++i) largest = std::fmax(largest, c.Wale(s, j).loads[i]);
            EXPECT_NEAR(largest, reaction * std::fmax(c.frame.slope[0].reactions[0], c.frame.slope[0].reactions[1]) /
                                     c.frame.results[0].beamReaction, 1e-9);
            EXPECT_GT(c.Strut(s, j).axialForce, 0);
            EXPECT_DOUBLE_EQ(c.Strut(s, j).axialForce, c.Wale(s, j).maxReaction);
            EXPECT_EQ(c.Strut(s, j).level, j);
        }
    }
}

TEST(MemberChain, StrutsFollowTheDepthTableOfTheLastWaleCalculation)
{
    SetUnit(2);
    Chain c;
    c.Beams();
    // Before any wale calculation the table is empty: no strut is computed.
    c.Struts();
    for (const StrutResult& r : c.struts) ASSERT_EQ(r.axialForce, 0);

    c.Wales();
    c.Struts();
    ASSERT_GT(c.Strut(2, 2).axialForce, 0);

    // The last step loses its lowest strut; the vertical beams are recalculated at once, but
    // the struts still read the old table until the wales have run again.
    c.tables.steps[2].installed[2] = 0;
    c.Beams();
    c.Struts();
    EXPECT_GT(c.Strut(2, 2).axialForce, 0);
    c.Wales();
    c.Struts();
    EXPECT_EQ(c.counts[2], 2);
    EXPECT_EQ(c.Strut(2, 2).axialForce, 0);
}

TEST(MemberChain, WithoutWalesTheStrutsTakeTheVerticalBeamReactions)
{
    SetUnit(2);
    Chain c;
    c.noWales = 1;
    c.Beams();
    c.Wales();
    c.Struts();
    EXPECT_EQ(c.counts[2], 3);
    EXPECT_DOUBLE_EQ(c.Strut(2, 1).axialForce, c.tables.beams[2].supportReactions[1]);
    EXPECT_EQ(c.Wale(2, 1).maxReaction, 0);
    // No wale between strut and beam: the strut is longer by two wale heights.
    Chain d;
    d.Beams();
    d.Wales();
    d.Struts();
    EXPECT_DOUBLE_EQ(c.Strut(2, 1).strutLength - d.Strut(2, 1).strutLength, 2 * 40.0);  // H 400 mm
}

TEST(MemberChain, ARowAloneAtASharedDepthTakesTheLevelOfItsOwnRow)
{
    // Rows 1 and 2 share 5 m; the second step installs row 2 alone, the third both.
    SetUnit(2);
    for (const int noWales : {0, 1}) {
        SCOPED_TRACE(noWales);
        Chain c;
        c.noWales = noWales;
        c.rows = {StrutRow(2.0), StrutRow(5.0), StrutRow(5.0)};
        for (int i = 0; i < 3; ++i) c.levels[i].depth = c.rows[i].depth;
        c.tables.steps[1] = Step(7.0, {0, 2});
        c.Beams();
        c.Wales();
        c.Struts();
        ASSERT_EQ(c.counts[1], 2);
        EXPECT_EQ(c.Strut(1, 1).level, 2);
        EXPECT_EQ(c.Strut(2, 1).level, 1);
        EXPECT_EQ(c.Strut(2, 2).level, 2);
        EXPECT_EQ(c.Wale(1, 1).level, 2);
        EXPECT_EQ(c.strutEnvelope[1].axialForce, c.Strut(2, 1).axialForce);
        const std::vector<StrutResult> computed = c.struts;

        // The struts take each row's level as the wale results hand it, and match nothing by
        // depth: levels that are all 0 (as calculations without wales stored them before) check
        // every row as level 1 ...
        for (WaleResult& w : c.wales) w.level = 0;
        c.Struts();
        EXPECT_EQ(c.Strut(1, 1).level, 0);
        EXPECT_EQ(c.Strut(2, 2).level, 0);
        // ... and the levels rebuilt from the steps and the strut-depth table, as the program
        // hands them, check each row as its own again.
        for (int s = 0; s < c.nSteps; ++s)
            ForEachInstalledStrutRow(int(c.rows.size()), c.rows.data(), c.tables.steps[s],
                                     [&](int j, int, int level) { c.Wale(s, j).level = level; });
        c.Struts();
        for (int s = 0; s < c.nSteps; ++s)
            for (int j = 0; j < c.counts[s]; ++j) {
                EXPECT_EQ(c.Strut(s, j).level, computed[s * kMaxStrutDepths + j].level) << s << " " << j;
                EXPECT_EQ(c.Strut(s, j).stress, computed[s * kMaxStrutDepths + j].stress) << s << " " << j;
            }
    }
}

// A level outside the 15 rows of the tables is taken as level 1 rather than read beyond them; a
// level beyond those given has no member and fails.
TEST(MemberChain, AHandedLevelOutsideTheTablesIsNotReadBeyondThem)
{
    SetUnit(2);
    Chain c;
    c.Beams();
    c.Wales();
    c.Wale(2, 0).level = -1;
    c.Wale(2, 1).level = kMaxWaleStrutLevels;
    c.Wale(2, 2).level = 5;
    c.Struts();
    EXPECT_EQ(c.Strut(2, 0).level, 0);
    EXPECT_EQ(c.Strut(2, 1).level, 0);
    EXPECT_EQ(c.Strut(2, 2).level, 5);
    EXPECT_EQ(c.Strut(2, 2).ok, 0);
    EXPECT_GT(c.Strut(2, 2).axialForce, 0);
}
