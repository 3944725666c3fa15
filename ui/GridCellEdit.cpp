/*
 * An edit control that sits over one grid cell, filters typed characters and pastes through that
 * cell's FormatSpec, and passes navigation keys back to its parent grid by posting the same
 * message to it. OnGetDlgCode asks for every key, so the dialog does not take Tab, Enter or arrows
 * first. m_bTyped records that a character arrived. m_pNewFocus holds the window taking the focus
 * only while the default kill-focus handling runs.
 */
#include "ui/GridCellEdit.h"

#include "framework/ui/Backend.h"

BEGIN_MESSAGE_MAP(CGridCellEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGridCellEdit::SetFormat(CString spec)
{
    m_format.Set(spec, 0);
    LimitText(m_format.Limit());
}

CString CGridCellEdit::BuildCandidate(char ch) { return EditCandidate(*this, CString(ch, 1)); }

LRESULT CGridCellEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handling WM_PASTE here, before the control's own procedure, replaces its plain paste with
    // the filtered one; returning 0 without calling the base keeps the raw clipboard text out.
    if (message == WM_PASTE) {
        PasteFiltered(*this, m_format, PasteKind::Cell);
        return 0;
    }
    return CEdit::DefWindowProc(message, wParam, lParam);
}

UINT CGridCellEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CGridCellEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Set before the forwarding test, so Tab, Enter and Escape also count as a typed character.
    m_bTyped = 1;
    CWnd* grid = GetParent();
    if (ch == VK_TAB || ch == VK_RETURN || ch == VK_ESCAPE) {
        // Posted, so the grid handles the key after this handler returns; the edit control never
        // inserts these characters.
        if (grid) grid->PostMessage(WM_CHAR, ch, MAKELPARAM(repeat, flags));
        return;
    }
    // Any result other than Pass skips the default processing, so the control never inserts that
    // character.
    if (FilterFormatKey(*this, m_format, ch) == FormatKey::Pass) Default();
}

void CGridCellEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CWnd* grid = GetParent();
    LPARAM lp = MAKELPARAM(repeat, flags);
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
        if (grid) grid->PostMessage(WM_KEYDOWN, key, lp);
        return;
    case VK_LEFT: case VK_RIGHT: {
        BOOL shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        BOOL control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // Shift+Ctrl+arrow belongs to the grid alone and is sent at once; the caret does not move.
        if (shift && control) {
            if (grid) grid->SendMessage(WM_KEYDOWN, key, lp);
            return;
        }
        int before = 0, beforeEnd = 0;
        GetSel(before, beforeEnd);
        Default();
        // With Shift alone the arrow only extends the selection and never leaves the editor.
        if (shift) return;
        int after = 0, afterEnd = 0;
        GetSel(after, afterEnd);
        // At the edge of the text the key moves on to the neighbouring cell.
        if (after == before && afterEnd == beforeEnd && grid) grid->PostMessage(WM_KEYDOWN, key, lp);
        return;
    }
    default: Default(); return;
    }
}

void CGridCellEdit::OnSysKeyDown(UINT key, UINT repeat, UINT flags)
{
    if ((key == VK_UP || key == VK_DOWN) && GetParent()) {
        GetParent()->PostMessage(WM_SYSKEYDOWN, key, MAKELPARAM(repeat, flags));
        return;
    }
    Default();
}

void CGridCellEdit::OnSetFocus(CWnd*)
{
    Default();
    // The default focus handling runs first; the editor is then raised above its siblings and
    // shown without being moved or resized.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CGridCellEdit::OnKillFocus(CWnd* newWnd)
{
    // Readable only for the length of the default handling, so whoever handles the kill-focus
    // notification can see the focus target; it is cleared again right after.
    m_pNewFocus = newWnd;
    Default();
    m_pNewFocus = nullptr;
}
