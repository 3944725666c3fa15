// What the three annotation composites (angle dimension, leader, diameter callout) share: the
// settings of their texts and the text helpers. The settings are plain globals that start at 0;
// a caller that wants visible composite texts sets them first.
#pragma once

#include "framework/core/String.h"

extern double g_DxfAnnoTextHeight;  // height of every composite text
extern int g_DxfAnnoTextLayer;      // layer index of every composite text
extern int g_DxfAnnoTextColour;     // colour of every composite text
extern double g_DxfAnnoTextGap;     // between a leader line and its text
extern double g_DxfAnnoExtension;   // how far an angle dimension's extension lines pass its arc

// Width factor of every composite text.
const double kDxfAnnoWidthFactor = 0.85714285862772;

// Degrees as D°M'S" with the seconds to secondDecimals places (two integer digits). The text
// lives in a static buffer that the next call overwrites.
LPCTSTR FormatDegMinSec(double degrees, int secondDecimals);
// The width of a composite text: its full-width byte length × height × width factor / 2.
double DxfTextWidth(LPCTSTR text);
