/*
 * Writes the bending and compression check of one outer-frame section, with the stored results put
 * into each equation; the wording struct supplies the few symbols and formats that differ between
 * the calling chapters. StressFraction builds the substituted axial-plus-bending fraction used by
 * every stress line, and VerdictLine closes each member with its figure and sign or with 計算不可. The
 * return value is SectionVerdict::OfBending's Passes, the same verdict that chose the printed
 * signs, so the caller's danger sentence agrees with the lines.
 */
#include "report/chapters/BendingStressCheck.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/SectionScale.h"
#include "report/chapters/SectionVerdict.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

// "＝ @frac{a×10^{3 }}{b×10^{3 }}＋@frac{c×10^{6 }}{d×10^{4 }}": a stress as axial part plus
// bending part with the section values put in.
CString StressFraction(const SectionScale& s, double axial, double area, LPCTSTR momentFormat, double moment,
                       double modulus)
{
    // Each figure is divided by the report's divisor and followed by the matching exponent text
    // (forceEq, areaEq, momentEq, modulusEq), so the numbers and powers of ten stay consistent;
    // the moment's format comes from the caller.
    return " ＝ @frac{" + V("%.3lf", axial) + s.forceEq + "}{" + V("%.3lf", area / s.areaDivisor) + s.areaEq +
           "}＋@frac{" + V(momentFormat, moment) + s.momentEq + "}{" + V("%.3lf", modulus / s.modulusDivisor) +
           s.modulusEq + "}";
}

void WritePlateLegend(CQorinFile& f, const SectionScale& s, const OuterFrameResult& r)
{
    WriteLegend(f, "Ａ@_{L  }", "：ライナープレートの断面積", V("%8.3lf", r.plateArea / s.areaDivisor) + s.areaText,
                InParentheses(g_UnitAreaPerLengthText));
    WriteLegend(f, "Ｚ@_{L  }", "：ライナープレートの断面係数",
                V("%8.3lf", r.plateModulus / s.modulusDivisor) + s.modulusText,
                InParentheses(g_UnitModulusPerLengthText));
}

// A member's verdict line: its stress against its allowable value, or the word the results pages
// show where the stress is no number the check could compare.
CString VerdictLine(BOOL uncomputable, double stress, BOOL passes, LPCTSTR allowableSymbol, double allowable)
{
    // An uncomputable stress replaces the whole line, so neither the figure nor the allowable
    // stress is printed.
    if (uncomputable) return "　_{   } ＝ 計算不可";
    return StressVerdictLine(stress, passes, allowableSymbol, allowable);
}

}  // namespace

