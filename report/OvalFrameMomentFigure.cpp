// The bending-moment diagram of the oval outer frame: the upper-left quarter of the frame (the
// arc from the long axis to its junction with the straight side, and the straight side to the
// short axis), with the moment for a unit lateral pressure plotted beside every member and the
// governing values labelled as multiples of ph.
#include <algorithm>

#include "model/ProjectModel.h"
#include "report/FrameMomentCurve.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

using namespace figure_anchor;

void DrawOnBeams(CFigureCanvas& canvas, CFrameMomentCurve& curve, FigurePoint p, int radius, double s, double k)
{
    const double* T = g_SlopeDeflectionTerms;
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide);
    const double d = g_VerticalBeamSpacing;
    const double r = g_FrameRadius;
    const int halfBeams = (n + 1) / 2;

    for (int i = 0; i < halfBeams; ++i) {
        const int x = p.x + CanvasUnits(s * d * i);
        canvas.DrawTriangle(x, p.y, x - 15, p.y - 15, x + 15, p.y - 15);
    }
    if (k == 0) return;  // no moment sets the scale: the frame without its diagram

    curve.Arc(FigurePoint{300 + radius, 100}, radius, r, 0, T[10], T[25]);

    FigurePoint running = p;
    for (int i = 0; i <= halfBeams - 2; ++i) {
        running = FigurePoint{p.x + CanvasUnits(d * s * i), p.y};
        curve.Straight(running, d, T[11 + 2 * i], T[26 + 2 * i]);
    }
    if (n % 2 == 0) {
        const int j = n / 2 - 1;
        curve.Straight(running, d / 2, T[11 + 2 * j], T[26 + 2 * j]);
    }

    // Node moments are labelled with their own sign, as the frame chapters print them; the
    // values once every curve stands, so that they keep off it.
    for (int i = 0; i < halfBeams; ++i) {
        const int x = p.x + CanvasUnits(i * d * s);
        const int y = p.y + CanvasUnits(k * T[10 + 2 * i]);
        const bool centreBeam = n % 2 == 1 && i == halfBeams - 1;
        curve.ValueOnMember(FigurePoint{x, y}, FigurePoint{x, p.y}, CFigureCanvas::FormatNumber("%.4lfPh", T[10 + 2 * i]),
                            centreBeam ? kRightBelow : kRightOf);
    }
    for (int j = 0; j < n / 2; ++j) {
        const int x = p.x + CanvasUnits((j * d + T[55 + j]) * s);
        const int y = p.y - CanvasUnits(k * T[48 + j]);
        const bool centreHalfSpan = n % 2 == 0 && j == n / 2 - 1;
        curve.ValueOnMember(FigurePoint{x, y}, FigurePoint{x, p.y}, CFigureCanvas::FormatNumber("%.4lfPh", T[48 + j]),
                            centreHalfSpan ? kLeftAbove : kFarLeftOf);
    }
    curve.ValueOnAxis(FigurePoint{300, 100}, FigurePoint{300 + CanvasUnits(k * T[47]), 100},
                      CFigureCanvas::FormatNumber(" %6.4lfPh", T[47]), kRightAbove);
}

void DrawWithoutBeams(CFrameMomentCurve& curve, FigurePoint p, int radius, double s, double k)
{
    const double* G = g_ClosedFormFrameTerms;
    const double r = g_FrameRadius;
    const double l = g_OvalHalfStraightLength;
    if (k == 0) return;

    curve.Arc(FigurePoint{300 + radius, 100}, radius, r, l, G[1], 0);

    FigurePoint start = p;
    curve.Straight(start, l, G[1], l);

    const int yb = p.y - CanvasUnits(k * G[1]);
    curve.ValueOnMember(FigurePoint{p.x, yb}, p, CFigureCanvas::FormatNumber("%6.4lfPh", G[1]), kLeftOf);
    const int xa = p.x + CanvasUnits(s * l);
    const int ya = p.y - CanvasUnits(k * G[0]);
    curve.ValueOnMember(FigurePoint{xa, ya}, FigurePoint{xa, p.y}, CFigureCanvas::FormatNumber("%6.4lfPh", G[0]),
                        kLeftAbove);
    curve.ValueOnAxis(FigurePoint{300, 100}, FigurePoint{300 + CanvasUnits(k * G[2]), 100},
                      CFigureCanvas::FormatNumber(" %6.4lfPh", G[2]), kBelow);
}

}  // namespace

CString DrawOvalFrameMomentFigure(LPCTSTR folder, LPCTSTR fileName)
{
    CReportFigure figure(folder, fileName, 1200, 800);
    CFigureCanvas& canvas = figure.Canvas();
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide);
    const double B = g_DesignConditions.shortSide;
    const double L = g_DesignConditions.longSide;
    const double r = g_FrameRadius;
    const double l = g_OvalHalfStraightLength;
    const double* T = g_SlopeDeflectionTerms;

    const double sx = n == 0 ? CReportFigure::Scale(600, l + r) : CReportFigure::Scale(800, (L - B) / 2 + r);
    const double sy = CReportFigure::Scale(400, r);
    const double s = std::min(sx, sy);
    const double k = n == 0 ? CReportFigure::Scale(100, g_ClosedFormFrameTerms[0])
                            : CReportFigure::Scale(100, std::max({0.0, T[10], T[12], T[14], T[16]}));

    const int radius = CanvasUnits(s * r);
    const int half = CanvasUnits(s * L / 2);
    const FigurePoint p{300 + radius, 100 + radius};
    const int axisX = p.x + half - radius;
    canvas.DrawLine(p.x, p.y, axisX, p.y);
    canvas.DrawArc(300 + radius, 100, radius, 90, 180);
    {
        CCentreLineColour centreLines(canvas);
        canvas.DrawLine(150, 100, axisX + 50, 100);
        canvas.DrawLine(axisX, 750, axisX, 50);
    }

    if (s > 0) {
        CFrameMomentCurve curve(canvas, s, k);
        if (n > 0) DrawOnBeams(canvas, curve, p, radius, s, k);
        else DrawWithoutBeams(curve, p, radius, s, k);
    }
    return figure.Save();
}
