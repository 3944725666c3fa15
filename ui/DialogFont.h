// Font copies for dialogs and their controls: a window's own font, or the system font when the
// window has none (or there is no window).
#pragma once

#include "framework/ui/Gdi.h"

class CWnd;
class CFont;

// Fills lf from the window's font (the system font when there is none) and creates font from it.
void CopyWindowFont(CWnd* window, CFont* font, LOGFONT* lf);

// As CopyWindowFont, with the height multiplied by scale and truncated toward zero.
void CreateScaledFont(CWnd* window, CFont* font, double scale);
