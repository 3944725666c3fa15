#include "report/chapters/OvalFrameChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/OvalFrameBlocks.h"
#include "report/chapters/OvalFrameShared.h"
#include "report/chapters/RotationTerms.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

CString Pair(LPCTSTR format, int i, int j) { return CQorinFile::FormatInts2(format, i, j); }

// C_{1,2} with its value, then the chain of the n − 1 load terms that are equal to it, split
// over two lines from n = 13 on.
void WriteLoadTerms(CQorinFile& f, int n)
{
    Equation(f, "Ｃ_{1,2} ＝－@frac{1}{12}ｐ_{h}･ｌ^{2} ＝－@frac{1}{12}×" + V("%.4lf", g_VerticalBeamSpacing) +
                    "^{2}×ｐ_{h} ＝ " + V("%.4lf", g_SlopeDeflectionTerms[0]) + "×ｐ_{h}");
    if (n < 3) return;
    CString line;
    for (int end = 1; end < n; ++end) {
        const int member = (end + 1) / 2;
        if (end > 1) line += " ＝ ";
        line += end % 2 ? Pair("Ｃ_{%d,%d}", member, member + 1) : Pair("－Ｃ_{%d,%d}", member + 1, member);
        if (end == 9 && n > 12) {
            Equation(f, n == 14 ? line + " " : line);
            line = "　_{   }";
        }
    }
    Equation(f, line);
}

void WriteRotationTerms(CQorinFile& f, const ChapterColumns& columns, int n)
{
    typedef void (*Writer)(CQorinFile&, const ChapterColumns&);
    const Writer writers[7] = {WriteRotationTerm1, WriteRotationTerm2, WriteRotationTerm3, WriteRotationTerm4,
                               WriteRotationTerm5, WriteRotationTerm6, WriteRotationTerm7};
    for (int k = 1; k <= 7; ++k)
        if (k == 1 || n > 2 * k - 1) writers[k - 1](f, columns);
}

// One rotation term of a nodal moment: "@frac{<factor>}{l}×|φ_q|" after its operator. The
// formula expects φ of an odd node positive and of an even node negative. A term at the head
// of the bracket holding φ_1 prints φ_1 as stored.
CString RotationTerm(int factor, int q, BOOL atHead)
{
    const double phi = g_SlopeDeflectionTerms[2 + q];
    LPCTSTR phiFormat = q >= 6 ? "×%.5lf" : "×%.4lf";
    const CString fraction = CQorinFile::FormatInt("@frac{%d}{", factor) + V("%.4lf}", g_VerticalBeamSpacing);
    if (atHead && q == 1) return fraction + V(phiFormat, phi);
    return TermOperator(phi, q % 2 == 0, atHead) + fraction + MagnitudeText(phiFormat, phi);
}

// The load term closing a nodal moment's bracket: C_{i,i+1} = C_{1,2} (expected negative) or
// C_{i+1,i} = −C_{1,2}, printed as its magnitude after its operator.
// The middle end of fourteen beams has always been printed with a half-width minus and five
// decimals (`middleOf14`).
CString LoadTerm(BOOL leftEnd, BOOL middleOf14 = FALSE)
{
    const double c12 = g_SlopeDeflectionTerms[0];
    const double term = leftEnd ? c12 : -c12;
    CString sign = TermOperator(term, leftEnd);
    if (middleOf14 && sign == "－") sign = "-";
    return sign + MagnitudeText(middleOf14 ? "%.5lf）×ｐ_{h}" : "%.4lf）×ｐ_{h}", c12);
}

void WriteStraightEnd(CQorinFile& f, int n, int end)
{
    const int member = (end + 1) / 2;
    const BOOL leftEnd = end % 2 == 1;
    const int i = leftEnd ? member : member + 1;
    const int j = leftEnd ? member + 1 : member;
    const int m = n / 2;
    const CString moment = Pair("Ｍ_{%d,%d} ＝ ", i, j);
    const CString load = Pair("Ｃ_{%d,%d}", i, j);
    CString line;
    if (n % 2 == 0 && end == n - 1) {
        // The middle member turns by ±φ_m at its two ends: only its end at node m is written.
        line = moment + CQorinFile::FormatInt("@frac{2}{ｌ}φ_{%d}＋", m) + load + " ＝（" + RotationTerm(2, m, TRUE) +
               LoadTerm(TRUE, n == 14);
    } else if (n % 2 == 1 && end == n - 2) {
        // The middle node of an odd count does not rotate.
        line = moment + CQorinFile::FormatInt("@frac{4}{ｌ}φ_{%d}＋", m) + load + " ＝（" + RotationTerm(4, m, TRUE) +
               LoadTerm(TRUE);
    } else if (n % 2 == 1 && end == n - 1) {
        line = moment + CQorinFile::FormatInt("@frac{2}{ｌ}φ_{%d}＋", m) + load + " ＝（" + RotationTerm(2, m, TRUE) +
               LoadTerm(FALSE);
    } else {
        line = moment + CQorinFile::FormatInt("@frac{4}{ｌ}φ_{%d}", i) + CQorinFile::FormatInt("＋@frac{2}{ｌ}φ_{%d}＋", j) +
               load + " ＝（" + RotationTerm(4, i, TRUE) + RotationTerm(2, j, FALSE) + LoadTerm(leftEnd);
    }
    Equation(f, line);
}

void WriteNodalMoments(CQorinFile& f, int n)
{
    const double* T = g_SlopeDeflectionTerms;
    for (int end = 0; end < n; ++end) {
        if (end == 0) {
            Equation(f, "Ｍ_{1,0} ＝ @frac{2π}{ｒ(π^{2}－8)}φ_{1} ＝（@frac{2π}{" + V("%.4lf", g_FrameRadius) +
                            "×(π^{2}－8)}" + V("×%7.4lf）", T[3]) + "×ｐ_{h}");
        } else {
            WriteStraightEnd(f, n, end);
        }
        Equation(f, V("　_{   } ＝ %.4lf×ｐ_{h}", T[10 + end]));
    }
    f.BlankLines(1);
    WriteNodalMomentLegend(f);
    f.PageFeed(1);
}

}  // namespace

int OvalFrameBeamCount()
{
    const int n = g_VerticalBeamsPerSide;
    return n >= 2 && n <= 14 ? n : 0;
}

void WriteOvalFrameChapter(CQorinFile& f, const ChapterColumns& columns)
{
    WriteOvalFrameOpening(f);
    const int n = OvalFrameBeamCount();
    if (n == 0) return;
    f.WriteHeading(3, 6, "節点曲げモーメント");
    WriteLoadTerms(f, n);
    WriteRotationTerms(f, columns, n);
    if (n > 7) f.PageFeed(1);
    WriteNodalMoments(f, n);
    WriteOvalShearsAndReactions(f, n);
    WriteOvalSpanMoments(f, n);
    WriteOvalFrameStressCheck(f, columns);
}
