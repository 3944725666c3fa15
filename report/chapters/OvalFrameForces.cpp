// Member-end shears, support reactions, axial force, span moments and the section-force figure
// of the oval frame on vertical beams, as coefficients of the lateral pressure. Only the half
// frame up to the middle of the straight side is written: the other half mirrors it.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/OvalFrameBlocks.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

CString Ints2(LPCTSTR format, int a, int b) { return CQorinFile::FormatInts2(format, a, b); }

// Coefficients of member k–(k+1) (k = 1 … 7) and of beam k.
double MomentLeft(int k) { return g_SlopeDeflectionTerms[9 + 2 * k]; }    // M_{k,k+1}
double MomentRight(int k) { return g_SlopeDeflectionTerms[10 + 2 * k]; }  // M_{k+1,k}
double ShearLeft(int k) { return g_SlopeDeflectionTerms[24 + 2 * k]; }    // S_{k,k+1}
double ShearRight(int k) { return g_SlopeDeflectionTerms[25 + 2 * k]; }   // S_{k+1,k}
double Reaction(int k) { return g_SlopeDeflectionTerms[39 + k]; }         // R_k
double SpanMoment(int k) { return g_SlopeDeflectionTerms[47 + k]; }       // M_{k～k+1}
double ExtremePosition(int k) { return g_SlopeDeflectionTerms[54 + k]; }  // X_{k～k+1}

CString Spacing(LPCTSTR format) { return V(format, g_VerticalBeamSpacing); }

// How a member of the half frame is written: the middle member of an even count (n = 2k) by
// half of its load alone, a member before the middle in full; members after it not at all.
enum class Member { Full, Middle, Beyond };
Member MemberForm(int n, int k)
{
    if (n == 2 * k) return Member::Middle;
    return 2 * k < n ? Member::Full : Member::Beyond;
}

void WriteShears(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    f.WriteHeading(3, 6, "材端せん断力");
    Equation(f, "Ｓ_{1,0} ＝ @frac{4}{πｒ}Ｍ_{1,0} ＝（@frac{4}{π×" + V("%.4lf}", g_FrameRadius) + "×" +
                    V("%.4lf）×ｐ_{h}", T[10]) + V(" ＝ %.4lf×ｐ_{h}", T[25]));
    for (int k = 1; k <= 7; ++k) {
        const Member form = MemberForm(n, k);
        if (form == Member::Beyond) break;
        if (form == Member::Middle) {
            Equation(f, Ints2("Ｓ_{%d,%d} ＝ @frac{ｐ_{h}･ｌ}{2}", k, k + 1) + " ＝ @frac{" + Spacing("%.4lf}") +
                            "{2}×ｐ_{h}" + V(" ＝ %.4lf×ｐ_{h}", ShearLeft(k)));
            break;
        }
        const CString moments = Ints2("Ｍ_{%d,%d}", k, k + 1) + Ints2("＋Ｍ_{%d,%d}}{ｌ}", k + 1, k);
        const CString numbers = V("%.4lf", MomentLeft(k)) + V("＋%.4lf}", MomentRight(k)) + Spacing("{%.4lf}）×ｐ_{h}");
        Equation(f, Ints2("Ｓ_{%d,%d} ＝ @frac{ｐ_{h}･ｌ}{2}－@frac{", k, k + 1) + moments + " ＝（@frac{" +
                        Spacing("%.4lf}") + "{2}－@frac{" + numbers + V(" ＝ %.4lf×ｐ_{h}", ShearLeft(k)));
        Equation(f, Ints2("Ｓ_{%d,%d} ＝ @frac{ｐ_{h}･ｌ}{2}＋@frac{", k + 1, k) + moments + " ＝（@frac{" +
                        Spacing("%.4lf}") + "{2}＋@frac{" + numbers + V(" ＝ %.4lf×ｐ_{h}", ShearRight(k)));
    }
    f.BlankLines(1);
    WriteLegend(f, "Ｓ@_{i,j}", "：材端せん断力", nullptr, InParentheses(g_UnitLineLoad));
    f.BlankLines(1);
}

