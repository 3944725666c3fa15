#include "stages/StoredResultsVerdict.h"

#include <algorithm>
#include <iterator>

#include "framework/core/MessageBox.h"
#include "model/KeptProjectModel.h"
#include "model/PageChecks.h"
#include "model/StoredAsDerived.h"

namespace {

int Steps(const ProjectModel& m) { return std::clamp(m.constructionStepCount, 0, (int)kMaxConstructionSteps); }

// The recalculation's questions answered without a word, so that it goes on computing: OK to a
// notice, No to "外枠の再設定を行いますか？".
int AnswerSilently(const char*, const char*, UINT type) { return (type & 0x0F) == MB_YESNO ? IDNO : IDOK; }
int AcceptSpecialDesign(int, double, double, double) { return IDOK; }

// The stored values of one stage held against the derived ones, pair by pair (stored, derived):
// each stage's list below is walked by one of these two.
//
// Holding: whether every pair agrees (model/StoredAsDerived.h).
struct Holding {
    const ProjectModel& s;
    const ProjectModel& d;

    template <class T>
    bool operator()(const T& stored, const T& derived) const { return IsStoredAsDerived(stored, derived); }
    // The first count rows of a table.
    template <class T, size_t N>
    bool Rows(const T (&stored)[N], const T (&derived)[N], int count) const
    {
        return RowsStoredAsDerived(stored, derived, count);
    }
    // A record but for one field, which nothing reads there (whatever it holds, not a number too).
    template <class R, class T>
    bool Except(R stored, R derived, T R::*unread) const
    {
        stored.*unread = derived.*unread = T{};
        return IsStoredAsDerived(stored, derived);
    }
    // A record but for the fields unread clears, which the derivation does not write.
    template <class R, class Unread>
    bool Beside(R stored, R derived, Unread unread) const
    {
        unread(stored);
        unread(derived);
        return IsStoredAsDerived(stored, derived);
    }
};

// Adopting: every stored value becomes the derived one (of a stage that holds, so within the
// tolerance); a field Except leaves out stays as stored.
struct Adopting {
    ProjectModel& s;
    const ProjectModel& d;

    template <class T>
    bool operator()(T& stored, const T& derived) const
    {
        stored = derived;
        return true;
    }
    template <class T, size_t N>
    bool operator()(T (&stored)[N], const T (&derived)[N]) const
    {
        std::copy(derived, derived + N, stored);
        return true;
    }
    template <class T, size_t N>
    bool Rows(T (&stored)[N], const T (&derived)[N], int count) const
    {
        std::copy_n(derived, std::clamp(count, 0, (int)N), stored);
        return true;
    }
    template <class R, class T>
    bool Except(R& stored, const R& derived, T R::*unread) const
    {
        const T kept = stored.*unread;
        stored = derived;
        stored.*unread = kept;
        return true;
    }
    // The derived record whole: what the derivation does not write goes with it.
    template <class R, class Unread>
    bool Beside(R& stored, const R& derived, Unread) const
    {
        stored = derived;
        return true;
    }
};

// ---- what each stage stores ------------------------------------------------------------------
// Each list names its values as (stored, derived) pairs: v(s.x, d.x) a value, a record or a whole
// table; v.Rows(s.t, d.t, count) the rows in use of a table.

// The Coulomb coefficient the earth-pressure calculation writes into each layer is read only
// with the Coulomb method.
template <class V>
bool PressureValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    for (int i = 0; i < std::clamp(d.soilLayerCount, 0, (int)kMaxSoilLayers); ++i) {
        const bool held = d.earthPressureMethod == EarthPressureMethod::Coulomb
                              ? v(s.soilLayers[i], d.soilLayers[i])
                              : v.Except(s.soilLayers[i], d.soilLayers[i], &SoilLayer::coulombCoefficient);
        if (!held) return false;
    }
    return v(s.earthPressureCount, d.earthPressureCount) && v(s.lateralPressureCount, d.lateralPressureCount) &&
           v(s.hasWaterPressure, d.hasWaterPressure) &&
           v.Rows(s.earthPressures, d.earthPressures, d.earthPressureCount) &&
           v.Rows(s.earthPressureCoefficients, d.earthPressureCoefficients, d.earthPressureCount) &&
           v.Rows(s.adoptedEarthPressures, d.adoptedEarthPressures, d.earthPressureCount) &&
           (!d.hasWaterPressure || v(s.waterPressure, d.waterPressure)) &&
           v.Rows(s.lateralPressures, d.lateralPressures, d.lateralPressureCount);
}

// The rows of the limit-depth table in use: from the first down to the first without a plate.
int LimitDepthRowsInUse(const ProjectModel& m)
{
    int n = 0;
    while (n < kLimitDepthRows && m.limitDepthRows[n].linerPlate != -1) ++n;
    return n;
}

