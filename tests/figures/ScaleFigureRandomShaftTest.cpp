// Shafts drawn at random (RandomShaft, as sweep_figure_labels --random draws them) whose panes
// showed a fault, judged as painted at those panes: each case is the seed that found it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RandomShaft.h"
#include "tests/figures/RecordingDC.h"
#include "tests/figures/ReplayedPane.h"

using namespace figure_testing;

namespace {

class ScaleFigureRandomShaftTest : public FigureQtTest {};

// Each pane replayed, and what its side view tells judged with its faces (its leaders apart).
void ExpectEveryLabelTold(std::initializer_list<ReplayedPane> panes)
{
    CPaintedTexts painted;
    for (const ReplayedPane& c : panes) {
        ASSERT_TRUE(c.Replay());
        for (const std::string& fault : PaintedPaneFaults(painted, c.pane, true, true, CSideViewTellsJudge::Leaders::NotJudged))
            ADD_FAILURE() << c.what << ": " << fault;
    }
}

// Each pane replayed, and its leaders judged against one another (and, where asked, against the
// side view's lines): none a reader cannot follow.
void ExpectLeadersFollowed(std::initializer_list<ReplayedPane> panes,
                           CSideViewTellsJudge::Leaders leaders = CSideViewTellsJudge::Leaders::BesideLinesNotJudged)
{
    CPaintedTexts painted;
    for (const ReplayedPane& c : panes) {
        ASSERT_TRUE(c.Replay());
        for (const std::string& fault : SideViewTellsFaults(painted, c.pane, leaders))
            EXPECT_NE(0u, fault.rfind("leader hard to follow", 0)) << c.what << ": " << fault;
    }
}

// Each pane replayed, and none of its faults, judged with its leaders as given, naming what
// is given ("column out of span order").
void ExpectNoFaultNaming(const std::string& what, CSideViewTellsJudge::Leaders leaders,
                         std::initializer_list<ReplayedPane> panes)
{
    CPaintedTexts painted;
    for (const ReplayedPane& c : panes) {
        ASSERT_TRUE(c.Replay());
        for (const std::string& fault : SideViewTellsFaults(painted, c.pane, leaders))
            EXPECT_EQ(std::string::npos, fault.find(what)) << c.what << ": " << fault;
    }
}

// Each pane replayed, and no leader running along a line the judge names so ("the ground line",
// "the extension line"), where it reads as that line doubled.
void ExpectNoLeaderAlong(const std::string& line, std::initializer_list<ReplayedPane> panes)
{
    ExpectNoFaultNaming("along " + line, CSideViewTellsJudge::Leaders::Judged, panes);
}

void ExpectNoLeaderAlongTheGroundLine(std::initializer_list<ReplayedPane> panes)
{
    ExpectNoLeaderAlong("the ground line", panes);
}

TEST_F(ScaleFigureRandomShaftTest, ShaftsThatShowedAFaultStandClearAtThePanesThatShowedIt)
{
    struct Case {
        unsigned seed;
        RandomShaftLimits limits;
        const char* shaft;  // the start of the shaft's description: the generator still draws it
        const char* what;
        std::vector<CRect> panes;
        std::vector<const char*> drawn;
    } cases[] = {
        // A section's thickness with no room beside its band stood inside the shaft on a leader,
        // where the struts and the levels' extension lines drawn after it ran through it.
        {29, {3.0}, "seed 29: rectangular B 2.635 L 5.416 Ht 0.000 H 52.718",
         "a deep rectangle on two beams: \"t = 1.6mm\" of its 3097 mm section among the struts",
         {CRect(0, 0, 569, 998)}, {"3097", "52718"}},
        {24, {}, "seed 24: rectangular B 10.796 L 12.050 Ht -3.175 H 21.969",
         "a rectangle on one beam above the ground: \"t = 3.2mm\" across the struts", {CRect(0, 0, 1372, 446)},
         {"18794"}},
        // The beams' spacings over a straight part shorter than their label, between the
        // extension lines of the half circles and the overall length.
        {9, {}, "seed 9: oval B 5.512 L 6.373 Ht 0.000 H 49.667",
         "a small oval on five beams: \"215 @ 4 = 861\" across the extension lines",
         {CRect(0, 0, 489, 634), CRect(0, 0, 1118, 714), CRect(0, 0, 1111, 419)}, {"6373", "2756"}},
        // An oval without beams whose straight part is a unit or two long: its label stood as
        // near the half circles' spans as its own, or across their extension lines.
        {61, {}, "seed 61: oval B 28.111 L 28.248 Ht 0.693 H 27.488",
         "a round oval 137 mm longer than wide: \"137\" by the half circles' spans",
         {CRect(0, 0, 1532, 933), CRect(0, 0, 1599, 740)}, {"28248", "14056"}},
        {200, {}, "seed 200: oval", "an oval without beams: its straight part's label across the extension lines",
         {CRect(0, 0, 766, 504), CRect(0, 0, 1237, 569)}, {}},
        // A rectangle's beams 86 mm from the corners, a unit at the scale: "86" stood by the
        // middle span's line.
        {10, {}, "seed 10: rectangular B 1.073 L 3.001 Ht 16.075 H 47.470",
         "a narrow rectangle on two beams near its corners: \"86\" by the middle span",
         {CRect(0, 0, 1464, 594), CRect(0, 0, 1287, 681)}, {"3001", "2829"}},
        // Two beams 3773 mm from the corners of a side 7590 mm long: the 44 mm between them, a
        // unit at the scale, has no room on its line.
        {75, {3.0, 8, 2.0}, "seed 75: rectangular B 3.953 L 7.590 Ht 2.203 H 10.055",
         "a rectangle whose two beams stand 44 mm apart: \"44\" by the beams' distances", {CRect(0, 0, 1613, 611)},
         {"7590", "3773"}},
        // The span between two beams in a plan a few dozen units long (a deep shaft in a short
        // or narrow window): its label, longer than the span, stood across a beam's extension
        // line. The overall length less both corner distances locates it: it gives way, the
        // overall length and width stay.
        {614, {}, "seed 614: rectangular B 8.107 L 8.525 Ht 0.000 H 31.043",
         "a deep rectangle on two beams in a pane 253 high: \"2325\" across a beam's line",
         {CRect(0, 0, 1264, 253)}, {"8525", "8107", "3100"}},
        {200190, {}, "seed 200190: rectangular B 5.310 L 5.356 Ht 4.829 H 11.006",
         "a rectangle below the ground on two beams in a pane 238 high: \"3410\" across a beam's line",
         {CRect(0, 0, 1104, 238)}, {"5356", "5310"}},
        {277, {}, "seed 277: rectangular B 3.041 L 3.583 Ht 0.000 H 20.324",
         "a small rectangle on two beams: \"1541\" across a beam's line", {CRect(0, 0, 894, 462)},
         {"3583", "3041"}},
        // Beams a unit or three from the corners of a plan narrower than the label of the span
        // between them: over its span the corners' extension lines ran through it, and past them
        // it stood by a corner's distance. It stands on a row of its own past the overall length,
        // at the first windows and beyond as in a short window, a corner's distance with it.
        {104700, {}, "seed 104700: rectangular B 1.371 L 1.386 Ht 19.824 H 35.769",
         "a plan 1.4 m square on two beams 181 mm from its corners: \"1024\" across a corner's line",
         {CRect(0, 0, 1745, 969), CRect(0, 0, 476, 415)}, {"1386", "1371", "1024", "181"}},
        {3921, {}, "seed 3921: rectangular B 3.228 L 3.419 Ht 2.673 H 8.699",
         "a plan 3.4 m by 3.2 m on two beams 478 mm from its corners: \"2463\" across a corner's line",
         {CRect(0, 0, 917, 256)}, {"3419", "2463", "478"}},
        {1410, {}, "seed 1410: rectangular B 10.376 L 10.865 Ht 8.076 H 32.135",
         "a plan 10.9 m by 10.4 m on two beams 14 mm from its corners: \"10837\" across a corner's line",
         {CRect(0, 0, 1357, 252)}, {"10865", "10837", "14"}},
        // Beams a few units from the corners leave the corners' distances room beside their spans:
        // the span between still gives way there, as it did. On a row of its own its label,
        // beyond its end on its line's leader, stood as near the overall length's line as its own.
        {4540, {}, "seed 4540: rectangular B 4.831 L 6.669 Ht -1.510 H 70.311",
         "a plan 6.7 m by 4.8 m on two beams 2797 mm from its corners in a short window",
         {CRect(0, 0, 1069, 356)}, {"6669", "4831"}},
        // Beams well in from the corners, the span between them a unit longer than its label: it
        // stays, but has no unit of white between the beams' extension lines, and out on a leader
        // square to its line a beam's line ran through its digits. It stands just past the lines'
        // ends under its span, the overall length's label beside it along its own line.
        {250654, {}, "seed 250654: rectangular B 5.002 L 11.105 Ht 0.000 H 43.865",
         "a plan 11.1 m by 5 m on two beams 1903 mm apart: \"1903\" across a beam's line", {CRect(0, 0, 728, 710)},
         {"11105", "1903", "4601"}},
        {211744, {}, "seed 211744: rectangular B 2.675 L 5.647 Ht 0.316 H 18.334",
         "a plan 5.6 m by 2.7 m on two beams 1093 mm apart: \"1093\" across a beam's line", {CRect(0, 0, 736, 575)},
         {"5647", "1093", "2277"}},
        {306539, {}, "seed 306539: rectangular B 3.999 L 13.680 Ht 0.000 H 24.016",
         "a plan 13.7 m by 4 m on two beams 1242 mm apart: \"1242\" across a beam's line",
         {CRect(0, 0, 1586, 806), CRect(0, 0, 998, 770), CRect(0, 0, 583, 642)}, {"13680", "1242", "6219"}},
        {306854, {}, "seed 306854: rectangular B 5.230 L 7.248 Ht 4.181 H 34.299",
         "a plan 7.2 m by 5.2 m on two beams 1258 mm apart: \"1258\" across a beam's line", {CRect(0, 0, 1029, 917)},
         {"7248", "1258", "2995"}},
        {401668, {}, "seed 401668: rectangular B 2.891 L 4.288 Ht 1.391 H 16.346",
         "a plan 4.3 m by 2.9 m on two beams 1220 mm apart: \"1220\" across a beam's line", {CRect(0, 0, 636, 535)},
         {"4288", "1220", "1534"}},
        // A shaft's top a few centimetres above the ground: the span from the ground up to it, a
        // unit long, stood on a leader past the ground line, where it reads as what stands there.
        // The total depth and the sections' lengths locate it: it gives way, as the span down to
        // a top below the ground does.
        {51, {}, "seed 51: rectangular B 1.777 L 11.869 Ht -0.069 H 38.490",
         "a rectangle 69 mm above the ground: \"69\" past the ground line",
         {CRect(0, 0, 1341, 611), CRect(0, 0, 533, 721)}, {"3441", "38421"}},
        {526, {}, "seed 526: circular B 64.314 L 64.314 Ht -0.188 H 33.602",
         "a wide circle 188 mm above the ground: \"188\" past the ground line",
         {CRect(0, 0, 1103, 944), CRect(0, 0, 499, 655), CRect(0, 0, 574, 958)}, {"33414", "33602"}},
        // A label that may give way, longer than its span of a unit or two, centred on it: its
        // ink a unit off its box's middle stood on the next span's end, as near that span's line
        // as its own. It gives way.
        {147, {}, "seed 147: oval B 8.610 L 8.623 Ht 22.281 H 1.410",
         "an oval 13 mm longer than wide on 13 beams: \"1 @ 12 = 13\" by the half circles' spans",
         {CRect(0, 0, 945, 530), CRect(0, 0, 1286, 978)}, {"8623", "4305"}},
        {37, {3.0}, "seed 37: rectangular B 3.457 L 15.663 Ht -3.643 H 87.424",
         "a deep rectangle: the 148 mm between two strut levels by the next distance's line",
         {CRect(0, 0, 1070, 729), CRect(0, 0, 722, 869)}, {"7923"}},
        {77, {3.0}, "seed 77: rectangular B 8.884 L 18.524 Ht -0.402 H 18.504",
         "a rectangle on two beams: the 115 mm between two strut levels by the next distance's line",
         {CRect(0, 0, 1653, 434), CRect(0, 0, 1298, 627), CRect(0, 0, 1441, 439)}, {"2345"}},
        // The side view's short spans, a few units at the scale, end to end on one straight: a
        // label whose box's middle stood half a unit from its span's end had its ink on the next
        // span's end, as near that span's line as its own. It takes another place or gives way.
        {19, {}, "seed 19: oval B 4.068 L 20.364 Ht 0.555 H 19.404",
         "an oval 0.555 m below the ground: the 301 mm top section by the next section's line",
         {CRect(0, 0, 600, 673), CRect(0, 0, 600, 571)}, {"19959"}},
        {29, {}, "seed 29: rectangular B 2.635 L 5.416 Ht 0.000 H 47.287",
         "a deep rectangle: its 341 mm section by the next section's line", {CRect(0, 0, 840, 623)}, {"47287"}},
        {504, {}, "seed 504: rectangular B 3.145 L 22.501 Ht 0.000 H 19.599",
         "a rectangle at the ground: its 981 mm top section by the next section's line",
         {CRect(0, 0, 1515, 694), CRect(0, 0, 907, 983), CRect(0, 0, 738, 964), CRect(0, 0, 1515, 597)}, {"19599"}},
        {147, {}, "seed 147: oval B 8.610 L 8.623 Ht 22.281 H 1.410",
         "a short oval deep below the ground: the 176 mm between two supports by the distance above",
         {CRect(0, 0, 515, 818), CRect(0, 0, 515, 759)}, {"23691"}},
        {520, {}, "seed 520: oval B 2.026 L 2.037 Ht 2.218 H 0.562",
         "a small oval: the 135 mm from the last support to the bottom by the distance above",
         {CRect(0, 0, 494, 661), CRect(0, 0, 494, 554)}, {"2780"}},
        {974, {}, "seed 974: oval B 3.310 L 3.560 Ht 3.206 H 46.477",
         "a deep oval: its 491 mm top section by the next section's line", {CRect(0, 0, 934, 744)}, {"49683"}},
        {1300, {}, "seed 1300: circular B 17.804 L 17.804 Ht 0.901 H 14.192",
         "a circle 0.901 m below the ground: the span down to its top by the first section's line",
         {CRect(0, 0, 886, 515), CRect(0, 0, 1560, 705), CRect(0, 0, 706, 803)}, {"15093"}},
        {248, {}, "seed 248: circular B 5.205 L 5.205 Ht 0.147 H 62.624",
         "a deep circle in a narrow pane: \"351\" by the next section's line", {CRect(0, 0, 513, 832)}, {"62771"}},
        {355, {}, "seed 355: oval B 7.377 L 13.811 Ht 0.000 H 57.523",
         "a deep oval in a short window: \"10245\" by the section above", {CRect(0, 0, 1055, 243)}, {"57523"}},
        {642, {}, "seed 642: oval B 2.540 L 2.554 Ht 0.000 H 20.906",
         "a small oval in a short window: \"681\" by the distance below", {CRect(0, 0, 827, 324)}, {"20906"}},
        // A rectangle with rings and four to eight joints in a deep shaft: the plan a few dozen
        // units wide at the depth's scale, the joint positions' labels crowding it, leaders and
        // extension lines through them. Those without a clear place give way (their joints stay
        // marked and their extension lines drawn); the width and the length never do.
        {5, {}, "seed 5: rectangular B 1.051 L 1.900 Ht 0.000 H 51.220",
         "a plan 1.9 m by 1.05 m with eight joints 51 m deep", {CRect(0, 0, 1591, 914), CRect(0, 0, 740, 633)},
         {"1900", "1051"}},
        {507, {}, "seed 507: rectangular B 1.139 L 1.528 Ht 0.000 H 58.156",
         "a plan 1.5 m by 1.1 m with six joints 58 m deep",
         {CRect(0, 0, 495, 492), CRect(0, 0, 1742, 875), CRect(0, 0, 1339, 946)}, {"1528", "1139"}},
        {634, {}, "seed 634: rectangular B 3.041 L 5.471 Ht 2.713 H 50.910",
         "a plan 5.5 m by 3 m with four joints, a wide flat pane: \"931.6\" on a leader through it",
         {CRect(0, 0, 1610, 435)}, {"5471", "3041", "931.6"}},
        {783, {}, "seed 783: rectangular B 1.179 L 7.393 Ht 25.141 H 62.173",
         "a narrow plan 7.4 m by 1.2 m with eight joints",
         {CRect(0, 0, 1011, 911), CRect(0, 0, 537, 945), CRect(0, 0, 1248, 899)}, {"7393", "1179"}},
        {976, {}, "seed 976: rectangular B 2.319 L 11.430 Ht 24.597 H 47.033",
         "a plan 11.4 m by 2.3 m with eight joints",
         {CRect(0, 0, 1707, 779), CRect(0, 0, 651, 895), CRect(0, 0, 1740, 640)}, {"11430", "2319"}},
        {1053, {}, "seed 1053: rectangular B 1.474 L 5.951 Ht 25.783 H 15.584",
         "a plan 6 m by 1.5 m with six joints", {CRect(0, 0, 1301, 470)}, {"5951", "1474"}},
        // At a maximised window's scale a corner joint's plates reach past the plan's corner
        // across the short side's chain: the plate's side ran through "225.9" beside its line,
        // which scored no worse than a leader across the other joint's plate.
        {145, {}, "seed 145: rectangular B 1.007 L 1.211 Ht 3.975 H 0.558",
         "a plan 1.2 m by 1 m with eight joints at a tall window",
         {CRect(0, 0, 1756, 1116), CRect(0, 0, 1756, 1163)}, {"1211", "1007", "225.9"}},
        // The centre line breaks where a text stands, so a label on it in the plan stands clear
        // (ScaleFigurePaintedLabelsTest); one a unit beside it does not break it. In this circle's
        // side view "t = 4.5mm", with no place clear, stood a unit beside the centre line inside
        // the shaft and crowded the column of lengths beside it: it gives way.
        {1731, {}, "seed 1731: circular B 3.011 L 3.011 Ht 0.000 H 18.980",
         "a circle with short sections: \"t = 4.5mm\" a unit beside the centre line", {CRect(0, 0, 891, 446)},
         {"18980", "629", "959", "988"}},
        // A squat side view under a wide plan (its scale set by the plan), in a flat pane or a
        // window below the first's height: the total depth, longer than the shaft is deep, stood
        // on a leader past the ground line or across the bottom line. With no place clear along
        // its line it is written across beside it on a short leader, where the shaft is as deep
        // as the text is tall (it went missing there); else it gives way, last of all; the plan's
        // width and length stay.
        {1068, {}, "seed 1068: oval B 23.302 L 23.302 Ht 0.068 H 1.129",
         "a round oval 1.1 m deep, 23 m across: \"1197\" past the ground line",
         {CRect(0, 0, 1661, 447), CRect(0, 0, 1154, 423)}, {"23302", "1197"}},
        {2356, {}, "seed 2356: oval B 93.815 L 99.999 Ht 0.000 H 5.363",
         "an oval 100 m long, 5.4 m deep: \"5363\" past the ground line", {CRect(0, 0, 1430, 448)}, {"99999"}},
        {157, {}, "seed 157: oval B 7.319 L 7.422 Ht 0.000 H 1.123",
         "an oval 1.1 m deep in a window 357 high: \"1123\" past the ground line", {CRect(0, 0, 809, 292)},
         {"7422"}},
        {821, {}, "seed 821: rectangular B 60.633 L 60.725 Ht -1.014 H 16.402",
         "a rectangle 60 m across in a window 300 high: \"15388\" across the bottom line", {CRect(0, 0, 1036, 235)},
         {"60725"}},
        // The span between two beams narrower than its label gives way, drawn last in the plan: the
        // side view's first text, on a leader far below, is no label of that span's line.
        {177, {}, "seed 177: rectangular B 14.479 L 20.735 Ht 2.739 H 44.022",
         "a rectangle on two beams 3.7 m apart: \"2739\" read as no label of the plan", {CRect(0, 0, 476, 415)},
         {"20735", "2739"}},
        // An oval without beams whose straight part is a little longer than its label, with the
        // centre line through its middle: put off the centre line, the label's middle stood on
        // the end it shares with a half circle's span, as near that span's line as its own.
        {5206, {}, "seed 5206: oval B 1.010 L 1.271 Ht 0.684 H 7.527",
         "an oval 261 mm longer than wide: \"261\" on the end of the half circle's span", {CRect(0, 0, 479, 833)},
         {"1271", "505"}},
        {9582, {}, "seed 9582: oval B 3.770 L 4.751 Ht 3.814 H 35.109",
         "an oval 981 mm longer than wide: \"981\" on the end of the half circle's span", {CRect(0, 0, 1614, 963)},
         {"4751", "1885"}},
        // The struts' eccentricity a unit or two past the straight part's end: its label, half
        // a text height beyond the strut on its line's leader, stood across the extension lines
        // at the oval's end a text's length away. It stands just past them, beyond the strut still.
        {3045, {}, "seed 3045: oval B 3.617 L 4.882 Ht 4.261 H 54.808",
         "a small oval on eight beams: \"237\" across the extension lines at the oval's end",
         {CRect(0, 0, 902, 781), CRect(0, 0, 1365, 781)}, {"4882", "237"}},
        // Struts a few units inside the beams of an oval whose straight part is shorter than the
        // label: beyond the strut, just past the straight part's end line, stands the half circle's
        // end line too, and past both the label reads as the half circle's span. It stands just
        // past the end lines beyond the beam instead, where it still reads as its own.
        {40241, {}, "seed 40241: oval B 4.467 L 6.601 Ht 0.000 H 31.809",
         "a small oval on two beams: \"294\" across the straight part's end line", {CRect(0, 0, 476, 415)},
         {"6601", "294"}},
        {5507, {}, "seed 5507: oval B 3.293 L 4.642 Ht 0.000 H 51.757",
         "a small oval on three beams: \"315\" across the straight part's end line", {CRect(0, 0, 1139, 702)},
         {"4642", "315"}},
        // A half circle's span shorter than its label, beside the struts' eccentricity a text's
        // height above: its label on its line's leader beyond the span stood a third of a unit
        // nearer its own line than the eccentricity's by its box, but its ink, half a unit above
        // the box's middle, stood as near the eccentricity's line. It takes the line's other side.
        {4632, {}, "seed 4632: oval B 1.130 L 4.855 Ht 4.242 H 10.096",
         "a narrow oval on two beams: \"565\" as near the eccentricity's line as its own",
         {CRect(0, 0, 1619, 559), CRect(0, 0, 940, 596)}, {"4855", "565", "904"}},
        // The same in ovals about a metre wide with struts off-centre by more than the half
        // circle's radius: the digits' ink, a whole unit above the box's middle (the box holds
        // the descent below them), stood as near the eccentricity's line, which runs on past the
        // half circle's span to the strut, as its own.
        {954001, {}, "seed 954001: oval B 1.233 L 1.245 Ht 0.000 H 40.891",
         "a tiny oval on thirteen beams: \"616\" as near the eccentricity's line as its own",
         {CRect(0, 0, 768, 951), CRect(0, 0, 1660, 963)}, {"1245", "616", "982"}},
        {957868, {}, "seed 957868: oval B 1.026 L 1.148 Ht 8.561 H 47.173",
         "a tiny oval on three beams: \"513\" as near the eccentricity's line as its own", {CRect(0, 0, 1672, 918)},
         {"1148", "513", "923"}},
        {904841, {}, "seed 904841: oval B 1.025 L 1.046 Ht 12.142 H 9.928",
         "a tiny oval on eleven beams: \"512\" as near the eccentricity's line as its own", {CRect(0, 0, 588, 505)},
         {"1046", "512", "927"}},
        {901811, {}, "seed 901811: oval B 1.221 L 1.601 Ht 0.000 H 19.270",
         "a tiny oval on fourteen beams: \"610\" as near the eccentricity's line as its own", {CRect(0, 0, 919, 478)},
         {"1601", "610", "988"}},
        {403558, {}, "seed 403558: oval B 1.235 L 1.414 Ht 1.537 H 22.686",
         "a tiny oval on three beams: \"618\" as near the eccentricity's line as its own", {CRect(0, 0, 1116, 655)},
         {"1414", "618", "984"}},
        {501147, {}, "seed 501147: oval B 1.034 L 15.764 Ht 0.000 H 25.230",
         "a long narrow oval on five beams: \"517\" as near the eccentricity's line as its own",
         {CRect(0, 0, 1202, 703), CRect(0, 0, 1276, 835)}, {"15764", "517", "887"}},
        {803909, {}, "seed 803909: oval B 1.232 L 2.461 Ht 0.000 H 33.499",
         "a tiny oval on ten beams in a wide window: \"616\" as near the eccentricity's line as its own",
         {CRect(0, 0, 2823, 923)}, {"2461", "616", "865"}},
    };
    CPaintedTexts painted;
    for (const Case& c : cases) {
        const RandomShaft shaft = SetRandomShaft(c.seed, c.limits);
        ASSERT_EQ(0u, shaft.description.rfind(c.shaft, 0))
            << c.what << ": the generator draws another shaft for this seed now: " << shaft.description;
        for (const CRect& pane : c.panes) {
            const std::string where = std::string(c.what) + " at " + std::to_string(pane.Width()) + "x" +
                                      std::to_string(pane.Height());
            for (const std::string& fault : PaintedPaneFaults(painted, pane, true)) ADD_FAILURE() << where << ": " << fault;
            CRecordingDC dc;
            ASSERT_TRUE(dc.Create());
            DrawScaleFigurePane(&dc, pane);
            const auto texts = CallsOf(dc.Drawing(), AfxDrawCall::Text);
            for (const char* t : c.drawn) EXPECT_TRUE(TextCall(texts, t)) << where << ": " << t << " left out";
        }
    }
}

// Leaders of spans a few units long end a unit or two apart, their texts stacked well above or
// below them: run level side by side to one knee and slanting steeply from it they bunched, and
// a reader could not tell which text is whose. They fan out of their spans at once to level runs
// a pitch apart, bend at knees stepped away from the shaft, and slant no steeper than can be
// told apart.
TEST_F(ScaleFigureRandomShaftTest, LeadersOfSpansAFewUnitsLongCanBeFollowedByEye)
{
    // Judged against one another: seeds 130 and 24 still run a leader a unit or two beside a
    // supports' extension line or the bottom line (sweep_figure_labels --tells finds those).
    ExpectLeadersFollowed({
        {133, "seed 133: rectangular B 1.554 L 11.059 Ht 0.000 H 5.734",
         "a shallow rectangle: a thickness and a run of two sections ending five units apart, their texts well below",
         CRect(0, 0, 642, 982)},
        {176, "seed 176: oval B 44.882 L 45.085 Ht 24.667 H 3.009",
         "a squat oval deep below the ground: a run and a thickness ending three units apart", CRect(0, 0, 933, 976)},
        {130, "seed 130: rectangular B 51.808 L 99.999 Ht 4.429 H 7.264",
         "a squat rectangle on beams: a thickness led to the wall and a support's distance to its line a unit apart",
         CRect(0, 0, 875, 608)},
        {24, "seed 24: rectangular B 10.796 L 12.050 Ht -3.175 H 21.969", "a rectangle on one beam above the ground",
         CRect(0, 0, 1705, 591)},
    });
}

// Bands a row or two thin one below the other end their leaders a unit apart on the wall, and
// their fans out to level runs a pitch apart below converged on those ends: the slants ran a unit
// or two apart for longer than a leader's last units, and touched. Each fan sweeping past the ends
// of others now leaves its own end level first, a pitch for each, and the slants keep apart.
TEST_F(ScaleFigureRandomShaftTest, FansOutOfEndsAUnitApartLeaveTheirEndsLevelFirst)
{
    ExpectLeadersFollowed({
        {165, "seed 165: circular B 73.112 L 73.112 Ht 0.000 H 20.025",
         "a wide circle: \"649\", \"500\" and the thicknesses of their bands ending a unit apart",
         CRect(0, 0, 1534, 1002)},
        {165, "seed 165: circular B 73.112 L 73.112 Ht 0.000 H 20.025", "the same in a flat pane",
         CRect(0, 0, 1264, 443)},
    });
}

// Spans thinner than a row share it: their leaders ended at one point on the wall, or on rows a
// unit apart, and touched there whatever their way in. Their ends now step out along their rows,
// a comb, each slanting straight into its end.
TEST_F(ScaleFigureRandomShaftTest, LeadersOfSpansSharingARowEndApartAlongIt)
{
    ExpectLeadersFollowed({
        {74, "seed 74: circular B 96.803 L 96.803 Ht 0.000 H 17.914",
         "a squat circle under a wide plan: \"500\", \"955\" and \"427\" ending on the rows under the ground",
         CRect(0, 0, 735, 667)},
        {74, "seed 74: circular B 96.803 L 96.803 Ht 0.000 H 17.914", "the same in a flat pane",
         CRect(0, 0, 1578, 480)},
        {147, "seed 147: oval B 8.610 L 8.623 Ht 22.281 H 1.410",
         "a shallow oval deep below the ground on many beams: the supports' distances \"4\" and \"176\" ending a row apart",
         CRect(0, 0, 945, 530)},
    });
}

// Supports' distances thinner than a row under a squat side view share a row with their
// neighbours, and the comb that parts their ends crossed their own leaders: a leader running
// level into its end passed the ends stepped out beyond it on its row, and a fan from a run
// farther off the row, ending beyond one from a nearer run, crossed that one's run on its way in.
// The level one now ends farthest out, and the comb may take its order from the runs, the
// leader from farthest off ending on the line.
TEST_F(ScaleFigureRandomShaftTest, LeadersCombedAlongASharedRowCrossNoneOfTheComb)
{
    ExpectLeadersFollowed({
        {2115, "seed 2115: rectangular B 15.418 L 46.971 Ht 0.000 H 8.515",
         "a squat rectangle on one beam: \"325\" level into the row \"40\" fans up into", CRect(0, 0, 1069, 532)},
        {602, "seed 602: rectangular B 1.475 L 6.027 Ht 0.000 H 0.741",
         "a shallow rectangle on ten struts: \"86\" and \"13\" fanning into rows a unit apart", CRect(0, 0, 1079, 912)},
        {2245, "seed 2245: rectangular B 90.317 L 99.999 Ht 0.000 H 2.349",
         "a squat rectangle under a very wide plan: \"645\" and \"416\" fanning into one row", CRect(0, 0, 983, 999)},
        {2024, "seed 2024: rectangular B 10.781 L 50.097 Ht 0.000 H 0.809",
         "a shallow rectangle on two beams: three distances ending at one point, three at another a row below",
         CRect(0, 0, 1229, 870)},
    });
}

// A run of equal bands and a band inside it were led to one point on the wall, the run's row
// being the band's too (the run a few units thin, or kept by a text from the rest of its span):
// both ran level into it, or fanned into it from runs too near, and touched. The comb parts
// two ends along a row but not two level runs on it, and neither end had another depth to move
// to. One of the two now leaves the row a reader's gap, on its text's side in the column, the
// leaders beyond stepping on, and the ends sharing the row comb apart.
TEST_F(ScaleFigureRandomShaftTest, ARunAndABandInsideItLedToOnePointPartAlongTheRow)
{
    ExpectLeadersFollowed({
        {830, "seed 830: rectangular B 27.110 L 81.306 Ht 9.379 H 26.415",
         "a squat rectangle below the ground: \"500 @ 2 = 1000\" and \"t = 4.0mm\" level on the row \"t = 3.2mm\" "
         "ends a row below",
         CRect(0, 0, 1062, 793)},
        {830, "seed 830: rectangular B 27.110 L 81.306 Ht 9.379 H 26.415", "the same in a flat pane",
         CRect(0, 0, 1285, 520)},
        {920, "seed 920: oval B 22.114 L 23.734 Ht 2.059 H 24.684",
         "an oval in a short window: \"500 @ 2 = 1000\" and \"t = 5.3mm\" level on one row, a supports' line just below",
         CRect(0, 0, 1349, 294)},
        {118, "seed 118: rectangular B 7.169 L 10.787 Ht 0.000 H 21.786",
         "a rectangle: \"1000 @ 3 = 3000\" and \"t = 2.0mm\" level at one depth below a supports' distance's text",
         CRect(0, 0, 1217, 533)},
        {1562, "seed 1562: rectangular B 30.872 L 67.546 Ht 1.375 H 29.785",
         "a rectangle: \"500 @ 2 = 1000\" and \"t = 5.3mm\" fanning into one point", CRect(0, 0, 1451, 961)},
    });
}

// Left of the chains each leader runs level at its end's depth to its own dimension line: a run
// of sections' leader ended on the run's line a unit or two above the end of a thickness of a
// section inside the run, whose leader passed it on the way to the thickness line, and a reader
// could not tell the two apart there. Where the thickness cannot end lower in its band, the run's
// end moves up its span, a reader's gap above, and off the extension line at the run's top.
TEST_F(ScaleFigureRandomShaftTest, LeadersLeftOfTheChainsPassTheEndsOnNearerLinesApart)
{
    ExpectLeadersFollowed({
        {274, "seed 274: rectangular B 7.716 L 18.710 Ht 0.000 H 39.586",
         "a rectangle: \"1000 @ 3 = 3000\" ending two units above the 1000 mm section's \"t = 6.0mm\"",
         CRect(0, 0, 680, 624)},
        {293, "seed 293: rectangular B 10.441 L 22.968 Ht 11.966 H 21.726",
         "a rectangle below the ground: \"1000 @ 3 = 3000\" ending two units above \"t = 4.5mm\"",
         CRect(0, 0, 1332, 582)},
        {136, "seed 136: oval B 24.553 L 25.231 Ht 0.000 H 20.374",
         "an oval in a flat pane: \"1000 @ 3 = 3000\" ending a unit above \"t = 3.2mm\"", CRect(0, 0, 749, 484)},
        {118, "seed 118: rectangular B 7.169 L 10.787 Ht 0.000 H 21.786",
         "a rectangle in a short window: \"1000 @ 3 = 3000\" ending a unit above \"t = 2.0mm\"",
         CRect(0, 0, 1217, 388)},
    });
}

// Left of the chains a leader runs level to its own dimension line at its end's depth, which lay
// a unit or two off its section's end: across the chains it ran beside the extension line there,
// and a reader followed the line instead. It ends a reader's gap off both its section's ends where
// the section has the room, else it runs off the lines and meets its end at a slant.
TEST_F(ScaleFigureRandomShaftTest, LeadersLeftOfTheChainsMeetTheirEndsOffTheExtensionLines)
{
    ExpectNoLeaderAlong("the extension line", {
        {10, "seed 10: rectangular B 1.073 L 3.001 Ht 16.075 H 47.470",
         "a deep rectangle: \"t = 7.0mm\" of the 1000 mm section below its top", CRect(0, 0, 1464, 594)},
        {2227, "seed 2227: rectangular B 7.861 L 10.048 Ht 1.938 H 45.505",
         "a rectangle: \"t = 3.2mm\" and \"t = 6.0mm\" of sections deep enough to end in", CRect(0, 0, 1656, 594)},
        {51, "seed 51: rectangular B 1.777 L 11.869 Ht -0.069 H 38.490",
         "a rectangle: \"t = 4.0mm\" of a 477 mm section, slanting into its end", CRect(0, 0, 1341, 611)},
        {71, "seed 71: rectangular B 1.024 L 1.362 Ht 2.416 H 23.210",
         "a narrow rectangle: \"t = 7.0mm\" of a 310 mm section near the bottom, slanting into its end",
         CRect(0, 0, 971, 475)},
    });
}

// Left of the chains a thickness's leader crosses the length chain at its end's depth, kept off
// the rest of its span by the length written beside that chain, and that depth lay two units
// off the section's end: it ran on beside the extension line to its own line. Past the length
// chain it turns into its span, off the line, and runs level on to its end.
TEST_F(ScaleFigureRandomShaftTest, ALeaderKeptOffALengthsLabelTurnsIntoItsSpanPastTheChain)
{
    struct Case {
        ReplayedPane pane;
        const char* label;
    };
    const Case cases[] = {
        {{70, "seed 70: rectangular B 2.870 L 3.973 Ht 0.000 H 27.048",
          "a deep narrow rectangle: \"t = 6.0mm\" of the section past \"2763\"", CRect(0, 0, 1224, 490)},
         "\"t = 6.0mm\""},
        {{2214, "seed 2214: rectangular B 22.318 L 80.559 Ht 4.029 H 47.985",
          "a rectangle whose top lies 4 m down: \"t = 2.7mm\" of the section past its length", CRect(0, 0, 1253, 759)},
         "\"t = 2.7mm\""},
    };
    CPaintedTexts painted;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.pane.Replay());
        for (const std::string& fault : SideViewTellsFaults(painted, c.pane.pane, CSideViewTellsJudge::Leaders::Judged))
            EXPECT_FALSE(fault.find(c.label) != std::string::npos && fault.find("along the extension line") != std::string::npos)
                << c.pane.what << ": " << fault;
    }
}

