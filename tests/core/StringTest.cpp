/*
 * Checks that plain literals compile to CP932 bytes and that CString treats those bytes as
 * double-byte characters. Lengths and Format widths count bytes, while finding, replacing, case
 * changes, reversing and trimming never separate a lead byte from its trail byte. It also covers
 * range clamping in extraction, GetBuffer and ReleaseBuffer, and UTF-8 conversion, which refuses
 * what CP932 cannot hold.
 */
#include <gtest/gtest.h>

#include "framework/core/String.h"
#include "tests/support/TestSupport.h"

using testing_support::Hex;

TEST(Cp932Literals, SourceTextIsCompiledToCp932)
{
    EXPECT_EQ(Hex(std::string("表")), "95 5C");
    // Seven half-width katakana, seven bytes.
    EXPECT_EQ(std::string("ﾀﾞｲｱﾛｸﾞ").size(), 7u);  // half-width katakana are single bytes
    EXPECT_EQ(Hex(std::string("　")), "81 40");   // full-width blank
    EXPECT_EQ(Hex(std::string(u8"表")), "E8 A1 A8");  // u8 literals stay UTF-8
}

TEST(CStringCp932, LengthsAndFormatWidthsCountBytes)
{
    // Four full-width characters at two bytes each give 8.
    EXPECT_EQ(CString("入力範囲").GetLength(), 8);
    CString s;
    // Widths are in bytes: the two-byte "表" is padded with four blanks to make six.
    s.Format("[%-6s]", "表");
    EXPECT_EQ(s, "[表    ]");
    s.Format("[%6s]", "表ab");
    EXPECT_EQ(s, "[  表ab]");
    // Seven one-byte characters padded to 30, plus "|", give 31.
    s.Format("%-30s|", "ﾀﾞｲｱﾛｸﾞ");
    EXPECT_EQ(s.GetLength(), 31);
    s.Format("%8.3f", 1.23456);
    EXPECT_EQ(s, "   1.235");
}

TEST(CStringCp932, TrailBytesAreNeverMatchedAlone)
{
    // "表" is 95 5C: its trail byte is a backslash; "　" is 81 40: its trail byte is "@".
    struct Case {
        const char* text;
        const char* find;
        int expected;
    } cases[] = {
        {"表", "\\", -1},
        {"表\\", "\\", 2},
        {"　", "@", -1},
        {"　@", "@", 2},
        {"ab表cd", "cd", 4},
        {"\x95\x5C\x5C", "\x5C", 2},  // lead+trail, then a real backslash
    };
    // Both the string and the char overloads of Find must agree for each case; the match in "表\\"
    // is at byte 2, just after the two-byte character.
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.text).Find(c.find), c.expected) << c.text << " / " << c.find;
        EXPECT_EQ(CString(c.text).Find(c.find[0]), c.expected) << c.text;
    }
    // Scanning from the end still skips the trail byte, so only the real backslash at 2 is found.
    EXPECT_EQ(CString("表\\表").ReverseFind('\\'), 2);
    EXPECT_EQ(CString("表表").ReverseFind('\\'), -1);
    EXPECT_EQ(CString("x　y").FindOneOf("@"), -1);
}

TEST(CStringCp932, ChangingOperationsKeepDoubleByteCharactersWhole)
{
    CString s("表\\表");
    // Only the real backslash is replaced, and Replace returns the count of replacements.
    EXPECT_EQ(s.Replace("\\", "/"), 1);
    EXPECT_EQ(s, "表/表");

    CString at("ﾃｽﾄ　@x");
    EXPECT_EQ(at.Replace("@", "＠"), 1);
    EXPECT_EQ(at, "ﾃｽﾄ　＠x");

    // "ａ" is 82 81 and "ソ" is 83 5C: no byte of them changes case.
    CString mixed("aｂソz");
    mixed.MakeUpper();
    EXPECT_EQ(mixed, "AｂソZ");
    CString lead("\x83\x41Z");  // "ア" is 83 41: its trail byte is "A"
    // Only "Z" changes; the "A" that is the trail byte of 83 41 stays upper case.
    lead.MakeLower();
    EXPECT_EQ(Hex(lead), "83 41 7A");

    CString rev("a表b");
    // Whole characters are reversed, so the bytes of "表" keep their order.
    rev.MakeReverse();
    EXPECT_EQ(rev, "b表a");

    CString trimmed("  値 \t\r\n");
    trimmed.Trim();
    EXPECT_EQ(trimmed, "値");
    CString blank("　値　");
    // The full-width blank is trimmed as one character at the end, and the leading one stays.
    blank.TrimRight("　");
    EXPECT_EQ(blank, "　値");
    CString trail("表");
    // The backslash trail byte of "表" is not trimmed as if it were a character.
    trail.TrimRight("\\");
    EXPECT_EQ(trail, "表");
}

TEST(CStringBasics, ExtractionClampsToTheText)
{
    CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Right(3), "def");
    // A negative count gives an empty string.
    EXPECT_EQ(s.Right(-1), "");
    EXPECT_EQ(s.SpanExcluding("d"), "abc");
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    // A search that starts at 3 has already passed "cd" at 2.
    EXPECT_EQ(s.Find("cd", 3), -1);
    EXPECT_EQ(s.Find("cd", 2), 2);

    CString x("abc");
    x.Insert(1, "XY");
    EXPECT_EQ(x, "aXYbc");
    x.Delete(1, 2);
    EXPECT_EQ(x, "abc");
    EXPECT_EQ(x.Remove('b'), 1);
    EXPECT_EQ(x, "ac");
    EXPECT_TRUE(CString("abc").CompareNoCase("ABC") == 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_TRUE(CString().IsEmpty());
}

TEST(CStringBasics, BufferAccess)
{
    CString s;
    // GetBuffer(10) gives room for ten characters and the terminator, hence 11 for snprintf.
    // ReleaseBuffer with no length measures up to the terminator, while ReleaseBuffer(3) cuts
    // "X2345" to "X23".
    char* p = s.GetBuffer(10);
    std::snprintf(p, 11, "%s", "12345");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "12345");
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[0] = 'X';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "X23");
}

TEST(CStringEdges, Utf8ConversionRefusesWhatCp932CannotHold)
{
    CString s;
    ASSERT_TRUE(CString::FromUtf8(u8"入力範囲 ～ 1.0", s));
    EXPECT_EQ(s, "入力範囲 ～ 1.0");
    EXPECT_EQ(s.ToUtf8(), std::string(u8"入力範囲 ～ 1.0"));

    std::string error;
    CString untouched("keep");
    // On failure the target keeps its old value, and the error quotes the character that could not
    // be converted.
    EXPECT_FALSE(CString::FromUtf8(u8"断面\xF0\x9F\x98\x80.zkr", untouched, &error));
    EXPECT_NE(error.find(u8"\xF0\x9F\x98\x80"), std::string::npos) << error;
    EXPECT_EQ(untouched, "keep");
    EXPECT_FALSE(CString::FromUtf8("\xC3", untouched));  // not UTF-8 at all

    std::string utf8;
    EXPECT_FALSE(CString("\x81").ToUtf8(utf8, &error));  // a lone lead byte
    // The form that returns a string does not fail: an unconvertible byte is written as a \x
    // escape.
    EXPECT_EQ(CString("a\x81").ToUtf8(), "a\\x81");
}
