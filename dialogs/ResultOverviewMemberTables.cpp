// The overview's tables of the members on vertical beams: vertical beams and levelling concrete
// per construction step, wales and struts per strut level (their envelope over the steps).
#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/ResultTables.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"

namespace {

constexpr int kLevelHeaderRows = 2;

// Clamped like the frame counts, so neither a negative nor an oversized stored count reaches the
// loops or the row counts.
int StepCount() { return std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps); }
int LevelCount() { return std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels); }
bool IsSi() { return g_UnitSystem == UnitSystem::SI; }

// Applies the listed formats to columns 0, 1, 2 and so on of every row from firstRow; columns past
// the list keep theirs. It reads the row count, so it must follow SetRowCount.
void SetFormats(CResultGrid& grid, int firstRow, std::initializer_list<const char*> formats)
{
    for (int r = firstRow; r < grid.GetRowCount(); ++r) {
        int c = 0;
        for (const char* f : formats) grid.SetCellFormat(c++, r, f);
    }
}

// The level tables: the level columns fixed, under two header rows.
void LevelTableSize(CResultGrid& grid, int cols)
{
    grid.SetColCount(cols);
    grid.SetRowCount(LevelCount() + kLevelHeaderRows);
    grid.SetFixedColCount(kLevelColumns);
    grid.SetFixedRowCount(kLevelHeaderRows);
}

}  // namespace

void CResultOverviewDlg::FillLevelColumns(CResultGrid& grid, int level, int section, int count)
{
    // Level l sits under the two header rows, for example level 0 on row 2.
    const int row = level + kLevelHeaderRows;
    grid.SetCellValue(0, row, level + 1);
    grid.SetCellValue(1, row, g_StrutLevels[level].depth);
    // An unloaded section leaves the name and designation cells empty, but the number, depth and
    // count are still written.
    if (IsLoadedSteelSection(section)) {
        const SteelSection& s = g_SteelSections[section];
        grid.SetCellText(2, row, s.name);
        CString call;
        // The height rounded to whole units, for example 300.0 gives "H-300".
        call.Format("H-%3.0f", s.height);
        grid.SetCellText(3, row, call);
    }
    grid.SetCellValue(4, row, count);
}

void CResultOverviewDlg::FillVerticalBeamGrid(CResultGrid& grid)
{
    grid.SetColCount(5);
    // One row per clamped step under a single header row.
    grid.SetRowCount(StepCount() + 1);
    CGridLayout(m_lf, 1, !IsSi()).TallRow(0).Apply(grid, kVerticalBeamColumns);
    MakeReadOnlyCells(grid, 1);
    SelectHeader(grid, 1);
    // The stress column's format matches the "+10.1f" passed to SetStressValue below.
    SetFormats(grid, 1, {"2d", "+8.3f", "+8.3f", "+10.1f", "+10.1f"});
    for (int s = 0; s < StepCount(); ++s) {
        const int r = s + 1;
        const VerticalBeamResult& beam = g_VerticalBeamResults[s];
        grid.SetCellValue(0, r, s + 1);
        grid.SetCellValue(1, r, beam.maxReaction);
        grid.SetCellValue(2, r, beam.maxMoment);
        // The stress of the span with the largest moment; an index outside the spans names none.
        if (beam.maxMomentSpan >= 0 && beam.maxMomentSpan < kMaxVerticalBeamSpans)
            SetStressValue(grid, 3, r, beam.spans[beam.maxMomentSpan].stress, "+10.1f", beam.ok == 0);
        // Every step judges against the same design allowable, widened to 10 characters like its
        // column.
        SetAllowableStressValue(grid, 4, r, g_DesignConditions.sigmaHa, 10);
    }
}

template <std::size_t N>
void CResultOverviewDlg::BeginLevelTable(CResultGrid& grid, const std::array<GridColumn, N>& memberColumns)
{
    // Five level columns plus the member's own, for example 9 for the wale (values in columns 5–8)
    // and 8 for the strut (values in columns 5–7).
    LevelTableSize(grid, kLevelColumns + (int)N);
    MakeReadOnlyCells(grid, kLevelHeaderRows);
    const CGridLayout layout(m_lf, kLevelHeaderRows, !IsSi());
    layout.Apply(grid, LevelColumns("2d"));
    layout.Apply(grid, memberColumns, kLevelColumns);
    SelectHeader(grid, kLevelColumns);
}

void CResultOverviewDlg::FillWaleGrid(CResultGrid& grid)
{
    BeginLevelTable(grid, WaleColumns({10, 12, 11, 12}));
    for (int l = 0; l < LevelCount(); ++l) {
        const int r = l + kLevelHeaderRows;
        const WaleStrutLevel& level = g_StrutLevels[l];
        const WaleResult& wale = g_WaleEnvelope[l];
        FillLevelColumns(grid, l, level.waleSection, level.waleCount);
        grid.SetCellValue(5, r, wale.maxReaction);
        grid.SetCellValue(6, r, wale.maxMoment);
        // Marked red when the level's envelope result has ok == 0.
        SetStressValue(grid, 7, r, wale.stress, "+10.1f", wale.ok == 0);
        SetAllowableStressValue(grid, 8, r, g_DesignConditions.sigmaHa, 10);
    }
}

void CResultOverviewDlg::FillStrutGrid(CResultGrid& grid)
{
    BeginLevelTable(grid, StrutColumns({8, 14, 14}));
    for (int l = 0; l < LevelCount(); ++l) {
        const int r = l + kLevelHeaderRows;
        const WaleStrutLevel& level = g_StrutLevels[l];
        const StrutResult& strut = g_StrutEnvelope[l];
        FillLevelColumns(grid, l, level.strutSection, level.strutCount);
        grid.SetCellValue(5, r, strut.axialForce);
        SetStressValue(grid, 6, r, strut.stress, "+10.1f", strut.ok == 0);
        // Unlike the wale, the strut's allowable comes from its level's envelope result, not from
        // the design conditions.
        grid.SetCellValue(7, r, strut.allowableStress);
    }
}

void CResultOverviewDlg::FillLevellingConcreteGrid(CResultGrid& grid)
{
    // Counts flagged steps first, so the row count matches the rows written below.
    int k = 0;
    for (int s = 0; s < StepCount(); ++s)
        if (g_ConcreteStepFlags[s] != 0) ++k;
    grid.SetColCount(5);
    grid.SetRowCount(k + 1);
    CGridLayout(m_lf, 1, !IsSi()).TallRow(0).Apply(grid, kLevellingConcreteColumns);
    MakeReadOnlyCells(grid, 1);
    SelectHeader(grid, 1);
    SetFormats(grid, 1, {"2d", "+10.3f", "+10.1f", "+10.1f", "+10.1f"});
    // Rows fill consecutively, while column 0 shows the step's own number: flags {1, 0, 1} give 2
    // rows showing steps 1 and 3.
    int r = 1;
    for (int s = 0; s < StepCount(); ++s) {
        if (g_ConcreteStepFlags[s] == 0) continue;
        const ConcreteResult& concrete = g_ConcreteResults[s];
        grid.SetCellValue(0, r, s + 1);
        grid.SetCellValue(1, r, concrete.axialForce);
        grid.SetCellValue(2, r, concrete.area);
        SetStressValue(grid, 3, r, concrete.stress, "+10.1f", concrete.ok == 0);
        // One allowable, from the levelling-concrete data, for every row.
        SetAllowableStressValue(grid, 4, r, g_LevellingConcrete[2], 10);
        ++r;
    }
}
