#include "report/chapters/RingBucklingChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"

namespace {

// How E and the second moment of area are shown in the report's unit system. The catalogue
// holds I in cm⁴; an SI report shows it in 10⁶ mm⁴ (divisor 100), a conventional one in cm⁴.
struct BucklingScale {
    CString legendE, formulaE, formulaI, legendI;
    double divisor;
};

BucklingScale ScaleForReport()
{
    if (g_ReportUnitSystem == 0) return {"×10@^{8 }", "×10^{8 }", "×10^{-6}", "×10@^{6 }", 100.0};
    return {"×10@^{7 }", "×10^{7 }", "×10^{-8}", "", 1.0};
}

void WriteSection(CQorinFile& f, const ChapterColumns& columns, const BucklingScale& s, int k)
{
    const OuterFrame& frame = g_OuterFrames[k];
    const OuterFrameResult& result = g_OuterFrameResults[k];
    const LinerPlate& plate = g_LinerPlates[frame.linerPlate];
    const double E = g_DesignConditions.elasticModulus;
    const double radius = g_DesignConditions.shortSide / 2;
    // A ring section index of -1 means the frame has only a liner plate.
    const BOOL hasRing = frame.ringSection != -1;
    const double plateI = plate.inertia;
    const double ringI = hasRing ? g_SteelSections[frame.ringSection].inertia : 0.0;
    const double pitch = frame.ringPitch;
    const CString inertiaUnit = InParentheses(g_UnitInertiaPerLengthText);

    f.BlankLines(1);
    f.WriteText(columns.indent, SectionDepthText(k));

    const CString plateText = "ライナープレートｔ＝" + CQorinFile::FormatValue("%.1lf mm", plate.thickness);
    double shownI = plateI / s.divisor;
    if (hasRing) {
        const SteelSection& ring = g_SteelSections[frame.ringSection];
        f.WriteText(kEquationMargin, plateText + "に" + CQorinFile::UserText(ring.name) + " H－" +
                                         CQorinFile::FormatValue("%.0lf", ring.height) + "を" +
                                         CQorinFile::FormatValue("%.1lf m", pitch) + "間隔で補強する。");
        shownI = (ringI / pitch + plateI) / s.divisor;
    } else {
        f.WriteText(kEquationMargin, plateText + "を使用する。");
    }
    f.WriteEquation(kEquationMargin, "ｑ_{a  } ＝ @frac{2×" + CQorinFile::FormatValue("%.1lf", E) + s.formulaE + "×" +
                                         CQorinFile::FormatValue("%.3lf", shownI) + s.formulaI + "}{" +
                                         CQorinFile::FormatValue("%.3lf", radius) + "^{3}}");
    // The figures and the sign come from the stored bucklingOk, so the line shows the
    // calculation's verdict rather than a fresh comparison of the two pressures.
    const VerdictFigures figures = AtLeastFigures(result.bucklingPressure, g_FrameDesignPressures[k], result.bucklingOk, 3);
    f.WriteEquation(kEquationMargin, "　_{   } ＝ " + figures.value + AtLeastSign(result.bucklingOk) + "ｐ_{h} ＝ " +
                                         figures.limit + "　（" + g_UnitPressureEq + "）");
    f.BlankLines(1);
    WriteLegend(f, "Ｉ@_{L  }", "：ライナープレートの断面二次モーメント",
                CQorinFile::FormatValue("%.3lf", plateI / s.divisor) + s.legendI, inertiaUnit);
    if (hasRing) {
        WriteLegend(f, "Ｉ@_{H  }", "：補強材の断面二次モーメント／設置間隔",
                    CQorinFile::FormatValue("%.3lf", ringI / pitch / s.divisor) + s.legendI, inertiaUnit);
    }
    // The lateral pressure's legend carries neither value nor unit; its value already stands at
    // the end of the verdict line.
    WriteLegend(f, "ｐ@_{h  }", "：側圧", nullptr, nullptr);
    WriteDangerIfFailed(f, result.bucklingOk);
}

}  // namespace

void WriteRingBucklingChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const BucklingScale s = ScaleForReport();
    f.WriteHeading(1, 0, "外枠の設計");
    f.WriteHeading(2, 1, "座屈に対する検討");
    f.BlankLines(1);
    f.WriteText(columns.indent, "円環が等分布荷重を受けた時の許容座屈荷重ｑaは次式によって算出する。");
    f.BlankLines(1);
    f.WriteEquation(kEquationMargin, "ｑ_{a  } ＝ @frac{２ＥＩ}{ｒ^{3}}");
    WriteLegend(f, "Ｅ@_{   }", "：ヤング係数",
                CQorinFile::FormatValue("%.1lf", g_DesignConditions.elasticModulus) + s.legendE,
                InParentheses(g_UnitPressureText));
    WriteLegend(f, "ｒ@_{   }", "：立坑半径", CQorinFile::FormatValue("%.3lf", g_DesignConditions.shortSide / 2), "（m）");
    WriteLegend(f, "Ｉ@_{   }", "：断面二次モーメント（Ｉ＝Ｉ@_{L} ＋Ｉ@_{H} ）", nullptr, " （m@^{4}/m）");

    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        // Four sections fill the first page.
        if (k == 4) f.PageFeed(1);
        WriteSection(f, columns, s, k);
    }
}
