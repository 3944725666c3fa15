// The main window: menu, accelerators, toolbar and status bar from resources, a static
// splitter with two views, command routing through view, document, frame and application,
// menu updates (with a replaced window procedure), the recent-file list, dropped files and the
// prompts of the message line.
#include <sys/stat.h>

#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/DC.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/SplitterWnd.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include "tests/support/TestSupport.h"

namespace {

const UINT IDR_MAIN = 9228, ID_RECALC = 42783, ID_MANUAL = 57672, ID_SHAPE_PANE = 59143, ID_VIEW_CMD = 42771;

// Positions matter to the tests: the file menu holds open at 0, a separator (null text, id 0) at
// 1, the recent-file placeholder at 2 and exit at 3. Once two files are listed, the second takes
// position 3 and exit moves to 4. No message map handles ID_MANUAL, so the frame greys it.
const AfxMenuTemplate kMenu = {IDR_MAIN,
                               {
                                   {"ﾌｧｲﾙ(&F)", 0, {{"開く(&O)...", ID_FILE_OPEN}, {nullptr, 0}, {"最新のﾌｧｲﾙ", ID_FILE_MRU_FILE1}, {"終了(&X)", ID_APP_EXIT}}},
                                   {"条件(&C)", 0, {{"立坑形式(&B)...", ID_VIEW_CMD}, {"再計算の実行(&C)", ID_RECALC}}},
                                   {"ﾍﾙﾌﾟ(&H)", 0, {{"ﾏﾆｭｱﾙ", ID_MANUAL}, {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT}}},
                               }};
// Ctrl+R sends ID_RECALC, the command the document handles, so the accelerator test sees a second
// log entry.
const AfxAcceleratorTemplate kKeys = {IDR_MAIN, {{FVIRTKEY | FCONTROL, 'R', ID_RECALC}}};
// The buttons are 16 by 16 and the separator keeps index 1, so the recalc button is index 2 in
// every toolbar call of the tests.
const AfxToolBarTemplate kToolBar = {IDR_MAIN, 16, 16, {ID_FILE_OPEN, ID_SEPARATOR, ID_RECALC}, "toolbar.png"};
// A command's string is its prompt before the newline and its tool tip after it: ID_RECALC gives
// the tool tip "再計算", and a string with no newline is all prompt. AFX_IDS_IDLEMESSAGE is the
// single space the tests expect as the idle prompt. The ID_FILE_MRU_FILE1 string serves every
// recent-file item. The IDR_MAIN string yields the caption "Project - Zelkora".
const std::vector<AfxStringTemplate> kStrings = {
    {IDR_MAIN, "Zelkora\nProject\nProject\nProject Files (*.zkf)\n.zkf\nZelkora.Project\nProject"},
    {ID_SHAPE_PANE, " 円形立坑 \n"},
    {ID_RECALC, "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行\n再計算"},
    {AFX_IDS_IDLEMESSAGE, " "},
    {ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了します"},
};

// Document of the single-document template. It answers ID_RECALC, which neither view maps, so that
// command reaches it after the active view declines.
class CFrameDoc : public CDocument {
    DECLARE_DYNCREATE(CFrameDoc)
public:
    // Records each handled recalc, so the tests can count deliveries from the menu command and
    // from the accelerator.
    std::vector<CString> log;
    void Serialize(CArchive&) override {}

protected:
    void OnRecalc() { log.push_back("document recalc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CFrameDoc, CDocument)
BEGIN_MESSAGE_MAP(CFrameDoc, CDocument)
    ON_COMMAND(ID_RECALC, OnRecalc)
END_MESSAGE_MAP()

class CLeftView : public CTreeView {
    // The template's view class, so it fills the first splitter pane and is the active view at
    // start.
    DECLARE_DYNCREATE(CLeftView)
public:
    // Read by the update handler; while FALSE, a posted ID_VIEW_CMD is dropped instead of reaching
    // OnViewCommand.
    BOOL enabled = TRUE;
    // Counts the ID_VIEW_CMD runs that passed the update check.
    int runs = 0;

protected:
    void OnViewCommand() { ++runs; }
    void OnUpdateViewCommand(CCmdUI* ui) { ui->Enable(enabled); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CLeftView, CTreeView)
BEGIN_MESSAGE_MAP(CLeftView, CTreeView)
    ON_COMMAND(ID_VIEW_CMD, OnViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CMD, OnUpdateViewCommand)
END_MESSAGE_MAP()

class CRightView : public CView {
    // Created for the second pane from the same creation context, so it shares the document. Only
    // this view has the print hooks, so the printing test makes it active first.
    DECLARE_DYNCREATE(CRightView)
public:
    // Receives "begin", one entry per page and "end", in call order.
    std::vector<CString> log;
    // The base OnPrint call below leads here, giving one recorded drawing per printed page.
    void OnDraw(CDC* dc) override { dc->TextOut(10, 10, CString("図")); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        // The page count is set before DoPreparePrinting shows the dialog, so the print loop stops
        // after page 2. Returning the dialog's result lets a cancelled dialog skip every hook.
        info->SetMaxPage(2);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { log.push_back("begin"); }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        CString s;
        // m_nCurPage runs 1, then 2, in the printing test.
        s.Format("page %u", info->m_nCurPage);
        log.push_back(s);
        CView::OnPrint(dc, info);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { log.push_back("end"); }
};
IMPLEMENT_DYNCREATE(CRightView, CView)

class CMainFrm : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrm)
public:
    CSplitterWnd m_wndSplitter;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    // Text of status pane 1. OnUpdateShapePane copies it there at each idle update, so a test
    // changes it and pumps to see the pane follow.
    CString shapeText = " 円形立坑 ";

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The frame is 640 by 480 and centred. The first test's rect of 192, 144, 832, 624 matches
        // a 1024 by 768 screen: x = (1024 - 640) / 2 = 192 and y = (768 - 480) / 2 = 144.
        cs.cx = 640;
        cs.cy = 480;
        cs.x = (GetSystemMetrics(SM_CXSCREEN) - 640) / 2;
        cs.y = (GetSystemMetrics(SM_CYSCREEN) - 480) / 2;
        return CFrameWnd::PreCreateWindow(cs);
    }
    int OnCreate(LPCREATESTRUCT cs)
    {
        // The base creation runs first; returning -1 from here makes the window's creation fail.
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        // The fly-by test sends mouse messages to the bar by its id, 59392. CBRS_FLYBY is left
        // out, so button prompts stay off until a test adds it.
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, CRect(), 59392) ||
            !m_wndToolBar.LoadToolBar(IDR_MAIN))
            return -1;
        // Pane 0 (ID_SEPARATOR) is the message line where prompts appear; pane 1 takes its text
        // from OnUpdateShapePane.
        static const UINT panes[] = {ID_SEPARATOR, ID_SHAPE_PANE};
        if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 59393) || !m_wndStatusBar.SetIndicators(panes, 2))
            return -1;
        // Places the bars against the top and bottom edges, so the splitter gets the height left
        // between them.
        RecalcLayout();
        return 0;
    }
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override
    {
        CRect r;
        GetClientRect(&r);
        // Both panes are given a quarter of the frame's client width; for the 640-wide window the
        // left pane is 640 / 4 = 160 wide.
        CSize pane(r.Width() / 4, r.Height());
        // Column 0 takes the template's view class from the context, which makes CLeftView the
        // first active view; column 1 is always CRightView. The && chain stops at the first
        // failure and returns FALSE.
        return m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
               m_wndSplitter.CreateView(0, 0, context->m_pNewViewClass, pane, context) &&
               m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CRightView), pane, context);
    }
    void OnUpdateShapePane(CCmdUI* ui)
    {
        ui->SetText(shapeText);
        ui->Enable(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CMainFrm, CFrameWnd)
BEGIN_MESSAGE_MAP(CMainFrm, CFrameWnd)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_SHAPE_PANE, OnUpdateShapePane)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    // The application name matches the one given to the fixture's profile sandbox.
    CTestApp() : CWinApp("ゼルコラ") {}
    // Counts ID_APP_ABOUT commands, which reach the application only after view, document and
    // frame have no handler.
    int abouts = 0;

