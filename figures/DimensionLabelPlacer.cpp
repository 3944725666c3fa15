#include "figures/DimensionLabelPlacer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "figures/FigureDC.h"
#include "framework/core/FigureLabelRules.h"

namespace {

// How many steps of half a text height a label is moved along its line at most, each way:
// beyond the widest pane.
const int kMostStepsAlong = 512;
// How many text heights beyond an end a label on a leader goes at most.
const int kMostStepsBeyond = 12;
// How many rows farther out a label on a leader square to its line goes at most.
const int kMostRowsOut = 6;
// A label on a leader a row or more out from its line stands in the open: a reader takes it
// for the nearest line's. Where its middle stands farther from another chain's line than from
// its own by no more than this share of its own distance, he does not tell the two apart (up
// into a plan midway between the chains below and above it, a unit nearer its own), and the
// ink the screen paints stands a unit or so off the box measured here (a row out is some 16
// units). Its own chain's spans, on its line's straight, its leader tells apart.
const double kNearerByNoMoreThan = 1.0 / 16;
using Weight = DimensionLabelFaultWeight;

}  // namespace

CDimensionLabelPlacer::CDimensionLabelPlacer(const CFigureDC& dc, bool vertical, bool outside, CSize text,
                                             const TextEndToEnd& endToEnd, CPoint first, CPoint second,
                                             const DimensionLabelChain& chain)
    : m_dc(dc), m_dimensionLines(dc.DimensionLinesAbout(first, second)), m_vertical(vertical), m_outside(outside), m_cx(text.cx), m_cy(text.cy), m_chain(chain)
{
    const CPoint p = Turned(first), q = Turned(second);
    m_lo = std::min(p.x, q.x);
    m_hi = std::max(p.x, q.x);
    m_end = q.x;
    m_line = p.y;
    m_endToEnd = endToEnd;
    m_gap = std::max(1, m_cy / 4);
    m_sides[0] = m_line - m_cy - m_gap;
    m_sides[1] = m_line + m_gap;
    // A rotated label is placed by its lower end, half its length below the middle.
    m_centred = vertical ? (m_lo + m_hi) / 2 + m_cx / 2 - m_cx : (m_lo + m_hi) / 2 - m_cx / 2;
}

DimensionSpanEnds CDimensionLabelPlacer::EndsItStandsOver() const
{
    DimensionSpanEnds ends;
    ends.set = LongerThanItsSpan();
    ends.vertical = m_vertical;
    ends.across = m_line;
    ends.lo = m_lo;
    ends.hi = m_hi;
    return ends;
}

CPoint CDimensionLabelPlacer::Turned(CPoint p) const { return m_vertical ? Swapped(p) : p; }

CRect CDimensionLabelPlacer::Box(const Place& place) const
{
    return m_vertical ? CRect(place.across, place.along, place.across + m_cy, place.along + m_cx)
                      : CRect(place.along, place.across, place.along + m_cx, place.across + m_cy);
}

CDimensionLabelPlacer::Place CDimensionLabelPlacer::RulePlace() const
{
    if (m_outside) {
        // On an extension of the line beyond the second point, half a text height out.
        const int along = m_end + m_cy / 2;
        return OnLeader(along, m_sides[0], CPoint(m_end, m_line), CPoint(along + m_cx, m_line));
    }
    // The chain's previous label on the first side would stand too close to this one centred
    // there: this one goes to the other side. A flipped label is never followed by another,
    // so that labels alternate at most.
    const bool tooClose = m_chain.count > 0 && !m_chain.lastFlipped &&
                          TextTooClose(m_centred, 0, m_centred + m_cx, 1, m_chain.lastFrom, 0, m_chain.lastTo, 1, true,
                                       m_endToEnd.wanted, m_chain.lastEndToEnd.wanted, 0);
    return Along(m_centred, m_sides[tooClose ? 1 : 0]);
}

