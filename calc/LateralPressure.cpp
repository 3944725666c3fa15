/*
 * Derives water, lateral and design pressures from the earth-pressure segments. CalcPw makes one
 * linear water segment that starts at 0 at the water top. CalcPh adds the water pressure at both
 * ends of each earth segment. PressureAtDepth reads a table linearly, with a chosen rule where two
 * segments meet. DesignPressureOfInterval takes the largest value over a frame's depth range.
 * CalcPhSwaku gives each outer frame that value, from either the caller's hand-corrected table or
 * a table rebuilt with the layers split at the frame bottoms.
 */
#include "calc/LateralPressure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/EarthPressure.h"
#include "calc/Mevanto.h"
#include "framework/core/Profile.h"

MEVANTO_API int CalcPw(double waterTop, double waterBottom, double waterUnitWeight,
                       double soilBottom, PressureSegment* water, int waterOn)
{
    // With water off, or the water top at or below the soil bottom, the segment is cleared and 0
    // is returned.
    if (!waterOn || !(waterTop < soilBottom)) {
        *water = PressureSegment{};
        return 0;
    }
    // A water bottom that is not between the water top and the soil bottom (0 included) means
    // the groundwater reaches the bottom of the soil.
    const double z2 = waterTop < waterBottom && waterBottom < soilBottom ? waterBottom : soilBottom;
    *water = PressureSegment{waterTop, 0.0, z2, (z2 - waterTop) * waterUnitWeight};
    // E.g. water top 2, water bottom 0, soil bottom 10, unit weight 10: z2 falls back to 10, so
    // the segment runs from 0 at 2 m to 80 at 10 m.
    return 1;
}

double WaterPressureAtDepth(int end, double z, const PressureSegment* water, int hasWater)
{
    if (!hasWater) return 0.0;
    // Depths are compared within 1e-5.
    if (z < water->zTop - 1e-5 || z > water->zBottom + 1e-5) return 0.0;
    // A segment that starts at the water bottom gets no water at its top, but the segment that
    // ends there keeps the full pBottom at its bottom.
    if (end == 0 && z > water->zBottom - 1e-5) return 0.0;
    return (z - water->zTop) / (water->zBottom - water->zTop) * water->pBottom;
}

MEVANTO_API int CalcPh(int n, PressureSegment* earth, int hasWater, PressureSegment* water,
                       PressureSegment* lateral)
{
    // Rows from n on stay empty, and n must not exceed kMaxPressureSegments.
    for (int i = 0; i < kMaxPressureSegments; ++i) lateral[i] = PressureSegment{};
    for (int i = 0; i < n; ++i) {
        lateral[i].zTop = earth[i].zTop;
        lateral[i].zBottom = earth[i].zBottom;
        lateral[i].pTop = earth[i].pTop + WaterPressureAtDepth(0, earth[i].zTop, water, hasWater);
        lateral[i].pBottom =
            earth[i].pBottom + WaterPressureAtDepth(1, earth[i].zBottom, water, hasWater);
    }
    return n;
}

double PressureAtDepth(double z, const PressureSegment* table, int n, int mode)
{
    if (n <= 0) return 0.0;
    if (z < table[0].zTop - 1e-5 || z > table[n - 1].zBottom + 1e-5) return 0.0;
    // A depth on a boundary stops in the segment above it, and the mode then decides which value
    // to read.
    int k = 0;
    while (k < n - 1 && table[k].zBottom + 1e-5 < z) ++k;

    const PressureSegment& s = table[k];
    if (std::fabs(s.zBottom - z) < 1e-5) {
        if (k == n - 1) return s.pBottom;
        switch (mode) {
        // E.g. segments 0–2 m (0→20) and 2–5 m (30→60): at z = 2 this reads 30, UpperBottom reads
        // 20 and LowerTop reads 30.
        case kBoundaryLarger: return std::max(s.pBottom, table[k + 1].pTop);
        case kBoundaryUpperBottom: return s.pBottom;
        case kBoundaryLowerTop: return table[k + 1].pTop;
        default: break;
        }
    }
    // Any other mode interpolates, which gives roughly pBottom at a boundary.
    return s.pTop + (z - s.zTop) / (s.zBottom - s.zTop) * (s.pBottom - s.pTop);
}

