// The entity records of the shape drawing, byte for byte: handles, heads, bodies, arcs from
// points, arrowheads, suppression and re-emitting.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "dxf/DxfArc.h"
#include "dxf/DxfArrow.h"
#include "dxf/DxfCircle.h"
#include "dxf/DxfText.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

namespace {

// What `draw` writes, with every "\r\n" shown as "\n".
std::string Records(const std::function<void(CStdioFile&)>& draw)
{
    TempFolder folder;
    CString path = folder.File("records.dxf");
    CStdioFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    draw(file);
    file.Close();
    std::string bytes = ReadFileBytes(path), text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The CR that opens each CRLF pair is dropped, so the expected strings can be written with
        // plain LF.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        EXPECT_NE(bytes[i], '\r') << "a lone CR at " << i;
        text += bytes[i];
    }
    // Equal counts of CR and LF, together with the lone-CR check above, mean every line end was
    // written as CRLF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::count(bytes.begin(), bytes.end(), '\n'));
    return text;
}

// Every Z coordinate is written as this zero.
const char* const kZero = "0.00000000000000";

// The prefix all entity records share: type, hex handle, the AcDbEntity marker, layer, line type
// and colour. The colour comes right-aligned in six places, as callers pass it.
std::string Head(const char* entity, const char* handle, const char* layer, const char* lineType, const char* colour)
{
    return std::string("  0\n") + entity + "\n  5\n" + handle + "\n100\nAcDbEntity\n  8\n" + layer + "\n  6\n" + lineType +
           "\n 62\n" + colour + "\n";
}

}  // namespace

TEST(DxfRecords, EachRecordByteForByte)
{
    std::string written = Records([](CStdioFile& f) {
        int counter = 1;
        DxfLine line;
        DxfCircle circle;
        DxfText text;
        // With the counter at 1 the first handle is 400002. The handle is 0x400001 plus the
        // counter in lower-case hex, and each Write advances the counter by one.
        line.Write(f, &counter, 5, 2, 4, Point2D(0.0, 0.0), Point2D(10.5, -20.25));
        // The circle's argument is a diameter, so 5.0 comes out as radius 2.5.
        circle.Write(f, &counter, 4, 1, 1, Point2D(1, 2), 5.0);
        text.Write(f, &counter, 3, 2, 2, Point2D(1, 2), Point2D(7, 8), 0, "形状図", 3.5, 0.0, 1.0);
        // Justification 1 puts the second point (7, 8) into groups 11, 21 and 31, between the 72
        // code and the rotation of 90.
        text.Write(f, &counter, 3, 1, 2, Point2D(1, 2), Point2D(7, 8), 1, "Ｇ.Ｌ", 2.5, 90.0, 0.8);
    });
    std::string expected =
        Head("LINE", "400002", "D-STR-LINE", "CENTER", "     4") +
        "100\nAcDbLine\n 10\n0.00000000000000\n 20\n0.00000000000000\n 30\n" + kZero +
        "\n 11\n10.50000000000000\n 21\n-20.25000000000000\n 31\n" + kZero + "\n" +
        Head("CIRCLE", "400003", "D-STR-DIME", "CONTINUOUS", "     1") +
        "100\nAcDbCircle\n 10\n1.00000000000000\n 20\n2.00000000000000\n 30\n" + kZero + "\n 40\n2.50000000000000\n" +
        // TEXT always says CONTINUOUS and has no alignment point with justification 0.
        Head("TEXT", "400004", "D-STR-DTXT", "CONTINUOUS", "     2") +
        "100\nAcDbText\n 10\n1.00000000000000\n 20\n2.00000000000000\n 30\n" + kZero +
        "\n 40\n3.50000000000000\n  1\n形状図\n 72\n  0\n 50\n0.00000000000000\n 41\n1.00000000000000\n"
        "100\nAcDbText\n999\n\\m\n" +
        Head("TEXT", "400005", "D-STR-DTXT", "CONTINUOUS", "     2") +
        "100\nAcDbText\n 10\n1.00000000000000\n 20\n2.00000000000000\n 30\n" + kZero +
        "\n 40\n2.50000000000000\n  1\nＧ.Ｌ\n 72\n  1\n 11\n7.00000000000000\n 21\n8.00000000000000\n 31\n" + kZero +
        "\n 50\n90.00000000000000\n 41\n0.80000000000000\n100\nAcDbText\n999\n\\m\n";
    EXPECT_EQ(written, expected);
}

