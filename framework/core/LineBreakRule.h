// Where a line of text may break, the same for every window that sets text in lines (message
// boxes, the report viewer). A line breaks between characters, as Japanese text does, but never
// before a character that closes (a full stop, a comma, a closing bracket, a small kana, an
// iteration mark or the long vowel sign), never after an opening bracket, and not inside a
// word of half-width letters, digits and signs (a number, a unit, a file name) unless that word
// alone is wider than the line.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CLineBreakRule {
public:
    // The smallest piece a line is made of: one character, or something that stays with the
    // character before it (glued).
    struct Piece {
        double width = 0;
        bool blank = false;     // dropped at a break
        bool glued = false;     // never a break before it
        char32_t character = 0; // 0 for a piece that is not one character
    };

    static bool IsBlank(char32_t c) { return c == U' ' || c == U'\x3000'; }
    static bool IsHalfWidthWord(char32_t c) { return c > 0x20 && c < 0x7F; }
    // A break may come between these two characters.
    static bool MayBreakBetween(char32_t before, char32_t after);

    // The lines of pieces, each [first, end) at most `width` wide (a single piece wider than
    // `width` stands alone on its line). Blanks at a break are dropped, so a continuation starts
    // with its first character. No pieces give one empty line.
    static std::vector<std::pair<size_t, size_t>> Lines(const std::vector<Piece>& pieces, double width);
};
