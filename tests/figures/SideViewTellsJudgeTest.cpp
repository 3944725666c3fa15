// The judge of what the side view tells, held to the faults it is for: recordings of real panes
// painted with real fonts, doctored the way a placer goes wrong (a label dropped, moved onto its
// neighbour band, on a leader ending in the wrong band, a run named in its short form), each of
// which must fail it, while the untouched recording of a right pane passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaintedPaneJudge.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RandomShaft.h"
#include "tests/figures/RecordingDC.h"
#include "tests/figures/ReplayedPane.h"
#include "tests/figures/SideViewTellsJudge.h"

using namespace figure_testing;

namespace {

using Judge = CSideViewTellsJudge;

// Three sections each 4 m long (SetThreeSectionsBelowATopOneMetreDown): every label stands by
// its band at a large pane. The same with a middle band thinner than two rows of the pane.
void SetThinMiddleBand(double metres)
{
    SetThreeSectionsBelowATopOneMetreDown();
    g_OuterFrameCount = 0;
    AddFrame(0, -1, 1.0, 5.0);
    AddFrame(1, -1, 1.0, 5.0 + metres);
    AddFrame(2, -1, 1.0, 13.0);
}

class SideViewTellsJudgeTest : public FigureQtTest {
protected:
    std::vector<RecordedDrawCall> Paint(const CRect& pane)
    {
        CRecordingDC dc;
        EXPECT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, pane);
        return dc.Drawing();
    }
    std::vector<Judge::Fault> Judged(const std::vector<RecordedDrawCall>& calls, const CRect& pane,
                                     Judge::Leaders leaders = Judge::Leaders::Judged)
    {
        return Judge(TextReading(m_painted), leaders).Faults(calls, pane);
    }
    static std::string Listed(const std::vector<Judge::Fault>& faults)
    {
        std::string all;
        for (const Judge::Fault& f : faults) all += std::string(Judge::NameOf(f.kind)) + ": " + f.text + "\n";
        return all;
    }
    static size_t TextAt(const std::vector<RecordedDrawCall>& calls, const char* text, int nth = 0)
    {
        for (size_t i = 0; i < calls.size(); ++i) {
            CString trimmed = calls[i].text;
            if (calls[i].op == AfxDrawCall::Text && trimmed.Trim() == text && nth-- == 0) return i;
        }
        ADD_FAILURE() << "no text " << text;
        return 0;
    }
    static const Judge::Span& SpanNamed(const std::vector<Judge::Span>& spans, const std::string& what)
    {
        const auto found = std::find_if(spans.begin(), spans.end(), [&](const Judge::Span& s) { return s.what == what; });
        EXPECT_NE(found, spans.end()) << what;
        return *found;
    }
    // The ink's middle along the depth of the text drawn at calls[i].
    int InkMiddle(const RecordedDrawCall& text) { return (m_painted.Of(text).ink.top + m_painted.Of(text).ink.bottom) / 2; }
    static RecordedDrawCall Line(CPoint from, CPoint to)
    {
        RecordedDrawCall c;
        c.op = AfxDrawCall::Line;
        c.points = {from, to};
        return c;
    }
    // The shaft's right wall as drawn.
    static int WallOf(const std::vector<RecordedDrawCall>& calls, const CRect& pane)
    {
        for (const CPaintedPaneJudge::Face& f : CPaintedPaneJudge::FacesOf(calls, pane))
            if (f.name == std::string("the shaft's top")) return int(f.to.x);
        ADD_FAILURE() << "no shaft's top";
        return 0;
    }
    // The nth text drawn as text moved right of the shaft with its ink's top at top, on a leader
    // from its left end by a knee kneeX right of the wall to the wall at row end (in place of the
    // leader it stood on); no leader with kneeX below 0.
    struct LedText {
        const char* text;
        int nth, top, kneeX, end;
    };
    std::vector<RecordedDrawCall> Led(std::vector<RecordedDrawCall> calls, const std::vector<LedText>& labels,
                                      const CRect& pane)
    {
        const int wall = WallOf(calls, pane);
        for (const LedText& l : labels) {
            const size_t i = TextAt(calls, l.text, l.nth);
            CRect ink = m_painted.Of(calls[i]).ink;
            calls[i].points[0].x += wall + 90 - ink.left;
            calls[i].points[0].y += l.top - ink.top;
            ink = m_painted.Of(calls[i]).ink;
            if (l.kneeX < 0) continue;
            RecordedDrawCall leader;
            leader.op = AfxDrawCall::Polyline;
            leader.points = {CPoint(ink.left - 2, (ink.top + ink.bottom) / 2), CPoint(wall + l.kneeX, l.end),
                             CPoint(wall, l.end)};
            // In place of the leader the text stood on, which would be left drawn where it ran.
            if (i > 0 && calls[i - 1].op == AfxDrawCall::Polyline) calls[i - 1] = leader;
            else calls.insert(calls.begin() + i, leader);
        }
        return calls;
    }
    static bool Has(const std::vector<Judge::Fault>& faults, Judge::Kind kind, const std::string& part)
    {
        return std::any_of(faults.begin(), faults.end(), [&](const Judge::Fault& f) {
            return f.kind == kind && f.text.find(part) != std::string::npos;
        });
    }

