#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/Mevanto.h"
#include "tests/calc/MemberFixture.h"

using namespace calc_test;

namespace {

// A wale worked by hand: point loads on a beam over struts, moments from the forces left of a
// point (reactions up, loads down, sagging positive).
struct WaleStatics {
    std::vector<double> x, P;       // loads
    std::vector<double> struts, R;  // supports and their reactions

    // Reactions of each span as a simple beam over its two struts, loads assigned by the caller.
    void Span(int k, const std::vector<int>& loads)
    {
        const double a = struts[k], b = struts[k + 1];
        for (int i : loads) {
            R[k] += P[i] * (b - x[i]) / (b - a);
            R[k + 1] += P[i] * (x[i] - a) / (b - a);
        }
    }
    double MomentAt(double X) const
    {
        double m = 0;
        for (size_t s = 0; s < struts.size(); ++s)
            if (struts[s] < X) m += R[s] * (X - struts[s]);
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] < X) m -= P[i] * (X - x[i]);
        return m;
    }
};

// The inputs of CalcHbeam with its outputs held together.
struct WaleCase {
    int beamSection = 0;
    int noWales = 0;
    std::vector<WaleStrutLevel> levels = std::vector<WaleStrutLevel>(kMaxWaleStrutLevels);
    int nLevels = 1;
    double eccentricity = 0.5;
    int strutsInPlan = 2;
    int layout = VerticalBeamLayout::AtNodes;
    double spacings[kMaxStrutSpacings] = {};
    int beamsPerSide = 3;
    double beamSpacing = 2.0;
    DesignConditions conditions{};
    std::vector<StrutDepth> rows;
    StepTables tables;
    int nSteps = 1;
    // Two outer-frame sections; the first is the one the tests set unless they say otherwise.
    int nFrames = 1;
    OuterFrameResult frames[2]{};
    SlopeDeflectionResult slopes[2]{};
    OuterFrameResult& frame = frames[0];
    SlopeDeflectionResult& slope = slopes[0];
    std::vector<SteelSection> steel;
    std::vector<WaleResult> results = std::vector<WaleResult>(kMaxConstructionSteps * kMaxStrutDepths);
    std::vector<WaleResult> envelope = std::vector<WaleResult>(kMaxWaleStrutLevels);
    int counts[kMaxConstructionSteps] = {};
    double depths[kMaxConstructionSteps * kMaxStrutDepths] = {};

    WaleCase()
    {
        conditions.sigmaHa = 1400;
        // The vertical beam (flange 300 mm) and a wale member of Z = 500 cm³.
        steel = {Member(300, 300, 100, 1000, 7), Member(300, 150, 46, 500, 3.3)};
        frame.beamReaction = 9.0;
        slope.reactions[0] = 6.0;
        slope.reactions[1] = 9.0;
        slope.reactions[2] = 7.5;
        rows = {StrutRow(3.0)};
        tables.steps[0] = Step(6.0, {0});
        tables.beams[0] = BeamWithSupports({{3.0, 100.0}, {6.0, 40.0}});
        levels[0] = {3.0, 1, -1, 1, 1};
    }
    WaleResult& At(int s, int j) { return results[s * kMaxStrutDepths + j]; }
    void Run()
    {
        CalcHbeam(beamSection, noWales, nLevels, levels.data(), eccentricity, strutsInPlan, layout,
                  spacings, beamsPerSide, beamSpacing, &conditions, int(rows.size()), rows.data(),
                  nSteps, tables.steps.data(), nFrames, frames, slopes, tables.beams.data(),
                  results.data(), envelope.data(), counts, depths, steel.data());
    }
    int Auto(std::vector<int> candidates, int maxStack, std::vector<WaleStrutLevel>& choice)
    {
        return CalcHbeamAuto(beamSection, int(candidates.size()), candidates.data(), maxStack,
                             nLevels, eccentricity, strutsInPlan, layout, spacings, beamsPerSide,
                             beamSpacing, &conditions, int(rows.size()), rows.data(), nSteps,
                             tables.steps.data(), nFrames, frames, slopes, tables.beams.data(),
                             steel.data(), choice.data());
    }
};

