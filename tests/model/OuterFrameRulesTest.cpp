#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>
#include <random>
#include <vector>

#include "model/InputRanges.h"
#include "model/InputRules.h"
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

// The whole-multiple test as it was written first: the pitch subtracted until less than one
// is left. It never ends where the subtraction no longer changes the length (beyond 2^53 of
// the pitch), and takes seconds long before; it is the reference wherever it ends at once.
bool SubtractingWholeMultiple(double x, double step)
{
    const double eps = 0.000001;
    if (std::fabs(x) < eps || std::fabs(step) < eps || x * step < 0) return false;
    if (std::fabs(x - step) < eps) return true;
    const double s = std::fabs(step);
    if (s > std::fabs(x)) return false;
    double g = std::fabs(x);
    while (g >= s) {
        g -= s;
        if (std::fabs(g - s) < eps) return true;
    }
    return false;
}

// Over a dense grid of lengths and pitches on which the subtracting loop ends, the rule answers
// as it does: section lengths as differences of millimetre depths, whole counts of a pitch and
// their neighbours at and around the tolerance, pitches down to the tolerance, both signs.
TEST(OuterFrameRules, WholeMultipleAnswersAsTheSubtractingLoopWhereverItEnds)
{
    long compared = 0, whole = 0;
    auto expectSame = [&](double x, double step) {
        const bool expected = SubtractingWholeMultiple(x, step);
        ++compared;
        whole += expected;
        if (IsWholeMultiple(x, step) != expected) ADD_FAILURE() << std::hexfloat << x << " / " << step;
    };
    const double pitches[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 0.7, 1.3, 2.25, 0.05};
    const double tops[] = {-4.13, -1.5, 0.0, 0.3, 2.009};
    for (double step : pitches)
        for (double top : tops)
            for (int mm = -1000; mm <= 30000; ++mm) {
                expectSame(top + mm * 0.001 - top, step);
                expectSame(top - (top + mm * 0.001), -step);
            }
    const double offsets[] = {0,       1e-7,     -1e-7,    5e-7,   -5e-7,  9.99e-7, -9.99e-7, 1.001e-6,
                              -1.001e-6, 2e-6,  -2e-6, 0.25,   -0.25, 1.0 / 3, 0.5,    -0.5};
    const double fine[] = {1e-6, 1.0000001e-6, 1.5e-6, 2e-6, 3.3e-6, 1e-5, 0.0123, 0.5, 3.5, 4.0, 7.75, 12.0};
    for (double step : fine)
        for (int count = -300; count <= 300; ++count)
            for (double offset : offsets) {
                expectSame(count * step + offset * step, step);
                expectSame(count * step + offset * 1e-6, step);
            }
    // Drawn lengths and pitches, a few thousand pitches long at most.
    std::mt19937 engine(86);
    std::uniform_real_distribution<double> length(-100, 100), pitch(0.02, 5);
    for (int k = 0; k < 200000; ++k) {
        const double step = pitch(engine);
        expectSame(length(engine), step);
        expectSame(std::round(length(engine) / step) * step, step);
    }
    // Lengths and pitches that are no number, no length or no end.
    const double odd[] = {0, -0.0, 1e-7, -1e-7, std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1.0};
    for (double x : odd)
        for (double step : odd)
            // (An endless length over a finite pitch is where the loop never ends.)
            if (!(std::isinf(x) && std::isfinite(step) && std::fabs(step) >= 1e-6)) expectSame(x, step);
    EXPECT_GT(whole, compared / 100);
}

// Lengths the subtracting loop never finishes (or finishes only after seconds): a ring section
// from a shaft top a billion metres up or beyond 2^53 of its pitch, and a length that is no end.
TEST(OuterFrameRules, WholeMultipleOfAnyLength)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double x, step;
        bool whole;
    } const cases[] = {
        {1e9 + 2, 1.0, true},   {1e9 + 2.5, 1.0, false}, {-1e9 - 2, -0.5, true}, {1e17, 1.0, true},
        {1e17, 0.5, true},      {-1e17, -4.0, true},     {1e300, 0.5, true},     {infinity, 1.0, false},
        {-infinity, -1.0, false}, {1.0, infinity, false}, {infinity, infinity, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWholeMultiple(c.x, c.step), c.whole) << c.x << " / " << c.step;

    // The outer-frame page's rules over a ring section from such a shaft top down to 2 m.
    for (const double Ht : {-1e9, -1e17}) {
        DesignConditions dc = Shaft(Ht, 10 - Ht);
        const OuterFrame rows[] = {Section(2.0, 1.0), Section(ShaftBottomDepth(dc), 0)};
        const OuterFrameCheck check = CheckOuterFrameRows(rows, 2, dc);
        EXPECT_EQ(check.fault, OuterFrameFault::None) << Ht;
    }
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

// The fault the page's pitch rule finds in one ring section at that pitch, the last (so that
// its length is no matter).
OuterFrameFault PitchFault(double pitch)
{
    const DesignConditions dc = Shaft(0.5, 9.5);
    const OuterFrame rows[] = {Section(5.5, 0), OuterFrame{0, 0, pitch, 0, 10, 0}};
    return CheckRingPitches(rows, 2, dc).fault;
}

// The pitch rule as the page first had it: within the list's ends, and on the half metres when
// truncated to the millimetre.
OuterFrameFault TruncatingPitchFault(double pitch)
{
    if (!(pitch >= 0.5 && pitch <= 4.0)) return OuterFrameFault::PitchOutOfRange;
    return (int)(pitch * 1000) % 500 == 0 ? OuterFrameFault::None : OuterFrameFault::PitchNotOnStep;
}

TEST(OuterFrameRules, TheRingPitchIsOneOfTheListsSteps)
{
    using F = OuterFrameFault;
    const struct {
        double pitch;
        OuterFrameFault fault;
    } cases[] = {
        {0.5, F::None},
        {4.0, F::None},
        {1.5, F::None},
        {0.49999, F::PitchOutOfRange},
        {4.00001, F::PitchOutOfRange},
        {4.5, F::PitchOutOfRange},
        {1.25, F::PitchNotOnStep},
        {0.7, F::PitchNotOnStep},
        {0.0, F::PitchOutOfRange},
        {-0.5, F::PitchOutOfRange},
        {-1.25, F::PitchOutOfRange},
        {-4.0, F::PitchOutOfRange},
        {std::nan(""), F::PitchOutOfRange},
        // A pitch a hair off its half metre, as a difference of depths leaves it, is that step.
        {1.5 + 1e-12, F::None},
        {1.5 - 1e-12, F::None},
    };
    for (const auto& c : cases) EXPECT_EQ(PitchFault(c.pitch), c.fault) << c.pitch;

    // Every pitch the field's format lets a user type (four characters, one decimal, no sign),
    // judged as the page judged it before.
    int typed = 0;
    for (int whole = 0; whole <= 9999; ++whole)
        for (int tenth = -1; tenth <= 9; ++tenth) {
            std::string text = std::to_string(whole);
            if (tenth >= 0) text += "." + std::to_string(tenth);
            if (text.size() > 4) continue;
            ++typed;
            const double pitch = std::atof(text.c_str());
            EXPECT_EQ(PitchFault(pitch), TruncatingPitchFault(pitch)) << text;
        }
    EXPECT_EQ(typed, 10000 + 1000);
}

}  // namespace