protected:
    void OnAbout() { ++abouts; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAbout)
END_MESSAGE_MAP()

class FrameTest : public CHeadlessTest {
protected:
    // Resources are registered before the template is added and before Start, since creating the
    // frame loads them by IDR_MAIN. LoadStdProfileSettings(4) creates a four-entry recent-file
    // list from the sandboxed profile.
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        AfxRegisterMenuTemplate(&kMenu);
        AfxRegisterAcceleratorTemplate(&kKeys);
        AfxRegisterToolBarTemplate(&kToolBar);
        AfxRegisterStrings(&kStrings);
        app.SetRegistryKey("Korvane");
        app.LoadStdProfileSettings(4);
        app.AddDocTemplate(new CSingleDocTemplate(IDR_MAIN, RUNTIME_CLASS(CFrameDoc), RUNTIME_CLASS(CMainFrm),
                                                  RUNTIME_CLASS(CLeftView)));
    }
    // Builds argv with a program name first. With no arguments ProcessShellCommand makes a new
    // document; with one path it opens that file. Either way it creates the main frame, and later
    // opens reuse the same document, so doc stays valid.
    void Start(std::vector<const char*> args = {})
    {
        std::vector<char*> argv{const_cast<char*>("zelkora")};
        for (const char* a : args) argv.push_back(const_cast<char*>(a));
        app.SetCommandLine((int)argv.size(), argv.data());
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        ASSERT_TRUE(app.ProcessShellCommand(info));
        frame = static_cast<CMainFrm*>(app.m_pMainWnd);
        ASSERT_NE(nullptr, frame);
        doc = static_cast<CFrameDoc*>(frame->GetActiveDocument());
    }
    void TearDown() override
    {
        // Destroys the frame while the base headless fixture still stands.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        CHeadlessTest::TearDown();
    }
    // Declared before app, so the sandbox and temporary folder exist before the application reads
    // the profile, and they are destroyed after it.
    testing_support::ProfileSandbox profile{"ゼルコラ"};
    testing_support::TempFolder folder;
    CTestApp app;
    CMainFrm* frame = nullptr;
    CFrameDoc* doc = nullptr;
};

