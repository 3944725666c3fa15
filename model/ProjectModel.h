// The project model: every input, option, result and completion flag of the open project, in
// fixed-size tables with separate counts. It exists once for the whole run; the document
// resets, loads, saves and converts it (CZelkoDoc), every other part of the program reads and
// writes it under the g_ names below, and the calculation library gets pointers into it.
//
// The values live in one ProjectModel object, so the project-file reader can keep a copy of
// the model and put it back when a file turns out to be unreadable. The g_ names are
// references to its members; taking their address gives the table the library expects.
#pragma once

#include "calc/Records.h"
#include "calc/RingPitch.h"
#include "calc/ResultRecords.h"
#include "framework/core/String.h"

// Unit systems of g_UnitSystem; -1 only while an old project file is being read.
namespace UnitSystem {
enum Value : int { Conventional = 0, SI = 1 };
}

// Indices of g_InputDone: one per input page that is validated and stored.
namespace InputPage {
enum Value : int {
    SoilLayers = 0, DesignConditions = 1, OuterFrame = 2, StrutDepths = 3, ConstructionSteps = 4,
    VerticalBeam = 5, Wales = 6, Struts = 7, LevellingConcrete = 8, JointPositions = 9,
    ReinforcementJoints = 10,
};
}
// Indices of g_ResultsValid: one per calculation stage.
namespace ResultStage {
enum Value : int {
    Pressures = 0, OuterFrame = 1, VerticalBeam = 2, Wales = 3, Struts = 4,
    LevellingConcrete = 5, Joints = 6,
};
}

constexpr int kInputPages = 11;
constexpr int kResultStages = 7;
constexpr int kMaxAutoPlateCandidates = kMaxLinerPlates;
constexpr int kMaxMemberCandidates = kMaxSteelSections;
constexpr int kMaxAutoPitchCandidates = kRingPitchListSteps;  // one candidate per step of the list
// Struts in plan (2 to kMaxStrutsInPlan) and members stacked at one level (1 to 3).
constexpr int kMinStrutsInPlan = 2;
constexpr int kMaxMemberStack = 3;
constexpr int kJointPositionSlots = 4;
constexpr int kCornerHoleSlots = 4;

