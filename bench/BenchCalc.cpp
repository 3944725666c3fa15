// Times the calculation library's exports on the largest project the program admits: 10 soil
// layers, 10 outer-frame sections with rings, an oval shaft with 14 vertical beams per side,
// 15 strut levels, 10 construction steps, 5 struts in plan, and every automatic design over a
// full candidate list (100 steel sections with stacks up to 3; for the outer frames 50 liner
// plates, 100 rings and 8 pitches). The levelling concrete is timed with the lowest strut row
// taken as the slab. The reinforcement joints belong to a
// rectangular shaft without vertical beams, so they run on the rectangular version of the same
// shaft. Each run goes through the chain in the order of the program's recalculation; the median
// over the runs is printed per export and for the whole chain.
//
// Usage: bench_calc [runs]   (default 200)
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calc/Mevanto.h"

namespace {

// One cell for each construction step and strut depth pair; the per-cell wale and strut results
// and the wale depths are sized by it.
constexpr int kCells = kMaxConstructionSteps * kMaxStrutDepths;

// The whole project model the chain reads and writes, sized as the program's tables are.
struct Project {
    // Catalogues: H sections from H-100 to H-1090 and liner plates from 2.7 mm up, with section
    // values scaled from an H-300 and a 2.7-mm plate so that larger members carry more.
    std::vector<SteelSection> steel = std::vector<SteelSection>(kMaxSteelSections);
    // The catalogues are sized to the library's maximum, and the constructor fills every entry.
    std::vector<LinerPlate> plates = std::vector<LinerPlate>(kMaxLinerPlates);

    // The zero-initialised arrays are mostly outputs, written by one step of the chain and read by
    // the later ones.
    SoilLayer layers[kMaxSoilLayers]{};
    PressureSegment earth[kMaxPressureSegments]{};
    double coefficients[kMaxPressureSegments]{};
    PressureSegment water{};
    PressureSegment lateral[kMaxPressureSegments]{};
    // Set by CalcPa, then replaced by CalcPh's count, which every later pressure consumer reads.
    int nSegments = 0;
    // CalcPw's return, passed on to CalcPh.
    int hasWater = 0;
    DesignConditions conditions{};
    OuterFrame frames[kMaxOuterFrames]{};
    double designPressures[kMaxOuterFrames]{};

    OuterFrameResult frameResults[kMaxOuterFrames];
    SlopeDeflectionResult slope[kMaxOuterFrames]{};
    double slopeTerms[64]{};
    ClosedFormFrameForces closed[kMaxOuterFrames]{};
    double closedTerms[5]{};
    // CalcSwaku writes these through pointers; spacing feeds CalcHbeam and CalcConcrete, and the
    // check line prints it.
    double radius = 0, spacing = 0, ratioK = 0, halfStraight = 0;
    // The rows are set in the constructor, handed to CalcSwakuLimit, and row 1's limitDepth is
    // printed afterwards.
    LimitDepthRow limitRows[kLimitDepthRows]{};

