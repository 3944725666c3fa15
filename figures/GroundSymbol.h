// The ground symbol of the side views: two small cross-hatched patches under the ground line
// at its left end, sized from the base font of the figure.
#pragma once

#include "figures/FigureDC.h"

void DrawGroundSymbol(CFigureDC* dc, POINT at);
