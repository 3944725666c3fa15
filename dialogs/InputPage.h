// CInputPage: what every input page and catalogue dialog shares. A page works on its own copy
// of the project model and writes the globals only once its checks have passed; it ends with an
// InputDlgResult that tells the view whether to open the previous or the next page.
//
// A page derives from CInputPage, names its PageKind (the completion flags it sets and clears)
// and overrides the steps it has:
//   ReadGrid()   grid cells into the member rows (grid pages);
//   Validate()   the checks; the first failure shows its message (ShowInvalid, ShowInvalidCell),
//                places the focus and returns FALSE;
//   StoreData()  compares the copy with the globals; on a difference calls NoteChange() before it
//                writes them; then NoteStored(); a page with a calculation stage asks
//                BeginStageStep(changed) whether to rerun the library. FALSE refuses the store.
//                Numbers are read with GetDouble(stored) / GetCellValue(col, row, stored), so
//                that a field left alone gives back the stored number itself.
//   AfterStore() what follows the store before the dialog ends (special-design check...).
// OK, ≫ (1005) and ≪ (1006) run ApplyAndEnd with their code; Cancel ends with 2 and stores
// nothing.
//
// Grid pages call SetRowGrid(grid, firstCol, lastCol) to get the row commands of buttons 1059
// (insert), 1060 (delete) and 1061 (copy), and override IsLastRowUsed(). Resizable pages record
// their layout at the end of OnInitDialog with RecordLayout(&grid) and AnchorControls({ids},
// AnchorMode) per group of controls; WM_SIZE and WM_GETMINMAXINFO are handled here for every
// page (a page that records nothing does not move). The results (OnResults) and automatic-design (OnAutoDesign) buttons
// run their checks here and call RunResults() / RunAutoDesign(); the page maps its button to
// them. SaveDefaults writes the defaults file with the entries a page owns.
#pragma once

#include <initializer_list>
#include <utility>

#include "dialogs/CompletionFlags.h"
#include "ui/AnchorLayout.h"
#include "ui/InputDlgBase.h"

class CInputGrid;
class CZelkoDoc;

// End codes of an input page.
namespace InputDlgResult {
enum Value : int { Ok = 1, Cancel = 2, Next = 10, Previous = 11 };
}

// Controls every page that has them uses with these ids.
enum : int {
    IDC_PAGE_NEXT = 1005,
    IDC_PAGE_PREV = 1006,
    IDC_PAGE_GRID = 1038,
    IDC_ROW_INSERT = 1059,
    IDC_ROW_DELETE = 1060,
    IDC_ROW_COPY = 1061,
    IDC_PAGE_PICTURE = 1071,
    IDC_PAGE_AUTO_DESIGN = 1077,
};

class CInputPage : public CInputDlgBase {
public:
    CInputPage(UINT templateId, CWnd* parent, int pageKind);

    // The project the page stores into; by default the active document of the main window.
    void SetDocument(CZelkoDoc* doc) { m_pDoc = doc; }
    CZelkoDoc* GetDocument() const;

    // The apply sequence: for Ok the focus first goes to OK (an edit being typed in reformats,
    // a grid commits its cell), then UpdateData, ReadGrid, Validate, StoreData, AfterStore and
    // EndDialog(code). FALSE when a check or the store refused; the page then stays open.
    BOOL ApplyAndEnd(int code);

    // The row commands over the grid set with SetRowGrid (1059 insert, 1060 delete, 1061 copy).
    void DoRowCommand(UINT id);

protected:
    virtual void ReadGrid() {}
    virtual BOOL Validate() { return TRUE; }
    virtual BOOL StoreData() { return TRUE; }
    virtual void AfterStore() {}
    // TRUE, after the message "最下行にﾃﾞｰﾀがある為、実行できません。", when the last row of the
    // grid holds data; pages say what counts as data. The default says FALSE.
    virtual BOOL IsLastRowUsed() { return FALSE; }
    // After a row command has moved the grid's rows (id 1059, 1060 or 1061 at data row `row`).
    virtual void OnRowsMoved(UINT /*id*/, int /*row*/) {}
    virtual void RunResults() {}
    virtual void RunAutoDesign() {}

