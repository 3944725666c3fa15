// The recalculation of complete projects: every page that applies to the shape passes, every
// stage stores its results, the flags are set, the overview opens; and the two questions that
// stop the walk without a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/Mevanto.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "framework/headless/DialogDriver.h"
#include "model/PageChecks.h"
#include "report/QorinFile.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"
#include "stages/StoredResultsVerdict.h"
#include "report/UnitLabels.h"
#include "report/chapters/SummaryChapter.h"
#include "tests/recalc/HandProjects.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/TestSupport.h"

using testing_support::BuildCircularProject;
using testing_support::BuildOvalProject;
using testing_support::BuildOvalStrutsAtTheBeamsProject;
using testing_support::BuildRectangularRingProject;
using testing_support::BuildRectangularBeamProject;
using testing_support::BuildLargestProject;
using hand_projects::BuildCircularInGroundwater;
using hand_projects::kSoftPlate;
using hand_projects::kStiffPlate;

namespace {

const char kReady[] = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";

struct ShapeCase {
    const char* name;
    std::function<void()> build;
    bool joints;   // the two joint pages apply
    bool members;  // the six member pages apply
    bool concrete; // a levelling-concrete row
};

const ShapeCase kShapes[] = {
    {"circular", BuildCircularProject, false, false, false},
    {"oval on vertical beams", [] { BuildOvalProject(true); }, false, true, true},
    {"oval without vertical beams", [] { BuildOvalProject(false); }, false, false, false},
    {"rectangular with rings", BuildRectangularRingProject, true, false, false},
    {"rectangular on vertical beams", BuildRectangularBeamProject, false, true, false},
    {"largest", BuildLargestProject, false, true, true},
};

class RecalculationOfShapes : public RecalcTest, public testing::WithParamInterface<ShapeCase> {};

// The sample projects are too large to work by hand: this checks that every stage of each
// shape ran and stored a result; RecalculatedValuesTest checks the values on small projects.
TEST_P(RecalculationOfShapes, EveryPagePassesAndEveryStageStoresItsResults)
{
    const ShapeCase& c = GetParam();
    c.build();

    Recalculate();

    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
    // No page opens; the overview does, once.
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->m_bDataChanged, 1);
    EXPECT_TRUE(Doc()->AreResultsComplete());

    const std::vector<int> inputDone(g_InputDone, g_InputDone + kInputPages);
    const std::vector<int> resultsValid(g_ResultsValid, g_ResultsValid + kResultStages);
    const int m = c.members ? 1 : 0, j = c.joints ? 1 : 0, lc = c.concrete ? 1 : 0;
    EXPECT_EQ(inputDone, (std::vector<int>{1, 1, 1, m, m, m, m, m, lc, j, j}));
    EXPECT_EQ(resultsValid, (std::vector<int>{1, 1, m, m, m, lc, j}));

    ASSERT_GT(g_EarthPressureCount, 0);
    ASSERT_GT(g_LateralPressureCount, 0);
    EXPECT_GT(g_LateralPressures[g_LateralPressureCount - 1].pBottom, 0);
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        SCOPED_TRACE(i);
        // The tops follow from the bottoms above them.
        EXPECT_DOUBLE_EQ(g_OuterFrames[i].zTop, i == 0 ? g_DesignConditions.topDepth : g_OuterFrames[i - 1].zBottom);
        EXPECT_GT(g_FrameDesignPressures[i], 0);
        EXPECT_GT(g_OuterFrameResults[i].plateArea, 0);
        EXPECT_GT(g_OuterFrameResults[i].axialForce, 0);
        EXPECT_GT(g_OuterFrameResults[i].designMoment, 0);
    }
    EXPECT_GT(g_LimitDepthRows[0].allowablePressure, 0);
    EXPECT_GT(g_LimitDepthRows[0].limitDepth, 0);
    if (c.joints) {
        EXPECT_EQ(g_HasReinforcementRings, 1);
        EXPECT_GT(g_JointBoltChecks[1].boltShearStress[0], 0);
        EXPECT_GT(g_JointPositions[0].jointPosition[0], 0);
        EXPECT_GT(g_JointPlateChecks[0].jointRatio[1], 0);
    }
    if (c.members) {
        const int last = g_ConstructionStepCount - 1;
        EXPECT_GT(g_VerticalBeamResults[last].maxMoment, 0);
        EXPECT_GT(g_WaleCounts[last], 0);
        EXPECT_GT(g_StrutEnvelope[0].stress, 0);
        EXPECT_GT(g_StrutEnvelope[1].axialForce, 0);
    }
    if (c.concrete) {
        const int last = g_ConstructionStepCount - 1;
        EXPECT_EQ(g_ConcreteStepFlags[last], 1);
        EXPECT_GT(g_ConcreteResults[last].stress, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecalculationOfShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum((unsigned char)*p)) name += *p;
                             return name;
                         });

