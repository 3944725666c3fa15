/*
 * Checks the struts of every construction step. FindStrutLoads gives each installed row of the
 * step-by-row table an axial force and a level. CalcKbeam clears its outputs and fills those
 * loads, then works out length and allowable stress once per strut level. It then gives each row
 * its level's values, its stacked area and its stress, and keeps, per level, the row with the
 * highest stress. Rows of step s sit at s * kWaleTableStride + j for j below counts[s].
 */
#include "calc/Strut.h"

#include <cmath>
#include <cstring>

#include "calc/MemberLayout.h"
#include "calc/MemberRules.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"
#include "calc/VerticalBeam.h"
#include "calc/Wale.h"

void FindStrutLoads(int noWales, int nSteps, const int* counts, const double* waleDepths,
                    const VerticalBeamResult* beamResults, const WaleResult* waleResults,
                    StrutResult* results)
{
    for (int s = 0; s < nSteps; ++s) {
        for (int j = 0; j < counts[s]; ++j) {
            const int cell = s * kWaleTableStride + j;
            const double z = waleDepths[cell];
            StrutResult& r = results[cell];
            if (noWales)
                SupportReactionAtDepth(&beamResults[s], z, &r.axialForce);
            else
                r.axialForce = waleResults[cell].maxReaction;
            const int level = waleResults[cell].level;
            // Keeping the level inside the table lets CalcKbeam index its per-level arrays by it
            // without a further check.
            r.level = level >= 0 && level < kMaxWaleStrutLevels ? level : 0;
        }
    }
}

double MaxRingHeight(int nFrames, const OuterFrame* frames, const SteelSection* steel)
{
    return StrutRingHeight(HighestRingSection(nFrames, frames, steel, kMaxSteelSections), steel);
}

void CalcStrutLength(int strutSection, int waleSection, int beamSection, double ringHeight,
                     const DesignConditions* conditions, const SteelSection* steel,
                     StrutResult* out)
{
    // Catalogue heights are mm; the length is in mm in SI and in cm otherwise.
    const double f = g_CalcUnit == 1 ? 1.0 : 0.1;
    out->strutLength = StrutClearLengthAcross(conditions->shortSide, ringHeight, steel[beamSection].height,
                                              waleSection >= 0 ? steel[waleSection].height : 0.0, f);
    // In SI, ScaleRadius turns the catalogue's cm into mm, so length and radius share a unit (cm
    // otherwise) and the ratio has none: a 50 mm radius and a 4000 mm length give 80.
    out->slenderness = out->strutLength / ScaleRadius(steel[strutSection].radiusY);
    int caseCode = 0;
    out->allowableStress =
        AllowableAxialStress(out->slenderness, conditions->sigmaHa, conditions->sigmaHa, &caseCode);
    out->allowableCase = caseCode;
}

double StrutCompressiveStress(double axialForce, double totalArea)
{
    // Multiplying by 1000 turns kN into N (tf into kgf), and in SI ScaleArea turns cm² into mm²:
    // 200 kN on 50 cm² gives 200000 / 5000 = 40 N/mm².
    return RoundTo(SafeDivide(axialForce * 1000, ScaleArea(totalArea)), 1);
}

void CalcKbeam(int noWales, int nLevels, WaleStrutLevel* levels, int beamSection,
               DesignConditions* conditions, int nSteps, ConstructionStep* /*steps*/,
               int nFrames, OuterFrame* frames, VerticalBeamResult* beamResults,
               WaleResult* waleResults, int* counts, double* waleDepths, StrutResult* results,
               StrutResult* envelope, LinerPlate* /*plates*/, SteelSection* steel)
{
    constexpr int kCells = kMaxConstructionSteps * kWaleTableStride;
    // The whole tables are zeroed, not just the used cells, so rows beyond a step's count and
    // levels used in no step read as empty records.
    std::memset(static_cast<void*>(results), 0, sizeof(StrutResult) * kCells);
    std::memset(static_cast<void*>(envelope), 0, sizeof(StrutResult) * kMaxWaleStrutLevels);

    FindStrutLoads(noWales, nSteps, counts, waleDepths, beamResults, waleResults, results);

    const double ringHeight = MaxRingHeight(nFrames, frames, steel);
    StrutResult perLevel[kMaxWaleStrutLevels] = {};
    for (int i = 0; i < nLevels && i < kMaxWaleStrutLevels; ++i)
        if (levels[i].strutSection >= 0)
            CalcStrutLength(levels[i].strutSection, noWales ? -1 : levels[i].waleSection,
                            beamSection, ringHeight, conditions, steel, &perLevel[i]);

    // A level's envelope starts from its first result, so that a strut carrying no force shows
    // its length, allowable stress and verdict; a level installed in no step keeps the zero record.
    bool started[kMaxWaleStrutLevels] = {};
    for (int s = 0; s < nSteps; ++s) {
        for (int j = 0; j < counts[s]; ++j) {
            StrutResult& r = results[s * kWaleTableStride + j];
            const StrutResult& level = perLevel[r.level];
            const WaleStrutLevel& row = levels[r.level];
            r.allowableStress = level.allowableStress;
            r.strutLength = level.strutLength;
            r.slenderness = level.slenderness;
            r.allowableCase = level.allowableCase;
            if (r.level >= nLevels || row.strutSection < 0) {
                // A level without a strut member (or beyond the levels given) carries its force
                // on nothing: it fails.
                r.ok = 0;
            } else {
                r.totalArea = row.strutCount * steel[row.strutSection].area;
                r.stress = StrutCompressiveStress(r.axialForce, r.totalArea);
                // A row passes only when its stress is within an allowable stress that is not
                // zero, so a level whose allowable stress came out as zero fails even at zero
                // force.
                r.ok = r.stress <= r.allowableStress && !IsZeroAllowableStress(r.allowableStress) ? 1 : 0;
            }
            // Per level the step with the highest stress; an equal stress keeps the earlier.
            if (!started[r.level] || envelope[r.level].stress < r.stress) envelope[r.level] = r;
            started[r.level] = true;
        }
    }
}
