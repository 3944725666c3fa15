/*
 * Runs the main window. It sizes and centres the window, builds the toolbar and the status bar,
 * and splits the client area into the document template's tree view and a CScaleView. The columns
 * get minimum widths measured from the tree's top items and from the figure pane. The status panes
 * are refreshed through update-command-UI handlers from the globals g_UnitSystem and g_ShaftShape
 * and from the document's flags. The shape pane's handler also keeps the title's modified mark.
 * The report command runs the three registered report steps in order, and the free functions find
 * the frame and the single document.
 */
#include "app/MainFrame.h"

#include <algorithm>
#include <cstring>

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ManualPDF.h"
#include "app/PageRules.h"
#include "app/ScaleView.h"
#include "calc/Enums.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "framework/core/Paths.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Resource.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "ui/DialogFont.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_UNIT, OnUpdateUnitPane)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_DESIGN, OnUpdateDesignPane)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SHAPE, OnUpdateShapePane)
    ON_WM_DESTROY()
    ON_COMMAND(ID_REPORT_OUTPUT, OnReportOutput)
    ON_UPDATE_COMMAND_UI(ID_REPORT_OUTPUT, OnUpdateReportOutput)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR, OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateViewStatusBar)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

namespace {

// Room left and right of an item's text in the tree.
constexpr int kPaneTextMargin = 4;

// Fixed start size of 640×480; PreCreateWindow centres it on the screen.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
// Position of 外枠, the last fixed item of the 条件 menu (submenu 1).
constexpr UINT kLastFixedConditionItem = 8;
// The pages every shape has; the menu's tail lists the rest.
constexpr size_t kCommonPages = 7;

// ID_SEPARATOR makes pane 0 the stretching message pane where the idle text goes; the other three
// panes are filled by the OnUpdate handlers.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_UNIT, ID_INDICATOR_DESIGN, ID_INDICATOR_SHAPE};

}  // namespace

// Null when there is no main window or it is not a CMainFrame.
CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CZelkoDoc* GetZelkoDocument()
{
    CWinApp* app = AfxGetApp();
    CDocTemplate* docTemplate = app ? app->GetFirstDocTemplate() : nullptr;
    // Only the first template is asked, and only for its single document; null at any missing step
    // or when that document is not a CZelkoDoc.
    return docTemplate ? dynamic_cast<CZelkoDoc*>(docTemplate->GetOnlyDocument()) : nullptr;
}

// Creating the frame resets the global shape to Circular, before any project is opened.
CMainFrame::CMainFrame() { g_ShaftShape = ShaftShape::Circular; }

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.cx = kFrameWidth;
    cs.cy = kFrameHeight;
    // On a 1920×1080 screen this gives x = (1920 − 640) / 2 = 640 and y = (1080 − 480) / 2 = 300;
    // a screen smaller than the frame gives a negative position.
    cs.x = (GetSystemMetrics(SM_CXSCREEN) - kFrameWidth) / 2;
    cs.y = (GetSystemMetrics(SM_CYSCREEN) - kFrameHeight) / 2;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    SetTitle(AfxGetAppName());
    // From here UpdateViews may refresh the views; OnDestroy clears the flag again.
    m_bCreated = 1;

    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    m_wndToolBar.SetWindowText("標準");

    LOGFONT status{};
    status.lfHeight = -12;  // 9 points on a 96-dpi screen
    status.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(status.lfFaceName, "ＭＳ ゴシック");
    m_fontStatus.CreateFontIndirect(&status);
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR)) return -1;
    // No redraw now; RecalcLayout at the end lays the bars out.
    m_wndStatusBar.SetFont(&m_fontStatus, FALSE);
    if (!m_wndStatusBar.SetIndicators(kIndicators, (int)(sizeof kIndicators / sizeof kIndicators[0])))
        return -1;
    CString idle;
    // Pane 0 gets the framework's idle string only when that resource exists.
    if (AfxLoadString(AFX_IDS_IDLEMESSAGE, idle)) m_wndStatusBar.SetPaneText(0, idle, FALSE);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    // Docking has to be enabled on both the bar and the frame before DockControlBar can place the
    // bar.
    DockControlBar(&m_wndToolBar);

    CManualPDF::Install(this);
    RecalcLayout();
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    CRect client;
    GetClientRect(&client);
    // Both panes start at a quarter of the client width, e.g. 150 pixels for a 600-pixel client;
    // the last column then takes what the first leaves.
    CSize pane(client.Width() / 4, client.Height());
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    // The left pane's class comes from the document template's creation context; without it no
    // client is built and frame creation fails.
    CRuntimeClass* treeClass = context ? context->m_pNewViewClass : nullptr;
    if (!treeClass || !m_wndSplitter.CreateView(0, 0, treeClass, pane, context)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CScaleView), pane, context)) return FALSE;
    // The tree never scrolls sideways; KeepPanesReadable gives its column a minimum wide enough
    // for the top items instead.
    if (CWnd* tree = m_wndSplitter.GetPane(0, 0)) tree->ShowScrollBar(SB_HORZ, FALSE);
    KeepPanesReadable();
    return TRUE;
}

