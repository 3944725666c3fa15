// The chapter "形状寸法": the A4 shape drawing "keijyo.dxf" of the shaft.
#pragma once

#include "framework/core/Types.h"
#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// drawingWritten is the result of writing the shape drawing for this report (the report
// command writes it before the driver runs and the driver copies it beside the report only
// after the chapters); without it the chapter says that the drawing is missing.
void WriteShapeChapter(CQorinFile& f, const ChapterColumns& columns, BOOL drawingWritten);
