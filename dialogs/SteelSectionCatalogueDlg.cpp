#include "dialogs/SteelSectionCatalogueDlg.h"

#include <cmath>
#include <cstdlib>

#include "doc/ZelkoDoc.h"

namespace {

struct Column {
    const char* header;
    const char* format;
    int chars;
    double lo, hi;        // checked range; lo 0 for the name
    const char* message;  // the range message
};

// Columns 1 to 10 are required in a used row; the joint columns 11 to 18 only serve rectangular
// shafts and may stay empty (0), but what is entered must lie in their range.
const Column kColumns[CSteelSectionCatalogueDlg::kCols] = {
    {"No", "2d", 3, 0, 0, nullptr},
    {"鋼材名", "20s", 21, 0, 0, nullptr},
    {"H", "+3d", 3, 1, 999, "\"H\" は 1 ～ 999 の範囲で入力してください。"},
    {"B", "+3d", 3, 1, 999, "\"B\" は 1 ～ 999 の範囲で入力してください。"},
    {"t1", "+4.1f", 4, 0.1, 99.9, "\"t1\" は 0.1 ～ 99.9 の範囲で入力してください。"},
    {"t2", "+4.1f", 4, 0.1, 99.9, "\"t2\" は 0.1 ～ 99.9 の範囲で入力してください。"},
    {"断面積\nＡ(cm^2)", "+7.3f", 8, 0.001, 999.999, "\"断面積 Ａ\" は 0.001 ～ 999.999 の範囲で入力してください。"},
    {"断面係数\nＺ(cm^3)", "+8.3f", 9, 0.001, 9999.999, "\"断面係数 Ｚ\" は 0.001 ～ 9999.999 の範囲で入力してください。"},
    {"断面二次ﾓｰﾒﾝﾄ\nＩ(cm^4)", "+10.3f", 13, 0.001, 999999.999,
     "\"断面二次ﾓｰﾒﾝﾄ Ｉ\" は 0.001 ～ 999999.999 の範囲で入力してください。"},
    {"ｉ_x\n(cm)", "+6.3f", 7, 0.001, 99.999, "\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。"},
    {"ｉ_y\n(cm)", "+6.3f", 7, 0.001, 99.999, "\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。"},
    {"幅\n(cm)", "+6.2f", 8, 0.01, 99.99, "\"継手板 幅\" は 0.01 ～ 99.99 の範囲で入力してください。"},
    {"板厚\n(cm)", "+6.2f", 8, 0.01, 99.99, "\"継手板 板厚\" は 0.01 ～ 99.99 の範囲で入力してください。"},
    {"ﾎﾞﾙﾄ孔径\n(cm)", "+6.2f", 8, 0.01, 99.99, "\"ﾎﾞﾙﾄ孔径\" は 0.01 ～ 99.99 の範囲で入力してください。"},
    {"長さ\n(cm)", "+6.2f", 8, 0.01, 99.99, "\"継手板 長さ\" は 0.01 ～ 99.99 の範囲で入力してください。"},
    {"１枚当たり\n(本数)", "+2d", 10, 1, 99, "\"ﾎﾞﾙﾄ本数\" は 1 ～ 99 の範囲で入力してください。"},
    {"有効断面積\n(cm^2/本)", "+10.3f", 12, 0.001, 999.999, "\"有効断面積\" は 0.001 ～ 999.999 の範囲で入力してください。"},
    {"サイズ\n", "+2d", 10, 1, 99, "\"ﾎﾞﾙﾄｻｲｽﾞ\" は 1 ～ 99 の範囲で入力してください。"},
    {"長さ\n(mm)", "+2d", 10, 1, 99, "\"ﾎﾞﾙﾄ長さ\" は 1 ～ 99 の範囲で入力してください。"},
};

// The field of each column from 2 on: a double, or one of the three whole numbers.
struct Field {
    double SteelSection::*real;
    int32_t SteelSection::*whole;
};
const Field kFields[CSteelSectionCatalogueDlg::kCols] = {
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&SteelSection::height, nullptr},
    {&SteelSection::width, nullptr},
    {&SteelSection::webThickness, nullptr},
    {&SteelSection::flangeThickness, nullptr},
    {&SteelSection::area, nullptr},
    {&SteelSection::modulus, nullptr},
    {&SteelSection::inertia, nullptr},
    {&SteelSection::radiusX, nullptr},
    {&SteelSection::radiusY, nullptr},
    {&SteelSection::plateWidth, nullptr},
    {&SteelSection::plateThickness, nullptr},
    {&SteelSection::holeDiameter, nullptr},
    {&SteelSection::plateLength, nullptr},
    {nullptr, &SteelSection::boltsPerPlate},
    {&SteelSection::boltArea, nullptr},
    {nullptr, &SteelSection::boltSize},
    {nullptr, &SteelSection::boltLength},
};

