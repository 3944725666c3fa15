#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "calc/Joints.h"
#include "calc/MemberLayout.h"
#include "calc/Mevanto.h"

namespace {

// One rectangular shaft of L × B with the frame values of its sections.
struct JointCase {
    DesignConditions conditions{};
    std::vector<OuterFrame> frames = {OuterFrame{0, 0, 0.5, 0, 4, 4}, OuterFrame{0, -1, 0, 4, 8, 4}};
    std::vector<double> pressures = {10.0, 12.0};
    std::vector<ClosedFormFrameForces> closed = std::vector<ClosedFormFrameForces>(kMaxOuterFrames);
    std::vector<OuterFrameResult> frameResults = std::vector<OuterFrameResult>(kMaxOuterFrames);
    JointPosition positions[kMaxOuterFrames]{};
    JointPlate plates[kMaxOuterFrames]{};
    JointBolts bolts[kMaxOuterFrames]{};
    JointPlateCheck plateChecks[kMaxOuterFrames]{};
    JointBoltCheck boltChecks[kMaxOuterFrames]{};
    double positionsLong[4] = {};
    double positionsShort[4] = {};
    int jointCount = 8;

    JointCase()
    {
        conditions.longSide = 4.0;
        conditions.shortSide = 3.0;
        conditions.sigmaHa = 1400;
        conditions.tauA = 1000;
        conditions.elasticModulus = 2.1;
        closed[0] = {0, -10.0, 0, 15.0, 20.0};
        OuterFrameResult& f = frameResults[0];
        f.ringHeight = 150;
        f.ringInertia = 1000;
        f.designMoment = 8.0;
        f.ringAxialShare = 0.4;
        f.ringBendingShare = 0.6;
        plates[0] = {0, 15.0, 1.2, 2.0};
        bolts[0] = {8, 3.0};
    }
    void Positions(int corner)
    {
        CalcTugitebuPos(corner, int(frames.size()), frames.data(), &conditions, pressures.data(),
                        closed.data(), positions);
    }
    void Check()
    {
        CalcTugitebu(int(frames.size()), frames.data(), &conditions, pressures.data(), jointCount,
                     positionsLong, positionsShort, plates, bolts, frameResults.data(), closed.data(),
                     plateChecks, boltChecks);
    }
};

}  // namespace

TEST(JointPosition, ZeroMomentPointMovedOntoTheBoltHoles)
{
    struct Row {
        int unit;
        int corner;
        double root;    // from the corner, cm or mm
        double pitches;
        double rounded;
        double joint;
    };
    // p = 10, L = 4, M_B = -10: 5x² - 20x + 10 = 0 gives x = 2 - √2 = 0.5858 m.
    const double x = 2 - std::sqrt(2.0);
    const Row table[] = {
        {2, 3, x * 100, (x * 100 - 4.0) / 15.7, 3, 3 * 15.7 + 4.0},      // 3.476 → 51.1 cm
        {2, 1, x * 100, (x * 100 - 3.3) / 15.7, 4, 4 * 15.7 + 3.3},      // 3.521 → 66.1 cm
        {2, 4, x * 100, (x * 100 - 3.3) / 15.7, 4, 4 * 15.7 + 3.3},
        {1, 3, x * 1000, (x * 1000 - 40) / 157, 3, 3 * 157 + 40.0},      // 511 mm
        {1, 2, x * 1000, (x * 1000 - 40) / 157, 3, 3 * 157 + 40.0},
    };
    for (const Row& row : table) {
        SetUnit(row.unit);
        JointCase c;
        c.Positions(row.corner);
        const JointPosition& p = c.positions[0];
        EXPECT_EQ(p.onMidSide[0], 0);
        EXPECT_NEAR(p.rootPosition[0], row.root, 1e-9) << row.unit;
        EXPECT_NEAR(p.pitchCount[0], row.pitches, 1e-9) << row.corner;
        EXPECT_DOUBLE_EQ(p.roundedPitchCount[0], row.rounded) << row.corner;
        EXPECT_NEAR(p.jointPosition[0], row.joint, 1e-9) << row.corner;
    }
}

