// CInputGrid: layout, scroll bars, painting and scrolling.
#include <algorithm>

#include "framework/core/Cp932.h"
#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "ui/InputGrid.h"

namespace {

// Fills only the part of area inside the paint rectangle, and nothing if they do not overlap, so
// callers can pass whole bands.
void Fill(CDC& dc, const CRect& area, const CRect& paint, COLORREF colour)
{
    CRect r;
    if (r.IntersectRect(&area, &paint)) dc.FillSolidRect(&r, colour);
}

}  // namespace

// ---- geometry --------------------------------------------------------------------------------

CRect CInputGrid::GridClientRect() const
{
    // m_nScrollBars 1 removes a vertical bar, 0 a horizontal bar, 3 both, and any other value
    // neither; both sides are clamped at zero for tiny windows.
    CRect r;
    GetClientRect(&r);
    int S = ::GetSystemMetrics(SM_CYHSCROLL);
    if (m_nScrollBars == 1 || m_nScrollBars == 3) r.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_nScrollBars == 0 || m_nScrollBars == 3) r.bottom -= S;
    if (r.right < 0) r.right = 0;
    if (r.bottom < 0) r.bottom = 0;
    return r;
}

// Fixed columns are measured from the first column line. Scrolling columns are measured from
// m_nOriginX, the left edge of m_nFirstCol, going forwards or backwards. With m_nFirstCol 5,
// column 3 lies at m_nOriginX minus the spans of columns 3 and 4, under the fixed area.
int CInputGrid::ColX(int col) const
{
    if (col < m_nFixedCols) {
        int x = m_pColLines[0] - 1;
        for (int i = 0; i < col && i < m_nColCount; ++i) x += ColSpan(i);
        return x;
    }
    int x = m_nOriginX;
    for (int i = m_nFirstCol; i < col; ++i) x += ColSpan(i);
    for (int i = col; i < m_nFirstCol; ++i) x -= ColSpan(i);
    return x;
}

// Works like ColX: fixed rows are measured from the first row line, and rows above m_nFirstRow get
// offsets above m_nOriginY.
int CInputGrid::RowY(int row) const
{
    if (row < m_nFixedRows) {
        int y = m_pRowLines[0] - 1;
        for (int i = 0; i < row && i < m_nRowCount; ++i) y += RowSpan(i);
        return y;
    }
    int y = m_nOriginY;
    for (int i = m_nFirstRow; i < row; ++i) y += RowSpan(i);
    for (int i = row; i < m_nFirstRow; ++i) y -= RowSpan(i);
    return y;
}

// Walks left over zero-width cells, then up over zero-height cells, to reach the top-left cell of
// the passed cell's block.
void CInputGrid::OriginCell(int& col, int& row) const
{
    while (col > 0 && m_pCellWidths[(size_t)Index(col, row)] == 0) --col;
    while (row > 0 && m_pCellHeights[(size_t)Index(col, row)] == 0) --row;
}

// The largest first column (row) that still fills the client area: counting from the last
// column, the one after the last that no longer fits.
static int LargestFirst(const std::vector<int>& sizes, const std::vector<int>& lines, int fixed, int count,
                        int start, int room)
{
    // Example: start 20, room 100, every column 30 with its line. The sums are 50, 80, then 110,
    // so count - 2 is returned. If not even the last column fits, i + 1 is clamped to count - 1.
    // If all fit, fixed is returned.
    int sum = start;
    for (int i = count - 1; i >= fixed; --i) {
        sum += sizes[(size_t)i] + lines[(size_t)i + 1];
        if (sum > room) return std::min(i + 1, count - 1);
    }
    return fixed;
}

