#include "model/AppliedStandard.h"

#include <cmath>

const char* const g_AppliedStandardFileNames[2] = {"Kijun_mc.dat", "Kijun.dat"};

CAppliedStandard CAppliedStandard::operator=(CAppliedStandard other)
{
    m_tauA = other.m_tauA;
    m_sigmaLa = other.m_sigmaLa;
    m_sigmaHa = other.m_sigmaHa;
    m_strName = other.m_strName;
    return *this;
}

void CAppliedStandard::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_sigmaHa << m_sigmaLa << m_tauA;
    else
        ar >> m_strName >> m_sigmaHa >> m_sigmaLa >> m_tauA;
}

BOOL CAppliedStandard::Matches(double sigmaHa, double sigmaLa, double tauA) const
{
    // The stresses are entered with two decimals at most; a small margin keeps a difference
    // of exactly 0.01 (which is not exact in binary) on the matching side.
    const double limit = 0.01 + 1e-9;
    return std::fabs(sigmaHa - m_sigmaHa) <= limit && std::fabs(sigmaLa - m_sigmaLa) <= limit &&
           std::fabs(tauA - m_tauA) <= limit;
}

BOOL CAppliedStandard::HasFiniteStresses() const
{
    return std::isfinite(m_sigmaHa) && std::isfinite(m_sigmaLa) && std::isfinite(m_tauA);
}
