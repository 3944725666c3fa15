/*
 * Gives each test a fresh application object wired to a shell that does not register with the
 * desktop, with the command table cleared before and after. Start hands the program name and the
 * given arguments to the application as a command line and runs its start-up; the other helpers
 * drive the started frame by sending it command and menu messages and read back its view, title
 * and menu state. Test pages added by AddTestPage answer from scripted end codes and record which
 * commands ran.
 */
#include "tests/app/ShellFixture.h"

#include <string>

#include "app/ShellResources.h"
#include "framework/core/Paths.h"
#include "framework/ui/Menu.h"

void ShellTest::SetUp()
{
    CHeadlessTest::SetUp();
    RegisterShellResources();
    ClearCommandTable();
    m_app = std::make_unique<CZelkoApp>();
    m_shell.m_bRegisterWithDesktop = FALSE;
    m_app->SetShell(&m_shell);
}

void ShellTest::TearDown()
{
    if (m_app->m_pMainWnd) {
        // The modified flag is cleared before the window is destroyed so closing finds nothing to
        // save.
        if (CZelkoDoc* doc = Doc()) doc->SetModifiedFlag(FALSE);
        m_app->m_pMainWnd->DestroyWindow();
    }
    m_app->ExitInstance();
    m_app.reset();
    // Undoes any redirection UseDataFolder made, before the next test.
    AfxSetProgramFolder("");
    ClearCommandTable();
    CHeadlessTest::TearDown();
}

BOOL ShellTest::Start(std::vector<CString> arguments)
{
    std::vector<std::string> words = {"Zelkora"};
    for (const CString& a : arguments) words.push_back(a.ToUtf8());
    std::vector<char*> argv;
    // argv points into the strings held by words, which outlive InitInstance; the list ends with a
    // null pointer as a C argv does.
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    m_app->SetCommandLine((int)words.size(), argv.data());
    return m_app->InitInstance();
}

void ShellTest::UseDataFolder(std::vector<CString> leaveOut)
{
    const char* const files[] = {"lp_data.bzi", "hk_data.bzi", "Kijun.dat", "Kijun_mc.dat", "zelkosi_j.def",
                                 "zelkomc_j.def"};
    CString built = AfxGetProgramFolder();
    for (const char* name : files) {
        BOOL skip = FALSE;
        // Names in leaveOut match exactly, and a listed file is not copied, so it is absent from
        // the folder.
        for (const CString& l : leaveOut) skip = skip || l == name;
        if (!skip) AfxCopyFile(built + name, m_folder.File(name), FALSE);
    }
    AfxSetProgramFolder(m_folder.Path());
}

CZelkoView* ShellTest::View() const
{
    return Frame() ? dynamic_cast<CZelkoView*>(Frame()->GetSplitter().GetPane(0, 0)) : nullptr;
}

void ShellTest::Command(UINT id)
{
    Frame()->SendMessage(WM_COMMAND, id, 0);
    // Messages posted while the command ran are handled before the test checks its effects.
    AfxPumpMessages();
}

void ShellTest::Idle() { m_app->OnIdle(0); }

CString ShellTest::Title() const
{
    CString title;
    Frame()->GetWindowText(title);
    return title;
}

BOOL ShellTest::MenuItemEnabled(UINT id)
{
    CMenu* bar = Frame()->GetMenu();
    // Depth-first search through the bar and its sub-menus for the popup that holds the item.
    std::function<CMenu*(CMenu*)> find = [&](CMenu* menu) -> CMenu* {
        for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
            if (menu->GetMenuItemID((int)i) == id) return menu;
            if (CMenu* sub = menu->GetSubMenu((int)i))
                if (CMenu* found = find(sub)) return found;
        }
        return nullptr;
    };
    CMenu* popup = bar ? find(bar) : nullptr;
    if (!popup) {
        ADD_FAILURE() << "no menu item " << id;
        return FALSE;
    }
    // The popup message lets the frame's update handlers set the item's gray and check state
    // before it is read.
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    return !(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED);
}

void ShellTest::AddTestPage(UINT command)
{
    SetPageRunner(command, [this, command] {
        m_pagesShown.push_back(command);
        if (m_pageAction) m_pageAction(command);
        // Once the script is empty every later page ends with IDCANCEL; otherwise the codes are
        // used first to last.
        if (m_endCodes.empty()) return (int)IDCANCEL;
        int code = m_endCodes.front();
        m_endCodes.erase(m_endCodes.begin());
        return code;
    });
}

void ShellTest::AddTestPages(const std::vector<UINT>& commands)
{
    for (UINT c : commands) AddTestPage(c);
}

std::vector<CString> ChildTexts(CTreeCtrl& tree, HTREEITEM root)
{
    std::vector<CString> texts;
    for (HTREEITEM i = tree.GetChildItem(root); i; i = tree.GetNextSiblingItem(i)) texts.push_back(tree.GetItemText(i));
    return texts;
}
