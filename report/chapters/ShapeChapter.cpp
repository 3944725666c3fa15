/*
 * Writes the level-one heading and the unit note, then places the shape drawing or, when it was
 * not written, a notice.
 */
#include "report/chapters/ShapeChapter.h"

#include "report/QorinFile.h"
#include "report/chapters/ChapterFigure.h"

void WriteShapeChapter(CQorinFile& f, const ChapterColumns&, BOOL drawingWritten)
{
    f.WriteHeading(1, 0, "形状寸法");
    f.WriteText(88, "単位(mm)");
    WriteFigureOrNotice(f, drawingWritten, "keijyo.dxf", 45, 0, 6);
}
