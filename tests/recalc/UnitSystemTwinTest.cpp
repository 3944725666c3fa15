// The two unit systems and the calculation library's units.
// - Every sample project recalculated in SI units and again as its twin in conventional units
//   (1 tf taken as 10 kN, the factor the unit conversion uses): the two designs must be the
//   same, every result of every stage corresponding by its unit's factor up to the rounding of
//   the stresses. The twin is recalculated while the library still holds the SI units of the
//   first run, so a recalculation that forgets to tell the library the project's unit system
//   shows as results off by powers of ten.
// - The other places where the project's unit system is set or changes: opening a project
//   file, and the shaft-type page. A page that computes after them must compute in the
//   project's units.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/Mevanto.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/ShaftTypeDlg.h"
#include "document/ZelkoDoc.h"
#include "framework/headless/DialogDriver.h"
#include "stages/PressureChain.h"
#include "stages/OuterFrameStages.h"
#include "tests/recalc/RecalcFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

using Values = std::vector<double>;

// A case's text as a test name: letters and digits, everything else '_'.
std::string TestName(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// SI value per conventional value of each kind of quantity.
constexpr double kPressure = 10.0;  // kN/m² per tf/m², kN per tf, kN·m per tf·m
constexpr double kStress = 0.1;     // N/mm² per kgf/cm²
constexpr double kLength = 10.0;    // mm per cm (section lengths)
constexpr double kArea = 100.0;     // mm² per cm²
constexpr double kModulus = 1000.0; // mm³ per cm³
constexpr double kInertia = 1e4;    // mm⁴ per cm⁴
constexpr double kSame = 1.0;       // metres, counts, ratios, catalogue values kept in cm units

// A stress is rounded to 0.1 in both systems: 0.05 N/mm² in SI plus 0.005 from the twin.
constexpr double kStressRounding = 0.056;
// The allowable axial stress follows its own standard curve in each unit system (140 −
// 0.82 (λ − 18) N/mm² against 1400 − 8.4 (λ − 20) kgf/cm²); the two curves lie within 1.3 %
// of each other, far from any power of ten.
constexpr double kOwnCurve = 0.015;

struct Quantity {
    const char* stage;
    const char* name;
    double factor;
    double absTolerance;  // in SI units
    double relTolerance;
    std::function<void(Values&)> collect;
};

int Frames() { return g_OuterFrameCount; }
int Steps() { return g_ConstructionStepCount; }

// Each quantity over every section, step or level that holds it.
void ForFrames(Values& v, const std::function<void(Values&, int)>& f)
{
    for (int i = 0; i < Frames(); ++i) f(v, i);
}
void ForSteps(Values& v, const std::function<void(Values&, int)>& f)
{
    for (int s = 0; s < Steps(); ++s) f(v, s);
}
void ForWales(Values& v, const std::function<void(Values&, const WaleResult&)>& f)
{
    for (int s = 0; s < Steps(); ++s)
        for (int k = 0; k < g_WaleCounts[s]; ++k) f(v, g_WaleResults[s][k]);
}
void ForStruts(Values& v, const std::function<void(Values&, const StrutResult&)>& f)
{
    for (int s = 0; s < Steps(); ++s)
        for (int k = 0; k < kMaxWaleStrutLevels; ++k)
            if (g_StrutResults[s][k].axialForce != 0) f(v, g_StrutResults[s][k]);
}
template <size_t N>
void Add(Values& v, const double (&a)[N])
{
    v.insert(v.end(), a, a + N);
}

const Quantity kQuantities[] = {
    // Pressures.
    {"pressures", "earth pressure", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         for (int i = 0; i < g_EarthPressureCount; ++i) v.insert(v.end(), {g_EarthPressures[i].pTop, g_EarthPressures[i].pBottom});
     }},
    {"pressures", "water pressure", kPressure, 1e-9, 1e-9,
     [](Values& v) { v.insert(v.end(), {g_WaterPressure.pTop, g_WaterPressure.pBottom}); }},
    {"pressures", "lateral pressure", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         for (int i = 0; i < g_LateralPressureCount; ++i)
             v.insert(v.end(), {g_LateralPressures[i].pTop, g_LateralPressures[i].pBottom});
     }},
    {"pressures", "depths of the lateral pressure", kSame, 1e-9, 1e-9,
     [](Values& v) {
         for (int i = 0; i < g_LateralPressureCount; ++i)
             v.insert(v.end(), {g_LateralPressures[i].zTop, g_LateralPressures[i].zBottom});
     }},
    {"pressures", "design pressure of each section", kPressure, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { w.push_back(g_FrameDesignPressures[i]); }); }},
    {"pressures", "pressure at the limit depth", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         for (const LimitDepthRow& r : g_LimitDepthRows)
             if (r.linerPlate >= 0) v.push_back(r.lateralPressure);
     }},
    // An oval or rectangular set is limited by its members' allowable axial stress as well.
    {"pressures", "allowable pressure of a limit-depth row", kPressure, 1e-9, kOwnCurve,
     [](Values& v) {
         for (const LimitDepthRow& r : g_LimitDepthRows)
             if (r.linerPlate >= 0) v.push_back(r.allowablePressure);
     }},
    {"pressures", "limit depth", kSame, 1e-9, 1e-9,
     [](Values& v) {
         for (const LimitDepthRow& r : g_LimitDepthRows)
             if (r.linerPlate >= 0) v.push_back(r.limitDepth);
     }},
    // The outer frame.
    {"frame", "section areas", kArea, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { w.insert(w.end(), {g_OuterFrameResults[i].plateArea, g_OuterFrameResults[i].ringArea}); }); }},
    {"frame", "section moduli", kModulus, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { w.insert(w.end(), {g_OuterFrameResults[i].plateModulus, g_OuterFrameResults[i].ringModulus}); }); }},
    {"frame", "second moments", kInertia, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { w.insert(w.end(), {g_OuterFrameResults[i].plateInertia, g_OuterFrameResults[i].ringInertia}); }); }},
    {"frame", "buckling and amplification pressures", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             w.insert(w.end(), {g_OuterFrameResults[i].bucklingPressure, g_OuterFrameResults[i].amplificationPressure});
         });
     }},
    {"frame", "section forces", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const OuterFrameResult& r = g_OuterFrameResults[i];
             w.insert(w.end(), {r.designMoment, r.beamReaction, r.axialForce, r.plateMoment, r.plateAxialForce,
                                r.ringMoment, r.ringAxialForce});
             Add(w, r.sideMoment);
             Add(w, r.sideAxialForce);
         });
     }},
    {"frame", "shares", kSame, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const OuterFrameResult& r = g_OuterFrameResults[i];
             w.insert(w.end(), {r.plateAxialShare, r.ringAxialShare, r.plateBendingShare, r.ringBendingShare});
         });
     }},
    {"frame", "stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const OuterFrameResult& r = g_OuterFrameResults[i];
             w.insert(w.end(), {r.plateStress, r.ringStress, r.plateAxialStress, r.ringAxialStress});
         });
     }},
    {"frame", "slenderness of the members", kSame, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             for (int s = 0; s < 2; ++s)
                 w.insert(w.end(), {g_OuterFrameResults[i].plateCheck[s].slenderness, g_OuterFrameResults[i].ringCheck[s].slenderness});
         });
     }},
    {"frame", "allowable stresses of the members", kStress, 0.06, kOwnCurve,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             for (const MemberCheck* c : {g_OuterFrameResults[i].plateCheck, g_OuterFrameResults[i].ringCheck})
                 for (int s = 0; s < 2; ++s) w.insert(w.end(), {c[s].allowableCompression, c[s].allowableBending});
         });
     }},
    {"frame", "interaction values", kSame, 0.001, kOwnCurve,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             for (int s = 0; s < 2; ++s)
                 w.insert(w.end(), {g_OuterFrameResults[i].plateCheck[s].ratio, g_OuterFrameResults[i].ringCheck[s].ratio});
         });
     }},
    {"frame", "slope-deflection moments, shears and reactions", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const SlopeDeflectionResult& r = g_SlopeDeflectionResults[i];
             Add(w, r.nodeMoments);
             Add(w, r.endShears);
             Add(w, r.reactions);
             Add(w, r.spanMoments);
         });
     }},
    {"frame", "closed-form forces", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const ClosedFormFrameForces& f = g_ClosedFormFrameForces[i];
             w.insert(w.end(), {f.momentA, f.momentB, f.momentC, f.axialForce1, f.axialForce2});
         });
     }},
    // The vertical beam.
    {"vertical beam", "loads, reactions and moments", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForSteps(v, [](Values& w, int s) {
             const VerticalBeamResult& b = g_VerticalBeamResults[s];
             Add(w, b.supportReactions);
             Add(w, b.lineLoads);
             Add(w, b.pointPressures);
             w.insert(w.end(), {b.maxMoment, b.maxReaction});
             for (const VerticalBeamSpan& span : b.spans) w.push_back(span.extremeMoment);
         });
     }},
    {"vertical beam", "stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) {
         ForSteps(v, [](Values& w, int s) {
             for (const VerticalBeamSpan& span : g_VerticalBeamResults[s].spans) w.push_back(span.stress);
         });
     }},
    // Wales and struts.
    {"wale", "loads, reactions and moments", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForWales(v, [](Values& w, const WaleResult& r) {
             Add(w, r.loads);
             Add(w, r.strutReactions);
             w.insert(w.end(), {r.verticalBeamReaction, r.maxMoment, r.maxReaction});
         });
     }},
    {"wale", "stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) { ForWales(v, [](Values& w, const WaleResult& r) { w.push_back(r.stress); }); }},
    {"strut", "axial forces", kPressure, 1e-9, 1e-9,
     [](Values& v) { ForStruts(v, [](Values& w, const StrutResult& r) { w.push_back(r.axialForce); }); }},
    {"strut", "lengths", kLength, 1e-9, 1e-9,
     [](Values& v) { ForStruts(v, [](Values& w, const StrutResult& r) { w.push_back(r.strutLength); }); }},
    {"strut", "slenderness", kSame, 1e-9, 1e-9,
     [](Values& v) { ForStruts(v, [](Values& w, const StrutResult& r) { w.push_back(r.slenderness); }); }},
    {"strut", "stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) { ForStruts(v, [](Values& w, const StrutResult& r) { w.push_back(r.stress); }); }},
    {"strut", "allowable stresses", kStress, 0.06, kOwnCurve,
     [](Values& v) { ForStruts(v, [](Values& w, const StrutResult& r) { w.push_back(r.allowableStress); }); }},
    // The levelling concrete.
    {"concrete", "axial forces", kPressure, 1e-9, 1e-9,
     [](Values& v) { ForSteps(v, [](Values& w, int s) { w.push_back(g_ConcreteResults[s].axialForce); }); }},
    {"concrete", "areas", kArea, 1e-9, 1e-9,
     [](Values& v) { ForSteps(v, [](Values& w, int s) { w.push_back(g_ConcreteResults[s].area); }); }},
    {"concrete", "stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) { ForSteps(v, [](Values& w, int s) { w.push_back(g_ConcreteResults[s].stress); }); }},
    // The reinforcement joints.
    {"joints", "positions", kLength, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             Add(w, g_JointPositions[i].rootPosition);
             Add(w, g_JointPositions[i].jointPosition);
         });
     }},
    {"joints", "pitch counts", kSame, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             Add(w, g_JointPositions[i].pitchCount);
             Add(w, g_JointPositions[i].roundedPitchCount);
         });
     }},
    {"joints", "forces and moments", kPressure, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             const JointPlateCheck& c = g_JointPlateChecks[i];
             Add(w, c.jointAxialForce);
             Add(w, c.longSideMoments);
             Add(w, c.shortSideMoments);
             Add(w, c.maxSideMoment);
             Add(w, c.jointMoment);
             Add(w, g_JointBoltChecks[i].boltForce);
         });
     }},
    {"joints", "plate areas", kArea, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { Add(w, g_JointPlateChecks[i].jointPlateArea); }); }},
    {"joints", "plate moduli", kModulus, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { Add(w, g_JointPlateChecks[i].jointPlateModulus); }); }},
    {"joints", "ring heights (m)", kSame, 1e-9, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { Add(w, g_JointPlateChecks[i].jointRingHeight); }); }},
    {"joints", "ring deflections", kLength, 1e-9, 1e-9,
     [](Values& v) {
         ForFrames(v, [](Values& w, int i) {
             w.insert(w.end(), {g_JointPlateChecks[i].allowableDeflection, g_JointPlateChecks[i].ringDeflection});
         });
     }},
    {"joints", "plate ratios", kSame, 0.001, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { Add(w, g_JointPlateChecks[i].jointRatio); }); }},
    {"joints", "bolt shear stresses", kStress, kStressRounding, 1e-9,
     [](Values& v) { ForFrames(v, [](Values& w, int i) { Add(w, g_JointBoltChecks[i].boltShearStress); }); }},
};

