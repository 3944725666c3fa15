/*
 * Shared pieces of the member chapters: clamped counts and guarded lookups into the project
 * tables, the step header, and a loop over the reported steps. It also provides a level-depth
 * label, the sentence naming the chosen H-section, and the bending check σ = M/Z against σHa.
 * BendingScale::ForReport picks the powers of ten and the modulus divisor by unit system, and
 * WriteMemberBendingCheck uses it to print Z.
 */
#include "report/chapters/MemberChapterText.h"

#include <algorithm>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterColumns.h"
#include "report/chapters/ChapterText.h"

// Clamping keeps a negative or oversized stored count within 0 to kMaxConstructionSteps, so loops
// over it stay inside the tables.
int ConstructionStepCount() { return std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps); }

// Only a flag equal to 1 counts; any other value leaves the step out.
BOOL IsReportedStep(int step) { return g_ReportSteps[step] == 1; }

int InstalledLevelCount(int step) { return std::clamp(g_WaleCounts[step], 0, kMaxWaleStrutLevels); }

const WaleStrutLevel* StrutLevelOf(int level)
{
    // Returns nullptr for a negative level or one at or beyond the clamped strut-level count.
    return level >= 0 && level < std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels) ? &g_StrutLevels[level] : nullptr;
}

void WriteStepLine(CQorinFile& f, const ChapterColumns& columns, int step)
{
    f.WriteColumns(columns.indent, CQorinFile::FormatInt("施工ステップ %d", step + 1), columns.col1,
                   "施工名称：" + CQorinFile::UserText(g_ConstructionSteps[step].name));
}

void WriteReportedSteps(CQorinFile& f, const ChapterColumns& columns, const std::function<void(int step)>& write)
{
    int printed = 0;
    for (int step = 0; step < ConstructionStepCount(); ++step) {
        if (!IsReportedStep(step)) continue;
        f.BlankLines(1);
        // A page feed comes after the blank line and before every reported step except the first.
        if (printed++ > 0) f.PageFeed(1);
        WriteStepLine(f, columns, step);
        write(step);
    }
}

CString LevelDepthText(int step, int level)
{
    return CQorinFile::FormatInt("%d段目", level + 1) + CQorinFile::FormatValue("　深度　%6.3lf m", g_WaleDepths[step][level]);
}

CString MemberSentence(int section, int count)
{
    const SteelSection* member = LoadedSteelSection(section);
    CString text = "ここで　";
    if (member) {
        text += CQorinFile::UserText(member->name) + CQorinFile::FormatValue(" H-%3.0lf×", member->height) +
                CQorinFile::FormatValue("%3.0lf×", member->width) + CQorinFile::FormatValue("%4.1lf×", member->webThickness) +
                CQorinFile::FormatValue("%4.1lf", member->flangeThickness);
    } else {
        text += kUnchosenMember;
    }
    // A count below 2, zero included, gives the plain ending, while 3 gives "を3本用いる".
    return text + (count < 2 ? CString("を用いる。") : CQorinFile::FormatInt("を%1d本用いる", count));
}

BendingScale BendingScale::ForReport()
{
    // The modulus is held in cm³. Unit system 0 divides it by 10 and shows ×10⁴, so 1000 cm³
    // prints as 100.000×10^{4 }, that is 10⁶ mm³; the other system prints cm³ unchanged.
    if (g_ReportUnitSystem == 0) return {"×10^{6 }", "×10^{4 }", 10.0};
    return {"×10^{5 }", "", 1.0};
}

void WriteMemberBendingCheck(CQorinFile& f, LPCTSTR momentSymbol, double moment, double modulusCm3, double stress,
                             BOOL passes, int legendMargin, LPCTSTR legendText)
{
    const BendingScale scale = BendingScale::ForReport();
    const double Zr = modulusCm3 / scale.modulusDivisor;
    f.WriteEquation(kEquationMargin, CString("σ_{s} ＝ @frac{") + momentSymbol + "}{Ｚ} ＝ @frac{" +
                                         CQorinFile::FormatValue("%.3lf", moment) + scale.momentPower + "}{" +
                                         CQorinFile::FormatValue("%.3lf", Zr) + scale.modulusPower + "}");
    // The stress and the verdict come from the caller; only Z is rescaled here, and the same Zr is
    // repeated in the legend.
    f.WriteEquation(kEquationMargin, "　_{ } ＝ " + AtMostValueFigure(stress, g_DesignConditions.sigmaHa, passes, 1) +
                                         (passes ? " ≦ σ_{Ha}  ＝ " : " ＞ σ_{Ha}  ＝ ") +
                                         AllowableStressFigure(g_DesignConditions.sigmaHa) + " (" + g_UnitStressEq +
                                         ")");
    f.BlankLines(1);
    f.WriteEquation(legendMargin, legendText + CQorinFile::FormatValue("%11.3lf", Zr) + scale.modulusPower + " (" +
                                      g_UnitModulusEq + ")");
    WriteDangerIfFailed(f, passes);
}