    StrutDepth depths[kMaxStrutDepths]{};
    // A copy of depths whose last row the constructor turns into the levelling concrete; only
    // CalcConcrete gets this version.
    StrutDepth depthsWithSlab[kMaxStrutDepths]{};
    std::vector<ConstructionStep> steps = std::vector<ConstructionStep>(kMaxConstructionSteps);
    WaleStrutLevel levels[kMaxWaleStrutLevels]{};
    // Each run rebuilds this from levels before CalcHbeamAuto works on it, so every run's
    // automatic design starts from the same levels; CalcKbeamAuto then reads the result.
    WaleStrutLevel choice[kMaxWaleStrutLevels]{};
    // Left at zero for every run.
    double strutSpacings[kMaxStrutSpacings]{};
    VerticalBeamResult beams[kMaxConstructionSteps]{};
    // Written per step and depth by CalcHbeam and read by CalcKbeam, together with waleCounts and
    // waleDepths.
    std::vector<WaleResult> wales = std::vector<WaleResult>(kCells);
    WaleResult waleEnvelope[kMaxWaleStrutLevels]{};
    int waleCounts[kMaxConstructionSteps]{};
    double waleDepths[kCells]{};
    std::vector<StrutResult> struts = std::vector<StrutResult>(kCells);
    StrutResult strutEnvelope[kMaxWaleStrutLevels]{};
    double concrete[3] = {300, 1.0, 12.0};
    int concreteFlags[kMaxConstructionSteps]{};
    ConcreteResult concreteResults[kMaxConstructionSteps]{};
    // Holds the indices 0 to n-1, so the candidate list covers the whole steel catalogue in order.
    int candidates[kMaxSteelSections]{};
    // Filled in reverse, so the candidate list starts at the last and thickest plate.
    int plateCandidates[kMaxLinerPlates]{};
    // Eight values, matching the count of 8 that CalcSwakuAuto is given.
    double pitchCandidates[8] = {0.5, 0.25, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
    OuterFrame autoFrames[kMaxOuterFrames]{};
    // The return values of the automatic designs, printed on the check line.
    int framesLaidOut = 0, beamChoice = 0, waleChosen = 0, strutChosen = 0;

    // The rectangular version for the joints.
    OuterFrameResult rectResults[kMaxOuterFrames];
    // The rectangular run's own results, so the oval ones are not overwritten; the joint steps
    // read these.
    ClosedFormFrameForces rectClosed[kMaxOuterFrames]{};
    double rectSpacing = 0;
    JointPosition jointPositions[kMaxOuterFrames]{};
    double jointsLong[4]{}, jointsShort[4]{};
    JointPlate jointPlates[kMaxOuterFrames]{};
    JointBolts jointBolts[kMaxOuterFrames]{};
    JointPlateCheck plateChecks[kMaxOuterFrames]{};
    JointBoltCheck boltChecks[kMaxOuterFrames]{};

    // Passed as the count of vertical beams per side (nv) to every oval step.
    static constexpr int kBeamsPerSide = 14;
    static constexpr int kStrutsInPlan = 5;
    // Index 50 gives the scale factor (100 + 500) / 300 = 2, so a height of 300 × 2 = 600.
    static constexpr int kBeamSection = 50;  // H-600

    Project()
    {
        for (int i = 0; i < kMaxSteelSections; ++i) {
            SteelSection& s = steel[i];
            // The factor f grows with the index: i = 0 gives f = 1/3 (height 100), i = 20 gives f
            // = 1 (the H-300 reference values unchanged).
            const double f = (100.0 + 10 * i) / 300;
            s.name = "H";
            s.height = s.width = 300 * f;
            s.webThickness = 10 * f;
            s.flangeThickness = 15 * f;
            // The area scales with f², the modulus with f³, the inertia with f⁴ and the radii with
            // f, as section values of a uniformly enlarged shape do.
            s.area = 118 * f * f;
            s.modulus = 1360 * f * f * f;
            s.inertia = 20200 * f * f * f * f;
            s.radiusX = 13.1 * f;
            s.radiusY = 7.51 * f;
            candidates[i] = i;
        }
        for (int i = 0; i < kMaxLinerPlates; ++i) {
            // Plate i has thickness 2.7 + 0.1·i; the first four values scale by f, and the fifth
            // stays 1.8 for every plate.
            const double f = (2.7 + 0.1 * i) / 2.7;
            plates[i] = {2.7 * f, 30 * f, 20 * f, 100 * f, 1.8};
            plateCandidates[i] = kMaxLinerPlates - 1 - i;  // the strongest plate first
        }
        for (int i = 0; i < kMaxSoilLayers; ++i) {
            SoilLayer& l = layers[i];
            l.atRestCoefficient = 0.5;
            // The layers end every 3 m: layer 0 at 3, layer 1 at 6, and so on.
            l.bottomDepth = 3.0 * (i + 1);
            l.wetUnitWeight = 18;
            l.submergedUnitWeight = 9;
            l.frictionAngle = 30;
            l.wallFrictionAngle = 15;
        }
        conditions.surcharge = 10;
        conditions.shortSide = 6;
        conditions.longSide = 12;
        conditions.shaftDepth = 30;
        conditions.topDepth = 0;
        conditions.sigmaLa = 210;
        conditions.sigmaHa = 210;
        conditions.tauA = 150;
        conditions.elasticModulus = 2.0;
        for (int i = 0; i < kMaxOuterFrames; ++i)
            frames[i] = {49, 90, 0.5, 3.0 * i, 3.0 * (i + 1), 3.0};
        // Each row differs from the last only by 1 in its first two values.
        for (int i = 0; i < kLimitDepthRows; ++i) limitRows[i] = {40 + i, 80 + i, 0.5, 0, 0, 0};

        for (int k = 0; k < kMaxStrutDepths; ++k) {
            // The strut depths are 1.5 + 1.9·k: row 0 at 1.5, row 1 at 3.4, row 2 at 5.3.
            depths[k] = {1.5 + 1.9 * k, SupportKind::Strut};
            depthsWithSlab[k] = depths[k];
            // Each wale-strut level sits at the depth of the strut row with the same index.
            levels[k] = {depths[k].depth, 70, 60, 1, 1};
        }
        // The levelling concrete is the lowest row.
        depthsWithSlab[kMaxStrutDepths - 1].kind = SupportKind::LevellingConcrete;
        for (int s = 0; s < kMaxConstructionSteps; ++s) {
            ConstructionStep& step = steps[s];
            // Step s digs to 3(s + 1); a strut counts as installed when it lies more than 0.5
            // above the dig. For example, step 1 digs to 6.0, so the rows at 1.5, 3.4 and 5.3
            // (below 5.5) are installed.
            step.excavationDepth = 3.0 * (s + 1);
            for (int k = 0; k < kMaxStrutDepths; ++k)
                step.installed[k] = depths[k].depth < step.excavationDepth - 0.5 ? 1 : 0;
        }
        // The last step also installs the lowest row, which is the slab row in depthsWithSlab.
        steps.back().installed[kMaxStrutDepths - 1] = 1;

        for (int i = 0; i < kMaxOuterFrames; ++i) {
            // Every frame gets the same joint plate and bolts.
            jointPlates[i] = {0, 300, 16, 25};
            jointBolts[i] = {12, 353};
        }
    }
};

// One timed export call: its printed name and the call itself.
struct Step {
    const char* name;
    std::function<void()> run;
};

// The lambdas hold p by reference, so the returned steps are only valid while the project lives;
// main keeps both in the same scope. Later steps read what earlier ones wrote in the same run, so
// the order matters, and from the second run on each step also starts from the previous run's
// outputs.
std::vector<Step> Chain(Project& p)
{
    // These maxima are captured by value in the lambdas that use them.
    const int nLayers = kMaxSoilLayers, nFrames = kMaxOuterFrames, nSteps = kMaxConstructionSteps;
    const int nDepths = kMaxStrutDepths, nLevels = kMaxWaleStrutLevels, nCand = kMaxSteelSections;
    const int nv = Project::kBeamsPerSide, vb = Project::kBeamSection, m = Project::kStrutsInPlan;
    return {
        {"SetUnit", [&] { SetUnit(1); }},
        {"CalcPa", [&, nLayers] {
             // Returns the segment count that CalcPh takes as its input count.
             p.nSegments = CalcPa(nLayers, p.layers, p.earth, p.coefficients, p.conditions.surcharge,
                                  EarthPressureMethod::AtRest, 1, 5.0, 30.0, 0, 0.0);
         }},
        {"CalcPw", [&] { p.hasWater = CalcPw(5.0, 30.0, 10.0, 30.0, &p.water, 1); }},
        {"CalcPh", [&] { p.nSegments = CalcPh(p.nSegments, p.earth, p.hasWater, &p.water, p.lateral); }},
        {"CalcPhSwaku", [&, nLayers, nFrames] {
             // Fills designPressures, which CalcSwaku, CalcTbeam, CalcTbeamAuto and the joint
             // steps read.
             CalcPhSwaku(nLayers, p.layers, p.conditions.surcharge, EarthPressureMethod::AtRest, 1, 5.0,
                         30.0, 10.0, 0, 0, 0.0, nFrames, p.frames, p.nSegments, p.lateral,
                         p.designPressures);
         }},
        {"CalcSwaku", [&, nFrames, nv] {
             // The oval frame analysis fills frameResults, the slope and closed-form terms and the
             // four scalars, which the beam, wale and strut steps read.
             CalcSwaku(ShaftShape::Oval, nFrames, p.frames, &p.conditions, p.designPressures, 1,
                       CompressionCheck::WithBending, nv, p.frameResults, p.slope, p.slopeTerms,
                       p.closed, p.closedTerms, &p.radius, &p.spacing, &p.ratioK, &p.halfStraight,
                       p.plates.data(), p.steel.data());
         }},
        {"CalcSwakuLimit", [&, nv] {
             // Works on the limit-depth rows set in the constructor, with the lateral pressures
             // from CalcPh.
             CalcSwakuLimit(ShaftShape::Oval, &p.conditions, 1, CompressionCheck::WithBending, nv,
                            p.limitRows, p.nSegments, p.lateral, p.plates.data(), p.steel.data(), 0.0);
         }},
        {"CalcTbeam", [&, nDepths, nSteps, nFrames, vb] {
             // Fills beams per step for the H-600 vertical beam; CalcHbeam, CalcKbeam and
             // CalcConcrete read them.
             CalcTbeam(vb, nDepths, p.depths, nSteps, p.steps.data(), &p.conditions, p.nSegments,
                       p.lateral, p.designPressures, nFrames, p.frameResults, p.beams, p.steel.data(),
                       VerticalBeamEndSupport::VirtualSupport);
         }},
        {"CalcHbeam", [&, nLevels, nDepths, nSteps, nFrames, nv, vb, m] {
             // Writes the per-cell wales, their envelope, the counts per step and the wale depths.
             CalcHbeam(vb, 0, nLevels, p.levels, 0.5, m, VerticalBeamLayout::AtNodes, p.strutSpacings,
                       nv, p.spacing, &p.conditions, nDepths, p.depths, nSteps, p.steps.data(), nFrames,
                       p.frameResults, p.slope, p.beams, p.wales.data(), p.waleEnvelope, p.waleCounts,
                       p.waleDepths, p.steel.data());
         }},
        {"CalcKbeam", [&, nLevels, nSteps, nFrames, vb] {
             // Reads the wale outputs of CalcHbeam and writes the per-cell struts and their
             // envelope; the envelope's last level is printed.
             CalcKbeam(0, nLevels, p.levels, vb, &p.conditions, nSteps, p.steps.data(), nFrames,
                       p.frames, p.beams, p.wales.data(), p.waleCounts, p.waleDepths, p.struts.data(),
                       p.strutEnvelope, p.plates.data(), p.steel.data());
         }},
        {"CalcConcrete", [&, nDepths, nSteps] {
             // Uses depthsWithSlab, so the lowest strut row is taken as the levelling concrete.
             CalcConcrete(p.spacing, p.concrete, nDepths, p.depthsWithSlab, nSteps, p.steps.data(),
                          p.beams, p.concreteFlags, p.concreteResults);
         }},
        {"CalcSwakuAuto", [&, nv] {
             // Goes over all plate candidates, all steel candidates and the 8 pitches; the
             // returned count is printed.
             p.framesLaidOut = CalcSwakuAuto(
                 ShaftShape::Oval, &p.conditions, 1, CompressionCheck::WithBending, nv,
                 OuterFrameAutoMethod::RingsFixedPitch, kMaxLinerPlates, p.plateCandidates,
                 kMaxSteelSections, p.candidates, 8, p.pitchCandidates, p.nSegments, p.lateral,
                 p.plates.data(), p.steel.data(), p.autoFrames, 0.0);
         }},
        {"CalcTbeamAuto", [&, nCand, nDepths, nSteps, nFrames] {
             // Tries every steel section as the vertical beam; its return is printed.
             p.beamChoice = CalcTbeamAuto(nCand, p.candidates, nDepths, p.depths, nSteps, p.steps.data(), &p.conditions,
                           p.nSegments, p.lateral, p.designPressures, nFrames, p.frameResults,
                           p.steel.data(), VerticalBeamEndSupport::VirtualSupport);
         }},
        {"CalcHbeamAuto", [&, nCand, nLevels, nDepths, nSteps, nFrames, nv, vb, m] {
             // Restores choice from levels, so the automatic wale design does not start from the
             // previous run's choice.
             for (int i = 0; i < nLevels; ++i) p.choice[i] = p.levels[i];
             // Candidate stacks go up to 3, and the choice is written into p.choice, whose level 1
             // is printed.
             p.waleChosen = CalcHbeamAuto(vb, nCand, p.candidates, 3, nLevels, 0.5, m, VerticalBeamLayout::AtNodes,
                           p.strutSpacings, nv, p.spacing, &p.conditions, nDepths, p.depths, nSteps,
                           p.steps.data(), nFrames, p.frameResults, p.slope, p.beams, p.steel.data(),
                           p.choice);
         }},
        {"CalcKbeamAuto", [&, nCand, nLevels, nSteps, nFrames, vb] {
             // Reads the wale choice just made and picks the struts with stacks up to 3.
             p.strutChosen = CalcKbeamAuto(0, nCand, p.candidates, 3, nLevels, vb, &p.conditions, nSteps,
                           p.steps.data(), nFrames, p.frames, p.beams, p.wales.data(), p.waleCounts,
                           p.waleDepths, p.plates.data(), p.steel.data(), p.choice);
         }},
        {"CalcSwaku (rectangular)", [&, nFrames] {
             // The radius, ratio and half-straight length of the rectangular run go to these
             // locals and are dropped, so p keeps the oval values that the check line and
             // CalcHbeam use.
             double radius = 0, ratioK = 0, halfStraight = 0;
             CalcSwaku(ShaftShape::Rectangular, nFrames, p.frames, &p.conditions, p.designPressures,
                       1, CompressionCheck::None, 0, p.rectResults, p.slope, p.slopeTerms,
                       p.rectClosed, p.closedTerms, &radius, &p.rectSpacing, &ratioK,
                       &halfStraight, p.plates.data(), p.steel.data());
         }},
        {"CalcTugitebuPos", [&, nFrames] {
             // Computes joint positions per frame from the rectangular closed-form forces.
             CalcTugitebuPos(CornerType::TypeI, nFrames, p.frames, &p.conditions, p.designPressures,
                             p.rectClosed, p.jointPositions);
             for (int j = 0; j < 4; ++j) {
                 // Both joints of each corner, mirrored about the middle of the side.
                 const double l = p.jointPositions[0].jointPosition[0];
                 const double s = p.jointPositions[0].jointPosition[1];
                 // Odd corners are mirrored: with longSide 12 a position l becomes 12 × 1000 − l,
                 // and the even corners keep l.
                 p.jointsLong[j] = j % 2 ? p.conditions.longSide * 1000 - l : l;
                 p.jointsShort[j] = j % 2 ? p.conditions.shortSide * 1000 - s : s;
             }
         }},
        {"CalcTugitebu", [&, nFrames] {
             // Checks the joint plates and bolts against the rectangular results, with the
             // mirrored positions on both sides.
             CalcTugitebu(nFrames, p.frames, &p.conditions, p.designPressures, 8, p.jointsLong,
                          p.jointsShort, p.jointPlates, p.jointBolts, p.rectResults, p.rectClosed,
                          p.plateChecks, p.boltChecks);
         }},
        {"CantiBeamMoment", [&] { (void)CantiBeamMoment(0.5, 2.0, 10.0, 30.0, 3.0, 2.2); }},
        {"CantiBeamShear", [&] { (void)CantiBeamShear(0.5, 2.0, 10.0, 30.0, 3.0, 2.2); }},
        {"CantiBeamReaction", [&] { (void)CantiBeamReaction(10.0, 30.0, 2.0); }},
    };
}

double Median(std::vector<double> v)
{
    // Works on a copy, so the caller's times keep their order. Never empty here, since runs is at
    // least 1.
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An odd count takes the middle element; 4 values take the mean of the 2nd and 3rd after
    // sorting.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

// A step's name as one word of a BENCH line: "CalcSwaku (rectangular)" -> "CalcSwaku_rectangular".
std::string BenchName(const char* name)
{
    std::string word;
    // Each run of non-alphanumeric characters becomes one underscore, and leading ones are dropped
    // because word is empty then; trailing underscores are stripped after the loop. For "CalcSwaku
    // (rectangular)" the space adds "_", "(" adds nothing, and ")" adds "_", which is then
    // stripped.
    for (const char* c = name; *c; ++c) {
        // The cast keeps isalnum defined for bytes above 127, such as in UTF-8 names.
        if (std::isalnum(static_cast<unsigned char>(*c))) word += *c;
        else if (!word.empty() && word.back() != '_') word += '_';
    }
    while (!word.empty() && word.back() == '_') word.pop_back();
    return word;
}

int main(int argc, char** argv)
{
    // A non-numeric or negative argument gives atoi 0 or less, which max raises to 1 run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    Project project;
    // Built after the project, because every step refers to it.
    std::vector<Step> chain = Chain(project);
    std::vector<std::vector<double>> times(chain.size());
    std::vector<double> totals;

    using Clock = std::chrono::steady_clock;
    for (int r = 0; r < runs; ++r) {
        // The whole-chain time is the sum of the steps' own timings, so the loop overhead between
        // steps is left out.
        double total = 0;
        for (size_t i = 0; i < chain.size(); ++i) {
            const auto start = Clock::now();
            chain[i].run();
            // Measured in microseconds as a double, so calls shorter than 1 µs still count.
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            times[i].push_back(us);
            total += us;
        }
        totals.push_back(total);
    }

    std::printf("Calculation library, largest project, %d runs: median time per export\n", runs);
    // The whole-chain median is the median of the per-run totals, not the sum of the step medians.
    for (size_t i = 0; i < chain.size(); ++i)
        std::printf("  %-26s %12.2f us\n", chain[i].name, Median(times[i]));
    std::printf("  %-26s %12.2f us\n", "whole chain", Median(totals));

    // A few results, so that a run that computed nothing shows at once.
    std::printf("Checks: %d lateral segments, beam spacing %.3f m, step 10 max moment %.1f kNm, "
                "level 15 strut force %.1f kN, wale choice of level 1: section %d x %d, "
                "joint ratio %.3f\n"
                "Limit depth of row 1: %.2f m\n"
                "Automatic designs: outer frames %d, vertical beam %d, every wale level chosen %d, every strut "
                "level chosen %d\n",
                project.nSegments, project.spacing, project.beams[kMaxConstructionSteps - 1].maxMoment,
                project.strutEnvelope[kMaxWaleStrutLevels - 1].axialForce,
                project.choice[0].waleSection, project.choice[0].waleCount,
                project.plateChecks[0].jointRatio[0], project.limitRows[0].limitDepth,
                project.framesLaidOut, project.beamChoice, project.waleChosen,
                project.strutChosen);

    // One line per figure, in the form every benchmark of the project ends with. The whole chain
    // of the largest project, automatic designs included, is held to 1 ms; each export to the
    // same, so that one that alone takes as long as the chain shows.
    for (size_t i = 0; i < chain.size(); ++i)
        std::printf("BENCH calc_%s median_ms=%.4f goal_ms=1\n", BenchName(chain[i].name).c_str(),
                    Median(times[i]) / 1000.0);
    // The division converts the microsecond medians to milliseconds to match goal_ms.
    std::printf("BENCH calc_whole_chain median_ms=%.4f goal_ms=1\n", Median(totals) / 1000.0);
    return 0;
}