// What is decided rather than measured: the sections in use, the flags of every check, the
// completion flags. The two systems must reach the same decisions.
std::vector<int> Decisions()
{
    std::vector<int> d(g_InputDone, g_InputDone + kInputPages);
    d.insert(d.end(), g_ResultsValid, g_ResultsValid + kResultStages);
    for (int i = 0; i < Frames(); ++i) {
        const OuterFrameResult& r = g_OuterFrameResults[i];
        d.insert(d.end(), {g_OuterFrames[i].linerPlate, g_OuterFrames[i].ringSection, r.bucklingOk, r.bendingOk,
                           r.axialOk, g_JointPlateChecks[i].jointOk[0], g_JointPlateChecks[i].jointOk[1],
                           g_JointBoltChecks[i].boltOk[0], g_JointBoltChecks[i].boltOk[1]});
        for (int s = 0; s < 2; ++s) d.insert(d.end(), {r.plateCheck[s].ok, r.ringCheck[s].ok});
    }
    for (int s = 0; s < Steps(); ++s) {
        d.insert(d.end(), {g_VerticalBeamResults[s].ok, g_ConcreteResults[s].ok, g_WaleCounts[s]});
        for (int k = 0; k < g_WaleCounts[s]; ++k) d.push_back(g_WaleResults[s][k].ok);
        for (int k = 0; k < kMaxWaleStrutLevels; ++k) d.push_back(g_StrutResults[s][k].ok);
    }
    return d;
}

