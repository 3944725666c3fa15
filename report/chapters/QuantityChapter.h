// The chapter "数量概算表": the bill of quantities that the shape drawing counted while it was
// written (model/QuantityTally.h): liner plates by type and thickness, assembly bolts, corner
// angles, reinforcement-ring segments, joint plates and bolts, vertical beams, wales and struts.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteQuantityChapter(CQorinFile& f, const ChapterColumns& columns);
