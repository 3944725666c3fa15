/*
 * Edits the strut section and stack count of each stored wale/strut level and runs the strut
 * calculation. The constructor copies the stored levels, and OnInitDialog drops unloaded sections
 * and fills the grid. ReadGrid reads the strut fields back, and Validate checks each row and then
 * the room across the short side. StoreData writes changes and computes. RunResults and
 * RunAutoDesign first check that the earlier results and members exist. The automatic design fills
 * a proposal and replaces the rows and cells only after confirmation; they are stored with OK.
 */
#include "dialogs/StrutDlg.h"

#include <algorithm>
#include <cstdlib>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "model/CatalogueIndex.h"
#include "model/InputRules.h"
#include "model/MemberStacks.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/StrutRowLevels.h"
#include "stages/MemberStages.h"
#include "ui/DialogLayout.h"
#include "ui/FormatSpec.h"

namespace {

constexpr int kFirstRow = 1;  // grid row of level 1

}  // namespace

BEGIN_MESSAGE_MAP(CStrutDlg, CInputPage)
ON_BN_CLICKED(IDC_PAGE_AUTO_DESIGN, OnAutoDesignButton)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
END_MESSAGE_MAP()

CStrutDlg::CStrutDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::Struts), m_nCount(std::clamp(g_StrutLevelCount, 0, kRows))
{
    // Levels past the count are value-initialised; RunAutoDesign copies the depth and wale fields
    // from all kRows of them.
    for (int i = 0; i < kRows; ++i) m_Levels[i] = i < m_nCount ? g_StrutLevels[i] : WaleStrutLevel{};
}

CString CStrutDlg::MemberText(int section) { return RingCellText(section); }

CString CStrutDlg::MissingEarlierResults()
{
    CString missing;
    if (!g_ResultsValid[ResultStage::VerticalBeam]) missing += "縦梁\n";
    // The wale results are required only for an oval shaft.
    if (g_ShaftShape == ShaftShape::Oval && !g_ResultsValid[ResultStage::Wales]) missing += "腹起し\n";
    return missing;
}

void CStrutDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    m_rowButtons.Bind(pDX);
    DDX_Control(pDX, IDC_PAGE_AUTO_DESIGN, m_btnAuto);
    DDX_Control(pDX, IDC_RESULTS, m_btnResults);
}

BOOL CStrutDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    m_Grid.CreateMemberTable(this, IDC_PAGE_GRID, m_nCount);
    SetRowGrid(&m_Grid, kMemberCol, kCountCol);

    // Sections the catalogue no longer holds are dropped, with one message; the strut results
    // computed with them are stale.
    BOOL reset = FALSE;
    // Every row is checked rather than stopping at the first reset, so all unloaded sections are
    // cleared before the single message.
    for (int i = 0; i < m_nCount; ++i)
        if (ResetUnloadedSteelSection(m_Levels[i].strutSection)) reset = TRUE;
    if (reset) {
        TellMembersReset();
        g_ResultsValid[ResultStage::Struts] = 0;
    }
    // The cells are filled only when the grid window exists; the reset above runs either way.
    if (m_Grid.IsWindow()) {
        for (int i = 0; i < m_nCount; ++i) {
            const int r = kFirstRow + i;
            m_Grid.SetCellValue(0, r, i + 1);
            m_Grid.SetCellValue(1, r, m_Levels[i].depth);
            ShowStrutCells(i);
        }
        m_Grid.ShowWindow(SW_SHOW);
    }

    // The next-page button is enabled only when the stored depth table has a levelling concrete
    // row.
    BOOL concrete = FALSE;
    for (int k = 0; k < std::clamp(g_StrutDepthCount, 0, (int)kMaxStrutDepths); ++k)
        if (g_StrutDepths[k].kind == SupportKind::LevellingConcrete) concrete = TRUE;
    GetDlgItem(IDC_PAGE_NEXT)->EnableWindow(concrete);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY}, AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_AUTO_DESIGN, IDC_RESULTS}, AnchorMode::MoveRight);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void CStrutDlg::ShowStrutCells(int i)
{
    const int r = kFirstRow + i;
    m_Grid.SetCellText(kMemberCol, r, MemberText(m_Levels[i].strutSection));
    // A count of 0 or less shows as an empty cell, which ReadGrid reads back as 0.
    if (m_Levels[i].strutCount > 0) m_Grid.SetCellValue(kCountCol, r, m_Levels[i].strutCount);
    else m_Grid.SetCellText(kCountCol, r, "");
}

