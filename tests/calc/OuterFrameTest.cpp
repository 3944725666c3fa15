// CalcSwaku as the program calls it: the plan geometry, the section values, what each frame
// type writes and leaves, the edges of the checks, and the same result on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/OuterFrame.h"
#include "CalcTestHelpers.h"
#include "FrameRun.h"

namespace {

using namespace calc_test;

const LinerPlate kPlate = Plate(2.7, 30, 20, 100, 1.8);
const SteelSection kRing = Ring("RING", 10, 50, 400, 4.9, 1.5);

TEST(FramePlan, GeometryOfEveryShape)
{
    const double kept = -42;  // ratio k and half length are left alone where undefined
    const struct {
        int shape, beams;
        double B, L, spacingIn;
        double radius, spacing, k, l;
    } cases[] = {
        {ShaftShape::Circular, 0, 5, 0, 3, 2.5, 0, kept, kept},
        {ShaftShape::Circular, 4, 5, 9, 3, 2.5, 0, kept, kept},
        {ShaftShape::Oval, 4, 4, 10, 0, 2, 2, kept, kept},
        {ShaftShape::Oval, 0, 4, 10, 7, 2, 0, 1.5, 3},
        {ShaftShape::Rectangular, 1, 4, 9, 0, 4.5, 4.5, 4.0 / 9, kept},
        {ShaftShape::Rectangular, 1, 4, 9, 2, 7, 2, 4.0 / 9, kept},
        {ShaftShape::Rectangular, 2, 4, 9, 0, 3, 3, 4.0 / 9, kept},
        {ShaftShape::Rectangular, 2, 4, 9, 2, 5, 2, 4.0 / 9, kept},
        {ShaftShape::Rectangular, 0, 4, 10, 2, 2, 0, 0.4, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " beams " << c.beams
                                        << " spacing " << c.spacingIn);
        const DesignConditions dc = Conditions(c.B, c.L, 0, 0, 0);
        double radius = -1, spacing = c.spacingIn, k = kept, l = kept;
        ComputeFramePlan(c.shape, &dc, c.beams, &radius, &spacing, &k, &l);
        EXPECT_DOUBLE_EQ(radius, c.radius);
        EXPECT_DOUBLE_EQ(spacing, c.spacing);
        EXPECT_DOUBLE_EQ(k, c.k);
        EXPECT_DOUBLE_EQ(l, c.l);
    }
}

// The spacing output replaces the input, so a later call reads it as an entered distance.
TEST(FramePlan, ReturnedSpacingIsReadBackAsTheEnteredDistance)
{
    DesignConditions dc = Conditions(4, 9, 0, 0, 0);
    double radius = 0, spacing = 0, k = 0, l = 0;
    ComputeFramePlan(ShaftShape::Rectangular, &dc, 1, &radius, &spacing, &k, &l);
    ASSERT_DOUBLE_EQ(spacing, 4.5);
    ComputeFramePlan(ShaftShape::Rectangular, &dc, 1, &radius, &spacing, &k, &l);
    EXPECT_DOUBLE_EQ(spacing, 4.5);
    EXPECT_DOUBLE_EQ(radius, 4.5);
    dc.longSide = 12;
    ComputeFramePlan(ShaftShape::Rectangular, &dc, 1, &radius, &spacing, &k, &l);
    EXPECT_DOUBLE_EQ(spacing, 4.5);
    EXPECT_DOUBLE_EQ(radius, 7.5);
}

TEST(OuterFrame, NoFramesComputesOnlyThePlan)
{
    SetUnit(2);
    FrameRun run;
    run.results[0].plateArea = -1;
    run.slopeTerms[0] = -1;
    run.Run(ShaftShape::Oval, {}, Conditions(4, 10, 1200, 1400, 2.1), {}, 1, 0, 4, {kPlate}, {});
    EXPECT_DOUBLE_EQ(run.radius, 2);
    EXPECT_DOUBLE_EQ(run.spacing, 2);
    EXPECT_EQ(run.results[0].plateArea, -1);
    EXPECT_EQ(run.slopeTerms[0], -1);
}

// Only the index -1 means no ring; a ring without a name enters the shares but the checks
// treat it as absent.
TEST(OuterFrame, RingPresenceByIndexAndByName)
{
    SetUnit(2);
    SteelSection unnamed = kRing;
    unnamed.name = "";
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        const int compression =
            shape == ShaftShape::Circular ? CompressionCheck::Separate : CompressionCheck::WithBending;
        FrameRun run;
        run.results[0].ringName = "OLD";
        run.results[0].ringArea = run.results[0].ringHeight = 9;
        run.Run(shape, {{0, -1, 0.5, 0, 1, 1}, {0, 0, 0.5, 1, 2, 1}},
                Conditions(4, 10, 1e5, 1e5, 2.1), {2, 2}, 1, compression, 0, {kPlate}, {unnamed});
        const OuterFrameResult& none = run.results[0];
        EXPECT_TRUE(none.ringName.IsEmpty());
        EXPECT_EQ(none.ringArea, 0);
        EXPECT_EQ(none.ringHeight, 0);
        EXPECT_EQ(none.plateAxialShare, 1);
        EXPECT_EQ(none.plateBendingShare, 1);

        const OuterFrameResult& r = run.results[1];
        EXPECT_TRUE(r.ringName.IsEmpty());
        EXPECT_DOUBLE_EQ(r.ringArea, 20);
        EXPECT_DOUBLE_EQ(r.plateAxialShare, 0.6);
        EXPECT_NEAR(r.plateBendingShare, 1.0 / 9, 1e-15);
        for (const OuterFrameResult* x : {&none, &r}) {
            for (int s = 0; s < 2; ++s) {
                EXPECT_EQ(x->ringCheck[s].ratio, 0);
                EXPECT_EQ(x->ringCheck[s].allowableCompression, 0);
                EXPECT_EQ(x->ringCheck[s].caseCode, 0);
            }
        }
        if (shape == ShaftShape::Circular) {
            EXPECT_EQ(r.ringStress, 0);
            EXPECT_EQ(r.ringAxialStress, 0);
            EXPECT_EQ(r.bendingOk, 1);
            EXPECT_EQ(r.axialOk, 1);
        } else {
            EXPECT_GT(r.plateCheck[0].slenderness, 0);
            EXPECT_EQ(r.plateCheck[0].ok, 1);
        }
    }
}

