#include "document/ZelkoDoc.h"

#include <algorithm>
#include <iterator>

#include "model/ModelReset.h"
#include "stages/StoredResultsVerdict.h"
#include "model/ProjectModel.h"
#include "model/DecimalShift.h"
#include "model/DefaultValues.h"

namespace {

// Built-in design conditions of a new project (SI): W, σLa, σHa, τA and E.
constexpr double kDefaultSurcharge = 10.0;
constexpr double kDefaultSigmaLa = 180.0;
constexpr double kDefaultSigmaHa = 210.0;
constexpr double kDefaultTauA = 225.0;
constexpr double kDefaultElasticModulusSI = 2.0;
constexpr double kDefaultElasticModulusConventional = 2.1;

void ResetDrawingOptions()
{
    g_LevellingConcreteMode = 0;
    g_LevellingConcreteThickness = 0.0;
    g_ShapeDxfScale = 0.0;
    g_CornerHoleChoice = 1;
    ClearRows(g_CornerHoleCounts);
}

}  // namespace

BOOL CZelkoDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    ResetProject();
    return TRUE;
}

void CZelkoDoc::ResetProject()
{
    SetDataChanged(0);
    m_bResultsReadNotFinite = FALSE;
    m_nStageSetAsideAtRead = kResultStages;
    ResetDrawingOptions();

    g_UnitSystem = UnitSystem::SI;
    g_CornerType = CornerType::TypeIII;
    g_ProjectName = "新規";
    g_ShaftShape = ShaftShape::Circular;
    m_bSpecialDesign = 0;
    m_bSpecialSections = 0;

    g_GroundWaterOn = 0;
    g_GroundWaterTop = 0.0;
    g_GroundWaterBottom = 0.0;
    g_WaterUnitWeight = 10.0;
    g_EarthPressureMethod = EarthPressureMethod::AtRest;
    g_ConstantPressureBelow = 1;
    g_ConstantPressureDepth = 15.0;
    g_SoilLayerCount = 0;
    g_UseCorrectedPressure = 0;
    ClearRows(g_SoilLayers);
    ClearRows(g_AdoptedEarthPressures);

    ResetShapeInputs();
    ApplyInputDefaults();

    g_InputDone[InputPage::SoilLayers] = 0;
    ClearRows(g_ResultsValid);
    g_ReservedA = 0;
    g_ReservedB = 0;
    ResetResults();
    m_strAppliedStandard.Empty();
}

BOOL CZelkoDoc::ApplyInputDefaults()
{
    // The array starts from the model's own values, so a file line that holds fewer than six
    // numbers changes only the values it holds and never turns a stress into 0.
    double values[DefaultValue::Count] = {
        g_DesignConditions.elasticModulus, g_DesignConditions.sigmaLa, g_DesignConditions.sigmaHa,
        g_DesignConditions.tauA, g_WaterUnitWeight, g_LevellingConcrete[2],
    };
    if (!ReadDefaultValues(values))
        return FALSE;
    g_DesignConditions.elasticModulus = values[DefaultValue::ElasticModulus];
    g_DesignConditions.sigmaLa = values[DefaultValue::SigmaLa];
    g_DesignConditions.sigmaHa = values[DefaultValue::SigmaHa];
    g_DesignConditions.tauA = values[DefaultValue::TauA];
    g_WaterUnitWeight = values[DefaultValue::WaterUnitWeight];
    g_LevellingConcrete[2] = values[DefaultValue::ConcreteAllowable];
    return TRUE;
}