TEST_F(FrameTest, FrameOpensCentredWithBarsAndTwoPanes)
{
    Start();
    CRect r;
    frame->GetWindowRect(&r);
    EXPECT_EQ(CRect(192, 144, 832, 624), r);
    CLeftView* left = dynamic_cast<CLeftView*>(frame->m_wndSplitter.GetPane(0, 0));
    CRightView* right = dynamic_cast<CRightView*>(frame->m_wndSplitter.GetPane(0, 1));
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, right);
    // The template's view is the active one at start.
    EXPECT_EQ(left, frame->GetActiveView());
    EXPECT_EQ(doc, left->GetDocument());
    EXPECT_EQ(doc, right->GetDocument());
    CRect leftRect, client, toolbar, status;
    left->GetClientRect(&leftRect);
    frame->m_wndSplitter.GetClientRect(&client);
    EXPECT_EQ(160, leftRect.Width());  // a quarter of the frame's width
    frame->m_wndToolBar.GetWindowRect(&toolbar);
    frame->m_wndStatusBar.GetWindowRect(&status);
    frame->ScreenToClient(&toolbar);
    frame->ScreenToClient(&status);
    EXPECT_EQ(0, toolbar.top);
    // Window rect and client area coincide here, so the status bar's bottom is at 480 and the
    // splitter gets the height between the bars.
    EXPECT_EQ(480, status.bottom);
    EXPECT_EQ(480 - toolbar.Height() - status.Height(), client.Height());
    frame->m_wndSplitter.SetActivePane(0, 1);
    EXPECT_EQ(right, frame->GetActiveView());
    // The tool tip is the part of the ID_RECALC string after the newline.
    EXPECT_EQ(CString("再計算"), frame->m_wndToolBar.GetButtonToolTip(2));
    // The document's title, then the application name from the IDR_MAIN string.
    EXPECT_EQ(CString("Project - Zelkora"), [&] { CString t; frame->GetWindowText(t); return t; }());
}

