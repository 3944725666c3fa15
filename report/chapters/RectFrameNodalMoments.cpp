// Load terms and nodal moments of the rectangular frame on one or two vertical beams per long
// side (nodes: 1 a corner, 0 the other end of its short side, 2 the first vertical beam, 3 the
// far corner or the second beam), as coefficients of the lateral pressure.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/RectFrameBlocks.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

// The numbers of a load term: "＝@frac{1}{12}×<side>^{2}×ｐ_{h} ＝ <C>×ｐ_{h}" after the
// formula's sign.
CString LoadTermNumbers(LPCTSTR sign, double side, double term)
{
    return CString(sign) + "@frac{1}{12}×" + V("%.4lf", side) + "^{2}×ｐ_{h} ＝ " + V("%.4lf", term) + "×ｐ_{h}";
}

// The load term closing a nodal moment's bracket, printed as its magnitude after its operator;
// `term` is the load term of that end, `expectNegative` the sign the formula gives it.
CString LoadTerm(double term, BOOL expectNegative)
{
    return TermOperator(term, expectNegative) + MagnitudeText("%.4lf)", term) + "×ｐ_{h} ＝ ";
}

// "@frac{<factor>}{<length>}×<φ>" with the rotation as stored.
CString Rotation(int factor, double length, double phi)
{
    return CQorinFile::FormatInt("@frac{%d}{", factor) + V("%.4lf", length) + "}×" + V("%.4lf", phi);
}

CString Result(double moment) { return V("%.4lf", moment) + "×ｐ_{h}"; }

}  // namespace

void WriteRectNodalMoments(CQorinFile& f, int n)
{
    if (n != 1 && n != 2) return;
    const double* T = g_SlopeDeflectionTerms;
    const double B = g_DesignConditions.shortSide;
    const double a = g_VerticalBeamSpacing;
    const double b = g_FrameRadius;
    const bool symmetric = IsSymmetricRectFrame();

    // Load terms: C_{1,0} = T[1] (positive), C_{1,2} = T[0] and C_{2,3} = T[2] (negative).
    if (n == 1) {
        Equation(f, symmetric ? "Ｃ_{1,0} ＝ @frac{1}{12}ｐ_{h}･Ｂ^{2}" : "Ｃ_{1,0} ＝ @frac{1}{12}ｐ_{h}･Ｂ^{2} ＝－Ｃ_{3,4}");
        Equation(f, "  _{   } " + LoadTermNumbers("＝", B, T[1]));
        Equation(f, "Ｃ_{1,2} ＝－@frac{1}{12}ｐ_{h}･a^{2} ＝－Ｃ_{2,1}");
        Equation(f, "  _{   } " + LoadTermNumbers("＝－", a, T[0]));
        if (!symmetric) {
            Equation(f, "Ｃ_{2,3} ＝－@frac{1}{12}ｐ_{h}･b^{2} ＝－Ｃ_{3,2}");
            Equation(f, "  _{   } " + LoadTermNumbers("＝－", b, T[2]));
        }
    } else {
        Equation(f, "Ｃ_{1,0} ＝ @frac{1}{12}ｐ_{h}･Ｂ^{2} " + LoadTermNumbers("＝ ", B, T[1]));
        Equation(f, "Ｃ_{1,2} ＝－@frac{1}{12}ｐ_{h}･a^{2}＝－Ｃ_{2,1}");
        Equation(f, "  _{   } " + LoadTermNumbers("＝－", a, T[0]));
        Equation(f, "Ｃ_{2,3} ＝－@frac{1}{12}ｐ_{h}･b^{2} " + LoadTermNumbers("＝－", b, T[2]));
    }

    Equation(f, "Ｍ_{1,0} ＝ @frac{2}{Ｂ}φ_{1}＋Ｃ_{1,0} ＝ (" + Rotation(2, B, T[3]) + LoadTerm(T[1], FALSE) +
                    Result(T[10]));
    if (n == 1 && symmetric) {
        Equation(f, "Ｍ_{1,2} ＝ @frac{4}{a}φ_{1}＋Ｃ_{1,2} ＝ (" + Rotation(4, a, T[3]) + LoadTerm(T[0], TRUE) +
                        Result(T[11]));
        Equation(f, "Ｍ_{2,1} ＝ @frac{2}{a}φ_{1}＋Ｃ_{2,1} ＝ (" + Rotation(2, a, T[3]) + LoadTerm(-T[0], FALSE) +
                        Result(T[12]));
        return;
    }
    Equation(f, "Ｍ_{1,2} ＝ @frac{4}{a}φ_{1}＋@frac{2}{a}φ_{2}＋Ｃ_{1,2} ＝ (" + Rotation(4, a, T[3]) + "＋" +
                    Rotation(2, a, T[4]) + LoadTerm(T[0], TRUE) + Result(T[11]));
    Equation(f, "Ｍ_{2,1} ＝ @frac{4}{a}φ_{2}＋@frac{2}{a}φ_{1}＋Ｃ_{2,1} ＝ (" + Rotation(4, a, T[4]) + "＋" +
                    Rotation(2, a, T[3]) + LoadTerm(-T[0], FALSE) + Result(T[12]));
    if (n == 2) {
        // The middle span turns by ±φ_2 at its ends.
        Equation(f, "Ｍ_{2,3} ＝ @frac{2}{b}φ_{2}＋Ｃ_{2,3} ＝ (" + Rotation(2, b, T[4]) + LoadTerm(T[2], TRUE) +
                        Result(T[13]));
        return;
    }
    Equation(f, "Ｍ_{2,3} ＝ @frac{4}{b}φ_{2}＋@frac{2}{b}φ_{3}＋Ｃ_{2,3} ＝ (" + Rotation(4, b, T[4]) + "＋" +
                    Rotation(2, b, T[5]) + LoadTerm(T[2], TRUE) + Result(T[13]));
    Equation(f, "Ｍ_{3,2} ＝ @frac{4}{b}φ_{3}＋@frac{2}{b}φ_{2}＋Ｃ_{3,2} ＝ (" + Rotation(4, b, T[5]) + "＋" +
                    Rotation(2, b, T[4]) + LoadTerm(-T[2], FALSE) + Result(T[14]));
    Equation(f, "Ｍ_{3,4} ＝ @frac{2}{Ｂ}φ_{3}＋Ｃ_{3,4} ＝ (" + Rotation(2, B, T[5]) + LoadTerm(-T[1], TRUE) +
                    Result(T[15]));
}
