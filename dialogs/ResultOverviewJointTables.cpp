// The overview's tables of the reinforcement-ring joints, one row per outer-frame section; only
// sections with a ring carry joint values.
#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultOverviewDlg.h"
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
    Widths(grid, 0, {2, 6});
    grid.SetRowHeight(1, TwoLineHeight());
    MakeReadOnlyCells(grid, firstRow);
    for (int r = firstRow; r < rows; ++r) {
        grid.SetCellFormat(0, r, "2d");
        grid.SetCellFormat(1, r, "+6.3f");
    }
    Header(grid, 0, 0, 0, 1, "No");
    Header(grid, 1, 0, 1, 1, "深度\n(m)");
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
    Widths(grid, 2, {7, 7, 8, 9, 9, 6, 9, 9, 6});
    const BOOL si = IsSi();
    const char* size = si ? "+6.1f" : "+6.2f";
    for (int c : {2, 3, 4}) SetFormat(grid, c, size);
    for (int c : {5, 6, 8, 9}) SetFormat(grid, c, "+8.3f");
    for (int c : {7, 10}) SetFormat(grid, c, "+6.3f");
    Header(grid, 2, 0, 3, 0, "継手板");
    grid.SetCellText(2, 1, si ? "幅\nＢf(mm)" : "幅\nＢf(cm)");
    grid.SetCellText(3, 1, si ? "板厚\nｔf(mm)" : "板厚\nｔf(cm)");
    Header(grid, 4, 0, 4, 1, si ? "ﾎﾞﾙﾄ孔径\nｂo(mm)" : "ﾎﾞﾙﾄ孔径\nｂo(cm)");
    Header(grid, 5, 0, 7, 0, "長辺");
    Header(grid, 8, 0, 10, 0, "短辺");
    for (int c : {5, 8}) grid.SetCellText(c, 1, si ? "軸力\nＮ_J(kN)" : "軸力\nＮ_J(tf)");
    for (int c : {6, 9}) grid.SetCellText(c, 1, si ? "曲げﾓｰﾒﾝﾄ\nＭ_J(kN･m)" : "曲げﾓｰﾒﾝﾄ\nＭ_J(tf･m)");
    for (int c : {7, 10}) grid.SetCellText(c, 1, "判定値\n");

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
    Widths(grid, 2, {10, 11, 8, 8, 16, 16, 16});
    const BOOL si = IsSi();
    SetFormat(grid, 2, "+2d");
    SetFormat(grid, 3, si ? "+8.1f" : "+8.3f");
    for (int c : {4, 5}) SetFormat(grid, c, "+8.3f");
    for (int c : {6, 7, 8}) SetFormat(grid, c, "+10.1f");
    Header(grid, 2, 0, 2, 1, "負担本数\n(本)");
    Header(grid, 3, 0, 3, 1, si ? "有効断面積\nＡb(mm^2/本)" : "有効断面積\nＡb(cm^2/本)");
    Header(grid, 4, 0, 5, 0, "作用力");
    Header(grid, 6, 0, 7, 0, "発生せん断応力度");
    Header(grid, 8, 0, 8, 1, si ? "許容せん断応力度\nτa(N/mm^2)" : "許容せん断応力度\nτa(kgf/cm^2)");
    grid.SetCellText(4, 1, si ? "長辺\nＰ_J(kN)" : "長辺\nＰ_J(tf)");
    grid.SetCellText(5, 1, si ? "短辺\nＰ_J(kN)" : "短辺\nＰ_J(tf)");
    grid.SetCellText(6, 1, si ? "長辺\nτ(N/mm^2)" : "長辺\nτ(kgf/cm^2)");
    grid.SetCellText(7, 1, si ? "短辺\nτ(N/mm^2)" : "短辺\nτ(kgf/cm^2)");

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
    Widths(grid, 2, {12, 17});
    Header(grid, 2, 0, 2, 1, "たわみ量\n(mm)");
    Header(grid, 3, 0, 3, 1, "許容たわみ量\n(mm)");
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
