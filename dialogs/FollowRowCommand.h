// FollowRowCommand: a page's records of its grid rows moved as a row command moved the rows'
// cells, so that the number each cell was filled with is still the one the page passes for it
// (CInputGrid::GetCellValue) and a moved row keeps its numbers to their last digit.
#pragma once

#include <algorithm>

#include "dialogs/InputPage.h"

// records[0..count) stand for the grid's data rows; at is the data row of the command (id 1059
// insert, 1060 delete, 1061 copy), blank what an emptied row holds.
template <class Record>
void FollowRowCommand(Record* records, int count, UINT id, int at, const Record& blank)
{
    if (at < 0 || at >= count) return;
    if (id == IDC_ROW_DELETE) {
        std::copy(records + at + 1, records + count, records + at);
        records[count - 1] = blank;
    } else if (id == IDC_ROW_INSERT || id == IDC_ROW_COPY) {
        std::copy_backward(records + at, records + count - 1, records + count);
        if (id == IDC_ROW_INSERT) records[at] = blank;
    }
}
