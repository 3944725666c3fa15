// Allowable external pressure of a section set: worked values, the agreement of each limit with
// the outer-frame checks it stands for, and how the ring enters.
#include <gtest/gtest.h>

#include "calc/AllowableExternalPressure.h"
#include "calc/Mevanto.h"
#include "CalcTestHelpers.h"
#include "FrameRun.h"

namespace {

using calc_test::Conditions;
using calc_test::FrameRun;
using calc_test::Plate;
using calc_test::Ring;

// A 3000 mm², Z 40000 mm³, I 1000000 mm⁴, i 18 mm (catalogue values in cm units).
const LinerPlate kPlate = Plate(2.7, 30, 40, 100, 1.8);
const SteelSection kRing = Ring("RING", 10, 50, 400, 4.9, 1.5);

double Allowable(int shape, DesignConditions conditions, int beams, double beamDistance,
                 int bendingCheck, int compressionCheck, int ringSection, double pitch,
                 const LinerPlate& catalogPlate = kPlate, FrameEdge edge = FrameEdge::Exact)
{
    LinerPlate plate;
    SteelSection ring;
    EXPECT_TRUE(PrepareSectionSet(0, ringSection, pitch, &catalogPlate, &kRing, &plate, &ring));
    const ShaftPlan plan = MakeShaftPlan(shape, &conditions, beams, beamDistance);
    return AllowableExternalPressure(plan, &conditions, bendingCheck, compressionCheck, plate,
                                     ring, edge);
}

TEST(AllowableExternalPressure, WorkedValuesInSiUnits)
{
    SetUnit(CalcUnit::SI);
    const DesignConditions circle = Conditions(4, 0, 180, 180, 2.0);
    LinerPlate plate;
    SteelSection ring;
    ASSERT_TRUE(PrepareSectionSet(0, -1, 0, &kPlate, &kRing, &plate, &ring));
    EXPECT_TRUE(ring.name.IsEmpty());
    EXPECT_EQ(ring.area, 0);
    EXPECT_EQ(ring.inertia, 0);
    EXPECT_NEAR(BendingLimitCircular(&circle, 2, plate, ring), 49.650691, 1e-6);
    EXPECT_NEAR(AxialLimitCircular(&circle, 2, plate, ring), 270, 1e-9);
    using CC = CompressionCheck::Value;
    struct {
        int shape;
        double B, L;
        int bendingCheck;
        int compression;
        double expected;
    } cases[] = {
        // Circular, R = 2 m: Pb = 50, limited by bending only with the check on.
        {ShaftShape::Circular, 4, 0, 0, CC::None, 50},
        {ShaftShape::Circular, 4, 0, 1, CC::None, 49.650691},
        {ShaftShape::Circular, 4, 0, 1, CC::WithBending, 49.650691},
        {ShaftShape::Circular, 4, 0, 0, CC::Separate, 50},
        // Oval without vertical beams, r = 2, l = 2: combined stress unless the buckling
        // interaction replaces it.
        {ShaftShape::Oval, 4, 8, 0, CC::None, 2.329626},
        {ShaftShape::Oval, 4, 8, 0, CC::Separate, 2.329626},
        {ShaftShape::Oval, 4, 8, 0, CC::WithBending, 2.281506},
        // Rectangle 4 × 10: the long side governs; no check setting changes it.
        {ShaftShape::Rectangular, 4, 10, 0, CC::None, 1.091868},
        {ShaftShape::Rectangular, 4, 10, 1, CC::Separate, 1.091868},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " bending " << c.bendingCheck
                                        << " compression " << c.compression);
        EXPECT_NEAR(Allowable(c.shape, Conditions(c.B, c.L, 180, 180, 2.0), 0, 0, c.bendingCheck,
                              c.compression, -1, 0),
                    c.expected, 1e-6);
    }
    // A plate of 100 mm² gives way in compression at 180000 · 100e-6 / 2 = 9 kN/m²: the circular
    // frame checks it under both compression settings, never without one.
    const LinerPlate slim = Plate(2.7, 1, 40, 100, 1.8);
    for (int compression : {CC::None, CC::Separate, CC::WithBending})
        EXPECT_NEAR(Allowable(ShaftShape::Circular, circle, 0, 0, 0, compression, -1, 0, slim),
                    compression == CC::None ? 50 : 9, 1e-9)
            << compression;

