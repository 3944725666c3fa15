#include "dialogs/InputPage.h"

#include <algorithm>

#include "document/ZelkoDoc.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"
#include "model/DefaultValues.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "ui/InputGrid.h"

BEGIN_MESSAGE_MAP(CInputPage, CInputDlgBase)
ON_BN_CLICKED(IDC_PAGE_NEXT, OnNextPage)
ON_BN_CLICKED(IDC_PAGE_PREV, OnPrevPage)
ON_BN_CLICKED(IDC_ROW_INSERT, OnInsertRow)
ON_BN_CLICKED(IDC_ROW_DELETE, OnDeleteRow)
ON_BN_CLICKED(IDC_ROW_COPY, OnCopyRow)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CInputPage::CInputPage(UINT templateId, CWnd* parent, int pageKind)
    : CInputDlgBase(templateId, parent), m_nPageKind(pageKind)
{
}

CZelkoDoc* CInputPage::GetDocument() const
{
    if (m_pDoc) return m_pDoc;
    CFrameWnd* frame = GetParentFrame();
    if (!frame) frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? dynamic_cast<CZelkoDoc*>(frame->GetActiveDocument()) : nullptr;
}

// ---- the apply sequence ----------------------------------------------------------------------

BOOL CInputPage::ApplyAndEnd(int code)
{
    if (code == InputDlgResult::Ok)
        if (CWnd* ok = GetDlgItem(IDOK)) GotoDlgCtrl(ok);
    if (!UpdateData(TRUE)) return FALSE;
    ReadGrid();
    if (!Validate()) return FALSE;
    if (!StoreData()) return FALSE;
    AfterStore();
    EndDialog(code);
    return TRUE;
}

void CInputPage::OnOK() { ApplyAndEnd(InputDlgResult::Ok); }
void CInputPage::OnNextPage() { ApplyAndEnd(InputDlgResult::Next); }
void CInputPage::OnPrevPage() { ApplyAndEnd(InputDlgResult::Previous); }

void CInputPage::OnResults()
{
    if (!UpdateData(TRUE)) return;
    ReadGrid();
    if (Validate()) RunResults();
}

void CInputPage::OnAutoDesign()
{
    if (!UpdateData(TRUE)) return;
    ReadGrid();
    RunAutoDesign();
}

// ---- messages and focus -----------------------------------------------------------------------

BOOL CInputPage::ShowInvalid(LPCTSTR text, int focusId)
{
    return ShowRefusal(CString("不正な入力があります。\n") + text, focusId);
}

BOOL CInputPage::ShowInvalidCell(CInputGrid& grid, int col, int row, LPCTSTR text)
{
    AfxMessageBox(CString("不正な入力があります。\n") + text, MB_OK | MB_ICONEXCLAMATION);
    FocusCell(grid, col, row);
    return FALSE;
}

BOOL CInputPage::ShowRefusal(LPCTSTR text, int focusId)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    if (focusId) FocusControl(focusId);
    return FALSE;
}

void CInputPage::FocusControl(int id)
{
    if (CWnd* control = GetDlgItem(id)) GotoDlgCtrl(control);
}

void CInputPage::FocusCell(CInputGrid& grid, int col, int row)
{
    // What the grid posted to itself when its editor lost the focus (to the button just
    // pressed) is handled first, so that it cannot hide the editor opened below. Then the grid
    // takes the focus, so that the editor opens over the cell made current.
    AfxPumpMessages();
    GotoDlgCtrl(&grid);
    // A page button pressed by its access key leaves the focus in the grid: what was typed in the
    // open cell is committed before the editor moves to the refused cell, not dropped with it.
    grid.CommitEditor();
    CRect cell(col, row, col, row);
    grid.SetSelection(&cell);
    grid.SetCurrentCell(col, row);
}

// ---- the store convention ----------------------------------------------------------------------

void CInputPage::NoteChange()
{
    if (CZelkoDoc* doc = GetDocument()) {
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
    }
    const PageCompletion& flags = CompletionOf(m_nPageKind);
    if (flags.clearFrom >= 0)
        for (int i = flags.clearFrom; i <= flags.clearTo && i < kResultStages; ++i) g_ResultsValid[i] = 0;
}

void CInputPage::NoteStored()
{
    const PageCompletion& flags = CompletionOf(m_nPageKind);
    if (flags.inputDone >= 0) g_InputDone[flags.inputDone] = 1;
}

