/*
 * Writes the levelling-concrete stress check for each construction step whose g_ConcreteStepFlags
 * entry is set, with each step under its own heading. A step shows the axial force taken as the
 * vertical beam's support reaction, the area t·l·λ built from the three g_LevellingConcrete
 * values, and the stress against the allowable. Force, area, stress and verdict are the stored
 * ConcreteResult; only the beam spacing is rescaled here.
 */
#include "report/chapters/LevellingConcreteChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/ModelRows.h"

namespace {

// Margin of the check's text and equations, and the legend columns of this chapter.
constexpr int kCheckMargin = 10;
constexpr int kLegendUnitColumn = 65;

void WriteConcreteLegend(CQorinFile& f, LPCTSTR symbol, const CString& unit)
{
    f.WriteColumns(kLegendSymbol, symbol, kLegendUnitColumn, "(" + unit + ")");
}

void WriteStep(CQorinFile& f, const ChapterColumns& columns, int s)
{
    const ConcreteResult& r = g_ConcreteResults[s];
    // Elements 0, 1 and 2 of g_LevellingConcrete are read as thickness, reduction factor and
    // allowable stress.
    const double thickness = g_LevellingConcrete[0];
    const double reduction = g_LevellingConcrete[1];
    const double allowable = g_LevellingConcrete[2];
    // The spacing is held in metres and shown in the section length unit (mm or cm).
    const double toLengthUnit = g_ReportUnitSystem == 0 ? 1000.0 : 100.0;

    f.WriteHeading(1, 0, "コンクリートの応力照査");
    f.BlankLines(1);
    f.WriteText(columns.indent, "均しコンクリートは切梁と同様に両端ピン支持された圧縮部材として設計する。");
    f.BlankLines(1);
    f.WriteColumns(columns.indent, CQorinFile::FormatInt("施工ステップ %d", s + 1), columns.col1,
                   "施工名称：" + CQorinFile::UserText(g_ConstructionSteps[s].name));
    f.BlankLines(1);

    f.WriteText(columns.indent, "（１）荷重強度");
    f.BlankLines(1);
    f.WriteText(kCheckMargin, "均しコンクリートの受ける軸力（Ｎ@_{s}）は、縦梁の支点反力（Ｒ@_{Si}）とする。");
    f.WriteEquation(kCheckMargin, "Ｎ_{s} ＝ Ｒ_{si}" + CQorinFile::FormatValue(" ＝ %.3lf", r.axialForce));
    // A spacing of 1.5 m prints as 1500.0 under unit system 0 and as 150.0 otherwise. The area
    // printed after the product is the stored result, not recomputed.
    f.WriteEquation(kCheckMargin, "Ａ_{c} ＝ ｔ･ｌ･λ ＝ " +
                                      CQorinFile::FormatValues3("%.0lf×%.1lf×%.1lf", thickness,
                                                                g_VerticalBeamSpacing * toLengthUnit, reduction) +
                                      CQorinFile::FormatValue(" ＝ %.1lf", r.area) + " (" + g_UnitAreaEq + ")");
    f.BlankLines(1);
    WriteConcreteLegend(f, " Ａ@_{c} ： コンクリートの断面積", g_UnitAreaText);
    WriteConcreteLegend(f, " ｔ@_{ } ： コンクリート厚", g_UnitLength);
    WriteConcreteLegend(f, " ｌ@_{ } ： 縦梁間隔", g_UnitLength);
    f.WriteText(kLegendSymbol, " λ@_{ } ： 低減係数");
    f.BlankLines(1);

    f.WriteText(columns.indent, "（２）許容圧縮応力度");
    f.BlankLines(1);
    f.WriteText(kCheckMargin, "従って均しコンクリートの発生応力度σ@_{c}は、");
    // kN over mm² and tf over cm² both reach the stress unit through 10³.
    f.WriteEquation(kCheckMargin, "σ_{c} ＝ @frac{Ｎ_{s}}{Ａ_{c}} ＝ @frac{" +
                                      CQorinFile::FormatValue("%.3lf", r.axialForce) + "×10^{3 }}{" +
                                      CQorinFile::FormatValue("%.3lf", r.area) + "}");
    // The negated test also catches a NaN area, so any area that is not positive prints the
    // zero-divisor sentence instead of the stress line.
    if (!(r.area > 0))
        f.WriteText(kCheckMargin, ZeroDivisorSentence("Ａ@_{c}"));
    else
        f.WriteEquation(kCheckMargin, "　_{ } ＝ " + AtMostValueFigure(r.stress, allowable, r.ok, 1) +
                                          (r.ok ? " ≦ σ_{ca}  ＝ " : " ＞ σ_{ca}  ＝ ") +
                                          AllowableStressFigure(allowable, 0, 1) + " (" + g_UnitStressEq + ")");
    // The danger sentence depends only on r.ok, so it can also follow the zero-divisor sentence.
    if (!r.ok) f.WriteText(kLegendSymbol, "よって危険である。");
}

}  // namespace

void WriteLevellingConcreteChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const int steps = ConstructionStepRows();
    // Steps whose flag is zero are skipped, and no page feed separates the steps that are written.
    for (int s = 0; s < steps; ++s)
        if (g_ConcreteStepFlags[s]) WriteStep(f, columns, s);
}
