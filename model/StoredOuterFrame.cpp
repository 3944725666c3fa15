/*
 * Holds the outer-frame values a project stores against the ones derived from its inputs: each
 * section length against SectionLength, and each used limit-depth row's three outputs against rows
 * computed by the function the caller passes in.
 */
#include "model/StoredOuterFrame.h"

#include <algorithm>
#include <cmath>

#include "model/OuterFrameRules.h"
#include "model/PageChecks.h"
#include "model/Tolerance.h"

bool IsStoredAsDerived(double stored, double derived)
{
    // Any non-finite value on either side fails, even two equal infinities.
    if (!std::isfinite(stored) || !std::isfinite(derived)) return false;
    const double scale = std::max({1.0, std::fabs(stored), std::fabs(derived)});
    return std::fabs(stored - derived) <= kStoredResultTolerance * scale;
}

bool SectionLengthsInLine(const ProjectModel& m)
{
    const int n = std::clamp(m.outerFrameCount, 0, kMaxOuterFrames);
    for (int i = 0; i < n; ++i)
        if (!IsStoredAsDerived(m.outerFrames[i].length, SectionLength(m.outerFrames[i]))) return false;
    return true;
}

bool StoredLimitDepthsHold(const ProjectModel& m, LimitDepthRowsOf& computedRows)
{
    if (!LimitDepthsPass(m)) return false;
    LimitDepthRow computed[kLimitDepthRows];
    computedRows(m, computed);
    // Rows are read until the first one whose linerPlate is -1, and computed row i is compared
    // with stored row i.
    for (int i = 0; i < kLimitDepthRows && m.limitDepthRows[i].linerPlate != -1; ++i) {
        const LimitDepthRow &stored = m.limitDepthRows[i], &given = computed[i];
        if (!IsStoredAsDerived(stored.limitDepth, given.limitDepth) ||
            !IsStoredAsDerived(stored.lateralPressure, given.lateralPressure) ||
            !IsStoredAsDerived(stored.allowablePressure, given.allowablePressure))
            return false;
    }
    return true;
}
