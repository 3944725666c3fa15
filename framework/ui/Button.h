// CButton: push, default push, check box, radio button and group box.
#pragma once

#include "framework/ui/Wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const { return IsWindow() ? m_hWnd->check : 0; }
    void SetCheck(int check);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetState() const { return IsWindow() ? ((UINT)m_hWnd->check | (m_hWnd->pushed ? 4u : 0u)) : 0; }
    void SetState(BOOL pushed);
};
