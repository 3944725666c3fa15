// The soil-conditions page driven as a user: method and constant-depth option, the refused
// depth, the depth stored while the option is off, and the pressures recomputed with the new
// method (water and lateral pressure included) when they had been computed.
#include <gtest/gtest.h>

#include "dialogs/SoilConditionsDlg.h"
#include "tests/dialogs/SoilPageFixture.h"

namespace {

using SoilConditionsDlgTest = SoilPageTest;
using Page = CSoilConditionsDlg;

}  // namespace

TEST_F(SoilConditionsDlgTest, ShowsMethodAndOptionWithTheirHints)
{
    // The page opens with Coulomb selected, the option on and a depth of 8.25, shown with three
    // decimals.
    g_EarthPressureMethod = EarthPressureMethod::Coulomb;
    g_ConstantPressureBelow = 1;
    g_ConstantPressureDepth = 8.25;
    Run<Page>([](CDialogDriver& d, Page&) {
        EXPECT_EQ(d.Text(Page::IDC_AT_REST), "静止土圧係数     Ks");
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_COULOMB), (UINT)BST_CHECKED);
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_AT_REST), (UINT)BST_UNCHECKED);
        EXPECT_EQ(d.Text(Page::IDC_DEPTH), "8.250");
        d.Focus(Page::IDC_AT_REST);
        EXPECT_EQ(HintOf(d), " 土圧強度の算出に、静止土圧係数を用いる");
        d.Focus(Page::IDC_COULOMB);
        EXPECT_EQ(HintOf(d), " 土圧強度の算出に、ｸｰﾛﾝ主働土圧公式を用いる");
        d.Focus(Page::IDC_DEPTH);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.001 ～ 99.999");
        d.Focus(Page::IDC_CONSTANT_BELOW);
        // The option checkbox has an empty hint.
        EXPECT_EQ(HintOf(d), "");
        // The first click turns the option off and disables the edit, its label and its unit. The
        // second click enables them again.
        d.Click(Page::IDC_CONSTANT_BELOW);
        for (int id : {Page::IDC_DEPTH, Page::IDC_DEPTH_LABEL, Page::IDC_DEPTH_UNIT})
            EXPECT_FALSE(d.Item(id)->IsWindowEnabled()) << id;
        d.Click(Page::IDC_CONSTANT_BELOW);
        for (int id : {Page::IDC_DEPTH, Page::IDC_DEPTH_LABEL, Page::IDC_DEPTH_UNIT})
            EXPECT_TRUE(d.Item(id)->IsWindowEnabled()) << id;
        d.Close();
    });
}

TEST_F(SoilConditionsDlgTest, ConstantDepthIsCheckedOnlyWhileTheOptionIsOn)
{
    struct Case {
        BOOL on;
        const char* typed;
        bool refused;
        // When on is false, the option is turned off before OK. The typed text is then not
        // checked, and the depth stored is 15.0 rather than the typed value or the earlier 5.0.
        double stored;
    } cases[] = {
        {TRUE, "0", true, 0},  {TRUE, "100", true, 0},   {TRUE, "0.001", false, 0.001},
        {TRUE, "99.999", false, 99.999}, {FALSE, "0", false, 15.0}, {FALSE, "7.5", false, 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The loop runs inside one test, so SetUp is called again to reset the fixture's state for
        // each case.
        SetUp();
        g_ConstantPressureBelow = 1;
        g_ConstantPressureDepth = 5.0;
        // The focus is read inside the callback, while the dialog is still alive.
        int focus = 0;
        Run<Page>([&](CDialogDriver& d, Page&) {
            d.Type(Page::IDC_DEPTH, c.typed);
            // The text is typed while the edit is still enabled; the option is turned off only
            // afterwards.
            if (!c.on) d.Click(Page::IDC_CONSTANT_BELOW);
            d.Click(IDOK);
            focus = FocusId();
            // A refused depth leaves the dialog open, so it is closed here.
            if (!d.Ended()) d.Close();
        });
        if (c.refused) {
            EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"土圧が一定となる深度\" は 0.001 ～ 99.999 の範囲で入力してください。"});
            EXPECT_EQ(focus, Page::IDC_DEPTH);
            // A refused depth leaves the stored value at 5.0.
            EXPECT_EQ(g_ConstantPressureDepth, 5.0);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g_ConstantPressureBelow, c.on ? 1 : 0);
            EXPECT_DOUBLE_EQ(g_ConstantPressureDepth, c.stored);
        }
    }
    // Reopened with the option off: 15.000 in the disabled edit.
    Run<Page>([](CDialogDriver& d, Page&) {
        EXPECT_EQ(d.Text(Page::IDC_DEPTH), "15.000");
        EXPECT_FALSE(d.Item(Page::IDC_DEPTH)->IsWindowEnabled());
        d.Close();
    });
}

TEST_F(SoilConditionsDlgTest, AnotherMethodRecomputesEveryPressureWhenTheyHadBeenComputed)
{
    // Pressures are computed and marked valid first. This is what makes the method change trigger
    // a recomputation.
    ComputeStoredPressures();
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_COULOMB);
        d.Click(IDC_PAGE_NEXT);
    });
    EXPECT_EQ(g_EarthPressureMethod, EarthPressureMethod::Coulomb);
    // Only the pressure stage is valid again; every later stage is cleared.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    // The earth pressure of the new method, and the lateral pressure from it: no pressure
    // flagged valid is left from the old method.
    ExpectModelPressures(GroundCoulomb(), 1e-6);
    // The recomputation also stores each layer's Coulomb coefficient.
    EXPECT_NEAR(g_SoilLayers[0].coulombCoefficient, 0.301417, 1e-6);
    EXPECT_NEAR(g_SoilLayers[1].coulombCoefficient, 0.246123, 1e-6);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SoilConditionsDlgTest, WithoutComputedPressuresAChangeOnlyClearsTheResults)
{
    RunPressureChain();
    SetAllResultsValid(1);
    // Results are valid except for pressures. The change should then clear everything without
    // recomputing, which the earth-pressure snapshot confirms.
    g_ResultsValid[ResultStage::Pressures] = 0;
    const ProjectModel before = g_ProjectModel;
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_CONSTANT_BELOW);
        d.Type(Page::IDC_DEPTH, "6");
        d.Click(IDOK);
    });
    EXPECT_EQ(g_ConstantPressureBelow, 1);
    EXPECT_EQ(g_ConstantPressureDepth, 6.0);
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    EXPECT_EQ(g_EarthPressures[1].pBottom, before.earthPressures[1].pBottom);
}

TEST_F(SoilConditionsDlgTest, OkWithoutAChangeComputesNothing)
{
    ComputeStoredPressures();
    // A marker value that a recomputation would overwrite.
    g_LateralPressures[0].pTop = 123.0;  // would be overwritten by a recomputation
    Run<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_DEPTH, "3");  // the option is off: the edit does not count
        d.Click(IDOK);
    });
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_LateralPressures[0].pTop, 123.0);
    // Every stage stays valid, and the document is not marked as modified.
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1) << i;
}
