// The figure canvas: what reaches the drawing component for texts, symbols and loads, and how
// a failing component ends one figure.
#include <gtest/gtest.h>

#include "framework/core/Paths.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

using namespace figure_anchor;
using Calls = std::vector<std::string>;

TEST(FigureCanvasText, WidthsInCells)
{
    struct Case {
        const char* text;
        int cells;
    } cases[] = {
        {"", 0},          {"1.234", 5},    {"ﾗ", 0},   {"ﾗﾗ", 1},      {"ｱ", 1},     {"ﾗｱ", 1},
        {"Ｇ.Ｌ", 3},     {"荷重 q", 4},   {"\x01", 0}, {"\x01\x01", 1}, {"表示", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CFigureCanvas::TextWidth(c.text), c.cells) << CString(c.text);
}

TEST(FigureCanvasText, AnchorsPlaceTheBaseline)
{
    // "1.234" is 5 cells: 150 units at full height, 75 at half height.
    struct Case {
        int anchor;
        BOOL vertical;
        bool small;
        const char* text;  // the component's text call
        int endX, endY;
    } cases[] = {
        {0x12, FALSE, false, "text 105 108 30 1.234", 255, 108},
        {0x00, FALSE, false, "text 25 85 30 1.234", 175, 85},
        {0x01, FALSE, false, "text -55 85 30 1.234", 95, 85},
        {0x04, FALSE, false, "text -65 85 30 1.234", 85, 85},
        {0x08, FALSE, false, "text 115 85 30 1.234", 265, 85},
        {0x20, FALSE, false, "text 25 62 30 1.234", 175, 62},
        {0x14, FALSE, false, "text -65 108 30 1.234", 85, 108},
        {0x28, FALSE, false, "text 115 62 30 1.234", 265, 62},
        {0x10, FALSE, true, "text 63 104 15 1.234", 138, 104},  // baseline 4 above the point
        {0x00, FALSE, true, "text 63 93 15 1.234", 138, 93},    // 7 below
        {0x22, FALSE, true, "text 105 81 15 1.234", 180, 81},   // 15 + 4 below
        {0x12, TRUE, false, "text 92 105 30 1.234", 92, 255},   // vertical: 8 left, 5 up
        {0x00, TRUE, false, "text 115 25 30 1.234", 115, 175},
        {0x21, TRUE, false, "text 138 -55 30 1.234", 138, 95},
    };
    for (const Case& c : cases) {
        RecordingScope rec;
        CFigureCanvas canvas;
        canvas.Create();
        FigurePoint end = c.small ? canvas.DrawSmallText(100, 100, "1.234", c.anchor, c.vertical)
                                  : canvas.DrawText(100, 100, "1.234", c.anchor, c.vertical);
        Calls expected = c.vertical ? Calls{"angle 90", c.text, "angle 0"} : Calls{c.text};
        EXPECT_EQ(rec.Take(), expected) << "anchor " << c.anchor << (c.vertical ? " vertical" : "");
        EXPECT_EQ(end, (FigurePoint{c.endX, c.endY})) << "anchor " << c.anchor;
    }
}


// Centred by the width estimate, "1.234" at half height starts 37 before its point and prints
// 37.5 long: its middle stands 18 short of the point. Placed as printed, the middle of its ink
// (half the height per byte, blanks left out) is on the point, whichever way it reads, within
// half a unit.
TEST(FigureCanvasText, ACentredTextPlacedAsPrintedHasItsMiddleOnItsPoint)
{
    struct Case {
        const char* text;
        BOOL vertical;
        BOOL small;
        const char* call;  // the component's text call for the point (100, 500)
    } cases[] = {
        {"1.234", TRUE, TRUE, "text 96 481 15 1.234"},    // 481 + 37.5 / 2 = 499.75
        {"1.234", FALSE, TRUE, "text 81 504 15 1.234"},
        {"12.222", TRUE, TRUE, "text 96 478 15 12.222"},  // 45 long: 478 to 523
        {"Ｇ.Ｌ", FALSE, FALSE, "text 63 508 30 Ｇ.Ｌ"},   // full-width characters a height wide: 75 long
        {" 0.500", TRUE, TRUE, "text 96 474 15  0.500"},  // the blank prints nothing: 481.5 to 519
    };
    for (const Case& c : cases) {
        RecordingScope rec;
        CFigureCanvas canvas;
        canvas.Create();
        const CFigureCanvas::LabelPlace p = canvas.CentredAsPrinted(100, 500, c.text, kAbove, c.vertical, c.small);
        if (c.small) canvas.DrawSmallText(p.x, p.y, c.text, p.code, c.vertical);
        else canvas.DrawText(p.x, p.y, c.text, p.code, c.vertical);
        const Calls expected = c.vertical ? Calls{"angle 90", c.call, "angle 0"} : Calls{c.call};
        EXPECT_EQ(rec.Take(), expected) << CString(c.text);
    }
}
TEST(FigureCanvasText, TextOnSegmentAndFraction)
{
    RecordingScope rec;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.DrawTextOnSegment(0, 50, 200, 50, "ab", 0x10, -1);         // middle, horizontal
    canvas.DrawTextOnSegment(200, 50, 0, 50, "ab", 0x110, -1);        // left end
    canvas.DrawTextOnSegment(10, 0, 10, 300, "ab", 0x212, -1);        // upper end, vertical
    canvas.DrawTextOnSegment(10, 0, 10, 300, "ab", 0x012, 0);         // forced horizontal
    canvas.DrawTextOnSegment(0, 0, 30, 40, "ab", 0x200, -1);          // sloping: first end
    EXPECT_EQ(rec.Take(), (Calls{"text 70 58 30 ab", "text -30 58 30 ab", "angle 90", "text 2 305 30 ab", "angle 0",
                                 "text 15 158 30 ab", "text -30 -15 30 ab"}));

    FigurePoint p = canvas.DrawFraction(100, 100, "1", "2", "ql");
    EXPECT_EQ(p, (FigurePoint{100, 100}));
    // Bar 16 below the point and 17 long, texts at half height, the height restored after.
    EXPECT_EQ(rec.Take(), (Calls{"line 100 84 117 84", "text 101 92 15 1", "text 101 61 15 2", "text 122 77 15 ql"}));
    canvas.DrawText(0, 0, "x", 0x02, FALSE);
    EXPECT_EQ(rec.Take(), (Calls{"text 5 -15 30 x"}));
}

TEST(FigureCanvasSymbols, ArrowsTrianglesBoxesAndHSections)
{
    RecordingScope rec;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.DrawArrowHead(50, 60, 0);
    canvas.DrawArrowHead(50, 60, 3);
    canvas.DrawArrowHead(50, 60, 7);  // undefined direction: nothing
    EXPECT_EQ(rec.Take(), (Calls{"line 46 75 50 60", "line 54 75 50 60", "line 35 56 50 60", "line 35 64 50 60"}));
    canvas.DrawArrow(0, 0, -100, 0);
    canvas.DrawArrow(0, 0, 0, 100);
    canvas.DrawArrow(0, 0, 30, 40);
    EXPECT_EQ(rec.Take(), (Calls{"line 0 0 -100 0", "line -85 -4 -100 0", "line -85 4 -100 0", "line 0 0 0 100",
                                 "line 4 85 0 100", "line -4 85 0 100", "line 0 0 30 40"}));
    canvas.DrawTriangle(0, 0, 10, 0, 5, 8);
    canvas.DrawBox(280, 900, 300, 500);
    EXPECT_EQ(rec.Take(), (Calls{"line 0 0 10 0", "line 10 0 5 8", "line 5 8 0 0", "face 280 900 280 500 300 900 300 500"}));

    FigurePoint flange = canvas.DrawHSection(FigurePoint{100, 200}, 2, 20, 30, 4);
    EXPECT_EQ(flange, (FigurePoint{100, 170}));
    Calls h = rec.Take();
    ASSERT_EQ(h.size(), 14u);
    EXPECT_EQ(h[0], "pbegin 1");
    EXPECT_EQ(h[1], "pvertex 90 200 0");
    EXPECT_EQ(h[4], "pvertex 102 196 0");
    EXPECT_EQ(h[7], "pvertex 110 170 0");
    EXPECT_EQ(h[13], "pvertex 90 200 0 last");
    // Types 3 and 4 lie along the x axis.
    EXPECT_EQ(canvas.DrawHSection(FigurePoint{200, 100}, 4, 20, 30, 4), (FigurePoint{170, 100}));
    EXPECT_EQ(rec.Take()[1], "pvertex 200 90 0");
}

TEST(FigureCanvasSymbols, ArrowHeadWingsInEveryDirection)
{
    // Tip at (50, 60); barbs 15 long and 4 to each side, drawn first wing first.
    struct Case {
        int direction;
        const char* firstWing;
        const char* secondWing;
    } cases[] = {
        {0, "line 46 75 50 60", "line 54 75 50 60"},  // down: wings above, left one first
        {1, "line 54 45 50 60", "line 46 45 50 60"},  // up: wings below, right one first
        {2, "line 65 56 50 60", "line 65 64 50 60"},  // left: wings to the right, lower one first
        {3, "line 35 56 50 60", "line 35 64 50 60"},  // right: wings to the left, lower one first
    };
    for (const Case& c : cases) {
        RecordingScope rec;
        CFigureCanvas canvas;
        canvas.Create();
        canvas.DrawArrowHead(50, 60, c.direction);
        EXPECT_EQ(rec.Take(), (Calls{c.firstWing, c.secondWing})) << "direction " << c.direction;
    }
}

TEST(FigureCanvasSymbols, GroundMarksPolylinesAndByteProperties)
{
    RecordingScope rec;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.SetDrawingArea(0, 0, 1450, 1170);
    canvas.DrawGroundMark(100, 970, 40, 20);
    canvas.DrawGroundMark(100, 970, 100, 0);
    canvas.DrawGroundMarkAlt(5, 6, 0, 20);
    canvas.DrawCircle(1, 2, 5);
    canvas.DrawArc(1, 2, 5, 90, 180);
    FigurePoint pts[] = {{0, 0}, {10, 0}};
    canvas.DrawPolyline(pts, 2, 0);
    canvas.DrawPolyline(pts, 0, 0);  // no vertices: nothing
    EXPECT_EQ(rec.Take(), (Calls{"area 0 0", "area 1450 1170", "ground 100 970 40 20", "ground 100 970 missing missing",
                                 "ground2 5 6 missing missing", "circle 1 2 5", "arc 1 2 5 90 180", "pbegin 0",
                                 "pvertex 0 0 0", "pvertex 10 0 0 last"}));
    EXPECT_EQ(canvas.SetColorIndex(7), 0);
    EXPECT_EQ(canvas.SetColorIndex(0), 7);
    EXPECT_EQ(canvas.SetFlag(3), 0);
    EXPECT_EQ(rec.Take(), (Calls{"getcolour", "putcolour 7", "getcolour", "putcolour 0", "getflag", "putflag 3"}));
}

TEST(FigureCanvasLoads, ArrowsFromBaseToSlopingLoadLine)
{
    RecordingScope rec;
    CFigureCanvas canvas;
    canvas.Create();
    // Downward arrows from a base at y 100 to a load line from (0, 130) to (100, 200), every 40.
    canvas.DrawLoadArrows(FigurePoint{0, 100}, FigurePoint{0, 130}, FigurePoint{100, 100}, FigurePoint{100, 200}, 0, TRUE,
                          40);
    EXPECT_EQ(rec.Take(), (Calls{"line 0 100 100 100", "line 0 130 100 200", "line 0 100 0 130", "line -4 115 0 100",
                                 "line 4 115 0 100", "line 40 100 40 158", "line 36 115 40 100", "line 44 115 40 100",
                                 "line 80 100 80 186", "line 76 115 80 100", "line 84 115 80 100",
                                 "line 100 100 100 200", "line 96 115 100 100", "line 104 115 100 100"}));
    canvas.DrawLoadLines(FigurePoint{0, 100}, FigurePoint{0, 110}, FigurePoint{100, 100}, FigurePoint{100, 110}, 0, FALSE,
                         60);
    EXPECT_EQ(rec.Take(), (Calls{"line 0 110 100 110", "line 0 100 0 110", "line 60 100 60 110", "line 100 100 100 110"}));
    // A load line parallel to the arrows crosses none of them; a spacing of 0 draws the ends only.
    canvas.DrawLoadArrows(FigurePoint{0, 0}, FigurePoint{50, 0}, FigurePoint{0, 100}, FigurePoint{50, 100}, 0, TRUE, 10);
    EXPECT_TRUE(rec.Take().empty());
    canvas.DrawLoadLines(FigurePoint{0, 100}, FigurePoint{0, 110}, FigurePoint{100, 100}, FigurePoint{100, 110}, 0, FALSE,
                         0);
    EXPECT_EQ(rec.Take().size(), 3u);
}

TEST(FigureCanvasFailure, ComponentThatCannotBeCreatedEndsTheFigureWithItsMessage)
{
    struct Case {
        HRESULT hr;
        const char* message;
    } cases[] = {{REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
                 {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION"},
                 {E_OUTOFMEMORY, "error"}};
    static HRESULT failure;
    for (const Case& c : cases) {
        failure = c.hr;
        FigureDrawingFactory previous = CFigureCanvas::SetDrawingFactory([](IFigureDrawing** d) {
            *d = nullptr;
            return failure;
        });
        testing_support::MessageBoxRecorder messages;
        TempFolder folder;
        CFigureCanvas canvas;
        canvas.Create();
        canvas.SetDrawingArea(0, 0, 1200, 800);
        canvas.DrawLine(0, 0, 1, 1);
        canvas.DrawText(0, 0, "x", 0, FALSE);
        EXPECT_FALSE(canvas.SaveAs(folder.File("ZuMageA.dxf")));
        EXPECT_FALSE(AfxFileExists(folder.File("ZuMageA.dxf")));
        EXPECT_EQ(messages.Shown(), std::vector<CString>{c.message});
        CFigureCanvas::SetDrawingFactory(previous);
    }
}

TEST(FigureCanvasFailure, FailingCallLeavesThatFigureOutWithOneMessage)
{
    RecordingScope rec;
    testing_support::MessageBoxRecorder messages;
    TempFolder folder;
    CString path = folder.File("Tatebarizu1.dxf");
    WriteFileBytes(path, "an older figure");
    RecordingDrawing::FailAt() = 2;  // the first line
    CFigureCanvas canvas;
    canvas.Create();
    canvas.SetDrawingArea(0, 0, 1450, 1170);
    canvas.DrawLine(0, 0, 10, 10);
    canvas.DrawLine(5, 5, 10, 10);
    canvas.DrawText(0, 0, "x", 0, FALSE);
    EXPECT_TRUE(canvas.IsFailed());
    EXPECT_FALSE(canvas.SaveAs(path));
    EXPECT_EQ(rec.Log(), (Calls{"area 0 0", "area 1450 1170", "line 0 0 10 10"}));
    EXPECT_FALSE(AfxFileExists(path));
    EXPECT_EQ(messages.Shown(), std::vector<CString>{"図 Tatebarizu1.dxf を作成できませんでした。"});

    // The next figure on a new canvas is drawn as usual.
    CFigureCanvas next;
    next.Create();
    next.DrawLine(1, 2, 3, 4);
    EXPECT_TRUE(next.SaveAs(path));
    EXPECT_EQ(rec.Log().back(), "save " + std::string(path));
}

TEST(FigureCanvasFailure, CallsAfterSaveAsDrawNothing)
{
    RecordingScope rec;
    testing_support::MessageBoxRecorder messages;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.DrawLine(1, 2, 3, 4);
    EXPECT_TRUE(canvas.SaveAs("/tmp/never-written.dxf"));
    EXPECT_FALSE(canvas.IsFailed());
    canvas.DrawLine(5, 6, 7, 8);
    EXPECT_TRUE(canvas.IsFailed());
    EXPECT_EQ(rec.Log().back(), "save /tmp/never-written.dxf");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(FigureCanvasFormat, LabelsRoundAwayFromZeroAndStayValid)
{
    EXPECT_EQ(CFigureCanvas::FormatNumber("%.3lf", 0.0115), "0.012");
    EXPECT_EQ(CFigureCanvas::FormatNumber("%.3lf", -0.0115), "-0.012");
    EXPECT_EQ(CFigureCanvas::FormatNumber(" %6.4lfPh", 0.00015), " 0.0002Ph");
    EXPECT_EQ(CFigureCanvas::FormatNumber("-%.4lfPh", 0.1234), "-0.1234Ph");
    EXPECT_EQ(CFigureCanvas::FormatNumber2("%.1lf-%.1lf", 0.05, 0.15), "0.1-0.2");
    EXPECT_EQ(CFigureCanvas::FormatNumber4("%.0lf%.0lf%.0lf%.0lf", 0.5, 1.5, 2.5, 3.5), "1234");
    EXPECT_EQ(CFigureCanvas::FormatFixed2(1.005), "1.01");
    EXPECT_EQ(CFigureCanvas::FormatIntBuffer(12), "12");
    EXPECT_EQ(CFigureCanvas::FormatInt2("%d-%d", 1, 2), "1-2");
    EXPECT_EQ(CFigureCanvas::FormatInt3("%d%d%d", 1, 2, 3), "123");
    EXPECT_EQ(CFigureCanvas::Nudge(0.0), 1e-10);
    // Two labels in one expression: the second no longer overwrites the first.
    CString both = CFigureCanvas::FormatNumber("%.1lf", 1.0) + "/" + CFigureCanvas::FormatNumber("%.1lf", 2.0);
    EXPECT_EQ(both, "1.0/2.0");
    CString ring;
    for (int i = 0; i < 12; ++i) ring += CFigureCanvas::FormatIntRing("%d", i % 10);
    EXPECT_EQ(ring, "012345678901");
    // A value far wider than a fixed buffer is formatted whole.
    EXPECT_EQ(CFigureCanvas::FormatNumber("%.0lf", 1e300).GetLength(), 301);
}

TEST(FigureCanvasLabels, ALabelKeepsOffLinesArcsCirclesAndWhatTheFigureDrawsLater)
{
    // "12.5" right of (100, 100) takes 105-135 by 93-108, right above it 105-135 by 104-119;
    // aside it steps right in 20s on a leader.
    struct Case {
        const char* what;
        void (*draw)(CFigureCanvas&);
        const char* text;    // where the label is drawn
        const char* leader;  // its leader, or null
    } cases[] = {
        {"nothing", [](CFigureCanvas&) {}, "text 105 93 15 12.5", nullptr},
        {"a line through both places", [](CFigureCanvas& c) { c.DrawLine(120, 0, 120, 200); }, "text 125 93 15 12.5",
         "line 100 100 120 100"},
        {"a circle", [](CFigureCanvas& c) { c.DrawCircle(120, 100, 10); }, "text 145 93 15 12.5",
         "line 100 100 140 100"},
        {"an arc's left half", [](CFigureCanvas& c) { c.DrawArc(120, 100, 10, 90, 270); }, "text 125 93 15 12.5",
         "line 100 100 120 100"},
        {"an arc's right half", [](CFigureCanvas& c) { c.DrawArc(120, 100, 10, 270, 90); }, "text 145 93 15 12.5",
         "line 100 100 140 100"},
        {"a line drawn later", [](CFigureCanvas& c) { c.KeepClearOf(120, 0, 120, 200); }, "text 125 93 15 12.5",
         "line 100 100 120 100"},
        {"a box drawn later", [](CFigureCanvas& c) { c.KeepClearOf(CFigureCanvas::Box{104, 95, 110, 99}); },
         "text 105 104 15 12.5", nullptr},
        // A leader runs through no text: where every leader level with the point would, the
        // label stands lines below or above it, as near as a slanting leader clears the text.
        {"a text across the level, steep",
         [](CFigureCanvas& c) {
             c.SetDrawingArea(0, 0, 400, 400);
             c.KeepClearOf(CFigureCanvas::Box{110, 90, 112, 110});
         },
         "text 125 61 15 12.5", "line 100 100 120 68"},
        {"a text across the level, low",
         [](CFigureCanvas& c) {
             c.SetDrawingArea(0, 0, 400, 400);
             c.KeepClearOf(CFigureCanvas::Box{110, 96, 112, 120});
         },
         "text 125 77 15 12.5", "line 100 100 120 84"},
        // Not beyond the drawing area: without room inside it, the last step on the level.
        {"a text across the level, no room below or above",
         [](CFigureCanvas& c) {
             c.SetDrawingArea(0, 90, 400, 112);
             c.KeepClearOf(CFigureCanvas::Box{110, 96, 112, 106});
         },
         "text 345 93 15 12.5", "line 100 100 340 100"},
    };
    for (const Case& c : cases) {
        RecordingScope rec;
        CFigureCanvas canvas;
        canvas.Create();
        c.draw(canvas);
        rec.Take();
        canvas.DrawClearSmallText("12.5", {{100, 100, kRightOf}, {100, 100, kRightAbove}}, {100, 100, kRightOf}, 1,
                                  FALSE);
        const Calls expected = c.leader ? Calls{c.leader, c.text} : Calls{c.text};
        EXPECT_EQ(rec.Take(), expected) << c.what;
    }
}
