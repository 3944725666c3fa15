#include "dialogs/OuterFrameResultDlg.h"

#include <algorithm>

#include "calc/Enums.h"
#include "dialogs/OuterFrameDlg.h"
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

void COuterFrameResultDlg::SetHeader(int col, LPCTSTR text, BOOL bothRows)
{
    if (bothRows) m_Grid.MergeCells(col, 0, col, 1);
    m_Grid.SetCellText(col, bothRows ? 0 : 1, text);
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

    int cols = 2;
    if (kind == BendingStress || kind == CompressionStress || kind == RectJudgement) cols = 4;
    m_Grid.SetColCount(kSectionCols + cols);
    for (int c = kSectionCols; c < kSectionCols + cols; ++c) {
        for (int r = 0; r < m_Grid.GetRowCount(); ++r) {
            m_Grid.SetCellText(c, r, "");
            m_Grid.SetCellMark(c, r, 0);
            m_Grid.SetCellType(c, r, GridCellType::Skip, 0);
            m_Grid.SetCellAlign(c, r, r < kHeaderRows ? GridAlign::Center : GridAlign::Right);
        }
    }
    m_Grid.SetRowHeight(1, HeaderRowHeight(m_lf, 2));
    auto widths = [this](std::initializer_list<int> chars) {
        int c = kSectionCols;
        for (int n : chars) m_Grid.SetColWidth(c++, ColWidthForChars(m_lf, n));
    };

    switch (kind) {
    case Buckling: {
        widths({10, 10});
        SetHeader(6, si ? "許容外圧\nｑa(kN/m^2)" : "許容外圧\nｑa(tf/m^2)", TRUE);
        SetHeader(7, si ? "設計側圧\nｐh(kN/m^2)" : "設計側圧\nｐh(tf/m^2)", TRUE);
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
        widths({11, 12, 11, 12});
        m_Grid.MergeCells(6, 0, 7, 0);
        m_Grid.SetCellText(6, 0, "ﾗｲﾅｰ");
        m_Grid.MergeCells(8, 0, 9, 0);
        m_Grid.SetCellText(8, 0, "補強材");
        const char* unit = si ? "(N/mm^2)" : "(kgf/cm^2)";
        SetHeader(6, CString("発生応力度\nσ_L") + unit, FALSE);
        SetHeader(7, CString("許容応力度\nσca") + unit, FALSE);
        SetHeader(8, CString("発生応力度\nσ_H") + unit, FALSE);
        SetHeader(9, CString("許容応力度\nσsa") + unit, FALSE);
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
        widths({6, 6});
        SetHeader(6, "ﾗｲﾅｰ\n判定値", TRUE);
        SetHeader(7, "補強材\n判定値", TRUE);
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
        widths({6, 6, 6, 6});
        SetHeader(6, "ﾗｲﾅｰ\n判定値\n(短辺)", TRUE);
        SetHeader(7, "ﾗｲﾅｰ\n判定値\n(長辺)", TRUE);
        SetHeader(8, "補強材\n判定値\n(短辺)", TRUE);
        SetHeader(9, "補強材\n判定値\n(長辺)", TRUE);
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
