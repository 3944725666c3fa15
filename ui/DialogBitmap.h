// Pictures in dialogs: a bitmap resource painted over a placeholder control.
#pragma once

#include "framework/ui/WinTypes.h"

class CDC;
class CWnd;

// Paints the bitmap at the position and in the size of the dialog's control ctrlId, copied
// unscaled from the bitmap's top-left corner, and writes the control's rectangle (dialog client
// coordinates) to outRect when it is given. FALSE when the dialog is null, the control does not
// exist or the bitmap cannot be loaded.
//
// It runs while the dialog paints, so when no memory device context can be made the message
// "CreateCompatibleDC Err!!" is shown only the first time, not again on every repaint, and the
// picture is left out.
BOOL DrawBitmapInControl(CDC* dc, CWnd* dialog, UINT bitmapId, int ctrlId, RECT* outRect);
