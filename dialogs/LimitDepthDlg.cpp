/*
 * Runs the limit-depth page, which holds in m_Rows a liner plate, ring section and pitch per row
 * and shows each row's computed limit depth, lateral pressure and allowable external pressure.
 * OnInitDialog builds the grid with list cells, and resets members that are no longer loaded in
 * both m_Rows and g_LimitDepthRows. It then computes and writes every row. OnTrialCalc reads the
 * grid back, validates and recomputes, while StoreData only compares the member choices with the
 * stored rows and notes a change.
 */
#include "dialogs/LimitDepthDlg.h"

#include <iterator>

#include "dialogs/FrameMemberLists.h"
#include "model/CatalogueIndex.h"
#include "model/LimitDepthRules.h"
#include "model/ProjectModel.h"
#include "stages/OuterFrameStages.h"
#include "ui/DialogFont.h"

namespace {

// The three member columns take their numbers from LimitDepthColumn, the same type Validate
// receives a fault's column in; the output columns are fixed at 4 to 6.
constexpr int kPlateCol = (int)LimitDepthColumn::Plate, kRingCol = (int)LimitDepthColumn::Ring,
              kPitchCol = (int)LimitDepthColumn::Pitch, kDepthCol = 4, kPressureCol = 5, kAllowableCol = 6;

}  // namespace

BEGIN_MESSAGE_MAP(CLimitDepthDlg, CInputPage)
ON_BN_CLICKED(IDC_TRIAL, OnTrialCalc)
ON_BN_CLICKED(IDC_CLEAR, OnClear)
END_MESSAGE_MAP()

CLimitDepthDlg::CLimitDepthDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

BOOL CLimitDepthDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    // The grid has seven columns, kFirstRow header rows and one fixed column.
    const BOOL created = m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 7, kFirstRow + kRows, 1, kFirstRow);
    if (created) FillGrid(lf);

    BOOL reset = FALSE;
    for (int i = 0; i < kRows; ++i) {
        // Only a reset in m_Rows sets the flag; the stored rows are reset too but do not set it.
        if (ResetUnloadedMembers(m_Rows[i])) reset = TRUE;
        ResetUnloadedMembers(g_LimitDepthRows[i]);
    }
    if (reset) {
        TellMembersReset();
        // Once a member has been reset, the outer-frame results are marked invalid.
        g_ResultsValid[ResultStage::OuterFrame] = 0;
        NoteChange();
    }
    // The rows are shown as the page computes them, with its opener's options: the stored
    // outputs may be of other options (the opener's not stored yet) or of none at all.
    Compute();

    // Without a grid the rows are still computed, but nothing is shown.
    if (!created) return TRUE;
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        const LimitDepthRow& row = m_Rows[i];
        // -1 means no plate or ring is chosen, and that cell is left empty.
        if (row.linerPlate != -1) m_Grid.SetCellText(kPlateCol, r, PlateCellText(row.linerPlate));
        if (row.ringSection != -1) {
            m_Grid.SetCellText(kRingCol, r, RingCellText(row.ringSection));
            m_Grid.SetCellValue(kPitchCol, r, row.ringPitch);
        }
        ShowOutputs(i);
        m_Grid.SetCellType(kPlateCol, r, GridCellType::List, m_nPlateList);
        m_Grid.SetCellType(kRingCol, r, GridCellType::List, m_nRingList);
        m_Grid.SetCellType(kPitchCol, r, GridCellType::ListEdit, m_nPitchList);
        // The three output columns get the Skip type.
        for (int c = kDepthCol; c <= kAllowableCol; ++c) m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
    }
    m_Grid.ShowWindow(SW_SHOW);
    return TRUE;
}

