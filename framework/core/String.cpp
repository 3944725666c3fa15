/*
 * Implements CString on a std::string of double-byte encoded bytes, where positions and lengths
 * count bytes. Searching, trimming, case change, reversing and replacing step one character at a
 * time with cp932::CharLength, so a two-byte character is never split or matched on its trail
 * byte. Character sets are compared whole character against whole character by CharInSet. Case
 * changes touch only ASCII letters. Conversion to and from UTF-8 goes through the cp932 functions.
 */
#include "framework/core/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "framework/core/Cp932.h"

namespace {

const char kBlanks[] = " \t\n\r\v\f";

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the character at s[i] (1 or 2 bytes) is one of the characters of `set`.
bool CharInSet(const std::string& s, size_t i, size_t len, LPCTSTR set)
{
    if (!set) return false;
    size_t n = std::strlen(set);
    for (size_t k = 0; k < n;) {
        size_t kl = cp932::CharLength(set, k, n);
        if (kl == len && std::memcmp(set + k, s.data() + i, len) == 0) return true;
        k += kl;
    }
    return false;
}

}  // namespace

TCHAR CString::GetAt(int index) const
{
    ASSERT(index >= 0 && index < GetLength());
    // Out of range, after the assertion, returns 0 instead of reading past the data.
    if (index < 0 || index >= GetLength()) return 0;
    return m_data[index];
}

void CString::SetAt(int index, TCHAR ch)
{
    ASSERT(index >= 0 && index < GetLength());
    if (index >= 0 && index < GetLength()) m_data[index] = ch;
}

// A null argument compares as an empty string.
int CString::Compare(LPCTSTR s) const { return std::strcmp(m_data.c_str(), s ? s : ""); }

