// The report command: refused without complete results (also those an open marked as not valid),
// nothing after a cancelled dialog; the shape drawing in the work folder (beside the program, or
// the user's own folder when the program's folder cannot be written), and the report also when
// the drawing fails, then without it and with no drawing or quantities of an earlier project.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/DialogTemplates.h"
#include "calc/Enums.h"
#include "dialogs/ReportOutputDlg.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/app/ShellFixture.h"

namespace {

class ReportCommandTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UseDataFolder();
        ASSERT_TRUE(Start());
        // A circular shaft with complete results, as the program saves it.
        OpenFixture("circular.zkr");
        ReportSteps steps;
        steps.runDialog = [this] {
            ++m_dialogs;
            return m_dialogAnswer;
        };
        steps.writeShapeDrawing = [this](const CString& path, int special) {
            m_drawingPath = path;
            m_drawingSpecial = special;
            // A drawing counts what it draws, also one that fails at its end.
            g_BoltsM16x30 = 48;
            if (!m_drawingWorks) return FALSE;
            testing_support::WriteFileBytes(path, "0\nEOF\n");
            return TRUE;
        };
        steps.writeReport = [this](CZelkoDoc* doc, int unit, BOOL drawingWritten) {
            m_reportDoc = doc;
            m_reportUnit = unit;
            m_reportDrawingWritten = drawingWritten;
            m_reportSawDrawing = !m_drawingPath.IsEmpty() && AfxFileExists(m_drawingPath);
            m_reportBolts = g_BoltsM16x30;
            ++m_reports;
        };
        SetReportSteps(steps);
    }

    void OpenFixture(const char* name)
    {
        ASSERT_TRUE(Doc()->OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name));
        ASSERT_TRUE(Doc()->AreResultsComplete());
    }

    int m_dialogs = 0, m_reports = 0, m_reportUnit = -1, m_drawingSpecial = -1, m_reportBolts = -1;
    int m_dialogAnswer = IDOK;
    BOOL m_drawingWorks = TRUE, m_reportSawDrawing = FALSE, m_reportDrawingWritten = FALSE;
    CString m_drawingPath;
    CZelkoDoc* m_reportDoc = nullptr;
    // The user's own folders: never the real ones of whoever runs the tests.
    testing_support::TempFolder m_cache;
    testing_support::EnvironmentOverride m_cacheVariable{"XDG_CACHE_HOME", m_cache.Path()};
};

