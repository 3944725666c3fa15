// The elevation of the vertical beam in one construction step: the beam from its top to the
// excavation level, the ground, the wales and struts in place, the levelling-concrete or virtual
// support, and beside it the load with the support reactions and the bending moment from the
// stored results. The scales are shared by the figures of all steps.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/Enums.h"
#include "calc/MemberLayout.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

constexpr int kBeamLeft = 280;
constexpr int kBeamRight = 300;
constexpr int kMemberX = 200;
constexpr int kLoadAxisX = 360;
// The reactions and the moments share this width beside the load axis, and a gap between them.
constexpr int kDiagramWidth = 665;
constexpr int kDiagramGap = 150;
// Support numbers of one level stack this far apart, a little over the small text's height.
constexpr int kNumberPitch = 16;
// The support numbers end left of this, beside the load axis.
constexpr int kNumberX = 350;
// A negative reaction's value set under or over its line's end stands this far off the level,
// a quarter of the small text's height clear of a support number level with the line, and this
// far short of the load axis.
constexpr int kOffLevel = 8;
constexpr int kValueGap = 5;
using namespace figure_anchor;
// Span lengths stagger outward by the step a label takes aside.
constexpr int kLabelStep = CFigureCanvas::kLabelStep;
// Depth points of a result: the top point and the supports (pointDepths, supportReactions).
constexpr int kMaxSupportNumber = kMaxVerticalBeamSpans + 1;
// A negative reaction runs left from the load axis over the members, ending short of the span
// dimensions' ticks (x 100 to 170) so that it is not read as one of them.
constexpr int kNegativeReach = kLoadAxisX - 180;

double Polynomial(const double* c, double x) { return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]; }

int SpanCount(const VerticalBeamResult& r) { return std::clamp(int(r.spanCount), 0, kMaxVerticalBeamSpans); }
int PieceCount(const VerticalBeamSpan& span) { return std::clamp(int(span.partCount), 0, kMaxSpanParts); }

// The highest support number of a result: one past its last span, within the table.
int LastSupport(const VerticalBeamResult& r) { return std::min(SpanCount(r) + 1, kMaxSupportNumber); }

// Support number j is depth point j: number 0 is the beam top, which carries no reaction.
double Reaction(const VerticalBeamResult& r, int j) { return j >= 1 ? r.supportReactions[j - 1] : 0.0; }

struct Scales {
    double sM = 0;  // canvas units per unit of force or moment; 0: no diagram
    double t = 0;   // canvas units per m of depth
    double rMax = 0;  // the largest positive reaction or load intensity: the width their lines take
    double mNeg = 0;
};

Scales ComputeScales()
{
    Scales sc;
    double mPos = 0;
    double rNeg = 0;  // the largest negative reaction
    const int steps = std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps);
    for (int s = 0; s < steps; ++s) {
        const VerticalBeamResult& r = g_VerticalBeamResults[s];
        for (int j = r.hasTopOverhang ? 0 : 1; j <= LastSupport(r); ++j) {
            sc.rMax = std::max(sc.rMax, Reaction(r, j));
            rNeg = std::min(rNeg, Reaction(r, j));
        }
        // The overhang hangs on the first span with a length: a span between two supports of
        // one level has none and carries nothing.
        bool overhang = r.hasTopOverhang == 1;
        for (int k = 0; k < SpanCount(r); ++k) {
            const VerticalBeamSpan& span = r.spans[k];
            if (PieceCount(span) == 0) continue;
            // The load lines share the reactions' width: a load on short spans can exceed every
            // reaction, and its line would run over the moment diagram and off the figure.
            for (int p = 0; p < PieceCount(span); ++p)
                for (double x : {span.parts[p][0], span.parts[p][1]})
                    sc.rMax = std::max(sc.rMax, Polynomial(span.loadPolys[p], x));
            if (overhang) {
                overhang = false;
                const double length = span.parts[0][1];
                mPos = std::max(mPos, Polynomial(span.momentPolys[0], length / 2));
                sc.mNeg = std::min(sc.mNeg, Polynomial(span.momentPolys[0], length));
            } else {
                mPos = std::max(mPos, span.extremeMoment);
                sc.mNeg = std::min(sc.mNeg, span.extremeMoment);
            }
        }
    }
    const double H = g_DesignConditions.shaftDepth;
    const double Ht = g_DesignConditions.topDepth;
    // The reactions take the width of the largest of them either way, so that a negative one
    // larger than every positive one is drawn to the scale of the others; and however small the
    // moments, it reaches left no farther than the figure has room.
    sc.sM = CReportFigure::Scale(kDiagramWidth, std::max(sc.rMax, -rNeg) + mPos - sc.mNeg);
    if (sc.sM * -rNeg > kNegativeReach) sc.sM = CReportFigure::Scale(kNegativeReach, -rNeg);
    sc.t = CReportFigure::Scale(770, Ht > 0 ? H + Ht : H);
    if (sc.t < 0) sc.t = 0;
    return sc;
}

