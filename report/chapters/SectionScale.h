// How the outer-frame chapters show section values and forces in the report's unit system.
// An SI report holds section values per metre in mm², mm³ and mm⁴; it prints them divided by a
// power of ten followed by that power ("×10^{3 }" in equations, "×10@^{3 }" in text lines).
// A conventional report prints the stored cm values as they are, with empty scale texts.
// Stress fractions carry the factor that turns the force unit into the stress unit.
#pragma once

#include "framework/core/String.h"

struct SectionScale {
    double areaDivisor = 1.0;
    double modulusDivisor = 1.0;
    double inertiaDivisor = 1.0;
    CString areaEq;       // after a divided area in an equation
    CString modulusEq;    // after a divided section modulus in an equation
    CString inertiaEq;    // after a divided second moment of area in an equation
    CString areaText;     // after a divided area in a text or legend line
    CString modulusText;  // after a divided section modulus in a text or legend line
    CString forceEq;      // after an axial force in a stress fraction
    CString momentEq;     // after a moment in a stress fraction

    // The scaling of g_ReportUnitSystem.
    static SectionScale ForReport();
};
