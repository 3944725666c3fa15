// Circular outer frames, worked by hand: a ring of radius r = B/2 with an initial distortion of
// 1 % of r, its moment amplified towards the critical pressure qk = 3EI/r³.
#include <gtest/gtest.h>

#include "calc/Mevanto.h"
#include "CalcTestHelpers.h"
#include "FrameRun.h"

namespace {

using calc_test::Conditions;
using calc_test::FrameRun;
using calc_test::Plate;
using calc_test::Ring;

// One section of 1 m from the shaft top, with or without a ring at 0.5 m pitch.
OuterFrame Section(int ring)
{
    return OuterFrame{0, ring, 0.5, 0, 1, 1};
}

const LinerPlate kPlate = Plate(2.7, 30, 20, 100, 1.8);  // A cm², Z cm³, I cm⁴, i cm
const SteelSection kRing = Ring("RING", 10, 50, 400, 4.9, 1.5);

TEST(CircularFrame, ConventionalUnitsByHand)
{
    SetUnit(2);
    FrameRun run;
    run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {2.0}, 1,
            CompressionCheck::None, 0, {kPlate}, {});
    const OuterFrameResult& r = run.results[0];
    // r = 2 m. qa = 2E·I/r³ = 2 · 2.1e7 tf/m² · 100e-8 m⁴/m / 8 m³ = 5.25 tf/m².
    EXPECT_DOUBLE_EQ(run.radius, 2);
    EXPECT_NEAR(r.bucklingPressure, 5.25, 1e-12);
    EXPECT_EQ(r.bucklingOk, 1);
    // qk = 1.5 qa = 7.875; M = 0.01 · 2 · 2 · 2 / (1 - 2/7.875) = 0.315 / 2.9375 tf·m/m.
    EXPECT_NEAR(r.amplificationPressure, 7.875, 1e-12);
    EXPECT_NEAR(r.designMoment, 0.315 / 2.9375, 1e-12);
    EXPECT_NEAR(r.axialForce, 4, 1e-12);
    EXPECT_EQ(r.beamReaction, 0);
    // Without a ring the plate carries everything.
    EXPECT_EQ(r.plateAxialShare, 1);
    EXPECT_EQ(r.plateBendingShare, 1);
    EXPECT_EQ(r.ringAxialShare, 0);
    EXPECT_DOUBLE_EQ(r.plateMoment, r.designMoment);
    EXPECT_EQ(r.ringMoment, 0);
    // σ = 4 tf · 1000 / 30 cm² + 0.1072340 tf·m · 1e5 / 20 cm³ = 133.33 + 536.17 = 669.5 kgf/cm².
    EXPECT_DOUBLE_EQ(r.plateStress, 669.5);
    EXPECT_EQ(r.ringStress, 0);
    EXPECT_EQ(r.bendingOk, 1);
    EXPECT_TRUE(r.ringName.IsEmpty());
}

TEST(CircularFrame, SiUnitsByHand)
{
    SetUnit(1);
    FrameRun run;
    run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 140, 140, 2.0), {20.0}, 1,
            CompressionCheck::None, 0, {kPlate}, {});
    const OuterFrameResult& r = run.results[0];
    // Catalogue values become mm units: A 3000 mm², Z 20000 mm³, I 1e6 mm⁴, i 18 mm.
    EXPECT_DOUBLE_EQ(r.plateArea, 3000);
    EXPECT_DOUBLE_EQ(r.plateModulus, 20000);
    EXPECT_DOUBLE_EQ(r.plateInertia, 1e6);
    EXPECT_DOUBLE_EQ(r.plateRadius, 18);
    EXPECT_DOUBLE_EQ(r.plateThickness, 2.7);
    // qa = 2 · 2e8 kN/m² · 1e-6 m⁴/m / 8 m³ = 50 kN/m²; qk = 75.
    EXPECT_NEAR(r.bucklingPressure, 50, 1e-10);
    // M = 0.01 · 20 · 4 / (1 - 20/75) = 12/11 kN·m/m; N = 40 kN/m.
    EXPECT_NEAR(r.designMoment, 12.0 / 11.0, 1e-12);
    EXPECT_NEAR(r.axialForce, 40, 1e-12);
    // σ = 40e3 / 3000 + 1e6 · (12/11) / 20000 = 13.33 + 54.55 = 67.9 N/mm².
    EXPECT_DOUBLE_EQ(r.plateStress, 67.9);
    EXPECT_EQ(r.bendingOk, 1);
}

