/*
 * The page keeps its own copy of the strut levels, loaded from the globals in the constructor. The
 * grid edits only the wale section and count, which ReadGrid copies back before Validate and
 * StoreData use them. Validate checks each row, then the strut spacings against the wale length
 * from WaleLength, and opens the strut position details on a mismatch. StoreData writes the levels
 * back only when something differs. It then reruns the wale calculation, and the struts, when a
 * change, a moved strut position or stale results call for it. Automatic design changes the page's
 * rows only after confirmation.
 */
#include "dialogs/WaleDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "model/CatalogueIndex.h"
#include "model/InputRules.h"
#include "model/MemberStacks.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/StraightPartBeams.h"
#include "stages/MemberStages.h"
#include "ui/DialogLayout.h"

namespace {

// The controls that have a meaning only while wales are used.
const int kWaleButtons[] = {CWaleDlg::IDC_STRUT_DETAIL, IDC_PAGE_AUTO_DESIGN, CWaleDlg::IDC_RESULTS,
                            IDC_ROW_INSERT,             IDC_ROW_DELETE,       IDC_ROW_COPY};

}  // namespace

BEGIN_MESSAGE_MAP(CWaleDlg, CInputPage)
ON_BN_CLICKED(IDC_NO_WALES, OnNoWaleCheck)
ON_BN_CLICKED(IDC_STRUT_DETAIL, OnStrutDetail)
ON_BN_CLICKED(IDC_PAGE_AUTO_DESIGN, OnAutoDesignButton)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
END_MESSAGE_MAP()

CWaleDlg::CWaleDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::Wales), m_bNoWales(g_NoWales ? 1 : 0),
      m_nLevelCount(std::clamp(g_StrutLevelCount, 0, kRows))
{
    // Slots past the stored count are value-initialised instead of copied, so nothing beyond
    // g_StrutLevelCount reaches the page.
    for (int i = 0; i < kRows; ++i) m_levels[i] = i < m_nLevelCount ? g_StrutLevels[i] : WaleStrutLevel{};
}

BOOL CWaleDlg::WaleLength(double& length)
{
    // Only the at-nodes layout does without the beam's flange width; any other layout with no
    // loaded section gives FALSE and leaves length untouched.
    if (g_VerticalBeamLayout != VerticalBeamLayout::AtNodes && !IsLoadedSteelSection(g_VerticalBeamSection)) return FALSE;
    length = StrutSpacingTotal(g_VerticalBeamLayout, g_StrutEccentricity);
    return TRUE;
}

void CWaleDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NO_WALES, m_checkNoWales);
    DDX_Control(pDX, IDC_STRUT_DETAIL, m_btnDetail);
    m_rowButtons.Bind(pDX);
    DDX_Control(pDX, IDC_PAGE_AUTO_DESIGN, m_btnAuto);
    DDX_Control(pDX, IDC_RESULTS, m_btnResults);
    DDX_Check(pDX, IDC_NO_WALES, m_bNoWales);
}

BOOL CWaleDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // One grid row per level; the constructor clamps m_nLevelCount to kRows, so it never runs past
    // m_levels.
    m_Grid.CreateMemberTable(this, IDC_PAGE_GRID, m_nLevelCount);
    SetRowGrid(&m_Grid, kMemberCol, kCountCol);

    // Sections the catalogue no longer holds are dropped, with one message; the wale results
    // computed with them are stale.
    if (!g_NoWales) {
        BOOL reset = FALSE;
        for (int i = 0; i < m_nLevelCount; ++i)
            if (ResetUnloadedSteelSection(m_levels[i].waleSection)) reset = TRUE;
        if (reset) {
            TellMembersReset();
            g_ResultsValid[ResultStage::Wales] = 0;
        }
    }
    if (m_Grid.IsWindow()) {
        for (int i = 0; i < m_nLevelCount; ++i) {
            const int r = kFirstRow + i;
            // Column 0 numbers the levels from 1 and column 1 shows the depth; ReadGrid never
            // reads these two back.
            m_Grid.SetCellValue(0, r, i + 1);
            m_Grid.SetCellValue(1, r, m_levels[i].depth);
            ShowWaleCells(i);
        }
    }

    RecordLayout(&m_Grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY}, AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_AUTO_DESIGN, IDC_RESULTS, IDC_STRUT_DETAIL}, AnchorMode::MoveRight);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);

    // More than two beams a side need wales.
    if (g_VerticalBeamsPerSide > 2) m_checkNoWales.EnableWindow(FALSE);
    // Uses g_NoWales, which the constructor also copied into m_bNoWales, so the check box and the
    // controls agree on opening.
    EnableWaleControls(!g_NoWales);
    return TRUE;
}

