/*
 * Gives the Coulomb soil-layer columns 1 to 6 their input-range hints; any other column returns
 * null, so the hint pane keeps its text.
 */
#include "ui/CoulombSoilLayerGrid.h"

#include "model/InputRanges.h"

LPCTSTR CCoulombSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kSoilDepthField.hint;
    case 2: return kWetUnitWeightField.hint;
    case 3: return kSubmergedUnitWeightField.hint;
    case 4: return kFrictionAngleField.hint;
    case 5: return kWallFrictionAngleField.hint;
    case 6: return kCohesionField.hint;
    default: return nullptr;
    }
}
