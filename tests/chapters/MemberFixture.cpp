/*
 * Builds the member and ring scenarios by loading a stored project, overriding pressure, beam
 * support, corner type and report steps in the shared globals, then running the calculation so the
 * chapters read fresh results. WriteChapter renders one chapter into a ReportUnderTest, and
 * FixedFigureFolder points the program folder at a temporary one holding stub figures until it is
 * destroyed.
 */
#include "tests/chapters/MemberFixture.h"

#include <initializer_list>

#include "calc/Enums.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "stages/JointStages.h"
#include "stages/MemberStages.h"

namespace chapter_testing {

namespace {

// Conventional values are a tenth of SI ones, so 21 becomes 2.1.
double Force(Units units) { return units == Units::SI ? 1.0 : 0.1; }

void SetLateralPressure(Units units)
{
    g_LateralPressureCount = 1;
    g_LateralPressures[0] = {0.0, 5 * Force(units), 8.0, 21 * Force(units)};
}

void ChooseSteps(std::initializer_list<int> chosen)
{
    // Clears every step before marking the chosen ones, so choices from an earlier scenario never
    // leak; indices are zero-based, so {0, 2} reports steps 1 and 3.
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = 0;
    for (int s : chosen) g_ReportSteps[s] = 1;
}

void CalculateMembers()
{
    ComputeStoredVerticalBeam();
    ComputeStoredWales();
    ComputeStoredStruts();
}

}  // namespace

void SetUpOvalMembers(Units units)
{
    SetUpOvalBeamsProject(units);
    SetLateralPressure(units);
    g_VerticalBeamEndSupport = VerticalBeamEndSupport::Cantilever;
    ChooseSteps({0, 2});
    CalculateMembers();
}

void SetUpRectRings(Units units)
{
    SetUpRectRingsProject(units);
    g_CornerType = CornerType::TypeI;
    // Runs after the corner type is set, so positions reflect it.
    ComputeJointPositions();
    ComputeStoredJoints();
}

void SetUpRectMembers(Units units)
{
    SetUpRectBeamsProject(units);
    SetLateralPressure(units);
    g_VerticalBeamEndSupport = VerticalBeamEndSupport::VirtualSupport;
    ChooseSteps({0, 2});
    CalculateMembers();
}

std::vector<std::string> WriteChapter(Chapter chapter)
{
    ReportUnderTest report;
    chapter(report.File(), report.Columns());
    return report.Lines();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& needle) { return CountLines(lines, needle) > 0; }

FixedFigureFolder::FixedFigureFolder(bool present)
{
    if (present) {
        AfxCreateFolder(m_folder.File("CmnDxf"));
        testing_support::WriteFileBytes(m_folder.File("CmnDxf/Tugite.dxf"), "0\nEOF\n");
        testing_support::WriteFileBytes(m_folder.File("CmnDxf/beam.dxf"), "0\nEOF\n");
    }
    // Set only after the figures are written; the destructor resets it.
    AfxSetProgramFolder(m_folder.Path());
}

FixedFigureFolder::~FixedFigureFolder() { AfxSetProgramFolder(""); }

}  // namespace chapter_testing
