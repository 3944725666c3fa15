// The input tree: its items per shape, the icons that follow the enable rules, commands whose
// dialog has not landed staying disabled, and the double click.
#include "app/PageRules.h"
#include "calc/Enums.h"
#include "model/ModelReset.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

const std::vector<UINT> kAllPages = {
    ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS, ID_GROUND_WATER, ID_SOIL_CONDITIONS, ID_SOIL_LAYERS,
    ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME, ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM,
    ID_WALES, ID_STRUTS, ID_LEVELLING_CONCRETE, ID_JOINT_POSITIONS, ID_REINFORCEMENT_JOINTS};

// Builds on ShellTest: SetUp registers a test page for every input command in kAllPages before
// Start, so each tree item has a page to open unless a test removes one.
class InputTreeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AddTestPages(kAllPages);
        ASSERT_TRUE(Start());
    }
    CTreeCtrl& Tree() { return View()->GetTreeCtrl(); }
    // Reads the item's normal and selected images and checks they match, so every image assertion
    // below also checks that selection does not change the icon.
    int ImageOf(UINT command)
    {
        int image = -1, selected = -1;
        Tree().GetItemImage(View()->CommandToItem(command), image, selected);
        EXPECT_EQ(image, selected);
        return image;
    }
    // Only 0 and 1 are meaningful: any other index also returns the sibling that follows the first
    // root.
    HTREEITEM Root(int index)
    {
        HTREEITEM root = Tree().GetRootItem();
        return index == 0 ? root : Tree().GetNextSiblingItem(root);
    }
};

