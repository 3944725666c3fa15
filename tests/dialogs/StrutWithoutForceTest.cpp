// Shafts in a stiff clay, whose earth pressure clamps at 0 over the whole depth: every strut
// carries 0 in every step. The pages show each level's strut as the result it is (force and
// stress 0 below the allowable stress its length gives, unmarked) and the automatic design
// gives each level the first candidate once, as they would for any strut that holds.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

struct Shaft {
    const char* name;
    void (*build)();
    const char* allowable;  // σca of every level (H-250 struts), as the recalculation test works it out
};

const Shaft kShafts[] = {
    {"oval without wales",
     [] {
         testing_support::BuildOvalProject(true);
         testing_support::SetStiffClay();
     },
     "126.2"},
    {"oval with wales",
     [] {
         testing_support::BuildOvalProject(true);
         g_NoWales = 0;
         testing_support::SetStiffClay();
     },
     "132.7"},
    {"rectangular on vertical beams",
     [] {
         testing_support::BuildRectangularBeamProject();
         testing_support::SetStiffClay();
     },
     "124.3"},
};

using StrutWithoutForceTest = ResultProjectTest;

// Rows 2 to 4 of a strut level table: force in column 5, stress in 6 (marked when the strut
// fails), allowable stress in 7.
void ExpectPassingLevels(CInputGrid& g, const char* allowable)
{
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(CellText(g, 5, l + 2), "0.000");
        EXPECT_EQ(CellText(g, 6, l + 2), "0.0");
        EXPECT_EQ(g.GetCellMark(6, l + 2), 0);
        EXPECT_EQ(CellText(g, 7, l + 2), allowable);
    }
}

}  // namespace

TEST_F(StrutWithoutForceTest, TheStrutResultPageAndTheOverviewShowEachLevelPassing)
{
    for (const Shaft& shaft : kShafts) {
        SCOPED_TRACE(shaft.name);
        UseRecalculatedProject(shaft.build);
        ASSERT_EQ(g_StrutLevelCount, 3);
        int opened = 0;
        UI().OnDialog(CStrutResultDlg::IDD, [&](CDialogDriver& d) {
            ++opened;
            ExpectPassingLevels(static_cast<CStrutResultDlg*>(d.Dialog())->m_Grid, shaft.allowable);
            d.Click(IDOK);
        });
        RunPage<CStrutDlg>([](CDialogDriver& d, CStrutDlg&) {
            d.Click(CStrutDlg::IDC_RESULTS);
            d.Close();
        });
        EXPECT_EQ(opened, 1);

        CResultOverviewDlg overview;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            ++opened;
            ExpectPassingLevels(overview.GridOf(OverviewTabKind::StrutTable), shaft.allowable);
            d.Click(IDOK);
        });
        overview.DoModal();
        EXPECT_EQ(opened, 2);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(StrutWithoutForceTest, AutomaticDesignGivesEveryLevelTheFirstCandidateOnce)
{
    for (const Shaft& shaft : kShafts) {
        SCOPED_TRACE(shaft.name);
        UseRecalculatedProject(shaft.build);
        // Two candidates and stacks up to three: a strut without force takes the first, once.
        g_StrutCandidateCount = 2;
        g_StrutCandidates[0] = 3;  // H-175
        g_StrutCandidates[1] = 5;  // H-250
        g_StrutMaxStack = 3;
        UI().OnDialog(CStrutAutoDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        UI().AnswerMessageBox(IDYES);
        RunPage<CStrutDlg>([](CDialogDriver& d, CStrutDlg& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            for (int l = 0; l < 3; ++l) {
                EXPECT_EQ(CellText(page.m_Grid, CStrutDlg::kMemberCol, l + 1).Right(5), "H-175") << l;
                EXPECT_EQ(CellText(page.m_Grid, CStrutDlg::kCountCol, l + 1), "1") << l;
            }
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
    }
}
