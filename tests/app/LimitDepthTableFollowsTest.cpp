// The limit-depth table, printed with the outer frame's results, follows the settings stored in
// ordinary use of the pages on the circular fixture (stored with the bending-and-compression
// check ticked): whenever the report may print from stored results, every row in use holds what
// a recalculation of the project gives, in the project's unit system. The paths: the limit-depth
// page's OK, then the outer-frame page cancelled; the outer-frame page's OK with the check
// changed; an earlier page changed, then the outer-frame page's OK; the unit system switched,
// then the pages stored again. And the limit-depth page, opened from an outer-frame page whose
// settings are not stored yet, shows its rows as those settings give them each time it opens.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

class LimitDepthTableFollowsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterDialogTemplates();
        UseDataFolder();
        ASSERT_TRUE(Start());
        RegisterProgramCommands();
        ASSERT_TRUE(Doc()->OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/circular.zkr"));
        ASSERT_TRUE(Doc()->AreResultsComplete());
        ASSERT_EQ(g_BendingCompressionCheck, 1);
        std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, m_atOpen);
        m_soundBytes = Save("sound.zkr");
    }

    std::string Save(LPCTSTR name)
    {
        const CString path = m_folder.File(name);
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        return testing_support::ReadFileBytes(path);
    }

    // The table a recalculation of the project as it stands gives; the project stays as it is.
    std::vector<LimitDepthRow> RecalculatedTable()
    {
        const auto stored = std::make_unique<ProjectModel>(g_ProjectModel);
        const size_t boxes = UI().MessageBoxes().size();
        EXPECT_EQ(RecalculateModel(nullptr, Doc()), 0u);
        EXPECT_EQ(UI().MessageBoxes().size(), boxes);
        std::vector<LimitDepthRow> rows(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows);
        g_ProjectModel = *stored;
        return rows;
    }

    // The rule: the outer-frame results, which the table belongs to, still hold once the stored
    // results are judged (a shaft on vertical beams may wait for its member stages), and then
    // every row in use holds what the recalculation gives.
    void ExpectTheStoredTableIsTheRecalculatedOne()
    {
        Doc()->AreResultsComplete();
        ASSERT_TRUE(g_ResultsValid[ResultStage::OuterFrame]);
        const std::vector<LimitDepthRow> recalculated = RecalculatedTable();
        ASSERT_NE(g_LimitDepthRows[0].linerPlate, -1);
        for (int i = 0; i < kLimitDepthRows && g_LimitDepthRows[i].linerPlate != -1; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(g_LimitDepthRows[i].limitDepth, recalculated[i].limitDepth, 1e-9);
            EXPECT_NEAR(g_LimitDepthRows[i].lateralPressure, recalculated[i].lateralPressure, 1e-9);
            EXPECT_NEAR(g_LimitDepthRows[i].allowablePressure, recalculated[i].allowablePressure, 1e-9);
        }
    }

    bool TableAsAtOpen() const
    {
        for (int i = 0; i < kLimitDepthRows; ++i) {
            const LimitDepthRow &a = g_LimitDepthRows[i], &b = m_atOpen[i];
            if (a.limitDepth != b.limitDepth || a.lateralPressure != b.lateralPressure ||
                a.allowablePressure != b.allowablePressure)
                return false;
        }
        return true;
    }

    // The outer-frame page with the check unticked: 限界深度 and its OK first when asked, then
    // the page's OK or Cancel.
    void RunOuterFrame(bool untick, bool limitPage, bool pageOk)
    {
        if (limitPage) UI().OnDialog(CLimitDepthDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        UI().OnDialog(COuterFrameDlg::IDD, [=](CDialogDriver& d) {
            if (untick) d.Click(COuterFrameDlg::IDC_BENDING_CHECK);
            if (limitPage) d.Click(COuterFrameDlg::IDC_LIMIT_DEPTH);
            d.Click(pageOk ? IDOK : IDCANCEL);
        });
        Command(ID_OUTER_FRAME);
    }

    // The outputs the limit-depth page shows for the rows in use (as stored in the project),
    // each cell as it reads.
    static std::vector<CString> ShownOutputs(CDialogDriver& d)
    {
        CLimitDepthGrid& grid = static_cast<CLimitDepthDlg*>(d.Dialog())->m_Grid;
        std::vector<CString> cells;
        for (int i = 0; i < kLimitDepthRows && g_LimitDepthRows[i].linerPlate != -1; ++i) {
            for (int c = 4; c <= 6; ++c) {
                CString text;
                grid.GetCellText(c, CLimitDepthDlg::kFirstRow + i, text);
                cells.push_back(text);
            }
        }
        return cells;
    }

    // The outputs of the stored rows in use in the order ShownOutputs reads them.
    static std::vector<double> StoredOutputs(const LimitDepthRow* rows)
    {
        std::vector<double> values;
        for (int i = 0; i < kLimitDepthRows && rows[i].linerPlate != -1; ++i)
            for (double v : {rows[i].limitDepth, rows[i].lateralPressure, rows[i].allowablePressure}) values.push_back(v);
        return values;
    }

    // Whether the cells read as the values, to the three decimals they show.
    static bool ShownAs(const std::vector<CString>& cells, const std::vector<double>& values)
    {
        if (cells.size() != values.size()) return false;
        for (size_t k = 0; k < cells.size(); ++k)
            if (cells[k].IsEmpty() || std::fabs(std::atof(cells[k]) - values[k]) > 0.0005) return false;
        return true;
    }

    LimitDepthRow m_atOpen[kLimitDepthRows];
    std::string m_soundBytes;
};

}  // namespace

