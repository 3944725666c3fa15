/*
 * List box calls edit the item list and selection fields on the window record m_hWnd, and after
 * changes a view shows they tell the backend through Notify. Single-selection lists track curSel;
 * multiple and extended ones mark each item's selected flag and use caret as their current item.
 * Most calls return LB_ERR when no window exists yet.
 */
#include "framework/ui/ListBox.h"

#include <cstring>

#include "framework/ui/Backend.h"
#include "framework/ui/WindowClasses.h"

namespace {
void Notify(HWND h, UINT what) { AfxGetBackend()->WindowChanged(h, what); }
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_LISTBOX, "", style, rect, parent, id);
}

BOOL CListBox::IsMultiple() const { return IsWindow() && (m_hWnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)); }

int CListBox::AddString(LPCTSTR text)
{
    if (!IsWindow()) return LB_ERR;
    auto& items = m_hWnd->items;
    int at = (int)items.size();
    if (m_hWnd->style & LBS_SORT) {
        at = 0;
        while (at < (int)items.size() && items[at].text.Compare(text) <= 0) ++at;
    }
    return InsertString(at, text);
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    if (!IsWindow()) return LB_ERR;
    auto& items = m_hWnd->items;
    // Any out-of-range index, including -1, appends.
    if (index < 0 || index > (int)items.size()) index = (int)items.size();
    AfxItem item;
    item.text = text;
    items.insert(items.begin() + index, item);
    // Keeps the single selection on the same item when an item goes in at or before it.
    if (m_hWnd->curSel >= index) ++m_hWnd->curSel;
    Notify(m_hWnd, AFX_CHANGED_ITEMS);
    return index;
}

int CListBox::DeleteString(UINT index)
{
    if (!IsWindow() || index >= m_hWnd->items.size()) return LB_ERR;
    m_hWnd->items.erase(m_hWnd->items.begin() + index);
    // Deleting the selected item leaves no selection; deleting one above it shifts the index down.
    if (m_hWnd->curSel == (int)index) m_hWnd->curSel = -1;
    else if (m_hWnd->curSel > (int)index) --m_hWnd->curSel;
    Notify(m_hWnd, AFX_CHANGED_ITEMS);
    // Returns the number of items left.
    return (int)m_hWnd->items.size();
}

void CListBox::ResetContent()
{
    if (!IsWindow()) return;
    m_hWnd->items.clear();
    m_hWnd->curSel = m_hWnd->caret = m_hWnd->anchor = -1;
    Notify(m_hWnd, AFX_CHANGED_ITEMS);
}

int CListBox::GetCount() const { return IsWindow() ? (int)m_hWnd->items.size() : LB_ERR; }

int CListBox::GetTextLen(int index) const { return AfxItemTextLength(m_hWnd, index); }
int CListBox::GetText(int index, LPTSTR buffer) const { return AfxCopyItemText(m_hWnd, index, buffer); }

void CListBox::GetText(int index, CString& text) const
{
    text.Empty();
    // The text stays empty unless GetTextLen gives a length of 0 or more.
    if (GetTextLen(index) >= 0) text = m_hWnd->items[(size_t)index].text;
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return AfxFindItem(m_hWnd, startAfter, text, FALSE);
}

int CListBox::GetCurSel() const
{
    if (!IsWindow()) return LB_ERR;
    // A multiple-selection list has no current selection, only its caret.
    if (IsMultiple()) return m_hWnd->caret;
    return m_hWnd->curSel;
}

int CListBox::SetCurSel(int index)
{
    if (!IsWindow() || IsMultiple()) return LB_ERR;
    // An index out of range clears the selection like -1, and the call then reports LB_ERR.
    if (index < -1 || index >= (int)m_hWnd->items.size()) index = -1;
    m_hWnd->curSel = index;
    m_hWnd->caret = index;
    // Keeps the per-item flags in step so GetSel agrees with curSel.
    for (size_t i = 0; i < m_hWnd->items.size(); ++i) m_hWnd->items[i].selected = (int)i == index;
    Notify(m_hWnd, AFX_CHANGED_SELECTION);
    return index < 0 ? LB_ERR : index;
}

int CListBox::SetSel(int index, BOOL select)
{
    if (!IsWindow() || !IsMultiple()) return LB_ERR;
    auto& items = m_hWnd->items;
    if (index == -1) {
        // Index -1 changes every item and leaves the caret where it was.
        for (auto& it : items) it.selected = select;
    } else {
        if (index < 0 || index >= (int)items.size()) return LB_ERR;
        items[index].selected = select;
        m_hWnd->caret = index;
    }
    Notify(m_hWnd, AFX_CHANGED_SELECTION);
    return 0;
}

int CListBox::GetSel(int index) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return LB_ERR;
    return m_hWnd->items[index].selected ? 1 : 0;
}

int CListBox::GetSelCount() const
{
    if (!IsWindow() || !IsMultiple()) return LB_ERR;
    int n = 0;
    for (const auto& it : m_hWnd->items) n += it.selected ? 1 : 0;
    return n;
}

int CListBox::GetSelItems(int maxItems, int* indexes) const
{
    if (!IsWindow() || !IsMultiple()) return LB_ERR;
    int n = 0;
    // Fills at most maxItems entries of the caller's buffer, in index order.
    for (int i = 0; i < (int)m_hWnd->items.size() && n < maxItems; ++i)
        if (m_hWnd->items[i].selected) indexes[n++] = i;
    return n;
}

int CListBox::SelItemRange(BOOL select, int first, int last)
{
    if (!IsWindow() || !IsMultiple()) return LB_ERR;
    // The range is inclusive; indexes outside the list are skipped, and an empty range still
    // notifies.
    for (int i = first; i <= last; ++i)
        if (i >= 0 && i < (int)m_hWnd->items.size()) m_hWnd->items[i].selected = select;
    Notify(m_hWnd, AFX_CHANGED_SELECTION);
    return 0;
}

int CListBox::SetCaretIndex(int index, BOOL)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return LB_ERR;
    // Moves only the caret, with no notification and no change to the selection.
    m_hWnd->caret = index;
    return 0;
}

int CListBox::SetItemData(int index, uintptr_t data)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return LB_ERR;
    m_hWnd->items[index].data = data;
    return 0;
}

uintptr_t CListBox::GetItemData(int index) const
{
    // On failure the error code comes back cast, which cannot be told apart from item data of that
    // value.
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return (uintptr_t)LB_ERR;
    return m_hWnd->items[index].data;
}

BOOL CCheckListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // A check list box is always created owner-drawn with fixed heights and with its strings kept,
    // whatever style the caller passes.
    return CListBox::Create(style | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, parent, id);
}

void CCheckListBox::SetCheck(int index, int check)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return;
    m_hWnd->items[index].check = check;
    // A check change is reported to the backend as a selection change.
    Notify(m_hWnd, AFX_CHANGED_SELECTION);
}

int CCheckListBox::GetCheck(int index) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return -1;
    return m_hWnd->items[index].check;
}
