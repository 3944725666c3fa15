/*
 * Edits where the joints of the reinforcement ring stand. A joint count of 4, 6 or 8 decides how
 * many x positions (long direction) and y positions (short direction) the table offers and which
 * figure is painted. The constructor copies the positions from the project into page arrays of
 * kSlots values. They are read back from the grid before any count change or store, checked
 * against the field range and against the design sides, and written to the project only when the
 * count or a used position differs. The automatic button lays out the positions from the first
 * section whose computed joint position is nonzero.
 */
#include "dialogs/ReinforcementJointPositionDlg.h"

#include <algorithm>
#include <cstdlib>

#include "calc/Enums.h"
#include "framework/ui/DC.h"
#include "model/InputRanges.h"
#include "model/JointSides.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "model/Tolerance.h"
#include "stages/JointStages.h"
#include "ui/DialogBitmap.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"
#include "ui/GridLayout.h"
#include "ui/PageBitmaps.h"

// This is set in OnInitDialog from the unit system in force, and every position cell FillRows
// makes uses it as its format.
CString g_JointPositionFormat;

namespace {

constexpr int kDataRows = CReinforcementJointPositionDlg::kSlots;

// Any count IsJointCount rejects becomes 4; for example, 0 from atoi on an empty combo text
// becomes 4.
int KnownJointCount(int count) { return IsJointCount(count) ? count : 4; }

// Rows 3 and 4 of six joints have no y position.
bool HasShortCell(int jointCount, int row) { return jointCount != 6 || row <= 2; }

}  // namespace

BEGIN_MESSAGE_MAP(CReinforcementJointPositionDlg, CInputPage)
ON_CBN_SETFOCUS(IDC_JOINT_COUNT, OnJointCountFocus)
ON_CBN_SELCHANGE(IDC_JOINT_COUNT, OnJointCountChange)
ON_BN_CLICKED(IDC_AUTO_POSITION, OnAutoPosition)
ON_WM_PAINT()
END_MESSAGE_MAP()

// A count that is not 4, 6 or 8 (a damaged project) is shown as 4, so the table always has the
// rows its count needs.
CReinforcementJointPositionDlg::CReinforcementJointPositionDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::JointPositions), m_nJointCount(KnownJointCount(g_JointCount))
{
    // The first two slots are always copied. Later slots are copied only when the stored count
    // uses them: long slots for more than 4 joints, short slots for more than 6.
    for (int i = 0; i < 2; ++i) {
        m_longPositions[i] = g_JointPositionsLong[i];
        m_shortPositions[i] = g_JointPositionsShort[i];
    }
    for (int i = 2; i < kSlots; ++i) {
        if (g_JointCount > 4) m_longPositions[i] = g_JointPositionsLong[i];
        if (g_JointCount > 6) m_shortPositions[i] = g_JointPositionsShort[i];
    }
}

CString CReinforcementJointPositionDlg::RangeMessage(int unitSystem)
{
    // This is the position field's refusal text for the given unit system, shared by both columns.
    return JointPositionField(unitSystem).refusal;
}

CString CReinforcementJointPositionDlg::SideMessage(int unitSystem, double longSide, double shortSide)
{
    // The sides in the positions' unit, with the grid's decimals.
    const bool conventional = unitSystem == UnitSystem::Conventional;
    CString text;
    // The sides are multiplied by 100 for cm under Conventional and by 1000 for mm otherwise, so a
    // long side of 3.5 reads 350.00 cm or 3500.0 mm.
    text.Format(conventional ? "継手位置が辺の中に収まっていません。\n辺ごとの継手位置（１辺に２か所ある辺はその和）を、"
                               "長径方向 x は %.2f cm、短径方向 y は %.2f cm より小さくしてください。"
                             : "継手位置が辺の中に収まっていません。\n辺ごとの継手位置（１辺に２か所ある辺はその和）を、"
                               "長径方向 x は %.1f mm、短径方向 y は %.1f mm より小さくしてください。",
                longSide * (conventional ? 100.0 : 1000.0), shortSide * (conventional ? 100.0 : 1000.0));
    return text;
}

void CReinforcementJointPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JOINT_COUNT, m_JointCountCombo);
    DDX_Control(pDX, IDOK, m_OkButton);
    DDX_Control(pDX, IDCANCEL, m_CancelButton);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_NextButton);
    DDX_Control(pDX, IDC_PAGE_PREV, m_PrevButton);
}

