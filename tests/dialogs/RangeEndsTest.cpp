// Every value at either end of an input page's range, as the page shows it from the project:
// the page's OK accepts it, and the recalculation's check of that page accepts the stored
// project alike, so that no value a page lets through stops 再計算の実行 there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "model/InputRanges.h"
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

// ---- grid cells -------------------------------------------------------------------------------------
//
// A number at an end of a grid cell's range, stored with more digits than the cell shows or
// typed: the page's OK judges the number it keeps, the recalculation's check of that page judges
// the kept number alike, and a stored number the page refuses is refused with the cell current, so
// that the text it shows typed again is taken (the cursor never goes round in a loop).

namespace {

// A grid field of a page: where its cell is, the stored number behind it and its range as shown.
struct GridField {
    const char* what;
    int col, row;
    std::function<double&()> stored;
    int decimals;    // digits the cell shows after the point
    double min, max;
    bool atMin, atMax;  // which ends are tried (one the page's other rules keep from reaching is not)
};

// One try of a field: the stored number, and the text typed over it before OK (nullptr: none).
struct GridTry {
    CString what;
    double stored;
    CString typed;
    bool typedAtAll;
};

// What the page did with it: the first OK's verdict and message, the cell current after a
// refusal, and the verdict of the second OK after the cell's own text was typed again.
struct GridOutcome {
    int firstEnd = -1;
    std::vector<CString> firstMessages;
    int currentCol = -1, currentRow = -1;
    CString shownAgain;
    CString typedAgain;  // what the cell holds after it: a minus the cell admits none of is dropped
    int secondEnd = -1;
};

// Types text over the cell as a user does: the cell current with its text selected, the
// characters, then the focus to Cancel so that the cell commits.
void TypeOverCell(CDialogDriver& d, CInputGrid& g, int col, int row, const CString& text)
{
    d.Focus(IDC_PAGE_GRID);
    g.SetCurrentCell(col, row);
    if (CGridCellEdit* e = g.GetActiveEdit()) e->SetSel(0, -1);
    d.TypeChars(text);
    d.Focus(IDCANCEL);
}

// The script of one try: OK, and after a refusal the current cell's text typed again and OK.
// beforeOk (when given) learns the number each OK will judge, to answer what a store asks.
std::function<void(CDialogDriver&, CInputGrid&)> TwoOks(const GridField& f, const GridTry& t, GridOutcome& out,
                                                      std::function<std::vector<CString>()> messages,
                                                      std::function<void(double)> beforeOk)
{
    return [&f, &t, &out, messages, beforeOk](CDialogDriver& d, CInputGrid& g) {
        if (t.typedAtAll) TypeOverCell(d, g, f.col, f.row, t.typed);
        if (beforeOk) beforeOk(t.typedAtAll ? std::atof(t.typed) : t.stored);
        d.Click(IDOK);
        out.firstMessages = messages();
        if (d.Ended()) return;
        out.firstEnd = 0;
        g.GetCurrentCell(&out.currentCol, &out.currentRow);
        out.shownAgain = CellText(g, out.currentCol, out.currentRow);
        TypeOverCell(d, g, out.currentCol, out.currentRow, out.shownAgain);
        out.typedAgain = CellText(g, out.currentCol, out.currentRow);
        if (beforeOk) beforeOk(std::atof(out.typedAgain));
        d.Click(IDOK);
        messages();
        if (!d.Ended()) d.Close();
    };
}

// The tries of one field at its ends: stored just beyond (shown as the end) and just inside, the
// end typed over the number just inside, a whole last digit beyond stored and typed.
std::vector<GridTry> TriesAtTheEnds(const GridField& f)
{
    const double step = std::pow(10.0, -f.decimals);
    std::vector<GridTry> tries;
    auto text = [&f](double v) {
        CString format, out;
        format.Format("%%.%df", f.decimals);
        out.Format(format, v);
        return out;
    };
    for (int end = 0; end < 2; ++end) {
        if ((end == 0 && !f.atMin) || (end == 1 && !f.atMax)) continue;
        const double at = end == 0 ? f.min : f.max;
        const double out = end == 0 ? -1.0 : 1.0;
        const CString name = CString(end == 0 ? "min " : "max ");
        tries.push_back({name + "stored just beyond", at + out * 0.4 * step, "", false});
        tries.push_back({name + "stored just inside", at - out * 0.4 * step, "", false});
        tries.push_back({name + "typed over one just inside", at - out * 0.4 * step, text(at), true});
        tries.push_back({name + "stored a digit beyond", at + out * step, "", false});
        // A minus sign cannot be typed into a cell that admits none.
        if (at + out * step >= 0)
            tries.push_back({name + "typed a digit beyond", at - out * 0.4 * step, text(at + out * step), true});
    }
    return tries;
}

// Checks one try's outcome against the recalculation's check (check() on the model as it stands).
void ExpectOneVerdict(const GridField& f, const GridTry& t, const GridOutcome& o, const std::function<bool()>& check)
{
    // The number the page judges: the text typed, else the stored number to its last digit.
    const double judged = t.typedAtAll ? std::atof(t.typed) : t.stored;
    const bool took = o.firstEnd == InputDlgResult::Ok;
    if (took) {
        EXPECT_EQ(f.stored(), judged) << "the number kept";
        EXPECT_TRUE(check()) << "the recalculation refuses what the page took";
        return;
    }
    ASSERT_EQ(o.firstEnd, 0) << "the page neither took nor refused";
    // Nothing was stored: the recalculation judges the number the page refused, and refuses it too.
    double& field = f.stored();
    const double before = field;
    field = judged;
    EXPECT_FALSE(check()) << "the page refuses what the recalculation takes";
    field = before;
    ASSERT_EQ(o.firstMessages.size(), 1u);
    EXPECT_EQ(o.currentCol, f.col);
    EXPECT_EQ(o.currentRow, f.row);
    // The shown text typed again is that number (less a minus the cell drops): taken when it
    // lies in the range.
    const double shown = std::atof(o.shownAgain);
    const double typed = std::atof(o.typedAgain);
    EXPECT_TRUE(typed == shown || typed == -shown) << (LPCTSTR)o.typedAgain << " for " << (LPCTSTR)o.shownAgain;
    const bool inRange = typed >= f.min - 1e-9 && typed <= f.max + 1e-9;
    EXPECT_EQ(o.secondEnd == InputDlgResult::Ok, inRange) << "the shown text " << (LPCTSTR)o.shownAgain;
    if (o.secondEnd == InputDlgResult::Ok) {
        EXPECT_EQ(f.stored(), typed);
        EXPECT_TRUE(check());
    }
}

}  // namespace

