/*
 * Shows the joint checks of the outer-frame sections in a table with three tabs. OnInitDialog
 * copies the plates and bolts from the opening joint page, or from the stored arrays, computes the
 * plate and bolt checks into the members, builds the grid with two header rows over one row per
 * section, and fills the section columns and the plate table. A tab change calls LeaveCurrentTab,
 * which splits the merged header cells, and then ShowCurrentTab, which resets the columns through
 * BeginTable and fills that tab's table. Every table reads the same Rows() bundle, so the checks
 * are computed only once, when the page opens.
 */
#include "dialogs/ReinforcementJointResultDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/JointResultTables.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "model/ProjectModel.h"
#include "stages/JointStages.h"
#include "ui/DialogFont.h"

namespace {

// Two header rows sit above the section rows; this count is added to the grid's row count and also
// passed as the grid's last creation argument.
constexpr int kHeaderRows = 2;

}  // namespace

// ---- the dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CReinforcementJointResultDlg, CInputPage)
END_MESSAGE_MAP()

CReinforcementJointResultDlg::CReinforcementJointResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

// A negative stored count gives zero section rows, and a count above kMaxOuterFrames is cut to the
// size of the arrays the tables read.
int CReinforcementJointResultDlg::FrameCount() const { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }

void CReinforcementJointResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

void CReinforcementJointResultDlg::ReadOpener()
{
    // The cast yields null when the parent is not the joint page, so a page opened from elsewhere
    // reads the stored arrays instead; all kMaxOuterFrames entries are copied, whatever the frame
    // count.
    if (auto* opener = dynamic_cast<CReinforcementJointDlg*>(GetParent())) {
        std::copy(opener->m_plates, opener->m_plates + kMaxOuterFrames, m_plates);
        std::copy(opener->m_bolts, opener->m_bolts + kMaxOuterFrames, m_bolts);
    } else {
        std::copy(g_JointPlates, g_JointPlates + kMaxOuterFrames, m_plates);
        std::copy(g_JointBolts, g_JointBolts + kMaxOuterFrames, m_bolts);
    }
}

BOOL CReinforcementJointResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    ReadOpener();
    // The tabs are inserted at the indices kPlateTab, kBoltTab and kDeflectionTab, which
    // ShowCurrentTab and ShowCurrentTabHint compare against.
    m_Tab.InsertItem(kPlateTab, "継手板");
    m_Tab.InsertItem(kBoltTab, "継手用ﾎﾞﾙﾄ");
    m_Tab.InsertItem(kDeflectionTab, "たわみ量");
    // The checks must exist before the first table is filled, because FillPlateGrid reads them
    // through Rows().
    ComputeJoints(m_plates, m_bolts, m_plateChecks, m_boltChecks);
    CFont font;
    // m_lf takes the dialog's font, and every table filler formats its cells with it.
    CopyWindowFont(this, &font, &m_lf);
    m_Grid.m_nDefaultColWidth = 10;
    // The tables are filled only when the grid could be made; the layout record and the anchors
    // are set up either way.
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 2, FrameCount() + kHeaderRows, 5, kHeaderRows)) {
        FillSectionColumns();
        FillPlateGrid();
        m_Grid.ShowWindow(SW_SHOW);
    }
    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

// ---- tabs -------------------------------------------------------------------------------------------

void CReinforcementJointResultDlg::LeaveCurrentTab() { ResetHeaderMerge(); }

void CReinforcementJointResultDlg::ShowCurrentTab()
{
    // With no tab selected, GetCurSel gives -1, which the clamp turns into the plate tab.
    m_nTab = std::clamp(m_Tab.GetCurSel(), (int)kPlateTab, (int)kDeflectionTab);
    if (m_nTab == kBoltTab) FillBoltGrid();
    else if (m_nTab == kDeflectionTab) FillDeflectionGrid();
    else FillPlateGrid();
    ShowCurrentTabHint();
}

// This reads GetCurSel without clamping, so a -1 falls to the default case, which is the plate
// hint, the same tab ShowCurrentTab shows.
void CReinforcementJointResultDlg::ShowCurrentTabHint()
{
    switch (m_Tab.GetCurSel()) {
    case kBoltTab: SetHint(" 継手用ﾎﾞﾙﾄの断面検討結果を表示"); break;
    case kDeflectionTab: SetHint("たわみ量の断面検討結果を表示"); break;
    default: SetHint(" 補強材継手部の断面検討結果を表示"); break;
    }
}

void CReinforcementJointResultDlg::ResetHeaderMerge()
{
    // Columns 0 and 1 hold the section columns, whose merges stay; only the tab's own header cells
    // are split.
    for (int c = 2; c < m_Grid.GetColCount(); ++c) m_Grid.UnmergeCell(c, 0);
}

// ---- the tables -------------------------------------------------------------------------------------

JointResultRows CReinforcementJointResultDlg::Rows() const
{
    return {FrameCount(), g_OuterFrames, m_plates, m_bolts, m_plateChecks, m_boltChecks};
}

void CReinforcementJointResultDlg::FillSectionColumns()
{
    FillJointSectionColumns(m_Grid, m_lf, Rows(), "+2d");
    const RECT outside{5, 0, 5, 0};
    m_Grid.SetSelection(&outside);
}

void CReinforcementJointResultDlg::BeginTable(int fixedCols, int cols)
{
    // The fixed count is asked before the columns change: a count not below the columns there
    // are now is refused and the table keeps the fixed count it had.
    m_Grid.SetFixedColCount(fixedCols);
    // Going from the plate table to the bolt table, a fixed count of 4 is asked while 11 columns
    // exist, and only then do the columns drop to 9.
    m_Grid.SetColCount(cols);
    for (int c = 2; c < cols; ++c) {
        // The header rows are cleared as well, so each table writes all of its own texts and
        // marks.
        for (int r = 0; r < m_Grid.GetRowCount(); ++r) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
        }
    }
}

void CReinforcementJointResultDlg::FillPlateGrid()
{
    // The plate table has 4 fixed columns in 11.
    BeginTable(4, 11);
    FillJointPlateTable(m_Grid, m_lf, Rows());
    // UpdateLayout comes before Invalidate, so the repaint uses the new column widths.
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointResultDlg::FillBoltGrid()
{
    // The bolt table has 4 fixed columns in 9, and 9 is also passed to its filler.
    BeginTable(4, 9);
    FillJointBoltTable(m_Grid, m_lf, Rows(), 9);
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointResultDlg::FillDeflectionGrid()
{
    // The deflection table has 2 fixed columns in 4.
    BeginTable(2, 4);
    // The page shows what it would store: the checks of its own plates, which nothing has
    // stored yet.
    FillDeflectionTable(m_Grid, m_lf, Rows());
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}
