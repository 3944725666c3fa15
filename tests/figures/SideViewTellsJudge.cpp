#include "tests/figures/SideViewTellsJudge.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <limits>
#include <utility>

#include "calc/Enums.h"
#include "model/OuterFrameRules.h"
#include "model/ProjectModel.h"
#include "figures/LeaderPaths.h"
#include "tests/figures/PaintedPaneJudge.h"

namespace figure_testing {

namespace {

// Spans of the left column (the sections, the part above the shaft's top, the total depth) and
// of the supports' column.
const int kDepthColumn = 1, kSupportColumn = 2;

// A leader's near end lies this close to its text's ink.
const int kLeaderReach = 4;

CString Trimmed(CString text)
{
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

CString WholeMmText(double mm)
{
    CString text;
    text.Format("%5.0lf", mm);
    return Trimmed(text);
}

CString ThicknessText(int plate)
{
    CString text;
    text.Format("t = %3.1lfmm", plate >= 0 && plate < kMaxLinerPlates ? g_LinerPlates[plate].thickness : 0.0);
    return text;
}

// A whole number of units truncated, within what a pane holds many times over: a stored value far
// out of range or not a number (a damaged project) converts without overflow.
long long Whole(double v)
{
    const double most = double(1 << 24);
    return std::isfinite(v) ? (long long)std::trunc(std::clamp(v, -most, most)) : 0;
}

// Whole millimetres with the model's nudge over binary fractions.
long long Mm(double metres) { return Whole(metres * 1000 + (metres < 0 ? -1e-8 : 1e-8)); }

int Units(double v) { return (int)Whole(v); }

std::string Utf8(const CString& text) { return text.ToUtf8(); }

std::string Range(int from, int to) { return std::to_string(from) + "-" + std::to_string(to); }

// How far y lies from [from, to].
int DistanceTo(int y, int from, int to) { return y < from ? from - y : y > to ? y - to : 0; }

struct Outline {
    bool found = false;
    int ground = 0, top = 0, bottom = 0, left = 0, right = 0;
};

Outline OutlineOf(const std::vector<RecordedDrawCall>& calls, const CRect& pane)
{
    Outline o;
    bool ground = false;
    for (const CPaintedPaneJudge::Face& f : CPaintedPaneJudge::FacesOf(calls, pane)) {
        const std::string name = f.name;
        if (name == "the ground line") o.ground = f.from.y, ground = true;
        if (name == "the shaft's top") o.top = f.from.y, o.left = f.from.x, o.right = f.to.x, o.found = true;
        if (name == "the shaft's bottom line") o.bottom = f.from.y;
    }
    o.found = o.found && ground;
    return o;
}

// The scale the outline was drawn at: each of its drawn lengths is a length of the model at the
// scale, truncated, so the scale lies in the range all of them allow; its middle, and in
// `spread` how far either way of it the range reaches.
double ScaleOf(const Outline& o, double* spread = nullptr)
{
    const double B = g_DesignConditions.shortSide, L = g_DesignConditions.longSide;
    const double Ht = g_DesignConditions.topDepth, H = g_DesignConditions.shaftDepth;
    const double plan = g_ShaftShape == ShaftShape::Circular ? B : L;
    double least = 0, most = 1e12;
    auto allow = [&](double metres, int units) {
        metres = std::fabs(metres);
        units = std::abs(units);
        if (!std::isfinite(metres) || metres < 1e-9) return;
        least = std::max(least, units / metres);
        most = std::min(most, (units + 1) / metres);
    };
    allow(plan, o.right - o.left);
    allow(Ht + H, o.bottom - o.ground);
    allow(Ht, o.top - o.ground);
    if (most > 1e9) return 0;  // nothing of the model has a length: no scale to read
    if (least >= most) {
        // A scale none fits (a plan limited in width with rounding at its edge): the depth rules.
        least = std::fabs(o.bottom - o.ground) / std::max(std::fabs(Ht + H), 1e-9);
        most = least;
    }
    if (spread) *spread = (most - least) / 2;
    return (least + most) / 2;
}

// An extension line begins this near the wall it marks a depth of (a gap of a millimetre).
const int kExtensionGap = 8;
// A boundary worked out from the scale lies this near the line drawn at it.
const int kBoundaryReach = 2;

bool IsLevelLine(const RecordedDrawCall& c)
{
    return c.op == AfxDrawCall::Line && c.points.size() == 2 && c.points[0].y == c.points[1].y &&
           c.points[0].x != c.points[1].x;
}

// The rows of the extension lines drawn beside the shaft, which mark the ends of the spans the
// side view names: left of it those ending a gap off its wall (the chains of the depths, the
// plate's lengths and thicknesses, a run's inner boundaries); right of it those beginning at
// its wall or inside it (the supports, the dimension led from a strut inside the shaft), or a
// gap off the end of a member drawn out across the wall at their row (a wale standing out of
// it), which they mark the depth of.
struct ExtensionRows {
    std::vector<int> left, right;
    std::vector<int> fromTheShaft;  // of right: those beginning inside the shaft or at its wall
    // Of left: those on the shaft's top or bottom row drawn again where a chain drew one already.
    // A chain draws a line at each end of each of its spans, so that a boundary between two bands
    // drawn on the row of the shaft's top (a band thinner than a row right under it) draws its
    // chain's line there a second time: the boundary's, not the top's.
    std::vector<int> twiceOnAnEnd;
};

ExtensionRows ExtensionRowsOf(const std::vector<RecordedDrawCall>& calls, const Outline& o)
{
    // The members drawn from inside the shaft out across its right wall, rows and right end.
    struct StandingOut {
        int top, bottom, right;
    };
    std::vector<StandingOut> out;
    for (const RecordedDrawCall& c : calls) {
        if (c.op != AfxDrawCall::Rectangle) continue;
        const CRect r = c.rect;
        if (r.left <= o.right && r.right - 1 > o.right) out.push_back({r.top, r.bottom - 1, r.right - 1});
    }
    // Where a line beginning at x on row y begins a gap off: the wall, or the end of a member
    // standing out of it on that row (or a row off, the line between two stacked members).
    auto reach = [&](int y) {
        int x = o.right;
        for (const StandingOut& m : out)
            if (m.top - 1 <= y && y <= m.bottom + 1) x = std::max(x, m.right);
        return x;
    };
    ExtensionRows rows;
    std::vector<std::array<int, 3>> onAnEnd;  // the left lines on the top's or bottom's row: row, from, to
    for (const RecordedDrawCall& c : calls) {
        if (!IsLevelLine(c)) continue;
        const int from = std::min(c.points[0].x, c.points[1].x), to = std::max(c.points[0].x, c.points[1].x);
        const int y = c.points[0].y;
        if (to < o.left && to >= o.left - kExtensionGap) {
            rows.left.push_back(y);
            if (y == o.top || y == o.bottom) {
                const std::array<int, 3> line{y, from, to};
                if (std::find(onAnEnd.begin(), onAnEnd.end(), line) != onAnEnd.end()) rows.twiceOnAnEnd.push_back(y);
                else onAnEnd.push_back(line);
            }
        }
        const bool fromTheWall = to > o.right && from <= reach(y) + kExtensionGap;
        if (fromTheWall) rows.right.push_back(y);
        if (fromTheWall && from >= o.left) rows.fromTheShaft.push_back(y);
    }
    return rows;
}

// The scale the bands' boundaries were drawn at, within the range the outline allows (scale,
// and spread either way): each boundary stands on the row its depth at the scale truncates to,
// each chain left of the shaft drawing a line there, so that two boundaries on one row draw
// their lines there twice. Of the range, the part whose rows meet the lines drawn best, row by
// row as many (at the shaft's top or bottom only a line a chain draws there again, a
// boundary's; none at the ground: other spans end there), and of those the nearest the
// outline's own reading; in `spread` how far either way of its middle that part reaches. Over
// a deep shaft the range spans rows, and a thin band's boundary read at the middle of it may
// stand a row off the line drawn for it.
double BandsScale(const std::vector<int>& drawn, const std::vector<int>& twiceOnAnEnd,
                  const std::vector<double>& depths, int ground, int top, int bottom, double scale, double* spread)
{
    const double least = scale - *spread, most = scale + *spread;
    if (!(most > least)) return scale;
    // A boundary on the top's or bottom's row is told by its chain's line drawn there again.
    auto inner = [&](int y) { return top <= y && y <= bottom && y != ground; };
    std::map<int, int> lines;
    int drawnLines = 0;
    for (const int y : drawn)
        if (inner(y) && y != top && y != bottom) ++lines[y], ++drawnLines;
    for (const int y : twiceOnAnEnd)
        if (inner(y)) ++lines[y], ++drawnLines;
    // Where in the range a boundary's row changes.
    std::vector<double> cuts{least, most};
    for (const double z : depths) {
        if (std::fabs(z) < 1e-9) continue;
        const double a = z * least, b = z * most;
        for (long long k = Whole(std::min(a, b)) - 1; k <= Whole(std::max(a, b)) + 1; ++k) {
            const double cut = double(k) / z;
            if (cut > least && cut < most) cuts.push_back(cut);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    double best = scale, bestSpread = *spread, fewest = 1e18;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!(cuts[i + 1] > cuts[i])) continue;
        const double middle = (cuts[i] + cuts[i + 1]) / 2;
        std::map<int, int> rows;
        int boundaries = 0;
        for (const double z : depths)
            if (inner(ground + Units(z * middle))) ++rows[ground + Units(z * middle)], ++boundaries;
        // Lines drawn a boundary.
        const double each = boundaries > 0 ? double(drawnLines) / boundaries : 0;
        double misses = 0;
        for (const auto& [y, n] : rows) {
            const auto found = lines.find(y);
            misses += std::fabs((found == lines.end() ? 0 : found->second) - each * n);
        }
        for (const auto& [y, n] : lines)
            if (rows.find(y) == rows.end()) misses += n;
        const bool nearer = std::fabs(middle - scale) < std::fabs(best - scale);
        if (misses < fewest - 1e-9 || (misses < fewest + 1e-9 && nearer)) {
            fewest = misses;
            best = middle;
            bestSpread = (cuts[i + 1] - cuts[i]) / 2;
        }
    }
    *spread = bestSpread;
    return best;
}

// The inner boundaries of the bands as drawn, at `exact` units down the pane each by the scale
// worked out, as a reader reads them off the extension lines left of the shaft: in their order
// (thin bands sharing a row), each on a line within kBoundaryReach of the row the scale puts it
// on, nearest their depths in all, and every line drawn between the shaft's top and bottom
// (not the ground's) some boundary's, as nothing else draws one there, as is a line a chain
// draws again on the top's or bottom's row (a band thinner than a row right under the top ends
// on the top's row where its boundary is drawn there); a boundary finding no line stands on the
// row the scale puts it on.
std::vector<int> BoundariesRead(const std::vector<int>& drawn, const std::vector<int>& twiceOnAnEnd,
                                const std::vector<double>& exact, int top, int bottom, int ground)
{
    std::vector<int> rows;
    for (const int y : drawn)
        if (top <= y && y <= bottom) rows.push_back(y);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const size_t n = exact.size(), m = rows.size();
    // A line left to no boundary costs more than any boundary's distance from a line in reach,
    // a boundary on no line more than that.
    const double unclaimed = kBoundaryReach + 1.0, unread = 1e3;
    // The top's and bottom's rows are a boundary's only where its chain's line is drawn there again.
    auto mustClaim = [&](size_t k) {
        if (rows[k] == ground) return false;
        if (rows[k] != top && rows[k] != bottom) return true;
        return std::find(twiceOnAnEnd.begin(), twiceOnAnEnd.end(), rows[k]) != twiceOnAnEnd.end();
    };
    // The lines that must be claimed among rows[from, to).
    std::vector<int> claims(m + 1, 0);
    for (size_t k = 0; k < m; ++k) claims[k + 1] = claims[k] + (mustClaim(k) ? 1 : 0);
    // cost[i][k + 1]: the least cost of boundaries before i, the last line taken rows[k] (k + 1
    // = 0: none yet); from[i][k + 1] the state it came from and whether boundary i - 1 took it.
    const double none = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(n + 1, std::vector<double>(m + 1, none));
    std::vector<std::vector<std::pair<size_t, bool>>> from(n + 1, std::vector<std::pair<size_t, bool>>(m + 1));
    cost[0][0] = 0;
    for (size_t i = 0; i < n; ++i) {
        const int estimate = Units(exact[i]);
        for (size_t k = 0; k <= m; ++k) {
            if (cost[i][k] == none) continue;
            if (cost[i][k] + unread < cost[i + 1][k]) cost[i + 1][k] = cost[i][k] + unread, from[i + 1][k] = {k, false};
            for (size_t t = k == 0 ? 0 : k - 1; t < m; ++t) {
                if (std::abs(rows[t] - estimate) > kBoundaryReach) continue;
                // The lines passed over since the last one taken go unclaimed.
                const size_t passed = k == 0 ? 0 : k;
                const double c = cost[i][k] + std::fabs(rows[t] + 0.5 - exact[i]) +
                                 unclaimed * (t + 1 > passed ? claims[t] - claims[passed] : 0);
                if (c < cost[i + 1][t + 1]) cost[i + 1][t + 1] = c, from[i + 1][t + 1] = {k, true};
            }
        }
    }
    size_t last = 0;
    double best = none;
    for (size_t k = 0; k <= m; ++k) {
        if (cost[n][k] == none) continue;
        const double c = cost[n][k] + unclaimed * (claims[m] - claims[k]);
        if (c < best) best = c, last = k;
    }
    std::vector<int> read(n);
    for (size_t i = n; i > 0; --i) {
        const auto [k, took] = from[i][last];
        read[i - 1] = took ? rows[last - 1] : Units(exact[i - 1]);
        last = k;
    }
    return read;
}

// The rows a span's middle rounds to, at `middle` units down the pane or as far as `off` either
// way of it at another scale the outline allows.
void SetRows(CSideViewTellsJudge::Span& span, double middle, double off)
{
    auto rowAt = [&span](double y) { return std::clamp(int(std::lround(y)), span.from, span.to); };
    span.row = rowAt(middle);
    span.rowToo = rowAt(middle - off) != span.row ? rowAt(middle - off) : rowAt(middle + off);
}

struct DrawnLabel {
    size_t call;
    CString text;
    CRect ink;
    bool onLeader = false;
    CPoint leaderEnd;
    std::vector<CPoint> leader;  // from its text to its far end
    std::vector<size_t> drawnBy;  // the calls that drew its leader
    // Of a text standing above the side view's title, led into it: what its leader crosses that a
    // reader cannot follow it through (a text, the shaft); empty where it crosses neither.
    std::string crosses;
};

bool IsLine(const RecordedDrawCall& c) { return c.op == AfxDrawCall::Line && c.points.size() == 2; }

double DistanceToBox(CPoint p, const CRect& box)
{
    const int dx = p.x < box.left ? box.left - p.x : p.x > box.right ? p.x - box.right : 0;
    const int dy = p.y < box.top ? box.top - p.y : p.y > box.bottom ? p.y - box.bottom : 0;
    return std::hypot(dx, dy);
}

// The leader of the text drawn at calls[i]: the lines or polyline drawn right before it, joined
// end to end, the first of them starting at its ink; not its dimension line, nor an arrowhead (a
// slanted line from an end of the dimension line drawn since the text before). Returns whether
// it has one, its points from the text to its far end and the calls that drew it.
bool LeaderOf(const std::vector<RecordedDrawCall>& calls, size_t i, const CRect& ink, bool upright,
              std::vector<CPoint>* leader, std::vector<size_t>* drawnBy)
{
    if (i == 0) return false;
    const auto dimension = DimensionLineOf(calls, i, !upright);
    const RecordedDrawCall& before = calls[i - 1];
    std::vector<CPoint> points;
    std::vector<size_t> used{i - 1};
    if (before.op == AfxDrawCall::Polyline && before.points.size() >= 2) {
        points = before.points;
    } else {
        auto usable = [&dimension](const RecordedDrawCall& c) {
            if (!IsLine(c)) return false;
            if (!dimension) return true;
            const bool slanted = c.points[0].x != c.points[1].x && c.points[0].y != c.points[1].y;
            auto atAnEnd = [&dimension](CPoint p) { return p == dimension->first || p == dimension->second; };
            if (slanted) return !atAnEnd(c.points[0]) && !atAnEnd(c.points[1]);
            return !(atAnEnd(c.points[0]) && atAnEnd(c.points[1]));
        };
        if (!usable(before)) return false;
        points = {before.points[0], before.points[1]};
        // The near end first.
        if (DistanceToBox(points[1], ink) < DistanceToBox(points[0], ink)) std::swap(points[0], points[1]);
        for (size_t k = i - 1; k > 0 && usable(calls[k - 1]); --k) {
            const RecordedDrawCall& c = calls[k - 1];
            if (c.points[0] == points.back()) points.push_back(c.points[1]);
            else if (c.points[1] == points.back()) points.push_back(c.points[0]);
            else break;
            used.push_back(k - 1);
        }
    }
    CRect near(ink);
    near.InflateRect(kLeaderReach, kLeaderReach);
    const double first = DistanceToBox(points.front(), near), last = DistanceToBox(points.back(), near);
    if (first > 0 && last > 0) return false;
    if (!(first <= last && DistanceToBox(points.front(), ink) <= DistanceToBox(points.back(), ink)))
        std::reverse(points.begin(), points.end());
    *leader = points;
    *drawnBy = used;
    return true;
}

// What the leader of a text standing above the side view's title crosses on its way down: the
// shaft (its outline's inside; a leader may end on a wall), or the ink of another text, which
// hides where it runs. Empty where it crosses neither.
std::string LeaderCrossing(const std::vector<CPoint>& leader, const Outline& o, size_t own,
                           const std::vector<RecordedDrawCall>& calls, const TextReading& read)
{
    auto through = [&leader](const CRect& box) {
        for (size_t k = 0; k + 1 < leader.size(); ++k)
            if (SegmentCrossesBox(leader[k].x, leader[k].y, leader[k + 1].x, leader[k + 1].y, box.left, box.top,
                                  box.right, box.bottom))
                return true;
        return false;
    };
    if (through(CRect(o.left, std::min(o.top, o.ground), o.right, o.bottom))) return "the shaft";
    for (size_t i = 0; i < calls.size(); ++i) {
        const RecordedDrawCall& c = calls[i];
        if (i == own || c.op != AfxDrawCall::Text || c.points.empty() || Trimmed(c.text).IsEmpty()) continue;
        if (through(read(c).box)) return "the text \"" + Utf8(Trimmed(c.text)) + "\"";
    }
    return {};
}

bool IsTitle(const CString& text) { return text == "平面図" || text == "側面図" || text == "単位(mm)"; }

// "600 @ 7 = 4200" as its three numbers; "600 @ 7" with total -1.
bool ReadRun(const CString& text, long long* each, int* count, long long* total)
{
    const std::string s = Utf8(text);
    int used = 0;
    *total = -1;
    if (std::sscanf(s.c_str(), "%lld @ %d = %lld%n", each, count, total, &used) == 3 && used == (int)s.size())
        return true;
    used = 0;
    *total = -1;
    return std::sscanf(s.c_str(), "%lld @ %d%n", each, count, &used) == 2 && used == (int)s.size();
}

// The kind of label a text is: of the span it reads as, else of the first span of its text.
std::string KindOfLabel(const DrawnLabel& d, std::pair<int, int> readAs,
                        const std::vector<CSideViewTellsJudge::Span>& spans)
{
    long long each = 0, total = 0;
    int count = 0;
    if (ReadRun(d.text, &each, &count, &total)) return "run";
    const CSideViewTellsJudge::Span* first = nullptr;
    for (const CSideViewTellsJudge::Span& s : spans) {
        if (s.text != d.text) continue;
        if (s.from == readAs.first && s.to == readAs.second) return s.kind;
        if (!first) first = &s;
    }
    return first ? first->kind : "unknown";
}

// Texts on leaders one above the other (a column of callouts) in the order of their spans: a
// text above another whose span lies wholly below the other's leads a reader to take the spans
// the wrong way round, most where the spans are too thin for their leaders' ends to tell them
// apart. Where a text does not read as a span its order is not judged.
template <typename Name>
void ColumnsInSpanOrder(const std::vector<DrawnLabel>& drawn, const std::vector<std::pair<double, double>>& depthsOf,
                        const std::vector<std::pair<int, int>>& readAs,
                        const std::vector<CSideViewTellsJudge::Span>& spans, const Name& name,
                        std::vector<CSideViewTellsJudge::Fault>& faults)
{
    using Judge = CSideViewTellsJudge;
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = 0; b < drawn.size(); ++b) {
            const CRect &above = drawn[a].ink, &below = drawn[b].ink;
            if (!drawn[a].onLeader || !drawn[b].onLeader || depthsOf[a].first > depthsOf[a].second ||
                depthsOf[b].first > depthsOf[b].second)
                continue;
            if (above.top >= below.top || above.right <= below.left || below.right <= above.left) continue;
            // b's span ends above where a's begins.
            if (depthsOf[b].second > depthsOf[a].first + 1e-9 || depthsOf[a] == depthsOf[b]) continue;
            faults.push_back(Judge::Fault{Judge::Kind::OutOfOrder, KindOfLabel(drawn[a], readAs[a], spans),
                                          name(drawn[a]) + " stands above " + name(drawn[b]) +
                                              " in one column, but its span lies below that one's"});
        }
}

// Every two leaders that a reader cannot tell apart along their length, or that touch.
template <typename Name>
void LeadersFollowed(const std::vector<DrawnLabel>& drawn, const std::vector<std::pair<int, int>>& readAs,
                     const std::vector<CSideViewTellsJudge::Span>& spans, const Name& name,
                     std::vector<CSideViewTellsJudge::Fault>& faults)
{
    using Judge = CSideViewTellsJudge;
    for (size_t a = 0; a < drawn.size(); ++a) {
        if (!drawn[a].onLeader) continue;
        const LeaderPath pa = PathOf(drawn[a].leader), restOfA = WithoutLast(pa, Judge::kLeaderEnd);
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            if (!drawn[b].onLeader) continue;
            if (readAs[a].first <= readAs[a].second && readAs[a] == readAs[b]) continue;
            const LeaderPath pb = PathOf(drawn[b].leader);
            const double whole = DistanceBetween(pa, pb);
            const double along =
                std::min(DistanceBetween(restOfA, pb), DistanceBetween(pa, WithoutLast(pb, Judge::kLeaderEnd)));
            if (whole >= 1 && along >= Judge::kLeaderGap) continue;
            char nearest[32];
            std::snprintf(nearest, sizeof nearest, "%.1f", along);
            const std::string how = whole < 1 ? std::string("touch")
                                              : "come " + std::string(nearest) + " units apart before their last " +
                                                    std::to_string(Judge::kLeaderEnd);
            faults.push_back(Judge::Fault{Judge::Kind::LeaderHardToFollow, KindOfLabel(drawn[a], readAs[a], spans),
                                          name(drawn[a]) + " and " + name(drawn[b]) + ": their leaders " + how});
        }
    }
}

// A line the side view draws, as a reader names it.
std::string LineName(const RecordedDrawCall& c, const CPoint& a, const CPoint& b, const Outline& o,
                     const std::vector<CPaintedPaneJudge::Face>& faces)
{
    const std::string at = " (" + std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," +
                           std::to_string(b.y) + ")";
    for (const CPaintedPaneJudge::Face& f : faces) {
        const bool level = f.from.y == f.to.y && a.y == f.from.y && b.y == f.from.y &&
                           std::min(a.x, b.x) >= std::min(f.from.x, f.to.x) &&
                           std::max(a.x, b.x) <= std::max(f.from.x, f.to.x);
        const bool upright = f.from.x == f.to.x && a.x == f.from.x && b.x == f.from.x &&
                             std::min(a.y, b.y) >= std::min(f.from.y, f.to.y) &&
                             std::max(a.y, b.y) <= std::max(f.from.y, f.to.y);
        if (level || upright) return f.name + at;
    }
    const bool inside = std::min(a.x, b.x) >= o.left && std::max(a.x, b.x) <= o.right && std::min(a.y, b.y) >= o.top &&
                        std::max(a.y, b.y) <= o.bottom;
    if (a.y == b.y) return (inside ? "the section line" : "the extension line") + at;
    if (a.x == b.x) return (inside ? "the section line" : "the dimension line") + at;
    return (c.op == AfxDrawCall::Polyline ? "the polyline" : "the line") + at;
}

// Every leader that runs along a line the side view draws, too near to be told from it: the line
// it runs along furthest.
template <typename Name>
void LeadersBesideLines(const std::vector<DrawnLabel>& drawn, const std::vector<RecordedDrawCall>& calls,
                        const std::vector<std::pair<int, int>>& readAs,
                        const std::vector<CSideViewTellsJudge::Span>& spans, const Outline& o, const CRect& pane,
                        int titleTop, const Name& name, std::vector<CSideViewTellsJudge::Fault>& faults)
{
    using Judge = CSideViewTellsJudge;
    std::vector<bool> leader(calls.size());
    for (const DrawnLabel& d : drawn)
        for (size_t k : d.drawnBy) leader[k] = true;
    const auto faces = CPaintedPaneJudge::FacesOf(calls, pane);
    for (size_t a = 0; a < drawn.size(); ++a) {
        if (!drawn[a].onLeader) continue;
        const LeaderPath path = PathOf(drawn[a].leader), shortOfEnd = WithoutLast(path, Judge::kLeaderEnd);
        const PathPoint end = path.back();
        // The line it runs along furthest.
        double longest = Judge::kLineRun;
        std::string along;
        for (size_t i = 0; i < calls.size(); ++i) {
            const RecordedDrawCall& c = calls[i];
            if (leader[i] || (c.op != AfxDrawCall::Line && c.op != AfxDrawCall::Polyline)) continue;
            for (size_t k = 0; k + 1 < c.points.size(); ++k) {
                const CPoint &p = c.points[k], &q = c.points[k + 1];
                // The plan's lines lie above the side view's title.
                if (std::min(p.y, q.y) < titleTop) continue;
                const PathPoint from{double(p.x), double(p.y)}, to{double(q.x), double(q.y)};
                // Ending nearer it than the gap, the leader reads as meeting it there.
                const bool endsOnIt = SquaredDistanceToSegment(end.x, end.y, from.x, from.y, to.x, to.y) <
                                      Judge::kLeaderGap * Judge::kLeaderGap;
                const double run =
                    LengthAlong(endsOnIt ? shortOfEnd : path, from, to, Judge::kLeaderGap, Judge::kAlongSlope);
                if (run <= longest) continue;
                longest = run;
                along = LineName(c, p, q, o, faces);
            }
        }
        if (along.empty()) continue;
        char units[32];
        std::snprintf(units, sizeof units, "%.0f", longest);
        faults.push_back(Judge::Fault{Judge::Kind::LeaderHardToFollow, KindOfLabel(drawn[a], readAs[a], spans),
                                      name(drawn[a]) + ": its leader runs " + units + " units along " + along +
                                          " nearer than " + std::to_string(Judge::kLeaderGap)});
    }
}

}  // namespace

