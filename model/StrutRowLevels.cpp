/*
 * Maps each row of the per-step table of installed strut rows to a level, and checks that the
 * table matches the steps: row counts, row depths and level depths must all agree.
 */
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
            // The cell is written for every row visited, also after a mismatch, so on a false
            // result rowLevels may hold partial entries.
            rowLevels[s * kMaxStrutDepths + j] = level;
        });
        // A step that installs more or fewer rows than waleCounts[s] records fails the whole
        // table.
        known = known && count == m.waleCounts[s];
    }
    return known;
}
