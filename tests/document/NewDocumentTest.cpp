/*
 * Checks how a CZelkoDoc resets the shared g_ model state. OnNewDocument clears a full project
 * back to blanks and defaults, and takes six design defaults from a definitions file in the
 * sandbox when one is there. ResetShapeInputs clears only what depends on the shaft shape. The
 * model lives in globals that outlive a test, so each test starts from a fresh Sandbox and
 * document and puts back anything it set outside the reset. A case table drives
 * AreReportStagesValid through the result stages each shape needs.
 */
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildEveryFieldDistinctProject;
using model_testing::Sandbox;
using testing_support::WriteFileBytes;

namespace {

// Gathers the six values the definitions file supplies, in the order of its columns, so one vector
// comparison checks them all; in the SI file below, 2.100 goes to the elastic modulus and 6.000 to
// the third levelling-concrete value.
std::vector<double> SixDefaults()
{
    return {g_DesignConditions.elasticModulus, g_DesignConditions.sigmaLa, g_DesignConditions.sigmaHa,
            g_DesignConditions.tauA, g_WaterUnitWeight, g_LevellingConcrete[2]};
}

}  // namespace

// Every field is filled with a distinct value first, so any field the reset misses keeps a
// non-default value and fails its check.
TEST(NewDocument, ResetsTheModelAndKeepsTheHeaderSpare)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::Conventional);
    g_LinerPlateCount = 3;  // the catalogues are not part of a project
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(g_ProjectName, CString("新規"));
    EXPECT_EQ(g_UnitSystem, UnitSystem::SI);
    EXPECT_EQ(g_ShaftShape, ShaftShape::Circular);
    EXPECT_EQ(g_CornerType, 3);
    EXPECT_EQ(doc.m_bSpecialDesign, 0);
    EXPECT_TRUE(doc.m_strAppliedStandard.IsEmpty());
    EXPECT_EQ(g_SoilLayerCount, 0);
    EXPECT_EQ(g_SoilLayers[3].cohesion, 0.0);
    EXPECT_EQ(g_VerticalBeamsPerSide, 0);
    EXPECT_EQ(g_StrutDepthCount, 1);
    EXPECT_TRUE(g_ConstructionSteps[2].name.IsEmpty());
    // The reset gives these index fields -1 and the counts 1 rather than zero.
    EXPECT_EQ(g_StrutLevels[5].waleSection, -1);
    EXPECT_EQ(g_StrutLevels[5].strutCount, 1);
    EXPECT_EQ(g_OuterFrames[9].linerPlate, -1);
    EXPECT_EQ(g_LimitDepthRows[0].ringSection, -1);
    EXPECT_EQ(g_CornerHoleChoice, 1);
    EXPECT_EQ(g_ReportInputData, 0);
    for (int done : g_InputDone)
        EXPECT_EQ(done, 0);
    EXPECT_EQ(g_EarthPressureCount, 0);
    EXPECT_TRUE(g_OuterFrameResults[0].ringName.IsEmpty());
    EXPECT_EQ(g_WaleEnvelope[3].stress, 0.0);
    EXPECT_EQ(g_HasReinforcementRings, 0);
    // Still 3: the reset leaves the catalogue counts alone.
    EXPECT_EQ(g_LinerPlateCount, 3);
    EXPECT_NE(g_HeaderSpare, 0.0);  // nothing resets it
    // This sandbox holds no definitions file, so the built-in defaults stand.
    EXPECT_EQ(SixDefaults(), (std::vector<double>{2.0, 180, 210, 225, 10.0, 5.5}));
    EXPECT_EQ(g_DesignConditions.surcharge, 10.0);
    // The globals persist into later tests, so the catalogue count set above is put back to zero.
    g_LinerPlateCount = 0;
}

TEST(NewDocument, TakesTheSixDefaultsFromTheSiFile)
{
    Sandbox sandbox;
    // Six fixed-width columns fill the six defaults; the conventional-units file beside it holds
    // other numbers, and only the SI file's values appear because the new document is in SI units.
    WriteFileBytes(sandbox.File("zelkosi_j.def"), "     2.100    190.000    220.000    230.000      9.800      6.000\n");
    WriteFileBytes(sandbox.File("zelkomc_j.def"), "     2.1 1 2 3 4 5\n");
    CZelkoDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(SixDefaults(), (std::vector<double>{2.1, 190, 220, 230, 9.8, 6.0}));
}

TEST(NewDocument, ShortDefaultsLineKeepsTheBuiltInValuesForWhatIsMissing)
{
    Sandbox sandbox;
    // Only three numbers, so only the first three defaults are replaced.
    WriteFileBytes(sandbox.File("zelkosi_j.def"), "2.05 185 215\n");
    CZelkoDoc doc;
    doc.OnNewDocument();
    // τA, γw and σsc are not in the line: they keep 225, 10.0 and 5.5 instead of becoming 0.
    EXPECT_EQ(SixDefaults(), (std::vector<double>{2.05, 185, 215, 225, 10.0, 5.5}));
}