void CInputGrid::UpdateLayout()
{
    if (!IsWindow()) return;
    CRect w;
    GetWindowRect(&w);
    int W = w.Width(), H = w.Height(), S = ::GetSystemMetrics(SM_CYHSCROLL);
    // Totals start with the closing line (index m_nColCount) and add each column's width and the
    // line before it.
    int TW = m_pColLines[(size_t)m_nColCount], TH = m_pRowLines[(size_t)m_nRowCount];
    for (int i = 0; i < m_nColCount; ++i) TW += m_pColWidths[(size_t)i] + m_pColLines[(size_t)i];
    for (int i = 0; i < m_nRowCount; ++i) TH += m_pRowHeights[(size_t)i] + m_pRowLines[(size_t)i];
    // A horizontal bar is needed when TW exceeds W. If TW fits only without a vertical bar
    // (between W - S and W), a vertical bar forces both, giving 3. If TW exceeds W, the horizontal
    // bar takes S off the height, so TH is tested against H - S.
    if (TW <= W - S) m_nScrollBars = TH > H ? 1 : -1;
    else if (TW <= W) m_nScrollBars = TH > H ? 3 : -1;
    else m_nScrollBars = TH > H - S ? 3 : 0;
    BOOL horz = m_nScrollBars == 0 || m_nScrollBars == 3, vert = m_nScrollBars == 1 || m_nScrollBars == 3;
    ShowScrollBar(SB_HORZ, horz);
    ShowScrollBar(SB_VERT, vert);
    // The origins lie one pixel before the end of the fixed area.
    m_nOriginX = FixedExtent(TRUE, FixedColsThere()) - 1;
    m_nOriginY = FixedExtent(FALSE, FixedRowsThere()) - 1;
    CRect client = GridClientRect();
    if (horz) {
        // The range ends at the largest first column that still fills the client, so scrolling
        // stops once the last column reaches the right edge.
        int M = LargestFirst(m_pColWidths, m_pColLines, m_nFixedCols, m_nColCount, m_nOriginX, client.Width());
        // The position goes to the range start before the range changes. It is set to m_nFirstCol
        // only after that is clamped into the new range.
        SetScrollPos(SB_HORZ, m_nFixedCols, FALSE);
        SetScrollRange(SB_HORZ, m_nFixedCols, M, TRUE);
        m_nFirstCol = std::max(m_nFixedCols, std::min(m_nFirstCol, M));
        SetScrollPos(SB_HORZ, m_nFirstCol);
    } else {
        // With no bar every column fits, so scrolling resets to the first scrolling column.
        m_nFirstCol = m_nFixedCols;
    }
    if (vert) {
        int M = LargestFirst(m_pRowHeights, m_pRowLines, m_nFixedRows, m_nRowCount, m_nOriginY, client.Height());
        SetScrollPos(SB_VERT, m_nFixedRows, FALSE);
        SetScrollRange(SB_VERT, m_nFixedRows, M, TRUE);
        m_nFirstRow = std::max(m_nFixedRows, std::min(m_nFirstRow, M));
        SetScrollPos(SB_VERT, m_nFirstRow);
    } else {
        m_nFirstRow = m_nFixedRows;
    }
    UpdateLastVisible();
}

// Visible runs from the first scrolling column (row) to one past the last fully visible one, which
// is the column or row the client edge cuts. Fixed cells fail this test.
BOOL CInputGrid::IsCellVisible(int col, int row) const
{
    return m_nFirstCol <= col && col <= m_nLastVisibleCol + 1 && m_nFirstRow <= row && row <= m_nLastVisibleRow + 1;
}

BOOL CInputGrid::GetCellRect(int col, int row, RECT* out) const
{
    if (!IsValidCell(col, row) || !IsCellVisible(col, row)) return FALSE;
    int x = ColX(col), y = RowY(row);
    size_t i = (size_t)Index(col, row);
    *out = CRect(x, y, x + m_pCellWidths[i], y + m_pCellHeights[i]);
    return TRUE;
}

