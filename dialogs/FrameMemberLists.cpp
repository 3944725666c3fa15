#include "dialogs/FrameMemberLists.h"

#include "framework/core/MessageBox.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/CatalogueLabels.h"
#include "ui/DialogLayout.h"
#include "ui/InputGrid.h"

namespace {

constexpr int kDropHeight = 100;

CString ListWithEmptyEntry(const std::vector<CString>& labels)
{
    CString items;
    for (const CString& label : labels) items += "\n" + label;
    return items;
}

}  // namespace

void LayOutMemberTable(CInputGrid& grid, const LOGFONT& lf, int plateCol, const int* chars, const char* const* formats)
{
    const int headerRows = 2;
    const int cols = grid.GetColCount(), rows = grid.GetRowCount();
    const int fontHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    for (int c = 0; c < cols; ++c) grid.SetColWidth(c, ColWidthForChars(lf, chars[c]));
    grid.SetRowHeight(1, 2 * fontHeight + 8);
    grid.MergeCells(0, 0, 0, 1);
    grid.SetCellText(0, 0, "No");
    grid.MergeCells(plateCol, 0, plateCol, 1);
    grid.SetCellText(plateCol, 0, "板厚\n(mm)");
    grid.MergeCells(plateCol + 1, 0, plateCol + 2, 0);
    grid.SetCellText(plateCol + 1, 0, "補強材");
    grid.SetCellText(plateCol + 1, 1, "鋼材名・呼称");
    grid.SetCellText(plateCol + 2, 1, "間隔\n(m)");
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < headerRows; ++r) grid.SetCellAlign(c, r, GridAlign::Center);
        for (int r = headerRows; r < rows; ++r) {
            grid.SetCellAlign(c, r, GridAlign::Right);
            grid.SetCellFormat(c, r, formats[c]);
        }
    }
    for (int r = headerRows; r < rows; ++r) {
        CString number;
        number.Format("%2d", r - headerRows + 1);
        grid.SetCellText(0, r, number);
    }
}

FrameMemberLists AddFrameMemberLists(CInputGrid& grid)
{
    FrameMemberLists lists;
    lists.plate = grid.AddList(ListWithEmptyEntry(CatalogueLabels(PickerCatalogue::LinerPlates)), kDropHeight);
    lists.ring = grid.AddList(ListWithEmptyEntry(CatalogueLabels(PickerCatalogue::SteelSections)), kDropHeight);
    lists.pitch = grid.AddList("\n0.5\n1.0\n1.5\n2.0\n2.5\n3.0\n3.5\n4.0", kDropHeight);
    return lists;
}

CString PlateCellText(int linerPlate)
{
    CString text;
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
    return position > 0 ? position - 1 : -1;
}

BOOL ResetUnloadedLinerPlate(int& index)
{
    if (index == -1 || IsLoadedLinerPlate(index)) return FALSE;
    index = -1;
    return TRUE;
}

BOOL ResetUnloadedSteelSection(int& index)
{
    if (index == -1 || IsLoadedSteelSection(index)) return FALSE;
    index = -1;
    return TRUE;
}

void TellMembersReset()
{
    AfxMessageBox("部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。",
                  MB_OK | MB_ICONEXCLAMATION);
}
