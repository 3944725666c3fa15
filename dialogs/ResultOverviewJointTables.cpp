// The overview's tables of the reinforcement-ring joints, one row per outer-frame section; only
// sections with a ring carry joint values.
#include <algorithm>

#include "dialogs/JointResultTables.h"
#include "dialogs/ResultOverviewDlg.h"
#include "model/ProjectModel.h"

namespace {

constexpr int kHeaderRows = 2;

int FrameCount() { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }
// The clamped frame count with every joint array, rebuilt on each call from the globals.
JointResultRows StoredJointRows()
{
    return {FrameCount(), g_OuterFrames, g_JointPlates, g_JointBolts, g_JointPlateChecks, g_JointBoltChecks};
}

void JointTableSize(CResultGrid& grid, int cols, int fixedCols)
{
    grid.SetColCount(cols);
    grid.SetRowCount(FrameCount() + kHeaderRows);
    grid.SetFixedColCount(fixedCols);
    grid.SetFixedRowCount(kHeaderRows);
}

}  // namespace

// Only selectCol is used; the other arguments are ignored.
void CResultOverviewDlg::FillJointColumns(CResultGrid& grid, int /*cols*/, int /*rows*/, int selectCol, int /*firstRow*/)
{
    FillJointSectionColumns(grid, m_lf, StoredJointRows(), "2d");
    SelectHeader(grid, selectCol);
}

void CResultOverviewDlg::FillJointPlateGrid(CResultGrid& grid)
{
    // The fixed-column count equals the selectCol passed next (5 here, 4 for bolts, 2 for
    // deflection), so the selected header is the first scrolling column.
    JointTableSize(grid, 11, 5);
    FillJointColumns(grid, 11, grid.GetRowCount(), 5, kHeaderRows);
    FillJointPlateTable(grid, m_lf, StoredJointRows());
}

void CResultOverviewDlg::FillJointBoltGrid(CResultGrid& grid)
{
    JointTableSize(grid, 9, 4);
    FillJointColumns(grid, 9, grid.GetRowCount(), 4, kHeaderRows);
    // 10 is the one width argument the bolt table takes beyond the font and rows.
    FillJointBoltTable(grid, m_lf, StoredJointRows(), 10);
}

void CResultOverviewDlg::FillDeflectionGrid(CResultGrid& grid)
{
    JointTableSize(grid, 4, 2);
    FillJointColumns(grid, 4, grid.GetRowCount(), 2, kHeaderRows);
    FillDeflectionTable(grid, m_lf, StoredJointRows());
}
