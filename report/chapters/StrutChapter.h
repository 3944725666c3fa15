// The chapter "切梁の設計": the strut of every strut level installed in every construction step
// chosen for the report, as a pin-ended compression member: its axial force, the allowable
// compressive stress by slenderness (with the increase of a temporary structure), and the
// stress check of the member.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteStrutChapter(CQorinFile& f, const ChapterColumns& columns);
