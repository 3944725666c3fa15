// The chapter "曲げ圧縮力に対する検討" of a circular shaft: the ring's largest bending moment
// with an initial radial deflection of 1 % of the radius, the axial force and the critical
// buckling load, then per outer-frame section the stresses of the liner plate and ring.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteRingBendingChapter(CQorinFile& f, const ChapterColumns& columns);
