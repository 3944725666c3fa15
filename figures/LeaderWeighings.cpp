#include "figures/LeaderWeighings.h"

#include "framework/core/BoxGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Where a leader enters its span, its last units, a neighbour's may pass nearer than the gap.
const int kEnteringLength = 12;
// Nor does a leader run along a line the side view draws nearer than that gap for longer than
// kAlongLineRun: the two would read as one double line. A piece turned from the line by more
// than kAlongSlope (rise over run) meets it at an angle a reader tells apart however near.
const int kAlongLineRun = 6;
const double kAlongSlope = 0.25;

}  // namespace

uint32_t CLeaderWeighings::Weighed(const std::vector<CPoint>& points)
{
    size_t h = points.size();
    for (const CPoint& p : points) h = h * 1000003u ^ (size_t(uint32_t(p.x)) << 32 | uint32_t(p.y));
    // Most leaders asked for were weighed before: looked up first.
    if (!m_places.empty())
        if (const size_t slot = PlaceSlotOf(points, h); m_places[slot] != kNoLeader) return m_places[slot];
    const uint32_t number = uint32_t(m_leaders.size());
    // At most half full, so that a probe ends soon.
    if (2 * (m_leaders.size() + 1) > m_places.size()) {
        m_places.assign(std::max<size_t>(1024, 2 * m_places.size()), kNoLeader);
        const size_t mask = m_places.size() - 1;
        for (uint32_t kept = 0; kept < number; ++kept) {
            size_t slot = size_t((m_hashes[kept] * 0x9E3779B97F4A7C15ull) >> 32) & mask;
            while (m_places[slot] != kNoLeader) slot = (slot + 1) & mask;
            m_places[slot] = kept;
        }
    }
    m_places[PlaceSlotOf(points, h)] = number;
    m_hashes.push_back(h);
    m_firstPoint.push_back(uint32_t(m_points.size()));
    m_points.insert(m_points.end(), points.begin(), points.end());
    m_leaders.emplace_back();
    m_bounds.emplace_back();
    return number;
}

