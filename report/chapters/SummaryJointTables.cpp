// The reinforcement-ring tables of the summary of a rectangular shaft without vertical beams:
// joint plates, joint bolts and the ring's deflection, one row per outer-frame section. The
// joint checks count their sides long (0) then short (1).
#include <initializer_list>
#include <utility>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/SummaryCells.h"
#include "report/chapters/SummaryChapter.h"

namespace {

// Every table here starts and ends at this margin, and has five header rows: row 0 holds the group
// titles, rows 1 and 2 the names, row 3 the symbols and row 4 the units, so section k is written
// on row kHeaderRows + k.
constexpr int kMargin = 3;
constexpr int kHeaderRows = 5;

// Unit system 0 selects the SI formats: plate sizes with one decimal instead of two, and bolt
// areas in mm² with one decimal instead of cm² with three.
BOOL IsSI() { return g_ReportUnitSystem == 0; }
// Joint plates and deflections are held in the section length unit (mm or cm).
CString LengthUnit() { return UnitCell(g_UnitLength); }

// The grid, its header cells shared by the three tables and the section's number and depth;
// the column rules run from their first row to the last.
void BeginRingTable(CQorinFile& f, LPCTSTR title, const int* widths, int columns,
                    std::initializer_list<std::pair<int, int>> columnRules,
                    std::initializer_list<std::pair<int, std::pair<int, int>>> headerRules)
{
    // Every outer-frame section gets a numbered row with its depth, whether or not it has a ring.
    BeginSummaryTable(f, kMargin, title, widths, columns, kHeaderRows, OuterFrameSectionCount());
    // Each pair gives a column and the row its rule starts at. In the plate table {3, 2} starts
    // column 3's rule at row 2, below "継手板", which spans columns 2 and 3 over rows 0 and 1. {6, 1}
    // and {7, 1} start at row 1, below the side title that fills row 0 over columns 5 to 7.
    for (const auto& rule : columnRules) f.SetColumnRule(rule.first, rule.second, -1);
    for (const auto& rule : headerRules) f.SetRowRule(rule.first, rule.second.first, rule.second.second);
    // Cells are addressed column first, then row. The optional last pair is the far corner of a
    // span, so "No" covers column 0 from row 0 to row 4.
    SetCentredCell(f, 0, 0, "No", 0, 4);
    SetCentredCell(f, 1, 1, "深度");
    SetCentredCell(f, 1, 4, "(m)");
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        SetCentredCell(f, 0, kHeaderRows + k, CQorinFile::FormatInt("%2d", k + 1));
        // The depth is the section's zBottom with three decimals, under the "(m)" unit of the
        // header.
        SetCentredCell(f, 1, kHeaderRows + k, CQorinFile::FormatValue("%6.3lf", g_OuterFrames[k].zBottom));
    }
}

// A section without a reinforcement ring has no joints: its cells from column 2 on stay empty.
BOOL HasRing(int k) { return g_OuterFrames[k].ringSection != -1; }

}  // namespace

// Eleven columns: number, depth, plate width, thickness and hole diameter, then three columns per
// side (axial force, moment and ratio), long side first.
void WriteSummaryJointPlateTable(CQorinFile& f)
{
    const int widths[11] = {5, 10, 9, 8, 11, 10, 12, 10, 10, 12, 10};
    BeginRingTable(f, "継手板の検討", widths, 11,
                   {{1, -1}, {2, -1}, {3, 2}, {4, -1}, {5, -1}, {6, 1}, {7, 1}, {8, -1}, {9, 1}, {10, 1}},
                   {{1, {5, -1}}, {2, {2, 4}}, {3, {1, -1}}});
    SetCentredCell(f, 2, 0, "継手板", 3, 1);
    SetCentredCell(f, 2, 2, "幅");
    SetCentredCell(f, 2, 3, "Ｂ@_{f}");
    SetCentredCell(f, 2, 4, LengthUnit());
    SetCentredCell(f, 3, 2, "板厚");
    SetCentredCell(f, 3, 3, "t@_{f}");
    SetCentredCell(f, 3, 4, LengthUnit());
    SetCentredCell(f, 4, 1, "ボルト孔径");
    SetCentredCell(f, 4, 3, "ｂ@_{o}");
    SetCentredCell(f, 4, 4, LengthUnit());
    const LPCTSTR sides[2] = {"長径", "短径"};
    for (int side = 0; side < 2; ++side) {
        // Side 0 uses columns 5 to 7 and side 1 uses columns 8 to 10. The side title spans all
        // three in row 0.
        const int c = 5 + 3 * side;
        SetCentredCell(f, c, 0, sides[side], c + 2, 0);
        // "軸力" spans rows 1 and 2, while "曲げ" and "モーメント" share the next column over the same two
        // rows.
        SetCentredCell(f, c, 1, "軸力", c, 2);
        SetCentredCell(f, c, 3, "Ｎ@_{J}");
        SetCentredCell(f, c, 4, UnitCell(g_UnitForce));
        SetCentredCell(f, c + 1, 1, "曲げ");
        SetCentredCell(f, c + 1, 2, "モーメント");
        SetCentredCell(f, c + 1, 3, "Ｍ@_{J}");
        SetCentredCell(f, c + 1, 4, UnitCell(g_UnitMoment));
        SetCentredCell(f, c + 2, 1, "判定値", c + 2, 2);
    }
    // The format is chosen once for all three plate sizes, which are held in the section length
    // unit.
    const LPCTSTR plateFormat = IsSI() ? "%6.1lf" : "%6.2lf";
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        if (!HasRing(k)) continue;
        const int row = kHeaderRows + k;
        // Plates and their checks are indexed by the outer-frame section, like the rows.
        const JointPlate& plate = g_JointPlates[k];
        const JointPlateCheck& check = g_JointPlateChecks[k];
        SetCentredCell(f, 2, row, CQorinFile::FormatValue(plateFormat, plate.width));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue(plateFormat, plate.thickness));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue(plateFormat, plate.holeDiameter));
        for (int side = 0; side < 2; ++side) {
            const int c = 5 + 3 * side;
            SetCentredCell(f, c, row, CQorinFile::FormatValue("%9.3lf", check.jointAxialForce[side]));
            SetCentredCell(f, c + 1, row, CQorinFile::FormatValue("%9.3lf", check.jointMoment[side]));
            // The starred format is one character narrower than the plain one, so with its '*' it
            // keeps the width of 7. The stored jointOk flag chooses between them.
            SetCentredCell(f, c + 2, row,
                           StarredValue("%7.3lf", "*%6.3lf", check.jointRatio[side], check.jointOk[side] != 0));
        }
    }
    EndSummaryTable(f, kMargin);
}

