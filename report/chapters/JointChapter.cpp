/*
 * Writes the reinforcement-joint chapter. For each ring section passed in by WriteRingSections, it
 * writes a fixed figure, the joint position on the long side and then the short side, a legend,
 * and the bolt check on a new page. The file-scope s_side carries the side from the loop in
 * WriteJointChapter to WriteSidePosition and WriteJointPositionTable, so both must run with s_side
 * already set. Almost every number is a stored result and the text only spells out its arithmetic.
 * The exceptions are the unit conversions in BoltHolesForReport and WriteMidSpan and the products
 * in WhyNotTheNearestCount.
 */
#include "report/chapters/JointChapter.h"

#include <cmath>

#include "calc/Enums.h"
#include "calc/MemberLayout.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/FixedFigure.h"
#include "report/chapters/RingChapterText.h"

namespace {

constexpr int kTextMargin = 8;
constexpr int kExplanationMargin = 10;
constexpr int kPositionMargin = 12;
constexpr int kLegendValueColumn = 65;
constexpr int kLegendUnitColumn = 70;

// The side the chapter is writing: 0 the long side, 1 the short side. The position table reads it.
int s_side = 0;

BOOL IsSI() { return g_ReportUnitSystem == 0; }

// Side 0 is the long side; any other value is the short side. Callers multiply the span by 1000 or
// 100 to get the joint length unit.
double SideSpan(int side) { return side == 0 ? g_DesignConditions.longSide : g_DesignConditions.shortSide; }

// Lengths of the joint positions are held in mm (SI) or cm; the bolt-hole pitch and the corner
// offset are taken and written in that same unit.
struct BoltHoles {
    double pitch, offset;
    CString pitchText, offsetText;
};

// The pitch and the corner offset are given in cm and are multiplied by 10 for SI. For example, a
// 5 cm pitch would become 50 mm and print "50" in SI, or stay at 5 and print "5.0" otherwise.
BoltHoles BoltHolesForReport(int cornerType)
{
    const double perCm = IsSI() ? 10.0 : 1.0;
    const LPCTSTR format = IsSI() ? "%.0lf" : "%.1lf";
    BoltHoles holes{kBoltPitchCm * perCm, CornerOffsetCm(cornerType) * perCm, CString(), CString()};
    holes.pitchText = CQorinFile::FormatValue(format, holes.pitch);
    holes.offsetText = CQorinFile::FormatValue(format, holes.offset);
    return holes;
}

// Why the joint does not take the nearest whole count: there it would stand on or past its
// partner from the other corner (or, alone on its side, at or past the far corner).
void WhyNotTheNearestCount(CQorinFile& f, const JointPosition& position, int side, const BoltHoles& holes)
{
    // For example, nearest = 12 with a pitch of 100 and an offset of 50 puts the joint at 1250. On
    // a 2.4 m side (2400 mm), the partner from the other corner stands at 2400 − 1250 = 1150,
    // which the joint has already passed.
    const double nearest = NearestPitchCount(position.pitchCount[side]);
    const double at = nearest * holes.pitch + holes.offset;
    const double span = SideSpan(side) * (IsSI() ? 1000.0 : 100.0);
    const CString unit = " (" + g_UnitLength + ")";
    f.WriteEquation(kPositionMargin, CQorinFile::FormatValue("ｎ_{0} を最も近い整数の %.1lf とすると、継手位置は ", nearest) +
                                         CQorinFile::FormatValues2("(%.1lf×" + holes.pitchText + ")＋" + holes.offsetText +
                                                                       " ＝ %.1lf",
                                                                   nearest, at) +
                                         unit + " となり、");
    // Two joints on the side are checked against each other; any other count is checked against
    // the full side length.
    if (JointsOnSide(side, position.onMidSide) == 2) {
        f.WriteEquation(kPositionMargin, CQorinFile::FormatValues3("他方の隅角部からの継手位置 %.1lf－%.1lf ＝ %.1lf", span, at,
                                                                   span - at) +
                                             unit + " と重なるか交差するため、");
        f.WriteEquation(kPositionMargin, "継手の間に補強リングが残るよう、ピッチ数を切り下げる。");
    } else {
        f.WriteEquation(kPositionMargin, CQorinFile::FormatValue("辺の長さ %.1lf", span) + unit + " に達するか越えるため、");
        f.WriteEquation(kPositionMargin, "他方の隅角部との間に補強リングが残るよう、ピッチ数を切り下げる。");
    }
}

void WriteMidSpan(CQorinFile& f, int side)
{
    // For example, a 3.0 m side in SI gives x_o = 3000/2 = 1500.0 (mm).
    const double factor = IsSI() ? 1000.0 : 100.0;
    const double span = SideSpan(side) * factor;
    f.WriteText(kExplanationMargin, "曲げモーメントは図２に示すようになることから、継手を設ける位置は曲げモーメントが");
    f.WriteText(kExplanationMargin, "最小となるスパン中央となる。すなわち、");
    f.WriteEquation(kPositionMargin, CQorinFile::FormatValue("ｘ_{o} ＝ @frac{%.1lf", span) + "}{2} ＝ " +
                                         CQorinFile::FormatValue("%.1lf", span / 2) + (IsSI() ? " (mm)" : " (cm)"));
}

void WriteZeroPoint(CQorinFile& f, int section, int side)
{
    const JointPosition& position = g_JointPositions[section];
    const double ph = g_FrameDesignPressures[section];
    const BoltHoles holes = BoltHolesForReport(g_CornerType);
    const CString offset = holes.offsetText;
    const CString step = holes.pitchText;
    f.WriteText(kExplanationMargin, "曲げモーメントは図１に示すようになることから、曲げモーメントが0となる位置付近に");
    f.WriteText(kExplanationMargin, "継手を設けるものである。曲げモーメントが0となる位置は次式により、");
    f.WriteEquation(kPositionMargin, "|Ｍ_{B}|－@frac{ｐ_{h}･Ｌ}{2}ｘ＋@frac{ｐ_{h}}{2}ｘ^{2} ＝ 0より");
    f.WriteEquation(kPositionMargin,
                    CQorinFile::FormatValues3("%.2lf－@frac{%.3lf×%.3lf}{2}ｘ＋", std::fabs(g_ClosedFormFrameForces[section].momentB),
                                              ph, SideSpan(side)) +
                        CQorinFile::FormatValue("@frac{%.3lf}{2}ｘ^{2} ＝ 0", ph));
    // x0 is the stored root of the quadratic and is not solved here; the equation above only shows
    // |M_B|, p_h and the span that lead to it.
    const double x0 = position.rootPosition[side];
    f.WriteEquation(kPositionMargin,
                    CQorinFile::FormatValue(IsSI() ? "ｘ_{0} ＝ %.1lf (mm) となるが、これにライナープレートのボルト孔位置を考慮して、"
                                                   : "ｘ_{0} ＝ %.2lf (cm) となるが、これにライナープレートのボルト孔位置を考慮して、",
                                            x0));
    f.WriteText(kExplanationMargin, "継手位置を定める。まずボルト孔のピッチ数は、");
    // The non-SI root is printed with three decimals here, but with two on the previous line.
    const CString x0Format = IsSI() ? "%.1lf" : "%.3lf";
    f.WriteEquation(kPositionMargin, "ｎ_{0} ＝ @frac{(ｘ_{0}－" + offset + ")}{" + step + "} ＝ " +
                                         CQorinFile::FormatValues2("@frac{(" + x0Format + "－" + offset + ")}{" + step +
                                                                       "} ＝ %.3lf",
                                                                   x0, position.pitchCount[side]));
    // The count is the nearest whole number unless that left no ring between the joints.
    if (position.roundedPitchCount[side] < NearestPitchCount(position.pitchCount[side]))
        WhyNotTheNearestCount(f, position, side, holes);
    f.WriteEquation(kPositionMargin, CQorinFile::FormatValue("ｎ_{0} ＝ %.1lfとすると、", position.roundedPitchCount[side]));
    // The pitch and the offset are written in the unit of the positions they give.
    f.WriteEquation(kPositionMargin, "ｘ_{0} ＝ (ｎ_{0}×" + step + ")＋" + offset + " ＝ " +
                                         CQorinFile::FormatValues2("(%.1lf×" + step + ")＋" + offset + " ＝ %.1lf",
                                                                   position.roundedPitchCount[side],
                                                                   position.jointPosition[side]) +
                                         " (" + g_UnitLength + ")");
}

void WriteSidePosition(CQorinFile& f, const ChapterColumns& columns, int section)
{
    const int side = s_side;
    const JointPosition& position = g_JointPositions[section];
    // A new page starts on both sides when the short side is not at mid-span, and on the short
    // side when the long side is not. Otherwise only a blank line separates them. For example,
    // onMidSide {1,1} gives blank lines only, while {0,1} puts the short side on a new page.
    const BOOL newPage = position.onMidSide[1] == 0 || (side == 1 && position.onMidSide[0] == 0);
    if (newPage) f.PageFeed(1);
    else f.BlankLines(1);
    f.WriteText(kTextMargin, side == 0 ? "長辺Ａ－Ｂ" : "短辺Ｂ－Ｃ");
    // A TypeII corner skips the derivation and goes straight to the adopted positions. An
    // onMidSide value other than 0 or 1 skips it too.
    if (g_CornerType != CornerType::TypeII) {
        if (position.onMidSide[side] == 1) WriteMidSpan(f, side);
        else if (position.onMidSide[side] == 0) WriteZeroPoint(f, section, side);
    }
    f.BlankLines(1);
    f.WriteText(kTextMargin, "継手位置の採用値");
    WriteJointPositionTable(f, columns.indent, columns.tableMargin, section);

    const JointPlateCheck& check = g_JointPlateChecks[section];
    const OuterFrameResult& result = g_OuterFrameResults[section];
    const CString pitch = MetresText(g_OuterFrames[section].ringPitch);
    // M_J is the ring's bending share times the side's largest moment times the ring pitch; the
    // stored jointMoment is printed as the result.
    f.WriteEquation(kExplanationMargin, "Ｍ_{J} ＝ η_{iH}･max(|Ｍ_{max}|)･ｌ ＝ " +
                                            CQorinFile::FormatValues2("%.5lf×%.3lf×", result.ringBendingShare,
                                                                      check.maxSideMoment[side]) +
                                            pitch + " ＝ " + CQorinFile::FormatValue("%.3lf", check.jointMoment[side]) +
                                            " (" + g_UnitMoment + ")");
    const ClosedFormFrameForces& forces = g_ClosedFormFrameForces[section];
    // The long side uses axialForce1 and the short side uses axialForce2.
    const double axial = side == 0 ? forces.axialForce1 : forces.axialForce2;
    f.WriteEquation(kExplanationMargin, "Ｎ_{J} ＝ η_{aH}･Ｎ･ｌ ＝ " +
                                            CQorinFile::FormatValues2("%.5lf×%.3lf×", result.ringAxialShare, axial) + pitch +
                                            " ＝ " + CQorinFile::FormatValue("%.3lf", check.jointAxialForce[side]) + " (" +
                                            g_UnitForce + ")");
}

void WriteForceLegend(CQorinFile& f, int section)
{
    const CString length = "(" + g_UnitLength + ")";
    f.BlankLines(1);
    // Only the ring pitch has a value in the legend; the other entries show their symbol and unit.
    f.WriteColumns(kExplanationMargin, "  Ｍ@_{J  }：最大曲げモーメント", kLegendUnitColumn, "(" + g_UnitMoment + ")");
    f.WriteColumns(kExplanationMargin, "  Ｎ@_{J  }：軸力", kLegendUnitColumn, "(" + g_UnitForce + ")");
    f.WriteColumns(kExplanationMargin, "  ｌ@_{   }：補強材設置間隔", kLegendValueColumn,
                   MetresText(g_OuterFrames[section].ringPitch), kLegendUnitColumn, "(m)");
    f.WriteColumns(kExplanationMargin, "  ｘ@_{o  }：継手位置(計算値)", kLegendUnitColumn, length);
    f.WriteColumns(kExplanationMargin, "  ｘ@_{i  }：継手位置(採用値)", kLegendUnitColumn, length);
}

void WriteBolts(CQorinFile& f, int section)
{
    const JointPlateCheck& plate = g_JointPlateChecks[section];
    const JointBoltCheck& bolts = g_JointBoltChecks[section];
    const JointBolts& input = g_JointBolts[section];
    f.PageFeed(1);
    f.WriteText(kTextMargin, "(２) 継手ボルトの検討");
    for (int side = 0; side < 2; ++side) {
        f.BlankLines(1);
        f.WriteText(kTextMargin, side == 0 ? "長辺では" : "短辺では");
        // P_J = N_J/2 + M_J/h, using the stored joint forces, the ring height and the stored bolt
        // force.
        f.WriteEquation(kExplanationMargin, "Ｐ_{J} ＝ @frac{Ｎ_{J}}{2}＋@frac{Ｍ_{J}}{ｈ} ＝ " +
                                                CQorinFile::FormatValue("@frac{%4.3lf}{2}＋", plate.jointAxialForce[side]) +
                                                CQorinFile::FormatValue("@frac{%4.3lf}", plate.jointMoment[side]) +
                                                CQorinFile::FormatValue("{%4.3lf} ＝ ", plate.jointRingHeight[side]) +
                                                CQorinFile::FormatValue("%5.3lf", bolts.boltForce[side]) + " (" +
                                                g_UnitForce + ")");
        f.WriteText(kExplanationMargin, "従って継手ボルトの発生せん断応力度τは");
        f.WriteEquation(kExplanationMargin, "τ ＝ @frac{Ｐ_{J}}{ｎ･Ａ_{b}} ＝ " +
                                                CQorinFile::FormatValue("@frac{%5.3lf", bolts.boltForce[side]) + "×10^{3 }" +
                                                CQorinFile::FormatInt("}{%2d×", input.boltCount) +
                                                CQorinFile::FormatValue(IsSI() ? "%.1lf}" : "%.2lf}", input.boltArea));
        // The "≦" or "＞" sign and the failure sentence follow the stored boltOk flag; the numbers
        // are not compared here.
        const BOOL passes = bolts.boltOk[side] != 0;
        f.WriteEquation(kExplanationMargin, "　 ＝ " +
                                                AtMostValueFigure(bolts.boltShearStress[side], g_DesignConditions.tauA,
                                                                  passes, 1) +
                                                (passes ? " ≦ τ_{a} ＝ " : " ＞ τ_{a} ＝ ") +
                                                AllowableStressFigure(g_DesignConditions.tauA, 0, 1) + " (" +
                                                g_UnitStressEq + ")");
        if (!passes) f.WriteText(kTextMargin, "よって危険である。");
    }
    f.BlankLines(1);
    f.WriteText(kPositionMargin, "  Ｐ@_{J  }：継手ボルトに作用するせん断力");
    f.WriteColumns(kPositionMargin, "  ｎ@_{   }：ボルト本数", kLegendValueColumn, CQorinFile::FormatInt("%5d", input.boltCount),
                   kLegendUnitColumn, " (本)");
    // The bolt area is held in the section area unit of the report; a bolt's area in cm² needs
    // two decimals (2.45) for the shear stress to follow from the printed numbers.
    f.WriteColumns(kPositionMargin, "  Ａ@_{b  }：ボルト１本の有効断面積", kLegendValueColumn,
                   CQorinFile::FormatValue(IsSI() ? "%5.1lf" : "%5.2lf", input.boltArea), kLegendUnitColumn, " (" + g_UnitAreaText + "/本)");
}

// Rows of joint positions printed for a side: the entered joints split over the four sides.
int PositionRows(int side)
{
    switch (g_JointCount) {
    case 4: return 2;
    case 6: return side == 0 ? 4 : 2;
    case 8: return 4;
    default: return 0;
    }
}

}  // namespace

