// After the user reorders or shortens a member catalogue, the project's stored catalogue
// indices are moved along, so that every input still names the member it named before.
// newIndexOf[old] is the row an old catalogue row went to, or -1 when it was deleted.
//
// An input whose member was deleted no longer names any member (-1) and its page counts as not
// done, with the results from its stage on cleared: the user chooses the member again there.
// A deleted candidate of an automatic design just leaves its list.
#pragma once

#include <vector>

#include "calc/CatalogueRecords.h"
#include "framework/core/Types.h"

// Inputs that named a deleted member and were reset.
namespace ResetMembers {
enum : unsigned { OuterFrame = 1, LimitDepth = 2, VerticalBeam = 4, Wales = 8, Struts = 16 };
}

struct CatalogueRemap {
    BOOL changed = FALSE;  // some stored index changed
    unsigned reset = 0;    // ResetMembers bits
};

CatalogueRemap RemapLinerPlateIndices(const std::vector<int>& newIndexOf);
CatalogueRemap RemapSteelSectionIndices(const std::vector<int>& newIndexOf);

// A member that keeps its row but not its values (a thickness, a section modulus typed over)
// leaves every result computed from it out of date, the limit-depth table too. The rows by their
// new index whose values differ from those of the row they came from, read before the catalogue
// is replaced; a row new to the catalogue counts as changed.
std::vector<bool> ChangedLinerPlates(const std::vector<int>& newIndexOf, const LinerPlate* newRows, int newCount);
std::vector<bool> ChangedSteelSections(const std::vector<int>& newIndexOf, const SteelSection* newRows, int newCount);

// After the remap: the inputs naming a changed row keep their member and their pages stay done,
// but the results from their stage on are cleared. TRUE when a valid result was cleared.
BOOL ClearResultsOfChangedLinerPlates(const std::vector<bool>& changed);
BOOL ClearResultsOfChangedSteelSections(const std::vector<bool>& changed);