// The project in `g_ProjectModel` (SI units) made its twin in conventional units by hand: every
// pressure, unit weight and cohesion a tenth, every stress ten times, the section lengths of
// the slab and the joints in cm. E keeps its number: 2.0 × 10⁵ N/mm² is 2.0 × 10⁶ kgf/cm².
void MakeConventionalTwin()
{
    g_UnitSystem = UnitSystem::Conventional;
    DesignConditions& d = g_DesignConditions;
    d.surcharge /= 10;
    d.sigmaLa *= 10;
    d.sigmaHa *= 10;
    d.tauA *= 10;
    g_WaterUnitWeight /= 10;
    for (int i = 0; i < g_SoilLayerCount; ++i) {
        g_SoilLayers[i].wetUnitWeight /= 10;
        g_SoilLayers[i].submergedUnitWeight /= 10;
        g_SoilLayers[i].cohesion /= 10;
    }
    for (PressureSegment& p : g_AdoptedEarthPressures) {
        p.pTop /= 10;
        p.pBottom /= 10;
    }
    g_LevellingConcrete[0] /= 10;  // mm to cm
    g_LevellingConcrete[2] *= 10;
    for (double& x : g_JointPositionsLong) x /= 10;
    for (double& x : g_JointPositionsShort) x /= 10;
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        g_JointPlates[i].width /= 10;
        g_JointPlates[i].thickness /= 10;
        g_JointPlates[i].holeDiameter /= 10;
        g_JointBolts[i].boltArea /= 100;
    }
}

