/*
 * Keeps every window's state in AfxWindow records reached through HWND handles, and tracks which
 * handles are live in a process-wide set. Messages are either sent synchronously to the window's
 * procedure, which is normally AfxWndProc and then CWnd::WindowProc and the message map, or posted
 * to a queue that AfxPumpMessages drains later. CWnd wraps one record and changes its style,
 * geometry, parent links, text, checks and scroll bars directly, reporting each change to the
 * backend through Changed. Focus and capture are single global handles. Liveness is checked again
 * after most sends, because any handler may destroy windows while it runs.
 */
#include "framework/ui/Wnd.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

#include "framework/ui/Backend.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/DC.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Menu.h"
#include "framework/ui/WindowClasses.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd wndTop;
// wndTop and wndBottom are never created; SetWindowPos compares insertAfter against their
// addresses to choose the front or the back of the sibling list.
const CWnd wndBottom;

namespace {

// Holds every handle made by AfxCreateState that DestroyWindow has not yet erased, and
// AfxIsLiveWindow consults it. The function-local static is built on first use, whatever the order
// of static initialisation.
std::set<HWND>& LiveWindows()
{
    static std::set<HWND> live;
    return live;
}

// A first-in, first-out queue of posted messages, drained by AfxPumpMessages; DestroyWindow
// removes the entries aimed at the window it destroys.
std::deque<MSG>& PostQueue()
{
    static std::deque<MSG> queue;
    return queue;
}

// A stack of the messages currently inside SendMessage, with the innermost at the back, so that
// GetCurrentMessage and Default see the message being handled even during nested sends.
std::vector<MSG>& CurrentMessages()
{
    static std::vector<MSG> stack;
    return stack;
}

HWND g_focus = nullptr;
HWND g_capture = nullptr;
// Incremented by each SetFocus that gets past its early return, so that a SetFocus can tell
// whether a kill-focus handler started another focus change.
unsigned g_focusGeneration = 0;

void Changed(HWND h, UINT what)
{
    // Dead handles are skipped, so callers may report a change after a send that might have
    // destroyed the window.
    if (AfxIsLiveWindow(h)) AfxGetBackend()->WindowChanged(h, what);
}

// The screen position of a window's client origin.
CPoint ClientOrigin(HWND h)
{
    CPoint p;
    // Adds each rect's top-left while climbing through WS_CHILD parents; a top-level rect is
    // already in screen coordinates, so the climb ends there. Example: a child at (10,20) inside a
    // top-level window at (100,50) gives (110,70).
    for (; h; h = (h->style & WS_CHILD) ? h->parent : nullptr) p.Offset(h->rect.left, h->rect.top);
    return p;
}

}  // namespace

BOOL AfxIsLiveWindow(HWND hWnd) { return hWnd && LiveWindows().count(hWnd) != 0; }

// ---- messages ----------------------------------------------------------------------------

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A dead handle gets 0 and no call.
    if (!AfxIsLiveWindow(hWnd)) return 0;
    // Pushed before dispatch and popped after it, so GetCurrentMessage returns this message for
    // the length of the handler.
    CurrentMessages().push_back(MSG{hWnd, message, wParam, lParam});
    // A procedure installed with SetWindowProc runs instead of the default; a null wndProc falls
    // back to AfxWndProc.
    LRESULT r = hWnd->wndProc ? hWnd->wndProc(hWnd, message, wParam, lParam) : AfxWndProc(hWnd, message, wParam, lParam);
    CurrentMessages().pop_back();
    return r;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Nothing is queued for a dead handle.
    if (!AfxIsLiveWindow(hWnd)) return FALSE;
    PostQueue().push_back(MSG{hWnd, message, wParam, lParam});
    return TRUE;
}

int AfxPostedMessageCount() { return (int)PostQueue().size(); }

// The loop tests the queue again each turn, so messages posted by handlers during the pump are
// delivered in the same call. The count includes messages eaten by PreTranslateMessage, but not
// those dropped because their window had died.
int AfxPumpMessages()
{
    int delivered = 0;
    while (!PostQueue().empty()) {
        MSG msg = PostQueue().front();
        PostQueue().pop_front();
        if (!AfxIsLiveWindow(msg.hwnd)) continue;
        // A posted message goes through the target's pre-translation first, as the loop does.
        BOOL eaten = FALSE;
        // Gives the target, then each WS_CHILD ancestor in turn, the chance to eat the message in
        // PreTranslateMessage.
        for (HWND h = msg.hwnd; h && !eaten; h = (h->style & WS_CHILD) ? h->parent : nullptr) {
            if (h->pWnd) eaten = h->pWnd->PreTranslateMessage(&msg);
            // A pre-translation that destroyed the target stops the walk; the send below then does
            // nothing, because SendMessage ignores dead handles.
            if (!AfxIsLiveWindow(msg.hwnd)) break;
        }
        if (!eaten) SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        ++delivered;
    }
    return delivered;
}

