// The base font of the screen figures: a Shift-JIS font of draft quality whose height follows
// the device's vertical resolution. The painters select it before they build a CFigureDC.
#pragma once

#include "framework/ui/DC.h"
#include "framework/ui/Object.h"

class CSpecialFont : public CFont {
public:
    // The class's run-time name ("CSpecialFont"); CFont here carries no run-time class of its
    // own, so the record stands alone.
    static CRuntimeClass classCSpecialFont;

    CSpecialFont();

    // lfHeight = -trunc(LOGPIXELSY x size / 720), size in tenths of a point; a vertical font
    // runs upwards. The face name is cut to the 31 bytes a LOGFONT holds.
    void CreateSpecialFont(CDC* dc, LPCTSTR faceName, int size, int weight, BOOL horizontal);

private:
    LOGFONT m_logFont;
};