// Long sides the design-conditions page admits (up to 99.999 m) and the largest pressures its
// soil pages can give: the discriminant, in millimetres, lies far beyond int, and the root is
// the one worked by hand from x = L/2 − √(L²/4 − 2|M_B|/p), in SI units (mm).
TEST(JointPosition, LongSidesAndLargePressuresGiveTheRootWorkedByHand)
{
    struct Row {
        double L, p, momentB;
        int corner;
        int onMidSide;
        double root, pitches, rounded, joint;  // mm, pitches of 157 mm from the corner offset
    };
    const Row table[] = {
        // D = 2500² − 4 · 50 · 1000 = 6,050,000; x = 25 − √605 = 0.403252 m;
        // (403.252 − 33) / 157 = 2.358 → 2 → 2 · 157 + 33 = 347 mm.
        {50.0, 100.0, -1000.0, 1, 0, (25 - std::sqrt(605.0)) * 1000, ((25 - std::sqrt(605.0)) * 1000 - 33) / 157, 2, 347},
        // D = 749992.5² − 4 · 7500 · 1e6 = 5.32e11; x = 49.9995 − √(2499.95 − 133.333) = 1.351615 m;
        // (1351.615 − 40) / 157 = 8.354 → 8 → 8 · 157 + 40 = 1296 mm.
        {99.999, 15000.0, -1e6, 3, 0, (49.9995 - std::sqrt(49.9995 * 49.9995 - 2e6 / 15000)) * 1000,
         ((49.9995 - std::sqrt(49.9995 * 49.9995 - 2e6 / 15000)) * 1000 - 40) / 157, 8, 1296},
        // The corner moment at p·L²/8 (a double root) and beyond it (no root): mid-side.
        {50.0, 100.0, -31250.0, 1, 1, 0, 0, 0, 25000},
        {99.999, 15000.0, -2 * 15000 * 99.999 * 99.999 / 8, 1, 1, 0, 0, 0, 49999.5},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << "L " << row.L << " p " << row.p << " M " << row.momentB);
        SetUnit(1);
        JointCase c;
        c.conditions.longSide = row.L;
        c.pressures[0] = row.p;
        c.closed[0].momentB = row.momentB;
        c.Positions(row.corner);
        const JointPosition& out = c.positions[0];
        EXPECT_EQ(out.onMidSide[0], row.onMidSide);
        EXPECT_NEAR(out.jointPosition[0], row.joint, 1e-6);
        if (row.onMidSide) continue;
        EXPECT_NEAR(out.rootPosition[0], row.root, 1e-6);
        EXPECT_NEAR(out.pitchCount[0], row.pitches, 1e-9);
        EXPECT_DOUBLE_EQ(out.roundedPitchCount[0], row.rounded);
    }
}

// The farthest hole that still leaves a ring piece, as it was found first: counted down from
// the one past it. It never ends where a count no longer changes by one in a double.
double CountedDownPitchCount(int joints, double from, double pitch, double offset, double side, double toMetres)
{
    double n = from;
    while (n > 0 && !LeavesRingPiece(joints == 2 ? 2 * (n * pitch + offset) : n * pitch + offset, side, toMetres))
        n -= 1;
    return n;
}

// Over sides of every length a page gives and more, in both units, with one and two joints and
// every corner offset, from the count past the middle and from far beyond it, the count found
// is the one counted down to; a side far beyond any shaft ends on a count that fits.
TEST(JointPosition, TheFarthestHoleThatLeavesARingPiece)
{
    long compared = 0;
    for (const bool si : {true, false}) {
        const double u = si ? 10.0 : 1.0;
        const double toMetres = JointPositionToMetres(si);
        for (const int joints : {1, 2})
            for (const double offsetCm : {3.3, 4.0})
                for (int cm = 1; cm <= 10000; cm += 3) {
                    const double side = cm * 0.01 + (cm % 7) * 0.0001;
                    const double past = std::floor((side * 100 * u / joints - offsetCm * u) / (kBoltPitchCm * u));
                    for (const double from : {past, past + 1, past + 40})
                        if (from > 0) {
                            ++compared;
                            EXPECT_EQ(FarthestFittingPitchCount(joints, from, kBoltPitchCm * u, offsetCm * u, side, toMetres),
                                      CountedDownPitchCount(joints, from, kBoltPitchCm * u, offsetCm * u, side, toMetres))
                                << side << " m, " << joints << " joints from " << from;
                        }
                }
    }
    EXPECT_GT(compared, 50000);
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double side : {1e15, 1e17, 1e300}) {
        const double from = std::floor((side * 1000 / 2 - 40) / 157) + 1;
        const double n = FarthestFittingPitchCount(2, from, 157, 40, side, 0.001);
        EXPECT_GT(n, 0) << side;
        EXPECT_TRUE(LeavesRingPiece(2 * (n * 157 + 40), side, 0.001)) << side;
    }
    EXPECT_EQ(FarthestFittingPitchCount(2, infinity, 157, 40, 5.0, 0.001), 0);
    EXPECT_EQ(FarthestFittingPitchCount(2, infinity, 157, 40, infinity, 0.001), 0);
    EXPECT_TRUE(std::isnan(FarthestFittingPitchCount(2, std::nan(""), 157, 40, 5.0, 0.001)));
}

