// The pieces both oval frame chapters (with and without vertical beams) write alike.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;
struct BendingStressWording;

// The chapter heading "曲げ圧縮力に対する検討", the two lines that introduce the frame and the
// frame's notation figure "ZuMageA.dxf".
void WriteOvalFrameOpening(CQorinFile& f);

// The check of one outer-frame section on its only side: with compression judged with bending
// the interaction checks of liner plate and ring, which carry their own verdicts; otherwise the
// stress check of liner plate and ring in the chapter's wording, with the danger sentence of a
// failing section.
void WriteOvalSectionCheck(CQorinFile& f, const ChapterColumns& columns, int section,
                           const BendingStressWording& wording);
