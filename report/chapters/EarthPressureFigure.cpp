#include "report/chapters/EarthPressureFigure.h"

#include <algorithm>
#include <cmath>

#include "model/ProjectModel.h"
#include "report/FigureCanvas.h"
#include "report/ReportFigure.h"

namespace {

// Canvas layout: area 1500 × 1300; the depth axis at x 250 and depth 0 at y 1200; the largest
// value fills 0.8 of the free width (650) and of the free height (1100).
constexpr int kAxisX = 250;
constexpr int kGroundY = 1200;
constexpr double kFreeWidth = 650.0;
constexpr double kFreeHeight = 1100.0;
constexpr double kFill = 0.8;
constexpr int kTickLeft = 20;
constexpr int kTickRight = 200;
constexpr int kWaterX = 950;

enum {
    kRightOf = CFigureCanvas::anchorRightOf,
    kRightAbove = CFigureCanvas::anchorRightOf | CFigureCanvas::anchorAbove,
    kLeftAbove = CFigureCanvas::anchorLeftOf | CFigureCanvas::anchorAbove,
    kRightBelow = CFigureCanvas::anchorRightOf | CFigureCanvas::anchorBelow,
    kLeftBelow = CFigureCanvas::anchorLeftOf | CFigureCanvas::anchorBelow,
};

struct Scale {
    double x = 0.0;  // canvas units per pressure unit
    double y = 0.0;  // canvas units per metre of depth

    int X(double p, int origin = kAxisX) const { return CanvasUnits(x * p) + origin; }
    int Y(double z) const { return kGroundY - CanvasUnits(y * z); }
};

// A profile without pressure or without depth has no scale in that direction: its values then
// all lie on the axis (scale 0) instead of being divided by zero.
Scale FigureScale(int n)
{
    double pMax = 0.0;
    double zMax = 0.0;
    for (int i = 0; i < n; ++i) {
        pMax = std::max(pMax, g_AdoptedEarthPressures[i].pBottom);
        zMax = std::max(zMax, g_AdoptedEarthPressures[i].zBottom);
    }
    if (g_GroundWaterOn != 0) pMax = std::max(pMax, g_WaterPressure.pBottom);
    Scale s;
    if (pMax > 0.0) s.x = kFreeWidth / pMax * kFill;
    if (zMax > 0.0) s.y = kFreeHeight / zMax * kFill;
    return s;
}

void DrawValueLabels(CFigureCanvas& canvas, const Scale& s, int n)
{
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int xt = s.X(seg.pTop), yt = s.Y(seg.zTop);
        const int xb = s.X(seg.pBottom), yb = s.Y(seg.zBottom);
        // A step in the pressure between two segments labels both of its sides.
        if (i == 0)
            canvas.DrawSmallText(xt, yt, CFigureCanvas::FormatNumber("%7.3lf", seg.pTop), kRightOf, FALSE);
        else if (g_AdoptedEarthPressures[i - 1].pBottom != seg.pTop)
            canvas.DrawSmallText(xt, yt, CFigureCanvas::FormatNumber("%8.3lf", seg.pTop), kRightBelow, FALSE);
        if (i == n - 1 || seg.pBottom == g_AdoptedEarthPressures[i + 1].pTop)
            canvas.DrawSmallText(xb, yb, CFigureCanvas::FormatNumber("%7.3lf", seg.pBottom), kRightOf, FALSE);
        else
            canvas.DrawSmallText(xb, yb, CFigureCanvas::FormatNumber("%8.3lf", seg.pBottom), kRightAbove, FALSE);
    }
}

void DrawWaterPressure(CFigureCanvas& canvas, const Scale& s)
{
    const PressureSegment& w = g_WaterPressure;
    const int y1 = s.Y(w.zTop), y2 = s.Y(w.zBottom);
    const int x3 = s.X(w.pBottom, kWaterX);
    canvas.DrawTriangle(kWaterX, y1, kWaterX, y2, x3, y2);
    canvas.DrawText(kWaterX, y2, "水圧強度 Ｐw", kRightBelow, FALSE);
    canvas.DrawSmallText(x3, y2, CFigureCanvas::FormatNumber("%7.3lf", w.pBottom), kLeftBelow, FALSE);
}

}  // namespace

CString DrawEarthPressureFigure(LPCTSTR folder, LPCTSTR fileName)
{
    const CString path = CString(folder) + fileName;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.SetDrawingArea(0, 0, 1500, 1300);

    const int n = std::clamp(g_EarthPressureCount, 0, kMaxPressureSegments);
    const Scale s = FigureScale(n);

    for (int i = 0; i < n; ++i) {
        const int yb = s.Y(g_AdoptedEarthPressures[i].zBottom);
        canvas.DrawLine(kTickLeft, yb, kTickRight, yb);
    }
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        canvas.DrawSmallText(kTickLeft, s.Y(seg.zBottom), CFigureCanvas::FormatNumber("%6.3lf", seg.zBottom),
                             kRightAbove, FALSE);
    }

    const int yGround = n > 0 ? s.Y(g_AdoptedEarthPressures[0].zTop) : kGroundY;
    canvas.DrawLine(kTickLeft, yGround, kTickRight, yGround);
    canvas.DrawGroundMark(10, yGround, 100, 20);
    canvas.DrawText(kTickRight, yGround, "Ｇ.Ｌ", kLeftAbove, FALSE);

    // Without any depth the axis still shows the height the profile would fill.
    int yLast = n > 0 ? s.Y(g_AdoptedEarthPressures[n - 1].zBottom) : kGroundY;
    if (s.y == 0.0) yLast = kGroundY - CanvasUnits(kFreeHeight * kFill);
    canvas.DrawLine(kAxisX, kGroundY, kAxisX, yLast);
    canvas.DrawText(kAxisX, yLast, "土圧強度 Ｐa", kRightBelow, FALSE);

    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        canvas.DrawLine(kAxisX, s.Y(seg.zTop), s.X(seg.pTop), s.Y(seg.zTop));
        canvas.DrawLine(kAxisX, s.Y(seg.zBottom), s.X(seg.pBottom), s.Y(seg.zBottom));
    }
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        canvas.DrawLine(s.X(seg.pTop), s.Y(seg.zTop), s.X(seg.pBottom), s.Y(seg.zBottom));
    }
    DrawValueLabels(canvas, s, n);
    if (g_GroundWaterOn != 0) DrawWaterPressure(canvas, s);

    if (!canvas.SaveAs(path)) return CString();
    return path;
}