TEST_F(FrameTest, CommandsRouteThroughViewDocumentFrameAndApplication)
{
    Start();
    CWindowDriver driver(frame);
    // ID_RECALC has no view or frame handler, so routing reaches the document.
    frame->SendMessage(WM_COMMAND, ID_RECALC);
    EXPECT_EQ(std::vector<CString>{"document recalc"}, doc->log);
    // ID_APP_ABOUT passes view, document and frame and ends at the application.
    frame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_EQ(1, app.abouts);
    // An accelerator goes through the frame's key table.
    frame->GetActiveView()->SetFocus();
    driver.Key('R', FALSE, TRUE);
    // The key arrived at the document as a second ID_RECALC.
    EXPECT_EQ(2u, doc->log.size());
    // A posted command runs only while its update handler enables it.
    CLeftView* left = static_cast<CLeftView*>(frame->GetActiveView());
    left->enabled = FALSE;
    frame->PostMessage(WM_COMMAND, ID_VIEW_CMD);
    // Pump delivers the posted command; the update handler is asked before the command runs.
    driver.Pump();
    EXPECT_EQ(0, left->runs);
    left->enabled = TRUE;
    frame->PostMessage(WM_COMMAND, ID_VIEW_CMD);
    driver.Pump();
    EXPECT_EQ(1, left->runs);
}

TEST_F(FrameTest, IdleUpdateFillsStatusPanesAndToolbarButtons)
{
    Start();
    CWindowDriver driver(frame);
    frame->shapeText = " 矩形立坑 ";
    // The idle update during Pump copies shapeText into pane 1, and it enables toolbar button 2
    // because the document handles ID_RECALC.
    driver.Pump();
    EXPECT_EQ(CString(" 矩形立坑 "), frame->m_wndStatusBar.GetPaneText(1));
    EXPECT_TRUE(frame->m_wndToolBar.IsButtonEnabled(2));
}

// The manual item's procedure: the frame updates the menu first, then the item is switched on.
WNDPROC g_frameProc = nullptr;
// The frame procedure runs first because its update greys ID_MANUAL; enabling afterwards is what
// sticks, while the reverse order would leave it grey. The popup arrives as a CMenu pointer in
// wParam, as the tests send it. Items are scanned by position because EnableMenuItem is called by
// position.
LRESULT ManualProc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_INITMENUPOPUP) {
        CallWindowProc(g_frameProc, h, message, w, l);
        CMenu* menu = reinterpret_cast<CMenu*>(w);
        for (UINT i = 0; i < menu->GetMenuItemCount(); ++i)
            if (menu->GetMenuItemID((int)i) == ID_MANUAL) menu->EnableMenuItem(i, MF_BYPOSITION | MF_ENABLED);
        return 0;
    }
    return CallWindowProc(g_frameProc, h, message, w, l);
}

