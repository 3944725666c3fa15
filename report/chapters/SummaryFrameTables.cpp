// The outer-frame tables of the summary: buckling, bending and compression, the judgement
// values of an oval frame judged with its axial force, and the section forces of a rectangular
// frame. One row per outer-frame section; the first five columns name the section.
#include <vector>

#include "calc/Enums.h"
#include "calc/MemberRules.h"
#include "calc/CircularBendingStress.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/SummaryCells.h"
#include "report/chapters/SummaryChapter.h"

namespace {

constexpr int kMargin = 8;
constexpr int kHeaderRows = 4;

// Layout A names the liner plate and ring in one header row each (buckling, bending,
// compression); layout B gives them two (judgement, frame forces).
enum class Layout { A, B };

struct FrameTable {
    LPCTSTR title;
    std::vector<int> widths;
    std::vector<int> columnRules;  // (column, firstRow) pairs, each to the last row
    std::vector<int> headerRules;  // (row, firstColumn, endColumn) triples
    Layout layout;
    LPCTSTR thicknessFormat;
};

void BeginFrameTable(CQorinFile& f, const FrameTable& t)
{
    const int columns = static_cast<int>(t.widths.size());
    BeginSummaryTable(f, kMargin, t.title, t.widths.data(), columns, kHeaderRows, OuterFrameSectionCount());
    for (size_t i = 0; i + 1 < t.columnRules.size(); i += 2) f.SetColumnRule(t.columnRules[i], t.columnRules[i + 1], -1);
    for (size_t i = 0; i + 2 < t.headerRules.size(); i += 3)
        f.SetRowRule(t.headerRules[i], t.headerRules[i + 1], t.headerRules[i + 2]);

    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 3, "(m)");
    SetCentredCell(f, 2, 3, "(mm)");
    SetCentredCell(f, 4, 3, "(m)");
    if (t.layout == Layout::A) {
        SetCentredCell(f, 1, 0, "深度", 1, 1);
        SetCentredCell(f, 2, 0, "ライナー");
        SetCentredCell(f, 2, 1, "板厚");
        SetCentredCell(f, 3, 0, "補強材", 4, 0);
        SetCentredCell(f, 3, 1, "呼称");
        SetCentredCell(f, 4, 1, "間隔");
    } else {
        SetCentredCell(f, 1, 0, "深度", 1, 2);
        SetCentredCell(f, 2, 0, "ライナー", 2, 1);
        SetCentredCell(f, 2, 2, "板厚");
        SetCentredCell(f, 3, 0, "補強材", 4, 1);
        SetCentredCell(f, 3, 2, "呼称");
        SetCentredCell(f, 4, 2, "間隔");
    }
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        const OuterFrame& frame = g_OuterFrames[k];
        const int row = kHeaderRows + k;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", k + 1));
        SetCentredCell(f, 1, row, CQorinFile::FormatValue("%6.3lf", frame.zBottom));
        SetCentredCell(f, 2, row, LinerPlateThicknessText(frame.linerPlate, t.thicknessFormat));
        if (frame.ringSection != -1) {
            SetCentredCell(f, 3, row, SteelHeightText(frame.ringSection, "H－%.0lf"));
            SetCentredCell(f, 4, row, CQorinFile::FormatValue("%.1lf", frame.ringPitch));
        }
    }
}

BOOL HasRing(int k) { return g_OuterFrames[k].ringSection != -1; }

const std::vector<int> kWideWidths = {5, 10, 9, 9, 8, 12, 12, 12, 12};
const std::vector<int> kNarrowWidths = {5, 10, 9, 9, 8, 12, 12};

// Header cells of a stress pair (occurring stress, allowable stress) under a member title.
void SetStressPairHeader(CQorinFile& f, int column, LPCTSTR member, LPCTSTR stress, LPCTSTR allowable)
{
    const CString unit = UnitCell(g_UnitStressText);
    SetCentredCell(f, column, 0, member, column + 1, 0);
    SetCentredCell(f, column, 1, "発生応力度");
    SetCentredCell(f, column, 2, stress);
    SetCentredCell(f, column, 3, unit);
    SetCentredCell(f, column + 1, 1, "許容応力度");
    SetCentredCell(f, column + 1, 2, allowable);
    SetCentredCell(f, column + 1, 3, unit);
}

// A stress against its allowable value, starred where it fails; on the bending table of a
// circular shaft a stress of a check that cannot be made reads 計算不可, starred, as its results
// page shows it.
CString StressCell(double stress, double allowable, bool uncomputable)
{
    if (uncomputable) return StarredFigure("計算不可", 6, false);
    return StarredValue("%6.1lf", "*%5.1lf", stress, stress <= allowable);
}

