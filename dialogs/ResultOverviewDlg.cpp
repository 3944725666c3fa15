/*
 * Builds the result overview window: from the project's shaft shape and check options it picks
 * which table kinds get a tab, creates one read-only grid per kind over that kind's placeholder
 * control, and fills only the kinds that got a tab. kKinds gives each kind its caption,
 * placeholder and hint, while m_tabKinds maps a tab position back to its kind. Everything reached
 * through the tab control goes from tab position, through KindAt, to kind and then to grid.
 * OnInitDialog must run first: it sets the font every table is laid out with, creates the grids
 * and records the layout that OnSize follows.
 */
#include "dialogs/ResultOverviewDlg.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "ui/DialogFont.h"

using namespace OverviewTabKind;

namespace {

// What a kind needs beyond its grid: the tab caption, the dialog control whose place its grid
// takes, and the status hint shown while its tab is current.
struct KindInfo {
    LPCTSTR caption;
    int placeholder;
    LPCTSTR hint;
};

// Indexed by the OverviewTabKind value, so the rows must stay in the enum's order. Several kinds
// share a caption and hint and differ only in their placeholder. Each placeholder appears once,
// because each grid is created over its own.
const KindInfo kKinds[Count] = {
    {"側圧", 1064, " 側圧ﾃﾞｰﾀを表示"},
    {"側圧", 1065, " 側圧ﾃﾞｰﾀを表示"},
    {"外枠(座屈)", 1066, " 外枠の座屈に対する検討結果を表示"},
    {"外枠(曲げ圧縮力)", 1067, " 外枠の曲げ圧縮力に対する検討結果を表示"},
    {"外枠(曲げ圧縮力)", 1068, " 外枠の曲げ圧縮力に対する検討結果を表示"},
    {"外枠(圧縮力)", 1069, " 外枠の圧縮力に対する検討結果を表示"},
    {"縦梁", 1070, " 縦梁の断面検討結果を表示"},
    {"腹起し", 1071, " 腹起しの断面検討結果を表示"},
    {"切梁", 1076, " 切梁の断面検討結果を表示"},
    {"均しｺﾝｸﾘｰﾄ", 1073, " 均しｺﾝｸﾘｰﾄの応力照査結果を表示"},
    {"継手板", 1074, " 補強材継手部の断面検討結果を表示"},
    {"継手用ﾎﾞﾙﾄ", 1075, " 継手用ﾎﾞﾙﾄの断面検討結果を表示"},
    {"たわみ量", 1078, " たわみ量の断面検討結果を表示"},
    {"外枠(曲げ圧縮力)", 1072, " 外枠の曲げ圧縮力に対する検討結果を表示"},
};

// Guards every lookup that takes a kind from outside, such as the -1 that KindAt gives past the
// last tab.
bool IsKind(int kind) { return kind >= 0 && kind < Count; }

bool HasLevellingConcreteRow()
{
    // Bounded by both the stored count and the array size, so a count larger than kMaxStrutDepths
    // never reads past g_StrutDepths.
    for (int i = 0; i < g_StrutDepthCount && i < kMaxStrutDepths; ++i)
        if (g_StrutDepths[i].kind == SupportKind::LevellingConcrete) return true;
    return false;
}

}  // namespace

// ---- the dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CResultOverviewDlg, CInputPage)
ON_WM_SIZE()
END_MESSAGE_MAP()

CResultOverviewDlg::CResultOverviewDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None) {}

// Static lookups with no window needed; a kind outside 0..Count-1 gives null or 0 rather than
// indexing kKinds.
LPCTSTR CResultOverviewDlg::CaptionOf(int kind) { return IsKind(kind) ? kKinds[kind].caption : nullptr; }
int CResultOverviewDlg::PlaceholderOf(int kind) { return IsKind(kind) ? kKinds[kind].placeholder : 0; }
LPCTSTR CResultOverviewDlg::HintOf(int kind) { return IsKind(kind) ? kKinds[kind].hint : nullptr; }

void CResultOverviewDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_Tab);
    DDX_Control(pDX, IDOK, m_OkButton);
}

void CResultOverviewDlg::AddTab(int kind)
{
    // Keeps m_tabKinds in bounds. The kind itself is not checked and indexes kKinds directly, so
    // callers pass only enum values.
    if (m_nTabCount >= kMaxTabs) return;
    m_Tab.InsertItem(m_nTabCount, kKinds[kind].caption);
    m_tabKinds[m_nTabCount++] = kind;
}

