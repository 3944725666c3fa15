#include "framework/ui/WindowClasses.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/core/Cp932.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/EditActions.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/Static.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/TreeCtrl.h"

namespace {

bool Is(HWND h, const char* cls) { return h && h->className == cls; }

void Changed(HWND h, UINT what) { AfxGetBackend()->WindowChanged(h, what); }

// Byte position of the start of the character before pos.
int PrevChar(const CString& s, int pos)
{
    int i = 0, last = 0;
    while (i < pos) {
        last = i;
        i += (cp932::IsLeadByte((BYTE)s[i]) && i + 1 < s.GetLength()) ? 2 : 1;
    }
    return last;
}

int NextChar(const CString& s, int pos)
{
    if (pos >= s.GetLength()) return s.GetLength();
    return pos + ((cp932::IsLeadByte((BYTE)s[pos]) && pos + 1 < s.GetLength()) ? 2 : 1);
}

// The longest head of text of at most room bytes that does not cut a character.
CString Fit(const CString& text, int room)
{
    int i = 0;
    while (i < text.GetLength()) {
        int n = NextChar(text, i);
        if (n > room) break;
        i = n;
    }
    return text.Left(i);
}

BOOL IsRadio(HWND h)
{
    UINT t = h->style & BS_TYPEMASK;
    return Is(h, AFX_WC_BUTTON) && (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON);
}

void ClickButton(HWND h)
{
    UINT type = h->style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) h->check = h->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    else if (type == BS_AUTO3STATE) h->check = (h->check + 1) % 3;
    else if (type == BS_AUTORADIOBUTTON) {
        // Checking one radio button clears the others of its group.
        if (h->parent && h->pWnd) {
            CWnd* parent = CWnd::FromHandle(h->parent);
            for (CWnd* g = parent->GetNextDlgGroupItem(h->pWnd); g && g != h->pWnd; g = parent->GetNextDlgGroupItem(g))
                if (IsRadio(g->m_hWnd) && g->m_hWnd->check) {
                    g->m_hWnd->check = BST_UNCHECKED;
                    Changed(g->m_hWnd, AFX_CHANGED_SELECTION);
                }
            // Disabled or hidden members are skipped by the walk; clear them too.
            const auto& kids = h->parent->children;
            size_t at = 0;
            while (at < kids.size() && kids[at] != h) ++at;
            size_t first = at;
            while (first > 0 && !(kids[first]->style & WS_GROUP)) --first;
            for (size_t i = first; i < kids.size(); ++i) {
                if (i > first && (kids[i]->style & WS_GROUP)) break;
                if (kids[i] != h && IsRadio(kids[i])) kids[i]->check = BST_UNCHECKED;
            }
        }
        h->check = BST_CHECKED;
    }
    Changed(h, AFX_CHANGED_SELECTION);
    AfxNotifyParent(h, BN_CLICKED);
}

// The bytes [a, b) become text, as much of it as the limit leaves room for, the caret after it.
// typed: a key's change, one with the keys typed before it in the same place.
void ReplaceWithinLimit(HWND h, int a, int b, const CString& text, BOOL typed)
{
    a = std::clamp(a, 0, h->text.GetLength());
    b = std::clamp(b, a, h->text.GetLength());
    int room = AfxEditLimit(h) - (h->text.GetLength() - (b - a));
    CString add = Fit(text, room < 0 ? 0 : room);
    AfxEditUserChange(h, a, b, add, a + add.GetLength(), a + add.GetLength(), typed);
}

void ReplaceSelection(HWND h, const CString& text, BOOL typed)
{
    ReplaceWithinLimit(h, std::min(h->selStart, h->selEnd), std::max(h->selStart, h->selEnd), text, typed);
}

// EM_SETSEL: the anchor at start, the caret at end (WindowClasses.h).
void EditSetSel(HWND h, int start, int end)
{
    const int n = h->text.GetLength();
    if (start < 0) {
        h->selStart = h->selEnd;
    } else {
        h->selStart = std::min(start, n);
        h->selEnd = end < 0 || end > n ? n : end;
    }
    Changed(h, AFX_CHANGED_SELECTION);
}

