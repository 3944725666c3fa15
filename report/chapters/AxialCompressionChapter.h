// The chapter "圧縮力に対する検討": per outer-frame section the axial force from the design
// lateral pressure, its share between liner plate and reinforcement ring by their areas, and
// the stresses against the allowable stresses. An oval frame without vertical beams shows the
// different axial forces of its arcs and straight sides.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteAxialCompressionChapter(CQorinFile& f, const ChapterColumns& columns);
