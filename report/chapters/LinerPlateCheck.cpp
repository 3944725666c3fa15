/*
 * Writes the compression-and-bending check of one outer-frame section's liner plate on one side.
 * It prints the buckling length, slenderness, allowable compressive stress, the interaction
 * formula with its verdict, and a legend. With a reinforcement ring the formula scales N and M by
 * the η shares and lists the member property table. Without a ring the plate takes the full N and
 * M, and A_L and Z_L join the legend. The figures are the stored OuterFrameResult and its
 * MemberCheck for the side; SpanOf supplies only the printed symbol and base length.
 */
#include "calc/Enums.h"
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

// The span whose half (or, between vertical beams of an oval frame, whole) is the buckling
// length: its symbol and its value in m.
struct BucklingSpan {
    LPCTSTR symbol;
    double length;
};

// Rectangular frames use the short side B for side 0 and the long side for side 1. An oval frame
// ignores the side and uses the long minus the short side, or the beam spacing when there are
// vertical beams.
BucklingSpan SpanOf(int side)
{
    const DesignConditions& dc = g_DesignConditions;
    if (g_ShaftShape == ShaftShape::Rectangular) {
        if (side == 0) return {"Ｂ", dc.shortSide};
        if (g_VerticalBeamsPerSide == 0) return {"Ｌ", dc.longSide};
        // The longer of the corner distance and the span left between the vertical beams.
        return {"Ｌ", g_VerticalBeamSpacing > g_FrameRadius ? g_VerticalBeamSpacing : g_FrameRadius};
    }
    if (g_VerticalBeamsPerSide == 0) return {"L_{t}", dc.longSide - dc.shortSide};
    return {"L_{t}", g_VerticalBeamSpacing};
}

void WriteBucklingLength(CQorinFile& f, int section, int side)
{
    const BucklingSpan span = SpanOf(side);
    // The span is held in metres, and ×10³ or ×10² shows it in the length unit. For example, B =
    // 3.0 prints as 0.5×3.0000×10^{3 } under unit system 0, followed by the stored lk rather than
    // one computed here.
    const CString metresShown = g_ReportUnitSystem == 0 ? "×10^{3 }" : "×10^{2 }";
    const CString lk = V("%.2lf", g_OuterFrameResults[section].bucklingLength[side]);
    const CString value = V("%.4lf", span.length) + metresShown + " ＝ " + lk + " (" + g_UnitLength + ")";
    // Only an oval frame with vertical beams takes the whole span; every other case halves it.
    const BOOL betweenBeams = g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide != 0;
    if (betweenBeams) Equation(f, CString("ｌ_{k　 } ＝ ") + span.symbol + " ＝ " + value);
    else Equation(f, CString("ｌ_{k　 } ＝ 0.5×") + span.symbol + " ＝ 0.5×" + value);
}

}  // namespace

