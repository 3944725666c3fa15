// CInputGrid: the spreadsheet-like table of the input and result pages. Fixed header columns
// and rows, scrolling data cells, per-cell text, format, type, alignment and mark, merged header
// blocks, drop-down lists, toggle cells and one in-cell editor that follows the current cell.
//
// Every operation addresses a cell as (column, row), 0-based over all columns and rows, header
// cells included; the first data column and row are the fixed counts. A page creates the grid
// over a placeholder of its template (CreateFromControl), configures the cells, shows it, and
// reads the texts back when it stores. The grid tells its owner of a moved current cell through
// OnCurrentCellChanged, which the per-page grid classes override.
//
// The class is split by concern: InputGrid.cpp (cells and sizes), InputGridPaint.cpp (layout,
// painting, scrolling), InputGridInput.cpp (keys, mouse, selection) and InputGridEdit.cpp (the
// in-cell editor, the drop-down list and the editor's notifications).
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/GdiObject.h"
#include "framework/ui/Wnd.h"
#include "ui/GridCellEdit.h"

class CDC;
class CPaintDC;
class CGridDropList;

// The kinds of cell: typed (Edit), typed or chosen (ListEdit), chosen only (List), switched
// between two entries (Toggle), or passed over (Skip). Only Edit and ListEdit cells are edited.
struct GridCellType { enum Value : int { Edit = 0, ListEdit = 1, List = 2, Toggle = 3, Skip = 4 }; };
// Where a cell's text stands; it also picks the in-cell editor.
struct GridAlign { enum Value : int { Left = 0, Center = 1, Right = 2 }; };
// The last selection gesture, which decides what the Shift keys extend.
struct GridSelMode { enum Value : int { Cells = 1, Columns = 2, Rows = 3, All = 4 }; };
// The drop-down list of the current cell.
struct GridDropState { enum Value : int { Closed = 0, ButtonDown = 1, Open = 2, ButtonLeft = 3 }; };
// What a cell holds besides its text: the number the page filled it with, if it did, and whether
// the user has changed the cell since (typed, pasted, deleted, picked or toggled, whatever text it
// ends with). The page's own filling and reformatting are no change of the user's.
struct GridCellState {
    double filled = 0.0;
    bool hasFilled = false;
    bool edited = false;
};

class CInputGrid : public CWnd {
public:
    CInputGrid();
    ~CInputGrid() override;

