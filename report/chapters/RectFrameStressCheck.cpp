// The section-force figure and "応力度照査" of the rectangular frame: per outer-frame section
// the section forces (coefficient × the section's pressure, as stored), the maximum forces of
// the short and the long side and the interaction checks of both sides.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/CheckSide.h"
#include "report/chapters/InteractionChecks.h"
#include "report/chapters/RectFrameBlocks.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/SlopeDeflectionText.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

// ForceLine holds one printed line: a label, a coefficient of the pressure, the stored result, and
// that result's format.
struct ForceLine {
    LPCTSTR label;
    double coefficient;
    double value;
    LPCTSTR valueFormat;
    BOOL force;  // a force (line load) rather than a moment
};

// Prints "label coefficient×pressure ＝ value (unit)". The value is the stored one and is not
// recomputed from the coefficient and the pressure. The force flag picks the line-load unit, and
// otherwise the moment unit is used.
void WriteForceLine(CQorinFile& f, double ph, const ForceLine& line)
{
    f.WriteEquation(kEquationMargin, line.label + V("%.4lf", line.coefficient) + "×" + V("%.3lf", ph) + "  ＝ " +
                                         V(line.valueFormat, line.value) + " (" +
                                         (line.force ? g_UnitLineLoad : g_UnitMomentPerLength) + ")");
}

void WriteSectionForces(CQorinFile& f, int n, int i)
{
    const double ph = g_FrameDesignPressures[i];
    const OuterFrameResult& r = g_OuterFrameResults[i];
    if (n == 0) {
        const double* K = g_ClosedFormFrameTerms;
        const ClosedFormFrameForces& c = g_ClosedFormFrameForces[i];
        // The closed-form case prints three moments and two axial forces, pairing K[0..4] with the
        // section's stored forces.
        const ForceLine lines[5] = {
            {"Ｍ_{a　 } ＝ ", K[0], c.momentA, "%.3lf", FALSE},
            {"Ｍ_{b　 } ＝ ", K[1], c.momentB, "%.3lf", FALSE},
            {"Ｍ_{c　 } ＝ ", K[2], c.momentC, "%.3lf", FALSE},
            {"Ｎ_{b～a} ＝ ", K[3], c.axialForce1, "%.3lf", TRUE},
            {"Ｎ_{b～c} ＝ ", K[4], c.axialForce2, "%.3lf", TRUE},
        };
        for (const ForceLine& line : lines) WriteForceLine(f, ph, line);
        return;
    }
    // Beam counts other than 0, 1 or 2 print no section forces.
    if (n != 1 && n != 2) return;
    const double* T = g_SlopeDeflectionTerms;
    const SlopeDeflectionResult& R = g_SlopeDeflectionResults[i];
    // For moments, the coefficient T[k] and the value SlopeResultValue(R, k) share the same index
    // k.
    auto moment = [&](LPCTSTR label, int k) {
        WriteForceLine(f, ph, {label, T[k], SlopeResultValue(R, k), "%.3lf", FALSE});
    };
    // For axial forces, the coefficient index and the value are given separately; the values come
    // from the section's side axial forces and are printed with four decimals.
    auto axial = [&](LPCTSTR label, int k, double value) { WriteForceLine(f, ph, {label, T[k], value, "%.4lf", TRUE}); };
    const double shortAxial = r.sideAxialForce[0];
    const double longAxial = r.sideAxialForce[1];
    // In the symmetric case the half frame is enough: three nodal moments, two span moments and
    // the two axial forces.
    if (IsSymmetricRectFrame()) {
        moment("Ｍ_{1,0} ＝ ", 10);
        moment("Ｍ_{1,2} ＝ ", 11);
        moment("Ｍ_{2,1} ＝ ", 12);
        moment("Ｍ_{1～0} ＝ ", 47);
        moment("Ｍ_{1～2} ＝ ", 48);
        axial("Ｎ_{短辺} ＝ ", 63, shortAxial);
        axial("Ｎ_{長辺} ＝ ", 62, longAxial);
        return;
    }
    moment("Ｍ_{1,0} ＝ ", 10);
    moment("Ｍ_{1,2} ＝ ", 11);
    moment("Ｍ_{2,1} ＝ ", 12);
    moment("Ｍ_{2,3} ＝ ", 13);
    // Only one beam per side has the far-corner ends 3,2 and 3,4. With two beams the list stops at
    // M_{2,3}, because the middle span is printed from one end.
    if (n == 1) {
        moment("Ｍ_{3,2} ＝ ", 14);
        moment("Ｍ_{3,4} ＝ ", 15);
    }
    moment("Ｍ_{1～0} ＝ ", 47);
    moment("Ｍ_{1～2} ＝ ", 48);
    moment("Ｍ_{2～3} ＝ ", 49);
    if (n == 1) {
        moment("Ｍ_{3～4} ＝ ", 50);
        axial("Ｎ_{短辺} ＝ ", 63, shortAxial);
        axial("Ｎ_{長辺} ＝ ", 62, longAxial);
    } else {
        // With two beams the axial lines are labelled by span and printed long side first, but
        // they use the same indices 62 and 63 as before.
        axial("Ｎ_{1～2} ＝ ", 62, longAxial);
        axial("Ｎ_{1～0} ＝ ", 63, shortAxial);
    }
}

