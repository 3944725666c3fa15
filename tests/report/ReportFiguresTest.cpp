// The report figures on the recording component: hand-computed positions for known cases, the
// signs of the moment labels, the guards against a zero scale, and every figure read back by
// ezdxf from the real component.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <gtest/gtest.h>
#include <sstream>

#include "model/ProjectModel.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

using testing_support::TempFolder;
using Calls = std::vector<std::string>;

namespace {

class ReportFigures : public testing::Test {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }

    bool Has(const Calls& calls, const std::string& call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The texts drawn, in order.
    Calls Texts(const Calls& calls)
    {
        Calls texts;
        for (const std::string& c : calls) {
            if (c.rfind("text ", 0) != 0) continue;
            std::istringstream in(c);
            std::string word, x, y, h;
            in >> word >> x >> y >> h;
            std::string rest;
            std::getline(in, rest);
            texts.push_back(rest.empty() ? rest : rest.substr(1));
        }
        return texts;
    }
    // Every number handed to the component lies on or near the drawing area (within bound of
    // its origin).
    void ExpectCoordinatesOnSheet(const Calls& calls, double bound = 5000)
    {
        for (const std::string& c : calls) {
            if (c.rfind("text ", 0) == 0 || c.rfind("save ", 0) == 0) continue;
            std::istringstream in(c);
            std::string word;
            in >> word;
            for (std::string v; in >> v;) {
                if (v == "missing" || v == "last") continue;
                double number = std::atof(v.c_str());
                EXPECT_LT(std::abs(number), bound) << c;
            }
        }
    }
};

void SetOvalOnBeams(int n)
{
    g_VerticalBeamsPerSide = n;
    g_DesignConditions.shortSide = 2;
    g_DesignConditions.longSide = 4;
    g_FrameRadius = 1;
    g_VerticalBeamSpacing = 2.0 / (n - 1);
    g_SlopeDeflectionTerms[10] = 0.5;
    g_SlopeDeflectionTerms[55] = 1;
    g_SlopeDeflectionTerms[48] = -0.25;
}

}  // namespace

TEST_F(ReportFigures, OvalMomentOnTwoBeamsPlacesItsLabelsAsComputedByHand)
{
    // s = min(800 / (1 + 1), 400 / 1) = 400, k = 100 / 0.5 = 200, R = 400, P = (700, 500).
    SetOvalOnBeams(2);
    RecordingScope rec;
    EXPECT_EQ(DrawOvalFrameMomentFigure("/tmp/", "Danmenryokuzu.dxf"), "/tmp/Danmenryokuzu.dxf");
    Calls calls = rec.Take();
    EXPECT_EQ(calls[0], "area 0 0");
    EXPECT_EQ(calls[1], "area 1200 800");
    EXPECT_TRUE(Has(calls, "line 700 500 1100 500"));  // the straight member up to the short axis
    EXPECT_TRUE(Has(calls, "arc 700 100 400 90 180"));
    // The node label, vertical, code 2: 5 along and 7 across. The half span's value at the
    // centre reads on beyond its line's end (550), at the first free place: right of the
    // short axis.
    EXPECT_TRUE(Has(calls, "text 707 605 15 0.5000Ph"));
    EXPECT_TRUE(Has(calls, "text 1119 555 15 -0.2500Ph"));
    EXPECT_EQ(calls.back(), "save /tmp/Danmenryokuzu.dxf");
    ExpectCoordinatesOnSheet(calls);
}