    // Creation and size.
    virtual BOOL CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows);
    virtual BOOL CreateGrid(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols, int fixedRows);
    // Called after a drop-down list was closed by the keyboard, a choice or the focus leaving.
    virtual void OnListClosed() {}
    // Called after every move of the current cell; places the in-cell editor.
    virtual void OnCurrentCellChanged();

    BOOL SetColCount(int n);
    BOOL SetRowCount(int n);
    int GetColCount() const { return m_nColCount; }
    int GetRowCount() const { return m_nRowCount; }
    BOOL SetFixedColCount(int n);
    BOOL SetFixedRowCount(int n);
    int GetFixedColCount() const { return m_nFixedCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    BOOL SetColWidth(int col, int width);
    BOOL SetRowHeight(int row, int height);
    BOOL MergeCells(int col1, int row1, int col2, int row2);
    BOOL UnmergeCell(int col, int row);
    void UpdateLayout();

    // Cells.
    BOOL IsValidCell(int col, int row) const;
    BOOL SetCellText(int col, int row, LPCTSTR text);
    BOOL GetCellText(int col, int row, CString& out);
    // A number in the cell's format: the way a page puts the project's numbers into its cells.
    // One the format forbids (below 0 under "+") is shown all the same (m_bShowsForbiddenNumbers).
    // The cell remembers the number, so that what it shows is no edit and cuts no digit.
    BOOL SetCellValue(int col, int row, double value);
    // The number a page keeps from a cell it filled with `stored`: the number its text reads as
    // once the user changed the cell (typed, even the very text shown, pasted, picked), else
    // `stored` to its last digit while the cell still holds the page's filling of exactly that
    // number, else (a row moved in from elsewhere, a text the page wrote) the number it reads as.
    // The page's check and its store both read this, so OK judges the number that is kept.
    double GetCellValue(int col, int row, double stored);
    // Whether the user changed the cell during this opening of the page; the current cell counts
    // as changed while its editor holds a change not yet committed.
    BOOL IsCellEdited(int col, int row) const;
    // Copies a cell's text and state to another cell, as the row commands move rows: a number
    // filled from the project goes with its text, and so does the user's change.
    BOOL CopyCell(int fromCol, int fromRow, int toCol, int toRow);
    // The text SetCellValue puts in the cell for value; FALSE where it puts none.
    BOOL FormatCellValue(int col, int row, double value, CString& out) const;
    // The commit of typed text, a change of the user's. A number cell refuses a text that is not a
    // number and a negative number under "+" (FALSE, the cell unchanged); an empty text commits as
    // 0 in the cell's format.
    BOOL SetCellTextAsValue(int col, int row, CString text);
    // Commits the editor's text to the cell it is attached to when it was modified; FALSE when the
    // cell refuses it.
    BOOL CommitEditor();
    BOOL SetCellFormat(int col, int row, CString spec);
    BOOL SetCellType(int col, int row, int type, int listId);
    BOOL SetCellAlign(int col, int row, int align);
    int AddList(CString items, int dropHeight);
    // Index of the cell's text among its list's entries: the entry equal to it, 0 for an empty
    // text, -1 when no entry is.
    int GetCellListIndex(int col, int row);
    BOOL SetCellMark(int col, int row, int mark);
    int GetCellMark(int col, int row) const;
    // The user's switch of a toggle cell to its other entry (a change of the user's).
    void ToggleCell(int col, int row);
    BOOL IsEditCell(int col, int row) const;
    int GetCellType(int col, int row) const { return IsValidCell(col, row) ? m_pTypes[Index(col, row)] : (int)GridCellType::Skip; }

    // Current cell and selection.
    void GetCurrentCell(int* col, int* row) const;
    BOOL SetCurrentCell(int col, int row);
    void SetSelection(const RECT* sel);

    // Layout and painting.
    BOOL InvalidateCell(int col, int row);
    BOOL IsCellVisible(int col, int row) const;
    BOOL GetCellRect(int col, int row, RECT* out) const;
    void DrawCell(CDC* dc, const RECT* clip, int col, int row, int x, int y);
    void DrawHeaderLine(CDC* dc, int x, int y, const RECT* clip, CString* text, int align, int cellIndex);
    BOOL IsCellHighlighted(int col, int row, BOOL focused) const;
    BOOL HasFocusWithin() const;

    // Editor and list.
    void PlaceCellEditor();
    void OpenDropList(int col, int row);
    void CloseDropList();
    CGridDropList* GetDropList() const { return m_pDropList; }
    CGridCellEdit* GetActiveEdit() const { return m_pActiveEdit; }
    int GetDropState() const { return m_nDropState; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Message handlers; the per-page grids call some of them from their own.
    void OnPaint();
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnSetFocus(CWnd* oldWnd);
    void OnKillFocus(CWnd* newWnd);
    void OnShowWindow(BOOL show, UINT status);

    // The nearest column (Left, Right) or row (Up, Down) whose cell is not Skip; col or row itself
    // when there is none; 0 for any other key.
    int FindNextCell(int col, int row, UINT key) const;
    // The key handling with Shift, with Ctrl and with both (OnKeyDown picks one).
    void ExtendByShiftKey(UINT key);
    void MoveByCtrlKey(UINT key);
    void ExtendByCtrlShiftKey(UINT key);
    BOOL HitTest(int x, int y, int* col, int* row) const;
    BOOL IsOnDropButton(int col, int row, int x, int y) const;

protected:
    // Creation with the window style of the class (the result grid is no tab stop).
    BOOL CreateGridWindow(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols, int fixedRows,
                          DWORD style);
    // Paints the invalid area; the result grid paints marked texts red and no focus rectangle.
    void PaintGrid(CPaintDC& dc, BOOL focusRect, BOOL markedInRed);
    // Client x (y) where a column (row) begins, for fixed ones and for the scrolling ones from
    // the first shown on (negative offsets for those scrolled out).
    int ColX(int col) const;
    int RowY(int row) const;
    void Scroll(BOOL vertical, UINT code, int pos);
    void UpdateLastVisible();
    int Index(int col, int row) const { return col * m_nRowCount + row; }
    // The fixed columns (rows) that exist: a result page may create a grid with more fixed
    // columns than columns and add the columns before showing it.
    int FixedColsThere() const { return m_nFixedCols < m_nColCount ? m_nFixedCols : m_nColCount; }
    int FixedRowsThere() const { return m_nFixedRows < m_nRowCount ? m_nFixedRows : m_nRowCount; }
    BOOL IsCovered(int col, int row) const;
    BOOL IsNumberCell(int col, int row) const;
    BOOL GetListEntries(int listId, std::vector<CString>& entries) const;
    // Width (height) of the fixed part with n fixed columns (rows), the room the window gives,
    // and whether every column (row) from `from` on fits beside the fixed part.
    int FixedExtent(BOOL columns, int n) const;
    int AvailableExtent(BOOL columns) const;
    BOOL FitsBesideFixed(BOOL columns, int fixed, int from) const;
    // The client area less the scroll bars the grid shows.
    CRect GridClientRect() const;
    // Pixel extents of a column or row with the line after it.
    int ColSpan(int col) const { return m_pColWidths[col] + m_pColLines[col + 1]; }
    int RowSpan(int row) const { return m_pRowHeights[row] + m_pRowLines[row + 1]; }
    void OriginCell(int& col, int& row) const;
    void ScrollIntoView(int col, int row);
    void ScrollTo(int bar, int first);
    // FALSE, with the cell kept open and its text selected, while the current number cell holds
    // a text that is not a number; the current cell must not move then.
    BOOL CanLeaveCurrentCell();
    // A keyboard move of the current cell: the selection collapses to it and it is scrolled into
    // view (or the given first column or row is shown). FALSE when it did not move.
    BOOL MoveCurrent(int col, int row, int firstCol = -1, int firstRow = -1);
    BOOL KeyMove(UINT key, LPARAM lParam);
    void StepListHighlight(int step);
    void ApplyListEntry(const CString& entry);
    void SetSelectionCells(int left, int top, int right, int bottom);
    void ExtendRows(int end);
    void ExtendCols(int end);
    void PageRows(BOOL down, int& target, int& first) const;
    void PageCols(BOOL right, int& target, int& first) const;
    void MouseSelect(int col, int row, UINT flags);
    BOOL PointInList(CPoint point, CPoint& inList) const;
    int DragColumn(int x) const;
    int DragRow(int y) const;
    int ReleaseColumn(int x) const;
    int ReleaseRow(int y) const;
    void DrawDropButton(CDC& dc, int col, int row);
    void AllocateCells(int cols, int rows);
    // The kept number of GetCellValue for a cell whose text and change are known.
    double KeptNumber(int col, int row, const CString& text, BOOL edited, double stored) const;
    // The cell's text (and the editor's while it sits on the cell) without touching its state.
    BOOL PutCellText(int col, int row, LPCTSTR text);
    // A change of the user's to the cell: its text is no longer the page's filling.
    void MarkEdited(int col, int row);
    // A text the user put in the cell (typed, picked, toggled): PutCellText and MarkEdited.
    BOOL PutUsersText(int col, int row, LPCTSTR text);
    // Whether the editor sits on the cell and holds a change of the user's not yet committed.
    BOOL EditorChanged(int col, int row) const;
    void OnEditorKillFocus(CGridCellEdit* editor);
    void HideEditor();

    // What SetCellValue does with a number the cell's format forbids (below 0 under "+"): an
    // input page shows it, since it is a stored value that the page's check must see and refuse;
    // a result table leaves the cell empty.
    BOOL m_bShowsForbiddenNumbers = TRUE;

    DECLARE_MESSAGE_MAP()

public:
    // The state below is open to the per-page grids, which read texts, colours and geometry.
    int m_nDropButtonWidth = 0;
    int m_nDefaultLineWidth = 1;
    int m_nDefaultRowHeight = 0;
    int m_nDefaultColWidth = 120;
    int m_bPaintEnabled = 1;
    std::vector<int> m_pMarks;
    std::vector<int> m_pListDropHeights;
    std::vector<CString> m_pListItems;
    std::vector<int> m_pListIds;
    int m_nSelEndRow = 0, m_nSelEndCol = 0;
    int m_nSelMode = GridSelMode::Cells;
    int m_nFontHeight = 0;
    int m_nScrollBars = -1;
    int m_nLastVisibleCol = 0, m_nLastVisibleRow = 0;
    int m_nOriginY = 0, m_nOriginX = 0;
    std::vector<int> m_pRightBorders, m_pBottomBorders;
    std::vector<CString> m_pTexts, m_pFormats;
    std::vector<GridCellState> m_pStates;
    std::vector<int> m_pTypes, m_pAligns;
    std::vector<int> m_pCellHeights, m_pCellWidths;
    CPoint m_ptLastDown;
    CFont* m_pFont = nullptr;
    CFont* m_pSmallFont = nullptr;
    std::vector<int> m_pRowLines;
    std::vector<int> m_pColLines;
    std::vector<int> m_pRowHeights, m_pColWidths;
    int m_nFirstCol = 0, m_nFirstRow = 0;
    int m_nFixedCols = 0, m_nFixedRows = 0;
    int m_nCurCol = 0, m_nCurRow = 0;
    int m_nSelLeft = 0, m_nSelRight = 0, m_nSelTop = 0, m_nSelBottom = 0;
    int m_nRowCount = 0, m_nColCount = 0;
    COLORREF m_clr[9] = {};
    int m_nWinMajor = 0, m_nWinPlatform = 0;
    int m_nListCount = 0;
    CGridDropList* m_pDropList = nullptr;
    int m_nDropState = GridDropState::Closed;
    int m_nScrollLimitFix = 0;
    CGridCellEdit m_editRight, m_editCenter, m_editLeft;
    CGridCellEdit* m_pActiveEdit = nullptr;
    int m_bMouseSelecting = 0;
};
