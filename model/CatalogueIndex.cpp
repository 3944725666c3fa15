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

BOOL IsLoadedLimitDepthRow(const LimitDepthRow& row)
{
    return IsLoadedLinerPlate(row.linerPlate) && (row.ringSection == -1 || IsLoadedSteelSection(row.ringSection));
}

BOOL LimitDepthRowsUseLoadedCatalogues()
{
    for (const LimitDepthRow& row : g_LimitDepthRows)
        if (row.linerPlate != -1 && !IsLoadedLimitDepthRow(row))
            return FALSE;
    return TRUE;
}
