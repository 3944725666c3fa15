/*
 * Writes the chapter on compression: a formula block, then for each outer-frame section its depth
 * line, the axial force with its figures put in, and the stresses of the liner plate and, where
 * the section has a ring, of the ring. The oval form is decided once from the shaft shape and the
 * beam count, then passed to every helper so the formula block and the section lines agree. Every
 * force, area and stress comes from the stored results; the only arithmetic done here is scaling
 * areas by the report's divisor. A page holds the formula block with the first section, and each
 * later page holds two sections.
 */
#include "report/chapters/AxialCompressionChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/SectionScale.h"
#include "report/chapters/SectionVerdict.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void Equation(CQorinFile& f, const CString& text) { f.WriteEquation(kEquationMargin, text); }

// The oval form applies only to an oval shaft with no vertical beams per side; an oval shaft with
// beams prints the single formula N = ph·r.
BOOL IsOvalWithoutBeams() { return g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide == 0; }

void WriteFormulaBlock(CQorinFile& f, const ChapterColumns& columns, BOOL ovalForm)
{
    if (ovalForm) {
        f.WriteText(columns.indent, "外枠に作用する軸力Ｎ@_{max}は次式によって算出する。");
        // The equation shows l as half the straight length (L−B)/2: for example, L 6.0 m and B 4.0
        // m give l = 1.0 m.
        Equation(f, "ｌ_{    } ＝ @frac{(Ｌ－Ｂ)}{2}");
        Equation(f, "Ｎ_{a～b} ＝ ｐ_{h}･ｒ");
        Equation(f, "Ｎ_{c   } ＝ ｐ_{h}･(ｒ＋ｌ)");
    } else {
        f.WriteText(columns.indent, "外枠に作用する軸力Ｎは次式によって算出する。");
        Equation(f, "Ｎ_{   } ＝ ｐ_{h}･ｒ");
    }
    f.BlankLines(1);
    // The value is null here, so WriteLegend writes only the symbol, the meaning and the unit
    // column.
    WriteLegend(f, "Ｎ@_{   }", "：軸力", nullptr, "(" + g_UnitLineLoad + ")");
    WriteLegend(f, "ｐ@_{h  }", "：側圧", nullptr, "(" + g_UnitPressureText + ")");
    WriteLegend(f, "ｒ@_{   }", "：立坑半径", V("%6.3lf", g_FrameRadius), "(m)");
    if (ovalForm) {
        WriteLegend(f, "Ｌ@_{   }", "：立坑長径", V("%6.3lf", g_DesignConditions.longSide), "(m)");
        WriteLegend(f, "Ｂ@_{   }", "：立坑短径", V("%6.3lf", g_DesignConditions.shortSide), "(m)");
    }
}

void WriteAxialForce(CQorinFile& f, int i, BOOL ovalForm)
{
    // The equations print these stored values side by side, and N is the stored axialForce, not a
    // product recomputed from ph and r.
    const double ph = g_FrameDesignPressures[i];
    const double r = g_FrameRadius;
    const double N = g_OuterFrameResults[i].axialForce;
    const CString unit = CString(" (") + g_UnitLineLoad + ")";
    if (!ovalForm) {
        Equation(f, "Ｎ_{   } ＝ " + V("%.3lf", ph) + "×" + V("%.3lf", r) + "  ＝ " + V("%.3lf", N) + unit);
        return;
    }
    // The half straight length and both arc and side forces are read from stored results, and the
    // N_max line prints the stored axialForce rather than comparing the two forces here.
    const double l = g_OvalHalfStraightLength;
    const ClosedFormFrameForces& forces = g_ClosedFormFrameForces[i];
    Equation(f, "ｌ_{    } ＝ @frac{" +
                    CQorinFile::FormatValues2("(%.3lf－%.3lf)}{2} ＝ ", g_DesignConditions.longSide,
                                              g_DesignConditions.shortSide) +
                    V("%.4lf (m)", l));
    Equation(f, CQorinFile::FormatValues2("Ｎ_{a～b} ＝ %.3lf×%.3lf", ph, r) + V(" ＝ %.3lf", forces.axialForce1) + unit);
    Equation(f, CQorinFile::FormatValues3("Ｎ_{c   } ＝ %.3lf×(%.3lf＋%.4lf)", ph, r, l) +
                    V(" ＝ %.3lf", forces.axialForce2) + unit);
    Equation(f, V("Ｎ_{max } ＝ %.3lf", N));
}