// A member-check ratio of exactly 1.000 after rounding passes; one step above fails.
TEST(OuterFrame, MemberRatioOfOnePasses)
{
    SetUnit(2);
    OuterFrameResult results[1]{};
    const OuterFrame frame{0, -1, 0, 0, 1, 1};
    FillSectionValues(1, &frame, &kPlate, nullptr, results);
    ShareFrameForces(&results[0], 0);
    // Short member: λ = 0.5 · 0.5 m · 100 / 1.8 = 13.9, σca = σLa = 1000. Axial only:
    // ratio = N · 1000 / (30 · 1000) = N / 30.
    const DesignConditions dc = Conditions(4, 10, 1000, 1400, 2.1);
    const struct {
        double N;
        double ratio;
        int ok;
    } cases[] = {{30, 1, 1}, {30.0149, 1, 1}, {30.016, 1.001, 0}, {15, 0.5, 1}};
    for (const auto& c : cases) {
        CheckFrameMember(0, 1, 0.5, 0, c.N, &dc, results);
        EXPECT_DOUBLE_EQ(results[0].plateCheck[1].ratio, c.ratio) << c.N;
        EXPECT_EQ(results[0].plateCheck[1].ok, c.ok) << c.N;
        EXPECT_EQ(results[0].plateCheck[1].caseCode, 0);
    }
}

// A stress is rounded to the tenth of the project's own unit and judged as it is printed: the
// same stress, 140.54 N/mm² or 1405.4 kgf/cm², passes an allowable of 140.5 N/mm² and fails the
// 1405 kgf/cm² that converts to it. Each unit system keeps its own tenth; within a project the
// flag, the pages and the report judge the one rounded figure.
TEST(OuterFrame, AStressIsJudgedRoundedToATenthOfTheProjectsUnit)
{
    const struct {
        int unit;
        double stress, allowable;
        int ok;
    } cases[] = {
        {1, 140.5, 140.5, 1},   {1, 140.54, 140.5, 1}, {1, 140.56, 140.5, 0},
        {2, 1405.0, 1405, 1},   {2, 1405.04, 1405, 1}, {2, 1405.06, 1405, 0},
        {2, 1405.4, 1405, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.unit == 1 ? "SI " : "conventional ") << c.stress);
        SetUnit(c.unit);
        // An area of 1000 and the force that gives the stress: N · 1000 / A = N.
        OuterFrameResult r{};
        r.plateArea = 1000;
        r.plateAxialForce = c.stress;
        const DesignConditions dc = Conditions(4, 0, c.allowable, c.allowable, 2.1);
        CheckAxialOnly(1, &dc, &r);
        EXPECT_DOUBLE_EQ(r.plateAxialStress, std::floor(c.stress * 10 + 0.5) / 10);
        EXPECT_EQ(r.axialOk, c.ok);
    }
}

