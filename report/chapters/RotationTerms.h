// The rotation-angle equations of the oval frame on n vertical beams per side (2 to 14): the
// closed-form solution φ_k (k = 1 … ⌊n/2⌋, per unit lateral pressure) with its integer
// coefficients for the current n and the stored values. Each writer writes one equation at the
// equation margin; the chapter calls writer k only when n > 2k − 1 (writer 1 always).
#pragma once

#include "framework/core/String.h"
#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteRotationTerm1(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm2(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm3(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm4(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm5(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm6(CQorinFile& f, const ChapterColumns& columns);
void WriteRotationTerm7(CQorinFile& f, const ChapterColumns& columns);

// The coefficient texts of n beams per side: the numerator of the node-1 term, its
// denominator (empty for n = 2 and 3, reduced for n = 5) and, for node k = 2 … ⌊n/2⌋, the
// numerator and the common denominator of φ_k/φ_1. Empty texts for a count outside 2 to 14.
struct RotationCoefficients {
    CString node1Numerator;
    CString node1Denominator;
    CString numerator[8];  // [k], k = 2 … 7
    CString denominator;
};
RotationCoefficients RotationCoefficientsFor(int n);
