// A named set of the three allowable stresses of a design (liner plate, steel, joint bolts)
// that the user registers once and picks in the design conditions of any project.
#pragma once

#include "framework/core/Archive.h"

class CAppliedStandard {
public:
    CAppliedStandard() = default;
    CAppliedStandard(const CAppliedStandard& other) = default;
    virtual ~CAppliedStandard() = default;
    CAppliedStandard operator=(CAppliedStandard other);

    // Writes or reads the name, then σHa, σLa and τA (the file's order).
    void Serialize(CArchive& ar);
    // TRUE when each stress differs from this record's by at most 0.01.
    BOOL Matches(double sigmaHa, double sigmaLa, double tauA) const;
    // TRUE when all three stresses are finite numbers (a file holding another is damaged).
    BOOL HasFiniteStresses() const;

    double m_tauA = 0.0;
    double m_sigmaLa = 0.0;
    double m_sigmaHa = 0.0;
    CString m_strName;
};

// File names of the list by unit system: [0] conventional units, [1] SI.
extern const char* const g_AppliedStandardFileNames[2];
