/*
 * Implements the main frame window. It builds itself from one resource id (title, menu,
 * accelerators), creates its first view from a CCreateContext, and lays out its bars around the
 * pane with id AFX_IDW_PANE_FIRST. The frame tracks the active view, and both command routing and
 * the title follow it: the view first, then the frame's own map, then the application.
 * Accelerators become WM_COMMAND messages in PreTranslateMessage. The message line in status bar
 * pane 0 shows command prompts while a menu is open and the idle prompt otherwise. At the end of
 * the file, a small heap object carries dropped file names from AfxMakeDrop through DragQueryFile
 * to DragFinish, which frees it.
 */
#include "framework/ui/FrameWnd.h"

#include <cstring>

#include "framework/ui/Backend.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Document.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only a request with both sizes zero gets the 640 by 480 default; one zero side is left as
    // given.
    if (cs.cx == 0 && cs.cy == 0) {
        cs.cx = 640;
        cs.cy = 480;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT idResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDResource = idResource;
    m_nIDHelp = idResource;
    CString title;
    // The title is the part of the resource string before the first "\n"; with no string, or an
    // empty first part, the application name is used instead.
    if (AfxLoadString(idResource, title)) {
        int nl = title.Find('\n');
        m_strTitle = nl >= 0 ? title.Left(nl) : title;
    }
    if (m_strTitle.IsEmpty() && AfxGetApp()) m_strTitle = AfxGetAppName();
    m_menu = std::make_unique<CMenu>();
    // A resource id without a menu leaves the frame with no menu rather than an empty one.
    if (!m_menu->LoadMenu(idResource)) m_menu.reset();
    m_accel.Load(idResource);
    // FWS_ADDTOTITLE is kept out of the style given to CreateEx and set on the window afterwards,
    // where OnUpdateFrameTitle reads it.
    if (!CreateEx(0, AFX_WC_FRAME, m_strTitle, style & ~(DWORD)FWS_ADDTOTITLE, 0, 0, 0, 0,
                  parent ? parent->m_hWnd : nullptr, m_menu ? m_menu.get() : nullptr, context))
        return FALSE;
    m_hWnd->style |= (style & FWS_ADDTOTITLE);
    if (!m_menu) SetMenu(nullptr);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    // The context passed to CreateEx arrives here as lpCreateParams; returning -1 makes the
    // creation fail.
    CCreateContext* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    if (!OnCreateClient(cs, context)) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // Without a view class, the frame is created with an empty client area and still succeeds.
    if (context && context->m_pNewViewClass) return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass) return nullptr;
    CWnd* view = dynamic_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if (!view) return nullptr;
    // A view deletes itself when its window goes, also when its creation failed.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
    return view;
}

void CFrameWnd::PostNcDestroy()
{
    // The frame's last step: a frame created with new frees itself here, so the caller must not
    // delete it.
    if (m_bAutoDelete) delete this;
}

void CFrameWnd::OnDestroy()
{
    // The application stops pointing at a main window that is being destroyed.
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    m_pViewActive = nullptr;
    Default();
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

// All bars in the id range 0 to 0xFFFF are placed first, and the space left goes to the pane.
void CFrameWnd::RecalcLayout(BOOL) { RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST); }

void CFrameWnd::OnClose()
{
    // The document is asked to save first, once; Cancel keeps the window.
    CWinApp* app = AfxGetApp();
    // The main frame asks the application about every document; any other frame asks only its own
    // document. Either answer of Cancel returns before anything is closed.
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified()) return;
    } else if (CDocument* doc = GetActiveDocument()) {
        if (!doc->CanCloseFrame(this)) return;
    }
    if (CDocument* doc = GetActiveDocument()) doc->OnCloseDocument();
    // The window is destroyed only if it still exists after its document has closed.
    if (IsWindow()) DestroyWindow();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = m_pViewActive;
    // Setting the same view again does nothing, not even move the focus.
    if (view == old) return;
    m_pViewActive = view;
    if (notify) {
        // The old view hears of the change before the new one, and each is told both views.
        if (old && old->IsWindow()) old->OnActivateView(FALSE, view, old);
        if (view && view->IsWindow()) view->OnActivateView(TRUE, view, old);
    }
    if (view && view->IsWindow() && view->IsWindowVisible()) view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    if (!m_pViewActive) {
        CView* first = nullptr;
        // The first view among the frame's child windows comes first; the document's first view is
        // used only when there is none.
        for (HWND c : m_hWnd->children)
            if (CView* v = dynamic_cast<CView*>(c->pWnd)) {
                first = v;
                break;
            }
        if (!first && doc) {
            POSITION pos = doc->GetFirstViewPosition();
            first = doc->GetNextView(pos);
        }
        if (first) SetActiveView(first, FALSE);
    }
    if (doc) doc->SendInitialUpdate();
    if (makeVisible) {
        ShowWindow(SW_SHOW);
        OnUpdateFrameTitle(TRUE);
        // The keyboard goes to the active view unless it is already inside the frame: the
        // commands route through that view from the first key.
        if (m_pViewActive && m_pViewActive->IsWindowVisible() && !IsChild(CWnd::GetFocus()))
            m_pViewActive->SetFocus();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if (!IsWindow()) return;
    CDocument* doc = GetActiveDocument();
    CString text = m_strTitle;
    // With FWS_ADDTOTITLE and a titled document, the text reads "document - frame title";
    // otherwise it is the frame title alone.
    if (addToTitle && (m_hWnd->style & FWS_ADDTOTITLE) && doc && !doc->GetTitle().IsEmpty())
        text = doc->GetTitle() + " - " + m_strTitle;
    SetWindowText(text);
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT, LPCRECT)
{
    if (bar) RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar) return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

