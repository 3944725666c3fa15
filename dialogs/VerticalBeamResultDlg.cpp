/*
 * Shows the vertical-beam results for one section and end-support choice. OnInitDialog computes
 * every construction step into m_Results once and fills an overview grid with each step's largest
 * reaction, moment and stress. The step tabs switch to a second grid that FillStepGrid refills
 * with the spans of the chosen step. Both grids are created in FillOverviewGrid. The step grid is
 * sized for the step with the most spans, so FillStepGrid only clears and writes rows.
 * ShowCurrentTab decides which grid is visible.
 */
#include "dialogs/VerticalBeamResultDlg.h"

#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "dialogs/VerticalBeamDlg.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

namespace {

// kStepCols also sizes the columns array of the step grid.
constexpr int kOverviewCols = 5, kStepCols = 8;
const char kOverviewHint[] = " 各施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示";

}  // namespace

BEGIN_MESSAGE_MAP(CVerticalBeamResultDlg, CInputPage)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVerticalBeamResultDlg::CVerticalBeamResultDlg(int endSupport, CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::None), m_nEndSupport(endSupport)
{
}

void CVerticalBeamResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

BOOL CVerticalBeamResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // The section the page that opened the dialog shows now; the stored one from elsewhere.
    auto* opener = dynamic_cast<CVerticalBeamDlg*>(GetParent());
    // Uses the opener's unsaved selection, so results can be shown before the page is stored.
    m_nSection = opener ? opener->SelectedSection() : g_VerticalBeamSection;
    // Clamped so that no step index reaches past m_Results.
    m_nSteps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    InsertStepTabs(m_Tab, m_nSteps);
    // The section is read by its catalogue index: nothing is computed with one not loaded.
    if (IsLoadedSteelSection(m_nSection)) {
        // A zero return means a step gave the beam too few supports.
        m_bComputed = ComputeVerticalBeam(m_nSection, m_nEndSupport, m_Results) != 0;
        if (!m_bComputed) CVerticalBeamDlg::TellStepWithoutSupports();
    }
    // When nothing was computed, all results are zero: overview rows stay empty and each step
    // shows no span rows.
    if (!m_bComputed) std::fill(std::begin(m_Results), std::end(m_Results), VerticalBeamResult{});

    CFont font;
    // m_lf is kept for laying out both grids.
    CopyWindowFont(this, &font, &m_lf);
    FillOverviewGrid();
    m_Tab.SetCurSel(0);
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID, IDC_STEP_GRID}, AnchorMode::StretchBoth);
    AnchorControls({IDC_STEP_NAME}, AnchorMode::StretchH);
    return TRUE;
}

void CVerticalBeamResultDlg::OnSize(UINT type, int cx, int cy)
{
    CInputPage::OnSize(type, cx, cy);
    // OnSize can arrive before OnInitDialog has recorded the layout, so the step grid is relaid
    // out only once the layout is recorded.
    if (m_layout.IsRecorded() && m_StepGrid.IsWindow()) m_StepGrid.UpdateLayout();
}

void CVerticalBeamResultDlg::FillOverviewGrid()
{
    // Passed to CGridLayout as !si, together with the headers that list a kN and a tf text.
    const BOOL si = g_UnitSystem != UnitSystem::Conventional;

    m_Grid.m_nDefaultColWidth = 10;
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kOverviewCols, m_nSteps + 1, 1, 1)) {
        CGridLayout(m_lf, 1, !si).TallRow(0).Apply(m_Grid, kVerticalBeamColumns);
        CRect sel(1, 0, 1, 0);
        m_Grid.SetSelection(&sel);
        MakeReadOnlyCells(m_Grid, 1);
        for (int i = 0; i < m_nSteps && m_bComputed; ++i) {
            const VerticalBeamResult& r = m_Results[i];
            const int row = i + 1;
            // Keeps the index of the maximum-moment span inside spans[], so the stress read below
            // stays in bounds.
            const int span = std::clamp(r.maxMomentSpan, 0, (int)kMaxVerticalBeamSpans - 1);
            SetResultValue(m_Grid, 0, row, i + 1, "+2d", FALSE);
            SetResultValue(m_Grid, 1, row, r.maxReaction, "+8.3f", FALSE);
            SetResultValue(m_Grid, 2, row, r.maxMoment, "+8.3f", FALSE);
            SetStressValue(m_Grid, 3, row, r.spans[span].stress, "+10.1f", r.ok == 0);
            SetAllowableStressValue(m_Grid, 4, row, g_DesignConditions.sigmaHa, 10);
        }
    }
    SetDlgItemText(IDC_STEP_NAME, "");

    int spans = 0;
    // Example: steps with 3, 5 and 4 spans give 5 data rows below the header rows.
    for (int s = 0; s < m_nSteps; ++s) spans = std::max(spans, std::clamp(m_Results[s].spanCount, 0, (int)kMaxVerticalBeamSpans));
    m_StepGrid.m_nDefaultColWidth = 10;
    // If creation fails, FillStepGrid later returns early through its IsWindow check.
    if (!m_StepGrid.CreateFromControl(this, IDC_STEP_GRID, kStepCols, spans + kStepHeaderRows, 1, kStepHeaderRows)) return;
    // One group header shared by the Ra and Rb columns.
    const GridHeaderText reaction = {"支点反力"};
    const GridColumn columns[kStepCols] = {
        {2, {"No"}, GridAlign::Right, "+2d"},
        {14, {"深度\n(m)"}, GridAlign::Right, "s"},
        {7, {"Ｒa(kN)", "Ｒa(tf)"}, GridAlign::Right, "8.3f", reaction},
        {7, {"Ｒb(kN)", "Ｒb(tf)"}, GridAlign::Right, "8.3f", reaction},
        {11, {"曲げﾓｰﾒﾝﾄ\nＭmax(kN･m)", "曲げﾓｰﾒﾝﾄ\nＭmax(tf･m)"}, GridAlign::Right, "8.3f"},
        {8, {"極値位置\nx(m)"}, GridAlign::Right, "+6.3f"},
        {12, {"発生応力度\nσs(N/mm^2)", "発生応力度\nσs(kgf/cm^2)"}, GridAlign::Right, "+10.1f"},
        {13, {"許容応力度\nσsa(N/mm^2)", "許容応力度\nσsa(kgf/cm^2)"}, GridAlign::Right, "+10.1f"},
    };
    CGridLayout(m_lf, kStepHeaderRows, !si).Apply(m_StepGrid, columns);
    CRect sel(1, 0, 1, 0);
    m_StepGrid.SetSelection(&sel);
    MakeReadOnlyCells(m_StepGrid, kStepHeaderRows);
}

