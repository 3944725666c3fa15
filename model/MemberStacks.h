// The rules the wale and strut pages hold for one strut level: a member and a stacked count in
// each, and the two stacks in step, the wale stack never below the strut stack
// (WaleStackHoldsStruts, which the automatic designs keep too). Each page holds that last rule
// from its own side; the recalculation holds both.
#pragma once

#include "calc/Records.h"

// What keeps a level's wale from standing on the wale page, in the order the page names it.
enum class WaleRowFault {
    None,
    NoMember,         // "使用部材" not entered
    NoCount,          // "重ね数" not entered
    BelowStrutStack,  // fewer wales stacked than struts
};
WaleRowFault FindWaleRowFault(const WaleStrutLevel& level);

// What keeps a level's strut from standing on the strut page; the wale stack only counts where
// wales are used.
enum class StrutRowFault {
    None,
    NoMember,         // "使用部材" not entered
    NoCount,          // "重ね数" not entered
    AboveWaleStack,   // more struts stacked than wales
};
StrutRowFault FindStrutRowFault(const WaleStrutLevel& level, int noWales);
