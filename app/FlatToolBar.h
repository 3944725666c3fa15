// The main frame's toolbar: the framework's toolbar drawn flat. The repaint tricks a flat bar
// needed on old systems have no meaning here; loading adds the flat style.
#pragma once

#include "framework/ui/ControlBar.h"

class CFlatToolBar : public CToolBar {
    DECLARE_DYNAMIC(CFlatToolBar)
public:
    // The framework's loading, then the flat style. FALSE when the resource is missing.
    BOOL LoadToolBar(UINT id);
};
