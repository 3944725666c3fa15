// The chapter "外枠の設計" / "外枠の断面力の検討" of a rectangular shaft: the outer frame as a
// closed rectangular rigid frame, either free between its corners (closed-form section forces)
// or resting on one or two vertical beams per long side (slope-deflection method), printed as
// coefficients of the lateral pressure; then the section-force figure and, per outer-frame
// section, its forces, maximum forces and the interaction checks of both sides.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteRectFrameChapter(CQorinFile& f, const ChapterColumns& columns);

// One vertical beam per side standing in the middle of the long side (within 1e-5 m): the
// frame is then symmetric about the beam as well. Two beams are never taken for this case.
bool IsSymmetricRectFrame();
