// CP932 (Shift-JIS) byte semantics and the conversions at the edges of the program.
#pragma once

#include <string>

namespace cp932 {

// A lead byte and the byte after it form one double-byte character.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length in bytes (1 or 2) of the character that starts at s[i]; a lead byte at the end counts 1.
inline size_t CharLength(const char* s, size_t i, size_t n)
{
    return (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n) ? 2 : 1;
}

// UTF-8 to CP932. Fails on text that is not valid UTF-8 or holds a character that CP932
// cannot represent; `error` then names the offending character.
bool FromUtf8(const std::string& utf8, std::string& out, std::string* error = nullptr);

// CP932 to UTF-8. Fails on bytes that are not valid CP932.
bool ToUtf8(const std::string& text, std::string& out, std::string* error = nullptr);

// CP932 to UTF-8 for diagnostics: invalid bytes are shown as \xNN escapes.
std::string ToUtf8Lossy(const std::string& text);

}  // namespace cp932
