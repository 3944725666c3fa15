/*
 * Writes the reinforcement ring's compression check for one outer-frame section and one side. It
 * prints the slenderness from the buckling length and the ring's radius of gyration, then the
 * allowable compressive stress. Next comes the combined axial-plus-bending formula, filled with
 * figures in the report's unit scale. Every figure is read from stored results and DesignForces,
 * so the printed ratio is the stored check.ratio and is not rebuilt from the fractions.
 */
#include "calc/MemberRules.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/InteractionCheckText.h"
#include "report/chapters/InteractionChecks.h"
#include "report/chapters/SectionScale.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

}  // namespace

void WriteReinforcementCheck(CQorinFile& f, const ChapterColumns&, int section, int side)
{
    const OuterFrameResult& r = g_OuterFrameResults[section];
    const MemberCheck& check = r.ringCheck[side];
    const SectionScale s = SectionScale::ForReport();
    const CheckForces forces = DesignForces(section, side);

    f.WriteText(kEquationMargin, "補強材の許容圧縮応力度σ@_{HNa}は");
    Equation(f, "Ｈ_{k　 } ＝ @frac{ｌ_{k  }}{ｉ_{H  }} ＝ @frac{" + V("%.2lf", r.bucklingLength[side]) + "}{" +
                    V("%.2lf", r.ringRadiusX) + "} ＝ " + V("%.4lf", check.slenderness));
    WriteAllowableStress(f, AllowableStressTextForReport(), check.caseCode, "HNa", check.allowableCompression, FALSE);
    // Each section value is divided by its SectionScale divisor and followed by that power, so in
    // an SI report an area of 12345 mm² prints as 12.345×10^{3}.
    Equation(f, "@frac{η_{aH}･Ｎ}{Ａ_{H}･σ_{HNa}}＋@frac{η_{iH}･Ｍ_{max}}{Ｚ_{H}･σ_{Ha}} ＝ @frac{" +
                    V("%.5lf", r.ringAxialShare) + "×" + V("%.3lf", forces.axialForce) + s.forceEq + "}{" +
                    V("%.3lf", r.ringArea / s.areaDivisor) + s.areaEq + "×" + V("%.1lf", check.allowableCompression) +
                    "}+@frac{" + V("%.5lf", r.ringBendingShare) + "×" + V("%.5lf", forces.moment) + s.momentEq + "}{" +
                    V("%.3lf", r.ringModulus / s.modulusDivisor) + s.modulusEq + "×" +
                    V("%.1lf", check.allowableBending) + "}");
    // An allowable compressive stress that counts as zero leaves the first fraction without a
    // divisor, so a sentence stands in place of the ratio line.
    if (IsZeroAllowableStress(check.allowableCompression))
        f.WriteText(kEquationMargin, ZeroDivisorSentence("σ@_{HNa}"));
    else
        Equation(f, CString("　_{  } 　_{   }　_{  } 　_{   }   _{  } ＝ ") + AtMostValueFigure(check.ratio, 1.0, check.ok, 3) +
                        AtMostSign(check.ok) + "1.0");
    WriteLegend(f, "ｉ@_{H  }", "：補強材の断面二次半径", V("%.2lf", r.ringRadiusX), InParentheses(g_UnitLength));
    WriteLegend(f, "σ@_{Ha }", "：補強材の許容曲げ応力度", AllowableStressFigure(g_DesignConditions.sigmaHa, 4),
                InParentheses(g_UnitStressText));
    WriteDangerIfFailed(f, check.ok);
}
