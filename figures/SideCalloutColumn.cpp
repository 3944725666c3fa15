#include "figures/SideCalloutColumn.h"

#include "figures/LeaderPaths.h"
#include "figures/LeaderRows.h"
#include "figures/LeaderWeighings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>
#include <utility>

namespace {

// Left of the shaft, how far off its end a run may lie: the fan into the end slants at one in
// three or steeper from two units off, which a reader sees meet the lines rather than run along
// them, and stays among its neighbours' rows up to this far.
constexpr int kFarthestSlant = 8;

// How far a leader leaves its end level for each end its fan sweeps past (SetLeads): two units,
// or a pitch with levelFirst, where the room is tight; 0 where it is not.
int LeadStep(bool left, int pitch, bool levelFirst)
{
    if (left || (pitch >= kLeaderPitch && !levelFirst)) return 0;
    return pitch < kLeaderPitch ? 2 : pitch;
}

// How far a leader running level at row leaves its end at end on its line at endX level first,
// step for each end it passes: ends are its side's ends (where across, the depth) sorted.
int LeadPast(const std::vector<std::pair<int, int>>& ends, int endX, int row, int end, int step)
{
    if (row == end) return 0;
    // The ends on its line between its end and its run, its run's row as well (the slant
    // leaves the run beside such an end), its own end's depth not: none where it ends level.
    const auto from = row > end ? std::upper_bound(ends.begin(), ends.end(), std::pair(endX, end))
                                : std::lower_bound(ends.begin(), ends.end(), std::pair(endX, row));
    const auto to = row > end ? std::upper_bound(ends.begin(), ends.end(), std::pair(endX, row))
                              : std::lower_bound(ends.begin(), ends.end(), std::pair(endX, end));
    // Each depth counted once, and one step more where two ends share one.
    int passed = 0, distinct = 0;
    for (auto at = from; at < to; ++at, ++passed)
        if (at == from || at->second != (at - 1)->second) ++distinct;
    return step * (distinct + (passed > distinct ? 1 : 0));
}

}  // namespace

bool CSideCalloutColumn::PathCrossesText(const CFigureDC* dc, const std::vector<CPoint>& path)
{
    for (size_t p = 1; p < path.size(); ++p)
        if (dc->CrossesText(path[p - 1], path[p])) return true;
    return false;
}

CSideCalloutColumn::CSideCalloutColumn(std::vector<SideCalloutRoom> rooms)
{
    for (SideCalloutRoom& room : rooms)
        (room.afterAll ? m_afterAll : room.lastOfAll ? m_lastOfAll : m_rooms).push_back(room);
    m_ordinaryRooms = m_rooms.size();
}

bool CSideCalloutColumn::FitsBeside(CFigureDC* dc, const CString& text, int y1, int y2, int groundY)
{
    CString label(text);
    label.TrimLeft(' ');
    const CSize size = dc->SmallTextExtent(label);
    const int lo = std::min(y1, y2), hi = std::max(y1, y2);
    // Half the white texts keep end to end each side: the next span's label may stand as near
    // its own end.
    if (WithoutWhiteBetweenItsEnds(size.cx + int(dc->EndToEndRoom(label, size).wanted) / 2, lo, hi)) return false;
    // The ground line runs on across the pane: centred on its span the label keeps a quarter
    // of its height clear of it, where it ends the span or runs through it.
    if (groundY < lo - 1 || groundY > hi + 1) return true;
    const int from = (lo + hi) / 2 - size.cx / 2, to = from + size.cx, clear = 1;
    return to + clear <= groundY || from - clear >= groundY;
}

bool CSideCalloutColumn::ClearBeside(CFigureDC* dc, const CString& text, int y1, int y2, int lineX)
{
    CString label(text);
    label.TrimLeft(' ');
    const CSize size = dc->SmallTextExtent(label);
    // The rule's place of a label of an upright dimension: running upwards, centred on its
    // span, a quarter of its height left of its line.
    const int middle = (y1 + y2) / 2, left = lineX - int(size.cy) * 5 / 4;
    const CRect box(left, middle - int(size.cx) / 2, left + size.cy, middle - int(size.cx) / 2 + size.cx);
    return dc->LinesThrough(box) == 0 && dc->TextsOn(box) == 0;
}

void CSideCalloutColumn::Add(CFigureDC* dc, const CString& text, int lo, int hi, int lineX, bool rightOnly,
                             const CRect& avoid, double middle, std::pair<double, double> exact)
{
    Callout c;
    if (!avoid.IsRectEmpty()) {
        c.avoid = {avoid.top, avoid.bottom - 1};
        c.avoidAcross = {avoid.left, avoid.right - 1};
    }
    c.lineX = lineX;
    c.rightOnly = rightOnly;
    c.text = text;
    c.text.TrimLeft(' ');
    c.size = dc->SmallTextExtent(c.text);
    // A band reaching over the ground (the shaft's top above it) is led to below the ground,
    // where it has a row there off the line at its lower end; else it is led between its ends.
    const int groundY = m_rooms.front().groundY;
    if (lo < groundY && hi - groundY >= 2) lo = groundY;
    c.aboveGround = hi <= groundY;
    // The leader ends between the span's ends, clear of the lines at them, where the span has
    // room between them.
    c.thin = hi - lo < 2;
    if (hi - lo >= 2) {
        ++lo;
        --hi;
    }
    c.lo = lo;
    c.hi = hi;
    c.target = (lo + hi) / 2;
    c.exact = exact;
    if (hi - lo < 2 && !std::isnan(middle)) c.row = std::clamp(int(std::lround(middle)), lo, hi);
    m_added.push_back(c);
}

int CSideCalloutColumn::Gap() const
{
    int cy = 0;
    for (const Callout& c : m_callouts) cy = std::max(cy, int(c.size.cy));
    return std::max(2, cy / 5);
}

int CSideCalloutColumn::Widest(const std::vector<size_t>& members) const
{
    int cx = 0;
    for (const size_t i : members) cx = std::max(cx, int(m_callouts[i].size.cx));
    return cx;
}

bool CSideCalloutColumn::Pack(const std::vector<const Callout*>& group, int top, int bottom,
                              const std::vector<int>& lines, std::vector<int>& tops) const
{
    const int gap = Gap();
    const size_t n = group.size();
    tops.assign(n, 0);
    // The line a text at t, cy high, stands across (the lowest or the highest of them), or none.
    auto across = [&lines](int t, int cy, bool lowest, int* line) {
        bool found = false;
        for (const int l : lines) {
            if (!(t - 1 <= l && l <= t + cy)) continue;
            if (!found || (lowest ? l > *line : l < *line)) *line = l;
            found = true;
        }
        return found;
    };
    int line = 0;
    for (size_t i = 0; i < n; ++i) {
        const int cy = group[i]->size.cy;
        int t = std::max(top, group[i]->target - cy / 2);
        if (i > 0) t = std::max(t, tops[i - 1] + int(group[i - 1]->size.cy) + gap);
        while (across(t, cy, true, &line)) t = line + 2;
        tops[i] = t;
    }
    for (size_t k = n; k-- > 0;) {
        const int cy = group[k]->size.cy;
        int t = k + 1 < n ? std::min(tops[k], tops[k + 1] - cy - gap) : std::min(tops[k], bottom - cy);
        while (across(t, cy, false, &line)) t = line - cy - 2;
        tops[k] = t;
    }
    for (size_t i = 0; i < n; ++i) {
        const int cy = group[i]->size.cy;
        if (tops[i] < top || tops[i] + cy > bottom || across(tops[i], cy, true, &line)) return false;
        if (i > 0 && tops[i] < tops[i - 1] + int(group[i - 1]->size.cy) + gap) return false;
    }
    return true;
}

std::vector<int> CSideCalloutColumn::Across(const SideCalloutRoom& room, std::vector<int> lines)
{
    // A unit apart, so that no text stands between two of them.
    for (int y = room.stepOverTop; y <= room.stepOverBottom; ++y) lines.push_back(y);
    lines.insert(lines.end(), room.stepOverLines.begin(), room.stepOverLines.end());
    return lines;
}

bool CSideCalloutColumn::Layout(const SideCalloutRoom& room, const std::vector<size_t>& members,
                                std::vector<int>& tops, bool* rose) const
{
    if (rose) *rose = false;
    if (room.left ? room.x - Widest(members) < room.limit : room.x + Widest(members) > room.limit) return false;
    tops.assign(m_callouts.size(), 0);
    for (const bool above : {true, false}) {
        std::vector<const Callout*> group;
        std::vector<size_t> index;
        for (const size_t i : members) {
            if (m_callouts[i].aboveGround != above) continue;
            group.push_back(&m_callouts[i]);
            index.push_back(i);
        }
        if (group.empty()) continue;
        std::vector<int> packed;
        // Beside the wall every text stands above the ground, below it the supports' line runs.
        const bool fits = !room.besideTheWall &&
                          (above ? Pack(group, room.upperTop, room.groundY - 2, Across(room, {room.bottomY}), packed)
                                 : Pack(group, room.lowerTop, room.lowerBottom, Across(room, {room.bottomY}), packed));
        if (fits) {
            for (size_t k = 0; k < index.size(); ++k) tops[index[k]] = packed[k];
            continue;
        }
        // A squat side view under a wide plan leaves too little room below the ground: the
        // column rises into the free room beside the plan, its texts in order from below the
        // plan down, stepping over the ground and bottom lines; its leaders cross the ground line
        // beside the shaft.
        std::vector<const Callout*> all;
        for (const size_t i : members) all.push_back(&m_callouts[i]);
        const int bottom = room.besideTheWall ? room.groundY - 2 : room.lowerBottom;
        if (!Pack(all, room.upperTop, bottom, Across(room, {room.groundY, room.bottomY}), packed)) return false;
        for (size_t k = 0; k < members.size(); ++k) tops[members[k]] = packed[k];
        if (rose) *rose = true;
        return true;
    }
    return true;
}

void CSideCalloutColumn::Arrange()
{
    // From the top down; two labels of one span (a section's length and thickness) lead to
    // its upper and lower third.
    m_callouts = m_added;
    // A span thinner than two rows is led to its own row, which its neighbours may share: there
    // the spans' middles by their depths keep those thin spans in order, and the two labels of
    // one span together.
    auto at = [](const Callout& c) { return c.row != INT_MIN ? c.row : c.target; };
    std::stable_sort(m_callouts.begin(), m_callouts.end(),
                     [&at](const Callout& a, const Callout& b) { return at(a) < at(b); });
    auto middle = [](const Callout& c) { return (c.exact.first + c.exact.second) / 2; };
    for (size_t first = 0, last = 0; first < m_callouts.size(); first = last) {
        std::vector<size_t> thin;
        for (last = first; last < m_callouts.size() && at(m_callouts[last]) == at(m_callouts[first]); ++last)
            if (m_callouts[last].row != INT_MIN && !std::isnan(middle(m_callouts[last]))) thin.push_back(last);
        std::vector<Callout> sorted;
        for (const size_t i : thin) sorted.push_back(m_callouts[i]);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&middle](const Callout& a, const Callout& b) { return middle(a) < middle(b); });
        for (size_t k = 0; k < thin.size(); ++k) m_callouts[thin[k]] = sorted[k];
    }
    // A leader ends a unit or more off the span's ends where the span has the room: a reader
    // takes one at the line between two spans for either's.
    auto safeLo = [](const Callout& c) { return c.hi - c.lo >= 2 ? c.lo + 1 : c.lo; };
    auto safeHi = [](const Callout& c) { return c.hi - c.lo >= 2 ? c.hi - 1 : c.hi; };
    for (Callout& c : m_callouts) c.target = c.row != INT_MIN ? c.row : (c.lo + c.hi + 1) / 2;
    for (size_t i = 1; i < m_callouts.size(); ++i) {
        Callout &a = m_callouts[i - 1], &b = m_callouts[i];
        if (a.lo == b.lo && a.hi == b.hi && safeHi(a) - safeLo(a) >= 2) {
            a.target = safeLo(a) + (safeHi(a) - safeLo(a)) / 3;
            b.target = safeLo(a) + 2 * (safeHi(a) - safeLo(a) + 1) / 3;
        }
        // One passing the other's end on its way to another line keeps the gap a reader follows
        // them apart by, where the span has the room.
        if (b.target <= a.target && a.target < safeHi(b) && b.row == INT_MIN)
            b.target = std::min(safeHi(b), a.target + (a.lineX != b.lineX ? kFollowedGap : 1));
        // Where the leaders end on their own lines and the later cannot keep that gap below the
        // earlier's end, the earlier moves up its span, still below the end before it.
        a.lineTarget = a.target;
        if (a.lineX != b.lineX && !a.rightOnly && !b.rightOnly && a.target <= b.target &&
            b.target - a.target < kFollowedGap && a.row == INT_MIN) {
            // Its level run keeps a reader's gap off the extension line at its span's top too.
            int least = a.lo - 1 + kFollowedGap;
            if (i >= 2) {
                const Callout& before = m_callouts[i - 2];
                least = std::max(least, before.lineTarget + (before.lineX != a.lineX ? kFollowedGap : 1));
            }
            if (b.target - kFollowedGap >= least) a.lineTarget = b.target - kFollowedGap;
        }
    }
    if (!m_callouts.empty()) m_callouts.back().lineTarget = m_callouts.back().target;
    // The room along the total depth's line nearest its middle where every leader that may cross
    // it can end outside it; none where there is no such room.
    m_keepOff = {0, -1};
    const int length = m_roomAlong.length, centre = (m_roomAlong.top + m_roomAlong.bottom) / 2;
    for (int step = 0; length > 0 && step <= (m_roomAlong.bottom - m_roomAlong.top - length) / 2; ++step) {
        for (const int from : {centre - length / 2 - step, centre - length / 2 + step}) {
            const int to = from + length;
            const bool free = std::all_of(m_callouts.begin(), m_callouts.end(), [&](const Callout& c) {
                if (c.rightOnly || c.thin) return true;
                // Off the extension lines at its ends too, where the span has the room.
                int lo = c.lo + kFollowedGap, hi = c.hi - kFollowedGap;
                if (hi < lo) lo = c.hi - c.lo >= 2 ? c.lo + 1 : c.lo, hi = c.hi - c.lo >= 2 ? c.hi - 1 : c.hi;
                return lo < from || hi > to;
            });
            if (free && m_keepOff.second < m_keepOff.first) m_keepOff = {from, to};
        }
        if (m_keepOff.first <= m_keepOff.second) break;
    }
    // A label led on to the wall whose span reaches up to where a supports' distance before it
    // is led, or a unit or few below it, comes first: its leader passes above that one's end on the supports' line, which
    // then need not fan down across the next spans' leaders.
    // The other label of its span standing before a distance thinner than two rows draws it up
    // from a few units farther: else its leader would pass between the ends of two distances a
    // unit or two apart, keeping clear of neither. Only where that label still stands right
    // before the distance once the others have come first: with a label between, the leader
    // drawn up would pass below that distance's end instead.
    for (const bool mates : {false, true}) {
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t i = 1; i < m_callouts.size(); ++i) {
                const Callout &a = m_callouts[i - 1], &b = m_callouts[i];
                const bool mateBefore = mates && a.thin && i >= 2 && m_callouts[i - 2].lo == b.lo &&
                                        m_callouts[i - 2].hi == b.hi && !m_callouts[i - 2].rightOnly;
                if (!a.rightOnly || b.rightOnly || b.lo > a.target ||
                    b.target - a.target >= (mateBefore ? 2 : 1) * kLeastLeaderGap || a.aboveGround != b.aboveGround)
                    continue;
                // Not where its span lies wholly below that one's by their depths (less than a row
                // below): its text above would lead a reader to take the spans the wrong way round.
                if (b.exact.first >= a.exact.second) continue;
                std::swap(m_callouts[i - 1], m_callouts[i]);
                swapped = true;
            }
        }
    }
}

