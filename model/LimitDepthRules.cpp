/*
 * Checks the limit-depth table in three passes and returns the first fault with its row and grid
 * column. The first pass runs over all rows for members the catalogue no longer holds. The second
 * runs over the rows in use, down to the first empty one. The third checks that no row after that
 * empty one holds a plate or a ring.
 */
#include "model/LimitDepthRules.h"

#include <cmath>

#include "calc/TableLimits.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/Tolerance.h"

namespace {

LimitDepthCheck Fault(LimitDepthFault fault, int row, LimitDepthColumn column)
{
    LimitDepthCheck c;
    c.fault = fault;
    c.row = row;
    c.column = column;
    return c;
}

// A ring section index of -1 means no ring.
bool HasRing(const LimitDepthRow& row) { return row.ringSection != -1; }

// A pitch typed in a cell shows its ring's pitch; a stored one beside no ring is none.
bool HasPitch(const LimitDepthRow& row) { return HasRing(row) && std::fabs(row.ringPitch) >= kEnteredFineMagnitude; }

// A stored pitch beside no ring does not count, so a row holding only such a pitch is empty.
bool IsEmpty(const LimitDepthRow& row) { return row.linerPlate == -1 && !HasRing(row) && !HasPitch(row); }

}  // namespace

LimitDepthCheck CheckLimitDepthRows(const LimitDepthRow* rows)
{
    for (int k = 0; k < kLimitDepthRows; ++k) {
        // ResetUnloadedMembers works on a copy, so comparing the copy's plate with the stored one
        // tells which column was reset; if the plate is unchanged, the ring was reset.
        LimitDepthRow opened = rows[k];
        if (!ResetUnloadedMembers(opened)) continue;
        const bool plate = opened.linerPlate != rows[k].linerPlate;
        return Fault(LimitDepthFault::MemberNotInCatalogue, k, plate ? LimitDepthColumn::Plate : LimitDepthColumn::Ring);
    }
    int i = 0;
    for (; i < kLimitDepthRows && !IsEmpty(rows[i]); ++i) {
        const LimitDepthRow& row = rows[i];
        if (row.linerPlate == -1) return Fault(LimitDepthFault::NoLinerPlate, i, LimitDepthColumn::Plate);
        if (HasRing(row) && !HasPitch(row)) return Fault(LimitDepthFault::NoRingPitch, i, LimitDepthColumn::Pitch);
        if (!IsLimitDepthRowPitchAccepted(row)) return Fault(LimitDepthFault::PitchOutOfRange, i, LimitDepthColumn::Pitch);
    }
    // Starts past the first empty row and does nothing when every row is in use. Pitches are not
    // read here because a pitch without a ring does not count.
    for (int j = i + 1; j < kLimitDepthRows; ++j) {
        const LimitDepthRow& row = rows[j];
        if (row.linerPlate != -1) return Fault(LimitDepthFault::ValuesAfterEmptyRow, j, LimitDepthColumn::Plate);
        if (HasRing(row)) return Fault(LimitDepthFault::ValuesAfterEmptyRow, j, LimitDepthColumn::Ring);
    }
    return {};
}

CString LimitDepthFaultText(LimitDepthFault fault)
{
    switch (fault) {
    case LimitDepthFault::None: break;
    case LimitDepthFault::MemberNotInCatalogue: return kMembersResetNotice;
    case LimitDepthFault::NoLinerPlate: return "\"ﾗｲﾅｰ板厚\" が入力されていません。";
    case LimitDepthFault::NoRingPitch: return "\"間隔\" が入力されていません。";
    case LimitDepthFault::PitchOutOfRange: return kLimitDepthPitchField.refusal;
    case LimitDepthFault::ValuesAfterEmptyRow: return "未入力行の後に数値が入力されています。";
    }
    return CString();
}
