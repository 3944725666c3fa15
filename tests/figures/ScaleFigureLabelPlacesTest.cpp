// Where the figure pane's dimension labels stand, with the fonts the program draws with, in
// panes the user meets: a label stays where its chain's rule puts it (centred beside its own
// line, on the line's other side where the chain's previous label would stand too close)
// wherever nothing crosses or touches it there, and one that moves never stands where it
// reads as another span's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

// A label of the drawing: its box with the fonts the program draws with, and its line.
struct Label {
    DrawnText text;
    std::optional<Segment> line;
    // Across: which side of its line it stands on (-1 above or left, +1 below or right, 0 not
    // beside it at a quarter of its height); along: how far its middle is off the span's.
    int side = 0;
    int offMiddle = 0;
    // Its middle stands over another label's line in line with its own, or along that line
    // as near to it as to its own: it reads as that span's.
    bool overAnotherSpan = false;
    bool nearAnotherSpan = false;
};

// How far along a point is from a span; 0 within it.
int DistanceAlong(int at, int lo, int hi) { return at < lo ? lo - at : at > hi ? at - hi : 0; }

std::vector<Label> LabelsOf(const std::vector<RecordedDrawCall>& calls, const TextMeasure& measure, const char* text)
{
    std::vector<Segment> lines;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != AfxDrawCall::Text) continue;
        const auto line = DimensionLineOf(calls, i, calls[i].font.lfEscapement != 900);
        if (line) lines.push_back(*line);
    }
    std::vector<Label> labels;
    for (size_t i = 0; i < calls.size(); ++i) {
        const RecordedDrawCall& c = calls[i];
        if (c.op != AfxDrawCall::Text || c.text != text) continue;
        Label l;
        l.text = DrawnTexts({c}, measure).front();
        const bool alongX = !l.text.upright;
        l.line = DimensionLineOf(calls, i, alongX);
        if (l.line) {
            const CRect& b = l.text.box;
            const CPoint a = l.line->first, e = l.line->second;
            const int gap = std::max(1, (alongX ? b.Height() : b.Width()) / 4);
            const int at = alongX ? a.y : a.x;
            const int nearSide = alongX ? b.bottom : b.right, farSide = alongX ? b.top : b.left;
            l.side = nearSide == at - gap ? -1 : farSide == at + gap ? 1 : 0;
            const int lo = alongX ? std::min(a.x, e.x) : std::min(a.y, e.y);
            const int hi = alongX ? std::max(a.x, e.x) : std::max(a.y, e.y);
            const int middle = alongX ? (b.left + b.right) / 2 : (b.top + b.bottom) / 2;
            l.offMiddle = middle - (lo + hi) / 2;
            for (const Segment& other : lines) {
                const bool inLine = alongX ? other.first.y == at : other.first.x == at;
                const int olo = alongX ? std::min(other.first.x, other.second.x)
                                       : std::min(other.first.y, other.second.y);
                const int ohi = alongX ? std::max(other.first.x, other.second.x)
                                       : std::max(other.first.y, other.second.y);
                if (other == *l.line || !inLine) continue;
                if (middle > olo && middle < ohi && !(middle > lo && middle < hi)) l.overAnotherSpan = true;
                if (DistanceAlong(middle, olo, ohi) <= DistanceAlong(middle, lo, hi)) l.nearAnotherSpan = true;
            }
        }
        labels.push_back(l);
    }
    return labels;
}

std::string Describe(const Label& l)
{
    std::string s = std::string(l.text.text.ToUtf8()) + " at " + std::to_string(l.text.box.left) + "," +
                    std::to_string(l.text.box.top) + "-" + std::to_string(l.text.box.right) + "," +
                    std::to_string(l.text.box.bottom);
    if (l.line)
        s += " for the line " + std::to_string(l.line->first.x) + "," + std::to_string(l.line->first.y) + "-" +
             std::to_string(l.line->second.x) + "," + std::to_string(l.line->second.y);
    return s;
}