const char* CSideViewTellsJudge::NameOf(Kind kind)
{
    switch (kind) {
    case Kind::Missing: return "missing";
    case Kind::Misread: return "misread";
    case Kind::ShortRunForm: return "run label not whole";
    case Kind::RunUnmarked: return "run boundary unmarked";
    case Kind::Unknown: return "names no span";
    case Kind::LeaderHardToFollow: return "leader hard to follow";
    case Kind::OutOfOrder: return "column out of span order";
    }
    return "?";
}

std::vector<CSideViewTellsJudge::Span> CSideViewTellsJudge::SpansOf(const std::vector<RecordedDrawCall>& calls,
                                                                    const CRect& pane)
{
    const Outline o = OutlineOf(calls, pane);
    const int count = std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames);
    if (!o.found || count == 0) return {};
    double spread = 0;
    const double s = ScaleOf(o, &spread);
    if (!(s > 0)) return {};
    const double Ht = g_DesignConditions.topDepth, H = g_DesignConditions.shaftDepth;
    const ExtensionRows drawn = ExtensionRowsOf(calls, o);
    // The plate bands: consecutive sections of one plate as one.
    struct Band {
        int plate;
        double length;
    };
    std::vector<Band> bands;
    for (int i = 0; i < count; ++i) {
        const double length = g_OuterFrames[i].zBottom - SectionTop(g_OuterFrames, i, Ht);
        if (!bands.empty() && bands.back().plate == g_OuterFrames[i].linerPlate) bands.back().length += length;
        else bands.push_back(Band{g_OuterFrames[i].linerPlate, length});
    }
    std::vector<Span> spans;
    // The last span added lies from depth upper to lower (m), its middle at `middle` units down
    // the pane, or as far as `off` either way of it at another scale the outline allows.
    auto lies = [&spans](double upper, double lower, double middle, double off = 0) {
        Span& span = spans.back();
        span.upper = upper;
        span.lower = lower;
        SetRows(span, middle, off);
    };
    const long long topMm = Mm(Ht);
    if (!(bands.size() == 1 && topMm == 0)) {
        spans.push_back(Span{"the total depth", WholeMmText((Ht + H) * 1000), o.ground, o.bottom, kDepthColumn, {}, "total depth"});
        lies(0, Ht + H, o.ground + (Ht + H) * s / 2);
    }
    if (topMm > 0) {
        spans.push_back(Span{"the span from the ground to the shaft's top", WholeMmText(Ht * 1000), o.ground, o.top,
                             kDepthColumn, {}, "top off the ground"});
        lies(0, Ht, o.ground + Ht * s / 2);
    }
    if (topMm < 0) {
        spans.push_back(Span{"the span from the shaft's top down to the ground", WholeMmText(std::fabs(Ht) * 1000),
                             o.top, o.ground, kDepthColumn, {}, "top off the ground"});
        lies(Ht, 0, o.ground + Ht * s / 2);
    }
    // Each boundary where its extension line is drawn near its depth at the scale, as the
    // supports are read: a reader measures a band from the ground, not from the band above.
    std::vector<double> lowers, exact;
    double lower = Ht;
    for (size_t j = 0; j + 1 < bands.size(); ++j) {
        lower += bands[j].length;
        lowers.push_back(lower);
    }
    double bandsSpread = spread;
    const double bandsScale =
        BandsScale(drawn.left, drawn.twiceOnAnEnd, lowers, o.ground, o.top, o.bottom, s, &bandsSpread);
    for (const double z : lowers) exact.push_back(o.ground + z * bandsScale);
    const std::vector<int> boundaries =
        BoundariesRead(drawn.left, drawn.twiceOnAnEnd, exact, o.top, o.bottom, o.ground);
    int y = o.top;
    double depth = Ht;
    for (size_t j = 0; j < bands.size(); ++j) {
        const int next = j + 1 == bands.size() ? o.bottom : std::max(boundaries[j], y);
        const std::string band = "band " + std::to_string(j + 1) + "'s ";
        // Its middle by its depths: its upper line stands on the row its depth truncates to. At
        // another scale the outline allows the middle lies off by as much as its depth times the
        // scale's spread.
        const double middle = o.ground + (depth + bands[j].length / 2) * bandsScale;
        const double off = std::fabs(depth + bands[j].length / 2) * bandsSpread;
        spans.push_back(Span{band + "length", WholeMmText(bands[j].length * 1000), y, next, kDepthColumn, {int(j + 1)},
                             "length"});
        lies(depth, depth + bands[j].length, middle, off);
        spans.push_back(Span{band + "plate thickness", ThicknessText(bands[j].plate), y, next, kDepthColumn, {},
                             "thickness"});
        lies(depth, depth + bands[j].length, middle, off);
        y = next;
        depth += bands[j].length;
    }
    // The supports of a shaft with vertical beams, as its last construction step holds them.
    const bool beams = g_VerticalBeamsPerSide > 0 &&
                       (g_ShaftShape == ShaftShape::Oval || g_ShaftShape == ShaftShape::Rectangular);
    if (!beams) return spans;
    struct Level {
        double depth;
        int y;
        double at;  // where the scale worked out puts it
    };
    std::vector<Level> levels;
    const int rows = std::clamp(g_StrutDepthCount, 0, (int)kMaxStrutDepths);
    const int steps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    const bool topLevel = steps > 0 && g_VerticalBeamResults[steps - 1].hasTopOverhang;
    if (topLevel) levels.push_back(Level{Ht, o.top, double(o.top)});
    bool installed = false;
    int lastAtEnd = 0;
    std::vector<size_t> read;  // the levels read off the lines, in their order
    for (int k = 0; k < rows && steps > 0; ++k) {
        if (!g_ConstructionSteps[steps - 1].installed[k]) continue;
        installed = true;
        const double depth = g_StrutDepths[k].depth;
        lastAtEnd = Mm(depth) == topMm ? 1 : Mm(depth) == Mm(H) + topMm ? -1 : 0;
        // Levelling concrete is drawn up from the bottom line by a whole number of units.
        const double at = g_StrutDepths[k].kind == SupportKind::LevellingConcrete
                              ? o.bottom - Units((Ht + H - depth) * s) + 0.5
                              : o.ground + depth * s;
        // A support at the depth of the one before shares its line.
        if (levels.empty() || Mm(depth) != Mm(levels.back().depth)) read.push_back(levels.size());
        levels.push_back(Level{depth, Units(at), at});
    }
    const bool bottomLevel = !installed || lastAtEnd == 0;
    if (bottomLevel) levels.push_back(Level{Ht + H, o.bottom, double(o.bottom)});
    // Each level draws one extension line, so two lines on one row are two supports' (closer
    // than a row) and a line one support stands on is no other's; the ground line is none's.
    // The scale worked out is off by a fraction of a unit over a deep shaft, so that the line
    // nearest a support's depth may be its neighbour's: the supports are read off the lines in
    // their order, each on a line within kBoundaryReach of where the scale puts it, nearest
    // their depths in all; a support finding no line stands where the scale puts it.
    std::vector<int> lines(drawn.right);
    std::sort(lines.begin(), lines.end());
    auto drop = [&lines](int y) {
        const auto it = std::find(lines.begin(), lines.end(), y);
        if (it != lines.end()) lines.erase(it);
    };
    drop(o.ground);
    if (topLevel) drop(o.top);
    if (bottomLevel) drop(o.bottom);
    const size_t n = read.size(), m = lines.size();
    const double unread = 1e3;  // more than any support's distance from a line within reach
    std::vector<std::vector<double>> best(n + 1, std::vector<double>(m + 1, 0));
    for (size_t i = 1; i <= n; ++i) best[i][0] = best[i - 1][0] + unread;
    auto cost = [&](size_t i, size_t j) {
        const Level& l = levels[read[i]];
        return std::abs(lines[j] - Units(l.at)) > kBoundaryReach ? unread : std::fabs(lines[j] + 0.5 - l.at);
    };
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            best[i][j] = std::min({best[i][j - 1], best[i - 1][j] + unread, best[i - 1][j - 1] + cost(i - 1, j - 1)});
    std::vector<int> taken;  // the lines the supports stand on
    for (size_t i = n, j = m; i > 0;) {
        if (j > 0 && best[i][j] == best[i][j - 1]) {
            --j;
        } else if (j > 0 && cost(i - 1, j - 1) < unread && best[i][j] == best[i - 1][j - 1] + cost(i - 1, j - 1)) {
            levels[read[i - 1]].y = lines[j - 1];
            taken.push_back(lines[--j]);
            --i;
        } else {
            --i;
        }
    }
    for (const int y : taken) drop(y);
    for (size_t k = 1; k < levels.size(); ++k) {
        if (Mm(levels[k].depth) == Mm(levels[k - 1].depth)) levels[k].y = levels[k - 1].y;
        levels[k].y = std::max(levels[k].y, levels[k - 1].y);
    }
    // Two supports less than a row apart drawn on lines a row apart: the scale worked out may
    // put both nearer the lower line, but the line drawn a row above it is the upper one's,
    // which no other support reads (not the ground line, which runs on across the pane).
    for (size_t k = levels.size(); k-- > 1;) {
        Level &upper = levels[k - 1], &lower = levels[k];
        const int above = lower.y - 1;
        if (upper.y != lower.y || Mm(lower.depth - upper.depth) == 0 || std::abs(above - Units(upper.at)) > kBoundaryReach)
            continue;
        if (std::find(drawn.fromTheShaft.begin(), drawn.fromTheShaft.end(), above) == drawn.fromTheShaft.end()) continue;
        if (std::find(lines.begin(), lines.end(), above) == lines.end()) continue;
        if (above < (k >= 2 ? levels[k - 2].y + 1 : o.ground)) continue;
        upper.y = above;
    }
    for (size_t i = 1; i < levels.size(); ++i) {
        const double span = levels[i].depth - levels[i - 1].depth;
        if (Mm(std::fabs(span)) == 0) continue;
        spans.push_back(Span{"the distance between supports " + std::to_string(i) + " and " + std::to_string(i + 1),
                             WholeMmText(span * 1000), std::min(levels[i - 1].y, levels[i].y),
                             std::max(levels[i - 1].y, levels[i].y), kSupportColumn, {},
                             "support distance"});
        lies(std::min(levels[i - 1].depth, levels[i].depth), std::max(levels[i - 1].depth, levels[i].depth),
             spans.back().from + std::fabs(span) * s / 2, std::fabs(span) * spread / 2);
    }
    return spans;
}

