// Seeds at the edges of the readers' tables: each table of a project, each catalogue, the
// plate-division table and the report's charts filled to their capacity, and the same one row
// beyond it, so that a campaign starts where a missing capacity check would show; and a chart's
// column line and a figure's POLYLINE one byte from what their readers must refuse or drop.
#pragma once

#include "framework/core/String.h"

namespace fuzz {

// Writes them into folder/<reader>/ beside the sound seeds; FALSE when one could not be made.
bool WriteCapacitySeeds(const CString& folder, const CString& programFolder);

}  // namespace fuzz
