// The main window: a frame of 640 × 480 pixels centred on the screen with the toolbar, the
// status bar (prompt, unit system, standard or special design, shaft shape) and a splitter
// of the input tree (CZelkoView) and the figure pane (CScaleView). It owns the shape-dependent
// tail of the 条件 menu, the "*" mark of a modified project in the title and the report command.
#pragma once

#include "app/FlatToolBar.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/SplitterWnd.h"

class CFont;
class CZelkoDoc;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Sets g_ShaftShape to circular, as a project starts.
    CMainFrame();
    ~CMainFrame() override;

    // Replaces the items after 外枠 in the 条件 menu by the pages of the current shape.
    void RebuildConditionsMenu();
    void SetStatusText(int pane, LPCTSTR text, BOOL update);
    // Creates font from the status bar's font (or the system font when the bar has none).
    void CreateFrameFont(CFont* font);
    // Makes the input tree the active view, so that commands route through it.
    void ActivateTreePane();
    // The document updates all its views (the figure pane repaints); nothing before OnCreate.
    void UpdateViews();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;

    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CFlatToolBar& GetToolBar() { return m_wndToolBar; }
    CSplitterWnd& GetSplitter() { return m_wndSplitter; }
    // The figure pane's smallest width follows the model (its margins widen with labels): the
    // figure pane calls this whenever the document changes.
    void KeepFigureReadable();
    int m_bCreated = 0;

protected:
    // Neither pane of the splitter can be dragged or squeezed narrower than its content at its
    // smallest: the tree its top items, the figure its top line.
    void KeepPanesReadable();
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnUpdateUnitPane(CCmdUI* ui);
    void OnUpdateDesignPane(CCmdUI* ui);
    void OnUpdateShapePane(CCmdUI* ui);
    void OnReportOutput();
    void OnUpdateReportOutput(CCmdUI* ui);
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnUpdateViewToolBar(CCmdUI* ui);
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnDropFiles(HDROP drop);

    CSplitterWnd m_wndSplitter;
    CStatusBar m_wndStatusBar;
    CFlatToolBar m_wndToolBar;
    // The status bar's font: the pane texts are padded for a font whose full-width characters
    // are two half-width ones wide, so they fit the panes their strings size.
    CFont m_fontStatus;

    DECLARE_MESSAGE_MAP()
};

// The program's main frame, or null while there is none.
CMainFrame* GetMainFrame();
// The open document, or null.
CZelkoDoc* GetZelkoDocument();
