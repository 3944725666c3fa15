// Oval outer frames. On vertical beams the library solves the half side in closed form; the
// tests solve the whole straight side as a general slope-deflection frame by elimination, with
// the arc's stiffness found by the force method, so a wrong stiffness, table entry or index
// fails. Without vertical beams the closed forms are checked against the force method on a
// quarter of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "calc/FrameTerms.h"
#include "calc/Mevanto.h"
#include "calc/OuterFrame.h"
#include "CalcTestHelpers.h"
#include "FrameRun.h"
#include "FrameSolvers.h"

namespace {

using namespace calc_test;

TEST(OvalSlopeDeflection, TwoAndThreeBeamsPerSideByHand)
{
    // r = 2 m, λ = 2 m: C = -1/3, Ka = (2π/2)/(π² - 8) = 1.68035.
    double t[64] = {};
    SlopeDeflectionTerms(2, 2, t, 2);
    const struct {
        int index;
        double value;
    } two[] = {{0, -0.333333}, {3, 0.124362}, {10, 0.208972}, {11, -0.208972}, {25, 0.133035},
               {26, 1}, {40, 1.133035}, {47, 0.057099}, {48, 0.291028}, {55, 1}, {62, 2}};
    for (const auto& c : two) EXPECT_NEAR(t[c.index], c.value, 5e-7) << "n = 2, index " << c.index;

    SlopeDeflectionTerms(2, 2, t, 3);
    const struct {
        int index;
        double value;
    } three[] = {{3, 0.090571}, {10, 0.152191}, {11, -0.152191}, {12, 0.423904}, {26, 0.864143},
                 {27, 1.135857}, {40, 0.961031}, {41, 2.271713}, {55, 0.864143}, {48, 0.221181}};
    for (const auto& c : three)
        EXPECT_NEAR(t[c.index], c.value, 5e-7) << "n = 3, index " << c.index;
}

// The whole straight side of n beams solved by elimination: nodes 0 .. n-1, the arcs at both
// ends as members into the mirror image across the long axis.
TEST(OvalSlopeDeflection, AgreesWithTheWholeSideSolvedByEliminationForEveryBeamCount)
{
    const struct {
        double r, lambda;
    } geometries[] = {{2, 2}, {3.5, 1.2}, {1.25, 2.8}};
    for (const auto& g : geometries) {
        const ArcStiffness arc = SemicircleStiffness(g.r);
        for (int n = 2; n <= 14; ++n) {
            SCOPED_TRACE(testing::Message() << "n = " << n << ", r = " << g.r);
            SlopeFrame frame(n);
            frame.Mirror(0, arc.stiffness, 0);
            for (int k = 0; k + 1 < n; ++k) frame.Straight(k, k + 1, g.lambda);
            frame.Mirror(n - 1, arc.stiffness, 0);
            frame.Solve();

            double t[64];
            for (double& x : t) x = 99;  // every slot the layout defines must be written
            SlopeDeflectionTerms(g.r, g.lambda, t, n);
            const double tol = 1e-8;
            const bool even = n % 2 == 0;
            const int h = n / 2;
            std::set<int> written = {0, 10, 25, 40, 47, 62};

            EXPECT_NEAR(t[0], -g.lambda * g.lambda / 12, 1e-15);
            EXPECT_EQ(t[62], g.r);
            for (int k = 1; k <= h; ++k) {
                EXPECT_NEAR(t[2 + k], frame.Phi(k - 1), tol) << "phi " << k;
                written.insert(2 + k);
            }
            // The arc: end moment, chord force and crown moment.
            const double m10 = arc.stiffness * frame.Phi(0);
            EXPECT_NEAR(t[10], m10, tol);
            EXPECT_NEAR(t[25], arc.chordForcePerMoment * m10, tol);
            EXPECT_NEAR(t[47], -m10 * arc.crownPerEnd, tol);

            // Straight spans of the half side; the last one of an even n is cut by the axis.
            const int spans = h;
            double shearLeftOfNode = t[25];  // shear into node k from the member before it
            for (int k = 1; k <= spans; ++k) {
                const bool middle = even && k == h;
                const double mij = frame.EndMoment(k - 1, k);
                const double mji = frame.EndMoment(k, k - 1);
                const SpanDiagram span{g.lambda, mij, mji};
                const int m = 9 + 2 * k;
                const int s = 24 + 2 * k;
                EXPECT_NEAR(t[m], mij, tol) << "M " << k << "," << k + 1;
                EXPECT_NEAR(t[s], span.ShearAt(0), 1e-6) << "S " << k << "," << k + 1;
                written.insert({m, s, 47 + k, 54 + k, 39 + k});
                if (!middle) {
                    EXPECT_NEAR(t[m + 1], mji, tol) << "M " << k + 1 << "," << k;
                    EXPECT_NEAR(t[s + 1], -span.ShearAt(g.lambda), 1e-6);
                    written.insert({m + 1, s + 1});
                }
                // The span's extreme, wherever its zero shear lies.
                const auto peak = span.Peak(-g.lambda, 2 * g.lambda);
                EXPECT_NEAR(t[47 + k], peak.first, 1e-7) << "span moment " << k;
                EXPECT_NEAR(t[54 + k], peak.second, 1e-6) << "position " << k;
                // The beam at node k takes the shears of both members that meet there.
                EXPECT_NEAR(t[39 + k], shearLeftOfNode + span.ShearAt(0), 1e-6) << "R " << k;
                shearLeftOfNode = -span.ShearAt(g.lambda);
            }
            if (!even) {
                // The beam on the axis takes the same shear from both sides.
                EXPECT_NEAR(t[40 + h], 2 * shearLeftOfNode, 1e-6) << "R centre";
                written.insert(40 + h);
            }
            for (int k = 3; k <= 61; ++k) {
                if (!written.count(k)) {
                    EXPECT_EQ(t[k], 0) << "index " << k;
                }
            }
            // Indices this frame type does not use keep what they held.
            EXPECT_EQ(t[1], 99);
            EXPECT_EQ(t[2], 99);
            EXPECT_EQ(t[63], 99);
        }
    }
}

TEST(OvalSlopeDeflection, NodesBalanceForEveryBeamCount)
{
    for (int n = 2; n <= 14; ++n) {
        double t[64] = {};
        SlopeDeflectionTerms(2.5, 1.7, t, n);
        EXPECT_NEAR(t[10] + t[11], 0, 1e-12) << n;
        const int lastNode = n % 2 == 0 ? n / 2 : (n - 1) / 2;
        for (int k = 2; k <= lastNode; ++k)
            EXPECT_NEAR(t[8 + 2 * k] + t[9 + 2 * k], 0, 1e-12) << n << " node " << k;
    }
}

TEST(OvalSlopeDeflection, BeamCountsOutsideTheTableLeaveOnlyTheAxialForce)
{
    SetUnit(2);
    for (int n : {0, 1, 15, -3}) {
        double t[64];
        for (double& x : t) x = 5;
        SlopeDeflectionTerms(2, 2, t, n);
        EXPECT_NEAR(t[0], -1.0 / 3, 1e-15) << n;
        EXPECT_EQ(t[62], 2) << n;
        for (int k = 3; k <= 61; ++k) EXPECT_EQ(t[k], 0) << n << " index " << k;

        OuterFrameResult results[1]{};
        SlopeDeflectionResult slope[1]{};
        const LinerPlate plate = Plate(2.7, 30, 20, 100, 1.8);
        FillSectionValues(1, std::vector<OuterFrame>{{0, -1, 0, 0, 1, 1}}.data(), &plate, nullptr,
                          results);
        const DesignConditions dc = Conditions(4, 6, 1200, 1400, 2.1);
        const double p = 10;
        CalcOvalFrameBeams(1, 2, 2, &dc, &p, n, results, slope, t, CompressionCheck::None);
        EXPECT_EQ(results[0].designMoment, 0);
        EXPECT_EQ(results[0].beamReaction, 0);
        EXPECT_DOUBLE_EQ(results[0].axialForce, 20);
    }
}

TEST(OvalFrameOnBeams, SectionRecordIsTheTermsTimesThePressure)
{
    SetUnit(2);
    FrameRun run;
    const double sentinel = -123;
    for (SlopeDeflectionResult& s : run.slope) {
        s.loadTerms[1] = s.loadTerms[2] = s.axialTerms[1] = sentinel;
    }
    // B = 4, L = 6, two beams per side: r = 2, λ = 2.
    run.Run(ShaftShape::Oval, {{0, -1, 0, 0, 1, 1}, {0, -1, 0, 1, 3, 2}},
            Conditions(4, 6, 1200, 1400, 2.1), {10, 2.5}, 1, CompressionCheck::None, 2,
            {Plate(2.7, 30, 20, 100, 1.8)}, {});
    EXPECT_DOUBLE_EQ(run.radius, 2);
    EXPECT_DOUBLE_EQ(run.spacing, 2);
    const OuterFrameResult& r = run.results[0];
    EXPECT_NEAR(r.designMoment, 2.910285, 5e-6);
    EXPECT_NEAR(r.beamReaction, 11.330354, 5e-6);
    EXPECT_DOUBLE_EQ(r.axialForce, 20);
    const double pressures[] = {10, 2.5};
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 64; ++k) {
            const double v = SlopeValue(run.slope[i], k);
            if (k == 1 || k == 2 || k == 63)
                EXPECT_EQ(v, sentinel) << k;
            else if (k >= 55 && k <= 61)
                EXPECT_EQ(v, run.slopeTerms[k]) << k;
            else
                EXPECT_DOUBLE_EQ(v, run.slopeTerms[k] * pressures[i]) << k;
        }
    }
    // Combined stress of the plate: 20 · 1000 / 30 + 1e5 · 2.910285 / 20 = 666.67 + 14551.43.
    EXPECT_NEAR(r.plateStress, 15218.1, 0.051);
    EXPECT_EQ(r.bendingOk, 0);
}

