/*
 * Edits the excavation steps in a grid with a number column, the excavation depth, the step name
 * and one toggle column per strut-depth row; a cell shows ◎ when that support is in place during
 * the step. The constructor copies the stored steps into m_Steps, ReadGrid refreshes m_Steps from
 * the grid and OnRowsMoved keeps it in line with the row commands. Validate checks m_Steps and
 * recounts m_nCount, and StoreData writes it back only when it differs from the stored table. The
 * number of toggle columns is fixed by the stored strut-depth count when the page opens.
 */
#include "dialogs/ConstructionStepDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/FollowRowCommand.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

namespace {

// Grid row 0 is the tall header row, so step i sits on grid row i + 1.
constexpr int kFirstRow = 1;  // grid row of step 1
const char kMark[] = "◎";

}  // namespace

BEGIN_MESSAGE_MAP(CConstructionStepDlg, CInputPage)
END_MESSAGE_MAP()

CConstructionStepDlg::CConstructionStepDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::ConstructionSteps),
      m_nCount(std::clamp(g_ConstructionStepCount, 0, kRows)),
      m_nDepthRows(std::clamp(g_StrutDepthCount, 0, (int)kMaxStrutDepths))
{
    // Rows past the stored count start as default-constructed steps.
    for (int i = 0; i < kRows; ++i) m_Steps[i] = i < m_nCount ? g_ConstructionSteps[i] : ConstructionStep{};
}

void CConstructionStepDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    m_rowButtons.Bind(pDX);
}

BOOL CConstructionStepDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    // The columns are 0 for the number, 1 for the depth, 2 for the name, and then the marks; for
    // example, four strut-depth rows give seven columns.
    const int cols = kFirstMarkCol + m_nDepthRows;
    m_Grid.m_nDefaultColWidth = 10;
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, cols, kFirstRow + kRows, 1, kFirstRow)) {
        // The list holds an empty entry and then ◎, so a marked toggle cell has list index 1,
        // which is what ReadGrid and IsLastRowUsed test.
        m_nMarkList = m_Grid.AddList(CString("\n") + kMark, 100);
        // One mark column per strut depth, headed by its kind and depth.
        std::vector<CString> marks;
        for (int c = kFirstMarkCol; c < cols; ++c) {
            const StrutDepth& row = g_StrutDepths[c - kFirstMarkCol];
            CString header;
            // For example, a strut at 2.5 m heads its column with 切  梁 over " 2.500 m", while a
            // levelling-concrete row shows ｺﾝｸﾘｰﾄ instead.
            header.Format(row.kind == SupportKind::LevellingConcrete ? "ｺﾝｸﾘｰﾄ\n%6.3f m" : "切  梁\n%6.3f m", row.depth);
            marks.push_back(header);
        }
        std::vector<GridColumn> table = {{2, {"No"}, GridAlign::Right, "2d"},
                                         {6, {"掘削深\n(m)"}, GridAlign::Right, kExcavationDepthField.format},
                                         {20, {"施工名称"}, GridAlign::Left, "30s"}};
        for (const CString& header : marks) table.push_back({8, {header}, GridAlign::Center, "s"});
        CGridLayout(lf, kFirstRow).TallRow(0).Apply(m_Grid, table);
        for (int c = kFirstMarkCol; c < cols; ++c)
            for (int r = kFirstRow; r < kFirstRow + kRows; ++r) m_Grid.SetCellType(c, r, GridCellType::Toggle, m_nMarkList);
        for (int i = 0; i < kRows; ++i) {
            const int r = kFirstRow + i;
            CString number;
            number.Format("%2d", i + 1);
            m_Grid.SetCellText(0, r, number);
            // Rows past the stored count get only their number; their other cells stay blank.
            if (i >= m_nCount) continue;
            m_Grid.SetCellValue(kDepthCol, r, m_Steps[i].excavationDepth);
            m_Grid.SetCellText(kNameCol, r, m_Steps[i].name);
            for (int k = 0; k < m_nDepthRows; ++k)
                if (m_Steps[i].installed[k]) m_Grid.SetCellText(kFirstMarkCol + k, r, kMark);
        }
        m_Grid.ShowWindow(SW_SHOW);
    }
    // The row commands act on columns 1 to the last mark column.
    SetRowGrid(&m_Grid, kDepthCol, cols - 1);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY}, AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void CConstructionStepDlg::ReadGrid()
{
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        // Passing the current depth as the fallback keeps its full value for a cell the user left
        // alone (CInputGrid::GetCellValue).
        m_Steps[i].excavationDepth = m_Grid.GetCellValue(kDepthCol, r, m_Steps[i].excavationDepth);
        m_Grid.GetCellText(kNameCol, r, m_Steps[i].name);
        for (int k = 0; k < m_nDepthRows; ++k)
            m_Steps[i].installed[k] = m_Grid.GetCellListIndex(kFirstMarkCol + k, r) == 1 ? 1 : 0;
    }
}

