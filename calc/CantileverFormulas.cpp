/*
 * Computes the closed-form moment and shear of a cantilever of length L, with its free end at x =
 * 0 and its fixed end at x = L. The load starts a from the free end and runs over a length c. A
 * trapezoidal load is split into a uniform load of its smaller end value plus a rising or falling
 * triangle of the difference, and the formulas of these shapes are summed. A c of near zero turns
 * the load into a point force q1. Positive loads give negative moments and shears, and each
 * formula returns 0 between the free end and the load.
 */
#include "calc/CantileverFormulas.h"

#include <cmath>

#include "calc/Mevanto.h"
#include "calc/Numerics.h"

namespace {

constexpr double kEps = 1e-10;

// Where x lies along a cantilever loaded from a to a + c.
enum class Zone { Unloaded, WithinLoad, BeyondLoad };

Zone ZoneOf(double a, double c, double L, double x)
{
    // The checks run in this order, so a point within kEps of a counts as unloaded and one within
    // kEps of a + c counts as within the load. Each formula gives the same value from both sides
    // of a zone edge, so the choice does not change the result.
    if (-kEps < x && x < a + kEps) return Zone::Unloaded;  // between the free end and the load
    if (a - kEps < x && x < a + c + kEps) return Zone::WithinLoad;
    if (a + c - kEps < x && x < L + kEps) return Zone::BeyondLoad;
    return Zone::Unloaded;  // outside the beam
}

}  // namespace

double CantiPointMoment(double a, double P, double L, double x)
{
    if (-kEps < x && x < a + kEps) return 0.0;
    if (a - kEps < x && x < L + kEps) return -P * (x - a);
    return 0.0;
}

double CantiPointShear(double a, double P, double L, double x)
{
    // At the load point the shear of the free side (0) is meant; only a load at the free end
    // itself acts there.
    if (std::fabs(x - a) < kEps) x = std::fabs(x) < kEps ? x + kEps : x - kEps;
    if (-kEps < x && x < a + kEps) return 0.0;
    if (a - kEps < x && x < L + kEps) return -P;
    return 0.0;
}

double CantiUniformMoment(double a, double c, double q, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    case Zone::WithinLoad: return -q / 2.0 * d * d;
    // Beyond the load the resultant q·c acts at its centre a + c/2. For example, a = 1, c = 2, q =
    // 3 at x = 5 gives −6·(5 − 2) = −18.
    case Zone::BeyondLoad: return -q * c * (x - (c / 2.0 + a));
    default: return 0.0;
    }
}

double CantiUniformShear(double a, double c, double q, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    case Zone::WithinLoad: return -q * d;
    case Zone::BeyondLoad: return -q * c;
    default: return 0.0;
    }
}

double CantiRisingMoment(double a, double c, double w, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    case Zone::WithinLoad: return -SafeDivide(w * d * d * d, 6.0 * c);
    // The triangle rises from 0 at a to w at a + c. Beyond it the resultant w·c/2 acts two thirds
    // of the way along, at a + 2c/3.
    case Zone::BeyondLoad: return -w * c * (x - (0.6666666666666666 * c + a)) * 0.5;
    default: return 0.0;
    }
}

double CantiRisingShear(double a, double c, double w, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    case Zone::WithinLoad: return -SafeDivide(w * d * d, 2.0 * c);
    case Zone::BeyondLoad: return -w * c / 2.0;
    default: return 0.0;
    }
}

double CantiFallingMoment(double a, double c, double w, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    // The load falls from w at a to 0 at a + c. Integrating w(1 − t/c)(d − t) over 0..d gives
    // w·d²(3 − d/c)/6, and beyond the load the resultant w·c/2 acts at a + c/3.
    case Zone::WithinLoad: return -(3.0 - SafeDivide(d, c)) * d * d / 6.0 * w;
    case Zone::BeyondLoad: return -0.5 * w * c * (x - (c / 3.0 + a));
    default: return 0.0;
    }
}

double CantiFallingShear(double a, double c, double w, double L, double x)
{
    const double d = x - a;
    switch (ZoneOf(a, c, L, x)) {
    // This is the area under the load over 0..d: the mean of the end values w and w·(c − d)/c,
    // times d.
    case Zone::WithinLoad: return -(SafeDivide(w, c) * (c - d) + w) * d / 2.0;
    case Zone::BeyondLoad: return -0.5 * w * c;
    default: return 0.0;
    }
}

MEVANTO_API double CantiBeamMoment(double a, double c, double q1, double q2, double L, double x)
{
    // Below kEps the load has no length, so q1 is taken as a point force and q2 is ignored.
    if (std::fabs(c) < kEps) return CantiPointMoment(a, q1, L, x);
    if (std::fabs(q1 - q2) < kEps) return CantiUniformMoment(a, c, q1, L, x);
    // For example, q1 = 2, q2 = 5 becomes a uniform 2 plus a rising triangle of 3.
    if (q2 > q1) return CantiUniformMoment(a, c, q1, L, x) + CantiRisingMoment(a, c, q2 - q1, L, x);
    return CantiUniformMoment(a, c, q2, L, x) + CantiFallingMoment(a, c, q1 - q2, L, x);
}

MEVANTO_API double CantiBeamShear(double a, double c, double q1, double q2, double L, double x)
{
    if (std::fabs(c) < kEps) return CantiPointShear(a, q1, L, x);
    if (std::fabs(q1 - q2) < kEps) return CantiUniformShear(a, c, q1, L, x);
    if (q2 > q1) return CantiUniformShear(a, c, q1, L, x) + CantiRisingShear(a, c, q2 - q1, L, x);
    return CantiUniformShear(a, c, q2, L, x) + CantiFallingShear(a, c, q1 - q2, L, x);
}

MEVANTO_API double CantiBeamReaction(double q1, double q2, double c)
{
    // Returns the resultant of the piece: the trapezoid area, or q1 itself for a point force.
    if (std::fabs(c) < kEps) return q1;
    return (q1 + q2) * c / 2.0;
}
