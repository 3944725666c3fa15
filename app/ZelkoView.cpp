/*
 * Shows the input tree and runs its commands. BuildTree fills the tree from PagesOfShape for the
 * global shaft shape, then adds the fixed action items, and records each command with its tree
 * handle in m_items, which every later lookup and icon refresh walks. RefreshTreeState sets each
 * item's icon from IsCommandEnabled, then updates the frame's views and forces an idle pass, so
 * the menus and the toolbar apply the same test through OnUpdateCommand. A double click or Enter
 * posts the selected item's command to the frame, as a menu choice would. Page handlers go through
 * OpenPage, which runs each page between BeforePage and AfterPage; AfterPage resets
 * shape-dependent globals and rebuilds or refreshes the tree.
 */
#include "app/ZelkoView.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/PageRules.h"
#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "framework/ui/DC.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"
#include "model/ProjectModel.h"
#include "stages/UnitSystemStage.h"

// Lets the single-document template create the view from RUNTIME_CLASS(CZelkoView).
IMPLEMENT_DYNCREATE(CZelkoView, CTreeView)

#define ZELKO_PAGE_COMMAND(id, fn) ON_COMMAND(id, fn) ON_UPDATE_COMMAND_UI(id, OnUpdateCommand)

BEGIN_MESSAGE_MAP(CZelkoView, CTreeView)
    ZELKO_PAGE_COMMAND(ID_SHAFT_TYPE, OnShaftType)
    ZELKO_PAGE_COMMAND(ID_DESIGN_CONDITIONS, OnDesignConditions)
    ZELKO_PAGE_COMMAND(ID_GROUND_WATER, OnGroundWater)
    ZELKO_PAGE_COMMAND(ID_SOIL_CONDITIONS, OnSoilConditions)
    ZELKO_PAGE_COMMAND(ID_SOIL_LAYERS, OnSoilLayers)
    ZELKO_PAGE_COMMAND(ID_EARTH_PRESSURE_CORRECTION, OnEarthPressureCorrection)
    ZELKO_PAGE_COMMAND(ID_OUTER_FRAME, OnOuterFrame)
    ZELKO_PAGE_COMMAND(ID_STRUT_DEPTHS, OnStrutDepths)
    ZELKO_PAGE_COMMAND(ID_CONSTRUCTION_STEPS, OnConstructionSteps)
    ZELKO_PAGE_COMMAND(ID_VERTICAL_BEAM, OnVerticalBeam)
    ZELKO_PAGE_COMMAND(ID_WALES, OnWales)
    ZELKO_PAGE_COMMAND(ID_STRUTS, OnStruts)
    ZELKO_PAGE_COMMAND(ID_LEVELLING_CONCRETE, OnLevellingConcrete)
    ZELKO_PAGE_COMMAND(ID_JOINT_POSITIONS, OnJointPositions)
    ZELKO_PAGE_COMMAND(ID_REINFORCEMENT_JOINTS, OnReinforcementJoints)
    ZELKO_PAGE_COMMAND(ID_LINER_PLATE_CATALOGUE, OnLinerPlateCatalogue)
    ZELKO_PAGE_COMMAND(ID_STEEL_SECTION_CATALOGUE, OnSteelSectionCatalogue)
    ZELKO_PAGE_COMMAND(ID_RECALCULATE, OnRecalculate)
    ZELKO_PAGE_COMMAND(ID_SHOW_RESULTS, OnShowResults)
    ZELKO_PAGE_COMMAND(ID_RING_MEMBER_TABLE, OnRingMemberTable)
    ZELKO_PAGE_COMMAND(ID_PLATE_THICKNESS_TABLE, OnPlateThicknessTable)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(NM_RETURN, OnReturn)
END_MESSAGE_MAP()

namespace {

// The icons of the image list, in the order of CZelkoView::TreeImage.
const UINT kIcons[] = {IDI_TREE_INPUT, IDI_TREE_PAGE, IDI_TREE_CALC_OUTPUT, IDI_TREE_RECALC,
                       IDI_TREE_RESULTS, IDI_TREE_REPORT, IDI_TREE_BLANK};

// A fixed item under the output root; its command also serves as the item's data and as its key in
// m_items.
struct ActionItem {
    UINT command;
    const char* text;
};
// The order here is the order of the items under "計算・出力"; a command added here needs a case in
// EnabledImage, or it gets the page icon.
const ActionItem kActions[] = {
    {ID_RECALCULATE, "再計算の実行"},
    {ID_SHOW_RESULTS, "計算結果の表示"},
    {ID_REPORT_OUTPUT, "計算書の出力"},
};

// The command states of the menus and the toolbar follow at once.
void IdleUpdate()
{
    // OnIdle(0) runs the update-UI pass at once instead of waiting for the message loop to go
    // idle; it is skipped when there is no application object.
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}

}  // namespace

