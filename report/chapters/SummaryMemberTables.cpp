// The member tables of the summary of a shaft on vertical beams: the vertical beam per
// construction step, the wales and struts per strut level (the envelopes over all steps) and
// the levelling concrete per step that puts it in place. The verdicts are the stored pass flags.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/ModelRows.h"
#include "report/chapters/SummaryCells.h"
#include "report/chapters/SummaryChapter.h"

namespace {

// Four header rows: titles over rows 0 and 1, symbols on row 2 and units on row 3. Data start on
// row 4.
constexpr int kMargin = 8;
constexpr int kHeaderRows = 4;

// "縦梁の検討　[H-200×200× 8.0×12.0]"; a beam not chosen shows as such.
CString VerticalBeamTitle()
{
    // When no steel section is loaded for the vertical beam, the title shows kUnchosenMember
    // instead of the dimensions.
    const SteelSection* beam = LoadedSteelSection(g_VerticalBeamSection);
    if (!beam) return CString("縦梁の検討　[") + kUnchosenMember + "]";
    return "縦梁の検討　[" + CQorinFile::FormatValue("H-%3.0lf×", beam->height) +
           CQorinFile::FormatValue("%3.0lf×", beam->width) + CQorinFile::FormatValue("%4.1lf×", beam->webThickness) +
           CQorinFile::FormatValue("%4.1lf]", beam->flangeThickness);
}

// The span holding the largest moment, when the stored index names one.
const VerticalBeamSpan* SpanOfMaxMoment(const VerticalBeamResult& r)
{
    // The index is checked against the capacity of the spans table, not against spanCount. A
    // negative or too-large index gives null.
    const int j = r.maxMomentSpan;
    return j >= 0 && j < kMaxVerticalBeamSpans ? &r.spans[j] : nullptr;
}

// Header cells of a column: a title over two rows, the symbol and the unit.
void SetQuantityHeader(CQorinFile& f, int column, LPCTSTR title, LPCTSTR symbol, const CString& unit)
{
    // The title covers rows 0 and 1 of its column, leaving rows 2 and 3 for the symbol and unit.
    SetCentredCell(f, column, 0, title, column, 1);
    SetCentredCell(f, column, 2, symbol);
    SetCentredCell(f, column, 3, unit);
}

// The first four columns of the wale and strut tables: level number, depth and the member.
void SetLevelColumns(CQorinFile& f, int (*section)(const WaleStrutLevel&),
                     int (*count)(const WaleStrutLevel&))
{
    // These rules cover columns 1 to 3. Column 3 starts at row 1, below "使用部材", which spans
    // columns 2 and 3 on row 0.
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    f.SetColumnRule(3, 1, -1);
    f.SetRowRule(1, 2, 4);
    f.SetRowRule(2, 1, -1);
    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 2, "(m)", 1, 3);
    SetCentredCell(f, 2, 0, "使用部材", 3, 0);
    SetCentredCell(f, 2, 1, "呼称");
    SetCentredCell(f, 3, 1, "本数");
    SetCentredCell(f, 3, 3, "(本)");
    // The member and its count are read through the two function pointers, so the wale and strut
    // tables share these columns. The captureless lambdas of their callers convert to those
    // pointers.
    for (int i = 0; i < StrutLevelRows(); ++i) {
        const WaleStrutLevel& level = g_StrutLevels[i];
        const int row = kHeaderRows + i;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.3lf", level.depth));
        SetCentredCell(f, 2, row, SteelHeightText(section(level), "H-%3.0lf"));
        SetCentredCell(f, 3, row, CQorinFile::FormatInt("%d", count(level)));
    }
}

}  // namespace

