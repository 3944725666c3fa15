// The drawing context of the screen figures on the recording device context (96 dots per
// inch; a CP932 byte is half the font height wide).
#include <cstring>
#include <initializer_list>
#include <vector>

#include "figures/FigureDC.h"
#include "figures/SpecialFont.h"
#include "tests/figures/FigureDCFixture.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"

using figure_testing::CallsOf;
using figure_testing::HasLine;

namespace {

class FigureDCTest : public figure_testing::FigureDCFixture {
protected:
    // One chain of dimensions "1000" from points at y 100: a span of `span` from each start.
    static std::vector<FigureDimension> Chain(int type, std::initializer_list<int> starts, int span)
    {
        std::vector<FigureDimension> chain;
        for (int x1 : starts)
            chain.push_back(FigureDimension{type, 20, 1, 1, "1000", CPoint(x1, 100), CPoint(x1 + span, 100), CPoint(),
                                            chain.empty()});
        return chain;
    }
};

TEST_F(FigureDCTest, MillimetresBecomeDeviceUnitsTruncated)
{
    struct Case {
        double mm;
        int units;
    } cases[] = {{0.5, 1}, {1, 3}, {2, 7}, {4, 15}, {10, 37}, {16, 60}, {55, 207}, {-1, -3}};
    for (const Case& c : cases) EXPECT_EQ(c.units, m_fig->MmToDevice(c.mm)) << c.mm;
    EXPECT_EQ(60, m_fig->MmToDevice(16));
    EXPECT_EQ(96, m_fig->GetResolution());
    EXPECT_DOUBLE_EQ(10.0, m_fig->GetHalfHeight());
}

TEST_F(FigureDCTest, TextsArePlacedByTheirAnchorCodes)
{
    // "AB" in the base font: 20 x 20, one character 10 wide. Small font: 13 x 13.
    struct Case {
        int v, h;
        CPoint topLeft;
    } cases[] = {
        {TextAbove, TextRightOf, {110, 76}},   // 100 - 20 * 6 / 5
        {TextCentred, TextRightOf, {110, 90}},
        {TextBelow, TextRightOf, {110, 104}},  // 100 + 20 / 5
        {TextBelow, TextLeftOf, {70, 104}},    // 100 - 10 - 20
    };
    for (const Case& c : cases) {
        UI().ClearDrawing();
        m_fig->DrawText(100, 100, "AB", c.v, c.h);
        ASSERT_EQ(1u, Calls().size());
        EXPECT_EQ(c.topLeft, Calls()[0].points[0]) << c.v << "," << c.h;
        EXPECT_EQ(-20, Calls()[0].font.lfHeight);
    }
    UI().ClearDrawing();
    CPoint end = m_fig->DrawSmallText(100, 100, "AB", TextBelow, TextRightOf);
    ASSERT_EQ(1u, Calls().size());
    EXPECT_EQ(CPoint(113, 102), Calls()[0].points[0]);  // two characters (2 x 13 / 2) right, 13 / 5 down
    EXPECT_EQ(-13, Calls()[0].font.lfHeight);
    EXPECT_EQ(CPoint(126, 102), end);
    LOGFONT current;
    m_dc.GetCurrentFont()->GetLogFont(&current);
    EXPECT_EQ(-20, current.lfHeight) << "the base font is selected again";
}

TEST_F(FigureDCTest, AnEmptyTextDrawsNothingAndDividesByNothing)
{
    m_fig->DrawText(10, 10, "", TextBelow, TextLeftOf);
    EXPECT_EQ(CPoint(10, 20), m_fig->DrawSmallText(10, 20, "", TextAbove, TextRightOf));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FigureDCTest, ChainLineAlternatesLongAndShortDashesAndStopsBeforeOneThatPassesTheEnd)
{
    // 2 mm = 7 units, 0.5 mm = 1: dashes 0-7, 8-9, 10-17, 18-19, 20-27, ...
    struct Case {
        int to;
        size_t dashes;
    } cases[] = {{6, 0}, {7, 1}, {19, 4}, {26, 4}, {27, 5}};
    for (const Case& c : cases) {
        UI().ClearDrawing();
        EXPECT_TRUE(m_fig->DrawChainLine(CPoint(5, 0), CPoint(5, c.to)));
        EXPECT_EQ(c.dashes, Calls().size()) << c.to;
    }
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 8), CPoint(5, 9)));
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 20), CPoint(5, 27)));
    UI().ClearDrawing();
    m_fig->DrawChainLine(CPoint(5, 0), CPoint(6, 100));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FigureDCTest, ChainLineGivesWayToTheTextsItMeets)
{
    // "AB" across the line at x 5 stands at 0,20-20,40 (a byte of the -20 font is 10 wide):
    // the dashes (0-7, 8-9, 10-17, 18-19, 20-27, ...) stop a unit short of it and go on a unit
    // past it. A text beside the line and a filled face (the levelling concrete) leave it whole.
    m_fig->DrawText(0, 30, "AB", TextCentred, 0);
    m_fig->DrawText(20, 60, "AB", TextCentred, 0);
    m_fig->FillRectGray(CRect(0, 66, 10, 80));
    UI().ClearDrawing();
    m_fig->DrawChainLine(CPoint(5, 0), CPoint(5, 100));
    for (const RecordedDrawCall& c : CallsOf(Calls(), AfxDrawCall::Line))
        EXPECT_FALSE(c.points[1].y > 19 && c.points[0].y < 41) << c.points[0].y << "-" << c.points[1].y;
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 18), CPoint(5, 19)));
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 41), CPoint(5, 47)));
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 60), CPoint(5, 67)));
    EXPECT_TRUE(HasLine(Calls(), CPoint(5, 70), CPoint(5, 77)));
}

