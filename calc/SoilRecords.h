// Soil layers and pressure distributions over depth. Depths are in m downward from the ground
// surface; pressures in kN/m² (SI) or tf/m² (conventional units).
#pragma once

#include <type_traits>

// One soil layer. A table is ordered by increasing bottom depth; the first layer starts at the
// ground surface and each one ends where the next begins.
struct SoilLayer {
    double atRestCoefficient;    // Ks, entered
    double coulombCoefficient;   // Ka, written by CalcPa with the Coulomb method
    double bottomDepth;          // m
    double wetUnitWeight;        // γt, kN/m³ or tf/m³
    double submergedUnitWeight;  // γ' inside the groundwater zone
    double frictionAngle;        // φ, degree
    double wallFrictionAngle;    // δ, degree
    double cohesion;             // c, kN/m² or tf/m²
};

// One linear piece of a pressure distribution: from pTop at zTop to pBottom at zBottom.
// Tables are contiguous and ordered by depth; the water pressure is a single segment.
struct PressureSegment {
    double zTop;
    double pTop;
    double zBottom;
    double pBottom;
};

static_assert(std::is_standard_layout_v<SoilLayer> && sizeof(SoilLayer) == 8 * sizeof(double));
static_assert(std::is_standard_layout_v<PressureSegment> &&
              sizeof(PressureSegment) == 4 * sizeof(double));
