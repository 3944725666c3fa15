// Right of the shaft, leaders of different spans that still touch where they end (two thin spans
// sharing a row, both leaders ending on one point) or run one on the other (a long span's level
// run on a shorter one's at the same depth): two crossing into the wall swap their ends; else one
// of the two moves its end within its own span, or its run alone; two runs hemmed in by their
// other neighbours part together; two ending at one point on a row that neither can leave alone
// part by one run leaving the row and the ends combing apart along it.
#include "figures/SideCalloutColumn.h"

#include "figures/LeaderRows.h"
#include "figures/LeaderWeighings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// How far from its depth a leader's end or run may move to part from another: each leader
// too near tries at most twice this many ends and as many runs.
constexpr int kPartingMoves = 2 * kFollowedGap;

}  // namespace

void CSideCalloutColumn::PartNearLeaders(CFigureDC* dc, Plan& plan) const
{
    // Labels placed after the column were weighed against its leaders as they lie. Not where
    // more pairs come too near than the column has labels: a crowd that moving one leader at a
    // time does not part, and the costliest to weigh.
    if (m_plainLeaders || plan.nearLeaders == 0 || size_t(plan.nearLeaders) > m_callouts.size()) return;
    const size_t n = m_callouts.size();
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    // Whether leader i comes too near another of a different span.
    auto nearOne = [&](size_t i) {
        const uint32_t a = m_weighings->Followed(PlanLeaderPath(plan, i));
        for (size_t j = 0; j < n; ++j)
            if (j != i && !sameSpan(i, j) && m_weighings->Near(a, m_weighings->Followed(PlanLeaderPath(plan, j))))
                return true;
        return false;
    };
    UncrossEnds(dc, plan);
    // The later leader of a pair moves first: the column's first leaders were laid out with the
    // most room, and a later one's end is the likelier to have another depth free in its span.
    for (size_t k = n; k-- > 0;) {
        const size_t i = k;
        const Callout& c = m_callouts[i];
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (room.left || !nearOne(i)) continue;
        std::vector<bool> moved(n, false);
        moved[i] = true;
        const int before = NearLeaders(plan, &moved);
        if (before == 0) continue;
        // Whether leader i at row and end leaves fewer too near, through no text and along no
        // line, its run on its side of the ground; taken where it does. One already running along
        // a line (a band's leaders between the extension lines of a span a few rows tall) may
        // move to another such run where that parts it: no more leaders then run along a line.
        const bool alongAlready = m_weighings->BesideLine(dc, PlanLeaderPath(plan, i));
        auto tryAt = [&](int row, int end) {
            if (c.aboveGround ? row >= room.groundY : row <= room.groundY) return false;
            Plan moving = plan;
            moving.ends[i] = end;
            moving.rows[i] = row;
            const std::vector<CPoint> path = PlanLeaderPath(moving, i);
            if (PathCrossesText(dc, path) || (!alongAlready && m_weighings->BesideLine(dc, path))) return false;
            if (NearLeaders(moving, &moved, before) >= before) return false;
            plan = moving;
            return true;
        };
        // First its end elsewhere in its span, nearest first: a leader running level into its
        // end takes its run along, else it keeps its run and fans into the new end. A unit off its
        // span's ends, where a reader takes it for its own span's and not the neighbour's across
        // the line between them.
        const bool level = plan.rows[i] == plan.ends[i];
        bool done = false;
        for (int d = 1; d <= kPartingMoves && !done; ++d)
            for (const int end : {plan.ends[i] + d, plan.ends[i] - d})
                if (end > c.lo && end < c.hi && tryAt(level ? end : plan.rows[i], end)) {
                    done = true;
                    break;
                }
        // Else its run alone, nearest first, fanning into the end it keeps.
        const int row = plan.rows[i], end = plan.ends[i];
        for (int d = 1; d <= kPartingMoves && !done; ++d)
            for (const int r : {row + d, row - d})
                if (tryAt(r, end)) {
                    done = true;
                    break;
                }
    }
    // A leader whose every end in its span lies within the gap of another's run across it (a
    // span a few rows tall with a row-thin band's run through its middle) parts only with that
    // run: its end moves within its span as above while the other span's leaders take their runs
    // off it together, each fanning into the end it keeps. Each leader too near tries its ends
    // against each leader it is near, each with the gap's runs either way.
    for (size_t k = n; k-- > 0;) {
        const size_t i = k;
        const Callout& c = m_callouts[i];
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (room.left || !nearOne(i)) continue;
        const uint32_t a = m_weighings->Followed(PlanLeaderPath(plan, i));
        const bool level = plan.rows[i] == plan.ends[i];
        bool done = false;
        for (size_t j = 0; j < n && !done; ++j) {
            if (j == i || sameSpan(i, j) || m_rooms[plan.way[j]].left ||
                !m_weighings->Near(a, m_weighings->Followed(PlanLeaderPath(plan, j))))
                continue;
            // The other span's leaders in the column: their runs move as one.
            std::vector<bool> moved(n, false);
            moved[i] = true;
            for (size_t m = 0; m < n; ++m)
                if (sameSpan(m, j) && !m_rooms[plan.way[m]].left) moved[m] = true;
            const int before = NearLeaders(plan, &moved);
            if (before == 0) continue;
            for (int d = 1; d <= kPartingMoves && !done; ++d)
                for (const int end : {plan.ends[i] + d, plan.ends[i] - d}) {
                    if (end <= c.lo || end >= c.hi || done) continue;
                    for (int r = 1; r <= kFollowedGap && !done; ++r)
                        for (const int step : {r, -r}) {
                            Plan moving = plan;
                            moving.ends[i] = end;
                            moving.rows[i] = level ? end : plan.rows[i];
                            bool fits = true;
                            for (size_t m = 0; m < n && fits; ++m) {
                                if (!moved[m]) continue;
                                if (m != i) moving.rows[m] += step;
                                const int groundY = m_rooms[moving.way[m]].groundY;
                                if (m_callouts[m].aboveGround ? moving.rows[m] >= groundY
                                                              : moving.rows[m] <= groundY) {
                                    fits = false;
                                    break;
                                }
                                const std::vector<CPoint> path = PlanLeaderPath(moving, m);
                                fits = !PathCrossesText(dc, path) && !m_weighings->BesideLine(dc, path);
                            }
                            if (!fits || NearLeaders(moving, &moved, before) >= before) continue;
                            plan = moving;
                            done = true;
                            break;
                        }
                }
        }
    }
    // Two level runs a unit or two apart, each hemmed in by its other neighbour's run, part only
    // together: the upper run rises and the lower sinks, least first, each fanning into the end
    // it keeps.
    for (size_t i = 0; i < n; ++i) {
        if (m_rooms[plan.way[i]].left) continue;
        const uint32_t a = m_weighings->Followed(PlanLeaderPath(plan, i));
        for (size_t j = 0; j < n; ++j) {
            if (j == i || plan.way[j] != plan.way[i] || sameSpan(i, j) || plan.rows[j] <= plan.rows[i] ||
                plan.rows[j] - plan.rows[i] >= kFollowedGap ||
                m_callouts[i].aboveGround != m_callouts[j].aboveGround ||
                !m_weighings->Near(a, m_weighings->Followed(PlanLeaderPath(plan, j))))
                continue;
            std::vector<bool> moved(n, false);
            moved[i] = moved[j] = true;
            const int before = NearLeaders(plan, &moved);
            const SideCalloutRoom& room = m_rooms[plan.way[i]];
            const bool above = m_callouts[i].aboveGround;
            bool done = false;
            for (int spread = 1; spread <= kFollowedGap && !done; ++spread)
                for (int up = 0; up <= spread && !done; ++up) {
                    Plan moving = plan;
                    moving.rows[i] -= up;
                    moving.rows[j] += spread - up;
                    const bool side = above ? moving.rows[j] < room.groundY : moving.rows[i] > room.groundY;
                    if (!side) continue;
                    const std::vector<CPoint> upper = PlanLeaderPath(moving, i), lower = PlanLeaderPath(moving, j);
                    if (PathCrossesText(dc, upper) || PathCrossesText(dc, lower) ||
                        m_weighings->BesideLine(dc, upper) || m_weighings->BesideLine(dc, lower))
                        continue;
                    if (NearLeaders(moving, &moved, before) >= before) continue;
                    plan = moving;
                    done = true;
                }
            if (done) break;
        }
    }
    PartAtOnePoint(dc, plan);
    plan.nearLeaders = NearLeaders(plan);
}