TEST_F(RangeEndsTest, AGridCellsOkJudgesTheNumberItKeepsAtEveryEnd)
{
    enum Page { LayersAtRest, LayersCoulomb, Correction, Frame, StrutDepths, Steps };
    const int first = CSoilLayerDlg::kFirstRow;
    auto layer = [](int i, double SoilLayer::*m) { return [i, m]() -> double& { return g_SoilLayers[i].*m; }; };
    const auto layersPass = [] { return SoilLayersPass(g_ProjectModel); };
    const struct Row {
        Page page;
        GridField field;
        std::function<void()> around;  // what the field needs around it
        std::function<bool()> check;
        std::function<void(double)> beforeOk = nullptr;
    } rows[] = {
        {LayersAtRest, {"Ks", 2, first, layer(0, &SoilLayer::atRestCoefficient), 3, 0.0, 1.0, true, true}, nullptr,
         layersPass},
        {LayersAtRest, {"gammaT", 3, first, layer(0, &SoilLayer::wetUnitWeight), 3, 0.1, 30.0, true, true}, nullptr,
         layersPass},
        {LayersAtRest, {"gamma'", 4, first, layer(0, &SoilLayer::submergedUnitWeight), 3, 0.1, 30.0, true, true}, nullptr,
         layersPass},
        {LayersAtRest, {"layer depth", 1, first, layer(0, &SoilLayer::bottomDepth), 3, 0.001, 99.999, true, false}, nullptr,
         layersPass},
        {LayersCoulomb, {"phi", 4, first, layer(0, &SoilLayer::frictionAngle), 2, 0.0, 45.0, true, true}, nullptr,
         layersPass},
        {LayersCoulomb, {"delta", 5, first, layer(0, &SoilLayer::wallFrictionAngle), 2, 0.0, 45.0, true, true}, nullptr,
         layersPass},
        {LayersCoulomb, {"c", 6, first, layer(0, &SoilLayer::cohesion), 3, 0.0, 9999.0, true, true}, nullptr,
         layersPass},
        {Correction,
         {"corrected pressure", 3, CEarthPressureDlg::kFirstRow, [] () -> double& { return g_AdoptedEarthPressures[0].pTop; },
          3, 0.0, 999.999, true, true},
         [] { g_UseCorrectedPressure = 1; }, [] { return EarthPressureCorrectionPasses(g_ProjectModel); }},
        // The pitch lies on its half steps: only numbers beyond its ends are tried.
        {Frame,
         {"ring pitch", 4, COuterFrameDlg::kFirstRow, [] () -> double& { return g_OuterFrames[0].ringPitch; }, 1, 0.5, 4.0,
          true, true},
         [] { StoreRows({{10.0, Plate45, H150, 2.0}}); }, OuterFrameOfTheModelPasses,
         // A changed section of this plate is a special design, which the store asks to confirm.
         [this](double pitch) {
             if (pitch >= 0.5 && pitch <= 4.0) UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
         }},
        {StrutDepths, {"strut depth", 1, 1, [] () -> double& { return g_StrutDepths[0].depth; }, 3, 0.0, 99.999, true, false},
         nullptr, [] { return StrutDepthsPass(g_ProjectModel); }},
        {Steps,
         {"excavation", 1, 1, [] () -> double& { return g_ConstructionSteps[0].excavationDepth; }, 3, 0.001, 99.999, true,
          false},
         [] { g_StrutDepths[0].depth = 0.0; }, [] { return ConstructionStepsPass(g_ProjectModel); }},
    };
    for (const Row& row : rows) {
        for (const GridTry& t : TriesAtTheEnds(row.field)) {
            // The pitch's numbers inside its ends are off its half steps.
            if (row.page == Frame && t.what.Find("inside") >= 0 && !t.typedAtAll) continue;
            SCOPED_TRACE(std::string(row.field.what) + ", " + (LPCTSTR)t.what);
            SetUp();
            StoreUsualProject(ShaftShape::Oval);
            doc.m_bSpecialDesign = doc.m_bSpecialSections = 1;
            if (row.page == LayersCoulomb) g_EarthPressureMethod = EarthPressureMethod::Coulomb;
            g_DesignConditions.sigmaLa = 180.0;
            g_DesignConditions.sigmaHa = 210.0;
            g_DesignConditions.tauA = 150.0;
            g_DesignConditions.elasticModulus = 2.0;
            if (row.around) row.around();
            row.field.stored() = t.stored;
            Messages();
            GridOutcome o;
            auto script = TwoOks(row.field, t, o, [this] { return Messages(); }, row.beforeOk);
            int end = -1;
            switch (row.page) {
            case LayersAtRest: end = Run<CSoilLayerAtRestDlg>([&](CDialogDriver& d, CSoilLayerAtRestDlg& p) { script(d, p.m_grid); }); break;
            case LayersCoulomb: end = Run<CSoilLayerCoulombDlg>([&](CDialogDriver& d, CSoilLayerCoulombDlg& p) { script(d, p.m_grid); }); break;
            case Correction: end = Run<CEarthPressureAtRestDlg>([&](CDialogDriver& d, CEarthPressureAtRestDlg& p) { script(d, p.m_grid); }); break;
            case Frame: end = RunPage([&](CDialogDriver& d, COuterFrameDlg& p) { script(d, p.m_Grid); }); break;
            case StrutDepths: end = Run<CStrutDepthDlg>([&](CDialogDriver& d, CStrutDepthDlg& p) { script(d, p.m_Grid); }); break;
            case Steps: end = Run<CConstructionStepDlg>([&](CDialogDriver& d, CConstructionStepDlg& p) { script(d, p.m_Grid); }); break;
            }
            if (o.firstEnd == 0) o.secondEnd = end;
            else o.firstEnd = end;
            ExpectOneVerdict(row.field, t, o, row.check);
        }
    }
}