// Where a spread level run would pass through a text, the leaders of its side of the ground run
// at their ends' depths, a unit or few apart: from one knee their steep slants met there, or
// crossed from one run to the next, and a reader could not tell which text is whose. Their
// knees still step away from the shaft, so the slants stay apart.
TEST_F(ScaleFigureRandomShaftTest, LeadersKeptAtTheirEndsDepthsStillStepTheirKnees)
{
    ExpectLeadersFollowed({
        {24, "seed 24: rectangular B 10.796 L 12.050 Ht -3.175 H 21.969",
         "a rectangle on one beam in a flat pane: \"t = 3.2mm\" and \"1000 @ 2 = 2000\" ending three units apart",
         CRect(0, 0, 1705, 464)},
        {1212, "seed 1212: rectangular B 15.416 L 19.508 Ht 0.000 H 32.757",
         "a deep rectangle in a short window: \"919\", \"t = 7.0mm\" and \"453\" ending three units apart",
         CRect(0, 0, 1506, 323)},
    });
}

// A column moved off a supports' distance's text beside its line stands out past where its
// stepped knees would take it: the knees stepped there unweighed, and the slant of the lowest
// band's leader, falling from the top of the column to its farther knee, ran through that text.
// Stepped knees are taken only where no leader then runs through a text; else they step less,
// or the leaders bend at the one knee whose slants keep clear of the texts.
TEST_F(ScaleFigureRandomShaftTest, KneesSteppedInAColumnMovedOffATextRunThroughNoText)
{
    ExpectEveryLabelTold({
        {709048, "seed 709048: rectangular B 46.092 L 99.999 Ht -5.139 H 43.200",
         "a squat rectangle whose top stands above the ground: \"t = 4.0mm\" led from the column's top through \"17936\"",
         CRect(0, 0, 636, 535)},
        {709048, "seed 709048: rectangular B 46.092 L 99.999 Ht -5.139 H 43.200", "the same in a larger pane",
         CRect(0, 0, 860, 703)},
    });
}

