/*
 * Keeps a tab control's items, selection and focus caret on the window's data and tells the
 * backend after each change. curSel and caret are -1 while there are no tabs, and inserts and
 * deletes adjust them. SetCurSel sets both silently, while AfxUserSelect asks the parent before
 * the change and tells it after, through WM_NOTIFY. Tab rectangles come from a fixed measure of
 * each tab's text length, not from a font.
 */
#include "framework/ui/TabCtrl.h"

#include "framework/ui/Backend.h"
#include "framework/ui/WindowClasses.h"

namespace {

// Tabs are laid out left to right; each is as wide as its text in the headless measure.
const int kTabHeight = 20;

LRESULT SendNotify(HWND h, UINT code)
{
    // The NMHDR lives on this stack frame, so a receiver can rely on it only during the
    // SendMessage call.
    NMHDR nm{h, h->id, code};
    // A control with no parent gets 0, which AfxUserSelect reads as no refusal.
    if (!h->parent) return 0;
    return ::SendMessage(h->parent, WM_NOTIFY, h->id, reinterpret_cast<LPARAM>(&nm));
}

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_TABCONTROL, "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(index, text, -1); }

LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int image)
{
    if (!IsWindow()) return -1;
    auto& items = m_hWnd->items;
    if (index < 0) return -1;
    // An index past the end appends; a negative index fails.
    if (index > (int)items.size()) index = (int)items.size();
    AfxItem item;
    item.text = text;
    item.image = image;
    // After the insert, curSel keeps naming the same tab: with curSel 2, inserting at 0 makes it
    // 3.
    items.insert(items.begin() + index, item);
    // The first tab becomes the selected one.
    if (m_hWnd->curSel < 0) m_hWnd->curSel = 0;
    else if (m_hWnd->curSel >= index && items.size() > 1) ++m_hWnd->curSel;
    // The caret follows the selection only when it had none.
    if (m_hWnd->caret < 0) m_hWnd->caret = m_hWnd->curSel;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return index;
}

BOOL CTabCtrl::DeleteItem(int index)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return FALSE;
    m_hWnd->items.erase(m_hWnd->items.begin() + index);
    // When the selection was past the new end it becomes the new last tab, or -1 once none are
    // left; otherwise the index is only clamped, not shifted.
    if (m_hWnd->curSel >= (int)m_hWnd->items.size()) m_hWnd->curSel = (int)m_hWnd->items.size() - 1;
    // After every delete the caret is reset to the selection.
    m_hWnd->caret = m_hWnd->curSel;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    if (!IsWindow()) return FALSE;
    m_hWnd->items.clear();
    m_hWnd->curSel = m_hWnd->caret = -1;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

int CTabCtrl::GetItemCount() const { return IsWindow() ? (int)m_hWnd->items.size() : 0; }
int CTabCtrl::GetCurSel() const { return IsWindow() ? m_hWnd->curSel : -1; }

int CTabCtrl::SetCurSel(int index)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return -1;
    int old = m_hWnd->curSel;
    m_hWnd->curSel = m_hWnd->caret = index;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_SELECTION);
    // Returns the previous selection, -1 if there was none; no notification is sent.
    return old;
}

int CTabCtrl::GetCurFocus() const { return IsWindow() ? m_hWnd->caret : -1; }

void CTabCtrl::SetCurFocus(int index)
{
    // Only the caret moves; the selection stays and the backend is not told.
    if (IsWindow() && index >= 0 && index < (int)m_hWnd->items.size()) m_hWnd->caret = index;
}

CString CTabCtrl::GetItemText(int index) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return CString();
    return m_hWnd->items[index].text;
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return FALSE;
    int x = 2;
    // Each tab is 12 pixels wide plus 6 per character, starting 2 from the left: with tabs "ab"
    // and "cde", tab 1 spans 26 to 56.
    for (int i = 0; i < index; ++i) x += 12 + m_hWnd->items[i].text.GetLength() * 6;
    *rect = CRect(x, 2, x + 12 + m_hWnd->items[index].text.GetLength() * 6, 2 + kTabHeight);
    return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect)
{
    CRect r(*rect);
    // Larger grows a display rect by 4 on each side plus the tab row on top; smaller does the
    // reverse, so one call undoes the other.
    if (larger) r.SetRect(r.left - 4, r.top - kTabHeight - 4, r.right + 4, r.bottom + 4);
    else r.SetRect(r.left + 4, r.top + kTabHeight + 4, r.right - 4, r.bottom - 4);
    *rect = r;
}

CImageList* CTabCtrl::SetImageList(CImageList* list)
{
    if (!IsWindow()) return nullptr;
    // The previous list goes back to the caller; no backend change is reported.
    CImageList* old = m_hWnd->imageList;
    m_hWnd->imageList = list;
    return old;
}

BOOL CTabCtrl::AfxUserSelect(int index)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size() || index == m_hWnd->curSel) return FALSE;
    HWND h = m_hWnd;
    // A nonzero reply to TCN_SELCHANGING refuses the change.
    if (SendNotify(h, TCN_SELCHANGING)) return FALSE;
    // The parent's handler may have destroyed the control, so the handle is checked again before
    // anything is written through it.
    if (!AfxIsLiveWindow(h)) return FALSE;
    h->curSel = h->caret = index;
    AfxGetBackend()->WindowChanged(h, AFX_CHANGED_SELECTION);
    SendNotify(h, TCN_SELCHANGE);
    return TRUE;
}