TEST_F(RecalcTest, RunsUnderTheWaitCursorAndEndsWithTheHelpPrompt)
{
    BuildOvalProject(false);
    CString duringRun;
    BOOL waitDuringRun = FALSE;
    // The special-design question comes in the middle of the walk.
    SetSpecialDesignQuestion([&](int, double, double, double) {
        duringRun = Frame()->GetStatusBar().GetPaneText(0);
        waitDuringRun = CHeadlessBackend::Get().IsWaitCursorShown();
        return (int)IDOK;
    });
    // The sample's rings are heavier than the standard allows for a 3-m shaft.
    Recalculate();
    EXPECT_EQ(duringRun, "再計算を行っています");
    EXPECT_TRUE(waitDuringRun);
    EXPECT_FALSE(CHeadlessBackend::Get().IsWaitCursorShown());
    EXPECT_EQ(Frame()->GetStatusBar().GetPaneText(0), kReady);

    // A run that stops ends the wait cursor too, and leaves the modified flag alone.
    g_ProjectName = "";
    Recalculate();
    EXPECT_FALSE(CHeadlessBackend::Get().IsWaitCursorShown());
    EXPECT_EQ(Frame()->GetStatusBar().GetPaneText(0), kReady);
    EXPECT_FALSE(Doc()->IsModified());

    // The prompt stays only until the user goes on: the next command, from the menu or from
    // the tree, shows the idle text again, and the page it opens leaves it so.
    Command(ID_SOIL_LAYERS);
    EXPECT_EQ(Frame()->GetStatusBar().GetPaneText(0), " ");
    Recalculate();
    ASSERT_EQ(Frame()->GetStatusBar().GetPaneText(0), kReady);
    CWindowDriver(View()).DoubleClickTreeItem(0, View()->CommandToItem(ID_SHAFT_TYPE));
    EXPECT_EQ(m_pagesShown, (std::vector<UINT>{ID_SHAFT_TYPE, ID_SHAFT_TYPE}));
    EXPECT_EQ(Frame()->GetStatusBar().GetPaneText(0), " ");
}

// ---- the special-design question -------------------------------------------------------------

struct Question {
    int mode;
    double zTop, zBottom, value;
};

TEST_F(RecalcTest, ANonStandardSectionAsksOnceAndARefusalOpensTheOuterFrameWithoutAMessage)
{
    BuildCircularProject();
    // A 2-m shaft takes plates up to 5.3 mm as standard; the second section has 6.0 mm.
    g_DesignConditions.shortSide = 2.0;
    g_OuterFrames[1].linerPlate = 5;
    std::vector<Question> asked;
    int answer = IDCANCEL;
    SetSpecialDesignQuestion([&](int mode, double top, double bottom, double value) {
        asked.push_back({mode, top, bottom, value});
        return answer;
    });

    Recalculate();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, 0);
    EXPECT_DOUBLE_EQ(asked[0].zTop, 4.0);
    EXPECT_DOUBLE_EQ(asked[0].zBottom, 8.0);
    EXPECT_DOUBLE_EQ(asked[0].value, 6.0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
    // The pressures before it stay computed.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    EXPECT_EQ(Doc()->m_bSpecialSections, 0);

    answer = IDOK;
    Recalculate();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Doc()->m_bSpecialSections, 1);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});

    // Accepted once, never asked again.
    Recalculate();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
}

TEST_F(RecalcTest, TheProgramAsksWithTheSpecialDesignDialog)
{
    RegisterDialogTemplates();
    RegisterRecalculationCommands();
    BuildCircularProject();
    g_DesignConditions.shortSide = 2.0;
    g_OuterFrames[1].linerPlate = 5;
    int shown = 0;
    CHeadlessBackend::Get().OnDialog(CSpecialDesignDlg::IDD, [&](CDialogDriver& d) {
        ++shown;
        EXPECT_EQ(d.Text(CSpecialDesignDlg::IDC_DEPTHS), "深度　 4.000 ～  8.000 間のﾗｲﾅｰﾌﾟﾚｰﾄ板厚は、");
        EXPECT_EQ(d.Text(CSpecialDesignDlg::IDC_MEMBER), "ﾗｲﾅｰﾌﾟﾚｰﾄ板厚＝6.0 mm");
        d.Click(IDCANCEL);
    });
    Recalculate();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
}

