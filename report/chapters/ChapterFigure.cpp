/*
 * Writes a figure into the report or, when it was not written, a notice line at the equation
 * margin.
 */
#include "report/chapters/ChapterFigure.h"

#include "report/QorinFile.h"
#include "report/chapters/ChapterText.h"

void WriteFigureOrNotice(CQorinFile& f, BOOL written, LPCTSTR fileName, int width, int margin, int leading)
{
    if (written) f.WriteFigure(fileName, width, margin, leading);
    else f.WriteText(kEquationMargin, CString("図「") + fileName + "」を作成できませんでした。");
}
