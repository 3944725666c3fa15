/*
 * Writes the shape-specific sections of the input-data list from the global model. The row count
 * of each table comes from a helper such as StrutDepthRows or OuterFrameSectionCount. Header rows
 * are reserved first, and data rows follow at fixed offsets. WriteInputVerticalBeamTable chains
 * the other oval-shaft sections: the wale and strut table always, the strut details and spacing
 * table only when g_NoWales is 0, and the levelling concrete only when CountFlaggedSteps finds a
 * flagged step. g_ReportUnitSystem selects the SI or non-SI unit labels and decimal formats.
 */
#include "report/chapters/InputMemberTables.h"

#include <cstdio>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/ModelRows.h"

namespace {

// Columns of the value lines: label, symbol, value, unit.
constexpr int kLabelColumn = 10;
constexpr int kSymbolColumn = 40;
constexpr int kValueColumn = 50;
constexpr int kUnitColumn = 60;

// The report's unit system 0 is treated as SI throughout this file.
BOOL IsSI() { return g_ReportUnitSystem == 0; }

// The section length unit of the joint inputs, which are held in mm (SI) or cm.
CString LengthUnit() { return "(" + g_UnitLength + ")"; }

// Closes every table in this file the same way: the table goes out at the section indent, followed
// by one blank line.
void EndTable(CQorinFile& f, int indent)
{
    f.WriteTable(indent, -1, -1, 1);
    f.BlankLines(1);
}

// "[ 3]              H-200X200  H-200×200×8.0×12.0": the catalogue entry of the vertical beam.
CString VerticalBeamMember()
{
    // A null result means no section is chosen, and the chosen-member placeholder is returned
    // instead of a line. The index is printed from 1, so a g_VerticalBeamSection of 2 prints "[
    // 3]". snprintf cuts the text to fit the 160-byte buffer.
    const SteelSection* beam = LoadedSteelSection(g_VerticalBeamSection);
    if (!beam) return kUnchosenMember;
    const CString name = CQorinFile::UserText(beam->name);
    char text[160];
    std::snprintf(text, sizeof text, "[%2d] %20s  H-%3.0lf×%3.0lf×%3.1lf×%3.1lf", g_VerticalBeamSection + 1,
                  static_cast<LPCTSTR>(name), beam->height, beam->width, beam->webThickness, beam->flangeThickness);
    return text;
}

}  // namespace

// Counts the nonzero flags among the first ConstructionStepRows entries; for example, flags {0, 1,
// 1} give 2. Callers here only test the result against zero.
int CountFlaggedSteps()
{
    int n = 0;
    const int steps = ConstructionStepRows();
    for (int s = 0; s < steps; ++s)
        if (g_ConcreteStepFlags[s] != 0) ++n;
    return n;
}

