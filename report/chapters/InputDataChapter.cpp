/*
 * Writes the input-data chapter from the global model: first a list of design conditions as
 * aligned lines, then tables for soil, earth pressure, outer-frame members and the two member
 * catalogues. Each table is built the same way. BeginTable sets the widths and the total row
 * count, SetColumnRule and SetRowRule set the rules, SetCentredCell fills the header and data
 * cells, and WriteTable puts the table out. WriteInputDataChapter calls the sections in a fixed
 * order and adds page feeds around the shape-specific sections. The conditions list must come
 * first because it writes the chapter heading. Everything is read from g_ globals except
 * g_HasReinforcementRings, which NoteReinforcementRings may set to 1.
 */
#include "report/chapters/InputDataChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/DesignConditionsChapter.h"
#include "report/chapters/ExternalForceChapter.h"
#include "report/chapters/InputMemberTables.h"
#include "report/chapters/ModelRows.h"

namespace {

// Columns of the value lines: label, symbol, value, unit.
constexpr int kLabelColumn = 10;
constexpr int kSymbolColumn = 40;
constexpr int kValueColumn = 50;
constexpr int kUnitColumn = 60;

// Puts the four parts at the fixed columns 10, 40, 50 and 60, so every condition line lines up
// under the others.
void WriteValueLine(CQorinFile& f, LPCTSTR label, LPCTSTR symbol, const CString& value, const CString& unit)
{
    f.WriteColumns(kLabelColumn, label, kSymbolColumn, symbol, kValueColumn, value, kUnitColumn, unit);
}

// Wraps a unit label in parentheses; for example "m" becomes "(m)".
CString Unit(const CString& label) { return "(" + label + ")"; }

// Only Circular and Oval have their own title; Rectangular and any other value fall to the default
// rectangular title. The trailing space is part of each title.
LPCTSTR ShapeTitle(int shape)
{
    switch (shape) {
    case ShaftShape::Circular: return "円形立坑 ";
    case ShaftShape::Oval: return "小判形立坑 ";
    default: return "矩形立坑 ";
    }
}

// The list refreshes the ring flag: any section with a ring sets it, nothing clears it.
void NoteReinforcementRings()
{
    // A ringSection of -1 marks a section without a reinforcement ring. The loop does not stop at
    // the first ring it finds; later finds only repeat the same assignment.
    const int m = OuterFrameSectionCount();
    for (int k = 0; k < m; ++k)
        if (g_OuterFrames[k].ringSection != -1) g_HasReinforcementRings = 1;
}

}  // namespace

