/*
 * Paints the scale figure pane across the window's entire client rectangle whenever a WM_PAINT
 * message arrives.
 */
#include "tests/figures/FigurePane.h"

#include "figures/ScaleFigurePane.h"

namespace figure_testing {

void CFigurePane::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawScaleFigurePane(&dc, client);
}

BEGIN_MESSAGE_MAP(CFigurePane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace figure_testing
