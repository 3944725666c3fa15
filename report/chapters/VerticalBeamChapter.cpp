/*
 * Writes the vertical-beam chapter. For each construction step that IsReportedStep accepts,
 * WriteStep prints the excavation depth, a drawn figure, the load table, notes on supports sharing
 * a level, the span moment table, the formulas for the span with the largest moment, and the
 * bending check of the member. The step being written is held in s_step. The public table writers
 * read it through Beam(), so they show the chapter's current step only while its loop has set it,
 * and step index 0 otherwise. Span and load-piece indices taken from stored results are clamped
 * before they index the result's arrays.
 */
#include "report/chapters/VerticalBeamChapter.h"

#include <algorithm>

#include "calc/MemberLayout.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/FixedFigure.h"
#include "report/chapters/MemberChapterText.h"

namespace {

// The construction step being written; the table writers read it.
int s_step = 0;

// s_step is used without a bounds check, so it must name a stored step.
const VerticalBeamResult& Beam() { return g_VerticalBeamResults[s_step]; }

// Spans of a stored result, kept within its table.
int SpanCount(const VerticalBeamResult& r) { return std::clamp(r.spanCount, 0, kMaxVerticalBeamSpans); }

// The span with the largest moment, kept within the spans there are.
int MaxSpan(const VerticalBeamResult& r) { return std::clamp(r.maxMomentSpan, 0, std::max(SpanCount(r) - 1, 0)); }

// The load piece holding a span's extreme, kept within its table.
int MaxPiece(const VerticalBeamSpan& span) { return std::clamp(span.extremePart, 0, kMaxSpanParts - 1); }

// Point 0 is the beam's top end; point j from 1 on is support j - 1, where the reactions are.
double PointReaction(const VerticalBeamResult& r, int point) { return point >= 1 ? r.supportReactions[point - 1] : 0.0; }

// Six columns: point number, pressure, "×", coefficient, load and reaction, over three header rows
// (names, symbols, units). `rows` includes those header rows. There are no rules at columns 2 and
// 3, so pressure × coefficient reads as one product. Every data row from row 3 is ruled.
void BeginLoadTable(CQorinFile& f, int rows)
{
    const int widths[6] = {5, 12, 5, 12, 12, 12};
    f.BeginTable(widths, 6, rows);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(4, -1, -1);
    f.SetColumnRule(5, -1, -1);
    for (int r = 3; r < rows; ++r) f.SetRowRule(r, -1, -1);
    SetCentredCell(f, 1, 0, "側圧");
    SetCentredCell(f, 3, 0, "係数");
    SetCentredCell(f, 4, 0, "荷重強度");
    SetCentredCell(f, 5, 0, "支点反力");
    SetCentredCell(f, 1, 1, "ｐ@_{h}");
    SetCentredCell(f, 3, 1, "Ｒ@_{max}");
    SetCentredCell(f, 4, 1, "Ｐ@_{i}");
    SetCentredCell(f, 5, 1, "Ｒ@_{si}");
    // The coefficient column has no unit cell.
    SetCentredCell(f, 1, 2, g_UnitPressureText);
    SetCentredCell(f, 4, 2, g_UnitLineLoad);
    SetCentredCell(f, 5, 2, g_UnitForce);
}

// The pressure and line load are read at the point's own index. The reaction comes from
// PointReaction, which returns 0 for point 0.
void SetLoadRow(CQorinFile& f, int row, int point, BOOL topEndHasNoReaction)
{
    const VerticalBeamResult& r = Beam();
    SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", point));
    SetCentredCell(f, 1, row, CQorinFile::FormatValue("%7.3lf", r.pointPressures[point]));
    SetCentredCell(f, 2, row, "×");
    // The coefficient is the same in every step.
    SetCentredCell(f, 3, row, CQorinFile::FormatValue("%9.6lf", g_VerticalBeamResults[0].loadWidth));
    SetCentredCell(f, 4, row, CQorinFile::FormatValue("%9.3lf", r.lineLoads[point]));
    const double reaction = PointReaction(r, point);
    // Dashes appear only in the from-top table, and only where the reaction is exactly 0.0. That
    // is always true of point 0, and also of any support stored with a zero reaction. The plain
    // table prints a zero as a number.
    SetCentredCell(f, 5, row,
                   topEndHasNoReaction && reaction == 0.0 ? CString("--------") : CQorinFile::FormatValue("%9.3lf", reaction));
}

void EndTable(CQorinFile& f, int margin)
{
    f.WriteTable(margin, -1, -1, 1);
    f.BlankLines(1);
}

// A note under the load table for each level that two or more supports share: the beam stands
// on the level as on one support, and the reaction printed beside each of them is the whole
// reaction of the level, which each must carry.
void WriteSharedLevelNotes(CQorinFile& f, int margin)
{
    // Runs of consecutive supports at the same depth are grouped. Each run is compared with its
    // first point, not point to point. Example with 3 spans (last = 4) and depths 2.0, 3.5, 3.5,
    // 5.0 at points 1 to 4: p = 1 stops at once, p = 2 extends q to 3, so one note names "2・3",
    // then p = 4 ends the loop.
    const VerticalBeamResult& r = Beam();
    const int last = SpanCount(r) + 1;  // depth points 1 .. last are the supports
    for (int p = 1; p < last;) {
        int q = p;
        while (q < last && IsSameLevel(r.pointDepths[q + 1], r.pointDepths[p])) ++q;
        if (q > p) {
            CString points = CQorinFile::FormatInt("%d", p);
            for (int k = p + 1; k <= q; ++k) points += "・" + CQorinFile::FormatInt("%d", k);
            f.WriteText(margin, "注）支点 " + points + " は同じ深度にあるため、それぞれがその深度の支点反力を全て受けるものとする。");
        }
        p = q + 1;
    }
}

void WriteSpanText(CQorinFile& f, int margin, int span)
{
    // Span k lies between supports k + 1 and k + 2, so span 0 prints "( 1 ～ 2 )".
    f.WriteText(margin, "区間 ｉ～ｊ" + CQorinFile::FormatInt("( %d ～ ", span + 1) + CQorinFile::FormatInt("%d )", span + 2));
}

// The overhanging span gets a fixed figure and the maximum-moment formula for each direction of
// the sloping load. No values are filled in.
void WriteCantilever(CQorinFile& f, int span)
{
    WriteSpanText(f, 11, span);
    WriteFixedFigure(f, "beam.dxf", 10, 11, 6);
    f.WriteText(11, "右下がりの荷重の場合");
    f.WriteEquation(16, "Ｍ_{max} ＝ -Ｐ_{2}･ｂ(Ｌ－(ａ＋@frac{ｂ}{2}))-@frac{(Ｐ_{1}-Ｐ_{2})･ｂ}{6}(3Ｌ－3ａ－ｂ)");
    f.WriteText(11, "左下がりの荷重の場合");
    f.WriteEquation(16, "Ｍ_{max} ＝ -Ｐ_{1}･ｂ(Ｌ－(ａ＋@frac{ｂ}{2}))-@frac{(Ｐ_{2}-Ｐ_{1})･ｂ}{6}(3Ｌ－3ａ－2ｂ)");
    f.BlankLines(1);
}

// maxCase chooses the expression for the extreme's position: 1 and 2 are the two roots of the
// shear quadratic, 3 is -c/b, 4 the start and 5 the end of the span. Any other value writes no
// position line, and the rest is printed unchanged.
void WritePolynomials(CQorinFile& f, const ChapterColumns& columns, int span, int maxCase)
{
    f.WriteEquation(kEquationMargin, "Ｐ_{(x)} ＝ ａｘ^{ } ＋ ｂ ");
    f.WriteEquation(kEquationMargin, "Ｓ_{(x)} ＝ ａｘ^{2} ＋ ｂｘ^{ } ＋ ｃ");
    static const char* const kPositions[5] = {"ｘ_{   } ＝ @frac{－ｂ＋@sqrt{ｂ^{2}－4ａｃ}}{2ａ}",
                                              "ｘ_{   } ＝ @frac{－ｂ－@sqrt{ｂ^{2}－4ａｃ}}{2ａ}", "ｘ_{   } ＝ －@frac{c}{ｂ}",
                                              "ｘ_{   } ＝（始点）", "ｘ_{   } ＝（終点）"};
    if (maxCase >= 1 && maxCase <= 5) f.WriteEquation(kEquationMargin, kPositions[maxCase - 1]);
    f.WriteEquation(kEquationMargin, "Ｍ_{(x)} ＝ ａｘ^{3} ＋ ｂｘ^{2} ＋ ｃｘ ＋ ｄ");
    f.BlankLines(1);
    WriteSpanText(f, columns.indent, span);
    WriteBeamPolynomialTable(f, columns.indent);
}

void WriteStep(CQorinFile& f, const ChapterColumns& columns, int step)
{
    const VerticalBeamResult& r = Beam();
    WriteStepLine(f, columns, step);
    f.WriteText(columns.indent, CQorinFile::FormatValue("施工深度　%6.3lf m", g_ConstructionSteps[step].excavationDepth));
    f.BlankLines(1);

    // Step 0 is drawn as "Tatebarizu1.dxf". An empty returned path makes WriteFigureOrNotice write
    // the notice instead of the figure.
    const CString figure = CQorinFile::FormatInt("Tatebarizu%d.dxf", step + 1);
    const CString written = DrawVerticalBeamFigure(f.GetOutputFolder(), figure, step);
    WriteFigureOrNotice(f, !written.IsEmpty(), figure, 22, 5, 6);
    f.BlankLines(1);

    f.WriteText(columns.indent, "(１) 荷重強度");
    // A beam that starts above its first support gets the from-top table, with its extra row for
    // point 0.
    if (r.hasTopOverhang != 0) WriteBeamLoadTableFromTop(f, columns.indent);
    else WriteBeamLoadTable(f, columns.indent);
    WriteSharedLevelNotes(f, columns.indent);

    f.PageFeed(1);
    f.WriteText(columns.indent, "(２) 断面力の検討");
    WriteBeamSpanMomentTable(f, columns.indent);
    f.WriteText(kEquationMargin, "従って最大断面力は、下記のようになる");
    // The clamp keeps k a valid index even when spanCount is 0 or the stored index is out of
    // range. In those cases it falls back to span 0 or the last span.
    const int k = MaxSpan(r);
    const VerticalBeamSpan& span = r.spans[k];
    // extremeKind -1 marks the overhanging span. Every other value goes to WritePolynomials.
    if (span.extremeKind == -1) WriteCantilever(f, k);
    else WritePolynomials(f, columns, k, span.extremeKind);

    f.WriteText(kEquationMargin, "曲げモーメント　　　　　　　　" + CQorinFile::FormatValue("Ｍ@_{Smax} ＝ %.3lf", r.maxMoment) +
                                     " (" + g_UnitMoment + ")");
    f.WriteText(kEquationMargin, "支点反力　　　　　      　　　" + CQorinFile::FormatValue("Ｒ@_{Smax} ＝ %.3lf", r.maxReaction) +
                                     " (" + g_UnitForce + ")");
    f.BlankLines(1);

    f.WriteText(columns.indent, "（３）断面の決定");
    f.WriteText(kEquationMargin, MemberSentence(g_VerticalBeamSection, 1));
    f.WriteText(kEquationMargin, "従って縦梁の発生応力度σ@_{s}は");
    // When no steel section is loaded, the check is given a modulus of 0.0.
    const SteelSection* member = LoadedSteelSection(g_VerticalBeamSection);
    // The stress shown is that of span k, chosen as above. The verdict is the stored r.ok.
    WriteMemberBendingCheck(f, "Ｍ_{smax}", r.maxMoment, member ? member->modulus : 0.0, span.stress, r.ok != 0, 11,
                            "Ｚ　：鋼材の断面係数");
}

}  // namespace

