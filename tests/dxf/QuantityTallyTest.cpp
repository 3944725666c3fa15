// The quantity tally: bolts and plates of one piece by the rules of the joints, whole small
// shafts counted by hand, ring segments with their joint plates and bolts, the members, and a
// tally that never holds what an earlier drawing counted.
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/dxf/ShapeFixture.h"
#include "tests/support/MessageBoxRecorder.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

class QuantityTally : public testing::Test {
protected:
    void SetUp() override
    {
        ResetModel();
        g_UnitSystem = UnitSystem::SI;
    }

    // A drawing run of its own, as the report command and the dialog's button make one.
    void Write(int sheet = 2, BOOL special = FALSE)
    {
        CShapeFigure figure;
        Load(figure);
        ASSERT_TRUE(figure.WriteDxf(m_folder.File(sheet == 2 ? "keijyo.dxf" : "t_形状図.dxf"), 0.0, sheet, special));
    }

    int Plates(int kind, int size, int column = 0) const
    {
        return g_TallyPlateCounts[QuantityRowIndex(kind, size)][column];
    }

    static int TotalPlates()
    {
        int plates = 0;
        for (const auto& row : g_TallyPlateCounts) {
            for (int n : row) plates += n;
        }
        return plates;
    }

    TempFolder m_folder;
    CShapeFigure m_figure;  // for single pieces
};

}  // namespace

TEST(QuantityRows, RowOfEveryPiece)
{
    EXPECT_EQ(QuantityRowIndex(3, 10), 0);
    EXPECT_EQ(QuantityRowIndex(3, 1), 9);
    EXPECT_EQ(QuantityRowIndex(1, 10), 10);
    EXPECT_EQ(QuantityRowIndex(1, 6), 12);
    EXPECT_EQ(QuantityRowIndex(2, 8), 14);
    EXPECT_EQ(QuantityRowIndex(4, 4), 19);
    EXPECT_EQ(QuantityRowIndex(5, 0), 20);
    for (auto piece : {std::make_pair(3, 0), std::make_pair(3, 11), std::make_pair(3, -2), std::make_pair(1, 7),
                       std::make_pair(4, 2), std::make_pair(6, 10)}) {
        EXPECT_EQ(QuantityRowIndex(piece.first, piece.second), -1) << piece.first << " " << piece.second;
    }
}

TEST_F(QuantityTally, BoltsAndPlatesOfOnePiece)
{
    struct Case {
        const char* what;
        int kind, size, pieces;
        double t, tNext, memberH;
        BOOL noJoint;
        int m30, m35, m45, ring, angles;
    } cases[] = {
        {"3.2 ring over a 4.5 ring: the thicker plate's joint bolts", 1, 10, 4, 3.2, 4.5, 0, FALSE, 16, 40, 0, 0, 0},
        {"a ring member on the joint", 1, 10, 4, 3.2, 4.5, 150, FALSE, 16, 0, 0, 40, 0},
        {"3.3 mm is M16x35", 3, 5, 1, 3.3, 0, 0, FALSE, 0, 9, 0, 0, 0},
        {"4.6 mm is M16x45", 3, 5, 1, 4.6, 0, 0, FALSE, 0, 0, 9, 0, 0},
        {"the last ring without its joint", 1, 8, 2, 4.5, 0, 0, TRUE, 0, 8, 0, 0, 0},
        {"a corner angle takes the seam bolts back", 5, 0, 1, 4.5, 0, 0, FALSE, 0, -4, 0, 0, 1},
        {"ring 0 counts only the bolts of a top member", 1, 10, 2, 0, 0, 150, FALSE, 0, 0, 0, 20, 0},
    };
    for (const Case& c : cases) {
        ClearQuantityTally();
        for (int i = 0; i < c.pieces; ++i) m_figure.TallyPlatePiece(c.kind, c.size, c.t, c.tNext, c.memberH, c.noJoint);
        EXPECT_EQ(g_BoltsM16x30, c.m30) << c.what;
        EXPECT_EQ(g_BoltsM16x35, c.m35) << c.what;
        EXPECT_EQ(g_BoltsM16x45, c.m45) << c.what;
        EXPECT_EQ(g_BoltsM16x45Ring, c.ring) << c.what;
        EXPECT_EQ(g_CornerAngleCount, c.angles) << c.what;
    }
    ClearQuantityTally();
    for (int i = 0; i < 4; ++i) m_figure.TallyPlatePiece(1, 10, 3.2, 4.5, 0, FALSE);
    EXPECT_EQ(g_TallyPlateThicknesses[0], 3.2);
    EXPECT_EQ(Plates(1, 10), 4);
}

