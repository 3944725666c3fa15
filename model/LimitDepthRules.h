// The limit-depth page's rules over its table, as its OK applies them: the page, the open and the
// recalculation judge a table by this one function, so that a table the page refuses never
// stands beside valid results and a table it takes is never refused elsewhere.
//
// The page opens by resetting every member of its ten rows that the catalogue loaded now no
// longer holds (ResetUnloadedMembers) and clears the results when it resets one: a stored row it
// would change is refused before any other rule, whether in use or not. Only the table's own rows
// count: the automatic design's candidates touch no result.
//
// A table is read as the page reads its grid: rows in use run from the first row down to the first
// row with nothing in it, and every row after that must be empty too. A pitch counts only beside a
// ring (the page shows no pitch without one, and empties it when it reads the grid).
#pragma once

#include "calc/Records.h"
#include "framework/core/String.h"

enum class LimitDepthFault {
    None,
    MemberNotInCatalogue, // a plate or a ring the catalogue loaded now does not hold
    NoLinerPlate,        // a row in use without its liner plate (a ring alone)
    NoRingPitch,         // a ring without its pitch
    PitchOutOfRange,     // a ring pitch outside the page's range
    ValuesAfterEmptyRow, // a plate or a ring after the first empty row
};

// The column of the page's grid a fault is shown in.
enum class LimitDepthColumn { Plate = 1, Ring = 2, Pitch = 3 };

struct LimitDepthCheck {
    LimitDepthFault fault = LimitDepthFault::None;
    int row = 0;  // the row (0-based) the fault is shown on: for values after an empty row, the first such row
    LimitDepthColumn column = LimitDepthColumn::Plate;
};

// The page's rules over the kLimitDepthRows rows of a table, in the order its OK applies them:
// the first that fails. An empty table passes. Reads the catalogues loaded now.
LimitDepthCheck CheckLimitDepthRows(const LimitDepthRow* rows);

// The page's message for a fault.
CString LimitDepthFaultText(LimitDepthFault fault);