TEST(OvalFrameOnBeams, DesignValuesAreTheLargestMagnitudes)
{
    SetUnit(2);
    FrameRun run;
    run.Run(ShaftShape::Oval, {{0, -1, 0, 0, 1, 1}}, Conditions(3, 15, 1200, 1400, 2.1), {3}, 1,
            CompressionCheck::None, 5, {Plate(2.7, 30, 20, 100, 1.8)}, {});
    double largestMoment = 0;
    for (int k : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 47, 48, 49, 50, 51,
                  52, 53, 54})
        largestMoment = std::fmax(largestMoment, std::fabs(SlopeValue(run.slope[0], k)));
    double largestReaction = 0;
    for (int k = 40; k <= 46; ++k)
        largestReaction = std::fmax(largestReaction, std::fabs(SlopeValue(run.slope[0], k)));
    EXPECT_DOUBLE_EQ(run.spacing, 3);
    EXPECT_GT(largestMoment, 0);
    EXPECT_EQ(run.results[0].designMoment, largestMoment);
    EXPECT_EQ(run.results[0].beamReaction, largestReaction);
    EXPECT_DOUBLE_EQ(run.results[0].axialForce, 4.5);
}

// Force method on a quarter of the free oval frame, from the middle a of a straight side over
// the junction b to the crown c: neither end turns, so ∫M ds = 0 fixes Ma. With the pressure
// on the chord from a to a point P equal to that on the curve, the moment at P is
// Ma - p|aP|²/2 + Na·(ya - yP) with Na = p r.
struct QuarterOval {
    double ma, mb, mc;
};
QuarterOval SolveQuarterOval(double r, double l)
{
    auto loadOnArc = [&](double th) {
        const double dx = l + r * std::sin(th);
        const double dy = r - r * std::cos(th);
        return -(dx * dx + dy * dy) / 2 + r * dy;
    };
    const double straight = Simpson([](double x) { return -x * x / 2; }, 0, l);
    const double curved = Simpson([&](double th) { return loadOnArc(th) * r; }, 0, kPi / 2);
    const double ma = -(straight + curved) / (l + r * kPi / 2);
    return {ma, ma - l * l / 2, ma + loadOnArc(kPi / 2)};
}

