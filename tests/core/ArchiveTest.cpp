/*
 * Tests the archive's byte encoding by writing through a store-mode CArchive into a file in a
 * temporary folder and reading the raw bytes or the values back. Store is the shared write path:
 * each test writes, then either compares the hex of the bytes with an expected layout or reopens
 * the same file in load mode. The tests cover a string's length prefix as the length crosses its
 * widths, the little-endian layout of integers and doubles, a bit-exact round trip of mixed
 * values, and the end-of-file exception that truncated input raises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/core/Archive.h"
#include "tests/support/TestSupport.h"

using testing_support::Hex;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// Every call writes the same a.bin, which modeCreate empties first. The archive is closed and the
// file released inside the inner scope, so the bytes are flushed before ReadFileBytes reads them.
template <typename Fn>
std::string Store(const TempFolder& dir, Fn fn)
{
    CString path = dir.File("a.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        fn(ar);
        ar.Close();
    }
    return ReadFileBytes(path);
}

}  // namespace

// Each length is stored, its prefix and total size are checked, and then it is read back from the
// file just written.
TEST(ArchiveEncoding, StringLengthPrefixAtTheBoundaries)
{
    TempFolder dir;
    struct Case {
        int length;
        const char* prefix;
    } cases[] = {
        {0, "00"},
        {1, "01"},
        {254, "FE"},
        {255, "FF FF 00"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const Case& c : cases) {
        CString text('x', c.length);
        std::string bytes = Store(dir, [&](CArchive& ar) { ar << text; });
        // Hex prints n bytes as n pairs joined by single spaces, which is 3n−1 characters. For
        // example, "FF FF 00" has 8 characters, and (8+1)/3 gives 3 prefix bytes.
        size_t prefixLength = (std::string(c.prefix).size() + 1) / 3;
        // Each 'x' takes one byte, so the size shows that nothing follows the prefix and the body.
        ASSERT_EQ(bytes.size(), prefixLength + c.length) << c.length;
        EXPECT_EQ(Hex(bytes.substr(0, prefixLength)), c.prefix) << c.length;

        // Reopens the file that Store wrote on this iteration.
        CFile file(dir.File("a.bin"), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST(ArchiveEncoding, IntegersAndDoublesAreLittleEndian)
{
    TempFolder dir;
    std::string bytes = Store(dir, [](CArchive& ar) { ar << 11 << -2 << 1.0 << CString("表"); });
    EXPECT_EQ(Hex(bytes), "0B 00 00 00 FE FF FF FF 00 00 00 00 00 00 F0 3F 02 95 5C");
}

TEST(ArchiveEncoding, RoundTripOfMixedValues)
{
    TempFolder dir;
    // -0.0 and NaN are included because == cannot confirm them. NaN never equals itself, and -0.0
    // equals 0.0, so the comparison below uses memcmp on the bits.
    const double values[] = {0.0, -0.0, 1e-300, -123.456, std::numeric_limits<double>::max(), std::nan("")};
    Store(dir, [&](CArchive& ar) {
        ar << static_cast<int32_t>(INT32_MIN) << static_cast<int32_t>(INT32_MAX) << static_cast<BYTE>(200)
           << static_cast<WORD>(65535) << static_cast<DWORD>(0xDEADBEEF);
        for (double v : values) ar << v;
        // An empty string and a multibyte string join an ASCII one, so the round trip covers the
        // zero-length prefix and non-ASCII bytes.
        ar << CString("Version 4.00.000") << CString("") << CString("ライナープレート");
    });
    CFile file(dir.File("a.bin"), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    int32_t a, b;
    BYTE c;
    WORD d;
    DWORD e;
    // Values are read back with the same types and in the same order as they were written.
    ar >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, INT32_MIN);
    EXPECT_EQ(b, INT32_MAX);
    EXPECT_EQ(c, 200);
    EXPECT_EQ(d, 65535);
    EXPECT_EQ(e, 0xDEADBEEFu);
    for (double v : values) {
        double r;
        ar >> r;
        EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << v;
    }
    CString s1, s2, s3;
    ar >> s1 >> s2 >> s3;
    EXPECT_EQ(s1, "Version 4.00.000");
    EXPECT_EQ(s2, "");
    EXPECT_EQ(s3, "ライナープレート");
}

// Each case is a file that ends before the value it is read as, and every one must raise
// CArchiveException with cause endOfFile.
TEST(ArchiveEncoding, ReadingPastTheEndRaisesTheArchiveException)
{
    TempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        int what;  // 0 int, 1 double, 2 string
    } cases[] = {
        {"empty file, int", std::string(), 0},
        {"three bytes of an int", std::string("\x01\x02\x03", 3), 0},
        {"seven bytes of a double", std::string(7, '\0'), 1},
        {"string body cut short", std::string("\x05" "abc", 4), 2},
        {"16-bit length cut short", std::string("\xFF\x10", 2), 2},
        {"32-bit length cut short", std::string("\xFF\xFF\xFF\x00", 4), 2},
        {"huge declared length", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F" "ab", 9), 2},
    };
    for (const Case& c : cases) {
        CString path = dir.File("t.bin");
        WriteFileBytes(path, c.bytes);
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        // The cause stays -1 if no exception is thrown, so a read that succeeds fails the
        // expectation below.
        int cause = -1;
        try {
            if (c.what == 0) {
                int v;
                ar >> v;
            } else if (c.what == 1) {
                double v;
                ar >> v;
            } else {
                CString v;
                ar >> v;
            }
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            // MFC throws exceptions as heap pointers, and Delete is how the catcher releases them.
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << c.name;
    }
}
