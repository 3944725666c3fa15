/*
 * The first input page edits the project name, shaft shape, corner type and unit system. Validate
 * insists on a name and, when the shape or corner type changes while pages built on the old shape
 * are stored, asks before continuing; if the user declines, it restores the stored shape.
 * StoreData converts units first, resets the shape inputs when the shape or corner type changed,
 * and writes the globals last.
 */
#include "dialogs/ShaftTypeDlg.h"

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"

namespace {

// Indexed by m_nShape, the radio index that DDX_Radio gives, so the order must follow the radio
// group's.
const int kShapeRadios[3] = {CShaftTypeDlg::IDC_CIRCULAR, CShaftTypeDlg::IDC_OVAL, CShaftTypeDlg::IDC_RECTANGULAR};

// The g_InputDone entries whose inputs a change of the stored shape would discard.
BOOL StoredInputsWouldBeLost()
{
    auto any = [](std::initializer_list<int> pages) {
        for (int page : pages)
            if (g_InputDone[page]) return TRUE;
        return FALSE;
    };
    // Each shape lists the pages whose stored inputs depend on it; an unknown shape never prompts.
    switch (g_ShaftShape) {
    case ShaftShape::Circular: return any({InputPage::DesignConditions, InputPage::OuterFrame});
    case ShaftShape::Oval:
        return any({InputPage::DesignConditions, InputPage::OuterFrame, InputPage::StrutDepths,
                    InputPage::ConstructionSteps, InputPage::VerticalBeam, InputPage::Wales, InputPage::Struts,
                    InputPage::LevellingConcrete});
    case ShaftShape::Rectangular:
        return any({InputPage::DesignConditions, InputPage::OuterFrame, InputPage::JointPositions,
                    InputPage::ReinforcementJoints});
    default: return FALSE;
    }
}

// The document's shape reset gives the defaults in SI units; a project in conventional units
// gets the same defaults in its own units (the defaults file, when it can be read, then
// replaces the allowable stresses and the modulus).
void ShapeDefaultsToUnitSystem()
{
    // Scales the reset values in place; it must run exactly once after each reset, because a
    // second call would scale them again.
    if (g_UnitSystem != UnitSystem::Conventional) return;
    g_DesignConditions.surcharge *= 0.1;
    g_DesignConditions.sigmaLa *= 10.0;
    g_DesignConditions.sigmaHa *= 10.0;
    g_DesignConditions.tauA *= 10.0;
    g_DesignConditions.elasticModulus = 2.1;
    g_LevellingConcrete[2] *= 10.0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CShaftTypeDlg, CInputPage)
ON_MESSAGE(WM_BUTTON_FOCUS, OnButtonFocus)
// 1006 is the rectangular radio here, not ≪: a click only chooses the shape.
ON_BN_CLICKED(IDC_RECTANGULAR, OnShapeClicked)
ON_EN_SETFOCUS(IDC_NAME, OnNameFocus)
ON_CBN_SETFOCUS(IDC_UNIT, OnUnitFocus)
ON_CBN_SETFOCUS(IDC_CORNER, OnCornerFocus)
END_MESSAGE_MAP()

CShaftTypeDlg::CShaftTypeDlg(CWnd* parent) : CInputPage(IDD, parent, PageKind::ShaftType), m_nShape(g_ShaftShape) {}

void CShaftTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_editName);
    // The radios are bound in kShapeRadios order, matching the indices DDX_Radio reads.
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, kShapeRadios[i], m_radioShape[i]);
    DDX_Control(pDX, IDC_UNIT, m_comboUnit);
    DDX_Control(pDX, IDC_CORNER, m_comboCorner);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Radio(pDX, IDC_CIRCULAR, m_nShape);
}

BOOL CShaftTypeDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    m_editName.SetString("-30s", g_ProjectName);
    m_comboUnit.SetCurSel(g_UnitSystem);
    // The combo index is the corner type minus one; a stored type outside the list leaves no
    // selection, which ChosenCornerType handles.
    m_comboCorner.SetCurSel(g_CornerType - 1);
    // Sets the corner combo's enabled state for the initial shape.
    if (m_nShape >= 0 && m_nShape < 3) OnButtonFocus(kShapeRadios[m_nShape], 0);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CShaftTypeDlg::OnButtonFocus(WPARAM id, LPARAM)
{
    // Only a rectangular shaft has a corner type, so the combo is disabled for the other two
    // shapes.
    if (id == IDC_CIRCULAR || id == IDC_OVAL) m_comboCorner.EnableWindow(FALSE);
    else if (id == IDC_RECTANGULAR) m_comboCorner.EnableWindow(TRUE);
    return 0;
}

