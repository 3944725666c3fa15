#include "dialogs/SectionColumns.h"

#include <algorithm>
#include <cstdlib>

#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/DialogLayout.h"
#include "ui/InputGrid.h"

void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow)
{
    FillOuterFrameSectionColumns(grid, lf, firstRow, g_OuterFrames, g_OuterFrameCount);
}

void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow, const OuterFrame* sections,
                                  int count)
{
    const int chars[kSectionColumns] = {2, 6, 4, 22, 5, 4};
    const char* formats[kSectionColumns] = {"2d", "+6.3f", "+3.1f", "s", "s", "+3.1f"};
    for (int c = 0; c < kSectionColumns; ++c) {
        grid.SetColWidth(c, ColWidthForChars(lf, chars[c]));
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            grid.SetCellType(c, r, GridCellType::Skip, 0);
            grid.SetCellAlign(c, r, r < firstRow || c == 3 ? GridAlign::Center : GridAlign::Right);
            if (r >= firstRow) grid.SetCellFormat(c, r, formats[c]);
        }
    }
    grid.SetRowHeight(1, 2 * std::abs(lf.lfHeight) + 8);
    grid.MergeCells(0, 0, 0, 1);
    grid.MergeCells(1, 0, 1, 1);
    grid.MergeCells(2, 0, 2, 1);
    grid.MergeCells(3, 0, 5, 0);
    grid.SetCellText(0, 0, "No");
    grid.SetCellText(1, 0, "深度\n(m)");
    grid.SetCellText(2, 0, "ﾗｲﾅｰ\n板厚\n(mm)");
    grid.SetCellText(3, 0, "補強材");
    grid.SetCellText(3, 1, "鋼材名\n");
    grid.SetCellText(4, 1, "呼称\n");
    grid.SetCellText(5, 1, "間隔\n(m)");

    const int n = std::clamp(count, 0, (int)kMaxOuterFrames);
    for (int i = 0; i < n && firstRow + i < grid.GetRowCount(); ++i) {
        const int r = firstRow + i;
        const OuterFrame& f = sections[i];
        grid.SetCellValue(0, r, i + 1);
        grid.SetCellValue(1, r, f.zBottom);
        if (IsLoadedLinerPlate(f.linerPlate)) grid.SetCellValue(2, r, g_LinerPlates[f.linerPlate].thickness);
        if (f.ringSection == -1) continue;
        if (IsLoadedSteelSection(f.ringSection)) {
            const SteelSection& ring = g_SteelSections[f.ringSection];
            grid.SetCellText(3, r, ring.name);
            CString call;
            call.Format("H-%3.0f", ring.height);
            grid.SetCellText(4, r, call);
        }
        grid.SetCellValue(5, r, f.ringPitch);
    }
}
