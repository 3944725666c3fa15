// Catalogue rows written by the tests themselves, for those that print or compute from rows of
// their own instead of the catalogues the program ships. Header only: the calculation tests,
// which link no project model, build their rows with it too.
#pragma once

#include "calc/CatalogueRecords.h"

namespace testing_support {

// An H-section row: its sizes in mm, A cm², Z cm³, I cm⁴, the radii of gyration in cm; the
// joint fields empty.
inline SteelSection HSection(const char* name, double h, double b, double t1, double t2, double area, double modulus,
                             double inertia, double radiusX, double radiusY)
{
    SteelSection s{};
    s.name = name;
    s.height = h;
    s.width = b;
    s.webThickness = t1;
    s.flangeThickness = t2;
    s.area = area;
    s.modulus = modulus;
    s.inertia = inertia;
    s.radiusX = radiusX;
    s.radiusY = radiusY;
    return s;
}

}  // namespace testing_support