struct ProjectModel {
    // Project and shaft type
    CString projectName;
    int shaftShape;
    int unitSystem;
    int cornerType;
    // Design conditions
    DesignConditions designConditions;
    // Groundwater
    int groundWaterOn;
    double groundWaterTop;
    double groundWaterBottom;
    double waterUnitWeight;
    // Soil conditions, soil layers, earth-pressure correction
    int earthPressureMethod;
    int constantPressureBelow;
    double constantPressureDepth;
    int soilLayerCount;
    SoilLayer soilLayers[kMaxSoilLayers];
    int useCorrectedPressure;
    PressureSegment adoptedEarthPressures[kMaxPressureSegments];
    // Outer frame and limit depth
    int outerFrameCount;
    int bendingCompressionCheck;
    int compressionCheckMode;
    int verticalBeamsPerSide;
    OuterFrame outerFrames[kMaxOuterFrames];
    int outerFrameAutoMethod;
    int autoPlateCandidateCount;
    int autoPlateCandidates[kMaxAutoPlateCandidates];
    int autoRingCandidateCount;
    int autoRingCandidates[kMaxMemberCandidates];
    int autoPitchCandidateCount;
    double autoPitchCandidates[kMaxAutoPitchCandidates];
    LimitDepthRow limitDepthRows[kLimitDepthRows];
    // Strut depths, construction steps, vertical beam
    int strutDepthCount;
    StrutDepth strutDepths[kMaxStrutDepths];
    int constructionStepCount;
    ConstructionStep constructionSteps[kMaxConstructionSteps];
    int verticalBeamSection;
    int verticalBeamEndSupport;
    int verticalBeamCandidateCount;
    int verticalBeamCandidates[kMaxMemberCandidates];
    // Wales and struts
    int strutLevelCount;
    int noWales;
    WaleStrutLevel strutLevels[kMaxWaleStrutLevels];
    double strutEccentricity;
    int strutsInPlan;
    int verticalBeamLayout;
    double strutSpacings[kMaxStrutSpacings];
    int waleCandidateCount;
    int waleCandidates[kMaxMemberCandidates];
    int waleMaxStack;
    int strutCandidateCount;
    int strutCandidates[kMaxMemberCandidates];
    int strutMaxStack;
    // Levelling concrete and reinforcement joints
    double levellingConcrete[3];
    int jointCount;
    double jointPositionsLong[kJointPositionSlots];
    double jointPositionsShort[kJointPositionSlots];
    JointPlate jointPlates[kMaxOuterFrames];
    JointBolts jointBolts[kMaxOuterFrames];
    // Report and drawing options
    int reportCoverPage;
    int reportInputData;
    int reportStructuralCalc;
    int reportSummary;
    int reportQuantities;
    int reportSteps[kMaxConstructionSteps];
    double shapeDxfScale;
    int levellingConcreteMode;
    double levellingConcreteThickness;
    int cornerHoleChoice;
    int cornerHoleCounts[kCornerHoleSlots];
    double headerSpare;
    // Completion flags
    int inputDone[kInputPages];
    int resultsValid[kResultStages];
    int reservedA;
    int reservedB;
    // Results
    int earthPressureCount;
    PressureSegment earthPressures[kMaxPressureSegments];
    double earthPressureCoefficients[kMaxPressureSegments];
    int hasWaterPressure;
    PressureSegment waterPressure;
    int lateralPressureCount;
    PressureSegment lateralPressures[kMaxPressureSegments];
    double frameDesignPressures[kMaxOuterFrames];
    double frameRadius;
    double verticalBeamSpacing;
    double frameRatioK;
    double ovalHalfStraightLength;
    OuterFrameResult outerFrameResults[kMaxOuterFrames];
    SlopeDeflectionResult slopeDeflectionResults[kMaxOuterFrames];
    double slopeDeflectionTerms[kSlopeDeflectionTermCount];
    ClosedFormFrameForces closedFormFrameForces[kMaxOuterFrames];
    double closedFormFrameTerms[kClosedFormTermCount];
    VerticalBeamResult verticalBeamResults[kMaxConstructionSteps];
    int waleCounts[kMaxConstructionSteps];
    double waleDepths[kMaxConstructionSteps][kMaxWaleStrutLevels];
    WaleResult waleResults[kMaxConstructionSteps][kMaxWaleStrutLevels];
    WaleResult waleEnvelope[kMaxWaleStrutLevels];
    StrutResult strutResults[kMaxConstructionSteps][kMaxWaleStrutLevels];
    StrutResult strutEnvelope[kMaxWaleStrutLevels];
    int concreteStepFlags[kMaxConstructionSteps];
    ConcreteResult concreteResults[kMaxConstructionSteps];
    JointPosition jointPositions[kMaxOuterFrames];
    JointPlateCheck jointPlateChecks[kMaxOuterFrames];
    JointBoltCheck jointBoltChecks[kMaxOuterFrames];
    int hasReinforcementRings;
};

// The one instance. Copy it to keep a state, assign it to put one back.
extern ProjectModel g_ProjectModel;

