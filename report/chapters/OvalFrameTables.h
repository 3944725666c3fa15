// The section-force tables of one outer-frame section of an oval frame on vertical beams, in
// the section's force units: nodal moments with member-end shears (n rows), support reactions
// (⌈n/2⌉ rows) and span moments with the positions of their extremes (⌊n/2⌋ + 1 rows). Each is
// written at the chapter's indent and followed by a blank line.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteNodalMomentTable(CQorinFile& f, const ChapterColumns& columns, int section);
void WriteReactionTable(CQorinFile& f, const ChapterColumns& columns, int section);
void WriteSpanMomentTable(CQorinFile& f, const ChapterColumns& columns, int section);
