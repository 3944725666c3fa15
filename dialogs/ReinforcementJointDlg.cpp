/*
 * Runs the reinforcement-joint input page. The constructor copies the stored joint plates and
 * bolts of each section into page arrays, and OnInitDialog refuses the page when no section has a
 * ring. One grid shows the shared section columns followed by either the plate or the bolt
 * columns. Leaving a tab reads it back into the arrays before the other tab is laid out, so the
 * arrays hold both tabs. Validate checks ring sections in order and jumps to the first bad cell.
 * StoreData copies to the project only when a value differs, then recomputes the joint checks and
 * positions when BeginStageStep allows it.
 */
#include "dialogs/ReinforcementJointDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/ResultTables.h"
#include "dialogs/SectionColumns.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "stages/JointStages.h"
#include "ui/DialogFont.h"

namespace {

// These are the total grid columns of each tab, section columns included. The fill loops write
// columns 6 up to these counts: three plate values, and two bolt values.
constexpr int kPlateCols = 9, kBoltCols = 8;

// A ringSection of -1 marks a section without a ring. Such sections get only Skip cells and are
// passed over by the reads, the checks and the defaults.
bool HasRing(int section) { return g_OuterFrames[section].ringSection != -1; }

// The catalogue row of a section's ring, null when the loaded catalogue does not hold it.
const SteelSection* RingOf(int section)
{
    const int ring = g_OuterFrames[section].ringSection;
    // An index outside the loaded catalogue gives null. Callers then show the entered values
    // rather than read a missing row.
    return IsLoadedSteelSection(ring) ? &g_SteelSections[ring] : nullptr;
}

}  // namespace

// ---- the page -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CReinforcementJointDlg, CInputPage)
ON_BN_CLICKED(IDC_RESULTS, OnResults)
ON_BN_CLICKED(IDC_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

CReinforcementJointDlg::CReinforcementJointDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::ReinforcementJoints),
      m_unitFactor(g_UnitSystem == UnitSystem::SI ? 10.0 : 1.0)
{
    // Only the first FrameCount sections are copied. m_unitFactor is 10 under SI and 1 otherwise,
    // and scales the catalogue values shown as defaults (areas by its square).
    const int n = FrameCount();
    std::copy(g_JointPlates, g_JointPlates + n, m_plates);
    std::copy(g_JointBolts, g_JointBolts + n, m_bolts);
    // The grid starts on the plate tab, so ReadGrid reads plate columns until a tab change sets
    // another index.
    m_Grid.m_nTabIndex = kPlateTab;
}

// The count is clamped to 0..kMaxOuterFrames so that a stored count out of range never indexes
// past the fixed arrays.
int CReinforcementJointDlg::FrameCount() const { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }

void CReinforcementJointDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDC_NEUTRAL_AXIS, m_NeutralAxisCombo);
    DDX_Control(pDX, IDOK, m_OkButton);
    DDX_Control(pDX, IDCANCEL, m_CancelButton);
    DDX_Control(pDX, IDC_RESULTS, m_ResultsButton);
    DDX_Control(pDX, IDC_PAGE_PREV, m_PrevButton);
}

// Two passes: the first refuses the page with a message when no section has a ring. The second
// zeroes the plate and bolt values of each ringless section, so StoreData writes zeros for them
// whatever was stored.
BOOL CReinforcementJointDlg::CheckRingUsed()
{
    bool any = false;
    for (int i = 0; i < FrameCount(); ++i) any = any || HasRing(i);
    if (!any) {
        AfxMessageBox("外枠部材に補強ﾘﾝｸﾞが使用されていません！！", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    for (int i = 0; i < FrameCount(); ++i) {
        if (HasRing(i)) continue;
        m_plates[i].width = m_plates[i].thickness = m_plates[i].holeDiameter = 0;
        m_bolts[i].boltCount = 0;
        m_bolts[i].boltArea = 0;
    }
    return TRUE;
}

BOOL CReinforcementJointDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // With no ring the page ends as cancelled before any table is built; OnInitDialog still
    // returns TRUE.
    if (!CheckRingUsed()) {
        EndDialog(InputDlgResult::Cancel);
        return TRUE;
    }
    m_Tab.InsertItem(kPlateTab, "継手板");
    m_Tab.InsertItem(kBoltTab, "継手用ﾎﾞﾙﾄ");
    // The neutral-axis choice is page-wide and taken from section 0. A value of 1 selects item 1
    // and 0 selects item 0; any other value leaves the combo empty (-1).
    m_NeutralAxisCombo.SetCurSel(m_plates[0].neutralAxis == 1 ? 1 : m_plates[0].neutralAxis == 0 ? 0 : -1);
    CFont font;
    // m_lf receives the dialog font that every column layout and the section columns use.
    CopyWindowFont(this, &font, &m_lf);
    FillSectionGrid();
    // If CreateFromControl failed, the grid has no window, so nothing is filled or selected.
    if (m_Grid.IsWindow()) {
        FillPlateGrid();
        // CheckRingUsed passed, so at least one section has a ring and first stays below
        // FrameCount.
        int first = 0;
        while (first < FrameCount() && !HasRing(first)) ++first;
        const CRect cell(kFirstDataCol, kFirstRow + first, kFirstDataCol, kFirstRow + first);
        m_Grid.SetSelection(&cell);
        m_Grid.SetCurrentCell(kFirstDataCol, kFirstRow + first);
        m_Grid.ShowWindow(SW_SHOW);
    }
    RecordLayout(&m_Grid);
    // Resizing keeps OK, Cancel and the previous-page button at the bottom right and the other
    // buttons along the bottom, and stretches the tab and the table.
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_RESULTS, IDC_DEFAULTS, IDC_NEUTRAL_AXIS, IDC_AXIS_LABEL}, AnchorMode::MoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

// ---- the table -------------------------------------------------------------------------------------

void CReinforcementJointDlg::FillSectionGrid()
{
    m_Grid.m_nDefaultColWidth = 10;
    // The grid has FrameCount() + kFirstRow rows, with the header rows above section 0 and the
    // section columns. They are created once, and the tab columns are added after them.
    if (!m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kSectionColumns, FrameCount() + kFirstRow, kSectionColumns,
                                  kFirstRow))
        return;
    FillOuterFrameSectionColumns(m_Grid, m_lf, kFirstRow);
}

