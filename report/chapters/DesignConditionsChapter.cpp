/*
 * Writes the design-conditions chapter from the project's global inputs, in a fixed order: shaft
 * type, dimensions and top depth, soil conditions with their layer table, surcharge, allowable
 * stresses, Young's modulus and groundwater. Each subsection opens with a level-2 heading and
 * writes labelled lines through CQorinFile::WriteColumns. Those lines use the indent and columns
 * of the passed ChapterColumns, with units at the fixed column 70. The subsections write one after
 * another into the same file, so their call order is the order they appear in the report.
 */
#include "report/chapters/DesignConditionsChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"

namespace {

// Column of the units, right of the second value column.
constexpr int kUnitColumn = 70;

// Only Circular and Oval have names of their own; every other shape value, including unexpected
// ones, prints as the rectangular name.
LPCTSTR ShapeName(int shape)
{
    switch (shape) {
    case ShaftShape::Circular: return "円形";
    case ShaftShape::Oval: return "小判形";
    default: return "矩形";
    }
}

// A labelled value in the second column with its unit in the unit column.
void WriteValueLine(CQorinFile& f, const ChapterColumns& columns, LPCTSTR label, const CString& value,
                    const CString& unit)
{
    // Label at the chapter indent, value at col2, unit at column 70 whatever col2 is, so a value
    // text longer than the gap runs up to the unit.
    f.WriteColumns(columns.indent, label, columns.col2, value, kUnitColumn, unit);
}

void WriteShaftDimensions(CQorinFile& f, const ChapterColumns& columns)
{
    const DesignConditions& dc = g_DesignConditions;
    f.WriteHeading(2, 1, "立坑寸法");
    // A circular shaft is given by its diameter alone, printed from shortSide; longSide is printed
    // only for the other shapes. For example, shortSide 3.5 and depth 10 give "3.500 m（Ｄ）× 10.000
    // m（Ｈ）".
    if (g_ShaftShape == ShaftShape::Circular) {
        f.WriteText(columns.indent, CQorinFile::FormatValue("%2.3lf m", dc.shortSide) + "（Ｄ）× " +
                                        CQorinFile::FormatValue("%2.3lf m", dc.shaftDepth) + "（Ｈ）");
    } else {
        f.WriteText(columns.indent, CQorinFile::FormatValue("%2.3lf m", dc.shortSide) + "（Ｂ）× " +
                                        CQorinFile::FormatValue("%2.3lf m", dc.longSide) + "（Ｌ）× " +
                                        CQorinFile::FormatValue("%2.3lf m", dc.shaftDepth) + "（Ｈ）");
    }
    WriteValueLine(f, columns, "立坑上面の深度", "Ｈ@_{t } ＝ " + CQorinFile::FormatValue("%2.3lf ", dc.topDepth),
                   "（m）");
    f.BlankLines(1);
}

void WriteSoilConditions(CQorinFile& f, const ChapterColumns& columns)
{
    // The coefficient sentence and the layer table at the end both follow this one flag, so the
    // text and the table always describe the same method.
    const BOOL atRest = g_EarthPressureMethod == EarthPressureMethod::AtRest;
    f.WriteHeading(2, 1, "土質条件");
    f.WriteColumns(columns.indent, "土圧係数", columns.col1,
                   atRest ? "静止土圧係数Ｋ@_{s}を用いる。" : "クローン主働土圧係数Ｋ@_{a}を用いる。");
    // The constant-pressure note appears only when the flag is exactly 1.
    if (g_ConstantPressureBelow == 1) {
        f.WriteColumns(columns.indent, "土圧強度", columns.col1,
                       CQorinFile::FormatValue("%2.3lf m", g_ConstantPressureDepth) + "以深で一定とする。");
    }
    f.BlankLines(1);
    if (atRest) WriteSoilTableKs(f, columns.indent);
    else WriteSoilTableCoulomb(f, columns.indent);
}

void WriteAllowableStresses(CQorinFile& f, const ChapterColumns& columns)
{
    const DesignConditions& dc = g_DesignConditions;
    const CString unit = InParentheses(g_UnitStressText);
    f.WriteHeading(2, 1, "許容応力度");
    WriteValueLine(f, columns, "ライナープレート", "σ@_{La} ＝ " + AllowableStressFigure(dc.sigmaLa, 4) + " ", unit);
    WriteValueLine(f, columns, "鋼材", "σ@_{Ha} ＝ " + AllowableStressFigure(dc.sigmaHa, 4) + " ", unit);
    // Only the joints of a rectangular shaft without vertical beams are bolted.
    if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide == 0)
        WriteValueLine(f, columns, "継手ボルト", "τ@_{a } ＝ " + AllowableStressFigure(dc.tauA, 4) + " ", unit);
    f.BlankLines(1);
}