TEST(CircularFrame, RingSharesByAreaAndSecondMoment)
{
    SetUnit(2);
    FrameRun run;
    run.Run(ShaftShape::Circular, {Section(0)}, Conditions(4, 0, 1500, 2100, 2.1), {20.0}, 1,
            CompressionCheck::None, 0, {kPlate}, {kRing});
    const OuterFrameResult& r = run.results[0];
    // Ring values per metre at 0.5 m pitch: A 20, Z 100, I 800; radii not divided.
    EXPECT_EQ(r.ringName, "RING");
    EXPECT_DOUBLE_EQ(r.ringArea, 20);
    EXPECT_DOUBLE_EQ(r.ringModulus, 100);
    EXPECT_DOUBLE_EQ(r.ringInertia, 800);
    EXPECT_DOUBLE_EQ(r.ringRadiusX, 4.9);
    EXPECT_DOUBLE_EQ(r.ringRadiusY, 1.5);
    EXPECT_DOUBLE_EQ(r.ringHeight, 125);
    // qa = 2 · 2.1e7 · 900e-8 / 8 = 47.25; qk = 70.875; M = 0.8 · 70.875 / 50.875.
    EXPECT_NEAR(r.bucklingPressure, 47.25, 1e-10);
    const double M = 0.8 * 70.875 / 50.875;
    EXPECT_NEAR(r.designMoment, M, 1e-12);
    EXPECT_DOUBLE_EQ(r.plateAxialShare, 0.6);
    EXPECT_NEAR(r.ringAxialShare, 0.4, 1e-15);
    EXPECT_NEAR(r.plateBendingShare, 1.0 / 9, 1e-15);
    EXPECT_NEAR(r.ringBendingShare, 8.0 / 9, 1e-15);
    EXPECT_NEAR(r.plateAxialForce, 24, 1e-12);
    EXPECT_NEAR(r.ringAxialForce, 16, 1e-12);
    EXPECT_NEAR(r.plateMoment, M / 9, 1e-12);
    EXPECT_NEAR(r.ringMoment, M * 8 / 9, 1e-12);
    // σL = 24000/30 + 1e5 · 0.1238329 / 20 = 1419.2; σH = 16000/20 + 1e5 · 0.9906634 / 100 = 1790.7.
    EXPECT_DOUBLE_EQ(r.plateStress, 1419.2);
    EXPECT_DOUBLE_EQ(r.ringStress, 1790.7);
    EXPECT_EQ(r.bendingOk, 1);
}

TEST(CircularFrame, RingStressDecidesAndEqualityPasses)
{
    SetUnit(2);
    struct Case {
        double sigmaLa, sigmaHa;
        int ok;
    } cases[] = {
        {1419.2, 1790.7, 1},  // both equal to their allowables
        {1419.1, 2100, 0},    // plate over
        {1500, 1790.6, 0},    // ring over, plate well within
    };
    for (const Case& c : cases) {
        FrameRun run;
        run.Run(ShaftShape::Circular, {Section(0)}, Conditions(4, 0, c.sigmaLa, c.sigmaHa, 2.1),
                {20.0}, 1, CompressionCheck::None, 0, {kPlate}, {kRing});
        EXPECT_EQ(run.results[0].bendingOk, c.ok) << c.sigmaLa << " " << c.sigmaHa;
    }
}

// Above qk = 1.5 qa the amplification 1/(1 - p/qk) turns negative and the moment with it; the
// formula stays as it is (the program warns about the negative plate stress that follows).
TEST(CircularFrame, MomentTurnsNegativeAboveTheCriticalPressure)
{
    SetUnit(2);
    struct Case {
        double p;
        double moment;  // 0.04 p / (1 - p/7.875), worked by hand
        int bucklingOk;
        double plateStress;
    } cases[] = {
        {2, 0.315 / 2.9375, 1, 669.5},
        {5, 1.575 / 2.875, 1, 3072.5},      // 333.3 + 2739.1
        {6, 1.008, 0, 5440},               // above qa, below qk: 400 + 5040
        {8, -20.16, 0, -100266.7},       // 533.3 - 100800
        {10, -3.15 / 2.125, 0, -6745.1},  // 666.7 - 7411.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        FrameRun run;
        run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {c.p}, 1,
                CompressionCheck::None, 0, {kPlate}, {});
        const OuterFrameResult& r = run.results[0];
        EXPECT_NEAR(r.designMoment, c.moment, 1e-9);
        EXPECT_EQ(r.bucklingOk, c.bucklingOk);
        EXPECT_NEAR(r.plateStress, c.plateStress, 0.051);
    }
}

