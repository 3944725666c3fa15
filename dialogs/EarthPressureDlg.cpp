/*
 * Runs the earth-pressure check page. The constructor copies the adopted pressures into
 * m_pressures, and the page edits only that copy. The grid has two rows per segment (top end,
 * bottom end), and only its corrected column can take input. The radio buttons switch that column
 * between Skip and Edit. ReadGrid takes the corrected column back into m_pressures, and Validate
 * range-checks it only when corrected values are adopted. StoreData writes the adopted pressures
 * and the profile option, then always recomputes the lateral pressure.
 */
#include "dialogs/EarthPressureDlg.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/ui/WinApp.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

namespace {


}  // namespace

BEGIN_MESSAGE_MAP(CEarthPressureDlg, CInputPage)
ON_BN_CLICKED(IDC_USE_CALCULATED, OnCalculatedValue)
ON_BN_CLICKED(IDC_USE_CORRECTED, OnCorrectedValue)
ON_BN_CLICKED(IDC_PAGE_NEXT, OnNextPage)
ON_BN_CLICKED(IDC_PAGE_PREV, OnPrevPage)
END_MESSAGE_MAP()

CEarthPressureDlg::CEarthPressureDlg(UINT templateId, CWnd* parent, BOOL coulomb)
    : CInputPage(templateId, parent, PageKind::EarthPressure),
      m_nUseCorrected(g_UseCorrectedPressure ? 1 : 0),
      m_bMaxPressure(1),
      m_bCoulomb(coulomb)
{
    // All kMaxPressureSegments slots are copied, not only the current count, so slots past the
    // count also start as the adopted values.
    std::copy(g_AdoptedEarthPressures, g_AdoptedEarthPressures + kMaxPressureSegments, m_pressures);
}

// Clamps the count to 0..kMaxPressureSegments: -1 gives 0, and a count above the maximum gives the
// maximum, so no loop runs past m_pressures.
int CEarthPressureDlg::SegmentCount() const { return std::min(std::max(g_EarthPressureCount, 0), kMaxPressureSegments); }

void CEarthPressureDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USE_CALCULATED, m_radioCalculated);
    DDX_Control(pDX, IDC_USE_CORRECTED, m_radioCorrected);
    DDX_Control(pDX, IDC_MAX_PRESSURE, m_checkMaxPressure);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
    DDX_Radio(pDX, IDC_USE_CALCULATED, m_nUseCorrected);
}