    // A supports' distance of a shaft drawn at random, at the pane that showed it: the replay's
    // `what` is the distance as the judge names it.
    struct ReplayedDistance {
        ReplayedPane replay;
        const char* text;      // the distance as drawn
        int from = 0, to = 0;  // the rows its supports' lines are drawn on, where a case gives them
    };
    static std::string Traced(const ReplayedDistance& c)
    {
        return std::string(c.replay.shaft) + " at " + std::to_string(c.replay.pane.Width()) + "x" +
               std::to_string(c.replay.pane.Height());
    }
    // The replayed shaft painted at its pane, and its distance's span as the judge reads it there.
    std::pair<std::vector<RecordedDrawCall>, Judge::Span> PaintedDistance(const ReplayedDistance& c)
    {
        auto calls = Paint(c.replay.pane);
        const Judge::Span span = SpanNamed(Judge::SpansOf(calls, c.replay.pane), c.replay.what);
        return {std::move(calls), span};
    }
    // A drawn text as the judge quotes it in its faults.
    static std::string Quoted(const char* text) { return "\"" + std::string(text) + "\""; }
    // Whether the judge reads the distance in `calls` as its own: its text not misread, the
    // distance not missing; the faults it found where not.
    ::testing::AssertionResult ReadsAsItsOwn(const std::vector<RecordedDrawCall>& calls, const ReplayedDistance& c,
                                             Judge::Leaders leaders)
    {
        const auto faults = Judged(calls, c.replay.pane, leaders);
        if (!Has(faults, Judge::Kind::Misread, Quoted(c.text)) && !Has(faults, Judge::Kind::Missing, c.replay.what))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Listed(faults);
    }

    const CRect m_pane = PaneOfWindow(1280, 1024);
    CPaintedTexts m_painted;
};

TEST_F(SideViewTellsJudgeTest, SpansLieWhereTheFigureDrewTheBandsAndTheRightPanePasses)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto calls = Paint(m_pane);
    const auto spans = Judge::SpansOf(calls, m_pane);
    // The total depth, the span down to the shaft's top, and a length and a thickness a band.
    ASSERT_EQ(spans.size(), 8u);
    EXPECT_EQ(SpanNamed(spans, "the total depth").text, CString("13000"));
    EXPECT_EQ(SpanNamed(spans, "the span from the ground to the shaft's top").text, CString("1000"));
    EXPECT_EQ(SpanNamed(spans, "band 2's plate thickness").text, CString("t = 4.0mm"));
    // Each band's ends are where the figure drew their extension lines, left of the shaft.
    for (const char* band : {"band 1's length", "band 2's length", "band 3's length"}) {
        const Judge::Span& s = SpanNamed(spans, band);
        for (int y : {s.from, s.to})
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [y](const RecordedDrawCall& c) {
                return c.op == AfxDrawCall::Line && c.points.size() == 2 && c.points[0].y == y && c.points[1].y == y;
            })) << band << " at " << y;
    }
    EXPECT_EQ(Listed(Judged(calls, m_pane)), "");
}

// A band ends where its extension line is drawn, which the scale of the outline puts a row or
// two off at times: a label is judged against the band the reader sees. Where no line is drawn
// the scale places it.
TEST_F(SideViewTellsJudgeTest, BandsEndOnTheirDrawnExtensionLines)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const int boundary = SpanNamed(Judge::SpansOf(right, m_pane), "band 1's length").to, wall = WallOf(right, m_pane);
    // The lines left of the shaft at the boundary of bands 1 and 2 drawn two rows lower.
    auto lowered = right;
    for (RecordedDrawCall& c : lowered)
        for (CPoint& p : c.points)
            if (c.op == AfxDrawCall::Line && p.y == boundary && p.x < wall) p.y += 2;
    const auto spans = Judge::SpansOf(lowered, m_pane);
    EXPECT_EQ(SpanNamed(spans, "band 1's length").to, boundary + 2);
    EXPECT_EQ(SpanNamed(spans, "band 2's plate thickness").from, boundary + 2);
    // A thickness led to the row between the boundary worked out and the one drawn.
    EXPECT_EQ(Listed(Judged(Led(lowered, {{"t = 3.2mm", 0, boundary - 40, 20, boundary + 1}}, m_pane), m_pane)), "");
    const auto faults = Judged(Led(lowered, {{"t = 4.0mm", 0, boundary - 40, 20, boundary + 1}}, m_pane), m_pane);
    EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "\"t = 4.0mm\"")) << Listed(faults);
    // No line drawn at it: where the scale puts it.
    auto erased = right;
    erased.erase(std::remove_if(erased.begin(), erased.end(),
                                [&](const RecordedDrawCall& c) {
                                    return c.op == AfxDrawCall::Line && c.points[0].y == boundary &&
                                           c.points[1].y == boundary && c.points[0].x < wall;
                                }),
                 erased.end());
    EXPECT_EQ(SpanNamed(Judge::SpansOf(erased, m_pane), "band 2's length").from, boundary);
}