void CMainFrame::KeepPanesReadable()
{
    // Stays 0, so the column has no minimum, when pane 0 is not a CTreeView.
    int treeMin = 0;
    if (auto* view = dynamic_cast<CTreeView*>(m_wndSplitter.GetPane(0, 0))) {
        // The top items whole, after their button and icon, beside a vertical scroll bar.
        CTreeCtrl& tree = view->GetTreeCtrl();
        CClientDC dc(view);
        CFont* font = view->GetFont();
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        const CImageList* images = tree.GetImageList(TVSIL_NORMAL);
        // 16 pixels is assumed when the tree has no normal image list.
        const int icon = images ? (int)images->GetImageSize().cx : 16;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            treeMin = std::max(treeMin, (int)dc.GetTextExtent(tree.GetItemText(item)).cx);
        // With a widest text of 80 px, 16-px icons and a 17-px scroll bar: 80 + 32 + 8 + 17 = 137
        // pixels.
        treeMin += 2 * icon + 2 * kPaneTextMargin + ::GetSystemMetrics(SM_CXVSCROLL);
        if (old) dc.SelectObject(old);
    }
    int current = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(0, current, minimum);
    // Only the minimum changes; the current width is written back unchanged.
    m_wndSplitter.SetColumnInfo(0, current, treeMin);
    KeepFigureReadable();
}

void CMainFrame::KeepFigureReadable()
{
    CWnd* figure = m_wndSplitter.GetPane(0, 1);
    if (!figure) return;
    int figureMin = 0;
    {
        CClientDC dc(figure);
        // The DC lives only in this block, so it is released before the splitter lays out again.
        figureMin = ScaleFigurePaneMinWidth(&dc);
    }
    int current = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(1, current, minimum);
    // No relayout when the minimum is already right, so repeated calls cost nothing.
    if (figureMin == minimum) return;
    // The last column's ideal width is never used: it takes what the columns before it leave.
    m_wndSplitter.SetColumnInfo(1, 0, figureMin);
    m_wndSplitter.RecalcLayout();
}

void CMainFrame::OnDestroy()
{
    m_bCreated = 0;
    CFrameWnd::OnDestroy();
}

void CMainFrame::RebuildConditionsMenu()
{
    CMenu* menu = GetMenu();
    CMenu* conditions = menu ? menu->GetSubMenu(1) : nullptr;
    if (!conditions) return;
    // Deleting from the end backwards keeps the lower positions valid; with 12 items, positions
    // 11, 10 and 9 go and positions 0 to 8 stay.
    for (int pos = (int)conditions->GetMenuItemCount() - 1; pos > (int)kLastFixedConditionItem; --pos)
        conditions->DeleteMenu((UINT)pos, MF_BYPOSITION);
    std::vector<UINT> pages = PagesOfShape(g_ShaftShape);
    // Pages past the first kCommonPages of the shape's list are appended; a list of seven or fewer
    // adds nothing.
    for (size_t i = kCommonPages; i < pages.size(); ++i)
        conditions->AppendMenu(MF_STRING, pages[i], PageMenuText(pages[i]));
    DrawMenuBar();
}

void CMainFrame::SetStatusText(int pane, LPCTSTR text, BOOL update) { m_wndStatusBar.SetPaneText(pane, text, update); }

void CMainFrame::CreateFrameFont(CFont* font)
{
    if (!font) return;
    LOGFONT lf;
    CopyWindowFont(&m_wndStatusBar, font, &lf);
}

void CMainFrame::ActivateTreePane()
{
    // Activates the tree pane only when it is a CView, with notification of the change.
    if (CView* tree = dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 0))) SetActiveView(tree, TRUE);
}

