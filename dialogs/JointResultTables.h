// The tables of the reinforcement-ring joints, one row per outer-frame section under two header
// rows, only sections with a ring carrying joint values: the joint result page fills them for
// the plates and bolts of its opener, the results overview for the stored ones, through the same
// functions. Each table lays out its own columns from column 2 on and fills them; sizing the
// grid and clearing what another table left are the caller's.
#pragma once

#include "calc/Records.h"
#include "calc/ResultRecords.h"
#include "framework/ui/Gdi.h"

class CInputGrid;

// The sections, their joints and the checks computed for them, count entries each.
struct JointResultRows {
    int count;
    const OuterFrame* frames;  // a section whose ringSection is -1 has no ring and no joint
    const JointPlate* plates;
    const JointBolts* bolts;
    const JointPlateCheck* plateChecks;
    const JointBoltCheck* boltChecks;
};

// Columns 0 and 1: the section's number (in numberFormat) and depth; every cell read-only.
void FillJointSectionColumns(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows,
                             LPCTSTR numberFormat);

// The plate's size, then per side (long, short) the joint's axial force, moment and judgement
// value, red when that side fails.
void FillJointPlateTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows);

// The bolts' count and area, the forces of both sides, their shear stresses (red when that side
// fails; a negative one shown with its sign and red) and the allowable one, the stresses
// stressWidth characters wide with one decimal (the allowable one with more where it has them).
void FillJointBoltTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows, int stressWidth);

// The ring's deflection, red above the allowable one beside it; "----" without a ring.
void FillDeflectionTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows);
