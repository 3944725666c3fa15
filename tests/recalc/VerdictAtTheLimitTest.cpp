// A stress check's verdict at its edge, wherever the user meets it: a stress exactly at its
// allowable passes, one notch beyond it (the tenth every stress is rounded to, in the unit of
// the project) fails, in SI and in conventional units alike. The recalculation's pass flag,
// the red mark of 計算結果一覧, the report's verdict line and its summary's star, and the flag
// of the project saved and opened again all say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ResultOverviewDlg.h"
#include "framework/core/Paths.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

using namespace OverviewTabKind;

// One stress check of a sample project: the allowable stress it judges by, and its rows (a
// section, a step, a level) with their stress, their pass flag and the cell of 計算結果一覧 that
// shows the stress.
struct StressCheck {
    const char* name;
    std::function<void()> build;
    double* allowable;
    std::function<int()> rows;
    std::function<double(int)> stress;
    std::function<int(int)> flag;
    int overviewTable, overviewCol;
    std::function<int(int)> overviewRow;
    // The stress as the report's summary prints it.
    const char* summaryFormat = "%.1lf";
};

int FrameRows() { return g_OuterFrameCount; }
int StepRows() { return g_ConstructionStepCount; }
int LevelRows() { return g_StrutLevelCount; }
const VerticalBeamSpan& GoverningSpan(int step)
{
    return g_VerticalBeamResults[step].spans[g_VerticalBeamResults[step].maxMomentSpan];
}
// The steps with the slab in place.
std::vector<int> SlabSteps()
{
    std::vector<int> steps;
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        if (g_ConcreteStepFlags[s]) steps.push_back(s);
    return steps;
}

// The largest project on smaller members than its H-400s (H-200 vertical beams, H-250 wales), so
// that their stresses lie where an allowable stress may be entered, and the slab's allowable
// stress one that both unit systems take.
void BuildLargestOnSmallerMembers()
{
    testing_support::BuildLargestProject();
    g_VerticalBeamSection = 4;
    for (WaleStrutLevel& level : g_StrutLevels) level.waleSection = 5;
    g_LevellingConcrete[2] = 8.5;
}

const std::vector<StressCheck>& Checks()
{
    static const std::vector<StressCheck> checks = {
        {"circular frame's bending", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].plateStress; }, [](int k) { return g_OuterFrameResults[k].bendingOk; },
         FrameStressTable, 6, [](int k) { return 2 + k; }},
        {"circular frame's compression", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].plateAxialStress; },
         [](int k) { return g_OuterFrameResults[k].axialOk; }, AxialStressTable, 6, [](int k) { return 2 + k; }},
        {"vertical beam", BuildLargestOnSmallerMembers, &g_DesignConditions.sigmaHa, StepRows,
         [](int s) { return GoverningSpan(s).stress; }, [](int s) { return g_VerticalBeamResults[s].ok; },
         VerticalBeamTable, 3, [](int s) { return 1 + s; }},
        {"wale", BuildLargestOnSmallerMembers, &g_DesignConditions.sigmaHa, LevelRows,
         [](int l) { return g_WaleEnvelope[l].stress; }, [](int l) { return g_WaleEnvelope[l].ok; }, WaleTable, 7,
         [](int l) { return 2 + l; }},
        {"levelling concrete", BuildLargestOnSmallerMembers, &g_LevellingConcrete[2],
         [] { return (int)SlabSteps().size(); }, [](int i) { return g_ConcreteResults[SlabSteps()[i]].stress; },
         [](int i) { return g_ConcreteResults[SlabSteps()[i]].ok; }, LevellingConcreteTable, 3,
         [](int i) { return 1 + i; }},
        {"joint bolts", testing_support::BuildRectangularRingProject, &g_DesignConditions.tauA, FrameRows,
         [](int k) { return g_JointBoltChecks[k].boltShearStress[0]; },
         [](int k) { return g_JointBoltChecks[k].boltOk[0]; }, JointBoltTable, 6, [](int k) { return 2 + k; },
         "%.2lf"},
    };
    return checks;
}

enum class Edge { AtTheAllowable, OneNotchBeyond };

