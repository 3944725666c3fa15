// The outer-frame page driven as a user for every shape: what it shows, the rows it stores and
// the results it computes (worked out by hand on a ground of linear pressure), the refused
// inputs with their messages and cells, the special-design questions (asked before anything
// is stored), the joints reset by a change, and the automatic design's three outcomes.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "framework/ui/ListBox.h"
#include "tests/dialogs/OuterFrameFixture.h"

namespace {

using OuterFrameDlgTest = OuterFramePageTest;
using Page = COuterFrameDlg;
using AutoDesign = COuterFrameAutoDesignDlg;
constexpr int R0 = Page::kFirstRow;

void ExpectFrame(const OuterFrame& f, int plate, int ring, double pitch, double top, double bottom)
{
    EXPECT_EQ(f.linerPlate, plate);
    EXPECT_EQ(f.ringSection, ring);
    EXPECT_DOUBLE_EQ(f.ringPitch, pitch);
    EXPECT_DOUBLE_EQ(f.zTop, top);
    EXPECT_DOUBLE_EQ(f.zBottom, bottom);
    EXPECT_DOUBLE_EQ(f.length, bottom - top);
}

}  // namespace

TEST_F(OuterFrameDlgTest, OpensWithTheStoredRowsAndTheControlsOfTheShape)
{
    struct Case {
        int shape;
        int beams;
        int beamItems;           // entries of the beam-count combo
        const char* beamText;    // the one selected
        int compressionItems;
        bool bendingEnabled, compressionEnabled, distanceShown, nextEnabled;
    } cases[] = {
        {ShaftShape::Circular, 0, 0, "", 2, true, true, false, false},
        {ShaftShape::Oval, 0, 14, "0", 3, false, true, false, false},
        {ShaftShape::Oval, 6, 14, "6", 3, false, true, false, true},
        {ShaftShape::Rectangular, 2, 3, "2", 3, false, false, true, true},
        // No beams, but a ring: a rectangular shaft goes on to the joints.
        {ShaftShape::Rectangular, 0, 3, "0", 3, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " beams " << c.beams);
        SetUp();
        UseShape(c.shape, c.beams);
        g_VerticalBeamSpacing = c.shape == ShaftShape::Rectangular && c.beams ? 1.25 : 0.0;
        StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
        RunPage([&](CDialogDriver& d, Page& page) {
            auto* beams = static_cast<CComboBox*>(d.Item(Page::IDC_BEAM_COUNT));
            EXPECT_EQ(beams->GetCount(), c.beamItems);
            EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), c.beamText);
            EXPECT_EQ(beams->IsWindowEnabled(), c.shape != ShaftShape::Circular);
            EXPECT_EQ(static_cast<CComboBox*>(d.Item(Page::IDC_COMPRESSION))->GetCount(), c.compressionItems);
            EXPECT_EQ(!!d.Item(Page::IDC_BENDING_CHECK)->IsWindowEnabled(), c.bendingEnabled);
            EXPECT_EQ(!!d.Item(Page::IDC_COMPRESSION)->IsWindowEnabled(), c.compressionEnabled);
            EXPECT_EQ(!!d.Item(Page::IDC_DISTANCE)->IsWindowVisible(), c.distanceShown);
            EXPECT_EQ(!!d.Item(IDC_PAGE_NEXT)->IsWindowEnabled(), c.nextEnabled);
            EXPECT_EQ(d.Text(Page::IDC_DISTANCE), !c.distanceShown ? "" : c.beams ? "1.2500" : "0.0000");
            COuterFrameGrid& g = page.m_Grid;
            EXPECT_EQ(CellText(g, 1, R0), "4.000");
            EXPECT_EQ(CellText(g, 2, R0), "3.2");
            EXPECT_EQ(CellText(g, 3, R0), "");
            EXPECT_EQ(CellText(g, 4, R0), "");
            EXPECT_EQ(CellText(g, 1, R0 + 1), "10.000");
            EXPECT_EQ(CellText(g, 2, R0 + 1), "4.0");
            EXPECT_EQ(CellText(g, 3, R0 + 1), RingCellText(H125));
            EXPECT_EQ(RingCellText(H125), "H-125x125x6.5x9      H-125");
            EXPECT_EQ(CellText(g, 4, R0 + 1), "1.0");
            EXPECT_EQ(CellText(g, 0, R0 + 9), "10");
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(OuterFrameDlgTest, HintsOfTheBeamControlsAndTheGridColumns)
{
    UseShape(ShaftShape::Rectangular, 1);
    RunPage([](CDialogDriver& d, Page& page) {
        d.Focus(Page::IDC_BEAM_COUNT);
        EXPECT_EQ(HintOf(d), " 入力範囲 :  0, 1, 2");
        d.Focus(Page::IDC_DISTANCE);
        EXPECT_EQ(HintOf(d), " 矩形の長辺の左側面からの距離を入力します。左右の距離は同じです。");
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(4, R0);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.5 ～ 4.0");
        d.Focus(Page::IDC_LIMIT_DEPTH);
        EXPECT_EQ(HintOf(d), " 指定した鋼材パターンの使用限界深度を算出します。");
        d.Close();
    });
    UseShape(ShaftShape::Oval, 2);
    RunPage([](CDialogDriver& d, Page&) {
        d.Focus(Page::IDC_BEAM_COUNT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0 及び 2 ～ 14");
        d.Close();
    });
}

TEST_F(OuterFrameDlgTest, ChoosingRectangularBeamsSetsTheirDistanceAndTheNextButton)
{
    UseShape(ShaftShape::Rectangular, 0);
    RunPage([](CDialogDriver& d, Page&) {
        EXPECT_FALSE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        EXPECT_FALSE(d.Item(Page::IDC_DISTANCE)->IsWindowEnabled());
        d.Pick(Page::IDC_BEAM_COUNT, 1);
        EXPECT_EQ(d.Text(Page::IDC_DISTANCE), "2.0000");  // L / 2
        EXPECT_TRUE(d.Item(Page::IDC_DISTANCE)->IsWindowEnabled());
        EXPECT_TRUE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.Pick(Page::IDC_BEAM_COUNT, 2);
        EXPECT_EQ(d.Text(Page::IDC_DISTANCE), "1.3333");  // L / 3
        d.Pick(Page::IDC_BEAM_COUNT, 0);
        EXPECT_EQ(d.Text(Page::IDC_DISTANCE), "0.0000");
        EXPECT_FALSE(d.Item(Page::IDC_DISTANCE)->IsWindowEnabled());
        EXPECT_FALSE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.Close();
    });
}

// Home, End and the first character of an entry choose in the page's drop-down lists as Up and
// Down do, and the page answers each choice alike; a key that changes nothing goes unanswered.
TEST_F(OuterFrameDlgTest, HomeEndAndAFirstCharacterChooseAsTheArrowsDo)
{
    UseShape(ShaftShape::Rectangular, 0);
    RunPage([](CDialogDriver& d, Page&) {
        struct Step {
            UINT vk;            // a key, or 0 for
            const char* typed;  // a character typed
            const char* beams, *distance;
            bool enabled;  // the distance and the next page
        } steps[] = {
            {VK_END, nullptr, "2", "1.3333", true},  {VK_HOME, nullptr, "0", "0.0000", false},
            {VK_DOWN, nullptr, "1", "2.0000", true}, {0, "2", "2", "1.3333", true},
            {VK_UP, nullptr, "1", "2.0000", true},   {0, "0", "0", "0.0000", false},
        };
        d.Focus(Page::IDC_BEAM_COUNT);
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "key " << s.vk << " typed " << (s.typed ? s.typed : ""));
            if (s.vk) d.Key(s.vk);
            else d.TypeChars(s.typed);
            EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), s.beams);
            EXPECT_EQ(d.Text(Page::IDC_DISTANCE), s.distance);
            EXPECT_EQ(!!d.Item(Page::IDC_DISTANCE)->IsWindowEnabled(), s.enabled);
            EXPECT_EQ(!!d.Item(IDC_PAGE_NEXT)->IsWindowEnabled(), s.enabled);
        }
        // End on the last entry tells the page nothing: the distance typed for two beams stays.
        d.Key(VK_END);
        d.Type(Page::IDC_DISTANCE, "1.5");
        d.Focus(Page::IDC_BEAM_COUNT);
        const CString typed = d.Text(Page::IDC_DISTANCE);
        EXPECT_NE(typed, "1.3333");
        d.Key(VK_END);
        d.TypeChars("2");
        EXPECT_EQ(d.Text(Page::IDC_DISTANCE), typed);
        d.Close();
    });

    // An oval shaft: "1" goes round the counts that begin with it; then the compression check,
    // stored from what the keys chose.
    UseLinearGround();
    UseShape(ShaftShape::Oval, 6);
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
    RunPage([](CDialogDriver& d, Page&) {
        d.Focus(Page::IDC_BEAM_COUNT);
        for (const char* expected : {"10", "11", "12", "13", "14", "10"}) {
            d.TypeChars("1");
            EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), expected);
        }
        d.Key(VK_HOME);
        EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), "0");
        EXPECT_FALSE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.Key(VK_END);
        EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), "14");
        EXPECT_TRUE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.TypeChars("2");
        EXPECT_EQ(d.Text(Page::IDC_BEAM_COUNT), "2");

        d.Focus(Page::IDC_COMPRESSION);
        d.Key(VK_END);
        EXPECT_EQ(d.Text(Page::IDC_COMPRESSION), "曲げ圧縮力の検討に含める");
        d.TypeChars("圧");
        EXPECT_EQ(d.Text(Page::IDC_COMPRESSION), "圧縮力を検討しない");
        d.TypeChars("圧");
        EXPECT_EQ(d.Text(Page::IDC_COMPRESSION), "圧縮力を検討する");
        d.TypeChars("曲");
        EXPECT_EQ(d.Text(Page::IDC_COMPRESSION), "曲げ圧縮力の検討に含める");
        d.Key(VK_HOME);
        d.Key(VK_DOWN);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_VerticalBeamsPerSide, 2);
    EXPECT_EQ(g_CompressionCheckMode, CompressionCheck::Separate);
}