void CSideCalloutColumn::PartAtOnePoint(CFigureDC* dc, Plan& plan) const
{
    const size_t n = m_callouts.size();
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    auto atOnePoint = [&](size_t a, size_t b) {
        return plan.way[a] == plan.way[b] && plan.ends[a] == plan.ends[b] && plan.shortOf[a] == plan.shortOf[b] &&
               EndX(m_rooms[plan.way[a]], m_callouts[a]) == EndX(m_rooms[plan.way[b]], m_callouts[b]);
    };
    for (size_t i = 0; i < n; ++i) {
        if (m_rooms[plan.way[i]].left) continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (sameSpan(i, j) || m_callouts[i].aboveGround != m_callouts[j].aboveGround || !atOnePoint(i, j) ||
                !m_weighings->Near(m_weighings->Followed(PlanLeaderPath(plan, i)),
                                   m_weighings->Followed(PlanLeaderPath(plan, j))))
                continue;
            // The later one leaves below first, the earlier above: their texts stand so in the
            // column, and the runs keep its order.
            bool done = false;
            for (const bool laterLeaves : {true, false}) {
                const size_t mover = laterLeaves ? j : i, stayer = laterLeaves ? i : j;
                const int way = laterLeaves ? 1 : -1, was = plan.rows[mover];
                for (int d = kFollowedGap; d <= 2 * kFollowedGap && !done; ++d) {
                    // Its run (the two labels of its span on it together) a gap or more off the
                    // other's; those on its side whose runs it now passes or comes within a gap
                    // of step on, each a gap past the one before, fanning into the ends they keep.
                    Plan leaving = plan;
                    const int row = plan.rows[stayer] + way * d;
                    std::vector<size_t> side;
                    for (size_t m = 0; m < n; ++m) {
                        if (sameSpan(m, mover) && atOnePoint(m, mover)) leaving.rows[m] = row;
                        else if (!sameSpan(m, stayer) && plan.way[m] == plan.way[mover] &&
                                 m_callouts[m].aboveGround == m_callouts[mover].aboveGround &&
                                 way * (plan.rows[m] - was) >= 0)
                            side.push_back(m);
                    }
                    std::stable_sort(side.begin(), side.end(),
                                     [&](size_t a, size_t b) { return way * plan.rows[a] < way * plan.rows[b]; });
                    int last = row;
                    for (const size_t m : side) {
                        if (way * (plan.rows[m] - last) >= kFollowedGap) break;
                        leaving.rows[m] = last + way * kFollowedGap;
                        last = leaving.rows[m];
                    }
                    // The ends sharing the row then step apart along it, the one whose run lies
                    // farthest off on the line and each nearer one a tooth farther out.
                    for (const int step : {kFollowedGap, 2 * kFollowedGap}) {
                        Plan moving = leaving;
                        if (!Stagger(moving, CombOrder::ByRun, step, stayer)) continue;
                        std::vector<bool> moved(n, false);
                        bool fits = true;
                        for (size_t m = 0; m < n && fits; ++m) {
                            moved[m] = moving.rows[m] != plan.rows[m] || moving.shortOf[m] != plan.shortOf[m] ||
                                       moving.leads[m] != plan.leads[m];
                            if (!moved[m]) continue;
                            const int groundY = m_rooms[moving.way[m]].groundY;
                            const std::vector<CPoint> path = PlanLeaderPath(moving, m);
                            fits = (m_callouts[m].aboveGround ? moving.rows[m] < groundY : moving.rows[m] > groundY) &&
                                   !PathCrossesText(dc, path) &&
                                   (!m_weighings->BesideLine(dc, path) ||
                                    m_weighings->BesideLine(dc, PlanLeaderPath(plan, m)));
                        }
                        if (!fits) continue;
                        const int before = NearLeaders(plan, &moved);
                        if (NearLeaders(moving, &moved, before) >= before) continue;
                        plan = moving;
                        done = true;
                        break;
                    }
                }
                if (done) break;
            }
        }
    }
}

