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

// The results computed from the inputs named by `members` (ResetMembers bits), from each one's
// stage on. `undo` marks their pages as not done as well, for a member that was deleted. TRUE
// when a valid result was cleared.
BOOL ClearStagesOf(unsigned members, bool undo)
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
    BOOL cleared = FALSE;
    for (const Page& p : pages) {
        if (!(members & p.bit)) continue;
        if (undo && p.inputDone >= 0) g_InputDone[p.inputDone] = 0;
        for (int s = p.firstStage; s < kResultStages; ++s) {
            if (g_ResultsValid[s]) cleared = TRUE;
            g_ResultsValid[s] = 0;
        }
    }
    return cleared;
}

// The pages whose member was deleted are no longer done; their results and all that follow
// from them are out of date.
void ClearResetPages(unsigned reset) { ClearStagesOf(reset, true); }

// A stored index naming a changed row (indices beyond the table name no member).
bool Names(int index, const std::vector<bool>& changed)
{
    return index >= 0 && index < (int)changed.size() && changed[index];
}

template <class Row, class Same>
std::vector<bool> ChangedRows(const std::vector<int>& newIndexOf, const Row* oldRows, const Row* newRows, int newCount,
                              Same same)
{
    std::vector<bool> changed(newCount > 0 ? newCount : 0, true);
    for (int was = 0; was < (int)newIndexOf.size(); ++was) {
        const int is = newIndexOf[was];
        if (is >= 0 && is < newCount) changed[is] = !same(oldRows[was], newRows[is]);
    }
    return changed;
}

// Every input naming a liner plate, with the ResetMembers bit of its kind. inUse: only the rows
// the project counts; otherwise every stored row (the remap keeps them all naming their member).
template <class Visit>
void ForEachLinerPlateInput(bool inUse, Visit visit)
{
    const int frames = inUse ? std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames) : kMaxOuterFrames;
    for (int i = 0; i < frames; ++i) visit(g_OuterFrames[i].linerPlate, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) visit(row.linerPlate, ResetMembers::LimitDepth);
}

// Every input naming a steel section, likewise.
template <class Visit>
void ForEachSteelSectionInput(bool inUse, Visit visit)
{
    const int frames = inUse ? std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames) : kMaxOuterFrames;
    const int levels = inUse ? std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels) : kMaxWaleStrutLevels;
    for (int i = 0; i < frames; ++i) visit(g_OuterFrames[i].ringSection, ResetMembers::OuterFrame);
    for (LimitDepthRow& row : g_LimitDepthRows) visit(row.ringSection, ResetMembers::LimitDepth);
    visit(g_VerticalBeamSection, ResetMembers::VerticalBeam);
    for (int i = 0; i < levels; ++i) {
        visit(g_StrutLevels[i].waleSection, ResetMembers::Wales);
        visit(g_StrutLevels[i].strutSection, ResetMembers::Struts);
    }
}

}  // namespace

CatalogueRemap RemapLinerPlateIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    ForEachLinerPlateInput(false, [&](int& index, unsigned bit) { Remap(index, newIndexOf, result, bit); });
    RemapCandidates(g_AutoPlateCandidates, g_AutoPlateCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}

CatalogueRemap RemapSteelSectionIndices(const std::vector<int>& newIndexOf)
{
    CatalogueRemap result;
    ForEachSteelSectionInput(false, [&](int& index, unsigned bit) { Remap(index, newIndexOf, result, bit); });
    RemapCandidates(g_AutoRingCandidates, g_AutoRingCandidateCount, newIndexOf, result);
    RemapCandidates(g_VerticalBeamCandidates, g_VerticalBeamCandidateCount, newIndexOf, result);
    RemapCandidates(g_WaleCandidates, g_WaleCandidateCount, newIndexOf, result);
    RemapCandidates(g_StrutCandidates, g_StrutCandidateCount, newIndexOf, result);
    ClearResetPages(result.reset);
    return result;
}

std::vector<bool> ChangedLinerPlates(const std::vector<int>& newIndexOf, const LinerPlate* newRows, int newCount)
{
    return ChangedRows(newIndexOf, g_LinerPlates, newRows, newCount, [](const LinerPlate& a, const LinerPlate& b) {
        return a.thickness == b.thickness && a.area == b.area && a.modulus == b.modulus && a.inertia == b.inertia &&
               a.radius == b.radius;
    });
}

std::vector<bool> ChangedSteelSections(const std::vector<int>& newIndexOf, const SteelSection* newRows, int newCount)
{
    return ChangedRows(newIndexOf, g_SteelSections, newRows, newCount, [](const SteelSection& a, const SteelSection& b) {
        return a.name == b.name && a.height == b.height && a.width == b.width && a.webThickness == b.webThickness &&
               a.flangeThickness == b.flangeThickness && a.area == b.area && a.modulus == b.modulus &&
               a.inertia == b.inertia && a.radiusX == b.radiusX && a.radiusY == b.radiusY &&
               a.plateWidth == b.plateWidth && a.plateThickness == b.plateThickness &&
               a.holeDiameter == b.holeDiameter && a.plateLength == b.plateLength && a.boltSize == b.boltSize &&
               a.boltLength == b.boltLength && a.boltsPerPlate == b.boltsPerPlate && a.boltArea == b.boltArea;
    });
}

BOOL ClearResultsOfChangedLinerPlates(const std::vector<bool>& changed)
{
    unsigned users = 0;
    ForEachLinerPlateInput(true, [&](int& index, unsigned bit) { users |= Names(index, changed) ? bit : 0; });
    return ClearStagesOf(users, false);
}

BOOL ClearResultsOfChangedSteelSections(const std::vector<bool>& changed)
{
    unsigned users = 0;
    ForEachSteelSectionInput(true, [&](int& index, unsigned bit) { users |= Names(index, changed) ? bit : 0; });
    return ClearStagesOf(users, false);
}
