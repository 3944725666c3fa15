// The plain geometry records of the window system's interface, in pixels or drawing units:
// the writers and the model use them without any window library.
#pragma once

#include "framework/core/Types.h"

struct POINT { LONG x; LONG y; };
struct SIZE { LONG cx; LONG cy; };
struct RECT { LONG left; LONG top; LONG right; LONG bottom; };
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;