// The caret is selEnd and the anchor selStart: with Shift a move takes the caret along and the
// anchor stays, so the selection grows or shrinks from where it began; without Shift both move.
void EditKey(HWND h, UINT vk)
{
    const CString& t = h->text;
    BOOL shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    BOOL control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    int caret = h->selEnd;
    if (UINT action = AfxEditActionOfKey(WM_KEYDOWN, vk, shift, control)) {
        ::SendMessage(h, action, 0, 0);
        return;
    }
    switch (vk) {
    case VK_DELETE:
        if (h->style & ES_READONLY) return;
        // At the end of the text there is nothing to delete, and nothing changes.
        if (h->selStart == h->selEnd) ReplaceWithinLimit(h, h->selEnd, NextChar(t, h->selEnd), "", TRUE);
        else ReplaceSelection(h, "", TRUE);
        return;
    case 'A':
        if (control) ::SendMessage(h, EM_SETSEL, 0, -1);
        return;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = t.GetLength(); break;
    case VK_LEFT: caret = PrevChar(t, caret); break;
    case VK_RIGHT: caret = NextChar(t, caret); break;
    default: return;
    }
    h->selEnd = caret;
    if (!shift) h->selStart = caret;
    Changed(h, AFX_CHANGED_SELECTION);
}

// The keys of a list box. Up, Down, Home and End move the caret; a single- or extended-selection
// list selects the item they reach (Shift extends from the anchor, Ctrl moves the caret alone), a
// multiple-selection list leaves the choice to Space, which turns the caret's item on or off
// (Ctrl+Space in an extended-selection list). Plain Space in an extended-selection list chooses
// the caret's item alone and makes it the anchor, Shift+Space extends to it, as clicks do.
void ListKey(HWND h, UINT vk)
{
    const int n = (int)h->items.size();
    if (n == 0) return;
    const BOOL extended = (h->style & LBS_EXTENDEDSEL) != 0;
    const BOOL multiple = !extended && (h->style & LBS_MULTIPLESEL) != 0;
    const BOOL shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const BOOL control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const int caret = (extended || multiple) ? h->caret : h->curSel;
    // A list that has the focus but no caret yet shows its focus on the first item.
    const int focused = caret >= 0 && caret < n ? caret : 0;
    int target;
    switch (vk) {
    case VK_UP: target = caret < 0 ? 0 : std::max(caret - 1, 0); break;
    case VK_DOWN: target = caret < 0 ? 0 : std::min(caret + 1, n - 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_SPACE: {
        if (extended && !control) {
            target = focused;
            break;
        }
        if (!(multiple || extended)) return;
        std::vector<int> chosen;
        for (int i = 0; i < n; ++i)
            if ((i == focused) != (h->items[(size_t)i].selected != FALSE)) chosen.push_back(i);
        AfxListUserSelect(h, chosen);
        if (!AfxIsLiveWindow(h)) return;
        h->caret = h->anchor = focused;  // the caret stays on the item turned on or off
        Changed(h, AFX_CHANGED_SELECTION);
        return;
    }
    default: return;
    }
    if (multiple || (extended && control && !shift)) {
        h->caret = target;
        Changed(h, AFX_CHANGED_SELECTION);
        return;
    }
    if (extended && shift) {
        const int anchor = h->anchor >= 0 && h->anchor < n ? h->anchor : focused;
        std::vector<int> range;
        for (int i = anchor;; i += (target >= anchor ? 1 : -1)) {
            range.push_back(i);
            if (i == target) break;
        }
        AfxListUserSelect(h, range);  // the caret ends on the target
        if (AfxIsLiveWindow(h)) h->anchor = anchor;
        return;
    }
    if (!extended && target == h->curSel) return;
    AfxListUserSelect(h, {target});
}

// The text of one WM_CHAR: a double-byte character arrives as one message, lead byte in the
// high byte.
CString CharText(UINT ch)
{
    char bytes[3] = {0};
    if (ch > 0xFF) {
        bytes[0] = (char)(ch >> 8);
        bytes[1] = (char)(ch & 0xFF);
    } else {
        bytes[0] = (char)ch;
    }
    return CString(bytes);
}

void EditChar(HWND h, UINT ch)
{
    if (h->style & ES_READONLY) return;
    if (ch == VK_BACK) {
        // At the start of the text there is nothing to rub out, and nothing changes.
        if (h->selStart == h->selEnd) ReplaceWithinLimit(h, PrevChar(h->text, h->selStart), h->selStart, "", TRUE);
        else ReplaceSelection(h, "", TRUE);
        return;
    }
    if (ch == VK_RETURN) {
        if ((h->style & ES_MULTILINE) && (h->style & ES_WANTRETURN)) ReplaceSelection(h, "\r\n", TRUE);
        return;
    }
    if (ch < 0x20 && ch != VK_TAB) return;
    if (ch == VK_TAB && !(h->style & ES_MULTILINE)) return;
    if ((h->style & ES_NUMBER) && (ch < '0' || ch > '9')) return;
    CString add = CharText(ch);
    int room = AfxEditLimit(h) - (h->text.GetLength() - std::abs(h->selEnd - h->selStart));
    if (add.GetLength() > room) return;  // a full edit refuses the key
    ReplaceSelection(h, add, TRUE);
}

LRESULT GetText(HWND h, WPARAM max, LPARAM buffer)
{
    CString text = h->text;
    if (Is(h, AFX_WC_COMBOBOX)) {
        if (HWND e = AfxComboEdit(h)) text = e->text;
        else text = h->curSel >= 0 && h->curSel < (int)h->items.size() ? h->items[h->curSel].text : CString();
    }
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || max == 0) return 0;
    int n = text.GetLength() < (int)max - 1 ? text.GetLength() : (int)max - 1;
    std::memcpy(out, (LPCTSTR)text, (size_t)n);
    out[n] = '\0';
    return n;
}