// The value of column c (2 to 18) of a section.
double Value(const SteelSection& s, int c)
{
    if (c < 2 || c >= CSteelSectionCatalogueDlg::kCols) return 0.0;
    return kFields[c].real ? s.*kFields[c].real : s.*kFields[c].whole;
}

// The cell's text into column c's field: whole numbers with atoi, the others with atof.
void SetValue(SteelSection& s, int c, const CString& text)
{
    if (c < 2 || c >= CSteelSectionCatalogueDlg::kCols) return;
    if (kFields[c].real) s.*kFields[c].real = std::atof(text);
    else s.*kFields[c].whole = std::atoi(text);
}

// A row is in use when it has a name or one of its nine section values.
BOOL IsUsed(const SteelSection& s)
{
    if (!s.name.IsEmpty()) return TRUE;
    for (int c = 2; c <= 10; ++c)
        if (std::fabs(Value(s, c)) >= 0.0001) return TRUE;
    return FALSE;
}

}  // namespace

CSteelSectionCatalogueDlg::CSteelSectionCatalogueDlg(CWnd* parent)
    : CCatalogueDlg(IDD, parent, kHeaderRows), m_nCount(g_SteelSectionCount), m_rows{}
{
    if (m_nCount < 0) m_nCount = 0;
    if (m_nCount > kRows) m_nCount = kRows;
    for (int i = 0; i < m_nCount; ++i) m_rows[i] = g_SteelSections[i];
}

BOOL CSteelSectionCatalogueDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_grid.m_nDefaultColWidth = 10;
    if (m_grid.CreateFromControl(this, IDC_PAGE_GRID, kCols, kRows + kHeaderRows, 1, kHeaderRows)) {
        for (int c = 0; c < kCols; ++c) m_grid.SetColWidth(c, ColWidthForChars(lf, kColumns[c].chars));
        for (int c = 0; c <= 8; ++c) {
            m_grid.MergeCells(c, 0, c, 2);
            m_grid.SetCellText(c, 0, kColumns[c].header);
        }
        m_grid.MergeCells(9, 0, 10, 0);
        m_grid.SetCellText(9, 0, "断面二次半径");
        m_grid.MergeCells(11, 0, 14, 0);
        m_grid.SetCellText(11, 0, "継手板");
        m_grid.MergeCells(15, 0, 18, 0);
        m_grid.SetCellText(15, 0, "継手ﾎﾞﾙﾄ");
        for (int c = 9; c < kCols; ++c) {
            m_grid.MergeCells(c, 1, c, 2);
            m_grid.SetCellText(c, 1, kColumns[c].header);
        }
        for (int c = 0; c < kCols; ++c)
            for (int r = 0; r < kHeaderRows; ++r) m_grid.SetCellAlign(c, r, GridAlign::Center);
        for (int i = 0; i < kRows; ++i) {
            const int r = i + kHeaderRows;
            for (int c = 0; c < kCols; ++c) {
                m_grid.SetCellFormat(c, r, kColumns[c].format);
                m_grid.SetCellAlign(c, r, c == 1 ? GridAlign::Left : GridAlign::Right);
            }
            CString no;
            no.Format("%3d", i + 1);
            m_grid.SetCellText(0, r, no);
            if (i < m_nCount) {
                m_grid.SetCellText(1, r, m_rows[i].name);
                for (int c = 2; c < kCols; ++c) m_grid.SetCellValue(c, r, Value(m_rows[i], c));
            }
        }
        m_grid.ShowWindow(SW_SHOW);
    }
    FinishTable(m_grid, kCols - 1, m_nCount, kRows);
    return TRUE;
}