void WriteLinerPlateCheck(CQorinFile& f, const ChapterColumns& columns, int section, int side)
{
    const OuterFrameResult& r = g_OuterFrameResults[section];
    const MemberCheck& check = r.plateCheck[side];
    const BOOL hasRing = g_OuterFrames[section].ringSection != -1;
    const SectionScale s = SectionScale::ForReport();
    const CheckForces forces = DesignForces(section, side);

    // Each side after the first starts on a new page.
    if (side != 0) f.PageFeed(1);
    // Side 0 is labelled as the short side and side 1 as the long side; oval frames get no label.
    if (g_ShaftShape == ShaftShape::Rectangular) f.WriteText(6, side == 0 ? "A) 短辺" : "B) 長辺");
    if (hasRing) {
        f.WriteText(kEquationMargin, "曲げモーメントはライナープレートと補強材の断面二次モーメントの比で、また軸力は");
        f.WriteText(kEquationMargin, "各々の断面積の比で分担するものとする。");
        WriteMemberPropertyTable(f, columns, section);
        WriteLegend(f, "η@_{ a}", "：軸力の分担率", nullptr, nullptr);
        WriteLegend(f, "η@_{ i}", ": 曲げモーメントの分担率", nullptr, nullptr);
        f.BlankLines(1);
    }

    f.WriteText(kEquationMargin, "ライナープレートの許容圧縮応力度σ@_{LNa}は");
    WriteBucklingLength(f, section, side);
    // The slenderness is the stored check value, while lk and iL are shown only to two decimals.
    Equation(f, "Ｈ_{k　 } ＝ @frac{ｌ_{k  }}{ｉ_{L  }} ＝ @frac{" + V("%.2lf", r.bucklingLength[side]) + "}{" +
                    V("%.2lf", r.plateRadius) + "} ＝ " + V("%.4lf ", check.slenderness));
    f.BlankLines(1);
    WriteAllowableStress(f, AllowableStressTextForReport(), check.caseCode, "LNa", check.allowableCompression, TRUE);

    // The SectionScale divisors and suffixes put the stored per-length section values into the
    // report's units.
    const CString area = V("%.3lf", r.plateArea / s.areaDivisor) + s.areaEq;
    const CString modulus = V("%.3lf", r.plateModulus / s.modulusDivisor) + s.modulusEq;
    const CString N = V("%.3lf", forces.axialForce) + s.forceEq;
    const CString M = V("%.5lf", forces.moment) + s.momentEq;
    const CString allowableN = V("%.1lf", check.allowableCompression);
    const CString allowableM = V("%.1lf", check.allowableBending);
    // With a ring the plate takes only its shares of N and M, η_aL and η_iL, each printed to five
    // decimals.
    if (hasRing) {
        Equation(f, "@frac{η_{aL}･Ｎ}{Ａ_{L}･σ_{LNa}}＋@frac{η_{iL}･Ｍ_{max}}{Ｚ_{L}･σ_{La}} ＝ @frac{" +
                        V("%.5lf", r.plateAxialShare) + "×" + N + "}{" + area + "×" + allowableN + "}+@frac{" +
                        V("%.5lf", r.plateBendingShare) + "×" + M + "}{" + modulus + "×" + allowableM + "}");
    } else {
        Equation(f, "@frac{Ｎ}{Ａ_{L}･σ_{LNa}}＋@frac{Ｍ_{max}}{Ｚ_{L}･σ_{La}} ＝ @frac{" + N + "}{" + area + "×" +
                        allowableN + "}+@frac{" + M + "}{" + modulus + "×" + allowableM + "}");
    }
    // The leading placeholders of the judgement move its equals sign under that of the formula.
    if (IsZeroAllowableStress(check.allowableCompression))
        f.WriteText(kEquationMargin, ZeroDivisorSentence("σ@_{LNa}"));
    else
        Equation(f, CString("　_{  } 　_{   }　_{ } 　_{   }_{  }　_{   } ＝ ") + AtMostValueFigure(check.ratio, 1.0, check.ok, 3) +
                        AtMostSign(check.ok) + "1.0");

    WriteLegend(f, "ｌ@_{k  }", "：有効座屈長", nullptr, nullptr);
    WriteLegend(f, "Ｈ@_{k  }", "：細長比", nullptr, nullptr);
    WriteLegend(f, "ｉ@_{L  }", "：ライナープレートの断面二次半径", V("%.2lf", r.plateRadius), InParentheses(g_UnitLength));
    // A_L and Z_L are listed in the legend only when the section has no ring.
    if (!hasRing) {
        WriteLegend(f, "Ａ@_{L  }", "：ライナープレートの断面積", V("%.3lf", r.plateArea / s.areaDivisor) + s.areaText,
                    InParentheses(g_UnitAreaPerLengthText));
        WriteLegend(f, "Ｚ@_{L  }", "：ライナープレートの断面係数",
                    V("%.3lf", r.plateModulus / s.modulusDivisor) + s.modulusText,
                    InParentheses(g_UnitModulusPerLengthText));
    }
    WriteLegend(f, "σ@_{La }", "：ライナープレートの許容曲げ応力度", AllowableStressFigure(g_DesignConditions.sigmaLa, 4),
                InParentheses(g_UnitStressText));
    WriteDangerIfFailed(f, check.ok);
    f.BlankLines(1);
}