// Each shape stores its rows and settings and runs the outer-frame calculation on them. On the
// linear ground (p = 10 z) the sections 0-4 m and 4-10 m are designed for p = 40 and 100 kN/m²
// whatever the shape. Section 1 is the 3.2-mm plate alone (I 96.5 cm⁴ = 965 000 mm⁴), section 2
// the 4.0-mm plate (I 1 158 000 mm⁴) with H-125 rings (I 839 cm⁴) every metre, so I 9 548 000 mm⁴.
//
// Plan geometry, B 3.0 m: r = B/2 = 1.5 m, except a rectangle on one beam at d = 1.5 m, whose
// radius is the far span L − d = 4.0 − 1.5 = 2.5 m. Oval on 2 beams: spacing λ = (L − B)/(n − 1)
// = 4.57 − 3.0 = 1.57 m; oval without beams: l = (L − B)/2 = 0.785 m, k = l/r = 0.523333; a
// rectangle: k = B/L = 0.75.
//
// Buckling, circle and oval: qa = 2E·10^8·I·10^-12 / r³ = 4·10^8·965 000·10^-12 / 3.375
// = 114.370 and 4·10^8·9 548 000·10^-12 / 3.375 = 1131.615 kN/m²; none for a rectangle.
//
// Forces per metre of height (p = 40 | p = 100):
// - circle: N = p r = 60 | 150; M = 0.01 r² p / (1 − p/1.5qa) = 0.9 / (1 − 40/171.556) = 1.173649
//   | 2.25 / (1 − 100/1697.422) = 2.390852.
// - oval on 2 beams (slope deflection, one straight span): C = −λ²/12 = −0.205408, arc stiffness
//   Ka = (2π/r)/(π² − 8) = 2.240469, φ1 = −C/(Ka + 2/λ) = 0.058448, M1,0 = Ka φ1 = 0.130952,
//   centre moment λ²/8 + (2/λ)φ1 + C = 0.177161 (the largest), so M = 7.086429 | 17.716071;
//   N = p r = 60 | 150; beam reaction (4/(πr))·M1,0 + λ/2 = 0.896155 per unit pressure,
//   35.846213 | 89.615533.
// - oval without beams: M_a = r² (2k² + 3πk + 12) k / (12k + 6π) = 0.819066 governs, so
//   M = 32.762642 | 81.906604; N = p (r + l) = 2.285 p = 91.4 | 228.5.
// - rectangle on one beam at d 1.5 (a = 2.5, B 3.0; C_d = −0.1875, C_B = 0.75, C_a = −0.520833):
//   the closed form gives φ1 = −0.224091, φ2 = 0.138352, φ3 = 0.052273 and the far corner's
//   M3,2 = (2/a)φ2 + (4/a)φ3 − C_a = 0.715152 as the largest moment, so M = 28.606061 | 71.515152;
//   N = max(B/2, max(d, a)/2) p = 1.5 p = 60 | 150; beam reaction R2 = S2,3 + S2,1 = 1.588364 p
//   = 63.534545 | 158.836364.
// - rectangle without beams: the corner moment L² (k² − k + 1)/12 = 16 · 0.8125/12 = 1.083333 p
//   governs, M = 43.333333 | 108.333333; N = B/2 · p = 60 | 150.
TEST_F(OuterFrameDlgTest, StoresTheRowsAndComputesThemForTheShapeAndItsBeams)
{
    struct Case {
        int shape;
        int beamPick;     // position in the beam-count combo
        int beams;        // what it stands for
        double distance;  // rectangular: the distance typed
        double radius, spacing, ratioK, halfStraight;
        double buckling[2], moment[2], axial[2], reaction[2];
    } cases[] = {
        {ShaftShape::Circular, -1, 0, 0, 1.5, 0, 0, 0, {114.370370, 1131.614815}, {1.173649, 2.390852}, {60, 150},
         {0, 0}},
        {ShaftShape::Oval, 1, 2, 0, 1.5, 1.57, 0, 0, {114.370370, 1131.614815}, {7.086429, 17.716071}, {60, 150},
         {35.846213, 89.615533}},
        {ShaftShape::Oval, 0, 0, 0, 1.5, 0, 0.523333, 0.785, {114.370370, 1131.614815}, {32.762642, 81.906604},
         {91.4, 228.5}, {0, 0}},
        {ShaftShape::Rectangular, 1, 1, 1.5, 2.5, 1.5, 0.75, 0, {0, 0}, {28.606061, 71.515152}, {60, 150},
         {63.534545, 158.836364}},
        {ShaftShape::Rectangular, 0, 0, 0, 1.5, 0, 0.75, 0, {0, 0}, {43.333333, 108.333333}, {60, 150}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " beams " << c.beams);
        SetUp();
        UseLinearGround();
        UseShape(c.shape, 0);
        g_JointCount = 8;
        g_JointPositionsLong[0] = 300;
        g_JointPlates[1].width = 120;
        g_InputDone[InputPage::JointPositions] = g_InputDone[InputPage::ReinforcementJoints] = 1;
        SetAllResultsValid(1);
        g_ResultsValid[ResultStage::OuterFrame] = 0;
        RunPage([&](CDialogDriver& d, Page& page) {
            TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
            TypeFrameRow(d, page, 1, "10", Plate40, H125, "1.0");
            if (c.beamPick >= 0) d.Pick(Page::IDC_BEAM_COUNT, c.beamPick);
            if (c.distance > 0) d.Type(Page::IDC_DISTANCE, "1.5");
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(g_OuterFrameCount, 2);
        ExpectFrame(g_OuterFrames[0], Plate32, -1, 0, 0.0, 4.0);
        ExpectFrame(g_OuterFrames[1], Plate40, H125, 1.0, 4.0, 10.0);
        for (int i = 2; i < kMaxOuterFrames; ++i) ExpectFrame(g_OuterFrames[i], -1, -1, 0, 0, 0);
        EXPECT_EQ(g_VerticalBeamsPerSide, c.beams);
        // Only a rectangular shaft keeps the ring flag of its sections.
        EXPECT_EQ(g_HasReinforcementRings, c.shape == ShaftShape::Rectangular ? 1 : 0);
        EXPECT_NEAR(g_FrameRadius, c.radius, 1e-9);
        EXPECT_NEAR(g_VerticalBeamSpacing, c.spacing, 1e-9);
        EXPECT_NEAR(g_FrameRatioK, c.ratioK, 1e-6);
        EXPECT_NEAR(g_OvalHalfStraightLength, c.halfStraight, 1e-9);
        const double pressures[2] = {40.0, 100.0};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const OuterFrameResult& r = g_OuterFrameResults[i];
            EXPECT_NEAR(g_FrameDesignPressures[i], pressures[i], 1e-9);
            EXPECT_NEAR(r.bucklingPressure, c.buckling[i], 1e-5);
            EXPECT_NEAR(r.designMoment, c.moment[i], 1e-5);
            EXPECT_NEAR(r.axialForce, c.axial[i], 1e-9);
            EXPECT_NEAR(r.beamReaction, c.reaction[i], 1e-5);
        }
        // The outer frame is computed; what rests on it is to be done again.
        EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        for (int s = ResultStage::VerticalBeam; s <= ResultStage::Joints; ++s) EXPECT_EQ(g_ResultsValid[s], 0) << s;
        EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);
        EXPECT_EQ(g_InputDone[InputPage::JointPositions], 0);
        EXPECT_EQ(g_InputDone[InputPage::ReinforcementJoints], 0);
        EXPECT_EQ(g_JointCount, 4);
        EXPECT_EQ(g_JointPositionsLong[0], 0.0);
        EXPECT_EQ(g_JointPlates[1].width, 0.0);
        EXPECT_TRUE(doc.IsModified());
    }
}

