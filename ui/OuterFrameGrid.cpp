/*
 * Keeps the outer-frame table's previous cell so that each move can act on the cell just left. It
 * also serves the per-column hints and re-checks the page's next button after every mouse release
 * and key press. CreateFromControl seeds the previous cell, and OnCurrentCellChanged reads it and
 * then refreshes it. UpdateNextButton reads the ring column together with m_nVerticalBeamSel,
 * which the page must keep current.
 */
#include "ui/OuterFrameGrid.h"

#include "model/InputRanges.h"
#include "model/ProjectModel.h"

namespace {

// HasRingMember reads this absolute column, whereas OnCurrentCellChanged finds the ring column
// relative to m_nFixedCols.
const int kRingColumn = 3;
// Control ID of the parent's next button, looked up with GetDlgItem.
const int kNextButton = 1005;
// The only value of g_ShaftShape for which the next button is enabled or disabled.
const int kRectangularShaft = 2;

}  // namespace

BEGIN_MESSAGE_MAP(COuterFrameGrid, CColumnHintGrid)
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL COuterFrameGrid::CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows)
{
    BOOL created = CInputGrid::CreateFromControl(parent, controlId, cols, rows, fixedCols, fixedRows);
    if (created) {
        // Seeding the previous cell makes the first move compare against the real start cell
        // rather than -1.
        m_nPrevCol = m_nCurCol;
        m_nPrevRow = m_nCurRow;
    }
    return created;
}

LPCTSTR COuterFrameGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kFrameDepthField.hint;
    case 2: case 3: return " 登録部材ﾃﾞｰﾀより選択";
    case 4: return kRingPitchField.hint;
    default: return nullptr;
    }
}

void COuterFrameGrid::OnCurrentCellChanged()
{
    CString ring;
    // The pitch cell to the right is cleared and repainted only when the cell just left is the
    // ring column and its text is empty.
    if (m_nPrevCol == m_nFixedCols + 2 && GetCellText(m_nPrevCol, m_nPrevRow, ring) && ring.IsEmpty()) {
        SetCellText(m_nPrevCol + 1, m_nPrevRow, "");
        InvalidateCell(m_nPrevCol + 1, m_nPrevRow);
    }
    CColumnHintGrid::OnCurrentCellChanged();
    // This is recorded after the work above, so the next move sees this cell as the one it left.
    m_nPrevCol = m_nCurCol;
    m_nPrevRow = m_nCurRow;
}

BOOL COuterFrameGrid::HasRingMember()
{
    CString text;
    for (int r = m_nFixedRows; r < m_nRowCount; ++r)
        if (GetCellText(kRingColumn, r, text) && !text.IsEmpty()) return TRUE;
    return FALSE;
}

void COuterFrameGrid::OnLButtonUp(UINT flags, CPoint point)
{
    CInputGrid::OnLButtonUp(flags, point);
    UpdateNextButton();
}

void COuterFrameGrid::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CInputGrid::OnKeyDown(key, repeat, flags);
    UpdateNextButton();
}

void COuterFrameGrid::UpdateNextButton()
{
    // For other shaft shapes the button keeps whatever state it has.
    if (g_ShaftShape != kRectangularShaft) return;
    CWnd* parent = GetParent();
    CWnd* next = parent ? parent->GetDlgItem(kNextButton) : nullptr;
    // A missing parent or button leaves nothing to enable.
    if (next) next->EnableWindow(HasRingMember() || m_nVerticalBeamSel != 0);
}
