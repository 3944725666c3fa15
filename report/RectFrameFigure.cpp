// The notation figure of the rectangular outer frame: a schematic frame of fixed proportions
// with the letters and node numbers the frame formulas use, the vertical beams at their scaled
// positions and the overall dimensions L and B.
#include <vector>

#include "model/ProjectModel.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

using namespace figure_anchor;

// The letter of the span from `left` to `right` above its dimension line at y 550, at the
// span's middle or just beside it (off the centre line) while it stays within the span; a span
// too narrow for it takes it beyond the frame on the side `away` (-1 left, +1 right) on a leader.
void DrawSpanLetter(CFigureCanvas& canvas, LPCTSTR letter, int left, int middle, int right, int away)
{
    std::vector<CFigureCanvas::LabelPlace> places;
    for (int code : {kAbove, kRightAbove, kLeftAbove}) {
        const CFigureCanvas::Box box = canvas.TextBox(middle, 550, letter, code, FALSE, FALSE);
        if (box.left >= left && box.right <= right) places.push_back({middle, 550, code});
    }
    if (places.empty()) places.push_back({middle, 550, kAbove});
    canvas.DrawClearText(letter, places, {middle, 573, kCentre}, away, FALSE, FALSE);
}

// The number of a beam's node above the frame, left of the node; a beam so near the corner
// that the corner's number stands there takes it right of the node, or on a leader.
void DrawNodeNumber(CFigureCanvas& canvas, LPCTSTR number, int x)
{
    canvas.DrawClearText(number, {{x, 700, kLeftAbove}, {x, 700, kRightAbove}}, {x, 723, kCentre},
                         1, FALSE, FALSE);
}

}  // namespace

CString DrawRectFrameFigure(LPCTSTR folder, LPCTSTR fileName)
{
    CReportFigure figure(folder, fileName, 1200, 800);
    CFigureCanvas& canvas = figure.Canvas();
    const int n = g_VerticalBeamsPerSide;
    const double c = CReportFigure::Scale(1000, g_DesignConditions.longSide);
    const int offset = CanvasUnits(g_VerticalBeamSpacing * c);
    const int x1 = 100 + offset;
    const int x2 = 1100 - offset;

    canvas.DrawLine(100, 100, 1100, 100);
    canvas.DrawLine(1100, 100, 1100, 700);
    canvas.DrawLine(1100, 700, 100, 700);
    canvas.DrawLine(100, 700, 100, 100);

    if (n == 0) {
        canvas.DrawText(600, 700, "a", kRightAbove, FALSE);
        canvas.DrawText(100, 700, "b", kLeftAbove, FALSE);
        canvas.DrawText(100, 400, "c", kLeftBelow, FALSE);
    } else if (n == 1 || n == 2) {
        canvas.DrawText(100, 100, "0", kLeftOf, FALSE);
        canvas.DrawText(100, 700, "1", kLeftAbove, FALSE);
        std::vector<int> beams{x1};
        // The beams and the centre line come after the letters: the letters keep off them.
        canvas.KeepClearOf(600, 85, 600, 715);
        canvas.KeepClearOf(x1, 540, x1, 690);
        if (n == 2) canvas.KeepClearOf(x2, 540, x2, 690);
        if (n == 1) {
            DrawNodeNumber(canvas, "2", x1);
            canvas.DrawText(1100, 700, "3", kRightAbove, FALSE);
            canvas.DrawText(1100, 100, "4", kRightBelow, FALSE);
            DrawSpanLetter(canvas, "a", 100, 100 + offset / 2, x1, -1);
            DrawSpanLetter(canvas, "b", x1, x1 + (1000 - offset) / 2, 1100, 1);
        } else {
            beams.push_back(x2);
            DrawNodeNumber(canvas, "2", x1);
            canvas.DrawText(x2, 700, "3", kLeftAbove, FALSE);
            canvas.DrawText(1100, 700, "4", kRightAbove, FALSE);
            DrawSpanLetter(canvas, "a", 100, 100 + offset / 2, x1, -1);
            DrawSpanLetter(canvas, "b", x1, 600, x2, 1);
            DrawSpanLetter(canvas, "a", x2, 1100 - offset / 2, 1100, 1);
        }
        int left = 100;
        for (int x : beams) {
            canvas.DrawTriangle(x, 700, x - 20, 680, x + 20, 680);
            canvas.DrawLine(x, 540, x, 690);
            DrawHorizontalDimension(canvas, left, x, 550);
            left = x;
        }
        DrawHorizontalDimension(canvas, left, 1100, 550);
    }

    canvas.DrawLine(100, 90, 100, 40);
    canvas.DrawLine(1100, 90, 1100, 40);
    DrawHorizontalDimension(canvas, 100, 1100, 50);
    canvas.DrawText(600, 50, "L", kAbove, FALSE);
    canvas.DrawLine(1110, 700, 1170, 700);
    canvas.DrawLine(1110, 100, 1170, 100);
    canvas.DrawLine(1160, 100, 1160, 700);
    canvas.DrawArrowHead(1160, 100, 0);
    canvas.DrawArrowHead(1160, 700, 1);
    canvas.DrawText(1160, 400, "B", kAbove, TRUE);

    {
        CCentreLineColour centreLines(canvas);
        canvas.DrawLine(85, 400, 1115, 400);
        canvas.DrawLine(600, 85, 600, 715);
    }
    return figure.Save();
}
