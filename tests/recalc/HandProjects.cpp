/*
 * Builds each hand project by writing the global project state through the testing_support
 * helpers. Each builder first calls StartProject, then sets the soil, the plates and the sections
 * on top of it.
 */
#include "tests/recalc/HandProjects.h"

#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"

namespace hand_projects {

namespace {

void SetRoundPlates()
{
    // Each plate keeps its catalogue thickness and has only its other four section values
    // replaced, so both plates differ only in I.
    g_LinerPlates[kStiffPlate] = LinerPlate{g_LinerPlates[kStiffPlate].thickness, 40.0, 100.0, 400.0, 2.0};
    g_LinerPlates[kSoftPlate] = LinerPlate{g_LinerPlates[kSoftPlate].thickness, 40.0, 100.0, 120.0, 2.0};
}

void SetOneLayer(double bottom)
{
    g_DesignConditions.surcharge = 0.0;
    testing_support::SetSoil(EarthPressureMethod::AtRest, {SoilLayer{0.5, 0, bottom, 20.0, 10.0, 30.0, 15.0, 0.0}});
}

}  // namespace

void BuildCircularInGroundwater()
{
    testing_support::StartProject("手計算 円形", ShaftShape::Circular, 4.0, 4.0, 6.0);
    SetOneLayer(6.0);
    testing_support::SetGroundWater(2.0, 0.0);
    g_BendingCompressionCheck = 0;
    g_CompressionCheckMode = CompressionCheck::None;
    SetRoundPlates();
    // Two sections of the same plate split at 3 m, each given by its bottom depth.
    testing_support::SetSection(0, kStiffPlate, -1, 0, 3.0);
    testing_support::SetSection(1, kStiffPlate, -1, 0, 6.0);
    g_LimitDepthRows[0] = LimitDepthRow{kStiffPlate, -1, 0, 0, 0, 0};
    g_LimitDepthRows[1] = LimitDepthRow{kSoftPlate, -1, 0, 0, 0, 0};
}

void BuildOnOneDryLayer(int shape, double B, double L, int beamsPerSide)
{
    testing_support::StartProject("手計算", shape, B, L, 4.0);
    SetOneLayer(4.0);
    SetRoundPlates();
    testing_support::SetSection(0, kStiffPlate, -1, 0, 4.0);
    // Without beams the project ends here: no struts, construction steps or slab are set.
    if (beamsPerSide == 0) return;
    g_VerticalBeamsPerSide = beamsPerSide;
    // Only a rectangular shaft takes the 3 m beam distance; other shapes keep the stored value.
    if (shape == ShaftShape::Rectangular) g_VerticalBeamSpacing = 3.0;
    g_VerticalBeamSection = kBeamSection;
    g_SteelSections[kStrutSection].area = 100.0;
    const double depths[] = {0.0, 4.0}, excavation[] = {4.0};
    const int kinds[] = {SupportKind::Strut, SupportKind::LevellingConcrete};
    testing_support::SetStrutDepths(2, depths, kinds);
    // The one step digs to the slab: both rows are in place.
    testing_support::SetConstructionSteps(1, excavation);
    g_ConstructionSteps[0].installed[1] = 1;
    g_StrutLevelCount = 1;
    g_StrutLevels[0] = WaleStrutLevel{0.0, kStrutSection, kStrutSection, 1, 1};
    // The slab values are stored by position: index 0 is the thickness, index 1 the reduction.
    g_LevellingConcrete[0] = 300.0;
    g_LevellingConcrete[1] = 0.5;
    g_LevellingConcrete[2] = 12.0;
}

}  // namespace hand_projects