// A band thinner than two rows shares its rows with its neighbours: a leader ending on the row
// its middle rounds to reads as its own, one a row off does not, nor a text beside it on no
// leader; texts of a column follow their spans' order. A band of 5 mm on no row of its own, one
// of 20 mm a row deep whose middle rounds to its lower row.
TEST_F(SideViewTellsJudgeTest, BandThinnerThanTwoRows)
{
    for (const auto& [metres, text, rows] : {std::tuple(0.005, "5", 0), std::tuple(0.02, "20", 1)}) {
        SCOPED_TRACE(text);
        SetThinMiddleBand(metres);
        const auto right = Paint(m_pane);
        const auto spans = Judge::SpansOf(right, m_pane);
        const Judge::Span& thin = SpanNamed(spans, "band 2's length");
        ASSERT_EQ(thin.text, CString(text));
        ASSERT_EQ(thin.to - thin.from, rows);
        EXPECT_EQ(thin.row, thin.to);
        const int row = thin.row, top = thin.from - 60;
        const std::string quoted = "\"" + std::string(text) + "\"";
        auto aboutIt = [&](const std::vector<Judge::Fault>& faults) {
            std::vector<Judge::Fault> about;
            for (const Judge::Fault& f : faults)
                if (f.text.find(quoted) != std::string::npos || f.text.find("band 2's length") != std::string::npos)
                    about.push_back(f);
            return about;
        };
        EXPECT_EQ(Listed(aboutIt(Judged(Led(right, {{text, 0, top, 20, row}}, m_pane), m_pane))), "");
        for (const int off : {-1, 1}) {
            const auto faults = Judged(Led(right, {{text, 0, top, 20, row + off}}, m_pane), m_pane);
            EXPECT_TRUE(Has(faults, Judge::Kind::Misread, quoted)) << off << "\n" << Listed(faults);
            EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's length")) << off << "\n" << Listed(faults);
        }
        // Beside it, on no leader, its middle on the row.
        auto beside = Led(right, {{text, 0, row, -1, 0}}, m_pane);
        RecordedDrawCall& moved = beside[TextAt(beside, text)];
        moved.points[0].y += row - InkMiddle(moved);
        EXPECT_TRUE(Has(Judged(beside, m_pane), Judge::Kind::Misread, quoted)) << Listed(Judged(beside, m_pane));
        // Band 1's thickness led to its last row but one, above band 2's length in the column,
        // then the two texts swapped.
        auto column = [&](int first, int second) {
            return Judged(Led(right, {{"t = 3.2mm", 0, first, 20, thin.from - 1}, {text, 0, second, 20, row}}, m_pane),
                          m_pane);
        };
        const auto inOrder = column(top, top + 20);
        EXPECT_FALSE(Has(inOrder, Judge::Kind::OutOfOrder, "")) << Listed(inOrder);
        const auto swapped = column(top + 20, top);
        EXPECT_TRUE(Has(swapped, Judge::Kind::OutOfOrder, quoted)) << Listed(swapped);
    }
}

// Each planted fault fails the judge with the kind and the label it is for.
TEST_F(SideViewTellsJudgeTest, PlantedFaultsFail)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const auto spans = Judge::SpansOf(right, m_pane);
    const Judge::Span &band1 = SpanNamed(spans, "band 1's plate thickness"), &band2 = SpanNamed(spans, "band 2's length"),
                      &band3 = SpanNamed(spans, "band 3's length");

    {  // A thickness dropped.
        auto calls = right;
        calls.erase(calls.begin() + TextAt(calls, "t = 4.0mm"));
        const auto faults = Judged(calls, m_pane);
        EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's plate thickness")) << Listed(faults);
    }
    {  // A thickness moved onto its neighbour band below.
        auto calls = right;
        RecordedDrawCall& t = calls[TextAt(calls, "t = 4.0mm")];
        t.points[0].y += (band3.from + band3.to) / 2 - InkMiddle(t);
        const auto faults = Judged(calls, m_pane);
        EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "\"t = 4.0mm\"")) << Listed(faults);
        EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's plate thickness")) << Listed(faults);
    }
    {  // A length half over the boundary with its neighbour: its middle as near the other band.
        auto calls = right;
        RecordedDrawCall& t = calls[TextAt(calls, "4000", 1)];
        t.points[0].y += band2.to - InkMiddle(t);
        const auto faults = Judged(calls, m_pane);
        EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's length")) << Listed(faults);
    }
    // A thickness below the bottom line on a leader, upright or slanted: read as the band its
    // leader ends in. The leader, drawn up beside the upright text's dimension line, is judged by
    // where it ends, not by the lines it runs beside.
    auto onLeaderTo = [&](int endY, int slant) {
        auto calls = right;
        const size_t i = TextAt(calls, "t = 3.2mm");
        const int below = band3.to + 20 - m_painted.Of(calls[i]).ink.top;
        calls[i].points[0].y += below;
        const CRect ink = m_painted.Of(calls[i]).ink;
        const int x = ink.right + 2;
        calls.insert(calls.begin() + i, Line(CPoint(x + slant, endY), CPoint(x, ink.bottom)));
        return Judged(calls, m_pane, Judge::Leaders::BesideLinesNotJudged);
    };
    for (int slant : {0, 40}) {
        EXPECT_EQ(Listed(onLeaderTo((band1.from + band1.to) / 2, slant)), "") << slant;
        for (int wrong : {(band3.from + band3.to) / 2, band1.to}) {
            const auto faults = onLeaderTo(wrong, slant);
            EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "leader ends")) << wrong << "\n" << Listed(faults);
            EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 1's plate thickness")) << Listed(faults);
        }
    }
}

