// The three drop-down lists of the tables that name outer-frame members (the outer-frame page
// and the limit-depth table): the liner plates by thickness, the steel sections by name and
// height, and the ring-pitch steps 0.5 m to 4.0 m. Each list starts with an empty entry, so that
// list position p > 0 stands for catalogue index p - 1 and the empty entry for -1 (none).
#pragma once

#include "framework/core/String.h"
#include "framework/ui/Gdi.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "ui/GridLayout.h"

struct FrameMemberLists {
    int plate = 0;
    int ring = 0;
    int pitch = 0;
};

// The columns both member tables share: "No", the plate thickness and, under "補強材", the ring
// and its pitch.
inline constexpr GridColumn kMemberNoColumn = {2, {"No"}, GridAlign::Right, "2d"};
inline constexpr GridColumn kMemberPlateColumn = {6, {"板厚\n(mm)"}, GridAlign::Right, "+3.1f"};
inline constexpr GridColumn kMemberRingColumn = {32, {"鋼材名・呼称"}, GridAlign::Right, "s", {"補強材"}};
inline constexpr GridColumn kMemberPitchColumn = {6, {"間隔\n(m)"}, GridAlign::Right, kRingPitchField.format, {"補強材"}};

// Lays out a member table from its columns under two header rows, the second one two lines high,
// with the row numbers " 1", " 2"... below "No".
void LayOutMemberTable(CInputGrid& grid, const LOGFONT& lf, const GridColumn* columns, int count, BOOL conventional);

// Adds the three lists to the grid (drop height 100 pixels) in the order plate, ring, pitch.
FrameMemberLists AddFrameMemberLists(CInputGrid& grid);

// The text of a ring-pitch step (RingPitchOfStep) in every pitch list, "%3.1f": "0.5" to "4.0".
CString RingPitchStepText(int step);

// The cell text of a catalogue entry: the plate thickness "%3.1f", the ring "%-20s H-%3.0f";
// empty for an index that is not loaded.
CString PlateCellText(int linerPlate);
CString RingCellText(int ringSection);

// The catalogue index a member cell names: its list position - 1, -1 for the empty entry and
// for a text the list does not hold.
int CellCatalogueIndex(CInputGrid& grid, int col, int row);

// kMembersResetNotice after stored rows named members the catalogues no longer hold.
void TellMembersReset();
