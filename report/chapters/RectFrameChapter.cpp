/*
 * Writes the outer-frame chapter of a rectangular shaft. The chapter opens with its headings, text
 * and the frame figure, then takes one of two paths chosen by the number of vertical beams per
 * long side. With none, it prints the closed-form forces and their legend. With one or two beams,
 * it prints the nodal moments with their legend and then the reactions and span moments. The
 * stress check ends the chapter in both cases. IsSymmetricRectFrame is shared with the other
 * rectangular-frame blocks, which use it to print shorter formula sets.
 */
#include "report/chapters/RectFrameChapter.h"

#include <cmath>

#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/RectFrameBlocks.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

void WriteOpening(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(1, 0, "外枠の設計");
    f.WriteHeading(2, 1, "外枠の断面力の検討");
    f.BlankLines(1);
    f.WriteText(columns.indent, "　外枠は、矩形のラーメン構造として設計する。");
    f.WriteText(columns.indent, "　ラーメンの基本寸法を下図のように符号する。");
    f.BlankLines(1);
    // An empty returned text means the figure was not written; WriteFigureOrNotice then prints its
    // notice instead of the figure.
    const CString written = DrawRectFrameFigure(f.GetOutputFolder(), "ZuMageAK.dxf");
    WriteFigureOrNotice(f, !written.IsEmpty(), "ZuMageAK.dxf", 10, 17, 6);
    f.BlankLines(1);
}

// The section forces of the frame free between its corners, in terms of k = B/L. The brackets
// are evaluated here for show; the coefficients are the stored ones.
void WriteClosedFormForces(CQorinFile& f)
{
    const DesignConditions& dc = g_DesignConditions;
    const double B = dc.shortSide, L = dc.longSide, k = g_FrameRatioK;
    const double* K = g_ClosedFormFrameTerms;
    // The brackets are recomputed from k only for display. For example, k = 0.5 gives qa = 1.5, qb
    // = 0.75 and qc = −0.75, while the printed results are K[0], K[1] and K[2].
    const double qa = ((-2.0 * k) * k + 2.0 * k) + 1.0;
    const double qb = (k * k - k) + 1.0;
    const double qc = (k * k + 2.0 * k) - 2.0;
    // This shared tail closes each moment bracket and multiplies it by L squared, e.g.
    // "）×6.000^{2}×ｐ_{h} ＝ ".
    const CString squareL = "）×" + V("%.3lf", L) + "^{2}×ｐ_{h} ＝ ";
    Equation(f, "ｋ_{ 　 } ＝ @frac{Ｂ}{Ｌ} ＝ @frac{" + V("%.3lf", B) + "}{" + V("%.3lf", L) + "} ＝ " + V("%.4lf", k));
    Equation(f, "Ｍ_{a　 } ＝ @frac{1}{24}（-2ｋ^{2}＋2ｋ＋1）ｐ_{h}･Ｌ^{2} ＝ @frac{1}{24}×（" + V("%.4lf", qa) + squareL +
                    V("%.4lf", K[0]) + "×ｐ_{h}");
    Equation(f, "Ｍ_{b　 } ＝ －@frac{1}{12}（ｋ^{2}－ｋ＋1）ｐ_{h}･Ｌ^{2} ＝ －@frac{1}{12}×（" + V("%.4lf", qb) +
                    squareL + V("%.4lf", K[1]) + "×ｐ_{h}");
    Equation(f, "Ｍ_{c　 } ＝ @frac{1}{24}（ｋ^{2}＋2ｋ－2）ｐ_{h}･Ｌ^{2} ＝ @frac{1}{24}×（" + V("%.4lf", qc) + squareL +
                    V("%.4lf", K[2]) + "×ｐ_{h}");
    Equation(f, "Ｎ_{b～a} ＝ @frac{1}{2}ｐ_{h}･Ｂ ＝ @frac{1}{2}×" + V("%.3lf", B) + "×ｐ_{h} ＝ " + V("%.4lf", K[3]) +
                    "×ｐ_{h}");
    Equation(f, "Ｎ_{b～c} ＝ @frac{1}{2}ｐ_{h}･Ｌ ＝ @frac{1}{2}×" + V("%.3lf", L) + "×ｐ_{h} ＝ " + V("%.4lf", K[4]) +
                    "×ｐ_{h}");
}

void WriteClosedFormLegend(CQorinFile& f)
{
    const DesignConditions& dc = g_DesignConditions;
    WriteLegend(f, "Ｍ@_{ 　 }", "：曲げモーメント", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "Ｎ@_{ 　 }", "：軸力", nullptr, InParentheses(g_UnitLineLoad));
    WriteLegend(f, "ｐ@_{h　 }", "：側圧", nullptr, InParentheses(g_UnitPressureText));
    WriteLegend(f, "Ｌ@_{ 　 }", "：立坑長径", V("%.3lf", dc.longSide), "（m）");
    WriteLegend(f, "Ｂ@_{ 　 }", "：立坑短径", V("%.3lf", dc.shortSide), "（m）");
}

}  // namespace

bool IsSymmetricRectFrame()
{
    // For example, a long side of 6.000 m with one beam at 3.000 m counts as symmetric, while a
    // beam at 2.500 m does not.
    return g_VerticalBeamsPerSide == 1 && std::fabs(g_VerticalBeamSpacing - g_DesignConditions.longSide / 2) < kBeamInMiddleTextTolerance;
}

void WriteRectFrameChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const int n = g_VerticalBeamsPerSide;
    WriteOpening(f, columns);
    // The heading names the closed-form formulas when there are no beams and the nodal moments
    // otherwise.
    f.WriteHeading(3, 6, n != 0 ? "節点曲げモーメント" : "断面力算定式");
    if (n == 0) WriteClosedFormForces(f);
    else WriteRectNodalMoments(f, n);
    f.BlankLines(1);
    if (n == 0) WriteClosedFormLegend(f);
    else WriteNodalMomentLegend(f);
    // Reactions and span moments exist only for framing on vertical beams; the closed-form case
    // skips them.
    if (n != 0) WriteRectSupportsAndSpans(f, n);
    WriteRectFrameStressCheck(f, columns, n);
}