// Null when no document is attached or the document is not a CZelkoDoc.
CZelkoDoc* CZelkoView::GetDocument() const { return dynamic_cast<CZelkoDoc*>(CView::GetDocument()); }

int CZelkoView::OnCreate(LPCREATESTRUCT cs)
{
    // Returning -1 makes window creation fail, so nothing below runs on a failed create.
    if (CView::OnCreate(cs) == -1) return -1;
    m_imageList.Create(16, 16, ILC_MASK, 0, 1);
    // The icons go in the order of kIcons, so an image's index equals its TreeImage value:
    // kImageDisabled (6) is the seventh icon, IDI_TREE_BLANK. Without an application object a null
    // icon still takes its slot, which keeps the indices aligned.
    for (UINT icon : kIcons)
        m_imageList.Add(AfxGetApp() ? AfxGetApp()->LoadIcon(icon) : nullptr);
    // The tree is built once here from the current shape and again in OnInitialUpdate, once a
    // document is attached.
    BuildTree(g_ShaftShape);
    RefreshTreeState();
    return 0;
}

void CZelkoView::OnInitialUpdate()
{
    CTreeView::OnInitialUpdate();
    // The buttons and lines are added before the rebuild, so the roots appear expanded with their
    // connecting lines.
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    BuildTree(g_ShaftShape);
    RefreshTreeState();
}

// The standard print preparation; the begin/end printing and OnDraw overrides are empty.
BOOL CZelkoView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CZelkoView::BuildTree(int shape)
{
    CTreeCtrl& tree = GetTreeCtrl();
    // The image list is attached before any item is inserted, so each item's image index refers to
    // the icons loaded in OnCreate.
    tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    // The tree, both roots and m_items are cleared together, so no stale handle survives for
    // ItemToCommand or RefreshTreeState to use.
    tree.DeleteAllItems();
    UpdateWindow();
    m_hInputRoot = m_hOutputRoot = nullptr;
    m_items.clear();

    std::vector<UINT> pages = PagesOfShape(shape);
    // For an unknown shape the tree stays empty with null roots and an empty m_items, so
    // RefreshTreeState then changes no icons.
    if (pages.empty()) return;
    m_hInputRoot = tree.InsertItem("入力", kImageInputRoot, kImageInputRoot);
    for (UINT page : pages) {
        HTREEITEM item = tree.InsertItem(PageTreeText(page), kImagePage, kImagePage, m_hInputRoot);
        // The item data duplicates the command held in m_items; lookups in this file use m_items.
        tree.SetItemData(item, page);
        m_items.push_back({page, item});
    }
    m_hOutputRoot = tree.InsertItem("計算・出力", kImageOutputRoot, kImageOutputRoot);
    for (const ActionItem& action : kActions) {
        // Each item is first given its enabled icon; the caller's RefreshTreeState then switches
        // disabled ones to kImageDisabled.
        int image = EnabledImage(action.command);
        HTREEITEM item = tree.InsertItem(action.text, image, image, m_hOutputRoot);
        tree.SetItemData(item, action.command);
        m_items.push_back({action.command, item});
    }
    // Both roots are expanded so every item shows without a click.
    tree.Expand(m_hInputRoot, TVE_EXPAND);
    tree.Expand(m_hOutputRoot, TVE_EXPAND);
}

int CZelkoView::EnabledImage(UINT command)
{
    // For example ID_SHOW_RESULTS maps to kImageResults (4); every page command falls to
    // kImagePage (1).
    switch (command) {
    case ID_RECALCULATE: return kImageRecalc;
    case ID_SHOW_RESULTS: return kImageResults;
    case ID_REPORT_OUTPUT: return kImageReport;
    default: return kImagePage;
    }
}