TEST_F(QuantityTally, NeverCountsOutsideItsTables)
{
    ClearQuantityTally();
    // A piece without a row is no plate; its bolts are real.
    m_figure.TallyPlatePiece(3, 15, 3.2, 0, 0, FALSE);
    EXPECT_EQ(TotalPlates(), 0);
    EXPECT_EQ(g_BoltsM16x30, 4 + 15);
    // A 51st thickness has no column.
    ClearQuantityTally();
    for (int i = 0; i < 51; ++i) m_figure.TallyPlatePiece(3, 10, 2.0 + 0.1 * i, 0, 0, TRUE);
    EXPECT_EQ(TotalPlates(), 50);
    EXPECT_NEAR(g_TallyPlateThicknesses[49], 6.9, 1e-9);
}

// A rectangular shaft of type I, L = 3206, B = 2264, one metre deep (rings 0, 1 and 2) in 3.2-mm
// plates: per ring SP 9, 9, 5, 5, 8, 8 and corner plates LP 8, 8, 4, 4 (sum 68 pitches).
TEST_F(QuantityTally, SmallRectangularShaftCountedByHand)
{
    SetShaft(ShaftShape::Rectangular, 2.264, 3.206, 1.0, 0);
    g_CornerType = CornerType::TypeI;
    AddFrame(kPlate32, -1, 0, 1.0);
    Write();
    // Rings 1 and 2 count their plates; ring 0 has none.
    EXPECT_EQ(Plates(3, 9), 4);
    EXPECT_EQ(Plates(3, 5), 4);
    EXPECT_EQ(Plates(3, 8), 4);
    EXPECT_EQ(Plates(4, 8), 4);
    EXPECT_EQ(Plates(4, 4), 4);
    // 4 seam bolts a plate in both rings (80), and ring 1's lower joint, one bolt a pitch (68);
    // the last ring has no joint below it.
    EXPECT_EQ(g_BoltsM16x30, 80 + 68);
    EXPECT_EQ(g_BoltsM16x35 + g_BoltsM16x45 + g_BoltsM16x45Ring, 0);
    EXPECT_EQ(g_CornerAngleCount, 0);
    EXPECT_EQ(g_TallyRingRows[0].length, 0.0);
}

// An oval shaft of B = 3.0 m and L - B = 4082 mm (case 3 of its plate division), one metre deep
// in 4.5-mm plates.
TEST_F(QuantityTally, SmallOvalShaftCountedByHand)
{
    SetShaft(ShaftShape::Oval, 3.0, 7.082, 1.0, 0);
    AddFrame(kPlate45, -1, 0, 1.0);
    Write();
    // Ring 1 (odd): SP 6 x2, SP 10 x4, CP 10 x4; ring 2 (even): JP 10 x4, SP 6 x2, SP 10 x2, CP 10 x6.
    EXPECT_EQ(Plates(3, 6), 4);
    EXPECT_EQ(Plates(3, 10), 6);
    EXPECT_EQ(Plates(1, 10), 10);
    EXPECT_EQ(Plates(2, 10), 4);
    // Seam bolts 4 x (10 + 14) and ring 1's lower joint 6 + 6 + 4 x 10 + 40 = 92.
    EXPECT_EQ(g_BoltsM16x35, 96 + 92);
    EXPECT_EQ(g_BoltsM16x30 + g_BoltsM16x45 + g_BoltsM16x45Ring, 0);
}