BOOL CInputGrid::InvalidateCell(int col, int row)
{
    if (!IsValidCell(col, row) || !IsWindow()) return FALSE;
    // The cut column or row is the last that can show; covered cells are rejected too.
    if (col > m_nLastVisibleCol + 1 || row > m_nLastVisibleRow + 1 || IsCovered(col, row)) return FALSE;
    size_t i = (size_t)Index(col, row);
    int x = ColX(col), y = RowY(row);
    // Unlike GetCellRect, this rectangle includes the right and bottom borders, so the lines are
    // repainted too.
    CRect r(x, y, x + m_pCellWidths[i] + m_pRightBorders[i], y + m_pCellHeights[i] + m_pBottomBorders[i]);
    // A block that begins in the hidden part shows only from the scrolling area's edge on.
    if (col >= m_nFixedCols && col < m_nFirstCol) {
        // Example: m_nOriginX 50 and a block from 10 to 90 invalidates 50 to 90. A block ending at
        // or before 50 is fully hidden.
        if (r.right <= m_nOriginX) return FALSE;
        r.left = m_nOriginX;
    }
    if (row >= m_nFixedRows && row < m_nFirstRow) {
        if (r.bottom <= m_nOriginY) return FALSE;
        r.top = m_nOriginY;
    }
    InvalidateRect(&r, TRUE);
    return TRUE;
}

// The focus may also be in a direct child window.
BOOL CInputGrid::HasFocusWithin() const
{
    CWnd* focus = GetFocus();
    return focus && (focus == this || focus->GetParent() == this);
}

BOOL CInputGrid::IsCellHighlighted(int col, int row, BOOL focused) const
{
    // A cell inside a block is judged by its block's top-left cell.
    OriginCell(col, row);
    if (col < m_nSelLeft || col > m_nSelRight || row < m_nSelTop || row > m_nSelBottom) return FALSE;
    // The current cell is lit only when unfocused, or when it is no edit cell and m_nDropState is
    // Closed.
    if (col != m_nCurCol || row != m_nCurRow || !focused) return TRUE;
    return !IsEditCell(col, row) && m_nDropState == GridDropState::Closed;
}

void CInputGrid::SetSelection(const RECT* sel)
{
    if (!sel) return;
    // Selections are inclusive; the +1 makes PtInRect, which excludes right and bottom, cover the
    // same cells.
    CRect oldSel(m_nSelLeft, m_nSelTop, m_nSelRight + 1, m_nSelBottom + 1);
    CRect newSel(sel->left, sel->top, sel->right + 1, sel->bottom + 1);
    m_nSelLeft = sel->left;
    m_nSelRight = sel->right;
    m_nSelTop = sel->top;
    m_nSelBottom = sel->bottom;
    // OnPaint does nothing while this is 0. The caller's value is restored rather than set to 1,
    // so an outer suppression stays in force.
    int saved = m_bPaintEnabled;
    m_bPaintEnabled = 0;
    int lastCol = std::min(m_nLastVisibleCol + 1, m_nColCount - 1);
    int lastRow = std::min(m_nLastVisibleRow + 1, m_nRowCount - 1);
    // Only cells in view, cut ones included, are checked, and a cell is invalidated only when its
    // membership changed.
    for (int c = m_nFirstCol; c <= lastCol; ++c)
        for (int r = m_nFirstRow; r <= lastRow; ++r) {
            CPoint p(c, r);
            if (oldSel.PtInRect(p) != newSel.PtInRect(p)) InvalidateCell(c, r);
        }
    // The current cell is always invalidated because IsCellHighlighted treats it apart from the
    // rest of the selection.
    InvalidateCell(m_nCurCol, m_nCurRow);
    m_bPaintEnabled = saved;
}

// ---- painting --------------------------------------------------------------------------------

void CInputGrid::OnPaint()
{
    // While a move is being worked out the window stays invalid and is painted afterwards.
    if (!m_bPaintEnabled) return;
    CPaintDC dc(this);
    PaintGrid(dc, TRUE, FALSE);
}

