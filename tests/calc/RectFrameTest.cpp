// Rectangular outer frames. The tests solve the whole closed rectangle (both long sides with
// their beams, all four corners) as a general slope-deflection frame by elimination, without
// using its symmetry, and read the library's half-frame closed forms against it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/FrameTerms.h"
#include "calc/Mevanto.h"
#include "CalcTestHelpers.h"
#include "FrameRun.h"
#include "FrameSolvers.h"

namespace {

using namespace calc_test;

// The closed rectangle walked clockwise from corner A: the top long side with its beams, the
// right short side, the bottom long side (beams mirrored), the left short side back to A.
// Node 1 of the library is A, node 2 the first beam, node 3 the next node along the top side.
struct Rectangle {
    SlopeFrame frame;
    int a, b1, next, d;  // A, first beam, node after it, corner D below A
    int shortRightStart, shortRightEnd;
};

// A closed frame of straight members walked in one direction, member k from node k to k + 1.
SlopeFrame Loop(const std::vector<double>& lengths)
{
    const int n = static_cast<int>(lengths.size());
    SlopeFrame frame(n);
    for (int k = 0; k < n; ++k) frame.Straight(k, (k + 1) % n, lengths[k]);
    frame.Solve();
    return frame;
}

Rectangle SolveRectangle(double B, double a, double d, int beams)
{
    // A(0) -d- b1(1) -a- B(2) | C(3) -a- b1'(4) -d- D(5) |
    if (beams == 1) return Rectangle{Loop({d, a, B, a, d, B}), 0, 1, 2, 5, 2, 3};
    // A(0) -d- b1(1) -a- b2(2) -d- B(3) | C(4) -d- b2'(5) -a- b1'(6) -d- D(7) |
    return Rectangle{Loop({d, a, d, B, d, a, d, B}), 0, 1, 2, 7, 3, 4};
}

TEST(RectSlopeDeflection, WorkedExamples)
{
    double t[64] = {};
    // Two beams, B = 4, d = 3, a = 4 (L = 10).
    RectSlopeDeflectionTerms(4, 4, 3, t, 2);
    const struct {
        int index;
        double value;
    } two[] = {{0, -0.75},     {1, 1.333333},  {2, -1.333333}, {3, -0.5},     {4, 0.5},
               {10, 1.083333}, {11, -1.083333}, {12, 1.083333}, {13, -1.083333}, {26, 1.5},
               {27, 1.5},      {41, 3.5},       {47, 0.916667}, {48, 0.041667}, {49, 0.916667},
               {62, 2},        {63, 1.5}};
    for (const auto& c : two) EXPECT_NEAR(t[c.index], c.value, 5e-7) << "two beams, " << c.index;

    // One beam, B = 4, d = 4, a = 6 (L = 10).
    RectSlopeDeflectionTerms(4, 6, 4, t, 1);
    const struct {
        int index;
        double value;
    } one[] = {{3, -0.508475}, {4, 1.525424}, {5, -1.864407}, {11, -1.079096},
               {12, 2.60452},  {14, 2.265537}, {41, 5.437853}, {62, 2},  {63, 3}};
    for (const auto& c : one) EXPECT_NEAR(t[c.index], c.value, 5e-7) << "one beam, " << c.index;
}

TEST(RectSlopeDeflection, AgreesWithTheWholeRectangleSolvedByElimination)
{
    const struct {
        double B, a, d;
        int beams;
    } cases[] = {
        {4, 6, 4, 1}, {3, 7, 2.5, 1}, {6, 5, 5, 1}, {2.5, 3, 8, 1},
        {8, 9.2, 0.8, 1},  // the corner span's end shear is negative
        {4, 4, 3, 2}, {3, 5, 2, 2}, {7, 2, 1.5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "B " << c.B << " a " << c.a << " d " << c.d
                                        << " beams " << c.beams);
        const Rectangle rect = SolveRectangle(c.B, c.a, c.d, c.beams);
        const SlopeFrame& f = rect.frame;
        double t[64];
        for (double& x : t) x = 99;
        RectSlopeDeflectionTerms(c.B, c.a, c.d, t, c.beams);
        const double tol = 1e-9;

        EXPECT_NEAR(t[0], -c.d * c.d / 12, 1e-15);
        EXPECT_NEAR(t[1], c.B * c.B / 12, 1e-15);
        EXPECT_NEAR(t[2], -c.a * c.a / 12, 1e-15);
        EXPECT_NEAR(t[3], f.Phi(rect.a), tol);
        EXPECT_NEAR(t[4], f.Phi(rect.b1), tol);
        EXPECT_NEAR(t[10], f.EndMoment(rect.a, rect.d), tol);
        EXPECT_NEAR(t[11], f.EndMoment(rect.a, rect.b1), tol);
        EXPECT_NEAR(t[12], f.EndMoment(rect.b1, rect.a), tol);
        EXPECT_NEAR(t[13], f.EndMoment(rect.b1, rect.next), tol);

        const SpanDiagram leftShort{c.B, f.EndMoment(rect.d, rect.a), f.EndMoment(rect.a, rect.d)};
        const SpanDiagram corner{c.d, f.EndMoment(rect.a, rect.b1), f.EndMoment(rect.b1, rect.a)};
        const SpanDiagram inner{c.a, f.EndMoment(rect.b1, rect.next),
                                f.EndMoment(rect.next, rect.b1)};
        EXPECT_NEAR(t[25], -leftShort.ShearAt(c.B), 1e-6);
        EXPECT_NEAR(t[26], corner.ShearAt(0), 1e-6);
        EXPECT_NEAR(t[27], -corner.ShearAt(c.d), 1e-6);
        EXPECT_NEAR(t[28], inner.ShearAt(0), 1e-6);
        EXPECT_NEAR(t[41], -corner.ShearAt(c.d) + inner.ShearAt(0), 1e-6);
        EXPECT_EQ(t[40], 0);
        EXPECT_NEAR(t[47], leftShort.At(c.B / 2), 1e-9);
        // The corner span's extreme, not before its start.
        const auto cornerPeak = corner.Peak(0, 1e3);
        EXPECT_NEAR(t[48], cornerPeak.first, 1e-7);
        EXPECT_NEAR(t[55], cornerPeak.second, 1e-6);
        EXPECT_NEAR(t[62], c.B / 2, 1e-15);

        if (c.beams == 1) {
            const SpanDiagram rightShort{c.B, f.EndMoment(rect.shortRightStart, rect.shortRightEnd),
                                         f.EndMoment(rect.shortRightEnd, rect.shortRightStart)};
            EXPECT_NEAR(t[5], f.Phi(rect.next), tol);
            EXPECT_NEAR(t[14], f.EndMoment(rect.next, rect.b1), tol);
            EXPECT_NEAR(t[15], f.EndMoment(rect.next, rect.shortRightEnd), tol);
            EXPECT_NEAR(t[29], -inner.ShearAt(c.a), 1e-6);
            EXPECT_NEAR(t[30], rightShort.ShearAt(0), 1e-6);
            const auto innerPeak = inner.Peak(0, 1e3);
            EXPECT_NEAR(t[49], innerPeak.first, 1e-7);
            EXPECT_NEAR(t[56], innerPeak.second, 1e-6);
            EXPECT_NEAR(t[50], rightShort.At(c.B / 2), 1e-9);
            EXPECT_NEAR(t[63], std::fmax(c.a, c.d) / 2, 1e-15);
        } else {
            EXPECT_EQ(t[5], 0);
            EXPECT_EQ(t[14], 0);
            EXPECT_EQ(t[15], 0);
            EXPECT_EQ(t[29], 0);
            EXPECT_EQ(t[30], 0);
            EXPECT_EQ(t[50], 0);
            // The middle span is symmetric: its extreme is at its centre.
            EXPECT_NEAR(t[49], inner.At(c.a / 2), 1e-9);
            EXPECT_NEAR(t[56], c.a / 2, 1e-15);
            EXPECT_NEAR(t[63], c.d / 2, 1e-15);
        }
        // Slots outside the layout keep what they held.
        for (int k : {6, 7, 8, 9, 16, 24, 31, 39, 42, 46, 51, 54, 57, 61}) EXPECT_EQ(t[k], 99) << k;
    }
}

TEST(RectSlopeDeflection, NegativeCornerShearPutsTheSpanMomentAtTheCorner)
{
    double t[64] = {};
    RectSlopeDeflectionTerms(8, 9.2, 0.8, t, 1);
    ASSERT_LT(t[26], 0);
    EXPECT_EQ(t[55], 0);
    EXPECT_EQ(t[48], t[11]);
}

TEST(RectSlopeDeflection, OtherBeamCountsGiveOnlyLoadTermsAndAxialForces)
{
    for (int beams : {0, 3}) {
        double t[64];
        for (double& x : t) x = 7;
        RectSlopeDeflectionTerms(4, 4, 3, t, beams);
        EXPECT_NEAR(t[1], 16.0 / 12, 1e-15);
        EXPECT_DOUBLE_EQ(t[62], 2);
        EXPECT_DOUBLE_EQ(t[63], 1.5);
        for (int k : {3, 4, 5, 10, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30, 40, 41, 47, 48, 49,
                      50, 55, 56})
            EXPECT_EQ(t[k], 0) << beams << " " << k;
    }
}

// The free rectangle: its four corners solved by elimination give the corner moment, and the
// span moments follow from the simple-beam parabola.
TEST(RectClosedForm, AgreesWithTheRectangleSolvedByElimination)
{
    const struct {
        double B, L;
        double ma, mb, mc;  // worked by hand where given
    } cases[] = {
        {4, 10, 6.166667, -6.333333, -4.333333},
        {6, 6, 1.5, -3, 1.5},
        {2.5, 7.3, NAN, NAN, NAN},
        {5, 5.5, NAN, NAN, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "B " << c.B << " L " << c.L);
        const SlopeFrame frame = Loop({c.L, c.B, c.L, c.B});
        const SpanDiagram longSide{c.L, frame.EndMoment(0, 1), frame.EndMoment(1, 0)};
        const SpanDiagram shortSide{c.B, frame.EndMoment(1, 2), frame.EndMoment(2, 1)};

        DesignConditions dc = Conditions(c.B, c.L, 0, 0, 0);
        double t[5];
        RectClosedFormTerms(c.B / c.L, &dc, t);
        EXPECT_NEAR(t[0], longSide.At(c.L / 2), 1e-9);
        EXPECT_NEAR(t[1], longSide.At(0), 1e-9);
        EXPECT_NEAR(t[2], shortSide.At(c.B / 2), 1e-9);
        EXPECT_DOUBLE_EQ(t[3], c.B / 2);
        EXPECT_DOUBLE_EQ(t[4], c.L / 2);
        if (!std::isnan(c.ma)) {
            EXPECT_NEAR(t[0], c.ma, 5e-7);
            EXPECT_NEAR(t[1], c.mb, 5e-7);
            EXPECT_NEAR(t[2], c.mc, 5e-7);
        }
    }
}

TEST(RectFrameFree, SidesAndMemberChecksConventionalUnits)
{
    SetUnit(2);
    FrameRun run;
    for (OuterFrameResult& r : run.results) r.plateStress = r.bendingOk = r.axialOk = -5;
    run.Run(ShaftShape::Rectangular, {{0, -1, 0, 0, 1, 1}}, Conditions(4, 10, 1400, 1400, 2.1),
            {1}, 1, CompressionCheck::Separate, 0, {Plate(2.7, 30, 20, 100, 1.8)}, {});
    const OuterFrameResult& r = run.results[0];
    EXPECT_DOUBLE_EQ(run.ratioK, 0.4);
    EXPECT_NEAR(r.sideMoment[0], 6.333333, 5e-7);
    EXPECT_NEAR(r.sideMoment[1], 6.333333, 5e-7);
    EXPECT_DOUBLE_EQ(r.sideAxialForce[0], 5);
    EXPECT_DOUBLE_EQ(r.sideAxialForce[1], 2);
    EXPECT_NEAR(r.designMoment, 6.333333, 5e-7);
    EXPECT_DOUBLE_EQ(r.axialForce, 2);
    EXPECT_EQ(r.beamReaction, 0);
    // No ring action for a rectangle, no member forces, no stresses.
    EXPECT_EQ(r.bucklingPressure, 0);
    EXPECT_EQ(r.bucklingOk, 0);
    EXPECT_EQ(r.plateMoment, 0);
    EXPECT_EQ(r.plateAxialForce, 0);
    EXPECT_EQ(r.plateStress, -5);
    EXPECT_EQ(r.bendingOk, -5);
    EXPECT_EQ(r.axialOk, -5);

    // Short side: lk = 0.5 · 4 m = 200 cm, λ = 200 / 1.8 = 111.1 > 93:
    // σca = 1.2e7 / (6700 + 111.1²) = 630.1; ratio = 5000/(30 · 630.1) + 633333/(20 · 1400).
    EXPECT_DOUBLE_EQ(r.bucklingLength[0], 200);
    EXPECT_DOUBLE_EQ(r.plateCheck[0].slenderness, 200 / 1.8);
    EXPECT_DOUBLE_EQ(r.plateCheck[0].allowableCompression, 630.1);
    EXPECT_EQ(r.plateCheck[0].caseCode, 4);
    EXPECT_DOUBLE_EQ(r.plateCheck[0].allowableBending, 1400);
    EXPECT_DOUBLE_EQ(r.plateCheck[0].ratio, 22.884);
    EXPECT_EQ(r.plateCheck[0].ok, 0);
    // Long side: lk = 500 cm, λ = 277.8: σca = 1.2e7 / (6700 + 77160.5) = 143.1;
    // ratio = 2000/(30 · 143.1) + 633333/(20 · 1400) = 0.466 + 22.619.
    EXPECT_DOUBLE_EQ(r.bucklingLength[1], 500);
    EXPECT_DOUBLE_EQ(r.plateCheck[1].allowableCompression, 143.1);
    EXPECT_DOUBLE_EQ(r.plateCheck[1].ratio, 23.085);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(r.ringCheck[s].ratio, 0);
        EXPECT_EQ(r.ringCheck[s].slenderness, 0);
    }
}