void AfxPaintInvalidWindows()
{
    // The dirty set is snapshotted first because WM_PAINT handlers may create or destroy windows,
    // which would change LiveWindows during the iteration.
    std::vector<HWND> dirty;
    for (HWND h : LiveWindows())
        if (h->needsPaint) dirty.push_back(h);
    for (HWND h : dirty) {
        // An earlier paint in this pass may have destroyed this window or already validated it.
        if (!AfxIsLiveWindow(h) || !h->needsPaint) continue;
        // Only windows visible up their whole ancestor chain get WM_PAINT; for the others the
        // pending paint is simply dropped.
        if (h->pWnd && h->pWnd->IsWindowVisible()) SendMessage(h, WM_PAINT, 0, 0);
        else h->needsPaint = FALSE;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null procedure or a dead window gives 0 without a call.
    if (!proc || !AfxIsLiveWindow(hWnd)) return 0;
    return proc(hWnd, message, wParam, lParam);
}

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handle with no CWnd attached goes straight to its class procedure.
    if (!hWnd->pWnd) return AfxDefClassProc(hWnd, message, wParam, lParam);
    return hWnd->pWnd->WindowProc(message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    // Outside any send this returns a zeroed static MSG, never null.
    static MSG none{};
    return CurrentMessages().empty() ? &none : &CurrentMessages().back();
}

LRESULT CWnd::Default()
{
    const MSG* m = GetCurrentMessage();
    // Re-runs the innermost message through this window's default procedure, whichever window that
    // message was sent to.
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxDefClassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Map handlers come first, and the class default runs only when none of them claims the
    // message.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Handled messages return TRUE. WM_COMMAND reports 1 and WM_NOTIFY reports the handler's value.
// Reflected commands are looked up by their notification code, reflected notifications by
// nm->code, and their handler results are not written to result. Every other message is looked up
// by its message number alone.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT r = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (result) *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT nr = 0;
        if (!OnNotify(wParam, lParam, &nr)) return FALSE;
        if (result) *result = nr;
        return TRUE;
    }
    if (message == WM_REFLECT_BASE + WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, HIWORD(wParam), 0);
        if (!e) return FALSE;
        e->pfn(this, wParam, lParam);
        return TRUE;
    }
    if (message == WM_REFLECT_BASE + WM_NOTIFY) {
        NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, nm->code, 0);
        if (!e) return FALSE;
        e->pfn(this, wParam, lParam);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!e) return FALSE;
    r = e->pfn(this, wParam, lParam);
    if (result) *result = r;
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Shifts the message by WM_REFLECT_BASE, so that a control's map entries for reflected
    // messages handle notifications its parent received.
    return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    // A non-null lParam marks a control notification, which the control is given first through
    // reflection.
    if (control) {
        // The control may handle its own notification first.
        if (AfxIsLiveWindow(control) && control->pWnd && control->pWnd->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        // If the reflected handler destroyed this window, the command counts as handled, so that
        // nothing runs on the dead window.
        if (!AfxIsLiveWindow(m_hWnd)) return TRUE;
    } else {
        // A menu item or accelerator: a command that has become disabled does not run.
        code = CN_COMMAND;
        CCmdUI state;
        state.m_nID = id;
        // An update-UI pass runs first; if the CCmdUI ends up disabled, the command is swallowed
        // and reported as handled.
        OnCmdMsg(id, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled) return TRUE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
    if (!nm) return FALSE;
    // The result pointer travels in wParam, so reflected and mapped notify handlers write their
    // result through it; both look-ups key on nm->code, and the map look-up also keys on idFrom.
    if (AfxIsLiveWindow(nm->hwndFrom) && nm->hwndFrom->pWnd &&
        nm->hwndFrom->pWnd->OnChildNotify(WM_NOTIFY, reinterpret_cast<WPARAM>(result), lParam, result))
        return TRUE;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_NOTIFY, nm->code, (UINT)nm->idFrom);
    if (!e) return FALSE;
    e->pfn(this, reinterpret_cast<WPARAM>(result), lParam);
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::SendMessage(m_hWnd, message, wParam, lParam); }
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::PostMessage(m_hWnd, message, wParam, lParam); }

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(id);
    // Returns 0 when no direct child has the id.
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    if (!IsWindow()) return;
    // The child list is copied because handlers may destroy or reorder the children while the loop
    // runs.
    std::vector<HWND> kids = m_hWnd->children;
    for (HWND c : kids) {
        ::SendMessage(c, message, wParam, lParam);
        // Recursion goes only into children that are still live and have a CWnd.
        if (deep && AfxIsLiveWindow(c) && c->pWnd) c->pWnd->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!IsWindow()) return;
    for (HWND c : std::vector<HWND>(m_hWnd->children)) {
        // Only direct children are updated, and children with id 0 or IDC_STATIC are skipped.
        if (!AfxIsLiveWindow(c) || c->id == 0 || c->id == (UINT)IDC_STATIC) continue;
        CCmdUI ui;
        ui.m_nID = c->id;
        ui.m_pOther = c->pWnd;
        ui.DoUpdate(target, disableIfNoHandler);
        // Only the enable state and text that the update handler actually changed are applied to
        // the control.
        if (ui.m_bEnableChanged && c->pWnd) c->pWnd->EnableWindow(ui.m_bEnabled);
        if (ui.m_bTextChanged && c->pWnd) c->pWnd->SetWindowText(ui.m_strText);
    }
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// ---- creation and destruction ------------------------------------------------------------

CWnd* CWnd::FromHandle(HWND hWnd) { return AfxIsLiveWindow(hWnd) ? hWnd->pWnd : nullptr; }

// A null class name or text becomes empty. The rect is normalised, so (50,50,10,10) is stored as
// (10,10,50,50), and normalRect starts equal to it. A WS_CHILD window is appended to its parent's
// children and takes the parent's font pointer; any other window records the parent as its owner.
// The caller attaches the CWnd.
HWND CWnd::AfxCreateState(LPCTSTR className, LPCTSTR text, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
                          UINT id)
{
    HWND h = new AfxWindow;
    h->className = className ? className : "";
    h->text = text ? text : "";
    h->style = style;
    h->exStyle = exStyle;
    h->rect = rect;
    h->rect.NormalizeRect();
    h->normalRect = h->rect;
    h->id = id;
    h->wndProc = AfxWndProc;
    if (parent) {
        if (style & WS_CHILD) {
            h->parent = parent;
            parent->children.push_back(h);
            h->font = parent->font;
        } else {
            h->owner = parent;
        }
    }
    LiveWindows().insert(h);
    return h;
}

