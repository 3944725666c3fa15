#include "framework/core/LineBreakRule.h"

namespace {

// Characters that never begin a line.
bool ClosesLine(char32_t c)
{
    switch (c) {
    case U'。': case U'、': case U'，': case U'．': case U'・': case U'：': case U'；': case U'？': case U'！':
    case U'ー': case U'ゝ': case U'ゞ': case U'ヽ': case U'ヾ': case U'々': case U'〻':
    case U'」': case U'』': case U'）': case U'］': case U'｝': case U'〕': case U'〉': case U'》': case U'】':
    case U'〙': case U'〗': case U'”': case U'’': case U'｣': case U'､': case U'｡':
    case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?': case U':': case U';':
        return true;
    // Small kana, hiragana and katakana (full and half width).
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ':
    case U'ゎ': case U'ゕ': case U'ゖ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ':
    case U'ヮ': case U'ヵ': case U'ヶ':
    case U'ｧ': case U'ｨ': case U'ｩ': case U'ｪ': case U'ｫ': case U'ｯ': case U'ｬ': case U'ｭ': case U'ｮ': case U'ｰ':
        return true;
    default: return false;
    }
}

// Characters that never end a line.
bool OpensLine(char32_t c)
{
    switch (c) {
    case U'「': case U'『': case U'（': case U'［': case U'｛': case U'〔': case U'〈': case U'《': case U'【':
    case U'〘': case U'〖': case U'“': case U'‘': case U'｢':
    case U'(': case U'[': case U'{':
        return true;
    default: return false;
    }
}

// A break may come before piece i (0 < i).
bool BreakBefore(const std::vector<CLineBreakRule::Piece>& pieces, size_t i)
{
    if (pieces[i].glued) return false;
    const char32_t before = pieces[i - 1].character, after = pieces[i].character;
    if (!before || !after) return true;
    return CLineBreakRule::MayBreakBetween(before, after);
}

}  // namespace

bool CLineBreakRule::MayBreakBetween(char32_t before, char32_t after)
{
    if (IsBlank(before)) return true;
    if (IsHalfWidthWord(before) && IsHalfWidthWord(after)) return false;
    if (IsBlank(after)) return true;
    return !ClosesLine(after) && !OpensLine(before);
}

std::vector<std::pair<size_t, size_t>> CLineBreakRule::Lines(const std::vector<Piece>& pieces, double width)
{
    std::vector<std::pair<size_t, size_t>> lines;
    const double room = width + 1e-6;
    size_t start = 0;
    while (start < pieces.size()) {
        double used = 0;
        size_t end = start;
        while (end < pieces.size() && (end == start || used + pieces[end].width <= room)) used += pieces[end++].width;
        size_t last = end;
        if (end < pieces.size()) {
            // The line is full: break at the last place it may break, where it may not break
            // anywhere only when that run fills the line by itself.
            size_t at = end;
            while (at > start && !BreakBefore(pieces, at)) --at;
            if (at > start) end = last = at;
            while (last > start + 1 && pieces[last - 1].blank) --last;
        }
        lines.emplace_back(start, last);
        start = end;
        while (start < pieces.size() && pieces[start].blank) ++start;
    }
    if (lines.empty()) lines.emplace_back(0, 0);
    return lines;
}
