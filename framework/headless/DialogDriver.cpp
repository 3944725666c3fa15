/*
 * Drives windows under a root as a user would, for tests. Each action looks up its control by id
 * through Item, which walks the root's handle tree. It returns FALSE without acting when the
 * control is missing, hidden or disabled, and otherwise sends the messages the user's action would
 * produce. It then calls Pump, which delivers posted messages, runs the idle update and delivers
 * what that update posted. CDialogDriver adds the close box and the dialog's modal result.
 */
#include "framework/headless/DialogDriver.h"

#include "framework/core/Cp932.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WindowClasses.h"

namespace {

// Direct children are checked before any grandchild, so a direct child with the id wins over a
// deeper one; the descent is depth-first in child order.
CWnd* FindDeep(HWND h, int id)
{
    for (HWND c : h->children)
        if ((int)c->id == id) return c->pWnd;
    for (HWND c : h->children)
        if (CWnd* w = FindDeep(c, id)) return w;
    return nullptr;
}

// A null pointer is not usable, so callers need no separate null check.
BOOL Usable(CWnd* w) { return w && w->IsWindow() && w->IsWindowVisible() && w->IsWindowEnabled(); }

// The walk starts at w itself and takes the nearest CDialog ancestor.
CDialog* DialogOf(CWnd* w)
{
    for (CWnd* p = w; p; p = p->GetParent())
        if (CDialog* d = dynamic_cast<CDialog*>(p)) return d;
    return nullptr;
}

}  // namespace

CWnd* CWindowDriver::Item(int id) const
{
    // A missing or destroyed root gives nullptr for every id.
    if (!m_root || !m_root->IsWindow()) return nullptr;
    return FindDeep(m_root->m_hWnd, id);
}

CString CWindowDriver::Text(int id) const
{
    // A missing control gives an empty string.
    CString text;
    if (CWnd* w = Item(id)) w->GetWindowText(text);
    return text;
}

BOOL CWindowDriver::Focus(int id)
{
    CWnd* w = Item(id);
    if (!Usable(w)) return FALSE;
    // Inside a dialog the focus moves through GotoDlgCtrl, as Tab would; a window outside any
    // dialog just gets SetFocus.
    if (CDialog* d = DialogOf(w)) d->GotoDlgCtrl(w);
    else w->SetFocus();
    Pump();
    return TRUE;
}

void CWindowDriver::TypeChars(LPCTSTR text)
{
    std::string bytes = text ? text : "";
    for (size_t i = 0; i < bytes.size();) {
        // The focus is read again for each character because a handler may move it; typing stops
        // once nothing has the focus.
        CWnd* focus = CWnd::GetFocus();
        if (!focus) break;
        size_t n = cp932::CharLength(bytes.data(), i, bytes.size());
        UINT ch = (unsigned char)bytes[i];
        // A two-byte character is packed with its lead byte high, e.g. bytes 0x88 and 0x9F give
        // 0x889F; lParam 1 is a repeat count of one.
        if (n == 2) ch = (ch << 8) | (unsigned char)bytes[i + 1];
        focus->SendMessage(WM_CHAR, ch, 1);
        i += n;
        Pump();
    }
}

BOOL CWindowDriver::Type(int id, LPCTSTR text)
{
    // When the control cannot take the focus, nothing is typed.
    if (!Focus(id)) return FALSE;
    TypeChars(text);
    return TRUE;
}

BOOL CWindowDriver::Click(int id)
{
    CWnd* w = Item(id);
    if (!Usable(w)) return FALSE;
    UINT type = w->GetStyle() & BS_TYPEMASK;
    // Group boxes take no focus. SetFocus runs focus handlers that may destroy or disable the
    // control, so it is checked again before BM_CLICK; the result stays TRUE either way.
    if (type != BS_GROUPBOX) w->SetFocus();
    if (w->IsWindow() && Usable(w)) w->SendMessage(BM_CLICK);
    Pump();
    return TRUE;
}

BOOL CWindowDriver::Pick(int id, int index)
{
    CWnd* w = Item(id);
    if (!Usable(w)) return FALSE;
    const CString& cls = w->m_hWnd->className;
    // Tab controls are handled first because their items are not in the handle's item list; the
    // result is that of AfxUserSelect.
    if (cls == AFX_WC_TABCONTROL) {
        BOOL done = static_cast<CTabCtrl*>(w)->AfxUserSelect(index);
        Pump();
        return done;
    }
    if (index < 0 || index >= (int)w->m_hWnd->items.size()) return FALSE;
    w->SetFocus();
    // The focus change may have destroyed the window.
    if (!w->IsWindow()) return FALSE;
    if (cls == AFX_WC_COMBOBOX) {
        AfxComboSelect(w->m_hWnd, index, TRUE);
    } else if (cls == AFX_WC_LISTBOX) {
        AfxListUserSelect(w->m_hWnd, {index});
    } else {
        // For other classes, FALSE comes after the focus has already moved.
        return FALSE;
    }
    Pump();
    return TRUE;
}

BOOL CWindowDriver::PickText(int id, LPCTSTR text)
{
    CWnd* w = Item(id);
    if (!w) return FALSE;
    // Items are matched by exact byte equality, taking the first match; Pick then checks
    // usability.
    for (size_t i = 0; i < w->m_hWnd->items.size(); ++i)
        if (w->m_hWnd->items[i].text == text) return Pick(id, (int)i);
    return FALSE;
}

