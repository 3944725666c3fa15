// CalcSwakuAuto: the weakest carrying set per step, joined into sections, fitted to whole ring
// pitches; its return codes and what it leaves untouched.
#include <gtest/gtest.h>

#include <vector>

#include "calc/Mevanto.h"
#include "framework/core/Profile.h"
#include "tests/calc/CalcTestHelpers.h"
#include "tests/calc/LayoutFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using calc_test::Bands;
using calc_test::BucklingCircle;
using calc_test::Linear;
using calc_test::PlateOfPressure;
using calc_test::RingOfPressure;
using testing_support::ProfileSandbox;

using Method = OuterFrameAutoMethod::Value;

const OuterFrame kSentinel{99, 98, 9.9, 9.8, 9.7, 9.6};

struct AutoRun {
    OuterFrame frames[kMaxOuterFrames];
    int shape = ShaftShape::Circular;
    int bendingCheck = 0;
    int compressionCheck = CompressionCheck::None;
    int beams = 0;
    double beamDistance = 0;

    AutoRun()
    {
        for (OuterFrame& f : frames) f = kSentinel;
    }

    int Run(DesignConditions conditions, int method, std::vector<int> plates,
            std::vector<int> rings, std::vector<double> pitches,
            std::vector<PressureSegment> lateral, std::vector<LinerPlate> plateCatalogue,
            std::vector<SteelSection> sectionCatalogue = {})
    {
        const int nPlates = static_cast<int>(plates.size());
        const int nRings = static_cast<int>(rings.size());
        const int nPitches = static_cast<int>(pitches.size());
        plates.resize(nPlates + 1, -1);
        rings.resize(nRings + 1, -1);
        pitches.resize(nPitches + 1, 0);
        sectionCatalogue.resize(std::max<size_t>(sectionCatalogue.size(), 1));
        return CalcSwakuAuto(shape, &conditions, bendingCheck, compressionCheck, beams, method,
                             nPlates, plates.data(), nRings, rings.data(), nPitches,
                             pitches.data(), static_cast<int>(lateral.size()), lateral.data(),
                             plateCatalogue.data(), sectionCatalogue.data(), frames,
                             beamDistance);
    }

    // The sections (plate, ring, pitch, top, bottom) and the empty rows after them.
    void Expect(const std::vector<OuterFrame>& expected) const
    {
        for (int i = 0; i < kMaxOuterFrames; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i);
            const OuterFrame e = i < static_cast<int>(expected.size())
                                     ? expected[i]
                                     : OuterFrame{-1, -1, 0, 0, 0, 0};
            EXPECT_EQ(frames[i].linerPlate, e.linerPlate);
            EXPECT_EQ(frames[i].ringSection, e.ringSection);
            EXPECT_NEAR(frames[i].ringPitch, e.ringPitch, 1e-12);
            EXPECT_NEAR(frames[i].zTop, e.zTop, 1e-12);
            EXPECT_NEAR(frames[i].zBottom, e.zBottom, 1e-12);
            EXPECT_EQ(frames[i].length, 0);
        }
    }

    bool Untouched() const
    {
        for (const OuterFrame& f : frames)
            if (f.linerPlate != kSentinel.linerPlate || f.ringSection != kSentinel.ringSection ||
                f.ringPitch != kSentinel.ringPitch || f.zTop != kSentinel.zTop ||
                f.zBottom != kSentinel.zBottom || f.length != kSentinel.length)
                return false;
        return true;
    }
};

// Plate-only section from top to bottom.
OuterFrame Plain(int plate, double top, double bottom) { return {plate, -1, 0, top, bottom, 0}; }
OuterFrame Ringed(int ring, double pitch, double top, double bottom)
{
    return {0, ring, pitch, top, bottom, 0};
}

TEST(OuterFrameAuto, SingleCarryingCandidateLinesTheWholeShaft)
{
    SetUnit(CalcUnit::SI);
    AutoRun run;
    EXPECT_EQ(run.Run(BucklingCircle(1.0, 7.3), Method::PlatesOnly, {0}, {}, {}, Linear(10),
                      {PlateOfPressure(203)}),
              1);
    run.Expect({Plain(0, 1.0, 8.3)});
}

