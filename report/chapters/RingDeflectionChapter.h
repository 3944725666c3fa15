// The chapter "補強材の設計" with its section "たわみ量の照査": the deflection of the
// reinforcement ring on the long side of every outer-frame section of a rectangular shaft that
// has a ring, against the allowable deflection L/200. The joint and joint-plate chapters
// continue the chapter with sections of their own.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteRingDeflectionChapter(CQorinFile& f, const ChapterColumns& columns);