std::vector<CSideViewTellsJudge::Fault> CSideViewTellsJudge::Faults(const std::vector<RecordedDrawCall>& calls,
                                                                    const CRect& pane) const
{
    const std::vector<Span> spans = SpansOf(calls, pane);
    if (spans.empty()) return {};
    const Outline o = OutlineOf(calls, pane);
    double spread = 0;
    const double scale = ScaleOf(o, &spread);
    // The side view's texts: from its title down, and above it those on a leader ending in the
    // side view (a column of callouts beside the plan); a text above the title on no such leader
    // is the plan's.
    std::vector<DrawnLabel> drawn;
    int titleTop = pane.top;
    for (const RecordedDrawCall& c : calls)
        if (c.op == AfxDrawCall::Text && !c.points.empty() && Trimmed(c.text) == "側面図") titleTop = m_read(c).box.top;
    for (size_t i = 0; i < calls.size(); ++i) {
        const RecordedDrawCall& c = calls[i];
        if (c.op != AfxDrawCall::Text || c.points.empty()) continue;
        const CString text = Trimmed(c.text);
        if (text.IsEmpty() || IsTitle(text)) continue;
        const DrawnText t = m_read(c);
        if (t.box.IsRectEmpty()) continue;
        DrawnLabel label{i, text, t.box, false, CPoint(), {}, {}, {}};
        label.onLeader = LeaderOf(calls, i, t.box, t.upright, &label.leader, &label.drawnBy);
        if (label.onLeader) label.leaderEnd = label.leader.back();
        if (t.box.top < titleTop) {
            const bool intoTheSideView = label.onLeader && label.leaderEnd.y >= std::min(o.top, o.ground) &&
                                         label.leaderEnd.y <= o.bottom;
            if (!intoTheSideView) continue;
            label.crosses = LeaderCrossing(label.leader, o, i, calls, m_read);
        }
        drawn.push_back(label);
    }

    std::vector<Fault> faults;
    auto name = [](const DrawnLabel& d) {
        return "\"" + Utf8(d.text) + "\" (ink " + std::to_string(d.ink.left) + "," + std::to_string(d.ink.top) + "-" +
               std::to_string(d.ink.right) + "," + std::to_string(d.ink.bottom) +
               (d.onLeader ? ", on a leader ending at " + std::to_string(d.leaderEnd.x) + "," +
                                 std::to_string(d.leaderEnd.y)
                           : std::string()) +
               ")";
    };
    // How the label reads against a span: empty when as its own.
    auto verdict = [&](const DrawnLabel& d, const Span& own) -> std::string {
        if (!d.crosses.empty()) return "its leader from above the side view's title crosses " + d.crosses;
        int at = 0, distance = 0;
        if (d.onLeader) {
            at = d.leaderEnd.y;
            distance = DistanceTo(at, own.from, own.to);
            if (distance > 0) return "its leader ends " + std::to_string(distance) + " units outside it";
            // A span thinner than two rows shares each of its rows with a neighbour span: a leader
            // ending on the row its middle falls on reads as its own there.
            if (own.to - own.from < 2 && (at == own.row || at == own.rowToo)) return {};
        } else {
            const int from = d.ink.top, to = d.ink.bottom - 1;
            if (from < own.from - kSlack || to > own.to + kSlack)
                return "its ink along the depth " + Range(from, to) + " is not within it";
            if (own.from >= o.top && from < o.top) return "its ink reaches past the shaft's top";
            if (to > o.bottom) return "its ink reaches past the shaft's bottom line";
            at = (from + to) / 2;
            distance = DistanceTo(at, own.from, own.to);
        }
        for (const Span& other : spans) {
            if (other.family != own.family || (other.to > own.from && other.from < own.to)) continue;
            // A span lying within its depths is part of it (a band of the total depth), also
            // where the band, thinner than a row, is drawn on the row its end shares.
            if (other.upper >= own.upper - 1e-9 && other.lower <= own.lower + 1e-9) continue;
            if (other.from == own.from && other.to == own.to) continue;
            if (DistanceTo(at, other.from, other.to) <= distance)
                return std::string(d.onLeader ? "its leader ends" : "its middle stands") + " as near " + other.what +
                       " (" + Range(other.from, other.to) + ")";
        }
        return {};
    };
    auto describe = [](const Span& s) { return s.what + " (depth " + Range(s.from, s.to) + ")"; };

    // Which drawn label may serve which span, then each span its own label.
    std::vector<std::vector<size_t>> servedBy(spans.size());
    std::vector<bool> readsAsOneOfItsText(drawn.size()), namesASpan(drawn.size());
    for (size_t d = 0; d < drawn.size(); ++d)
        for (size_t e = 0; e < spans.size(); ++e) {
            if (spans[e].text != drawn[d].text) continue;
            namesASpan[d] = true;
            if (verdict(drawn[d], spans[e]).empty()) servedBy[e].push_back(d), readsAsOneOfItsText[d] = true;
        }
    std::vector<int> spanOf(drawn.size(), -1);
    std::vector<bool> served(spans.size());
    std::function<bool(size_t, std::vector<bool>&)> match = [&](size_t e, std::vector<bool>& tried) {
        for (size_t d : servedBy[e]) {
            if (tried[d]) continue;
            tried[d] = true;
            if (spanOf[d] < 0 || match(size_t(spanOf[d]), tried)) {
                spanOf[d] = int(e);
                return true;
            }
        }
        return false;
    };
    for (size_t e = 0; e < spans.size(); ++e) {
        std::vector<bool> tried(drawn.size());
        served[e] = match(e, tried);
    }
    // Two texts alike on leaders that each read as either's span are told apart by their order
    // alone: a reader takes the upper for the upper span. The matching above pairs them either way.
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = 0; b < drawn.size(); ++b) {
            if (spanOf[a] < 0 || spanOf[b] < 0 || drawn[a].text != drawn[b].text || !drawn[a].onLeader ||
                !drawn[b].onLeader || drawn[a].ink.top >= drawn[b].ink.top)
                continue;
            const size_t ea = size_t(spanOf[a]), eb = size_t(spanOf[b]);
            auto serves = [&servedBy](size_t e, size_t d) {
                return std::find(servedBy[e].begin(), servedBy[e].end(), d) != servedBy[e].end();
            };
            if (spans[ea].upper > spans[eb].upper && serves(eb, a) && serves(ea, b)) std::swap(spanOf[a], spanOf[b]);
        }
    // The span each label reads as, where it reads as one: its rows, and its depths (m).
    std::vector<std::pair<int, int>> readAs(drawn.size(), {0, -1});
    std::vector<std::pair<double, double>> depthsOf(drawn.size(), {0, -1});
    for (size_t d = 0; d < drawn.size(); ++d) {
        if (spanOf[d] < 0) continue;
        const Span& s = spans[size_t(spanOf[d])];
        readAs[d] = {s.from, s.to};
        depthsOf[d] = {s.upper, s.lower};
    }

    // Runs named once: every band of the run served, every boundary inside it marked.
    std::vector<Span> bandLengths;
    for (const Span& s : spans)
        if (!s.bands.empty()) bandLengths.push_back(s);
    for (size_t d = 0; d < drawn.size(); ++d) {
        long long each = 0, total = 0;
        int count = 0;
        if (!ReadRun(drawn[d].text, &each, &count, &total)) continue;
        namesASpan[d] = true;
        if (total < 0 || total != each * count) {
            faults.push_back(Fault{Kind::ShortRunForm, "run", name(drawn[d]) + ": a run's label reads whole, \"" +
                                                           std::to_string(each) + " @ " + std::to_string(count) +
                                                           " = " + std::to_string(each * count) + "\""});
            continue;
        }
        std::string why = "no run of " + std::to_string(count) + " bands " + std::to_string(each) + " long";
        for (size_t j = 0; j + count <= bandLengths.size(); ++j) {
            bool equal = true;
            for (size_t k = j; k < j + count; ++k) equal = equal && bandLengths[k].text == WholeMmText(double(each));
            if (!equal) continue;
            Span run{"the run of bands " + std::to_string(j + 1) + " to " + std::to_string(j + count),
                     drawn[d].text, bandLengths[j].from, bandLengths[j + count - 1].to, kDepthColumn, {}, "run"};
            // A run thinner than two rows shares them with its neighbours as a thin band does.
            const double runMiddle = bandLengths[j].upper + each * count * 0.001 / 2;
            SetRows(run, o.ground + runMiddle * scale, std::fabs(runMiddle) * spread);
            why = verdict(drawn[d], run);
            if (!why.empty()) {
                why = describe(run) + ": " + why;
                continue;
            }
            readsAsOneOfItsText[d] = true;
            readAs[d] = {run.from, run.to};
            depthsOf[d] = {bandLengths[j].upper, bandLengths[j + count - 1].lower};
            for (size_t k = j; k < j + count; ++k)
                for (size_t e = 0; e < spans.size(); ++e)
                    if (spans[e].what == bandLengths[k].what) served[e] = true;
            for (size_t k = j; k + 1 < j + count; ++k) {
                const int y = bandLengths[k].to;
                const bool marked = std::any_of(calls.begin(), calls.end(), [&](const RecordedDrawCall& c) {
                    return IsLine(c) && c.points[0].y == c.points[1].y && std::abs(c.points[0].y - y) <= 1 &&
                           (std::max(c.points[0].x, c.points[1].x) <= o.left ||
                            std::min(c.points[0].x, c.points[1].x) >= o.right);
                });
                if (!marked)
                    faults.push_back(Fault{Kind::RunUnmarked, "run", name(drawn[d]) + ": the boundary of band " +
                                                                  std::to_string(k + 1) + " and " +
                                                                  std::to_string(k + 2) + " at " + std::to_string(y) +
                                                                  " has no line"});
            }
            break;
        }
        if (!readsAsOneOfItsText[d]) faults.push_back(Fault{Kind::Misread, "run", name(drawn[d]) + ": " + why});
    }

    for (size_t d = 0; d < drawn.size(); ++d) {
        if (readsAsOneOfItsText[d]) continue;
        if (!namesASpan[d]) {
            faults.push_back(Fault{Kind::Unknown, "unknown", name(drawn[d]) + " names no span of the side view"});
            continue;
        }
        long long each = 0, total = 0;
        int count = 0;
        if (ReadRun(drawn[d].text, &each, &count, &total)) continue;
        // Against the span of its text it lies nearest.
        const Span* nearest = nullptr;
        int best = 0;
        const int at = drawn[d].onLeader ? drawn[d].leaderEnd.y : (drawn[d].ink.top + drawn[d].ink.bottom - 1) / 2;
        for (const Span& s : spans) {
            if (s.text != drawn[d].text) continue;
            const int distance = DistanceTo(at, s.from, s.to);
            if (!nearest || distance < best) nearest = &s, best = distance;
        }
        faults.push_back(Fault{Kind::Misread, nearest->kind, name(drawn[d]) + " for " + describe(*nearest) + ": " +
                                                  verdict(drawn[d], *nearest)});
    }
    ColumnsInSpanOrder(drawn, depthsOf, readAs, spans, name, faults);
    if (m_leaders != Leaders::NotJudged) LeadersFollowed(drawn, readAs, spans, name, faults);
    if (m_leaders == Leaders::Judged) LeadersBesideLines(drawn, calls, readAs, spans, o, pane, titleTop, name, faults);
    if (EveryLabelRequiredAt(pane))
        for (size_t e = 0; e < spans.size(); ++e)
            if (!served[e])
                faults.push_back(Fault{Kind::Missing, spans[e].kind, "\"" + Utf8(spans[e].text) + "\" for " + describe(spans[e]) +
                                                          " is not there, or reads as another span"});
    return faults;
}

std::vector<std::string> CSideViewTellsJudge::FaultLines(const std::vector<RecordedDrawCall>& calls,
                                                         const CRect& pane) const
{
    std::vector<std::string> lines;
    for (const Fault& f : Faults(calls, pane))
        lines.push_back(std::string(NameOf(f.kind)) + " " + f.label + ": " + f.text);
    return lines;
}

}  // namespace figure_testing