std::unique_ptr<CSideCalloutColumn> CSideCalloutColumn::WithDistancesFirst(const Plan& plan, bool nearOnly, bool byPage) const
{
    // A supports' distance whose span reaches a reader's gap above where the labels led on to
    // the wall before it end comes first, its leader ending a reader's gap above theirs: their
    // runs then pass below its end on the supports' line, where else the distance's leader,
    // below them in the column, may fan back up across their runs to an end above them. So does
    // one whose end lies nearer theirs, a row below at most, where plan holds it and them in one
    // room right of the shaft (elsewhere their leaders do not meet, and the column weighed again
    // for nothing is the costliest): it ends as far above theirs as its span reaches (a distance
    // thinner than two rows on its own row), their runs passing a pitch below it and rising to
    // their own ends by the wall. Where its leader comes too near theirs (nearOnly), so does one
    // ending up to a reader's gap below theirs: between the end before them and the one after,
    // no run of theirs would pass both ends a reader's gap off. The two labels of one span stay
    // together, and the distance moves only where its end stays below the end before them.
    auto safeLo = [](const Callout& c) { return c.hi - c.lo >= 2 ? c.lo + 1 : c.lo; };
    // Whether plan holds callouts p and q (in the column's order) in one room right of the shaft.
    auto oneRoomRight = [&](size_t p, size_t q) { return plan.way[p] == plan.way[q] && !m_rooms[plan.way[p]].left; };
    std::vector<Callout> callouts = m_callouts;
    std::vector<size_t> from(callouts.size());
    std::iota(from.begin(), from.end(), size_t(0));
    bool any = false;
    // Whether callout k's leader runs above the ground in plan.
    auto above = [&](size_t k) { return plan.rows[from[k]] < m_rooms[plan.way[from[k]]].groundY; };
    // Where each text stands on the page, a moved distance's right above the labels it passes.
    std::vector<double> tops(callouts.size());
    for (size_t k = 0; k < tops.size(); ++k) tops[k] = plan.tops[k];
    // The callout right before the one at `before` (on the page or in the column's order, as
    // byPage asks); none: callouts.size().
    auto previousBeside = [&](size_t before) {
        if (!byPage) return before > 0 ? before - 1 : callouts.size();
        return NextOnPage(plan, from, tops, before, false);
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 1; i < callouts.size(); ++i) {
            const Callout& b = callouts[i];
            // A span thinner than two rows keeps its end on its own row.
            const bool ownRow = b.thin && b.row != INT_MIN;
            if (!b.rightOnly || (b.thin && !ownRow)) continue;
            const size_t right = previousBeside(i);
            if (right == callouts.size()) continue;
            const Callout& a = callouts[right];
            const int highest = ownRow ? b.row : safeLo(b);
            std::vector<size_t> labels{right};
            if (const size_t mate = previousBeside(right);
                mate < callouts.size() && callouts[mate].lo == a.lo && callouts[mate].hi == a.hi)
                labels.insert(labels.begin(), mate);
            const size_t first = labels.front();
            int least = INT_MAX;
            bool passes = true, nearAny = false;
            for (const size_t k : labels) {
                const Callout& wall = callouts[k];
                const bool wellAbove = !b.thin && safeLo(b) <= wall.target - kFollowedGap;
                // Not where its span lies wholly below theirs: its text above would lead a reader
                // to take the spans the wrong way round.
                passes = passes && !wall.rightOnly && wall.aboveGround == b.aboveGround && !SpanAbove(wall, b) &&
                         (wellAbove || (highest <= wall.target + (nearOnly ? kFollowedGap : 1) &&
                                        oneRoomRight(from[i], from[k])));
                least = std::min(least, wall.target);
                nearAny = nearAny || (nearOnly && passes && LeadersNear(plan, from[i], from[k]));
            }
            if (nearOnly && !nearAny) continue;
            const int target = ownRow ? b.row : std::max(safeLo(b), std::min(b.target, least - kFollowedGap));
            // By the page, not below a label whose leader runs on the other side of the ground:
            // it enters its span across the ground line, clear of the runs below it.
            if (const size_t before = previousBeside(first);
                before < callouts.size() && (!byPage || above(before) == above(i)))
                passes = passes && target > callouts[before].target;
            if (!passes) continue;
            callouts[i].target = callouts[i].lineTarget = target;
            tops[i] = tops[first] - 0.5;
            std::rotate(callouts.begin() + long(first), callouts.begin() + long(i), callouts.begin() + long(i) + 1);
            std::rotate(from.begin() + long(first), from.begin() + long(i), from.begin() + long(i) + 1);
            std::rotate(tops.begin() + long(first), tops.begin() + long(i), tops.begin() + long(i) + 1);
            moved = any = true;
        }
    }
    if (!any) return nullptr;
    return Reordered(std::move(callouts), from);
}

bool CSideCalloutColumn::LeadersNear(const Plan& plan, size_t p, size_t q) const
{
    auto followed = [&](size_t i) {
        return m_weighings->Followed(PlanLeaderPath(plan, i));
    };
    return m_weighings->Near(followed(p), followed(q));
}

size_t CSideCalloutColumn::NextOnPage(const Plan& plan, const std::vector<size_t>& from,
                                      const std::vector<double>& tops, size_t k, bool down)
{
    // The texts of one room stand in the column's order but where the room parts those above the
    // ground from those below: the nearest text on the page, taken where it stands on that side
    // of k in the column's order as well.
    const size_t n = from.size(), room = plan.way[from[k]];
    size_t nearest = n;
    for (size_t j = 0; j < n; ++j) {
        if (j == k || plan.way[from[j]] != room || (down ? tops[j] <= tops[k] : tops[j] >= tops[k])) continue;
        if (nearest == n || (down ? tops[j] < tops[nearest] : tops[j] > tops[nearest])) nearest = j;
    }
    return nearest < n && (down ? nearest > k : nearest < k) ? nearest : n;
}

bool CSideCalloutColumn::SameOrder(const CSideCalloutColumn& other) const
{
    return std::equal(m_callouts.begin(), m_callouts.end(), other.m_callouts.begin(), other.m_callouts.end(),
                      [](const Callout& a, const Callout& b) {
                          return a.text == b.text && a.lo == b.lo && a.hi == b.hi && a.target == b.target;
                      });
}

std::unique_ptr<CSideCalloutColumn> CSideCalloutColumn::WithDistancesAfter(const Plan& plan) const
{
    // A supports' distance standing right before the labels of a span led on to the wall, in one
    // room right of the shaft, whose leader comes too near theirs in plan (its end below their
    // runs, the texts standing above their spans: its fan falls across those runs to its end)
    // comes right after them instead: their runs then pass above its end on the supports' line,
    // and its own runs below theirs. Not where its span lies wholly above theirs: its text
    // below theirs would lead a reader to take the spans the wrong way round.
    std::vector<Callout> callouts = m_callouts;
    std::vector<size_t> from(callouts.size());
    std::iota(from.begin(), from.end(), size_t(0));
    bool any = false;
    // Right before them on the page, though the room may part the texts above the ground from
    // those below and the column list labels of the other side between them. Each distance
    // moves once; the labels of the other side it passes in the column are weighed still.
    std::vector<bool> moved(callouts.size(), false);
    // Where each text stands on the page, a moved distance's right below the labels it passes.
    std::vector<double> tops(callouts.size());
    for (size_t k = 0; k < tops.size(); ++k) tops[k] = plan.tops[k];
    for (size_t i = 0; i + 1 < callouts.size();) {
        const size_t at = i++;
        const Callout& b = callouts[at];
        if (!b.rightOnly || moved[from[at]] || m_rooms[plan.way[from[at]]].left) continue;
        std::vector<size_t> labels{NextOnPage(plan, from, tops, at, true)};
        if (labels.back() >= callouts.size()) continue;
        if (const size_t mate = NextOnPage(plan, from, tops, labels.back(), true);
            mate < callouts.size() && callouts[mate].lo == callouts[labels.back()].lo &&
            callouts[mate].hi == callouts[labels.back()].hi)
            labels.push_back(mate);
        bool passes = true, near = false;
        for (const size_t k : labels) {
            const Callout& wall = callouts[k];
            passes = passes && !wall.rightOnly && !SpanAbove(b, wall);
            near = near || (passes && LeadersNear(plan, from[at], from[k]));
        }
        if (!passes || !near) continue;
        const size_t last = labels.back();
        moved[from[at]] = true;
        tops[at] = tops[last] + 0.5;
        std::rotate(callouts.begin() + long(at), callouts.begin() + long(at) + 1, callouts.begin() + long(last) + 1);
        std::rotate(from.begin() + long(at), from.begin() + long(at) + 1, from.begin() + long(last) + 1);
        std::rotate(tops.begin() + long(at), tops.begin() + long(at) + 1, tops.begin() + long(last) + 1);
        any = true;
        // What stood after it now stands where it stood.
        i = at;
    }
    if (!any) return nullptr;
    return Reordered(std::move(callouts), from);
}

std::unique_ptr<CSideCalloutColumn> CSideCalloutColumn::Reordered(std::vector<Callout> callouts,
                                                                  const std::vector<size_t>& from) const
{
    auto column = std::make_unique<CSideCalloutColumn>(*this);
    column->m_callouts = std::move(callouts);
    // Each way gives a callout the room it gave it in the column's order.
    for (auto* ways : {&column->m_ways, &column->m_spareWays})
        for (std::vector<size_t>& way : *ways) {
            const std::vector<size_t> before = way;
            for (size_t k = 0; k < way.size(); ++k) way[k] = before[from[k]];
        }
    return column;
}

std::unique_ptr<CSideCalloutColumn> CSideCalloutColumn::WithSpansTogether() const
{
    // The two labels of a span led on to the wall may stand apart in the column, supports'
    // distances ending in their span between them (the length led to its upper third, the
    // thickness to its lower): the later one's run then passes the ends of those distances on
    // the supports' line, crossing their fans where the ends lie a unit or few apart. It comes
    // right after the other instead, both passing above those ends; the first standing before
    // them keeps the column in its spans' order.
    std::vector<Callout> callouts = m_callouts;
    std::vector<size_t> from(callouts.size());
    std::iota(from.begin(), from.end(), size_t(0));
    bool any = false;
    for (size_t i = 0; i + 2 < callouts.size(); ++i) {
        const Callout& first = callouts[i];
        if (first.rightOnly) continue;
        size_t j = i + 1;
        while (j < callouts.size() && callouts[j].rightOnly && callouts[j].aboveGround == first.aboveGround) ++j;
        if (j == i + 1 || j == callouts.size()) continue;
        const Callout& mate = callouts[j];
        if (mate.lo != first.lo || mate.hi != first.hi || mate.aboveGround != first.aboveGround) continue;
        std::rotate(callouts.begin() + long(i) + 1, callouts.begin() + long(j), callouts.begin() + long(j) + 1);
        std::rotate(from.begin() + long(i) + 1, from.begin() + long(j), from.begin() + long(j) + 1);
        any = true;
    }
    if (!any) return nullptr;
    return Reordered(std::move(callouts), from);
}