TEST_F(ReportFigures, NodeMomentLabelsPrintTheStoredSign)
{
    // The frame chapters print a stored end moment with its own sign; the figures do the same
    // instead of putting a fixed minus before it.
    struct Case {
        double moment;
        const char* oval;
        const char* rect;
    } cases[] = {{0.1234, "0.1234Ph", "0.1234Ph"}, {-0.1234, "-0.1234Ph", "-0.1234Ph"}};
    for (const Case& c : cases) {
        SetUp();
        SetOvalOnBeams(3);
        g_SlopeDeflectionTerms[10] = c.moment;
        g_SlopeDeflectionTerms[12] = 0.5;  // keeps the moment scale
        RecordingScope rec;
        DrawOvalFrameMomentFigure("/tmp/", "a.dxf");
        Calls texts = Texts(rec.Take());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.oval), texts.end()) << c.moment;

        g_VerticalBeamsPerSide = 2;
        g_DesignConditions.longSide = 6;
        g_VerticalBeamSpacing = 1;
        DrawRectFrameMomentFigure("/tmp/", "b.dxf");
        texts = Texts(rec.Take());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.rect), texts.end()) << c.moment;
        for (const std::string& t : texts) EXPECT_EQ(t.find("--"), std::string::npos) << t;
    }
}

TEST_F(ReportFigures, OvalNotationWidensFromEightBeamsAndNumbersHalfOfThem)
{
    struct Case {
        int n;
        const char* area;
        int numbered;  // node numbers 1.. drawn at the beams
    } cases[] = {{3, "area 1050 800", 2}, {8, "area 1250 800", 5}, {0, "area 1050 800", 0}};
    for (const Case& c : cases) {
        g_VerticalBeamsPerSide = c.n;
        RecordingScope rec;
        DrawOvalFrameFigure("/tmp/", "ZuMageA.dxf");
        Calls calls = rec.Take();
        EXPECT_EQ(calls[1], c.area) << c.n;
        Calls texts = Texts(calls);
        for (int i = 1; i <= 6; ++i) {
            bool drawn = std::find(texts.begin(), texts.end(), std::to_string(i)) != texts.end();
            EXPECT_EQ(drawn, i <= c.numbered) << c.n << " node " << i;
        }
        bool lettered = std::find(texts.begin(), texts.end(), "a") != texts.end();
        EXPECT_EQ(lettered, c.n == 0) << c.n;
    }
}

TEST_F(ReportFigures, RectNotationShowsNodesAndSupportsPerBeamCount)
{
    g_DesignConditions.longSide = 10;
    g_VerticalBeamSpacing = 2.5;  // c = 100 per m: the first beam at x 350
    for (int n : {1, 2}) {
        g_VerticalBeamsPerSide = n;
        RecordingScope rec;
        DrawRectFrameFigure("/tmp/", "ZuMageAK.dxf");
        Calls calls = rec.Take();
        Calls texts = Texts(calls);
        for (const char* node : {"0", "1", "2", "3", "4"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), node), texts.end()) << n << " " << node;
        // Support triangles at x 350 (and 850 for two beams): apex to the left base corner.
        EXPECT_TRUE(Has(calls, "line 350 700 330 680")) << n;
        EXPECT_EQ(Has(calls, "line 850 700 830 680"), n == 2) << n;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "a"), n == 2 ? 2 : 1) << n;
    }
}

TEST_F(ReportFigures, RectMomentWithoutBeamsStartsAtTheUpperCornerOfTheRegion)
{
    // L = 10, B = 2: the long side sets the scale (160 < 300), so the frame's corner lies at
    // y 260 while the curves and labels start at (300, 400).
    g_DesignConditions.longSide = 10;
    g_DesignConditions.shortSide = 2;
    g_ClosedFormFrameTerms[0] = 0.25;
    g_ClosedFormFrameTerms[1] = -0.5;  // k = |100 / -0.5| = 200
    g_ClosedFormFrameTerms[2] = 0.1;
    RecordingScope rec;
    DrawRectFrameMomentFigure("/tmp/", "KukeiDanmenryokuzu.dxf");
    Calls calls = rec.Take();
    EXPECT_TRUE(Has(calls, "line 300 260 1100 260"));  // the long side, Q to K
    EXPECT_TRUE(Has(calls, "line 300 500 300 400"));   // G[1] joined to E
    EXPECT_TRUE(Has(calls, "text 307 505 15 -0.5000Ph"));
    ExpectCoordinatesOnSheet(calls);
}

