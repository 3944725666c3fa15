// Which catalogue entry each row of a catalogue dialog's table came from, followed through the
// row commands, so that the store can move the project's member references along with their
// rows (model/CatalogueRemap.h).
#pragma once

#include <vector>

#include "framework/ui/WinTypes.h"

class CCatalogueRowOrigins {
public:
    // rows: the table's data rows; the first `count` hold catalogue entries 0 .. count - 1.
    void Reset(int count, int rows);
    // A row command at data row `row` (0-based): 1059 insert, 1060 delete, 1061 copy (the copy
    // below is a new entry).
    void Apply(UINT id, int row);
    // For every old entry, the row it went to among the first `usedRows`, or -1.
    std::vector<int> NewIndexOf(int usedRows) const;
    // The old entry whose numbers data row `row` was filled with: its origin, or for a copy the
    // entry of the row copied; -1 for a row the table started empty or inserted.
    int ValuesFrom(int row) const;

private:
    int m_nOldCount = 0;
    std::vector<int> m_origin;      // per data row: old entry or -1
    std::vector<int> m_valuesFrom;  // per data row: old entry whose numbers it shows, or -1
};
