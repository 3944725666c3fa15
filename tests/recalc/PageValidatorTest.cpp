// The first invalid page of each kind ends the recalculation with its own message and opens
// that page, leaving what the pages before it computed; the boundary values that pass.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/PageChecks.h"
#include "stages/StoredResultsVerdict.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildCircularProject;
using testing_support::BuildOvalProject;
using testing_support::BuildRectangularRingProject;
using testing_support::BuildRectangularBeamProject;

namespace {

struct InvalidCase {
    const char* name;
    std::function<void()> build;   // a complete project
    std::function<void()> spoil;   // what makes one page invalid
    const char* page;              // the page's text in the message
    UINT command;                  // the page that opens
    int inputDone;                 // the page's completion flag that is cleared, -1 none
    int resultStage;               // its result flag that is cleared, -1 none
};

auto Circular = [] { BuildCircularProject(); };
auto OvalBeams = [] { BuildOvalProject(true); };
auto Rings = [] { BuildRectangularRingProject(); };
auto RectBeams = [] { BuildRectangularBeamProject(); };

// Eight joints on the 4 m × 3 m ring, x and y positions (mm) from the corners: rows 0 and 1 of
// a direction stand on one side, rows 2 and 3 on the other.
void EightJoints(double x0, double x1, double y0, double y2)
{
    g_JointCount = 8;
    const double longs[4] = {x0, x1, 1000.0, 1000.0}, shorts[4] = {y0, 750.0, y2, 750.0};
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = longs[i];
        g_JointPositionsShort[i] = shorts[i];
    }
}

// The oval on two H-300 beams a side (flange 0.3 m) with wales and the beams laid in the straight
// part, its long side lowered to B + straight; the struts 0.5 m out keep the total strut spacing
// positive.
void StraightPartBeams(int beamsPerSide, double straight)
{
    g_NoWales = 0;
    g_VerticalBeamsPerSide = beamsPerSide;
    g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
    g_StrutEccentricity = 0.5;
    g_DesignConditions.longSide = g_DesignConditions.shortSide + straight;
}

