// The status-bar hints of the per-page grids: what may be typed in the column of the current
// cell, shown in the hint pane of the grid's dialog.
#pragma once

#include "framework/core/Types.h"

class CWnd;

// Shows hint in the hint pane of the grid's dialog; a null hint leaves the pane as it is.
void ShowGridHint(CWnd* grid, LPCTSTR hint);