void WriteReactions(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    f.WriteHeading(3, 6, "支点反力、軸力");
    Equation(f, "Ｒ_{1} ＝ Ｓ_{1,0}＋Ｓ_{1,2}" + V(" ＝（%.4lf", T[25]) + V("＋%.4lf）×ｐ_{h}", T[26]) +
                    V(" ＝ %.4lf×ｐ_{h}", Reaction(1)));
    for (int k = 2; k <= 7; ++k) {
        if (n < 2 * k - 1) break;
        // S_{k,k−1} is the right end of member k−1, S_{k,k+1} the left end of member k.
        const double left = ShearRight(k - 1);
        if (n == 2 * k - 1) {
            // The middle beam carries the same shear from both sides.
            Equation(f, CQorinFile::FormatInt("Ｒ_{%d} ＝ 2×", k) + Ints2("Ｓ_{%d,%d}", k, k - 1) +
                            V(" ＝ 2×%.4lf×ｐ_{h}", left) + V(" ＝ %.4lf×ｐ_{h}", Reaction(k)));
            break;
        }
        Equation(f, CQorinFile::FormatInt("Ｒ_{%d} ＝ ", k) + Ints2("Ｓ_{%d,%d}", k, k - 1) +
                        Ints2("＋Ｓ_{%d,%d}", k, k + 1) + V(" ＝（%.4lf", left) + V("＋%.4lf）×ｐ_{h}", ShearLeft(k)) +
                        V(" ＝ %.4lf×ｐ_{h}", Reaction(k)));
    }
    Equation(f, "Ｎ_{ } ＝ ｐ_{h}･ｒ" + V(" ＝ %.4lf×ｐ_{h}", g_FrameRadius));
    f.BlankLines(1);
    WriteLegend(f, "Ｒ@_{i}", "：支点反力", nullptr, InParentheses(g_UnitLineLoad));
    WriteLegend(f, "Ｎ@_{ }", "：軸力", nullptr, InParentheses(g_UnitLineLoad));
}

}  // namespace

void WriteOvalShearsAndReactions(CQorinFile& f, int n)
{
    WriteShears(f, n);
    WriteReactions(f, n);
    if (n < 11) f.BlankLines(1);
    else f.PageFeed(1);
}

void WriteOvalSpanMoments(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    f.WriteHeading(3, 6, "支点間曲げモーメント");
    Equation(f, "Ｍ_{1～0} ＝ Ｓ_{1,0}･ｒ－Ｍ_{1,0}" +
                    CQorinFile::FormatValues3(" ＝（%.4lf×%.4lf－%.4lf）×ｐ_{h}", T[25], g_FrameRadius, T[10]) +
                    V(" ＝ %.4lf×ｐ_{h}", T[47]));
    for (int k = 1; k <= 7; ++k) {
        const Member form = MemberForm(n, k);
        if (form == Member::Beyond) break;
        const double M = MomentLeft(k);
        if (form == Member::Middle) {
            // A single middle member adds M_{1,2} as stored; later ones print the moment, negative
            // under external pressure, as its magnitude after its operator.
            const CString moment = k == 1 ? V("＋%.4lf", M) : TermOperator(M, TRUE) + MagnitudeText("%.4lf", M);
            Equation(f, Ints2("Ｍ_{%d～%d} ＝ @frac{1}{8}ｐ_{h}･ｌ^{2}＋", k, k + 1) + Ints2("Ｍ_{%d,%d}", k, k + 1) +
                            " ＝（@frac{1}{8}×" + Spacing("%.4lf^{2}") + moment + "）×ｐ_{h}");
            Equation(f, "　_{ 　 }" + V(" ＝ %.4lf×ｐ_{h}", SpanMoment(k)));
            break;
        }
        const double X = ExtremePosition(k);
        Equation(f, Ints2("Ｍ_{%d～%d} ＝ ", k, k + 1) + Ints2("Ｓ_{%d,%d}", k, k + 1) + Ints2("Ｘ_{%d～%d} ", k, k + 1) +
                        Ints2("－@frac{1}{2}ｐ_{h}Ｘ_{%d～%d}^{2}＋", k, k + 1) + Ints2("Ｍ_{%d,%d}", k, k + 1) +
                        CQorinFile::FormatValues2(" ＝（%.4lf×%.4lf－", ShearLeft(k), X) +
                        V("@frac{1}{2}×%.4lf^{2}", X) + TermOperator(M, TRUE) + MagnitudeText("%.4lf）×ｐ_{h}", M));
        Equation(f, "　_{ 　 }" + V(" ＝ %.4lf×ｐ_{h}", SpanMoment(k)));
        Equation(f, Ints2("Ｘ_{%d～%d} ＝ @frac{", k, k + 1) + Ints2("Ｓ_{%d,%d}}{ｐ_{h}}", k, k + 1) +
                        V(" ＝ %.4lf", X));
    }
    WriteLegend(f, "Ｍ@_{i～j}", "：ｉ～ｊ間曲げモーメント", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "Ｘ@_{i～j}", "：ｉ～ｊ間極値位置", nullptr, " (m) ");

    f.PageFeed(1);
    f.WriteHeading(3, 6, "断面力図");
    const CString written = DrawOvalFrameMomentFigure(f.GetOutputFolder(), "Danmenryokuzu.dxf");
    WriteFigureOrNotice(f, !written.IsEmpty(), "Danmenryokuzu.dxf", 15, 10, 6);
    if (n > 8) f.PageFeed(1);
}