// The joint pages of a rectangular shaft on rings, in both unit systems: millimetres with one
// decimal, centimetres with two (three for the bolt area), the positions' range following them.
TEST_F(JointRangeEndsTest, AGridCellsOkJudgesTheNumberItKeepsAtEveryEnd)
{
    const int row = CReinforcementJointDlg::kFirstRow;
    auto plate = [](double JointPlate::*m) { return [m]() -> double& { return g_JointPlates[0].*m; }; };
    const struct Row {
        int unitSystem;
        bool positionPage;
        bool typedToo;  // the bolt area stands on the other tab: it is typed only after a refusal shows it
        GridField field;
    } rows[] = {
        {UnitSystem::SI, false, true, {"Bf mm", 6, row, plate(&JointPlate::width), 1, 0.1, 999.9, false, true}},
        {UnitSystem::SI, false, true, {"tf mm", 7, row, plate(&JointPlate::thickness), 1, 0.1, 999.9, true, true}},
        {UnitSystem::SI, false, true, {"bo mm", 8, row, plate(&JointPlate::holeDiameter), 1, 0.1, 999.9, true, false}},
        {UnitSystem::SI, false, false,
         {"Ab mm2", 7, row, [] () -> double& { return g_JointBolts[0].boltArea; }, 1, 0.001, 99999.9, false, true}},
        {UnitSystem::SI, true, true,
         {"position mm", 1, 1, [] () -> double& { return g_JointPositionsLong[0]; }, 1, 1.0, 9999.9, true, true}},
        {UnitSystem::Conventional, false, true, {"Bf cm", 6, row, plate(&JointPlate::width), 2, 0.1, 999.9, false, true}},
        {UnitSystem::Conventional, false, true, {"tf cm", 7, row, plate(&JointPlate::thickness), 2, 0.1, 999.9, true, true}},
        {UnitSystem::Conventional, false, true, {"bo cm", 8, row, plate(&JointPlate::holeDiameter), 2, 0.1, 999.9, true, false}},
        {UnitSystem::Conventional, false, false,
         {"Ab cm2", 7, row, [] () -> double& { return g_JointBolts[0].boltArea; }, 3, 0.001, 99999.9, false, true}},
        {UnitSystem::Conventional, true, true,
         {"position cm", 1, 1, [] () -> double& { return g_JointPositionsLong[0]; }, 2, 0.1, 999.99, true, true}},
    };
    for (const Row& r : rows) {
        for (const GridTry& t : TriesAtTheEnds(r.field)) {
            if (t.typedAtAll && !r.typedToo) continue;
            SCOPED_TRACE(std::string(r.field.what) + ", " + (LPCTSTR)t.what);
            UseRecalculatedProject(testing_support::BuildRectangularRingProject);
            ASSERT_EQ(g_UnitSystem, UnitSystem::SI);
            // Sides of 12 m hold a joint 9999.9 mm from their corner.
            g_DesignConditions.shortSide = g_DesignConditions.longSide = 12.0;
            if (r.unitSystem == UnitSystem::Conventional) {
                doc.ConvertUnits(1);
                g_UnitSystem = UnitSystem::Conventional;
            }
            const double mm = r.unitSystem == UnitSystem::SI ? 1.0 : 0.1;
            g_JointCount = 4;
            for (int i = 0; i < 2; ++i) g_JointPositionsLong[i] = g_JointPositionsShort[i] = 500.0 * mm;
            for (int i = 0; i < g_OuterFrameCount; ++i) {
                g_JointPlates[i].width = 200.0 * mm;
                g_JointPlates[i].thickness = 10.0 * mm;
                g_JointPlates[i].holeDiameter = 20.0 * mm;
                g_JointBolts[i] = JointBolts{4, 100.0 * mm * mm};
            }
            r.field.stored() = t.stored;
            Messages();
            GridOutcome o;
            auto script = TwoOks(r.field, t, o, [this] { return Messages(); }, nullptr);
            int end = -1;
            std::function<bool()> check;
            if (r.positionPage) {
                end = RunPage<CReinforcementJointPositionDlg>(
                    [&](CDialogDriver& d, CReinforcementJointPositionDlg& p) { script(d, p.m_Grid); });
                check = [] { return JointPositionsPass(g_ProjectModel); };
            } else {
                end = Run([&](CDialogDriver& d, CReinforcementJointDlg& p) { script(d, p.m_Grid); });
                check = [] { return ReinforcementJointsPass(g_ProjectModel); };
            }
            if (o.firstEnd == 0) o.secondEnd = end;
            else o.firstEnd = end;
            ExpectOneVerdict(r.field, t, o, check);
        }
    }
}