// There are 3 + s columns: No, depth, type, then one column per construction step. There are d + 2
// rows: two header rows and one per strut depth. widths holds 3 + kMaxConstructionSteps entries,
// so s must not exceed kMaxConstructionSteps. The type column also gets width 8.
void WriteInputStepTable(CQorinFile& f, int indent)
{
    const int d = StrutDepthRows();
    const int s = ConstructionStepRows();
    f.WriteText(indent, "施工ステップ");
    int widths[3 + kMaxConstructionSteps] = {5, 10};
    for (int c = 2; c < 3 + s; ++c) widths[c] = 8;
    f.BeginTable(widths, 3 + s, d + 2);
    for (int column = 1; column < 3 + s; ++column) f.SetColumnRule(column, -1, -1);
    f.SetRowRule(1, 3, -1);
    for (int row = 2; row <= d + 1; ++row) f.SetRowRule(row, -1, -1);

    SetCentredCell(f, 0, 0, "No", 0, 1);
    SetCentredCell(f, 1, 0, "深度");
    SetCentredCell(f, 1, 1, "(m)");
    SetCentredCell(f, 2, 0, "タイプ", 2, 1);
    for (int j = 0; j < d; ++j) {
        const StrutDepth& depth = g_StrutDepths[j];
        SetCentredCell(f, 0, 2 + j, CQorinFile::FormatInt("%2d", j + 1));
        SetCentredCell(f, 1, 2 + j, CQorinFile::FormatValue("%6.3lf", depth.depth));
        // Only a levelling-concrete depth is labelled concrete; every other support kind is
        // labelled strut.
        SetCentredCell(f, 2, 2 + j, depth.kind == SupportKind::LevellingConcrete ? "ｺﾝｸﾘｰﾄ" : "切梁");
    }
    // Step k fills column 3 + k. Its header shows the step number and the excavation depth. Each
    // depth row shows a circle when installed[j] is set for that depth, and a dash otherwise.
    for (int k = 0; k < s; ++k) {
        const ConstructionStep& step = g_ConstructionSteps[k];
        SetCentredCell(f, 3 + k, 0, CQorinFile::FormatInt("ｽﾃｯﾌﾟ%d", k + 1));
        SetCentredCell(f, 3 + k, 1, CQorinFile::FormatValue("%6.3lf", step.excavationDepth));
        for (int j = 0; j < d; ++j) SetCentredCell(f, 3 + k, 2 + j, step.installed[j] ? "○" : "－");
    }
    EndTable(f, indent);
}

void WriteInputVerticalBeamTable(CQorinFile& f, int indent)
{
    f.WriteText(indent, "縦梁");
    f.WriteColumns(kLabelColumn, "使用部材", kSymbolColumn, VerticalBeamMember());
    // The count of vertical beams per side sits at the unit column with its own "(本)" suffix, so
    // no separate unit is written.
    f.WriteColumns(kLabelColumn, "使用本数", kUnitColumn, CQorinFile::FormatInt("%d (本)", g_VerticalBeamsPerSide));
    WriteInputWaleStrutTable(f, indent);
    if (g_NoWales == 0) {
        f.WriteText(indent, "切梁詳細");
        f.WriteColumns(kLabelColumn, "使用本数(平面上)", kUnitColumn, CQorinFile::FormatInt("%d (本)", g_StrutsInPlan));
        f.WriteColumns(kLabelColumn, "縦梁と切梁の芯ずれ", kUnitColumn,
                       CQorinFile::FormatValue("%5.3lf (m)", g_StrutEccentricity));
        WriteInputStrutSpacingTable(f, indent);
    }
    // g_LevellingConcrete holds, in order, the thickness (in the joint length unit), the reduction
    // factor (without a unit) and the allowable compressive stress.
    if (CountFlaggedSteps() != 0) {
        f.WriteText(indent, "均しコンクリート");
        f.WriteColumns(kLabelColumn, "厚さ", kSymbolColumn, "ｔ", kValueColumn,
                       CQorinFile::FormatValue("%.1lf", g_LevellingConcrete[0]), kUnitColumn, LengthUnit());
        f.WriteColumns(kLabelColumn, "低減係数", kSymbolColumn, "λ", kValueColumn,
                       CQorinFile::FormatValue("%3.1lf", g_LevellingConcrete[1]));
        f.WriteColumns(kLabelColumn, "許容圧縮応力度", kSymbolColumn, "σ@_{sc}", kValueColumn,
                       CQorinFile::FormatValue("%3.1lf", g_LevellingConcrete[2]), kUnitColumn,
                       "(" + g_UnitStressText + ")");
    }
    f.BlankLines(1);
}