BOOL CZelkoView::IsCommandEnabled(UINT command)
{
    switch (command) {
    case ID_RECALCULATE:
    // Recalculation and results only need an entry in the view-command table, and the report only
    // needs its steps complete; no page rule is checked for these.
    case ID_SHOW_RESULTS: return HasViewCommand(command);
    case ID_REPORT_OUTPUT: return GetReportSteps().IsComplete();
    case ID_LINER_PLATE_CATALOGUE:
    case ID_STEEL_SECTION_CATALOGUE:
    case ID_PLATE_THICKNESS_TABLE:
    // The catalogues and the tables only need a runner; they have no page rule.
    case ID_RING_MEMBER_TABLE: return HasPageRunner(command);
    // An input page needs both its rule to hold and a runner for its dialog.
    default: return PageRuleHolds(command) && HasPageRunner(command);
    }
}

void CZelkoView::RefreshTreeState()
{
    CTreeCtrl& tree = GetTreeCtrl();
    for (const Item& item : m_items) {
        // A disabled item shows kImageDisabled whatever its kind; an enabled one gets its own icon
        // back.
        int image = IsCommandEnabled(item.command) ? EnabledImage(item.command) : kImageDisabled;
        tree.SetItemImage(item.handle, image, image);
    }
    // The frame's views are updated only when the parent frame is a CMainFrame.
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->UpdateViews();
    IdleUpdate();
}

UINT CZelkoView::ItemToCommand(HTREEITEM item) const
{
    // This is a linear search; the roots are not in m_items, so they give 0.
    for (const Item& i : m_items)
        if (i.handle == item) return i.command;
    return 0;
}

HTREEITEM CZelkoView::CommandToItem(UINT command) const
{
    for (const Item& i : m_items)
        if (i.command == command) return i.handle;
    return nullptr;
}

void CZelkoView::OnDoubleClick(NMHDR*, LRESULT* result)
{
    // The selected item is used, not the one under the cursor; 0 (a root or nothing selected)
    // posts nothing.
    UINT command = ItemToCommand(GetTreeCtrl().GetSelectedItem());
    // The command is posted rather than sent, so the page opens after this notification returns,
    // through the frame's normal command routing.
    if (command)
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_COMMAND, command, 0);
    *result = 0;
}

// Enter on an item behaves exactly like a double click.
void CZelkoView::OnReturn(NMHDR* header, LRESULT* result) { OnDoubleClick(header, result); }

// One handler serves every command in the message map, so the menu and toolbar state matches the
// tree icons.
void CZelkoView::OnUpdateCommand(CCmdUI* ui) { ui->Enable(IsCommandEnabled(ui->m_nID)); }

// ---- the page commands and the wizard ---------------------------------------------------------

int CZelkoView::OpenPage(UINT command)
{
    // Stays -1 when the first page has no runner, which tells the caller that no page was shown.
    int endCode = -1;
    // One page after the other: ≫ and ≪ lead on until a page ends with OK or Cancel, a page
    // has no neighbour that way, or the neighbour's dialog does not exist yet.
    for (UINT page = command; page != 0 && HasPageRunner(page); page = WizardNeighbour(page, endCode)) {
        // The wizard loop around this body ends at page 0 or at a page without a runner;
        // WizardNeighbour picks the next page from the last end code.
        BeforePage(page);
        // The shape is captured before the page runs, so AfterPage can tell whether the shaft-type
        // page changed it.
        const int shapeBefore = g_ShaftShape;
        endCode = RunPageRunner(page);
        AfterPage(page, endCode, shapeBefore);
    }
    return endCode;
}

void CZelkoView::BeforePage(UINT command)
{
    // The unit system is passed to the library before the design-conditions page opens.
    if (command == ID_DESIGN_CONDITIONS) TellLibraryTheUnitSystem();
}

