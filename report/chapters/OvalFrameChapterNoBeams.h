// The chapter "曲げ圧縮力に対する検討" of an oval shaft without vertical beams: the closed oval
// frame with its closed-form section forces in terms of k = l/r, the section-force diagram and,
// per outer-frame section, the section forces and either the stress check of liner plate and
// ring or, when compression is judged with bending, the interaction checks.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteOvalFrameChapterNoBeams(CQorinFile& f, const ChapterColumns& columns);