// Overrides may edit cs, or return FALSE to cancel before any record is allocated.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* createParams)
{
    // Forces WS_CHILD, so Create always makes a child.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, createParams);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, void* createParams)
{
    // The rect becomes a position and a size, and the control id travels in the HMENU slot as an
    // integer.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), createParams);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, void* createParams)
{
    ASSERT(m_hWnd == nullptr);
    CREATESTRUCT cs{};
    cs.lpCreateParams = createParams;
    cs.hMenu = idOrMenu;
    cs.hwndParent = parent;
    cs.x = x; cs.y = y; cs.cx = cx; cs.cy = cy;
    cs.style = (LONG)style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // Everything after this line uses cs, so changes that PreCreateWindow made to it take effect.
    if (!PreCreateWindow(cs)) return FALSE;
    DWORD st = (DWORD)cs.style;
    // hMenu means a control id only for WS_CHILD windows; a top-level window gets id 0.
    UINT id = (st & WS_CHILD) ? (UINT)reinterpret_cast<uintptr_t>(cs.hMenu) : 0;
    HWND h = AfxCreateState(cs.lpszClass, cs.lpszName, st, cs.dwExStyle, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy),
                            cs.hwndParent, id);
    if (!(st & WS_CHILD) && cs.hMenu) h->menu = cs.hMenu;
    // The CWnd is attached before any message is sent, so WM_CREATE handlers reach this object.
    h->pWnd = this;
    m_hWnd = h;
    AfxGetBackend()->WindowCreated(h);
    AfxInitWindowClass(h);
    // A WM_CREATE handler that returns -1 cancels the creation, and the half-built window is
    // destroyed.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // A create handler may also have destroyed the window itself.
    if (!IsWindow()) return FALSE;
    // Every new window gets an initial WM_SIZE with its size, and WM_SHOWWINDOW only if it was
    // created with WS_VISIBLE.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(h->rect.Width(), h->rect.Height()));
    if (IsWindow() && (st & WS_VISIBLE)) SendMessage(WM_SHOWWINDOW, TRUE, 0);
    return IsWindow();
}

BOOL CWnd::DestroyWindow()
{
    HWND h = m_hWnd;
    // Returns FALSE for a dead handle or one already being destroyed.
    if (!AfxIsLiveWindow(h) || h->destroyed) return FALSE;
    // The flag is set before any message goes out, so WM_DESTROY handlers, and the recursion
    // through owned and child windows, cannot start a second teardown of this window.
    h->destroyed = TRUE;
    ::SendMessage(h, WM_DESTROY, 0, 0);
    // Owned popups and children go with it.
    std::vector<HWND> owned;
    // Owned windows are collected before destroying any of them, because each DestroyWindow erases
    // from LiveWindows.
    for (HWND w : LiveWindows())
        if (w->owner == h && !w->destroyed) owned.push_back(w);
    for (HWND w : owned)
        if (AfxIsLiveWindow(w) && w->pWnd) w->pWnd->DestroyWindow();
    for (HWND c : std::vector<HWND>(h->children))
        if (AfxIsLiveWindow(c)) {
            if (c->pWnd) c->pWnd->DestroyWindow();
        }
    if (g_focus == h) g_focus = nullptr;
    if (g_capture == h) g_capture = nullptr;
    if (h->parent) {
        auto& sib = h->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
    }
    // Owned windows that are still live (already marked destroyed) lose their link to this record
    // before it is freed.
    for (HWND w : LiveWindows())
        if (w->owner == h) w->owner = nullptr;
    auto& q = PostQueue();
    // Posted messages for this window are purged so the pump never delivers them.
    q.erase(std::remove_if(q.begin(), q.end(), [h](const MSG& m) { return m.hwnd == h; }), q.end());
    AfxGetBackend()->WindowDestroyed(h);
    LiveWindows().erase(h);
    // The object pointer and autoDelete are read before the record is freed.
    CWnd* object = h->pWnd;
    BOOL autoDelete = h->autoDelete;
    delete h;
    if (object) {
        object->m_hWnd = nullptr;
        // The CWnd is detached before PostNcDestroy runs, so it already reports no window there.
        object->PostNcDestroy();
        if (autoDelete) delete object;
    }
    return TRUE;
}

CWnd::~CWnd()
{
    // Destroys only when the handle still points at this object. autoDelete is cleared first so
    // that DestroyWindow does not delete an object that is already being destroyed.
    if (AfxIsLiveWindow(m_hWnd) && m_hWnd->pWnd == this) {
        m_hWnd->autoDelete = FALSE;
        DestroyWindow();
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Fails if the handle is dead or this object already wraps a window.
    if (!AfxIsLiveWindow(hWnd) || m_hWnd) return FALSE;
    CWnd* old = hWnd->pWnd;
    BOOL oldAuto = hWnd->autoDelete;
    hWnd->pWnd = this;
    hWnd->autoDelete = FALSE;
    m_hWnd = hWnd;
    // The previous wrapper is detached, and deleted only if it had been auto-deleting; the new
    // wrapper is never auto-deleted.
    if (old && old != this) {
        old->m_hWnd = nullptr;
        if (oldAuto) delete old;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // Fails when parent is null or has no direct child with the id; an auto-deleting wrapper of
    // that child is deleted by SubclassWindow.
    CWnd* item = parent ? parent->GetDlgItem((int)id) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND h = m_hWnd;
    if (!h) return nullptr;
    m_hWnd = nullptr;
    if (AfxIsLiveWindow(h) && h->pWnd == this) {
        // The window is handed to a fresh object made from its class name, which is auto-deleted
        // when the window is destroyed.
        h->pWnd = AfxCreateControlObject(h->className);
        h->pWnd->m_hWnd = h;
        h->autoDelete = TRUE;
    }
    return h;
}

// ---- identity and text ---------------------------------------------------------------------

int CWnd::GetDlgCtrlID() const { return IsWindow() ? (int)m_hWnd->id : 0; }

int CWnd::SetDlgCtrlID(int id)
{
    if (!IsWindow()) return 0;
    int old = (int)m_hWnd->id;
    // Returns the previous id, or 0 when there is no window.
    m_hWnd->id = (UINT)id;
    Changed(m_hWnd, AFX_CHANGED_ID);
    return old;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!IsWindow()) return nullptr;
    // Searches direct children only, in sibling order, and returns the first match.
    for (HWND c : m_hWnd->children)
        if ((int)c->id == id) return c->pWnd;
    return nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

// const_cast is needed because sending a message is not a const operation.
int CWnd::GetWindowTextLength() const { return (int)const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH, 0, 0); }

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0) return 0;
    return (int)const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, (WPARAM)maxCount, reinterpret_cast<LPARAM>(buffer));
}

