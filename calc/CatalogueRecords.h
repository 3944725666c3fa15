// Member catalogue entries as held in memory. Section values stay in centimetre units in both
// unit systems; the library scales them where it computes (ScaleArea and its siblings).
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/core/String.h"

// One liner plate, per metre width of lining.
struct LinerPlate {
    double thickness;  // t, mm
    double area;       // A, cm²
    double modulus;    // Z, cm³
    double inertia;    // I, cm⁴
    double radius;     // i, cm
};

// One steel section. The library reads name to radiusY; the joint fields serve the program's
// catalogue and report (their units are those of the catalogue file).
struct SteelSection {
    CString name;
    double height;           // H, mm
    double width;            // B, mm
    double webThickness;     // t1, mm
    double flangeThickness;  // t2, mm
    double area;             // A, cm²
    double modulus;          // Z, cm³
    double inertia;          // I, cm⁴
    double radiusX;          // i_x, cm (strong axis)
    double radiusY;          // i_y, cm (weak axis)
    double plateWidth;
    double plateThickness;
    double holeDiameter;
    double plateLength;
    int32_t boltSize;
    int32_t boltLength;
    int32_t boltsPerPlate;
    double boltArea;
};

static_assert(std::is_standard_layout_v<LinerPlate> && sizeof(LinerPlate) == 5 * sizeof(double));
