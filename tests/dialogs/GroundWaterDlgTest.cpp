// The groundwater page driven as a user: what it shows by unit system and switch, its refused
// inputs, the store with its flags and the pressures it recomputes, and the saved default.
#include <gtest/gtest.h>

#include "dialogs/GroundWaterDlg.h"
#include "model/DefaultValues.h"
#include "tests/dialogs/SoilPageFixture.h"

namespace {

using GroundWaterDlgTest = SoilPageTest;
using Page = CGroundWaterDlg;

// The controls that follow the consider-water check box: the three edits with their labels and
// unit texts. The check box itself is not listed, since it stays enabled either way.
const int kDependent[] = {Page::IDC_UNIT_WEIGHT, Page::IDC_TOP, Page::IDC_BOTTOM,
                           Page::IDC_TOP_LABEL, Page::IDC_TOP_UNIT, Page::IDC_UNIT_WEIGHT_LABEL,
                           Page::IDC_UNIT_WEIGHT_UNIT, Page::IDC_BOTTOM_LABEL, Page::IDC_BOTTOM_UNIT};

// Compares each listed control's enabled state with the expected BOOL. It streams the control id
// so that a failure names the control.
void ExpectDependentEnabled(CDialogDriver& d, BOOL enabled)
{
    for (int id : kDependent) EXPECT_EQ(d.Item(id)->IsWindowEnabled(), enabled) << "control " << id;
}

}  // namespace

TEST_F(GroundWaterDlgTest, ShowsTheStoredLevelsAndFollowsTheSwitch)
{
    // A lower end other than zero, so that "8.500" shows the field reading g_GroundWaterBottom
    // with three decimals, as 3.0 shows as "3.000" for the top.
    g_GroundWaterBottom = 8.5;
    Run<Page>([](CDialogDriver& d, Page&) {
        CString caption;
        d.Dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "地下水位");
        EXPECT_EQ(d.Text(Page::IDC_TOP), "3.000");
        EXPECT_EQ(d.Text(Page::IDC_BOTTOM), "8.500");
        EXPECT_EQ(d.Text(Page::IDC_UNIT_WEIGHT), "10.000");
        EXPECT_EQ(d.Text(Page::IDC_UNIT_WEIGHT_UNIT), "kN/m^3");
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_CONSIDER_WATER), (UINT)BST_CHECKED);
        ExpectDependentEnabled(d, TRUE);
        d.Focus(Page::IDC_TOP);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.000 ～ 99.999");
        d.Focus(Page::IDC_UNIT_WEIGHT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.1 ～ 20.0 →初期設定可能");
        d.Focus(Page::IDC_BOTTOM);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.000 ～ 99.999");
        d.Focus(Page::IDC_CONSIDER_WATER);  // the check box empties the pane
        EXPECT_EQ(HintOf(d), "");
        // Unchecking disables every dependent control and checking again enables them all, so the
        // switch is followed on each click and not only at start.
        d.Click(Page::IDC_CONSIDER_WATER);
        ExpectDependentEnabled(d, FALSE);
        d.Click(Page::IDC_CONSIDER_WATER);
        ExpectDependentEnabled(d, TRUE);
        d.Close();
    });

    // Resets the model through the fixture again, then reopens the page in Conventional units with
    // groundwater off: the unit text becomes tf/m^3 and the unit weight range becomes 0.1 to 2.0.
    SetUp();
    g_UnitSystem = UnitSystem::Conventional;
    g_GroundWaterOn = 0;
    g_WaterUnitWeight = 1.0;
    Run<Page>([](CDialogDriver& d, Page&) {
        EXPECT_EQ(d.Text(Page::IDC_UNIT_WEIGHT_UNIT), "tf/m^3");
        EXPECT_EQ(d.Text(Page::IDC_UNIT_WEIGHT), "1.000");
        ExpectDependentEnabled(d, FALSE);
        // Checking the box enables the unit-weight edit so that it can take focus and show its
        // hint. The page is then closed without OK, so the switch is never stored and
        // g_GroundWaterOn stays 0.
        d.Click(Page::IDC_CONSIDER_WATER);
        d.Focus(Page::IDC_UNIT_WEIGHT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.1 ～ 2.0 →初期設定可能");
        d.Close();
    });
    EXPECT_EQ(g_GroundWaterOn, 0);
}

