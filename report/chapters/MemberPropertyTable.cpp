/*
 * Writes the member table of one outer-frame section: three header rows naming area, second moment
 * and section modulus with their shares and units, then a liner plate row and a ring row taken
 * from the section's stored result. SetMemberRow divides each property by the report's
 * SectionScale divisors, so the header's ×10 powers and unit labels must agree with what
 * SectionScale::ForReport returns.
 */
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/InteractionChecks.h"
#include "report/chapters/SectionScale.h"

namespace {

enum { kLeft = 0, kCentre = 1, kRight = 2 };

void SetValue(CQorinFile& f, int column, int row, LPCTSTR format, double v)
{
    f.SetCell(column, row, CQorinFile::FormatValue(format, v), kRight, -1, -1);
}

// One member row: area, its share, second moment, its share, section modulus.
void SetMemberRow(CQorinFile& f, const SectionScale& s, int row, double area, double areaShare, double inertia,
                  double inertiaShare, double modulus)
{
    // Area, inertia and modulus are divided by the report's divisors, while the shares η are
    // printed as stored, to five decimals.
    SetValue(f, 1, row, "%9.3lf ", area / s.areaDivisor);
    SetValue(f, 2, row, "%9.5lf ", areaShare);
    SetValue(f, 3, row, "%9.3lf ", inertia / s.inertiaDivisor);
    SetValue(f, 4, row, "%9.5lf ", inertiaShare);
    SetValue(f, 5, row, "%9.3lf ", modulus / s.modulusDivisor);
}

}  // namespace

void WriteMemberPropertyTable(CQorinFile& f, const ChapterColumns&, int section)
{
    const OuterFrameResult& r = g_OuterFrameResults[section];
    const SectionScale s = SectionScale::ForReport();
    // Unit system 0 puts the ×10 powers into the symbol row; any other value prints the bare
    // symbols.
    const BOOL si = g_ReportUnitSystem == 0;

    const int widths[6] = {16, 14, 12, 18, 12, 14};
    // The six columns are the member name and five values; row indices below run 0 to 4, three
    // header rows and then the plate and ring rows.
    f.BeginTable(widths, 6, 5);
    for (int column = 1; column <= 5; ++column) f.SetColumnRule(column, -1, -1);
    // The rule at row 3 separates the header from the member rows.
    f.SetRowRule(3, -1, -1);

    // Row 0 names only columns 0, 1, 3 and 5; the share columns 2 and 4 get their η symbols in row
    // 1.
    f.SetCell(0, 0, "使用部材", kCentre, -1, -1);
    f.SetCell(1, 0, "断面積", kCentre, -1, -1);
    f.SetCell(3, 0, "断面二次ﾓｰﾒﾝﾄ", kCentre, -1, -1);
    f.SetCell(5, 0, "断面係数", kCentre, -1, -1);
    f.SetCell(1, 1, si ? "Ａ×10@^{3}" : "Ａ", kCentre, -1, -1);
    f.SetCell(2, 1, "η@_{ a}", kCentre, -1, -1);
    f.SetCell(3, 1, si ? "Ｉ×10@^{6}" : "Ｉ", kCentre, -1, -1);
    f.SetCell(4, 1, "η@_{ i}", kCentre, -1, -1);
    f.SetCell(5, 1, si ? "Ｚ×10@^{4}" : "Ｚ", kCentre, -1, -1);
    f.SetCell(1, 2, "(" + g_UnitAreaPerLengthText + ")", kCentre, -1, -1);
    f.SetCell(3, 2, "(" + g_UnitInertiaPerLengthText + ")", kCentre, -1, -1);
    f.SetCell(5, 2, "(" + g_UnitModulusPerLengthText + ")", kCentre, -1, -1);

    // For example, a thickness of 2.7 prints " LP t=2.7 mm".
    f.SetCell(0, 3, " LP t=" + CQorinFile::FormatValue("%3.1lf mm", r.plateThickness), kLeft, -1, -1);
    SetMemberRow(f, s, 3, r.plateArea, r.plateAxialShare, r.plateInertia, r.plateBendingShare, r.plateModulus);
    // For example, a height of 100 and a pitch of 0.5 print " H-100 @0.5 m": the height has no
    // decimals and the pitch comes from the frame, not the result.
    f.SetCell(0, 4,
              " H-" + CQorinFile::FormatValue("%3.0lf", r.ringHeight) +
                  CQorinFile::FormatValue(" @%3.1lf m", g_OuterFrames[section].ringPitch),
              kLeft, -1, -1);
    SetMemberRow(f, s, 4, r.ringArea, r.ringAxialShare, r.ringInertia, r.ringBendingShare, r.ringModulus);

    f.WriteTable(8, -1, -1, 1);
    f.BlankLines(1);
}
