// Writing the cells of the read-only result tables: a value through its format with the mark
// of its check (1 = failed, drawn red by CResultGrid).
#pragma once

#include "framework/core/String.h"
#include "framework/core/Types.h"

class CInputGrid;

// The value in the cell format given, with the mark 1 when it fails its check, else 0. A format
// that begins with "+" refuses a negative value: its cell is left empty.
void SetResultValue(CInputGrid& grid, int col, int row, double value, LPCTSTR spec, BOOL fails);

// A computed stress. A negative one is a result the check cannot judge: it is written with its
// sign (the "+" of its format dropped) and marked, so that it is seen instead of leaving an empty cell.
void SetStressValue(CInputGrid& grid, int col, int row, double value, LPCTSTR spec, BOOL fails);

// An allowable stress beside the stresses it judges, never marked, `width` characters wide: with
// one decimal ("+10.1f"), or where its value has more (a file edited by hand), with the fewest
// more that show it as it is, as the report prints it. A red stress beside its allowable then
// never reads equal to it: "140.3" beside "140.26", not beside "140.3".
void SetAllowableStressValue(CInputGrid& grid, int col, int row, double allowable, int width);

// The format ("+width.Nf") of the two cells of a check that fails where lower < upper: N is
// `decimals`, or where the cells would read equal or the wrong way round beside the verdict
// ("150.519" red beside "150.519"), the fewest more that show lower under upper where it fails
// and not under it where it passes (model/VerdictDecimals.h).
CString FailsUnderSpec(double lower, double upper, int width, int decimals);

// Every cell of the grid read-only (Skip); header rows (below firstRow) centred, the others
// right-aligned.
void MakeReadOnlyCells(CInputGrid& grid, int firstRow);
