#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/Profile.h"
#include "tests/support/TestSupport.h"

using testing_support::ProfileSandbox;
using testing_support::ReadFileBytes;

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