LRESULT GetTextLength(HWND h)
{
    if (Is(h, AFX_WC_COMBOBOX)) {
        if (HWND e = AfxComboEdit(h)) return e->text.GetLength();
        return h->curSel >= 0 && h->curSel < (int)h->items.size() ? h->items[h->curSel].text.GetLength() : 0;
    }
    return h->text.GetLength();
}

void SetText(HWND h, LPCTSTR text)
{
    if (Is(h, AFX_WC_EDIT)) {
        AfxEditSetText(h, text, TRUE);
        return;
    }
    if (Is(h, AFX_WC_COMBOBOX)) {
        if (HWND e = AfxComboEdit(h)) AfxEditSetText(e, text, FALSE);
        return;
    }
    h->text = text;
    Changed(h, AFX_CHANGED_TEXT);
    if (h->pWnd) h->pWnd->Invalidate();
}

// The dialog manager's move of the focus to a control: an edit gets its whole text selected.
void DialogFocus(HWND dlg, HWND to)
{
    if (!AfxIsLiveWindow(to) || !to->pWnd) return;
    (void)dlg;
    to->pWnd->SetFocus();
    HWND f = AfxGetFocusHandle();
    if (f && ::SendMessage(f, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) ::SendMessage(f, EM_SETSEL, 0, -1);
}

LRESULT DialogProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        ::SendMessage(h, WM_COMMAND, IDCANCEL, 0);
        return 0;
    case WM_NEXTDLGCTL: {
        CWnd* dlg = h->pWnd;
        if (!dlg) return 0;
        if (lParam) {
            DialogFocus(h, reinterpret_cast<HWND>(wParam));
        } else {
            CWnd* next = dlg->GetNextDlgTabItem(CWnd::GetFocus(), wParam != 0);
            if (next) DialogFocus(h, next->m_hWnd);
        }
        return 0;
    }
    case WM_INITDIALOG: return TRUE;
    default: return 0;
    }
}

