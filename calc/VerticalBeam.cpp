#include "calc/VerticalBeam.h"

#include <cmath>
#include <cstring>

#include "calc/BeamEngine.h"
#include "calc/LateralPressure.h"
#include "calc/MemberLayout.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"

namespace {

// The outer-frame section whose beam reaction per unit pressure gives the load width: the
// deepest one, or the one with the largest design pressure when the deepest carries none.
int LoadWidthFrame(int nFrames, const double* designPressures)
{
    if (nFrames <= 0) return -1;
    const int last = nFrames - 1;
    if (IsNonZeroAtMm(designPressures[last])) return last;
    int best = 0;
    for (int i = 1; i < nFrames; ++i)
        if (designPressures[i] > designPressures[best]) best = i;
    return best;
}

// Numbers the levels of m supports, shallow to deep, into level: a support at the level of the
// first support of the level above it (IsSameLevel) shares that level. Returns the number of
// levels.
int NumberLevels(int m, const double* supports, int* level)
{
    int first = 0;
    level[0] = 0;
    for (int k = 1; k < m; ++k) {
        if (!IsSameLevel(supports[k], supports[first])) first = k;
        level[k] = level[k - 1] + (first == k ? 1 : 0);
    }
    return level[m - 1] + 1;
}

}  // namespace

int CollectSupports(int nDepths, const StrutDepth* depths, const ConstructionStep* step,
                    double* supports, int includeConcrete, int* bottomAdded)
{
    int m = 0;
    for (int k = 0; k < nDepths && k < kMaxStrutDepths; ++k) {
        if (step->installed[k] != 1) continue;
        if (!includeConcrete && depths[k].kind != SupportKind::Strut) continue;
        supports[m++] = depths[k].depth;
    }
    *bottomAdded = 0;
    if (m == 0) {
        supports[m++] = step->excavationDepth;
    } else if (!IsSameLevel(supports[m - 1], step->excavationDepth)) {
        supports[m++] = step->excavationDepth;
        *bottomAdded = 1;
    }
    return m;
}

int BuildSpanLoads(double zTop, double zBottom, int nSegments, const PressureSegment* lateral,
                   double loadWidth, LoadPiece* pieces)
{
    // A span holds at most kMaxSpanParts pieces; boundaries beyond that room are not taken, so a
    // table with more boundaries inside one span than a span can hold never overruns it.
    double points[kMaxSpanParts + 1];
    int count = 0;
    points[count++] = zTop;
    points[count++] = zBottom;
    for (int i = 0; i < nSegments && count < kMaxSpanParts + 1; ++i) {
        const double z = lateral[i].zBottom;
        if (z > zTop && z < zBottom) points[count++] = z;
    }
    count = SortUniqueDoubles(count, points, 0, 1);
    for (int k = 0; k + 1 < count; ++k) {
        LoadPiece& p = pieces[k];
        p.x1 = zBottom - points[k];
        p.x2 = zBottom - points[k + 1];
        p.q1 = PressureAtDepth(points[k], lateral, nSegments, kBoundaryUpperBottom) * loadWidth;
        p.q2 = PressureAtDepth(points[k + 1], lateral, nSegments, kBoundaryLowerTop) * loadWidth;
    }
    return count > 0 ? count - 1 : 0;
}