TEST_F(FigureDCTest, DisabledContextDrawsNoShapesButTextsAndHSections)
{
    m_fig->Enable(FALSE);
    CRect r(0, 0, 50, 30);
    EXPECT_FALSE(m_fig->DrawLine(0, 0, 5, 5));
    EXPECT_FALSE(m_fig->DrawRect(r));
    EXPECT_FALSE(m_fig->DrawEllipse(r));
    EXPECT_FALSE(m_fig->DrawStadium(r));
    EXPECT_FALSE(m_fig->DrawChainLine(CPoint(0, 0), CPoint(0, 50)));
    EXPECT_FALSE(m_fig->DrawDimension(0, DimensionBelow, 5, 1, 1, "1", CPoint(0, 0), CPoint(40, 0), CPoint()));
    EXPECT_TRUE(Calls().empty());
    m_fig->DrawText(0, 0, "A", TextBelow, TextRightOf);
    m_fig->DrawHSection(CPoint(0, 0), HSectionDown, 1, 10);
    EXPECT_EQ(2u, Calls().size());
}

TEST_F(FigureDCTest, RectanglesAndEllipsesTakeTheirRightAndBottomEdgeInside)
{
    CRect r(10, 20, 50, 40);
    CBrush* before = m_dc.GetCurrentBrush();
    m_fig->DrawRect(r);
    m_fig->DrawEllipse(r);
    m_fig->FillRectGray(r);
    auto calls = Calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(CRect(10, 20, 51, 41), calls[0].rect);
    EXPECT_EQ(RGB(255, 255, 255), calls[0].brush.color);
    EXPECT_EQ(CRect(10, 20, 51, 41), calls[1].rect);
    EXPECT_EQ(RGB(192, 192, 192), calls[2].brush.color) << "light grey stock brush";
    EXPECT_EQ(before, m_dc.GetCurrentBrush()) << "the previous brush is selected again";
}

TEST_F(FigureDCTest, StadiumIsTwoOutwardHalfCirclesJoinedByStraightSides)
{
    m_fig->DrawStadium(CRect(100, 10, 300, 70));  // height 60, radius 30
    auto arcs = CallsOf(Calls(), AfxDrawCall::Arc);
    ASSERT_EQ(2u, arcs.size());
    EXPECT_EQ(CRect(100, 10, 161, 71), arcs[0].rect);
    EXPECT_EQ((std::vector<CPoint>{CPoint(130, 10), CPoint(130, 70)}), arcs[0].points);
    EXPECT_EQ(CRect(240, 10, 301, 71), arcs[1].rect);
    EXPECT_EQ((std::vector<CPoint>{CPoint(270, 70), CPoint(270, 10)}), arcs[1].points);
    EXPECT_TRUE(HasLine(Calls(), CPoint(130, 10), CPoint(270, 10)));
    EXPECT_TRUE(HasLine(Calls(), CPoint(130, 70), CPoint(270, 70)));
}