void ExpectAgainstStatics(const WaleResult& r, const WaleStatics& w, const char* what)
{
    for (size_t s = 0; s < w.struts.size(); ++s)
        EXPECT_NEAR(r.strutReactions[s], w.R[s], 1e-9) << what << " strut " << s;
    double maxM = 0, maxR = 0;
    for (size_t i = 0; i < w.x.size(); ++i) {
        // A load beyond an end strut records the moment at that strut.
        const double at = std::fmin(std::fmax(w.x[i], w.struts.front()), w.struts.back());
        EXPECT_NEAR(r.loadMoments[i], w.MomentAt(at), 1e-9) << what << " load " << i;
        maxM = std::fmax(maxM, std::fabs(w.MomentAt(at)));
    }
    for (double v : w.R) maxR = std::fmax(maxR, std::fabs(v));
    EXPECT_NEAR(r.maxMoment, maxM, 1e-9) << what;
    EXPECT_NEAR(r.maxReaction, maxR, 1e-9) << what;
}

}  // namespace

TEST(Wale, ThreeBeamsAtNodesOnTwoStrutsAgreeWithStatics)
{
    SetUnit(2);
    WaleCase c;
    c.Run();
    // Wale length (3 - 1) · 2 + 2 · 0.5, written back as the one spacing.
    EXPECT_DOUBLE_EQ(c.spacings[0], 5.0);
    ASSERT_EQ(c.counts[0], 1);
    EXPECT_DOUBLE_EQ(c.depths[0], 3.0);

    const WaleResult& r = c.At(0, 0);
    // The end beams take R_1, the middle one R_2, scaled so the largest equals the beam's 100.
    const double P[] = {100 * 6.0 / 9, 100.0, 100 * 6.0 / 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.loads[i], P[i], 1e-12) << i;
        EXPECT_DOUBLE_EQ(r.frameReactions[i], i == 1 ? 9.0 : 6.0) << i;
    }
    EXPECT_DOUBLE_EQ(r.loads[3], 0);
    EXPECT_DOUBLE_EQ(r.verticalBeamReaction, 100);
    EXPECT_DOUBLE_EQ(r.referenceReaction, 9);
    EXPECT_EQ(r.level, 0);

    WaleStatics w{{0.5, 2.5, 4.5}, {P[0], P[1], P[2]}, {0, 5}, {0, 0}};
    w.Span(0, {0, 1, 2});
    ExpectAgainstStatics(r, w, "at nodes");
    EXPECT_NEAR(r.spanLeftReactions[0], w.R[0], 1e-9);
    EXPECT_NEAR(r.spanRightReactions[0], w.R[1], 1e-9);

    // Conventional units: σ = M · 10⁵ kgf·cm / (1 · 500 cm³), rounded to 0.1.
    EXPECT_DOUBLE_EQ(r.sectionModulus, 500);
    EXPECT_DOUBLE_EQ(r.stress, std::floor(r.maxMoment * 1e5 / 500 * 10 + 0.5) / 10);
    EXPECT_GT(r.stress, 1400);
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(std::memcmp(&c.envelope[0], &r, sizeof r), 0);
}

TEST(Wale, LoadPositionsOfBeamsInTheStraightPart)
{
    SetUnit(2);
    WaleCase c;
    c.layout = VerticalBeamLayout::InStraightPart;
    c.beamsPerSide = 4;
    c.eccentricity = 0;
    c.slope.reactions[1] = 7.5;
    c.Run();
    // Positions 0, 2 - 0.15, 4 - 0.15 and 6 - 0.3 for a flange of 300 mm; length 5.7.
    EXPECT_DOUBLE_EQ(c.spacings[0], 5.7);
    const WaleResult& r = c.At(0, 0);
    WaleStatics w{{0, 1.85, 3.85, 5.7}, {r.loads[0], r.loads[1], r.loads[2], r.loads[3]}, {0, 5.7}, {0, 0}};
    w.Span(0, {0, 1, 2, 3});
    ExpectAgainstStatics(r, w, "straight part");
}

TEST(Wale, BeamsOverhangingTheEndStrutsRecordTheMomentsThere)
{
    SetUnit(2);
    WaleCase c;
    c.eccentricity = -0.3;
    c.Run();
    EXPECT_DOUBLE_EQ(c.spacings[0], 3.4);
    const WaleResult& r = c.At(0, 0);
    WaleStatics w{{-0.3, 1.7, 3.7}, {r.loads[0], r.loads[1], r.loads[2]}, {0, 3.4}, {0, 0}};
    w.Span(0, {0, 1, 2});
    ExpectAgainstStatics(r, w, "overhang");
    EXPECT_NEAR(r.loadMoments[0], -0.3 * r.loads[0], 1e-12);
    EXPECT_NEAR(r.loadMoments[2], -0.3 * r.loads[2], 1e-12);
}

