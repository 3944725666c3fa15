/*
 * Builds the three section-force tables of one outer-frame section from that section's
 * slope-deflection results: nodal moments with member-end shears, support reactions, and span
 * moments with the positions of their extremes. Each table starts with BeginRuledTable, which
 * reserves three header rows above the data rows, fills its cells with SetCentredCell and finishes
 * with EndTable at the chapter indent. Values are read by result index through Value: moments
 * start at 10, end shears at 25, reactions at 40, span moments at 47 and extreme positions at 55.
 * The beam count from OvalFrameBeamCount sets how many data rows each table gets.
 */
#include "report/chapters/OvalFrameTables.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

// Rules between the columns, under the three header rows and between the data rows.
void BeginRuledTable(CQorinFile& f, const int* widths, int columns, int rows)
{
    // The row count is the three header rows plus the data rows, so data row d sits at table row 3
    // + d in every caller.
    f.BeginTable(widths, columns, 3 + rows);
    for (int c = 1; c < columns; ++c) f.SetColumnRule(c, -1, -1);
    // Row rules run from row 3, the first data row, to the last data row 2 + rows; with rows = 0
    // the loop adds none.
    for (int r = 3; r <= 2 + rows; ++r) f.SetRowRule(r, -1, -1);
}

void EndTable(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteTable(columns.indent, -1, -1, 1);
    f.BlankLines(1);
}

CString UnitCell(const CString& unit) { return "(" + unit + ")"; }

// section indexes g_SlopeDeflectionResults, and k is the result index inside that section.
double Value(int section, int k) { return SlopeResultValue(g_SlopeDeflectionResults[section], k); }

CString Digit(int d) { return CQorinFile::FormatInt("%d", d); }

}  // namespace

void WriteNodalMomentTable(CQorinFile& f, const ChapterColumns& columns, int section)
{
    const int n = OvalFrameBeamCount();
    const int widths[4] = {5, 5, 20, 16};
    BeginRuledTable(f, widths, 4, n);
    SetCentredCell(f, 2, 0, "節点曲げモーメント");
    SetCentredCell(f, 3, 0, "材端せん断力");
    SetCentredCell(f, 0, 1, "ｉ");
    SetCentredCell(f, 1, 1, "ｊ");
    SetCentredCell(f, 2, 1, "Ｍ@_{i,j}");
    SetCentredCell(f, 3, 1, "Ｓ@_{i,j}");
    SetCentredCell(f, 2, 2, UnitCell(g_UnitMomentPerLength));
    SetCentredCell(f, 3, 2, UnitCell(g_UnitLineLoad));
    for (int t = 0; t < n; ++t) {
        // Ends (1,0), (1,2), (2,1), (2,3), …: end t > 0 belongs to member (t + 1) / 2.
        const int member = (t + 1) / 2;
        // Traced for t = 3: member = 2 and t is odd, so i = 2 and j = 3; for t = 4: member = 2 and
        // t is even, so i = 3 and j = 2.
        const int i = t == 0 ? 1 : (t % 2 ? member : member + 1);
        const int j = t == 0 ? 0 : (t % 2 ? member + 1 : member);
        SetCentredCell(f, 0, 3 + t, Digit(i));
        SetCentredCell(f, 1, 3 + t, Digit(j));
        // End t reads its moment from result 10 + t and its shear from result 25 + t, so row order
        // and result order match.
        SetCentredCell(f, 2, 3 + t, CQorinFile::FormatValue("%9.3lf", Value(section, 10 + t)));
        SetCentredCell(f, 3, 3 + t, CQorinFile::FormatValue("%7.3lf", Value(section, 25 + t)));
    }
    EndTable(f, columns);
}

void WriteReactionTable(CQorinFile& f, const ChapterColumns& columns, int section)
{
    // Rounds half the beam count up, e.g. 5 beams give 3 reaction rows and 4 beams give 2.
    const int rows = (OvalFrameBeamCount() + 1) / 2;
    const int widths[2] = {5, 16};
    BeginRuledTable(f, widths, 2, rows);
    SetCentredCell(f, 1, 0, "支点反力");
    SetCentredCell(f, 0, 1, "ｉ");
    SetCentredCell(f, 1, 1, "Ｒ@_{i}");
    SetCentredCell(f, 1, 2, UnitCell(g_UnitLineLoad));
    for (int d = 0; d < rows; ++d) {
        SetCentredCell(f, 0, 3 + d, Digit(d + 1));
        // Reactions are numbered from 1 in the first column and read from results 40, 41, ….
        SetCentredCell(f, 1, 3 + d, CQorinFile::FormatValue("%7.3lf", Value(section, 40 + d)));
    }
    EndTable(f, columns);
}

void WriteSpanMomentTable(CQorinFile& f, const ChapterColumns& columns, int section)
{
    // For example, 5 beams give 5 / 2 + 1 = 3 rows: the fixed 1～0 row plus the rows 1～2 and 2～3.
    const int rows = OvalFrameBeamCount() / 2 + 1;
    const int widths[3] = {10, 20, 14};
    BeginRuledTable(f, widths, 3, rows);
    SetCentredCell(f, 1, 0, "支点間曲げモーメント");
    SetCentredCell(f, 2, 0, "極値位置");
    SetCentredCell(f, 0, 1, "ｉ～ｊ");
    SetCentredCell(f, 1, 1, "Ｍ@_{i～j}");
    SetCentredCell(f, 2, 1, "Ｘ@_{i～j}");
    SetCentredCell(f, 1, 2, UnitCell(g_UnitMomentPerLength));
    SetCentredCell(f, 2, 2, " (m) ");
    // The first span has no computed extreme position; its position cell holds "センター" instead of a
    // number.
    SetCentredCell(f, 0, 3, "1～0");
    SetCentredCell(f, 1, 3, CQorinFile::FormatValue("%9.3lf", Value(section, 47)));
    SetCentredCell(f, 2, 3, "センター");
    for (int d = 1; d < rows; ++d) {
        SetCentredCell(f, 0, 3 + d, CQorinFile::FormatInts2("%d～%d", d, d + 1));
        SetCentredCell(f, 1, 3 + d, CQorinFile::FormatValue("%9.3lf", Value(section, 47 + d)));
        // Span d takes its moment from result 47 + d and its position from result 54 + d, so the
        // first position read is result 55.
        SetCentredCell(f, 2, 3 + d, CQorinFile::FormatValue("%6.3lf", Value(section, 54 + d)));
    }
    EndTable(f, columns);
}
