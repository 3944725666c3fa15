#include "figures/SideViewTables.h"

#include <algorithm>

#include "figures/RoundTol.h"
#include "model/OuterFrameRules.h"

namespace {

// A section's length as the depths give it: its bottom less where it begins (SectionTop, the
// first at the shaft's top). Where the tops were derived it is SectionLength; a project saved
// before they were (inputs only, every top 0) still draws each section its own stretch.
double LengthOf(const OuterFrame* frames, int i, double topDepth)
{
    return frames[i].zBottom - SectionTop(frames, i, topDepth);
}

// The rings a section adds below its top ring: one per whole pitch in its length.
int RingsOf(const OuterFrame* frames, int i, double topDepth)
{
    const OuterFrame& f = frames[i];
    return f.ringSection != -1 && f.ringPitch > 0 ? RoundTol(LengthOf(frames, i, topDepth) / f.ringPitch) : 0;
}

// A section whose ring count stops at the figures' limit lies beyond the cap.
static_assert(kMaxRingMarks < kFigureWholeLimit);

// Rings of all sections: a top ring and one per pitch each.
long long RingCount(const OuterFrame* frames, int count, double topDepth)
{
    long long rings = 0;
    for (int i = 0; i < count; ++i)
        if (frames[i].ringSection != -1) rings += 1 + std::max(RingsOf(frames, i, topDepth), 0);
    return rings;
}

}  // namespace

std::vector<PlateBand> BuildPlateBands(const OuterFrame* frames, int count, const CRect& side, int ht, double scale,
                                       double topDepth)
{
    std::vector<PlateBand> bands(1);
    bands[0].boundary = CPoint(side.left, side.top + ht);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && frames[i].linerPlate == bands.back().linerPlate) {
            bands.back().length += LengthOf(frames, i, topDepth);
        } else {
            PlateBand band;
            band.linerPlate = frames[i].linerPlate;
            band.length = LengthOf(frames, i, topDepth);
            bands.push_back(band);
        }
    }
    for (size_t j = 1; j < bands.size(); ++j)
        bands[j].boundary = CPoint(side.left, bands[j - 1].boundary.y + ToDevice(bands[j].length * scale));
    if (bands.size() > 1) bands.back().boundary.y = side.bottom;
    return bands;
}

RingMarks BuildRingMarks(const OuterFrame* frames, int count, const CRect& side, double scale, double topDepth,
                         double depth, int markX)
{
    RingMarks result;
    if (RingCount(frames, count, topDepth) > kMaxRingMarks) return result;
    // marks[j] is the mark being built; marks before it are counted.
    std::vector<RingMark>& marks = result.marks;
    marks.resize(1);
    marks[0].position = CPoint(markX, side.top + ToDevice(topDepth * scale));
    size_t j = 0;
    double z = topDepth;
    BOOL lastHadRing = FALSE;
    auto yAt = [&](double d) { return side.top + ToDevice(d * scale); };
    auto ensureMark = [&]() {
        if (marks.size() > j) return;
        marks.push_back(RingMark());
        marks[j].position = CPoint(markX, yAt(z));
    };
    for (int i = 0; i < count; ++i) {
        const OuterFrame& f = frames[i];
        if (f.ringSection == -1) {
            // The gap down to the next ring belongs to the next mark.
            if (i != count - 1) {
                marks[j].span += LengthOf(frames, i, topDepth);
                z += LengthOf(frames, i, topDepth);
                marks[j].position.y = yAt(z);
            }
            lastHadRing = FALSE;
            continue;
        }
        if (j == 0 || !lastHadRing) {
            // A ring at the section's top.
            marks[j].runStart = TRUE;
            marks[j].ringSection = f.ringSection;
            ++j;
        } else if (f.ringSection != marks[j - 1].ringSection) {
            // The ring at the boundary already belongs to the new run.
            marks[j - 1].runStart = TRUE;
            marks[j - 1].ringSection = f.ringSection;
        }
        const int rings = RingsOf(frames, i, topDepth);
        for (int k = 0; k < rings; ++k) {
            ensureMark();
            z += f.ringPitch;
            marks[j].ringSection = f.ringSection;
            marks[j].span += f.ringPitch;
            marks[j].position = CPoint(markX, yAt(z));
            ++j;
        }
        ensureMark();
        lastHadRing = TRUE;
    }
    marks.resize(j);
    if (j == 0) return result;

    const int tail = RoundTol((depth + topDepth - z) * 1000);
    if (tail != 0) {
        if (lastHadRing) {
            RingMark last;
            last.ringSection = frames[count - 1].ringSection;
            last.span = tail / 1000.0;
            last.position = CPoint(markX, side.bottom);
            marks.push_back(last);
        } else {
            result.endsWithoutRings = TRUE;
        }
    }
    if (!result.endsWithoutRings) marks.back().position.y = side.bottom;
    return result;
}

void KeepMarksApart(RingMarks& rings)
{
    std::vector<RingMark>& marks = rings.marks;
    size_t kept = 0;
    double carried = 0;  // the spans of the marks let go since the last one kept
    for (size_t i = 0; i < marks.size(); ++i) {
        RingMark mark = marks[i];
        mark.span += carried;
        carried = 0;
        const bool mustStay = mark.runStart || i + 1 == marks.size();
        if (kept > 0 && marks[kept - 1].position.y == mark.position.y) {
            RingMark& before = marks[kept - 1];
            if (!mustStay) {
                carried = mark.span;
                continue;
            }
            if (!before.runStart) {
                mark.span += before.span;
                --kept;
            }
        }
        marks[kept++] = mark;
    }
    marks.resize(kept);
}