    // The buckling pressure is the one the outer-frame calculation uses.
    FrameRun run;
    run.Run(ShaftShape::Circular, {OuterFrame{0, -1, 0, 0, 1, 1}}, circle, {1.0}, 0,
            CompressionCheck::None, 0, {kPlate}, {});
    EXPECT_EQ(run.results[0].bucklingPressure,
              Allowable(ShaftShape::Circular, circle, 0, 0, 0, CompressionCheck::None, -1, 0));
}

// Each allowable pressure must sit where the outer-frame checks of the same set turn from pass
// to fail: a frame just below it passes every check the settings ask for, one just above fails.
struct CrossCase {
    const char* name;
    int unit;
    int shape;
    double B, L;
    int beams;
    double beamDistance;
    int bendingCheck;
    int compression;
    bool ring;
};

bool FramePasses(const CrossCase& c, const FrameRun& run)
{
    const OuterFrameResult& r = run.results[0];
    bool ok = true;
    if (c.shape == ShaftShape::Rectangular) {
        for (int side = 0; side < 2; ++side)
            ok = ok && r.plateCheck[side].ok && (!c.ring || r.ringCheck[side].ok);
        return ok;
    }
    ok = r.bucklingOk == 1;
    if (c.shape == ShaftShape::Circular && c.bendingCheck) ok = ok && r.bendingOk;
    if (c.shape == ShaftShape::Oval) {
        if (c.compression == CompressionCheck::WithBending)
            ok = ok && r.plateCheck[0].ok && (!c.ring || r.ringCheck[0].ok);
        else
            ok = ok && r.bendingOk;
    }
    if (c.compression == CompressionCheck::Separate) ok = ok && r.axialOk;
    return ok;
}

