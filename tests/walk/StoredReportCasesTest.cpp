// The paths of ordinary use the walk found, as named cases. The rule in each: after the path
// the results are either not complete (the report is refused until 再計算) or the report from
// the stored results is the recalculated report (the creation date aside). And the limit-depth
// page shows, whenever it opens, the rows for the settings it computes with.
#include <functional>
#include <sstream>

#include "dialogs/LimitDepthDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "dialogs/WaleDlg.h"
#include "model/ProjectModel.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/walk/PageWalk.h"

namespace {

const CString kDamaged = ZELKORA_SOURCE_DIR "/tests/batch/damaged/";

class StoredReportCases : public PageWalk {
protected:
    // Runs a path and adds what breaks the rule after it to the findings.
    void Expect(const std::string& name, const std::function<void()>& path)
    {
        SCOPED_TRACE(name);
        path();
        std::string what = Difference();
        if (!m_limitFindings.empty()) what = m_limitFindings.front() + (what.empty() ? "" : "; " + what);
        m_limitFindings.clear();
        if (!what.empty()) m_findings << name << ":\n  " << what << "\n";
    }

    // 外枠 縦梁本数(片側) set to `count`, OK.
    void BeamsPerSide(LPCTSTR count)
    {
        UI().OnDialog(COuterFrameDlg::IDD, [count](CDialogDriver& d) {
            ASSERT_TRUE(d.PickText(COuterFrameDlg::IDC_BEAM_COUNT, count));
            d.Click(IDOK);
        });
        Command(ID_OUTER_FRAME);
        ASSERT_EQ(g_VerticalBeamsPerSide, std::atoi(CString(count).ToUtf8().c_str()));
    }

    // A catalogue value typed over and registered (登録): the plate of that thickness, or the
    // section of that name, in column col.
    void TypeOverPlate(LPCTSTR thickness, int col, LPCTSTR value)
    {
        const double t = std::atof(CString(thickness).ToUtf8().c_str());
        TypeOverCatalogue<CLinerPlateCatalogueDlg>(
            ID_LINER_PLATE_CATALOGUE,
            [t](CInputGrid& g) { return RowWhere(g, [&](int r) { return std::atof(CellText(g, 1, r).ToUtf8().c_str()) == t; }); },
            col, [value](const CString&) { return CString(value); });
    }
    void TypeOverSection(LPCTSTR name, int col, LPCTSTR value)
    {
        const CString n(name);
        TypeOverCatalogue<CSteelSectionCatalogueDlg>(
            ID_STEEL_SECTION_CATALOGUE,
            [n](CInputGrid& g) {
                return RowWhere(g, [&](int r) {
                    CString text = CellText(g, 1, r);
                    text.Trim();
                    return text == n;
                });
            },
            col, [value](const CString&) { return CString(value); });
    }
    // The first row of the table that `is` takes, else a failure and -1.
    static int RowWhere(CInputGrid& g, const std::function<bool(int)>& is)
    {
        for (int r = g.GetFixedRowCount(); r < g.GetRowCount(); ++r)
            if (is(r)) return r;
        ADD_FAILURE() << "no catalogue row for the case";
        return -1;
    }

