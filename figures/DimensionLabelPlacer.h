// Where the label of one dimension goes. The figure's rule gives it one place: centred beside
// its line, on the line's other side where the chain's previous label would stand too close
// to it, and an outside dimension's beyond its second point on a leader. The label stays there
// wherever nothing crosses or touches it. Only where something would, the other places a
// drawing puts a label are tried in turn (beside its line further along, the line's other
// side, beyond an end on a leader, just past the extension lines' ends over its own span, a
// row farther out on a leader square to the line, last beyond an end nearer than the rule's
// half text height), and the first clear one is taken; where
// none is clear, the one that scores least. Where a pane is too small for every label to stand
// clear, a label without a unit of white, or the room texts keep end to end, each side between
// its span's ends whose figure lets it give way (FigureDimension::
// mayGiveWay: a section's thickness, whose section the length beside it names; the span from
// the ground down to the shaft's top, which the total depth and the sections' lengths locate; a
// distance between two supports, whose levels the side view draws; a span of the plan's joint
// chains, whose joint the mark and extension lines locate; last, in a pane too short for the
// shaft, a section's length, whose extension lines stay drawn) gives way: it
// takes a clear place off its span where there is one (on a leader beyond an end, a row
// farther out), and where even its least-scoring place leaves it wrong as a reader sees it (a
// text too close or on it, a line through it, across a face, on a leader past the ground, the
// shaft's top, cut or misread) it is left out
// (LeftOutAt). One left out is better than one across a face or read as another's; a label
// that fits its span with that room, or may not give way, is never left out. A place whose middle stands as near another
// dimension's line as its own (on a leader a row or more out, a line off its own straight
// farther by a sixteenth of its own distance is as near; its ink may stand half a unit off its
// box, so a middle within that of its span's end is as near the next span's), or on a leader
// along another span's line, reads as that span's;
// it, and a place the pane's edge cuts, is taken only where every place is one of those. A label
// longer than its span cannot keep by it without reaching over the span's ends, nor beside its
// line without the extension lines there crossing it: those are its least faults, below a text
// too close, a leader through a text or a face across it (DimensionLabelFaultWeight: both
// together weigh as much as one of those, and the places by its span are tried first).
//
// Every rule of the choice lives in Misread and Faults: what counts against a place; how much
// each fault weighs lives in DimensionLabelFaultWeight. The candidates only say where a label
// could stand. How this differs from the report figures' placement, and why:
// framework/core/FigureLabelRules.h.
//
// Everything is worked out as for a horizontal dimension: along runs with the line, across
// away from it. A vertical dimension's label is rotated text that reads upwards; its box has
// the two exchanged (Box).
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "figures/DimensionLinesAbout.h"
#include "framework/core/FigureLabelRules.h"
#include "framework/ui/WinTypes.h"

class CFigureDC;

// Exchanges x and y: a vertical dimension (and a sideways H-section) is worked out as its
// horizontal twin and turned back when drawn.
inline CPoint Swapped(POINT p) { return CPoint(p.y, p.x); }

// What each fault of a label's place weighs: a place scores the sum of its faults' weights, the
// first place that scores nothing is taken, and where none does the one that scores least, the
// earliest tried of equals (in the plan, the first of equals a reader sees nothing wrong with,
// CDimensionLabelPlacer::Seen, where the earliest is seen wrong). The order, least first:
//   1      a label longer than its span keeps by it: it reaches over the span's ends; the
//          extension lines at those ends cross it beside its line (once, however many); a
//          text end to end closer than the two want, yet as far as they need (each:
//          framework/core/FigureLabelRules.h, TextEndToEnd);
//   2      a line through the label; its leader through a text; a leader square to the line
//          across or along a line; a label that fits its span reaching over its ends;
//   3      its leader carries it past the ground, the shaft's top or its bottom line
//          (CFigureDC::KeepOffFace), off its own stretch, or over the wall on its own side into
//          the shaft: a label longer than its span stays by it rather, and one that cannot (a
//          part above the shaft's top shorter than half of it, a column of short sections in a
//          small pane) stands there before it stands on a text or too close to one;
//   4      a text too close to the label (each); one standing on it is too close as well and
//          weighs this again: 8;
//   32768  the label runs across a face of the shaft, or its leader across two upright faces
//          (a wall and the centre line, both walls): it reads as the other side's;
//   65536  the place reads as another span's; the pane's edge cuts it (each). A label takes a
//          place across a face before one cut by the pane's edge or beside another span: a
//          face across it still leaves it its own; a place misread or cut does not.
// Every weight below 32768 adds up to at most kMostFaults: a score of faults stops there.
// The weights add up: both least faults together weigh as much as one line through the label or
// a leader through a text, and two of those as much as a text too close. A label longer than its span
// with both least faults keeps by its span rather than take a place beyond an end where a line
// or a text meets its leader or it only because the places by its span are tried first.
// What a reader sees wrong with a place (CDimensionLabelPlacer::Seen) weighs its faults alike.
struct DimensionLabelFaultWeight {
    static constexpr int kLongerOverItsEnds = 1;
    static constexpr int kCrossedByItsEndLines = 1;
    static constexpr int kCloserThanWanted = 1;
    static constexpr int kLineThrough = 2;
    static constexpr int kLeaderThroughText = 2;
    static constexpr int kLeaderMeetsLine = 2;
    static constexpr int kOverTheEnds = 2;
    static constexpr int kTextOn = 4;
    static constexpr int kTextTooClose = 4;
    static constexpr int kMisread = 1 << 16;
    static constexpr int kCut = 1 << 16;
    static constexpr int kAcrossAFace = 1 << 15;
    static constexpr int kLeaderPastAFace = 3;
    // Where a score of faults stops: below a place misread or cut.
    static constexpr int kMostFaults = kAcrossAFace - 1;
};

