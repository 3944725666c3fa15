#include "stages/StoredResultsVerdict.h"

#include <algorithm>

#include "framework/core/MessageBox.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/StoredAsDerived.h"
#include "stages/RecalculationWalk.h"
#include "stages/UnitSystemStage.h"

namespace {

int Steps(const ProjectModel& m) { return std::clamp(m.constructionStepCount, 0, (int)kMaxConstructionSteps); }

// The recalculation's questions answered without a word, so that it goes on computing: OK to a
// notice, No to "外枠の再設定を行いますか？".
int AnswerSilently(const char*, const char*, UINT type) { return (type & 0x0F) == MB_YESNO ? IDNO : IDOK; }
int AcceptSpecialDesign(int, double, double, double) { return IDOK; }

// The Coulomb coefficient the earth-pressure calculation writes into each layer is read only
// with the Coulomb method.
bool SoilLayersHold(const ProjectModel& s, const ProjectModel& d)
{
    for (int i = 0; i < std::clamp(d.soilLayerCount, 0, (int)kMaxSoilLayers); ++i) {
        SoilLayer stored = s.soilLayers[i], derived = d.soilLayers[i];
        if (d.earthPressureMethod != EarthPressureMethod::Coulomb) stored.coulombCoefficient = derived.coulombCoefficient = 0;
        if (!IsStoredAsDerived(stored, derived)) return false;
    }
    return true;
}

bool PressuresHold(const ProjectModel& s, const ProjectModel& d)
{
    return s.earthPressureCount == d.earthPressureCount && s.lateralPressureCount == d.lateralPressureCount &&
           s.hasWaterPressure == d.hasWaterPressure &&
           SoilLayersHold(s, d) &&
           RowsStoredAsDerived(s.earthPressures, d.earthPressures, d.earthPressureCount) &&
           RowsStoredAsDerived(s.earthPressureCoefficients, d.earthPressureCoefficients, d.earthPressureCount) &&
           RowsStoredAsDerived(s.adoptedEarthPressures, d.adoptedEarthPressures, d.earthPressureCount) &&
           (!d.hasWaterPressure || IsStoredAsDerived(s.waterPressure, d.waterPressure)) &&
           RowsStoredAsDerived(s.lateralPressures, d.lateralPressures, d.lateralPressureCount);
}

// The rows of the limit-depth table in use: from the first down to the first without a plate.
int LimitDepthRowsInUse(const ProjectModel& m)
{
    int n = 0;
    while (n < kLimitDepthRows && m.limitDepthRows[n].linerPlate != -1) ++n;
    return n;
}

bool OuterFrameHolds(const ProjectModel& s, const ProjectModel& d)
{
    const int n = d.outerFrameCount;
    return s.hasReinforcementRings == d.hasReinforcementRings && s.noWales == d.noWales &&
           RowsStoredAsDerived(s.outerFrames, d.outerFrames, n) &&
           RowsStoredAsDerived(s.frameDesignPressures, d.frameDesignPressures, n) &&
           IsStoredAsDerived(s.frameRadius, d.frameRadius) &&
           IsStoredAsDerived(s.verticalBeamSpacing, d.verticalBeamSpacing) &&
           IsStoredAsDerived(s.frameRatioK, d.frameRatioK) &&
           IsStoredAsDerived(s.ovalHalfStraightLength, d.ovalHalfStraightLength) &&
           RowsStoredAsDerived(s.outerFrameResults, d.outerFrameResults, n) &&
           RowsStoredAsDerived(s.slopeDeflectionResults, d.slopeDeflectionResults, n) &&
           IsStoredAsDerived(s.slopeDeflectionTerms, d.slopeDeflectionTerms) &&
           RowsStoredAsDerived(s.closedFormFrameForces, d.closedFormFrameForces, n) &&
           IsStoredAsDerived(s.closedFormFrameTerms, d.closedFormFrameTerms) &&
           RowsStoredAsDerived(s.limitDepthRows, d.limitDepthRows, LimitDepthRowsInUse(d));
}

bool VerticalBeamHolds(const ProjectModel& s, const ProjectModel& d)
{
    return s.strutLevelCount == d.strutLevelCount &&
           RowsStoredAsDerived(s.strutLevels, d.strutLevels, d.strutLevelCount) &&
           RowsStoredAsDerived(s.verticalBeamResults, d.verticalBeamResults, Steps(d));
}

// The installed rows of each step: their depths, and the results of the rows (wales or struts)
// by rowHolds(step, row).
template <class RowHolds>
bool InstalledRowsHold(const ProjectModel& s, const ProjectModel& d, RowHolds rowHolds)
{
    for (int step = 0; step < Steps(d); ++step) {
        if (s.waleCounts[step] != d.waleCounts[step]) return false;
        if (!RowsStoredAsDerived(s.waleDepths[step], d.waleDepths[step], d.waleCounts[step])) return false;
        for (int j = 0; j < std::clamp(d.waleCounts[step], 0, (int)kMaxWaleStrutLevels); ++j)
            if (!rowHolds(step, j)) return false;
    }
    return true;
}

// Without wales the program reads no wale result's level (older programs stored 0 there).
bool WaleHolds(const WaleResult& stored, WaleResult derived, bool levelRead)
{
    if (!levelRead) derived.level = stored.level;
    return IsStoredAsDerived(stored, derived);
}

bool WalesHold(const ProjectModel& s, const ProjectModel& d)
{
    const bool levelRead = !d.noWales;
    if (!IsStoredAsDerived(s.strutSpacings, d.strutSpacings)) return false;
    for (int j = 0; j < std::clamp(d.strutLevelCount, 0, (int)kMaxWaleStrutLevels); ++j)
        if (!WaleHolds(s.waleEnvelope[j], d.waleEnvelope[j], levelRead)) return false;
    return InstalledRowsHold(s, d, [&](int step, int j) {
        return WaleHolds(s.waleResults[step][j], d.waleResults[step][j], levelRead);
    });
}

bool StrutsHold(const ProjectModel& s, const ProjectModel& d)
{
    return InstalledRowsHold(s, d, [&](int step, int j) {
               return IsStoredAsDerived(s.strutResults[step][j], d.strutResults[step][j]);
           }) &&
           RowsStoredAsDerived(s.strutEnvelope, d.strutEnvelope, d.strutLevelCount);
}

bool LevellingConcreteHolds(const ProjectModel& s, const ProjectModel& d)
{
    return RowsStoredAsDerived(s.concreteStepFlags, d.concreteStepFlags, Steps(d)) &&
           RowsStoredAsDerived(s.concreteResults, d.concreteResults, Steps(d));
}

bool JointsHold(const ProjectModel& s, const ProjectModel& d)
{
    const int n = d.outerFrameCount;
    return RowsStoredAsDerived(s.jointPositions, d.jointPositions, n) &&
           RowsStoredAsDerived(s.jointPlates, d.jointPlates, n) && RowsStoredAsDerived(s.jointBolts, d.jointBolts, n) &&
           RowsStoredAsDerived(s.jointPlateChecks, d.jointPlateChecks, n) &&
           RowsStoredAsDerived(s.jointBoltChecks, d.jointBoltChecks, n);
}

// Whether the recalculation computes the stage for the project it walked.
bool Runs(int stage, const ProjectModel& d)
{
    switch (stage) {
    case ResultStage::Pressures:
    case ResultStage::OuterFrame: return true;
    case ResultStage::VerticalBeam:
    case ResultStage::Wales:
    case ResultStage::Struts: return VisitsMemberPages(d);
    case ResultStage::LevellingConcrete: return VisitsMemberPages(d) && HasLevellingConcreteRow(d);
    default: return VisitsJointPages(d);
    }
}

bool Holds(int stage, const ProjectModel& s, const ProjectModel& d)
{
    switch (stage) {
    case ResultStage::Pressures: return PressuresHold(s, d);
    case ResultStage::OuterFrame: return OuterFrameHolds(s, d);
    case ResultStage::VerticalBeam: return VerticalBeamHolds(s, d);
    case ResultStage::Wales: return WalesHold(s, d);
    case ResultStage::Struts: return StrutsHold(s, d);
    case ResultStage::LevellingConcrete: return LevellingConcreteHolds(s, d);
    default: return JointsHold(s, d);
    }
}

}  // namespace

