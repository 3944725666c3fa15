/*
 * Writes the external-force chapter in a fixed order. First it draws the earth-pressure figure
 * into the output folder as Doatuzu.dxf and inserts it, or a notice when the drawing yields no
 * path. Then it writes the earth-pressure table, formula and legend for the selected method. After
 * a page feed come the optional water-pressure section and the table of design lateral pressures.
 * The legend rows share one layout: symbol at the equation margin, description at column 13, and
 * an optional unit at column 60.
 */
#include "report/chapters/ExternalForceChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/EarthPressureFigure.h"

namespace {

// Legend columns of this chapter: symbol, description, unit.
void Legend(CQorinFile& f, LPCTSTR symbol, LPCTSTR description, LPCTSTR unit = nullptr)
{
    // A legend row without a unit omits the third column entirely rather than writing an empty
    // one.
    if (unit) f.WriteColumns(kEquationMargin, symbol, 13, description, 60, unit);
    else f.WriteColumns(kEquationMargin, symbol, 13, description);
}

void WriteAtRestEarthPressure(CQorinFile& f, const ChapterColumns& columns)
{
    const CString weight = InParentheses(g_UnitWeightText);
    const CString pressure = InParentheses(g_UnitPressureText);
    WriteEarthPressureTableKs(f, columns.indent);
    f.BlankLines(1);
    f.WriteEquation(kEquationMargin, "Ｐ_{a } ＝ Ｋ_{s}（Σγｈ＋Ｗ）");
    f.BlankLines(1);
    Legend(f, "Ｋ@_{s }", "：静止土圧係数");
    Legend(f, "γ@_{  }", "：土の単位体積重量", weight);
    Legend(f, "ｈ@_{  }", "：層厚", "（m）");
    Legend(f, "Ｗ@_{  }", "：上載荷重", pressure);
    // The blank symbol keeps the constraint line aligned with the descriptions above it.
    Legend(f, "　@_{  }", "但し、Ｐ@_{a} ≧ 0");
}

void WriteCoulombEarthPressure(CQorinFile& f, const ChapterColumns& columns)
{
    const CString weight = InParentheses(g_UnitWeightText);
    const CString pressure = InParentheses(g_UnitPressureText);
    WriteEarthPressureTableCoulomb(f, columns.indent);
    f.BlankLines(1);
    f.WriteEquation(kEquationMargin,
                    "Ｋ_{a } ＝ @frac{cos^{2}(φ－α)}{cos^{2}α･cos(δ＋α)@[１＋@sqrt{@frac{sin(φ＋δ)･sin(φ－β)}"
                    "{cos(δ＋α)･cos(α－β)}}@]^{2}}");
    f.BlankLines(1);
    f.WriteEquation(kEquationMargin, "Ｐ_{a } ＝ Ｋ_{a}(Σγｈ＋Ｗ)－２Ｃ@sqrt{Ｋ_{a}}");
    f.BlankLines(1);
    Legend(f, "φ@_{  }", "：内部摩擦角");
    Legend(f, "α@_{  }", "：壁面が鉛直面となす角", "（度）");
    Legend(f, "β@_{  }", "：地表面が水平面となす角", "（度）");
    Legend(f, "δ@_{  }", "：壁面摩擦角", "（度）");
    Legend(f, "γ@_{  }", "：土の単位体積重量", weight);
    Legend(f, "ｈ@_{  }", "：層厚", "（m）");
    Legend(f, "Ｗ@_{  }", "：上載荷重", pressure);
    Legend(f, "Ｃ@_{  }", "：粘着力", pressure);
    // The legend states α and β as 0, so the general formula written above is shown in full but
    // printed with that condition.
    Legend(f, "　@_{  }", "但し、Ｐ@_{a} ≧ 0　α ＝ 0　β ＝ 0");
}

void WriteWaterPressure(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(2, 1, "水圧");
    f.BlankLines(1);
    WriteWaterPressureTable(f, columns.indent);
    f.BlankLines(1);
    f.WriteEquation(kEquationMargin, "Ｐ_{w } ＝ γ_{w }･ｈ_{w }");
    f.BlankLines(1);
    Legend(f, "γ@_{w }", "：水の単位体積重量", InParentheses(g_UnitWeightText));
    Legend(f, "ｈ@_{w }", "：層厚", "（m）");
    f.BlankLines(1);
}

}  // namespace

void WriteExternalForceChapter(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(1, 0, "外力");
    // DrawEarthPressureFigure returns an empty path when saving fails; the next line treats that
    // as "figure not available".
    const CString figure = DrawEarthPressureFigure(f.GetOutputFolder(), "Doatuzu.dxf");
    WriteFigureOrNotice(f, !figure.IsEmpty(), "Doatuzu.dxf", 25, 10, 6);
    f.BlankLines(1);

    f.WriteHeading(2, 1, "土圧");
    f.BlankLines(1);
    // Any method value other than AtRest gets the Coulomb section.
    if (g_EarthPressureMethod == EarthPressureMethod::AtRest) WriteAtRestEarthPressure(f, columns);
    else WriteCoulombEarthPressure(f, columns);
    // The design lateral pressures always start on a page of their own.
    f.PageFeed(1);

    // The water section is written only when the flag equals 1.
    if (g_GroundWaterOn == 1) WriteWaterPressure(f, columns);

    f.WriteHeading(2, 1, "設計区間の最大側圧");
    f.BlankLines(1);
    WriteLateralPressureTable(f, columns.indent);
}
