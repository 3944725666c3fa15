// The chapter "外枠の設計" with its section "座屈に対する検討": the buckling check of every
// outer-frame section of a circular or oval shaft as a ring under uniform external pressure.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteRingBucklingChapter(CQorinFile& f, const ChapterColumns& columns);