TEST_F(FrameTest, MenuPopupGreysCommandsWithoutHandlersUnlessAHookEnablesThem)
{
    Start();
    CMenu* help = frame->GetMenu()->GetSubMenu(2);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 2);
    // Greyed because no message map handles ID_MANUAL.
    EXPECT_EQ((UINT)MF_GRAYED, help->GetMenuState(ID_MANUAL, MF_BYCOMMAND) & MF_GRAYED);
    // About stays enabled because the application handles it.
    EXPECT_EQ(0u, help->GetMenuState(ID_APP_ABOUT, MF_BYCOMMAND) & MF_GRAYED);
    // Keeps the frame's procedure so that ManualProc can call it.
    g_frameProc = frame->SetWindowProc(ManualProc);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 2);
    EXPECT_EQ(0u, help->GetMenuState(ID_MANUAL, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(FrameTest, MenuEditingByPositionAndCommand)
{
    Start();
    CMenu* menu = frame->GetMenu();
    EXPECT_EQ(3u, menu->GetMenuItemCount());
    // A popup at position 0 has no command id, so the result is -1.
    EXPECT_EQ((UINT)-1, menu->GetMenuItemID(0));
    CMenu* file = menu->GetSubMenu(0);
    EXPECT_EQ(0u, file->GetMenuItemID(1));  // the separator
    CMenu* conditions = menu->GetSubMenu(1);
    // Removes the recalc item at position 1, then appends a new one, keeping the count at 2.
    conditions->DeleteMenu(1, MF_BYPOSITION);
    conditions->AppendMenu(MF_STRING, 42786, "切梁深度(&L)...");
    // Inserted by command, searched for through the submenus.
    EXPECT_TRUE(menu->InsertMenu(ID_MANUAL, MF_BYCOMMAND | MF_STRING, 57670, "目次"));
    // Inserted before ID_MANUAL, so it takes position 0 of the help popup.
    EXPECT_EQ(57670u, menu->GetSubMenu(2)->GetMenuItemID(0));
    EXPECT_EQ(2u, conditions->GetMenuItemCount());
    EXPECT_EQ(42786u, conditions->GetMenuItemID(1));
    // EnableMenuItem returns the previous state: 0 when the item was enabled, MF_GRAYED after
    // greying, and -1 for a position past the end.
    EXPECT_EQ(0u, conditions->EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED));
    EXPECT_EQ((UINT)MF_GRAYED, conditions->EnableMenuItem(0, MF_BYPOSITION | MF_ENABLED));
    EXPECT_EQ((UINT)-1, conditions->EnableMenuItem(9, MF_BYPOSITION | MF_ENABLED));
}

TEST_F(FrameTest, RecentFilesFillTheFileMenuAndSurviveARestart)
{
    CString a = folder.File("a.zkf"), b = folder.File("b.zkf");
    testing_support::WriteFileBytes(a, "");
    testing_support::WriteFileBytes(b, "");
    // Opens b from the command line and then a, so a is the most recent.
    Start({b.ToUtf8().c_str()});
    EXPECT_EQ(b, doc->GetPathName());
    app.OpenDocumentFile(a);
    CMenu* file = frame->GetMenu()->GetSubMenu(0);
    // The popup update replaces the placeholder with the list; items show only the file name while
    // names are unique.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    CString first;
    file->GetMenuString(ID_FILE_MRU_FILE1, first, MF_BYCOMMAND);
    EXPECT_EQ(CString("&1 a.zkf"), first);
    // With two files, b takes position 3 with the next id.
    EXPECT_EQ(ID_FILE_MRU_FILE1 + 1, file->GetMenuItemID(3));
    // Choosing the second entry reopens b and moves it to the front.
    frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(b, doc->GetPathName());
    app.SaveStdProfileSettings();
    // A separate list reading the same section and entry names sees the saved order: b, then a.
    CRecentFileList again(0, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_EQ(b, again[0]);
    EXPECT_EQ(a, again[1]);
    // An unchanged list is not written again (the file would get a new inode).
    struct stat before {}, after {};
    ASSERT_EQ(0, ::stat(CProfile::GetFilePath().ToUtf8().c_str(), &before));
    app.SaveStdProfileSettings();
    ASSERT_EQ(0, ::stat(CProfile::GetFilePath().ToUtf8().c_str(), &after));
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(FrameTest, RecentFilesOfTheSameNameShowTheirFolders)
{
    // other/a.zkf shares the name a.zkf with a, but lies in another folder.
    ASSERT_EQ(0, ::mkdir(folder.File("other").ToUtf8().c_str(), 0700));
    CString a = folder.File("a.zkf"), b = folder.File("b.zkf"), otherA = folder.File("other/a.zkf");
    for (const CString& f : {a, b, otherA}) testing_support::WriteFileBytes(f, "");
    Start({a.ToUtf8().c_str()});
    app.OpenDocumentFile(b);
    app.OpenDocumentFile(otherA);
    CMenu* file = frame->GetMenu()->GetSubMenu(0);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    CString texts[3];
    for (UINT i = 0; i < 3; ++i) file->GetMenuString(ID_FILE_MRU_FILE1 + i, texts[i], MF_BYCOMMAND);
    // Newest first: otherA, b, a. The two a.zkf entries show full paths, while b keeps its name
    // alone.
    EXPECT_EQ(CString("&1 ") + otherA, texts[0]);
    EXPECT_EQ(CString("&2 b.zkf"), texts[1]);
    EXPECT_EQ(CString("&3 ") + a, texts[2]);
}

// A relative name is taken from the current folder as the file is opened, and the list keeps
// full paths, so one file is one entry however it was named.
TEST_F(FrameTest, OneFileNamedRelativelyAndFullyIsOneRecentEntry)
{
    ASSERT_TRUE(AfxCreateFolder(folder.File("設計")));
    CString a = folder.File("設計/表.zkf"), b = folder.File("b.zkf");
    for (const CString& f : {a, b}) testing_support::WriteFileBytes(f, "");
    CString before = AfxGetCurrentFolder();
    // Start resolves the relative name against this folder.
    ASSERT_TRUE(AfxSetCurrentFolder(folder.File("設計")));
    const std::string relative = CString("表.zkf").ToUtf8();  // the command line is UTF-8
    Start({relative.c_str()});
    EXPECT_EQ(a, doc->GetPathName());
    EXPECT_EQ(CString("表.zkf"), doc->GetTitle());
    // "../b.zkf" resolves to b, and "./表.zkf" and "..//設計/./表.zkf" both resolve to a. Each open of
    // a therefore moves its one entry instead of adding a new one.
    for (const char* name : {"../b.zkf", "./表.zkf", "..//設計/./表.zkf"}) app.OpenDocumentFile(name);
    app.OpenDocumentFile(a);
    // Restored before any ASSERT can end the test early.
    AfxSetCurrentFolder(before);
    // a is newest after its last open, and b comes second.
    ASSERT_EQ(2, app.m_pRecentFileList->GetCount());
    EXPECT_EQ(a, (*app.m_pRecentFileList)[0]);
    EXPECT_EQ(b, (*app.m_pRecentFileList)[1]);
    // Names that differ only in capitals are two files here.
    CString upper = folder.File("B.zkf");
    testing_support::WriteFileBytes(upper, "");
    app.OpenDocumentFile(upper);
    // B.zkf differs from b.zkf only in case and counts as a third entry.
    EXPECT_EQ(3, app.m_pRecentFileList->GetCount());
}

// A list kept by an older run may hold relative names: they are read as full paths from the
// folder the program starts in, and a file already listed keeps its newer place.
TEST_F(FrameTest, AStoredRelativeRecentEntryIsReadAsAFullPathWithoutRepeats)
{
    CString twin = folder.File("twin.zkf");
    // Stored as File1 to File4. From folder sub, "../twin.zkf" resolves to twin, and
    // "./gone/../other.zkf" and "other.zkf" both resolve to sub/other.zkf, with no folder gone
    // needed. Repeats keep the earlier, newer position, which leaves two entries.
    const std::vector<CString> stored = {twin, "../twin.zkf", "./gone/../other.zkf", "other.zkf"};
    for (size_t i = 0; i < stored.size(); ++i) {
        CString entry;
        entry.Format("File%d", (int)i + 1);
        AfxWriteProfileString("Recent File List", entry, stored[i]);
    }
    ASSERT_TRUE(AfxCreateFolder(folder.File("sub")));
    CString before = AfxGetCurrentFolder();
    // Stored relative entries resolve against the folder that is current while loading.
    ASSERT_TRUE(AfxSetCurrentFolder(folder.File("sub")));
    app.LoadStdProfileSettings(4);
    AfxSetCurrentFolder(before);
    ASSERT_EQ(2, app.m_pRecentFileList->GetCount());
    EXPECT_EQ(twin, (*app.m_pRecentFileList)[0]);
    EXPECT_EQ(folder.File("sub/other.zkf"), (*app.m_pRecentFileList)[1]);
    // Saving writes the full path as File2 and leaves File3 empty.
    app.SaveStdProfileSettings();
    EXPECT_EQ(folder.File("sub/other.zkf"), AfxGetProfileString("Recent File List", "File2", ""));
    EXPECT_EQ(CString(), AfxGetProfileString("Recent File List", "File3", ""));
}

// The message line while the user moves through the menu: each highlighted item puts its
// command's prompt there (the text before "\n"), what has none gives the idle prompt, and
// neither the idle update nor a later highlight of nothing keeps an old prompt.
TEST_F(FrameTest, HighlightedMenuItemShowsItsPromptUntilTheMenuCloses)
{
    CString a = folder.File("a.zkf"), b = folder.File("b.zkf");
    testing_support::WriteFileBytes(a, "");
    testing_support::WriteFileBytes(b, "");
    Start({b.ToUtf8().c_str()});
    app.OpenDocumentFile(a);
    CWindowDriver driver(frame);
    CMenu* bar = frame->GetMenu();
    CMenu* file = bar->GetSubMenu(0);
    // Fills in the two recent files, so the second is at position 3 and exit is at 4.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    ASSERT_EQ(ID_FILE_MRU_FILE1 + 1, file->GetMenuItemID(3));
    CMenu* conditions = bar->GetSubMenu(1);
    CMenu* help = bar->GetSubMenu(2);
    // before marks a line the menu left alone; idle is the single-space idle string.
    const CString before = "前の表示", idle = " ";
    struct Case {
        const char* what;
        CMenu* menu;
        UINT pos;
        CString prompt;
    };
    const Case cases[] = {
        {"a command's prompt ends before its tool tip", conditions, 1, "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行"},
        {"a string without a tool tip is the whole prompt", file, 4, "ｱﾌﾟﾘｹｰｼｮﾝを終了します"},
        {"the first recent file", file, 2, "最新のﾌｧｲﾙ"},
        {"a later recent file shares that prompt", file, 3, "最新のﾌｧｲﾙ"},
        {"a command without a string", help, 1, idle},
        {"a separator", file, 1, idle},
        {"a popup's title in the menu bar", bar, 1, idle},
        {"no item at that position", file, 9, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so a case that keeps the old text can be told apart from one that
        // sets it.
        frame->SetMessageText(before);
        AfxMenuSelect(frame->m_hWnd, c.menu, c.pos);
        EXPECT_EQ(c.prompt, frame->m_wndStatusBar.GetPaneText(0));
        driver.Pump();  // the idle update leaves the message line to the menu
        EXPECT_EQ(c.prompt, frame->m_wndStatusBar.GetPaneText(0));
    }
    // Closing after a highlight brings back the idle prompt.
    AfxMenuSelect(frame->m_hWnd, conditions, 1);
    AfxMenuClosed(frame->m_hWnd);
    EXPECT_EQ(idle, frame->m_wndStatusBar.GetPaneText(0));
    // Closing gives the idle prompt whatever the line showed.
    frame->SetMessageText(before);
    AfxMenuClosed(frame->m_hWnd);
    EXPECT_EQ(idle, frame->m_wndStatusBar.GetPaneText(0));
}

// Fly-by prompts: the mouse resting on a toolbar button shows its command's prompt while the
// bar has CBRS_FLYBY; leaving the button, for a separator or out of the bar, gives the idle
// prompt, and moving over the bar's empty parts keeps what the program put on the line.
TEST_F(FrameTest, ToolbarButtonUnderTheMouseShowsItsPromptWithFlyBy)
{
    Start();
    CWindowDriver driver(frame);
    CToolBar& tools = frame->m_wndToolBar;
    CRect open, separator, recalc;
    tools.GetItemRect(0, &open);
    tools.GetItemRect(1, &separator);
    tools.GetItemRect(2, &recalc);
    // The separator takes kSeparatorWidth between the two buttons.
    EXPECT_EQ(open.right + CToolBar::kSeparatorWidth, recalc.left);
    // HitTest returns the button index and counts the bottom-right pixel as inside; it returns -1
    // over a separator and at recalc.right, which lies outside the rect.
    EXPECT_EQ(2, tools.HitTest(CPoint(recalc.right - 1, recalc.bottom - 1)));
    EXPECT_EQ(-1, tools.HitTest(separator.CenterPoint()));
    EXPECT_EQ(-1, tools.HitTest(CPoint(recalc.right, recalc.top)));
    auto line = [&] { return frame->m_wndStatusBar.GetPaneText(0); };
    // Mouse messages go to the control with id 59392, the toolbar.
    auto move = [&](CPoint at) { driver.Mouse(59392, WM_MOUSEMOVE, at); };
    const CString prompt = "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行", idle = " ", program = "計算中...";

    // The program's own text stays on the line unless a button prompt replaces it.
    frame->SetMessageText(program);
    move(recalc.CenterPoint());
    EXPECT_EQ(program, line()) << "without CBRS_FLYBY the bar shows no prompt";

    tools.SetBarStyle(tools.GetBarStyle() | CBRS_FLYBY);
    move(recalc.CenterPoint());
    EXPECT_EQ(prompt, line());
    move(recalc.TopLeft());
    EXPECT_EQ(prompt, line());
    move(separator.CenterPoint());
    EXPECT_EQ(idle, line());
    frame->SetMessageText(program);
    // 40 pixels right of the last button is part of the bar but no button, so the program's text
    // stays.
    move(CPoint(recalc.right + 40, recalc.top + 2));
    EXPECT_EQ(program, line());
    move(open.CenterPoint());  // a button whose command has no string
    EXPECT_EQ(idle, line());
    move(recalc.CenterPoint());
    EXPECT_EQ(prompt, line());
    // Leaving the bar after a button prompt gives the idle prompt; a second leave with no prompt
    // shown keeps the program's text.
    driver.Mouse(59392, WM_MOUSELEAVE, CPoint());
    EXPECT_EQ(idle, line());
    frame->SetMessageText(program);
    driver.Mouse(59392, WM_MOUSELEAVE, CPoint());
    EXPECT_EQ(program, line());
}

TEST_F(FrameTest, DroppedFileIsOpened)
{
    Start();
    CString a = folder.File("dropped.zkf");
    testing_support::WriteFileBytes(a, "");
    // Builds a drop holding the one file; the frame opens it into the reused document.
    frame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxMakeDrop({a})));
    EXPECT_EQ(a, doc->GetPathName());
}

}  // namespace

namespace {

TEST_F(FrameTest, PrintingRunsTheViewsHooksPerPageOnlyAfterThePrintDialog)
{
    Start();
    // The print hooks belong to CRightView, so it is made active first.
    frame->m_wndSplitter.SetActivePane(0, 1);
    CRightView* view = static_cast<CRightView*>(frame->GetActiveView());
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);  // the print dialog is cancelled
    EXPECT_TRUE(view->log.empty());
    // Accepts the next print dialog and clears the recorded drawings, so only this run's pages are
    // counted.
    UI().AnswerPrintDialog(TRUE, 1, 5);
    UI().ClearDrawing();
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // SetMaxPage(2) limits the run to two pages.
    EXPECT_EQ((std::vector<CString>{"begin", "page 1", "page 2", "end"}), view->log);
    ASSERT_EQ(2u, UI().Drawing().size());
    EXPECT_EQ(1, UI().Drawing()[0].page);
    EXPECT_EQ(2, UI().Drawing()[1].page);
    // Both commands showed the dialog, the cancelled one included.
    EXPECT_EQ(2, UI().PrintDialogsShown());
}

}  // namespace
