// Message routing: message maps of a class and its base, the post queue, window-procedure
// hooks, the current message, and commands that their update handler has disabled.
#include <vector>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Menu.h"
#include "framework/ui/WindowClasses.h"

namespace {

// A private message id that both window classes map with ON_MESSAGE.
const UINT WM_BUTTON_FOCUS = 0x812D;

class CBaseWindow : public CWnd {
public:
    // Written by both the base and the derived handlers, so the tests check the order across both
    // maps.
    std::vector<CString> log;

protected:
    void OnSize(UINT, int cx, int cy)
    {
        CString s;
        s.Format("base size %d %d", cx, cy);
        log.push_back(s);
    }
    LRESULT OnButtonFocus(WPARAM w, LPARAM)
    {
        CString s;
        s.Format("base focus %d", (int)w);
        log.push_back(s);
        // Returns 7, unlike the derived handler's 9, so the result shows which map answered.
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWindow, CWnd)
    ON_WM_SIZE()
    ON_MESSAGE(WM_BUTTON_FOCUS, OnButtonFocus)
END_MESSAGE_MAP()

class CDerivedWindow : public CBaseWindow {
protected:
    // Listed in the derived map, whose entries are searched before the base map's, so this handler
    // takes WM_BUTTON_FOCUS instead of the base one.
    LRESULT OnButtonFocus(WPARAM w, LPARAM l)
    {
        CString s;
        s.Format("derived focus %d", (int)w);
        log.push_back(s);
        // The message that is being handled is visible to the handler.
        const MSG* m = GetCurrentMessage();
        if (m->message != WM_BUTTON_FOCUS || m->wParam != w || m->lParam != l) log.push_back("wrong current message");
        return 9;
    }
    void OnCommandA() { log.push_back("command A"); }
    void OnUpdateCommandA(CCmdUI* ui) { ui->Enable(m_enableA); }
    LRESULT OnSetText(WPARAM, LPARAM l)
    {
        log.push_back(CString("settext ") + reinterpret_cast<LPCTSTR>(l));
        return Default();  // the window still takes the text
    }
    DECLARE_MESSAGE_MAP()

public:
    // Read by OnUpdateCommandA; FALSE stops a posted command 40001.
    BOOL m_enableA = TRUE;
};

BEGIN_MESSAGE_MAP(CDerivedWindow, CBaseWindow)
    ON_MESSAGE(WM_BUTTON_FOCUS, OnButtonFocus)
    ON_COMMAND(40001, OnCommandA)
    ON_UPDATE_COMMAND_UI(40001, OnUpdateCommandA)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

class MessageTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        ASSERT_TRUE(wnd.CreateEx(0, AFX_WC_FRAME, "w", WS_OVERLAPPED, CRect(0, 0, 100, 50), nullptr, 0));
        // Cleared after creation, so messages sent while the window is created do not reach the
        // tests' expectations.
        wnd.log.clear();
    }
    CDerivedWindow wnd;
};

TEST_F(MessageTest, DerivedMapWinsAndBaseMapStillServesTheRest)
{
    EXPECT_EQ(9, wnd.SendMessage(WM_BUTTON_FOCUS, 1003, 0));
    // WM_SIZE has no derived entry, so the base map handles it and logs 120 by 60.
    wnd.MoveWindow(0, 0, 120, 60);
    EXPECT_EQ((std::vector<CString>{"derived focus 1003", "base size 120 60"}), wnd.log);
}

TEST_F(MessageTest, PostedMessagesWaitForThePumpAndArriveInOrder)
{
    wnd.PostMessage(WM_BUTTON_FOCUS, 1, 0);
    wnd.PostMessage(WM_BUTTON_FOCUS, 2, 0);
    // A sent message runs at once. Posted ones wait until AfxPumpMessages, which delivers them in
    // post order and returns how many it delivered.
    wnd.SendMessage(WM_BUTTON_FOCUS, 3, 0);
    EXPECT_EQ((std::vector<CString>{"derived focus 3"}), wnd.log);
    EXPECT_EQ(2, AfxPostedMessageCount());
    EXPECT_EQ(2, AfxPumpMessages());
    EXPECT_EQ((std::vector<CString>{"derived focus 3", "derived focus 1", "derived focus 2"}), wnd.log);
}

TEST_F(MessageTest, MessagesPostedToADestroyedWindowAreDropped)
{
    wnd.PostMessage(WM_BUTTON_FOCUS, 1, 0);
    // Destroying drops the message already queued for the window, and posting afterwards fails.
    wnd.DestroyWindow();
    EXPECT_FALSE(wnd.PostMessage(WM_BUTTON_FOCUS, 2, 0));
    EXPECT_EQ(0, AfxPumpMessages());
    EXPECT_TRUE(wnd.log.empty());
}

TEST_F(MessageTest, HandlerCallingDefaultKeepsTheWindowBehaviour)
{
    wnd.SetWindowText("新しい題");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(CString("新しい題"), text);
    EXPECT_EQ((std::vector<CString>{"settext 新しい題"}), wnd.log);
}

// A replaced window procedure sees every message first and passes the rest on.
WNDPROC g_previous = nullptr;
int g_hooked = 0;
LRESULT HookProc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    // Swallows command 57672 and counts it; every other message goes on to the previous procedure.
    if (message == WM_COMMAND && w == 57672) {
        ++g_hooked;
        return 0;
    }
    return CallWindowProc(g_previous, h, message, w, l);
}

TEST_F(MessageTest, ReplacedWindowProcedureChainsToThePreviousOne)
{
    g_hooked = 0;
    g_previous = wnd.SetWindowProc(HookProc);
    // The previous procedure is AfxWndProc, which dispatches through the message maps.
    ASSERT_EQ(&AfxWndProc, g_previous);
    wnd.SendMessage(WM_COMMAND, 57672, 0);
    wnd.SendMessage(WM_COMMAND, 40001, 0);
    wnd.PostMessage(WM_BUTTON_FOCUS, 5, 0);
    AfxPumpMessages();
    EXPECT_EQ(1, g_hooked);
    // The posted message also passes through the hook before reaching the maps.
    EXPECT_EQ((std::vector<CString>{"command A", "derived focus 5"}), wnd.log);
}

TEST_F(MessageTest, MenuCommandDisabledByItsUpdateHandlerDoesNotRun)
{
    wnd.m_enableA = FALSE;
    // A posted command is checked against its update handler when it is delivered.
    wnd.PostMessage(WM_COMMAND, 40001, 0);
    AfxPumpMessages();
    EXPECT_TRUE(wnd.log.empty());
    wnd.m_enableA = TRUE;
    wnd.PostMessage(WM_COMMAND, 40001, 0);
    AfxPumpMessages();
    EXPECT_EQ((std::vector<CString>{"command A"}), wnd.log);
}

}  // namespace