TEST_F(ReportFigures, RectMomentLongAxisValuesHangOnLinesDrawnFromTheSides)
{
    // One beam, L = 6, B = 2: s = min(900 / 6, 300 / 1) = 150, Q = (300, 250), K = (1200, 250),
    // the long axis at y 250 - 150 = 100; k = 100 / 0.5 = 200. M at the axis, T[47] = 0.2 on the
    // left and T[50] = 0.3 on the right, each on a line that starts at its side.
    g_VerticalBeamsPerSide = 1;
    g_DesignConditions.longSide = 6;
    g_DesignConditions.shortSide = 2;
    g_VerticalBeamSpacing = 1;
    g_FrameRadius = 5;
    g_SlopeDeflectionTerms[12] = 0.5;
    g_SlopeDeflectionTerms[47] = 0.2;
    g_SlopeDeflectionTerms[50] = 0.3;
    RecordingScope rec;
    DrawRectFrameMomentFigure("/tmp/", "KukeiDanmenryokuzu.dxf");
    Calls calls = rec.Take();
    EXPECT_TRUE(Has(calls, "line 300 100 340 100"));
    EXPECT_FALSE(Has(calls, "line 340 100 300 100"));
    EXPECT_TRUE(Has(calls, "line 1200 100 1140 100"));
    EXPECT_FALSE(Has(calls, "line 1140 100 1200 100"));
}

