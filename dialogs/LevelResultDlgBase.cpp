/*
 * Holds what the wale and strut result dialogs share: the opening sequence, the one level table
 * and switching between tabs. OnInitDialog reads the opener, inserts the step tabs, runs the
 * derived calculation, copies the dialog font into m_lf, has the derived class build the grid and
 * shows the envelope. FillStepGrid clears every level row, then asks the derived class for the
 * envelope rows or for the levels one step installs. ShowCurrentTab maps tab 0 to the envelope and
 * tab n to step n-1.
 */
#include "dialogs/LevelResultDlgBase.h"

#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/DialogFont.h"

namespace {

const char kOverviewHint[] = " 全施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示";

}  // namespace

CLevelResultDlgBase::CLevelResultDlgBase(UINT templateId, CWnd* pParent)
    : CInputPage(templateId, pParent, PageKind::None)
{
}

void CLevelResultDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, StepTabs());
    DDX_Control(pDX, IDOK, m_OkButton);
}

BOOL CLevelResultDlgBase::OnInitDialog()
{
    CInputPage::OnInitDialog();
    ReadOpener();
    // The stored step count is clamped to 0..kMaxConstructionSteps, so a bad count can neither go
    // negative nor add tabs past that limit.
    InsertStepTabs(StepTabs(), std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps));
    Calculate();

    CFont font;
    // m_lf must be filled before FillOverviewGrid, because CreateLevelGrid lays out its columns
    // with it.
    CopyWindowFont(this, &font, &m_lf);
    FillOverviewGrid();
    StepTabs().SetCurSel(0);
    // Tab 0 is selected, so the table opens on the envelope (step -1).
    FillStepGrid(-1);
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    AnchorControls({IDC_STEP_NAME}, AnchorMode::StretchH);
    return TRUE;
}

void CLevelResultDlgBase::CreateLevelGrid(const GridColumn* memberColumns, int count)
{
    const int cols = kLevelColumns + count;
    m_Grid.m_nDefaultColWidth = 10;
    if (!m_Grid.CreateFromControl(this, IDC_PAGE_GRID, cols, m_nLevels + kHeaderRows, kLevelColumns, kHeaderRows))
        return;
    m_nCols = cols;
    MakeReadOnlyCells(m_Grid, kHeaderRows);
    // The level columns and the member's columns share one layout, so both follow the same unit
    // headings.
    const CGridLayout layout(m_lf, kHeaderRows, g_UnitSystem == UnitSystem::Conventional);
    layout.Apply(m_Grid, LevelColumns("+2d"));
    layout.Apply(m_Grid, memberColumns, count, kLevelColumns);
    // The selection starts on the first member column of row 0.
    CRect sel(kLevelColumns, 0, kLevelColumns, 0);
    m_Grid.SetSelection(&sel);
    SetDlgItemText(IDC_STEP_NAME, "");
}

const WaleStrutLevel* CLevelResultDlgBase::ChosenLevel(int level) const
{
    // Returns null for a negative level or one at or past m_nLevels.
    return level >= 0 && level < m_nLevels ? &m_Levels[level] : nullptr;
}

void CLevelResultDlgBase::ShowSectionCells(int row, int section)
{
    if (!IsLoadedSteelSection(section)) return;
    const SteelSection& steel = g_SteelSections[section];
    m_Grid.SetCellText(2, row, steel.name);
    CString call;
    // The height is printed with no decimals and padded to three characters: 200.0 gives "H-200"
    // and 50.0 gives "H- 50".
    call.Format("H-%3.0f", steel.height);
    m_Grid.SetCellText(3, row, call);
}

void CLevelResultDlgBase::FillStepGrid(int step)
{
    if (!m_Grid.IsWindow()) return;
    // Every row starts empty, so that a step with fewer levels, or a value a cell's format
    // refuses, never shows what another tab left there.
    for (int r = kHeaderRows; r < kHeaderRows + m_nLevels; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
        }
    }
    if (step < 0) {
        for (int i = 0; i < m_nLevels; ++i) ShowEnvelopeRow(kHeaderRows + i, i);
    } else if (step < kMaxConstructionSteps) {
        // The installed count is clamped to 0..m_nLevels, so rows never run past the grid created
        // for m_nLevels.
        const int installed = std::clamp(InstalledLevels(step), 0, m_nLevels);
        for (int j = 0; j < installed; ++j) ShowStepRow(kHeaderRows + j, step, j);
    }
    m_Grid.Invalidate();
}

void CLevelResultDlgBase::ShowCurrentTab()
{
    // With no selection GetCurSel returns -1, which max turns into tab 0, the envelope.
    const int tab = std::max(StepTabs().GetCurSel(), 0);
    FillStepGrid(tab - 1);
    SetDlgItemText(IDC_STEP_NAME, StepNameLabel(tab));
    ShowCurrentTabHint();
}

void CLevelResultDlgBase::ShowCurrentTabHint()
{
    SetHint(StepTabHint(std::max(StepTabs().GetCurSel(), 0), kOverviewHint));
}