int FirstStageNotHolding(int specialSections)
{
    // The project as stored, kept in one buffer for the program's life: the model is large, and
    // a fresh allocation each time costs more than the walk itself.
    static ProjectModel stored;
    stored = g_ProjectModel;
    // The walk marks each stage it computes valid: what it did not reach stays marked not.
    std::fill(std::begin(g_ResultsValid), std::end(g_ResultsValid), 0);
    int special = specialSections;
    CPageValidators validators(AnswerSilently, &special, AcceptSpecialDesign);
    const WalkPage::Value stopped = RunRecalculationWalk(validators);

    // Where the recalculation stops at a page, the user is sent there: no stored result holds.
    int first = stopped == WalkPage::None ? kResultStages : ResultStage::Pressures;
    const ProjectModel& derived = g_ProjectModel;
    for (int stage = 0; stage < first; ++stage) {
        if (!Runs(stage, derived)) continue;
        if (!derived.resultsValid[stage] || !Holds(stage, stored, derived)) first = stage;
    }
    g_ProjectModel = stored;
    TellLibraryTheUnitSystem();
    return first;
}

int ClearResultsNotHolding(int specialSections)
{
    int cleared = FALSE;
    for (int stage = FirstStageNotHolding(specialSections); stage < kResultStages; ++stage) {
        if (g_ResultsValid[stage]) cleared = TRUE;
        g_ResultsValid[stage] = 0;
    }
    return cleared;
}