// A label of length `length` over the span lo..hi along its line: longer than the span, it
// reaches over the span's ends wherever it keeps by it.
inline bool LongerThanItsSpan(int length, int lo, int hi) { return length > hi - lo; }
// Without a unit of white each side between the span's ends, its extension lines touch it
// beside its line.
inline bool WithoutWhiteBetweenItsEnds(int length, int lo, int hi) { return hi - lo < length + 2; }

// What the placer remembers of the chain's previous label, for the rule's place of the next.
struct DimensionLabelChain {
    int count = 0;         // labels placed since the chain began
    int lastFrom = 0;      // the previous label's extent along its line
    int lastTo = 0;
    TextEndToEnd lastEndToEnd;
    bool lastFlipped = false;  // it stands on the other side of its line
};

// The ends of a dimension's span: where its extension lines stand along the line (lo, hi) and
// the straight the line stands on (across), worked out as for a horizontal dimension. A line
// square to the dimension line at one of the ends and across that straight is an extension
// line there (the span's own, or another chain's at the same end). A label longer than its
// span crosses them wherever it keeps by its span: the least of its faults.
struct DimensionSpanEnds {
    bool set = false;
    bool vertical = false;
    int across = 0, lo = 0, hi = 0;
    bool IsEndLine(POINT from, POINT to) const
    {
        if (!set) return false;
        const CPoint a = vertical ? Swapped(from) : CPoint(from), b = vertical ? Swapped(to) : CPoint(to);
        return a.x == b.x && (a.x == lo || a.x == hi) && std::min(a.y, b.y) <= across && across <= std::max(a.y, b.y);
    }
};

class CDimensionLabelPlacer {
public:
    // One place a label may take: where its box starts along and across the line, and the
    // leader joining it to the line (none where from equals to).
    struct Place {
        int along = 0;
        int across = 0;
        CPoint leaderFrom, leaderTo;
        bool HasLeader() const { return leaderFrom != leaderTo; }
    };

    // The label of text size `text` (upright: cx along its reading, cy across) for a line from
    // `first` to `second` (device units, as drawn), keeping endToEnd from texts end to end
    // (CFigureDC::EndToEndRoom); `outside`: the label goes beyond the second point. dc answers
    // what is drawn so far.
    CDimensionLabelPlacer(const CFigureDC& dc, bool vertical, bool outside, CSize text, const TextEndToEnd& endToEnd,
                          CPoint first, CPoint second, const DimensionLabelChain& chain);