int CString::CompareNoCase(LPCTSTR s) const
{
    // Both sides are lowered on copies, so only ASCII letters compare without case.
    CString a(*this), b(s);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

CString CString::Mid(int first) const { return Mid(first, GetLength() - first); }

CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    // Clamps to the end: "abcdef".Mid(4, 5) gives "ef", and a start past the end gives an empty
    // string.
    if (count > GetLength() - first) count = GetLength() - first;
    return CString(m_data.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const
{
    if (count < 0) count = 0;
    // A count at or above the length returns the whole string.
    if (count >= GetLength()) return *this;
    return CString(m_data.substr(GetLength() - count));
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    size_t i = 0;
    while (i < m_data.size()) {
        size_t n = cp932::CharLength(m_data.data(), i, m_data.size());
        if (!CharInSet(m_data, i, n, charSet)) break;
        i += n;
    }
    // The longest prefix made only of characters in the set; SpanExcluding below gives the longest
    // prefix with none of them.
    return Left(static_cast<int>(i));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    size_t i = 0;
    while (i < m_data.size()) {
        size_t n = cp932::CharLength(m_data.data(), i, m_data.size());
        if (CharInSet(m_data, i, n, charSet)) break;
        i += n;
    }
    return Left(static_cast<int>(i));
}

int CString::Find(TCHAR ch, int start) const
{
    const char s[2] = {ch, 0};
    return Find(s, start);
}

int CString::Find(LPCTSTR sub, int start) const
{
    if (!sub) return -1;
    const size_t len = std::strlen(sub);
    const size_t n = m_data.size();
    if (start < 0) start = 0;
    // Walk character by character so a match never begins on a trail byte.
    size_t i = 0;
    while (i < n) {
        // Matches are tried only at character starts at or after start.
        if (static_cast<int>(i) >= start && m_data.compare(i, len, sub) == 0 && i + len <= n) return static_cast<int>(i);
        i += cp932::CharLength(m_data.data(), i, n);
    }
    // An empty substring is found at start when start is within the string (when the string is not
    // empty, the loop above has already returned the first character start at or after start).
    if (len == 0 && static_cast<size_t>(start) <= n) return start;
    return -1;
}

int CString::ReverseFind(TCHAR ch) const
{
    int found = -1;
    size_t i = 0;
    const size_t n = m_data.size();
    while (i < n) {
        size_t len = cp932::CharLength(m_data.data(), i, n);
        // Only single-byte characters can match, so a trail byte equal to ch is passed over.
        if (len == 1 && m_data[i] == ch) found = static_cast<int>(i);
        i += len;
    }
    return found;
}

int CString::FindOneOf(LPCTSTR charSet) const
{
    size_t i = 0;
    const size_t n = m_data.size();
    while (i < n) {
        size_t len = cp932::CharLength(m_data.data(), i, n);
        if (CharInSet(m_data, i, len, charSet)) return static_cast<int>(i);
        i += len;
    }
    return -1;
}

void CString::MakeUpper()
{
    for (size_t i = 0; i < m_data.size();) {
        size_t len = cp932::CharLength(m_data.data(), i, m_data.size());
        if (len == 1) m_data[i] = AsciiUpper(m_data[i]);
        i += len;
    }
}

void CString::MakeLower()
{
    for (size_t i = 0; i < m_data.size();) {
        size_t len = cp932::CharLength(m_data.data(), i, m_data.size());
        if (len == 1) m_data[i] = AsciiLower(m_data[i]);
        i += len;
    }
}

void CString::MakeReverse()
{
    // Reverse the characters, keeping each double-byte pair in order.
    std::string out;
    out.reserve(m_data.size());
    for (size_t i = 0; i < m_data.size();) {
        size_t len = cp932::CharLength(m_data.data(), i, m_data.size());
        // Each character goes to the front whole, so "a" followed by a two-byte character XY
        // becomes XY followed by "a".
        out.insert(0, m_data, i, len);
        i += len;
    }
    m_data.swap(out);
}

int CString::Replace(TCHAR oldCh, TCHAR newCh)
{
    const char o[2] = {oldCh, 0}, r[2] = {newCh, 0};
    return Replace(o, r);
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    if (!oldText || !*oldText) return 0;
    const size_t len = std::strlen(oldText);
    std::string out;
    int count = 0;
    size_t i = 0;
    while (i < m_data.size()) {
        // Matches are taken left to right without overlap: replacing "aa" with "b" in "aaa" gives
        // "ba". A null new text deletes each match.
        if (m_data.compare(i, len, oldText) == 0 && i + len <= m_data.size()) {
            out += newText ? newText : "";
            i += len;
            ++count;
        } else {
            size_t n = cp932::CharLength(m_data.data(), i, m_data.size());
            out.append(m_data, i, n);
            i += n;
        }
    }
    // With no match the string is left as it was.
    if (count) m_data.swap(out);
    return count;
}

int CString::Remove(TCHAR ch)
{
    return Replace(CString(ch), "");
}

int CString::Insert(int index, TCHAR ch) { return Insert(index, CString(ch)); }

int CString::Insert(int index, LPCTSTR text)
{
    if (index < 0) index = 0;
    // The index is clamped into 0..length; the result is the new length.
    if (index > GetLength()) index = GetLength();
    m_data.insert(index, text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0) index = 0;
    // An index at or past the end changes nothing; std::string::erase cuts a count that runs past
    // the end.
    if (count > 0 && index < GetLength()) m_data.erase(index, count);
    return GetLength();
}

CString& CString::TrimLeft() { return TrimLeft(kBlanks); }

CString& CString::TrimLeft(TCHAR target)
{
    const char t[2] = {target, 0};
    return TrimLeft(t);
}

CString& CString::TrimLeft(LPCTSTR targets)
{
    size_t i = 0;
    while (i < m_data.size()) {
        size_t n = cp932::CharLength(m_data.data(), i, m_data.size());
        if (!CharInSet(m_data, i, n, targets)) break;
        i += n;
    }
    m_data.erase(0, i);
    return *this;
}

// A blank that is the trail byte of a double-byte character never counts: the scan goes
// character by character.
CString& CString::TrimRight() { return TrimRight(kBlanks); }

CString& CString::TrimRight(TCHAR target)
{
    const char t[2] = {target, 0};
    return TrimRight(t);
}

CString& CString::TrimRight(LPCTSTR targets)
{
    size_t end = 0;
    for (size_t i = 0; i < m_data.size();) {
        size_t n = cp932::CharLength(m_data.data(), i, m_data.size());
        // end follows the end of the last character not in the set, so for "ab  " it stops at 2
        // and the trailing blanks go.
        if (!CharInSet(m_data, i, n, targets)) end = i + n;
        i += n;
    }
    m_data.erase(end);
    return *this;
}

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, on a copy, because it uses up the argument list.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        m_data.clear();
        return;
    }
    std::string out(static_cast<size_t>(n), '\0');
    // The n + 1 bytes include the terminating NUL, which lands on the string's own terminator
    // position.
    std::vsnprintf(&out[0], out.size() + 1, format, args);
    m_data.swap(out);
}

void CString::AppendFormat(LPCTSTR format, ...)
{
    CString piece;
    va_list args;
    va_start(args, format);
    piece.FormatV(format, args);
    va_end(args);
    *this += piece;
}

LPTSTR CString::GetBuffer(int minLength)
{
    // Only grows the string, never shrinks it; ReleaseBuffer sets the final length.
    if (minLength > GetLength()) m_data.resize(minLength);
    return &m_data[0];
}

LPTSTR CString::GetBufferSetLength(int length)
{
    m_data.resize(length > 0 ? length : 0);
    return &m_data[0];
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length takes the text up to its first NUL, and a length above the current one is
    // cut down to it.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_data.c_str()));
    if (newLength > GetLength()) newLength = GetLength();
    m_data.resize(newLength);
}

BOOL CString::FromUtf8(const std::string& utf8, CString& out, std::string* error)
{
    std::string bytes;
    if (!cp932::FromUtf8(utf8, bytes, error)) return FALSE;
    // On failure out keeps its old value.
    out.m_data.swap(bytes);
    return TRUE;
}

CString CString::FromUtf8OrEmpty(const std::string& utf8)
{
    CString s;
    // A failed conversion leaves s empty.
    FromUtf8(utf8, s);
    return s;
}

BOOL CString::ToUtf8(std::string& out, std::string* error) const
{
    return cp932::ToUtf8(m_data, out, error) ? TRUE : FALSE;
}

// Used by the stream output below; it never fails.
std::string CString::ToUtf8() const { return cp932::ToUtf8Lossy(m_data); }

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.ToUtf8(); }

void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }
