// The ring pitches of the outer frame: a pitch is one of the half-metre steps of the pitch list, and
// a section with a reinforcing ring, unless it is the last, is a whole number of its pitches
// long. The outer-frame page holds a table to these rules and the automatic design mends its
// layout by them, so that the design proposes nothing the page refuses.
#pragma once

#include <cmath>
#include <initializer_list>

// A frame length (m) is a whole multiple of its ring pitch when what is left is within this of
// one pitch; a length or pitch below it is none.
constexpr double kWholeMultipleTolerance = 0.000001;

// Whether x is a whole number (1 or more) of step, to kWholeMultipleTolerance; both of one sign.
// The nearest counts are tried directly, each one's remainder taken in one rounding, so the
// answer comes at once for any length; a length or pitch that is not finite is none.
inline bool IsWholeMultiple(double x, double step)
{
    const double eps = kWholeMultipleTolerance;
    const double length = std::fabs(x);
    const double pitch = std::fabs(step);
    if (!(length >= eps) || !(pitch >= eps) || std::isinf(length) || std::isinf(pitch) || x * step < 0)
        return false;
    // The division may round across a whole number: its neighbours are tried too.
    const double nearest = std::round(length / pitch);
    for (const double count : {nearest - 1, nearest, nearest + 1})
        if (count >= 1 && std::fabs(std::fma(-count, pitch, length)) < eps) return true;
    return false;
}

// The ring pitches: the half metres from one step up to the list's length, 0.5 m to 4.0 m. The
// pitch lists (the member tables' cells, the automatic design's options) show these steps
// (0-based); the pitch fields take their ends; the automatic design takes no other pitch as a
// candidate; and the outer-frame page takes no other pitch in a ring section.
constexpr double kRingPitchStep = 0.5;
constexpr int kRingPitchListSteps = 8;

// A pitch stands for a step when within this many steps of it, so that a pitch read as stored
// or computed as the difference of two depths, a hair off the half metre, is the step it shows.
constexpr double kRingPitchStepTolerance = 1e-9;

// The pitch of a step of the list (0-based).
constexpr double RingPitchOfStep(int step) { return (step + 1) * kRingPitchStep; }

// The one test of a ring pitch: the list's step (0-based) it stands for, to
// kRingPitchStepTolerance, or -1 for a pitch the list does not hold: off the half metres, beyond
// the list at either end (0 and below included), not a number. The step is counted in a double
// and converted only once it is known to be one of the list's: a stored pitch may lie far beyond
// int.
inline int RingPitchListStep(double pitch)
{
    const double steps = pitch / kRingPitchStep;
    const double step = std::round(steps);
    if (!(std::fabs(steps - step) <= kRingPitchStepTolerance) || step < 1 || step > kRingPitchListSteps) return -1;
    return static_cast<int>(step) - 1;
}

// The list's pitch that a pitch stands for, or 0 for a pitch it does not hold.
inline double ListedRingPitch(double pitch)
{
    const int step = RingPitchListStep(pitch);
    return step < 0 ? 0 : RingPitchOfStep(step);
}