TEST_F(GroundWaterDlgTest, RefusedInputsKeepThePageOpenWithTheFocusOnTheField)
{
    // unit goes straight into g_UnitSystem, where 1 takes the SI range 0.1 to 20.0 and 0 the
    // Conventional 0.1 to 2.0. A bottom of "0" is an open lower end. A bottom equal to or above
    // the top is refused with the order message, with the focus on the top field.
    struct Case {
        int unit;
        const char* top;
        const char* bottom;
        const char* unitWeight;
        const char* message;
        int focus;
    } cases[] = {
        {1, "100", "0", "10", "不正な入力があります。\n\"地下水位の深度開始面 Ｈwu\" は 0.000 ～ 99.999 の範囲で入力してください。", Page::IDC_TOP},
        {1, "2", "100", "10", "不正な入力があります。\n\"地下水位の深度終了面 Ｈwd\" は 0.000 ～ 99.999 の範囲で入力してください。", Page::IDC_BOTTOM},
        {1, "5", "5", "10", "不正な入力があります。\n\"下面深度\" ＞ \"上面深度\" の範囲で入力してください。", Page::IDC_TOP},
        {1, "6", "4", "10", "不正な入力があります。\n\"下面深度\" ＞ \"上面深度\" の範囲で入力してください。", Page::IDC_TOP},
        {1, "2", "0", "0.09", "不正な入力があります。\n\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。", Page::IDC_UNIT_WEIGHT},
        {1, "2", "0", "20.001", "不正な入力があります。\n\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。", Page::IDC_UNIT_WEIGHT},
        {0, "2", "0", "2.001", "不正な入力があります。\n\"水の単位体積重量 γw\" は 0.1 ～ 2.0 の範囲で入力してください。", Page::IDC_UNIT_WEIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        g_UnitSystem = c.unit;
        // A snapshot of the whole model, so that after the refusal the stored top and unit weight
        // can be shown to be untouched.
        const ProjectModel before = g_ProjectModel;
        int focus = 0;
        BOOL open = FALSE;
        Run<Page>([&](CDialogDriver& d, Page&) {
            d.Type(Page::IDC_TOP, c.top);
            d.Type(Page::IDC_BOTTOM, c.bottom);
            d.Type(Page::IDC_UNIT_WEIGHT, c.unitWeight);
            d.Click(IDOK);
            // Ended() is false after OK when the refusal kept the page open. The focus is read
            // before Close, which would move it.
            open = !d.Ended();
            focus = FocusId();
            d.Close();
        });
        EXPECT_TRUE(open);
        // Exactly one message box per refusal, already prefixed with the general "invalid input"
        // line.
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(g_GroundWaterTop, before.groundWaterTop);
        EXPECT_EQ(g_WaterUnitWeight, before.waterUnitWeight);
        EXPECT_FALSE(doc.IsModified());
    }
}

// The ends of each range are accepted: 0.1 and 20 (SI), 0 and 99.999 for the depths, and 2.0 in
// Conventional units, where 2.001 is refused. A top of 5 with bottom 0 passes, unlike the 6 over 4
// case, because 0 means no lower end.
TEST_F(GroundWaterDlgTest, BoundsAndAnOpenLowerEndPass)
{
    struct Case {
        int unit;
        const char* top;
        const char* bottom;
        const char* unitWeight;
        double storedTop, storedBottom, storedUnitWeight;
    } cases[] = {
        {1, "5", "0", "0.1", 5.0, 0.0, 0.1},
        {1, "0", "99.999", "20", 0.0, 99.999, 20.0},
        {1, "99.999", "0.000", "10", 99.999, 0.0, 10.0},
        {0, "1", "2", "2.0", 1.0, 2.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        SetUp();
        g_UnitSystem = c.unit;
        // Run returns the page's end code, so OK must close the page with IDOK and no message.
        EXPECT_EQ(Run<Page>([&](CDialogDriver& d, Page&) {
                      d.Type(Page::IDC_TOP, c.top);
                      d.Type(Page::IDC_BOTTOM, c.bottom);
                      d.Type(Page::IDC_UNIT_WEIGHT, c.unitWeight);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_TRUE(Messages().empty());
        EXPECT_DOUBLE_EQ(g_GroundWaterTop, c.storedTop);
        EXPECT_DOUBLE_EQ(g_GroundWaterBottom, c.storedBottom);
        EXPECT_DOUBLE_EQ(g_WaterUnitWeight, c.storedUnitWeight);
    }
}

// With the box unchecked, OK neither validates nor stores the edits: "999", "1" and "0" would each
// be refused otherwise. The switch alone is stored, which still marks the document modified.
TEST_F(GroundWaterDlgTest, WithoutGroundwaterTheEditsAreNeitherCheckedNorStored)
{
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_CONSIDER_WATER);
        d.Type(Page::IDC_TOP, "999");  // cut to the edit's width, out of range all the same
        d.Type(Page::IDC_BOTTOM, "1");
        d.Type(Page::IDC_UNIT_WEIGHT, "0");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_GroundWaterOn, 0);
    EXPECT_EQ(g_GroundWaterTop, 3.0);
    EXPECT_EQ(g_GroundWaterBottom, 0.0);
    EXPECT_EQ(g_WaterUnitWeight, 10.0);
    EXPECT_TRUE(doc.IsModified());
    // On reopening, the stored values are shown rather than the typed ones, with the edits
    // disabled.
    Run<Page>([](CDialogDriver& d, Page&) {
        EXPECT_EQ(d.Text(Page::IDC_TOP), "3.000");
        EXPECT_EQ(d.Text(Page::IDC_UNIT_WEIGHT), "10.000");
        EXPECT_FALSE(d.Item(Page::IDC_TOP)->IsWindowEnabled());
        d.Close();
    });
}

// Water from 5 to 9 m splits the second layer twice; only 5-9 m weighs γ'. p = Ks (W + Σγh):
//   0-4 m   0.5 · 10 = 5                 0.5 (10 + 72) = 41
//   4-5 m   0.4 (10 + 72) = 32.8         0.4 (10 + 72 + 19) = 40.4
//   5-9 m   40.4                         0.4 (10 + 91 + 40) = 56.4
//   9-12 m  56.4                         0.4 (10 + 131 + 57) = 79.2
// Water 0 at 5 m to 10 (9 − 5) = 40 at 9 m; the segment below the zone carries none.
TEST_F(GroundWaterDlgTest, ANewWaterLevelRecomputesComputedPressuresAndClearsTheResults)
{
    // Stored pressures and valid result flags must exist first, so that the test sees them
    // replaced rather than merely created.
    ComputeStoredPressures();
    const int next = Run<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_TOP, "5");
        d.Type(Page::IDC_BOTTOM, "9");
        d.Click(IDC_PAGE_NEXT);
    });
    EXPECT_EQ(next, InputDlgResult::Next);
    EXPECT_EQ(g_GroundWaterTop, 5.0);
    EXPECT_EQ(g_GroundWaterBottom, 9.0);
    // The pressure stage is valid again because the page recomputed it. Every later stage is
    // cleared.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    // The last list matches the first except at 9 m in the 5 to 9 m segment, where the water
    // pressure is added: 56.4 + 40 = 96.4. The 9 to 12 m segment gets no water, as the water zone
    // ends at 9 m.
    ExpectModelPressures(Expected({{0, 5, 4, 41}, {4, 32.8, 5, 40.4}, {5, 40.4, 9, 56.4}, {9, 56.4, 12, 79.2}}, {},
                                  {5, 0, 9, 40}, {{0, 5, 4, 41}, {4, 32.8, 5, 40.4}, {5, 40.4, 9, 96.4}, {9, 56.4, 12, 79.2}}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bDataChanged, 1);
}

// Changing only γw clears every stage, pressures included, but does not recompute. The stored
// water and lateral pressures keep their earlier values. The previous-page button stores the page
// like OK does.
TEST_F(GroundWaterDlgTest, UnitWeightAloneClearsEveryResultAndComputesNothing)
{
    ComputeStoredPressures();
    const ProjectModel before = g_ProjectModel;
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_UNIT_WEIGHT, "9.81");
        d.Click(IDC_PAGE_PREV);
    });
    EXPECT_EQ(g_WaterUnitWeight, 9.81);
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    EXPECT_EQ(g_WaterPressure.pBottom, before.waterPressure.pBottom);
    EXPECT_EQ(g_LateralPressures[1].pBottom, before.lateralPressures[1].pBottom);
}