TEST(Wale, SeveralStrutsCarryTheirSpansAsSimpleBeams)
{
    SetUnit(2);
    WaleCase c;
    c.strutsInPlan = 3;
    c.spacings[0] = 2.0;
    c.spacings[1] = 7.7;  // completed to the wale length
    c.Run();
    EXPECT_DOUBLE_EQ(c.spacings[1], 3.0);
    const WaleResult& r = c.At(0, 0);
    WaleStatics w{{0.5, 2.5, 4.5}, {r.loads[0], r.loads[1], r.loads[2]}, {0, 2, 5}, {0, 0, 0}};
    w.Span(0, {0});
    w.Span(1, {1, 2});
    ExpectAgainstStatics(r, w, "three struts");
    EXPECT_NEAR(r.spanRightReactions[0] + r.spanLeftReactions[1], w.R[1], 1e-9);

    // Four struts: 2.0, 2.0 and 9.9 for a wale of 6.0 come back as 2.0, 2.0, 2.0.
    WaleCase d;
    d.beamsPerSide = 4;
    d.eccentricity = 0;
    d.strutsInPlan = 4;
    d.spacings[0] = d.spacings[1] = 2.0;
    d.spacings[2] = 9.9;
    d.Run();
    EXPECT_DOUBLE_EQ(d.spacings[2], 2.0);
}

TEST(Wale, StepsLevelsAndTheEnvelope)
{
    SetUnit(2);
    WaleCase c;
    c.rows = {StrutRow(2.0), StrutRow(5.0), StrutRow(7.0), StrutRow(9.0, SupportKind::LevellingConcrete)};
    c.nLevels = 3;
    c.levels[0] = {2.0, 1, -1, 1, 1};
    c.levels[1] = {5.0, 1, -1, 2, 1};
    c.levels[2] = {7.0, 1, -1, 1, 1};  // installed in no step
    c.nSteps = 3;
    c.tables.steps[0] = Step(5.0, {0});
    c.tables.steps[1] = Step(8.0, {0, 1});
    c.tables.steps[2] = Step(9.0, {1, 3});
    // Step 1 loads level 0 as much as step 0 up to the rounding of the stress.
    c.tables.beams[0] = BeamWithSupports({{2.0, 100.0}, {5.0, 50.0}});
    c.tables.beams[1] = BeamWithSupports({{2.0, 100.00001}, {5.0, 120.0}, {8.0, 30.0}});
    c.tables.beams[2] = BeamWithSupports({{5.0, 150.0}, {9.0, 60.0}});
    c.Run();

    const int counts[] = {1, 2, 1};
    const double depths[3][2] = {{2.0, 0}, {2.0, 5.0}, {5.0, 0}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(c.counts[s], counts[s]) << s;
        for (int j = 0; j < counts[s]; ++j) EXPECT_DOUBLE_EQ(c.depths[s * kMaxStrutDepths + j], depths[s][j]);
    }
    EXPECT_EQ(c.At(1, 1).level, 1);
    EXPECT_DOUBLE_EQ(c.At(1, 1).verticalBeamReaction, 120);
    EXPECT_DOUBLE_EQ(c.At(2, 0).verticalBeamReaction, 150);
    // Two stacked wales double the section modulus.
    EXPECT_DOUBLE_EQ(c.At(2, 0).sectionModulus, 1000);

    ASSERT_EQ(c.At(0, 0).stress, c.At(1, 0).stress);
    EXPECT_DOUBLE_EQ(c.envelope[0].verticalBeamReaction, 100.0);  // ties keep the earlier step
    EXPECT_DOUBLE_EQ(c.envelope[1].verticalBeamReaction, 150.0);
    const WaleResult zero{};
    EXPECT_EQ(std::memcmp(&c.envelope[2], &zero, sizeof zero), 0);

    // A stress equal to the allowable passes.
    c.conditions.sigmaHa = c.At(2, 0).stress;
    c.Run();
    EXPECT_EQ(c.At(2, 0).ok, 1);
    c.conditions.sigmaHa -= 0.1;
    c.Run();
    EXPECT_EQ(c.At(2, 0).ok, 0);
}

