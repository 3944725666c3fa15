// The chapter "コンクリートの応力照査": the levelling concrete at the bottom of the shaft checked
// as a strut pinned at both ends, once for every construction step that puts it in place.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteLevellingConcreteChapter(CQorinFile& f, const ChapterColumns& columns);
