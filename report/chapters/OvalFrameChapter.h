// The chapter "曲げ圧縮力に対する検討" of an oval shaft whose outer frames rest on vertical
// beams (n = 2 to 14 per straight side): the frame solved by the slope-deflection method,
// printed as coefficients of the lateral pressure (load terms, rotation angles, nodal moments,
// member-end shears, support reactions and axial force, span moments, the section-force
// figure), then per outer-frame section its force tables, maximum forces and stress check.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteOvalFrameChapter(CQorinFile& f, const ChapterColumns& columns);

// The count of vertical beams per side the chapter writes, or 0 when the model holds a count
// outside 2 to 14 (the chapter then writes its opening only).
int OvalFrameBeamCount();
