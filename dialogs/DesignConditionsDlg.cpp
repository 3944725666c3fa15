/*
 * Edits the open project's design conditions: plan size, top depth, shaft depth, elastic modulus
 * and the three allowable stresses. Labels and lists follow the project's unit system, and fields
 * the shape does not use are disabled. Validate checks ranges and the stress ratio and decides
 * whether the sizes make the project a special design, asking the user where needed. StoreData
 * copies changed numbers into g_DesignConditions, and AfterStore records the chosen applied
 * standard. The standards combo and the stress fields update each other, with m_bFilling keeping
 * the page's own writes from counting as user edits.
 */
#include "dialogs/DesignConditionsDlg.h"

#include "calc/Enums.h"
#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/ui/DC.h"
#include "model/DefaultValues.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "model/Tolerance.h"
#include "ui/PageBitmaps.h"

namespace {

// This is the last entry of the standards combo, and choosing it stores an empty applied standard.
const char* const kNoStandard = "(指定なし)";

// Whether a length differs from the one the page opened with, to the millimetre.
BOOL DiffersMm(double value, double initial)
{
    // Both lengths are scaled to millimetres, nudged by kWholeNumberNudge and truncated, so only a
    // difference that reaches a whole millimetre counts.
    return static_cast<long long>(value * 1000 + kWholeNumberNudge) !=
           static_cast<long long>(initial * 1000 + kWholeNumberNudge);
}

// Returns null when the running application is not a CZelkoApp, and each caller tests for that.
CZelkoApp* ZelkoApp() { return dynamic_cast<CZelkoApp*>(AfxGetApp()); }

}  // namespace

BEGIN_MESSAGE_MAP(CDesignConditionsDlg, CInputPage)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_SAVE_DEFAULTS, OnSaveDefaults)
ON_BN_CLICKED(IDC_REGISTER, OnRegisterStandard)
ON_BN_CLICKED(IDC_DELETE, OnDeleteStandard)
ON_CBN_SELCHANGE(IDC_STANDARD, OnStandardSelChange)
ON_CBN_SELCHANGE(IDC_SIGMA_LA, OnSigmaLaPicked)
ON_CBN_SELCHANGE(IDC_SIGMA_HA, OnSigmaHaPicked)
ON_CBN_SELCHANGE(IDC_TAU_A, OnTauAPicked)
ON_CBN_EDITUPDATE(IDC_SIGMA_LA, OnStressTyped)
ON_CBN_EDITUPDATE(IDC_SIGMA_HA, OnStressTyped)
ON_CBN_EDITUPDATE(IDC_TAU_A, OnStressTyped)
ON_EN_SETFOCUS(IDC_SHORT, OnShortFocus)
ON_EN_SETFOCUS(IDC_LONG, OnLongFocus)
ON_EN_SETFOCUS(IDC_TOP_DEPTH, OnTopDepthFocus)
ON_EN_SETFOCUS(IDC_DEPTH, OnDepthFocus)
ON_EN_SETFOCUS(IDC_MODULUS, OnModulusFocus)
ON_CBN_SETFOCUS(IDC_SIGMA_LA, OnSigmaLaFocus)
ON_CBN_SETFOCUS(IDC_SIGMA_HA, OnSigmaHaFocus)
ON_CBN_SETFOCUS(IDC_TAU_A, OnTauAFocus)
ON_CBN_SETFOCUS(IDC_STANDARD, OnStandardFocus)
END_MESSAGE_MAP()

CDesignConditionsDlg::CDesignConditionsDlg(CWnd* parent) : CInputPage(IDD, parent, PageKind::DesignConditions) {}

void CDesignConditionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHORT, m_editShort);
    DDX_Control(pDX, IDC_LONG, m_editLong);
    DDX_Control(pDX, IDC_TOP_DEPTH, m_editTopDepth);
    DDX_Control(pDX, IDC_DEPTH, m_editDepth);
    DDX_Control(pDX, IDC_MODULUS, m_editModulus);
    DDX_Control(pDX, IDC_SIGMA_LA, m_comboSigmaLa);
    DDX_Control(pDX, IDC_SIGMA_HA, m_comboSigmaHa);
    DDX_Control(pDX, IDC_TAU_A, m_comboTauA);
    DDX_Control(pDX, IDC_STANDARD, m_comboStandard);
    DDX_Control(pDX, IDC_MODULUS_SCALE, m_labelModulusScale);
    DDX_Control(pDX, IDC_MODULUS_UNIT, m_labelModulusUnit);
    DDX_Control(pDX, IDC_SIGMA_LA_UNIT, m_labelSigmaLaUnit);
    DDX_Control(pDX, IDC_SIGMA_HA_UNIT, m_labelSigmaHaUnit);
    DDX_Control(pDX, IDC_TAU_A_UNIT, m_labelTauAUnit);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
}

BOOL CDesignConditionsDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    const DesignConditions& dc = g_DesignConditions;
    // These are the sizes as the page opened; a project already special is not asked the
    // special-design question again while they stay the same.
    m_dInitB = dc.shortSide;
    m_dInitL = dc.longSide;
    m_dInitH = dc.shaftDepth;
    m_editShort.SetDouble(kShortSideField.format, dc.shortSide);
    m_editDepth.SetDouble(kShaftDepthField.format, dc.shaftDepth);
    m_editTopDepth.SetDouble(kTopDepthField.format, dc.topDepth);

    // The edit fields of the stress combos take numbers in the page's format.
    CFormatEdit* edits[3] = {&m_editSigmaLa, &m_editSigmaHa, &m_editTauA};
    CComboBox* combos[3] = {&m_comboSigmaLa, &m_comboSigmaHa, &m_comboTauA};
    const int editIds[3] = {IDC_SIGMA_LA_EDIT, IDC_SIGMA_HA_EDIT, IDC_TAU_A_EDIT};
    // Each stress combo's child window is its edit box. Subclassing it into a CFormatEdit lets
    // GetDouble and SetDouble work on it, and the separate id lets the page address it on its own.
    for (int i = 0; i < 3; ++i)
        if (CWnd* field = combos[i]->GetWindow(GW_CHILD)) {
            edits[i]->SubclassWindow(field->m_hWnd);
            edits[i]->SetDlgCtrlID(editIds[i]);
        }

    // Set while the page writes the stress texts, so the pick and typing handlers ignore the
    // notifications those writes raise.
    m_bFilling = TRUE;
    const double stresses[3] = {dc.sigmaLa, dc.sigmaHa, dc.tauA};
    const InputField* stressFields[3] = {&SigmaLaField(g_UnitSystem), &SigmaHaField(g_UnitSystem), &TauAField(g_UnitSystem)};
    // Conventional units relabel the units and refill the three lists with their own values; in SI
    // the labels and lists are left as they are.
    if (g_UnitSystem == UnitSystem::Conventional) {
        m_labelModulusScale.SetText("×10^6");
        m_labelModulusUnit.SetText("kgf/cm^2");
        m_labelSigmaLaUnit.SetText("kgf/cm^2");
        m_labelSigmaHaUnit.SetText("kgf/cm^2");
        m_labelTauAUnit.SetText("kgf/cm^2");
        const std::vector<const char*> lists[3] = {
            {"1200", "1800"}, {"1400", "2100"}, {"1500", "1900", "2250", "2850", "3000"}};
        for (int i = 0; i < 3; ++i) {
            combos[i]->ResetContent();
            for (const char* item : lists[i]) combos[i]->AddString(item);
            edits[i]->SetDouble(stressFields[i]->format, stresses[i]);
        }
    } else {
        for (int i = 0; i < 3; ++i) edits[i]->SetDouble(stressFields[i]->format, stresses[i]);
    }
    m_bFilling = FALSE;
    m_editModulus.SetDouble(kElasticModulusField.format, dc.elasticModulus);
    // Kept for OnPaint, which chooses the large or small figure from it.
    m_sizeDlgUnits = DlgUnits8ToPixels(this);

    // A circular shaft has one plan size, the diameter, in the short-side field. The long side is
    // not filled, and its field, label and unit are disabled.
    if (g_ShaftShape == ShaftShape::Circular) {
        SetDlgItemText(IDC_SIZE_LABEL, "立坑直径 D (&D)");
        m_editLong.EnableWindow(FALSE);
        GetDlgItem(IDC_LONG_LABEL)->EnableWindow(FALSE);
        GetDlgItem(IDC_LONG_UNIT)->EnableWindow(FALSE);
    } else {
        SetDlgItemText(IDC_SIZE_LABEL, "立坑短径 B (&B)");
        m_editLong.SetDouble(kLongSideField.format, dc.longSide);
    }
    // τa applies only to a rectangular shaft, so it is disabled for the other shapes.
    if (g_ShaftShape != ShaftShape::Rectangular) {
        m_comboTauA.EnableWindow(FALSE);
        GetDlgItem(IDC_TAU_LABEL)->EnableWindow(FALSE);
        m_labelTauAUnit.EnableWindow(FALSE);
    }
    // This comes last because it reads the stress fields just filled to find the standard they
    // match.
    FillStandardCombo();
    return TRUE;
}