TEST_F(LimitDepthTableFollowsTest, TheLimitPagesOkThenTheOuterFramePageCancelledLeavesTheStoredTable)
{
    RunOuterFrame(true, true, false);
    EXPECT_EQ(g_BendingCompressionCheck, 1);
    EXPECT_TRUE(TableAsAtOpen());
    EXPECT_FALSE(Doc()->IsModified());
    ExpectTheStoredTableIsTheRecalculatedOne();
    EXPECT_EQ(Save("after.zkr"), m_soundBytes);
}

TEST_F(LimitDepthTableFollowsTest, TheOuterFramePagesOkWithTheCheckChangedComputesTheTable)
{
    for (const bool limitPage : {false, true}) {
        SCOPED_TRACE(limitPage ? "with the limit-depth page's OK" : "the page alone");
        ASSERT_TRUE(Doc()->OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/circular.zkr"));
        RunOuterFrame(true, limitPage, true);
        EXPECT_EQ(g_BendingCompressionCheck, 0);
        EXPECT_FALSE(TableAsAtOpen());
        ExpectTheStoredTableIsTheRecalculatedOne();
    }
}

TEST_F(LimitDepthTableFollowsTest, AnEarlierPageChangedThenTheOuterFramePagesOkComputesTheTable)
{
    ASSERT_EQ(g_ConstantPressureBelow, 0);
    UI().OnDialog(CSoilConditionsDlg::IDD, [](CDialogDriver& d) {
        d.Click(CSoilConditionsDlg::IDC_CONSTANT_BELOW);
        d.Type(CSoilConditionsDlg::IDC_DEPTH, "3.000");
        d.Click(IDOK);
    });
    Command(ID_SOIL_CONDITIONS);
    ASSERT_EQ(g_ConstantPressureBelow, 1);
    EXPECT_FALSE(Doc()->AreResultsComplete());
    RunOuterFrame(false, false, true);
    EXPECT_FALSE(TableAsAtOpen());
    ExpectTheStoredTableIsTheRecalculatedOne();
}

TEST_F(LimitDepthTableFollowsTest, TheUnitSystemSwitchedThenThePagesStoredAgainComputesTheTable)
{
    UI().OnDialog(CShaftTypeDlg::IDD, [](CDialogDriver& d) {
        d.Pick(CShaftTypeDlg::IDC_UNIT, 0);  // 従来単位
        d.Click(IDOK);
    });
    Command(ID_SHAFT_TYPE);
    ASSERT_EQ(g_UnitSystem, UnitSystem::Conventional);
    const UINT layers = g_EarthPressureMethod == EarthPressureMethod::AtRest ? (UINT)CSoilLayerAtRestDlg::IDD
                                                                              : (UINT)CSoilLayerCoulombDlg::IDD;
    UI().OnDialog(layers, [](CDialogDriver& d) { d.Click(IDOK); });
    Command(ID_SOIL_LAYERS);
    RunOuterFrame(false, false, true);
    // 58.295 kN/m² stored at 6.5 m is 5.830 tf/m².
    EXPECT_NEAR(g_LimitDepthRows[0].lateralPressure, 5.8295, 0.0005);
    ExpectTheStoredTableIsTheRecalculatedOne();
}

// The outer-frame page with a setting changed and not stored, 限界深度 twice (OK each time), then
// the outer-frame page's OK or Cancel. Each opening shows the rows as the page's settings give
// them (what 仮算出 shows, not the stored table of other settings), while the project keeps its
// table computed with the stored settings until the outer-frame page stores its own: then it
// holds what the page showed, as the recalculation gives it.
TEST_F(LimitDepthTableFollowsTest, TheLimitPageShowsTheRowsForTheOuterFramePagesSettingsEachTimeItOpens)
{
    const struct {
        const char* fixture;
        const char* change;
        std::function<void(CDialogDriver&)> set;  // none: the page as it opens
    } changes[] = {
        {"rectangular_beams.zkr", "nothing changed", nullptr},
        {"circular.zkr", "check unticked", [](CDialogDriver& d) { d.Click(COuterFrameDlg::IDC_BENDING_CHECK); }},
        {"rectangular_beams.zkr", "2 beams per side",
         [](CDialogDriver& d) { d.PickText(COuterFrameDlg::IDC_BEAM_COUNT, "2"); }},
    };
    for (const auto& c : changes) {
        for (const bool pageOk : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.fixture << ", " << c.change << (pageOk ? ", OK" : ", Cancel"));
            ASSERT_TRUE(Doc()->OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + c.fixture));
            ASSERT_TRUE(Doc()->AreResultsComplete());
            const auto stored = std::make_unique<ProjectModel>(g_ProjectModel);
            const size_t boxes = UI().MessageBoxes().size();
            std::vector<CString> shown[2];
            for (std::vector<CString>& opening : shown) {
                UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
                    opening = ShownOutputs(d);
                    d.Click(CLimitDepthDlg::IDC_TRIAL);
                    EXPECT_EQ(ShownOutputs(d), opening) << "the trial shows other rows";
                    d.Click(IDOK);
                });
            }
            UI().OnDialog(COuterFrameDlg::IDD, [&](CDialogDriver& d) {
                if (c.set) c.set(d);
                for (int opening = 0; opening < 2; ++opening) {
                    d.Click(COuterFrameDlg::IDC_LIMIT_DEPTH);
                    // Stored computed with the stored settings, as they were.
                    EXPECT_EQ(StoredOutputs(g_LimitDepthRows), StoredOutputs(stored->limitDepthRows)) << opening;
                }
                d.Click(pageOk ? IDOK : IDCANCEL);
            });
            Command(ID_OUTER_FRAME);
            EXPECT_EQ(UI().MessageBoxes().size(), boxes);
            ASSERT_FALSE(shown[0].empty());
            EXPECT_EQ(ShownAs(shown[0], StoredOutputs(stored->limitDepthRows)), !c.set);
            EXPECT_EQ(shown[1], shown[0]);
            if (pageOk) {
                EXPECT_TRUE(ShownAs(shown[1], StoredOutputs(g_LimitDepthRows)));
            } else {
                EXPECT_EQ(g_VerticalBeamsPerSide, stored->verticalBeamsPerSide);
                EXPECT_EQ(g_BendingCompressionCheck, stored->bendingCompressionCheck);
                EXPECT_EQ(StoredOutputs(g_LimitDepthRows), StoredOutputs(stored->limitDepthRows));
            }
            ExpectTheStoredTableIsTheRecalculatedOne();
        }
    }
}