// The circular sections of the store above, checked as the page is set when OK is clicked:
// bending check off, compression checked apart.
// Section 1 alone takes N 60 kN/m and M 1.173649 kN·m/m (A 3867 mm², Z 38 610 mm³):
//   σL = 60 000/3867 + 1 173 649/38 610 = 15.52 + 30.40 = 45.9; axial 15.5 N/mm².
// Section 2 shares N 150 and M 2.390852 by area (A 4806 + 3000 mm²: 0.615680 | 0.384320) and by
// second moment (0.121282 | 0.878718), Z 46 330 | 134 000 mm³:
//   σL = 150 000 · 0.615680/4806 + 2 390 852 · 0.121282/46 330 = 19.22 + 6.26 = 25.5;
//   σH = 150 000 · 0.384320/3000 + 2 390 852 · 0.878718/134 000 = 19.22 + 15.68 = 34.9;
//   axial N/(A_L + A_H) = 150 000/7806 = 19.2 in both.
TEST_F(OuterFrameDlgTest, CircularSectionsAreCheckedAsThePageIsSet)
{
    UseLinearGround();
    ASSERT_EQ(g_BendingCompressionCheck, 1);
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
        TypeFrameRow(d, page, 1, "10", Plate40, H125, "1.0");
        d.Click(Page::IDC_BENDING_CHECK);
        d.Pick(Page::IDC_COMPRESSION, CompressionCheck::Separate);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_BendingCompressionCheck, 0);
    EXPECT_EQ(g_CompressionCheckMode, CompressionCheck::Separate);
    struct Expected {
        double plateStress, ringStress, plateAxial, ringAxial;
    } expected[] = {{45.9, 0.0, 15.5, 0.0}, {25.5, 34.9, 19.2, 19.2}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const OuterFrameResult& r = g_OuterFrameResults[i];
        EXPECT_NEAR(r.plateStress, expected[i].plateStress, 1e-9);
        EXPECT_NEAR(r.ringStress, expected[i].ringStress, 1e-9);
        EXPECT_NEAR(r.plateAxialStress, expected[i].plateAxial, 1e-9);
        EXPECT_NEAR(r.ringAxialStress, expected[i].ringAxial, 1e-9);
        EXPECT_EQ(r.bendingOk, 0);  // the check is off: computed, never passed
        EXPECT_EQ(r.axialOk, 1);
        EXPECT_EQ(r.bucklingOk, 1);
    }
}

