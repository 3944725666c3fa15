// The campaigns' dictionaries: the words and numbers a reader's format is made of (tags, record
// names, keys, and the capacities of its tables with the value one beyond), which the engine
// splices into its inputs whole where byte-by-byte mutation would seldom find them.
#pragma once

#include "framework/core/String.h"

namespace fuzz {

// Writes folder/<reader>.dict for the readers that have one, in afl's dictionary format; rows
// of a table as a whole token are taken from the files beside the program (programFolder).
bool WriteDictionaries(const CString& folder, const CString& programFolder);

}  // namespace fuzz
