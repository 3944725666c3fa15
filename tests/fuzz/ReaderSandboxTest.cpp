// The fuzz targets write only into scratch folders of their own. With the temporary folder gone
// (a campaign's removed under its fuzzers) no scratch folder can be made, and an empty name
// would put the readers' files in the working folder and the pipeline's copy of the data files
// in the root, which it removes at its end: the process must end instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/core/Paths.h"
#include "fuzz/ReaderCheck.h"

TEST(ReaderSandboxDeathTest, NoTemporaryFolderEndsTheProcess)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const char* kept = std::getenv("TMPDIR");
    const std::string before = kept ? kept : "";
    setenv("TMPDIR", "/nonexistent-zelkora-temporary-folder", 1);
    EXPECT_DEATH({ fuzz::ReaderSandbox sandbox; }, "no scratch folder");
    EXPECT_DEATH(fuzz::MakeScratchFolder("zelkora-fuzz-data"), "no scratch folder");
    if (kept) setenv("TMPDIR", before.c_str(), 1);
    else unsetenv("TMPDIR");
    const CString made = fuzz::MakeScratchFolder("zelkora-fuzz-test");
    EXPECT_EQ(made.Right(1), CString("/"));
    EXPECT_TRUE(AfxFolderExists(made));
    AfxRemoveFolder(made);
}
