/*
 * Implements CComboBox on the framework's own window record. Items, the current selection, the
 * drop state and the drop height live in m_hWnd. Each change to the item list is reported to the
 * backend through Items, so a peer widget can follow. Selection, text search and the edit field go
 * through shared helpers (AfxComboSelect, AfxFindItem, AfxComboEdit).
 */
#include "framework/ui/ComboBox.h"

#include <algorithm>

#include "framework/ui/Backend.h"
#include "framework/ui/WindowClasses.h"

namespace {

void Items(HWND h) { AfxGetBackend()->WindowChanged(h, AFX_CHANGED_ITEMS); }

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_COMBOBOX, "", style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text)
{
    if (!IsWindow()) return CB_ERR;
    AfxItem item;
    item.text = text;
    auto& items = m_hWnd->items;
    int at = (int)items.size();
    // A sorted list inserts after every item that compares less or equal, so equal strings keep
    // the order they were added in. For example, items "a" and "c" with text "b" give at = 1.
    if (m_hWnd->style & CBS_SORT) {
        at = 0;
        while (at < (int)items.size() && items[at].text.Compare(text) <= 0) ++at;
        // When the new item goes at or before the selected one, the selection moves down one, so
        // curSel still names the same item.
        if (m_hWnd->curSel >= at) ++m_hWnd->curSel;
    }
    items.insert(items.begin() + at, item);
    Items(m_hWnd);
    return at;
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    if (!IsWindow()) return CB_ERR;
    auto& items = m_hWnd->items;
    // Any index out of range, such as -1, appends the item.
    if (index < 0 || index > (int)items.size()) index = (int)items.size();
    AfxItem item;
    item.text = text;
    items.insert(items.begin() + index, item);
    if (m_hWnd->curSel >= index) ++m_hWnd->curSel;
    Items(m_hWnd);
    return index;
}

int CComboBox::DeleteString(UINT index)
{
    if (!IsWindow() || index >= m_hWnd->items.size()) return CB_ERR;
    m_hWnd->items.erase(m_hWnd->items.begin() + index);
    // Deleting the selected item leaves no selection. Deleting an item before it moves the
    // selection up one. The return value is the number of items left.
    if (m_hWnd->curSel == (int)index) m_hWnd->curSel = -1;
    else if (m_hWnd->curSel > (int)index) --m_hWnd->curSel;
    Items(m_hWnd);
    return (int)m_hWnd->items.size();
}

void CComboBox::ResetContent()
{
    if (!IsWindow()) return;
    m_hWnd->items.clear();
    m_hWnd->curSel = -1;
    // A drop-down's edit field is emptied as well.
    if (HWND e = AfxComboEdit(m_hWnd)) AfxEditSetText(e, "", FALSE);
    Items(m_hWnd);
}

int CComboBox::GetCount() const { return IsWindow() ? (int)m_hWnd->items.size() : CB_ERR; }
int CComboBox::GetCurSel() const { return IsWindow() ? m_hWnd->curSel : CB_ERR; }

int CComboBox::SetCurSel(int index)
{
    if (!IsWindow()) return CB_ERR;
    // An index outside -1..count-1 clears the selection and returns CB_ERR. An index of -1 also
    // clears it, and also returns CB_ERR because no item is selected.
    if (index < -1 || index >= (int)m_hWnd->items.size()) {
        AfxComboSelect(m_hWnd, -1, FALSE);
        return CB_ERR;
    }
    AfxComboSelect(m_hWnd, index, FALSE);
    return index < 0 ? CB_ERR : index;
}

int CComboBox::GetLBTextLen(int index) const { return AfxItemTextLength(m_hWnd, index); }
int CComboBox::GetLBText(int index, LPTSTR buffer) const { return AfxCopyItemText(m_hWnd, index, buffer); }

void CComboBox::GetLBText(int index, CString& text) const
{
    text.Empty();
    // A negative length means the index has no item, and text then stays empty.
    if (GetLBTextLen(index) >= 0) text = m_hWnd->items[(size_t)index].text;
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const { return AfxFindItem(m_hWnd, startAfter, prefix, TRUE); }

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return AfxFindItem(m_hWnd, startAfter, text, FALSE);
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix)
{
    int i = FindString(startAfter, prefix);
    if (i != CB_ERR) AfxComboSelect(m_hWnd, i, FALSE);
    return i;
}

int CComboBox::SetItemData(int index, uintptr_t data)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return CB_ERR;
    m_hWnd->items[index].data = data;
    return 0;
}

uintptr_t CComboBox::GetItemData(int index) const
{
    // Out of range returns CB_ERR converted to uintptr_t.
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return (uintptr_t)CB_ERR;
    return m_hWnd->items[index].data;
}

BOOL CComboBox::LimitText(int maxBytes)
{
    HWND e = IsWindow() ? AfxComboEdit(m_hWnd) : nullptr;
    if (!e) return FALSE;
    // The limit is stored on the child edit, in bytes. It fails when the combo has no edit field.
    e->limitText = maxBytes;
    return TRUE;
}

BOOL CComboBox::SetEditSel(int start, int end)
{
    HWND e = IsWindow() ? AfxComboEdit(m_hWnd) : nullptr;
    if (!e) return FALSE;
    ::SendMessage(e, EM_SETSEL, (WPARAM)start, (LPARAM)end);
    return TRUE;
}

DWORD CComboBox::GetEditSel() const
{
    HWND e = IsWindow() ? AfxComboEdit(m_hWnd) : nullptr;
    if (!e) return 0;
    // The anchor may lie after the caret (a selection made backwards); the range starts first.
    return (DWORD)MAKELONG(std::min(e->selStart, e->selEnd), std::max(e->selStart, e->selEnd));
}

void CComboBox::ShowDropDown(BOOL show)
{
    if (IsWindow()) AfxComboShowList(m_hWnd, show);
}

BOOL CComboBox::GetDroppedState() const { return IsWindow() && m_hWnd->dropped; }

int CComboBox::GetDroppedControlRect(LPRECT rect) const
{
    GetWindowRect(rect);
    // The dropped rectangle is the window rectangle extended downward by the list height. The
    // method returns 1 even without a window.
    if (IsWindow()) rect->bottom += m_hWnd->dropHeight;
    return 1;
}
