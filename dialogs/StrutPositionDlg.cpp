/*
 * Edits a working copy of the strut count, the vertical-beam layout, the offset le and the
 * spacings between neighbouring struts, taken from the project globals when the dialog is
 * constructed. The controls and the spacing grid change only that copy. Validate judges the copy,
 * and StoreData writes it back and tells the owner page only when something differs. The label
 * with the wale length and the total strut spacing is rebuilt from CalcWaleLength whenever the
 * layout or le changes. The grid has one row per spacing (struts − 1) and is hidden with two
 * struts. ReadGrid must run before BuildSpacingRows so that edited cells survive a rebuild.
 */
#include "dialogs/StrutPositionDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/Enums.h"
#include "framework/ui/DC.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/PageChecks.h"
#include "model/StraightPartBeams.h"
#include "stages/MemberStages.h"
#include "ui/DialogBitmap.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"
#include "ui/FormatSpec.h"
#include "ui/GridLayout.h"
#include "ui/PageBitmaps.h"


BEGIN_MESSAGE_MAP(CStrutPositionDlg, CInputPage)
ON_CBN_SELCHANGE(IDC_STRUT_COUNT, OnStrutCountChange)
ON_CBN_SELCHANGE(IDC_BEAM_LAYOUT, OnLayoutChange)
ON_EN_KILLFOCUS(IDC_ECCENTRICITY, OnEccentricityKillFocus)
ON_EN_SETFOCUS(IDC_ECCENTRICITY, OnEccentricityFocus)
ON_CBN_SETFOCUS(IDC_STRUT_COUNT, OnStrutCountFocus)
ON_CBN_SETFOCUS(IDC_BEAM_LAYOUT, OnLayoutFocus)
ON_BN_CLICKED(IDC_AUTO_SPACING, OnAutoSpacing)
ON_WM_PAINT()
END_MESSAGE_MAP()

CStrutPositionDlg::CStrutPositionDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::None),
      m_nStruts(std::clamp(g_StrutsInPlan, (int)kStrutsInPlanField.min, (int)kStrutsInPlanField.max)),
      m_nLayout(g_VerticalBeamLayout)
{
    // Slots past the copied spacings stay zero, so a larger strut count picked later starts its
    // new rows at 0.
    std::fill(std::begin(m_Spacings), std::end(m_Spacings), 0.0);
    // Copies struts − 1 values, for example 3 for 4 struts. The count rests on the clamp in the
    // initializer list.
    std::copy(g_StrutSpacings, g_StrutSpacings + (m_nStruts - 1), m_Spacings);
}

void CStrutPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ECCENTRICITY, m_editEccentricity);
    DDX_Control(pDX, IDC_STRUT_COUNT, m_comboStruts);
    DDX_Control(pDX, IDC_BEAM_LAYOUT, m_comboLayout);
    DDX_Control(pDX, IDC_AUTO_SPACING, m_btnAutoSpacing);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CStrutPositionDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 2, 5, 1, 1)) {
        // The rows follow the strut count: BuildSpacingRows formats them.
        CGridLayout(lf, 1).TallRow(0).Apply(m_Grid, {{2, {"No"}, GridAlign::Center}, {8, {"切梁間隔\n(m)"}}});
        BuildSpacingRows();
    }
    m_editEccentricity.SetDouble(kStrutEccentricityField.format, g_StrutEccentricity);
    CString count;
    // Formats the count in the same form as the combo's list entries "2" to "5", so that
    // SelectString finds the entry.
    count.Format("%1d", m_nStruts);
    m_comboStruts.SelectString(-1, count);
    m_comboLayout.SetCurSel(m_nLayout);
    UpdateWaleLengthLabel();
    m_sizeDlgUnits = DlgUnits8ToPixels(this);
    // The grid is shown only when there are spacings to edit, that is, with more than two struts.
    if (m_Grid.IsWindow() && m_nStruts != 2) m_Grid.ShowWindow(SW_SHOW);
    return TRUE;
}

void CStrutPositionDlg::BuildSpacingRows()
{
    const int n = m_nStruts - 1;
    // Row 0 is the header, so n spacings need n + 1 rows. With n < 1 the grid is left as it is.
    if (n < 1 || !m_Grid.SetRowCount(n + 1)) return;
    for (int j = 1; j <= n; ++j) {
        CString name;
        name.Format("L%1d", j);
        m_Grid.SetCellAlign(0, j, GridAlign::Center);
        m_Grid.SetCellFormat(0, j, "s");
        m_Grid.SetCellText(0, j, name);
        m_Grid.SetCellAlign(1, j, GridAlign::Right);
        m_Grid.SetCellFormat(1, j, kStrutSpacingField.format);
        // Values come from m_Spacings, not from the old cells, which is why callers read the grid
        // first.
        m_Grid.SetCellValue(1, j, m_Spacings[j - 1]);
    }
    m_Grid.UpdateLayout();
}

