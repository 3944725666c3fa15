/*
 * Checks the stored project page by page. Each function tells whether the model as stored would
 * pass the page that edits it, mostly by range checks against that page's input fields and through
 * the shared rules of InputRules, OuterFrameRules, LimitDepthRules and MemberStacks. Counts read
 * from the model are bounded by their table sizes before any row is indexed. A few functions
 * instead write values derived from the inputs back into the model: outer-frame tops and lengths,
 * strut levels, the rings flag and noWales. The two Visits functions say which pages apply to the
 * project as it stands.
 */
#include "model/PageChecks.h"

#include <algorithm>

#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/JointSides.h"
#include "model/LimitDepthRules.h"
#include "model/MemberStacks.h"
#include "model/OuterFrameRules.h"
#include "model/StraightPartBeams.h"

// ---- project, design conditions, groundwater, soil -------------------------------------------

bool ProjectNamePasses(const ProjectModel& m) { return !m.projectName.IsEmpty(); }

// A single flag accumulates the results, so each range is tested only while every earlier one
// passed. The long side and its ordering against the short side apply only to non-circular shapes;
// for example, a 3 m short side with a 2.5 m long side fails.
bool DesignConditionsPass(const ProjectModel& m)
{
    const DesignConditions& dc = m.designConditions;
    bool ok = IsInRange(dc.shortSide, kShortSideField);
    if (m.shaftShape != ShaftShape::Circular)
        ok = ok && IsInRange(dc.longSide, kLongSideField) && IsShortSideWithinLongSide(dc.shortSide, dc.longSide);
    // The depth from the same lower bound as the design-conditions page.
    ok = ok && IsInRange(dc.topDepth, kTopDepthField) && IsInRange(dc.shaftDepth, kShaftDepthField) &&
         IsInRange(dc.elasticModulus, kStoredElasticModulusField);
    // The allowable stresses divide in every check: a zero (as a defaults file may leave it)
    // must not reach the calculation.
    ok = ok && IsInRange(dc.sigmaLa, SigmaLaField(m.unitSystem)) && IsInRange(dc.sigmaHa, SigmaHaField(m.unitSystem));
    // Only a rectangular shaft has tauA checked.
    if (m.shaftShape == ShaftShape::Rectangular) ok = ok && IsInRange(dc.tauA, TauAField(m.unitSystem));
    return ok;
}

bool GroundWaterPasses(const ProjectModel& m)
{
    // With groundwater off, the stored groundwater values are not read.
    if (!m.groundWaterOn) return true;
    return IsInRange(m.groundWaterTop, kGroundWaterTopField) && IsInRange(m.groundWaterBottom, kGroundWaterBottomField) &&
           IsInRange(m.waterUnitWeight, kStoredWaterUnitWeightField) &&
           IsGroundWaterBottomBelowTop(m.groundWaterTop, m.groundWaterBottom);
}

bool SoilConditionsPass(const ProjectModel& m)
{
    return !m.constantPressureBelow || IsInRange(m.constantPressureDepth, kConstantPressureDepthField);
}

bool SoilLayersPass(const ProjectModel& m)
{
    const DesignConditions& dc = m.designConditions;
    const int n = m.soilLayerCount;
    // A count outside 1..kMaxSoilLayers fails before any row is read, which also keeps n - 1 a
    // valid row for the final test.
    if (n <= 0 || n > kMaxSoilLayers) return false;
    for (int i = 0; i < n; ++i) {
        const SoilLayer& layer = m.soilLayers[i];
        bool ok = IsInRange(layer.bottomDepth, kSoilDepthField) && IsInRange(layer.wetUnitWeight, kWetUnitWeightField) &&
                  IsInRange(layer.submergedUnitWeight, kSubmergedUnitWeightField);
        // Bottom depths must strictly increase, so two layers ending at the same depth fail.
        if (i > 0) ok = ok && layer.bottomDepth > m.soilLayers[i - 1].bottomDepth;
        // The columns of the method's page, no other: the at-rest page has no cohesion, which
        // only Coulomb's pressure reads.
        if (m.earthPressureMethod == EarthPressureMethod::AtRest)
            ok = ok && IsInRange(layer.atRestCoefficient, kAtRestCoefficientField);
        else
            ok = ok && IsInRange(layer.frictionAngle, kFrictionAngleField) && IsInRange(layer.wallFrictionAngle, kWallFrictionAngleField) &&
                 IsInRange(layer.cohesion, kCohesionField);
        if (!ok) return false;
    }
    // The last layer must not end above H + Ht; CompareMm returning -1 means it ends shallower to
    // the millimetre.
    return DoLayersReachShaftBottom(m.soilLayers[n - 1].bottomDepth, dc) && IsInRange(dc.surcharge, kSurchargeField);
}