// ---- hints ---------------------------------------------------------------------------------------

void CDesignConditionsDlg::OnShortFocus() { SetHint(PlanSizeHint(g_ShaftShape, g_CornerType, false)); }

// The last argument selects the long-side hint; the short side passes false.
void CDesignConditionsDlg::OnLongFocus() { SetHint(PlanSizeHint(g_ShaftShape, g_CornerType, true)); }

void CDesignConditionsDlg::OnTopDepthFocus() { SetHint(kTopDepthField.hint); }
void CDesignConditionsDlg::OnDepthFocus() { SetHint(kShaftDepthField.hint); }
void CDesignConditionsDlg::OnModulusFocus() { SetHint(kElasticModulusField.hint); }
void CDesignConditionsDlg::OnSigmaLaFocus() { SetHint(SigmaLaField(g_UnitSystem).hint); }
void CDesignConditionsDlg::OnSigmaHaFocus() { SetHint(SigmaHaField(g_UnitSystem).hint); }
void CDesignConditionsDlg::OnTauAFocus() { SetHint(TauAField(g_UnitSystem).hint); }

void CDesignConditionsDlg::OnStandardFocus()
{
    SetHint(" 適用基準を選択してください。対応する許容応力度が表示されます。");
}

// ---- checks --------------------------------------------------------------------------------------

BOOL CDesignConditionsDlg::AskSpecialDesign(LPCTSTR question)
{
    // Yes accepts special design. No puts the focus on the short side, and the caller then refuses
    // the store.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) return TRUE;
    FocusControl(IDC_SHORT);
    return FALSE;
}

// Each reading passes the stored stress to GetDouble as its fallback.
double CDesignConditionsDlg::SigmaLa() { return m_editSigmaLa.GetDouble(g_DesignConditions.sigmaLa); }
double CDesignConditionsDlg::SigmaHa() { return m_editSigmaHa.GetDouble(g_DesignConditions.sigmaHa); }
double CDesignConditionsDlg::TauA() { return m_editTauA.GetDouble(g_DesignConditions.tauA); }

DesignConditions CDesignConditionsDlg::Entered()
{
    // Starts from the stored conditions, so members the page has no field for carry over
    // unchanged.
    DesignConditions v = g_DesignConditions;
    v.shortSide = m_editShort.GetDouble(v.shortSide);
    v.longSide = m_editLong.GetDouble(v.longSide);
    v.topDepth = m_editTopDepth.GetDouble(v.topDepth);
    v.shaftDepth = m_editDepth.GetDouble(v.shaftDepth);
    v.elasticModulus = m_editModulus.GetDouble(v.elasticModulus);
    v.sigmaLa = SigmaLa();
    v.sigmaHa = SigmaHa();
    v.tauA = TauA();
    return v;
}