// The outer frame's checks by the project's shape and compression check, as the calculation
// runs them: a section's values of the checks not run are left out. Older programs kept there
// what a run of other settings had written (a judgement value under the combined stresses);
// nothing reads it, and the calculation now writes 0.
void ClearFrameChecksNotRun(OuterFrameResult& r, int shape, int compressionCheck)
{
    const bool members = shape == ShaftShape::Rectangular ||
                         (shape == ShaftShape::Oval && compressionCheck == CompressionCheck::WithBending);
    if (members) {
        r.plateStress = r.ringStress = 0;
        r.bendingOk = 0;
    } else {
        std::fill(std::begin(r.bucklingLength), std::end(r.bucklingLength), 0.0);
        std::fill(std::begin(r.plateCheck), std::end(r.plateCheck), MemberCheck{});
        std::fill(std::begin(r.ringCheck), std::end(r.ringCheck), MemberCheck{});
    }
    if (shape == ShaftShape::Rectangular || compressionCheck != CompressionCheck::Separate) {
        r.plateAxialStress = r.ringAxialStress = 0;
        r.axialOk = 0;
    }
}

template <class V>
bool OuterFrameResultValues(const V& v, int n)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    for (int i = 0; i < std::clamp(n, 0, (int)kMaxOuterFrames); ++i)
        if (!v.Beside(s.outerFrameResults[i], d.outerFrameResults[i], [&d](OuterFrameResult& r) {
                ClearFrameChecksNotRun(r, d.shaftShape, d.compressionCheckMode);
            }))
            return false;
    return true;
}

template <class V>
bool OuterFrameValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    const int n = d.outerFrameCount;
    return v(s.hasReinforcementRings, d.hasReinforcementRings) && v(s.noWales, d.noWales) &&
           v.Rows(s.outerFrames, d.outerFrames, n) && v.Rows(s.frameDesignPressures, d.frameDesignPressures, n) &&
           v(s.frameRadius, d.frameRadius) && v(s.verticalBeamSpacing, d.verticalBeamSpacing) &&
           v(s.frameRatioK, d.frameRatioK) && v(s.ovalHalfStraightLength, d.ovalHalfStraightLength) &&
           OuterFrameResultValues(v, n) &&
           v.Rows(s.slopeDeflectionResults, d.slopeDeflectionResults, n) &&
           v(s.slopeDeflectionTerms, d.slopeDeflectionTerms) &&
           v.Rows(s.closedFormFrameForces, d.closedFormFrameForces, n) &&
           v(s.closedFormFrameTerms, d.closedFormFrameTerms) &&
           v.Rows(s.limitDepthRows, d.limitDepthRows, LimitDepthRowsInUse(d));
}

template <class V>
bool VerticalBeamValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    return v(s.strutLevelCount, d.strutLevelCount) && v.Rows(s.strutLevels, d.strutLevels, d.strutLevelCount) &&
           v.Rows(s.verticalBeamResults, d.verticalBeamResults, Steps(d));
}

// The installed rows of each step: their depths, and the values of each row (wales or struts)
// by rowValues(step, row).
template <class V, class RowValues>
bool InstalledRowValues(const V& v, RowValues rowValues)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    for (int step = 0; step < Steps(d); ++step) {
        if (!v(s.waleCounts[step], d.waleCounts[step]) ||
            !v.Rows(s.waleDepths[step], d.waleDepths[step], d.waleCounts[step]))
            return false;
        for (int j = 0; j < std::clamp(d.waleCounts[step], 0, (int)kMaxWaleStrutLevels); ++j)
            if (!rowValues(step, j)) return false;
    }
    return true;
}

// Without wales the program reads no wale result's level (older programs stored 0 there).
template <class V, class Stored>
bool WaleRowValues(const V& v, Stored& stored, const WaleResult& derived)
{
    return v.d.noWales ? v.Except(stored, derived, &WaleResult::level) : v(stored, derived);
}

template <class V>
bool WaleValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    if (!v(s.strutSpacings, d.strutSpacings)) return false;
    for (int j = 0; j < std::clamp(d.strutLevelCount, 0, (int)kMaxWaleStrutLevels); ++j)
        if (!WaleRowValues(v, s.waleEnvelope[j], d.waleEnvelope[j])) return false;
    return InstalledRowValues(v, [&](int step, int j) {
        return WaleRowValues(v, s.waleResults[step][j], d.waleResults[step][j]);
    });
}

template <class V>
bool StrutValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    return InstalledRowValues(v, [&](int step, int j) { return v(s.strutResults[step][j], d.strutResults[step][j]); }) &&
           v.Rows(s.strutEnvelope, d.strutEnvelope, d.strutLevelCount);
}

