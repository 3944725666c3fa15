#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/Mevanto.h"
#include "tests/calc/MemberFixture.h"

using namespace calc_test;

namespace {

constexpr int kCells = kMaxConstructionSteps * kMaxStrutDepths;

// The inputs of CalcKbeam with the per-step tables CalcHbeam would have written, set by hand, and
// each row's level handed in its wale result as the program hands it.
struct StrutCase {
    int noWales = 0;
    int nLevels = 1;
    std::vector<WaleStrutLevel> levels = std::vector<WaleStrutLevel>(kMaxWaleStrutLevels);
    DesignConditions conditions{};
    int nSteps = 1;
    StepTables tables;
    std::vector<OuterFrame> frames = {OuterFrame{0, 1, 1.0, 0, 5, 5}, OuterFrame{0, -1, 0, 5, 9, 4}};
    std::vector<WaleResult> wales = std::vector<WaleResult>(kCells);
    int counts[kMaxConstructionSteps] = {};
    double depths[kCells] = {};
    std::vector<StrutResult> results = std::vector<StrutResult>(kCells);
    std::vector<StrutResult> envelope = std::vector<StrutResult>(kMaxWaleStrutLevels);
    std::vector<LinerPlate> plates = std::vector<LinerPlate>(1);
    // 0 vertical beam H200, 1 ring H150, 2 wale H300, 3 strut i_y 3.0 cm, A 20 cm².
    std::vector<SteelSection> steel = {Member(200, 200, 60, 400, 5), Member(150, 75, 18, 90, 1.7),
                                       Member(300, 300, 100, 1300, 7), Member(200, 100, 20, 180, 3.0)};

    StrutCase()
    {
        conditions.shortSide = 4.0;
        conditions.sigmaHa = 1400;
        levels[0] = {3.0, 2, 3, 1, 2};
        counts[0] = 1;
        depths[0] = 3.0;
        wales[0].maxReaction = 20.0;
        tables.beams[0] = BeamWithSupports({{3.0, 12.0}, {6.0, 5.0}});
    }
    StrutResult& At(int s, int j) { return results[s * kMaxStrutDepths + j]; }
    void Run()
    {
        CalcKbeam(noWales, nLevels, levels.data(), 0, &conditions, nSteps, tables.steps.data(),
                  int(frames.size()), frames.data(), tables.beams.data(), wales.data(), counts,
                  depths, results.data(), envelope.data(), plates.data(), steel.data());
    }
    int Auto(std::vector<int> candidates, int maxStack, std::vector<WaleStrutLevel>& choice)
    {
        return CalcKbeamAuto(noWales, int(candidates.size()), candidates.data(), maxStack, nLevels,
                             0, &conditions, nSteps, tables.steps.data(), int(frames.size()),
                             frames.data(), tables.beams.data(), wales.data(), counts, depths,
                             plates.data(), steel.data(), choice.data());
    }
};

// The allowable compressive stress by hand for slenderness above the upper limit.
double LongColumn(double slenderness, double sigma, bool si)
{
    const double base = si ? 140 : 1400;
    const double value = (si ? 1.2e6 : 1.2e7) / (6700 + slenderness * slenderness) * sigma / base;
    return std::floor(value * 10 + 0.5) / 10;
}

}  // namespace

TEST(Strut, LengthSlendernessAndAllowableStressByHand)
{
    struct Row {
        int unit;
        double sigma;
        double length;  // B - ring - 2 · (beam + wale), in cm or mm
        int caseCode;
    };
    const Row table[] = {
        {2, 1400, 400 - 15 - 2 * (20 + 30), 4},
        {1, 140, 4000 - 150 - 2 * (200 + 300), 4},
        {1, 210, 4000 - 150 - 2 * (200 + 300), 5},  // a raised allowable steel stress
    };
    for (const Row& row : table) {
        SetUnit(row.unit);
        StrutCase c;
        c.conditions.sigmaHa = row.sigma;
        c.Run();
        const StrutResult& r = c.At(0, 0);
        const bool si = row.unit == 1;
        const double iy = si ? 30.0 : 3.0;  // 3.0 cm
        EXPECT_DOUBLE_EQ(r.strutLength, row.length) << row.unit;
        EXPECT_DOUBLE_EQ(r.slenderness, row.length / iy) << row.unit;
        EXPECT_DOUBLE_EQ(r.allowableStress, LongColumn(row.length / iy, row.sigma, si)) << row.sigma;
        EXPECT_EQ(r.allowableCase, row.caseCode) << row.sigma;
        // N = 20 tf or kN on two struts of 20 cm².
        EXPECT_DOUBLE_EQ(r.axialForce, 20);
        EXPECT_DOUBLE_EQ(r.totalArea, 40);
        EXPECT_DOUBLE_EQ(r.stress, si ? 20 * 1000 / 4000.0 : 20 * 1000 / 40.0) << row.unit;
        EXPECT_EQ(r.ok, r.stress <= r.allowableStress ? 1 : 0);
        EXPECT_EQ(r.level, 0);
    }
}

