// The menu bar of a top-level window, mirrored from the framework's menu. A popup asks its
// owner first (WM_INITMENUPOPUP, where the update handlers enable, check and rename items) and
// then shows the items as they are; a chosen item is WM_COMMAND to the owner.
#pragma once

#include "framework/ui/WinTypes.h"

class QMenuBar;
class QPoint;

void AfxQtFillMenuBar(QMenuBar* bar, CMenu* menu, HWND owner);
// Shows the framework's menu as a popup at a point of the screen and waits for the user: the
// chosen item's command id, 0 when the menu was left.
UINT AfxQtTrackPopupMenu(CMenu* menu, const QPoint& at);
