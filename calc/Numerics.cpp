#include "calc/Numerics.h"

#include <climits>
#include <cmath>

#include "calc/Enums.h"
#include "calc/UnitSystem.h"

namespace {

// A whole number held in a double as an int: beyond int's range the nearest bound, NaN 0.
int SaturatedInt(double whole)
{
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (std::isnan(whole)) return 0;
    return static_cast<int>(whole);
}

}  // namespace

double MillimetreCount(double x)
{
    return std::trunc(x * 1000.0 + 1e-8);
}

int IsZeroAtMm(double x)
{
    return MillimetreCount(x) == 0 ? 1 : 0;
}

int CompareAtMm(double a, double b)
{
    const double ma = MillimetreCount(a);
    const double mb = MillimetreCount(b);
    if (ma > mb) return 1;
    if (ma < mb) return -1;
    return 0;
}

int QuotientAtMm(double a, double b)
{
    const double ma = MillimetreCount(a);
    const double mb = MillimetreCount(b);
    if (mb == 0) return 0;
    // fmod is exact, and so is the truncated quotient of two counts below 2^53 that do not
    // divide: it lies at least 1/|mb| from a whole number, farther than the division can err.
    if (std::fmod(ma, mb) == 0) return 0;
    return SaturatedInt(std::trunc(ma / mb));
}

int IsNonZeroAtMm(double x)
{
    const double moved = x < 0.0 ? x - 1e-10 : x + 1e-10;
    return std::trunc(moved * 1000.0) != 0.0 ? 1 : 0;
}

double RoundTo(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale + 0.5) / scale;
}

double SafeDivide(double a, double b)
{
    if (std::fabs(b) < 1e-5) return 0.0;
    return a / b;
}

double AllowableAxialStress(double slenderness, double sigmaScale, double sigmaRef, int* caseOut)
{
    const bool si = g_CalcUnit == CalcUnit::SI;
    // The thresholds carry a margin so that a slenderness computed as 20 (18 in SI) up to
    // rounding noise still counts as a short member.
    const double shortLimit = si ? 18.0000000001 : 20.0000000001;
    const double longLimit = si ? 92.0000000001 : 93.0000000001;
    const double base = si ? 140.0 : 1400.0;
    const double lambda = slenderness;

    int code;
    double value;
    if (lambda <= shortLimit) {
        code = 0;
        value = sigmaScale;
    } else if (lambda <= longLimit) {
        code = 2;
        value = si ? (140.0 - 0.82 * (lambda - 18.0)) * sigmaScale / 140.0
                   : (1400.0 - 8.4 * (lambda - 20.0)) * sigmaScale / 1400.0;
    } else {
        code = 4;
        value = si ? 1.2e6 / (6700.0 + lambda * lambda) * sigmaScale / 140.0
                   : 1.2e7 / (6700.0 + lambda * lambda) * sigmaScale / 1400.0;
    }
    if (std::fabs(sigmaRef - base) > 1e-5) code += 1;
    if (caseOut) *caseOut = code;
    return RoundTo(value, 1);
}
