#include "report/chapters/EarthPressureFigure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "framework/core/FigureLabelRules.h"
#include "model/ProjectModel.h"
#include "report/FigureCanvas.h"
#include "report/ReportFigure.h"

namespace {

// Canvas layout: area 1500 × 1300; the depth axis at x 250 and depth 0 at y 1200; the largest
// value fills 0.8 of the free width (650) and of the free height (1100). A depth stands on its
// tick; where ticks lie too close for that, the crowded depths stand level with their ticks at
// the ticks' ends, staggered (DepthColumns). A value stands beside its point; where the profile
// is too crowded for that, the values there stand in a stack right of it on leaders
// (StackedValues).
constexpr int kAreaWidth = 1500;
constexpr int kAreaHeight = 1300;
constexpr int kAxisX = 250;
constexpr int kGroundY = 1200;
constexpr double kFreeWidth = 650.0;
constexpr double kFreeHeight = 1100.0;
constexpr double kFill = 0.8;
constexpr int kTickLeft = 20;
constexpr int kTickRight = 200;
constexpr int kTickColumns[] = {kTickLeft, 85, 150};
constexpr int kWaterX = 950;
// A crowded depth's tick stops here, short of its label in the tick's inner column. Its label
// ("21.000", six small characters; the viewer sets one half the small text's height of 15
// wide) ends as far short of the depth beside it beyond the next tick's end as texts end to end
// keep apart (framework/core/FigureLabelRules.h), else the two would run on into one.
constexpr double kSmallCharacter = 7.5;
constexpr double kInnerRoom = 6 * kSmallCharacter + EndToEndRoom(kSmallCharacter, kSmallCharacter);
constexpr int kInnerColumn =
    kTickRight - static_cast<int>(kInnerRoom) - (kInnerRoom > static_cast<int>(kInnerRoom) ? 1 : 0);

using namespace figure_anchor;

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
    const int code = side == kLeftAboveOf ? kAbove : kBelow;
    const CFigureCanvas::Box box = canvas.TextBox(0, y, text, code, FALSE, TRUE);
    return {x - 5 - box.right, y, code};
}

// A value at its point: at `code` when clear, else at the places `others` lists in turn, else
// right of `aside` (the point, or a point on its own segment near it) on a leader.
struct ValueLabel {
    int x, y;
    CString text;
    int code;
    std::vector<Side> others;
    CFigureCanvas::LabelPlace aside;
};

// Whether the label went aside.
bool DrawValueLabel(CFigureCanvas& canvas, const ValueLabel& v)
{
    std::vector<CFigureCanvas::LabelPlace> places{{v.x, v.y, v.code}};
    for (Side side : v.others) places.push_back(PlaceBeside(canvas, v.x, v.y, v.text, side));
    BOOL moved = FALSE;
    canvas.DrawClearSmallText(v.text, places, v.aside, 1, FALSE, &moved);
    return moved != FALSE;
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

// The values of the profile from the ground down.
std::vector<ValueLabel> ValueLabels(const Scale& s, int n)
{
    std::vector<ValueLabel> labels;
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int xt = s.X(seg.pTop), yt = s.Y(seg.zTop);
        const int xb = s.X(seg.pBottom), yb = s.Y(seg.zBottom);
        // A step in the pressure between two segments labels both of its sides: the upper
        // segment's value above the step, the lower one's below it.
        constexpr int kStepLeader = 12;
        if (i == 0)
            labels.push_back({xt, yt, CFigureCanvas::FormatNumber("%7.3lf", seg.pTop), kRightOf,
                              {kRightAboveOf, kRightBelowOf, kLeftBelowOf}, {xt, yt, kRightOf}});
        else if (g_AdoptedEarthPressures[i - 1].pBottom != seg.pTop)
            labels.push_back({xt, yt, CFigureCanvas::FormatNumber("%8.3lf", seg.pTop), kRightBelow, {kLeftBelowOf},
                              AlongSegment(xt, yt, xb, yb, -kStepLeader)});
        if (i == n - 1 || seg.pBottom == g_AdoptedEarthPressures[i + 1].pTop)
            labels.push_back({xb, yb, CFigureCanvas::FormatNumber("%7.3lf", seg.pBottom), kRightOf,
                              {kRightAboveOf, kRightBelowOf, kLeftAboveOf, kLeftBelowOf}, {xb, yb, kRightOf}});
        else
            labels.push_back({xb, yb, CFigureCanvas::FormatNumber("%8.3lf", seg.pBottom), kRightAbove, {kLeftAboveOf},
                              AlongSegment(xb, yb, xt, yt, kStepLeader)});
    }
    return labels;
}