// Two beams a side standing on the two struts hand their loads straight to the struts: every
// result has moment and stress 0. Each installed level's envelope is still a real result (its
// first: the stresses tie), carrying its reactions and passing; only a level installed in no
// step keeps the zero record.
TEST(Wale, AWaleCarryingNoBendingKeepsItsReactionsAndPasses)
{
    SetUnit(1);
    WaleCase c;
    c.beamsPerSide = 2;
    c.eccentricity = 0;
    c.slope.reactions[0] = 9.0;  // each beam loads the wale with the beam's own reaction
    c.rows = {StrutRow(0.5), StrutRow(4.0), StrutRow(7.0)};
    c.nLevels = 3;
    c.levels[0] = {0.5, 1, -1, 1, 1};
    c.levels[1] = {4.0, 1, -1, 1, 1};
    c.levels[2] = {7.0, 1, -1, 1, 1};  // installed in no step
    c.nSteps = 2;
    c.tables.steps[0] = Step(5.0, {0, 1});
    c.tables.steps[1] = Step(8.0, {0, 1});
    c.tables.beams[0] = BeamWithSupports({{0.5, 6.0}, {4.0, 20.0}, {8.0, 5.0}});
    c.tables.beams[1] = BeamWithSupports({{0.5, 7.0}, {4.0, 30.0}, {8.0, 5.0}});
    c.Run();
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < 2; ++j) {
            ASSERT_EQ(c.At(s, j).maxMoment, 0) << s << j;
            ASSERT_EQ(c.At(s, j).stress, 0) << s << j;
            ASSERT_GT(c.At(s, j).maxReaction, 0) << s << j;
        }
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(std::memcmp(&c.envelope[level], &c.At(0, level), sizeof(WaleResult)), 0);
        EXPECT_EQ(c.envelope[level].ok, 1);
        EXPECT_EQ(c.envelope[level].level, level);
        EXPECT_DOUBLE_EQ(c.envelope[level].sectionModulus, 500);
    }
    EXPECT_DOUBLE_EQ(c.envelope[0].maxReaction, 6.0);  // the end beam's load, on its strut
    EXPECT_DOUBLE_EQ(c.envelope[1].maxReaction, 20.0);
    const WaleResult zero{};
    EXPECT_EQ(std::memcmp(&c.envelope[2], &zero, sizeof zero), 0);

    // The automatic choice: any member holds a zero moment, so each installed level takes the
    // first candidate once, even when it is the largest; the level installed in no step still
    // finds nothing.
    std::vector<WaleStrutLevel> choice(kMaxWaleStrutLevels);
    for (int i = 0; i < 3; ++i) choice[i].depth = c.levels[i].depth;
    c.steel.push_back(Member(300, 150, 46, 5000, 3.3));
    c.nLevels = 2;
    EXPECT_EQ(c.Auto({2, 1}, 3, choice), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(choice[i].waleSection, 2) << i;
        EXPECT_EQ(choice[i].waleCount, 1) << i;
    }
    c.nLevels = 3;
    EXPECT_EQ(c.Auto({2, 1}, 3, choice), 0);
    EXPECT_EQ(choice[1].waleSection, 2);
    EXPECT_EQ(choice[2].waleSection, -1);
    EXPECT_EQ(choice[2].waleCount, 0);
    // Without a candidate nothing is chosen.
    c.nLevels = 1;
    EXPECT_EQ(c.Auto({}, 3, choice), 0);
    EXPECT_EQ(choice[0].waleSection, -1);
}

// A wale whose moment is real but too small to give a stress (0.0 after rounding) in the first
// candidate is held by it as well; a moment that stresses every candidate up to the allowable
// is still refused.
TEST(Wale, AutomaticChoiceTakesTheFirstCandidateForAMomentThatGivesNoStress)
{
    SetUnit(1);
    WaleCase c;
    c.conditions.sigmaHa = 140;
    c.tables.beams[0] = BeamWithSupports({{3.0, 1e-6}, {6.0, 40.0}});
    c.Run();
    ASSERT_GT(c.At(0, 0).maxMoment, 0);
    ASSERT_EQ(c.At(0, 0).stress, 0);
    std::vector<WaleStrutLevel> choice(kMaxWaleStrutLevels);
    choice[0].depth = 3.0;
    EXPECT_EQ(c.Auto({1}, 2, choice), 1);
    EXPECT_EQ(choice[0].waleSection, 1);
    EXPECT_EQ(choice[0].waleCount, 1);

    c.tables.beams[0] = BeamWithSupports({{3.0, 1e6}, {6.0, 40.0}});
    EXPECT_EQ(c.Auto({1}, 2, choice), 0);
    EXPECT_EQ(choice[0].waleSection, -1);
}

