// Small projects whose recalculated values are short enough to work out by hand: one soil layer
// of round numbers at rest, no surcharge, one liner plate of round section values, and for the
// shafts on vertical beams one construction step with a strut at the top and the levelling
// concrete at the bottom, so the vertical beam is a single simple span.
#pragma once

namespace hand_projects {

// Liner-plate rows of the loaded catalogue that the builders give round section values
// (catalogue units): the stiff plate A 40 cm², Z 100 cm³, I 400 cm⁴, i 2 cm; the soft plate the
// same with I 120 cm⁴.
constexpr int kStiffPlate = 2;
constexpr int kSoftPlate = 1;
// Steel-catalogue rows: the vertical beam (H-300, H 300 mm) and the strut (H-250, its area
// made 100 cm²).
constexpr int kBeamSection = 6;
constexpr int kStrutSection = 5;

// A circular shaft, D 4 m, 6 m deep: Ks 0.5, γt 20 and γ' 10 kN/m³ down to 6 m, groundwater
// from 2 m to the soil bottom (γw 10 kN/m³), no surcharge; sections of the stiff plate from 0 to
// 3 m and from 3 to 6 m; only the buckling pressure limits a plate (no bending or compression
// check); limit-depth rows of the stiff and of the soft plate.
void BuildCircularInGroundwater();

// A shaft of the shape, B x L, 4 m deep in one dry layer, Ks 0.5 and γt 20 kN/m³, without
// surcharge (the lateral pressure is 10 z kN/m²), in one section of the stiff plate. With
// vertical beams (per side; a rectangular shaft's beams 3 m from the corners) it has a strut
// at 0 m and the levelling concrete (300 mm, reduction 0.5) at 4 m, both in place in one step
// excavated to 4 m, on H-300 beams and H-250 struts without wales.
void BuildOnOneDryLayer(int shape, double B, double L, int beamsPerSide);

}  // namespace hand_projects
