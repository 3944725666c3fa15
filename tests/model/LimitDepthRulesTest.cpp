#include <gtest/gtest.h>

#include <iomanip>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/RingPitch.h"
#include "model/InputRanges.h"
#include "model/LimitDepthRules.h"
#include "model/OuterFrameRules.h"
#include "model/ProjectModel.h"

namespace {

// Catalogues of 7 plates and 9 sections, as the program ships them, while a test runs.
class LimitDepthRules : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = {g_LinerPlateCount, g_SteelSectionCount};
        g_LinerPlateCount = 7;
        g_SteelSectionCount = 9;
    }
    void TearDown() override { std::tie(g_LinerPlateCount, g_SteelSectionCount) = m_saved; }

private:
    std::pair<int, int> m_saved;
};

constexpr LimitDepthRow kEmpty{-1, -1, 0, 0, 0, 0};

LimitDepthRow Plate(int plate) { return {plate, -1, 0, 0, 0, 0}; }
LimitDepthRow Ring(int plate, int ring, double pitch) { return {plate, ring, pitch, 0, 0, 0}; }

// The ten rows of a table: the rows given at their row numbers (0-based), every other row empty.
std::vector<LimitDepthRow> Table(std::vector<std::pair<int, LimitDepthRow>> rows)
{
    std::vector<LimitDepthRow> table(kLimitDepthRows, kEmpty);
    for (const auto& [at, row] : rows) table[at] = row;
    return table;
}

TEST_F(LimitDepthRules, TablesAreJudgedAsThePageOpensAndTakesThem)
{
    using F = LimitDepthFault;
    using C = LimitDepthColumn;
    const struct {
        const char* name;
        std::vector<LimitDepthRow> rows;
        LimitDepthFault fault;
        int row;
        LimitDepthColumn column;
    } cases[] = {
        {"empty", Table({}), F::None, 0, C::Plate},
        {"every row in use", std::vector<LimitDepthRow>(kLimitDepthRows, Ring(6, 8, 4.0)), F::None, 0, C::Plate},
        {"plates, then a ring", Table({{0, Plate(0)}, {1, Plate(6)}, {2, Ring(3, 0, 0.5)}}), F::None, 0, C::Plate},
        // A pitch beside no ring is none: the page empties it.
        {"a pitch without a ring", Table({{0, Ring(0, -1, 7.5)}}), F::None, 0, C::Plate},
        {"a ring alone", Table({{0, Plate(0)}, {1, Ring(-1, 2, 1.0)}}), F::NoLinerPlate, 1, C::Plate},
        {"a ring without its pitch", Table({{0, Ring(0, 2, 0.0)}}), F::NoRingPitch, 0, C::Pitch},
        {"a pitch below the page's range", Table({{0, Ring(0, 2, 0.4999)}}), F::PitchOutOfRange, 0, C::Pitch},
        {"a pitch beyond the page's range", Table({{0, Plate(1)}, {1, Ring(0, 2, 4.0001)}}), F::PitchOutOfRange, 1,
         C::Pitch},
        // Rows in use end at the first empty row; a plate or a ring after it is refused, the
        // first such row marked.
        {"a plate after an empty row", Table({{0, Plate(0)}, {2, Plate(1)}}), F::ValuesAfterEmptyRow, 2, C::Plate},
        {"a ring after empty rows", Table({{0, Plate(0)}, {9, Ring(-1, 1, 1.0)}}), F::ValuesAfterEmptyRow, 9,
         C::Ring},
        {"a full row after a leading empty row", Table({{1, Ring(0, 0, 1.0)}}), F::ValuesAfterEmptyRow, 1, C::Plate},
        {"the first of two rows after an empty row", Table({{0, Plate(0)}, {4, Plate(1)}, {6, Plate(2)}}),
         F::ValuesAfterEmptyRow, 4, C::Plate},
        // The page's catalogue check comes first, over all ten rows, in use or not.
        {"a plate the catalogue does not hold", Table({{0, Plate(0)}, {1, Plate(45)}}), F::MemberNotInCatalogue, 1,
         C::Plate},
        {"the first plate beyond the catalogue", Table({{0, Plate(7)}}), F::MemberNotInCatalogue, 0, C::Plate},
        {"a ring the catalogue does not hold", Table({{0, Ring(0, 95, 1.0)}}), F::MemberNotInCatalogue, 0, C::Ring},
        {"the first ring beyond the catalogue", Table({{0, Ring(0, 9, 1.0)}}), F::MemberNotInCatalogue, 0, C::Ring},
        {"a negative index that is not none", Table({{0, Plate(-2)}}), F::MemberNotInCatalogue, 0, C::Plate},
        {"before an earlier row's missing pitch", Table({{0, Ring(0, 2, 0.0)}, {1, Plate(45)}}),
         F::MemberNotInCatalogue, 1, C::Plate},
        {"after empty rows", Table({{0, Plate(0)}, {8, Ring(-1, 95, 0.0)}}), F::MemberNotInCatalogue, 8, C::Ring},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.rows.size(), (size_t)kLimitDepthRows) << c.name;
        const LimitDepthCheck check = CheckLimitDepthRows(c.rows.data());
        EXPECT_EQ(check.fault, c.fault) << c.name;
        if (c.fault == F::None) continue;
        EXPECT_EQ(check.row, c.row) << c.name;
        EXPECT_EQ(check.column, c.column) << c.name;
        EXPECT_FALSE(LimitDepthFaultText(check.fault).IsEmpty()) << c.name;
    }
}

// A pitch a hair beyond an end of the list (a stored 0.4999999999995) is read alike wherever a
// pitch is judged: as the list's step by a section, within its range by the outer-frame page's
// rule, and so by a limit-depth row on its page, at the open and in the recalculation. One notch
// beyond the step tolerance is refused by all of them.
TEST_F(LimitDepthRules, APitchAtEitherEndIsReadWithTheToleranceOfASectionsPitch)
{
    const struct {
        double pitch;
        bool accepted;
    } cases[] = {
        {0.5, true},           {4.0, true},           {0.4999999999995, true}, {4.0000000000005, true},
        {0.5 - 2.5e-10, true}, {4.0 + 2.5e-10, true}, {0.5 - 1e-9, false},     {4.0 + 1e-9, false},
        {0.4999, false},       {4.0001, false},
    };
    DesignConditions dc{};
    dc.topDepth = 0.5;
    dc.shaftDepth = 9.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.pitch);
        EXPECT_EQ(RingPitchListStep(c.pitch) >= 0, c.accepted);
        EXPECT_EQ(IsInRange(c.pitch, kRingPitchField), c.accepted);
        // The last of two outer-frame sections, so that its length is no matter.
        const OuterFrame sections[] = {{0, -1, 0, 0, 5.5, 0}, {0, 0, c.pitch, 0, 10, 0}};
        EXPECT_EQ(CheckRingPitches(sections, 2, dc).fault == OuterFrameFault::None, c.accepted);
        EXPECT_EQ(IsLimitDepthRowPitchAccepted(Ring(0, 2, c.pitch)), c.accepted);
        const std::vector<LimitDepthRow> rows = Table({{0, Plate(1)}, {1, Ring(0, 2, c.pitch)}});
        const LimitDepthCheck check = CheckLimitDepthRows(rows.data());
        EXPECT_EQ(check.fault, c.accepted ? LimitDepthFault::None : LimitDepthFault::PitchOutOfRange);
    }
}

}  // namespace
