// The project with every field distinct (SampleProjects.h), apart from the other projects
// because it fills the document's own stored fields as well: only the programs that link the
// document use it.
#include "document/ZelkoDoc.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"

namespace testing_support {

namespace {

// Distinct, exactly representable-looking but not round values, so a field read into the
// wrong place shows.
struct Counter {
    // One counter serves every generator, so each call yields a new value and the order of the
    // calls in BuildEveryFieldDistinctProject decides every field; inserting or moving a call
    // shifts all the values after it.
    int n = 0;
    // Strictly rising: n 1 gives 1.125 + 0.0625 = 1.1875, n 2 gives 2.25 + 0.03125 = 2.28125.
    double D() { ++n; return n * 1.125 + 0.0625 / n; }
    // Values run from 3 (n a multiple of 1000) to 1002, so they are never 0 or 1, and consecutive
    // calls alternate between odd and even until n wraps past a multiple of 1000.
    int I() { return ++n % 1000 + 3; }
    // Indices of a catalogue row: inside the table, as every file the program writes holds.
    int Plate() { return I() % kMaxLinerPlates; }
    // I() is always positive, so the remainder lies between 0 and one less than the table size.
    int Steel() { return I() % kMaxSteelSections; }
    // An input inside the range of its page, as every file the program writes holds: distinct
    // too, a golden-ratio step along the range.
    double In(const InputField& f)
    {
        // The fractional part of n × 0.618… lies in [0, 1), so the result stays in [min, max): n 1
        // puts it 0.618 of the way along the range, n 2 at 0.236 (from 1.236).
        ++n;
        // Step is positive, so the cast's truncation works as a floor.
        const double step = n * 0.6180339887498949;
        return f.min + (f.max - f.min) * (step - static_cast<int>(step));
    }
};

// The overload is chosen by element type: double arrays take D() values, int arrays take I()
// values.
void Fill(Counter& c, double* v, int count) { for (int i = 0; i < count; ++i) v[i] = c.D(); }
void Fill(Counter& c, int* v, int count) { for (int i = 0; i < count; ++i) v[i] = c.I(); }
void Fill(Counter& c, PressureSegment& p) { p = PressureSegment{c.D(), c.D(), c.D(), c.D()}; }
// Four D() values followed by two I() values, in the order of MemberCheck's fields.
void Fill(Counter& c, MemberCheck& m) { m = MemberCheck{c.D(), c.D(), c.D(), c.D(), c.I(), c.I()}; }

// Every array is filled to its full capacity, beyond any count in use, in a fixed field order
// shared by the per-step results and the envelopes.
void FillWale(Counter& c, WaleResult& r)
{
    Fill(c, r.loads, kMaxVerticalBeamsPerSide);
    r.verticalBeamReaction = c.D();
    r.referenceReaction = c.D();
    Fill(c, r.frameReactions, kMaxVerticalBeamsPerSide);
    Fill(c, r.spanLeftReactions, kMaxStrutSpacings);
    Fill(c, r.spanRightReactions, kMaxStrutSpacings);
    Fill(c, r.loadMoments, kMaxVerticalBeamsPerSide);
    Fill(c, r.strutReactions, kMaxStrutsInPlan);
    Fill(c, r.reservedMoments, kMaxStrutsInPlan);
    r.maxMoment = c.D();
    r.maxReaction = c.D();
    r.sectionModulus = c.D();
    r.stress = c.D();
    r.ok = c.I();
    r.level = c.I();
}

}  // namespace

// Every slot of every table is filled, not only the slots inside the counts, so a field that lands
// in the wrong place shows as a wrong value.
void BuildEveryFieldDistinctProject(CZelkoDoc& doc, int shape, int unitSystem)
{
    Counter c;
    // This runs first, so nothing it resets can overwrite the values assigned below.
    doc.OnNewDocument();
    g_ShaftShape = shape;
    g_UnitSystem = unitSystem;
    doc.m_bSpecialDesign = 1;
    doc.m_bSpecialSections = 1;
    doc.m_strAppliedStandard = "道路土工指針";
    g_ProjectName = "試験立坑 No.1";
    // 1 for a rectangular shaft, 3 for any other shape.
    g_CornerType = shape == ShaftShape::Rectangular ? 1 : 3;
    // The stress limits and the joint, bolt and other unit-dependent fields take their ranges from
    // the unit system.
    g_DesignConditions = DesignConditions{c.In(kSurchargeField), c.In(kShortSideField), c.In(kLongSideField),
                                          c.In(kShaftDepthField), c.In(kTopDepthField),
                                          c.In(SigmaLaField(unitSystem)), c.In(SigmaHaField(unitSystem)),
                                          c.In(TauAField(unitSystem)), c.In(kStoredElasticModulusField)};
    g_GroundWaterOn = 1;
    g_GroundWaterTop = c.In(kGroundWaterTopField);
    g_GroundWaterBottom = c.In(kGroundWaterBottomField);
    g_WaterUnitWeight = c.In(kStoredWaterUnitWeightField);
    g_EarthPressureMethod = 1;
    g_ConstantPressureBelow = 0;
    g_ConstantPressureDepth = c.In(kConstantPressureDepthField);
    g_SoilLayerCount = 4;
    // The second field comes from D() and is not limited to an input range; every slot is filled,
    // beyond the four layers counted.
    for (SoilLayer& l : g_SoilLayers)
        l = SoilLayer{c.In(kAtRestCoefficientField), c.D(), c.In(kSoilDepthField), c.In(kWetUnitWeightField),
                      c.In(kSubmergedUnitWeightField), c.In(kFrictionAngleField), c.In(kWallFrictionAngleField),
                      c.In(kCohesionField)};
    g_UseCorrectedPressure = 1;
    for (PressureSegment& p : g_AdoptedEarthPressures)
        Fill(c, p);

    g_OuterFrameCount = 4;
    g_BendingCompressionCheck = 0;
    g_CompressionCheckMode = 2;
    // 3 beams per side for an oval shaft, 2 for a rectangular one, 0 otherwise.
    g_VerticalBeamsPerSide = shape == ShaftShape::Oval ? 3 : (shape == ShaftShape::Rectangular ? 2 : 0);
    // Even frames get ring section i + 1, odd frames -1 for no ring, the case the results loop
    // below tests before filling ring fields.
    for (int i = 0; i < kMaxOuterFrames; ++i)
        g_OuterFrames[i] = OuterFrame{i % 3, i % 2 == 0 ? i + 1 : -1, c.In(kRingPitchField), c.D(),
                                      c.In(kFrameDepthField), c.D()};
    g_OuterFrameAutoMethod = 2;
    g_AutoPlateCandidateCount = 3;
    for (int& plate : g_AutoPlateCandidates) plate = c.Plate();
    g_AutoRingCandidateCount = 5;
    for (int& ring : g_AutoRingCandidates) ring = c.Steel();
    g_AutoPitchCandidateCount = 8;
    for (double& pitch : g_AutoPitchCandidates) pitch = c.In(kRingPitchField);
    for (LimitDepthRow& row : g_LimitDepthRows)
        row = LimitDepthRow{c.Plate(), c.Steel(), c.In(kLimitDepthPitchField), c.D(), c.D(), c.D()};

    g_StrutDepthCount = 5;
    // All slots get kind 0 first; then slot 4, the last of the five counted, becomes the levelling
    // concrete.
    for (StrutDepth& d : g_StrutDepths)
        d = StrutDepth{c.In(kStrutDepthField), 0};
    g_StrutDepths[4].kind = SupportKind::LevellingConcrete;
    g_ConstructionStepCount = 3;
    for (ConstructionStep& s : g_ConstructionSteps) {
        s.excavationDepth = c.In(kExcavationDepthField);
        s.name.Format("第%d段階", c.I());
        // Consecutive I() values alternate in parity, so installed flags mostly alternate between
        // 0 and 1.
        for (int& installed : s.installed) installed = c.I() % 2;
    }
    g_VerticalBeamSection = 7;
    g_VerticalBeamEndSupport = 1;
    g_VerticalBeamCandidateCount = 6;
    for (int& beam : g_VerticalBeamCandidates) beam = c.Steel();
    g_StrutLevelCount = 4;
    // Wales only for the oval shaft; the other shapes are stored with no wales.
    g_NoWales = shape == ShaftShape::Oval ? 0 : 1;
    for (WaleStrutLevel& l : g_StrutLevels)
        l = WaleStrutLevel{c.In(kStrutDepthField), c.Steel(), c.Steel(), 2, 3};
    g_StrutEccentricity = c.In(kStrutEccentricityField);
    g_StrutsInPlan = 4;
    g_VerticalBeamLayout = 1;
    // Only the first three spacings are set.
    for (int i = 0; i < 3; ++i) g_StrutSpacings[i] = c.In(kStrutSpacingField);
    g_WaleCandidateCount = 7;
    for (int& wale : g_WaleCandidates) wale = c.Steel();
    g_WaleMaxStack = 2;
    g_StrutCandidateCount = 9;
    for (int& strut : g_StrutCandidates) strut = c.Steel();
    g_StrutMaxStack = 3;
    g_LevellingConcrete[0] = c.In(kStoredConcreteThicknessField);
    g_LevellingConcrete[1] = c.In(kConcreteReductionField);
    g_LevellingConcrete[2] = c.In(kStoredConcreteStressField);
    g_JointCount = 8;
    for (double& position : g_JointPositionsLong) position = c.In(JointPositionField(unitSystem));
    for (double& position : g_JointPositionsShort) position = c.In(JointPositionField(unitSystem));
    for (int i = 0; i < kMaxOuterFrames; ++i) {
        g_JointPlates[i] =
            JointPlate{1, c.In(kJointPlateWidthField), c.In(kJointPlateThicknessField), c.In(kBoltHoleDiameterField)};
        // Bolt counts from 1 to 99.
        g_JointBolts[i] = JointBolts{c.I() % 99 + 1, c.In(BoltAreaField(unitSystem))};
    }

    g_ReportCoverPage = 0;
    g_ReportInputData = 1;
    g_ReportStructuralCalc = 0;
    g_ReportSummary = 0;
    g_ReportQuantities = 0;
    for (int i = 0; i < kMaxConstructionSteps; ++i)
        g_ReportSteps[i] = i % 2;
    g_ShapeDxfScale = c.In(kDrawingScaleField);
    g_LevellingConcreteMode = 1;
    g_LevellingConcreteThickness = c.In(kDrawnConcreteThicknessField);
    g_CornerHoleChoice = 0;
    for (int i = 0; i < kCornerHoleSlots; ++i)
        g_CornerHoleCounts[i] = 2 + i;
    g_HeaderSpare = c.D();
    // These are filled with counter values that are never 0 or 1, so a flag read from the wrong
    // place still shows.
    Fill(c, g_InputDone, kInputPages);
    Fill(c, g_ResultsValid, kResultStages);
    g_ReservedA = 11;
    g_ReservedB = 12;

    g_EarthPressureCount = 3;
    for (PressureSegment& p : g_EarthPressures)
        Fill(c, p);
    Fill(c, g_EarthPressureCoefficients, kMaxPressureSegments);
    g_HasWaterPressure = 1;
    Fill(c, g_WaterPressure);
    g_LateralPressureCount = 5;
    for (PressureSegment& p : g_LateralPressures)
        Fill(c, p);
    Fill(c, g_FrameDesignPressures, kMaxOuterFrames);
    g_FrameRadius = c.D();
    g_VerticalBeamSpacing = c.D();
    g_FrameRatioK = c.D();
    g_OvalHalfStraightLength = c.D();
    for (int i = 0; i < kMaxOuterFrames; ++i) {
        OuterFrameResult& r = g_OuterFrameResults[i];
        r.plateThickness = c.D();
        r.plateArea = c.D();
        r.plateModulus = c.D();
        r.plateInertia = c.D();
        r.plateRadius = c.D();
        // Ring name and sizes are written only for frames with a ring, the even frames; odd frames
        // leave them as they were.
        if (g_OuterFrames[i].ringSection != -1) {
            r.ringName.Format("H-%d", 100 + i);
            // Pointers to the members let one loop fill them in the listed order, which fixes
            // their values.
            double* ring[] = {&r.ringHeight, &r.ringWidth, &r.ringWebThickness, &r.ringFlangeThickness,
                              &r.ringArea, &r.ringModulus, &r.ringInertia, &r.ringRadiusX, &r.ringRadiusY};
            for (double* v : ring)
                *v = c.D();
        }
        double* forces[] = {&r.designMoment, &r.beamReaction, &r.axialForce, &r.plateMoment,
                            &r.plateAxialForce, &r.ringMoment, &r.ringAxialForce, &r.plateAxialShare,
                            &r.ringAxialShare, &r.plateBendingShare, &r.ringBendingShare,
                            &r.bucklingPressure, &r.amplificationPressure, &r.plateStress,
                            &r.ringStress, &r.plateAxialStress, &r.ringAxialStress};
        for (double* v : forces)
            *v = c.D();
        r.bucklingOk = c.I();
        r.bendingOk = c.I();
        r.axialOk = c.I();
        // Each of these per-frame arrays has two entries filled here.
        for (int j = 0; j < 2; ++j) {
            r.bucklingLength[j] = c.D();
            Fill(c, r.plateCheck[j]);
            Fill(c, r.ringCheck[j]);
            r.sideMoment[j] = c.D();
            r.sideAxialForce[j] = c.D();
        }
        SlopeDeflectionResult& s = g_SlopeDeflectionResults[i];
        Fill(c, s.loadTerms, 3);
        Fill(c, s.rotations, 7);
        Fill(c, s.nodeMoments, 15);
        Fill(c, s.endShears, 15);
        Fill(c, s.reactions, 7);
        Fill(c, s.spanMoments, 8);
        Fill(c, s.extremePositions, 7);
        Fill(c, s.axialTerms, 2);
        g_ClosedFormFrameForces[i] = ClosedFormFrameForces{c.D(), c.D(), c.D(), c.D(), c.D()};
    }
    Fill(c, g_SlopeDeflectionTerms, kSlopeDeflectionTermCount);
    Fill(c, g_ClosedFormFrameTerms, kClosedFormTermCount);

    for (int s = 0; s < kMaxConstructionSteps; ++s) {
        VerticalBeamResult& r = g_VerticalBeamResults[s];
        // Span counts cycle 2, 3, 4 over the steps.
        r.spanCount = 2 + s % 3;
        r.hasTopOverhang = 1;
        // Span lengths and reactions take one entry more than the most spans, loads and point
        // depths two more.
        Fill(c, r.spanLengths, kMaxVerticalBeamSpans + 1);
        Fill(c, r.supportReactions, kMaxVerticalBeamSpans + 1);
        Fill(c, r.lineLoads, kMaxVerticalBeamSpans + 2);
        Fill(c, r.pointDepths, kMaxVerticalBeamSpans + 2);
        for (VerticalBeamSpan& span : r.spans) {
            span.reactionAtStart = c.D();
            span.reactionAtEnd = c.D();
            span.extremeMoment = c.D();
            span.extremePosition = c.D();
            for (int p = 0; p < kMaxSpanParts; ++p) {
                Fill(c, span.loadPolys[p], 4);
                Fill(c, span.shearPolys[p], 4);
                Fill(c, span.momentPolys[p], 4);
                Fill(c, span.parts[p], 2);
            }
            span.partCount = 2;
            span.stress = c.D();
            span.ok = 1;
            span.extremePart = 1;
            span.extremeKind = 3;
        }
        r.maxMomentSpan = 1;
        r.maxMoment = c.D();
        r.maxReaction = c.D();
        r.ok = 1;
        r.loadWidth = c.D();
        Fill(c, r.pointPressures, kMaxVerticalBeamSpans + 2);
        // Wale counts alternate 2 and 3; the loop below still fills every level slot of the step.
        g_WaleCounts[s] = 2 + s % 2;
        Fill(c, g_WaleDepths[s], kMaxWaleStrutLevels);
        for (int j = 0; j < kMaxWaleStrutLevels; ++j) {
            FillWale(c, g_WaleResults[s][j]);
            // Six D() values followed by three I() values, in StrutResult's field order.
            g_StrutResults[s][j] = StrutResult{c.D(), c.D(), c.D(), c.D(), c.D(), c.D(), c.I(), c.I(), c.I()};
        }
        g_ConcreteStepFlags[s] = s % 2;
        g_ConcreteResults[s] = ConcreteResult{c.D(), c.D(), c.D(), c.I()};
    }
    // The envelopes are filled per level with the same layout as the per-step results.
    for (int l = 0; l < kMaxWaleStrutLevels; ++l) {
        FillWale(c, g_WaleEnvelope[l]);
        g_StrutEnvelope[l] = StrutResult{c.D(), c.D(), c.D(), c.D(), c.D(), c.D(), c.I(), c.I(), c.I()};
    }
    for (int i = 0; i < kMaxOuterFrames; ++i) {
        JointPlateCheck& j = g_JointPlateChecks[i];
        // Fill chooses double or int by each array's element type, so the ok flags also get
        // counter values.
        Fill(c, j.jointAxialForce, 2);
        Fill(c, j.longSideMoments, 4);
        Fill(c, j.shortSideMoments, 4);
        Fill(c, j.maxSideMoment, 2);
        Fill(c, j.jointMoment, 2);
        Fill(c, j.jointPlateArea, 2);
        Fill(c, j.jointPlateModulus, 2);
        Fill(c, j.jointRingHeight, 2);
        Fill(c, j.jointRatio, 2);
        Fill(c, j.jointOk, 2);
        j.allowableDeflection = c.D();
        j.ringDeflection = c.D();
        JointBoltCheck& b = g_JointBoltChecks[i];
        Fill(c, b.boltForce, 2);
        Fill(c, b.boltShearStress, 2);
        Fill(c, b.boltOk, 2);
        JointPosition& p = g_JointPositions[i];
        Fill(c, p.onMidSide, 2);
        Fill(c, p.rootPosition, 2);
        Fill(c, p.pitchCount, 2);
        Fill(c, p.roundedPitchCount, 2);
        Fill(c, p.jointPosition, 2);
    }
    g_HasReinforcementRings = 1;
}

}  // namespace testing_support
