// CInputGrid: creation, sizes, merging and the cell model.
#include "ui/InputGrid.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ui/Backend.h"
#include "ui/FormatSpec.h"
#include "ui/GridDropList.h"

namespace {

// The window class of the grid: a plain window that paints itself.
const char kGridClass[] = "ZelkoraInputGrid";

// WS_TABSTOP and WS_GROUP let dialog keyboard navigation reach the grid, and WS_CLIPCHILDREN keeps
// the grid's painting off its child editors.
const DWORD kGridStyle = WS_CHILD | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP;

}  // namespace

BEGIN_MESSAGE_MAP(CInputGrid, CWnd)
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CInputGrid::CInputGrid()
{
    // The drop button is as wide as a horizontal scroll bar is high.
    m_nDropButtonWidth = ::GetSystemMetrics(SM_CYHSCROLL);
    // The colour table is filled from system colours; only index 6 is a fixed red.
    m_clr[0] = ::GetSysColor(COLOR_BTNFACE);
    m_clr[1] = ::GetSysColor(COLOR_BTNFACE);
    m_clr[2] = ::GetSysColor(COLOR_WINDOW);
    m_clr[3] = ::GetSysColor(COLOR_BTNFACE);
    m_clr[4] = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clr[5] = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clr[6] = RGB(255, 0, 0);
    m_clr[7] = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clr[8] = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    // This system behaves as the NT family of the platform the design was made for.
    m_nWinMajor = 5;
    m_nWinPlatform = 2;
    // With the platform set to 2 just above, this is always 1.
    m_nScrollLimitFix = m_nWinPlatform != 0 ? 1 : 0;
}

CInputGrid::~CInputGrid()
{
    // The drop list is closed while the grid's window still exists. The fonts are deleted only
    // after the windows that draw with them are gone.
    CloseDropList();
    if (IsWindow()) DestroyWindow();
    delete m_pFont;
    delete m_pSmallFont;
}

BOOL CInputGrid::CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows)
{
    if (!parent) return FALSE;
    // The grid takes the placeholder control's rectangle and control id.
    CWnd* placeholder = parent->GetDlgItem(controlId);
    if (!placeholder) return FALSE;
    CRect rect;
    placeholder->GetWindowRect(&rect);
    // Window rectangles are in screen coordinates, and the child needs them relative to the
    // dialog's client area.
    parent->ScreenToClient(&rect);
    if (!CreateGrid(rect, parent, (UINT)controlId, cols, rows, fixedCols, fixedRows)) return FALSE;
    // The grid takes the placeholder's place in the tab order.
    SetWindowPos(placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The placeholder is destroyed only after the grid was created; on failure it stays on the
    // dialog.
    placeholder->DestroyWindow();
    return TRUE;
}

BOOL CInputGrid::CreateGrid(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols, int fixedRows)
{
    return CreateGridWindow(rect, parent, id, cols, rows, fixedCols, fixedRows, kGridStyle);
}

BOOL CInputGrid::CreateGridWindow(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols,
                                  int fixedRows, DWORD style)
{
    // Zero columns or rows are accepted; negative counts are refused.
    if (cols < 0 || rows < 0) return FALSE;
    if (!m_pFont) {
        LOGFONT lf;
        // The parent's font is used, or the stock GUI font when there is no parent or it has no
        // font.
        CFont* parentFont = parent ? parent->GetFont() : nullptr;
        if (!parentFont) parentFont = CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT));
        parentFont->GetLogFont(&lf);
        // The absolute value is taken because lfHeight may be negative, which requests a character
        // height.
        m_nFontHeight = std::abs((int)lf.lfHeight);
        m_pFont = new CFont;
        m_pFont->CreateFontIndirect(&lf);
        // The small font is 80% of the main one; lfHeight -12 gives -9, since the cast truncates
        // toward zero. lfWidth 0 lets the font mapper choose the width.
        lf.lfHeight = (LONG)(lf.lfHeight * 0.8);
        lf.lfWidth = 0;
        m_pSmallFont = new CFont;
        m_pSmallFont->CreateFontIndirect(&lf);
    }
    // Set only when no default height is set yet: a 12-pixel font gives rows 16 pixels high.
    if (m_nDefaultRowHeight == 0) m_nDefaultRowHeight = m_nFontHeight + 4;
    m_nColCount = cols;
    m_nRowCount = rows;
    m_nFixedCols = fixedCols;
    m_nFixedRows = fixedRows;
    // The current cell, the selection and the first visible cell all start at the first non-fixed
    // cell.
    m_nCurCol = m_nSelLeft = m_nSelRight = m_nSelEndCol = m_nFirstCol = fixedCols;
    m_nCurRow = m_nSelTop = m_nSelBottom = m_nSelEndRow = m_nFirstRow = fixedRows;
    m_nLastVisibleCol = fixedCols;
    m_nLastVisibleRow = fixedRows;
    m_nSelMode = GridSelMode::Cells;
    // The cells are allocated before the window exists, so any message sent during creation
    // already finds the arrays sized.
    AllocateCells(cols, rows);
    if (!CreateEx(0, kGridClass, "", style, rect, parent, id)) return FALSE;
    SetFont(m_pFont, FALSE);
    UpdateLayout();
    // Single-line edits align right and centre here, so the three editors need no multi-line style.
    CRect none(0, 0, 0, 0);
    m_editLeft.Create(WS_CHILD | ES_AUTOHSCROLL, none, this, 0);
    m_editCenter.Create(WS_CHILD | ES_CENTER | ES_AUTOHSCROLL, none, this, 1);
    m_editRight.Create(WS_CHILD | ES_RIGHT | ES_AUTOHSCROLL, none, this, 2);
    for (CGridCellEdit* e : {&m_editLeft, &m_editCenter, &m_editRight}) e->SetFont(m_pFont, FALSE);
    m_editLeft.SetMargins(0, 0);
    m_pActiveEdit = &m_editLeft;
    // The active editor starts on the left-aligned control and on no cell (-1, -1).
    m_pActiveEdit->m_nCol = m_pActiveEdit->m_nRow = -1;
    return TRUE;
}

