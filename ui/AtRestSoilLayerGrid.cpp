/*
 * Gives columns 1 to 4 their input-range hints; any other column returns null, so the hint pane
 * keeps its text.
 */
#include "ui/AtRestSoilLayerGrid.h"

#include "model/InputRanges.h"

LPCTSTR CAtRestSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kSoilDepthField.hint;
    case 2: return kAtRestCoefficientField.hint;
    case 3: return kWetUnitWeightField.hint;
    case 4: return kSubmergedUnitWeightField.hint;
    default: return nullptr;
    }
}
