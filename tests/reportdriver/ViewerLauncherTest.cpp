// The viewer launcher: where it looks for the viewer, its command line, every failure message,
// the report folder and the copies, and a started viewer that leaves no zombie behind.
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "framework/core/Paths.h"
#include "reportdriver/ViewerLauncher.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

using testing_support::MessageBoxRecorder;
using testing_support::OsPath;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// A Common Files folder of its own for each test, named by the environment variable.
class ViewerLauncher : public testing::Test {
protected:
    void SetUp() override
    {
        // m_common.Path() ends in a separator, as CopyFilesCopiesTheMatchingFilesOnly shows, so
        // dropping its last character gives the folder as GetCommonFilesFolder is expected to
        // return it.
        common = m_common.Path().Left(m_common.Path().GetLength() - 1);
        // The third argument 1 overwrites any value already set, so every test points the launcher
        // at its own fresh folder.
        setenv("ZELKORA_COMMON_FILES", OsPath(common).c_str(), 1);
        // The place the launcher is expected to look for the viewer; InstallViewer puts a script
        // exactly here.
        viewer = common + "/Murel/Ondami/qorin";
        document = m_files.File("ZELKOSI.OUT");
        // The document has to exist for BuildCommandLine and Launch to get past their document
        // checks; its contents are never read by these tests.
        WriteFileBytes(document, "@f;\r\n");
    }
    // The first test also sets and unsets the variable itself; this keeps any value it still holds
    // from reaching later tests.
    void TearDown() override { unsetenv("ZELKORA_COMMON_FILES"); }

    // Installs a viewer that writes its arguments, one a line, into `out`.
    void InstallViewer(const CString& out, int mode = 0755)
    {
        // The mkdir results are ignored; a folder that is already there leaves the later steps
        // unaffected.
        mkdir(OsPath((common + "/Murel")).c_str(), 0755);
        mkdir(OsPath((common + "/Murel/Ondami")).c_str(), 0755);
        // The script writes to a ".part" file and then renames it, so a reader that polls `out`
        // sees either no file or the whole argument list, never a half-written one.
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + OsPath(out) +
                             ".part'\nmv '" + OsPath(out) + ".part' '" + OsPath(out).c_str() + "'\n";
        WriteFileBytes(viewer, script);
        // The default 0755 makes the script runnable;
        // AViewerThatCannotBeStartedIsReportedWithTheStopMessage passes 0644 to leave it present
        // but not executable.
        chmod(OsPath(viewer).c_str(), mode);
    }

    TempFolder m_common;
    TempFolder m_files;
    CString common;
    CString viewer;
    CString document;
};

// Children of this process that have ended and were not waited for.
int ZombieChildren()
{
    // Entries of /proc that are not process folders have no readable stat file, so getline fails
    // and the loop skips them.
    int zombies = 0;
    DIR* proc = opendir("/proc");
    while (dirent* e = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command name in the second field is wrapped in parentheses and may itself hold
        // spaces or ')', so the last ')' marks where the state and parent-pid fields begin.
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        // Only a child of this process in state 'Z' counts, so zombies left by other processes
        // don't affect the result.
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid() && state == 'Z')
            ++zombies;
    }
    closedir(proc);
    return zombies;
}

}  // namespace

TEST_F(ViewerLauncher, CommonFilesFolderComesFromTheVariableElseBesideTheProgram)
{
    EXPECT_EQ(GetCommonFilesFolder(), common);
    // A value with a trailing separator must give the same folder as one without.
    setenv("ZELKORA_COMMON_FILES", OsPath((common + "/")).c_str(), 1);
    EXPECT_EQ(GetCommonFilesFolder(), common);  // one trailing separator dropped
    unsetenv("ZELKORA_COMMON_FILES");
    CString program = AfxGetProgramFolder();
    // With the variable unset the folder falls back to the program folder, which carries a
    // trailing separator that GetCommonFilesFolder leaves off, hence the added "/".
    EXPECT_EQ(GetCommonFilesFolder() + "/", program);
}

