// CSectionList: an extended-selection list of candidates from a member catalogue or of ring
// pitches. Items are appended in catalogue order to an unsorted list, so item index and
// catalogue index are the same (see CatalogueLabels.h for the texts).
#pragma once

#include "framework/ui/ListBox.h"

class CSectionList : public CListBox {
public:
    // Appends one item per catalogue entry as CSectionCombo::FillCatalog does, then selects
    // each of the count indices in selected; -1 and indices beyond the items select nothing.
    void FillCatalog(const int* selected, int count, int catalogue);
    // Appends "0.5", "1.0", "1.5", "2.0", then selects for each of the count values (m) the
    // step at or below it: 0.75 selects "0.5", 2.4 "2.0"; below 0.5 or from 2.5 nothing.
    void FillHalfSteps(const double* values, int count);
};