// The distance of two values standing one under another: a small text's height and a unit.
int ValuePitch(const CFigureCanvas& canvas)
{
    const CFigureCanvas::Box box = canvas.TextBox(0, 0, "0", kRightOf, FALSE, TRUE);
    return static_cast<int>(box.top - box.bottom) + 1;
}

// The height of the labels [begin, end) standing one under another: centred on their leaders'
// starts and no higher than the drawing area. first and last: the upper and the lower label's
// level; top and bottom: the highest and lowest leader start.
struct Stack {
    int first, last, top, bottom;
};

Stack StackOf(const std::vector<ValueLabel>& labels, size_t begin, size_t end, int pitch)
{
    Stack st{0, 0, labels[begin].aside.y, labels[begin].aside.y};
    for (size_t i = begin; i < end; ++i) {
        st.top = std::max(st.top, labels[i].aside.y);
        st.bottom = std::min(st.bottom, labels[i].aside.y);
    }
    const int count = static_cast<int>(end - begin);
    st.first = std::min((st.top + st.bottom) / 2 + (count - 1) * pitch / 2, kAreaHeight - pitch);
    st.last = st.first - (count - 1) * pitch;
    return st;
}

// The values, those of `stacked` in a column of their own right of their points, one under
// another in the order of their points, each on a leader from its point; which of the others
// went aside on a leader.
std::vector<bool> DrawValueLabels(CFigureCanvas& canvas, const Scale& s, int n, const std::vector<bool>& stacked)
{
    const std::vector<ValueLabel> labels = ValueLabels(s, n);
    std::vector<bool> aside(labels.size(), false);
    const int pitch = ValuePitch(canvas);
    for (size_t i = 0; i < labels.size();) {
        if (stacked.empty() || !stacked[i]) {
            aside[i] = DrawValueLabel(canvas, labels[i]);
            ++i;
            continue;
        }
        // One stack: the stacked values that follow one another, a step right of the farthest
        // point beside it.
        size_t end = i;
        while (end < labels.size() && stacked[end]) ++end;
        const Stack stack = StackOf(labels, i, end, pitch);
        const int first = stack.first, last = stack.last, top = stack.top, bottom = stack.bottom;
        int right = 0;
        // The profile's farthest reach over the stack's height, and over its leaders' starts.
        const int high = std::max(first, top) + pitch, low = std::min(last, bottom) - pitch;
        for (int k = 0; k < n; ++k) {
            const PressureSegment& seg = g_AdoptedEarthPressures[k];
            const int yt = s.Y(seg.zTop), yb = s.Y(seg.zBottom), xt = s.X(seg.pTop), xb = s.X(seg.pBottom);
            if (yb > high || yt < low) continue;
            auto xAt = [&](int y) { return yt == yb ? std::max(xt, xb) : xt + CanvasUnits(double(xb - xt) * (yt - y) / (yt - yb)); };
            right = std::max({right, xAt(std::min(yt, high)), xAt(std::max(yb, low))});
        }
        const int column = right + 2 * CFigureCanvas::kLabelStep;
        for (int k = 0; i < end; ++i, ++k) {
            const ValueLabel& v = labels[i];
            const int y = first - k * pitch;
            canvas.DrawLine(v.aside.x, v.aside.y, column, y);
            canvas.DrawClearSmallText(v.text, {{column, y, kRightOf}}, {column, y, kRightOf}, 1, FALSE);
        }
    }
    return aside;
}