void CWnd::GetWindowText(CString& text) const
{
    int n = GetWindowTextLength();
    // The extra byte leaves room for the terminator; the string takes only the count the handler
    // actually returned.
    std::string buf((size_t)n + 1, '\0');
    int got = GetWindowText(&buf[0], n + 1);
    text = CString(buf.data(), got);
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* w = GetDlgItem(id)) w->GetWindowText(text);
    return text.GetLength();
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    char* end = nullptr;
    // Base 10. Success needs non-empty text consumed to its end after trimming. Example: " 42 "
    // gives 42 with translated TRUE, while "42x" gives 0 with FALSE.
    long v = isSigned ? std::strtol(text, &end, 10) : (long)std::strtoul(text, &end, 10);
    BOOL ok = !text.IsEmpty() && end && *end == '\0';
    if (translated) *translated = ok;
    return ok ? (UINT)v : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString s;
    // The signed form reinterprets the value as int, so 0xFFFFFFFF is shown as "-1".
    if (isSigned) s.Format("%d", (int)value);
    else s.Format("%u", value);
    SetDlgItemText(id, s);
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* w = GetDlgItem(id)) {
        // The check state is written straight into the record; no message is sent, and only the
        // backend is told.
        w->m_hWnd->check = (int)check;
        Changed(w->m_hWnd, AFX_CHANGED_SELECTION);
    }
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* w = GetDlgItem(id);
    return w ? (UINT)w->m_hWnd->check : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Every id from firstId to lastId inclusive is set; ids with no control are skipped. Example:
    // (100,102,101) checks 101 and clears 100 and 102.
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    // Returns the lowest id with any nonzero state, so an indeterminate button counts; 0 means
    // none.
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

// ---- style and state ------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return IsWindow() ? m_hWnd->style : 0; }
DWORD CWnd::GetExStyle() const { return IsWindow() ? m_hWnd->exStyle : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    if (!IsWindow()) return FALSE;
    DWORD old = m_hWnd->style;
    // Removes before adding, so a bit named in both ends up set. Returns TRUE only when the style
    // actually changed, and the third argument is ignored.
    m_hWnd->style = (old & ~remove) | add;
    if (old == m_hWnd->style) return FALSE;
    Changed(m_hWnd, AFX_CHANGED_STYLE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    if (!IsWindow()) return FALSE;
    DWORD old = m_hWnd->exStyle;
    m_hWnd->exStyle = (old & ~remove) | add;
    if (old == m_hWnd->exStyle) return FALSE;
    Changed(m_hWnd, AFX_CHANGED_STYLE);
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!IsWindow()) return FALSE;
    BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) != 0;
    // No change means no backend report and no WM_ENABLE. The return value is the previous
    // disabled state.
    if (enable == !wasDisabled) return wasDisabled;
    if (enable) m_hWnd->style &= ~WS_DISABLED;
    else m_hWnd->style |= WS_DISABLED;
    // A window that is switched off loses the focus, as it can no longer take keys.
    if (!enable && (g_focus == m_hWnd || IsChild(GetFocus()))) {
        g_focus = nullptr;
        Changed(m_hWnd, AFX_CHANGED_FOCUS);
    }
    Changed(m_hWnd, AFX_CHANGED_ENABLED);
    SendMessage(WM_ENABLE, enable, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return IsWindow() && !(m_hWnd->style & WS_DISABLED); }