// The largest unrounded value a check passes, rounding as it does: what the automatic design
// works to. It passes the check's own comparison, and a hair above it fails, for a limit on the
// check's grid of decimals and one between (an allowable stress of two decimals, converted from
// the other unit system or edited by hand, passes a stress rounded to the tenth under it only).
TEST(OuterFrame, LargestPassingValueIsTheChecksOwnEdge)
{
    const struct {
        double limit;
        int decimals;
        double edge;  // the value it stands a hair under
    } cases[] = {
        {1, kCheckedJudgementDecimals, 1.0005}, {140, kCheckedStressDecimals, 140.05},
        {140.5, 1, 140.55}, {140.55, 1, 140.55}, {140.59, 1, 140.55}, {0.3, 1, 0.35}, {8.5, 1, 8.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limit << " at " << c.decimals);
        const double edge = LargestPassingValue(c.limit, c.decimals);
        EXPECT_NEAR(edge, c.edge, 1e-6);
        EXPECT_LE(RoundTo(edge, c.decimals), c.limit);
        EXPECT_GT(RoundTo(edge + 2e-6 * std::pow(10.0, -c.decimals), c.decimals), c.limit);
    }
}

// A member so slender that its allowable compressive stress rounds to 0.0 carries no axial
// force: its check fails, with or without a force, and its judgement value stays a number
// (dividing by the allowable gave inf, or nan without a force).
TEST(OuterFrame, AMemberWhoseAllowableCompressionIsZeroFails)
{
    SetUnit(2);
    // i 0.001 cm, the least the liner-plate page admits: over half of 2 m, λ = 100000 and
    // σca = 1.2e7 / (6700 + λ²) · 1000 / 1400 rounds to 0.0.
    const LinerPlate slender = Plate(2.7, 30, 20, 100, 0.001);
    OuterFrameResult results[1]{};
    const OuterFrame frame{0, -1, 0, 0, 1, 1};
    FillSectionValues(1, &frame, &slender, nullptr, results);
    ShareFrameForces(&results[0], 0);
    const DesignConditions dc = Conditions(4, 10, 1000, 1400, 2.1);
    const struct {
        double N, M;
    } cases[] = {{30, 0.5}, {0, 0.5}, {0, 0}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.N << " " << c.M);
        CheckFrameMember(0, 0, 2.0, c.M, c.N, &dc, results);
        const MemberCheck& check = results[0].plateCheck[0];
        EXPECT_DOUBLE_EQ(check.slenderness, 100000);
        EXPECT_EQ(check.allowableCompression, 0.0);
        EXPECT_EQ(check.caseCode, 4);
        EXPECT_EQ(check.ok, 0);
        EXPECT_EQ(check.ratio, 0.0);
    }
}

// Each frame type writes its own fields and leaves the rest as the caller had them.
TEST(OuterFrame, FieldsAFrameTypeDoesNotDefineKeepTheirValues)
{
    SetUnit(2);
    const double old = -77;
    auto seed = [&](FrameRun& run) {
        for (OuterFrameResult& r : run.results) {
            r.sideMoment[0] = r.sideAxialForce[1] = r.amplificationPressure = old;
            r.plateAxialStress = r.bucklingLength[0] = old;
        }
        for (SlopeDeflectionResult& s : run.slope) s.loadTerms[0] = old;
        for (ClosedFormFrameForces& c : run.closed) c.momentA = old;
        run.slopeTerms[0] = run.closedTerms[0] = old;
    };
    const OuterFrame frame{0, -1, 0, 0, 1, 1};
    const DesignConditions dc = Conditions(4, 10, 1200, 1400, 2.1);

    FrameRun circular;
    seed(circular);
    circular.Run(ShaftShape::Circular, {frame}, dc, {2}, 1, 0, 0, {kPlate}, {});
    EXPECT_EQ(circular.results[0].sideMoment[0], old);
    EXPECT_EQ(circular.results[0].plateAxialStress, old);
    EXPECT_EQ(circular.slope[0].loadTerms[0], old);
    EXPECT_EQ(circular.closed[0].momentA, old);
    EXPECT_EQ(circular.slopeTerms[0], old);
    EXPECT_EQ(circular.closedTerms[0], old);

    FrameRun ovalFree;
    seed(ovalFree);
    ovalFree.Run(ShaftShape::Oval, {frame}, dc, {2}, 1, 0, 0, {kPlate}, {});
    EXPECT_EQ(ovalFree.results[0].amplificationPressure, old);
    EXPECT_EQ(ovalFree.results[0].sideMoment[0], old);
    EXPECT_EQ(ovalFree.slope[0].loadTerms[0], old);
    EXPECT_NE(ovalFree.closed[0].momentA, old);

    FrameRun rectBeams;
    seed(rectBeams);
    rectBeams.Run(ShaftShape::Rectangular, {frame}, dc, {2}, 1, 1, 2, {kPlate}, {});
    EXPECT_EQ(rectBeams.results[0].amplificationPressure, old);
    EXPECT_EQ(rectBeams.results[0].plateAxialStress, old);
    EXPECT_EQ(rectBeams.closed[0].momentA, old);
    EXPECT_NE(rectBeams.results[0].sideMoment[0], old);
    EXPECT_NE(rectBeams.slope[0].loadTerms[0], old);
}