// ---- the pages' edit fields: numbers stored beyond an end, and the end typed over them --------
//
// A project may hold a number beyond a field's range by less than the field's last shown digit
// (it shows as the end itself), or by a whole digit. The page's OK judges the number it would
// keep: it refuses a stored number beyond the end with the field's message and focus, and takes
// the number the user then types, even the text it showed; the recalculation's check of the page
// agrees with every number the page lets through, so that no OK sends the user round again.

namespace {

enum class FieldPage { Design, Water, SoilConditions, SoilLayers, StrutPositions, Concrete };

struct EditField {
    const char* name;
    FieldPage page;
    int id;       // the control the user types into (a combo box for a stress)
    int focusId;  // the edit that has the focus once the page refuses the number
    double& (*stored)();
    const InputField& (*range)(int unitSystem);
    void (*around)();  // what the field needs around it to be judged on its own
};

void Circular()
{
    g_ShaftShape = ShaftShape::Circular;
    g_DesignConditions.longSide = 0.0;
    g_VerticalBeamsPerSide = 0;
}
void Rectangular()
{
    g_ShaftShape = ShaftShape::Rectangular;
    g_CornerType = CornerType::TypeII;
}
void Nothing() {}

using DC = CDesignConditionsDlg;
const EditField kD = {"D", FieldPage::Design, DC::IDC_SHORT, DC::IDC_SHORT,
                      []() -> double& { return g_DesignConditions.shortSide; },
                      [](int) -> const InputField& { return kDiameterField; }, Circular};
// B up to the long side: L at the end of its range.
const EditField kB = {"B", FieldPage::Design, DC::IDC_SHORT, DC::IDC_SHORT,
                      []() -> double& { return g_DesignConditions.shortSide; },
                      [](int) -> const InputField& { return kShortSideField; },
                      [] { g_DesignConditions.longSide = 99.999; }};
const EditField kL = {"L", FieldPage::Design, DC::IDC_LONG, DC::IDC_LONG,
                      []() -> double& { return g_DesignConditions.longSide; },
                      [](int) -> const InputField& { return kLongSideField; },
                      [] { g_DesignConditions.shortSide = 1.0; }};
const EditField kHt = {"Ht", FieldPage::Design, DC::IDC_TOP_DEPTH, DC::IDC_TOP_DEPTH,
                       []() -> double& { return g_DesignConditions.topDepth; },
                       [](int) -> const InputField& { return kTopDepthField; }, Nothing};
const EditField kH = {"H", FieldPage::Design, DC::IDC_DEPTH, DC::IDC_DEPTH,
                      []() -> double& { return g_DesignConditions.shaftDepth; },
                      [](int) -> const InputField& { return kShaftDepthField; }, Nothing};
const EditField kE = {"E", FieldPage::Design, DC::IDC_MODULUS, DC::IDC_MODULUS,
                      []() -> double& { return g_DesignConditions.elasticModulus; },
                      [](int) -> const InputField& { return kElasticModulusField; }, Nothing};
// The stresses of a circular shaft, which asks no ratio between them.
const EditField kSigmaLa = {"sigmaLa", FieldPage::Design, DC::IDC_SIGMA_LA, DC::IDC_SIGMA_LA_EDIT,
                            []() -> double& { return g_DesignConditions.sigmaLa; }, SigmaLaField, Circular};
const EditField kSigmaHa = {"sigmaHa", FieldPage::Design, DC::IDC_SIGMA_HA, DC::IDC_SIGMA_HA_EDIT,
                            []() -> double& { return g_DesignConditions.sigmaHa; }, SigmaHaField, Circular};
const EditField kTauA = {"tauA", FieldPage::Design, DC::IDC_TAU_A, DC::IDC_TAU_A_EDIT,
                         []() -> double& { return g_DesignConditions.tauA; }, TauAField, Rectangular};
// Hwu over water down to the last layer; Hwd under water from the ground.
const EditField kHwu = {"Hwu", FieldPage::Water, CGroundWaterDlg::IDC_TOP, CGroundWaterDlg::IDC_TOP,
                        []() -> double& { return g_GroundWaterTop; },
                        [](int) -> const InputField& { return kGroundWaterTopField; },
                        [] { g_GroundWaterOn = 1; g_GroundWaterBottom = 0.0; }};
const EditField kHwd = {"Hwd", FieldPage::Water, CGroundWaterDlg::IDC_BOTTOM, CGroundWaterDlg::IDC_BOTTOM,
                        []() -> double& { return g_GroundWaterBottom; },
                        [](int) -> const InputField& { return kGroundWaterBottomField; },
                        [] { g_GroundWaterOn = 1; g_GroundWaterTop = 0.0; }};
const EditField kGammaW = {"gammaW", FieldPage::Water, CGroundWaterDlg::IDC_UNIT_WEIGHT, CGroundWaterDlg::IDC_UNIT_WEIGHT,
                           []() -> double& { return g_WaterUnitWeight; }, WaterUnitWeightField,
                           [] { g_GroundWaterOn = 1; }};
const EditField kConstantDepth = {"constant-pressure depth", FieldPage::SoilConditions, CSoilConditionsDlg::IDC_DEPTH,
                                  CSoilConditionsDlg::IDC_DEPTH, []() -> double& { return g_ConstantPressureDepth; },
                                  [](int) -> const InputField& { return kConstantPressureDepthField; },
                                  [] { g_ConstantPressureBelow = 1; }};
const EditField kW = {"W", FieldPage::SoilLayers, CSoilLayerDlg::IDC_SURCHARGE, CSoilLayerDlg::IDC_SURCHARGE,
                      []() -> double& { return g_DesignConditions.surcharge; },
                      [](int) -> const InputField& { return kSurchargeField; }, Nothing};
// A long side that leaves the wale a span with Le at either end: L - B + 2 Le = 17 - 10 m.
const EditField kLe = {"Le", FieldPage::StrutPositions, CStrutPositionDlg::IDC_ECCENTRICITY,
                       CStrutPositionDlg::IDC_ECCENTRICITY, []() -> double& { return g_StrutEccentricity; },
                       [](int) -> const InputField& { return kStrutEccentricityField; },
                       [] { g_DesignConditions.longSide = 20.0; }};
using LC = CLevellingConcreteDlg;
const EditField kT = {"t", FieldPage::Concrete, LC::IDC_THICKNESS, LC::IDC_THICKNESS,
                      []() -> double& { return g_LevellingConcrete[0]; }, ConcreteThicknessField, Nothing};
const EditField kLambda = {"lambda", FieldPage::Concrete, LC::IDC_LAMBDA, LC::IDC_LAMBDA,
                           []() -> double& { return g_LevellingConcrete[1]; },
                           [](int) -> const InputField& { return kConcreteReductionField; }, Nothing};
const EditField kSigmaSc = {"sigmaSc", FieldPage::Concrete, LC::IDC_STRESS, LC::IDC_STRESS_EDIT,
                            []() -> double& { return g_LevellingConcrete[2]; }, ConcreteStressField, Nothing};

// The recalculation's check of the field's page, on the project as stored.
bool PagePasses(FieldPage page)
{
    switch (page) {
    case FieldPage::Design: return DesignConditionsPass(g_ProjectModel);
    case FieldPage::Water: return GroundWaterPasses(g_ProjectModel);
    case FieldPage::SoilConditions: return SoilConditionsPass(g_ProjectModel);
    case FieldPage::SoilLayers: return SoilLayersPass(g_ProjectModel);
    case FieldPage::StrutPositions: return WalesPass(g_ProjectModel);
    case FieldPage::Concrete: return LevellingConcretePasses(g_ProjectModel);
    }
    return false;
}

class EditFieldEndsTest : public StrutPageTest {
protected:
    // The usual oval project in the given units, the field's number stored as given (the sizes
    // accepted as a special design before, stresses in the ratio the page asks).
    void Store(const EditField& f, int units, double number)
    {
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        auto& dc = g_DesignConditions;
        dc.sigmaLa = 180.0;
        dc.sigmaHa = 210.0;
        dc.tauA = 150.0;
        dc.elasticModulus = 2.0;
        // A σsc of 9 N/mm² is 90 kgf/cm², within what the conventional page admits.
        g_LevellingConcrete[0] = 300.0;
        g_LevellingConcrete[1] = 0.5;
        g_LevellingConcrete[2] = 9.0;
        if (units == UnitSystem::Conventional) {
            doc.ConvertUnits(1);
            g_UnitSystem = UnitSystem::Conventional;
            dc.elasticModulus = 2.0;
        }
        doc.m_bSpecialDesign = doc.m_bSpecialSections = 1;
        f.around();
        f.stored() = number;
        doc.SetModifiedFlag(FALSE);
        Messages();
    }
    // The field's page run with the script; how it ended.
    int Open(const EditField& f, std::function<void(CDialogDriver&)> script)
    {
        auto run = [&](auto* tag) {
            using Dlg = std::remove_pointer_t<decltype(tag)>;
            return Run<Dlg>([&](CDialogDriver& d, Dlg&) { script(d); });
        };
        switch (f.page) {
        case FieldPage::Design: return run((CDesignConditionsDlg*)nullptr);
        case FieldPage::Water: return run((CGroundWaterDlg*)nullptr);
        case FieldPage::SoilConditions: return run((CSoilConditionsDlg*)nullptr);
        case FieldPage::SoilLayers: return run((CSoilLayerAtRestDlg*)nullptr);
        case FieldPage::StrutPositions: return run((CStrutPositionDlg*)nullptr);
        case FieldPage::Concrete: return run((CLevellingConcreteDlg*)nullptr);
        }
        return -1;
    }
};

}  // namespace