BOOL CReinforcementJointPositionDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    g_JointPositionFormat = JointPositionField(g_UnitSystem).format;
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    // The grid is made for the largest table of kDataRows rows under one header row; FillRows then
    // sets the rows the count needs.
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 3, kDataRows + 1, 1, 1)) {
        // The rows follow the joint count: FillRows formats them.
        CGridLayout(lf, 1, g_UnitSystem != UnitSystem::SI)
            .TallRow(0)
            .Apply(m_Grid, {{2, {"No"}}, {10, {"長径方向\nx(mm)", "長径方向\nx(cm)"}}, {10, {"短径方向\ny(mm)", "短径方向\ny(cm)"}}});
        FillRows();
    }
    CString count;
    count.Format("%1d", m_nJointCount);
    // The combo item is found by its exact text; a count not in the list gives -1, which leaves
    // the combo empty.
    m_JointCountCombo.SetCurSel(m_JointCountCombo.FindStringExact(-1, count));
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);
    m_sizeDlgUnits = DlgUnits8ToPixels(this);
    m_rectFigure = GetCtrlRect(GetDlgItem(IDC_PAGE_PICTURE));
    // Under corner type II the automatic layout cannot be used.
    if (g_CornerType == CornerType::TypeII)
        if (CWnd* button = GetDlgItem(IDC_AUTO_POSITION)) button->EnableWindow(FALSE);
    return TRUE;
}

void CReinforcementJointPositionDlg::FillRows()
{
    if (!m_Grid.IsWindow()) return;
    // Four joints use two data rows (row count 3), while six and eight use all kDataRows rows.
    m_Grid.SetRowCount(m_nJointCount == 4 ? 3 : kDataRows + 1);
    for (int r = 1; r < m_Grid.GetRowCount(); ++r) {
        for (int c = 0; c < 3; ++c) m_Grid.SetCellAlign(c, r, GridAlign::Right);
        m_Grid.SetCellFormat(0, r, "2d");
        m_Grid.SetCellType(0, r, GridCellType::Skip, 0);
        // Column 0 shows the 1-based row number as a Skip cell.
        m_Grid.SetCellValue(0, r, r);
        m_Grid.SetCellFormat(1, r, g_JointPositionFormat);
        m_Grid.SetCellType(1, r, GridCellType::Edit, 0);
        m_Grid.SetCellValue(1, r, m_longPositions[r - 1]);
        // With six joints, rows 3 and 4 get an empty Skip cell in the y column, so ReadCells
        // passes over them as well.
        if (HasShortCell(m_nJointCount, r)) {
            m_Grid.SetCellFormat(2, r, g_JointPositionFormat);
            m_Grid.SetCellType(2, r, GridCellType::Edit, 0);
            m_Grid.SetCellValue(2, r, m_shortPositions[r - 1]);
        } else {
            m_Grid.SetCellText(2, r, "");
            m_Grid.SetCellType(2, r, GridCellType::Skip, 0);
        }
    }
}

void CReinforcementJointPositionDlg::ReadCells()
{
    if (!m_Grid.IsWindow()) return;
    // The row-count bound keeps the read to the rows FillRows made (rows 1 and 2 for four joints),
    // so slots of hidden rows keep their values for a later larger count.
    for (int r = 1; r < m_Grid.GetRowCount() && r <= kDataRows; ++r) {
        m_longPositions[r - 1] = m_Grid.GetCellValue(1, r, m_longPositions[r - 1]);
        if (!HasShortCell(m_nJointCount, r)) continue;
        m_shortPositions[r - 1] = m_Grid.GetCellValue(2, r, m_shortPositions[r - 1]);
    }
}

void CReinforcementJointPositionDlg::ReadGrid()
{
    CString count;
    m_JointCountCombo.GetWindowText(count);
    // The cells are read while the old count is in force, since HasShortCell depends on it; only
    // then is the combo's count taken.
    ReadCells();
    m_nJointCount = KnownJointCount(atoi(count));
}