void CInputGrid::AllocateCells(int cols, int rows)
{
    // Each per-cell array holds cols * rows entries.
    size_t n = (size_t)cols * (size_t)rows;
    m_pTexts.assign(n, CString());
    m_pFormats.assign(n, CString());
    m_pStates.assign(n, GridCellState());
    m_pTypes.assign(n, GridCellType::Edit);
    m_pListIds.assign(n, 0);
    m_pAligns.assign(n, GridAlign::Left);
    m_pMarks.assign(n, 0);
    m_pCellWidths.assign(n, m_nDefaultColWidth);
    m_pCellHeights.assign(n, m_nDefaultRowHeight);
    m_pRightBorders.assign(n, m_nDefaultLineWidth);
    m_pBottomBorders.assign(n, m_nDefaultLineWidth);
    m_pColWidths.assign((size_t)cols, m_nDefaultColWidth);
    m_pRowHeights.assign((size_t)rows, m_nDefaultRowHeight);
    // There is one more line than columns or rows: line i lies before column i, and line n after
    // the last of n.
    m_pColLines.assign((size_t)cols + 1, m_nDefaultLineWidth);
    m_pRowLines.assign((size_t)rows + 1, m_nDefaultLineWidth);
}

BOOL CInputGrid::SetColCount(int n)
{
    // At least one non-fixed column must remain.
    if (n <= m_nFixedCols) return FALSE;
    if (n == m_nColCount) return TRUE;
    // Cells are stored column by column, so whole columns come and go at the end.
    size_t cells = (size_t)n * (size_t)m_nRowCount;
    if (n > m_nColCount) {
        for (int c = m_nColCount; c < n; ++c) {
            m_pColWidths.push_back(m_nDefaultColWidth);
            m_pColLines.push_back(m_nDefaultLineWidth);
            for (int r = 0; r < m_nRowCount; ++r) {
                m_pCellWidths.push_back(m_nDefaultColWidth);
                // A new column's cells take their row's height and bottom line, and the default
                // width and right line.
                m_pCellHeights.push_back(m_pRowHeights[(size_t)r]);
                m_pRightBorders.push_back(m_nDefaultLineWidth);
                m_pBottomBorders.push_back(m_pRowLines[(size_t)r + 1]);
            }
        }
        m_pTexts.resize(cells);
        m_pFormats.resize(cells);
        m_pStates.resize(cells);
        m_pTypes.resize(cells, GridCellType::Edit);
        m_pListIds.resize(cells, 0);
        m_pAligns.resize(cells, GridAlign::Left);
        m_pMarks.resize(cells, 0);
    } else {
        // Shrinking trims the tail of each per-cell array; because cells are stored column by
        // column, that drops whole trailing columns.
        for (auto* v : {&m_pTypes, &m_pListIds, &m_pAligns, &m_pMarks, &m_pCellWidths, &m_pCellHeights,
                        &m_pRightBorders, &m_pBottomBorders})
            v->resize(cells);
        m_pTexts.resize(cells);
        m_pFormats.resize(cells);
        m_pStates.resize(cells);
        m_pColWidths.resize((size_t)n);
        m_pColLines.resize((size_t)n + 1);
    }
    m_nColCount = n;
    // The current cell and the selection are pulled into the remaining columns.
    m_nCurCol = std::min(m_nCurCol, n - 1);
    m_nSelLeft = std::min(m_nSelLeft, n - 1);
    m_nSelRight = std::min(m_nSelRight, n - 1);
    m_nSelEndCol = std::min(m_nSelEndCol, n - 1);
    UpdateLayout();
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::SetRowCount(int n)
{
    if (n <= m_nFixedRows) return FALSE;
    if (n == m_nRowCount) return TRUE;
    int oldRows = m_nRowCount;
    // A row count change touches every column, so each per-cell array is rebuilt in the new layout
    // and swapped in.
    std::vector<CString> texts((size_t)m_nColCount * n), formats(texts.size());
    std::vector<GridCellState> states(texts.size());
    std::vector<int> types(texts.size(), GridCellType::Edit), lists(texts.size(), 0), aligns(texts.size(), 0),
        marks(texts.size(), 0), widths(texts.size()), heights(texts.size(), m_nDefaultRowHeight),
        rights(texts.size()), bottoms(texts.size(), m_nDefaultLineWidth);
    for (int c = 0; c < m_nColCount; ++c)
        for (int r = 0; r < n; ++r) {
            // Example: growing to 5 rows places cell (1, 2) at 1 * 5 + 2 = 7.
            size_t to = (size_t)c * n + r;
            if (r < oldRows) {
                size_t from = (size_t)Index(c, r);
                texts[to] = m_pTexts[from];
                formats[to] = m_pFormats[from];
                states[to] = m_pStates[from];
                types[to] = m_pTypes[from];
                lists[to] = m_pListIds[from];
                aligns[to] = m_pAligns[from];
                marks[to] = m_pMarks[from];
                widths[to] = m_pCellWidths[from];
                heights[to] = m_pCellHeights[from];
                rights[to] = m_pRightBorders[from];
                bottoms[to] = m_pBottomBorders[from];
            } else {
                // Cells of new rows take their column's width and right line, the default height
                // and the default bottom line.
                widths[to] = m_pColWidths[(size_t)c];
                rights[to] = m_pColLines[(size_t)c + 1];
            }
        }
    m_pTexts.swap(texts);
    m_pFormats.swap(formats);
    m_pStates.swap(states);
    m_pTypes.swap(types);
    m_pListIds.swap(lists);
    m_pAligns.swap(aligns);
    m_pMarks.swap(marks);
    m_pCellWidths.swap(widths);
    m_pCellHeights.swap(heights);
    m_pRightBorders.swap(rights);
    m_pBottomBorders.swap(bottoms);
    // Added rows get the default height and line width; removed rows drop off the end.
    m_pRowHeights.resize((size_t)n, m_nDefaultRowHeight);
    m_pRowLines.resize((size_t)n + 1, m_nDefaultLineWidth);
    m_nRowCount = n;
    m_nCurRow = std::min(m_nCurRow, n - 1);
    m_nSelTop = std::min(m_nSelTop, n - 1);
    m_nSelBottom = std::min(m_nSelBottom, n - 1);
    m_nSelEndRow = std::min(m_nSelEndRow, n - 1);
    UpdateLayout();
    Invalidate();
    return TRUE;
}

int CInputGrid::FixedExtent(BOOL columns, int n) const
{
    const std::vector<int>& sizes = columns ? m_pColWidths : m_pRowHeights;
    const std::vector<int>& lines = columns ? m_pColLines : m_pRowLines;
    int count = columns ? m_nColCount : m_nRowCount;
    if (n > count) n = count;
    int extent = lines[(size_t)n];
    for (int i = 0; i < n; ++i) extent += sizes[(size_t)i] + lines[(size_t)i];
    return extent;
}

int CInputGrid::AvailableExtent(BOOL columns) const
{
    CRect w;
    GetWindowRect(&w);
    int S = ::GetSystemMetrics(SM_CYHSCROLL);
    // Values 1 and 3 of m_nScrollBars take S + 1 from the width; values 0 and 3 take it from the
    // height.
    if (columns) return w.Width() - ((m_nScrollBars == 1 || m_nScrollBars == 3) ? S + 1 : 0);
    return w.Height() - ((m_nScrollBars == 0 || m_nScrollBars == 3) ? S + 1 : 0);
}

BOOL CInputGrid::FitsBesideFixed(BOOL columns, int fixed, int from) const
{
    const std::vector<int>& sizes = columns ? m_pColWidths : m_pRowHeights;
    const std::vector<int>& lines = columns ? m_pColLines : m_pRowLines;
    int room = AvailableExtent(columns) - FixedExtent(columns, fixed);
    int count = columns ? m_nColCount : m_nRowCount;
    for (int i = from; i < count; ++i)
        if (sizes[(size_t)i] + lines[(size_t)i + 1] > room) return FALSE;
    return TRUE;
}

BOOL CInputGrid::SetFixedColCount(int n)
{
    // Refuses a negative count, a count that would fix every column, and the count already in
    // force.
    if (n < 0 || n >= m_nColCount || n == m_nFixedCols) return FALSE;
    for (int r = 0; r < m_nRowCount; ++r)
        if (m_pCellWidths[(size_t)Index(n, r)] == 0) return FALSE;
    if (!FitsBesideFixed(TRUE, n, m_nFixedCols)) return FALSE;
    m_nFixedCols = n;
    // The first visible column, the selection and the current cell are pushed out of the new fixed
    // part.
    m_nFirstCol = std::max(m_nFirstCol, n);
    m_nSelLeft = std::max(m_nSelLeft, n);
    m_nSelRight = std::max(m_nSelRight, n);
    m_nCurCol = std::max(m_nCurCol, n);
    m_nSelEndCol = std::max(m_nSelEndCol, n);
    UpdateLayout();
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::SetFixedRowCount(int n)
{
    if (n < 0 || n >= m_nRowCount || n == m_nFixedRows) return FALSE;
    for (int c = 0; c < m_nColCount; ++c)
        if (m_pCellHeights[(size_t)Index(c, n)] == 0) return FALSE;
    if (!FitsBesideFixed(FALSE, n, m_nFixedRows)) return FALSE;
    m_nFixedRows = n;
    m_nFirstRow = std::max(m_nFirstRow, n);
    m_nSelTop = std::max(m_nSelTop, n);
    m_nSelBottom = std::max(m_nSelBottom, n);
    m_nCurRow = std::max(m_nCurRow, n);
    m_nSelEndRow = std::max(m_nSelEndRow, n);
    UpdateLayout();
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::SetColWidth(int col, int width)
{
    // An unchanged width returns FALSE, as an invalid one does.
    if (col < 0 || col >= m_nColCount || width <= 0 || width == m_pColWidths[(size_t)col]) return FALSE;
    int old = m_pColWidths[(size_t)col];
    m_pColWidths[(size_t)col] = width;
    // The new width is tried in place and restored if a column would then not fit beside the fixed
    // part.
    if (!FitsBesideFixed(TRUE, m_nFixedCols, m_nFixedCols)) {
        m_pColWidths[(size_t)col] = old;
        return FALSE;
    }
    int diff = width - old;
    for (int r = 0; r < m_nRowCount; ++r) {
        int c = col;
        // A covered cell passes the change to the block that covers it.
        while (c > 0 && m_pCellWidths[(size_t)Index(c, r)] == 0) --c;
        m_pCellWidths[(size_t)Index(c, r)] += diff;
    }
    UpdateLayout();
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_nRowCount || height <= 0 || height == m_pRowHeights[(size_t)row]) return FALSE;
    int old = m_pRowHeights[(size_t)row];
    m_pRowHeights[(size_t)row] = height;
    if (!FitsBesideFixed(FALSE, m_nFixedRows, m_nFixedRows)) {
        m_pRowHeights[(size_t)row] = old;
        return FALSE;
    }
    int diff = height - old;
    for (int c = 0; c < m_nColCount; ++c) {
        int r = row;
        while (r > 0 && m_pCellHeights[(size_t)Index(c, r)] == 0) --r;
        m_pCellHeights[(size_t)Index(c, r)] += diff;
    }
    UpdateLayout();
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::IsCovered(int col, int row) const
{
    size_t i = (size_t)Index(col, row);
    // A cell inside a merged block has zero width or zero height; the block's origin keeps the
    // full size.
    return m_pCellWidths[i] == 0 || m_pCellHeights[i] == 0;
}

BOOL CInputGrid::MergeCells(int col1, int row1, int col2, int row2)
{
    if (col2 < col1 || row2 < row1 || (col1 == col2 && row1 == row2) || col1 < 0 || row1 < 0 ||
        col2 >= m_nColCount || row2 >= m_nRowCount)
        return FALSE;
    // A block may not straddle the boundary between fixed and scrollable columns or rows.
    if ((col1 < m_nFixedCols && m_nFixedCols <= col2) || (row1 < m_nFixedRows && m_nFixedRows <= row2)) return FALSE;
    for (int c = col1; c <= col2; ++c)
        for (int r = row1; r <= row2; ++r)
            if (IsCovered(c, r)) return FALSE;
    size_t origin = (size_t)Index(col1, row1);
    for (int c = col1 + 1; c <= col2; ++c) {
        size_t i = (size_t)Index(c, row1);
        m_pCellWidths[origin] += m_pCellWidths[i] + m_pColLines[(size_t)c];
        m_pCellWidths[i] = 0;
    }
    for (int r = row1 + 1; r <= row2; ++r) {
        size_t i = (size_t)Index(col1, r);
        m_pCellHeights[origin] += m_pCellHeights[i] + m_pRowLines[(size_t)r];
        m_pCellHeights[i] = 0;
    }
    // Inner cells off the first row and column lose both sizes; cells on the first row and first
    // column lost one size in the loops above.
    for (int c = col1 + 1; c <= col2; ++c)
        for (int r = row1 + 1; r <= row2; ++r) {
            size_t i = (size_t)Index(c, r);
            m_pCellWidths[i] = m_pCellHeights[i] = 0;
        }
    // The block's outer borders are the lines after its last column and its last row.
    m_pRightBorders[origin] = m_pColLines[(size_t)col2 + 1];
    m_pBottomBorders[origin] = m_pRowLines[(size_t)row2 + 1];
    Invalidate();
    return TRUE;
}

BOOL CInputGrid::UnmergeCell(int col, int row)
{
    if (!IsValidCell(col, row)) return FALSE;
    // The extent of a block is found by looking right and down from the cell, and those neighbours
    // do not exist in the last column or row.
    BOOL lastCol = col == m_nColCount - 1, lastRow = row == m_nRowCount - 1;
    if (lastCol && lastRow) return FALSE;
    if (IsCovered(col, row)) return FALSE;
    int col2 = col, row2 = row;
    if (lastCol) {
        // Only the top of a vertical block in the last column can be split.
        if (m_pCellHeights[(size_t)Index(col, row + 1)] != 0) return FALSE;
    } else {
        while (col2 + 1 < m_nColCount && m_pCellWidths[(size_t)Index(col2 + 1, row)] == 0) ++col2;
    }
    // In the last row only a block that goes one column right can be split.
    if (lastRow) {
        if (m_pCellWidths[(size_t)Index(col + 1, row)] != 0) return FALSE;
    } else {
        while (row2 + 1 < m_nRowCount && m_pCellHeights[(size_t)Index(col, row2 + 1)] == 0) ++row2;
    }
    // Every cell of the block gets its column's and row's own sizes and lines back.
    for (int c = col; c <= col2; ++c)
        for (int r = row; r <= row2; ++r) {
            size_t i = (size_t)Index(c, r);
            m_pCellWidths[i] = m_pColWidths[(size_t)c];
            m_pCellHeights[i] = m_pRowHeights[(size_t)r];
            m_pRightBorders[i] = m_pColLines[(size_t)c + 1];
            m_pBottomBorders[i] = m_pRowLines[(size_t)r + 1];
        }
    Invalidate();
    return TRUE;
}

// ---- cells -----------------------------------------------------------------------------------

BOOL CInputGrid::IsValidCell(int col, int row) const
{
    return col >= 0 && col < m_nColCount && row >= 0 && row < m_nRowCount;
}

BOOL CInputGrid::IsEditCell(int col, int row) const
{
    int type = GetCellType(col, row);
    return IsValidCell(col, row) && (type == GridCellType::Edit || type == GridCellType::ListEdit);
}

BOOL CInputGrid::SetCellText(int col, int row, LPCTSTR text)
{
    if (!PutCellText(col, row, text)) return FALSE;
    // SetCellText resets the edited and filled state, while PutCellText alone keeps it.
    m_pStates[(size_t)Index(col, row)] = GridCellState();
    return TRUE;
}

BOOL CInputGrid::PutCellText(int col, int row, LPCTSTR text)
{
    if (!IsValidCell(col, row)) return FALSE;
    m_pTexts[(size_t)Index(col, row)] = text ? text : "";
    // When the text goes into the current cell, the editor is updated and its whole text selected,
    // so the next key replaces it.
    if (col == m_nCurCol && row == m_nCurRow && m_pActiveEdit && m_pActiveEdit->IsWindow()) {
        m_pActiveEdit->SetWindowText(text ? text : "");
        m_pActiveEdit->SetSel(0, -1);
    }
    InvalidateCell(col, row);
    return TRUE;
}

BOOL CInputGrid::GetCellText(int col, int row, CString& out)
{
    if (!IsValidCell(col, row)) return FALSE;
    // The editor speaks for the current cell once it sits on it: between a move and the editor's
    // placing it still holds the text of the cell left.
    if (col == m_nCurCol && row == m_nCurRow && IsEditCell(col, row) && m_pActiveEdit && m_pActiveEdit->IsWindow() &&
        m_pActiveEdit->m_nCol == col && m_pActiveEdit->m_nRow == row)
        m_pActiveEdit->GetWindowText(out);
    else
        out = m_pTexts[(size_t)Index(col, row)];
    return TRUE;
}

BOOL CInputGrid::SetCellValue(int col, int row, double value)
{
    CString text;
    if (!FormatCellValue(col, row, value, text) || !SetCellText(col, row, text)) return FALSE;
    GridCellState& state = m_pStates[(size_t)Index(col, row)];
    state.filled = value;
    // Records the number the page filled in, which KeptNumber compares against.
    state.hasFilled = true;
    return TRUE;
}

double CInputGrid::GetCellValue(int col, int row, double stored)
{
    CString text;
    GetCellText(col, row, text);
    // Example: stored 1.23456 shown as "1.23": while the cell is unedited and holds that filled
    // value, 1.23456 comes back; once it is edited, 1.23 does.
    return KeptNumber(col, row, text, IsCellEdited(col, row), stored);
}

double CInputGrid::KeptNumber(int col, int row, const CString& text, BOOL edited, double stored) const
{
    // An invalid cell has no state, so only its text is parsed.
    if (!IsValidCell(col, row)) return std::atof(text);
    const GridCellState& state = m_pStates[(size_t)Index(col, row)];
    // Only the page's filling of this very number stands for it: a row moved here by a row
    // command, or a number the page wrote for another reason, is what the cell shows.
    if (!edited && state.hasFilled && state.filled == stored) return stored;
    return std::atof(text);
}

BOOL CInputGrid::IsCellEdited(int col, int row) const
{
    if (!IsValidCell(col, row)) return FALSE;
    // A cell counts as edited by its flag or by the modify flag of the editor sitting on it.
    return m_pStates[(size_t)Index(col, row)].edited || EditorChanged(col, row);
}

BOOL CInputGrid::EditorChanged(int col, int row) const
{
    const CGridCellEdit* e = m_pActiveEdit;
    return col == m_nCurCol && row == m_nCurRow && IsEditCell(col, row) && e && e->IsWindow() && e->m_nCol == col &&
           e->m_nRow == row && e->GetModify();
}

void CInputGrid::MarkEdited(int col, int row)
{
    if (IsValidCell(col, row)) m_pStates[(size_t)Index(col, row)].edited = true;
}

BOOL CInputGrid::PutUsersText(int col, int row, LPCTSTR text)
{
    if (!PutCellText(col, row, text)) return FALSE;
    MarkEdited(col, row);
    return TRUE;
}

BOOL CInputGrid::CopyCell(int fromCol, int fromRow, int toCol, int toRow)
{
    if (!IsValidCell(fromCol, fromRow) || !IsValidCell(toCol, toRow)) return FALSE;
    CString text;
    GetCellText(fromCol, fromRow, text);
    // The state travels with the text, so a copied cell keeps its source's filled number, and an
    // edit still in the editor counts as edited.
    GridCellState state = m_pStates[(size_t)Index(fromCol, fromRow)];
    if (EditorChanged(fromCol, fromRow)) state.edited = true;
    PutCellText(toCol, toRow, text);
    m_pStates[(size_t)Index(toCol, toRow)] = state;
    return TRUE;
}

BOOL CInputGrid::FormatCellValue(int col, int row, double value, CString& out) const
{
    if (!IsValidCell(col, row)) return FALSE;
    const CString& spec = m_pFormats[(size_t)Index(col, row)];
    // The default case: a number the cell's format forbids returns FALSE.
    if (!FormatCellNumber(spec, value, out)) {
        // A number the cell's format forbids (below 0 under "+") comes from the project, not from
        // typing, which SetCellTextAsValue refuses. An empty cell would read back as 0 and replace
        // the stored value with one the engineer never saw; shown as the formatted edit shows it,
        // the format's sign left out, it reads back as stored and the page's check refuses it.
        // A result table leaves the cell empty.
        if (!m_bShowsForbiddenNumbers || !(value < 0)) return FALSE;
        out = FormatSpec(spec).ShowNumber(value);
    }
    return TRUE;
}

BOOL CInputGrid::IsNumberCell(int col, int row) const
{
    const CString& spec = m_pFormats[(size_t)Index(col, row)];
    if (spec.IsEmpty()) return FALSE;
    // A format ending in 'd' or 'f' makes the cell numeric.
    char type = spec[spec.GetLength() - 1];
    return type == 'd' || type == 'f';
}

BOOL CInputGrid::SetCellTextAsValue(int col, int row, CString text)
{
    if (!IsValidCell(col, row)) return FALSE;
    // Text cells store the text as given and mark it edited.
    if (!IsNumberCell(col, row)) return PutUsersText(col, row, text);
    CString trimmed = text;
    trimmed.Trim();
    // What typing lets through on the way to a number ("-", ".") is not a number: refused
    // rather than stored as 0. An empty cell still means 0.
    if (!trimmed.IsEmpty() && !IsNumberText(trimmed)) return FALSE;
    const double value = std::atof(trimmed);
    // A negative number typed or pasted into a "+" cell is refused; the cell keeps its text.
    if (!FormatSpec(m_pFormats[(size_t)Index(col, row)]).Admits(value)) return FALSE;
    CString shown;
    // The cell stores the number as its format writes it, not the text as typed.
    return FormatCellValue(col, row, value, shown) && PutUsersText(col, row, shown);
}

BOOL CInputGrid::SetCellFormat(int col, int row, CString spec)
{
    if (!IsValidCell(col, row)) return FALSE;
    m_pFormats[(size_t)Index(col, row)] = spec;
    // The editor already on that cell filters by the new format from the next key on: a page lays
    // out its columns after the grid has put the editor on the first cell.
    if (m_pActiveEdit && m_pActiveEdit->IsWindow() && m_pActiveEdit->m_nCol == col && m_pActiveEdit->m_nRow == row)
        m_pActiveEdit->SetFormat(spec);
    return TRUE;
}

BOOL CInputGrid::SetCellType(int col, int row, int type, int listId)
{
    if (!IsValidCell(col, row)) return FALSE;
    size_t i = (size_t)Index(col, row);
    // Types 1 to 3 carry a list id, and an id above the list count is refused; other types keep
    // the id they had.
    if (type > 0 && type < 4) {
        if (listId > m_nListCount) return FALSE;
        m_pListIds[i] = listId;
    }
    m_pTypes[i] = type;
    return TRUE;
}

BOOL CInputGrid::SetCellAlign(int col, int row, int align)
{
    // Align runs from 0 to 2, and covered cells refuse it, which is why layouts align cells before
    // merging them.
    if (!IsValidCell(col, row) || IsCovered(col, row) || align < 0 || align > 2) return FALSE;
    m_pAligns[(size_t)Index(col, row)] = align;
    if (col == m_nCurCol && row == m_nCurRow && m_pActiveEdit) {
        // Clearing the editor's cell makes GetCellText and EditorChanged read the stored text
        // until PlaceCellEditor has placed the editor again.
        m_pActiveEdit->m_nCol = m_pActiveEdit->m_nRow = -1;
        PlaceCellEditor();
    }
    return TRUE;
}

int CInputGrid::AddList(CString items, int dropHeight)
{
    // A drop height below the font height is refused with 0; list ids start at 1 and rise by one
    // per list.
    if (dropHeight < m_nFontHeight) return 0;
    m_pListItems.push_back(items);
    m_pListDropHeights.push_back(dropHeight);
    return ++m_nListCount;
}

BOOL CInputGrid::GetListEntries(int listId, std::vector<CString>& entries) const
{
    entries.clear();
    if (listId < 1 || listId > m_nListCount) return FALSE;
    // Id 1 is the first list added.
    const CString& items = m_pListItems[(size_t)listId - 1];
    // Same split as the drop list: "a\nb" gives two entries, and a trailing '\n' adds an empty
    // one.
    int start = 0;
    for (;;) {
        int nl = items.Find('\n', start);
        if (nl < 0) {
            entries.push_back(items.Mid(start));
            return TRUE;
        }
        entries.push_back(items.Mid(start, nl - start));
        start = nl + 1;
    }
}

int CInputGrid::GetCellListIndex(int col, int row)
{
    if (!IsValidCell(col, row)) return -1;
    std::vector<CString> entries;
    if (!GetListEntries(m_pListIds[(size_t)Index(col, row)], entries)) return -1;
    CString text;
    GetCellText(col, row, text);
    // The empty text stands for the first entry, as the pages that leave a choice blank expect.
    if (text.IsEmpty()) return 0;
    // A whole entry, never a part of one: "5" is not "0.5" and "3.2" not "13.2".
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) return (int)i;
    return -1;
}

BOOL CInputGrid::SetCellMark(int col, int row, int mark)
{
    if (!IsValidCell(col, row)) return FALSE;
    m_pMarks[(size_t)Index(col, row)] = mark;
    return TRUE;
}

int CInputGrid::GetCellMark(int col, int row) const
{
    return IsValidCell(col, row) ? m_pMarks[(size_t)Index(col, row)] : 0;
}

void CInputGrid::ToggleCell(int col, int row)
{
    if (!IsValidCell(col, row)) return;
    std::vector<CString> entries;
    if (!GetListEntries(m_pListIds[(size_t)Index(col, row)], entries)) return;
    CString text;
    // A one-entry list always sets that entry. Otherwise, with entries A and B, text A becomes B
    // and any other text becomes A.
    if (entries.size() == 1) {
        text = entries[0];
    } else {
        CString current;
        GetCellText(col, row, current);
        text = current != entries[0] ? entries[0] : entries[1];
    }
    // A toggle counts as the user's edit.
    PutUsersText(col, row, text);
    InvalidateCell(col, row);
}

// ---- current cell ---------------------------------------------------------------------------

void CInputGrid::GetCurrentCell(int* col, int* row) const
{
    // Either pointer may be null, and that value is then skipped.
    if (col) *col = m_nCurCol;
    if (row) *row = m_nCurRow;
}

BOOL CInputGrid::SetCurrentCell(int col, int row)
{
    // Covered cells and the cell already current are accepted; the editor is placed again in any
    // case.
    if (!IsValidCell(col, row)) return FALSE;
    m_nCurCol = col;
    m_nCurRow = row;
    OnCurrentCellChanged();
    return TRUE;
}

// Moving the editor onto the new cell is all a change of current cell does here.
void CInputGrid::OnCurrentCellChanged() { PlaceCellEditor(); }
