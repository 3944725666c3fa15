#include "dialogs/GroundWaterDlg.h"

#include "model/DefaultValues.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"

namespace {

// The controls that have a meaning only while groundwater is considered.
const int kWaterControls[] = {1031, 1030, 1033, 1026, 1028, 1027, 1029, 1032, 1034};

}  // namespace

BEGIN_MESSAGE_MAP(CGroundWaterDlg, CInputPage)
ON_BN_CLICKED(IDC_CONSIDER_WATER, OnConsiderWater)
ON_BN_CLICKED(IDC_SAVE_DEFAULTS, OnSaveDefaults)
ON_EN_SETFOCUS(IDC_TOP, OnDepthFocus)
ON_EN_SETFOCUS(IDC_BOTTOM, OnDepthFocus)
ON_EN_SETFOCUS(IDC_UNIT_WEIGHT, OnUnitWeightFocus)
END_MESSAGE_MAP()

CGroundWaterDlg::CGroundWaterDlg(CWnd* parent)
    : CInputPage(IDD, parent, PageKind::GroundWater), m_bConsiderWater(g_GroundWaterOn ? 1 : 0)
{
}

void CGroundWaterDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONSIDER_WATER, m_checkWater);
    DDX_Control(pDX, IDC_TOP, m_editTop);
    DDX_Control(pDX, IDC_BOTTOM, m_editBottom);
    DDX_Control(pDX, IDC_UNIT_WEIGHT, m_editUnitWeight);
    DDX_Control(pDX, IDC_UNIT_WEIGHT_UNIT, m_labelUnitWeightUnit);
    DDX_Control(pDX, IDC_SAVE_DEFAULTS, m_btnSaveDefaults);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
    DDX_Check(pDX, IDC_CONSIDER_WATER, m_bConsiderWater);
}

BOOL CGroundWaterDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    m_editTop.SetDouble(kGroundWaterTopField.format, g_GroundWaterTop);
    m_editBottom.SetDouble(kGroundWaterBottomField.format, g_GroundWaterBottom);
    m_editUnitWeight.SetDouble(WaterUnitWeightField(g_UnitSystem).format, g_WaterUnitWeight);
    if (g_UnitSystem == UnitSystem::Conventional) m_labelUnitWeightUnit.SetText("tf/m^3");
    EnableWaterControls(IsDlgButtonChecked(IDC_CONSIDER_WATER) == BST_CHECKED);
    return TRUE;
}

void CGroundWaterDlg::EnableWaterControls(BOOL enable)
{
    for (int id : kWaterControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CGroundWaterDlg::OnConsiderWater() { EnableWaterControls(IsDlgButtonChecked(IDC_CONSIDER_WATER) == BST_CHECKED); }

// The two depths share their hint.
void CGroundWaterDlg::OnDepthFocus() { SetHint(kGroundWaterTopField.hint); }

void CGroundWaterDlg::OnUnitWeightFocus() { SetHint(WaterUnitWeightField(g_UnitSystem).hint); }

double CGroundWaterDlg::Top() { return m_editTop.GetDouble(g_GroundWaterTop); }
double CGroundWaterDlg::Bottom() { return m_editBottom.GetDouble(g_GroundWaterBottom); }
double CGroundWaterDlg::UnitWeight() { return m_editUnitWeight.GetDouble(g_WaterUnitWeight); }

// The unit weight the page would keep becomes the default of new projects; the other defaults stay.
void CGroundWaterDlg::OnSaveDefaults()
{
    // Only a value the page would accept becomes the default of every new project; the check
    // holds whether or not groundwater is considered, since the edit's value is what is saved.
    if (!CheckUnitWeight()) return;
    SaveDefaults({{DefaultValue::WaterUnitWeight, UnitWeight()}});
}

BOOL CGroundWaterDlg::CheckUnitWeight()
{
    const InputField& unitWeightField = WaterUnitWeightField(g_UnitSystem);
    if (IsInRange(UnitWeight(), unitWeightField)) return TRUE;
    return ShowInvalid(unitWeightField.refusal, IDC_UNIT_WEIGHT);
}

BOOL CGroundWaterDlg::Validate()
{
    if (!m_bConsiderWater) return TRUE;
    const double top = Top(), bottom = Bottom();
    if (!IsInRange(top, kGroundWaterTopField))
        return ShowInvalid(kGroundWaterTopField.refusal, IDC_TOP);
    if (!IsInRange(bottom, kGroundWaterBottomField))
        return ShowInvalid(kGroundWaterBottomField.refusal, IDC_BOTTOM);
    if (!IsGroundWaterBottomBelowTop(top, bottom))
        return ShowInvalid("\"下面深度\" ＞ \"上面深度\" の範囲で入力してください。", IDC_TOP);
    return CheckUnitWeight();
}

BOOL CGroundWaterDlg::StoreData()
{
    const int on = m_bConsiderWater ? 1 : 0;
    const double top = Top(), bottom = Bottom(), unitWeight = UnitWeight();
    const BOOL switched = on != g_GroundWaterOn;
    const BOOL levelDiffers = top != g_GroundWaterTop || bottom != g_GroundWaterBottom;
    const BOOL changed = switched || (on && (levelDiffers || unitWeight != g_WaterUnitWeight));
    // γw alone leaves the pressures to be recomputed later (the soil-layer page or the
    // recalculation); the result flags it clears say so.
    const BOOL recompute = g_ResultsValid[ResultStage::Pressures] && (switched || levelDiffers);

    if (changed) NoteChange();
    g_GroundWaterOn = on;
    if (on) {
        g_GroundWaterTop = top;
        g_GroundWaterBottom = bottom;
        g_WaterUnitWeight = unitWeight;
    }
    if (recompute && BeginStageStep(TRUE)) RunPressureChainFromPage();
    return TRUE;
}
