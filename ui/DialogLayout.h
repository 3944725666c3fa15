// Layout helpers of the dialogs: the pixel size of dialog units, grid column widths and header
// heights, and the anchoring that keeps controls in place when a resizable dialog changes size.
#pragma once

#include "framework/ui/Gdi.h"
#include "framework/ui/WinTypes.h"

class CWnd;

// How AnchorCtrl moves a control's edges by the growth (dx, dy) of the dialog's client area.
namespace AnchorMode {
enum Value : int {
    MoveRight = 1,          // left and right + dx
    MoveDown = 2,           // top and bottom + dy
    MoveRightDown = 3,      // left and right + dx, top and bottom + dy
    CenterHMoveDown = 4,    // left and right + dx / 2, top and bottom + dy
    StretchBoth = 5,        // right + dx, bottom + dy
    StretchH = 6,           // right + dx
    StretchHMoveDown = 7,   // right + dx, top and bottom + dy
    StretchV = 8,           // bottom + dy
    MoveRightStretchV = 9,  // left and right + dx, bottom + dy
};
}

// The pixel size of 8 horizontal and 8 vertical dialog units of the dialog (measured over
// 1000 units, so the fraction is not lost). (0, 0) without a dialog: no layout recorded.
CSize DlgUnits8ToPixels(CWnd* dialog);

// The pixel width of a grid column for chars half-width characters: |lfHeight| × (chars + 1.5) / 2.
int ColWidthForChars(LOGFONT font, int chars);

// The pixel height of a grid header row that holds lines lines of text: lines × |lfHeight| + 8.
int HeaderRowHeight(const LOGFONT& font, int lines);

// A child control's rectangle in its parent's client coordinates (empty without a control).
CRect GetCtrlRect(CWnd* control);

// Moves the control from initRect (recorded with the client rectangle initClient) by mode
// for the new client size cx × cy, and redraws it at once. An unknown mode puts the control
// back at initRect.
void AnchorCtrl(CWnd* control, CRect initRect, CRect initClient, int cx, int cy, int mode);