TEST(JointPosition, NoUsableZeroPutsTheJointMidSide)
{
    SetUnit(2);
    JointCase c;
    c.closed[0].momentB = 0;      // the root is the corner itself
    c.pressures[0] = 10;
    c.positions[0].pitchCount[1] = 7.5;
    c.Positions(3);
    EXPECT_EQ(c.positions[0].onMidSide[0], 1);
    EXPECT_DOUBLE_EQ(c.positions[0].jointPosition[0], 200);  // half of 4 m in cm
    EXPECT_EQ(c.positions[0].onMidSide[1], 1);
    EXPECT_DOUBLE_EQ(c.positions[0].jointPosition[1], 150);
    EXPECT_DOUBLE_EQ(c.positions[0].pitchCount[1], 7.5);    // left as it was

    // The corner moment beyond p·B²/8 (11.25 on the short side, 20 on the long one).
    c.closed[0].momentB = -15;
    c.Positions(3);
    EXPECT_EQ(c.positions[0].onMidSide[0], 0);
    EXPECT_EQ(c.positions[0].onMidSide[1], 1);
    SetUnit(1);
    c.Positions(3);
    EXPECT_DOUBLE_EQ(c.positions[0].jointPosition[1], 1500);  // mm
}

TEST(JointPosition, SectionsWithoutARingKeepTheirRecords)
{
    SetUnit(2);
    JointCase c;
    std::memset(static_cast<void*>(&c.positions[1]), 0x7f, sizeof c.positions[1]);
    JointPosition before = c.positions[1];
    c.Positions(1);
    EXPECT_EQ(std::memcmp(&c.positions[1], &before, sizeof before), 0);
}

TEST(JointPosition, QuadraticRootIsTheSmallerUsableOne)
{
    EXPECT_NEAR(QuadraticRoot(1, -5, 6), 2, 1e-12);
    EXPECT_DOUBLE_EQ(QuadraticRoot(1, 0, 1), 0);       // no real root
    EXPECT_DOUBLE_EQ(QuadraticRoot(1, -2, 1), 0);      // a double root counts as none
    EXPECT_DOUBLE_EQ(QuadraticRoot(1, 5, 6), 0);       // both roots negative
    EXPECT_DOUBLE_EQ(QuadraticRoot(0.000001, -5, 0.1), 0);  // 2a below the division guard
}

