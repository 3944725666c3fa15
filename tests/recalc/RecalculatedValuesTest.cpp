// What the recalculation stores, checked against values worked out by hand on small projects:
// the pressures, the frame design pressures, the outer frame of every shape, the limit depths,
// the joints of a rectangular ring, and on vertical beams the beam, the strut and the levelling
// concrete.
#include <gtest/gtest.h>

#include "tests/recalc/HandProjects.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/ExpectSegment.h"

using testing_support::ExpectSegment;

namespace {

using hand_projects::BuildCircularInGroundwater;
using hand_projects::BuildOnOneDryLayer;

class RecalculatedValues : public RecalcTest {
protected:
    // The recalculation must run through to the overview for its values to count.
    void RecalculateCompletely()
    {
        Recalculate();
        ASSERT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
        ASSERT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
        ASSERT_TRUE(Doc()->AreResultsComplete());
    }
};

// Earth pressure Ks (γ z): 0.5 (20 x 2) = 20 at the water table (2 m), then with γ' below it
// 0.5 (40 + 10 x 4) = 40 at 6 m. Water 0 at 2 m to 10 x 4 = 40 at 6 m; lateral pressure 20 to
// 80 below 2 m, so 20 + 60/4 = 35 at 3 m.
// Design pressures, the largest over each section: 35 (0 to 3 m) and 80 (3 to 6 m).
// Ring, r = 2 m, I = 400 cm⁴ = 4·10⁻⁶ m⁴: qa = 2 E I / r³ = 2 x 2.0·10⁸ x 4·10⁻⁶ / 8 = 200,
// qk = 1.5 qa = 300; N = p r = 70 and 160; M = 0.01 p r² / (1 − p/qk) = 1.4 / (1 − 35/300)
// = 1.584906 and 3.2 / (1 − 80/300) = 4.363636; plate stress N/A + M/Z with A 4000 mm² and
// Z 10⁵ mm³: 17.5 + 15.849 = 33.3 and 40 + 43.636 = 83.6.
// Limit depths, the plate allowed its buckling pressure alone: the stiff plate carries 200,
// more than the deepest step's 80, and reaches the shaft bottom; the soft plate (I 120 cm⁴)
// carries 2 x 2.0·10⁸ x 1.2·10⁻⁶ / 8 = 60: the step 4.0 to 4.5 m has 20 + 15 x 2.5 = 57.5, the
// next 65, so its limit is 4.5 m.
TEST_F(RecalculatedValues, ACircularShaftInGroundwater)
{
    BuildCircularInGroundwater();
    ASSERT_NO_FATAL_FAILURE(RecalculateCompletely());

    ASSERT_EQ(g_EarthPressureCount, 2);
    ExpectSegment(g_EarthPressures[0], 0, 0, 2, 20);
    ExpectSegment(g_EarthPressures[1], 2, 20, 6, 40);
    ASSERT_EQ(g_HasWaterPressure, 1);
    ExpectSegment(g_WaterPressure, 2, 0, 6, 40);
    ASSERT_EQ(g_LateralPressureCount, 2);
    ExpectSegment(g_LateralPressures[0], 0, 0, 2, 20);
    ExpectSegment(g_LateralPressures[1], 2, 20, 6, 80);

    struct Section {
        double zTop, p, N, M, plateStress;
    } const sections[] = {{0, 35, 70, 1.584906, 33.3}, {3, 80, 160, 4.363636, 83.6}};
    ASSERT_EQ(g_OuterFrameCount, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Section& e = sections[i];
        const OuterFrameResult& r = g_OuterFrameResults[i];
        EXPECT_NEAR(g_OuterFrames[i].zTop, e.zTop, 1e-9);
        EXPECT_NEAR(g_FrameDesignPressures[i], e.p, 1e-9);
        EXPECT_NEAR(r.bucklingPressure, 200, 1e-6);
        EXPECT_NEAR(r.amplificationPressure, 300, 1e-6);
        EXPECT_EQ(r.bucklingOk, 1);
        EXPECT_NEAR(r.axialForce, e.N, 1e-9);
        EXPECT_NEAR(r.designMoment, e.M, 5e-7);
        EXPECT_NEAR(r.plateStress, e.plateStress, 1e-9);
        EXPECT_EQ(r.beamReaction, 0);
    }

    const LimitDepthRow& stiff = g_LimitDepthRows[0];
    EXPECT_NEAR(stiff.allowablePressure, 200, 1e-6);
    EXPECT_NEAR(stiff.limitDepth, 6.0, 1e-9);
    EXPECT_NEAR(stiff.lateralPressure, 80, 1e-9);
    const LimitDepthRow& soft = g_LimitDepthRows[1];
    EXPECT_NEAR(soft.allowablePressure, 60, 1e-6);
    EXPECT_NEAR(soft.limitDepth, 4.5, 1e-9);
    EXPECT_NEAR(soft.lateralPressure, 57.5, 1e-9);
}

// Every shape on the same dry ground: the lateral pressure is 0.5 x 20 z = 10 z, so the one
// section from 0 to 4 m is designed for p = 40, and the stiff plate's ring of r = 2 m has
// qa = 200 (see above).
//   circular D 4: N = p r = 80; M = 0.01 x 40 x 4 / (1 − 40/300) = 1.846154.
//   oval 4 x 8 free: r = 2, l = (8 − 4)/2 = 2, k = l/r = 1; N = p (r + l) = 160; the largest
//     moment is Ma = r² (2k² + 3πk + 12) k / (12k + 6π) = 4 x 23.424778 / 30.849556 = 3.037292,
//     x 40 = 121.491683.
//   oval 4 x 8 on two beams a side: λ = (8 − 4)/1 = 4, C = −λ²/12 = −1.333333; arc stiffness
//     Ka = (2π/r) / (π² − 8) = 1.680341; φ1 = −C / (Ka + 2/λ) = 0.611522; the largest moment is
//     the arc's at the beam, Ka φ1 = 1.027572, x 40 = 41.102890; N = p r = 80; the beam
//     reaction is (4/(π r)) Ka φ1 + λ/2 = 2.654173, x 40 = 106.166912.
//   rectangular 4 x 8 free: k = B/L = 0.5; Ma = L² (2k − 2k² + 1)/24 = 4 and
//     Mb = −L² (k² − k + 1)/12 = −4, so M = 4 x 40 = 160; N = p B/2 = 80 on the long side.
//   rectangular 4 x 10 on two beams a side 3 m from the corners: d = 3, a = 10 − 6 = 4;
//     Cd = −0.75, CB = 1.333333, Ca = −1.333333; φ1 = −0.5, φ2 = 0.5 close both nodes:
//     node 1: (2/4)(−0.5) + 1.333333 + (4/3)(−0.5) + (2/3)(0.5) − 0.75 = 0, node 2:
//     (2/3)(−0.5) + (4/3)(0.5) + 0.75 + (2/4)(0.5) − 1.333333 = 0. The corner moment
//     M1,0 = (2/4)(−0.5) + 1.333333 = 1.083333 is the largest, x 40 = 43.333333; the beam's
//     reaction is S2,1 + S2,3 = d/2 + a/2 = 3.5 (the end moments of span 1-2 cancel), x 40 = 140;
//     N = p B/2 = 80 (the short side has p d/2 = 60).
TEST_F(RecalculatedValues, TheOuterFrameOfEveryShapeOnOneDryLayer)
{
    struct Case {
        const char* name;
        int shape;
        double B, L;
        int beams;
        double N, M, beamReaction;
    } const cases[] = {
        {"circular", ShaftShape::Circular, 4, 4, 0, 80, 1.846154, 0},
        {"oval without beams", ShaftShape::Oval, 4, 8, 0, 160, 121.491683, 0},
        {"oval on beams", ShaftShape::Oval, 4, 8, 2, 80, 41.102890, 106.166912},
        {"rectangular without beams", ShaftShape::Rectangular, 4, 8, 0, 80, 160, 0},
        {"rectangular on beams", ShaftShape::Rectangular, 4, 10, 2, 80, 43.333333, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildOnOneDryLayer(c.shape, c.B, c.L, c.beams);
        ASSERT_NO_FATAL_FAILURE(RecalculateCompletely());
        ASSERT_EQ(g_LateralPressureCount, 1);
        ExpectSegment(g_LateralPressures[0], 0, 0, 4, 40);
        EXPECT_NEAR(g_FrameDesignPressures[0], 40, 1e-9);
        const OuterFrameResult& r = g_OuterFrameResults[0];
        EXPECT_NEAR(r.axialForce, c.N, 1e-9);
        EXPECT_NEAR(r.designMoment, c.M, 5e-6);
        EXPECT_NEAR(r.beamReaction, c.beamReaction, 5e-6);
    }
}

// The rectangular shaft 4 x 10 on two beams a side (above): each beam takes 3.5 m of the
// lateral pressure, so its load runs from 0 at the strut (0 m) to 3.5 x 40 = 140 kN/m at the
// levelling concrete (4 m). A simple span under a triangular load: the strut takes
// 140 x 4 / 6 = 93.333 kN, the slab 140 x 4 / 3 = 186.667 kN; the largest moment is
// 140 x 4² / (9√3) = 143.696 kN·m.
// Strut: clear length 1000 B − 50 (no ring) − 2 x 300 (the beams) = 3350 mm; stress
// 93333 N / 10000 mm² = 9.3 N/mm².
// Levelling concrete over the beam spacing d = 3 m: area 3 x 300 x 1000 x 0.5 = 450000 mm²,
// stress 186667 / 450000 = 0.4 N/mm².
TEST_F(RecalculatedValues, TheMembersOfARectangularShaftOnTwoBeamsASide)
{
    BuildOnOneDryLayer(ShaftShape::Rectangular, 4, 10, 2);
    ASSERT_NO_FATAL_FAILURE(RecalculateCompletely());

    EXPECT_NEAR(g_VerticalBeamSpacing, 3.0, 1e-12);
    const VerticalBeamResult& beam = g_VerticalBeamResults[0];
    EXPECT_NEAR(beam.loadWidth, 3.5, 1e-9);
    ASSERT_EQ(beam.spanCount, 1);
    EXPECT_EQ(beam.hasTopOverhang, 0);
    EXPECT_NEAR(beam.supportReactions[0], 93.333333, 5e-6);
    EXPECT_NEAR(beam.supportReactions[1], 186.666667, 5e-6);
    EXPECT_NEAR(beam.maxReaction, 186.666667, 5e-6);
    EXPECT_NEAR(beam.maxMoment, 143.696067, 5e-6);

    ASSERT_EQ(g_StrutLevelCount, 1);
    const StrutResult& strut = g_StrutEnvelope[0];
    EXPECT_NEAR(strut.axialForce, 93.333333, 5e-6);
    EXPECT_NEAR(strut.strutLength, 3350, 1e-9);
    EXPECT_NEAR(strut.totalArea, 100, 1e-12);
    EXPECT_NEAR(strut.stress, 9.3, 1e-9);

    EXPECT_EQ(g_ConcreteStepFlags[0], 1);
    const ConcreteResult& slab = g_ConcreteResults[0];
    EXPECT_NEAR(slab.axialForce, 186.666667, 5e-6);
    EXPECT_NEAR(slab.area, 450000, 1e-6);
    EXPECT_NEAR(slab.stress, 0.4, 1e-9);
    EXPECT_EQ(slab.ok, 1);
}

// The rectangular shaft 4 x 8 without beams (above), p = 40, its section on an H-200 ring
// (H 200 mm) given A 20 cm² and I 200 cm⁴ at a pitch of 0.5 m: 40 cm² and 400 cm⁴ a metre, as
// much as the plate, so the ring takes half of N and M.
// Proposed joints, where M(x) = Mb + (p/2) x (side − x) = 0 with Mb = −160: on the long side
// 20 x² − 160 x + 160 = 0 gives x = 4 − √8 = 1.171573 m, 1171.573 mm, (1171.573 − 33) / 157
// = 7.25 bolt pitches, so 7 x 157 + 33 = 1132 mm; on the short side 20 x² − 80 x + 160 has no
// root and the joint goes to the middle, 2000 mm.
// Checks at the entered joints 2 m from the corners: M = −160 + 20 x 2 x 6 = 80 on the long side
// and −160 + 20 x 2 x 2 = −80 on the short one, so one ring carries 0.5 x 80 x 0.5 = 20 kN·m
// and an axial force of 0.5 x 80 x 0.5 = 20 kN (long side, N = p B/2) or 0.5 x 160 x 0.5 = 40 kN
// (short side, N = p L/2). Bolts: 20/2 + 20/0.2 = 110 kN and 40/2 + 100 = 120 kN over 4 x 250 mm²:
// 110.0 and 120.0 N/mm². Plates of net area (140 − 2 x 20) x 10 = 1000 mm², Z = 1000 x 210² / 220
// = 200454.5 mm³: 20000 / (2 x 1000 x 140) + 20·10⁶ / (200454.5 x 140) = 0.784 on the long side,
// 40000 / 280000 + 0.713 = 0.856 on the short one.
TEST_F(RecalculatedValues, TheJointsOfARectangularRing)
{
    BuildOnOneDryLayer(ShaftShape::Rectangular, 4, 8, 0);
    const int ring = 4;
    g_SteelSections[ring].area = 20.0;
    g_SteelSections[ring].inertia = 200.0;
    g_OuterFrames[0].ringSection = ring;
    g_OuterFrames[0].ringPitch = 0.5;
    g_JointCount = 4;
    g_JointPositionsLong[0] = g_JointPositionsLong[1] = 2000.0;
    g_JointPositionsShort[0] = g_JointPositionsShort[1] = 2000.0;
    g_JointPlates[0] = JointPlate{0, 140.0, 10.0, 20.0};
    g_JointBolts[0] = JointBolts{4, 250.0};
    ASSERT_NO_FATAL_FAILURE(RecalculateCompletely());
    ASSERT_EQ(g_HasReinforcementRings, 1);

    const JointPosition& proposed = g_JointPositions[0];
    EXPECT_EQ(proposed.onMidSide[0], 0);
    EXPECT_NEAR(proposed.rootPosition[0], 1171.573, 5e-4);
    EXPECT_NEAR(proposed.jointPosition[0], 1132.0, 1e-9);
    EXPECT_EQ(proposed.onMidSide[1], 1);
    EXPECT_NEAR(proposed.jointPosition[1], 2000.0, 1e-9);

    const JointPlateCheck& plates = g_JointPlateChecks[0];
    const JointBoltCheck& bolts = g_JointBoltChecks[0];
    struct Side {
        const char* name;
        double axialForce, moment, ratio, boltStress;
    } const sides[] = {{"long", 20, 20, 0.784, 110.0}, {"short", 40, 20, 0.856, 120.0}};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(sides[s].name);
        EXPECT_NEAR(plates.maxSideMoment[s], 80, 1e-9);
        EXPECT_NEAR(plates.jointAxialForce[s], sides[s].axialForce, 1e-9);
        EXPECT_NEAR(plates.jointMoment[s], sides[s].moment, 1e-9);
        EXPECT_NEAR(plates.jointPlateArea[s], 1000, 1e-9);
        EXPECT_NEAR(plates.jointRatio[s], sides[s].ratio, 1e-9);
        EXPECT_NEAR(bolts.boltShearStress[s], sides[s].boltStress, 1e-9);
    }
}

}  // namespace