BOOL CWnd::ShowWindow(int cmdShow)
{
    if (!IsWindow()) return FALSE;
    BOOL wasVisible = (m_hWnd->style & WS_VISIBLE) != 0;
    // Any command other than SW_HIDE shows the window.
    BOOL show = cmdShow != SW_HIDE;
    int state = m_hWnd->showState;
    // showState tracks only normal, maximised and minimised; SW_SHOW and SW_HIDE leave it as it
    // is.
    if (cmdShow == SW_SHOWMAXIMIZED || cmdShow == SW_SHOWMINIMIZED || cmdShow == SW_SHOWNORMAL) state = cmdShow;
    else if (cmdShow == SW_MINIMIZE) state = SW_SHOWMINIMIZED;
    else if (cmdShow == SW_RESTORE) state = SW_SHOWNORMAL;
    if (state != m_hWnd->showState) {
        m_hWnd->showState = state;
        // A shown window is maximised, minimised or restored where it is.
        if (wasVisible && show) Changed(m_hWnd, AFX_CHANGED_VISIBLE);
    }
    // With visibility unchanged, nothing more happens beyond the state report above.
    if (show == wasVisible) return wasVisible;
    if (show) m_hWnd->style |= WS_VISIBLE;
    else m_hWnd->style &= ~WS_VISIBLE;
    if (!show && (g_focus == m_hWnd || IsChild(GetFocus()))) {
        // A hidden control gives the focus back to its dialog, so that the keys still reach it
        // (Enter, Escape, Tab); elsewhere nobody keeps the focus.
        HWND parent = (m_hWnd->style & WS_CHILD) ? m_hWnd->parent : nullptr;
        if (AfxIsLiveWindow(parent) && parent->pWnd && parent->className == AFX_WC_DIALOG) parent->pWnd->SetFocus();
        else g_focus = nullptr;
        // SetFocus sends messages whose handlers may destroy this window.
        if (!IsWindow()) return wasVisible;
    }
    Changed(m_hWnd, AFX_CHANGED_VISIBLE);
    SendMessage(WM_SHOWWINDOW, show, 0);
    // Becoming visible invalidates the whole client area.
    if (show) Invalidate();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    if (!IsWindow()) return FALSE;
    // WS_VISIBLE is required on the window and on each ancestor up through WS_CHILD links.
    for (HWND h = m_hWnd; h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
        if (!(h->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL CWnd::IsIconic() const { return IsWindow() && m_hWnd->showState == SW_SHOWMINIMIZED; }
BOOL CWnd::IsZoomed() const { return IsWindow() && m_hWnd->showState == SW_SHOWMAXIMIZED; }

void CWnd::SetFont(CFont* font, BOOL)
{
    if (!IsWindow()) return;
    // Only the pointer is stored; the redraw argument is ignored.
    m_hWnd->font = font;
    Changed(m_hWnd, AFX_CHANGED_FONT);
}

CFont* CWnd::GetFont() const { return IsWindow() ? m_hWnd->font : nullptr; }
CMenu* CWnd::GetMenu() const { return IsWindow() ? m_hWnd->menu : nullptr; }

BOOL CWnd::SetMenu(CMenu* menu)
{
    if (!IsWindow()) return FALSE;
    m_hWnd->menu = menu;
    Changed(m_hWnd, AFX_CHANGED_MENU);
    return TRUE;
}

void CWnd::DragAcceptFiles(BOOL accept) { ModifyStyleEx(accept ? 0u : (DWORD)WS_EX_ACCEPTFILES, accept ? (DWORD)WS_EX_ACCEPTFILES : 0u); }

// ---- geometry -------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    // Keeps the z-order, and adds SWP_NOREDRAW when repaint is FALSE.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0u : (UINT)SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!IsWindow()) return FALSE;
    HWND h = m_hWnd;
    // Z-order applies only to children, and the front of the parent's list is the top. A null
    // insertAfter means the top, and an insertAfter that is not a sibling appends to the end. The
    // reorder happens before WM_WINDOWPOSCHANGING, whatever that handler does.
    if (!(flags & SWP_NOZORDER) && h->parent) {
        auto& sib = h->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
        if (insertAfter == &wndTop || insertAfter == nullptr) sib.insert(sib.begin(), h);
        else if (insertAfter == &wndBottom) sib.push_back(h);
        else {
            auto it = std::find(sib.begin(), sib.end(), insertAfter->m_hWnd);
            sib.insert(it == sib.end() ? sib.end() : it + 1, h);
        }
        Changed(h, AFX_CHANGED_ZORDER);
    }
    // The window may still change the move before it happens.
    WINDOWPOS pos{h, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags};
    SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!IsWindow()) return FALSE;
    x = pos.x;
    y = pos.y;
    cx = pos.cx;
    cy = pos.cy;
    flags = pos.flags;
    CRect r = h->rect;
    // A move keeps the size; negative sizes below are clamped to 0.
    if (!(flags & SWP_NOMOVE)) r.OffsetRect(x - r.left, y - r.top);
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + (cx < 0 ? 0 : cx);
        r.bottom = r.top + (cy < 0 ? 0 : cy);
    }
    // moved compares whole rects, so a resize also counts as moved. Example: from (10,10,110,60)
    // to x=20, y=10, cx=100, cy=50 sets moved but not sized, so no WM_SIZE is sent.
    BOOL sized = r.Width() != h->rect.Width() || r.Height() != h->rect.Height();
    BOOL moved = r != h->rect;
    h->rect = r;
    // normalRect follows the rect only while the window is restored.
    if (h->showState == SW_SHOWNORMAL) h->normalRect = r;
    if (moved) Changed(h, AFX_CHANGED_RECT);
    if (sized) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.Width(), r.Height()));
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    // A pure z-order change does not invalidate.
    if (moved && !(flags & SWP_NOREDRAW) && IsWindow()) Invalidate();
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!IsWindow()) { *rect = CRect(); return; }
    CRect r = m_hWnd->rect;
    // A child's rect is stored in its parent's client coordinates, so the parent's screen client
    // origin is added to it.
    if ((m_hWnd->style & WS_CHILD) && m_hWnd->parent) {
        CPoint o = ClientOrigin(m_hWnd->parent);
        r.OffsetRect(o.x, o.y);
    }
    *rect = r;
}

