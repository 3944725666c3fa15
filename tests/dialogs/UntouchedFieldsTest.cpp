// A page left alone changes nothing. A project may hold a number with more digits than its field
// shows (a unit switch computed in binary left 1.8399999999999999 where 1.84 was meant, and the
// field shows "1.840"): OK on the page is no edit, marks nothing modified and keeps the stored
// number to its last digit. A number typed, however close to the stored one, is an edit; in an
// edit field even the number it shows, typed again or picked from its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"

using namespace testing_support;

namespace {

using UntouchedFieldsTest = ResultProjectTest;

// Every number the input pages show from the project, moved a hair off its decimal value: the
// next double above is the same number in any field's digits, but not the number the field's
// text reads back as. A zero stays, so that an empty row stays empty. Returns each number moved.
std::vector<double*> NudgeShownNumbers()
{
    std::vector<double*> moved;
    auto Nudge = [&moved](double& v) {
        if (v == 0.0) return;
        v = std::nextafter(v, HUGE_VAL);
        moved.push_back(&v);
    };
    DesignConditions& dc = g_DesignConditions;
    for (double* v : {&dc.shortSide, &dc.longSide, &dc.topDepth, &dc.shaftDepth, &dc.elasticModulus, &dc.surcharge,
                      &dc.sigmaLa, &dc.sigmaHa, &dc.tauA, &g_WaterUnitWeight, &g_GroundWaterTop, &g_GroundWaterBottom,
                      &g_ConstantPressureDepth, &g_VerticalBeamSpacing, &g_StrutEccentricity})
        Nudge(*v);
    for (int i = 0; i < g_SoilLayerCount; ++i) {
        SoilLayer& l = g_SoilLayers[i];
        for (double* v : {&l.atRestCoefficient, &l.bottomDepth, &l.wetUnitWeight, &l.submergedUnitWeight, &l.frictionAngle,
                          &l.wallFrictionAngle, &l.cohesion})
            Nudge(*v);
    }
    for (int i = 0; i < g_EarthPressureCount; ++i) {
        Nudge(g_AdoptedEarthPressures[i].pTop);
        Nudge(g_AdoptedEarthPressures[i].pBottom);
    }
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        Nudge(g_OuterFrames[i].zBottom);
        Nudge(g_OuterFrames[i].ringPitch);
        Nudge(g_JointPlates[i].width);
        Nudge(g_JointPlates[i].thickness);
        Nudge(g_JointPlates[i].holeDiameter);
        Nudge(g_JointBolts[i].boltArea);
    }
    for (LimitDepthRow& row : g_LimitDepthRows) Nudge(row.ringPitch);
    for (int i = 0; i < kJointPositionSlots; ++i) {
        Nudge(g_JointPositionsLong[i]);
        Nudge(g_JointPositionsShort[i]);
    }
    for (int i = 0; i < g_StrutDepthCount; ++i) Nudge(g_StrutDepths[i].depth);
    for (int i = 0; i < g_ConstructionStepCount; ++i) Nudge(g_ConstructionSteps[i].excavationDepth);
    for (double& s : g_StrutSpacings) Nudge(s);
    for (double& v : g_LevellingConcrete) Nudge(v);
    return moved;
}

bool HasLevellingConcrete()
{
    return std::any_of(g_StrutDepths, g_StrutDepths + g_StrutDepthCount,
                       [](const StrutDepth& d) { return d.kind == SupportKind::LevellingConcrete; });
}

}  // namespace