// From the critical pressure qk on the amplified moment means nothing, whatever stress follows:
// far past qk (p ≥ 31.5 here) the axial force outgrows the turned moment and the stress is
// positive again, under allowable values that pass it by its own rule; the check still fails.
// Under qk the stress decides as ever.
TEST(CircularFrame, TheBendingCheckFailsFromTheCriticalPressureOn)
{
    SetUnit(2);
    const double qk = 7.875;
    struct Case {
        double p;
        int ring;
        double sigma;  // σLa and σHa alike
        int ok;
    } cases[] = {
        {7.0, -1, 13066.7, 1},                      // under qk: 466.7 + 12600 = 13066.7, equal passes
        {7.0, -1, 13066.6, 0},                      // and a notch beyond fails
        {std::nextafter(qk, 0.0), -1, 1e300, 1},    // the last pressure under qk
        {qk, -1, 1e300, 0},                         // the moment without bound
        {std::nextafter(qk, 100.0), -1, 1e300, 0},  // turned over: a negative stress
        {31.5, -1, 1e300, 0},                       // axial and turned bending cancel: 2100 - 2100
        {35, -1, 1200, 0},                          // 2333.3 - 2032.3 = 301.0, under σLa
        {2.5 * 70.875, 0, 10000, 0},                // with the ring: 4463.0 and 2887.5, both under
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << " ring " << c.ring);
        FrameRun run;
        run.Run(ShaftShape::Circular, {Section(c.ring)}, Conditions(4, 0, c.sigma, c.sigma, 2.1), {c.p}, 1,
                CompressionCheck::None, 0, {kPlate}, {kRing});
        const OuterFrameResult& r = run.results[0];
        if (c.p > 20) {
            EXPECT_GE(r.plateStress, 0);
            EXPECT_LE(r.plateStress, c.sigma);
            EXPECT_LE(r.ringStress, c.sigma);
        }
        EXPECT_EQ(r.bendingOk, c.ok);
    }
}

TEST(CircularFrame, BucklingPassesAtTheBucklingPressureItself)
{
    SetUnit(2);
    FrameRun first;
    first.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {1.0}, 1,
              CompressionCheck::None, 0, {kPlate}, {});
    const double qa = first.results[0].bucklingPressure;
    for (double p : {qa, std::nextafter(qa, 100.0)}) {
        FrameRun run;
        run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {p}, 1,
                CompressionCheck::None, 0, {kPlate}, {});
        EXPECT_EQ(run.results[0].bucklingOk, p == qa ? 1 : 0) << p;
    }
}

TEST(CircularFrame, BendingCheckOffStillComputesButNeverPasses)
{
    SetUnit(2);
    FrameRun run;
    run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {2.0}, 0,
            CompressionCheck::None, 0, {kPlate}, {});
    EXPECT_DOUBLE_EQ(run.results[0].plateStress, 669.5);
    EXPECT_EQ(run.results[0].bendingOk, 0);
}

TEST(CircularFrame, CompressionCheckSeparateAddsTheAxialStresses)
{
    SetUnit(2);
    FrameRun run;
    run.Run(ShaftShape::Circular, {Section(-1), Section(0)},
            Conditions(4, 0, 133.3, 800, 2.1), {2.0, 20.0}, 1, CompressionCheck::Separate, 0,
            {kPlate}, {kRing});
    // 4000/30 = 133.3 without ring; with the ring 24000/30 = 800 and 16000/20 = 800.
    EXPECT_DOUBLE_EQ(run.results[0].plateAxialStress, 133.3);
    EXPECT_EQ(run.results[0].ringAxialStress, 0);
    EXPECT_EQ(run.results[0].axialOk, 1);
    EXPECT_DOUBLE_EQ(run.results[1].plateAxialStress, 800);
    EXPECT_DOUBLE_EQ(run.results[1].ringAxialStress, 800);
    EXPECT_EQ(run.results[1].axialOk, 0);  // the plate's 800 exceeds 133.3
}

TEST(CircularFrame, WithBendingActsAsNoCompressionCheck)
{
    SetUnit(2);
    FrameRun run;
    run.results[0].plateAxialStress = -7;
    run.results[0].bucklingLength[0] = -7;
    run.Run(ShaftShape::Circular, {Section(-1)}, Conditions(4, 0, 1200, 1400, 2.1), {2.0}, 1,
            CompressionCheck::WithBending, 0, {kPlate}, {});
    EXPECT_EQ(run.results[0].plateAxialStress, -7);
    EXPECT_EQ(run.results[0].bucklingLength[0], -7);
    EXPECT_DOUBLE_EQ(run.results[0].plateStress, 669.5);
}

}  // namespace