BOOL CDesignConditionsDlg::Validate()
{
    CZelkoDoc* doc = GetDocument();
    const DesignConditions entered = Entered();
    const double B = entered.shortSide;
    const double L = entered.longSide;
    const double H = entered.shaftDepth;
    // special is a working copy that reaches the document only at the end, after every check has
    // passed, so any refusal leaves the document's flag as it was.
    int special = doc ? doc->m_bSpecialDesign : 0;
    // True when both sizes are as the page opened, to the millimetre; with the project already
    // special, such sizes skip the question.
    const BOOL sizesAsOpened = !DiffersMm(B, m_dInitB) && !DiffersMm(H, m_dInitH);

    if (g_ShaftShape == ShaftShape::Circular) {
        if (!IsInRange(B, kDiameterField)) return ShowInvalid(kDiameterField.refusal, IDC_SHORT);
        // Inside the standard range the project stops being special without asking. Outside it the
        // question comes, unless the project is special already and the sizes are as opened; for
        // example, a special project stored again unchanged is not asked.
        if (IsStandardCircle(B, H)) {
            special = 0;
        } else if (!(special == 1 && sizesAsOpened)) {
            if (!AskSpecialDesign("\"立坑直径 Ｄ\"・\"立坑深度 Ｈ\"に標準設計範囲外の入力が行われています。\n\n"
                                  "以降の\"入力・計算\"は特殊設計となりますがよろしいですか？\n\n"
                                  "『 標準設計範囲：  1.2～6.5(m)  入力間隔 0.1(m) 』"))
                return FALSE;
            special = 1;
        }
    } else {
        if (!IsInRange(B, kShortSideField)) return ShowInvalid(kShortSideField.refusal, IDC_SHORT);
        if (!IsInRange(L, kLongSideField)) return ShowInvalid(kLongSideField.refusal, IDC_LONG);
        if (!IsShortSideWithinLongSide(B, L)) return ShowInvalid("\"立坑短径 Ｂ\" ＜ \"立坑長径 Ｌ\" の範囲で入力してください。", IDC_SHORT);

        // For oval and rectangular shafts the long side must also be as opened.
        const BOOL asOpened = sizesAsOpened && !DiffersMm(L, m_dInitL);
        const CString question = "\"立坑短径 Ｂ\"・\"立坑長径 Ｌ\"・\"立坑深度 Ｈ\"に標準設計範囲外の入力が行われています。\n\n"
                                 "以降の入力・計算は特殊設計となりますがよろしいですか？\n\n";
        if (g_ShaftShape == ShaftShape::Oval) {
            // The question names the range the standard test applies.
            if (IsStandardOval(B, L, H)) {
                special = 0;
            } else if (!(special == 1 && asOpened)) {
                if (!AskSpecialDesign(question + "『 標準設計範囲：  1.5～6.5(m)  入力間隔 0.1(m) 』")) return FALSE;
                special = 1;
            }
        } else if (g_CornerType != CornerType::TypeII) {
            if (IsStandardRect(B, L, H)) {
                special = 0;
            } else if (!(special == 1 && asOpened)) {
                // Type III quotes a different margin in the question than the other corner types.
                const char* range = g_CornerType == CornerType::TypeIII
                                        ? "『 標準設計範囲：  ( ﾎﾞﾙﾄ孔数 ＠ 0.157 )＋0.080(m) 』"
                                        : "『 標準設計範囲：  ( ﾎﾞﾙﾄ孔数 ＠ 0.157 )＋0.066(m) 』";
                if (!AskSpecialDesign(question + range)) return FALSE;
                special = 1;
            }
        }
    }

    // These ranges are checked after the special-design question, so a Yes can still be followed
    // by a refusal here, and the document stays unchanged.
    if (!IsInRange(entered.topDepth, kTopDepthField)) return ShowInvalid(kTopDepthField.refusal, IDC_TOP_DEPTH);
    if (!IsInRange(H, kShaftDepthField)) return ShowInvalid(kShaftDepthField.refusal, IDC_DEPTH);
    if (!IsInRange(entered.elasticModulus, kElasticModulusField))
        return ShowInvalid(kElasticModulusField.refusal, IDC_MODULUS);

    const BOOL si = g_UnitSystem == UnitSystem::SI;
    const InputField& sigmaLaField = SigmaLaField(g_UnitSystem);
    const InputField& sigmaHaField = SigmaHaField(g_UnitSystem);
    const InputField& tauAField = TauAField(g_UnitSystem);
    if (!IsInRange(entered.sigmaLa, sigmaLaField)) return ShowInvalid(sigmaLaField.refusal, IDC_SIGMA_LA);
    if (!IsInRange(entered.sigmaHa, sigmaHaField)) return ShowInvalid(sigmaHaField.refusal, IDC_SIGMA_HA);
    // Oval and rectangular shafts need σla to equal σha scaled from 1400 to 1200 (140 to 120 in
    // SI). For example, conventional σha 2100 gives ratio 1.5 and expected 1800, so σla 1800
    // passes and 1200 is refused with the ratio in the message.
    if (g_ShaftShape != ShaftShape::Circular) {
        const double base = si ? 140.0 : 1400.0;
        const double ratio = entered.sigmaHa / base;
        // The scaled value is truncated to a whole number before CompareMm compares it.
        const double expected = static_cast<double>(static_cast<long long>(ratio * (si ? 120.0 : 1200.0)));
        if (CompareMm(expected, entered.sigmaLa) != 0) {
            CString text;
            text.Format("鋼材(%.0lf)とライナープレート(%.0lf)の許容応力度の比が異なります。(係数比 = %.3lf)", entered.sigmaHa,
                        entered.sigmaLa, ratio);
            AfxMessageBox(text, MB_OK);
            FocusControl(IDC_SIGMA_HA);
            return FALSE;
        }
    }
    if (g_ShaftShape == ShaftShape::Rectangular && !IsInRange(entered.tauA, tauAField))
        return ShowInvalid(tauAField.refusal, IDC_TAU_A);
    if (doc) doc->m_bSpecialDesign = special;
    return TRUE;
}

