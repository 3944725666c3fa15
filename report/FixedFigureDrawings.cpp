#include "report/FixedFigureDrawings.h"

#include "report/FigureCanvas.h"

using namespace figure_anchor;

void DrawJointFigure(CFigureCanvas& canvas)
{
    canvas.SetDrawingArea(0, 0, 800, 400);
    // The ring in elevation: flanges at y 100 and 300 with their thickness, web between them.
    for (int y : {100, 280}) {
        canvas.DrawLine(60, y, 740, y);
        canvas.DrawLine(60, y + 20, 740, y + 20);
    }
    canvas.DrawLine(60, 100, 60, 300);
    canvas.DrawLine(740, 100, 740, 300);
    // The joint: the two segments butt at x 400.
    canvas.DrawLine(400, 80, 400, 320);
    // A joint plate over each flange with two bolt rows on either side of the joint.
    for (int y : {70, 300}) {
        canvas.DrawLine(280, y, 520, y);
        canvas.DrawLine(280, y + 30, 520, y + 30);
        canvas.DrawLine(280, y, 280, y + 30);
        canvas.DrawLine(520, y, 520, y + 30);
        for (int x : {310, 360, 440, 490}) canvas.DrawCircle(x, y + 15, 8);
    }
    // The name above the arrow that points at the joint, clear of its shaft.
    canvas.DrawText(400, 362, "継手位置", kAbove, FALSE);
    canvas.DrawArrow(400, 360, 400, 332);
    canvas.DrawSmallText(520, 85, "継手板", kFarRightOf, FALSE);
    canvas.DrawSmallText(520, 315, "継手板", kFarRightOf, FALSE);
    canvas.DrawSmallText(60, 200, "補強リング", kFarRightOf, FALSE);
    canvas.DrawSmallText(400, 60, "継手ボルト", kBelow, FALSE);
}

void DrawCantileverFigure(CFigureCanvas& canvas)
{
    canvas.SetDrawingArea(0, 0, 800, 600);
    // The beam, upright: fixed at the top (the last strut), free at the bottom (x = 0).
    canvas.DrawBox(390, 500, 410, 100);
    canvas.DrawLine(340, 500, 460, 500);
    for (int x = 340; x < 460; x += 15) canvas.DrawLine(x, 500, x + 15, 515);
    canvas.DrawSmallText(460, 500, "固定端", kFarRightOf, FALSE);
    canvas.DrawSmallText(410, 100, "自由端", kFarRightOf, FALSE);
    // The load from q1 at its start to q2 at its end, pressing on the beam from the left.
    canvas.DrawLoadArrows(FigurePoint{390, 450}, FigurePoint{230, 450}, FigurePoint{390, 180},
                          FigurePoint{290, 180}, 3, FALSE, 30);
    canvas.DrawSmallText(230, 450, "q1", kFarLeftAbove, FALSE);
    canvas.DrawSmallText(290, 180, "q2", kFarLeftAbove, FALSE);
    // Lengths along the beam, measured from the free end.
    canvas.DrawLine(560, 100, 560, 500);
    canvas.DrawArrowHead(560, 100, 0);
    canvas.DrawArrowHead(560, 500, 1);
    canvas.DrawText(560, 300, "L", kFarRightOf, FALSE);
    canvas.DrawLine(640, 100, 640, 180);
    canvas.DrawArrowHead(640, 100, 0);
    canvas.DrawArrowHead(640, 180, 1);
    canvas.DrawText(640, 140, "a", kFarRightOf, FALSE);
    canvas.DrawLine(700, 180, 700, 450);
    canvas.DrawArrowHead(700, 180, 0);
    canvas.DrawArrowHead(700, 450, 1);
    canvas.DrawText(700, 315, "c", kFarRightOf, FALSE);
    canvas.DrawText(400, 80, "x", kBelow, FALSE);
}