// The struts or wales stacked at a strut row: their heights around the row's height y.
std::vector<int> MemberHeights(int y, int count, int h)
{
    switch (count) {
    case 1: return {y + 10 * h};
    case 2: return {y + 20 * h - 10, y + 20 * h + 10};
    case 3: return {y + 30 * h - 20, y + 30 * h, y + 30 * h + 20};
    default: return {};
    }
}

class VerticalBeamDrawing {
public:
    VerticalBeamDrawing(CFigureCanvas& canvas, int step, const Scales& sc)
        : m_canvas(canvas), m_step(step), m_sc(sc), m_r(g_VerticalBeamResults[step]),
          m_H(g_DesignConditions.shaftDepth), m_Ht(g_DesignConditions.topDepth),
          m_excavation(g_ConstructionSteps[step].excavationDepth)
    {
        const double t = sc.t;
        if (m_Ht >= 0) {
            m_yTop = 970 - Depth(m_Ht);
            m_yBottom = 970 - Depth(m_excavation);
            m_ground = {100, 970};
        } else {
            m_yTop = 970;
            m_yBottom = 970 - CanvasUnits(t * (m_excavation - m_Ht));
            m_ground = {100, 970 - Depth(std::fabs(m_Ht))};
        }
    }

    void Elevation();
    void Diagrams();

private:
    int Depth(double metres) const { return CanvasUnits(m_sc.t * metres); }
    int Scaled(double value) const { return CanvasUnits(m_sc.sM * value); }
    bool InPlace(int row) const { return g_ConstructionSteps[m_step].installed[row] != 0; }
    // Support j (depth point j, 1 .. the last) and the next one stand at one level.
    bool SharesLevelWithNext(int j) const;
    void Support(int apexY, LPCTSTR label, int code);
    void StrutRow(int row, const std::vector<int>& heights);
    void ReactionDiagram();
    void LoadDiagram();
    void MomentDiagram();
    void JoinTo(FigurePoint point);
    // The length of the span that runs `length` m down from height top, beside it.
    void SpanLength(double length, int top);
    // Draws a small label at the first of the places (a point and an anchor code) where it
    // stands clear of what is drawn; where none is, it moves further along `away` (+1 right, -1
    // left) from the first place and a leader joins it to that place. Returns its box.
    using Place = CFigureCanvas::LabelPlace;
    CFigureCanvas::Box Label(LPCTSTR text, std::initializer_list<Place> places, int away, BOOL vertical = FALSE);
    // The same, the leader starting at aside instead of the first place.
    CFigureCanvas::Box Label(LPCTSTR text, std::initializer_list<Place> places, Place aside, int away, BOOL vertical);
    // The labels of the moment diagram and the spans, drawn once every line stands.
    struct PendingLabel {
        CString text;
        Place place;
        BOOL vertical;
    };
    std::vector<PendingLabel> m_pending;

