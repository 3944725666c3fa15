// CP932 (Shift-JIS) byte semantics and the conversions at the edges of the program.
#pragma once

#include <string>
#include <string_view>

namespace cp932 {

// A lead byte and the byte after it form one double-byte character.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A byte that may follow a lead byte as the second byte of its character.
inline bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Length in bytes (1 or 2) of the character that starts at s[i]; a lead byte at the end counts 1.
inline size_t CharLength(const char* s, size_t i, size_t n)
{
    return (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n) ? 2 : 1;
}

// Length in bytes of the text without a lead byte that ends it alone (a text cut inside its
// last character).
inline size_t WholeCharsLength(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 == text.size())
            return i;
        i += CharLength(text.data(), i, text.size());
    }
    return text.size();
}

// Length in bytes of a text as a file stores it: up to its first NUL, and without a lead byte
// that ends it alone, so that the rest of the program handles whole characters only.
inline size_t StoredTextLength(std::string_view stored)
{
    return WholeCharsLength(stored.substr(0, stored.find('\0')));
}

// UTF-8 to CP932. Fails on text that is not valid UTF-8 or holds a character that CP932
// cannot represent; `error` then names the offending character.
bool FromUtf8(const std::string& utf8, std::string& out, std::string* error = nullptr);

// CP932 to UTF-8. Fails on bytes that are not valid CP932.
bool ToUtf8(const std::string& text, std::string& out, std::string* error = nullptr);

// CP932 to UTF-8 for diagnostics: invalid bytes are shown as \xNN escapes.
std::string ToUtf8Lossy(const std::string& text);

// CP932 to UTF-8 for showing: a character that is not valid CP932 becomes the replacement mark
// U+FFFD; `replaced` (when given) tells whether one did.
std::string ToUtf8Replacing(const std::string& text, bool* replaced = nullptr);

}  // namespace cp932