TEST(Wale, WithoutWalesOnlyTheDepthTableIsBuilt)
{
    SetUnit(2);
    WaleCase c;
    c.noWales = 1;
    c.rows = {StrutRow(3.0), StrutRow(6.0, SupportKind::LevellingConcrete)};
    c.tables.steps[0] = Step(6.0, {0, 1});
    c.spacings[0] = 1.25;
    std::memset(static_cast<void*>(c.results.data()), 0x7f, sizeof(WaleResult) * c.results.size());
    std::memset(static_cast<void*>(c.envelope.data()), 0x7f, sizeof(WaleResult) * c.envelope.size());
    c.Run();
    EXPECT_EQ(c.counts[0], 1);
    EXPECT_DOUBLE_EQ(c.depths[0], 3.0);
    EXPECT_DOUBLE_EQ(c.spacings[0], 1.25);
    const WaleResult zero{};
    for (const WaleResult& r : c.results) ASSERT_EQ(std::memcmp(&r, &zero, sizeof zero), 0);
    for (const WaleResult& r : c.envelope) ASSERT_EQ(std::memcmp(&r, &zero, sizeof zero), 0);
}

TEST(Wale, ALevelWithoutAWaleMemberFailsInsteadOfReadingBeforeTheCatalogue)
{
    SetUnit(2);
    WaleCase c;
    c.levels[0].waleSection = -1;
    c.Run();
    EXPECT_GT(c.At(0, 0).maxMoment, 0);
    EXPECT_EQ(c.At(0, 0).ok, 0);
    // The envelope shows that failing result, not a record of nothing.
    EXPECT_EQ(std::memcmp(&c.envelope[0], &c.At(0, 0), sizeof(WaleResult)), 0);
}

TEST(Wale, BeamCountsOutsideTheModelLoadNothing)
{
    SetUnit(2);
    for (int n : {1, 15}) {
        WaleCase c;
        c.beamsPerSide = n;
        c.Run();
        EXPECT_DOUBLE_EQ(c.At(0, 0).maxMoment, 0) << n;
        EXPECT_DOUBLE_EQ(c.At(0, 0).stress, 0) << n;
        EXPECT_EQ(c.At(0, 0).ok, 1) << n;
    }
}

