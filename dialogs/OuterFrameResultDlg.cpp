#include "dialogs/OuterFrameResultDlg.h"

#include <algorithm>

#include "calc/Enums.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ResultTables.h"
#include "dialogs/SectionColumns.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "stages/OuterFrameStages.h"
#include "ui/DialogFont.h"

namespace {

constexpr int kSectionCols = kSectionColumns;
constexpr int kHeaderRows = 2;
constexpr int kMark = 1;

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
    if (shape != ShaftShape::Rectangular) m_Tab.InsertItem(tabs++, "座屈");
    if (shape != ShaftShape::Circular || m_bBendingCheck) m_Tab.InsertItem(tabs++, "曲げ圧縮力");
    if (shape != ShaftShape::Rectangular && m_nCompressionCheck == CompressionCheck::Separate)
        m_Tab.InsertItem(tabs++, "圧縮力");

    ComputeOuterFrame({m_nFrameCount, m_Frames, m_bBendingCheck, m_nCompressionCheck, m_nBeamsPerSide},
                      {m_DesignPressures, m_Results, m_SlopeDeflection, m_SlopeTerms, m_ClosedForms, m_ClosedTerms,
                       &m_dRadius, &m_dBeamDistance, &m_dRatioK, &m_dHalfStraight});

    if (shape == ShaftShape::Circular) {
        for (int i = 0; i < m_nFrameCount; ++i) {
            if (!(m_Results[i].plateStress < 0)) continue;
            CString text;
            text.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。", i + 1);
            AfxShowMessageBox(this, text, "計算不可", MB_OK | MB_ICONEXCLAMATION);
            break;
        }
    }

    CFont font;
    CopyWindowFont(this, &font, &m_lf);
    m_Grid.m_nDefaultColWidth = 10;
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
    if (tab == 0) return shape == ShaftShape::Rectangular ? RectJudgement : Buckling;
    if (tab == 1) {
        if (shape == ShaftShape::Circular) return m_bBendingCheck ? BendingStress : CompressionStress;
        return m_nCompressionCheck == CompressionCheck::WithBending ? Judgement : BendingStress;
    }
    return CompressionStress;
}

void COuterFrameResultDlg::ShowCurrentTab()
{
    ShowTable(KindOfTab(std::max(m_Tab.GetCurSel(), 0)));
    ShowCurrentTabHint();
}

void COuterFrameResultDlg::ShowCurrentTabHint() { SetHint(HintOfKind(KindOfTab(std::max(m_Tab.GetCurSel(), 0)))); }

void COuterFrameResultDlg::LeaveCurrentTab()
{
    for (int c = kSectionCols; c < m_Grid.GetColCount(); ++c) m_Grid.UnmergeCell(c, 0);
}

void COuterFrameResultDlg::SetValue(int col, int row, double value, LPCTSTR format, BOOL fails)
{
    m_Grid.SetCellFormat(col, row, format);
    m_Grid.SetCellText(col, row, "");
    m_Grid.SetCellValue(col, row, value);
    m_Grid.SetCellMark(col, row, fails ? kMark : 0);
}

void COuterFrameResultDlg::ShowTable(int kind)
{
    const BOOL si = g_UnitSystem != UnitSystem::Conventional;
    const DesignConditions& dc = g_DesignConditions;
    auto hasRing = [this](int i) { return m_Frames[i].ringSection != -1; };

    // Each tab has a column table of its own after the section columns; the cells of the tab
    // left keep no text, mark or type (its merged headers were split on leaving it).
    const auto stress = FrameStressColumns({11, 12, 11, 12});
    const GridColumn* columns = kBucklingColumns;
    int cols = 2;
    switch (kind) {
    case BendingStress:
    case CompressionStress:
        columns = stress.data();
        cols = (int)stress.size();
        break;
    case RectJudgement:
        columns = kRectJudgementColumns;
        cols = 4;
        break;
    case Judgement: columns = kOvalJudgementColumns; break;
    }
    m_Grid.SetColCount(kSectionCols + cols);
    for (int c = kSectionCols; c < kSectionCols + cols; ++c) {
        for (int r = 0; r < m_Grid.GetRowCount(); ++r) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
        }
    }
    CGridLayout(m_lf, kHeaderRows, !si).TallRow(1).Apply(m_Grid, columns, cols, kSectionCols);

    switch (kind) {
    case Buckling: {
        for (int i = 0; i < m_nFrameCount; ++i) {
            const double qa = m_Results[i].bucklingPressure, ph = m_DesignPressures[i];
            SetValue(6, kHeaderRows + i, qa, "+8.3f", qa < ph);
            SetValue(7, kHeaderRows + i, ph, "+8.3f", FALSE);
        }
        break;
    }
    case BendingStress:
    case CompressionStress: {
        const BOOL bending = kind == BendingStress;
        const BOOL circular = g_ShaftShape == ShaftShape::Circular;
        for (int i = 0; i < m_nFrameCount; ++i) {
            const int r = kHeaderRows + i;
            const OuterFrameResult& res = m_Results[i];
            auto stress = [&](int col, double value, double allowable) {
                if (bending && circular && value < 0) {
                    m_Grid.SetCellFormat(col, r, "s");
                    m_Grid.SetCellText(col, r, "計算不可");
                    m_Grid.SetCellMark(col, r, kMark);
                } else {
                    SetValue(col, r, value, "+10.1f", value > allowable);
                }
            };
            stress(6, bending ? res.plateStress : res.plateAxialStress, dc.sigmaLa);
            SetValue(7, r, dc.sigmaLa, "+10.1f", FALSE);
            if (!hasRing(i)) continue;
            stress(8, bending ? res.ringStress : res.ringAxialStress, dc.sigmaHa);
            SetValue(9, r, dc.sigmaHa, "+10.1f", FALSE);
        }
        break;
    }
    case Judgement: {
        for (int i = 0; i < m_nFrameCount; ++i) {
            const double liner = m_Results[i].plateCheck[0].ratio;
            SetValue(6, kHeaderRows + i, liner, "+7.3f", liner > 1.0);
            if (!hasRing(i)) continue;
            const double ring = m_Results[i].ringCheck[0].ratio;
            SetValue(7, kHeaderRows + i, ring, "+7.3f", ring > 1.0);
        }
        break;
    }
    case RectJudgement: {
        for (int i = 0; i < m_nFrameCount; ++i) {
            const int r = kHeaderRows + i;
            const OuterFrameResult& res = m_Results[i];
            for (int side = 0; side < 2; ++side) {
                const double liner = res.plateCheck[side].ratio;
                SetValue(6 + side, r, liner, "+7.3f", liner > 1.0);
                if (!hasRing(i)) continue;
                const double ring = res.ringCheck[side].ratio;
                SetValue(8 + side, r, ring, "+7.3f", ring > 1.0);
            }
        }
        break;
    }
    }
    m_Grid.UpdateLayout();
    m_Grid.Invalidate();
}