    CFigureCanvas& m_canvas;
    int m_step;
    const Scales& m_sc;
    const VerticalBeamResult& m_r;
    double m_H;
    double m_Ht;
    double m_excavation;
    int m_yTop = 0;
    int m_yBottom = 0;
    FigurePoint m_ground;
    FigurePoint m_last;
};

void VerticalBeamDrawing::Support(int apexY, LPCTSTR label, int code)
{
    m_canvas.DrawTriangle(kBeamLeft, apexY, kBeamLeft - 10, apexY + 10, kBeamLeft - 10, apexY - 10);
    // Its name beside the triangle's base, clear of it.
    m_canvas.DrawSmallText(kBeamLeft - 10, apexY, label, code, FALSE);
}

void VerticalBeamDrawing::StrutRow(int row, const std::vector<int>& ys)
{
    const WaleStrutLevel& level = g_StrutLevels[row];
    const bool wales = g_ShaftShape == 1 && g_NoWales == 0;
    if (!wales) {
        for (int i = 0; i < std::min<int>(level.strutCount, ys.size()); ++i)
            m_canvas.DrawBox(kMemberX, ys[i] + 10, kBeamLeft, ys[i] - 10);
        return;
    }
    for (int y : ys) {
        m_canvas.DrawHSection(FigurePoint{kMemberX, y}, 4, 20, 20, 5);
        m_canvas.DrawHSection(FigurePoint{kBeamLeft, y}, 4, 20, 20, 5);
    }
    if (ys.empty()) return;
    const int waleCount = static_cast<int>(ys.size());
    const int y0 = ys.front();
    if (level.strutCount == waleCount) {
        for (int y : ys) m_canvas.DrawBox(kMemberX, y + 10, 260, y - 10);
    } else if (level.strutCount == waleCount - 1) {
        if (waleCount == 2) {
            m_canvas.DrawBox(kMemberX, y0 + 20, 260, y0);
        } else {
            m_canvas.DrawBox(kMemberX, y0, 260, y0 + 20);
            m_canvas.DrawBox(kMemberX, y0 + 20, 260, y0 + 40);
        }
    } else if (waleCount == 3 && level.strutCount == 1) {
        m_canvas.DrawBox(kMemberX, y0 + 30, 260, y0 + 10);
    }
}

void VerticalBeamDrawing::Elevation()
{
    m_canvas.DrawBox(kBeamLeft, m_yTop, kBeamRight, m_yBottom);
    m_canvas.DrawLine(kBeamLeft, 970, kBeamLeft, m_yTop);
    m_canvas.DrawLine(285, m_yTop, 285, m_yBottom);
    m_canvas.DrawLine(295, m_yTop, 295, m_yBottom);

    m_canvas.DrawLine(m_ground.x, m_ground.y, kBeamLeft, m_ground.y);
    m_canvas.DrawGroundMark(m_ground.x, m_ground.y, 40, 20);
    m_canvas.DrawSmallText(m_ground.x, m_ground.y, "Ｇ.Ｌ", kFarRightAbove, FALSE);

    const int rows = std::clamp(g_StrutDepthCount, 0, kMaxStrutDepths);
    const bool wales = g_ShaftShape == 1 && g_NoWales == 0;
    bool concreteAtBottom = false;
    long deepestStrutMm = -1;
    for (int row = 0; row < rows; ++row) {
        if (!InPlace(row)) continue;
        const StrutDepth& depth = g_StrutDepths[row];
        if (depth.kind == 1) {
            // The levelling concrete is the last strut-depth row.
            const double concrete = g_StrutDepths[rows - 1].depth;
            Support(m_ground.y - Depth(concrete), "コンクリート支点", kLeftAbove);
            if (IsEqualTol(concrete, m_H + m_Ht)) concreteAtBottom = true;
            continue;
        }
        deepestStrutMm = std::max(deepestStrutMm, std::lround(depth.depth * 1000));
        const int y = m_ground.y - Depth(depth.depth);
        const WaleStrutLevel& level = g_StrutLevels[row];
        const int count = wales ? level.waleCount : level.strutCount;
        int h = 0;
        if (IsEqualTol(depth.depth, m_Ht)) h = -1;
        else if (IsEqualTol(depth.depth, m_excavation) || IsEqualTol(depth.depth, m_Ht + m_H)) h = 1;
        std::vector<int> heights = MemberHeights(y, count, h);
        StrutRow(row, heights);
    }
    if (deepestStrutMm < 0) deepestStrutMm = 100000;  // no strut in place

    if (deepestStrutMm < std::lround(m_excavation * 1000) && !concreteAtBottom) {
        // As the calculation reads it: only Cantilever is one, anything else a virtual support.
        if (g_VerticalBeamEndSupport != VerticalBeamEndSupport::Cantilever) {
            Support(m_ground.y - Depth(m_excavation), "仮想支点", kLeftBelow);
            m_canvas.DrawText(kBeamLeft, m_yBottom - 50, "注）切梁位置よりも縦梁最深部が深い場合は支点を考慮して計算する。",
                              kRightBelow, FALSE);
        } else {
            m_canvas.DrawText(kBeamLeft, m_yBottom - 50, "注）切梁位置よりも縦梁最深部が深い場合は片持ち梁として計算する。",
                              kRightBelow, FALSE);
        }
    }
}

