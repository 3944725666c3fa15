/*
 * Writes a list of chapter functions into one test report and compares the resulting text with a
 * golden file read in binary, so line endings count as bytes. A golden that cannot be opened reads
 * as empty, just as an empty file does, and ExpectMatchesGolden treats both as missing.
 */
#include "tests/chapters/GoldenFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/chapters/ChapterFixture.h"

namespace chapter_testing {

namespace {

std::string ReadGolden(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string WriteChapters(const std::vector<Chapter>& chapters)
{
    ReportUnderTest report;
    bool first = true;
    // Every chapter writes into the same report file, and PageFeed(1) runs only between chapters:
    // three chapters get two feeds, one chapter none.
    for (Chapter chapter : chapters) {
        if (!first) report.File().PageFeed(1);
        first = false;
        chapter(report.File(), report.Columns());
    }
    return report.Text();
}

void ExpectMatchesGolden(const std::string& goldenName, const std::string& written)
{
    const std::string path = std::string(ZELKORA_SOURCE_DIR) + "/tests/chapters/golden/" + goldenName;
    const std::string golden = ReadGolden(path);
    // Only an empty golden is ever written, and ADD_FAILURE still fails the run, so a fresh golden
    // cannot pass before it is committed.
    if (golden.empty() && std::getenv("ZELKORA_WRITE_MISSING_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << written;
        ADD_FAILURE() << "written " << path << ": check it by hand against the chapters before committing it";
        return;
    }
    ASSERT_FALSE(golden.empty()) << "no golden " << path;
    EXPECT_EQ(written, golden) << goldenName;
}

}  // namespace chapter_testing
