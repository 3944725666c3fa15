#include "figures/DimensionLinesAbout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "framework/core/BoxGeometry.h"

namespace {

// What the distances worked out may be off by, in units: far more than their rounding, far
// less than half a unit (where the points stand).
const double kRounding = 1e-6;

}  // namespace

CDimensionLinesAbout::CDimensionLinesAbout(const std::vector<CDrawnLines::Segment>& lines, POINT from, POINT to)
    : m_from(from), m_to(to)
{
    const double left = std::min(from.x, to.x), top = std::min(from.y, to.y), right = std::max(from.x, to.x),
                 bottom = std::max(from.y, to.y);
    for (const CDrawnLines::Segment& s : lines) {
        const bool same = (s.from == m_from && s.to == m_to) || (s.from == m_to && s.to == m_from);
        if (same) continue;
        Other o;
        o.left = std::min(s.from.x, s.to.x);
        o.top = std::min(s.from.y, s.to.y);
        o.right = std::max(s.from.x, s.to.x);
        o.bottom = std::max(s.from.y, s.to.y);
        const double dx = std::max({o.left - right, left - o.right, 0.0}), dy = std::max({o.top - bottom, top - o.bottom, 0.0});
        o.apart = std::sqrt(dx * dx + dy * dy);
        o.from = s.from;
        o.to = s.to;
        // A line on the same straight as the own one (the next span of its chain).
        o.inLine = from.y == to.y ? s.from.y == from.y && s.to.y == from.y : s.from.x == from.x && s.to.x == from.x;
        m_others.push_back(o);
    }
    // The lines nearest the own one first: a place that reads as another span's mostly reads as
    // a neighbour's, and past those as far from the own line as the point may stand from a
    // line nearer than it, no line can be (NearerAnother).
    std::stable_sort(m_others.begin(), m_others.end(), [](const Other& a, const Other& b) { return a.apart < b.apart; });
}

bool CDimensionLinesAbout::NearerAnother(double x, double y, double share, bool onItsStraight) const
{
    // Squares compare as the distances do: farther by no more than the share is as near.
    auto distance = [x, y](POINT a, POINT b) { return SquaredDistanceToSegment(x, y, a.x, a.y, b.x, b.y); };
    const double own = distance(m_from, m_to), near = own * (1 + share) * (1 + share);
    // The point stands std::sqrt(own) from a point of the own line, and that point at least a
    // line's `apart` from it: a line farther apart than both distances together stands farther
    // from the point than near, and so do all after it.
    const double farthest = std::sqrt(own) + std::sqrt(near) + kRounding;
    // A line whose box stands farther than near from the point stands farther itself; the box's
    // distance is exact (the point stands on half units).
    const double beyond = near + kRounding;
    for (const Other& o : m_others) {
        if (o.apart > farthest) break;
        if (onItsStraight && !o.inLine) continue;
        const double dx = std::max(std::max(o.left - x, x - o.right), 0.0);
        const double dy = std::max(std::max(o.top - y, y - o.bottom), 0.0);
        if (dx * dx + dy * dy > beyond) continue;
        if (distance(o.from, o.to) <= (o.inLine ? own : near)) return true;
    }
    return false;
}

bool CDimensionLinesAbout::AnotherEndsThereAndGoesOn(POINT end, POINT past) const
{
    const bool upright = m_from.x == m_to.x;
    if (!upright && m_from.y != m_to.y) return false;
    // Along the own line, and where the end stands along it.
    auto along = [upright](POINT p) { return upright ? p.y : p.x; };
    const int at = along(end), beyond = along(past) - at;
    if (beyond == 0) return false;
    for (const Other& o : m_others) {
        if (o.inLine || (upright ? o.from.x != o.to.x : o.from.y != o.to.y)) continue;
        for (const auto& [e, f] : {std::pair(o.from, o.to), std::pair(o.to, o.from)}) {
            const int goesOn = along(f) - at;
            if (along(e) == at && (goesOn > 0) == (beyond > 0) && std::abs(goesOn) >= std::abs(beyond)) return true;
        }
    }
    return false;
}
