// A check's verdict at its edge, wherever the user meets it: a stress exactly at its allowable
// passes and one notch beyond it (the tenth every stress is rounded to, in the unit of the
// project) fails; so do a judgement value of 1.000 and one of 1.001. In SI and in conventional
// units alike, the recalculation's pass flag, the red mark of 計算結果一覧, the report's verdict
// line and its summary's star, and the flag of the project saved and opened again say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ResultOverviewDlg.h"
#include "framework/core/Paths.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "reportdriver/CalculationReport.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/ResultRows.h"
#include "tests/support/SampleProjects.h"

namespace {

using testing_support::GoverningSpan;
using testing_support::SlabSteps;

using namespace OverviewTabKind;

// One check of a sample project: the allowable stress it judges by, and its rows (a section, a
// step, a level) with their value, the limit it is judged against, their pass flag and the cell
// of 計算結果一覧 that shows the value. A stress is judged against the allowable stress itself;
// a judgement value, rounded to the thousandth, against 1.0, the allowable stress dividing its
// terms; a strut's stress against the allowable stress its slenderness leaves of the steel's.
struct EdgeCheck {
    const char* name;
    std::function<void()> build;
    double* allowable;
    std::function<int()> rows;
    std::function<double(int)> value;
    std::function<int(int)> flag;
    int overviewTable, overviewCol;
    std::function<int(int)> overviewRow;
    // The limit's symbol in the report's verdict line, and how the line and the summary print
    // the value.
    const char* lineSymbol = "";
    const char* lineFormat = "%.1lf";
    const char* summaryFormat = "%.1lf";
    // Where the limit is not the allowable stress itself: the limit of a row, and the notch the
    // value is rounded to.
    std::function<double(int)> limit = nullptr;
    double notch = 0.1;
};

int FrameRows() { return g_OuterFrameCount; }
double One(int) { return 1.0; }
int StepRows() { return g_ConstructionStepCount; }
int LevelRows() { return g_StrutLevelCount; }
// The circular shaft with its sections on H-150 rings every half metre.
void BuildCircularOnRings()
{
    testing_support::BuildCircularProject();
    for (int k = 0; k < g_OuterFrameCount; ++k) {
        g_OuterFrames[k].ringSection = 2;
        g_OuterFrames[k].ringPitch = 0.5;
    }
}

const std::vector<EdgeCheck>& Checks()
{
    static const std::vector<EdgeCheck> checks = {
        {"circular frame's bending", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].plateStress; }, [](int k) { return g_OuterFrameResults[k].bendingOk; },
         FrameStressTable, 6, [](int k) { return 2 + k; }, u8"σ_{La}"},
        {"circular frame's compression", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].plateAxialStress; },
         [](int k) { return g_OuterFrameResults[k].axialOk; }, AxialStressTable, 6, [](int k) { return 2 + k; },
         u8"σ_{La}"},
        {"circular frame's ring", BuildCircularOnRings, &g_DesignConditions.sigmaHa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].ringStress; }, [](int k) { return g_OuterFrameResults[k].bendingOk; },
         FrameStressTable, 8, [](int k) { return 2 + k; }, u8"σ_{Ha}"},
        {"circular frame's ring under compression", BuildCircularOnRings, &g_DesignConditions.sigmaHa, FrameRows,
         [](int k) { return g_OuterFrameResults[k].ringAxialStress; },
         [](int k) { return g_OuterFrameResults[k].axialOk; }, AxialStressTable, 8, [](int k) { return 2 + k; },
         u8"σ_{Ha}"},
        {"vertical beam", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa, StepRows,
         [](int s) { return GoverningSpan(s).stress; }, [](int s) { return g_VerticalBeamResults[s].ok; },
         VerticalBeamTable, 3, [](int s) { return 1 + s; }, u8"σ_{Ha}"},
        {"wale", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa, LevelRows,
         [](int l) { return g_WaleEnvelope[l].stress; }, [](int l) { return g_WaleEnvelope[l].ok; }, WaleTable, 7,
         [](int l) { return 2 + l; }, u8"σ_{Ha}"},
        {"levelling concrete", testing_support::BuildLargestProjectOnSmallerMembers, &g_LevellingConcrete[2],
         [] { return (int)SlabSteps().size(); }, [](int i) { return g_ConcreteResults[SlabSteps()[i]].stress; },
         [](int i) { return g_ConcreteResults[SlabSteps()[i]].ok; }, LevellingConcreteTable, 3,
         [](int i) { return 1 + i; }, u8"σ_{ca}"},
        {"joint bolts", testing_support::BuildRectangularRingProject, &g_DesignConditions.tauA, FrameRows,
         [](int k) { return g_JointBoltChecks[k].boltShearStress[0]; },
         [](int k) { return g_JointBoltChecks[k].boltOk[0]; }, JointBoltTable, 6, [](int k) { return 2 + k; }, u8"τ_{a}",
         "%.1lf", "%.2lf"},
        {"strut", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa, LevelRows,
         [](int l) { return g_StrutEnvelope[l].stress; }, [](int l) { return g_StrutEnvelope[l].ok; }, StrutTable, 6,
         [](int l) { return 2 + l; }, u8"σ_{HNa}", "%.1lf", "%.1lf",
         [](int l) { return g_StrutEnvelope[l].allowableStress; }},
        // The judgement values, each made exactly 1.000, and 1.001, by its allowable stress.
        {"rectangular frame's liner plate", testing_support::BuildRectangularRingProject, &g_DesignConditions.sigmaLa,
         FrameRows, [](int k) { return g_OuterFrameResults[k].plateCheck[0].ratio; },
         [](int k) { return g_OuterFrameResults[k].plateCheck[0].ok; }, RectJudgementTable, 6,
         [](int k) { return 2 + k; }, "1.0", "%.3lf", "%.3lf", One, 0.001},
        {"rectangular frame's ring", testing_support::BuildRectangularRingProject, &g_DesignConditions.sigmaHa,
         FrameRows, [](int k) { return g_OuterFrameResults[k].ringCheck[1].ratio; },
         [](int k) { return g_OuterFrameResults[k].ringCheck[1].ok; }, RectJudgementTable, 9,
         [](int k) { return 2 + k; }, "1.0", "%.3lf", "%.3lf", One, 0.001},
        {"oval frame's liner plate", [] { testing_support::BuildOvalProject(false); }, &g_DesignConditions.sigmaLa,
         FrameRows, [](int k) { return g_OuterFrameResults[k].plateCheck[0].ratio; },
         [](int k) { return g_OuterFrameResults[k].plateCheck[0].ok; }, OvalJudgementTable, 6,
         [](int k) { return 2 + k; }, "1.0", "%.3lf", "%.3lf", One, 0.001},
        {"joint plate", testing_support::BuildRectangularRingProject, &g_DesignConditions.sigmaHa, FrameRows,
         [](int k) { return g_JointPlateChecks[k].jointRatio[0]; },
         [](int k) { return g_JointPlateChecks[k].jointOk[0]; },
         JointPlateTable, 7, [](int k) { return 2 + k; }, "1.0", "%.3lf", "%.3lf", One, 0.001},
    };
    return checks;
}