TEST(JointCheck, PlatesBoltsAndDeflectionByHand)
{
    SetUnit(2);
    JointCase c;
    c.positionsLong[0] = 50;
    c.positionsLong[1] = 100;
    c.positionsLong[2] = 300;
    c.positionsLong[3] = 350;
    c.positionsShort[0] = 40;
    c.positionsShort[1] = 75;
    c.positionsShort[2] = 150;
    c.positionsShort[3] = 260;
    c.Check();
    const JointPlateCheck& p = c.plateChecks[0];
    const JointBoltCheck& b = c.boltChecks[0];

    auto M = [](double side, double x) { return -10 + 10.0 / 2 * x * (side - x); };
    const double longM[] = {M(4, 0.5), M(4, 1.0), M(4, 3.0), M(4, 3.5)};
    const double shortM[] = {M(3, 0.4), M(3, 0.75), M(3, 1.5), M(3, 2.6)};
    double maxLong = 0, maxShort = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.longSideMoments[i], longM[i], 1e-12) << i;
        EXPECT_NEAR(p.shortSideMoments[i], shortM[i], 1e-12) << i;
        maxLong = std::fmax(maxLong, std::fabs(longM[i]));
        maxShort = std::fmax(maxShort, std::fabs(shortM[i]));
    }
    EXPECT_NEAR(p.maxSideMoment[0], maxLong, 1e-12);
    EXPECT_NEAR(p.maxSideMoment[1], maxShort, 1e-12);

    // Two plates of net area (15 - 2·2) · 1.2 = 13.2 cm², 15 cm ring: Z = a(h+t)²/(h+2t).
    const double a = 13.2, h = 15.0, t = 1.2;
    const double Z = a * (h + t) * (h + t) / (h + 2 * t);
    const double N[] = {0.4 * 15.0 * 0.5, 0.4 * 20.0 * 0.5};
    const double Mj[] = {0.6 * maxLong * 0.5, 0.6 * maxShort * 0.5};
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(p.jointAxialForce[s], N[s], 1e-12);
        EXPECT_NEAR(p.jointMoment[s], Mj[s], 1e-12);
        EXPECT_DOUBLE_EQ(p.jointRingHeight[s], 0.15);
        EXPECT_NEAR(p.jointPlateArea[s], a, 1e-12);
        EXPECT_NEAR(p.jointPlateModulus[s], Z, 1e-9);
        // tf → kgf over both plates, tf·m → kgf·cm over Z.
        const double ratio = N[s] * 1000 / (2 * a * 1400) + Mj[s] * 1e5 / (Z * 1400);
        EXPECT_DOUBLE_EQ(p.jointRatio[s], std::floor(ratio * 1000 + 0.5) / 1000) << s;
        EXPECT_EQ(p.jointOk[s], p.jointRatio[s] <= 1 ? 1 : 0);
        const double force = N[s] / 2 + Mj[s] / 0.15;
        EXPECT_NEAR(b.boltForce[s], force, 1e-12);
        EXPECT_DOUBLE_EQ(b.boltShearStress[s], std::floor(force * 1000 / (8 * 3.0) * 10 + 0.5) / 10);
    }

    // δ = 5pL⁴/(384EI) - β·M_d·L²/(8EI) in kgf and cm, per cm of shaft height:
    // p = 10 tf/m² = 1 kgf/cm per cm, I = 1000 cm⁴/m = 10 cm⁴ per cm, M_d = 8 tf·m/m = 8000 kgf·cm/cm.
    const double L = 400, E = 2.1e6, I = 10;
    EXPECT_NEAR(p.ringDeflection, 5 * 1.0 * std::pow(L, 4) / (384 * E * I) - 0.6 * 8000 * L * L / (8 * E * I), 1e-9);
    EXPECT_DOUBLE_EQ(p.allowableDeflection, 2.0);

    // The section without a ring keeps zero records.
    const JointPlateCheck zeroPlate{};
    const JointBoltCheck zeroBolt{};
    EXPECT_EQ(std::memcmp(&c.plateChecks[1], &zeroPlate, sizeof zeroPlate), 0);
    EXPECT_EQ(std::memcmp(&c.boltChecks[1], &zeroBolt, sizeof zeroBolt), 0);
}

TEST(JointCheck, DeflectionInSIUnits)
{
    SetUnit(1);
    JointCase c;
    c.frameResults[0].ringInertia = 1e7;  // mm⁴ per m
    c.conditions.elasticModulus = 2.0;
    c.Check();
    // p = 10 kN/m² = 0.01 N/mm per mm, I = 1e4 mm⁴ per mm, M_d = 8 kN·m/m = 8000 N·mm/mm.
    const double L = 4000, E = 2.0e5, I = 1e4;
    EXPECT_NEAR(c.plateChecks[0].ringDeflection,
                5 * 0.01 * std::pow(L, 4) / (384 * E * I) - 0.6 * 8000 * L * L / (8 * E * I), 1e-9);
    EXPECT_DOUBLE_EQ(c.plateChecks[0].allowableDeflection, 20.0);
}

TEST(JointCheck, TheJointCountDecidesThePositionsUsed)
{
    SetUnit(2);
    struct Row {
        int count, usedLong, usedShort;
    };
    for (const Row& row : {Row{4, 2, 2}, Row{6, 4, 2}, Row{8, 4, 4}}) {
        JointCase c;
        c.jointCount = row.count;
        for (int i = 0; i < 4; ++i) c.positionsLong[i] = c.positionsShort[i] = 90;
        c.Check();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.plateChecks[0].longSideMoments[i] != 0, i < row.usedLong) << row.count;
            EXPECT_EQ(c.plateChecks[0].shortSideMoments[i] != 0, i < row.usedShort) << row.count;
        }
    }
}

