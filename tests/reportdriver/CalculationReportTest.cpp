// The report driver: the cover page, the chapters in their order with their page feeds, the
// unit labels and file name per unit system, the files gathered beside the report, the viewer
// started on it, and a report that cannot be written stopping with a message.
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/CriticalDepthChapter.h"
#include "report/chapters/DesignConditionsChapter.h"
#include "report/chapters/ExternalForceChapter.h"
#include "report/chapters/InputDataChapter.h"
#include "report/chapters/JointChapter.h"
#include "report/chapters/JointPlateChapter.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/QuantityChapter.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/RingBucklingChapter.h"
#include "report/chapters/RingDeflectionChapter.h"
#include "report/chapters/ShapeChapter.h"
#include "report/chapters/StrutChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "report/chapters/VerticalBeamChapter.h"
#include "report/chapters/WaleChapter.h"
#include "reportdriver/CalculationReport.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

using testing_support::MessageBoxRecorder;
using testing_support::ProfileSandbox;
using testing_support::OsPath;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// Each test works on the global project model and on a program folder of its own, so every case
// starts from defaults and reads its program-side files (Tmp, CmnDxf, qorin.ini) only from
// m_program.
class CalculationReport : public testing::Test {
protected:
    void SetUp() override
    {
        // The table-driven tests call SetUp again at the top of each case, so one case's globals
        // cannot carry into the next.
        g_ProjectModel = ProjectModel();
        // A linerPlate of -1 keeps the critical depth chapter out; the limit-depth test sets 0 to
        // bring it in, and the "without limit depth" case relies on this default.
        g_LimitDepthRows[0].linerPlate = -1;
        // The driver looks for Tmp, CmnDxf and qorin.ini under this folder, so the tests control
        // what gets copied beside the report.
        AfxSetProgramFolder(m_program.Path());
    }
    void TearDown() override
    {
        // Clears the program folder before m_program is destroyed, so no later test reaches into
        // this test's folder.
        AfxSetProgramFolder("");
        g_ProjectModel = ProjectModel();
    }

    // The report file of WriteReportContents alone, in a folder of its own.
    std::string Contents(BOOL shapeDrawingWritten = TRUE)
    {
        // Contents and Chapters each write into a folder of their own, so the two outputs that are
        // compared never share a file.
        TempFolder folder;
        CQorinFile f;
        f.SetOutputFolder(folder.Path());
        // OpenReport returns the report's full path. It is read back only after CloseReport, once
        // everything written is in the file.
        CString path = f.OpenReport("ZELKOSI.OUT");
        WriteReportContents(f, "shaft.zkr", shapeDrawingWritten);
        f.CloseReport();
        return ReadFileBytes(path);
    }

    // What the chapters write one after another, each after the first on a new page.
    std::string Chapters(const std::vector<std::function<void(CQorinFile&)>>& chapters)
    {
        TempFolder folder;
        CQorinFile f;
        f.SetOutputFolder(folder.Path());
        CString path = f.OpenReport("ZELKOSI.OUT");
        // A page feed goes before every chapter except the first. A single expected chapter
        // therefore starts with no feed, as the "quantities alone, on the first page" case needs.
        for (size_t i = 0; i < chapters.size(); ++i) {
            if (i > 0) f.PageFeed(1);
            chapters[i](f);
        }
        f.CloseReport();
        return ReadFileBytes(path);
    }

    TempFolder m_program;
    // Held for the fixture's whole life.
    ProfileSandbox m_profile;
};