void CSideCalloutColumn::UncrossEnds(CFigureDC* dc, Plan& plan) const
{
    const size_t n = m_callouts.size();
    // Whether end lies inside leader i's span a unit off its ends, where a thin span's own row
    // (which a reader takes for its own) is not left.
    auto holds = [&](size_t i, int end) {
        const Callout& c = m_callouts[i];
        return c.row == INT_MIN && end > c.lo && end < c.hi;
    };
    for (size_t i = 0; i < n; ++i) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (room.left) continue;
        for (size_t j = i + 1; j < n; ++j) {
            const Callout &a = m_callouts[i], &b = m_callouts[j];
            if (plan.way[j] != plan.way[i] || EndX(room, a) != EndX(room, b) || (a.lo == b.lo && a.hi == b.hi) ||
                a.aboveGround != b.aboveGround || plan.rows[i] > plan.rows[j] || plan.ends[i] <= plan.ends[j] ||
                !holds(i, plan.ends[j]) || !holds(j, plan.ends[i]) ||
                !m_weighings->Near(m_weighings->Followed(PlanLeaderPath(plan, i)),
                                   m_weighings->Followed(PlanLeaderPath(plan, j))))
                continue;
            std::vector<bool> moved(n, false);
            moved[i] = moved[j] = true;
            const int before = NearLeaders(plan, &moved);
            const bool alongAlready =
                m_weighings->BesideLine(dc, PlanLeaderPath(plan, i)) ||
                m_weighings->BesideLine(dc, PlanLeaderPath(plan, j));
            // Each keeps its run first; one running level into its end may take its run along.
            const bool levelI = plan.rows[i] == plan.ends[i], levelJ = plan.rows[j] == plan.ends[j];
            bool done = false;
            for (const bool runI : {false, true})
                for (const bool runJ : {false, true}) {
                    if (done || (runI && !levelI) || (runJ && !levelJ)) continue;
                    Plan moving = plan;
                    std::swap(moving.ends[i], moving.ends[j]);
                    if (runI) moving.rows[i] = moving.ends[i];
                    if (runJ) moving.rows[j] = moving.ends[j];
                    if (moving.rows[i] > moving.rows[j]) continue;
                    bool fits = true;
                    for (const size_t m : {i, j}) {
                        const int groundY = m_rooms[moving.way[m]].groundY;
                        if (m_callouts[m].aboveGround ? moving.rows[m] >= groundY : moving.rows[m] <= groundY) {
                            fits = false;
                            break;
                        }
                        const std::vector<CPoint> path = PlanLeaderPath(moving, m);
                        fits = !PathCrossesText(dc, path) && (alongAlready || !m_weighings->BesideLine(dc, path));
                        if (!fits) break;
                    }
                    if (!fits || NearLeaders(moving, &moved, before) >= before) continue;
                    plan = moving;
                    done = true;
                }
        }
    }
}
