/*
 * Writes the ring deflection section of the rectangular shaft's reinforcement chapter. After the
 * chapter headings, WriteRingSections calls WriteSection for each outer-frame section that has a
 * ring. WriteSection prints the deflection formula with the figures that feed it, the stored
 * deflection, the legends and the allowable deflection L/200. It ends with the comparison and, on
 * failure, a sentence calling for struts. DeflectionScale, picked once from g_ReportUnitSystem,
 * supplies the length factor, the ring inertia divisor and the powers printed after each figure.
 */
#include "report/chapters/RingDeflectionChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/RingChapterText.h"

namespace {

constexpr int kLegendText = 10;
constexpr int kLegendUnitColumn = 65;

// Powers of ten and factors of the report's unit system.
struct DeflectionScale {
    LPCTSTR moment, modulusE, inertia, pitch, pressure;
    double lengthFactor;     // m to mm or cm
    double inertiaDivisor;   // of the ring's second moment of area
};

DeflectionScale ScaleForReport()
{
    // The SI row turns metres into millimetres (1000) and divides the ring inertia by 10⁷; the
    // other row uses centimetres (100) and 10³.
    if (g_ReportUnitSystem == 0) return {"×10^{3 }", "×10^{5 }", "×10^{7 }", "×10^{3 }", "×10^{-3}", 1000, 10000000};
    return {"×10^{3 }", "×10^{6 }", "×10^{3 }", "×10^{2 }", "×10^{-1}", 100, 1000};
}

void WriteLegendLine(CQorinFile& f, LPCTSTR text, const CString& unit)
{
    f.WriteColumns(kLegendText, text, kLegendUnitColumn, "(" + unit + ")");
}

void WriteSection(CQorinFile& f, const DeflectionScale& s, int j)
{
    const OuterFrame& frame = g_OuterFrames[j];
    const OuterFrameResult& result = g_OuterFrameResults[j];
    const JointPlateCheck& check = g_JointPlateChecks[j];
    const double ph = g_FrameDesignPressures[j];
    const double E = g_DesignConditions.elasticModulus;
    // L is the long side in the report's length unit; for a 4 m side an SI report prints 4000.0.
    const double Lf = s.lengthFactor * g_DesignConditions.longSide;
    // The stored ring inertia is divided by the unit divisor and multiplied by the pitch before
    // printing, and the same pitch is printed under it in the I_H/l_H fraction.
    const double IH = result.ringInertia / s.inertiaDivisor * frame.ringPitch;
    // MetresText keeps a pitch such as 0.75 from printing as 0.8 in the fraction.
    const CString pitch = MetresText(frame.ringPitch);
    const CString length = " (" + g_UnitLength + ")";

    f.WriteEquation(kEquationMargin,
                    "δ_{H} ＝ － @frac{η_{iH}･Ｍ_{max}･Ｌ^{2}}{8･Ｅ･@frac{Ｉ_{H}}{ｌ_{H}}} ＋ "
                    "@frac{5･ｐ_{h}･Ｌ^{4}}{384･Ｅ･@frac{Ｉ_{H}}{ｌ_{H}}}");
    f.WriteEquation(kEquationMargin,
                    "　_{ } ＝ " + CQorinFile::FormatValues2("－@frac{%.5lf×%.2lf", result.ringBendingShare, result.designMoment) +
                        s.moment + CQorinFile::FormatValue("×(%.1lf", Lf) + CQorinFile::FormatValue(")^{2}}{8×%.2lf", E) +
                        s.modulusE + CQorinFile::FormatValue("×@frac{%.3lf", IH) + s.inertia + "}{" + pitch + s.pitch +
                        "}}" + CQorinFile::FormatValue("＋@frac{5×%.3lf", ph) + s.pressure +
                        CQorinFile::FormatValue("×(%.1lf", Lf) + CQorinFile::FormatValue(")^{4}}{384×%.2lf", E) +
                        s.modulusE + CQorinFile::FormatValue("×@frac{%.3lf", IH) + s.inertia + "}{" + pitch + s.pitch +
                        "}}");
    f.WriteEquation(kEquationMargin, "　_{ } ＝ " + CQorinFile::FormatValue("%.2lf", check.ringDeflection) + length);

    f.BlankLines(1);
    WriteLegendLine(f, "  δ@_{H  }：補強リングのたわみ量", g_UnitLength);
    f.WriteText(kLegendText, "  η@_{iH }：補強材の分担比");
    WriteLegendLine(f, "  Ｅ@_{   }：補強リングの弾性係数", g_UnitStressText);
    // The pressure on the plates is a pressure, as printed in the section line.
    WriteLegendLine(f, "  ｐ@_{h  }：ライナープレートに作用する土圧強度", g_UnitPressureText);
    WriteLegendLine(f, "  Ｉ@_{H  }：補強リングの断面二次モーメント", g_UnitInertiaText);
    WriteLegendLine(f, "  Ｌ@_{   }：長辺の長さ", g_UnitLength);
    WriteLegendLine(f, "  ｌ@_{H  }：補強リングの間隔", g_UnitLength);

    f.BlankLines(1);
    f.WriteText(kEquationMargin, "ここで、許容たわみ量は、");
    f.WriteEquation(kEquationMargin, "δ_{a} ＝ @frac{Ｌ}{200} ＝ @frac{" + CQorinFile::FormatValue("%.1lf", Lf) + "}{200} ＝ " +
                                         CQorinFile::FormatValue("%.2lf", check.allowableDeflection) + length);

    // The calculation stores no verdict of its own here: a deflection up to the allowable one
    // passes.
    const BOOL passes = !(check.ringDeflection > check.allowableDeflection);
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "従ってたわみに対する照査は以下のとおりである。");
    const VerdictFigures figures = AtMostFigures(check.ringDeflection, check.allowableDeflection, passes, 2);
    f.WriteEquation(kEquationMargin, "δ_{H} ＝ " + figures.value + AtMostSign(passes) + figures.limit + length);
    // Only a failing section gets this sentence, after the comparison line.
    if (!passes) f.WriteText(kEquationMargin, "よって切梁等の支保部材の検討が必要となる。");
}

}  // namespace

void WriteRingDeflectionChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const DeflectionScale s = ScaleForReport();
    f.WriteHeading(1, 0, "補強材の設計");
    f.WriteHeading(2, 1, "たわみ量の照査");
    f.BlankLines(1);
    f.WriteText(columns.indent, "たわみ量の計算");
    f.WriteText(kEquationMargin, "補強リングに生じるたわみ量は次式で与えられる。より大きなたわみが生じる長径側について計算する。");
    // The lambda captures the scale by reference; it stays valid because the call returns before
    // the scale goes out of scope.
    WriteRingSections(f, columns, [&](int j) { WriteSection(f, s, j); });
}
