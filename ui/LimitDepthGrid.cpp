/*
 * Gives each column's hint: a fixed text for columns 1 and 2, a range field's hint for 3,
 * otherwise null.
 */
#include "ui/LimitDepthGrid.h"

#include "model/InputRanges.h"

LPCTSTR CLimitDepthGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: case 2: return " 登録部材ﾃﾞｰﾀより選択";
    case 3: return kLimitDepthPitchField.hint;
    default: return nullptr;
    }
}
