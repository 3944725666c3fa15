// The program's own pages in the command table: the input tree's commands and the wizard open
// the shaft-type and design-conditions pages, the 登録 and 設定 commands the catalogue and
// range-table dialogs.
#include "dialogs/DialogTemplates.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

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
    UI().OnDialog(133, [](CDialogDriver& d) {
        d.Type(1001, "試験立坑");
        d.Click(1005);
    });
    UI().OnDialog(134, [](CDialogDriver& d) {
        d.Type(1019, "3.0");
        d.Type(1022, "12.0");
        d.Click(IDOK);
    });
    Command(ID_SHAFT_TYPE);
    EXPECT_EQ(g_ProjectName, "試験立坑");
    EXPECT_DOUBLE_EQ(g_DesignConditions.shortSide, 3.0);
    EXPECT_EQ(g_InputDone[InputPage::DesignConditions], 1);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(PageCommandsTest, CatalogueAndRangeTableCommandsOpenTheirDialogs)
{
    for (UINT id : {ID_LINER_PLATE_CATALOGUE, ID_STEEL_SECTION_CATALOGUE, ID_PLATE_THICKNESS_TABLE, ID_RING_MEMBER_TABLE})
        EXPECT_TRUE(MenuItemEnabled(id)) << id;
    UI().OnDialog(163, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    UI().OnDialog(164, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    UI().OnDialog(196, [](CDialogDriver& d) { d.Click(IDOK); });
    UI().OnDialog(196, [](CDialogDriver& d) {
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
