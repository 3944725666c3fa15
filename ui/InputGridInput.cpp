// CInputGrid: keys, mouse and selection.
#include <algorithm>

#include "framework/ui/Backend.h"
#include "framework/ui/WindowClasses.h"
#include "ui/GridDropList.h"
#include "ui/InputGrid.h"

namespace {

// The high bit of GetKeyState is set while the key is held down.
BOOL KeyDown(UINT vk) { return (::GetKeyState((int)vk) & 0x8000) != 0; }

// Only these keys reach the move and extend handlers in OnKeyDown; every other key goes to
// Default.
BOOL IsNavigationKey(UINT key)
{
    switch (key) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

// Asks the dialog to pass every key, Tab, Enter and Esc included, to the grid, so OnChar handles
// Tab and Return itself.
UINT CInputGrid::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

// Returns a column for Left and Right and a row for Up and Down: the nearest non-Skip cell in that
// direction, never entering fixed columns or rows. If there is none, the start is returned; any
// other key returns 0. For example, from col 3 with cols 2 and 1 Skip and m_nFixedCols 1, the
// result is 3.
int CInputGrid::FindNextCell(int col, int row, UINT key) const
{
    switch (key) {
    case VK_LEFT:
        for (int c = col - 1; c >= m_nFixedCols; --c)
            if (GetCellType(c, row) != GridCellType::Skip) return c;
        return col;
    case VK_RIGHT:
        for (int c = col + 1; c < m_nColCount; ++c)
            if (GetCellType(c, row) != GridCellType::Skip) return c;
        return col;
    case VK_UP:
        for (int r = row - 1; r >= m_nFixedRows; --r)
            if (GetCellType(col, r) != GridCellType::Skip) return r;
        return row;
    case VK_DOWN:
        for (int r = row + 1; r < m_nRowCount; ++r)
            if (GetCellType(col, r) != GridCellType::Skip) return r;
        return row;
    default: return 0;
    }
}

// On the scrolled side, edges are summed from the origin starting at m_nFirstCol, stopping once
// the edge passes the client area. On the fixed side, they are summed from m_pColLines[0]-1. An x
// exactly at the origin falls on the fixed side. Both axes must hit for TRUE.
BOOL CInputGrid::HitTest(int x, int y, int* col, int* row) const
{
    CRect client = GridClientRect();
    int hitCol = -1, hitRow = -1;
    if (x > m_nOriginX) {
        int edge = m_nOriginX;
        for (int c = m_nFirstCol; c < m_nColCount && edge <= client.right; ++c) {
            edge += ColSpan(c);
            if (x < edge) { hitCol = c; break; }
        }
    } else {
        int edge = m_pColLines[0] - 1;
        for (int c = 0; c < FixedColsThere(); ++c) {
            edge += ColSpan(c);
            if (x < edge) { hitCol = c; break; }
        }
    }
    if (y > m_nOriginY) {
        int edge = m_nOriginY;
        for (int r = m_nFirstRow; r < m_nRowCount && edge <= client.bottom; ++r) {
            edge += RowSpan(r);
            if (y < edge) { hitRow = r; break; }
        }
    } else {
        int edge = m_pRowLines[0] - 1;
        for (int r = 0; r < FixedRowsThere(); ++r) {
            edge += RowSpan(r);
            if (y < edge) { hitRow = r; break; }
        }
    }
    if (hitCol < 0 || hitRow < 0) return FALSE;
    OriginCell(hitCol, hitRow);
    *col = hitCol;
    *row = hitRow;
    return TRUE;
}

BOOL CInputGrid::IsOnDropButton(int col, int row, int x, int y) const
{
    CRect r;
    if (!GetCellRect(col, row, &r)) return FALSE;
    // The button is the rightmost m_nDropButtonWidth pixels of the cell, full height, with the
    // right and bottom edges exclusive.
    return x >= r.right - m_nDropButtonWidth && x < r.right && y >= r.top && y < r.bottom;
}

// ---- moving the current cell ---------------------------------------------------------------------

BOOL CInputGrid::CanLeaveCurrentCell()
{
    // Blocks only a modified, editable number cell whose trimmed text is non-empty and fails
    // IsNumberText. An editor not placed on the current cell never blocks.
    CGridCellEdit* e = m_pActiveEdit;
    if (!e || !e->IsWindow() || e->m_nCol != m_nCurCol || e->m_nRow != m_nCurRow) return TRUE;
    if (!IsEditCell(m_nCurCol, m_nCurRow) || !IsNumberCell(m_nCurCol, m_nCurRow) || !e->GetModify()) return TRUE;
    CString text;
    e->GetWindowText(text);
    text.Trim();
    if (text.IsEmpty() || IsNumberText(text)) return TRUE;
    // Not a number yet ("-", "."): the cell stays open with what was typed, shown selected.
    PlaceCellEditor();
    e->SetSel(0, -1);
    return FALSE;
}

BOOL CInputGrid::CommitEditor()
{
    CGridCellEdit* e = m_pActiveEdit;
    // Uses the editor's own m_nCol and m_nRow, not the current cell, so it still commits to the
    // cell the editor was left on after the current cell has moved. Returns TRUE when there is
    // nothing to commit.
    if (!e || !e->IsWindow() || !IsEditCell(e->m_nCol, e->m_nRow) || !e->GetModify()) return TRUE;
    CString text;
    e->GetWindowText(text);
    return SetCellTextAsValue(e->m_nCol, e->m_nRow, text);
}

void CInputGrid::ScrollTo(int bar, int first)
{
    // Reuses the scroll handler as a thumb drag to row or column first.
    Scroll(bar == SB_VERT, SB_THUMBPOSITION, first);
}

void CInputGrid::ScrollIntoView(int col, int row)
{
    // Restored to its previous value rather than set on, so a caller such as MoveCurrent that has
    // painting off keeps it off.
    int saved = m_bPaintEnabled;
    m_bPaintEnabled = 0;
    // Fixed columns and rows never scroll. A cell beyond either edge becomes the first visible
    // one.
    if (col >= m_nFixedCols && (col < m_nFirstCol || col > m_nLastVisibleCol)) ScrollTo(SB_HORZ, col);
    if (row >= m_nFixedRows && (row < m_nFirstRow || row > m_nLastVisibleRow)) ScrollTo(SB_VERT, row);
    m_bPaintEnabled = saved;
}

void CInputGrid::SetSelectionCells(int left, int top, int right, int bottom)
{
    // Corners are ordered so any drag direction gives the same rect. SetSelection runs only when
    // the rect differs from the current one.
    CRect sel(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
    if (sel.left != m_nSelLeft || sel.right != m_nSelRight || sel.top != m_nSelTop || sel.bottom != m_nSelBottom)
        SetSelection(&sel);
}

// Does not commit or call OnCurrentCellChanged, which callers do after comparing the old and new
// cell. A firstCol or firstRow of 0 or more scrolls there exactly, as paging does; with both
// negative, it scrolls only as far as needed.
BOOL CInputGrid::MoveCurrent(int col, int row, int firstCol, int firstRow)
{
    if (!IsValidCell(col, row) || (col == m_nCurCol && row == m_nCurRow)) return FALSE;
    if (!CanLeaveCurrentCell()) return FALSE;
    if (m_nDropState != GridDropState::Closed) {
        CloseDropList();
        OnListClosed();
    }
    m_nCurCol = m_nSelEndCol = col;
    m_nCurRow = m_nSelEndRow = row;
    m_nSelMode = GridSelMode::Cells;
    int saved = m_bPaintEnabled;
    m_bPaintEnabled = 0;
    if (firstCol >= 0) ScrollTo(SB_HORZ, firstCol);
    if (firstRow >= 0) ScrollTo(SB_VERT, firstRow);
    if (firstCol < 0 && firstRow < 0) ScrollIntoView(col, row);
    SetSelectionCells(col, row, col, row);
    m_bPaintEnabled = saved;
    return TRUE;
}

void CInputGrid::PageRows(BOOL down, int& target, int& first) const
{
    // The page is the visible scrolled height, and rows are summed until they exceed it. With 20
    // px rows, room 100 and current row 10, paging down sums rows 11..15 to 100, row 16 breaks,
    // and bottom is 15.
    int room = GridClientRect().bottom - m_nOriginY;
    int col = m_nCurCol, row = m_nCurRow, sum = 0;
    if (!down) {
        int top = row;
        for (int r = row - 1; r >= m_nFixedRows; --r) {
            sum += RowSpan(r);
            if (sum > room) break;
            top = r;
        }
        // Searching down from top-1 finds the topmost non-Skip row in the page. If that is not
        // above the current row, a single step up is used, and with none the row stays.
        target = FindNextCell(col, top - 1, VK_DOWN);
        if (target >= row) target = FindNextCell(col, row, VK_UP);
        if (target < m_nFixedRows) target = row;
        first = std::max(m_nFixedRows, m_nFirstRow - (row - target));
    } else {
        int bottom = row;
        for (int r = row + 1; r < m_nRowCount; ++r) {
            sum += RowSpan(r);
            if (sum > room) break;
            bottom = r;
        }
        // With bottom 15, the target is 15 unless it is Skip, and the first row advances by 5.
        target = FindNextCell(col, bottom + 1, VK_UP);
        if (target <= row) target = FindNextCell(col, row, VK_DOWN);
        if (target >= m_nRowCount) target = row;
        first = std::min(m_nRowCount - 1, m_nFirstRow + (bottom - row));
    }
}

// Same page search as PageRows, across columns, for Ctrl+PgUp and Ctrl+PgDn.
void CInputGrid::PageCols(BOOL right, int& target, int& first) const
{
    int room = GridClientRect().right - m_nOriginX;
    int col = m_nCurCol, row = m_nCurRow, sum = 0;
    if (!right) {
        int leftmost = col;
        for (int c = col - 1; c >= m_nFixedCols; --c) {
            sum += ColSpan(c);
            if (sum > room) break;
            leftmost = c;
        }
        target = FindNextCell(leftmost - 1, row, VK_RIGHT);
        if (target >= col) target = FindNextCell(col, row, VK_LEFT);
        if (target < m_nFixedCols) target = col;
        first = std::max(m_nFixedCols, m_nFirstCol - (col - target));
    } else {
        int rightmost = col;
        for (int c = col + 1; c < m_nColCount; ++c) {
            sum += ColSpan(c);
            if (sum > room) break;
            rightmost = c;
        }
        target = FindNextCell(rightmost + 1, row, VK_LEFT);
        if (target <= col) target = FindNextCell(col, row, VK_RIGHT);
        if (target >= m_nColCount) target = col;
        first = std::min(m_nColCount - 1, m_nFirstCol + (rightmost - col));
    }
}

// ---- keys ----------------------------------------------------------------------------------

void CInputGrid::ApplyListEntry(const CString& entry)
{
    // ListEdit entries go into the editor, marked modified so a later commit stores them. List
    // cells are written directly.
    if (GetCellType(m_nCurCol, m_nCurRow) == GridCellType::ListEdit) {
        m_pActiveEdit->SetWindowText(entry);
        m_pActiveEdit->SetSel(0, -1);
        m_pActiveEdit->SetModify(TRUE);
    } else {
        PutUsersText(m_nCurCol, m_nCurRow, entry);
    }
}

void CInputGrid::StepListHighlight(int step)
{
    CGridDropList* list = m_pDropList;
    int h = list->GetHighlight();
    // The first step, with no highlight, starts at the entry matching the cell text's prefix
    // (entry 0 if none) without moving. Later steps stop at either end of the list.
    if (h < 0) {
        CString text;
        GetCellText(m_nCurCol, m_nCurRow, text);
        h = std::max(0, list->FindPrefix(text));
        list->SetHighlight(h);
        list->ScrollToTop(h);
    } else {
        int next = h + step;
        if (next < 0 || next >= list->GetCount()) return;
        list->SetHighlight(next);
        list->EnsureHighlightVisible();
        h = next;
    }
    ApplyListEntry(list->GetEntry(h));
}

void CInputGrid::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Keys are ignored during a mouse drag selection.
    if (m_bMouseSelecting) return;
    // Shift gives 1, Ctrl 2 and both 3. An open list forces 0 so that the arrows drive the list.
    int mods = (KeyDown(VK_SHIFT) ? 1 : 0) | (KeyDown(VK_CONTROL) ? 2 : 0);
    if (m_nDropState == GridDropState::Open) mods = 0;
    if (!IsNavigationKey(key)) {
        Default();
        return;
    }
    int oldCol = m_nCurCol, oldRow = m_nCurRow;
    switch (mods) {
    // FALSE means the list consumed the key, so there is no repaint, commit or notification.
    case 0: if (!KeyMove(key, MAKELPARAM(repeat, flags))) return; break;
    case 1: ExtendByShiftKey(key); break;
    case 2: MoveByCtrlKey(key); break;
    default: ExtendByCtrlShiftKey(key); break;
    }
    UpdateWindow();
    // No move: an edit cell in view whose editor is hidden gets it placed again.
    if (m_nCurCol == oldCol && m_nCurRow == oldRow) {
        if (IsCellVisible(m_nCurCol, m_nCurRow) && IsEditCell(m_nCurCol, m_nCurRow) &&
            !(m_pActiveEdit->GetStyle() & WS_VISIBLE))
            PlaceCellEditor();
        return;
    }
    // Runs before OnCurrentCellChanged, so the text goes to the cell the editor was placed on.
    CommitEditor();
    OnCurrentCellChanged();
    if (key == VK_RIGHT && IsEditCell(m_nCurCol, m_nCurRow)) {
        // The whole text selected with its beginning in view.
        m_pActiveEdit->SetSel(m_pActiveEdit->GetWindowTextLength(), 0);
    }
}

// Returns FALSE only when the open list consumed the key, and TRUE otherwise, even when nothing
// moved.
BOOL CInputGrid::KeyMove(UINT key, LPARAM lParam)
{
    int col = m_nCurCol, row = m_nCurRow;
    if (m_nDropState == GridDropState::Open && m_pDropList) {
        switch (key) {
        case VK_UP: StepListHighlight(-1); return FALSE;
        case VK_DOWN: StepListHighlight(1); return FALSE;
        case VK_HOME: case VK_END:
            // In an editable cell, Home and End leave the list and move the cell, and MoveCurrent
            // then closes the list.
            if (IsEditCell(col, row)) break;
            m_pDropList->SetHighlight(key == VK_HOME ? 0 : m_pDropList->GetCount() - 1);
            m_pDropList->EnsureHighlightVisible();
            ApplyListEntry(m_pDropList->GetEntry(m_pDropList->GetHighlight()));
            return FALSE;
        case VK_PRIOR: case VK_NEXT: {
            m_pDropList->SendMessage(WM_VSCROLL, MAKEWPARAM(key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 32767), 0);
            CString chosen;
            // m_pDropList is checked again because the scroll message may have changed it.
            if (m_pDropList && m_pDropList->GetChosenText(chosen)) ApplyListEntry(chosen);
            return FALSE;
        }
        // Any other key closes the list, then is handled as a normal move.
        default:
            CloseDropList();
            OnListClosed();
            break;
        }
    }
    switch (key) {
    case VK_LEFT: case VK_RIGHT:
        // While the grid itself has the focus on an edit cell, Left and Right go to the editor to
        // move its caret rather than the cell.
        if (GetFocus() == this && IsEditCell(col, row)) {
            m_pActiveEdit->PostMessage(WM_KEYDOWN, key, lParam);
            return TRUE;
        }
        MoveCurrent(FindNextCell(col, row, key), row);
        break;
    case VK_UP: case VK_DOWN: MoveCurrent(col, FindNextCell(col, row, key)); break;
    case VK_HOME: case VK_END: {
        int found = -1;
        // Home stops at the first non-Skip column in the row, and End keeps the last one.
        for (int c = m_nFixedCols; c < m_nColCount; ++c)
            if (GetCellType(c, row) != GridCellType::Skip) {
                found = c;
                if (key == VK_HOME) break;
            }
        if (found >= 0) MoveCurrent(found, row);
        break;
    }
    case VK_PRIOR: case VK_NEXT: {
        int target = row, first = m_nFirstRow;
        PageRows(key == VK_NEXT, target, first);
        MoveCurrent(col, target, -1, first);
        break;
    }
    default: break;
    }
    return TRUE;
}

void CInputGrid::MoveByCtrlKey(UINT key)
{
    int col = m_nCurCol, row = m_nCurRow;
    switch (key) {
    // Ctrl+Home and Ctrl+End go to the corner cells without a Skip check, since MoveCurrent tests
    // only IsValidCell.
    case VK_LEFT: case VK_RIGHT: MoveCurrent(FindNextCell(col, row, key), row); break;
    case VK_UP: case VK_DOWN: {
        int found = -1;
        for (int r = m_nFixedRows; r < m_nRowCount; ++r)
            if (GetCellType(col, r) != GridCellType::Skip) {
                found = r;
                if (key == VK_UP) break;
            }
        if (found >= 0) MoveCurrent(col, found);
        break;
    }
    case VK_HOME: MoveCurrent(m_nFixedCols, m_nFixedRows); break;
    case VK_END: MoveCurrent(m_nColCount - 1, m_nRowCount - 1); break;
    case VK_PRIOR: case VK_NEXT: {
        int target = col, first = m_nFirstCol;
        PageCols(key == VK_NEXT, target, first);
        MoveCurrent(target, row, first, -1);
        break;
    }
    default: break;
    }
}

// The anchor row is the current row, and the selection's columns are kept. In Columns or All mode
// only the end is recorded.
void CInputGrid::ExtendRows(int end)
{
    m_nSelEndRow = end;
    if (m_nSelMode == GridSelMode::Cells || m_nSelMode == GridSelMode::Rows)
        SetSelectionCells(m_nSelLeft, m_nCurRow, m_nSelRight, end);
}

// The anchor column is the current column, and the selection's rows are kept. In Rows or All mode
// only the end is recorded.
void CInputGrid::ExtendCols(int end)
{
    m_nSelEndCol = end;
    if (m_nSelMode == GridSelMode::Cells || m_nSelMode == GridSelMode::Columns)
        SetSelectionCells(m_nCurCol, m_nSelTop, end, m_nSelBottom);
}

// Moves only the selection end; the current cell stays as the anchor.
void CInputGrid::ExtendByShiftKey(UINT key)
{
    switch (key) {
    case VK_UP: case VK_DOWN:
        ExtendRows(std::max(m_nFixedRows, std::min(m_nRowCount - 1, m_nSelEndRow + (key == VK_UP ? -1 : 1))));
        ScrollIntoView(m_nSelEndCol, m_nSelEndRow);
        break;
    case VK_HOME: case VK_END:
        ExtendCols(key == VK_HOME ? m_nFixedCols : m_nColCount - 1);
        ScrollIntoView(m_nSelEndCol, m_nSelEndRow);
        break;
    case VK_PRIOR: case VK_NEXT: {
        BOOL up = key == VK_PRIOR;
        int bound = up ? m_nFixedRows : m_nRowCount - 1;
        // Counting starts at the end row itself and stops at the first sum reaching the room. With
        // 20 px rows and room 100 from row 10 down, rows 10..14 sum 100, so end is 14 and the view
        // scrolls by 4.
        if (m_nSelEndRow == bound) break;
        int room = GridClientRect().bottom - m_nOriginY, sum = 0, end = m_nSelEndRow;
        for (int r = m_nSelEndRow;; r += up ? -1 : 1) {
            sum += RowSpan(r);
            end = r;
            if (sum >= room || r == bound) break;
        }
        int moved = end - m_nSelEndRow;
        ExtendRows(end);
        UpdateWindow();
        ScrollTo(SB_VERT, m_nFirstRow + moved);
        break;
    }
    case VK_LEFT: case VK_RIGHT:
        // In a List cell, Shift+Left or Shift+Right extends by a column. Elsewhere the key goes to
        // the editor to select text, and the selection end is reset to the current cell.
        if (GetCellType(m_nCurCol, m_nCurRow) == GridCellType::List) {
            ExtendByCtrlShiftKey(key);
        } else {
            m_pActiveEdit->PostMessage(WM_KEYDOWN, key, 0);
            m_nSelEndCol = m_nCurCol;
            m_nSelEndRow = m_nCurRow;
        }
        break;
    default: break;
    }
}

// Page keys scroll explicitly and return early, skipping the ScrollIntoView at the end.
void CInputGrid::ExtendByCtrlShiftKey(UINT key)
{
    switch (key) {
    case VK_LEFT: case VK_RIGHT:
        ExtendCols(std::max(m_nFixedCols, std::min(m_nColCount - 1, m_nSelEndCol + (key == VK_LEFT ? -1 : 1))));
        break;
    case VK_UP: case VK_DOWN: ExtendRows(key == VK_UP ? m_nFixedRows : m_nRowCount - 1); break;
    case VK_HOME: case VK_END: {
        int endCol = key == VK_HOME ? m_nFixedCols : m_nColCount - 1;
        int endRow = key == VK_HOME ? m_nFixedRows : m_nRowCount - 1;
        m_nSelEndCol = endCol;
        m_nSelEndRow = endRow;
        if (m_nSelMode == GridSelMode::Cells) SetSelectionCells(m_nCurCol, m_nCurRow, endCol, endRow);
        else if (m_nSelMode == GridSelMode::Columns) SetSelectionCells(m_nCurCol, m_nSelTop, endCol, m_nSelBottom);
        else if (m_nSelMode == GridSelMode::Rows) SetSelectionCells(m_nSelLeft, m_nCurRow, m_nSelRight, endRow);
        break;
    }
    case VK_PRIOR: case VK_NEXT: {
        BOOL left = key == VK_PRIOR;
        int bound = left ? m_nFixedCols : m_nColCount - 1;
        int room = GridClientRect().right - m_nOriginX, sum = 0, end = m_nSelEndCol;
        // Starts one column past the end and takes only whole columns that fit; when the end is
        // already at the bound, nothing moves.
        for (int c = m_nSelEndCol + (left ? -1 : 1); m_nSelEndCol != bound && c >= m_nFixedCols && c < m_nColCount;
             c += left ? -1 : 1) {
            sum += ColSpan(c);
            if (sum > room) break;
            end = c;
        }
        int moved = end - m_nSelEndCol;
        ExtendCols(end);
        int first = std::max(m_nFixedCols, std::min(m_nColCount - 1, m_nFirstCol + moved));
        ScrollTo(SB_HORZ, first);
        return;
    }
    default: break;
    }
    ScrollIntoView(m_nSelEndCol, m_nSelEndRow);
}

void CInputGrid::OnSysKeyDown(UINT key, UINT, UINT)
{
    int type = GetCellType(m_nCurCol, m_nCurRow);
    // Only Alt+Up and Alt+Down on list cells are handled; other system keys go to Default.
    if ((key != VK_UP && key != VK_DOWN) || (type != GridCellType::ListEdit && type != GridCellType::List)) {
        Default();
        return;
    }
    if (!IsCellVisible(m_nCurCol, m_nCurRow)) return;
    // A pressed button state (ButtonDown or ButtonLeft) matches neither branch and is left alone.
    // The state becomes Open only if a list was created.
    if (m_nDropState == GridDropState::Closed) {
        OpenDropList(m_nCurCol, m_nCurRow);
        if (m_pDropList) m_nDropState = GridDropState::Open;
    } else if (m_nDropState == GridDropState::Open) {
        CloseDropList();
        OnListClosed();
    }
    if (type == GridCellType::List) InvalidateCell(m_nCurCol, m_nCurRow);
}

void CInputGrid::OnChar(UINT ch, UINT repeat, UINT flags)
{
    int type = GetCellType(m_nCurCol, m_nCurRow);
    switch (ch) {
    case VK_TAB: {
        if (m_nDropState == GridDropState::Open) {
            CloseDropList();
            OnListClosed();
        }
        // The editor text is committed before the focus moves on.
        if (m_pActiveEdit->GetModify() && IsEditCell(m_nCurCol, m_nCurRow)) {
            CString text;
            m_pActiveEdit->GetWindowText(text);
            // A text that is not a number keeps the focus in its cell.
            if (!SetCellTextAsValue(m_nCurCol, m_nCurRow, text) && !CanLeaveCurrentCell()) return;
            m_pActiveEdit->SetSel(0, -1);
        }
        // With lParam FALSE, wParam 1 moves the dialog focus to the previous control and 0 to the
        // next.
        if (CWnd* parent = GetParent()) parent->SendMessage(WM_NEXTDLGCTL, KeyDown(VK_SHIFT) ? 1 : 0, FALSE);
        return;
    }
    case VK_RETURN: case VK_ESCAPE:
        if (m_nDropState == GridDropState::Open) {
            CloseDropList();
            if (type == GridCellType::ListEdit) {
                CString text;
                m_pActiveEdit->GetWindowText(text);
                // The editor text is stored directly without SetCellTextAsValue, and the cell is
                // marked edited only if the editor was modified.
                m_pTexts[(size_t)Index(m_nCurCol, m_nCurRow)] = text;
                if (m_pActiveEdit->GetModify()) MarkEdited(m_nCurCol, m_nCurRow);
            } else {
                InvalidateCell(m_nCurCol, m_nCurRow);
            }
            OnListClosed();
        } else if (CWnd* parent = GetParent()) {
            parent->PostMessage(WM_COMMAND, IDOK, 0);
        }
        return;
    default: break;
    }
    if (ch == VK_SPACE && type == GridCellType::Toggle) {
        ToggleCell(m_nCurCol, m_nCurRow);
        return;
    }
    // Any other character is posted to the editor, so typing starts editing without a click.
    ScrollIntoView(m_nCurCol, m_nCurRow);
    m_pActiveEdit->PostMessage(WM_CHAR, ch, MAKELPARAM(repeat, flags));
}

// ---- mouse ---------------------------------------------------------------------------------

BOOL CInputGrid::PointInList(CPoint point, CPoint& inList) const
{
    // The list is a child of the top-level host, so the point is compared in screen coordinates,
    // then given in the list's client coordinates.
    if (!m_pDropList || !m_pDropList->IsWindow()) return FALSE;
    CPoint p = point;
    ClientToScreen(&p);
    CRect r;
    m_pDropList->GetWindowRect(&r);
    if (!r.PtInRect(p)) return FALSE;
    m_pDropList->ScreenToClient(&p);
    inList = p;
    return TRUE;
}

void CInputGrid::OnLButtonDown(UINT flags, CPoint point)
{
    if (!HasFocusWithin()) SetFocus();
    // With the list open, a click inside it goes to the list, and any other click closes it. In a
    // List cell that click does nothing more. In other cells a click on the drop button or outside
    // the client area also stops there.
    if (m_nDropState == GridDropState::Open) {
        CPoint inList;
        if (PointInList(point, inList)) {
            m_pDropList->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(inList.x, inList.y));
            return;
        }
        CloseDropList();
        if (GetCellType(m_nCurCol, m_nCurRow) == GridCellType::List) {
            InvalidateCell(m_nCurCol, m_nCurRow);
            return;
        }
        CRect client;
        GetClientRect(&client);
        if (IsOnDropButton(m_nCurCol, m_nCurRow, point.x, point.y) || !client.PtInRect(point)) return;
    }
    SetCapture();
    m_ptLastDown = point;
    int col = 0, row = 0;
    if (!HitTest(point.x, point.y, &col, &row)) return;
    int type = GetCellType(col, row);
    if (type == GridCellType::Skip) return;
    BOOL shift = (flags & MK_SHIFT) != 0;
    // Shift-clicks in the data area extend rather than move, so only a real move, apart from a
    // shift-click on the corner, must pass CanLeaveCurrentCell.
    BOOL moves = !(col == m_nCurCol && row == m_nCurRow) && !(shift && col >= m_nFixedCols && row >= m_nFixedRows);
    if (moves && !(col < m_nFixedCols && row < m_nFixedRows && shift) && !CanLeaveCurrentCell()) {
        ReleaseCapture();
        return;
    }
    // In a List cell a click anywhere opens the list; in a ListEdit cell only the button does.
    BOOL onButton = (type == GridCellType::ListEdit && IsOnDropButton(col, row, point.x, point.y)) ||
                    type == GridCellType::List;
    if (onButton && !shift) {
        if (col == m_nCurCol && row == m_nCurRow) {
            OpenDropList(col, row);
            // ButtonDown persists until release or a drag onto the items, both handled by the
            // mouse handlers.
            if (m_pDropList) m_nDropState = GridDropState::ButtonDown;
            if (type == GridCellType::List) InvalidateCell(col, row);
        } else {
            // The first press moves the current cell; the posted one opens its list.
            PostMessage(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
            PostMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
            m_bMouseSelecting = 1;
        }
    } else {
        m_bMouseSelecting = 1;
    }
    // Runs even when the list is being opened, so the press also sets the selection.
    MouseSelect(col, row, flags);
}

void CInputGrid::MouseSelect(int col, int row, UINT flags)
{
    BOOL shift = (flags & MK_SHIFT) != 0;
    int oldCol = m_nCurCol, oldRow = m_nCurRow;
    int lastCol = m_nColCount - 1, lastRow = m_nRowCount - 1;
    // A header click repaints the old current cell.
    BOOL header = col < m_nFixedCols || row < m_nFixedRows;
    if (header) {
        int saved = m_bPaintEnabled;
        m_bPaintEnabled = 0;
        InvalidateCell(oldCol, oldRow);
        m_bPaintEnabled = saved;
    }
    // The corner selects everything; a row header selects whole rows and a column header whole
    // columns. Without Shift, the current cell moves to the first scrolled cell of that band.
    if (col < m_nFixedCols && row < m_nFixedRows) {
        m_nSelMode = GridSelMode::All;
        if (!shift) {
            m_nCurCol = m_nFirstCol;
            m_nCurRow = m_nFirstRow;
        }
        SetSelectionCells(m_nFixedCols, m_nFixedRows, lastCol, lastRow);
    } else if (col < m_nFixedCols) {
        m_nSelMode = GridSelMode::Rows;
        int blockEnd = row;
        while (blockEnd + 1 < m_nRowCount && m_pCellHeights[(size_t)Index(col, blockEnd + 1)] == 0) ++blockEnd;
        if (!shift) {
            m_nCurCol = m_nFirstCol;
            m_nCurRow = row;
            SetSelectionCells(m_nFixedCols, row, lastCol, blockEnd);
        } else {
            SetSelectionCells(m_nFixedCols, std::min(m_nCurRow, row), lastCol, std::max(m_nCurRow, blockEnd));
        }
    } else if (row < m_nFixedRows) {
        m_nSelMode = GridSelMode::Columns;
        int blockEnd = col;
        while (blockEnd + 1 < m_nColCount && m_pCellWidths[(size_t)Index(blockEnd + 1, row)] == 0) ++blockEnd;
        if (!shift) {
            m_nCurCol = col;
            m_nCurRow = m_nFirstRow;
            SetSelectionCells(col, m_nFixedRows, blockEnd, lastRow);
        } else {
            SetSelectionCells(std::min(m_nCurCol, col), m_nFixedRows, std::max(m_nCurCol, blockEnd), lastRow);
        }
    } else {
        m_nSelMode = GridSelMode::Cells;
        if (!shift) {
            m_nCurCol = col;
            m_nCurRow = row;
        }
        SetSelectionCells(m_nCurCol, m_nCurRow, col, row);
    }
    m_nSelEndCol = col;
    m_nSelEndRow = row;
    // Commit and notification happen only when the current cell changed.
    if (m_nCurCol != oldCol || m_nCurRow != oldRow) {
        CommitEditor();
        OnCurrentCellChanged();
    }
}

int CInputGrid::DragColumn(int x) const
{
    int col = 0, row = 0;
    // Hit-tested just inside the scrolled side of the origin. Outside the visible columns, the
    // result is the next hidden column past the edge, so each mouse move extends by one while
    // ScrollIntoView scrolls.
    if (HitTest(x, m_nOriginY + 1, &col, &row) && col >= m_nFirstCol && col <= m_nLastVisibleCol) return col;
    // Past an edge the selection runs on into the hidden columns.
    if (x > m_nOriginX) return std::min(m_nLastVisibleCol + 1, m_nColCount - 1);
    return std::max(m_nFirstCol - 1, m_nFixedCols);
}

int CInputGrid::DragRow(int y) const
{
    int col = 0, row = 0;
    // Same as DragColumn, for rows.
    if (HitTest(m_nOriginX + 1, y, &col, &row) && row >= m_nFirstRow && row <= m_nLastVisibleRow) return row;
    if (y > m_nOriginY) return std::min(m_nLastVisibleRow + 1, m_nRowCount - 1);
    return std::max(m_nFirstRow - 1, m_nFixedRows);
}

void CInputGrid::OnMouseMove(UINT flags, CPoint point)
{
    // A move reported at the press point is ignored once; the stored point is then overwritten so
    // later moves there are processed.
    if (point == m_ptLastDown) {
        m_ptLastDown.x = 32767;
        return;
    }
    CPoint inList;
    switch (m_nDropState) {
    // The pressed drop button toggles between ButtonDown and ButtonLeft as the pointer leaves or
    // returns. Dragging from ButtonLeft onto the item area switches to Open and hands the list a
    // press and a move so it tracks the drag.
    case GridDropState::ButtonDown:
        if (!IsOnDropButton(m_nCurCol, m_nCurRow, point.x, point.y)) {
            m_nDropState = GridDropState::ButtonLeft;
            InvalidateCell(m_nCurCol, m_nCurRow);
        }
        return;
    case GridDropState::ButtonLeft:
        if (IsOnDropButton(m_nCurCol, m_nCurRow, point.x, point.y)) {
            m_nDropState = GridDropState::ButtonDown;
            InvalidateCell(m_nCurCol, m_nCurRow);
        } else if (PointInList(point, inList)) {
            CRect items;
            m_pDropList->GetItemArea(&items);
            if (items.PtInRect(inList)) {
                m_nDropState = GridDropState::Open;
                m_pDropList->PostMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(-1, inList.y));
                m_pDropList->PostMessage(WM_MOUSEMOVE, flags, MAKELPARAM(inList.x, inList.y));
            }
        }
        return;
    case GridDropState::Open:
        if (PointInList(point, inList)) m_pDropList->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(inList.x, inList.y));
        return;
    default: break;
    }
    // Drag selection needs the left button held and a drag begun in OnLButtonDown.
    if (!(flags & MK_LBUTTON) || !m_bMouseSelecting) return;
    m_ptLastDown.x = 32767;
    int col = DragColumn(point.x), row = DragRow(point.y);
    BOOL changed = FALSE;
    if (col != m_nSelEndCol) {
        ExtendCols(col);
        changed = TRUE;
    }
    if (row != m_nSelEndRow) {
        ExtendRows(row);
        changed = TRUE;
    }
    if (changed) {
        UpdateWindow();
        ScrollIntoView(m_nSelEndCol, m_nSelEndRow);
    }
}

