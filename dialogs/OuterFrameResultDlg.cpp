/*
 * Shows the outer-frame calculation for the rows and settings of the page that opened the dialog,
 * or for the stored ones otherwise, recomputed into the dialog's own arrays. OnInitDialog reads
 * the opener, inserts the tabs that the shaft shape and checks call for, computes, and builds a
 * grid of the section columns. KindOfTab maps a tab back to its table by the same conditions that
 * inserted the tabs. ShowTable resizes, clears and fills the columns after the section columns,
 * and LeaveCurrentTab splits the merged header cells before another tab is shown.
 */
#include "dialogs/OuterFrameResultDlg.h"

#include <algorithm>

#include "calc/Enums.h"
#include "dialogs/FrameResultTables.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/SectionColumns.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "stages/OuterFrameStages.h"
#include "ui/DialogFont.h"

namespace {

constexpr int kSectionCols = kSectionColumns;
constexpr int kHeaderRows = 2;

// The default serves BendingStress, Judgement and RectJudgement.
LPCTSTR HintOfKind(int kind)
{
    switch (kind) {
    case COuterFrameResultDlg::Buckling: return " 座屈に対する検討結果を表示";
    case COuterFrameResultDlg::CompressionStress: return " 圧縮力に対する検討結果を表示";
    default: return " 曲げ圧縮力に対する検討結果を表示";
    }
}

}  // namespace

// ---- the dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(COuterFrameResultDlg, CInputPage)
END_MESSAGE_MAP()

COuterFrameResultDlg::COuterFrameResultDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

void COuterFrameResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

// The rows and settings of the page that opened the dialog, as they stand there; the stored
// ones when it was opened from elsewhere.
void COuterFrameResultDlg::ReadOpener()
{
    // The dynamic_cast on the parent decides: only a COuterFrameDlg opener supplies its working
    // copy. Either way the count is clamped to 0..kMaxOuterFrames.
    if (auto* opener = dynamic_cast<COuterFrameDlg*>(GetParent())) {
        m_nFrameCount = std::clamp(opener->m_nFrameCount, 0, (int)kMaxOuterFrames);
        std::copy(opener->m_Frames, opener->m_Frames + kMaxOuterFrames, m_Frames);
        m_bBendingCheck = opener->m_bBendingCheck;
        m_nCompressionCheck = opener->m_nCompressionCheck;
        m_nBeamsPerSide = opener->m_nBeamsPerSide;
    } else {
        m_nFrameCount = std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames);
        std::copy(g_OuterFrames, g_OuterFrames + kMaxOuterFrames, m_Frames);
        m_bBendingCheck = g_BendingCompressionCheck;
        m_nCompressionCheck = g_CompressionCheckMode;
        m_nBeamsPerSide = g_VerticalBeamsPerSide;
    }
}

BOOL COuterFrameResultDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    ReadOpener();
    const int shape = g_ShaftShape;

    int tabs = 0;
    // Tabs by shape: rectangular gets only 曲げ圧縮力. Oval gets 座屈 and 曲げ圧縮力, plus 圧縮力 when
    // compression is checked separately. Circular gets 座屈, then 曲げ圧縮力 only with the bending check,
    // and 圧縮力 when Separate.
    if (shape != ShaftShape::Rectangular) m_Tab.InsertItem(tabs++, "座屈");
    if (shape != ShaftShape::Circular || m_bBendingCheck) m_Tab.InsertItem(tabs++, "曲げ圧縮力");
    if (shape != ShaftShape::Rectangular && m_nCompressionCheck == CompressionCheck::Separate)
        m_Tab.InsertItem(tabs++, "圧縮力");

    ComputeOuterFrame({m_nFrameCount, m_Frames, m_bBendingCheck, m_nCompressionCheck, m_nBeamsPerSide},
                      {m_DesignPressures, m_Results, m_SlopeDeflection, m_SlopeTerms, m_ClosedForms, m_ClosedTerms,
                       &m_dRadius, &m_dBeamDistance, &m_dRatioK, &m_dHalfStraight});

    // Only the first turned-over section is reported, with OK alone; the tables are shown
    // regardless.
    if (shape == ShaftShape::Circular) {
        for (int i = 0; i < m_nFrameCount; ++i) {
            if (!CircularFrameMomentTurnsOver(m_Results[i], m_DesignPressures[i])) continue;
            CString text;
            text.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。", i + 1);
            AfxShowMessageBox(this, text, "計算不可", MB_OK | MB_ICONEXCLAMATION);
            break;
        }
    }

    CFont font;
    CopyWindowFont(this, &font, &m_lf);
    m_Grid.m_nDefaultColWidth = 10;
    // Rows are the section count plus two header rows. At first only the section columns exist,
    // and ShowTable appends the tab's columns.
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, kSectionCols, m_nFrameCount + kHeaderRows, kSectionCols, kHeaderRows)) {
        FillOuterFrameSectionColumns(m_Grid, m_lf, kHeaderRows, m_Frames, m_nFrameCount);
        m_Tab.SetCurSel(0);
        ShowTable(KindOfTab(0));
        m_Grid.ShowWindow(SW_SHOW);
    }
    RecordLayout(&m_Grid);
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB, IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

