#include "dialogs/ReinforcementJointResultDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "model/ProjectModel.h"
#include "stages/JointStages.h"
#include "ui/DialogFont.h"

namespace {

constexpr int kHeaderRows = 2;

bool HasRing(int section) { return g_OuterFrames[section].ringSection != -1; }

}  // namespace

// ---- the dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CReinforcementJointResultDlg, CInputPage)
END_MESSAGE_MAP()

CReinforcementJointResultDlg::CReinforcementJointResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

CGridLayout CReinforcementJointResultDlg::Layout() const
{
    return CGridLayout(m_lf, kHeaderRows, g_UnitSystem != UnitSystem::SI);
}

int CReinforcementJointResultDlg::FrameCount() const { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }

void CReinforcementJointResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

void CReinforcementJointResultDlg::ReadOpener()
{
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
    m_Tab.InsertItem(kPlateTab, "継手板");
    m_Tab.InsertItem(kBoltTab, "継手用ﾎﾞﾙﾄ");
    m_Tab.InsertItem(kDeflectionTab, "たわみ量");
    ComputeJoints(m_plates, m_bolts, m_plateChecks, m_boltChecks);
    CFont font;
    CopyWindowFont(this, &font, &m_lf);
    m_Grid.m_nDefaultColWidth = 10;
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
    m_nTab = std::clamp(m_Tab.GetCurSel(), (int)kPlateTab, (int)kDeflectionTab);
    if (m_nTab == kBoltTab) FillBoltGrid();
    else if (m_nTab == kDeflectionTab) FillDeflectionGrid();
    else FillPlateGrid();
    ShowCurrentTabHint();
}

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
    for (int c = 2; c < m_Grid.GetColCount(); ++c) m_Grid.UnmergeCell(c, 0);
}

// ---- the tables -------------------------------------------------------------------------------------

void CReinforcementJointResultDlg::FillSectionColumns()
{
    MakeReadOnlyCells(m_Grid, kHeaderRows);
    Layout().TallRow(1).Apply(m_Grid, JointSectionColumns("+2d"));
    const RECT outside{5, 0, 5, 0};
    m_Grid.SetSelection(&outside);
    for (int i = 0; i < FrameCount(); ++i) {
        const int r = kHeaderRows + i;
        m_Grid.SetCellValue(0, r, i + 1);
        m_Grid.SetCellValue(1, r, g_OuterFrames[i].zBottom);
    }
}

void CReinforcementJointResultDlg::BeginTable(int fixedCols, int cols)
{
    // The fixed count is asked before the columns change: a count not below the columns there
    // are now is refused and the table keeps the fixed count it had.
    m_Grid.SetFixedColCount(fixedCols);
    m_Grid.SetColCount(cols);
    for (int c = 2; c < cols; ++c) {
        for (int r = 0; r < m_Grid.GetRowCount(); ++r) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
        }
    }
}

void CReinforcementJointResultDlg::FillPlateGrid()
{
    BeginTable(4, 11);
    Layout().Apply(m_Grid, kJointPlateColumns, 2);
    Layout().Apply(m_Grid, kJointForceColumns, 5);
    const char* size = g_UnitSystem == UnitSystem::SI ? "+6.1f" : "+6.2f";
    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const int r = kHeaderRows + i;
        const JointPlate& plate = m_plates[i];
        SetResultValue(m_Grid, 2, r, plate.width, size, FALSE);
        SetResultValue(m_Grid, 3, r, plate.thickness, size, FALSE);
        SetResultValue(m_Grid, 4, r, plate.holeDiameter, size, FALSE);
        const JointPlateCheck& check = m_plateChecks[i];
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            const int c = 5 + 3 * side;
            SetResultValue(m_Grid, c, r, check.jointAxialForce[side], "+8.3f", FALSE);
            SetResultValue(m_Grid, c + 1, r, check.jointMoment[side], "+8.3f", FALSE);
            SetResultValue(m_Grid, c + 2, r, check.jointRatio[side], "+6.3f", check.jointOk[side] == 0);
        }
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointResultDlg::FillBoltGrid()
{
    BeginTable(4, 9);
    Layout().Apply(m_Grid, JointBoltColumns(11), 2);
    Layout().Apply(m_Grid, kBoltStressColumns, 4);
    const BOOL si = g_UnitSystem == UnitSystem::SI;
    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const int r = kHeaderRows + i;
        const JointBoltCheck& check = m_boltChecks[i];
        SetResultValue(m_Grid, 2, r, m_bolts[i].boltCount, "+2d", FALSE);
        SetResultValue(m_Grid, 3, r, m_bolts[i].boltArea, si ? "+8.1f" : "+8.3f", FALSE);
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            SetResultValue(m_Grid, 4 + side, r, check.boltForce[side], "+8.3f", FALSE);
            SetStressValue(m_Grid, 6 + side, r, check.boltShearStress[side], "+9.1f", check.boltOk[side] == 0);
        }
        SetResultValue(m_Grid, 8, r, g_DesignConditions.tauA, "+9.1f", FALSE);
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointResultDlg::FillDeflectionGrid()
{
    BeginTable(2, 4);
    Layout().Apply(m_Grid, kDeflectionColumns, 2);
    for (int i = 0; i < FrameCount(); ++i) {
        const int r = kHeaderRows + i;
        if (!HasRing(i)) {
            m_Grid.SetCellText(2, r, "----");
            m_Grid.SetCellText(3, r, "----");
            continue;
        }
        // The page shows what it would store: the checks of its own plates, which nothing has
        // stored yet. A ring that bends further than it may is marked as any failed check.
        const JointPlateCheck& check = m_plateChecks[i];
        SetResultValue(m_Grid, 2, r, check.ringDeflection, "+6.1f", check.ringDeflection > check.allowableDeflection);
        SetResultValue(m_Grid, 3, r, check.allowableDeflection, "+6.1f", FALSE);
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}
