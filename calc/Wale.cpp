#include "calc/Wale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"
#include "calc/VerticalBeam.h"

namespace {

// Positions of the loads along the side, measured from the first beam.
void LoadPositions(const WalePlan& plan, double* x)
{
    for (int i = 0; i < plan.beamsPerSide; ++i)
        x[i] = WaleLoadPosition(i, plan.beamsPerSide, plan.beamSpacing, plan.flangeWidth, plan.layout);
}

// A moment too small to mean anything is carried on as an exact 0.
double Settle(double moment) { return std::fabs(moment) < 1e-8 ? 0.0 : moment; }

}  // namespace

void BuildWaleDepthTable(int nDepths, const StrutDepth* depths, int nSteps, const ConstructionStep* steps,
                         int* counts, double* waleDepths, int* rowLevels)
{
    for (int s = 0; s < nSteps; ++s) {
        counts[s] = ForEachInstalledStrutRow(nDepths, depths, steps[s], [&](int j, int k, int level) {
            waleDepths[s * kWaleTableStride + j] = depths[k].depth;
            rowLevels[s * kWaleTableStride + j] = level;
        });
    }
}

void CalcWaleModel(const WalePlan& plan, double* strutSpacings, const OuterFrameResult* frame,
                   const SlopeDeflectionResult* slope, WaleResult* model)
{
    std::memset(static_cast<void*>(model), 0, sizeof *model);
    const int n = plan.beamsPerSide;
    const bool loaded = n >= 2 && n <= kMaxVerticalBeamsPerSide;
    model->referenceReaction = frame->beamReaction;
    if (loaded) {
        // The frame's reactions are symmetric about the middle of the side.
        for (int i = 0; i < n; ++i) {
            const double r = slope->reactions[std::min(i, n - 1 - i)];
            model->frameReactions[i] = r;
            model->loads[i] = model->referenceReaction != 0.0 ? r / model->referenceReaction : 0.0;
        }
    }

    // Struts beyond the record's room would overrun its tables; the program keeps 2 to 5.
    const int m = std::min(plan.strutsInPlan, kMaxStrutsInPlan);
    const double length =
        WaleLength((plan.beamsPerSide - 1) * plan.beamSpacing, plan.layout, plan.flangeWidth, plan.eccentricity);
    if (m == 2) {
        strutSpacings[0] = length;
    } else if (m > 2) {
        double others = 0;
        for (int k = 0; k < m - 2; ++k) others += strutSpacings[k];
        strutSpacings[m - 2] = length - others;
    }
    if (!loaded || m < 2) return;

    double x[kMaxVerticalBeamsPerSide];
    LoadPositions(plan, x);
    for (int i = 0; i < n; ++i) x[i] += plan.eccentricity;

    int next = 0;  // the first load not yet taken by a span
    double xLeft = 0;
    for (int k = 0; k < m - 1; ++k) {
        const double xRight = xLeft + strutSpacings[k];
        const bool last = k == m - 2;
        // With a negative offset the last beam stands beyond the last strut.
        const double tol = last && plan.eccentricity < 0 ? std::fabs(plan.eccentricity) + 1e-6 : 1e-6;
        const int first = next;
        while (next < n && x[next] < xRight + tol) ++next;

        const double width = xRight - xLeft;
        for (int i = first; i < next; ++i) {
            const double p = model->loads[i];
            model->spanLeftReactions[k] += p * (xRight - x[i]) / width;
            model->spanRightReactions[k] += p * (x[i] - xLeft) / width;
        }
        model->strutReactions[k] += model->spanLeftReactions[k];
        model->strutReactions[k + 1] += model->spanRightReactions[k];

        // Moments at the loads, walking the span from its left strut.
        const double left = model->spanLeftReactions[k];
        double moment = 0, shear = left, xp = xLeft;
        for (int i = first; i < next; ++i) {
            const double p = model->loads[i];
            if (x[i] < xp) {
                // A load overhanging the first strut: record the moment at that strut.
                moment = Settle(moment + p * (x[i] - xp));
                model->loadMoments[i] = moment;
                shear = left - p;
                moment = Settle(left * (x[i] - xLeft));
            } else if (last && x[i] > xRight) {
                // A load beyond the last strut: record the moment at that strut.
                moment = Settle(moment + shear * (xRight - xp));
                model->loadMoments[i] = moment;
                shear -= p;
            } else {
                moment = Settle(moment + shear * (x[i] - xp));
                model->loadMoments[i] = moment;
                shear -= p;
            }
            xp = x[i];
        }
        xLeft = xRight;
    }

    for (int i = 0; i < n; ++i)
        model->maxMoment = std::fmax(model->maxMoment, std::fabs(model->loadMoments[i]));
    for (int k = 0; k < m; ++k)
        model->maxReaction = std::fmax(model->maxReaction, std::fabs(model->strutReactions[k]));
}

