// The three stress lines of the applied-standard dialogs, in the units of the project.
#pragma once

#include "framework/core/String.h"

class CComboBox;
class CDataExchange;
class CUnitLabel;

// width: the digits of the stress ("%3.0f" or "%4.0f"); the unit follows g_UnitSystem.
CString SigmaLaLabel(double value, int width);
CString SigmaHaLabel(double value, int width);
CString TauALabel(double value, int width);

// Both dialogs bind the three stress labels (1109 to 1111) and the name combo (1112) alike.
void DDX_StandardControls(CDataExchange* pDX, CUnitLabel (&labels)[3], CComboBox& names);