void CZelkoDoc::ResetShapeInputs()
{
    // Nothing computed for the former shape is a result of the inputs a new shape starts with.
    ClearRows(g_ResultsValid);
    ResetDrawingOptions();
    g_ReportCoverPage = 1;
    g_ReportInputData = 0;
    g_ReportStructuralCalc = 1;
    g_ReportSummary = 1;
    g_ReportQuantities = 1;

    g_DesignConditions = DesignConditions{};
    g_DesignConditions.surcharge = kDefaultSurcharge;
    g_DesignConditions.sigmaLa = kDefaultSigmaLa;
    g_DesignConditions.sigmaHa = kDefaultSigmaHa;
    g_DesignConditions.tauA = kDefaultTauA;
    g_DesignConditions.elasticModulus = kDefaultElasticModulusSI;

    ClearRows(g_OuterFrames);
    for (OuterFrame& frame : g_OuterFrames) {
        frame.linerPlate = -1;
        frame.ringSection = -1;
    }
    g_OuterFrameCount = 0;
    g_BendingCompressionCheck = 1;
    g_CompressionCheckMode = CompressionCheck::None;
    g_VerticalBeamsPerSide = g_ShaftShape == ShaftShape::Oval ? 2 : 0;
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::PlatesOnly;
    g_AutoPlateCandidateCount = 0;
    ClearRows(g_AutoPlateCandidates);
    g_AutoRingCandidateCount = 0;
    ClearRows(g_AutoRingCandidates);
    g_AutoPitchCandidateCount = 0;
    ClearRows(g_AutoPitchCandidates);

    g_StrutDepthCount = 1;
    ClearRows(g_StrutDepths);
    g_ConstructionStepCount = 0;
    ClearRows(g_ConstructionSteps);
    g_VerticalBeamSection = -1;
    g_VerticalBeamEndSupport = VerticalBeamEndSupport::VirtualSupport;
    g_VerticalBeamCandidateCount = 0;
    ClearRows(g_VerticalBeamCandidates);

    g_StrutLevelCount = 0;
    g_NoWales = 1;
    for (WaleStrutLevel& level : g_StrutLevels)
        level = WaleStrutLevel{0.0, -1, -1, 1, 1};
    g_StrutEccentricity = 0.0;
    g_StrutsInPlan = 2;
    g_VerticalBeamLayout = VerticalBeamLayout::AtNodes;
    ClearRows(g_StrutSpacings);
    g_WaleCandidateCount = 0;
    ClearRows(g_WaleCandidates);
    g_WaleMaxStack = 1;
    g_StrutCandidateCount = 0;
    ClearRows(g_StrutCandidates);
    g_StrutMaxStack = 1;

    g_LevellingConcrete[0] = 0.0;
    g_LevellingConcrete[1] = 1.0;
    g_LevellingConcrete[2] = 5.5;
    g_JointCount = 4;
    ClearRows(g_JointPositionsLong);
    ClearRows(g_JointPositionsShort);
    ClearRows(g_JointPlates);
    ClearRows(g_JointBolts);

    ClearRows(g_LimitDepthRows);
    for (LimitDepthRow& row : g_LimitDepthRows) {
        row.linerPlate = -1;
        row.ringSection = -1;
    }
    for (int& step : g_ReportSteps)
        step = 1;
    for (int page = InputPage::DesignConditions; page < kInputPages; ++page)
        g_InputDone[page] = 0;
}

void CZelkoDoc::ResetResults()
{
    g_EarthPressureCount = 0;
    ClearRows(g_EarthPressures);
    ClearRows(g_EarthPressureCoefficients);
    g_HasWaterPressure = 0;
    g_WaterPressure = PressureSegment{};
    g_LateralPressureCount = 0;
    ClearRows(g_LateralPressures);
    ClearRows(g_FrameDesignPressures);
    g_FrameRadius = 0.0;
    g_VerticalBeamSpacing = 0.0;
    g_FrameRatioK = 0.0;
    g_OvalHalfStraightLength = 0.0;
    ClearRows(g_OuterFrameResults);
    ClearRows(g_SlopeDeflectionResults);
    ClearRows(g_SlopeDeflectionTerms);
    ClearRows(g_ClosedFormFrameForces);
    ClearRows(g_ClosedFormFrameTerms);
    ClearRows(g_VerticalBeamResults);
    ClearRows(g_WaleCounts);
    ClearRows(g_WaleDepths);
    ClearRows(g_WaleResults);
    ClearRows(g_WaleEnvelope);
    ClearRows(g_StrutResults);
    ClearRows(g_StrutEnvelope);
    ClearRows(g_ConcreteStepFlags);
    ClearRows(g_ConcreteResults);
    ClearRows(g_JointPlateChecks);
    ClearRows(g_JointBoltChecks);
    ClearRows(g_JointPositions);
    g_HasReinforcementRings = 0;
}