bool CSideCalloutColumn::Fits(CFigureDC* dc)
{
    m_ways.clear();
    m_spareWays.clear();
    m_outOfOrderWay.clear();
    m_outOfOrderRooms.clear();
    m_rooms.resize(m_ordinaryRooms);
    m_weighings->ForgetBesideLineAnswers();
    if (m_added.empty()) return true;
    Arrange();
    std::vector<size_t> all, rightOnly, others;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        all.push_back(i);
        (m_callouts[i].rightOnly ? rightOnly : others).push_back(i);
    }
    std::vector<int> tops;
    bool lastResorts = false;
    auto usable = [&](size_t r) { return m_rooms[r].lastResort == lastResorts; };
    // The whole column in one room; or the supports' distances right of the shaft and the
    // liner plate's labels left of it.
    // A column rising up beside the plan is taken only clear too: a leader from up there through
    // a text of the plan reads as leading that text, not its own.
    bool rose = false, roseToo = false;
    auto wholeIn = [&](size_t r) {
        if (!Layout(m_rooms[r], all, tops, &rose)) return;
        const std::vector<size_t> way(m_callouts.size(), r);
        if ((m_rooms[r].onlyClear || rose) && PlanIn(dc, way, kLeaderPitch, true).faults != 0) return;
        m_ways.push_back(way);
    };
    for (size_t r = 0; r < m_rooms.size(); ++r)
        if (usable(r) && !m_rooms[r].besideTheWall && (!m_rooms[r].left || rightOnly.empty())) wholeIn(r);
    // The supports' distances right of the shaft beyond their line, the others in a room that
    // holds no supports' distance.
    auto splitIn = [&](bool besideTheWall, std::vector<std::vector<size_t>>& ways, bool readDown = false) {
        if (rightOnly.empty() || others.empty()) return;
        for (size_t l = 0; l < m_rooms.size(); ++l) {
            if (!(besideTheWall ? m_rooms[l].besideTheWall : m_rooms[l].left) ||
                !Layout(m_rooms[l], others, tops, &rose))
                continue;
            for (size_t r = 0; r < m_rooms.size(); ++r) {
                if (!usable(r) || !HoldsSupports(m_rooms[r]) || !Layout(m_rooms[r], rightOnly, tops, &roseToo))
                    continue;
                std::vector<size_t> way(m_callouts.size(), r);
                for (const size_t i : others) way[i] = l;
                if ((m_rooms[l].onlyClear || m_rooms[r].onlyClear || rose || roseToo) &&
                    PlanIn(dc, way, kLeaderPitch, true).faults != 0)
                    continue;
                // Right of the shaft on both sides of the supports' line, the two rooms' texts and
                // leaders may meet.
                if (besideTheWall) {
                    const Plan plan = PlanIn(dc, way, kLeaderPitch);
                    if (!RoomsApart(plan) || (readDown && !ReadDownFromAbove(dc, plan)) ||
                        KeptOutOfOrder(plan, way))
                        continue;
                }
                ways.push_back(way);
            }
        }
    };
    splitIn(false, m_ways);
    // The room beside the wall only where no other holds the column: its texts stand far above
    // the spans they name.
    if (m_ways.empty() && rightOnly.empty())
        for (size_t r = 0; r < m_rooms.size(); ++r)
            if (m_rooms[r].besideTheWall) wholeIn(r);
    if (m_ways.empty()) splitIn(true, m_ways);
    // Else kept aside for where the leaders of every other way run too near each other or along
    // the lines (BestPlan).
    else splitIn(true, m_spareWays);
    // Where none holds it, the rooms kept for last: the whole column there, or the supports'
    // distances there and the others left of the shaft.
    if (m_ways.empty()) {
        lastResorts = true;
        for (size_t r = 0; r < m_rooms.size(); ++r)
            if (usable(r) && (!m_rooms[r].left || rightOnly.empty())) wholeIn(r);
        splitIn(false, m_ways);
    }
    for (size_t k = 0; k < m_lastOfAll.size() && m_ways.empty(); ++k) {
        if (!rightOnly.empty() && (m_lastOfAll[k].othersOnly || !HoldsSupports(m_lastOfAll[k]))) continue;
        m_rooms.push_back(m_lastOfAll[k]);
        wholeIn(m_rooms.size() - 1);
        if (m_ways.empty()) m_rooms.pop_back();
    }
    // Where none holds them all, the supports' distances keep a room right of the shaft that
    // holds them (by their line, or one kept for last), and the liner plate's labels take
    // another room kept for last: a narrow pane's or a wide plan's column then holds every label
    // where else the liner plate's would give way. Taken only where every text stands clear and
    // the two rooms' texts and leaders stand apart.
    if (m_ways.empty() && !rightOnly.empty() && !others.empty()) TakeBesideSupports(dc, m_lastOfAll, rightOnly, others);
    // Where none holds the whole column, the supports' distances in a room kept for last (the
    // tight rooms beyond their line) and the others left of the shaft, or else beside the wall
    // above the ground where they read down into their spans, none above a distance across
    // from it.
    if (m_ways.empty() && !rightOnly.empty() && !others.empty()) {
        for (const SideCalloutRoom& room : m_lastOfAll)
            if (room.lastResort) m_rooms.push_back(room);
        splitIn(false, m_ways);
        if (m_ways.empty()) splitIn(true, m_ways, true);
    }
    if (m_ways.empty() && !others.empty() && m_lastOfAll.size() >= 2) SplitLastOfAll(dc, rightOnly, others);
    // Where still none holds it, the narrow labels left of the chains where they have the room
    // and the others in a room tried after all; else that room holds them whole, as above. Its
    // leaders fall steeply to the wall side by side: the fewer, the farther apart they keep.
    if (m_ways.empty() && !others.empty()) SplitNarrowFromWide(dc, rightOnly, others);
    if (m_ways.empty() && !others.empty()) TakeBesideSupports(dc, m_afterAll, rightOnly, others);
    if (m_ways.empty() && rightOnly.empty() && !others.empty()) SplitBothSides(dc, others);
    if (m_ways.empty() && !m_outOfOrderWay.empty()) {
        m_rooms = m_outOfOrderRooms;
        m_ways.push_back(m_outOfOrderWay);
    }
    return !m_ways.empty();
}

std::vector<const SideCalloutRoom*> CSideCalloutColumn::RoomsForSupports(const std::vector<size_t>& rightOnly,
                                                                           bool lastOfAllToo, size_t roomsTaken)
{
    // The rooms tried go after the ordinary ones, which m_rooms keeps in place meanwhile: the
    // pointers into it stay good.
    m_rooms.reserve(m_ordinaryRooms + roomsTaken + 1);
    std::vector<const SideCalloutRoom*> supports;
    if (rightOnly.empty()) {
        supports.push_back(nullptr);
        return supports;
    }
    for (size_t r = 0; r < m_ordinaryRooms; ++r)
        if (HoldsSupports(m_rooms[r])) supports.push_back(&m_rooms[r]);
    if (lastOfAllToo)
        for (const SideCalloutRoom& room : m_lastOfAll)
            if (HoldsSupports(room) && !room.othersOnly) supports.push_back(&room);
    return supports;
}

bool CSideCalloutColumn::TakeWithSupports(CFigureDC* dc, const std::vector<const SideCalloutRoom*>& rooms,
                                          const std::vector<std::vector<size_t>>& groups,
                                          const std::vector<const SideCalloutRoom*>& supports,
                                          const std::vector<size_t>& rightOnly, std::vector<int>& tops)
{
    for (const SideCalloutRoom* held : supports) {
        if (held && (std::find(rooms.begin(), rooms.end(), held) != rooms.end() || !Layout(*held, rightOnly, tops)))
            continue;
        const SideCalloutRoom forSupports = held ? *held : SideCalloutRoom{};
        m_rooms.resize(m_ordinaryRooms);
        for (const SideCalloutRoom* room : rooms) m_rooms.push_back(*room);
        if (held) m_rooms.push_back(forSupports);
        std::vector<size_t> way(m_callouts.size(), m_ordinaryRooms + rooms.size());
        for (size_t g = 0; g < groups.size(); ++g)
            for (const size_t i : groups[g]) way[i] = m_ordinaryRooms + g;
        const Plan plan = PlanIn(dc, way, kLeaderPitch);
        if (plan.faults == 0 && RoomsApart(plan) && !KeptOutOfOrder(plan, way)) {
            m_ways.push_back(way);
            return true;
        }
    }
    return false;
}

void CSideCalloutColumn::TakeBesideSupports(CFigureDC* dc, const std::vector<SideCalloutRoom>& rooms,
                                            const std::vector<size_t>& rightOnly, const std::vector<size_t>& others)
{
    const std::vector<const SideCalloutRoom*> supports = RoomsForSupports(rightOnly, true, 1);
    std::vector<int> tops;
    for (const SideCalloutRoom& room : rooms)
        if (Layout(room, others, tops) && TakeWithSupports(dc, {&room}, {others}, supports, rightOnly, tops)) return;
    m_rooms.resize(m_ordinaryRooms);
}

void CSideCalloutColumn::SplitLastOfAll(CFigureDC* dc, const std::vector<size_t>& rightOnly,
                                        const std::vector<size_t>& others)
{
    const std::vector<const SideCalloutRoom*> supports = RoomsForSupports(rightOnly, false, 2);
    std::vector<int> tops;
    // first in room a, second in room b, the supports' distances (if any) in a room of theirs.
    auto take = [&](const SideCalloutRoom& a, const SideCalloutRoom& b, const std::vector<size_t>& first,
                    const std::vector<size_t>& second) {
        return !first.empty() && !second.empty() && Layout(a, first, tops) && Layout(b, second, tops) &&
               TakeWithSupports(dc, {&a, &b}, {first, second}, supports, rightOnly, tops);
    };
    for (size_t ka = 0; ka < m_lastOfAll.size(); ++ka)
        for (size_t kb = 0; kb < m_lastOfAll.size(); ++kb) {
            if (ka == kb) continue;
            const SideCalloutRoom& a = m_lastOfAll[ka];
            const SideCalloutRoom& b = m_lastOfAll[kb];
            // A run of spans from the top down in a, the rest below them in b: each column keeps
            // its spans' order, the upper run in the higher room (the rooms come so).
            for (size_t s = 1; ka < kb && s < others.size(); ++s)
                if (take(a, b, {others.begin(), others.begin() + s}, {others.begin() + s, others.end()})) return;
            // Else the labels a narrow room holds there (the lengths), the wider ones (the
            // thicknesses) in b.
            std::vector<size_t> narrow, wide;
            for (const size_t i : others) (Layout(a, {i}, tops) ? narrow : wide).push_back(i);
            if (take(a, b, narrow, wide)) return;
        }
    m_rooms.resize(m_ordinaryRooms);
}

