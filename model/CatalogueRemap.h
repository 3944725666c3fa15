// After the user reorders or shortens a member catalogue, the project's stored catalogue
// indices are moved along, so that every input still names the member it named before.
// newIndexOf[old] is the row an old catalogue row went to, or -1 when it was deleted.
//
// An input whose member was deleted no longer names any member (-1) and its page counts as not
// done, with the results from its stage on cleared: the user chooses the member again there.
// A deleted candidate of an automatic design just leaves its list. Which results a member typed
// over or moved leaves out of date is the verdict's to judge (stages/StoredResultsVerdict.h).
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
