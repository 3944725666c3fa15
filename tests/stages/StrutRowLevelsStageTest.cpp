// Each installed row's level, rebuilt from the construction steps and the strut-depth table
// before every strut calculation and design, whatever level the stored wale results hold; and
// the stored results an opened project holds, judged against the same rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "model/StrutRowLevels.h"
#include "stages/MemberStages.h"

namespace {

constexpr int kMarker = 77;

// An oval shaft on vertical beams without wales: strut rows at `depths`, the levelling concrete
// at 12.0 m, one level per strut row at its depth with a strut of its own, steps installing the
// rows given. The per-step table comes from the wale calculation, whose levels are then cleared
// as a calculation without wales left them before rows had levels of their own.
void SetProject(const std::vector<double>& depths, const std::vector<std::vector<int>>& steps)
{
    g_ProjectModel = ProjectModel{};
    SetUnit(1);
    g_ShaftShape = ShaftShape::Oval;
    g_VerticalBeamsPerSide = 3;
    g_NoWales = 1;
    g_SteelSectionCount = 1;
    g_SteelSections[0] = SteelSection{};
    g_SteelSections[0].height = g_SteelSections[0].width = 300;
    g_SteelSections[0].area = 100;
    g_SteelSections[0].radiusY = 7.5;
    g_VerticalBeamSection = 0;
    g_DesignConditions.shortSide = 4.0;
    g_DesignConditions.sigmaHa = 140;
    g_StrutDepthCount = int(depths.size()) + 1;
    g_StrutLevelCount = int(depths.size());
    for (int k = 0; k < g_StrutLevelCount; ++k) {
        g_StrutDepths[k] = {depths[k], SupportKind::Strut};
        g_StrutLevels[k] = {depths[k], -1, 0, 0, 1};
    }
    g_StrutDepths[g_StrutLevelCount] = {12.0, SupportKind::LevellingConcrete};
    g_ConstructionStepCount = int(steps.size());
    for (size_t s = 0; s < steps.size(); ++s) {
        g_ConstructionSteps[s].excavationDepth = 12.0;
        for (int k : steps[s]) g_ConstructionSteps[s].installed[k] = 1;
    }
    ComputeStoredWales();
    for (auto& step : g_WaleResults)
        for (WaleResult& w : step) w.level = 0;
    g_StrutCandidateCount = 1;
    g_StrutCandidates[0] = 0;
    g_StrutMaxStack = 1;
}

std::vector<std::vector<int>> Handed()
{
    std::vector<WaleResult> handed(kInstalledRowCells);
    EXPECT_TRUE(HandRowLevels(g_StrutLevelCount, g_StrutLevels, handed.data()));
    std::vector<std::vector<int>> levels(g_ConstructionStepCount);
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j) levels[s].push_back(handed[s * kMaxStrutDepths + j].level);
    return levels;
}

std::vector<std::vector<int>> StrutLevels()
{
    std::vector<std::vector<int>> levels(g_ConstructionStepCount);
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j) levels[s].push_back(g_StrutResults[s][j].level);
    return levels;
}

struct RowsCase {
    const char* name;
    std::vector<double> depths;
    std::vector<std::vector<int>> steps;
    std::vector<std::vector<int>> levels;  // per step, of its installed rows
};

const RowsCase kRows[] = {
    {"own depths", {2.0, 5.0, 8.5}, {{0}, {0, 1}, {0, 1, 2}}, {{0}, {0, 1}, {0, 1, 2}}},
    {"second of two alone, then both", {2.0, 5.0, 5.0, 8.5}, {{0}, {0, 2}, {0, 1, 2, 3}}, {{0}, {0, 2}, {0, 1, 2, 3}}},
    {"in turn", {2.0, 5.0, 5.0, 8.5}, {{0, 2}, {0, 1, 3}, {0, 1, 2, 3}}, {{0, 2}, {0, 1, 3}, {0, 1, 2, 3}}},
    {"three at one depth, last then middle then first", {2.0, 5.0, 5.0, 5.0},
     {{0, 3}, {0, 2}, {0, 1}}, {{0, 3}, {0, 2}, {0, 1}}},
    {"the shared depth first, alone", {5.0, 5.0, 8.5}, {{1}, {0, 1, 2}}, {{1}, {0, 1, 2}}},
};

}  // namespace

