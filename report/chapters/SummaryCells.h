// What the summary tables share: the starred form of a failing value, the unit cells and the
// rules and data-row numbering of their grids.
#pragma once

#include "framework/core/String.h"

class CQorinFile;

// `value` in `plain` when it passes, else in `starred` (a leading "*", as a rule one character
// narrower so that both forms are equally wide).
CString StarredValue(LPCTSTR plain, LPCTSTR starred, double value, bool passes);

// A figure printed already (one of a verdict's figures), right-aligned in `width` characters when
// it passes, else after a "*" in one fewer.
CString StarredFigure(const CString& figure, int width, bool passes);

// "(" + label + ")".
CString UnitCell(const CString& label);

// Begins a summary grid: the title at `margin`, the grid of `headerRows` header rows and `dataRows`
// data rows, and a rule above every data row.
void BeginSummaryTable(CQorinFile& f, int margin, LPCTSTR title, const int* widths, int columns, int headerRows,
                       int dataRows);
// Writes the grid at `margin` and one blank line.
void EndSummaryTable(CQorinFile& f, int margin);