// Right of the shaft a band's length and thickness lead on to the wall, and the supports'
// distances to their line nearer the column. A band's thickness stood after a distance a row
// thin ending a few units above it, its length before: its leader passed between the ends of two
// distances a unit or two apart and touched one of them. Drawn up by its length, it passes above
// both.
TEST_F(ScaleFigureRandomShaftTest, TheLabelsOfABandLedOnToTheWallPassTheSupportsDistancesTogether)
{
    ExpectLeadersFollowed({
        {1052, "seed 1052: rectangular B 56.664 L 99.999 Ht 7.032 H 4.610",
         "a squat rectangle deep below the ground: \"t = 7.0mm\" between the ends of \"672\" and \"1630\"",
         CRect(0, 0, 963, 673)},
        {1052, "seed 1052: rectangular B 56.664 L 99.999 Ht 7.032 H 4.610", "the same in a short window",
         CRect(0, 0, 1303, 298)},
    });
}

// The two labels of a band led on to the wall stood apart in the column, a supports' distance
// ending in the band's span between them (the length led to the band's upper third, the
// thickness to its lower): the thickness's run passed that distance's end on the supports' line
// within a unit or two of the next distance's, through the first one's fan. Where that leaves
// fewer leaders too near, the thickness comes right after the length, both passing above the
// distances' ends.
TEST_F(ScaleFigureRandomShaftTest, TheLaterLabelOfABandJoinsTheOtherBeforeTheDistancesBetweenThem)
{
    ExpectLeadersFollowed({
        {2314, "seed 2314: oval B 31.434 L 31.472 Ht 2.734 H 2.064",
         "a squat oval on six beams: \"t = 1.6mm\" through the fan of \"445\", \"2064\" above it",
         CRect(0, 0, 502, 792)},
        {2943, "seed 2943: rectangular B 24.338 L 61.677 Ht 0.000 H 4.228",
         "a shallow rectangle: \"t = 6.0mm\" through the fan of \"995\", \"4228\" above it", CRect(0, 0, 1297, 613)},
        {3858, "seed 3858: rectangular B 27.194 L 58.741 Ht -3.331 H 17.274",
         "a top above the ground: \"t = 2.0mm\" through the fan of \"4574\", \"6000\" above it",
         CRect(0, 0, 1390, 550)},
        {5808, "seed 5808: oval B 40.060 L 47.023 Ht 29.088 H 8.664",
         "an oval deep below the ground in a tall pane: \"t = 4.0mm\" through the fan of \"1568\"",
         CRect(0, 0, 483, 996)},
    });
}

// A supports' distance whose end on the supports' line lay within a row of where a band's labels
// led on to the wall end stood after them in the column: its fan rose across their runs to it.
// It comes before them where that leaves fewer leaders too near, though its span does not reach a
// reader's gap above their end: its end above theirs where its span reaches there, else on its
// own row (a distance thinner than two rows), a row below theirs, their runs passing below it.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceEndingWithinARowOfABandsEndComesBeforeIt)
{
    ExpectLeadersFollowed({
        {851, "seed 851: rectangular B 11.414 L 20.193 Ht 0.000 H 1.413",
         "a shallow rectangle: \"454\" fanning up across the runs of \"413\" and \"t = 7.0mm\" to their row",
         CRect(0, 0, 892, 782)},
        {851, "seed 851: rectangular B 11.414 L 20.193 Ht 0.000 H 1.413", "the same in a flat pane",
         CRect(0, 0, 1393, 579)},
        {2149, "seed 2149: oval B 28.426 L 29.305 Ht 1.559 H 10.645",
         "an oval on six beams: \"610\" fanning up across the run of \"1500\" to its row", CRect(0, 0, 998, 717)},
        {557, "seed 557: oval B 78.589 L 79.028 Ht 0.000 H 37.364",
         "a wide oval: \"781\" fanning up across the run of \"2669\" to 4 units above its end",
         CRect(0, 0, 1365, 500)},
        {1401, "seed 1401: rectangular B 15.693 L 60.546 Ht 1.711 H 0.690",
         "a shallow band below the ground: \"409\", thinner than two rows, ending a row below \"690\"",
         CRect(0, 0, 1620, 601)},
        {1488, "seed 1488: oval B 1.982 L 27.348 Ht 0.000 H 13.396",
         "a narrow oval on ten beams: \"161\" ending where the upper of the labels of \"500\" is led",
         CRect(0, 0, 1430, 545)},
        {2912, "seed 2912: rectangular B 15.009 L 77.496 Ht 0.000 H 1.349",
         "a shallow rectangle: \"822\" ending a row below \"1000\" and \"t = 1.6mm\"", CRect(0, 0, 1293, 685)},
    });
}

// Two supports' distances may come before a band's labels, where only one of them has a leader
// too near theirs: moved together, the other (ending inside the band above, after its labels
// where it stood) came before that band and its fan rose across their runs. Only the one too
// near moves.
TEST_F(ScaleFigureRandomShaftTest, OnlyTheSupportsDistanceTooNearABandsLeadersComesBeforeIt)
{
    ExpectLeadersFollowed({
        {20359, "seed 20359: rectangular B 11.939 L 17.260 Ht 1.273 H 1.457",
         "a shallow rectangle below the ground: \"353\" a unit below the runs of \"457\" and \"t = 3.2mm\", "
         "\"46\" ending inside the band of \"1000\"",
         CRect(0, 0, 476, 415)},
    });
}

// A supports' distance standing right before a band's labels led on to the wall, its end below
// their runs (texts above the ground over a shaft at the ground, or a distance a row thin
// whose end the band's run passes a unit off): its fan fell across their runs, or their runs
// brushed its end. It comes right after them, their runs passing above its end.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceWhoseEndLiesBelowABandsRunsComesAfterIt)
{
    ExpectLeadersFollowed({
        {296, "seed 296: oval B 8.733 L 39.404 Ht 0.000 H 1.779",
         "a shallow oval on two struts: \"133\" falling across the runs of \"1779\" and \"t = 6.0mm\"",
         CRect(0, 0, 866, 903)},
        {296, "seed 296: oval B 8.733 L 39.404 Ht 0.000 H 1.779", "the same in a flat pane", CRect(0, 0, 1402, 458)},
        {2487, "seed 2487: rectangular B 9.438 L 38.582 Ht 1.571 H 2.751",
         "a rectangle on one beam: the run of \"2751\" a unit off the end of \"152\"", CRect(0, 0, 1568, 930)},
        {2092, "seed 2092: oval B 8.535 L 10.630 Ht 15.435 H 1.280",
         "an oval deep below the ground: \"415\" across the runs of \"780\" and \"t = 3.2mm\"",
         CRect(0, 0, 1128, 463)},
    });
}

// A supports' distance right before a band's length, the band's thickness further down past
// other distances: the band's labels brought together still ran level through the distance's
// end on the supports' line (the thickness's run), and the distance moved after the length
// alone left the thickness passing it. Together and the distance after both, every run of
// the band passes above its end. At the first windows.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceComesAfterABandsLabelsBroughtTogether)
{
    ExpectLeadersFollowed({
        {20316, "seed 20316: rectangular B 98.689 L 99.999 Ht 0.000 H 10.255",
         "a wide rectangle on two beams: \"t = 4.5mm\" running level through the end of \"834\"",
         CRect(0, 0, 476, 415)},
        {20799, "seed 20799: rectangular B 5.336 L 41.314 Ht 2.658 H 3.858",
         "a rectangle below the ground on two beams: \"3858\" running through the end of \"77\"",
         CRect(0, 0, 476, 433)},
        {22515, "seed 22515: oval B 1.652 L 23.716 Ht 1.076 H 7.437",
         "a narrow oval on eight beams: \"458\" and \"101\" ending a unit apart on the supports' line",
         CRect(0, 0, 476, 415)},
    });
}

// A supports' distance and a band's labels standing next to each other above the ground, both
// lifted over it into spans from the ground down, but apart in the column: the distances below
// the ground stood between them there, and the distance was never taken for one right before
// the band. Its fan fell across the band's runs to its end a unit below the ground line; it
// now comes right after the labels next to it on the page.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceComesAfterTheBandNextToItOnThePage)
{
    ExpectLeadersFollowed({
        {20750, "seed 20750: oval B 24.992 L 26.716 Ht 0.000 H 8.172",
         "a wide oval on many beams: \"1020\" falling across the run of \"t = 1.6mm\"", CRect(0, 0, 476, 433)},
        {41349, "seed 41349: rectangular B 4.540 L 25.298 Ht 0.000 H 1.464",
         "a shallow rectangle of one band: \"129\" falling across the runs of \"1464\" and \"t = 1.6mm\"",
         CRect(0, 0, 476, 415)},
        // Where the room keeps its texts in the column's order, a distance lifted over the ground
        // stands right before a thickness whose run lies below it: next to it on the page too.
        {24, "seed 24: rectangular B 10.796 L 12.050 Ht -3.175 H 21.969",
         "a rectangle 3 m below the ground in a flat pane: \"7610\" falling across the run of \"t = 3.2mm\"",
         CRect(0, 0, 1372, 276)},
    });
}

// The same the other way: a supports' distance right after a band's labels on the page, labels
// of the other side of the ground between them in the column, rose across their runs to its end
// a unit or two from theirs, with no depth between their neighbours' runs for them to pass it
// by. It comes before them by the page (of those too near them only, where moving every such
// distance parts no more).
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceComesBeforeTheBandNextToItOnThePage)
{
    ExpectLeadersFollowed({
        {42401, "seed 42401: oval B 12.333 L 45.980 Ht 0.000 H 0.651",
         "a shallow oval of one band: \"231\" rising across the runs of \"651\" and \"t = 3.2mm\"",
         CRect(0, 0, 476, 415)},
        {20096, "seed 20096: oval B 2.537 L 29.152 Ht 0.193 H 1.340",
         "a shallow oval on many beams: \"215\" rising across the runs of \"840\" and \"t = 2.0mm\"",
         CRect(0, 0, 476, 415)},
        {20096, "seed 20096: oval B 2.537 L 29.152 Ht 0.193 H 1.340", "the same in a taller pane",
         CRect(0, 0, 476, 433)},
    });
}