// The title is written after BeginTable and the rules; the table itself reaches the file only
// through WriteTable in EndTable.
void WriteInputWaleStrutTable(CQorinFile& f, int indent)
{
    const int n = StrutLevelRows();
    const int widths[10] = {5, 10, 5, 21, 7, 7, 5, 21, 7, 7};
    f.BeginTable(widths, 10, n + 3);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    f.SetColumnRule(3, 3, -1);
    f.SetColumnRule(4, 3, -1);
    f.SetColumnRule(5, 1, -1);
    f.SetColumnRule(6, 1, -1);
    f.SetColumnRule(7, 3, -1);
    f.SetColumnRule(8, 3, -1);
    f.SetColumnRule(9, 1, -1);
    f.SetRowRule(1, 2, -1);
    f.SetRowRule(2, 1, -1);
    for (int row = 3; row <= n + 2; ++row) f.SetRowRule(row, -1, -1);
    f.WriteText(indent, "腹起し・切梁");

    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 2, "(m)");
    // "使用部材" spans columns 2 to 9 of row 0. The wale heading spans columns 2 to 4 and the strut
    // heading spans columns 6 to 8, with the counts in columns 5 and 9.
    SetCentredCell(f, 2, 0, "使用部材", 9, 0);
    SetCentredCell(f, 2, 1, "腹起し", 4, 1);
    SetCentredCell(f, 5, 1, "本数");
    SetCentredCell(f, 5, 2, "(本)");
    SetCentredCell(f, 6, 1, "切梁", 8, 1);
    SetCentredCell(f, 9, 1, "本数");
    SetCentredCell(f, 9, 2, "(本)");

    for (int i = 0; i < n; ++i) {
        const WaleStrutLevel& level = g_StrutLevels[i];
        const int row = 3 + i;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.3lf", level.depth));
        // Without wales, column 2 shows a single dash and columns 3 to 5 stay empty; the strut
        // columns are filled either way.
        if (g_NoWales == 1) {
            SetCentredCell(f, 2, row, "－");
        } else {
            SetCentredCell(f, 2, row, SteelNumberText(level.waleSection));
            SetCentredCell(f, 3, row, SteelNameText(level.waleSection));
            SetCentredCell(f, 4, row, SteelHeightText(level.waleSection, "H-%3.0lf"));
            SetCentredCell(f, 5, row, CQorinFile::FormatInt("%d", level.waleCount));
        }
        SetCentredCell(f, 6, row, SteelNumberText(level.strutSection));
        SetCentredCell(f, 7, row, SteelNameText(level.strutSection));
        SetCentredCell(f, 8, row, SteelHeightText(level.strutSection, "H-%3.0lf"));
        SetCentredCell(f, 9, row, CQorinFile::FormatInt("%d", level.strutCount));
    }
    EndTable(f, indent);
}

// p is spacings + 1, and the table has p + 1 rows: two header rows and one per spacing. For
// example, 3 spacings give p = 4, five rows, and data rows 2 to 4.
void WriteInputStrutSpacingTable(CQorinFile& f, int indent)
{
    const int spacings = StrutSpacingRows();
    const int p = spacings + 1;
    const int widths[2] = {5, 12};
    f.BeginTable(widths, 2, p + 1);
    f.SetColumnRule(1, -1, -1);
    f.SetRowRule(1, 1, 2);
    for (int row = 2; row <= p; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 0, 0, "No", 0, 1);
    SetCentredCell(f, 1, 0, "切梁間隔");
    SetCentredCell(f, 1, 1, "(m)");
    for (int i = 0; i < spacings; ++i) {
        SetCentredCell(f, 0, 2 + i, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, 2 + i, CQorinFile::FormatValue("%6.3lf", g_StrutSpacings[i]));
    }
    EndTable(f, indent);
}

