/*
 * Sets up a resizable test page from an in-memory dialog template and wires each template control
 * to a member through DoDataExchange. OnInitDialog fills the catalogue controls and records the
 * anchor layout, which OnSize and OnGetMinMaxInfo then use. OnPaint picks a shape bitmap from
 * g_ShaftShape and the current dialog-unit size, and records where it was drawn. Focus notices
 * from the buttons are logged in m_focusNotes and switch the corner combo on or off, and ≫ saves
 * the hint pane text before it closes the page with code 10.
 */
#include "tests/ui/res/ToolkitPage.h"

#include "framework/ui/DC.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/CatalogueLabels.h"
#include "ui/PageBitmaps.h"

namespace {

// The control list is the page's whole layout in dialog units; the corner combo starts disabled
// with its four choices preloaded, so only OnButtonFocus turns it on.
const AfxDialogTemplate kToolkitPage = {
    IDD_TOOLKIT_PAGE, "部材", {0, 0, 280, 200},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_STATIC, "ﾔﾝｸﾞ係数 E (&E)", {8, 10, 70, 20}, SS_LEFT},
        {AFX_WC_EDIT, IDC_TP_E, "", {72, 8, 108, 20}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
        {AFX_WC_STATIC, IDC_TP_E_SCALE, "×10^5", {110, 9, 134, 21}, SS_LEFT},
        {AFX_WC_STATIC, IDC_TP_E_UNIT, "N/mm^2", {136, 9, 172, 21}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "鋼材(&S)", {8, 30, 70, 40}, SS_LEFT},
        {AFX_WC_COMBOBOX, IDC_TP_SECTION, "", {72, 28, 172, 120}, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL},
        {AFX_WC_STATIC, IDC_STATIC, "候補(&K)", {8, 48, 70, 58}, SS_LEFT},
        {AFX_WC_LISTBOX, IDC_TP_CANDIDATES, "", {72, 46, 172, 100},
         WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL},
        {AFX_WC_STATIC, IDC_STATIC, "許容応力度", {8, 106, 70, 116}, SS_LEFT},
        {AFX_WC_STATIC, IDC_TP_STRESS_UNIT, "", {72, 106, 120, 118}, SS_LEFT},
        {AFX_WC_BUTTON, IDC_TP_WATER, "地下水位を考慮(&W)", {8, 124, 120, 134}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_STATIC, IDC_TP_PICTURE, "", {176, 8, 276, 118}, SS_BLACKFRAME, 0, {}, TRUE},
        {AFX_WC_BUTTON, IDOK, "OK", {112, 164, 162, 178}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {168, 164, 218, 178}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_TP_NEXT, "≫(&>)", {224, 164, 274, 178}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_TP_CIRCULAR, "円形", {8, 140, 44, 150}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, IDC_TP_OVAL, "小判形", {46, 140, 88, 150}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, IDC_TP_RECTANGULAR, "矩形", {90, 140, 126, 150}, BS_AUTORADIOBUTTON},
        {AFX_WC_COMBOBOX, IDC_TP_CORNER, "", {130, 138, 200, 190}, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_DISABLED,
         0, {"typeⅠ", "typeⅡ", "typeⅢ", "typeⅣ"}},
    }};

}  // namespace

void RegisterToolkitPage()
{
    // The template has to be registered before the dialog is created from IDD_TOOLKIT_PAGE, and
    // the page bitmaps before OnPaint loads them.
    AfxRegisterDialogTemplate(&kToolkitPage);
    RegisterPageBitmaps();
}

BEGIN_MESSAGE_MAP(CToolkitPageDlg, CInputDlgBase)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_EN_SETFOCUS(IDC_TP_E, OnSetFocusE)
ON_BN_CLICKED(IDC_TP_NEXT, OnNextPage)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_BUTTON_FOCUS, OnButtonFocus)
END_MESSAGE_MAP()

CToolkitPageDlg::CToolkitPageDlg(CWnd* parent) : CInputDlgBase(IDD_TOOLKIT_PAGE, parent) {}

