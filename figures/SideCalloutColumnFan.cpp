// Left of the shaft, the fan of a crowd of leaders: spans a few units thin stacked one below the
// other end their leaders a unit or two apart on the dimension lines, between extension lines
// as near, and run level at their ends' depths those leaders bunch and run along the lines. As a
// group they leave their ends at spread depths instead, each entering its span at a slant or
// along its end's depth over no more than the last units, where a reader takes it for meeting
// its span.
#include "figures/SideCalloutColumn.h"

#include "figures/LeaderRows.h"
#include "figures/LeaderWeighings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// How far off its end a leader's run may lie in the fan; how far it may enter its span level,
// in steps of so many units; how far along its span its end may move.
constexpr int kFanDepth = 8, kLongestEntry = 18, kEntryStep = 3, kEndMoves = 2;
// Rounds of the leaders moving in turn: one leader's move opens the room another needs.
constexpr int kFanRounds = 3;
// The most ways of a leader weighed in one fan: a crowd of thin spans many leaders deep would
// else weigh each against every other for thousands of ways, more than a paint's time.
constexpr int kFanTries = 800;
// The most leaders left of the shaft whose crowd, spread as a group, weighs a second such share.
constexpr size_t kFreshTriesForLeaders = 10;

// Whether a run moved from depth `was` to `to` goes into range (the depths a label placed after
// the column keeps), or deeper into it than it lay: one already on its edge (its span leaving no
// depth off it) may stay there, but not run through more of the label.
bool GoesInto(std::pair<int, int> range, int to, int was)
{
    // How far inside the range a depth lies: 0 outside it, 1 on its edge.
    auto depthInto = [&range](int y) {
        return range.first <= y && y <= range.second ? std::min(y - range.first, range.second - y) + 1 : 0;
    };
    return depthInto(to) > depthInto(was);
}

// How deep a leader's path goes into the place of a label placed after the column: the depths
// it may take along its line, counted as GoesInto counts them, where the path passes within
// across of that line (either side of it); 0 where it passes outside.
int DepthInto(const std::vector<CPoint>& path, std::pair<int, int> depths, std::pair<int, int> across)
{
    if (depths.first > depths.second || across.first > across.second) return 0;
    auto depthInto = [&depths](int y) {
        return depths.first <= y && y <= depths.second ? std::min(y - depths.first, depths.second - y) + 1 : 0;
    };
    const int middle = (depths.first + depths.second) / 2;
    int deepest = 0;
    for (size_t p = 1; p < path.size(); ++p) {
        const CPoint a = path[p - 1], b = path[p];
        const int x0 = std::max(std::min(a.x, b.x), across.first), x1 = std::min(std::max(a.x, b.x), across.second);
        if (x0 > x1) continue;
        // The depths the piece passes over that stretch, a slant's rounded out to whole units.
        int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (a.x != b.x) {
            auto yAt = [&a, &b](int x) { return a.y + double(b.y - a.y) * (x - a.x) / (b.x - a.x); };
            lo = int(std::floor(std::min(yAt(x0), yAt(x1))));
            hi = int(std::ceil(std::max(yAt(x0), yAt(x1))));
        }
        for (const int y : {lo, hi, std::clamp(middle, lo, hi), std::clamp(middle + 1, lo, hi)})
            deepest = std::max(deepest, depthInto(y));
    }
    return deepest;
}

}  // namespace