// A supports' distance right after a band's labels ending two or three rows below theirs, the
// end of the distance before them a unit or two above: the band's runs passed within a unit of
// one end or through the fan rising to the other, and no depth between their neighbours' runs
// kept clear of both. The distance, too near their leaders, comes before them, ending above them.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceEndingAFewRowsBelowABandsTooNearComesBeforeIt)
{
    ExpectLeadersFollowed({
        {21148, "seed 21148: rectangular B 10.514 L 61.053 Ht 0.000 H 42.237",
         "a deep rectangle on two beams: \"3207\" rising across the run of \"t = 4.0mm\"", CRect(0, 0, 476, 415)},
        {22644, "seed 22644: rectangular B 7.411 L 16.656 Ht 3.912 H 10.805",
         "a rectangle below the ground: \"315\" rising across the runs of \"805\" and \"t = 3.2mm\"",
         CRect(0, 0, 476, 415)},
        {62869, "seed 62869: oval B 19.189 L 19.215 Ht 0.000 H 3.004",
         "a wide oval on many beams: \"629\" rising across the runs of \"590\" and \"t = 6.0mm\"",
         CRect(0, 0, 476, 415)},
    });
}

// A supports' distance ending within a row of where the labels led on to the wall before it end,
// but whose span lies wholly below theirs (the distance below a band's foot, or below the shaft's
// top off the ground), stays after them: its text above theirs would read as the upper span.
TEST_F(ScaleFigureRandomShaftTest, ASupportsDistanceWhoseSpanLiesBelowABandsStaysAfterIt)
{
    ExpectNoFaultNaming("column out of span order", CSideViewTellsJudge::Leaders::NotJudged,
                        {
                            {3027, "seed 3027: rectangular B 5.422 L 40.333 Ht 0.264 H 4.264",
                             "a top 264 mm below the ground: \"179\" below it", CRect(0, 0, 696, 557)},
                            {4984, "seed 4984: rectangular B 11.818 L 60.333 Ht 0.643 H 2.495",
                             "a top 643 mm below the ground: \"237\" below it", CRect(0, 0, 908, 986)},
                            {4986, "seed 4986: rectangular B 89.340 L 99.481 Ht 0.000 H 11.596",
                             "a squat rectangle in a short window: \"312\" below the band of \"3046\"",
                             CRect(0, 0, 1561, 275)},
                            {5733, "seed 5733: rectangular B 65.391 L 99.999 Ht -8.837 H 19.842",
                             "a top far above the ground: \"100\" below the bands of \"500\" and \"327\"",
                             CRect(0, 0, 1123, 890)},
                        });
}

// A band's thickness led on to the wall at its span's middle crossed the supports' line two units
// above the end of the supports' distance next in the column, and the two ran side by side from
// there. Maximised on screens taller than 1200, where the plan's limit sets the scale, and on an
// upright screen. It passes above that distance's span instead.
TEST_F(ScaleFigureRandomShaftTest, ALeaderOnToTheWallPassesAboveTheNextSupportsDistance)
{
    const char* const shaft = "seed 3231: rectangular B 5.745 L 9.200 Ht 21.601 H 13.099";
    ExpectLeadersFollowed({
        {3231, shaft, "a deep rectangle on two beams: \"t = 5.3mm\" two units above the end of \"424\"",
         PaneOfWindow(3840, 2160)},
        {3231, shaft, "the same on a 1920 x 1200 screen turned upright", PaneOfWindow(1200, 1920)},
        {3231, shaft, "the same in a window 1300 high", PaneOfWindow(1920, 1300)},
    });
}

// A span a unit or two long shares its rows with its neighbours: its label in the column reads
// as its own only on a leader ending on the row its middle falls on, or strictly between its ends
// where it has a row there. The span from the ground up to a shaft's top ended on the ground line,
// and a supports' distance on the line it shares with the next one.
TEST_F(ScaleFigureRandomShaftTest, ThinSpansAreLedToTheirOwnRow)
{
    ExpectEveryLabelTold({
        {6, "seed 6: rectangular B 53.238 L 82.288 Ht -0.643 H 42.749",
         "a wide rectangle 643 mm above the ground: \"643\" led on to the ground line", CRect(0, 0, 901, 540)},
        {22, "seed 22: rectangular B 5.146 L 23.506 Ht 3.188 H 6.558",
         "a rectangle on one beam: the 38 mm between two supports led to the next distance's line",
         CRect(0, 0, 743, 836)},
        {141, "seed 141: rectangular B 5.911 L 10.569 Ht 0.000 H 36.594",
         "a rectangle on one beam: the 19 mm between two supports led to the next distance's line",
         CRect(0, 0, 1145, 582)},
        // A band's label led on to the wall takes its place before a supports' distance whose end
        // its span reaches up to: the distance's leader was then kept below the band's end, off
        // its own row.
        {1231, "seed 1231: rectangular B 98.141 L 99.999 Ht 18.921 H 3.059",
         "a wide rectangle on one beam: the 363 mm between two supports led below its row by the 1745 mm band",
         CRect(0, 0, 936, 935)},
        // The first leader of a column, kept below the top of its room's texts, which lay under
        // the ground where the column rose over it, left its own row for the other: the span a
        // unit above the ground was led on to the ground line, the total depth's end.
        {5060, "seed 5060: oval B 21.690 L 21.725 Ht -0.304 H 51.651",
         "an oval 304 mm above the ground: \"304\" led on to the ground line", CRect(0, 0, 1579, 538)},
        // A thin span's own row met a text on its way: its leader moved to its other row, the
        // line it shares with the band above.
        {5226, "seed 5226: rectangular B 5.959 L 7.061 Ht 1.752 H 32.108",
         "a rectangle in a short window: the 560 mm band's labels led on to the line above it",
         CRect(0, 0, 1148, 298)},
    });
}

// Below the first window's height a column rose over the ground, up beside a narrow plan, where
// a leader from there ran through the plan's width: a reader takes that leader for the width's.
// Such a column is taken only where its leaders run through no text.
TEST_F(ScaleFigureRandomShaftTest, AColumnRisingBesideThePlanRunsThroughNoTextOfThePlan)
{
    ExpectEveryLabelTold({
        {3233, "seed 3233: circular B 6.222 L 6.222 Ht 0.000 H 57.406",
         "a deep circle in a short window: \"9041\" led through \"6222\"", CRect(0, 0, 1185, 264)},
    });
}

// Spans thinner than a row share it: in the column their labels followed the order their rows
// were worked out in (a band's lengths before its thicknesses, the span down to the shaft's top
// below the distance after it, a band before the distance above it), so that a reader took the
// spans the wrong way round. They keep the order of their depths, the two labels of one span
// together.
TEST_F(ScaleFigureRandomShaftTest, LabelsOfSpansSharingARowFollowTheirDepthsInTheColumn)
{
    ExpectEveryLabelTold({
        {74, "seed 74: circular B 96.803 L 96.803 Ht 0.000 H 17.914",
         "a wide circle beside its plan: \"955\" above the 500 mm band's \"t = 7.0mm\" at the top",
         CRect(0, 0, 1578, 480)},
        {74, "seed 74: circular B 96.803 L 96.803 Ht 0.000 H 17.914",
         "a wide circle: bands of 361 and 500 mm on one row, \"500\" above \"t = 7.0mm\" of the band above",
         CRect(0, 0, 735, 667)},
        {106, "seed 106: oval B 25.682 L 26.250 Ht 3.051 H 0.900",
         "a squat oval on beams: the 27 mm between two supports above the 164 mm down to the first",
         CRect(0, 0, 486, 832)},
        // A band's label led on to the wall takes its place before a supports' distance whose end
        // its span reaches up to, but not where the band lies wholly below the distance, less
        // than a row below it.
        {1102, "seed 1102: oval B 15.669 L 21.221 Ht 0.000 H 10.632",
         "an oval on beams in a short window: \"1156\" and its thickness above the 67 mm between supports above it",
         CRect(0, 0, 1376, 267)},
        // A run of equal sections named once shares its row as well: it goes by its depths too.
        {21929, "seed 21929: rectangular B 98.335 L 99.999 Ht 0.000 H 13.541",
         "a squat rectangle: \"500 @ 2 = 1000\" above the thickness of the section above the run",
         CRect(0, 0, 498, 992)},
    });
}

// Supports' distances a unit or less apart, led to one point of their line, two of them alike
// ("33" and "33", "12" and "12"): the column stands in their spans' order, the upper text for the
// upper span, as a reader takes texts alike whose leaders end together.
TEST_F(ScaleFigureRandomShaftTest, TextsAlikeInAColumnReadAsTheirSpansInTheirOrder)
{
    ExpectEveryLabelTold({
        {60797, "seed 60797: oval B 78.499 L 87.060 Ht 4.705 H 0.506",
         "a squat oval on twelve beams, eleven supports within 350 mm: \"33\" above \"6\", \"2\", \"107\" and \"33\"",
         CRect(0, 0, 476, 415)},
        {42372, "seed 42372: oval B 4.186 L 20.978 Ht 0.123 H 1.614",
         "an oval 1.6 m deep on four beams: \"12\" above \"50\", \"35\", \"26\" and \"12\"", CRect(0, 0, 476, 415)},
        {40665, "seed 40665: oval B 27.318 L 30.506 Ht 0.000 H 1.647",
         "an oval 1.6 m deep, its last two supports and the bottom a millimetre apart: \"1\" above \"1\"",
         CRect(0, 0, 476, 415)},
    });
}

// Below the first window's height the column of callouts has no room, and the labels stand by
// their spans as they may: a section's length or thickness longer than its span, kept off the
// ground line or the next label, stood several units past its span's end, beside the next
// section as much as its own. What cannot stand by its own span gives way there; what stays
// reads as its own.
TEST_F(ScaleFigureRandomShaftTest, InAShortWindowALabelThatWouldStandBesideTheNextSpanGivesWay)
{
    ExpectEveryLabelTold({
        {239, "seed 239: rectangular B 1.555 L 1.588 Ht 0.049 H 7.515",
         "a small rectangle: \"2000\" and \"1000\" past their sections' ends", CRect(0, 0, 642, 242)},
        {1015, "seed 1015: oval B 1.606 L 4.181 Ht 0.000 H 66.236", "a deep oval: five lengths past their ends",
         CRect(0, 0, 1267, 251)},
        {119, "seed 119: oval B 5.437 L 5.500 Ht 0.000 H 64.699",
         "a deep oval: \"11000\", \"t = 4.0mm\" and \"t = 4.5mm\" past their bands' ends", CRect(0, 0, 737, 282)},
        {50, "seed 50: rectangular B 5.613 L 28.972 Ht 1.823 H 45.136",
         "a rectangle with a 500 mm top section: \"10000\" of the next past the shaft's top", CRect(0, 0, 768, 293)},
    });
}

// Below the first window's height a band's thickness with no room beside its span stood past the
// shaft's top on its line's leader, where the top lies far below the ground: beside the span from
// the ground down, its leader ending on that span's end as much as on its own, a reader takes it
// for that span's. Such a place reads as the other span's; the label takes another or gives way.
TEST_F(ScaleFigureRandomShaftTest, InAShortWindowALabelPastTheShaftsTopBelowTheGroundGivesWay)
{
    ExpectEveryLabelTold({
        {3573, "seed 3573: rectangular B 8.619 L 10.614 Ht 26.988 H 36.960",
         "a rectangle 27 m below the ground: \"t = 4.5mm\" of its top band past the top", CRect(0, 0, 1287, 313)},
        {3643, "seed 3643: rectangular B 9.011 L 14.050 Ht 26.477 H 4.463",
         "a rectangle 26.5 m below the ground in a flat window: \"t = 4.5mm\" past the top", CRect(0, 0, 1700, 266)},
        {3643, "seed 3643: rectangular B 9.011 L 14.050 Ht 26.477 H 4.463", "the same in a narrower window",
         CRect(0, 0, 1251, 303)},
    });
}

// Below the first window's height a label by its line that the column's leaders, drawn before it,
// cross wherever it stands there (the upright total depth of a side view 50 units deep, whose
// bands' leaders cross its line a few units apart; a supports' distance placed after the column,
// which the runs on to the wall pass on their way) stood with the leaders through it, though it
// fits its span. It gives way there, as a label with no place a reader sees clear does.
TEST_F(ScaleFigureRandomShaftTest, InAShortWindowALabelTheColumnsLeadersCrossGivesWay)
{
    ExpectEveryLabelTold({
        {2210, "seed 2210: rectangular B 12.071 L 85.475 Ht 0.000 H 19.153",
         "a squat rectangle under a long plan: the leaders left of the chains through \"19153\"",
         CRect(0, 0, 1216, 341)},
        {3059, "seed 3059: rectangular B 1.095 L 2.453 Ht 0.309 H 20.053",
         "a narrow rectangle on one beam: the runs on to the wall through the distance \"5830\"",
         CRect(0, 0, 1209, 283)},
    });
}

// A squat side view under a wide plan (its scale set by the plan) stands at the pane's bottom, a
// few dozen units tall: below the ground there is no room for a column of its labels, and they
// gave way. The column rises beside the plan, its leaders crossing the ground line beside the
// shaft, clear of the plan's texts and lines.
TEST_F(ScaleFigureRandomShaftTest, ASquatSideViewUnderAWidePlanKeepsEveryLabelInAColumnBesideThePlan)
{
    const RandomShaft shaft = SetRandomShaft(279, {});
    ASSERT_EQ(0u, shaft.description.rfind("seed 279: oval B 91.237 L 91.237 Ht 0.000 H 16.022", 0)) << shaft.description;
    const CRect pane(0, 0, 1226, 453);
    CPaintedTexts painted;
    for (const std::string& fault : PaintedPaneFaults(painted, pane, true)) ADD_FAILURE() << fault;
    CRecordingDC dc;
    ASSERT_TRUE(dc.Create());
    DrawScaleFigurePane(&dc, pane);
    const auto texts = CallsOf(dc.Drawing(), AfxDrawCall::Text);
    for (const char* t : {"715", "994", "762", "773", "t = 5.3mm", "t = 4.0mm", "t = 7.0mm", "t = 2.7mm", "t = 6.0mm"})
        EXPECT_TRUE(TextCall(texts, t)) << t << " left out";
}

// A rectangle on beams under a wide plan fills a narrow pane: the supports' dimensions stand right
// of the shaft, the pane leaves no room for a column beyond them nor left of the chains, and the
// labels of the short top sections gave way from the first window on. The column stands above
// the ground between the wall and the pane's edge, where the supports' line does not reach, its
// leaders crossing the ground line into the room between the wall and that line; the supports'
// distances that have a column of their own keep it beyond their line.
TEST_F(ScaleFigureRandomShaftTest, ASideViewFillingANarrowPaneKeepsItsColumnAboveTheGroundBesideTheWall)
{
    ExpectEveryLabelTold({
        {237, "seed 237: rectangular B 22.817 L 50.152 Ht 0.423 H 33.104",
         "a rectangle on one beam at the first window: the three top sections and the 423 mm down to the top",
         CRect(0, 0, 476, 415)},
        {237, "seed 237: rectangular B 22.817 L 50.152 Ht 0.423 H 33.104", "the same in a taller pane",
         CRect(0, 0, 493, 642)},
        {5143, "seed 5143: rectangular B 8.128 L 15.405 Ht 3.701 H 19.822",
         "a rectangle whose top lies 3.7 m down: its short top sections", CRect(0, 0, 497, 867)},
        {9415, "seed 9415: rectangular B 24.495 L 99.999 Ht 3.924 H 8.763",
         "a squat rectangle whose supports' distances stand in their own column: the span down to the top and "
         "the first section",
         CRect(0, 0, 479, 897)},
    });
}

// A rectangle on beams whose plan fills a pane under 500 units wide: left of the chains there is
// room for the liner plate's labels, but beyond the supports' line none for a column of their
// distances, nor for the whole column above the ground; the labels gave way. The supports'
// distances stand in a tight column right after their line, a millimetre off it.
TEST_F(ScaleFigureRandomShaftTest, ANarrowPanesSupportsDistancesStandInATightColumnBeyondTheirLine)
{
    ExpectEveryLabelTold({
        {3299, "seed 3299: rectangular B 30.466 L 99.999 Ht 3.841 H 65.531",
         "a squat rectangle on two beams: its thin sections near the bottom, \"501\" and \"2354\"",
         CRect(0, 0, 484, 948)},
        {9329, "seed 9329: rectangular B 18.696 L 51.043 Ht -7.581 H 50.424",
         "a rectangle whose top stands above the ground: \"525\" and its thickness, the last section's \"2990\"",
         CRect(0, 0, 495, 950)},
        {9046, "seed 9046: rectangular B 72.638 L 99.999 Ht -0.144 H 2.233",
         "a rectangle a few units deep: nine supports' distances in three rows", CRect(0, 0, 488, 776)},
    });
}