// Three header rows and then spans + 1 support points. Point p goes to row 2 + p, so point 1 is on
// row 3.
void WriteBeamLoadTable(CQorinFile& f, int margin)
{
    const int spans = SpanCount(Beam());
    BeginLoadTable(f, 3 + spans + 1);
    for (int point = 1; point <= spans + 1; ++point) SetLoadRow(f, 2 + point, point, FALSE);
    EndTable(f, margin);
}

// One row more than the plain table: point p goes to row 3 + p. With 2 spans, points 0 to 3 fill
// rows 3 to 6 of a 7-row table.
void WriteBeamLoadTableFromTop(CQorinFile& f, int margin)
{
    const int spans = SpanCount(Beam());
    BeginLoadTable(f, 3 + spans + 2);
    for (int point = 0; point <= spans + 1; ++point) SetLoadRow(f, 3 + point, point, TRUE);
    EndTable(f, margin);
}

// Span k goes to row 3 + k, labelled "k+1～k+2", so the table has 3 + spans rows.
void WriteBeamSpanMomentTable(CQorinFile& f, int margin)
{
    const VerticalBeamResult& r = Beam();
    const int spans = SpanCount(r);
    const int widths[3] = {12, 24, 12};
    f.BeginTable(widths, 3, 3 + spans);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    for (int row = 3; row <= 2 + spans; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 1, 0, "支点間曲げモーメント");
    SetCentredCell(f, 2, 0, "極値位置");
    SetCentredCell(f, 0, 1, "ｉ～ｊ");
    SetCentredCell(f, 1, 1, "Ｍ@_{s}");
    SetCentredCell(f, 2, 1, "Ｘ@_{s}");
    SetCentredCell(f, 1, 2, "(" + g_UnitMoment + ")");
    SetCentredCell(f, 2, 2, "（m）");
    for (int k = 0; k < spans; ++k) {
        SetCentredCell(f, 0, 3 + k, CQorinFile::FormatInts2("%d～%d", k + 1, k + 2));
        SetCentredCell(f, 1, 3 + k, CQorinFile::FormatValue("%9.3lf", r.spans[k].extremeMoment));
        SetCentredCell(f, 2, 3 + k, CQorinFile::FormatValue("%6.3lf", r.spans[k].extremePosition));
    }
    EndTable(f, margin);
}

