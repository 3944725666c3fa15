// Axial forces, the support reaction at the first vertical beam and the span moments of the
// rectangular frame on vertical beams, as coefficients of the lateral pressure.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/RectFrameBlocks.h"
#include "report/chapters/RectFrameChapter.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

// For example, Half("Ｎ_{長辺}", "Ｂ", 4.0, T[62]) prints the formula, then
// "@frac{1}{2}×4.0000×ｐ_{h}", then T[62] with four decimals times ｐ_{h}.
CString Half(LPCTSTR symbol, const CString& formula, double length, double term)
{
    return CString(symbol) + " ＝ @frac{1}{2}ｐ_{h}･" + formula + " ＝ @frac{1}{2}×" + V("%.4lf", length) + "×ｐ_{h}" +
           V(" ＝ %.4lf×ｐ_{h}", term);
}

// "(@frac{1}{2}×<span>－@frac{<M>＋<M>}{<span>})" of a span's shear at its start.
CString ShearNumbers(double span, double left, double right)
{
    // The left moment is printed as is, the right one after "＋", and the span appears twice: once
    // halved and once as the divisor.
    return "(@frac{1}{2}×" + V("%.4lf", span) + "－@frac{" + V("%.4lf", left) + V("＋%.4lf}{", right) +
           V("%.4lf}", span) + ")×ｐ_{h}";
}

void WriteReactions(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    const double B = g_DesignConditions.shortSide;
    const double a = g_VerticalBeamSpacing;
    const double b = g_FrameRadius;
    // The reactions block always starts on a new page, even for beam counts it prints nothing for.
    f.PageFeed(1);
    f.WriteHeading(3, 6, "支点反力、軸力");
    if (n == 1) {
        // The short-side axial force uses the longer of the two spans, e.g. a = 2.5 and b = 3.0
        // give c = 3.0.
        const double c = a > b ? a : b;
        Equation(f, Half("Ｎ_{長辺}", "Ｂ", B, T[62]));
        Equation(f, Half("Ｎ_{短辺}", "max(a,b)", c, T[63]));
        // When symmetric, the reaction is twice the shear S_{2,1} (T[27]); otherwise it is S_{2,1}
        // plus S_{2,3} (T[27] + T[28]). Both cases end at T[41].
        if (IsSymmetricRectFrame()) {
            Equation(f, "Ｒ_{2} ＝ 2･Ｓ_{2,1}" + V(" ＝ 2×%.4lf×ｐ_{h}", T[27]) + V(" ＝ %.4lf", T[41]) + "×ｐ_{h}");
        } else {
            Equation(f, "Ｒ_{2} ＝ Ｓ_{2,1}＋Ｓ_{2,3}" + V(" ＝（%.4lf", T[27]) + V("＋%.4lf)", T[28]) + "×ｐ_{h}" +
                            V(" ＝ %.4lf×ｐ_{h}", T[41]));
        }
        Equation(f, "Ｓ_{2,1} ＝ @frac{1}{2}ｐ_{h}･a＋@frac{Ｍ_{1,2}＋Ｍ_{2,1}}{a} ＝（@frac{1}{2}×" + V("%.4lf", a) +
                        "＋@frac{" + V("%.4lf", T[11]) + V("＋%.4lf}", T[12]) + V("{%.4lf})×ｐ_{h}", a) +
                        V(" ＝ %.4lf×ｐ_{h}", T[27]));
        // S_{2,3} is printed only when the frame is not symmetric, because only then is the
        // reaction summed from two different shears.
        if (!IsSymmetricRectFrame())
            Equation(f, "Ｓ_{2,3} ＝ @frac{1}{2}ｐ_{h}･b－@frac{Ｍ_{2,3}＋Ｍ_{3,2}}{b} ＝（@frac{1}{2}×" + V("%.4lf", b) +
                            "－@frac{" + V("%.4lf", T[13]) + V("＋%.4lf}", T[14]) + V("{%.4lf})×ｐ_{h}", b) +
                            V(" ＝ %.4lf×ｐ_{h}", T[28]));
    } else if (n == 2) {
        Equation(f, Half("Ｎ_{1～2}", "Ｂ", B, T[62]));
        Equation(f, Half("Ｎ_{1～0}", "a", a, T[63]));
        // With two beams, R_{2} is shown as the shear at the first beam's span ends over ｐ_{h},
        // using a + b together with the moments M_{1,2} and M_{2,1}.
        Equation(f, "Ｒ_{2} ＝ @frac{@frac{1}{2}ｐ_{h}･(a＋b)＋@frac{Ｍ_{1,2}＋Ｍ_{2,1}}{a}}{ｐ_{h}} ＝ @frac{(@frac{1}{2}×" +
                        V("(%.4lf", a) + V("＋%.4lf)", b) + "＋@frac{" + V("%.4lf", T[11]) + V("＋%.4lf}{", T[12]) +
                        V("%.4lf}", a) + ")×ｐ_{h}}{ｐ_{h}}" + V(" ＝ %.4lf", T[41]));
    }
    // For other beam counts only the heading is written; no legends follow.
    if (n != 1 && n != 2) return;
    f.BlankLines(1);
    // The shear legend appears only with one beam, since only that case prints S_{2,1}.
    if (n == 1) WriteLegend(f, "Ｓ@_{i}", "：せん断力", nullptr, CString(" (") + g_UnitLineLoad + ") ");
    WriteLegend(f, "Ｒ@_{i}", "：支点反力", nullptr, InParentheses(g_UnitLineLoad));
    WriteLegend(f, "Ｎ@_{ }", "：軸力", nullptr, InParentheses(g_UnitLineLoad));
}