// Ten sections of every frame type computed twice give the same numbers to the last bit.
TEST(OuterFrame, SameInputsGiveIdenticalResults)
{
    SetUnit(1);
    std::vector<OuterFrame> frames;
    std::vector<double> pressures;
    for (int i = 0; i < kMaxOuterFrames; ++i) {
        frames.push_back({0, i % 2 ? 0 : -1, 0.5 + 0.1 * i, double(i), double(i + 1), 1});
        pressures.push_back(5 + 3.7 * i);
    }
    const struct {
        int shape, beams, compression;
    } cases[] = {{0, 0, 1}, {1, 0, 0}, {1, 0, 2}, {1, 7, 1}, {1, 14, 2},
                 {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    for (const auto& c : cases) {
        FrameRun a, b;
        a.Run(c.shape, frames, Conditions(4.5, 12, 140, 210, 2.0), pressures, 1, c.compression,
              c.beams, {kPlate}, {kRing});
        b.Run(c.shape, frames, Conditions(4.5, 12, 140, 210, 2.0), pressures, 1, c.compression,
              c.beams, {kPlate}, {kRing});
        const std::vector<double> va = a.Values();
        const std::vector<double> vb = b.Values();
        ASSERT_EQ(va.size(), vb.size());
        EXPECT_EQ(std::memcmp(va.data(), vb.data(), va.size() * sizeof(double)), 0)
            << "shape " << c.shape << " beams " << c.beams;
        for (double x : va) EXPECT_TRUE(std::isfinite(x));
    }
}

// The program never passes a ring without a positive pitch; if it did, infinite ring values
// would let the frame pass every check. Such a frame fails every check instead.
TEST(OuterFrame, RingWithoutPositivePitchFailsEveryCheck)
{
    SetUnit(2);
    for (double pitch : {0.0, -0.5}) {
        for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << " shape " << shape);
            const int compression = shape == ShaftShape::Oval ? CompressionCheck::WithBending
                                                              : CompressionCheck::Separate;
            FrameRun run;
            run.Run(shape, {{0, 0, pitch, 0, 1, 1}}, Conditions(4, 10, 1e6, 1e6, 2.1), {0.1}, 1,
                    compression, 0, {kPlate}, {kRing});
            const OuterFrameResult& r = run.results[0];
            EXPECT_EQ(r.bucklingOk, 0);
            if (shape == ShaftShape::Circular) {
                EXPECT_EQ(r.bendingOk, 0);
                EXPECT_EQ(r.axialOk, 0);
            } else {
                EXPECT_EQ(r.plateCheck[0].ok, 0);
                EXPECT_EQ(r.ringCheck[0].ok, 0);
            }
        }
    }
}

TEST(OuterFrame, NotANumberIsNeverDroppedFromADesignValue)
{
    const double v[] = {1, -3, NAN, 2};
    const int all[] = {0, 1, 2, 3};
    const int some[] = {0, 1, 3};
    EXPECT_TRUE(std::isnan(LargestMagnitude(v, all, 4)));
    EXPECT_EQ(LargestMagnitude(v, some, 3), 3);
    EXPECT_EQ(LargestMagnitude(v, some, 0), 0);
}

}  // namespace
