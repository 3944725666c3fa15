// The ground of the page tests, headless and on Qt: a circular shaft 10 m deep, W 10 kN/m²,
// groundwater from 3 m with no lower end, the at-rest method without a constant depth, and two
// soil layers down to 4 m and 12 m (with the Coulomb constants too). No pressure is computed.
#pragma once

#include <algorithm>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"

inline void SetGroundProject()
{
    SetUnit(1);
    g_UnitSystem = UnitSystem::SI;
    g_ShaftShape = ShaftShape::Circular;
    g_DesignConditions.surcharge = 10.0;
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.shaftDepth = 10.0;
    g_DesignConditions.topDepth = 0.0;
    g_GroundWaterOn = 1;
    g_GroundWaterTop = 3.0;
    g_GroundWaterBottom = 0.0;
    g_WaterUnitWeight = 10.0;
    g_EarthPressureMethod = EarthPressureMethod::AtRest;
    g_ConstantPressureBelow = 0;
    g_ConstantPressureDepth = 15.0;
    g_SoilLayerCount = 2;
    std::fill(g_SoilLayers, g_SoilLayers + kMaxSoilLayers, SoilLayer{});
    g_SoilLayers[0] = SoilLayer{0.5, 0.0, 4.0, 18.0, 9.0, 30.0, 15.0, 0.0};
    g_SoilLayers[1] = SoilLayer{0.4, 0.0, 12.0, 19.0, 10.0, 35.0, 17.5, 5.0};
    g_UseCorrectedPressure = 0;
}
