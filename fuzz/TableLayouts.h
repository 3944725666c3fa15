// Where the tables whose edges a campaign must reach lie in their files, for the engine's table
// mutator (TableMutator.c): each catalogue's count and rows, the project's limit-depth table of
// fixed rows and its shaft's width (the row of the drawings' plate-division table it is drawn
// from), and the drawings' plate-division table of a row a line; with each catalogue and the
// division table a sound row of it, to grow a table with where the queue holds none. Read from
// the seeds at capacity the program saved (the division table: the one shipped beside the
// program; the width: the wide shaft as its writer lays it out), so that the layouts follow the
// writers.
#pragma once

#include "framework/core/String.h"

namespace fuzz {

// Writes folder/dict/<reader>.tables for the readers that have such a table, from the seeds in
// folder/<reader>/; FALSE when a seed does not show its table where it was made to.
bool WriteTableLayouts(const CString& folder);

}  // namespace fuzz
