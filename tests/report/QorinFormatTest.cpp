// The report value formatters and unit texts.
#include <gtest/gtest.h>

#include <limits>

#include "report/QorinFile.h"

TEST(QorinFormat, HalvesRoundAwayFromZero)
{
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.2lf", 0.125, "0.13"},
        {"%.2lf", -0.125, "-0.13"},
        {"%.2lf", 2.675, "2.68"},   // held as 2.67499999...
        {"%.1lf", 0.05, "0.1"},
        {"%.1lf", 0.0, "0.0"},      // zero is nudged upward, never "-0.0"
        {"%.1lf", -0.04, "-0.0"},
        {"%6.3lf N/mm@^{2}", 1.5, " 1.500 N/mm@^{2}"},
    };
    // The streamed format and value name the failing row, since every row runs through the same
    // EXPECT_EQ.
    for (const auto& c : cases) EXPECT_EQ(CQorinFile::FormatValue(c.format, c.value), c.text) << c.format << " " << c.value;

    // The multi-value formatters round each conversion on its own, with the same
    // halves-away-from-zero rule: 0.25 and -0.25 both go to magnitude 0.3.
    EXPECT_EQ(CQorinFile::FormatValues2("%.1lf/%.1lf", 0.25, -0.25), "0.3/-0.3");
    // At zero decimals, 0.5, 1.5 and -2.5 give 1, 2 and -3, so no case rounds a half to the even
    // neighbour.
    EXPECT_EQ(CQorinFile::FormatValues3("%.0lf,%.0lf,%.0lf", 0.5, 1.5, -2.5), "1,2,-3");
    // Conversions with no text between them simply concatenate: 0.05, 0.15, 0.25 and 0.35 become
    // 0.1, 0.2, 0.3 and 0.4, read back as "0.10.20.30.4".
    EXPECT_EQ(CQorinFile::FormatValues4("%.1lf%.1lf%.1lf%.1lf", 0.05, 0.15, 0.25, 0.35), "0.10.20.30.4");
    EXPECT_EQ(CQorinFile::FormatValues5("%.0lf %.0lf %.0lf %.0lf %.0lf", 0.5, 1, 2, 3, 4.5), "1 1 2 3 5");
    // FormatFixedN prints N decimals with the same rounding: 0.0115 at three places gives "0.012"
    // and 0.00015 at four gives "0.0002", both halves that round up in magnitude.
    EXPECT_EQ(CQorinFile::FormatFixed0(2.5), "3");
    EXPECT_EQ(CQorinFile::FormatFixed1(0.05), "0.1");
    EXPECT_EQ(CQorinFile::FormatFixed2(-0.125), "-0.13");
    EXPECT_EQ(CQorinFile::FormatFixed3(0.0115), "0.012");
    EXPECT_EQ(CQorinFile::FormatFixed4(0.00015), "0.0002");
    // The integer formatters apply a printf-style format, width included, with no rounding
    // involved.
    EXPECT_EQ(CQorinFile::FormatInt("%2d", 7), " 7");
    EXPECT_EQ(CQorinFile::FormatInteger("No.%d", 12), "No.12");
    EXPECT_EQ(CQorinFile::FormatInts2("ZuHaraokosi%d-%d.dxf", 1, 3), "ZuHaraokosi1-3.dxf");
    EXPECT_EQ(CQorinFile::FormatInts3("%d/%d/%d", 1, 2, 3), "1/2/3");
    EXPECT_EQ(CQorinFile::FormatCount(-4), "-4");
    // Absolute values, no nudge, no separators.
    EXPECT_EQ(CQorinFile::FormatRange(-1.5, 2.25), " 1.500～ 2.250");
    EXPECT_EQ(CQorinFile::FormatRange(-1.0005, 0.1235), " 1.000～ 0.123");  // both held just below the half
}