void CWaleDlg::EnableWaleControls(BOOL enable)
{
    for (int id : kWaleButtons)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    // The grid is hidden, not disabled, so its cells keep their text while the box is checked.
    if (m_Grid.IsWindow()) m_Grid.ShowWindow(enable ? SW_SHOW : SW_HIDE);
}

// Reads the box directly, because m_bNoWales changes only on data exchange.
void CWaleDlg::OnNoWaleCheck() { EnableWaleControls(IsDlgButtonChecked(IDC_NO_WALES) != BST_CHECKED); }

void CWaleDlg::ShowWaleCells(int i)
{
    const int r = kFirstRow + i;
    m_Grid.SetCellText(kMemberCol, r, RingCellText(m_levels[i].waleSection));
    // A count of zero or less shows an empty cell, which ReadGrid reads back as 0 through atoi.
    if (m_levels[i].waleCount > 0) m_Grid.SetCellValue(kCountCol, r, m_levels[i].waleCount);
    else m_Grid.SetCellText(kCountCol, r, "");
}

void CWaleDlg::ReadGrid()
{
    CString text;
    for (int i = 0; i < m_nLevelCount; ++i) {
        // With no wales every level gets section -1 and count 1, whatever the hidden grid holds.
        if (m_bNoWales) {
            m_levels[i].waleSection = -1;
            m_levels[i].waleCount = 1;
            continue;
        }
        const int r = kFirstRow + i;
        m_Grid.GetCellText(kMemberCol, r, text);
        // An empty cell means no section (-1); otherwise the cell's list index is stored.
        m_levels[i].waleSection = text.IsEmpty() ? -1 : m_Grid.GetCellListIndex(kMemberCol, r);
        m_Grid.GetCellText(kCountCol, r, text);
        m_levels[i].waleCount = std::atoi(text);
    }
}

BOOL CWaleDlg::RowsValid()
{
    if (m_bNoWales) return TRUE;
    for (int i = 0; i < m_nLevelCount; ++i) {
        const int r = kFirstRow + i;
        // The first faulty row ends the check, and ShowInvalidCell's result is returned.
        switch (FindWaleRowFault(m_levels[i])) {
        case WaleRowFault::NoMember: return ShowInvalidCell(m_Grid, kMemberCol, r, "\"使用部材\" が入力されていません。");
        case WaleRowFault::NoCount: return ShowInvalidCell(m_Grid, kCountCol, r, "\"重ね数\" が入力されていません。");
        case WaleRowFault::BelowStrutStack:
            return ShowInvalidCell(m_Grid, kCountCol, r, "\"重ね数\" が切梁重ね数よりも少ない値で設定されています。");
        case WaleRowFault::None: break;
        }
    }
    return TRUE;
}

// The rows, then the spacings: OK, ≪, ≫ and 計算結果 all stop at a spacing mismatch, which
// opens the strut position details.
BOOL CWaleDlg::Validate() { return RowsValid() && CheckStrutSpacing(); }

BOOL CWaleDlg::CheckStrutSpacing()
{
    if (m_bNoWales) return TRUE;
    if (!CheckBeamsStandApart()) return FALSE;
    double length = 0.0;
    // known is FALSE only when the flange width is needed and no beam section is loaded, so the
    // total check is skipped then.
    const BOOL known = WaleLength(length);
    // However many struts stand in plan, the wale spans their total.
    if (known && !CheckStrutSpacingTotal(length)) {
        OnStrutDetail();
        return FALSE;
    }
    // Two struts leave no spacings to add up, so this returns TRUE even when the length is
    // unknown.
    if (g_StrutsInPlan == 2) return TRUE;
    if (!known) {
        ShowRefusal("縦梁の使用部材が設定されていない為、\"直線部に配置\" では腹起し長を算出できません。", 0);
        OnStrutDetail();
        return FALSE;
    }
    // n struts leave n−1 spacings, e.g. 4 give 3; the clamp keeps the count within 0 and the array
    // size.
    const int spacings = std::clamp(g_StrutsInPlan - 1, 0, (int)kMaxStrutSpacings);
    if (!DoStrutSpacingsAddUp(g_StrutSpacings, spacings, length)) {
        CString text;
        // The length is shown in metres with three decimals, e.g. 12.5 as 12.500.
        text.Format("\"切梁間隔\" の総和が 腹起し長( %6.3f m ) と一致していません。", length);
        ShowInvalid(text, 0);
        OnStrutDetail();
        return FALSE;
    }
    return TRUE;
}

BOOL CWaleDlg::CheckBeamsStandApart()
{
    // The long side or the beam section may have changed since the strut positions were stored.
    if (DoStraightPartBeamsStandApart(g_ProjectModel, g_VerticalBeamLayout)) return TRUE;
    AfxMessageBox(CStrutPositionDlg::kBeamsOnOneAnotherMessage, MB_OK);
    OnStrutDetail();
    return FALSE;
}

