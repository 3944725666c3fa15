// The About box with its version and its cover-page switch, and the manual item of the ﾍﾙﾌﾟ
// menu, which needs the manual beside the program and a PDF viewer known to the desktop.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/core/Paths.h"
#include "framework/ui/Menu.h"
#include "tests/app/ShellFixture.h"

namespace {

using VersionBoxTest = ShellTest;

// Each case stores a cover-page value and then runs the About command. The registered handler
// checks the caption, name and version, then right double-clicks inside the box, which switches
// the setting. Stored 0 or 10 becomes 1 with the Ver4 message; stored 1 becomes 0 with the Ver3
// message.
TEST_F(VersionBoxTest, TheAboutBoxShowsNameAndVersionAndARightDoubleClickSwitchesTheCoverPage)
{
    ASSERT_TRUE(Start());
    struct Case {
        int before, after;
        const char* message;
    } cases[] = {
        {0, 1, "表紙モードをVer4.xxタイプに変更しました。"},
        {1, 0, "表紙モードをVer3.xxタイプに変更しました。"},
        {10, 1, "表紙モードをVer4.xxタイプに変更しました。"},
    };
    for (const Case& c : cases) {
        m_app->WriteProfileInt("PrintSetting", "coverpage", c.before);
        UI().OnDialog(IDD_ABOUTBOX, [](CDialogDriver& d) {
            CString caption;
            d.Root()->GetWindowText(caption);
            EXPECT_EQ(CString("ﾊﾞｰｼﾞｮﾝ情報"), caption);
            EXPECT_EQ(CString("Zelkora"), d.Text(IDC_ABOUT_APPNAME));
            EXPECT_EQ(CString("Version 4.00"), d.Text(IDC_ABOUT_VERSION));
            d.Mouse(0, WM_RBUTTONDBLCLK, CPoint(20, 100));
            // The switch leaves the box open; only the OK click ends it, and the switch's message
            // is then the last box recorded.
            EXPECT_FALSE(d.Ended());
            d.Click(IDOK);
        });
        // Boxes from earlier cases stay recorded, so the count is taken first and exactly one more
        // is expected.
        size_t boxes = UI().MessageBoxes().size();
        Command(ID_APP_ABOUT);
        ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
        EXPECT_EQ(CString(c.message), UI().MessageBoxes().back().text);
        // The default 99 matches no case, so a key the switch never wrote fails the check.
        EXPECT_EQ(c.after, (int)m_app->GetProfileInt("PrintSetting", "coverpage", 99));
    }
}

// Fake desktop tools in a folder of their own, first in PATH while the test runs.
class ManualItemTest : public ShellTest {
protected:
    // PATH holds the tools folder alone while the test runs, so the program can find only the
    // scripts that Tool writes there; SetUp keeps the old value (an unset PATH is kept as empty)
    // and TearDown puts it back before the base fixture tears down.
    void SetUp() override
    {
        ShellTest::SetUp();
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        std::string tools;
        AfxPathToOs(m_tools.Path(), tools);
        setenv("PATH", tools.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        ShellTest::TearDown();
    }
    // Writes a shell script under the given name and makes it executable (0755) so a PATH lookup
    // can run it.
    void Tool(const char* name, const std::string& script)
    {
        CString file = m_tools.File(name);
        testing_support::WriteFileBytes(file, "#!/bin/sh\n" + script);
        std::string os;
        AfxPathToOs(file, os);
        chmod(os.c_str(), 0755);
    }
    // The Help menu is the frame menu's seventh submenu (index 6).
    CMenu* HelpMenu() { return Frame()->GetMenu()->GetSubMenu(6); }

    testing_support::TempFolder m_tools;
    std::string m_oldPath;
};

// The manual item appears only when the PDF exists and xdg-mime both exists and names a non-empty
// viewer; About stays the last item either way.
TEST_F(ManualItemTest, TheItemNeedsTheManualAndAViewer)
{
    struct Case {
        const char* name;
        BOOL manual;
        const char* viewer;  // what xdg-mime answers; null: no xdg-mime at all
        BOOL item;
    } cases[] = {
        {"manual and viewer", TRUE, "pdfviewer.desktop", TRUE},
        {"no manual", FALSE, "pdfviewer.desktop", FALSE},
        {"no viewer", TRUE, "", FALSE},
        {"no xdg-mime", TRUE, nullptr, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case also gives a fresh tools folder, then the case writes xdg-mime
        // only when it has a viewer.
        TearDown();
        SetUp();
        AfxDeleteFile(m_tools.File("xdg-mime"));
        if (c.viewer) Tool("xdg-mime", std::string("echo '") + c.viewer + "'\n");
        UseDataFolder();
        AfxDeleteFile(m_folder.File("zelko_man.pdf"));
        if (c.manual) testing_support::WriteFileBytes(m_folder.File("zelko_man.pdf"), "%PDF-1.4\n");
        ASSERT_TRUE(Start());
        CMenu* help = HelpMenu();
        // Two items with the manual item first, otherwise About alone.
        ASSERT_EQ(c.item ? 2u : 1u, help->GetMenuItemCount());
        EXPECT_EQ((UINT)ID_APP_ABOUT, help->GetMenuItemID((int)help->GetMenuItemCount() - 1));
        if (c.item) {
            EXPECT_EQ((UINT)ID_HELP_MANUAL, help->GetMenuItemID(0));
            CString text;
            help->GetMenuString(0, text, MF_BYPOSITION);
            EXPECT_EQ(CString("Zelkora のマニュアルを表示(&M)"), text);
            EXPECT_TRUE(MenuItemEnabled(ID_HELP_MANUAL));
        }
    }
}

TEST_F(ManualItemTest, TheItemOpensTheManualWithTheDesktopsViewer)
{
    Tool("xdg-mime", "echo pdfviewer.desktop\n");
    std::string opened;
    AfxPathToOs(m_tools.File("opened"), opened);
    // The fake xdg-open writes its first argument to a .part file and renames it, so the poll
    // below never reads a half-written file.
    Tool("xdg-open", "echo \"$1\" > '" + opened + ".part' && /bin/mv '" + opened + ".part' '" + opened + "'\n");
    UseDataFolder();
    testing_support::WriteFileBytes(m_folder.File("zelko_man.pdf"), "%PDF-1.4\n");
    ASSERT_TRUE(Start());
    Command(ID_HELP_MANUAL);
    // Polls up to 500 × 10 ms, about 5 s, because the command can return before the launched tool
    // has written.
    for (int i = 0; i < 500 && !AfxFileExists(m_tools.File("opened")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ((m_folder.File("zelko_man.pdf") + "\n").ToUtf8(), testing_support::ReadFileBytes(m_tools.File("opened")));
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

TEST_F(ManualItemTest, AManualRemovedAfterTheStartLeavesTheItemDoingNothing)
{
    Tool("xdg-mime", "echo pdfviewer.desktop\n");
    std::string opened;
    AfxPathToOs(m_tools.File("opened"), opened);
    Tool("xdg-open", "echo \"$1\" > '" + opened + "'\n");
    UseDataFolder();
    testing_support::WriteFileBytes(m_folder.File("zelko_man.pdf"), "%PDF-1.4\n");
    ASSERT_TRUE(Start());
    AfxDeleteFile(m_folder.File("zelko_man.pdf"));

    // The item stays enabled because the menu was built at start; the command itself must find the
    // manual gone and launch nothing.
    EXPECT_TRUE(MenuItemEnabled(ID_HELP_MANUAL));
    Command(ID_HELP_MANUAL);
    // A fixed 300 ms lets any launched xdg-open write its file before absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(AfxFileExists(m_tools.File("opened")));
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

}  // namespace