void CZelkoView::AfterPage(UINT command, int endCode, int shapeBefore)
{
    const BOOL cancelled = endCode == IDCANCEL;
    CMainFrame* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
    switch (command) {
    case ID_SHAFT_TYPE:
        if (!cancelled) {
            // A new shape resets the wale count and the vertical-beam defaults: an oval shaft gets
            // 2 beams per side and compression checked with bending, any other shape 0 beams per
            // side.
            if (g_ShaftShape != shapeBefore) {
                g_NoWales = 1;
                if (g_ShaftShape == ShaftShape::Oval) {
                    g_VerticalBeamsPerSide = 2;
                    g_CompressionCheckMode = CompressionCheck::WithBending;
                } else {
                    g_VerticalBeamsPerSide = 0;
                }
                // The conditions menu is rebuilt only when the shape changed.
                if (frame) frame->RebuildConditionsMenu();
            }
            // The tree is rebuilt after every confirmed page, even with the same shape, since its
            // pages depend on the shape.
            BuildTree(g_ShaftShape);
            RefreshTreeState();
        }
        // The library follows the unit system the page may have changed, also after Cancel.
        TellLibraryTheUnitSystem();
        // Runs after Cancel too, so the command states follow the unit system that was just passed
        // on.
        IdleUpdate();
        break;
    case ID_OUTER_FRAME:
        if (!cancelled) {
            // After a confirmed outer-frame page the conditions menu is rebuilt before the icons
            // are refreshed.
            if (frame) frame->RebuildConditionsMenu();
            RefreshTreeState();
        }
        IdleUpdate();
        break;
    case ID_STRUT_DEPTHS:
        if (!cancelled) {
            // After Cancel nothing is refreshed here; otherwise RefreshTreeState's own idle pass
            // updates the commands.
            if (frame) frame->RebuildConditionsMenu();
            RefreshTreeState();
        }
        break;
    // The other pages refresh the icons even after Cancel, since an earlier page of the same walk
    // may have changed data.
    default: RefreshTreeState(); break;
    }
}

// Each handler starts the walk at its own page; the walk may move on to other pages.
void CZelkoView::OnShaftType() { OpenPage(ID_SHAFT_TYPE); }
void CZelkoView::OnDesignConditions() { OpenPage(ID_DESIGN_CONDITIONS); }
void CZelkoView::OnGroundWater() { OpenPage(ID_GROUND_WATER); }
void CZelkoView::OnSoilConditions() { OpenPage(ID_SOIL_CONDITIONS); }
void CZelkoView::OnSoilLayers() { OpenPage(ID_SOIL_LAYERS); }
void CZelkoView::OnEarthPressureCorrection() { OpenPage(ID_EARTH_PRESSURE_CORRECTION); }
void CZelkoView::OnOuterFrame() { OpenPage(ID_OUTER_FRAME); }
void CZelkoView::OnStrutDepths() { OpenPage(ID_STRUT_DEPTHS); }
void CZelkoView::OnConstructionSteps() { OpenPage(ID_CONSTRUCTION_STEPS); }
void CZelkoView::OnVerticalBeam() { OpenPage(ID_VERTICAL_BEAM); }
void CZelkoView::OnWales() { OpenPage(ID_WALES); }
void CZelkoView::OnStruts() { OpenPage(ID_STRUTS); }
void CZelkoView::OnLevellingConcrete() { OpenPage(ID_LEVELLING_CONCRETE); }
void CZelkoView::OnJointPositions() { OpenPage(ID_JOINT_POSITIONS); }
void CZelkoView::OnReinforcementJoints() { OpenPage(ID_REINFORCEMENT_JOINTS); }

// ---- the other commands ----------------------------------------------------------------------

void CZelkoView::OnLinerPlateCatalogue() { RunPageRunner(ID_LINER_PLATE_CATALOGUE); }
// The catalogues and the tables run their dialog directly, with no wizard walk and no AfterPage
// refresh.
void CZelkoView::OnSteelSectionCatalogue() { RunPageRunner(ID_STEEL_SECTION_CATALOGUE); }
void CZelkoView::OnPlateThicknessTable() { RunPageRunner(ID_PLATE_THICKNESS_TABLE); }
void CZelkoView::OnRingMemberTable() { RunPageRunner(ID_RING_MEMBER_TABLE); }
// The view commands go through the view-command table, not through page runners.
void CZelkoView::OnRecalculate() { RunViewCommand(ID_RECALCULATE); }
void CZelkoView::OnShowResults() { RunViewCommand(ID_SHOW_RESULTS); }

void CZelkoView::RunViewCommand(UINT command)
{
    const ViewCommand* found = FindViewCommand(command);
    // An unknown command does nothing, matching IsCommandEnabled, which disables it.
    if (!found) return;
    // The table entry is copied to a local before it is called with this view.
    ViewCommand run = *found;
    run(*this);
}