// A span moment at the middle of a short side: "(@frac{1}{8}×B^{2}<op><M>)".
CString ShortSideSpan(LPCTSTR formula, double B, LPCTSTR momentFormat, double moment, double span)
{
    // momentFormat carries both the operator and the closing bracket, e.g. "－%.4lf)" for M_{1～0}
    // and "＋%.4lf)" for M_{3～4}.
    return CString(formula) + " ＝ (@frac{1}{8}×" + V("%.4lf^{2}", B) + V(momentFormat, moment) + "×ｐ_{h}" +
           V(" ＝ %.4lf", span) + "×ｐ_{h}";
}

// A span moment at its extreme X from the span's start: "(@frac{X^{2}}{2}＋M)".
CString ExtremeSpan(LPCTSTR formula, double X, double moment, double span)
{
    // X is the distance of the extreme from the span's start, i.e. the shear at the start divided
    // by ｐ_{h} (T[55] or T[56]).
    return CString(formula) + " ＝ (@frac{" + V("%.4lf^{2}", X) + "}{2}＋" + V("%.4lf)", moment) + "×ｐ_{h}" +
           V(" ＝ %.4lf", span) + "×ｐ_{h}";
}

void WriteSpans(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    const double B = g_DesignConditions.shortSide;
    const double a = g_VerticalBeamSpacing;
    const double b = g_FrameRadius;
    f.BlankLines(1);
    f.WriteHeading(3, 6, "支点間曲げモーメント");
    // The first short-side span, M_{1～2} and its extreme position X_{1,2} are printed for both one
    // and two beams.
    if (n == 1 || n == 2) {
        Equation(f, ShortSideSpan("Ｍ_{1～0} ＝ @frac{1}{8}Ｂ^{2}･ｐ_{h}－Ｍ_{1,0}", B, "－%.4lf)", T[10], T[47]));
        Equation(f, ExtremeSpan("Ｍ_{1～2} ＝ @frac{Ｘ_{1,2}^{2}}{2}ｐ_{h}＋Ｍ_{1,2}", T[55], T[11], T[48]));
        Equation(f, "Ｘ_{1,2} ＝ @frac{(@frac{1}{2}ｐ_{h}･a－@frac{Ｍ_{1,2}＋Ｍ_{2,1}}{a})}{ｐ_{h}} ＝ @frac{" +
                        ShearNumbers(a, T[11], T[12]) + "}{ｐ_{h}}" + V(" ＝ %.4lf", T[55]));
    }
    // A symmetric single-beam frame needs only the spans 1～0 and 1～2, so this branch is skipped
    // for it.
    if (n == 1 && !IsSymmetricRectFrame()) {
        Equation(f, ExtremeSpan("Ｍ_{2～3} ＝ @frac{Ｘ_{2,3}^{2}}{2}ｐ_{h}＋Ｍ_{2,3}", T[56], T[13], T[49]));
        Equation(f, "Ｘ_{2,3} ＝ @frac{(@frac{1}{2}ｐ_{h}･b－@frac{Ｍ_{2,3}＋Ｍ_{3,2}}{b})}{ｐ_{h}} ＝ @frac{" +
                        ShearNumbers(b, T[13], T[14]) + "}{ｐ_{h}}" + V(" ＝ %.4lf", T[56]));
        Equation(f, ShortSideSpan("Ｍ_{3～4} ＝ @frac{1}{8}Ｂ^{2}･ｐ_{h}＋Ｍ_{3,4}", B, "＋%.4lf)", T[15], T[50]));
    } else if (n == 2) {
        // With two beams the middle span is printed like a short-side span, with b in place of B
        // as its length.
        Equation(f, ShortSideSpan("Ｍ_{2～3} ＝ @frac{1}{8}b^{2}･ｐ_{h}＋Ｍ_{2,3}", b, "＋%.4lf)", T[13], T[49]));
    }
    f.BlankLines(1);
    WriteLegend(f, "Ｍ@_{i～j}", "：ｉ～ｊ間曲げモーメント", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "Ｘ@_{i～j}", "：ｉ～ｊ間極値位置", nullptr, " (m) ");
}

}  // namespace

void WriteRectSupportsAndSpans(CQorinFile& f, int n)
{
    // Reactions come first; their page feed puts both blocks on a page after the nodal moments.
    WriteReactions(f, n);
    WriteSpans(f, n);
}
