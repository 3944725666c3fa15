// CalcSwakuAuto: proposes the outer-frame sections of a shaft. Every 0.5-m step gets the
// weakest candidate set that carries its design pressure; equal neighbours join into sections,
// and sections with rings are fitted to whole ring pitches.
#include <algorithm>
#include <cmath>

#include "calc/AllowableExternalPressure.h"
#include "calc/DepthSteps.h"
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/RingPitch.h"

namespace {

// The whole steps (positive) that fit in x (positive), to the tolerance of IsWholeMultiple: a
// length that IsWholeMultiple takes gives its own number.
int WholeMultiples(double x, double step)
{
    return static_cast<int>(std::floor((x + kWholeMultipleTolerance) / step));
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
    // The allowable pressure of the candidate set its steps chose; a pitch cut to the section's
    // length keeps it, as a bound from below.
    double allowable;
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

// The allowable pressure of the first candidate with the section's plate and ring and a pitch
// equal at 1 mm; 0 when none matches (a pitch cut to the section's length).
double SectionAllowable(const Section& s, const Candidate* candidates, int n)
{
    for (int i = 0; i < n; ++i) {
        const Candidate& c = candidates[i];
        if (c.linerPlate == s.linerPlate && c.ringSection == s.ringSection &&
            CompareAtMm(c.ringPitch, s.ringPitch) == 0)
            return c.allowable;
    }
    return 0;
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
                SectionAllowable(s, candidates, nCandidates) <
                    SectionAllowable(sections[i + 1], candidates, nCandidates)) {
                s.zBottom = s.zTop + q * s.ringPitch;
                sections[i + 1].zTop = s.zBottom;
            }
            ++i;
        } else if (compared < 0) {
            if (last) return;
            if (CompareAtMm(SectionAllowable(s, candidates, nCandidates),
                            SectionAllowable(sections[i + 1], candidates, nCandidates)) == 1) {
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

// Moves the bottom of section i down to bottom: the sections it reaches into give it their
// steps, those it covers go, and the rest of one of its own set joins it (a pitch cut to its
// length may meet its set chosen for itself: the set carries what either was chosen for).
void ExtendSection(Section* sections, int* count, int i, double bottom)
{
    Section& s = sections[i];
    int next = i + 1;
    while (next < *count && CompareAtMm(sections[next].zBottom, bottom) <= 0) ++next;
    if (next < *count && SameSet(sections[next], s)) {
        s.allowable = std::max(s.allowable, sections[next].allowable);
        bottom = sections[next++].zBottom;
    }
    std::copy(sections + next, sections + *count, sections + i + 1);
    *count -= next - i - 1;
    s.zBottom = bottom;
    if (i + 1 < *count) sections[i + 1].zTop = bottom;
}

// Where the stronger set of section i takes over what its boundary leaves out: its own whole
// pitches that cover its length and end at or below the ground, or, without a ring, the first
// step that ends there; the shaft's bottom where that comes first.
double StrongerSetBottom(const Section& s, const DepthSteps& steps, double shaftBottom)
{
    double bottom = shaftBottom;
    if (s.ringSection != -1) {
        const double reach = std::max(s.zBottom, 0.0) - s.zTop - kWholeMultipleTolerance;
        int pitches = std::max(1, static_cast<int>(std::ceil(reach / s.ringPitch)));
        while (s.zTop + pitches * s.ringPitch < 0.0) ++pitches;
        bottom = s.zTop + pitches * s.ringPitch;
    } else {
        for (int k = 0; k < steps.count; ++k)
            if (steps.bottom[k] >= 0.0) {
                bottom = steps.bottom[k];
                break;
            }
    }
    return CompareAtMm(bottom, shaftBottom) >= 0 ? shaftBottom : bottom;
}

// The fitting above leaves a part pitch in a ring section over a weaker set, and a shaft top
// above the ground leaves sections ending above it: the outer-frame page refuses both, as it
// refuses a pitch off its half-metre steps. Only where a section is one of those does its
// boundary move, so that the stronger of the two sets beside it covers what is left: the set
// above goes down to whole pitches below the ground where it carries the steps it takes, else
// takes the weaker set below it whole and faces the next; the set below, when it is the
// stronger, starts at the last whole pitch below the ground of the one above, or at its top.
// Every other layout stays as the fitting left it.
//
// What it guarantees: every depth stays under a set that carries its design pressure, and a
// boundary it moves goes where the page accepts it. A boundary it cannot move (the stronger set would
// not carry what it takes) stays, and the page refuses the layout as it stands. It promises no
// more: where a section joins a stronger set of another pitch, that set may hold less ring per
// metre there than the section did (a 0.5-m section at a pitch of 0.5 m joined into the 1.0-m
// pitch above it), though it carries the pressure.
//
// Every pass moves on to the next boundary, removes a section or moves a boundary down, so the
// mend ends within a few passes per section; one still going after (sections + 1) × (steps + 1)
// passes has met a layout it cannot settle, and false tells the design to give no result.
bool MendForThePage(Section* sections, int* count, const DepthSteps& steps,
                    const Candidate* candidates, int nCandidates)
{
    // A pitch cut to a section's length is the difference of two depths, which may fall a hair
    // short of the half metres it stands for: it is taken at the millimetre, as the grid shows it.
    for (int k = 0; k < *count; ++k) {
        Section& s = sections[k];
        if (s.ringSection != -1 && !IsRingPitchStep(s.ringPitch) && IsRingPitchStep(RoundTo(s.ringPitch, 3)))
            s.ringPitch = RoundTo(s.ringPitch, 3);
    }
    const int passes = (*count + 1) * (steps.count + 1);
    int i = 0;
    for (int pass = 0; i < *count - 1; ++pass) {
        if (pass >= passes) return false;
        Section& s = sections[i];
        const bool ring = s.ringSection != -1;
        const bool aboveGround = s.zBottom < 0.0;
        const bool partPitch = ring && !IsWholeMultiple(s.zBottom - s.zTop, s.ringPitch);
        if (!aboveGround && !partPitch) {
            ++i;
            continue;
        }
        Section& next = sections[i + 1];
        if (s.allowable > next.allowable) {
            const double bottom = StrongerSetBottom(s, steps, sections[*count - 1].zBottom);
            // A pitch cut to a listed one carries what that candidate carries, which may be more
            // than the bound it kept from the set its steps chose.
            const double carries =
                std::max(s.allowable, SectionAllowable(s, candidates, nCandidates));
            if (LargestPressure(steps, s.zTop, bottom) <= carries) {
                const int sectionsBefore = *count;
                const double bottomBefore = s.zBottom;
                ExtendSection(sections, count, i, bottom);
                // Where that moved nothing the boundary stays, for the page to refuse.
                if (*count == sectionsBefore && !(s.zBottom > bottomBefore)) ++i;
            } else if (CompareAtMm(next.zBottom, bottom) < 0) {
                // Short of that a set stronger than this one lies below: the weaker one between
                // goes to this one, which then faces the stronger and leaves it the rest.
                ExtendSection(sections, count, i, next.zBottom);
            } else {
                ++i;  // a set that would not carry what it takes: the page says so
            }
            continue;
        }
        const double cut =
            ring ? s.zTop + WholeMultiples(s.zBottom - s.zTop, s.ringPitch) * s.ringPitch : s.zTop;
        if (cut > s.zTop && cut >= 0.0) {
            s.zBottom = cut;
            next.zTop = cut;
            ++i;
            continue;
        }
        RemoveIntoNext(sections, count, i);
        // Two sections of one set that now meet are one.
        if (i > 0 && SameSet(sections[i - 1], sections[i])) {
            ExtendSection(sections, count, i - 1, sections[i].zBottom);
            --i;
        }
    }
    return true;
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
    // Sets that carry nothing (a ring without a positive pitch, a pressure that is not a
    // number) are no candidates.
    int n = 0;
    for (int i = 0; i < listed; ++i) {
        Candidate c = candidates[i];
        LinerPlate plate;
        SteelSection ring;
        if (!PrepareSectionSet(c.linerPlate, c.ringSection, c.ringPitch, linerPlates, sections,
                               &plate, &ring))
            continue;
        c.allowable = AllowableExternalPressure(plan, conditions, bendingCheck, compressionCheck,
                                                plate, ring);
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
        if (p > candidates[n - 1].allowable) return -1;
        const Candidate& c = *std::find_if(candidates, candidates + n, [p](const Candidate& x) {
            return x.allowable >= p;
        });
        if (count > 0) {
            Section& above = layout[count - 1];
            if (SameSet(above, Section{c.linerPlate, c.ringSection, c.ringPitch, 0, 0, 0})) {
                above.zBottom = steps.bottom[i];
                continue;
            }
        }
        layout[count++] = Section{c.linerPlate, c.ringSection, c.ringPitch, steps.top[i],
                                  steps.bottom[i], c.allowable};
    }

    if (method == OuterFrameAutoMethod::RingsFixedSteel ||
        method == OuterFrameAutoMethod::RingsFixedPitch)
        FitToPitches(layout, &count, candidates, n);
    if (!MendForThePage(layout, &count, steps, candidates, n)) return -1;
    // A shaft without depth has nothing to lay out; like a layout of too many sections it
    // leaves the caller's table as it is.
    if (count > kMaxOuterFrames || count == 0) return 0;

    for (int i = 0; i < kMaxOuterFrames; ++i) frames[i] = OuterFrame{-1, -1, 0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const Section& s = layout[i];
        frames[i] = OuterFrame{s.linerPlate, s.ringSection, s.ringPitch, s.zTop, s.zBottom, 0};
    }
    return count;
}