TEST_F(ReportFigures, ZeroScalesDrawTheFigureWithoutItsScaledPart)
{
    // No moment sets the scale, a single vertical beam per side, no load on the wale, no
    // vertical-beam result and a shaft of no depth: each figure is still written, with no
    // coordinate thrown off the sheet by a division by zero.
    struct Case {
        const char* name;
        CString (*draw)();
    } cases[] = {
        {"oval moment without beams",
         [] {
             g_DesignConditions.shortSide = 2;
             g_DesignConditions.longSide = 4;
             g_FrameRadius = 1;
             g_OvalHalfStraightLength = 1;
             return DrawOvalFrameMomentFigure("/tmp/", "a.dxf");
         }},
        {"oval moment on beams without a positive moment",
         [] {
             SetOvalOnBeams(3);
             g_SlopeDeflectionTerms[10] = -0.5;
             return DrawOvalFrameMomentFigure("/tmp/", "a.dxf");
         }},
        {"rect moment without beams",
         [] {
             g_DesignConditions.shortSide = 2;
             g_DesignConditions.longSide = 4;
             return DrawRectFrameMomentFigure("/tmp/", "a.dxf");
         }},
        {"oval notation with one beam",
         [] {
             g_VerticalBeamsPerSide = 1;
             return DrawOvalFrameFigure("/tmp/", "a.dxf");
         }},
        {"rect notation of no length",
         [] {
             g_VerticalBeamsPerSide = 1;
             g_VerticalBeamSpacing = 1;
             return DrawRectFrameFigure("/tmp/", "a.dxf");
         }},
        {"wale with one beam and no load",
         [] {
             g_VerticalBeamsPerSide = 1;
             g_DesignConditions.shortSide = 2;
             g_DesignConditions.longSide = 4;
             g_StrutsInPlan = 2;
             g_StrutSpacings[0] = 2;
             return DrawWaleFigure("/tmp/", "a.dxf", 0, 0);
         }},
        {"wale of a shaft whose straight side has no length",
         [] {
             g_VerticalBeamsPerSide = 2;
             g_WaleResults[0][0].loads[0] = 5;
             return DrawWaleFigure("/tmp/", "a.dxf", 0, 0);
         }},
        {"vertical beam without results",
         [] {
             g_DesignConditions.shaftDepth = 10;
             g_ConstructionStepCount = 1;
             g_ConstructionSteps[0].excavationDepth = 5;
             return DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
         }},
        {"vertical beam of a shaft of no depth",
         [] {
             g_ConstructionStepCount = 1;
             g_VerticalBeamResults[0].spanCount = 1;
             g_VerticalBeamResults[0].supportReactions[0] = 3;
             return DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        RecordingScope rec;
        EXPECT_EQ(c.draw(), "/tmp/a.dxf") << c.name;
        Calls calls = rec.Take();
        ExpectCoordinatesOnSheet(calls);
        for (const std::string& t : Texts(calls)) EXPECT_EQ(t.find("Ph"), std::string::npos) << c.name << ": " << t;
    }
}

namespace {

// One construction step of a rectangular shaft 7.7 m deep (t = 100 per m): a strut at the top,
// excavation to 5 m with a virtual support there, one span with a uniform load of 1.
void SetVerticalBeamStep()
{
    g_ShaftShape = 2;
    g_NoWales = 1;
    g_DesignConditions.shaftDepth = 7.7;
    g_StrutDepthCount = 1;
    g_StrutDepths[0] = StrutDepth{0.0, 0};
    g_StrutLevels[0].strutCount = 1;
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].excavationDepth = 5;
    g_ConstructionSteps[0].installed[0] = 1;
    VerticalBeamResult& r = g_VerticalBeamResults[0];
    r.spanCount = 1;
    r.spanLengths[1] = 5;
    r.pointDepths[2] = 5;
    r.supportReactions[0] = 2;
    r.supportReactions[1] = 3;
    VerticalBeamSpan& span = r.spans[0];
    span.extremeMoment = 3.125;
    span.extremePosition = 2.5;
    span.partCount = 1;
    span.parts[0][1] = 5;
    span.loadPolys[0][3] = 1;
    span.momentPolys[0][1] = -0.5;
    span.momentPolys[0][2] = 2.5;
}

}  // namespace

TEST_F(ReportFigures, VerticalBeamStepAsComputedByHand)
{
    // sM = 665 / (3 + 3.125) = 108.57; the moment axis at 360 + 325 + 150 = 835.
    SetVerticalBeamStep();
    RecordingScope rec;
    DrawVerticalBeamFigure("/tmp/", "Tatebarizu1.dxf", 0);
    Calls calls = rec.Take();
    EXPECT_TRUE(Has(calls, "face 280 970 280 470 300 970 300 470"));  // the beam to 5 m
    EXPECT_TRUE(Has(calls, "face 200 970 200 950 280 970 280 950"));  // the strut at the top, h = -1
    EXPECT_TRUE(Has(calls, "line 280 470 270 480"));                  // the virtual support at 5 m
    EXPECT_TRUE(Has(calls, "line 360 470 685 470"));                  // reaction 3 of support 2
    EXPECT_TRUE(Has(calls, "text 315 463 15  2"));
    EXPECT_TRUE(Has(calls, "line 835 720 1174 720"));                 // the largest moment at 2.5 m
    Calls texts = Texts(calls);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "仮想支点"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3.125"), texts.end());
    ExpectCoordinatesOnSheet(calls);
}

TEST_F(ReportFigures, VerticalBeamLinesAndLabelsStandWhereTheStepsPutThemWhateverTheirSize)
{
    // The shaft top at the ground (yT = 970): the beam's line from the ground row to its top has
    // no length and is drawn all the same. A negative reaction of support 2 draws its line to
    // the left of the axis, its value left of the line's end (clear of the line and the axis)
    // and the support number above the line beside the axis:
    // Rmax = 2, sM = 665 / (2 + 3.125) = 129.76, the end at 360 - 129 = 231; "-1.000" is six
    // cells of 15 wide and 5 off, so it starts at 231 - 95, 4 above the line since the span's
    // tick (100 to 170) runs along it; the number ends 5 left of 350, 4 above the line too.
    SetVerticalBeamStep();
    g_VerticalBeamResults[0].supportReactions[1] = -1;
    RecordingScope rec;
    DrawVerticalBeamFigure("/tmp/", "Tatebarizu1.dxf", 0);
    Calls calls = rec.Take();
    EXPECT_TRUE(Has(calls, "line 280 970 280 970"));
    EXPECT_TRUE(Has(calls, "line 360 470 231 470"));
    EXPECT_TRUE(Has(calls, "text 136 474 15 -1.000"));
    EXPECT_TRUE(Has(calls, "text 315 474 15  2"));
}

TEST_F(ReportFigures, VerticalBeamEndSupportAsTheCalculationTakesIt)
{
    // Only 1 is a cantilever; any other stored value is computed, and so drawn, as a virtual
    // support.
    const std::string virtualNote = "注）切梁位置よりも縦梁最深部が深い場合は支点を考慮して計算する。";
    const std::string cantileverNote = "注）切梁位置よりも縦梁最深部が深い場合は片持ち梁として計算する。";
    struct Case {
        int endSupport;
        bool virtualSupport;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SetUp();
        SetVerticalBeamStep();
        g_VerticalBeamEndSupport = c.endSupport;
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "Tatebarizu1.dxf", 0);
        Calls texts = Texts(rec.Take());
        auto count = [&texts](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
        EXPECT_EQ(count("仮想支点"), c.virtualSupport ? 1 : 0) << c.endSupport;
        EXPECT_EQ(count(virtualNote), c.virtualSupport ? 1 : 0) << c.endSupport;
        EXPECT_EQ(count(cantileverNote), c.virtualSupport ? 0 : 1) << c.endSupport;
    }
}

TEST_F(ReportFigures, VerticalBeamSupportLabelsStopAtTheLastSupport)
{
    // Depths left in the table beyond the last support are not drawn as supports.
    SetVerticalBeamStep();
    for (int j = 3; j <= kMaxVerticalBeamSpans + 1; ++j) g_VerticalBeamResults[0].pointDepths[j] = 6 + j;
    RecordingScope rec;
    DrawVerticalBeamFigure("/tmp/", "Tatebarizu1.dxf", 0);
    Calls texts = Texts(rec.Take());
    Calls numbers;
    for (const std::string& t : texts)
        if (t.size() == 2 && t[0] == ' ') numbers.push_back(t);
    EXPECT_EQ(numbers, (Calls{" 1", " 2"}));
}

TEST_F(ReportFigures, VerticalBeamSupportsSharingALevelAreReadAsOne)
{
    // Two struts at 1 m and excavation to 5 m below a shaft top at the ground: supports 1 and 2
    // share a level, so the span between them has no length. The overhang of 1 m and the span
    // of 4 m are dimensioned, the empty span is not (its "0.000" stood on the overhang's
    // "1.000"); the level's reaction is drawn once, its numbers stacked beside it (the level
    // at 970 − 100 = 870: " 1" centred 8 above, " 2" 8 below).
    SetVerticalBeamStep();
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{1.0, 0};
    g_StrutDepths[1] = StrutDepth{1.0, 0};
    g_StrutLevels[1].strutCount = 1;
    g_ConstructionSteps[0].installed[1] = 1;
    g_WaleDepths[0][0] = g_WaleDepths[0][1] = 1.0;
    VerticalBeamResult& r = g_VerticalBeamResults[0];
    r.spanCount = 2;
    r.hasTopOverhang = 1;
    r.pointDepths[1] = r.pointDepths[2] = 1.0;
    r.pointDepths[3] = 5.0;
    r.spanLengths[0] = 1.0;
    r.spanLengths[1] = 0.0;
    r.spanLengths[2] = 4.0;
    r.supportReactions[0] = r.supportReactions[1] = 3;
    r.supportReactions[2] = 2;
    r.spans[1] = r.spans[0];
    r.spans[0] = VerticalBeamSpan{};
    r.spans[1].parts[0][1] = 4;
    RecordingScope rec;
    DrawVerticalBeamFigure("/tmp/", "Tatebarizu1.dxf", 0);
    const Calls calls = rec.Take();
    const Calls texts = Texts(calls);
    auto count = [&texts](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
    EXPECT_EQ(count("1.000"), 1);
    EXPECT_EQ(count("4.000"), 1);
    EXPECT_EQ(count("0.000"), 0);
    EXPECT_TRUE(Has(calls, "text 315 871 15  1"));
    EXPECT_TRUE(Has(calls, "text 315 855 15  2"));
    EXPECT_EQ(count(" 1"), 1);
    EXPECT_EQ(count(" 2"), 1);
    EXPECT_EQ(count(" 3"), 1);
    EXPECT_EQ(count(" 3.000"), 1);
}

namespace {

// The record of a small text placed at an anchor point, as the canvas lays it out.
std::string SmallText(int x, int y, const char* text, int code)
{
    CFigureCanvas canvas;
    canvas.Create();
    canvas.DrawSmallText(x, y, text, code, FALSE);
    for (const std::string& c : RecordingDrawing::Log())
        if (c.rfind("text ", 0) == 0 && c.size() > strlen(text) && c.compare(c.size() - strlen(text), strlen(text), text) == 0)
            return c;
    return "no text";
}

// A wale 5 m between the beams at the ends (L 7, B 2), three beams, loads 5, 10 and 5.
void SetWale(double eccentricity, int struts, const std::vector<double>& spacings)
{
    g_VerticalBeamsPerSide = 3;
    g_DesignConditions.shortSide = 2;
    g_DesignConditions.longSide = 7;
    g_StrutEccentricity = eccentricity;
    g_StrutsInPlan = struts;
    for (size_t i = 0; i < spacings.size(); ++i) g_StrutSpacings[i] = spacings[i];
    g_WaleResults[1][0].loads[0] = 5;
    g_WaleResults[1][0].loads[1] = 10;
    g_WaleResults[1][0].loads[2] = 5;
}

}  // namespace

TEST_F(ReportFigures, WaleWithANegativeEccentricityAsComputedByHand)
{
    // sx = 1000 / 5000 = 0.2, sy = 250 / 10: the wale and the beams from 100 to 1100, the first
    // strut 100 inside the wale's end, struts at 200, 500 and 1000.
    SetWale(-0.5, 3, {1.5, 2.5});
    RecordingScope rec;
    EXPECT_EQ(DrawWaleFigure("/tmp/", "ZuHaraokosi2-1.dxf", 1, 0), "/tmp/ZuHaraokosi2-1.dxf");
    Calls calls = rec.Take();
    for (const char* line : {
             "line 100 300 1100 300",                          // the wale
             "line 100 300 100 425", "line 600 300 600 550",   // loads 5 and 10
             "line 600 600 600 725", "line 600 715 1100 715",  // extension line and beam chain
             "line 200 100 200 275", "line 1000 100 1000 275", // the end struts
             "line 200 100 200 115", "line 500 115 1000 115",  // the strut chain
             "line 100 55 1100 55", "line 100 45 100 290", "line 1100 45 1100 290",
             "line 200 115 100 115", "line 1000 115 1100 115",  // the eccentricity at both ends
         })
        EXPECT_TRUE(Has(calls, line)) << line;
    for (const std::string& text : {
             SmallText(600, 550, "10.000", 0x10),
             SmallText(350, 715, "2.500", 0x10),   // beam spacings in the middle of their spans
             SmallText(850, 715, "2.500", 0x10),
             SmallText(350, 115, "1.500", 0x10),   // strut spacings in the middle of theirs
             SmallText(750, 115, "2.500", 0x10),
             SmallText(600, 55, "5.000", 0x10),    // the length between the end beams
             SmallText(150, 105, "0.500", 0x20),   // the eccentricity, positive, at each end
             SmallText(1050, 105, "0.500", 0x20),
         })
        EXPECT_TRUE(Has(calls, text)) << text;
}

TEST_F(ReportFigures, WaleOnTwoStrutsShowsOnlyTheOverallLength)
{
    // Beams in the straight part with a flange 400 wide, eccentricity 1.5: Ls = 8000,
    // sx = 0.125, the wale 950 long from 125, the beams at 288, 600 and 913.
    SetWale(1.5, 2, {7.5});
    const int loadedSections = g_SteelSectionCount;
    const SteelSection savedSection = g_SteelSections[1];
    g_VerticalBeamLayout = 1;
    g_SteelSectionCount = 2;
    g_VerticalBeamSection = 1;
    g_SteelSections[1].width = 400;
    RecordingScope rec;
    DrawWaleFigure("/tmp/", "ZuHaraokosi2-1.dxf", 1, 0);
    Calls calls = rec.Take();
    for (const char* line : {"line 125 300 1075 300", "line 288 300 313 300", "line 913 300 888 300",
                             "line 125 100 125 45", "line 1062 100 1062 45"})
        EXPECT_TRUE(Has(calls, line)) << line;
    EXPECT_FALSE(Has(calls, "line 125 100 125 115"));  // no strut chain
    Calls texts = Texts(calls);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2.300"), 2);  // both spans are end spans
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "7.500"), 0);
    EXPECT_TRUE(Has(calls, SmallText(600, 55, "7.600", 0x10)));

    // A section the loaded catalogue no longer holds has no flange to take off.
    g_SteelSectionCount = 1;
    DrawWaleFigure("/tmp/", "ZuHaraokosi2-1.dxf", 1, 0);
    texts = Texts(rec.Take());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "8.000"), 1);
    g_SteelSectionCount = loadedSections;
    g_SteelSections[1] = savedSection;
}

