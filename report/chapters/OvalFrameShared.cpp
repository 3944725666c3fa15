/*
 * Writes the opening shared by both oval-frame chapters and the per-section check they both end
 * with. The check takes one of two paths, chosen by g_CompressionCheckMode: interaction checks on
 * the short side, or the bending stress check, whose result decides the danger sentence.
 */
#include "report/chapters/OvalFrameShared.h"

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/ReportFigures.h"
#include "report/chapters/BendingStressCheck.h"
#include "report/chapters/ChapterFigure.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/CheckSide.h"
#include "report/chapters/InteractionChecks.h"

void WriteOvalFrameOpening(CQorinFile& f)
{
    f.WriteHeading(2, 1, "曲げ圧縮力に対する検討");
    f.BlankLines(1);
    f.WriteText(kEquationMargin, "外枠は、小判形のラーメン構造として設計する。");
    f.WriteText(kEquationMargin, "ラーメンの基本寸法を下図のように符号する。");
    f.BlankLines(1);
    // The figure name is fixed, and an empty path from drawing prints the notice in its place.
    const CString written = DrawOvalFrameFigure(f.GetOutputFolder(), "ZuMageA.dxf");
    WriteFigureOrNotice(f, !written.IsEmpty(), "ZuMageA.dxf", 12, 15, 6);
    f.BlankLines(1);
}

void WriteOvalSectionCheck(CQorinFile& f, const ChapterColumns& columns, int section,
                           const BendingStressWording& wording)
{
    if (g_CompressionCheckMode == CompressionCheck::WithBending) {
        WriteLinerPlateCheck(f, columns, section, CheckSide::Short);
        // A ring section of -1 skips the ring's check, leaving the liner plate's alone.
        if (g_OuterFrames[section].ringSection != -1) WriteReinforcementCheck(f, columns, section, CheckSide::Short);
        return;
    }
    // The result of WriteBendingStressCheck decides whether WriteDangerIfFailed adds the danger
    // sentence.
    WriteDangerIfFailed(f, WriteBendingStressCheck(f, section, wording));
}