// An oval on three beams a side with wales and two struts in plan: 3 x 6 m, 12 m deep; the
// chain below the plan 1500 four times.
void SetOvalWithWalesAndTwoStruts()
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 12.0, 0.0);
    AddFrame(0, 0, 0.5, 6.0);
    AddFrame(0, 1, 0.5, 12.0);
    g_VerticalBeamsPerSide = 3;
    g_NoWales = 0;
    g_StrutsInPlan = 2;
    g_StrutDepthCount = 4;
    const double depths[] = {2.0, 5.0, 8.5};
    for (int k = 0; k < 3; ++k) {
        g_StrutDepths[k] = StrutDepth{depths[k], SupportKind::Strut};
        g_StrutLevels[k] = WaleStrutLevel{depths[k], 0, 1, 1, 1};
    }
    g_StrutDepths[3] = StrutDepth{12.0, SupportKind::LevellingConcrete};
    g_StrutLevelCount = 3;
    g_LevellingConcrete[0] = 300;
    g_ConstructionStepCount = 1;
    for (int k = 0; k < 4; ++k) g_ConstructionSteps[0].installed[k] = 1;
}

// A rectangle 3 x 4 m, 8 m deep, on rings, in two sections of their own plates (t 4.0 and
// 5.3 mm), four joints: long sides 1000 mm, short sides 750 mm from the corners.
void SetRectangleOnRings()
{
    g_LinerPlateCount = 2;
    g_LinerPlates[0].thickness = 4.0;
    g_LinerPlates[1].thickness = 5.3;
    SetShaft(ShaftShape::Rectangular, 3.0, 4.0, 8.0, 0.0);
    AddFrame(0, 0, 0.5, 4.0);
    AddFrame(1, 1, 0.5, 8.0);
    g_JointCount = 4;
    g_JointPositionsLong[0] = g_JointPositionsLong[1] = 1000.0;
    g_JointPositionsShort[0] = g_JointPositionsShort[1] = 750.0;
}

// A rectangle 6 x 12 m, 30 m deep below a top 1 m down, on rings, struts at 4 and 16 m and
// the levelling concrete at the bottom, with eight joints: 1500 to 1530 mm from the corners
// along the long sides, 1500 mm along the short.
void SetLargeRectangleWithEightJoints()
{
    SetShaftWithEveryPart(ShaftShape::Rectangular, 0);
    SetShaft(ShaftShape::Rectangular, 6.0, 12.0, 30.0, 1.0);
    g_OuterFrameCount = 0;
    AddFrame(0, 0, 1.0, 16.0);
    AddFrame(0, 1, 0.5, 31.0);
    g_StrutDepths[0].depth = g_StrutLevels[0].depth = 4.0;
    g_StrutDepths[1].depth = g_StrutLevels[1].depth = 16.0;
    g_StrutDepths[2].depth = 31.0;
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = 1500.0 + 10 * i;
        g_JointPositionsShort[i] = 1500.0;
    }
}

// A rectangle 3 x 4 m, 10 m deep, on one beam a side, struts at 1.5, 4.5 and 7.5 m: the
// distances from the shaft top 1500, 3000, 3000 and 2500 on the right.
void SetRectangleOnBeams()
{
    SetShaft(ShaftShape::Rectangular, 3.0, 4.0, 10.0, 0.0);
    AddFrame(0, -1, 0, 5.0);
    AddFrame(0, -1, 0, 10.0);
    g_VerticalBeamsPerSide = 1;
    g_VerticalBeamSpacing = 1.0;
    const double depths[] = {1.5, 4.5, 7.5};
    g_StrutDepthCount = g_StrutLevelCount = 3;
    g_ConstructionStepCount = 1;
    for (int k = 0; k < 3; ++k) {
        g_StrutDepths[k] = StrutDepth{depths[k], SupportKind::Strut};
        g_StrutLevels[k] = WaleStrutLevel{depths[k], 0, 1, 1, 1};
        g_ConstructionSteps[0].installed[k] = 1;
    }
    g_VerticalBeamResults[0].hasTopOverhang = 1;
}