// The sample projects give the slab σsc 12 N/mm², which the SI page would not take and whose
// twin, 120 kgf/cm², the recalculation refuses: both get 8.5 N/mm², one of the page's choices.
void WithAllowedConcreteStress() { g_LevellingConcrete[2] = 8.5; }

struct TwinCase {
    const char* name;
    std::function<void()> build;
};
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

const TwinCase kTwins[] = {
    {"circular", testing_support::BuildCircularProject},
    {"oval on vertical beams", [] { testing_support::BuildOvalProject(true); }},
    {"oval without vertical beams", [] { testing_support::BuildOvalProject(false); }},
    {"oval with struts at the beams", testing_support::BuildOvalStrutsAtTheBeamsProject},
    {"rectangular with rings", testing_support::BuildRectangularRingProject},
    {"rectangular on vertical beams", testing_support::BuildRectangularBeamProject},
    {"largest", testing_support::BuildLargestProject},
};

class UnitSystemTwins : public RecalcTest, public testing::WithParamInterface<TwinCase> {
protected:
    struct Snapshot {
        std::vector<Values> quantities;
        std::vector<int> decisions;
    };
    static Snapshot Take()
    {
        Snapshot s;
        for (const Quantity& q : kQuantities) {
            s.quantities.emplace_back();
            q.collect(s.quantities.back());
        }
        s.decisions = Decisions();
        return s;
    }
};