    // The place to draw the label at; with seen, what a reader sees wrong with it there (Seen).
    Place Choose(int* seen = nullptr) const;
    // The label's box at a place, in device units.
    CRect Box(const Place& place) const;
    // A point of the horizontal frame in device units.
    CPoint Turned(CPoint p) const;
    // The span's ends where the label is longer than its span; none else.
    DimensionSpanEnds EndsItStandsOver() const;
    // Whether the label at place stands on the other side of its line from the rule's first side.
    bool IsFlipped(const Place& place) const { return place.across == m_sides[1]; }
    // Whether the label gives way at place and is left out: it has no unit of white, or less
    // than the room texts keep end to end, each side between its span's ends (the thickness of
    // a section about as long as its text) and a reader would see it wrong there; the plan's
    // centre line through it does not count, which breaks for it.
    // Texts end to end closer than they want yet as far as they need do not count here.
    // Along the side view's depth, an upright label on no leader reaching more than
    // kReadAsItsOwnOver past an end of its span stands beside the next span as much as its own,
    // and one reaching past the shaft's top or bottom line beside what lies beyond it: it gives
    // way too. evenWhereItFits: one that fits its span gives way as well wherever a reader would
    // see it wrong (lines drawn across its whole stretch before it, a column's leaders).
    bool LeftOutAt(const Place& place, bool evenWhereItFits = false) const;
    static constexpr int kReadAsItsOwnOver = 2;

private:
    // What counts against a place: whether the place reads as another span's or is cut off (a
    // weight above any count of faults), and the faults of a place, each counted in full while
    // it stays under `enough` (a place scoring that much already loses: what it adds is not
    // looked for).
    int Misread(const Place& place, int enough = INT_MAX) const;
    int Faults(const Place& place, int enough) const;
    // Of the faults of a place, those a reader sees: it reads as another span's or is cut off,
    // a text stands on it or too close, a line runs through it (but the extension lines at the
    // ends of a span without a unit of white each side for it), its leader through a text or
    // past the ground or the shaft's top. Not: a leader across lines, over its own side's wall or
    // past the bottom line (nothing lies below it), or a label reaching over its span's ends.
    int Seen(const Place& place) const;
    Place RulePlace() const;
    void AddPlacesBesideTheLine(std::vector<Place>& places) const;
    void AddPlacesBetweenTheStepsBeyond(std::vector<Place>& places) const;
    void AddPlacesBeyondTheEnds(std::vector<Place>& places) const;
    // On a leader continuing the line, reach beyond either end.
    void AddPlacesBeyondTheEnds(std::vector<Place>& places, int reach) const;
    void AddPlacesJustBeyondTheEnds(std::vector<Place>& places) const;
    void AddPlacesPastTheExtensionLines(std::vector<Place>& places) const;
    void AddPlacesOnSquareLeaders(std::vector<Place>& places, bool fromEnds) const;
    Place Along(int along, int across) const { return Place{along, across, CPoint(), CPoint()}; }
    Place OnLeader(int along, int across, CPoint from, CPoint to) const { return Place{along, across, from, to}; }
    // On a leader continuing the line, reach beyond its high end or its low one.
    Place BeyondAnEnd(bool high, int reach, int across) const
    {
        return high ? OnLeader(m_hi + reach, across, CPoint(m_hi, m_line), CPoint(m_hi + reach + m_cx, m_line))
                    : OnLeader(m_lo - reach - m_cx, across, CPoint(m_lo - reach - m_cx, m_line), CPoint(m_lo, m_line));
    }

    // The label is longer than its span; it has no unit of white each side between the span's
    // ends (the free functions of the same names).
    bool LongerThanItsSpan() const { return ::LongerThanItsSpan(m_cx, m_lo, m_hi); }
    bool WithoutWhiteBetweenItsEnds() const { return ::WithoutWhiteBetweenItsEnds(m_cx, m_lo, m_hi); }
    // What the texts on the label's box or too close to it weigh.
    int TextFaults(const CRect& box) const;
    // What the lines running through or touching the label's box weigh, counted while under
    // enough.
    int LineFaults(const CRect& box, int enough) const;
    // The box reaches to the edge of the area labels stay in, or beyond it.
    bool CutByTheArea(const CRect& box) const;
    // What the faults of the leader weigh: through a text, or (square to the line) across or
    // along a line.
    int LeaderFaults(const Place& place) const;
    // A label without a leader that does not fit between the span's ends with a unit of white
    // each side beside its line, or past the extension lines' ends stands more than a quarter
    // of its length beyond them.
    bool ReachesOverTheEnds(const Place& place) const;
    // The label runs across a face of the shaft, or its leader across the shaft; its leader
    // carries it past a face lying flat (the ground, the shaft's top or bottom) or over its
    // own side's wall.
    bool AcrossAFace(const Place& place) const;
    bool PastAFace(const Place& place) const;
    // Beside its line (no leader), the label's middle stands past the ground or the shaft's top
    // from its span.
    bool BesideItPastAFlatFace(const Place& place) const;
    // The label reads as another span's: its middle stands as near another dimension's line
    // as its own (kNearerByNoMoreThan), or a leader beyond the span runs along a line already
    // there (the next span of the chain).
    bool ReadsAsAnothers(const Place& place) const;

    const CFigureDC& m_dc;
    // The figure's dimension lines about the label's own: they stay as they are while it is
    // placed.
    CDimensionLinesAbout m_dimensionLines;
    bool m_vertical;
    bool m_outside;
    int m_cx, m_cy;
    TextEndToEnd m_endToEnd;  // end to end, texts keep this much between them
    int m_gap;             // a quarter of the text height: from the line, and side by side
    int m_lo, m_hi;        // the span along the line
    int m_end;             // the second point along the line
    int m_line;            // where the line stands across
    int m_sides[2];        // where the box starts across on the rule's side and on the other
    int m_centred;         // where a label centred on the span starts along
    DimensionLabelChain m_chain;
};
