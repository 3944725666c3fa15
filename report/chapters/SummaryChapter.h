// The chapter "一覧表": the verdicts of the whole design in compact tables, one row per
// outer-frame section, construction step or strut level, then the limit-depth table. A value
// that fails its check is printed with a leading "*".
//
// The outer-frame tables compare the stored stresses with their allowable values as the
// calculation does (a value equal to its limit passes; the liner plate against σLa, the ring
// against σHa); the judgement values and the member tables follow the stored pass flags.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteSummaryChapter(CQorinFile& f, const ChapterColumns& columns);

// Outer-frame tables, at margin 8.
void WriteSummaryBucklingTable(CQorinFile& f);
void WriteSummaryBendingTable(CQorinFile& f);
void WriteSummaryJudgementTable(CQorinFile& f);
void WriteSummaryCompressionTable(CQorinFile& f);
void WriteSummaryFrameForceTable(CQorinFile& f);
// Reinforcement-ring tables of a rectangular shaft without vertical beams, at margin 3.
void WriteSummaryJointPlateTable(CQorinFile& f);
void WriteSummaryJointBoltTable(CQorinFile& f);
void WriteSummaryDeflectionTable(CQorinFile& f);
// Member tables of a shaft on vertical beams, at margin 8.
void WriteSummaryVerticalBeamTable(CQorinFile& f);
void WriteSummaryWaleTable(CQorinFile& f);
void WriteSummaryStrutTable(CQorinFile& f);
void WriteSummaryConcreteTable(CQorinFile& f);