size_t CLeaderWeighings::PlaceSlotOf(const std::vector<CPoint>& points, size_t h) const
{
    const size_t mask = m_places.size() - 1;
    // The hashes spread over the table by a multiplicative hash, probed on one by one.
    size_t slot = size_t((h * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    for (; m_places[slot] != kNoLeader; slot = (slot + 1) & mask) {
        const uint32_t place = m_places[slot];
        if (m_hashes[place] != h) continue;
        const size_t first = m_firstPoint[place];
        const size_t count = (place + 1 < m_firstPoint.size() ? m_firstPoint[place + 1] : m_points.size()) - first;
        if (count == points.size() && std::equal(points.begin(), points.end(), m_points.begin() + long(first)))
            break;
    }
    return slot;
}

bool CLeaderWeighings::BesideLine(CFigureDC* dc, const std::vector<CPoint>& leader)
{
    WeighedLeader& weighed = m_leaders[Weighed(leader)];
    if (!weighed.besideWeighed) weighed.beside = RunsBesideLine(dc, leader);
    weighed.besideWeighed = true;
    return weighed.beside;
}

void CLeaderWeighings::ForgetBesideLineAnswers()
{
    for (WeighedLeader& leader : m_leaders) leader.besideWeighed = false;
    m_counts.clear();
}

bool CLeaderWeighings::KnownCount(const std::vector<uint32_t>& key, int* count) const
{
    const auto known = m_counts.find(key);
    if (known == m_counts.end()) return false;
    *count = known->second;
    return true;
}

bool CLeaderWeighings::RunsBesideLine(CFigureDC* dc, const std::vector<CPoint>& leader, bool entering)
{
    const LeaderPath path = PathOf(leader);
    // Short of where it enters its span, only where that is asked for.
    const LeaderPath withoutEntering = entering ? WithoutLast(path, kEnteringLength) : LeaderPath();
    const LeaderPath& beforeEntering = entering ? withoutEntering : path;
    const CPoint end = leader.back();
    // The lines followed along the whole leader so far, each found not run along: a line near
    // two of its pieces, or drawn many times over, is followed once.
    std::vector<std::pair<CPoint, CPoint>> followed;
    followed.reserve(16);
    for (size_t k = 1; k < leader.size(); ++k) {
        const CPoint &a = leader[k - 1], &b = leader[k];
        // Only a piece turned from the line by at most the slope a reader takes for running along it.
        if (4 * std::abs(b.y - a.y) > std::abs(b.x - a.x) && 4 * std::abs(b.x - a.x) > std::abs(b.y - a.y)) continue;
        const CRect box(std::min(a.x, b.x) - kFollowedGap, std::min(a.y, b.y) - kFollowedGap,
                        std::max(a.x, b.x) + kFollowedGap + 1, std::max(a.y, b.y) + kFollowedGap + 1);
        auto along = [&](const CPoint& from, const CPoint& to) {
            for (const auto& [f, t] : followed)
                if (f == from && t == to) return false;
            followed.emplace_back(from, to);
            const bool meets = entering && SquaredDistanceToSegment(end.x, end.y, from.x, from.y, to.x, to.y) <
                                               kFollowedGap * kFollowedGap;
            return LengthAlong(meets ? beforeEntering : path, PathPoint{double(from.x), double(from.y)}, PathPoint{double(to.x), double(to.y)},
                               kFollowedGap, kAlongSlope, kAlongLineRun) > kAlongLineRun;
        };
        // A line crossing the piece at an angle is settled without following it: only the lines
        // running the piece's way are asked of.
        const bool level = 4 * std::abs(b.y - a.y) <= std::abs(b.x - a.x);
        if (dc->AnyLineRunningThrough(box, !level, along)) return true;
    }
    return false;
}


uint32_t CLeaderWeighings::Followed(const std::vector<CPoint>& points)
{
    const uint32_t number = Weighed(points);
    WeighedLeader& leader = m_leaders[number];
    if (leader.followed) return number;
    CRect& bounds = m_bounds[number];
    bounds = CRect(points.front().x, points.front().y, points.front().x, points.front().y);
    for (const CPoint& p : points)
        bounds = CRect(std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                       std::max(bounds.bottom, p.y));
    leader.whole = PathOf(points);
    leader.body = WithoutLast(leader.whole, kEnteringLength);
    const size_t same = leader.body.size() >= 2 ? leader.body.size() - 2 : 0;
    leader.headPoints = same >= 1 ? same + 1 : 0;
    leader.tailFrom = same;
    leader.wholeBounds = BoundsOf(leader.whole);
    leader.bodyBounds = BoundsOf(leader.body);
    leader.headBounds = BoundsOf(leader.Head(), leader.headPoints);
    leader.tailBounds = BoundsOf(leader.Tail(), leader.TailPoints());
    leader.lastBodyBounds = BoundsOf(leader.LastBody(), leader.LastBodyPoints());
    leader.followed = true;
    return number;
}

bool CLeaderWeighings::Near(uint32_t first, uint32_t second)
{
    // Leaders whose boxes lie the gap apart come no nearer.
    const CRect &boundsA = m_bounds[first], &boundsB = m_bounds[second];
    if (boundsB.left - boundsA.right >= kFollowedGap || boundsA.left - boundsB.right >= kFollowedGap ||
        boundsB.top - boundsA.bottom >= kFollowedGap || boundsA.top - boundsB.bottom >= kFollowedGap)
        return false;
    // Asked again and again by the plans weighed: looked up first, without making room for an
    // answer it has.
    const uint64_t pair = uint64_t(first) << 32 | second;
    size_t slot = 0;
    if (!m_pairs.empty()) {
        slot = SlotOf(pair);
        if (m_pairs[slot] == pair) return m_pairNear[slot] != 0;
    }
    // Apart from where they enter their spans they keep the gap, and they never touch:
    // each piece weighed once against another, where the answer is still open.
    const WeighedLeader &a = m_leaders[first], &b = m_leaders[second];
    // Pieces whose paths' boxes lie the distance apart are settled by those alone.
    auto nearer = [](const PathPoint* p, size_t pPoints, const PathBounds& pBounds, const PathPoint* q, size_t qPoints,
                     const PathBounds& qBounds, double distance) {
        return !BoundsApart(pBounds, qBounds, distance) && ComeNearer(p, pPoints, q, qPoints, distance);
    };
    const bool near =
        nearer(a.body.data(), a.body.size(), a.bodyBounds, b.whole.data(), b.whole.size(), b.wholeBounds, kFollowedGap) ||
        nearer(a.Tail(), a.TailPoints(), a.tailBounds, b.body.data(), b.body.size(), b.bodyBounds, kFollowedGap) ||
        nearer(a.Head(), a.headPoints, a.headBounds, b.LastBody(), b.LastBodyPoints(), b.lastBodyBounds, kFollowedGap) ||
        nearer(a.Tail(), a.TailPoints(), a.tailBounds, b.Tail(), b.TailPoints(), b.tailBounds, 1);
    KeepPair(pair, near, slot);
    return near;
}

size_t CLeaderWeighings::SlotOf(uint64_t pair) const
{
    const size_t mask = m_pairs.size() - 1;
    // The places spread over the table by a multiplicative hash, probed on one by one.
    size_t slot = size_t((pair * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (m_pairs[slot] != kNoPair && m_pairs[slot] != pair) slot = (slot + 1) & mask;
    return slot;
}

void CLeaderWeighings::KeepPair(uint64_t pair, bool near, size_t slot)
{
    // At most half full, so that a probe ends soon.
    if (2 * (m_pairsKept + 1) > m_pairs.size()) {
        std::vector<uint64_t> pairs(std::max<size_t>(1024, 2 * m_pairs.size()), kNoPair);
        std::vector<uint8_t> answers(pairs.size(), 0);
        pairs.swap(m_pairs);
        answers.swap(m_pairNear);
        for (size_t k = 0; k < pairs.size(); ++k)
            if (pairs[k] != kNoPair) {
                const size_t at = SlotOf(pairs[k]);
                m_pairs[at] = pairs[k];
                m_pairNear[at] = answers[k];
            }
        slot = SlotOf(pair);
    }
    m_pairs[slot] = pair;
    m_pairNear[slot] = near ? 1 : 0;
    ++m_pairsKept;
}
