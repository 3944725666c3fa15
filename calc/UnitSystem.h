// The library's one piece of state: the unit system chosen by SetUnit and the six constants
// derived from it. All are zero until the first SetUnit; each SetUnit replaces all seven.
// Process-wide and unguarded: SetUnit must not run while a calculation runs.
#pragma once

// 1 SI; any other value conventional units (the value passed to SetUnit is kept).
extern int g_CalcUnit;
extern double g_MomentFactor;       // moment to the stress unit: kN·m to N·mm, tf·m to kgf·cm
extern double g_LengthFactor;       // cm to the section length unit (mm in SI, cm otherwise)
extern double g_InertiaToM4;        // second moment of area to m⁴
extern double g_ModulusToM3;        // section modulus to m³
extern double g_AreaToM2;           // area to m²
extern double g_StressToPressure;   // N/mm² to kN/m², kgf/cm² to tf/m²

// Catalogue section values are held in centimetre units; these bring one into the units of
// the current system (SI: mm⁴, mm³, mm², mm; conventional: unchanged).
double ScaleInertia(double x);
double ScaleModulus(double x);
double ScaleArea(double x);
double ScaleRadius(double x);
