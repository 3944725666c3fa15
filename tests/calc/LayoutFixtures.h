// Fixtures for the limit-depth and automatic-layout tests: a circular shaft of radius 2 m whose
// section sets are limited by buckling alone (both checks off), so a set's allowable pressure
// is Pb = 2E·I/R³, set through the second moment of its plate and ring; and lateral-pressure
// tables whose steps of 0.5 m carry chosen pressures.
#pragma once

#include <ostream>
#include <vector>

#include "calc/Enums.h"
#include "calc/Records.h"
#include "CalcTestHelpers.h"

namespace calc_test {

// SI units, E = 2.0: Pb = 2 · 2e8 kN/m² · (I cm⁴ · 1e-8 m⁴) / 8 m³ = I / 2 kN/m².
inline DesignConditions BucklingCircle(double topDepth, double shaftDepth)
{
    DesignConditions d = Conditions(4, 0, 180, 180, 2.0);
    d.topDepth = topDepth;
    d.shaftDepth = shaftDepth;
    return d;
}

// A plate whose set alone has the buckling pressure pb in the circle above.
inline LinerPlate PlateOfPressure(double pb) { return Plate(3.2, 30, 40, 2 * pb, 1.8); }

// A ring that adds pb to the buckling pressure at a pitch of 1 m (2·pb at 0.5 m).
inline SteelSection RingOfPressure(const char* name, double pb)
{
    return Ring(name, 10, 50, 2 * pb, 4.9, 1.5);
}

// p = slope · z from the surface down to 100 m.
inline std::vector<PressureSegment> Linear(double slope)
{
    return {PressureSegment{0, 0, 100, 100 * slope}};
}

// Constant pressures in bands from the surface: {bottom, pressure} pairs, shallow to deep.
// With the profile entry "flagph" 0 a step that ends on a band boundary reads the pressure of
// its own band, so every step of 0.5 m inside a band carries the band's pressure.
inline std::vector<PressureSegment> Bands(std::vector<std::pair<double, double>> bands)
{
    std::vector<PressureSegment> table;
    double top = 0;
    for (const auto& [bottom, p] : bands) {
        table.push_back(PressureSegment{top, p, bottom, p});
        top = bottom;
    }
    return table;
}

// Shafts of every shape and frame type in both unit systems, with their check settings.
struct ShaftCase {
    int unit;
    int shape;
    double B, L;
    int bendingCheck;
    int compressionCheck;
    int beams;
    double beamDistance;
};

inline std::vector<ShaftCase> EveryShaft()
{
    return {
        {CalcUnit::SI, ShaftShape::Circular, 4, 0, 1, CompressionCheck::Separate, 0, 0},
        {CalcUnit::Conventional, ShaftShape::Circular, 5, 0, 1, CompressionCheck::None, 0, 0},
        {CalcUnit::SI, ShaftShape::Oval, 4, 8, 0, CompressionCheck::WithBending, 0, 0},
        {CalcUnit::Conventional, ShaftShape::Oval, 4, 8, 0, CompressionCheck::Separate, 0, 0},
        {CalcUnit::SI, ShaftShape::Oval, 4, 10, 0, CompressionCheck::Separate, 4, 0},
        {CalcUnit::Conventional, ShaftShape::Oval, 4, 10, 0, CompressionCheck::None, 3, 0},
        {CalcUnit::SI, ShaftShape::Rectangular, 4, 10, 0, CompressionCheck::None, 0, 0},
        {CalcUnit::Conventional, ShaftShape::Rectangular, 4, 10, 0, CompressionCheck::None, 1,
         3.5},
        {CalcUnit::SI, ShaftShape::Rectangular, 4, 10, 0, CompressionCheck::None, 2, 2.5},
    };
}

inline std::ostream& operator<<(std::ostream& out, const ShaftCase& c)
{
    return out << "unit " << c.unit << " shape " << c.shape << " beams " << c.beams;
}

}  // namespace calc_test
