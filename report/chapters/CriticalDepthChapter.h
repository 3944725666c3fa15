// The limit-depth table "限界深度表": for each combination of liner plate and reinforcement ring
// entered for the limit depth, the depth down to which it holds with the lateral pressure and
// the allowable external pressure there. Written as the section "限界深度の算出" of the
// structural calculation and again inside the summary.
#pragma once

#include "framework/core/Types.h"
#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// The section form (inSummary FALSE: heading, blank line, title at 8) or the summary form
// (inSummary TRUE: the title alone, at 3 for a rectangular shaft, else at 8), then the table.
void WriteCriticalDepthChapter(CQorinFile& f, const ChapterColumns& columns, BOOL inSummary);

// The table alone at margin 8, followed by one blank line.
void WriteCriticalDepthTable(CQorinFile& f, BOOL inSummary);

// The rows in use: the leading rows up to the first whose liner plate is -1, at most ten.
int CriticalDepthRowCount();