TEST(Strut, WithoutRingsOrWales)
{
    SetUnit(2);
    StrutCase c;
    c.frames[0].ringSection = -1;
    c.Run();
    EXPECT_DOUBLE_EQ(c.At(0, 0).strutLength, 400 - 5 - 2 * (20 + 30));  // 50 mm for the ring

    // Without wales the wale height drops out and the force is the vertical beam's reaction.
    StrutCase d;
    d.noWales = 1;
    d.counts[0] = 2;
    d.depths[1] = 4.5;  // no support of the beam there
    d.Run();
    EXPECT_DOUBLE_EQ(d.At(0, 0).strutLength, 400 - 15 - 2 * 20);
    EXPECT_DOUBLE_EQ(d.At(0, 0).axialForce, 12.0);
    EXPECT_DOUBLE_EQ(d.At(0, 1).axialForce, 0);
    EXPECT_DOUBLE_EQ(d.At(0, 1).stress, 0);
    EXPECT_EQ(d.At(0, 1).ok, 1);
}

TEST(Strut, AStressEqualToTheAllowablePasses)
{
    SetUnit(2);
    StrutCase c;
    c.Run();
    const double allowable = c.At(0, 0).allowableStress;
    c.wales[0].maxReaction = allowable * 40 / 1000;  // σ = N · 1000 / 40 cm²
    c.Run();
    ASSERT_DOUBLE_EQ(c.At(0, 0).stress, allowable);
    EXPECT_EQ(c.At(0, 0).ok, 1);
    c.wales[0].maxReaction += 0.004;
    c.Run();
    EXPECT_EQ(c.At(0, 0).ok, 0);

    // The automatic choice needs a stress strictly below it (three wales stacked, so that the
    // struts may be too).
    c.wales[0].maxReaction = allowable * 40 / 1000;
    std::vector<WaleStrutLevel> choice = c.levels;
    choice[0].waleCount = 3;
    EXPECT_EQ(c.Auto({3}, 2, choice), 0);
    EXPECT_EQ(c.Auto({3}, 3, choice), 1);
    EXPECT_EQ(choice[0].strutCount, 3);  // three struts stay below it

    // No more struts stacked than wales: with two wales the three struts are not offered, and
    // nothing else carries the level.
    choice[0].waleCount = 2;
    EXPECT_EQ(c.Auto({3}, 3, choice), 0);
}

TEST(Strut, EnvelopePerLevelKeepsTheEarlierStepOnTies)
{
    SetUnit(2);
    StrutCase c;
    c.nSteps = 3;
    c.nLevels = 2;
    c.levels[1] = {6.0, 2, 3, 1, 1};
    c.counts[1] = 2;
    c.depths[kMaxStrutDepths + 0] = 3.0;
    c.depths[kMaxStrutDepths + 1] = 6.0;
    c.wales[kMaxStrutDepths + 1].level = 1;
    c.counts[2] = 1;
    c.depths[2 * kMaxStrutDepths] = 3.0;
    c.wales[kMaxStrutDepths + 0].maxReaction = 20.00001;  // the same stress as step 0
    c.wales[kMaxStrutDepths + 1].maxReaction = 9.0;
    c.wales[2 * kMaxStrutDepths].maxReaction = 8.0;
    c.Run();
    EXPECT_EQ(c.At(1, 1).level, 1);
    EXPECT_DOUBLE_EQ(c.At(1, 1).totalArea, 20);
    EXPECT_DOUBLE_EQ(c.envelope[0].axialForce, 20.0);
    EXPECT_DOUBLE_EQ(c.envelope[1].axialForce, 9.0);
    const StrutResult zero{};
    EXPECT_EQ(std::memcmp(&c.envelope[2], &zero, sizeof zero), 0);
}

