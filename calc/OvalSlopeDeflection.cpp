#include "calc/FrameTerms.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The exact solution of the half side's slope-deflection equations for n beams per side:
// φ1 = -C / (Ka + s/λ), with s = sNum / sDen, and φk = φ1 · ratio[k-2] / ratioDen.
struct OvalSolution {
    double sNum;
    double sDen;
    int ratioDen;
    int ratio[6];
};

const OvalSolution kSolutions[13] = {
    {2, 1, 1, {0}},                                    // n = 2
    {4, 1, 1, {0}},                                    // 3
    {10, 3, 3, {-1}},                                  // 4
    {7, 2, 4, {-1}},                                   // 5
    {38, 11, 11, {-3, 1}},                             // 6
    {52, 15, 15, {-4, 1}},                             // 7
    {142, 41, 41, {-11, 3, -1}},                       // 8
    {194, 56, 56, {-15, 4, -1}},                       // 9
    {530, 153, 153, {-41, 11, -3, 1}},                 // 10
    {724, 209, 209, {-56, 15, -4, 1}},                 // 11
    {1978, 571, 571, {-153, 41, -11, 3, -1}},          // 12
    {2702, 780, 780, {-209, 56, -15, 4, -1}},          // 13
    {7382, 2131, 2131, {-571, 153, -41, 11, -3, 1}},   // 14
};

}  // namespace

void SlopeDeflectionTerms(double r, double lambda, double* t, int n)
{
    const double C = lambda * (-1.0 / 12) * lambda;
    t[0] = C;
    t[62] = r;
    for (int k = 3; k <= 61; ++k) t[k] = 0;
    if (n < 2 || n > 14) return;

    const OvalSolution& sol = kSolutions[n - 2];
    const bool even = n % 2 == 0;
    // Independent nodes of the half side; with n odd node h + 1 sits on the axis and does not
    // turn, with n even the middle span is cut by the axis and its far end turns by -φh.
    const int h = even ? n / 2 : (n - 1) / 2;
    const int fullSpans = even ? h - 1 : h;

    // Stiffness of the semicircular arc whose far end turns the other way.
    const double ka = (2 * kPi / r) / (kPi * kPi - 8);
    const double s = sol.sNum / sol.sDen;
    double phi[9] = {};
    phi[1] = (-C) / (ka + s / lambda);
    for (int k = 2; k <= h; ++k) phi[k] = (phi[1] * sol.ratio[k - 2]) / sol.ratioDen;
    for (int k = 1; k <= h; ++k) t[2 + k] = phi[k];

    // The arc at node 1.
    const double m10 = ka * phi[1];
    const double s10 = (4 / (kPi * r)) * m10;
    t[10] = m10;
    t[25] = s10;
    t[47] = s10 * r - m10;

    int m = 11;
    int sh = 26;
    for (int k = 1; k <= fullSpans; ++k) {
        const double pk = phi[k];
        const double pk1 = k + 1 <= h ? phi[k + 1] : 0.0;
        const double left = (2 / lambda) * pk1 + (4 / lambda) * pk + C;
        const double right = ((2 / lambda) * pk + (4 / lambda) * pk1) - C;
        const double sLeft = lambda / 2 - (left + right) / lambda;
        const double sRight = (left + right) / lambda + lambda / 2;
        t[m++] = left;
        t[m++] = right;
        t[sh++] = sLeft;
        t[sh++] = sRight;
        // Unit load: the shear vanishes at x = S.
        const double x = sLeft;
        t[47 + k] = sLeft * x - x * x * 0.5 + left;
        t[54 + k] = x;
    }
    if (even) {
        const double mid = (2 / lambda) * phi[h] + C;
        t[m] = mid;
        t[sh] = lambda / 2;
        t[47 + h] = lambda * lambda / 8 + mid;
        t[54 + h] = lambda / 2;
    }

    t[40] = t[25] + t[26];
    for (int k = 2; k <= h; ++k) t[39 + k] = t[23 + 2 * k] + t[24 + 2 * k];
    if (!even) t[40 + h] = 2 * t[25 + 2 * h];
}
