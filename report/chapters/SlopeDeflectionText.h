// Pieces shared by the chapters of the outer frames on vertical beams (the oval and the
// rectangular frame solved by the slope-deflection method): the stored values of one section,
// the operators of terms printed as magnitudes, and the symbol legend of the nodal moments.
#pragma once

#include "framework/core/String.h"

class CQorinFile;
struct SlopeDeflectionResult;

// Element k (0 to 63) of a section's slope-deflection record, in the order of the stored
// coefficients: load terms, rotations, nodal moments, end shears, reactions, span moments,
// extreme positions, axial terms. An index outside the record gives 0.
double SlopeResultValue(const SlopeDeflectionResult& record, int k);

// The operator before a term of a sum that the report prints as its magnitude. The formula
// expects the term (the value it adds to the sum) to be negative or positive, as the frame's
// solution under external pressure makes it, and writes "－" or "＋" (nothing at the head of a
// bracket for a positive term). A stored term of the other sign gets its own operator, so the
// printed sum still equals the stored one; a zero term keeps the expected operator.
CString TermOperator(double term, BOOL expectNegative, BOOL atHead = FALSE);

// CQorinFile::FormatValue of the magnitude of x.
CString MagnitudeText(LPCTSTR format, double x);

// The five legend lines of nodal moments, load terms, rotations, deflection angles and lateral
// pressure.
void WriteNodalMomentLegend(CQorinFile& f);
