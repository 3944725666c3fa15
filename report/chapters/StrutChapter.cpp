/*
 * Writes the strut chapter: for every reported step, each installed strut level gets its axial
 * force, the allowable compressive stress chosen by slenderness, and the stress check against it.
 * The allowable-stress wording comes from AllowableStressTextForReport and the area scale from the
 * report unit system; both are fetched once per chapter and passed down to each level.
 */
#include "report/chapters/StrutChapter.h"

#include "calc/MemberRules.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/InteractionCheckText.h"
#include "report/chapters/MemberChapterText.h"

namespace {

constexpr int kMargin = 10;

struct StrutScale {
    CString areaPower;
    double areaDivisor;
};

StrutScale ScaleForReport()
{
    // Under unit system 0 the area is printed divided by 10 with a ×10^3 label beside it;
    // otherwise it is printed as stored with no power.
    if (g_ReportUnitSystem == 0) return {"×10^{3 }", 10.0};
    return {"", 1.0};
}

// The text line and the equation of the allowable compressive stress of formula case
// `caseCode`; a case outside 0 to 5 writes neither.
void WriteAllowable(CQorinFile& f, const AllowableStressText& t, const StrutResult& k)
{
    const int code = k.allowableCase;
    if (code < 0 || code > 5) return;
    const CString tail = " ＝ " + CQorinFile::FormatValue("%.1lf", k.allowableStress) + " (" + g_UnitStressEq + ")";
    const BOOL increased = code % 2 == 1;
    const CString reason = increased ? t.increaseTail : CString("であるから");
    const CString straightLine = t.baseStress + "-" + t.slope + "(Ｈ_{k}-" + t.lowerLimit + ")";
    const CString euler = "@frac{1.2" + t.eulerPower + "}{6700＋Ｈ_{k}^{2}}　_{    }";
    CString text, equation;
    // code/2 picks the slenderness range (at most the lower limit, between the limits, above the
    // upper), and an odd code adds the increase factor: code 3 gives the middle range written as
    // factor × {straight line}.
    switch (code / 2) {
    case 0:
        text = "Ｈ@_{k }≦" + t.lowerLimit + reason;
        equation = "σ_{HNa } ＝ " + CQorinFile::FormatValue("%.1lf", k.allowableStress) + " (" + g_UnitStressEq + ")";
        break;
    case 1:
        text = t.lowerLimit + "＜Ｈ@_{k }≦" + t.upperLimit + reason;
        equation = increased ? "σ_{HNa } ＝ " + t.factor + " ×｛" + straightLine + "｝" + tail
                             : "σ_{HNa } ＝｛" + straightLine + " ｝" + tail;
        break;
    default:
        text = "Ｈ@_{k }＞" + t.upperLimit + reason;
        equation = "σ_{HNa } ＝ " + (increased ? t.factor + " × " : CString()) + euler + tail;
        break;
    }
    f.WriteText(kMargin, text);
    f.WriteEquation(kMargin, equation);
}

void WriteLevel(CQorinFile& f, const ChapterColumns& columns, const AllowableStressText& t, const StrutScale& s, int step,
                int level)
{
    const StrutResult& k = g_StrutResults[step][level];
    // May be null; the section sentence then receives −1 and a count of 1.
    const WaleStrutLevel* row = StrutLevelOf(k.level);
    // Divided by the scale so that the area in the equation and in the legend line matches the
    // power label printed after it.
    const double Ar = k.totalArea / s.areaDivisor;
    // Two strut levels to a page.
    if (level % 2 == 0 && level != 0) f.PageFeed(1);
    f.BlankLines(1);
    f.WriteText(columns.indent, LevelDepthText(step, level));
    f.BlankLines(1);
    f.WriteText(columns.indent, "（１）荷重強度");
    f.BlankLines(1);
    CString source;
    // With no wales the force comes from the vertical beam's support reaction, otherwise from the
    // wale's largest reaction; the symbol in the equation follows the same choice.
    if (g_NoWales != 0) {
        f.WriteText(kMargin, "切梁の受ける軸力（Ｎ@_{s}）は、縦梁の支点反力（Ｒ@_{Si}）とする。");
        source = "Ｒ_{Si}";
    } else {
        f.WriteText(kMargin, "切梁の受ける軸力（Ｎ@_{s}）は、腹起しの最大支点反力（Ｒ@_{Lmax}）とする。");
        source = "Ｒ_{Lmax}";
    }
    f.WriteEquation(kMargin, "Ｎ_{s} ＝ " + source + CQorinFile::FormatValue(" ＝ %.3lf", k.axialForce));
    f.BlankLines(1);

    f.WriteText(columns.indent, "（２）許容圧縮応力度");
    f.BlankLines(1);
    f.WriteText(kMargin, "切梁の許容応力度σ@_{HNa}は、道路橋示方書に従い");
    f.WriteEquation(kMargin, CQorinFile::FormatValue("ｌ_{k} ＝ %.1lf ", k.strutLength) + "(" + g_UnitLength + ")");
    f.WriteEquation(kMargin, "Ｈ_{k} ＝ @frac{ｌ_{k}}{ｉ_{y}} ＝ " + CQorinFile::FormatValue("%.3lf ", k.slenderness));
    WriteAllowable(f, t, k);

    f.BlankLines(1);
    f.WriteText(columns.indent, "（３）断面の決定");
    f.WriteText(kMargin, MemberSentence(row ? row->strutSection : -1, row ? row->strutCount : 1));
    f.WriteText(kMargin, "従って切梁の発生応力度σ@_{s}は");
    f.WriteEquation(kMargin, "σ_{s} ＝ @frac{Ｎ_{s}}{Ａ} ＝ @frac{" + CQorinFile::FormatValue("%.3lf", k.axialForce) +
                                 "×10^{3 }}{" + CQorinFile::FormatValue("%.3lf", Ar) + s.areaPower + "}");
    // The danger sentence follows the stored flag alone.
    const BOOL passes = k.ok != 0;
    // A member's allowable stress of 0.0: the relation is that of the numbers, and a sentence
    // says why the strut fails all the same. A level without a member is said to have none.
    const BOOL zeroAllowable = row && row->strutSection >= 0 && IsZeroAllowableStress(k.allowableStress);
    // Without a zero allowable stress the printed relation follows the flag, so the report never
    // contradicts the calculation; with one, a stress of 12.0 against 0.0 prints ＞.
    const BOOL atMost = zeroAllowable ? k.stress <= k.allowableStress : passes;
    const VerdictFigures figures = AtMostFigures(k.stress, k.allowableStress, atMost, 1);
    f.WriteEquation(kMargin, "　_{ } ＝ " + figures.value + (atMost ? " ≦ σ_{HNa}  ＝ " : " ＞ σ_{HNa}  ＝ ") +
                                 figures.limit + " (" + g_UnitStressEq + ")");
    if (zeroAllowable) f.WriteText(kMargin, ZeroDivisorSentence("σ@_{HNa}"));
    f.BlankLines(1);
    f.WriteEquation(12, " Ａ　：鋼材の断面積" + CQorinFile::FormatValue("%11.3lf", Ar) + s.areaPower + " (" + g_UnitAreaEq + ")");
    if (!passes) f.WriteText(12, "よって危険である。");
}

}  // namespace

void WriteStrutChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const AllowableStressText t = AllowableStressTextForReport();
    const StrutScale s = ScaleForReport();
    f.WriteHeading(1, 0, "切梁の設計");
    f.BlankLines(1);
    f.WriteText(columns.indent, "切梁は両端ピン支持された圧縮部材として設計する。");
    WriteReportedSteps(f, columns, [&](int step) {
        // The level index restarts at 0 for each step, so the page feed before every second level
        // counts within a step.
        for (int level = 0; level < InstalledLevelCount(step); ++level) WriteLevel(f, columns, t, s, step, level);
    });
}
