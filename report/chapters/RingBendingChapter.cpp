/*
 * Writes the bending-compression chapter of a circular shaft's ring. An opening gives the
 * Timoshenko moment formula, the axial force and the critical buckling load with their legends.
 * Then, for each outer-frame section, it prints a depth line and the three formulas filled with
 * that section's pressure, radius and stored results. Last comes the bending stress check, whose
 * returned verdict decides the danger mark. DeflectionScale turns g_ReportUnitSystem into the
 * units and powers shown, for both the opening and each section.
 */
#include "report/chapters/RingBendingChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/BendingStressCheck.h"
#include "report/chapters/ChapterText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

// The initial radial deflection δo, 1 % of the shaft radius, in the section length unit of the
// report (mm or cm), with the power that brings it back to metres in the Mmax line; and how E
// and the catalogue I are shown in the qk line.
struct DeflectionScale {
    double deflection;
    CString deflectionPower;
    CString powerE;
    double divisorI;
    CString powerI;
};

DeflectionScale ScaleForReport()
{
    const double radius = g_DesignConditions.shortSide / 2.0;
    // Example with a shaft 6 m across (radius 3 m): 1 % is 0.03 m, printed as 30.000×10^{-3} in an
    // SI report and 3.000×10^{-2} otherwise.
    if (g_ReportUnitSystem == 0) return {radius * 10.0, "×10^{-3}", "×10^{8 }", 100.0, "×10^{-6}"};
    return {radius, "×10^{-2}", "×10^{7 }", 1.0, "×10^{-8}"};
}

void WriteOpening(CQorinFile& f, const ChapterColumns& columns, const DeflectionScale& s)
{
    f.WriteHeading(2, 1, "曲げ圧縮力に対する検討");
    f.BlankLines(1);
    f.WriteText(columns.indent, "施工時の半径方向最大元歪を立坑半径の1％とする。");
    f.WriteEquation(kEquationMargin, "Ｍ_{max} ＝ @frac{δ_{o}･ｐ_{h}･ｒ}{（1－ｐ_{h}/ｑ_{k}）}　　（Timoshenko の式）");
    f.WriteEquation(kEquationMargin, "Ｎ_{   } ＝ ｐ_{h}･ｒ");
    // The radius is cubed: a power, not a subscript.
    f.WriteEquation(kEquationMargin, "ｑ_{k  } ＝ @frac{3ＥＩ}{ｒ^{3}}");
    f.BlankLines(1);
    WriteLegend(f, "Ｍ@_{max}", "：最大曲げモーメント", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "Ｎ@_{   }", "：軸力", nullptr, InParentheses(g_UnitLineLoad));
    WriteLegend(f, "ｑ@_{k  }", "：限界座屈荷重", nullptr, InParentheses(g_UnitPressureText));
    WriteLegend(f, "δ@_{o  }", "：半径方向最大元歪", V("%.3lf", s.deflection), InParentheses(g_UnitLength));
    WriteLegend(f, "ｐ@_{h  }", "：側圧", nullptr, InParentheses(g_UnitPressureText));
    WriteLegend(f, "ｒ@_{   }", "：立坑半径", V("%.3lf", g_DesignConditions.shortSide / 2.0), "（m）");
    WriteLegend(f, "Ｉ@_{   }", "：断面二次モーメント", nullptr, InParentheses(g_UnitInertiaPerLengthText));
}

void WriteSectionForces(CQorinFile& f, const DeflectionScale& s, int i)
{
    const OuterFrame& frame = g_OuterFrames[i];
    const OuterFrameResult& r = g_OuterFrameResults[i];
    const double ph = g_FrameDesignPressures[i];
    const double radius = g_FrameRadius;
    const double qk = r.amplificationPressure;
    // The ring's second moment of area is spread over its pitch to give a per-metre value; a frame
    // without a ring (index -1) adds nothing, leaving only the liner plate.
    const double ringI =
        frame.ringSection != -1 ? g_SteelSections[frame.ringSection].inertia / frame.ringPitch : 0.0;
    // In an SI report the sum is divided by 100 and shown with ×10^{-6}; otherwise it is shown
    // undivided with ×10^{-8}.
    const double shownI = (ringI + g_LinerPlates[frame.linerPlate].inertia) / s.divisorI;

    // The right-hand results are the stored designMoment, axialForce and amplificationPressure,
    // not values worked out from the printed figures, so rounding can make them differ slightly.
    f.WriteEquation(kEquationMargin, "Ｍ_{max} ＝ @frac{" + V("%.3lf", s.deflection) + s.deflectionPower + "×" +
                                         V("%.3lf", ph) + "×" + V("%.3lf", radius) + "}{（1－" + V("%.3lf", ph) +
                                         "／" + V("%.3lf", qk) + "）} ＝ " + V("%.5lf", r.designMoment) + " (" +
                                         g_UnitMomentPerLength + ")");
    f.WriteEquation(kEquationMargin, "Ｎ_{   } ＝ " + V("%.3lf", ph) + "×" + V("%.3lf", radius) + " ＝ " +
                                         V("%.3lf", r.axialForce) + " (" + g_UnitLineLoad + ")");
    f.WriteEquation(kEquationMargin, "ｑ_{k  } ＝ @frac{3×" + V("%.1lf", g_DesignConditions.elasticModulus) +
                                         s.powerE + "×" + V("%.3lf", shownI) + s.powerI + "}{" +
                                         V("%.3lf", g_DesignConditions.shortSide / 2.0) + "^{3}} ＝ " +
                                         V("%.3lf", qk) + " (" + g_UnitPressureEq + ")");
    f.BlankLines(1);
}

}  // namespace

void WriteRingBendingChapter(CQorinFile& f, const ChapterColumns& columns)
{
    WriteOpening(f, columns, ScaleForReport());
    // One wording is built once and passed to every section's bending stress check.
    const BendingStressWording wording = {"Ｎ", "  ＝ ", FALSE};
    // Page layout traced: section 0 follows the opening, a feed comes before 1 and 3, so 1 with 2
    // and 3 with 4 share pages.
    for (int i = 0; i < OuterFrameSectionCount(); ++i) {
        // The opening shares its page with the first section; each further page holds two.
        if (i % 2 == 1) f.PageFeed(1);
        f.BlankLines(1);
        f.WriteText(columns.indent, SectionDepthText(i));
        WriteSectionForces(f, ScaleForReport(), i);
        // WriteBendingStressCheck both prints the stress lines and returns the section's verdict,
        // so the danger mark always follows those lines.
        WriteDangerIfFailed(f, WriteBendingStressCheck(f, i, wording));
    }
}
