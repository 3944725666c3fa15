// CListBox (single, multiple or extended selection) and CCheckListBox (a check box per item).
#pragma once

#include "framework/ui/Wnd.h"

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple and extended selection. SetSel with index -1 changes every item.
    int SetSel(int index, BOOL select = TRUE);
    int GetSel(int index) const;
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* indexes) const;
    int SelItemRange(BOOL select, int first, int last);
    int GetCaretIndex() const { return IsWindow() ? m_hWnd->caret : LB_ERR; }
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetTopIndex() const { return 0; }
    int SetTopIndex(int) { return 0; }
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    void SetHorizontalExtent(int) {}
    int SetItemHeight(int, UINT) { return 0; }

protected:
    BOOL IsMultiple() const;
};

// Sent (WM_COMMAND) to the parent when the user changes an item's check.
enum : UINT { CLBN_CHKCHANGE = 40 };

class CCheckListBox : public CListBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetCheck(int index, int check);
    int GetCheck(int index) const;
    void SetCheckStyle(UINT) {}
};
