// Creation and state of the small controls: buttons, statics and scroll bars.
#include "framework/ui/Backend.h"
#include "framework/ui/Button.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/Static.h"
#include "framework/ui/WindowClasses.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_BUTTON, caption, style, rect, parent, id);
}

// Stores the check state on the window's data and reports a selection change to the backend;
// nothing happens before the window exists.
void CButton::SetCheck(int check)
{
    if (!IsWindow()) return;
    m_hWnd->check = check;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_SELECTION);
}

// Only the BS_TYPEMASK bits of style are replaced, the other bits stay, and the redraw flag is
// ignored.
void CButton::SetButtonStyle(UINT style, BOOL)
{
    ModifyStyle(BS_TYPEMASK, style & BS_TYPEMASK);
}

// Goes the same way as SetCheck and is also reported as a selection change.
void CButton::SetState(BOOL pushed)
{
    if (!IsWindow()) return;
    m_hWnd->pushed = pushed;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_SELECTION);
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_STATIC, text, style, rect, parent, id);
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // Creates the window with empty text.
    return CWnd::Create(AFX_WC_SCROLLBAR, "", style, rect, parent, id);
}
