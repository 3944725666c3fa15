// The one builder of projects in the project model for tests. Which builder for what:
// - the steps (a fresh project, the shaft, design values, soil, groundwater, outer-frame
//   sections, strut depths, construction steps, catalogue rows; the rows themselves in
//   CatalogueRows.h): every scenario is made of them. The report chapters' scenarios
//   (tests/chapters) build their inputs from them and store on top the results they compute
//   by hand;
// - SetGroundProject: the ground of the page tests;
// - the Build...Project functions: complete projects of every kind of shaft that recalculate
//   without a fault, for the recalculation, dialog, drawing and batch tests (MakeBatchFixtures
//   writes the batch fixtures from them byte for byte);
// - BuildEveryFieldDistinctProject: every stored field of a project a value of its own, for
//   the project-file round trips, where a field read into the wrong place must show.
#pragma once

#include <initializer_list>

#include "calc/CatalogueRecords.h"
#include "calc/SoilRecords.h"
#include "tests/support/CatalogueRows.h"

class CZelkoDoc;

namespace testing_support {

// ---- steps --------------------------------------------------------------------------------

// A fresh project (SI units, corner type I, surcharge 10 kN/m², σca 140, σsa 140, τa 80,
// E 2.0, water 10 kN/m³, bending and compression checked separately, no wales, two struts in
// plan, four joints, no limit-depth row, the automatic design stacking one member at most) of
// the shape and sizes B × L, H metres deep. The
// catalogues are kept: they are no part of a project.
void StartProject(const char* name, int shape, double B, double L, double H);
// Shape and sizes (metres): short side or diameter, long side, depth, depth of the shaft top.
void SetShaft(int shape, double shortSide, double longSide, double depth, double topDepth);
// `count` soil layers of the method, evenly down to `bottom`.
void SetSoilLayers(int method, int count, double bottom);
// Outer-frame section i (the count becomes i + 1) ending at `bottom`; ring -1 for none. Its
// top and length are left for the recalculation to derive.
void SetSection(int i, int plate, int ring, double pitch, double bottom);
// Appends an outer-frame section that starts where the one above ends (the first at the shaft
// top) and ends at zBottom; ring -1 for none.
void AddFrame(int plate, int ring, double pitch, double zBottom);
// Strut rows at the depths given, a row of kind kinds[i]; one step per row, each excavated
// 1 m below its deepest row (the last to the bottom), with every row above it in place.
void SetStrutsAndSteps(int n, const double* depths, const int* kinds, double bottom);

// The surcharge, the allowable stresses of the liner plate, of the steel members and of the
// joint bolts, and E: the design conditions besides the shaft's sizes (SetShaft).
void SetDesignValues(double surcharge, double sigmaLa, double sigmaHa, double tauA, double E);
// The earth-pressure method and the soil layers, top down; the rows below them are cleared.
void SetSoil(int method, std::initializer_list<SoilLayer> layers);
// Groundwater from `top` down to `bottom` (0: no lower end).
void SetGroundWater(double top, double bottom);
// A stiff clay: no surcharge and the Coulomb method with a cohesion of 80 kN/m² in every layer,
// so that the earth pressure clamps at 0 over the whole depth and no member carries a load.
void SetStiffClay();
// No limit-depth rows: every row without a liner plate or ring.
void ClearLimitDepthRows();
// Strut depths: row i at depths[i], of kind kinds[i].
void SetStrutDepths(int n, const double* depths, const int* kinds);
// n construction steps, step s excavated to excavations[s] with the strut-depth rows 0 to s in
// place; named names[s], or 第1次掘削, 第2次掘削 ... without names.
void SetConstructionSteps(int n, const double* excavations, const char* const* names = nullptr);

// ---- catalogue rows ------------------------------------------------------------------------
// For tests that print or compute from rows of their own instead of the catalogues the
// program ships. The catalogues are no part of a project: a fresh project keeps them.

// The liner-plate catalogue holds exactly these rows.
void SetLinerPlates(std::initializer_list<LinerPlate> plates);
// The steel-section catalogue holds exactly these rows.
void SetSteelSections(std::initializer_list<SteelSection> sections);
// Appends a row to the steel-section catalogue; returns its index. Rows: HSection
// (CatalogueRows.h).
int AddSteelSection(const SteelSection& section);

// ---- projects -----------------------------------------------------------------------------

// The ground of the page tests: a circular shaft 10 m deep, W 10 kN/m², groundwater from 3 m
// with no lower end, the at-rest method without a constant depth, and two soil layers down to
// 4 m and 12 m (with the Coulomb constants too). The calculation library is told the SI
// units; no pressure is computed.
void SetGroundProject();

// Complete projects that recalculate without a fault, one per kind of shaft, built from a
// fresh one (SI units). They use the first rows of the member catalogues the program ships
// (7 liner plates, 9 H-sections), which must be loaded first.
//
// A circular shaft, D 3.5 m, 12 m deep, two soil layers, groundwater, three sections.
void BuildCircularProject();
// An oval shaft 3 x 6 m, 12 m deep: on two vertical beams a side with struts, strut depths,
// construction steps and a levelling-concrete slab, or (verticalBeams false) a free frame.
void BuildOvalProject(bool verticalBeams);
// An oval shaft 3 x 3.314 m, 10 m deep, on two vertical beams a side with wales, struts at
// 0.5, 4 and 7 m and a levelling-concrete slab at 10 m, in three steps: the two struts in plan
// stand where the beams load the wale, so every wale carries its loads without bending.
void BuildOvalStrutsAtTheBeamsProject();
// A rectangular shaft 3 x 4 m without vertical beams, its sections on reinforcement rings with
// four joints.
void BuildRectangularRingProject();
// A rectangular shaft 3 x 4 m on one vertical beam a side with struts and no wales.
void BuildRectangularBeamProject();
// The largest project the tables hold: an oval shaft 4 x 12 m, 30 m deep, on 14 vertical
// beams a side with wales and 5 struts in plan, 10 soil layers, 10 ringed sections, 10
// limit-depth rows, 15 strut depths (the last a levelling-concrete slab), 10 steps.
void BuildLargestProject();
// The largest project on smaller members than its H-400s, H-200 vertical beams and H-250 wales,
// whose stresses lie where an allowable stress may be entered, and its slab's allowable stress
// one that both unit systems take (8.5 N/mm²).
void BuildLargestProjectOnSmallerMembers();

// A project of the shape and unit system in `doc` with every stored input, option, flag and
// result a distinct value (a few outer-frame sections with rings, some without), the
// document's own stored fields included. The values are not round, so a field read into the
// wrong place shows; the project is no sound design and is not meant to recalculate. Only for
// programs that link the document.
void BuildEveryFieldDistinctProject(CZelkoDoc& doc, int shape, int unitSystem);

}  // namespace testing_support
