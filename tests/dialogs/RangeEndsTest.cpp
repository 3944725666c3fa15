// Every value at either end of an input page's range, as the page shows it from the project:
// the page's OK accepts it, and the recalculation's check of that page accepts the stored
// project alike, so that no value a page lets through stops 再計算の実行 there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "calc/Enums.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "model/PageChecks.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/dialogs/StrutPageFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

using RangeEndsTest = StrutPageTest;

bool OuterFrameOfTheModelPasses()
{
    const auto m = std::make_unique<ProjectModel>(g_ProjectModel);
    DeriveOuterFrameTops(*m);
    return OuterFramePasses(*m);
}

}  // namespace

TEST_F(RangeEndsTest, ThePageAndTheRecalculationAcceptTheEndsOfEveryRange)
{
    enum PageKind {
        Design, Water, SoilConditions, LayersAtRest, LayersCoulomb, Correction, Frame, StrutDepths, Steps,
        StrutPositions, Concrete
    };
    auto& dc = g_DesignConditions;
    auto circular = [] {
        g_ShaftShape = ShaftShape::Circular;
        g_DesignConditions.longSide = 0.0;
        g_VerticalBeamsPerSide = 0;
    };
    // The usual table's struts at 2, 5 and 8 m, the concrete at the bottom, all on a shaft
    // deepened to 99.999 m.
    auto deepest = [] {
        g_DesignConditions.shaftDepth = 99.999;
        g_StrutDepths[3].depth = 99.999;
        g_ConstructionSteps[2].excavationDepth = 99.999;
    };
    const struct Case {
        const char* what;
        PageKind page;
        std::function<void()> store;  // the value and what it needs around it, as stored
    } cases[] = {
        {"D 1.0", Design, [&] { circular(); dc.shortSide = 1.0; }},
        {"D 99.999", Design, [&] { circular(); dc.shortSide = 99.999; }},
        {"B and L 1.0", Design, [&] { dc.shortSide = dc.longSide = 1.0; }},
        {"B and L 99.999", Design, [&] { dc.shortSide = dc.longSide = 99.999; }},
        {"Ht -9.999", Design, [&] { dc.topDepth = -9.999; }},
        {"Ht 99.999", Design, [&] { dc.topDepth = 99.999; }},
        {"H 0.5", Design, [&] { dc.shaftDepth = 0.5; }},
        {"H 99.999", Design, [&] { dc.shaftDepth = 99.999; }},
        {"E 1.0", Design, [&] { dc.elasticModulus = 1.0; }},
        {"E 9.9", Design, [&] { dc.elasticModulus = 9.9; }},
        {"sigmaLa and sigmaHa 10", Design, [&] { circular(); dc.sigmaLa = dc.sigmaHa = 10.0; }},
        {"sigmaLa and sigmaHa 900", Design, [&] { circular(); dc.sigmaLa = dc.sigmaHa = 900.0; }},
        {"tauA 10", Design, [&] { g_ShaftShape = ShaftShape::Rectangular; g_CornerType = CornerType::TypeII; dc.tauA = 10.0; }},
        {"tauA 900", Design, [&] { g_ShaftShape = ShaftShape::Rectangular; g_CornerType = CornerType::TypeII; dc.tauA = 900.0; }},
        {"Hwu and Hwd 0.000", Water, [] { g_GroundWaterTop = g_GroundWaterBottom = 0.0; }},
        {"Hwu 0.000, Hwd 99.999", Water, [] { g_GroundWaterTop = 0.0; g_GroundWaterBottom = 99.999; }},
        {"Hwu 99.999 down to the last layer", Water, [] { g_GroundWaterTop = 99.999; g_GroundWaterBottom = 0.0; }},
        {"gammaW 0.1", Water, [] { g_WaterUnitWeight = 0.1; }},
        {"gammaW 20.0", Water, [] { g_WaterUnitWeight = 20.0; }},
        {"constant below 0.001", SoilConditions, [] { g_ConstantPressureBelow = 1; g_ConstantPressureDepth = 0.001; }},
        {"constant below 99.999", SoilConditions, [] { g_ConstantPressureBelow = 1; g_ConstantPressureDepth = 99.999; }},
        {"layer depth 0.001", LayersAtRest, [] { g_SoilLayers[0].bottomDepth = 0.001; }},
        {"layer depth 99.999", LayersAtRest, [] { g_SoilLayers[g_SoilLayerCount - 1].bottomDepth = 99.999; }},
        {"Ks 0.0 and gammas 0.1", LayersAtRest,
         [] { g_SoilLayers[0].atRestCoefficient = 0.0; g_SoilLayers[0].wetUnitWeight = g_SoilLayers[0].submergedUnitWeight = 0.1; }},
        {"Ks 1.0 and gammas 30.0", LayersAtRest,
         [] { g_SoilLayers[0].atRestCoefficient = 1.0; g_SoilLayers[0].wetUnitWeight = g_SoilLayers[0].submergedUnitWeight = 30.0; }},
        {"W 0", LayersAtRest, [&] { dc.surcharge = 0.0; }},
        {"W 9999", LayersAtRest, [&] { dc.surcharge = 9999.0; }},
        // The at-rest page has no cohesion: one stored from Coulomb's page beyond its range is not read.
        {"at rest, a cohesion beyond Coulomb's range", LayersAtRest, [] { g_SoilLayers[0].cohesion = 12000.0; }},
        {"phi, delta and c 0", LayersCoulomb,
         [] { g_SoilLayers[0].frictionAngle = g_SoilLayers[0].wallFrictionAngle = g_SoilLayers[0].cohesion = 0.0; }},
        {"phi and delta 45, c 9999", LayersCoulomb,
         [] { g_SoilLayers[0].frictionAngle = g_SoilLayers[0].wallFrictionAngle = 45.0; g_SoilLayers[0].cohesion = 9999.0; }},
        {"corrected pressures 0.0 and 999.999", Correction,
         [] {
             g_UseCorrectedPressure = 1;
             g_AdoptedEarthPressures[0].pTop = 0.0;
             g_AdoptedEarthPressures[0].pBottom = 999.999;
         }},
        // A section from a shaft top above the ground down to the ground.
        {"section depth 0.000", Frame,
         [&] {
             dc.topDepth = -0.5;
             StoreRows({{0.0, Plate45, -1, 0}, {9.5, Plate45, -1, 0}});
         }},
        {"section depth 99.999", Frame, [&] { dc.shaftDepth = 99.999; StoreRows({{99.999, Plate70, -1, 0}}); }},
        {"ring pitch 0.5", Frame, [] { StoreRows({{10.0, Plate45, H150, 0.5}}); }},
        {"ring pitch 4.0", Frame, [] { StoreRows({{10.0, Plate45, H150, 4.0}}); }},
        {"strut depth 0.0", StrutDepths, [] { g_StrutDepths[0].depth = 0.0; }},
        {"strut depth 99.999", StrutDepths, deepest},
        {"excavation 0.001", Steps,
         [] {
             g_StrutDepths[0].depth = 0.0;
             g_ConstructionSteps[0].excavationDepth = 0.001;
         }},
        {"excavation 99.999", Steps, deepest},
        // L - B + 2 Le = 17 - 10 = 7 m of wale.
        {"Le -5.0", StrutPositions, [&] { dc.longSide = 20.0; g_StrutEccentricity = -5.0; }},
        {"Le 9.999", StrutPositions, [] { g_StrutEccentricity = 9.999; }},
        // Three struts in plan: L - B + 2 Le = 80.002 + 19.998 = 100.000 = 0.001 + 99.999.
        {"spacings 0.001 and 99.999", StrutPositions,
         [&] {
             dc.longSide = 83.002;
             g_StrutEccentricity = 9.999;
             g_StrutsInPlan = 3;
             g_StrutSpacings[0] = 0.001;
             g_StrutSpacings[1] = 99.999;
         }},
        {"t 1, lambda 0.1, sigmaSc 0.1", Concrete,
         [] { g_LevellingConcrete[0] = 1.0; g_LevellingConcrete[1] = 0.1; g_LevellingConcrete[2] = 0.1; }},
        {"t 999, lambda 1.0, sigmaSc 9.9", Concrete,
         [] { g_LevellingConcrete[0] = 999.0; g_LevellingConcrete[1] = 1.0; g_LevellingConcrete[2] = 9.9; }},
    };
    auto ok = [](CDialogDriver& d, auto&) { d.Click(IDOK); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        ASSERT_EQ(g_UnitSystem, UnitSystem::SI);
        // Dimensions outside the standard design were accepted as such before.
        doc.m_bSpecialDesign = doc.m_bSpecialSections = 1;
        if (c.page == LayersCoulomb) g_EarthPressureMethod = EarthPressureMethod::Coulomb;
        // Stresses in the ratio the page asks of an oval shaft.
        dc.sigmaLa = 180.0;
        dc.sigmaHa = 210.0;
        dc.tauA = 150.0;
        dc.elasticModulus = 2.0;
        c.store();
        Messages();
        int end = -1;
        bool passes = false;
        switch (c.page) {
        case Design:
            end = Run<CDesignConditionsDlg>(ok);
            passes = DesignConditionsPass(g_ProjectModel);
            break;
        case Water:
            end = Run<CGroundWaterDlg>(ok);
            passes = GroundWaterPasses(g_ProjectModel);
            break;
        case SoilConditions:
            end = Run<CSoilConditionsDlg>(ok);
            passes = SoilConditionsPass(g_ProjectModel);
            break;
        case LayersAtRest:
            end = Run<CSoilLayerAtRestDlg>(ok);
            passes = SoilLayersPass(g_ProjectModel);
            break;
        case LayersCoulomb:
            end = Run<CSoilLayerCoulombDlg>(ok);
            passes = SoilLayersPass(g_ProjectModel);
            break;
        case Correction:
            end = Run<CEarthPressureAtRestDlg>(ok);
            passes = EarthPressureCorrectionPasses(g_ProjectModel);
            break;
        case Frame:
            end = RunPage(ok);
            passes = OuterFrameOfTheModelPasses();
            break;
        case StrutDepths:
            end = Run<CStrutDepthDlg>(ok);
            passes = StrutDepthsPass(g_ProjectModel);
            break;
        case Steps:
            end = Run<CConstructionStepDlg>(ok);
            passes = ConstructionStepsPass(g_ProjectModel);
            break;
        case StrutPositions:
            end = Run<CStrutPositionDlg>(ok);
            passes = WalesPass(g_ProjectModel);
            break;
        case Concrete:
            end = Run<CLevellingConcreteDlg>(ok);
            passes = LevellingConcretePasses(g_ProjectModel);
            break;
        }
        EXPECT_EQ(end, InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{});
        EXPECT_TRUE(passes);
    }
}

