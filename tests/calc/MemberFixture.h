// Builders for the member tests (vertical beams, wales, struts, levelling concrete): strut-depth
// rows, construction steps, steel members and vertical-beam results set up by hand.
#pragma once

#include <initializer_list>
#include <vector>

#include "calc/Mevanto.h"

namespace calc_test {

inline StrutDepth StrutRow(double depth, int kind = SupportKind::Strut) { return {depth, kind}; }

// A step that excavates to the given depth with the listed strut-depth rows in place.
inline ConstructionStep Step(double excavation, std::initializer_list<int> installedRows)
{
    ConstructionStep s{};
    s.excavationDepth = excavation;
    for (int k : installedRows) s.installed[k] = 1;
    return s;
}

// A steel member: heights and widths in mm, section values in cm units.
inline SteelSection Member(double height, double width, double area, double modulus,
                           double radiusY)
{
    SteelSection s{};
    s.name = "H";
    s.height = height;
    s.width = width;
    s.area = area;
    s.modulus = modulus;
    s.inertia = modulus * height / 20;
    s.radiusX = radiusY * 2;
    s.radiusY = radiusY;
    return s;
}

// A vertical-beam result with the given supports (depth, reaction), top point at depth 0.
inline VerticalBeamResult BeamWithSupports(std::initializer_list<std::pair<double, double>> supports)
{
    VerticalBeamResult r{};
    int t = 0;
    for (const auto& [depth, reaction] : supports) {
        r.pointDepths[t + 1] = depth;
        r.supportReactions[t] = reaction;
        ++t;
    }
    r.spanCount = t - 1;
    return r;
}

// Ten steps' worth of tables, as the program holds them.
struct StepTables {
    std::vector<ConstructionStep> steps = std::vector<ConstructionStep>(kMaxConstructionSteps);
    std::vector<VerticalBeamResult> beams =
        std::vector<VerticalBeamResult>(kMaxConstructionSteps, VerticalBeamResult{});
};

}  // namespace calc_test
