/*
 * Formatting and grid helpers shared by the summary tables.
 */
#include "report/chapters/SummaryCells.h"

#include "report/QorinFile.h"

CString StarredValue(LPCTSTR plain, LPCTSTR starred, double value, bool passes)
{
    // Both patterns receive the same value; only the chosen pattern differs.
    return CQorinFile::FormatValue(passes ? plain : starred, value);
}

CString StarredFigure(const CString& figure, int width, bool passes)
{
    CString text;
    if (passes) text.Format("%*s", width, (LPCTSTR)figure);
    else text.Format("*%*s", width - 1, (LPCTSTR)figure);
    return text;
}

CString UnitCell(const CString& label) { return "(" + label + ")"; }

void BeginSummaryTable(CQorinFile& f, int margin, LPCTSTR title, const int* widths, int columns, int headerRows,
                       int dataRows)
{
    f.WriteText(margin, title);
    f.BeginTable(widths, columns, headerRows + dataRows);
    for (int row = headerRows; row < headerRows + dataRows; ++row) f.SetRowRule(row, -1, -1);
}

void EndSummaryTable(CQorinFile& f, int margin)
{
    f.WriteTable(margin, -1, -1, 1);
    f.BlankLines(1);
}
