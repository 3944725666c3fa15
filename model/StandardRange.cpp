#include "model/StandardRange.h"

#include <cmath>

#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "model/WholeNumber.h"

namespace {

// The standard corrugation module: plate widths come in multiples of 157 mm.
constexpr int kModuleMm = 157;

// The shaft depth is a multiple of 0.5 m when raising it to the next 500 mm gives it back.
bool IsHalfMetreDepth(double H)
{
    return IsEqualTol(RoundUpToStep(H * 1000.0, 5.0, 2) * 0.001, H) != 0;
}

// A length that is no whole number of millimetres at all (not finite, or beyond any product)
// is no multiple either.
bool IsModuleMultiple(double x)
{
    int mm;
    return MetresToWholeMm(x, mm) && mm % kModuleMm == 0;
}

// Diameter in whole mm; the small bias keeps 2.4 m from becoming 2399 mm. FALSE for a
// diameter that is no size at all.
bool DiameterMm(int& d)
{
    return ToWholeNumber(g_DesignConditions.shortSide * 1000.0 + 1e-7, d) != FALSE;
}

// Standard diameters (or widths) from first to 6.5 m in steps of 0.1 m, built by repeated
// addition as the product table is.
bool IsStandardSize(double first, int count, double x)
{
    double candidate = first;
    for (int i = 0; i < count; ++i) {
        if (IsEqualTol(candidate, x))
            return true;
        candidate += 0.1;
    }
    return false;
}

}  // namespace

BOOL IsStandardCircle(double D, double H)
{
    return (IsStandardSize(1.2, 54, D) && IsHalfMetreDepth(H)) ? TRUE : FALSE;
}

BOOL IsStandardOval(double B, double L, double H)
{
    return (IsStandardSize(1.5, 51, B) && IsModuleMultiple(L - B) && IsHalfMetreDepth(H)) ? TRUE : FALSE;
}

BOOL IsStandardRect(double B, double L, double H)
{
    double corner;
    switch (g_CornerType) {
    case CornerType::TypeI:
    case CornerType::TypeIV: corner = 0.066; break;
    case CornerType::TypeIII: corner = 0.080; break;
    default: return FALSE;  // type II is never a standard design
    }
    return (IsModuleMultiple(B - corner) && IsModuleMultiple(L - corner) && IsHalfMetreDepth(H)) ? TRUE : FALSE;
}

BOOL CheckStandardPlateThickness(const OuterFrame* sections, int count, int* bad)
{
    int d;
    if (!DiameterMm(d)) {
        if (count > 0) *bad = 0;
        return count > 0 ? FALSE : TRUE;
    }
    if (d > 2400)
        return TRUE;
    const int diameterClass = d <= 1400 ? 0 : (d <= 1600 ? 1 : 2);
    // Thicknesses in 0.1 mm, and the largest one each diameter class allows.
    static const int kThickness[] = {27, 32, 40, 45, 53, 60, 70};
    static const int kLastAllowed[] = {2, 3, 4};  // 4.0, 4.5 and 5.3 mm
    for (int i = 0; i < count; ++i) {
        int plate = sections[i].linerPlate;
        bool allowed = false;
        if (IsLoadedLinerPlate(plate)) {
            int k;
            if (ToWholeNumber(g_LinerPlates[plate].thickness * 10.0 + 1e-7, k))
                for (int t = 0; t <= kLastAllowed[diameterClass]; ++t)
                    allowed = allowed || k == kThickness[t];
        }
        if (!allowed) {
            *bad = i;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CheckStandardRingMember(const OuterFrame* sections, int count, int* bad)
{
    int d = 0;
    const bool sized = DiameterMm(d);
    for (int i = 0; i < count; ++i) {
        int ring = sections[i].ringSection;
        if (ring == -1)
            continue;
        bool allowed = false;
        int h, w;
        if (sized && IsLoadedSteelSection(ring) && ToWholeNumber(g_SteelSections[ring].height, h) &&
            ToWholeNumber(g_SteelSections[ring].width, w)) {
            if (h == w) {
                if (h == 100) allowed = d >= 2000 && d < 2500;
                else if (h == 125) allowed = d >= 2500 && d < 5100;
                else if (h == 150) allowed = d >= 5100 && d < 6501;
            }
        }
        if (!allowed) {
            *bad = i;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL IsInRangeTol(double x, double lo, double hi)
{
    return (lo - kRangeTolerance <= x && x <= hi + kRangeTolerance) ? TRUE : FALSE;
}

int CompareMm(double a, double b)
{
    volatile double d = a - b;
    double biased = d >= 0.0 ? d + kMmNudge : d - kMmNudge;
    if (std::trunc(biased * 1000.0) == 0.0)
        return 0;
    return d > 0.0 ? 1 : -1;
}
