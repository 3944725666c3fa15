// The figure pane's labels as the screen shows them: each text the ink the Qt backend paints for
// it alone, two texts end to end apart by more than the white either leaves between its own
// words, at the panes of the windows a user meets. The placer works with the advance box and
// the white beside each character's ink (GetCharABCWidths); these tests hold it to the whole
// text's ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "figures/FigureDC.h"
#include "figures/ScaleFigurePane.h"
#include "framework/ui/GdiObject.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/PaintedPaneJudge.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

class ScaleFigurePaintedLabelsTest : public FigureQtTest {
protected:
    // The texts of the handed project's pane at 636 x 512, in the fonts the pane draws with.
    std::vector<RecordedDrawCall> PaneTexts()
    {
        CZelkoDoc doc;
        EXPECT_TRUE(doc.LoadLinerPlateCatalogue());
        EXPECT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-view-short-sections.zkr"));
        CRecordingDC dc;
        EXPECT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, CRect(0, 0, 636, 512));
        return CallsOf(dc.Drawing(), AfxDrawCall::Text);
    }
    // A text drawn from its reference point as the figure draws it (a turned one by its lower end).
    static RecordedDrawCall Text(const LOGFONT& font, const char* text, CPoint at)
    {
        RecordedDrawCall c;
        c.op = AfxDrawCall::Text;
        c.text = text;
        c.font = font;
        c.points = {at};
        c.bkMode = TRANSPARENT;
        return c;
    }

    CPaintedTexts m_painted;
};

// A long flat oval, 3 x 80 m, 12 m deep below a top 1 m down, on two beams a side: the side
// view is drawn at the plan's scale, about 19 units from the ground to the bottom at the first
// window's width; the supports' distances on the right 1200, 4800 and 6000.
void SetLongFlatOval()
{
    SetShaftWithEveryPart(ShaftShape::Oval, 2);
    SetShaft(ShaftShape::Oval, 3.0, 80.0, 12.0, 1.0);
    g_OuterFrameCount = 0;
    AddFrame(0, -1, 1.0, 7.0);
    AddFrame(0, -1, 0.5, 13.0);
    g_VerticalBeamSpacing = 1.0;
    g_StrutSpacings[0] = g_StrutSpacings[1] = 77.0 / 3;
    g_StrutDepths[0].depth = g_StrutLevels[0].depth = 2.2;
    g_StrutDepths[1].depth = g_StrutLevels[1].depth = 7.0;
    g_StrutDepths[2].depth = 13.0;
}

// A small rectangle, 1 x 1.36 m, 4 m deep, on rings, with eight joints 476 to 506 mm from the
// corners along the long sides and 250 mm along the short: the chain below the plan 496.0,
// 358.0, 506.0 under the overall length 1360, the chain above it 476.0, 398.0, 486.0.
void SetSmallRectangleWithEightJoints()
{
    SetShaftWithEveryPart(ShaftShape::Rectangular, 0);
    SetShaft(ShaftShape::Rectangular, 1.0, 1.36, 4.0, 0.0);
    g_OuterFrameCount = 0;
    AddFrame(0, 0, 1.0, 2.0);
    AddFrame(0, 1, 0.5, 4.0);
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = 476.0 + 10 * i;
        g_JointPositionsShort[i] = 250.0;
    }
}

}  // namespace

TEST_F(ScaleFigurePaintedLabelsTest, TheRoomThePlacerKeepsEndToEndIsWhatTheTextsAskAsPainted)
{
    // What the figure works out from each character's advance and the white beside its ink
    // against the white the whole text leaves between its words as painted, for every text of
    // the pane in its own font, and texts whose words stand next to characters with white
    // beside their ink ("= 1", "@ 1") or without. The bottom section's thickness gives way in
    // this pane (its 500 mm are shorter than its label, and below it lies the bottom line): it
    // is measured in the font of the one above it.
    std::vector<RecordedDrawCall> texts = PaneTexts();
    ASSERT_TRUE(TextCall(texts, "t = 6.0mm"));
    const RecordedDrawCall label = *TextCall(texts, "t = 6.0mm");
    for (const char* more : {"t = 7.0mm", "1154 @ 13 = 15000", "750 @ 4 = 3000", "a  b", "J 1", "1.5 x 2.0"})
        for (int turn : {0, 900}) {
            RecordedDrawCall c = label;
            c.text = more;
            c.font.lfEscapement = c.font.lfOrientation = turn;
            texts.push_back(c);
        }
    for (const RecordedDrawCall& c : texts) {
        if (c.text.IsEmpty()) continue;
        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        CFont font;
        font.CreateFontIndirect(&c.font);
        dc.SelectObject(&font);
        CFigureDC figure(&dc);
        const CSize size = dc.GetTextExtent(c.text);
        const PaintedText painted = m_painted.Of(c);
        const TextEndToEnd asPainted = TextEndToEndRoom(double(size.cx) / c.text.GetLength(), painted.innerWhite);
        const TextEndToEnd placed = figure.EndToEndRoom(c.text, size);
        EXPECT_EQ(asPainted.least, placed.least) << c.text.ToUtf8();
        EXPECT_EQ(asPainted.wanted, placed.wanted)
            << c.text.ToUtf8() << " height " << c.font.lfHeight << " turned " << c.font.lfEscapement;
    }
}