TEST_F(FigureDCTest, DimensionGetsArrowheadsOnlyWhenLongerThanFourMillimetres)
{
    // 4 mm = 15 units; arrow 7 long, wings 3 / 2 = 1 wide. "150" (19 wide) needs 21 between
    // the extension lines: both spans put it beyond the second point on a leader.
    struct Case {
        int length;
        size_t lines;  // extension lines, line, arrowheads, leader
    } cases[] = {{15, 4}, {16, 8}};
    for (const Case& c : cases) {
        FreshFigure();
        m_fig->DrawDimension(0, DimensionBelow, 20, 2, 3, "  150", CPoint(100, 50), CPoint(100 + c.length, 60),
                             CPoint());
        EXPECT_EQ(c.lines, CallsOf(Calls(), AfxDrawCall::Line).size()) << c.length;
    }
    // Line 20 below the lower point; extension lines from 2 below each point to 3 past the line.
    auto calls = Calls();
    EXPECT_TRUE(HasLine(calls, CPoint(100, 52), CPoint(100, 83)));
    EXPECT_TRUE(HasLine(calls, CPoint(116, 62), CPoint(116, 83)));
    EXPECT_TRUE(HasLine(calls, CPoint(100, 80), CPoint(116, 80)));
    EXPECT_TRUE(HasLine(calls, CPoint(100, 80), CPoint(107, 79)));
    EXPECT_TRUE(HasLine(calls, CPoint(100, 80), CPoint(107, 81)));
    EXPECT_TRUE(HasLine(calls, CPoint(116, 80), CPoint(109, 79)));
    EXPECT_TRUE(HasLine(calls, CPoint(116, 80), CPoint(109, 81)));
    // "150" without its blanks in the small font (19 x 13), above the line half its height
    // beyond the end, the line carried on under it.
    const RecordedDrawCall* label = figure_testing::TextCall(calls, "150");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(CPoint(116 + 6, 80 - 16), label->points[0]);
    EXPECT_EQ(-13, label->font.lfHeight);
    EXPECT_TRUE(HasLine(calls, CPoint(116, 80), CPoint(116 + 6 + 19, 80)));
}

TEST_F(FigureDCTest, LabelsStandCentredWhereTheyFitAndAsideWhereTheyDoNot)
{
    // "1000" is 26 x 13; a label keeps 3 (13 / 4) from its line, and stays centred where it
    // keeps a unit of white from both ends of its span.
    struct Case {
        int length;
        CPoint at;      // where the label of a dimension from (0, 100) lands, line at 80
        size_t lines;   // extension lines, line, arrowheads, leader
    } cases[] = {
        {60, CPoint(30 - 13, 80 - 16), 7},       // centred above its line
        {32, CPoint(16 - 13, 80 - 16), 7},       // 3 clear of each end
        {28, CPoint(14 - 13, 80 - 16), 7},       // a unit of white each side: it stays
        {27, CPoint(27 + 6, 80 - 16), 8},        // it would touch an end: beyond it on a leader
    };
    for (const Case& c : cases) {
        UI().ClearDrawing();
        CFigureDC fig(&m_dc);
        fig.Enable(TRUE);
        fig.CreateFonts();
        fig.DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(0, 100), CPoint(c.length, 100), CPoint());
        auto calls = Calls();
        const RecordedDrawCall* t = figure_testing::TextCall(calls, "1000");
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.at, t->points[0]) << c.length;
        EXPECT_EQ(c.lines, CallsOf(calls, AfxDrawCall::Line).size()) << c.length;
        EXPECT_TRUE(figure_testing::LabelConflicts(calls).empty()) << c.length;
    }
}