// Leaders a reader follows by eye: two led labels apart pass; leaders running side by side a
// unit or two apart fail, and so do two that touch, while two leaders meeting the wall a unit or
// two apart and spreading at once pass, as do the two labels of one band joined on one leader.
TEST_F(SideViewTellsJudgeTest, LeadersAReaderCanFollow)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const auto spans = Judge::SpansOf(right, m_pane);
    const int boundary = SpanNamed(spans, "band 1's length").to;
    auto led = [&](const std::vector<LedText>& labels) { return Judged(Led(right, labels, m_pane), m_pane); };
    // Band 1's thickness led to the band's last row but one, band 2's to its first but one.
    const int above = boundary - 1, below = boundary + 1;
    EXPECT_EQ(Listed(led({{"t = 3.2mm", 0, boundary - 80, 20, boundary - 40},
                          {"t = 4.0mm", 0, boundary + 40, 20, boundary + 40}})),
              "");
    auto faults = led({{"t = 3.2mm", 0, boundary - 80, 60, above}, {"t = 4.0mm", 0, boundary + 40, 60, below}});
    EXPECT_TRUE(Has(faults, Judge::Kind::LeaderHardToFollow, "come 2.0 units apart")) << Listed(faults);
    EXPECT_EQ(Listed(led({{"t = 3.2mm", 0, boundary - 80, 7, above}, {"t = 4.0mm", 0, boundary + 40, 7, below}})), "");
    // Crossing: band 1's text below band 2's.
    faults = led({{"t = 3.2mm", 0, boundary + 60, 20, boundary - 40},
                  {"t = 4.0mm", 0, boundary - 80, 20, boundary + 40}});
    EXPECT_TRUE(Has(faults, Judge::Kind::LeaderHardToFollow, "touch")) << Listed(faults);
    // The total depth and band 1's thickness, from above and below, led to one point of the band.
    faults = led({{"13000", 0, boundary - 120, 0, boundary - 40}, {"t = 3.2mm", 0, boundary + 20, 0, boundary - 40}});
    EXPECT_TRUE(Has(faults, Judge::Kind::LeaderHardToFollow, "touch")) << Listed(faults);
    // Band 1's length and thickness on one leader.
    EXPECT_EQ(Listed(led({{"4000", 0, boundary - 80, 20, boundary - 40},
                          {"t = 3.2mm", 0, boundary - 60, 20, boundary - 40}})),
              "");
}

// A leader running level beside a line the side view draws with one blank row between them reads
// as a double line (the supports' extension line beside a thickness's leader on a real display);
// two blank rows keep them apart, and a leader crossing a line, or meeting the line it ends on,
// passes however near.
TEST_F(SideViewTellsJudgeTest, LeadersBesideTheSideViewsLines)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const Judge::Span band1 = SpanNamed(Judge::SpansOf(right, m_pane), "band 1's plate thickness");
    const int wall = WallOf(right, m_pane), row = (band1.from + band1.to) / 2;
    // Band 1's thickness on a leader level for 80 units to the wall at the band's middle row.
    const auto led = Led(right, {{"t = 3.2mm", 0, row - 30, 80, row}}, m_pane);
    ASSERT_EQ(Listed(Judged(led, m_pane)), "");
    auto with = [&](const std::vector<RecordedDrawCall>& lines, Judge::Leaders leaders = Judge::Leaders::Judged) {
        auto calls = led;
        calls.insert(calls.begin(), lines.begin(), lines.end());
        return Judge(TextReading(m_painted), leaders).Faults(calls, m_pane);
    };
    // A supports' extension line from inside the shaft out past the knee, one and two blank rows
    // below the leader's run; the first fails, naming the line, unless leaders are not judged
    // against lines.
    const RecordedDrawCall extension = Line(CPoint(wall - 60, row + 2), CPoint(wall + 120, row + 2));
    auto faults = with({extension});
    EXPECT_TRUE(Has(faults, Judge::Kind::LeaderHardToFollow, "units along the extension line")) << Listed(faults);
    EXPECT_EQ(Listed(with({extension}, Judge::Leaders::BesideLinesNotJudged)), "");
    EXPECT_EQ(Listed(with({Line(CPoint(wall - 60, row + 3), CPoint(wall + 120, row + 3))})), "");
    // Lines the leader crosses: an upright dimension line across its run, a level line across
    // its knee.
    const CPoint knee = led[TextAt(led, "t = 3.2mm") - 1].points[1];
    EXPECT_EQ(Listed(with({Line(CPoint(wall + 40, row - 30), CPoint(wall + 40, row + 30)),
                           Line(CPoint(knee.x + 2, row - 12), CPoint(knee.x + 200, row - 12))})),
              "");
    // The line the leader ends on: a stub of its band's line out from the wall that the leader's
    // last units run on.
    EXPECT_EQ(Listed(with({Line(CPoint(wall, row), CPoint(wall + 10, row))})), "");
}