// A squat rectangle on beams under a wide plan whose supports lie within a few units of depth:
// beyond their line the pane has room for a tight column of three
// figures' distances only, and below the ground too little for all eleven; they gave way. The
// tight column rises up beside the plan, its texts stepping over the ground line.
TEST_F(ScaleFigureRandomShaftTest, ASquatSideViewsTightSupportsColumnRisesBesideThePlan)
{
    ExpectEveryLabelTold({
        {21414, "seed 21414: rectangular B 16.798 L 21.507 Ht 0.000 H 4.056",
         "a rectangle 4 m deep on two beams at the first window: eleven supports' distances in 45 units",
         CRect(0, 0, 476, 415)},
        // Thin distances whose leaders touch at one point of their line ended apart along their
        // row like a comb, 3 units each, past the knee two units off the line and into the
        // texts, where a reader takes each leader's end on the line for the row next to its own.
        // The comb is not taken where it would reach the texts.
        {21868, "seed 21868: rectangular B 24.348 L 32.854 Ht 3.306 H 2.433",
         "a rectangle 2.4 m deep, its top 3.3 m down, at the first window: \"78\" and \"38\" in a comb into the "
         "texts",
         CRect(0, 0, 476, 415)},
        // The same where the pane leaves room beyond the line for four figures: the column a
        // millimetre off it rose no higher than the plan's dimensions' foot, a row or two short.
        {320044, "seed 320044: rectangular B 86.040 L 99.999 Ht 0.000 H 19.649",
         "ten distances under an 86 m wide plan: \"927\" and \"1953\"", CRect(0, 0, 476, 415)},
        {341152, "seed 341152: rectangular B 87.120 L 99.999 Ht 0.000 H 10.049",
         "fourteen distances in 24 units under an 87 m wide plan", CRect(0, 0, 476, 415)},
    });
}

// A squat rectangle on beams under a wide plan: its ten sections' labels fill more than the
// room left of the chains below the side view's title, the widest text is a unit too wide for
// that room, and no room right of the shaft holds them clear of the plan; every label the column
// holds gave way. The column stands left of the chains up beside the plan, stepping over the title.
TEST_F(ScaleFigureRandomShaftTest, ASquatSideViewsColumnRisesPastTheSideViewsTitle)
{
    ExpectEveryLabelTold({
        {9821, "seed 9821: rectangular B 22.974 L 35.710 Ht -0.318 H 26.955",
         "a rectangle 318 mm above the ground whose bottom sections are 1-5 units thick", CRect(0, 0, 490, 459)},
    });
}

// A rectangle on beams whose side view fills the first window's pane across: beyond the supports'
// line there is no room for their column, left of the chains none, and the supports' distances
// that find no room beside their spans gave way, with the span from the ground down to the top.
// The column stands below the side view, its leaders rising between the wall and the supports'
// line.
TEST_F(ScaleFigureRandomShaftTest, ASideViewFillingThePaneAcrossKeepsItsColumnBelowIt)
{
    ExpectEveryLabelTold({
        {20334, "seed 20334: rectangular B 21.943 L 99.999 Ht -2.069 H 62.942",
         "a rectangle on two beams at the first window: \"1360\" and \"280\" between supports", CRect(0, 0, 476, 415)},
        {20341, "seed 20341: rectangular B 19.707 L 97.165 Ht 3.075 H 54.674",
         "a rectangle at the first window: the span down to the top and three supports' distances",
         CRect(0, 0, 476, 415)},
    });
}

// A rectangle on beams in the first window's pane whose supports' distances hold a room by their
// line or below the side view, and no room holds the liner plate's labels with them: the
// labels without room beside their bands gave way. They take a room of their own then, the
// supports keeping theirs: below the side view right of the wall, where the supports' column
// stands beyond their line (a side view a few units deep filling the pane across, "t = 5.3mm" too
// wide for the room left of the chains)...
TEST_F(ScaleFigureRandomShaftTest, TheLinerPlatesLabelsStandBelowTheSideViewBesideTheSupportsColumn)
{
    ExpectEveryLabelTold({
        {20295, "seed 20295: rectangular B 7.641 L 57.931 Ht 0.000 H 2.671",
         "a side view 13 units deep under a long plan: \"754\" and \"t = 5.3mm\" of its top band",
         CRect(0, 0, 476, 415)},
    });
}

// ... or left of the chains up past the side view's title, where the supports' column stands
// below the side view (the pane beyond their line too narrow for it).
TEST_F(ScaleFigureRandomShaftTest, TheLinerPlatesLabelsRisePastTheTitleWhileTheSupportsStandBelow)
{
    ExpectEveryLabelTold({
        {20650, "seed 20650: rectangular B 8.845 L 48.465 Ht 0.000 H 31.385",
         "a side view filling the pane across: four lengths and five thicknesses", CRect(0, 0, 476, 415)},
        {22049, "seed 22049: rectangular B 29.761 L 99.999 Ht 4.071 H 56.160",
         "a rectangle 4 m below the ground: the span down to its top and nine labels of its bands",
         CRect(0, 0, 476, 415)},
    });
}

// Where neither room kept for last holds the liner plate's labels whole (left of the chains too
// narrow for a thickness, below the side view too short for them all), they gave way. They split
// between the two: the lengths past the title and the thicknesses below the side view (a side
// view filling the pane across, thin bands at its top), or the top bands' labels past the title
// and the rest below (a thickness by the ground symbol at the pane's edge).
TEST_F(ScaleFigureRandomShaftTest, TheLinerPlatesLabelsSplitBetweenTheRoomsKeptForLast)
{
    ExpectEveryLabelTold({
        {21603, "seed 21603: rectangular B 19.557 L 99.999 Ht 0.000 H 56.417",
         "a side view filling the pane across: five lengths and six thicknesses", CRect(0, 0, 476, 415)},
        {20653, "seed 20653: rectangular B 18.818 L 99.999 Ht 0.000 H 32.717",
         "eight bands in the side view's top few units: their lengths and thicknesses", CRect(0, 0, 476, 415)},
        {20448, "seed 20448: rectangular B 27.251 L 99.999 Ht 0.000 H 38.053",
         "eight bands in a side view's top 42 units, the left room's thickness by the ground symbol",
         CRect(0, 0, 476, 415)},
        {20425, "seed 20425: rectangular B 98.597 L 99.999 Ht 0.000 H 10.625",
         "a squat rectangle under a square plan: its one band's length and thickness", CRect(0, 0, 476, 415)},
    });
}

// Where the supports' distances stand in a column beyond their line and the others beside the
// wall, the two columns' texts stood end to end and read as one, and a supports' leader ran
// through a text of the other: the wall's room is taken so only where the two stand apart.
TEST_F(ScaleFigureRandomShaftTest, TheColumnBesideTheWallKeepsApartFromTheSupportsColumn)
{
    ExpectEveryLabelTold({
        {1122, "seed 1122: rectangular B 44.920 L 99.999 Ht 0.212 H 46.410",
         "a rectangle on two beams in a short window: \"725\" end to end with \"t = 6.0mm\"", CRect(0, 0, 967, 268)},
        {5110, "seed 5110: oval B 84.404 L 99.999 Ht 0.000 H 23.513",
         "a wide oval in a short window: the run's label end to end with a supports' distance",
         CRect(0, 0, 1752, 275)},
    });
}

// A side view a metre deep under a plan tens of metres wide: the liner plate's labels stand
// beside the wall above the ground and the supports' distances up beside the plan, their leaders
// crossing the ground line to the supports' line a few units from the wall. The two columns were
// taken apart as first laid out, but the leaders then spread for a reader (lifted over the
// ground, packed a least pitch apart, their ends stepped along a row) moved the wall's column out
// past the supports' line, where the distances' leaders from above ran through a thickness: a
// reader takes that thickness for the distance's. A plan whose leaders part the columns so is not
// taken for its leaders' sake.
TEST_F(ScaleFigureRandomShaftTest, LeadersSpreadForAReaderKeepTheColumnBesideTheWallApart)
{
    ExpectEveryLabelTold({
        {40394, "seed 40394: oval B 3.640 L 62.597 Ht 0.000 H 1.160",
         "an oval 1.16 m deep under a plan 62.6 m long in the first window: \"288\" across \"t = 6.0mm\"",
         CRect(0, 0, 476, 415)},
        {5575, "seed 5575: rectangular B 70.793 L 99.999 Ht 0.000 H 1.078",
         "a rectangle 1.08 m deep under a plan 100 m long: \"14\" across \"t = 3.2mm\"",
         CRect(0, 0, 1509, 944)},
        {5575, "seed 5575: rectangular B 70.793 L 99.999 Ht 0.000 H 1.078", "the same in a flat window",
         CRect(0, 0, 1007, 452)},
        {5575, "seed 5575: rectangular B 70.793 L 99.999 Ht 0.000 H 1.078", "the same in an upright window",
         CRect(0, 0, 546, 766)},
        {2965, "seed 2965: rectangular B 53.133 L 99.999 Ht 0.329 H 0.567",
         "a rectangle 0.57 m deep in a short window: \"2\" across \"t = 7.0mm\"", CRect(0, 0, 796, 255)},
    });
}

// Where the column beyond the supports' line leaves leaders a reader cannot follow, the liner
// plate's labels may stand above the ground beside the wall instead. In wide panes they stood
// there above the supports' distances written beside their line, across from them: a reader
// took the texts for one column and read the thicknesses before the distances of spans above
// theirs (there their runs lay well below their ends, too). Taken only where no text stands
// below them so and no leader turns back up into its end.
TEST_F(ScaleFigureRandomShaftTest, LabelsAboveTheGroundBesideTheWallStandAboveNoOtherText)
{
    ExpectEveryLabelTold({
        {70, "seed 70: rectangular B 2.870 L 3.973 Ht 0.000 H 27.048",
         "a deep narrow rectangle on one beam: its thicknesses above \"723\" beside the supports' line",
         CRect(0, 0, 1593, 464)},
        {229, "seed 229: rectangular B 81.698 L 99.999 Ht 11.907 H 52.809",
         "a wide rectangle whose top lies 12 m down: its thicknesses above \"1663\"", CRect(0, 0, 600, 1011)},
    });
}

// Those labels' leaders come down from above the ground into their spans. Where the runs were
// spread apart below the ground, one ran level several units below its end and turned back up
// into it, a hook a reader follows past the span first; that way is not taken there.
TEST_F(ScaleFigureRandomShaftTest, LeadersFromAboveTheGroundBesideTheWallTurnNoHookIntoTheirEnds)
{
    const ReplayedPane c{253, "seed 253: rectangular B 10.224 L 53.279 Ht 3.701 H 5.567",
                         "a squat rectangle on one beam: \"t = 3.2mm\" led from above the ground", CRect(0, 0, 811, 726)};
    ASSERT_TRUE(c.Replay());
    CRecordingDC dc;
    ASSERT_TRUE(dc.Create());
    DrawScaleFigurePane(&dc, c.pane);
    for (const RecordedDrawCall& leader : CallsOf(dc.Drawing(), AfxDrawCall::Polyline)) {
        const CPoint from = leader.points.front(), end = leader.points.back();
        if (from.y >= end.y) continue;
        for (const CPoint& p : leader.points)
            EXPECT_LE(p.y, end.y + 3) << c.what << ": the leader from " << from.x << "," << from.y << " to " << end.x
                                      << "," << end.y << " runs below its end at " << p.x << "," << p.y;
    }
}

// Left of the chains the column's leaders run level across the total depth's line, whose label
// is placed after them: where they crossed it a unit or few apart about its middle, the label
// found no place between them and stood across one. The leaders leave it room along its line,
// nearest its middle where every span lets its leader end outside that room, off the extension
// lines at the span's ends; and the row of a span thinner than two rows, where its leader ends
// whatever the room, lies outside it too (at the first windows the label stood across such a
// leader where the room was found about it).
TEST_F(ScaleFigureRandomShaftTest, TheColumnsLeadersLeaveTheTotalDepthRoomAlongItsLine)
{
    ExpectEveryLabelTold({
        {9849, "seed 9849: rectangular B 22.848 L 90.569 Ht 0.000 H 32.815",
         "a rectangle on two beams: five leaders across \"32815\"", CRect(0, 0, 753, 524)},
        {2018, "seed 2018: rectangular B 11.525 L 87.874 Ht 0.000 H 62.690",
         "a rectangle of ten sections with rings: a leader across \"62690\"", CRect(0, 0, 609, 981)},
        {9447, "seed 9447: rectangular B 64.743 L 99.999 Ht -9.234 H 38.960",
         "a rectangle whose top stands above the ground: a leader across \"29726\"", CRect(0, 0, 1111, 896)},
        {41892, "seed 41892: rectangular B 15.217 L 40.136 Ht 0.000 H 22.082",
         "a rectangle with rings: a 500 mm band's leader across \"22082\"", CRect(0, 0, 476, 415)},
        {41892, "seed 41892: rectangular B 15.217 L 40.136 Ht 0.000 H 22.082",
         "the same in the window as the program opens", CRect(0, 0, 476, 433)},
        {41374, "seed 41374: rectangular B 60.463 L 99.999 Ht 4.595 H 27.605",
         "a wide plan over a squat side view: thin bands' leaders about the middle of \"32200\"",
         CRect(0, 0, 476, 415)},
    });
}

// A shallow shaft's total depth, longer than its span, stood below the bottom line on its line's
// run past the end, where it reads as nothing's depth: it is written across beside its line,
// centred on its span on a short leader, wherever the span is as deep as the text is tall (the
// leader's way kept short of the line's own arrowheads, which meet at the middle of so short a
// span). A span shorter than the text is tall, between the ground's face and the bottom's, has
// it out past the extension lines' reach below (or above) the span, on a leader that leaves the
// line's middle level and turns to it; it stood below the bottom line on no leader.
TEST_F(ScaleFigureRandomShaftTest, AShallowShaftsTotalDepthIsWrittenAcrossBesideItsSpan)
{
    ExpectEveryLabelTold({
        {9352, "seed 9352: circular B 16.077 L 16.077 Ht 0.000 H 1.421",
         "a wide circle 1.4 m deep: \"1421\" below the bottom line", CRect(0, 0, 529, 1001)},
        {9352, "seed 9352: circular B 16.077 L 16.077 Ht 0.000 H 1.421", "the same in a wider pane",
         CRect(0, 0, 1000, 988)},
        {9552, "seed 9552: rectangular B 16.205 L 99.999 Ht 0.000 H 2.244",
         "a rectangle 100 m long, 2.2 m deep, its side view 5 units deep: \"2244\" below the bottom line",
         CRect(0, 0, 1742, 789)},
        {9552, "seed 9552: rectangular B 16.205 L 99.999 Ht 0.000 H 2.244", "the same in a narrower pane",
         CRect(0, 0, 749, 794)},
        {9790, "seed 9790: rectangular B 88.316 L 99.999 Ht 1.724 H 2.488",
         "a rectangle 100 m long, its top below the ground, in a flat pane: \"4212\" below the bottom line",
         CRect(0, 0, 1543, 493)},
        // Its place across between the span's ends, by the ground's symbol, not clear: it stood
        // on its line's run below the bottom line; it stands across past its span as on a span
        // shorter than the text is tall.
        {20229, "seed 20229: circular B 46.626 L 46.626 Ht 3.835 H 0.587",
         "a circle 46 m across, 4.4 m deep, its top 3.8 m down, at the first window: \"4422\" below the bottom line",
         CRect(0, 0, 476, 415)},
    });
}

// A squat rectangle on beams under a wide plan, its supports within a few units of depth: beyond
// their line the pane has no room for a column of distances of four figures, and those with no
// room beside their spans gave way. They stand across beside their line, centred on their spans
// on short leaders where those are as deep as the text is tall, else just above or below them;
// one of five figures, with no room beyond the line, between the line and the wall.
TEST_F(ScaleFigureRandomShaftTest, SupportsDistancesWithNoColumnStandAcrossBesideTheirLine)
{
    ExpectEveryLabelTold({
        {62985, "seed 62985: rectangular B 59.316 L 99.999 Ht 8.648 H 26.227",
         "a rectangle whose top lies 8.6 m down, at the first window: \"10567\", \"4226\", \"1954\", \"2177\"",
         CRect(0, 0, 476, 415)},
    });
    // Its distances a unit or less long keep a column of their own beyond the line
    // (AtTheFirstWindowDistancesGivingWayByTheirLineKeepAColumnBeyondIt).
    const ReplayedPane squat{20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
                             "a squat rectangle under a 100 m plan at the first window", CRect(0, 0, 476, 415)};
    for (const char* label : {"\"5507\"", "\"5781\"", "\"2695\"", "\"1543\""})
        ExpectNoFaultNaming(label, CSideViewTellsJudge::Leaders::NotJudged, {squat});
}

