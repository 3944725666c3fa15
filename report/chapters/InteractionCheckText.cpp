/*
 * Builds the text shared by the interaction checks. DesignForces picks per-side forces for a
 * rectangular frame and frame-wide forces for every other shape. AllowableStressTextForReport
 * fills the formula constants and the increase wording as strings. WriteAllowableStress then
 * combines a filled AllowableStressText with the case code into one text line and one equation, so
 * callers obtain the texts first and pass them in.
 */
#include "report/chapters/InteractionCheckText.h"

#include <cmath>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"

CheckForces DesignForces(int section, int side)
{
    const OuterFrameResult& r = g_OuterFrameResults[section];
    // side indexes the per-side arrays only for a rectangular shaft; every other shape ignores it.
    if (g_ShaftShape == ShaftShape::Rectangular) return {r.sideAxialForce[side], r.sideMoment[side]};
    return {r.axialForce, r.designMoment};
}

AllowableStressText AllowableStressTextForReport()
{
    AllowableStressText t;
    // These constants are strings for printing only; no calculation uses them here.
    if (g_ReportUnitSystem == 0) {
        t.lowerLimit = "18";
        t.upperLimit = "92";
        t.baseStress = "140";
        t.slope = "0.82";
        t.eulerPower = "×10^{6 }";
    } else {
        t.lowerLimit = "20";
        t.upperLimit = "93";
        t.baseStress = "1400";
        t.slope = "8.4";
        t.eulerPower = "×10^{7 }";
    }
    // The increase follows the steel's allowable stress against the reference stress of the
    // project's own unit system.
    const double reference = g_UnitSystem == UnitSystem::SI ? 140.0 : 1400.0;
    const double sigmaHa = g_DesignConditions.sigmaHa;
    // For example, a sigmaHa of 210 against a reference of 140 gives k = 1.5. The tail then reads
    // "5.0割増" ((1.5 − 1) × 10) and the factor reads "1.50". Any other ratio prints the factor as
    // the fraction sigmaHa/reference and states no percentage.
    const double k = sigmaHa / reference;
    if (std::fabs(k - 1.5) < kIncreaseFactorTolerance) {
        t.increaseTail.Format("また仮設構造であるから%.1lf割増とし", (k - 1) * 10);
        t.factor.Format("%.2lf", k);
    } else {
        t.increaseTail = "また仮設構造であるから";
        t.factor = "@frac{" + AllowableStressFigure(sigmaHa) + CQorinFile::FormatValue("}{%.0lf}", reference);
    }
    return t;
}

void WriteAllowableStress(CQorinFile& f, const AllowableStressText& t, int caseCode, LPCTSTR symbol,
                          double allowable, BOOL reduced)
{
    // Case codes outside 0 to 5 write nothing, not even the text line.
    if (caseCode < 0 || caseCode > 5) return;
    const CString head = CString("σ_{") + symbol + " } ＝";
    const CString tail = " ＝ " + CQorinFile::FormatValue("%.1lf", allowable) + " (" + g_UnitStressEq + ")";
    const CString straightLine = "｛" + t.baseStress + "-" + t.slope + "(Ｈ_{k}-" + t.lowerLimit + ") ｝" +
                                 (reduced ? "×@frac{1.20}{1.40}" : "");
    const CString euler = "@frac{1.2" + t.eulerPower + "}{6700＋Ｈ_{k}^{2}}" + (reduced ? " × @frac{1.20}{1.40}" : "");
    // Odd cases are those of a temporary structure with increased allowable stresses.
    const BOOL increased = caseCode % 2 == 1;
    const CString reason = increased ? t.increaseTail : CString("であるから");

    CString text, equation;
    // The codes pair up: 0 and 1 take the constant stress (H_k at most the lower limit), 2 and 3
    // the straight-line formula, and 4 and 5 the Euler formula. For example, code 3 prints the
    // factor times the straight-line formula. In case 0 the equation never shows the factor; only
    // the text line's tail mentions the increase.
    switch (caseCode / 2) {
    case 0:
        text = "Ｈ@_{k }≦" + t.lowerLimit + reason;
        equation = head + " " + CQorinFile::FormatValue("%.1lf", allowable) + " (" + g_UnitStressEq + ")";
        break;
    case 1:
        text = t.lowerLimit + "＜Ｈ@_{k }≦" + t.upperLimit + reason;
        equation = increased ? head + " " + t.factor + " ×" + straightLine + tail : head + straightLine + tail;
        break;
    default:
        text = "Ｈ@_{k }＞" + t.upperLimit + reason;
        equation = head + " " + (increased ? t.factor + " × " : CString()) + euler + "　_{    }" + tail;
        break;
    }
    f.WriteText(kEquationMargin, text);
    f.WriteEquation(kEquationMargin, equation);
}
