// The allowable stresses beside the stresses they judge, on the result pages and in the results
// overview: with one decimal, or with the decimals they have where they have more (a file edited
// by hand), as the report prints them, so that a red stress never stands beside an allowable
// that reads the same.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildCircularProject;
using testing_support::BuildLargestProject;
using testing_support::BuildRectangularRingProject;

namespace {

using namespace OverviewTabKind;

// An allowable stress as the design-conditions page takes it, as the unit switch leaves a
// conventional 1405 kgf/cm², and as a file edited by hand may hold it.
struct Allowable {
    double value;
    const char* text;
};
const std::vector<Allowable> kAllowables = {
    {210.0, "210.0"}, {140.5, "140.5"}, {140.26, "140.26"}, {1405.125, "1405.125"}};
// The levelling concrete's, within the range its page takes.
const std::vector<Allowable> kConcreteAllowables = {{6.0, "6.0"}, {5.5, "5.5"}, {5.26, "5.26"}, {8.125, "8.125"}};

// One cell that shows an allowable stress: where the allowable comes from, and the cell's text
// read in the place that shows it.
struct Place {
    std::string name;
    double* allowable;
    std::function<CString()> read;
    const std::vector<Allowable>& cases = kAllowables;
};

class AllowableStressCellsTest : public ResultProjectTest {
protected:
    // The text of one overview cell, the overview opened on the project as it stands.
    CString OverviewCell(int kind, int col, int row)
    {
        CString text;
        CResultOverviewDlg dlg;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            text = CellText(dlg.GridOf(kind), col, row);
            d.Click(IDOK);
        });
        dlg.DoModal();
        return text;
    }

    // The text of a cell of the result page Result that the page Page opens with its results
    // button, once `prepare` has run on it (a tab picked).
    template <class Page, class Result>
    CString ResultPageCell(int col, int row, CResultGrid Result::*grid,
                           std::function<void(CDialogDriver&)> prepare = nullptr)
    {
        CString text;
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            if (prepare) prepare(d);
            text = CellText(static_cast<Result*>(d.Dialog())->*grid, col, row);
            d.Click(IDOK);
        });
        RunPage<Page>([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        return text;
    }

    void ExpectEveryAllowableAsItIs(const std::vector<Place>& places)
    {
        for (const Place& place : places) {
            for (const Allowable& c : place.cases) {
                SCOPED_TRACE(place.name + " " + c.text);
                const double kept = *place.allowable;
                *place.allowable = c.value;
                EXPECT_EQ(place.read(), CString(c.text));
                *place.allowable = kept;
            }
        }
    }
};

}  // namespace

TEST_F(AllowableStressCellsTest, TheOuterFrameStressTableShowsTheAllowableStressesAsTheyAre)
{
    UseRecalculatedProject(BuildCircularProject);
    // The second section on a ring, so that the ring's allowable stress is shown too.
    g_OuterFrames[1].ringSection = 0;
    g_OuterFrameResults[1].ringStress = 100.0;
    ExpectEveryAllowableAsItIs({
        {"σca", &g_DesignConditions.sigmaLa, [&] { return OverviewCell(FrameStressTable, 7, 3); }},
        {"σsa", &g_DesignConditions.sigmaHa, [&] { return OverviewCell(FrameStressTable, 9, 3); }},
    });

    // A stress rounded to the tenth, red beside an allowable of two decimals under it: the two
    // read apart.
    g_DesignConditions.sigmaLa = 140.26;
    g_OuterFrameResults[1].plateStress = 140.3;
    CResultOverviewDlg dlg;
    UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
        CResultGrid& g = dlg.GridOf(FrameStressTable);
        EXPECT_EQ(CellText(g, 6, 3), "140.3");
        EXPECT_EQ(g.GetCellMark(6, 3), 1);
        EXPECT_EQ(CellText(g, 7, 3), "140.26");
        EXPECT_EQ(g.GetCellMark(7, 3), 0);
        d.Click(IDOK);
    });
    dlg.DoModal();
}

TEST_F(AllowableStressCellsTest, TheMemberTablesAndPagesShowTheAllowableStressesAsTheyAre)
{
    UseRecalculatedProject(BuildLargestProject);
    double* sigmaHa = &g_DesignConditions.sigmaHa;
    double* sigmaSc = &g_LevellingConcrete[2];
    ExpectEveryAllowableAsItIs({
        {"overview: vertical beam", sigmaHa, [&] { return OverviewCell(VerticalBeamTable, 4, 1); }},
        {"overview: wale", sigmaHa, [&] { return OverviewCell(WaleTable, 8, 2); }},
        {"overview: levelling concrete", sigmaSc, [&] { return OverviewCell(LevellingConcreteTable, 4, 1); },
         kConcreteAllowables},
        {"page: vertical beam", sigmaHa,
         [&] { return ResultPageCell<CVerticalBeamDlg, CVerticalBeamResultDlg>(4, 1, &CVerticalBeamResultDlg::m_Grid); }},
        {"page: vertical beam's spans", sigmaHa,
         [&] {
             return ResultPageCell<CVerticalBeamDlg, CVerticalBeamResultDlg>(
                 7, 2, &CVerticalBeamResultDlg::m_StepGrid,
                 [](CDialogDriver& d) { d.Pick(CVerticalBeamResultDlg::IDC_TAB, 1); });
         }},
        {"page: wale", sigmaHa, [&] { return ResultPageCell<CWaleDlg, CWaleResultDlg>(8, 2, &CWaleResultDlg::m_Grid); }},
        {"page: levelling concrete", sigmaSc,
         [&] {
             return ResultPageCell<CLevellingConcreteDlg, CLevellingConcreteResultDlg>(
                 4, 1, &CLevellingConcreteResultDlg::m_Grid);
         },
         kConcreteAllowables},
    });
}

TEST_F(AllowableStressCellsTest, TheJointBoltTableShowsTheAllowableStressAsItIs)
{
    UseRecalculatedProject(BuildRectangularRingProject);
    using Result = CReinforcementJointResultDlg;
    ExpectEveryAllowableAsItIs({
        {"overview: joint bolts", &g_DesignConditions.tauA, [&] { return OverviewCell(JointBoltTable, 8, 2); }},
        {"page: joint bolts", &g_DesignConditions.tauA,
         [&] { return ResultPageCell<CReinforcementJointDlg, Result>(8, 2, &Result::m_Grid, [](CDialogDriver& d) {
             d.Pick(Result::IDC_TAB, Result::kBoltTab);
         }); }},
    });
}
