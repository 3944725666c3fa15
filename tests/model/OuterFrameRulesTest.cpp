#include <gtest/gtest.h>

#include <vector>

#include "model/OuterFrameRules.h"

namespace {

DesignConditions Shaft(double Ht, double H)
{
    DesignConditions dc{};
    dc.topDepth = Ht;
    dc.shaftDepth = H;
    return dc;
}

// A section down to bottom with a plate, and a ring at pitch unless pitch is 0.
OuterFrame Section(double bottom, double pitch)
{
    return OuterFrame{0, pitch > 0 ? 0 : -1, pitch, 0, bottom, 0};
}

TEST(OuterFrameRules, WholeMultiple)
{
    struct Case {
        double x, step;
        bool whole;
    } const cases[] = {
        {1.0, 1.0, true},   {3.0, 1.0, true},  {4.5, 1.5, true},  {1.5, 1.0, false}, {0.7, 1.0, false},
        {0.0, 1.0, false},  {1.0, 0.0, false}, {-2.0, 1.0, false}, {2.0000005, 1.0, true}, {2.00001, 1.0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWholeMultiple(c.x, c.step), c.whole) << c.x << " / " << c.step;
}

TEST(OuterFrameRules, RingPitchesOfSections)
{
    const DesignConditions dc = Shaft(0.5, 9.5);  // bottom at 10 m
    struct Case {
        const char* name;
        std::vector<OuterFrame> rows;
        OuterFrameFault fault;
        int row;
    } const cases[] = {
        {"whole pitches", {Section(4.5, 1.0), Section(10, 0)}, OuterFrameFault::None, 0},
        {"1.5 m at pitch 1.0 above plates", {Section(5.5, 0), Section(7.0, 1.0), Section(10, 0)},
         OuterFrameFault::PitchAgainstLength, 1},
        {"the last section may leave a part pitch", {Section(5.5, 0), Section(10, 1.0)}, OuterFrameFault::None, 0},
        {"a pitch cut to its section", {Section(1.2, 0.7), Section(10, 0)}, OuterFrameFault::PitchNotOnStep, 0},
        {"off the half-metre steps, last", {Section(5.5, 0), Section(10, 0.7)}, OuterFrameFault::PitchNotOnStep, 1},
        {"the first section counts from Ht", {Section(2.5, 1.0), Section(10, 0)}, OuterFrameFault::None, 0},
        // Typed beyond the list, or stored below zero: a step, but no pitch the list offers.
        {"a pitch beyond the list, last", {Section(5.5, 0), Section(10, 4.5)}, OuterFrameFault::PitchOutOfRange, 1},
        {"a pitch below zero, last", {Section(5.5, 0), OuterFrame{0, 0, -0.5, 0, 10, 0}}, OuterFrameFault::PitchOutOfRange, 1},
        {"the list's widest pitch", {Section(4.5, 0), Section(10, 4.0)}, OuterFrameFault::None, 0},
    };
    for (const Case& c : cases) {
        const OuterFrameCheck check = CheckOuterFrameRows(c.rows.data(), (int)c.rows.size(), dc);
        EXPECT_EQ(check.fault, c.fault) << c.name;
        if (c.fault != OuterFrameFault::None) {
            EXPECT_EQ(check.row, c.row) << c.name;
        }
        EXPECT_EQ(check.sectionCount, (int)c.rows.size()) << c.name;
    }
}

TEST(OuterFrameRules, TableRulesComeFirstAndNameTheirCell)
{
    const DesignConditions dc = Shaft(0.5, 9.5);
    OuterFrame rows[4] = {Section(4.0, 1.5), Section(3.0, 0), OuterFrame{-1, -1, 0, 0, 0, 0}, OuterFrame{-1, -1, 0, 0, 0, 0}};
    OuterFrameCheck check = CheckOuterFrameRows(rows, 4, dc);
    EXPECT_EQ(check.fault, OuterFrameFault::DepthsNotIncreasing);
    EXPECT_EQ(check.row, 1);
    EXPECT_EQ(check.sectionCount, 1);
    rows[1] = Section(10, 0);
    rows[3].ringSection = 0;
    check = CheckOuterFrameRows(rows, 4, dc);
    EXPECT_EQ(check.fault, OuterFrameFault::ValuesAfterEmptyRow);
    EXPECT_EQ(check.column, OuterFrameColumn::Ring);
    EXPECT_EQ(check.row, 3);
    rows[3].ringSection = -1;
    check = CheckOuterFrameRows(rows, 4, dc);
    EXPECT_EQ(check.fault, OuterFrameFault::PitchAgainstLength);  // 3.5 m at 1.5
    EXPECT_EQ(OuterFrameFaultText(check.fault, dc), CString("補強ﾘﾝｸﾞの間隔と区間長に不整合があります。"));
    EXPECT_EQ(OuterFrameFaultText(OuterFrameFault::LastNotAtBottom, dc),
              CString("最終ﾃﾞｰﾀの \"深度\" は \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) と同じ値を入力してください。"));
}

}  // namespace