// The keys of a closed combo box. Up and Down step to the neighbouring entry; in a drop-down
// list Home and End choose the first and the last entry (a combo with an edit field keeps them
// for the caret, and its field gets the keys anyway). A key that leaves the choice as it was
// notifies nobody.
void ComboKey(HWND h, UINT vk)
{
    const int n = (int)h->items.size();
    int target;
    switch (vk) {
    case VK_UP: target = h->curSel - 1; break;
    case VK_DOWN: target = h->curSel + 1; break;
    case VK_HOME: case VK_END:
        if (AfxComboEdit(h)) return;
        target = vk == VK_HOME ? 0 : n - 1;
        break;
    default: return;
    }
    if (target < 0 || target >= n || target == h->curSel) return;
    AfxComboSelect(h, target, TRUE);
}

// A character typed in a drop-down list chooses the next entry that begins with it, after the
// current one and round to the top, so that typing it again cycles among such entries. ASCII
// letters match either case; a double-byte character matches as a whole. In an open list it
// only moves there.
void ComboChar(HWND h, UINT ch)
{
    if (AfxComboEdit(h) || ch < 0x20 || ch == 0x7F) return;
    const int from = h->dropped ? h->dropSel : h->curSel;
    const int found = AfxFindItem(h, from, CharText(ch), TRUE);
    if (found < 0 || found == from) return;
    if (h->dropped) {
        h->dropSel = found;
        Changed(h, AFX_CHANGED_DROPPED);
    } else {
        AfxComboSelect(h, found, TRUE);
    }
}