void CWaleDlg::OnStrutDetail()
{
    CStrutPositionDlg dlg;
    dlg.DoModal();
}

BOOL CWaleDlg::IsLastRowUsed()
{
    // With no levels there is no last row to report.
    if (m_nLevelCount == 0) return FALSE;
    const int r = kFirstRow + m_nLevelCount - 1;
    CString member, count;
    m_Grid.GetCellText(kMemberCol, r, member);
    m_Grid.GetCellText(kCountCol, r, count);
    // A member text or a nonzero count marks the row as used.
    if (!member.IsEmpty() || std::atoi(count) != 0) return TellLastRowUsed();
    return FALSE;
}

BOOL CWaleDlg::CheckBeamSection()
{
    if (IsLoadedSteelSection(g_VerticalBeamSection)) return TRUE;
    return ShowRefusal("縦梁の使用部材が設定されていない為、腹起しの計算が出来ません。", 0);
}

void CWaleDlg::RunResults()
{
    // Without wales the results open even with no vertical-beam section loaded.
    if (!m_bNoWales && !CheckBeamSection()) return;
    CWaleResultDlg dlg;
    dlg.DoModal();
}

void CWaleDlg::RunAutoDesign()
{
    if (!CheckBeamSection()) return;
    CWaleAutoDesignDlg options;
    if (options.DoModal() != IDOK) return;

    // The count comes from the stored levels. Depths and strut fields come from the page's rows,
    // and each wale section is cleared for DesignWales to choose.
    const int count = std::clamp(g_StrutLevelCount, 0, kRows);
    WaleStrutLevel proposal[kRows] = {};
    for (int i = 0; i < count; ++i) {
        proposal[i].depth = m_levels[i].depth;
        proposal[i].strutSection = m_levels[i].strutSection;
        proposal[i].strutCount = m_levels[i].strutCount;
        proposal[i].waleSection = -1;
    }
    // The page stores nothing: the design completes a copy of the spacings.
    const int found = DesignWales(count, proposal);
    // Zero means no candidate was found; the page's rows stay unchanged.
    if (found == 0) {
        TellNoMemberCarries();
        return;
    }
    if (!ConfirmAutoDesign()) return;
    for (int i = 0; i < count && i < m_nLevelCount; ++i) {
        // Each level is replaced whole, strut fields included, and then its wale cells are
        // redrawn.
        m_levels[i] = proposal[i];
        ShowWaleCells(i);
    }
    FocusCell(m_Grid, kMemberCol, kFirstRow);
}

BOOL CWaleDlg::StoreData()
{
    // A different level count or no-wale choice counts as a change before any row is compared.
    BOOL changed = m_nLevelCount != g_StrutLevelCount || m_bNoWales != g_NoWales;
    for (int i = 0; i < m_nLevelCount && !changed; ++i) {
        const WaleStrutLevel& mine = m_levels[i];
        const WaleStrutLevel& stored = g_StrutLevels[i];
        // Without wales the section is left out of the comparison; depth and count are always
        // compared.
        changed = mine.depth != stored.depth || (!m_bNoWales && mine.waleSection != stored.waleSection) ||
                  mine.waleCount != stored.waleCount;
    }
    if (changed) {
        NoteChange();
        g_StrutLevelCount = m_nLevelCount;
        g_NoWales = m_bNoWales;
        std::copy(m_levels, m_levels + m_nLevelCount, g_StrutLevels);
    }
    // A changed strut position forces the calculation even when no row differs.
    const BOOL rerun = changed || m_bStrutPositionChanged;
    // The calculation reads the members by their catalogue indices: it runs only when each of
    // them is loaded, else the wale results stay marked as not valid.
    if (rerun || !g_ResultsValid[ResultStage::Wales]) {
        if (!WaleMembersLoaded(g_NoWales, g_StrutLevelCount, g_StrutLevels)) {
            g_ResultsValid[ResultStage::Wales] = 0;
            // The struts were computed from the former wales.
            if (rerun) g_ResultsValid[ResultStage::Struts] = 0;
        } else if (BeginStageStep(TRUE)) {
            ComputeStoredWales();
            // Struts are recomputed only on a rerun; a FALSE result brings the message about strut
            // rows without a level.
            if (rerun && !RecomputeValidStruts()) TellStrutRowsWithoutLevel();
        }
    }
    NoteStored();
    // Without wales the struts stand two across with no offset and no spacings.
    if (g_NoWales) {
        // These are reset after the calculation, so ComputeStoredWales ran with the spacings as
        // they stood before.
        g_StrutsInPlan = 2;
        g_StrutEccentricity = 0.0;
        std::fill(g_StrutSpacings, g_StrutSpacings + kMaxStrutSpacings, 0.0);
    }
    return TRUE;
}