TEST_F(ViewerLauncher, CommandLineQuotesViewerSettingsAndDocument)
{
    InstallViewer(m_files.File("args"));
    MessageBoxRecorder boxes;
    CViewerLauncher launcher;
    // Viewer and document are each wrapped in double quotes and joined by one space.
    EXPECT_EQ(launcher.BuildCommandLine(document, nullptr), "\"" + viewer + "\" \"" + document + "\"");
    CString settings = m_files.File("qorin.ini");
    WriteFileBytes(settings, "");
    // The settings path follows "/ini" with no space and in its own quotes, between the viewer and
    // the document; the file has to exist, so it is created empty first.
    EXPECT_EQ(launcher.BuildCommandLine(document, settings),
              "\"" + viewer + "\" /ini\"" + settings + "\" \"" + document + "\"");
    // A folder counts as an existing document.
    EXPECT_EQ(launcher.BuildCommandLine(m_files.Path(), nullptr), "\"" + viewer + "\" \"" + m_files.Path() + "\"");
    // A command line that is built raises no message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ViewerLauncher, EachMissingPieceIsShownInItsOwnWords)
{
    InstallViewer(m_files.File("args"));
    const CString missing = m_files.File("nothing.OUT");
    struct Case {
        const char* name;
        LPCTSTR document;
        LPCTSTR settings;
        bool removeViewer;
        CString message;
    } cases[] = {
        {"no document", nullptr, nullptr, false, "ﾄﾞｷｭﾒﾝﾄが指定されていません。Q-Orinの起動に失敗しました。"},
        {"empty document", "", nullptr, false, "\"\"のﾌｧｲﾙが見つかりません。Q-Orinの起動に失敗しました。"},
        {"missing document", missing, nullptr, false,
         "\"" + missing + "\"のﾌｧｲﾙが見つかりません。Q-Orinの起動に失敗しました。"},
        {"missing settings", document, missing, false,
         "\"" + missing + "\"のﾌｫﾙﾀﾞが見つかりません。Q-Orinの起動に失敗しました。"},
        {"missing viewer", document, nullptr, true,
         "\"" + viewer + "\"の位置にQ-Orinの実行ﾌｧｲﾙが見つかりません。Q-Orinの起動に失敗しました。"},
    };
    // Cases run in order, and deleting the viewer cannot be undone within the loop, so the viewer
    // case has to stay last.
    for (const Case& c : cases) {
        if (c.removeViewer) AfxDeleteFile(viewer);
        // A fresh recorder for each case, so only this case's message is compared.
        MessageBoxRecorder boxes;
        CViewerLauncher launcher;
        EXPECT_EQ(launcher.BuildCommandLine(c.document, c.settings), "") << c.name;
        EXPECT_EQ(boxes.Shown(), std::vector<CString>{c.message}) << c.name;
        // Launch fails for the same reason with the same single message.
        if (!c.settings) {
            MessageBoxRecorder again;
            EXPECT_FALSE(launcher.Launch(c.document)) << c.name;
            EXPECT_EQ(again.Shown(), std::vector<CString>{c.message}) << c.name;
        }
    }
}

TEST_F(ViewerLauncher, LaunchStartsTheViewerOnTheReportAndLeavesNoZombie)
{
    const CString out = m_files.File("args");
    InstallViewer(out);
    MessageBoxRecorder boxes;
    CViewerLauncher launcher;
    // A started viewer makes Launch return true.
    ASSERT_TRUE(launcher.Launch(document));
    std::string args;
    // Polls for up to 200 × 10 ms, about 2 s; thanks to the script's rename, non-empty output is
    // already complete.
    for (int i = 0; i < 200 && (args = ReadFileBytes(out)).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One line holding the bare document path: the command line's quotes do not reach the script,
    // which sees the document as a single argument.
    EXPECT_EQ(args, OsPath(document) + "\n");
    int zombies = 1;
    // The shell ends after its mv, and the test passes only once the ended viewer has also been
    // waited for.
    for (int i = 0; i < 200 && (zombies = ZombieChildren()) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(zombies, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ViewerLauncher, AViewerThatCannotBeStartedIsReportedWithTheStopMessage)
{
    // The file is present, so this is not the "not found" case; starting it is what fails.
    InstallViewer(m_files.File("args"), 0644);  // there, but not a program
    MessageBoxRecorder boxes;
    CViewerLauncher launcher;
    EXPECT_FALSE(launcher.Launch(document));
    // This message is the bare failure text alone, without the "not found" wording of the other
    // cases.
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{"Qorinの起動に失敗しました。"});
}

TEST_F(ViewerLauncher, TempFoldersAreNewAndEmptyEachTime)
{
    CViewerLauncher launcher;
    CString a = launcher.CreateTempFolder();
    CString b = launcher.CreateTempFolder();
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_NE(a, b);
    for (const CString& f : {a, b}) {
        EXPECT_TRUE(AfxFolderExists(f));
        // Each folder lies directly under the system temp folder, with a name beginning "VXR".
        EXPECT_EQ(f.Left(AfxGetTempFolder().GetLength() + 3), AfxGetTempFolder() + "VXR");
        // Removing the folder also cleans up after the test; the streamed text treats a failed
        // removal as a folder that is not empty.
        EXPECT_TRUE(AfxRemoveFolder(f)) << "not empty: " << OsPath(f).c_str();
    }
}

TEST_F(ViewerLauncher, CopyFilesCopiesTheMatchingFilesOnly)
{
    TempFolder source;
    TempFolder target;
    // Matching ignores case ("Tugite.DXF"), skips a folder whose name fits the pattern and a file
    // of another extension, and overwrites the file already in the target.
    WriteFileBytes(source.File("keijyo.dxf"), "new");
    WriteFileBytes(source.File("Tugite.DXF"), "fixed");
    WriteFileBytes(source.File("notes.txt"), "text");
    AfxCreateFolder(source.File("folder.dxf"));
    WriteFileBytes(target.File("keijyo.dxf"), "old");
    CViewerLauncher launcher;
    // The folder given with its trailing separator: not doubled.
    launcher.CopyFiles(source.File("*.dxf"), target.Path());
    // The existing "old" copy is replaced.
    EXPECT_EQ(ReadFileBytes(target.File("keijyo.dxf")), "new");
    EXPECT_EQ(ReadFileBytes(target.File("Tugite.DXF")), "fixed");
    EXPECT_FALSE(AfxFileExists(target.File("notes.txt")));
    EXPECT_FALSE(AfxFolderExists(target.File("folder.dxf")));
    // Without a trailing separator, and a pattern that matches nothing.
    WriteFileBytes(source.File("qorin.ini"), "ini");
    // A plain file name works as the pattern, and the target given without its trailing separator
    // still gets the file.
    launcher.CopyFiles(source.File("qorin.ini"), target.Path().Left(target.Path().GetLength() - 1));
    EXPECT_EQ(ReadFileBytes(target.File("qorin.ini")), "ini");
    // No expectation follows: a pattern that matches nothing must simply return without failing.
    launcher.CopyFiles(source.File("*.none"), target.Path());
}

TEST_F(ViewerLauncher, CopyFilesIntoNoFolderCopiesNothing)
{
    // An empty destination is no folder at all, never the root of the file system.
    TempFolder source;
    WriteFileBytes(source.File("zelkora-copy-probe.dxf"), "x");
    CString current = AfxGetCurrentFolder();
    // The current folder is the source, so a copy into a relative empty destination would land
    // back among the source files, leaving the root untouched.
    AfxSetCurrentFolder(source.Path());
    CViewerLauncher launcher;
    launcher.CopyFiles(source.File("*.dxf"), "");
    // The current folder is restored before the check, so a failing expectation cannot leave it
    // changed for later tests.
    AfxSetCurrentFolder(current);
    // The probe name is specific to this test, so a file at the root with that name can only come
    // from this copy.
    EXPECT_FALSE(AfxFileExists("/zelkora-copy-probe.dxf"));
}