int CalcVerticalBeamSteps(int nDepths, const StrutDepth* depths, int nSteps,
                          const ConstructionStep* steps, const DesignConditions* conditions,
                          int nSegments, const PressureSegment* lateral,
                          const double* designPressures, int nFrames,
                          const OuterFrameResult* frameResults, VerticalBeamResult* results,
                          int endSupport)
{
    const int frame = LoadWidthFrame(nFrames, designPressures);
    const double loadWidth =
        frame < 0 ? 0.0 : SafeDivide(frameResults[frame].beamReaction, designPressures[frame]);
    const double ht = conditions->topDepth;
    const double topPoint = ht < 0 ? 0.0 : ht;

    for (int s = 0; s < nSteps; ++s) {
        VerticalBeamResult& r = results[s];
        r.loadWidth = loadWidth;

        double supports[kMaxStrutDepths + 1];
        int bottomAdded = 0;
        const int m = CollectSupports(nDepths, depths, &steps[s], supports, 1, &bottomAdded);
        // Supports that share a level are one support to the beam; a beam needs two levels.
        int level[kMaxStrutDepths + 1];
        if (m < 2 || NumberLevels(m, supports, level) < 2) return 0;

        const int n = m - 1;
        r.spanCount = n;
        r.hasTopOverhang = IsSameLevel(ht, supports[0]) ? 0 : 1;
        r.spanLengths[0] = supports[0] - topPoint;
        for (int k = 1; k <= n; ++k) r.spanLengths[k] = supports[k] - supports[k - 1];
        r.pointDepths[0] = topPoint;
        for (int k = 1; k <= n + 1; ++k) r.pointDepths[k] = supports[k - 1];
        for (int k = 0; k <= n + 1; ++k) {
            const int mode = k == n + 1 ? kBoundaryUpperBottom : kBoundaryLarger;
            r.pointPressures[k] = PressureAtDepth(r.pointDepths[k], lateral, nSegments, mode);
            r.lineLoads[k] = loadWidth * r.pointPressures[k];
        }

        // A span between two supports of one level has no length: it carries nothing and
        // divides nothing. The first span with a length carries the overhang, and every support
        // of a level takes the whole reaction of the level.
        LoadPiece pieces[kMaxSpanParts];
        double levelReactions[kMaxStrutDepths + 1] = {};
        for (int j = 0; j < n; ++j) {
            VerticalBeamSpan* span = &r.spans[j];
            if (level[j] == level[j + 1]) {
                *span = VerticalBeamSpan{};
                continue;
            }
            if (level[j] == 0) {
                const int count = BuildSpanLoads(r.pointDepths[0], r.pointDepths[j + 2], nSegments,
                                                 lateral, loadWidth, pieces);
                SumSpanLoads(r.spanLengths[j + 1], supports[j] - topPoint, count, pieces, span);
            } else {
                const int count = BuildSpanLoads(r.pointDepths[j + 1], r.pointDepths[j + 2],
                                                 nSegments, lateral, loadWidth, pieces);
                // Below the last strut the beam may hang free down to the excavation level.
                if (j == n - 1 && bottomAdded && endSupport == VerticalBeamEndSupport::Cantilever)
                    BuildCantileverSpan(r.spanLengths[n], 0.0, count, pieces, span);
                else
                    SumSpanLoads(r.spanLengths[j + 1], 0.0, count, pieces, span);
            }
            levelReactions[level[j]] += span->reactionAtEnd;
            levelReactions[level[j + 1]] += span->reactionAtStart;
        }
        for (int k = 0; k <= n; ++k) r.supportReactions[k] = levelReactions[level[k]];

        r.maxMoment = 0;
        r.maxMomentSpan = 0;
        for (int j = 0; j < n; ++j) {
            const double m = std::fabs(r.spans[j].extremeMoment);
            if (m > r.maxMoment) {
                r.maxMoment = m;
                r.maxMomentSpan = j;
            }
        }
        r.maxReaction = 0;
        for (int k = 0; k <= n; ++k)
            r.maxReaction = std::fmax(r.maxReaction, std::fabs(r.supportReactions[k]));
    }
    return 1;
}

int SupportReactionAtDepth(const VerticalBeamResult* beam, double z, double* reaction)
{
    *reaction = 0.0;
    for (int t = 1; t <= beam->spanCount + 1 && t <= kMaxVerticalBeamSpans + 1; ++t) {
        if (IsSameLevel(beam->pointDepths[t], z)) {
            *reaction = beam->supportReactions[t - 1];
            return 1;
        }
    }
    return 0;
}

double BeamBendingStress(double moment, double modulus)
{
    return RoundTo(std::fabs(moment) * g_MomentFactor / ScaleModulus(modulus), 1);
}

int CalcTbeam(int section, int nDepths, StrutDepth* depths, int nSteps, ConstructionStep* steps,
              DesignConditions* conditions, int nSegments, PressureSegment* lateral,
              double* designPressures, int nFrames, OuterFrameResult* frameResults,
              VerticalBeamResult* results, SteelSection* steel, int endSupport)
{
    std::memset(static_cast<void*>(results), 0, sizeof(VerticalBeamResult) * kMaxConstructionSteps);
    if (!CalcVerticalBeamSteps(nDepths, depths, nSteps, steps, conditions, nSegments, lateral,
                               designPressures, nFrames, frameResults, results, endSupport))
        return 0;

    const double modulus = steel[section].modulus;
    for (int s = 0; s < nSteps; ++s) {
        VerticalBeamResult& r = results[s];
        r.ok = 1;
        for (int j = 0; j < r.spanCount; ++j) {
            VerticalBeamSpan& span = r.spans[j];
            span.stress = BeamBendingStress(span.extremeMoment, modulus);
            span.ok = span.stress <= conditions->sigmaHa ? 1 : 0;
            if (!span.ok) r.ok = 0;
        }
    }
    return 1;
}
