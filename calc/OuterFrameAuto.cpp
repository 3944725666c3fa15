// CalcSwakuAuto: proposes the outer-frame sections of a shaft. Every 0.5-m step gets the
// weakest candidate set that carries its design pressure; equal neighbours join into sections,
// sections with rings are fitted to whole ring pitches, and the layout is mended to what the
// outer-frame page accepts without leaving a depth under a set that does not carry it.
#include <algorithm>
#include <cmath>

#include "calc/AllowableExternalPressure.h"
#include "calc/DepthSteps.h"
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/RingPitch.h"

namespace {

// The whole steps (positive) that fit in x, to the tolerance of IsWholeMultiple: a length that
// IsWholeMultiple takes gives its own number. Counted in a double, which holds any count.
double WholeMultiples(double x, double step)
{
    return std::floor((x + kWholeMultipleTolerance) / step);
}

// The longest candidate list the project model can offer: the plate alone plus every one of
// its 100 ring candidates at one pitch.
constexpr int kMaxCandidates = kMaxSteelSections + 1;

struct Candidate {
    int linerPlate;
    int ringSection;
    double ringPitch;
    double allowable;
};

struct Section {
    int linerPlate;
    int ringSection;
    double ringPitch;
    double zTop;
    double zBottom;
    // The pressure its steps called for: the allowable pressure of the candidate they chose (of
    // two joined sections of one set, the larger), kept when its pitch is cut to its length. The
    // first say at a boundary goes by it.
    double calledFor;
    // What its set carries: the allowable pressure of its plate, ring and pitch as they stand
    // (SetAllowable), from the mend on.
    double allowable;
    // Whether its set as it stands is one of the candidates, from the mend on (a pitch cut to the
    // section's length may be a listed pitch that no candidate holds).
    bool candidate;
};

// The allowable pressure of any set of the shaft: what a section's plate, ring and pitch carry
// as they stand, a pitch cut to the section's length included.
struct SetAllowable {
    ShaftPlan plan;
    const DesignConditions* conditions;
    int bendingCheck;
    int compressionCheck;
    const LinerPlate* linerPlates;
    const SteelSection* sections;

