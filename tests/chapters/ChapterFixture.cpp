#include "tests/chapters/ChapterFixture.h"

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "framework/core/Cp932.h"
#include "model/ProjectModel.h"
#include "report/ReportStyles.h"
#include "report/UnitLabels.h"
#include "tests/support/SampleProjects.h"

namespace chapter_testing {

namespace {

// How the stored values of one unit system relate to the SI values the scenarios are written
// in: catalogue cm values scale to mm in SI; forces, pressures and unit weights are a tenth in
// tf; stresses ten times in kgf/cm².
struct UnitScale {
    bool si;
    double area, modulus, inertia, radius;  // from cm (catalogue) to the stored unit
    double force;                                   // from kN to the stored unit
    double stress;                                  // from N/mm² to the stored unit
    double E, E0, inertiaToM4, momentFactor;        // E, its unit, I to m⁴, moment to stress units
};

UnitScale ScaleOf(Units units)
{
    if (units == Units::SI) return {true, 100, 1000, 1e4, 10, 1.0, 1.0, 2.0, 1e8, 1e-12, 1e6};
    return {false, 1, 1, 1, 1, 0.1, 10.0, 2.1, 1e7, 1e-8, 1e5};
}

double Round(double v, int decimals)
{
    const double p = std::pow(10.0, decimals);
    return std::floor(v * p + 0.5) / p;
}

// The catalogue rows of the scenarios: two liner plates and the ring H-125.
void SetCatalogue()
{
    testing_support::SetLinerPlates({LinerPlate{2.7, 35.0, 60.0, 160.0, 2.14}, LinerPlate{4.0, 52.0, 37.0, 240.0, 2.15}});
    testing_support::SetSteelSections({testing_support::HSection("H-125", 125, 125, 6.5, 9, 30.31, 134, 839, 5.29, 3.11)});
}

// A fresh project in the unit system with the scenarios' catalogue rows, the shaft, W 10 kN/m²,
// σLa 210 and τA 150 N/mm², the steel's allowable stress sigmaHa (N/mm²) and the compression
// checks; values in the stored units.
void StartScenario(const UnitScale& u, int shape, double B, double L, double H, double top, double sigmaHa,
                   int bendingCheck, int mode)
{
    g_ProjectModel = ProjectModel{};
    SetCatalogue();
    g_UnitSystem = u.si ? UnitSystem::SI : UnitSystem::Conventional;
    testing_support::SetShaft(shape, B, L, H, top);
    testing_support::SetDesignValues(10 * u.force, 210 * u.stress, sigmaHa * u.stress, 150 * u.stress, u.E);
    g_BendingCompressionCheck = bendingCheck;
    g_CompressionCheckMode = mode;
}

// An outer-frame section below the last one (the first from the shaft top) with the design
// pressure the scenario stores for it.
void AddSection(int plate, int ring, double pitch, double zBottom, double ph)
{
    g_FrameDesignPressures[g_OuterFrameCount] = ph;
    testing_support::AddFrame(plate, ring, pitch, zBottom);
}

// Section values of the plate and ring of a section, as the calculation stores them.
void FillSectionValues(const UnitScale& u, int i)
{
    const OuterFrame& frame = g_OuterFrames[i];
    OuterFrameResult& r = g_OuterFrameResults[i];
    const LinerPlate& plate = g_LinerPlates[frame.linerPlate];
    r.plateThickness = plate.thickness;
    r.plateArea = plate.area * u.area;
    r.plateModulus = plate.modulus * u.modulus;
    r.plateInertia = plate.inertia * u.inertia;
    r.plateRadius = plate.radius * u.radius;
    if (frame.ringSection != -1) {
        const SteelSection& ring = g_SteelSections[frame.ringSection];
        r.ringName = ring.name;
        r.ringHeight = ring.height;
        r.ringWidth = ring.width;
        r.ringArea = ring.area * u.area / frame.ringPitch;
        r.ringModulus = ring.modulus * u.modulus / frame.ringPitch;
        r.ringInertia = ring.inertia * u.inertia / frame.ringPitch;
        r.ringRadiusX = ring.radiusX * u.radius;
        r.ringRadiusY = ring.radiusY * u.radius;
    }
    const double areas = r.plateArea + r.ringArea;
    const double inertias = r.plateInertia + r.ringInertia;
    r.plateAxialShare = r.plateArea / areas;
    r.ringAxialShare = 1 - r.plateAxialShare;
    r.plateBendingShare = r.plateInertia / inertias;
    r.ringBendingShare = 1 - r.plateBendingShare;
    const double radius = g_DesignConditions.shortSide / 2;
    r.bucklingPressure = 2 * g_DesignConditions.elasticModulus * u.E0 * inertias * u.inertiaToM4 / std::pow(radius, 3);
    r.amplificationPressure = 1.5 * r.bucklingPressure;
    r.bucklingOk = r.bucklingPressure >= g_FrameDesignPressures[i];
}

// Shares M and N and checks the stresses by the calculation's rule (at most the allowable).
void FillStresses(const UnitScale& u, int i, double M, double N)
{
    OuterFrameResult& r = g_OuterFrameResults[i];
    const BOOL ring = g_OuterFrames[i].ringSection != -1;
    r.designMoment = M;
    r.axialForce = N;
    r.plateMoment = r.plateBendingShare * M;
    r.ringMoment = M - r.plateMoment;
    r.plateAxialForce = r.plateAxialShare * N;
    r.ringAxialForce = N - r.plateAxialForce;
    r.plateStress = Round(r.plateAxialForce * 1000 / r.plateArea + r.plateMoment * u.momentFactor / r.plateModulus, 1);
    r.ringStress = ring ? Round(r.ringAxialForce * 1000 / r.ringArea + r.ringMoment * u.momentFactor / r.ringModulus, 1)
                        : 0.0;
    r.plateAxialStress = Round(r.plateAxialForce * 1000 / r.plateArea, 1);
    r.ringAxialStress = ring ? Round(r.ringAxialForce * 1000 / r.ringArea, 1) : 0.0;
    const DesignConditions& dc = g_DesignConditions;
    r.bendingOk = r.plateStress <= dc.sigmaLa && (!ring || r.ringStress <= dc.sigmaHa);
    r.axialOk = r.plateAxialStress <= dc.sigmaLa && (!ring || r.ringAxialStress <= dc.sigmaHa);
}

// The liner plate or ring check of one member on the short side, by the displayed formulas.
void FillMemberCheck(const UnitScale& u, MemberCheck& c, double lk, double radius, double area, double modulus,
                     double axialShare, double bendingShare, double allowable, BOOL reduced, double N, double M)
{
    const DesignConditions& dc = g_DesignConditions;
    const double lower = u.si ? 18 : 20, upper = u.si ? 92 : 93;
    const double base = u.si ? 140 : 1400, slope = u.si ? 0.82 : 8.4, euler = u.si ? 1.2e6 : 1.2e7;
    const double factor = dc.sigmaHa / base;
    const double reduction = reduced ? 1.2 / 1.4 : 1.0;
    c.slenderness = lk / radius;
    const int odd = std::fabs(factor - 1.0) >= 0.00001 ? 1 : 0;
    if (c.slenderness <= lower) {
        c.caseCode = odd;
        c.allowableCompression = allowable;
    } else if (c.slenderness <= upper) {
        c.caseCode = 2 + odd;
        c.allowableCompression = Round(factor * (base - slope * (c.slenderness - lower)) * reduction, 1);
    } else {
        c.caseCode = 4 + odd;
        c.allowableCompression = Round(factor * euler / (6700 + c.slenderness * c.slenderness) * reduction, 1);
    }
    c.allowableBending = allowable;
    c.ratio = Round(N * axialShare * 1000 / (area * c.allowableCompression) +
                        M * bendingShare * u.momentFactor / (modulus * c.allowableBending),
                    3);
    c.ok = c.ratio <= 1.0;
}

}  // namespace

void SetUpCircular(Units units, int sections)
{
    const UnitScale u = ScaleOf(units);
    StartScenario(u, ShaftShape::Circular, 4.0, 0.0, 10.0, 0.0, 120, 1, CompressionCheck::Separate);
    const double f = u.force;

    testing_support::SetSoil(EarthPressureMethod::AtRest, {SoilLayer{0.5, 0.0, 4.0, 18 * f, 9 * f, 30, 15, 0},
                                                           SoilLayer{0.6, 0.0, 10.0, 19 * f, 10 * f, 25, 12.5, 5 * f}});
    g_ConstantPressureBelow = 1;
    g_ConstantPressureDepth = 15.0;
    testing_support::SetGroundWater(3.0, 0.0);
    g_WaterUnitWeight = 10 * f;
    g_HasWaterPressure = 1;
    g_WaterPressure = {3.0, 0.0, 10.0, 70 * f};
    // A pressure step at the layer boundary of 4 m.
    g_EarthPressureCount = 3;
    g_AdoptedEarthPressures[0] = {0.0, 5 * f, 3.0, 32 * f};
    g_AdoptedEarthPressures[1] = {3.0, 32 * f, 4.0, 36.5 * f};
    g_AdoptedEarthPressures[2] = {4.0, 43.8 * f, 10.0, 79.8 * f};

    g_FrameRadius = 2.0;
    AddSection(0, -1, 0.0, 5.0, 69.8 * f);
    if (sections > 1) AddSection(1, 0, 2.0, 10.0, 149.8 * f);
    for (int i = 0; i < sections; ++i) {
        FillSectionValues(u, i);
        // Timoshenko's moment with an initial deflection of 1 % of the radius, and N = ph·r.
        const double ph = g_FrameDesignPressures[i];
        const double qk = g_OuterFrameResults[i].amplificationPressure;
        const double M = g_FrameRadius * 0.01 * ph * g_FrameRadius / (1 - ph / qk);
        FillStresses(u, i, M, ph * g_FrameRadius);
    }
    SetUnitLabels(u.si ? ReportUnitSystem::SI : ReportUnitSystem::Conventional);
}

void SetUpOval(Units units, int mode)
{
    const UnitScale u = ScaleOf(units);
    // The steel's allowable stress is one and a half times the reference when compression is
    // judged with bending; otherwise low enough for the ring of section 2 to fail.
    const double sigmaHa = mode == CompressionCheck::WithBending ? 210 : 150;
    StartScenario(u, ShaftShape::Oval, 3.0, 5.0, 8.0, 0.5, sigmaHa, 0, mode);
    const double f = u.force;

    testing_support::SetSoil(EarthPressureMethod::Coulomb, {SoilLayer{0.5, 0.333, 8.0, 18 * f, 9 * f, 30, 15, 2 * f}});
    g_EarthPressureCount = 1;
    g_AdoptedEarthPressures[0] = {0.0, 1.2 * f, 8.0, 52.3 * f};
    g_EarthPressureCoefficients[0] = 0.301511;

    g_FrameRadius = 1.5;
    g_OvalHalfStraightLength = 1.0;
    g_FrameRatioK = 1.0 / 1.5;
    const double k = g_FrameRatioK, r = g_FrameRadius, pi = std::acos(-1.0);
    g_ClosedFormFrameTerms[0] = k * (12 + 3 * pi * k + 2 * k * k) / (6 * pi + 12 * k) * r * r;
    g_ClosedFormFrameTerms[1] = 2 * k * (3 - k * k) / (3 * pi + 6 * k) * r * r;
    g_ClosedFormFrameTerms[2] = -k * (3 * pi - 6 + 6 * k + 2 * k * k) / (3 * pi + 6 * k) * r * r;
    g_ClosedFormFrameTerms[3] = r;
    g_ClosedFormFrameTerms[4] = r + g_OvalHalfStraightLength;
    AddSection(0, -1, 0.0, 4.0, 8 * f);
    AddSection(1, 0, 2.0, 8.0, 15 * f);
    for (int i = 0; i < 2; ++i) {
        const double ph = g_FrameDesignPressures[i];
        ClosedFormFrameForces& forces = g_ClosedFormFrameForces[i];
        forces.momentA = g_ClosedFormFrameTerms[0] * ph;
        forces.momentB = g_ClosedFormFrameTerms[1] * ph;
        forces.momentC = g_ClosedFormFrameTerms[2] * ph;
        forces.axialForce1 = g_ClosedFormFrameTerms[3] * ph;
        forces.axialForce2 = g_ClosedFormFrameTerms[4] * ph;
        FillSectionValues(u, i);
        const double M = std::max({std::fabs(forces.momentA), std::fabs(forces.momentB), std::fabs(forces.momentC)});
        const double N = std::max(std::fabs(forces.axialForce1), std::fabs(forces.axialForce2));
        if (mode == CompressionCheck::WithBending) {
            OuterFrameResult& res = g_OuterFrameResults[i];
            res.designMoment = M;
            res.axialForce = N;
            // Half the straight length between the arcs, in the section length unit (mm or cm).
            const double lk =
                0.5 * (g_DesignConditions.longSide - g_DesignConditions.shortSide) * (u.si ? 1000.0 : 100.0);
            res.bucklingLength[0] = lk;
            FillMemberCheck(u, res.plateCheck[0], lk, res.plateRadius, res.plateArea, res.plateModulus,
                            res.plateAxialShare, res.plateBendingShare, g_DesignConditions.sigmaLa, TRUE, N, M);
            if (g_OuterFrames[i].ringSection != -1)
                FillMemberCheck(u, res.ringCheck[0], lk, res.ringRadiusX, res.ringArea, res.ringModulus,
                                res.ringAxialShare, res.ringBendingShare, g_DesignConditions.sigmaHa, FALSE, N, M);
        } else {
            FillStresses(u, i, M, N);
        }
    }
    SetUnitLabels(u.si ? ReportUnitSystem::SI : ReportUnitSystem::Conventional);
}

namespace {

// The shaft and sections shared by the frame scenarios solved by the calculation library.
void SetUpSolvedFrame(Units units, int shape, double longSide, int beams, int mode, double cornerDistance)
{
    const UnitScale u = ScaleOf(units);
    StartScenario(u, shape, 3.0, longSide, 8.0, 0.5, 150, 0, mode);
    const double f = u.force;
    g_VerticalBeamsPerSide = beams;
    AddSection(0, -1, 0.0, 4.0, 8 * f);
    AddSection(1, 0, 2.0, 8.0, 15 * f);
    g_VerticalBeamSpacing = cornerDistance;
    SetUnit(u.si ? 1 : 0);
    SolveOuterFrames();
    SetUnitLabels(u.si ? ReportUnitSystem::SI : ReportUnitSystem::Conventional);
}

}  // namespace

void SolveOuterFrames()
{
    CalcSwaku(g_ShaftShape, g_OuterFrameCount, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures,
              g_BendingCompressionCheck, g_CompressionCheckMode, g_VerticalBeamsPerSide, g_OuterFrameResults,
              g_SlopeDeflectionResults, g_SlopeDeflectionTerms, g_ClosedFormFrameForces, g_ClosedFormFrameTerms,
              &g_FrameRadius, &g_VerticalBeamSpacing, &g_FrameRatioK, &g_OvalHalfStraightLength, g_LinerPlates,
              g_SteelSections);
}

void SetUpOvalBeams(Units units, int n, int mode)
{
    SetUpSolvedFrame(units, ShaftShape::Oval, 3.0 + 1.2 * (n - 1), n, mode, 0.0);
}

void SetUpRect(Units units, int beams, double cornerDistance)
{
    SetUpSolvedFrame(units, ShaftShape::Rectangular, 5.0, beams, CompressionCheck::WithBending, cornerDistance);
}

ReportUnderTest::ReportUnderTest()
{
    SetReportStyles(m_file);
    m_file.SetOutputFolder(m_folder.Path());
    m_path = m_file.OpenReport("ZELKOSI.OUT");
}

ReportUnderTest::~ReportUnderTest()
{
    if (!m_closed) m_file.CloseReport();
}

std::vector<std::string> ReportUnderTest::Lines()
{
    if (!m_closed) {
        m_file.CloseReport();
        m_closed = true;
    }
    const std::string bytes = testing_support::ReadFileBytes(m_path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(cp932::ToUtf8Lossy(line));
        start = end + 1;
    }
    return lines;
}

std::string ReportUnderTest::Text()
{
    std::string text;
    for (const std::string& line : Lines()) text += line + "\n";
    return text;
}

std::string Cp932(const char* utf8)
{
    std::string out;
    cp932::FromUtf8(utf8, out);
    return out;
}

int CountLines(const std::vector<std::string>& lines, const std::string& needle)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(needle) != std::string::npos;
    }));
}

}  // namespace chapter_testing