enum class Edge { AtTheAllowable, OneNotchBeyond };

class VerdictAtTheLimit : public RecalcTest {
protected:
    // The project of a check in the unit system given, recalculated, and the row whose stress is
    // the largest.
    int BuildAndFindGoverningRow(const EdgeCheck& check, int unitSystem)
    {
        check.build();
        if (unitSystem == UnitSystem::Conventional) {
            g_UnitSystem = UnitSystem::Conventional;
            Doc()->ConvertUnits(1);
        }
        Recalculate();
        int governing = 0;
        for (int i = 1; i < check.rows(); ++i)
            if (check.value(i) > check.value(governing)) governing = i;
        return governing;
    }

    // The allowable stress that brings the row to the edge, recalculated: a stress's own value
    // or the tenth under it; where the allowable stress acts through the limit, found by
    // halving: the least that the row passes, or the greatest that it fails.
    void BringToEdge(const EdgeCheck& check, int row, Edge edge)
    {
        if (!check.limit) {
            const double stress = check.value(row);
            *check.allowable = edge == Edge::AtTheAllowable ? stress : std::round(stress * 10 - 1) / 10;
            Recalculate();
            return;
        }
        // The allowable stresses the recalculation takes, within which the row's verdict turns.
        double fails = 10, passes = g_UnitSystem == UnitSystem::SI ? 900 : 9000;
        for (int i = 0; i < 32; ++i) {
            *check.allowable = (fails + passes) / 2;
            Recalculate();
            (check.flag(row) ? passes : fails) = *check.allowable;
        }
        *check.allowable = edge == Edge::AtTheAllowable ? passes : fails;
        Recalculate();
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

    // The red mark of a cell of 計算結果一覧.
    int OverviewMark(int table, int col, int row)
    {
        int mark = -1;
        RegisterDialogTemplates();
        CResultOverviewDlg dlg;
        CHeadlessBackend::Get().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            mark = dlg.GridOf(table).GetCellMark(col, row);
            d.Click(IDOK);
        });
        dlg.DoModal();
        return mark;
    }

    // A row's verdict as each place shows it: its pass flag, the red mark of its cell of
    // 計算結果一覧, the report's verdict line (the passing or the failing one given) and the
    // summary's star on its figure, and the flag once the project is saved and opened again.
    void ExpectTheVerdictEverywhere(bool passes, const std::function<int()>& flag, int table, int col, int row,
                                    const std::string& passingLine, const std::string& failingLine,
                                    const std::string& summaryFigure);
};

bool HasLineWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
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

void VerdictAtTheLimit::ExpectTheVerdictEverywhere(bool passes, const std::function<int()>& flag, int table, int col,
                                                   int row, const std::string& passingLine,
                                                   const std::string& failingLine, const std::string& summaryFigure)
{
    EXPECT_EQ(flag(), passes ? 1 : 0);
    EXPECT_EQ(OverviewMark(table, col, row), passes ? 0 : 1);
    const std::vector<std::string> report = ReportLines("report/");
    EXPECT_EQ(HasLineWith(report, passingLine), passes);
    EXPECT_EQ(HasLineWith(report, failingLine), !passes);
    EXPECT_EQ(HasStarredCell(report, summaryFigure), !passes);

    const std::string saved = Save("edge.zkr");
    ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("edge.zkr")));
    for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
    EXPECT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(flag(), passes ? 1 : 0);
    EXPECT_EQ(Save("edge-again.zkr"), saved);
}

