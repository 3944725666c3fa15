#include "dialogs/LevellingConcreteDlg.h"

#include <cstdlib>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "model/DefaultValues.h"
#include "model/ProjectModel.h"

namespace {

BOOL SI() { return g_UnitSystem != UnitSystem::Conventional; }

}  // namespace

BEGIN_MESSAGE_MAP(CLevellingConcreteDlg, CInputPage)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
ON_BN_CLICKED(IDC_SAVE_DEFAULTS, OnSaveDefaults)
ON_EN_SETFOCUS(IDC_THICKNESS, OnThicknessFocus)
ON_EN_SETFOCUS(IDC_LAMBDA, OnLambdaFocus)
ON_CBN_SETFOCUS(IDC_STRESS, OnStressFocus)
END_MESSAGE_MAP()

CLevellingConcreteDlg::CLevellingConcreteDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::LevellingConcrete) {}

void CLevellingConcreteDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_THICKNESS, m_editThickness);
    DDX_Control(pDX, IDC_LAMBDA, m_editLambda);
    DDX_Control(pDX, IDC_STRESS, m_comboStress);
    DDX_Control(pDX, IDC_THICKNESS_UNIT, m_labelThicknessUnit);
    DDX_Control(pDX, IDC_STRESS_UNIT, m_labelStressUnit);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_RESULTS, m_btnResults);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
}

BOOL CLevellingConcreteDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    const BOOL si = SI();
    if (!si) {
        m_comboStress.ResetContent();
        for (const char* item : {"55", "65", "75", "85"}) m_comboStress.AddString(item);
        m_labelThicknessUnit.SetText("cm");
        m_labelStressUnit.SetText("kgf/cm^2");
    }
    m_editThickness.SetDouble(si ? "+3.0f" : "+5.1f", g_LevellingConcrete[0]);
    m_editLambda.SetDouble("+3.1f", g_LevellingConcrete[1]);
    // The combo's edit field takes numbers in the page's format.
    if (CWnd* field = m_comboStress.GetWindow(GW_CHILD)) {
        m_editStress.SubclassWindow(field->m_hWnd);
        m_editStress.SetDlgCtrlID(IDC_STRESS_EDIT);
    }
    m_editStress.SetDouble(si ? "+3.1f" : "+3.0f", g_LevellingConcrete[2]);
    return TRUE;
}

void CLevellingConcreteDlg::OnThicknessFocus()
{
    SetHint(SI() ? " 入力範囲 ： 1 ～ 999" : " 入力範囲 ： 0.1 ～ 99.9");
}

void CLevellingConcreteDlg::OnStressFocus()
{
    SetHint(SI() ? " 入力範囲 ： 0.1 ～ 9.9 選択肢 5.5, 6.5, 7.5, 8.5 →初期設定可能"
                 : " 入力範囲 ： 1 ～ 99 選択肢 55, 65, 75, 85 →初期設定可能");
}

void CLevellingConcreteDlg::CurrentValues(double values[3])
{
    values[0] = m_editThickness.GetDouble();
    values[1] = m_editLambda.GetDouble();
    CString text;
    m_comboStress.GetWindowText(text);
    values[2] = std::atof(text);
}

BOOL CLevellingConcreteDlg::Validate()
{
    double v[3];
    CurrentValues(v);
    const BOOL si = SI();
    if (si ? (v[0] < 1 || v[0] > 999) : (v[0] < 0.1 || v[0] > 99.9))
        return ShowInvalid(si ? "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 1 ～ 999 の範囲で入力してください。"
                              : "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 0.1 ～ 99.9 の範囲で入力してください。",
                           IDC_THICKNESS);
    if (v[1] < 0.1 || v[1] > 1.0)
        return ShowInvalid("\"低減係数 λ\" は 0.1 ～ 1.0 の範囲で入力してください。", IDC_LAMBDA);
    if (si ? (v[2] < 0.1 || v[2] > 9.9) : (v[2] < 1 || v[2] > 99))
        return ShowInvalid(si ? "\"許容応力度 σsc\" は 0.1 ～ 9.9 の範囲で入力してください。"
                              : "\"許容応力度 σsc\" は 1 ～ 99 の範囲で入力してください。",
                           IDC_STRESS);
    return TRUE;
}

void CLevellingConcreteDlg::RunResults()
{
    CLevellingConcreteResultDlg dlg;
    dlg.DoModal();
}

// σsc as typed becomes the default of new projects; the other defaults stay.
void CLevellingConcreteDlg::OnSaveDefaults()
{
    SaveDefaults({{DefaultValue::ConcreteAllowable, m_editStress.GetDouble()}});
}

BOOL CLevellingConcreteDlg::StoreData()
{
    double v[3];
    CurrentValues(v);
    const BOOL changed = v[0] != g_LevellingConcrete[0] || v[1] != g_LevellingConcrete[1] || v[2] != g_LevellingConcrete[2];
    if (changed) {
        NoteChange();
        for (int i = 0; i < 3; ++i) g_LevellingConcrete[i] = v[i];
    }
    if (BeginStageStep(changed))
        CalcConcrete(g_VerticalBeamSpacing, g_LevellingConcrete, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount,
                     g_ConstructionSteps, g_VerticalBeamResults, g_ConcreteStepFlags, g_ConcreteResults);
    // The report's shape figure draws the slab with its thickness in millimetres.
    g_LevellingConcreteMode = 1;
    g_LevellingConcreteThickness = SI() ? g_LevellingConcrete[0] : g_LevellingConcrete[0] * 10;
    NoteStored();
    return TRUE;
}