TEST(OuterFrameAuto, WeakerPlateAboveStrongerOneWhateverTheListOrder)
{
    SetUnit(CalcUnit::SI);
    // p = 10z: the plate of 17 kN/m² carries the steps down to 1.5 m.
    const std::vector<LinerPlate> catalogue = {PlateOfPressure(17), PlateOfPressure(203)};
    for (const std::vector<int>& list : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(0, 10), Method::PlatesOnly, list, {}, {}, Linear(10),
                          catalogue),
                  2);
        run.Expect({Plain(0, 0, 1.5), Plain(1, 1.5, 10)});
    }
    // Two plates of equal pressure: the one listed first is used throughout.
    const std::vector<LinerPlate> twins = {PlateOfPressure(50), PlateOfPressure(50)};
    for (int first : {0, 1}) {
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(0, 4), Method::PlatesOnly, {first, 1 - first}, {}, {},
                          Linear(10), twins),
                  1);
        run.Expect({Plain(first, 0, 4)});
    }
}

TEST(OuterFrameAuto, ReturnCodes)
{
    SetUnit(CalcUnit::SI);
    // Plates of 12, 22, ... 112 kN/m², listed strongest first; p = 20z gives every step of
    // 0.5 m its own plate.
    std::vector<LinerPlate> catalogue;
    std::vector<int> list;
    for (int i = 0; i < 11; ++i) {
        catalogue.push_back(PlateOfPressure(12 + 10 * i));
        list.insert(list.begin(), i);
    }
    {
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(0, 5), Method::PlatesOnly, list, {}, {}, Linear(20),
                          catalogue),
                  10);
        std::vector<OuterFrame> expected;
        for (int i = 0; i < 10; ++i) expected.push_back(Plain(i, 0.5 * i, 0.5 * (i + 1)));
        run.Expect(expected);
    }
    struct {
        const char* name;
        int method;
        std::vector<int> plates;
        double H;
        double slope;
        int result;
    } cases[] = {
        {"eleven sections", Method::PlatesOnly, list, 5.5, 20, 0},
        {"one step beyond the strongest", Method::PlatesOnly, {0, 10}, 6, 20, -1},
        {"no candidate", Method::PlatesOnly, {}, 5, 1, -1},
        {"unknown method", 3, {0}, 5, 1, -1},
        {"shaft without depth", Method::PlatesOnly, {10}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(0, c.H), c.method, c.plates, {}, {}, Linear(c.slope),
                          catalogue),
                  c.result);
        EXPECT_TRUE(run.Untouched());
    }
}

// The plate alone buckles at 4 kN/m²; ring 0 adds 13 kN/m² per ring per metre (17 at a pitch
// of 1 m, 30 at 0.5 m), ring 1 adds 31 (35 at 1 m, 66 at 0.5 m). The profile reads each step
// within its own band of pressure.
struct FitCase {
    const char* name;
    int method;
    std::vector<int> rings;
    std::vector<double> pitches;
    std::vector<std::pair<double, double>> bands;
    double H;
    std::vector<OuterFrame> expected;
};

// Each case run from a shaft top at the ground: the sections it gives.
template <size_t N>
void ExpectFitted(const FitCase (&cases)[N], const std::vector<LinerPlate>& plates,
                  const std::vector<SteelSection>& rings)
{
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(0, c.H), c.method, {0}, c.rings, c.pitches,
                          Bands(c.bands), plates, rings),
                  static_cast<int>(c.expected.size()));
        run.Expect(c.expected);
    }
}