void WriteStresses(CQorinFile& f, const SectionScale& s, int i, BOOL ovalForm)
{
    const OuterFrameResult& r = g_OuterFrameResults[i];
    const DesignConditions& dc = g_DesignConditions;
    // A ringSection of -1 means the section has no reinforcement ring, so the whole axial force is
    // put on the liner plate.
    const BOOL hasRing = g_OuterFrames[i].ringSection != -1;
    // Split receives axialOk with both stresses and allowables; the plate and ring verdicts it
    // returns set the ≦ or ＞ sign of each verdict line.
    const SectionVerdict verdict =
        SectionVerdict::Split(r.axialOk, r.plateAxialStress, dc.sigmaLa, hasRing, r.ringAxialStress, dc.sigmaHa);
    // The symbol follows the formula block, so the oval form's stresses divide N_max.
    const LPCTSTR S = ovalForm ? "Ｎ_{max}" : "Ｎ";
    const CString N = V("%.3lf", r.axialForce);
    // Areas are divided by the report's area divisor and followed by its exponent text, so the
    // printed number and its power of ten agree.
    const CString areaL = V("%.3lf", r.plateArea / s.areaDivisor) + s.areaEq;
    const CString unit = CString(" (") + g_UnitLineLoad + ")";
    const CString areaUnit = InParentheses(g_UnitAreaPerLengthText);

    if (!hasRing) {
        f.WriteText(kEquationMargin, "従ってライナープレートの発生応力度σ@_{L}は");
        Equation(f, CString("σ_{L  } ＝ @frac{") + S + "}{Ａ_{L}} ＝ @frac{" + N + "×10^{3 }}{" + areaL + "}");
        Equation(f, StressVerdictLine(r.plateAxialStress, verdict.platePasses, "σ_{La}", dc.sigmaLa));
        f.BlankLines(1);
        WriteLegend(f, "Ａ@_{L  }", "：ライナープレートの断面積", V("%7.3lf", r.plateArea / s.areaDivisor) + s.areaText,
                    areaUnit);
        return;
    }
    // The shares N_L and N_H are the stored results; the equations show the area ratio and the
    // difference N − N_L, but the results are not recalculated here.
    const CString NL = V("%.3lf", r.plateAxialForce);
    const CString NH = V("%.3lf", r.ringAxialForce);
    f.WriteText(kEquationMargin, "軸力はライナープレートと補強材の断面積の比で分担するものとする。");
    f.WriteText(kEquationMargin, "従ってライナープレートの発生応力度σ@_{L}は");
    Equation(f, CString("Ｎ_{L  } ＝ @frac{Ａ_{L}}{Ａ_{L}＋Ａ_{H}}") + S + " ＝ @frac{" + areaL + "}{" +
                    V("(%.3lf", r.plateArea / s.areaDivisor) + "＋" + V("%.3lf)", r.ringArea / s.areaDivisor) +
                    s.areaEq + "}×" + N + "  ＝ " + NL + unit);
    Equation(f, "σ_{L  } ＝ @frac{Ｎ_{L}}{Ａ_{L}} ＝ @frac{" + NL + "×10^{3 }}{" + areaL + "}");
    Equation(f, StressVerdictLine(r.plateAxialStress, verdict.platePasses, "σ_{La}", dc.sigmaLa));
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "また補強材の発生応力度σ@_{H}は");
    Equation(f, CString("Ｎ_{H  } ＝") + S + "－Ｎ_{L} ＝ " + N + "－" + NL + "  ＝ " + NH + unit);
    Equation(f, "σ_{H  } ＝ @frac{Ｎ_{H}}{Ａ_{H}} ＝ @frac{" + NH + "×10^{3 }}{" +
                    V("%.3lf", r.ringArea / s.areaDivisor) + s.areaEq + "}");
    Equation(f, StressVerdictLine(r.ringAxialStress, verdict.ringPasses, "σ_{Ha}", dc.sigmaHa));
    f.BlankLines(1);
    WriteLegend(f, "Ａ@_{L  }", "：ライナープレートの断面積", V("%7.3lf", r.plateArea / s.areaDivisor) + s.areaText,
                areaUnit);
    WriteLegend(f, "Ａ@_{H  }", "：補強材の断面積／設置間隔", V("%7.3lf", r.ringArea / s.areaDivisor) + s.areaText,
                areaUnit);
}

}  // namespace

void WriteAxialCompressionChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const BOOL ovalForm = IsOvalWithoutBeams();
    const SectionScale s = SectionScale::ForReport();
    f.WriteHeading(2, 1, "圧縮力に対する検討");
    f.BlankLines(1);
    WriteFormulaBlock(f, columns, ovalForm);
    f.BlankLines(1);
    f.WriteHeading(3, 6, "応力度照査");
    // OuterFrameSectionCount keeps the loop within the model's table of frames.
    for (int i = 0; i < OuterFrameSectionCount(); ++i) {
        // The formula block shares its page with the first section; each further page holds two.
        if (i % 2 == 1) f.PageFeed(1);
        f.BlankLines(1);
        f.WriteText(columns.indent, SectionDepthText(i));
        WriteAxialForce(f, i, ovalForm);
        f.BlankLines(1);
        WriteStresses(f, s, i, ovalForm);
        // The danger sentence depends on axialOk alone and follows both stress lines.
        WriteDangerIfFailed(f, g_OuterFrameResults[i].axialOk);
    }
}
