/*
 * Sets the library's calculation units to match the project's unit system.
 */
#include "stages/UnitSystemStage.h"

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"

void TellLibraryTheUnitSystem()
{
    // Any value other than SI selects conventional units.
    SetUnit(g_UnitSystem == UnitSystem::SI ? CalcUnit::SI : CalcUnit::Conventional);
}
