/*
 * Builds the stored project that the strut-page tests start from by writing the global project
 * model directly and then running the library stages that the strut pages read. UseShaft fixes the
 * shaft and its outer frame, and StoreDepths and StoreSteps fill the strut tables.
 * StoreUsualProject chains these and computes the vertical beam and wales. StoreHandLoadedProject
 * then overwrites the loads and computes those two stages again.
 */
#include "tests/dialogs/StrutPageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "calc/Enums.h"
#include "tests/dialogs/StrutProject.h"

void StrutPageTest::SetUp()
{
    OuterFramePageTest::SetUp();
}

void StrutPageTest::UseShaft(int shape)
{
    const bool oval = shape == ShaftShape::Oval;
    UseShape(shape, oval ? 4 : 1);
    g_DesignConditions.shaftDepth = 10.0;
    g_NoWales = oval ? 0 : 1;
    g_VerticalBeamSpacing = oval ? 0.0 : 2.0;
    g_StrutsInPlan = 2;
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
    ComputeStoredOuterFrame();
    g_InputDone[InputPage::OuterFrame] = 1;
}

void StrutPageTest::StoreDepths(std::initializer_list<Depth> rows, int strutSection, int strutCount, int waleCount)
{
    // Both counts restart at zero, so a second call replaces the tables instead of appending to
    // them.
    g_StrutDepthCount = 0;
    g_StrutLevelCount = 0;
    for (const Depth& row : rows) {
        g_StrutDepths[g_StrutDepthCount++] = StrutDepth{row.depth, row.kind};
        // Only strut rows get a member level, so levels and depth rows are numbered apart: the
        // usual table has four depth rows but three levels.
        if (row.kind != SupportKind::Strut) continue;
        g_StrutLevels[g_StrutLevelCount++] = WaleStrutLevel{row.depth, H150, strutSection, waleCount, strutCount};
    }
    g_InputDone[InputPage::StrutDepths] = 1;
}

void StrutPageTest::StoreSteps(std::initializer_list<Step> steps)
{
    g_ConstructionStepCount = 0;
    for (const Step& s : steps) {
        ConstructionStep& step = g_ConstructionSteps[g_ConstructionStepCount++];
        // Clears the installed flags a reused slot may still hold from an earlier call.
        step = ConstructionStep{};
        step.excavationDepth = s.depth;
        step.name = s.name;
        // Indices are 0-based strut-depth rows; {0, 1, 2, 3} also marks the levelling-concrete
        // row.
        for (int k : s.installed) step.installed[k] = 1;
    }
    g_InputDone[InputPage::ConstructionSteps] = 1;
}

void StrutPageTest::StoreUsualProject(int shape, int strutSection, int strutCount)
{
    UseShaft(shape);
    StoreDepths({{2.0, SupportKind::Strut}, {5.0, SupportKind::Strut}, {8.0, SupportKind::Strut},
                 {10.0, SupportKind::LevellingConcrete}},
                strutSection, strutCount);
    StoreSteps({{4.0, "一次掘削", {0}}, {7.0, "二次掘削", {0, 1}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
    g_VerticalBeamSection = H200;
    ComputeEarlierStages();
}

void StrutPageTest::StoreHandLoadedProject(int shape, int strutSection, int strutCount)
{
    StoreUsualProject(shape, strutSection, strutCount);
    UseHandLoads();
    // The hand loads replace the outer-frame results only after the first computation, so the
    // vertical beam and wales are computed again from them.
    ComputeEarlierStages();
}

void StrutPageTest::UseHandLoads()
{
    std::fill(g_LateralPressures, g_LateralPressures + kMaxPressureSegments, PressureSegment{});
    g_LateralPressureCount = 1;
    g_LateralPressures[0] = PressureSegment{0.0, 15.0, 10.0, 15.0};
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        g_FrameDesignPressures[i] = 15.0;
        g_OuterFrameResults[i].beamReaction = 30.0;
    }
    double(&reactions)[7] = g_SlopeDeflectionResults[0].reactions;
    std::fill(std::begin(reactions), std::end(reactions), 0.0);
    reactions[0] = 15.0;
    reactions[1] = 30.0;
    if (g_ShaftShape == ShaftShape::Oval) {
        const DesignConditions& dc = g_DesignConditions;
        // Oval B 3.0, L 4.57 with four beams a side: (4.57 − 3.0) / 3 ≈ 0.523 m.
        g_VerticalBeamSpacing = (dc.longSide - dc.shortSide) / (g_VerticalBeamsPerSide - 1);
    }
    g_DesignConditions.sigmaHa = 210.0;
}

// On failure, ASSERT returns from this helper only; the calling test goes on.
void StrutPageTest::ComputeEarlierStages() { ASSERT_TRUE(ComputeVerticalBeamAndWales()); }

void ChooseMember(CDialogDriver& d, CInputGrid& g, int level, const CString& member, LPCTSTR count)
{
    constexpr int kMember = 2, kCount = 3;
    d.Focus(IDC_PAGE_GRID);
    // Grid row 0 holds the headings, so level 0 is row 1.
    g.SetCurrentCell(kMember, level + 1);
    g.SetCellText(kMember, level + 1, member);
    g.SetCurrentCell(kCount, level + 1);
    g.SetCellText(kCount, level + 1, count);
    d.Focus(IDOK);
}