// Older projects without wales (wale levels all 0) and rows sharing a depth in any order: each
// row is handed, computed and designed as its own level.
TEST(StrutRowLevelsStage, EveryRowIsHandedItsOwnLevel)
{
    for (const RowsCase& c : kRows) {
        SCOPED_TRACE(c.name);
        SetProject(c.depths, c.steps);
        EXPECT_EQ(Handed(), c.levels);
        // The stored wale results themselves are left as they are.
        for (int s = 0; s < g_ConstructionStepCount; ++s)
            for (int j = 0; j < g_WaleCounts[s]; ++j) EXPECT_EQ(g_WaleResults[s][j].level, 0);

        for (int i = 0; i < g_StrutLevelCount; ++i) g_StrutLevels[i].strutSection = 0;
        ASSERT_TRUE(ComputeStoredStruts());
        EXPECT_EQ(StrutLevels(), c.levels);
        g_ResultsValid[ResultStage::Struts] = 1;
        std::fill(&g_StrutResults[0][0], &g_StrutResults[0][0] + kInstalledRowCells, StrutResult{});
        EXPECT_TRUE(RecomputeValidStruts());
        EXPECT_EQ(StrutLevels(), c.levels);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);

        // Every level is installed in some step and so gets a member; matched by depth, a
        // second row at a shared depth would leave its level with none.
        WaleStrutLevel choice[kMaxWaleStrutLevels];
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, choice);
        EXPECT_EQ(DesignStruts(choice), 1);
        for (int i = 0; i < g_StrutLevelCount; ++i) EXPECT_EQ(choice[i].strutSection, 0) << i;
    }
}

// Where the rule gives a row no level, nothing is computed or designed, and the caller is told.
TEST(StrutRowLevelsStage, WhereTheRuleGivesNoLevelNothingIsComputed)
{
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"a step installs another row than the table holds", [] { g_ConstructionSteps[1].installed[1] = 1; }},
        {"a step installs one row fewer", [] { g_ConstructionSteps[2].installed[3] = 0; }},
        {"a row moved",
         [] {
             g_StrutDepths[3].depth = 9.0;
             g_StrutLevels[3].depth = 9.0;
         }},
        {"fewer levels than strut rows", [] { g_StrutLevelCount = 3; }},
        {"a level not at its row's depth", [] { g_StrutLevels[2].depth = 8.5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProject({2.0, 5.0, 5.0, 8.5}, {{0}, {0, 2}, {0, 1, 2, 3}});
        for (int i = 0; i < g_StrutLevelCount; ++i) g_StrutLevels[i].strutSection = 0;
        c.damage();
        std::vector<WaleResult> handed(kInstalledRowCells);
        EXPECT_FALSE(HandRowLevels(g_StrutLevelCount, g_StrutLevels, handed.data()));

        for (auto& step : g_StrutResults)
            for (StrutResult& r : step) r.level = kMarker;
        EXPECT_FALSE(ComputeStoredStruts());
        EXPECT_EQ(g_StrutResults[2][3].level, kMarker);
        g_ResultsValid[ResultStage::Struts] = 1;
        EXPECT_FALSE(RecomputeValidStruts());
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
        EXPECT_EQ(g_StrutResults[2][3].level, kMarker);

        WaleStrutLevel choice[kMaxWaleStrutLevels];
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, choice);
        EXPECT_EQ(DesignStruts(choice), -1);
        EXPECT_EQ(choice[0].strutSection, 0);
    }
}