// The file name and the project name go through UserText, as does every user-entered string in
// these tables.
void WriteInputConditionsTable(CQorinFile& f, const ChapterColumns& columns, const char* documentTitle)
{
    const DesignConditions& dc = g_DesignConditions;
    f.WriteHeading(1, 0, "入力データ一覧");
    f.BlankLines(1);
    f.WriteColumns(columns.indent, "ファイル名", columns.col1, CQorinFile::UserText(documentTitle));
    f.WriteColumns(columns.indent, "物件名", columns.col1, CQorinFile::UserText(g_ProjectName));

    f.WriteText(columns.indent, "設計条件");
    f.WriteText(kLabelColumn, ShapeTitle(g_ShaftShape));
    // A circular shaft prints only its diameter, which is taken from shortSide. Every other shape
    // prints shortSide as B and longSide as L.
    if (g_ShaftShape == ShaftShape::Circular) {
        WriteValueLine(f, "立坑直径", "Ｄ", CQorinFile::FormatValue("%6.3lf", dc.shortSide), "(m)");
    } else {
        WriteValueLine(f, "立坑短径", "Ｂ", CQorinFile::FormatValue("%6.3lf", dc.shortSide), "(m)");
        WriteValueLine(f, "立坑長径", "Ｌ", CQorinFile::FormatValue("%6.3lf", dc.longSide), "(m)");
    }
    WriteValueLine(f, "立坑上面の深度", "Ｈ@_{t }", CQorinFile::FormatValue("%6.3lf", dc.topDepth), "(m)");
    WriteValueLine(f, "立坑深度", "Ｈ", CQorinFile::FormatValue("%6.3lf", dc.shaftDepth), "(m)");
    // E is held in units of 10⁵ N/mm² (SI) or 10⁶ kgf/cm², and starts one column early.
    f.WriteColumns(kLabelColumn, "ヤング係数", kSymbolColumn, "Ｅ", kValueColumn - 1,
                   CQorinFile::FormatValue("%1.1lf", dc.elasticModulus) +
                       (g_ReportUnitSystem == 0 ? "×10@^{5 }" : "×10@^{6 }"),
                   kUnitColumn, Unit(g_UnitStressText));
    WriteValueLine(f, "ライナープレートの許容応力度", "σ@_{La}", CQorinFile::FormatValue("%6.1lf", dc.sigmaLa),
                   Unit(g_UnitStressText));
    WriteValueLine(f, "鋼材の許容応力度", "σ@_{Ha}", CQorinFile::FormatValue("%6.1lf", dc.sigmaHa),
                   Unit(g_UnitStressText));
    // Must run before the test below so that the flag reflects the current sections. The bolt
    // allowable stress appears only for a rectangular shaft whose sections carry at least one
    // ring.
    NoteReinforcementRings();
    if (g_ShaftShape == ShaftShape::Rectangular && g_HasReinforcementRings == 1)
        WriteValueLine(f, "継手ボルトの許容応力度", "τ@_{a }", CQorinFile::FormatValue("%6.1lf", dc.tauA),
                       Unit(g_UnitStressText));
    // The water level and the unit weight of water are listed only when groundwater is switched
    // on.
    if (g_GroundWaterOn != 0) {
        WriteValueLine(f, "地下水位の深度", "Ｈ@_{w }", CQorinFile::FormatValue("%6.3lf", g_GroundWaterTop), "(m)");
        WriteValueLine(f, "水の単位体積重量", "γ@_{w }", CQorinFile::FormatValue("%6.3lf", g_WaterUnitWeight),
                       Unit(g_UnitWeightText));
    }
    // This line has no symbol, so only the label, value and unit columns are used.
    if (g_ConstantPressureBelow != 0)
        f.WriteColumns(kLabelColumn, "土圧強度が一定となる深度", kValueColumn,
                       CQorinFile::FormatValue("%6.3lf", g_ConstantPressureDepth), kUnitColumn, "(m)");
    WriteValueLine(f, "上載荷重", "Ｗ", CQorinFile::FormatValue("%6.3lf", dc.surcharge), Unit(g_UnitPressureText));
    f.BlankLines(1);

    // The at-rest method selects the Ks soil table; every other method selects the Coulomb table.
    // WriteInputPressureTable makes the same choice.
    f.WriteText(columns.indent, "土質条件");
    if (g_EarthPressureMethod == EarthPressureMethod::AtRest) WriteSoilTableKs(f, columns.indent);
    else WriteSoilTableCoulomb(f, columns.indent);
}

void WriteInputPressureTable(CQorinFile& f, int indent)
{
    f.WriteText(indent, "土圧強度");
    if (g_EarthPressureMethod == EarthPressureMethod::AtRest) WriteEarthPressureTableKs(f, indent);
    else WriteEarthPressureTableCoulomb(f, indent);
}

