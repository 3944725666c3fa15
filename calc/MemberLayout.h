// Where the members stand, as the calculation lays them out: the levels of the supports, the loads
// of the vertical beams along a wale, the wale's length and the struts' clear length, the
// outer-frame section that loads the wales, and the joints of a rectangular ring on its sides. The
// pages check these, the figures draw them and the report chapters print them from this one
// definition, so that none of them can differ from the calculation; and the shortest span any
// member may leave, ring pieces between joints included. Lengths in m unless said.
#pragma once

#include <algorithm>
#include <cmath>

#include "calc/CatalogueRecords.h"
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

// The ring the strut allows for at its end: the highest ring of the nFrames outer-frame sections
// (the first of equal ones), -1 when none has a ring. A ring index from nSections on is no row of
// the catalogue and counts as none.
inline int HighestRingSection(int nFrames, const OuterFrame* frames, const SteelSection* steel, int nSections)
{
    int highest = -1;
    for (int i = 0; i < nFrames; ++i) {
        const int ring = frames[i].ringSection;
        if (ring >= 0 && ring < nSections && (highest == -1 || steel[ring].height > steel[highest].height))
            highest = ring;
    }
    return highest;
}

// The height (mm) the strut takes for the outer frame at its end: the ring's (HighestRingSection),
// else kStrutRingAllowance where there is none (ring -1).
inline double StrutRingHeight(int ring, const SteelSection* steel)
{
    return ring < 0 ? kStrutRingAllowance : steel[ring].height;
}

// The clear length of a strut across the short side B (m) between what it holds apart: B less the
// ring (or the allowance) at one end, and the vertical beam and the wale (0 without) at both.
// The heights are the catalogue's mm; the length comes in perMm units of length per mm (1 for mm,
// 0.1 for cm, 0.001 for m).
inline double StrutClearLengthAcross(double shortSide, double ringHeight, double beamHeight, double waleHeight,
                                     double perMm)
{
    return perMm * 1000 * shortSide - perMm * ringHeight - 2 * (perMm * beamHeight + perMm * waleHeight);
}

// ---- the joints of a rectangular ring ------------------------------------------------------------

// The bolt-hole pitch of the liner plate and the distance of the first hole from the corner (cm)
// by the corner's type: the holes a joint may stand at.
constexpr double kBoltPitchCm = 15.7;
inline double CornerOffsetCm(int cornerType)
{
    return cornerType == CornerType::TypeII || cornerType == CornerType::TypeIII ? 4.0 : 3.3;
}

// The unit (in m) of a joint position as the calculation writes it and the joint-position page
// holds it: mm in SI units, cm in conventional units.
inline double JointPositionToMetres(bool si) { return si ? 0.001 : 0.01; }

// Whether the joints of one side, taking `taken` of it (joint-position units, toMetres to m),
// leave a ring piece of a length on a side of `side` m: a joint at the far corner or on its
// partner leaves none, one beyond them a negative piece, and a NaN none either.
inline bool LeavesRingPiece(double taken, double side, double toMetres) { return side - taken * toMetres >= kShortestSpan; }

// How many joints side `side` (0 the long side, 1 the short side) of a ring holds, measured from
// its corners, where its joints are not mid-side (onMidSide of the calculation's JointPosition):
// two, one from each corner, but the short side holds one where the long side has its joints
// mid-side (six joints).
inline int JointsOnSide(int side, const int32_t* onMidSide) { return side == 1 && onMidSide[0] == 1 ? 1 : 2; }

// The bolt-hole pitch count a joint takes first: the whole number nearest the computed one, a
// half rounded up. Where that puts the joint on or past its partner (LeavesRingPiece), the joint
// takes the farthest hole that still leaves a ring piece, a smaller count.
inline double NearestPitchCount(double pitchCount) { return std::floor(pitchCount + 0.5); }
