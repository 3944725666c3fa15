// The outer-frame page in the shell's command table: the tree's command opens it once the
// pressures are computed, what it stores is the project's, and ≪ leads to the earth-pressure
// correction page.
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "tests/app/ShellFixture.h"

namespace {

// SetUp builds a one-layer circular shaft 3.0 wide and 10.0 deep, runs the pressure chain and
// marks the pressures and both prerequisite input pages done, so the outer-frame command can be
// enabled.
class OuterFrameCommandTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterDialogTemplates();
        UseDataFolder();
        ASSERT_TRUE(Start());
        RegisterProgramCommands();
        SetUnit(1);
        g_ShaftShape = ShaftShape::Circular;
        g_DesignConditions.shortSide = 3.0;
        g_DesignConditions.shaftDepth = 10.0;
        g_SoilLayerCount = 1;
        g_SoilLayers[0] = SoilLayer{0.5, 0.0, 12.0, 18.0, 9.0, 30.0, 15.0, 0.0};
        RunPressureChain();
        g_ResultsValid[ResultStage::Pressures] = 1;
        g_InputDone[InputPage::DesignConditions] = g_InputDone[InputPage::SoilLayers] = 1;
        // The tree is refreshed after the flags change so the command's enabled state follows
        // them.
        View()->RefreshTreeState();
    }
};

}  // namespace

TEST_F(OuterFrameCommandTest, TheCommandOpensThePageAndPreviousLeadsToTheEarthPressure)
{
    // The catalogue must list more than one liner plate before the page is tried.
    ASSERT_GT(g_LinerPlateCount, 1);
    EXPECT_TRUE(MenuItemEnabled(ID_OUTER_FRAME));
    UI().OnDialog(COuterFrameDlg::IDD, [](CDialogDriver& d) {
        auto& page = *static_cast<COuterFrameDlg*>(d.Dialog());
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(1, COuterFrameDlg::kFirstRow);
        d.TypeChars("10");
        d.Focus(IDOK);  // the typed depth is committed
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(2, COuterFrameDlg::kFirstRow);
        page.m_Grid.SetCellText(2, COuterFrameDlg::kFirstRow, "3.2");
        // Leaving by the previous button still keeps the row: the earth-pressure page that follows
        // is cancelled, yet the checks below find one frame stored, its input marked done and its
        // result computed.
        d.Click(IDC_PAGE_PREV);
    });
    UI().OnDialog(CEarthPressureAtRestDlg::IDD, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    Command(ID_OUTER_FRAME);
    EXPECT_TRUE(UI().MessageBoxes().empty());
    EXPECT_EQ(g_OuterFrameCount, 1);
    EXPECT_EQ(g_OuterFrames[0].linerPlate, 1);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
    EXPECT_GT(g_OuterFrameResults[0].bucklingPressure, 0.0);
}