void CDimensionLabelPlacer::AddPlacesBesideTheLine(std::vector<Place>& places) const
{
    if (m_outside) return;
    const int ruleSide = places.front().across, otherSide = ruleSide == m_sides[0] ? m_sides[1] : m_sides[0];
    places.push_back(Along(m_centred, otherSide));
    // Ever further from the middle, a quarter of a text height clear of the span's ends, where
    // the span has room for that.
    const int first = m_lo + m_gap, last = m_hi - m_gap - m_cx, step = std::max(1, m_cy / 2);
    if (first > last) {
        // A label longer than its span: from a unit of white past either end, over the span and
        // on beyond the other end, where the first end is a face the label keeps clear of.
        for (int across : {ruleSide, otherSide}) {
            places.push_back(Along(m_lo + 1, across));
            places.push_back(Along(m_hi - 1 - m_cx, across));
        }
        return;
    }
    // A span wider than any pane (a stored length far beyond the shaft's) is stepped no farther
    // than a pane reaches: places beyond would stand outside it anyway.
    const int farthest = kMostStepsAlong * step;
    for (int across : {ruleSide, otherSide}) {
        for (int d = step; d <= farthest && (m_centred - d >= first || m_centred + d <= last); d += step) {
            if (m_centred - d >= first) places.push_back(Along(m_centred - d, across));
            if (m_centred + d <= last) places.push_back(Along(m_centred + d, across));
        }
        places.push_back(Along(first, across));
        places.push_back(Along(last, across));
    }
}

void CDimensionLabelPlacer::AddPlacesBeyondTheEnds(std::vector<Place>& places) const
{
    // On a leader continuing the line, half a text height beyond an end, then farther out.
    for (int step = 0; step < kMostStepsBeyond; ++step) AddPlacesBeyondTheEnds(places, m_cy / 2 + step * m_cy);
}

void CDimensionLabelPlacer::AddPlacesBeyondTheEnds(std::vector<Place>& places, int reach) const
{
    // A rotated label's ink keeps to the side its glyphs' tops face (left), its descent leaving
    // white on the right: left of its line the ink stands that much farther off the leader along
    // it, too far for a reader of the side view's depths to take the two for one (a span's
    // label past the bottom line reads as nothing's). There it stands right of the leader first.
    const bool inkFacingTheLeaderFirst = m_vertical && m_dc.MindsInkOffItsBox();
    const int sides[2] = {m_sides[inkFacingTheLeaderFirst ? 1 : 0], m_sides[inkFacingTheLeaderFirst ? 0 : 1]};
    for (const bool high : {true, false})
        for (int across : sides) places.push_back(BeyondAnEnd(high, reach, across));
}

void CDimensionLabelPlacer::AddPlacesJustBeyondTheEnds(std::vector<Place>& places) const
{
    // Nearer than half a text height, down to a unit of white: an end close to the pane's edge
    // (a short span at the top of the shaft, just beneath the frame's title row) may leave no
    // other place beside its own span that the edge does not cut.
    for (int reach = m_cy / 2 - 1; reach >= 1; --reach) AddPlacesBeyondTheEnds(places, reach);
}

void CDimensionLabelPlacer::AddPlacesBetweenTheStepsBeyond(std::vector<Place>& places) const
{
    // An outside label beyond a span of a unit or two (the struts' eccentricity in a small plan):
    // each step of a text height beyond may stand on the extension lines of the chains about its
    // end, a text's length or so away (the oval's end). A unit at a time over the first two steps
    // finds the room just past them, still beyond its second point, where a reader looks for it.
    // Where that side has none (the straight part's and the half circle's end lines both within
    // the steps, and past them the half circle's span nearer than its own), the room just past
    // the lines beyond its first point, where it still reads as its own.
    if (!m_outside) return;
    for (const bool beyondTheSecond : {true, false}) {
        const bool high = (m_end == m_hi) == beyondTheSecond;
        for (int reach = m_cy / 2 + 1; reach < m_cy / 2 + 2 * m_cy; ++reach) {
            if ((reach - m_cy / 2) % m_cy == 0) continue;
            for (int across : m_sides) places.push_back(BeyondAnEnd(high, reach, across));
        }
    }
}

void CDimensionLabelPlacer::AddPlacesPastTheExtensionLines(std::vector<Place>& places) const
{
    // A span too short for its label between its extension lines: just past their ends, where
    // they no longer bound it, a little aside either way (how far it may reach over an end:
    // ReachesOverTheEnds).
    if (m_outside || !WithoutWhiteBetweenItsEnds()) return;
    for (int out = 1; out <= m_cy / 2; ++out) {
        for (int shift = 0; shift <= m_cx / 4; ++shift) {
            for (int along : {m_centred - shift, m_centred + shift}) {
                places.push_back(Along(along, m_sides[0] - out));
                places.push_back(Along(along, m_sides[1] + out));
                if (shift == 0) break;
            }
        }
    }
}

