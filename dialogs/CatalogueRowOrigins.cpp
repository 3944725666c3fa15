/*
 * Keeps two lists, one entry per data row of a catalogue table. m_origin holds the old entry the
 * row is, and m_valuesFrom holds the old entry whose numbers it shows. Reset numbers the first
 * rows, Apply shifts both lists with each row command, and NewIndexOf turns m_origin around into
 * the remap the store reads.
 */
#include "dialogs/CatalogueRowOrigins.h"

void CCatalogueRowOrigins::Reset(int count, int rows)
{
    m_nOldCount = count;
    m_origin.assign(rows > 0 ? rows : 0, -1);
    for (int i = 0; i < count && i < rows; ++i) m_origin[i] = i;
    m_valuesFrom = m_origin;
}

void CCatalogueRowOrigins::Apply(UINT id, int row)
{
    const int n = (int)m_origin.size();
    if (row < 0 || row >= n) return;
    // Delete pulls every row below up by one and blanks the bottom row. For example, origins 0,1,2
    // with row 0 deleted become 1,2,-1.
    if (id == 1060) {
        for (int r = row; r + 1 < n; ++r) {
            m_origin[r] = m_origin[r + 1];
            m_valuesFrom[r] = m_valuesFrom[r + 1];
        }
        m_origin[n - 1] = m_valuesFrom[n - 1] = -1;
    } else if (id == 1059 || id == 1061) {
        // Insert and copy push the rows below down by one, and the bottom row's entry falls off.
        for (int r = n - 1; r > row; --r) {
            m_origin[r] = m_origin[r - 1];
            m_valuesFrom[r] = m_valuesFrom[r - 1];
        }
        if (id == 1059) m_origin[row] = m_valuesFrom[row] = -1;
        else if (row + 1 < n) m_origin[row + 1] = -1;  // a new entry, showing the numbers of the row copied
    }
}

int CCatalogueRowOrigins::ValuesFrom(int row) const
{
    return row >= 0 && row < (int)m_valuesFrom.size() ? m_valuesFrom[row] : -1;
}

std::vector<int> CCatalogueRowOrigins::NewIndexOf(int usedRows) const
{
    std::vector<int> newIndexOf(m_nOldCount, -1);
    for (int r = 0; r < usedRows && r < (int)m_origin.size(); ++r)
        if (m_origin[r] >= 0 && m_origin[r] < m_nOldCount) newIndexOf[m_origin[r]] = r;
    return newIndexOf;
}