TEST(AllowableExternalPressure, AgreesWithTheOuterFrameChecks)
{
    using CC = CompressionCheck::Value;
    const CrossCase cases[] = {
        {"circle bending", CalcUnit::SI, ShaftShape::Circular, 4, 0, 0, 0, 1, CC::None, false},
        {"circle ring separate", CalcUnit::Conventional, ShaftShape::Circular, 5, 0, 0, 0, 1,
         CC::Separate, true},
        {"circle ring buckling", CalcUnit::SI, ShaftShape::Circular, 6, 0, 0, 0, 0, CC::None, true},
        {"oval free", CalcUnit::SI, ShaftShape::Oval, 4, 8, 0, 0, 0, CC::None, false},
        {"oval free ring separate", CalcUnit::SI, ShaftShape::Oval, 3, 4, 0, 0, 0, CC::Separate,
         true},
        {"oval free ring buckling", CalcUnit::Conventional, ShaftShape::Oval, 4, 6, 0, 0, 0,
         CC::WithBending, true},
        {"oval 4 beams ring", CalcUnit::SI, ShaftShape::Oval, 4, 10, 4, 0, 0, CC::None, true},
        {"oval 7 beams", CalcUnit::Conventional, ShaftShape::Oval, 3, 12, 7, 0, 0,
         CC::WithBending, false},
        {"oval 2 beams separate", CalcUnit::SI, ShaftShape::Oval, 4, 6, 2, 0, 0, CC::Separate,
         false},
        {"rect free", CalcUnit::SI, ShaftShape::Rectangular, 4, 10, 0, 0, 0, CC::None, false},
        {"rect free ring", CalcUnit::Conventional, ShaftShape::Rectangular, 3, 5, 0, 0, 0,
         CC::None, true},
        {"rect 1 beam ring", CalcUnit::SI, ShaftShape::Rectangular, 3, 8, 1, 3, 0, CC::None, true},
        {"rect 1 beam wide", CalcUnit::SI, ShaftShape::Rectangular, 5, 6, 1, 2, 0, CC::None, false},
        {"rect 2 beams wide ring", CalcUnit::SI, ShaftShape::Rectangular, 6, 7, 2, 2, 0, CC::None,
         true},
        {"rect 2 beams", CalcUnit::Conventional, ShaftShape::Rectangular, 3, 9, 2, 2.5, 0,
         CC::None, false},
        {"rect 2 beams default distance", CalcUnit::SI, ShaftShape::Rectangular, 3, 9, 2, 0, 0,
         CC::None, true},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUnit(c.unit);
        const bool si = c.unit == CalcUnit::SI;
        const DesignConditions conditions =
            si ? Conditions(c.B, c.L, 180, 210, 2.0) : Conditions(c.B, c.L, 1800, 2100, 2.0);
        const int ring = c.ring ? 0 : -1;
        const double qa = Allowable(c.shape, conditions, c.beams, c.beamDistance, c.bendingCheck,
                                    c.compression, ring, 0.5);
        ASSERT_GT(qa, 0);
        for (double factor : {0.995, 1.005}) {
            FrameRun run;
            run.spacing = c.beamDistance;
            run.Run(c.shape, {OuterFrame{0, ring, 0.5, 0, 1, 1}}, conditions, {qa * factor},
                    c.bendingCheck, c.compression, c.beams, {kPlate}, {kRing});
            EXPECT_EQ(FramePasses(c, run), factor < 1) << "at " << factor << " of " << qa;
        }
        // To the edges as the checks round them (a stress to 0.1, a judgement value to 0.001),
        // the pressure is the largest the checks pass: above the exact one, where a rounded
        // check governs rather than the buckling pressure, passing at it and failing a hair
        // above it.
        const double asChecked = Allowable(c.shape, conditions, c.beams, c.beamDistance,
                                           c.bendingCheck, c.compression, ring, 0.5, kPlate,
                                           FrameEdge::AsChecked);
        const bool bucklingGoverns = c.shape == ShaftShape::Circular && c.bendingCheck == 0 &&
                                     c.compression == CC::None;
        if (bucklingGoverns) EXPECT_EQ(asChecked, qa);
        else EXPECT_GT(asChecked, qa);
        for (double factor : {1.0, 1 + 1e-8}) {
            FrameRun run;
            run.spacing = c.beamDistance;
            run.Run(c.shape, {OuterFrame{0, ring, 0.5, 0, 1, 1}}, conditions, {asChecked * factor},
                    c.bendingCheck, c.compression, c.beams, {kPlate}, {kRing});
            EXPECT_EQ(FramePasses(c, run), factor == 1.0) << "at " << factor << " of " << asChecked;
        }
    }
}