TEST_F(RecalcTest, TheRingQuestionComesOnlyWhenThePlatesAreStandard)
{
    BuildOvalProject(false);
    std::vector<Question> asked;
    SetSpecialDesignQuestion([&](int mode, double top, double bottom, double value) {
        asked.push_back({mode, top, bottom, value});
        return (int)IDCANCEL;
    });
    // A 3-m shaft takes H-125 rings as standard: the first section's H-150 is asked about, its
    // plates (any thickness above 2.4 m) are not.
    Recalculate();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, 1);
    EXPECT_DOUBLE_EQ(asked[0].zTop, 0.0);
    EXPECT_DOUBLE_EQ(asked[0].zBottom, 6.0);
    EXPECT_DOUBLE_EQ(asked[0].value, 150.0);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});

    // A rectangular shaft is never asked.
    asked.clear();
    BuildRectangularRingProject();
    g_DesignConditions.shortSide = 2.0;
    g_OuterFrames[0].linerPlate = 6;
    g_OuterFrames[1].ringSection = 8;
    Recalculate();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
}

// ---- the negative-stress question ------------------------------------------------------------

TEST_F(RecalcTest, ANegativePlateStressOfACircularShaftAsksWhetherToRedoTheOuterFrame)
{
    BuildCircularProject();
    // On 2.7-mm plates the pressure below 4 m passes the critical pressure of the ring (1.5 qa,
    // 93 kN/m²) and turns its moment over.
    g_DesignConditions.surcharge = 80;
    g_OuterFrames[0].linerPlate = g_OuterFrames[1].linerPlate = g_OuterFrames[2].linerPlate = 0;
    Doc()->m_bSpecialSections = 1;

    CHeadlessBackend::Get().AnswerMessageBox(IDYES);
    Recalculate();
    ASSERT_EQ(Boxes().size(), 1u);
    const RecordedMessageBox box = Boxes()[0];
    int first = 0;
    while (first < g_OuterFrameCount && !(g_OuterFrameResults[first].plateStress < 0)) ++first;
    ASSERT_LT(first, g_OuterFrameCount) << "the project must give a negative plate stress";
    CString expected;
    expected.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n外枠の再設定を行いますか？",
                    first + 1);
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.caption, "計算不可");
    EXPECT_EQ(box.Buttons(), (UINT)MB_YESNO);
    EXPECT_EQ(box.Icon(), (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);

    // No goes on with the results as they are.
    CHeadlessBackend::Get().AnswerMessageBox(IDNO);
    Recalculate();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
}

TEST_F(RecalcTest, APressureExactlyAtTheCriticalPressureOfACircularRingAsksAsWell)
{
    // At 4.5 m the 4.5-mm plates below 8 m carry less than their pressure; a modulus in the
    // stored range puts the ring's critical pressure on that pressure to the last bit, where the
    // amplified moment is infinite. Such results hold no number and were cleared after a walk
    // that had said nothing, so the report was never written and no one was told why.
    BuildCircularProject();
    g_DesignConditions.shortSide = g_DesignConditions.longSide = 4.5;
    Doc()->m_bSpecialSections = 1;
    SetUnit(CalcUnit::SI);
    const int last = g_OuterFrameCount - 1;
    ComputeOuterFrame();
    double modulus = g_DesignConditions.elasticModulus * g_FrameDesignPressures[last] /
                     g_OuterFrameResults[last].amplificationPressure;
    for (int ulp = 0; ulp < 64; ++ulp) modulus = std::nextafter(modulus, 0.0);
    bool found = false;
    for (int ulp = 0; ulp < 128 && !found; ++ulp, modulus = std::nextafter(modulus, 100.0)) {
        g_DesignConditions.elasticModulus = modulus;
        ComputeOuterFrame();
        found = g_FrameDesignPressures[last] == g_OuterFrameResults[last].amplificationPressure;
    }
    ASSERT_TRUE(found) << "no modulus puts the critical pressure on the design pressure";
    ASSERT_TRUE(std::isinf(g_OuterFrameResults[last].plateStress));

    CHeadlessBackend::Get().AnswerMessageBox(IDYES);
    Recalculate();
    ASSERT_EQ(Boxes().size(), 1u);
    CString expected;
    expected.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n外枠の再設定を行いますか？",
                    last + 1);
    EXPECT_EQ(Boxes()[0].text, expected);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
}