double DesignPressureOfInterval(double zTop, double zBottom, const PressureSegment* table, int n)
{
    double pmax = 0.0;
    // The profile entry is read on every call.
    if (AfxGetProfileInt("ini", "flagph", 1) == 1) {
        pmax = std::max({pmax, PressureAtDepth(zTop, table, n, kBoundaryLarger),
                         PressureAtDepth(zBottom, table, n, kBoundaryLarger)});
    } else {
        // Only values from inside the interval count at its ends.
        pmax = std::max({pmax, PressureAtDepth(zTop, table, n, kBoundaryLowerTop),
                         PressureAtDepth(zBottom, table, n, kBoundaryUpperBottom)});
    }
    // Boundaries of the table strictly inside the interval also count, read as the larger value.
    // The break assumes that depths rise through the table.
    for (int i = 0; i < 2 * n; ++i) {
        const double z = i % 2 == 0 ? table[i / 2].zTop : table[i / 2].zBottom;
        if (z > zBottom) break;
        if (zTop < z && z < zBottom) pmax = std::max(pmax, PressureAtDepth(z, table, n, kBoundaryLarger));
    }
    return pmax;
}

namespace {

// The lateral pressure recomputed from the soil, with the layers split at every frame bottom
// so that each frame's range starts and ends on a segment boundary.
std::vector<PressureSegment> RecomputeLateralPressure(int nLayers, const SoilLayer* layers,
                                                      double surcharge, int method, int waterOn,
                                                      double waterTop, double waterBottom,
                                                      double waterUnitWeight, int constantBelowOn,
                                                      double constantDepth, int nFrames,
                                                      const OuterFrame* frames)
{
    // A negative count gives an empty list.
    std::vector<SoilLayer> list(layers, layers + std::max(nLayers, 0));
    bool changed = true;
    // Each insertion invalidates the iterator, so the scan restarts. E.g. a layer to 6 m with a
    // frame bottom at 4 m becomes layers to 4 and to 6, the copy keeping the soil values.
    while (changed) {
        changed = false;
        for (int j = 0; j < nFrames && !changed; ++j) {
            const double bottom = frames[j].zBottom;
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const SoilLayer& l) { return l.bottomDepth >= bottom; });
            if (it != list.end() && it->bottomDepth > bottom) {
                SoilLayer upper = *it;
                upper.bottomDepth = bottom;
                list.insert(it, upper);
                changed = true;
            }
        }
    }

    const int count = static_cast<int>(list.size());
    // The core splits at three more depths at most.
    const size_t room = std::max<size_t>(kMaxPressureSegments, list.size() + 4);
    std::vector<PressureSegment> segments(room);
    std::vector<double> coefficients(room);
    const int n = BuildEarthPressureTable(count, list.data(), segments.data(), coefficients.data(),
                                          surcharge, method, waterOn, waterTop, waterBottom,
                                          constantBelowOn, constantDepth, kProfileKeepSegments);
    // Keeps only the segments the core wrote.
    segments.resize(n);

    if (waterOn && n > 0) {
        // A water bottom below 0.0001 means the water reaches the bottom of the table.
        const double waterBottomDepth = waterBottom < 0.0001 ? segments[n - 1].zBottom : waterBottom;
        for (PressureSegment& s : segments) {
            // Adds hydrostatic pressure below the water top. E.g. top 2, unit weight 10: a segment
            // end at 5 m gains 30. A top exactly at the water bottom gains none, as in
            // WaterPressureAtDepth.
            if (s.zTop - waterTop > 0.0 && waterBottomDepth - 0.0001 > s.zTop)
                s.pTop += (s.zTop - waterTop) * waterUnitWeight;
            if (s.zBottom - waterTop > 0.0 && waterBottomDepth + 0.0001 > s.zBottom)
                s.pBottom += (s.zBottom - waterTop) * waterUnitWeight;
        }
    }
    return segments;
}

}  // namespace

MEVANTO_API void CalcPhSwaku(int nLayers, SoilLayer* layers, double surcharge, int method,
                             int waterOn, double waterTop, double waterBottom,
                             double waterUnitWeight, int manualPressure, int constantBelowOn,
                             double constantDepth, int nFrames, OuterFrame* frames,
                             int nSegments, PressureSegment* lateral, double* designPressures)
{
    if (manualPressure == 1) {
        // The hand-corrected lateral table is used as it stands.
        for (int j = 0; j < nFrames; ++j)
            designPressures[j] =
                DesignPressureOfInterval(frames[j].zTop, frames[j].zBottom, lateral, nSegments);
        return;
    }
    // This path ignores the caller's lateral and nSegments.
    const std::vector<PressureSegment> table = RecomputeLateralPressure(
        nLayers, layers, surcharge, method, waterOn, waterTop, waterBottom, waterUnitWeight,
        constantBelowOn, constantDepth, nFrames, frames);
    for (int j = 0; j < nFrames; ++j)
        designPressures[j] = DesignPressureOfInterval(frames[j].zTop, frames[j].zBottom,
                                                      table.data(), static_cast<int>(table.size()));
}