BOOL CZelkoDoc::AreReportStagesValid() const
{
    for (int stage = 0; stage < kResultStages; ++stage)
        if (StageRuns(static_cast<ResultStage::Value>(stage), g_ProjectModel) && !g_ResultsValid[stage]) return FALSE;
    return TRUE;
}

BOOL CZelkoDoc::AreResultsComplete() const
{
    // Valid only where they are what the recalculation computes from the project as it stands.
    return AreReportStagesValid() && ClearResultsNotHolding(m_bSpecialSections) == kResultStages;
}

int CZelkoDoc::ConvertUnits(int toConventional)
{
    // The systems differ by a factor of ten (1 tf taken as 10 kN, 1 cm as 10 mm). Each value is
    // shifted by its power of ten in decimal, so that 18.4 kN/m^3 becomes 1.84 tf/m^3 and not a
    // binary neighbour a page would later read as an edit.
    const int places = toConventional ? -1 : 1;
    auto times = [places](double& value, int power) { value = ShiftDecimalPoint(value, places * power); };
    g_DesignConditions.elasticModulus =
        toConventional ? kDefaultElasticModulusConventional : kDefaultElasticModulusSI;
    times(g_WaterUnitWeight, 1);
    for (int i = 0; i < g_SoilLayerCount && i < kMaxSoilLayers; ++i) {
        times(g_SoilLayers[i].wetUnitWeight, 1);
        times(g_SoilLayers[i].submergedUnitWeight, 1);
        times(g_SoilLayers[i].cohesion, 1);
    }
    for (PressureSegment& row : g_AdoptedEarthPressures) {
        times(row.pTop, 1);
        times(row.pBottom, 1);
    }
    times(g_DesignConditions.surcharge, 1);
    // The allowable stresses go the other way (10 kgf/cm^2 taken as 1 N/mm^2).
    times(g_DesignConditions.sigmaLa, -1);
    times(g_DesignConditions.sigmaHa, -1);
    times(g_DesignConditions.tauA, -1);
    times(g_LevellingConcrete[0], 1);
    times(g_LevellingConcrete[2], -1);
    for (int i = 0; i < kJointPositionSlots; ++i) {
        times(g_JointPositionsLong[i], 1);
        times(g_JointPositionsShort[i], 1);
    }
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i) {
        times(g_JointPlates[i].width, 1);
        times(g_JointPlates[i].thickness, 1);
        times(g_JointPlates[i].holeDiameter, 1);
        times(g_JointBolts[i].boltArea, 2);  // an area: by the square
    }
    ClearRows(g_ResultsValid);
    ResetResultsKeepingInputs();
    return 1;
}

void CZelkoDoc::DropResultsReadNotFinite()
{
    if (!m_bResultsReadNotFinite) return;
    m_bResultsReadNotFinite = FALSE;
    PressureSegment computed[kMaxPressureSegments];
    std::copy(std::begin(g_EarthPressures), std::end(g_EarthPressures), computed);
    ResetResultsKeepingInputs();
    std::copy(std::begin(computed), std::end(computed), g_EarthPressures);
}

void CZelkoDoc::ResetResultsKeepingInputs()
{
    // The earth-pressure count is also the row count of the adopted (possibly hand-corrected)
    // earth pressures, an input: zeroing it with the results would drop those rows from the
    // next save.
    int adoptedRows = g_EarthPressureCount;
    // A rectangular shaft's distance of its vertical beams from the corner is entered on the
    // outer-frame page; only the other shapes compute it with the frame.
    double beamDistance = g_VerticalBeamSpacing;
    ResetResults();
    g_EarthPressureCount = adoptedRows;
    if (g_ShaftShape == ShaftShape::Rectangular)
        g_VerticalBeamSpacing = beamDistance;
}
