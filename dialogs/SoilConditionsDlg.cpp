/*
 * The earth-pressure conditions page has two method radios that post their own hints on focus, a
 * check box that enables the constant-pressure depth controls, and the depth edit. Validate checks
 * the depth only while the option is on. StoreData writes the method, option and depth to the
 * globals and reruns the pressure chain when pressures had been computed and anything changed.
 */
#include "dialogs/SoilConditionsDlg.h"

#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "ui/InputDlgBase.h"

namespace {

// The depth stored while the option is off.
constexpr double kDepthWhenOff = 15.0;

}  // namespace

BEGIN_MESSAGE_MAP(CAtRestRadio, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CAtRestRadio::OnSetFocus(CWnd* oldFocus)
{
    CButton::OnSetFocus(oldFocus);
    SetParentHint(this, " 土圧強度の算出に、静止土圧係数を用いる");
}

BEGIN_MESSAGE_MAP(CCoulombRadio, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CCoulombRadio::OnSetFocus(CWnd* oldFocus)
{
    CButton::OnSetFocus(oldFocus);
    SetParentHint(this, " 土圧強度の算出に、ｸｰﾛﾝ主働土圧公式を用いる");
}

BEGIN_MESSAGE_MAP(CSoilConditionsDlg, CInputPage)
ON_BN_CLICKED(IDC_CONSTANT_BELOW, OnConstantDepthCheck)
ON_EN_SETFOCUS(IDC_DEPTH, OnDepthFocus)
END_MESSAGE_MAP()

CSoilConditionsDlg::CSoilConditionsDlg(CWnd* parent)
    : CInputPage(IDD, parent, PageKind::SoilConditions),
      m_nPressureMethod(g_EarthPressureMethod),
      m_bConstantBelow(g_ConstantPressureBelow ? 1 : 0)
{
}

void CSoilConditionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AT_REST, m_radioAtRest);
    DDX_Control(pDX, IDC_COULOMB, m_radioCoulomb);
    DDX_Control(pDX, IDC_CONSTANT_BELOW, m_checkConstant);
    DDX_Control(pDX, IDC_DEPTH, m_editDepth);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
    DDX_Radio(pDX, IDC_AT_REST, m_nPressureMethod);
    DDX_Check(pDX, IDC_CONSTANT_BELOW, m_bConstantBelow);
}

BOOL CSoilConditionsDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    m_editDepth.SetDouble(kConstantPressureDepthField.format, g_ConstantPressureDepth);
    // Reads the check box control itself, not m_bConstantBelow.
    EnableDepthControls(IsDlgButtonChecked(IDC_CONSTANT_BELOW) == BST_CHECKED);
    return TRUE;
}

void CSoilConditionsDlg::EnableDepthControls(BOOL enable)
{
    // Any of the three controls missing from the template is simply skipped.
    for (int id : {(int)IDC_DEPTH, (int)IDC_DEPTH_LABEL, (int)IDC_DEPTH_UNIT})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CSoilConditionsDlg::OnConstantDepthCheck() { EnableDepthControls(IsDlgButtonChecked(IDC_CONSTANT_BELOW) == BST_CHECKED); }

void CSoilConditionsDlg::OnDepthFocus() { SetHint(kConstantPressureDepthField.hint); }

double CSoilConditionsDlg::Depth() { return m_editDepth.GetDouble(g_ConstantPressureDepth); }

BOOL CSoilConditionsDlg::Validate()
{
    // While the option is off, any depth text passes, since StoreData then stores kDepthWhenOff.
    if (!m_bConstantBelow) return TRUE;
    if (!IsInRange(Depth(), kConstantPressureDepthField))
        return ShowInvalid(kConstantPressureDepthField.refusal, IDC_DEPTH);
    return TRUE;
}

BOOL CSoilConditionsDlg::StoreData()
{
    const int constant = m_bConstantBelow ? 1 : 0;
    const double depth = Depth();
    // The depth counts as a change only while the option is on; it is compared exactly, as
    // doubles.
    const BOOL changed = m_nPressureMethod != g_EarthPressureMethod || constant != g_ConstantPressureBelow ||
                         (constant && depth != g_ConstantPressureDepth);
    // Nothing is recomputed when the pressures were not valid to begin with.
    const BOOL recompute = g_ResultsValid[ResultStage::Pressures] && changed;

    if (changed) NoteChange();
    g_EarthPressureMethod = m_nPressureMethod;
    g_ConstantPressureBelow = constant;
    // While the option is off, the fixed depth is stored whatever the edit holds.
    g_ConstantPressureDepth = constant ? depth : kDepthWhenOff;
    // The whole chain, water and lateral pressure included, so that no pressure flagged valid
    // was computed from the earth pressure of the previous method.
    if (recompute && BeginStageStep(TRUE)) RunPressureChainFromPage();
    return TRUE;
}