TEST_F(ScaleFigurePaintedLabelsTest, TextsEndToEndNoFurtherApartThanTheWhiteBetweenTheirWordsReadAsOne)
{
    // The labels' font, turned and not.
    LOGFONT turned{};
    for (const RecordedDrawCall& c : PaneTexts())
        if (c.font.lfEscapement == 900) turned = c.font;
    ASSERT_EQ(900, turned.lfEscapement);
    LOGFONT flat = turned;
    flat.lfEscapement = flat.lfOrientation = 0;
    struct Case {
        const char* what;
        const LOGFONT* font;
        const char *first, *second;
        int gap;  // between the advance boxes along the reading
        size_t measuredFaults, paintedFaults;
    } cases[] = {
        // A space of this font is a character's width and "t" and "m" ink their whole cell: a
        // character's width apart, the two read "t = 5.3mm t = 7.0mm" on screen.
        {"thicknesses a character apart", &turned, "t = 5.3mm", "t = 7.0mm", 5, 0, 1},
        {"thicknesses a unit more apart", &turned, "t = 5.3mm", "t = 7.0mm", 6, 0, 0},
        // Without word spaces a character's width is enough.
        {"lengths a character apart", &turned, "1000", "1500", 5, 0, 0},
        {"lengths closer", &turned, "2500", "2500", 4, 1, 1},
        // "= 1": the one has white before its ink, the words are six units apart inside.
        {"a length beside a spacing, as far apart as its words", &flat, "1154 @ 13 = 15000", "2500", 6, 0, 1},
        {"a length beside a spacing, a unit wider than its words", &flat, "1154 @ 13 = 15000", "2500", 7, 0, 0},
    };
    CRecordingDC dc;
    ASSERT_TRUE(dc.Create());
    const TextReading measured = [&dc](const LOGFONT& font, const CString& text) { return dc.Measure(font, text); };
    for (const Case& c : cases) {
        const bool up = c.font->lfEscapement == 900;
        const int first = dc.Measure(*c.font, c.first).cx;
        // The second reads on from the first's end: above it when turned.
        const CPoint a(100, 300), b = up ? CPoint(100, 300 - first - c.gap) : CPoint(100 + first + c.gap, 300);
        const std::vector<RecordedDrawCall> calls = {Text(*c.font, c.first, a), Text(*c.font, c.second, b)};
        EXPECT_EQ(c.measuredFaults, LabelConflicts(calls, measured).size()) << c.what;
        EXPECT_EQ(c.paintedFaults, LabelConflicts(calls, TextReading(m_painted)).size()) << c.what;
    }
}

TEST_F(ScaleFigurePaintedLabelsTest, PanesOfTheWindowsAUserMeetsShowNoFaultAsPainted)
{
    // The named panes and a sample of windows from 640 x 480 to 1920 x 1080; sweep_figure_labels
    // walks them all.
    std::vector<CRect> panes = NamedPanes();
    for (const CRect& p : PanesOfRandomWindows(60, 90)) panes.push_back(p);
    size_t fixtures = 0;
    EXPECT_TRUE(ForEachSweepFixture(
        [&](const std::string& fixture) {
            ++fixtures;
            for (const CRect& pane : panes) {
                const auto faults = PaintedPaneFaults(m_painted, pane, true);
                EXPECT_TRUE(faults.empty()) << fixture << " " << pane.Width() << "x" << pane.Height() << ": "
                                            << faults.size() << " faults, first: " << faults.front();
            }
        },
        72));
    EXPECT_GE(fixtures, 10u);
}