int CInputGrid::ReleaseColumn(int x) const
{
    CRect client = GridClientRect();
    // Walks left from the first scrolled column through the hidden ones. With first column 5,
    // origin 100, columns 60 wide and x 30, the edges fall to 40 and then -20, giving column 3.
    if (x < m_nOriginX) {
        // The hidden columns laid out leftward from the area's edge.
        int col = m_nFirstCol, edge = m_nOriginX;
        while (col > m_nFixedCols && x < edge) edge -= ColSpan(--col);
        return col;
    }
    // Past the right edge gives the last column; inside, a miss gives the column after the last
    // visible one.
    if (x >= client.right) return m_nColCount - 1;
    int c = 0, r = 0;
    if (HitTest(x, m_nOriginY + 1, &c, &r)) return c;
    return std::min(m_nLastVisibleCol + 1, m_nColCount - 1);
}

int CInputGrid::ReleaseRow(int y) const
{
    CRect client = GridClientRect();
    // Same as ReleaseColumn, upward through hidden rows, with the last row below the client area.
    if (y < m_nOriginY) {
        int row = m_nFirstRow, edge = m_nOriginY;
        while (row > m_nFixedRows && y < edge) edge -= RowSpan(--row);
        return row;
    }
    if (y >= client.bottom) return m_nRowCount - 1;
    int c = 0, r = 0;
    if (HitTest(m_nOriginX + 1, y, &c, &r)) return r;
    return std::min(m_nLastVisibleRow + 1, m_nRowCount - 1);
}