// ---- store ---------------------------------------------------------------------------------------

BOOL CDesignConditionsDlg::StoreData()
{
    DesignConditions& dc = g_DesignConditions;
    const DesignConditions entered = Entered();
    const BOOL circular = g_ShaftShape == ShaftShape::Circular;
    const BOOL rectangular = g_ShaftShape == ShaftShape::Rectangular;

    // Every number as the page judged it: a stress typed a hair off the stored one is a change
    // too, or a stored stress beyond its range would outlive the number typed over it.
    BOOL changed = entered.shortSide != dc.shortSide || entered.topDepth != dc.topDepth ||
                   entered.shaftDepth != dc.shaftDepth || entered.elasticModulus != dc.elasticModulus ||
                   entered.sigmaLa != dc.sigmaLa || entered.sigmaHa != dc.sigmaHa;
    // The long side counts only for shapes that use it, and τa only for a rectangular shaft, so a
    // value in a disabled field never marks a change.
    if (!circular && entered.longSide != dc.longSide) changed = TRUE;
    if (rectangular && entered.tauA != dc.tauA) changed = TRUE;

    if (changed) {
        NoteChange();
        dc.shortSide = entered.shortSide;
        if (!circular) dc.longSide = entered.longSide;
        dc.topDepth = entered.topDepth;
        dc.shaftDepth = entered.shaftDepth;
        dc.elasticModulus = entered.elasticModulus;
        dc.sigmaLa = entered.sigmaLa;
        dc.sigmaHa = entered.sigmaHa;
        if (rectangular) dc.tauA = entered.tauA;
    }
    NoteStored();
    // This runs on every store, changed or not, and only when the soil-layer page is done with a
    // count in range. For example, top depth 0.5 m plus depth 10.0 m reaches 10.5 m; with the last
    // layer's bottom at 10.0 m, the pressure results are marked not valid.
    if (g_InputDone[InputPage::SoilLayers] && g_SoilLayerCount > 0 && g_SoilLayerCount <= kMaxSoilLayers &&
        dc.topDepth + dc.shaftDepth > g_SoilLayers[g_SoilLayerCount - 1].bottomDepth)
        g_ResultsValid[ResultStage::Pressures] = 0;
    return TRUE;
}

void CDesignConditionsDlg::AfterStore()
{
    CheckSpecialDesign();
    if (CZelkoDoc* doc = GetDocument()) {
        const int sel = m_comboStandard.GetCurSel();
        // No selection, or the last entry (指定なし), clears the stored name; otherwise the selected
        // name is kept.
        if (sel < 0 || sel == m_comboStandard.GetCount() - 1) doc->m_strAppliedStandard.Empty();
        else m_comboStandard.GetLBText(sel, doc->m_strAppliedStandard);
    }
}