std::string UnitsAndEdge(int unitSystem, Edge edge)
{
    return std::string(unitSystem == UnitSystem::SI ? ", SI" : ", conventional") +
           (edge == Edge::AtTheAllowable ? ", at the limit" : ", one notch beyond");
}

TEST_F(VerdictAtTheLimit, AtItsLimitAValuePassesAndOneNotchBeyondFailsWhereverItIsShown)
{
    for (const EdgeCheck& check : Checks()) {
        for (const int unitSystem : {UnitSystem::SI, UnitSystem::Conventional}) {
            for (const Edge edge : {Edge::AtTheAllowable, Edge::OneNotchBeyond}) {
                SCOPED_TRACE(check.name + UnitsAndEdge(unitSystem, edge));
                const int row = BuildAndFindGoverningRow(check, unitSystem);
                const double before = check.value(row);
                ASSERT_GT(before, 0);
                BringToEdge(check, row, edge);
                for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
                ASSERT_TRUE(Doc()->AreResultsComplete());
                const bool passes = edge == Edge::AtTheAllowable;
                const double value = check.value(row);
                const double limit = check.limit ? check.limit(row) : *check.allowable;
                if (!check.limit) {
                    ASSERT_EQ(value, before);
                }
                ASSERT_NEAR(value, passes ? limit : limit + check.notch, 1e-9);

                const std::string figure = Printed(check.lineFormat, value);
                ExpectTheVerdictEverywhere(passes, [&] { return check.flag(row); }, check.overviewTable,
                                           check.overviewCol, check.overviewRow(row),
                                           u8"＝ " + figure + u8" ≦ " + check.lineSymbol,
                                           u8"＝ " + figure + u8" ＞ " + check.lineSymbol,
                                           Printed(check.summaryFormat, value));
            }
        }
    }
}

// The ring's buckling pressure qa against the design pressure ph, brought to the edge by the
// modulus E it is proportional to: the least E whose qa carries ph, and the greatest whose qa
// falls short of it by a hair. The figures either side print with the decimals that show it.
TEST_F(VerdictAtTheLimit, ABucklingPressureAtTheDesignPressurePassesAndAHairUnderFailsWhereverItIsShown)
{
    for (const int unitSystem : {UnitSystem::SI, UnitSystem::Conventional}) {
        for (const Edge edge : {Edge::AtTheAllowable, Edge::OneNotchBeyond}) {
            SCOPED_TRACE("buckling" + UnitsAndEdge(unitSystem, edge));
            testing_support::BuildCircularProject();
            if (unitSystem == UnitSystem::Conventional) {
                g_UnitSystem = UnitSystem::Conventional;
                Doc()->ConvertUnits(1);
            }
            Recalculate();
            // The section that buckles first: the least margin of qa over ph.
            int row = 0;
            const auto margin = [](int k) { return g_OuterFrameResults[k].bucklingPressure / g_FrameDesignPressures[k]; };
            for (int k = 1; k < g_OuterFrameCount; ++k)
                if (margin(k) < margin(row)) row = k;
            double fails = 1.0, carries = 99.9;
            for (int i = 0; i < 64 && fails < carries; ++i) {
                g_DesignConditions.elasticModulus = fails + (carries - fails) / 2;
                if (g_DesignConditions.elasticModulus == fails || g_DesignConditions.elasticModulus == carries) break;
                Recalculate();
                (g_OuterFrameResults[row].bucklingOk ? carries : fails) = g_DesignConditions.elasticModulus;
            }
            const bool passes = edge == Edge::AtTheAllowable;
            g_DesignConditions.elasticModulus = passes ? carries : fails;
            Recalculate();
            for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
            ASSERT_TRUE(Doc()->AreResultsComplete());
            const double qa = g_OuterFrameResults[row].bucklingPressure, ph = g_FrameDesignPressures[row];
            ASSERT_EQ(qa >= ph, passes);
            ASSERT_NEAR(qa, ph, 1e-9 * ph);

            // The figures as the report prints them read back as the verdict states.
            const VerdictFigures figures = AtLeastFigures(qa, ph, passes, 3);
            EXPECT_EQ(std::atof(figures.value) >= std::atof(figures.limit), passes)
                << figures.value.ToUtf8() << " " << figures.limit.ToUtf8();
            const std::string value = figures.value.ToUtf8(), limit = figures.limit.ToUtf8();
            ExpectTheVerdictEverywhere(passes, [&] { return g_OuterFrameResults[row].bucklingOk; }, BucklingTable, 6,
                                       2 + row, u8"＝ " + value + u8" ≧ ｐ_{h} ＝ " + limit,
                                       u8"＝ " + value + u8" ＜ ｐ_{h} ＝ " + limit, value);
        }
    }
}

}  // namespace