class VerdictAtTheLimit : public RecalcTest {
protected:
    // The project of a check in the unit system given, recalculated, and the row whose stress is
    // the largest.
    int BuildAndFindGoverningRow(const StressCheck& check, int unitSystem)
    {
        check.build();
        if (unitSystem == UnitSystem::Conventional) {
            g_UnitSystem = UnitSystem::Conventional;
            Doc()->ConvertUnits(1);
        }
        Recalculate();
        int governing = 0;
        for (int i = 1; i < check.rows(); ++i)
            if (check.stress(i) > check.stress(governing)) governing = i;
        return governing;
    }

    // The report as the report command writes it, in UTF-8 lines.
    std::vector<std::string> ReportLines(const char* name)
    {
        const CString folder = m_folder.File(name);
        if (!AfxFolderExists(folder)) {
            EXPECT_TRUE(AfxCreateFolder(folder));
        }
        g_ReportStructuralCalc = g_ReportSummary = 1;
        for (int& step : g_ReportSteps) step = 1;
        const CString path = WriteReportFolder(Doc(), ReportUnitSystemOf(g_UnitSystem), folder, FALSE);
        std::istringstream in(CString(testing_support::ReadFileBytes(path).c_str()).ToUtf8());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The red mark of the stress's cell in 計算結果一覧.
    int OverviewMark(const StressCheck& check, int row)
    {
        int mark = -1;
        RegisterDialogTemplates();
        CResultOverviewDlg dlg;
        CHeadlessBackend::Get().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            mark = dlg.GridOf(check.overviewTable).GetCellMark(check.overviewCol, check.overviewRow(row));
            d.Click(IDOK);
        });
        dlg.DoModal();
        return mark;
    }
};

bool HasLineWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A summary cell starred as failing: "*", the figure right-aligned after it.
bool HasStarredCell(const std::vector<std::string>& lines, const std::string& figure)
{
    for (const std::string& line : lines) {
        for (size_t at = line.find(figure + "@c;"); at != std::string::npos; at = line.find(figure + "@c;", at + 1)) {
            size_t before = at;
            while (before > 0 && line[before - 1] == ' ') --before;
            if (before > 0 && line[before - 1] == '*') return true;
        }
    }
    return false;
}

std::string Printed(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text.ToUtf8();
}

TEST_F(VerdictAtTheLimit, AStressAtItsAllowablePassesAndOneNotchBeyondFailsWhereverItIsShown)
{
    for (const StressCheck& check : Checks()) {
        for (const int unitSystem : {UnitSystem::SI, UnitSystem::Conventional}) {
            for (const Edge edge : {Edge::AtTheAllowable, Edge::OneNotchBeyond}) {
                SCOPED_TRACE(std::string(check.name) + (unitSystem == UnitSystem::SI ? ", SI" : ", conventional") +
                             (edge == Edge::AtTheAllowable ? ", at the allowable" : ", one notch beyond"));
                const int row = BuildAndFindGoverningRow(check, unitSystem);
                const double stress = check.stress(row);
                ASSERT_GT(stress, 0);
                // The allowable as a page takes it: the stress itself, or the tenth under it.
                *check.allowable = edge == Edge::AtTheAllowable ? stress : std::round(stress * 10 - 1) / 10;
                Recalculate();
                for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
                ASSERT_TRUE(Doc()->AreResultsComplete());
                ASSERT_EQ(check.stress(row), stress);
                const bool passes = edge == Edge::AtTheAllowable;

                EXPECT_EQ(check.flag(row), passes ? 1 : 0);
                EXPECT_EQ(OverviewMark(check, row), passes ? 0 : 1);
                const std::vector<std::string> report = ReportLines("report/");
                const std::string figure = Printed("%.1lf", stress);
                EXPECT_EQ(HasLineWith(report, u8"＝ " + figure + u8" ≦ "), passes);
                EXPECT_EQ(HasLineWith(report, u8"＝ " + figure + u8" ＞ "), !passes);
                EXPECT_EQ(HasStarredCell(report, Printed(check.summaryFormat, stress)), !passes);

                const std::string saved = Save("edge.zkr");
                ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("edge.zkr")));
                for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
                EXPECT_TRUE(Doc()->AreResultsComplete());
                EXPECT_EQ(check.flag(row), passes ? 1 : 0);
                EXPECT_EQ(Save("edge-again.zkr"), saved);
            }
        }
    }
}

}  // namespace
