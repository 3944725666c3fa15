/*
 * Names the first unmet rule of one level. The rules are checked in this order: a member entered
 * (-1 meaning none), then a non-zero count, then the two stacks compared through
 * WaleStackHoldsStruts.
 */
#include "model/MemberStacks.h"

#include "calc/MemberRules.h"

WaleRowFault FindWaleRowFault(const WaleStrutLevel& level)
{
    if (level.waleSection == -1) return WaleRowFault::NoMember;
    if (level.waleCount == 0) return WaleRowFault::NoCount;
    if (!WaleStackHoldsStruts(level.waleCount, level.strutCount)) return WaleRowFault::BelowStrutStack;
    return WaleRowFault::None;
}

StrutRowFault FindStrutRowFault(const WaleStrutLevel& level, int noWales)
{
    if (level.strutSection == -1) return StrutRowFault::NoMember;
    if (level.strutCount == 0) return StrutRowFault::NoCount;
    // Where noWales is set, the wale count is never compared.
    if (!noWales && !WaleStackHoldsStruts(level.waleCount, level.strutCount)) return StrutRowFault::AboveWaleStack;
    return StrutRowFault::None;
}