TEST_P(UnitSystemTwins, GiveTheSameDesignStageByStage)
{
    GetParam().build();
    WithAllowedConcreteStress();
    ASSERT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    const Snapshot si = Take();

    GetParam().build();
    WithAllowedConcreteStress();
    MakeConventionalTwin();
    SetUnit(CalcUnit::SI);  // what the library still holds from the SI project
    ASSERT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    const Snapshot conventional = Take();

    EXPECT_EQ(si.decisions, conventional.decisions);
    for (size_t q = 0; q < std::size(kQuantities); ++q) {
        const Quantity& quantity = kQuantities[q];
        SCOPED_TRACE(std::string(quantity.stage) + ": " + quantity.name);
        const Values& a = si.quantities[q];
        const Values& b = conventional.quantities[q];
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            const double expected = b[i] * quantity.factor;
            EXPECT_NEAR(a[i], expected, quantity.absTolerance + quantity.relTolerance * std::fabs(a[i]))
                << "value " << i << ": SI " << a[i] << ", conventional " << b[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySampleProject, UnitSystemTwins, testing::ValuesIn(kTwins),
                         [](const testing::TestParamInfo<TwinCase>& info) { return TestName(info.param.name); });

}  // namespace

// A project opened while the library holds the other unit system: the file's reader tells the
// library the project's units, so a page that computes at once (before any recalculation)
// gives again what the program stored when it saved the recalculated project.
namespace {

struct OpenCase {
    const char* file;
    int libraryBefore;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.file; }

const OpenCase kOpens[] = {
    {"circular.zkq", CalcUnit::SI},
    {"oval_beams.zkq", CalcUnit::SI},
    {"rectangular_rings.zkq", CalcUnit::SI},
    {"oval_free.zkr", CalcUnit::Conventional},
    {"rectangular_beams.zkr", CalcUnit::Conventional},
};

// Results of the outer-frame page and the limit-depth table that go through the unit factors.
Values PageResults()
{
    Values v;
    ForFrames(v, [](Values& w, int i) {
        const OuterFrameResult& r = g_OuterFrameResults[i];
        w.insert(w.end(), {r.plateStress, r.ringStress, r.plateAxialStress, r.bucklingPressure, r.plateModulus});
    });
    for (const LimitDepthRow& r : g_LimitDepthRows)
        if (r.linerPlate >= 0) v.push_back(r.allowablePressure);
    return v;
}

class OpeningAProject : public RecalcTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningAProject, ComputesAPageInTheFilesUnits)
{
    SetUnit(GetParam().libraryBefore);
    ASSERT_TRUE(Doc()->OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + GetParam().file));
    ASSERT_GT(g_OuterFrameCount, 0);
    const Values stored = PageResults();

    // The outer-frame page's store and the limit-depth table, as the pages run them.
    ComputeOuterFrame();
    ComputeStoredLimitDepths();

    const Values computed = PageResults();
    ASSERT_EQ(stored.size(), computed.size());
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_NEAR(computed[i], stored[i], 1e-9 * (1 + std::fabs(stored[i]))) << i;
}

