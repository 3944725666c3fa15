/*
 * Fills the global project model with test scenarios: small setters each write one group of
 * globals, and the Build...Project functions compose them in order, beginning with StartProject,
 * which resets the whole model and so must come first. Later setters rely on earlier ones:
 * AddFrame reads the top depth SetShaft stored, SetStiffClay changes only the layers already
 * counted, and SetStrutsAndSteps fills strut rows, steps and strut levels together, which some
 * builders then rewrite step by step. Catalogue rows are named by index into catalogues that stay
 * outside the model.
 */
#include "tests/support/SampleProjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/ProjectModel.h"

namespace testing_support {

namespace {

// Catalogue rows: plates 2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0 mm; H-100 to H-400.
enum { kPlate32 = 1, kPlate40 = 2, kPlate45 = 3, kPlate53 = 4 };
// Indices into the H-section rows in catalogue order, H-100 being row 0.
enum { kH150 = 2, kH200 = 4, kH250 = 5, kH300 = 6, kH350 = 7 };

}  // namespace

void StartProject(const char* name, int shape, double B, double L, double H)
{
    // Assigning a fresh model clears every stored input and result, so nothing from an earlier
    // test leaks into the settings below.
    g_ProjectModel = ProjectModel();
    g_ProjectName = name;
    g_UnitSystem = UnitSystem::SI;
    g_CornerType = CornerType::TypeI;
    SetShaft(shape, B, L, H, 0.0);
    SetDesignValues(10.0, 140.0, 140.0, 80.0, 2.0);
    g_WaterUnitWeight = 10.0;
    g_BendingCompressionCheck = 1;
    g_CompressionCheckMode = CompressionCheck::Separate;
    g_NoWales = 1;
    g_StrutsInPlan = 2;
    g_JointCount = 4;
    ClearLimitDepthRows();
    // Every strut level, used or not, is reset, so a project with fewer levels leaves no old level
    // behind.
    for (WaleStrutLevel& level : g_StrutLevels) level = WaleStrutLevel{0, -1, -1, 1, 1};
    // The largest stacks the automatic member choice may use, as a new project has them: a
    // project file holds them as 1 to 3.
    g_WaleMaxStack = 1;
    g_StrutMaxStack = 1;
}

void SetShaft(int shape, double shortSide, double longSide, double depth, double topDepth)
{
    g_ShaftShape = shape;
    g_DesignConditions.shortSide = shortSide;
    g_DesignConditions.longSide = longSide;
    g_DesignConditions.shaftDepth = depth;
    g_DesignConditions.topDepth = topDepth;
}

// Layer i ends at bottom × (i + 1) / count: two layers to 12 m end at 6 and 12 m. The fourth value
// rises by 0.2 a layer and the last is 0 only for the top layer, so no two layers are alike; rows
// past count keep what they held.
void SetSoilLayers(int method, int count, double bottom)
{
    g_EarthPressureMethod = method;
    g_SoilLayerCount = count;
    for (int i = 0; i < count; ++i)
        g_SoilLayers[i] = SoilLayer{0.5, 0, bottom * (i + 1) / count, 18.0 + 0.2 * i, 9.0, 30.0, 15.0, i == 0 ? 0.0 : 5.0};
}

void SetSection(int i, int plate, int ring, double pitch, double bottom)
{
    g_OuterFrameCount = i + 1;
    // Unlike AddFrame this reads no section above, so sections may be set in any order, though the
    // count follows the last i set.
    g_OuterFrames[i] = OuterFrame{plate, ring, pitch, 0, bottom, 0};
}

void AddFrame(int plate, int ring, double pitch, double zBottom)
{
    // A shaft holds kMaxOuterFrames sections: a fixture with more is a fault of the fixture.
    if (g_OuterFrameCount < 0 || g_OuterFrameCount >= kMaxOuterFrames) {
        std::fprintf(stderr, "AddFrame: a shaft holds %d sections\n", kMaxOuterFrames);
        std::abort();
    }
    OuterFrame& f = g_OuterFrames[g_OuterFrameCount];
    f.linerPlate = plate;
    f.ringSection = ring;
    f.ringPitch = pitch;
    // The first section starts at the shaft top, each later one at the bottom of the one before:
    // with the top at 0, sections ending at 4 and 8 m run 0 to 4 and 4 to 8, each 4 m long.
    f.zTop = g_OuterFrameCount == 0 ? g_DesignConditions.topDepth : g_OuterFrames[g_OuterFrameCount - 1].zBottom;
    f.zBottom = zBottom;
    f.length = f.zBottom - f.zTop;
    ++g_OuterFrameCount;
}

void SetStrutsAndSteps(int n, const double* depths, const int* kinds, double bottom)
{
    SetStrutDepths(n, depths, kinds);
    double excavations[kMaxConstructionSteps] = {};
    // At most kMaxConstructionSteps steps, each excavated 1 m below its row and the last row's
    // step to the bottom: rows at 2, 5, 8.5 and 12 m with bottom 12 give 3, 6, 9.5 and 12 m.
    const int steps = n < kMaxConstructionSteps ? n : kMaxConstructionSteps;
    for (int s = 0; s < steps; ++s) excavations[s] = s == n - 1 ? bottom : depths[s] + 1.0;
    SetConstructionSteps(steps, excavations);
    // Only strut rows become strut levels, packed from level 0: four rows ending in a slab give
    // three levels on H-250.
    int levels = 0;
    for (int i = 0; i < n; ++i)
        if (kinds[i] == SupportKind::Strut) g_StrutLevels[levels++] = WaleStrutLevel{depths[i], kH250, kH250, 1, 1};
    g_StrutLevelCount = levels;
}

void SetDesignValues(double surcharge, double sigmaLa, double sigmaHa, double tauA, double E)
{
    DesignConditions& dc = g_DesignConditions;
    dc.surcharge = surcharge;
    dc.sigmaLa = sigmaLa;
    dc.sigmaHa = sigmaHa;
    dc.tauA = tauA;
    dc.elasticModulus = E;
}

void SetSoil(int method, std::initializer_list<SoilLayer> layers)
{
    g_EarthPressureMethod = method;
    g_SoilLayerCount = static_cast<int>(layers.size());
    // Clearing every row before the copy leaves no layer of an earlier project below the new ones.
    std::fill(g_SoilLayers, g_SoilLayers + kMaxSoilLayers, SoilLayer{});
    std::copy(layers.begin(), layers.end(), g_SoilLayers);
}

void SetGroundWater(double top, double bottom)
{
    g_GroundWaterOn = 1;
    g_GroundWaterTop = top;
    g_GroundWaterBottom = bottom;
}

void SetStiffClay()
{
    g_DesignConditions.surcharge = 0;
    g_EarthPressureMethod = EarthPressureMethod::Coulomb;
    // Only the layers already counted change, so the soil must be set first.
    for (int i = 0; i < g_SoilLayerCount; ++i) g_SoilLayers[i].cohesion = 80.0;
}

void ClearLimitDepthRows()
{
    for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
}

void SetStrutDepths(int n, const double* depths, const int* kinds)
{
    g_StrutDepthCount = n;
    for (int i = 0; i < n; ++i) g_StrutDepths[i] = StrutDepth{depths[i], kinds[i]};
}

void SetConstructionSteps(int n, const double* excavations, const char* const* names)
{
    g_ConstructionStepCount = n;
    for (int s = 0; s < n; ++s) {
        ConstructionStep& step = g_ConstructionSteps[s];
        step.excavationDepth = excavations[s];
        if (names)
            step.name = names[s];
        else
            step.name.Format("第%d次掘削", s + 1);
        // Row k is in place from step k on: step 0 holds row 0, step 2 rows 0 to 2.
        for (int k = 0; k < kMaxStrutDepths; ++k) step.installed[k] = k <= s ? 1 : 0;
    }
}

void SetLinerPlates(std::initializer_list<LinerPlate> plates)
{
    g_LinerPlateCount = static_cast<int>(plates.size());
    std::copy(plates.begin(), plates.end(), g_LinerPlates);
}

void SetSteelSections(std::initializer_list<SteelSection> sections)
{
    g_SteelSectionCount = static_cast<int>(sections.size());
    std::copy(sections.begin(), sections.end(), g_SteelSections);
}

int AddSteelSection(const SteelSection& section)
{
    // The new row takes the next free index, returned before the count grows: a catalogue of 9
    // rows puts it at 9.
    g_SteelSections[g_SteelSectionCount] = section;
    return g_SteelSectionCount++;
}

void BuildCircularProject()
{
    StartProject("円形立坑", ShaftShape::Circular, 3.5, 3.5, 12.0);
    SetGroundWater(3.0, 0.0);
    SetSoilLayers(EarthPressureMethod::Coulomb, 2, 12.0);
    SetSection(0, kPlate32, -1, 0, 4.0);
    SetSection(1, kPlate40, -1, 0, 8.0);
    SetSection(2, kPlate45, -1, 0, 12.0);
    g_LimitDepthRows[0] = LimitDepthRow{kPlate32, -1, 0, 0, 0, 0};
    g_LimitDepthRows[1] = LimitDepthRow{kPlate53, kH150, 0.5, 0, 0, 0};
}

void BuildOvalProject(bool verticalBeams)
{
    StartProject(verticalBeams ? "小判形立坑 縦梁" : "小判形立坑", ShaftShape::Oval, 3.0, 6.0, 12.0);
    SetSoilLayers(EarthPressureMethod::AtRest, 3, 12.0);
    g_CompressionCheckMode = CompressionCheck::WithBending;
    SetSection(0, kPlate32, kH150, 0.5, 6.0);
    SetSection(1, kPlate45, kH200, 0.5, 12.0);
    g_LimitDepthRows[0] = LimitDepthRow{kPlate45, kH200, 0.5, 0, 0, 0};
    // Without vertical beams the project ends here, with no strut rows or steps.
    if (!verticalBeams) return;
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSection = kH300;
    const double depths[] = {2.0, 5.0, 8.5, 12.0};
    const int kinds[] = {SupportKind::Strut, SupportKind::Strut, SupportKind::Strut, SupportKind::LevellingConcrete};
    SetStrutsAndSteps(4, depths, kinds, 12.0);
    g_LevellingConcrete[0] = 300.0;
    g_LevellingConcrete[1] = 0.5;
    g_LevellingConcrete[2] = 12.0;
}

void BuildOvalStrutsAtTheBeamsProject()
{
    StartProject("小判形立坑 縦梁 切梁位置", ShaftShape::Oval, 3.0, 3.314, 10.0);
    // At rest, Ks 0.5: 18 kN/m3 down to 4 m, 19 kN/m3 below.
    SetSoil(EarthPressureMethod::AtRest,
            {SoilLayer{0.5, 0, 4.0, 18.0, 9.0, 30.0, 15.0, 0.0}, SoilLayer{0.5, 0, 10.0, 19.0, 9.0, 30.0, 15.0, 0.0}});
    SetSection(0, kPlate32, -1, 0, 5.0);
    SetSection(1, kPlate45, -1, 0, 10.0);
    g_LimitDepthRows[0] = LimitDepthRow{kPlate45, -1, 0, 0, 0, 0};
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSection = kH300;
    const double depths[] = {0.5, 4.0, 7.0, 10.0};
    const int kinds[] = {SupportKind::Strut, SupportKind::Strut, SupportKind::Strut, SupportKind::LevellingConcrete};
    SetStrutsAndSteps(4, depths, kinds, 10.0);
    // Three steps, each excavated to the next row; the last puts the slab in place as well.
    g_ConstructionStepCount = 3;
    // These three steps replace the four SetStrutsAndSteps made, excavating to 4, 7 and 10 m; the
    // last also sets row 3, the slab, so step 2 holds rows 0 to 3.
    for (int s = 0; s < 3; ++s) {
        ConstructionStep& step = g_ConstructionSteps[s];
        step.excavationDepth = depths[s + 1];
        for (int k = 0; k < kMaxStrutDepths; ++k) step.installed[k] = k <= s || (s == 2 && k == 3) ? 1 : 0;
    }
    // The fourth step left by SetStrutsAndSteps is reset so no stale values stay past the count.
    g_ConstructionSteps[3] = ConstructionStep{};
    g_NoWales = 0;
    g_StrutsInPlan = 2;
    g_VerticalBeamLayout = VerticalBeamLayout::AtNodes;
    g_StrutEccentricity = 0.0;
    g_LevellingConcrete[0] = 300.0;
    g_LevellingConcrete[1] = 0.5;
    g_LevellingConcrete[2] = 12.0;
}

void BuildRectangularRingProject()
{
    StartProject("矩形立坑 補強リング", ShaftShape::Rectangular, 3.0, 4.0, 8.0);
    SetSoilLayers(EarthPressureMethod::AtRest, 2, 8.0);
    SetSection(0, kPlate40, kH150, 0.5, 4.0);
    SetSection(1, kPlate53, kH200, 0.5, 8.0);
    g_LimitDepthRows[0] = LimitDepthRow{kPlate53, kH200, 0.5, 0, 0, 0};
    g_JointCount = 4;
    g_JointPositionsLong[0] = g_JointPositionsLong[1] = 1000.0;
    g_JointPositionsShort[0] = g_JointPositionsShort[1] = 750.0;
    for (int i = 0; i < 2; ++i) {
        g_JointPlates[i] = JointPlate{0, 150.0, 12.0, 18.0};
        g_JointBolts[i] = JointBolts{4, 157.0};
    }
}

void BuildRectangularBeamProject()
{
    StartProject("矩形立坑 縦梁", ShaftShape::Rectangular, 3.0, 4.0, 10.0);
    SetSoilLayers(EarthPressureMethod::Coulomb, 2, 10.0);
    SetSection(0, kPlate45, -1, 0, 5.0);
    SetSection(1, kPlate53, -1, 0, 10.0);
    g_LimitDepthRows[0] = LimitDepthRow{kPlate53, -1, 0, 0, 0, 0};
    g_VerticalBeamsPerSide = 1;
    g_VerticalBeamSection = kH300;
    const double depths[] = {1.5, 4.5, 7.5};
    const int kinds[] = {SupportKind::Strut, SupportKind::Strut, SupportKind::Strut};
    SetStrutsAndSteps(3, depths, kinds, 10.0);
}

void BuildLargestProject()
{
    StartProject("最大の小判形立坑", ShaftShape::Oval, 4.0, 12.0, 30.0);
    SetGroundWater(5.0, 30.0);
    g_ConstantPressureBelow = 1;
    g_ConstantPressureDepth = 25.0;
    SetSoilLayers(EarthPressureMethod::AtRest, kMaxSoilLayers, 30.0);
    g_CompressionCheckMode = CompressionCheck::WithBending;
    // Ten sections of 3 m each down to 30 m, all on plate row 6 and H-section row 8, the last rows
    // of the shipped catalogues.
    for (int i = 0; i < kMaxOuterFrames; ++i) SetSection(i, 6, 8, 0.5, 3.0 * (i + 1));
    // Plate rows cycle 0 to 6 and ring rows 4 to 8, staying within 7 plates and 9 H-sections: row
    // 7 takes plate 0 and ring 6.
    for (int i = 0; i < kLimitDepthRows; ++i) g_LimitDepthRows[i] = LimitDepthRow{i % 7, 4 + i % 5, 0.5, 0, 0, 0};
    g_VerticalBeamsPerSide = kMaxVerticalBeamsPerSide;
    g_VerticalBeamSection = 8;
    double depths[kMaxStrutDepths];
    int kinds[kMaxStrutDepths];
    for (int k = 0; k < kMaxStrutDepths; ++k) {
        // Rows every 1.9 m from 1.5 m; the fifteenth, the slab, lies at 28.1 m.
        depths[k] = 1.5 + 1.9 * k;
        kinds[k] = k == kMaxStrutDepths - 1 ? SupportKind::LevellingConcrete : SupportKind::Strut;
    }
    // Ten steps over fifteen rows: each step puts the next rows in place.
    SetStrutsAndSteps(kMaxStrutDepths, depths, kinds, 30.0);
    g_ConstructionStepCount = kMaxConstructionSteps;
    for (int s = 0; s < kMaxConstructionSteps; ++s) {
        ConstructionStep& step = g_ConstructionSteps[s];
        // Steps excavate every 3 m, the last to 30 m; a row is in place once it lies 0.5 m above
        // the excavation: step 0 holds the row at 1.5 m, step 1 those at 1.5, 3.4 and 5.3 m, the
        // last step every row.
        step.excavationDepth = s == kMaxConstructionSteps - 1 ? 30.0 : 3.0 * (s + 1);
        for (int k = 0; k < kMaxStrutDepths; ++k)
            step.installed[k] = depths[k] <= step.excavationDepth - 0.5 || s == kMaxConstructionSteps - 1 ? 1 : 0;
    }
    g_NoWales = 0;
    g_StrutsInPlan = kMaxStrutsInPlan;
    g_StrutEccentricity = 0.5;
    // The wale spans the straight part and both eccentricities: 12 - 4 + 2 x 0.5 = 9 m.
    for (int i = 0; i < kMaxStrutsInPlan - 1; ++i) g_StrutSpacings[i] = 2.25;
    // SetStrutsAndSteps counted the 14 strut rows; each keeps its depth while its other values are
    // replaced.
    for (int i = 0; i < g_StrutLevelCount; ++i) g_StrutLevels[i] = WaleStrutLevel{g_StrutLevels[i].depth, 8, 8, 2, 2};
    g_LevellingConcrete[0] = 300.0;
    g_LevellingConcrete[1] = 0.5;
    g_LevellingConcrete[2] = 12.0;
}

void BuildLargestProjectOnSmallerMembers()
{
    BuildLargestProject();
    g_VerticalBeamSection = kH200;
    // Every level changes, used or not, but only its wale section.
    for (WaleStrutLevel& level : g_StrutLevels) level.waleSection = kH250;
    g_LevellingConcrete[2] = 8.5;
}

}  // namespace testing_support