TEST_F(OuterFrameDlgTest, OkWithoutAChangeComputesNothingAndKeepsTheJoints)
{
    StoreRows({{10.0, Plate32, -1, 0}});
    g_ResultsValid[ResultStage::OuterFrame] = 1;
    g_OuterFrameResults[0].bucklingPressure = 123.0;  // what a calculation would overwrite
    g_JointCount = 6;
    RunPage([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_OuterFrameResults[0].bucklingPressure, 123.0);
    EXPECT_EQ(g_JointCount, 6);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);

    // Not yet computed: the same OK computes.
    g_ResultsValid[ResultStage::OuterFrame] = 0;
    RunPage([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_NE(g_OuterFrameResults[0].bucklingPressure, 123.0);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
    EXPECT_EQ(g_JointCount, 6);
}

TEST_F(OuterFrameDlgTest, RefusedRowsNameTheirCell)
{
    struct Row {
        const char* depth;
        int plate, ring;
        const char* pitch;
    };
    struct Case {
        std::vector<Row> rows;
        const char* message;
        int col, section;
    } cases[] = {
        {{{"100", Plate32, -1, nullptr}}, "\"深度\" は 0.000 ～ 99.999 の範囲で入力してください。", 1, 0},
        {{{"10", -1, H125, "1.0"}}, "\"ﾗｲﾅｰ板厚\" が入力されていません。", 2, 0},
        {{{"10", Plate32, H125, nullptr}}, "\"間隔\" が入力されていません。", 4, 0},
        {{{"6", Plate32, -1, nullptr}, {"5", Plate32, -1, nullptr}}, "\"深度\" は浅い順に入力してください。", 1, 1},
        {{{"0", Plate32, -1, nullptr}},
         "\"深度\" は \"立坑上面の深度 Ｈt\"(  0.000 m ) より大きい値を入力してください。", 1, 0},
        {{{"10", Plate32, -1, nullptr}, {nullptr, -1, -1, nullptr}, {nullptr, Plate40, -1, nullptr}},
         "未入力行の後に数値が入力されています。", 2, 2},
        // A depth alone is no section: in the middle it ends the table.
        {{{"4", Plate32, -1, nullptr}, {"6", -1, -1, nullptr}, {"10", Plate32, -1, nullptr}},
         "未入力行の後に数値が入力されています。", 1, 2},
        {{}, "外枠ﾃﾞｰﾀが１件も入力されていません。", 1, 0},
        {{{"8", Plate32, -1, nullptr}},
         "最終ﾃﾞｰﾀの \"深度\" は \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) と同じ値を入力してください。", 1, 0},
        {{{"4.5", Plate32, H125, "1.0"}, {"10", Plate32, -1, nullptr}}, "補強ﾘﾝｸﾞの間隔と区間長に不整合があります。", 1, 0},
        {{{"10", Plate32, H125, "0.7"}}, "補強ﾘﾝｸﾞの間隔を50cm間隔で入力してください。", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        const ProjectModel before = g_ProjectModel;
        RunPage([&](CDialogDriver& d, Page& page) {
            for (size_t i = 0; i < c.rows.size(); ++i) {
                const Row& row = c.rows[i];
                TypeFrameRow(d, page, (int)i, row.depth, row.plate, row.ring, row.pitch);
            }
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(page.m_Grid, c.col, R0 + c.section);
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
        EXPECT_EQ(g_OuterFrameCount, before.outerFrameCount);
        EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(OuterFrameDlgTest, PassingRowsEdgeCasesAreStored)
{
    // The last section needs no whole number of pitches; a depth alone after the last section
    // is dropped; a pitch typed without a ring is discarded.
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "3", Plate32, H125, "1.5");
        TypeFrameRow(d, page, 1, "10", Plate32, H125, "2.0");
        TypeFrameRow(d, page, 2, "12", -1, -1, "1.0");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
        EXPECT_EQ(CellText(page.m_Grid, 4, R0 + 2), "");
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_OuterFrameCount, 2);
    ExpectFrame(g_OuterFrames[1], Plate32, H125, 2.0, 3.0, 10.0);
    ExpectFrame(g_OuterFrames[2], -1, -1, 0, 0, 0);
}

namespace {

const char kNoMiddleSpan[] = "縦梁が２本の場合は、縦梁の位置を長辺の半分より小さい値で設定してください。";
const char kNoStraightPart[] = "長辺と短辺が等しい為、縦梁を配置する直線部がありません。\n"
                               "縦梁本数を 0 とするか、設計条件で長辺を短辺より大きい値に設定してください。";

}  // namespace

TEST_F(OuterFrameDlgTest, BeamsThatCannotStandAsLaidOutAreRefusedWithPlainMessages)
{
    // Rectangular shafts L = 4.0 m (the distance typed), ovals B = 3.0 m (the long side varied);
    // just inside each bound is stored, the bound itself refused.
    struct Case {
        int shape, beams;
        double longSide;
        const char* typed;    // the distance, rectangular shafts
        const char* message;  // null: stored
    } cases[] = {
        {ShaftShape::Rectangular, 1, 4.0, "0", "縦梁の位置をゼロ以外の数値で設定してください。"},
        {ShaftShape::Rectangular, 1, 4.0, "2.01", "長辺の半分を超える値は設定できません。"},
        {ShaftShape::Rectangular, 2, 4.0, "2.01", "長辺の半分を超える値は設定できません。"},
        // One beam a side at L/2 is the page's own default; two there stand on one another.
        {ShaftShape::Rectangular, 1, 4.0, "2.0", nullptr},
        {ShaftShape::Rectangular, 2, 4.0, "2.0", kNoMiddleSpan},
        {ShaftShape::Rectangular, 2, 4.0, "1.9999", nullptr},
        {ShaftShape::Oval, 2, 3.0, nullptr, kNoStraightPart},
        {ShaftShape::Oval, 14, 3.0, nullptr, kNoStraightPart},
        {ShaftShape::Oval, 14, 3.001, nullptr, nullptr},
        // Without beams an oval with B = L is a standard design.
        {ShaftShape::Oval, 0, 3.0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beams << " beams, L " << c.longSide << ", d " << (c.typed ? c.typed : "-"));
        SetUp();
        UseShape(c.shape, c.beams);
        g_DesignConditions.longSide = c.longSide;
        g_VerticalBeamSpacing = 1.0;
        RunPage([&](CDialogDriver& d, Page& page) {
            TypeFrameRow(d, page, 0, "10", Plate32, -1, nullptr);
            if (c.typed) d.Type(Page::IDC_DISTANCE, c.typed);
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), !c.message);
            if (c.message) {
                EXPECT_EQ(FocusId(), IDOK);  // not moved
                d.Close();
            }
        });
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(LastBox().Icon(), 0u);
            EXPECT_EQ(g_OuterFrameCount, 0);
        } else {
            for (const CString& text : Messages()) ADD_FAILURE() << text.ToUtf8();
            EXPECT_EQ(g_OuterFrameCount, 1);
            EXPECT_EQ(g_VerticalBeamsPerSide, c.beams);
        }
    }
}

TEST_F(OuterFrameDlgTest, EveryCommandButtonHoldsTheBeamChecks)
{
    // The results, the scale figure, the automatic design and the limit depth all compute the
    // frame with the beams as chosen: each refuses with the page's message and opens nothing
    // (an unscripted dialog would fail the test). The focus stays on the button.
    struct Case {
        int shape, beams;
        double longSide;
        const char* typed;
        const char* message;
    } cases[] = {
        {ShaftShape::Rectangular, 2, 4.0, "2.0", kNoMiddleSpan},
        {ShaftShape::Oval, 5, 3.0, nullptr, kNoStraightPart},
    };
    for (const Case& c : cases) {
        for (int button : {(int)Page::IDC_RESULTS, (int)Page::IDC_SCALING, (int)IDC_PAGE_AUTO_DESIGN, (int)Page::IDC_LIMIT_DEPTH}) {
            SCOPED_TRACE(testing::Message() << c.beams << " beams, button " << button);
            SetUp();
            UseShape(c.shape, c.beams);
            g_DesignConditions.longSide = c.longSide;
            RunPage([&](CDialogDriver& d, Page& page) {
                TypeFrameRow(d, page, 0, "10", Plate32, -1, nullptr);
                if (c.typed) d.Type(Page::IDC_DISTANCE, c.typed);
                d.Click(button);
                EXPECT_FALSE(d.Ended());
                EXPECT_EQ(FocusId(), button);
                d.Close();
            });
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(LastBox().Icon(), 0u);
        }
    }
}

TEST_F(OuterFrameDlgTest, RowCommandsMoveWholeRowsAndRefuseToPushTheLastOneOut)
{
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
    RunPage([](CDialogDriver& d, Page& page) {
        COuterFrameGrid& g = page.m_Grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, R0);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(g, 1, R0), "");
        EXPECT_EQ(CellText(g, 3, R0 + 2), RingCellText(H125));
        EXPECT_EQ(CellText(g, 1, R0 + 2), "10.000");
        EXPECT_EQ(CellText(g, 4, R0 + 2), "1.0");
        g.SetCurrentCell(1, R0);
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, 1, R0), "4.000");
        // The last row holds a plate: insert is refused.
        g.SetCellText(2, R0 + 9, "3.2");
        g.SetCurrentCell(1, R0);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(g, 1, R0), "4.000");
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。"});
}