TEST_F(EditFieldEndsTest, OkJudgesTheNumberItKeepsAndTakesTheNumberTyped)
{
    constexpr int SI = UnitSystem::SI, Conv = UnitSystem::Conventional;
    // One end of a field. The recalculation admits more than some pages (E, γw in conventional
    // units, the levelling concrete's t and σsc): its verdicts on the two numbers beyond.
    struct End {
        const EditField& field;
        int units;
        double hair;         // beyond the end by less than the last digit shown
        const char* shown;   // as the field shows it
        const char* typed;   // the end, typed over it
        double end;
        double digit;             // a whole last digit beyond
        const char* digitTyped;   // typed over it; nullptr where the field takes no such text
        double inside;            // inside by less than the last digit: shown as the end too
        bool recalcHair, recalcDigit;
        // The design page asks before it takes plan sizes and a depth that changed by a
        // millimetre outside the standard design: typing the end over the hair, or over the inside.
        bool asksOverHair = false, asksOverInside = false;
    } ends[] = {
        {kD, SI, 0.9996, "1.000", "1.000", 1.0, 0.999, "0.999", 1.0004, false, false, true},
        {kD, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false, false, true},
        {kB, SI, 0.9996, "1.000", "1.000", 1.0, 0.999, "0.999", 1.0004, false, false, true},
        {kB, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false, false, true},
        {kL, SI, 0.9996, "1.000", "1.000", 1.0, 0.999, "0.999", 1.0004, false, false, true},
        {kL, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false, false, true},
        {kHt, SI, -9.9994, "-9.999", "-9.999", -9.999, -10.0, "-10", -9.9986, false, false},
        {kHt, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false},
        {kH, SI, 0.4996, "0.500", "0.500", 0.5, 0.499, "0.499", 0.5004, false, false},
        {kH, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false, false, true},
        {kE, SI, 0.996, "1.00", "1.00", 1.0, 0.99, "0.99", 1.004, false, false},
        {kE, SI, 9.904, "9.90", "9.90", 9.9, 9.91, "9.91", 9.896, true, true},
        {kSigmaLa, SI, 9.6, "10", "10", 10.0, 9.0, "9", 10.4, false, false},
        {kSigmaLa, SI, 900.4, "900", "900", 900.0, 901.0, "901", 899.6, false, false},
        {kSigmaLa, Conv, 9000.4, "9000", "9000", 9000.0, 9001.0, "9001", 8999.6, false, false},
        {kSigmaHa, SI, 9.6, "10", "10", 10.0, 9.0, "9", 10.4, false, false},
        {kSigmaHa, SI, 900.4, "900", "900", 900.0, 901.0, "901", 899.6, false, false},
        {kSigmaHa, Conv, 9000.4, "9000", "9000", 9000.0, 9001.0, "9001", 8999.6, false, false},
        {kTauA, SI, 9.6, "10", "10", 10.0, 9.0, "9", 10.4, false, false},
        {kTauA, SI, 900.4, "900", "900", 900.0, 901.0, "901", 899.6, false, false},
        {kTauA, Conv, 9000.4, "9000", "9000", 9000.0, 9001.0, "9001", 8999.6, false, false},
        // A "+" field takes no minus: a stored number below zero shows "-0.000", and 0 is typed.
        {kHwu, SI, -0.0004, "-0.000", "0", 0.0, -0.001, nullptr, 0.0004, false, false},
        {kHwu, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false},
        {kHwd, SI, -0.0004, "-0.000", "0", 0.0, -0.001, nullptr, 0.0004, false, false},
        {kHwd, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false},
        {kGammaW, SI, 0.0996, "0.100", "0.100", 0.1, 0.099, "0.099", 0.1004, false, false},
        {kGammaW, SI, 20.0004, "20.000", "20.000", 20.0, 20.001, "20.001", 19.9996, false, false},
        {kGammaW, Conv, 0.0996, "0.100", "0.100", 0.1, 0.099, "0.099", 0.1004, false, false},
        {kGammaW, Conv, 2.0004, "2.000", "2.000", 2.0, 2.001, "2.001", 1.9996, true, true},
        {kConstantDepth, SI, 0.0006, "0.001", "0.001", 0.001, 0.0, "0", 0.0014, false, false},
        {kConstantDepth, SI, 99.9994, "99.999", "99.999", 99.999, 100.0, "100", 99.9986, false, false},
        {kW, SI, -0.0004, "-0.000", "0", 0.0, -0.001, nullptr, 0.0004, false, false},
        {kW, SI, 9999.0004, "9999.000", "9999.000", 9999.0, 9999.001, "9999.001", 9998.9996, false, false},
        {kLe, SI, -5.0004, "-5.000", "-5.000", -5.0, -5.001, "-5.001", -4.9996, false, false},
        {kLe, SI, 9.9994, "9.999", "9.999", 9.999, 10.0, "10", 9.9986, false, false},
        {kT, SI, 0.6, "1", "1", 1.0, 0.0, "0", 1.4, true, false},
        // 1000 mm has one character more than the field takes.
        {kT, SI, 999.4, "999", "999", 999.0, 1000.0, nullptr, 998.6, true, false},
        {kT, Conv, 0.06, "0.1", "0.1", 0.1, 0.0, "0", 0.14, false, false},
        {kT, Conv, 99.94, "99.9", "99.9", 99.9, 100.0, "100.0", 99.86, true, true},
        {kLambda, SI, 0.06, "0.1", "0.1", 0.1, 0.0, "0", 0.14, false, false},
        {kLambda, SI, 1.04, "1.0", "1.0", 1.0, 1.1, "1.1", 0.96, false, false},
        {kSigmaSc, SI, 0.06, "0.1", "0.1", 0.1, 0.0, "0", 0.14, false, false},
        {kSigmaSc, SI, 9.94, "9.9", "9.9", 9.9, 10.0, "10", 9.86, true, true},
        {kSigmaSc, Conv, 0.6, "1", "1", 1.0, 0.0, "0", 1.4, true, false},
        {kSigmaSc, Conv, 99.4, "99", "99", 99.0, 100.0, "100", 98.6, true, false},
    };

    for (const End& e : ends) {
        const EditField& f = e.field;
        const CString refusal = CString("不正な入力があります。\n") + f.range(e.units).refusal;
        auto store = [&](double number) { Store(f, e.units, number); };
        auto open = [&](std::function<void(CDialogDriver&)> script) { return Open(f, script); };
        // OK on the page as opened: refused with the field's message and the focus on it.
        auto refusedAsOpened = [&](CDialogDriver& d) {
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(FocusId(), f.focusId);
        };
        std::string what = std::string(f.name) + (e.units == SI ? " SI " : " conventional ");

        {
            SCOPED_TRACE(what + "just beyond " + e.shown + ", then the end typed");
            store(e.hair);
            EXPECT_EQ(PagePasses(f.page), e.recalcHair);
            if (e.asksOverHair) {
                UI().AnswerMessageBox(IDOK);  // the refusal
                UI().AnswerMessageBox(IDYES);
            }
            EXPECT_EQ(open([&](CDialogDriver& d) {
                          EXPECT_EQ(d.Text(f.id), CString(e.shown));
                          refusedAsOpened(d);
                          d.Type(f.id, e.typed);
                          d.Click(IDOK);
                      }),
                      InputDlgResult::Ok);
            EXPECT_EQ(UI().PendingMessageBoxAnswers(), 0);
            const std::vector<CString> messages = Messages();
            EXPECT_EQ(messages.size(), e.asksOverHair ? 2u : 1u);
            EXPECT_EQ(messages.empty() ? CString() : messages[0], refusal);
            EXPECT_EQ(f.stored(), e.end);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_TRUE(PagePasses(f.page));
        }
        {
            SCOPED_TRACE(what + "a digit beyond, typed again");
            store(e.digit);
            EXPECT_EQ(PagePasses(f.page), e.recalcDigit);
            EXPECT_EQ(open([&](CDialogDriver& d) {
                          refusedAsOpened(d);
                          if (!e.digitTyped) return;
                          d.Type(f.id, e.digitTyped);
                          refusedAsOpened(d);
                      }),
                      IDCANCEL);
            EXPECT_EQ(Messages(), std::vector<CString>(e.digitTyped ? 2 : 1, refusal));
            EXPECT_EQ(f.stored(), e.digit);
            EXPECT_FALSE(doc.IsModified());
        }
        {
            SCOPED_TRACE(what + "just inside, left alone");
            store(e.inside);
            EXPECT_TRUE(PagePasses(f.page));
            EXPECT_EQ(open([](CDialogDriver& d) { d.Click(IDOK); }), InputDlgResult::Ok);
            EXPECT_EQ(Messages(), std::vector<CString>{});
            EXPECT_EQ(f.stored(), e.inside);
            EXPECT_FALSE(doc.IsModified());
        }
        {
            SCOPED_TRACE(what + "just inside, the end typed over it");
            store(e.inside);
            if (e.asksOverInside) UI().AnswerMessageBox(IDYES);
            EXPECT_EQ(open([&](CDialogDriver& d) {
                          d.Type(f.id, e.typed);
                          d.Click(IDOK);
                      }),
                      InputDlgResult::Ok);
            EXPECT_EQ(UI().PendingMessageBoxAnswers(), 0);
            EXPECT_EQ(Messages().size(), e.asksOverInside ? 1u : 0u);
            EXPECT_EQ(f.stored(), e.end);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_TRUE(PagePasses(f.page));
        }
    }
}

