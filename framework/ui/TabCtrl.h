// CTabCtrl: a row of tabs. A user's change of tab asks the parent first (TCN_SELCHANGING, which
// may refuse by returning TRUE) and then tells it (TCN_SELCHANGE); SetCurSel does neither.
#pragma once

#include "framework/ui/Wnd.h"

class CImageList;

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, LPCTSTR text, int image);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetCurFocus() const;
    void SetCurFocus(int index);
    CString GetItemText(int index) const;
    BOOL GetItemRect(int index, LPRECT rect) const;
    void AdjustRect(BOOL larger, LPRECT rect);
    CImageList* SetImageList(CImageList* list);
    // What a click on a tab does: asks, changes and tells. FALSE when the parent refused.
    BOOL AfxUserSelect(int index);
};
