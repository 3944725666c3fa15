// The pictures the input pages paint over their placeholder control (DrawBitmapInControl):
// the shaft shapes of the design-conditions page, the strut layouts of the strut-position
// page and the joint layouts of the joint-position page, each large and small. The files lie
// in res/ beside the program.
#pragma once

#include "framework/ui/WinTypes.h"

enum : UINT {
    IDB_SHAPE_CIRCULAR = 159,
    IDB_SHAPE_OVAL = 169,
    IDB_SHAPE_RECTANGULAR = 170,
    IDB_SHAPE_CIRCULAR_SMALL = 171,
    IDB_SHAPE_OVAL_SMALL = 173,
    IDB_SHAPE_RECTANGULAR_SMALL = 175,
    IDB_STRUTS_2 = 164,
    IDB_STRUTS_3 = 165,
    IDB_STRUTS_4 = 166,
    IDB_STRUTS_5 = 167,
    IDB_STRUTS_2_SMALL = 178,
    IDB_STRUTS_3_SMALL = 177,
    IDB_STRUTS_4_SMALL = 180,
    IDB_STRUTS_5_SMALL = 179,
    IDB_JOINTS_4 = 160,
    IDB_JOINTS_6 = 161,
    IDB_JOINTS_8 = 162,
    IDB_JOINTS_4_SMALL = 182,
    IDB_JOINTS_6_SMALL = 183,
    IDB_JOINTS_8_SMALL = 184,
};

// Registers the pictures with the framework; the program calls it at start-up, tests that
// paint pages call it too.
void RegisterPageBitmaps();

// The pages draw their large pictures when 8 dialog units (DlgUnits8ToPixels) are 18 pixels
// wide, the small ones otherwise.
inline BOOL UseLargePageBitmaps(CSize dlgUnits8) { return dlgUnits8.cx == 18; }
