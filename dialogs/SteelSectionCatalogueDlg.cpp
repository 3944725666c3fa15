#include "dialogs/SteelSectionCatalogueDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <vector>

#include "document/ZelkoDoc.h"
#include "model/CatalogueRanges.h"
#include "model/Tolerance.h"
#include "ui/GridLayout.h"

namespace {

struct Column {
    const char* header;
    const char* format;  // of the columns without an input field
    int chars;
    const InputField* input;  // format, checked range and refusal; nullptr for No and the name
    const char* group;  // the header over it and its neighbours of the same group
    int align;
    const char* Format() const { return input ? input->format : format; }
};

// Columns 1 to 10 are required in a used row; the joint columns 11 to 18 only serve rectangular
// shafts and may stay empty (0), but what is entered must lie in their range.
const Column kColumns[CSteelSectionCatalogueDlg::kCols] = {
    {"No", "2d", 3, nullptr, nullptr, GridAlign::Right},
    {"鋼材名", "20s", 21, nullptr, nullptr, GridAlign::Left},
    {"H", nullptr, 3, &kSectionHeightField, nullptr, GridAlign::Right},
    {"B", nullptr, 3, &kSectionWidthField, nullptr, GridAlign::Right},
    {"t1", nullptr, 4, &kWebThicknessField, nullptr, GridAlign::Right},
    {"t2", nullptr, 4, &kFlangeThicknessField, nullptr, GridAlign::Right},
    {"断面積\nＡ(cm^2)", nullptr, 8, &kSectionAreaField, nullptr, GridAlign::Right},
    {"断面係数\nＺ(cm^3)", nullptr, 9, &kSectionModulusField, nullptr, GridAlign::Right},
    {"断面二次ﾓｰﾒﾝﾄ\nＩ(cm^4)", nullptr, 13, &kSectionSecondMomentField, nullptr, GridAlign::Right},
    {"ｉ_x\n(cm)", nullptr, 7, &kGyrationRadiusXField, "断面二次半径", GridAlign::Right},
    {"ｉ_y\n(cm)", nullptr, 7, &kGyrationRadiusYField, "断面二次半径", GridAlign::Right},
    {"幅\n(cm)", nullptr, 8, &kSectionJointPlateWidthField, "継手板", GridAlign::Right},
    {"板厚\n(cm)", nullptr, 8, &kSectionJointPlateThicknessField, "継手板", GridAlign::Right},
    {"ﾎﾞﾙﾄ孔径\n(cm)", nullptr, 8, &kSectionBoltHoleField, "継手板", GridAlign::Right},
    {"長さ\n(cm)", nullptr, 8, &kSectionJointPlateLengthField, "継手板", GridAlign::Right},
    {"１枚当たり\n(本数)", nullptr, 10, &kSectionBoltsPerPlateField, "継手ﾎﾞﾙﾄ", GridAlign::Right},
    {"有効断面積\n(cm^2/本)", nullptr, 12, &kSectionBoltAreaField, "継手ﾎﾞﾙﾄ", GridAlign::Right},
    {"サイズ\n", nullptr, 10, &kBoltSizeField, "継手ﾎﾞﾙﾄ", GridAlign::Right},
    {"長さ\n(mm)", nullptr, 10, &kBoltLengthField, "継手ﾎﾞﾙﾄ", GridAlign::Right},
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

// The number of column c into its field: a whole number cut to its integer part as atoi reads
// the cell's text, held within the field's type.
void SetValue(SteelSection& s, int c, double value)
{
    if (c < 2 || c >= CSteelSectionCatalogueDlg::kCols) return;
    if (kFields[c].real) {
        s.*kFields[c].real = value;
        return;
    }
    constexpr double kLowest = std::numeric_limits<int32_t>::min(), kHighest = std::numeric_limits<int32_t>::max();
    s.*kFields[c].whole = std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp(value, kLowest, kHighest));
}

// A row is in use when it has a name or one of its nine section values.
BOOL IsUsed(const SteelSection& s)
{
    if (!s.name.IsEmpty()) return TRUE;
    for (int c = 2; c <= 10; ++c)
        if (std::fabs(Value(s, c)) >= kEnteredMagnitude) return TRUE;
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
        std::vector<GridColumn> table;
        for (const Column& c : kColumns)
            table.push_back({c.chars, {c.header}, c.align, c.Format(), {c.group}});
        CGridLayout(lf, kHeaderRows).Apply(m_grid, table);
        for (int i = 0; i < kRows; ++i) {
            const int r = i + kHeaderRows;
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
    // A number left as the table showed it keeps every digit, also those its column does not
    // show: 登録 on a table left alone changes no section and no result read from it.
    CString text;
    for (int i = 0; i < kRows; ++i) {
        const int r = i + kHeaderRows;
        m_grid.GetCellText(1, r, text);
        text.TrimRight();
        m_rows[i].name = text;
        const int from = ValuesFrom(i);
        const SteelSection shown = from >= 0 && from < g_SteelSectionCount ? g_SteelSections[from] : SteelSection{};
        for (int c = 2; c < kCols; ++c) SetValue(m_rows[i], c, m_grid.GetCellValue(c, r, Value(shown, c)));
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
            const InputField& field = *kColumns[c].input;
            if (!IsInRange(v, field)) return ShowInvalidCell(m_grid, c, r, field.refusal);
        }
        // Joint data are optional, but a value that is given must be usable.
        for (int c = 11; c < kCols; ++c) {
            const double v = Value(s, c);
            const InputField& field = *kColumns[c].input;
            if (v != 0.0 && !IsInRange(v, field)) return ShowInvalidCell(m_grid, c, r, field.refusal);
        }
        ++m_nCount;
    }
    for (; i < kRows; ++i) {
        const int r = i + kHeaderRows;
        if (!m_rows[i].name.IsEmpty())
            return ShowInvalidCell(m_grid, 1, r, "未入力行の後に数値が入力されています。");
        for (int c = 2; c <= 10; ++c)
            if (std::fabs(Value(m_rows[i], c)) > kEnteredMagnitude)
                return ShowInvalidCell(m_grid, c, r, "未入力行の後に数値が入力されています。");
    }
    if (m_nCount == 0) return ShowInvalidCell(m_grid, 1, kHeaderRows, "部材ﾃﾞｰﾀが１件も入力されていません。");
    return TRUE;
}

BOOL CSteelSectionCatalogueDlg::StoreData()
{
    // The project's inputs follow their sections to the rows they moved to.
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
        if (std::fabs(std::atof(text)) >= kEnteredMagnitude) return TellLastRowUsed();
    }
    return FALSE;
}
