// The figure pane of a main window of a given size: the one relation between the windows a user
// meets and the panes the sweep and the bench judge, kept where the program's own window test
// can check it against the real main window.
#pragma once

#include "framework/ui/WinTypes.h"

namespace figure_testing {

// The figure pane of a main window of that size under a window manager, as measured on an X
// display (openbox): the tree pane and splitter take 164 units of the width, the menu, toolbar
// and status bar 65 of the height (800 x 577 gives 636 x 512).
CRect PaneOfWindow(int width, int height);

}  // namespace figure_testing
