// The item texts of the catalogue pickers, the same in every combo and list: an item's index
// is the catalogue index, so a stored index selects its item directly.
#pragma once

#include <vector>

#include "framework/core/String.h"

namespace PickerCatalogue {
enum Value : int { LinerPlates = 0, SteelSections = 1 };
}

// One text per entry of the catalogue, in catalogue order: a liner plate by its thickness
// ("%3.1f", mm), a steel section by its name padded to 20 and its height ("%-20s H-%3.0f").
// Any other catalogue gives no texts.
std::vector<CString> CatalogueLabels(int catalogue);

// The ring-pitch steps "0.5", "1.0", "1.5", "2.0" (m): item k stands for (k + 1) × 0.5.
std::vector<CString> HalfStepLabels();