// An unchanged OK leaves the document unmodified and every result valid. The design-conditions
// done flag stays 0, so this page sets no other page's flag.
TEST_F(GroundWaterDlgTest, OkWithoutAChangeMarksNothing)
{
    ComputeStoredPressures();
    g_InputDone[InputPage::DesignConditions] = 0;
    Run<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_FALSE(doc.IsModified());
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1) << i;
    EXPECT_EQ(g_InputDone[InputPage::DesignConditions], 0);  // the page marks no input done
}

TEST_F(GroundWaterDlgTest, SavedDefaultTakesTheTypedUnitWeightAndTheModelForTheRest)
{
    // Without a defaults file, the other five saved values come from these model fields. The file
    // line is six numbers, each in width 10 with three decimals, and the unit weight is fifth.
    g_DesignConditions.elasticModulus = 2.0;
    g_DesignConditions.sigmaLa = 180;
    g_DesignConditions.sigmaHa = 210;
    g_DesignConditions.tauA = 225;
    g_LevellingConcrete[2] = 4.5;
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_UNIT_WEIGHT, "20");  // the largest the page accepts
        d.Click(Page::IDC_SAVE_DEFAULTS);
        EXPECT_EQ(HintOf(d), " 初期値として保存する");
        // The save button leaves the page open and shows its own hint.
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.000    180.000    210.000    225.000     20.000      4.500\n");
    // Saving a default does not change the model's unit weight.
    EXPECT_EQ(g_WaterUnitWeight, 10.0);

    // With a file, only its unit weight changes.
    WriteFile("zelkosi_j.def", "2.1 120 140 150 9.0 3.0\n");
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_UNIT_WEIGHT, "9.8");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        d.Close();
    });
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.100    120.000    140.000    150.000      9.800      3.000\n");
}

