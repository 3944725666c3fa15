/*
 * Collects the report and shape-drawing options. OnInitDialog finds the document when none was
 * given, loads the controls from the project globals, enables the corner-hole controls to suit the
 * shaft, and fills the step list. OK and the DXF button each read the controls into one Options
 * snapshot and run the checks on it. Only when every check passes does Store write the globals.
 * Refuse explains a failed check and moves the focus. Store marks the project modified only when a
 * stored value really changed.
 */
#include "dialogs/ReportOutputDlg.h"

#include <algorithm>

#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeDrawing.h"
#include "framework/ui/DC.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

namespace {

// The order here matches kItemGlobals and Options::items, so the index i pairs the check box, the
// global and the stored item.
const int kItemIds[5] = {CReportOutputDlg::IDC_COVER, CReportOutputDlg::IDC_INPUT_DATA, CReportOutputDlg::IDC_CALCULATION,
                         CReportOutputDlg::IDC_SUMMARY, CReportOutputDlg::IDC_QUANTITIES};
const int kCornerIds[4] = {CReportOutputDlg::IDC_CORNER_LONG_LEFT, CReportOutputDlg::IDC_CORNER_SHORT_LEFT,
                           CReportOutputDlg::IDC_CORNER_LONG_RIGHT, CReportOutputDlg::IDC_CORNER_SHORT_RIGHT};
// Where the count of corner-hole control kCornerIds[k] is kept in g_CornerHoleCounts.
const int kCornerSlot[4] = {2, 3, 0, 1};

// These are pointers, so the loading loop and the storing loop share one table.
int* const kItemGlobals[5] = {&g_ReportCoverPage, &g_ReportInputData, &g_ReportStructuralCalc, &g_ReportSummary,
                              &g_ReportQuantities};

// Corner-hole counts are checked only for a rectangular shaft (shape 2) with corner type 3 that is
// not a special design; a null document counts as not special.
BOOL IsRectangularTypeThree(const CZelkoDoc* doc)
{
    return g_ShaftShape == 2 && !(doc && doc->m_bSpecialDesign) && g_CornerType == 3;
}

}  // namespace

BEGIN_MESSAGE_MAP(CReportOutputDlg, CDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_SHAPE_DXF, OnShapeDxf)
END_MESSAGE_MAP()

CReportOutputDlg::CReportOutputDlg(CWnd* parent, CZelkoDoc* doc) : CDialog(IDD, parent), m_pDoc(doc) {}

void CReportOutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kItemIds[i], m_checkItems[i]);
    DDX_Control(pDX, IDC_STEPS, m_listSteps);
    DDX_Control(pDX, IDC_SCALE, m_editScale);
    DDX_Control(pDX, IDC_SCALE_UNUSED, m_editUnused);
    DDX_Control(pDX, IDC_LEVELLING, m_comboLevelling);
    DDX_Control(pDX, IDC_THICKNESS, m_editThickness);
    DDX_Control(pDX, IDC_CORNER_CHOICE, m_comboCornerChoice);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kCornerIds[i], m_editCornerCounts[i]);
}