    // NaN for a set that carries nothing (a ring without a positive pitch).
    double Of(int linerPlate, int ringSection, double ringPitch) const
    {
        LinerPlate plate;
        SteelSection ring;
        if (!PrepareSectionSet(linerPlate, ringSection, ringPitch, linerPlates, sections, &plate, &ring))
            return std::nan("");
        // Designed to the edges the checks pass at, as they round: the layout takes a set
        // exactly where the outer-frame check passes it.
        return AllowableExternalPressure(plan, conditions, bendingCheck, compressionCheck, plate,
                                         ring, FrameEdge::AsChecked);
    }
};

// The candidate sets of the method in list order. Returns their number, or -1 when the lists
// make more than the table holds.
int ListCandidates(int method, int plateCount, const int* plates, int ringCount, const int* rings,
                   int pitchCount, const double* pitches, Candidate* out)
{
    plateCount = std::max(plateCount, 0);
    ringCount = std::max(ringCount, 0);
    pitchCount = std::max(pitchCount, 0);
    int n = 0;
    auto add = [&](int plate, int ring, double pitch) {
        if (n < kMaxCandidates) out[n] = Candidate{plate, ring, pitch, 0};
        ++n;
    };
    switch (method) {
    case OuterFrameAutoMethod::PlatesOnly:
        for (int i = 0; i < plateCount; ++i) add(plates[i], -1, 0);
        break;
    case OuterFrameAutoMethod::RingsFixedSteel:
        if (plateCount < 1) break;
        add(plates[0], -1, 0);
        if (ringCount < 1) break;
        for (int i = 0; i < pitchCount; ++i) add(plates[0], rings[0], pitches[i]);
        break;
    case OuterFrameAutoMethod::RingsFixedPitch:
        if (plateCount < 1) break;
        add(plates[0], -1, 0);
        if (pitchCount < 1) break;
        for (int i = 0; i < ringCount; ++i) add(plates[0], rings[i], pitches[0]);
        break;
    default:
        break;
    }
    return n <= kMaxCandidates ? n : -1;
}

// The first candidate with the section's plate and ring and a pitch equal at 1 mm; none for a
// pitch cut to the section's length that no candidate holds.
const Candidate* CandidateOf(const Section& s, const Candidate* candidates, int n)
{
    for (int i = 0; i < n; ++i) {
        const Candidate& c = candidates[i];
        if (c.linerPlate == s.linerPlate && c.ringSection == s.ringSection &&
            CompareAtMm(c.ringPitch, s.ringPitch) == 0)
            return &c;
    }
    return nullptr;
}

// What the fitting compares sections by: the allowable pressure of the candidate that is the
// section's set, 0 for a pitch cut to its length (as though it carried nothing).
double CandidateAllowable(const Section& s, const Candidate* candidates, int n)
{
    const Candidate* c = CandidateOf(s, candidates, n);
    return c ? c->allowable : 0;
}

bool SameSet(const Section& a, const Section& b)
{
    return a.linerPlate == b.linerPlate && a.ringSection == b.ringSection &&
           std::fabs(a.ringPitch - b.ringPitch) < 0.0001;
}

// Section i goes; the next starts at its top.
void RemoveIntoNext(Section* sections, int* count, int i)
{
    const double top = sections[i].zTop;
    std::copy(sections + i + 1, sections + *count, sections + i);
    --*count;
    sections[i].zTop = top;
}

// Fits sections with rings to whole pitches, going through them from the first. A ring section
// longer than its pitch that stands above a stronger set gives its remainder to that set; one
// shorter than its pitch is either given its length as pitch (above a weaker set) or left to the
// set below, and the fitting starts again from the first section.
void FitToPitches(Section* sections, int* count, const Candidate* candidates, int nCandidates)
{
    int i = 0;
    while (i < *count) {
        Section& s = sections[i];
        if (IsZeroAtMm(s.ringPitch)) {
            ++i;
            continue;
        }
        const bool last = i == *count - 1;
        const double length = s.zBottom - s.zTop;
        const int compared = CompareAtMm(length, s.ringPitch);
        if (compared > 0) {
            const int q = QuotientAtMm(length, s.ringPitch);
            if (q > 0 && !last &&
                CandidateAllowable(s, candidates, nCandidates) <
                    CandidateAllowable(sections[i + 1], candidates, nCandidates)) {
                s.zBottom = s.zTop + q * s.ringPitch;
                sections[i + 1].zTop = s.zBottom;
            }
            ++i;
        } else if (compared < 0) {
            if (last) return;
            if (CompareAtMm(CandidateAllowable(s, candidates, nCandidates),
                            CandidateAllowable(sections[i + 1], candidates, nCandidates)) == 1) {
                s.ringPitch = length;
                ++i;
            } else {
                RemoveIntoNext(sections, count, i);
                i = 0;
            }
        } else {
            ++i;
        }
    }
}

// The largest design pressure of the steps from top to bottom.
double LargestPressure(const DepthSteps& steps, double top, double bottom)
{
    double largest = 0;
    for (int i = 0; i < steps.count; ++i)
        if (CompareAtMm(steps.top[i], top) >= 0 && CompareAtMm(steps.bottom[i], bottom) <= 0)
            largest = std::max(largest, steps.pressure[i]);
    return largest;
}

// Whether a set of that allowable pressure carries every step from top to bottom (a set that
// carries nothing, NaN, carries no step).
bool Carries(const DepthSteps& steps, double top, double bottom, double allowable)
{
    return LargestPressure(steps, top, bottom) <= allowable;
}

// The weakest of the candidates (weakest first) that carries a pressure; the strongest where
// none does.
const Candidate& WeakestCarrying(const Candidate* candidates, int n, double pressure)
{
    const Candidate* c = std::find_if(candidates, candidates + n,
                                      [pressure](const Candidate& x) { return x.allowable >= pressure; });
    return c == candidates + n ? candidates[n - 1] : *c;
}

// Moves the bottom of section i down to bottom: the sections it reaches into give it their
// steps, those it covers go, and the rest of one of its own set joins it.
void ExtendSection(Section* sections, int* count, int i, double bottom)
{
    Section& s = sections[i];
    int next = i + 1;
    while (next < *count && CompareAtMm(sections[next].zBottom, bottom) <= 0) ++next;
    if (next < *count && SameSet(sections[next], s)) {
        s.calledFor = std::max(s.calledFor, sections[next].calledFor);
        bottom = sections[next++].zBottom;
    }
    std::copy(sections + next, sections + *count, sections + i + 1);
    *count -= next - i - 1;
    s.zBottom = bottom;
    if (i + 1 < *count) sections[i + 1].zTop = bottom;
}

// Where the stronger set of section i takes over what its boundary leaves out: its own whole
// pitches that cover its length and end at or below the ground, or, without a ring, the first
// step that ends there; the shaft's bottom where that comes first. The pitches are counted in
// doubles: a shaft top far above the ground needs no loop and no int.
double StrongerSetBottom(const Section& s, const DepthSteps& steps, double shaftBottom)
{
    double bottom = shaftBottom;
    if (s.ringSection != -1) {
        const double reach = std::max(s.zBottom, 0.0) - s.zTop - kWholeMultipleTolerance;
        bottom = s.zTop + std::max(1.0, std::ceil(reach / s.ringPitch)) * s.ringPitch;
        // The tolerance may leave the last pitch a hair above the ground.
        if (bottom < 0.0) bottom += s.ringPitch;
    } else {
        for (int k = 0; k < steps.count; ++k)
            if (steps.bottom[k] >= 0.0) {
                bottom = steps.bottom[k];
                break;
            }
    }
    return CompareAtMm(bottom, shaftBottom) >= 0 ? shaftBottom : bottom;
}

// Every section's set, as the mend starts, is one the page lists and carries its own steps: a
// pitch cut to the section's length (the difference of two depths, a hair off the half metre it
// stands for) is taken at the millimetre, as the grid shows it, and its allowable pressure is
// that of the shorter pitch; a set the page would not list (a cut pitch off the half metres) or
// that does not carry its steps (the fitting compares a cut pitch as carrying nothing and may
// hand its steps on) gives way to the weakest candidate that carries them.
void SettleSets(Section* sections, int count, const DepthSteps& steps, const Candidate* candidates, int n,
                const SetAllowable& sets)
{
    for (int k = 0; k < count; ++k) {
        Section& s = sections[k];
        const double listed = s.ringSection == -1 ? 0 : ListedRingPitch(RoundTo(s.ringPitch, 3));
        if (listed != 0) s.ringPitch = listed;
        s.allowable = sets.Of(s.linerPlate, s.ringSection, s.ringPitch);
        const bool settled = (s.ringSection == -1 || listed != 0) && Carries(steps, s.zTop, s.zBottom, s.allowable);
        if (!settled) {
            const Candidate& c = WeakestCarrying(candidates, n, LargestPressure(steps, s.zTop, s.zBottom));
            s = Section{c.linerPlate, c.ringSection, c.ringPitch, s.zTop, s.zBottom, c.allowable, c.allowable, true};
        }
        s.candidate = CandidateOf(s, candidates, n) != nullptr;
    }
}

// Section *i yields what its boundary leaves to the next: down to the last whole pitch of its own
// at or below the ground, or whole (the one above then faces what follows, joined to it where
// it is of its set). With check, only where the next set carries every step it gains; true when
// it yielded.
bool YieldToNext(Section* sections, int* count, int* at, const DepthSteps& steps, bool check)
{
    const int i = *at;
    Section& s = sections[i];
    Section& next = sections[i + 1];
    const double cut = s.ringSection != -1
                           ? s.zTop + WholeMultiples(s.zBottom - s.zTop, s.ringPitch) * s.ringPitch
                           : s.zTop;
    const bool keepsPart = cut > s.zTop && cut >= 0.0;
    if (check && !Carries(steps, keepsPart ? cut : s.zTop, s.zBottom, next.allowable)) return false;
    if (keepsPart) {
        s.zBottom = cut;
        next.zTop = cut;
        return true;
    }
    RemoveIntoNext(sections, count, i);
    // Two sections of one set that now meet are one.
    if (i > 0 && SameSet(sections[i - 1], sections[i])) {
        ExtendSection(sections, count, i - 1, sections[i].zBottom);
        --*at;
    }
    return true;
}

// Section i takes what lies below its boundary down to bottom, where that moves the boundary and
// its set carries every step it gains; true when it took it. After a first say that carries, the
// test only repeats it: what a section answers for is never more than its set carries (a pitch
// is only ever cut shorter, and more ring per metre carries no less). It decides where the
// section takes the next one whole: the fitting compares sets at the thousandth, so the next may
// hold steps a hair above what its own steps called for.
bool TakeFromNext(Section* sections, int* count, int i, const DepthSteps& steps, double bottom)
{
    Section& s = sections[i];
    if (!(bottom > s.zBottom) || !Carries(steps, s.zBottom, bottom, s.allowable)) return false;
    ExtendSection(sections, count, i, bottom);
    return true;
}

// Whether the page refuses the boundary below a section (not the last): one ending above the
// ground, or a ring section ending on a part pitch.
bool PageRefusesBoundaryBelow(const Section& s)
{
    return s.zBottom < 0.0 || (s.ringSection != -1 && !IsWholeMultiple(s.zBottom - s.zTop, s.ringPitch));
}

// What a section answers for where its steps have the first say: the pressure they called for,
// or what its set carries where that is more and the set is a candidate (a pitch cut to a listed
// one that a candidate holds carries what that candidate carries).
double FirstSayAllowable(const Section& s)
{
    return std::max(s.calledFor, s.candidate ? s.allowable : 0.0);
}

// Who takes what the boundary below section *at leaves in dispute, as the mend below describes:
// the set whose steps called for the more, where the set that takes over carries every step it
// gains; else the stronger of the two sets as they stand.
void TakeBoundary(Section* sections, int* count, int* at, const DepthSteps& steps)
{
    const int i = *at;
    Section& s = sections[i];
    Section& next = sections[i + 1];
    const double bottom = StrongerSetBottom(s, steps, sections[*count - 1].zBottom);
    if (s.calledFor > next.calledFor) {
        const bool moved = Carries(steps, s.zTop, bottom, FirstSayAllowable(s))
                               ? TakeFromNext(sections, count, i, steps, bottom)
                               : CompareAtMm(next.zBottom, bottom) < 0 &&
                                     TakeFromNext(sections, count, i, steps, next.zBottom);
        if (moved) return;
    } else if (YieldToNext(sections, count, at, steps, true)) {
        return;
    }
    // Nothing moved: the stronger set as it stands keeps the steps.
    if (s.allowable > next.allowable) {
        // The weaker set below carries no more than this one: taken whole, it is carried.
        if (!TakeFromNext(sections, count, i, steps, bottom)) ExtendSection(sections, count, i, next.zBottom);
    } else {
        YieldToNext(sections, count, at, steps, false);
    }
}

// The fitting above leaves a part pitch in a ring section over a weaker set, and a shaft top
// above the ground leaves sections ending above it: the outer-frame page refuses both. Going
// down from the first boundary, only the boundary below such a section moves. The set whose
// steps called for the more gets the first say: the one above, when its steps called for more
// than those below, goes down to its whole pitches below the ground, or, where it would not
// carry all that takes, takes the set below whole and faces the next; else the one below takes
// the part pitch from the last whole pitch below the ground of the one above, or the one above
// whole. Such a move is made only where the set that takes over carries, as it stands (plate,
// ring and pitch, a pitch cut to a section's length with the allowable pressure of that pitch),
// every step it gains. Where it does not, the stronger of the two sets as they stand keeps the
// steps: the one above goes down to its whole pitches where it carries them, else takes the
// weaker one below whole; the one below takes the part pitch. Every other layout stays as the
// fitting left it, and where the first say carries, the layout is the one of that say.
//
// What it guarantees: every depth stays under a set that carries its design pressure (each
// section's own set carries its steps from the start, and steps go only to a set that carries
// them: the stronger set always does, since the weaker one carried them); every section but the
// last ends at or below the ground on a whole number of its pitches, and every pitch is one of
// the list: the layout is one the page takes wherever the shaft's bottom lies inside the page's
// range. It promises no more: where a section gives way to a stronger set of another pitch, that
// set may hold less ring per metre there than the section did, though it carries the pressure.
//
// Every pass moves on to the next boundary or removes a section, so the mend ends within twice
// as many passes as there were sections.
void MendForThePage(Section* sections, int* count, const DepthSteps& steps, const Candidate* candidates,
                    int nCandidates, const SetAllowable& sets)
{
    SettleSets(sections, *count, steps, candidates, nCandidates, sets);
    for (int i = 0; i < *count - 1;) {
        const int sectionsBefore = *count;
        if (PageRefusesBoundaryBelow(sections[i])) TakeBoundary(sections, count, &i, steps);
        // A removal leaves a boundary not yet looked at (or a section joined above to look at again).
        if (*count == sectionsBefore) ++i;
    }
}

}  // namespace

