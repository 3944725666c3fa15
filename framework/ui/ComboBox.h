// CComboBox: drop-down list, or drop-down with an edit field (a child Edit with id 1001 that a
// dialog may subclass under an id of its own).
#pragma once

#include "framework/ui/Wnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    // Selects the first item after startAfter that begins with prefix; CB_ERR when none.
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    BOOL LimitText(int maxBytes);
    BOOL SetEditSel(int start, int end);
    DWORD GetEditSel() const;
    // Opens or closes the list; the choice stays as it is.
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetDroppedWidth(UINT) { return 0; }
    int GetDroppedControlRect(LPRECT rect) const;
};