TEST(OuterFrameAuto, SectionsWithRingsFitWholePitches)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<LinerPlate> plates = {PlateOfPressure(4)};
    const std::vector<SteelSection> rings = {RingOfPressure("R1", 13), RingOfPressure("R2", 31)};
    const Method fixedPitch = Method::RingsFixedPitch;
    const Method fixedSteel = Method::RingsFixedSteel;
    const FitCase cases[] = {
        {"1.5 m above a stronger set is cut to one pitch", fixedPitch, {0, 1}, {1.0},
         {{1.5, 15}, {3, 30}}, 3, {Ringed(0, 1.0, 0, 1), Ringed(1, 1.0, 1, 3)}},
        {"2.5 m above a stronger set is cut to two pitches", fixedPitch, {0, 1}, {1.0},
         {{2.5, 15}, {3, 30}}, 3, {Ringed(0, 1.0, 0, 2), Ringed(1, 1.0, 2, 3)}},
        // The page takes a part pitch only in the last section: the stronger set goes on to
        // whole pitches and carries the weaker set's steps it takes.
        {"1.5 m above a weaker set is lengthened to two pitches", fixedPitch, {0, 1}, {1.0},
         {{1.5, 15}, {3, 3}}, 3, {Ringed(0, 1.0, 0, 2), Plain(0, 2, 3)}},
        // R1 at 2 m carries 4 + 13 / 2 = 10.5 kN/m².
        {"lengthening swallows a set and joins the rest of its own", fixedSteel, {0}, {2.0},
         {{2.5, 8}, {3, 3}, {5, 8}}, 5, {Ringed(0, 2.0, 0, 5)}},
        {"lengthening stops at the shaft bottom", fixedSteel, {0}, {2.0}, {{2.5, 8}, {3, 3}}, 3,
         {Ringed(0, 2.0, 0, 3)}},
        // R1 at 2 m would take steps of 15 kN/m² from R2 (19.5) to end on two pitches: it takes
        // the weaker plate-only set whole, then stands over R2, which takes all after one pitch.
        {"a set that would not carry what it takes leaves the rest to the stronger", fixedPitch, {0, 1},
         {2.0}, {{2.5, 8}, {3, 3}, {5, 15}}, 5, {Ringed(0, 2.0, 0, 2), Ringed(1, 2.0, 2, 5)}},
        {"whole pitches stay", fixedPitch, {0, 1}, {0.5}, {{2, 25}, {3, 50}}, 3,
         {Ringed(0, 0.5, 0, 2), Ringed(1, 0.5, 2, 3)}},
        {"short above a weaker set takes its length as pitch", fixedPitch, {0, 1}, {1.0},
         {{0.5, 15}, {3, 3}}, 3, {Ringed(0, 0.5, 0, 0.5), Plain(0, 0.5, 3)}},
        {"short above a stronger set goes", fixedPitch, {0, 1}, {1.0}, {{0.5, 15}, {3, 30}}, 3,
         {Ringed(1, 1.0, 0, 3)}},
        {"short in the middle goes, the next starts at its top", fixedPitch, {0, 1}, {1.0},
         {{1, 3}, {1.5, 15}, {3, 30}}, 3, {Plain(0, 0, 1), Ringed(1, 1.0, 1, 3)}},
        {"short last section keeps its pitch", fixedPitch, {0, 1}, {1.0}, {{2.5, 3}, {3, 15}}, 3,
         {Plain(0, 0, 2.5), Ringed(0, 1.0, 2.5, 3)}},
        {"one steel at two pitches", fixedSteel, {0}, {1.0, 0.5}, {{1, 3}, {2.5, 15}, {3, 25}}, 3,
         {Plain(0, 0, 1), Ringed(0, 1.0, 1, 2), Ringed(0, 0.5, 2, 3)}},
        // A pitch the list does not hold is no candidate: 1.00005 m would carry the 16.9998 of the
        // lower steps a hair better than 1.0 m, and be proposed.
        {"a pitch off the list is no candidate", fixedSteel, {0}, {1.0, 1.00005},
         {{1, 15}, {2, 16.9998}}, 2, {Ringed(0, 1.0, 0, 2)}},
    };
    ExpectFitted(cases, plates, rings);
    // Without rings nothing is fitted: a plate-only layout keeps its 0.5-m sections.
    AutoRun plain;
    EXPECT_EQ(plain.Run(BucklingCircle(0, 1.5), Method::PlatesOnly, {0, 1}, {}, {},
                        Bands({{0.5, 3}, {1.5, 10}}), {PlateOfPressure(4), PlateOfPressure(12)}),
              2);
    plain.Expect({Plain(0, 0, 0.5), Plain(1, 0.5, 1.5)});
}

