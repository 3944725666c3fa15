/*
 * Edits the table of strut depths in a grid and, on store, moves the dependent strut levels and
 * step marks along with their rows. The constructor copies the stored rows and sets each m_Origin
 * entry to its own stored index. OnRowsMoved shifts both arrays the same way, and ReadGrid fills
 * m_Depths from the cells. Validate counts the rows and checks their order and range. StoreData
 * compares with the globals and, only on a change, calls CarryMembersAndMarks before overwriting
 * g_StrutDepths, because that routine reads the old table through m_Origin.
 */
#include "dialogs/StrutDepthDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/Enums.h"
#include "dialogs/FollowRowCommand.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

namespace {

constexpr int kFirstRow = 1;  // grid row of depth 1
const char kStrutText[] = "切  梁";
const char kConcreteText[] = "ｺﾝｸﾘｰﾄ";

// A level with no sections chosen (-1) and one member of each kind stacked; depths without a
// stored level start from it.
WaleStrutLevel ResetLevel()
{
    WaleStrutLevel level{};
    level.waleSection = -1;
    level.strutSection = -1;
    level.waleCount = 1;
    level.strutCount = 1;
    return level;
}

}  // namespace

BEGIN_MESSAGE_MAP(CStrutDepthDlg, CInputPage)
END_MESSAGE_MAP()

CStrutDepthDlg::CStrutDepthDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::StrutDepths), m_nCount(std::clamp(g_StrutDepthCount, 0, kRows))
{
    for (int i = 0; i < kRows; ++i) {
        // Rows past the stored count start as struts at depth 0, which Validate reads as the end
        // of the table.
        m_Depths[i] = i < m_nCount ? g_StrutDepths[i] : StrutDepth{0.0, SupportKind::Strut};
        m_Origin[i] = i < m_nCount ? i : -1;
    }
}

void CStrutDepthDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    m_rowButtons.Bind(pDX);
}

BOOL CStrutDepthDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    // The cells are filled only if the grid was created; SetRowGrid and the anchors below run
    // either way.
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 3, kFirstRow + kRows, 1, kFirstRow)) {
        const GridColumn columns[3] = {{2, {"No"}, GridAlign::Right, "2d"},
                                       {6, {"深度\n(m)"}, GridAlign::Right, kStrutDepthField.format},
                                       {6, {"ﾀｲﾌﾟ"}, GridAlign::Center, "s"}};
        CGridLayout(lf, kFirstRow).TallRow(0).Apply(m_Grid, columns);
        // The toggle list holds 切梁 at index 0 and ｺﾝｸﾘｰﾄ at index 1; ReadGrid and IsLastRowUsed
        // rely on that order.
        m_nTypeList = m_Grid.AddList(CString(kStrutText) + "\n" + kConcreteText, 100);
        for (int i = 0; i < kRows; ++i) {
            const int r = kFirstRow + i;
            CString number;
            number.Format("%2d", i + 1);
            m_Grid.SetCellText(0, r, number);
            m_Grid.SetCellType(kTypeCol, r, GridCellType::Toggle, m_nTypeList);
            // Rows past the count keep a blank depth and get only the toggle type.
            if (i < m_nCount) {
                m_Grid.SetCellValue(kDepthCol, r, m_Depths[i].depth);
                m_Grid.SetCellText(kTypeCol, r, m_Depths[i].kind == SupportKind::LevellingConcrete ? kConcreteText : kStrutText);
            }
        }
        m_Grid.ShowWindow(SW_SHOW);
    }
    SetRowGrid(&m_Grid, kDepthCol, kTypeCol);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY}, AnchorMode::MoveRight);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void CStrutDepthDlg::ReadGrid()
{
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        m_Depths[i].depth = m_Grid.GetCellValue(kDepthCol, r, m_Depths[i].depth);
        // Any list index other than 1 reads as a strut.
        m_Depths[i].kind = m_Grid.GetCellListIndex(kTypeCol, r) == 1 ? SupportKind::LevellingConcrete : SupportKind::Strut;
    }
}