void CSteelSectionCatalogueDlg::ReadGrid()
{
    CString text;
    for (int i = 0; i < kRows; ++i) {
        const int r = i + kHeaderRows;
        m_grid.GetCellText(1, r, text);
        text.TrimRight();
        m_rows[i].name = text;
        for (int c = 2; c < kCols; ++c) {
            m_grid.GetCellText(c, r, text);
            SetValue(m_rows[i], c, text);
        }
    }
}

BOOL CSteelSectionCatalogueDlg::Validate()
{
    m_nCount = 0;
    int i = 0;
    for (; i < kRows && IsUsed(m_rows[i]); ++i) {
        const int r = i + kHeaderRows;
        const SteelSection& s = m_rows[i];
        if (s.name.IsEmpty()) return ShowInvalidCell(m_grid, 1, r, "\"鋼材名\" が未入力です。");
        for (int c = 2; c <= 10; ++c) {
            const double v = Value(s, c);
            if (v < kColumns[c].lo || v > kColumns[c].hi) return ShowInvalidCell(m_grid, c, r, kColumns[c].message);
        }
        // Joint data are optional, but a value that is given must be usable.
        for (int c = 11; c < kCols; ++c) {
            const double v = Value(s, c);
            if (v != 0.0 && (v < kColumns[c].lo || v > kColumns[c].hi))
                return ShowInvalidCell(m_grid, c, r, kColumns[c].message);
        }
        ++m_nCount;
    }
    for (; i < kRows; ++i) {
        const int r = i + kHeaderRows;
        if (!m_rows[i].name.IsEmpty())
            return ShowInvalidCell(m_grid, 1, r, "未入力行の後に数値が入力されています。");
        for (int c = 2; c <= 10; ++c)
            if (std::fabs(Value(m_rows[i], c)) > 0.0001)
                return ShowInvalidCell(m_grid, c, r, "未入力行の後に数値が入力されています。");
    }
    if (m_nCount == 0) return ShowInvalidCell(m_grid, 1, kHeaderRows, "部材ﾃﾞｰﾀが１件も入力されていません。");
    return TRUE;
}

BOOL CSteelSectionCatalogueDlg::StoreData()
{
    const CatalogueRemap remap = RemapSteelSectionIndices(NewIndexOf(m_nCount));
    g_SteelSectionCount = m_nCount;
    for (int i = 0; i < kRows; ++i) g_SteelSections[i] = i < m_nCount ? m_rows[i] : SteelSection{};
    CZelkoDoc none;
    CZelkoDoc* doc = GetDocument();
    (doc ? doc : &none)->SaveSteelCatalogue();
    TellRemap(remap);
    return TRUE;
}

// Joint data count too: an insert must not push a row's joint plate and bolts out of the table.
BOOL CSteelSectionCatalogueDlg::IsLastRowUsed()
{
    const int r = kRows - 1 + kHeaderRows;
    CString text;
    m_grid.GetCellText(1, r, text);
    text.TrimRight();
    if (!text.IsEmpty()) return TellLastRowUsed();
    for (int c = 2; c < kCols; ++c) {
        m_grid.GetCellText(c, r, text);
        if (std::fabs(std::atof(text)) >= 0.0001) return TellLastRowUsed();
    }
    return FALSE;
}