BOOL CStrutPositionDlg::FlangeNeededButMissing()
{
    // The flange width of the vertical beam is needed only when the beams stand in the straight
    // part, and it can be read only for a loaded section.
    return m_comboLayout.GetCurSel() == VerticalBeamLayout::InStraightPart && !IsLoadedSteelSection(g_VerticalBeamSection);
}

double CStrutPositionDlg::Eccentricity() { return m_editEccentricity.GetDouble(g_StrutEccentricity); }

double CStrutPositionDlg::CalcWaleLength(BOOL bWithLe)
{
    // Any other selection, including none (-1), is treated as AtNodes.
    const int layout = m_comboLayout.GetCurSel() == VerticalBeamLayout::InStraightPart ? VerticalBeamLayout::InStraightPart
                                                                                       : VerticalBeamLayout::AtNodes;
    const double le = Eccentricity();
    // Only the wale length drops a non-positive le. With le = −0.1, TRUE passes 0 and FALSE passes
    // −0.1. With le = 0.2, both pass 0.2.
    return StrutSpacingTotal(layout, bWithLe && le <= 0 ? 0.0 : le);
}

void CStrutPositionDlg::UpdateWaleLengthLabel()
{
    // Both lengths use %6.3lf through FormatWithoutMinusZero.
    auto shown = [](double length) { return FormatWithoutMinusZero("%6.3lf", length); };
    CString text;
    text.Format("(腹起し長= %sm 総切梁間隔= %sm)", (LPCTSTR)shown(CalcWaleLength(TRUE)), (LPCTSTR)shown(CalcWaleLength(FALSE)));
    SetDlgItemText(IDC_WALE_LENGTH, text);
}

void CStrutPositionDlg::ReadGrid()
{
    if (!m_Grid.IsWindow()) return;
    // Starts below the header row and stops at kMaxStrutSpacings, so a grid with more rows never
    // writes past m_Spacings.
    for (int r = 1; r < m_Grid.GetRowCount() && r <= (int)kMaxStrutSpacings; ++r) {
        m_Spacings[r - 1] = m_Grid.GetCellValue(1, r, m_Spacings[r - 1]);
    }
}

void CStrutPositionDlg::OnStrutCountChange()
{
    CString text;
    m_comboStruts.GetWindowText(text);
    // Text that is not a number gives 0 from atoi, which the clamp raises to the field minimum.
    m_nStruts = std::clamp(std::atoi(text), (int)kStrutsInPlanField.min, (int)kStrutsInPlanField.max);
    // Hiding the grid leaves m_Spacings unchanged, so returning to a larger count shows the
    // earlier values again.
    if (m_nStruts == 2) {
        m_Grid.ShowWindow(SW_HIDE);
    } else {
        ReadGrid();
        BuildSpacingRows();
        m_Grid.ShowWindow(SW_SHOW);
    }
    // Only the picture's area is invalidated, so OnPaint redraws the bitmap for the new count.
    if (CWnd* picture = GetDlgItem(IDC_PAGE_PICTURE)) {
        CRect rect;
        picture->GetWindowRect(&rect);
        ScreenToClient(&rect);
        InvalidateRect(&rect);
    }
}

