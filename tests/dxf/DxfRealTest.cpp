// A real written to a DXF file has the digits printf's "%.14lf" gives, on the fast path of whole
// numbers and on the general one alike, and a group line has its code right-aligned in three
// places.
#include <cstdio>
#include <gtest/gtest.h>

#include "dxf/DxfOutput.h"
#include "framework/core/StdioFile.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

TEST(DxfReal, DigitsAsPrintfWritesThem)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 1200.0, -970.0, 123456789012345.0, 999999999999999.0,
                             1e15, -1e15, 1e20, 0.5, -0.25, 2.675, 1.0 / 3, -1234.5678, 1e-15, 4503599627370497.0};
    TempFolder folder;
    for (double v : values) {
        const CString path = folder.File("real.txt");
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            DxfWriteReal(file, 10, v);
        }
        char expected[400];
        std::snprintf(expected, sizeof expected, " 10\r\n%.14lf\r\n", v);
        EXPECT_EQ(ReadFileBytes(path), expected) << v;
    }
}

TEST(DxfReal, GroupCodesRightAlignedInThreePlaces)
{
    struct Case {
        int code;
        const char* line;
    } cases[] = {{0, "  0\r\nLINE\r\n"}, {62, " 62\r\nLINE\r\n"}, {100, "100\r\nLINE\r\n"}, {1001, "1001\r\nLINE\r\n"}};
    TempFolder folder;
    for (const Case& c : cases) {
        const CString path = folder.File("group.txt");
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            DxfWriteGroup(file, c.code, "LINE");
        }
        EXPECT_EQ(ReadFileBytes(path), c.line) << c.code;
    }
}