constexpr const char* kWaterTitle = "水圧強度 Ｐw";

// Where the axis ends: at the deepest depth, or without any depth at the height the profile
// would fill.
int AxisEnd(const Scale& s, int n)
{
    if (s.y == 0.0) return kGroundY - CanvasUnits(kFreeHeight * kFill);
    return n > 0 ? s.Y(g_AdoptedEarthPressures[n - 1].zBottom) : kGroundY;
}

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
    DrawValueLabel(canvas, {x3, y2, CFigureCanvas::FormatNumber("%7.3lf", w.pBottom), kLeftBelow,
                            {kRightMiddleOf, kRightBelowOf}, {x3, y2, kRightOf}});
}

// The depth ticks and what comes after the depths, made known to the placement rule first:
// the ground line and its hatching, the axis, the profile and the water pressure. A crowded
// depth's tick stops short of the column its label stands in (`cut`).
void DrawTicks(CFigureCanvas& canvas, const Scale& s, int n, const std::vector<int>& columns)
{
    for (int i = 0; i < n; ++i) {
        const int yb = s.Y(g_AdoptedEarthPressures[i].zBottom);
        canvas.DrawLine(kTickLeft, yb, columns[i] == kInnerColumn ? kInnerColumn : kTickRight, yb);
    }
    const int yGround = n > 0 ? s.Y(g_AdoptedEarthPressures[0].zTop) : kGroundY;
    canvas.KeepClearOf(kTickLeft, yGround, kTickRight, yGround);
    canvas.KeepClearOf(CFigureCanvas::Box{10, yGround - 20, 110, yGround});
    canvas.KeepClearOf(kAxisX, kGroundY, kAxisX, AxisEnd(s, n));
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        canvas.KeepClearOf(kAxisX, s.Y(seg.zTop), s.X(seg.pTop), s.Y(seg.zTop));
        canvas.KeepClearOf(kAxisX, s.Y(seg.zBottom), s.X(seg.pBottom), s.Y(seg.zBottom));
        canvas.KeepClearOf(s.X(seg.pTop), s.Y(seg.zTop), s.X(seg.pBottom), s.Y(seg.zBottom));
    }
    if (g_GroundWaterOn != 0) KeepClearOfWaterPressure(canvas, s);
}

// The depths, each on its tick or, in `columns`, at its tick's end; which of them found no room
// there and went aside on a leader.
std::vector<bool> DrawDepths(CFigureCanvas& canvas, const Scale& s, int n, const std::vector<int>& columns)
{
    std::vector<bool> aside(n, false);
    for (int i = 0; i < n; ++i) {
        const PressureSegment& seg = g_AdoptedEarthPressures[i];
        const int y = s.Y(seg.zBottom);
        const CString text = CFigureCanvas::FormatNumber("%6.3lf", seg.zBottom);
        const CFigureCanvas::LabelPlace leader{kTickRight - CFigureCanvas::kLabelStep, y, kRightOf};
        BOOL moved = FALSE;
        if (columns[i] != 0)
            canvas.DrawClearSmallText(text, {{columns[i], y, kRightOf}}, leader, 1, FALSE, &moved);
        else
            canvas.DrawClearSmallText(text,
                                      {{kTickColumns[0], y, kRightAbove}, {kTickColumns[0], y, kRightBelow},
                                       {kTickColumns[1], y, kRightAbove}, {kTickColumns[1], y, kRightBelow},
                                       {kTickColumns[2], y, kRightAbove}, {kTickColumns[2], y, kRightBelow}},
                                      leader, 1, FALSE, &moved);
        aside[i] = moved != FALSE;
    }
    return aside;
}

// The figure after its drawing area: which depths and values went aside on a leader.
struct Asides {
    std::vector<bool> depths;
    std::vector<bool> values;
};

Asides DrawFigure(CFigureCanvas& canvas, const Scale& s, int n, const std::vector<int>& columns,
                  const std::vector<bool>& stacked)
{
    Asides asides;
    // The ground line and its hatching, the axis, the profile and the water pressure come after
    // the depths: the depths keep off them.
    DrawTicks(canvas, s, n, columns);
    asides.depths = DrawDepths(canvas, s, n, columns);

    const int yGround = n > 0 ? s.Y(g_AdoptedEarthPressures[0].zTop) : kGroundY;
    const int yLast = AxisEnd(s, n);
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
    asides.values = DrawValueLabels(canvas, s, n, stacked);
    if (g_GroundWaterOn != 0) DrawWaterPressure(canvas, s);
    return asides;
}

// Where each depth stands: on its tick (0), or, where ticks lie too close for a label between
// them, at its tick's end level with it, alternately beyond the tick (as the first step aside
// takes it) and in the tick's last column with the tick stopping short of it, so that each
// label keeps clear of the ticks beside it. Found by laying the figure out once on a canvas
// that draws nothing (why not as the screen tries: framework/core/FigureLabelRules.h).
std::vector<int> DepthColumns(const Scale& s, int n)
{
    std::vector<int> columns(n, 0);
    CFigureCanvas trial;
    trial.SetDrawingArea(0, 0, kAreaWidth, kAreaHeight);
    const std::vector<bool> aside = DrawFigure(trial, s, n, columns, {}).depths;
    bool inner = false;
    for (int i = 0; i < n; ++i) {
        if (!aside[i]) {
            inner = false;
            continue;
        }
        columns[i] = inner ? kInnerColumn : kTickRight;
        inner = !inner;
    }
    return columns;
}

// Which values stand in a stack: those that found no room at their points, and the values
// closer than two lines to a stacked one, so that a crowded part of the profile is labelled in
// order. Found by laying the figure out once more on a canvas that draws nothing.
std::vector<bool> StackedValues(const Scale& s, int n, const std::vector<int>& columns)
{
    CFigureCanvas trial;
    trial.SetDrawingArea(0, 0, kAreaWidth, kAreaHeight);
    std::vector<bool> stacked = DrawFigure(trial, s, n, columns, {}).values;
    const std::vector<ValueLabel> labels = ValueLabels(s, n);
    const int pitch = ValuePitch(trial), reach = 2 * pitch;
    auto near = [&](const ValueLabel& a, const ValueLabel& b) {
        return std::abs(a.aside.y - b.aside.y) < reach || std::abs(a.y - b.y) < reach;
    };
    // A stack, taller than the part of the profile it labels, takes in the values beside it too.
    auto within = [&](const ValueLabel& v, const Stack& st) {
        return std::max(v.y, v.aside.y) >= st.last - pitch && std::min(v.y, v.aside.y) <= st.first + pitch;
    };
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = 0; j < labels.size(); ++j)
                if (stacked[i] && !stacked[j] && near(labels[i], labels[j])) stacked[j] = grown = true;
        for (size_t i = 0; i < labels.size();) {
            if (!stacked[i]) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < labels.size() && stacked[end]) ++end;
            const Stack st = StackOf(labels, i, end, pitch);
            for (size_t j = 0; j < labels.size(); ++j)
                if (!stacked[j] && within(labels[j], st)) stacked[j] = grown = true;
            i = end;
        }
    }
    return stacked;
}

}  // namespace

CString DrawEarthPressureFigure(LPCTSTR folder, LPCTSTR fileName)
{
    const CString path = CString(folder) + fileName;
    CFigureCanvas canvas;
    canvas.Create();
    canvas.SetDrawingArea(0, 0, kAreaWidth, kAreaHeight);

    const int n = std::clamp(g_EarthPressureCount, 0, kMaxPressureSegments);
    const Scale s = FigureScale(n);
    const std::vector<int> columns = DepthColumns(s, n);
    DrawFigure(canvas, s, n, columns, StackedValues(s, n, columns));

    if (!canvas.SaveAs(path)) return CString();
    return path;
}