void WriteGroundWater(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(2, 1, "水圧");
    // With groundwater off, only the one sentence is written and the function returns; neither
    // branch ends with a blank line, as this subsection closes the chapter.
    if (g_GroundWaterOn == 0) {
        f.WriteText(columns.indent, "水圧は考慮しない。");
        return;
    }
    // An end depth of 0 means the groundwater reaches the bottom of the deepest soil layer.
    double bottom = g_GroundWaterBottom;
    // The fallback reads the last layer only when the layer count is from 1 to kMaxSoilLayers;
    // with 3 layers it uses g_SoilLayers[2].bottomDepth. Outside that range the end depth stays 0
    // and is printed as such.
    if (bottom == 0.0 && g_SoilLayerCount > 0 && g_SoilLayerCount <= kMaxSoilLayers)
        bottom = g_SoilLayers[g_SoilLayerCount - 1].bottomDepth;
    WriteValueLine(f, columns, "地下水位開始深度", "Ｈ@_{w } ＝ " + CQorinFile::FormatValue("%2.3lf ", g_GroundWaterTop),
                   " (m) ");
    WriteValueLine(f, columns, "地下水位終了深度", "Ｈ@_{w } ＝ " + CQorinFile::FormatValue("%2.3lf ", bottom), " (m) ");
    WriteValueLine(f, columns, "単位体積重量", "γ@_{w } ＝ " + CQorinFile::FormatValue("%1.3lf", g_WaterUnitWeight),
                   InParentheses(g_UnitWeightText));
}

}  // namespace

// The only public entry point here; the helpers above rely on the heading it writes first.
void WriteDesignConditionsChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const DesignConditions& dc = g_DesignConditions;
    f.WriteHeading(1, 0, "設計条件");
    f.BlankLines(1);
    f.WriteText(columns.indent, CString("立坑形式：") + ShapeName(g_ShaftShape) + "立坑");
    f.BlankLines(1);

    WriteShaftDimensions(f, columns);
    WriteSoilConditions(f, columns);

    f.WriteHeading(2, 1, "荷重");
    WriteValueLine(f, columns, "上載荷重", "Ｗ@_{  } ＝ " + CQorinFile::FormatValue("%2.3lf ", dc.surcharge),
                   InParentheses(g_UnitPressureText));
    f.BlankLines(1);

    WriteAllowableStresses(f, columns);

    // E is held in units of 10⁵ N/mm² (SI) or 10⁶ kgf/cm².
    f.WriteHeading(2, 1, "係数");
    // With g_ReportUnitSystem 0 the ×10⁵ suffix is printed, and with any other value ×10⁶; the
    // unit label comes from g_UnitStressText.
    WriteValueLine(f, columns, "ヤング係数",
                   "Ｅ@_{  } ＝ " + CQorinFile::FormatValue("%1.1lf", dc.elasticModulus) +
                       (g_ReportUnitSystem == 0 ? "×10@^{5 }" : "×10@^{6 }"),
                   InParentheses(g_UnitStressText));
    f.BlankLines(1);

    WriteGroundWater(f, columns);
}
