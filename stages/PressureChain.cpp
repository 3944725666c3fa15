/*
 * Computes the pressure chain into the globals through the calculation library. It runs the earth
 * and water pressures, then adopts the computed earth pressures, then the lateral pressure from
 * the adopted ones. Across a recomputation it keeps the user's hand-corrected segments whose rows
 * still match and counts those it had to replace. RunPressureChainFromPage reports the
 * replacements with a message box. The recalculation instead reads StoredPressureFit and asks
 * through its own prompt.
 */
#include "stages/PressureChain.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "calc/Mevanto.h"
#include "framework/core/MessageBox.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"

namespace {

// This clamps a stored count into 0..kMaxPressureSegments, so a negative or oversized count never
// indexes past the arrays: -1 gives 0, and a count above the maximum gives the maximum.
int SegmentCount(int count) { return std::min(std::max(count, 0), kMaxPressureSegments); }

// Whether two pressures read alike at the three decimals the earth-pressure page shows: a value
// the page read back from its table unchanged is no correction of the user's.
BOOL ShownAlike(double a, double b)
{
    // Comparing formatted text rather than a difference matches what the page displays: 12.3454
    // and 12.3449 both read "12.345", so neither counts as a correction.
    char x[64], y[64];
    std::snprintf(x, sizeof x, "%.3f", a);
    std::snprintf(y, sizeof y, "%.3f", b);
    return std::strcmp(x, y) == 0;
}

BOOL IsCorrected(const PressureSegment& adopted, const PressureSegment& computed)
{
    return !ShownAlike(adopted.pTop, computed.pTop) || !ShownAlike(adopted.pBottom, computed.pBottom);
}

// CalcPa on a model's soil inputs, into the given layers (the Coulomb Ka), rows and coefficients.
int CalcPaOf(const ProjectModel& m, SoilLayer* layers, PressureSegment* rows, double* coefficients)
{
    return CalcPa(m.soilLayerCount, layers, rows, coefficients, m.designConditions.surcharge, m.earthPressureMethod,
                  m.groundWaterOn, m.groundWaterTop, m.groundWaterBottom, m.constantPressureBelow,
                  m.constantPressureDepth);
}

}  // namespace

void ComputeEarthAndWaterPressures()
{
    g_EarthPressureCount = CalcPaOf(g_ProjectModel, g_SoilLayers, g_EarthPressures, g_EarthPressureCoefficients);
    // The water pressure reaches down to the bottom of the deepest layer, which is why at least
    // one layer is required.
    g_HasWaterPressure = CalcPw(g_GroundWaterTop, g_GroundWaterBottom, g_WaterUnitWeight,
                                g_SoilLayers[g_SoilLayerCount - 1].bottomDepth, &g_WaterPressure, g_GroundWaterOn);
}

StoredPressureFit RunPressureChainOnStoredSegments()
{
    // With a layer count out of range, nothing is computed and the default fit (none replaced,
    // fits) is returned.
    if (g_SoilLayerCount < 1 || g_SoilLayerCount > kMaxSoilLayers) return StoredPressureFit{};
    // The old computed and adopted rows are snapshotted before the recompute overwrites them. The
    // raw count goes to the fit check; the clamped one bounds the loop.
    const int storedCount = g_EarthPressureCount, oldCount = SegmentCount(storedCount);
    PressureSegment oldComputed[kMaxPressureSegments], oldAdopted[kMaxPressureSegments];
    std::copy(g_EarthPressures, g_EarthPressures + kMaxPressureSegments, oldComputed);
    std::copy(g_AdoptedEarthPressures, g_AdoptedEarthPressures + kMaxPressureSegments, oldAdopted);

    ComputeEarthAndWaterPressures();

    const int count = SegmentCount(g_EarthPressureCount);
    // The adopted rows are reset to the new computed ones, and the tail past count is zeroed.
    std::fill(g_AdoptedEarthPressures, g_AdoptedEarthPressures + kMaxPressureSegments, PressureSegment{});
    std::copy(g_EarthPressures, g_EarthPressures + count, g_AdoptedEarthPressures);

    StoredPressureFit fit;
    if (g_UseCorrectedPressure) {
        fit.fits = DoAdoptedRowsFitComputed(oldAdopted, storedCount, g_EarthPressures, count);
        for (int i = 0; i < oldCount; ++i) {
            const BOOL corrected = IsCorrected(oldAdopted[i], oldComputed[i]);
            // A corrected segment survives only when the new distribution has a row at the same
            // index that IsOnComputedRow accepts. An uncorrected one silently takes the computed
            // values.
            if (i < count && IsOnComputedRow(oldAdopted[i], g_EarthPressures[i])) {
                if (corrected) {
                    g_AdoptedEarthPressures[i].pTop = oldAdopted[i].pTop;
                    g_AdoptedEarthPressures[i].pBottom = oldAdopted[i].pBottom;
                }
            } else if (corrected) {
                ++fit.replaced;
            }
        }
    }
    // The lateral pressure is computed last, from the final adopted rows.
    RecomputeLateralPressure();
    return fit;
}

int RunPressureChain() { return RunPressureChainOnStoredSegments().replaced; }

void RecomputeLateralPressure()
{
    g_LateralPressureCount = CalcPh(SegmentCount(g_EarthPressureCount), g_AdoptedEarthPressures, g_HasWaterPressure,
                                    &g_WaterPressure, g_LateralPressures);
}

const char kCorrectionsReplacedNotice[] =
    "土圧強度の分布が変わった為、深度の合わなくなった修正値は計算値に置き換えました。\n"
    "[土圧強度の確認・修正] で確認してください。";

void RunPressureChainFromPage()
{
    if (RunPressureChain() > 0) AfxMessageBox(kCorrectionsReplacedNotice, MB_OK | MB_ICONEXCLAMATION);
}