int COuterFrameResultDlg::KindOfTab(int tab) const
{
    const int shape = g_ShaftShape;
    // Must follow the insertion order above. E.g. a circular shaft without the bending check and
    // with Separate compression has the tabs 座屈 and 圧縮力, and tab 1 gives CompressionStress.
    if (tab == 0) return shape == ShaftShape::Rectangular ? RectJudgement : Buckling;
    if (tab == 1) {
        if (shape == ShaftShape::Circular) return m_bBendingCheck ? BendingStress : CompressionStress;
        return m_nCompressionCheck == CompressionCheck::WithBending ? Judgement : BendingStress;
    }
    return CompressionStress;
}

void COuterFrameResultDlg::ShowCurrentTab()
{
    // No current tab counts as tab 0.
    ShowTable(KindOfTab(std::max(m_Tab.GetCurSel(), 0)));
    ShowCurrentTabHint();
}

void COuterFrameResultDlg::ShowCurrentTabHint() { SetHint(HintOfKind(KindOfTab(std::max(m_Tab.GetCurSel(), 0)))); }

void COuterFrameResultDlg::LeaveCurrentTab()
{
    // Only header row 0 is unmerged, over the columns past the section columns.
    for (int c = kSectionCols; c < m_Grid.GetColCount(); ++c) m_Grid.UnmergeCell(c, 0);
}

void COuterFrameResultDlg::ShowTable(int kind)
{
    // Buckling's column count is the default. The two stress kinds share one table layout, and the
    // two judgement kinds differ by the argument 2 or 1.
    int cols = kBucklingTableColumns;
    if (kind == BendingStress || kind == CompressionStress) cols = kFrameStressTableColumns;
    else if (kind == RectJudgement) cols = kJudgementTableColumns(2);
    else if (kind == Judgement) cols = kJudgementTableColumns(1);

    // Each tab has a column table of its own after the section columns; the cells of the tab
    // left keep no text, mark or type (its merged headers were split on leaving it).
    m_Grid.SetColCount(kSectionCols + cols);
    for (int c = kSectionCols; c < kSectionCols + cols; ++c) {
        for (int r = 0; r < m_Grid.GetRowCount(); ++r) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
        }
    }

    const FrameResultRows rows{m_nFrameCount, m_Frames, m_Results, m_DesignPressures};
    switch (kind) {
    case Buckling: FillBucklingTable(m_Grid, m_lf, rows); break;
    case BendingStress: FillFrameStressTable(m_Grid, m_lf, rows, TRUE, {11, 12, 11, 12}); break;
    case CompressionStress: FillFrameStressTable(m_Grid, m_lf, rows, FALSE, {11, 12, 11, 12}); break;
    case RectJudgement: FillJudgementTable(m_Grid, m_lf, rows, 2, "+7.3f"); break;
    case Judgement: FillJudgementTable(m_Grid, m_lf, rows, 1, "+7.3f"); break;
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}