TEST_F(OuterFrameDlgTest, ACatalogueThatShrankEmptiesTheCellsOfMissingMembers)
{
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate70, H150, 1.0}});
    g_ResultsValid[ResultStage::OuterFrame] = 1;
    g_LinerPlateCount = 5;   // 6.0 and 7.0 mm gone
    g_SteelSectionCount = 2;  // H-150 and up gone
    RunPage([](CDialogDriver& d, Page& page) {
        EXPECT_EQ(CellText(page.m_Grid, 2, R0), "3.2");
        EXPECT_EQ(CellText(page.m_Grid, 2, R0 + 1), "");
        EXPECT_EQ(CellText(page.m_Grid, 3, R0 + 1), "");
        EXPECT_EQ(CellText(page.m_Grid, 4, R0 + 1), "");
        EXPECT_EQ(CellText(page.m_Grid, 1, R0 + 1), "10.000");
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。"});
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
}

// The special-design questions come before the store: いいえ leaves the page open with
// nothing stored, so that Cancel then leaves the project as it was.
TEST_F(OuterFrameDlgTest, RefusedSpecialPlateStoresNothing)
{
    g_DesignConditions.shortSide = 2.0;  // 6.0 mm is never standard
    SetAllResultsValid(1);
    const ProjectModel before = g_ProjectModel;
    UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) {
        auto* dlg = static_cast<CSpecialDesignDlg*>(d.Dialog());
        EXPECT_EQ(dlg->m_nMode, 0);
        EXPECT_DOUBLE_EQ(dlg->m_dDepthFrom, 4.0);
        EXPECT_DOUBLE_EQ(dlg->m_dDepthTo, 10.0);
        EXPECT_DOUBLE_EQ(dlg->m_dValue, 6.0);
        d.Click(IDCANCEL);
    });
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
        TypeFrameRow(d, page, 1, "10", Plate60, -1, nullptr);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        ExpectCurrentCell(page.m_Grid, 2, R0 + 1);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(g_OuterFrameCount, before.outerFrameCount);
    EXPECT_EQ(g_OuterFrames[1].linerPlate, before.outerFrames[1].linerPlate);
    for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 1) << s;
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_bSpecialSections, 0);
}

