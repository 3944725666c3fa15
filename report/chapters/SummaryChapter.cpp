/*
 * Chooses the summary tables by shaft shape and checks: round shafts get buckling and stress or
 * judgement tables, rectangular shafts get section forces and either member or ring tables, and an
 * oval shaft on vertical beams gets both round and member tables. The limit-depth table is
 * appended where depth rows exist.
 */
#include "report/chapters/SummaryChapter.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/chapters/CriticalDepthChapter.h"
#include "report/chapters/ModelRows.h"

namespace {

BOOL EndsOnLevellingConcrete()
{
    // Checking the row count first keeps an empty depth list from reading index −1.
    const int rows = StrutDepthRows();
    return rows > 0 && g_StrutDepths[rows - 1].kind == SupportKind::LevellingConcrete;
}

void WriteRoundShaftTables(CQorinFile& f, const ChapterColumns& columns)
{
    WriteSummaryBucklingTable(f);
    // An oval frame checked with bending and compression together is shown by its judgement
    // values, and any other frame by its stresses.
    if (g_BendingCompressionCheck == 1) {
        if (g_CompressionCheckMode == CompressionCheck::WithBending && g_ShaftShape == ShaftShape::Oval)
            WriteSummaryJudgementTable(f);
        else
            WriteSummaryBendingTable(f);
    }
    if (g_CompressionCheckMode == CompressionCheck::Separate) WriteSummaryCompressionTable(f);
    if (CriticalDepthRowCount() > 0) {
        // Three tables of more than six sections leave no room for the limit depth.
        if (g_CompressionCheckMode == CompressionCheck::Separate && g_BendingCompressionCheck == 1 &&
            g_OuterFrameCount > 6)
            f.PageFeed(1);
        WriteCriticalDepthChapter(f, columns, TRUE);
    }
}

void WriteRectangularShaftTables(CQorinFile& f, const ChapterColumns& columns)
{
    WriteSummaryFrameForceTable(f);
    if (g_VerticalBeamsPerSide != 0) {
        WriteSummaryVerticalBeamTable(f);
        WriteSummaryStrutTable(f);
        if (EndsOnLevellingConcrete()) WriteSummaryConcreteTable(f);
    } else if (g_HasReinforcementRings != 0) {
        WriteSummaryJointPlateTable(f);
        WriteSummaryJointBoltTable(f);
        WriteSummaryDeflectionTable(f);
    }
    if (CriticalDepthRowCount() > 0) {
        if (g_HasReinforcementRings != 0 && g_OuterFrameCount > 6) f.PageFeed(1);
        WriteCriticalDepthChapter(f, columns, TRUE);
    }
}

}  // namespace

void WriteSummaryChapter(CQorinFile& f, const ChapterColumns& columns)
{
    f.WriteHeading(1, 0, "一覧表");
    f.BlankLines(1);
    f.WriteText(2, "・外枠");
    if (g_ShaftShape == ShaftShape::Circular || g_ShaftShape == ShaftShape::Oval)
        WriteRoundShaftTables(f, columns);
    // An oval shaft on vertical beams writes its member tables after the round-frame tables, on a
    // new page; its concrete table is written unconditionally, unlike the rectangular case, which
    // needs levelling concrete at the last depth row.
    if (g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide != 0) {
        f.PageFeed(1);
        WriteSummaryVerticalBeamTable(f);
        if (g_NoWales == 0) WriteSummaryWaleTable(f);
        WriteSummaryStrutTable(f);
        WriteSummaryConcreteTable(f);
    }
    if (g_ShaftShape == ShaftShape::Rectangular) WriteRectangularShaftTables(f, columns);
}