TEST(OvalClosedForm, AgreesWithTheForceMethodOnAQuarterFrame)
{
    const struct {
        double r, l;
        double ma, mb, mc;  // given to six decimals where worked out by hand
    } cases[] = {
        {2, 2, 3.037292, 1.037292, -2.962708},
        {2, 4, 7.253201, -0.746799, -8.746799},
        {1.5, 0.4, NAN, NAN, NAN},
        {3, 7.5, NAN, NAN, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " l " << c.l);
        double t[5];
        OvalClosedFormTerms(c.r, c.l, c.l / c.r, t);
        const QuarterOval q = SolveQuarterOval(c.r, c.l);
        EXPECT_NEAR(t[0], q.ma, 1e-9);
        EXPECT_NEAR(t[1], q.mb, 1e-9);
        EXPECT_NEAR(t[2], q.mc, 1e-9);
        if (!std::isnan(c.ma)) {
            EXPECT_NEAR(t[0], c.ma, 5e-7);
            EXPECT_NEAR(t[1], c.mb, 5e-7);
            EXPECT_NEAR(t[2], c.mc, 5e-7);
        }
        EXPECT_NEAR(t[0] - t[1], c.l * c.l / 2, 1e-12);
        EXPECT_EQ(t[3], c.r);
        EXPECT_EQ(t[4], c.r + c.l);
    }
    // A circle (L = B): no bending, the axial force p r throughout.
    double t[5];
    OvalClosedFormTerms(2, 0, 0, t);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t[3], 2);
    EXPECT_EQ(t[4], 2);
}

