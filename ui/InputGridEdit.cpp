// CInputGrid: the in-cell editor, the drop-down list and the editors' notifications.
#include "framework/ui/WindowClasses.h"
#include "ui/GridDropList.h"
#include "ui/InputGrid.h"

namespace {

// CreateEx in OpenDropList fails if no window class is registered under this name, and
// OpenDropList then deletes the list and leaves m_pDropList null.
const char kDropListClass[] = "ZelkoraGridDropList";

}  // namespace

// Three editors exist, one for each alignment, and only m_pActiveEdit is in use at a time. The
// cell's text is loaded only when the editor or the cell changes, so calling this again for the
// same cell keeps what the user has typed.
void CInputGrid::PlaceCellEditor()
{
    if (!m_pActiveEdit || !m_pActiveEdit->IsWindow()) return;
    // Read before anything is hidden, because HideEditor can move the focus to the grid, and this
    // flag decides whether the editor is shown and focused at the end.
    BOOL focusWithin = HasFocusWithin();
    int col = m_nCurCol, row = m_nCurRow;
    // A cell that is not editable hides the editor but still stamps it with the cell, so
    // CommitEditor later finds a non-edit cell and commits nothing.
    if (!IsEditCell(col, row)) {
        HideEditor();
        m_pActiveEdit->m_nCol = col;
        m_pActiveEdit->m_nRow = row;
        return;
    }
    // A cell scrolled out of view hides the editor. A never-placed editor (m_nCol == -1) is still
    // positioned and loaded.
    if (!IsCellVisible(col, row) && m_pActiveEdit->m_nCol != -1) {
        HideEditor();
        return;
    }
    size_t i = (size_t)Index(col, row);
    // A cell before the first scrolled column or row is placed at the scroll area's origin instead
    // of by ColX or RowY.
    int x = col >= m_nFirstCol ? ColX(col) : m_nOriginX;
    int y = row >= m_nFirstRow ? RowY(row) : m_nOriginY;
    CRect r(x, y, x + m_pCellWidths[i], y + m_pCellHeights[i]);
    // Centers a band one font-height tall: a cell 20 px high with a 14 px font gives an inset of
    // 3, so the edit spans 3..17. A font taller than the cell gives a negative inset, and the rect
    // grows.
    int inset = (r.Height() - m_nFontHeight) / 2;
    r.top += inset;
    r.bottom -= inset;
    int align = m_pAligns[i];
    if (align == GridAlign::Left) {
        r.left += 3;
        r.right -= 1;
    } else if (align == GridAlign::Center) {
        r.left += 1;
        r.right -= 1;
    } else {
        r.left += 1;
        r.right -= 2;
    }
    // Leaves room for the drop button, the same width IsOnDropButton hit-tests, so the editor does
    // not cover it.
    if (m_pTypes[i] == GridCellType::ListEdit) r.right -= m_nDropButtonWidth;
    // Any alignment other than Center or Right uses the left editor.
    CGridCellEdit* editor = align == GridAlign::Center ? &m_editCenter : align == GridAlign::Right ? &m_editRight
                                                                                                  : &m_editLeft;
    if (editor != m_pActiveEdit || m_pActiveEdit->m_nCol != col || m_pActiveEdit->m_nRow != row) {
        m_pActiveEdit->SetWindowText("");
        if (editor != m_pActiveEdit) m_pActiveEdit->ShowWindow(SW_HIDE);
        m_pActiveEdit = editor;
        editor->MoveWindow(&r);
        editor->SetFormat(m_pFormats[i]);
        editor->SetWindowText(m_pTexts[i]);
        editor->SetSel(0, -1);
    }
    // Moved on every call so that it follows scrolling and resizing even when the text is not
    // reloaded.
    m_pActiveEdit->MoveWindow(&r);
    m_pActiveEdit->m_nCol = col;
    m_pActiveEdit->m_nRow = row;
    // If the focus was elsewhere, the editor stays hidden until OnSetFocus places it again.
    if (focusWithin) {
        m_pActiveEdit->ShowWindow(SW_SHOW);
        m_pActiveEdit->SetFocus();
    }
}

void CInputGrid::HideEditor()
{
    // A hidden editor takes no keys: the grid keeps the focus it had.
    if (GetFocus() == m_pActiveEdit) SetFocus();
    m_pActiveEdit->ShowWindow(SW_HIDE);
}

