/*
 * Clamps each stored count to the range 0 through its table's capacity: a negative count gives 0,
 * and an oversized one gives the capacity.
 */
#include "report/chapters/ModelRows.h"

#include <algorithm>

#include "model/ProjectModel.h"

int ConstructionStepRows() { return std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps); }
int StrutDepthRows() { return std::clamp(g_StrutDepthCount, 0, kMaxStrutDepths); }
int StrutLevelRows() { return std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels); }
int LinerPlateRows() { return std::clamp(g_LinerPlateCount, 0, kMaxLinerPlates); }
int SteelSectionRows() { return std::clamp(g_SteelSectionCount, 0, kMaxSteelSections); }
// There is one spacing fewer than struts, and zero struts clamp to 0.
int StrutSpacingRows() { return std::clamp(g_StrutsInPlan - 1, 0, kMaxStrutSpacings); }
