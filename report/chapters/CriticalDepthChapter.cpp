/*
 * Writes the critical depth chapter: a heading that the summary form leaves out, a title, and a
 * table of the limit-depth rows. The table has three header rows and then one row per stored
 * entry.
 */
#include "report/chapters/CriticalDepthChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterText.h"

int CriticalDepthRowCount()
{
    int n = 0;
    while (n < kLimitDepthRows && g_LimitDepthRows[n].linerPlate != -1) ++n;
    return n;
}

void WriteCriticalDepthChapter(CQorinFile& f, const ChapterColumns& columns, BOOL inSummary)
{
    (void)columns;  // the table and its title stand at fixed margins
    if (!inSummary) {
        f.WriteHeading(2, 1, "限界深度の算出");
        f.BlankLines(1);
    }
    // The title moves to margin 3 only in the summary form of a rectangular shaft; every other
    // case uses 8.
    const int titleMargin = inSummary && g_ShaftShape == ShaftShape::Rectangular ? 3 : 8;
    f.WriteText(titleMargin, "限界深度表");
    WriteCriticalDepthTable(f, inSummary);
}

void WriteCriticalDepthTable(CQorinFile& f, BOOL inSummary)
{
    (void)inSummary;  // both forms print the same table
    const int n = CriticalDepthRowCount();
    const int widths[7] = {5, 10, 20, 9, 12, 12, 12};
    // The table has n + 3 rows: three header rows plus one per limit-depth row.
    f.BeginTable(widths, 7, n + 3);
    for (int column : {1, 2, 4, 5, 6}) f.SetColumnRule(column, -1, -1);
    f.SetColumnRule(3, 1, -1);
    f.SetRowRule(1, 2, 4);
    for (int row = 3; row <= n + 2; ++row) f.SetRowRule(row, -1, -1);

    const CString pressureUnit = "(" + g_UnitPressureText + ")";
    // The header cells span rows and columns: "No" covers rows 0–2, and 補強材 covers columns 2–3 of
    // row 0.
    SetCentredCell(f, 0, 0, "No", 0, 2);
    SetCentredCell(f, 1, 0, "板厚", 1, 1);
    SetCentredCell(f, 1, 2, "(mm)");
    SetCentredCell(f, 2, 0, "補強材", 3, 0);
    SetCentredCell(f, 2, 1, "鋼材名・呼称", 2, 2);
    SetCentredCell(f, 3, 1, "間隔");
    SetCentredCell(f, 3, 2, "(m)");
    SetCentredCell(f, 4, 0, "限界深度", 4, 1);
    SetCentredCell(f, 4, 2, "(m)");
    SetCentredCell(f, 5, 0, "側圧", 5, 1);
    SetCentredCell(f, 5, 2, pressureUnit);
    SetCentredCell(f, 6, 0, "許容外圧", 6, 1);
    SetCentredCell(f, 6, 2, pressureUnit);

    for (int j = 0; j < n; ++j) {
        const LimitDepthRow& row = g_LimitDepthRows[j];
        const int r = 3 + j;
        SetCentredCell(f, 0, r, CQorinFile::FormatInt("%2d", j + 1));
        SetCentredCell(f, 1, r, LinerPlateThicknessText(row.linerPlate, "%.1lf"));
        // A row without a ring leaves the section and pitch cells empty.
        if (row.ringSection != -1) {
            SetCentredCell(f, 2, r, SteelHeightText(row.ringSection, "H－%.0lf"));
            SetCentredCell(f, 3, r, CQorinFile::FormatValue("%.1lf", row.ringPitch));
        }
        // Depth, lateral pressure and allowable pressure print as the stored values, each in
        // "%8.3lf".
        SetCentredCell(f, 4, r, CQorinFile::FormatValue("%8.3lf", row.limitDepth));
        SetCentredCell(f, 5, r, CQorinFile::FormatValue("%8.3lf", row.lateralPressure));
        SetCentredCell(f, 6, r, CQorinFile::FormatValue("%8.3lf", row.allowablePressure));
    }
    f.WriteTable(8, -1, -1, 1);
    f.BlankLines(1);
}