TEST(DxfRecords, HandlesCountEveryWriteIncludingSkippedRecords)
{
    std::vector<std::string> handles;
    std::string written = Records([](CStdioFile& f) {
        int counter = 1;
        DxfLine line;
        // Counter values 1 to 9 give handles 400002 to 40000a.
        for (int i = 0; i < 9; ++i) line.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(1, i));
        line.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(2, 2));  // the tenth: 40000b
        line.Write(f, &counter, 5, 0, 4, Point2D(0, 0), Point2D(3, 3));  // line type 0: takes 40000c
        line.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(4, 4));  // 40000d
        // Twelve writes starting from 1 leave the counter at 13, the skipped write included.
        EXPECT_EQ(counter, 13);
    });
    size_t at = 0;
    // Collects the value after each group code 5, which is the handle.
    while ((at = written.find("  5\n", at)) != std::string::npos) {
        at += 4;
        handles.push_back(written.substr(at, written.find('\n', at) - at));
    }
    // Eleven handles for twelve writes, because the line type 0 write produced no record.
    ASSERT_EQ(handles.size(), 11u);
    EXPECT_EQ(handles.front(), "400002");
    EXPECT_EQ(handles[9], "40000b");
    EXPECT_EQ(handles[10], "40000d");
}

TEST(DxfRecords, ArcAnglesFromPoints)
{
    struct Case {
        double px, py;
        double angle, radius;
    } cases[] = {
        {10, 0, 0, 10},    {0, 10, 90, 10},  {-10, 0, 180, 10}, {0, -10, 270, 10},
        {3, 4, 53.13010235415598, 5},       {-3, 4, 126.86989764584402, 5},
        {-3, -4, 233.13010235415598, 5},    {3, -4, 306.86989764584402, 5},
        {1e-10, 7, 90, 7},                  // x within tolerance of the centre
    };
    for (const Case& c : cases) {
        DxfArc arc;
        // PointAngle returns degrees from 0 up to 360, so (3, -4) gives 306.87 rather than -53.13.
        // It also leaves the point's distance from the centre in m_dRadius.
        EXPECT_NEAR(arc.PointAngle(Point2D(0, 0), Point2D(c.px, c.py)), c.angle, 1e-9) << c.px << "," << c.py;
        EXPECT_NEAR(arc.m_dRadius, c.radius, 1e-12);
    }
    DxfArc arc;
    arc.m_dRadius = 4.0;
    // A point on the centre gives angle 0 and leaves m_dRadius unchanged.
    EXPECT_EQ(arc.PointAngle(Point2D(1, 1), Point2D(1, 1)), 0.0);
    EXPECT_EQ(arc.m_dRadius, 4.0);  // a point on the centre keeps the radius

    std::string written = Records([](CStdioFile& f) {
        int counter = 1;
        DxfArc a;
        // Centre (0, 0) with points (10, 0) and (0, 10) gives radius 10 and angles 0 and 90. The
        // record carries both the AcDbCircle and AcDbArc markers.
        a.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(10, 0), Point2D(0, 10));
    });
    EXPECT_EQ(written, Head("ARC", "400002", "D-STR-LINE", "CONTINUOUS", "     4") +
                           "100\nAcDbCircle\n 10\n0.00000000000000\n 20\n0.00000000000000\n 30\n" + kZero +
                           "\n 40\n10.00000000000000\n100\nAcDbArc\n 50\n0.00000000000000\n 51\n90.00000000000000\n");
}

