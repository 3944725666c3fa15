// The three stress lines of the applied-standard dialogs, in the units of the project.
#pragma once

#include "framework/core/String.h"

// width: the digits of the stress ("%3.0f" or "%4.0f"); the unit follows g_UnitSystem.
CString SigmaLaLabel(double value, int width);
CString SigmaHaLabel(double value, int width);
CString TauALabel(double value, int width);