namespace {

using JointRangeEndsTest = RingPageTest<CReinforcementJointDlg>;

}  // namespace

// The joint pages of a rectangular shaft on rings, in SI units (mm).
TEST_F(JointRangeEndsTest, ThePageAndTheRecalculationAcceptTheEndsOfEveryRange)
{
    auto positions = [](double at) {
        g_JointCount = 4;
        for (int i = 0; i < 2; ++i) g_JointPositionsLong[i] = g_JointPositionsShort[i] = at;
    };
    auto joints = [](JointPlate plate, JointBolts bolts) {
        for (int i = 0; i < g_OuterFrameCount; ++i) {
            g_JointPlates[i].width = plate.width;
            g_JointPlates[i].thickness = plate.thickness;
            g_JointPlates[i].holeDiameter = plate.holeDiameter;
            g_JointBolts[i] = bolts;
        }
    };
    const struct Case {
        const char* what;
        bool positionPage;
        std::function<void()> store;
    } cases[] = {
        {"positions 1.0", true, [&] { positions(1.0); }},
        // Sides of 12 m hold a joint 9999.9 mm from their corner.
        {"positions 9999.9", true,
         [&] {
             g_DesignConditions.shortSide = g_DesignConditions.longSide = 12.0;
             positions(9999.9);
         }},
        // Bf - 2 bo > 0: the narrowest hole in the widest plate, the widest hole it leaves room for.
        {"Bf 999.9, tf and bo 0.1, 1 bolt of 0.001", false,
         [&] { joints(JointPlate{0, 999.9, 0.1, 0.1}, JointBolts{1, 0.001}); }},
        {"Bf and tf 999.9, bo 499.9, 99 bolts of 99999.9", false,
         [&] { joints(JointPlate{0, 999.9, 999.9, 499.9}, JointBolts{99, 99999.9}); }},
    };
    auto ok = [](CDialogDriver& d, auto&) { d.Click(IDOK); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRecalculatedProject(testing_support::BuildRectangularRingProject);
        ASSERT_EQ(g_UnitSystem, UnitSystem::SI);
        c.store();
        Messages();
        int end = -1;
        bool passes = false;
        if (c.positionPage) {
            end = RunPage<CReinforcementJointPositionDlg>(ok);
            passes = JointPositionsPass(g_ProjectModel);
        } else {
            end = Run(ok);
            passes = ReinforcementJointsPass(g_ProjectModel);
        }
        EXPECT_EQ(end, InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{});
        EXPECT_TRUE(passes);
    }
}
