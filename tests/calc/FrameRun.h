// One call of CalcSwaku with all of its outputs held together, for the outer-frame tests.
#pragma once

#include <vector>

#include "calc/Mevanto.h"

namespace calc_test {

// Every output array starts value-initialised, so any slot a run leaves unwritten holds zeros and
// compares equal between two runs.
struct FrameRun {
    OuterFrameResult results[kMaxOuterFrames]{};
    SlopeDeflectionResult slope[kMaxOuterFrames]{};
    double slopeTerms[64]{};
    ClosedFormFrameForces closed[kMaxOuterFrames]{};
    double closedTerms[5]{};
    double radius = 0;
    double spacing = 0;
    double ratioK = 0;
    double halfStraight = 0;

    // Calls CalcSwaku for the given frames (one pressure per frame).
    void Run(int shape, std::vector<OuterFrame> frames, DesignConditions conditions,
             std::vector<double> pressures, int bendingCheck, int compressionCheck,
             int beamsPerSide, std::vector<LinerPlate> plates, std::vector<SteelSection> sections)
    {
        // The count is taken before padding, so CalcSwaku gets the real number of frames while the
        // frame and pressure arrays it reads are extended to kMaxOuterFrames with
        // value-initialised entries.
        const int n = static_cast<int>(frames.size());
        frames.resize(kMaxOuterFrames);
        pressures.resize(kMaxOuterFrames);
        // Exactly one section is passed: extra entries are dropped and an empty list gains one
        // value-initialised entry, so data() points at an element.
        sections.resize(1);
        CalcSwaku(shape, n, frames.data(), &conditions, pressures.data(), bendingCheck,
                  compressionCheck, beamsPerSide, results, slope, slopeTerms, closed, closedTerms,
                  &radius, &spacing, &ratioK, &halfStraight, plates.data(), sections.data());
    }

    // Every number of every output, for comparing two runs value for value.
    std::vector<double> Values() const
    {
        std::vector<double> v;
        // Appends six numbers per member check, with the flag and the case code converted to
        // double so everything fits one vector.
        auto check = [&](const MemberCheck& c) {
            v.insert(v.end(), {c.slenderness, c.allowableCompression, c.allowableBending, c.ratio,
                               double(c.ok), double(c.caseCode)});
        };
        for (const OuterFrameResult& r : results) {
            v.insert(v.end(),
                     {r.plateThickness, r.plateArea, r.plateModulus, r.plateInertia,
                      r.plateRadius, r.ringHeight, r.ringWidth, r.ringWebThickness,
                      r.ringFlangeThickness, r.ringArea, r.ringModulus, r.ringInertia,
                      r.ringRadiusX, r.ringRadiusY, r.designMoment, r.beamReaction, r.axialForce,
                      r.plateMoment, r.plateAxialForce, r.ringMoment, r.ringAxialForce,
                      r.plateAxialShare, r.ringAxialShare, r.plateBendingShare,
                      r.ringBendingShare, r.bucklingPressure, r.amplificationPressure,
                      r.plateStress, r.ringStress, r.plateAxialStress, r.ringAxialStress,
                      double(r.bucklingOk), double(r.bendingOk), double(r.axialOk),
                      r.bucklingLength[0], r.bucklingLength[1], r.sideMoment[0], r.sideMoment[1],
                      r.sideAxialForce[0], r.sideAxialForce[1]});
            // Plate comes before ring for each of the two sides, so the 40 fields above plus 2 × 2
            // × 6 check values give 64 numbers per frame result.
            for (int s = 0; s < 2; ++s) {
                check(r.plateCheck[s]);
                check(r.ringCheck[s]);
            }
        }
        // Each slope-deflection record must be exactly 64 doubles with no padding, the layout
        // SlopeValue indexes; resizing any of its arrays stops the build here.
        static_assert(sizeof slope == kMaxOuterFrames * 64 * sizeof(double));
        // The fields are pushed in SlopeValue's order, so the k-th value of a record sits at that
        // record's start in the vector plus k.
        for (const SlopeDeflectionResult& r : slope) {
            for (double x : r.loadTerms) v.push_back(x);
            for (double x : r.rotations) v.push_back(x);
            for (double x : r.nodeMoments) v.push_back(x);
            for (double x : r.endShears) v.push_back(x);
            for (double x : r.reactions) v.push_back(x);
            for (double x : r.spanMoments) v.push_back(x);
            for (double x : r.extremePositions) v.push_back(x);
            for (double x : r.axialTerms) v.push_back(x);
        }
        v.insert(v.end(), slopeTerms, slopeTerms + 64);
        // Five forces per section, then the five shared closed-form terms, then the four scalars
        // last.
        for (const ClosedFormFrameForces& c : closed)
            v.insert(v.end(), {c.momentA, c.momentB, c.momentC, c.axialForce1, c.axialForce2});
        v.insert(v.end(), closedTerms, closedTerms + 5);
        v.insert(v.end(), {radius, spacing, ratioK, halfStraight});
        return v;
    }
};

// The k-th double of a section's slope-deflection record, in the 64-double layout.
inline double SlopeValue(const SlopeDeflectionResult& r, int k)
{
    // The cumulative bounds 3, 10, 25, 40, 47, 55 and 62 split the 64 indices: k = 10 gives
    // nodeMoments[0], k = 46 gives reactions[6], and 62 and 63 fall to axialTerms.
    if (k < 3) return r.loadTerms[k];
    if (k < 10) return r.rotations[k - 3];
    if (k < 25) return r.nodeMoments[k - 10];
    if (k < 40) return r.endShears[k - 25];
    if (k < 47) return r.reactions[k - 40];
    if (k < 55) return r.spanMoments[k - 47];
    if (k < 62) return r.extremePositions[k - 55];
    return r.axialTerms[k - 62];
}

}  // namespace calc_test