BOOL CStrutDepthDlg::Validate()
{
    const double ht = g_DesignConditions.topDepth;
    m_nCount = 0;
    int end = kRows;  // the first row after the table
    for (int i = 0; i < kRows; ++i) {
        const StrutDepth& row = m_Depths[i];
        // Row 0 never ends the table, so a first row at depth 0 is accepted. A later row with a
        // depth below kEnteredMagnitude that is left as 切梁 ends it. Example: depths 1.5, 3.0, 0
        // give end = 2 and m_nCount = 2.
        if (i > 0 && std::fabs(row.depth) < kEnteredMagnitude && row.kind == SupportKind::Strut) {
            end = i;
            break;
        }
        const int r = kFirstRow + i;
        if (!IsInRange(row.depth, kStrutDepthField))
            return ShowInvalidCell(m_Grid, kDepthCol, r, kStrutDepthField.refusal);
        // Equal depths pass; only a shallower depth after a deeper one is refused.
        if (i > 0 && row.depth < m_Depths[i - 1].depth)
            return ShowInvalidCell(m_Grid, kDepthCol, r, "\"深度\" は浅い順に入力してください。");
        if (!IsNotAboveShaftTop(row.depth, g_DesignConditions)) {
            CString text;
            text.Format("\"深度\" が \"立坑上面の深度 Ｈt\"( %6.3f m ) より浅くなっています。", ht);
            return ShowInvalidCell(m_Grid, kDepthCol, r, text);
        }
        // Only rows that passed every check are counted, and the first failure returns before the
        // count is complete.
        ++m_nCount;
    }
    // Whatever stands below the end of the table would be dropped without a word: a depth of
    // any magnitude that counts as entered, or a row switched to the levelling concrete.
    for (int i = end; i < kRows; ++i)
        if (std::fabs(m_Depths[i].depth) >= kEnteredMagnitude || m_Depths[i].kind != SupportKind::Strut)
            return ShowInvalidCell(m_Grid, kDepthCol, kFirstRow + i, "未入力行の後に数値が入力されています。");
    // A table of nothing but the empty first row is no strut at the ground surface.
    if (m_nCount == 1 && std::fabs(m_Depths[0].depth) < kEnteredMagnitude && m_Depths[0].kind == SupportKind::Strut)
        return ShowInvalidCell(m_Grid, kDepthCol, kFirstRow, "ﾃﾞｰﾀが１件も入力されていません。");
    const double bottom = ShaftBottomDepth(g_DesignConditions);
    // Only the deepest counted row is checked against the bottom, since the rows are already in
    // ascending order.
    if (m_nCount > 0 && !IsNotBelowShaftBottom(m_Depths[m_nCount - 1].depth, g_DesignConditions)) {
        CString text;
        text.Format("最終ﾃﾞｰﾀの \"深度\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( %6.3f m ) より深くなっています。", bottom);
        return ShowInvalidCell(m_Grid, kDepthCol, kFirstRow + m_nCount - 1, text);
    }
    // The condition i + 1 < m_nCount leaves the last counted row free to be the concrete.
    for (int i = 0; i + 1 < m_nCount; ++i)
        if (m_Depths[i].kind == SupportKind::LevellingConcrete)
            return ShowInvalidCell(m_Grid, kTypeCol, kFirstRow + i, "\"ｺﾝｸﾘｰﾄ\" が最下段以外に設定されています。");
    return TRUE;
}

BOOL CStrutDepthDlg::IsLastRowUsed()
{
    // Reads the cells themselves rather than m_Depths. The row counts as used when its depth text
    // parses to at least kEnteredMagnitude or its type is not the first list entry.
    const int r = kFirstRow + kRows - 1;
    CString text;
    m_Grid.GetCellText(kDepthCol, r, text);
    if (std::fabs(std::atof(text)) >= kEnteredMagnitude || m_Grid.GetCellListIndex(kTypeCol, r) != 0) return TellLastRowUsed();
    return FALSE;
}

void CStrutDepthDlg::OnRowsMoved(UINT id, int row)
{
    // row is a grid row; header rows and rows past the table are ignored.
    const int at = row - kFirstRow;
    if (at < 0 || at >= kRows) return;
    // Both arrays get the same command at the same position, so each grid row keeps the stored row
    // it came from; StrutDepth{} and -1 are the values for a new row.
    FollowRowCommand(m_Depths, kRows, id, at, StrutDepth{});
    FollowRowCommand(m_Origin, kRows, id, at, -1);
    // An inserted row's type cell is set to 切梁 so that it shows its type.
    if (id == IDC_ROW_INSERT) m_Grid.SetCellText(kTypeCol, row, kStrutText);
    else if (id == IDC_ROW_COPY && at + 1 < kRows) m_Origin[at + 1] = -1;  // the copy is a depth of its own
}

BOOL CStrutDepthDlg::TableChanged() const
{
    // A different count is a change on its own; otherwise the rows are compared exactly by depth
    // and kind.
    if (m_nCount != g_StrutDepthCount) return TRUE;
    for (int i = 0; i < m_nCount; ++i)
        if (m_Depths[i].depth != g_StrutDepths[i].depth || m_Depths[i].kind != g_StrutDepths[i].kind) return TRUE;
    return FALSE;
}

void CStrutDepthDlg::CarryMembersAndMarks()
{
    // The strut level each stored row was, -1 for the levelling concrete.
    const int storedCount = std::clamp(g_StrutDepthCount, 0, kRows);
    // Maps each stored row to its strut level. For stored kinds Strut, Strut, Concrete it holds 0,
    // 1, -1.
    int levelOf[kRows];
    int levels = 0;
    for (int k = 0; k < kRows; ++k)
        levelOf[k] = k < storedCount && g_StrutDepths[k].kind == SupportKind::Strut ? levels++ : -1;
    const int storedLevels = std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels);

    WaleStrutLevel carried[kMaxWaleStrutLevels];
    // Every slot starts reset, so levels past n and depths without an origin have no sections.
    std::fill(carried, carried + kMaxWaleStrutLevels, ResetLevel());
    int n = 0;
    for (int k = 0; k < m_nCount; ++k) {
        if (m_Depths[k].kind != SupportKind::Strut) continue;
        // A row whose origin was a strut keeps that level. Example: after inserting a depth above
        // the first one, origins -1, 0, 1 leave carried[0] reset, while carried[1] and carried[2]
        // take stored levels 0 and 1.
        const int from = m_Origin[k] >= 0 ? levelOf[m_Origin[k]] : -1;
        if (from >= 0 && from < storedLevels) carried[n] = g_StrutLevels[from];
        // The depth always comes from the new table, even for a carried level.
        carried[n].depth = m_Depths[k].depth;
        ++n;
    }
    // The whole array is written, including the reset slots past n.
    std::copy(carried, carried + kMaxWaleStrutLevels, g_StrutLevels);
    g_StrutLevelCount = n;

    // Every step's marks move with their rows; a new row starts not installed, and nothing
    // stays behind beyond the table to come back when it grows again.
    for (ConstructionStep& step : g_ConstructionSteps) {
        // Marks start at 0 (not installed) and are indexed by depth row, the concrete row
        // included.
        int marks[kRows] = {};
        for (int k = 0; k < m_nCount; ++k)
            if (m_Origin[k] >= 0) marks[k] = step.installed[m_Origin[k]];
        std::copy(marks, marks + kRows, step.installed);
    }
}

// Reads only the globals, so it must run after the new table is stored. It returns TRUE when a
// step installs a depth deeper than its excavation, or installs a single row at exactly its
// excavation depth, or when some row is installed by no step.
BOOL CStrutDepthDlg::StepsNoLongerFit()
{
    const int rows = g_StrutDepthCount;
    const int steps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    for (int s = 0; s < steps; ++s) {
        const ConstructionStep& step = g_ConstructionSteps[s];
        int installed = 0, only = -1;
        for (int k = 0; k < rows; ++k) {
            if (!step.installed[k]) continue;
            ++installed;
            only = k;
            if (g_StrutDepths[k].depth > step.excavationDepth) return TRUE;
        }
        if (installed == 1 && IsSameLevel(g_StrutDepths[only].depth, step.excavationDepth)) return TRUE;
    }
    for (int k = 0; k < rows; ++k) {
        BOOL used = FALSE;
        for (int s = 0; s < steps && !used; ++s) used = g_ConstructionSteps[s].installed[k] != 0;
        if (!used) return TRUE;
    }
    return FALSE;
}

BOOL CStrutDepthDlg::StoreData()
{
    const BOOL changed = TableChanged();
    // The concrete mode is set on every store, changed or not, from the kind of the last counted
    // row.
    g_LevellingConcreteMode =
        m_nCount > 0 && m_Depths[m_nCount - 1].kind == SupportKind::LevellingConcrete ? 1 : 0;
    if (changed) {
        NoteChange();
        // Must come before the copy below, since it reads the old g_StrutDepths through m_Origin.
        CarryMembersAndMarks();
        g_StrutDepthCount = m_nCount;
        std::copy(m_Depths, m_Depths + m_nCount, g_StrutDepths);
        // Any change of the depths clears every concrete step flag and concrete result.
        std::fill(std::begin(g_ConcreteStepFlags), std::end(g_ConcreteStepFlags), 0);
        std::fill(std::begin(g_ConcreteResults), std::end(g_ConcreteResults), ConcreteResult{});
        // Marks the construction step page as not done when the stored steps no longer fit the new
        // depths.
        if (StepsNoLongerFit()) g_InputDone[InputPage::ConstructionSteps] = 0;
    }
    NoteStored();
    return TRUE;
}
