/*
 * Maps each column of the steel-section table to its entry hint, mostly the range fields of
 * CatalogueRanges.h; CurrentHint calls it with the current column.
 */
#include "ui/SteelSectionGrid.h"

#include "model/CatalogueRanges.h"

LPCTSTR CSteelSectionGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 半角20文字以内";
    case 2: return kSectionHeightField.hint;
    case 3: return kSectionWidthField.hint;
    case 4: return kWebThicknessField.hint;
    case 5: return kFlangeThicknessField.hint;
    case 6: return kSectionAreaField.hint;
    case 7: return kSectionModulusField.hint;
    case 8: return kSectionSecondMomentField.hint;
    case 9: return kGyrationRadiusXField.hint;
    case 10: return kGyrationRadiusYField.hint;
    case 11: return kSectionJointPlateWidthField.hint;
    case 12: return kSectionJointPlateThicknessField.hint;
    case 13: return kSectionBoltHoleField.hint;
    case 15: return kSectionBoltsPerPlateField.hint;
    case 16: return kSectionBoltAreaField.hint;
    // Column 0, column 14 and any other column return null, which leaves the hint pane as it is.
    default: return nullptr;
    }
}