TEST(Wale, AutomaticChoiceTakesTheFittingMemberWithTheHighestStress)
{
    SetUnit(2);
    WaleCase c;
    c.rows = {StrutRow(2.0), StrutRow(5.0)};
    c.nLevels = 2;
    c.tables.steps[0] = Step(5.0, {0});
    c.tables.steps[1] = Step(8.0, {0, 1});
    c.nSteps = 2;
    c.tables.beams[0] = BeamWithSupports({{2.0, 100.0}, {5.0, 50.0}});
    c.tables.beams[1] = BeamWithSupports({{2.0, 80.0}, {5.0, 120.0}, {8.0, 30.0}});
    c.Run();
    const double m0 = c.At(0, 0).maxMoment;        // level 0: step 0 governs
    const double m1 = c.At(1, 1).maxMoment;
    ASSERT_GT(m0, c.At(1, 0).maxMoment);

    // Members whose stress under m0 is 1000, 1300 and 2000 kgf/cm² for one, 650 for two of
    // the last; the same modulus twice.
    auto modulus = [](double m, double stress) { return m * 1e5 / stress; };
    c.steel = {Member(300, 300, 100, 1000, 7), Member(300, 150, 46, modulus(m0, 1000), 3),
               Member(300, 150, 46, modulus(m0, 1300), 3), Member(300, 150, 46, modulus(m0, 1300), 3),
               Member(300, 150, 46, modulus(m0, 2600), 3)};
    std::vector<WaleStrutLevel> choice(kMaxWaleStrutLevels);
    choice[0].depth = 2.0;
    choice[1].depth = 5.0;
    choice[5] = {9.0, 4, 4, 2, 2};
    c.spacings[0] = 0;
    EXPECT_EQ(c.Auto({1, 2, 3, 4}, 2, choice), 1);
    EXPECT_DOUBLE_EQ(c.spacings[0], 5.0);  // written back here too
    EXPECT_EQ(choice[0].waleSection, 2);    // 1300 beats 1000 and two of the last (1300): first wins
    EXPECT_EQ(choice[0].waleCount, 1);
    EXPECT_EQ(choice[5].waleSection, -1);   // every row reset
    EXPECT_EQ(choice[5].waleCount, 0);
    EXPECT_EQ(choice[5].strutSection, 4);   // the strut columns untouched
    // Level 1 under m1: the candidate and count with the highest stress below 1400.
    double best = 0;
    int bestSection = -1, bestCount = 0;
    for (int k : {1, 2, 3, 4})
        for (int n = 1; n <= 2; ++n) {
            const double s = std::floor(m1 * 1e5 / (n * c.steel[k].modulus) * 10 + 0.5) / 10;
            if (best < s && s < 1400) best = s, bestSection = k, bestCount = n;
        }
    EXPECT_EQ(choice[1].waleSection, bestSection);
    EXPECT_EQ(choice[1].waleCount, bestCount);

    // One stack only, and the allowable equal to the best stress: that member is not taken.
    c.conditions.sigmaHa = 1300;
    EXPECT_EQ(c.Auto({1, 2, 3}, 1, choice), 1);
    EXPECT_EQ(choice[0].waleSection, 1);

    // A level installed in no step finds nothing: it and the later levels stay unchosen.
    c.nLevels = 3;
    choice[2].depth = 7.0;
    c.conditions.sigmaHa = 1400;
    EXPECT_EQ(c.Auto({1, 2, 3, 4}, 2, choice), 0);
    EXPECT_EQ(choice[1].waleSection, bestSection);
    EXPECT_EQ(choice[2].waleSection, -1);

    c.nLevels = 0;
    EXPECT_EQ(c.Auto({1}, 1, choice), 1);
    for (const WaleStrutLevel& row : choice) EXPECT_EQ(row.waleSection, -1);
}