// ---- the results command -----------------------------------------------------------------------

TEST_F(RecalcTest, ResultsShowTheOverviewOrOfferTheRecalculation)
{
    BuildRectangularBeamProject();
    View()->BuildTree(g_ShaftShape);
    m_pagesShown.clear();
    CHeadlessBackend::Get().AnswerMessageBox(IDNO);
    Command(ID_SHOW_RESULTS);
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "未計算のﾃﾞｰﾀがあります。\n再計算を行いますか？");
    EXPECT_EQ(boxes.back().Buttons(), (UINT)MB_YESNO);
    EXPECT_EQ(boxes.back().Icon(), (UINT)MB_ICONEXCLAMATION);
    // No does nothing.
    EXPECT_TRUE(m_pagesShown.empty());
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 0);

    // Yes recalculates, which ends in the overview.
    CHeadlessBackend::Get().AnswerMessageBox(IDYES);
    Command(ID_SHOW_RESULTS);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);

    // With the results complete the overview opens at once.
    const size_t shown = boxes.size();
    m_pagesShown.clear();
    Command(ID_SHOW_RESULTS);
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), shown);
}

// ---- members that carry no load ----------------------------------------------------------------

namespace {

std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The bytes of a report holding the given tables of the summary, in SI units.
std::string SummaryTables(std::initializer_list<void (*)(CQorinFile&)> tables)
{
    testing_support::TempFolder folder;
    CQorinFile f;
    f.SetOutputFolder(folder.Path());
    const CString path = f.OpenReport("ZELKOSI.OUT");
    SetUnitLabels(0);
    for (auto table : tables) table(f);
    f.CloseReport();
    return testing_support::ReadFileBytes(path);
}

}  // namespace

// ---- a wale without bending --------------------------------------------------------------------

// The struts in plan stand where the vertical beams load the wales, so no wale bends. The
// recalculation still stores each level's envelope as a real result: its reactions, which the
// struts carry, moment and stress 0, passing; and the report's summary prints it so, unstarred.
TEST_F(RecalcTest, AWaleWithoutBendingKeepsItsReactionsAndPassesInTheReport)
{
    BuildOvalStrutsAtTheBeamsProject();
    Recalculate();
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
    ASSERT_EQ(g_StrutLevelCount, 3);
    const double reactions[] = {6.171, 20.470, 33.113};
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        const WaleResult& w = g_WaleEnvelope[l];
        EXPECT_NEAR(w.maxReaction, reactions[l], 0.0005);
        EXPECT_DOUBLE_EQ(w.maxReaction, g_StrutEnvelope[l].axialForce);
        EXPECT_EQ(w.maxMoment, 0);
        EXPECT_EQ(w.stress, 0);
        EXPECT_EQ(w.ok, 1);
        EXPECT_EQ(w.level, l);
        EXPECT_GT(w.sectionModulus, 0);
    }

    const std::string text = SummaryTables({WriteSummaryWaleTable});
    EXPECT_NE(text.find(" 1@c; 0.500@c;H-250@c;1@c;   6.171@c;   0.000@c;   0.0@c; 140.0@c;"), std::string::npos) << text;
    EXPECT_NE(text.find(" 2@c; 4.000@c;H-250@c;1@c;  20.470@c;   0.000@c;   0.0@c; 140.0@c;"), std::string::npos);
    EXPECT_NE(text.find(" 3@c; 7.000@c;H-250@c;1@c;  33.113@c;   0.000@c;   0.0@c; 140.0@c;"), std::string::npos);
    EXPECT_EQ(text.find("*"), std::string::npos);
}

// ---- struts that carry no force -----------------------------------------------------------------