// A column of callouts may stand beside the plan, above the side view's title: a text there on a
// leader into the side view reads as the span its leader ends in, where the leader crosses
// neither the shaft nor a text. The same text there on no leader is the plan's and names nothing
// of the side view.
TEST_F(SideViewTellsJudgeTest, TextsAboveTheTitleLedIntoTheSideView)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const Judge::Span band2 = SpanNamed(Judge::SpansOf(right, m_pane), "band 2's plate thickness");
    const int title = m_painted.Of(right[TextAt(right, "側面図")]).ink.top, middle = (band2.from + band2.to) / 2;
    const std::vector<LedText> aboveTheTitle = {{"t = 4.0mm", 0, title - 80, 20, middle}};
    const auto led = Led(right, aboveTheTitle, m_pane);
    const size_t text = TextAt(led, "t = 4.0mm");
    ASSERT_LT(m_painted.Of(led[text]).ink.bottom, title);
    EXPECT_EQ(Listed(Judged(led, m_pane)), "");

    // On no leader: the plan's; band 2's thickness is missing, and nothing else is wrong.
    auto faults = Judged(Led(right, {{"t = 4.0mm", 0, title - 80, -1, 0}}, m_pane), m_pane);
    ASSERT_EQ(faults.size(), 1u) << Listed(faults);
    EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's plate thickness")) << Listed(faults);

    // Its leader run across the shaft to the left wall.
    auto across = led;
    for (const CPaintedPaneJudge::Face& f : CPaintedPaneJudge::FacesOf(right, m_pane))
        if (f.name == std::string("the shaft's top")) across[text - 1].points.back().x = int(f.from.x);
    faults = Judged(across, m_pane);
    EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "crosses the shaft")) << Listed(faults);
    EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's plate thickness")) << Listed(faults);
    // Its leader through another text: a copy of the plan's title standing on its knee.
    auto hidden = led;
    RecordedDrawCall over = right[TextAt(right, "平面図")];
    const CPoint knee = led[text - 1].points[1];
    const CPoint centre = m_painted.Of(over).ink.CenterPoint();
    over.points[0].x += knee.x - centre.x;
    over.points[0].y += knee.y - centre.y;
    hidden.insert(hidden.begin(), over);
    faults = Judged(hidden, m_pane);
    EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "crosses the text")) << Listed(faults);
    EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's plate thickness")) << Listed(faults);
}

// A run of equal bands named once reads whole with its boundaries marked; its short form, a
// total that is not the run's, or a boundary without its line fails.
TEST_F(SideViewTellsJudgeTest, RunNamedOnce)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const auto right = Paint(m_pane);
    const auto spans = Judge::SpansOf(right, m_pane);
    const Judge::Span& band2 = SpanNamed(spans, "band 2's length");
    // The three lengths as one label standing by the middle band, its first text redrawn.
    auto runOf = [&](const char* label, bool unmarkFirstBoundary) {
        auto calls = right;
        size_t first = TextAt(calls, "4000");
        calls[first].text = label;
        calls[first].points[0].y += (band2.from + band2.to) / 2 - InkMiddle(calls[first]);
        for (int k = 0; k < 2; ++k) calls.erase(calls.begin() + TextAt(calls, "4000"));
        if (unmarkFirstBoundary)
            calls.erase(std::remove_if(calls.begin(), calls.end(),
                                       [&](const RecordedDrawCall& c) {
                                           return c.op == AfxDrawCall::Line && c.points[0].y == band2.from &&
                                                  c.points[1].y == band2.from;
                                       }),
                        calls.end());
        return Judged(calls, m_pane);
    };
    EXPECT_EQ(Listed(runOf("4000 @ 3 = 12000", false)), "");
    auto faults = runOf("4000 @ 3", false);
    EXPECT_TRUE(Has(faults, Judge::Kind::ShortRunForm, "4000 @ 3 = 12000")) << Listed(faults);
    EXPECT_TRUE(Has(faults, Judge::Kind::Missing, "band 2's length")) << Listed(faults);
    faults = runOf("4000 @ 3 = 8000", false);
    EXPECT_TRUE(Has(faults, Judge::Kind::ShortRunForm, "4000 @ 3 = 12000")) << Listed(faults);
    faults = runOf("4000 @ 3 = 12000", true);
    EXPECT_TRUE(Has(faults, Judge::Kind::RunUnmarked, "band 1 and 2")) << Listed(faults);
}

