/*
 * Lays out the six read-only section columns of an input grid and fills them from outer-frame
 * sections: the stored globals through the three-argument overload, or the caller's array. Every
 * cell of those columns is first made a skip cell, then CGridLayout sizes them from the font, and
 * data rows follow from firstRow.
 */
#include "dialogs/SectionColumns.h"

#include <algorithm>

#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/GridLayout.h"

void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow)
{
    FillOuterFrameSectionColumns(grid, lf, firstRow, g_OuterFrames, g_OuterFrameCount);
}

void FillOuterFrameSectionColumns(CInputGrid& grid, const LOGFONT& lf, int firstRow, const OuterFrame* sections,
                                  int count)
{
    static const GridColumn columns[kSectionColumns] = {
        {2, {"No"}, GridAlign::Right, "2d"},
        {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"},
        {4, {"ﾗｲﾅｰ\n板厚\n(mm)"}, GridAlign::Right, "+3.1f"},
        {22, {"鋼材名\n"}, GridAlign::Center, "s", {"補強材"}},
        {5, {"呼称\n"}, GridAlign::Right, "s", {"補強材"}},
        {4, {"間隔\n(m)"}, GridAlign::Right, "+3.1f", {"補強材"}},
    };
    for (int c = 0; c < kSectionColumns; ++c)
        for (int r = 0; r < grid.GetRowCount(); ++r) grid.SetCellType(c, r, GridCellType::Skip, 0);
    CGridLayout(lf, firstRow).TallRow(1).Apply(grid, columns);

    // Filling stops at the clamped count or at the grid's last row, whichever comes first.
    const int n = std::clamp(count, 0, (int)kMaxOuterFrames);
    for (int i = 0; i < n && firstRow + i < grid.GetRowCount(); ++i) {
        const int r = firstRow + i;
        const OuterFrame& f = sections[i];
        grid.SetCellValue(0, r, i + 1);
        grid.SetCellValue(1, r, f.zBottom);
        if (IsLoadedLinerPlate(f.linerPlate)) grid.SetCellValue(2, r, g_LinerPlates[f.linerPlate].thickness);
        // A section without a ring (-1) leaves all three ring columns blank; a ring outside the
        // catalogue still shows its pitch.
        if (f.ringSection == -1) continue;
        if (IsLoadedSteelSection(f.ringSection)) {
            const SteelSection& ring = g_SteelSections[f.ringSection];
            grid.SetCellText(3, r, ring.name);
            CString call;
            // The designation is "H-" followed by the height with no decimals.
            call.Format("H-%3.0f", ring.height);
            grid.SetCellText(4, r, call);
        }
        grid.SetCellValue(5, r, f.ringPitch);
    }
}