bool EarthPressureCorrectionPasses(const ProjectModel& m)
{
    const int n = m.earthPressureCount;
    // The count is bounded even when corrected pressures are off. Only the pressures are checked
    // here, not the depths of the rows.
    if (n < 0 || n > kMaxPressureSegments) return false;
    if (!m.useCorrectedPressure) return true;
    for (int i = 0; i < n; ++i)
        if (!IsInRange(m.adoptedEarthPressures[i].pTop, kCorrectedPressureField) ||
            !IsInRange(m.adoptedEarthPressures[i].pBottom, kCorrectedPressureField))
            return false;
    return true;
}

// ---- outer frame -----------------------------------------------------------------------------

void DeriveOuterFrameTops(ProjectModel& m)
{
    const int n = m.outerFrameCount;
    // An out-of-range count leaves the table untouched.
    if (n <= 0 || n > kMaxOuterFrames) return;
    for (int i = 0; i < n; ++i) {
        OuterFrame& f = m.outerFrames[i];
        // For example, with Ht at 1.0 m and bottoms at 3.0 m and 6.0 m, the tops become 1.0 m and
        // 3.0 m and the lengths 2.0 m and 3.0 m.
        f.zTop = SectionTop(m.outerFrames, i, m.designConditions.topDepth);
        f.length = SectionLength(f);
    }
}

// Unlike CheckOuterFrameRows, this also requires the plate and any ring to be held by the
// catalogue loaded now. It does not look for leftovers past the count.
bool OuterFramePasses(const ProjectModel& m)
{
    const DesignConditions& dc = m.designConditions;
    const int n = m.outerFrameCount;
    if (n <= 0 || n > kMaxOuterFrames) return false;
    for (int i = 0; i < n; ++i) {
        const OuterFrame& f = m.outerFrames[i];
        if (!IsInRange(f.zBottom, kFrameDepthField) || !IsLoadedLinerPlate(f.linerPlate)) return false;
        // A ring spreads its section over its pitch, which CheckRingPitches holds to the page's range.
        if (f.ringSection != -1 && !IsLoadedSteelSection(f.ringSection)) return false;
        if (i > 0 && !(f.zBottom > m.outerFrames[i - 1].zBottom)) return false;
        if (!(f.zBottom > dc.topDepth)) return false;
    }
    if (!IsAtShaftBottom(m.outerFrames[n - 1].zBottom, dc)) return false;
    if (CheckRingPitches(m.outerFrames, n, dc).fault != OuterFrameFault::None) return false;
    // A rectangular shaft's stored beam distance is used as it stands unless it is 0 (not
    // entered: the frame takes its own, a third or a half of the long side), so it must be one
    // the outer-frame page accepts, against the long side as it is now.
    const double d = m.verticalBeamSpacing;
    if (m.shaftShape == ShaftShape::Rectangular && d == 0.0) return true;
    return FindBeamLayoutFault(m.shaftShape, m.verticalBeamsPerSide, d, dc) == BeamLayoutFault::None;
}

bool LimitDepthsPass(const ProjectModel& m)
{
    return CheckLimitDepthRows(m.limitDepthRows).fault == LimitDepthFault::None;
}

