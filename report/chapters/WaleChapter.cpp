/*
 * Writes the wale chapter. For each reported step, every installed strut level gets the load
 * derivation, a drawn figure, the reaction table, the reactions at the strut positions, the
 * support moments, the largest forces and the bending check. s_step and s_level select the
 * g_WaleResults record that the public table writers read through Wale(). The chapter's loop sets
 * them before each level and resets both to 0 afterwards. Beam and strut counts are clamped before
 * they size the tables.
 */
#include "report/chapters/WaleChapter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "calc/MemberLayout.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/MemberChapterText.h"

namespace {

// All tables use this margin, whatever the chapter's indent.
constexpr int kTableMargin = 10;

// The step and strut level being written; the table writers read them.
int s_step = 0;
int s_level = 0;

// Neither index is bounds-checked here, so both must name a stored record.
const WaleResult& Wale() { return g_WaleResults[s_step][s_level]; }

// The clamp keeps a negative stored count from giving a negative row count: it becomes an empty
// table.
int BeamCount() { return std::clamp(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide); }
int StrutCount() { return std::clamp(g_StrutsInPlan, 0, kMaxStrutsInPlan); }

// The design pressure of the outer-frame section whose reactions the wales took.
double ReferencePressure()
{
    // Indexes the design pressures with the section that WaleReferenceSection picks from the
    // outer-frame results.
    return g_FrameDesignPressures[WaleReferenceSection(g_OuterFrameCount, g_OuterFrameResults)];
}

// A table of n data rows with three header rows: names, symbols, units.
void BeginWaleTable(CQorinFile& f, std::initializer_list<int> widths, int n)
{
    // The list is copied into a vector, which gives BeginTable a pointer to the widths and gives
    // the column count.
    const std::vector<int> w(widths);
    const int columns = static_cast<int>(w.size());
    f.BeginTable(w.data(), columns, 3 + n);
    for (int c = 1; c < columns; ++c) f.SetColumnRule(c, -1, -1);
    for (int r = 3; r <= 2 + n; ++r) f.SetRowRule(r, -1, -1);
    // Rows are numbered 1 to n in column 0, starting below the three header rows.
    for (int i = 0; i < n; ++i) SetCentredCell(f, 0, 3 + i, CQorinFile::FormatInt("%2d", i + 1));
}

void EndWaleTable(CQorinFile& f)
{
    f.WriteTable(kTableMargin, -1, -1, 1);
    f.BlankLines(1);
}

// A table of one value per row ("%9.3lf"): title, row symbol, symbol and unit over the values.
void WriteWaleColumnTable(CQorinFile& f, LPCTSTR title, LPCTSTR index, LPCTSTR symbol, const CString& unit, int n,
                          const double* values)
{
    BeginWaleTable(f, {5, 24}, n);
    SetCentredCell(f, 1, 0, title);
    SetCentredCell(f, 0, 1, index);
    SetCentredCell(f, 1, 1, symbol);
    SetCentredCell(f, 1, 2, "(" + unit + ")");
    // `values` must hold at least n entries.
    for (int i = 0; i < n; ++i) SetCentredCell(f, 1, 3 + i, CQorinFile::FormatValue("%9.3lf", values[i]));
    EndWaleTable(f);
}

void WriteLevel(CQorinFile& f, const ChapterColumns& columns, int step, int level)
{
    const WaleResult& w = Wale();
    // When StrutLevelOf finds no level, the member sentence below gets section -1 and a count of
    // 1.
    const WaleStrutLevel* row = StrutLevelOf(w.level);
    // Each level after the first of its step starts on a new page.
    if (level > 0) f.PageFeed(1);
    f.BlankLines(1);
    f.WriteText(columns.indent, LevelDepthText(step, level));
    f.BlankLines(1);
    f.WriteText(columns.indent, "（１）荷重強度");
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "腹起しの受ける荷重は、外枠材の最大支点反力（Ｒ@_{max}）に対する各支点反力（Ｒ@_{i}）の");
    f.WriteText(kEquationMargin, "比に、縦梁の支点反力（Ｒ@_{si}）を乗じた値とする。");
    f.BlankLines(1);

    // Step 0, level 1 is drawn as "ZuHaraokosi1-2.dxf".
    const CString figure = CQorinFile::FormatInts2("ZuHaraokosi%d-%d.dxf", step + 1, level + 1);
    const CString written = DrawWaleFigure(f.GetOutputFolder(), figure, step, level);
    WriteFigureOrNotice(f, !written.IsEmpty(), figure, 15, 15, 6);
    f.BlankLines(1);