TEST_F(FigureDCTest, ChainedLabelsTooWideForTheirSpansMoveAsideClearOfEachOther)
{
    // Three 10-unit dimensions in a row with the labels "1000" (26 wide): none fits its span.
    // The chain names its lines first, as the figures do.
    m_fig->ResetDimensionLabels();
    const std::vector<FigureDimension> chain = Chain(DimensionAbove, {0, 10, 20}, 10);
    m_fig->AnnounceDimensions(chain);
    size_t lines = 0;
    for (const FigureDimension& d : chain) {
        m_fig->DrawDimension(0, d.type, d.offset, d.gap, d.overshoot, d.text, d.p1, d.p2, d.base);
        auto line = CallsOf(Calls(), AfxDrawCall::Line);
        if (d.p1.x == 0) {
            EXPECT_EQ(4u, line.size()) << "both extension lines, the line and a leader";
        } else if (d.p1.x == 10) {
            EXPECT_EQ(3u, line.size() - lines) << "shares its first extension line";
        }
        lines = line.size();
    }
    auto calls = Calls();
    const auto faults = figure_testing::LabelConflicts(calls);
    EXPECT_TRUE(faults.empty()) << faults.front();
    // The first beyond the chain's start above the line and the last beyond its end, not
    // beside the next span; the middle one, both its ends taken, a row farther out (16 above)
    // on a leader square to the line from a point of its span.
    auto texts = CallsOf(calls, AfxDrawCall::Text);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(CPoint(0 - 6 - 26, 80 - 16), texts[0].points[0]);
    EXPECT_EQ(CPoint(30 + 6, 80 - 16), texts[2].points[0]);
    const CPoint middle = texts[1].points[0];
    EXPECT_EQ(80 - 16 - 16, middle.y);
    bool square = false;
    for (const RecordedDrawCall& l : CallsOf(calls, AfxDrawCall::Line)) {
        const CPoint a = l.points[0], b = l.points[1];
        square = square || (a.x == b.x && a.x > 10 && a.x < 20 && a.y == 80 && b.y == middle.y + 13 &&
                            a.x > middle.x && a.x < middle.x + 26);
    }
    EXPECT_TRUE(square) << "middle label at " << middle.x << "," << middle.y;
    // A fresh chain draws its first extension line again.
    UI().ClearDrawing();
    m_fig->ResetDimensionLabels();
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(200, 100), CPoint(260, 100), CPoint());
    EXPECT_EQ(7u, CallsOf(Calls(), AfxDrawCall::Line).size());
}

TEST_F(FigureDCTest, AMiddleLabelAShadeWiderThanItsSpanStandsPastTheExtensionLinesOverItsOwnSpan)
{
    // Three 27-unit spans below their points (the line at 120, the extension lines ending a
    // unit past it), "1000" (26 x 13) on each: between the extension lines no label has a unit
    // of white each side. The first and the last go beyond the chain's ends; the middle one,
    // whose ends are taken, stands just past the extension lines' ends, centred on its own
    // span, rather than beyond an end beside a span that is not its own.
    m_fig->ResetDimensionLabels();
    const std::vector<FigureDimension> chain = Chain(DimensionBelow, {0, 27, 54}, 27);
    m_fig->AnnounceDimensions(chain);
    m_fig->DrawDimensions(chain);
    const auto calls = Calls();
    const auto texts = CallsOf(calls, AfxDrawCall::Text);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(CPoint(0 - 6 - 26, 120 - 3 - 13), texts[0].points[0]);
    EXPECT_EQ(CPoint(27, 120 + 3 + 1), texts[1].points[0]);
    EXPECT_EQ(CPoint(81 + 6, 120 - 3 - 13), texts[2].points[0]);
    const auto faults = figure_testing::LabelConflicts(calls);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(FigureDCTest, ALabelLongerThanItsSpanCrossedByItsEndLinesKeepsByItsSpanWhereALineCrossesEveryOtherPlace)
{
    // "1000" (26 x 13) over an 18-unit span, the line at 80 and the extension lines reaching
    // 10 past it (up to 70): centred above its line (-4..22, 64..77) it reaches over the span's
    // ends and the extension lines cross it, its two least faults. Lines named around it cross
    // every other place: a line through a label weighs as much as both least faults together
    // (DimensionLabelFaultWeight), and the place by its span, tried first, is kept.
    m_fig->KeepClearOf(CPoint(-400, 70), CPoint(-6, 70));  // beyond the ends above the line,
    m_fig->KeepClearOf(CPoint(24, 70), CPoint(400, 70));   // clear of the centred label
    m_fig->KeepClearOf(CPoint(-400, 90), CPoint(400, 90));  // below the line
    for (int y : {55, 40, 25, 10, -5, -20, 105, 120, 135, 150, 170, 185})  // rows farther out
        m_fig->KeepClearOf(CPoint(-400, y), CPoint(400, y));
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 10, "1000", CPoint(0, 100), CPoint(18, 100), CPoint());
    const auto calls = Calls();
    const RecordedDrawCall* label = figure_testing::TextCall(calls, "1000");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(CPoint(-4, 64), label->points[0]);
    EXPECT_EQ(7u, CallsOf(calls, AfxDrawCall::Line).size()) << "no leader";
}

