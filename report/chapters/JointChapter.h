// The section "継手部" of the reinforcement-ring chapter of a rectangular shaft: for every
// outer-frame section with a ring and for the long and the short side, where the ring's joint
// is placed (near the zero of the frame moment on the liner plate's bolt-hole pitch, or at
// mid-span), the adopted joint positions with their moments, the forces the joint carries, and
// the shear check of the joint bolts.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteJointChapter(CQorinFile& f, const ChapterColumns& columns);

// The adopted joint positions of outer-frame section `section` on the side the joint chapter
// is writing (its side loop sets it), with the frame moment at each. The indent and table
// margin are not read; returns 0.
int WriteJointPositionTable(CQorinFile& f, int indent, int tableMargin, int section);