class ScaleFigureLabelPlacesTest : public FigureQtTest {
protected:
    // Draws the pane with the current model and checks it as the label grids do (strictly:
    // no line through a label even where its span is shorter than it, unless crowded).
    void Draw(const CRect& pane, bool crowded = false)
    {
        CRecordingDC dc;
        ASSERT_TRUE(dc.Create());
        DrawScaleFigurePane(&dc, pane);
        m_calls = dc.Drawing();
        const auto faults =
            crowded ? LabelConflictsBesideCrowdedSpans(m_calls, Measure()) : LabelConflicts(m_calls, Measure());
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    }
    // The labels that do not read as their own span's, or stand cut by the pane's edge.
    std::vector<std::string> SpanFaults(const CRect& pane) { return figure_testing::SpanFaults(m_calls, pane, Measure()); }
    std::vector<Label> Labels(const char* text) { return LabelsOf(m_calls, Measure(), text); }
    // The side view of the project with seven short sections, clear in every pane.
    void ExpectShortSectionsClearIn(const std::vector<CRect>& panes);
    TextMeasure Measure()
    {
        if (!m_measure) m_measure = std::make_unique<CRecordingDC>();
        if (!m_created) m_created = m_measure->Create();
        return [this](const LOGFONT& font, const CString& text) { return m_measure->Measure(font, text); };
    }

    std::unique_ptr<CRecordingDC> m_measure;
    BOOL m_created = FALSE;
    CPaintedTexts m_painted;
    std::vector<RecordedDrawCall> m_calls;
};

}  // namespace

TEST_F(ScaleFigureLabelPlacesTest, OvalChainBelowThePlanKeepsEachLabelClearAndNearestItsOwnSpan)
{
    // 480 x 360: the plan's 10 mm chain, each span about 21 units, barely wider than its
    // label: where a label moves, it moves clear of the lines of the spans drawn after it, and
    // stands nearer its own span than any other of the chain (two labels beyond one end of the
    // chain would leave the reader to guess which is whose).
    SetOvalWithWalesAndTwoStruts();
    Draw(CRect(0, 0, 480, 360));
    const auto labels = Labels("1500");
    ASSERT_EQ(4u, labels.size());
    for (const Label& l : labels) {
        ASSERT_TRUE(l.line) << Describe(l);
        EXPECT_FALSE(l.overAnotherSpan) << Describe(l);
        EXPECT_FALSE(l.nearAnotherSpan) << Describe(l);
    }
    // The length below the chain, drawn after it, keeps clear of the chain's labels too.
    ASSERT_EQ(1u, Labels("6000").size());
}

TEST_F(ScaleFigureLabelPlacesTest, LabelsWithRoomBesideTheirLinesStayAtTheRulesPlace)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        CRect pane;
        const char* label;
        int side;  // the rule's: -1 left of a vertical line, +1 right of it
    } cases[] = {
        // (At 440 x 300 the thicknesses of the first two bands, and at 480 x 360 the first
        // support's 1500, longer than their spans less half the white texts keep end to end,
        // stand in the column of callouts instead: each would read on from its neighbour's.)
        // At 636 x 512 the 1.5 m to the first support are longer than its label: centred, it
        // touches nothing.
        {"beams 636x512: first support below the top", SetRectangleOnBeams, CRect(0, 0, 636, 512), "1500", -1},
        // The left joint chain 750, 2250: the second label would run on from the first on its
        // side and goes to the line's other side, where it has room.
        {"rings 480x360: second label of the left joint chain", SetRectangleOnRings, CRect(0, 0, 480, 360), "2250.0",
         +1},
        // Placed before the joints' chains, the overall width at its rule's place leaves the
        // right chain's middle label, 3000.0 (longer than its span), no clear place: it would
        // stand across its extension line, or inside the shaft on a leader through its wall.
        // The chains go first: 3000.0 keeps clear beside its span, past its extension lines,
        // and the width goes to its line's other side, where it has room.
        {"eight joints 636x512: overall width", SetLargeRectangleWithEightJoints, CRect(0, 0, 636, 512), "6000", +1},
    };
    for (const Case& c : cases) {
        ResetModel();
        c.set();
        Draw(c.pane);
        // The leftmost, where the other side has a label of the same text.
        const auto labels = Labels(c.label);
        ASSERT_FALSE(labels.empty()) << c.what;
        const Label& l = *std::min_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
            return a.text.box.left < b.text.box.left;
        });
        ASSERT_TRUE(l.line) << c.what << ": " << Describe(l);
        EXPECT_EQ(c.side, l.side) << c.what << ": " << Describe(l);
        EXPECT_LE(std::abs(l.offMiddle), 1) << c.what << ": " << Describe(l);
    }
}

