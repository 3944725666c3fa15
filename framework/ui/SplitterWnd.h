// CSplitterWnd: a static splitter of rows and columns of panes, each a view created from its
// run-time class. Pane (row, col) has the id AFX_IDW_PANE_FIRST + row * 16 + col.
#pragma once

#include <vector>

#include "framework/ui/Wnd.h"

struct CCreateContext;
class CView;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, CRuntimeClass* viewClass, SIZE initialSize, CCreateContext* context);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    void SetActivePane(int row, int col, CWnd* wnd = nullptr);
    CWnd* GetActivePane(int* row = nullptr, int* col = nullptr);
    void SetColumnInfo(int col, int ideal, int minimum);
    void GetColumnInfo(int col, int& current, int& minimum) const;
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }
    // Lays the panes out: every column but the last at its ideal width, the last taking the
    // rest. When the window is too narrow for that, the columns before the last give up width
    // (down to their minimum) so that every column keeps its minimum while there is room.
    virtual void RecalcLayout();
    // The user drags the bar right of column col to x (splitter client coordinates): the
    // column's new ideal width, kept between its minimum and what leaves the columns after it
    // their minimums.
    virtual void TrackColumnSize(int x, int col);

protected:
    void OnSize(UINT type, int cx, int cy);

    int m_rows = 0, m_cols = 0;
    std::vector<int> m_colIdeal, m_colMin, m_rowIdeal;
    // Gap between panes, in pixels.
    int m_splitterGap = 4;

    DECLARE_MESSAGE_MAP()
};