TEST(Strut, AutomaticChoice)
{
    SetUnit(2);
    StrutCase c;
    c.nLevels = 2;
    c.levels[1] = {6.0, 2, 3, 1, 1};
    c.nSteps = 2;
    c.counts[1] = 2;
    c.depths[kMaxStrutDepths + 0] = 3.0;
    c.depths[kMaxStrutDepths + 1] = 6.0;
    c.wales[kMaxStrutDepths + 1].level = 1;
    c.wales[0].maxReaction = 20.0;
    c.wales[kMaxStrutDepths + 0].maxReaction = 30.0;  // level 0 is designed for 30
    c.wales[kMaxStrutDepths + 1].maxReaction = 9.0;
    // Candidates 3 (i_y 3.0, A 20) and 4 (i_y 6.0, A 20): the stockier one allows more.
    c.steel.push_back(Member(200, 200, 20, 180, 6.0));
    std::vector<WaleStrutLevel> choice = c.levels;
    choice[0].waleCount = choice[1].waleCount = 3;  // the struts may stack up to three
    choice[7] = {0, 5, 5, 3, 3};
    ASSERT_EQ(c.Auto({3, 4}, 3, choice), 1);

    // By hand: strut length 285 cm; allowable 763.1 for i_y 3.0 (λ 95) and, for i_y 6.0,
    // λ = 47.5 between the limits: 1400 - 8.4 · 27.5 = 1169.0.
    const double allowable[] = {LongColumn(95, 1400, false), 1169.0};
    for (int level = 0; level < 2; ++level) {
        const double force = level == 0 ? 30.0 : 9.0;
        double best = 0;
        int section = -1, count = 0;
        for (int k : {0, 1})
            for (int n = 1; n <= 3; ++n) {
                const double s = std::floor(force * 1000 / (n * 20.0) * 10 + 0.5) / 10;
                if (best < s && s < allowable[k]) best = s, section = 3 + k, count = n;
            }
        EXPECT_EQ(choice[level].strutSection, section) << level;
        EXPECT_EQ(choice[level].strutCount, count) << level;
    }
    EXPECT_EQ(choice[7].strutSection, -1);
    EXPECT_EQ(choice[7].strutCount, 0);
    EXPECT_EQ(choice[7].waleSection, 5);  // the wale columns untouched

    // A level without force in any step is held by the first candidate, once.
    c.wales[kMaxStrutDepths + 1].maxReaction = 0;
    EXPECT_EQ(c.Auto({3, 4}, 3, choice), 1);
    EXPECT_EQ(choice[1].strutSection, 3);
    EXPECT_EQ(choice[1].strutCount, 1);

    c.nLevels = 0;
    EXPECT_EQ(c.Auto({3}, 1, choice), 1);
    for (const WaleStrutLevel& row : choice) EXPECT_EQ(row.strutSection, -1);
}

