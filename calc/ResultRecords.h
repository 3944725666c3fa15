// Result records the library writes and the program keeps in its project model, stores in the
// project file and shows in its dialogs and report. Plain data with fixed field orders: the
// project file stores them field by field in this order.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/BeamRecords.h"
#include "calc/TableLimits.h"
#include "framework/core/String.h"

// The check of one member (liner plate or ring) on one side of a frame.
struct MemberCheck {
    double slenderness;           // l_k / radius of gyration
    double allowableCompression;  // σca
    double allowableBending;      // σba
    double ratio;                 // interaction value, rounded to 0.001; 0 at a zero σca
    int32_t ok;                   // 1 when ratio <= 1 and σca is not zero
    int32_t caseCode;             // case of the allowable axial stress, 0 to 5
};

// The result of one outer-frame section.
struct OuterFrameResult {
    double plateThickness;  // mm, unscaled
    double plateArea;
    double plateModulus;
    double plateInertia;
    double plateRadius;
    CString ringName;  // empty without a ring
    double ringHeight;
    double ringWidth;
    double ringWebThickness;
    double ringFlangeThickness;
    double ringArea;
    double ringModulus;
    double ringInertia;
    double ringRadiusX;
    double ringRadiusY;
    double designMoment;
    double beamReaction;
    double axialForce;
    double plateMoment;
    double plateAxialForce;
    double ringMoment;
    double ringAxialForce;
    double plateAxialShare;
    double ringAxialShare;
    double plateBendingShare;
    double ringBendingShare;
    double bucklingPressure;
    double amplificationPressure;
    double plateStress;
    double ringStress;
    double plateAxialStress;
    double ringAxialStress;
    int32_t bucklingOk;
    int32_t bendingOk;
    int32_t axialOk;
    double bucklingLength[2];
    MemberCheck plateCheck[2];
    MemberCheck ringCheck[2];
    double sideMoment[2];      // rectangular shafts: [0] short side, [1] long side
    double sideAxialForce[2];
};

// Slope-deflection solution of a frame on vertical beams: 64 doubles in fixed groups.
struct SlopeDeflectionResult {
    double loadTerms[3];
    double rotations[7];
    double nodeMoments[15];
    double endShears[15];
    double reactions[7];
    double spanMoments[8];
    double extremePositions[7];
    double axialTerms[2];
};

// Closed-form section forces of a frame without vertical beams.
struct ClosedFormFrameForces {
    double momentA;
    double momentB;
    double momentC;
    double axialForce1;
    double axialForce2;
};

// The vertical beam of one construction step.
struct VerticalBeamResult {
    int32_t spanCount;
    int32_t hasTopOverhang;
    double spanLengths[kMaxVerticalBeamSpans + 1];
    double supportReactions[kMaxVerticalBeamSpans + 1];
    double lineLoads[kMaxVerticalBeamSpans + 2];
    double pointDepths[kMaxVerticalBeamSpans + 2];
    VerticalBeamSpan spans[kMaxVerticalBeamSpans];
    int32_t maxMomentSpan;
    double maxMoment;
    double maxReaction;
    int32_t ok;
    double loadWidth;
    double pointPressures[kMaxVerticalBeamSpans + 2];
};

// Most vertical beams per side, struts in plan and strut spacings a wale record holds.
constexpr int kMaxVerticalBeamsPerSide = 14;
constexpr int kMaxStrutsInPlan = 5;
constexpr int kMaxStrutSpacings = kMaxStrutsInPlan - 1;

// The wale at one strut level in one construction step.
struct WaleResult {
    double loads[kMaxVerticalBeamsPerSide];
    double verticalBeamReaction;
    double referenceReaction;
    double frameReactions[kMaxVerticalBeamsPerSide];
    double spanLeftReactions[kMaxStrutSpacings];
    double spanRightReactions[kMaxStrutSpacings];
    double loadMoments[kMaxVerticalBeamsPerSide];
    double strutReactions[kMaxStrutsInPlan];
    double reservedMoments[kMaxStrutsInPlan];
    double maxMoment;
    double maxReaction;
    double sectionModulus;
    double stress;
    int32_t ok;
    int32_t level;
};

// The strut at one strut level in one construction step.
struct StrutResult {
    double axialForce;
    double stress;
    double allowableStress;
    double strutLength;
    double slenderness;
    double totalArea;
    int32_t ok;
    int32_t allowableCase;
    int32_t level;
};

// The levelling-concrete slab of one construction step.
struct ConcreteResult {
    double axialForce;
    double area;
    double stress;
    int32_t ok;
};

// The proposed reinforcement joints of one outer-frame section; [0] long side, [1] short side.
struct JointPosition {
    int32_t onMidSide[2];
    double rootPosition[2];
    double pitchCount[2];
    double roundedPitchCount[2];
    double jointPosition[2];
};

// The joint-plate and ring-deflection check of one outer-frame section.
struct JointPlateCheck {
    double jointAxialForce[2];
    double longSideMoments[4];
    double shortSideMoments[4];
    double maxSideMoment[2];
    double jointMoment[2];
    double jointPlateArea[2];
    double jointPlateModulus[2];
    double jointRingHeight[2];
    double jointRatio[2];
    int32_t jointOk[2];
    double allowableDeflection;
    double ringDeflection;
};

// The joint-bolt check of one outer-frame section.
struct JointBoltCheck {
    double boltForce[2];
    double boltShearStress[2];
    int32_t boltOk[2];
};

static_assert(sizeof(SlopeDeflectionResult) == 64 * sizeof(double));
static_assert(sizeof(ClosedFormFrameForces) == 5 * sizeof(double));
static_assert(std::is_standard_layout_v<WaleResult> && std::is_standard_layout_v<StrutResult>);