// Seven sections of 0.5 to 6 m, each of its own plate: the thickness labels of the short ones
// are far longer than their spans, and the length chain beside them is full. No label reads as
// another span's or is cut off; none stands too close to another to read apart, has a leader
// through it or a face of the shaft across it. At some heights the last section's label has no
// place clear of the shaft's bottom face but the one its neighbour would take first, or the
// length chain's labels take its room, unless a later label of a chain is placed before the one
// before it.
void ScaleFigureLabelPlacesTest::ExpectShortSectionsClearIn(const std::vector<CRect>& panes)
{
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-view-short-sections.zkr"));
    ASSERT_EQ(7, g_OuterFrameCount);
    // What a roomy pane draws: every text, each section's thickness among them. From the first
    // window's pane (476 x 415) up nothing is left out: a label with no room beside its own
    // span stands in the column of callouts, and the four 1000 mm sections, too short for
    // their lengths, are named once by their run ("1000 @ 4 = 4000"). Below that pane a
    // thickness may give way.
    const auto texts = [this] {
        std::multiset<std::string> all;
        for (const RecordedDrawCall& c : CallsOf(m_calls, AfxDrawCall::Text)) all.insert(c.text.ToUtf8());
        return all;
    };
    Draw(CRect(0, 0, 1756, 992), true);
    const std::multiset<std::string> roomy = texts();
    const auto thickness = [](const std::string& t) { return t.rfind("t = ", 0) == 0; };
    EXPECT_EQ(7, std::count_if(roomy.begin(), roomy.end(), thickness));
    for (const CRect& pane : panes) {
        const std::string size = std::to_string(pane.Width()) + "x" + std::to_string(pane.Height());
        Draw(pane, true);
        const std::multiset<std::string> drawn = texts();
        const bool everyLabel = pane.Width() >= 476 && pane.Height() >= 415;
        for (const std::string& t : roomy) {
            if (!everyLabel && thickness(t)) continue;
            const bool inRun = std::any_of(drawn.begin(), drawn.end(),
                                           [&t](const std::string& d) { return d.rfind(t + " @ ", 0) == 0; });
            if (inRun) continue;
            EXPECT_EQ(roomy.count(t), drawn.count(t)) << size << ": " << t << " left out";
        }
        EXPECT_GE(std::count_if(drawn.begin(), drawn.end(), thickness), 4) << size;
        const auto faults = SpanFaults(pane);
        EXPECT_TRUE(faults.empty()) << size << ": " << faults.size() << " faults, first: " << faults.front();
        const auto labels = DimensionLabelFaults(m_calls, Measure());
        EXPECT_TRUE(labels.empty()) << size << ": " << labels.size() << " faults, first: " << labels.front();
        // As the screen shows them: the ink, and the white between texts against their word spaces.
        const auto painted = DimensionLabelFaults(m_calls, TextReading(m_painted));
        EXPECT_TRUE(painted.empty()) << size << " painted: " << painted.size() << " faults, first: " << painted.front();
    }
}

