/*
 * Hints of the construction-step grid: excavation depth, a 30 half-width-character name, and for
 * every other column, 0 included, the toggle instruction.
 */
#include "ui/ConstructionStepGrid.h"

#include "model/InputRanges.h"

LPCTSTR CConstructionStepGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kExcavationDepthField.hint;
    case 2: return " 入力範囲 ： 半角30文字以内";
    default: return " ◎ で指定 （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）";
    }
}
