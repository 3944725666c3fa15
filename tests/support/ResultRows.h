// Rows of the stored results the edge tests bring to a limit: the span that governs a
// construction step's vertical beam, and the steps whose levelling concrete is checked.
#pragma once

#include <vector>

#include "model/ProjectModel.h"

namespace testing_support {

// The span of step's vertical beam with the largest moment: the one its verdict is for.
inline const VerticalBeamSpan& GoverningSpan(int step)
{
    return g_VerticalBeamResults[step].spans[g_VerticalBeamResults[step].maxMomentSpan];
}

// The construction steps with the levelling concrete in place.
inline std::vector<int> SlabSteps()
{
    std::vector<int> steps;
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        if (g_ConcreteStepFlags[s]) steps.push_back(s);
    return steps;
}

}  // namespace testing_support