// For a rectangular shaft without vertical beams, hasReinforcementRings is recomputed: 1 when any
// section has a ring, else 0. With more than two beams a side, wales are forced on, since
// WalesPass refuses noWales = 1 there.
void SettleRingsAndWales(ProjectModel& m)
{
    if (m.shaftShape == ShaftShape::Rectangular && m.verticalBeamsPerSide == 0) {
        m.hasReinforcementRings = 0;
        for (int i = 0; i < m.outerFrameCount && i < kMaxOuterFrames; ++i)
            if (m.outerFrames[i].ringSection != -1) m.hasReinforcementRings = 1;
    }
    if (m.verticalBeamsPerSide > 2) m.noWales = 0;
}

// ---- reinforcement joints ----------------------------------------------------------------------

bool JointPositionsPass(const ProjectModel& m)
{
    const int count = m.jointCount;
    // An unaccepted count fails before any position is read. A count of 4 reads two long-side and
    // two short-side entries, a count of 8 reads four of each, and any other accepted count reads
    // four long-side and two short-side entries.
    if (!IsJointCount(count)) return false;
    const int longEntries = count == 4 ? 2 : 4;
    const int shortEntries = count == 8 ? 4 : 2;
    // mm in SI units, cm in conventional units: the range the joint-position page admits.
    const InputField& position = JointPositionField(m.unitSystem);
    for (int i = 0; i < longEntries; ++i)
        if (!IsInRange(m.jointPositionsLong[i], position)) return false;
    for (int i = 0; i < shortEntries; ++i)
        if (!IsInRange(m.jointPositionsShort[i], position)) return false;
    return DoJointsFitTheirSides(count, m.jointPositionsLong, m.jointPositionsShort, m.designConditions.longSide,
                                 m.designConditions.shortSide, m.unitSystem);
}

bool ReinforcementJointsPass(const ProjectModel& m)
{
    // Plates and bolts are indexed by section, and only sections with a ring are checked. A plate
    // exactly twice the hole diameter wide fails the net-width rule.
    for (int i = 0; i < m.outerFrameCount && i < kMaxOuterFrames; ++i) {
        if (m.outerFrames[i].ringSection == -1) continue;
        const JointPlate& plate = m.jointPlates[i];
        const JointBolts& bolts = m.jointBolts[i];
        if (!IsInRange(plate.width, kJointPlateWidthField) || !IsInRange(plate.thickness, kJointPlateThicknessField) ||
            !IsInRange(plate.holeDiameter, kBoltHoleDiameterField) || !HasJointPlateNetWidth(plate.width, plate.holeDiameter))
            return false;
        if (!IsInRange(bolts.boltCount, kBoltCountField) || !IsInRange(bolts.boltArea, BoltAreaField(m.unitSystem)))
            return false;
    }
    return true;
}

// ---- strut depths, construction steps, members -------------------------------------------------

bool StrutDepthsPass(const ProjectModel& m)
{
    const DesignConditions& dc = m.designConditions;
    const int n = m.strutDepthCount;
    // The count must lie in 1..kMaxStrutDepths, which also keeps n - 1 a valid row.
    if (n <= 0 || n > kMaxStrutDepths) return false;
    int concreteRows = 0;
    for (int i = 0; i < n; ++i) {
        const StrutDepth& row = m.strutDepths[i];
        if (!IsInRange(row.depth, kStrutDepthField) || !IsNotAboveShaftTop(row.depth, dc)) return false;
        // Equal depths pass: two supports may share a level.
        if (i > 0 && !(row.depth >= m.strutDepths[i - 1].depth)) return false;
        if (row.kind == SupportKind::LevellingConcrete) ++concreteRows;
    }
    // The deepest row may lie at H + Ht but not below it, within kSameLevelTolerance, and at most
    // one row may be levelling concrete.
    return IsNotBelowShaftBottom(m.strutDepths[n - 1].depth, dc) && concreteRows <= 1;
}

// Writes only the depth of each level, in order, from the strut rows. For example, rows strut,
// levelling concrete, strut fill levels 0 and 1 from rows 0 and 2. The level fields other than
// depth are left as stored.
void RebuildStrutLevels(ProjectModel& m)
{
    const int n = m.strutDepthCount;
    if (n < 0 || n > kMaxStrutDepths) return;
    int levels = 0;
    for (int i = 0; i < n; ++i)
        if (m.strutDepths[i].kind == SupportKind::Strut) m.strutLevels[levels++].depth = m.strutDepths[i].depth;
    m.strutLevelCount = levels;
}