using Chapter = std::function<void(CQorinFile&)>;
// Each Chapter calls one writer with the default columns. A case lists the expected chapters as
// values, and Chapters joins them with page feeds, so a byte-for-byte match with
// WriteReportContents checks both which chapters appear and their order.
const Chapter kDesign = [](CQorinFile& f) { WriteDesignConditionsChapter(f, ChapterColumns()); };
// TRUE matches the default shapeDrawingWritten that Contents passes to the driver.
const Chapter kShape = [](CQorinFile& f) { WriteShapeChapter(f, ChapterColumns(), TRUE); };
const Chapter kExternal = [](CQorinFile& f) { WriteExternalForceChapter(f, ChapterColumns()); };
const Chapter kBuckling = [](CQorinFile& f) { WriteRingBucklingChapter(f, ChapterColumns()); };
const Chapter kBending = [](CQorinFile& f) { WriteRingBendingChapter(f, ChapterColumns()); };
const Chapter kAxial = [](CQorinFile& f) { WriteAxialCompressionChapter(f, ChapterColumns()); };
const Chapter kOvalNoBeams = [](CQorinFile& f) { WriteOvalFrameChapterNoBeams(f, ChapterColumns()); };
const Chapter kOvalBeams = [](CQorinFile& f) { WriteOvalFrameChapter(f, ChapterColumns()); };
const Chapter kRect = [](CQorinFile& f) { WriteRectFrameChapter(f, ChapterColumns()); };
const Chapter kBeam = [](CQorinFile& f) { WriteVerticalBeamChapter(f, ChapterColumns()); };
const Chapter kWale = [](CQorinFile& f) { WriteWaleChapter(f, ChapterColumns()); };
const Chapter kStrut = [](CQorinFile& f) { WriteStrutChapter(f, ChapterColumns()); };
const Chapter kDeflection = [](CQorinFile& f) { WriteRingDeflectionChapter(f, ChapterColumns()); };
const Chapter kJoint = [](CQorinFile& f) { WriteJointChapter(f, ChapterColumns()); };
const Chapter kJointPlate = [](CQorinFile& f) { WriteJointPlateChapter(f, ChapterColumns()); };

// A 3 by 5 shaft, 10 deep, with one outer frame whose length 10 reaches up from its bottom at 10
// to the top, and no ring section (-1). This gives the chapters a complete shaft to write about.
void SetSection()
{
    g_DesignConditions.shortSide = 3;
    g_DesignConditions.longSide = 5;
    g_DesignConditions.shaftDepth = 10;
    g_OuterFrameCount = 1;
    g_OuterFrames[0].zBottom = 10;
    g_OuterFrames[0].length = 10;
    g_OuterFrames[0].ringSection = -1;
}

}  // namespace

