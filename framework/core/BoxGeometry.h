// Whether a line segment passes through the inside of an axis-parallel box: what figure
// writers ask before they put a label where lines are drawn. Touching an edge or a corner does
// not count, so a label may sit on its own leader or against an extension line.
#pragma once

#include <algorithm>
#include <cmath>

inline bool SegmentCrossesBox(double x1, double y1, double x2, double y2, double left, double top, double right,
                              double bottom)
{
    // Most segments a figure asks about lie wholly to one side of the box: settle those without
    // a division (a figure may hold many thousand short lines).
    if ((x1 <= left && x2 <= left) || (x1 >= right && x2 >= right) || (y1 <= top && y2 <= top) ||
        (y1 >= bottom && y2 >= bottom))
        return false;
    // The part of the segment (parameter 0..1) inside each open slab, narrowed slab by slab.
    double from = 0, to = 1;
    auto slab = [&](double p, double q) {
        // p * t < q must hold.
        if (p == 0) return q > 0;
        const double v = q / p;
        if (p < 0) from = v > from ? v : from;
        else to = v < to ? v : to;
        return true;
    };
    const double dx = x2 - x1, dy = y2 - y1;
    if (!slab(-dx, x1 - left) || !slab(dx, right - x1) || !slab(-dy, y1 - top) || !slab(dy, bottom - y1)) return false;
    return from < to;
}

// The square of a point's distance from a segment (from its one point, for a segment of no
// length): squares compare as the distances do, and a label's middle is weighed against the
// dimension lines about it by them.
inline double SquaredDistanceToSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    const double ex = x - x1 - t * dx, ey = y - y1 - t * dy;
    return ex * ex + ey * ey;
}

// Whether two axis-parallel boxes share any inside point.
inline bool BoxesOverlap(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2)
{
    return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}

// Whether an arc (centre, radius, from startAngle counter-clockwise to endAngle, in degrees; a
// whole circle from 0 to 360) passes through the inside of a box. The arc is followed in chords
// of at most one degree, which stray from it by less than 1/6000 of its radius.
inline bool ArcCrossesBox(double cx, double cy, double r, double startAngle, double endAngle, double left, double top,
                          double right, double bottom)
{
    if (r <= 0 || cx + r <= left || cx - r >= right || cy + r <= top || cy - r >= bottom) return false;
    double sweep = std::fmod(endAngle - startAngle, 360.0);
    if (sweep <= 0) sweep += 360.0;
    const int chords = static_cast<int>(std::ceil(sweep));
    const double radians = 3.14159265358979323846 / 180.0;
    double x = cx + r * std::cos(startAngle * radians), y = cy + r * std::sin(startAngle * radians);
    for (int i = 1; i <= chords; ++i) {
        const double a = (startAngle + sweep * i / chords) * radians;
        const double nx = cx + r * std::cos(a), ny = cy + r * std::sin(a);
        if (SegmentCrossesBox(x, y, nx, ny, left, top, right, bottom)) return true;
        x = nx, y = ny;
    }
    return false;
}