CSideCalloutColumn::Plan CSideCalloutColumn::PlanIn(CFigureDC* dc, const std::vector<size_t>& way, int pitch,
                                                    bool faultsOnly, bool levelFirst) const
{
    Plan plan;
    plan.way = way;
    plan.levelFirst = levelFirst;
    plan.x.assign(m_callouts.size(), 0);
    plan.tops.assign(m_callouts.size(), 0);
    plan.ends.assign(m_callouts.size(), 0);
    plan.rows.assign(m_callouts.size(), 0);
    plan.knees.assign(m_callouts.size(), 0);
    plan.leads.assign(m_callouts.size(), 0);
    plan.shortOf.assign(m_callouts.size(), 0);
    std::vector<CPoint> path;  // each leader weighed built into it in turn
    for (size_t r = 0; r < m_rooms.size(); ++r) {
        std::vector<size_t> members;
        for (size_t i = 0; i < way.size(); ++i)
            if (way[i] == r) members.push_back(i);
        if (members.empty()) continue;
        const SideCalloutRoom& room = m_rooms[r];
        std::vector<int> tops;
        if (!Layout(room, members, tops)) {
            plan.faults = -1;
            return plan;
        }
        // Something drawn after the column was laid out (the supports' labels) may stand in
        // it: the column moves away from the shaft, while the pane has room.
        const int widest = Widest(members), away = room.left ? -1 : 1;
        auto clearAt = [&](int x) {
            for (const size_t i : members)
                if (!dc->IsClear(Box(room, x, tops[i], m_callouts[i], m_leaderGap))) return false;
            return true;
        };
        int x = room.x;
        bool textsClear = clearAt(x);
        while (!textsClear && (room.left ? x - widest > room.limit : x + widest < room.limit))
            textsClear = clearAt(x += away);
        if (!textsClear) ++plan.faults;

        int previous = room.upperTop, previousX = INT_MIN;
        for (const size_t i : members) {
            const Callout& c = m_callouts[i];
            const CPoint from = LeaderStart(room, x, tops[i], c);
            const int endX = EndX(room, c);
            // A label still to be placed counts as a text in the first searches only. Where the
            // room along the total depth's line lies in its span, the leader keeps off it, in the
            // first search also off the extension lines at the span's ends, which it would run
            // along across the chains. A thin span's leader keeps its own row, which a reader
            // takes for its own.
            const bool keptOff = room.left && !c.thin && m_keepOff.first <= c.hi && c.lo <= m_keepOff.second;
            int avoiding = 2;
            auto meetsText = [&](int y) {
                if (avoiding > 0 && room.left && c.avoid.first <= y && y <= c.avoid.second) return true;
                if (avoiding > 0 && keptOff && m_keepOff.first <= y && y <= m_keepOff.second) return true;
                if (avoiding > 1 && keptOff && (y - (c.lo - 1) <= kFollowedGap || (c.hi + 1) - y <= kFollowedGap))
                    return true;
                return dc->CrossesText(from, CPoint(room.kneeX, y)) || dc->CrossesText(CPoint(room.kneeX, y), CPoint(endX, y));
            };
            // The leader ends at the preferred depth of its span, or the nearest one where it
            // meets no text, a unit off the span's ends where it has the room (Arrange), below
            // the leader before it so that no two cross.
            // The leader of a span thinner than two rows keeps its own row where the leader before
            // it ends on another line: that one passes above this one's end (Arrange), and no two
            // cross.
            // Nor does it leave that row to pass a text: its other row is a neighbour's as well,
            // where a reader takes the label for that one's.
            const bool keepsRow = c.thin && c.row != INT_MIN;
            const int lo = keepsRow ? c.row : c.hi - c.lo >= 2 ? c.lo + 1 : c.lo;
            const int hi = keepsRow ? c.row : c.hi - c.lo >= 2 ? c.hi - 1 : c.hi;
            const bool ownRow = c.thin && c.row != INT_MIN && previousX != INT_MIN && previousX != endX;
            const int least = ownRow ? lo : std::max(lo, std::min(previous, hi));
            // Left of the chains each leader ends on its own line: there the ends keep apart.
            const int target = PassingAbove(room, members, i, room.toLines ? c.lineTarget : c.target, previous);
            int end = std::clamp(target, least, hi);
            bool clear = false;
            for (; avoiding > 0 && !clear; --avoiding) {
                if (avoiding == 2 && !keptOff) continue;
                for (int step = 0; step <= hi - least && !clear; ++step) {
                    for (const int y :
                         {std::clamp(target - step, least, hi), std::clamp(target + step, least, hi)}) {
                        if (meetsText(y)) continue;
                        end = y;
                        clear = true;
                        break;
                    }
                }
            }
            // Else as far from the label still to be placed as its span lets it.
            avoiding = 0;
            for (int step = 0; step <= hi - least && !clear; ++step) {
                for (const int y : {least + step, hi - step}) {
                    if (meetsText(y)) continue;
                    end = y;
                    clear = true;
                    break;
                }
            }
            if (!clear) ++plan.faults;
            previous = end;
            previousX = endX;
            plan.x[i] = x;
            plan.tops[i] = tops[i];
            plan.ends[i] = end;
        }
        // Leaders ending a unit or two apart (spans of a few units) would run level side by side
        // and bunch at their knees: they leave their spans at once, fanning out to level runs a
        // pitch apart. Where texts stand well above or below their spans, the slants from one
        // knee would run side by side too: the knees step away from the shaft, the leader whose
        // text lies farther round the fan turning later. Where a leader would then run through a
        // text, its side of the ground keeps the level runs at their ends, their knees stepped
        // for those.
        auto changed = [&](size_t i) {
            return plan.rows[i] != plan.ends[i] || plan.knees[i] != room.kneeX;
        };
        auto crossesText = [&](size_t i) {
            LeaderPathInto(path, room, plan.x[i], tops[i], plan.rows[i], plan.ends[i], plan.knees[i], m_callouts[i],
                           plan.leads[i]);
            return PathCrossesText(dc, path);
        };
        // The knees of side's leaders, in the column's order, stepped away from the shaft for
        // their level runs as the plan holds them: the leader whose text lies farther round the
        // fan turns later.
        auto stepKnees = [&](const std::vector<size_t>& side) {
            std::vector<int> drop;
            for (const size_t i : side) drop.push_back(LeaderStart(room, x, tops[i], m_callouts[i]).y - plan.rows[i]);
            for (size_t k = 0; k < side.size(); ++k) {
                int rank = 0;
                for (size_t j = 0; j < side.size(); ++j)
                    if ((drop[k] > 0 && j > k && drop[j] > 0) || (drop[k] < 0 && j < k && drop[j] < 0)) ++rank;
                plan.knees[side[k]] = room.kneeX + away * kKneeStep * rank;
            }
        };
        for (const bool above : {true, false}) {
            std::vector<size_t> side;
            std::vector<int> ends;
            for (const size_t i : members)
                if (m_callouts[i].aboveGround == above) side.push_back(i), ends.push_back(plan.ends[i]);
            std::vector<int> endXs;
            for (const size_t i : side) endXs.push_back(EndX(room, m_callouts[i]));
            // A run passing the end of a leader on the other side of the ground keeps a pitch off
            // it too.
            std::vector<int> bounds(side.size(), above ? INT_MAX : INT_MIN);
            for (size_t k = 0; k < side.size(); ++k)
                for (const size_t j : members) {
                    if (m_callouts[j].aboveGround == above || EndX(room, m_callouts[j]) <= endXs[k]) continue;
                    bounds[k] = above ? std::min(bounds[k], plan.ends[j] - pitch) : std::max(bounds[k], plan.ends[j] + pitch);
                }
            // Left of the shaft the level runs cross the chains, where the labels placed after
            // the column need room along the depth: there they stay at their ends.
            std::vector<int> rows = room.left ? ends : SpreadRows(ends, endXs, above, room.groundY, pitch, bounds);
            // But a leader ending by the ground (the span down or up to the shaft's top) leaves the
            // ground line at once: level along it, nearer than a reader's gap, the two read as one.
            if (room.left && m_runsOffGround)
                for (int& row : rows)
                    row = above ? std::min(row, room.groundY - kFollowedGap) : std::max(row, room.groundY + kFollowedGap);
            // Where the room is tight, a leader ends where its level run lies wherever its span
            // reaches there a unit off its ends: it then has no fan for the runs passing its end
            // to keep off. A span with no such room keeps its leader's end on its own row.
            const std::vector<int> preferred = ends;
            for (int round = 0; !room.left && pitch < kLeaderPitch && round < 3; ++round) {
                bool moved = false;
                for (size_t k = 0; k < side.size(); ++k) {
                    const Callout& c = m_callouts[side[k]];
                    const int end = c.hi - c.lo >= 2 ? std::clamp(rows[k], c.lo, c.hi) : ends[k];
                    moved = moved || end != ends[k];
                    ends[k] = end;
                }
                if (!moved) break;
                rows = SpreadRows(ends, endXs, above, room.groundY, pitch, bounds);
            }
            for (size_t k = 0; k < side.size(); ++k) plan.ends[side[k]] = ends[k], plan.rows[side[k]] = rows[k];
            stepKnees(side);
            SetLeads(room, side, pitch, plan);
            bool clear = true;
            for (size_t k = 0; k < side.size(); ++k)
                clear = clear && !((changed(side[k]) || ends[k] != preferred[k]) && crossesText(side[k]));
            if (clear && !m_plainLeaders) continue;
            for (size_t k = 0; k < side.size(); ++k) plan.ends[side[k]] = preferred[k], plan.leads[side[k]] = 0;
            for (const size_t i : side) {
                plan.rows[i] = plan.ends[i];
                plan.knees[i] = room.kneeX;
            }
            // From one knee, slants falling steeply to runs at ends a unit or few apart would meet
            // there: they step apart as well, but for leaders kept plain.
            if (!m_plainLeaders) stepKnees(side);
        }
        // The column moves out by the deepest step, so that each slant keeps the room's run from
        // its knee to its text; where the pane or a text drawn since leaves no room, or a leader
        // would then run through a text, the knees step less, down to the least step that still
        // parts the slants, and below that no more: at one knee, slants falling steeply to runs a
        // pitch apart come nearer each other than a reader can follow them apart. Left of the
        // shaft, where the runs cross the chains whose labels come later, the column does not
        // take a tighter fan for its leaders' sake: the knees step fully or not at all.
        std::vector<int> ranks(m_callouts.size(), 0);
        for (const size_t i : members) ranks[i] = (plan.knees[i] - room.kneeX) * away / kKneeStep;
        bool stepped = false;
        for (int step = kKneeStep; step >= (room.left ? kKneeStep : kLeastKneeStep) && !stepped; --step) {
            int farthest = x;
            for (const size_t i : members) {
                plan.x[i] = x;
                plan.knees[i] = room.kneeX + away * step * ranks[i];
                const int wanted = plan.knees[i] + (room.x - room.kneeX);
                farthest = room.left ? std::min(farthest, wanted) : std::max(farthest, wanted);
            }
            // A column already standing out as far (moved off a text drawn since) keeps its
            // place, its leaders still weighed against the texts their slants now cross.
            if (farthest != x) {
                const bool fits = room.left ? farthest - widest > room.limit : farthest + widest < room.limit;
                if (!fits || !clearAt(farthest)) continue;
                for (const size_t i : members) plan.x[i] = farthest;
            }
            bool clear = true;
            for (const size_t i : members) clear = clear && !crossesText(i);
            stepped = clear;
        }
        if (stepped) continue;
        // The level runs stay spread apart, bending at the one knee, where none then runs
        // through a text.
        for (const size_t i : members) {
            plan.x[i] = x;
            plan.knees[i] = room.kneeX;
        }
        bool clear = true;
        for (const size_t i : members) clear = clear && !(plan.rows[i] != plan.ends[i] && crossesText(i));
        if (clear) continue;
        for (const size_t i : members) plan.rows[i] = plan.ends[i];
    }
    if (!faultsOnly) KeepOffLines(dc, plan, pitch);
    return plan;
}

int CSideCalloutColumn::PassingAbove(const SideCalloutRoom& room, const std::vector<size_t>& members, size_t i,
                                     int target, int previous) const
{
    // Right of the shaft a leader on to the wall crosses the supports' line at its end's depth:
    // a unit or two above the end of the supports' distance next in the column, the two would
    // run side by side from there. It passes above that distance's span instead, a reader's gap
    // off the line at its top, where its own span reaches there and the leader before it ends
    // as far above.
    const Callout& c = m_callouts[i];
    if (room.left || c.rightOnly || c.thin || c.row != INT_MIN) return target;
    const auto at = std::find(members.begin(), members.end(), i);
    const auto next = std::find_if(at, members.end(), [this](size_t k) { return m_callouts[k].rightOnly; });
    if (next == members.end()) return target;
    const Callout& distance = m_callouts[*next];
    const int above = distance.lo - 1 - kLeastLeaderGap;
    const bool beside = distance.target >= target && distance.target - target < kLeastLeaderGap;
    return beside && above >= c.lo && above - previous >= kLeastLeaderGap ? above : target;
}

void CSideCalloutColumn::SetLeads(const SideCalloutRoom& room, const std::vector<size_t>& side, int pitch,
                                  Plan& plan) const
{
    // Fans leaving ends a unit or two apart the same way would run side by side, a unit apart:
    // where the room is tight, a leader whose fan sweeps past the ends of others leaves its end
    // level first, two units for each, so that the fans part at once. Fans out to runs a pitch
    // apart converge on such ends too, their slants nearer than a reader follows them apart;
    // with levelFirst each leaves its end level a pitch for every end it passes, so that the
    // slants lie about as far apart as the runs. The two labels of a span end at one point: the
    // fans part from that end once, and one step more for all such shared ends, where a step for
    // each leader would carry the level start out under the run of the leader above.
    const int step = LeadStep(room.left, pitch, plan.levelFirst);
    if (step == 0) {
        for (const size_t i : side) plan.leads[i] = 0;
        return;
    }
    // Asked for every depth a run may move to: the ends sorted once along each line they lie
    // on, each leader's passed ends found among them by their depths.
    std::vector<std::pair<int, int>> ends(side.size());  // where across, and the depth
    for (size_t k = 0; k < side.size(); ++k) ends[k] = {EndX(room, m_callouts[side[k]]), plan.ends[side[k]]};
    std::sort(ends.begin(), ends.end());
    for (const size_t i : side) plan.leads[i] = LeadPast(ends, EndX(room, m_callouts[i]), plan.rows[i], plan.ends[i], step);
}

