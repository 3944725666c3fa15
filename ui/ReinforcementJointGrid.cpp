#include "ui/ReinforcementJointGrid.h"

#include "model/InputRanges.h"

LPCTSTR CReinforcementJointGrid::ColumnHint(int tabIndex, int col)
{
    // The plate tab's three columns share their hint.
    if (tabIndex == 0) return kJointPlateWidthField.hint;
    switch (col) {
    case 6: return kBoltCountField.hint;
    case 7: return kBoltAreaFieldSI.hint;
    default: return nullptr;
    }
}