// Each strut of a stack bears on a wale of its own: the design never stacks the wale fewer times
// than the level's struts, even where one wale would carry the moment, and finds nothing where
// the maximum stack is below the struts' stack. A wale carrying no stress takes the first
// candidate, stacked as often as its struts.
TEST(Wale, AutomaticChoiceStacksTheWaleAtLeastAsOftenAsItsStruts)
{
    SetUnit(2);
    WaleCase c;
    c.Run();
    const double m = c.At(0, 0).maxMoment;
    ASSERT_GT(m, 0);
    // Under m, member 1 alone is stressed to 1300 kgf/cm² (650 twice, 433.3 three times), member 2
    // alone to 2000, above the allowable 1400 (1000 twice, 666.7 three times).
    auto modulus = [m](double stress) { return m * 1e5 / stress; };
    c.steel = {Member(300, 300, 100, 1000, 7), Member(300, 150, 46, modulus(1300), 3),
               Member(300, 150, 46, modulus(2000), 3)};
    const std::vector<VerticalBeamResult> loaded = c.tables.beams;
    std::vector<VerticalBeamResult> unstressed = loaded;
    unstressed[0] = BeamWithSupports({{3.0, 1e-6}, {6.0, 40.0}});  // a moment that rounds to no stress
    struct Case {
        const char* what;
        int struts, maxStack;
        bool stressed;
        int found, section, count;
    } cases[] = {
        {"no strut chosen yet: one wale at least", 0, 3, true, 1, 1, 1},
        {"one strut: the member alone", 1, 3, true, 1, 1, 1},
        {"two struts: member 1 alone is too few, member 2 twice", 2, 3, true, 1, 2, 2},
        {"three struts: member 2 three times", 3, 3, true, 1, 2, 3},
        {"three struts, two at most: nothing", 3, 2, true, 0, -1, 0},
        {"no stress, two struts: the first candidate twice", 2, 3, false, 1, 1, 2},
        {"no stress, three struts, two at most: nothing", 3, 2, false, 0, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.tables.beams = k.stressed ? loaded : unstressed;
        std::vector<WaleStrutLevel> choice(kMaxWaleStrutLevels);
        choice[0] = {3.0, -1, 1, 0, k.struts};
        EXPECT_EQ(c.Auto({1, 2}, k.maxStack, choice), k.found);
        EXPECT_EQ(choice[0].waleSection, k.section);
        EXPECT_EQ(choice[0].waleCount, k.count);
        EXPECT_EQ(choice[0].strutCount, k.struts);  // the struts stand as they are
    }
}

TEST(Wale, TheLoadPatternComesFromTheFirstSectionThatCarriesPressure)
{
    // Loads P_i = R_i / R_max × 100 of the vertical beam's reaction at the level, by hand.
    SetUnit(2);
    struct Row {
        const char* what;
        double reference0, reference1;
        double reactions0[3], reactions1[3];
        double referenceReaction;
        double loads[3];
    };
    const Row table[] = {
        {"the first section loaded", 9, 18, {6, 9, 7.5}, {12, 18, 15}, 9, {200.0 / 3, 100, 200.0 / 3}},
        {"no pressure at the first section", 0, 18, {0, 0, 0}, {12, 18, 15}, 18, {200.0 / 3, 100, 200.0 / 3}},
        {"no pressure anywhere", 0, 0, {0, 0, 0}, {0, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        WaleCase c;
        c.nFrames = 2;
        c.frames[0].beamReaction = row.reference0;
        c.frames[1].beamReaction = row.reference1;
        for (int i = 0; i < 3; ++i) {
            c.slopes[0].reactions[i] = row.reactions0[i];
            c.slopes[1].reactions[i] = row.reactions1[i];
        }
        c.Run();
        const WaleResult& r = c.At(0, 0);
        EXPECT_EQ(r.referenceReaction, row.referenceReaction);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.loads[i], row.loads[i], 1e-12) << i;
        for (const WaleResult* w : {&r, static_cast<const WaleResult*>(&c.envelope[0])}) {
            for (double v : {w->maxMoment, w->maxReaction, w->stress, w->strutReactions[0], w->strutReactions[1],
                             w->loadMoments[0], w->loadMoments[1], w->loadMoments[2]})
                EXPECT_TRUE(std::isfinite(v)) << v;
        }
        // The automatic choice reads the same pattern and finds a member for every row, the
        // first candidate where no moment gives a stress.
        c.conditions.sigmaHa = 1e9;
        std::vector<WaleStrutLevel> choice(kMaxWaleStrutLevels);
        choice[0].depth = 3.0;
        c.Auto({1}, 1, choice);
        EXPECT_EQ(choice[0].waleSection, 1);
    }
    // Without pressure the beam carries no reaction either: zero loads, moments and stress.
    WaleCase c;
    c.frame.beamReaction = 0;
    for (double& reaction : c.slope.reactions) reaction = 0;
    c.tables.beams[0] = BeamWithSupports({{3.0, 0.0}, {6.0, 0.0}});
    c.Run();
    const WaleResult& r = c.At(0, 0);
    EXPECT_EQ(r.maxMoment, 0);
    EXPECT_EQ(r.maxReaction, 0);
    EXPECT_EQ(r.stress, 0);
    EXPECT_EQ(r.ok, 1);
}

TEST(Wale, StrutRowsSharingADepthAreEachCheckedWithTheirOwnLevel)
{
    // Two rows at 3 m, each with its level (one wale, then two stacked): both take the whole
    // reaction of the vertical beam there, and each level is checked with its own members.
    SetUnit(2);
    WaleCase c;
    c.rows = {StrutRow(3.0), StrutRow(3.0)};
    c.tables.steps[0] = Step(6.0, {0, 1});
    c.tables.beams[0] = BeamWithSupports({{3.0, 100.0}, {3.0, 100.0}, {6.0, 40.0}});
    c.levels[0] = {3.0, 1, -1, 1, 1};
    c.levels[1] = {3.0, 1, -1, 2, 1};
    c.nLevels = 2;
    c.Run();
    ASSERT_EQ(c.counts[0], 2);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(c.At(0, j).level, j);
        EXPECT_DOUBLE_EQ(c.At(0, j).verticalBeamReaction, 100);
        EXPECT_DOUBLE_EQ(c.At(0, j).sectionModulus, 500.0 * (j + 1));
        EXPECT_EQ(std::memcmp(&c.envelope[j], &c.At(0, j), sizeof(WaleResult)), 0) << j;
    }
    EXPECT_DOUBLE_EQ(c.At(0, 1).maxMoment, c.At(0, 0).maxMoment);
    EXPECT_GT(c.envelope[1].stress, 0);
}