TEST_F(ReportFigures, WaleSpansInTheStraightPartAreTheCalculationsSpans)
{
    // B 3, L 6, flange 300, no offset, loads 5 at every beam. With two beams a side the wale
    // calculation puts their loads s − F = 2.7 m apart, the whole wale; with three, the end
    // spans are s − F/2 = 1.35 m and the wale 2.7 m.
    struct Case {
        int beams;
        Calls spans;
    } cases[] = {{2, {"2.700"}}, {3, {"1.350", "1.350"}}, {4, {"0.850", "1.000", "0.850"}}};
    const int loadedSections = g_SteelSectionCount;
    const SteelSection savedSection = g_SteelSections[1];
    for (const Case& c : cases) {
        SetUp();
        g_VerticalBeamsPerSide = c.beams;
        g_DesignConditions.shortSide = 3;
        g_DesignConditions.longSide = 6;
        g_StrutsInPlan = 2;
        g_StrutSpacings[0] = 2.7;
        for (int i = 0; i < c.beams; ++i) g_WaleResults[0][0].loads[i] = 5;
        g_VerticalBeamLayout = 1;
        g_SteelSectionCount = 2;
        g_VerticalBeamSection = 1;
        g_SteelSections[1].width = 300;
        RecordingScope rec;
        DrawWaleFigure("/tmp/", "ZuHaraokosi1-1.dxf", 0, 0);
        const Calls texts = Texts(rec.Take());
        // The loads, each span between two of them, and the overall length: the wale the
        // struts span.
        Calls expected(c.beams, "5.000");
        expected.insert(expected.end(), c.spans.begin(), c.spans.end());
        expected.push_back("2.700");
        Calls drawn = texts;
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expected) << c.beams;
    }
    g_SteelSectionCount = loadedSections;
    g_SteelSections[1] = savedSection;
}