void CDimensionLabelPlacer::AddPlacesOnSquareLeaders(std::vector<Place>& places, bool fromEnds) const
{
    // Where both ends are taken (a short span between two others of its chain): a row farther
    // out, on a leader square to the line from a point of the span.
    if (m_outside || m_hi - m_lo <= 2) return;
    const int mid = (m_lo + m_hi) / 2, step = std::max(1, m_cy / 2);
    for (int row = 1; row <= kMostRowsOut; ++row) {
        for (int side = 0; side < 2; ++side) {
            const int across = side == 0 ? m_sides[0] - row * (m_cy + m_gap) : m_sides[1] + row * (m_cy + m_gap);
            const int edge = side == 0 ? across + m_cy : across;
            // Most labels of a row meet their leader at the span's middle: whether it runs
            // through a text is asked once for each point it starts from.
            int askedAt = 0;
            bool asked = false, crosses = false;
            for (int d = 0; d <= m_cx; d += step) {
                for (int along : {mid - m_cx / 2 - d, mid - m_cx / 2 + d}) {
                    // The leader meets the label within its length from a point inside the
                    // span, the span's middle where the label reaches over it; fromEnds, where
                    // that leader runs through a text (a label beside the line), from the two
                    // ends of what label and span share instead.
                    const int low = std::max(along, m_lo) + 1, high = std::min(along + m_cx, m_hi) - 1;
                    if (low > high) continue;
                    const int at = std::clamp(mid, low, high);
                    if (!fromEnds) {
                        places.push_back(OnLeader(along, across, CPoint(at, m_line), CPoint(at, edge)));
                        continue;
                    }
                    if (!asked || askedAt != at) {
                        crosses = m_dc.CrossesText(Turned(CPoint(at, m_line)), Turned(CPoint(at, edge)));
                        asked = true;
                        askedAt = at;
                    }
                    if (!crosses) continue;
                    for (int end : {low, high})
                        if (end != at) places.push_back(OnLeader(along, across, CPoint(end, m_line), CPoint(end, edge)));
                }
            }
        }
    }
}

int CDimensionLabelPlacer::TextFaults(const CRect& box) const
{
    // Texts keep their distance (framework/core/FigureLabelRules.h). A text standing on the
    // label is too close to it as well: it weighs both.
    const CFigureDC::TextsNear near = m_dc.TextsAbout(box, !m_vertical, m_endToEnd);
    return Weight::kTextTooClose * near.tooClose + Weight::kCloserThanWanted * (near.closerThanWanted - near.tooClose) +
           Weight::kTextOn * near.on;
}

int CDimensionLabelPlacer::LineFaults(const CRect& box, int enough) const
{
    // Lines keep a unit of white from the label. A label longer than its span cannot help the
    // extension lines at its span's ends crossing it beside its line: those weigh once,
    // however many.
    CRect around(box);
    around.InflateRect(1, 1);
    const DimensionSpanEnds ends = EndsItStandsOver();
    int lines = 0, endLines = 0;
    auto weight = [&] {
        return Weight::kLineThrough * lines + (endLines > 0 ? Weight::kCrossedByItsEndLines : 0);
    };
    m_dc.AnyLineThrough(around, [&](POINT from, POINT to) {
        if (ends.IsEndLine(from, to)) ++endLines;
        else ++lines;
        return weight() >= enough;
    });
    return weight();
}

bool CDimensionLabelPlacer::CutByTheArea(const CRect& box) const
{
    const CRect& area = m_dc.LabelArea();
    return !area.IsRectEmpty() &&
           (box.left <= area.left || box.top <= area.top || box.right >= area.right || box.bottom >= area.bottom);
}

int CDimensionLabelPlacer::LeaderFaults(const Place& place) const
{
    if (!place.HasLeader()) return 0;
    const CPoint from = place.leaderFrom, to = place.leaderTo;
    int faults = m_dc.CrossesText(Turned(from), Turned(to)) ? Weight::kLeaderThroughText : 0;
    if (from.x == to.x) {
        // A leader square to the line crosses no other line and runs along none.
        const CPoint start(from.x, from.y + (to.y > from.y ? 1 : -1));
        if (m_dc.RunsAlongLine(Turned(start), Turned(to)) || m_dc.CrossesLine(Turned(start), Turned(to)))
            faults += Weight::kLeaderMeetsLine;
    }
    return faults;
}