int CConstructionStepDlg::InstalledCount(int step) const
{
    int n = 0;
    // Counts only over the columns the page shows, not over all kMaxStrutDepths.
    for (int k = 0; k < m_nDepthRows; ++k) n += m_Steps[step].installed[k] ? 1 : 0;
    return n;
}

BOOL CConstructionStepDlg::ShowUninstalledRow(int depthRow)
{
    AfxMessageBox("不正な入力があります。\nどの施工ｽﾃｯﾌﾟにも指定されていない \"切梁\" があります。", MB_OK | MB_ICONEXCLAMATION);
    const int col = kFirstMarkCol + depthRow;
    FocusCell(m_Grid, col, kFirstRow);
    // Selects the column from step 1 down to the row after the last counted step, capped at the
    // last row. For example, with three counted steps grid rows 1 to 4 are selected.
    CRect cells(col, kFirstRow, col, std::min(kFirstRow + m_nCount, kFirstRow + kRows - 1));
    m_Grid.SetSelection(&cells);
    // Returning FALSE lets Validate return this call directly.
    return FALSE;
}

BOOL CConstructionStepDlg::Validate()
{
    const double ht = g_DesignConditions.topDepth;
    // m_nCount is rebuilt here and grows only as rows pass, so a refusal leaves it at the number
    // of rows that passed before it.
    m_nCount = 0;
    int end = kRows;
    for (int i = 0; i < kRows; ++i) {
        const ConstructionStep& step = m_Steps[i];
        const int n = InstalledCount(i);
        // A row counts as entered when its depth reaches kEnteredMagnitude, it has a name, or it
        // has any mark. The first row with none of these ends the table, and end records that row.
        if (!(std::fabs(step.excavationDepth) >= kEnteredMagnitude || !step.name.IsEmpty() || n > 0)) {
            end = i;
            break;
        }
        const int r = kFirstRow + i;
        if (!IsInRange(step.excavationDepth, kExcavationDepthField))
            return ShowInvalidCell(m_Grid, kDepthCol, r, kExcavationDepthField.refusal);
        if (step.name.IsEmpty()) return ShowInvalidCell(m_Grid, kNameCol, r, "\"施工名称\" が未入力です。");
        int only = -1;
        for (int k = 0; k < m_nDepthRows && only < 0; ++k)
            if (step.installed[k]) only = k;
        // A step needs at least one support, and a single mark on levelling concrete alone does
        // not count. only is the first marked column and places the focus for the check below.
        if (n == 0 || (n == 1 && g_StrutDepths[only].kind == SupportKind::LevellingConcrete))
            return ShowInvalidCell(m_Grid, kFirstMarkCol, r, "\"切梁位置\" が未入力です。");
        CString text;
        if (!IsNotAboveShaftTop(step.excavationDepth, g_DesignConditions)) {
            text.Format("\"掘削深\" が \"立坑上面の深度 Ｈt\"( %6.3f m ) より浅くなっています。", ht);
            return ShowInvalidCell(m_Grid, kDepthCol, r, text);
        }
        if (!IsNotBelowShaftBottom(step.excavationDepth, g_DesignConditions)) {
            text.Format("\"掘削深\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( %6.3f m ) より深くなっています。", ShaftBottomDepth(g_DesignConditions));
            return ShowInvalidCell(m_Grid, kDepthCol, r, text);
        }
        if (AreStepSupportsAllAtExcavation(step, g_StrutDepths, m_nDepthRows))
            return ShowInvalidCell(m_Grid, kFirstMarkCol + only, r, "\"掘削深\" 以外に \"切梁位置\" が指定されていません。");
        ++m_nCount;
    }
    // This runs after every row has passed. A strut deeper than its step's excavation is refused;
    // for example, a strut at 3.0 m marked for a step dug to 2.5 m.
    for (int i = 0; i < m_nCount; ++i)
        for (int k = 0; k < m_nDepthRows; ++k)
            if (m_Steps[i].installed[k] && g_StrutDepths[k].depth > m_Steps[i].excavationDepth)
                return ShowInvalidCell(m_Grid, kFirstMarkCol + k, kFirstRow + i, "\"切梁深度\" が \"掘削深\" より深くなっています。");
    // Each strut-depth row must be in place during at least one counted step.
    for (int k = 0; k < m_nDepthRows; ++k) {
        BOOL used = FALSE;
        for (int i = 0; i < m_nCount && !used; ++i) used = m_Steps[i].installed[k] != 0;
        if (!used) return ShowUninstalledRow(k);
    }
    // Rows after the first empty one must stay empty. The depth test here uses
    // kStepDepthDataMagnitude, and the focus goes to the first cell that holds data.
    for (int i = end; i < kRows; ++i) {
        const ConstructionStep& step = m_Steps[i];
        const int r = kFirstRow + i;
        int col = -1;
        if (std::fabs(step.excavationDepth) > kStepDepthDataMagnitude) col = kDepthCol;
        else if (!step.name.IsEmpty()) col = kNameCol;
        else
            for (int k = 0; k < m_nDepthRows && col < 0; ++k)
                if (step.installed[k]) col = kFirstMarkCol + k;
        if (col >= 0) return ShowInvalidCell(m_Grid, col, r, "未入力行の後に数値が入力されています。");
    }
    // An empty first row leaves m_nCount at 0 and is refused here.
    if (m_nCount == 0) return ShowInvalidCell(m_Grid, kDepthCol, kFirstRow, "ﾃﾞｰﾀが１件も入力されていません。");
    return TRUE;
}

