/*
 * Builds the result blocks of vertical-beam spans from linearly varying load pieces. SumSpanLoads
 * passes each piece to SplitLoadPiece, which hands it to SimpleBeamLinearLoad either whole or cut
 * at the upper support. The four-part block that comes back is folded into the running block by
 * SuperposeLoadPieces, which re-cuts both blocks over the union of their part boundaries.
 * FindExtremeMoment then scans the finished block. BuildCantileverSpan instead sums the
 * closed-form cantilever formulas at the fixed end and keeps the pieces themselves as its parts.
 * Every builder resets its output block first, so earlier contents never carry over.
 */
#include "calc/BeamEngine.h"

#include <cmath>
#include <initializer_list>

#include "calc/Mevanto.h"

namespace {

// The load q(x) = s · x + k0 of a piece.
struct LinearLoad {
    double s;
    double k0;
};

LinearLoad LoadOf(const LoadPiece& p)
{
    // The slope is taken only when the end values differ by more than 1e-7, so a uniform piece
    // gets s = 0 and k0 = q1. For example, x1 = 1, x2 = 3, q1 = 2, q2 = 6 gives s = 2 and k0 = 0,
    // so q(3) = 6.
    const double s = std::fabs(p.q2 - p.q1) > 1e-7 ? (p.q1 - p.q2) / (p.x1 - p.x2) : 0.0;
    return {s, p.q1 - s * p.x1};
}

void SetPoly(double* poly, double c3, double c2, double c1, double c0)
{
    poly[0] = c3;
    poly[1] = c2;
    poly[2] = c1;
    poly[3] = c0;
}

double Evaluate(const double* poly, double x)
{
    return ((poly[0] * x + poly[1]) * x + poly[2]) * x + poly[3];
}

// Four contiguous parts between five boundaries.
void SetParts(VerticalBeamSpan* out, std::initializer_list<double> bounds)
{
    // The list must hold at least five values; only the first five are read.
    const double* b = bounds.begin();
    for (int k = 0; k < 4; ++k) {
        out->parts[k][0] = b[k];
        out->parts[k][1] = b[k + 1];
    }
}

// The moment polynomial of a part from its shear {·, g2, g1, g0}, with the constant m.
void IntegrateShear(const double* shear, double m, double* moment)
{
    // The cubic slot of the shear is ignored, which holds because every shear built in this file
    // is at most quadratic. m is the moment at x = 0, so a constant shear RA with m = 0 gives the
    // moment RA·x.
    SetPoly(moment, shear[1] / 3.0, shear[2] / 2.0, shear[3], m);
}

// Room for the part boundaries of two blocks: every start and the last end of each.
constexpr int kBoundaryRoom = 2 * (kMaxSpanParts + 1);

// Appends at count and returns the new count. A block with no parts adds nothing.
int CollectBoundaries(const VerticalBeamSpan& block, double* values, int count)
{
    for (int k = 0; k < block.partCount; ++k) values[count++] = block.parts[k][0];
    if (block.partCount > 0) values[count++] = block.parts[block.partCount - 1][1];
    return count;
}

void AddParts(const VerticalBeamSpan& from, VerticalBeamSpan& to)
{
    for (int k = 0; k < from.partCount; ++k) {
        for (int j = 0; j < to.partCount; ++j) {
            // A target part takes a source part's polynomials only when it starts no more than
            // 1e-5 before that part and ends no more than 1e-5 after it. Merged parts refine the
            // union of both blocks' boundaries, so each lies within at most one part of each
            // source. A zero-length source part, such as [0, x1] when x1 is 0, matches nothing and
            // drops out.
            if (to.parts[j][0] + 1e-5 > from.parts[k][0] && to.parts[j][1] - 1e-5 < from.parts[k][1]) {
                for (int c = 0; c < 4; ++c) {
                    to.loadPolys[j][c] += from.loadPolys[k][c];
                    to.shearPolys[j][c] += from.shearPolys[k][c];
                    to.momentPolys[j][c] += from.momentPolys[k][c];
                }
            }
        }
    }
}

}  // namespace

void SwapDoubles(double* a, double* b)
{
    const double t = *a;
    *a = *b;
    *b = t;
}

int SortUniqueDoubles(int n, double* values, int order, int unique)
{
    const bool ascending = order == 1;
    // Runs n - 1 full bubble passes over the whole array.
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i < n - 1; ++i) {
            const bool outOfOrder = ascending ? values[i] > values[i + 1] : values[i] < values[i + 1];
            if (outOfOrder) SwapDoubles(&values[i], &values[i + 1]);
        }
    }
    if (unique != 1) return n;
    // Walks down from the end and removes each value within 1e-7 of its predecessor by shifting
    // the tail left. Of a run of near-equal values only the first survives; for example {0, 0, 2,
    // 4, 4} becomes {0, 2, 4}.
    for (int i = n - 1; i >= 1; --i) {
        if (std::fabs(values[i] - values[i - 1]) < 1e-7) {
            for (int j = i; j < n - 1; ++j) values[j] = values[j + 1];
            --n;
        }
    }
    return n;
}

