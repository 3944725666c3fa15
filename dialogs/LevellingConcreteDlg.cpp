/*
 * Runs the levelling-concrete input page over the three values in g_LevellingConcrete: thickness,
 * reduction factor and allowable stress. OnInitDialog swaps the stress list and unit labels for
 * conventional ones when needed, attaches the combo's edit field and writes the stored values.
 * CurrentValues reads all three fields back for Validate, OnSaveDefaults and StoreData. StoreData
 * copies the values only when one differs and lets BeginStageStep decide whether the stored slab
 * check runs. Every store also sets the slab mode and its thickness for the report.
 */
#include "dialogs/LevellingConcreteDlg.h"

#include "calc/Enums.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "model/DefaultValues.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"

namespace {

// Any unit system other than conventional counts as SI here.
BOOL SI() { return g_UnitSystem != UnitSystem::Conventional; }
// The unit system the page's fields follow: SI unless conventional.
int PageUnits() { return SI() ? UnitSystem::SI : UnitSystem::Conventional; }

}  // namespace

BEGIN_MESSAGE_MAP(CLevellingConcreteDlg, CInputPage)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
ON_BN_CLICKED(IDC_SAVE_DEFAULTS, OnSaveDefaults)
ON_EN_SETFOCUS(IDC_THICKNESS, OnThicknessFocus)
ON_EN_SETFOCUS(IDC_LAMBDA, OnLambdaFocus)
ON_CBN_SETFOCUS(IDC_STRESS, OnStressFocus)
ON_CBN_SELCHANGE(IDC_STRESS, OnStressPicked)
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
        // The template's stress list and unit labels are the SI ones; under conventional units
        // they are replaced here.
        for (const char* item : {"55", "65", "75", "85"}) m_comboStress.AddString(item);
        m_labelThicknessUnit.SetText("cm");
        m_labelStressUnit.SetText("kgf/cm^2");
    }
    m_editThickness.SetDouble(ConcreteThicknessField(PageUnits()).format, g_LevellingConcrete[0]);
    m_editLambda.SetDouble(kConcreteReductionField.format, g_LevellingConcrete[1]);
    // The combo's edit field takes numbers in the page's format.
    if (CWnd* field = m_comboStress.GetWindow(GW_CHILD)) {
        m_editStress.SubclassWindow(field->m_hWnd);
        m_editStress.SetDlgCtrlID(IDC_STRESS_EDIT);
    }
    m_editStress.SetDouble(ConcreteStressField(PageUnits()).format, g_LevellingConcrete[2]);
    return TRUE;
}

void CLevellingConcreteDlg::OnThicknessFocus() { SetHint(ConcreteThicknessField(PageUnits()).hint); }

void CLevellingConcreteDlg::OnStressFocus() { SetHint(ConcreteStressField(PageUnits()).hint); }

void CLevellingConcreteDlg::CurrentValues(double values[3])
{
    // Each field is read with its stored value passed in, so every caller of CurrentValues gets
    // the same three numbers.
    values[0] = m_editThickness.GetDouble(g_LevellingConcrete[0]);
    values[1] = m_editLambda.GetDouble(g_LevellingConcrete[1]);
    values[2] = m_editStress.GetDouble(g_LevellingConcrete[2]);
}

BOOL CLevellingConcreteDlg::Validate()
{
    double v[3];
    CurrentValues(v);
    const InputField& thickness = ConcreteThicknessField(PageUnits());
    const InputField& stress = ConcreteStressField(PageUnits());
    // The fields are checked in page order; the first one out of range returns ShowInvalid's
    // result and the later fields are not checked.
    if (!IsInRange(v[0], thickness)) return ShowInvalid(thickness.refusal, IDC_THICKNESS);
    if (!IsInRange(v[1], kConcreteReductionField))
        return ShowInvalid(kConcreteReductionField.refusal, IDC_LAMBDA);
    if (!IsInRange(v[2], stress)) return ShowInvalid(stress.refusal, IDC_STRESS);
    return TRUE;
}

void CLevellingConcreteDlg::RunResults()
{
    CLevellingConcreteResultDlg dlg;
    dlg.DoModal();
}

// σsc as the page would keep it becomes the default of new projects; the other defaults stay.
void CLevellingConcreteDlg::OnSaveDefaults()
{
    // Only a number the page would accept becomes the default of every new project.
    double v[3];
    CurrentValues(v);
    const InputField& stress = ConcreteStressField(PageUnits());
    if (!IsInRange(v[2], stress)) {
        ShowInvalid(stress.refusal, IDC_STRESS);
        return;
    }
    // Only σsc is saved; the thickness and λ read above are not.
    SaveDefaults({{DefaultValue::ConcreteAllowable, v[2]}});
}

void CLevellingConcreteDlg::OnStressPicked()
{
    // A stress chosen from the list is the user's number, even where the stored one shows alike.
    m_editStress.MarkEdited();
}

BOOL CLevellingConcreteDlg::StoreData()
{
    double v[3];
    CurrentValues(v);
    // The comparison is exact, so any difference in any of the three values counts as a change.
    const BOOL changed = v[0] != g_LevellingConcrete[0] || v[1] != g_LevellingConcrete[1] || v[2] != g_LevellingConcrete[2];
    if (changed) {
        NoteChange();
        for (int i = 0; i < 3; ++i) g_LevellingConcrete[i] = v[i];
    }
    // BeginStageStep is told whether anything changed, and the stored slab check runs only when it
    // returns true.
    if (BeginStageStep(changed)) ComputeStoredLevellingConcrete();
    // The report's shape figure draws the slab with its thickness in millimetres.
    g_LevellingConcreteMode = 1;
    // A conventional thickness is in centimetres, so 15 becomes 150 mm; under SI the value is used
    // unchanged.
    g_LevellingConcreteThickness = SI() ? g_LevellingConcrete[0] : g_LevellingConcrete[0] * 10;
    NoteStored();
    return TRUE;
}
