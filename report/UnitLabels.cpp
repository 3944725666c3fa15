/*
 * Holds the unit texts the report prints and switches them all between SI and conventional units.
 * SetUnitLabels records the system and copies one column of a single table into every label. Many
 * units come in three forms: plain, with the "@^{}" superscript markup for text records, and with
 * "^{}" for equations. ReportUnitSystemOf turns the project's unit number into the report's.
 */
#include "report/UnitLabels.h"

// Starts as SI, though the labels stay empty until SetUnitLabels first runs.
int g_ReportUnitSystem = ReportUnitSystem::SI;

CString g_UnitForce;
CString g_UnitLineLoad;
CString g_UnitMoment;
CString g_UnitMomentPerLength;
CString g_UnitPressure;
CString g_UnitPressureText;
CString g_UnitPressureEq;
CString g_UnitWeight;
CString g_UnitWeightText;
CString g_UnitWeightEq;
CString g_UnitStress;
CString g_UnitStressText;
CString g_UnitStressEq;
CString g_UnitLength;
CString g_UnitArea;
CString g_UnitAreaText;
CString g_UnitAreaEq;
CString g_UnitModulus;
CString g_UnitModulusText;
CString g_UnitModulusEq;
CString g_UnitInertia;
CString g_UnitInertiaText;
CString g_UnitInertiaEq;
CString g_UnitLengthPerLength;
CString g_UnitAreaPerLength;
CString g_UnitAreaPerLengthText;
CString g_UnitAreaPerLengthEq;
CString g_UnitModulusPerLength;
CString g_UnitModulusPerLengthText;
CString g_UnitModulusPerLengthEq;
CString g_UnitInertiaPerLength;
CString g_UnitInertiaPerLengthText;
CString g_UnitInertiaPerLengthEq;

namespace {

// The label this entry fills, and its text in each unit system.
struct UnitLabel {
    CString* label;
    const char* si;
    const char* conventional;
};

// The families differ by unit: force and moment change from kN to tf, stress from N/mm2 to
// kgf/cm2, and section lengths from mm to cm. A new label needs a global and an entry here, and
// more entries than kUnitLabelCount do not compile.
const UnitLabel kUnitLabels[kUnitLabelCount] = {
    {&g_UnitForce, "kN", "tf"},
    {&g_UnitLineLoad, "kN/m", "tf/m"},
    {&g_UnitMoment, "kN･m", "tf･m"},
    {&g_UnitMomentPerLength, "kN･m/m", "tf･m/m"},
    {&g_UnitPressure, "kN/m2", "tf/m2"},
    {&g_UnitPressureText, "kN/m@^{2}", "tf/m@^{2}"},
    {&g_UnitPressureEq, "kN/m^{2}", "tf/m^{2}"},
    {&g_UnitWeight, "kN/m3", "tf/m3"},
    {&g_UnitWeightText, "kN/m@^{3}", "tf/m@^{3}"},
    {&g_UnitWeightEq, "kN/m^{3}", "tf/m^{3}"},
    {&g_UnitStress, "N/mm2", "kgf/cm2"},
    {&g_UnitStressText, "N/mm@^{2}", "kgf/cm@^{2}"},
    {&g_UnitStressEq, "N/mm^{2}", "kgf/cm^{2}"},
    {&g_UnitLength, "mm", "cm"},
    {&g_UnitArea, "mm2", "cm2"},
    {&g_UnitAreaText, "mm@^{2}", "cm@^{2}"},
    {&g_UnitAreaEq, "mm^{2}", "cm^{2}"},
    {&g_UnitModulus, "mm3", "cm3"},
    {&g_UnitModulusText, "mm@^{3}", "cm@^{3}"},
    {&g_UnitModulusEq, "mm^{3}", "cm^{3}"},
    {&g_UnitInertia, "mm4", "cm4"},
    {&g_UnitInertiaText, "mm@^{4}", "cm@^{4}"},
    {&g_UnitInertiaEq, "mm^{4}", "cm^{4}"},
    {&g_UnitLengthPerLength, "mm/m", "cm/m"},
    {&g_UnitAreaPerLength, "mm2/m", "cm2/m"},
    {&g_UnitAreaPerLengthText, "mm@^{2}/m", "cm@^{2}/m"},
    {&g_UnitAreaPerLengthEq, "mm^{2}/m", "cm^{2}/m"},
    {&g_UnitModulusPerLength, "mm3/m", "cm3/m"},
    {&g_UnitModulusPerLengthText, "mm@^{3}/m", "cm@^{3}/m"},
    {&g_UnitModulusPerLengthEq, "mm^{3}/m", "cm^{3}/m"},
    {&g_UnitInertiaPerLength, "mm4/m", "cm4/m"},
    {&g_UnitInertiaPerLengthText, "mm@^{4}/m", "cm@^{4}/m"},
    {&g_UnitInertiaPerLengthEq, "mm^{4}/m", "cm^{4}/m"},
};

}  // namespace

// Any value but 1, such as 0 or 2, selects conventional units.
int ReportUnitSystemOf(int projectUnitSystem)
{
    // The project numbers SI 1 and conventional units 0.
    return projectUnitSystem == 1 ? ReportUnitSystem::SI : ReportUnitSystem::Conventional;
}

void SetUnitLabels(int reportUnitSystem)
{
    g_ReportUnitSystem = reportUnitSystem;
    const bool si = reportUnitSystem == ReportUnitSystem::SI;
    // Every call overwrites every label, so a later call switches the whole set. Any system other
    // than SI takes the conventional column.
    for (const UnitLabel& u : kUnitLabels) *u.label = si ? u.si : u.conventional;
}