// Below the first window's pane a label may give way; one that stays still reads as its own.
TEST_F(SideViewTellsJudgeTest, BelowTheFirstWindowsPaneALabelMayGiveWayButNotMislead)
{
    SetThreeSectionsBelowATopOneMetreDown();
    const CRect small(0, 0, 470, 400);
    ASSERT_FALSE(Judge::EveryLabelRequiredAt(small));
    ASSERT_TRUE(Judge::EveryLabelRequiredAt(PaneOfWindow(640, 480)));
    const auto right = Paint(small);
    const auto spans = Judge::SpansOf(right, small);
    const Judge::Span& band3 = SpanNamed(spans, "band 3's length");
    auto calls = right;
    calls.erase(calls.begin() + TextAt(calls, "t = 4.0mm"));
    EXPECT_EQ(Listed(Judged(calls, small)), "");
    RecordedDrawCall& t = calls[TextAt(calls, "t = 3.2mm")];
    t.points[0].y += (band3.from + band3.to) / 2 - InkMiddle(t);
    EXPECT_TRUE(Has(Judged(calls, small), Judge::Kind::Misread, "\"t = 3.2mm\"")) << Listed(Judged(calls, small));
}

// The sample projects' side views tell everything at the first window's pane and maximised,
// the beams' supports too; a support's distance dropped is missed.
TEST_F(SideViewTellsJudgeTest, SampleProjectsTellEveryLabel)
{
    for (const char* name : {"circular.zkr", "circular_inputs.zkr", "oval_beams.zkr", "oval_free.zkr",
                             "rectangular_beams.zkr", "rectangular_rings.zkr", "circular.zkq", "oval_beams.zkq",
                             "oval_free.zkq", "rectangular_beams.zkq", "rectangular_rings.zkq"}) {
        CZelkoDoc doc;
        ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
        ASSERT_TRUE(doc.OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name)) << name;
        for (const CRect& pane : {PaneOfWindow(640, 480), PaneOfWindow(1920, 1160)}) {
            std::string all;
            for (const std::string& f : SideViewTellsFaults(m_painted, pane)) all += f + "\n";
            EXPECT_EQ(all, "") << name << " " << pane.Width() << "x" << pane.Height();
        }
        const auto calls = Paint(m_pane);
        const auto spans = Judge::SpansOf(calls, m_pane);
        const auto support = std::find_if(spans.begin(), spans.end(),
                                          [](const Judge::Span& s) { return s.kind == "support distance"; });
        if (std::string(name).find("_beams") == std::string::npos) {
            EXPECT_EQ(support, spans.end()) << name;
            continue;
        }
        ASSERT_NE(support, spans.end()) << name;
        auto doctored = calls;
        doctored.erase(doctored.begin() + TextAt(doctored, support->text));
        EXPECT_TRUE(Has(Judged(doctored, m_pane), Judge::Kind::Missing, support->what)) << name;
    }
}

// A band thinner than a row right under a shaft's top below the ground, its lower boundary
// truncated onto the top's row: each chain left of the shaft draws that boundary's line there, on
// the line it drew at the top. The judge reads the boundary there, on whichever side of a row's
// half the scale worked out from the outline puts it (a hair below it in the first shaft, above
// it in the second), and the band's leader ending on the top's row reads as its own. With those
// second lines taken out, the boundary reads on the row below, and the same leader as near the
// span down to the top.
TEST_F(SideViewTellsJudgeTest, ABoundaryDrawnOnTheTopsRowReadsThere)
{
    const ReplayedPane cases[] = {
        {41305, "seed 41305: rectangular B 26.283 L 99.999 Ht 29.189 H 2.679", "a band of 752 mm under a top 29 m down",
         PaneOfWindow(640, 498)},
        {5757, "seed 5757: circular B 98.033 L 98.033 Ht 4.201 H 0.719", "a band of 346 mm under a top 4.2 m down",
         PaneOfWindow(640, 480)},
    };
    for (const ReplayedPane& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.Replay());
        const auto calls = Paint(c.pane);
        int top = 0;
        for (const CPaintedPaneJudge::Face& f : CPaintedPaneJudge::FacesOf(calls, c.pane))
            if (f.name == std::string("the shaft's top")) top = f.from.y;
        const auto spans = Judge::SpansOf(calls, c.pane);
        EXPECT_EQ(SpanNamed(spans, "band 1's length").to, top);
        EXPECT_EQ(SpanNamed(spans, "band 2's length").from, top);
        EXPECT_EQ(Listed(Judged(calls, c.pane, Judge::Leaders::NotJudged)), "");
        if (c.seed != 41305) continue;
        // Each line left of the shaft on the top's row drawn again, taken out.
        auto once = calls;
        std::vector<std::pair<CPoint, CPoint>> seen;
        once.erase(std::remove_if(once.begin(), once.end(),
                                  [&](const RecordedDrawCall& l) {
                                      if (l.op != AfxDrawCall::Line || l.points.size() != 2 || l.points[0].y != top ||
                                          l.points[1].y != top)
                                          return false;
                                      const std::pair<CPoint, CPoint> line(l.points[0], l.points[1]);
                                      if (std::find(seen.begin(), seen.end(), line) != seen.end()) return true;
                                      seen.push_back(line);
                                      return false;
                                  }),
                   once.end());
        ASSERT_LT(once.size(), calls.size());
        EXPECT_EQ(SpanNamed(Judge::SpansOf(once, c.pane), "band 1's length").to, top + 1);
        const auto faults = Judged(once, c.pane, Judge::Leaders::NotJudged);
        EXPECT_TRUE(Has(faults, Judge::Kind::Misread, "\"752\"")) << Listed(faults);
    }
}

