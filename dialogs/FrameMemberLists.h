// The three drop-down lists of the tables that name outer-frame members (the outer-frame page
// and the limit-depth table): the liner plates by thickness, the steel sections by name and
// height, and the ring pitches 0.5 m to 4.0 m. Each list starts with an empty entry, so that
// list position p > 0 stands for catalogue index p - 1 and the empty entry for -1 (none).
#pragma once

#include "framework/core/String.h"
#include "framework/ui/Gdi.h"

class CInputGrid;

struct FrameMemberLists {
    int plate = 0;
    int ring = 0;
    int pitch = 0;
};

// What both member tables share, over the grid's columns and its two header rows: the column
// widths for chars[c] characters, the second header row two font heights + 8 high, "No" over
// both header rows with the row numbers " 1", " 2"... below, "板厚\n(mm)" over plateCol and
// "補強材" over the ring name and pitch columns right of it, header cells centred and data
// cells right-aligned with formats[c].
void LayOutMemberTable(CInputGrid& grid, const LOGFONT& lf, int plateCol, const int* chars, const char* const* formats);

// Adds the three lists to the grid (drop height 100 pixels) in the order plate, ring, pitch.
FrameMemberLists AddFrameMemberLists(CInputGrid& grid);

// The cell text of a catalogue entry: the plate thickness "%3.1f", the ring "%-20s H-%3.0f";
// empty for an index that is not loaded.
CString PlateCellText(int linerPlate);
CString RingCellText(int ringSection);

// The catalogue index a member cell names: its list position - 1, -1 for the empty entry and
// for a text the list does not hold.
int CellCatalogueIndex(CInputGrid& grid, int col, int row);

// A catalogue index stored in the project that the catalogue loaded now no longer holds is
// reset to -1 (none). TRUE when it was.
BOOL ResetUnloadedLinerPlate(int& index);
BOOL ResetUnloadedSteelSection(int& index);

// "部材ﾃﾞｰﾀが更新された為、..." after stored rows named members the catalogues no longer hold.
void TellMembersReset();
