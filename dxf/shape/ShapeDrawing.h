// The entry of the shape drawing for its callers: the report command writes the report's A4
// figure (keijyo.dxf in the work folder) just before the report, the report-output dialog's
// button and the file export write the A1 drawing beside the project file.
#pragma once

#include "framework/core/String.h"

// Sheets of the shape drawing.
namespace ShapeSheet {
enum Value : int { A1 = 1, A4 = 2 };
}

// Writes the shape drawing of the project model into path, on the sheet at 1 : scale (below
// 0.1: the automatic scale; the report's A4 figure passes 0). Clears the quantity tally and
// fills it again unless the design is special. TRUE when the file was written whole; FALSE
// after a message to the user when it could not be.
BOOL WriteShapeDrawing(LPCTSTR path, double scale, int sheet, BOOL specialDesign);

// The A1 drawing's file: the project file's path without its extension, then "_形状図.dxf".
CString ShapeDrawingPath(const CString& projectPath);
