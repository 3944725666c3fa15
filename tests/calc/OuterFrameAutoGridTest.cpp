// CalcSwakuAuto over a grid of random shafts drawn from a fixed seed: pressure tables of bands
// and slopes, shaft tops above, at and below the ground, every method with lists of plates,
// rings and pitches in any order. Every proposal carries the design pressure of every step
// under a set whose own allowable pressure (plate, ring and pitch as proposed) is at least it,
// and passes the outer-frame page's rules; no design is given only where no candidate carries
// some step; and the layouts the design proposed before it compared sets as they stand are
// proposed still wherever they carried every step (recorded in fixtures/). Beside the grid, a
// ring pitch on which the mend could not settle, checked by the grid's own measures; and a
// second grid of shafts whose boundaries only the stronger set beside them carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/AllowableExternalPressure.h"
#include "calc/DepthSteps.h"
#include "calc/Mevanto.h"
#include "framework/core/Profile.h"
#include "model/OuterFrameRules.h"
#include "tests/calc/LayoutFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using calc_test::BucklingCircle;
using calc_test::PlateOfPressure;
using calc_test::RingOfPressure;
using Method = OuterFrameAutoMethod::Value;

const char kRecord[] = ZELKORA_SOURCE_DIR "/tests/calc/fixtures/outer-frame-auto-grid.txt";

// A draw from the fixed-seed engine in [0, n): the engine's sequence is the same on every
// standard library, unlike its distributions.
struct Draw {
    std::mt19937 engine{20261214};
    int operator()(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }
    // A multiple of step in [from, from + count·step).
    double Steps(double from, int count, double step) { return from + step * (*this)(count); }
};

struct GridCase {
    DesignConditions conditions;
    std::vector<PressureSegment> lateral;
    int method;
    std::vector<int> plates, rings;
    std::vector<double> pitches;
};

const std::vector<LinerPlate> kPlates = {PlateOfPressure(4), PlateOfPressure(9), PlateOfPressure(16),
                                         PlateOfPressure(30)};
const std::vector<SteelSection> kRings = {RingOfPressure("R1", 5), RingOfPressure("R2", 13),
                                          RingOfPressure("R3", 31), RingOfPressure("R4", 60)};

// Distinct entries of 0 .. n-1 in a random order, between 1 and most of them.
std::vector<int> Pick(Draw& draw, int n, int most)
{
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i) all[i] = i;
    for (int i = n - 1; i > 0; --i) std::swap(all[i], all[draw(i + 1)]);
    all.resize(1 + draw(most));
    return all;
}

// The allowable pressures of the candidates of a case, weakest first.
std::vector<double> Allowables(const GridCase& c);
double Allowable(const DesignConditions& dc, int plate, int ring, double pitch);

GridCase MakeCase(Draw& draw)
{
    GridCase c;
    c.method = draw(3);
    switch (c.method) {
    case Method::PlatesOnly:
        c.plates = Pick(draw, 4, 4);
        break;
    case Method::RingsFixedSteel:
        c.plates = {draw(4)};
        c.rings = {draw(4)};
        for (int step : Pick(draw, 8, draw(2) ? 8 : 3)) c.pitches.push_back(0.5 * (step + 1));
        break;
    default:
        c.plates = {draw(4)};
        c.rings = Pick(draw, 4, 4);
        c.pitches = {0.5 * (1 + draw(8))};
        break;
    }
    const double tops[] = {0.0, -1.5, -0.5, 0.3, 1.3, -2.2};
    const double Ht = draw(3) ? tops[draw(6)] : draw.Steps(-5.0, 81, 0.1);
    // The shaft ends below the ground, as the page's depths must.
    const double H = std::max(-Ht, 0.0) + draw.Steps(1.0, 240, 0.1) + (draw(4) == 0 ? 0.05 : 0.0);
    c.conditions = BucklingCircle(Ht, H);
    // Bands and slopes down past the bottom, their pressures just below what one of the
    // candidates carries (so that neighbouring steps take different sets), now and then a
    // little beyond the strongest.
    const std::vector<double> carried = Allowables(c);
    auto pressure = [&]() {
        if (draw(40) == 0) return carried.back() * 1.05;
        return carried[draw(static_cast<int>(carried.size()))] * (850 + draw(151)) / 1000;
    };
    double z = Ht;
    while (z < Ht + H) {
        const double bottom = z + (draw(2) ? draw.Steps(0.5, 12, 0.5) : draw.Steps(0.1, 40, 0.1));
        const double p1 = pressure();
        const double p2 = draw(3) == 0 ? pressure() : p1;
        c.lateral.push_back(PressureSegment{z, p1, bottom, p2});
        z = bottom;
    }
    return c;
}

