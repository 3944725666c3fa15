/*
 * Holds the storage of the quantity tally, maps a plate piece's kind and size to its row in the
 * plate table, and zeroes the tally. ClearQuantityTally empties every count and row but keeps the
 * per-level wale and strut lengths; ResetQuantityTally clears those as well.
 */
#include "model/QuantityTally.h"

#include <algorithm>

double g_TallyWaleLengths[kMaxWaleStrutLevels];
double g_TallyStrutLengths[kMaxWaleStrutLevels];
double g_TallyPlateThicknesses[kTallyThicknessColumns];
int g_TallyPlateCounts[kTallyPlateRows][kTallyThicknessColumns];
int g_BoltsM16x30;
int g_BoltsM16x35;
int g_BoltsM16x45;
int g_BoltsM16x45Ring;
int g_CornerAngleCount;
MemberTallyRow g_TallyRingRows[kTallyRows];
int g_TallyRingCounts[kTallyRows];
MemberTallyRow g_TallyVerticalBeamRow;
int g_TallyVerticalBeamCount;
MemberTallyRow g_TallyWaleRows[kTallyRows];
int g_TallyWaleCounts[kTallyRows];
MemberTallyRow g_TallyStrutRows[kTallyRows];
int g_TallyStrutCounts[kTallyRows];
JointPlateTallyRow g_TallyJointPlateRows[kTallyRows];
int g_TallyJointPlateCounts[kTallyRows];
JointBoltTallyRow g_TallyJointBoltRows[kTallyRows];
int g_TallyJointBoltCounts[kTallyRows];

// Kinds 1 and 2 share the 10/8/6 mapping and differ only by their base row. For example, kind 3
// with size 4 gives 10 − 4 = row 6, and kind 2 with size 8 gives 13 + 1 = row 14. Row 20 is the
// last of the kTallyPlateRows (21) rows.
int QuantityRowIndex(int kind, int size)
{
    switch (kind) {
    case 3:
        // Size 1 gives row 9 and size 10 gives row 0, so kind 3 fills rows 0–9; any size outside
        // 1..10 gives -1.
        return (size >= 1 && size <= 10) ? 10 - size : -1;
    case 1:
    case 2: {
        int base = kind == 1 ? 10 : 13;
        if (size == 10) return base;
        if (size == 8) return base + 1;
        if (size == 6) return base + 2;
        return -1;
    }
    case 4:
        if (size == 10) return 16;
        if (size == 8) return 17;
        if (size == 6) return 18;
        if (size == 4) return 19;
        return -1;
    case 5:
        return 20;
    default:
        return -1;
    }
}

namespace {

void ClearMemberTallyRows(MemberTallyRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        // A length of 0 is what frees the row; the sizes are zeroed with it, and the name string
        // is not touched.
        rows[i].H = rows[i].B = rows[i].t1 = rows[i].t2 = rows[i].length = 0.0;
    }
}

}  // namespace

void ClearQuantityTally()
{
    std::fill_n(g_TallyPlateThicknesses, kTallyThicknessColumns, 0.0);
    // The 2-D table is contiguous, so one fill from its first element covers all 21 × 50 = 1050
    // counts.
    std::fill_n(&g_TallyPlateCounts[0][0], kTallyPlateRows * kTallyThicknessColumns, 0);
    g_BoltsM16x30 = g_BoltsM16x35 = g_BoltsM16x45 = g_BoltsM16x45Ring = g_CornerAngleCount = 0;
    ClearMemberTallyRows(g_TallyRingRows, kTallyRows);
    // The single vertical-beam row is passed as a one-element table.
    ClearMemberTallyRows(&g_TallyVerticalBeamRow, 1);
    ClearMemberTallyRows(g_TallyWaleRows, kTallyRows);
    ClearMemberTallyRows(g_TallyStrutRows, kTallyRows);
    std::fill_n(g_TallyRingCounts, kTallyRows, 0);
    std::fill_n(g_TallyWaleCounts, kTallyRows, 0);
    std::fill_n(g_TallyStrutCounts, kTallyRows, 0);
    g_TallyVerticalBeamCount = 0;
    // A default-constructed row has every member at 0, and a thickness of 0 marks it free.
    std::fill_n(g_TallyJointPlateRows, kTallyRows, JointPlateTallyRow());
    std::fill_n(g_TallyJointPlateCounts, kTallyRows, 0);
    std::fill_n(g_TallyJointBoltRows, kTallyRows, JointBoltTallyRow());
    std::fill_n(g_TallyJointBoltCounts, kTallyRows, 0);
}

void ResetQuantityTally()
{
    ClearQuantityTally();
    // Only the reset clears these per-level lengths; ClearQuantityTally alone leaves them.
    std::fill_n(g_TallyWaleLengths, kMaxWaleStrutLevels, 0.0);
    std::fill_n(g_TallyStrutLengths, kMaxWaleStrutLevels, 0.0);
}