// The distance of a rectangular shaft's vertical beam from the corner, one beam a side on a long
// side of 4 m: at most half of it. The page names the fault in a plain message.
TEST_F(EditFieldEndsTest, TheBeamDistanceIsJudgedAsKeptAndTakenAsTyped)
{
    const CString beyondHalf = "長辺の半分を超える値は設定できません。";
    // OK pressed on the page as opened when it refuses it, then the text typed and OK again.
    struct Case {
        const char* what;
        double stored;
        bool refusedAsOpened;
        const char* typed;  // nullptr: nothing
        size_t refusals;
        double kept;
    } cases[] = {
        {"a hair beyond half, shown as half, left", 2.00004, true, nullptr, 2, 2.00004},
        {"a hair beyond half, half typed", 2.00004, true, "2.0000", 1, 2.0},
        {"a digit beyond half, typed again", 2.0001, true, "2.0001", 2, 2.0001},
        {"a hair inside, left alone", 1.99996, false, nullptr, 0, 1.99996},
        {"a hair inside, half typed", 1.99996, false, "2.0000", 0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(ShaftShape::Rectangular);
        ASSERT_EQ(g_VerticalBeamsPerSide, 1);
        ASSERT_EQ(g_DesignConditions.longSide, 4.0);
        doc.m_bSpecialDesign = doc.m_bSpecialSections = 1;
        g_VerticalBeamSpacing = c.stored;
        doc.SetModifiedFlag(FALSE);
        Messages();
        EXPECT_EQ(OuterFrameOfTheModelPasses(), !c.refusedAsOpened);
        const int end = RunPage([&](CDialogDriver& d, COuterFrameDlg&) {
            if (c.refusedAsOpened) {
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended());
            }
            if (c.typed) d.Type(COuterFrameDlg::IDC_DISTANCE, c.typed);
            d.Click(IDOK);
        });
        const bool passes = c.refusals < (c.refusedAsOpened ? 2u : 1u);
        EXPECT_EQ(end, passes ? (int)InputDlgResult::Ok : (int)IDCANCEL);
        EXPECT_EQ(Messages(), std::vector<CString>(c.refusals, beyondHalf));
        EXPECT_EQ(g_VerticalBeamSpacing, c.kept);
        EXPECT_EQ(doc.IsModified(), c.kept != c.stored);
        EXPECT_TRUE(!passes || OuterFrameOfTheModelPasses());
    }
}

