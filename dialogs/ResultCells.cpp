/*
 * Writes computed results into grid cells. Each value is shown with a failure mark, a format and a
 * value, and a cell whose value the format refuses is blanked rather than left stale. The stress
 * helpers turn a negative value into a failure. The spec builders choose their decimals through
 * ExactDecimals or VerdictDecimals, which are given CellFigure so they can see how a number would
 * read in a cell.
 */
#include "dialogs/ResultCells.h"

#include "model/VerdictDecimals.h"
#include "ui/FormatSpec.h"
#include "ui/InputGrid.h"

namespace {

// A number as a result cell shows it with that many decimals.
CString CellFigure(double value, int decimals)
{
    CString spec, text;
    // With 2 decimals the spec is "1.2f".
    spec.Format("1.%df", decimals);
    FormatCellNumber(spec, value, text);
    return text;
}

}  // namespace

void SetResultValue(CInputGrid& grid, int col, int row, double value, LPCTSTR spec, BOOL fails)
{
    grid.SetCellMark(col, row, fails ? 1 : 0);
    grid.SetCellFormat(col, row, spec);
    // A value the format refuses would leave whatever the cell showed before (another step's).
    if (!grid.SetCellValue(col, row, value)) grid.SetCellText(col, row, "");
}

void SetStressValue(CInputGrid& grid, int col, int row, double value, LPCTSTR spec, BOOL fails)
{
    // A negative value under a "+" spec is shown with the "+" dropped and always marked; for
    // example, "+6.1f" with -3.2 becomes "6.1f", marked.
    if (value < 0 && spec[0] == '+') {
        SetResultValue(grid, col, row, value, spec + 1, TRUE);
        return;
    }
    SetResultValue(grid, col, row, value, spec, fails || value < 0);
}

void SetAllowableStressValue(CInputGrid& grid, int col, int row, double allowable, int width)
{
    CString spec;
    spec.Format("+%d.%df", width, ExactDecimals(allowable, 1, CellFigure));
    SetResultValue(grid, col, row, allowable, spec, FALSE);
}

CString FailsUnderSpec(double lower, double upper, int width, int decimals)
{
    // The two limits are passed lower first, and the flag tells VerdictDecimals which order they
    // came in.
    const int shown = lower < upper ? VerdictDecimals(lower, upper, true, decimals, CellFigure)
                                    : VerdictDecimals(upper, lower, false, decimals, CellFigure);
    CString spec;
    spec.Format("+%d.%df", width, shown);
    return spec;
}

void MakeReadOnlyCells(CInputGrid& grid, int firstRow)
{
    for (int c = 0; c < grid.GetColCount(); ++c) {
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            // Every cell becomes read-only; the rows above firstRow are centred and the rest are
            // aligned right.
            grid.SetCellType(c, r, GridCellType::Skip, 0);
            grid.SetCellAlign(c, r, r < firstRow ? GridAlign::Center : GridAlign::Right);
        }
    }
}