void ScaleWaleModel(const WaleResult& model, int nSteps, const int* counts,
                    const double* waleDepths, const int* rowLevels,
                    const VerticalBeamResult* beamResults, WaleResult* results)
{
    for (int s = 0; s < nSteps; ++s) {
        for (int j = 0; j < counts[s]; ++j) {
            const double z = waleDepths[s * kWaleTableStride + j];
            WaleResult& r = results[s * kWaleTableStride + j];
            double reaction = 0;
            // A depth without a support of the step's beam carries no load.
            SupportReactionAtDepth(&beamResults[s], z, &reaction);
            r.level = rowLevels[s * kWaleTableStride + j];
            r.verticalBeamReaction = reaction;
            r.referenceReaction = model.referenceReaction;
            for (int i = 0; i < kMaxVerticalBeamsPerSide; ++i) {
                r.frameReactions[i] = model.frameReactions[i];
                r.loads[i] = reaction * model.loads[i];
                r.loadMoments[i] = reaction * model.loadMoments[i];
            }
            for (int k = 0; k < kMaxStrutSpacings; ++k) {
                r.spanLeftReactions[k] = reaction * model.spanLeftReactions[k];
                r.spanRightReactions[k] = reaction * model.spanRightReactions[k];
            }
            for (int k = 0; k < kMaxStrutsInPlan; ++k) {
                r.strutReactions[k] = reaction * model.strutReactions[k];
                r.reservedMoments[k] = reaction * model.reservedMoments[k];
            }
            r.maxMoment = reaction * model.maxMoment;
            r.maxReaction = reaction * model.maxReaction;
        }
    }
}

double WaleBendingStress(double moment, double stackedModulus)
{
    return RoundTo(SafeDivide(moment * g_MomentFactor, ScaleModulus(stackedModulus)), 1);
}

void CalcHbeam(int beamSection, int noWales, int nLevels, WaleStrutLevel* levels,
               double eccentricity, int strutsInPlan, int layout, double* strutSpacings,
               int beamsPerSide, double beamSpacing, DesignConditions* conditions, int nDepths,
               StrutDepth* depths, int nSteps, ConstructionStep* steps, int nFrames,
               OuterFrameResult* frameResults, SlopeDeflectionResult* slopeResults,
               VerticalBeamResult* beamResults, WaleResult* results, WaleResult* envelope,
               int* counts, double* waleDepths, SteelSection* steel)
{
    constexpr int kCells = kMaxConstructionSteps * kWaleTableStride;
    std::memset(static_cast<void*>(results), 0, sizeof(WaleResult) * kCells);
    std::memset(static_cast<void*>(envelope), 0, sizeof(WaleResult) * kMaxWaleStrutLevels);
    std::fill(counts, counts + kMaxConstructionSteps, 0);
    std::fill(waleDepths, waleDepths + kCells, 0.0);

    int rowLevels[kCells] = {};
    BuildWaleDepthTable(nDepths, depths, nSteps, steps, counts, waleDepths, rowLevels);
    if (noWales) {
        // No wale is computed, but each row's level is kept: the struts read it from here.
        for (int cell = 0; cell < kCells; ++cell) results[cell].level = rowLevels[cell];
        return;
    }

    const WalePlan plan{beamsPerSide, beamSpacing, eccentricity,
                        steel[beamSection].width * 0.001, layout, strutsInPlan};
    WaleResult model;
    const int reference = WaleReferenceSection(nFrames, frameResults);
    CalcWaleModel(plan, strutSpacings, &frameResults[reference], &slopeResults[reference], &model);
    ScaleWaleModel(model, nSteps, counts, waleDepths, rowLevels, beamResults, results);

    // A level's envelope starts from its first result, so that a wale carrying no bending shows
    // its reactions and its own verdict; a level installed in no step keeps the zero record.
    bool started[kMaxWaleStrutLevels] = {};
    for (int s = 0; s < nSteps; ++s) {
        for (int j = 0; j < counts[s]; ++j) {
            WaleResult& r = results[s * kWaleTableStride + j];
            const WaleStrutLevel& level = levels[r.level];
            if (r.level >= nLevels || level.waleSection < 0) {
                // A level without a wale member (or beyond the levels given) carries its moment
                // on nothing: it fails.
                r.ok = 0;
            } else {
                r.sectionModulus = level.waleCount * steel[level.waleSection].modulus;
                r.stress = WaleBendingStress(r.maxMoment, r.sectionModulus);
                r.ok = r.stress <= conditions->sigmaHa ? 1 : 0;
            }
            // Per level the step with the highest stress; an equal stress keeps the earlier.
            if (!started[r.level] || envelope[r.level].stress < r.stress) envelope[r.level] = r;
            started[r.level] = true;
        }
    }
}
