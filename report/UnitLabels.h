// The unit system of the report being written and the unit labels the chapters append to their
// labels. The report driver sets them before any chapter runs (SetUnitLabels); they stay set
// after the report until the next one.
//
// Fifteen quantities; nine of them come in three forms: plain ("kN/m2"), text markup with the
// superscript "@^{2}" and equation markup with "^{2}".
#pragma once

#include "framework/core/String.h"

// Unit system of the report: 0 SI, 1 conventional units. Note that the project's g_UnitSystem
// numbers them the other way round (1 SI); ReportUnitSystemOf converts.
namespace ReportUnitSystem {
enum Value : int { SI = 0, Conventional = 1 };
}

extern int g_ReportUnitSystem;

extern CString g_UnitForce;
extern CString g_UnitLineLoad;
extern CString g_UnitMoment;
extern CString g_UnitMomentPerLength;
extern CString g_UnitPressure;
extern CString g_UnitPressureText;
extern CString g_UnitPressureEq;
extern CString g_UnitWeight;
extern CString g_UnitWeightText;
extern CString g_UnitWeightEq;
extern CString g_UnitStress;
extern CString g_UnitStressText;
extern CString g_UnitStressEq;
extern CString g_UnitLength;
extern CString g_UnitArea;
extern CString g_UnitAreaText;
extern CString g_UnitAreaEq;
extern CString g_UnitModulus;
extern CString g_UnitModulusText;
extern CString g_UnitModulusEq;
extern CString g_UnitInertia;
extern CString g_UnitInertiaText;
extern CString g_UnitInertiaEq;
extern CString g_UnitLengthPerLength;
extern CString g_UnitAreaPerLength;
extern CString g_UnitAreaPerLengthText;
extern CString g_UnitAreaPerLengthEq;
extern CString g_UnitModulusPerLength;
extern CString g_UnitModulusPerLengthText;
extern CString g_UnitModulusPerLengthEq;
extern CString g_UnitInertiaPerLength;
extern CString g_UnitInertiaPerLengthText;
extern CString g_UnitInertiaPerLengthEq;

// Number of unit labels above.
constexpr int kUnitLabelCount = 33;

// The report unit system for a project unit system (g_UnitSystem 1 SI gives 0, anything else 1).
int ReportUnitSystemOf(int projectUnitSystem);

// Sets g_ReportUnitSystem and the 33 labels for a report unit system (0 SI, anything else
// conventional units).
void SetUnitLabels(int reportUnitSystem);