TEST(JointCheck, JointsAtTheZeroMomentPointsCarryTheAxialForceAlone)
{
    SetUnit(2);
    JointCase c;
    c.jointCount = 4;
    const double x = 2 - std::sqrt(2.0);       // long side
    const double y = 1.5 - std::sqrt(0.25);    // short side: 5y² - 15y + 10 = 0
    c.positionsLong[0] = x * 100;
    c.positionsLong[1] = (4 - x) * 100;
    c.positionsShort[0] = y * 100;
    c.positionsShort[1] = (3 - y) * 100;
    c.Check();
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(c.plateChecks[0].jointMoment[s], 0, 1e-12);
        const double axial = c.plateChecks[0].jointAxialForce[s] * 1000 / (2 * 13.2 * 1400);
        EXPECT_DOUBLE_EQ(c.plateChecks[0].jointRatio[s], std::floor(axial * 1000 + 0.5) / 1000);
    }
}

TEST(JointCheck, ConsideringTheNeutralAxisAddsThePlatesOwnInertia)
{
    SetUnit(2);
    JointCase c;
    c.positionsLong[0] = c.positionsLong[1] = c.positionsShort[0] = c.positionsShort[1] = 100;
    c.jointCount = 4;
    c.Check();
    const JointPlateCheck without = c.plateChecks[0];
    c.plates[0].neutralAxis = 1;
    c.Check();
    const JointPlateCheck& with = c.plateChecks[0];
    const double h = 15, t = 1.2, own = 11.0 * t * t * t / 12;
    EXPECT_NEAR(with.jointPlateModulus[0] - without.jointPlateModulus[0], 2 * own / (h / 2 + t), 1e-9);
    EXPECT_NEAR(with.jointPlateArea[0], 2 * without.jointPlateArea[0], 1e-12);
    // The axial term is the same: both plates carry the force either way.
    const double axial = with.jointAxialForce[0] * 1000 / (2 * 13.2 * 1400);
    const double bending = with.jointMoment[0] * 1e5 / (with.jointPlateModulus[0] * 1400);
    EXPECT_DOUBLE_EQ(with.jointRatio[0], std::floor((axial + bending) * 1000 + 0.5) / 1000);
}

TEST(JointCheck, LimitsPassOnEquality)
{
    SetUnit(2);
    JointCase c;
    c.jointCount = 4;
    c.positionsLong[0] = c.positionsLong[1] = c.positionsShort[0] = c.positionsShort[1] = 100;
    c.Check();
    // Allowables set to exactly what the joint gives: the ratio is K / σ.
    const JointPlateCheck& p = c.plateChecks[0];
    const double K = p.jointAxialForce[0] * 1000 / (2 * p.jointPlateArea[0]) +
                     p.jointMoment[0] * 1e5 / p.jointPlateModulus[0];
    c.conditions.sigmaHa = K;
    c.conditions.tauA = c.boltChecks[0].boltShearStress[0];
    c.Check();
    EXPECT_EQ(c.boltChecks[0].boltOk[0], 1);
    ASSERT_DOUBLE_EQ(c.plateChecks[0].jointRatio[0], 1.0);
    EXPECT_EQ(c.plateChecks[0].jointOk[0], 1);
    c.conditions.sigmaHa = K / 1.001;
    c.Check();
    EXPECT_EQ(c.plateChecks[0].jointOk[0], 0);
    c.conditions.tauA -= 0.1;
    c.Check();
    EXPECT_EQ(c.boltChecks[0].boltOk[0], 0);
}

TEST(JointCheck, PlatesWithoutNetWidthFailRatherThanGiveNoNumber)
{
    SetUnit(2);
    JointCase c;
    c.plates[0].holeDiameter = 7.5;  // 15 - 2 · 7.5 = 0
    c.jointCount = 4;
    c.positionsLong[0] = c.positionsLong[1] = c.positionsShort[0] = c.positionsShort[1] = 100;
    c.Check();
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(std::isnan(c.plateChecks[0].jointRatio[s]));
        EXPECT_GT(c.plateChecks[0].jointRatio[s], 1);
        EXPECT_EQ(c.plateChecks[0].jointOk[s], 0);
    }
    // Even with nothing to carry.
    c.closed[0] = {};
    c.pressures[0] = 0;
    c.Check();
    EXPECT_EQ(c.plateChecks[0].jointOk[0], 0);
}