// indent and tableMargin are unused: the table always goes out at margin 8 and the function always
// returns 0. It reads s_side, so the caller must set it first.
int WriteJointPositionTable(CQorinFile& f, int /*indent*/, int /*tableMargin*/, int section)
{
    const int side = s_side;
    // For example, six joints give 4 rows on the long side and 2 on the short side, matching how
    // the input table fills its width column.
    const int rows = PositionRows(side);
    const int widths[3] = {5, 16, 16};
    f.BeginTable(widths, 3, 3 + rows);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    for (int t = 3; t <= 2 + rows; ++t) f.SetRowRule(t, -1, -1);
    SetCentredCell(f, 0, 1, "ｉ");
    SetCentredCell(f, 1, 0, "長さ方向");
    SetCentredCell(f, 1, 1, "Ｘ@_{i}");
    SetCentredCell(f, 1, 2, "(" + g_UnitLength + ")");
    SetCentredCell(f, 2, 0, "曲げモーメント");
    SetCentredCell(f, 2, 1, "Ｍ@_{i}");
    SetCentredCell(f, 2, 2, "(" + g_UnitMomentPerLength + ")");
    const double* positions = side == 0 ? g_JointPositionsLong : g_JointPositionsShort;
    const JointPlateCheck& check = g_JointPlateChecks[section];
    // The positions and their moments are parallel arrays chosen by the same side, so row i pairs
    // position i with moment i.
    const double* moments = side == 0 ? check.longSideMoments : check.shortSideMoments;
    for (int i = 0; i < rows; ++i) {
        SetCentredCell(f, 0, 3 + i, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, 3 + i, CQorinFile::FormatValue("%6.1lf", positions[i]));
        SetCentredCell(f, 2, 3 + i, CQorinFile::FormatValue("%9.3lf", moments[i]));
    }
    f.WriteTable(8, -1, -1, 1);
    f.BlankLines(1);
    return 0;
}

void WriteJointChapter(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(2, 1, "継手部");
    WriteRingSections(f, columns, [&](int j) {
        f.BlankLines(1);
        f.WriteText(kTextMargin, "(１) 継手位置");
        // The figure is passed a width of 5, a margin of 10 and a leading of 6.
        WriteFixedFigure(f, "Tugite.dxf", 5, 10, 6);
        // The loop counter is s_side itself, so WriteSidePosition and the position table it calls
        // see the side being written.
        for (s_side = 0; s_side < 2; ++s_side) WriteSidePosition(f, columns, j);
        WriteForceLegend(f, j);
        WriteBolts(f, j);
    });
}
