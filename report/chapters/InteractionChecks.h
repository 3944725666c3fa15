// The checks of one outer-frame section and side under combined axial compression and bending,
// written inside the frame chapters: the liner plate first, then, for a section with a
// reinforcement ring, the ring. Each prints the slenderness, the allowable compressive stress
// of its formula case (with the increase of a temporary structure), the interaction formula
// with the section's numbers, the stored judgement value and verdict, and a short legend.
//
// Both follow the chapter form: the writer, the chapter's columns unchanged, then the section
// (from 0) and the CheckSide.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// Side 1 starts on a new page; a rectangular frame heads each side. For a section with a ring
// it states the sharing rule and writes the member-property table first.
void WriteLinerPlateCheck(CQorinFile& f, const ChapterColumns& columns, int section, int side);
// Written right after the liner-plate check, for a section with a ring only.
void WriteReinforcementCheck(CQorinFile& f, const ChapterColumns& columns, int section, int side);
// The section values and shares of the liner plate (row "LP") and the ring (row "H").
void WriteMemberPropertyTable(CQorinFile& f, const ChapterColumns& columns, int section);