void WriteMaximumForces(CQorinFile& f, int i)
{
    const OuterFrameResult& r = g_OuterFrameResults[i];
    const CString moment = InParentheses(g_UnitMomentPerLength);
    const CString force = InParentheses(g_UnitLineLoad);
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "従って最大断面力は、下記のようになる。");
    // Index 0 of the side arrays is the short side and index 1 the long side. Moments are printed
    // with five decimals and axial forces with three.
    f.WriteColumns(kEquationMargin, "曲げモーメント(短辺)", 45, "Ｍ@_{max} ＝ " + V("%.5lf", r.sideMoment[0]), 65, moment);
    f.WriteColumns(20, "(長辺)", 43, "Ｍ@_{max} ＝ " + V("%.5lf", r.sideMoment[1]), 63, moment);
    f.WriteColumns(kEquationMargin, "軸力", 22, "(短辺)", 45, "Ｎ@_{max} ＝ " + V("%.3lf", r.sideAxialForce[0]), 65, force);
    f.WriteColumns(20, "(長辺)", 43, "Ｎ@_{max} ＝ " + V("%.3lf", r.sideAxialForce[1]), 63, force);
}

}  // namespace

void WriteRectFrameStressCheck(CQorinFile& f, const ChapterColumns& columns, int n)
{
    f.BlankLines(1);
    f.WriteHeading(3, 6, "断面力図");
    const CString written = DrawRectFrameMomentFigure(f.GetOutputFolder(), "KukeiDanmenryokuzu.dxf");
    WriteFigureOrNotice(f, !written.IsEmpty(), "KukeiDanmenryokuzu.dxf", 15, 10, 6);
    // The check section starts on a new page, and each outer-frame section after the first gets
    // its own page.
    f.PageFeed(1);
    f.WriteHeading(3, 6, "応力度照査");
    for (int i = 0; i < OuterFrameSectionCount(); ++i) {
        if (i > 0) f.PageFeed(1);
        f.WriteColumns(columns.indent, SectionDepthText(i), 16,
                       "（ｐ@_{h}＝" + V("%.3lf　", g_FrameDesignPressures[i]) + g_UnitPressureText + " ）");
        WriteSectionForces(f, n, i);
        WriteMaximumForces(f, i);
        f.BlankLines(1);
        // The short side is checked before the long side. The reinforcement check is added only
        // when the section has a ring section, that is, when ringSection is not −1.
        for (int side : {CheckSide::Short, CheckSide::Long}) {
            WriteLinerPlateCheck(f, columns, i, side);
            if (g_OuterFrames[i].ringSection != -1) WriteReinforcementCheck(f, columns, i, side);
        }
    }
}