// Also rewrites m_nOriginX/Y and m_nLastVisibleCol/Row, so the geometry methods match what was
// painted.
void CInputGrid::PaintGrid(CPaintDC& dc, BOOL focusRect, BOOL markedInRed)
{
    CRect paint = dc.m_ps.rcPaint;
    CFont* oldFont = dc.SelectObject(m_pFont);
    if (paint.IsRectEmpty()) {
        dc.SelectObject(oldFont);
        return;
    }
    CRect client = GridClientRect();
    int X0 = m_nOriginX = FixedExtent(TRUE, FixedColsThere()) - 1;
    int Y0 = m_nOriginY = FixedExtent(FALSE, FixedRowsThere()) - 1;

    // What is in view: the scrolling columns and rows up to the one the client edge cuts.
    int GR = X0, GB = Y0;
    // GR and GB include the span of the cut column or row, because it is added before the break.
    // Anything ending at most one pixel past the edge counts as fully visible.
    m_nLastVisibleCol = m_nFirstCol - 1;
    for (int c = m_nFirstCol; c < m_nColCount; ++c) {
        GR += ColSpan(c);
        if (GR > client.right + 1) break;
        m_nLastVisibleCol = c;
    }
    m_nLastVisibleRow = m_nFirstRow - 1;
    for (int r = m_nFirstRow; r < m_nRowCount; ++r) {
        GB += RowSpan(r);
        if (GB > client.bottom + 1) break;
        m_nLastVisibleRow = r;
    }
    int lastCol = std::min(m_nLastVisibleCol + 1, m_nColCount - 1);
    int lastRow = std::min(m_nLastVisibleRow + 1, m_nRowCount - 1);

    // Headers get colour 3 in the top and left bands; anything beyond the grid gets colour 0.
    Fill(dc, CRect(0, 0, GR, Y0), paint, m_clr[3]);
    Fill(dc, CRect(0, Y0, X0, GB), paint, m_clr[3]);
    if (GR < client.Width()) Fill(dc, CRect(GR, 0, client.Width(), client.Height()), paint, m_clr[0]);
    if (GB < client.Height()) Fill(dc, CRect(0, GB, GR, client.Height()), paint, m_clr[0]);
    // A first line thicker than one pixel shows its extra width in colour 4.
    if (m_pColLines[0] > 1) Fill(dc, CRect(0, 0, m_pColLines[0] - 1, GB), paint, m_clr[4]);
    if (m_pRowLines[0] > 1) Fill(dc, CRect(0, 0, GR, m_pRowLines[0] - 1), paint, m_clr[4]);

    dc.SetTextColor(m_clr[5]);
    auto drawAt = [&](int c, int r, int x, int y, const CRect& position) {
        CRect clip;
        if (!clip.IntersectRect(&position, &paint)) return FALSE;
        DrawCell(&dc, &clip, c, r, x, y);
        return TRUE;
    };
    // Fixed columns beside the fixed rows and beside the rows in view.
    for (int c = 0, x = m_pColLines[0] - 1; c < FixedColsThere(); x += ColSpan(c), ++c) {
        auto header = [&](int r, int y) {
            dc.SetBkColor(m_clr[3]);
            drawAt(c, r, x, y, CRect(x, y, x + ColSpan(c), y + RowSpan(r)));
        };
        int y = m_pRowLines[0] - 1;
        for (int r = 0; r < FixedRowsThere(); y += RowSpan(r), ++r) header(r, y);
        y = Y0;
        for (int r = m_nFirstRow; r <= lastRow; y += RowSpan(r), ++r) header(r, y);
    }
    // Column headers of the columns in view.
    for (int c = m_nFirstCol, x = X0; c <= lastCol; x += ColSpan(c), ++c)
        for (int r = 0, y = m_pRowLines[0] - 1; r < FixedRowsThere(); y += RowSpan(r), ++r) {
            dc.SetBkColor(m_clr[3]);
            drawAt(c, r, x, y, CRect(x, y, x + ColSpan(c), y + RowSpan(r)));
        }
    // Data cells.
    BOOL focused = HasFocusWithin();
    for (int c = m_nFirstCol, x = X0; c <= lastCol; x += ColSpan(c), ++c)
        for (int r = m_nFirstRow, y = Y0; r <= lastRow; y += RowSpan(r), ++r) {
            size_t i = (size_t)Index(c, r);
            // List and list-edit cells keep a drop button at the right, which narrows their text
            // area.
            BOOL dropCell = m_pTypes[i] == GridCellType::ListEdit || m_pTypes[i] == GridCellType::List;
            CRect position(x, y, x + ColSpan(c), y + RowSpan(r));
            if (dropCell) position.right -= m_nDropButtonWidth;
            CRect area;
            if (area.IntersectRect(&position, &paint)) {
                // Lit cells use colours 7 and 8, others 2 and 5, and with markedInRed a mark of 1
                // overrides the text colour with 6.
                BOOL lit = IsCellHighlighted(c, r, focused);
                COLORREF back = lit ? m_clr[7] : m_clr[2];
                dc.FillSolidRect(&area, back);
                dc.SetBkColor(back);
                dc.SetTextColor(markedInRed && m_pMarks[i] == 1 ? m_clr[6] : lit ? m_clr[8] : m_clr[5]);
                DrawCell(&dc, &area, c, r, x, y);
            }
            // The button is drawn even when the text area misses the paint rectangle, because the
            // button may lie inside it.
            if (dropCell) DrawDropButton(dc, c, r);
        }
    // The focus rectangle of the current cell.
    int curType = GetCellType(m_nCurCol, m_nCurRow);
    // Skipped while a List cell's drop state is not Closed, without focus, or for an invalid cell
    // or one out of view.
    if (focusRect && focused && !(curType == GridCellType::List && m_nDropState != GridDropState::Closed) &&
        IsValidCell(m_nCurCol, m_nCurRow) && IsCellVisible(m_nCurCol, m_nCurRow)) {
        size_t i = (size_t)Index(m_nCurCol, m_nCurRow);
        int x = ColX(m_nCurCol), y = RowY(m_nCurRow);
        CRect focusArea(x, y, x + m_pCellWidths[i], y + m_pCellHeights[i]);
        if (curType == GridCellType::ListEdit || curType == GridCellType::List) focusArea.right -= m_nDropButtonWidth;
        dc.SaveDC();
        // The clip keeps a current cell partly scrolled under the headers from drawing over them.
        dc.IntersectClipRect(X0, Y0, client.right, client.bottom);
        // DrawFocusRect XORs with what is there, so the frame first gets the cell colour as a
        // known base.
        CBrush frame(m_clr[2]);
        dc.FrameRect(&focusArea, &frame);
        dc.SetTextColor(m_clr[5]);
        dc.SetBkColor(m_clr[2]);
        dc.DrawFocusRect(&focusArea);
        dc.RestoreDC(-1);
    }
    // The outer lines after the last column and row, in the header line colour.
    if (m_nLastVisibleCol == m_nColCount - 1)
        Fill(dc, CRect(GR - m_pColLines[(size_t)m_nColCount], 0, GR, GB), paint, m_clr[4]);
    // The closing lines are drawn only when the last column (row) is fully in view.
    if (m_nLastVisibleRow == m_nRowCount - 1)
        Fill(dc, CRect(0, GB - m_pRowLines[(size_t)m_nRowCount], GR, GB), paint, m_clr[4]);
    // The window's own border, which this window system leaves to the window.
    if (GetStyle() & WS_BORDER) {
        CRect all;
        GetClientRect(&all);
        CBrush border(m_clr[4]);
        dc.FrameRect(&all, &border);
    }
    dc.SelectObject(oldFont);
}