CWnd* CFrameWnd::GetMessageBar() { return GetDlgItem(AFX_IDW_STATUS_BAR); }

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    // A window at the status bar id that is not a CStatusBar leaves the message line unchanged.
    if (CStatusBar* bar = dynamic_cast<CStatusBar*>(GetMessageBar())) bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    if (nID == 0 || !AfxLoadString(nID, rMessage)) return;
    int nl = rMessage.Find('\n');
    if (nl >= 0) rMessage = rMessage.Left(nl);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM)
{
    UINT id = (UINT)wParam;
    CString text;
    // An id without a prompt falls back to the idle prompt, so the line is never left blank by a
    // missing string.
    if (id != AFX_IDS_IDLEMESSAGE) GetMessageString(id, text);
    if (text.IsEmpty()) AfxLoadString(AFX_IDS_IDLEMESSAGE, text);
    SetMessageText(text);
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    UINT id = nItemID;
    if ((nFlags == 0xFFFF && !hSysMenu) || (nFlags & (MF_POPUP | MF_SEPARATOR)))
        id = AFX_IDS_IDLEMESSAGE;  // the menu closed, or a popup's title or a separator is highlighted
    else if (nItemID >= ID_FILE_MRU_FILE1 && nItemID <= ID_FILE_MRU_FILE16)
        id = ID_FILE_MRU_FILE1;  // every entry of the recent-file list shares one prompt
    SetMessageText(id);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CString idle;
    // lParam is zero for menu and accelerator commands; a control's notification carries the
    // control and keeps the line as it is.
    if (!lParam && AfxLoadString(AFX_IDS_IDLEMESSAGE, idle)) SetMessageText(idle);
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // A view without a live window is skipped, and routing goes on to the frame and then the
    // application.
    if (CView* view = m_pViewActive)
        if (view->IsWindow() && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWinApp* app = AfxGetApp())
        if (app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) {
        // The high bit 0x8000 of GetKeyState is set while the key is held down.
        UINT cmd = m_accel.Translate((UINT)msg->wParam, (GetKeyState(VK_SHIFT) & 0x8000) != 0,
                                     (GetKeyState(VK_CONTROL) & 0x8000) != 0, (GetKeyState(VK_MENU) & 0x8000) != 0);
        if (cmd) {
            // Sent with lParam 0, so OnCommand treats it as a command and restores the idle
            // prompt.
            SendMessage(WM_COMMAND, cmd, 0);
            return TRUE;
        }
    }
    return FALSE;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (!IsWindow()) return;
    // Walks a copy of the child list, so changes to the children during the updates cannot disturb
    // the loop.
    for (HWND c : std::vector<HWND>(m_hWnd->children))
        if (AfxIsLiveWindow(c))
            if (CControlBar* bar = dynamic_cast<CControlBar*>(c->pWnd)) bar->OnUpdateCmdUI(this, TRUE);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu || !popup) return;
    // Every item asks its handler; a command without one is greyed.
    for (UINT i = 0; i < popup->GetMenuItemCount(); ++i) {
        UINT id = popup->GetMenuItemID((int)i);
        // Items with id 0 or -1 (separators and submenus) have no command to ask about.
        if (id == 0 || id == (UINT)-1) continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = i;
        ui.m_pMenu = popup;
        ui.DoUpdate(this, TRUE);
        if (ui.m_bEnableChanged) popup->EnableMenuItem(i, MF_BYPOSITION | (ui.m_bEnabled ? MF_ENABLED : MF_GRAYED));
        if (ui.m_bTextChanged) {
            UINT state = popup->GetMenuState(i, MF_BYPOSITION);
            // Replacing the text keeps only the greyed and checked bits of the item's old state.
            popup->ModifyMenu(i, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)), id, ui.m_strText);
        }
    }
}

namespace {
struct AfxDrop {
    std::vector<CString> files;
};
}  // namespace

// The file list is copied onto the heap; only DragFinish frees it.
HDROP AfxMakeDrop(const std::vector<CString>& files) { return new AfxDrop{files}; }

UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size)
{
    AfxDrop* d = static_cast<AfxDrop*>(drop);
    if (!d) return 0;
    // The index 0xFFFFFFFF asks for the number of files, not for a name.
    if (index == 0xFFFFFFFF) return (UINT)d->files.size();
    if (index >= d->files.size()) return 0;
    const CString& f = d->files[index];
    // A null buffer asks for the name's length, without its terminator.
    if (!buffer) return (UINT)f.GetLength();
    // The name is truncated to leave room for the terminator. A 10-byte name with size 5 copies 4
    // bytes and puts '\0' at buffer[4]. With size 0, nothing is copied and no terminator is
    // written; the count copied is returned.
    UINT n = (UINT)f.GetLength() < size ? (UINT)f.GetLength() : (size ? size - 1 : 0);
    std::memcpy(buffer, (LPCTSTR)f, n);
    if (size) buffer[n] = '\0';
    return n;
}

void DragFinish(HDROP drop) { delete static_cast<AfxDrop*>(drop); }

void CFrameWnd::OnDropFiles(HDROP drop)
{
    // The first file opens like a file from the recent list; the drop is freed in every case.
    UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    if (count > 0 && AfxGetApp()) {
        char path[MAX_PATH * 2];
        // Only the first file is read; the rest of the drop is ignored.
        DragQueryFile(drop, 0, path, sizeof path);
        AfxGetApp()->OpenDocumentFile(path);
    }
    DragFinish(drop);
}