// The bending and the compression tables: the same grid over other stresses.
void WriteStressTable(CQorinFile& f, LPCTSTR title, bool axial)
{
    const FrameTable table = {title,
                              kWideWidths,
                              {1, -1, 2, -1, 3, -1, 4, 1, 5, -1, 6, 1, 7, -1, 8, 1},
                              {1, 2, -1, 2, 1, -1},
                              Layout::A,
                              axial ? "%.2lf" : "%.1lf"};
    BeginFrameTable(f, table);
    SetStressPairHeader(f, 5, "ライナー", "σ@_{L}", "σ@_{La}");
    SetStressPairHeader(f, 7, "補強材", "σ@_{H}", "σ@_{Ha}");
    const DesignConditions& dc = g_DesignConditions;
    const bool circularBending = !axial && g_ShaftShape == ShaftShape::Circular;
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        const OuterFrameResult& r = g_OuterFrameResults[k];
        const int row = kHeaderRows + k;
        // The bending check of a circular frame cannot be made at or past its ring's critical pressure.
        const auto uncomputable = [&](double stress) {
            return circularBending &&
                   IsUncomputableCircularBendingStress(stress, g_FrameDesignPressures[k], r.amplificationPressure);
        };
        const double plateStress = axial ? r.plateAxialStress : r.plateStress;
        SetCentredCell(f, 5, row, StressCell(plateStress, dc.sigmaLa, uncomputable(plateStress)));
        SetCentredCell(f, 6, row, AllowableStressFigure(dc.sigmaLa, 6, 1));
        if (!HasRing(k)) continue;
        const double ringStress = axial ? r.ringAxialStress : r.ringStress;
        SetCentredCell(f, 7, row, StressCell(ringStress, dc.sigmaHa, uncomputable(ringStress)));
        SetCentredCell(f, 8, row, AllowableStressFigure(dc.sigmaHa, 6, 1));
    }
    EndSummaryTable(f, kMargin);
}

// A member's judgement value, or, where its allowable compressive stress `symbol` is 0.0, that.
CString JudgementCell(LPCTSTR plain, const MemberCheck& check, LPCTSTR symbol)
{
    if (IsZeroAllowableStress(check.allowableCompression)) return ZeroDivisorCell(symbol);
    return StarredValue(plain, "*%6.3lf", check.ratio, check.ok != 0);
}

// The liner plate's and the ring's judgement value on one side.
void SetJudgementCells(CQorinFile& f, int column, int row, int k, const MemberCheck& plate, const MemberCheck& ring)
{
    SetCentredCell(f, column, row, JudgementCell("%7.3lf", plate, "σ@_{LNa}"));
    if (HasRing(k)) SetCentredCell(f, column + 1, row, JudgementCell("%6.3lf", ring, "σ@_{HNa}"));
}

}  // namespace

void WriteSummaryBucklingTable(CQorinFile& f)
{
    const FrameTable table = {"円形部の座屈の検討",
                              kNarrowWidths,
                              {1, -1, 2, -1, 3, -1, 4, 1, 5, -1, 6, -1},
                              {1, 2, 5, 2, 1, -1},
                              Layout::A,
                              "%.1lf"};
    BeginFrameTable(f, table);
    const CString unit = UnitCell(g_UnitPressureText);
    SetCentredCell(f, 5, 0, "許容外圧", 5, 1);
    SetCentredCell(f, 5, 2, "ｑ@_{a}");
    SetCentredCell(f, 5, 3, unit);
    SetCentredCell(f, 6, 0, "設計側圧", 6, 1);
    SetCentredCell(f, 6, 2, "ｐ@_{h}");
    SetCentredCell(f, 6, 3, unit);
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        const double qa = g_OuterFrameResults[k].bucklingPressure;
        const double ph = g_FrameDesignPressures[k];
        const bool carried = qa >= ph;
        const VerdictFigures figures = AtLeastFigures(qa, ph, carried, 3);
        SetCentredCell(f, 5, kHeaderRows + k, StarredFigure(figures.value, 9, carried));
        SetCentredCell(f, 6, kHeaderRows + k, StarredFigure(figures.limit, 9, true));
    }
    EndSummaryTable(f, kMargin);
}

void WriteSummaryBendingTable(CQorinFile& f) { WriteStressTable(f, "曲げ圧縮力の検討", false); }

void WriteSummaryCompressionTable(CQorinFile& f) { WriteStressTable(f, "圧縮力の検討", true); }

void WriteSummaryJudgementTable(CQorinFile& f)
{
    const FrameTable table = {"曲げ圧縮力の検討",
                              kNarrowWidths,
                              {1, -1, 2, -1, 3, -1, 4, 2, 5, -1, 6, 1},
                              {1, 5, -1, 2, 2, -1, 3, 1, -1},
                              Layout::B,
                              "%.2lf"};
    BeginFrameTable(f, table);
    SetCentredCell(f, 5, 0, "判定値", 6, 0);
    SetCentredCell(f, 5, 1, "ライナー");
    SetCentredCell(f, 6, 1, "補強材");
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        const OuterFrameResult& r = g_OuterFrameResults[k];
        SetJudgementCells(f, 5, kHeaderRows + k, k, r.plateCheck[0], r.ringCheck[0]);
    }
    EndSummaryTable(f, kMargin);
}

void WriteSummaryFrameForceTable(CQorinFile& f)
{
    const FrameTable table = {"断面力の検討",
                              kWideWidths,
                              {1, -1, 2, -1, 3, -1, 4, 2, 5, -1, 6, 1, 7, -1, 8, 1},
                              {1, 5, -1, 2, 2, -1, 3, 1, -1},
                              Layout::B,
                              "%.2lf"};
    BeginFrameTable(f, table);
    const LPCTSTR sides[2] = {"短径", "長径"};
    for (int side = 0; side < 2; ++side) {
        const int column = 5 + 2 * side;
        SetCentredCell(f, column, 0, sides[side], column + 1, 0);
        SetCentredCell(f, column, 1, "ライナー");
        SetCentredCell(f, column, 2, "判定値");
        SetCentredCell(f, column + 1, 1, "補強材");
        SetCentredCell(f, column + 1, 2, "判定値");
    }
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        const OuterFrameResult& r = g_OuterFrameResults[k];
        // Side 0 is the short side, side 1 the long side.
        for (int side = 0; side < 2; ++side)
            SetJudgementCells(f, 5 + 2 * side, kHeaderRows + k, k, r.plateCheck[side], r.ringCheck[side]);
    }
    EndSummaryTable(f, kMargin);
}