    // R_max is printed as a multiple of P_h: the reference reaction divided by the reference
    // pressure. This is the same scaling the reaction table applies to each R_i.
    f.WriteEquation(kEquationMargin, "Ｐ_{Li} ＝ @frac{Ｒ_{i}}{Ｒ_{max}}･Ｒ_{si}" +
                                         CQorinFile::FormatValues2(" ＝ @frac{Ｒ_{i}}{%.4lf×Ｐ_{h}}×%.3lf",
                                                                   SafeRatio(w.referenceReaction, ReferencePressure()),
                                                                   w.verticalBeamReaction));
    f.BlankLines(1);
    WriteWaleReactionTable(f);
    f.PageFeed(1);

    f.WriteText(columns.indent, "（２）断面力の検討");
    WriteWaleStrutReactionTable(f);
    WriteWaleSupportMomentTable(f);
    f.WriteText(kEquationMargin, "従って最大断面力は、下記のようになる");
    f.WriteColumns(kEquationMargin, "曲げモーメント", 50,
                   "Ｍ@_{Lmax} ＝ " + CQorinFile::FormatValue("%6.3lf", w.maxMoment) + " (" + g_UnitMoment + ")");
    f.WriteColumns(kEquationMargin, "支点反力", 50,
                   "Ｒ@_{Lmax} ＝ " + CQorinFile::FormatValue("%6.3lf", w.maxReaction) + " (" + g_UnitForce + ")");
    f.BlankLines(1);

    f.WriteText(columns.indent, "（３）断面の決定");
    f.WriteText(kEquationMargin, MemberSentence(row ? row->waleSection : -1, row ? row->waleCount : 1));
    f.WriteText(kEquationMargin, "従って腹起しの発生応力度σ@_{s}は");
    WriteMemberBendingCheck(f, "Ｍ_{Lmax}", w.maxMoment, w.sectionModulus, w.stress, w.ok != 0, 10, " Ｚ　：鋼材の断面係数");
}

}  // namespace

// Returns 0 when |x| is below kZeroDivisor, so a zero pressure prints 0.0000×P_h instead of
// dividing by zero.
double SafeRatio(double a, double x) { return std::fabs(x) < kZeroDivisor ? 0.0 : a / x; }

void WriteWaleReactionTable(CQorinFile& f)
{
    const WaleResult& w = Wale();
    const int n = BeamCount();
    BeginWaleTable(f, {5, 18, 16}, n);
    SetCentredCell(f, 1, 0, "縦梁の支点反力");
    SetCentredCell(f, 2, 0, "荷重強度");
    SetCentredCell(f, 0, 1, "ｉ");
    SetCentredCell(f, 1, 1, "Ｒ@_{i}");
    SetCentredCell(f, 2, 1, "Ｐ@_{Li}");
    SetCentredCell(f, 1, 2, "(" + g_UnitForce + ")");
    SetCentredCell(f, 2, 2, "(" + g_UnitForce + ")");
    for (int i = 0; i < n; ++i) {
        SetCentredCell(f, 1, 3 + i,
                       CQorinFile::FormatValue("%9.4lf×Ｐ@_{h}", SafeRatio(w.frameReactions[i], ReferencePressure())));
        SetCentredCell(f, 2, 3 + i, CQorinFile::FormatValue("%9.3lf", w.loads[i]));
    }
    EndWaleTable(f);
}

void WriteWaleStrutReactionTable(CQorinFile& f)
{
    // One row per strut in plan, from the clamped strut count.
    WriteWaleColumnTable(f, "切梁位置の支点反力", "ｉ", "Ｒ@_{Li}", g_UnitForce, StrutCount(), Wale().strutReactions);
}

void WriteWaleSupportMomentTable(CQorinFile& f)
{
    // One row per vertical beam, from the clamped beam count.
    WriteWaleColumnTable(f, "支点曲げモーメント", "ｊ", "Ｍ@_{Lj}", g_UnitMoment, BeamCount(), Wale().loadMoments);
}

void WriteWaleChapter(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(1, 0, "腹起しの設計");
    f.BlankLines(1);
    f.WriteText(columns.indent,
                CString("腹起しは切梁に支持された") + (g_VerticalBeamLayout == 0 ? "単純梁" : "連続梁") + "として設計する。");
    WriteReportedSteps(f, columns, [&](int step) {
        // The step is set once per step and the level before each WriteLevel, because the table
        // writers read both.
        s_step = step;
        for (int level = 0; level < InstalledLevelCount(step); ++level) {
            s_level = level;
            WriteLevel(f, columns, step, level);
        }
    });
    s_step = 0;
    s_level = 0;
}
