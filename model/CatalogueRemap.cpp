#include "model/CatalogueRemap.h"

#include "model/ProjectModel.h"

namespace {

// A member reference: -1 (none) and indices the old catalogue did not hold stay as they are.
BOOL Remap(int& index, const std::vector<int>& newIndexOf)
{
    if (index < 0 || index >= (int)newIndexOf.size()) return FALSE;
    const int moved = newIndexOf[index] >= 0 ? newIndexOf[index] : kDeletedMember;
    if (moved == index) return FALSE;
    index = moved;
    return TRUE;
}

// A candidate list: moved entries follow their member, deleted ones are dropped.
template <size_t N>
BOOL RemapCandidates(int (&list)[N], int& count, const std::vector<int>& newIndexOf)
{
    BOOL changed = FALSE;
    int kept = 0;
    const int n = count < 0 ? 0 : (count > (int)N ? (int)N : count);
    for (int i = 0; i < n; ++i) {
        int index = list[i];
        if (index >= 0 && index < (int)newIndexOf.size() && newIndexOf[index] < 0) {
            changed = TRUE;
            continue;
        }
        changed |= Remap(index, newIndexOf);
        list[kept++] = index;
    }
    for (int i = kept; i < n; ++i) list[i] = 0;
    count = kept;
    return changed;
}

}  // namespace

BOOL RemapLinerPlateIndices(const std::vector<int>& newIndexOf)
{
    BOOL changed = FALSE;
    for (OuterFrame& frame : g_OuterFrames) changed |= Remap(frame.linerPlate, newIndexOf);
    for (LimitDepthRow& row : g_LimitDepthRows) changed |= Remap(row.linerPlate, newIndexOf);
    changed |= RemapCandidates(g_AutoPlateCandidates, g_AutoPlateCandidateCount, newIndexOf);
    return changed;
}

BOOL RemapSteelSectionIndices(const std::vector<int>& newIndexOf)
{
    BOOL changed = FALSE;
    for (OuterFrame& frame : g_OuterFrames) changed |= Remap(frame.ringSection, newIndexOf);
    for (LimitDepthRow& row : g_LimitDepthRows) changed |= Remap(row.ringSection, newIndexOf);
    changed |= Remap(g_VerticalBeamSection, newIndexOf);
    for (WaleStrutLevel& level : g_StrutLevels) {
        changed |= Remap(level.waleSection, newIndexOf);
        changed |= Remap(level.strutSection, newIndexOf);
    }
    changed |= RemapCandidates(g_AutoRingCandidates, g_AutoRingCandidateCount, newIndexOf);
    changed |= RemapCandidates(g_VerticalBeamCandidates, g_VerticalBeamCandidateCount, newIndexOf);
    changed |= RemapCandidates(g_WaleCandidates, g_WaleCandidateCount, newIndexOf);
    changed |= RemapCandidates(g_StrutCandidates, g_StrutCandidateCount, newIndexOf);
    return changed;
}
