// The bending-moment diagram of the rectangular outer frame: the upper half of the frame (the
// long side on top, the short sides down to the long axis), the left half when the frame is
// symmetric (no vertical beam or two), the whole length with one vertical beam.
#include <algorithm>
#include <cmath>

#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "report/FrameMomentCurve.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

using namespace figure_anchor;

// The label of a moment value: the number in "%6.4lf" form followed by "Ph", as the canvas's
// number formatter gives it.
CString Value(double v) { return CFigureCanvas::FormatNumber("%6.4lfPh", v); }

// The diagram with no vertical beam, from the closed-form terms. Lengths are scaled by s and
// moment offsets by k. G[1] runs along half the long side from the corner e and down half the
// short side. G[1] is labelled at the corner, G[0] at the middle of the long side and G[2] on the
// long axis.
void DrawWithoutBeams(CFigureCanvas& canvas, CFrameMomentCurve& curve, double s, double k)
{
    const double* G = g_ClosedFormFrameTerms;
    const double B = g_DesignConditions.shortSide;
    const double L = g_DesignConditions.longSide;
    const FigurePoint e{300, 400};

    FigurePoint start = e;
    curve.Straight(start, L / 2, G[1], L / 2);
    curve.Side(e, B / 2, G[1], B / 2, true);

    curve.ValueOnMember(FigurePoint{e.x, e.y - CanvasUnits(k * G[1])}, e, Value(G[1]), kRightOf);
    // The middle of the long side lies s·L/2 to the right of the corner.
    const int xa = e.x + CanvasUnits(s * L / 2);
    curve.ValueOnMember(FigurePoint{xa, e.y - CanvasUnits(k * G[0])}, FigurePoint{xa, e.y}, Value(G[0]), kRightBelow);
    // Closes the short side's diagram at the corner. The side is vertical, so its offset k·G[1] is
    // drawn horizontally.
    canvas.DrawLine(e.x + CanvasUnits(k * G[1]), e.y, e.x, e.y);
    // The long axis lies half the short side below the corner, at s·B/2.
    const int yc = e.y - CanvasUnits(s * B / 2);
    curve.ValueOnAxis(FigurePoint{e.x, yc}, FigurePoint{e.x + CanvasUnits(k * G[2]), yc}, Value(G[2]), kFarRightBelow);
}

// The diagram with one or two vertical beams per side, from the slope-deflection terms. q is the
// left corner and kp the far end of the drawn long side. The long side runs from q over the span
// d, then over L − d to the right corner with one beam, or over r/2 with two. Only with one beam
// is the right short side drawn down from kp.
void DrawOnBeams(CFigureCanvas& canvas, CFrameMomentCurve& curve, int n, FigurePoint q, FigurePoint kp, double s,
                 double k)
{
    const double* T = g_SlopeDeflectionTerms;
    const double B = g_DesignConditions.shortSide;
    const double L = g_DesignConditions.longSide;
    const double d = g_VerticalBeamSpacing;
    const double r = g_FrameRadius;

    FigurePoint running = q;
    curve.Straight(running, d, T[11], T[26]);
    curve.Straight(running, n == 1 ? L - d : r / 2, T[13], T[28]);
    curve.Side(q, B / 2, T[11], B / 2, true);
    if (n == 1) curve.Side(kp, B / 2, T[15], B / 2, false);

    const int yAxis = q.y - CanvasUnits(s * B / 2);
    canvas.DrawLine(q.x + CanvasUnits(k * T[11]), q.y, q.x, q.y);
    if (n == 1) canvas.DrawLine(kp.x + CanvasUnits(k * T[14]), kp.y, kp.x, kp.y);

    // Node moments are labelled with their own sign, as the frame chapters print them.
    curve.ValueOnMember(FigurePoint{q.x, q.y + CanvasUnits(k * T[10])}, q, Value(T[10]), kRightOf);
    const int xb = q.x + CanvasUnits(s * d);
    // With one beam whose spacing d is within tolerance of r, T[12] is labelled right-below
    // instead of right-of.
    const bool beamInMiddle = n == 1 && std::fabs(d - r) <= kBeamInMiddleFigureTolerance;
    curve.ValueOnMember(FigurePoint{xb, q.y + CanvasUnits(k * T[12])}, FigurePoint{xb, q.y}, Value(T[12]),
                        beamInMiddle ? kRightBelow : kRightOf);
    if (n == 1) {
        // The beam's support mark, a triangle under the long side at xb, drawn with one beam only.
        canvas.DrawTriangle(xb, q.y, xb - 10, q.y - 10, xb + 10, q.y - 10);
        curve.ValueOnMember(FigurePoint{kp.x, kp.y + CanvasUnits(k * T[14])}, kp, Value(T[14]), kRightOf);
    }

    // T[55] and d + T[56] are distances from the corner along the long side, the places where
    // T[48] and T[49] are labelled.
    const int x48 = q.x + CanvasUnits(s * T[55]);
    curve.ValueOnMember(FigurePoint{x48, q.y - CanvasUnits(k * T[48])}, FigurePoint{x48, q.y}, Value(T[48]), kLeftOf);
    const int x49 = q.x + CanvasUnits(s * (d + T[56]));
    curve.ValueOnMember(FigurePoint{x49, q.y - CanvasUnits(k * T[49])}, FigurePoint{x49, q.y}, Value(T[49]),
                        n == 1 ? kLeftOf : kFarLeftAbove);
    // The long axis's values last: they have room to move either side of the axis.
    curve.ValueOnAxis(FigurePoint{q.x, yAxis}, FigurePoint{q.x + CanvasUnits(k * T[47]), yAxis}, Value(T[47]),
                      kFarRightBelow);
    // T[50] belongs to the right short side, so its offset on the axis is drawn leftward from kp.
    if (n == 1)
        curve.ValueOnAxis(FigurePoint{kp.x, yAxis}, FigurePoint{kp.x - CanvasUnits(k * T[50]), yAxis}, Value(T[50]),
                          kFarLeftBelow);
}

}  // namespace

