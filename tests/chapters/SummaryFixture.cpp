#include "tests/chapters/SummaryFixture.h"

#include <cmath>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/support/SampleProjects.h"

namespace chapter_testing {

namespace {

bool IsSI(Units units) { return units == Units::SI; }
// kN to the stored force unit; N/mm² to the stored stress unit; mm to the section length unit.
double Force(Units units) { return IsSI(units) ? 1.0 : 0.1; }
double Stress(Units units) { return IsSI(units) ? 1.0 : 10.0; }
double Length(Units units) { return IsSI(units) ? 1.0 : 0.1; }

// Appended after the ring section of the scenarios' catalogue, at kVerticalBeamSection,
// kWaleSection and kStrutSection.
void AddMemberSections()
{
    using testing_support::HSection;
    testing_support::AddSteelSection(HSection("H-200X200", 200, 200, 8, 12, 63.53, 472, 4720, 8.62, 5.02));
    testing_support::AddSteelSection(HSection("H-250X250", 250, 250, 9, 14, 91.43, 860, 10700, 10.8, 6.29));
    testing_support::AddSteelSection(HSection("H-300X300", 300, 300, 10, 15, 118.4, 1350, 20200, 13.1, 7.51));
}

// The name the chapters print, at-rest soil in one layer with its earth pressure, no
// groundwater (the frame scenarios of vertical beams hold no soil of their own) and no
// limit-depth rows: a scenario sets its own.
void CompleteProject(Units units)
{
    g_ProjectName = "試験立坑";
    const double f = Force(units);
    testing_support::SetSoil(EarthPressureMethod::AtRest, {SoilLayer{0.5, 0.0, 10.0, 18 * f, 9 * f, 30, 15, 0}});
    g_EarthPressureCount = 1;
    g_AdoptedEarthPressures[0] = {0.0, 5 * f, 8.0, 77 * f};
    g_GroundWaterOn = 0;
    testing_support::ClearLimitDepthRows();
}

// Strut depths at 2 m (strut), 5 m (strut) and 8 m (levelling concrete); step k (from 0) puts
// the strut depths up to k in place.
void SetStepsAndDepths()
{
    const double depths[3] = {2.0, 5.0, 8.0};
    const int kinds[3] = {SupportKind::Strut, SupportKind::Strut, SupportKind::LevellingConcrete};
    testing_support::SetStrutDepths(3, depths, kinds);
    const double excavations[3] = {2.5, 5.5, 8.0};
    const char* const names[3] = {"一次掘削", "二次掘削", "最終掘削"};
    testing_support::SetConstructionSteps(3, excavations, names);
}

void SetLevels(BOOL wales)
{
    g_NoWales = wales ? 0 : 1;
    g_StrutLevelCount = 2;
    g_StrutLevels[0] = {2.0, kWaleSection, kStrutSection, 1, 1};
    g_StrutLevels[1] = {5.0, kWaleSection, kStrutSection, 2, 2};
    g_VerticalBeamSection = kVerticalBeamSection;
    g_StrutsInPlan = 3;
    g_StrutEccentricity = 0.25;
    g_StrutSpacings[0] = 1.5;
    g_StrutSpacings[1] = 1.6;
}

// Member results as stored: the vertical beam of step 3 and the strut of level 2 fail.
void SetMemberResults(Units units)
{
    const double f = Force(units), s = Stress(units);
    const struct {
        double reaction, moment, stress;
        int span, ok;
    } beams[3] = {{20.5, 12.25, 26.0, 0, 1}, {45.125, 30.5, 140.0, 1, 1}, {80.0, 75.75, 160.5, 1, 0}};
    for (int k = 0; k < 3; ++k) {
        VerticalBeamResult& r = g_VerticalBeamResults[k];
        r.spanCount = k + 1;
        r.maxReaction = beams[k].reaction * f;
        r.maxMoment = beams[k].moment * f;
        r.maxMomentSpan = beams[k].span;
        // A span other than the one with the largest moment holds a larger stress: the
        // table must print the span it names.
        for (int j = 0; j < r.spanCount; ++j) r.spans[j].stress = (j == beams[k].span ? beams[k].stress : 999.9) * s;
        r.ok = beams[k].ok;
    }
    const double sigmaHa = g_DesignConditions.sigmaHa;
    g_WaleEnvelope[0] = WaleResult{};
    g_WaleEnvelope[0].maxReaction = 60.0 * f;
    g_WaleEnvelope[0].maxMoment = 18.375 * f;
    g_WaleEnvelope[0].stress = 21.4 * s;
    g_WaleEnvelope[0].ok = 1;
    g_WaleEnvelope[1] = WaleResult{};
    g_WaleEnvelope[1].maxReaction = 120.0 * f;
    g_WaleEnvelope[1].maxMoment = 36.75 * f;
    g_WaleEnvelope[1].stress = sigmaHa;  // equal to its allowable value: passes
    g_WaleEnvelope[1].ok = 1;
    g_StrutEnvelope[0] = StrutResult{};
    g_StrutEnvelope[0].axialForce = 90.0 * f;
    g_StrutEnvelope[0].stress = 7.6 * s;
    g_StrutEnvelope[0].allowableStress = 118.3 * s;
    g_StrutEnvelope[0].ok = 1;
    g_StrutEnvelope[1] = StrutResult{};
    g_StrutEnvelope[1].axialForce = 1500.0 * f;
    g_StrutEnvelope[1].stress = 63.3 * s;
    g_StrutEnvelope[1].allowableStress = 60.2 * s;
    g_StrutEnvelope[1].ok = 0;
}

// Levelling concrete 150 mm thick, λ 0.5, σca 3.0 N/mm², in place in step 3 only: Ac = l·t·λ.
void SetLevellingConcrete(Units units)
{
    const double f = Force(units), s = Stress(units), mm = Length(units);
    g_LevellingConcrete[0] = 150 * mm;
    g_LevellingConcrete[1] = 0.5;
    g_LevellingConcrete[2] = 3.0 * s;
    g_ConcreteStepFlags[2] = 1;
    ConcreteResult& r = g_ConcreteResults[2];
    const double lengthUnit = IsSI(units) ? 1000.0 : 100.0;
    r.axialForce = 80.0 * f;
    r.area = g_VerticalBeamSpacing * lengthUnit * g_LevellingConcrete[0] * 0.5;
    r.stress = std::floor(r.axialForce * 1000 / r.area * 10 + 0.5) / 10;
    r.ok = 1;
}

// The members of a shaft on vertical beams (with wales or without) and their stored results.
void AddMembers(Units units, BOOL wales)
{
    AddMemberSections();
    SetStepsAndDepths();
    SetLevels(wales);
    SetMemberResults(units);
    SetLevellingConcrete(units);
}

// A tally of two plate rows (SP-10 in two thicknesses, SP-9 only in the second column), the
// assembly bolts and, by shape, corner angles, ring segments with their joint plates and bolts,
// vertical beams, wales and struts.
void SetTally(int shape, BOOL beams, BOOL wales)
{
    ResetQuantityTally();
    g_TallyPlateThicknesses[0] = 2.7;
    g_TallyPlateThicknesses[1] = 4.0;
    g_TallyPlateCounts[0][0] = 24;
    g_TallyPlateCounts[0][1] = 12;
    g_TallyPlateCounts[1][1] = 6;  // only in the second thickness column
    g_BoltsM16x30 = 480;
    g_BoltsM16x35 = 240;
    g_BoltsM16x45Ring = 36;
    if (shape == ShaftShape::Rectangular) {
        g_CornerAngleCount = 8;
        g_TallyRingRows[0] = {"H-125", 125, 125, 6.5, 9, 1400};
        g_TallyRingCounts[0] = 4;
        g_TallyRingRows[1] = {"H-125", 125, 125, 6.5, 9, 3700};
        g_TallyRingCounts[1] = 8;
        g_TallyJointPlateRows[0].width = 100;
        g_TallyJointPlateRows[0].thickness = 9;
        g_TallyJointPlateRows[0].length = 400;
        g_TallyJointPlateCounts[0] = 24;
        g_TallyJointBoltRows[0].diameter = 20;
        g_TallyJointBoltRows[0].length = 60;
        g_TallyJointBoltCounts[0] = 192;
    }
    if (beams) {
        g_TallyVerticalBeamRow = {"H-200X200", 200, 200, 8, 12, 8000};
        g_TallyVerticalBeamCount = 2 * g_VerticalBeamsPerSide;
        if (wales) {
            g_TallyWaleRows[0] = {"H-250X250", 250, 250, 9, 14, 5400};
            g_TallyWaleCounts[0] = 6;
        }
        g_TallyStrutRows[0] = {"H-300X300", 300, 300, 10, 15, 3000};
        g_TallyStrutCounts[0] = 9;
    }
}

}  // namespace

std::vector<std::string> TableRowCells(const std::vector<std::string>& lines, const std::string& head)
{
    for (const std::string& line : lines) {
        if (line.compare(0, head.size(), head) != 0) continue;
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1) {
            std::string cell = line.substr(start, end - start);
            const size_t at = cell.rfind('@');
            if (at != std::string::npos) cell.erase(at);
            cells.push_back(cell);
        }
        return cells;
    }
    return {};
}

