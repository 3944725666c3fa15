#include "figures/DimensionLinesAbout.h"

#include <algorithm>

#include "framework/core/BoxGeometry.h"

CDimensionLinesAbout::CDimensionLinesAbout(const std::vector<CDrawnLines::Segment>& lines, POINT from, POINT to)
    : m_from(from), m_to(to)
{
    for (const CDrawnLines::Segment& s : lines) {
        const bool same = (s.from == m_from && s.to == m_to) || (s.from == m_to && s.to == m_from);
        if (same) continue;
        // A line on the same straight as the own one (the next span of its chain).
        const bool inLine = from.y == to.y ? s.from.y == from.y && s.to.y == from.y
                                           : s.from.x == from.x && s.to.x == from.x;
        m_others.push_back(Other{double(std::min(s.from.x, s.to.x)), double(std::min(s.from.y, s.to.y)),
                                 double(std::max(s.from.x, s.to.x)), double(std::max(s.from.y, s.to.y)), s.from, s.to,
                                 inLine});
    }
    // The lines nearest the own one first: a place that reads as another span's mostly reads as
    // a neighbour's, and the first line found nearer settles it.
    const double left = std::min(from.x, to.x), top = std::min(from.y, to.y), right = std::max(from.x, to.x),
                 bottom = std::max(from.y, to.y);
    auto apart = [&](const Other& o) {
        const double dx = std::max({o.left - right, left - o.right, 0.0}), dy = std::max({o.top - bottom, top - o.bottom, 0.0});
        return dx * dx + dy * dy;
    };
    std::stable_sort(m_others.begin(), m_others.end(), [&](const Other& a, const Other& b) { return apart(a) < apart(b); });
}

bool CDimensionLinesAbout::NearerAnother(double x, double y, double share, bool onItsStraight) const
{
    // Squares compare as the distances do: farther by no more than the share is as near.
    auto distance = [x, y](POINT a, POINT b) { return SquaredDistanceToSegment(x, y, a.x, a.y, b.x, b.y); };
    const double own = distance(m_from, m_to), near = own * (1 + share) * (1 + share);
    // A line whose box stands farther than that from the point stands farther itself. The box's
    // distance is exact (the point stands on half units); its limit allows a millionth of a unit
    // for the rounding of the distance worked out.
    const double beyond = near + 1e-6;
    for (const Other& o : m_others) {
        if (onItsStraight && !o.inLine) continue;
        const double dx = std::max(std::max(o.left - x, x - o.right), 0.0);
        const double dy = std::max(std::max(o.top - y, y - o.bottom), 0.0);
        if (dx * dx + dy * dy > beyond) continue;
        if (distance(o.from, o.to) <= (o.inLine ? own : near)) return true;
    }
    return false;
}