bool VerticalBeamDrawing::SharesLevelWithNext(int j) const
{
    return j >= 1 && j < LastSupport(m_r) && m_r.pointDepths[j + 1] > 1e-9 &&
           IsSameLevel(m_r.pointDepths[j], m_r.pointDepths[j + 1]);
}

CFigureCanvas::Box VerticalBeamDrawing::Label(LPCTSTR text, std::initializer_list<Place> places, int away,
                                               BOOL vertical)
{
    return Label(text, places, *places.begin(), away, vertical);
}

CFigureCanvas::Box VerticalBeamDrawing::Label(LPCTSTR text, std::initializer_list<Place> places, Place aside, int away,
                                               BOOL vertical)
{
    return m_canvas.DrawClearSmallText(text, places, aside, away, vertical);
}

void VerticalBeamDrawing::ReactionDiagram()
{
    for (int j = m_r.hasTopOverhang ? 0 : 1; j <= LastSupport(m_r) && (j < 2 || m_r.pointDepths[j] > 1e-9); ++j) {
        // The supports of one level stand on one spot and each takes the level's whole
        // reaction: one line and one value, and their numbers stacked beside the line, the
        // upper support's on top, so that no number stands on another or on the beam.
        const int first = j;
        while (SharesLevelWithNext(j)) ++j;
        const int y = m_yTop - Depth(m_r.pointDepths[first] - m_Ht);
        const double reaction = Reaction(m_r, first);
        const int end = kLoadAxisX + Scaled(reaction);
        m_canvas.DrawLine(kLoadAxisX, y, end, y);
        // The value beyond the line's end, away from the axis: a negative reaction's value
        // stands left of its line. Right of the axis it would read as a positive reaction or,
        // under or over the load line's end, as the load there.
        const CString value = CFigureCanvas::FormatNumber("%6.3lf", reaction);
        CFigureCanvas::Box box;
        if (reaction < 0) {
            // Where the beam leaves no room beyond a short line's end, the value stands under or
            // over that end, ending short of the axis, a little off the level so that the
            // support number keeps its place beside it.
            const int right = kLoadAxisX - kValueGap - m_canvas.TextBox(0, 0, value, kRightOf, FALSE, TRUE).right;
            box = Label(value,
                        {{end, y, kLeftOf}, {end, y, kLeftAbove}, {end, y, kLeftBelow},
                         {right, y - kOffLevel, kRightBelow}, {right, y + kOffLevel, kRightAbove}},
                        Place{end, y, kLeftOf}, -1, FALSE);
        } else {
            Label(value, {{end, y, kRightOf}, {end, y, kRightAbove}, {end, y, kRightBelow}}, +1);
        }
        // The numbers beside the axis level with their supports; above or below that where a
        // negative reaction's line runs there.
        const int count = j - first + 1;
        for (int k = first; k <= j; ++k) {
            const int raise = ((count - 1) * kNumberPitch - 2 * (k - first) * kNumberPitch) / 2;
            const int at = y + raise;
            const CString number = CFigureCanvas::FormatInt("%2d", k);
            if (reaction < 0)
                Label(number,
                      {{kNumberX, at, kLeftOf}, {kNumberX, at, kLeftAbove}, {kNumberX, at, kLeftBelow},
                       {box.left, at, kLeftOf}},
                      -1);
            else
                Label(number, {{kNumberX, at, kLeftOf}, {kNumberX, at, kLeftAbove}, {kNumberX, at, kLeftBelow}}, -1);
        }
    }
}