BOOL CResultOverviewDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    const int shape = g_ShaftShape;
    const bool rectangular = shape == ShaftShape::Rectangular;
    const bool circular = shape == ShaftShape::Circular;

    // The side-pressure tab is added unconditionally, so tab 0 exists and m_tabKinds[0] below is
    // valid. For example, a circular shaft with the Coulomb method, no bending check and separate
    // compression gets three tabs: Coulomb side pressure, buckling and axial stress.
    AddTab(g_EarthPressureMethod != EarthPressureMethod::AtRest ? SidePressureCoulombTable : SidePressureAtRestTable);
    if (!rectangular) AddTab(BucklingTable);
    // A circular shaft gets a frame-stress-type tab only when its bending compression check is on.
    // Otherwise one of the three judgement or stress tables is picked by shape and compression
    // mode.
    if (!circular || g_BendingCompressionCheck != 0) {
        if (rectangular) AddTab(RectJudgementTable);
        else if (shape == ShaftShape::Oval && g_CompressionCheckMode == CompressionCheck::WithBending)
            AddTab(OvalJudgementTable);
        else AddTab(FrameStressTable);
    }
    if (!rectangular && g_CompressionCheckMode == CompressionCheck::Separate) AddTab(AxialStressTable);
    // The member tables need vertical beams on a non-circular shaft; wales appear only on an oval
    // shaft that has them.
    if (!circular && g_VerticalBeamsPerSide != 0) {
        AddTab(VerticalBeamTable);
        if (g_NoWales == 0 && shape == ShaftShape::Oval) AddTab(WaleTable);
        AddTab(StrutTable);
        if (HasLevellingConcreteRow()) AddTab(LevellingConcreteTable);
    }
    // Joint tables belong only to a rectangular shaft without vertical beams, so they never share
    // a dialog with the member tables.
    if (rectangular && g_VerticalBeamsPerSide == 0) {
        AddTab(JointPlateTable);
        AddTab(JointBoltTable);
        AddTab(DeflectionTable);
    }
    m_Tab.SetCurSel(0);

    CFont font;
    // m_lf must be filled before FillKind, since every table's layout measures with this font.
    CopyWindowFont(this, &font, &m_lf);
    // Every kind's grid is created, with or without a tab, so GridOf and OnSize meet a window for
    // any kind whose creation succeeded.
    for (int kind = 0; kind < Count; ++kind) {
        m_grids[kind].m_nDefaultColWidth = 10;
        m_grids[kind].CreateFromControl(this, kKinds[kind].placeholder, 2, 2, 1, 1);
    }
    // Only tabbed kinds are filled, in tab order.
    for (int tab = 0; tab < m_nTabCount; ++tab) FillKind(m_tabKinds[tab]);
    CResultGrid& first = m_grids[m_tabKinds[0]];
    if (first.IsWindow()) first.ShowWindow(SW_SHOW);

    // Every grid lies where the one on 1064 lies, and stretches as it does.
    RecordLayout();
    AnchorControls({IDOK}, AnchorMode::CenterHMoveDown);
    AnchorControls({IDC_TAB}, AnchorMode::StretchBoth);
    for (const KindInfo& k : kKinds) AnchorControls({k.placeholder}, AnchorMode::StretchBoth);
    return TRUE;
}

// A grid whose creation failed is skipped. Both side-pressure kinds share one filler that takes
// the method, and the frame-stress and axial tables share one that takes a bending flag of 1 or 0.
void CResultOverviewDlg::FillKind(int kind)
{
    CResultGrid& grid = m_grids[kind];
    if (!grid.IsWindow()) return;
    switch (kind) {
    case SidePressureAtRestTable:
    case SidePressureCoulombTable: FillSidePressureGrid(grid, g_EarthPressureMethod); break;
    case BucklingTable: FillBucklingGrid(grid); break;
    case FrameStressTable: FillFrameStressGrid(grid, 1); break;
    case RectJudgementTable: FillRectJudgementGrid(grid); break;
    case AxialStressTable: FillFrameStressGrid(grid, 0); break;
    case VerticalBeamTable: FillVerticalBeamGrid(grid); break;
    case WaleTable: FillWaleGrid(grid); break;
    case StrutTable: FillStrutGrid(grid); break;
    case LevellingConcreteTable: FillLevellingConcreteGrid(grid); break;
    case JointPlateTable: FillJointPlateGrid(grid); break;
    case JointBoltTable: FillJointBoltGrid(grid); break;
    case DeflectionTable: FillDeflectionGrid(grid); break;
    case OvalJudgementTable: FillOvalJudgementGrid(grid); break;
    }
}

void CResultOverviewDlg::OnSize(UINT type, int cx, int cy)
{
    CInputPage::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnInitDialog records the layout; grids are resized only after
    // that. Hidden grids are resized too, so they fit when their tab is shown.
    if (!m_layout.IsRecorded()) return;
    for (CResultGrid& grid : m_grids)
        if (grid.IsWindow()) grid.UpdateLayout();
}

void CResultOverviewDlg::ShowFocusedGrid(BOOL show)
{
    // GetCurFocus gives a tab position, which KindAt turns into a kind; -1 past the tabs is
    // filtered out by IsKind.
    const int kind = KindAt(m_Tab.GetCurFocus());
    if (IsKind(kind) && m_grids[kind].IsWindow()) m_grids[kind].ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CResultOverviewDlg::ShowFocusedHint()
{
    const int kind = KindAt(m_Tab.GetCurFocus());
    if (IsKind(kind)) SetHint(kKinds[kind].hint);
}

// ---- shared layout of the tables -------------------------------------------------------------------

void CResultOverviewDlg::SelectHeader(CResultGrid& grid, int col)
{
    // A rectangle with left equal to right and top equal to bottom covers the single cell at
    // column col in header row 0.
    const RECT one{col, 0, col, 0};
    grid.SetSelection(&one);
}