TEST(AllowableExternalPressure, RingEntersPerMetreOfShaftHeight)
{
    SetUnit(CalcUnit::SI);
    SteelSection doubled = kRing;
    doubled.area *= 2;
    doubled.modulus *= 2;
    doubled.inertia *= 2;
    LinerPlate plate;
    SteelSection atHalfPitch;
    SteelSection doubledAtPitch;
    ASSERT_TRUE(PrepareSectionSet(0, 0, 0.5, &kPlate, &kRing, &plate, &atHalfPitch));
    ASSERT_TRUE(PrepareSectionSet(0, 0, 1.0, &kPlate, &doubled, &plate, &doubledAtPitch));
    EXPECT_DOUBLE_EQ(atHalfPitch.area, doubledAtPitch.area);
    EXPECT_DOUBLE_EQ(atHalfPitch.modulus, doubledAtPitch.modulus);
    EXPECT_DOUBLE_EQ(atHalfPitch.inertia, doubledAtPitch.inertia);
    EXPECT_DOUBLE_EQ(atHalfPitch.radiusX, 49);  // radii are not spread over the pitch
    EXPECT_EQ(atHalfPitch.name, "RING");

    // A ring section without a name still stiffens the frame but is not checked itself.
    const DesignConditions oval = Conditions(4, 8, 180, 180, 2.0);
    const ShaftPlan plan = MakeShaftPlan(ShaftShape::Oval, &oval, 0, 0);
    SteelSection unnamed = atHalfPitch;
    unnamed.name.Empty();
    const double plateAlone =
        AllowableExternalPressure(plan, &oval, 0, CompressionCheck::None, plate, SteelSection{});
    const double withRing =
        AllowableExternalPressure(plan, &oval, 0, CompressionCheck::None, plate, atHalfPitch);
    const double withUnnamed =
        AllowableExternalPressure(plan, &oval, 0, CompressionCheck::None, plate, unnamed);
    EXPECT_GT(withRing, plateAlone);
    EXPECT_GT(withUnnamed, withRing);  // the ring's own stress no longer limits it

    // A ring without a positive pitch has no values per metre: the set cannot be prepared.
    for (double pitch : {0.0, -0.5})
        EXPECT_FALSE(PrepareSectionSet(0, 0, pitch, &kPlate, &kRing, &plate, &atHalfPitch))
            << pitch;
}

TEST(AllowableExternalPressure, StiffnessRaisesOnlyTheBucklingPressure)
{
    SetUnit(CalcUnit::SI);
    // Doubling E doubles Pb and leaves the stress limits of oval and rectangular frames alone.
    struct {
        int shape;
        double B, L;
        int beams;
    } cases[] = {{ShaftShape::Circular, 4, 0, 0},
                 {ShaftShape::Oval, 4, 8, 0},
                 {ShaftShape::Oval, 4, 10, 3},
                 {ShaftShape::Rectangular, 4, 10, 0},
                 {ShaftShape::Rectangular, 4, 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const double soft = Allowable(c.shape, Conditions(c.B, c.L, 180, 180, 2.0), c.beams, 0, 0,
                                      CompressionCheck::None, -1, 0);
        const double stiff = Allowable(c.shape, Conditions(c.B, c.L, 180, 180, 4.0), c.beams, 0,
                                       0, CompressionCheck::None, -1, 0);
        if (c.shape == ShaftShape::Circular)
            EXPECT_DOUBLE_EQ(stiff, 2 * soft);
        else
            EXPECT_DOUBLE_EQ(stiff, soft);
    }
}

TEST(AllowableExternalPressure, LongSideBucklesOverHalfItsLongestSpan)
{
    SetUnit(CalcUnit::Conventional);
    LinerPlate plate;
    SteelSection ring;
    ASSERT_TRUE(PrepareSectionSet(0, 0, 1.0, &kPlate, &kRing, &plate, &ring));
    // Without beams the long side's span is L itself, so a frame on beams must give the limit
    // of a beamless frame whose L is the span expected. The short side always spans B.
    struct {
        int beams;
        double d;
        double span;
    } cases[] = {{1, 3, 7}, {1, 6, 6}, {2, 3, 4}, {2, 4, 4}, {2, 2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beams << " beams, d " << c.d);
        const DesignConditions onBeams = Conditions(4, 10, 1200, 1400, 2.1);
        const DesignConditions plain = Conditions(4, c.span, 1200, 1400, 2.1);
        EXPECT_DOUBLE_EQ(
            MemberLimitRect(&onBeams, c.d, c.beams, 3.0, 5.0, 4.0, 2.0, plate, ring),
            MemberLimitRect(&plain, 99, 0, 3.0, 5.0, 4.0, 2.0, plate, ring));
    }
}

}  // namespace
