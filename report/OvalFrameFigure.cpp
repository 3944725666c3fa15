// The notation figure of the oval outer frame: a schematic frame of fixed proportions (arc
// radius 200, a straight side of 400, or 600 from eight vertical beams per side on) with the
// node numbers, the members r and l, or the points a, b, c of a frame without vertical beams,
// and the overall dimensions L and B.
#include "model/ProjectModel.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

using namespace figure_anchor;

}  // namespace

CString DrawOvalFrameFigure(LPCTSTR folder, LPCTSTR fileName)
{
    const int n = g_VerticalBeamsPerSide;
    const bool wide = n >= 8;
    const int width = wide ? 1250 : 1050;
    const int straight = wide ? 600 : 400;
    const int cx = wide ? 600 : 500;
    const int xr = 300 + straight;
    CReportFigure figure(folder, fileName, width, 800);
    CFigureCanvas& canvas = figure.Canvas();

    canvas.DrawArc(300, 400, 200, 90, 270);
    canvas.DrawArc(xr, 400, 200, 270, 90);
    canvas.DrawLine(300, 600, xr, 600);
    canvas.DrawLine(300, 200, xr, 200);

    if (n >= 1) {
        // A single beam per side has no spacing: it stands at the end of the arc.
        const double spacing = n > 1 ? double(straight) / (n - 1) : 0.0;
        int x = 300;
        int x1 = 300;
        for (int i = 0; i < n; ++i) {
            if (i > 0) x = CanvasUnits(x + spacing);
            if (i == 1) x1 = x;
            canvas.DrawTriangle(x, 600, x - 15, 585, x + 15, 585);
            // The number below the mark, right of its base, so that the mark stays whole.
            if (i < n / 2 + 1) canvas.DrawText(x + 15, 585, CFigureCanvas::FormatInt("%d", i + 1), kRightBelow, FALSE);
        }
        canvas.DrawTriangle(300, 200, 285, 215, 315, 215);
        canvas.DrawText(315, 215, "0", kRightAbove, FALSE);
        canvas.DrawLine(100, 450, 100, 700);
        canvas.DrawLine(300, 610, 300, 700);
        canvas.DrawLine(x1, 610, x1, 700);
        canvas.DrawLine(100, 685, x1, 685);
        canvas.DrawArrowHead(100, 685, 2);
        canvas.DrawArrowHead(300, 685, 3);
        canvas.DrawText(200, 685, "r", kAbove, FALSE);
        canvas.DrawArrowHead(300, 685, 2);
        canvas.DrawArrowHead(x1, 685, 3);
        canvas.DrawText(300 + CanvasUnits(spacing / 2), 685, "l", kAbove, FALSE);
    } else {
        canvas.DrawLine(100, 450, 100, 700);
        canvas.DrawLine(300, 610, 300, 700);
        canvas.DrawLine(cx, 610, cx, 700);
        DrawHorizontalDimension(canvas, 100, 300, 685);
        canvas.DrawText(200, 685, "r", kAbove, FALSE);
        DrawHorizontalDimension(canvas, 300, cx, 685);
        canvas.DrawText(400, 685, "l", kAbove, FALSE);
        canvas.DrawText(cx, 600, "a", kRightAbove, FALSE);
        canvas.DrawText(300, 600, "b", kLeftAbove, FALSE);
        canvas.DrawText(100, 400, "c", kLeftBelow, FALSE);
    }

    canvas.DrawLine(100, 350, 100, 100);
    canvas.DrawLine(xr + 200, 350, xr + 200, 100);
    DrawHorizontalDimension(canvas, 100, xr + 200, 115);
    canvas.DrawText(cx, 115, "L", kAbove, FALSE);
    canvas.DrawLine(xr + 50, 600, width - 25, 600);
    canvas.DrawLine(xr + 50, 200, width - 25, 200);
    canvas.DrawLine(width - 40, 600, width - 40, 200);
    canvas.DrawArrowHead(width - 40, 600, 1);
    canvas.DrawArrowHead(width - 40, 200, 0);
    canvas.DrawText(width - 40, 400, "B", kAbove, TRUE);

    {
        CCentreLineColour centreLines(canvas);
        canvas.DrawLine(85, 400, 100 + 2 * 200 + straight + 15, 400);
        canvas.DrawLine(cx, 185, cx, 615);
    }
    return figure.Save();
}