TEST_F(QuantityTally, RingSegmentsJointPlatesAndBolts)
{
    // Four joints: corner segments 1400, 1200, 3700, 3700 on each of the three joints with a
    // member (the last one too: no levelling concrete).
    SetShaft(ShaftShape::Rectangular, 2.0, 3.0, 1.0, 0);
    g_CornerType = CornerType::TypeI;
    SetJoints(4, {800, 700}, {600, 500});
    AddFrame(kPlate32, kH150, 0.5, 1.0);
    for (int sheet : {1, 2}) {
        Write(sheet);
        const struct {
            double length;
            int count;
        } rows[] = {{1400, 3}, {1200, 3}, {3700, 6}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g_TallyRingRows[i].length, rows[i].length) << sheet;
            EXPECT_EQ(g_TallyRingRows[i].name, "H-150X150   ");
            EXPECT_EQ(g_TallyRingCounts[i], rows[i].count) << sheet;
        }
        EXPECT_EQ(g_TallyRingRows[3].length, 0.0);
        EXPECT_EQ(g_TallyJointPlateCounts[0], 3 * 4 * 2);
        EXPECT_EQ(g_TallyJointPlateRows[0].thickness, 9.0);
        EXPECT_EQ(g_TallyJointPlateRows[0].length, 400.0);
        EXPECT_EQ(g_TallyJointBoltRows[0].diameter, 20);
        EXPECT_EQ(g_TallyJointBoltRows[0].length, 60);
        EXPECT_EQ(g_TallyJointBoltCounts[0], 3 * 4 * 2 * 8);
    }
    // With levelling concrete the last joint's ring is not counted.
    g_LevellingConcreteMode = 1;
    Write();
    EXPECT_EQ(g_TallyRingCounts[0], 2);
    // A mode no page offers is no levelling concrete, in every part of the tally alike.
    g_LevellingConcreteMode = 2;
    Write();
    EXPECT_EQ(g_TallyRingCounts[0], 3);
    EXPECT_EQ(g_TallyJointPlateCounts[0], 3 * 4 * 2);
}

TEST_F(QuantityTally, MembersOfAShaftWithVerticalBeams)
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    AddFrame(kPlate32, -1, 0, 10.0);
    SetBeams(2, 3.0, kH200, 0, 2, 3.0);
    AddLevel(3.0, kH300, kH250, 2, 1);
    AddLevel(6.0, kH300, -1);  // no strut chosen yet
    Write();
    EXPECT_EQ(g_TallyVerticalBeamRow.length, 10000.0);
    EXPECT_EQ(g_TallyVerticalBeamCount, 4);
    // Wale length from section 1-1: the beam lines ± half the strut's flange (the wider).
    EXPECT_EQ(g_TallyWaleRows[0].length, 3250.0);
    EXPECT_EQ(g_TallyWaleCounts[0], 4);
    // The second level's wale is shorter (no strut flange): a row of its own.
    EXPECT_EQ(g_TallyWaleRows[1].length, 3200.0);
    EXPECT_EQ(g_TallyWaleCounts[1], 2);
    EXPECT_EQ(g_TallyStrutRows[0].length, 3000.0 - 50 - 400 - 600);
    EXPECT_EQ(g_TallyStrutCounts[0], 2);
    EXPECT_EQ(g_TallyStrutRows[1].length, 0.0);
}

TEST_F(QuantityTally, ARunThatDoesNotFillItLeavesNoStaleTally)
{
    SetShaft(ShaftShape::Rectangular, 2.264, 3.206, 1.0, 0);
    g_CornerType = CornerType::TypeI;
    AddFrame(kPlate32, -1, 0, 1.0);
    Write();
    ASSERT_GT(g_BoltsM16x30, 0);
    // A special design counts nothing, and shows nothing of the run before.
    CShapeFigure special;
    Load(special);
    ASSERT_TRUE(special.WriteDxf(m_folder.File("keijyo.dxf"), 0.0, 2, TRUE));
    EXPECT_EQ(g_BoltsM16x30, 0);
    EXPECT_EQ(Plates(3, 9), 0);
    EXPECT_EQ(g_TallyPlateThicknesses[0], 0.0);
}