BOOL CEarthPressureDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_grid.m_nDefaultColWidth = 10;
    // Columns: No, depth, [Ka], calculated, corrected, so 5 for Coulomb and 4 otherwise. Rows:
    // kFirstRow header rows plus two per segment, so 3 segments give 2 + 6 = 8. If creation fails,
    // the grid is neither filled nor shown.
    if (m_grid.CreateFromControl(this, IDC_PAGE_GRID, m_bCoulomb ? 5 : 4, kFirstRow + 2 * SegmentCount(), 1, kFirstRow)) {
        FillGrid(lf);
        m_grid.ShowWindow(SW_SHOW);
    }
    RecordLayout(&m_grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);

    // The option defaults to 1 (checked) when the key is absent or there is no app object. The
    // value is kept so that StoreData can tell whether the user changed it.
    m_bMaxPressure = AfxGetApp() ? (int)AfxGetApp()->GetProfileInt("ini", "flagph", 1) : 1;
    CheckDlgButton(IDC_MAX_PRESSURE, m_bMaxPressure ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CEarthPressureDlg::FillGrid(const LOGFONT& lf)
{
    const int n = SegmentCount();
    const int kaCol = m_bCoulomb ? 2 : -1;
    // With Coulomb, corrected is 4 and calculated is 3; at rest they are 3 and 2. kaCol is -1 at
    // rest, so every kaCol > 0 test skips the Ka cells.
    const int corrected = CorrectedColumn(), calculated = corrected - 1;

    // No, depth and Ka over both header rows; the pressure over its two columns.
    const GridHeaderText pressure = {"土圧強度\nｐa(kN/m^2)", "土圧強度\nｐa(tf/m^2)"};
    std::vector<GridColumn> table = {{2, {"No"}, GridAlign::Right, "2d"}, {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"}};
    if (kaCol > 0) table.push_back({16, {"ｸｰﾛﾝ主働土圧係数\nＫa"}, GridAlign::Right, "+8.6f"});
    table.push_back({9, {"計算値"}, GridAlign::Right, "+8.3f", pressure});
    table.push_back({9, {"修正値"}, GridAlign::Right, "+8.3f", pressure});
    CGridLayout(lf, kFirstRow, g_UnitSystem == UnitSystem::Conventional)
        .TallRow(0)
        .Apply(m_grid, table);

    for (int i = 0; i < n; ++i) {
        // Segment i occupies rows kFirstRow + 2i and the row below: i = 0 gives rows 2 and 3, and
        // i = 2 gives rows 6 and 7.
        const int top = kFirstRow + 2 * i, bottom = top + 1;
        // No and Ka hold one value per segment, so their cells span both rows. Depth and pressure
        // differ at the two ends.
        m_grid.MergeCells(0, top, 0, bottom);
        if (kaCol > 0) m_grid.MergeCells(kaCol, top, kaCol, bottom);
        CString number;
        number.Format("%2d", i + 1);
        m_grid.SetCellText(0, top, number);
        const PressureSegment& computed = g_EarthPressures[i];
        m_grid.SetCellValue(1, top, computed.zTop);
        m_grid.SetCellValue(1, bottom, computed.zBottom);
        if (kaCol > 0) m_grid.SetCellValue(kaCol, top, g_EarthPressureCoefficients[i]);
        m_grid.SetCellValue(calculated, top, computed.pTop);
        m_grid.SetCellValue(calculated, bottom, computed.pBottom);
        m_grid.SetCellValue(corrected, top, m_pressures[i].pTop);
        m_grid.SetCellValue(corrected, bottom, m_pressures[i].pBottom);
        // Depth, Ka and calculated cells become Skip, leaving the corrected column as the only one
        // the cursor reaches.
        for (int r = top; r <= bottom; ++r)
            for (int c = 1; c < corrected; ++c) m_grid.SetCellType(c, r, GridCellType::Skip, 0);
    }
    if (n > 0) {
        CRect cell(corrected, kFirstRow, corrected, kFirstRow);
        m_grid.SetSelection(&cell);
        m_grid.SetCurrentCell(corrected, kFirstRow);
    }
    // With calculated values adopted, the corrected column is skipped too, matching what the radio
    // handler does.
    if (!m_nUseCorrected) SetCorrectedCellsType(GridCellType::Skip);
}

void CEarthPressureDlg::SetCorrectedCellsType(int type)
{
    for (int r = kFirstRow; r < kFirstRow + 2 * SegmentCount(); ++r) m_grid.SetCellType(CorrectedColumn(), r, type, 0);
}

void CEarthPressureDlg::OnCalculatedValue() { SetCorrectedCellsType(GridCellType::Skip); }
void CEarthPressureDlg::OnCorrectedValue() { SetCorrectedCellsType(GridCellType::Edit); }

void CEarthPressureDlg::CommitTypedCorrection()
{
    if (CWnd* ok = GetDlgItem(IDOK)) GotoDlgCtrl(ok);
}

void CEarthPressureDlg::OnNextPage()
{
    CommitTypedCorrection();
    ApplyAndEnd(InputDlgResult::Next);
}

void CEarthPressureDlg::OnPrevPage()
{
    CommitTypedCorrection();
    ApplyAndEnd(InputDlgResult::Previous);
}

void CEarthPressureDlg::ReadGrid()
{
    for (int i = 0; i < SegmentCount(); ++i) {
        PressureSegment& p = m_pressures[i];
        // Reads row kFirstRow + 2i into pTop and the row below into pBottom, the same mapping
        // FillGrid wrote.
        p.pTop = m_grid.GetStoredValue(CorrectedColumn(), kFirstRow + 2 * i, p.pTop);
        p.pBottom = m_grid.GetStoredValue(CorrectedColumn(), kFirstRow + 2 * i + 1, p.pBottom);
    }
}

BOOL CEarthPressureDlg::Validate()
{
    // Calculated values are not checked, since StoreData takes them from g_EarthPressures instead
    // of the grid.
    if (!m_nUseCorrected) return TRUE;
    for (int i = 0; i < SegmentCount(); ++i) {
        const double ends[2] = {m_pressures[i].pTop, m_pressures[i].pBottom};
        // e selects the end, so the invalid cell is at row kFirstRow + 2i + e: the bottom of
        // segment 2 (i = 1) is row 5. The first failure ends the check.
        for (int e = 0; e < 2; ++e)
            if (!IsInRange(ends[e], kCorrectedPressureField))
                return ShowInvalidCell(m_grid, CorrectedColumn(), kFirstRow + 2 * i + e, kCorrectedPressureField.refusal);
    }
    return TRUE;
}

BOOL CEarthPressureDlg::StoreData()
{
    const int n = SegmentCount();
    // While calculated values are adopted, differing corrections do not count as a change, because
    // they are discarded below.
    BOOL changed = m_nUseCorrected != g_UseCorrectedPressure;
    if (m_nUseCorrected)
        for (int i = 0; i < n; ++i)
            if (m_pressures[i].pTop != g_AdoptedEarthPressures[i].pTop ||
                m_pressures[i].pBottom != g_AdoptedEarthPressures[i].pBottom)
                changed = TRUE;

    // The option belongs to the user, not to the project: it is written on every store and
    // holds for every project from the next design-pressure evaluation on.
    const int maxPressure = IsDlgButtonChecked(IDC_MAX_PRESSURE) == BST_CHECKED ? 1 : 0;
    if (AfxGetApp()) AfxGetApp()->WriteProfileInt("ini", "flagph", maxPressure);
    if (maxPressure != m_bMaxPressure) changed = TRUE;

    if (changed) NoteChange();
    g_UseCorrectedPressure = m_nUseCorrected;
    for (int i = 0; i < n; ++i) {
        // Only the first n slots are overwritten; the source is the page's corrections or the
        // freshly computed segments.
        const PressureSegment& from = m_nUseCorrected ? m_pressures[i] : g_EarthPressures[i];
        g_AdoptedEarthPressures[i].pTop = from.pTop;
        g_AdoptedEarthPressures[i].pBottom = from.pBottom;
    }
    RecomputeLateralPressure();
    return TRUE;
}