BOOL WriteBendingStressCheck(CQorinFile& f, int section, const BendingStressWording& wording)
{
    const SectionScale s = SectionScale::ForReport();
    const OuterFrameResult& r = g_OuterFrameResults[section];
    const DesignConditions& dc = g_DesignConditions;
    const BOOL hasRing = g_OuterFrames[section].ringSection != -1;
    // The verdict comes from OfBending(section); its uncomputable flags pick the 計算不可 lines, and
    // its pass flags pick the signs.
    const SectionVerdict verdict = SectionVerdict::OfBending(section);
    // Mmax and N are the section totals; with a ring the equations below split them, while the
    // shares printed are the stored ones.
    const double Mmax = r.designMoment;
    const double N = r.axialForce;

    if (!hasRing) {
        f.WriteText(kEquationMargin, "従ってライナープレートの発生応力度σ@_{L}は");
        Equation(f, CString("σ_{L  } ＝ @frac{") + wording.plateAxialSymbol + "}{Ａ_{L}}＋@frac{Ｍ_{max}}{Ｚ_{L}}" +
                        StressFraction(s, N, r.plateArea, "%.5lf", Mmax, r.plateModulus));
        Equation(f, VerdictLine(verdict.plateUncomputable, r.plateStress, verdict.platePasses, "σ_{La}", dc.sigmaLa));
        f.BlankLines(1);
        WritePlateLegend(f, s, r);
        return verdict.Passes();
    }

    const CString momentUnit = CString(" (") + g_UnitMomentPerLength + ")";
    const CString forceUnit = CString(" (") + g_UnitLineLoad + ")";
    const CString areaL = V("%.3lf", r.plateArea / s.areaDivisor);
    // The share format applies to M_L, M_H and the moments in both stress fractions, while Mmax
    // always prints with five decimals.
    LPCTSTR share = wording.shareMomentFormat;
    const CString inertiaL = V("%.3lf", r.plateInertia / s.inertiaDivisor);

    f.WriteText(kEquationMargin, "曲げモーメントはライナープレートと補強材の断面二次モーメントの比で、また軸力は");
    f.WriteText(kEquationMargin, "各々の断面積の比で分担するものとする。");
    f.WriteText(kEquationMargin, "従ってライナープレートの発生応力度σ@_{L}は");
    // The moment share follows the ratio of second moments of area: for example, I_L 1.0 and I_H
    // 3.0 with Mmax 2.0 show M_L = 0.5.
    Equation(f, "Ｍ_{L  } ＝ @frac{Ｉ_{L}}{Ｉ_{L}＋Ｉ_{H}}Ｍ_{max} ＝ @frac{" + inertiaL + s.inertiaEq + "}{" +
                    V("(%.3lf", r.plateInertia / s.inertiaDivisor) + "＋" +
                    V("%.3lf)", r.ringInertia / s.inertiaDivisor) + s.inertiaEq + "}×" + V("%.5lf", Mmax) + " ＝ " +
                    V(share, r.plateMoment) + momentUnit);
    // The axial share follows the ratio of areas in the same way, as in the compression chapter.
    Equation(f, CString("Ｎ_{L  } ＝ @frac{Ａ_{L}}{Ａ_{L}＋Ａ_{H}}") + wording.sharedAxialSymbol + " ＝ @frac{" + areaL + s.areaEq + "}{" +
                    V("(%.3lf", r.plateArea / s.areaDivisor) + "＋" + V("%.3lf)", r.ringArea / s.areaDivisor) +
                    s.areaEq + "}×" + V("%.3lf", N) + " ＝ " + V("%.3lf", r.plateAxialForce) + forceUnit);
    Equation(f, "σ_{L  } ＝ @frac{Ｎ_{L}}{Ａ_{L}}＋@frac{Ｍ_{L}}{Ｚ_{L}}" +
                    StressFraction(s, r.plateAxialForce, r.plateArea, share, r.plateMoment, r.plateModulus));
    Equation(f, VerdictLine(verdict.plateUncomputable, r.plateStress, verdict.platePasses, "σ_{La}", dc.sigmaLa));
    f.BlankLines(1);

    f.WriteText(kEquationMargin, "また補強材の発生応力度σ@_{H}は");
    // M_H prints the stored ringMoment after wording.ringEquals, not the difference computed here.
    Equation(f, "Ｍ_{H  } ＝ Ｍ_{max}－Ｍ_{L} ＝ " + V("%.5lf", Mmax) + "－" + V(share, r.plateMoment) +
                    wording.ringEquals + V(share, r.ringMoment) + momentUnit);
    // One chapter closes the N_H line with full-width parentheses and the other with " (unit)";
    // the flag keeps each chapter's wording.
    const CString ringForceUnit =
        wording.fullWidthRingAxialUnit ? InParentheses(g_UnitLineLoad) : forceUnit;
    Equation(f, CString("Ｎ_{H  } ＝ ") + wording.sharedAxialSymbol + "－Ｎ_{L} ＝ " + V("%.3lf", N) + "－" + V("%.3lf", r.plateAxialForce) +
                    wording.ringEquals + V("%.3lf", r.ringAxialForce) + ringForceUnit);
    Equation(f, "σ_{H  } ＝ @frac{Ｎ_{H}}{Ａ_{H}}＋@frac{Ｍ_{H}}{Ｚ_{H}}" +
                    StressFraction(s, r.ringAxialForce, r.ringArea, share, r.ringMoment, r.ringModulus));
    Equation(f, VerdictLine(verdict.ringUncomputable, r.ringStress, verdict.ringPasses, "σ_{Ha}", dc.sigmaHa));
    f.BlankLines(1);

    WritePlateLegend(f, s, r);
    WriteLegend(f, "Ａ@_{H  }", "：補強材の断面積／設置間隔", V("%8.3lf", r.ringArea / s.areaDivisor) + s.areaText,
                InParentheses(g_UnitAreaPerLengthText));
    WriteLegend(f, "Ｚ@_{H  }", "：補強材の断面係数／設置間隔",
                V("%8.3lf", r.ringModulus / s.modulusDivisor) + s.modulusText,
                InParentheses(g_UnitModulusPerLengthText));
    // The return passes only when the verdict's Passes holds for the plate and, where present, the
    // ring.
    return verdict.Passes();
}