// For each shape, the flags decide which chapters are written. Circular ignores beams (3 beams, no
// beam chapters). Bending and compression at 0 drop the bending and axial chapters. Rings add
// deflection and joints only to a rectangle without beams.
TEST_F(CalculationReport, ChaptersFollowTheirOrderAndGatesPerShape)
{
    // noWales and rings default to 0, so most cases leave them out of their initializers.
    struct Case {
        const char* name;
        int shape;
        int beams;
        int bending;
        int compression;
        int noWales = 0;
        int rings = 0;
        std::vector<Chapter> chapters;
    } cases[] = {
        {"circular with both checks", 0, 0, 1, 1, 0, 0, {kDesign, kShape, kExternal, kBuckling, kBending, kAxial}},
        {"circular ignores vertical beams", 0, 3, 0, 0, 0, 1, {kDesign, kShape, kExternal, kBuckling}},
        {"oval without beams", 1, 0, 1, 1, 0, 1, {kDesign, kShape, kExternal, kBuckling, kOvalNoBeams, kAxial}},
        {"oval on beams", 1, 2, 0, 0, 0, 0, {kDesign, kShape, kExternal, kBuckling, kOvalBeams, kBeam, kWale, kStrut}},
        {"oval on beams without wales", 1, 2, 0, 0, 1, 0, {kDesign, kShape, kExternal, kBuckling, kOvalBeams, kBeam, kStrut}},
        {"oval on beams with the axial check", 1, 2, 0, 1, 0, 0,
         {kDesign, kShape, kExternal, kBuckling, kOvalBeams, kAxial, kBeam, kWale, kStrut}},
        {"rectangular without rings", 2, 0, 1, 1, 0, 0, {kDesign, kShape, kExternal, kRect}},
        {"rectangular with rings", 2, 0, 1, 1, 0, 1, {kDesign, kShape, kExternal, kRect, kDeflection, kJoint, kJointPlate}},
        {"rectangular on beams: no rings, no wales", 2, 1, 1, 1, 0, 1, {kDesign, kShape, kExternal, kRect, kBeam, kStrut}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetSection();
        g_NoWales = c.noWales;
        g_HasReinforcementRings = c.rings;
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        g_BendingCompressionCheck = c.bending;
        g_CompressionCheckMode = c.compression;
        // The structural calculation item must be on for any of these chapters to be written.
        g_ReportStructuralCalc = 1;
        // Both outputs are written after the same unit labels are set, so unit text cannot cause a
        // mismatch.
        SetUnitLabels(0);
        // c.name identifies the failing row, since all the cases run in one test.
        EXPECT_EQ(Contents(), Chapters(c.chapters)) << c.name;
    }
}

TEST_F(CalculationReport, CoverPageInBothForms)
{
    // Shape 1 picks the subtitle line expected below; the project name shows up as the data title.
    g_ShaftShape = 1;
    g_ProjectName = "第一立坑";
    g_ReportCoverPage = 1;
    char date[32];
    std::time_t now = std::time(nullptr);
    // The cover prints today's local date as YYYY/MM/DD, so the expected line is built from the
    // clock as well.
    std::strftime(date, sizeof date, "%Y/%m/%d", std::localtime(&now));
    // The common font prefix of the three data lines at the foot of the cover.
    const std::string data =
        "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;Align=left;LeftMargin=12;UnderLine=0;Text=";
    for (int titlePage : {0, 1}) {
        // The coverpage profile setting picks the form. With 1 the cover is wrapped in TitlePage
        // markers and padded with 50 blank lines. With 0 it uses 33 blank lines and ends with the
        // page feed "@f;".
        CProfile::WriteInt("PrintSetting", "coverpage", titlePage);
        std::vector<std::string> expected;
        if (titlePage) expected.push_back("@TitlePage_Begin;");
        // Thirteen blank lines push the title down the page before it is written.
        expected.insert(expected.end(), 13, "");
        expected.push_back(
            "@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=0;"
            "Text=ライナープレート設計計算書");
        expected.insert(expected.end(), 6, "");
        expected.push_back(
            "@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;"
            "Text=小判形立坑設計");
        expected.insert(expected.end(), titlePage ? 50 : 33, "");
        expected.push_back(data + "データファイル：shaft.zkr");
        expected.push_back(data + "データタイトル：第一立坑");
        expected.push_back(data + "作成日　　　　：" + date);
        expected.push_back(titlePage ? "@TitlePage_End;" : "@f;");
        // The table-of-contents block with its three section levels always follows the cover, in
        // both forms.
        expected.push_back("@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;");
        expected.push_back("@Head=目　次;");
        expected.push_back("@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;");
        expected.push_back("@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
        expected.push_back("@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
        expected.push_back("@Contents_End;");
        expected.push_back("");
        // Only the cover is chosen: no chapter follows.
        EXPECT_EQ(testing_support::TextLines(Contents()), expected) << titlePage;
    }
}

// Levelling concrete counts only when the strut depth table holds rows, its lowest row has kind 1,
// and that row is installed in the last construction step (step 1 of 2).
TEST_F(CalculationReport, LevellingConcreteOnlyWithItsRowInPlace)
{
    struct Case {
        const char* name;
        int rows;
        int lastKind;
        int installed;
        BOOL expected;
    } cases[] = {
        {"empty table", 0, 1, 1, FALSE},
        {"concrete in place", 2, 1, 1, TRUE},
        {"concrete never in place: no results", 2, 1, 0, FALSE},
        {"lowest row a strut", 2, 0, 1, FALSE},
        {"count beyond the table", kMaxStrutDepths + 1, 1, 1, FALSE},
    };
    for (const Case& c : cases) {
        SetUp();
        // With kMaxStrutDepths + 1 rows, the count lies beyond the table, and the expected result
        // is FALSE even though every row is concrete and installed.
        g_StrutDepthCount = c.rows;
        g_ConstructionStepCount = 2;
        for (int r = 0; r < kMaxStrutDepths; ++r) {
            g_StrutDepths[r].kind = c.lastKind;  // also the row before an empty table's first
            // Only step 1, the last of the two steps, is set, so installed describes the final
            // state.
            g_ConstructionSteps[1].installed[r] = c.installed;
        }
        EXPECT_EQ(HasLevellingConcreteResults(), c.expected) << c.name;
    }
}

TEST_F(CalculationReport, ReportFolderHoldsTheReportFiguresAndSettings)
{
    // The program folder holds one shape drawing, one non-DXF file and two common drawings. The
    // copies checked below show that the .dxf files and qorin.ini are gathered and notes.txt is
    // not.
    AfxCreateFolder(m_program.File("Tmp"));
    AfxCreateFolder(m_program.File("CmnDxf"));
    WriteFileBytes(m_program.File("Tmp/keijyo.dxf"), "shape");
    WriteFileBytes(m_program.File("Tmp/notes.txt"), "not a figure");
    WriteFileBytes(m_program.File("CmnDxf/Tugite.dxf"), "joint");
    WriteFileBytes(m_program.File("CmnDxf/beam.dxf"), "beam");
    WriteFileBytes(m_program.File("qorin.ini"), "[View]\n");
    struct Case {
        int unitSystem;
        const char* file;
        const char* stress;
    } cases[] = {{0, "ZELKOSI.OUT", "N/mm2"}, {1, "ZELKOMKS.OUT", "kgf/cm2"}};
    for (const Case& c : cases) {
        TempFolder report;
        g_ReportCoverPage = 1;
        CZelkoDoc doc;
        doc.SetTitle("shaft.zkr");
        MessageBoxRecorder boxes;
        // On success, WriteReportFolder returns the full path of the report it wrote, and it shows
        // no message box.
        EXPECT_EQ(WriteReportFolder(&doc, c.unitSystem, report.Path(), TRUE), report.File(c.file));
        EXPECT_TRUE(boxes.Shown().empty());
        // Writing the report also leaves the chosen unit system and its stress label in the
        // globals.
        EXPECT_EQ(g_ReportUnitSystem, c.unitSystem);
        EXPECT_EQ(g_UnitStress, c.stress);
        // The cover page is on, so the data file line holding the document title must be in the
        // report.
        EXPECT_NE(ReadFileBytes(report.File(c.file)).find("データファイル：shaft.zkr"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(report.File("keijyo.dxf")), "shape");
        EXPECT_EQ(ReadFileBytes(report.File("Tugite.dxf")), "joint");
        EXPECT_EQ(ReadFileBytes(report.File("beam.dxf")), "beam");
        EXPECT_EQ(ReadFileBytes(report.File("qorin.ini")), "[View]\n");
        EXPECT_FALSE(AfxFileExists(report.File("notes.txt")));
    }
}

// The expected settings show the rule: the program's qorin.ini is copied whole, an existing
// ProjectName key is dropped (whatever its case and spacing), and a fresh [Report] section with
// the comment and the quoted name is appended after a blank line.
TEST_F(CalculationReport, TheProjectsNameGoesIntoTheViewersSettingsBesideTheReport)
{
    // The viewer names a report by it where the report holds no cover and no input data. The
    // name is in UTF-8 and quoted whole: a comma, a semicolon, quotes and a leading "@" are
    // part of it.
    const std::string comment =
        "; The project's name, by which the viewer names the report where the report holds none.\n";
    struct Case {
        const char* name;
        const char* programSettings;  // nullptr: none beside the program
        // An empty expected string means no qorin.ini at all. This happens only when there is no
        // program settings file and the name is empty.
        std::string expected;         // the report folder's qorin.ini; empty: none
    } cases[] = {
        {"北工区　第２立坑", "[Page]\nWidth=210\n",
         "[Page]\nWidth=210\n\n[Report]\n" + comment + std::string(u8"ProjectName=\"北工区　第２立坑\"\n")},
        {"@東, 第2; \"A\\B\"", nullptr,
         "[Report]\n" + comment + std::string(u8"ProjectName=\"@@東, 第2; \\\"A\\\\B\\\"\"\n")},
        // An earlier name of the copied file goes; the rest of it stays.
        {"新", "[Report]\nprojectname = 旧\nOther=1\n",
         "[Report]\nOther=1\n\n[Report]\n" + comment + std::string(u8"ProjectName=\"新\"\n")},
        {"", "[Page]\n", "[Page]\n"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Each case either writes the program's settings file or removes it, because the previous
        // case may have written it.
        if (c.programSettings) WriteFileBytes(m_program.File("qorin.ini"), c.programSettings);
        else AfxDeleteFile(m_program.File("qorin.ini"));
        g_ProjectName = c.name;
        TempFolder report;
        MessageBoxRecorder boxes;
        // A null document still gives a report named for unit system 0.
        EXPECT_EQ(WriteReportFolder(nullptr, 0, report.Path(), TRUE), report.File("ZELKOSI.OUT"));
        EXPECT_TRUE(boxes.Shown().empty());
        if (c.expected.empty()) {
            EXPECT_FALSE(AfxFileExists(report.File("qorin.ini")));
        } else {
            EXPECT_EQ(ReadFileBytes(report.File("qorin.ini")), c.expected);
        }
        // Nothing is left beside it.
        EXPECT_FALSE(AfxFileExists(report.File("qorin.ini.new")));
    }
}

// With a plain file where the program's Tmp folder would be, keijyo.dxf has to come from
// XDG_CACHE_HOME under Korvane/Zelkora, as the copy checked below shows.
TEST_F(CalculationReport, TheShapeDrawingIsTakenFromTheUsersOwnFolderWhenTheProgramsGivesNone)
{
    // A file where the Tmp folder belongs, with a drawing of its own name that is no figure.
    WriteFileBytes(m_program.File("Tmp"), "not a folder");
    TempFolder cache;
    // XDG_CACHE_HOME points at a test folder, so the fallback drawing is looked up there.
    testing_support::EnvironmentOverride cacheVariable("XDG_CACHE_HOME", cache.Path());
    ProfileSandbox profile("Zelkora");
    // Without this folder the drawing cannot be written, so the test stops here.
    ASSERT_TRUE(AfxCreateFolders(cache.File("Korvane/Zelkora")));
    WriteFileBytes(cache.File("Korvane/Zelkora/keijyo.dxf"), "shape");
    TempFolder report;
    MessageBoxRecorder boxes;
    EXPECT_EQ(WriteReportFolder(nullptr, 0, report.Path(), TRUE), report.File("ZELKOSI.OUT"));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ReadFileBytes(report.File("keijyo.dxf")), "shape");
}

TEST_F(CalculationReport, AReportFileThatCannotBeOpenedStopsTheReport)
{
    // The folder is gone: the report stops with a message and nothing is copied anywhere.
    WriteFileBytes(m_program.File("qorin.ini"), "x");
    TempFolder parent;
    // The trailing slash makes this a folder path whose folder was never created.
    const CString missing = parent.File("gone/");
    g_ReportCoverPage = 1;
    MessageBoxRecorder boxes;
    // An empty return means failure. Exactly one message names the report file path that could not
    // be created.
    EXPECT_EQ(WriteReportFolder(nullptr, 0, missing, TRUE), "");
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{"計算書のファイル " + missing + "ZELKOSI.OUT を作成できません。"});
    // The failed run neither creates the missing folder nor writes qorin.ini at the filesystem
    // root.
    EXPECT_FALSE(AfxFolderExists(missing));
    EXPECT_FALSE(AfxFileExists("/qorin.ini"));
    // No folder at all: not the program's folder instead.
    MessageBoxRecorder again;
    // With an empty output folder, a different message is shown, and the report is not written
    // into the program folder instead.
    EXPECT_EQ(WriteReportFolder(nullptr, 0, "", TRUE), "");
    EXPECT_EQ(again.Shown(), std::vector<CString>{"計算書の出力先フォルダを作成できません。"});
    EXPECT_FALSE(AfxFileExists(m_program.File("ZELKOSI.OUT")));
}

TEST_F(CalculationReport, TheViewerIsStartedOnTheNewReportOrSaysWhyNot)
{
    TempFolder common;
    TempFolder log;
    // The folders handed to the viewer stay behind for it: make them where they are removed.
    TempFolder temporary;
    testing_support::EnvironmentOverride tmp("TMPDIR", temporary.Path());
    // ZELKORA_COMMON_FILES is where the driver looks for the viewer, under Murel/Ondami/qorin.
    testing_support::EnvironmentOverride commonFiles("ZELKORA_COMMON_FILES", common.Path());
    g_ReportSummary = 1;
    CZelkoDoc doc;
    doc.SetTitle("shaft.zkr");
    {
        // Without a viewer: the launcher's message; the report is still written.
        MessageBoxRecorder boxes;
        // With no viewer present, the launcher's single message is expected, while the report
        // itself is still written.
        WriteCalculationReport(&doc, 0);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_NE(boxes.Shown()[0].Find("の位置にQ-Orinの実行ﾌｧｲﾙが見つかりません。"), -1);
    }
    AfxCreateFolder(common.File("Murel"));
    AfxCreateFolder(common.File("Murel/Ondami"));
    const CString viewer = common.File("Murel/Ondami/qorin");
    const std::string out = OsPath(log.File("args"));
    WriteFileBytes(viewer, "#!/bin/sh\necho \"$1\" > '" + out + ".part'\nmv '" + out + ".part' '" + out + "'\n");
    // The script must be executable for the launcher to start it.
    chmod(OsPath(viewer).c_str(), 0755);
    MessageBoxRecorder boxes;
    // Unit system 1 names the report ZELKOMKS.OUT.
    WriteCalculationReport(&doc, 1);
    std::string args;
    // The viewer finishes after the call returns, so the test polls up to 300 times at 10 ms each,
    // about 3 seconds, until the argument file appears.
    for (int i = 0; i < 300 && (args = ReadFileBytes(log.File("args"))).empty(); ++i) usleep(10000);
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_FALSE(args.empty());
    // The argument must start with the temporary folder followed by "VXR", and end with the report
    // name plus echo's newline. That ending, "/ZELKOMKS.OUT\n", is 14 characters long.
    const std::string temp = OsPath(AfxGetTempFolder()) + "VXR";
    EXPECT_EQ(args.rfind(temp, 0), 0u) << args;
    EXPECT_EQ(args.substr(args.size() - 14), "/ZELKOMKS.OUT\n");
}

TEST_F(CalculationReport, ListLimitDepthConcreteSummaryAndQuantitiesInTheirPlaces)
{
    // These writers need arguments, so unlike the shared Chapter constants above they are built
    // here.
    const Chapter input = [](CQorinFile& f) { WriteInputDataChapter(f, ChapterColumns(), "shaft.zkr"); };
    const Chapter depth = [](CQorinFile& f) { WriteCriticalDepthChapter(f, ChapterColumns(), FALSE); };
    const Chapter concrete = [](CQorinFile& f) { WriteLevellingConcreteChapter(f, ChapterColumns()); };
    const Chapter summary = [](CQorinFile& f) { WriteSummaryChapter(f, ChapterColumns()); };
    const Chapter quantities = [](CQorinFile& f) { WriteQuantityChapter(f, ChapterColumns()); };
    struct Case {
        const char* name;
        int shape;
        int beams;
        int compression;
        int input, structural, summaryItem, quantityItem;
        // Set as linerPlate 0 (true) or -1 (false) on the first limit-depth row.
        bool limitDepth;
        bool concrete;  // the lowest strut depth is levelling concrete, in place in step 1
        std::vector<Chapter> chapters;
    } cases[] = {
        {"circular, every item", 0, 0, 0, 1, 1, 1, 1, true, false,
         {input, kDesign, kShape, kExternal, kBuckling, depth, summary, quantities}},
        {"circular without limit depth", 0, 0, 0, 1, 1, 1, 1, false, false,
         {input, kDesign, kShape, kExternal, kBuckling, summary, quantities}},
        {"oval: limit depth after the axial check", 1, 0, 1, 0, 1, 0, 0, true, false,
         {kDesign, kShape, kExternal, kBuckling, kOvalNoBeams, kAxial, depth}},
        {"oval on beams: limit depth before the concrete", 1, 2, 1, 0, 1, 0, 0, true, true,
         {kDesign, kShape, kExternal, kBuckling, kOvalBeams, kAxial, depth, kBeam, kWale, kStrut, concrete}},
        {"rectangular: limit depth right after the frame, concrete last", 2, 1, 0, 0, 1, 1, 0, true, true,
         {kDesign, kShape, kExternal, kRect, depth, kBeam, kStrut, concrete, summary}},
        {"no structural calculation", 0, 0, 0, 1, 0, 1, 1, true, true, {input, summary, quantities}},
        {"quantities alone, on the first page", 2, 0, 0, 0, 0, 0, 1, true, false, {quantities}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetSection();
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        g_CompressionCheckMode = c.compression;
        // The four report items: input data, structural calculation, summary and quantities.
        g_ReportInputData = c.input;
        g_ReportStructuralCalc = c.structural;
        g_ReportSummary = c.summaryItem;
        g_ReportQuantities = c.quantityItem;
        g_LimitDepthRows[0].linerPlate = c.limitDepth ? 0 : -1;
        // One strut row of kind 1 in a single step, installed there, fulfils
        // HasLevellingConcreteResults; the concrete step flag is set as well.
        if (c.concrete) {
            g_StrutDepthCount = 1;
            g_StrutDepths[0].kind = 1;
            g_ConstructionStepCount = 1;
            g_ConstructionSteps[0].installed[0] = 1;
            g_ConcreteStepFlags[0] = 1;
        }
        SetUnitLabels(0);
        // In "no structural calculation", limit depth and concrete are set, yet only input,
        // summary and quantities are expected, so both follow the structural item.
        EXPECT_EQ(Contents(), Chapters(c.chapters)) << c.name;
    }
}