BOOL CDesignConditionsDlg::CheckSpecialDesign()
{
    // Only oval and circular shafts with the outer-frame page done are checked, and the result is
    // TRUE on every path.
    if (g_ShaftShape == ShaftShape::Rectangular || !g_InputDone[InputPage::OuterFrame]) return TRUE;
    // The count is clamped to 0..kMaxOuterFrames before the checks read the array.
    const int count = std::min(std::max(g_OuterFrameCount, 0), kMaxOuterFrames);
    int bad = 0;
    // A failing check sets m_bSpecialSections; nothing here clears it.
    if (!CheckStandardPlateThickness(g_OuterFrames, count, &bad) || !CheckStandardRingMember(g_OuterFrames, count, &bad))
        if (CZelkoDoc* doc = GetDocument()) doc->m_bSpecialSections = 1;
    return TRUE;
}

// ---- applied standards ---------------------------------------------------------------------------

void CDesignConditionsDlg::FillStandardCombo()
{
    CZelkoApp* app = ZelkoApp();
    CZelkoDoc* doc = GetDocument();
    // Brings the application's list up to date before it is shown.
    if (app) app->SyncAppliedStandards();
    const double sigmaLa = SigmaLa(), sigmaHa = SigmaHa(), tauA = TauA();
    m_comboStandard.ResetContent();
    int found = -1;
    // With no application or no array, the list holds only the 指定なし entry.
    const int count = app && app->m_pAppliedStandards ? app->m_nAppliedStandards : 0;
    for (int i = 0; i < count; ++i) {
        const CAppliedStandard& s = app->m_pAppliedStandards[i];
        m_comboStandard.AddString(s.m_strName);
        // The document's standard is selected only when its name is listed and its stresses still
        // match the fields; otherwise the selection falls to 指定なし.
        if (found < 0 && doc && s.m_strName == doc->m_strAppliedStandard && s.Matches(sigmaHa, sigmaLa, tauA)) found = i;
    }
    const int none = m_comboStandard.AddString(kNoStandard);
    m_comboStandard.SetCurSel(found >= 0 ? found : none);
    // Delete is offered only when at least one standard is registered.
    GetDlgItem(IDC_DELETE)->EnableWindow(count > 0);
}

void CDesignConditionsDlg::OnStandardSelChange()
{
    CZelkoApp* app = ZelkoApp();
    const int sel = m_comboStandard.GetCurSel();
    // The combo index is used as an index into the application's array. Picking 指定なし or an index
    // outside the array changes nothing.
    if (!app || sel < 0 || sel >= app->m_nAppliedStandards || sel == m_comboStandard.GetCount() - 1) return;
    const CAppliedStandard& s = app->m_pAppliedStandards[sel];
    CString text;
    // Each value is written whole with %.0f, so 1800.0 shows as 1800. m_bFilling keeps
    // OnStressTyped from dropping the choice these writes stand for.
    m_bFilling = TRUE;
    text.Format("%.0f", s.m_sigmaLa);
    m_editSigmaLa.SetWindowText(text);
    text.Format("%.0f", s.m_sigmaHa);
    m_editSigmaHa.SetWindowText(text);
    text.Format("%.0f", s.m_tauA);
    m_editTauA.SetWindowText(text);
    m_bFilling = FALSE;
}

// Selects the last entry, which FillStandardCombo adds as 指定なし.
void CDesignConditionsDlg::SelectNoStandard() { m_comboStandard.SetCurSel(m_comboStandard.GetCount() - 1); }

void CDesignConditionsDlg::OnStressPicked(CFormatEdit& edit)
{
    // Ignored while the page itself writes the lists or the texts.
    if (m_bFilling) return;
    // A stress chosen from the list is the user's number, even where the stored one shows alike.
    edit.MarkEdited();
    SelectNoStandard();
}