void CLimitDepthDlg::FillGrid(const LOGFONT& lf)
{
    const GridColumn columns[] = {kMemberNoColumn,
                                  kMemberPlateColumn,
                                  kMemberRingColumn,
                                  kMemberPitchColumn,
                                  {8, {"限界深度\n(m)"}, GridAlign::Right, "+6.3f"},
                                  {10, {"側圧\n(kN/m^2)", "側圧\n(tf/m^2)"}, GridAlign::Right, "8.3f"},
                                  {10, {"許容外圧\n(kN/m^2)", "許容外圧\n(tf/m^2)"}, GridAlign::Right, "8.3f"}};
    LayOutMemberTable(m_Grid, lf, columns, (int)std::size(columns), g_UnitSystem == UnitSystem::Conventional);
    const FrameMemberLists lists = AddFrameMemberLists(m_Grid);
    m_nPlateList = lists.plate;
    m_nRingList = lists.ring;
    m_nPitchList = lists.pitch;
}

void CLimitDepthDlg::ShowOutputs(int i)
{
    const int r = kFirstRow + i;
    const LimitDepthRow& row = m_Rows[i];
    const double values[3] = {row.limitDepth, row.lateralPressure, row.allowablePressure};
    for (int k = 0; k < 3; ++k) {
        m_Grid.SetCellText(kDepthCol + k, r, "");
        // The cell is cleared first, and a value of -1.0 leaves it blank.
        if (values[k] != -1.0) m_Grid.SetCellValue(kDepthCol + k, r, values[k]);
    }
}

void CLimitDepthDlg::ReadGrid()
{
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        LimitDepthRow& row = m_Rows[i];
        row.linerPlate = CellCatalogueIndex(m_Grid, kPlateCol, r);
        row.ringSection = CellCatalogueIndex(m_Grid, kRingCol, r);
        // A row without a ring gets pitch 0 and an empty pitch cell.
        if (row.ringSection == -1) {
            row.ringPitch = 0;
            m_Grid.SetCellText(kPitchCol, r, "");
        } else {
            row.ringPitch = m_Grid.GetCellValue(kPitchCol, r, row.ringPitch);
        }
    }
}

BOOL CLimitDepthDlg::Validate()
{
    // The rows judged are the ones the page keeps (ReadGrid), by the rules the open and the
    // recalculation apply to the stored table.
    const LimitDepthCheck check = CheckLimitDepthRows(m_Rows);
    if (check.fault == LimitDepthFault::None) return TRUE;
    return ShowInvalidCell(m_Grid, (int)check.column, kFirstRow + check.row, LimitDepthFaultText(check.fault));
}

void CLimitDepthDlg::Compute()
{
    ComputeLimitDepths(g_ProjectModel, {m_Rows, m_bBendingCheck, m_nCompressionCheck, m_nBeamsPerSide, m_dBeamDistance},
                       m_Rows);
}

void CLimitDepthDlg::OnTrialCalc()
{
    ReadGrid();
    // If the rows are invalid, the output cells keep their earlier values.
    if (!Validate()) return;
    Compute();
    for (int i = 0; i < kRows; ++i) ShowOutputs(i);
}

void CLimitDepthDlg::OnClear()
{
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        LimitDepthRow& row = m_Rows[i];
        if (row.linerPlate != -1) m_Grid.SetCellText(kPlateCol, r, "");
        if (row.ringSection != -1) {
            m_Grid.SetCellText(kRingCol, r, "");
            m_Grid.SetCellText(kPitchCol, r, "");
        }
        // Every output cell shows "0.000" and the three outputs in m_Rows are zeroed.
        for (int c = kDepthCol; c <= kAllowableCol; ++c) m_Grid.SetCellText(c, r, "0.000");
        row.lateralPressure = row.allowablePressure = row.limitDepth = 0;
    }
}

BOOL CLimitDepthDlg::StoreData()
{
    BOOL changed = FALSE;
    for (int i = 0; i < kRows; ++i) {
        const LimitDepthRow &a = m_Rows[i], &b = g_LimitDepthRows[i];
        // Only the member choices are compared; the computed outputs are not.
        if (a.linerPlate != b.linerPlate || a.ringSection != b.ringSection || a.ringPitch != b.ringPitch) changed = TRUE;
    }
    // The opener stores the rows computed with the stored options.
    if (changed) NoteChange();
    return TRUE;
}
