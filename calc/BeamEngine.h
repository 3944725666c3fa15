// The beam engine of the vertical beams: a span between two supports is a simply supported beam
// (the topmost with an overhang up to the shaft top) or, at the bottom, a cantilever; its load
// is a list of linearly varying pieces. The engine turns the list into reactions and piecewise
// load, shear and moment polynomials, and finds the extreme bending moment.
#pragma once

#include "calc/Records.h"

// The block of a simple span of length L with an overhang a (0 for none) under n pieces,
// including its extreme moment.
void SumSpanLoads(double L, double a, int n, const LoadPiece* pieces, VerticalBeamSpan* span);

// The block of a cantilever of length L (free end at 0, fixed end at L); a is 0. The moment
// slots of part k hold the piece {0, L, q2, q1}.
void BuildCantileverSpan(double L, double a, int n, const LoadPiece* pieces, VerticalBeamSpan* span);

// The block of one piece, split at the upper support when it crosses it.
void SplitLoadPiece(double L, double a, const LoadPiece* piece, VerticalBeamSpan* out);

// The block of one piece lying wholly in the span (onOverhang 0) or on the overhang (1).
void SimpleBeamLinearLoad(double L, double a, const LoadPiece* piece, VerticalBeamSpan* out,
                          int onOverhang);

// acc += add, over the union of both blocks' part boundaries.
void SuperposeLoadPieces(VerticalBeamSpan* acc, const VerticalBeamSpan* add);

// Fills extremeMoment, extremePosition, extremePart and extremeKind (0 and 0 when every
// candidate has a zero moment).
void FindExtremeMoment(VerticalBeamSpan* span);

// Sorts in place, ascending for order 1 and descending otherwise; with unique 1 drops a value
// within 1e-7 of the one before it. Returns the count.
int SortUniqueDoubles(int n, double* values, int order, int unique);
void SwapDoubles(double* a, double* b);