// The canvas is 1500 wide with one beam, since the whole length is drawn, and 1200 otherwise.
CString DrawRectFrameMomentFigure(LPCTSTR folder, LPCTSTR fileName)
{
    const int n = g_VerticalBeamsPerSide;
    CReportFigure figure(folder, fileName, n == 1 ? 1500 : 1200, 800);
    CFigureCanvas& canvas = figure.Canvas();
    const double B = g_DesignConditions.shortSide;
    const double L = g_DesignConditions.longSide;
    const double* T = g_SlopeDeflectionTerms;

    // The length scale s fits the drawn length into 900 or 800 units and half the short side into
    // 300, whichever is tighter. For example, L 10 and B 6 with two beams give sx 160 and sy 100,
    // so s is 100 and kp is (800, 400).
    const double sx = n == 1 ? CReportFigure::Scale(900, L) : CReportFigure::Scale(800, L / 2);
    const double sy = CReportFigure::Scale(300, B / 2);
    const double s = std::min(sx, sy);
    double k = 0;
    // The largest moment is drawn 100 units long. With one or two beams, 0 joins the maximum, so
    // all-negative terms give Scale(100, 0), which is 0. Any other beam count leaves k at 0.
    if (n == 0) k = std::fabs(CReportFigure::Scale(100, g_ClosedFormFrameTerms[1]));
    else if (n == 1) k = CReportFigure::Scale(100, std::max({0.0, T[10], T[12], T[14], T[16]}));
    else if (n == 2) k = CReportFigure::Scale(100, std::max({0.0, T[10], T[12], T[14]}));

    const FigurePoint kp{300 + CanvasUnits(n == 1 ? s * L : s * L / 2), 100 + CanvasUnits(s * B / 2)};
    const FigurePoint q{300, kp.y};
    {
        CCentreLineColour centreLines(canvas);
        // The long axis at y 100, and the vertical centre line: at x 750 with one beam, or through
        // kp otherwise.
        canvas.DrawLine(200, 100, kp.x + (n == 1 ? 100 : 50), 100);
        if (n == 1) canvas.DrawLine(750, 700, 750, 50);
        else canvas.DrawLine(kp.x, 700, kp.x, 50);
    }
    canvas.DrawLine(q.x, q.y, kp.x, kp.y);
    canvas.DrawLine(300, 100, q.x, q.y);
    // Only with one beam does the drawn part reach the right short side.
    if (n == 1) canvas.DrawLine(kp.x, 100, kp.x, kp.y);

    // Without a moment scale (or a length scale) the frame is drawn without its diagram.
    if (s > 0 && k > 0) {
        CFrameMomentCurve curve(canvas, s, k);
        if (n == 0) DrawWithoutBeams(canvas, curve, s, k);
        else if (n == 1 || n == 2) DrawOnBeams(canvas, curve, n, q, kp, s, k);
    }
    return figure.Save();
}