BOOL CReportOutputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // This may leave m_pDoc null; every later use of it tests for that.
    if (!m_pDoc) {
        if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
            m_pDoc = dynamic_cast<CZelkoDoc*>(frame->GetActiveDocument());
    }
    // Here a document counts as special only when its flag is exactly 1.
    const BOOL special = m_pDoc && m_pDoc->m_bSpecialDesign == 1;

    // An oval shaft whose lowest level becomes concrete takes the thickness of the levelling
    // concrete input (cm in conventional units, mm here).
    if (g_ShaftShape == 1 && g_LevellingConcreteMode == 1 && IsZeroTol(g_LevellingConcreteThickness))
        g_LevellingConcreteThickness = g_LevellingConcrete[0] * (g_UnitSystem == 0 ? 10 : 1);
    // The quantities item is set to 0 in the global right away, so it stays 0 even if the dialog
    // is cancelled.
    if (special) {
        g_ReportQuantities = 0;
        m_checkItems[4].EnableWindow(FALSE);
    }

    // The combo's item index is the levelling mode itself: 0 means nothing is done, 1 means the
    // level is replaced with concrete.
    m_comboLevelling.SetCurSel(g_LevellingConcreteMode);
    m_editThickness.SetDouble(kDrawnConcreteThicknessField.format, g_LevellingConcreteThickness);
    m_editScale.SetDouble(kDrawingScaleField.format, g_ShapeDxfScale);
    for (int i = 0; i < 4; ++i) m_editCornerCounts[i].SetInt(kCornerHoleCountField.format, g_CornerHoleCounts[kCornerSlot[i]]);
    m_comboCornerChoice.SetCurSel(g_CornerHoleChoice);
    for (int i = 0; i < 5; ++i) m_checkItems[i].SetCheck(*kItemGlobals[i] ? 1 : 0);

    // The template starts the corner controls disabled; only a rectangular shaft that is not
    // special enables them, with the choice combo for types 1 and 4 and the counts for type 3.
    if (g_ShaftShape == 2 && !special) {
        if (g_CornerType == 1 || g_CornerType == 4) m_comboCornerChoice.EnableWindow(TRUE);
        if (g_CornerType == 3)
            for (CFormatEdit& edit : m_editCornerCounts) edit.EnableWindow(TRUE);
    }
    if (special) GetDlgItem(IDC_SHAPE_DXF)->EnableWindow(FALSE);

    // The step list is filled only when there are vertical beams; its horizontal extent is the
    // widest name plus 20 pixels, so long names can be scrolled.
    if (g_VerticalBeamsPerSide > 0) {
        CClientDC dc(&m_listSteps);
        dc.SelectObject(GetFont());
        int widest = 0;
        // The clamp keeps the loop inside g_ConstructionSteps and g_ReportSteps whatever the
        // stored count is.
        const int steps = std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps);
        for (int i = 0; i < steps; ++i) {
            const int index = m_listSteps.InsertString(-1, g_ConstructionSteps[i].name);
            m_listSteps.SetCheck(index, g_ReportSteps[i] ? 1 : 0);
            widest = std::max(widest, int(dc.GetTextExtent(g_ConstructionSteps[i].name).cx));
        }
        m_listSteps.SetHorizontalExtent(widest + 20);
    }
    return TRUE;
}

void CReportOutputDlg::OnPaint()
{
    CPaintDC dc(this);  // the dialog draws nothing of its own
}

BOOL CReportOutputDlg::UsesStepList() const { return g_ShaftShape != 0 && g_VerticalBeamsPerSide != 0; }

CReportOutputDlg::Options CReportOutputDlg::ReadControls()
{
    Options o{};
    o.levellingMode = m_comboLevelling.GetCurSel();
    o.levellingThickness = m_editThickness.GetDouble(g_LevellingConcreteThickness);
    o.shapeScale = m_editScale.GetDouble(g_ShapeDxfScale);
    o.cornerHoleChoice = m_comboCornerChoice.GetCurSel();
    // The cast truncates, so an entry of 3.7 is read as 3; the counts go into the model's slots
    // through kCornerSlot.
    for (int i = 0; i < 4; ++i) o.cornerHoleCounts[kCornerSlot[i]] = static_cast<int>(m_editCornerCounts[i].GetDouble());
    for (int i = 0; i < 5; ++i) o.items[i] = m_checkItems[i].GetCheck();
    const int steps = std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps);
    // Steps past the stored count, or past the items in the list, keep their stored flags, so a
    // list left empty passes the stored choices through unchanged.
    for (int i = 0; i < kMaxConstructionSteps; ++i)
        o.steps[i] = i < steps && i < m_listSteps.GetCount() ? m_listSteps.GetCheck(i) : g_ReportSteps[i];
    return o;
}

BOOL CReportOutputDlg::Refuse(LPCTSTR message, int control)
{
    AfxMessageBox(message);
    // As a failed data check does: the user can type the value again at once (an edit's text
    // is selected, so typing replaces it).
    GotoDlgCtrl(GetDlgItem(control));
    return FALSE;
}

BOOL CReportOutputDlg::CheckConcrete(const Options& o)
{
    // A mode other than 0 needs a thickness that is not zero within tolerance.
    if (o.levellingMode != 0 && IsZeroTol(o.levellingThickness))
        return Refuse("コンクリートの厚さを入力してください。", IDC_THICKNESS);
    return TRUE;
}

BOOL CReportOutputDlg::CheckCornerHoles(const Options& o)
{
    if (!IsRectangularTypeThree(m_pDoc)) return TRUE;
    // The controls of kCornerIds: long side, short, long, short, in that order.
    for (int i = 0; i < 4; ++i) {
        const int count = o.cornerHoleCounts[kCornerSlot[i]];
        // The range comes from kDrawnCornerHoleCountField; the messages name 1 to 10 and tell the
        // long sides (even i) from the short ones.
        if (!IsInRange(count, kDrawnCornerHoleCountField))
            return Refuse(i % 2 == 0 ? "長辺のコーナー孔数を 1 ～10 の範囲で設定してください。"
                                     : "短辺のコーナー孔数を 1 ～10 の範囲で設定してください。",
                          kCornerIds[i]);
    }
    // Two counts too close: the first of the pair takes the focus.
    if (std::abs(o.cornerHoleCounts[2] - o.cornerHoleCounts[0]) < 2)
        return Refuse("長辺のコーナー孔数に２個の差をつけて入力してください。", IDC_CORNER_LONG_LEFT);
    // Slots 3 and 1 are the short-left and short-right counts. Counts of 4 and 5 differ by 1 and
    // are refused; 4 and 6 pass.
    if (std::abs(o.cornerHoleCounts[3] - o.cornerHoleCounts[1]) < 2)
        return Refuse("短辺のコーナー孔数に２個の差をつけて入力してください。", IDC_CORNER_SHORT_LEFT);
    return TRUE;
}

