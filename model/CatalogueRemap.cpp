#include "model/CatalogueRemap.h"

#include "model/ProjectModel.h"

namespace {

// A member reference: -1 (none) and indices the old catalogue did not hold stay as they are.
// `reset` gets `bit` when the member was deleted.
void Remap(int& index, const std::vector<int>& newIndexOf, CatalogueRemap& result, unsigned bit)
{
    if (index < 0 || index >= (int)newIndexOf.size()) return;
    const int moved = newIndexOf[index];
    if (moved == index) return;
    if (moved < 0) result.reset |= bit;
    index = moved;
    result.changed = TRUE;
}

// A candidate list: moved entries follow their member, deleted ones are dropped.
template <size_t N>
void RemapCandidates(int (&list)[N], int& count, const std::vector<int>& newIndexOf, CatalogueRemap& result)
{
    int kept = 0;
    const int n = count < 0 ? 0 : (count > (int)N ? (int)N : count);
    for (int i = 0; i < n; ++i) {
        int index = list[i];
        Remap(index, newIndexOf, result, 0);
        if (index < 0 && list[i] >= 0) continue;
        list[kept++] = index;
    }
    for (int i = kept; i < n; ++i) list[i] = 0;
    count = kept;
}

// The pages whose member was deleted are no longer done; their results and all that follow
// from them are out of date.
void ClearResetPages(unsigned reset)
{
    struct Page {
        unsigned bit;
        int inputDone, firstStage;
    } const pages[] = {
        {ResetMembers::OuterFrame, InputPage::OuterFrame, ResultStage::OuterFrame},
        {ResetMembers::VerticalBeam, InputPage::VerticalBeam, ResultStage::VerticalBeam},
        {ResetMembers::Wales, InputPage::Wales, ResultStage::Wales},
        {ResetMembers::Struts, InputPage::Struts, ResultStage::Struts},
    };
    for (const Page& p : pages) {
        if (!(reset & p.bit)) continue;
        g_InputDone[p.inputDone] = 0;
        for (int s = p.firstStage; s < kResultStages; ++s) g_ResultsValid[s] = 0;
    }
}

}  // namespace

CatalogueRemap RemapLinerPlateIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    for (OuterFrame& frame : g_OuterFrames) Remap(frame.linerPlate, newIndexOf, result, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) Remap(row.linerPlate, newIndexOf, result, ResetMembers::LimitDepth);
    RemapCandidates(g_AutoPlateCandidates, g_AutoPlateCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}

CatalogueRemap RemapSteelSectionIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    for (OuterFrame& frame : g_OuterFrames) Remap(frame.ringSection, newIndexOf, result, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) Remap(row.ringSection, newIndexOf, result, ResetMembers::LimitDepth);
    Remap(g_VerticalBeamSection, newIndexOf, result, ResetMembers::VerticalBeam);
    for (WaleStrutLevel& level : g_StrutLevels) {
        Remap(level.waleSection, newIndexOf, result, ResetMembers::Wales);
        Remap(level.strutSection, newIndexOf, result, ResetMembers::Struts);
    }
    RemapCandidates(g_AutoRingCandidates, g_AutoRingCandidateCount, newIndexOf, result);
    RemapCandidates(g_VerticalBeamCandidates, g_VerticalBeamCandidateCount, newIndexOf, result);
    RemapCandidates(g_WaleCandidates, g_WaleCandidateCount, newIndexOf, result);
    RemapCandidates(g_StrutCandidates, g_StrutCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}
