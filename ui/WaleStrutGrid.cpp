#include "ui/WaleStrutGrid.h"

#include <cstdlib>

#include "model/InputRanges.h"
#include "ui/CatalogueLabels.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"

BOOL CWaleStrutGrid::CreateMemberTable(CWnd* page, int controlId, int levels)
{
    constexpr int kFirstRow = 1, kMemberCol = 2, kCountCol = 3;
    CFont font;
    LOGFONT lf;
    CopyWindowFont(page, &font, &lf);
    m_nDefaultColWidth = 10;
    if (!CreateFromControl(page, controlId, 4, kFirstRow + levels, 2, kFirstRow)) return FALSE;
    SetRowHeight(0, 2 * std::abs((int)lf.lfHeight) + 8);
    const int chars[4] = {2, 6, 32, 6};
    const char* headers[4] = {"No", "深度\n(m)", "使用部材", "重ね数\n(本)"};
    const char* formats[4] = {"2d", "+6.3f", "s", "+1d"};
    CString items;
    for (const CString& label : CatalogueLabels(PickerCatalogue::SteelSections)) {
        if (!items.IsEmpty()) items += "\n";
        items += label;
    }
    const int memberList = AddList(items, 100);
    const int countList = AddList("1\n2\n3", 50);
    for (int c = 0; c < 4; ++c) {
        SetColWidth(c, ColWidthForChars(lf, chars[c]));
        SetCellAlign(c, 0, GridAlign::Center);
        SetCellText(c, 0, headers[c]);
        for (int r = kFirstRow; r < kFirstRow + levels; ++r) {
            SetCellAlign(c, r, GridAlign::Right);
            SetCellFormat(c, r, formats[c]);
        }
    }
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