// In a stiff clay the earth pressure clamps at 0 over the whole depth: every strut carries 0 in
// every step. The recalculation still stores each level's envelope as a real result, with the
// allowable stress its length gives (H-250 struts, i_y 63.2 mm), passing; and the report's
// summary prints it so, unstarred. Likewise the wales, where there are any.
TEST_F(RecalcTest, AStrutCarryingNoForcePassesInTheReport)
{
    struct Case {
        const char* name;
        void (*build)();
        int noWales;
        const char* allowable;  // σca of every level, by hand
    } cases[] = {
        // 3000 - 200 (the highest ring) - 2 x 300 (the beams) = 2200 mm, λ 34.81: 140 - 0.82 x 16.81
        {"oval without wales", [] { BuildOvalProject(true); }, 1, "126.2"},
        // - 2 x 250 (the wales) = 1700 mm, λ 26.90: 140 - 0.82 x 8.90
        {"oval with wales", [] { BuildOvalProject(true); }, 0, "132.7"},
        // 3000 - 50 (no rings) - 2 x 300 = 2350 mm, λ 37.18: 140 - 0.82 x 19.18
        {"rectangular on beams", BuildRectangularBeamProject, 1, "124.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        g_NoWales = c.noWales;
        testing_support::SetStiffClay();
        Recalculate();
        ASSERT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
        ASSERT_EQ(g_StrutLevelCount, 3);
        for (int s = 0; s < g_ConstructionStepCount; ++s)
            for (int j = 0; j < g_WaleCounts[s]; ++j) ASSERT_EQ(g_StrutResults[s][j].axialForce, 0) << s << j;
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(l);
            const StrutResult& r = g_StrutEnvelope[l];
            EXPECT_EQ(r.level, l);
            EXPECT_EQ(r.stress, 0);
            EXPECT_EQ(Formatted("%.1f", r.allowableStress), c.allowable);
            EXPECT_GT(r.strutLength, 0);
            EXPECT_EQ(r.ok, 1);
            if (c.noWales) continue;
            EXPECT_EQ(g_WaleEnvelope[l].level, l);
            EXPECT_EQ(g_WaleEnvelope[l].ok, 1);
            EXPECT_GT(g_WaleEnvelope[l].sectionModulus, 0);
        }

        const std::string text = c.noWales ? SummaryTables({WriteSummaryStrutTable})
                                           : SummaryTables({WriteSummaryStrutTable, WriteSummaryWaleTable});
        for (int l = 0; l < 3; ++l) {
            const std::string line = " " + std::to_string(l + 1) + "@c;" + Formatted("%6.3f", g_StrutLevels[l].depth) +
                                     "@c;H-250@c;1@c;   0.000@c;   0.0@c; " + c.allowable + "@c;";
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        EXPECT_EQ(text.find("*"), std::string::npos) << text;
    }
}

// ---- the limit-depth table -------------------------------------------------------------------

// The verdict of the limit-depth page on a table: whether its OK takes it, else the row (1-based)
// and column its message marks.
struct LimitDepthVerdict {
    int row = 0;  // 0: taken
    int column = 0;
    CString message;
};

LimitDepthVerdict LimitDepthPageVerdict(CZelkoDoc* doc)
{
    CLimitDepthDlg dlg;
    dlg.SetDocument(doc);
    std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, dlg.m_Rows);
    const size_t before = CHeadlessBackend::Get().MessageBoxes().size();
    LimitDepthVerdict verdict;
    CHeadlessBackend::Get().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
        d.Click(IDOK);
        if (d.Ended()) return;
        int col = -1, row = -1;
        dlg.m_Grid.GetCurrentCell(&col, &row);
        verdict.row = row - CLimitDepthDlg::kFirstRow + 1;
        verdict.column = col;
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    if (boxes.size() == before + 1) verdict.message = boxes.back().text;
    else EXPECT_EQ(boxes.size(), before + (verdict.row ? 1u : 0u));
    return verdict;
}

