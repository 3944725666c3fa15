// The ground of the page tests (SampleProjects.h), apart from the other projects because it
// tells the calculation library its units: only the programs that link the library use it.
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"

namespace testing_support {

void SetGroundProject()
{
    SetUnit(1);
    g_UnitSystem = UnitSystem::SI;
    g_ShaftShape = ShaftShape::Circular;
    g_DesignConditions.surcharge = 10.0;
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.shaftDepth = 10.0;
    g_DesignConditions.topDepth = 0.0;
    SetGroundWater(3.0, 0.0);
    g_WaterUnitWeight = 10.0;
    g_ConstantPressureBelow = 0;
    g_ConstantPressureDepth = 15.0;
    SetSoil(EarthPressureMethod::AtRest, {SoilLayer{0.5, 0.0, 4.0, 18.0, 9.0, 30.0, 15.0, 0.0},
                                          SoilLayer{0.4, 0.0, 12.0, 19.0, 10.0, 35.0, 17.5, 5.0}});
    g_UseCorrectedPressure = 0;
}

}  // namespace testing_support