void CMainFrame::UpdateViews()
{
    // Ignored before OnCreate has run and after OnDestroy.
    if (m_bCreated != 1) return;
    if (CDocument* doc = GetActiveDocument()) doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnUpdateUnitPane(CCmdUI* ui)
{
    // For any other unit value the pane keeps the text it had.
    if (g_UnitSystem == UnitSystem::Conventional) ui->SetText(" 従来単位 ");
    else if (g_UnitSystem == UnitSystem::SI) ui->SetText(" ＳＩ単位 ");
    ui->Enable(TRUE);
}

void CMainFrame::OnUpdateDesignPane(CCmdUI* ui)
{
    CZelkoDoc* doc = dynamic_cast<CZelkoDoc*>(GetActiveDocument());
    // Either special flag alone is enough to show the special-design label.
    BOOL special = doc && (doc->m_bSpecialDesign || doc->m_bSpecialSections);
    ui->SetText(special ? " 特殊設計 " : " 標準設計 ");
    ui->Enable(TRUE);
}

void CMainFrame::OnUpdateShapePane(CCmdUI* ui)
{
    switch (g_ShaftShape) {
    case ShaftShape::Circular: ui->SetText(" 円形立坑 "); break;
    case ShaftShape::Oval: ui->SetText("小判形立坑"); break;
    case ShaftShape::Rectangular: ui->SetText(" 矩形立坑 "); break;
    // An unknown shape leaves the pane text as it was.
    default: break;
    }
    ui->Enable(TRUE);

    // The title ends in "*" exactly while the project is modified.
    CDocument* doc = GetActiveDocument();
    CString title;
    GetWindowText(title);
    // Only the last character is checked for the mark.
    BOOL marked = !title.IsEmpty() && title[title.GetLength() - 1] == '*';
    if (doc && doc->IsModified()) {
        // This runs in every update pass of the shape pane, so the mark follows the document:
        // "name" becomes "name*" while modified, and Left(length − 1) strips the one mark again
        // after saving.
        if (!marked) SetWindowText(title + "*");
    } else if (marked) {
        SetWindowText(title.Left(title.GetLength() - 1));
    }
}

// Enabled only while all three report steps are registered.
void CMainFrame::OnUpdateReportOutput(CCmdUI* ui) { ui->Enable(GetReportSteps().IsComplete()); }

void CMainFrame::OnReportOutput()
{
    CZelkoDoc* doc = dynamic_cast<CZelkoDoc*>(GetActiveDocument());
    // Falls back to the template's document when no view is active.
    if (!doc) doc = GetZelkoDocument();
    if (!doc) return;
    // Stops before the dialog opens when there are no complete results.
    if (!doc->AreResultsComplete()) {
        AfxMessageBox("計算結果がありません。再計算を実行してください。", MB_OK);
        return;
    }
    // A copy: the steps stay whole while they run.
    ReportSteps steps = GetReportSteps();
    if (!steps.IsComplete()) return;
    // IDOK is 1, runDialog's stored-choices code; cancel or any other code ends the command.
    if (steps.runDialog() != IDOK) return;
    // The drawing goes to the work folder, from where the report takes it; without the folder
    // there is no drawing, but the report is still written and says so in the figure's place.
    BOOL drawn = FALSE;
    const CString folder = GetWorkFolder();
    if (!folder.IsEmpty()) {
        // The file name is appended directly to the folder string.
        const CString path = folder + "keijyo.dxf";
        // The drawing of an earlier project must never reach this report.
        if (AfxFileExists(path)) AfxDeleteFile(path);
        // Counts as drawn only when the step reports success and the file exists afterwards.
        drawn = steps.writeShapeDrawing(path, doc->m_bSpecialDesign) && AfxFileExists(path);
    }
    // The quantity chapter prints what this drawing counted: nothing of an earlier run or
    // project when there is no drawing.
    if (!drawn) ResetQuantityTally();
    // Report unit 0 for SI, 1 for every other unit system.
    steps.writeReport(doc, g_UnitSystem == UnitSystem::SI ? 0 : 1, drawn);
}

// FALSE shows or hides the bar at once instead of delaying it.
void CMainFrame::OnViewToolBar() { ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE); }

void CMainFrame::OnViewStatusBar() { ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.IsWindowVisible(), FALSE); }

void CMainFrame::OnUpdateViewToolBar(CCmdUI* ui)
{
    BOOL shown = m_wndToolBar.IsWindowVisible();
    ui->SetCheck(shown);
    // In a menu the item is also checked by position, besides SetCheck.
    if (ui->m_pMenu) ui->m_pMenu->CheckMenuItem(ui->m_nIndex, MF_BYPOSITION | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* ui)
{
    BOOL shown = m_wndStatusBar.IsWindowVisible();
    ui->SetCheck(shown);
    if (ui->m_pMenu) ui->m_pMenu->CheckMenuItem(ui->m_nIndex, MF_BYPOSITION | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void CMainFrame::OnDropFiles(HDROP drop)
{
    // The first file opens as one named on the command line; a name of any length.
    UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    CString path;
    if (count > 0) {
        // A null buffer returns the name's length without its terminator, so the buffer gets one
        // more character.
        UINT length = DragQueryFile(drop, 0, nullptr, 0);
        std::vector<char> buffer(length + 1);
        DragQueryFile(drop, 0, buffer.data(), length + 1);
        path = buffer.data();
    }
    // The drop handle is released on every path, including an empty drop, before anything is
    // opened.
    DragFinish(drop);
    if (path.IsEmpty()) return;
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(path);
    // The menu tail is rebuilt for the current global shape whether or not the open succeeded.
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildConditionsMenu();
}