void CReinforcementJointDlg::FillTab(int tab)
{
    // Any tab other than kBoltTab gets the plate table.
    if (tab == kBoltTab) FillBoltGrid();
    else FillPlateGrid();
}

void CReinforcementJointDlg::BeginTab(const GridColumn* columns, int count)
{
    // Setting the count to the section columns plus this tab's count drops or adds the column in
    // which the tabs differ: the plates have one column more.
    m_Grid.SetColCount(kSectionColumns + count);
    for (int c = kSectionColumns; c < kSectionColumns + count; ++c) {
        // The header cells of the tab's columns are cleared and made Skip, so no caption of the
        // other tab remains before the layout writes this tab's captions.
        for (int r = 0; r < kFirstRow; ++r) {
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
            m_Grid.SetCellText(c, r, "");
        }
    }
    CGridLayout(m_lf, kFirstRow, g_UnitSystem != UnitSystem::SI).Apply(m_Grid, columns, count, kSectionColumns);
}

void CReinforcementJointDlg::FillPlateGrid()
{
    BeginTab(kJointPlateColumns, kPlateCols - kSectionColumns);

    for (int i = 0; i < FrameCount(); ++i) {
        const int r = kFirstRow + i;
        const JointPlate& plate = m_plates[i];
        const SteelSection* ring = RingOf(i);
        // A plate not entered yet shows the joint plate the catalogue gives the ring.
        const bool entered = plate.width >= 0.001 || !ring;
        // A plate counts as entered when its width is at least 0.001 or its ring has no catalogue
        // row; thickness and hole follow the width's decision. For example, a catalogue width of
        // 25 shows as 250 under SI and as 25 otherwise.
        const double values[3] = {entered ? plate.width : ring->plateWidth * m_unitFactor,
                                  entered ? plate.thickness : ring->plateThickness * m_unitFactor,
                                  entered ? plate.holeDiameter : ring->holeDiameter * m_unitFactor};
        // Every value cell is reset first, so no mark or text from the previous fill lingers.
        // Ringless rows become empty Skip cells.
        for (int c = 6; c < kPlateCols; ++c) {
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellText(c, r, "");
            if (!HasRing(i)) {
                m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
                continue;
            }
            m_Grid.SetCellType(c, r, GridCellType::Edit, 0);
            // All three plate values use the joint-position format of the unit system in force.
            m_Grid.SetCellFormat(c, r, JointPositionField(g_UnitSystem).format);
            m_Grid.SetCellValue(c, r, values[c - 6]);
        }
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointDlg::FillBoltGrid()
{
    const auto columns = JointBoltColumns(12);
    BeginTab(columns.data(), kBoltCols - kSectionColumns);

    for (int i = 0; i < FrameCount(); ++i) {
        const int r = kFirstRow + i;
        const JointBolts& bolts = m_bolts[i];
        const SteelSection* ring = RingOf(i);
        // A bolt count of 0 means not entered. The default count is half of boltsPerPlate by
        // integer division (9 gives 4), and the area is scaled by the factor squared (100 under
        // SI).
        const bool entered = bolts.boltCount != 0 || !ring;
        const double values[2] = {entered ? (double)bolts.boltCount : (double)(ring->boltsPerPlate / 2),
                                  entered ? bolts.boltArea : ring->boltArea * m_unitFactor * m_unitFactor};
        // The count and the area have their own formats, indexed like values by c - 6.
        const char* formats[2] = {kBoltCountField.format, BoltAreaField(g_UnitSystem).format};
        for (int c = 6; c < kBoltCols; ++c) {
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellText(c, r, "");
            if (!HasRing(i)) {
                m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
                continue;
            }
            m_Grid.SetCellType(c, r, GridCellType::Edit, 0);
            m_Grid.SetCellFormat(c, r, formats[c - 6]);
            m_Grid.SetCellValue(c, r, values[c - 6]);
        }
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}

void CReinforcementJointDlg::ResetHeaderMerge()
{
    // Only row 0 of the columns after the section columns is unmerged; the section headers stay
    // merged.
    for (int c = kSectionColumns; c < m_Grid.GetColCount(); ++c) m_Grid.UnmergeCell(c, 0);
}

void CReinforcementJointDlg::ReadTab(int tab)
{
    // GetCurSel gives -1 when nothing is chosen, which max turns into 0. The one choice is written
    // to every plate, ringless ones included.
    const int axis = std::max(m_NeutralAxisCombo.GetCurSel(), 0);
    for (JointPlate& plate : m_plates) plate.neutralAxis = axis;
    if (!m_Grid.IsWindow()) return;
    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const int r = kFirstRow + i;
        auto read = [&](int c, double& value) { value = m_Grid.GetCellValue(c, r, value); };
        if (tab == kBoltTab) {
            CString count;
            // The count is read as text through atoi, so "3.5" becomes 3 and text that is not a
            // number becomes 0. Validate then checks the result against the bolt-count range.
            m_Grid.GetCellText(6, r, count);
            m_bolts[i].boltCount = atoi(count);
            read(7, m_bolts[i].boltArea);
        } else {
            read(6, m_plates[i].width);
            read(7, m_plates[i].thickness);
            read(8, m_plates[i].holeDiameter);
        }
    }
}

// Only the current tab is read here; the other tab was read when it was left.
void CReinforcementJointDlg::ReadGrid() { ReadTab(m_Grid.m_nTabIndex); }

// ---- tabs -------------------------------------------------------------------------------------------

void CReinforcementJointDlg::LeaveCurrentTab()
{
    // Headers are unmerged before ShowCurrentTab lays out the next tab, whose column count
    // differs.
    ResetHeaderMerge();
    ReadTab(m_Grid.m_nTabIndex);
}

void CReinforcementJointDlg::ShowCurrentTab()
{
    // Any selection other than the bolt tab, -1 included, maps to the plate tab.
    const int tab = m_Tab.GetCurSel() == kBoltTab ? kBoltTab : kPlateTab;
    m_Grid.m_nTabIndex = tab;
    int col = 0, row = 0;
    m_Grid.GetCurrentCell(&col, &row);
    // The current row is kept, but the column returns to the first data column, because column 8
    // of the plate tab does not exist on the bolt tab.
    const CRect cell(kFirstDataCol, row, kFirstDataCol, row);
    m_Grid.SetSelection(&cell);
    m_Grid.SetCurrentCell(kFirstDataCol, row);
    FillTab(tab);
    ShowCurrentTabHint();
}

void CReinforcementJointDlg::ShowCurrentTabHint()
{
    SetHint(m_Tab.GetCurSel() == kBoltTab ? " 継手用ﾎﾞﾙﾄﾃﾞｰﾀを表示" : " 補強材継手部ﾃﾞｰﾀを表示");
}

void CReinforcementJointDlg::SwitchToTab(int tab)
{
    // SetCurSel on a tab control sends no selection notifications. For this reason the header
    // reset and the fill are done here, and nothing is read back.
    ResetHeaderMerge();
    m_Tab.SetCurSel(tab);
    m_Grid.m_nTabIndex = tab;
    FillTab(tab);
}

// ---- checks and store -----------------------------------------------------------------------------

BOOL CReinforcementJointDlg::Validate()
{
    struct Refusal {
        int col;
        int tab;
        const char* text;
    };
    // Each entry's index equals the value failed takes below. The checks run in this order, so
    // each row reports only its first failing value, and the first failing row ends the check.
    const Refusal refusals[6] = {
        {6, kPlateTab, kJointPlateWidthField.refusal},
        {7, kPlateTab, kJointPlateThicknessField.refusal},
        {8, kPlateTab, kBoltHoleDiameterField.refusal},
        {6, kPlateTab, "継手板の有効断面積 ＜ ０ となっています。\nＢf - 2 ｂo ＞ ０ の範囲で入力してください。"},
        {6, kBoltTab, kBoltCountField.refusal},
        {7, kBoltTab, BoltAreaField(g_UnitSystem).refusal},
    };
    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const JointPlate& p = m_plates[i];
        const JointBolts& b = m_bolts[i];
        int failed = -1;
        if (!IsInRange(p.width, kJointPlateWidthField)) failed = 0;
        else if (!IsInRange(p.thickness, kJointPlateThicknessField)) failed = 1;
        else if (!IsInRange(p.holeDiameter, kBoltHoleDiameterField)) failed = 2;
        else if (!HasJointPlateNetWidth(p.width, p.holeDiameter)) failed = 3;
        else if (!IsInRange(b.boltCount, kBoltCountField)) failed = 4;
        else if (!IsInRange(b.boltArea, BoltAreaField(g_UnitSystem))) failed = 5;
        if (failed < 0) continue;
        const Refusal& refusal = refusals[failed];
        AfxMessageBox(CString("不正な入力があります。\n") + refusal.text, MB_OK | MB_ICONEXCLAMATION);
        // The refusal's tab is shown before the cell gets focus, because the cell's column belongs
        // to that tab's layout.
        SwitchToTab(refusal.tab);
        FocusCell(m_Grid, refusal.col, kFirstRow + i);
        return FALSE;
    }
    return TRUE;
}

BOOL CReinforcementJointDlg::StoreData()
{
    const int n = FrameCount();
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const JointPlate &mine = m_plates[i], &stored = g_JointPlates[i];
        const JointBolts &myBolts = m_bolts[i], &storedBolts = g_JointBolts[i];
        // Every section up to FrameCount is compared with exact !=, ringless ones included, so any
        // edit or any zeroing by CheckRingUsed counts as a change.
        changed = changed || mine.neutralAxis != stored.neutralAxis || mine.width != stored.width ||
                  mine.thickness != stored.thickness || mine.holeDiameter != stored.holeDiameter ||
                  myBolts.boltCount != storedBolts.boltCount || myBolts.boltArea != storedBolts.boltArea;
    }
    if (changed) {
        NoteChange();
        // The whole project arrays are cleared before the copy, so sections beyond FrameCount hold
        // default records rather than older joints.
        std::fill(std::begin(g_JointPlates), std::end(g_JointPlates), JointPlate{});
        std::fill(std::begin(g_JointBolts), std::end(g_JointBolts), JointBolts{});
        std::copy(m_plates, m_plates + n, g_JointPlates);
        std::copy(m_bolts, m_bolts + n, g_JointBolts);
    }
    // BeginStageStep is told whether anything changed. The joint checks and positions are
    // recomputed only when it returns true.
    if (BeginStageStep(changed)) {
        ComputeStoredJoints();
        ComputeJointPositions();
    }
    NoteStored();
    return TRUE;
}