// "Save as default" judges and saves the number the page would keep, as its OK does: a stored
// number shown as the end but beyond it is refused, the end typed over it is saved.
TEST_F(EditFieldEndsTest, SaveAsDefaultTakesTheNumberThePageKeeps)
{
    struct Case {
        const EditField& field;
        int units;
        int button;
        double stored;
        const char* typed;  // nullptr: left as shown
        int slot;           // of the six numbers of the defaults file (E, σLa, σHa, τa, γw, σsc)
        const char* saved;  // as the file holds it; nullptr: refused, the file as it was
    } cases[] = {
        {kE, UnitSystem::SI, DC::IDC_SAVE_DEFAULTS, 0.996, nullptr, 0, nullptr},
        {kE, UnitSystem::SI, DC::IDC_SAVE_DEFAULTS, 0.996, "1.00", 0, "1.000"},
        {kSigmaHa, UnitSystem::SI, DC::IDC_SAVE_DEFAULTS, 900.4, nullptr, 2, nullptr},
        {kGammaW, UnitSystem::SI, CGroundWaterDlg::IDC_SAVE_DEFAULTS, 0.0996, nullptr, 4, nullptr},
        {kGammaW, UnitSystem::SI, CGroundWaterDlg::IDC_SAVE_DEFAULTS, 0.0996, "0.100", 4, "0.100"},
        {kGammaW, UnitSystem::Conventional, CGroundWaterDlg::IDC_SAVE_DEFAULTS, 2.0004, nullptr, 4, nullptr},
        {kGammaW, UnitSystem::SI, CGroundWaterDlg::IDC_SAVE_DEFAULTS, 9.8104, nullptr, 4, "9.810"},
        {kSigmaSc, UnitSystem::SI, LC::IDC_SAVE_DEFAULTS, 9.94, nullptr, 5, nullptr},
        {kSigmaSc, UnitSystem::SI, LC::IDC_SAVE_DEFAULTS, 9.94, "9.9", 5, "9.900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field.name) + " " + std::to_string(c.stored) + (c.typed ? " typed" : ""));
        Store(c.field, c.units, c.stored);
        const CString file = c.units == UnitSystem::SI ? "zelkosi_j.def" : "zelkomc_j.def";
        const std::string before = FileBytes(file);
        Open(c.field, [&](CDialogDriver& d) {
            if (c.typed) d.Type(c.field.id, c.typed);
            d.Click(c.button);
            EXPECT_EQ(FocusId(), c.saved ? c.button : c.field.focusId);
            d.Close();
        });
        const std::vector<CString> messages = Messages();
        EXPECT_EQ(messages.size(), c.saved ? 0u : 1u);
        if (!c.saved) {
            EXPECT_EQ(FileBytes(file), before);
            continue;
        }
        std::istringstream saved(FileBytes(file));
        std::vector<std::string> numbers{std::istream_iterator<std::string>(saved), std::istream_iterator<std::string>()};
        ASSERT_EQ(numbers.size(), 6u);
        EXPECT_EQ(numbers[(size_t)c.slot], c.saved);
        EXPECT_EQ(c.field.stored(), c.stored);  // saving a default stores nothing in the project
    }
}

namespace {

using EditFieldRecalculationTest = ResultProjectTest;

}  // namespace

// The whole round of a project that stores a ground-water number just beyond its range, shown
// as the end itself: the recalculation stops at the ground-water page, whose OK refuses the
// number as opened and takes the end typed over it; the recalculation then runs through, as it
// does on the project with the end stored.
TEST_F(EditFieldRecalculationTest, AStoredNumberShownAsTheEndStopsOnceAndTheEndTypedRecalculates)
{
    const struct {
        double* number;
        int id;
        const InputField& field;
        double stored;
        const char* typed;
        double kept;
    } cases[] = {
        {&g_WaterUnitWeight, CGroundWaterDlg::IDC_UNIT_WEIGHT, kWaterUnitWeightFieldSI, 0.0999, "0.100", 0.1},
        // Water from below the shaft bottom down to the last layer.
        {&g_GroundWaterTop, CGroundWaterDlg::IDC_TOP, kGroundWaterTopField, 99.9994, "99.999", 99.999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        UseRecalculatedProject(testing_support::BuildCircularProject);
        ASSERT_TRUE(g_GroundWaterOn);
        ASSERT_EQ(g_GroundWaterBottom, 0.0);
        *c.number = c.kept;
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        *c.number = c.stored;
        EXPECT_NE(RecalculateModel(nullptr, &doc), 0u);
        Messages();
        EXPECT_EQ(RunPage<CGroundWaterDlg>([&](CDialogDriver& d, CGroundWaterDlg&) {
                      EXPECT_EQ(d.Text(c.id), CString(c.typed));
                      d.Click(IDOK);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(FocusId(), c.id);
                      d.Type(c.id, c.typed);
                      d.Click(IDOK);
                  }),
                  InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.field.refusal});
        EXPECT_EQ(*c.number, c.kept);
        EXPECT_EQ(RecalculateModel(nullptr, &doc), 0u);
    }
}