void CSideCalloutColumn::KeepOffLines(CFigureDC* dc, Plan& plan, int pitch) const
{
    // Labels placed after the column were weighed against its leaders as they lie.
    if (m_plainLeaders) return;
    // One path built after another into the same room.
    std::vector<CPoint> path;
    auto pathOf = [&](size_t i, int row, int end) -> const std::vector<CPoint>& {
        LeaderPathInto(path, m_rooms[plan.way[i]], plan.x[i], plan.tops[i], row, end, plan.knees[i], m_callouts[i],
                       plan.leads[i]);
        return path;
    };
    // A leader ending where it runs level takes its end along where its span reaches there a
    // unit off its ends (as its end was chosen); else it keeps its end, a thin span's row read
    // as its own, and fans into it.
    auto endAt = [&](size_t i, int row) {
        const Callout& c = m_callouts[i];
        return plan.rows[i] == plan.ends[i] && c.hi - c.lo >= 2 && c.lo < row && row < c.hi ? row : plan.ends[i];
    };
    // The packings try the same leader at the same depths again and again: each is weighed once.
    // A side's leaders are weighed only while the plan holds their rows as they were.
    // Asked thousands of times a paint, the answers are kept in one table probed in place by
    // leader and depth (a power of two long, at most half full) rather than a node for each.
    constexpr uint64_t kNoneWeighed = ~uint64_t(0);
    std::vector<std::pair<uint64_t, int>> weighed(256, {kNoneWeighed, 0});
    size_t weighedCount = 0;
    auto slotOf = [&weighed](uint64_t key) {
        const size_t mask = weighed.size() - 1;
        size_t slot = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (weighed[slot].first != kNoneWeighed && weighed[slot].first != key) slot = (slot + 1) & mask;
        return slot;
    };
    // What is known of leader i at row, 0 where nothing is yet.
    auto weighedAt = [&](size_t i, int row) -> int& {
        const uint64_t key = uint64_t(i) << 32 | uint32_t(row);
        size_t slot = slotOf(key);
        if (weighed[slot].first == key) return weighed[slot].second;
        if (2 * (weighedCount + 1) > weighed.size()) {
            std::vector<std::pair<uint64_t, int>> kept(2 * weighed.size(), {kNoneWeighed, 0});
            kept.swap(weighed);
            for (const auto& entry : kept)
                if (entry.first != kNoneWeighed) weighed[slotOf(entry.first)] = entry;
            slot = slotOf(key);
        }
        ++weighedCount;
        weighed[slot] = {key, 0};
        return weighed[slot].second;
    };
    enum : int { kOffTexts = 1, kOffLines = 2, kLinesWeighed = 4 };
    auto weigh = [&](size_t i, int row, bool lines) {
        int& known = weighedAt(i, row);
        bool built = false;
        if (known == 0) {
            known = 8 | (PathCrossesText(dc, pathOf(i, row, endAt(i, row))) ? 0 : kOffTexts);
            built = true;
        }
        if (lines && (known & kOffTexts) && !(known & kLinesWeighed))
            known |= kLinesWeighed |
                     (m_weighings->BesideLine(dc, built ? path : pathOf(i, row, endAt(i, row))) ? 0 : kOffLines);
        return known;
    };
    auto offTexts = [&](size_t i, int row) { return (weigh(i, row, false) & kOffTexts) != 0; };
    auto clearAt = [&](size_t i, int row) {
        const int known = weigh(i, row, true);
        return (known & kOffTexts) && (known & kOffLines);
    };
    // A leader ending where it runs, at a depth no packing weighed for it.
    auto endingClearAt = [&](size_t i, int row) {
        if (endAt(i, row) == row) return clearAt(i, row);
        pathOf(i, row, row);
        return !PathCrossesText(dc, path) && !m_weighings->BesideLine(dc, path);
    };
    for (size_t r = 0; r < m_rooms.size(); ++r) {
        const SideCalloutRoom& room = m_rooms[r];
        // Left of the shaft the runs cross the chains whose labels are placed after the
        // column, at the depths weighed for them: they stay there.
        if (room.left) continue;
        for (const bool above : {true, false}) {
            std::vector<size_t> side;
            for (size_t i = 0; i < m_callouts.size(); ++i)
                if (plan.way[i] == r && m_callouts[i].aboveGround == above) side.push_back(i);
            std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return plan.rows[a] < plan.rows[b]; });
            bool along = false;
            for (const size_t i : side)
                along = along || m_weighings->BesideLine(dc, pathOf(i, plan.rows[i], plan.ends[i]));
            if (!along) continue;
            // The runs packed again in their order, a pitch apart at the least, each stepping
            // over the depths where it would run along a line: pushed down from the top, or up
            // from the bottom; on their side of the ground, a reader's gap off it.
            const size_t n = side.size();
            auto pack = [&](bool down, std::vector<int>& rows, std::vector<int>& ends) {
                rows.assign(n, 0);
                for (size_t k = 0; k < n; ++k) {
                    const size_t at = down ? k : n - 1 - k;
                    const size_t i = side[at];
                    int row = plan.rows[i];
                    const int step = down ? 1 : -1;
                    if (k > 0) row = down ? std::max(row, rows[at - 1] + pitch) : std::min(row, rows[at + 1] - pitch);
                    // One that finds no clear depth near stays where the pitch puts it.
                    int clear = row;
                    for (int moved = 0; !clearAt(i, clear) && moved <= 4 * kFollowedGap; ++moved) clear += step;
                    if (clearAt(i, clear)) row = clear;
                    if (!offTexts(i, row)) return false;
                    // On the side of the ground it lay, a reader's gap off the ground line.
                    if (plan.rows[i] < room.groundY ? row < room.upperTop || row > room.groundY - kFollowedGap
                                                    : row < room.groundY + kFollowedGap || row > room.lowerBottom)
                        return false;
                    rows[at] = row;
                }
                for (size_t k = 0; k < n; ++k) ends.push_back(endAt(side[k], rows[k]));
                // A leader ending where it runs, short of the runs going on to the wall, whose
                // end a run passing it would brush: its end moves along its span, between its
                // neighbours' runs, to a depth a reader's gap off every run passing it.
                for (size_t k = 0; k < n; ++k) {
                    const size_t i = side[k];
                    const int endX = EndX(room, m_callouts[i]);
                    auto passing = [&](int row) {
                        for (size_t m = 0; m < n; ++m)
                            if (m != k && EndX(room, m_callouts[side[m]]) < endX &&
                                std::abs(rows[m] - row) < kFollowedGap)
                                return true;
                        return false;
                    };
                    const Callout& c = m_callouts[i];
                    if (c.hi - c.lo < 2 || !passing(ends[k])) continue;
                    const int least = k > 0 ? rows[k - 1] + kFollowedGap : INT_MIN;
                    const int most = k + 1 < n ? rows[k + 1] - kFollowedGap : INT_MAX;
                    for (int row = std::max(c.lo + 1, least); row <= std::min(c.hi - 1, most); ++row)
                        if (!passing(row) && endingClearAt(i, row)) {
                            rows[k] = ends[k] = row;
                            break;
                        }
                }
                return true;
            };
            // Taken only where fewer leaders then run along a line, and no more come too near
            // each other, than before.
            auto faults = [&](const Plan& p) {
                int count = 0;
                for (const size_t i : side) {
                    LeaderPathInto(path, room, p.x[i], p.tops[i], p.rows[i], p.ends[i], p.knees[i], m_callouts[i],
                                   p.leads[i]);
                    count += m_weighings->BesideLine(dc, path);
                }
                return count;
            };
            int fewest = faults(plan);
            Plan best, moving;
            bool better = false;
            for (const bool down : {true, false}) {
                std::vector<int> rows, ends;
                if (!pack(down, rows, ends)) continue;
                moving = plan;
                for (size_t k = 0; k < n; ++k) {
                    moving.ends[side[k]] = ends[k];
                    moving.rows[side[k]] = rows[k];
                }
                // The fans follow the runs as packed again.
                SetLeads(room, side, pitch, moving);
                const int count = faults(moving);
                if (count >= fewest) continue;
                // Only the pairs with a leader the packing moves can come nearer. A leader keeping
                // its run and its end may still leave its end level over more or fewer units, the
                // ends its fan passes having moved: only its last units move, beside those ends,
                // and such a lead alone has not been seen to bring it nearer any leader.
                std::vector<bool> moved(m_callouts.size(), false);
                for (const size_t i : side) moved[i] = moving.rows[i] != plan.rows[i] || moving.ends[i] != plan.ends[i];
                const int before = NearLeaders(plan, &moved);
                if (NearLeaders(moving, &moved, before) > before) continue;
                fewest = count;
                best = moving;
                better = true;
            }
            if (better) plan = best;
            std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return plan.rows[a] < plan.rows[b]; });
            MoveOffLinesOneByOne(dc, plan, room, side, pitch);
        }
    }
}

void CSideCalloutColumn::MoveOffLinesOneByOne(CFigureDC* dc, Plan& plan, const SideCalloutRoom& room,
                                              const std::vector<size_t>& side, int pitch) const
{
    // The paths weighed built into two rooms kept from one to the next: a leader as moved, and
    // as it lay.
    std::vector<CPoint> path, asItLay;
    auto pathOf = [&](const Plan& p, size_t i, std::vector<CPoint>& into) -> const std::vector<CPoint>& {
        LeaderPathInto(into, room, p.x[i], p.tops[i], p.rows[i], p.ends[i], p.knees[i], m_callouts[i], p.leads[i]);
        return into;
    };
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    const size_t n = side.size();
    // Each depth tried on a copy of the plan, kept from one try to the next.
    Plan moving;
    std::vector<bool> moved;
    // The plan with the leads its runs and ends give (SetLeads), and its ends sorted along their
    // lines, made where a leader is first tried and again where one moves: a move that leaves
    // every end where it lay changes only the moved leaders' leads, each found among those ends.
    Plan settled;
    bool isSettled = false;
    std::vector<std::pair<int, int>> ends(n);  // where across, and the depth
    const int step = LeadStep(room.left, pitch, plan.levelFirst);
    auto settle = [&]() {
        settled = plan;
        SetLeads(room, side, pitch, settled);
        for (size_t e = 0; e < n; ++e) ends[e] = {EndX(room, m_callouts[side[e]]), plan.ends[side[e]]};
        std::sort(ends.begin(), ends.end());
        isSettled = true;
    };
    for (size_t k = 0; k < n; ++k) {
        const size_t i = side[k];
        if (!m_weighings->BesideLine(dc, pathOf(plan, i, path))) continue;
        // The two labels of one span sharing their run move together.
        size_t first = k, last = k;
        while (first > 0 && sameSpan(side[first - 1], i) && plan.rows[side[first - 1]] == plan.rows[i]) --first;
        while (last + 1 < n && sameSpan(side[last + 1], i) && plan.rows[side[last + 1]] == plan.rows[i]) ++last;
        // Their run stays between their neighbours', a reader's gap off them (the other label of
        // a span shares its run or keeps that gap too), and on the side of the ground it lay, a
        // reader's gap off it.
        auto gapTo = [&](size_t j) { return sameSpan(j, i) ? 0 : kFollowedGap; };
        int least = first > 0 ? plan.rows[side[first - 1]] + gapTo(side[first - 1]) : INT_MIN;
        int most = last + 1 < n ? plan.rows[side[last + 1]] - gapTo(side[last + 1]) : INT_MAX;
        if (plan.rows[i] < room.groundY) {
            least = std::max(least, room.upperTop);
            most = std::min(most, room.groundY - kFollowedGap);
        } else {
            least = std::max(least, room.groundY + kFollowedGap);
            most = std::min(most, room.lowerBottom);
        }
        auto apart = [&](int row) {
            for (const size_t j : side)
                if (sameSpan(j, i) && plan.rows[j] != plan.rows[i] && row != plan.rows[j] &&
                    std::abs(row - plan.rows[j]) < kFollowedGap)
                    return false;
            return true;
        };
        bool done = false;
        for (int d = 1; d <= 4 * kFollowedGap && !done; ++d) {
            for (const int row : {plan.rows[i] - d, plan.rows[i] + d}) {
                if (row < least || row > most || !apart(row)) continue;
                if (!isSettled) settle();
                moving = settled;
                moved.assign(m_callouts.size(), false);
                bool endsMoved = false;
                for (size_t g = first; g <= last; ++g) {
                    const size_t j = side[g];
                    const Callout& c = m_callouts[j];
                    // A leader ending where it runs takes its end along where its span reaches
                    // there a unit off its ends; else it keeps its end and fans into it.
                    if (plan.rows[j] == plan.ends[j] && c.hi - c.lo >= 2 && c.lo < row && row < c.hi) {
                        endsMoved = endsMoved || row != plan.ends[j];
                        moving.ends[j] = row;
                    }
                    moving.rows[j] = row;
                    moved[j] = true;
                }
                if (endsMoved) {
                    SetLeads(room, side, pitch, moving);
                } else {
                    for (size_t g = first; g <= last; ++g) {
                        const size_t j = side[g];
                        moving.leads[j] = LeadPast(ends, EndX(room, m_callouts[j]), row, moving.ends[j], step);
                    }
                }
                // The fans of the others may change with them: none of those then runs along a
                // line where it did not, nor through a text; and no more leaders come too near
                // each other.
                bool clear = true;
                for (const size_t j : side) {
                    moved[j] = moved[j] || moving.leads[j] != plan.leads[j];
                    if (!moved[j] || !clear) continue;
                    pathOf(moving, j, path);
                    const bool wasAlong =
                        moving.rows[j] == plan.rows[j] && m_weighings->BesideLine(dc, pathOf(plan, j, asItLay));
                    clear = !PathCrossesText(dc, path) && (wasAlong || !m_weighings->BesideLine(dc, path));
                }
                if (!clear) continue;
                const int before = NearLeaders(plan, &moved);
                if (NearLeaders(moving, &moved, before) > before) continue;
                plan = moving;
                isSettled = false;
                done = true;
                break;
            }
        }
    }
}