// A case built like the shafts whose part pitch only the stronger set beside it carries: one
// ring at a longer pitch P and a shorter L, and bands from a shaft top above the ground that call,
// but now and then, for the plate alone (above the ground), P over exactly L metres (which the
// fitting cuts to L over the plate below), the plate, P, L, and P again, each band's pressure
// between the allowable pressures of its set and the next weaker one. The cut section, still
// chosen as P, joins the L below it and faces the last P with a part pitch of pressures P does
// not carry: there the carrying test, not the first say, decides who takes the boundary.
GridCase MakeCloseCase(Draw& draw)
{
    GridCase c;
    c.method = Method::RingsFixedSteel;
    c.plates = {draw(4)};
    c.rings = {draw(4)};
    const int longer = 1 + draw(7);
    const int shorter = draw(longer);
    const double P = 0.5 * (longer + 1), L = 0.5 * (shorter + 1);
    c.pitches = {P, L};
    if (draw(2)) std::swap(c.pitches[0], c.pitches[1]);
    const double Ht = -draw.Steps(1.0, 10, 0.5);
    c.conditions = BucklingCircle(Ht, 1);
    const std::vector<double> carried = Allowables(c);
    auto pressure = [&](int k) {
        const double lower = k > 0 ? carried[k - 1] : 0.0;
        return lower + (carried[k] - lower) * (1 + draw(999)) / 1000;
    };
    const double b1 = std::max(Ht + 0.5, -draw.Steps(0.0, 8, 0.5));
    const double lengths[] = {b1 - Ht, L, draw.Steps(0.5, 9, 0.5), draw.Steps(0.5, 9, 0.5), draw.Steps(0.5, 12, 0.5),
                              draw.Steps(0.5, 6, 0.5)};
    // Candidates weakest first: the plate alone, P, L.
    const int pattern[] = {0, 1, 0, 1, 2, 1};
    double z = Ht;
    for (int k = 0; k < 6; ++k) {
        const int kind = draw(8) == 0 ? draw(3) : pattern[k];
        const double bottom = z + lengths[k];
        const double p = pressure(kind);
        c.lateral.push_back(PressureSegment{z, p, bottom, p});
        z = bottom;
    }
    c.conditions.shaftDepth = z - Ht;
    return c;
}

int Design(GridCase& c, OuterFrame* frames)
{
    for (int i = 0; i < kMaxOuterFrames; ++i) frames[i] = OuterFrame{-1, -1, 0, 0, 0, 0};
    std::vector<int> plates = c.plates, rings = c.rings;
    std::vector<double> pitches = c.pitches;
    plates.push_back(-1);
    rings.push_back(-1);
    pitches.push_back(0);
    std::vector<LinerPlate> plateCatalogue = kPlates;
    std::vector<SteelSection> ringCatalogue = kRings;
    return CalcSwakuAuto(ShaftShape::Circular, &c.conditions, 0, CompressionCheck::None, 0, c.method,
                         static_cast<int>(c.plates.size()), plates.data(), static_cast<int>(c.rings.size()),
                         rings.data(), static_cast<int>(c.pitches.size()), pitches.data(),
                         static_cast<int>(c.lateral.size()), c.lateral.data(), plateCatalogue.data(),
                         ringCatalogue.data(), frames, 0.0);
}

// The allowable pressure of a set as it stands: plate, ring (-1 none) and pitch.
double Allowable(const DesignConditions& dc, int plate, int ring, double pitch)
{
    const ShaftPlan plan = MakeShaftPlan(ShaftShape::Circular, &dc, 0, 0.0);
    LinerPlate p;
    SteelSection r;
    if (!PrepareSectionSet(plate, ring, pitch, kPlates.data(), kRings.data(), &p, &r)) return 0;
    return AllowableExternalPressure(plan, &dc, 0, CompressionCheck::None, p, r);
}

