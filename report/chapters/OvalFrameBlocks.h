// The blocks of the oval frame chapter on vertical beams after its nodal moments, in the
// chapter's order. n is the count of vertical beams per side (2 to 14); every value is a
// coefficient of the lateral pressure stored by the calculation.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// "材端せん断力" and "支点反力、軸力", closed by a blank line (n < 11) or a page feed.
void WriteOvalShearsAndReactions(CQorinFile& f, int n);
// "支点間曲げモーメント" and "断面力図", with a page feed after the figure for n > 8.
void WriteOvalSpanMoments(CQorinFile& f, int n);
// "応力度照査": every outer-frame section.
void WriteOvalFrameStressCheck(CQorinFile& f, const ChapterColumns& columns);