// The table has three header rows (0 to 2) and one data row per outer-frame section, so the total
// is m + 3. For example, m = 2 gives 5 rows, with the data in rows 3 and 4.
void WriteInputFrameMemberTable(CQorinFile& f, int indent)
{
    const int m = OuterFrameSectionCount();
    f.WriteText(indent, "外枠使用部材");
    const int widths[8] = {5, 10, 4, 9, 4, 21, 9, 8};
    f.BeginTable(widths, 8, m + 3);
    for (int column : {1, 2, 4}) f.SetColumnRule(column, -1, -1);
    for (int column : {3, 5, 6}) f.SetColumnRule(column, 3, -1);
    f.SetColumnRule(7, 1, -1);
    f.SetRowRule(1, 2, -1);
    f.SetRowRule(2, 1, -1);
    // Each data row, 3 through m + 2, gets the same row rule; the header rows get their own rules
    // above.
    for (int row = 3; row <= m + 2; ++row) f.SetRowRule(row, -1, -1);

    // The last two arguments give the far column and row of a spanned cell. Here "No" covers
    // column 0 from row 0 to row 2, and "ライナー" covers columns 2 and 3 in row 0.
    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 2, "(m)");
    SetCentredCell(f, 2, 0, "ライナー", 3, 0);
    SetCentredCell(f, 2, 1, "板厚", 3, 1);
    SetCentredCell(f, 2, 2, "(mm)", 3, 2);
    SetCentredCell(f, 5, 0, "補強材", 6, 0);
    SetCentredCell(f, 5, 1, "呼称", 6, 1);
    SetCentredCell(f, 7, 1, "間隔");
    SetCentredCell(f, 7, 2, "(m)");

    for (int k = 0; k < m; ++k) {
        const OuterFrame& frame = g_OuterFrames[k];
        const int row = 3 + k;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", k + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.3lf", frame.zBottom));
        SetCentredCell(f, 2, row, LinerPlateNumberText(frame.linerPlate));
        SetCentredCell(f, 3, row, LinerPlateThicknessText(frame.linerPlate, "%.2lf"));
        // A section without a ring shows a dash in the ring-number column and leaves columns 5 to
        // 7 empty; continue skips the ring name, height and pitch.
        if (frame.ringSection == -1) {
            SetCentredCell(f, 4, row, "－");
            continue;
        }
        SetCentredCell(f, 4, row, SteelNumberText(frame.ringSection));
        SetCentredCell(f, 5, row, SteelNameText(frame.ringSection));
        SetCentredCell(f, 6, row, SteelHeightText(frame.ringSection, "H－%.0lf"));
        SetCentredCell(f, 7, row, CQorinFile::FormatValue("%.1lf", frame.ringPitch));
    }
    // WriteTable puts the assembled table out at the chapter indent, and one blank line follows,
    // as after every table in this chapter.
    f.WriteTable(indent, -1, -1, 1);
    f.BlankLines(1);
}

// The table has three header rows (name, symbol and unit) and one row per catalogued liner plate,
// so the total is n + 3.
void WriteInputLinerPlateTable(CQorinFile& f, int indent)
{
    const int n = LinerPlateRows();
    f.WriteText(indent, "ライナープレート部材データ");
    const int widths[6] = {5, 8, 14, 16, 22, 20};
    f.BeginTable(widths, 6, n + 3);
    for (int column = 1; column < 6; ++column) f.SetColumnRule(column, -1, -1);
    f.SetRowRule(1, 1, -1);
    for (int row = 3; row <= n + 2; ++row) f.SetRowRule(row, -1, -1);

    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "板厚");
    SetCentredCell(f, 1, 2, "(mm)");
    const char* const names[4] = {"断面積", "断面係数", "断面二次モーメント", "断面二次半径"};
    const char* const symbols[4] = {"Ａ", "Ｚ", "Ｉ", "ｉ"};
    const char* const units[4] = {"(cm@^{2})", "(cm@^{3})", "(cm@^{4})", "(cm)"};
    // The four property columns 2 to 5 take their name, symbol and unit from the parallel arrays
    // at the same index c.
    for (int c = 0; c < 4; ++c) {
        SetCentredCell(f, 2 + c, 0, names[c]);
        SetCentredCell(f, 2 + c, 1, symbols[c]);
        SetCentredCell(f, 2 + c, 2, units[c]);
    }
    for (int j = 0; j < n; ++j) {
        const LinerPlate& plate = g_LinerPlates[j];
        const int row = 3 + j;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", j + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%3.1lf", plate.thickness));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%8.3lf", plate.area));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%8.3lf", plate.modulus));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%9.3lf", plate.inertia));
        SetCentredCell(f, 5, row, CQorinFile::FormatValue("%8.3lf", plate.radius));
    }
    f.WriteTable(indent, -1, -1, 1);
    f.BlankLines(1);
}

