// CalcSwakuLimit: for each used row of the limit-depth table, the allowable external pressure
// of its section set and how deep the shaft can be lined with that set alone.
#include <limits>

#include "calc/AllowableExternalPressure.h"
#include "calc/DepthSteps.h"
#include "calc/Mevanto.h"

namespace {

// The limit of one set over the steps: carried down to the step of the largest pressure, or
// stopped above the first step it cannot carry.
void FindLimitDepth(const DepthSteps& steps, int largest, double allowable, LimitDepthRow* row)
{
    if (steps.pressure[largest] <= allowable) {
        row->limitDepth = steps.bottom[largest];
        row->lateralPressure = steps.pressure[largest];
        return;
    }
    // A set that carries nothing (allowable not a number) stops above the first step.
    int failing = 0;
    while (failing < largest && steps.pressure[failing] <= allowable) ++failing;
    if (failing == 0) {
        row->limitDepth = 0;
        row->lateralPressure = steps.pressure[0];
    } else {
        row->limitDepth = steps.bottom[failing - 1];
        row->lateralPressure = steps.pressure[failing - 1];
    }
}

}  // namespace

MEVANTO_API int CalcSwakuLimit(int shape, DesignConditions* conditions, int bendingCheck,
                               int compressionCheck, int verticalBeamsPerSide, LimitDepthRow* rows,
                               int segmentCount, PressureSegment* lateral, LinerPlate* plates,
                               SteelSection* sections, double verticalBeamDistance)
{
    const ShaftPlan plan =
        MakeShaftPlan(shape, conditions, verticalBeamsPerSide, verticalBeamDistance);
    // Not a number marks a set that carries nothing: every comparison with it fails.
    double allowable[kLimitDepthRows];
    for (int i = 0; i < kLimitDepthRows; ++i) {
        LimitDepthRow& row = rows[i];
        // Only -1 marks an unused row, but no negative index may reach the catalogue.
        if (row.linerPlate < 0) continue;
        LinerPlate plate;
        SteelSection ring;
        if (PrepareSectionSet(row.linerPlate, row.ringSection, row.ringPitch, plates, sections,
                              &plate, &ring)) {
            allowable[i] = AllowableExternalPressure(plan, conditions, bendingCheck,
                                                     compressionCheck, plate, ring);
            row.allowablePressure = allowable[i];
        } else {
            allowable[i] = std::numeric_limits<double>::quiet_NaN();
            row.allowablePressure = 0;
        }
    }

    DepthSteps steps;
    if (BuildDepthSteps(conditions, segmentCount, lateral, &steps) <= 0) return 1;
    const int largest = LargestPressureStep(steps);
    for (int i = 0; i < kLimitDepthRows; ++i) {
        if (rows[i].linerPlate < 0) continue;
        FindLimitDepth(steps, largest, allowable[i], &rows[i]);
    }
    return 1;
}
