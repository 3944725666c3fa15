#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/BeamEngine.h"
#include "calc/CantileverFormulas.h"
#include "calc/Mevanto.h"

namespace {

// Statics worked independently of the engine: the load integrated numerically, the reactions
// from the equilibrium of forces and of moments about x = 0, and the moment at x from the
// forces left of it.
struct Statics {
    std::vector<LoadPiece> pieces;
    double L;

    double Load(double t) const
    {
        double q = 0;
        for (const LoadPiece& p : pieces)
            if (p.x1 <= t && t <= p.x2) q += p.q1 + (p.q2 - p.q1) * (t - p.x1) / (p.x2 - p.x1);
        return q;
    }
    // ∫ from 0 to x of q(t) · w(t) dt, by Simpson's rule on each piece.
    template <class W>
    double Integrate(double x, W w) const
    {
        double sum = 0;
        for (const LoadPiece& p : pieces) {
            const double b = std::fmin(p.x2, x);
            if (b <= p.x1) continue;
            const int n = 400;
            const double h = (b - p.x1) / n;
            auto f = [&](double t) { return (p.q1 + (p.q2 - p.q1) * (t - p.x1) / (p.x2 - p.x1)) * w(t); };
            double s = f(p.x1) + f(b);
            for (int i = 1; i < n; ++i) s += f(p.x1 + i * h) * (i % 2 ? 4 : 2);
            sum += s * h / 3;
        }
        return sum;
    }
    double Total() const { return Integrate(1e9, [](double) { return 1.0; }); }
    double RB() const { return Integrate(1e9, [](double t) { return t; }) / L; }
    double RA() const { return Total() - RB(); }
    double Moment(double x) const
    {
        double m = RA() * x - Integrate(x, [x](double t) { return x - t; });
        if (x > L) m += RB() * (x - L);
        return m;
    }
};

double MomentOfBlock(const VerticalBeamSpan& span, double x)
{
    for (int k = 0; k < span.partCount; ++k) {
        if (span.parts[k][0] - 1e-9 <= x && x <= span.parts[k][1] + 1e-9) {
            const double* m = span.momentPolys[k];
            return ((m[0] * x + m[1]) * x + m[2]) * x + m[3];
        }
    }
    ADD_FAILURE() << "no part holds x = " << x;
    return 0;
}

TEST(BeamEngine, ClosedFormSpans)
{
    struct Case {
        const char* what;
        double L, a;
        LoadPiece piece;
        double ra, rb, moment, position;
        int parts, kind;
    } cases[] = {
        {"uniform over the span", 4, 0, {0, 4, 10, 10}, 20, 20, 20, 2, 1, 3},
        {"triangle rising to the upper support", 6, 0, {0, 6, 0, 9}, 9, 18,
         9 * 36 / (9 * std::sqrt(3.0)), 6 / std::sqrt(3.0), 1, 2},
        // 10 kN at 5 m, 1 m beyond the upper support: RA = -10 · 1 / 4.
        {"uniform wholly on the overhang", 4, 2, {4.5, 5.5, 10, 10}, -2.5, 12.5, -10, 4, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VerticalBeamSpan span;
        SumSpanLoads(c.L, c.a, 1, &c.piece, &span);
        EXPECT_NEAR(span.reactionAtStart, c.ra, 1e-9);
        EXPECT_NEAR(span.reactionAtEnd, c.rb, 1e-9);
        EXPECT_NEAR(span.extremeMoment, c.moment, 1e-9);
        EXPECT_NEAR(span.extremePosition, c.position, 1e-9);
        EXPECT_EQ(span.partCount, c.parts);
        EXPECT_EQ(span.extremeKind, c.kind);
    }
}

TEST(BeamEngine, OverhangMomentsVanishAboveTheLoad)
{
    VerticalBeamSpan span;
    const LoadPiece piece{4.5, 5.5, 10, 10};
    SumSpanLoads(4, 2, 1, &piece, &span);
    EXPECT_NEAR(MomentOfBlock(span, 4.0), -10, 1e-9);
    EXPECT_NEAR(MomentOfBlock(span, 4.5), -5, 1e-9);
    EXPECT_NEAR(MomentOfBlock(span, 5.5), 0, 1e-9);
    EXPECT_NEAR(MomentOfBlock(span, 6.0), 0, 1e-9);
    EXPECT_NEAR(MomentOfBlock(span, 0.0), 0, 1e-9);
}

TEST(BeamEngine, AgreesWithStaticsForMixedLoadsAndAnOverhang)
{
    struct Case {
        const char* what;
        double L, a;
        std::vector<LoadPiece> pieces;
    } cases[] = {
        {"contiguous trapezoids", 5, 0, {{0, 1.5, 12, 14}, {1.5, 3.2, 14, 20}, {3.2, 5, 20, 25}}},
        {"gap and falling load", 6, 0, {{0.5, 2, 30, 10}, {3, 5.5, 5, 5}}},
        {"piece across the upper support", 4, 1.5, {{0, 2, 8, 10}, {2, 5.5, 10, 16}}},
        {"loads only near the top", 3, 2, {{2.5, 3.5, 0, 12}, {3.5, 5, 12, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statics statics{c.pieces, c.L};
        VerticalBeamSpan span;
        SumSpanLoads(c.L, c.a, static_cast<int>(c.pieces.size()), c.pieces.data(), &span);
        EXPECT_NEAR(span.reactionAtStart, statics.RA(), 1e-7);
        EXPECT_NEAR(span.reactionAtEnd, statics.RB(), 1e-7);
        ASSERT_GE(span.partCount, 1);
        EXPECT_NEAR(span.parts[0][0], 0, 1e-12);
        EXPECT_NEAR(span.parts[span.partCount - 1][1], c.L + c.a, 1e-12);

        double largest = 0, at = 0;
        // A fine grid plus the supports and piece ends, where the moment has its kinks.
        std::vector<double> xs{c.L};
        for (const LoadPiece& p : c.pieces) xs.insert(xs.end(), {p.x1, p.x2});
        for (int i = 0; i <= 1000; ++i) xs.push_back((c.L + c.a) * i / 1000);
        for (double x : xs) {
            const double m = statics.Moment(x);
            EXPECT_NEAR(MomentOfBlock(span, x), m, 1e-6) << "x = " << x;
            if (std::fabs(m) > std::fabs(largest)) largest = m, at = x;
        }
        // The extreme found from the shear roots is at least as large as any sampled moment.
        EXPECT_NEAR(span.extremeMoment, largest, 1e-3);
        EXPECT_NEAR(span.extremePosition, at, (c.L + c.a) / 500);
        EXPECT_GE(std::fabs(span.extremeMoment), std::fabs(largest) - 1e-9);
        EXPECT_NEAR(MomentOfBlock(span, span.extremePosition), span.extremeMoment, 1e-9);
    }
}

TEST(BeamEngine, BoundariesWithinTolerances)
{
    // A piece that ends less than 0.00001 m above the upper support is taken as in the span.
    VerticalBeamSpan block;
    const LoadPiece nearSupport{2, 4.000005, 10, 10};
    SplitLoadPiece(4, 1, &nearSupport, &block);
    EXPECT_EQ(block.parts[1][1], 4.000005);
    EXPECT_NEAR(block.reactionAtStart + block.reactionAtEnd, 20.00005, 1e-9);
    // One that reaches clearly above is split at the support.
    const LoadPiece across{2, 4.5, 10, 10};
    SplitLoadPiece(4, 1, &across, &block);
    ASSERT_EQ(block.partCount, 4);
    EXPECT_EQ(block.parts[1][1], 4.0);
    EXPECT_EQ(block.parts[2][1], 4.5);

    // Breakpoints 2.0 and 2.00000005 merge into one.
    const LoadPiece pieces[2] = {{0, 2.0, 5, 5}, {2.00000005, 4, 5, 5}};
    VerticalBeamSpan span;
    SumSpanLoads(4, 0, 2, pieces, &span);
    EXPECT_EQ(span.partCount, 2);
    EXPECT_NEAR(span.extremeMoment, 10, 1e-6);
}

TEST(BeamEngine, UnloadedSpanHasNoExtreme)
{
    const LoadPiece nothing{0, 3, 0, 0};
    VerticalBeamSpan span;
    SumSpanLoads(3, 1, 1, &nothing, &span);
    EXPECT_EQ(span.extremeMoment, 0.0);
    EXPECT_EQ(span.extremePosition, 0.0);
    EXPECT_EQ(span.extremeKind, 0);
    EXPECT_EQ(span.extremePart, 0);
}

TEST(SortUniqueDoubles, OrdersAndDropsNearDuplicates)
{
    double values[] = {3, 1, 2.00000005, 2, 5, 1};
    EXPECT_EQ(SortUniqueDoubles(6, values, 1, 1), 4);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);  // the earlier of two near values stays
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[3], 5);

    double descending[] = {1, 4, 2, 4};
    EXPECT_EQ(SortUniqueDoubles(4, descending, 0, 0), 4);
    EXPECT_EQ(descending[0], 4);
    EXPECT_EQ(descending[1], 4);
    EXPECT_EQ(descending[3], 1);
}

// The cantilever moment and shear integrated numerically from the load: free end at 0,
// fixed end at L, load from a to a + c.
double CantileverByIntegration(double a, double c, double q1, double q2, double L, double x,
                               bool shear)
{
    if (x < 0 || x > L) return 0;
    const double b = std::fmin(x, a + c);
    if (b <= a) return 0;
    const int n = 2000;
    const double h = (b - a) / n;
    auto q = [&](double t) { return q1 + (q2 - q1) * (t - a) / c; };
    auto f = [&](double t) { return shear ? q(t) : q(t) * (x - t); };
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
    return -s * h / 3;
}

TEST(Cantilever, FormulasAgreeWithIntegrationOfTheLoad)
{
    struct { const char* what; double a, c, q1, q2, L; } loads[] = {
        {"uniform", 0.5, 1.5, 4, 4, 3},
        {"rising", 0, 2, 1, 7, 2.5},
        {"falling", 1, 1.2, 9, 3, 3},
        {"rising triangle", 0.3, 2, 0, 6, 2.3},
        {"falling triangle", 0, 1, 5, 0, 2},
    };
    for (const auto& l : loads) {
        SCOPED_TRACE(l.what);
        for (int i = -2; i <= 42; ++i) {
            const double x = l.L * i / 40;
            EXPECT_NEAR(CantiBeamMoment(l.a, l.c, l.q1, l.q2, l.L, x),
                        CantileverByIntegration(l.a, l.c, l.q1, l.q2, l.L, x, false), 1e-9)
                << "moment at " << x;
            EXPECT_NEAR(CantiBeamShear(l.a, l.c, l.q1, l.q2, l.L, x),
                        CantileverByIntegration(l.a, l.c, l.q1, l.q2, l.L, x, true), 1e-9)
                << "shear at " << x;
        }
        EXPECT_NEAR(CantiBeamReaction(l.q1, l.q2, l.c),
                    -CantileverByIntegration(l.a, l.c, l.q1, l.q2, l.L, l.L, true), 1e-9);
    }
}

TEST(Cantilever, PointLoadsAndKnownValues)
{
    EXPECT_DOUBLE_EQ(CantiBeamMoment(0, 0, 10, 0, 2, 2), -20);
    EXPECT_DOUBLE_EQ(CantiBeamMoment(0, 2, 1, 1, 2, 2), -2);
    EXPECT_DOUBLE_EQ(CantiBeamMoment(1, 1, 1, 1, 2, 1.5), -0.125);
    EXPECT_DOUBLE_EQ(CantiBeamMoment(1, 0, 10, 0, 3, 2.5), -15);
    EXPECT_DOUBLE_EQ(CantiBeamMoment(1, 0, 10, 0, 3, 0.5), 0);
    EXPECT_DOUBLE_EQ(CantiBeamMoment(1, 0, 10, 0, 3, 3.5), 0);  // beyond the fixed end

    // At a point load the free side's shear is returned; a load at the free end acts there.
    EXPECT_DOUBLE_EQ(CantiBeamShear(1, 0, 10, 0, 3, 1), 0);
    EXPECT_DOUBLE_EQ(CantiBeamShear(1, 0, 10, 0, 3, 1.0001), -10);
    EXPECT_DOUBLE_EQ(CantiBeamShear(0, 0, 10, 0, 3, 0), -10);
    EXPECT_DOUBLE_EQ(CantiBeamShear(0, 0, 10, 0, 3, 3), -10);

    EXPECT_DOUBLE_EQ(CantiBeamReaction(3, 5, 2), 8);
    EXPECT_DOUBLE_EQ(CantiBeamReaction(3, 5, 0), 3);
    EXPECT_DOUBLE_EQ(CantiBeamReaction(3, 5, 5e-11), 3);
}

TEST(Cantilever, SpanBlockOfTwoPieces)
{
    const LoadPiece pieces[2] = {{0, 1, 1, 1}, {1, 2, 3, 1}};
    VerticalBeamSpan span;
    BuildCantileverSpan(2, 0, 2, pieces, &span);
    // Fixed-end moment: the first piece 1 at a lever of 1.5; the second
    // ∫₁² (3 − 2(t − 1)) (2 − t) dt = 3 − 5/2 + 2/3 = 7/6.
    EXPECT_NEAR(span.extremeMoment, -1.5 - 7.0 / 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(span.reactionAtEnd, 3);
    EXPECT_EQ(span.reactionAtStart, 0);
    EXPECT_EQ(span.extremePosition, 2);
    EXPECT_EQ(span.extremeKind, -1);
    EXPECT_EQ(span.extremePart, 0);
    ASSERT_EQ(span.partCount, 2);
    EXPECT_EQ(span.parts[1][0], 1);
    EXPECT_EQ(span.parts[1][1], 2);
    // The moment slots carry the piece so that a reader can draw the diagram.
    const double expectedSlots[4] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(span.momentPolys[1][i], expectedSlots[i]);
    EXPECT_DOUBLE_EQ(span.loadPolys[1][2], -2);
    EXPECT_DOUBLE_EQ(span.loadPolys[1][3], 5);

    const LoadPiece uniform[2] = {{0, 1, 1, 1}, {1, 2, 1, 1}};
    BuildCantileverSpan(2, 0, 2, uniform, &span);
    EXPECT_DOUBLE_EQ(span.extremeMoment, -2);
    EXPECT_DOUBLE_EQ(span.reactionAtEnd, 2);
}

}  // namespace
