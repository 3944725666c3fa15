// The verdict lines of one outer-frame section whose liner plate and reinforcement ring share
// one stored pass flag (the bending-compression and axial-compression checks).
//
// The flag is what the calculation decided, and the report never contradicts it: a passing
// section shows both lines passing, a failing one ends with the danger sentence. A failing
// section's lines show each member's own relation, by the calculation's rule (a stress at
// most its allowable value passes), so that a passing liner plate is not shown as failing
// because its ring failed. Should neither member fail by that rule although the flag says the
// section fails, both lines show the failure, as the flag decides.
#pragma once

#include "framework/core/Types.h"

struct SectionVerdict {
    BOOL platePasses = FALSE;
    BOOL ringPasses = FALSE;

    static SectionVerdict Split(int sectionOk, double plateStress, double plateAllowable, BOOL hasRing,
                                double ringStress, double ringAllowable);
};