TEST_F(ReportCommandTest, CompleteResultsGiveTheDrawingInTheWorkFolderThenTheReport)
{
    struct Case {
        const char* project;
        int special, reportUnit;
    } cases[] = {{"circular.zkr", 0, 0}, {"circular.zkq", 1, 1}};
    for (const Case& c : cases) {
        OpenFixture(c.project);
        Doc()->m_bSpecialDesign = c.special;
        Command(ID_REPORT_OUTPUT);
        EXPECT_EQ(m_folder.File("Tmp/keijyo.dxf"), m_drawingPath);
        EXPECT_EQ(c.special, m_drawingSpecial);
        EXPECT_EQ(Doc(), m_reportDoc);
        EXPECT_EQ(c.reportUnit, m_reportUnit);
        EXPECT_TRUE(m_reportSawDrawing);
        EXPECT_TRUE(m_reportDrawingWritten);
        EXPECT_EQ(48, m_reportBolts);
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

TEST_F(ReportCommandTest, AnOpenedProjectWithValuesItsPagesRefuseAsksForTheRecalculation)
{
    // Complete results stored beside inputs the recalculation refuses (no soil layer): the open
    // marks them as not valid and says so, and the command asks for the recalculation.
    g_SoilLayerCount = 0;
    const CString path = m_folder.File("refused-values.zkr");
    ASSERT_TRUE(Doc()->OnSaveDocument(path));
    ASSERT_TRUE(Doc()->OnOpenDocument(path));
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_NE(UI().MessageBoxes().back().text.Find("［土圧強度］以降の計算結果は"), -1);
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(2u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("計算結果がありません。再計算を実行してください。"), UI().MessageBoxes().back().text);
    EXPECT_EQ(0, m_dialogs);
}

TEST_F(ReportCommandTest, ACancelledDialogWritesNothing)
{
    m_dialogAnswer = IDCANCEL;
    Command(ID_REPORT_OUTPUT);
    EXPECT_EQ(1, m_dialogs);
    EXPECT_TRUE(m_drawingPath.IsEmpty());
    EXPECT_EQ(0, m_reports);
}

TEST_F(ReportCommandTest, WhereTheProgramsFolderCannotBeWrittenTheDrawingGoesToTheUsersOwnFolder)
{
    // Tests run as root, who may write anywhere: a file where the Tmp folder belongs, and a
    // program folder that is not there, stand for a folder the user may not write.
    struct Case {
        const char* name;
        bool tmpIsAFile;
    } cases[] = {{"a file named Tmp beside the program", true}, {"a program folder that cannot be written", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder program;
        if (c.tmpIsAFile) testing_support::WriteFileBytes(program.File("Tmp"), "a file where the folder belongs");
        AfxSetProgramFolder(c.tmpIsAFile ? program.Path() : program.File("root-only/"));
        const int reports = m_reports;
        Command(ID_REPORT_OUTPUT);
        EXPECT_EQ(m_cache.File("Korvane/Zelkora/keijyo.dxf"), m_drawingPath);
        EXPECT_EQ(reports + 1, m_reports);
        EXPECT_TRUE(m_reportDrawingWritten);
        EXPECT_TRUE(m_reportSawDrawing);
        EXPECT_TRUE(UI().MessageBoxes().empty());
        if (c.tmpIsAFile) {
            EXPECT_EQ("a file where the folder belongs", testing_support::ReadFileBytes(program.File("Tmp")));
        }
    }
}

TEST_F(ReportCommandTest, AWorkFolderThatCannotBeMadeIsToldAndTheReportFollowsWithoutDrawingOrTally)
{
    // Neither beside the program nor in the user's cache folder.
    testing_support::WriteFileBytes(m_folder.File("Tmp"), "a file where the folder belongs");
    testing_support::WriteFileBytes(m_cache.File("Korvane"), "a file where the folder belongs");
    testing_support::TempFolder elsewhere;
    AfxSetCurrentFolder(elsewhere.Path());
    // What an earlier drawing counted.
    g_BoltsM16x30 = 12;
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("Error No 20\n\nフォルダの作成に失敗しました。\n\n") + m_cache.File("Korvane/Zelkora/") +
                  "\nパスが正しくありません。",
              UI().MessageBoxes()[0].text);
    EXPECT_TRUE(m_drawingPath.IsEmpty());
    ASSERT_EQ(1, m_reports);
    EXPECT_FALSE(m_reportDrawingWritten);
    EXPECT_EQ(0, m_reportBolts);
    EXPECT_FALSE(AfxFileExists(elsewhere.File("keijyo.dxf")));
}

TEST_F(ReportCommandTest, AFailedDrawingIsFollowedByTheReportWithoutItOrWhatItCounted)
{
    // The drawing of an earlier project lies in the work folder.
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(1, m_reports);
    m_drawingWorks = FALSE;
    Command(ID_REPORT_OUTPUT);
    ASSERT_EQ(2, m_reports);
    EXPECT_FALSE(m_reportDrawingWritten);
    EXPECT_FALSE(m_reportSawDrawing);
    EXPECT_EQ(0, m_reportBolts);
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
    // message, and the report follows with a notice in the figure's place.
    testing_support::TempFolder reports, noViewer;
    size_t boxes = UI().MessageBoxes().size();
    {
        testing_support::EnvironmentOverride tmp("TMPDIR", reports.Path());
        testing_support::EnvironmentOverride viewer("ZELKORA_COMMON_FILES", noViewer.Path());
        UI().OnDialog(CReportOutputDlg::IDD, [&](CDialogDriver& d) { d.Click(IDOK); });
        Command(ID_REPORT_OUTPUT);
    }
    // The drawing's message first, the viewer's (not installed here) last.
    ASSERT_LT(boxes + 1, UI().MessageBoxes().size());
    // (The circular project's drawing lays plates out by the table first.)
    EXPECT_EQ(0, UI().MessageBoxes()[boxes].text.Find("プレート割付表 warituke.dat を開けません。"))
        << UI().MessageBoxes()[boxes].text.ToUtf8();
    EXPECT_NE(-1, UI().MessageBoxes().back().text.Find("Q-Orinの実行ﾌｧｲﾙが見つかりません"));
    EXPECT_FALSE(AfxFileExists(m_folder.File("Tmp/keijyo.dxf")));
    std::string reportsOs;
    AfxPathToOs(reports.Path(), reportsOs);
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(reportsOs))
        if (entry.path().filename() == "ZELKOSI.OUT") written.push_back(entry.path());
    ASSERT_EQ(1u, written.size());
    CString report;
    AfxPathFromOs(written[0].string(), report);
    const std::string text = testing_support::ReadFileBytes(report);
    EXPECT_NE(std::string::npos, text.find(CString("図「keijyo.dxf」を作成できませんでした。").Bytes()));
    EXPECT_EQ(std::string::npos, text.find("@Grap=keijyo.dxf"));
}

}  // namespace