// Two supports less than a row apart, drawn on lines a row apart (the upper a unit above where
// the scale puts it, truncated): the scale worked out from the outline, a fraction of a unit off
// at that depth, put both nearer the lower line. Each reads as the line drawn for it, the last
// support's above the bottom line too; where the upper one's line is drawn on the lower one's
// row, both read there, and a leader ending a row above misreads.
TEST_F(SideViewTellsJudgeTest, SupportsARowApartEndOnTheLinesDrawnForThem)
{
    const ReplayedDistance cases[] = {
        {{100, "seed 100: oval B 2.577 L 3.031 Ht 4.224 H 46.628", "the distance between supports 9 and 10",
          CRect(0, 0, 832, 662)},
         "66"},
        {{114, "seed 114: oval B 1.048 L 1.071 Ht 10.423 H 44.313", "the distance between supports 7 and 8",
          CRect(0, 0, 1662, 456)},
         "80"},
    };
    for (const ReplayedDistance& c : cases) {
        SCOPED_TRACE(Traced(c));
        ASSERT_TRUE(c.replay.Replay());
        const auto [calls, thin] = PaintedDistance(c);
        EXPECT_EQ(thin.to, thin.from + 1);
        EXPECT_TRUE(ReadsAsItsOwn(calls, c, Judge::Leaders::Judged));
        // The upper support's line drawn on the lower one's row.
        const int wall = WallOf(calls, c.replay.pane);
        auto lowered = calls;
        for (RecordedDrawCall& l : lowered)
            if (l.op == AfxDrawCall::Line && l.points.size() == 2 && l.points[0].y == thin.from &&
                l.points[1].y == thin.from && std::max(l.points[0].x, l.points[1].x) > wall)
                l.points[0].y = l.points[1].y = thin.to;
        EXPECT_EQ(SpanNamed(Judge::SpansOf(lowered, c.replay.pane), c.replay.what).from, thin.to);
        EXPECT_TRUE(Has(Judged(lowered, c.replay.pane), Judge::Kind::Misread, Quoted(c.text)))
            << Listed(Judged(lowered, c.replay.pane));
    }
}

// Supports closer than a row, each drawn on its own extension line: the judge reads them off
// those lines in their order, one line for each, where the scale worked out from the outline is
// half a unit or more off deep down (nearest its depth, a support's line may be its neighbour's)
// and where two supports share a row beside the ground line (a shaft's top above the ground,
// its ground line beginning at the wall: no support's). A thin distance whose middle lies a
// hair from a row's half at that scale reads as either row. Each distance reads as its own.
TEST_F(SideViewTellsJudgeTest, SupportsCloserThanARowReadOffTheirOwnLines)
{
    const ReplayedDistance cases[] = {
        {{2058, "seed 2058: oval B 11.946 L 72.804 Ht -0.258 H 8.058", "the distance between supports 1 and 2",
          CRect(0, 0, 1410, 849)},
         "159", 182, 182},
        {{9481, "seed 9481: rectangular B 8.748 L 38.531 Ht 18.297 H 52.819", "the distance between supports 3 and 4",
          CRect(0, 0, 874, 580)},
         "150", 310, 310},
        {{3163, "seed 3163: oval B 1.091 L 1.725 Ht 22.767 H 14.423", "the distance between supports 8 and 9",
          CRect(0, 0, 508, 923)},
         "51", 695, 696},
        {{3163, "seed 3163: oval B 1.091 L 1.725 Ht 22.767 H 14.423", "the distance between supports 8 and 9",
          CRect(0, 0, 1067, 810)},
         "51", 611, 612},
        {{9051, "seed 9051: oval B 1.914 L 1.953 Ht 1.070 H 13.025", "the distance between supports 5 and 6",
          CRect(0, 0, 1239, 975)},
         "5", 745, 746},
        // Middles a hair from a half.
        {{5272, "seed 5272: oval B 1.220 L 3.062 Ht 0.000 H 13.392", "the distance between supports 11 and 12",
          CRect(0, 0, 1291, 497)},
         "42", 476, 477},
        {{5279, "seed 5279: oval B 4.340 L 4.811 Ht 0.000 H 0.561", "the distance between supports 4 and 5",
          CRect(0, 0, 487, 931)},
         "32", 266, 267},
    };
    for (const ReplayedDistance& c : cases) {
        SCOPED_TRACE(Traced(c));
        ASSERT_TRUE(c.replay.Replay());
        const auto [calls, span] = PaintedDistance(c);
        EXPECT_EQ(span.from, c.from);
        EXPECT_EQ(span.to, c.to);
        EXPECT_TRUE(ReadsAsItsOwn(calls, c, Judge::Leaders::NotJudged));
    }
}