void CWnd::GetClientRect(LPRECT rect) const
{
    // The client area is the whole window size at the origin; nothing is taken off for borders or
    // a caption.
    if (!IsWindow()) { *rect = CRect(); return; }
    *rect = CRect(0, 0, m_hWnd->rect.Width(), m_hWnd->rect.Height());
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (!IsWindow()) return;
    // Both conversions shift by ClientOrigin, so ScreenToClient undoes ClientToScreen exactly.
    CPoint o = ClientOrigin(m_hWnd);
    point->x += o.x;
    point->y += o.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!IsWindow()) return;
    CPoint o = ClientOrigin(m_hWnd);
    CRect r(*rect);
    r.OffsetRect(o.x, o.y);
    *rect = r;
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!IsWindow()) return;
    CPoint o = ClientOrigin(m_hWnd);
    point->x -= o.x;
    point->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!IsWindow()) return;
    CPoint o = ClientOrigin(m_hWnd);
    CRect r(*rect);
    r.OffsetRect(-o.x, -o.y);
    *rect = r;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const
{
    if (!IsWindow() || !wp) return FALSE;
    wp->length = sizeof(WINDOWPLACEMENT);
    wp->flags = 0;
    wp->showCmd = (UINT)m_hWnd->showState;
    // Minimised and maximised positions are not tracked and are reported as (-1,-1).
    wp->ptMinPosition = CPoint(-1, -1);
    wp->ptMaxPosition = CPoint(-1, -1);
    // Children are placed in their parent's client coordinates, top-level windows on the screen.
    wp->rcNormalPosition = m_hWnd->normalRect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* wp)
{
    if (!IsWindow() || !wp) return FALSE;
    // Set before the move, because SetWindowPos updates normalRect only while the window is
    // restored.
    m_hWnd->normalRect = wp->rcNormalPosition;
    const RECT& r = wp->rcNormalPosition;
    SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    ShowWindow((int)wp->showCmd);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!IsWindow()) return;
    CRect area(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CWnd* owner = alternateOwner ? alternateOwner : GetParent();
    // A top-level window is centred on its owner's window rect, or on the screen without an owner;
    // a child is centred in its parent's client area.
    if (owner && owner->IsWindow() && !(m_hWnd->style & WS_CHILD)) owner->GetWindowRect(&area);
    else if (m_hWnd->style & WS_CHILD) GetParent()->GetClientRect(&area);
    CRect r = m_hWnd->rect;
    // Example: an area 800 wide and a window 200 wide give x = 300.
    int x = area.left + (area.Width() - r.Width()) / 2;
    int y = area.top + (area.Height() - r.Height()) / 2;
    if (!(m_hWnd->style & WS_CHILD)) {
        // Over an owner partly off the screen, or larger than it, the window stays where it
        // can be reached: inside the work area, its top-left corner first.
        CRect work = AfxGetBackend()->WorkAreaAt(area.CenterPoint());
        // The caption height is added only when both WS_CAPTION bits are set.
        int height = r.Height() + ((m_hWnd->style & WS_CAPTION) == WS_CAPTION ? ::GetSystemMetrics(SM_CYCAPTION) : 0);
        // max is applied last, so a window larger than the work area keeps its top-left corner
        // inside it. Example: work (0,0,1024,768), width 300 and x = 900 give 724.
        x = std::max((int)work.left, std::min(x, (int)work.right - r.Width()));
        y = std::max((int)work.top, std::min(y, (int)work.bottom - height));
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CWnd::MapDialogRect(LPRECT rect) const
{
    LOGFONT lf;
    const CWnd* dlg = this;
    while (dlg && dlg->IsWindow() && (dlg->m_hWnd->style & WS_CHILD) && !dlg->m_hWnd->font) dlg = dlg->GetParent();
    if (dlg && dlg->IsWindow() && dlg->m_hWnd->font) dlg->m_hWnd->font->GetLogFont(&lf);
    else {
        lf.lfHeight = -12;
        std::strcpy(lf.lfFaceName, "System");
    }
    CSize base = AfxGetBackend()->DialogBaseUnits(lf);
    // Horizontal units are a quarter of base.cx and vertical units an eighth of base.cy,
    // truncated. Example: with base (8,16), a value of 10 becomes 20 on both axes.
    rect->left = rect->left * base.cx / 4;
    rect->right = rect->right * base.cx / 4;
    rect->top = rect->top * base.cy / 8;
    rect->bottom = rect->bottom * base.cy / 8;
}

// ---- family -----------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    if (!IsWindow()) return nullptr;
    // Children report their parent and top-level windows their owner.
    HWND p = (m_hWnd->style & WS_CHILD) ? m_hWnd->parent : m_hWnd->owner;
    return FromHandle(p);
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    if (!IsWindow()) return nullptr;
    CWnd* old = GetParent();
    HWND h = m_hWnd;
    // The window is unlinked and both links are cleared before relinking. A child is appended at
    // the end of its new parent's list, and a null or dead newParent leaves it unparented and
    // unowned.
    if (h->parent) {
        auto& sib = h->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
    }
    h->parent = nullptr;
    h->owner = nullptr;
    if (newParent && newParent->IsWindow()) {
        if (h->style & WS_CHILD) {
            h->parent = newParent->m_hWnd;
            newParent->m_hWnd->children.push_back(h);
        } else {
            h->owner = newParent->m_hWnd;
        }
    }
    Changed(h, AFX_CHANGED_PARENT);
    return old;
}

// Prefers the owner and falls back to the parent.
CWnd* CWnd::GetOwner() const { return IsWindow() ? FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent) : nullptr; }

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts from the parent, so this window itself is never returned even if it is a frame.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (CFrameWnd* f = dynamic_cast<CFrameWnd*>(w)) return f;
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!IsWindow()) return nullptr;
    HWND h = m_hWnd;
    while ((h->style & WS_CHILD) && h->parent) h = h->parent;
    return h->pWnd;
}

CWnd* CWnd::GetWindow(UINT cmd) const
{
    if (!IsWindow()) return nullptr;
    // The first child in the list is the top of the z-order.
    if (cmd == GW_CHILD) return m_hWnd->children.empty() ? nullptr : m_hWnd->children.front()->pWnd;
    if (cmd == GW_OWNER) return FromHandle(m_hWnd->owner);
    // A window with no parent has no siblings, so the sibling commands return null.
    if (!m_hWnd->parent) return nullptr;
    const auto& sib = m_hWnd->parent->children;
    auto it = std::find(sib.begin(), sib.end(), m_hWnd);
    switch (cmd) {
    case GW_HWNDFIRST: return sib.front()->pWnd;
    case GW_HWNDLAST: return sib.back()->pWnd;
    case GW_HWNDNEXT: return (it != sib.end() && it + 1 != sib.end()) ? (*(it + 1))->pWnd : nullptr;
    case GW_HWNDPREV: return (it != sib.begin() && it != sib.end()) ? (*(it - 1))->pWnd : nullptr;
    default: return nullptr;
    }
}

CWnd* CWnd::GetTopWindow() const { return GetWindow(GW_CHILD); }

BOOL CWnd::IsChild(const CWnd* wnd) const
{
    if (!wnd || !wnd->IsWindow() || !IsWindow()) return FALSE;
    // True for any descendant through WS_CHILD links; a window is not its own child.
    for (HWND h = wnd->m_hWnd; (h->style & WS_CHILD) && h->parent; h = h->parent)
        if (h->parent == m_hWnd) return TRUE;
    return FALSE;
}