// The keys of a combo box's list (message WM_KEYDOWN or WM_SYSKEYDOWN, from the combo box or
// its edit field): TRUE when the list took the key. F4 and Alt+Down or Alt+Up open and close
// it; an open list takes the keys that move through it, Enter and Escape.
BOOL ComboListKey(HWND h, UINT message, UINT vk)
{
    if (!AfxIsLiveWindow(h) || (h->style & 3) == CBS_SIMPLE) return FALSE;
    const BOOL toggle = message == WM_SYSKEYDOWN ? (vk == VK_DOWN || vk == VK_UP) : vk == VK_F4;
    if (toggle) {
        AfxComboShowList(h, !h->dropped);
        return TRUE;
    }
    if (!h->dropped || message != WM_KEYDOWN) return FALSE;
    const int n = (int)h->items.size();
    int target = h->dropSel;
    switch (vk) {
    case VK_UP: target = std::max(0, h->dropSel - 1); break;
    case VK_DOWN: target = std::min(n - 1, h->dropSel + 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_ESCAPE: AfxComboShowList(h, FALSE); return TRUE;
    case VK_RETURN: {
        const int chosen = h->dropSel;
        AfxComboShowList(h, FALSE);
        if (AfxIsLiveWindow(h) && chosen >= 0 && chosen != h->curSel) AfxComboSelect(h, chosen, TRUE);
        return TRUE;
    }
    default: return FALSE;
    }
    if (target != h->dropSel && target >= 0) {
        h->dropSel = target;
        Changed(h, AFX_CHANGED_DROPPED);
    }
    return TRUE;
}

// The combo box whose edit field h is, else nullptr.
HWND ComboOfEdit(HWND h)
{
    return h->parent && AfxIsLiveWindow(h->parent) && AfxComboEdit(h->parent) == h ? h->parent : nullptr;
}

// What a combo box (or its edit field) asks of the dialog for a key: an open list keeps Enter
// and Escape, which would otherwise press a dialog's button.
UINT ComboListDlgCode(HWND combo, WPARAM vk)
{
    return AfxIsLiveWindow(combo) && combo->dropped && (vk == VK_RETURN || vk == VK_ESCAPE) ? (UINT)DLGC_WANTMESSAGE : 0u;
}

LRESULT ComboProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        if (HWND e = AfxComboEdit(h)) {
            if (e->pWnd) e->pWnd->SetFocus();
        } else {
            AfxNotifyParent(h, CBN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        // The list closes with the focus leaving, the choice as it was.
        if (h->dropped && !AfxComboEdit(h)) AfxComboShowList(h, FALSE);
        // A combo with an edit field reports focus through the field's notifications.
        if (AfxIsLiveWindow(h) && !AfxComboEdit(h)) AfxNotifyParent(h, CBN_KILLFOCUS);
        return 0;
    case WM_COMMAND: {
        // Notifications of the edit field become the combo box's own.
        HWND e = reinterpret_cast<HWND>(lParam);
        if (e && e == AfxComboEdit(h)) {
            UINT code = HIWORD(wParam);
            if (code == EN_SETFOCUS) {
                AfxNotifyParent(h, CBN_SETFOCUS);
            } else if (code == EN_KILLFOCUS) {
                if (h->dropped) AfxComboShowList(h, FALSE);
                if (AfxIsLiveWindow(h)) AfxNotifyParent(h, CBN_KILLFOCUS);
            }
            else if (code == EN_UPDATE) AfxNotifyParent(h, CBN_EDITUPDATE);
            else if (code == EN_CHANGE) {
                if (h->curSel >= 0) h->curSel = -1;
                AfxNotifyParent(h, CBN_EDITCHANGE);
            }
        }
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | ComboListDlgCode(h, wParam);
    case WM_KEYDOWN:
        if (!ComboListKey(h, message, (UINT)wParam)) ComboKey(h, (UINT)wParam);
        return 0;
    case WM_SYSKEYDOWN: ComboListKey(h, message, (UINT)wParam); return 0;
    case WM_CHAR: ComboChar(h, (UINT)wParam); return 0;
    default: return 0;
    }
}

}  // namespace

int AfxEditLimit(HWND edit) { return edit->limitText > 0 ? edit->limitText : 30000; }

void AfxEditReplaceSel(HWND h, const CString& text) { ReplaceSelection(h, text, FALSE); }

void AfxEditSetText(HWND h, const CString& text, BOOL notify)
{
    h->text = text;
    h->selStart = h->selEnd = 0;
    h->modified = FALSE;
    AfxEditForgetUndo(h);
    Changed(h, AFX_CHANGED_TEXT | AFX_CHANGED_SELECTION);
    if (notify) {
        AfxNotifyParent(h, EN_UPDATE);
        AfxNotifyParent(h, EN_CHANGE);
    }
}

HWND AfxComboEdit(HWND combo)
{
    if (!AfxIsDropDownCombo(combo)) return nullptr;
    for (HWND c : combo->children)
        if (Is(c, AFX_WC_EDIT)) return c;
    return nullptr;
}

BOOL AfxIsDropDownCombo(HWND combo)
{
    return Is(combo, AFX_WC_COMBOBOX) && (combo->style & 3) != CBS_DROPDOWNLIST;
}

void AfxComboShowList(HWND h, BOOL show)
{
    show = show ? TRUE : FALSE;
    if (!AfxIsLiveWindow(h) || !Is(h, AFX_WC_COMBOBOX) || (h->style & 3) == CBS_SIMPLE || h->dropped == show) return;
    h->dropped = show;
    h->dropSel = h->curSel;
    AfxNotifyParent(h, show ? CBN_DROPDOWN : CBN_CLOSEUP);
    if (AfxIsLiveWindow(h)) Changed(h, AFX_CHANGED_DROPPED);
}

void AfxComboSelect(HWND h, int index, BOOL notify)
{
    if (index < -1 || index >= (int)h->items.size()) index = -1;
    h->curSel = index;
    if (HWND e = AfxComboEdit(h)) AfxEditSetText(e, index >= 0 ? h->items[index].text : CString(), FALSE);
    Changed(h, AFX_CHANGED_SELECTION);
    if (notify) AfxNotifyParent(h, CBN_SELCHANGE);
}

int AfxItemTextLength(HWND h, int index)
{
    if (!AfxIsLiveWindow(h) || index < 0 || index >= (int)h->items.size()) return -1;
    return h->items[(size_t)index].text.GetLength();
}

int AfxCopyItemText(HWND h, int index, LPTSTR buffer)
{
    int n = AfxItemTextLength(h, index);
    if (n < 0 || !buffer) return -1;
    std::memcpy(buffer, (LPCTSTR)h->items[(size_t)index].text, (size_t)n + 1);
    return n;
}

int AfxFindItem(HWND h, int startAfter, LPCTSTR text, BOOL prefix)
{
    if (!AfxIsLiveWindow(h) || !text) return -1;
    int n = (int)h->items.size();
    int length = (int)std::strlen(text);
    for (int k = 1; k <= n; ++k) {
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        const CString& item = h->items[(size_t)i].text;
        const CString candidate = prefix ? item.Left(length) : item;
        if (candidate.GetLength() == length && candidate.CompareNoCase(text) == 0) return i;
    }
    return -1;
}

BOOL AfxListUserSelect(HWND h, const std::vector<int>& indexes)
{
    if (!Is(h, AFX_WC_LISTBOX)) return FALSE;
    BOOL multiple = (h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    if (!multiple && indexes.size() > 1) return FALSE;
    for (int i : indexes)
        if (i < 0 || i >= (int)h->items.size()) return FALSE;
    for (auto& it : h->items) it.selected = FALSE;
    for (int i : indexes) {
        h->items[(size_t)i].selected = TRUE;
        h->caret = i;
    }
    if (!multiple) h->curSel = indexes.empty() ? -1 : indexes.front();
    if (indexes.size() == 1) h->anchor = indexes.front();
    Changed(h, AFX_CHANGED_SELECTION);
    if (h->style & LBS_NOTIFY) AfxNotifyParent(h, LBN_SELCHANGE);
    return TRUE;
}

void AfxNotifyParent(HWND control, UINT code)
{
    if (!AfxIsLiveWindow(control) || !control->parent) return;
    ::SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control));
}

