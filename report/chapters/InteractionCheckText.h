// What the liner-plate and reinforcement interaction checks print alike: the design forces of
// a frame and side, the report's limits and constants of the allowable-stress formulas, the
// increase texts of a temporary structure, and the lines of the allowable compressive stress
// for the stored formula case.
#pragma once

#include "framework/core/String.h"

class CQorinFile;

struct CheckForces {
    double axialForce;  // N
    double moment;      // M
};
CheckForces DesignForces(int section, int side);

struct AllowableStressText {
    CString lowerLimit;   // λ1
    CString upperLimit;   // λ2
    CString baseStress;   // σ0 of the straight-line formula
    CString slope;        // c of the straight-line formula
    CString eulerPower;   // power of the Euler formula's constant
    CString increaseTail; // Ti: the sentence tail of the increase
    CString factor;       // F: the increase factor
};
// Limits and constants of g_ReportUnitSystem; the increase from g_UnitSystem's reference
// stress and the steel's allowable stress.
AllowableStressText AllowableStressTextForReport();

// The text line and the equation of the allowable compressive stress for formula case
// `caseCode` (0 to 5; any other case writes nothing). symbol is "LNa" or "HNa"; a liner plate
// (`reduced`) carries the reduction 1.20/1.40.
void WriteAllowableStress(CQorinFile& f, const AllowableStressText& t, int caseCode, LPCTSTR symbol,
                          double allowable, BOOL reduced);