void CInputGrid::DrawCell(CDC* dc, const RECT* clip, int col, int row, int x, int y)
{
    // The line colour comes from the passed cell, before moving to the block origin: 4 for header
    // cells, 1 for data cells.
    COLORREF line = (col < m_nFixedCols || row < m_nFixedRows) ? m_clr[4] : m_clr[1];
    // x and y are moved back by the skipped spans so the block's text and borders land at its
    // origin.
    while (col > 0 && m_pCellWidths[(size_t)Index(col, row)] == 0) {
        --col;
        x -= ColSpan(col);
    }
    while (row > 0 && m_pCellHeights[(size_t)Index(col, row)] == 0) {
        --row;
        y -= RowSpan(row);
    }
    size_t i = (size_t)Index(col, row);
    int W = m_pCellWidths[i], H = m_pCellHeights[i];
    const CString& text = m_pTexts[i];
    if (col < m_nFixedCols || row < m_nFixedRows) {
        int lines = 1;
        for (int k = 0; k < text.GetLength(); ++k)
            if (text[k] == '\n') ++lines;
        // The lines are centred as a block: H 40, two lines and font height 16 start 4 pixels
        // down.
        int top = y + (H - lines * m_nFontHeight) / 2;
        int start = 0;
        for (int k = 0; k < lines; ++k) {
            int nl = text.Find('\n', start);
            CString part = nl < 0 ? text.Mid(start) : text.Mid(start, nl - start);
            DrawHeaderLine(dc, x, top + k * m_nFontHeight, clip, &part, m_pAligns[i], (int)i);
            start = nl + 1;
        }
    } else if (!text.IsEmpty()) {
        int type = m_pTypes[i];
        // The button width is excluded from the alignment room, and text sits 3 pixels in from the
        // left or right edge.
        int available = W - ((type == GridCellType::ListEdit || type == GridCellType::List) ? m_nDropButtonWidth : 0);
        int width = dc->GetTextExtent(text).cx;
        int tx = m_pAligns[i] == GridAlign::Center ? x + (available - width) / 2
                 : m_pAligns[i] == GridAlign::Right ? x + available - width - 3
                                                    : x + 3;
        dc->ExtTextOut(tx, y + (H - m_nFontHeight) / 2, ETO_CLIPPED, clip, text);
    }
    // FillSolidRect changes the DC background colour, so the colour is saved and restored.
    COLORREF back = dc->GetBkColor();
    // The bottom strip also runs under the right border, which paints the corner.
    CRect area, bottom(x, y + H, x + W + m_pRightBorders[i], y + H + m_pBottomBorders[i]);
    CRect right(x + W, y, x + W + m_pRightBorders[i], y + H);
    if (area.IntersectRect(&bottom, clip)) dc->FillSolidRect(&area, line);
    if (area.IntersectRect(&right, clip)) dc->FillSolidRect(&area, line);
    dc->SetBkColor(back);
}

