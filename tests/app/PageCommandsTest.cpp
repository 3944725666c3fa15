// The program's own pages in the command table: the input tree's commands and the wizard open
// the shaft-type and design-conditions pages, the 登録 and 設定 commands the catalogue and
// range-table dialogs.
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/StandardRangeTableDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

// Dialog templates and the data folder are set before Start, the program's commands after it, and
// the tree is then refreshed so its items reflect the current inputs.
class PageCommandsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterDialogTemplates();
        UseDataFolder();
        ASSERT_TRUE(Start());
        RegisterProgramCommands();
        View()->RefreshTreeState();
    }
};

}  // namespace

TEST_F(PageCommandsTest, TheWizardLeadsFromTheShaftTypeToTheDesignConditions)
{
    UI().OnDialog(CShaftTypeDlg::IDD, [](CDialogDriver& d) {
        d.Type(CShaftTypeDlg::IDC_NAME, "試験立坑");
        // The next button on the shaft-type page leads to the design-conditions page within the
        // same command.
        d.Click(IDC_PAGE_NEXT);
    });
    UI().OnDialog(CDesignConditionsDlg::IDD, [](CDialogDriver& d) {
        d.Type(CDesignConditionsDlg::IDC_SHORT, "3.0");
        d.Type(CDesignConditionsDlg::IDC_DEPTH, "12.0");
        d.Click(IDOK);
    });
    Command(ID_SHAFT_TYPE);
    // The name typed on the shaft-type page becomes the project name, and confirming the second
    // page marks the design conditions done and the document modified.
    EXPECT_EQ(g_ProjectName, "試験立坑");
    EXPECT_DOUBLE_EQ(g_DesignConditions.shortSide, 3.0);
    EXPECT_EQ(g_InputDone[InputPage::DesignConditions], 1);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(PageCommandsTest, CatalogueAndRangeTableCommandsOpenTheirDialogs)
{
    // All four commands must be enabled on a freshly started project.
    for (UINT id : {ID_LINER_PLATE_CATALOGUE, ID_STEEL_SECTION_CATALOGUE, ID_PLATE_THICKNESS_TABLE, ID_RING_MEMBER_TABLE})
        EXPECT_TRUE(MenuItemEnabled(id)) << id;
    UI().OnDialog(CLinerPlateCatalogueDlg::IDD, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    UI().OnDialog(CSteelSectionCatalogueDlg::IDD, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    UI().OnDialog(CStandardRangeTableDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    // Both range-table commands open the same template; this second handler checks the title of
    // the one the ring-member command opens, which runs last.
    UI().OnDialog(CStandardRangeTableDlg::IDD, [](CDialogDriver& d) {
        CString title;
        d.Root()->GetWindowText(title);
        EXPECT_EQ(title, "補強リングの曲げ加工範囲と径");
        d.Click(IDOK);
    });
    Command(ID_LINER_PLATE_CATALOGUE);
    Command(ID_STEEL_SECTION_CATALOGUE);
    Command(ID_PLATE_THICKNESS_TABLE);
    Command(ID_RING_MEMBER_TABLE);
}
