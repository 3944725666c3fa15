// A shaft whose struts in plan stand where the vertical beams load the wales: every wale hands
// its loads straight to the struts and carries no bending. The pages show each level's wale as
// the result it is (its reactions, moment and stress 0, passing) and the automatic design gives
// each level the first candidate, as they would for any wale that holds.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"

namespace {

// The reactions of the three levels, kN, as the strut tables carry them.
const char* const kReactions[] = {"6.171", "20.470", "33.113"};

class WaleWithoutBendingTest : public ResultProjectTest {
protected:
    void SetUp() override
    {
        ResultProjectTest::SetUp();
        UseRecalculatedProject(testing_support::BuildOvalStrutsAtTheBeamsProject);
        ASSERT_EQ(g_StrutLevelCount, 3);
    }
};

// Rows 2 to 4 of a level table: reaction in column 5, moment in 6, stress in 7 (marked when the
// wale fails).
void ExpectPassingLevels(CInputGrid& g)
{
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(CellText(g, 5, l + 2), kReactions[l]);
        EXPECT_EQ(CellText(g, 6, l + 2), "0.000");
        EXPECT_EQ(CellText(g, 7, l + 2), "0.0");
        EXPECT_EQ(g.GetCellMark(7, l + 2), 0);
    }
}

}  // namespace

TEST_F(WaleWithoutBendingTest, TheWaleResultSummaryShowsEachLevelsReactionsAndPasses)
{
    int opened = 0;
    UI().OnDialog(CWaleResultDlg::IDD, [&](CDialogDriver& d) {
        ++opened;
        ExpectPassingLevels(static_cast<CWaleResultDlg*>(d.Dialog())->m_Grid);
        d.Click(IDOK);
    });
    RunPage<CWaleDlg>([](CDialogDriver& d, CWaleDlg&) {
        d.Click(CWaleDlg::IDC_RESULTS);
        d.Close();
    });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WaleWithoutBendingTest, TheResultsOverviewShowsTheSameReactionsForWalesAndStruts)
{
    CResultOverviewDlg dlg;
    int opened = 0;
    UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
        ++opened;
        ExpectPassingLevels(dlg.GridOf(OverviewTabKind::WaleTable));
        CResultGrid& struts = dlg.GridOf(OverviewTabKind::StrutTable);
        for (int l = 0; l < 3; ++l) EXPECT_EQ(CellText(struts, 5, l + 2), kReactions[l]) << l;
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(opened, 1);
}

TEST_F(WaleWithoutBendingTest, AutomaticDesignGivesEveryLevelTheFirstCandidateOnce)
{
    // Two candidates and stacks up to three: a wale without bending takes the first, once.
    g_WaleCandidateCount = 2;
    g_WaleCandidates[0] = 3;  // H-175
    g_WaleCandidates[1] = 5;  // H-250
    g_WaleMaxStack = 3;
    UI().OnDialog(CWaleAutoDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    UI().AnswerMessageBox(IDYES);
    RunPage<CWaleDlg>([](CDialogDriver& d, CWaleDlg& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(CellText(page.m_Grid, CWaleDlg::kMemberCol, l + 1).Right(5), "H-175") << l;
            EXPECT_EQ(CellText(page.m_Grid, CWaleDlg::kCountCol, l + 1), "1") << l;
        }
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
}
