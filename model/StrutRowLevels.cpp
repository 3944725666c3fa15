#include "model/StrutRowLevels.h"

#include <algorithm>

#include "calc/MemberLayout.h"
#include "model/PageChecks.h"

// The per-step table holds its rows at the stride of the strut-depth table.
static_assert(kMaxWaleStrutLevels == kMaxStrutDepths);

bool InstalledRowLevels(const ProjectModel& m, int nLevels, const WaleStrutLevel* levels, int* rowLevels)
{
    const int nDepths = std::clamp(m.strutDepthCount, 0, (int)kMaxStrutDepths);
    const int nSteps = std::clamp(m.constructionStepCount, 0, (int)kMaxConstructionSteps);
    const int heldLevels = std::clamp(nLevels, 0, (int)kMaxWaleStrutLevels);
    bool known = true;
    for (int s = 0; s < nSteps && known; ++s) {
        const int count = ForEachInstalledStrutRow(nDepths, m.strutDepths, m.constructionSteps[s],
                                                   [&](int j, int k, int level) {
            const double depth = m.strutDepths[k].depth;
            known = known && j < m.waleCounts[s] && IsSameLevel(m.waleDepths[s][j], depth) && level < heldLevels &&
                    IsSameLevel(levels[level].depth, depth);
            rowLevels[s * kMaxStrutDepths + j] = level;
        });
        known = known && count == m.waleCounts[s];
    }
    return known;
}

void JudgeStoredRowLevels(ProjectModel& m)
{
    if (!VisitsMemberPages(m)) return;
    int own[kInstalledRowCells] = {};
    bool walesHold = InstalledRowLevels(m, m.strutLevelCount, m.strutLevels, own);
    bool strutsHold = walesHold;
    const int nSteps = std::clamp(m.constructionStepCount, 0, (int)kMaxConstructionSteps);
    // Where the levels are known, the table holds exactly the steps' rows.
    for (int s = 0; s < nSteps && walesHold; ++s) {
        for (int j = 0; j < m.waleCounts[s]; ++j) {
            const int level = own[s * kMaxStrutDepths + j];
            if (m.strutResults[s][j].level != level) strutsHold = false;
            if (!m.noWales && m.waleResults[s][j].level != level) walesHold = false;
        }
    }
    // The struts are computed from the wales: results of the wales that do not hold leave
    // theirs not holding either.
    if (!walesHold) m.resultsValid[ResultStage::Wales] = m.resultsValid[ResultStage::Struts] = 0;
    if (!strutsHold) m.resultsValid[ResultStage::Struts] = 0;
}