std::string Describe(const OuterFrame* frames, int n)
{
    std::string text;
    char row[96];
    for (int i = 0; i < n; ++i) {
        std::snprintf(row, sizeof row, "%s%d/%d/%.1f/%.3f", i ? " " : "", frames[i].linerPlate,
                      frames[i].ringSection, frames[i].ringPitch, frames[i].zBottom);
        text += row;
    }
    return text;
}

// The first step (as "depth pressure > allowable") not carried by the section over it.
std::string FirstUncarriedStep(const GridCase& c, const OuterFrame* frames, int n)
{
    DepthSteps steps;
    BuildDepthSteps(&c.conditions, static_cast<int>(c.lateral.size()), c.lateral.data(), &steps);
    for (int k = 0; k < steps.count; ++k) {
        const double middle = (steps.top[k] + steps.bottom[k]) / 2;
        int i = 0;
        while (i < n - 1 && frames[i].zBottom < middle) ++i;
        const double allowable = Allowable(c.conditions, frames[i].linerPlate, frames[i].ringSection, frames[i].ringPitch);
        if (!(steps.pressure[k] <= allowable)) {
            std::ostringstream out;
            out << steps.top[k] << "-" << steps.bottom[k] << " m: " << steps.pressure[k] << " > " << allowable;
            return out.str();
        }
    }
    return "";
}

std::vector<double> Allowables(const GridCase& c)
{
    std::vector<double> carried;
    for (int plate : c.plates) carried.push_back(Allowable(c.conditions, plate, -1, 0));
    if (c.method != Method::PlatesOnly)
        for (int ring : c.rings)
            for (double pitch : c.pitches) carried.push_back(Allowable(c.conditions, c.plates[0], ring, pitch));
    std::sort(carried.begin(), carried.end());
    return carried;
}

// Whether some step's design pressure is beyond every candidate of the case.
bool SomeStepBeyondEveryCandidate(const GridCase& c)
{
    const double strongest = Allowables(c).back();
    DepthSteps steps;
    BuildDepthSteps(&c.conditions, static_cast<int>(c.lateral.size()), c.lateral.data(), &steps);
    for (int k = 0; k < steps.count; ++k)
        if (steps.pressure[k] > strongest) return true;
    return false;
}

std::map<int, std::string> ReadRecord()
{
    std::map<int, std::string> record;
    std::ifstream in(kRecord);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        record[std::atoi(line.substr(0, space).c_str())] = line.substr(space + 1);
    }
    return record;
}

}  // namespace

TEST(OuterFrameAutoGrid, EveryProposalCarriesEveryStepAndThePageTakesIt)
{
    testing_support::ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const int kCases = 1500;
    // ZELKORA_RECORD_AUTO_GRID=1 writes the layouts that carried every step in place of the record.
    const bool recording = std::getenv("ZELKORA_RECORD_AUTO_GRID") != nullptr;
    const std::map<int, std::string> record = recording ? std::map<int, std::string>{} : ReadRecord();
    if (!recording) {
        ASSERT_GT(record.size(), 1000u);
    }
    std::ostringstream written;
    Draw draw;
    int proposals = 0, none = 0, kept = 0, uncarried = 0, refused = 0;
    for (int index = 0; index < kCases; ++index) {
        GridCase c = MakeCase(draw);
        OuterFrame frames[kMaxOuterFrames];
        const int n = Design(c, frames);
        SCOPED_TRACE(testing::Message() << "case " << index << " method " << c.method << " Ht " << c.conditions.topDepth
                                        << " H " << c.conditions.shaftDepth << ": " << Describe(frames, n));
        if (n == -1) {
            ++none;
            if (!recording) {
                EXPECT_TRUE(SomeStepBeyondEveryCandidate(c));
            }
            continue;
        }
        if (n <= 0) continue;
        ++proposals;
        const std::string missing = FirstUncarriedStep(c, frames, n);
        const OuterFrameFault fault = CheckOuterFrameRows(frames, kMaxOuterFrames, c.conditions).fault;
        if (!missing.empty()) ++uncarried;
        if (fault != OuterFrameFault::None) ++refused;
        if (recording) {
            if (missing.empty() && fault == OuterFrameFault::None) written << index << " " << Describe(frames, n) << "\n";
            continue;
        }
        EXPECT_EQ(missing, "");
        EXPECT_EQ(fault, OuterFrameFault::None);
        const auto before = record.find(index);
        if (before != record.end()) {
            ++kept;
            EXPECT_EQ(Describe(frames, n), before->second);
        }
    }
    std::printf("proposals %d none %d kept %d uncarried %d refused %d\n", proposals, none, kept, uncarried, refused);
    if (recording) {
        std::ofstream out(kRecord);
        out << "# Layouts of the automatic outer-frame design that carried every step, by grid case\n" << written.str();
    }
}