template <class V>
bool LevellingConcreteValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    return v.Rows(s.concreteStepFlags, d.concreteStepFlags, Steps(d)) &&
           v.Rows(s.concreteResults, d.concreteResults, Steps(d));
}

// The joint plates and bolts are inputs of the joint page, which the joint calculation only
// reads: what they give is in the checks.
template <class V>
bool JointValues(const V& v)
{
    auto& s = v.s;
    const ProjectModel& d = v.d;
    const int n = d.outerFrameCount;
    return v.Rows(s.jointPositions, d.jointPositions, n) && v.Rows(s.jointPlateChecks, d.jointPlateChecks, n) &&
           v.Rows(s.jointBoltChecks, d.jointBoltChecks, n);
}

// The values of a stage, walked by v.
template <class V>
bool StageValues(ResultStage::Value stage, const V& v)
{
    switch (stage) {
    case ResultStage::Pressures: return PressureValues(v);
    case ResultStage::OuterFrame: return OuterFrameValues(v);
    case ResultStage::VerticalBeam: return VerticalBeamValues(v);
    case ResultStage::Wales: return WaleValues(v);
    case ResultStage::Struts: return StrutValues(v);
    case ResultStage::LevellingConcrete: return LevellingConcreteValues(v);
    case ResultStage::Joints: return JointValues(v);
    }
    return false;
}

ResultStage::Value Stage(int index) { return static_cast<ResultStage::Value>(index); }

// ---- the verdict -----------------------------------------------------------------------------

// The open project model, kept before the walk and put back as kept on every way out of the
// verdict, an exception too.
class WalkedModel : public CKeptProjectModel {
public:
    WalkedModel() : CKeptProjectModel(TheBuffer()) {}
    ~WalkedModel() { PutBack(); }
    WalkedModel(const WalkedModel&) = delete;
    WalkedModel& operator=(const WalkedModel&) = delete;

private:
    static Buffer& TheBuffer()
    {
        static Buffer buffer;
        return buffer;
    }
};

struct Judgement {
    WalkPage::Value stoppedAt;
    int firstNotHolding;
};

// The walk run silently on the open project, the stored values held against what it derived;
// with adopt, the valid stages that hold take the derived values. The project is put back as
// kept (adopted).
Judgement Judge(int specialSections, bool adopt)
{
    WalkedModel kept;
    ProjectModel& stored = kept.Model();
    // The walk marks each stage it computes valid: what it did not reach stays marked not.
    std::fill(std::begin(g_ResultsValid), std::end(g_ResultsValid), 0);
    int special = specialSections;
    CPageValidators validators(AnswerSilently, &special, AcceptSpecialDesign);
    const WalkPage::Value stopped = RunRecalculationWalk(validators);

    // Where the recalculation stops at a page, the user is sent there: no stored result holds.
    int first = stopped == WalkPage::None ? kResultStages : ResultStage::Pressures;
    const ProjectModel& derived = g_ProjectModel;
    for (int stage = 0; stage < first; ++stage) {
        if (!StageRuns(Stage(stage), derived)) continue;
        if (!derived.resultsValid[stage] || !StageValues(Stage(stage), Holding{stored, derived})) first = stage;
    }
    if (adopt)
        for (int stage = 0; stage < first; ++stage)
            if (stored.resultsValid[stage] && StageRuns(Stage(stage), derived))
                StageValues(Stage(stage), Adopting{stored, derived});
    return {stopped, first};
}

}  // namespace

bool StageRuns(ResultStage::Value stage, const ProjectModel& m)
{
    switch (stage) {
    case ResultStage::Pressures:
    case ResultStage::OuterFrame: return true;
    case ResultStage::VerticalBeam:
    case ResultStage::Wales:
    case ResultStage::Struts: return VisitsMemberPages(m);
    case ResultStage::LevellingConcrete: return VisitsMemberPages(m) && HasLevellingConcreteRow(m);
    case ResultStage::Joints: return VisitsJointPages(m);
    }
    return false;
}

int FirstValidStage(const ProjectModel& m)
{
    for (int stage = 0; stage < kResultStages; ++stage)
        if (m.resultsValid[stage] && StageRuns(Stage(stage), m)) return stage;
    return kResultStages;
}

int FirstStageNotHolding(int specialSections) { return Judge(specialSections, false).firstNotHolding; }

int ClearResultsNotHolding(int specialSections)
{
    const int first = Judge(specialSections, true).firstNotHolding;
    int cleared = kResultStages;
    for (int stage = first; stage < kResultStages; ++stage) {
        if (g_ResultsValid[stage]) cleared = first;
        g_ResultsValid[stage] = 0;
    }
    return cleared;
}

WalkPage::Value PageTheRecalculationStopsAt() { return Judge(0, false).stoppedAt; }
