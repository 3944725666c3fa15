// The section "継手板の検討" of the reinforcement-ring chapter: the effective area and the
// section modulus of the joint plates of every outer-frame section with a ring, then the
// interaction of axial force and bending at the joint for the long and the short side.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteJointPlateChapter(CQorinFile& f, const ChapterColumns& columns);