// A default outside the page's range would start every new project with a value the page and
// the recalculation refuse: it is refused here, with the page's own message, whether or not
// groundwater is considered, and the defaults file is left as it was.
TEST_F(GroundWaterDlgTest, SaveDefaultsRefusesAUnitWeightThePageWouldRefuse)
{
    // typed is set directly in the edit, even when it is disabled. file is the defaults file for
    // the unit system: zelkosi_j.def for SI, zelkomc_j.def for Conventional.
    struct Case {
        int unitSystem;
        bool considerWater;
        const char* typed;
        const char* file;
        const char* message;
    } cases[] = {
        {UnitSystem::SI, true, "25", "zelkosi_j.def", "\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。"},
        {UnitSystem::SI, true, "0.09", "zelkosi_j.def", "\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。"},
        {UnitSystem::SI, false, "25", "zelkosi_j.def", "\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。"},
        {UnitSystem::Conventional, true, "2.1", "zelkomc_j.def", "\"水の単位体積重量 γw\" は 0.1 ～ 2.0 の範囲で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        g_UnitSystem = c.unitSystem;
        // The refusal holds whether or not groundwater is considered, because the disabled edit's
        // text would still be saved.
        g_GroundWaterOn = c.considerWater ? 1 : 0;
        // A known file content, so the byte comparison after the refusal shows the file was not
        // rewritten.
        WriteFile(c.file, "2.1 120 140 150 0.9 3.0\n");
        int focus = 0;
        Run<Page>([&](CDialogDriver& d, Page&) {
            // The edit is disabled without groundwater, yet its text is what would be saved.
            d.Item(Page::IDC_UNIT_WEIGHT)->SetWindowText(c.typed);
            d.Click(Page::IDC_SAVE_DEFAULTS);
            EXPECT_FALSE(d.Ended());
            focus = FocusId();
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        // As with OK, the refusal leaves the focus on the unit-weight edit.
        EXPECT_EQ(focus, Page::IDC_UNIT_WEIGHT);
        EXPECT_EQ(FileBytes(c.file), "2.1 120 140 150 0.9 3.0\n");
    }
}