// A limit-depth table is judged alike by its page's OK, by the open and by the recalculation:
// a table the page takes keeps the stored results at open and is computed; a table it refuses
// opens with no valid result and stops the walk before any row is computed, naming the row the
// page marks (for values after an empty row, the first of them), the outer frame's results and
// page flag cleared and its page opened (限界深度 opens from it). The hand project's table holds
// rows 1 and 2 (plates without rings); each case changes it.
TEST_F(RecalcTest, ALimitDepthTableIsJudgedAlikeByItsPageTheOpenAndTheRecalculation)
{
    const char kNoPlate[] = "\"ﾗｲﾅｰ板厚\" が入力されていません。";
    const char kNoPitch[] = "\"間隔\" が入力されていません。";
    const char kRange[] = "\"間隔\" は 0.5 ～ 4.0 の範囲で入力してください。";
    const char kAfterEmpty[] = "未入力行の後に数値が入力されています。";
    const int plate = 1, ring = 2, pitch = 3;
    const LimitDepthRow empty{-1, -1, 0, 7, 7, 7};
    const int soft = kSoftPlate, stiff = kStiffPlate, h = 3;
    struct Case {
        const char* name;
        std::vector<std::pair<int, LimitDepthRow>> rows;  // 0-based row, what it holds
        int refusedRow;                                   // 1-based; 0 for a table the page takes
        int column;
        const char* message;
    } const cases[] = {
        // Pitches at and beyond the page's ends, and pitches that are no pitch.
        {"0.5 m", {{1, {soft, h, 0.5, 7, 7, 7}}}, 0, 0, nullptr},
        {"4.0 m", {{1, {soft, h, 4.0, 7, 7, 7}}}, 0, 0, nullptr},
        {"just below 0.5 m", {{1, {soft, h, 0.4999, 7, 7, 7}}}, 2, pitch, kRange},
        {"just beyond 4.0 m", {{1, {soft, h, 4.0001, 7, 7, 7}}}, 2, pitch, kRange},
        {"a millimetre", {{0, {stiff, h, 0.001, 7, 7, 7}}}, 1, pitch, kRange},
        {"a negative pitch", {{1, {soft, h, -1.0, 7, 7, 7}}}, 2, pitch, kRange},
        {"a ring without a pitch", {{1, {soft, h, 0.0, 7, 7, 7}}}, 2, pitch, kNoPitch},
        {"a pitch beside no ring", {{1, {soft, -1, 0.001, 7, 7, 7}}}, 0, 0, nullptr},
        {"a pitch alone in an empty row", {{2, {-1, -1, 9.0, 7, 7, 7}}}, 0, 0, nullptr},
        // Rings without plates, plates without rings.
        {"a ring without a plate", {{2, {-1, h, 1.0, 7, 7, 7}}}, 3, plate, kNoPlate},
        {"a ring without a plate in the first row", {{0, {-1, h, 1.0, 7, 7, 7}}}, 1, plate, kNoPlate},
        {"a ring without a plate or a pitch", {{2, {-1, h, 0.0, 7, 7, 7}}}, 3, plate, kNoPlate},
        {"every row a plate without a ring",
         {{2, {stiff, -1, 0, 7, 7, 7}}, {3, {soft, -1, 0, 7, 7, 7}}, {4, {stiff, -1, 0, 7, 7, 7}},
          {5, {soft, -1, 0, 7, 7, 7}}, {6, {stiff, -1, 0, 7, 7, 7}}, {7, {soft, -1, 0, 7, 7, 7}},
          {8, {stiff, -1, 0, 7, 7, 7}}, {9, {soft, h, 4.0, 7, 7, 7}}},
         0, 0, nullptr},
        {"no row at all", {{0, empty}, {1, empty}}, 0, 0, nullptr},
        // Rows after an empty row: the first of them is named, whatever it holds.
        {"a row after two empty rows", {{1, empty}, {3, {soft, h, 1.0, 7, 7, 7}}}, 4, plate, kAfterEmpty},
        {"the same with a pitch of 0", {{1, empty}, {3, {soft, h, 0.0, 7, 7, 7}}}, 4, plate, kAfterEmpty},
        {"a ring alone after an empty row", {{3, {-1, h, 1.0, 7, 7, 7}}}, 4, ring, kAfterEmpty},
        {"a row after a pitch alone", {{2, {-1, -1, 9.0, 7, 7, 7}}, {3, {stiff, -1, 0, 7, 7, 7}}}, 4, plate, kAfterEmpty},
        {"4.5 m in the tenth row", {{9, {soft, h, 4.5, 7, 7, 7}}}, 10, plate, kAfterEmpty},
        {"an empty first row", {{0, empty}}, 2, plate, kAfterEmpty},
        // The rows in use are judged first.
        {"a pitch beyond before rows after an empty row", {{1, {soft, h, 4.5, 7, 7, 7}}, {5, {stiff, -1, 0, 7, 7, 7}}},
         2, pitch, kRange},
    };
    RegisterDialogTemplates();
    testing_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCircularInGroundwater();
        Recalculate();
        ASSERT_TRUE(Doc()->AreResultsComplete());
        for (const auto& [row, stored] : c.rows) g_LimitDepthRows[row] = stored;
        LimitDepthRow table[kLimitDepthRows];
        std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, table);

        // The page: its OK on the table, which it then leaves as it was.
        const LimitDepthVerdict page = LimitDepthPageVerdict(Doc());
        EXPECT_EQ(page.row, c.refusedRow);
        if (c.refusedRow) {
            EXPECT_EQ(page.column, c.column);
            EXPECT_EQ(page.message, CString("不正な入力があります。\n") + c.message);
        }

        // The open: the stored results valid only beside a table the page takes, whose rows hold
        // what they give (as the page's OK leaves them: the rows above hold 7s); results set
        // aside are said to be, once.
        if (!c.refusedRow) ComputeStoredLimitDepths();
        const CString path = folder.File("table.zkr");
        ASSERT_TRUE(Doc()->OnSaveDocument(path));
        const size_t boxes = CHeadlessBackend::Get().MessageBoxes().size();
        ASSERT_TRUE(Doc()->OnOpenDocument(path));
        EXPECT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), boxes + (c.refusedRow ? 1 : 0));
        EXPECT_EQ(Doc()->AreResultsComplete(), c.refusedRow == 0);

        // The recalculation.
        Recalculate();
        if (!c.refusedRow) {
            for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
            EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
            EXPECT_TRUE(Doc()->AreResultsComplete());
            continue;
        }
        ASSERT_EQ(Boxes().size(), 1u);
        CString text;
        text.Format("[条件][外枠 限界深度 %d行目] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。", c.refusedRow);
        EXPECT_EQ(Boxes()[0].text, text);
        EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
        EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
        EXPECT_FALSE(Doc()->AreResultsComplete());
        // Nothing was computed from the table: every row keeps what it held.
        for (int i = 0; i < kLimitDepthRows; ++i) {
            EXPECT_EQ(g_LimitDepthRows[i].allowablePressure, table[i].allowablePressure) << i;
            EXPECT_EQ(g_LimitDepthRows[i].limitDepth, table[i].limitDepth) << i;
        }
    }
}