bool CDimensionLabelPlacer::ReadsAsAnothers(const Place& place) const
{
    const CRect box = Box(place);
    const bool squareLeader = place.HasLeader() && place.leaderFrom.x == place.leaderTo.x;
    const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
    const double share = squareLeader ? kNearerByNoMoreThan : 0;
    if (m_dimensionLines.NearerAnother(x, y, share)) return true;
    // On a leader continuing its line beyond the span's ends it stands off its own line's
    // straight, often about as far from a line beside its end (a short span of the plan's chain
    // below the struts' eccentricity): its ink may stand half a unit off its box's middle across
    // its reading either way, and a digit's ink as much as a unit towards the glyphs' tops (the
    // box holds the descent below them), and where that brings it as near the other line it
    // reads as that one's.
    if (place.HasLeader() && !squareLeader) {
        for (double off : {-1.0, -0.5, 0.5})
            if (m_dimensionLines.NearerAnother(m_vertical ? x + off : x, m_vertical ? y : y + off, 0)) return true;
    }
    // Its ink may stand half a unit off its box's middle, either way as its first and last
    // glyphs have it: a box whose middle is within that of an end of its span may have its ink
    // on the next span's end, where it reads as that span's (on a leader square to the line
    // too: it rises from that end).
    const double middle = place.along + m_cx / 2.0;
    if (std::abs(middle - m_lo) <= 0.5 || std::abs(middle - m_hi) <= 0.5) {
        for (double half : {-0.5, 0.5})
            if (m_dimensionLines.NearerAnother(m_vertical ? x : x + half, m_vertical ? y + half : y, share, true))
                return true;
    }
    if (!place.HasLeader() || squareLeader) return false;
    const CPoint from = place.leaderFrom, to = place.leaderTo;
    // On a leader continuing its line past an end where a span of another chain ends as well and
    // runs on beside it (a band's past the shaft's top, where the span down from the ground
    // ends), its leader ends on that span's end as much as on its own.
    const int end = to.x <= m_lo ? m_lo : from.x >= m_hi ? m_hi : INT_MIN;
    if (end != INT_MIN && m_dimensionLines.AnotherEndsThereAndGoesOn(
                              Turned(CPoint(end, m_line)), Turned(CPoint(place.along + m_cx / 2, m_line))))
        return true;
    return (to.x > m_hi && m_dc.RunsAlongLine(Turned(CPoint(std::max(from.x, m_hi), m_line)), Turned(to))) ||
           (from.x < m_lo && m_dc.RunsAlongLine(Turned(from), Turned(CPoint(std::min(to.x, m_lo), m_line))));
}

bool CDimensionLabelPlacer::AcrossAFace(const Place& place) const
{
    // A leader over the wall on its own side into the shaft keeps its label on that side; one
    // over a second upright face (the centre line, the other wall) carries it across the shaft.
    return m_dc.MeetsFace(Box(place)) ||
           (place.HasLeader() && m_dc.FacesCrossed(Turned(place.leaderFrom), Turned(place.leaderTo), true) >= 2);
}

bool CDimensionLabelPlacer::BesideItPastAFlatFace(const Place& place) const
{
    // A label longer than a span of a unit or two beside it may stand wholly beyond its end:
    // past the ground or the shaft's top it reads as what stands above them.
    if (place.HasLeader()) return false;
    const int middle = place.along + m_cx / 2;
    if (middle >= m_lo && middle <= m_hi) return false;
    const CPoint from(middle < m_lo ? middle : m_hi, m_line), to(middle < m_lo ? m_lo : middle, m_line);
    return m_dc.FacesCrossed(Turned(from), Turned(to), false, false) > 0;
}

bool CDimensionLabelPlacer::PastAFace(const Place& place) const
{
    if (!place.HasLeader()) return BesideItPastAFlatFace(place);
    const CPoint from = Turned(place.leaderFrom), to = Turned(place.leaderTo);
    return m_dc.FacesCrossed(from, to, false) > 0 || m_dc.FacesCrossed(from, to, true) == 1;
}