void CSideCalloutColumn::SlantOffLines(CFigureDC* dc, Plan& plan) const
{
    // Labels placed after the column were weighed against its leaders as they lie.
    if (m_plainLeaders) return;
    // The leaders that stayed along a line with the runs off it tried that only came too near others.
    std::vector<std::pair<size_t, std::vector<std::pair<int, int>>>> stillAlong;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (!room.left) continue;
        const Callout& c = m_callouts[i];
        auto pathOf = [&](int row, int end) {
            return LeaderPath(room, plan.x[i], plan.tops[i], row, end, plan.knees[i], c, plan.leads[i],
                              plan.shortOf[i]);
        };
        if (!m_weighings->BesideLine(dc, pathOf(plan.rows[i], plan.ends[i]))) continue;
        // Another end level with its run, a unit off its span's ends, nearest the one it had;
        // then runs a few units off the end, nearest first and towards its text first.
        std::vector<std::pair<int, int>> tries;
        const int end = plan.ends[i];
        if (c.hi - c.lo >= 2 && c.row == INT_MIN && plan.rows[i] == end)
            for (int step = 1; step <= c.hi - c.lo; ++step)
                for (const int e : {end - step, end + step})
                    if (c.lo + 1 <= e && e <= c.hi - 1) tries.emplace_back(e, e);
        const int towardsText = LeaderStart(room, plan.x[i], plan.tops[i], c).y < end ? -1 : 1;
        for (int d = 2; d <= kFarthestSlant; ++d)
            for (const int way : {towardsText, -towardsText}) tries.emplace_back(end + way * d, end);
        // Kept on its side of the ground as far off it as it was, out of the room the labels
        // placed later keep that it stayed out of.
        auto offGround = [&](int row) { return c.aboveGround ? room.groundY - row : row - room.groundY; };
        auto within = [](std::pair<int, int> range, int y) { return range.first <= y && y <= range.second; };
        const int row = plan.rows[i];
        std::vector<bool> moved(m_callouts.size(), false);
        moved[i] = true;
        const int before = NearLeaders(plan, &moved);
        bool off = false;
        // The tries clear of lines and texts that only came too near another leader.
        std::vector<std::pair<int, int>> crowded;
        for (const auto& [r, e] : tries) {
            if (offGround(r) < std::min(kFollowedGap, offGround(row)) || r < room.upperTop || r > room.lowerBottom)
                continue;
            if ((within(c.avoid, r) && !within(c.avoid, row)) || (within(m_keepOff, r) && !within(m_keepOff, row)) ||
                (within(m_topSpanLabel, r) && !within(m_topSpanLabel, row)))
                continue;
            const std::vector<CPoint> path = pathOf(r, e);
            if (PathCrossesText(dc, path) || m_weighings->BesideLine(dc, path)) continue;
            plan.rows[i] = r;
            plan.ends[i] = e;
            off = NearLeaders(plan, &moved, before) <= before;
            if (off) break;
            plan.rows[i] = row;
            plan.ends[i] = end;
            crowded.emplace_back(r, e);
        }
        if (!off) EndPastTheChains(dc, plan, i, before);
        if (!off && plan.rows[i] == row && plan.ends[i] == end) {
            SlantPushingNeighbours(dc, plan, i, crowded, false);
            if (plan.rows[i] == row && !crowded.empty()) stillAlong.emplace_back(i, std::move(crowded));
        }
    }
    // Those still along a line then, the others' runs settled as far as the first rule moves
    // them, push them the looser way.
    for (const auto& [i, crowded] : stillAlong) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (m_weighings->BesideLine(dc, LeaderPath(room, plan.x[i], plan.tops[i], plan.rows[i], plan.ends[i],
                                                   plan.knees[i], m_callouts[i], plan.leads[i], plan.shortOf[i])))
            SlantPushingNeighbours(dc, plan, i, crowded, true);
    }
    // Where leaders still bunch or run along the lines there, the crowd fans out as a group.
    if (plan.nearLeaders + plan.alongLines > 0) FanOutOfTheCrowd(dc, plan);
}

void CSideCalloutColumn::SlantPushingNeighbours(CFigureDC* dc, Plan& plan, size_t i,
                                                const std::vector<std::pair<int, int>>& tries, bool loose) const
{
    const SideCalloutRoom& room = m_rooms[plan.way[i]];
    const Callout& c = m_callouts[i];
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    auto within = [](std::pair<int, int> range, int y) { return range.first <= y && y <= range.second; };
    // The others in its room on its side of the ground, in the order of their runs.
    std::vector<size_t> side;
    for (size_t j = 0; j < m_callouts.size(); ++j)
        if (plan.way[j] == plan.way[i] && m_callouts[j].aboveGround == c.aboveGround && !sameSpan(i, j))
            side.push_back(j);
    std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return plan.rows[a] < plan.rows[b]; });
    // Whether the leader at j as moving has it runs through no text, and along no line it did
    // not run along before.
    auto clearAt = [&](const Plan& moving, size_t j) {
        const std::vector<CPoint> path = PlanLeaderPath(moving, j);
        return !PathCrossesText(dc, path) &&
               (m_weighings->BesideLine(dc, PlanLeaderPath(plan, j)) || !m_weighings->BesideLine(dc, path));
    };
    for (const auto& [r, e] : tries) {
        const int way = r > plan.rows[i] ? 1 : -1;
        Plan moving = plan;
        moving.rows[i] = r;
        moving.ends[i] = e;
        std::vector<bool> moved(m_callouts.size(), false);
        moved[i] = true;
        // Those the run now passes or comes within a pitch of step on away from it, each a
        // pitch past the one before, the two labels of a span on one run together; or, loose,
        // each a pitch past the last one of another span (the two labels of a span may share a
        // run, or part). A run ending level takes its end along where its span reaches there,
        // else it fans into its end.
        bool clear = true;
        int last = r;        // the run of the last one stepped on
        size_t lastOf = i;   // whose it is
        int beforeLast = r;  // the run of the last one before it of another span
        for (size_t k = 0; k < side.size() && clear; ++k) {
            const size_t j = side[way > 0 ? k : side.size() - 1 - k];
            const int was = plan.rows[j];
            if (way * (was - plan.rows[i]) < 0) continue;
            const int past = loose && sameSpan(j, lastOf) ? beforeLast : last;
            if (way * (was - past) >= kLeaderPitch) break;
            moved[j] = true;
            if (!loose && sameSpan(j, lastOf) && plan.rows[lastOf] == was) {
                moving.rows[j] = moving.rows[lastOf];
                moving.ends[j] = plan.rows[j] == plan.ends[j] ? moving.ends[lastOf] : plan.ends[j];
                clear = clearAt(moving, j);
                continue;
            }
            const Callout& n = m_callouts[j];
            const int to = past + way * kLeaderPitch;
            const bool offGround =
                n.aboveGround ? to <= room.groundY - kFollowedGap : to >= room.groundY + kFollowedGap;
            // It crosses the chains, whose labels are placed after the column, at its own span's
            // depth or a reader's gap off it still, clear of where those labels stand.
            bool keptOff = (within(m_keepOff, to) && !within(m_keepOff, was)) ||
                           (within(m_topSpanLabel, to) && !within(m_topSpanLabel, was));
            for (const Callout& o : m_callouts) keptOff = keptOff || within(o.avoid, to);
            if (!offGround || to < room.upperTop || to > room.lowerBottom || keptOff || to < n.lo - kFollowedGap ||
                to > n.hi + kFollowedGap) {
                clear = false;
                break;
            }
            moving.rows[j] = to;
            if (plan.rows[j] == plan.ends[j] && n.hi - n.lo >= 2 && n.lo < to && to < n.hi) moving.ends[j] = to;
            clear = clearAt(moving, j);
            if (!sameSpan(j, lastOf)) beforeLast = last;
            last = moving.rows[j];
            lastOf = j;
        }
        if (!clear) continue;
        // Only where no more leaders come too near each other than before.
        const int before = NearLeaders(plan, &moved);
        if (NearLeaders(moving, &moved, before) > before) continue;
        plan = moving;
        return;
    }
}

void CSideCalloutColumn::EndPastTheChains(CFigureDC* dc, Plan& plan, size_t i, int before) const
{
    // A run that may lie nowhere else (the label beside the next chain keeps it out of the
    // rest of its span) keeps its depth across the chains and enters its span only past them:
    // a short slant to a depth off the lines and a level piece on to its end. It leaves its run
    // as near its end as that clears the line the run lay along, which reaches no farther than
    // the chain beside whose line that label stands.
    const SideCalloutRoom& room = m_rooms[plan.way[i]];
    const Callout& c = m_callouts[i];
    if (c.row != INT_MIN || c.hi - c.lo < 2) return;
    const int row = plan.rows[i], end = plan.ends[i], lead = plan.leads[i];
    std::vector<bool> moved(m_callouts.size(), false);
    moved[i] = true;
    for (int step = 1; step <= std::min(c.hi - c.lo, std::abs(row - end) + kFarthestSlant); ++step)
        for (const int e : {end - step, end + step}) {
            // A turn of a unit over the fan's run reads as the run itself.
            if (e < c.lo || e > c.hi || std::abs(row - e) < 2 || std::abs(row - e) > kFarthestSlant) continue;
            for (int l = 0; l + std::max(kLeastFan, std::abs(row - e)) < std::abs(EndX(room, c) - plan.knees[i]); ++l) {
                const std::vector<CPoint> path =
                    LeaderPath(room, plan.x[i], plan.tops[i], row, e, plan.knees[i], c, l, plan.shortOf[i]);
                if (PathCrossesText(dc, path) || m_weighings->BesideLine(dc, path)) continue;
                plan.ends[i] = e;
                plan.leads[i] = l;
                if (NearLeaders(plan, &moved, before) <= before) return;
                plan.ends[i] = end;
                plan.leads[i] = lead;
            }
        }
}

int CSideCalloutColumn::AlongLines(CFigureDC* dc, const Plan& plan) const
{
    // Labels placed after the column were weighed against its leaders as they lie.
    if (m_plainLeaders) return 0;
    int along = 0;
    for (size_t i = 0; i < m_callouts.size(); ++i)
        along += m_weighings->BesideLine(dc, PlanLeaderPath(plan, i));
    return along;
}

int CSideCalloutColumn::EndX(const SideCalloutRoom& room, const Callout& c)
{
    return room.toLines || c.rightOnly ? c.lineX : room.wallX;
}

CRect CSideCalloutColumn::Box(const SideCalloutRoom& room, int x, int top, const Callout& c, int margin)
{
    const int left = room.left ? x - int(c.size.cx) : x;
    return CRect(left - margin, top - (margin ? 1 : 0), left + c.size.cx + margin, top + c.size.cy + (margin ? 1 : 0));
}

CPoint CSideCalloutColumn::LeaderStart(const SideCalloutRoom& room, int x, int top, const Callout& c) const
{
    return CPoint(room.left ? x + m_leaderGap : x - m_leaderGap, top + c.size.cy / 2);
}

std::vector<CPoint> CSideCalloutColumn::LeaderPath(const SideCalloutRoom& room, int x, int top, int row, int end,
                                                   int kneeX, const Callout& c, int lead, int shortOf) const
{
    std::vector<CPoint> path;
    LeaderPathInto(path, room, x, top, row, end, kneeX, c, lead, shortOf);
    return path;
}

std::vector<CPoint> CSideCalloutColumn::PlanLeaderPath(const Plan& plan, size_t i) const
{
    return LeaderPath(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], plan.rows[i], plan.ends[i], plan.knees[i],
                      m_callouts[i], plan.leads[i], plan.shortOf[i]);
}

void CSideCalloutColumn::LeaderPathInto(std::vector<CPoint>& path, const SideCalloutRoom& room, int x, int top,
                                        int row, int end, int kneeX, const Callout& c, int lead, int shortOf) const
{
    const CPoint from = LeaderStart(room, x, top, c);
    const int away = room.left ? -1 : 1;
    const int endX = EndX(room, c) + away * shortOf;
    path.reserve(5);  // the most a leader has
    if (row == end) {
        path.resize(3);
        path[0] = from;
        path[1] = CPoint(kneeX, end);
        path[2] = CPoint(endX, end);
        return;
    }
    // Out of the span at no steeper than a diagonal, so that neighbours part at once.
    int fanX = endX + away * (lead + std::max(kLeastFan, std::abs(row - end)));
    if (room.left ? fanX < kneeX : fanX > kneeX) fanX = kneeX;
    const bool levelFirst = lead != 0 && std::abs(fanX - endX) > lead;
    path.resize(levelFirst ? 5 : 4);
    path[0] = from;
    path[1] = CPoint(kneeX, row);
    path[2] = CPoint(fanX, row);
    if (levelFirst) path[3] = CPoint(endX + away * lead, end);
    path.back() = CPoint(endX, end);
}

bool CSideCalloutColumn::RoomsApart(const Plan& plan) const
{
    const size_t n = m_callouts.size();
    std::vector<CRect> boxes;
    for (size_t i = 0; i < n; ++i) boxes.push_back(Box(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], m_callouts[i], 0));
    for (size_t i = 0; i < n; ++i) {
        const Callout& c = m_callouts[i];
        const ::LeaderPath leader = PathOf(PlanLeaderPath(plan, i));
        for (size_t j = 0; j < n; ++j) {
            if (plan.way[j] == plan.way[i]) continue;
            // Texts nearer end to end than a text's height read as one; one above the other
            // keep the column's gap.
            CRect wide = boxes[i];
            wide.InflateRect(int(c.size.cy), Gap());
            CRect meet;
            if (meet.IntersectRect(&wide, &boxes[j])) return false;
            const CRect& b = boxes[j];
            const ::LeaderPath outline = PathOf({b.TopLeft(), CPoint(b.right, b.top), b.BottomRight(),
                                                 CPoint(b.left, b.bottom), b.TopLeft()});
            if (DistanceBetween(leader, outline) < 1) return false;
        }
    }
    return true;
}

bool CSideCalloutColumn::SpanAbove(const Callout& a, const Callout& b)
{
    if (!std::isnan(a.exact.second) && !std::isnan(b.exact.first))
        return a.exact.second <= b.exact.first + 1e-9 && a.exact != b.exact;
    return a.hi < b.lo;
}

bool CSideCalloutColumn::ReadInOrder(const Plan& plan) const
{
    const size_t n = m_callouts.size();
    for (size_t i = 0; i < n; ++i) {
        const CRect upper = Box(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], m_callouts[i], 0);
        for (size_t j = 0; j < n; ++j) {
            if (plan.way[j] == plan.way[i]) continue;
            const CRect lower = Box(m_rooms[plan.way[j]], plan.x[j], plan.tops[j], m_callouts[j], 0);
            if (upper.top < lower.top && upper.left < lower.right && lower.left < upper.right &&
                SpanAbove(m_callouts[j], m_callouts[i]))
                return false;
        }
    }
    return true;
}

