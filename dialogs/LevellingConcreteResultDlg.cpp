/*
 * Shows the levelling-concrete slab check for each construction step that has the slab flagged.
 * OnInitDialog takes the three values from the opening page when that page is the
 * levelling-concrete page, and the stored ones otherwise. It then runs ComputeLevellingConcrete
 * into the dialog's own arrays and counts the flagged steps to size the grid. FillGrid writes one
 * row per flagged step below a single header row.
 */
#include "dialogs/LevellingConcreteResultDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "ui/DialogFont.h"

namespace {
constexpr int kCols = 5;
}  // namespace

CLevellingConcreteResultDlg::CLevellingConcreteResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

void CLevellingConcreteResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_OkButton);
}

BOOL CLevellingConcreteResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // The values the page that opened the dialog shows now; the stored ones from elsewhere.
    if (auto* opener = dynamic_cast<CLevellingConcreteDlg*>(GetParent())) opener->CurrentValues(m_Values);
    else std::copy(g_LevellingConcrete, g_LevellingConcrete + 3, m_Values);
    ComputeLevellingConcrete(m_Values, m_StepFlags, m_Results);
    const int steps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    // For example, flags {1, 0, 1} over three steps give 2 rows, and the grid is created with 3
    // rows, one of them the header.
    const int rows = (int)std::count_if(m_StepFlags, m_StepFlags + steps, [](int flag) { return flag != 0; });
    FillGrid(rows);
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(SW_SHOW);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void CLevellingConcreteResultDlg::FillGrid(int rows)
{
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    // One fixed column and one header row; the header row is the tall one.
    if (!m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kCols, rows + 1, 1, 1)) return;
    CGridLayout(lf, 1, g_UnitSystem == UnitSystem::Conventional).TallRow(0).Apply(m_Grid, kLevellingConcreteColumns);
    CRect sel(1, 0, 1, 0);
    m_Grid.SetSelection(&sel);
    MakeReadOnlyCells(m_Grid, 1);

    int row = 1;
    const int steps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    // The loop stops after rows rows have been written, matching the size the grid was created
    // with.
    for (int i = 0; i < steps && row <= rows; ++i) {
        if (!m_StepFlags[i]) continue;
        const ConcreteResult& r = m_Results[i];
        // Column 0 shows the step's 1-based number, so step index 0 shows 1.
        SetResultValue(m_Grid, 0, row, i + 1, "+2d", FALSE);
        SetResultValue(m_Grid, 1, row, r.axialForce, "+10.3f", FALSE);
        SetResultValue(m_Grid, 2, row, r.area, "+10.1f", FALSE);
        SetStressValue(m_Grid, 3, row, r.stress, "+10.1f", r.ok == 0);
        // The allowable stress shown is the page's σsc (m_Values[2]) at width 10, the same in
        // every row.
        SetAllowableStressValue(m_Grid, 4, row, m_Values[2], 10);
        ++row;
    }
}
