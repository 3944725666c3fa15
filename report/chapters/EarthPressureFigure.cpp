#include "report/chapters/EarthPressureFigure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/ProjectModel.h"
#include "report/FigureCanvas.h"
#include "report/ReportFigure.h"

namespace {

// Canvas layout: area 1500 × 1300; the depth axis at x 250 and depth 0 at y 1200; the largest
// value fills 0.8 of the free width (650) and of the free height (1100). A depth stands on its
// tick; a crowded one moves along the tick, then to the tick's end (its first step aside leads
// along the tick itself) and beyond.
constexpr int kAxisX = 250;
constexpr int kGroundY = 1200;
constexpr double kFreeWidth = 650.0;
constexpr double kFreeHeight = 1100.0;
constexpr double kFill = 0.8;
constexpr int kTickLeft = 20;
constexpr int kTickRight = 200;
constexpr int kTickColumns[] = {kTickLeft, 85, 150};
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

// Where a value stands beside its point: right of it (by the anchor codes) or left of it, as
// close as the right side (the anchor codes put a text left of a point twice its width away).
enum Side { kRightAboveOf, kRightBelowOf, kRightMiddleOf, kLeftAboveOf, kLeftBelowOf };

CFigureCanvas::LabelPlace PlaceBeside(const CFigureCanvas& canvas, int x, int y, const CString& text, Side side)
{
    switch (side) {
    case kRightAboveOf: return {x, y, kRightAbove};
    case kRightBelowOf: return {x, y, kRightBelow};
    case kRightMiddleOf: return {x, y, kRightOf};
    default: break;
    }
    const int code = side == kLeftAboveOf ? CFigureCanvas::anchorAbove : CFigureCanvas::anchorBelow;
    const CFigureCanvas::Box box = canvas.TextBox(0, y, text, code, FALSE, TRUE);
    return {x - 5 - box.right, y, code};
}

// A value at its point: at `code` when clear, else at the places `others` lists in turn, else
// right of `aside` (the point, or a point on its own segment near it) on a leader.
void DrawValueLabel(CFigureCanvas& canvas, int x, int y, const CString& text, int code,
                    std::initializer_list<Side> others, CFigureCanvas::LabelPlace aside)
{
    std::vector<CFigureCanvas::LabelPlace> places{{x, y, code}};
    for (Side side : others) places.push_back(PlaceBeside(canvas, x, y, text, side));
    while (places.size() < 5) places.push_back(places.front());
    canvas.DrawClearSmallText(text, {places[0], places[1], places[2], places[3], places[4]}, aside, 1, FALSE);
}

// The point `rise` units up (down, when negative) from (x, y) along the segment to (x2, y2), no
// farther than halfway: where the leader of a value at a step in the pressure starts, so that
// the values above and below the step keep to their sides of it.
CFigureCanvas::LabelPlace AlongSegment(int x, int y, int x2, int y2, int rise)
{
    if (y2 == y) return {x, y, kRightOf};
    const double t = std::min(0.5, static_cast<double>(rise) / (y2 - y));
    return {x + CanvasUnits((x2 - x) * t), y + CanvasUnits((y2 - y) * t), kRightOf};
}

void DrawValueLabels(CFigureCanvas& canvas, const Scale& s, int n)
{
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int xt = s.X(seg.pTop), yt = s.Y(seg.zTop);
        const int xb = s.X(seg.pBottom), yb = s.Y(seg.zBottom);
        // A step in the pressure between two segments labels both of its sides: the upper
        // segment's value above the step, the lower one's below it.
        constexpr int kStepLeader = 12;
        if (i == 0)
            DrawValueLabel(canvas, xt, yt, CFigureCanvas::FormatNumber("%7.3lf", seg.pTop), kRightOf,
                           {kRightAboveOf, kRightBelowOf, kLeftBelowOf}, {xt, yt, kRightOf});
        else if (g_AdoptedEarthPressures[i - 1].pBottom != seg.pTop)
            DrawValueLabel(canvas, xt, yt, CFigureCanvas::FormatNumber("%8.3lf", seg.pTop), kRightBelow,
                           {kLeftBelowOf}, AlongSegment(xt, yt, xb, yb, -kStepLeader));
        if (i == n - 1 || seg.pBottom == g_AdoptedEarthPressures[i + 1].pTop)
            DrawValueLabel(canvas, xb, yb, CFigureCanvas::FormatNumber("%7.3lf", seg.pBottom), kRightOf,
                           {kRightAboveOf, kRightBelowOf, kLeftAboveOf, kLeftBelowOf}, {xb, yb, kRightOf});
        else
            DrawValueLabel(canvas, xb, yb, CFigureCanvas::FormatNumber("%8.3lf", seg.pBottom), kRightAbove,
                           {kLeftAboveOf}, AlongSegment(xb, yb, xt, yt, kStepLeader));
    }
}