// Supports' distances a few units long written across beside their line. Just past its span,
// where its text is taller than the span is deep, "1484" was weighed for a text on it but not
// for the ink of "2698", the span above, written upwards: that ink stands a unit past its box's
// end, and the two texts touched. It keeps that unit off such a text's ends, and still stands
// right against the texts written across beside it (20616, whose distances stand so).
// Written across between the line and the wall, "1847" stands on a leader from its line: the
// next span's "8039", placed after it inside the shaft on a leader along an extension line,
// stood as near that leader as its own line and read as 1847's span. The leader now counts as
// one of 1847's lines for the labels placed after it.
TEST_F(ScaleFigureRandomShaftTest, ADistanceWrittenAcrossKeepsOffTheTextsAboutItAndReadsFromItsLeader)
{
    ExpectEveryLabelTold({
        {606264, "seed 606264: rectangular B 48.700 L 99.999 Ht 0.000 H 27.431",
         "a squat rectangle in a short window: \"1484\" across right under \"2698\"",
         CRect(0, 0, 482, 373)},
        {702341, "seed 702341: rectangular B 63.305 L 99.999 Ht 1.065 H 37.385",
         "a squat rectangle at the first window: \"8039\" by the leader of \"1847\", written across",
         CRect(0, 0, 476, 415)},
        {20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
         "a squat rectangle under a 100 m plan at the first window: \"2695\" across between texts across",
         CRect(0, 0, 476, 415)},
    });
    ExpectLeadersFollowed({{20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
                            "the same: its distances' leaders", CRect(0, 0, 476, 415)}},
                          CSideViewTellsJudge::Leaders::Judged);
}

// The total depth of a squat side view whose column of callouts stands left of the chains: the
// column's leaders cross its line at every depth (its bands too thin to leave it the room
// along it), and written across beside its line it would stand on them. It stood on its line's
// run above the ground, or along its line with a leader through it; it stands across below the
// bottom line, on a short leader from its line's lower end, where nothing of the figure stands.
TEST_F(ScaleFigureRandomShaftTest, ATotalDepthCrossedByTheColumnsLeadersStandsBelowTheBottomLine)
{
    ExpectEveryLabelTold({
        {42944, "seed 42944: rectangular B 90.765 L 92.322 Ht 0.000 H 25.647",
         "a squat rectangle under a 92 m plan at the first window: \"25647\" above the ground", CRect(0, 0, 476, 415)},
        {42944, "seed 42944: rectangular B 90.765 L 92.322 Ht 0.000 H 25.647",
         "the same in the window as the program opens", CRect(0, 0, 476, 433)},
        {21186, "seed 21186: rectangular B 81.883 L 99.999 Ht 4.425 H 24.964",
         "a squat rectangle whose top lies 4.4 m down: \"29389\" above the ground", CRect(0, 0, 476, 415)},
        {60327, "seed 60327: rectangular B 3.062 L 18.337 Ht 0.000 H 7.327",
         "a rectangle of nine sections 5-10 units long: a leader through \"7327\"", CRect(0, 0, 476, 415)},
        {21417, "seed 21417: rectangular B 25.092 L 99.999 Ht 0.000 H 38.835",
         "a rectangle under a 100 m plan: a leader through \"38835\"", CRect(0, 0, 476, 415)},
        {41892, "seed 41892: rectangular B 15.217 L 40.136 Ht 0.000 H 22.082",
         "a rectangle under a 40 m plan: a leader through \"22082\"", CRect(0, 0, 476, 433)},
    });
}

// A band's thickness drawn up before a thin supports' distance where the band's length stands
// right before that distance: in this shallow rectangle the length then came first of all, a
// second thin distance between, and the thickness drawn up ended below the first distance's end
// with its text above, their leaders crossing. It is drawn up only where its length still stands
// right before the distance once the others have come first.
TEST_F(ScaleFigureRandomShaftTest, AThicknessIsDrawnUpOnlyRightAfterItsLength)
{
    ExpectLeadersFollowed({
        {1298, "seed 1298: rectangular B 3.404 L 6.000 Ht 5.583 H 0.850",
         "a shallow rectangle of one band: \"t = 2.7mm\" across the leader of \"43\"", CRect(0, 0, 1279, 429)},
    });
}

// A supports' distance whose span reaches well above a band's end, drawn below that band's labels:
// in this shallow rectangle the band's runs passed the supports' line below the distance's end,
// and the distance's leader, its run below theirs, fanned back up across both to its end. The
// distance comes first where that leaves fewer leaders too near, its leader ending above the
// band's, whose runs pass below.
TEST_F(ScaleFigureRandomShaftTest, ADistanceReachingAboveABandsEndComesBeforeItsLabels)
{
    ExpectLeadersFollowed({
        {88, "seed 88: rectangular B 5.612 L 37.068 Ht 3.262 H 1.780",
         "a shallow rectangle: \"1762\" fanning up across the runs of \"978\" and \"t = 1.6mm\"",
         CRect(0, 0, 1305, 780)},
        {88, "seed 88: rectangular B 5.612 L 37.068 Ht 3.262 H 1.780", "the same in a taller pane",
         CRect(0, 0, 1125, 960)},
    });
}

// Where the room is tight, a leader whose fan sweeps past the ends of others leaves its end level
// first. After the runs were packed again off the lines they would run along, the fans kept the
// lengths worked out for the runs as they were: in this squat rectangle the runs packed below the
// ground fanned back up to it and ran a hundred units and more along the ground line. The fans
// follow the runs as packed.
TEST_F(ScaleFigureRandomShaftTest, FansFollowTheRunsPackedOffTheLines)
{
    ExpectNoLeaderAlongTheGroundLine({
        {1245, "seed 1245: rectangular B 90.957 L 99.999 Ht 0.000 H 7.957",
         "a squat rectangle of short sections: ten leaders fanning out below the ground", CRect(0, 0, 903, 993)},
    });
}

// The span from the ground down (or up) to the shaft's top, too short for its label beside it,
// is led to from a column left of the chains: its leader ends a unit or two off the ground line
// and ran level there along that line for tens of units, which a reader took for the ground line
// doubled. It runs level a reader's gap off the ground and fans into its end.
TEST_F(ScaleFigureRandomShaftTest, TheLeaderToTheShaftsTopLeavesTheGroundLineAtOnce)
{
    ExpectNoLeaderAlongTheGroundLine({
        {1035, "seed 1035: rectangular B 12.562 L 15.590 Ht 0.210 H 27.087",
         "a rectangle whose top lies two units below the ground", CRect(0, 0, 492, 445)},
        {1014, "seed 1014: rectangular B 26.420 L 38.985 Ht -1.188 H 39.004",
         "a rectangle whose top stands above the ground", CRect(0, 0, 1375, 458)},
        {1195, "seed 1195: rectangular B 34.749 L 69.404 Ht 0.676 H 30.433",
         "a rectangle whose text stands well below its top", CRect(0, 0, 896, 496)},
        {1237, "seed 1237: oval B 11.601 L 21.048 Ht 0.281 H 25.971", "an oval whose top lies below the ground",
         CRect(0, 0, 1407, 534)},
    });
}

// The top's span a few units thin with the next span ending a few units below it: the top's
// leader, run a reader's gap off the ground, passed a unit off the next span's end on its way
// to the wall, where at their ends the two had kept a reader's gap. Where leaving the ground at
// once brings leaders too near each other, they keep to their ends.
TEST_F(ScaleFigureRandomShaftTest, TheLeaderToTheShaftsTopKeepsOffTheNextSpansEnd)
{
    ExpectLeadersFollowed({
        {4157, "seed 4157: rectangular B 5.689 L 24.005 Ht 0.000 H 26.521",
         "a deep rectangle whose top section is 310 mm", CRect(0, 0, 860, 703)},
        {4157, "seed 4157: rectangular B 5.689 L 24.005 Ht 0.000 H 26.521",
         "the same in a narrow tall pane", CRect(0, 0, 576, 918)},
    });
}

// Right of the shaft the leaders run level from the wall out past the supports' line, and a
// supports' extension line runs over the same stretch: a run at its end's depth, or spread
// about its neighbours' ends, lay a unit or two beside that line for 70 units and more, which a
// reader took for the line doubled. Packing every run of the column again off the lines brought
// others too near each other; the run alone moves to the nearest depth between its neighbours
// that keeps a reader's gap off the line, its end with it where its span reaches there, the two
// labels of one span sharing their run together.
TEST_F(ScaleFigureRandomShaftTest, ARunToTheWallLeavesTheSupportsExtensionLine)
{
    ExpectNoLeaderAlong("the extension line", {
        {53, "seed 53: rectangular B 6.744 L 39.190 Ht 0.171 H 20.617",
         "five leaders fanning up from two bands at the bottom, a strut's line among their runs",
         CRect(0, 0, 1560, 822)},
        {19, "seed 19: oval B 4.068 L 20.364 Ht 0.555 H 19.404",
         "both labels of a top band three units thin, on one run two units under the shaft's top",
         CRect(0, 0, 1451, 663)},
        {39, "seed 39: oval B 15.087 L 31.013 Ht 0.611 H 48.280", "a band's thickness ending on a strut's depth",
         CRect(0, 0, 1176, 418)},
        {43, "seed 43: oval B 7.937 L 7.970 Ht 0.000 H 0.766",
         "a shaft 0.766 m deep, its one band's leader passing four supports' distances", CRect(0, 0, 1256, 476)},
    });
}

// The shaft's top two or three units below the ground, with a supports' extension line at its
// depth: no level run below the ground keeps a reader's gap off both lines, and the leader to
// the top ran along the ground line for a hundred units. Its label stands above the ground
// instead, its leader crossing the ground line into its span.
TEST_F(ScaleFigureRandomShaftTest, TheLabelOfATopJustBelowTheGroundStandsAboveIt)
{
    ExpectNoLeaderAlongTheGroundLine({
        {1041, "seed 1041: rectangular B 18.478 L 36.074 Ht 0.787 H 17.266",
         "a rectangle in a narrow pane, its top 787 mm down", CRect(0, 0, 503, 596)},
        {1284, "seed 1284: rectangular B 13.168 L 77.970 Ht 1.185 H 13.477",
         "a rectangle on one beam, its top 1185 mm down", CRect(0, 0, 983, 557)},
        {39, "seed 39: oval B 15.087 L 31.013 Ht 0.611 H 48.280", "a deep oval on twelve beams",
         CRect(0, 0, 1176, 418)},
    });
}

// A rectangle on beams whose side view fills the first window's pane across, under a plan that
// sets its scale: beyond the supports' line the tight column had a unit or three too few for a
// distance of four figures, and no other room held the column: every label with no room beside
// its span went missing (the supports' distances, the span down to the shaft's top, the short
// sections' lengths and thicknesses), or stood by its span where it read as the next one's. The
// supports' distances stand in a column tighter still, their knees two units off their line, the
// liner plate's labels left of the chains.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheSupportsDistancesFindATighterColumnBeyondTheirLine)
{
    ExpectEveryLabelTold({
        {22675, "seed 22675: rectangular B 58.637 L 99.999 Ht 1.942 H 14.095",
         "ten supports' distances and the 1942 mm down to the top", CRect(0, 0, 476, 415)},
        {20674, "seed 20674: rectangular B 23.715 L 85.829 Ht 1.850 H 41.344",
         "the 1850 mm down to the top and a 491 mm section", CRect(0, 0, 476, 415)},
        {20858, "seed 20858: rectangular B 18.323 L 53.212 Ht 23.092 H 7.023",
         "a 547 mm top section 23 m down: \"t = 6.0mm\" beside the span down to the top", CRect(0, 0, 476, 415)},
        {22983, "seed 22983: rectangular B 24.958 L 46.270 Ht 0.000 H 18.861",
         "a 436 mm section among long ones", CRect(0, 0, 476, 415)},
    });
}

// Where the left has no room for the liner plate's labels either (too narrow for a thickness
// beside a side view filling the pane), they stand beside the wall above the ground and the
// supports' distances in the tight column beyond their line; but not where a label above the
// ground would stand above a supports' distance across from it, which a reader takes for a
// column in the wrong order.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheLinerPlatesLabelsStandBesideTheWallWithTheTightColumn)
{
    ExpectEveryLabelTold({
        {20425, "seed 20425: rectangular B 98.597 L 99.999 Ht 0.000 H 10.625",
         "a rectangle 100 m long, 10.6 m deep, in one section: its length and thickness", CRect(0, 0, 476, 415)},
    });
    ExpectNoFaultNaming("column out of span order", CSideViewTellsJudge::Leaders::NotJudged,
                        {{20927, "seed 20927: rectangular B 87.473 L 99.999 Ht 0.000 H 21.893",
                          "a rectangle 100 m long: its bands' labels above the ground over two distances",
                          CRect(0, 0, 476, 415)}});
}

// A side view filling the first window's pane across, with supports right of the shaft: the
// room left of the chains was too narrow for a thickness, the room above the ground too short,
// and the liner plate's labels of the thin bands went missing. They now stand right of the wall
// below the ground, short of the supports' labels and stepping over the supports' lines, their
// leaders short into the wall.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheLinerPlatesLabelsStandRightOfTheWallBelowTheGround)
{
    ExpectEveryLabelTold({
        {20389, "seed 20389: rectangular B 2.625 L 14.718 Ht 0.462 H 12.387",
         "a long narrow rectangle: thin bands at its top and foot", CRect(0, 0, 476, 415)},
        {22479, "seed 22479: rectangular B 11.450 L 66.409 Ht -6.264 H 49.144",
         "a rectangle above the ground: six bands between two supports", CRect(0, 0, 476, 415)},
        {21770, "seed 21770: rectangular B 14.122 L 85.070 Ht 4.045 H 58.266",
         "a rectangle 85 m long: every band's thickness", CRect(0, 0, 476, 415)},
    });
    ExpectLeadersFollowed({{21770, "seed 21770: rectangular B 14.122 L 85.070 Ht 4.045 H 58.266",
                            "a rectangle 85 m long: ten leaders into the wall", CRect(0, 0, 476, 415)}},
                          CSideViewTellsJudge::Leaders::Judged);
}

}  // namespace

// Left of the shaft, spans a few units thin one below the other ended their leaders a unit or two
// apart on the length and thickness lines, between extension lines as near: run level at their
// ends' depths, the leaders bunched, touched where one passed the other's end, and the thickness
// leaders ran along the extension lines across the length chain. As a group they now leave their
// ends at spread depths and enter their spans at a slant or over their last units only.
TEST_F(ScaleFigureRandomShaftTest, LeadersOfThinSpansStackedByTheLinesFanOutLeftOfTheShaft)
{
    ExpectLeadersFollowed(
        {
            {70, "seed 70: rectangular B 2.870 L 3.973 Ht 0.000 H 27.048",
             "a deep narrow rectangle: the 466 mm section's \"t = 3.2mm\" along the line at its foot", CRect(0, 0, 1224, 490)},
            {9833, "seed 9833: rectangular B 2.179 L 13.569 Ht 0.000 H 13.457",
             "a rectangle: the 347 mm section's \"t = 3.2mm\" along the line at its foot", CRect(0, 0, 1039, 630)},
            {9741, "seed 9741: rectangular B 2.669 L 4.347 Ht 4.235 H 14.490",
             "a rectangle below the ground: the 317 mm section's \"t = 2.7mm\" along the line at its foot",
             CRect(0, 0, 845, 556)},
            {9033, "seed 9033: rectangular B 3.453 L 12.118 Ht 1.519 H 24.178",
             "a rectangle: \"t = 6.0mm\" passing the end of \"500 @ 2 = 1000\" two units off", CRect(0, 0, 1211, 597)},
            {9356, "seed 9356: rectangular B 3.053 L 14.350 Ht 0.000 H 21.224",
             "a rectangle in a small window: four 500 mm sections and their run bunched", CRect(0, 0, 600, 549)},
            // With the bands at their own depths the 334 and 484 mm bands end on rows 389 and 390,
            // on lines at 388, 389 and 390 with the bottom's at 398: between those no two runs
            // clear both the lines and each other. The total depth written across beside its
            // line, the leaders of the band below may run past the line's lower end instead.
            {9107, "seed 9107: rectangular B 90.677 L 99.999 Ht 1.659 H 18.203",
             "a wide rectangle: \"334\", \"484\" and their thicknesses ending a unit apart", CRect(0, 0, 1242, 614)},
            {9107, "seed 9107: rectangular B 90.677 L 99.999 Ht 1.659 H 18.203", "the same in a flat pane",
             CRect(0, 0, 1586, 523)},
        },
        CSideViewTellsJudge::Leaders::Judged);
    ExpectEveryLabelTold({{9107, "seed 9107: rectangular B 90.677 L 99.999 Ht 1.659 H 18.203",
                           "a wide rectangle: \"334\", \"484\" and their thicknesses ending a unit apart",
                           CRect(0, 0, 1242, 614)}});
}