// The mark's width is counted in bytes, so "%8.3lf" pads the two-byte "－" with six spaces. The '+'
// and '0' flags are dropped for the mark ("%+08.3lf" pads with spaces), and a width below two
// bytes adds no padding. Literal text and "%%" around the conversion are kept.
TEST(QorinFormat, AValueThatIsNotANumberPrintsTheMarkOfNoValueInItsWidth)
{
    // Never "nan" or "inf": "－" (two bytes) where the number would stand, right-aligned in the
    // conversion's width, or left with "-"; the finite values of the same call as they print.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%8.3lf", nan, "      －"},
        {"%8.3lf", -inf, "      －"},
        {"%-8.3lf|", inf, "－      |"},
        {"%+08.3lf", nan, "      －"},
        {"%10.1lf", nan, "        －"},
        {"%.3lf", -nan, "－"},
        {"%1.1lf", inf, "－"},
        {"σ = %6.1lf N/mm@^{2}", nan, "σ =     － N/mm@^{2}"},
        {"100%% = %.1lf", inf, "100% = －"},
        {"%e", nan, "－"},
        {"%g", inf, "－"},
        // Finite values as printf prints them.
        {"%+08.3lf", 1.5, "+001.500"},
        {"%10.1lf", -2.25, "      -2.3"},
        {"100%% = %.1lf", 0.25, "100% = 0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(CQorinFile::FormatValue(c.format, c.value), c.text) << c.format << " " << c.value;

    // In a multi-value call only the non-finite conversions become the mark: "%5.1lf" pads it with
    // three spaces, while 0.25 still rounds to 0.3.
    EXPECT_EQ(CQorinFile::FormatValues2("%.1lf/%5.1lf", 0.25, nan), "0.3/   －");
    EXPECT_EQ(CQorinFile::FormatValues3("%.0lf,%.0lf,%.0lf", inf, 1.5, nan), "－,2,－");
    EXPECT_EQ(CQorinFile::FormatValues4("%.1lf %.1lf %.1lf %.1lf", 0.05, nan, 0.25, -inf), "0.1 － 0.3 －");
    EXPECT_EQ(CQorinFile::FormatValues5("%.0lf %.0lf %.0lf %.0lf %.0lf", 0.5, 1, nan, 3, 4.5), "1 1 － 3 5");
    // The fixed-precision formatters have no width, so each non-finite value yields the bare mark.
    for (const CString& text : {CQorinFile::FormatFixed0(nan), CQorinFile::FormatFixed1(inf), CQorinFile::FormatFixed2(-inf),
                                CQorinFile::FormatFixed3(nan), CQorinFile::FormatFixed4(inf)})
        EXPECT_EQ(text, "－");
    // A non-finite end of a range fills its six-byte field as four spaces plus the mark; the other
    // end still prints its absolute value.
    EXPECT_EQ(CQorinFile::FormatRange(nan, -2.25), "    －～ 2.250");
    EXPECT_EQ(CQorinFile::FormatRange(1.0, -inf), " 1.000～    －");
}

// Twelve results of one formatter are concatenated in a single expression, so every result must
// keep its own text until the whole expression has been evaluated.
TEST(QorinFormat, EveryResultStaysValidHoweverManyAreUsedInOneCall)
{
    // Twelve results of one formatter in one expression: each keeps its own text.
    CString line = CQorinFile::FormatInt("%d", 1) + CQorinFile::FormatInt("%d", 2) + CQorinFile::FormatInt("%d", 3) +
                   CQorinFile::FormatInt("%d", 4) + CQorinFile::FormatInt("%d", 5) + CQorinFile::FormatInt("%d", 6) +
                   CQorinFile::FormatInt("%d", 7) + CQorinFile::FormatInt("%d", 8) + CQorinFile::FormatInt("%d", 9) +
                   CQorinFile::FormatInt("%d", 10) + CQorinFile::FormatInt("%d", 11) + CQorinFile::FormatInt("%d", 12);
    EXPECT_EQ(line, "123456789101112");

    // The first result is held by const reference across twenty more calls and must still read
    // "1.0" afterwards.
    const CString& first = CQorinFile::FormatValue("%.1lf", 1.0);
    for (int i = 0; i < 20; ++i) CQorinFile::FormatValue("%.1lf", 9.0);
    EXPECT_EQ(first, "1.0");
}

// The first flag picks the unit system (0 kN, 1 tf or kgf). For pressure and weight, the second
// flag drops the "@" before each "^" when it is 1.
TEST(QorinFormat, UnitTexts)
{
    EXPECT_EQ(CQorinFile::UnitTextPressure(0, 1), "（kN/m^{2}）^{  }");
    EXPECT_EQ(CQorinFile::UnitTextPressure(0, 0), "（kN/m@^{2}）@^{  }");
    EXPECT_EQ(CQorinFile::UnitTextPressure(1, 0), "（tf/m@^{2}）@^{  }");
    EXPECT_EQ(CQorinFile::UnitTextPressure(1, 1), "（tf/m^{2}）^{  }");
    EXPECT_EQ(CQorinFile::UnitTextWeight(0, 0), "（kN/m@^{3}）@^{  }");
    EXPECT_EQ(CQorinFile::UnitTextWeight(1, 1), "（tf/m^{3}）^{  }");
    // The unit system is tested first: a conventional call ignores the second flag.
    EXPECT_EQ(CQorinFile::UnitTextStress(1, 1), "（kgf/cm@^{2}）@^{  }");
    // Under system 0 the stress flag selects the unit instead: 1 gives kN/mm² and 0 gives N/mm².
    // Force per length follows the same pattern without superscripts.
    EXPECT_EQ(CQorinFile::UnitTextStress(0, 1), "（kN/mm@^{2}）@^{  }");
    EXPECT_EQ(CQorinFile::UnitTextStress(0, 0), "（N/mm@^{2}）@^{  }");
    EXPECT_EQ(CQorinFile::UnitTextForcePerLength(1, 1), "（kgf/cm）");
    EXPECT_EQ(CQorinFile::UnitTextForcePerLength(0, 1), "（kN/mm）");
    EXPECT_EQ(CQorinFile::UnitTextForcePerLength(0, 0), "（N/mm）");
    // The single-argument unit texts take only the system flag: 0 gives kN and 1 gives tf.
    EXPECT_EQ(CQorinFile::UnitTextForce(0), "（kN）");
    EXPECT_EQ(CQorinFile::UnitTextForce(1), "（tf）");
    EXPECT_EQ(CQorinFile::UnitTextMoment(0), "（kN･m）");
    EXPECT_EQ(CQorinFile::UnitTextMoment(1), "（tf･m）");
    EXPECT_EQ(CQorinFile::UnitTextMomentPerLength(1), "（tf･m/m）");
    EXPECT_EQ(CQorinFile::UnitTextLineLoad(0), "（kN/m）");
    // "･" is the half-width middle dot, one byte.
    EXPECT_EQ(CString("（kN･m）").GetLength(), 8);
}
