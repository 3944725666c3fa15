// The quantity tally: what one shape drawing counted of liner plates, bolts, corner angles,
// reinforcement-ring segments with their joint plates and bolts, vertical beams, wales and
// struts. The shape drawing fills it (CShapeFigure::TallyQuantities) and the report's
// quantity chapter prints it. It is not saved with the project.
//
// A table of rows is used from row 0 without gaps; the first free row ends the used rows.
#pragma once

#include "calc/TableLimits.h"
#include "framework/core/String.h"

constexpr int kTallyRows = 50;
constexpr int kTallyPlateRows = 21;
constexpr int kTallyThicknessColumns = 50;

// One member row: free when its length is 0.
struct MemberTallyRow {
    CString name;
    double H = 0.0, B = 0.0, t1 = 0.0, t2 = 0.0;  // mm
    double length = 0.0;                           // mm
};

// One joint-plate row: free when its thickness is 0 (all mm).
struct JointPlateTallyRow {
    int unused = 0;
    double width = 0.0;
    double thickness = 0.0;
    double spare = 0.0;
    double length = 0.0;
};

// One joint-bolt row: free when its diameter is 0.
struct JointBoltTallyRow {
    int diameter = 0;       // mm
    int length = 0;         // mm
    int boltsPerPlate = 0;
    double spare = 0.0;
};

// Wale and strut lengths (mm) per strut level, written by section 1-1 of the drawing.
extern double g_TallyWaleLengths[kMaxWaleStrutLevels];
extern double g_TallyStrutLengths[kMaxWaleStrutLevels];

// Plates by row (QuantityRowIndex) and thickness column; the distinct thicknesses met.
extern double g_TallyPlateThicknesses[kTallyThicknessColumns];
extern int g_TallyPlateCounts[kTallyPlateRows][kTallyThicknessColumns];

// Assembly bolts by plate thickness class, ring-joint bolts and corner angles.
extern int g_BoltsM16x30;
extern int g_BoltsM16x35;
extern int g_BoltsM16x45;
extern int g_BoltsM16x45Ring;
extern int g_CornerAngleCount;

extern MemberTallyRow g_TallyRingRows[kTallyRows];
extern int g_TallyRingCounts[kTallyRows];
extern MemberTallyRow g_TallyVerticalBeamRow;
extern int g_TallyVerticalBeamCount;
extern MemberTallyRow g_TallyWaleRows[kTallyRows];
extern int g_TallyWaleCounts[kTallyRows];
extern MemberTallyRow g_TallyStrutRows[kTallyRows];
extern int g_TallyStrutCounts[kTallyRows];
extern JointPlateTallyRow g_TallyJointPlateRows[kTallyRows];
extern int g_TallyJointPlateCounts[kTallyRows];
extern JointBoltTallyRow g_TallyJointBoltRows[kTallyRows];
extern int g_TallyJointBoltCounts[kTallyRows];

// The plate row of a piece: SP of s pitches 10 - s (s = 1..10), CP 10/8/6 rows 10-12, JP
// 10/8/6 rows 13-15, LP 10/8/6/4 rows 16-19, corner angle (kind 5) row 20; -1 for any other.
int QuantityRowIndex(int kind, int size);

// Zeroes the numbers of every table and counter; member rows keep their names (a row is free
// by its length). The wale and strut lengths are left alone.
void ClearQuantityTally();
// ClearQuantityTally and the wale and strut lengths: nothing of an earlier drawing remains.
void ResetQuantityTally();