// Left of the chains, a crowd of thin bands' leaders spread as a group left as many leaders too
// near or along a line as moved one at a time, and the leaders moved one at a time were taken:
// "t = 4.5mm" a unit from "t = 1.6mm". Of two ways as costly, the one with fewer leaders too near
// each other is taken now: a leader along a line reads as the line doubled, two leaders a reader
// cannot tell apart mislead.
TEST_F(ScaleFigureRandomShaftTest, ACrowdLeftOfTheChainsTakesTheWayWithFewerLeadersTooNear)
{
    ExpectLeadersFollowed({
        {1414, "seed 1414: oval B 1.538 L 1.617 Ht 2.891 H 19.012",
         "a small oval below the ground in a short window: \"t = 4.5mm\" a unit from \"t = 1.6mm\"",
         CRect(0, 0, 761, 335)},
    });
    // Not where the total depth's label, too long for its line, finds its place after the column
    // where the crowd's leaders are not kept off (below the bottom line): there the way with more
    // leaders along a line took it.
    ExpectEveryLabelTold({{62770, "seed 62770: rectangular B 44.341 L 99.999 Ht 0.000 H 7.087",
                           "a long flat rectangle 7 m deep at the first window: the total depth \"7087\"",
                           CRect(0, 0, 476, 415)}});
}

// Right of the shaft a band's run on to the wall passes the supports' line, where the leaders of
// the supports' distances end. Packed again off the extension lines, the run lay at the very
// depth where a distance's leader fans into its end, and the two touched there. The run alone
// moves to the nearest depth between its neighbours that passes every such end a reader's gap
// off, where fewer leaders then come too near each other.
TEST_F(ScaleFigureRandomShaftTest, ARunToTheWallPassesTheEndsOfTheSupportsDistancesApart)
{
    ExpectLeadersFollowed({
        {268, "seed 268: rectangular B 3.010 L 6.587 Ht 4.396 H 6.841",
         "a rectangle deep below the ground: \"t = 3.2mm\" running through the end of the distance \"225\"",
         CRect(0, 0, 1366, 552)},
    });
}

// The two labels of a band a few units below a supports' extension line: the thickness's run left
// the line for a depth below it, but the length's, moved first while the thickness still lay
// there, found no depth of its own and stayed two units beside the line for 66 units. It now
// shares the thickness's run and end, where a reader takes the two for the one band's.
TEST_F(ScaleFigureRandomShaftTest, TheLabelsOfOneBandShareTheRunThatLeftTheLine)
{
    ExpectNoLeaderAlong("the extension line", {
        {4271, "seed 4271: rectangular B 23.255 L 82.770 Ht 0.000 H 43.836",
         "a wide deep rectangle: \"9079\" and \"t = 4.0mm\" of the band below a strut's line", CRect(0, 0, 1467, 940)},
        {4271, "seed 4271: rectangular B 23.255 L 82.770 Ht 0.000 H 43.836", "the same in a flat pane",
         CRect(0, 0, 1430, 390)},
    });
}

// A band thinner than two rows, a supports' distance over the same two rows: the band's
// thickness, running along a support's line, took the run and end of the label next to it in the
// column as if that were its band's length. It was the distance's, ending on the row above, where
// the thickness read as the band above's. A thin band's leader keeps its own row.
TEST_F(ScaleFigureRandomShaftTest, AThinBandsLabelSharesNoRunOffItsOwnRow)
{
    ExpectEveryLabelTold({
        {361903, "seed 361903: rectangular B 29.491 L 99.999 Ht 14.024 H 3.189",
         "a shaft 3.2 m deep, its top 14 m below the ground: \"t = 1.6mm\" ending on the row of \"564\"",
         CRect(0, 0, 476, 433)},
    });
}

// A tall narrow pane: the bands' labels stood above the ground beside the wall, the supports'
// distances in their column below them across from them, which a reader takes for one column:
// the labels of the deepest bands stood above the distances of the spans over them. Rooms whose
// lists read so are taken only where no other way holds the column; here the one column beyond
// the supports' line holds every label in its spans' order.
TEST_F(ScaleFigureRandomShaftTest, ListsOfTwoRoomsOneAboveTheOtherKeepOneOrder)
{
    const ReplayedPane pane{2030, "seed 2030: rectangular B 9.898 L 46.153 Ht -2.371 H 68.546",
                            "a shaft 68 m deep, its top 2.4 m above the ground, in an upright pane",
                            CRect(0, 0, 496, 1686)};
    ExpectEveryLabelTold({pane});
    ExpectNoFaultNaming("column out of span order", CSideViewTellsJudge::Leaders::NotJudged, {pane});
    // Where no other way holds the column, the two lists stay rather than the labels giving way.
    ExpectNoFaultNaming("missing", CSideViewTellsJudge::Leaders::NotJudged,
                        {{42042, "seed 42042: rectangular B 27.785 L 99.999 Ht 0.000 H 23.541",
                          "a long rectangle in six bands, three under a metre, and two supports' distances",
                          CRect(0, 0, 476, 415)},
                         {40388, "seed 40388: rectangular B 7.794 L 57.492 Ht -6.389 H 27.429",
                          "six bands, the lower ones short, the top 6.4 m above the ground", CRect(0, 0, 476, 415)}});
}

// Right of the shaft, two leaders of different spans still ran too near each other after the
// column was laid out: a run of sections' leader and a thickness's inside the run ran level at the
// one depth, and a band's leader passed a unit or two from a longer span's on to the wall. The
// later of the two moves its end alone within its span, a unit off its span's ends, taking its
// run along where it runs level into its end; where no end in its span parts them, its run
// alone moves and fans into the end it keeps; two runs hemmed in by their other neighbours part
// together, the upper rising and the lower sinking.
TEST_F(ScaleFigureRandomShaftTest, LeadersRightOfTheShaftStillTooNearPartWithinTheirSpans)
{
    ExpectLeadersFollowed({
        {2241, "seed 2241: rectangular B 4.872 L 7.465 Ht 0.215 H 18.136",
         "a narrow rectangle: \"1000 @ 3 = 3000\" and \"t = 1.6mm\" running level at one depth", CRect(0, 0, 943, 531)},
        {2006, "seed 2006: oval B 98.022 L 99.999 Ht 1.328 H 46.126",
         "a wide oval below the ground: \"t = 5.3mm\" a unit from \"4204\"", CRect(0, 0, 785, 986)},
        {2067, "seed 2067: rectangular B 31.274 L 99.999 Ht 0.733 H 35.491",
         "a wide rectangle: \"t = 1.6mm\" two units from \"10231\", \"500\" a unit from \"3395\"",
         CRect(0, 0, 721, 610)},
        {279, "seed 279: oval B 91.237 L 91.237 Ht 0.000 H 16.022",
         "a wide circle: \"t = 5.3mm\" and \"994\" ending two rows apart touching by the wall",
         CRect(0, 0, 1226, 453)},
        {3230, "seed 3230: rectangular B 11.707 L 40.279 Ht 16.352 H 27.614",
         "a rectangle deep below the ground: \"641\" and \"444\" ending two rows apart touching by the wall",
         CRect(0, 0, 1402, 772)},
        {1102, "seed 1102: oval B 15.669 L 21.221 Ht 0.000 H 10.632",
         "an oval: \"183\" and \"67\" running level a unit apart between runs three units off; both part",
         CRect(0, 0, 866, 782)},
        {1102, "seed 1102: oval B 15.669 L 21.221 Ht 0.000 H 10.632", "the same in a wider pane",
         CRect(0, 0, 1512, 776)},
    });
    // Spans a row or two thin keep their leaders on the row their middles round to, where a
    // reader takes them for their own and not for the neighbour across the line between them,
    // though they touch another leader there.
    ExpectEveryLabelTold({
        {1260, "seed 1260: circular B 54.057 L 54.057 Ht 0.000 H 4.489",
         "a wide squat circle: the thickness of a band a row thin ending on its run's end",
         CRect(0, 0, 975, 1015)},
        {2115, "seed 2115: rectangular B 15.418 L 46.971 Ht 0.000 H 8.515",
         "a wide rectangle on many struts: a supports' distance a row thin ending beside the one above's end",
         CRect(0, 0, 1069, 532)},
    });
}

// Right of the shaft, a band's thickness, higher in the column than the run of sections it begins
// ("t = 3.2mm" above "1000 @ 2 = 2000"), ran level above the run's leader, moved off the supports'
// extension line, and fanned down into an end two rows below the run's, across the run's leader at
// the wall. Neither end alone found a depth in its span that parted them; the two swap their ends,
// the run's leader keeping its run and fanning into the thickness's old end.
TEST_F(ScaleFigureRandomShaftTest, LeadersCrossingIntoTheWallSwapTheirEnds)
{
    ExpectLeadersFollowed({
        {24, "seed 24: rectangular B 10.796 L 12.050 Ht -3.175 H 21.969",
         "a rectangle on one beam, its top 3 m below the ground: \"t = 3.2mm\" fanning across \"1000 @ 2 = 2000\"",
         CRect(0, 0, 1372, 446)},
    });
}

// A band's length ran level along the extension line at its span's top, its thickness along the
// one at its foot, and the length's run passed the end of the supports' distance before it a unit
// off, through its fan. Every other run or end in its span ran along a line as well, and none was
// tried: the length now shares the thickness's run, as far from that end as its span lets it, no
// more leaders running along a line than before.
TEST_F(ScaleFigureRandomShaftTest, ALeaderAlongALineStillPartsFromAnotherAlongOne)
{
    ExpectLeadersFollowed({
        {3152, "seed 3152: rectangular B 7.597 L 36.067 Ht -0.636 H 28.767",
         "a deep narrow rectangle: \"791\" through the fan of \"908\"", CRect(0, 0, 1108, 841)},
        {3152, "seed 3152: rectangular B 7.597 L 36.067 Ht -0.636 H 28.767", "the same in a flat pane",
         CRect(0, 0, 1704, 453)},
        {1208, "seed 1208: oval B 13.102 L 17.490 Ht 4.321 H 9.526",
         "an oval below the ground in a tall narrow pane: \"526\" a unit from the fan of \"446\"",
         CRect(0, 0, 531, 820)},
        {4933, "seed 4933: oval B 13.659 L 31.561 Ht 0.000 H 1.288",
         "a shallow oval: \"494\" a unit from the fan of \"588\"", CRect(0, 0, 1364, 537)},
    });
}

// A band's thickness led from the column left of the chains to a band a few units thin (or to
// one end of a thicker band) ran level beside the extension line at that end across the
// chains; every run off that line came too near the next leader below or above. The next
// leaders step on a pitch away within their own spans, so that the first may run off the line.
TEST_F(ScaleFigureRandomShaftTest, ARunOffTheExtensionLinePushesTheNextLeadersOn)
{
    ExpectNoLeaderAlong("the extension line", {
        {231, "seed 231: oval B 7.294 L 7.757 Ht 0.000 H 31.282",
         "an oval of ten sections: \"t = 1.6mm\" of a 500 mm section near the bottom", CRect(0, 0, 1022, 496)},
        {256, "seed 256: rectangular B 7.341 L 22.057 Ht 0.000 H 11.420",
         "a rectangle of short sections: \"t = 7.0mm\" above a 500 mm section", CRect(0, 0, 736, 714)},
        {2217, "seed 2217: rectangular B 28.225 L 93.802 Ht 1.122 H 59.373",
         "a deep rectangle: \"t = 1.6mm\" of a 500 mm section", CRect(0, 0, 1002, 549)},
        // Where stepping each on a pitch past the one before takes one out of its span, the two
        // labels of a span share a run, and a run may step a few units farther to come clear.
        {63, "seed 63: rectangular B 1.077 L 6.637 Ht -5.779 H 36.267",
         "a deep narrow rectangle of thin bands: \"t = 4.5mm\" of a 327 mm section", CRect(0, 0, 537, 458)},
        {1287, "seed 1287: oval B 3.403 L 23.630 Ht 0.000 H 37.272",
         "an oval of thin bands: \"t = 2.7mm\" of a 343 mm section", CRect(0, 0, 761, 906)},
        {1287, "seed 1287: oval B 3.403 L 23.630 Ht 0.000 H 37.272", "the same in a smaller pane",
         CRect(0, 0, 937, 575)},
    });
    // The leaders stepping on cross the chains whose lengths are labelled after the column: they
    // stay by their own spans and off where those labels stand, none running through one.
    ExpectEveryLabelTold({
        {4084, "seed 4084: oval B 44.272 L 99.999 Ht 0.000 H 34.761",
         "a wide oval: two thin bands' leaders that would step up past the 9500 mm section's label",
         CRect(0, 0, 737, 901)},
        {141, "seed 141: rectangular B 5.911 L 10.569 Ht 0.000 H 36.594",
         "a rectangle: a leader that would step down into the 3594 mm section's label", CRect(0, 0, 1145, 453)},
    });
}

// Runs of bands under a metre at the first window: each band's boundary stood a unit or few above
// its depth, the losses of the bands above it added up, while the supports stand at their own
// depths. A band's leader then ended beside the band above it, or a support's distance stood in
// the column beside the bands it really lies above.
TEST_F(ScaleFigureRandomShaftTest, BandsOfRunsOfThinSectionsStandAtTheirOwnDepths)
{
    ExpectEveryLabelTold({
        {20206, "seed 20206: rectangular B 26.662 L 99.999 Ht 0.000 H 18.464",
         "a wide rectangle on many struts: the 4.0 to 4.5 m band drawn above a support at 4.6 m",
         CRect(0, 0, 476, 415)},
        {22391, "seed 22391: circular B 52.413 L 52.413 Ht 0.000 H 24.520",
         "a wide circle: \"525\" and \"945\" of two thin bands ending beside the band above", CRect(0, 0, 476, 415)},
    });
}

// A wide plan over a squat side view leaves no room beyond the supports' line for their
// distances: the column that had to hold them too found no room, and every liner plate's label
// in it went missing with them. The liner plate's labels keep the column left of the shaft,
// the distances standing by their line as they may.
TEST_F(ScaleFigureRandomShaftTest, TheLinerPlatesLabelsKeepTheColumnWhereTheSupportsDistancesFindNoRoom)
{
    for (const char* missing : {"missing length", "missing thickness", "missing top off the ground"})
        ExpectNoFaultNaming(missing, CSideViewTellsJudge::Leaders::NotJudged,
                            {
                                {20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
                                 "four thick bands under a wide plan", CRect(0, 0, 476, 415)},
                                {20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
                                 "the same in a taller pane", CRect(0, 0, 476, 433)},
                                {21186, "seed 21186: rectangular B 81.883 L 99.999 Ht 4.425 H 24.964",
                                 "seven bands off the ground under a wide plan", CRect(0, 0, 476, 415)},
                                {21414, "seed 21414: rectangular B 16.798 L 21.507 Ht 0.000 H 4.056",
                                 "two bands on many supports", CRect(0, 0, 476, 415)},
                                {21868, "seed 21868: rectangular B 24.348 L 32.854 Ht 3.306 H 2.433",
                                 "three bands off the ground on many supports", CRect(0, 0, 476, 415)},
                            });
    // The supports' distances taken back from the column stand by their line again.
    ExpectNoFaultNaming("missing", CSideViewTellsJudge::Leaders::NotJudged,
                        {{21186, "seed 21186: rectangular B 81.883 L 99.999 Ht 4.425 H 24.964",
                          "two supports' distances with room by their line", CRect(0, 0, 476, 415)}});
}

// A wide plan over a squat side view on supports: beyond the supports' line the pane has no room
// for a thickness, left of the chains no more than for a length, and below the side view a row
// or none; no room held the liner plate's labels whole, and every label with no room beside its
// span went missing. The lengths (and the span down to the shaft's top) stand left of the chains,
// the thicknesses right of the wall below the ground; where the left is a row or two short for
// the lengths, those from the top down stand with the thicknesses.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheLengthsStandLeftOfTheChainsAndTheThicknessesRightOfTheWall)
{
    ExpectEveryLabelTold({
        {41182, "seed 41182: rectangular B 62.837 L 99.999 Ht 1.458 H 52.126",
         "ten bands under a wide plan, the top 1458 mm down: the top's label with the thicknesses",
         CRect(0, 0, 476, 415)},
        {41182, "seed 41182: rectangular B 62.837 L 99.999 Ht 1.458 H 52.126",
         "the same in the window as the program opens: every length left", CRect(0, 0, 476, 433)},
        {42332, "seed 42332: rectangular B 75.036 L 99.999 Ht 2.055 H 25.334",
         "ten bands and two supports' distances: two lengths with the thicknesses", CRect(0, 0, 476, 415)},
        {42332, "seed 42332: rectangular B 75.036 L 99.999 Ht 2.055 H 25.334", "the same in the window as the program opens",
         CRect(0, 0, 476, 433)},
        {41374, "seed 41374: rectangular B 60.463 L 99.999 Ht 4.595 H 27.605",
         "eight bands and a supports' distance in the tight column", CRect(0, 0, 476, 433)},
        {41374, "seed 41374: rectangular B 60.463 L 99.999 Ht 4.595 H 27.605", "the same a row shorter",
         CRect(0, 0, 476, 415)},
        {61073, "seed 61073: rectangular B 54.992 L 99.999 Ht 0.000 H 49.752",
         "ten bands on many supports", CRect(0, 0, 476, 415)},
        {62946, "seed 62946: rectangular B 88.833 L 99.999 Ht 2.036 H 15.377",
         "five bands on many supports, their distances a few units apart", CRect(0, 0, 476, 415)},
    });
}

