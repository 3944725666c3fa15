// The blocks of the rectangular frame chapter, in the chapter's order. n is the count of
// vertical beams per long side (0, 1 or 2).
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// The load terms and nodal moments (n = 1 or 2) and, for the legend, their symbols.
void WriteRectNodalMoments(CQorinFile& f, int n);
// "支点反力、軸力" and "支点間曲げモーメント" (n ≠ 0).
void WriteRectSupportsAndSpans(CQorinFile& f, int n);
// "断面力図" and "応力度照査" of every outer-frame section.
void WriteRectFrameStressCheck(CQorinFile& f, const ChapterColumns& columns, int n);
