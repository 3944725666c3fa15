// Start-up: the command line, the catalogues, the applied standards, the working folder, the
// cover-page default; and the work folder, beside the program or the user's own.
#include <iterator>
#include <string>
#include <vector>

#include "document/ZelkoApp.h"
#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "framework/ui/DocTemplate.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, ANewProjectInTheMainWindowWithTheProgramsNameAndData)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(CString("Zelkora"), CString(AfxGetAppName()));
    ASSERT_NE(nullptr, Frame());
    EXPECT_TRUE(Frame()->IsWindowVisible());
    EXPECT_EQ(CString("新規 - Zelkora"), Title());
    CString docName, ext, typeName;
    CDocTemplate* docTemplate = m_app->GetFirstDocTemplate();
    docTemplate->GetDocString(docName, CDocTemplate::docName);
    docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
    EXPECT_EQ(CString("新規"), docName);
    EXPECT_EQ(CString(".zkr"), ext);
    EXPECT_EQ(CString("ZelkoSI Document"), typeName);
    // The applied standards of the project's unit system (SI) have been read.
    EXPECT_EQ(1, m_app->m_nAppliedStandardsUnit);
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

TEST_F(StartupTest, AProjectNamedOnTheCommandLineOpensAndAnUnreadableOneEndsTheProgram)
{
    CString path = m_folder.File("立坑.zkr");
    {
        CZelkoDoc writer;
        writer.OnNewDocument();
        g_ProjectName = "コマンド行";
        g_ShaftShape = ShaftShape::Rectangular;
        ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(path, Doc()->GetPathName());
    EXPECT_EQ(CString("コマンド行"), g_ProjectName);
    EXPECT_EQ(9u + 7u, Frame()->GetMenu()->GetSubMenu(1)->GetMenuItemCount());
    EXPECT_EQ(CString("立坑.zkr - Zelkora"), Title());
}

// Named relatively on the command line, the project still gets its full path: the title, the
// recent-file list and Save then agree with the same file opened through the dialog, whatever
// the current folder is by then.
TEST_F(StartupTest, AProjectNamedRelativelyOnTheCommandLineKeepsItsFullPath)
{
    const CString path = m_folder.File("twin.zkr");
    {
        CZelkoDoc writer;
        writer.OnNewDocument();
        g_ProjectName = "双子";
        ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    ASSERT_TRUE(AfxSetCurrentFolder(m_folder.Path()));
    ASSERT_TRUE(Start({"twin.zkr"}));
    EXPECT_EQ(path, Doc()->GetPathName());
    EXPECT_EQ(CString("twin.zkr - Zelkora"), Title());
    UI().AnswerFileDialog(path);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(1, m_app->m_pRecentFileList->GetCount());
    EXPECT_EQ(path, (*m_app->m_pRecentFileList)[0]);

    testing_support::TempFolder elsewhere;
    ASSERT_TRUE(AfxSetCurrentFolder(elsewhere.Path()));
    g_ProjectName = "保存後";
    Doc()->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(AfxFileExists(elsewhere.File("twin.zkr")));
    CZelkoDoc reader;
    ASSERT_TRUE(reader.OnOpenDocument(path));
    EXPECT_EQ(CString("保存後"), g_ProjectName);
    EXPECT_EQ(1, m_app->m_pRecentFileList->GetCount());
}

TEST_F(StartupTest, AnUnreadableProjectOnTheCommandLineEndsTheStartAfterItsMessage)
{
    CString path = m_folder.File("broken.zkr");
    testing_support::WriteFileBytes(path, "not a project");
    EXPECT_FALSE(Start({path}));
    EXPECT_EQ(1u, UI().MessageBoxes().size());
}

TEST_F(StartupTest, AMissingCatalogueIsNamedAndTheWindowStillOpens)
{
    struct Case {
        std::vector<CString> missing;
        const char* message;
    } cases[] = {
        {{"lp_data.bzi"}, "部材ﾌｧｲﾙ(ﾗｲﾅｰﾌﾟﾚｰﾄ)がｵｰﾌﾟﾝできません。"},
        {{"hk_data.bzi"}, "部材ﾌｧｲﾙ(鋼材)がｵｰﾌﾟﾝできません。"},
        {{"lp_data.bzi", "hk_data.bzi"}, "部材ﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TearDown();
        SetUp();
        for (const char* name : {"lp_data.bzi", "hk_data.bzi"}) AfxDeleteFile(m_folder.File(name));
        UseDataFolder(c.missing);
        ASSERT_TRUE(Start());
        ASSERT_EQ(1u, UI().MessageBoxes().size());
        EXPECT_EQ(CString(c.message), UI().MessageBoxes()[0].text);
        EXPECT_EQ((UINT)MB_OK, UI().MessageBoxes()[0].type);
        EXPECT_NE(nullptr, Frame());
    }
}

// A project named on the command line is read before the catalogues are loaded, and the checks
// of its stored values read the catalogues: its results must be judged as ファイル > 開く judges
// them later, neither thrown away for want of a catalogue not loaded yet nor kept valid when a
// catalogue cannot be read at all. The fixtures are projects the program saved after a
// recalculation, every result valid.
TEST_F(StartupTest, AProjectOpenedAtStartIsJudgedWithTheCataloguesAsAnOpenLaterIs)
{
    struct Case {
        const char* file;
        std::vector<CString> missing;
        bool valid;
    } cases[] = {
        {"circular.zkr", {}, true},
        {"circular.zkq", {}, true},
        {"oval_beams.zkr", {}, true},
        {"oval_beams.zkq", {}, true},
        {"oval_free.zkr", {}, true},
        {"oval_free.zkq", {}, true},
        {"rectangular_beams.zkr", {}, true},
        {"rectangular_beams.zkq", {}, true},
        {"rectangular_rings.zkr", {}, true},
        {"rectangular_rings.zkq", {}, true},
        {"circular.zkr", {"lp_data.bzi"}, false},
        {"oval_beams.zkr", {"hk_data.bzi"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + (c.missing.empty() ? std::string() : " without " + c.missing[0].ToUtf8()));
        TearDown();
        SetUp();
        AddTestPages({ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME});
        for (const char* name : {"lp_data.bzi", "hk_data.bzi"}) AfxDeleteFile(m_folder.File(name));
        UseDataFolder(c.missing);
        // A program just started holds no catalogue rows.
        g_LinerPlateCount = 0;
        g_SteelSectionCount = 0;
        const CString path = m_folder.File(c.file);
        const std::string stored = testing_support::ReadFileBytes(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + c.file);
        ASSERT_FALSE(stored.empty());
        testing_support::WriteFileBytes(path, stored);

        ASSERT_TRUE(Start({path}));
        // A missing catalogue is named; the results read against the one that loads instead are
        // set aside, and the open says so.
        EXPECT_EQ(c.missing.empty() ? 0u : 2u, UI().MessageBoxes().size());
        const std::vector<int> atStart(std::begin(g_ResultsValid), std::end(g_ResultsValid));
        EXPECT_EQ(c.valid, (bool)Doc()->AreResultsComplete());
        if (!c.valid) {
            EXPECT_EQ(std::vector<int>(kResultStages, 0), atStart);
        }
        EXPECT_FALSE(Doc()->IsModified());
        // The tree and the menus show the judged state: the outer frame needs valid pressures.
        int image = -1, selected = -1;
        View()->GetTreeCtrl().GetItemImage(View()->CommandToItem(ID_OUTER_FRAME), image, selected);
        EXPECT_EQ(c.valid ? CZelkoView::kImagePage : CZelkoView::kImageDisabled, image);
        EXPECT_EQ(c.valid, (bool)MenuItemEnabled(ID_OUTER_FRAME));

        // Saved at once, a project whose results stand is the file it was read from.
        if (c.valid) {
            Command(ID_FILE_SAVE);
            EXPECT_EQ(testing_support::Hex(stored), testing_support::Hex(testing_support::ReadFileBytes(path)));
        }
        // ファイル > 開く, with the catalogues as start-up left them, judges the same.
        UI().AnswerFileDialog(path);
        Command(ID_FILE_OPEN);
        EXPECT_EQ(atStart, std::vector<int>(std::begin(g_ResultsValid), std::end(g_ResultsValid)));
        EXPECT_FALSE(Doc()->IsModified());
    }
}

TEST_F(StartupTest, TheCoverPageSettingIsWrittenOnlyWhenAbsent)
{
    struct Case {
        int stored;  // -1: absent
        int after;
    } cases[] = {{-1, 0}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        AfxSetProfileName("Korvane", "Zelkora");
        AfxWriteProfileString("PrintSetting", "coverpage", nullptr);
        if (c.stored >= 0) AfxWriteProfileInt("PrintSetting", "coverpage", c.stored);
        ASSERT_TRUE(Start());
        EXPECT_EQ(c.after, (int)m_app->GetProfileInt("PrintSetting", "coverpage", 10)) << c.stored;
    }
}

TEST_F(StartupTest, TheFolderOfTheMostRecentFileBecomesTheCurrentFolder)
{
    testing_support::TempFolder elsewhere;
    AfxSetCurrentFolder(elsewhere.Path());
    AfxSetProfileName("Korvane", "Zelkora");
    AfxWriteProfileString("Recent File List", "File1", m_folder.File("sub/last.zkr"));
    ASSERT_TRUE(AfxCreateFolder(m_folder.File("sub")));
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_folder.File("sub"), AfxGetCurrentFolder());
}

TEST_F(StartupTest, WithoutRecentFilesTheCurrentFolderStays)
{
    testing_support::TempFolder elsewhere;
    AfxSetCurrentFolder(elsewhere.Path());
    CString before = AfxGetCurrentFolder();
    ASSERT_TRUE(Start());
    EXPECT_EQ(before, AfxGetCurrentFolder());
}

TEST_F(StartupTest, TheWorkFolderIsKeptMadeOrRefused)
{
    testing_support::TempFolder cache;
    testing_support::EnvironmentOverride cacheVariable("XDG_CACHE_HOME", cache.Path());
    AfxSetProgramFolder(m_folder.Path());
    // Made when missing.
    EXPECT_EQ(m_folder.File("Tmp/"), GetWorkFolder());
    EXPECT_TRUE(AfxFolderExists(m_folder.File("Tmp")));
    // Kept with what it holds.
    testing_support::WriteFileBytes(m_folder.File("Tmp/keep.txt"), "x");
    EXPECT_EQ(m_folder.File("Tmp/"), GetWorkFolder());
    EXPECT_TRUE(AfxFileExists(m_folder.File("Tmp/keep.txt")));
    // Where the program's folder gives no Tmp folder, the user's own is made.
    testing_support::TempFolder other;
    AfxSetProgramFolder(other.Path());
    testing_support::WriteFileBytes(other.File("Tmp"), "x");
    EXPECT_EQ(cache.File("Korvane/Zelkora/"), GetWorkFolder());
    EXPECT_TRUE(AfxFolderExists(cache.File("Korvane/Zelkora")));
    EXPECT_TRUE(UI().MessageBoxes().empty());
    // Refused, naming the folder and the reason, when that cannot be made either.
    testing_support::WriteFileBytes(cache.File("blocked"), "x");
    testing_support::EnvironmentOverride blocked("XDG_CACHE_HOME", cache.File("blocked"));
    EXPECT_EQ(CString(), GetWorkFolder());
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("Error No 20\n\nフォルダの作成に失敗しました。\n\n") + cache.File("blocked/Korvane/Zelkora/") +
                  "\nパスが正しくありません。",
              UI().MessageBoxes()[0].text);
}

}  // namespace
