// After the user reorders or shortens a member catalogue, the project's stored catalogue
// indices are moved along, so that every input still names the member it named before.
// newIndexOf[old] is the row an old catalogue row went to, or -1 when it was deleted. An input
// whose member was deleted is given an index beyond every catalogue (kDeletedMember), so that
// its page resets it with its own message when it opens and no calculation, figure or report
// reads another member in its place. A deleted candidate of an automatic design just leaves
// its list.
#pragma once

#include <vector>

#include "framework/core/Types.h"

constexpr int kDeletedMember = 9999;

// TRUE when any stored index changed.
BOOL RemapLinerPlateIndices(const std::vector<int>& newIndexOf);
BOOL RemapSteelSectionIndices(const std::vector<int>& newIndexOf);