void SetUpCircularProject(Units units)
{
    SetUpCircular(units, 2);
    g_ProjectName = "試験立坑";
    testing_support::ClearLimitDepthRows();
    g_LimitDepthRows[0] = {0, -1, 0.0, 66.5 * Force(units), 70.25 * Force(units), 4.625};
    g_LimitDepthRows[1] = {1, 0, 1.0, 120.125 * Force(units), 131.0 * Force(units), 8.5};
    SetTally(ShaftShape::Circular, FALSE, FALSE);
}

void SetUpOvalBeamsProject(Units units)
{
    SetUpOvalBeams(units, 3, 0);
    CompleteProject(units);
    AddMembers(units, TRUE);
    SetTally(ShaftShape::Oval, TRUE, TRUE);
}

void SetUpRectRingsProject(Units units)
{
    SetUpRect(units, 0, 0.0);
    CompleteProject(units);
    g_HasReinforcementRings = 1;
    g_LimitDepthRows[0] = {1, 0, 1.0, 120.125 * Force(units), 131.0 * Force(units), 8.5};
    const double mm = Length(units), f = Force(units), s = Stress(units);
    g_JointCount = 6;
    const double longSide[4] = {800, 1600, 3400, 4200}, shortSide[4] = {700, 2300, 0, 0};
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = longSide[i] * mm;
        g_JointPositionsShort[i] = shortSide[i] * mm;
    }
    g_JointPlates[1] = {0, 100 * mm, 9 * mm, 22 * mm};
    g_JointBolts[1] = {8, IsSI(units) ? 245.0 : 2.45};
    JointPlateCheck& plate = g_JointPlateChecks[1];
    plate.jointAxialForce[0] = 30.0 * f;
    plate.jointAxialForce[1] = 18.0 * f;
    plate.jointMoment[0] = 2.125 * f;
    plate.jointMoment[1] = 1.5 * f;
    plate.jointRatio[0] = 1.0;  // equal to its limit: passes
    plate.jointOk[0] = 1;
    plate.jointRatio[1] = 0.642;
    plate.jointOk[1] = 1;
    plate.ringDeflection = 6.4 * mm;
    plate.allowableDeflection = 25.0 * mm;
    JointBoltCheck& bolts = g_JointBoltChecks[1];
    bolts.boltForce[0] = 32.5 * f;
    bolts.boltForce[1] = 160.0 * f;
    bolts.boltShearStress[0] = 16.58 * s;
    bolts.boltShearStress[1] = 163.27 * s;
    bolts.boltOk[0] = 1;
    bolts.boltOk[1] = 0;
    SetTally(ShaftShape::Rectangular, FALSE, FALSE);
}

void SetUpRectBeamsProject(Units units)
{
    SetUpRect(units, 1, 0.0);
    CompleteProject(units);
    g_HasReinforcementRings = 1;
    AddMembers(units, FALSE);
    SetTally(ShaftShape::Rectangular, TRUE, FALSE);
}

}  // namespace chapter_testing