// One row per construction step, with the beam's dimensions in the title.
void WriteSummaryVerticalBeamTable(CQorinFile& f)
{
    const int n = ConstructionStepRows();
    const int widths[5] = {7, 16, 16, 16, 16};
    BeginSummaryTable(f, kMargin, VerticalBeamTitle(), widths, 5, kHeaderRows, n);
    // Full-height rules on all four data columns, and a row rule at row 2 from column 1 on, under
    // the two-row titles.
    for (int column = 1; column <= 4; ++column) f.SetColumnRule(column, -1, -1);
    f.SetRowRule(2, 1, -1);
    const CString stress = UnitCell(g_UnitStressText);
    // Column 0 has no span: "施工" and "No" sit on rows 1 and 2.
    SetCentredCell(f, 0, 1, "施工");
    SetCentredCell(f, 0, 2, "No");
    SetQuantityHeader(f, 1, "支点反力", "Ｒ@_{Smax}", UnitCell(g_UnitForce));
    SetQuantityHeader(f, 2, "曲げモーメント", "Ｍ@_{Smax}", UnitCell(g_UnitMoment));
    SetQuantityHeader(f, 3, "発生応力度", "σ@_{s}", stress);
    SetQuantityHeader(f, 4, "許容応力度", "σ@_{Ha}", stress);
    for (int s = 0; s < n; ++s) {
        const VerticalBeamResult& r = g_VerticalBeamResults[s];
        const int row = kHeaderRows + s;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", s + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%8.3lf", r.maxReaction));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%8.3lf", r.maxMoment));
        // The stress shown is that of the span holding the largest moment. When the stored index
        // names no span, the cell stays empty, but the allowable stress is still written.
        if (const VerticalBeamSpan* span = SpanOfMaxMoment(r))
            SetCentredCell(f, 3, row, StarredValue("%6.1lf", "*%5.1lf", span->stress, r.ok != 0));
        // Every step shows the same allowable stress sigmaHa from the design conditions.
        SetCentredCell(f, 4, row, AllowableStressFigure(g_DesignConditions.sigmaHa, 6, 1));
    }
    EndSummaryTable(f, kMargin);
}

// Eight columns. SetLevelColumns fills the first four, and the reaction, moment, stress and
// allowable stress follow in columns 4 to 7.
void WriteSummaryWaleTable(CQorinFile& f)
{
    const int widths[8] = {5, 10, 9, 9, 16, 16, 16, 16};
    BeginSummaryTable(f, kMargin, "腹起しの検討", widths, 8, kHeaderRows, StrutLevelRows());
    // Only the quantity columns are ruled here. SetLevelColumns rules columns 1 to 3.
    for (int column = 4; column <= 7; ++column) f.SetColumnRule(column, -1, -1);
    SetLevelColumns(
        f, [](const WaleStrutLevel& l) { return static_cast<int>(l.waleSection); },
        [](const WaleStrutLevel& l) { return static_cast<int>(l.waleCount); });
    const CString stress = UnitCell(g_UnitStressText);
    SetQuantityHeader(f, 4, "支点反力", "Ｒ@_{Lmax}", UnitCell(g_UnitForce));
    SetQuantityHeader(f, 5, "曲げモーメント", "Ｍ@_{Lmax}", UnitCell(g_UnitMoment));
    SetQuantityHeader(f, 6, "発生応力度", "σ@_{s}", stress);
    SetQuantityHeader(f, 7, "許容応力度", "σ@_{Ha}", stress);
    for (int i = 0; i < StrutLevelRows(); ++i) {
        // One envelope record per strut level, on the same row as the level's member.
        const WaleResult& r = g_WaleEnvelope[i];
        const int row = kHeaderRows + i;
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%8.3lf", r.maxReaction));
        SetCentredCell(f, 5, row, CQorinFile::FormatValue("%8.3lf", r.maxMoment));
        SetCentredCell(f, 6, row, StarredValue("%6.1lf", "*%5.1lf", r.stress, r.ok != 0));
        SetCentredCell(f, 7, row, AllowableStressFigure(g_DesignConditions.sigmaHa, 6, 1));
    }
    EndSummaryTable(f, kMargin);
}