// A stiff ground: every strut carries 0 in every step, with wales (the wales hand on nothing) and
// without (the vertical beams' supports take nothing). Each installed level's envelope is still a
// real result (its first: the stresses tie) with the level's length, slenderness and allowable
// stress, passing; only a level installed in no step keeps the zero record.
TEST(Strut, AStrutCarryingNoForceKeepsItsLengthAndPasses)
{
    SetUnit(2);
    for (int noWales : {0, 1}) {
        SCOPED_TRACE(noWales);
        StrutCase c;
        c.noWales = noWales;
        c.nLevels = 3;
        c.levels[1] = {6.0, 2, 3, 1, 1};
        c.levels[2] = {8.0, 2, 3, 1, 1};  // installed in no step
        c.nSteps = 2;
        c.counts[0] = 1;
        c.counts[1] = 2;
        c.depths[kMaxStrutDepths + 0] = 3.0;
        c.depths[kMaxStrutDepths + 1] = 6.0;
        c.wales[kMaxStrutDepths + 1].level = 1;
        c.wales[0].maxReaction = 0;
        for (int s = 0; s < 2; ++s) c.tables.beams[s] = BeamWithSupports({{3.0, 0}, {6.0, 0}, {9.0, 0}});
        c.Run();
        // 400 - 15 - 2 · (20 + 30) cm with wales, 400 - 15 - 2 · 20 without; i_y 3.0 cm.
        const double length = noWales ? 345 : 285;
        for (int level = 0; level < 2; ++level) {
            SCOPED_TRACE(level);
            const StrutResult& first = c.At(level, level);
            EXPECT_EQ(first.level, level);
            EXPECT_EQ(std::memcmp(&c.envelope[level], &first, sizeof(StrutResult)), 0);
            EXPECT_EQ(c.envelope[level].axialForce, 0);
            EXPECT_EQ(c.envelope[level].stress, 0);
            EXPECT_DOUBLE_EQ(c.envelope[level].strutLength, length);
            EXPECT_DOUBLE_EQ(c.envelope[level].slenderness, length / 3.0);
            EXPECT_DOUBLE_EQ(c.envelope[level].allowableStress,
                             length / 3.0 > 93 ? LongColumn(length / 3.0, 1400, false)
                                               : std::floor((1400 - 8.4 * (length / 3.0 - 20)) * 10 + 0.5) / 10);
            EXPECT_EQ(c.envelope[level].ok, 1);
        }
        EXPECT_DOUBLE_EQ(c.envelope[0].totalArea, 40);
        EXPECT_DOUBLE_EQ(c.envelope[1].totalArea, 20);
        const StrutResult zero{};
        EXPECT_EQ(std::memcmp(&c.envelope[2], &zero, sizeof zero), 0);

        // The automatic choice: a strut without force takes, once, the first candidate whose
        // length leaves it an allowable stress: not candidate 4, so slender (i_y 0.01 cm) that
        // its allowable stress is 0.0, but 3. The level installed in no step finds nothing.
        c.steel.push_back(Member(200, 100, 20, 180, 0.01));
        std::vector<WaleStrutLevel> choice = c.levels;
        c.nLevels = 2;
        EXPECT_EQ(c.Auto({4, 3}, 3, choice), 1);
        for (int level = 0; level < 2; ++level) {
            EXPECT_EQ(choice[level].strutSection, 3) << level;
            EXPECT_EQ(choice[level].strutCount, 1) << level;
        }
        c.nLevels = 3;
        EXPECT_EQ(c.Auto({4, 3}, 3, choice), 0);
        EXPECT_EQ(choice[1].strutSection, 3);
        EXPECT_EQ(choice[2].strutSection, -1);
        EXPECT_EQ(choice[2].strutCount, 0);
        // No candidate the length allows, or none at all: nothing is chosen.
        c.nLevels = 1;
        EXPECT_EQ(c.Auto({4}, 3, choice), 0);
        EXPECT_EQ(choice[0].strutSection, -1);
        EXPECT_EQ(c.Auto({}, 3, choice), 0);
    }
}

TEST(Strut, AStrutWhoseAllowableStressIsZeroFailsEvenWithoutForce)
{
    // i_y 0.001 cm, the least the steel page admits: λ = 285 / 0.001 and σHNa rounds to 0.0.
    SetUnit(2);
    for (double force : {20.0, 0.0}) {
        SCOPED_TRACE(force);
        StrutCase c;
        c.steel[3] = Member(200, 100, 20, 180, 0.001);
        c.wales[0].maxReaction = force;
        c.Run();
        const StrutResult& r = c.At(0, 0);
        EXPECT_EQ(r.allowableStress, 0.0);
        EXPECT_DOUBLE_EQ(r.stress, force == 0 ? 0.0 : 500.0);  // 20 tf over 2 × 20 cm²
        EXPECT_EQ(r.ok, 0);
        EXPECT_EQ(c.envelope[0].ok, 0);
    }
}

TEST(Strut, ALevelWithoutAStrutMemberFailsInsteadOfReadingBeforeTheCatalogue)
{
    SetUnit(2);
    StrutCase c;
    c.levels[0].strutSection = -1;
    c.Run();
    EXPECT_EQ(c.At(0, 0).ok, 0);
    EXPECT_DOUBLE_EQ(c.At(0, 0).axialForce, 20);
}