TEST_F(FigureDCTest, ALabelThatWouldRunOnFromThePreviousGoesToTheLinesOtherSide)
{
    // Three spans in a row, "1000" (26 x 13, a character 6 wide) centred on each, the line at
    // 80: above it a label starts at 64, below it at 83. Labels closer end to end than a
    // character's width would read as one; the rule puts the next on the line's other side,
    // and never two in a row there.
    struct Case {
        int span;
        CPoint at[3];
    } cases[] = {
        {30, {CPoint(2, 64), CPoint(32, 83), CPoint(62, 64)}},   // 4 apart: the second flips
        {40, {CPoint(7, 64), CPoint(47, 64), CPoint(87, 64)}},   // 14 apart: all above
    };
    for (const Case& c : cases) {
        FreshFigure();
        m_fig->ResetDimensionLabels();
        for (int i = 0; i < 3; ++i)
            m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(i * c.span, 100),
                                 CPoint((i + 1) * c.span, 100), CPoint());
        const auto texts = CallsOf(Calls(), AfxDrawCall::Text);
        ASSERT_EQ(3u, texts.size()) << c.span;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.at[i], texts[i].points[0]) << c.span << " label " << i;
        EXPECT_EQ(7u + 2 * 6, CallsOf(Calls(), AfxDrawCall::Line).size()) << c.span << ": no leader";
        EXPECT_TRUE(figure_testing::LabelConflicts(Calls()).empty()) << c.span;
    }
}

TEST_F(FigureDCTest, ALaterLabelWithOnlyTheEarliersPlaceIsPlacedFirst)
{
    // A 40-unit span and a 10-unit one after it, "1000" (26 x 13) on each, the line at 80.
    // Lines named around them leave the short span's label one clear place, centred above its
    // line (32..58, where the first label would run on into it), and the first label room
    // centred above or below its line. Placed in their order, the first takes its place above
    // and the second is left crossed; the second is placed first instead, the first goes below
    // its line, and the chain's first extension line is drawn all the same.
    m_fig->KeepClearOf(CPoint(45, 82), CPoint(45, 200));  // through the second below its line
    m_fig->KeepClearOf(CPoint(60, 0), CPoint(60, 200));   // beyond the chain's end
    for (int y : {70, 90}) m_fig->KeepClearOf(CPoint(60, y), CPoint(400, y));
    for (int y : {55, 40, 25, 10, -5, -20, 105, 120, 135, 150, 170, 185})  // rows farther out
        m_fig->KeepClearOf(CPoint(-100, y), CPoint(400, y));
    const std::vector<FigureDimension> chain = {
        FigureDimension{DimensionAbove, 20, 1, 1, "1000", CPoint(0, 100), CPoint(40, 100), CPoint(), true},
        FigureDimension{DimensionAbove, 20, 1, 1, "1000", CPoint(40, 100), CPoint(50, 100), CPoint(), false}};
    m_fig->AnnounceDimensions(chain);
    m_fig->DrawDimensions(chain);
    const auto calls = Calls();
    const auto texts = CallsOf(calls, AfxDrawCall::Text);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(CPoint(32, 64), texts[0].points[0]) << "the second label, placed first";
    EXPECT_EQ(CPoint(7, 83), texts[1].points[0]) << "the first label, below its line";
    const auto lines = CallsOf(calls, AfxDrawCall::Line);
    EXPECT_EQ(9u, lines.size()) << "three extension lines, two lines, the first's arrowheads; no leader";
    for (int x : {0, 40, 50}) EXPECT_TRUE(HasLine(calls, CPoint(x, 99), CPoint(x, 79))) << x;
    const auto faults = figure_testing::LabelConflicts(calls);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(FigureDCTest, ALabelKeepsTheWiderCharacterFromALargerTextEndToEndWithIt)
{
    // "AB" in the base font (20 x 20, a character 10 wide) ends `gap` short of where the
    // centred "1000" (26 x 13, a character 6 wide) of a 60-unit span would stand, level with
    // it. Between 6 and 10 apart the two still read as one: the label leaves its place.
    struct Case {
        int gap;
        bool stays;
    } cases[] = {{8, false}, {10, true}};
    const CPoint centred(30 - 13, 80 - 16);
    for (const Case& c : cases) {
        FreshFigure();
        m_fig->ResetDimensionLabels();
        // Right of its point by one character; centred on y 60, so above the extension lines.
        m_fig->DrawText(centred.x - c.gap - 20 - 10, 60, "AB", TextCentred, TextRightOf);
        m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(0, 100), CPoint(60, 100), CPoint());
        const auto calls = Calls();
        const RecordedDrawCall* label = figure_testing::TextCall(calls, "1000");
        ASSERT_NE(nullptr, label) << c.gap;
        EXPECT_EQ(c.stays, label->points[0] == centred) << c.gap;
        const auto faults = figure_testing::LabelConflicts(calls);
        EXPECT_TRUE(faults.empty()) << c.gap << ": " << faults.front();
    }
}