bool ConstructionStepsPass(const ProjectModel& m)
{
    const DesignConditions& dc = m.designConditions;
    const int nSteps = m.constructionStepCount, nRows = m.strutDepthCount;
    // Only the upper bound of the row count is tested here. With no rows, no step installs
    // anything, so the step check fails.
    if (nSteps <= 0 || nSteps > kMaxConstructionSteps || nRows > kMaxStrutDepths) return false;
    // Marks every row that any step installs; each row must be installed by at least one step.
    bool everyRowInstalled[kMaxStrutDepths] = {};
    for (int s = 0; s < nSteps; ++s) {
        const ConstructionStep& step = m.constructionSteps[s];
        const double depth = step.excavationDepth;
        if (!IsInRange(depth, kExcavationDepthField) || step.name.IsEmpty() || !IsNotAboveShaftTop(depth, dc) ||
            !IsNotBelowShaftBottom(depth, dc))
            return false;
        int installed = 0, lastInstalled = -1;
        for (int k = 0; k < nRows; ++k) {
            if (!step.installed[k]) continue;
            ++installed;
            lastInstalled = k;
            everyRowInstalled[k] = true;
            // A step can install only a support at or above its excavation depth.
            if (!(depth >= m.strutDepths[k].depth)) return false;
        }
        if (installed == 0) return false;
        // The vertical beam needs a span: a single support must be a strut, and not at the
        // excavation level, where supports sharing it are one.
        if (AreStepSupportsAllAtExcavation(step, m.strutDepths, nRows)) return false;
        // A lone support must be a strut. Levelling concrete alone gives the vertical beam no
        // span.
        if (installed == 1 && m.strutDepths[lastInstalled].kind != SupportKind::Strut) return false;
    }
    for (int k = 0; k < nRows; ++k)
        if (!everyRowInstalled[k]) return false;
    return true;
}

bool VerticalBeamSectionPasses(const ProjectModel& m) { return IsLoadedSteelSection(m.verticalBeamSection); }

// With beams at the nodes, or with no loaded beam section, the wale length comes from L − B with
// no beam width. Otherwise the catalogue width scaled by 0.001 is passed as the beam width.
double StrutSpacingTotal(const ProjectModel& m, int layout, double eccentricity)
{
    const DesignConditions& dc = m.designConditions;
    if (layout == VerticalBeamLayout::AtNodes || !IsLoadedSteelSection(m.verticalBeamSection))
        return WaleLength(dc.longSide - dc.shortSide, VerticalBeamLayout::AtNodes, 0.0, eccentricity);
    return WaleLength(dc.longSide - dc.shortSide, VerticalBeamLayout::InStraightPart,
                      g_SteelSections[m.verticalBeamSection].width * 0.001, eccentricity);
}

bool WalesPass(const ProjectModel& m)
{
    // Matches SettleRingsAndWales: more than two beams a side with noWales = 1 fails. Any other
    // non-zero noWales passes without member checks.
    if (m.verticalBeamsPerSide > 2 && m.noWales == 1) return false;
    if (m.strutLevelCount < 0 || m.strutLevelCount > kMaxWaleStrutLevels) return false;
    if (m.noWales != 0) return true;
    if (!DoStraightPartBeamsStandApart(m, m.verticalBeamLayout)) return false;
    for (int i = 0; i < m.strutLevelCount; ++i)
        if (!IsLoadedSteelSection(m.strutLevels[i].waleSection) || !IsInRange(m.strutLevels[i].waleCount, kMemberStackField) ||
            FindWaleRowFault(m.strutLevels[i]) != WaleRowFault::None)
            return false;
    if (!IsInRange(m.strutsInPlan, kStrutsInPlanField) || !IsInRange(m.strutEccentricity, kStrutEccentricityField))
        return false;
    // However many struts stand in plan, the wale spans their total.
    const double length = StrutSpacingTotal(m, m.verticalBeamLayout, m.strutEccentricity);
    if (!IsStrutSpacingTotalPositive(length)) return false;
    // Two struts in plan have no spacings to enter, so only a positive total is required.
    if (m.strutsInPlan == 2) return true;
    // The spacings of the struts in plan add up to the wale's length.
    for (int i = 0; i < m.strutsInPlan - 1; ++i)
        if (!IsInRange(m.strutSpacings[i], kStrutSpacingField)) return false;
    return DoStrutSpacingsAddUp(m.strutSpacings, m.strutsInPlan - 1, length);
}