    std::ostringstream m_findings;
};

// The oracle raises no false alarm: every fixture as opened, recalculated, and saved and opened
// again prints from its stored results what the recalculation prints. Holds today and must hold
// after any mend.
TEST_F(StoredReportCases, EveryFixtureOpenedRecalculatedAndSavedHolds)
{
    for (const char* fixture : WalkFixtures()) {
        SCOPED_TRACE(fixture);
        OpenFixture(fixture);
        std::string what = Difference();
        EXPECT_TRUE(what.empty()) << "as opened: " << what;
        Do(WalkAction{WalkAction::Recalculate, 0});
        const bool recalculated = Doc()->AreResultsComplete();
        EXPECT_TRUE(recalculated) << "every fixture recalculates without a page refusing it";
        what = Difference();
        EXPECT_TRUE(what.empty()) << "recalculated: " << what;
        Do(WalkAction{WalkAction::SaveAndOpen, 0});
        // Saved right after its recalculation, a project opens holding its results.
        EXPECT_EQ(Doc()->AreResultsComplete(), recalculated) << "opened again";
        what = Difference();
        EXPECT_TRUE(what.empty()) << "opened again: " << what;
    }
}

// A rectangular shaft whose vertical beams change on the outer-frame page: the beam count
// decides which chapters print.
TEST_F(StoredReportCases, AVerticalBeamCountChangedOnTheOuterFramePage)
{
    Expect(u8"rectangular_beams.zkr: 外枠 縦梁本数 1 → 2, OK", [&] {
        OpenFixture("rectangular_beams.zkr");
        ASSERT_EQ(g_VerticalBeamsPerSide, 1);
        BeamsPerSide("2");
    });
    Expect(u8"rectangular_rings.zkr: 外枠 縦梁本数 0 → 1, OK", [&] {
        OpenFixture("rectangular_rings.zkr");
        ASSERT_EQ(g_VerticalBeamsPerSide, 0);
        BeamsPerSide("1");
    });
    EXPECT_EQ(m_findings.str(), "");
}

// Every fixture made each other shape on 立坑形式, OK, はい.
TEST_F(StoredReportCases, AShapeChangedOnTheShaftTypePage)
{
    const int ids[] = {CShaftTypeDlg::IDC_CIRCULAR, CShaftTypeDlg::IDC_OVAL, CShaftTypeDlg::IDC_RECTANGULAR};
    const char* names[] = {u8"円形", u8"小判形", u8"矩形"};
    for (const char* fixture : WalkFixtures())
        for (int shape = 0; shape < 3; ++shape) {
            OpenFixture(fixture);
            if (shape == g_ShaftShape) continue;
            Expect(std::string(fixture) + u8": 立坑形式 → " + names[shape] + u8", OK, はい", [&] {
                UI().OnDialog(CShaftTypeDlg::IDD, [&](CDialogDriver& d) {
                    d.Click(ids[shape]);
                    d.Click(IDOK);
                });
                Command(ID_SHAFT_TYPE);
                ASSERT_EQ(g_ShaftShape, shape);
            });
        }
    EXPECT_EQ(m_findings.str(), "");
}

// A member the projects name typed over and registered, then another project opened that was
// saved with results of the old member; and the catalogues handed beside the program.
TEST_F(StoredReportCases, ACatalogueValueChangedUnderAProjectSavedWithResults)
{
    Expect(u8"circular.zkr open: ﾗｲﾅｰﾌﾟﾚｰﾄ 4.5 mm Ａ 53.880 → 53.877, 登録; rectangular_beams.zkq opened", [&] {
        OpenFixture("circular.zkr");
        TypeOverPlate("4.5", 2, "53.877");
        OpenFixture("rectangular_beams.zkq");
    });
    RestoreCatalogues();
    Expect(u8"rectangular_beams.zkr open: ﾗｲﾅｰﾌﾟﾚｰﾄ 4.5 mm Ａ 53.880 → 53.877, 登録; circular.zkq opened", [&] {
        OpenFixture("rectangular_beams.zkr");
        TypeOverPlate("4.5", 2, "53.877");
        OpenFixture("circular.zkq");
    });
    RestoreCatalogues();
    Expect(u8"rectangular_rings.zkr open: 形鋼 H-250x250x9x14 ｉ_y 6.32 → 6.33, 登録; rectangular_beams.zkq opened", [&] {
        OpenFixture("rectangular_rings.zkr");
        TypeOverSection("H-250x250x9x14", 10, "6.33");
        OpenFixture("rectangular_beams.zkq");
    });
    RestoreCatalogues();
    Expect(u8"lp_data-plate-area-changed.bzi beside the program; rectangular_beams.zkq opened", [&] {
        UseCatalogue("lp_data.bzi", kDamaged + "lp_data-plate-area-changed.bzi");
        OpenFixture("rectangular_beams.zkq");
    });
    RestoreCatalogues();
    Expect(u8"hk_data-section-iy-changed.bzi beside the program; rectangular_beams.zkq opened", [&] {
        UseCatalogue("hk_data.bzi", kDamaged + "hk_data-section-iy-changed.bzi");
        OpenFixture("rectangular_beams.zkq");
    });
    RestoreCatalogues();
    EXPECT_EQ(m_findings.str(), "");
}

// The control: a catalogue value no stored result reads keeps the results complete, and the
// report from them is the recalculated one. Holds today and must hold after any mend.
TEST_F(StoredReportCases, ACatalogueValueNoStoredResultReadsKeepsTheResults)
{
    UseCatalogue("hk_data.bzi", kDamaged + "hk_data-ring-joint-plate-width-changed.bzi");
    OpenFixture("rectangular_rings.zkr");
    EXPECT_TRUE(Doc()->AreResultsComplete());
    const std::string what = Difference();
    EXPECT_TRUE(what.empty()) << what;
}

// Stored results within the tolerance of the recalculated ones, edited by hand so that the report
// would print them otherwise (a pitch count just under 4.0, a plate radius rounded to 1.53 where
// the recalculation gives 1.54): they hold, and print what the recalculation prints.
TEST_F(StoredReportCases, ResultsWithinTheToleranceButPrintedOtherwise)
{
    for (const char* name : {"project-joint-pitch-count-within-tolerance-prints-otherwise.zkq",
                             "project-plate-radius-within-tolerance-prints-otherwise.zkq"}) {
        Expect(std::string(name) + " opened", [&] { OpenProject(kDamaged + name); });
        EXPECT_TRUE(Doc()->AreResultsComplete()) << name;
    }
    EXPECT_EQ(m_findings.str(), "");
}

// 腹起しを使用しない unticked on a rectangular shaft, OK, saved and opened again: the load puts
// the setting back, the results computed with wales must not survive it.
TEST_F(StoredReportCases, WalesUsedOnARectangularShaftThenSavedAndOpenedAgain)
{
    Expect(u8"rectangular_beams.zkq: 腹起し 腹起しを使用しない unticked, OK, save, open again", [&] {
        OpenFixture("rectangular_beams.zkq");
        UI().OnDialog(CWaleDlg::IDD, [](CDialogDriver& d) {
            ASSERT_TRUE(d.Click(CWaleDlg::IDC_NO_WALES));
            d.Click(IDOK);
        });
        Command(ID_WALES);
        const CString path = m_folder.File("wales.zkq");
        ASSERT_TRUE(Doc()->OnSaveDocument(path));
        OpenProject(path);
    });
    EXPECT_EQ(m_findings.str(), "");
}

// Files whose inputs were changed by hand without their results.
TEST_F(StoredReportCases, InputsChangedByHandWithoutTheirResults)
{
    for (const char* name : {"project-thin-rings-stale-results.zkr", "project-spans-short-and-long.zkr"})
        Expect(std::string(name) + " opened", [&] { OpenProject(kDamaged + name); });
    EXPECT_EQ(m_findings.str(), "");
}

// A rectangular shaft on beams has no wale page: after an edit, the vertical-beam page computes
// its wales, and the pages' OK completes the results as the recalculation does.
TEST_F(StoredReportCases, ARectangularShaftOnBeamsCompletesThroughItsPages)
{
    for (const char* fixture : {"rectangular_beams.zkr", "rectangular_beams.zkq"}) {
        Expect(std::string(fixture) + u8": 施工ｽﾃｯﾌﾟ name changed, OK; 縦梁 OK; 切梁 OK", [&] {
            OpenFixture(fixture);
            Do(WalkAction{WalkAction::StepName, 1});
            ASSERT_EQ(g_ConstructionSteps[0].name, "一次掘削A");
            ASSERT_FALSE(Doc()->AreResultsComplete());
            Do(WalkAction{WalkAction::MemberPagesOk, 0});
            EXPECT_TRUE(Doc()->AreResultsComplete());
            EXPECT_EQ(IncompleteAfterPages(), "");
        });
    }
    // As an earlier program left such a project after its pages: the wales alone not valid.
    Expect(u8"rectangular_beams.zkr with its wale stage not valid: 縦梁 OK; 切梁 OK", [&] {
        OpenFixture("rectangular_beams.zkr");
        g_ResultsValid[ResultStage::Wales] = 0;
        Do(WalkAction{WalkAction::MemberPagesOk, 0});
        EXPECT_TRUE(Doc()->AreResultsComplete());
    });
    EXPECT_EQ(m_findings.str(), "");
}

// The limit-depth page opened twice from an outer-frame page whose beam count is not yet stored:
// each time it shows the rows its own trial calculation gives.
TEST_F(StoredReportCases, TheLimitDepthPageShowsTheRowsForTheSettingsItComputesWith)
{
    Expect(u8"rectangular_beams.zkr: 外枠 縦梁本数 → 2 (not stored), 限界深度 OK, 限界深度 again, OK", [&] {
        OpenFixture("rectangular_beams.zkr");
        Do(WalkAction{WalkAction::LimitDepth, 1});  // 1: the beam count changed, the page's OK
    });
    EXPECT_EQ(m_findings.str(), "");
}

}  // namespace

