#include "dialogs/StrutResultDlg.h"

#include <algorithm>
#include <cstdlib>

#include "calc/Mevanto.h"
#include "dialogs/StrutDlg.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"

namespace {

constexpr int kCols = 8;
constexpr int kMark = 1;
const char kOverviewHint[] = " 全施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示";

}  // namespace

BEGIN_MESSAGE_MAP(CStrutResultDlg, CInputPage)
END_MESSAGE_MAP()

CStrutResultDlg::CStrutResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

void CStrutResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

// The levels as they stand on the strut page that opened the dialog; the stored ones when it
// was opened from elsewhere.
void CStrutResultDlg::ReadOpener()
{
    if (auto* opener = dynamic_cast<CStrutDlg*>(GetParent())) {
        m_nLevels = std::clamp(opener->m_nCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(opener->m_Levels, opener->m_Levels + kMaxWaleStrutLevels, m_Levels);
    } else {
        m_nLevels = std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, m_Levels);
    }
}

BOOL CStrutResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    ReadOpener();
    InsertStepTabs(m_Tab, std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps));
    // The members are read by their catalogue indices: nothing is computed with one that is
    // not loaded (the strut page checks its rows before it opens the dialog).
    if (CStrutDlg::CalculationInputsLoaded(m_nLevels, m_Levels))
        CalcKbeam(g_NoWales, m_nLevels, m_Levels, g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount,
                  g_ConstructionSteps, g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, &g_WaleResults[0][0],
                  g_WaleCounts, &g_WaleDepths[0][0], &m_Results[0][0], m_Envelope, g_LinerPlates, g_SteelSections);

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

void CStrutResultDlg::FillOverviewGrid()
{
    m_Grid.m_nDefaultColWidth = 10;
    if (!m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kCols, m_nLevels + kHeaderRows, 5, kHeaderRows)) return;
    const int chars[kCols] = {2, 6, 22, 5, 4, 9, 14, 14};
    for (int c = 0; c < kCols; ++c) m_Grid.SetColWidth(c, ColWidthForChars(m_lf, chars[c]));
    for (int c : {0, 1, 5, 6, 7}) m_Grid.MergeCells(c, 0, c, 1);
    m_Grid.MergeCells(2, 0, 4, 0);
    CRect sel(5, 0, 5, 0);
    m_Grid.SetSelection(&sel);

    const BOOL si = g_UnitSystem != UnitSystem::Conventional;
    const char* row0[kCols] = {"No", "深度\n(m)", "使用部材", "", "",
                               si ? "軸力\nＮs(kN)" : "軸力\nＮs(tf)",
                               si ? "発生圧縮応力度\nσs(N/mm^2)" : "発生圧縮応力度\nσs(kgf/cm^2)",
                               si ? "許容圧縮応力度\nσsb(N/mm^2)" : "許容圧縮応力度\nσsb(kgf/cm^2)"};
    const char* formats[kCols] = {"+2d", "+6.3f", "s", "s", "+1d", "+8.3f", "+10.1f", "+10.1f"};
    for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < kHeaderRows; ++r) {
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
            m_Grid.SetCellAlign(c, r, GridAlign::Center);
        }
        if (*row0[c]) m_Grid.SetCellText(c, 0, row0[c]);
        for (int r = kHeaderRows; r < kHeaderRows + m_nLevels; ++r) {
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
            m_Grid.SetCellAlign(c, r, c == 2 ? GridAlign::Center : GridAlign::Right);
            m_Grid.SetCellFormat(c, r, formats[c]);
        }
    }
    m_Grid.SetCellText(2, 1, "鋼材名");
    m_Grid.SetCellText(3, 1, "呼称");
    m_Grid.SetCellText(4, 1, "本数");
    SetDlgItemText(IDC_STEP_NAME, "");
}

void CStrutResultDlg::ShowLevelRow(int row, int level, double depth, const StrutResult& result)
{
    m_Grid.SetCellValue(0, row, level + 1);
    m_Grid.SetCellValue(1, row, depth);
    const WaleStrutLevel* chosen = level >= 0 && level < m_nLevels ? &m_Levels[level] : nullptr;
    if (chosen && IsLoadedSteelSection(chosen->strutSection)) {
        const SteelSection& section = g_SteelSections[chosen->strutSection];
        m_Grid.SetCellText(2, row, section.name);
        CString call;
        call.Format("H-%3.0f", section.height);
        m_Grid.SetCellText(3, row, call);
    }
    if (chosen) m_Grid.SetCellValue(4, row, chosen->strutCount);
    m_Grid.SetCellValue(5, row, result.axialForce);
    m_Grid.SetCellValue(6, row, result.stress);
    m_Grid.SetCellMark(6, row, result.ok == 0 ? kMark : 0);
    m_Grid.SetCellValue(7, row, result.allowableStress);
}

void CStrutResultDlg::FillStepGrid(int step)
{
    if (!m_Grid.IsWindow()) return;
    for (int r = kHeaderRows; r < kHeaderRows + m_nLevels; ++r) {
        for (int c = 0; c < kCols; ++c) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
        }
    }
    if (step < 0) {
        for (int i = 0; i < m_nLevels; ++i) ShowLevelRow(kHeaderRows + i, i, m_Levels[i].depth, m_Envelope[i]);
    } else if (step < kMaxConstructionSteps) {
        const int installed = std::clamp(g_WaleCounts[step], 0, std::min(m_nLevels, (int)kMaxWaleStrutLevels));
        for (int j = 0; j < installed; ++j) {
            const StrutResult& result = m_Results[step][j];
            const int row = kHeaderRows + j;
            ShowLevelRow(row, result.level, g_WaleDepths[step][j], result);
            m_Grid.SetCellValue(0, row, j + 1);
        }
    }
    m_Grid.Invalidate();
}

void CStrutResultDlg::ShowCurrentTab()
{
    const int tab = std::max(m_Tab.GetCurSel(), 0);
    FillStepGrid(tab - 1);
    SetDlgItemText(IDC_STEP_NAME, StepNameLabel(tab));
    ShowCurrentTabHint();
}

void CStrutResultDlg::ShowCurrentTabHint() { SetHint(StepTabHint(std::max(m_Tab.GetCurSel(), 0), kOverviewHint)); }
