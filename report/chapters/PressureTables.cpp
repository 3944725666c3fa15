// The earth-, water- and lateral-pressure tables of the external-force chapter.
#include <algorithm>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/ExternalForceChapter.h"

namespace {

// Row i of a pressure table: the first row starts at the ground (0.000) in the earth- and
// lateral-pressure tables; other rows at their own stored top.
CString RowRange(int i, double zTop, double zBottom, BOOL firstFromGround)
{
    // With i = 0 and firstFromGround set, the range starts at 0.0 whatever zTop holds; for every
    // other row, or when firstFromGround is FALSE, it starts at zTop.
    return DepthRangeText(i == 0 && firstFromGround ? 0.0 : zTop, " ～ ", zBottom);
}

void SetRowNumber(CQorinFile& f, int row, int number)
{
    SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", number));
}

// The header and rules shared by the at-rest earth-pressure table and the water-pressure
// table: 4 columns of which the last two hold the pressure at the top and at the bottom.
void BeginTopBottomTable(CQorinFile& f, int dataRows, LPCTSTR title, const CString& symbol)
{
    const int widths[4] = {5, 20, 12, 12};
    // There are three header rows, so data row i sits at table row 3 + i.
    f.BeginTable(widths, 4, dataRows + 3);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    // The rule between the two pressure columns starts only at row 2, where "上面" and "下面" stand.
    // The title and symbol cells above are given column 3 as their far column, so they run across
    // both pressure columns.
    f.SetColumnRule(3, 2, -1);
    f.SetRowRule(1, 1, 4);
    f.SetRowRule(2, 2, 4);
    for (int row = 3; row <= dataRows + 2; ++row) f.SetRowRule(row, -1, -1);
    // The "No" cell is given row 2 as its far row, so it covers all three header rows.
    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "深度");
    SetCentredCell(f, 1, 2, "（m）");
    SetCentredCell(f, 2, 0, title, 3, 0);
    SetCentredCell(f, 2, 1, symbol + "（" + g_UnitPressureText + "）", 3, 1);
    SetCentredCell(f, 2, 2, "上面");
    SetCentredCell(f, 3, 2, "下面");
}

// Keeps the row count within 0..kMaxPressureSegments; a count of zero or below yields a table with
// its header rows only.
int EarthPressureRows() { return std::clamp(g_EarthPressureCount, 0, kMaxPressureSegments); }

}  // namespace

void WriteEarthPressureTableKs(CQorinFile& f, int leftMargin)
{
    const int n = EarthPressureRows();
    BeginTopBottomTable(f, n, "土圧強度", "Ｐ@_{a}");
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int row = 3 + i;
        SetRowNumber(f, row, i + 1);
        SetCentredCell(f, 1, row, RowRange(i, seg.zTop, seg.zBottom, TRUE));
        // The top pressure is printed with width 6 and the bottom pressure with width 7, both with
        // three decimals.
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%6.3lf", seg.pTop));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%7.3lf", seg.pBottom));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}

// Same layout as BeginTopBottomTable with an extra active-coefficient column at 2, which moves the
// two pressure columns to 3 and 4. That is why the split rule is on column 4 and row rule 2 starts
// at column 3.
void WriteEarthPressureTableCoulomb(CQorinFile& f, int leftMargin)
{
    const int n = EarthPressureRows();
    const int widths[5] = {5, 20, 20, 12, 12};
    f.BeginTable(widths, 5, n + 3);
    for (int column = 1; column <= 3; ++column) f.SetColumnRule(column, -1, -1);
    f.SetColumnRule(4, 2, -1);
    f.SetRowRule(1, 1, 5);
    f.SetRowRule(2, 3, 5);
    for (int row = 3; row <= n + 2; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "深度");
    SetCentredCell(f, 1, 2, "（m）");
    SetCentredCell(f, 2, 0, "主働土圧係数");
    SetCentredCell(f, 2, 1, "Ｋ@_{a}");
    SetCentredCell(f, 3, 0, "土圧強度", 4, 0);
    SetCentredCell(f, 3, 1, "Ｐ@_{a}（" + g_UnitPressureText + "）", 4, 1);
    SetCentredCell(f, 3, 2, "上面");
    SetCentredCell(f, 4, 2, "下面");
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int row = 3 + i;
        SetRowNumber(f, row, i + 1);
        SetCentredCell(f, 1, row, RowRange(i, seg.zTop, seg.zBottom, TRUE));
        // Coefficient i is read from g_EarthPressureCoefficients at the same index as the segment
        // and printed with six decimals.
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%8.6lf", g_EarthPressureCoefficients[i]));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%6.3lf", seg.pTop));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%7.3lf", seg.pBottom));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}

void WriteWaterPressureTable(CQorinFile& f, int leftMargin)
{
    // The water table has at most one data row. When g_HasWaterPressure is false, the header-only
    // table and its blank line are still written.
    const int rows = g_HasWaterPressure ? 1 : 0;
    BeginTopBottomTable(f, rows, "水圧強度", "Ｐ@_{w}");
    if (rows) {
        const PressureSegment& w = g_WaterPressure;
        SetRowNumber(f, 3, 1);
        // FALSE keeps the stored top of the water segment rather than starting it at the ground.
        SetCentredCell(f, 1, 3, RowRange(0, w.zTop, w.zBottom, FALSE));
        SetCentredCell(f, 2, 3, CQorinFile::FormatValue("%6.3lf", w.pTop));
        SetCentredCell(f, 3, 3, CQorinFile::FormatValue("%7.3lf", w.pBottom));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}

// Has one row per outer-frame section, with a single pressure column, so there is no split header
// rule on row 2.
void WriteLateralPressureTable(CQorinFile& f, int leftMargin)
{
    const int m = OuterFrameSectionCount();
    const int widths[3] = {5, 20, 12};
    f.BeginTable(widths, 3, m + 3);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    f.SetRowRule(1, 1, 3);
    for (int row = 3; row <= m + 2; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "深度");
    SetCentredCell(f, 1, 2, "（m）");
    SetCentredCell(f, 2, 0, "側圧");
    SetCentredCell(f, 2, 1, "ｐ@_{h}");
    SetCentredCell(f, 2, 2, "（" + g_UnitPressureText + "）");
    for (int k = 0; k < m; ++k) {
        const int row = 3 + k;
        SetRowNumber(f, row, k + 1);
        // Depths come from the frame sections themselves; the first section's range is shown from
        // the ground down.
        SetCentredCell(f, 1, row, RowRange(k, g_OuterFrames[k].zTop, g_OuterFrames[k].zBottom, TRUE));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%7.3lf", g_FrameDesignPressures[k]));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}
