/*
 * Draws the figure pane and steers its messages and activation back to the input tree through the
 * main frame. Each step that needs the frame is skipped when the parent frame is not a CMainFrame.
 */
#include "app/ScaleView.h"

#include "app/MainFrame.h"
#include "figures/ScaleFigurePane.h"
#include "framework/ui/DC.h"

IMPLEMENT_DYNCREATE(CScaleView, CView)

void CScaleView::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    DrawScaleFigurePane(dc, client);
}

void CScaleView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    // The base update invalidates the pane, so it repaints from the changed model.
    CView::OnUpdate(sender, hint, hintObject);
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->KeepFigureReadable();
}

BOOL CScaleView::PreTranslateMessage(MSG* msg)
{
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) {
        frame->ActivateTreePane();
        // Commands are reposted to the frame after the tree pane becomes active, so they route
        // through the tree. The message still reaches the base handler.
        if (msg->message == WM_COMMAND) frame->PostMessage(WM_COMMAND, msg->wParam, msg->lParam);
    }
    return CView::PreTranslateMessage(msg);
}

void CScaleView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CView::OnActivateView(activate, activated, deactivated);
    // A click into the figure leaves the input tree the view that commands route through.
    if (activate && activated == this)
        if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->ActivateTreePane();
}