TEST_F(FigureDCTest, LabelsKeepClearOfALineNamedBeforeItIsDrawn)
{
    // The centre line at x = 30 will be drawn last: the centred label (17..43) steps aside by
    // half its height (6) either way and crosses it still, until it stands against the span's
    // start (3..29), a unit clear of the line.
    m_fig->KeepClearOf(CPoint(30, 0), CPoint(30, 200));
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(0, 100), CPoint(60, 100), CPoint());
    const auto calls = Calls();
    const RecordedDrawCall* t = figure_testing::TextCall(calls, "1000");
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(CPoint(3, 80 - 16), t->points[0]);
}

TEST_F(FigureDCTest, ATrialDrawsNothingCountsWhatItCrossesAndIsForgotten)
{
    // A text where the first extension line of a dimension will run (x = 10, y 79..99).
    m_fig->DrawText(5, 90, "W", TextCentred, 0);
    const size_t before = Calls().size();
    m_fig->BeginTrial();
    m_fig->ResetDimensionLabels();
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(10, 100), CPoint(70, 100), CPoint());
    EXPECT_EQ(before, Calls().size()) << "a trial reaches no device";
    EXPECT_GE(m_fig->EndTrial(), 1) << "its extension line through the text";
    // Its lines and label are forgotten.
    EXPECT_TRUE(m_fig->IsClear(CRect(30, 79, 50, 81)));
    m_fig->BeginTrial();
    m_fig->ResetDimensionLabels();
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(100, 300), CPoint(160, 300), CPoint());
    EXPECT_EQ(0, m_fig->EndTrial());
    // Drawn for real it draws.
    m_fig->ResetDimensionLabels();
    m_fig->DrawDimension(0, DimensionAbove, 20, 1, 1, "1000", CPoint(100, 300), CPoint(160, 300), CPoint());
    EXPECT_NE(nullptr, figure_testing::TextCall(Calls(), "1000"));
}

TEST_F(FigureDCTest, VerticalDimensionRunsItsLabelUpwardsBesideTheLine)
{
    m_fig->ResetDimensionLabels();
    // Right of the points, 20 beyond the base x.
    m_fig->DrawDimension(0, DimensionRight, 20, 1, 1, "3000", CPoint(50, 100), CPoint(50, 200), CPoint(60, 150));
    auto calls = Calls();
    EXPECT_TRUE(HasLine(calls, CPoint(80, 100), CPoint(80, 200)));
    EXPECT_TRUE(HasLine(calls, CPoint(51, 100), CPoint(81, 100)));
    const RecordedDrawCall* label = figure_testing::TextCall(calls, "3000");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(900, label->font.lfEscapement);
    // Lower end at the middle plus half the text (26 / 2); left of the line by 13 * 5 / 4.
    EXPECT_EQ(CPoint(80 - 16, 150 + 13), label->points[0]);
}