void SimpleBeamLinearLoad(double L, double a, const LoadPiece* piece, VerticalBeamSpan* out,
                          int onOverhang)
{
    *out = VerticalBeamSpan{};
    const double x1 = piece->x1;
    const double x2 = piece->x2;
    const auto [s, k0] = LoadOf(*piece);

    // F is the antiderivative of q(x)·(L − x)/L, so F(x2) − F(x1) is the moment of the piece about
    // the upper support divided by L, which is RA. The same formula holds on the overhang, where L
    // − x < 0 makes RA negative and RB larger than the load. For q = 2 over 0..4 with L = 4: RA =
    // F(4) = −4 + 8 = 4, G(4) = 8, RB = 4.
    auto F = [&](double x) {
        return -s / (3.0 * L) * x * x * x + (s - k0 / L) / 2.0 * x * x + k0 * x;
    };
    auto G = [&](double x) { return s / 2.0 * x * x + k0 * x; };
    const double RA = F(x2) - F(x1);
    const double RB = G(x2) - G(x1) - RA;
    out->reactionAtStart = RA;
    out->reactionAtEnd = RB;

    // The shear just after x1 under the load: what is left of RA (and RB) once the load from x1
    // on has been taken off.
    const double loadedShear = s * x1 * x1 / 2.0 + k0 * x1;
    out->partCount = 4;
    if (!onOverhang) {
        // The parts are: unloaded below the piece, loaded, unloaded up to the upper support, and
        // the overhang, whose shear and moment slots stay zero. Zero-length parts, which arise
        // when x1 = 0, x2 = L or a = 0, collapse when the block is superposed.
        SetParts(out, {0.0, x1, x2, L, L + a});
        SetPoly(out->loadPolys[1], 0, 0, s, k0);
        SetPoly(out->shearPolys[0], 0, 0, 0, RA);
        SetPoly(out->shearPolys[1], 0, -s / 2.0, -k0, RA + loadedShear);
        SetPoly(out->shearPolys[2], 0, 0, 0, -RB);
        IntegrateShear(out->shearPolys[0], 0.0, out->momentPolys[0]);
        IntegrateShear(out->shearPolys[1], 0.0, out->momentPolys[1]);
        // The constant makes the moment continuous with RA·x1 where the load starts.
        out->momentPolys[1][3] = RA * x1 - Evaluate(out->momentPolys[1], x1);
        // RB·L − RB·x vanishes at the upper support, as a simple support requires.
        IntegrateShear(out->shearPolys[2], RB * L, out->momentPolys[2]);
    } else {
        // The span below L carries only the reactions, and the load sits wholly above the upper
        // support.
        SetParts(out, {0.0, L, x1, x2, L + a});
        SetPoly(out->loadPolys[2], 0, 0, s, k0);
        SetPoly(out->shearPolys[0], 0, 0, 0, RA);
        SetPoly(out->shearPolys[1], 0, 0, 0, RA + RB);
        SetPoly(out->shearPolys[2], 0, -s / 2.0, -k0, RA + RB + loadedShear);
        IntegrateShear(out->shearPolys[0], 0.0, out->momentPolys[0]);
        // (RA − (RA + RB))·L = −RB·L, so (RA + RB)·x − RB·L equals RA·L at x = L and stays
        // continuous with part 0.
        IntegrateShear(out->shearPolys[1], (RA - (RA + RB)) * L, out->momentPolys[1]);
        IntegrateShear(out->shearPolys[2], 0.0, out->momentPolys[2]);
        // No moment is left at the top of the piece: the overhang above it is unloaded.
        out->momentPolys[2][3] = -Evaluate(out->momentPolys[2], x2);
    }
}

void SplitLoadPiece(double L, double a, const LoadPiece* piece, VerticalBeamSpan* out)
{
    // A piece ending at L (within 1e-5) lies wholly in the span, and one starting at L lies wholly
    // on the overhang. The tolerance keeps a piece that merely meets the support from being cut
    // into a zero-length part.
    if (L + 1e-5 > piece->x2) {
        SimpleBeamLinearLoad(L, a, piece, out, 0);
        return;
    }
    if (L - 1e-5 < piece->x1) {
        SimpleBeamLinearLoad(L, a, piece, out, 1);
        return;
    }
    // qL is the load at the support, found by linear interpolation. For example, x1 = 2, x2 = 6,
    // q1 = 0, q2 = 8 with L = 4 gives qL = 4, so the span takes 0→4 over 2..4 and the overhang
    // takes 4→8 over 4..6.
    const double qL = (L - piece->x1) / (piece->x2 - piece->x1) * (piece->q2 - piece->q1) + piece->q1;
    const LoadPiece inSpan{piece->x1, L, piece->q1, qL};
    const LoadPiece onOverhang{L, piece->x2, qL, piece->q2};
    SimpleBeamLinearLoad(L, a, &inSpan, out, 0);
    VerticalBeamSpan upper;
    SimpleBeamLinearLoad(L, a, &onOverhang, &upper, 1);
    SuperposeLoadPieces(out, &upper);
}