void CVerticalBeamResultDlg::FillStepGrid(int step)
{
    // Ignores the step grid when it was never created and step indices outside m_Results.
    if (!m_StepGrid.IsWindow() || step < 0 || step >= kMaxConstructionSteps) return;
    const VerticalBeamResult& r = m_Results[step];
    const int spans = std::clamp(r.spanCount, 0, (int)kMaxVerticalBeamSpans);
    const int formatCols = m_StepGrid.GetColCount();
    // Every row starts empty, so that a shorter step or a value a cell's format refuses never
    // shows what another step left there.
    for (int row = kStepHeaderRows; row < m_StepGrid.GetRowCount(); ++row) {
        for (int c = 0; c < formatCols; ++c) {
            m_StepGrid.SetCellText(c, row, "");
            m_StepGrid.SetCellMark(c, row, 0);
        }
    }
    for (int q = 0; q < spans && kStepHeaderRows + q < m_StepGrid.GetRowCount(); ++q) {
        const VerticalBeamSpan& span = r.spans[q];
        const int row = kStepHeaderRows + q;
        // The first span block reaches from the top of the beam to the second support.
        const double from = q == 0 ? r.pointDepths[0] : r.pointDepths[q + 1];
        const double to = r.pointDepths[q + 2];
        CString range;
        range.Format("%6.3f～%6.3f", from, to);
        SetResultValue(m_StepGrid, 0, row, q + 1, "+2d", FALSE);
        m_StepGrid.SetCellText(1, row, range);
        SetResultValue(m_StepGrid, 2, row, span.reactionAtStart, "8.3f", FALSE);
        SetResultValue(m_StepGrid, 3, row, span.reactionAtEnd, "8.3f", FALSE);
        SetResultValue(m_StepGrid, 4, row, span.extremeMoment, "8.3f", FALSE);
        SetResultValue(m_StepGrid, 5, row, span.extremePosition, "+6.3f", FALSE);
        // Marks the stress cell when that span's check failed (ok == 0).
        SetStressValue(m_StepGrid, 6, row, span.stress, "+10.1f", span.ok == 0);
        SetAllowableStressValue(m_StepGrid, 7, row, g_DesignConditions.sigmaHa, 10);
    }
    m_StepGrid.Invalidate();
}

void CVerticalBeamResultDlg::ShowCurrentTab()
{
    // With no tab selected (-1), the overview is shown.
    const int tab = std::max(m_Tab.GetCurSel(), 0);
    if (tab == 0) {
        if (m_StepGrid.IsWindow()) m_StepGrid.ShowWindow(SW_HIDE);
        if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);
    } else {
        // Tab k shows step k − 1, since tab 0 is the overview.
        FillStepGrid(tab - 1);
        if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_HIDE);
        if (m_StepGrid.IsWindow()) m_StepGrid.ShowWindow(SW_SHOW);
    }
    SetDlgItemText(IDC_STEP_NAME, StepNameLabel(tab));
    ShowCurrentTabHint();
}

void CVerticalBeamResultDlg::ShowCurrentTabHint()
{
    // The hint follows the same tab index that ShowCurrentTab uses, with kOverviewHint for tab 0.
    SetHint(StepTabHint(std::max(m_Tab.GetCurSel(), 0), kOverviewHint));
}
