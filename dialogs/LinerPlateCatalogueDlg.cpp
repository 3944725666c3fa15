/*
 * Edits the liner-plate catalogue as a grid with a No column and five numeric columns per plate.
 * Cells map to records through Values, which reads a record's five doubles from its thickness
 * field on. The constructor copies the global catalogue into m_rows, and OnInitDialog lays out the
 * grid from kColumns and fills it. ReadGrid takes the cells back into m_rows, and Validate
 * requires a gap-free run of in-range rows, at least one. StoreData carries the project's plate
 * indices to the new rows, replaces the globals and saves the catalogue file.
 */
#include "dialogs/LinerPlateCatalogueDlg.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "document/ZelkoDoc.h"
#include "model/CatalogueRanges.h"
#include "model/Tolerance.h"
#include "ui/GridLayout.h"

namespace {

// One grid column: its header, its width in characters and the input field that checks it. Format
// falls back to "2d" for the No column, which has no field.
struct Column {
    const char* header;
    int chars;
    const InputField* input;  // format, checked range and refusal; nullptr for No
    const char* Format() const { return input ? input->format : "2d"; }
};

// Entry k+1 describes Values index k, so the five data columns must stay in the order t, A, Z, I,
// i.
const Column kColumns[6] = {
    {"No", 2, nullptr},
    {"板厚\n(mm)", 6, &kPlateThicknessField},
    {"断面積\nＡ(cm^2)", 10, &kPlateAreaField},
    {"断面係数\nＺ(cm^3)", 10, &kPlateSectionModulusField},
    {"断面二次ﾓｰﾒﾝﾄ\nＩ(cm^4)", 13, &kPlateSecondMomentField},
    {"断面二次半径\nｉ(cm)", 12, &kPlateGyrationRadiusField},
};

double* Values(LinerPlate& p) { return &p.thickness; }  // t, A, Z, I, i in the record's order

// A row counts as empty only when all five magnitudes are below kEnteredMagnitude; for example, a
// plate of all zeros is empty.
BOOL IsEmpty(LinerPlate& p)
{
    for (int k = 0; k < 5; ++k)
        if (std::fabs(Values(p)[k]) >= kEnteredMagnitude) return FALSE;
    return TRUE;
}

}  // namespace

// m_rows{} zeroes every row first, so rows past the copied count start empty.
CLinerPlateCatalogueDlg::CLinerPlateCatalogueDlg(CWnd* parent)
    : CCatalogueDlg(IDD, parent, 1), m_nCount(g_LinerPlateCount), m_rows{}
{
    // Both clamps keep the copy loop inside the fixed arrays. A stored count above kRows copies
    // only kRows plates, and a negative count copies none.
    if (m_nCount < 0) m_nCount = 0;
    if (m_nCount > kRows) m_nCount = kRows;
    for (int i = 0; i < m_nCount; ++i) m_rows[i] = g_LinerPlates[i];
}

BOOL CLinerPlateCatalogueDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_grid.m_nDefaultColWidth = 10;
    // Row 0 is the header row, made tall for the two-line headings. Data row r is grid row r,
    // which holds m_rows[r-1].
    if (m_grid.CreateFromControl(this, IDC_PAGE_GRID, 6, kRows + 1, 1, 1)) {
        std::vector<GridColumn> table;
        for (const Column& c : kColumns) table.push_back({c.chars, {c.header}, GridAlign::Right, c.Format()});
        CGridLayout(lf, 1).TallRow(0).Apply(m_grid, table);
        // Every row gets its number, but only the first m_nCount rows get values, so the rest stay
        // blank for new plates.
        for (int r = 1; r <= kRows; ++r) {
            CString no;
            no.Format("%2d", r);
            m_grid.SetCellText(0, r, no);
            if (r <= m_nCount)
                for (int k = 0; k < 5; ++k) m_grid.SetCellValue(k + 1, r, Values(m_rows[r - 1])[k]);
        }
        m_grid.ShowWindow(SW_SHOW);
    }
    FinishTable(m_grid, 5, m_nCount, kRows);
    return TRUE;
}

void CLinerPlateCatalogueDlg::ReadGrid()
{
    // A number left as the table showed it keeps every digit, also those its column does not
    // show: 登録 on a table left alone changes no plate and no result read from it.
    for (int r = 0; r < kRows; ++r) {
        const int from = ValuesFrom(r);
        // A row with no source plate in the current catalogue (from outside
        // 0..g_LinerPlateCount-1) falls back to a zero plate.
        LinerPlate shown = from >= 0 && from < g_LinerPlateCount ? g_LinerPlates[from] : LinerPlate{};
        for (int k = 0; k < 5; ++k) Values(m_rows[r])[k] = m_grid.GetCellValue(k + 1, r + 1, Values(shown)[k]);
    }
}

// Counts the leading non-empty rows and checks each value against its column's field. Any later
// value is then refused, so the catalogue has no gaps. Example: rows 1 and 2 filled, row 3 empty
// and a thickness in row 4 gives a refusal at row 4.
BOOL CLinerPlateCatalogueDlg::Validate()
{
    m_nCount = 0;
    int r = 0;
    for (; r < kRows && !IsEmpty(m_rows[r]); ++r) {
        for (int k = 0; k < 5; ++k) {
            const Column& col = kColumns[k + 1];
            const double v = Values(m_rows[r])[k];
            if (!IsInRange(v, *col.input)) return ShowInvalidCell(m_grid, k + 1, r + 1, col.input->refusal);
        }
        ++m_nCount;
    }
    for (; r < kRows; ++r)
        for (int k = 0; k < 5; ++k)
            if (std::fabs(Values(m_rows[r])[k]) > kEnteredMagnitude)
                return ShowInvalidCell(m_grid, k + 1, r + 1, "未入力行の後に数値が入力されています。");
    // A catalogue with no plates is refused at the first data cell.
    if (m_nCount == 0) return ShowInvalidCell(m_grid, 1, 1, "部材ﾃﾞｰﾀが１件も入力されていません。");
    return TRUE;
}

BOOL CLinerPlateCatalogueDlg::StoreData()
{
    // The project's inputs follow their plates to the rows they moved to.
    const CatalogueRemap remap = RemapLinerPlateIndices(NewIndexOf(m_nCount));
    g_LinerPlateCount = m_nCount;
    // Slots from m_nCount on are cleared, so no old plate is left behind the count.
    for (int i = 0; i < kRows; ++i) g_LinerPlates[i] = i < m_nCount ? m_rows[i] : LinerPlate{};
    // Without a document, a local CZelkoDoc does the save, so the file is written either way.
    CZelkoDoc none;
    CZelkoDoc* doc = GetDocument();
    (doc ? doc : &none)->SaveLinerPlateCatalogue();
    TellRemap(remap);
    return TRUE;
}

// Checks the last data row (grid row kRows) for any entered value and reports it through
// TellLastRowUsed. The answer is FALSE when all five cells are below kEnteredMagnitude.
BOOL CLinerPlateCatalogueDlg::IsLastRowUsed()
{
    CString text;
    for (int c = 1; c <= 5; ++c) {
        m_grid.GetCellText(c, kRows, text);
        if (std::fabs(std::atof(text)) >= kEnteredMagnitude) return TellLastRowUsed();
    }
    return FALSE;
}
