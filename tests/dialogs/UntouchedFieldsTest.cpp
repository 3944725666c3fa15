// A page left alone changes nothing. A project may hold a number with more digits than its field
// shows (a unit switch computed in binary left 1.8399999999999999 where 1.84 was meant, and the
// field shows "1.840"): OK on the page is no edit, marks nothing modified and keeps the stored
// number to its last digit. A number typed, however close to the stored one, is an edit; in an
// edit field even the number it shows, typed again or picked from its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "ui/FormatEdit.h"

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

// The oval sample switched to conventional units, its shown numbers a hair off their decimal
// values and every page done: what a project converted in binary holds.
void UseNudgedConventionalOval(CZelkoDoc& doc)
{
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


// A number typed into a cell is the number kept, also the very text the cell shows: the user
// meant that number, and the store counts it as a change. A cell left alone keeps its own.
TEST_F(UntouchedFieldsTest, ANumberTypedIntoACellIsKeptEvenAsShown)
{
    struct Case {
        const char* cell;
        std::function<int(LPCTSTR)> type;  // types the text into the cell (nullptr: none), then OK
        std::function<double()> stored;
    };
    auto soilLayer = [this](LPCTSTR text) {
        return RunPage<CSoilLayerAtRestDlg>([text](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
            if (text) TypeInCell(d, page.m_grid, 3, CSoilLayerDlg::kFirstRow, text);
            d.Click(IDOK);
        });
    };
    auto pressure = [this](LPCTSTR text) {
        return RunPage<CEarthPressureAtRestDlg>([text](CDialogDriver& d, CEarthPressureAtRestDlg& page) {
            if (text) TypeInCell(d, page.m_grid, 3, CEarthPressureDlg::kFirstRow, text);
            d.Click(IDOK);
        });
    };
    const Case cases[] = {
        {"γt", soilLayer, [] { return g_SoilLayers[0].wetUnitWeight; }},
        {"corrected pressure", pressure, [] { return g_AdoptedEarthPressures[0].pTop; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        for (int up : {0, 1}) {
            SCOPED_TRACE(up ? "its last digit up" : "the text shown");
            UseNudgedConventionalOval(doc);
            const double stored = c.stored();
            EXPECT_EQ(c.type(nullptr), InputDlgResult::Ok);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_EQ(c.stored(), stored);

            const CString shown = Printed("%.3f", stored);
            const CString typed = up ? Printed("%.3f", std::atof(shown) + 0.001) : shown;
            ASSERT_NE(std::atof(typed), stored);
            EXPECT_EQ(c.type(typed), InputDlgResult::Ok);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(c.stored(), std::atof(typed));
            EXPECT_EQ(Messages(), std::vector<CString>{});
        }
    }
}

// γt 18.449 kN/m3 is 1.8449 tf/m3 after the switch, shown "1.845": left alone the page keeps
// 1.8449, and typing the number shown sets 1.845, as the report prints it.
TEST_F(UntouchedFieldsTest, TheNumberShownAfterAUnitSwitchCanBeTyped)
{
    g_ProjectModel = ProjectModel();
    doc.ResetProject();
    BuildOvalProject(true);
    SetGroundWater(3.0, 0.0);
    g_LevellingConcrete[2] = 9.0;
    g_SoilLayers[0].wetUnitWeight = 18.449;
    doc.ConvertUnits(1);
    g_UnitSystem = UnitSystem::Conventional;
    ASSERT_EQ(g_SoilLayers[0].wetUnitWeight, 1.8449);
    ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    doc.SetModifiedFlag(FALSE);
    Messages();
    auto run = [this](LPCTSTR text) {
        return RunPage<CSoilLayerAtRestDlg>([text](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
            EXPECT_EQ(CellText(page.m_grid, 3, CSoilLayerDlg::kFirstRow), CString("1.845"));
            if (text) TypeInCell(d, page.m_grid, 3, CSoilLayerDlg::kFirstRow, text);
            d.Click(IDOK);
        });
    };
    EXPECT_EQ(run(nullptr), InputDlgResult::Ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_SoilLayers[0].wetUnitWeight, 1.8449);
    EXPECT_EQ(run("1.845"), InputDlgResult::Ok);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_SoilLayers[0].wetUnitWeight, 1.845);
    EXPECT_EQ(Messages(), std::vector<CString>{});
}

// A row deleted on a page moves the rows below up with their numbers to the last digit, never
// taking the deleted row's number: an excavation cut to the digits it shows stood a hair above the
// strut installed at that depth, and the page refused its own rows.
TEST_F(UntouchedFieldsTest, ARowDeletedTakesNoNumberOfTheRowThatWasThere)
{
    struct Case {
        const char* page;
        std::function<int()> deleteFirstRow;  // deletes the first data row, then OK
        std::function<double(int)> stored;    // the number of row i
    };
    auto soilLayers = [this] {
        return RunPage<CSoilLayerAtRestDlg>([](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
            d.Focus(IDC_PAGE_GRID);
            page.m_grid.SetCurrentCell(3, CSoilLayerDlg::kFirstRow);
            d.Click(IDC_ROW_DELETE);
            d.Click(IDOK);
        });
    };
    auto steps = [this] {
        return RunPage<CConstructionStepDlg>([](CDialogDriver& d, CConstructionStepDlg& page) {
            d.Focus(IDC_PAGE_GRID);
            page.m_Grid.SetCurrentCell(CConstructionStepDlg::kDepthCol, 1);
            d.Click(IDC_ROW_DELETE);
            d.Click(IDOK);
        });
    };
    const Case cases[] = {
        {"soil layers", soilLayers, [](int i) { return g_SoilLayers[i].wetUnitWeight; }},
        {"construction steps", steps, [](int i) { return g_ConstructionSteps[i].excavationDepth; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        UseNudgedConventionalOval(doc);
        const double moved = c.stored(1);
        ASSERT_NE(Printed("%.3f", c.stored(0)), Printed("%.3f", moved));
        ASSERT_NE(std::atof(Printed("%.3f", moved)), moved);
        Messages();
        EXPECT_EQ(c.deleteFirstRow(), InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{});
        EXPECT_EQ(c.stored(0), moved);
    }
}

// What the edit keys do in each kind of field a page has (a text field, a number field, the edit
// part of a combo box, a grid cell), the field focused with its text selected as Tab leaves it:
// the text after, the clipboard after, whether the field counts as edited, and the number the
// page keeps of a stored number with more digits than the field shows. Copying, a key that
// removes nothing, a refused paste and an undo back to the page's filling are no edits.
TEST_F(UntouchedFieldsTest, CopyCutPasteAndUndoInEveryKindOfField)
{
    struct Field {
        const char* name;
        // Runs the page, focuses the field, hands its edit to act, then leaves the page with Cancel.
        std::function<void(std::function<void(CDialogDriver&, CEdit&)>)> run;
        std::function<BOOL()> edited;  // while the page is open
        std::function<double()> kept;  // while the page is open
        double* stored;                // null for a text field
        const char* pasted;            // a text the field takes
        const char* refused;           // a text the field's paste refuses
    };
    CFormatEdit* formatEdit = nullptr;
    CInputGrid* grid = nullptr;
    const int row = CSoilLayerDlg::kFirstRow;
    auto onEdit = [&](auto* tag, int id) {
        using Dlg = std::remove_pointer_t<decltype(tag)>;
        return [this, id, &formatEdit](std::function<void(CDialogDriver&, CEdit&)> act) {
            RunPage<Dlg>([&](CDialogDriver& d, Dlg&) {
                ASSERT_TRUE(d.Focus(id));
                formatEdit = dynamic_cast<CFormatEdit*>(CWnd::GetFocus());
                ASSERT_NE(nullptr, formatEdit);
                act(d, *formatEdit);
                d.Close();
            });
        };
    };
    const Field fields[] = {
        {"project name", onEdit((CShaftTypeDlg*)nullptr, CShaftTypeDlg::IDC_NAME),
         [&] { return formatEdit->IsEdited(); }, [] { return 0.0; }, nullptr, "円形立坑",
         "ながいながいながいながいながいながい名前"},
        {"γw", onEdit((CGroundWaterDlg*)nullptr, CGroundWaterDlg::IDC_UNIT_WEIGHT),
         [&] { return formatEdit->IsEdited(); }, [&] { return formatEdit->GetDouble(g_WaterUnitWeight); },
         &g_WaterUnitWeight, "1.05", "abc"},
        {"σsc, the edit part of its combo box", onEdit((CLevellingConcreteDlg*)nullptr, CLevellingConcreteDlg::IDC_STRESS),
         [&] { return formatEdit->IsEdited(); }, [&] { return formatEdit->GetDouble(g_LevellingConcrete[2]); },
         &g_LevellingConcrete[2], "90", "9a"},
        {"γt, a grid cell",
         [&](std::function<void(CDialogDriver&, CEdit&)> act) {
             RunPage<CSoilLayerAtRestDlg>([&](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
                 grid = &page.m_grid;
                 d.Focus(IDC_PAGE_GRID);
                 grid->SetCurrentCell(3, row);
                 d.Pump();
                 auto* editor = dynamic_cast<CEdit*>(CWnd::GetFocus());
                 ASSERT_NE(nullptr, editor);
                 act(d, *editor);
                 d.Close();
             });
         },
         [&] { return grid->IsCellEdited(3, row); },
         [&] { return grid->GetCellValue(3, row, g_SoilLayers[0].wetUnitWeight); }, &g_SoilLayers[0].wetUnitWeight,
         "1.9", "-1"},
    };
    // What the text after is: the text shown, the clipboard's text, empty, or what was typed.
    enum Text { Shown, Pasted, Empty, Typed };
    enum Clip { Unchanged, Copied };
    using Act = std::function<void(CDialogDriver&)>;
    auto keys = [](std::initializer_list<std::array<UINT, 4>> presses) -> Act {
        std::vector<std::array<UINT, 4>> list(presses);
        return [list](CDialogDriver& d) {
            for (const auto& k : list) d.Key(k[0], k[1], k[2], k[3]);
        };
    };
    auto typed = [](Act after) -> Act {
        return [after](CDialogDriver& d) {
            d.TypeChars("5");
            after(d);
        };
    };
    const std::array<UINT, 4> ctrlZ{'Z', 0, 1, 0}, ctrlX{'X', 0, 1, 0}, ctrlV{'V', 0, 1, 0}, shiftInsert{VK_INSERT, 1, 0, 0},
        shiftDelete{VK_DELETE, 1, 0, 0};
    struct Case {
        const char* what;
        BOOL pasteRefused;  // the clipboard holds the field's refused text
        Act act;
        Text text;
        Clip clip;
        BOOL edited;
    } cases[] = {
        {"typed", FALSE, typed([](CDialogDriver&) {}), Typed, Unchanged, TRUE},
        {"typed, undone", FALSE, typed(keys({ctrlZ})), Shown, Unchanged, FALSE},
        {"typed, undone twice", FALSE, typed(keys({ctrlZ, ctrlZ})), Typed, Unchanged, TRUE},
        {"typed, Alt+Backspace", FALSE, typed(keys({{VK_BACK, 0, 0, 1}})), Shown, Unchanged, FALSE},
        {"Ctrl+V", FALSE, keys({ctrlV}), Pasted, Unchanged, TRUE},
        {"Shift+Insert", FALSE, keys({shiftInsert}), Pasted, Unchanged, TRUE},
        {"Ctrl+V, undone", FALSE, keys({ctrlV, ctrlZ}), Shown, Unchanged, FALSE},
        {"Shift+Insert of a text the field refuses", TRUE, keys({shiftInsert}), Shown, Unchanged, FALSE},
        {"Ctrl+C", FALSE, keys({{'C', 0, 1, 0}}), Shown, Copied, FALSE},
        {"Ctrl+Insert", FALSE, keys({{VK_INSERT, 0, 1, 0}}), Shown, Copied, FALSE},
        {"Ctrl+X", FALSE, keys({ctrlX}), Empty, Copied, TRUE},
        {"Shift+Delete", FALSE, keys({shiftDelete}), Empty, Copied, TRUE},
        {"Ctrl+X, undone", FALSE, keys({ctrlX, ctrlZ}), Shown, Copied, FALSE},
        {"Delete at the end", FALSE, keys({{VK_END, 0, 0, 0}, {VK_DELETE, 0, 0, 0}}), Shown, Unchanged, FALSE},
        {"Backspace at the start", FALSE,
         [](CDialogDriver& d) {
             d.Key(VK_HOME);
             d.TypeChars("\b");
         },
         Shown, Unchanged, FALSE},
        {"Shift+Delete with nothing selected", FALSE, keys({{VK_END, 0, 0, 0}, shiftDelete}), Shown, Unchanged, FALSE},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            UseNudgedConventionalOval(doc);
            const double stored = f.stored ? *f.stored : 0.0;
            const CString clip = c.pasteRefused ? f.refused : f.pasted;
            f.run([&](CDialogDriver& d, CEdit& edit) {
                CString shown;
                edit.GetWindowText(shown);
                ASSERT_FALSE(shown.IsEmpty());
                if (f.stored) {
                    ASSERT_NE(std::atof(shown), stored) << "the field shows fewer digits than are stored";
                }
                AfxSetClipboardText(clip);
                c.act(d);
                CString text, clipAfter;
                edit.GetWindowText(text);
                AfxGetClipboardText(clipAfter);
                const CString expected = c.text == Shown ? shown : c.text == Pasted ? clip : c.text == Empty ? CString() : CString("5");
                EXPECT_EQ(expected, text);
                EXPECT_EQ(c.clip == Copied ? shown : clip, clipAfter);
                EXPECT_EQ(c.edited, f.edited());
                if (f.stored) {
                    EXPECT_EQ(c.edited ? std::atof(expected) : stored, f.kept());
                }
            });
        }
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Messages(), std::vector<CString>{});
}

// A field where every change was undone is untouched: OK keeps the stored number to its last
// digit and marks nothing modified, in a field and in a cell alike.
TEST_F(UntouchedFieldsTest, OkAfterEveryChangeWasUndoneChangesNothing)
{
    UseNudgedConventionalOval(doc);
    const double water = g_WaterUnitWeight, wet = g_SoilLayers[0].wetUnitWeight;
    EXPECT_EQ(RunPage<CGroundWaterDlg>([](CDialogDriver& d, CGroundWaterDlg&) {
                  d.Type(CGroundWaterDlg::IDC_UNIT_WEIGHT, "1.2");
                  d.Key(VK_BACK, FALSE, FALSE, TRUE);
                  d.Click(IDOK);
              }),
              InputDlgResult::Ok);
    EXPECT_EQ(RunPage<CSoilLayerAtRestDlg>([](CDialogDriver& d, CSoilLayerAtRestDlg& page) {
                  d.Focus(IDC_PAGE_GRID);
                  page.m_grid.SetCurrentCell(3, CSoilLayerDlg::kFirstRow);
                  d.TypeChars("2.25");
                  EXPECT_TRUE(d.ContextMenu(0, WM_UNDO));
                  d.Click(IDOK);
              }),
              InputDlgResult::Ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_WaterUnitWeight, water);
    EXPECT_EQ(g_SoilLayers[0].wetUnitWeight, wet);
    EXPECT_EQ(Messages(), std::vector<CString>{});
}