// A member of the open project's stored results typed over and registered (登録): its results
// are set aside at once, without the open's word (the user changed the member), and the project
// counts as modified. Saved and opened again, it opens as it was left, silently, its results
// still not valid; the recalculation brings them back and prints as it prints.
TEST_F(StoredReportCases, AMemberRegisteredUnderTheOpenProjectThenSavedAndOpenedAgain)
{
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    for (const char* fixture : {"rectangular_beams.zkr", "oval_free.zkq"}) {
        SCOPED_TRACE(fixture);
        OpenFixture(fixture);
        ASSERT_TRUE(Doc()->AreResultsComplete());
        size_t before = boxes.size();
        Do(WalkAction{WalkAction::PlateTypedOver, 0});
        EXPECT_EQ(boxes.size(), before);
        EXPECT_FALSE(Doc()->AreResultsComplete());
        EXPECT_TRUE(Doc()->IsModified());
        const std::vector<int> left(g_ResultsValid, g_ResultsValid + kResultStages);
        EXPECT_EQ(left[ResultStage::OuterFrame], 0);

        before = boxes.size();
        Do(WalkAction{WalkAction::SaveAndOpen, 0});
        EXPECT_EQ(boxes.size(), before);
        EXPECT_EQ(std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages), left);
        EXPECT_FALSE(Doc()->AreResultsComplete());
        Do(WalkAction{WalkAction::Recalculate, 0});
        ASSERT_TRUE(Doc()->AreResultsComplete());
        EXPECT_EQ(Difference(), "");
        RestoreCatalogues();
    }
}