const InvalidCase kInvalid[] = {
    // Whatever else is wrong, an empty name stops first.
    {"EmptyName", Circular, [] { g_ProjectName = ""; g_DesignConditions.shortSide = 0; g_SoilLayerCount = 0; },
     "物件名・立坑形式", ID_SHAFT_TYPE, -1, -1},
    {"DiameterTooSmall", Circular, [] { g_DesignConditions.shortSide = 0.999; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    // The recalculation compares a field as its page does: plainly where the page does.
    {"WidthAHairBelowItsPlainBound", RectBeams, [] { g_DesignConditions.shortSide = 1.0 - 5e-11; }, "設計条件",
     ID_DESIGN_CONDITIONS, InputPage::DesignConditions, -1},
    {"WidthAboveLength", RectBeams, [] { g_DesignConditions.shortSide = 4.5; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    {"DepthBelowThePagesRange", Circular, [] { g_DesignConditions.shaftDepth = 0.499; }, "設計条件",
     ID_DESIGN_CONDITIONS, InputPage::DesignConditions, -1},
    {"ModulusTooLarge", Circular, [] { g_DesignConditions.elasticModulus = 100; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    // Allowable stresses of zero, as a defaults file without them leaves them.
    {"NoPlateStress", Circular, [] { g_DesignConditions.sigmaLa = 0; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    {"NoSteelStress", OvalBeams, [] { g_DesignConditions.sigmaHa = 0; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    {"NoShearStressOfARectangle", Rings, [] { g_DesignConditions.tauA = 0; }, "設計条件", ID_DESIGN_CONDITIONS,
     InputPage::DesignConditions, -1},
    {"SteelStressAboveTheSIRange", Circular, [] { g_DesignConditions.sigmaHa = 901; }, "設計条件",
     ID_DESIGN_CONDITIONS, InputPage::DesignConditions, -1},
    {"WaterBottomAboveItsTop", Circular, [] { g_GroundWaterBottom = 2.0; }, "地下水位", ID_GROUND_WATER, -1, -1},
    {"WaterTopAHairAboveTheGround", Circular, [] { g_GroundWaterTop = -5e-11; }, "地下水位", ID_GROUND_WATER, -1, -1},
    {"NoWaterUnitWeight", Circular, [] { g_WaterUnitWeight = 0; }, "地下水位", ID_GROUND_WATER, -1, -1},
    {"ConstantPressureAtTheSurface", Circular, [] { g_ConstantPressureBelow = 1; g_ConstantPressureDepth = 0; },
     "土質条件", ID_SOIL_CONDITIONS, -1, -1},
    {"NoSoilLayer", Circular, [] { g_SoilLayerCount = 0; }, "土層", ID_SOIL_LAYERS, InputPage::SoilLayers,
     ResultStage::Pressures},
    {"LayersEnd2mmAboveTheBottom", Circular, [] { g_SoilLayers[1].bottomDepth = 11.998; }, "土層", ID_SOIL_LAYERS,
     InputPage::SoilLayers, ResultStage::Pressures},
    {"LayersOutOfOrder", Circular, [] { g_SoilLayers[1].bottomDepth = 12.0; g_SoilLayers[0].bottomDepth = 12.5; },
     "土層", ID_SOIL_LAYERS, InputPage::SoilLayers, ResultStage::Pressures},
    {"FrictionAngleOf46", Circular, [] { g_SoilLayers[0].frictionAngle = 46; }, "土層", ID_SOIL_LAYERS,
     InputPage::SoilLayers, ResultStage::Pressures},
    {"AtRestCoefficientAbove1", Rings, [] { g_SoilLayers[1].atRestCoefficient = 1.01; }, "土層", ID_SOIL_LAYERS,
     InputPage::SoilLayers, ResultStage::Pressures},
    {"SurchargeAbove9999", Circular, [] { g_DesignConditions.surcharge = 10000; }, "土層", ID_SOIL_LAYERS,
     InputPage::SoilLayers, ResultStage::Pressures},
    {"CorrectedPressureAbove999", Circular,
     [] {
         // On the segments the soil layers give (water from 3 m), so that the corrections stay.
         g_UseCorrectedPressure = 1;
         g_EarthPressureCount = 3;
         g_AdoptedEarthPressures[0] = PressureSegment{0, 10, 3, 20};
         g_AdoptedEarthPressures[1] = PressureSegment{3, 20, 6, 1000};
         g_AdoptedEarthPressures[2] = PressureSegment{6, 50, 12, 80};
     },
     "土圧強度の修正", ID_EARTH_PRESSURE_CORRECTION, -1, -1},
    {"NoOuterFrame", Circular, [] { g_OuterFrameCount = 0; }, "外枠", ID_OUTER_FRAME, InputPage::OuterFrame,
     ResultStage::OuterFrame},
    {"FramesEndTwoHundredthsOfAMillimetreAbove", Circular, [] { g_OuterFrames[2].zBottom = 12.0 - 2e-5; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"FrameBottomsOutOfOrder", Circular, [] { g_OuterFrames[1].zBottom = 3.0; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    // Catalogue indices a project may keep from a longer catalogue, or a damaged file.
    {"PlateBeyondTheCatalogue", Circular, [] { g_OuterFrames[1].linerPlate = g_LinerPlateCount; }, "外枠",
     ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    {"PlateBelowMinusOne", Circular, [] { g_OuterFrames[0].linerPlate = -2; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"NoPlate", Circular, [] { g_OuterFrames[0].linerPlate = -1; }, "外枠", ID_OUTER_FRAME, InputPage::OuterFrame,
     ResultStage::OuterFrame},
    {"RingBeyondTheCatalogue", Rings, [] { g_OuterFrames[0].ringSection = g_SteelSectionCount; }, "外枠",
     ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    {"RingWithoutPitch", Rings, [] { g_OuterFrames[1].ringPitch = 0.0009; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"RingWithNegativePitch", Rings, [] { g_OuterFrames[1].ringPitch = -0.5; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    // No page pitches a ring wider than 4.0 m: a pitch far beyond reaches the drawing's casts.
    {"RingPitchBeyondFourMetres", Rings, [] { g_OuterFrames[1].ringPitch = 4.0 + 1e-6; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"RingPitchOfAMillionKilometres", Rings, [] { g_OuterFrames[0].ringPitch = 1e9; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    // The page's ring rules: whole pitches in every section but the last, pitches on half metres.
    {"RingSectionOfAPartPitch", Rings, [] { g_OuterFrames[0].ringPitch = 1.5; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"RingPitchOffTheHalfMetres", Rings, [] { g_OuterFrames[1].ringPitch = 0.7; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    // A stored beam distance is used as it stands: what the outer-frame page refuses stops here.
    {"BeamDistanceDenormal", RectBeams, [] { g_VerticalBeamSpacing = 1e-310; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"BeamDistanceBelowAMicrometre", RectBeams, [] { g_VerticalBeamSpacing = 0.9e-6; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"BeamDistanceNegative", RectBeams, [] { g_VerticalBeamSpacing = -0.5; }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"BeamDistanceNotANumber", RectBeams, [] { g_VerticalBeamSpacing = std::nan(""); }, "外枠", ID_OUTER_FRAME,
     InputPage::OuterFrame, ResultStage::OuterFrame},
    {"BeamDistanceBeyondHalfTheLongSide", RectBeams, [] { g_VerticalBeamSpacing = 2.0 + 2e-6; }, "外枠",
     ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    // Two beams a side at half the long side stand on one another: no middle span L − 2·d,
    // also within the page's micrometre. One beam there is the page's default (kPassing).
    {"TwoBeamsAtHalfTheLongSide", RectBeams, [] { g_VerticalBeamsPerSide = 2; g_VerticalBeamSpacing = 2.0; }, "外枠",
     ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    {"TwoBeamsLeavingLessThanAMicrometre", RectBeams,
     [] {
         g_VerticalBeamsPerSide = 2;
         g_VerticalBeamSpacing = 2.0 - 0.4e-6;
     },
     "外枠", ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    // Beams placed on a longer side, then the long side lowered on the design-conditions page.
    {"TwoBeamsLeftAtHalfALoweredLongSide", RectBeams,
     [] {
         g_VerticalBeamsPerSide = 2;
         g_VerticalBeamSpacing = 3.0;
         g_DesignConditions.longSide = 6.0;
     },
     "外枠", ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    // An oval on beams spaces them along L − B.
    {"OvalOnTwoBeamsWithLengthEqualToWidth", OvalBeams, [] { g_DesignConditions.longSide = 3.0; }, "外枠",
     ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    {"OvalOnFourteenBeamsWithLessThanAMicrometreOfStraight", OvalBeams,
     [] {
         g_VerticalBeamsPerSide = 14;
         g_DesignConditions.longSide = 3.0 + 0.9e-6;
     },
     "外枠", ID_OUTER_FRAME, InputPage::OuterFrame, ResultStage::OuterFrame},
    {"JointPositionBelowTheSIRange", Rings, [] { g_JointPositionsShort[1] = 0.9; }, "継手位置", ID_JOINT_POSITIONS,
     InputPage::JointPositions, -1},
    {"JointPositionBeyondTheSIRange", Rings, [] { g_JointPositionsLong[0] = 10000; }, "継手位置",
     ID_JOINT_POSITIONS, InputPage::JointPositions, -1},
    // Six joints use four long-side positions.
    {"SixJointsWithoutTheThirdLongPosition", Rings, [] { g_JointCount = 6; }, "継手位置", ID_JOINT_POSITIONS,
     InputPage::JointPositions, -1},
    // A joint at the far corner of its side, two joints of one side meeting, and a long side
    // lowered onto joints that stood inside it: ring pieces of no length.
    {"JointAtTheFarCorner", Rings, [] { g_JointPositionsLong[1] = 4000.0; }, "継手位置", ID_JOINT_POSITIONS,
     InputPage::JointPositions, -1},
    {"TwoJointsOfAShortSideMeeting", Rings, [] { EightJoints(1000.0, 1000.0, 1500.0, 1500.0); }, "継手位置",
     ID_JOINT_POSITIONS, InputPage::JointPositions, -1},
    {"LongSideLoweredOntoItsJoints", Rings,
     [] {
         EightJoints(1900.0, 2000.0, 750.0, 750.0);
         g_DesignConditions.longSide = 3.9;
     },
     "継手位置", ID_JOINT_POSITIONS, InputPage::JointPositions, -1},
    {"JointPlateNarrowerThanItsHoles", Rings, [] { g_JointPlates[1].width = 35.9; }, "補強材継手部",
     ID_REINFORCEMENT_JOINTS, InputPage::ReinforcementJoints, ResultStage::Joints},
    // Exactly two holes wide: no net width.
    {"JointPlateOfNoNetWidth", Rings, [] { g_JointPlates[0].width = 36.0; }, "補強材継手部", ID_REINFORCEMENT_JOINTS,
     InputPage::ReinforcementJoints, ResultStage::Joints},
    {"NoBolts", Rings, [] { g_JointBolts[0].boltCount = 0; }, "補強材継手部", ID_REINFORCEMENT_JOINTS,
     InputPage::ReinforcementJoints, ResultStage::Joints},
    {"BoltAreaTooSmall", Rings, [] { g_JointBolts[1].boltArea = 0.0009; }, "補強材継手部", ID_REINFORCEMENT_JOINTS,
     InputPage::ReinforcementJoints, ResultStage::Joints},
    {"StrutDepthsDecreasing", OvalBeams, [] { g_StrutDepths[1].depth = 1.9; }, "切梁深度", ID_STRUT_DEPTHS,
     InputPage::StrutDepths, -1},
    {"StrutBelowTheShaftBottom", RectBeams, [] { g_StrutDepths[2].depth = 10.001; }, "切梁深度", ID_STRUT_DEPTHS,
     InputPage::StrutDepths, -1},
    {"TwoLevellingConcreteRows", OvalBeams, [] { g_StrutDepths[2].kind = SupportKind::LevellingConcrete; },
     "切梁深度", ID_STRUT_DEPTHS, InputPage::StrutDepths, -1},
    {"SingleStrutAtTheExcavationLevel", OvalBeams, [] { g_ConstructionSteps[0].excavationDepth = 2.0; },
     "施工ｽﾃｯﾌﾟ", ID_CONSTRUCTION_STEPS, InputPage::ConstructionSteps, -1},
    {"TwoStrutsSharingTheExcavationLevel", OvalBeams,
     [] {
         g_StrutDepths[1].depth = 2.0;
         g_ConstructionSteps[0].installed[1] = 1;
         g_ConstructionSteps[0].excavationDepth = 2.0;
     },
     "施工ｽﾃｯﾌﾟ", ID_CONSTRUCTION_STEPS, InputPage::ConstructionSteps, -1},
    {"SingleSupportIsTheSlab", OvalBeams,
     [] {
         g_ConstructionSteps[0].installed[0] = 0;
         g_ConstructionSteps[0].installed[3] = 1;
         g_ConstructionSteps[0].excavationDepth = 12.0;
     },
     "施工ｽﾃｯﾌﾟ", ID_CONSTRUCTION_STEPS, InputPage::ConstructionSteps, -1},
    {"StepWithoutName", RectBeams, [] { g_ConstructionSteps[1].name = ""; }, "施工ｽﾃｯﾌﾟ", ID_CONSTRUCTION_STEPS,
     InputPage::ConstructionSteps, -1},
    {"StrutBelowItsExcavation", RectBeams, [] { g_ConstructionSteps[0].installed[1] = 1; }, "施工ｽﾃｯﾌﾟ",
     ID_CONSTRUCTION_STEPS, InputPage::ConstructionSteps, -1},
    {"RowNeverInstalled", RectBeams, [] { g_ConstructionSteps[2].installed[2] = 0; }, "施工ｽﾃｯﾌﾟ",
     ID_CONSTRUCTION_STEPS, InputPage::ConstructionSteps, -1},
    {"VerticalBeamBeyondTheCatalogue", OvalBeams, [] { g_VerticalBeamSection = g_SteelSectionCount; }, "縦梁",
     ID_VERTICAL_BEAM, InputPage::VerticalBeam, ResultStage::VerticalBeam},
    // A stored flag other than 1 is no support to the library: the step keeps a single support,
    // which the beam calculation refuses.
    {"BeamCalculationRefusesAStep", RectBeams, [] { g_ConstructionSteps[0].installed[0] = 2; }, "縦梁",
     ID_VERTICAL_BEAM, InputPage::VerticalBeam, ResultStage::VerticalBeam},
    {"WaleBeyondTheCatalogue", OvalBeams, [] { g_NoWales = 0; g_StrutLevels[1].waleSection = 9; }, "腹起し",
     ID_WALES, InputPage::Wales, ResultStage::Wales},
    {"NoWaleMembers", OvalBeams, [] { g_NoWales = 0; g_StrutLevels[0].waleCount = 0; }, "腹起し", ID_WALES,
     InputPage::Wales, ResultStage::Wales},
    {"SpacingsShortOfTheWaleBy1mm", OvalBeams,
     [] {
         g_NoWales = 0;
         g_StrutsInPlan = 3;
         g_StrutSpacings[0] = 1.5;
         g_StrutSpacings[1] = 1.499;
     },
     "腹起し", ID_WALES, InputPage::Wales, ResultStage::Wales},
    // The strut-position page's ranges, also where the spacings still add up to the wale.
    {"EccentricityBeyondItsRange", OvalBeams, [] { g_NoWales = 0; g_StrutEccentricity = 10.0; }, "腹起し", ID_WALES,
     InputPage::Wales, ResultStage::Wales},
    {"NegativeSpacingMadeUpByTheNext", OvalBeams,
     [] {
         g_NoWales = 0;
         g_StrutsInPlan = 3;
         g_StrutEccentricity = 0.2;
         g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
         g_StrutSpacings[0] = -1.0;
         g_StrutSpacings[1] = 4.1;
     },
     "腹起し", ID_WALES, InputPage::Wales, ResultStage::Wales},
    // The total of the strut spacings L − B − flange (straight part) + 2·le is what the wale
    // spans, with two struts in plan as with more: at zero or below it spans nothing.
    {"StrutSpacingTotalOfZeroWithTwoStruts", OvalBeams,
     [] {
         g_NoWales = 0;
         g_StrutsInPlan = 2;
         g_StrutEccentricity = -1.5;
     },
     "腹起し", ID_WALES, InputPage::Wales, ResultStage::Wales},
    {"StrutSpacingTotalNegativeWithTwoStruts", OvalBeams,
     [] {
         g_NoWales = 0;
         g_StrutsInPlan = 2;
         g_StrutEccentricity = -5.0;
     },
     "腹起し", ID_WALES, InputPage::Wales, ResultStage::Wales},
    {"StrutSpacingTotalOfZeroInTheStraightPart", OvalBeams,
     [] {
         // 6 − 3 − 0.3 (the H-300 flange) + 2 × (−1.35).
         g_NoWales = 0;
         g_StrutsInPlan = 2;
         g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
         g_StrutEccentricity = -1.35;
     },
     "腹起し", ID_WALES, InputPage::Wales, ResultStage::Wales},
    // A strut between the H-300 beams and H-250 wales under the H-200 ring: 1.3 m across.
    {"StrutWithNoRoomAcrossTheShortSide", OvalBeams,
     [] {
         g_NoWales = 0;
         g_DesignConditions.shortSide = 1.3;
     },
     "切梁", ID_STRUTS, InputPage::Struts, ResultStage::Struts},
    {"StrutLongerMembersThanTheShortSide", OvalBeams,
     [] {
         g_NoWales = 0;
         g_DesignConditions.shortSide = 1.0;
     },
     "切梁", ID_STRUTS, InputPage::Struts, ResultStage::Struts},
    // Beams laid in the straight part on one another: two on 0.3 m (their flange), three on
    // 0.3 m (spacing 0.15 m, the end beams half a flange closer).
    {"TwoBeamsInTheStraightPartMeeting", OvalBeams, [] { StraightPartBeams(2, 0.3); }, "腹起し", ID_WALES,
     InputPage::Wales, ResultStage::Wales},
    {"ThreeBeamsInTheStraightPartMeeting", OvalBeams, [] { StraightPartBeams(3, 0.3); }, "腹起し", ID_WALES,
     InputPage::Wales, ResultStage::Wales},
    {"NoStrutMember", RectBeams, [] { g_StrutLevels[2].strutSection = -1; }, "切梁", ID_STRUTS, InputPage::Struts,
     ResultStage::Struts},
    {"StrutBeyondTheCatalogue", OvalBeams, [] { g_StrutLevels[0].strutSection = g_SteelSectionCount; }, "切梁",
     ID_STRUTS, InputPage::Struts, ResultStage::Struts},
    {"NoStrutsStackedWithoutWales", RectBeams, [] { g_StrutLevels[0].strutCount = 0; }, "切梁", ID_STRUTS,
     InputPage::Struts, ResultStage::Struts},
    // With wales too a strut of no members would carry its force at no stress and pass.
    {"NoStrutsStackedWithWales", OvalBeams, [] { g_NoWales = 0; g_StrutLevels[1].strutCount = 0; }, "切梁",
     ID_STRUTS, InputPage::Struts, ResultStage::Struts},
    {"NoSlabThickness", OvalBeams, [] { g_LevellingConcrete[0] = 0; }, "均しｺﾝｸﾘｰﾄ", ID_LEVELLING_CONCRETE,
     InputPage::LevellingConcrete, ResultStage::LevellingConcrete},
    {"ReductionAbove1", OvalBeams, [] { g_LevellingConcrete[1] = 1.01; }, "均しｺﾝｸﾘｰﾄ", ID_LEVELLING_CONCRETE,
     InputPage::LevellingConcrete, ResultStage::LevellingConcrete},
};

class InvalidPage : public RecalcTest, public testing::WithParamInterface<InvalidCase> {
protected:
    // The project as the program saves it: every stored value.
    std::string SavedProject()
    {
        const CString path = m_folder.File("checked.zkr");
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        return testing_support::ReadFileBytes(path);
    }
};

TEST_P(InvalidPage, StopsWithItsMessageAndOpensItsPage)
{
    const InvalidCase& c = GetParam();
    c.build();
    c.spoil();
    // Opening the project runs the same walk: it sees the fault (the library's too), and writes
    // nothing back.
    const std::string before = SavedProject();
    EXPECT_NE(PageTheRecalculationStopsAt(), WalkPage::None);
    EXPECT_EQ(SavedProject(), before);
    // Flags of an earlier run, which the failing page must take back.
    for (int& f : g_InputDone) f = 1;
    for (int& f : g_ResultsValid) f = 1;

    Recalculate();

    ASSERT_EQ(Boxes().size(), 1u);
    const RecordedMessageBox box = Boxes()[0];
    EXPECT_EQ(box.text, CString("[条件][") + c.page + "] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。");
    EXPECT_EQ(box.caption, AfxGetAppName());
    EXPECT_EQ(box.Buttons(), (UINT)MB_OK);
    EXPECT_EQ(box.Icon(), (UINT)MB_ICONEXCLAMATION);
    // The page opens (its test page ends with Cancel), the overview does not.
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{c.command});
    if (c.inputDone >= 0) {
        EXPECT_EQ(g_InputDone[c.inputDone], 0);
    }
    if (c.resultStage >= 0) {
        EXPECT_EQ(g_ResultsValid[c.resultStage], 0);
    }
    EXPECT_FALSE(Doc()->IsModified());
    // What the pages before it computed stays; nothing before the soil layers computes.
    const bool beforePressures = c.command == ID_SHAFT_TYPE || c.command == ID_DESIGN_CONDITIONS ||
                                 c.command == ID_GROUND_WATER || c.command == ID_SOIL_CONDITIONS ||
                                 c.command == ID_SOIL_LAYERS;
    if (beforePressures) {
        EXPECT_EQ(g_EarthPressureCount, 0);
    } else {
        EXPECT_GT(g_EarthPressureCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, InvalidPage, testing::ValuesIn(kInvalid),
                         [](const testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

struct PassingCase {
    const char* name;
    std::function<void()> build;
    std::function<void()> change;
};

const PassingCase kPassing[] = {
    {"DepthAtThePagesLowerBound", Circular,
     [] {
         g_DesignConditions.shaftDepth = 0.5;
         g_SoilLayerCount = 1;
         g_SoilLayers[0].bottomDepth = 0.5;
         g_OuterFrameCount = 1;
         g_OuterFrames[0].zBottom = 0.5;
     }},
    {"LayersEndHalfAMillimetreAboveTheBottom", Circular, [] { g_SoilLayers[1].bottomDepth = 11.9995; }},
    {"FramesEndANinthOfAHundredthAbove", Circular, [] { g_OuterFrames[2].zBottom = 12.0 - 0.9e-5; }},
    {"ShearStressOfACircleNotRead", Circular, [] { g_DesignConditions.tauA = 0; }},
    {"SteelStressAtTheSIUpperBound", Circular, [] { g_DesignConditions.sigmaHa = 900; }},
    // Its page widens the stresses' bounds by 1e-10, and so does the recalculation.
    {"SteelStressAHairAboveTheSIUpperBound", Circular, [] { g_DesignConditions.sigmaHa = 900 + 5e-11; }},
    {"EqualStrutDepths", RectBeams, [] { g_StrutDepths[1].depth = g_StrutDepths[0].depth; }},
    {"TwoInstalledRowsAtTheExcavationLevel", OvalBeams,
     [] {
         g_ConstructionSteps[1].excavationDepth = 5.0;
     }},
    {"SpacingsWithinATenthOfAMillimetre", OvalBeams,
     [] {
         // Wale length 6 - 3 + 2 x 0.2 - 0.3 (the H-300 beam laid in the straight part) = 3.1 m.
         g_NoWales = 0;
         g_StrutsInPlan = 4;
         g_StrutEccentricity = 0.2;
         g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
         g_StrutSpacings[0] = 1.0;
         g_StrutSpacings[1] = 1.0;
         g_StrutSpacings[2] = 1.1 + 0.00005;
     }},
    // On a shaft whose sides hold the range's largest position.
    {"ConventionalJointPositionOfAMillimetre", Rings,
     [] {
         g_DesignConditions.longSide = g_DesignConditions.shortSide = 10.0;
         g_UnitSystem = UnitSystem::Conventional;
         g_DesignConditions.sigmaLa = g_DesignConditions.sigmaHa = 1400;
         g_DesignConditions.tauA = 800;
         g_JointPositionsLong[0] = 0.1;
         g_JointPositionsLong[1] = 100.0;
         g_JointPositionsShort[0] = g_JointPositionsShort[1] = 999.99;
     }},
    {"JointsATenthOfAMillimetreInsideTheirSides", Rings, [] { EightJoints(1999.9, 2000.0, 1499.9, 1500.0); }},
    {"TwoBeamsInTheStraightPartAMillimetreApart", OvalBeams, [] { StraightPartBeams(2, 0.301); }},
    {"ThreeBeamsInTheStraightPartAMillimetreApart", OvalBeams, [] { StraightPartBeams(3, 0.302); }},
    // Half the long side (within the page's micrometre), and 0: not entered, the frame takes its own.
    {"BeamDistanceAtHalfTheLongSide", RectBeams, [] { g_VerticalBeamSpacing = 2.0 + 0.9e-6; }},
    {"BeamDistanceNotEntered", RectBeams, [] { g_VerticalBeamSpacing = 0.0; }},
    // Two beams leaving a micrometre between them, or not placed (the frame puts them at L/3).
    {"TwoBeamsLeavingAMicrometre", RectBeams,
     [] {
         g_VerticalBeamsPerSide = 2;
         g_VerticalBeamSpacing = 2.0 - 0.5e-6;
     }},
    {"TwoBeamsNotPlaced", RectBeams,
     [] {
         g_VerticalBeamsPerSide = 2;
         g_VerticalBeamSpacing = 0.0;
     }},
    {"OvalOnFourteenBeamsWithAMillimetreOfStraight", OvalBeams,
     [] {
         g_VerticalBeamsPerSide = 14;
         g_DesignConditions.longSide = 3.001;
     }},
    // An oval of B = L without beams is a standard design.
    {"OvalWithoutBeamsWithLengthEqualToWidth", [] { BuildOvalProject(false); }, [] { g_DesignConditions.longSide = 3.0; }},
    {"JointPlateATenthOfAMillimetreWiderThanItsHoles", Rings, [] { g_JointPlates[0].width = 36.1; }},
    {"StrutSpacingTotalOfAMillimetreWithTwoStruts", OvalBeams,
     [] {
         g_NoWales = 0;
         g_StrutsInPlan = 2;
         g_StrutEccentricity = -1.4995;
     }},
    {"StrutWithAMillimetreOfRoom", OvalBeams,
     [] {
         g_NoWales = 0;
         g_DesignConditions.shortSide = 1.301;
     }},
    {"RingPitchAtFourMetres", Rings, [] { g_OuterFrames[1].ringPitch = 4.0; }},
    {"EccentricityAtItsBounds", OvalBeams, [] { g_NoWales = 0; g_StrutEccentricity = 9.999; }},
    // The slab row alone decides whether the slab is checked.
    {"SlabValuesUnreadWithoutASlabRow", RectBeams, [] { g_LevellingConcrete[1] = 0; }},
};

class PassingPage : public RecalcTest, public testing::WithParamInterface<PassingCase> {};

TEST_P(PassingPage, RecalculatesToTheOverview)
{
    const PassingCase& c = GetParam();
    c.build();
    c.change();
    EXPECT_EQ(PageTheRecalculationStopsAt(), WalkPage::None);
    Recalculate();
    for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
}

INSTANTIATE_TEST_SUITE_P(Pages, PassingPage, testing::ValuesIn(kPassing),
                         [](const testing::TestParamInfo<PassingCase>& info) { return std::string(info.param.name); });

}  // namespace