// Supports whose wales stand out of the wall more than an extension line's gap: each support's
// extension line begins a gap off its wale's end, and the judge reads the support there, not
// where the scale worked out puts it. A level line beginning farther out than that gap is no
// support's.
TEST_F(SideViewTellsJudgeTest, SupportsReadOffTheirLinesBeginningPastWalesStandingOutOfTheWall)
{
    // An oval on three beams a side in a short window: its wales stand 7 units out of the wall,
    // the supports' lines begin 9 units off it; supports 5 and 6, 46 mm apart, share a row.
    ASSERT_EQ(0u, SetRandomShaft(4140, {}).description.rfind("seed 4140: oval B 1.001 L 3.545 Ht 0.000 H 5.992", 0));
    const CRect pane(0, 0, 1265, 275);
    const auto calls = Paint(pane);
    const auto spans = Judge::SpansOf(calls, pane);
    const struct {
        const char* distance;
        int from, to;  // the rows its supports' lines are drawn on
    } drawn[] = {
        {"the distance between supports 1 and 2", 149, 179}, {"the distance between supports 2 and 3", 179, 217},
        {"the distance between supports 3 and 4", 217, 218}, {"the distance between supports 4 and 5", 218, 230},
        {"the distance between supports 5 and 6", 230, 230}, {"the distance between supports 6 and 7", 230, 256},
    };
    for (const auto& d : drawn) {
        const Judge::Span& span = SpanNamed(spans, d.distance);
        EXPECT_EQ(span.from, d.from) << d.distance;
        EXPECT_EQ(span.to, d.to) << d.distance;
    }
    // "46" on its leader to its own row reads as its own.
    const auto faults = Judged(calls, pane, Judge::Leaders::NotJudged);
    EXPECT_FALSE(Has(faults, Judge::Kind::Misread, "\"46\"")) << Listed(faults);

    // The two lines of supports 5 and 6 begun a few units beyond that gap: no extension lines,
    // the two supports stand where the scale puts them, off the row the leader of "46" ends on.
    const int wall = WallOf(calls, pane);
    auto farther = calls;
    int moved = 0;
    for (RecordedDrawCall& l : farther) {
        if (l.op != AfxDrawCall::Line || l.points.size() != 2 || l.points[0].y != 230 || l.points[1].y != 230) continue;
        CPoint& from = l.points[0].x < l.points[1].x ? l.points[0] : l.points[1];
        if (from.x <= wall || from.x > wall + 10) continue;
        from.x += 8;
        ++moved;
    }
    ASSERT_EQ(moved, 2);
    EXPECT_NE(SpanNamed(Judge::SpansOf(farther, pane), "the distance between supports 5 and 6").from, 230);
    EXPECT_TRUE(Has(Judged(farther, pane, Judge::Leaders::NotJudged), Judge::Kind::Misread, "\"46\""))
        << Listed(Judged(farther, pane, Judge::Leaders::NotJudged));
}

// Two bands of 500 mm named once as a run, the two together under a row at the scale (on the
// ground line, or by the bottom among thin sections): the run shares its row with its
// neighbours, as a thin band does, and its leader ending there reads as its own; the bands'
// lengths are named by it.
TEST_F(SideViewTellsJudgeTest, RunThinnerThanARowReadsAsItsOwnOnItsRow)
{
    struct Case {
        unsigned seed;
        const char* shaft;
        CRect pane;
    } cases[] = {
        {2243, "seed 2243: rectangular B 5.663 L 30.414 Ht 0.156 H 43.460", CRect(0, 0, 937, 259)},
        {3237, "seed 3237: rectangular B 28.351 L 97.899 Ht 0.000 H 8.360", CRect(0, 0, 478, 963)},
        {5247, "seed 5247: rectangular B 58.893 L 76.752 Ht 4.226 H 21.153", CRect(0, 0, 1004, 334)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shaft);
        ASSERT_EQ(0u, SetRandomShaft(c.seed, {}).description.rfind(c.shaft, 0));
        const auto calls = Paint(c.pane);
        TextAt(calls, "500 @ 2 = 1000");  // drawn
        const auto faults = Judged(calls, c.pane, Judge::Leaders::NotJudged);
        EXPECT_FALSE(Has(faults, Judge::Kind::Misread, "500 @ 2 = 1000") || Has(faults, Judge::Kind::Missing, "\"500\""))
            << Listed(faults);
    }
}

// A shaft whose top stands 0.5 m above the ground: that part is named from the shaft's top down to
// the ground line, the total depth from the ground down; the beams' supports below.
TEST_F(SideViewTellsJudgeTest, ShaftTopAboveTheGround)
{
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-oval-top-above-ground.zkr"));
    const CRect pane = PaneOfWindow(1920, 1160);
    const auto calls = Paint(pane);
    const auto spans = Judge::SpansOf(calls, pane);
    const Judge::Span &above = SpanNamed(spans, "the span from the shaft's top down to the ground"),
                      &total = SpanNamed(spans, "the total depth"), &first = SpanNamed(spans, "band 1's length");
    EXPECT_EQ(above.text, CString("500"));
    EXPECT_LT(above.from, above.to);
    EXPECT_EQ(above.to, total.from);
    EXPECT_EQ(first.from, above.from);
    EXPECT_TRUE(std::any_of(spans.begin(), spans.end(), [](const Judge::Span& s) { return s.kind == "support distance"; }));
    EXPECT_EQ(Listed(Judged(calls, pane)), "");
}

}  // namespace
