/*
 * Passes a non-null hint to the grid's dialog through SetParentHint.
 */
#include "ui/GridHint.h"

#include "ui/InputDlgBase.h"

void ShowGridHint(CWnd* grid, LPCTSTR hint)
{
    if (hint) SetParentHint(grid, hint);
}
