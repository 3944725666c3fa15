// The overview's tables of the reinforcement-ring joints, one row per outer-frame section; only
// sections with a ring carry joint values.
#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/ResultTables.h"
#include "model/ProjectModel.h"

namespace {

constexpr int kHeaderRows = 2;

int FrameCount() { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }
bool HasRing(int section) { return g_OuterFrames[section].ringSection != -1; }
bool IsSi() { return g_UnitSystem == UnitSystem::SI; }

void JointTableSize(CResultGrid& grid, int cols, int fixedCols)
{
    grid.SetColCount(cols);
    grid.SetRowCount(FrameCount() + kHeaderRows);
    grid.SetFixedColCount(fixedCols);
    grid.SetFixedRowCount(kHeaderRows);
}

void SetFormat(CResultGrid& grid, int col, const char* spec)
{
    for (int r = kHeaderRows; r < grid.GetRowCount(); ++r) grid.SetCellFormat(col, r, spec);
}

}  // namespace

void CResultOverviewDlg::FillJointColumns(CResultGrid& grid, int /*cols*/, int rows, int selectCol, int firstRow)
{
    MakeReadOnlyCells(grid, firstRow);
    CGridLayout(m_lf, firstRow, !IsSi()).TallRow(1).Apply(grid, JointSectionColumns("2d"));
    SelectHeader(grid, selectCol);
    for (int i = 0; i < FrameCount() && firstRow + i < rows; ++i) {
        grid.SetCellValue(0, firstRow + i, i + 1);
        grid.SetCellValue(1, firstRow + i, g_OuterFrames[i].zBottom);
    }
}

void CResultOverviewDlg::FillJointPlateGrid(CResultGrid& grid)
{
    JointTableSize(grid, 11, 5);
    FillJointColumns(grid, 11, grid.GetRowCount(), 5, kHeaderRows);
    const CGridLayout layout(m_lf, kHeaderRows, !IsSi());
    layout.Apply(grid, kJointPlateColumns, 2);
    layout.Apply(grid, kJointForceColumns, 5);
    const char* size = IsSi() ? "+6.1f" : "+6.2f";
    for (int c : {2, 3, 4}) SetFormat(grid, c, size);
    for (int c : {5, 6, 8, 9}) SetFormat(grid, c, "+8.3f");
    for (int c : {7, 10}) SetFormat(grid, c, "+6.3f");

    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const int r = kHeaderRows + i;
        const JointPlate& plate = g_JointPlates[i];
        const JointPlateCheck& check = g_JointPlateChecks[i];
        grid.SetCellValue(2, r, plate.width);
        grid.SetCellValue(3, r, plate.thickness);
        grid.SetCellValue(4, r, plate.holeDiameter);
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            const int c = 5 + 3 * side;
            grid.SetCellValue(c, r, check.jointAxialForce[side]);
            grid.SetCellValue(c + 1, r, check.jointMoment[side]);
            SetResultValue(grid, c + 2, r, check.jointRatio[side], "+6.3f", check.jointOk[side] == 0);
        }
    }
}

void CResultOverviewDlg::FillJointBoltGrid(CResultGrid& grid)
{
    JointTableSize(grid, 9, 4);
    FillJointColumns(grid, 9, grid.GetRowCount(), 4, kHeaderRows);
    const CGridLayout layout(m_lf, kHeaderRows, !IsSi());
    layout.Apply(grid, JointBoltColumns(11), 2);
    layout.Apply(grid, kBoltStressColumns, 4);
    SetFormat(grid, 2, "+2d");
    SetFormat(grid, 3, IsSi() ? "+8.1f" : "+8.3f");
    for (int c : {4, 5}) SetFormat(grid, c, "+8.3f");
    for (int c : {6, 7, 8}) SetFormat(grid, c, "+10.1f");

    for (int i = 0; i < FrameCount(); ++i) {
        if (!HasRing(i)) continue;
        const int r = kHeaderRows + i;
        const JointBolts& bolts = g_JointBolts[i];
        const JointBoltCheck& check = g_JointBoltChecks[i];
        grid.SetCellValue(2, r, bolts.boltCount);
        grid.SetCellValue(3, r, bolts.boltArea);
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            grid.SetCellValue(4 + side, r, check.boltForce[side]);
            SetStressValue(grid, 6 + side, r, check.boltShearStress[side], "+10.1f", check.boltOk[side] == 0);
        }
        grid.SetCellValue(8, r, g_DesignConditions.tauA);
    }
}

void CResultOverviewDlg::FillDeflectionGrid(CResultGrid& grid)
{
    JointTableSize(grid, 4, 2);
    FillJointColumns(grid, 4, grid.GetRowCount(), 2, kHeaderRows);
    CGridLayout(m_lf, kHeaderRows).Apply(grid, kDeflectionColumns, 2);
    for (int i = 0; i < FrameCount(); ++i) {
        const int r = kHeaderRows + i;
        if (!HasRing(i)) {
            grid.SetCellText(2, r, "----");
            grid.SetCellText(3, r, "----");
            continue;
        }
        // A ring that bends further than it may fails as any other check does.
        const JointPlateCheck& check = g_JointPlateChecks[i];
        SetResultValue(grid, 2, r, check.ringDeflection, "+6.1f", check.ringDeflection > check.allowableDeflection);
        SetResultValue(grid, 3, r, check.allowableDeflection, "+6.1f", FALSE);
    }
}