TEST_F(ScaleFigurePaintedLabelsTest, TheJudgeApartFromThePlacerFindsTextsAcrossTheShaftsFacesAndLeadersAcrossTheShaft)
{
    // A side view drawn by hand in a pane of 400 x 300: the ground line from the pane's left edge
    // at y 50, the shaft's outline from x 150 to 250 and y 50 to 250, the centre line (x 200) last.
    LOGFONT turned{};
    for (const RecordedDrawCall& c : PaneTexts())
        if (c.font.lfEscapement == 900) turned = c.font;
    ASSERT_EQ(900, turned.lfEscapement);
    auto line = [](int x1, int y1, int x2, int y2) {
        RecordedDrawCall c;
        c.op = AfxDrawCall::Line;
        c.points = {CPoint(x1, y1), CPoint(x2, y2)};
        return c;
    };
    const CRect pane(0, 0, 400, 300);
    const std::vector<RecordedDrawCall> shaft = {line(0, 50, 400, 50),     line(150, 50, 250, 50),
                                                 line(250, 50, 250, 250), line(250, 250, 150, 250),
                                                 line(150, 250, 150, 50)};
    struct Case {
        const char* what;
        std::vector<RecordedDrawCall> drawn;  // after the outline, before the centre line
        const char* fault;                     // a part of the one fault, or none
    } cases[] = {
        {"a thickness beside its section", {Text(turned, "t = 7.0mm", CPoint(130, 200))}, nullptr},
        {"a thickness ending below the bottom line, left of the shaft",
         {Text(turned, "t = 7.0mm", CPoint(130, 270))}, "runs across the shaft's bottom line"},
        {"a length standing on the ground line", {Text(turned, "1000", CPoint(130, 60))}, "runs across the ground line"},
        {"a thickness across the left wall", {Text(turned, "t = 7.0mm", CPoint(145, 200))}, "runs across the left wall"},
        {"a thickness on the centre line", {Text(turned, "t = 7.0mm", CPoint(195, 200))}, "runs across the centre line"},
        {"a length cut by the pane's lower edge", {Text(turned, "500", CPoint(130, 305))}, "cut by the pane's edge"},
        {"inside the shaft on a leader over its own wall",
         {line(140, 150, 165, 150), Text(turned, "t = 7.0mm", CPoint(160, 200))}, nullptr},
        {"outside the other wall on a leader across the shaft",
         {line(140, 150, 265, 150), Text(turned, "t = 7.0mm", CPoint(260, 200))}, "on a leader across"},
        // The span from the ground line down to y 60 measured left of the shaft at x 140, its
        // extension lines from the wall.
        {"a length above the ground on a leader from its span's end",
         {line(150, 50, 138, 50), line(150, 60, 138, 60), line(140, 50, 140, 60), line(140, 20, 140, 50),
          Text(turned, "1000", CPoint(130, 45))},
         "on a leader past the ground line"},
        // A span of a unit from the ground line down, its label beside its line beyond its
        // upper end, wholly above the ground.
        {"a length above the ground beside its span",
         {line(150, 50, 138, 50), line(150, 51, 138, 51), line(140, 50, 140, 51), Text(turned, "1000", CPoint(130, 49))},
         "beside its line past the ground line"},
        {"a length below the ground beside its span",
         {line(150, 50, 138, 50), line(150, 60, 138, 60), line(140, 50, 140, 60), Text(turned, "1000", CPoint(127, 75))},
         nullptr},
        // The span from y 240 down to the bottom line: below it nothing of the figure stands,
        // and its label on the line's leader there reads as its own.
        {"a length below the bottom line on a leader from its span's end",
         {line(150, 240, 138, 240), line(150, 250, 138, 250), line(140, 240, 140, 250), line(140, 250, 140, 285),
          Text(turned, "500", CPoint(130, 285))},
         nullptr},
        {"a length below the bottom line on a leader, cut by the pane's lower edge",
         {line(150, 240, 138, 240), line(150, 250, 138, 250), line(140, 240, 140, 250), line(140, 250, 140, 305),
          Text(turned, "500", CPoint(130, 305))},
         "cut by the pane's edge"},
    };
    for (const Case& c : cases) {
        std::vector<RecordedDrawCall> calls = shaft;
        calls.insert(calls.end(), c.drawn.begin(), c.drawn.end());
        for (int y = 0; y < 290; y += 10) calls.push_back(line(200, y, 200, y + 6));
        const auto faults = CPaintedPaneJudge(m_painted).Faults(calls, pane);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.what << ": " << (faults.empty() ? "none" : faults.back());
        EXPECT_NE(std::string::npos, faults[0].find(c.fault)) << c.what << ": " << faults[0];
    }
}