// Each ring that bends more than it may is told; the page closes all the same.
void CReinforcementJointDlg::AfterStore()
{
    for (int i = 0; i < FrameCount(); ++i) {
        const JointPlateCheck& check = g_JointPlateChecks[i];
        // The negated comparison also passes over a deflection or allowance that is NaN.
        if (!(check.ringDeflection > check.allowableDeflection)) continue;
        CString text;
        // Sections are numbered from 1 in the message.
        text.Format("%d段目の外枠において、たわみ量の判定でエラーになりました。\n切梁等の支保部材の検討が必要になります。", i + 1);
        AfxMessageBox(text, MB_OK);
    }
}

// The page's checked rows are stored first, with their joint checks, so that the result dialog
// (whose deflection table reads the stored checks) shows one consistent set of results.
void CReinforcementJointDlg::RunResults()
{
    // StoreData always returns TRUE here, so its result is not tested. AfterStore's deflection
    // warnings are not shown on this path.
    StoreData();
    CReinforcementJointResultDlg dlg(nullptr);
    dlg.DoModal();
}

void CReinforcementJointDlg::OnDefaults()
{
    const BOOL boltTab = m_Grid.m_nTabIndex == kBoltTab;
    for (int i = 0; i < FrameCount(); ++i) {
        // Sections without a ring, or whose ring is missing from the catalogue, keep their cells
        // unchanged.
        const SteelSection* ring = HasRing(i) ? RingOf(i) : nullptr;
        if (!ring) continue;
        const int r = kFirstRow + i;
        // Only the visible tab's cells are rewritten. The arrays take the defaults only when the
        // tab is next read.
        if (boltTab) {
            m_Grid.SetCellValue(6, r, ring->boltsPerPlate / 2);
            m_Grid.SetCellValue(7, r, ring->boltArea * m_unitFactor * m_unitFactor);
        } else {
            m_Grid.SetCellValue(6, r, ring->plateWidth * m_unitFactor);
            m_Grid.SetCellValue(7, r, ring->plateThickness * m_unitFactor);
            m_Grid.SetCellValue(8, r, ring->holeDiameter * m_unitFactor);
        }
    }
}