TEST_F(OuterFrameDlgTest, ARingRefusedOnceIsAcceptedOnTheNextOk)
{
    // D 3.0 m takes H-125 rings; H-100 is special.
    UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) {
        auto* dlg = static_cast<CSpecialDesignDlg*>(d.Dialog());
        EXPECT_EQ(dlg->m_nMode, 1);
        EXPECT_DOUBLE_EQ(dlg->m_dValue, 100.0);
        d.Click(IDCANCEL);
    });
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "10", Plate32, H100, "1.0");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        ExpectCurrentCell(page.m_Grid, 3, R0);
        EXPECT_EQ(g_OuterFrameCount, 0);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(g_OuterFrameCount, 1);
    EXPECT_EQ(g_OuterFrames[0].ringSection, H100);
    EXPECT_EQ(doc.m_bSpecialSections, 1);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);
}

TEST_F(OuterFrameDlgTest, AcceptedSpecialPlateIsStoredAsSpecial)
{
    g_DesignConditions.shortSide = 2.0;
    UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "10", Plate60, -1, nullptr);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(g_OuterFrames[0].linerPlate, Plate60);
    EXPECT_EQ(doc.m_bSpecialSections, 1);
}

// ---- automatic design ---------------------------------------------------------------------------

namespace {

// The options dialog set to plates only with the given catalogue entries, then OK.
void ChoosePlatesOnly(CHeadlessBackend& ui, std::vector<int> plates)
{
    ui.OnDialog(AutoDesign::IDD, [plates](CDialogDriver& d) {
        d.Click(AutoDesign::IDC_LINER_ONLY);
        d.Focus(AutoDesign::IDC_PLATE_LIST);
        static_cast<CListBox*>(d.Item(AutoDesign::IDC_PLATE_LIST))->SetSel(-1, FALSE);
        for (int p : plates) static_cast<CListBox*>(d.Item(AutoDesign::IDC_PLATE_LIST))->SetSel(p, TRUE);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
}

}  // namespace

// Plates only, circular shaft (R 1.5 m, bending check on), on the linear ground: the 0.5-m steps
// down to 10 m carry p = 10 × their bottom. A plate carries the smaller of its buckling pressure
// Pb = 4·10^8 · I · 10^-12 / R³ and the pressure at which its bending stress reaches σLa 180,
// the smaller root of a p² − b p + c = 0 with P = 1.5 Pb, a = R Z/A, b = P a + 0.01 P R² + Sp Z,
// c = P Sp Z (Sp = 180 000 kN/m², A in m², Z in m³):
//   2.7 mm (A 3275 mm², Z 33 410 mm³, I 835 000 mm⁴): Pb 98.963, a 0.015302, b 11.625339,
//     c 892.7152, so 86.680;
//   3.2 mm (A 3867, Z 38 610, I 965 000): Pb 114.370, a 0.014977, b 13.379141, c 1192.2768,
//     so 100.398; the thicker plates carry more.
// The 2.7-mm plate thus carries the steps down to 8.5 m (85 ≤ 86.680 < 90) and the 3.2-mm plate
// the rest down to 10 m (100 ≤ 100.398): two sections.
TEST_F(OuterFrameDlgTest, AutomaticDesignFillsTheGridWithTheWeakestPlatesThatCarry)
{
    UseLinearGround();
    StoreRows({{10.0, Plate70, -1, 0}});
    ChoosePlatesOnly(UI(), {Plate27, Plate32, Plate40, Plate45, Plate53, Plate60, Plate70});
    UI().AnswerMessageBox(IDYES);
    RunPage([&](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(CellText(page.m_Grid, 1, R0), "8.500");
        EXPECT_EQ(CellText(page.m_Grid, 2, R0), "2.7");
        EXPECT_EQ(CellText(page.m_Grid, 1, R0 + 1), "10.000");
        EXPECT_EQ(CellText(page.m_Grid, 2, R0 + 1), "3.2");
        EXPECT_EQ(CellText(page.m_Grid, 1, R0 + 2), "");
        EXPECT_EQ(CellText(page.m_Grid, 2, R0 + 2), "");
        ExpectCurrentCell(page.m_Grid, 1, R0);
        // Nothing reaches the project before OK.
        EXPECT_EQ(g_OuterFrameCount, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
    ASSERT_EQ(g_OuterFrameCount, 2);
    ExpectFrame(g_OuterFrames[0], Plate27, -1, 0, 0.0, 8.5);
    ExpectFrame(g_OuterFrames[1], Plate32, -1, 0, 8.5, 10.0);
    EXPECT_EQ(g_OuterFrameAutoMethod, OuterFrameAutoMethod::PlatesOnly);
    EXPECT_EQ(g_AutoPlateCandidateCount, 7);
}

TEST_F(OuterFrameDlgTest, AutomaticDesignThatFindsNothingOrTooMuchLeavesTheGrid)
{
    struct Case {
        const char* name;
        std::vector<int> plates;
        bool zigzag;  // a pressure that changes every two metres needs more than ten sections
        std::vector<CString> messages;
        int answer;
    } cases[] = {
        {"no candidate holds", {Plate27, Plate32}, false, {"検討対象部材では持ちません。"}, 0},
        {"too many sections", {Plate27, Plate32, Plate40, Plate45, Plate53, Plate60, Plate70}, true,
         {"算出結果部材数が入力最大数を超えました。\n検討対象部材数を減らしてください。"}, 0},
        {"overwrite declined", {Plate27, Plate32, Plate40, Plate45, Plate53, Plate60, Plate70}, false,
         {"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"}, IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.zigzag) {
            g_DesignConditions.shaftDepth = 14;
            g_LateralPressureCount = 14;
            for (int k = 0; k < 7; ++k) {
                g_LateralPressures[2 * k] = PressureSegment{2.0 * k, 10, 2.0 * k + 1.5, 10};
                g_LateralPressures[2 * k + 1] = PressureSegment{2.0 * k + 1.5, 130, 2.0 * k + 2, 130};
            }
        }
        StoreRows({{g_DesignConditions.shaftDepth, Plate70, -1, 0}});
        if (c.answer) UI().AnswerMessageBox(c.answer);
        UI().OnDialog(AutoDesign::IDD, [&](CDialogDriver& d) {
            d.Click(AutoDesign::IDC_LINER_ONLY);
            d.Focus(AutoDesign::IDC_PLATE_LIST);
            for (int p : c.plates) static_cast<CListBox*>(d.Item(AutoDesign::IDC_PLATE_LIST))->SetSel(p, TRUE);
            d.Click(IDOK);
        });
        RunPage([&](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            EXPECT_EQ(CellText(page.m_Grid, 2, R0), "7.0");
            EXPECT_EQ(CellText(page.m_Grid, 2, R0 + 1), "");
            d.Close();
        });
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);  // the refusals and the question alike
    }
}

TEST_F(OuterFrameDlgTest, CancelledOptionsRunNoDesign)
{
    StoreRows({{10.0, Plate70, -1, 0}});
    UI().OnDialog(AutoDesign::IDD, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    RunPage([](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(CellText(page.m_Grid, 2, R0), "7.0");
        d.Close();
    });
    EXPECT_TRUE(Messages().empty());
}

// ---- a circular section whose bending moment turns negative ------------------------------------

// A soft plate (E a quarter of steel's) buckles below the design pressure of section 1, and
// the bending moment of that circular section turns negative (ph above 1.5 qa).
TEST_F(OuterFrameDlgTest, NegativeBendingOffersToGoBackToTheTable)
{
    struct Case {
        int answer;
        bool stays;
    } cases[] = {{IDYES, true}, {IDNO, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        g_DesignConditions.elasticModulus = 0.5;
        UI().AnswerMessageBox(c.answer);
        RunPage([&](CDialogDriver& d, Page& page) {
            TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
            TypeFrameRow(d, page, 1, "10", Plate32, -1, nullptr);
            d.Click(IDOK);
            EXPECT_EQ(!d.Ended(), c.stays);
            if (c.stays) {
                ExpectCurrentCell(page.m_Grid, 1, R0);
                d.Click(IDCANCEL);
            }
        });
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(LastBox().text, "外枠区間[ 1]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n外枠の再設定を行いますか？");
        EXPECT_EQ(LastBox().caption, "計算不可");
        EXPECT_EQ(LastBox().Buttons(), (UINT)MB_YESNO);
        // The table is stored either way; after はい its results do not count as computed.
        EXPECT_EQ(g_OuterFrameCount, 2);
        EXPECT_LT(g_OuterFrameResults[0].plateStress, 0.0);
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], c.stays ? 0 : 1);
        EXPECT_EQ(g_InputDone[InputPage::OuterFrame], c.stays ? 0 : 1);
    }
}

// A project that was oval may hold "曲げ圧縮力の検討に含める", which a circular shaft does not
// offer: the page shows the first choice instead of none, and never stores -1.
TEST_F(OuterFrameDlgTest, ACompressionChoiceTheCircularShaftLacksBecomesNone)
{
    g_CompressionCheckMode = CompressionCheck::WithBending;
    StoreRows({{10.0, Plate32, -1, 0}});
    RunPage([](CDialogDriver& d, Page&) {
        EXPECT_EQ(d.Text(Page::IDC_COMPRESSION), "圧縮力を検討しない");
        d.Click(IDOK);
    });
    EXPECT_EQ(g_CompressionCheckMode, CompressionCheck::None);
}
