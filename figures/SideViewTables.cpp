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
    // Each boundary at its own depth, scaled as the supports and the ring marks are: lengths
    // scaled one by one would lose up to a unit each, and a run of thin bands would stand a few
    // units above their depths, across the supports' rows they lie below.
    double z = topDepth;
    for (size_t j = 1; j < bands.size(); ++j) {
        z += bands[j].length;
        bands[j].boundary = CPoint(side.left, side.top + ToDevice(z * scale));
    }
    if (bands.size() > 1) bands.back().boundary.y = side.bottom;
    return bands;
}

namespace {

// Lets go of marks on the row of the mark kept before them (KeepMarksApart), mark by mark, so
// that a pitch finer than a device unit never holds a mark per ring at once.
class RingMarkKeeper {
public:
    explicit RingMarkKeeper(std::vector<RingMark>& kept) : m_kept(kept) {}
    void Add(RingMark mark, bool last)
    {
        mark.span += m_carried;
        m_carried = 0;
        const bool mustStay = mark.runStart || last;
        if (!m_kept.empty() && m_kept.back().position.y == mark.position.y) {
            const RingMark& before = m_kept.back();
            if (!mustStay) {
                m_carried = mark.span;
                return;
            }
            if (!before.runStart) {
                mark.span += before.span;
                m_kept.pop_back();
            }
        }
        m_kept.push_back(mark);
    }

private:
    std::vector<RingMark>& m_kept;
    double m_carried = 0;  // the spans of the marks let go since the last one kept
};

// Every mark as it is made.
class RingMarkCollector {
public:
    explicit RingMarkCollector(std::vector<RingMark>& marks) : m_marks(marks) {}
    void Add(const RingMark& mark, bool) { m_marks.push_back(mark); }

private:
    std::vector<RingMark>& m_marks;
};

// The marks of BuildRingMarks handed to sink in order, each once no later change can reach it
// (the last with last set). A new ring run's section is set on the mark before it, and the
// lowest mark moves to the bottom line: the mark finished last waits for the next one.
template <class Sink>
BOOL MakeRingMarks(Sink& sink, const OuterFrame* frames, int count, const CRect& side, double scale, double topDepth,
                   double depth, int markX)
{
    if (RingCount(frames, count, topDepth) > kMaxRingMarks) return FALSE;
    RingMark building;  // the mark being built
    building.position = CPoint(markX, side.top + ToDevice(topDepth * scale));
    bool isBuilding = true;
    RingMark finished;  // the mark finished last, not handed on yet
    bool hasFinished = false;
    double z = topDepth;
    BOOL lastHadRing = FALSE;
    auto yAt = [&](double d) { return side.top + ToDevice(d * scale); };
    auto ensureMark = [&]() {
        if (isBuilding) return;
        building = RingMark();
        building.position = CPoint(markX, yAt(z));
        isBuilding = true;
    };
    auto finish = [&]() {
        if (hasFinished) sink.Add(finished, false);
        finished = building;
        hasFinished = true;
        isBuilding = false;
    };
    for (int i = 0; i < count; ++i) {
        const OuterFrame& f = frames[i];
        if (f.ringSection == -1) {
            // The gap down to the next ring belongs to the next mark.
            if (i != count - 1) {
                building.span += LengthOf(frames, i, topDepth);
                z += LengthOf(frames, i, topDepth);
                building.position.y = yAt(z);
            }
            lastHadRing = FALSE;
            continue;
        }
        if (!hasFinished || !lastHadRing) {
            // A ring at the section's top.
            building.runStart = TRUE;
            building.ringSection = f.ringSection;
            finish();
        } else if (f.ringSection != finished.ringSection) {
            // The ring at the boundary already belongs to the new run.
            finished.runStart = TRUE;
            finished.ringSection = f.ringSection;
        }
        const int rings = RingsOf(frames, i, topDepth);
        for (int k = 0; k < rings; ++k) {
            ensureMark();
            z += f.ringPitch;
            building.ringSection = f.ringSection;
            building.span += f.ringPitch;
            building.position = CPoint(markX, yAt(z));
            finish();
        }
        ensureMark();
        lastHadRing = TRUE;
    }
    if (!hasFinished) return FALSE;

    BOOL endsWithoutRings = FALSE;
    const int tail = RoundTol((depth + topDepth - z) * 1000);
    if (tail != 0) {
        if (lastHadRing) {
            sink.Add(finished, false);
            finished = RingMark();
            finished.ringSection = frames[count - 1].ringSection;
            finished.span = tail / 1000.0;
            finished.position = CPoint(markX, side.bottom);
        } else {
            endsWithoutRings = TRUE;
        }
    }
    if (!endsWithoutRings) finished.position.y = side.bottom;
    sink.Add(finished, true);
    return endsWithoutRings;
}

}  // namespace

RingMarks BuildRingMarks(const OuterFrame* frames, int count, const CRect& side, double scale, double topDepth,
                         double depth, int markX)
{
    RingMarks result;
    RingMarkCollector all(result.marks);
    result.endsWithoutRings = MakeRingMarks(all, frames, count, side, scale, topDepth, depth, markX);
    return result;
}

RingMarks BuildRingMarksKeptApart(const OuterFrame* frames, int count, const CRect& side, double scale,
                                  double topDepth, double depth, int markX)
{
    RingMarks result;
    RingMarkKeeper keeper(result.marks);
    result.endsWithoutRings = MakeRingMarks(keeper, frames, count, side, scale, topDepth, depth, markX);
    return result;
}

void KeepMarksApart(RingMarks& rings)
{
    std::vector<RingMark> kept;
    RingMarkKeeper keeper(kept);
    for (size_t i = 0; i < rings.marks.size(); ++i) keeper.Add(rings.marks[i], i + 1 == rings.marks.size());
    rings.marks.swap(kept);
}