void CShaftTypeDlg::OnNameFocus() { SetHint("入力範囲 ： 半角30文字以内"); }
void CShaftTypeDlg::OnUnitFocus() { SetHint("単位系を選択します。"); }
void CShaftTypeDlg::OnCornerFocus() { SetHint("矩形のＬ形タイプを選択します。[F1]キーでヘルプ"); }

void CShaftTypeDlg::OnOK()
{
    // Loads the chosen radio into m_nShape before Validate and StoreData compare it with the
    // stored shape.
    UpdateData(TRUE);
    ApplyAndEnd(InputDlgResult::Ok);
}

int CShaftTypeDlg::ChosenCornerType() const
{
    // A non-rectangular shape keeps the stored type, so changing the shape alone never counts as a
    // corner change.
    if (m_nShape != ShaftShape::Rectangular) return g_CornerType;
    const int sel = m_comboCorner.GetCurSel();
    if (sel >= 0) return sel + 1;
    // Nothing chosen (a stored type outside the list): the default type Ⅲ.
    return g_CornerType >= CornerType::TypeI && g_CornerType <= CornerType::TypeIV ? g_CornerType : CornerType::TypeIII;
}

BOOL CShaftTypeDlg::Validate()
{
    CString name;
    m_editName.GetWindowText(name);
    if (name.IsEmpty())
        return ShowRefusal("物件名が未入力です。\n半角30文字以内で入力してください。", IDC_NAME);
    // Nothing shape-related changed, so there is no question to ask.
    if (m_nShape == g_ShaftShape && ChosenCornerType() == g_CornerType) return TRUE;
    if (!StoredInputsWouldBeLost()) return TRUE;
    const int answer = AfxMessageBox("立坑形式が変更されました。\n\n［地下水位］\n［土質条件］\n［土層］\n［土圧強度の修正］\n\n"
                                     "以外の入力ﾃﾞｰﾀは初期化されます。\nよろしいですか？",
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == IDYES) return TRUE;
    m_nShape = g_ShaftShape;
    UpdateData(FALSE);
    if (m_nShape >= 0 && m_nShape < 3) FocusControl(kShapeRadios[m_nShape]);
    // FALSE keeps the page open on the restored shape.
    return FALSE;
}

BOOL CShaftTypeDlg::StoreData()
{
    CZelkoDoc none;
    CZelkoDoc* doc = GetDocument();
    // Without a document, the flags and resets go to a local CZelkoDoc, so the steps below run
    // unchanged.
    if (!doc) doc = &none;
    CString name;
    m_editName.GetWindowText(name);
    const int unit = m_comboUnit.GetCurSel();
    const int corner = ChosenCornerType();

    if (name != g_ProjectName) doc->SetModifiedFlag(TRUE);
    const BOOL unitChanged = unit != g_UnitSystem;
    if (unitChanged) {
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
        AfxMessageBox("単位系が変更されました。\n\nデータの変換を行い、計算結果を初期化します。", MB_OK | MB_ICONEXCLAMATION);
    }
    // Stored before the reset, because ShapeDefaultsToUnitSystem reads g_UnitSystem to decide
    // whether to scale.
    g_UnitSystem = unit;
    // The conversion runs before a shape reset, so that the defaults the reset loads, which are
    // already in the new unit system, are not converted a second time.
    if (unitChanged) doc->ConvertUnits(unit == UnitSystem::Conventional);

    if (corner != g_CornerType) {
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
    }
    // Any shape or corner change clears the special-design flag; a rectangular type Ⅱ sets it
    // again below.
    if (m_nShape != g_ShaftShape || corner != g_CornerType) {
        doc->m_bSpecialDesign = 0;
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
        doc->ResetShapeInputs();
        ShapeDefaultsToUnitSystem();
        // The defaults file is applied after the unit scaling, so that its values are not scaled.
        CZelkoDoc::ApplyInputDefaults();
    }
    g_CornerType = corner;
    // This runs on every store of a rectangular type Ⅱ, changed or not, so the message appears
    // each time.
    if (m_nShape == ShaftShape::Rectangular && corner == CornerType::TypeII) {
        doc->m_bSpecialDesign = 1;
        AfxMessageBox("矩形タイプⅡは特殊設計となります。", MB_OK | MB_ICONEXCLAMATION);
    }
    g_ProjectName = name;
    g_ShaftShape = m_nShape;
    return TRUE;
}