// List ids are 1-based indexes into m_pListItems and m_pListDropHeights. Nothing happens when a
// list is already open, the cell has no rect on screen, or the id is outside 1..m_nListCount.
// Callers set m_nDropState from whether m_pDropList ends up non-null.
void CInputGrid::OpenDropList(int col, int row)
{
    CRect cell;
    if (m_pDropList || !GetCellRect(col, row, &cell)) return;
    size_t i = (size_t)Index(col, row);
    int listId = m_pListIds[i];
    if (listId < 1 || listId > m_nListCount) return;
    m_pDropList = new CGridDropList(m_pFont, m_pListItems[(size_t)listId - 1], this, m_pAligns[i], m_pTypes[i]);
    m_pDropList->m_nWinMajor = m_nWinMajor;
    m_pDropList->m_nWinPlatform = m_nWinPlatform;
    // The list opens over the dialog, below the cell, on top of everything there.
    CWnd* host = GetTopLevelParent();
    if (!host) host = this;
    // The corner is taken 3 px below the cell. It is converted from grid client to screen
    // coordinates, then to the host's client coordinates, because the list is a child of the
    // top-level window.
    CPoint corner(cell.left, cell.bottom + 3);
    ClientToScreen(&corner);
    host->ScreenToClient(&corner);
    if (!m_pDropList->CreateEx(WS_EX_TOOLWINDOW, kDropListClass, "", WS_CHILD | WS_BORDER, corner.x, corner.y,
                               m_pCellWidths[i], m_pListDropHeights[(size_t)listId - 1], host->m_hWnd, nullptr)) {
        delete m_pDropList;
        m_pDropList = nullptr;
        return;
    }
    CString text;
    GetCellText(col, row, text);
    // Only when a list entry matches the cell's text is that text put into a ListEdit editor and
    // selected.
    if (m_pDropList->SelectMatching(text, TRUE) && m_pTypes[i] == GridCellType::ListEdit) {
        m_pActiveEdit->SetWindowText(text);
        m_pActiveEdit->SetSel(0, -1);
    }
    // Raises the list above its sibling windows in the host.
    m_pDropList->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Clears the pointer and resets the state before DestroyWindow, so anything called during
// destruction sees no open list. OnListClosed is not called here, and callers pair it themselves.
// Also releases the mouse capture taken in OnLButtonDown.
void CInputGrid::CloseDropList()
{
    if (!m_pDropList) return;
    CGridDropList* list = m_pDropList;
    m_pDropList = nullptr;
    m_nDropState = GridDropState::Closed;
    if (list->IsWindow()) list->DestroyWindow();
    delete list;
    ReleaseCapture();
}

// lParam carries the HWND of the control that sent the notification. Only the three cell editors
// are matched, and every command is still passed on to CWnd::OnCommand.
BOOL CInputGrid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND from = reinterpret_cast<HWND>(lParam);
    CGridCellEdit* editor = nullptr;
    for (CGridCellEdit* e : {&m_editLeft, &m_editCenter, &m_editRight})
        if (from && e->m_hWnd == from) editor = e;
    if (editor) {
        switch (HIWORD(wParam)) {
        case EN_SETFOCUS: InvalidateCell(m_nCurCol, m_nCurRow); break;
        case EN_KILLFOCUS: OnEditorKillFocus(editor); break;
        case EN_CHANGE:
            // While the list is open, text that the editor flagged as typed selects the matching
            // entry and clears the highlight. The flag is reset on every change, so a change with
            // the flag unset does not search the list.
            if (m_nDropState == GridDropState::Open && editor->m_bTyped && m_pDropList) {
                CString text;
                editor->GetWindowText(text);
                m_pDropList->SelectMatching(text, FALSE);
                m_pDropList->SetHighlight(-1);
            }
            editor->m_bTyped = 0;
            break;
        default: break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

// When the focus goes back to the grid itself, nothing is committed and the grid gets no
// kill-focus.
void CInputGrid::OnEditorKillFocus(CGridCellEdit* editor)
{
    editor->ShowWindow(SW_HIDE);
    InvalidateCell(m_nCurCol, m_nCurRow);
    CWnd* to = editor->m_pNewFocus;
    if (to == this) return;
    // An open or pressed list is closed instead of committing the editor text.
    if (m_nDropState != GridDropState::Closed) {
        CloseDropList();
        OnListClosed();
    } else if (IsEditCell(m_nCurCol, m_nCurRow) && editor->GetModify()) {
        // A text that is not a number stays in the editor, uncommitted, for the user to mend.
        CString text;
        editor->GetWindowText(text);
        SetCellTextAsValue(m_nCurCol, m_nCurRow, text);
    }
    // Posted, so the grid's OnKillFocus runs after this notification returns, with the window that
    // really took the focus.
    PostMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(to ? to->m_hWnd : nullptr), 0);
}
