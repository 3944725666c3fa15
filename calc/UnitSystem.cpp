/*
 * SetUnit stores the chosen unit and fills all six derived factors from it at once; the Scale
 * functions read g_CalcUnit on each call, so they follow the latest SetUnit.
 */
#include "calc/UnitSystem.h"

#include "calc/Mevanto.h"

int g_CalcUnit = 0;
double g_MomentFactor = 0.0;
double g_LengthFactor = 0.0;
double g_InertiaToM4 = 0.0;
double g_ModulusToM3 = 0.0;
double g_AreaToM2 = 0.0;
double g_StressToPressure = 0.0;

MEVANTO_API void SetUnit(int unit)
{
    g_CalcUnit = unit;
    const bool si = unit == CalcUnit::SI;
    g_MomentFactor = si ? 1000000.0 : 100000.0;
    g_LengthFactor = si ? 10.0 : 1.0;
    g_InertiaToM4 = si ? 1e-12 : 1e-8;
    g_ModulusToM3 = si ? 1e-9 : 1e-6;
    g_AreaToM2 = si ? 1e-6 : 1e-4;
    g_StressToPressure = si ? 1000.0 : 10.0;
}

// Centimetre powers become millimetre ones: 1 cm⁴ is 10⁴ mm⁴, 1 cm³ is 10³ mm³, 1 cm² is 10² mm²
// and 1 cm is 10 mm.
double ScaleInertia(double x) { return g_CalcUnit == CalcUnit::SI ? x * 10000.0 : x; }
double ScaleModulus(double x) { return g_CalcUnit == CalcUnit::SI ? x * 1000.0 : x; }
double ScaleArea(double x) { return g_CalcUnit == CalcUnit::SI ? x * 100.0 : x; }
double ScaleRadius(double x) { return g_CalcUnit == CalcUnit::SI ? x * 10.0 : x; }
