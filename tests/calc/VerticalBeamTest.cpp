/*
 * Checks the vertical-beam calculation against hand solutions. Each test fills a BeamCase with
 * strut rows, construction steps, a lateral pressure table and outer-frame beam reactions. Run
 * then hands them all to CalcTbeam, which fills one VerticalBeamResult per step, while Auto hands
 * them with a candidate list to CalcTbeamAuto, which returns a catalogue index. Tests that run a
 * case call SetUnit first, since the stresses depend on the unit column. Trapezoid and Simpson
 * give the reference reactions and moments, and BuildSpanLoads and SupportReactionAtDepth are also
 * checked directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/Mevanto.h"
#include "calc/VerticalBeam.h"
#include "tests/calc/FrameSolvers.h"
#include "tests/calc/MemberFixture.h"

using namespace calc_test;

namespace {

// One beam problem: strut rows, steps, a lateral table and one outer frame whose beam reaction
// over its design pressure gives the load width.
struct BeamCase {
    // A step's installed flags pick which rows support the beam in that step, and rows at one
    // depth act as one support level.
    std::vector<StrutDepth> rows;
    std::vector<ConstructionStep> steps;
    // Each segment is {top depth, top pressure, bottom depth, bottom pressure}, linear between its
    // ends.
    std::vector<PressureSegment> lateral;
    DesignConditions conditions{};
    // One design pressure per outer frame; the load width divides a frame's beam reaction by one
    // of them, as the load-width test traces.
    std::vector<double> pressures{2.0};
    std::vector<OuterFrameResult> frames = std::vector<OuterFrameResult>(kMaxOuterFrames);
    std::vector<SteelSection> steel;
    // One record per construction step; CalcTbeam writes every record, zeroing those past the step
    // count.
    VerticalBeamResult results[kMaxConstructionSteps]{};

    BeamCase()
    {
        frames[0].beamReaction = 3.0;  // load width 1.5 m
        conditions.sigmaHa = 140;
        // Member takes height, width, area, section modulus and radius of gyration; in SI the
        // modulus 500 reads as 500·10³ mm³, so σ = 2·|M|.
        steel.push_back(Member(300, 150, 46.8, 500, 3.3));
    }
    // Returns 1 when every step was solved and 0 when a step lacks two separate support levels.
    // endSupport 1 leaves the lowest span hanging free below its last support, and 0 props it at
    // the excavation depth.
    int Run(int endSupport)
    {
        return CalcTbeam(0, int(rows.size()), rows.data(), int(steps.size()), steps.data(),
                         &conditions, int(lateral.size()), lateral.data(), pressures.data(),
                         int(pressures.size()), frames.data(), results, steel.data(), endSupport);
    }
    // Returns the chosen catalogue index, -1 when no candidate is chosen, and -2 when the beam
    // itself cannot be solved.
    int Auto(std::vector<int> candidates, int endSupport = 0)
    {
        return CalcTbeamAuto(int(candidates.size()), candidates.data(), int(rows.size()),
                             rows.data(), int(steps.size()), steps.data(), &conditions,
                             int(lateral.size()), lateral.data(), pressures.data(),
                             int(pressures.size()), frames.data(), steel.data(), endSupport);
    }
};

// The lateral pressure 10 + 5z over 0 to 10 m.
std::vector<PressureSegment> LinearPressure() { return {{0, 10, 10, 60}}; }
double P(double z) { return 10 + 5 * z; }

// A simple span of length L under a trapezoidal load, qb at the lower support and qt at the
// upper one, solved by hand: reactions from the moments about each support, the extreme
// moment where the shear q-polynomial vanishes.
struct Trapezoid {
    // x runs from the lower support (load qb) to the upper one (qt), so RA acts at x = 0 and RB at
    // x = L.
    double RA, RB, Mmax, xMax;
    Trapezoid(double L, double qb, double qt)
    {
        // For the upper span of the two-span test, L = 4, qb = 45 and qt = 15 give RA = 4·105/6 =
        // 70 and RB = 4·75/6 = 50, which together equal the load 4·60/2 = 120.
        RA = L * (2 * qb + qt) / 6;
        RB = L * (qb + 2 * qt) / 6;
        // V(x) = RA - qb·x - (qt - qb)·x²/(2L) = 0
        const double a = -(qt - qb) / (2 * L), b = -qb, c = RA;
        // With a = 3.75, b = -45 and c = 70 the discriminant is 975, and this root, 1.837 m, lies
        // in the span. A uniform load (a near 0) takes the linear root RA/qb, the midspan.
        xMax = std::fabs(a) < 1e-12 ? -c / b : (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
        // Depending on the sign of a the first root can fall outside [0, L], and then the other
        // root is taken.
        if (xMax < 0 || xMax > L) xMax = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
        // For the example above this gives about 60.4.
        Mmax = RA * xMax - qb * xMax * xMax / 2 - (qt - qb) * xMax * xMax * xMax / (6 * L);
    }
};

}  // namespace

TEST(VerticalBeam, TwoSpansUnderATrapezoidalLoadAgreeWithAHandSolution)
{
    SetUnit(1);
    BeamCase c;
    // With rows at 0 and 4 m, excavation 7 and endSupport 0 there is no overhang, and the spans
    // are 4 and 3 m with the excavation as the third support.
    c.rows = {StrutRow(0.0), StrutRow(4.0)};
    c.steps = {Step(7.0, {0, 1})};
    c.lateral = LinearPressure();
    ASSERT_EQ(c.Run(0), 1);
    const VerticalBeamResult& r = c.results[0];
    const double w = 1.5;

    EXPECT_EQ(r.spanCount, 2);
    EXPECT_EQ(r.hasTopOverhang, 0);
    EXPECT_DOUBLE_EQ(r.loadWidth, w);
    // spanLengths[0] is the overhang above the first support, 0 here because that support sits at
    // the surface; pointDepths starts with the top point, then holds one depth per support.
    const double lengths[] = {0, 4, 3};
    const double points[] = {0, 0, 4, 7};
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(r.spanLengths[k], lengths[k]) << k;
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(r.pointDepths[k], points[k]) << k;
        EXPECT_NEAR(r.pointPressures[k], P(points[k]), 1e-12) << k;
        EXPECT_NEAR(r.lineLoads[k], w * P(points[k]), 1e-12) << k;
    }

    // Span 0 runs from 4 m (x = 0) up to 0 m, span 1 from 7 m up to 4 m.
    const Trapezoid upper(4, w * P(4), w * P(0));
    // L = 3, qb = 67.5 and qt = 45 give RA = 90 and RB = 78.75, so the middle support takes 70 +
    // 78.75 = 148.75.
    const Trapezoid lower(3, w * P(7), w * P(4));
    EXPECT_NEAR(r.spans[0].reactionAtStart, upper.RA, 1e-9);
    EXPECT_NEAR(r.spans[0].reactionAtEnd, upper.RB, 1e-9);
    // Reactions are indexed top-down, so the upper span's RB sits at index 0 and the lower span's
    // RA at index 2. Together 50 + 148.75 + 90 = 288.75 = 1.5 · 27.5 · 7.
    EXPECT_NEAR(r.supportReactions[0], upper.RB, 1e-9);
    EXPECT_NEAR(r.supportReactions[1], upper.RA + lower.RB, 1e-9);
    EXPECT_NEAR(r.supportReactions[2], lower.RA, 1e-9);
    EXPECT_NEAR(r.spans[0].extremeMoment, upper.Mmax, 1e-9);
    EXPECT_NEAR(r.spans[0].extremePosition, upper.xMax, 1e-9);
    EXPECT_NEAR(r.spans[1].extremeMoment, lower.Mmax, 1e-9);
    EXPECT_NEAR(r.spans[1].extremePosition, lower.xMax, 1e-9);
    // The whole load reaches the supports.
    EXPECT_NEAR(r.supportReactions[0] + r.supportReactions[1] + r.supportReactions[2],
                w * (P(0) + P(7)) / 2 * 7, 1e-9);

    // maxMomentSpan is the span with the larger absolute extreme, and maxMoment is that absolute
    // value.
    const int heavier = std::fabs(lower.Mmax) > std::fabs(upper.Mmax) ? 1 : 0;
    EXPECT_EQ(r.maxMomentSpan, heavier);
    EXPECT_NEAR(r.maxMoment, std::fmax(std::fabs(lower.Mmax), std::fabs(upper.Mmax)), 1e-9);
    EXPECT_NEAR(r.maxReaction, upper.RA + lower.RB, 1e-9);

    // SI: σ = |M| · 10⁶ N·mm / (500 · 10³ mm³).
    EXPECT_DOUBLE_EQ(r.spans[0].stress, std::floor(std::fabs(upper.Mmax) * 2 * 10 + 0.5) / 10);
    EXPECT_DOUBLE_EQ(r.spans[1].stress, std::floor(std::fabs(lower.Mmax) * 2 * 10 + 0.5) / 10);
}

TEST(VerticalBeam, AStressEqualToTheAllowablePassesAndOneSpanAboveFailsTheStep)
{
    SetUnit(1);
    BeamCase c;
    c.rows = {StrutRow(0.0), StrutRow(4.0)};
    c.steps = {Step(7.0, {0, 1})};
    c.lateral = LinearPressure();
    ASSERT_EQ(c.Run(0), 1);
    const double s0 = c.results[0].spans[0].stress, s1 = c.results[0].spans[1].stress;
    ASSERT_NE(s0, s1);
    // The span whose stress equals the allowable passes, the other fails, and one failing span
    // fails the whole step.
    c.conditions.sigmaHa = std::fmin(s0, s1);
    c.Run(0);
    EXPECT_EQ(c.results[0].spans[s0 < s1 ? 0 : 1].ok, 1);
    EXPECT_EQ(c.results[0].spans[s0 < s1 ? 1 : 0].ok, 0);
    EXPECT_EQ(c.results[0].ok, 0);
    c.conditions.sigmaHa = std::fmax(s0, s1);
    c.Run(0);
    EXPECT_EQ(c.results[0].ok, 1);
}

TEST(VerticalBeam, OverhangAboveTheFirstStrutAndCantileverBelowTheLast)
{
    SetUnit(2);
    BeamCase c;
    // Struts at 2 and 5 m below a surface at 0 leave a 2 m overhang, and excavation 8 with
    // endSupport 1 leaves a free 3 m end below 5 m.
    c.rows = {StrutRow(2.0), StrutRow(5.0)};
    c.steps = {Step(8.0, {0, 1})};
    c.lateral = LinearPressure();
    ASSERT_EQ(c.Run(1), 1);
    const VerticalBeamResult& r = c.results[0];
    const double w = 1.5;
    EXPECT_EQ(r.spanCount, 2);
    EXPECT_EQ(r.hasTopOverhang, 1);
    EXPECT_DOUBLE_EQ(r.spanLengths[0], 2);
    EXPECT_DOUBLE_EQ(r.spanLengths[1], 3);
    EXPECT_DOUBLE_EQ(r.spanLengths[2], 3);

    // Span 0: x up from 5 m, supports at x = 0 and 3, overhang to 5 (the ground surface).
    auto q0 = [&](double x) { return w * P(5 - x); };
    // x counts up from 5 m, so the upper support is at x = 3 and the overhang ends at x = 5, the
    // surface.
    const double W0 = Simpson(q0, 0, 5);
    // Taking moments about the upper support, load above it has a negative lever arm, which lowers
    // the reaction at the lower support.
    const double RA0 = Simpson([&](double x) { return q0(x) * (3 - x); }, 0, 5) / 3;
    EXPECT_NEAR(r.spans[0].reactionAtStart, RA0, 1e-8);
    EXPECT_NEAR(r.spans[0].reactionAtEnd, W0 - RA0, 1e-8);
    // The moment at the upper support is the overhang's, hogging.
    const double Msupport = -Simpson([&](double x) { return q0(x) * (x - 3); }, 3, 5);
    EXPECT_LT(Msupport, 0);

    // Span 1 hangs free at 8 m: x up from 8 m, fixed at x = 3.
    auto q1 = [&](double x) { return w * P(8 - x); };
    // extremeKind -1 marks the free cantilever. Its extreme is the fixed-end moment at its
    // support, which takes the whole span load.
    EXPECT_EQ(r.spans[1].extremeKind, -1);
    EXPECT_NEAR(r.spans[1].extremeMoment, -Simpson([&](double x) { return q1(x) * (3 - x); }, 0, 3), 1e-8);
    EXPECT_NEAR(r.spans[1].reactionAtEnd, Simpson(q1, 0, 3), 1e-8);
    // The free end takes nothing, so the support at 5 m gathers span 0's RA0 and the whole
    // cantilever load.
    EXPECT_DOUBLE_EQ(r.supportReactions[2], 0);
    EXPECT_NEAR(r.supportReactions[1], RA0 + Simpson(q1, 0, 3), 1e-8);

    // Propped at the excavation level instead, the lowest span is simple and carries a reaction.
    ASSERT_EQ(c.Run(0), 1);
    // r still refers to results[0], refilled by this run. Propped at 8 m, the span is a simple
    // trapezoid whose excavation reaction is Trapezoid's RA with qb = q1(0) and qt = q1(3).
    EXPECT_NE(r.spans[1].extremeKind, -1);
    EXPECT_NEAR(r.supportReactions[2], 3 * (2 * q1(0) + q1(3)) / 6, 1e-9);
}

TEST(VerticalBeam, SupportsByStepAndEndSupport)
{
    SetUnit(2);
    struct Row {
        const char* what;
        double topDepth;
        std::vector<StrutDepth> rows;
        ConstructionStep step;
        int endSupport;
        int spans;
        double overhang;   // spanLengths[0]
        int topOverhang;
        bool cantilever;   // the lowest span hangs free
    };
    // Levelling concrete at the excavation depth is itself a support, so endSupport 1 adds no
    // cantilever. A shaft top above ground is cut to the surface, and a first strut at the surface
    // still reports a top overhang, of length 0.
    const Row table[] = {
        {"levelling concrete at the excavation: nothing added", 0,
         {StrutRow(2), StrutRow(5), StrutRow(8, SupportKind::LevellingConcrete)}, Step(8, {0, 1, 2}),
         1, 2, 2, 1, false},
        {"only the levelling-concrete row besides one strut", 0,
         {StrutRow(2), StrutRow(8, SupportKind::LevellingConcrete)}, Step(8, {0, 1}), 0, 1, 2, 1, false},
        {"a single strut is a simple span whatever the end support", 0, {StrutRow(3)},
         Step(6, {0}), 1, 1, 3, 1, false},
        {"shaft top above the ground: the top point is the surface", -0.5, {StrutRow(1), StrutRow(4)},
         Step(6, {0, 1}), 1, 2, 1, 1, true},
        {"a first support at the surface still overhangs a shaft top above it", -0.5,
         {StrutRow(0), StrutRow(4)}, Step(6, {0, 1}), 0, 2, 0, 1, false},
        {"a strut at the shaft top leaves no overhang", 1.0, {StrutRow(1), StrutRow(4)},
         Step(6, {0, 1}), 0, 2, 0, 0, false},
    };
    for (const Row& row : table) {
        BeamCase c;
        c.conditions.topDepth = row.topDepth;
        c.rows = row.rows;
        c.steps = {row.step};
        c.lateral = LinearPressure();
        ASSERT_EQ(c.Run(row.endSupport), 1) << row.what;
        const VerticalBeamResult& r = c.results[0];
        EXPECT_EQ(r.spanCount, row.spans) << row.what;
        EXPECT_DOUBLE_EQ(r.spanLengths[0], row.overhang) << row.what;
        EXPECT_EQ(r.hasTopOverhang, row.topOverhang) << row.what;
        // A negative top depth is read as the surface, 0.
        EXPECT_DOUBLE_EQ(r.pointDepths[0], row.topDepth < 0 ? 0 : row.topDepth) << row.what;
        // A free lowest span and a zero reaction at the bottom support always come together.
        EXPECT_EQ(r.spans[r.spanCount - 1].extremeKind == -1, row.cantilever) << row.what;
        EXPECT_EQ(r.supportReactions[r.spanCount] == 0, row.cantilever) << row.what;
    }
}

TEST(VerticalBeam, AStepWithFewerThanTwoSupportsFails)
{
    SetUnit(2);
    // The lone strut at 6 m shares its level with the excavation depth 6, giving one support; the
    // empty step gives none.
    for (const ConstructionStep& bad : {Step(6, {1}), Step(6, {})}) {
        BeamCase c;
        c.rows = {StrutRow(2), StrutRow(6)};
        c.steps = {Step(6, {0, 1}), bad, Step(6, {0, 1})};
        c.lateral = LinearPressure();
        // Filling with 0x7f bytes makes any field the calculation leaves unwritten show as a huge
        // nonzero value.
        std::memset(static_cast<void*>(c.results), 0x7f, sizeof c.results);
        EXPECT_EQ(c.Run(0), 0);
        // The earlier step keeps its beam, the failing one only its load width; no stresses.
        EXPECT_EQ(c.results[0].spanCount, 1);
        // Step 0 ran before the failing step and keeps its moments, yet its stresses stay 0
        // because the call failed; step 2, after the failure, is left cleared.
        EXPECT_GT(c.results[0].maxMoment, 0);
        EXPECT_EQ(c.results[0].spans[0].stress, 0);
        EXPECT_EQ(c.results[1].spanCount, 0);
        EXPECT_DOUBLE_EQ(c.results[1].loadWidth, 1.5);
        EXPECT_EQ(c.results[2].spanCount, 0);
        EXPECT_EQ(c.Auto({0}), -2);
    }
}

TEST(VerticalBeam, ClearsAllTenRecordsFirst)
{
    SetUnit(2);
    BeamCase c;
    c.rows = {StrutRow(2)};
    c.steps = {Step(5, {0})};
    c.lateral = LinearPressure();
    // With one step given, every later record must come back zeroed despite the filling.
    std::memset(static_cast<void*>(c.results), 0x7f, sizeof c.results);
    ASSERT_EQ(c.Run(0), 1);
    const VerticalBeamResult zero{};
    for (int s = 1; s < kMaxConstructionSteps; ++s)
        EXPECT_EQ(std::memcmp(&c.results[s], &zero, sizeof zero), 0) << s;
}

TEST(VerticalBeam, LoadWidthComesFromTheDeepestSectionUnlessItCarriesNoPressure)
{
    SetUnit(2);
    struct Row {
        std::vector<double> pressures;
        double width;
    };
    // Beam reactions 3, 8, 6 of the three sections.
    const Row table[] = {
        {{2.0, 4.0, 3.0}, 6.0 / 3.0},
        {{2.0, 4.0, 0.001}, 6.0 / 0.001},       // one millimetre's worth counts
        {{2.0, 4.0, 0.0004}, 8.0 / 4.0},        // below it the largest pressure decides
        {{4.0, 4.0, 0.0}, 3.0 / 4.0},           // the first of equals
        {{0.0, 0.0, 0.0}, 0.0},                 // no pressure at all: no load width
    };
    // Frames 0 to 2 have reactions 3, 8 and 6. The last frame's pressure decides when it is
    // non-zero at millimetre precision (0.001 is, 0.0004 is not). Otherwise the first largest
    // pressure decides, and all zero gives 0.
    for (const Row& row : table) {
        BeamCase c;
        c.frames[1].beamReaction = 8.0;
        c.frames[2].beamReaction = 6.0;
        c.pressures = row.pressures;
        c.rows = {StrutRow(2)};
        c.steps = {Step(5, {0})};
        c.lateral = LinearPressure();
        ASSERT_EQ(c.Run(0), 1);
        EXPECT_DOUBLE_EQ(c.results[0].loadWidth, row.width) << row.pressures[2];
    }
}

TEST(VerticalBeam, SpanLoadsBreakAtTheBoundariesOfThePressureTable)
{
    // A jump from 25 to 30 at 3 m: each piece reads the side of the boundary it lies on.
    const PressureSegment lateral[] = {{0, 10, 3, 25}, {3, 30, 10, 65}};
    LoadPiece pieces[kMaxSpanParts];
    // The span from 0 to 7 m over two segments with width 2 splits at the 3 m boundary, with x
    // measured up from the lower end at 7 m.
    ASSERT_EQ(BuildSpanLoads(0, 7, 2, lateral, 2.0, pieces), 2);
    // At 7 m the lower segment gives 30 + 35·4/7 = 50. At 3 m, piece 0 takes the lower segment's
    // 30 and piece 1 the upper segment's 25.
    EXPECT_DOUBLE_EQ(pieces[0].x1, 0);
    EXPECT_DOUBLE_EQ(pieces[0].x2, 4);
    EXPECT_DOUBLE_EQ(pieces[0].q1, 2 * 50);
    EXPECT_DOUBLE_EQ(pieces[0].q2, 2 * 30);
    EXPECT_DOUBLE_EQ(pieces[1].x1, 4);
    EXPECT_DOUBLE_EQ(pieces[1].x2, 7);
    EXPECT_DOUBLE_EQ(pieces[1].q1, 2 * 25);
    EXPECT_DOUBLE_EQ(pieces[1].q2, 2 * 10);
}

TEST(VerticalBeam, ASpanOverTheWholePressureTableCarriesAllOfIt)
{
    // Fourteen segments inside one 20-m span, the last reaching down to its lower support:
    // fifteen depth points and fourteen pieces.
    SetUnit(2);
    BeamCase c;
    c.lateral.clear();
    // Segment i runs from i to i+1 m with pressure 10+i to 11+i, so the table is continuous.
    for (int i = 0; i < kMaxPressureSegments; ++i) c.lateral.push_back({double(i), 10.0 + i, i + 1.0, 11.0 + i});
    // Stretching the last segment to 20 m makes the table end at the lower support, so one piece
    // per segment covers the span.
    c.lateral.back().zBottom = 20;
    c.rows = {StrutRow(0)};
    c.steps = {Step(20, {0})};
    ASSERT_EQ(c.Run(0), 1);
    const VerticalBeamResult& r = c.results[0];
    EXPECT_EQ(r.spans[0].partCount, kMaxPressureSegments);
    double load = 0;
    for (const PressureSegment& s : c.lateral) load += 1.5 * (s.pTop + s.pBottom) / 2 * (s.zBottom - s.zTop);
    EXPECT_NEAR(r.supportReactions[0] + r.supportReactions[1], load, 1e-9);
}

TEST(VerticalBeam, AutomaticDesignTakesThePassingCandidateWithTheHighestStress)
{
    SetUnit(1);
    BeamCase c;
    c.rows = {StrutRow(0.0), StrutRow(4.0)};
    c.steps = {Step(7.0, {0, 1}), Step(4.0, {0})};
    c.lateral = LinearPressure();
    ASSERT_EQ(c.Run(0), 1);
    // Section moduli do not change the moments, so the largest moment over both steps sets each
    // candidate's stress.
    const double m = std::fmax(c.results[0].maxMoment, c.results[1].maxMoment);
    // Moduli that put the stress at 70, 130, 139 (pass) and 150 (fail) N/mm².
    auto modulus = [&](double stress) { return m * 1e6 / stress / 1000; };
    // Entries 2 and 4 share 139 to test the tie, and entry 3 exceeds sigmaHa 140.
    c.steel = {Member(300, 150, 50, modulus(70), 3), Member(300, 150, 50, modulus(130), 3),
               Member(300, 150, 50, modulus(139), 3), Member(300, 150, 50, modulus(150), 3),
               Member(300, 150, 50, modulus(139), 3)};
    EXPECT_EQ(c.Auto({0, 1, 2, 3, 4}), 2);
    // On equal stresses the earlier place in the candidate list wins, so the reversed list picks
    // 4.
    EXPECT_EQ(c.Auto({4, 3, 2, 1, 0}), 4);  // equal stresses: the first in the list
    EXPECT_EQ(c.Auto({3}), -1);
    // Run passes a stress equal to the allowable, but the automatic choice drops 139 here and
    // falls back to 130.
    c.conditions.sigmaHa = 139;             // strictly below the allowable
    EXPECT_EQ(c.Auto({0, 1, 2, 3, 4}), 1);

    // Without any pressure every span passes the check, yet no candidate is chosen.
    c.lateral = {{0, 0, 10, 0}};
    // With zero pressure every stress is 0, so the step passes, yet Auto still chooses nothing.
    ASSERT_EQ(c.Run(0), 1);
    EXPECT_EQ(c.results[0].ok, 1);
    EXPECT_EQ(c.Auto({0, 1, 2}), -1);
}

TEST(VerticalBeam, SupportsSharingALevelActAsOneSupportThatEachTakesWhole)
{
    // A uniform 10 over a load width of 1.5: q = 15 on every span. Worked by hand as simple spans
    // with the overhang on the first span with a length; each support of a level is listed with
    // the whole reaction of its level.
    SetUnit(1);
    const std::vector<PressureSegment> uniform = {{0, 10, 10, 10}};
    const int concrete = SupportKind::LevellingConcrete;
    struct Row {
        const char* what;
        std::vector<StrutDepth> rows;
        ConstructionStep step;
        int endSupport;
        std::vector<double> lengths;
        std::vector<double> reactions;
        int maxSpan;
        double moment;
        double position;
    };
    // In the first row, 30 of overhang load 1 m above the 2 m level and 15 at 0.5 m below it give
    // a reaction at 3 m of 7.5 - 30 = -22.5. That leaves 67.5 for the level at 2 m, listed for
    // both struts, and a hogging -30 at that level, 1 m up from 3 m.
    const Row table[] = {
        {"two struts at 2 opening the beam, excavation 3", {StrutRow(2), StrutRow(2)}, Step(3, {0, 1}), 0,
         {2, 0, 1}, {67.5, 67.5, -22.5}, 1, -30, 1},
        {"a strut and the levelling concrete at the bottom", {StrutRow(1), StrutRow(4), StrutRow(4, concrete)},
         Step(4, {0, 1, 2}), 1, {1, 3, 0}, {40, 20, 20}, 0, 40.0 / 3, 4.0 / 3},
        {"three struts at 2 above a strut at 5, hanging free to 6",
         {StrutRow(2), StrutRow(2), StrutRow(2), StrutRow(5)}, Step(6, {0, 1, 2, 3}), 1,
         {2, 0, 0, 3, 1}, {62.5, 62.5, 62.5, 27.5, 0}, 2, -30, 3},
        {"a strut and the levelling concrete at 4 above the excavation at 5",
         {StrutRow(1), StrutRow(4), StrutRow(4, concrete)}, Step(5, {0, 1, 2}), 0,
         {1, 3, 0, 1}, {40, 27.5, 27.5, 7.5}, 0, 40.0 / 3, 4.0 / 3},
    };
    // In the third row the span from 2 to 5 m ignores the cantilever's moment, so 3·R = 30·4 +
    // 45·1.5 gives 62.5. The 5 m support then takes 12.5 plus the cantilever's 15.
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        BeamCase c;
        c.rows = row.rows;
        c.steps = {row.step};
        c.lateral = uniform;
        ASSERT_EQ(c.Run(row.endSupport), 1);
        const VerticalBeamResult& r = c.results[0];
        // lengths starts with the overhang, so it holds one entry more than there are spans,
        // matching the one reaction per support.
        const int n = int(row.lengths.size()) - 1;
        ASSERT_EQ(r.spanCount, n);
        for (int k = 0; k <= n; ++k) {
            EXPECT_NEAR(r.spanLengths[k], row.lengths[k], 1e-12) << k;
            EXPECT_NEAR(r.supportReactions[k], row.reactions[k], 1e-9) << k;
        }
        for (int j = 0; j < n; ++j) {
            const VerticalBeamSpan& span = r.spans[j];
            EXPECT_TRUE(std::isfinite(span.extremeMoment) && std::isfinite(span.reactionAtStart) &&
                        std::isfinite(span.reactionAtEnd))
                << j;
            // A zero-length span between supports at one level gets no load pieces and no moment,
            // and passes; the isfinite check shows no division by its zero length.
            if (row.lengths[j + 1] == 0) {
                EXPECT_EQ(span.partCount, 0) << j;
                EXPECT_EQ(span.extremeMoment, 0) << j;
                EXPECT_EQ(span.stress, 0) << j;
                EXPECT_EQ(span.ok, 1) << j;
            }
        }
        EXPECT_EQ(r.maxMomentSpan, row.maxSpan);
        EXPECT_NEAR(r.spans[row.maxSpan].extremeMoment, row.moment, 1e-9);
        EXPECT_NEAR(r.spans[row.maxSpan].extremePosition, row.position, 1e-9);
        EXPECT_NEAR(r.maxMoment, std::fabs(row.moment), 1e-9);
        // Each support of a level reads the level's reaction, as the wales, struts and
        // levelling concrete look it up by depth.
        for (int k = 0; k <= n; ++k) {
            double reaction = -1;
            // pointDepths[k + 1] is support k's depth, and a lookup at either support of a shared
            // level returns the level's whole reaction.
            ASSERT_EQ(SupportReactionAtDepth(&r, r.pointDepths[k + 1], &reaction), 1);
            EXPECT_NEAR(reaction, row.reactions[k], 1e-9) << k;
        }
    }
}

TEST(VerticalBeam, ABeamWithSupportsSharingALevelSpansAsTheBeamWithOneSupportThere)
{
    // The same steps with the repeated rows left out: every span with a length is the same span.
    SetUnit(1);
    struct Row {
        std::vector<double> shared, single;
        double excavation;
    };
    const Row table[] = {
        {{2, 2, 5}, {2, 5}, 8},
        {{1, 3, 3, 3, 6}, {1, 3, 6}, 7},
        {{0, 0, 4}, {0, 4}, 4},
        {{2, 4, 6, 6}, {2, 4, 6}, 6},
    };
    for (const Row& row : table) {
        for (int endSupport : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.shared.size() << " rows, end support " << endSupport);
            BeamCase shared, single;
            for (double d : row.shared) shared.rows.push_back(StrutRow(d));
            for (double d : row.single) single.rows.push_back(StrutRow(d));
            // Each Step starts with no rows, and the flags are then set by hand for the first rows
            // of each list.
            ConstructionStep s1 = Step(row.excavation, {}), s2 = Step(row.excavation, {});
            for (size_t k = 0; k < row.shared.size(); ++k) s1.installed[k] = 1;
            for (size_t k = 0; k < row.single.size(); ++k) s2.installed[k] = 1;
            shared.steps = {s1};
            single.steps = {s2};
            shared.lateral = single.lateral = LinearPressure();
            ASSERT_EQ(shared.Run(endSupport), 1);
            ASSERT_EQ(single.Run(endSupport), 1);
            const VerticalBeamResult& a = shared.results[0];
            const VerticalBeamResult& b = single.results[0];
            int j = 0;
            // Zero-length spans of the shared beam are skipped, so j walks the single beam's spans
            // alongside those of the shared beam that have a length.
            for (int k = 0; k < a.spanCount; ++k) {
                if (a.spanLengths[k + 1] == 0) continue;
                ASSERT_LT(j, b.spanCount);
                EXPECT_DOUBLE_EQ(a.spans[k].extremeMoment, b.spans[j].extremeMoment) << k;
                EXPECT_DOUBLE_EQ(a.spans[k].extremePosition, b.spans[j].extremePosition) << k;
                EXPECT_DOUBLE_EQ(a.spans[k].stress, b.spans[j].stress) << k;
                EXPECT_EQ(a.spans[k].extremeKind, b.spans[j].extremeKind) << k;
                ++j;
            }
            EXPECT_EQ(j, b.spanCount);
            EXPECT_DOUBLE_EQ(a.maxMoment, b.maxMoment);
            EXPECT_DOUBLE_EQ(a.maxReaction, b.maxReaction);
            // Each support depth of the shared beam, looked up in the single beam, must give the
            // reaction listed for it.
            for (int t = 1; t <= a.spanCount + 1; ++t) {
                double rb = 0;
                ASSERT_EQ(SupportReactionAtDepth(&b, a.pointDepths[t], &rb), 1);
                EXPECT_DOUBLE_EQ(a.supportReactions[t - 1], rb) << t;
            }
        }
    }
}

TEST(VerticalBeam, StepsWhoseSupportsAllShareOneLevelFailAsOneSupportDoes)
{
    SetUnit(2);
    BeamCase c;
    // Step 1 installs the strut and the levelling concrete both at 3 m, its excavation depth, so
    // all its supports share one level.
    c.rows = {StrutRow(2), StrutRow(2), StrutRow(3), StrutRow(3, SupportKind::LevellingConcrete)};
    c.steps = {Step(4, {0, 1}), Step(3, {2, 3})};
    c.lateral = LinearPressure();
    // Step 0, with two struts at 2 m over an excavation at 4, still solves with two spans, the
    // first of zero length, while step 1 fails and is left with no spans.
    EXPECT_EQ(c.Run(0), 0);
    EXPECT_EQ(c.results[0].spanCount, 2);
    EXPECT_EQ(c.results[1].spanCount, 0);
    EXPECT_EQ(c.Auto({0}), -2);
}
