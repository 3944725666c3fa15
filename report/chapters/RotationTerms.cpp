#include "report/chapters/RotationTerms.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/chapters/ChapterText.h"

namespace {

// The coefficients of the closed-form solution for each count, as printed (unreduced but for
// the node-1 term of n = 5). Row n − 2; the numerators of φ_2 … φ_7 end where n stops.
struct CoefficientRow {
    const char* node1Numerator;
    const char* node1Denominator;
    const char* denominator;
    const char* numerators[6];
};
const CoefficientRow kRows[13] = {
    {"2", "", "", {}},
    {"4", "", "", {}},
    {"10", "3", "3", {"1"}},
    {"7", "2", "4", {"1"}},
    {"38", "11", "11", {"3", "1"}},
    {"52", "15", "15", {"4", "1"}},
    {"142", "41", "41", {"11", "3", "1"}},
    {"194", "56", "56", {"15", "4", "1"}},
    {"530", "153", "153", {"41", "11", "3", "1"}},
    {"724", "209", "209", {"56", "15", "4", "1"}},
    {"1978", "571", "571", {"153", "41", "11", "3", "1"}},
    {"2702", "780", "780", {"209", "56", "15", "4", "1"}},
    {"7382", "2131", "2131", {"571", "153", "41", "11", "3", "1"}},
};

// The two openings of φ_k's equation: the formula's and the numeric part's. Odd nodes rotate
// one way, even nodes the other; φ_k's sign is written in the opening.
struct Opening {
    const char* formula;
    const char* numeric;
    const char* valueFormat;
};
const Opening kOpenings[8] = {
    {},
    {},
    {"φ_{2  } ＝ －@frac{", " ＝ －@frac{", " ＝ %7.4lf×ｐ_{h}"},
    {"φ_{3  } ＝　 @frac{", " ＝　 @frac{", " ＝ %7.4lf×ｐ_{h}"},
    {"φ_{4  } ＝　－@frac{", " ＝ －@frac{", " ＝ %7.4lf×ｐ_{h}"},
    {"φ_{5  } ＝　 @frac{", " ＝　 @frac{", " ＝ %7.4lf×ｐ_{h}"},
    {"φ_{6  } ＝　－@frac{", " ＝ －@frac{", " ＝ %7.5lf×ｐ_{h}"},
    {"φ_{7  } ＝　 @frac{", " ＝　 @frac{", " ＝ %7.5lf×ｐ_{h}"},
};

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void WriteNode1(CQorinFile& f)
{
    const RotationCoefficients c = RotationCoefficientsFor(g_VerticalBeamsPerSide);
    if (c.node1Numerator.IsEmpty()) return;
    const double* T = g_SlopeDeflectionTerms;
    const CString formulaDenominator = c.node1Denominator.IsEmpty() ? CString() : c.node1Denominator + "･";
    const CString numericDenominator = c.node1Denominator.IsEmpty() ? CString() : c.node1Denominator + "×";
    // The formula reads −C_{1,2} over the stiffnesses; the numerator shows that value, which is
    // positive for the load term of an external pressure and keeps its sign otherwise.
    f.WriteEquation(kEquationMargin, "φ_{1  } ＝ －@frac{Ｃ_{1,2}}{@frac{" + c.node1Numerator + "}{" +
                                         formulaDenominator + "ｌ}＋@frac{2π}{ｒ(π^{2}－8)}}" + " ＝ @frac{" +
                                         V("%.4lf", -T[0]) + "}{@frac{" + c.node1Numerator + "}{" +
                                         numericDenominator + V("%.4lf", g_VerticalBeamSpacing) +
                                         "}＋@frac{2π}{" + V("%.4lf", g_FrameRadius) + "×(π^{2}－8)}}" + "×ｐ_{h}" +
                                         V(" ＝ %7.4lf×ｐ_{h}", T[3]));
}

void WriteNode(CQorinFile& f, int k)
{
    const RotationCoefficients c = RotationCoefficientsFor(g_VerticalBeamsPerSide);
    if (c.numerator[k].IsEmpty()) return;
    const Opening& o = kOpenings[k];
    const double* T = g_SlopeDeflectionTerms;
    const CString fraction = c.numerator[k] + "}{" + c.denominator + "}";
    f.WriteEquation(kEquationMargin, o.formula + fraction + "φ_{1}" + o.numeric + fraction + "×" +
                                         V("%.4lf×ｐ_{h}", T[3]) + V(o.valueFormat, T[2 + k]));
}

}  // namespace

RotationCoefficients RotationCoefficientsFor(int n)
{
    RotationCoefficients c;
    if (n < 2 || n > 14) return c;
    const CoefficientRow& row = kRows[n - 2];
    c.node1Numerator = row.node1Numerator;
    c.node1Denominator = row.node1Denominator;
    c.denominator = row.denominator;
    for (int k = 2; k <= n / 2; ++k) c.numerator[k] = row.numerators[k - 2];
    return c;
}

void WriteRotationTerm1(CQorinFile& f, const ChapterColumns&) { WriteNode1(f); }
void WriteRotationTerm2(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 2); }
void WriteRotationTerm3(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 3); }
void WriteRotationTerm4(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 4); }
void WriteRotationTerm5(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 5); }
void WriteRotationTerm6(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 6); }
void WriteRotationTerm7(CQorinFile& f, const ChapterColumns&) { WriteNode(f, 7); }