// Project and shaft type
extern CString& g_ProjectName;
extern int& g_ShaftShape;
extern int& g_UnitSystem;
extern int& g_CornerType;
// Design conditions
extern DesignConditions& g_DesignConditions;
// Groundwater
extern int& g_GroundWaterOn;
extern double& g_GroundWaterTop;
extern double& g_GroundWaterBottom;
extern double& g_WaterUnitWeight;
// Soil
extern int& g_EarthPressureMethod;
extern int& g_ConstantPressureBelow;
extern double& g_ConstantPressureDepth;
extern int& g_SoilLayerCount;
extern SoilLayer (&g_SoilLayers)[kMaxSoilLayers];
extern int& g_UseCorrectedPressure;
extern PressureSegment (&g_AdoptedEarthPressures)[kMaxPressureSegments];
// Outer frame and limit depth
extern int& g_OuterFrameCount;
extern int& g_BendingCompressionCheck;
extern int& g_CompressionCheckMode;
extern int& g_VerticalBeamsPerSide;
extern OuterFrame (&g_OuterFrames)[kMaxOuterFrames];
extern int& g_OuterFrameAutoMethod;
extern int& g_AutoPlateCandidateCount;
extern int (&g_AutoPlateCandidates)[kMaxAutoPlateCandidates];
extern int& g_AutoRingCandidateCount;
extern int (&g_AutoRingCandidates)[kMaxMemberCandidates];
extern int& g_AutoPitchCandidateCount;
extern double (&g_AutoPitchCandidates)[kMaxAutoPitchCandidates];
extern LimitDepthRow (&g_LimitDepthRows)[kLimitDepthRows];
// Strut depths, construction steps, vertical beam
extern int& g_StrutDepthCount;
extern StrutDepth (&g_StrutDepths)[kMaxStrutDepths];
extern int& g_ConstructionStepCount;
extern ConstructionStep (&g_ConstructionSteps)[kMaxConstructionSteps];
extern int& g_VerticalBeamSection;
extern int& g_VerticalBeamEndSupport;
extern int& g_VerticalBeamCandidateCount;
extern int (&g_VerticalBeamCandidates)[kMaxMemberCandidates];
// Wales and struts
extern int& g_StrutLevelCount;
extern int& g_NoWales;
extern WaleStrutLevel (&g_StrutLevels)[kMaxWaleStrutLevels];
extern double& g_StrutEccentricity;
extern int& g_StrutsInPlan;
extern int& g_VerticalBeamLayout;
extern double (&g_StrutSpacings)[kMaxStrutSpacings];
extern int& g_WaleCandidateCount;
extern int (&g_WaleCandidates)[kMaxMemberCandidates];
extern int& g_WaleMaxStack;
extern int& g_StrutCandidateCount;
extern int (&g_StrutCandidates)[kMaxMemberCandidates];
extern int& g_StrutMaxStack;
// Levelling concrete and reinforcement joints
extern double (&g_LevellingConcrete)[3];
extern int& g_JointCount;
extern double (&g_JointPositionsLong)[kJointPositionSlots];
extern double (&g_JointPositionsShort)[kJointPositionSlots];
extern JointPlate (&g_JointPlates)[kMaxOuterFrames];
extern JointBolts (&g_JointBolts)[kMaxOuterFrames];
// Report and drawing options
extern int& g_ReportCoverPage;
extern int& g_ReportInputData;
extern int& g_ReportStructuralCalc;
extern int& g_ReportSummary;
extern int& g_ReportQuantities;
extern int (&g_ReportSteps)[kMaxConstructionSteps];
extern double& g_ShapeDxfScale;
extern int& g_LevellingConcreteMode;
extern double& g_LevellingConcreteThickness;
extern int& g_CornerHoleChoice;
extern int (&g_CornerHoleCounts)[kCornerHoleSlots];
extern double& g_HeaderSpare;
// Completion flags
extern int (&g_InputDone)[kInputPages];
extern int (&g_ResultsValid)[kResultStages];
extern int& g_ReservedA;
extern int& g_ReservedB;
// Results
extern int& g_EarthPressureCount;
extern PressureSegment (&g_EarthPressures)[kMaxPressureSegments];
extern double (&g_EarthPressureCoefficients)[kMaxPressureSegments];
extern int& g_HasWaterPressure;
extern PressureSegment& g_WaterPressure;
extern int& g_LateralPressureCount;
extern PressureSegment (&g_LateralPressures)[kMaxPressureSegments];
extern double (&g_FrameDesignPressures)[kMaxOuterFrames];
extern double& g_FrameRadius;
extern double& g_VerticalBeamSpacing;
extern double& g_FrameRatioK;
extern double& g_OvalHalfStraightLength;
extern OuterFrameResult (&g_OuterFrameResults)[kMaxOuterFrames];
extern SlopeDeflectionResult (&g_SlopeDeflectionResults)[kMaxOuterFrames];
extern double (&g_SlopeDeflectionTerms)[kSlopeDeflectionTermCount];
extern ClosedFormFrameForces (&g_ClosedFormFrameForces)[kMaxOuterFrames];
extern double (&g_ClosedFormFrameTerms)[kClosedFormTermCount];
extern VerticalBeamResult (&g_VerticalBeamResults)[kMaxConstructionSteps];
extern int (&g_WaleCounts)[kMaxConstructionSteps];
extern double (&g_WaleDepths)[kMaxConstructionSteps][kMaxWaleStrutLevels];
extern WaleResult (&g_WaleResults)[kMaxConstructionSteps][kMaxWaleStrutLevels];
extern WaleResult (&g_WaleEnvelope)[kMaxWaleStrutLevels];
extern StrutResult (&g_StrutResults)[kMaxConstructionSteps][kMaxWaleStrutLevels];
extern StrutResult (&g_StrutEnvelope)[kMaxWaleStrutLevels];
extern int (&g_ConcreteStepFlags)[kMaxConstructionSteps];
extern ConcreteResult (&g_ConcreteResults)[kMaxConstructionSteps];
extern JointPosition (&g_JointPositions)[kMaxOuterFrames];
extern JointPlateCheck (&g_JointPlateChecks)[kMaxOuterFrames];
extern JointBoltCheck (&g_JointBoltChecks)[kMaxOuterFrames];
extern int& g_HasReinforcementRings;

// Member catalogues: not part of a project (a new document and a load leave them alone); they
// have files of their own beside the program (CZelkoDoc's catalogue members).
extern int g_LinerPlateCount;
extern LinerPlate g_LinerPlates[kMaxLinerPlates];
extern int g_SteelSectionCount;
extern SteelSection g_SteelSections[kMaxSteelSections];