void SuperposeLoadPieces(VerticalBeamSpan* acc, const VerticalBeamSpan* add)
{
    double values[kBoundaryRoom];
    // An accumulator with no parts yet contributes no boundaries, so the first superposition
    // simply re-cuts the added block.
    int count = CollectBoundaries(*acc, values, 0);
    count = CollectBoundaries(*add, values, count);
    count = SortUniqueDoubles(count, values, 1, 1);
    // With fewer than two distinct boundaries there is no part to build, and acc is returned
    // unchanged.
    if (count < 2) return;

    VerticalBeamSpan merged{};
    // A span carries at most 14 pieces and one split at the upper support, which stays within
    // the block; the cap only keeps a caller that breaks that from writing past it.
    merged.partCount = count - 1 < kMaxSpanParts ? count - 1 : kMaxSpanParts;
    for (int j = 0; j < merged.partCount; ++j) {
        merged.parts[j][0] = values[j];
        merged.parts[j][1] = values[j + 1];
    }
    merged.reactionAtStart = acc->reactionAtStart + add->reactionAtStart;
    merged.reactionAtEnd = acc->reactionAtEnd + add->reactionAtEnd;
    AddParts(*acc, merged);
    AddParts(*add, merged);
    *acc = merged;
}

void FindExtremeMoment(VerticalBeamSpan* span)
{
    // best starts at 0 and only a strictly larger magnitude replaces it. Ties therefore keep the
    // earlier candidate.
    double best = 0.0;
    double position = 0.0;
    int part = 0;
    int kind = 0;
    auto consider = [&](int k, double x, int candidateKind) {
        const double m = Evaluate(span->momentPolys[k], x);
        if (std::fabs(best) < std::fabs(m)) {
            best = m;
            position = x;
            part = k;
            kind = candidateKind;
        }
    };

    for (int k = 0; k < span->partCount; ++k) {
        const double g2 = span->shearPolys[k][1];
        const double g1 = span->shearPolys[k][2];
        const double g0 = span->shearPolys[k][3];
        const double start = span->parts[k][0];
        const double end = span->parts[k][1];
        // A moment extreme inside a part lies where the shear is zero. For a quadratic shear only
        // its first real root inside the part is taken, and the second root is tried only when the
        // first falls outside; a negative discriminant gives no root.
        if (std::fabs(g2) > 1e-7) {
            const double D = g1 * g1 - 4.0 * g2 * g0;
            if (D >= 0.0) {
                const double r1 = (-g1 + std::sqrt(D)) / (2.0 * g2);
                const double r2 = (-g1 - std::sqrt(D)) / (2.0 * g2);
                if (start < r1 && r1 < end) consider(k, r1, 1);
                else if (start < r2 && r2 < end) consider(k, r2, 2);
            }
        } else if (std::fabs(g1) > 1e-7) {
            const double r = -g0 / g1;
            if (start < r && r < end) consider(k, r, 3);
        }
        // Part ends always compete, as does the start of the first part, so a constant shear with
        // no root still yields its end moments.
        if (k == 0) consider(k, start, 4);
        consider(k, end, 5);
    }
    span->extremeMoment = best;
    span->extremePosition = position;
    span->extremePart = part;
    span->extremeKind = kind;
}

void SumSpanLoads(double L, double a, int n, const LoadPiece* pieces, VerticalBeamSpan* span)
{
    *span = VerticalBeamSpan{};
    // Every piece block is cut at 0, x1, x2, L and L + a, so after n pieces the span holds all of
    // these boundaries. With n = 0 the block stays empty.
    for (int i = 0; i < n; ++i) {
        VerticalBeamSpan block;
        SplitLoadPiece(L, a, &pieces[i], &block);
        SuperposeLoadPieces(span, &block);
    }
    FindExtremeMoment(span);
}

void BuildCantileverSpan(double L, double /*a*/, int n, const LoadPiece* pieces, VerticalBeamSpan* span)
{
    *span = VerticalBeamSpan{};
    span->reactionAtStart = 0.0;  // the free end
    span->extremePosition = L;    // the fixed end
    // The parts follow the pieces as given rather than forming a contiguous cut of the span, and
    // the shear slots stay zero.
    span->partCount = n;
    span->extremeKind = -1;
    span->extremePart = 0;
    for (int k = 0; k < n; ++k) {
        const LoadPiece& p = pieces[k];
        // The fixed-end reaction is the sum of the piece resultants, and the moment is each
        // piece's CantiBeamMoment at x = L. That moment is negative for positive loads.
        span->reactionAtEnd += CantiBeamReaction(p.q1, p.q2, std::fabs(p.x2 - p.x1));
        span->extremeMoment += CantiBeamMoment(p.x1, p.x2 - p.x1, p.q1, p.q2, L, L);
        span->parts[k][0] = p.x1;
        span->parts[k][1] = p.x2;
        const auto [s, k0] = LoadOf(p);
        SetPoly(span->loadPolys[k], 0, 0, s, k0);
        SetPoly(span->momentPolys[k], 0, L, p.q2, p.q1);
    }
}