void CReportOutputDlg::Store(const Options& o, BOOL withSteps)
{
    BOOL changed = FALSE;
    // Each value is compared before it is assigned, so a dialog that changes nothing leaves the
    // project unmodified; doubles are compared exactly.
    auto set = [&changed](auto& global, auto value) {
        if (global != value) {
            global = value;
            changed = TRUE;
        }
    };
    set(g_LevellingConcreteMode, o.levellingMode);
    set(g_LevellingConcreteThickness, o.levellingThickness);
    set(g_ShapeDxfScale, o.shapeScale);
    set(g_CornerHoleChoice, o.cornerHoleChoice);
    // Options already holds the counts in the model's order, so they are copied slot for slot.
    for (int i = 0; i < 4; ++i) set(g_CornerHoleCounts[i], o.cornerHoleCounts[i]);
    for (int i = 0; i < 5; ++i) set(*kItemGlobals[i], o.items[i]);
    if (changed && m_pDoc) m_pDoc->SetModifiedFlag();
    // The printed steps are a choice of this report: they do not mark the project modified.
    if (withSteps)
        for (int i = 0; i < kMaxConstructionSteps; ++i) g_ReportSteps[i] = o.steps[i];
}

// The checks run as concrete, steps, corner holes, then items; the first one that fails decides
// the message and the focus, and nothing is stored.
BOOL CReportOutputDlg::StoreOptions()
{
    const Options o = ReadControls();
    if (!CheckConcrete(o)) return FALSE;
    const BOOL steps = UsesStepList();
    if (steps) {
        const int count = std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps);
        // With a clamped count of 0 the range is empty and none_of is true, so the report is
        // refused whenever the step list is in use.
        if (std::none_of(o.steps, o.steps + count, [](int checked) { return checked != 0; }))
            return Refuse("施工ステップのチェックを１個以上設定して下さい。", IDC_STEPS);
    }
    if (!CheckCornerHoles(o)) return FALSE;
    if (std::none_of(o.items, o.items + 5, [](int item) { return item != 0; }))
        return Refuse("計算書項目を１つ以上選択してください。", IDC_COVER);
    Store(o, steps);
    return TRUE;
}

BOOL CReportOutputDlg::StoreOptionsForDxf()
{
    const Options o = ReadControls();
    if (!CheckConcrete(o)) return FALSE;
    // A zero scale only brings a notice; it is not refused, and 0 is stored.
    if (IsZeroTol(o.shapeScale)) AfxMessageBox("Dxfファイルの出図倍率を自動設定します。");
    if (!CheckCornerHoles(o)) return FALSE;
    Store(o, FALSE);
    return TRUE;
}

void CReportOutputDlg::OnOK()
{
    if (!StoreOptions()) return;
    EndDialog(IDOK);
}

CString CReportOutputDlg::PathWithoutExtension(LPCTSTR path)
{
    CString p(path);
    const int dot = p.ReverseFind('.');
    // Only '/' is searched for. "C:/a.b/plan" keeps its whole path because its dot lies before the
    // last slash, while "C:/work/plan.zlk" gives "C:/work/plan".
    const int slash = p.ReverseFind('/');
    // No "." in the file name itself: the name has no extension to drop.
    if (dot < 0 || dot < slash) return p;
    return p.Left(dot);
}

void CReportOutputDlg::OnShapeDxf()
{
    // The path is built before the options are checked; with no document it becomes just
    // "_形状図.dxf".
    const CString path = PathWithoutExtension(m_pDoc ? static_cast<LPCTSTR>(m_pDoc->GetPathName()) : "") + "_形状図.dxf";
    if (!StoreOptionsForDxf()) return;
    // The drawing writer reports a file it could not write itself; success is told only after
    // the file was written completely.
    if (!WriteShapeDrawing(path, g_ShapeDxfScale, ShapeSheet::A1, m_pDoc ? m_pDoc->m_bSpecialDesign : FALSE)) return;
    AfxMessageBox("形状図のDXFファイル作成が正常に終了しました。\n\n[保存先ファイル名]：" + path);
}