void AfxInitWindowClass(HWND h)
{
    if (Is(h, AFX_WC_COMBOBOX) && AfxIsDropDownCombo(h) && !AfxComboEdit(h)) {
        CRect r(0, 0, h->rect.Width(), h->rect.Height());
        HWND e = CWnd::AfxCreateState(AFX_WC_EDIT, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, r, h, AFX_COMBO_EDIT_ID);
        e->pWnd = AfxCreateControlObject(e->className);
        e->pWnd->m_hWnd = e;
        e->autoDelete = TRUE;
        AfxGetBackend()->WindowCreated(e);
    }
    if (Is(h, AFX_WC_EDIT)) h->selStart = h->selEnd = 0;
}

CWnd* AfxCreateControlObject(const CString& c)
{
    if (c == AFX_WC_EDIT) return new CEdit;
    if (c == AFX_WC_BUTTON) return new CButton;
    if (c == AFX_WC_STATIC) return new CStatic;
    if (c == AFX_WC_COMBOBOX) return new CComboBox;
    if (c == AFX_WC_LISTBOX) return new CListBox;
    if (c == AFX_WC_SCROLLBAR) return new CScrollBar;
    if (c == AFX_WC_TABCONTROL) return new CTabCtrl;
    if (c == AFX_WC_TREEVIEW) return new CTreeCtrl;
    return new CWnd;
}