// The table has four header rows, so the total is n + 4 and the data starts at row 4. "断面二次モーメント"
// is split over header rows 0 and 1 of column 8. "断面二次半径" spans columns 9 and 10 above the x and y
// radii.
void WriteInputSteelTable(CQorinFile& f, int indent)
{
    const int n = SteelSectionRows();
    f.WriteText(indent, "鋼材データ");
    const int widths[11] = {4, 21, 5, 5, 5, 5, 13, 13, 14, 10, 10};
    f.BeginTable(widths, 11, n + 4);
    for (int column = 1; column <= 9; ++column) f.SetColumnRule(column, -1, -1);
    f.SetColumnRule(10, 2, -1);
    f.SetRowRule(2, 6, -1);
    for (int row = 4; row <= n + 3; ++row) f.SetRowRule(row, -1, -1);

    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 0, "鋼材名", 1, 3);
    const char* const sizes[4] = {"Ｈ", "Ｂ", "ｔ@_{1}", "ｔ@_{2}"};
    for (int c = 0; c < 4; ++c) SetCentredCell(f, 2 + c, 0, sizes[c], 2 + c, 3);
    SetCentredCell(f, 6, 0, "断面積", 6, 1);
    SetCentredCell(f, 6, 2, "Ａ");
    SetCentredCell(f, 6, 3, "(cm@^{2})");
    SetCentredCell(f, 7, 0, "断面係数", 7, 1);
    SetCentredCell(f, 7, 2, "Ｚ");
    SetCentredCell(f, 7, 3, "(cm@^{3})");
    SetCentredCell(f, 8, 0, "断面二次");
    SetCentredCell(f, 8, 1, "モーメント");
    SetCentredCell(f, 8, 2, "Ｉ");
    SetCentredCell(f, 8, 3, "(cm@^{4})");
    SetCentredCell(f, 9, 0, "断面二次半径", 10, 1);
    SetCentredCell(f, 9, 2, "ｉ@_{x}");
    SetCentredCell(f, 9, 3, "(cm)");
    SetCentredCell(f, 10, 2, "ｉ@_{y}");
    SetCentredCell(f, 10, 3, "(cm)");

    for (int j = 0; j < n; ++j) {
        const SteelSection& s = g_SteelSections[j];
        const int row = 4 + j;
        // Numbers are printed from 1 while the arrays are indexed from 0, as in every table here.
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", j + 1));
        SetCentredCell(f, 1, row, CQorinFile::UserText(s.name));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%3.0lf", s.height));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%3.0lf", s.width));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%4.1lf", s.webThickness));
        SetCentredCell(f, 5, row, CQorinFile::FormatValue("%4.1lf", s.flangeThickness));
        SetCentredCell(f, 6, row, CQorinFile::FormatValue("%7.3lf", s.area));
        SetCentredCell(f, 7, row, CQorinFile::FormatValue("%8.3lf", s.modulus));
        SetCentredCell(f, 8, row, CQorinFile::FormatValue("%11.3lf", s.inertia));
        SetCentredCell(f, 9, row, CQorinFile::FormatValue("%8.3lf", s.radiusX));
        SetCentredCell(f, 10, row, CQorinFile::FormatValue("%8.3lf", s.radiusY));
    }
    f.WriteTable(indent, -1, -1, 1);
    f.BlankLines(1);
}

// An oval shaft with vertical beams adds the construction-step and vertical-beam sections. A
// rectangular shaft without vertical beams adds the joint-position and joint-plate sections. A
// circular shaft and the other combinations add neither. Whatever the branch, the two catalogue
// tables close the chapter on a new page.
void WriteInputDataChapter(CQorinFile& f, const ChapterColumns& columns, const char* documentTitle)
{
    WriteInputConditionsTable(f, columns, documentTitle);
    WriteInputPressureTable(f, columns.indent);
    WriteInputFrameMemberTable(f, columns.indent);
    if (g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide != 0) {
        f.PageFeed(1);
        WriteInputStepTable(f, columns.indent);
        WriteInputVerticalBeamTable(f, columns.indent);
    } else if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide == 0) {
        f.PageFeed(1);
        WriteInputJointPositionTable(f, columns.indent);
        WriteInputJointPlateTable(f, columns.indent);
    }
    f.PageFeed(1);
    WriteInputLinerPlateTable(f, columns.indent);
    WriteInputSteelTable(f, columns.indent);
}
