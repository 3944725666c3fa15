// The figure pane: the right pane of the main window's splitter. It shows the current shaft to
// scale (plan view above, side view below), drawn fresh from the project model on every paint.
// It takes no input of its own: whatever reaches it hands command routing back to the tree.
#pragma once

#include "framework/ui/View.h"

class CScaleView : public CView {
    DECLARE_DYNCREATE(CScaleView)
public:
    void OnDraw(CDC* dc) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    // Repaints, and keeps the pane wide enough to draw the changed model.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
};