bool CSideCalloutColumn::KeptOutOfOrder(const Plan& plan, const std::vector<size_t>& way)
{
    if (ReadInOrder(plan)) return false;
    if (m_outOfOrderWay.empty()) {
        m_outOfOrderWay = way;
        m_outOfOrderRooms = m_rooms;
    }
    return true;
}

bool CSideCalloutColumn::ReadDownFromAbove(CFigureDC* dc, const Plan& plan) const
{
    const int bottom = dc->LabelArea().bottom;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (!room.besideTheWall) continue;
        // Its leader comes down from above the ground: a run farther below its end than the
        // runs lie apart would turn back up into it.
        if (plan.rows[i] > plan.ends[i] + kFollowedGap) return false;
        const CRect box = Box(room, plan.x[i], plan.tops[i], m_callouts[i], 0);
        if (dc->TextsOn(CRect(box.left, box.bottom, box.right, std::max(bottom, box.bottom + 1))) > 0) return false;
        for (size_t j = 0; j < m_callouts.size(); ++j) {
            if (plan.way[j] == plan.way[i]) continue;
            const CRect other = Box(m_rooms[plan.way[j]], plan.x[j], plan.tops[j], m_callouts[j], 0);
            if (other.top >= box.bottom && other.left < box.right && box.left < other.right) return false;
        }
    }
    return true;
}

bool CSideCalloutColumn::Stagger(Plan& plan, CombOrder order, int step, size_t only) const
{
    bool moved = false;
    const size_t n = m_callouts.size();
    std::vector<bool> done(n, false);
    std::vector<size_t> chain;
    for (size_t i = 0; i < n; ++i) {
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        if (done[i] || room.left) continue;
        // The spans ending at i's point or on the rows next to it, in the column's order (ends a
        // row apart on one line touch as well); the two labels of one span share their end.
        chain.assign(1, i);
        done[i] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t j = i + 1; j < n; ++j) {
                if (done[j] || plan.way[j] != plan.way[i] || EndX(room, m_callouts[j]) != EndX(room, m_callouts[i]))
                    continue;
                if (std::none_of(chain.begin(), chain.end(),
                                 [&](size_t k) { return std::abs(plan.ends[k] - plan.ends[j]) <= 1; }))
                    continue;
                chain.push_back(j);
                done[j] = true;
                grew = true;
            }
        }
        // An end alone touches none.
        if (chain.size() < 2) continue;
        if (only < n && std::find(chain.begin(), chain.end(), only) == chain.end()) continue;
        std::sort(chain.begin(), chain.end());
        std::vector<std::vector<size_t>> spans;
        for (const size_t j : chain) {
            const Callout& b = m_callouts[j];
            auto same = [&](const std::vector<size_t>& span) {
                return m_callouts[span.front()].lo == b.lo && m_callouts[span.front()].hi == b.hi;
            };
            const auto found = std::find_if(spans.begin(), spans.end(), same);
            if (found == spans.end()) spans.push_back({j});
            else found->push_back(j);
        }
        if (spans.size() < 2) continue;
        // Not where the last end would reach the texts (a tight column a unit or two off the
        // line): it would stand among them, its leader turning back out of them.
        if (EndX(room, m_callouts[i]) + step * int(spans.size() - 1) >= room.x - 1) continue;
        if (order == CombOrder::Last) std::reverse(spans.begin(), spans.end());
        // By their runs, the leader whose run lies farthest off the row ends on the line and each
        // nearer one a step farther out: a slant from farther off, ending beyond the others,
        // would cross their runs on its way. One running level into its end passes every end
        // beyond it: in every order it ends farthest off.
        auto offRow = [&](const std::vector<size_t>& span) {
            const int off = std::abs(plan.rows[span.front()] - plan.ends[span.front()]);
            return order == CombOrder::ByRun ? off : off == 0 ? 0 : 1;
        };
        std::stable_sort(spans.begin(), spans.end(),
                         [&](const std::vector<size_t>& a, const std::vector<size_t>& b) { return offRow(a) > offRow(b); });
        // Each slants straight into its end: a level piece there would run through the next end.
        for (size_t k = 0; k < spans.size(); ++k)
            for (const size_t j : spans[k]) plan.shortOf[j] = step * int(k), plan.leads[j] = 0;
        moved = true;
    }
    return moved;
}

int CSideCalloutColumn::NearLeaders(const Plan& plan, const std::vector<bool>* moved, int enough) const
{
    const size_t n = m_callouts.size();
    std::vector<uint32_t> numbers(n);
    std::vector<CPoint> path;
    for (size_t i = 0; i < n; ++i) {
        LeaderPathInto(path, m_rooms[plan.way[i]], plan.x[i], plan.tops[i], plan.rows[i], plan.ends[i], plan.knees[i],
                       m_callouts[i], plan.leads[i], plan.shortOf[i]);
        numbers[i] = m_weighings->Followed(path);
    }
    // Ways whose plans come out the same (rooms differing only where no text of the column
    // stands) count the same pairs again: the leaders' places and which moved name the count.
    std::vector<uint32_t> key = numbers;
    key.push_back(moved ? 1 : 0);
    if (moved)
        for (size_t i = 0; i < n; i += 32) {
            uint32_t bits = 0;
            for (size_t k = i; k < std::min(n, i + 32); ++k) bits |= uint32_t((*moved)[k]) << (k - i);
            key.push_back(bits);
        }
    int near = 0;
    if (m_weighings->KnownCount(key, &near)) return near;
    // Each pair weighed the earlier leader first, as the pair's answer is kept.
    auto weigh = [&](size_t i, size_t j) {
        // The two labels of one span may share their way in.
        if (m_callouts[i].lo == m_callouts[j].lo && m_callouts[i].hi == m_callouts[j].hi) return false;
        near += m_weighings->Near(numbers[i], numbers[j]);
        return near > enough;
    };
    // A count cut short where it passed enough is not kept.
    if (!moved) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (weigh(i, j)) return near;
    } else {
        // Only the pairs with a leader moved: each moved one against every other, two moved ones once.
        for (size_t i = 0; i < n; ++i) {
            if (!(*moved)[i]) continue;
            for (size_t j = 0; j < n; ++j) {
                if (j == i || (j < i && (*moved)[j])) continue;
                if (j < i ? weigh(j, i) : weigh(i, j)) return near;
            }
        }
    }
    m_weighings->KeepCount(key, near);
    return near;
}

std::unique_ptr<CSideCalloutColumn> CSideCalloutColumn::Lifted() const
{
    std::unique_ptr<CSideCalloutColumn> lifted;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        const Callout& c = m_callouts[i];
        if (c.aboveGround || c.lo > m_rooms.front().groundY + 1) continue;
        if (!lifted) lifted = std::make_unique<CSideCalloutColumn>(*this);
        lifted->m_callouts[i].aboveGround = true;
    }
    return lifted;
}

CSideCalloutColumn::Plan CSideCalloutColumn::BestPlan(CFigureDC* dc, bool followed) const
{
    m_weighings->ForgetBesideLineAnswers();
    // Of the ways the rooms hold the column, the first where no text stands on one of its
    // texts, no leader runs through a text and every leader can be followed by eye; else the
    // one with fewest texts on something, of those the one with fewest leaders too near, and of
    // those the one with fewest leaders running along a line drawn so far (a band's leader
    // along an extension line reads as the line doubled).
    // The columns tried (lifted or kept at their ends) share most of their plans: the one lifted
    // where leaders run along a line is the one tried within every way where they run too near.
    // Nothing is drawn while the plans are weighed, so each is laid out and weighed for how near
    // its leaders come once.
    // Keyed by the pitch and ways first, which tell most plans apart at once, and last by which
    // labels stand above the ground, a column's and its lifted copy's only difference.
    std::map<std::tuple<int, bool, bool, bool, std::vector<size_t>, std::vector<bool>>, Plan> laidOut;
    auto planIn = [&](const CSideCalloutColumn& holder, const std::vector<size_t>& way, int pitch, bool faultsOnly,
                      bool levelFirst) -> const Plan& {
        std::vector<bool> above;
        for (const Callout& c : holder.m_callouts) above.push_back(c.aboveGround);
        auto key = std::make_tuple(pitch, faultsOnly, levelFirst, holder.m_runsOffGround, way, std::move(above));
        const auto found = laidOut.find(key);
        if (found != laidOut.end()) return found->second;
        Plan plan = holder.PlanIn(dc, way, pitch, faultsOnly, levelFirst);
        // A plan asked only for its faults (faultsOf) is not weighed further.
        if (plan.faults >= 0 && followed && !faultsOnly) plan.nearLeaders = NearLeaders(plan);
        return laidOut.emplace(std::move(key), std::move(plan)).first->second;
    };
    // One way's plan as a column with these rules holds it, with fewest leaders too near.
    auto weigh = [&](const CSideCalloutColumn& holder, const std::vector<size_t>& way) {
        Plan p = planIn(holder, way, kLeaderPitch, !followed, false);
        if (p.faults < 0) return p;
        // Where the way's rooms stand apart, a plan whose leaders then run through a text of
        // another room is not taken for its leaders' sake: that text reads as led to the span.
        // Weighed only for a plan that would be taken, the first against the plan as laid out.
        const bool oneRoom = std::all_of(way.begin(), way.end(), [&way](size_t r) { return r == way.front(); });
        int apart = oneRoom ? 0 : -1;
        auto keepsApart = [&](const Plan& q) {
            if (apart < 0) apart = holder.RoomsApart(p) ? 1 : 0;
            return apart == 0 || holder.RoomsApart(q);
        };
        // Where some leaders run too near each other, they run a least pitch apart instead,
        // ending at their runs' depths; a label of a span from the ground down whose run finds
        // no row between the ground and the next leader's end may stand above the ground, its
        // leader entering its span over the ground line.
        const std::unique_ptr<CSideCalloutColumn> lifted = p.nearLeaders > 0 ? holder.Lifted() : nullptr;
        // Or they keep their pitch, each fan leaving its end level first past the ends it sweeps.
        for (const CSideCalloutColumn* column : {&holder, static_cast<const CSideCalloutColumn*>(lifted.get())}) {
            for (const int pitch : {kFollowedGap, kLeaderPitch}) {
                if (!column || p.nearLeaders == 0) continue;
                const Plan& other = planIn(*column, way, pitch, false, pitch == kLeaderPitch);
                if (other.faults < 0) continue;
                if (other.faults == p.faults && other.nearLeaders < p.nearLeaders && keepsApart(other)) p = other;
            }
        }
        // Leaders of different spans ending at one point touch there: their ends step apart along
        // their row, the first, the last or the one from the run farthest off the row on the line.
        // A reader's gap apart, or twice that where their slants run on side by side.
        const Plan unstaggered = p;
        for (const CombOrder order : {CombOrder::First, CombOrder::Last, CombOrder::ByRun})
            for (const int step : {kFollowedGap, 2 * kFollowedGap}) {
                Plan staggered = unstaggered;
                if (p.nearLeaders == 0 || !Stagger(staggered, order, step)) continue;
                // Weighed only as far as it can still come out fewer.
                staggered.nearLeaders = NearLeaders(staggered, nullptr, p.nearLeaders - 1);
                if (staggered.nearLeaders < p.nearLeaders && keepsApart(staggered)) p = staggered;
            }
        // Only the plan taken is weighed against the lines: the ways are chosen by it.
        p.alongLines = followed ? AlongLines(dc, p) : 0;
        return p;
    };
    // How many texts of a way's plan stand on something, as every plan weighed of it has them
    // (its leaders, however they run, leave its texts where they are): -1 where the rooms do
    // not hold it.
    auto faultsOf = [&](const std::vector<size_t>& way) { return planIn(*this, way, kLeaderPitch, true, false).faults; };
    Plan plan;
    plan.faults = -1;
    for (const std::vector<size_t>& way : m_ways) {
        bool left = false;
        for (const size_t r : way) left = left || m_rooms[r].left;
        // A way is taken only where fewer of its texts stand on something than of the plan
        // taken so far, or as few and its leaders are better followed right of the shaft: one
        // that cannot be is not weighed.
        if (plan.faults >= 0 && followed) {
            const int faults = faultsOf(way);
            if (faults < 0 || faults > plan.faults || (faults == plan.faults && left)) continue;
        }
        Plan p = weigh(*this, way);
        if (p.faults < 0) continue;
        // A leader leaving the ground line at once, left of the shaft, may bring its run nearer
        // the next span's end than their ends lay: where leaders then come too near, they stay
        // at their ends instead if fewer do so, a run along the ground weighing less than two
        // leaders a reader cannot tell apart.
        if (left && m_runsOffGround && p.nearLeaders > 0) {
            CSideCalloutColumn atEnds(*this);
            atEnds.m_runsOffGround = false;
            const Plan other = weigh(atEnds, way);
            if (other.faults == p.faults && other.nearLeaders < p.nearLeaders) p = other;
        }
        // Right of the shaft, where a leader still runs along a line, a label of a span from the
        // ground down may stand above the ground instead, its leader crossing the ground line
        // into its span: a span thinner than a reader's gap with a line at its foot (the shaft's
        // top on a supports' extension line) leaves no level run below the ground clear of both.
        // Taken where it leaves fewer leaders too near each other, or as few and fewer along a line.
        if (!left && p.alongLines > 0)
            if (const std::unique_ptr<CSideCalloutColumn> lifted = Lifted()) {
                const Plan q = weigh(*lifted, way);
                if (q.faults == p.faults &&
                    (q.nearLeaders < p.nearLeaders || (q.nearLeaders == p.nearLeaders && q.alongLines < p.alongLines)) &&
                    (!RoomsApart(p) || lifted->RoomsApart(q)))
                    p = q;
            }
        // Left of the shaft the leaders cross the chains whose labels are placed after the
        // column, which they may meet there: the column does not move there for its leaders' sake.
        const bool followedBetter = p.nearLeaders < plan.nearLeaders ||
                                    (p.nearLeaders == plan.nearLeaders && p.alongLines < plan.alongLines);
        if (plan.faults < 0 || p.faults < plan.faults || (p.faults == plan.faults && followedBetter && !left))
            plan = p;
        if (plan.faults == 0 && plan.nearLeaders == 0 && plan.alongLines == 0) break;
    }
    if (followed && plan.faults >= 0 && plan.nearLeaders + plan.alongLines > 0)
        for (const std::vector<size_t>& way : m_spareWays) {
            if (const int faults = faultsOf(way); faults < 0 || faults > plan.faults) continue;
            const Plan p = weigh(*this, way);
            if (p.faults < 0 || p.faults > plan.faults || !ReadDownFromAbove(dc, p)) continue;
            if (p.nearLeaders + p.alongLines < plan.nearLeaders + plan.alongLines) plan = p;
        }
    // Left of the shaft the leaders of the way taken keep off the lines where they can; the
    // ways are weighed with them as they lie, so that the column takes no other room for that.
    if (followed && plan.faults >= 0) SlantOffLines(dc, plan);
    return plan;
}