constexpr const char* kWaterTitle = "水圧強度 Ｐw";

void KeepClearOfWaterPressure(CFigureCanvas& canvas, const Scale& s)
{
    const PressureSegment& w = g_WaterPressure;
    const int y1 = s.Y(w.zTop), y2 = s.Y(w.zBottom);
    const int x3 = s.X(w.pBottom, kWaterX);
    canvas.KeepClearOf(kWaterX, y1, kWaterX, y2);
    canvas.KeepClearOf(kWaterX, y2, x3, y2);
    canvas.KeepClearOf(x3, y2, kWaterX, y1);
    canvas.KeepClearOf(canvas.TextBox(kWaterX, y2, kWaterTitle, kRightBelow, FALSE, FALSE));
}

void DrawWaterPressure(CFigureCanvas& canvas, const Scale& s)
{
    const PressureSegment& w = g_WaterPressure;
    const int y1 = s.Y(w.zTop), y2 = s.Y(w.zBottom);
    const int x3 = s.X(w.pBottom, kWaterX);
    canvas.DrawTriangle(kWaterX, y1, kWaterX, y2, x3, y2);
    canvas.DrawText(kWaterX, y2, kWaterTitle, kRightBelow, FALSE);
    DrawValueLabel(canvas, x3, y2, CFigureCanvas::FormatNumber("%7.3lf", w.pBottom), kLeftBelow,
                   {kRightMiddleOf, kRightBelowOf}, {x3, y2, kRightOf});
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
    const int yGround = n > 0 ? s.Y(g_AdoptedEarthPressures[0].zTop) : kGroundY;
    // Without any depth the axis still shows the height the profile would fill.
    int yLast = n > 0 ? s.Y(g_AdoptedEarthPressures[n - 1].zBottom) : kGroundY;
    if (s.y == 0.0) yLast = kGroundY - CanvasUnits(kFreeHeight * kFill);
    // The ground line and its hatching, the axis, the profile and the water pressure come after
    // the depths: the depths keep off them.
    canvas.KeepClearOf(kTickLeft, yGround, kTickRight, yGround);
    canvas.KeepClearOf(CFigureCanvas::Box{10, yGround - 20, 110, yGround});
    canvas.KeepClearOf(kAxisX, kGroundY, kAxisX, yLast);
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        canvas.KeepClearOf(kAxisX, s.Y(seg.zTop), s.X(seg.pTop), s.Y(seg.zTop));
        canvas.KeepClearOf(kAxisX, s.Y(seg.zBottom), s.X(seg.pBottom), s.Y(seg.zBottom));
        canvas.KeepClearOf(s.X(seg.pTop), s.Y(seg.zTop), s.X(seg.pBottom), s.Y(seg.zBottom));
    }
    if (g_GroundWaterOn != 0) KeepClearOfWaterPressure(canvas, s);
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int y = s.Y(seg.zBottom);
        canvas.DrawClearSmallText(CFigureCanvas::FormatNumber("%6.3lf", seg.zBottom),
                                  {{kTickColumns[0], y, kRightAbove}, {kTickColumns[0], y, kRightBelow},
                                   {kTickColumns[1], y, kRightAbove}, {kTickColumns[1], y, kRightBelow},
                                   {kTickColumns[2], y, kRightAbove}, {kTickColumns[2], y, kRightBelow}},
                                  {kTickRight - CFigureCanvas::kLabelStep, y, kRightOf}, 1, FALSE);
    }

    canvas.DrawLine(kTickLeft, yGround, kTickRight, yGround);
    canvas.DrawGroundMark(10, yGround, 100, 20);
    canvas.DrawText(kTickRight, yGround, "Ｇ.Ｌ", kLeftAbove, FALSE);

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
