// The limit-depth table, printed with the outer frame's results, follows the settings stored in
// ordinary use of the pages on the circular fixture (stored with the bending-and-compression
// check ticked): whenever the report may print from stored results, every row in use holds what
// a recalculation of the project gives, in the project's unit system. The paths: the limit-depth
// page's OK, then the outer-frame page cancelled; the outer-frame page's OK with the check
// changed; an earlier page changed, then the outer-frame page's OK; the unit system switched,
// then the pages stored again.
#include <cmath>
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

    // The rule: the report may print from the stored results, and then every row in use holds
    // what the recalculation gives.
    void ExpectTheStoredTableIsTheRecalculatedOne()
    {
        ASSERT_TRUE(Doc()->AreResultsComplete());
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