INSTANTIATE_TEST_SUITE_P(OtherUnitSystemBefore, OpeningAProject, testing::ValuesIn(kOpens),
                         [](const testing::TestParamInfo<OpenCase>& info) { return TestName(info.param.file); });

}  // namespace

// The shaft-type page, where the unit system is chosen: whatever the user does there, Cancel
// included, the library follows the project's units when the page closes, so the pages after it
// compute as the recalculation does.
namespace {

struct ShaftTypeCase {
    const char* name;
    int projectUnits;   // of the project when the page opens
    int libraryBefore;  // what the library holds then
    int pick;           // list position of the unit combo box: 0 conventional, 1 SI; -1 Cancel
};
void PrintTo(const ShaftTypeCase& c, std::ostream* os) { *os << c.name; }

const ShaftTypeCase kShaftTypeCases[] = {
    {"SI to conventional", UnitSystem::SI, CalcUnit::SI, 0},
    {"conventional to SI", UnitSystem::Conventional, CalcUnit::Conventional, 1},
    {"cancelled over a stale library", UnitSystem::Conventional, CalcUnit::SI, -1},
};

class ShaftTypePage : public RecalcTest, public testing::WithParamInterface<ShaftTypeCase> {};

TEST_P(ShaftTypePage, LeavesTheLibraryInTheProjectsUnits)
{
    const ShaftTypeCase& c = GetParam();
    RegisterDialogTemplates();
    SetPageRunner(ID_SHAFT_TYPE, [] { CShaftTypeDlg dlg(nullptr); return (int)dlg.DoModal(); });
    testing_support::BuildRectangularRingProject();
    if (c.projectUnits == UnitSystem::Conventional) {
        g_UnitSystem = UnitSystem::Conventional;
        Doc()->ConvertUnits(1);
    }
    ASSERT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    SetUnit(c.libraryBefore);
    const int pick = c.pick;
    CHeadlessBackend::Get().OnDialog(CShaftTypeDlg::IDD, [pick](CDialogDriver& d) {
        if (pick < 0) {
            d.Click(IDCANCEL);
            return;
        }
        d.Pick(CShaftTypeDlg::IDC_UNIT, pick);
        d.Click(IDOK);
    });
    View()->OpenPage(ID_SHAFT_TYPE);
    ASSERT_EQ(g_UnitSystem, c.pick < 0 ? c.projectUnits : c.pick == 0 ? UnitSystem::Conventional : UnitSystem::SI);

    // The soil and outer-frame pages' stores, as they run them.
    RunPressureChain();
    ComputeOuterFrame();
    ComputeStoredLimitDepths();
    const Values byThePages = PageResults();
    ASSERT_EQ(RecalculateModel(nullptr, Doc()), 0u);
    const Values recalculated = PageResults();
    ASSERT_EQ(byThePages.size(), recalculated.size());
    for (size_t i = 0; i < byThePages.size(); ++i)
        EXPECT_NEAR(byThePages[i], recalculated[i], 1e-9 * (1 + std::fabs(recalculated[i]))) << i;
}

INSTANTIATE_TEST_SUITE_P(UnitChoices, ShaftTypePage, testing::ValuesIn(kShaftTypeCases),
                         [](const testing::TestParamInfo<ShaftTypeCase>& info) { return TestName(info.param.name); });

}  // namespace
