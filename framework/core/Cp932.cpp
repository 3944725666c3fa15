#include "framework/core/Cp932.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <pthread.h>

namespace cp932 {
namespace {

// The conversion descriptors of one thread, one per direction, opened at their first use and
// kept: opening one reads the character set's tables again, which costs more than converting a
// short text (a path, a message), and the program converts every file name it hands the system.
// Plain values, so that they stay usable until the process ends (static objects' destructors
// convert too); another thread's are closed when it ends.
enum Direction { kFromUtf8, kToUtf8, kDirections };
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);
thread_local iconv_t t_kept[kDirections] = {};  // none yet (iconv_open never gives a null one)

void CloseKept(void*)
{
    for (iconv_t& cd : t_kept) {
        if (cd != nullptr && cd != kNotOpen) iconv_close(cd);
        cd = nullptr;
    }
}

// The descriptor of a direction, in its initial state whatever a conversion before (a failed one
// too) left.
iconv_t Kept(Direction d)
{
    static const pthread_key_t closing = [] {
        pthread_key_t key;
        pthread_key_create(&key, CloseKept);
        return key;
    }();
    iconv_t& cd = t_kept[d];
    if (cd == nullptr || cd == kNotOpen) {
        cd = d == kFromUtf8 ? iconv_open("CP932", "UTF-8") : iconv_open("UTF-8", "CP932");
        if (cd == kNotOpen) return cd;
        pthread_setspecific(closing, t_kept);  // so that the thread's end closes them
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
}

// One conversion through iconv; on failure `badAt` is the input offset that could not be converted.
bool Convert(Direction direction, const std::string& in, std::string& out, size_t& badAt)
{
    iconv_t cd = Kept(direction);
    if (cd == kNotOpen) {
        badAt = 0;
        return false;
    }
    out.clear();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[1024];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            badAt = in.size() - srcLeft;
            break;
        }
    }
    return ok;
}

std::string Utf8CharAt(const std::string& s, size_t i)
{
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    return s.substr(i, n);
}

}  // namespace

bool FromUtf8(const std::string& utf8, std::string& out, std::string* error)
{
    size_t badAt = 0;
    if (Convert(kFromUtf8, utf8, out, badAt))
        return true;
    if (error)
        *error = "the character \"" + Utf8CharAt(utf8, badAt) + "\" cannot be represented in CP932";
    out.clear();
    return false;
}

bool ToUtf8(const std::string& text, std::string& out, std::string* error)
{
    size_t badAt = 0;
    if (Convert(kToUtf8, text, out, badAt))
        return true;
    if (error) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(text[badAt]));
        *error = std::string("the byte 0x") + hex + " at offset " + std::to_string(badAt) + " is not valid CP932";
    }
    out.clear();
    return false;
}

namespace {

// CP932 to UTF-8 character by character, each invalid one given to `invalid` to write.
template <typename Invalid>
std::string ToUtf8Each(const std::string& text, Invalid invalid)
{
    std::string out;
    if (ToUtf8(text, out)) return out;
    out.clear();
    for (size_t i = 0; i < text.size();) {
        size_t n = CharLength(text.data(), i, text.size());
        // A lead byte before a byte that cannot trail it is invalid alone: the byte after it
        // (a delimiter, a line end) stays what it is.
        if (n == 2 && !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) n = 1;
        std::string piece;
        if (ToUtf8(text.substr(i, n), piece))
            out += piece;
        else
            invalid(text.substr(i, n), out);
        i += n;
    }
    return out;
}

}  // namespace

std::string ToUtf8Lossy(const std::string& text)
{
    return ToUtf8Each(text, [](const std::string& bad, std::string& out) {
        for (char c : bad) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
        }
    });
}

std::string ToUtf8Replacing(const std::string& text, bool* replaced)
{
    if (replaced) *replaced = false;
    return ToUtf8Each(text, [replaced](const std::string&, std::string& out) {
        out += "\xEF\xBF\xBD";
        if (replaced) *replaced = true;
    });
}

}  // namespace cp932
