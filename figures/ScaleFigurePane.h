// What the figure pane does on every paint: the whole scale figure of the stored shaft on a
// white background in the client rectangle. The device context is left as it was found.
#pragma once

#include "figures/DrawnLines.h"
#include "framework/ui/DC.h"

// filing: how the figure files the lines its labels keep clear of (CDrawnLines).
void DrawScaleFigurePane(CDC* dc, const CRect& client, CDrawnLines::Filing filing = CDrawnLines::BySquares);
// The narrowest the pane may be and still show the figure's top line whole and the shaft of
// the model as it is now.
int ScaleFigurePaneMinWidth(CDC* dc);
