// The six columns that open the tables of outer-frame sections: No, depth, liner-plate thickness
// and the ring's name, designation and pitch, under two header rows.
#pragma once

#include "framework/ui/Gdi.h"

class CInputGrid;

constexpr int kSectionColumns = 6;

// Lays out and fills columns 0 to 5 of the grid for the stored sections, their data from row
// firstRow down (read-only cells; widths from the dialog font lf). A ring or plate the loaded
// catalogue does not hold shows no name, designation or thickness.
void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow);
// The same for the first count of the given sections (a page's rows not yet stored).
struct OuterFrame;
void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow, const OuterFrame* sections,
                                  int count);
