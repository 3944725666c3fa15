// Where the chapters break pages between their outer-frame sections.
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/ProjectModel.h"
#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/RingBucklingChapter.h"
#include "tests/chapters/ChapterFixture.h"

using namespace chapter_testing;

namespace {

// Gives the scenario n sections, the later ones copies of the second.
void UseSections(int n)
{
    for (int i = 2; i < n; ++i) {
        g_OuterFrames[i] = g_OuterFrames[1];
        g_OuterFrames[i].zTop = g_OuterFrames[i - 1].zBottom;
        g_OuterFrames[i].zBottom = g_OuterFrames[i].zTop + 1.0;
        g_OuterFrameResults[i] = g_OuterFrameResults[1];
        g_ClosedFormFrameForces[i] = g_ClosedFormFrameForces[1];
        g_FrameDesignPressures[i] = g_FrameDesignPressures[1];
    }
    g_OuterFrameCount = n;
}

// The page feeds and section depth lines in their order: "F" for a feed, the section number
// for its depth line ("F 1 2 F 3").
std::string Layout(const std::vector<std::string>& lines)
{
    std::string layout;
    for (const std::string& line : lines) {
        std::string item;
        if (line == "@f;") item = "F";
        const size_t depth = line.find(u8".  深度");
        if (depth != std::string::npos) item = std::to_string(std::atoi(line.substr(depth - 2, 2).c_str()));
        if (item.empty()) continue;
        layout += (layout.empty() ? "" : " ") + item;
    }
    return layout;
}

struct FeedCase {
    void (*chapter)(CQorinFile&, const ChapterColumns&);
    bool oval;
    int sections;
    const char* layout;
};

TEST(PageFeeds, BetweenSectionsAsEachChapterPlacesThem)
{
    const FeedCase cases[] = {
        // Buckling: four sections on the first page.
        {WriteRingBucklingChapter, false, 1, "1"},
        {WriteRingBucklingChapter, false, 4, "1 2 3 4"},
        {WriteRingBucklingChapter, false, 10, "1 2 3 4 F 5 6 7 8 9 10"},
        // Bending and axial compression: the opening and one section, then two per page.
        {WriteRingBendingChapter, false, 1, "1"},
        {WriteRingBendingChapter, false, 3, "1 F 2 3"},
        {WriteRingBendingChapter, false, 4, "1 F 2 3 F 4"},
        {WriteAxialCompressionChapter, false, 1, "1"},
        {WriteAxialCompressionChapter, false, 3, "1 F 2 3"},
        {WriteAxialCompressionChapter, true, 5, "1 F 2 3 F 4 5"},
        // Oval frame: the diagram on a page of its own, then one section per page.
        {WriteOvalFrameChapterNoBeams, true, 1, "F 1"},
        {WriteOvalFrameChapterNoBeams, true, 3, "F 1 F 2 F 3"},
    };
    for (const FeedCase& c : cases) {
        if (c.oval) SetUpOval(Units::SI, 0);
        else SetUpCircular(Units::SI, 2);
        UseSections(c.sections);
        ReportUnderTest report;
        c.chapter(report.File(), report.Columns());
        EXPECT_EQ(Layout(report.Lines()), c.layout) << c.sections << " sections";
    }
}

TEST(PageFeeds, AxialChapterWithoutSectionsEndsAfterItsHeading)
{
    SetUpCircular(Units::SI, 1);
    g_OuterFrameCount = 0;
    ReportUnderTest report;
    WriteAxialCompressionChapter(report.File(), report.Columns());
    const std::vector<std::string> lines = report.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(u8"応力度照査"), std::string::npos);
}

}  // namespace
