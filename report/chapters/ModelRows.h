// The used rows of the model's tables as the list and summary chapters loop over them: each
// stored count kept within its table, so a damaged count never reads past it.
#pragma once

int ConstructionStepRows();  // g_ConstructionStepCount
int StrutDepthRows();        // g_StrutDepthCount
int StrutLevelRows();        // g_StrutLevelCount
int LinerPlateRows();        // g_LinerPlateCount
int SteelSectionRows();      // g_SteelSectionCount
int StrutSpacingRows();      // g_StrutsInPlan - 1 spacings
