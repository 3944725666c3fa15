/*
 * Draws the frame moment curves by sampling the moment formulas and joining the samples with
 * straight chords on the shared canvas. Straight and Side step along a member two canvas units at
 * a time, clip the last step to the member's end, and offset each sample from the member by the
 * moment times m_k. Arc sweeps a quarter circle whose radius grows or shrinks with the moment.
 * Straight hands its end x back through P, so successive calls chain along one line. ValueOnMember
 * and ValueOnAxis draw a joining line and place a label with DrawClearSmallText; the diagram code
 * calls them after every curve is drawn.
 */
#include "report/FrameMomentCurve.h"

#include <cmath>

#include "report/ReportFigure.h"

using namespace figure_anchor;

double CFrameMomentCurve::ArcMoment(double m0, double shear, double r, double l, int theta)
{
    // theta 0 and 180 give f(f - 1) = 0, so the moment is m0 at both ends; theta 90 gives -0.25,
    // so the middle is m0 - (shear or l) * r.
    const double f = theta / 180.0;
    return m0 + 4 * (shear != 0 ? shear : l) * r * f * (f - 1);
}

void CFrameMomentCurve::Straight(FigurePoint& p, double length, double m0, double shear)
{
    // A length that is not a finite number would never be reached: nothing is drawn along it.
    if (!std::isfinite(length)) length = 0;
    // With m_s at 100 units per m the step is 0.02 m, so a length of 0.05 is sampled at 0.02, 0.04
    // and 0.05. With m_s at 0 the step is infinite and one chord covers the whole member.
    const double step = 2 / m_s;  // two canvas units
    FigurePoint previous{p.x, p.y - CanvasUnits(m_k * StraightMoment(m0, shear, 0))};
    for (double x = 0;;) {
        x += step;
        // A length of 0 ends on the first pass, drawing one chord of zero length at the start
        // point.
        const bool last = x >= length;
        if (last) x = length;
        FigurePoint point{p.x + CanvasUnits(m_s * x), p.y - CanvasUnits(m_k * StraightMoment(m0, shear, x))};
        m_canvas.DrawLine(previous.x, previous.y, point.x, point.y);
        previous = point;
        if (last) break;
    }
    // Only x is handed back; y stays on the member's line for the next member.
    p.x = previous.x;
}

void CFrameMomentCurve::Side(FigurePoint p, double length, double m0, double shear, bool leftSide)
{
    if (!std::isfinite(length)) length = 0;  // as along a straight member
    const double step = 2 / m_s;
    // The moment is added on the left side and subtracted on the right, so a positive moment
    // always points into the frame.
    const int sign = leftSide ? 1 : -1;
    FigurePoint previous{p.x + sign * CanvasUnits(m_k * StraightMoment(m0, shear, 0)), p.y};
    for (double y = 0;;) {
        y += step;
        const bool last = y >= length;
        if (last) y = length;
        FigurePoint point{p.x + sign * CanvasUnits(m_k * StraightMoment(m0, shear, y)),
                          p.y - CanvasUnits(m_s * y)};
        m_canvas.DrawLine(previous.x, previous.y, point.x, point.y);
        previous = point;
        if (last) break;
    }
}

void CFrameMomentCurve::Arc(FigurePoint o, int radius, double r, double l, double m0, double shear)
{
    const double degree = 0.017453292519444445;
    double angle = 0;
    FigurePoint previous{};
    // 91 samples give 90 chords. theta runs only to 90 of ArcMoment's 180, so the quarter drawn
    // covers f from 0 to 0.5.
    for (int i = 0; i <= 90; ++i) {
        const int moment = CanvasUnits(m_k * ArcMoment(m0, shear, r, l, i));
        // With no end shear the moment is subtracted from the radius rather than added.
        const int rho = shear != 0 ? radius + moment : radius - moment;
        // angle 0 puts the point straight off O along y at distance rho; the sweep ends rho to the
        // left of O.
        FigurePoint point{o.x - CanvasUnits(std::sin(angle) * rho), o.y + CanvasUnits(std::cos(angle) * rho)};
        if (i > 0) m_canvas.DrawLine(previous.x, previous.y, point.x, point.y);
        previous = point;
        angle += degree;
    }
}

void CFrameMomentCurve::ValueOnMember(FigurePoint value, FigurePoint member, LPCTSTR text, int code)
{
    m_canvas.DrawLine(value.x, value.y, member.x, member.y);
    // The label reads away from the member: rightward when value.y is not below member.y, leftward
    // otherwise; back is the opposite side.
    const int along = value.y >= member.y ? kRightOf : kLeftOf;
    const int back = along ^ (kLeftOf | kRightOf);
    const int across = code & CFigureCanvas::verticalMask;
    // The requested place comes first among the seven offered, then the two sides above and below,
    // then plain above and below; the last argument is the direction from the fourth-from-last
    // parameter onward.
    m_canvas.DrawClearSmallText(text,
                                {{value.x, value.y, along | across},
                                 {value.x, value.y, along | kAbove},
                                 {value.x, value.y, along | kBelow},
                                 {value.x, value.y, back | kAbove},
                                 {value.x, value.y, back | kBelow},
                                 {value.x, value.y, kAbove},
                                 {value.x, value.y, kBelow}},
                                {value.x, value.y, along | across}, across == kBelow ? +1 : -1, TRUE);
}

void CFrameMomentCurve::ValueOnAxis(FigurePoint from, FigurePoint value, LPCTSTR text, int code)
{
    m_canvas.DrawLine(from.x, from.y, value.x, value.y);
    const int right = kRightOf | kFarRightOf;
    const int left = kLeftOf | kFarLeftOf;
    int along = code & CFigureCanvas::horizontalMask;
    // Mirrored (right of to left of, far to far) for a value on the other side.
    if (((along & right) && value.x < from.x) || ((along & left) && value.x > from.x))
        along = ((along & right) >> 1) | ((along & left) << 1);
    // Labels reading leftward step away to the left (-1), all others to the right.
    const int away = (along & left) ? -1 : +1;
    m_canvas.DrawClearSmallText(text,
                                {{value.x, value.y, along | (code & CFigureCanvas::verticalMask)},
                                 {value.x, value.y, along | kAbove},
                                 {value.x, value.y, along | kBelow}},
                                {value.x, value.y, kCentre}, away, FALSE);
}