TEST_F(UntouchedFieldsTest, OkOnEveryPageOfAConvertedProjectChangesNothing)
{
    // The page, whether it belongs to the project, and its run: OK pressed on what it shows.
    struct Page {
        const char* name;
        std::function<bool()> applies;
        std::function<int()> run;
    };
    auto ok = [this](auto* tag) {
        using Dlg = std::remove_pointer_t<decltype(tag)>;
        return [this] { return RunPage<Dlg>([](CDialogDriver& d, Dlg&) { d.Click(IDOK); }); };
    };
    auto always = [] { return true; };
    auto atRest = [] { return g_EarthPressureMethod == EarthPressureMethod::AtRest; };
    auto coulomb = [] { return g_EarthPressureMethod == EarthPressureMethod::Coulomb; };
    auto struts = [] { return g_StrutDepthCount > 0; };
    auto joints = [] {
        return g_ShaftShape == ShaftShape::Rectangular && g_HasReinforcementRings == 1 && g_VerticalBeamsPerSide == 0;
    };
    const std::vector<Page> pages = {
        {"design conditions", always, ok((CDesignConditionsDlg*)nullptr)},
        {"ground water", always, ok((CGroundWaterDlg*)nullptr)},
        {"soil conditions", always, ok((CSoilConditionsDlg*)nullptr)},
        {"soil layers at rest", atRest, ok((CSoilLayerAtRestDlg*)nullptr)},
        {"soil layers Coulomb", coulomb, ok((CSoilLayerCoulombDlg*)nullptr)},
        {"earth pressure at rest", atRest, ok((CEarthPressureAtRestDlg*)nullptr)},
        {"earth pressure Coulomb", coulomb, ok((CEarthPressureCoulombDlg*)nullptr)},
        {"outer frame", always, ok((COuterFrameDlg*)nullptr)},
        {"limit depths", always,
         [this] {
             // Opened by the outer-frame page on a copy of the rows, which it takes back on OK.
             CLimitDepthDlg dlg;
             dlg.SetDocument(&doc);
             std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, dlg.m_Rows);
             UI().OnDialog(CLimitDepthDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
             const int result = (int)dlg.DoModal();
             if (result == IDOK) std::copy(dlg.m_Rows, dlg.m_Rows + kLimitDepthRows, g_LimitDepthRows);
             return result;
         }},
        {"strut depths", struts, ok((CStrutDepthDlg*)nullptr)},
        {"construction steps", struts, ok((CConstructionStepDlg*)nullptr)},
        {"strut positions", [] { return g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide > 0; },
         ok((CStrutPositionDlg*)nullptr)},
        {"levelling concrete", HasLevellingConcrete, ok((CLevellingConcreteDlg*)nullptr)},
        {"joint positions", joints, ok((CReinforcementJointPositionDlg*)nullptr)},
        {"joints", joints, ok((CReinforcementJointDlg*)nullptr)},
    };
    const struct {
        const char* name;
        void (*build)();
    } projects[] = {
        {"circular", BuildCircularProject},
        {"oval with beams", [] { BuildOvalProject(true); }},
        {"rectangular on rings", BuildRectangularRingProject},
        {"rectangular with beams", BuildRectangularBeamProject},
    };
    for (const auto& project : projects) {
        for (int to : {UnitSystem::Conventional, UnitSystem::SI}) {
            SCOPED_TRACE(std::string(project.name) + (to == UnitSystem::SI ? " there and back to SI" : " to conventional"));
            g_ProjectModel = ProjectModel();
            doc.ResetProject();
            project.build();
            if (!g_GroundWaterOn) SetGroundWater(3.0, 0.0);
            // Stresses in the ratio the design page asks of a shaft that is not circular, and
            // the sizes accepted as a special design, as a project the pages stored holds them.
            g_DesignConditions.sigmaLa = 120.0;
            g_DesignConditions.sigmaHa = 140.0;
            doc.m_bSpecialDesign = g_ShaftShape == ShaftShape::Circular ? 0 : 1;
            for (int i = g_OuterFrameCount; i < kMaxOuterFrames; ++i) g_OuterFrames[i] = OuterFrame{-1, -1, 0, 0, 0, 0};
            // 12 N/mm2 would be 120 kgf/cm2, beyond what the conventional page admits.
            g_LevellingConcrete[2] = 9.0;
            doc.ConvertUnits(1);
            g_UnitSystem = UnitSystem::Conventional;
            if (to == UnitSystem::SI) {
                doc.ConvertUnits(0);
                g_UnitSystem = UnitSystem::SI;
            }
            // The hand-corrected pressures are shown and compared too.
            ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
            g_UseCorrectedPressure = 1;
            const std::vector<double*> moved = NudgeShownNumbers();
            ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
            for (int& done : g_InputDone) done = 1;
            for (int& valid : g_ResultsValid) valid = 1;
            doc.SetModifiedFlag(FALSE);
            std::vector<double> stored;
            for (const double* v : moved) stored.push_back(*v);
            Messages();

            for (const Page& page : pages) {
                if (!page.applies()) continue;
                SCOPED_TRACE(page.name);
                EXPECT_EQ(page.run(), InputDlgResult::Ok);
                EXPECT_EQ(Messages(), std::vector<CString>{});
                EXPECT_FALSE(doc.IsModified());
                EXPECT_TRUE(std::all_of(std::begin(g_InputDone), std::end(g_InputDone), [](int f) { return f == 1; }));
                EXPECT_TRUE(std::all_of(std::begin(g_ResultsValid), std::end(g_ResultsValid), [](int f) { return f == 1; }));
            }
            // Every number as stored, to the last bit.
            for (size_t i = 0; i < moved.size(); ++i)
                EXPECT_EQ(*moved[i], stored[i]) << "number " << i << " of " << moved.size();
        }
    }
}

