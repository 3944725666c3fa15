// What a member must be to stand, as the calculation designs and checks it and the pages refuse
// what breaks it: the stacks of a level's wale and struts, and an allowable stress that carries
// nothing. Where the members stand is calc/MemberLayout.h. Inline, no state.
#pragma once

#include <algorithm>

// ---- the stacks of one strut level ---------------------------------------------------------------

// A level's wale is stacked at least as often as the struts it holds: each strut of the stack
// bears on a wale of its own.
inline bool WaleStackHoldsStruts(int waleCount, int strutCount) { return waleCount >= strutCount; }

// The two sides of that rule for a design that chooses one stack while the other stands: the
// fewest wales that hold struts stacked strutCount times (one at least), and the most struts, up
// to maxStack, that a wale stacked waleCount times holds.
inline int FewestWalesHolding(int strutCount) { return std::max(1, strutCount); }
inline int MostStrutsHeld(int waleCount, int maxStack) { return std::min(maxStack, waleCount); }

// ---- allowable stresses --------------------------------------------------------------------------

// An allowable stress that rounds to 0.0: the member is so slender that it carries no axial
// force. A check against it fails whatever the load, without a value that would divide by it.
inline bool IsZeroAllowableStress(double allowable) { return !(allowable > 0); }