BOOL CConstructionStepDlg::IsLastRowUsed()
{
    // Reads the grid's last row as text rather than m_Steps, using the same three tests as
    // Validate's entered-row test.
    const int r = kFirstRow + kRows - 1;
    CString depth, name;
    m_Grid.GetCellText(kDepthCol, r, depth);
    m_Grid.GetCellText(kNameCol, r, name);
    BOOL used = std::fabs(std::atof(depth)) >= kEnteredMagnitude || !name.IsEmpty();
    for (int k = 0; k < m_nDepthRows && !used; ++k) used = m_Grid.GetCellListIndex(kFirstMarkCol + k, r) == 1;
    // Only a used last row goes to TellLastRowUsed, whose answer is returned; an empty last row
    // gives FALSE.
    return used ? TellLastRowUsed() : FALSE;
}

// The steps follow their rows, so that a moved row's excavation depth keeps its last digit: one
// cut to the digits shown could stand a hair above a strut installed at that depth.
void CConstructionStepDlg::OnRowsMoved(UINT id, int row)
{
    // The grid row becomes a 0-based step index, and vacated rows get a default step.
    FollowRowCommand(m_Steps, kRows, id, row - kFirstRow, ConstructionStep{});
}

BOOL CConstructionStepDlg::StepsChanged() const
{
    if (m_nCount != g_ConstructionStepCount) return TRUE;
    // Values are compared exactly rather than to the digits shown, and marks are compared only
    // over the shown columns.
    for (int i = 0; i < m_nCount; ++i) {
        const ConstructionStep& a = m_Steps[i];
        const ConstructionStep& b = g_ConstructionSteps[i];
        if (a.excavationDepth != b.excavationDepth || a.name != b.name) return TRUE;
        for (int k = 0; k < m_nDepthRows; ++k)
            if (a.installed[k] != b.installed[k]) return TRUE;
    }
    return FALSE;
}

BOOL CConstructionStepDlg::StoreData()
{
    // NoteChange runs only when the table differs, while NoteStored runs on every store
    // (CompletionFlags.h).
    if (StepsChanged()) {
        NoteChange();
        // Stored steps past the new count are not cleared here.
        g_ConstructionStepCount = m_nCount;
        for (int i = 0; i < m_nCount; ++i) {
            ConstructionStep& step = g_ConstructionSteps[i];
            step.excavationDepth = m_Steps[i].excavationDepth;
            step.name = m_Steps[i].name;
            // Marks of rows the strut-depth table no longer has are not kept: they would come
            // back on rows added to it later.
            for (int k = 0; k < (int)kMaxStrutDepths; ++k) step.installed[k] = k < m_nDepthRows ? m_Steps[i].installed[k] : 0;
        }
    }
    NoteStored();
    return TRUE;
}