// An oval 3 m wide and as long on fourteen beams a side (a damaged file: the outer-frame page
// refuses beams where there is no straight part): thirteen spacings of 0 over a straight part
// of 0, every beam at the same place.
void SetOvalWithoutStraightPartOnFourteenBeams()
{
    SetShaftWithEveryPart(ShaftShape::Oval, 14);
    SetShaft(ShaftShape::Oval, 3.0, 3.0, 10.0, 1.0);
}

TEST_F(ScaleFigurePaintedLabelsTest, ALabelWithNoPlaceClearGivesWayAndOneFarOffItsLineStandsClearlyNearerIt)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        CRect pane;
        std::vector<const char*> drawn, leftOut;
    } cases[] = {
        // The distance between the two strut levels, 20 units long, over a span of 7 in a
        // column of 18 between the ground line and the bottom line, both across the pane: beside
        // its span the ground line runs through it, beyond its ends it would stand on its
        // neighbours' lines. It stands in the column of callouts right of the supports' line, as
        // do the 1200 from the shaft's top to the upper level and the 1000 from the ground to the
        // shaft's top (a unit long), whose only places beside their spans stand above the ground.
        // The lower level's 6000 to the bottom stays drawn too, and the total depth and the
        // depth below the shaft's top, all longer than the shaft is high: each on its line's
        // leader below the bottom line, where nothing of the figure stands.
        {"a long flat oval at the first window's pane", SetLongFlatOval, CRect(0, 0, 476, 410),
         {"6000", "13000", "12000", "4800", "1200", "1000"}, {}},
        // The chain's middle label has no clear place beside its line between its neighbours'
        // labels and the overall length's: on a leader up into the plan it stood midway between
        // its own line and the upper chain's, as near the one as the other on the screen.
        {"a small rectangle at 636 x 512", SetSmallRectangleWithEightJoints, CRect(0, 0, 636, 512),
         {"358.0", "398.0", "1360"}, {}},
        // The straight part of length 0 between the two half circles has no room on its line:
        // the lines of the half circles' spans meet there. The chain's label of the beams'
        // spacings took it all the same, the extension lines through it; anywhere beside it, it
        // stands as near the half circles' spans as its own. It gives way: the overall length
        // equal to the width says there is no straight part, and the beams stand drawn.
        {"an oval without a straight part on 14 beams at the first window's pane",
         SetOvalWithoutStraightPartOnFourteenBeams, PaneOfWindow(640, 480), {"3000", "1500"}, {"0 @ 13 =    0"}},
        {"an oval without a straight part on 14 beams at 636 x 512", SetOvalWithoutStraightPartOnFourteenBeams,
         CRect(0, 0, 636, 512), {"3000", "1500"}, {"0 @ 13 =    0"}},
        {"an oval without a straight part on 14 beams at 964 x 665", SetOvalWithoutStraightPartOnFourteenBeams,
         PaneOfWindow(964, 665), {"3000", "1500"}, {"0 @ 13 =    0"}},
        {"an oval without a straight part on 14 beams maximised", SetOvalWithoutStraightPartOnFourteenBeams,
         PaneOfWindow(1920, 1061), {"3000", "1500"}, {"0 @ 13 =    0"}},
    };
    for (const Case& c : cases) {
        c.set();
        const auto faults = PaintedPaneFaults(m_painted, c.pane, true);
        EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.size() << " faults, first: " << faults.front();
        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, c.pane);
        const auto texts = CallsOf(dc.Drawing(), AfxDrawCall::Text);
        for (const char* t : c.drawn) EXPECT_TRUE(TextCall(texts, t)) << c.what << ": " << t << " left out";
        for (const char* t : c.leftOut) EXPECT_FALSE(TextCall(texts, t)) << c.what << ": " << t << " drawn";
    }
}
