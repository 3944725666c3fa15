// Load pieces and span blocks of the beam engine. Along a span x runs upward from the lower
// support (x = 0) to the upper support (x = L) and on over an overhang to L + a; a cantilever
// span has its free end at 0 and its fixed end at L. Polynomials are four coefficients in the
// order x³, x², x, 1.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/TableLimits.h"

// One piece of distributed load, varying linearly from q1 at x1 to q2 at x2 (x2 > x1).
struct LoadPiece {
    double x1;
    double x2;
    double q1;  // kN/m or tf/m
    double q2;
};

// The result block of one span.
struct VerticalBeamSpan {
    double reactionAtStart;  // at x = 0
    double reactionAtEnd;    // at x = L
    double extremeMoment;    // largest magnitude, with its sign
    double extremePosition;  // x of extremeMoment
    double loadPolys[kMaxSpanParts][4];
    double shearPolys[kMaxSpanParts][4];
    // For a cantilever span the slots of part k hold the piece {0, L, q2, q1} instead of a
    // polynomial; its moment diagram is the sum of CantiBeamMoment over the parts.
    double momentPolys[kMaxSpanParts][4];
    double parts[kMaxSpanParts][2];  // start and end x of each part
    int32_t partCount;
    double stress;        // bending stress of the span (vertical-beam check)
    int32_t ok;           // 1 when that stress passes
    int32_t extremePart;  // part holding extremeMoment
    // 1 first / 2 second root of a quadratic shear, 3 root of a linear shear, 4 start of the
    // first part, 5 end of a part, -1 a cantilever span, 0 nothing found (an unloaded span).
    int32_t extremeKind;
};

static_assert(std::is_standard_layout_v<LoadPiece> && sizeof(LoadPiece) == 4 * sizeof(double));
static_assert(std::is_standard_layout_v<VerticalBeamSpan>);
