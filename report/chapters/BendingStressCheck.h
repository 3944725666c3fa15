// The stress check of one outer-frame section under bending and compression, shared by the
// circular and the oval frame chapters: σL of the liner plate and, with a reinforcement ring,
// the moment and axial force shared by the ratios of the second moments of area and of the
// areas, σH of the ring, their verdict lines and legend. The danger sentence is the caller's.
#pragma once

#include "framework/core/Types.h"

class CQorinFile;

// The few places where the two chapters word their lines differently.
struct BendingStressWording {
    LPCTSTR plateAxialSymbol;  // axial force over A_L in σL of a section without a ring
    LPCTSTR ringEquals;        // before the result of the M_H and N_H lines
    BOOL fullWidthRingAxialUnit;  // the N_H line closes with "（unit）" instead of " (unit)"
    LPCTSTR sharedAxialSymbol = "Ｎ_{max}";  // the axial force shared by liner plate and ring
    LPCTSTR shareMomentFormat = "%.3lf";     // the moment shares M_L and M_H
};

// Returns whether the section passes as its lines show it (SectionVerdict::OfBending).
BOOL WriteBendingStressCheck(CQorinFile& f, int section, const BendingStressWording& wording);