MEVANTO_API int CalcSwakuAuto(int shape, DesignConditions* conditions, int bendingCheck,
                              int compressionCheck, int verticalBeamsPerSide, int method,
                              int plateCount, int* plates, int ringCount, int* rings,
                              int pitchCount, double* pitches, int segmentCount,
                              PressureSegment* lateral, LinerPlate* linerPlates,
                              SteelSection* sections, OuterFrame* frames,
                              double verticalBeamDistance)
{
    Candidate candidates[kMaxCandidates];
    const int listed = ListCandidates(method, plateCount, plates, ringCount, rings, pitchCount,
                                      pitches, candidates);
    if (listed < 0) return -1;

    const ShaftPlan plan =
        MakeShaftPlan(shape, conditions, verticalBeamsPerSide, verticalBeamDistance);
    const SetAllowable sets{plan, conditions, bendingCheck, compressionCheck, linerPlates, sections};
    // Sets that carry nothing (a ring without a positive pitch, a pressure that is not a
    // number) are no candidates, nor a ring at a pitch the list does not hold: the page would
    // refuse it, and a pitch of next to nothing would be counted in pitches beyond any int.
    int n = 0;
    for (int i = 0; i < listed; ++i) {
        Candidate c = candidates[i];
        if (c.ringSection != -1) {
            c.ringPitch = ListedRingPitch(c.ringPitch);
            if (c.ringPitch == 0) continue;
        }
        c.allowable = sets.Of(c.linerPlate, c.ringSection, c.ringPitch);
        if (std::isnan(c.allowable)) continue;
        candidates[n++] = c;
    }
    if (n == 0) return -1;
    // Weakest first; candidates of equal pressure keep their list order.
    std::stable_sort(candidates, candidates + n, [](const Candidate& a, const Candidate& b) {
        return a.allowable < b.allowable;
    });

    DepthSteps steps;
    // A shaft deeper than the design conditions admit has steps beyond the table.
    if (BuildDepthSteps(conditions, segmentCount, lateral, &steps) < 0) return -1;
    Section layout[kMaxDepthSteps];
    int count = 0;
    for (int i = 0; i < steps.count; ++i) {
        const double p = steps.pressure[i];
        // (A pressure that is not a number is carried by none.)
        if (!(p <= candidates[n - 1].allowable)) return -1;
        const Candidate& c = WeakestCarrying(candidates, n, p);
        if (count > 0) {
            Section& above = layout[count - 1];
            if (SameSet(above, Section{c.linerPlate, c.ringSection, c.ringPitch, 0, 0, 0, 0, false})) {
                above.zBottom = steps.bottom[i];
                continue;
            }
        }
        layout[count++] = Section{c.linerPlate, c.ringSection, c.ringPitch, steps.top[i],
                                  steps.bottom[i], c.allowable, c.allowable, false};
    }

    if (method == OuterFrameAutoMethod::RingsFixedSteel ||
        method == OuterFrameAutoMethod::RingsFixedPitch)
        FitToPitches(layout, &count, candidates, n);
    MendForThePage(layout, &count, steps, candidates, n, sets);
    // A shaft without depth has nothing to lay out; like a layout of too many sections it
    // leaves the caller's table as it is.
    if (count == 0) return 0;
    // A shaft top so far from the ground that the depth below it vanishes beside it in doubles
    // (Ht + H equal to Ht) leaves sections without length: no design.
    for (int i = 0; i < count; ++i)
        if (!(layout[i].zBottom > layout[i].zTop)) return -1;
    if (count > kMaxOuterFrames) return 0;

    for (int i = 0; i < kMaxOuterFrames; ++i) frames[i] = OuterFrame{-1, -1, 0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const Section& s = layout[i];
        frames[i] = OuterFrame{s.linerPlate, s.ringSection, s.ringPitch, s.zTop, s.zBottom, 0};
    }
    return count;
}