void CStrutPositionDlg::OnAutoSpacing()
{
    if (m_nStruts == 2) {
        AfxMessageBox("切梁本数が２本の設定では間隔指定は出来ません。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Each spacing is the equal share rounded to four decimals; the last takes what the others
    // leave, so that the spacings add up to the total as the check requires.
    const int n = m_nStruts - 1;
    const double total = CalcWaleLength(FALSE);
    CString share;
    // Example: a total of 10 with 4 struts gives n = 3 and a share of "3.3333".
    share.Format("%.4lf", total / n);
    for (int j = 1; j < n; ++j) m_Grid.SetCellText(1, j, share);
    CString last;
    // The share is read back from its text so that the cells add up exactly: 10 − 2 × 3.3333 =
    // 3.3334.
    last.Format("%.4lf", total - (n - 1) * std::atof(share));
    m_Grid.SetCellText(1, n, last);
}

BOOL CheckStrutSpacingTotal(double total)
{
    // A total a round-off below zero is a total of zero, as it is a hair above it.
    if (total <= -kShortestSpan) {
        AfxMessageBox("総切梁間隔がマイナスとなります。", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // A total of zero leaves the wale no span between its outer struts.
    if (!IsStrutSpacingTotalPositive(total)) {
        AfxMessageBox("総切梁間隔がゼロとなります。\n総切梁間隔がゼロより大きくなるよう、\"縦梁と切梁の芯ずれ Ｌe\" を設定してください。",
                      MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CStrutPositionDlg::Validate()
{
    // Checked before CalcWaleLength below, which needs the flange width for this layout.
    if (FlangeNeededButMissing())
        return ShowRefusal("縦梁の使用部材が設定されていない為、\"直線部に配置\" では腹起し長を算出できません。", IDC_BEAM_LAYOUT);
    const double total = CalcWaleLength(FALSE);
    if (!CheckStrutSpacingTotal(total)) return FALSE;
    // Uses the layout now selected in the combo, not the stored one.
    if (!DoStraightPartBeamsStandApart(g_ProjectModel, m_comboLayout.GetCurSel())) {
        AfxMessageBox(kBeamsOnOneAnotherMessage, MB_OK);
        return FALSE;
    }
    if (!IsInRange(Eccentricity(), kStrutEccentricityField))
        return ShowInvalid(kStrutEccentricityField.refusal, IDC_ECCENTRICITY);
    // With two struts neither the spacings nor their sum are judged.
    if (m_nStruts == 2) return TRUE;
    // Judges m_Spacings, so edits made in the grid count only once ReadGrid has copied them.
    for (int j = 0; j < m_nStruts - 1; ++j)
        if (!IsInRange(m_Spacings[j], kStrutSpacingField)) return ShowInvalidCell(m_Grid, 1, j + 1, kStrutSpacingField.refusal);
    if (!DoStrutSpacingsAddUp(m_Spacings, m_nStruts - 1, total)) {
        CString text;
        text.Format("\"切梁間隔\" の総和が 総切梁間隔( %6.3f m ) と一致していません。", total);
        // A mismatched sum puts the focus on the first spacing cell.
        return ShowInvalidCell(m_Grid, 1, 1, text);
    }
    return TRUE;
}

BOOL CStrutPositionDlg::StoreData()
{
    const double le = Eccentricity();
    const int layout = m_comboLayout.GetCurSel();
    // Two struts have no spacing of their own: none is stored for them.
    const int n = m_nStruts == 2 ? 0 : m_nStruts - 1;
    // le is compared exactly, so any edit of its value counts as a change.
    BOOL changed = le != g_StrutEccentricity || m_nStruts != g_StrutsInPlan || layout != g_VerticalBeamLayout;
    for (int j = 0; j < n && !changed; ++j) changed = m_Spacings[j] != g_StrutSpacings[j];
    if (!changed) return TRUE;
    NoteChange();
    g_StrutEccentricity = le;
    g_StrutsInPlan = m_nStruts;
    g_VerticalBeamLayout = layout;
    // Zeroing before the copy leaves every entry past n at 0, and all of them with two struts.
    std::fill(std::begin(g_StrutSpacings), std::end(g_StrutSpacings), 0.0);
    std::copy(m_Spacings, m_Spacings + n, g_StrutSpacings);
    // Only a parent that derives from CStrutPositionOwner learns of the change.
    if (auto* owner = dynamic_cast<CStrutPositionOwner*>(GetParent())) owner->m_bStrutPositionChanged = 1;
    return TRUE;
}

void CStrutPositionDlg::OnPaint()
{
    CPaintDC dc(this);
    const BOOL large = UseLargePageBitmaps(m_sizeDlgUnits);
    const UINT large_[4] = {IDB_STRUTS_2, IDB_STRUTS_3, IDB_STRUTS_4, IDB_STRUTS_5};
    const UINT small_[4] = {IDB_STRUTS_2_SMALL, IDB_STRUTS_3_SMALL, IDB_STRUTS_4_SMALL, IDB_STRUTS_5_SMALL};
    // Maps 2 to 5 struts onto bitmap indices 0 to 3, so a count outside that range still draws the
    // nearest picture.
    const int i = std::clamp(m_nStruts - 2, 0, 3);
    DrawBitmapInControl(&dc, this, large ? large_[i] : small_[i], IDC_PAGE_PICTURE, nullptr);
}