static bool IsTabCandidate(HWND h)
{
    // Checks only the window's own flags, not its ancestors'.
    return (h->style & WS_VISIBLE) && !(h->style & WS_DISABLED);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    if (!IsWindow()) return nullptr;
    const auto& kids = m_hWnd->children;
    int n = (int)kids.size();
    if (n == 0) return nullptr;
    // A control inside a child (the edit of a combo) counts as its direct child here.
    HWND cur = control ? control->m_hWnd : nullptr;
    while (cur && cur->parent && cur->parent != m_hWnd) cur = cur->parent;
    // Without a found start, a forward search begins at index 0 and a backward search at n-1.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (kids[i] == cur) start = i;
    // Tab leaves a radio group as a whole; its buttons share one tab stop.
    auto groupOf = [&](int i) {
        while (i > 0 && !(kids[i]->style & WS_GROUP)) --i;
        return i;
    };
    auto isRadio = [](HWND k) {
        UINT t = k->style & BS_TYPEMASK;
        return k->className == "Button" && (t == BS_AUTORADIOBUTTON || t == BS_RADIOBUTTON);
    };
    int startGroup = (start < 0 || !isRadio(kids[start])) ? -1 : groupOf(start);
    for (int step = 1; step <= n; ++step) {
        // Wraps around in either direction. Example: with n = 5 and start = 1, going back, step 2
        // gives ((1-2)%5+5)%5 = 4.
        int i = start < 0 ? (previous ? n - step : step - 1) : ((start + (previous ? -step : step)) % n + n) % n;
        HWND k = kids[i];
        // Members of the starting radio group are skipped except on the last step, which returns
        // to the start itself.
        if (startGroup >= 0 && step < n && groupOf(i) == startGroup) continue;
        if ((k->style & WS_TABSTOP) && IsTabCandidate(k)) {
            // Of a radio group, the checked button is the one Tab reaches.
            if (isRadio(k)) {
                CWnd* in = k->pWnd;
                // Walks the rest of the group back round to k and returns the checked button; if
                // none is checked, k itself is returned.
                for (CWnd* g = GetNextDlgGroupItem(in, FALSE); g && g != in; g = GetNextDlgGroupItem(g, FALSE))
                    if (g->m_hWnd->check == BST_CHECKED) return g;
            }
            return k->pWnd;
        }
    }
    return nullptr;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    if (!IsWindow() || !control || !control->IsWindow()) return nullptr;
    const auto& kids = m_hWnd->children;
    int n = (int)kids.size();
    int at = (int)(std::find(kids.begin(), kids.end(), control->m_hWnd) - kids.begin());
    // Fails when the control is not a direct child.
    if (at >= n) return nullptr;
    // The group runs from a WS_GROUP control up to the next one.
    int first = at;
    while (first > 0 && !(kids[first]->style & WS_GROUP)) --first;
    int last = at;
    while (last + 1 < n && !(kids[last + 1]->style & WS_GROUP)) ++last;
    int size = last - first + 1;
    for (int step = 1; step <= size; ++step) {
        // Cycles within the group, and the last step lands on the control itself. Example: a group
        // at indices 3..6 with at = 5 gives 6 going forward, then 3.
        int i = first + (((at - first) + (previous ? -step : step)) % size + size) % size;
        if (IsTabCandidate(kids[i])) return kids[i]->pWnd;
    }
    // When no other member can take the focus, the control itself is returned.
    return control;
}

// ---- focus and capture --------------------------------------------------------------------

CWnd* CWnd::SetFocus()
{
    HWND old = g_focus;
    // Returns the previous focus window; nothing happens if this window already has the focus or
    // is dead.
    if (!IsWindow() || old == m_hWnd) return FromHandle(old);
    unsigned generation = ++g_focusGeneration;
    // WM_KILLFOCUS carries the window about to receive the focus.
    if (AfxIsLiveWindow(old)) ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
    // A kill-focus handler may have moved the focus elsewhere; that move wins.
    if (generation != g_focusGeneration || !IsWindow()) return FromHandle(old);
    g_focus = m_hWnd;
    Changed(m_hWnd, AFX_CHANGED_FOCUS);
    // WM_SETFOCUS carries the previous focus window, or null if it has died meanwhile.
    SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(AfxIsLiveWindow(old) ? old : nullptr), 0);
    return FromHandle(old);
}

CWnd* CWnd::GetFocus() { return FromHandle(g_focus); }

CWnd* CWnd::SetCapture()
{
    HWND old = g_capture;
    // Only records the handle; no messages are sent.
    g_capture = m_hWnd;
    return FromHandle(old);
}

CWnd* CWnd::GetCapture() { return FromHandle(g_capture); }

BOOL ReleaseCapture()
{
    g_capture = nullptr;
    return TRUE;
}

CWnd* CWnd::GetActiveWindow()
{
    CWnd* f = GetFocus();
    // The top-level ancestor of the focus window, or null when nothing has the focus.
    return f ? f->GetTopLevelParent() : nullptr;
}

// ---- painting -----------------------------------------------------------------------------

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(LPCRECT rect, BOOL)
{
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    CRect r = rect ? CRect(*rect) : client;
    // Invalid areas accumulate as a bounding union until painted. Example: (0,0,10,10) then
    // (5,5,20,20) gives (0,0,20,20). A null rect means the whole client area, and the erase flag
    // is ignored.
    if (m_hWnd->needsPaint) m_hWnd->invalid.UnionRect(&m_hWnd->invalid, &r);
    else m_hWnd->invalid = r;
    m_hWnd->needsPaint = TRUE;
    AfxGetBackend()->WindowInvalidated(m_hWnd);
}

void CWnd::ValidateRect(LPCRECT)
{
    if (!IsWindow()) return;
    // Clears the whole pending area, whatever rect is passed.
    m_hWnd->needsPaint = FALSE;
    m_hWnd->invalid.SetRectEmpty();
}

void CWnd::UpdateWindow()
{
    if (IsWindow() && m_hWnd->needsPaint) SendMessage(WM_PAINT, 0, 0);
}

