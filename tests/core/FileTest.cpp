/*
 * Exercises the file layer over CP932 names: CStdioFile text lines, CFile opening and the causes
 * its CFileException carries, CFileFind listings, the Afx path helpers (temporary names, copies,
 * folder creation, full paths, the choice of work and data folders, process start) and saves
 * through CReplacingFile. Each test works inside its own TempFolder and builds names with dir.File
 * and dir.Path. When a test needs raw system calls such as symlink, chmod or stat, it first
 * converts the name with AfxPathToOs. Process-wide settings (program folder, profile name, current
 * folder, environment variables) are held in scoped overrides or reset before the test returns.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "framework/core/FileFind.h"
#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "framework/core/ReplacingFile.h"
#include "framework/core/StdioFile.h"
#include "tests/support/TestSupport.h"

using testing_support::Hex;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

TEST(StdioFile, TextLinesAreWrittenWithCrLfAndReadEitherWay)
{
    TempFolder dir;
    CString path = dir.File("lines.txt");
    {
        // typeText turns each "\n" written into CR LF on disk, which the bytes checked below show
        // after each line.
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("表\n");
        file.WriteString("b\n");
    }
    // The first two bytes are the CP932 "表", whose trail byte is a backslash; it reaches the file
    // unchanged, and only the newline is expanded.
    EXPECT_EQ(Hex(ReadFileBytes(path)), "95 5C 0D 0A 62 0D 0A");

    // The lines mix CR LF and LF and the last has no newline: ReadString into a CString strips
    // either ending, still returns the unterminated last line, then returns false at the end.
    WriteFileBytes(path, "one\r\ntwo\nlast");
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    std::vector<std::string> lines;
    while (file.ReadString(line)) lines.push_back(line.Bytes());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "last"}));

    // The buffer form of ReadString keeps the line's "\n" (the CR of CR LF is dropped) and stores
    // at most size minus one bytes plus the terminator, so "one\n" exactly fills five bytes.
    file.SeekToBegin();
    char buffer[5];
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "one\n");
    // With three bytes only two characters and the terminator fit.
    ASSERT_NE(file.ReadString(buffer, 3), nullptr);
    EXPECT_STREQ(buffer, "tw");  // a line longer than the buffer is cut
}

TEST(Files, NamesOutsideCp932AreRefused)
{
    TempFolder dir;
    // An invalid CP932 name cannot become a file name for the operating system.
    CFile file;
    CFileException error;
    // "\x81" is a lead byte with no trail byte, so the name cannot be converted. Open reports this
    // through the passed exception object as badName with a message, rather than throwing.
    EXPECT_FALSE(file.Open(dir.Path() + "\x81", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badName);
    EXPECT_FALSE(error.GetErrorMessage().IsEmpty());

    // A name on disk that CP932 cannot hold is not handed to the program garbled.
    std::string os;
    ASSERT_TRUE(AfxPathToOs(dir.Path(), os));
    // These files are made through std::ofstream with the system's own name, so their names never
    // pass through CP932; only the second can be represented in the program's encoding.
    std::ofstream(os + u8"図\xF0\x9F\x98\x80.dxf").put('x');
    std::ofstream(os + u8"図.dxf").put('x');
    CFileFind find;
    // The upper-case pattern "*.DXF" still matches ".dxf". FindFile only starts the search, and
    // FindNextFile must run once before the first entry can be read.
    ASSERT_TRUE(find.FindFile(dir.Path() + "*.DXF"));
    find.FindNextFile();
    EXPECT_EQ(find.GetFileName(), "図.dxf");
    EXPECT_EQ(find.GetFilePath(), dir.Path() + "図.dxf");
    EXPECT_EQ(find.GetFileTitle(), "図");
    CString name;
    std::string why;
    // The refusal is a false return with the reason in why, instead of a garbled CString.
    EXPECT_FALSE(AfxPathFromOs(os + u8"図\xF0\x9F\x98\x80.dxf", name, &why));
}

TEST(Files, FindListsMatchesInOrder)
{
    TempFolder dir;
    for (const char* n : {"b.dxf", "a.dxf", "c.txt"}) WriteFileBytes(dir.File(n), "x");
    CFileFind find;
    std::vector<std::string> names;
    // FindNextFile loads one entry and returns whether another follows, so the name is read after
    // the call and the last entry is still pushed when it returns FALSE. Entries come back sorted
    // by name: "a.dxf" comes before "b.dxf" though it was written second, and c.txt is excluded by
    // the pattern.
    BOOL more = find.FindFile(dir.Path() + "*.dxf");
    while (more) {
        more = find.FindNextFile();
        names.push_back(find.GetFileName().Bytes());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.dxf", "b.dxf"}));
    // A pattern with no match returns FALSE from FindFile itself; "*.*" matches the three files.
    EXPECT_FALSE(find.FindFile(dir.Path() + "*.zkr"));
    EXPECT_TRUE(find.FindFile(dir.Path() + "*.*"));
}

TEST(Files, OpenErrorsCarryCauseAndName)
{
    TempFolder dir;
    CFile file;
    CFileException error;
    // Given an error pointer, Open returns FALSE and fills in both the cause and the name exactly
    // as asked for.
    EXPECT_FALSE(file.Open(dir.File("missing.zkr"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, dir.File("missing.zkr"));
    int cause = -1;
    // The constructor has no error pointer, so it throws a pointer to a CFileException, which the
    // catcher releases with Delete.
    try {
        CFile thrown(dir.File("missing.zkr"), CFile::modeRead);
    } catch (CFileException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::fileNotFound);
}

TEST(Paths, TemporaryNamesCopiesAndFolders)
{
    TempFolder dir;
    CString a, b;
    // Two calls with the same folder and prefix give different names: the folder, the three-letter
    // prefix, then something ending ".tmp". The file already exists on return.
    ASSERT_TRUE(AfxCreateTempFile(dir.Path(), "VXR", a));
    ASSERT_TRUE(AfxCreateTempFile(dir.Path(), "VXR", b));
    EXPECT_NE(a, b);
    // Left takes the folder plus the three prefix characters.
    EXPECT_EQ(a.Left(dir.Path().GetLength() + 3), dir.Path() + "VXR");
    EXPECT_EQ(a.Right(4), ".tmp");
    EXPECT_TRUE(AfxFileExists(a));

    CString folder;
    ASSERT_TRUE(AfxCreateTempFolder(dir.Path(), "VXR", folder));
    EXPECT_TRUE(AfxFolderExists(folder));

    WriteFileBytes(dir.File("src.dat"), "payload");
    // The third argument refuses an existing destination: with TRUE the second copy returns FALSE
    // and dst.dat keeps "payload"; with FALSE it is overwritten.
    EXPECT_TRUE(AfxCopyFile(dir.File("src.dat"), dir.File("dst.dat"), TRUE));
    EXPECT_EQ(ReadFileBytes(dir.File("dst.dat")), "payload");
    WriteFileBytes(dir.File("src.dat"), "changed");
    EXPECT_FALSE(AfxCopyFile(dir.File("src.dat"), dir.File("dst.dat"), TRUE));
    EXPECT_EQ(ReadFileBytes(dir.File("dst.dat")), "payload");
    EXPECT_TRUE(AfxCopyFile(dir.File("src.dat"), dir.File("dst.dat"), FALSE));
    EXPECT_EQ(ReadFileBytes(dir.File("dst.dat")), "changed");
    // A missing source fails and leaves no destination behind.
    EXPECT_FALSE(AfxCopyFile(dir.File("none.dat"), dir.File("x.dat"), FALSE));
    EXPECT_FALSE(AfxFileExists(dir.File("x.dat")));

    // Folder names from these helpers end with "/".
    CString program = AfxGetProgramFolder();
    EXPECT_EQ(program.Right(1), "/");
    EXPECT_EQ(AfxGetTempFolder().Right(1), "/");
}

TEST(Paths, TheWorkFolderIsBesideTheProgramWhileItMayBeWrittenThereElseTheUsersOwn)
{
    TempFolder home;
    testing_support::ProfileSandbox profile("Zelkora");
    testing_support::EnvironmentOverride homeVariable("HOME", home.Path() + "user");
    // The cases show the order of choice. With no profile name the folder is beside the program.
    // Otherwise Tmp is used when it is a folder beside the program or can be made there. Failing
    // that, $XDG_CACHE_HOME is used if it is absolute, else $HOME/.cache, each followed by the
    // application and profile names.
    struct Case {
        const char* name;
        const char* tmp;    // "folder", "file" or "" (none) beside the program
        bool programThere;  // the program's folder exists
        const char* cache;  // $XDG_CACHE_HOME: "" unset, "rel" relative, "abs" absolute
        bool profileNamed;
        const char* expected;  // "beside", "home" (~/.cache/...) or "xdg"
    } cases[] = {
        {"a Tmp folder beside the program", "folder", true, "abs", true, "beside"},
        {"no Tmp, a program folder to make it in", "", true, "abs", true, "beside"},
        {"a file named Tmp beside the program", "file", true, "abs", true, "xdg"},
        {"a program folder that cannot be written", "", false, "abs", true, "xdg"},
        {"no cache variable: the home's .cache", "file", true, "", true, "home"},
        {"a relative cache variable is ignored", "file", true, "rel", true, "home"},
        {"no profile name: beside the program", "file", true, "abs", false, "beside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program;
        // A "gone/" folder under the temporary folder does not exist, so it cannot be written
        // whoever runs the tests.
        const CString programFolder = c.programThere ? program.Path() : program.File("gone/");
        if (CString(c.tmp) == "folder") AfxCreateFolder(program.File("Tmp"));
        if (CString(c.tmp) == "file") WriteFileBytes(program.File("Tmp"), "x");
        // "abs" is a folder under the temporary home, "rel" the bare relative name "xdg", and the
        // empty string the unset case.
        const CString cache = CString(c.cache) == "abs" ? home.File("xdg") : CString(c.cache) == "rel" ? CString("xdg") : CString();
        testing_support::EnvironmentOverride cacheVariable("XDG_CACHE_HOME", cache);
        // An empty profile name sends the work folder beside the program, even when a file named
        // Tmp is in the way.
        AfxSetProfileName("Korvane", c.profileNamed ? "Zelkora" : "");
        AfxSetProgramFolder(programFolder);
        // For example, the case "a file named Tmp beside the program" expects
        // home.File("xdg/Korvane/Zelkora/"), because Tmp cannot become a folder.
        const CString expected = CString(c.expected) == "beside" ? programFolder + "Tmp/"
                                 : CString(c.expected) == "xdg"  ? home.File("xdg/Korvane/Zelkora/")
                                                                 : home.File("user/.cache/Korvane/Zelkora/");
        EXPECT_EQ(AfxGetWorkFolder(), expected);
        // Only named, never made.
        EXPECT_FALSE(AfxFolderExists(home.File("xdg/Korvane")));
    }
    // Clears the program folder override set inside the loop.
    AfxSetProgramFolder("");
}

TEST(Paths, TheUsersDataFilesAreBesideTheProgramWhileItMayBeWrittenThereElseInTheUsersDataFolder)
{
    TempFolder home;
    testing_support::ProfileSandbox profile("Zelkora");
    testing_support::EnvironmentOverride homeVariable("HOME", home.Path() + "user");
    struct Case {
        const char* name;
        bool programThere;  // a program folder this process may write; else one it cannot
        const char* data;   // $XDG_DATA_HOME: "" unset, "rel" relative, "abs" absolute
        bool profileNamed;
        const char* expected;  // "beside", "home" (~/.local/share/...) or "xdg"
    } cases[] = {
        {"a program folder that may be written", true, "abs", true, "beside"},
        {"a program folder that cannot be written", false, "abs", true, "xdg"},
        {"no data variable: the home's .local/share", false, "", true, "home"},
        {"a relative data variable is ignored", false, "rel", true, "home"},
        {"no profile name: beside the program", false, "abs", false, "beside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program;
        // A folder that is not there cannot be written, whoever runs the tests.
        const CString programFolder = c.programThere ? program.Path() : program.File("gone/");
        const CString data = CString(c.data) == "abs" ? home.File("xdg/") : CString(c.data) == "rel" ? CString("xdg") : CString();
        testing_support::EnvironmentOverride dataVariable("XDG_DATA_HOME", data);
        AfxSetProfileName("Korvane", c.profileNamed ? "Zelkora" : "");
        AfxSetProgramFolder(programFolder);
        // The data folder has no Tmp part: "beside" is the program folder itself. The absolute
        // variable here ends in "/", yet the expected name has one slash before Korvane, so a
        // trailing slash is not doubled.
        const CString expected = CString(c.expected) == "beside" ? programFolder
                                 : CString(c.expected) == "xdg"  ? home.File("xdg/Korvane/Zelkora/")
                                                                 : home.File("user/.local/share/Korvane/Zelkora/");
        EXPECT_EQ(AfxGetUserDataFolder(), expected);
        // Naming the data folder does not create it.
        EXPECT_FALSE(AfxFolderExists(home.File("xdg/Korvane")));
    }
    AfxSetProgramFolder("");
}

TEST(Paths, FoldersAreMadeWithTheFoldersAboveThem)
{
    TempFolder dir;
    // The trailing slash is accepted, and the folders a and a/b are made on the way.
    EXPECT_TRUE(AfxCreateFolders(dir.File("a/b/c/")));
    EXPECT_TRUE(AfxFolderExists(dir.File("a/b/c")));
    // What is there stays.
    WriteFileBytes(dir.File("a/b/c/keep.txt"), "x");
    // An existing folder is a success and its contents stay.
    EXPECT_TRUE(AfxCreateFolders(dir.File("a/b/c")));
    EXPECT_TRUE(AfxFileExists(dir.File("a/b/c/keep.txt")));
    // A file where a folder belongs, on the way or at the end.
    WriteFileBytes(dir.File("file"), "x");
    for (const char* path : {"file/d/", "file"}) {
        // Whether the file lies on the way ("file/d/") or is the target itself, the call fails and
        // AfxGetLastError gives ENOTDIR.
        EXPECT_FALSE(AfxCreateFolders(dir.File(path))) << path;
        EXPECT_EQ(AfxGetLastError(), ENOTDIR) << path;
    }
}

// Full paths: relative names from the current folder, the folder part as the system resolves
// it (so ".." after a link goes where the system goes), the last name kept, a missing folder
// tidied by its text, and CP932 names whose second byte is a backslash or an at sign intact.
TEST(Paths, FullPathsNameEachFileOneWay)
{
    TempFolder dir;
    ASSERT_TRUE(AfxCreateFolders(dir.File("a/b")));
    ASSERT_TRUE(AfxCreateFolder(dir.File("設計")));
    std::string os;
    ASSERT_TRUE(AfxPathToOs(dir.Path(), os));
    // "link" points at a/b, and "twin.zkr" at the file inside 設計.
    ASSERT_EQ(0, symlink((os + "a/b").c_str(), (os + "link").c_str()));
    WriteFileBytes(dir.File("設計/v3.zkr"), "");
    ASSERT_EQ(0, symlink((os + "設計/v3.zkr").c_str(), (os + "twin.zkr").c_str()));
    const CString before = AfxGetCurrentFolder();
    ASSERT_TRUE(AfxSetCurrentFolder(dir.Path()));
    // Traced: "link/../x.zkr" becomes a/x.zkr, not x.zkr, because the system resolves link to a/b
    // and its parent is a. "twin.zkr" stays twin.zkr, since only the folder part is resolved.
    // Under the missing /nonexistent-zelko, ".", "//" and ".." are tidied as text, and ".." above
    // "/" stays at "/".
    struct Case {
        CString given, full;
    } cases[] = {
        {"twin.zkr", dir.File("twin.zkr")},
        {"./設計/../twin.zkr", dir.File("twin.zkr")},
        {"設計//表　ソ.zkr", dir.File("設計/表　ソ.zkr")},
        {"link/x.zkr", dir.File("a/b/x.zkr")},
        {"link/../x.zkr", dir.File("a/x.zkr")},
        {dir.File("a/b/."), dir.File("a/b")},
        {dir.File("a/b/"), dir.File("a/b")},
        {"/nonexistent-zelko/a/./b//../c.zkr", "/nonexistent-zelko/a/c.zkr"},
        {"/../nonexistent-zelko/x.zkr", "/nonexistent-zelko/x.zkr"},
        {"/", "/"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.full, AfxFullPath(c.given)) << c.given.ToUtf8();
    // Without a current folder (it was removed) a relative name stays as given.
    ASSERT_TRUE(AfxSetCurrentFolder(dir.File("a/b")));
    ASSERT_TRUE(AfxRemoveFolder(dir.File("a/b")));
    EXPECT_EQ(CString("x.zkr"), AfxFullPath("x.zkr"));
    // Puts back the current folder saved before the test.
    AfxSetCurrentFolder(before);
}

TEST(Paths, StartProcessDoesNotWait)
{
    TempFolder dir;
    CString marker = dir.File("started mark");
    CString command;
    // The command is split at double quotes into the program and its arguments; the marker's name
    // holds a blank, so it is single-quoted inside the shell text.
    command.Format("\"/bin/sh\" \"-c\" \"echo ok > '%s'\"", static_cast<LPCTSTR>(marker));
    ASSERT_TRUE(AfxStartProcess(command));
    // AfxStartProcess returns once the child is started, so the file is polled for at most 200
    // times 10 ms, about two seconds.
    for (int i = 0; i < 200 && !AfxFileExists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(AfxFileExists(marker));
    // A program that cannot be started makes the call itself return FALSE.
    EXPECT_FALSE(AfxStartProcess("\"/nonexistent/program\" x"));
}

TEST(ReplacingFile, TheTargetChangesOnlyWhenTheNewFileIsComplete)
{
    TempFolder dir;
    CString target = dir.File("project.zkr");
    WriteFileBytes(target, "old");
    std::string os;
    ASSERT_TRUE(AfxPathToOs(target, os));
    ::chmod(os.c_str(), 0644);

    {
        // Open makes a new file beside the target, and writes go there until Commit.
        CReplacingFile file(target);
        ASSERT_TRUE(file.Open(nullptr));
        file.File().Write("half", 4);
        // Abandoned before Commit: the earlier file stays and nothing is left beside it.
    }
    EXPECT_EQ(ReadFileBytes(target), "old");
    std::vector<std::string> names;
    CFileFind find;
    BOOL more = find.FindFile(dir.Path() + "*");
    while (more) {
        more = find.FindNextFile();
        // IsDots skips the "." and ".." entries, leaving the real contents to compare.
        if (!find.IsDots()) names.push_back(find.GetFileName().Bytes());
    }
    EXPECT_EQ(names, std::vector<std::string>{"project.zkr"});

    {
        CReplacingFile file(target);
        ASSERT_TRUE(file.Open(nullptr));
        file.File().Write("new", 3);
        // Commit puts the written file in place of the target.
        file.Commit();
    }
    EXPECT_EQ(ReadFileBytes(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(os.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);  // the replaced file's permissions, not the temporary's

    // A target whose folder is missing fails to open, and the error names the target, not the file
    // that would have been made beside it.
    CReplacingFile nowhere(dir.File("missing/x.zkr"));
    CFileException error;
    EXPECT_FALSE(nowhere.Open(&error));
    EXPECT_EQ(error.m_strFileName, dir.File("missing/x.zkr"));
}

TEST(FileErrors, EachSystemErrorNamesItsOwnCause)
{
    TempFolder dir;
    // inMissing lies in a folder that does not exist; inExisting lies in the temporary folder
    // itself.
    const CString inMissing = dir.File("missing/x.zkr"), inExisting = dir.File("x.zkr");
    const struct {
        int error;
        CString creating;
        const char* sentence;
    } cases[] = {
        {ENOENT, "", "ファイルが見つかりません。"},
        {ENOENT, inMissing, "保存先のフォルダが見つかりません。"},
        // An existing folder that still answers "no such entry" to a new name takes no files.
        {ENOENT, inExisting, "このフォルダにはファイルを作成できません。"},
        {EACCES, "", "アクセスが拒否されました。"},
        {EPERM, inExisting, "アクセスが拒否されました。"},
        {EROFS, inExisting, "読み取り専用の場所のため書き込めません。"},
        {ENOSPC, "", "ディスクがいっぱいです。"},
        {EDQUOT, "", "ディスクがいっぱいです。"},
        {EISDIR, "", "ファイルではなくフォルダです。"},
        {ENOTDIR, inExisting, "パスが正しくありません。"},
        {EEXIST, inExisting, "同じ名前のファイルが既にあります。"},
        {ENAMETOOLONG, "", "ファイル名が長すぎます。"},
        {EINVAL, inExisting, "ファイル名に使用できない文字が含まれています。"},
        {EMFILE, "", "開いているファイルが多すぎます。"},
        {EIO, "", "入出力エラーが発生しました。"},
        {EXDEV, "", "ファイルの処理中にエラーが発生しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error) + std::string(c.creating.IsEmpty() ? "" : " creating"));
        // An empty creating path is passed as nullptr. With it, ENOENT means the file was not
        // found; when creating, the cause depends on whether the target's folder exists. EXDEV has
        // no cause of its own and gets the general sentence.
        const int cause = CFileException::OsErrorToCause(c.error, c.creating.IsEmpty() ? nullptr : (LPCTSTR)c.creating);
        // The message depends on the cause, not on the raw error number passed alongside it.
        EXPECT_EQ(CString(c.sentence), CFileException(cause, c.error).GetErrorMessage());
    }
}

TEST(FileErrors, FailedOpensAndSavesSayWhatTheSystemSaid)
{
    TempFolder dir;
    WriteFileBytes(dir.File("plain"), "x");
    const struct {
        CString path;
        UINT flags;
        int cause;
    } cases[] = {
        {"/proc/x.zkr", CFile::modeCreate | CFile::modeWrite, CFileException::folderRefusesFile},
        {dir.File("missing/x.zkr"), CFile::modeCreate | CFile::modeWrite, CFileException::folderNotFound},
        {dir.File("missing.zkr"), CFile::modeRead, CFileException::fileNotFound},
        {dir.File("plain/x.zkr"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {dir.Path(), CFile::modeRead, CFileException::isFolder},
    };
    // /proc exists but refuses the new file, a plain file in a folder's place gives badPath, and
    // reading a folder gives isFolder.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<LPCTSTR>(c.path));
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error));
        EXPECT_EQ(c.cause, error.m_cause);
        EXPECT_EQ(c.path, error.m_strFileName);
    }

    // A save goes through a file made beside its target: its failure names the target's folder.
    CReplacingFile proc("/proc/x.zkr");
    CFileException error;
    // A failed save's message is the target path, a newline, then the sentence for a folder that
    // takes no files.
    EXPECT_FALSE(proc.Open(&error));
    EXPECT_EQ(CString("/proc/x.zkr\nこのフォルダにはファイルを作成できません。"), error.GetErrorMessage());
}