TEST(OvalFrameFree, CrownMomentGovernsAndForcesScaleWithThePressure)
{
    SetUnit(2);
    FrameRun run;
    // B = 4, L = 12: r = 2, l = 4, k = 2.
    run.Run(ShaftShape::Oval, {{0, -1, 0, 0, 1, 1}, {0, -1, 0, 1, 2, 1}},
            Conditions(4, 12, 1200, 1400, 2.1), {1, 3}, 1, CompressionCheck::None, 0,
            {Plate(2.7, 30, 20, 100, 1.8)}, {});
    EXPECT_DOUBLE_EQ(run.halfStraight, 4);
    EXPECT_DOUBLE_EQ(run.ratioK, 2);
    EXPECT_DOUBLE_EQ(run.spacing, 0);
    EXPECT_NEAR(run.results[0].designMoment, 8.746799, 5e-7);
    EXPECT_DOUBLE_EQ(run.results[0].axialForce, 6);
    EXPECT_EQ(run.results[0].beamReaction, 0);
    EXPECT_DOUBLE_EQ(run.closed[1].momentA, 3 * run.closedTerms[0]);
    EXPECT_DOUBLE_EQ(run.closed[1].momentB, 3 * run.closedTerms[1]);
    EXPECT_DOUBLE_EQ(run.closed[1].momentC, 3 * run.closedTerms[2]);
    EXPECT_DOUBLE_EQ(run.closed[1].axialForce1, 6);
    EXPECT_DOUBLE_EQ(run.closed[1].axialForce2, 18);
    EXPECT_NEAR(run.results[1].designMoment, 3 * 8.746799, 2e-6);
    EXPECT_DOUBLE_EQ(run.results[1].axialForce, 18);
}

// Oval frames check the members against compression with bending only when asked to; the
// buckling length is the beam spacing, or l without vertical beams.
TEST(OvalFrame, WithBendingReplacesTheCombinedStressCheck)
{
    SetUnit(2);
    const struct {
        int beams;
        double L;
        double bucklingLength;  // cm
    } cases[] = {{0, 10, 300}, {4, 10, 200}, {2, 6, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beams);
        FrameRun run;
        run.results[0].plateStress = run.results[0].ringStress = -9;
        run.results[0].bendingOk = -9;
        run.Run(ShaftShape::Oval, {{0, 0, 0.5, 0, 1, 1}}, Conditions(4, c.L, 1400, 1400, 2.1),
                {2}, 0, CompressionCheck::WithBending, c.beams, {Plate(2.7, 30, 20, 100, 1.8)},
                {Ring("RING", 10, 50, 400, 4.9, 1.5)});
        const OuterFrameResult& r = run.results[0];
        EXPECT_EQ(r.plateStress, -9);
        EXPECT_EQ(r.ringStress, -9);
        EXPECT_EQ(r.bendingOk, -9);
        EXPECT_DOUBLE_EQ(r.bucklingLength[0], c.bucklingLength);
        EXPECT_EQ(r.bucklingLength[1], 0);
        // Plate: λ = lk / 1.8; ring: λ = lk / 4.9 (strong axis).
        EXPECT_DOUBLE_EQ(r.plateCheck[0].slenderness, c.bucklingLength / 1.8);
        EXPECT_DOUBLE_EQ(r.ringCheck[0].slenderness, c.bucklingLength / 4.9);
        const double M = r.designMoment;
        const double N = r.axialForce;
        const double sca = r.plateCheck[0].allowableCompression;
        EXPECT_DOUBLE_EQ(r.plateCheck[0].ratio,
                         std::floor((N * 0.6 * 1000 / (30 * sca) +
                                     M * (1.0 / 9) * 1e5 / (20 * 1400)) * 1000 + 0.5) / 1000);
        // Member forces are still shared for the report.
        EXPECT_NEAR(r.plateMoment, M / 9, 1e-12);
    }
    // Without WithBending the combined stress is checked whatever the bending check says.
    FrameRun run;
    run.Run(ShaftShape::Oval, {{0, -1, 0, 0, 1, 1}}, Conditions(4, 10, 1e6, 1400, 2.1), {2}, 0,
            CompressionCheck::None, 0, {Plate(2.7, 30, 20, 100, 1.8)}, {});
    EXPECT_EQ(run.results[0].bendingOk, 1);
    EXPECT_EQ(run.results[0].bucklingLength[0], 0);
}

}  // namespace
