// The report driver: writes the whole calculation report of the open project and shows it.
//
// The report folder holds the report file ("ZELKOSI.OUT" in SI, "ZELKOMKS.OUT" in conventional
// units), the figures the chapters draw, copies of the figures of the work folder
// (AfxGetWorkFolder: the shape drawing keijyo.dxf) and of the fixed figures in CmnDxf beside the
// program, and the viewer's settings file qorin.ini from beside the program.
#pragma once

#include "framework/core/String.h"

class CQorinFile;
class CZelkoDoc;

// Writes the report into a new folder in the temporary folder and starts the viewer on it.
// unitSystem: 0 SI, 1 conventional units (ReportUnitSystemOf). shapeDrawingWritten tells the
// shape chapter whether the report command could write keijyo.dxf. A report folder or file
// that cannot be made stops the report with a message.
void WriteCalculationReport(CZelkoDoc* doc, int unitSystem, BOOL shapeDrawingWritten = TRUE);

// The report without the viewer: writes it into the existing folder and gathers the figures
// and settings beside it. The report file's path, or an empty text after a message when the
// report file cannot be opened.
CString WriteReportFolder(CZelkoDoc* doc, int unitSystem, LPCTSTR folder, BOOL shapeDrawingWritten);

// The report file's name for a report unit system.
CString ReportFileName(int unitSystem);

// What the report file holds: the cover page and contents block when chosen, then the chosen
// chapters in their fixed order, each after the first on a new page. Writes through the open
// writer; documentTitle names the project file on the cover and in the input-data chapter.
void WriteReportContents(CQorinFile& f, LPCTSTR documentTitle, BOOL shapeDrawingWritten);

// TRUE when the report has a levelling-concrete chapter: the lowest strut-depth row is
// levelling concrete and a construction step puts it in place, so its results were computed.
BOOL HasLevellingConcreteResults();
