// What the side views of the shaft are drawn from: the liner-plate bands (consecutive
// outer-frame sections with the same plate merged) and the ring marks (one per reinforcement
// ring, at its depth). Both the figure pane and the scaling dialog build them, from the stored
// sections or from the rows being edited. A section's length is taken from its depths (its
// bottom less the bottom above it), never from the length it stores: a file may hold another.
#pragma once

#include <vector>

#include "calc/ShaftRecords.h"
#include "framework/ui/WinTypes.h"

struct PlateBand {
    int linerPlate = -1;
    double length = 0;  // m
    CPoint boundary;    // lower end of the band on the left wall; entry 0: the shaft top
};

struct RingMark {
    BOOL runStart = FALSE;  // first ring of a run of one ring section
    int ringSection = -1;
    double span = 0;        // m from the previous mark (mark 0: from the shaft top)
    CPoint position;        // on the right wall
};

struct RingMarks {
    std::vector<RingMark> marks;
    // The last section has no ring: the lowest ring stays where it is, above the shaft bottom.
    BOOL endsWithoutRings = FALSE;
};

// The side rectangle: top = the ground line, bottom = the shaft bottom; ht = trunc(Ht x scale).
// Entry 0 holds the shaft top, entry j the lower end of band j; the last one is side.bottom.
// topDepth is Ht in metres, where the first section begins.
std::vector<PlateBand> BuildPlateBands(const OuterFrame* frames, int count, const CRect& side, int ht, double scale,
                                       double topDepth);

// The most rings a side view shows: more than the deepest shaft the pages admit (9.999 m above
// the ground to 99.999 m below) holds at the finest pitch stored (0.001 m), 110,000 rings.
constexpr long long kMaxRingMarks = 120000;

// One mark per ring, x = markX; a ring run starts at the top of a ringed section after a
// section without rings or at a change of ring section. A last section whose length is not a
// whole number of pitches gets one more ring at the shaft bottom, and unless the shaft ends in
// a section without rings the lowest mark lies exactly on the bottom line. topDepth and depth
// are Ht and H in metres. A section without a usable pitch adds no rings; a shaft of more than
// kMaxRingMarks rings (a pitch finer than any page admits, read from a file) gets none at all,
// rather than a ring per fraction of a device unit.
RingMarks BuildRingMarks(const OuterFrame* frames, int count, const CRect& side, double scale, double topDepth,
                         double depth, int markX);

// Marks closer than a device unit to the mark kept before them stand on the same row of the
// device: each row draws one, whatever the pitch (a pitch finer than any page admits, read from
// a file, gives thousands to a row). A run's start and the lowest mark are always kept, in
// place of a mark on their row that is neither; a mark let go hands its span on to the next
// mark kept, so the spans still add up to the depths of the marks.
void KeepMarksApart(RingMarks& rings);
// BuildRingMarks with KeepMarksApart, the marks let go as they are made: a pitch finer than a
// device unit costs no mark per ring.
RingMarks BuildRingMarksKeptApart(const OuterFrame* frames, int count, const CRect& side, double scale,
                                  double topDepth, double depth, int markX);
