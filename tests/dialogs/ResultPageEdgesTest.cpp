// The result pages at a check's edge: each page computes its results afresh from what its input
// page holds, and marks a stress exactly at its allowable as passing and one tenth beyond it
// (the tenth the stress is rounded to, in the unit of the project) red, in SI and in
// conventional units alike.
#include <functional>
#include <string>
#include <vector>

#include "app/Recalculation.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/ResultRows.h"
#include "tests/support/SampleProjects.h"

namespace {

using testing_support::GoverningSpan;
using testing_support::SlabSteps;

// One page's stress check: the project, the allowable stress, the stored stress of a row, and
// the red mark of that row's stress on the result page its input page opens.
struct PageCheck {
    const char* name;
    void (*build)();
    double* allowable;
    std::function<int()> rows;
    std::function<double(int)> stress;
    std::function<int(class ResultPageEdgesTest&, int)> mark;
};

class ResultPageEdgesTest : public ResultProjectTest {
public:
    // The project of a check, recalculated in the unit system given, its pages done.
    void UseProject(void (*build)(), int unitSystem)
    {
        build();
        if (unitSystem == UnitSystem::Conventional) {
            g_UnitSystem = UnitSystem::Conventional;
            doc.ConvertUnits(1);
        }
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
        for (int& done : g_ProjectModel.inputDone) done = 1;
        for (int& valid : g_ProjectModel.resultsValid) valid = 1;
    }

    // The red mark of a cell of the result page Result that the page Page opens, once `prepare`
    // has run on it (a tab picked).
    template <class Page, class Result>
    int ResultPageMark(int col, int row, std::function<void(CDialogDriver&)> prepare = nullptr,
                       CResultGrid Result::*grid = &Result::m_Grid)
    {
        int mark = -1;
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            if (prepare) prepare(d);
            mark = (static_cast<Result*>(d.Dialog())->*grid).GetCellMark(col, row);
            d.Click(IDOK);
        });
        RunPage<Page>([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        return mark;
    }
};

std::function<void(CDialogDriver&)> PickTab(int tab)
{
    return [tab](CDialogDriver& d) { d.Pick(COuterFrameResultDlg::IDC_TAB, tab); };
}

const std::vector<PageCheck>& Checks()
{
    using T = ResultPageEdgesTest;
    static const std::vector<PageCheck> checks = {
        {"outer frame: bending", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa,
         [] { return g_OuterFrameCount; }, [](int k) { return g_OuterFrameResults[k].plateStress; },
         [](T& t, int k) { return t.ResultPageMark<COuterFrameDlg, COuterFrameResultDlg>(6, 2 + k, PickTab(1)); }},
        {"outer frame: compression", testing_support::BuildCircularProject, &g_DesignConditions.sigmaLa,
         [] { return g_OuterFrameCount; }, [](int k) { return g_OuterFrameResults[k].plateAxialStress; },
         [](T& t, int k) { return t.ResultPageMark<COuterFrameDlg, COuterFrameResultDlg>(6, 2 + k, PickTab(2)); }},
        {"vertical beam", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa,
         [] { return g_ConstructionStepCount; }, [](int s) { return GoverningSpan(s).stress; },
         [](T& t, int s) { return t.ResultPageMark<CVerticalBeamDlg, CVerticalBeamResultDlg>(3, 1 + s); }},
        {"vertical beam's spans", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa,
         [] { return g_ConstructionStepCount; }, [](int s) { return GoverningSpan(s).stress; },
         [](T& t, int s) {
             return t.ResultPageMark<CVerticalBeamDlg, CVerticalBeamResultDlg>(
                 6, 2 + g_VerticalBeamResults[s].maxMomentSpan,
                 [s](CDialogDriver& d) { d.Pick(CVerticalBeamResultDlg::IDC_TAB, s + 1); },
                 &CVerticalBeamResultDlg::m_StepGrid);
         }},
        {"wale", testing_support::BuildLargestProjectOnSmallerMembers, &g_DesignConditions.sigmaHa,
         [] { return g_StrutLevelCount; },
         [](int l) { return g_WaleEnvelope[l].stress; },
         [](T& t, int l) { return t.ResultPageMark<CWaleDlg, CWaleResultDlg>(7, 2 + l); }},
        {"levelling concrete", testing_support::BuildLargestProjectOnSmallerMembers, &g_LevellingConcrete[2],
         [] { return (int)SlabSteps().size(); }, [](int i) { return g_ConcreteResults[SlabSteps()[i]].stress; },
         [](T& t, int i) { return t.ResultPageMark<CLevellingConcreteDlg, CLevellingConcreteResultDlg>(3, 1 + i); }},
        {"joint bolts", testing_support::BuildRectangularRingProject, &g_DesignConditions.tauA,
         [] { return g_OuterFrameCount; }, [](int k) { return g_JointBoltChecks[k].boltShearStress[0]; },
         [](T& t, int k) {
             return t.ResultPageMark<CReinforcementJointDlg, CReinforcementJointResultDlg>(
                 6, 2 + k, [](CDialogDriver& d) {
                     d.Pick(CReinforcementJointResultDlg::IDC_TAB, CReinforcementJointResultDlg::kBoltTab);
                 });
         }},
    };
    return checks;
}

}  // namespace

TEST_F(ResultPageEdgesTest, AStressAtItsAllowableIsNotRedAndOneTenthBeyondIs)
{
    for (const PageCheck& check : Checks()) {
        for (const int unitSystem : {UnitSystem::SI, UnitSystem::Conventional}) {
            for (const bool atTheAllowable : {true, false}) {
                SCOPED_TRACE(std::string(check.name) + (unitSystem == UnitSystem::SI ? ", SI" : ", conventional") +
                             (atTheAllowable ? ", at the allowable" : ", one tenth beyond"));
                SetUp();
                UseProject(check.build, unitSystem);
                int row = 0;
                for (int i = 1; i < check.rows(); ++i)
                    if (check.stress(i) > check.stress(row)) row = i;
                const double stress = check.stress(row);
                ASSERT_GT(stress, 0);
                *check.allowable = atTheAllowable ? stress : std::round(stress * 10 - 1) / 10;
                EXPECT_EQ(check.mark(*this, row), atTheAllowable ? 0 : 1);
                for (const CString& message : Messages()) ADD_FAILURE() << message.ToUtf8();
            }
        }
    }
}
