// The chapter "腹起しの設計": the wale of every strut level installed in every construction
// step chosen for the report, as a beam on its struts loaded by the vertical beams: figure,
// loads, reactions and moments, the largest section forces and the stress check.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteWaleChapter(CQorinFile& f, const ChapterColumns& columns);

// a / x, and 0 when |x| < kZeroDivisor (1e-10, model/Tolerance.h).
double SafeRatio(double a, double x);

// Tables of the step and level the chapter is writing (its loops set them), at margin 10.
// The frame's reactions at the vertical beams as multiples of the design pressure, and the
// loads they put on the wale.
void WriteWaleReactionTable(CQorinFile& f);
// The wale's reactions at the struts.
void WriteWaleStrutReactionTable(CQorinFile& f);
// The wale's moments at the vertical beams.
void WriteWaleSupportMomentTable(CQorinFile& f);
