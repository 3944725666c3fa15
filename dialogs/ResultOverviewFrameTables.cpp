// The overview's tables of the side pressure and of the outer-frame sections.
#include <algorithm>

#include "dialogs/FrameResultTables.h"
#include "dialogs/ResultCells.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/SectionColumns.h"
#include "model/ProjectModel.h"
#include "ui/GridLayout.h"

namespace {

// The number of fixed section columns that open every outer-frame table.
constexpr int kSectionCols = kSectionColumns;
constexpr int kHeaderRows = 2;

// Clamped so a negative stored count gives no negative row count and a large one never reads past
// the frame arrays.
int FrameCount() { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }
// Bundles the clamped count with the global arrays that the shared frame-table fillers read.
FrameResultRows StoredFrameRows() { return {FrameCount(), g_OuterFrames, g_OuterFrameResults, g_FrameDesignPressures}; }
// Its negation goes to each CGridLayout, alongside the columns' two header texts (kN and tf
// units).
bool IsSi() { return g_UnitSystem == UnitSystem::SI; }

// The side-pressure table: the segment's number and depths, the Coulomb coefficient (of that
// method only) and the pressures, at the segment's top and bottom.
constexpr GridColumn kDepthColumns[2] = {{2, {"No"}, GridAlign::Right, "2d"}, {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"}};
// Present only for the Coulomb method; it sits in column 2 and pushes the pressure columns one to
// the right.
constexpr GridColumn kCoulombColumn{16, {"ｸｰﾛﾝ主働土圧係数"}, GridAlign::Right, "+8.6f"};
constexpr GridColumn kPressureColumns[3] = {
    {10, {"土圧強度\nｐa(kN/m^2)", "土圧強度\nｐa(tf/m^2)"}, GridAlign::Right, "+8.3f"},
    {10, {"水圧強度\nｐw(kN/m^2)", "水圧強度\nｐw(tf/m^2)"}, GridAlign::Right, "+8.3f"},
    {10, {"側圧強度\nｐh(kN/m^2)", "側圧強度\nｐh(tf/m^2)"}, GridAlign::Right, "+8.3f"},
};

// The counts of an outer-frame table, its fixed section columns and two header rows.
void FrameTableSize(CResultGrid& grid, int cols)
{
    grid.SetColCount(cols);
    // One row per clamped frame under the two headers, for example 5 frames give 7 rows.
    grid.SetRowCount(FrameCount() + kHeaderRows);
    grid.SetFixedColCount(kSectionCols);
    grid.SetFixedRowCount(kHeaderRows);
}

}  // namespace

void CResultOverviewDlg::FillSidePressureGrid(CResultGrid& grid, int coulomb)
{
    const int n = std::clamp(g_EarthPressureCount, 0, (int)kMaxPressureSegments);
    const int c = coulomb ? 1 : 0;
    // With Coulomb and 3 segments this gives 6 columns and 7 rows, with pressures in columns 3–5;
    // without Coulomb it gives 5 columns, with pressures in columns 2–4.
    grid.SetColCount(5 + c);
    grid.SetRowCount(2 * n + 1);
    grid.SetFixedColCount(2);
    grid.SetFixedRowCount(1);
    // One header row, made tall; the unit flag picks each column's kN or tf header.
    CGridLayout layout(m_lf, 1, !IsSi());
    layout.TallRow(0).Apply(grid, kDepthColumns);
    if (c) layout.Apply(grid, {kCoulombColumn}, 2);
    layout.Apply(grid, kPressureColumns, 2 + c);
    // Must come before the merges and values; header row 0 is centred, the data rows
    // right-aligned.
    MakeReadOnlyCells(grid, 1);
    // Each segment is two rows, its top and its bottom: its number and coefficient span both.
    for (int i = 0; i < n; ++i) {
        grid.MergeCells(0, 2 * i + 1, 0, 2 * i + 2);
        if (c) grid.MergeCells(2, 2 * i + 1, 2, 2 * i + 2);
    }
    // Column 2 is the first scrolling column, after the two fixed ones.
    SelectHeader(grid, 2);

    for (int i = 0; i < n; ++i) {
        const int top = 2 * i + 1, bottom = 2 * i + 2;
        const PressureSegment& earth = g_AdoptedEarthPressures[i];
        const PressureSegment& lateral = g_LateralPressures[i];
        CString number;
        // "%2d" pads to two places, for example " 3", matching the column's "2d" width.
        number.Format("%2d", i + 1);
        grid.SetCellText(0, top, number);
        // Depths come from g_EarthPressures, while the pressures come from the adopted and lateral
        // arrays at the same index.
        grid.SetCellValue(1, top, g_EarthPressures[i].zTop);
        grid.SetCellValue(1, bottom, g_EarthPressures[i].zBottom);
        if (c) grid.SetCellValue(2, top, g_EarthPressureCoefficients[i]);
        grid.SetCellValue(2 + c, top, earth.pTop);
        grid.SetCellValue(2 + c, bottom, earth.pBottom);
        // Water pressure is not stored; it is lateral minus earth, for example 30.000 − 20.000 =
        // 10.000 at the top.
        grid.SetCellValue(3 + c, top, lateral.pTop - earth.pTop);
        grid.SetCellValue(3 + c, bottom, lateral.pBottom - earth.pBottom);
        grid.SetCellValue(4 + c, top, lateral.pTop);
        grid.SetCellValue(4 + c, bottom, lateral.pBottom);
    }
}

// cols and rows are ignored. Read-only cells are set up before the section columns are written,
// and the header at selectCol is selected last.
void CResultOverviewDlg::FillSectionColumns(CResultGrid& grid, int /*cols*/, int /*rows*/, int selectCol, int firstRow)
{
    MakeReadOnlyCells(grid, firstRow);
    FillOuterFrameSectionColumns(grid, m_lf, firstRow);
    SelectHeader(grid, selectCol);
}

void CResultOverviewDlg::FillBucklingGrid(CResultGrid& grid)
{
    // The order matters: size first, since the section and table fillers write into rows and
    // columns already counted; then the fixed section columns; then the value columns.
    FrameTableSize(grid, kSectionCols + kBucklingTableColumns);
    FillSectionColumns(grid, grid.GetColCount(), grid.GetRowCount(), kSectionCols, kHeaderRows);
    FillBucklingTable(grid, m_lf, StoredFrameRows());
}

void CResultOverviewDlg::FillFrameStressGrid(CResultGrid& grid, int bending)
{
    FrameTableSize(grid, kSectionCols + kFrameStressTableColumns);
    FillSectionColumns(grid, grid.GetColCount(), grid.GetRowCount(), kSectionCols, kHeaderRows);
    // bending 1 for the frame-stress table, 0 for the axial table, with four value columns 11
    // characters wide.
    FillFrameStressTable(grid, m_lf, StoredFrameRows(), bending, {11, 11, 11, 11});
}

void CResultOverviewDlg::FillRectJudgementGrid(CResultGrid& grid)
{
    // The rectangular table passes 2 and the oval one 1, both to kJudgementTableColumns and to
    // FillJudgementTable, so the column count and the filled columns agree.
    FrameTableSize(grid, kSectionCols + kJudgementTableColumns(2));
    FillSectionColumns(grid, grid.GetColCount(), grid.GetRowCount(), kSectionCols, kHeaderRows);
    FillJudgementTable(grid, m_lf, StoredFrameRows(), 2, "+6.3f");
}

void CResultOverviewDlg::FillOvalJudgementGrid(CResultGrid& grid)
{
    FrameTableSize(grid, kSectionCols + kJudgementTableColumns(1));
    FillSectionColumns(grid, grid.GetColCount(), grid.GetRowCount(), kSectionCols, kHeaderRows);
    FillJudgementTable(grid, m_lf, StoredFrameRows(), 1, "+6.3f");
}