void CInputGrid::OnLButtonUp(UINT, CPoint point)
{
    m_bMouseSelecting = 0;
    // Releasing after a press on the drop button leaves the list open for a later click.
    if (m_nDropState == GridDropState::ButtonDown || m_nDropState == GridDropState::ButtonLeft) {
        m_nDropState = GridDropState::Open;
        InvalidateCell(m_nCurCol, m_nCurRow);
        return;
    }
    // A release while the list is open applies the chosen entry, if any, and closes the list,
    // which also releases capture.
    if (m_nDropState == GridDropState::Open) {
        CString chosen;
        if (m_pDropList && m_pDropList->GetChosenText(chosen)) ApplyListEntry(chosen);
        CloseDropList();
        OnListClosed();
        return;
    }
    ReleaseCapture();
    // Otherwise the drag ends, and the selection end is clamped out of the fixed columns and rows.
    m_nSelEndCol = std::max(m_nFixedCols, ReleaseColumn(point.x));
    m_nSelEndRow = std::max(m_nFixedRows, ReleaseRow(point.y));
}

void CInputGrid::OnLButtonDblClk(UINT flags, CPoint point)
{
    int type = GetCellType(m_nCurCol, m_nCurRow);
    if (type == GridCellType::ListEdit || type == GridCellType::List) {
        // On a list cell, a double-click on the button or with the list open is treated as a press
        // so the list toggles.
        if (IsOnDropButton(m_nCurCol, m_nCurRow, point.x, point.y) || m_nDropState == GridDropState::Open) {
            OnLButtonDown(flags, point);
            return;
        }
    } else if (type == GridCellType::Toggle) {
        CRect r;
        if (GetCellRect(m_nCurCol, m_nCurRow, &r) && r.PtInRect(point)) ToggleCell(m_nCurCol, m_nCurRow);
    }
    Default();
}

// ---- focus -------------------------------------------------------------------------------------

void CInputGrid::OnSetFocus(CWnd* oldWnd)
{
    InvalidateCell(m_nCurCol, m_nCurRow);
    // Focus coming back from one of the grid's own child windows does not place the editor again,
    // which would set its focus once more.
    if (oldWnd && oldWnd->GetParent() == this) return;
    if (IsCellVisible(m_nCurCol, m_nCurRow)) PlaceCellEditor();
}

void CInputGrid::OnKillFocus(CWnd* newWnd)
{
    // Closes an open list without OnListClosed, and hides the editor unless the focus is moving
    // into it.
    if (m_nDropState == GridDropState::Open) CloseDropList();
    if (m_pActiveEdit && newWnd != m_pActiveEdit && m_pActiveEdit->IsWindow()) m_pActiveEdit->ShowWindow(SW_HIDE);
    InvalidateCell(m_nCurCol, m_nCurRow);
}

void CInputGrid::OnShowWindow(BOOL show, UINT)
{
    Default();
    // An editor never placed (m_nCol == -1) is set up through OnCurrentCellChanged when the grid
    // is shown.
    if (show && m_pActiveEdit && m_pActiveEdit->m_nCol == -1) OnCurrentCellChanged();
}
