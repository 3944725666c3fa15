#include "model/CatalogueRemap.h"

#include <algorithm>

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

// The pages whose member was deleted (ResetMembers bits) are no longer done; their results and
// all that follow from them are out of date.
void ClearResetPages(unsigned members)
{
    struct Page {
        unsigned bit;
        int inputDone, firstStage;
    } const pages[] = {
        {ResetMembers::OuterFrame, InputPage::OuterFrame, ResultStage::OuterFrame},
        // The limit-depth table is printed with the outer frame's results; its page is the
        // outer frame's, which stays done for a row of the table.
        {ResetMembers::LimitDepth, -1, ResultStage::OuterFrame},
        {ResetMembers::VerticalBeam, InputPage::VerticalBeam, ResultStage::VerticalBeam},
        {ResetMembers::Wales, InputPage::Wales, ResultStage::Wales},
        {ResetMembers::Struts, InputPage::Struts, ResultStage::Struts},
    };
    for (const Page& p : pages) {
        if (!(members & p.bit)) continue;
        if (p.inputDone >= 0) g_InputDone[p.inputDone] = 0;
        for (int s = p.firstStage; s < kResultStages; ++s) g_ResultsValid[s] = 0;
    }
}

// Every stored input naming a liner plate, with the ResetMembers bit of its kind (rows beyond the
// counts too: the remap keeps them all naming their member).
template <class Visit>
void ForEachLinerPlateInput(Visit visit)
{
    for (int i = 0; i < kMaxOuterFrames; ++i) visit(g_OuterFrames[i].linerPlate, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) visit(row.linerPlate, ResetMembers::LimitDepth);
}

// Every stored input naming a steel section, likewise.
template <class Visit>
void ForEachSteelSectionInput(Visit visit)
{
    for (int i = 0; i < kMaxOuterFrames; ++i) visit(g_OuterFrames[i].ringSection, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) visit(row.ringSection, ResetMembers::LimitDepth);
    visit(g_VerticalBeamSection, ResetMembers::VerticalBeam);
    for (int i = 0; i < kMaxWaleStrutLevels; ++i) {
        visit(g_StrutLevels[i].waleSection, ResetMembers::Wales);
        visit(g_StrutLevels[i].strutSection, ResetMembers::Struts);
    }
}

}  // namespace

CatalogueRemap RemapLinerPlateIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    ForEachLinerPlateInput([&](int& index, unsigned bit) { Remap(index, newIndexOf, result, bit); });
    RemapCandidates(g_AutoPlateCandidates, g_AutoPlateCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}

CatalogueRemap RemapSteelSectionIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    ForEachSteelSectionInput([&](int& index, unsigned bit) { Remap(index, newIndexOf, result, bit); });
    RemapCandidates(g_AutoRingCandidates, g_AutoRingCandidateCount, newIndexOf, result);
    RemapCandidates(g_VerticalBeamCandidates, g_VerticalBeamCandidateCount, newIndexOf, result);
    RemapCandidates(g_WaleCandidates, g_WaleCandidateCount, newIndexOf, result);
    RemapCandidates(g_StrutCandidates, g_StrutCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}