// Ten columns: number, depth, bolt count and bolt area, then three per side: force, shear stress
// and allowable stress.
void WriteSummaryJointBoltTable(CQorinFile& f)
{
    const int widths[10] = {5, 10, 6, 14, 12, 12, 12, 12, 12, 12};
    BeginRingTable(f, "継手用ボルトの検討", widths, 10,
                   {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 1}, {6, 1}, {7, -1}, {8, 1}, {9, 1}},
                   {{1, {4, -1}}, {3, {1, -1}}});
    // The unit texts are built once because each side's group repeats them.
    const CString force = UnitCell(g_UnitForce);
    const CString stress = UnitCell(g_UnitStressText);
    SetCentredCell(f, 2, 1, "本数");
    SetCentredCell(f, 2, 4, "(本)");
    SetCentredCell(f, 3, 1, "有効断面積");
    SetCentredCell(f, 3, 3, "Ａ@_{b}");
    // The area unit follows the unit system, like the area format of the data rows.
    SetCentredCell(f, 3, 4, IsSI() ? "(mm@^{2}/本)" : "(cm@^{2}/本)");
    // Each side's title stands in the middle column of its group, without a span.
    const LPCTSTR titles[2] = {"長径せん断応力度", "短径せん断応力度"};
    for (int side = 0; side < 2; ++side) {
        // Side 0 uses columns 4 to 6 and side 1 uses columns 7 to 9.
        const int c = 4 + 3 * side;
        SetCentredCell(f, c, 1, "作用力", c, 2);
        SetCentredCell(f, c, 3, "Ｐ@_{J}");
        SetCentredCell(f, c, 4, force);
        SetCentredCell(f, c + 1, 0, titles[side]);
        SetCentredCell(f, c + 1, 1, "発生");
        SetCentredCell(f, c + 1, 2, "応力度");
        SetCentredCell(f, c + 1, 3, "τ");
        SetCentredCell(f, c + 1, 4, stress);
        SetCentredCell(f, c + 2, 1, "許容");
        SetCentredCell(f, c + 2, 2, "応力度");
        SetCentredCell(f, c + 2, 3, "τ@_{a}");
        SetCentredCell(f, c + 2, 4, stress);
    }
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        if (!HasRing(k)) continue;
        const int row = kHeaderRows + k;
        const JointBolts& bolts = g_JointBolts[k];
        const JointBoltCheck& check = g_JointBoltChecks[k];
        SetCentredCell(f, 2, row, CQorinFile::FormatInt("%3d", bolts.boltCount));
        // SI areas are printed in mm² with one decimal, the others in cm² with three.
        SetCentredCell(f, 3, row, CQorinFile::FormatValue(IsSI() ? "%5.1lf" : "%5.3lf", bolts.boltArea));
        for (int side = 0; side < 2; ++side) {
            const int c = 4 + 3 * side;
            SetCentredCell(f, c, row, CQorinFile::FormatValue("%8.3lf", check.boltForce[side]));
            SetCentredCell(f, c + 1, row,
                           StarredValue("%9.2lf", "*%8.2lf", check.boltShearStress[side], check.boltOk[side] != 0));
            // The allowable shear stress comes from the design conditions, so every row and side
            // shows the same tauA.
            SetCentredCell(f, c + 2, row, AllowableStressFigure(g_DesignConditions.tauA, 6, 1));
        }
    }
    EndSummaryTable(f, kMargin);
}

// Four columns: number, depth, the ring's deflection and the allowed deflection.
void WriteSummaryDeflectionTable(CQorinFile& f)
{
    const int widths[4] = {5, 10, 12, 14};
    BeginRingTable(f, "たわみ量の検討", widths, 4, {{1, -1}, {2, -1}, {3, -1}}, {{1, {4, -1}}, {3, {1, -1}}});
    SetCentredCell(f, 2, 1, "たわみ量");
    SetCentredCell(f, 2, 3, "δ@_{H}");
    SetCentredCell(f, 2, 4, LengthUnit());
    SetCentredCell(f, 3, 1, "許容たわみ量");
    SetCentredCell(f, 3, 3, "δ@_{a}");
    SetCentredCell(f, 3, 4, LengthUnit());
    for (int k = 0; k < OuterFrameSectionCount(); ++k) {
        if (!HasRing(k)) continue;
        const JointPlateCheck& check = g_JointPlateChecks[k];
        // Both deflections come from the section's plate-check record. Unlike the plate sizes,
        // they use one decimal in every unit system.
        SetCentredCell(f, 2, kHeaderRows + k, CQorinFile::FormatValue("%6.1lf", check.ringDeflection));
        SetCentredCell(f, 3, kHeaderRows + k, CQorinFile::FormatValue("%6.1lf", check.allowableDeflection));
    }
    EndSummaryTable(f, kMargin);
}