bool CDimensionLabelPlacer::ReachesOverTheEnds(const Place& place) const
{
    if (place.HasLeader()) return false;
    // Beside the line the extension lines bound the span whether or not they reach as far out
    // as the label: it keeps a unit of white from each end.
    if (place.across >= m_sides[0] && place.across <= m_sides[1])
        return place.along - 1 < m_lo || place.along + m_cx + 1 > m_hi;
    // Farther out, past their ends, three quarters of it over its own span still read as that
    // span's and no other's; but not over the next span of its chain, whose label needs that
    // room.
    const int overLo = std::max(0, m_lo - place.along), overHi = std::max(0, place.along + m_cx - m_hi);
    if ((overLo > 0 && m_dc.RunsAlongLine(Turned(CPoint(m_lo - overLo, m_line)), Turned(CPoint(m_lo, m_line)))) ||
        (overHi > 0 && m_dc.RunsAlongLine(Turned(CPoint(m_hi, m_line)), Turned(CPoint(m_hi + overHi, m_line)))))
        return true;
    return 4 * (overLo + overHi) > m_cx;
}

int CDimensionLabelPlacer::Misread(const Place& place, int enough) const
{
    // A place that reads as another span's or is cut by the pane's edge is taken only where
    // every place is one of those: a label crowded beside its own span still says what it
    // measures, one beside another's or cut off says something else or nothing. The quickest
    // to tell first, the dimension lines about its middle last.
    int misread = CutByTheArea(Box(place)) ? Weight::kCut : 0;
    if (misread >= enough) return misread;
    if (ReadsAsAnothers(place)) misread += Weight::kMisread;
    if (misread >= enough) return misread;
    return misread + (AcrossAFace(place) ? Weight::kAcrossAFace : 0);
}

int CDimensionLabelPlacer::Faults(const Place& place, int enough) const
{
    // A label longer than its span that keeps by it reaches over the span's ends, and beside
    // its line the extension lines there cross it. Each is a fault, but the least of all
    // (DimensionLabelFaultWeight), so that such a label takes a clear place where there is
    // one, then one past the extension lines' ends, and else stays by its own span rather than
    // go where a text stands too close, a leader runs through a text or a face runs across it.
    const bool longer = LongerThanItsSpan();
    int score = PastAFace(place) ? Weight::kLeaderPastAFace : 0;
    if (ReachesOverTheEnds(place)) score += longer ? Weight::kLongerOverItsEnds : Weight::kOverTheEnds;
    // The quickest to count first, the lines, the most to count, last: a place whose faults so
    // far reach `enough` already loses whatever the others add.
    const CRect box = Box(place);
    if (score < enough) score += TextFaults(box);
    if (score < enough) score += LeaderFaults(place);
    if (score < enough) score += LineFaults(box, enough - score);
    return std::min(score, Weight::kMostFaults);
}

int CDimensionLabelPlacer::Seen(const Place& place) const
{
    // A label without a unit of white each side between its span's ends cannot help the
    // extension lines there crossing it beside its line.
    const CRect box = Box(place);
    CRect around(box);
    around.InflateRect(1, 1);
    DimensionSpanEnds ends = EndsItStandsOver();
    ends.set = WithoutWhiteBetweenItsEnds();
    int endLines = 0;
    const int lines = m_dc.LinesThrough(around, ends, endLines);
    int seen = Misread(place) + TextFaults(box) + Weight::kLineThrough * (lines - endLines);
    if (place.HasLeader() && m_dc.CrossesText(Turned(place.leaderFrom), Turned(place.leaderTo)))
        seen += Weight::kLeaderThroughText;
    // Beyond the ground or the shaft's top a label stands among what lies above them (the title,
    // the part above the ground), apart from its span, on a leader or beside its line. Below the bottom line nothing of the figure
    // lies: there a label on its line's leader stands alone at the end of its column and reads
    // as its span's, as a drawing puts a value too long for its span.
    if ((place.HasLeader() && m_dc.FacesCrossed(Turned(place.leaderFrom), Turned(place.leaderTo), false, false) > 0) ||
        BesideItPastAFlatFace(place))
        seen += Weight::kLeaderPastAFace;
    return seen;
}