// A limit-depth row naming a member the catalogues do not hold, which the limit-depth page
// resets when it opens, stops the recalculation at the first such row, and nothing is computed
// from the table. The hand-worked circular shaft (see RecalculatedValuesTest): the stiff plate
// carries its buckling pressure 200 down to the shaft bottom, the soft one 60 down to 4.5 m. A
// ring of I 100 cm⁴ at a pitch of 0.5 m adds 200 cm⁴ a metre to the stiff plate's 400:
// 2 x 2.0·10⁸ x 6·10⁻⁶ / 8 = 300.
TEST_F(RecalcTest, ALimitDepthRowTheCataloguesCannotServeStopsTheRecalculationAtItsRow)
{
    BuildCircularInGroundwater();
    const int ring = 3;
    g_SteelSections[ring].inertia = 100.0;
    const LimitDepthRow sound{kStiffPlate, ring, 0.5, 7, 7, 7};
    const struct {
        const char* name;
        LimitDepthRow row;
    } cases[] = {
        {"plate beyond the catalogue", LimitDepthRow{g_LinerPlateCount, -1, 0, 7, 7, 7}},
        {"beyond the table", LimitDepthRow{kMaxLinerPlates + 5, -1, 0, 7, 7, 7}},
        {"ring beyond the catalogue", LimitDepthRow{2, g_SteelSectionCount, 0.5, 7, 7, 7}},
        {"plate beyond the table, with a ring", LimitDepthRow{kMaxLinerPlates + 5, 3, 1.0, 7, 7, 7}},
        {"no row of any catalogue", LimitDepthRow{-3, -1, 0, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_LimitDepthRows[2] = c.row;
        g_LimitDepthRows[3] = sound;
        LimitDepthRow table[kLimitDepthRows];
        std::copy(std::begin(g_LimitDepthRows), std::end(g_LimitDepthRows), table);
        Recalculate();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, CString("[条件][外枠 限界深度 3行目] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。"));
        EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_OUTER_FRAME});
        EXPECT_FALSE(Doc()->AreResultsComplete());
        // The indices stay as the user left them, and nothing was computed from the table.
        for (int i = 0; i < kLimitDepthRows; ++i) {
            EXPECT_EQ(g_LimitDepthRows[i].linerPlate, table[i].linerPlate) << i;
            EXPECT_EQ(g_LimitDepthRows[i].ringSection, table[i].ringSection) << i;
            EXPECT_EQ(g_LimitDepthRows[i].allowablePressure, table[i].allowablePressure) << i;
            EXPECT_EQ(g_LimitDepthRows[i].limitDepth, table[i].limitDepth) << i;
        }
    }

    // The row emptied, the sound one after it is computed.
    g_LimitDepthRows[2] = sound;
    g_LimitDepthRows[3] = LimitDepthRow{-1, -1, 0, 0, 0, 0};
    Recalculate();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    struct Served {
        int row;
        double allowable, limitDepth;
    } const served[] = {{0, 200, 6.0}, {1, 60, 4.5}, {2, 300, 6.0}};
    for (const Served& e : served) {
        SCOPED_TRACE(e.row);
        EXPECT_NEAR(g_LimitDepthRows[e.row].allowablePressure, e.allowable, 1e-6);
        EXPECT_NEAR(g_LimitDepthRows[e.row].limitDepth, e.limitDepth, 1e-9);
    }
}

}  // namespace

