// CEdit: a single- or multi-line text field. Its limit counts CP932 bytes.
#pragma once

#include "framework/ui/Wnd.h"

// Holds no data of its own; all the field's state is on the window record reached through m_hWnd.
class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void LimitText(int maxBytes = 0);
    void SetLimitText(UINT maxBytes) { LimitText((int)maxBytes); }
    UINT GetLimitText() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // The high word is read as a signed short, so a packed end of -1 stays -1 instead of becoming
    // 65535.
    void SetSel(DWORD selection, BOOL noScroll = FALSE) { SetSel((int)LOWORD(selection), (int)(short)HIWORD(selection), noScroll); }
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void SetMargins(UINT left, UINT right);
    DWORD GetMargins() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void SetReadOnly(BOOL readOnly = TRUE);
    // The clipboard and clear operations are sent as messages to the field's own window.
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    int GetLineCount() const;
};

enum : UINT { EC_LEFTMARGIN = 1, EC_RIGHTMARGIN = 2 };
