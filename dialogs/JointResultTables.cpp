/*
 * Fills the four grids of the reinforcement-ring joint results, one row per outer-frame section
 * under the two header rows. Each function first lays out its columns with a CGridLayout built
 * from the dialog font and the unit system, then writes its rows. Every loop is bounded by
 * RowCount, so a short grid or an oversized count never reads past the grid or kMaxOuterFrames.
 * The plate, bolt and deflection tables read the plate, bolt and check arrays only for sections
 * whose frame has a ring; the deflection table writes "----" for the others.
 */
#include "dialogs/JointResultTables.h"

#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "model/ProjectModel.h"
#include "ui/GridLayout.h"

namespace {

constexpr int kHeaderRows = 2;

bool IsSi() { return g_UnitSystem == UnitSystem::SI; }

// The layout's third argument is !IsSi(), true under any unit system other than SI.
CGridLayout Layout(const LOGFONT& lf) { return CGridLayout(lf, kHeaderRows, !IsSi()); }

int RowCount(const CInputGrid& grid, const JointResultRows& rows)
{
    // The rows filled are the smaller of rows.count and the grid's rows below the headers, kept
    // within 0..kMaxOuterFrames: a count of 12 in a 10-row grid gives 8, and a negative count
    // gives 0.
    return std::clamp(std::min(rows.count, grid.GetRowCount() - kHeaderRows), 0, (int)kMaxOuterFrames);
}

// Any value other than -1 counts as a ring, and only then are the section's entries in plates,
// bolts and the check arrays read.
bool HasRing(const JointResultRows& rows, int section) { return rows.frames[section].ringSection != -1; }

}  // namespace

void FillJointSectionColumns(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows,
                             LPCTSTR numberFormat)
{
    MakeReadOnlyCells(grid, kHeaderRows);
    CGridLayout layout = Layout(lf);
    // Header row 1 is made tall before the two section columns are applied.
    layout.TallRow(1).Apply(grid, JointSectionColumns(numberFormat));
    for (int i = 0; i < RowCount(grid, rows); ++i) {
        // Column 0 gets the 1-based section number, so section i = 0 shows 1.
        grid.SetCellValue(0, kHeaderRows + i, i + 1);
        grid.SetCellValue(1, kHeaderRows + i, rows.frames[i].zBottom);
    }
}

void FillJointPlateTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows)
{
    Layout(lf).Apply(grid, kJointPlateColumns, 2);
    Layout(lf).Apply(grid, kJointForceColumns, 5);
    // Plate sizes keep one decimal under SI and two under any other unit system.
    const char* size = IsSi() ? "+6.1f" : "+6.2f";
    for (int i = 0; i < RowCount(grid, rows); ++i) {
        if (!HasRing(rows, i)) continue;
        const int r = kHeaderRows + i;
        const JointPlate& plate = rows.plates[i];
        SetResultValue(grid, 2, r, plate.width, size, FALSE);
        SetResultValue(grid, 3, r, plate.thickness, size, FALSE);
        SetResultValue(grid, 4, r, plate.holeDiameter, size, FALSE);
        const JointPlateCheck& check = rows.plateChecks[i];
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            // Side 0 fills columns 5 to 7 and side 1 fills columns 8 to 10; a side's ratio cell is
            // marked when its jointOk is 0.
            const int c = 5 + 3 * side;
            SetResultValue(grid, c, r, check.jointAxialForce[side], "+8.3f", FALSE);
            SetResultValue(grid, c + 1, r, check.jointMoment[side], "+8.3f", FALSE);
            SetResultValue(grid, c + 2, r, check.jointRatio[side], "+6.3f", check.jointOk[side] == 0);
        }
    }
}

void FillJointBoltTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows, int stressWidth)
{
    CString stressFormat;
    // The stress format is built from the width, so stressWidth 8 gives "+8.1f".
    stressFormat.Format("+%d.1f", stressWidth);
    Layout(lf).Apply(grid, JointBoltColumns(11), 2);
    Layout(lf).Apply(grid, kBoltStressColumns, 4);
    for (int i = 0; i < RowCount(grid, rows); ++i) {
        if (!HasRing(rows, i)) continue;
        const int r = kHeaderRows + i;
        const JointBolts& bolts = rows.bolts[i];
        const JointBoltCheck& check = rows.boltChecks[i];
        SetResultValue(grid, 2, r, bolts.boltCount, "+2d", FALSE);
        SetResultValue(grid, 3, r, bolts.boltArea, IsSi() ? "+8.1f" : "+8.3f", FALSE);
        for (int side = 0; side < 2; ++side) {  // long side, then short side
            SetResultValue(grid, 4 + side, r, check.boltForce[side], "+8.3f", FALSE);
            SetStressValue(grid, 6 + side, r, check.boltShearStress[side], stressFormat, check.boltOk[side] == 0);
        }
        // The allowable shear stress tauA comes from the design conditions and is the same in
        // every row.
        SetAllowableStressValue(grid, 8, r, g_DesignConditions.tauA, stressWidth);
    }
}

void FillDeflectionTable(CInputGrid& grid, const LOGFONT& lf, const JointResultRows& rows)
{
    Layout(lf).Apply(grid, kDeflectionColumns, 2);
    for (int i = 0; i < RowCount(grid, rows); ++i) {
        const int r = kHeaderRows + i;
        if (!HasRing(rows, i)) {
            grid.SetCellText(2, r, "----");
            grid.SetCellText(3, r, "----");
            continue;
        }
        // A ring that bends further than it may is marked as any failed check.
        const JointPlateCheck& check = rows.plateChecks[i];
        const double deflection = check.ringDeflection, allowable = check.allowableDeflection;
        // Both with the decimals that show the deflection over the allowable one where it fails,
        // and not over it where not.
        const CString spec = FailsUnderSpec(allowable, deflection, 6, 1);
        // Only a deflection strictly above the allowable one is marked: 2.0 against 2.0 passes.
        SetResultValue(grid, 2, r, deflection, spec, deflection > allowable);
        SetResultValue(grid, 3, r, allowable, spec, FALSE);
    }
}