TEST_F(FigureDCTest, OutsideDimensionPutsItsLabelOnALeaderBeyondTheSecondPoint)
{
    struct Case {
        int length;
        size_t lines;  // extension lines, line, arrowheads, leader
        int wingX;     // where the arrowhead at the second point ends: outside when too short
    } cases[] = {{10, 6, 7}, {40, 8, -7}};
    for (const Case& c : cases) {
        UI().ClearDrawing();
        m_fig->ResetDimensionLabels();
        m_fig->DrawDimension(0, DimensionBelowOutside, 10, 1, 1, "  250", CPoint(100, 0), CPoint(100 + c.length, 0),
                             CPoint());
        auto calls = Calls();
        EXPECT_EQ(c.lines, CallsOf(calls, AfxDrawCall::Line).size()) << c.length;
        const RecordedDrawCall* label = figure_testing::TextCall(calls, "250");
        ASSERT_NE(nullptr, label);
        const int bx = 100 + c.length;
        EXPECT_EQ(bx + 6, label->points[0].x) << "half the text height beyond the end";
        EXPECT_TRUE(HasLine(calls, CPoint(bx, 10), CPoint(bx + 19 + 6, 10))) << "leader under the label";
        EXPECT_TRUE(HasLine(calls, CPoint(bx, 10), CPoint(bx + c.wingX, 9)));
        EXPECT_TRUE(HasLine(calls, CPoint(bx, 10), CPoint(bx + c.wingX, 11)));
    }
}

TEST_F(FigureDCTest, HSectionIsAClosedOutlineBuiltInItsDirection)
{
    struct Case {
        int direction;
        CPoint first, end;
    } cases[] = {
        {HSectionUp, {45, 100}, {50, 90}},
        {HSectionDown, {45, 100}, {50, 110}},
        {HSectionLeft, {50, 95}, {40, 100}},
        {HSectionRight, {50, 95}, {60, 100}},
    };
    for (const Case& c : cases) {
        UI().ClearDrawing();
        CPoint end = m_fig->DrawHSection(CPoint(50, 100), c.direction, 2, 10);
        auto calls = Calls();
        ASSERT_EQ(1u, calls.size());
        ASSERT_EQ(AfxDrawCall::Polyline, calls[0].op);
        ASSERT_EQ(13u, calls[0].points.size());
        EXPECT_EQ(c.first, calls[0].points[0]) << c.direction;
        EXPECT_EQ(calls[0].points[0], calls[0].points[12]);
        EXPECT_EQ(c.end, end) << c.direction;
        POINT viaArgument;
        m_fig->DrawHSection(CPoint(50, 100), c.direction, 2, 10, viaArgument);
        EXPECT_EQ(c.end, CPoint(viaArgument));
    }
    // Downwards: flange 2 thick, web 2 wide (1 either side of the point).
    UI().ClearDrawing();
    m_fig->DrawHSection(CPoint(50, 100), HSectionDown, 2, 10);
    std::vector<CPoint> expected = {{45, 100}, {55, 100}, {55, 102}, {51, 102}, {51, 108}, {55, 108}, {55, 110},
                                    {45, 110}, {45, 108}, {49, 108}, {49, 102}, {45, 102}, {45, 100}};
    EXPECT_EQ(expected, Calls()[0].points);
}

using SpecialFontTest = CHeadlessTest;

