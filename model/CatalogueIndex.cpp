#include "model/CatalogueIndex.h"

#include "model/ProjectModel.h"

BOOL IsLoadedLinerPlate(int index)
{
    return index >= 0 && index < g_LinerPlateCount && index < kMaxLinerPlates;
}

BOOL IsLoadedSteelSection(int index)
{
    return index >= 0 && index < g_SteelSectionCount && index < kMaxSteelSections;
}

BOOL LimitDepthRowsUseLoadedCatalogues()
{
    for (const LimitDepthRow& row : g_LimitDepthRows) {
        if (row.linerPlate == -1)
            continue;
        if (!IsLoadedLinerPlate(row.linerPlate))
            return FALSE;
        if (row.ringSection != -1 && !IsLoadedSteelSection(row.ringSection))
            return FALSE;
    }
    return TRUE;
}