// A ring pitch below the tolerance of a whole multiple (1e-6 m) makes a part pitch of any length,
// and the whole pitches that cover a section never reach below its bottom: lengthening the
// section to them would move its boundary up by a hair, then not at all, pass after pass. Such a
// pitch is no candidate, so the design ends at once: with no result where only that ring would
// carry the top metre, and beside a listed pitch with the layout of the listed pitch alone, which
// carries every step and which the page takes.
TEST(OuterFrameAutoGrid, ARingPitchBelowTheWholeMultipleToleranceEndsAtOnce)
{
    testing_support::ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    // Plate 4 kN/m² alone; ring R2 at 1 m carries 17. The top metre calls for a ring.
    auto withPitches = [](std::vector<double> pitches) {
        return GridCase{BucklingCircle(0, 3), {{0, 10, 1, 10}, {1, 2, 100, 2}}, Method::RingsFixedSteel, {0}, {1}, pitches};
    };
    OuterFrame frames[kMaxOuterFrames], listed[kMaxOuterFrames];
    GridCase alone = withPitches({9e-7});
    EXPECT_EQ(Design(alone, frames), -1);
    for (const std::vector<double>& pitches : {std::vector<double>{9e-7, 1.0}, std::vector<double>{1.0, 9e-7}}) {
        GridCase c = withPitches(pitches);
        const int n = Design(c, frames);
        SCOPED_TRACE(Describe(frames, n));
        GridCase one = withPitches({1.0});
        ASSERT_GT(n, 0);
        ASSERT_EQ(n, Design(one, listed));
        EXPECT_EQ(Describe(frames, n), Describe(listed, n));
        EXPECT_EQ(FirstUncarriedStep(c, frames, n), "");
        EXPECT_EQ(CheckOuterFrameRows(frames, kMaxOuterFrames, c.conditions).fault, OuterFrameFault::None);
    }
}

// Shafts whose boundaries the mend may move only to the stronger set: every proposal carries
// every step under its own set as proposed and passes the page's rules.
TEST(OuterFrameAutoGrid, ABoundaryMovesOnlyToASetThatCarriesWhatItGains)
{
    testing_support::ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    Draw draw;
    draw.engine.seed(20261215);
    int proposals = 0, uncarried = 0;
    for (int index = 0; index < 1500; ++index) {
        GridCase c = MakeCloseCase(draw);
        OuterFrame frames[kMaxOuterFrames];
        const int n = Design(c, frames);
        SCOPED_TRACE(testing::Message() << "case " << index << " method " << c.method << " Ht " << c.conditions.topDepth
                                        << " H " << c.conditions.shaftDepth << ": " << Describe(frames, n));
        if (n == -1) {
            EXPECT_TRUE(SomeStepBeyondEveryCandidate(c));
            continue;
        }
        if (n <= 0) continue;
        ++proposals;
        const std::string missing = FirstUncarriedStep(c, frames, n);
        if (!missing.empty()) ++uncarried;
        EXPECT_EQ(missing, "");
        EXPECT_EQ(CheckOuterFrameRows(frames, kMaxOuterFrames, c.conditions).fault, OuterFrameFault::None);
    }
    std::printf("proposals %d uncarried %d\n", proposals, uncarried);
    EXPECT_GT(proposals, 1000);
}
