#include "calc/FrameTerms.h"

namespace {

// The indices the rectangular frame on vertical beams fills from 3 on, and the corner's
// reaction slot 40, which stays 0 because a corner is no support.
const int kRectIndices[] = {3,  4,  5,  10, 11, 12, 13, 14, 15, 25, 26, 27, 28,
                            29, 30, 40, 41, 47, 48, 49, 50, 55, 56};

}  // namespace

void RectSlopeDeflectionTerms(double B, double a, double d, double* t, int beamsPerSide)
{
    const double cB = (1.0 / 12) * B * B;
    const double cD = (-1.0 / 12) * d * d;
    const double cA = (-1.0 / 12) * a * a;
    t[1] = cB;
    t[0] = cD;
    t[2] = cA;
    t[62] = B * 0.5;
    // The short side is pressed by the longer of the two long-side spans it meets.
    if (beamsPerSide == 1)
        t[63] = (d <= a ? a : d) * 0.5;
    else
        t[63] = d * 0.5;
    for (int k : kRectIndices) t[k] = 0;

    double phi1;
    double phi2;
    double phi3 = 0;
    if (beamsPerSide == 1) {
        const double g1 = 2 / d;
        const double g2 = 2 / B + 4 / d;
        const double g3 = cB + cD;
        const double g4 = 2 / a;
        const double g5 = 2 / B + 4 / a;
        const double g6 = -cB - cA;
        phi2 = -(g4 * g6 / g5 + g1 * g3 / g2 - (cA - cD)) /
               (g4 * g4 / g5 + g1 * g1 / g2 - (4 / a + 4 / d));
        phi1 = -(g1 * phi2 + g3) / g2;
        phi3 = -(g4 * phi2 + g6) / g5;
    } else if (beamsPerSide == 2) {
        const double e1 = 2 / B + 4 / d;
        const double e2 = 2 / a + 4 / d;
        const double e3 = cD + cB;
        phi2 = (2 * e3 / d - (cA - cD) * e1) / (e1 * e2 - (4 / d) / d);
        phi1 = (-e2 * phi2 - (cA - cD)) / (2 / d);
    } else {
        return;
    }
    t[3] = phi1;
    t[4] = phi2;
    if (beamsPerSide == 1) t[5] = phi3;

    // Nodal moments: 1 corner, 2 beam, 3 far corner (one beam) or the symmetric middle span.
    const double m10 = (2 / B) * phi1 + cB;
    const double m12 = (2 / d) * phi2 + (4 / d) * phi1 + cD;
    const double m21 = ((2 / d) * phi1 + (4 / d) * phi2) - cD;
    t[10] = m10;
    t[11] = m12;
    t[12] = m21;
    t[25] = B / 2;
    const double s12 = d / 2 - (m12 + m21) / d;
    const double s21 = (m12 + m21) / d + d / 2;
    t[26] = s12;
    t[27] = s21;
    t[47] = B * B / 8 - m10;
    // A negative end shear means the span moment is largest at the node itself.
    const double x12 = s12 >= 0 ? s12 : 0;
    t[55] = x12;
    t[48] = x12 * x12 / 2 + m12;

    if (beamsPerSide == 1) {
        const double m23 = (2 / a) * phi3 + (4 / a) * phi2 + cA;
        const double m32 = ((2 / a) * phi2 + (4 / a) * phi3) - cA;
        const double m34 = (2 / B) * phi3 - cB;
        t[13] = m23;
        t[14] = m32;
        t[15] = m34;
        const double s23 = a / 2 - (m23 + m32) / a;
        t[28] = s23;
        t[29] = (m23 + m32) / a + a / 2;
        t[30] = B / 2;
        const double x23 = s23 >= 0 ? s23 : 0;
        t[56] = x23;
        t[49] = x23 * x23 / 2 + m23;
        t[50] = B * B / 8 + m34;
    } else {
        const double m23 = (2 / a) * phi2 + cA;
        t[13] = m23;
        t[28] = a / 2;
        t[56] = a / 2;
        t[49] = a * a / 8 + m23;
    }
    t[41] = t[28] + t[27];
}