    void OnOK() override;
    void OnNextPage();
    void OnPrevPage();
    void OnInsertRow() { DoRowCommand(IDC_ROW_INSERT); }
    void OnDeleteRow() { DoRowCommand(IDC_ROW_DELETE); }
    void OnCopyRow() { DoRowCommand(IDC_ROW_COPY); }
    // 計算結果: the page's checks on its current values, then RunResults (which stores only
    // where the page says so).
    void OnResults();
    // 自動設計: the current values read, then RunAutoDesign (which asks ConfirmAutoDesign).
    void OnAutoDesign();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    // ---- messages and focus ----
    // "不正な入力があります。\n" + text (exclamation icon), then the focus to control id (an
    // edit's text selected). Returns FALSE for `return ShowInvalid(...)`.
    BOOL ShowInvalid(LPCTSTR text, int focusId);
    // The same for a grid cell: the cell becomes the selection and the current cell, the grid
    // gets the focus.
    BOOL ShowInvalidCell(CInputGrid& grid, int col, int row, LPCTSTR text);
    // A message of the page's own (exclamation icon) without the prefix, the focus to id (0:
    // left where it is). Returns FALSE.
    BOOL ShowRefusal(LPCTSTR text, int focusId);
    void FocusControl(int id);
    void FocusCell(CInputGrid& grid, int col, int row);
    void SetHint(LPCTSTR text) { SetPaneText(0, text, TRUE); }

    // ---- the store convention ----
    // Something differs: the project is marked modified and changed, and the results the page
    // invalidates are cleared. Call before writing the globals.
    void NoteChange();
    // Changed or not: the page's g_InputDone entry is set.
    void NoteStored();
    // Whether the page's calculation stage is to run again (the values changed or its results
    // are not valid); when it is, its g_ResultsValid entry is set before the caller runs it.
    BOOL BeginStageStep(BOOL changed);

    // ---- rows ----
    void SetRowGrid(CInputGrid* grid, int firstCol, int lastCol);
    // The message of a refused insert or copy; returns TRUE for IsLastRowUsed.
    BOOL TellLastRowUsed();

    // ---- automatic design ----
    // "検討対象部材では持ちません。" for a design that found no member.
    void TellNoMemberCarries();
    // The strut calculation could not be given the levels of the installed rows
    // (kStrutRowsWithoutLevel): the recalculation mends the tables it reads. Returns FALSE.
    BOOL TellStrutRowsWithoutLevel();
    // "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？" (Yes/No); TRUE for Yes.
    BOOL ConfirmAutoDesign();

    // ---- save defaults ----
    // Writes the defaults file of the current unit system: the entries the page owns (index,
    // value) replace those read from the file, or, when it cannot be read, those of the project
    // model. The page checks its own values first. FALSE when the file could not be written.
    BOOL SaveDefaults(std::initializer_list<std::pair<int, double>> owned);

    // ---- resizing ----
    // Records the layout as it is now (at the end of OnInitDialog); grid, when given, recomputes
    // its scroll bars after every resize. Then AnchorControls names how each control moves.
    void RecordLayout(CInputGrid* grid = nullptr);
    void AnchorControls(std::initializer_list<int> ids, int mode);

    CAnchorLayout m_layout;  // resizable pages record their layout here
    CInputGrid* m_pLayoutGrid = nullptr;  // the grid whose scroll bars follow a resize

    DECLARE_MESSAGE_MAP()

private:
    int m_nPageKind;
    CZelkoDoc* m_pDoc = nullptr;
    CInputGrid* m_pRowGrid = nullptr;
    int m_nRowFirstCol = 0, m_nRowLastCol = -1;
};