TEST_F(ReportFigures, EveryFigurePassesTheDxfAudit)
{
    TempFolder folder;
    SetOvalOnBeams(4);
    g_SlopeDeflectionTerms[25] = 0.3;
    g_SlopeDeflectionTerms[47] = 0.2;
    g_StrutsInPlan = 3;
    g_StrutSpacings[0] = 1;
    g_StrutSpacings[1] = 1;
    g_StrutEccentricity = -0.1;
    for (int i = 0; i < 4; ++i) g_WaleResults[0][0].loads[i] = 10 + i;
    struct Case {
        const char* name;
        CString path;
    } cases[] = {
        {"oval moment", DrawOvalFrameMomentFigure(folder.Path(), "Danmenryokuzu.dxf")},
        {"oval notation", DrawOvalFrameFigure(folder.Path(), "ZuMageA.dxf")},
        {"wale", DrawWaleFigure(folder.Path(), "ZuHaraokosi1-1.dxf", 0, 0)},
        {"rect moment",
         (g_VerticalBeamsPerSide = 1, g_DesignConditions.longSide = 6, g_VerticalBeamSpacing = 3,
          g_SlopeDeflectionTerms[12] = 0.4, DrawRectFrameMomentFigure(folder.Path(), "KukeiDanmenryokuzu.dxf"))},
        {"rect notation", DrawRectFrameFigure(folder.Path(), "ZuMageAK.dxf")},
        {"vertical beam", (SetVerticalBeamStep(), DrawVerticalBeamFigure(folder.Path(), "Tatebarizu1.dxf", 0))},
    };
    std::vector<CString> paths;
    for (const Case& c : cases) {
        ASSERT_FALSE(c.path.IsEmpty()) << c.name;
        paths.push_back(c.path);
    }
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(paths);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DxfSummary& summary = summaries[i];
        EXPECT_EQ(summary.status, 0) << cases[i].name << "\n" << summary.output;
        EXPECT_GT(std::count(summary.output.begin(), summary.output.end(), '\n'), 10) << cases[i].name;
    }
}