void CInputGrid::DrawHeaderLine(CDC* dc, int x, int y, const RECT* clip, CString* text, int align, int cellIndex)
{
    // Plain runs in the grid font; the character after "^" raised and after "_" lowered, both
    // in the small font. Markers are found by character, never in a double-byte trail.
    struct Piece {
        CString text;
        int kind;  // 0 plain, 1 superscript, 2 subscript
    };
    std::vector<Piece> pieces;
    const CString& s = *text;
    int n = s.GetLength();
    CString run;
    // A lead byte takes its trail with it, unless it is the last byte.
    for (int k = 0; k < n;) {
        int len = (cp932::IsLeadByte((BYTE)s[k]) && k + 1 < n) ? 2 : 1;
        char c = s[k];
        // A marker at the end is kept as plain text. "m^2" gives plain "m" and a raised "2", while
        // "a_" stays plain.
        if (len == 1 && (c == '^' || c == '_') && k + 1 < n) {
            if (!run.IsEmpty()) pieces.push_back({run, 0});
            run.Empty();
            int next = (cp932::IsLeadByte((BYTE)s[k + 1]) && k + 2 < n) ? 2 : 1;
            pieces.push_back({s.Mid(k + 1, next), c == '^' ? 1 : 2});
            k += 1 + next;
            continue;
        }
        run += s.Mid(k, len);
        k += len;
    }
    if (!run.IsEmpty()) pieces.push_back({run, 0});
    // Text without markers stays one plain piece and takes a single draw call.
    BOOL marked = pieces.size() > 1 || (pieces.size() == 1 && pieces[0].kind != 0);
    // Small pieces are measured in m_pSmallFont, and the previous font is then put back.
    auto extent = [&](const Piece& p) {
        if (p.kind == 0) return dc->GetTextExtent(p.text).cx;
        CFont* old = dc->SelectObject(m_pSmallFont);
        int cx = dc->GetTextExtent(p.text).cx;
        dc->SelectObject(old);
        return cx;
    };
    int W = m_pCellWidths[(size_t)cellIndex];
    int start = x + 3;
    // Centre and right alignment use the width of all pieces; right keeps a 3-pixel margin.
    if (align == GridAlign::Center || align == GridAlign::Right) {
        int width = 0;
        for (const Piece& p : pieces) width += extent(p);
        start = align == GridAlign::Center ? x + (W - width) / 2 : x + W - width - 3;
    }
    if (!marked) {
        if (!pieces.empty()) dc->ExtTextOut(start, y, ETO_CLIPPED, clip, pieces[0].text);
        return;
    }
    TEXTMETRIC big{}, small{};
    dc->GetTextMetrics(&big);
    CFont* old = dc->SelectObject(m_pSmallFont);
    dc->GetTextMetrics(&small);
    dc->SelectObject(old);
    int px = start;
    for (const Piece& p : pieces) {
        int width = extent(p);
        if (p.kind == 0) {
            dc->ExtTextOut(px, y, ETO_CLIPPED, clip, p.text);
        } else {
            CFont* before = dc->SelectObject(m_pSmallFont);
            // Raised pieces share the line's top. Example: font height 16, descent 3 and small
            // ascent 10 put a lowered piece 3 pixels below y.
            int top = p.kind == 1 ? y : y + m_nFontHeight - big.tmDescent - small.tmAscent;
            dc->ExtTextOut(px, top, ETO_CLIPPED, clip, p.text);
            dc->SelectObject(before);
        }
        px += width;
    }
}

