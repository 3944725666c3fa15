// CSectionCombo: a drop-down list for one choice from a member catalogue or of a ring pitch.
// The items are appended in catalogue order to an unsorted combo, so the item index is the
// catalogue index (see CatalogueLabels.h for the texts).
#pragma once

#include "framework/ui/ComboBox.h"

class CSectionCombo : public CComboBox {
public:
    // Appends one item per entry of the catalogue (PickerCatalogue: 0 liner plates, 1 steel
    // sections), without clearing, then selects item selIndex (-1 or an index beyond the items
    // selects nothing).
    void FillCatalog(int selIndex, int catalogue);
    // Appends "0.5", "1.0", "1.5", "2.0"; a current value below 2.5 then selects the first item
    // that begins with it formatted "%3.1f". A value matching no item keeps the selection.
    void FillHalfSteps(double current);
    // The shown text as a number (0.0 when it is empty or not a number).
    double GetDouble() const;
};
