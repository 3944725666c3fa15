#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/Mevanto.h"
#include "tests/calc/MemberFixture.h"

using namespace calc_test;

namespace {

struct ConcreteCase {
    double spacing = 2.5;
    double concrete[3] = {200, 1.0, 0.3};
    std::vector<StrutDepth> rows = {StrutRow(3.0), StrutRow(8.0, SupportKind::LevellingConcrete)};
    StepTables tables;
    int nSteps = 3;
    int flags[kMaxConstructionSteps] = {};
    ConcreteResult results[kMaxConstructionSteps]{};

    ConcreteCase()
    {
        tables.steps[0] = Step(6.0, {0});
        tables.steps[1] = Step(8.0, {0, 1});
        tables.steps[2] = Step(8.0, {0, 1});
        tables.beams[0] = BeamWithSupports({{3.0, 50.0}, {6.0, 20.0}});
        tables.beams[1] = BeamWithSupports({{3.0, 90.0}, {8.0, 150.0}});
        // Step 2's beam has no support within 1e-5 m of the slab.
        tables.beams[2] = BeamWithSupports({{3.0, 90.0}, {8.00002, 150.0}});
    }
    void Run()
    {
        CalcConcrete(spacing, concrete, int(rows.size()), rows.data(), nSteps, tables.steps.data(),
                     tables.beams.data(), flags, results);
    }
};

}  // namespace

TEST(LevellingConcrete, StressOfTheSlabInTheStepsThatHaveIt)
{
    SetUnit(1);
    ConcreteCase c;
    c.flags[7] = 9;
    c.Run();
    EXPECT_EQ(c.flags[0], 0);
    EXPECT_EQ(c.flags[1], 1);
    EXPECT_EQ(c.flags[2], 1);
    EXPECT_EQ(c.flags[7], 9);  // beyond the steps: not touched
    // 150 kN over 2.5 m × 200 mm × 1.0 = 500000 mm²: 0.3 N/mm², equal to the allowable.
    EXPECT_DOUBLE_EQ(c.results[1].axialForce, 150);
    EXPECT_DOUBLE_EQ(c.results[1].area, 500000);
    EXPECT_DOUBLE_EQ(c.results[1].stress, 0.3);
    EXPECT_EQ(c.results[1].ok, 1);
    const ConcreteResult zero{};
    EXPECT_EQ(std::memcmp(&c.results[0], &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&c.results[2], &zero, sizeof zero), 0);  // no support at the slab

    c.concrete[2] = 0.2;
    c.Run();
    EXPECT_EQ(c.results[1].ok, 0);
}

TEST(LevellingConcrete, ConventionalUnitsAndAFewerStepsSecondCall)
{
    SetUnit(2);
    ConcreteCase c;
    c.concrete[0] = 20;
    c.concrete[1] = 0.5;
    c.concrete[2] = 10;
    c.tables.beams[1].supportReactions[1] = 15.0;
    c.Run();
    // 2.5 m × 20 cm × 100 × 0.5 = 2500 cm²; 15 tf = 15000 kgf over it: 6.0 kgf/cm².
    EXPECT_DOUBLE_EQ(c.results[1].area, 2500);
    EXPECT_DOUBLE_EQ(c.results[1].stress, 6.0);
    EXPECT_EQ(c.results[1].ok, 1);

    c.nSteps = 1;
    c.Run();
    const ConcreteResult zero{};
    EXPECT_EQ(std::memcmp(&c.results[1], &zero, sizeof zero), 0);
}

TEST(LevellingConcrete, ASlabOfAlmostNoAreaFailsOnItsStressAndOneOfNoAreaFails)
{
    // A strip 1e-6 m wide (a rectangular shaft's beam a micrometre from the corner), 0.1 cm
    // thick, λ 0.1: Ac = 1e-6 cm², below the safe division's threshold, which would give a
    // stress of 0 and pass. 150 tf over it is 1.5e11 kgf/cm².
    SetUnit(2);
    ConcreteCase c;
    c.spacing = 1e-6;
    c.concrete[0] = 0.1;
    c.concrete[1] = 0.1;
    c.concrete[2] = 55;
    c.Run();
    EXPECT_NEAR(c.results[1].area, 1e-6, 1e-18);
    EXPECT_NEAR(c.results[1].stress, 1.5e11, 1e-1);
    EXPECT_EQ(c.results[1].ok, 0);
    // No area at all: no stress, and the slab fails.
    c.spacing = 0;
    c.Run();
    EXPECT_EQ(c.results[1].area, 0);
    EXPECT_EQ(c.results[1].stress, 0);
    EXPECT_EQ(c.results[1].ok, 0);
}

TEST(LevellingConcrete, WithoutASlabRowNoStepHasIt)
{
    SetUnit(1);
    ConcreteCase c;
    c.rows[1].kind = SupportKind::Strut;
    c.Run();
    for (int s = 0; s < c.nSteps; ++s) EXPECT_EQ(c.flags[s], 0) << s;
    EXPECT_EQ(c.results[1].ok, 0);
}