// Draws nothing for a cell that GetCellRect rejects.
void CInputGrid::DrawDropButton(CDC& dc, int col, int row)
{
    CRect cell;
    if (!GetCellRect(col, row, &cell)) return;
    CRect button(cell.right - m_nDropButtonWidth, cell.top, cell.right, cell.bottom);
    BOOL pressed = m_nDropState == GridDropState::ButtonDown && col == m_nCurCol && row == m_nCurRow;
    // The pressed look is a flat face with a shadow outline, shown only for the current cell while
    // the button is held.
    if (pressed) {
        CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        CBrush face(::GetSysColor(COLOR_BTNFACE));
        CPen* oldPen = dc.SelectObject(&shadow);
        CBrush* oldBrush = dc.SelectObject(&face);
        dc.Rectangle(&button);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    } else {
        dc.FillSolidRect(&button, ::GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(&button, EDGE_RAISED, BF_RECT);
    }
    size_t i = (size_t)Index(col, row);
    // The grid lines below and right of the button are painted again in colour 1.
    dc.FillSolidRect(CRect(button.left, cell.bottom, cell.right + m_pRightBorders[i], cell.bottom + m_pBottomBorders[i]),
                     m_clr[1]);
    dc.FillSolidRect(CRect(cell.right, cell.top, cell.right + m_pRightBorders[i], cell.bottom), m_clr[1]);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&black);
    int p = pressed ? 1 : 0;
    int midX = (button.left + button.right) / 2, midY = (button.top + button.bottom) / 2;
    // LineTo omits its end point, so row 0 covers midX - 5 to midX + 3 (9 pixels) and row 4 covers
    // only midX - 1, giving a downward triangle that is one pixel lower and further right when
    // pressed.
    for (int k = 0; k < 5; ++k) {
        int y = midY - 3 + k + p;
        dc.MoveTo(std::max((int)button.left + 2, midX + k - 5 + p), y);
        dc.LineTo(std::min(midX - k + 4 + p, (int)button.right - 3), y);
    }
    dc.SelectObject(oldPen);
}

// ---- scrolling -------------------------------------------------------------------------------

void CInputGrid::OnVScroll(UINT code, UINT pos, CScrollBar*) { Scroll(TRUE, code, (int)(short)pos); }

// The 16-bit position is sign-extended.
void CInputGrid::OnHScroll(UINT code, UINT pos, CScrollBar*) { Scroll(FALSE, code, (int)(short)pos); }

