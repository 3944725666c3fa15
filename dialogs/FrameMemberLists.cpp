/*
 * Provides the pieces that the frame-member grid pages share. These are the layout with numbered
 * rows, the drop-down lists of liner plates, steel sections and ring pitches, the texts shown in
 * those cells, and the mapping from a picked list position back to a catalogue index.
 */
#include "dialogs/FrameMemberLists.h"

#include "framework/core/MessageBox.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/CatalogueLabels.h"

namespace {

constexpr int kDropHeight = 100;

// Each label is prefixed with "\n", so the text starts with an empty entry: {"A", "B"} gives
// "\nA\nB", an empty line followed by A and B. CellCatalogueIndex relies on this offset.
CString ListWithEmptyEntry(const std::vector<CString>& labels)
{
    CString items;
    for (const CString& label : labels) items += "\n" + label;
    return items;
}

}  // namespace

void LayOutMemberTable(CInputGrid& grid, const LOGFONT& lf, const GridColumn* columns, int count, BOOL conventional)
{
    const int headerRows = 2;
    const int rows = grid.GetRowCount();
    CGridLayout(lf, headerRows, conventional).TallRow(1).Apply(grid, columns, count, 0);
    for (int r = headerRows; r < rows; ++r) {
        CString number;
        // Data rows are numbered from 1 after the two header rows: row 2 shows " 1".
        number.Format("%2d", r - headerRows + 1);
        grid.SetCellText(0, r, number);
    }
}

FrameMemberLists AddFrameMemberLists(CInputGrid& grid)
{
    FrameMemberLists lists;
    lists.plate = grid.AddList(ListWithEmptyEntry(CatalogueLabels(PickerCatalogue::LinerPlates)), kDropHeight);
    lists.ring = grid.AddList(ListWithEmptyEntry(CatalogueLabels(PickerCatalogue::SteelSections)), kDropHeight);
    CString pitches;
    // The pitch list starts with an empty entry as well, so step k sits at list position k + 1.
    for (int step = 0; step < kRingPitchListSteps; ++step) pitches += "\n" + RingPitchStepText(step);
    lists.pitch = grid.AddList(pitches, kDropHeight);
    return lists;
}

CString RingPitchStepText(int step)
{
    CString text;
    text.Format("%3.1f", RingPitchOfStep(step));
    return text;
}

CString PlateCellText(int linerPlate)
{
    CString text;
    // An index that is not a loaded plate leaves the cell text empty.
    if (IsLoadedLinerPlate(linerPlate)) text.Format("%3.1f", g_LinerPlates[linerPlate].thickness);
    return text;
}

CString RingCellText(int ringSection)
{
    CString text;
    if (IsLoadedSteelSection(ringSection))
        text.Format("%-20s H-%3.0f", (LPCTSTR)g_SteelSections[ringSection].name, g_SteelSections[ringSection].height);
    return text;
}

int CellCatalogueIndex(CInputGrid& grid, int col, int row)
{
    const int position = grid.GetCellListIndex(col, row);
    // Position 0 is the empty entry and gives -1; position 3 gives catalogue index 2.
    return position > 0 ? position - 1 : -1;
}

void TellMembersReset()
{
    AfxMessageBox(kMembersResetNotice, MB_OK | MB_ICONEXCLAMATION);
}