void VerticalBeamDrawing::LoadDiagram()
{
    double h = m_Ht > 0 ? m_ground.y - Depth(m_Ht) : m_ground.y;
    bool havePrevious = false;
    FigurePoint previous;
    for (int k = 0; k < SpanCount(m_r); ++k) {
        const VerticalBeamSpan& span = m_r.spans[k];
        for (int p = PieceCount(span) - 1; p >= 0; --p) {
            const double x1 = span.parts[p][0];
            const double x2 = span.parts[p][1];
            FigurePoint upper{kLoadAxisX + Scaled(Polynomial(span.loadPolys[p], x2)), CanvasUnits(h)};
            FigurePoint lower{kLoadAxisX + Scaled(Polynomial(span.loadPolys[p], x1)), 0};
            if (p == 0 && k + 2 <= kMaxSupportNumber) h = m_ground.y - Depth(m_r.pointDepths[k + 2]);
            else h -= m_sc.t * (x2 - x1);
            lower.y = CanvasUnits(h);
            if (havePrevious && previous != upper) m_canvas.DrawLine(previous.x, previous.y, upper.x, upper.y);
            m_canvas.DrawLine(upper.x, upper.y, lower.x, lower.y);
            previous = lower;
            havePrevious = true;
        }
    }
}

void VerticalBeamDrawing::SpanLength(double length, int top)
{
    // Centred on its span as the viewer prints it: by the canvas's width estimate a length of
    // short spans would end near its span's middle and read as the next span's.
    const CString text = CFigureCanvas::FormatNumber("%.3lf", length);
    const Place middle = m_canvas.CentredAsPrinted(100, top - Depth(length / 2), text, kAbove, TRUE, TRUE);
    m_pending.push_back({text, middle, TRUE});
}

void VerticalBeamDrawing::JoinTo(FigurePoint point)
{
    m_canvas.DrawLine(m_last.x, m_last.y, point.x, point.y);
    m_last = point;
}