void CInputGrid::Scroll(BOOL vertical, UINT code, int pos)
{
    int bar = vertical ? SB_VERT : SB_HORZ;
    int minPos = 0, maxPos = 0;
    GetScrollRange(bar, &minPos, &maxPos);
    int& first = vertical ? m_nFirstRow : m_nFirstCol;
    int fixed = vertical ? m_nFixedRows : m_nFixedCols;
    int lastVisible = vertical ? m_nLastVisibleRow : m_nLastVisibleCol;
    CRect client = GridClientRect();
    int target = first;
    switch (code) {
    case SB_LINEUP: if (first > minPos) target = first - 1; break;
    case SB_LINEDOWN: if (first < maxPos) target = first + 1; break;
    case SB_PAGEUP: {
        // Example: room 100 with spans of 40 gives sums of 40, 80, then 120, which stops the walk,
        // so target is first - 2.
        int room = (vertical ? client.bottom - m_nOriginY : client.right - m_nOriginX) + 2;
        int sum = 0;
        for (int i = first - 1; i >= fixed; --i) {
            sum += vertical ? RowSpan(i) : ColSpan(i);
            if (sum >= room) break;
            target = i;
        }
        break;
    }
    // Page down makes the cut column (row) the first one.
    case SB_PAGEDOWN: target = std::min(lastVisible + 1, maxPos); break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: target = pos; break;
    case SB_TOP: target = minPos; break;
    case SB_BOTTOM: target = maxPos; break;
    default: break;
    }
    target = std::max(minPos, std::min(target, maxPos));
    int d = target - first;
    if (d != 0) {
        // A visible editor is hidden before the contents move under it.
        if (m_pActiveEdit && (m_pActiveEdit->GetStyle() & WS_VISIBLE)) HideEditor();
        int distance = 0;
        for (int i = std::min(first, target); i < std::max(first, target); ++i)
            distance += vertical ? RowSpan(i) : ColSpan(i);
        // Vertical moves include the fixed columns, since their cells beside the rows move with
        // them.
        CRect area = vertical ? CRect(0, m_nOriginY, client.right, client.bottom)
                              : CRect(m_nOriginX, 0, client.right, client.bottom);
        // The window's own border is painted inside its client area, where no scroll bar
        // covers it: it stays where it is, and what moves is only what lies within it.
        if (GetStyle() & WS_BORDER) {
            CRect inside;
            GetClientRect(&inside);
            inside.DeflateRect(1, 1);
            area.IntersectRect(&area, &inside);
        }
        int extent = vertical ? area.Height() : area.Width();
        // A move as large as the area, or one made while painting is suppressed, invalidates the
        // whole area.
        if (distance >= extent || !m_bPaintEnabled) {
            InvalidateRect(&area, TRUE);
        } else {
            // Move what is already painted and paint only what comes into view.
            UpdateWindow();
            // UpdateWindow first paints pending parts, so the bits ScrollDC moves are current.
            CClientDC dc(this);
            int shift = d < 0 ? distance : -distance;
            CRect strip;
            // Only the uncovered strip is invalidated.
            dc.ScrollDC(vertical ? 0 : shift, vertical ? shift : 0, &area, &area, nullptr, &strip);
            InvalidateRect(&strip, TRUE);
        }
        // The square between two scroll bars shows what the cells cut by them paint there; it
        // does not move with the area, so it is painted again.
        if (m_nScrollBars == 3) {
            CRect all;
            GetClientRect(&all);
            CRect corner(client.right, client.bottom, all.right, all.bottom);
            InvalidateRect(&corner, TRUE);
        }
        // first refers to the member, so this updates m_nFirstRow or m_nFirstCol.
        first = target;
        SetScrollPos(bar, first);
        // Until the next paint, what is in view follows from the new first column (row).
        UpdateLastVisible();
    }
    // The editor is re-placed unless a key press caused a vertical scroll.
    if (!vertical || GetCurrentMessage()->message != WM_KEYDOWN) PlaceCellEditor();
}

// Recomputes what is in view with PaintGrid's one-pixel allowance, without painting.
void CInputGrid::UpdateLastVisible()
{
    CRect client = GridClientRect();
    int x = m_nOriginX;
    m_nLastVisibleCol = m_nFirstCol - 1;
    for (int c = m_nFirstCol; c < m_nColCount && (x += ColSpan(c)) <= client.right + 1; ++c) m_nLastVisibleCol = c;
    int y = m_nOriginY;
    m_nLastVisibleRow = m_nFirstRow - 1;
    for (int r = m_nFirstRow; r < m_nRowCount && (y += RowSpan(r)) <= client.bottom + 1; ++r) m_nLastVisibleRow = r;
}
