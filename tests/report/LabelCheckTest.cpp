// The shared label check on small drawings: which pairs of texts it takes for one reading.
#include <gtest/gtest.h>

#include "tests/report/FigureLabelCheck.h"

namespace {

// Two small texts (height 15: a character 7.5 wide) as the report canvas records them.
std::vector<std::string> TwoTexts(const char* first, const char* second)
{
    // The angle read from the calls stays in force for every later text. Resetting to 0 after each
    // text keeps both texts level.
    return {first, "angle 0", second, "angle 0"};
}

}  // namespace

TEST(LabelCheck, TextsEndToEndNeedACharactersWidthBetweenThemAndSideBySideOnlyNoOverlap)
{
    struct Case {
        const char* what;
        std::vector<std::string> calls;
        size_t faults;
    };
    // Each case traces as follows. A 15-high text of 5 characters covers 37.5 along its line. A
    // second text at 38 leaves a gap of 0.5, and at 45 a gap of one 7.5-wide character. Its
    // leading blank moves its start from 37.5 to 45. One line up at y 15, the boxes only touch,
    // while at y 14 they overlap by 1.
    const Case cases[] = {
        // "0.500" is 37.5 wide.
        {"touching on one line", TwoTexts("text 0 0 15 0.500", "text 37.5 0 15 0.500"), 1},
        {"half a unit apart", TwoTexts("text 0 0 15 0.500", "text 38 0 15 0.500"), 1},
        {"a character apart", TwoTexts("text 0 0 15 0.500", "text 45 0 15 0.500"), 0},
        {"a leading blank is room", TwoTexts("text 0 0 15 0.500", "text 37.5 0 15  0.500"), 0},
        {"on a line a little lower", TwoTexts("text 0 0 15 0.500", "text 38 -10 15 0.500"), 1},
        {"side by side, touching", TwoTexts("text 0 0 15 0.500", "text 0 15 15 0.500"), 0},
        {"side by side, overlapping", TwoTexts("text 0 0 15 0.500", "text 0 14 15 0.500"), 1},
        {"upright, end to end in a column",
         {"angle 90", "text 96 0 15 0.500", "text 96 38 15 0.500", "angle 0"}, 1},
        {"upright, a character apart in a column",
         {"angle 90", "text 96 0 15 0.500", "text 96 45 15 0.500", "angle 0"}, 0},
        {"one upright, one level beyond its end",
         {"angle 90", "text 96 0 15 0.500", "angle 0", "text 81 38 15 0.500"}, 0},
    };
    // LabelConflicts measures with ModelExtent and checks texts end to end by default.
    for (const Case& c : cases) EXPECT_EQ(c.faults, figure_check::LabelConflicts(c.calls).size()) << c.what;
}