void CSideCalloutColumn::FanOutOfTheCrowd(CFigureDC* dc, Plan& plan) const
{
    const size_t n = m_callouts.size();
    std::vector<size_t> left;
    for (size_t i = 0; i < n; ++i)
        if (m_rooms[plan.way[i]].left) left.push_back(i);
    if (left.empty()) return;
    auto pathOf = [&](size_t i, int row, int end, int lead) {
        return LeaderPath(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], row, end, plan.knees[i], m_callouts[i], lead,
                          plan.shortOf[i]);
    };
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    // Weighed as a reader sees it: a leader's last units meeting the line its end lies on are
    // where it enters its span, not a run along that line.
    std::map<std::vector<std::pair<int, int>>, bool> weighedAlong;
    auto along = [&](const std::vector<CPoint>& path) {
        std::vector<std::pair<int, int>> key;
        for (const CPoint& p : path) key.emplace_back(p.x, p.y);
        const auto [known, added] = weighedAlong.emplace(std::move(key), false);
        if (added) known->second = CLeaderWeighings::RunsBesideLine(dc, path, true);
        return known->second ? 1 : 0;
    };
    std::vector<uint32_t> numbers(n);
    for (size_t i = 0; i < n; ++i)
        numbers[i] = m_weighings->Followed(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i]));
    // Counted only until the count reaches enough, for a caller that asks only whether it stays below.
    auto near = [&](size_t i, uint32_t number, int enough = INT_MAX) {
        int count = 0;
        for (size_t j = 0; j < n && count < enough; ++j)
            if (j != i && !sameSpan(i, j)) count += i < j ? m_weighings->Near(number, numbers[j]) : m_weighings->Near(numbers[j], number);
        return count;
    };
    auto costOf = [&](size_t i) { return near(i, numbers[i]) + along(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i])); };
    // The left leaders along a line and the pairs too near with one of them, each pair once;
    // nearOnly: the pairs alone.
    auto totalCost = [&](int* nearOnly = nullptr) {
        int total = 0, pairs = 0;
        for (const size_t i : left) {
            total += along(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i]));
            for (size_t j = 0; j < n; ++j) {
                if (j == i || sameSpan(i, j) || (j < i && m_rooms[plan.way[j]].left)) continue;
                pairs += i < j ? m_weighings->Near(numbers[i], numbers[j]) : m_weighings->Near(numbers[j], numbers[i]);
            }
        }
        if (nearOnly) *nearOnly = pairs;
        return total + pairs;
    };
    // The labels placed after the column beside their lines (a band's length, either side of the
    // length's line) and how deep each leader went into their places as it lay: one crossing
    // that line within such a place, on its run or on the slant into its end, runs through the
    // label. No leader goes deeper into any than it lay.
    // The label of the span between the ground and the shaft's top is one of them
    // (KeepOffTopSpanLabel).
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> later;
    for (size_t j = 0; j < n; ++j)
        if (m_callouts[j].avoid.first <= m_callouts[j].avoid.second)
            later.emplace_back(m_callouts[j].avoid, m_callouts[j].avoidAcross);
    if (m_topSpanLabel.first <= m_topSpanLabel.second) later.emplace_back(m_topSpanLabel, m_topSpanLabelAcross);
    std::vector<std::vector<int>> intoAsItLay(n);
    for (const size_t i : left)
        for (const auto& [depths, across] : later)
            intoAsItLay[i].push_back(DepthInto(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i]), depths, across));
    auto deeperIntoLaterLabels = [&](size_t i, const std::vector<CPoint>& path) {
        for (size_t k = 0; k < later.size(); ++k)
            if (DepthInto(path, later[k].first, later[k].second) > intoAsItLay[i][k]) return true;
        return false;
    };
    int tries = 0;
    auto within = [](std::pair<int, int> range, int y) { return range.first <= y && y <= range.second; };
    // Whether leader i may run at r: on its side of the ground as far off it as it was, out of
    // the total depth's room that it stayed out of, and no deeper into a length's place beside
    // its line, or the span's to the shaft's top, than it lay.
    auto mayRunAt = [&](size_t i, int r, int row) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        const Callout& c = m_callouts[i];
        auto offGround = [&](int y) { return c.aboveGround ? room.groundY - y : y - room.groundY; };
        return offGround(r) >= std::min(kFollowedGap, offGround(row)) && r >= room.upperTop && r <= room.lowerBottom &&
               !GoesInto(c.avoid, r, row) && !GoesInto(m_topSpanLabel, r, row) &&
               (!within(m_keepOff, r) || within(m_keepOff, row));
    };
    // Whether leader i, running at r and ending at e, leaves the total depth's label the rooms
    // the plan left it along its line: the room kept between the line's ends, and past its lower
    // end, where the label stands on the line drawn on where the room between is taken. The
    // depths between its run and its end, which it crosses that line within, stay out of each
    // unless they reached into it already.
    //
    // Where the label is written across beside its line instead, in a room the column's texts
    // and leaders leave clear, it takes no room past that end: the leaders may run there (a
    // crowd of thin bands above the bottom line leaves no run between its lines) but keep off
    // the room across.
    // Asked of every leader each leader tried: the room's outline made once, each piece weighed
    // against it in one buffer, and pieces far from it settled without measuring them.
    const CRect& acrossWay = m_acrossWay;
    const ::LeaderPath acrossOutline = PathOf({acrossWay.TopLeft(), CPoint(acrossWay.right, acrossWay.top),
                                               acrossWay.BottomRight(), CPoint(acrossWay.left, acrossWay.bottom),
                                               acrossWay.TopLeft()});
    ::LeaderPath piece(2);
    auto meetsAcross = [&](const std::vector<CPoint>& path) {
        for (size_t p = 1; p < path.size(); ++p) {
            if (acrossWay.PtInRect(path[p - 1]) || acrossWay.PtInRect(path[p])) return true;
            piece[0] = PathPoint{double(path[p - 1].x), double(path[p - 1].y)};
            piece[1] = PathPoint{double(path[p].x), double(path[p].y)};
            if (ComeNearer(piece, acrossOutline, 1)) return true;
        }
        return false;
    };
    bool acrossHolds = false;
    if (!m_acrossWay.IsRectEmpty()) {
        CRect inside;
        acrossHolds = inside.IntersectRect(m_acrossWay, dc->LabelArea()) && inside == m_acrossWay &&
                      dc->IsClear(m_acrossWay) && !dc->MeetsFace(m_acrossWay);
        for (size_t i = 0; i < n && acrossHolds; ++i) {
            CRect meet;
            acrossHolds = !meetsAcross(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i])) &&
                          !meet.IntersectRect(Box(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], m_callouts[i], 0),
                                              m_acrossWay);
        }
    }
    const std::pair<int, int> pastTheEnd = acrossHolds ? std::pair<int, int>{0, -1}
                                                       : std::pair<int, int>{m_roomAlong.bottom + 1,
                                                                             m_roomAlong.bottom + m_roomAlong.length +
                                                                                 kFollowedGap};
    // Of two ways that leave as many leaders too near or along a line, the one with fewer pairs
    // too near: two leaders a reader cannot tell apart mislead, a leader along a line only reads
    // as the line doubled. Only where the total depth's label has its place kept (along its line
    // between its ends, or across beside it in a room held clear) or is not placed after the
    // column: else the place it finds (below the bottom line) is not weighed here, and the
    // leaders run off the lines may take it.
    const bool depthPlaceKept = m_roomAlong.length <= 0 || acrossHolds || m_keepOff.first <= m_keepOff.second;
    auto fewer = [depthPlaceKept](int cost, int pairs, int than, int thanPairs) {
        return cost < than || (depthPlaceKept && cost == than && pairs < thanPairs);
    };
    // The label past the line's lower end hangs down from it on the line's leader: a leader that
    // lay across the top of that room already (a run a few units below the bottom line) goes no
    // deeper into it than it lay, else the label finds no place there and goes missing.
    auto keepsRoomAlong = [&](int r, int e, int row, int end) {
        for (const std::pair<int, int>& room : {m_keepOff, pastTheEnd}) {
            auto meets = [&](int a, int b) { return std::min(a, b) <= room.second && room.first <= std::max(a, b); };
            if (room.first <= room.second && m_roomAlong.length > 0 && !meets(row, end) && meets(r, e)) return false;
        }
        if (pastTheEnd.first > pastTheEnd.second || m_roomAlong.length <= 0) return true;
        // How far down the room a leader from its run to its end reaches.
        auto deepest = [&](int a, int b) { return std::min(std::max(a, b), pastTheEnd.second); };
        return deepest(r, e) <= std::max(deepest(row, end), pastTheEnd.first - 1);
    };
    // The leads leader i may enter its span with from r to e, level over none first: asked for
    // every way a leader is tried, into one buffer kept from one way to the next.
    std::vector<int> leads;
    const std::vector<int> noLeads;
    auto leadsOf = [&](size_t i, int r, int e) -> const std::vector<int>& {
        leads.clear();
        const int reach = std::abs(EndX(m_rooms[plan.way[i]], m_callouts[i]) - plan.knees[i]);
        for (int lead = 0; lead <= (r == e ? 0 : kLongestEntry); lead += kEntryStep)
            if (lead + std::max(kLeastFan, std::abs(r - e)) < reach) leads.push_back(lead);
        return leads;
    };
    auto throughTextOrAcross = [&](const std::vector<CPoint>& path) {
        for (size_t p = 1; p < path.size(); ++p)
            if (dc->CrossesText(path[p - 1], path[p])) return true;
        return acrossHolds && meetsAcross(path);
    };
    // Each leader in turn takes the run, end and lead that leave fewest leaders too near it and
    // it off the lines, while that leaves fewer.
    // The way tried, built into one room kept from one way to the next.
    std::vector<CPoint> tried;
    auto descend = [&]() {
        for (int round = 0; round < kFanRounds; ++round) {
            bool moved = false;
            for (const size_t i : left) {
                const int cost = costOf(i);
                if (cost == 0) continue;
                const Callout& c = m_callouts[i];
                const int row = plan.rows[i], end = plan.ends[i];
                // Its end moves along its span a unit off its ends where it has the room; a thin
                // span's own row stays, which a reader takes for its own.
                int endLo = end, endHi = end;
                if (c.row == INT_MIN && c.hi - c.lo >= 2) {
                    endLo = std::max(c.lo + 1, end - kEndMoves);
                    endHi = std::min(c.hi - 1, end + kEndMoves);
                }
                int best = cost, bestRow = row, bestEnd = end, bestLead = plan.leads[i];
                uint32_t bestNumber = numbers[i];
                for (int step = 0; step <= 2 * kFanDepth && best > 0; ++step) {
                    const int r = end + (step % 2 ? (step + 1) / 2 : -step / 2);
                    if (!mayRunAt(i, r, row)) continue;
                    for (int e = endLo; e <= endHi && best > 0; ++e)
                        for (const int lead : keepsRoomAlong(r, e, row, end) ? leadsOf(i, r, e) : noLeads) {
                            if (r == row && e == end && lead == plan.leads[i]) continue;
                            if (++tries > kFanTries) break;
                            LeaderPathInto(tried, m_rooms[plan.way[i]], plan.x[i], plan.tops[i], r, e, plan.knees[i],
                                           m_callouts[i], lead, plan.shortOf[i]);
                            const std::vector<CPoint>& path = tried;
                            // Most ways leave no fewer leaders too near: that settled first, the
                            // texts and the later labels' places are weighed only for the rest.
                            const uint32_t number = m_weighings->Followed(path);
                            const int nearCount = near(i, number, best);
                            if (nearCount >= best) continue;
                            const int total = nearCount + along(path);
                            if (total >= best) continue;
                            if (throughTextOrAcross(path) || deeperIntoLaterLabels(i, path)) continue;
                            best = total;
                            bestRow = r, bestEnd = e, bestLead = lead, bestNumber = number;
                            if (best == 0) break;
                        }
                }
                if (best >= cost) continue;
                plan.rows[i] = bestRow;
                plan.ends[i] = bestEnd;
                plan.leads[i] = bestLead;
                numbers[i] = bestNumber;
                moved = true;
            }
            if (!moved) break;
        }
    };
    // The crowd as a whole: the leaders from the first to the last one too near or along a
    // line, in their runs' order, running a pitch apart about their ends' middle, each entering
    // its span off the lines where it can; of the pitches and depths tried, the one that leaves
    // fewest too near or along a line. False where none leaves fewer.
    auto spread = [&]() {
        std::vector<size_t> order = left, crowd;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return plan.rows[a] < plan.rows[b]; });
        size_t first = order.size(), last = 0;
        for (size_t k = 0; k < order.size(); ++k)
            if (costOf(order[k]) > 0) first = std::min(first, k), last = std::max(last, k);
        if (first > last) return false;
        crowd.assign(order.begin() + long(first), order.begin() + long(last) + 1);
        const Plan kept = plan;
        const std::vector<uint32_t> keptNumbers = numbers;
        int fewestPairs = 0;
        int fewest = totalCost(&fewestPairs);
        Plan best = plan;
        std::vector<uint32_t> bestNumbers = numbers;
        double middle = 0;
        for (const size_t i : crowd) middle += kept.ends[i];
        middle /= double(crowd.size());
        const int m = int(crowd.size());
        for (int pitch = kFollowedGap; pitch <= kFollowedGap + 2 && fewest > 0; ++pitch)
            for (int step = 0; step <= 2 * kFanDepth && fewest > 0; ++step) {
                const int shift = step % 2 ? (step + 1) / 2 : -step / 2;
                plan = kept;
                numbers = keptNumbers;
                bool fits = true;
                for (int k = 0; k < m && fits; ++k) {
                    const size_t i = crowd[size_t(k)];
                    const int r = int(std::lround(middle + pitch * (k - (m - 1) / 2.0))) + shift, e = kept.ends[i];
                    fits = mayRunAt(i, r, kept.rows[i]) && keepsRoomAlong(r, e, kept.rows[i], kept.ends[i]);
                    bool placed = false;
                    fits = fits && ++tries <= kFanTries;
                    for (const int lead : fits ? leadsOf(i, r, e) : noLeads) {
                        const std::vector<CPoint> path = pathOf(i, r, e, lead);
                        if (throughTextOrAcross(path) || deeperIntoLaterLabels(i, path)) continue;
                        plan.rows[i] = r, plan.ends[i] = e, plan.leads[i] = lead;
                        placed = true;
                        if (!along(path)) break;
                    }
                    fits = fits && placed;
                    numbers[i] = m_weighings->Followed(pathOf(i, plan.rows[i], plan.ends[i], plan.leads[i]));
                }
                if (!fits) continue;
                int pairs = 0;
                const int cost = totalCost(&pairs);
                if (!fewer(cost, pairs, fewest, fewestPairs)) continue;
                fewest = cost;
                fewestPairs = pairs;
                best = plan;
                bestNumbers = numbers;
            }
        plan = best;
        numbers = bestNumbers;
        return plan.rows != kept.rows || plan.leads != kept.leads;
    };
    const int before = totalCost();
    if (before == 0) return;
    // Moving one leader at a time from where they lie, and from the crowd spread: whichever leaves
    // fewer.
    const Plan original = plan;
    const std::vector<uint32_t> originalNumbers = numbers;
    descend();
    // The leaders' numbers follow the plan they were weighed in: kept with it, put back with it.
    const Plan oneByOne = plan;
    const std::vector<uint32_t> oneByOneNumbers = numbers;
    int oneByOnePairs = 0;
    const int oneByOneCost = totalCost(&oneByOnePairs);
    plan = original;
    numbers = originalNumbers;
    // Where the room past the line's end is free to run in, the crowd spread weighs ways of its
    // own: one leader's moves may have spent them all where only a move of the group down into
    // that room leaves fewer. Not for a column of many leaders, whose ways take a paint's time.
    if (acrossHolds && left.size() <= kFreshTriesForLeaders) tries = 0;
    if (oneByOneCost > 0 && spread()) {
        descend();
        int pairs = 0;
        const int cost = totalCost(&pairs);
        if (!fewer(cost, pairs, oneByOneCost, oneByOnePairs)) {
            plan = oneByOne;
            numbers = oneByOneNumbers;
        }
    } else {
        plan = oneByOne;
        numbers = oneByOneNumbers;
    }
    if (plan.rows != original.rows || plan.ends != original.ends || plan.leads != original.leads)
        plan.nearLeaders = NearLeaders(plan);
}
