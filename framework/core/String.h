// CString: the framework's text type, a byte string holding CP932.
//
// Lengths, positions and printf widths count bytes, so a full-width character counts 2.
// Every character-wise operation is double-byte aware: a lead byte and the byte after it are
// one character, and a trail byte is never matched or changed on its own.
#pragma once

#include <cstdarg>
#include <iosfwd>
#include <string>

#include "framework/core/Types.h"

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text) : m_data(text ? text : "") {}
    CString(LPCTSTR text, int length) : m_data(text ? std::string(text, length > 0 ? length : 0) : std::string()) {}
    CString(TCHAR ch, int repeat = 1) : m_data(repeat > 0 ? repeat : 0, ch) {}
    explicit CString(const std::string& bytes) : m_data(bytes) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text) { m_data = text ? text : ""; return *this; }
    CString& operator=(TCHAR ch) { m_data.assign(1, ch); return *this; }

    // Length and access
    int GetLength() const { return static_cast<int>(m_data.size()); }
    BOOL IsEmpty() const { return m_data.empty(); }
    void Empty() { m_data.clear(); }
    TCHAR GetAt(int index) const;
    void SetAt(int index, TCHAR ch);
    TCHAR operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_data.c_str(); }
    const std::string& Bytes() const { return m_data; }

    // Concatenation
    CString& operator+=(const CString& s) { m_data += s.m_data; return *this; }
    CString& operator+=(LPCTSTR s) { if (s) m_data += s; return *this; }
    CString& operator+=(TCHAR ch) { m_data += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_data + b.m_data); }
    friend CString operator+(const CString& a, LPCTSTR b) { CString r(a); r += b; return r; }
    friend CString operator+(LPCTSTR a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, TCHAR b) { CString r(a); r += b; return r; }
    friend CString operator+(TCHAR a, const CString& b) { CString r(a); r += b; return r; }

    // Comparison (byte order, as strcmp)
    int Compare(LPCTSTR s) const;
    int CompareNoCase(LPCTSTR s) const;
    int Collate(LPCTSTR s) const { return Compare(s); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_data == b.m_data; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
    friend bool operator!=(LPCTSTR a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

    // Extraction (positions and counts in bytes, clamped to the text)
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    // Searching: -1 when not found; matches start only on character boundaries
    int Find(TCHAR ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    // Changing
    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    int Replace(TCHAR oldCh, TCHAR newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(TCHAR ch);
    int Insert(int index, TCHAR ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);
    CString& TrimLeft();
    CString& TrimLeft(TCHAR target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(TCHAR target);
    CString& TrimRight(LPCTSTR targets);
    CString& Trim() { TrimRight(); return TrimLeft(); }

    // printf formatting; widths and precisions of %s count bytes
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));

    // Direct buffer access: the buffer holds at least `minLength` bytes plus a terminator;
    // ReleaseBuffer(-1) takes the length up to the first zero byte.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Conversions at the edges. FromUtf8 refuses text that CP932 cannot hold; `error` then
    // says which character (in UTF-8, for a message).
    static BOOL FromUtf8(const std::string& utf8, CString& out, std::string* error = nullptr);
    static CString FromUtf8OrEmpty(const std::string& utf8);
    BOOL ToUtf8(std::string& out, std::string* error = nullptr) const;
    std::string ToUtf8() const;  // lossy, for diagnostics and display

private:
    std::string m_data;
};

// Prints the text as UTF-8 (test failure messages, diagnostics).
std::ostream& operator<<(std::ostream& os, const CString& s);
void PrintTo(const CString& s, std::ostream* os);