void CStrutDlg::ReadGrid()
{
    CString text;
    for (int i = 0; i < m_nCount; ++i) {
        const int r = kFirstRow + i;
        m_Grid.GetCellText(kMemberCol, r, text);
        // An empty member cell reads as -1, whatever list index the cell holds.
        m_Levels[i].strutSection = text.IsEmpty() ? -1 : m_Grid.GetCellListIndex(kMemberCol, r);
        m_Grid.GetCellText(kCountCol, r, text);
        m_Levels[i].strutCount = std::atoi(text);
    }
}

BOOL CStrutDlg::Validate()
{
    for (int i = 0; i < m_nCount; ++i) {
        const int r = kFirstRow + i;
        // The first faulty row ends the check with its message.
        switch (FindStrutRowFault(m_Levels[i], g_NoWales)) {
        case StrutRowFault::NoMember: return ShowInvalidCell(m_Grid, kMemberCol, r, "\"使用部材\" が入力されていません。");
        case StrutRowFault::NoCount: return ShowInvalidCell(m_Grid, kCountCol, r, "\"重ね数\" が入力されていません。");
        case StrutRowFault::AboveWaleStack:
            return ShowInvalidCell(m_Grid, kCountCol, r, "\"重ね数\" が腹起し重ね数よりも多い値で設定されています。");
        case StrutRowFault::None: break;
        }
    }
    // The room check runs only after every row has passed.
    return CheckStrutRoom(m_Levels);
}

BOOL CStrutDlg::CheckStrutRoom(const WaleStrutLevel* levels)
{
    for (int i = 0; i < m_nCount; ++i) {
        double length = 0.0;
        // Members not loaded are refused where they are chosen; the calculation then does not run.
        if (!StrutClearLength(g_ProjectModel, levels[i].waleSection, length) || HasStrutRoom(length)) continue;
        // Names a section by its trimmed name and its height rounded to whole millimetres, e.g.
        // "name H-300".
        auto member = [](int section) {
            CString name = g_SteelSections[section].name;
            name.Trim();
            CString text;
            text.Format("%s H-%.0f", (LPCTSTR)name, g_SteelSections[section].height);
            return text;
        };
        CString text, line;
        text.Format("切梁[%2d] (深度 %6.3f m) の長さが %s mm となり、切梁を配置できません。\n"
                    "短辺 Ｂ( %6.3f m ) の中に次の部材が納まりません。\n",
                    i + 1, levels[i].depth, (LPCTSTR)FormatWithoutMinusZero("%.1f", length * 1000),
                    g_DesignConditions.shortSide);
        line.Format("　縦梁 %s ×２\n", (LPCTSTR)member(g_VerticalBeamSection));
        text += line;
        if (!g_NoWales) {
            line.Format("　腹起し %s ×２\n", (LPCTSTR)member(levels[i].waleSection));
            text += line;
        }
        // A result of -1 means no ring section, so the outer frame allowance is named instead.
        const int ring = HighestRingSection(g_ProjectModel);
        if (ring != -1) line.Format("　補強ﾘﾝｸﾞ %s\n", (LPCTSTR)member(ring));
        else line.Format("　外枠 %.0f mm\n", kStrutRingAllowance);
        text += line;
        text += "部材を小さくするか、設計条件で短辺 Ｂ を大きくしてください。";
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CStrutDlg::IsLastRowUsed()
{
    // With no levels there is no last row.
    if (m_nCount == 0) return FALSE;
    const int r = kFirstRow + m_nCount - 1;
    CString member, count;
    m_Grid.GetCellText(kMemberCol, r, member);
    m_Grid.GetCellText(kCountCol, r, count);
    // A member counts only if its text is not empty and the cell has a list index.
    if (m_Grid.GetCellListIndex(kMemberCol, r) >= 0 && !member.IsEmpty()) return TellLastRowUsed();
    if (std::atoi(count) != 0) return TellLastRowUsed();
    return FALSE;
}

BOOL CStrutDlg::CheckCalculationPossible(const WaleStrutLevel* levels)
{
    const CString missing = MissingEarlierResults();
    if (!missing.IsEmpty())
        return ShowRefusal("次の計算結果が確定していない為、切梁の計算が出来ません。\n" + missing, 0);
    if (!IsLoadedSteelSection(g_VerticalBeamSection))
        return ShowRefusal("縦梁の使用部材が設定されていない為、切梁の計算が出来ません。", 0);
    // Each level's wale must be loaded unless the shaft has no wales.
    for (int i = 0; i < m_nCount; ++i)
        if (!g_NoWales && !IsLoadedSteelSection(levels[i].waleSection))
            return ShowRefusal("腹起しの使用部材が設定されていない為、切梁の計算が出来ません。", 0);
    int rowLevels[kInstalledRowCells];
    // When InstalledRowLevels fails, the refusal is TellStrutRowsWithoutLevel's message.
    if (!InstalledRowLevels(g_ProjectModel, m_nCount, levels, rowLevels)) return TellStrutRowsWithoutLevel();
    return TRUE;
}

void CStrutDlg::RunResults()
{
    if (!CheckCalculationPossible(m_Levels)) return;
    CStrutResultDlg dlg;
    dlg.DoModal();
}

void CStrutDlg::RunAutoDesign()
{
    // Room is checked with the current wale sections before the options are offered, because the
    // proposal keeps them.
    if (!CheckCalculationPossible(m_Levels) || !CheckStrutRoom(m_Levels)) return;
    CStrutAutoDesignDlg options;
    if (options.DoModal() != IDOK) return;

    // The proposal keeps the depth and wale fields and clears the strut section to -1 for
    // DesignStruts to fill; strut counts start at 0.
    WaleStrutLevel proposal[kRows] = {};
    for (int i = 0; i < kRows; ++i) {
        proposal[i].depth = m_Levels[i].depth;
        proposal[i].waleSection = m_Levels[i].waleSection;
        proposal[i].waleCount = m_Levels[i].waleCount;
        proposal[i].strutSection = -1;
    }
    // A negative result is reported as rows without a level and 0 as no member carrying; only a
    // positive result is offered.
    const int found = DesignStruts(proposal);
    if (found < 0) {
        TellStrutRowsWithoutLevel();
        return;
    }
    if (found == 0) {
        TellNoMemberCarries();
        return;
    }
    if (!ConfirmAutoDesign()) return;
    // Only the first m_nCount rows are replaced and shown; they reach the project only when the
    // page is stored.
    for (int i = 0; i < m_nCount; ++i) {
        m_Levels[i] = proposal[i];
        ShowStrutCells(i);
    }
    FocusCell(m_Grid, kMemberCol, kFirstRow);
}

BOOL CStrutDlg::StoreData()
{
    BOOL changed = FALSE;
    // Only the strut section and count are compared, since the depth and wale fields are the
    // stored ones.
    for (int i = 0; i < m_nCount; ++i)
        if (m_Levels[i].strutSection != g_StrutLevels[i].strutSection || m_Levels[i].strutCount != g_StrutLevels[i].strutCount)
            changed = TRUE;
    if (changed) {
        NoteChange();
        std::copy(m_Levels, m_Levels + m_nCount, g_StrutLevels);
    }
    // The calculation reads every member by its catalogue index: it runs only when each of
    // them is loaded, else the strut results are marked as not valid (they were computed for
    // other members).
    const BOOL loaded = StrutMembersLoaded(g_StrutLevelCount, g_StrutLevels);
    if (changed && !loaded) g_ResultsValid[ResultStage::Struts] = 0;
    // Runs after a change, or to refresh results marked not valid, when all members are loaded and
    // BeginStageStep allows it; a failed computation marks the results not valid.
    if ((changed || !g_ResultsValid[ResultStage::Struts]) && loaded && BeginStageStep(changed) &&
        !ComputeStoredStruts()) {
        g_ResultsValid[ResultStage::Struts] = 0;
        TellStrutRowsWithoutLevel();
    }
    NoteStored();
    return TRUE;
}