TEST_F(UntouchedFieldsTest, ANumberTypedIsAnEditHoweverClose)
{
    // The oval sample in conventional units, its γt and corrected pressure a hair off their
    // decimal values; the user types the number the cell shows, or one a last digit away.
    struct Case {
        const char* field;
        std::function<int(LPCTSTR)> type;  // types the text on the page, then OK
        std::function<double()> stored;
        const char* same;    // the number shown, typed again: no edit
        const char* edited;  // the last digit one up
        double typed;
    };
    auto soilLayer = [this](LPCTSTR text) {
        return RunPage<CSoilLayerAtRestDlg>([text](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
            TypeInCell(d, page.m_grid, 3, CSoilLayerDlg::kFirstRow, text);
            d.Click(IDOK);
        });
    };
    auto pressure = [this](LPCTSTR text) {
        return RunPage<CEarthPressureAtRestDlg>([text](CDialogDriver& d, CEarthPressureAtRestDlg& page) {
            TypeInCell(d, page.m_grid, 3, CEarthPressureDlg::kFirstRow, text);
            d.Click(IDOK);
        });
    };
    const Case cases[] = {
        {"γt", soilLayer, [] { return g_SoilLayers[0].wetUnitWeight; }, "1.800", "1.801", 1.801},
        {"corrected pressure", pressure, [] { return g_AdoptedEarthPressures[0].pTop; }, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        BuildOvalProject(true);
        SetGroundWater(3.0, 0.0);
        g_LevellingConcrete[2] = 9.0;
        doc.ConvertUnits(1);
        g_UnitSystem = UnitSystem::Conventional;
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
        g_UseCorrectedPressure = 1;
        NudgeShownNumbers();
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
        for (int& done : g_InputDone) done = 1;
        for (int& valid : g_ResultsValid) valid = 1;
        doc.SetModifiedFlag(FALSE);
        const double stored = c.stored();
        CString same = c.same, edited = c.edited;
        double typed = c.typed;
        if (!c.same) {
            // The pressure's digits depend on the calculation: the one shown, and its last digit up.
            same = Printed("%.3f", stored);
            typed = std::atof(same) + 0.001;
            edited = Printed("%.3f", typed);
        }
        ASSERT_EQ(same, Printed("%.3f", stored));

        EXPECT_EQ(c.type(same), InputDlgResult::Ok);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(c.stored(), stored);

        EXPECT_EQ(c.type(edited), InputDlgResult::Ok);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(c.stored(), std::atof(edited));
        EXPECT_NEAR(c.stored(), typed, 1e-12);
        Messages();
    }
}

TEST_F(UntouchedFieldsTest, ANumberTypedOrPickedInAFieldIsKeptEvenAsShown)
{
    // The oval sample in conventional units, its numbers a hair off their decimal values. In an
    // edit field the user types the number it shows, or picks it from the field's list, or types
    // one a last digit away: each is an edit, and the number typed is the one kept.
    using LC = CLevellingConcreteDlg;
    using DC = CDesignConditionsDlg;
    auto typed = [](int id, LPCTSTR text) {
        return [id, text](CDialogDriver& d) { d.Type(id, text); };
    };
    auto picked = [](int id, LPCTSTR text) {
        return [id, text](CDialogDriver& d) { ASSERT_TRUE(d.PickText(id, text)); };
    };
    auto on = [this](auto* tag) {
        using Dlg = std::remove_pointer_t<decltype(tag)>;
        return [this](std::function<void(CDialogDriver&)> act) {
            return RunPage<Dlg>([act](CDialogDriver& d, Dlg&) {
                act(d);
                d.Click(IDOK);
            });
        };
    };
    struct Case {
        const char* field;
        std::function<int(std::function<void(CDialogDriver&)>)> page;
        std::function<void(CDialogDriver&)> act;
        double* stored;
        double kept;
    };
    const Case cases[] = {
        {"γw as shown", on((CGroundWaterDlg*)nullptr), typed(CGroundWaterDlg::IDC_UNIT_WEIGHT, "1.000"), &g_WaterUnitWeight, 1.0},
        {"γw a digit up", on((CGroundWaterDlg*)nullptr), typed(CGroundWaterDlg::IDC_UNIT_WEIGHT, "1.001"), &g_WaterUnitWeight, 1.001},
        {"E as shown", on((DC*)nullptr), typed(DC::IDC_MODULUS, "2.10"), &g_DesignConditions.elasticModulus, 2.1},
        {"σca picked as shown", on((DC*)nullptr), picked(DC::IDC_SIGMA_LA, "1200"), &g_DesignConditions.sigmaLa, 1200.0},
        {"W as shown", on((CSoilLayerAtRestDlg*)nullptr), typed(CSoilLayerDlg::IDC_SURCHARGE, "1.000"),
         &g_DesignConditions.surcharge, 1.0},
        {"σsc as shown", on((LC*)nullptr), typed(LC::IDC_STRESS, "85"), &g_LevellingConcrete[2], 85.0},
        {"σsc picked as shown", on((LC*)nullptr), picked(LC::IDC_STRESS, "85"), &g_LevellingConcrete[2], 85.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        BuildOvalProject(true);
        SetGroundWater(3.0, 0.0);
        g_DesignConditions.sigmaLa = 120.0;
        g_DesignConditions.sigmaHa = 140.0;
        g_LevellingConcrete[2] = 8.5;
        doc.m_bSpecialDesign = 1;
        doc.ConvertUnits(1);
        g_UnitSystem = UnitSystem::Conventional;
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
        NudgeShownNumbers();
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
        for (int& done : g_InputDone) done = 1;
        for (int& valid : g_ResultsValid) valid = 1;
        doc.SetModifiedFlag(FALSE);
        ASSERT_NE(*c.stored, c.kept);
        ASSERT_NEAR(*c.stored, c.kept, 0.0011);

        EXPECT_EQ(c.page(c.act), InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{});
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(*c.stored, c.kept);
    }
}

TEST_F(UntouchedFieldsTest, TheSoilLayerPageOfAProjectConvertedEarlierIsNoEdit)
{
    // oval_beams.zkq was converted in binary: γt 18.4 kN/m3 stands as 1.8399999999999999 tf/m3,
    // which the page shows as "1.840". OK keeps the project as it was, its later pages done.
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/oval_beams.zkq"));
    ASSERT_EQ(g_UnitSystem, UnitSystem::Conventional);
    ASSERT_NE(g_SoilLayers[2].wetUnitWeight, 1.84);
    const ProjectModel before = g_ProjectModel;
    EXPECT_EQ(RunPage<CSoilLayerAtRestDlg>([](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
                  EXPECT_EQ(CellText(page.m_grid, 3, CSoilLayerDlg::kFirstRow + 2), CString("1.840"));
                  d.Click(IDOK);
              }),
              InputDlgResult::Ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(std::equal(std::begin(g_InputDone), std::end(g_InputDone), std::begin(before.inputDone)));
    EXPECT_TRUE(std::equal(std::begin(g_ResultsValid), std::end(g_ResultsValid), std::begin(before.resultsValid)));
    EXPECT_EQ(g_SoilLayers[2].wetUnitWeight, before.soilLayers[2].wetUnitWeight);
}
