/*
 * Writes the oval-frame chapter for a shaft with no vertical beams. After the shared opening,
 * WriteFormulas prints each closed-form moment and axial force first as a formula, then with k and
 * r substituted, and ends each with the coefficient of ph stored in g_ClosedFormFrameTerms. The
 * moment figure is then drawn to a DXF file in the output folder. For each outer-frame section,
 * WriteSectionForces prints every coefficient beside that section's design pressure and the force
 * stored for it, and WriteOvalSectionCheck judges the section. Every number is read from the
 * model's globals; nothing here computes one.
 */
#include "report/chapters/OvalFrameChapterNoBeams.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/ReportFigures.h"
#include "report/chapters/BendingStressCheck.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/OvalFrameShared.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }
CString V2(LPCTSTR format, double a, double b) { return CQorinFile::FormatValues2(format, a, b); }
CString V3(LPCTSTR format, double a, double b, double c) { return CQorinFile::FormatValues3(format, a, b, c); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

// The closed-form section forces as coefficients of ph; the coefficients are printed as the
// calculation stored them.
void WriteFormulas(CQorinFile& f)
{
    // k, l and r are read as stored, not derived from the dimensions printed beside them.
    const double k = g_FrameRatioK;
    const double l = g_OvalHalfStraightLength;
    const double r = g_FrameRadius;
    const double* K = g_ClosedFormFrameTerms;
    const DesignConditions& dc = g_DesignConditions;

    f.WriteHeading(3, 6, "断面力算定式");
    // With l = 2.0000 and r = 1.5000 stored, this prints "@frac{2.0000}{1.5000}" followed by the
    // stored k.
    Equation(f, "ｋ_{     }＝ @frac{ｌ}{ｒ} ＝ @frac{" + V("%.4lf}", l) + V("{%.4lf}", r) + V(" ＝ %.4lf", k));
    Equation(f, "ｌ_{     }＝ @frac{(Ｌ－Ｂ)}{2} ＝ @frac{(" + V("%.4lf", dc.longSide) + V("－%.4lf)}", dc.shortSide) +
                    "{2}" + V(" ＝ %.4lf (m)", l));
    // Ma and Mc continue on a second line led by a blank subscript; Mb fits both forms on one
    // line.
    Equation(f, "Ｍ_{a    }＝ @frac{ｋ(12＋3π･ｋ＋2ｋ^{2})}{6π＋12ｋ}ｐ_{h}･ｒ^{2}");
    // V3 repeats k for its three places in the numerator; the result after ＝ is K[0] as stored,
    // not the evaluated expression.
    Equation(f, "　_{     }＝ (@frac{" + V3("%.4lf×(12＋3π×%.4lf＋2×%.4lf^{2})}", k, k, k) +
                    V("{6π＋12×%.4lf}", k) + V("×%.4lf^{2})×ｐ_{h}", r) + V(" ＝ %.4lf×ｐ_{h}", K[0]));
    Equation(f, "Ｍ_{b    }＝ @frac{2ｋ(3－ｋ^{2})}{3π＋6ｋ}ｐ_{h}･ｒ^{2} ＝ (@frac{" +
                    V2("2×%.4lf×(3－%.4lf^{2})}", k, k) + V("{3π＋6×%.4lf}", k) + V("×%.4lf^{2})×ｐ_{h}", r) +
                    V(" ＝ %.4lf×ｐ_{h}", K[1]));
    Equation(f, "Ｍ_{c    }＝ －@frac{ｋ(3π－6＋6ｋ＋2ｋ^{2})}{3π＋6ｋ}ｐ_{h}･ｒ^{2}");
    // The minus sits outside the bracket, and K[2] is printed with whatever sign it was stored
    // with.
    Equation(f, "　_{     }＝ －(@frac{" + V3("%.4lf×(3π－6＋6×%.4lf＋2×%.4lf^{2})}", k, k, k) +
                    V("{3π＋6×%.4lf}", k) + V("×%.4lf^{2})×ｐ_{h}", r) + V(" ＝ %.4lf×ｐ_{h}", K[2]));
    // The indices 0 to 4 of K follow the order of the lines table in WriteSectionForces.
    Equation(f, "Ｎ_{a～b }＝ ｐ_{h}･ｒ" + V(" ＝ %.4lf×ｐ_{h}", K[3]));
    Equation(f, "Ｎ_{c    }＝ ｐ_{h}･(ｒ＋ｌ)" + V2(" ＝ (%.4lf＋%.4lf)×ｐ_{h}", r, l) + V(" ＝ %.4lf×ｐ_{h}", K[4]));

    f.BlankLines(1);
    // The units of M, N and ph come from the report's unit labels; L and B also print their values
    // to three decimals.
    f.WriteColumns(kLegendSymbol, "Ｍ@_{      }：曲げモーメント", kLegendUnit, InParentheses(g_UnitMomentPerLength));
    f.WriteColumns(kLegendSymbol, "Ｎ@_{      }：軸力", kLegendUnit, InParentheses(g_UnitLineLoad));
    f.WriteColumns(kLegendSymbol, "ｐ@_{h     }：側圧", kLegendUnit, InParentheses(g_UnitPressureText));
    f.WriteColumns(kLegendSymbol, "Ｌ@_{      }：立坑長径", kLegendValue, V("%6.3lf", dc.longSide), kLegendUnit, "（m）");
    f.WriteColumns(kLegendSymbol, "Ｂ@_{      }：立坑短径", kLegendValue, V("%6.3lf", dc.shortSide), kLegendUnit, "（m）");
}

void WriteMomentFigure(CQorinFile& f)
{
    // The page feed puts the heading and the figure on a fresh page.
    f.PageFeed(1);
    f.WriteHeading(3, 6, "断面力図");
    // An empty returned path counts as no figure, and WriteFigureOrNotice then prints its notice
    // in place of the figure.
    const CString written = DrawOvalFrameMomentFigure(f.GetOutputFolder(), "Danmenryokuzu.dxf");
    WriteFigureOrNotice(f, !written.IsEmpty(), "Danmenryokuzu.dxf", 15, 10, 6);
    f.BlankLines(1);
}

void WriteSectionForces(CQorinFile& f, const ChapterColumns& columns, int i)
{
    // The pressure, forces and result of section i come from parallel tables indexed alike.
    const double ph = g_FrameDesignPressures[i];
    const double* K = g_ClosedFormFrameTerms;
    const ClosedFormFrameForces& forces = g_ClosedFormFrameForces[i];
    const OuterFrameResult& r = g_OuterFrameResults[i];

    // Column 12 lies inside the depth text, so the pressure follows it directly.
    f.WriteColumns(columns.indent, SectionDepthText(i), 12,
                   "（ｐ@_{h}＝" + V("%.3lf　", ph) + g_UnitPressureText + " ）");
    // The unit field refers to the global unit label rather than holding a copy of it.
    struct Line {
        LPCTSTR label;
        double coefficient;
        double value;
        const CString& unit;
    };
    const Line lines[5] = {
        {"Ｍ_{a   }", K[0], forces.momentA, g_UnitMomentPerLength},
        {"Ｍ_{b   }", K[1], forces.momentB, g_UnitMomentPerLength},
        {"Ｍ_{c   }", K[2], forces.momentC, g_UnitMomentPerLength},
        {"Ｎ_{a～b}", K[3], forces.axialForce1, g_UnitLineLoad},
        {"Ｎ_{c   }", K[4], forces.axialForce2, g_UnitLineLoad},
    };
    // For example, K[0] = 0.1250 and ph = 20.000 print "Ｍ_{a } ＝ 0.1250×20.000" and then the
    // stored momentA; the right side is never the product.
    for (const Line& line : lines) {
        Equation(f, line.label + V2(" ＝ %.4lf×%.3lf", line.coefficient, ph) + V("  ＝ %.3lf", line.value) + " (" +
                        line.unit + ")");
    }
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "従って最大断面力は、下記のようになる。");
    // Mmax keeps five decimals and Nmax three; both come from the section's OuterFrameResult, not
    // from the lines above.
    f.WriteColumns(kEquationMargin, "曲げモーメント", columns.col1,
                   "Ｍ@_{max} ＝ " + V("%.5lf", r.designMoment) + " (" + g_UnitMomentPerLength + ")");
    f.WriteColumns(kEquationMargin, "軸力", columns.col1,
                   "Ｎ@_{max}" + V(" ＝ %.3lf", r.axialForce) + " (" + g_UnitLineLoad + ")");
    f.BlankLines(1);
}

}  // namespace

void WriteOvalFrameChapterNoBeams(CQorinFile& f, const ChapterColumns& columns)
{
    WriteOvalFrameOpening(f);
    WriteFormulas(f);
    WriteMomentFigure(f);

    f.WriteHeading(3, 6, "応力度照査");
    // This passes Ｎ_{max}, the symbol WriteSectionForces gives the maximum axial force, into the
    // stress check's wording.
    const BendingStressWording wording = {"Ｎ_{max}", " ＝ ", TRUE};
    for (int i = 0; i < OuterFrameSectionCount(); ++i) {
        // Every section after the first starts on a new page; the first follows the heading
        // directly.
        if (i > 0) f.PageFeed(1);
        f.BlankLines(1);
        WriteSectionForces(f, columns, i);
        WriteOvalSectionCheck(f, columns, i, wording);
    }
}