BOOL CInputPage::BeginStageStep(BOOL changed)
{
    const int stage = CompletionOf(m_nPageKind).stage;
    if (stage < 0) return FALSE;
    if (!changed && g_ResultsValid[stage]) return FALSE;
    g_ResultsValid[stage] = 1;
    return TRUE;
}

// ---- row commands -------------------------------------------------------------------------------

void CInputPage::SetRowGrid(CInputGrid* grid, int firstCol, int lastCol)
{
    m_pRowGrid = grid;
    m_nRowFirstCol = firstCol;
    m_nRowLastCol = lastCol;
}

BOOL CInputPage::TellLastRowUsed()
{
    AfxMessageBox("最下行にﾃﾞｰﾀがある為、実行できません。", MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

void CInputPage::DoRowCommand(UINT id)
{
    CInputGrid* grid = m_pRowGrid;
    if (!grid || !grid->IsWindow()) return;
    int col = 0, row = 0;
    grid->GetCurrentCell(&col, &row);
    const int lastRow = grid->GetRowCount() - 1;
    const int firstCol = std::max(m_nRowFirstCol, grid->GetFixedColCount());
    const int lastCol = std::min(m_nRowLastCol, grid->GetColCount() - 1);
    // A cell moves with what it holds: the number the page filled it with and the user's change.
    if (id == IDC_ROW_DELETE) {
        for (int c = firstCol; c <= lastCol; ++c) {
            for (int r = row; r < lastRow; ++r) grid->CopyCell(c, r + 1, c, r);
            grid->SetCellText(c, lastRow, "");
        }
    } else if (id == IDC_ROW_INSERT || id == IDC_ROW_COPY) {
        if (IsLastRowUsed()) return;
        for (int c = firstCol; c <= lastCol; ++c) {
            for (int r = lastRow; r > row; --r) grid->CopyCell(c, r - 1, c, r);
            if (id == IDC_ROW_INSERT) grid->SetCellText(c, row, "");
        }
    } else {
        return;
    }
    OnRowsMoved(id, row);
    FocusCell(*grid, col, row);
}

// ---- automatic design ----------------------------------------------------------------------------

void CInputPage::TellNoMemberCarries()
{
    AfxMessageBox("検討対象部材では持ちません。", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CInputPage::TellStrutRowsWithoutLevel()
{
    return ShowRefusal(CString(kStrutRowsWithoutLevel) + "\n再計算を行ってください。", 0);
}

BOOL CInputPage::ConfirmAutoDesign()
{
    return AfxMessageBox("自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// ---- resizing -------------------------------------------------------------------------------------

void CInputPage::RecordLayout(CInputGrid* grid)
{
    m_layout.Record(this);
    m_pLayoutGrid = grid;
}

void CInputPage::AnchorControls(std::initializer_list<int> ids, int mode)
{
    for (int id : ids) m_layout.Add(id, mode);
}

void CInputPage::OnSize(UINT type, int cx, int cy)
{
    CInputDlgBase::OnSize(type, cx, cy);
    if (!m_layout.IsRecorded()) return;
    m_layout.Resize(cx, cy);
    if (m_pLayoutGrid && m_pLayoutGrid->IsWindow()) m_pLayoutGrid->UpdateLayout();
}

void CInputPage::OnGetMinMaxInfo(MINMAXINFO* info)
{
    m_layout.LimitTracking(info);
    CInputDlgBase::OnGetMinMaxInfo(info);
}

// ---- save defaults ----------------------------------------------------------------------------------

BOOL CInputPage::SaveDefaults(std::initializer_list<std::pair<int, double>> owned)
{
    // The model's values stand in for whatever the file cannot give, so a missing file or a
    // short line is never written back as zeros.
    double values[DefaultValue::Count] = {
        g_DesignConditions.elasticModulus, g_DesignConditions.sigmaLa, g_DesignConditions.sigmaHa,
        g_DesignConditions.tauA,           g_WaterUnitWeight,          g_LevellingConcrete[2],
    };
    ReadDefaultValues(values);
    for (const auto& entry : owned)
        if (entry.first >= 0 && entry.first < DefaultValue::Count) values[entry.first] = entry.second;
    return WriteDefaultValues(values);
}
