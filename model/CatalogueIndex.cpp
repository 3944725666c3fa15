/*
 * Decides whether a stored member index still names a row of the loaded liner-plate or
 * steel-section catalogue, and resets it to -1 when it does not. The row-level functions apply
 * both resets to a limit-depth row or an outer-frame section and report whether anything changed.
 */
#include "model/CatalogueIndex.h"

#include "model/ProjectModel.h"

BOOL IsLoadedLinerPlate(int index)
{
    // Capped by the count and by the table size. With a count of 12, index 12 is not loaded.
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

BOOL ResetUnloadedLinerPlate(int& index)
{
    // -1 is already "none", so it returns FALSE without being reset.
    if (index == -1 || IsLoadedLinerPlate(index)) return FALSE;
    index = -1;
    return TRUE;
}

BOOL ResetUnloadedSteelSection(int& index)
{
    if (index == -1 || IsLoadedSteelSection(index)) return FALSE;
    index = -1;
    return TRUE;
}

namespace {

// Both members are checked, whatever the first gave.
BOOL ResetUnloadedPlateAndRing(int& linerPlate, int& ringSection)
{
    const BOOL plate = ResetUnloadedLinerPlate(linerPlate);
    const BOOL ring = ResetUnloadedSteelSection(ringSection);
    return plate || ring;
}

}  // namespace

BOOL ResetUnloadedMembers(LimitDepthRow& row) { return ResetUnloadedPlateAndRing(row.linerPlate, row.ringSection); }

BOOL ResetUnloadedMembers(OuterFrame& section)
{
    return ResetUnloadedPlateAndRing(section.linerPlate, section.ringSection);
}

const char kMembersResetNotice[] =
    "部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。";