BOOL CWindowDriver::PickMany(int id, std::initializer_list<int> indexes)
{
    CWnd* w = Item(id);
    if (!Usable(w) || w->m_hWnd->className != AFX_WC_LISTBOX) return FALSE;
    // Only multiple- or extended-selection list boxes qualify.
    if (!(w->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) return FALSE;
    w->SetFocus();
    BOOL done = w->IsWindow() && AfxListUserSelect(w->m_hWnd, std::vector<int>(indexes));
    Pump();
    return done;
}

void CWindowDriver::Key(UINT vk, BOOL shift, BOOL control, BOOL alt)
{
    CHeadlessBackend& ui = CHeadlessBackend::Get();
    // The modifiers are set before the key so handlers reading GetKeyState during AfxPressKey see
    // them held. All three are released afterwards, even ones that were down before the call.
    ui.SetKeyState(VK_SHIFT, shift);
    ui.SetKeyState(VK_CONTROL, control);
    ui.SetKeyState(VK_MENU, alt);
    ui.SetKeyState(vk, TRUE);
    AfxPressKey(vk);
    ui.SetKeyState(vk, FALSE);
    ui.SetKeyState(VK_SHIFT, FALSE);
    ui.SetKeyState(VK_CONTROL, FALSE);
    ui.SetKeyState(VK_MENU, FALSE);
    Pump();
}

BOOL CWindowDriver::Paste(int id, LPCTSTR text)
{
    CWnd* w = Item(id);
    if (!Usable(w)) return FALSE;
    AfxSetClipboardText(text);
    w->SetFocus();
    // WM_PASTE goes to whatever ends up focused, which may differ from w; the result is TRUE even
    // when no window has the focus.
    if (CWnd::GetFocus()) CWnd::GetFocus()->SendMessage(WM_PASTE);
    Pump();
    return TRUE;
}

BOOL CWindowDriver::ContextMenu(int id, UINT command)
{
    CWnd* w = id ? Item(id) : CWnd::GetFocus();
    if (!Usable(w)) return FALSE;
    CHeadlessBackend& ui = CHeadlessBackend::Get();
    // The count is taken before sending so a newly recorded menu can be detected.
    const size_t before = ui.PopupMenus().size();
    // The answer is queued before WM_CONTEXTMENU so the TrackPopupMenu it causes consumes it.
    ui.AnswerPopupMenu(command);
    CRect r;
    w->GetWindowRect(&r);
    w->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->m_hWnd), MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y));
    Pump();
    if (ui.PopupMenus().size() == before) {
        // No menu opened, so the unused answer is dropped and cannot answer a later menu.
        ui.DropPopupMenuAnswers();
        return FALSE;
    }
    // Command 0 always gives FALSE, even when a menu opened and was left.
    return command != 0 && ui.PopupMenus().back().chosen == command;
}

BOOL CWindowDriver::DoubleClickTreeItem(int id, HTREEITEM item)
{
    CWnd* w = id ? Item(id) : m_root;
    if (!Usable(w) || w->m_hWnd->className != AFX_WC_TREEVIEW) return FALSE;
    // A temporary CTreeCtrl takes the handle for the call only; it is cleared again before the
    // temporary ends.
    CTreeCtrl tree;
    tree.m_hWnd = w->m_hWnd;
    tree.AfxUserDoubleClick(item);
    tree.m_hWnd = nullptr;
    Pump();
    return TRUE;
}

BOOL CWindowDriver::Mouse(int id, UINT message, CPoint point, UINT keys)
{
    CWnd* w = id ? Item(id) : m_root;
    if (!Usable(w)) return FALSE;
    // Only a left-button press focuses, and only on a WS_TABSTOP window; point packs into lParam
    // and keys into wParam.
    if (message == WM_LBUTTONDOWN && (w->GetStyle() & WS_TABSTOP)) w->SetFocus();
    if (w->IsWindow()) w->SendMessage(message, keys, MAKELPARAM(point.x, point.y));
    Pump();
    return TRUE;
}

void CWindowDriver::Resize(int cx, int cy)
{
    if (!m_root || !m_root->IsWindow()) return;
    MINMAXINFO info = AfxQueryMinMaxInfo(m_root->m_hWnd);
    // Clamping applies the minimum first, then the maximum, so the maximum wins if they conflict;
    // e.g. a minimum width of 200 turns a requested 150 into 200.
    if (cx < info.ptMinTrackSize.x) cx = info.ptMinTrackSize.x;
    if (cy < info.ptMinTrackSize.y) cy = info.ptMinTrackSize.y;
    if (cx > info.ptMaxTrackSize.x) cx = info.ptMaxTrackSize.x;
    if (cy > info.ptMaxTrackSize.y) cy = info.ptMaxTrackSize.y;
    m_root->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
}

int CWindowDriver::Pump()
{
    // A second round delivers the messages the idle update posted.
    int n = AfxPumpMessages();
    AfxIdle();
    n += AfxPumpMessages();
    return n;
}

void CWindowDriver::Paint()
{
    // Pumping first lets posted messages invalidate windows before painting.
    Pump();
    AfxPaintInvalidWindows();
}

void CDialogDriver::Close()
{
    // WM_CLOSE is sent only to a live dialog; the pump runs either way.
    if (m_dialog->IsWindow()) m_dialog->SendMessage(WM_CLOSE);
    Pump();
}
