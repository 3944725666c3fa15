// Drawing objects and the record of one drawing call. A CDC keeps its state (selected objects,
// colours, modes, clip) in plain C++ and hands each primitive, with that state resolved, to the
// backend's surface: the headless backend records the calls, the Qt backend paints them.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/WinTypes.h"
#include "framework/core/String.h"

struct LOGFONT {
    LONG lfHeight = 0;       // negative: character height in pixels; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;   // tenths of a degree, counter-clockwise
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {0};
};
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRIC {
    LONG tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading, tmAveCharWidth, tmMaxCharWidth,
        tmWeight;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

// A character's advance in three parts: the white before its ink (A), the ink (B) and the white
// after it (C); A and C are negative where the ink reaches past the advance.
struct ABC {
    int abcA = 0;
    UINT abcB = 0;
    int abcC = 0;
};
typedef ABC* LPABC;

enum : int { FW_NORMAL = 400, FW_BOLD = 700 };
enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128, OUT_DEFAULT_PRECIS = 0,
              CLIP_DEFAULT_PRECIS = 0, DEFAULT_QUALITY = 0, FIXED_PITCH = 1, FF_MODERN = 0x30, FF_ROMAN = 0x10 };
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
enum : UINT { BS_SOLID_BRUSH = 0, BS_NULL_BRUSH = 1, BS_HATCHED_BRUSH = 2 };
enum : int { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : UINT { TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
              TA_UPDATECP = 1 };
enum : UINT { ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4 };
enum : DWORD { SRCCOPY = 0x00CC0020, SRCAND = 0x008800C6, SRCPAINT = 0x00EE0086, PATCOPY = 0x00F00021 };
enum : int { WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
             NULL_BRUSH = 5, HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, ANSI_FIXED_FONT = 11,
             ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17 };
enum : int { LOGPIXELSX = 88, LOGPIXELSY = 90, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12 };
enum : UINT { BDR_RAISEDOUTER = 1, BDR_SUNKENOUTER = 2, BDR_RAISEDINNER = 4, BDR_SUNKENINNER = 8,
              EDGE_RAISED = 5, EDGE_SUNKEN = 10, EDGE_ETCHED = 6, EDGE_BUMP = 9,
              BF_LEFT = 1, BF_TOP = 2, BF_RIGHT = 4, BF_BOTTOM = 8, BF_RECT = 15 };
enum : int { NULLREGION = 1, SIMPLEREGION = 2, ERROR_REGION = 0 };
enum : int { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };

struct AfxPen { int style = PS_SOLID; int width = 1; COLORREF color = 0; };
struct AfxBrush { UINT style = BS_SOLID_BRUSH; COLORREF color = RGB(255, 255, 255); int hatch = 0; };

// One drawing call with the device context's state at that moment.
struct AfxDrawCall {
    enum Op { Line, Polyline, Rectangle, Ellipse, Arc, FillRect, FrameRect, FocusRect, Edge, Text, BitBlt, Scroll };
    Op op = Line;
    std::vector<CPoint> points;  // Line: from, to; Polyline: all; Arc: start, end (counter-clockwise)
    CRect rect;                  // Rectangle, Ellipse, Arc bounds, fills, text clip, blit target
    CString text;
    AfxPen pen;
    AfxBrush brush;
    LOGFONT font;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    UINT flags = 0;              // ExtTextOut options, DrawEdge edge and flags, BitBlt raster op
    CRect clip;                  // empty: no clip
    CString bitmap;              // BitBlt: the source bitmap's resource name, empty for a drawn one
};

// What a backend draws on; one per device context.
class CDrawSurface {
public:
    virtual ~CDrawSurface() = default;
    virtual void Draw(const AfxDrawCall& call) = 0;
    // Text measure of the font: deterministic headless, real fonts under Qt.
    virtual CSize TextExtent(const LOGFONT& font, const char* text, int length) = 0;
    virtual void Metrics(const LOGFONT& font, TEXTMETRIC& tm) = 0;
    // One character's widths (its CP932 bytes); without glyphs to look at, all of it ink.
    virtual ABC CharWidths(const LOGFONT& font, const char* character, int length)
    {
        ABC abc;
        abc.abcB = (UINT)TextExtent(font, character, length).cx;
        return abc;
    }
    virtual int DeviceCaps(int index) = 0;
    // Printing: the current page is complete.
    virtual void EndPage() {}
    // A paint DC draws on the window's invalid part only (clipped to it, as a window system
    // clips a paint); a backend may show just that part again.
    virtual void LimitTo(const CRect&) {}
};