int HighestRingSection(const ProjectModel& m)
{
    // Both counts are clamped to their table sizes before the shared overload reads them.
    return HighestRingSection(std::min(m.outerFrameCount, kMaxOuterFrames), m.outerFrames, g_SteelSections,
                              std::min(g_SteelSectionCount, kMaxSteelSections));
}

// Fails when the vertical beam section is not loaded, or, with wales, when the wale section is not
// loaded. The length is then computed across the short side from the heights of the highest ring,
// the beam and the wale (0 without wales), with a scale of 0.001.
bool StrutClearLength(const ProjectModel& m, int waleSection, double& length)
{
    if (!IsLoadedSteelSection(m.verticalBeamSection)) return false;
    const bool wales = m.noWales == 0;
    if (wales && !IsLoadedSteelSection(waleSection)) return false;
    const double beam = g_SteelSections[m.verticalBeamSection].height;
    const double wale = wales ? g_SteelSections[waleSection].height : 0.0;
    const double frame = StrutRingHeight(HighestRingSection(m), g_SteelSections);
    length = StrutClearLengthAcross(m.designConditions.shortSide, frame, beam, wale, 0.001);
    return true;
}

bool StrutsPass(const ProjectModel& m)
{
    // The level count is bounded first, since both loops index strutLevels by it.
    if (m.strutLevelCount < 0 || m.strutLevelCount > kMaxWaleStrutLevels) return false;
    // The stack count multiplies the strut's area, with wales too: no count, no strut.
    for (int i = 0; i < m.strutLevelCount; ++i)
        if (!IsLoadedSteelSection(m.strutLevels[i].strutSection) || !IsInRange(m.strutLevels[i].strutCount, kMemberStackField) ||
            FindStrutRowFault(m.strutLevels[i], m.noWales) != StrutRowFault::None)
            return false;
    // Its length is its buckling length: a strut with no room has none.
    for (int i = 0; i < m.strutLevelCount; ++i) {
        double length = 0.0;
        // Each level's own wale section enters its clear length. A level fails when the length
        // cannot be computed or leaves no room.
        if (!StrutClearLength(m, m.strutLevels[i].waleSection, length) || !HasStrutRoom(length)) return false;
    }
    return true;
}

bool HasLevellingConcreteRow(const ProjectModel& m)
{
    // Reads at most kMaxStrutDepths rows, whatever the stored count.
    for (int i = 0; i < m.strutDepthCount && i < kMaxStrutDepths; ++i)
        if (m.strutDepths[i].kind == SupportKind::LevellingConcrete) return true;
    return false;
}

bool LevellingConcretePasses(const ProjectModel& m)
{
    // The three concrete values are checked only when some strut row is levelling concrete.
    if (!HasLevellingConcreteRow(m)) return true;
    const double* c = m.levellingConcrete;
    return IsInRange(c[0], kStoredConcreteThicknessField) && IsInRange(c[1], kConcreteReductionField) &&
           IsInRange(c[2], kStoredConcreteStressField);
}

// ---- the walk ------------------------------------------------------------------------------------

bool VisitsJointPages(const ProjectModel& m)
{
    // The joint pages apply only to a rectangular shaft with rings and no vertical beams, the case
    // in which SettleRingsAndWales sets hasReinforcementRings.
    return m.shaftShape == ShaftShape::Rectangular && m.hasReinforcementRings == 1 && m.verticalBeamsPerSide == 0;
}

bool VisitsMemberPages(const ProjectModel& m)
{
    // The member pages apply to any non-circular shaft with vertical beams.
    return m.shaftShape != ShaftShape::Circular && m.verticalBeamsPerSide != 0;
}
