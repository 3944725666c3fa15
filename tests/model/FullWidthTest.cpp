#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "model/FullWidth.h"

using testing_support::Hex;

TEST(FullWidth, ConvertsHalfWidthCharacters)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"A1 ｱ", "Ａ１　ア"},
        {"ﾗﾘﾙﾚﾛ", "ラリルレロ"},
        {"ｶﾞﾊﾟ", "カ゛ハ゜"},  // each half-width kana on its own, marks separate
        {"ｧｨｩｪｫｯｬｭｮｦｰ", "ァィゥェォッャュョヲー"},
        {"｡｢｣､･", "。「」、・"},
        {"\"'\\`", "”’￥‘"},   // typographic forms, not the plain full-width ASCII
        {"a~z{|}", "ａ～ｚ｛｜｝"},
        {"Ｈ形鋼", "Ｈ形鋼"},      // already full width: unchanged
        {"表-1", "表－１"},        // 0x95 0x5C: the trail byte is not a backslash
        {"\t\n", "\t\n"},          // control characters have no pair
    };
    for (const Case& c : cases) {
        CString result = ToFullWidth(c.text);
        EXPECT_EQ(result, CString(c.expected)) << Hex(CString(c.text));
    }
}

TEST(FullWidth, EveryPrintableAsciiBecomesOneDoubleByteCharacter)
{
    CString ascii;
    for (int c = 0x20; c <= 0x7E; ++c)
        ascii += static_cast<char>(c);
    CString full = ToFullWidth(ascii);
    ASSERT_EQ(full.GetLength(), 2 * ascii.GetLength());
    for (int i = 0; i < full.GetLength(); i += 2) {
        unsigned char lead = static_cast<unsigned char>(full[i]);
        EXPECT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))
            << "character " << static_cast<char>(ascii[i / 2]);
    }
}

TEST(FullWidth, LoneLeadByteAtTheEndIsCopied)
{
    CString text("A");
    text += static_cast<char>(0x95);
    EXPECT_EQ(Hex(ToFullWidth(text)), "82 60 95");
}

TEST(FullWidth, CodesOfTheSpecialPairs)
{
    // The CP932 codes themselves, so a compiler mapping a character elsewhere shows.
    struct Case {
        const char* text;
        const char* hex;
    } cases[] = {
        {" ", "81 40"},  {"\"", "81 68"}, {"'", "81 66"},  {"\\", "81 8F"}, {"`", "81 65"},
        {"-", "81 7C"},  {"~", "81 60"},  {"ｰ", "81 5B"},  {"ﾞ", "81 4A"},  {"ﾟ", "81 4B"},
        {"･", "81 45"},  {"｡", "81 42"},  {"ｦ", "83 92"},  {"ﾝ", "83 93"},  {"ｯ", "83 62"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(ToFullWidth(c.text)), c.hex) << Hex(CString(c.text));
}