bool CDimensionLabelPlacer::LeftOutAt(const Place& place, bool evenWhereItFits) const
{
    // One that just fits between the ends touches them beside its line and is put off it as a
    // longer one is; one without the room texts keep end to end each side there stands too close
    // to the labels beside the spans next to it as a longer one stands over them.
    if (!evenWhereItFits && m_hi - m_lo >= m_cx + 2 * m_endToEnd.least && !WithoutWhiteBetweenItsEnds()) return false;
    // Along the side view's depth, where the spans stand end to end (CFigureDC::MindInkOffItsBox).
    if (m_vertical && !place.HasLeader() && m_dc.MindsInkOffItsBox()) {
        const int first = place.along, last = place.along + m_cx - 1;
        if (first < m_lo - kReadAsItsOwnOver || last > m_hi + kReadAsItsOwnOver) return true;
        const bool pastAFace = (first < m_lo && m_dc.FlatFaceAtRows(first + 1, m_lo)) ||
                               (last > m_hi && m_dc.FlatFaceAtRows(m_hi, last - 1));
        if (pastAFace) return true;
    }
    // Nor does the centre line of the plan: drawn last, it breaks where a text stands (across the
    // side view it is a face as well, and a label across it is seen wrong there all the same).
    const CRect box = Box(place);
    const CFigureDC::TextsNear near = m_dc.TextsAbout(box, !m_vertical, m_endToEnd);
    const int closerThanWanted = near.closerThanWanted - near.tooClose;
    if (Seen(place) - Weight::kCloserThanWanted * closerThanWanted - Weight::kLineThrough * m_dc.LinesBreakingThrough(box) >
        0)
        return true;
    // Across the plan's chains the extension lines run from the outline down past the labels'
    // row: a label longer than its span cannot help touching its own at its ends, but where one
    // runs well inside it (a label pushed along its line off another's way) it reads as struck
    // through, and one that may give way does so rather than stand so.
    if (!m_vertical && WithoutWhiteBetweenItsEnds()) {
        CRect inner(box);
        inner.DeflateRect(3, 0);
        DimensionSpanEnds ends = EndsItStandsOver();
        ends.set = true;
        if (m_dc.EndLinesThrough(inner, ends) > 0) return true;
    }
    // A text's ink may stand a unit off its box's middle along its reading: beside a span of a
    // unit or two, a unit may carry it onto the next span's end, where it reads as that span's.
    if (place.HasLeader() || m_hi - m_lo < 1 || m_hi - m_lo > 2) return false;
    const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
    for (int unit : {-1, 1})
        if (m_dimensionLines.NearerAnother(m_vertical ? x : x + unit, m_vertical ? y + unit : y, 0))
            return true;
    return false;
}

CDimensionLabelPlacer::Place CDimensionLabelPlacer::Choose(int* seen) const
{
    if (seen) *seen = 0;
    std::vector<Place> places{RulePlace()};
    AddPlacesBesideTheLine(places);
    AddPlacesBeyondTheEnds(places);
    AddPlacesPastTheExtensionLines(places);
    AddPlacesOnSquareLeaders(places, false);
    AddPlacesJustBeyondTheEnds(places);
    AddPlacesBetweenTheStepsBeyond(places);
    // The first clear place; where none is (a crowded corner of a small pane), the one that
    // scores least, the earliest of equals. A place misread where a better one was found
    // cannot win: its faults are not counted. The square leaders from the ends of what label
    // and span share are made only where no other place is clear.
    //
    // In the plan, of places that score alike the first a reader sees nothing wrong with wins
    // over an earlier one he does: a joint mark's plate reaches past the plan's corner across
    // the short side's chain at a tall window's scale, and a label beside its line with the
    // plate's side through it scores as much as one on a leader across the plate's other side.
    // The side view keeps the earliest of equals.
    const bool seenBreaksTies = !m_dc.MindsInkOffItsBox();
    Place chosen = places.front();
    int fewest = -1, chosenSeen = -1;
    for (bool fromEnds : {false, true}) {
        if (fromEnds) {
            places.clear();
            AddPlacesOnSquareLeaders(places, true);
        }
        for (const Place& place : places) {
            const int misread = Misread(place, fewest < 0 ? INT_MAX : fewest);
            if (fewest >= 0 && misread >= fewest) continue;
            const int enough = fewest < 0 ? Weight::kMostFaults + 1 : fewest - misread + (seenBreaksTies ? 1 : 0);
            const int score = misread + Faults(place, enough);
            if (score == 0) return place;
            if (fewest < 0 || score < fewest) {
                chosen = place;
                fewest = score;
                chosenSeen = -1;
            } else if (seenBreaksTies && score == fewest && chosenSeen != 0) {
                if (chosenSeen < 0) chosenSeen = Seen(chosen);
                if (chosenSeen > 0 && Seen(place) == 0) {
                    chosen = place;
                    chosenSeen = 0;
                }
            }
        }
    }
    if (seen) *seen = Seen(chosen);
    return chosen;
}