TEST_F(ScaleFigureLabelPlacesTest, ShortSectionsOfTheSideViewKeepEveryLabelByItsOwnSpanInsideThePane)
{
    // Panes of the main window: its first (640x480, with and without the window manager's title
    // bar in its height), at 800x600 and 964x688 likewise, maximized on 1024x768 and 1920x1080
    // screens, and heights from 500 to 1000; then every height of the first window's width up to
    // 520, and every seventh up to 1000.
    std::vector<CRect> panes = {CRect(0, 0, 476, 410), CRect(0, 0, 476, 433), CRect(0, 0, 636, 512),
                                CRect(0, 0, 636, 535), CRect(0, 0, 800, 600), CRect(0, 0, 800, 623),
                                CRect(0, 0, 860, 680), CRect(0, 0, 1756, 992)};
    for (int height = 500; height <= 1000; height += 20) panes.emplace_back(0, 0, 800, height);
    for (int height = 410; height <= 520; ++height) panes.emplace_back(0, 0, 476, height);
    for (int height = 414; height <= 1000; height += 7) panes.emplace_back(0, 0, 476, height);
    ExpectShortSectionsClearIn(panes);
}

TEST_F(ScaleFigureLabelPlacesTest, ShortSectionsOfTheSideViewKeepEveryLabelByItsOwnSpanInWidePanes)
{
    // Every seventh height up to 1000 at wider panes (the side view only moves sideways with
    // the width).
    std::vector<CRect> panes;
    for (int width : {1116, 1756})
        for (int height = 414; height <= 1000; height += 7) panes.emplace_back(0, 0, width, height);
    ExpectShortSectionsClearIn(panes);
}

TEST_F(ScaleFigureLabelPlacesTest, AShortSpanOfAJointChainKeepsItsLabelByItsOwnSpan)
{
    // The left joint chain 600, 1700, 700 at 480 x 360: 1700 is about 30 units long, hardly
    // longer than its label, between two spans whose labels take their ends.
    SetShaftWithEveryPart(ShaftShape::Rectangular, 0);
    const CRect pane(0, 0, 480, 360);
    Draw(pane);
    const auto faults = SpanFaults(pane);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    ASSERT_EQ(1u, Labels("1700.0").size());
}

TEST_F(ScaleFigureLabelPlacesTest, TheSpanBetweenTwoBeamsWithNoWhiteForItsLabelStandsPastTheirLinesEnds)
{
    // Two beams 400 mm apart about the middle drawn ever farther apart, a millimetre at a time,
    // until the span between them is one unit, or two, longer than its label (it grows two units
    // at a time; in a pane a unit taller or shorter the plan's width changes by one). With a unit
    // of white each side between the beams' extension lines the label stays at the rule's place
    // above its line; with a unit only it would touch them there, and a row out on a leader
    // square to its line one runs through it: it stands just past the lines' ends under its span
    // instead, clear, and the overall length's label clear of it.
    SetRectangleOnBeams();
    g_VerticalBeamsPerSide = 2;
    std::set<int> found;
    for (int height = 480; height < 490 && found.size() < 2; ++height) {
        const CRect pane(0, 0, 640, height);
        for (int mm = 1800; mm > 1500; --mm) {
            g_VerticalBeamSpacing = mm / 1000.0;
            CRecordingDC dc;
            ASSERT_TRUE(dc.Create());
            DrawScaleFigurePane(&dc, pane);
            m_calls = dc.Drawing();
            const auto labels = Labels(std::to_string(4000 - 2 * mm).c_str());
            if (labels.size() != 1 || !labels.front().line) continue;
            const Label& l = labels.front();
            const CRect& box = l.text.box;
            const int lo = std::min(l.line->first.x, l.line->second.x), hi = std::max(l.line->first.x, l.line->second.x);
            const int more = hi - lo - box.Width();
            if (more > 2) break;
            if (more < 1 || !found.insert(more).second) continue;
            SCOPED_TRACE(Describe(l) + " at 640x" + std::to_string(height) + ", the span " + std::to_string(more) +
                         " longer");
            Draw(pane);
            const auto faults = SpanFaults(pane);
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
            EXPECT_LE(std::abs(l.offMiddle), 1);
            // The extension lines overshoot the line by a millimetre, a few units.
            if (more == 2) EXPECT_EQ(-1, l.side);
            else EXPECT_GT(box.top, l.line->first.y + 1);
        }
    }
    EXPECT_EQ(2u, found.size());
}
