/*
 * Holds annotation settings as globals (text height, layer, colour, gap, extension length) that
 * the dimension writers read. It also formats angles in degrees as degrees-minutes-seconds text
 * and estimates how wide a text is.
 */
#include "dxf/DxfAnnotation.h"

#include <cmath>
#include <cstdio>

#include "model/FullWidth.h"
#include "model/Tolerance.h"

double g_DxfAnnoTextHeight = 0.0;
int g_DxfAnnoTextLayer = 0;
int g_DxfAnnoTextColour = 0;
double g_DxfAnnoTextGap = 0.0;
double g_DxfAnnoExtension = 0.0;

LPCTSTR FormatDegMinSec(double degrees, int secondDecimals)
{
    // The result lives in this static buffer, so each call overwrites the last one and output is
    // cut to 20 characters.
    static char buffer[21];
    // Example: 30.5 degrees with 0 decimals gives s=109800, so d=30, m=30 and sec=0, which prints
    // as 30°30'00".
    const double s = RoundPow10(degrees * 3600.0, -secondDecimals, RoundHalfUp);
    const int d = static_cast<int>(s / 3600.0);
    const int m = static_cast<int>((s - 3600.0 * d) / 60.0);
    const double sec = s - 3600.0 * d - 60.0 * m;
    char secondsFormat[32];
    // Builds "%0<k+2>.<k>f", so k=0 gives "%02.0f" and 7 seconds prints as "07".
    std::snprintf(secondsFormat, sizeof secondsFormat, "%%0%d.%df", secondDecimals + 2, secondDecimals);
    char seconds[24];
    std::snprintf(seconds, sizeof seconds, secondsFormat, sec);
    CString text;
    text.Format("%.0f°%.0f'%s\"", static_cast<double>(d), static_cast<double>(m), seconds);
    std::snprintf(buffer, sizeof buffer, "%s", static_cast<LPCTSTR>(text));
    return buffer;
}

double DxfTextWidth(LPCTSTR text)
{
    // Each character of the full-width form counts as half the text height times the width factor.
    return ToFullWidth(text).GetLength() * g_DxfAnnoTextHeight * kDxfAnnoWidthFactor * 0.5;
}
