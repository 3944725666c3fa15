/*
 * Builds a fixed grid of panes inside a parent window. CreateStatic sizes the per-column and
 * per-row arrays and makes the splitter fill the parent's client area, so it must come before
 * CreateView, which then makes one view per cell with a child id derived from the cell's row and
 * column. GetPane finds a cell's view again by that id, so no separate pane table is kept.
 * RecalcLayout places the panes from the ideal sizes and minimums, after each view is created and
 * on every WM_SIZE. TrackColumnSize only stores a new ideal width, so RecalcLayout must follow
 * before the panes move.
 */
#include "framework/ui/SplitterWnd.h"

#include <algorithm>

#include "framework/ui/FrameWnd.h"
#include "framework/ui/View.h"
#include "framework/ui/WindowClasses.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id)
{
    // At most 16 rows and 16 columns, because an id packs a cell as row * 16 + col; a 17th column
    // would make cell (0,16) share an id with (1,0).
    if (rows < 1 || cols < 1 || rows > 16 || cols > 16 || !parent) return FALSE;
    m_rows = rows;
    m_cols = cols;
    // Ideal and minimum widths start at zero; rows keep only an ideal height, with no minimum.
    m_colIdeal.assign((size_t)cols, 0);
    m_colMin.assign((size_t)cols, 0);
    m_rowIdeal.assign((size_t)rows, 0);
    CRect r;
    parent->GetClientRect(&r);
    return CWnd::Create(AFX_WC_FRAME, "", style | WS_CHILD, r, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* viewClass, SIZE initialSize, CCreateContext* context)
{
    // Refuses indexes outside the grid and any cell that already has a pane.
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols || !viewClass || GetPane(row, col)) return FALSE;
    CWnd* view = dynamic_cast<CWnd*>(viewClass->CreateObject());
    if (!view) return FALSE;
    // The initial size becomes the column's and the row's ideal, so a later view in the same
    // column or row overwrites it.
    m_colIdeal[(size_t)col] = initialSize.cx;
    m_rowIdeal[(size_t)row] = initialSize.cy;
    CCreateContext local;
    // A null context is replaced by an empty local one that lives only for the Create call.
    if (!context) context = &local;
    // The pane deletes itself with its window, also when its creation failed.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, initialSize.cx, initialSize.cy), this,
                      (UINT)IdFromRowCol(row, col), context))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

void CSplitterWnd::SetActivePane(int row, int col, CWnd* wnd)
{
    CWnd* pane = wnd ? wnd : GetPane(row, col);
    if (!pane) return;
    CFrameWnd* frame = GetParentFrame();
    CView* view = dynamic_cast<CView*>(pane);
    if (frame && view) frame->SetActiveView(view);
    else pane->SetFocus();
}

CWnd* CSplitterWnd::GetActivePane(int* row, int* col)
{
    CFrameWnd* frame = GetParentFrame();
    CWnd* active = frame ? reinterpret_cast<CWnd*>(frame->GetActiveView()) : nullptr;
    // Falls back to the focused window when the frame's active view is not inside this splitter.
    if (!active || !IsChild(active)) active = GetFocus();
    if (!active || !IsChild(active)) return nullptr;
    // Decodes the id: for AFX_IDW_PANE_FIRST + 18, row = 18 / 16 = 1 and col = 18 % 16 = 2.
    int id = active->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    if (row) *row = id / 16;
    if (col) *col = id % 16;
    return active;
}

void CSplitterWnd::SetColumnInfo(int col, int ideal, int minimum)
{
    if (col < 0 || col >= m_cols) return;
    m_colIdeal[(size_t)col] = ideal;
    m_colMin[(size_t)col] = minimum;
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& minimum) const
{
    // Both outputs are zero when col is out of range; current is the width of the row-0 pane and
    // stays zero when that cell is empty.
    current = minimum = 0;
    if (col < 0 || col >= m_cols) return;
    if (CWnd* pane = GetPane(0, col)) {
        CRect r;
        pane->GetClientRect(&r);
        current = r.Width();
    }
    minimum = m_colMin[(size_t)col];
}

void CSplitterWnd::RecalcLayout()
{
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    std::vector<int> widths(m_colIdeal.begin(), m_colIdeal.end());
    // The last column's minimum is taken from the columns before it, the nearest first.
    int lastRoom = client.Width() - m_splitterGap * (m_cols - 1);
    // A negative ideal counts as zero. For example, with a client width of 400, a gap of 4, two
    // columns, a first ideal of 380 and a last-column minimum of 50, lastRoom = 400 - 4 - 380 =
    // 16.
    for (int c = 0; c + 1 < m_cols; ++c) lastRoom -= std::max(widths[(size_t)c], 0);
    // Continuing the example, column 0 gives min(50 - 16, 380 - 0) = 34, which leaves it 346 and
    // the last column 50.
    for (int c = m_cols - 2; c >= 0 && lastRoom < m_colMin[(size_t)(m_cols - 1)]; --c) {
        int give = std::min(m_colMin[(size_t)(m_cols - 1)] - lastRoom, widths[(size_t)c] - m_colMin[(size_t)c]);
        // A column already at or below its own minimum gives nothing, and the loop goes on to the
        // next column to the left.
        if (give <= 0) continue;
        widths[(size_t)c] -= give;
        lastRoom += give;
    }
    int x = 0;
    for (int c = 0; c < m_cols; ++c) {
        // The last column and the last row take whatever is left; a negative remainder is clamped
        // to zero.
        int w = c + 1 < m_cols ? widths[(size_t)c] : client.Width() - x;
        if (w < 0) w = 0;
        int y = 0;
        for (int r = 0; r < m_rows; ++r) {
            int h = r + 1 < m_rows ? m_rowIdeal[(size_t)r] : client.Height() - y;
            if (h < 0) h = 0;
            if (CWnd* pane = GetPane(r, c)) pane->MoveWindow(x, y, w, h);
            y += h + m_splitterGap;
        }
        x += w + m_splitterGap;
    }
}

void CSplitterWnd::TrackColumnSize(int x, int col)
{
    if (col < 0 || col + 1 >= m_cols) return;
    CWnd* pane = GetPane(0, col);
    if (!pane) return;
    CRect client;
    GetClientRect(&client);
    // Room for this column runs from its left edge to the client's right edge, less the gap after
    // it and the minimum (plus any gap) of each later column.
    int most = client.Width() - (int)pane->m_hWnd->rect.left - m_splitterGap;
    for (int c = col + 1; c < m_cols; ++c) most -= m_colMin[(size_t)c] + (c + 1 < m_cols ? m_splitterGap : 0);
    // For example, with a client width of 400, a left edge of 0 and one later column of minimum
    // 50: most = 400 - 0 - 4 - 50 = 346, so a drag to x = 390 stores 346.
    int width = std::min(x - (int)pane->m_hWnd->rect.left, most);
    // When the window is too narrow for both limits, the column's own minimum wins over most.
    m_colIdeal[(size_t)col] = std::max(width, m_colMin[(size_t)col]);
}

// Lays the panes out again from GetClientRect, so the size arguments are not used.
void CSplitterWnd::OnSize(UINT, int, int) { RecalcLayout(); }