TEST(DxfRecords, ArcWithCoincidentEndsWritesNothingNowOrLater)
{
    std::string written = Records([](CStdioFile& f) {
        int counter = 1;
        DxfArc arc;
        arc.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(10, 0), Point2D(0, 10));
        size_t afterFirst = f.GetLength();
        // End points 1e-10 apart count as coincident, so this arc writes nothing, yet the counter
        // still moves from 2 to 3.
        arc.Write(f, &counter, 4, 1, 1, Point2D(50, 50), Point2D(60, 50), Point2D(60, 50 + 1e-10));
        EXPECT_EQ(counter, 3);  // the handle number is taken all the same
        arc.Emit(f);            // must not repeat the first arc's radius and angles at (50, 50)
        EXPECT_EQ(f.GetLength(), afterFirst);
        // This arc gets handle 400004 from counter 3, and its ends at (0, 5) and (-5, 0) give 90
        // and 180 degrees.
        arc.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(0, 5), Point2D(-5, 0));
    });
    // No value of 50 appears anywhere, so the skipped arc's centre was written neither by Write
    // nor by Emit.
    EXPECT_EQ(written.find("50.00000000000000"), std::string::npos);
    EXPECT_NE(written.find("  5\n400004\n"), std::string::npos);
    EXPECT_NE(written.find(" 50\n90.00000000000000\n 51\n180.00000000000000\n"), std::string::npos);
}

TEST(DxfRecords, SuppressedObjectsWriteNothingAndTakeNoHandle)
{
    std::string written = Records([](CStdioFile& f) {
        int counter = 1;
        DxfLine line;
        DxfText text;
        DxfCircle circle;
        DxfArc arc;
        DxfArrow arrow;
        // Unlike line type 0, suppression also leaves the counter untouched.
        line.m_bSuppressed = text.m_bSuppressed = circle.m_bSuppressed = arc.m_bSuppressed = arrow.m_bSuppressed = 1;
        line.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(1, 1));
        text.Write(f, &counter, 3, 1, 2, Point2D(0, 0), Point2D(0, 0), 0, "x", 1, 0, 1);
        circle.Write(f, &counter, 5, 1, 4, Point2D(0, 0), 2);
        arc.Write(f, &counter, 5, 1, 4, Point2D(0, 0), Point2D(1, 0), Point2D(0, 1));
        arrow.Write(f, &counter, 4, 1, 1, Point2D(0, 0), 180);
        line.Emit(f);
        arrow.Emit(f);
        EXPECT_EQ(counter, 1);
    });
    EXPECT_EQ(written, "");
}

TEST(DxfRecords, ArrowheadBarbsAndEmit)
{
    g_DxfArrowLength = 2.0;
    g_DxfArrowHalfAngle = 30.0;
    DxfArrow arrow;
    std::string written = Records([&](CStdioFile& f) {
        int counter = 1;
        // With length 2 and half-angle 30, barb1 runs from the tip at 210 degrees to (10 − √3,
        // −1), and barb2 at 150 degrees to y = 1.
        arrow.Write(f, &counter, 4, 1, 1, Point2D(10, 0), 180.0);  // points towards +x
        EXPECT_EQ(counter, 3);
        // Emit writes both barbs again, keeping the handles they already hold.
        arrow.Emit(f);
    });
    // The globals are set to 3.5 and 15 before the checks, so later readers see those values
    // whatever the checks find.
    g_DxfArrowLength = 3.5;
    g_DxfArrowHalfAngle = 15.0;
    EXPECT_EQ(arrow.m_barb1.GetStart(), Point2D(10, 0));
    EXPECT_NEAR(arrow.m_barb1.GetEnd().x, 10 - std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(arrow.m_barb1.GetEnd().y, -1.0, 1e-12);
    EXPECT_NEAR(arrow.m_barb2.GetEnd().y, 1.0, 1e-12);
    // Two records, then the same two again without new handles.
    size_t records = 0;
    for (size_t at = 0; (at = written.find("  0\nLINE\n", at)) != std::string::npos; ++at) ++records;
    EXPECT_EQ(records, 4u);
    // The two halves match byte for byte, handles included, which shows Emit took no new handles.
    EXPECT_EQ(written.substr(0, written.size() / 2), written.substr(written.size() / 2));
}