void WriteInputJointPositionTable(CQorinFile& f, int indent)
{
    // Four joints give 2 rows, six or eight joints give 4, and any other count gives none, so only
    // the header is written.
    const int q = g_JointCount == 4 ? 2 : (g_JointCount == 6 || g_JointCount == 8) ? 4 : 0;
    const int widths[3] = {5, 12, 12};
    f.BeginTable(widths, 3, q + 3);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    for (int row = 3; row <= q + 2; ++row) f.SetRowRule(row, -1, -1);
    f.WriteText(indent, "補強材継手部");

    SetCentredCell(f, 0, 1, "No");
    SetCentredCell(f, 1, 0, "長さ方向");
    SetCentredCell(f, 1, 1, "ｘ@_{i}");
    SetCentredCell(f, 2, 0, "幅方向");
    SetCentredCell(f, 2, 1, "y@_{i}");
    SetCentredCell(f, 1, 2, LengthUnit());
    SetCentredCell(f, 2, 2, LengthUnit());
    for (int i = 0; i < q; ++i) {
        const int row = 3 + i;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.1lf", g_JointPositionsLong[i]));
        // The width-direction column is filled on every row only for eight joints. Otherwise it is
        // filled on the first two rows only. For example, six joints give four length positions
        // but only two width positions.
        if (g_JointCount == 8 || i < 2)
            SetCentredCell(f, 2, row, CQorinFile::FormatValue("%6.1lf", g_JointPositionsShort[i]));
    }
    EndTable(f, indent);
}

// The table has four header rows, so the total is m + 4 and the data starts at row 4. The columns
// are No, depth, plate width, plate thickness, hole diameter, bolt count and bolt area.
void WriteInputJointPlateTable(CQorinFile& f, int indent)
{
    const int m = OuterFrameSectionCount();
    f.WriteText(indent, "継手板使用部材");
    const int widths[7] = {5, 10, 9, 9, 11, 6, 14};
    f.BeginTable(widths, 7, m + 4);
    for (int column : {1, 2, 4, 5, 6}) f.SetColumnRule(column, -1, -1);
    f.SetColumnRule(3, 1, -1);
    f.SetRowRule(1, 2, 4);
    f.SetRowRule(2, 1, -1);
    for (int row = 4; row <= m + 3; ++row) f.SetRowRule(row, -1, -1);

    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 3, "(m)");
    SetCentredCell(f, 2, 0, "継手板", 3, 0);
    SetCentredCell(f, 2, 1, "幅");
    SetCentredCell(f, 2, 2, "Ｂ@_{f}");
    SetCentredCell(f, 3, 1, "板厚");
    SetCentredCell(f, 3, 2, "t@_{f}");
    SetCentredCell(f, 4, 0, "ボルト孔径", 4, 1);
    SetCentredCell(f, 4, 2, "ｂ@_{o}");
    SetCentredCell(f, 5, 0, "本数", 5, 1);
    SetCentredCell(f, 5, 3, "(本)");
    SetCentredCell(f, 6, 0, "有効断面積", 6, 1);
    SetCentredCell(f, 6, 2, "Ａ@_{b}");
    for (int column = 2; column <= 4; ++column) SetCentredCell(f, column, 3, LengthUnit());
    // SI prints the bolt area per bolt in mm²; otherwise it is printed in cm². The other length
    // columns use the joint length unit.
    SetCentredCell(f, 6, 3, IsSI() ? "(mm@^{2}/本)" : "(cm@^{2}/本)");

    // Plate sizes get one decimal in SI and two otherwise; a width of 200 in SI prints " 200.0".
    const LPCTSTR plateFormat = IsSI() ? "%6.1lf" : "%6.2lf";
    for (int k = 0; k < m; ++k) {
        const int row = 4 + k;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", k + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.3lf", g_OuterFrames[k].zBottom));
        // A section without a ring has no joint plate: its cells stay empty.
        if (g_OuterFrames[k].ringSection == -1) continue;
        // g_JointPlates and g_JointBolts are indexed by outer-frame section, the same index as
        // g_OuterFrames.
        const JointPlate& plate = g_JointPlates[k];
        SetCentredCell(f, 2, row, CQorinFile::FormatValue(plateFormat, plate.width));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue(plateFormat, plate.thickness));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue(plateFormat, plate.holeDiameter));
        SetCentredCell(f, 5, row, CQorinFile::FormatInt("%3d", g_JointBolts[k].boltCount));
        SetCentredCell(f, 6, row, CQorinFile::FormatValue(IsSI() ? "%5.1lf" : "%5.3lf", g_JointBolts[k].boltArea));
    }
    EndTable(f, indent);
}
