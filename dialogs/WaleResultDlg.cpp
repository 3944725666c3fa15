#include "dialogs/WaleResultDlg.h"

#include <algorithm>

#include "calc/Mevanto.h"
#include "dialogs/ResultCells.h"
#include "dialogs/WaleDlg.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"

namespace {

constexpr int kCols = 9;
const char kOverviewHint[] = " 全施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示";

}  // namespace

BEGIN_MESSAGE_MAP(CWaleResultDlg, CInputPage)
END_MESSAGE_MAP()

CWaleResultDlg::CWaleResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

void CWaleResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

// The rows as they stand on the wale page that opened the dialog; the stored ones when it was
// opened from elsewhere.
void CWaleResultDlg::ReadOpener()
{
    if (auto* opener = dynamic_cast<CWaleDlg*>(GetParent())) {
        m_bNoWales = opener->m_bNoWales;
        m_nLevels = std::clamp(opener->m_nLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(opener->m_levels, opener->m_levels + kMaxWaleStrutLevels, m_Levels);
    } else {
        m_bNoWales = g_NoWales;
        m_nLevels = std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, m_Levels);
    }
}

BOOL CWaleResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    ReadOpener();
    InsertStepTabs(m_Tab, std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps));
    // Nothing is computed with a member the catalogue does not hold (the page checks its rows
    // before it opens the dialog); the spacings the library completes are its own copy.
    if (CWaleDlg::CalculationInputsLoaded(m_bNoWales, m_nLevels, m_Levels)) {
        double spacings[kMaxStrutSpacings];
        std::copy(g_StrutSpacings, g_StrutSpacings + kMaxStrutSpacings, spacings);
        CalcHbeam(g_VerticalBeamSection, m_bNoWales, m_nLevels, m_Levels, g_StrutEccentricity, g_StrutsInPlan,
                  g_VerticalBeamLayout, spacings, g_VerticalBeamsPerSide, g_VerticalBeamSpacing, &g_DesignConditions,
                  g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount,
                  g_OuterFrameResults, g_SlopeDeflectionResults, g_VerticalBeamResults, &m_Results[0][0], m_Envelope,
                  m_Counts, &m_Depths[0][0], g_SteelSections);
    }

    CFont font;
    CopyWindowFont(this, &font, &m_lf);
    FillOverviewGrid();
    m_Tab.SetCurSel(0);
    FillStepGrid(-1);
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    AnchorControls({IDC_STEP_NAME}, AnchorMode::StretchH);
    return TRUE;
}

void CWaleResultDlg::FillOverviewGrid()
{
    m_Grid.m_nDefaultColWidth = 10;
    if (!m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kCols, m_nLevels + kHeaderRows, 5, kHeaderRows)) return;
    const int chars[kCols] = {2, 6, 22, 5, 4, 10, 12, 12, 13};
    for (int c = 0; c < kCols; ++c) m_Grid.SetColWidth(c, ColWidthForChars(m_lf, chars[c]));
    for (int c : {0, 1, 5, 6, 7, 8}) m_Grid.MergeCells(c, 0, c, 1);
    m_Grid.MergeCells(2, 0, 4, 0);
    CRect sel(5, 0, 5, 0);
    m_Grid.SetSelection(&sel);

    const BOOL si = g_UnitSystem != UnitSystem::Conventional;
    const char* row0[kCols] = {"No", "深度\n(m)", "使用部材", "", "",
                               si ? "支点反力\nＲLmax(kN)" : "支点反力\nＲLmax(tf)",
                               si ? "曲げﾓｰﾒﾝﾄ\nＭLmax(kN･m)" : "曲げﾓｰﾒﾝﾄ\nＭLmax(tf･m)",
                               si ? "発生応力度\nσs(N/mm^2)" : "発生応力度\nσs(kgf/cm^2)",
                               si ? "許容応力度\nσsa(N/mm^2)" : "許容応力度\nσsa(kgf/cm^2)"};
    const char* formats[kCols] = {"+2d", "+6.3f", "s", "s", "+1d", "+8.3f", "+8.3f", "+10.1f", "+10.1f"};
    MakeReadOnlyCells(m_Grid, kHeaderRows);
    for (int c = 0; c < kCols; ++c) {
        if (*row0[c]) m_Grid.SetCellText(c, 0, row0[c]);
        for (int r = kHeaderRows; r < kHeaderRows + m_nLevels; ++r) {
            if (c == 2) m_Grid.SetCellAlign(c, r, GridAlign::Center);
            m_Grid.SetCellFormat(c, r, formats[c]);
        }
    }
    m_Grid.SetCellText(2, 1, "鋼材名");
    m_Grid.SetCellText(3, 1, "呼称");
    m_Grid.SetCellText(4, 1, "本数");
    SetDlgItemText(IDC_STEP_NAME, "");
}

void CWaleResultDlg::ShowLevelRow(int row, int level, double depth, const WaleResult& result)
{
    SetResultValue(m_Grid, 0, row, level + 1, "+2d", FALSE);
    SetResultValue(m_Grid, 1, row, depth, "+6.3f", FALSE);
    const WaleStrutLevel* chosen = level >= 0 && level < m_nLevels ? &m_Levels[level] : nullptr;
    if (chosen && IsLoadedSteelSection(chosen->waleSection)) {
        const SteelSection& section = g_SteelSections[chosen->waleSection];
        m_Grid.SetCellText(2, row, section.name);
        CString call;
        call.Format("H-%3.0f", section.height);
        m_Grid.SetCellText(3, row, call);
    }
    if (chosen) SetResultValue(m_Grid, 4, row, chosen->waleCount, "+1d", FALSE);
    SetResultValue(m_Grid, 5, row, result.maxReaction, "+8.3f", FALSE);
    SetResultValue(m_Grid, 6, row, result.maxMoment, "+8.3f", FALSE);
    SetStressValue(m_Grid, 7, row, result.stress, "+10.1f", result.ok == 0);
    SetResultValue(m_Grid, 8, row, g_DesignConditions.sigmaHa, "+10.1f", FALSE);
}

void CWaleResultDlg::FillStepGrid(int step)
{
    if (!m_Grid.IsWindow()) return;
    // Every row starts empty, so that a step with fewer levels, or a value a cell's format
    // refuses, never shows what another tab left there.
    for (int r = kHeaderRows; r < kHeaderRows + m_nLevels; ++r) {
        for (int c = 0; c < kCols; ++c) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
        }
    }
    if (step < 0) {
        for (int i = 0; i < m_nLevels; ++i) ShowLevelRow(kHeaderRows + i, i, m_Levels[i].depth, m_Envelope[i]);
    } else if (step < kMaxConstructionSteps) {
        const int installed = std::clamp(m_Counts[step], 0, m_nLevels);
        for (int j = 0; j < installed; ++j) {
            const WaleResult& result = m_Results[step][j];
            const int row = kHeaderRows + j;
            ShowLevelRow(row, result.level, m_Depths[step][j], result);
            SetResultValue(m_Grid, 0, row, j + 1, "+2d", FALSE);
        }
    }
    m_Grid.Invalidate();
}

void CWaleResultDlg::ShowCurrentTab()
{
    const int tab = std::max(m_Tab.GetCurSel(), 0);
    FillStepGrid(tab - 1);
    SetDlgItemText(IDC_STEP_NAME, StepNameLabel(tab));
    ShowCurrentTabHint();
}

void CWaleResultDlg::ShowCurrentTabHint() { SetHint(StepTabHint(std::max(m_Tab.GetCurSel(), 0), kOverviewHint)); }
