#include "stages/OuterFrameStages.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/Mevanto.h"
#include "model/CatalogueIndex.h"
#include "calc/CircularBendingStress.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"

namespace {

// Whether a limit-depth row can be handed to the library: its plate and ring are loaded and a
// ring has a pitch its page takes to spread its section over.
bool IsServableLimitRow(const LimitDepthRow& row)
{
    return IsLoadedLimitDepthRow(row) && IsLimitDepthRowPitchAccepted(row);
}

}  // namespace

OuterFrameInputs StoredOuterFrameInputs()
{
    return {g_OuterFrameCount, g_OuterFrames, g_BendingCompressionCheck, g_CompressionCheckMode,
            g_VerticalBeamsPerSide};
}

OuterFrameOutputs StoredOuterFrameOutputs()
{
    return {g_FrameDesignPressures,   g_OuterFrameResults,     g_SlopeDeflectionResults, g_SlopeDeflectionTerms,
            g_ClosedFormFrameForces,  g_ClosedFormFrameTerms,  &g_FrameRadius,           &g_VerticalBeamSpacing,
            &g_FrameRatioK,           &g_OvalHalfStraightLength};
}

void ComputeOuterFrame(const OuterFrameInputs& in, const OuterFrameOutputs& out)
{
    CalcPhSwaku(g_SoilLayerCount, g_SoilLayers, g_DesignConditions.surcharge, g_EarthPressureMethod, g_GroundWaterOn,
                g_GroundWaterTop, g_GroundWaterBottom, g_WaterUnitWeight, g_UseCorrectedPressure,
                g_ConstantPressureBelow, g_ConstantPressureDepth, in.frameCount, in.frames, g_LateralPressureCount,
                g_LateralPressures, out.designPressures);
    // The library writes the forces and checks of the shape and check settings alone and leaves
    // the rest as it was handed: the sections' results start empty, so that they hold this run's
    // values alone, never a judgement value of an earlier run with the compression checked
    // otherwise.
    std::fill(out.results, out.results + std::clamp(in.frameCount, 0, (int)kMaxOuterFrames), OuterFrameResult{});
    CalcSwaku(g_ShaftShape, in.frameCount, in.frames, &g_DesignConditions, out.designPressures, in.bendingCheck,
              in.compressionCheck, in.beamsPerSide, out.results, out.slopeDeflection, out.slopeTerms, out.closedForms,
              out.closedTerms, out.radius, out.beamDistance, out.ratioK, out.halfStraight, g_LinerPlates,
              g_SteelSections);
}

bool CircularFrameMomentTurnsOver(const OuterFrameResult& result, double designPressure)
{
    return IsUncomputableCircularBendingStress(result.plateStress, designPressure, result.amplificationPressure);
}

LimitDepthInputs StoredLimitDepthInputs(const ProjectModel& m)
{
    return {m.limitDepthRows, m.bendingCompressionCheck, m.compressionCheckMode, m.verticalBeamsPerSide,
            m.verticalBeamSpacing};
}

void ComputeLimitDepths(const ProjectModel& m, const LimitDepthInputs& in, LimitDepthRow* rows)
{
    // The library takes its inputs by pointer: it is handed copies.
    DesignConditions conditions = m.designConditions;
    PressureSegment lateral[kMaxPressureSegments];
    std::copy(std::begin(m.lateralPressures), std::end(m.lateralPressures), lateral);
    LimitDepthRow served[kLimitDepthRows];
    for (int i = 0; i < kLimitDepthRows; ++i) {
        rows[i] = served[i] = in.rows[i];
        if (!IsServableLimitRow(served[i])) served[i].linerPlate = -1;
    }
    CalcSwakuLimit(m.shaftShape, &conditions, in.bendingCheck, in.compressionCheck, in.beamsPerSide, served,
                   m.lateralPressureCount, lateral, g_LinerPlates, g_SteelSections, in.beamDistance);
    for (int i = 0; i < kLimitDepthRows; ++i) {
        LimitDepthRow& row = rows[i];
        if (row.linerPlate == -1) continue;
        const bool isServed = served[i].linerPlate != -1;
        row.lateralPressure = isServed ? served[i].lateralPressure : 0;
        row.allowablePressure = isServed ? served[i].allowablePressure : 0;
        row.limitDepth = isServed ? served[i].limitDepth : 0;
    }
}

void ComputedLimitDepthRows(const ProjectModel& m, LimitDepthRow* rows)
{
    ComputeLimitDepths(m, StoredLimitDepthInputs(m), rows);
}

void ComputeStoredLimitDepths()
{
    LimitDepthRow rows[kLimitDepthRows];
    ComputedLimitDepthRows(g_ProjectModel, rows);
    std::copy(rows, rows + kLimitDepthRows, g_LimitDepthRows);
}

int DesignOuterFrame(int bendingCheck, int compressionCheck, int beamsPerSide, double beamDistance, OuterFrame* frames)
{
    return CalcSwakuAuto(g_ShaftShape, &g_DesignConditions, bendingCheck, compressionCheck, beamsPerSide,
                         g_OuterFrameAutoMethod, g_AutoPlateCandidateCount, g_AutoPlateCandidates,
                         g_AutoRingCandidateCount, g_AutoRingCandidates, g_AutoPitchCandidateCount, g_AutoPitchCandidates,
                         g_LateralPressureCount, g_LateralPressures, g_LinerPlates, g_SteelSections, frames, beamDistance);
}