TEST_F(ReportFigures, AFigureThatCannotBeWrittenGivesNoPath)
{
    testing_support::MessageBoxRecorder boxes;
    g_VerticalBeamsPerSide = 0;
    EXPECT_EQ(DrawOvalFrameFigure("/nonexistent-folder/", "ZuMageA.dxf"), "");
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(CanvasUnits, ARealBecomesCanvasUnitsTowardZeroWithinTheReach)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        double value;
        int units;
    } table[] = {
        {12.7, 12}, {-12.7, -12}, {0.0, 0}, {999999.9, 999999}, {1e308, kCanvasReach},
        {-1e308, -kCanvasReach}, {inf, kCanvasReach}, {-inf, -kCanvasReach}, {nan, 0},
    };
    for (const auto& row : table) EXPECT_EQ(CanvasUnits(row.value), row.units) << row.value;
}

TEST_F(ReportFigures, ValuesThatAreNotNumbersStayWithinTheCanvasReach)
{
    // Results a degenerate structure once gave (a wale loaded by 0/0, a beam span of no length
    // divided by, a vertical-beam spacing of 0/0): each figure is still written, with every
    // coordinate a whole number within the reach instead of a cast's undefined value.
    struct Case {
        const char* name;
        CString (*draw)();
    } cases[] = {
        {"wale with loads that are not numbers",
         [] {
             SetWale(0.5, 2, {6.0});
             g_VerticalBeamsPerSide = 14;
             g_DesignConditions.longSide = 2;
             for (double& load : g_WaleResults[1][0].loads) load = std::nan("");
             g_WaleResults[1][0].loads[0] = 5;
             return DrawWaleFigure("/tmp/", "a.dxf", 1, 0);
         }},
        {"vertical beam span of a length that is not a number",
         [] {
             SetVerticalBeamStep();
             VerticalBeamResult& r = g_VerticalBeamResults[0];
             r.spanLengths[1] = std::nan("");
             r.spans[0].extremePosition = std::nan("");
             r.spans[0].parts[0][0] = std::nan("");
             r.spans[0].momentPolys[0][3] = std::nan("");
             r.spans[0].loadPolys[0][3] = std::nan("");
             return DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
         }},
        {"oval moment with positions that are not numbers",
         [] {
             SetOvalOnBeams(3);
             g_SlopeDeflectionTerms[55] = std::nan("");
             g_SlopeDeflectionTerms[56] = std::nan("");
             return DrawOvalFrameMomentFigure("/tmp/", "a.dxf");
         }},
        {"rect notation with a spacing that is not a number",
         [] {
             g_VerticalBeamsPerSide = 2;
             g_DesignConditions.longSide = 4;
             g_VerticalBeamSpacing = std::nan("");
             return DrawRectFrameFigure("/tmp/", "a.dxf");
         }},
        {"rect moment with a spacing that is not a number",
         [] {
             g_VerticalBeamsPerSide = 2;
             g_DesignConditions.shortSide = 2;
             g_DesignConditions.longSide = 4;
             g_VerticalBeamSpacing = std::nan("");
             g_SlopeDeflectionTerms[10] = 0.5;
             return DrawRectFrameMomentFigure("/tmp/", "a.dxf");
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        RecordingScope rec;
        EXPECT_EQ(c.draw(), "/tmp/a.dxf") << c.name;
        Calls calls = rec.Take();
        EXPECT_GT(calls.size(), 3u) << c.name;
        ExpectCoordinatesOnSheet(calls, 2.0 * kCanvasReach);
    }
}
