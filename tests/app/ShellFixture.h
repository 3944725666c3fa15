// The shell started headless as the program starts it: a fresh application object with the
// shell installed, a profile and a data folder of its own, and small test pages in the
// command table where a test asks for them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ZelkoAppShell.h"
#include "app/ZelkoView.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/headless/HeadlessTest.h"
#include "tests/support/TestSupport.h"

class ShellTest : public CHeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these command-line arguments; FALSE when start-up failed.
    BOOL Start(std::vector<CString> arguments = {});
    // The data files beside the program are read from this folder (a copy of the built ones,
    // without the names listed) instead of the program's own folder.
    void UseDataFolder(std::vector<CString> leaveOut = {});

    CMainFrame* Frame() const { return GetMainFrame(); }
    CZelkoView* View() const;
    CZelkoDoc* Doc() const { return GetZelkoDocument(); }
    // A command as the menu, the toolbar or a key sends it (it runs only when enabled).
    void Command(UINT id);
    // The frame's idle-time update of bars, panes and the title.
    void Idle();
    CString Title() const;
    // The state of a menu item after its popup has been opened.
    BOOL MenuItemEnabled(UINT id);

    // A test page for a command: records its command and returns the next scripted end code
    // (Cancel when the script is used up).
    void AddTestPage(UINT command);
    void AddTestPages(const std::vector<UINT>& commands);
    std::vector<UINT> m_pagesShown;
    std::vector<int> m_endCodes;
    // Runs before a test page returns (to change the model as a page would).
    std::function<void(UINT command)> m_pageAction;

    testing_support::ProfileSandbox m_profile{"Zelkora"};
    testing_support::TempFolder m_folder;
    std::unique_ptr<CZelkoApp> m_app;
    CZelkoAppShell m_shell;
};

// The names of a tree's items under a root, in order.
std::vector<CString> ChildTexts(CTreeCtrl& tree, HTREEITEM root);
