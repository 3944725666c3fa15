// A window that paints the figure pane over its whole client area, as the program's pane does:
// for grabbing what the screen shows.
#pragma once

#include "framework/ui/Wnd.h"

namespace figure_testing {

class CFigurePane : public CWnd {
protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

}  // namespace figure_testing