// The fitting's own layout stands wherever the page takes it, even where a part pitch over a
// weaker set appears on the way; only a boundary of the final layout that the page refuses
// moves, the stronger set beside it taking the rest. What the mend promises is that every depth
// stays under a set that carries its design pressure and that a boundary it moves is one the
// page takes; not that a depth keeps as much ring as the fitting gave it. Rings at a pitch of 1 m: R1 17, R2 35,
// R3 64 kN/m²; a pressure that rises, dips and rises again.
TEST(OuterFrameAuto, TheFittedLayoutStandsWhereThePageTakesIt)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<LinerPlate> plates = {PlateOfPressure(4)};
    const std::vector<SteelSection> rings = {RingOfPressure("R1", 13), RingOfPressure("R2", 31),
                                             RingOfPressure("R3", 60)};
    const FitCase cases[] = {
        // Steps: 0-1.5 m at 30 take R2, 1.5-2.0 at 15 R1, 2.0-4.0 at 50 R3. R2, 1.5 pitches
        // over the weaker R1, stays as it is for now; R1, half a pitch and not stronger than R3,
        // goes, and R3 starts at 1.5. From the first again: R2 now stands over the stronger R3
        // and is cut to one pitch, R3 from 1.0 to 4.0 (last). Whole pitches: that is the layout.
        {"a removal and a fresh start that end in whole pitches", Method::RingsFixedPitch, {0, 1, 2},
         {1.0}, {{1.5, 30}, {2, 15}, {4, 50}}, 4, {Ringed(1, 1.0, 0, 1), Ringed(2, 1.0, 1, 4)}},
        // Steps: R2 0-1.5, R1 1.5-2.5, R3 2.5-4.0. The fitting changes nothing, and R2 ends on
        // a part pitch over the weaker R1, which the page refuses: R2 goes down to two pitches
        // (it carries R1's 15). R1 is left half a pitch, 2.0-2.5, over the stronger R3, which
        // takes it: R3 from 2.0.
        {"a part pitch left over a weaker set", Method::RingsFixedPitch, {0, 1, 2}, {1.0},
         {{1.5, 30}, {2.5, 15}, {4, 50}}, 4, {Ringed(1, 1.0, 0, 2), Ringed(2, 1.0, 2, 4)}},
        // R1 alone at 1.5, 2.5, 3.0 and 3.5 m carries 12.67, 9.2, 8.33 and 7.71 kN/m², at 1 m
        // 17. Steps: 1.5 m 0-2, 2.5 m 2-3, 3.0 m 3-4, 3.5 m 4-4.5, 1 m 4.5-5. The 1-m sections
        // at 2.5 and 3.0 m, each over a weaker one, take their length as pitch; the 3.5 m, half
        // a metre, goes to the 1 m below. From the first again, the 1.5 m now stands over a
        // 1-m pitch and is cut to one pitch: the cut 2.5 m takes the step 1.5-2 at 12, more than
        // its own set carries but not more than R1 at 1 m. It ends on a part pitch (1.5-3) over
        // the cut 3.0 m: at 1 m it carries all down to two pitches and joins the next of its own
        // pitch, then leaves the last whole pitch, 3.5, to the 1 m below.
        {"a pitch cut to a listed one carries what that one carries", Method::RingsFixedSteel,
         {0}, {1.0, 1.5, 2.5, 3.0, 3.5}, {{2, 12}, {3, 9}, {4, 8}, {4.5, 7.5}, {5, 15}}, 5,
         {Ringed(0, 1.5, 0, 1.5), Ringed(0, 1.0, 1.5, 3.5), Ringed(0, 1.0, 3.5, 5)}},
    };
    ExpectFitted(cases, plates, rings);
}