void CToolkitPageDlg::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange runs first, then each template control is attached to its toolkit member
    // so that member's behaviour applies.
    CInputDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TP_E_SCALE, m_scaleE);
    DDX_Control(pDX, IDC_TP_E_UNIT, m_unitE);
    DDX_Control(pDX, IDC_TP_STRESS_UNIT, m_unitStress);
    DDX_Control(pDX, IDC_TP_SECTION, m_section);
    DDX_Control(pDX, IDC_TP_CANDIDATES, m_candidates);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, IDC_TP_NEXT, m_next);
    DDX_Control(pDX, IDC_TP_WATER, m_water);
    DDX_Control(pDX, IDC_TP_CIRCULAR, m_circular);
    DDX_Control(pDX, IDC_TP_OVAL, m_oval);
    DDX_Control(pDX, IDC_TP_RECTANGULAR, m_rectangular);
}

BOOL CToolkitPageDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, so the combo and list are attached before they are filled
    // below.
    CInputDlgBase::OnInitDialog();
    m_unitStress.SetWindowText("kgf/cm^2");
    m_section.FillCatalog(1, PickerCatalogue::SteelSections);
    const int candidates[] = {0, -1, 2};
    m_candidates.FillCatalog(candidates, 3, PickerCatalogue::SteelSections);

    // Record must come before the Add calls, because the anchors are measured from the positions
    // it captures; the candidate list is the only control that grows both ways.
    m_layout.Record(this);
    m_layout.Add(IDOK, AnchorMode::MoveRightDown);
    m_layout.Add(IDCANCEL, AnchorMode::MoveRightDown);
    m_layout.Add(IDC_TP_NEXT, AnchorMode::MoveRightDown);
    m_layout.Add(IDC_TP_PICTURE, AnchorMode::MoveRight);
    m_layout.Add(IDC_TP_CANDIDATES, AnchorMode::StretchBoth);
    return TRUE;
}

void CToolkitPageDlg::OnPaint()
{
    CPaintDC dc(this);
    // The dialog-unit measure decides between full and small bitmaps; any shape other than oval or
    // rectangular keeps the circular picture.
    const BOOL large = UseLargePageBitmaps(m_layout.GetDlgUnits8());
    UINT bitmap = large ? IDB_SHAPE_CIRCULAR : IDB_SHAPE_CIRCULAR_SMALL;
    if (g_ShaftShape == ShaftShape::Oval) bitmap = large ? IDB_SHAPE_OVAL : IDB_SHAPE_OVAL_SMALL;
    if (g_ShaftShape == ShaftShape::Rectangular) bitmap = large ? IDB_SHAPE_RECTANGULAR : IDB_SHAPE_RECTANGULAR_SMALL;
    DrawBitmapInControl(&dc, this, bitmap, IDC_TP_PICTURE, &m_pictureRect);
}

void CToolkitPageDlg::OnSize(UINT type, int cx, int cy)
{
    CInputDlgBase::OnSize(type, cx, cy);
    m_layout.Resize(cx, cy);
}

void CToolkitPageDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The layout fills in its tracking limits first, and the base handler gets the structure
    // afterwards.
    m_layout.LimitTracking(info);
    CInputDlgBase::OnGetMinMaxInfo(info);
}

void CToolkitPageDlg::OnSetFocusE() { SetPaneText(0, " 入力範囲 ： 1.0 ～ 9.9 →初期設定可能", TRUE); }

// The stress unit is written in dark blue.
HBRUSH CToolkitPageDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT type)
{
    HBRUSH brush = CInputDlgBase::OnCtlColor(dc, wnd, type);
    if (wnd && wnd->GetDlgCtrlID() == IDC_TP_STRESS_UNIT) dc->SetTextColor(RGB(0, 0, 160));
    return brush;
}

void CToolkitPageDlg::OnNextPage()
{
    // The pane text is read before EndDialog because closing the page removes it; the caller sees
    // 10 as the dialog result.
    m_hintAtNext = m_wndHintBar.GetPaneText(0);
    EndDialog(10);
}

LRESULT CToolkitPageDlg::OnButtonFocus(WPARAM id, LPARAM)
{
    // Every focus notice is logged, the water box's too, but only the three shape buttons change
    // the combo: circular and oval disable it, rectangular enables it.
    m_focusNotes.push_back((int)id);
    if (id == IDC_TP_CIRCULAR || id == IDC_TP_OVAL) GetDlgItem(IDC_TP_CORNER)->EnableWindow(FALSE);
    if (id == IDC_TP_RECTANGULAR) GetDlgItem(IDC_TP_CORNER)->EnableWindow(TRUE);
    return 0;
}
