/*
 * Writes the joint-plate check for each index that the ring-section loop passes. For each one it
 * prints the net-area and section-modulus equations, then the axial-plus-bending interaction for
 * the two sides, then a legend of the plate data. PlateScale holds the number formats and powers
 * of ten of the report's unit system and is built once per chapter. PlateFormat swaps its length
 * precision into the fixed "%.1lf" pieces of each equation. Every figure comes from g_JointPlates,
 * g_JointPlateChecks and the design conditions; only text is built here.
 */
#include "report/chapters/JointPlateChapter.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/RingChapterText.h"

namespace {

constexpr int kLegendText = 10;
constexpr int kLegendValueColumn = 60;
constexpr int kLegendUnitColumn = 70;

// Pieces that differ between unit system 0 and the other system. The powers of ten are printed
// after stored values so they read in the plate's units.
struct PlateScale {
    // Plate sizes and the area: one decimal of a millimetre, two of a centimetre, as the
    // summary prints them, so that the formula's numbers give the stored results.
    LPCTSTR length;              // "%.1lf" or "%.2lf"
    LPCTSTR modulusFormat;       // Z_J in its equation
    LPCTSTR modulusCheckFormat;  // Z_J and σHa in the check
    LPCTSTR height;              // after h (m)
    LPCTSTR force;               // after N_J
    LPCTSTR moment;              // after M_J
};

PlateScale ScaleForReport()
{
    // Unit system 0 prints lengths to one decimal and moments with 10⁶. The other system prints
    // lengths to two decimals, the modulus to three, heights with 10² and moments with 10⁵.
    if (g_ReportUnitSystem == 0) return {"%.1lf", " ＝ %.1lf", "}{%.1lf×%.0lf}", "×10^{3 }", "×10^{3 }", "×10^{6 }"};
    return {"%.2lf", " ＝ %.3lf", "}{%.3lf×%.0lf}", "×10^{2 }", "×10^{3 }", "×10^{5 }"};
}

// A format whose "%.1lf" pieces are the plate lengths and areas of the report's unit system.
CString PlateFormat(const PlateScale& s, LPCTSTR format)
{
    // Replace swaps every occurrence, so a format with three lengths takes the unit's precision in
    // all three. The "%.3lf" for h and the "%.0lf" pieces stay as written, and under unit system 0
    // the text is unchanged.
    CString text = format;
    text.Replace("%.1lf", s.length);
    return text;
}

void WriteAreaAndModulus(CQorinFile& f, const PlateScale& s, int j)
{
    const JointPlate& plate = g_JointPlates[j];
    const JointPlateCheck& check = g_JointPlateChecks[j];
    const double Bf = plate.width, tf = plate.thickness, bo = plate.holeDiameter;
    // The derivation uses the values stored at index 0, the side printed as 長辺 below, for height,
    // area and modulus. One derivation therefore stands for both sides.
    const double h = check.jointRingHeight[0];
    const CString area = CQorinFile::FormatValue(PlateFormat(s, "  ＝ %.1lf"), check.jointPlateArea[0]) + " (" + g_UnitAreaEq + ")";
    const CString modulus = CQorinFile::FormatValue(s.modulusFormat, check.jointPlateModulus[0]) + " (" + g_UnitModulusEq + ")";
    // A non-zero neutralAxis counts two plates: the net area is doubled, and the modulus adds each
    // plate's own inertia to its half-area times the squared distance (h+tf)/2. Otherwise a single
    // net area gives the shorter form.
    if (plate.neutralAxis != 0) {
        f.WriteEquation(kEquationMargin, "Ａ_{J} ＝ 2×(Ｂ_{f}－2ｂ_{o})ｔ_{f} ＝ " +
                                             CQorinFile::FormatValues3(PlateFormat(s, "2×(%.1lf－2×%.1lf)×%.1lf"), Bf, bo, tf) + area);
        // The plates' own inertia is that of the width left between the bolt holes, as the
        // calculation takes it.
        f.WriteEquation(kEquationMargin,
                        "Ｚ_{J} ＝ 2×@frac{@frac{(Ｂ_{f}－2ｂ_{o})･ｔ_{f}^{3}}{12}＋@frac{Ａ_{J}}{2}･(@frac{ｈ}{2}＋@frac{ｔ_{f}}{2})^{2}}"
                        "{@frac{ｈ}{2}＋ｔ_{f}}");
        // The numeric line follows the symbolic one term by term. h goes through %.3lf and then
        // the height power, so 0.250 m prints as 0.250×10^{3 } under unit system 0.
        f.WriteEquation(kEquationMargin,
                        CQorinFile::FormatValues3(PlateFormat(s, "　_{ } ＝ 2×@frac{@frac{(%.1lf－2×%.1lf)×%.1lf^{3}}{12}"), Bf, bo, tf) +
                            CQorinFile::FormatValues2(PlateFormat(s, "＋@frac{%.1lf}{2}×(@frac{%.3lf"), check.jointPlateArea[0], h) +
                            s.height + "}{2}" + CQorinFile::FormatValue(PlateFormat(s, "＋@frac{%.1lf}{2})^{2}}"), tf) +
                            CQorinFile::FormatValue("{@frac{%.3lf", h) + s.height +
                            CQorinFile::FormatValue(PlateFormat(s, "}{2}＋%.1lf}"), tf) + modulus);
    } else {
        f.WriteEquation(kEquationMargin, "Ａ_{J} ＝ (Ｂ_{f}－2ｂ_{o})ｔ_{f} ＝ " +
                                             CQorinFile::FormatValues3(PlateFormat(s, "(%.1lf－2×%.1lf)×%.1lf"), Bf, bo, tf) + area);
        f.WriteEquation(kEquationMargin,
                        "Ｚ_{J} ＝ @frac{Ａ_{J}(ｈ＋ｔ_{f})^{2}}{ｈ＋2ｔ_{f}}" +
                            CQorinFile::FormatValues2(PlateFormat(s, " ＝ @frac{%.1lf×(%.3lf"), check.jointPlateArea[0], h) + s.height +
                            CQorinFile::FormatValue(PlateFormat(s, "＋%.1lf)^{2}}"), tf) + CQorinFile::FormatValue("{%.3lf", h) + s.height +
                            CQorinFile::FormatValue(PlateFormat(s, "＋2×%.1lf}"), tf) + modulus);
    }
}

void WriteSideCheck(CQorinFile& f, const PlateScale& s, int j, int side)
{
    const JointPlateCheck& check = g_JointPlateChecks[j];
    const double sigmaHa = g_DesignConditions.sigmaHa;
    // Without the neutral axis A_J is one plate's net area and both plates carry the force.
    const BOOL both = g_JointPlates[j].neutralAxis == 0;
    // For a single plate the denominator shows 2×A_J; for example, area 1200.0 with σHa 210 gives
    // "}{2×1200.0×210}".
    const CString areaFormat = CString("}{") + (both ? "2×" : "") + s.length + "×%.0lf}";
    f.WriteText(kEquationMargin, side == 0 ? "長辺では" : "短辺では");
    f.WriteEquation(kEquationMargin,
                    CString("@frac{Ｎ_{J}}{") + (both ? "2" : "") + "Ａ_{J}･σ_{Ha}}＋@frac{Ｍ_{J}}{Ｚ_{J}･σ_{Ha}} ＝ " +
                        CQorinFile::FormatValue("@frac{%.3lf", check.jointAxialForce[side]) + s.force +
                        CQorinFile::FormatValues2(areaFormat, check.jointPlateArea[side], sigmaHa) +
                        CQorinFile::FormatValue("＋@frac{%.3lf", check.jointMoment[side]) + s.moment +
                        CQorinFile::FormatValues2(s.modulusCheckFormat, check.jointPlateModulus[side], sigmaHa));
    // The verdict and the printed ratio are the stored jointOk and jointRatio, not values worked
    // out from the formula above.
    const BOOL passes = check.jointOk[side] != 0;
    // The placeholder subscripts shift this line's equals sign under that of the formula line.
    f.WriteEquation(kEquationMargin,
                    "_{ } 　_{ } 　_{ }_{ }　_{ }　_{ } 　_{ }_{ } ＝ " + AtMostValueFigure(check.jointRatio[side], 1.0, passes, 3) +
                        AtMostSign(passes) + "1.0");
    WriteDangerIfFailed(f, passes);
    f.BlankLines(1);
}

// Width 9 right-aligns the legend values in their column, with the decimals of the plate lengths.
LPCTSTR LegendFormat() { return g_ReportUnitSystem == 0 ? "%9.1lf" : "%9.2lf"; }

void WritePlateLegend(CQorinFile& f, int j)
{
    const JointPlate& plate = g_JointPlates[j];
    const CString length = "(" + g_UnitLength + ")";
    f.WriteText(kLegendText, "  Ａ@_{J  }：継手板の有効断面積");
    f.WriteColumns(kLegendText, "  Ｂ@_{t  }：継手板の幅", kLegendValueColumn, CQorinFile::FormatValue(LegendFormat(), plate.width),
                   kLegendUnitColumn, length);
    f.WriteColumns(kLegendText, "  ｂ@_{o  }：ボルトの孔径", kLegendValueColumn,
                   CQorinFile::FormatValue(LegendFormat(), plate.holeDiameter), kLegendUnitColumn, length);
    f.WriteColumns(kLegendText, "  ｔ@_{f  }：継手板板厚", kLegendValueColumn, CQorinFile::FormatValue(LegendFormat(), plate.thickness),
                   kLegendUnitColumn, length);
    f.WriteText(kLegendText, "  Ｚ@_{J  }：継手板の断面係数");
    // The height comes from index 0, as in the equations, and is shown in metres rather than the
    // plate length unit.
    f.WriteColumns(kLegendText, "  ｈ@_{   }：補強材の高さ", kLegendValueColumn,
                   MetresText(g_JointPlateChecks[j].jointRingHeight[0], 1, 9), kLegendUnitColumn, "(m)");
    f.WriteColumns(kLegendText, "  σ@_{Ha }：継手板の許容応力度", kLegendValueColumn,
                   AllowableStressFigure(g_DesignConditions.sigmaHa, 9), kLegendUnitColumn,
                   "(" + g_UnitStressText + ")");
}

}  // namespace

void WriteJointPlateChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const PlateScale s = ScaleForReport();
    f.WriteHeading(2, 1, "継手板の検討");
    // WriteRingSections chooses which sections are visited and passes their index j; the lambda
    // captures the shared scale s by reference.
    WriteRingSections(f, columns, [&](int j) {
        f.BlankLines(1);
        WriteAreaAndModulus(f, s, j);
        f.BlankLines(1);
        f.WriteText(kEquationMargin, "従って継手板に発生する曲げ応力度の照査は以下のとおりである。");
        // Side 0 is written as the long side and side 1 as the short side.
        for (int side = 0; side < 2; ++side) WriteSideCheck(f, s, j, side);
        WritePlateLegend(f, j);
    });
}
