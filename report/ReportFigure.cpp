/*
 * Builds each figure's canvas and file path, saves the file, and holds the shared helpers: the
 * scale guard, the one conversion from a real to canvas units, and the dimension line. A
 * CReportFigure is made first, drawn on through Canvas(), and saved last.
 */
#include "report/ReportFigure.h"

#include <cmath>

#include "model/WholeNumber.h"
#include "report/QorinFile.h"

CReportFigure::CReportFigure(LPCTSTR folder, LPCTSTR fileName, int width, int height)
{
    // An empty folder would put the figure at the root of the file system.
    m_path = folder && *folder ? CQorinFile::AddBackslash(folder) + fileName : CString(fileName);
    m_canvas.Create();
    m_canvas.SetDrawingArea(0, 0, width, height);
}

CString CReportFigure::Save()
{
    return m_canvas.SaveAs(m_path) ? m_path : CString();
}

double CReportFigure::Scale(double numerator, double denominator)
{
    double q = numerator / denominator;
    // For example, 100 / 0 gives infinity and 0 / 0 gives NaN, and both become 0.
    return std::isfinite(q) ? q : 0.0;
}

int CanvasUnits(double value) { return WholeNumberWithin(value, kCanvasReach); }

void DrawHorizontalDimension(CFigureCanvas& canvas, int x1, int x2, int y)
{
    canvas.DrawLine(x1, y, x2, y);
    canvas.DrawArrowHead(x1, y, 2);
    canvas.DrawArrowHead(x2, y, 3);
}
