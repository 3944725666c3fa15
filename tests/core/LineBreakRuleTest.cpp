// Where text set in lines may break: between Japanese characters, never before a character
// that closes (a full stop, a comma, a closing bracket, a small kana) nor after one that opens,
// and not inside a run of half-width letters and digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/LineBreakRule.h"

namespace {

// The characters of UTF-8 text.
std::vector<char32_t> Characters(const std::string& utf8)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = (unsigned char)utf8[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | ((unsigned char)utf8[i + k] & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

// The text set in lines `cells` half-width characters wide (a full-width character takes two),
// the lines joined by "|".
std::string Set(const std::string& utf8, int cells)
{
    const std::vector<char32_t> characters = Characters(utf8);
    std::vector<CLineBreakRule::Piece> pieces;
    std::vector<std::string> bytes;
    size_t at = 0;
    for (char32_t c : characters) {
        CLineBreakRule::Piece p;
        p.character = c;
        p.width = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
        p.blank = CLineBreakRule::IsBlank(c);
        pieces.push_back(p);
        const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        bytes.push_back(utf8.substr(at, length));
        at += length;
    }
    std::string out;
    for (const auto& [first, end] : CLineBreakRule::Lines(pieces, cells)) {
        if (!out.empty() || first > 0) out += "|";
        for (size_t i = first; i < end; ++i) out += bytes[i];
    }
    return out;
}

TEST(LineBreakRule, JapaneseBreaksBetweenCharactersButNotBeforeWhatClosesNorInsideHalfWidthWords)
{
    const struct {
        const char* text;
        int cells;
        const char* lines;
    } cases[] = {
        {u8"行われています。", 12, u8"行われていま|す。"},       // never "。" first: its character goes with it
        {u8"行われています。", 16, u8"行われています。"},
        {u8"範囲外、入力", 6, u8"範囲|外、入|力"},                 // nor "、"
        {u8"値は「標準」です", 10, u8"値は「標|準」です"},         // nor a closing bracket
        {u8"値は「標準」です", 6, u8"値は|「標|準」で|す"},        // an opening bracket stays with what follows
        {u8"あいう「えお", 8, u8"あいう|「えお"},
        {u8"あちょっと", 6, u8"あ|ちょっ|と"},                     // small kana stay with the one before
        {u8"あデータ", 4, u8"あ|デー|タ"},                          // so does the long vowel sign
        {u8"半角30文字以内", 5, u8"半角|30文|字以|内"},             // "30" stays whole
        {u8"入力範囲 1.2～6.5(m)", 11, u8"入力範囲|1.2～6.5(m)"},  // the blank at the break goes
        {u8"/proc/x.zkr", 6, u8"/proc/|x.zkr"},                     // a word wider than the line
        {u8"", 4, u8""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lines, Set(c.text, c.cells)) << c.text << " in " << c.cells;
}

}  // namespace
