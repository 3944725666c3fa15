// The input tree: the left pane of the main window. Under "入力" the input pages of the shaft's
// shape, under "計算・出力" the recalculation, the results and the report. A double click runs
// an item's command. The view owns the page commands of the 条件 menu: each opens its page
// (through the command table) and walks on to the neighbouring page while pages end with ≫
// or ≪, one page after the other in a loop. An item's icon shows whether its command can run.
#pragma once

#include <vector>

#include "framework/ui/ImageList.h"
#include "framework/ui/View.h"

class CZelkoDoc;

class CZelkoView : public CTreeView {
    DECLARE_DYNCREATE(CZelkoView)
public:
    // Images of the tree's image list.
    enum TreeImage : int {
        kImageInputRoot = 0, kImagePage = 1, kImageOutputRoot = 2, kImageRecalc = 3, kImageResults = 4,
        kImageReport = 5, kImageDisabled = 6,
    };

    CZelkoDoc* GetDocument() const;

    // Rebuilds the tree for a shape; any other value leaves it empty.
    void BuildTree(int shape);
    // Gives every item the icon of its command's state, repaints the figure and updates the
    // menus and the toolbar.
    void RefreshTreeState();
    // The command of a tree item; 0 for the roots and anything else.
    UINT ItemToCommand(HTREEITEM item) const;
    // The item of a command; null when the tree has none.
    HTREEITEM CommandToItem(UINT command) const;
    // Whether a command of the tree or the 条件, 検討, 登録 and 設定 menus can run now: its
    // rule holds and what it opens exists.
    static BOOL IsCommandEnabled(UINT command);

    // Opens a page as its page command does, whatever its rule says, and walks the wizard from
    // there. Returns the end code of the last page shown (-1 when none was shown).
    int OpenPage(UINT command);

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC*, CPrintInfo*) override {}
    void OnEndPrinting(CDC*, CPrintInfo*) override {}

    // Page commands.
    void OnShaftType();
    void OnDesignConditions();
    void OnGroundWater();
    void OnSoilConditions();
    void OnSoilLayers();
    void OnEarthPressureCorrection();
    void OnOuterFrame();
    void OnStrutDepths();
    void OnConstructionSteps();
    void OnVerticalBeam();
    void OnWales();
    void OnStruts();
    void OnLevellingConcrete();
    void OnJointPositions();
    void OnReinforcementJoints();
    // Other commands of the view.
    void OnLinerPlateCatalogue();
    void OnSteelSectionCatalogue();
    void OnPlateThicknessTable();
    void OnRingMemberTable();
    void OnRecalculate();
    void OnShowResults();

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnUpdateCommand(CCmdUI* ui);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    // Enter on an item opens it as a double click does.
    void OnReturn(NMHDR* header, LRESULT* result);

private:
    void BeforePage(UINT command);
    void AfterPage(UINT command, int endCode, int shapeBefore);
    void RunViewCommand(UINT command);
    // The icon of an item whose command is enabled.
    static int EnabledImage(UINT command);

    struct Item {
        UINT command;
        HTREEITEM handle;
    };
    CImageList m_imageList;
    HTREEITEM m_hInputRoot = nullptr;
    HTREEITEM m_hOutputRoot = nullptr;
    std::vector<Item> m_items;

    DECLARE_MESSAGE_MAP()
};