TEST_F(InputTreeTest, EachShapeListsItsPagesUnderExpandedRoots)
{
    // These seven pages head the input root for every shape, and each case appends its own tail.
    // Circular adds nothing, oval adds the wales, and rectangular puts the two joint pages before
    // the strut depths and has no wales.
    const std::vector<CString> common = {"立坑形式", "設計条件", "地下水位", "土質条件", "土層", "土圧強度の修正", "外枠"};
    struct Case {
        int shape;
        std::vector<CString> tail;
    } cases[] = {
        {ShaftShape::Circular, {}},
        {ShaftShape::Oval, {"切梁深度", "施工ステップ", "縦梁", "腹起し", "切梁", "均しコンクリート"}},
        {ShaftShape::Rectangular, {"継手位置", "補強材継手部", "切梁深度", "施工ステップ", "縦梁", "切梁", "均しコンクリート"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // The global shape is kept in step with the shape passed to BuildTree, so the state
        // refresh and the tree agree on the shape.
        g_ShaftShape = c.shape;
        View()->BuildTree(c.shape);
        View()->RefreshTreeState();
        std::vector<CString> pages = common;
        pages.insert(pages.end(), c.tail.begin(), c.tail.end());
        ASSERT_NE(nullptr, Root(0));
        EXPECT_EQ(CString("入力"), Tree().GetItemText(Root(0)));
        EXPECT_EQ(pages, ChildTexts(Tree(), Root(0)));
        EXPECT_EQ(CString("計算・出力"), Tree().GetItemText(Root(1)));
        EXPECT_EQ((std::vector<CString>{"再計算の実行", "計算結果の表示", "計算書の出力"}), ChildTexts(Tree(), Root(1)));
        EXPECT_TRUE(Tree().IsExpanded(Root(0)));
        EXPECT_TRUE(Tree().IsExpanded(Root(1)));
        int image, selected;
        Tree().GetItemImage(Root(0), image, selected);
        EXPECT_EQ(CZelkoView::kImageInputRoot, image);
        Tree().GetItemImage(Root(1), image, selected);
        EXPECT_EQ(CZelkoView::kImageOutputRoot, image);
        // A root item maps to command 0, which is why a root can never run a page.
        EXPECT_EQ(0u, View()->ItemToCommand(Root(0)));
    }
    // A shape value that none of the cases use builds no items at all, and command lookups then
    // return null.
    View()->BuildTree(7);
    EXPECT_EQ(0u, Tree().GetCount());
    EXPECT_EQ(nullptr, View()->CommandToItem(ID_SHAFT_TYPE));
}

TEST_F(InputTreeTest, ANewProjectOffersOnlyTheShapeAndTheDesignConditions)
{
    // Both the tree icon and the menu are checked for every circular page. Only the shape and
    // design-condition pages start enabled.
    for (UINT page : PagesOfShape(ShaftShape::Circular)) {
        BOOL open = page == ID_SHAFT_TYPE || page == ID_DESIGN_CONDITIONS;
        EXPECT_EQ(open ? CZelkoView::kImagePage : CZelkoView::kImageDisabled, ImageOf(page)) << page;
        EXPECT_EQ(open, MenuItemEnabled(page)) << page;
    }
}

TEST_F(InputTreeTest, EnableRulesFollowTheCompletionFlagsAndTheMembers)
{
    // done and valid list indices set to 1 in g_InputDone and g_ResultsValid. ringedSections fills
    // the outer frames, and supportKinds fills the strut-depth rows in use. For example, with
    // ringedSections {-1, -1} the joint pages stay disabled. A ring in either section enables
    // them, unless beams is nonzero.
    struct Case {
        const char* name;
        int shape;
        UINT command;
        std::vector<int> done, valid;
        int beams;
        std::vector<int> ringedSections;  // ring section per outer-frame section (-1 none)
        std::vector<int> supportKinds;    // of the strut-depth rows in use
        BOOL enabled;
    } cases[] = {
        {"water without conditions", ShaftShape::Circular, ID_GROUND_WATER, {}, {}, 0, {}, {}, FALSE},
        {"water", ShaftShape::Circular, ID_GROUND_WATER, {1}, {}, 0, {}, {}, TRUE},
        {"soil layers", ShaftShape::Circular, ID_SOIL_LAYERS, {1}, {}, 0, {}, {}, TRUE},
        {"outer frame", ShaftShape::Circular, ID_OUTER_FRAME, {1, 0}, {0}, 0, {}, {}, TRUE},
        {"outer frame without pressures", ShaftShape::Circular, ID_OUTER_FRAME, {1, 0}, {}, 0, {}, {}, FALSE},
        {"correction without layers", ShaftShape::Circular, ID_EARTH_PRESSURE_CORRECTION, {1}, {0}, 0, {}, {}, FALSE},
        {"strut depths", ShaftShape::Oval, ID_STRUT_DEPTHS, {2}, {1}, 2, {}, {}, TRUE},
        {"strut depths without beams", ShaftShape::Rectangular, ID_STRUT_DEPTHS, {2}, {1}, 0, {}, {}, FALSE},
        {"steps", ShaftShape::Oval, ID_CONSTRUCTION_STEPS, {3}, {1}, 2, {}, {}, TRUE},
        {"vertical beam", ShaftShape::Oval, ID_VERTICAL_BEAM, {4}, {1}, 2, {}, {}, TRUE},
        {"wales", ShaftShape::Oval, ID_WALES, {5}, {2}, 2, {}, {}, TRUE},
        {"oval struts need the wales", ShaftShape::Oval, ID_STRUTS, {5}, {2}, 2, {}, {}, FALSE},
        {"oval struts", ShaftShape::Oval, ID_STRUTS, {6}, {3}, 2, {}, {}, TRUE},
        {"rectangular struts", ShaftShape::Rectangular, ID_STRUTS, {5}, {2}, 1, {}, {}, TRUE},
        {"levelling concrete", ShaftShape::Oval, ID_LEVELLING_CONCRETE, {5}, {2}, 2, {}, {0, 1}, TRUE},
        {"levelling concrete without its row", ShaftShape::Oval, ID_LEVELLING_CONCRETE, {5}, {2}, 2, {}, {0, 0}, FALSE},
        {"joints, a ring in the first of two sections", ShaftShape::Rectangular, ID_JOINT_POSITIONS, {2}, {1}, 0, {3, -1}, {}, TRUE},
        {"joints, a ring in the last of two sections", ShaftShape::Rectangular, ID_JOINT_POSITIONS, {2}, {1}, 0, {-1, 3}, {}, TRUE},
        {"joints without rings", ShaftShape::Rectangular, ID_JOINT_POSITIONS, {2}, {1}, 0, {-1, -1}, {}, FALSE},
        {"joints with beams", ShaftShape::Rectangular, ID_JOINT_POSITIONS, {2}, {1}, 1, {3}, {}, FALSE},
        {"reinforcement joints", ShaftShape::Rectangular, ID_REINFORCEMENT_JOINTS, {9}, {1}, 0, {-1, 3}, {}, TRUE},
        {"reinforcement joints before positions", ShaftShape::Rectangular, ID_REINFORCEMENT_JOINTS, {2}, {1}, 0, {3}, {}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flag tables are cleared for each case so that flags set by an earlier case cannot
        // enable this one.
        ClearRows(g_InputDone);
        ClearRows(g_ResultsValid);
        for (int d : c.done) g_InputDone[d] = 1;
        for (int v : c.valid) g_ResultsValid[v] = 1;
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        g_OuterFrameCount = (int)c.ringedSections.size();
        for (size_t i = 0; i < c.ringedSections.size(); ++i) g_OuterFrames[i].ringSection = c.ringedSections[i];
        g_StrutDepthCount = (int)c.supportKinds.size();
        // Rows past those in use are filled with LevellingConcrete. So {0, 0} stays disabled only
        // if the rule looks no further than g_StrutDepthCount rows.
        for (size_t i = 0; i < (size_t)kMaxStrutDepths; ++i)
            g_StrutDepths[i].kind = i < c.supportKinds.size() ? c.supportKinds[i] : SupportKind::LevellingConcrete;
        View()->BuildTree(c.shape);
        View()->RefreshTreeState();
        EXPECT_EQ(c.enabled, CZelkoView::IsCommandEnabled(c.command));
        EXPECT_EQ(c.enabled ? CZelkoView::kImagePage : CZelkoView::kImageDisabled, ImageOf(c.command));
        // The menu is rebuilt before it is read, so its enabled state reflects this case's globals
        // rather than the previous case's.
        Frame()->RebuildConditionsMenu();
        EXPECT_EQ(c.enabled, MenuItemEnabled(c.command));
    }
}

TEST_F(InputTreeTest, ACommandWhoseDialogHasNotLandedStaysDisabled)
{
    // With the page's runner removed, the command is disabled in the tree and the menu even though
    // a new project's enable rules allow it. Running it, or opening it directly, shows nothing.
    SetPageRunner(ID_SHAFT_TYPE, nullptr);
    View()->RefreshTreeState();
    EXPECT_EQ(CZelkoView::kImageDisabled, ImageOf(ID_SHAFT_TYPE));
    EXPECT_FALSE(MenuItemEnabled(ID_SHAFT_TYPE));
    Command(ID_SHAFT_TYPE);
    EXPECT_TRUE(m_pagesShown.empty());
    // Called directly, as the recalculation would, it has nothing to show either.
    EXPECT_EQ(-1, View()->OpenPage(ID_SHAFT_TYPE));

    // The actions wait for the recalculation, the results overview and the report output.
    for (UINT action : {ID_RECALCULATE, ID_SHOW_RESULTS, ID_REPORT_OUTPUT}) {
        // No view command is set for these actions yet, so all three stay disabled.
        EXPECT_EQ(CZelkoView::kImageDisabled, ImageOf(action)) << action;
        EXPECT_FALSE(MenuItemEnabled(action)) << action;
    }
    int recalculations = 0;
    // Once a handler exists, the next refresh gives the recalculation its own icon. Command then
    // calls the handler once, on this view.
    SetViewCommand(ID_RECALCULATE, [&](CZelkoView& view) {
        EXPECT_EQ(View(), &view);
        ++recalculations;
    });
    View()->RefreshTreeState();
    EXPECT_EQ(CZelkoView::kImageRecalc, ImageOf(ID_RECALCULATE));
    Command(ID_RECALCULATE);
    EXPECT_EQ(1, recalculations);
}

TEST_F(InputTreeTest, ADoubleClickRunsTheItemsCommandOnlyWhenItIsEnabled)
{
    CWindowDriver tree(View());
    HTREEITEM water = View()->CommandToItem(ID_GROUND_WATER);
    ASSERT_NE(nullptr, water);
    // Ground water is disabled until the design conditions are done, so this double click records
    // no page.
    tree.DoubleClickTreeItem(0, water);
    EXPECT_TRUE(m_pagesShown.empty());

    // After the flag is set and the tree refreshed, the item is looked up again and the double
    // click opens exactly that page.
    g_InputDone[InputPage::DesignConditions] = 1;
    View()->RefreshTreeState();
    tree.DoubleClickTreeItem(0, View()->CommandToItem(ID_GROUND_WATER));
    EXPECT_EQ(std::vector<UINT>{ID_GROUND_WATER}, m_pagesShown);

    // A root has no command.
    tree.DoubleClickTreeItem(0, Tree().GetRootItem());
    // The count stays at the one page from the earlier double click.
    EXPECT_EQ(1u, m_pagesShown.size());
}

}  // namespace