// The same kind of side view where the room right of the wall held every label of the liner
// plate as well: their leaders fell steeply to the wall side by side, a unit or two apart, and
// a reader could not follow them. Where the rooms left of the chains hold the lengths, those
// stand there and only the thicknesses beside the wall, whose leaders then keep apart.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheLengthsLeftOfTheChainsLeaveTheThicknessesLeadersBesideTheWallApart)
{
    ExpectLeadersFollowed({
        {42042, "seed 42042: rectangular B 27.785 L 99.999 Ht 0.000 H 23.541",
         "six bands on a supports' row and the levelling concrete under a wide plan", CRect(0, 0, 476, 415)},
        {42042, "seed 42042: rectangular B 27.785 L 99.999 Ht 0.000 H 23.541",
         "the same in the window as the program opens", CRect(0, 0, 476, 433)},
        {62163, "seed 62163: rectangular B 20.356 L 99.999 Ht 2.557 H 65.847",
         "ten bands off the ground on ten supports' rows", CRect(0, 0, 476, 415)},
        {40345, "seed 40345: rectangular B 24.489 L 99.999 Ht 4.478 H 51.221",
         "ten bands off the ground on one supports' row", CRect(0, 0, 476, 433)},
    });
}

// A squat rectangle on eleven supports under a plan as wide as the pane lets it: left of the
// chains a room up past the title held every label of the liner plate but a run's whole label,
// too wide for it; below the side view that label stood in the way of the distances' leaders
// rising past it, and six distances by their line gave way. The run's label joins the distances
// in their column beyond their line, in their spans' order.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowARunsLabelTooWideForTheLeftJoinsTheSupportsColumn)
{
    ExpectEveryLabelTold({
        {142697, "seed 142697: rectangular B 13.922 L 22.289 Ht 2.840 H 9.602",
         "eleven supports and \"1000 @ 2 = 2000\" in a side view 67 units tall", CRect(0, 0, 476, 415)},
    });
}

// A very wide plan over a side view 16 units tall on nine supports' rows: their distances fill
// the column beyond their line, left of the chains the room is too narrow for a thickness, and
// right of the wall the column rising beside the plan met the plan's extension line at its
// corner; every band's labels but the last went missing. The column there steps over that line.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheLinerPlatesLabelsRiseBesideThePlanOverItsExtensionLine)
{
    ExpectEveryLabelTold({
        {80364, "seed 80364: rectangular B 83.812 L 99.999 Ht 0.831 H 6.989",
         "nine bands a unit or two thick under an 84 m wide plan", CRect(0, 0, 476, 415)},
    });
}

// A plan 92 m wide over a side view 35 units tall, its first two sections 503 mm each: put
// together for the column as one run, their label "503 @ 2 = 1006" was wider than any room the
// pane has (beside the wall up to the supports' line, left of the chains, beyond the supports'
// line), the column failed and ten labels went missing. Two equal sections are a run only for
// the column's sake: where its label has no room, each section's length stands in the column on
// its own, as narrow as the other lengths.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTwoEqualSectionsWhoseRunLabelHasNoRoomAreLabelledEachOnItsOwn)
{
    ExpectEveryLabelTold({
        {82603, "seed 82603: rectangular B 92.455 L 99.999 Ht 0.000 H 15.721",
         "six bands, the first two 503 mm, under a 92 m wide plan", CRect(0, 0, 476, 415)},
        {82603, "seed 82603: rectangular B 92.455 L 99.999 Ht 0.000 H 15.721",
         "the same in the window as the program opens", CRect(0, 0, 476, 433)},
    });
}

// An oval without supports under a plan that fills the pane, its side view squat at the pane's
// foot: left of the chains the room is too narrow for a thickness, right of the wall below the
// ground it holds a few rows, and up beside the plan the column met the plan's extension line;
// every label with no room beside its span went missing. The lengths (the narrow labels) stand
// left of the chains below the ground, as many as the room holds there from the bottom up, the
// others right of the shaft, below the ground and up beside the plan.
TEST_F(ScaleFigureRandomShaftTest, AnOvalWithoutSupportsUnderAPlanFillingThePaneSplitsItsLabelsAboutTheShaft)
{
    ExpectEveryLabelTold({
        {40913, "seed 40913: oval B 94.015 L 94.028 Ht 1.558 H 7.215",
         "a round oval 94 m across, five bands 24 units deep: the last length left, the rest right",
         CRect(0, 0, 476, 433)},
        {42784, "seed 42784: oval B 49.047 L 87.819 Ht 4.880 H 41.391",
         "ten bands under a long oval: the lengths and the top's span left, the thicknesses right",
         CRect(0, 0, 476, 433)},
    });
}

// An oval without supports squat under a plan nearly as wide as the pane, seven bands in 30 units
// of depth: the column right of the shaft, rising up beside the plan, met the extension line at
// the plan's corner and every label of the side view went missing. Stepping over that line it
// holds all but the last lengths, which stand left of the chains below the ground; there the
// total depth, written across beside its line, stood three units off a length end to end and
// the two read as one number: it takes its place only a reader's gap from the texts about it.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowASquatOvalsColumnStepsOverThePlansExtensionLine)
{
    ExpectEveryLabelTold({
        {160345, "seed 160345: oval B 46.192 L 53.847 Ht 1.902 H 4.177",
         "seven bands 30 units deep under a 46 m wide plan", CRect(0, 0, 476, 415)},
        {160345, "seed 160345: oval B 46.192 L 53.847 Ht 1.902 H 4.177", "the same in the window as the program opens",
         CRect(0, 0, 476, 433)},
    });
}

// Left of the chains the leaders of many short bands cross the total depth's line a few units
// apart, and no stretch of it as long as the label lets every span end its leader outside it:
// the label stood across a leader. Nor has it room beside its line (the column's texts and
// slants stand there): it is written across below its span, on a leader continuing its line a
// few units past its foot.
TEST_F(ScaleFigureRandomShaftTest, TheTotalDepthCrossedAlongItsLineStandsBelowItsSpan)
{
    ExpectEveryLabelTold({
        {21417, "seed 21417: rectangular B 25.092 L 99.999 Ht 0.000 H 38.835",
         "eight bands, six lengths led across \"38835\"", CRect(0, 0, 476, 415)},
        {21417, "seed 21417: rectangular B 25.092 L 99.999 Ht 0.000 H 38.835", "the same in the window as the program opens",
         CRect(0, 0, 476, 433)},
        {60327, "seed 60327: rectangular B 3.062 L 18.337 Ht 0.000 H 7.327",
         "nine short bands, their lengths led across \"7327\"", CRect(0, 0, 476, 415)},
        {60327, "seed 60327: rectangular B 3.062 L 18.337 Ht 0.000 H 7.327", "the same in the window as the program opens",
         CRect(0, 0, 476, 433)},
    });
}

// Left of the chains a thickness's leader crosses the length chain beside its band, where the
// length stands written along its line over nearly the whole band: it ended on the band's edge a
// unit off the length, and its run, moved off the extension line there, went into the length and
// ran through it. A run already at the edge of the depths a later label keeps moves no deeper in.
TEST_F(ScaleFigureRandomShaftTest, ALeaderAtTheEdgeOfALengthsPlaceRunsNoDeeperIntoIt)
{
    ExpectEveryLabelTold({
        {61864, "seed 61864: rectangular B 15.219 L 99.999 Ht 1.202 H 48.644",
         "a 14.5 m band: \"t = 7.0mm\" led across \"14549\"", CRect(0, 0, 476, 415)},
        {61864, "seed 61864: rectangular B 15.219 L 99.999 Ht 1.202 H 48.644", "the same in the window as the program opens",
         CRect(0, 0, 476, 433)},
        {41749, "seed 41749: rectangular B 9.017 L 23.357 Ht 0.000 H 79.322",
         "ten bands 79 m deep: \"t = 5.3mm\" led across \"9956\"", CRect(0, 0, 476, 415)},
    });
}

// Left of the chains, where a crowd of thin bands' leaders fans out as a group, the thickness of
// the thick band below them ran level below its length's place and slanted up across the length's
// line into its end, through the length beside that line; a thin band's run moved down into the
// same place. No leader of the fan goes deeper into a length's place than it lay, on its run or on
// its slant, on either side of the length's line.
TEST_F(ScaleFigureRandomShaftTest, TheFansLeadersSlantThroughNoLengthsPlace)
{
    ExpectEveryLabelTold({
        {40803, "seed 40803: rectangular B 8.146 L 33.884 Ht 27.559 H 47.056",
         "eight bands 27.6 m below the ground: \"t = 7.0mm\" slanting across \"11354\"", CRect(0, 0, 476, 415)},
    });
}

// A shaft whose top lies a few metres below the ground, the span down to it a text and a few
// units long, its label filling it to a unit off the top's line: a leader of the first band, led
// from the column left of the chains along a line there, was moved off it a reader's gap up,
// level across the chains on the row above the top's, through the foot of the span's label
// placed after the column. No leader moved off a line goes into that label's place.
TEST_F(ScaleFigureRandomShaftTest, ARunMovedOffALineKeepsOutOfTheLabelOfTheSpanToTheTop)
{
    ExpectEveryLabelTold({
        {122682, "seed 122682: rectangular B 11.010 L 37.369 Ht 4.121 H 16.002",
         "a rectangle: \"t = 6.0mm\" on the row above the top's, through \"4121\"", CRect(0, 0, 860, 703)},
        {122682, "seed 122682: rectangular B 11.010 L 37.369 Ht 4.121 H 16.002", "the same in a wide window",
         CRect(0, 0, 1116, 655)},
        {142482, "seed 142482: oval B 22.788 L 30.195 Ht 2.479 H 24.810",
         "an oval: the first band's length \"372\" through \"2479\"", CRect(0, 0, 736, 635)},
        {142482, "seed 142482: oval B 22.788 L 30.195 Ht 2.479 H 24.810", "the same in a wide window",
         CRect(0, 0, 1202, 703)},
    });
}

// A rectangle 3.7 m deep of seven thin sections under a 100 m plan at the first window: the side
// view is eight units tall, and its total depth, with no room along its line nor across beside
// it, stands on its line's leader below the bottom line. The fan of the column's leaders left of
// the chains moved the last band's thickness, whose run lay three units below that line across
// the top of that place, down through it: the total depth found no place and went missing.
TEST_F(ScaleFigureRandomShaftTest, TheFanGoesNoDeeperIntoTheTotalDepthsPlaceBelowTheBottomLine)
{
    ExpectEveryLabelTold({
        {120950, "seed 120950: rectangular B 19.939 L 99.999 Ht 0.000 H 3.666",
         "a squat rectangle: \"t = 5.3mm\" run down through \"3666\"'s place", CRect(0, 0, 476, 415)},
    });
}

// A squat rectangle on supports under a 100 m plan at the first window: no column beyond the
// supports' line holds every distance (one of five figures reaches past the pane's edge), so they
// stood by their line, where two distances a unit or less long, between others written beside it,
// found no place and went missing. Those that would give way by their line keep a column of their
// own beyond it, the others standing by it.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowDistancesGivingWayByTheirLineKeepAColumnBeyondIt)
{
    ExpectEveryLabelTold({
        {20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
         "a squat rectangle under a 100 m plan: \"406\" and \"329\", supports a unit apart", CRect(0, 0, 476, 415)},
        {20616, "seed 20616: rectangular B 47.690 L 99.999 Ht 0.000 H 46.393",
         "the same in the window as the program opens", CRect(0, 0, 476, 433)},
    });
}

// There the distance just above one giving way, written across beside its line, stood below that
// one's text in the column beyond the line, a column a reader reads out of its spans' order: it
// joins that column, above the other.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheDistanceAboveOneGivingWayJoinsItsColumn)
{
    ExpectEveryLabelTold({
        {81739, "seed 81739: rectangular B 51.002 L 99.999 Ht 0.000 H 55.916",
         "struts 109 mm apart 6.6 m down: \"6568\" above \"109\"", CRect(0, 0, 476, 415)},
    });
}

// There the distance above one giving way joined it, and their column, too wide now for the room
// beyond the line, went below the side view: the distances by their line lower down then stood
// above its texts across from them. Those join it as well, each in its spans' order; so does one
// that gives way by its line once the column took the others (its neighbours' labels moved), and
// one standing above a text of the liner plate's column below the side view whose span lies above
// its own (a thickness near the top: the misreading of a label beside another's line is left).
// Where the column holds not all of those at once, they join one at a time, as it holds them.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheDistancesReadOutOfOrderBesideTheColumnJoinIt)
{
    ExpectEveryLabelTold({
        {120637, "seed 120637: rectangular B 35.649 L 99.999 Ht -0.778 H 38.157",
         "\"1185\" and \"345\" at the top below \"5581\" by its line", CRect(0, 0, 476, 415)},
        {301612, "seed 301612: rectangular B 51.449 L 99.999 Ht 8.823 H 41.493",
         "\"2290\" giving way by its line beside \"123\" and \"4326\" in the column", CRect(0, 0, 476, 433)},
        {382706, "seed 382706: rectangular B 37.808 L 99.999 Ht 0.651 H 40.439",
         "\"5864\" by its line above \"651\" in the column below the side view, four more out of order",
         CRect(0, 0, 476, 415)},
    });
    ExpectNoFaultNaming("column out of span order", CSideViewTellsJudge::Leaders::NotJudged,
                        {{120637, "seed 120637: rectangular B 35.649 L 99.999 Ht -0.778 H 38.157",
                          "\"5581\" by its line above the thicknesses below the side view", CRect(0, 0, 476, 433)}});
}

// There a distance written across beside its line stood below its span, in the place of the next
// distance's label (five figures, too wide for the column beyond the line), whose place by its line
// then stood as near that one's leader: both it and a distance a unit long gave way, and the
// column, holding not both, took neither. Those giving way join it one at a time, from the top,
// each it still holds; the one it holds not keeps its place by its line where the distance
// written across in that place joins the column instead.
TEST_F(ScaleFigureRandomShaftTest, AtTheFirstWindowTheDistancesGivingWayJoinTheColumnOneAtATime)
{
    ExpectEveryLabelTold({
        {120637, "seed 120637: rectangular B 35.649 L 99.999 Ht -0.778 H 38.157",
         "\"345\" a unit long below \"1185\", \"4455\" across below its span above \"10331\"",
         CRect(0, 0, 476, 433)},
    });
}

// A run of equal sections named once ("1000 @ 5 = 5000") fitted its span beside its line, but the
// leaders of its sections' thicknesses, led to the column left of the chains, cross its line in
// their own sections, which its label covers: it stood on its line's leader above the ground
// instead, where a reader takes it for what stands there. It joins the column, as a section's
// length does where it leaves its thickness's leader no room past it.
TEST_F(ScaleFigureRandomShaftTest, ARunWhoseThicknessesLeadersCrossItsLabelJoinsTheColumn)
{
    ExpectEveryLabelTold({
        {1500, "seed 1500: oval B 1.406 L 7.499 Ht 0.000 H 19.687",
         "an oval of five 1 m sections at its top beside four thin ones at its foot", CRect(0, 0, 1225, 524)},
    });
}

// In a short window a section's length a unit long at the shaft's foot stood below the bottom line
// on its line's leader, left of it: its ink, whose descent leaves white on the side of the line,
// stood too far off that leader for a reader to take the two for one, and read as nothing's
// there. It stands right of the leader, its ink by it.
TEST_F(ScaleFigureRandomShaftTest, InAShortWindowALabelPastTheBottomLineStandsWithItsInkByItsLeader)
{
    ExpectEveryLabelTold({
        {2670, "seed 2670: oval B 3.259 L 4.517 Ht 0.000 H 51.551",
         "a deep oval: \"441\" of its last section, 441 mm long", CRect(0, 0, 1461, 287)},
    });
}
