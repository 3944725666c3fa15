// The report command: refused without complete results, nothing after a cancelled dialog, and
// no report when the work folder or the shape drawing fails, so a report never carries the
// drawing of an earlier project.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/DialogTemplates.h"
#include "calc/Enums.h"
#include "dialogs/ReportOutputDlg.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

class ReportCommandTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UseDataFolder();
        ASSERT_TRUE(Start());
        // A circular shaft needs the pressures and the outer frame.
        g_ResultsValid[ResultStage::Pressures] = 1;
        g_ResultsValid[ResultStage::OuterFrame] = 1;
        ReportSteps steps;
        steps.runDialog = [this] {
            ++m_dialogs;
            return m_dialogAnswer;
        };
        steps.writeShapeDrawing = [this](const CString& path, int special) {
            m_drawingPath = path;
            m_drawingSpecial = special;
            if (!m_drawingWorks) return FALSE;
            testing_support::WriteFileBytes(path, "0\nEOF\n");
            return TRUE;
        };
        steps.writeReport = [this](CZelkoDoc* doc, int unit) {
            m_reportDoc = doc;
            m_reportUnit = unit;
            m_reportSawDrawing = AfxFileExists(m_drawingPath);
            ++m_reports;
        };
        SetReportSteps(steps);
    }

    int m_dialogs = 0, m_reports = 0, m_reportUnit = -1, m_drawingSpecial = -1;
    int m_dialogAnswer = IDOK;
    BOOL m_drawingWorks = TRUE, m_reportSawDrawing = FALSE;
    CString m_drawingPath;
    CZelkoDoc* m_reportDoc = nullptr;
};

TEST_F(ReportCommandTest, CompleteResultsGiveTheDrawingInTheWorkFolderThenTheReport)
{
    struct Case {
        int unit, special, reportUnit;
    } cases[] = {{UnitSystem::SI, 0, 0}, {UnitSystem::Conventional, 1, 1}};
    for (const Case& c : cases) {
        g_UnitSystem = c.unit;
        Doc()->m_bSpecialDesign = c.special;
        Command(ID_REPORT_OUTPUT);
        EXPECT_EQ(m_folder.File("Tmp/keijyo.dxf"), m_drawingPath);
        EXPECT_EQ(c.special, m_drawingSpecial);
        EXPECT_EQ(Doc(), m_reportDoc);
        EXPECT_EQ(c.reportUnit, m_reportUnit);
        EXPECT_TRUE(m_reportSawDrawing);
    }
    EXPECT_EQ(2, m_reports);
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

TEST_F(ReportCommandTest, IncompleteResultsAreRefusedBeforeTheDialog)
{
    struct Case {
        const char* name;
        int shape;
        int rings;
        std::vector<int> missing;
    } cases[] = {
        {"circular without the outer frame", ShaftShape::Circular, 0, {ResultStage::OuterFrame}},
        {"rectangular with rings without the joints", ShaftShape::Rectangular, 1, {ResultStage::Joints}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int& valid : g_ResultsValid) valid = 1;
        for (int stage : c.missing) g_ResultsValid[stage] = 0;
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = 0;
        g_HasReinforcementRings = c.rings;
        size_t boxes = UI().MessageBoxes().size();
        Command(ID_REPORT_OUTPUT);
        ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
        EXPECT_EQ(CString("計算結果がありません。再計算を実行してください。"), UI().MessageBoxes().back().text);
        EXPECT_EQ(0, m_dialogs);
    }
}

TEST_F(ReportCommandTest, ACancelledDialogWritesNothing)
{
    m_dialogAnswer = IDCANCEL;
    Command(ID_REPORT_OUTPUT);
    EXPECT_EQ(1, m_dialogs);
    EXPECT_TRUE(m_drawingPath.IsEmpty());
    EXPECT_EQ(0, m_reports);
}

TEST_F(ReportCommandTest, AWorkFolderThatCannotBeMadeStopsTheCommandAfterItsMessage)
{
    testing_support::WriteFileBytes(m_folder.File("Tmp"), "a file where the folder belongs");
    testing_support::TempFolder elsewhere;
    AfxSetCurrentFolder(elsewhere.Path());
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("Error No 17\n\nフォルダの作成に失敗しました。"), UI().MessageBoxes()[0].text);
    EXPECT_TRUE(m_drawingPath.IsEmpty());
    EXPECT_EQ(0, m_reports);
    EXPECT_FALSE(AfxFileExists(elsewhere.File("keijyo.dxf")));
}

TEST_F(ReportCommandTest, AFailedDrawingStopsTheCommandAndLeavesNoEarlierDrawingBehind)
{
    // The drawing of an earlier project lies in the work folder.
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(1, m_reports);
    m_drawingWorks = FALSE;
    Command(ID_REPORT_OUTPUT);
    EXPECT_EQ(1, m_reports);
    EXPECT_FALSE(AfxFileExists(m_folder.File("Tmp/keijyo.dxf")));
}

TEST_F(ReportCommandTest, TheProgramsReportStepsOpenTheReportOutputDialog)
{
    RegisterProgramCommands();
    RegisterDialogTemplates();
    View()->RefreshTreeState();
    EXPECT_TRUE(MenuItemEnabled(ID_REPORT_OUTPUT));
    int image = -1, selected = -1;
    View()->GetTreeCtrl().GetItemImage(View()->CommandToItem(ID_REPORT_OUTPUT), image, selected);
    EXPECT_EQ(CZelkoView::kImageReport, image);
    BOOL shown = FALSE;
    UI().OnDialog(CReportOutputDlg::IDD, [&](CDialogDriver& d) {
        shown = TRUE;
        d.Close();
    });
    Command(ID_REPORT_OUTPUT);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(AfxFileExists(m_folder.File("Tmp/keijyo.dxf")));

    // Beside this program there is no table of plate divisions: the drawing fails with its
    // message and no report follows.
    testing_support::TempFolder reports;
    size_t boxes = UI().MessageBoxes().size();
    {
        testing_support::EnvironmentOverride tmp("TMPDIR", reports.Path());
        UI().OnDialog(CReportOutputDlg::IDD, [&](CDialogDriver& d) { d.Click(IDOK); });
        Command(ID_REPORT_OUTPUT);
    }
    ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
    EXPECT_EQ(0, UI().MessageBoxes().back().text.Find("ERROR: ファイル未定義"));
    EXPECT_FALSE(AfxFileExists(m_folder.File("Tmp/keijyo.dxf")));
    std::string reportsOs;
    AfxPathToOs(reports.Path(), reportsOs);
    EXPECT_TRUE(std::filesystem::is_empty(reportsOs));
}

}  // namespace
