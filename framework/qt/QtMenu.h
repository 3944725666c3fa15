// The menu bar of a top-level window, mirrored from the framework's menu. A popup asks its
// owner first (WM_INITMENUPOPUP, where the update handlers enable, check and rename items) and
// then shows the items as they are; a chosen item is WM_COMMAND to the owner.
#pragma once

#include "framework/ui/WinTypes.h"

class QMenuBar;

void AfxQtFillMenuBar(QMenuBar* bar, CMenu* menu, HWND owner);