// A pitch cut to a section's length carries what that shorter pitch carries, and a part pitch is
// handed only to a set that carries it. R1 alone at 4.0 m carries 7.25 kN/m², at 3.5 m 7.71.
// Steps: the plate alone above -0.5 m, 4.0 m to 3.0 (cut to its 3.5 m over the plate below), the
// plate to 5.5, 4.0 m to 9.5, 3.5 m to 14.0 (7.5 kN/m²), 4.0 m to the bottom. The plate above
// the ground goes to the cut section; that one, stronger than the plate, goes down to three
// pitches (6.0 m); the 4.0 m left half a pitch over the 3.5 m goes to it, and the two 3.5-m
// sections join (18.5 m). Giving its part pitch to the 4.0 m below would leave 13.0-14.0 m at 7.5
// under a set that carries 7.25: the stronger 3.5 m goes down to the bottom instead.
TEST(OuterFrameAuto, APartPitchGoesOnlyToASetThatCarriesIt)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<PressureSegment> lateral = {{-4.5, 3, -0.5, 3}, {-0.5, 7, 3, 7},    {3, 3, 5.5, 3},
                                                  {5.5, 7, 9.5, 7},   {9.5, 7.5, 14, 7.5}, {14, 7, 15, 7}};
    AutoRun run;
    EXPECT_EQ(run.Run(BucklingCircle(-4.5, 19.5), Method::RingsFixedSteel, {0}, {0}, {4.0, 3.5}, lateral,
                      {PlateOfPressure(4)}, {RingOfPressure("R1", 13)}),
              1);
    run.Expect({Ringed(0, 3.5, -4.5, 15)});
}

// The set above gets the first say only over what its steps called for. R2 at 3.5 m carries
// 19.71 kN/m², at 1.5 m 24.67, at 0.5 m 42; the plate alone 16. From 3.5 m above the ground:
// 3.5 m for half a metre (cut to 0.5 m over the plate below), the plate for a metre, then
// 1.5 m to the ground. The cut half metre, calling for 19.71, would carry everything down to
// the ground at 0.5 m, but its steps did not call for the 21 kN/m² below: it takes the plate's
// metre and then gives way whole to the 1.5 m, the pitch the steps called for.
TEST(OuterFrameAuto, TheFirstSayGoesOnlyAsFarAsTheStepsCalledFor)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<PressureSegment> lateral = {{-3.5, 19.6, -3, 19.6}, {-3, 6, -2, 6}, {-2, 21, 0, 21}};
    AutoRun run;
    EXPECT_EQ(run.Run(BucklingCircle(-3.5, 3.5), Method::RingsFixedSteel, {0}, {0}, {3.5, 1.5}, lateral,
                      {PlateOfPressure(16)}, {RingOfPressure("R2", 13)}),
              1);
    run.Expect({Ringed(0, 1.5, -3.5, 0)});
}

// The fitting compares sets at the thousandth, so a section may hand its steps to one that carries
// a hair less. Three rings at a pitch of 2 m carry 10.5, 10.5001 and 10.5002 kN/m² (R1, R2,
// R3). From 4 m above the ground: R2 to -2 m, R3 for half a metre, R1 for half a metre, then the
// plate. The half metre of R3, no stronger than R1 at the thousandth, goes to R1, which is cut to
// its metre over the plate (17 kN/m²) and carries it. R2 above, ending above the ground and
// calling for more than R1's own steps, may take R1's metre only where it carries what R3 left
// there (10.50015 kN/m²): it does not, so the metre takes R2's steps instead and goes on down to
// the ground.
TEST(OuterFrameAuto, ASectionTakesTheNextWholeOnlyWhereItCarriesWhatTheFittingHandedIt)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<PressureSegment> lateral = {
        {-4, 10.50005, -2, 10.50005}, {-2, 10.50015, -1.5, 10.50015}, {-1.5, 10, -1, 10}, {-1, 3, 3, 3}};
    AutoRun run;
    EXPECT_EQ(run.Run(BucklingCircle(-4, 7), Method::RingsFixedPitch, {0}, {0, 1, 2}, {2.0}, lateral,
                      {PlateOfPressure(4)},
                      {RingOfPressure("R1", 13), RingOfPressure("R2", 13.0002), RingOfPressure("R3", 13.0004)}),
              2);
    run.Expect({Ringed(0, 1.0, -4, 0), Plain(0, 0, 3)});
}

