#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/Profile.h"
#include "tests/support/TestSupport.h"

using testing_support::ProfileSandbox;
using testing_support::ReadFileBytes;

namespace {

// The file's inode: a write of the profile makes a new file and renames it over the old one, so
// the inode tells whether the file was written. 0 when there is no file.
ino_t InodeOfProfile()
{
    struct stat st {};
    return ::stat(CProfile::GetFilePath().ToUtf8().c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(Profile, DefaultsWhenAbsentAndValuesAfterWriting)
{
    ProfileSandbox sandbox("Zelkora");
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 1), 1u);
    EXPECT_EQ(AfxGetProfileString("Recent File List", "File1", "none"), "none");

    EXPECT_TRUE(AfxWriteProfileInt("ini", "flagph", 0));
    EXPECT_TRUE(AfxWriteProfileInt("PrintSetting", "coverpage", 1));
    EXPECT_TRUE(AfxWriteProfileString("Recent File List", "File1", "/home/設計/立坑.zkr"));
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 1), 0u);
    EXPECT_EQ(AfxGetProfileInt("PrintSetting", "coverpage", 0), 1u);
    EXPECT_EQ(AfxGetProfileString("Recent File List", "File1"), "/home/設計/立坑.zkr");

    // Overwrite and remove.
    EXPECT_TRUE(AfxWriteProfileInt("ini", "flagph", 1));
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 7), 1u);
    EXPECT_TRUE(AfxWriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_EQ(AfxGetProfileString("Recent File List", "File1", "gone"), "gone");

    // The file lies where the user's settings belong, readable as UTF-8.
    CString file = CProfile::GetFilePath();
    EXPECT_EQ(file, sandbox.Folder().Path() + "Korvane/Zelkora.ini");
    std::string text = ReadFileBytes(file);
    EXPECT_NE(text.find("[ini]\nflagph=1\n"), std::string::npos) << text;
}

TEST(Profile, SurvivesARestartOfTheProgram)
{
    ProfileSandbox sandbox("Zelkora");
    // A first run of the program writes its settings and ends.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = AfxWriteProfileInt("PrintSetting", "coverpage", 0) && AfxWriteProfileString("ini", "note", "値\n2行");
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The next run reads them back.
    EXPECT_EQ(AfxGetProfileInt("PrintSetting", "coverpage", 5), 0u);
    EXPECT_EQ(AfxGetProfileString("ini", "note"), "値\n2行");
    // Each application has its own profile.
    AfxSetProfileName("Korvane", "Other");
    EXPECT_EQ(AfxGetProfileInt("PrintSetting", "coverpage", 5), 5u);
}

TEST(Profile, WithoutAnApplicationNameNothingIsWritten)
{
    AfxSetProfileName("", "");
    EXPECT_FALSE(AfxWriteProfileInt("ini", "flagph", 0));
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 1), 1u);
}

TEST(Profile, AWriteThatChangesNothingLeavesTheFileAlone)
{
    ProfileSandbox sandbox("Zelkora");
    // Removing what is not there makes no file at all.
    EXPECT_TRUE(AfxWriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_TRUE(CProfile::WriteString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(0u, InodeOfProfile());

    ASSERT_TRUE(AfxWriteProfileInt("PrintSetting", "coverpage", 0));
    ino_t written = InodeOfProfile();
    ASSERT_NE(0u, written);
    EXPECT_TRUE(AfxWriteProfileInt("PrintSetting", "coverpage", 0));
    EXPECT_TRUE(AfxWriteProfileString("Recent File List", "File3", nullptr));
    EXPECT_TRUE(CProfile::WriteString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(written, InodeOfProfile());
    // A change is written.
    EXPECT_TRUE(AfxWriteProfileInt("PrintSetting", "coverpage", 1));
    EXPECT_NE(written, InodeOfProfile());
    EXPECT_EQ(1u, AfxGetProfileInt("PrintSetting", "coverpage", 5));
}

TEST(Profile, EntriesOfASectionAreWrittenTogether)
{
    ProfileSandbox sandbox("Zelkora");
    ASSERT_TRUE(AfxWriteProfileString("Recent File List", "File3", "/old/c.zkr"));
    ASSERT_TRUE(AfxWriteProfileInt("PrintSetting", "coverpage", 1));
    std::vector<CProfile::Entry> list(4);
    const char* const values[] = {"/設計/a.zkr", "/b.zkr", "", ""};
    for (int i = 0; i < 4; ++i) {
        list[i].name.Format("File%d", i + 1);
        list[i].value = values[i];
        list[i].remove = i >= 2;
    }
    EXPECT_TRUE(CProfile::WriteEntries("Recent File List", list));
    std::string text = ReadFileBytes(CProfile::GetFilePath());
    EXPECT_NE(text.find(u8"[Recent File List]\nFile1=/設計/a.zkr\nFile2=/b.zkr\n"), std::string::npos) << text;
    EXPECT_EQ(std::string::npos, text.find("File3")) << text;
    EXPECT_EQ(1u, AfxGetProfileInt("PrintSetting", "coverpage", 5)) << "other sections stay";
    // The same list again is no write.
    ino_t written = InodeOfProfile();
    EXPECT_TRUE(CProfile::WriteEntries("Recent File List", list));
    EXPECT_EQ(written, InodeOfProfile());
}
