// The lines and group codes of the quick passes over a figure: read as the full reader reads
// them, whatever line ends and blanks the file has.
#include <gtest/gtest.h>

#include <QByteArray>

#include "viewer/DxfLines.h"

TEST(DxfLines, LinesWithoutTheirEndsAndBlanks)
{
    const QByteArray bytes = "  0\r\nSECTION \r\n\t2\nHEADER\n\n 9";
    CDxfLines lines(bytes.constData(), bytes.size());
    QByteArrayView line;
    for (const char* expected : {"0", "SECTION", "2", "HEADER", "", "9"}) {
        ASSERT_TRUE(lines.Next(line)) << expected;
        EXPECT_EQ(line, QByteArrayView(expected));
    }
    EXPECT_FALSE(lines.Next(line));
}

TEST(DxfLines, GroupCodes)
{
    const struct {
        const char* line;
        bool ok;
        int code;
    } cases[] = {
        {"0", true, 0},       {"1071", true, 1071}, {"-5", true, -5},         {"+8", true, 8},
        {"007", true, 7},     {"", false, 0},       {"-", false, 0},          {"1a", false, 0},
        {"1.0", false, 0},    {"1 0", false, 0},    {"2147483647", true, 2147483647},
        {"2147483648", false, 0},                   {"-2147483648", true, -2147483647 - 1},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        int code = 12345;
        EXPECT_EQ(CDxfLines::Code(QByteArrayView(c.line), code), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(code, c.code) << c.line;
        }
    }
}