// A shaft top above the ground (Ht = -1.5 m) leaves steps there, but the page takes no section
// depth above it: the first section ends at or below the ground, the stronger set covering the
// steps in dispute.
TEST(OuterFrameAuto, NoSectionEndsAboveTheGround)
{
    ProfileSandbox sandbox("Zelkora");
    AfxWriteProfileInt("ini", "flagph", 0);
    SetUnit(CalcUnit::SI);
    const std::vector<LinerPlate> plates = {PlateOfPressure(4), PlateOfPressure(12)};
    const std::vector<SteelSection> rings = {RingOfPressure("R1", 13), RingOfPressure("R2", 31)};
    auto above = [](double upper, double lower) {
        return std::vector<PressureSegment>{{-1.5, upper, -0.5, upper}, {-0.5, lower, 3, lower}};
    };
    struct Case {
        const char* name;
        int method;
        std::vector<int> plates, rings;
        std::vector<PressureSegment> lateral;
        std::vector<OuterFrame> expected;
    } const cases[] = {
        // Down to the ground, then on to a whole pitch.
        {"a stronger ring above the ground", Method::RingsFixedPitch, {0}, {0, 1}, above(15, 3),
         {Ringed(0, 1.0, -1.5, 0.5), Plain(0, 0.5, 3)}},
        {"a weaker set above the ground", Method::RingsFixedPitch, {0}, {0, 1}, above(3, 15),
         {Ringed(0, 1.0, -1.5, 3)}},
        {"a stronger plate above the ground", Method::PlatesOnly, {0, 1}, {}, above(10, 3),
         {Plain(1, -1.5, 0), Plain(0, 0, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoRun run;
        EXPECT_EQ(run.Run(BucklingCircle(-1.5, 4.5), c.method, c.plates, c.rings, {1.0}, c.lateral, plates, rings),
                  static_cast<int>(c.expected.size()));
        run.Expect(c.expected);
    }
}

// A shaft top so far from the ground that the shaft's depth vanishes beside it (Ht + H equal to
// Ht in doubles, or steps of 0.5 m that do not move a depth) gives no section without length: no
// design, the table as it was. Where the depth still counts, the design lays the shaft out.
TEST(OuterFrameAuto, NoSectionWithoutLengthIsADesign)
{
    SetUnit(CalcUnit::SI);
    const std::vector<LinerPlate> plates = {PlateOfPressure(4)};
    const std::vector<SteelSection> rings = {RingOfPressure("R1", 13)};
    const struct {
        double Ht, H;
    } vanishing[] = {{1e15, 0.0001}, {1e17, 3}, {-1e17, 3}, {1e300, 3}, {-1e300, 3}, {1e17, 0.5}};
    for (const auto& c : vanishing)
        for (const int method : {Method::PlatesOnly, Method::RingsFixedSteel}) {
            SCOPED_TRACE(testing::Message() << "Ht " << c.Ht << " H " << c.H << " method " << method);
            const std::vector<PressureSegment> lateral = {{c.Ht, 1, c.Ht + 100, 1}};
            AutoRun run;
            EXPECT_EQ(run.Run(BucklingCircle(c.Ht, c.H), method, {0}, {0}, {1.0}, lateral, plates, rings), -1);
            EXPECT_TRUE(run.Untouched());
        }
    AutoRun far;
    EXPECT_EQ(far.Run(BucklingCircle(1e9, 1.5), Method::PlatesOnly, {0}, {}, {}, {{1e9, 1, 1e9 + 100, 1}}, plates), 1);
    far.Expect({Plain(0, 1e9, 1e9 + 1.5)});
}

// The model offers up to 100 ring candidates, so one pitch gives 101 candidate sets, twice what
// a table of 50 would hold. The strongest ring listed last must still be found.
TEST(OuterFrameAuto, EveryRingTheModelCanOfferIsACandidate)
{
    SetUnit(CalcUnit::SI);
    std::vector<SteelSection> sections;
    for (int i = 0; i < kMaxSteelSections; ++i)
        sections.push_back(RingOfPressure(i == 99 ? "STRONG" : "WEAK", i == 99 ? 31 : 13));
    // Equal rings keep their list order: ring 5 is listed first among them.
    std::vector<int> list = {5};
    for (int i = 0; i < 99; ++i)
        if (i != 5) list.push_back(i);
    list.push_back(99);
    ASSERT_EQ(list.size(), 100u);
    AutoRun run;
    EXPECT_EQ(run.Run(BucklingCircle(0, 3), Method::RingsFixedPitch, {0}, list, {1.0}, Linear(10),
                      {PlateOfPressure(4)}, sections),
              2);
    run.Expect({Ringed(5, 1.0, 0, 1), Ringed(99, 1.0, 1, 3)});

    // More rings than the model holds is refused.
    list.push_back(99);
    AutoRun refused;
    EXPECT_EQ(refused.Run(BucklingCircle(0, 3), Method::RingsFixedPitch, {0}, list, {1.0},
                          Linear(10), {PlateOfPressure(4)}, sections),
              -1);
    EXPECT_TRUE(refused.Untouched());
}

// A pitch of 0 has no ring values per metre; divided by it the set would seem infinitely strong
// and carry anything. It is no candidate.
TEST(OuterFrameAuto, PitchWithoutLengthIsNoCandidate)
{
    SetUnit(CalcUnit::SI);
    const std::vector<LinerPlate> plates = {PlateOfPressure(4)};
    const std::vector<SteelSection> rings = {RingOfPressure("R1", 13)};
    AutoRun carried;
    EXPECT_EQ(carried.Run(BucklingCircle(0, 1.5), Method::RingsFixedSteel, {0}, {0}, {0.0, 1.0},
                          Linear(10), plates, rings),
              1);
    carried.Expect({Ringed(0, 1.0, 0, 1.5)});
    AutoRun beyond;
    EXPECT_EQ(beyond.Run(BucklingCircle(0, 3), Method::RingsFixedSteel, {0}, {0}, {0.0, 1.0},
                         Linear(10), plates, rings),
              -1);
    EXPECT_TRUE(beyond.Untouched());
    AutoRun plateOnly;
    EXPECT_EQ(plateOnly.Run(BucklingCircle(0, 3), Method::RingsFixedPitch, {0}, {0}, {0.0},
                            Linear(1), plates, rings),
              1);
    plateOnly.Expect({Plain(0, 0, 3)});
}

// The layout and the limit-depth table judge a set alike in every shape and unit system: the
// weaker of two plates ends where its limit depth lies.
TEST(OuterFrameAuto, WeakerPlateEndsAtItsLimitDepth)
{
    std::vector<LinerPlate> catalogue = {calc_test::Plate(2.7, 30, 40, 100, 1.8),
                                         calc_test::Plate(6.0, 90, 160, 600, 2.6)};
    std::vector<SteelSection> sections(1);
    for (const calc_test::ShaftCase& c : calc_test::EveryShaft()) {
        SCOPED_TRACE(c);
        SetUnit(c.unit);
        DesignConditions conditions = calc_test::Conditions(c.B, c.L, 180, 210, 2.0);
        conditions.topDepth = 0;
        conditions.shaftDepth = 4;
        LimitDepthRow rows[kLimitDepthRows];
        for (LimitDepthRow& r : rows) r = LimitDepthRow{-1, -1, 0, 0, 0, 0};
        rows[0].linerPlate = 0;
        rows[1].linerPlate = 1;
        // Probe the allowable pressures, then let the lateral pressure of the weaker plate run
        // out at 2.25 m.
        std::vector<PressureSegment> lateral = Linear(0);
        CalcSwakuLimit(c.shape, &conditions, c.bendingCheck, c.compressionCheck, c.beams, rows, 1,
                       lateral.data(), catalogue.data(), sections.data(), c.beamDistance);
        const double weak = rows[0].allowablePressure;
        ASSERT_GT(rows[1].allowablePressure, weak * 4 / 2.25);
        lateral = Linear(weak / 2.25);
        CalcSwakuLimit(c.shape, &conditions, c.bendingCheck, c.compressionCheck, c.beams, rows, 1,
                       lateral.data(), catalogue.data(), sections.data(), c.beamDistance);
        EXPECT_NEAR(rows[0].limitDepth, 2.0, 1e-12);

        AutoRun run;
        run.shape = c.shape;
        run.bendingCheck = c.bendingCheck;
        run.compressionCheck = c.compressionCheck;
        run.beams = c.beams;
        run.beamDistance = c.beamDistance;
        EXPECT_EQ(run.Run(conditions, Method::PlatesOnly, {1, 0}, {}, {}, lateral, catalogue,
                          sections),
                  2);
        run.Expect({Plain(0, 0, rows[0].limitDepth), Plain(1, rows[0].limitDepth, 4)});
    }
}

}  // namespace
