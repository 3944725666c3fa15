/*
 * Maps columns 1 to 5 to the hints of five plate catalogue range fields and returns null for any
 * other column.
 */
#include "ui/LinerPlateGrid.h"

#include "model/CatalogueRanges.h"

LPCTSTR CLinerPlateGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kPlateThicknessField.hint;
    case 2: return kPlateAreaField.hint;
    case 3: return kPlateSectionModulusField.hint;
    case 4: return kPlateSecondMomentField.hint;
    case 5: return kPlateGyrationRadiusField.hint;
    default: return nullptr;
    }
}