int CSideCalloutColumn::Faults(CFigureDC* dc) const
{
    return m_callouts.empty() || m_ways.empty() ? 0 : std::max(0, BestPlan(dc, false).faults);
}

std::vector<CSideCalloutColumn::PlacedText> CSideCalloutColumn::TextBoxes(CFigureDC* dc) const
{
    std::vector<PlacedText> texts;
    if (m_callouts.empty() || m_ways.empty()) return texts;
    const Plan plan = BestPlan(dc, true);
    if (plan.faults < 0) return texts;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        const Callout& c = m_callouts[i];
        const std::pair<double, double> span =
            std::isnan(c.exact.first) ? std::pair<double, double>(c.lo, c.hi) : c.exact;
        texts.push_back({Box(m_rooms[plan.way[i]], plan.x[i], plan.tops[i], c, 0), span});
    }
    return texts;
}

void CSideCalloutColumn::Draw(CFigureDC* dc) const
{
    if (m_callouts.empty() || m_ways.empty()) return;
    Plan plan = BestPlan(dc, true);
    if (plan.faults < 0) return;
    // Where leaders come too near each other, the supports' distances that may come before the
    // labels led on to the wall do so, where that leaves fewer too near, none more along a line
    // and no more texts on something. Not where more pairs come too near than the column has
    // labels: a crowd that moving a few distances does not part, and the costliest to weigh.
    // Where moving every such distance brings one too near the next span's labels, so may those
    // alone whose leaders come too near the labels they pass. Where a label of the other side
    // of the ground stands between them in the column, the distance right before a band's labels
    // on the page is not right before them in the column's order: it may come before them by
    // the page as well, where that leaves fewer too near than the moves by the column's order.
    // So do the two labels of a span led on to the wall that stand apart with such distances
    // between them: the later comes right after the other. Brought together, the two may still
    // follow a distance whose end their runs pass: that column is weighed with the distance
    // after them too (apart, only the first label could pass it by, the later one's run still
    // passing the distance's end on the supports' line). Moved twice, it is taken only where no
    // leader runs along a line: parting runs off the lines afterwards may undo what it gained.
    if (plan.nearLeaders > 0 && size_t(plan.nearLeaders) <= m_callouts.size()) {
        std::unique_ptr<CSideCalloutColumn> best;
        Plan taken = plan;
        std::unique_ptr<CSideCalloutColumn> columns[] = {WithDistancesFirst(plan, false, false), WithSpansTogether(),
                                                         WithDistancesAfter(plan), nullptr,
                                                         WithDistancesFirst(plan, true, false),
                                                         WithDistancesFirst(plan, false, true),
                                                         WithDistancesFirst(plan, true, true)};
        // A column that comes out in the order of one before it is weighed once.
        for (const auto& [k, same] : {std::pair<size_t, size_t>{4, 0}, {5, 0}, {5, 4}, {6, 0}, {6, 4}, {6, 5}})
            if (columns[k] && columns[same] && columns[k]->SameOrder(*columns[same])) columns[k].reset();
        std::unique_ptr<CSideCalloutColumn>& together = columns[1];
        for (std::unique_ptr<CSideCalloutColumn>& column : columns) {
            if (!column) continue;
            const Plan other = column->BestPlan(dc, true);
            if (&column == &together && other.faults >= 0 && other.nearLeaders > 0)
                columns[3] = column->WithDistancesAfter(other);
            const int along = &column == &columns[3] ? 0 : plan.alongLines;
            if (other.faults >= 0 && other.faults <= plan.faults && other.nearLeaders < taken.nearLeaders &&
                other.alongLines <= along) {
                taken = other;
                best = std::move(column);
            }
        }
        if (best) {
            best->PassEndsApart(dc, taken);
            best->PartNearLeaders(dc, taken);
            best->ShareRunsOffLines(dc, taken);
            best->DrawPlan(dc, taken);
            return;
        }
    }
    PassEndsApart(dc, plan);
    PartNearLeaders(dc, plan);
    ShareRunsOffLines(dc, plan);
    DrawPlan(dc, plan);
}

void CSideCalloutColumn::ShareRunsOffLines(CFigureDC* dc, Plan& plan) const
{
    // Labels placed after the column were weighed against its leaders as they lie; most plans
    // have no leader along a line.
    if (m_plainLeaders || plan.alongLines == 0) return;
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        if (m_rooms[plan.way[i]].left) continue;
        // The other label of its span stands next to it in the column.
        for (const size_t j : {i - 1, i + 1}) {
            // A span thinner than two rows shares its rows with its neighbours, and a supports'
            // distance may lie over the same two: its own row, which a reader takes for its own,
            // is not left for another's end.
            if (j >= m_callouts.size() || plan.way[j] != plan.way[i] || plan.rows[j] == plan.rows[i] ||
                m_callouts[j].lo != m_callouts[i].lo || m_callouts[j].hi != m_callouts[i].hi ||
                (m_callouts[i].row != INT_MIN && plan.ends[j] != m_callouts[i].row))
                continue;
            if (!m_weighings->BesideLine(dc, PlanLeaderPath(plan, i)) ||
                m_weighings->BesideLine(dc, PlanLeaderPath(plan, j)))
                break;
            Plan moving = plan;
            moving.rows[i] = plan.rows[j];
            moving.ends[i] = plan.ends[j];
            moving.leads[i] = plan.leads[j];
            moving.shortOf[i] = plan.shortOf[j];
            const std::vector<CPoint> path = PlanLeaderPath(moving, i);
            if (PathCrossesText(dc, path) || m_weighings->BesideLine(dc, path)) continue;
            std::vector<bool> moved(m_callouts.size(), false);
            moved[i] = true;
            const int before = NearLeaders(plan, &moved);
            if (NearLeaders(moving, &moved, before) > before) continue;
            plan = moving;
            break;
        }
    }
}

void CSideCalloutColumn::PassEndsApart(CFigureDC* dc, Plan& plan) const
{
    // Labels placed after the column were weighed against its leaders as they lie; a run
    // brushing an end is a pair of leaders too near each other, which most plans have none of.
    if (m_plainLeaders || plan.nearLeaders == 0) return;
    auto sameSpan = [&](size_t a, size_t b) {
        return m_callouts[a].lo == m_callouts[b].lo && m_callouts[a].hi == m_callouts[b].hi;
    };
    // Where each leader ends across; the leaders ending short of the wall (a supports' distance
    // on its line), whose ends the runs on to the wall pass.
    std::vector<int> endXs(m_callouts.size());
    std::vector<size_t> shortOfWall;
    for (size_t j = 0; j < m_callouts.size(); ++j) {
        const SideCalloutRoom& room = m_rooms[plan.way[j]];
        endXs[j] = EndX(room, m_callouts[j]);
        if (!room.left && endXs[j] > room.wallX) shortOfWall.push_back(j);
    }
    // The sides of the ground in a room that have such a run, settled before anything is laid
    // out again.
    std::vector<std::pair<size_t, bool>> brushed;
    for (size_t i = 0; i < m_callouts.size() && !shortOfWall.empty(); ++i) {
        const std::pair<size_t, bool> side(plan.way[i], m_callouts[i].aboveGround);
        if (m_rooms[plan.way[i]].left || std::find(brushed.begin(), brushed.end(), side) != brushed.end()) continue;
        for (const size_t j : shortOfWall)
            if (plan.way[j] == plan.way[i] && std::abs(plan.ends[j] - plan.rows[i]) < kFollowedGap &&
                endXs[j] > endXs[i] && endXs[j] < plan.knees[i] &&
                m_callouts[j].aboveGround == m_callouts[i].aboveGround && !sameSpan(i, j)) {
                brushed.push_back(side);
                break;
            }
    }
    for (const auto& [r, above] : brushed) {
        const SideCalloutRoom& room = m_rooms[r];
        {
            std::vector<size_t> side;
            for (size_t i = 0; i < m_callouts.size(); ++i)
                if (plan.way[i] == r && m_callouts[i].aboveGround == above) side.push_back(i);
            std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return plan.rows[a] < plan.rows[b]; });
            const size_t n = side.size();
            // The ends a leader's level run passes on its way on towards the wall (those of leaders
            // ending short of it, nearer the column), which a run at row passes within a reader's gap.
            auto brushes = [&](size_t i, int row) {
                for (const size_t j : side)
                    if (endXs[j] > endXs[i] && endXs[j] < plan.knees[i] && std::abs(plan.ends[j] - row) < kFollowedGap &&
                        !sameSpan(i, j))
                        return true;
                return false;
            };
            for (size_t k = 0; k < n; ++k) {
                const size_t i = side[k];
                if (!brushes(i, plan.rows[i])) continue;
                // The two labels of one span sharing their run move together.
                size_t first = k, last = k;
                while (first > 0 && sameSpan(side[first - 1], i) && plan.rows[side[first - 1]] == plan.rows[i]) --first;
                while (last + 1 < n && sameSpan(side[last + 1], i) && plan.rows[side[last + 1]] == plan.rows[i]) ++last;
                // Between its neighbours' runs a reader's gap off them, on its side of the ground a
                // reader's gap off it.
                int least = first > 0 ? plan.rows[side[first - 1]] + kFollowedGap : INT_MIN;
                int most = last + 1 < n ? plan.rows[side[last + 1]] - kFollowedGap : INT_MAX;
                if (above) {
                    least = std::max(least, room.upperTop);
                    most = std::min(most, room.groundY - kFollowedGap);
                } else {
                    least = std::max(least, room.groundY + kFollowedGap);
                    most = std::min(most, room.lowerBottom);
                }
                // Only the pairs with a leader that moves can come nearer.
                std::vector<bool> moved(m_callouts.size(), false);
                for (size_t g = first; g <= last; ++g) moved[side[g]] = true;
                int before = -1;  // weighed once a depth is clear
                bool done = false;
                for (int d = 1; d <= 2 * kFollowedGap && !done; ++d) {
                    for (const int row : {plan.rows[i] - d, plan.rows[i] + d}) {
                        if (row < least || row > most || brushes(i, row)) continue;
                        if (before < 0) before = NearLeaders(plan, &moved);
                        // None too near that moving could part.
                        if (before == 0) {
                            done = true;
                            break;
                        }
                        // Tried in the plan itself, put back where not taken.
                        std::vector<std::pair<int, int>> was;
                        bool clear = true;
                        for (size_t g = first; g <= last; ++g) {
                            const size_t j = side[g];
                            const Callout& c = m_callouts[j];
                            was.emplace_back(plan.rows[j], plan.ends[j]);
                            // A leader ending where it runs takes its end along where its span
                            // reaches there a unit off its ends; else it keeps its end and fans into it.
                            if (plan.rows[j] == plan.ends[j] && c.hi - c.lo >= 2 && c.lo < row && row < c.hi)
                                plan.ends[j] = row;
                            plan.rows[j] = row;
                            if (!clear) continue;
                            const std::vector<CPoint> path = PlanLeaderPath(plan, j);
                            clear = !PathCrossesText(dc, path) && !m_weighings->BesideLine(dc, path);
                        }
                        // Taken only where fewer leaders then come too near each other.
                        done = clear && NearLeaders(plan, &moved, before) < before;
                        if (done) break;
                        for (size_t g = first; g <= last; ++g)
                            std::tie(plan.rows[side[g]], plan.ends[side[g]]) = was[g - first];
                    }
                }
            }
        }
    }
}

void CSideCalloutColumn::DrawPlan(CFigureDC* dc, const Plan& plan) const
{
    for (size_t i = 0; i < m_callouts.size(); ++i) {
        const Callout& c = m_callouts[i];
        const SideCalloutRoom& room = m_rooms[plan.way[i]];
        const CPoint from = LeaderStart(room, plan.x[i], plan.tops[i], c);
        dc->DrawPolyline(
            LeaderPath(room, plan.x[i], plan.tops[i], plan.rows[i], plan.ends[i], plan.knees[i], c, plan.leads[i],
                       plan.shortOf[i]));
        const int n = c.text.GetLength();
        const CRect box = Box(room, plan.x[i], plan.tops[i], c, 0);
        dc->DrawSmallText(box.left - 2 * int(c.size.cx) / n, from.y, c.text, TextCentred, TextRightOf);
    }
}