namespace {

int ImageOf(CZelkoView* view, UINT command)
{
    int image = -1, selected = -1;
    view->GetTreeCtrl().GetItemImage(view->CommandToItem(command), image, selected);
    return image;
}

TEST_F(RecalcTest, FromTheTreeItRecalculatesAndRefreshesTheIcons)
{
    BuildOvalProject(true);
    View()->BuildTree(g_ShaftShape);
    View()->RefreshTreeState();
    // Nothing is done yet: the pages after the outer frame cannot be opened.
    EXPECT_EQ(ImageOf(View(), ID_STRUTS), CZelkoView::kImageDisabled);

    CWindowDriver tree(View());
    tree.DoubleClickTreeItem(0, View()->CommandToItem(ID_RECALCULATE));
    AfxPumpMessages();
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_EQ(ImageOf(View(), ID_STRUTS), CZelkoView::kImagePage);

    m_pagesShown.clear();
    tree.DoubleClickTreeItem(0, View()->CommandToItem(ID_SHOW_RESULTS));
    AfxPumpMessages();
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
}

}  // namespace

namespace {

// What a program without windows calls after reading a project: the walk alone.
TEST_F(RecalcTest, TheWalkAloneReturnsTheFailedPageAndOpensNothing)
{
    BuildRectangularRingProject();
    Doc()->SetModifiedFlag(FALSE);
    EXPECT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    EXPECT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(g_ResultsValid[ResultStage::Joints], 1);

    g_JointBolts[0].boltCount = 100;
    const size_t before = CHeadlessBackend::Get().MessageBoxes().size();
    EXPECT_EQ(RecalculateModel(nullptr, Doc()), (UINT)ID_REINFORCEMENT_JOINTS);
    ASSERT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), before + 1);
    EXPECT_EQ(CHeadlessBackend::Get().MessageBoxes().back().text,
              "[条件][補強材継手部] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。");
    EXPECT_TRUE(m_pagesShown.empty());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Doc()->AreResultsComplete());
}

// The strut room the strut page and the recalculation check is the length the strut calculation
// computes (mm in SI units): between the wales under the highest ring, and between the beams
// alone under the allowance made where no section has a ring.
TEST_F(RecalcTest, TheStrutRoomCheckedIsTheLengthTheStrutsAreComputedWith)
{
    const struct {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"oval with wales and rings", [] { BuildOvalProject(true); g_NoWales = 0; }},
        {"rectangular without rings", [] { BuildRectangularBeamProject(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        ASSERT_EQ(RecalculateModel(nullptr, Doc()), 0u);
        ASSERT_GT(g_StrutLevelCount, 0);
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            double length = 0.0;
            ASSERT_TRUE(StrutClearLength(g_ProjectModel, g_StrutLevels[i].waleSection, length));
            EXPECT_NEAR(g_StrutEnvelope[i].strutLength, length * 1000, 1e-9) << i;
        }
    }
}

// Two beams a side placed on a long side of 9 m at 3 m (spans of 3 m each) recalculate; with the
// long side lowered to 6 m on the design-conditions page they stand on one another at L/2, and
// the walk stops at the outer frame, as opening the project judges it.
TEST_F(RecalcTest, BeamsLeftAtHalfALoweredLongSideStopTheWalkAtTheOuterFrame)
{
    BuildRectangularBeamProject();
    g_DesignConditions.longSide = 9.0;
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSpacing = 3.0;
    Doc()->SetModifiedFlag(FALSE);
    EXPECT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    EXPECT_TRUE(Doc()->AreResultsComplete());

    g_DesignConditions.longSide = 6.0;
    EXPECT_EQ(PageTheRecalculationStopsAt(), WalkPage::OuterFrame);
    const size_t before = CHeadlessBackend::Get().MessageBoxes().size();
    EXPECT_EQ(RecalculateModel(nullptr, Doc()), (UINT)ID_OUTER_FRAME);
    ASSERT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), before + 1);
    EXPECT_EQ(CHeadlessBackend::Get().MessageBoxes().back().text, "[条件][外枠] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。");
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
    EXPECT_FALSE(Doc()->AreResultsComplete());
}

}  // namespace
