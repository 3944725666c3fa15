/*
 * Draws the ground symbol from the font height: two patches s apart, each with three parallel
 * 45-degree strokes crossed by three strokes slanting the other way.
 */
#include "figures/GroundSymbol.h"

void DrawGroundSymbol(CFigureDC* dc, POINT at)
{
    const int X = at.x, Y = at.y;
    // Each size halves the one before with integer division, so a half height of 8 gives s 16, a
    // 8, b 4, c 2.
    const int s = (int)(2 * dc->GetHalfHeight()), a = s / 2, b = s / 4, c = s / 8;
    // Strokes falling to the left...
    dc->DrawLine(X, Y + a, X + a, Y);
    dc->DrawLine(X + b, Y + a, X + a + b, Y);
    dc->DrawLine(X + a, Y + a, X + 2 * a, Y);
    dc->DrawLine(X + s, Y + a, X + a + s, Y);
    dc->DrawLine(X + b + s, Y + a, X + a + b + s, Y);
    dc->DrawLine(X + a + s, Y + a, X + 2 * a + s, Y);
    // ...crossed by strokes falling to the right.
    dc->DrawLine(X + 2 * a, Y, X + 2 * a + b, Y + b);
    dc->DrawLine(X + a + b + c, Y + c, X + s + c, Y + b + c);
    dc->DrawLine(X + a + b, Y + b, X + s, Y + a);
    dc->DrawLine(X + 2 * a + s, Y, X + a + 2 * s, Y + a);
    dc->DrawLine(X + a + b + c + s, Y + c, X + b + 2 * s, Y + a);
    dc->DrawLine(X + a + b + s, Y + b, X + 2 * s, Y + a);
}
