// Where the members of a shaft on vertical beams stand, as the calculation lays them out: the
// levels of the supports, the loads of the vertical beams along a wale, the wale's length and the
// struts' clear length, and the outer-frame section that loads the wales. The pages check these,
// the figures draw them and the report chapters print them from this one definition, so that none
// of them can differ from the calculation; and the shortest span any member may leave, ring
// pieces between joints included. Lengths in m unless said.
#pragma once

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "calc/ResultRecords.h"
#include "calc/ShaftRecords.h"
#include "calc/TableLimits.h"

// ---- levels --------------------------------------------------------------------------------------

// Two depths (m) within this distance of each other are one level: supports there are one support
// to the vertical beam, and a row at its step's excavation depth stands on the excavation level.
constexpr double kSameLevelTolerance = 0.00001;

inline bool IsSameLevel(double a, double b) { return std::fabs(a - b) <= kSameLevelTolerance; }

// The strut rows one construction step installs, as the wale and strut calculations lay them out
// per step: the rows of kind Strut the step marks, in the strut-depth table's order (a row kept
// from an earlier step is marked again). Each stands for its own strut level, whatever other rows
// share its depth: the n-th row of kind Strut of the table is level n, as the strut-depth page
// numbers them. Calls visit(j, k, level) for the j-th installed row, row k of the table, and
// returns how many the step installs.
template <class Visit>
int ForEachInstalledStrutRow(int nDepths, const StrutDepth* depths, const ConstructionStep& step, Visit&& visit)
{
    int installed = 0, level = 0;
    for (int k = 0; k < nDepths && k < kMaxStrutDepths; ++k) {
        if (depths[k].kind != SupportKind::Strut) continue;
        if (step.installed[k] != 0) visit(installed++, k, level);
        ++level;
    }
    return installed;
}

// A span, a spacing or a clear length (m) the calculation divides by or lays members along is
// none below this: the middle span between two beams, the straight part an oval's beams stand
// on and the gap between them there, the total of the strut spacings, the strut between the
// members it holds apart, a ring piece between two joints of a side.
constexpr double kShortestSpan = 0.000001;

// ---- the wale ------------------------------------------------------------------------------------

// Where vertical beam i of the n beams of a side puts its load on the wale, measured from the
// first beam, the beams `spacing` apart. Laid in the straight part the end beams stand half a
// flange width inside its ends: the first load stays at 0, the last comes a whole flange width F
// in, the ones between half of it.
inline double WaleLoadPosition(int i, int n, double spacing, double flangeWidth, int layout)
{
    if (layout != VerticalBeamLayout::InStraightPart) return i * spacing;
    return i == 0 ? 0.0 : i == n - 1 ? (n - 1) * spacing - flangeWidth : i * spacing - flangeWidth / 2;
}

// The shortest distance between the loads of two neighbouring beams laid in the straight part
// (n ≥ 2 beams a side `spacing` apart): s − F with two beams a side, s − F/2 with more.
inline double StraightPartBeamGap(int n, double spacing, double flangeWidth)
{
    return WaleLoadPosition(1, n, spacing, flangeWidth, VerticalBeamLayout::InStraightPart) -
           WaleLoadPosition(0, n, spacing, flangeWidth, VerticalBeamLayout::InStraightPart);
}

// The wale between the outermost struts, which the strut spacings in plan add up to: the straight
// part between the end beams, less the flange width F where the beams stand in the straight part,
// and the offset le of the struts at both ends (a negative offset shortens it).
inline double WaleLength(double straight, int layout, double flangeWidth, double eccentricity)
{
    if (layout == VerticalBeamLayout::InStraightPart) return straight - flangeWidth + 2 * eccentricity;
    return straight + 2 * eccentricity;
}

// The outer-frame section whose reactions give the wale's load pattern: the first one, or, when
// it carries no beam reaction (no pressure at its depth), the first section that does. Each
// section's reactions are one pattern times its pressure, so every loaded section gives the same
// loads. 0 when no section is loaded.
inline int WaleReferenceSection(int nFrames, const OuterFrameResult* frames)
{
    const int n = std::min(nFrames, kMaxOuterFrames);
    for (int i = 0; i < n; ++i)
        if (frames[i].beamReaction != 0.0) return i;
    return 0;
}

// ---- the strut -----------------------------------------------------------------------------------

// What the strut takes for the outer frame at its end (mm) where no section has a ring.
constexpr double kStrutRingAllowance = 50.0;

// The clear length of a strut across the short side B (m) between what it holds apart: B less the
// ring (or the allowance) at one end, and the vertical beam and the wale (0 without) at both.
// The heights are the catalogue's mm; the length comes in perMm units of length per mm (1 for mm,
// 0.1 for cm, 0.001 for m).
inline double StrutClearLengthAcross(double shortSide, double ringHeight, double beamHeight, double waleHeight,
                                     double perMm)
{
    return perMm * 1000 * shortSide - perMm * ringHeight - 2 * (perMm * beamHeight + perMm * waleHeight);
}