// A stress typed by hand (any of the three) no longer stands for the chosen standard; the
// page's own writing of the texts, and a reformat that keeps the values, leave it chosen.
void CDesignConditionsDlg::OnStressTyped()
{
    if (m_bFilling) return;
    CZelkoApp* app = ZelkoApp();
    const int sel = m_comboStandard.GetCurSel();
    // The choice stays while the three numbers still match the selected standard, for example when
    // 1800 is retyped as 1800.0.
    if (app && sel >= 0 && sel < app->m_nAppliedStandards && sel != m_comboStandard.GetCount() - 1 &&
        app->m_pAppliedStandards[sel].Matches(SigmaHa(), SigmaLa(), TauA()))
        return;
    SelectNoStandard();
}

void CDesignConditionsDlg::OnRegisterStandard()
{
    // The register dialog gets the three stresses now in the fields. On OK its name becomes the
    // project's standard, and the rebuilt combo selects it if the stresses match.
    CAppliedStandardRegisterDlg dlg(nullptr);
    dlg.m_dSigmaHa = SigmaHa();
    dlg.m_dSigmaLa = SigmaLa();
    dlg.m_dTauA = TauA();
    if (dlg.DoModal() != IDOK) return;
    if (CZelkoDoc* doc = GetDocument()) doc->m_strAppliedStandard = dlg.m_strName;
    FillStandardCombo();
}

void CDesignConditionsDlg::OnDeleteStandard()
{
    CAppliedStandardDeleteDlg dlg(nullptr);
    // Rebuilt only on OK; if the deleted standard was selected, the combo falls back to 指定なし.
    if (dlg.DoModal() == IDOK) FillStandardCombo();
}

// ---- defaults and figure -------------------------------------------------------------------------

void CDesignConditionsDlg::OnSaveDefaults()
{
    // Only numbers the page would accept become the defaults of every new project, and the ones
    // it would keep.
    const InputField& sigmaLaField = SigmaLaField(g_UnitSystem);
    const InputField& sigmaHaField = SigmaHaField(g_UnitSystem);
    const InputField& tauAField = TauAField(g_UnitSystem);
    const double E = m_editModulus.GetDouble(g_DesignConditions.elasticModulus);
    // Each value is checked against the same field as in Validate, and the first refusal focuses
    // that field and saves nothing.
    if (!IsInRange(E, kElasticModulusField)) {
        ShowInvalid(kElasticModulusField.refusal, IDC_MODULUS);
        return;
    }
    if (!IsInRange(SigmaLa(), sigmaLaField)) {
        ShowInvalid(sigmaLaField.refusal, IDC_SIGMA_LA);
        return;
    }
    if (!IsInRange(SigmaHa(), sigmaHaField)) {
        ShowInvalid(sigmaHaField.refusal, IDC_SIGMA_HA);
        return;
    }
    if (g_ShaftShape == ShaftShape::Rectangular && !IsInRange(TauA(), tauAField)) {
        ShowInvalid(tauAField.refusal, IDC_TAU_A);
        return;
    }
    // The four values go to SaveDefaults together.
    SaveDefaults({{DefaultValue::ElasticModulus, E},
                  {DefaultValue::SigmaLa, SigmaLa()},
                  {DefaultValue::SigmaHa, SigmaHa()},
                  {DefaultValue::TauA, TauA()}});
}

void CDesignConditionsDlg::OnPaint()
{
    CPaintDC dc(this);
    // The figure follows the shape, circular by default, in the large or small size chosen from
    // the dialog-unit size kept in OnInitDialog.
    const BOOL large = UseLargePageBitmaps(m_sizeDlgUnits);
    UINT bitmap = large ? IDB_SHAPE_CIRCULAR : IDB_SHAPE_CIRCULAR_SMALL;
    if (g_ShaftShape == ShaftShape::Oval) bitmap = large ? IDB_SHAPE_OVAL : IDB_SHAPE_OVAL_SMALL;
    if (g_ShaftShape == ShaftShape::Rectangular) bitmap = large ? IDB_SHAPE_RECTANGULAR : IDB_SHAPE_RECTANGULAR_SMALL;
    DrawBitmapInControl(&dc, this, bitmap, IDC_PAGE_PICTURE, nullptr);
}
