// The chapter "縦梁の設計": the vertical beam of every construction step chosen for the report,
// as a beam on its strut levels: figure, load at every support point, span moments, the span
// with the largest moment and its polynomials, and the stress check of the member.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteVerticalBeamChapter(CQorinFile& f, const ChapterColumns& columns);

// Tables of the step the chapter is writing (its step loop sets it; step 1 outside the loop),
// at `margin`.
// Pressure, coefficient, load and reaction at the support points 1 .. spans + 1.
void WriteBeamLoadTable(CQorinFile& f, int margin);
// The same from the beam's free top end (point 0) on, when the beam starts above its first
// support; the top end has no reaction.
void WriteBeamLoadTableFromTop(CQorinFile& f, int margin);
// The extreme moment of every span and its position.
void WriteBeamSpanMomentTable(CQorinFile& f, int margin);
// The load, shear and moment polynomials of the load piece that holds the largest moment.
void WriteBeamPolynomialTable(CQorinFile& f, int margin);
