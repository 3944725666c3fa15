// Catalogue values printed by the list and summary tables through a stored catalogue index.
//
// A project keeps the indices of the members it chose. An index of -1 (nothing chosen) or one
// beyond the catalogue loaded now has no entry to print: the table shows the member as
// unchosen ("－") instead of reading a row that is not there.
#pragma once

#include "framework/core/String.h"

struct SteelSection;

// The text of a member that has no catalogue entry.
extern const char* const kUnchosenMember;

// The loaded steel section of an index, or null.
const SteelSection* LoadedSteelSection(int index);

// A liner plate's thickness in `format`, or kUnchosenMember.
CString LinerPlateThicknessText(int index, LPCTSTR format);
// A steel section's height H in `format`, or kUnchosenMember.
CString SteelHeightText(int index, LPCTSTR format);
// A steel section's name, or kUnchosenMember.
CString SteelNameText(int index);
// The catalogue number of an index ("%2d" of index + 1), or kUnchosenMember.
CString LinerPlateNumberText(int index);
CString SteelNumberText(int index);
