/*
 * Checks the project-model globals a project file sets, once the file was accepted, and returns
 * the name of the first value outside its range. A Checker collects the results, and each of its
 * checks goes through Need, which keeps only the first failure, so later checks never overwrite
 * the reason. Loops over tables stop at both the stored count and the table's capacity: a count
 * that is too large fails its Range check and never indexes past the array. The last check asks
 * the recalculation's page walk whether it would stop at any page, and objects only when some
 * stored result is marked valid.
 */
#include "fuzz/ModelRanges.h"

#include <cmath>

#include "framework/core/Cp932.h"
#include "model/InputRanges.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/StoredResultsVerdict.h"

namespace fuzz {

namespace {

// Holds the description of the first failed check, or stays empty while every check has passed;
// ModelOutOfRange returns it as it stands.
struct Checker {
    std::string first;
    void Need(bool ok, const char* what)
    {
        // If the unit system and the shaft shape both fail, "unit system" is kept because it was
        // checked first; the second failure leaves first unchanged.
        if (!ok && first.empty()) first = what;
    }
    // Both ends are inclusive: Range(3, 0, 3) passes and Range(4, 0, 3) fails.
    void Range(int v, int lo, int hi, const char* what) { Need(v >= lo && v <= hi, what); }
    // std::isfinite rejects NaN and both infinities, so a file's nan or inf is caught here before
    // any arithmetic uses it.
    void Finite(double v, const char* what) { Need(std::isfinite(v), what); }
    void Finite(const PressureSegment& p, const char* what)
    {
        Finite(p.zTop, what);
        Finite(p.pTop, what);
        Finite(p.zBottom, what);
        Finite(p.pBottom, what);
    }
    // A value a page enters: 0 (not entered yet) or within the page's range.
    void Field(double v, const InputField& f, const char* what)
    {
        Finite(v, what);
        // 0 is allowed outside the range because it means not entered yet. A NaN has already been
        // recorded by Finite above, so the outcome no longer depends on what IsInRange answers for
        // it.
        Need(v == 0.0 || IsInRange(v, f), what);
    }
    // Integers need no finiteness check; only the 0-or-in-range rule applies.
    void Field(int v, const InputField& f, const char* what) { Need(v == 0 || IsInRange(v, f), what); }
    void Flag(int v, const char* what) { Range(v, 0, 1, what); }
    // -1 means no plate is chosen; any other value must be a row of the liner-plate table, from 0
    // to kMaxLinerPlates - 1.
    void Plate(int v, const char* what) { Range(v, -1, kMaxLinerPlates - 1, what); }
    void Steel(int v, const char* what) { Range(v, -1, kMaxSteelSections - 1, what); }
};

}  // namespace

std::string ModelOutOfRange()
{
    Checker c;
    // Each enumeration is checked as the closed span from its first to its last named value.
    c.Range(g_UnitSystem, UnitSystem::Conventional, UnitSystem::SI, "unit system");
    c.Range(g_ShaftShape, ShaftShape::Circular, ShaftShape::Rectangular, "shaft shape");
    c.Range(g_CornerType, CornerType::TypeI, CornerType::TypeIV, "corner type");
    c.Flag(g_LevellingConcreteMode, "levelling-concrete mode");
    c.Field(g_LevellingConcreteThickness, kDrawnConcreteThicknessField, "levelling-concrete thickness");
    c.Field(g_ShapeDxfScale, kDrawingScaleField, "drawing scale");
    c.Flag(g_CornerHoleChoice, "corner-hole choice");
    // Every slot of this array is checked, not just a counted part, so unused slots must also be 0
    // or in range.
    for (int count : g_CornerHoleCounts)
        c.Field(count, kCornerHoleCountField, "corner-hole count");
    for (int item : {g_ReportCoverPage, g_ReportInputData, g_ReportStructuralCalc, g_ReportSummary, g_ReportQuantities})
        c.Flag(item, "report item");
    for (int step : g_ReportSteps)
        c.Flag(step, "report step");
    c.Flag(g_GroundWaterOn, "groundwater");
    // The values the recalculation checks are finite only: a file may hold them beyond their
    // page, and then its stored results are not valid (checked at the end).
    c.Finite(g_GroundWaterTop, "groundwater top");
    c.Finite(g_GroundWaterBottom, "groundwater bottom");
    c.Finite(g_WaterUnitWeight, "unit weight of water");
    c.Range(g_EarthPressureMethod, EarthPressureMethod::AtRest, EarthPressureMethod::Coulomb, "earth-pressure method");
    c.Flag(g_ConstantPressureBelow, "constant pressure below");
    c.Finite(g_ConstantPressureDepth, "constant-pressure depth");
    c.Flag(g_UseCorrectedPressure, "corrected pressure");
    c.Range(g_SoilLayerCount, 0, kMaxSoilLayers, "soil layers");
    // With kMaxSoilLayers of 10 and a stored count of 15, the Range above fails and this loop
    // still stops after 10 layers.
    for (int i = 0; i < g_SoilLayerCount && i < kMaxSoilLayers; ++i) {
        const SoilLayer& l = g_SoilLayers[i];
        for (double v : {l.atRestCoefficient, l.bottomDepth, l.wetUnitWeight, l.submergedUnitWeight, l.frictionAngle,
                         l.wallFrictionAngle, l.cohesion})
            c.Finite(v, "soil layer");
    }
    c.Range(g_EarthPressureCount, 0, kMaxPressureSegments, "earth-pressure rows");
    for (int i = 0; i < g_EarthPressureCount && i < kMaxPressureSegments; ++i)
        c.Finite(g_AdoptedEarthPressures[i], "adopted earth pressure");
    const DesignConditions& d = g_DesignConditions;
    for (double v : {d.surcharge, d.shortSide, d.longSide, d.shaftDepth, d.topDepth, d.sigmaLa, d.sigmaHa, d.tauA,
                     d.elasticModulus})
        c.Finite(v, "design conditions");
    c.Range(g_OuterFrameCount, 0, kMaxOuterFrames, "outer-frame sections");
    c.Range(g_BendingCompressionCheck, 0, 1, "bending check");
    c.Range(g_CompressionCheckMode, CompressionCheck::None, CompressionCheck::WithBending, "compression check");
    c.Range(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide, "vertical beams per side");
    // An oval or rectangular shaft's count is one its outer-frame page lists.
    if (g_ShaftShape != ShaftShape::Circular)
        c.Need(IsListedBeamsPerSide(g_ShaftShape, g_VerticalBeamsPerSide), "vertical beams per side of the shape");
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i) {
        const OuterFrame& f = g_OuterFrames[i];
        c.Plate(f.linerPlate, "outer-frame liner plate");
        c.Steel(f.ringSection, "outer-frame ring");
        for (double v : {f.ringPitch, f.zTop, f.zBottom, f.length})
            c.Finite(v, "outer-frame section");
    }
    c.Range(g_OuterFrameAutoMethod, OuterFrameAutoMethod::PlatesOnly, OuterFrameAutoMethod::RingsFixedPitch,
            "automatic design");
    c.Range(g_AutoPlateCandidateCount, 0, kMaxAutoPlateCandidates, "plate candidates");
    for (int i = 0; i < g_AutoPlateCandidateCount && i < kMaxAutoPlateCandidates; ++i)
        c.Plate(g_AutoPlateCandidates[i], "plate candidate");
    c.Range(g_AutoRingCandidateCount, 0, kMaxMemberCandidates, "ring candidates");
    for (int i = 0; i < g_AutoRingCandidateCount && i < kMaxMemberCandidates; ++i)
        c.Steel(g_AutoRingCandidates[i], "ring candidate");
    c.Range(g_AutoPitchCandidateCount, 0, kMaxAutoPitchCandidates, "pitch candidates");
    // Any finite pitch: the options page refuses to design with one it does not list.
    for (int i = 0; i < g_AutoPitchCandidateCount && i < kMaxAutoPitchCandidates; ++i)
        c.Finite(g_AutoPitchCandidates[i], "pitch candidate");
    // The limit-depth table has no count, so every row is checked.
    for (const LimitDepthRow& row : g_LimitDepthRows) {
        c.Plate(row.linerPlate, "limit-depth liner plate");
        c.Steel(row.ringSection, "limit-depth ring");
        // Any finite pitch: a pitch its page refuses leaves the stored results not valid (below).
        c.Finite(row.ringPitch, "limit-depth pitch");
    }
    c.Range(g_StrutDepthCount, 0, kMaxStrutDepths, "strut depths");
    for (int i = 0; i < g_StrutDepthCount && i < kMaxStrutDepths; ++i) {
        c.Finite(g_StrutDepths[i].depth, "strut depth");
        c.Range(g_StrutDepths[i].kind, SupportKind::Strut, SupportKind::LevellingConcrete, "support kind");
    }
    c.Range(g_ConstructionStepCount, 0, kMaxConstructionSteps, "construction steps");
    for (int i = 0; i < g_ConstructionStepCount && i < kMaxConstructionSteps; ++i) {
        c.Finite(g_ConstructionSteps[i].excavationDepth, "excavation depth");
        // Installed flags are checked only for the strut depths in use, with the same capacity
        // bound as the depths themselves.
        for (int k = 0; k < g_StrutDepthCount && k < kMaxStrutDepths; ++k)
            c.Flag(g_ConstructionSteps[i].installed[k], "installed flag");
    }
    c.Steel(g_VerticalBeamSection, "vertical-beam section");
    c.Range(g_VerticalBeamEndSupport, 0, 1, "end support");
    c.Range(g_VerticalBeamCandidateCount, 0, kMaxMemberCandidates, "vertical-beam candidates");
    for (int i = 0; i < g_VerticalBeamCandidateCount && i < kMaxMemberCandidates; ++i)
        c.Steel(g_VerticalBeamCandidates[i], "vertical-beam candidate");
    c.Range(g_StrutLevelCount, 0, kMaxWaleStrutLevels, "strut levels");
    c.Flag(g_NoWales, "no wales");
    for (int i = 0; i < g_StrutLevelCount && i < kMaxWaleStrutLevels; ++i) {
        c.Finite(g_StrutLevels[i].depth, "strut level depth");
        c.Field(g_StrutLevels[i].waleCount, kMemberStackField, "wales stacked");
        c.Field(g_StrutLevels[i].strutCount, kMemberStackField, "struts stacked");
        c.Steel(g_StrutLevels[i].waleSection, "wale section");
        c.Steel(g_StrutLevels[i].strutSection, "strut section");
    }
    c.Finite(g_StrutEccentricity, "strut eccentricity");
    // The bounds come from the page's own field, cast to int, so this check follows the field
    // whenever it changes.
    c.Range(g_StrutsInPlan, (int)kStrutsInPlanField.min, (int)kStrutsInPlanField.max, "struts in plan");
    c.Range(g_VerticalBeamLayout, VerticalBeamLayout::AtNodes, VerticalBeamLayout::InStraightPart, "beam layout");
    // Struts in plan with n struts have n - 1 spacings between them: 4 struts check spacings 0 to
    // 2, and the loop is also capped at kMaxStrutSpacings.
    for (int i = 0; i + 1 < g_StrutsInPlan && i < kMaxStrutSpacings; ++i)
        c.Finite(g_StrutSpacings[i], "strut spacing");
    c.Range(g_WaleCandidateCount, 0, kMaxMemberCandidates, "wale candidates");
    for (int i = 0; i < g_WaleCandidateCount && i < kMaxMemberCandidates; ++i)
        c.Steel(g_WaleCandidates[i], "wale candidate");
    c.Range(g_StrutCandidateCount, 0, kMaxMemberCandidates, "strut candidates");
    for (int i = 0; i < g_StrutCandidateCount && i < kMaxMemberCandidates; ++i)
        c.Steel(g_StrutCandidates[i], "strut candidate");
    // A stack limit of 0 is refused here; only 1 to 3 pass.
    c.Range(g_WaleMaxStack, 1, 3, "wale stack");
    c.Range(g_StrutMaxStack, 1, 3, "strut stack");
    for (double v : g_LevellingConcrete)
        c.Finite(v, "levelling concrete");
    c.Need(IsJointCount(g_JointCount), "joints per ring");
    // All position slots on both sides are checked, whatever the joint count.
    for (int i = 0; i < kJointPositionSlots; ++i) {
        c.Finite(g_JointPositionsLong[i], "joint position");
        c.Finite(g_JointPositionsShort[i], "joint position");
    }
    // Joint plates and bolts are stored one per outer-frame section, so they are walked by the
    // outer-frame count.
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i) {
        c.Flag(g_JointPlates[i].neutralAxis, "joint neutral axis");
        c.Finite(g_JointPlates[i].width, "joint plate");
        c.Finite(g_JointPlates[i].thickness, "joint plate");
        c.Finite(g_JointPlates[i].holeDiameter, "joint plate");
        c.Finite(g_JointBolts[i].boltArea, "joint bolts");
    }
    c.Range(g_LateralPressureCount, 0, kMaxPressureSegments, "lateral-pressure rows");
    c.Finite(g_HeaderSpare, "header value");
    // A rectangular shaft's beam distance is entered; the recalculation and the figures take it
    // as a length whenever it is not 0.
    c.Finite(g_VerticalBeamSpacing, "vertical-beam distance");
    // Result tables the reports and figures walk by their stored counts.
    for (int s = 0; s < g_ConstructionStepCount && s < kMaxConstructionSteps; ++s) {
        // Results are stored per construction step, and their inner counts are checked because
        // later readers index spans and parts by them.
        const VerticalBeamResult& r = g_VerticalBeamResults[s];
        c.Range(r.spanCount, 0, kMaxVerticalBeamSpans, "vertical-beam spans");
        for (int j = 0; j < r.spanCount && j < kMaxVerticalBeamSpans; ++j)
            c.Range(r.spans[j].partCount, 0, kMaxSpanParts, "vertical-beam span parts");
        c.Range(g_WaleCounts[s], 0, kMaxWaleStrutLevels, "wale results");
    }
    // A name cut inside its last character, or hiding bytes behind a NUL, never reaches the
    // report.
    auto whole = [](const CString& text) {
        const std::string& bytes = text.Bytes();
        // A name passes only when it holds no NUL and WholeCharsLength counts all of its bytes as
        // whole CP932 characters.
        return bytes.find('\0') == std::string::npos && cp932::WholeCharsLength(bytes) == bytes.size();
    };
    c.Need(whole(g_ProjectName), "project name");
    for (int i = 0; i < g_ConstructionStepCount && i < kMaxConstructionSteps; ++i)
        c.Need(whole(g_ConstructionSteps[i].name), "step name");
    // Results stored beside a value the recalculation refuses are not valid.
    bool anyValid = false;
    // True as soon as any entry is non-zero; one valid flag is enough to bring in the check below.
    for (int valid : g_ResultsValid) anyValid = anyValid || valid != 0;
    // This check runs last and passes when no result is valid, even if a page would stop the walk.
    // With valid results, the walk must reach the end (WalkPage::None).
    c.Need(!anyValid || PageTheRecalculationStopsAt() == WalkPage::None, "valid results beside a value the recalculation refuses");
    // An empty string means every check passed.
    return c.first;
}

}  // namespace fuzz