TEST_F(SpecialFontTest, HeightFollowsTheResolutionAndTheFontIsDraftShiftJisFixedRoman)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    struct Case {
        int size;
        BOOL horizontal;
        LONG height, escapement;
    } cases[] = {{118, TRUE, -15, 0}, {108, TRUE, -14, 0}, {118, FALSE, -15, 900}};
    for (const Case& c : cases) {
        CSpecialFont font;
        font.CreateSpecialFont(&dc, "ＭＳ 明朝", c.size, FW_NORMAL, c.horizontal);
        LOGFONT lf;
        ASSERT_TRUE(font.GetLogFont(&lf));
        EXPECT_EQ(c.height, lf.lfHeight) << c.size;
        EXPECT_EQ(c.escapement, lf.lfEscapement);
        EXPECT_EQ(c.escapement, lf.lfOrientation);
        EXPECT_EQ(FW_NORMAL, lf.lfWeight);
        EXPECT_EQ(SHIFTJIS_CHARSET, lf.lfCharSet);
        EXPECT_EQ(3, lf.lfOutPrecision);
        EXPECT_EQ(2, lf.lfClipPrecision);
        EXPECT_EQ(1, lf.lfQuality);
        EXPECT_EQ(0x11, lf.lfPitchAndFamily);
        EXPECT_STREQ("ＭＳ 明朝", lf.lfFaceName);
    }
    CSpecialFont longName;
    longName.CreateSpecialFont(&dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 118, FW_NORMAL, TRUE);
    LOGFONT lf;
    longName.GetLogFont(&lf);
    EXPECT_EQ(31u, std::strlen(lf.lfFaceName));
    EXPECT_STREQ("CSpecialFont", RUNTIME_CLASS(CSpecialFont)->m_lpszClassName);
}

TEST_F(SpecialFontTest, SmallFontsOfTheContextAreTwoThirdsOfTheSelectedFont)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CSpecialFont font;
    font.CreateSpecialFont(&dc, "ＭＳ 明朝", 118, FW_NORMAL, TRUE);
    dc.SelectObject(&font);
    CFigureDC fig(&dc);
    fig.Enable(TRUE)->CreateFonts();
    EXPECT_DOUBLE_EQ(7.0, fig.GetHalfHeight()) << "15 / 2 in whole device units";
    UI().ClearDrawing();
    fig.DrawSmallText(0, 0, "A", TextBelow, TextRightOf);
    ASSERT_EQ(1u, UI().Drawing().size());
    EXPECT_EQ(-10, UI().Drawing()[0].font.lfHeight);  // -15 * 72 / 108
    EXPECT_EQ(SHIFTJIS_CHARSET, UI().Drawing()[0].font.lfCharSet);
}

}  // namespace

TEST_F(FigureDCTest, OnlyALabelLongerThanItsSpanThatMayGiveWayIsLeftOutAndOnlyWhereNoPlaceIsClear)
{
    // "1000" (26 x 13) on a span of 10 or 60 above a line at y 80. Walled: lines named every
    // ten units from far above to far below leave no place a 13-high label stands clear of
    // them. Only the label longer than its span that may give way is left out, and only walled:
    // with a clear place (on a leader beyond an end) it stands there; one that fits its span, or
    // one that may not give way, is drawn wherever it is crowded.
    struct Case {
        const char* what;
        int span;
        bool walled, mayGiveWay, drawn;
    } cases[] = {
        {"short, may give way, a place clear", 10, false, true, true},
        {"short, may give way, walled", 10, true, true, false},
        {"short, may not give way, walled", 10, true, false, true},
        {"fits its span, may give way, walled", 60, true, true, true},
    };
    for (const Case& c : cases) {
        FreshFigure();
        if (c.walled)
            for (int y = -195; y <= 305; y += 10) m_fig->KeepClearOf(CPoint(-300, y), CPoint(400, y));
        std::vector<FigureDimension> chain = Chain(DimensionAbove, {0}, c.span);
        chain[0].mayGiveWay = c.mayGiveWay;
        m_fig->AnnounceDimensions(chain);
        m_fig->DrawDimensions(chain);
        const auto calls = Calls();
        EXPECT_EQ(c.drawn, figure_testing::TextCall(calls, "1000") != nullptr) << c.what;
        // Its dimension is drawn all the same: the line and both extension lines.
        EXPECT_TRUE(HasLine(calls, CPoint(0, 99), CPoint(0, 79))) << c.what;
        EXPECT_TRUE(HasLine(calls, CPoint(c.span, 99), CPoint(c.span, 79))) << c.what;
    }
}
