/*
 * Builds the wale and strut member table in one call and maps its columns to hints.
 */
#include "ui/WaleStrutGrid.h"

#include "model/InputRanges.h"
#include "ui/CatalogueLabels.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

BOOL CWaleStrutGrid::CreateMemberTable(CWnd* page, int controlId, int levels)
{
    constexpr int kFirstRow = 1, kMemberCol = 2, kCountCol = 3;
    CFont font;
    LOGFONT lf;
    CopyWindowFont(page, &font, &lf);
    m_nDefaultColWidth = 10;
    // Creates four columns, two of them fixed, plus one heading row above the levels; for example,
    // 5 levels give 6 rows.
    if (!CreateFromControl(page, controlId, 4, kFirstRow + levels, 2, kFirstRow)) return FALSE;
    // Row 0 is made tall for the two-line headings. Each column spec gives a width, a heading, an
    // alignment and a display format.
    CGridLayout(lf, kFirstRow)
        .TallRow(0)
        .Apply(*this, {{2, {"No"}, GridAlign::Right, "2d"},
                       {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"},
                       {32, {"使用部材"}, GridAlign::Right, "s"},
                       {6, {"重ね数\n(本)"}, GridAlign::Right, "+1d"}});
    // The list items are one newline-joined string in catalogue order, so a picked item index is
    // the catalogue index.
    CString items;
    for (const CString& label : CatalogueLabels(PickerCatalogue::SteelSections)) {
        if (!items.IsEmpty()) items += "\n";
        items += label;
    }
    const int memberList = AddList(items, 100);
    const int countList = AddList("1\n2\n3", 50);
    // Every data row gets both drop-down lists, while the heading row keeps its plain cells.
    for (int r = kFirstRow; r < kFirstRow + levels; ++r) {
        SetCellType(kMemberCol, r, GridCellType::List, memberList);
        SetCellType(kCountCol, r, GridCellType::List, countList);
    }
    return TRUE;
}

LPCTSTR CWaleStrutGrid::ColumnHint(int col)
{
    switch (col) {
    case 2: return " 登録部材ﾃﾞｰﾀより選択";
    case 3: return kMemberStackField.hint;
    default: return nullptr;
    }
}