LRESULT AfxDefClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!AfxIsLiveWindow(h)) return 0;
    switch (message) {
    case WM_SETTEXT: SetText(h, reinterpret_cast<LPCTSTR>(lParam)); return TRUE;
    case WM_GETTEXT: return GetText(h, wParam, lParam);
    case WM_GETTEXTLENGTH: return GetTextLength(h);
    case WM_PAINT: h->needsPaint = FALSE; h->invalid.SetRectEmpty(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT: h->font = reinterpret_cast<CFont*>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(h->font);
    case WM_HELP:
        // Help nobody handled goes up to the parent.
        if ((h->style & WS_CHILD) && h->parent) return ::SendMessage(h->parent, WM_HELP, wParam, lParam);
        return 0;
    default: break;
    }
    if (Is(h, AFX_WC_DIALOG)) return DialogProc(h, message, wParam, lParam);
    if (Is(h, AFX_WC_COMBOBOX)) return ComboProc(h, message, wParam, lParam);
    if (Is(h, AFX_WC_EDIT)) {
        switch (message) {
        case WM_SETFOCUS: AfxNotifyParent(h, EN_SETFOCUS); return 0;
        case WM_KILLFOCUS: AfxNotifyParent(h, EN_KILLFOCUS); return 0;
        case WM_CHAR: EditChar(h, (UINT)wParam); return 0;
        case WM_KEYDOWN:
            // The edit field of a drop-down combo box leaves its list's keys to the list.
            if (!ComboListKey(ComboOfEdit(h), message, (UINT)wParam)) EditKey(h, (UINT)wParam);
            return 0;
        case WM_SYSKEYDOWN:
            if (!ComboListKey(ComboOfEdit(h), message, (UINT)wParam))
                if (UINT action = AfxEditActionOfKey(message, (UINT)wParam, (::GetKeyState(VK_SHIFT) & 0x8000) != 0,
                                                     (::GetKeyState(VK_CONTROL) & 0x8000) != 0))
                    ::SendMessage(h, action, 0, 0);
            return 0;
        case WM_COPY: case WM_CUT: case WM_PASTE: case WM_CLEAR: case WM_UNDO: case EM_UNDO: case EM_CANUNDO:
            return AfxEditAction(h, message);
        case WM_CONTEXTMENU: AfxEditContextMenu(h, lParam); return 0;
        case EM_SETSEL: EditSetSel(h, (int)wParam, (int)lParam); return 0;
        case WM_GETDLGCODE: {
            UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            if ((h->style & ES_MULTILINE) && (h->style & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
            return code | ComboListDlgCode(ComboOfEdit(h), wParam);
        }
        default: return 0;
        }
    }
    if (Is(h, AFX_WC_BUTTON)) {
        UINT type = h->style & BS_TYPEMASK;
        switch (message) {
        case BM_CLICK: if (!(h->style & WS_DISABLED)) ClickButton(h); return 0;
        case WM_SETFOCUS: if (h->style & BS_NOTIFY) AfxNotifyParent(h, BN_SETFOCUS); return 0;
        case WM_KILLFOCUS: if (h->style & BS_NOTIFY) AfxNotifyParent(h, BN_KILLFOCUS); return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) ClickButton(h);
            return 0;
        case WM_GETDLGCODE:
            if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (type == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        default: return 0;
        }
    }
    if (Is(h, AFX_WC_LISTBOX)) {
        switch (message) {
        case WM_SETFOCUS: AfxNotifyParent(h, LBN_SETFOCUS); return 0;
        case WM_KILLFOCUS: AfxNotifyParent(h, LBN_KILLFOCUS); return 0;
        case WM_KEYDOWN: ListKey(h, (UINT)wParam); return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default: return 0;
        }
    }
    if (Is(h, AFX_WC_STATIC)) {
        if (message == WM_GETDLGCODE) return DLGC_STATIC;
        return 0;
    }
    if (Is(h, AFX_WC_TABCONTROL) || Is(h, AFX_WC_TREEVIEW)) {
        if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
        if (message == WM_KEYDOWN && Is(h, AFX_WC_TABCONTROL) && (wParam == VK_LEFT || wParam == VK_RIGHT)) {
            // A focused tab control chooses its neighbouring tab, as a click on it would.
            if (auto* tab = dynamic_cast<CTabCtrl*>(h->pWnd)) tab->AfxUserSelect(h->curSel + (wParam == VK_RIGHT ? 1 : -1));
        }
        if (message == WM_KEYDOWN && Is(h, AFX_WC_TREEVIEW))
            if (CTreeCtrl* tree = AfxTreeCtrlOf(h)) tree->AfxUserKey((UINT)wParam);
        return 0;
    }
    return 0;
}