TEST(RectFrameOnBeams, SidesSpansAndRingCheckSi)
{
    SetUnit(1);
    FrameRun run;
    // L = 10, one beam 4 m from the corner: the far span of 6 m buckles on the long side.
    run.spacing = 4;
    run.Run(ShaftShape::Rectangular, {{0, 0, 1.0, 0, 1, 1}}, Conditions(4, 10, 140, 210, 2.0),
            {10}, 1, CompressionCheck::None, 1, {Plate(2.7, 30, 20, 100, 1.8)},
            {Ring("RING", 10, 50, 400, 4.9, 1.5)});
    const OuterFrameResult& r = run.results[0];
    EXPECT_DOUBLE_EQ(run.spacing, 4);
    EXPECT_DOUBLE_EQ(run.radius, 6);
    EXPECT_NEAR(r.sideMoment[0], 22.65537, 5e-5);
    EXPECT_NEAR(r.sideMoment[1], 26.0452, 5e-5);
    EXPECT_NEAR(r.designMoment, 26.0452, 5e-5);
    EXPECT_NEAR(r.beamReaction, 54.37853, 5e-5);
    EXPECT_DOUBLE_EQ(r.sideAxialForce[0], 30);
    EXPECT_DOUBLE_EQ(r.sideAxialForce[1], 20);
    EXPECT_DOUBLE_EQ(r.axialForce, 30);
    // mm in SI: lk = 0.5 · 4 m = 2000 mm and 0.5 · 6 m = 3000 mm.
    EXPECT_DOUBLE_EQ(r.bucklingLength[0], 2000);
    EXPECT_DOUBLE_EQ(r.bucklingLength[1], 3000);
    // Ring at 1 m pitch: A 1000 mm², Z 50000 mm³, I 4e6 mm⁴ (plate 3000, 20000, 1e6), i 49 mm.
    EXPECT_DOUBLE_EQ(r.plateAxialShare, 0.75);
    EXPECT_DOUBLE_EQ(r.plateBendingShare, 0.2);
    EXPECT_DOUBLE_EQ(r.ringCheck[1].slenderness, 3000 / 49.0);
    // σca = (140 - 0.82 · (61.22 - 18)) · 210/140 = 156.8, case 3 (210 differs from 140).
    EXPECT_DOUBLE_EQ(r.ringCheck[1].allowableCompression, 156.8);
    EXPECT_EQ(r.ringCheck[1].caseCode, 3);
    EXPECT_DOUBLE_EQ(r.ringCheck[1].allowableBending, 210);
    const double ringRatio = 20 * 0.25 * 1000 / (1000 * 156.8) +
                             r.sideMoment[1] * 0.8 * 1e6 / (50000 * 210);
    EXPECT_DOUBLE_EQ(r.ringCheck[1].ratio, std::floor(ringRatio * 1000 + 0.5) / 1000);
    // Plate λ = 3000 / 18 = 166.7: σca = 1.2e6 / (6700 + 27777.8) · 140/140 = 34.8, case 5.
    EXPECT_DOUBLE_EQ(r.plateCheck[1].allowableCompression, 34.8);
    EXPECT_EQ(r.plateCheck[1].caseCode, 5);

    // The record is the terms times the pressure where this frame type writes.
    for (int k : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30, 40, 41, 47, 48,
                  49, 50, 62, 63})
        EXPECT_DOUBLE_EQ(SlopeValue(run.slope[0], k), 10 * run.slopeTerms[k]) << k;
    EXPECT_EQ(SlopeValue(run.slope[0], 55), run.slopeTerms[55]);
    EXPECT_EQ(SlopeValue(run.slope[0], 56), run.slopeTerms[56]);
}

TEST(RectFrameOnBeams, LongSideSpanIsTheLongerOfCornerAndInnerSpans)
{
    SetUnit(2);
    const struct {
        int beams;
        double spacingIn, L;
        double longSpanCm;
    } cases[] = {
        {1, 0, 9, 225},    // beam at the middle: both spans 4.5 m
        {1, 2, 9, 350},    // spans 2 and 7
        {1, 6, 9, 300},    // spans 6 and 3
        {2, 0, 9, 150},    // three spans of 3 m
        {2, 2, 9, 250},    // corner spans 2, middle 5
        {2, 4, 9, 200},    // corner spans 4, middle 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beams << " beams, spacing " << c.spacingIn);
        FrameRun run;
        run.spacing = c.spacingIn;
        run.Run(ShaftShape::Rectangular, {{0, -1, 0, 0, 1, 1}}, Conditions(3, c.L, 1400, 1400, 2.1),
                {1}, 1, 0, c.beams, {Plate(2.7, 30, 20, 100, 1.8)}, {});
        EXPECT_DOUBLE_EQ(run.results[0].bucklingLength[0], 150);
        EXPECT_DOUBLE_EQ(run.results[0].bucklingLength[1], c.longSpanCm);
    }
}

}  // namespace