// Seven columns: the four level columns, then axial force, stress and allowable stress.
void WriteSummaryStrutTable(CQorinFile& f)
{
    const int widths[7] = {5, 10, 9, 9, 12, 16, 16};
    BeginSummaryTable(f, kMargin, "切梁の検討", widths, 7, kHeaderRows, StrutLevelRows());
    for (int column = 4; column <= 6; ++column) f.SetColumnRule(column, -1, -1);
    SetLevelColumns(
        f, [](const WaleStrutLevel& l) { return static_cast<int>(l.strutSection); },
        [](const WaleStrutLevel& l) { return static_cast<int>(l.strutCount); });
    const CString stress = UnitCell(g_UnitStressText);
    SetQuantityHeader(f, 4, "軸力", "Ｎ@_{s}", UnitCell(g_UnitForce));
    SetQuantityHeader(f, 5, "発生応力度", "σ@_{s}", stress);
    SetQuantityHeader(f, 6, "許容応力度", "σ@_{HNa}", stress);
    for (int i = 0; i < StrutLevelRows(); ++i) {
        const StrutResult& r = g_StrutEnvelope[i];
        const int row = kHeaderRows + i;
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%8.3lf", r.axialForce));
        SetCentredCell(f, 5, row, StarredValue("%6.1lf", "*%5.1lf", r.stress, r.ok != 0));
        // Unlike the other member tables, the allowable stress here is stored per level and
        // printed plainly with AllowableStressFigure.
        SetCentredCell(f, 6, row, CQorinFile::FormatValue("%6.1lf", r.allowableStress));
    }
    EndSummaryTable(f, kMargin);
}

// A separate one-row table is written for each step whose concrete flag is set. When no flag is
// set, nothing is written, not even the title.
void WriteSummaryConcreteTable(CQorinFile& f)
{
    const int widths[5] = {5, 12, 12, 16, 16};
    const CString stress = UnitCell(g_UnitStressText);
    for (int s = 0; s < ConstructionStepRows(); ++s) {
        if (g_ConcreteStepFlags[s] == 0) continue;
        const ConcreteResult& r = g_ConcreteResults[s];
        // The title is written here and the table opened with BeginTable, not BeginSummaryTable.
        // The table is still closed with EndSummaryTable at the same margin.
        f.WriteText(kMargin, "均しコンクリートの検討");
        // Five rows: the four header rows and the step's single data row, row 4.
        f.BeginTable(widths, 5, 5);
        for (int column = 1; column <= 4; ++column) f.SetColumnRule(column, -1, -1);
        f.SetRowRule(2, 1, -1);
        f.SetRowRule(4, -1, -1);
        SetCentredCell(f, 0, 1, "施工");
        SetCentredCell(f, 0, 2, "No");
        SetQuantityHeader(f, 1, "軸力", "Ｎ@_{s}", UnitCell(g_UnitForce));
        SetQuantityHeader(f, 2, "断面積", "Ａ@_{c}", UnitCell(g_UnitAreaText));
        SetQuantityHeader(f, 3, "発生圧縮応力度", "σ@_{c}", stress);
        SetQuantityHeader(f, 4, "許容圧縮応力度", "σ@_{ca}", stress);
        SetCentredCell(f, 0, 4, CQorinFile::FormatInt("%2d", s + 1));
        SetCentredCell(f, 1, 4, CQorinFile::FormatValue("%8.3lf", r.axialForce));
        SetCentredCell(f, 2, 4, CQorinFile::FormatValue("%8.1lf", r.area));
        // No width here: the starred value is one character wider.
        SetCentredCell(f, 3, 4, StarredValue("%.1lf", "*%.1lf", r.stress, r.ok != 0));
        // The allowable value is the same element of g_LevellingConcrete for every step's table.
        SetCentredCell(f, 4, 4, AllowableStressFigure(g_LevellingConcrete[2], 0, 1));
        EndSummaryTable(f, kMargin);
    }
}