TEST(NewDocument, ShapeResetKeepsSoilAndProjectButClearsShapeInputs)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Rectangular, UnitSystem::SI);
    const int soilDone = g_InputDone[0];
    const double cohesion = g_SoilLayers[1].cohesion;
    // The shape changes before the call so that the shape-dependent defaults follow the new shape:
    // an oval gets two beams per side.
    g_ShaftShape = ShaftShape::Oval;
    doc.ResetShapeInputs();
    EXPECT_EQ(g_InputDone[0], soilDone);
    // Page 0, saved as soilDone, keeps its flag; every later input page is cleared.
    for (int page = 1; page < kInputPages; ++page)
        EXPECT_EQ(g_InputDone[page], 0) << page;
    EXPECT_EQ(g_SoilLayers[1].cohesion, cohesion);
    EXPECT_EQ(g_SoilLayerCount, 4);
    // Nothing computed for the former shape is valid for the new one (the tables stay).
    for (int stage = 0; stage < kResultStages; ++stage) EXPECT_EQ(g_ResultsValid[stage], 0) << stage;
    EXPECT_EQ(g_ProjectName, CString("試験立坑 No.1"));
    EXPECT_EQ(g_DesignConditions.surcharge, 10.0);
    // The shape-dependent dimension goes back to zero while the surcharge keeps the project's
    // 10.0.
    EXPECT_EQ(g_DesignConditions.shortSide, 0.0);
    EXPECT_EQ(g_VerticalBeamsPerSide, 2);  // oval at the time of the call
    EXPECT_EQ(g_JointCount, 4);
    EXPECT_EQ(g_LevellingConcrete[1], 1.0);
    EXPECT_EQ(g_ReportSteps[1], 1);
    EXPECT_EQ(g_OuterFrameResults[0].ringName, CString("H-100"));  // results stay
}

// The stages each shaft needs; whether their results hold is the verdict's (test_recalc).
TEST(NewDocument, ResultsCompleteByShape)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    // Each row holds a shape code, vertical beams per side, ring flag, the kind of the last strut
    // depth, seven stage-valid flags and the expected verdict. The table needs stages 0 and 1 for
    // every shape, stages 2 to 4 with beams, 5 when the last depth is also kind 1, and 6 for a
    // ring on a rectangular shaft without beams.
    struct Case {
        int shape;
        int beams;
        int rings;
        int lastKind;
        std::vector<int> valid;
        BOOL expected;
    } cases[] = {
        {0, 0, 0, 0, {1, 1, 0, 0, 0, 0, 0}, TRUE},
        {0, 0, 0, 0, {1, 0, 1, 1, 1, 1, 1}, FALSE},
        {1, 2, 0, 0, {1, 1, 1, 1, 1, 0, 0}, TRUE},
        {1, 2, 0, 1, {1, 1, 1, 1, 1, 0, 0}, FALSE},  // levelling concrete needs its stage
        {1, 2, 0, 1, {1, 1, 1, 1, 1, 1, 0}, TRUE},
        {1, 2, 0, 0, {1, 1, 1, 0, 1, 0, 0}, FALSE},
        {1, 0, 0, 0, {1, 1, 0, 0, 0, 0, 0}, TRUE},
        {2, 0, 1, 0, {1, 1, 0, 0, 0, 0, 0}, FALSE},  // joints needed
        {2, 0, 1, 0, {1, 1, 0, 0, 0, 0, 1}, TRUE},
        // On vertical beams its member chapters are printed as an oval shaft's.
        {2, 1, 1, 0, {1, 1, 0, 0, 0, 0, 0}, FALSE},
        {2, 1, 1, 0, {1, 1, 1, 1, 1, 0, 0}, TRUE},
        {2, 1, 0, 1, {1, 1, 1, 1, 1, 0, 0}, FALSE},
        {2, 0, 0, 0, {1, 1, 0, 0, 0, 0, 0}, TRUE},
    };
    for (const Case& c : cases) {
        // The reset runs for each case so that one case's settings do not carry into the next.
        doc.OnNewDocument();
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        g_HasReinforcementRings = c.rings;
        // Two strut depths make index 1 the last depth, whose kind the case sets.
        g_StrutDepthCount = 2;
        g_StrutDepths[1].kind = c.lastKind;
        for (int i = 0; i < kResultStages; ++i)
            g_ResultsValid[i] = c.valid[i];
        EXPECT_EQ(doc.AreReportStagesValid(), c.expected) << "shape " << c.shape << " beams " << c.beams;
    }
}
