// The earth- and water-pressure figure of the external-force chapter: the adopted earth
// pressure over depth, with the water-pressure triangle beside it when groundwater is
// considered, on one pressure scale.
#pragma once

#include "framework/core/String.h"

// Draws the figure and saves it as folder + fileName. Returns that path, or an empty text when
// the figure could not be written.
CString DrawEarthPressureFigure(LPCTSTR folder, LPCTSTR fileName);