BOOL CWnd::RedrawWindow(LPCRECT rectUpdate, void*, UINT flags)
{
    if (!IsWindow()) return FALSE;
    if (flags & RDW_INVALIDATE) InvalidateRect(rectUpdate, (flags & RDW_ERASE) != 0);
    if (flags & RDW_ALLCHILDREN)
        for (HWND c : std::vector<HWND>(m_hWnd->children))
            if (AfxIsLiveWindow(c) && c->pWnd) c->pWnd->RedrawWindow(nullptr, nullptr, flags & ~RDW_UPDATENOW);
    if (flags & RDW_UPDATENOW) {
        UpdateWindow();
        if (flags & RDW_ALLCHILDREN)
            for (HWND c : std::vector<HWND>(m_hWnd->children))
                if (AfxIsLiveWindow(c) && c->pWnd) c->pWnd->UpdateWindow();
    }
    return TRUE;
}

// The DC is heap-allocated; ReleaseDC deletes it and always returns 1.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* dc)
{
    delete dc;
    return 1;
}

// ---- scroll bars ----------------------------------------------------------------------------

static AfxScrollBar* Bar(HWND h, int bar)
{
    if (!AfxIsLiveWindow(h)) return nullptr;
    // A scroll-bar control always uses its SB_CTL slot, whatever bar is asked for; otherwise an
    // index outside 0..SB_CTL gives null.
    if (h->className == "ScrollBar") return &h->scroll[SB_CTL];
    if (bar < 0 || bar > SB_CTL) return nullptr;
    return &h->scroll[bar];
}

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    if (!IsWindow()) return;
    // SB_BOTH is split into the horizontal and vertical bars.
    if (bar == SB_BOTH) {
        ShowScrollBar(SB_HORZ, show);
        ShowScrollBar(SB_VERT, show);
        return;
    }
    if (AfxScrollBar* b = Bar(m_hWnd, (int)bar)) {
        b->shown = show;
        // The shown flag is mirrored into WS_HSCROLL or WS_VSCROLL.
        if (bar == SB_HORZ) ModifyStyle(show ? 0u : (DWORD)WS_HSCROLL, show ? (DWORD)WS_HSCROLL : 0u);
        if (bar == SB_VERT) ModifyStyle(show ? 0u : (DWORD)WS_VSCROLL, show ? (DWORD)WS_VSCROLL : 0u);
        Changed(m_hWnd, AFX_CHANGED_SCROLL);
    }
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL)
{
    SCROLLINFO si{sizeof si, SIF_RANGE, minPos, maxPos, 0, 0, 0};
    // Goes through SetScrollInfo, so the position is clamped again to the new range.
    SetScrollInfo(bar, &si);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    if (minPos) *minPos = b ? b->info.nMin : 0;
    if (maxPos) *maxPos = b ? b->info.nMax : 0;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL)
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    if (!b) return 0;
    // Returns the position from before the call and its clamping.
    int old = b->info.nPos;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(bar, &si);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    return b ? b->info.nPos : 0;
}

int CWnd::GetScrollLimit(int bar) const
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    if (!b) return 0;
    int page = (int)b->info.nPage;
    // The last position from which a full page still fits. Example: min 0, max 99 and page 10 give
    // 90; the result is never below min.
    int limit = b->info.nMax - (page > 0 ? page - 1 : 0);
    return limit < b->info.nMin ? b->info.nMin : limit;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL)
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    if (!b || !info) return FALSE;
    if (info->fMask & SIF_RANGE) {
        b->info.nMin = info->nMin;
        // A max below min is raised to min.
        b->info.nMax = info->nMax < info->nMin ? info->nMin : info->nMax;
    }
    if (info->fMask & SIF_PAGE) b->info.nPage = info->nPage;
    if (info->fMask & SIF_POS) b->info.nPos = info->nPos;
    // The position always stays inside what can be scrolled to.
    int limit = GetScrollLimit(bar);
    // Example: with range 0..99 and page 10, a requested position of 95 is stored as 90.
    if (b->info.nPos > limit) b->info.nPos = limit;
    if (b->info.nPos < b->info.nMin) b->info.nPos = b->info.nMin;
    Changed(m_hWnd, AFX_CHANGED_SCROLL);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    AfxScrollBar* b = Bar(m_hWnd, bar);
    if (!b || !info) return FALSE;
    // Every field is copied whatever the mask; only fMask is set to the mask that was asked for.
    SCROLLINFO si = b->info;
    si.cbSize = sizeof si;
    si.fMask = mask;
    *info = si;
    return TRUE;
}

void CWnd::EnableScrollBarCtrl(int bar, BOOL enable)
{
    // Only the flag is stored; the backend is not told.
    if (AfxScrollBar* b = Bar(m_hWnd, bar)) b->enabled = enable;
}

// ---- window procedure -----------------------------------------------------------------------

WNDPROC CWnd::GetWindowProc() const { return IsWindow() ? m_hWnd->wndProc : nullptr; }

WNDPROC CWnd::SetWindowProc(WNDPROC proc)
{
    // A null procedure is refused. The old one is returned so a replacement can chain to it
    // through CallWindowProc.
    if (!IsWindow() || !proc) return nullptr;
    WNDPROC old = m_hWnd->wndProc;
    m_hWnd->wndProc = proc;
    return old;
}

// ---- focus for the class behaviour ------------------------------------------------------------

HWND AfxGetFocusHandle() { return g_focus; }

MINMAXINFO AfxQueryMinMaxInfo(HWND hWnd)
{
    MINMAXINFO info{};
    // The defaults are the screen size for the maximum and zero for the minimum; the window's
    // WM_GETMINMAXINFO handler may change them, and a dead window gets the defaults unchanged.
    int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    info.ptMaxSize = CPoint(cx, cy);
    info.ptMaxTrackSize = CPoint(cx, cy);
    info.ptMinTrackSize = CPoint(0, 0);
    ::SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}
