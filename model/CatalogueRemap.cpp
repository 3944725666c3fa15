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
    for (int i = 0; i < std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames); ++i)
        if (Names(g_OuterFrames[i].linerPlate, changed)) users |= ResetMembers::OuterFrame;
    for (const LimitDepthRow& row : g_LimitDepthRows)
        if (Names(row.linerPlate, changed)) users |= ResetMembers::LimitDepth;
    return ClearStagesOf(users, false);
}

BOOL ClearResultsOfChangedSteelSections(const std::vector<bool>& changed)
{
    unsigned users = 0;
    for (int i = 0; i < std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames); ++i)
        if (Names(g_OuterFrames[i].ringSection, changed)) users |= ResetMembers::OuterFrame;
    for (const LimitDepthRow& row : g_LimitDepthRows)
        if (Names(row.ringSection, changed)) users |= ResetMembers::LimitDepth;
    if (Names(g_VerticalBeamSection, changed)) users |= ResetMembers::VerticalBeam;
    for (int i = 0; i < std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels); ++i) {
        const WaleStrutLevel& level = g_StrutLevels[i];
        if (Names(level.waleSection, changed)) users |= ResetMembers::Wales;
        if (Names(level.strutSection, changed)) users |= ResetMembers::Struts;
    }
    return ClearStagesOf(users, false);
}
