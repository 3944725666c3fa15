/*
 * Fills the outer-frame result tables row by row. Each public function first applies its own
 * columns after the section columns, through a layout with two header rows, then writes one grid
 * row per section up to the clamped count. The buckling table flags qa against ph; the stress
 * table writes plate and then ring stress, each beside its allowable value; the judgement table
 * writes one ratio per side for the liner and then for the ring. Ring cells are skipped for a
 * section that has no ring.
 */
#include "dialogs/FrameResultTables.h"

#include <algorithm>

#include "calc/Enums.h"
#include "calc/MemberRules.h"
#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "dialogs/SectionColumns.h"
#include "calc/CircularBendingStress.h"
#include "model/ProjectModel.h"
#include "ui/GridLayout.h"

namespace {

// Data row i lands on grid row kHeaderRows + i, so section 0 fills row 2.
constexpr int kHeaderRows = 2;
constexpr int kFirstCol = kSectionColumns;

// Row 1 keeps the two-line height the section columns gave it.
CGridLayout Layout(const LOGFONT& lf)
{
    // The third argument is whether the unit system is anything other than SI.
    CGridLayout layout(lf, kHeaderRows, g_UnitSystem != UnitSystem::SI);
    layout.TallRow(1);
    return layout;
}

// A negative count gives no rows and a larger one is cut to kMaxOuterFrames. For example, a count
// of -1 fills nothing.
int RowCount(const FrameResultRows& rows) { return std::clamp(rows.count, 0, (int)kMaxOuterFrames); }

bool HasRing(const FrameResultRows& rows, int section) { return rows.frames[section].ringSection != -1; }

void SetUncomputable(CInputGrid& grid, int col, int row)
{
    // The text format replaces the cell's numeric one, so the label is shown as text rather than
    // read as a number.
    grid.SetCellFormat(col, row, "s");
    grid.SetCellText(col, row, "計算不可");
    grid.SetCellMark(col, row, 1);
}

// A member's judgement value; a member whose allowable compressive stress is 0.0 has none and
// fails.
void SetJudgementValue(CInputGrid& grid, int col, int row, const MemberCheck& check, LPCTSTR format)
{
    if (IsZeroAllowableStress(check.allowableCompression)) SetUncomputable(grid, col, row);
    else SetResultValue(grid, col, row, check.ratio, format, check.ratio > 1.0);
}

}  // namespace

void FillBucklingTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows)
{
    Layout(lf).Apply(grid, kBucklingColumns, kFirstCol);
    for (int i = 0; i < RowCount(rows); ++i) {
        const int r = kHeaderRows + i;
        const double qa = rows.results[i].bucklingPressure, ph = rows.designPressures[i];
        // Both with the decimals that show qa under ph where it fails, and not under it where not.
        const CString spec = FailsUnderSpec(qa, ph, 8, 3);
        // qa is flagged only when it is below ph; ph itself is never flagged.
        SetResultValue(grid, kFirstCol, r, qa, spec, qa < ph);
        SetResultValue(grid, kFirstCol + 1, r, ph, spec, FALSE);
    }
}

void FillFrameStressTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows, BOOL bending,
                          const int (&widths)[4])
{
    Layout(lf).Apply(grid, FrameStressColumns(widths), kFirstCol);
    const DesignConditions& dc = g_DesignConditions;
    const bool circularBending = bending && g_ShaftShape == ShaftShape::Circular;
    for (int i = 0; i < RowCount(rows); ++i) {
        const int r = kHeaderRows + i;
        const OuterFrameResult& res = rows.results[i];
        // Writes one stress cell of row r. On the bending tab of a circular shaft, the value is
        // first tested against the row's design pressure and amplification pressure.
        auto stress = [&](int col, double value, double allowable) {
            if (circularBending &&
                IsUncomputableCircularBendingStress(value, rows.designPressures[i], res.amplificationPressure)) {
                // The circular frame's moment turned over or unbounded: the check cannot be made.
                SetUncomputable(grid, col, r);
            } else {
                SetStressValue(grid, col, r, value, "+10.1f", value > allowable);
            }
        };
        stress(kFirstCol, bending ? res.plateStress : res.plateAxialStress, dc.sigmaLa);
        SetAllowableStressValue(grid, kFirstCol + 1, r, dc.sigmaLa, 10);
        // Without a ring, both ring columns are left untouched, so they keep whatever the caller's
        // clearing left there.
        if (!HasRing(rows, i)) continue;
        stress(kFirstCol + 2, bending ? res.ringStress : res.ringAxialStress, dc.sigmaHa);
        SetAllowableStressValue(grid, kFirstCol + 3, r, dc.sigmaHa, 10);
    }
}

void FillJudgementTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows, int sides,
                        LPCTSTR format)
{
    // A sides value of 2 takes the rectangular columns; any other value, including 1, takes the
    // oval ones.
    if (sides == 2) Layout(lf).Apply(grid, kRectJudgementColumns, kFirstCol);
    else Layout(lf).Apply(grid, kOvalJudgementColumns, kFirstCol);
    for (int i = 0; i < RowCount(rows); ++i) {
        const int r = kHeaderRows + i;
        const OuterFrameResult& res = rows.results[i];
        // Liner values go to column kFirstCol + side and ring values sit sides columns further on.
        // For sides 2 the liner uses columns 6 and 7 and the ring uses 8 and 9.
        for (int side = 0; side < sides; ++side) {
            SetJudgementValue(grid, kFirstCol + side, r, res.plateCheck[side], format);
            // For a ringless section this skips only the ring cell; the loop still goes on to
            // write the next side's liner value.
            if (!HasRing(rows, i)) continue;
            SetJudgementValue(grid, kFirstCol + sides + side, r, res.ringCheck[side], format);
        }
    }
}