void VerticalBeamDrawing::MomentDiagram()
{
    const double t = m_sc.t;
    // Steps without any load have no force scale: their moment axis stands where the loaded
    // figures' diagrams end, so that the figure is as wide, and shown as large, as theirs.
    const int A = m_sc.sM > 0 ? kLoadAxisX + Scaled(m_sc.rMax) + kDiagramGap + Scaled(std::fabs(m_sc.mNeg))
                              : kLoadAxisX + kDiagramGap + kDiagramWidth;
    double h = m_Ht > 0 ? m_ground.y - Depth(m_Ht) : m_ground.y;
    m_last = FigurePoint{A, CanvasUnits(h)};
    const double fullStep = 2 / t;
    for (int k = 0; k < SpanCount(m_r); ++k) {
        const VerticalBeamSpan& span = m_r.spans[k];
        const bool cantilever = span.extremeKind == -1;
        const double firstStrut = g_WaleDepths[m_step][0];
        if (k == 0 && !cantilever && firstStrut > 0) {
            m_last.y = m_ground.y - Depth(firstStrut);
            SpanLength(m_r.spanLengths[0], m_yTop);
        }
        // A span between two supports of one level has no length to dimension.
        if (!cantilever && SharesLevelWithNext(k + 1)) continue;
        const int y = m_last.y;
        const double length = m_r.spanLengths[k + 1];
        SpanLength(length, y);
        m_canvas.DrawLine(100, y, 170, y);

        if (!cantilever && PieceCount(span) == 0) continue;  // no length, no moment
        if (!cantilever) {
            const int ym = y - Depth(length) + Depth(span.extremePosition);
            const int xm = A + Scaled(span.extremeMoment);
            m_canvas.DrawLine(A, ym, xm, ym);
            m_pending.push_back({CFigureCanvas::FormatNumber("%.3lf", span.extremeMoment),
                                 {span.extremeMoment >= 0 ? xm : A, ym, kFarRightOf}, FALSE});
            for (int p = PieceCount(span) - 1; p >= 0; --p) {
                const double lowerBound = span.parts[p][0];
                double x = span.parts[p][1];
                for (bool last = false; !last;) {
                    double step = fullStep;
                    // Written so that a bound that is not a number ends the walk too.
                    if (!(x - step > lowerBound)) {
                        step = x - lowerBound;
                        last = true;
                    }
                    x -= step;
                    h -= t * step;
                    JoinTo(FigurePoint{A + Scaled(Polynomial(span.momentPolys[p], x)), CanvasUnits(h)});
                }
            }
        } else {
            const int pieces = PieceCount(span);
            bool first = true;
            // A span length that is not a finite number is not walked.
            const double fixedEnd = pieces > 0 && std::isfinite(span.momentPolys[0][1]) ? span.momentPolys[0][1] : -1;
            for (double x = fixedEnd; x >= 0; x -= fullStep) {
                double moment = 0;
                for (int p = pieces - 1; p >= 0; --p) {
                    const double* load = span.momentPolys[p];
                    moment += CantiBeamMoment(span.parts[p][0], span.parts[p][1], load[3], load[2], load[1], x);
                }
                JoinTo(FigurePoint{A + Scaled(moment), CanvasUnits(h)});
                if (first) {
                    m_pending.push_back(
                        {CFigureCanvas::FormatNumber("%.3lf", moment), {m_last.x, m_last.y, kRightAbove}, FALSE});
                    first = false;
                }
                h -= t * fullStep;
            }
        }
    }
    m_canvas.DrawLine(A, m_yTop, A, m_yBottom);
}

void VerticalBeamDrawing::Diagrams()
{
    m_canvas.DrawLine(105, m_yTop, 105, m_yBottom);
    m_canvas.DrawLine(100, m_yTop, 170, m_yTop);
    m_canvas.DrawLine(100, m_yBottom, 170, m_yBottom);
    // Without a depth scale the diagrams are left out; their frame stays. A step without loads
    // (no force scale) still shows its supports, spans and values, on lines of no length.
    if (m_sc.t <= 0) return;
    // Every line first, then the labels, each where it stands clear of them.
    LoadDiagram();
    MomentDiagram();
    m_canvas.DrawLine(kLoadAxisX, m_yTop, kLoadAxisX, m_yBottom);
    ReactionDiagram();
    for (const PendingLabel& label : m_pending) {
        const Place& p = label.place;
        // Span lengths too long for their spans stand staggered outward; values go above or
        // below their point where beside it is taken.
        if (label.vertical)
            Label(label.text, {p, {p.x - kLabelStep, p.y, p.code}, {p.x - 2 * kLabelStep, p.y, p.code}}, -1, TRUE);
        else
            Label(label.text,
                  {p, {p.x, p.y, (p.code & CFigureCanvas::horizontalMask) | kAbove},
                   {p.x, p.y, (p.code & CFigureCanvas::horizontalMask) | kBelow}},
                  +1);
    }
}

}  // namespace

CString DrawVerticalBeamFigure(LPCTSTR folder, LPCTSTR fileName, int step)
{
    CReportFigure figure(folder, fileName, 1450, 1170);
    if (step >= 0 && step < kMaxConstructionSteps) {
        const Scales scales = ComputeScales();
        VerticalBeamDrawing drawing(figure.Canvas(), step, scales);
        drawing.Elevation();
        drawing.Diagrams();
    }
    return figure.Save();
}