// Writes the coefficients of the load piece MaxPiece picks, within the span MaxSpan picks.
void WriteBeamPolynomialTable(CQorinFile& f, int margin)
{
    const VerticalBeamResult& r = Beam();
    const VerticalBeamSpan& span = r.spans[MaxSpan(r)];
    const int p = MaxPiece(span);
    const int widths[5] = {12, 12, 12, 12, 12};
    f.BeginTable(widths, 5, 4);
    for (int c = 1; c <= 4; ++c) f.SetColumnRule(c, -1, -1);
    for (int row = 1; row <= 4; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 1, 0, "ａ");
    SetCentredCell(f, 2, 0, "ｂ");
    SetCentredCell(f, 3, 0, "ｃ");
    SetCentredCell(f, 4, 0, "ｄ");
    SetCentredCell(f, 0, 1, "Ｐ@_{x}");
    SetCentredCell(f, 0, 2, "Ｓ@_{x}");
    SetCentredCell(f, 0, 3, "Ｍ@_{x}");
    // Polynomials hold x³, x², x, 1: the load is linear, the shear quadratic, the moment cubic.
    for (int c = 1; c <= 4; ++c) {
        SetCentredCell(f, c, 1, c <= 2 ? CQorinFile::FormatValue("%9.3lf", span.loadPolys[p][1 + c]) : CString("-----"));
        SetCentredCell(f, c, 2, c <= 3 ? CQorinFile::FormatValue("%9.3lf", span.shearPolys[p][c]) : CString("-----"));
        SetCentredCell(f, c, 3, CQorinFile::FormatValue("%9.3lf", span.momentPolys[p][c - 1]));
    }
    EndTable(f, margin);
}

void WriteVerticalBeamChapter(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(1, 0, "縦梁の設計");
    f.WriteText(columns.indent, "縦梁は腹起しに支持された単純梁、及び張り出し梁として設計する");
    f.WriteText(columns.indent, "また、計算は外枠材の最大支点反力（Ｒ@_{max}）を受ける縦梁について考慮する");
    // A page feed goes before every reported step except the first.
    int printed = 0;
    for (int step = 0; step < ConstructionStepCount(); ++step) {
        if (!IsReportedStep(step)) continue;
        if (printed++ > 0) f.PageFeed(1);
        f.BlankLines(1);
        // Set before WriteStep because the table writers it calls read the step through Beam().
        s_step = step;
        WriteStep(f, columns, step);
    }
    // Resetting to 0 leaves the public table writers on the first step outside this loop.
    s_step = 0;
}
