// Small builders shared by the calculation tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calc/Records.h"
#include "tests/support/CatalogueRows.h"
#include "tests/support/ExpectSegment.h"

namespace calc_test {

// A layer for the at-rest method.
inline SoilLayer AtRestLayer(double bottom, double ks, double wet, double submerged)
{
    SoilLayer l{};
    l.atRestCoefficient = ks;
    l.bottomDepth = bottom;
    l.wetUnitWeight = wet;
    l.submergedUnitWeight = submerged;
    return l;
}

// A layer for the Coulomb method.
inline SoilLayer CoulombLayer(double bottom, double wet, double submerged, double phi,
                              double delta, double cohesion)
{
    SoilLayer l{};
    l.bottomDepth = bottom;
    l.wetUnitWeight = wet;
    l.submergedUnitWeight = submerged;
    l.frictionAngle = phi;
    l.wallFrictionAngle = delta;
    l.cohesion = cohesion;
    return l;
}

using testing_support::ExpectSegment;

inline double Radians(double degrees) { return degrees * std::acos(-1.0) / 180.0; }

// Catalogue entries and design conditions for the outer-frame tests (catalogue values in cm
// units, as the catalogues hold them).
inline LinerPlate Plate(double t, double area, double modulus, double inertia, double radius)
{
    return LinerPlate{t, area, modulus, inertia, radius};
}

inline SteelSection Ring(const char* name, double area, double modulus, double inertia,
                         double radiusX, double radiusY)
{
    return testing_support::HSection(name, 125, 65, 6, 8, area, modulus, inertia, radiusX, radiusY);
}

inline DesignConditions Conditions(double B, double L, double sigmaLa, double sigmaHa, double E)
{
    DesignConditions d{};
    d.shortSide = B;
    d.longSide = L;
    d.sigmaLa = sigmaLa;
    d.sigmaHa = sigmaHa;
    d.elasticModulus = E;
    return d;
}

}  // namespace calc_test
