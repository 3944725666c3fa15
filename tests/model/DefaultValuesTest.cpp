/*
 * Tests reading and writing the default-value file: writing produces one fixed-width line of six
 * numbers, and reading takes the first line of the file named for the current unit system. A short
 * line leaves the caller's remaining values alone, while a missing file or a line holding a NaN or
 * infinity changes nothing and returns false. Each test works inside a temporary program folder.
 */
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"
#include "model/DefaultValues.h"
#include "framework/core/Paths.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// Points the program folder at a fresh temporary folder so every file read or written lands there.
// The destructor clears the folder and puts the unit system back to SI, so a test that switches to
// Conventional cannot leak that into later tests.
struct DefaultsFolder {
    DefaultsFolder() { AfxSetProgramFolder(dir.Path()); }
    ~DefaultsFolder()
    {
        AfxSetProgramFolder("");
        g_UnitSystem = UnitSystem::SI;
    }
    TempFolder dir;
};

}  // namespace

TEST(DefaultValues, WritesOneFixedWidthLine)
{
    DefaultsFolder folder;
    g_UnitSystem = UnitSystem::SI;
    const double values[6] = {2.0, 180, 210, 225, 10.0, 5.5};
    ASSERT_TRUE(WriteDefaultValues(values));
    std::string line = ReadFileBytes(folder.dir.File("zelkosi_j.def"));
    // Six fields with three decimals each: the first is 10 characters wide and the other five are
    // 11. Together with the newline that makes 10 + 5 * 11 + 1 = 66 bytes.
    EXPECT_EQ(line, "     2.000    180.000    210.000    225.000     10.000      5.500\n");
    EXPECT_EQ(line.size(), 66u);
}

TEST(DefaultValues, ReadsTheFileOfTheCurrentUnitSystem)
{
    DefaultsFolder folder;
    WriteFileBytes(folder.dir.File("zelkosi_j.def"), "2.0 180 210 225 10 5.5\n");
    // Tabs and runs of spaces both separate values here. The second line must not be read, so
    // values[5] comes out as 55 from the first line.
    WriteFileBytes(folder.dir.File("zelkomc_j.def"), "2.1\t1800  2100 2250 1.0 55\nignored 1 2 3\n");
    double values[6] = {};
    g_UnitSystem = UnitSystem::Conventional;
    ASSERT_TRUE(ReadDefaultValues(values));
    EXPECT_EQ(values[0], 2.1);
    EXPECT_EQ(values[1], 1800.0);
    EXPECT_EQ(values[5], 55.0);
    g_UnitSystem = UnitSystem::SI;
    ASSERT_TRUE(ReadDefaultValues(values));
    EXPECT_EQ(values[1], 180.0);
}

TEST(DefaultValues, ShortLineKeepsTheCallersValuesAndMissingFileTouchesNothing)
{
    DefaultsFolder folder;
    g_UnitSystem = UnitSystem::SI;
    // The -1 sentinels show which slots a read overwrote and which it left alone.
    double values[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_FALSE(ReadDefaultValues(values));
    EXPECT_EQ(values[0], -1.0);

    // With only four values the read still succeeds: slots 0 to 3 are replaced and slots 4 and 5
    // keep -1.
    WriteFileBytes(folder.dir.File("zelkosi_j.def"), "2.0 190 220 230\n");
    ASSERT_TRUE(ReadDefaultValues(values));
    EXPECT_EQ(values[3], 230.0);
    EXPECT_EQ(values[4], -1.0);
    EXPECT_EQ(values[5], -1.0);
}

TEST(DefaultValues, ExeDirectoryIsCutToTheBuffer)
{
    DefaultsFolder folder;
    // Eight bytes hold seven characters plus the terminator, so only the first seven characters of
    // the path survive.
    char buffer[8];
    GetExeDirectory(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), std::string(folder.dir.Path()).substr(0, 7));
}

TEST(DefaultValues, AFileWithAValueThatIsNoNumberIsIgnoredAndNamed)
{
    // One line has nan and inf early, the other has -inf last. Either way the whole line is
    // refused, no slot is written, and exactly one message box names the file's path.
    for (const char* line : {"nan 180 210 225 inf 5.5\n", "2.0 180 210 225 10 -inf\n"}) {
        SCOPED_TRACE(line);
        DefaultsFolder folder;
        g_UnitSystem = UnitSystem::SI;
        WriteFileBytes(folder.dir.File("zelkosi_j.def"), line);
        testing_support::MessageBoxRecorder messages;
        double values[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(ReadDefaultValues(values));
        EXPECT_EQ(values[0], 1.0);
        EXPECT_EQ(values[5], 6.0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].Find(folder.dir.File("zelkosi_j.def")), -1);
    }
}
