// The verdict lines of one outer-frame section whose liner plate and reinforcement ring share
// one stored pass flag (the bending-compression and axial-compression checks).
//
// The flag is what the calculation decided, and the report never contradicts it: a passing
// section shows both lines passing, a failing one ends with the danger sentence. A failing
// section's lines show each member's own relation, by the calculation's rule (a stress at
// most its allowable value passes), so that a passing liner plate is not shown as failing
// because its ring failed. Should neither member fail by that rule although the flag says the
// section fails, both lines show the failure, as the flag decides.
//
// The one exception is the circular frame's bending check where it cannot be made (at or past the
// ring's critical pressure, or a stress that is no number the check could compare:
// calc/CircularBendingStress.h): the results pages read 計算不可 there, and so does that member's
// line; the section fails, whatever the stored flag says.
#pragma once

#include "framework/core/Types.h"

struct SectionVerdict {
    BOOL platePasses = FALSE;
    BOOL ringPasses = FALSE;
    // The member's stress is no number the check could compare: its line reads 計算不可.
    BOOL plateUncomputable = FALSE;
    BOOL ringUncomputable = FALSE;

    static SectionVerdict Split(int sectionOk, double plateStress, double plateAllowable, BOOL hasRing,
                                double ringStress, double ringAllowable);
    // The check under bending and compression of an outer-frame section, as stored for the
    // project's shape.
    static SectionVerdict OfBending(int section);

    // Whether the section passes: both its lines do (a section without a ring fails with its plate).
    BOOL Passes() const { return platePasses && ringPasses; }
};
