// Whether a stored catalogue index names a row of the catalogue loaded now. A project keeps the
// indices it was saved with, and the user may have shortened a catalogue since: an index that
// is no longer loaded must not reach the calculation, a figure or a report, which would read an
// empty or a foreign row. -1 (none) is not a loaded row.
#pragma once

#include "calc/Records.h"
#include "framework/core/Types.h"

BOOL IsLoadedLinerPlate(int index);
BOOL IsLoadedSteelSection(int index);
// A limit-depth row whose plate is loaded and whose ring is none (-1) or loaded.
BOOL IsLoadedLimitDepthRow(const LimitDepthRow& row);

// A catalogue index stored in the project that the catalogue loaded now no longer holds is
// reset to -1 (none), as the pages that show it do when they open. TRUE when it was.
BOOL ResetUnloadedLinerPlate(int& index);
BOOL ResetUnloadedSteelSection(int& index);
// The catalogue check of one row of members, as the pages that show it run it when they open: its
// plate and its ring, each reset when the catalogue no longer holds it. TRUE when either was.
// The limit-depth page runs it over every row of its table, the table's rules
// (CheckLimitDepthRows) refusing a row it would change; the outer-frame page over its sections.
BOOL ResetUnloadedMembers(LimitDepthRow& row);
BOOL ResetUnloadedMembers(OuterFrame& section);

// What a page says after it reset stored members the catalogues no longer hold.
extern const char kMembersResetNotice[];