BOOL CReinforcementJointPositionDlg::Validate()
{
    // The range the recalculation checks the stored positions against, in the unit in force.
    const InputField& position = JointPositionField(g_UnitSystem);
    // Only the entries the count uses are checked, and their grid row is the entry index plus 1.
    const int nx = LongEntries(m_nJointCount), ny = ShortEntries(m_nJointCount);
    for (int i = 0; i < nx; ++i)
        if (!IsInRange(m_longPositions[i], position)) return ShowInvalidCell(m_Grid, 1, i + 1, RangeMessage(g_UnitSystem));
    for (int i = 0; i < ny; ++i)
        if (!IsInRange(m_shortPositions[i], position))
            return ShowInvalidCell(m_Grid, 2, i + 1, RangeMessage(g_UnitSystem));
    const DesignConditions& dc = g_DesignConditions;
    // The positions are checked against the design sides in the unit system in force, with the
    // message giving the limits in that unit.
    if (!DoJointsFitTheirSides(m_nJointCount, m_longPositions, m_shortPositions, dc.longSide, dc.shortSide, g_UnitSystem)) {
        AfxMessageBox(SideMessage(g_UnitSystem, dc.longSide, dc.shortSide), MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CReinforcementJointPositionDlg::StoreData()
{
    const int nx = LongEntries(m_nJointCount), ny = ShortEntries(m_nJointCount);
    // A change of the count alone already counts as a change.
    bool changed = m_nJointCount != g_JointCount;
    for (int i = 0; i < nx; ++i) changed = changed || m_longPositions[i] != g_JointPositionsLong[i];
    for (int i = 0; i < ny; ++i) changed = changed || m_shortPositions[i] != g_JointPositionsShort[i];
    if (changed) {
        NoteChange();
        g_JointCount = m_nJointCount;
        // Slots the count does not use are written as 0, so the project never keeps positions from
        // an earlier, larger count.
        for (int i = 0; i < kSlots; ++i) {
            g_JointPositionsLong[i] = i < nx ? m_longPositions[i] : 0.0;
            g_JointPositionsShort[i] = i < ny ? m_shortPositions[i] : 0.0;
        }
    }
    NoteStored();
    return TRUE;
}

void CReinforcementJointPositionDlg::OnJointCountFocus() { SetHint(kJointCountHint); }

void CReinforcementJointPositionDlg::OnJointCountChange()
{
    // The cells are read under the old count before it changes, so typed positions survive in the
    // arrays. The figure area is then repainted for the new count.
    ReadCells();
    CString count;
    m_JointCountCombo.GetWindowText(count);
    m_nJointCount = KnownJointCount(atoi(count));
    FillRows();
    InvalidateRect(&m_rectFigure, TRUE);
}

void CReinforcementJointPositionDlg::OnAutoPosition()
{
    // Joint positions are recomputed for the project's sections. The first section whose first
    // position is nonzero within tolerance supplies the layout, and when there is none, no section
    // has a ring.
    ComputeJointPositions();
    const int frames = std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames);
    int source = -1;
    for (int i = 0; i < frames && source < 0; ++i)
        if (!IsZeroTol(g_JointPositions[i].jointPosition[0])) source = i;
    if (source < 0) {
        ShowRefusal("補強ﾘﾝｸﾞのある外枠がないため、継手位置を自動算出できません。", 0);
        return;
    }
    const int count = LayOutAutoPositions(g_JointPositions[source], m_longPositions, m_shortPositions);
    m_nJointCount = count;
    // Item 0 is picked for 4 joints, item 1 for 6 and item 2 otherwise.
    m_JointCountCombo.SetCurSel(count == 4 ? 0 : count == 6 ? 1 : 2);
    FillRows();
    InvalidateRect(&m_rectFigure, TRUE);
}

int CReinforcementJointPositionDlg::LayOutAutoPositions(const JointPosition& p, double longs[kSlots],
                                                        double shorts[kSlots])
{
    // Each direction adds 2 joints when its onMidSide is 1 and 4 otherwise: 1 and 0 give 6, 0 and
    // 0 give 8, and 1 and 1 give 4.
    const int count = (p.onMidSide[0] == 1 ? 2 : 4) + (p.onMidSide[1] == 1 ? 2 : 4);
    // Six joints stand four on the long sides and two on the short ones, whichever side has the
    // joint at its middle: the table and the figure of six joints hold no other layout.
    const int nx = LongEntries(count), ny = ShortEntries(count);
    // All slots are zeroed first; then the used ones of each direction take that direction's
    // single position.
    std::fill(longs, longs + kSlots, 0.0);
    std::fill(shorts, shorts + kSlots, 0.0);
    std::fill(longs, longs + nx, p.jointPosition[0]);
    std::fill(shorts, shorts + ny, p.jointPosition[1]);
    return count;
}

void CReinforcementJointPositionDlg::OnPaint()
{
    CPaintDC dc(this);
    // Large or small bitmaps are chosen from the dialog-unit size measured in OnInitDialog.
    const BOOL large = UseLargePageBitmaps(m_sizeDlgUnits);
    UINT bitmap = 0;
    switch (m_nJointCount) {
    case 4: bitmap = large ? IDB_JOINTS_4 : IDB_JOINTS_4_SMALL; break;
    case 6: bitmap = large ? IDB_JOINTS_6 : IDB_JOINTS_6_SMALL; break;
    case 8: bitmap = large ? IDB_JOINTS_8 : IDB_JOINTS_8_SMALL; break;
    // Any other count draws nothing.
    default: return;
    }
    RECT drawn;
    // The drawn rectangle replaces m_rectFigure, so later InvalidateRect calls repaint the area
    // the figure actually covers.
    if (DrawBitmapInControl(&dc, this, bitmap, IDC_PAGE_PICTURE, &drawn)) m_rectFigure = drawn;
}
