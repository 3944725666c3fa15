// Every automatic design run over a grid of shafts as its page runs it, each proposal held
// against the rules the page itself applies on OK (the model's functions the page calls) and
// against the recalculation's walk once the whole project is stored: a design either proposes
// what its page accepts or says that it cannot. The shapes with and without vertical beams,
// rings and wales; B from the low end of its range to 6.5; L/B at 1, near the joint-position
// thresholds and beyond; three depths; soils with and without cohesion; the three outer-frame
// methods over every pitch set; the wale and strut stacks 1 to 3 against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/MemberStacks.h"
#include "model/OuterFrameRules.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/JointStages.h"
#include "stages/MemberStages.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"
#include "stages/StoredResultsVerdict.h"
#include "tests/dialogs/OuterFrameFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

// One shaft of the grid: shape, vertical beams a side (wales where `wales`), B, L, H, and the
// cohesion of the lower soil layer.
struct Shaft {
    int shape;
    int beamsPerSide;
    bool wales;
    double B, L, H;
    double cohesion;

    std::string Name() const
    {
        const char* shapes[] = {"circular", "oval", "rectangular"};
        return std::string(shapes[shape]) + " beams " + std::to_string(beamsPerSide) + (wales ? " wales" : "") +
               " B " + std::to_string(B) + " L " + std::to_string(L) + " H " + std::to_string(H) + " c " +
               std::to_string(cohesion);
    }
};

// What each design did over the grid: proposals its page accepted, the times it said it could
// not, and the proposals its page refused (the first few of them described).
struct Tally {
    explicit Tally(const char* name) : design(name) {}
    const char* design;
    int accepted = 0;
    int cannot = 0;
    std::vector<std::string> refused;

    // Counts a proposal the page accepted, or notes one it refused; true when accepted.
    bool Judge(bool passes, const std::string& what)
    {
        if (passes) ++accepted;
        else refused.push_back(what);
        return passes;
    }
};

void ExpectNoneRefused(const Tally& t)
{
    std::string examples;
    for (size_t i = 0; i < t.refused.size() && i < 5; ++i) examples += "\n  " + t.refused[i];
    EXPECT_TRUE(t.refused.empty()) << t.design << ": " << t.refused.size() << " proposals refused by the page" << examples;
}

// An outer-frame method with the ring pitches it may choose from.
struct PitchSet {
    int method;
    std::initializer_list<double> pitches;
};

// The whole project, as the recalculation walks it after the pages were applied.
bool RecalculationAccepts() { return PageTheRecalculationStopsAt() == WalkPage::None; }

}  // namespace

class AutoDesignGridTest : public OuterFramePageTest {
protected:
    // A project of the shaft: two Coulomb layers (φ 30°, δ 15°) down to the bottom, the lower
    // one with the shaft's cohesion, a surcharge of 10 kN/m², groundwater from half the depth;
    // every catalogue member a candidate of every design.
    void StartShaft(const Shaft& s)
    {
        testing_support::StartProject("grid", s.shape, s.B, s.shape == ShaftShape::Circular ? s.B : s.L, s.H);
        testing_support::SetSoil(EarthPressureMethod::Coulomb,
                                 {SoilLayer{0.5, 0, s.H / 2, 18.0, 9.0, 30.0, 15.0, 0.0},
                                  SoilLayer{0.5, 0, s.H, 19.0, 9.0, 30.0, 15.0, s.cohesion}});
        testing_support::SetGroundWater(s.H / 2, 0.0);
        g_CompressionCheckMode = s.shape == ShaftShape::Oval ? CompressionCheck::WithBending : CompressionCheck::None;
        g_VerticalBeamsPerSide = s.beamsPerSide;
        g_VerticalBeamSpacing = s.shape == ShaftShape::Rectangular && s.beamsPerSide > 0 ? s.L / 4 : 0.0;
        g_NoWales = s.wales ? 0 : 1;
        g_VerticalBeamLayout = VerticalBeamLayout::AtNodes;
        g_StrutEccentricity = 0.0;
        g_StrutsInPlan = 2;
        RunPressureChain();
        UseEveryMemberAsCandidate();
    }

    static void UseEveryMemberAsCandidate()
    {
        g_VerticalBeamCandidateCount = g_WaleCandidateCount = g_StrutCandidateCount = g_SteelSectionCount;
        for (int i = 0; i < g_SteelSectionCount; ++i)
            g_VerticalBeamCandidates[i] = g_WaleCandidates[i] = g_StrutCandidates[i] = i;
    }

    static std::string ProposalsOfStoredProject();

    // The outer-frame page's design with the method and candidates stored: the sections it
    // proposes, or none when it said it could not (no member carries, or too many sections).
    static std::vector<OuterFrame> DesignFrames(int method, std::initializer_list<double> pitches)
    {
        g_OuterFrameAutoMethod = method;
        g_AutoPlateCandidateCount = method == OuterFrameAutoMethod::PlatesOnly ? g_LinerPlateCount : 1;
        for (int i = 0; i < g_LinerPlateCount; ++i) g_AutoPlateCandidates[i] = i;
        if (method != OuterFrameAutoMethod::PlatesOnly) g_AutoPlateCandidates[0] = Plate32;
        g_AutoRingCandidateCount = method == OuterFrameAutoMethod::RingsFixedSteel ? 1 : 5;
        for (int i = 0; i < 5; ++i) g_AutoRingCandidates[i] = H100 + i;
        if (method == OuterFrameAutoMethod::RingsFixedSteel) g_AutoRingCandidates[0] = H150;
        g_AutoPitchCandidateCount = static_cast<int>(pitches.size());
        std::fill(g_AutoPitchCandidates, g_AutoPitchCandidates + kMaxAutoPitchCandidates, 0.0);
        std::copy(pitches.begin(), pitches.end(), g_AutoPitchCandidates);

        std::vector<OuterFrame> frames(kMaxOuterFrames, OuterFrame{-1, -1, 0, 0, 0, 0});
        const double d = g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide > 0 ? g_VerticalBeamSpacing : 0.0;
        const int n = DesignOuterFrame(g_BendingCompressionCheck, g_CompressionCheckMode, g_VerticalBeamsPerSide, d,
                                       frames.data());
        frames.resize(n > 0 && n <= kMaxOuterFrames ? n : 0);
        return frames;
    }

    // The frames as the outer-frame page applies them: stored, computed and settled.
    static void StoreFrames(const std::vector<OuterFrame>& frames)
    {
        g_OuterFrameCount = static_cast<int>(frames.size());
        std::copy(frames.begin(), frames.end(), g_OuterFrames);
        DeriveOuterFrameTops(g_ProjectModel);
        ComputeOuterFrame();
        SettleRingsAndWales(g_ProjectModel);
    }

    // The outer-frame page's rules over its table, then the recalculation's.
    static bool FramesPass()
    {
        return CheckOuterFrameRows(g_OuterFrames, g_OuterFrameCount, g_DesignConditions).fault == OuterFrameFault::None &&
               OuterFramePasses(g_ProjectModel);
    }

    // Struts at a quarter, half and three quarters of the depth, the levelling concrete at the
    // bottom; three steps, each excavated to the next row, the last with the slab in place.
    static void StoreStrutDepths(double H)
    {
        const double depths[] = {H / 4, H / 2, 3 * H / 4, H};
        const int kinds[] = {SupportKind::Strut, SupportKind::Strut, SupportKind::Strut, SupportKind::LevellingConcrete};
        testing_support::SetStrutsAndSteps(4, depths, kinds, H);
        const double excavations[] = {H / 2, 3 * H / 4, H};
        testing_support::SetConstructionSteps(3, excavations);
        g_ConstructionSteps[2].installed[3] = 1;
        g_ConstructionSteps[3] = ConstructionStep{};
        g_LevellingConcrete[0] = 300.0;
        g_LevellingConcrete[1] = 0.5;
        g_LevellingConcrete[2] = 12.0;
    }

    // The joint-position page's automatic layout into the stored joints: the positions of the
    // first section with a ring, and the joint count they make. False where the page says that
    // no section has a ring.
    static bool LayOutJointPositions()
    {
        ComputeJointPositions();
        for (int i = 0; i < g_OuterFrameCount; ++i) {
            if (g_JointPositions[i].jointPosition[0] == 0) continue;
            g_JointCount = CReinforcementJointPositionDlg::LayOutAutoPositions(g_JointPositions[i], g_JointPositionsLong,
                                                                               g_JointPositionsShort);
            return true;
        }
        return false;
    }

    // Whether the wale page refuses the project whatever members it is given (its strut
    // spacings, its beams laid on one another): then no design of the wales can pass it.
    static bool WalePageRefusesAnyMembers()
    {
        const auto m = std::make_unique<ProjectModel>(g_ProjectModel);
        for (int i = 0; i < m->strutLevelCount; ++i) {
            m->strutLevels[i].waleSection = 0;
            m->strutLevels[i].waleCount = kMaxMemberStack;
        }
        return !WalesPass(*m);
    }

    // The wale page's rules for every level of a proposal, then the recalculation's.
    static bool WalesPassWith(const WaleStrutLevel* levels)
    {
        for (int i = 0; i < g_StrutLevelCount; ++i)
            if (FindWaleRowFault(levels[i]) != WaleRowFault::None) return false;
        const auto m = std::make_unique<ProjectModel>(g_ProjectModel);
        std::copy(levels, levels + g_StrutLevelCount, m->strutLevels);
        return WalesPass(*m);
    }

    // The strut page's rules for every level of a proposal (its rows, then the room of each
    // strut), then the recalculation's.
    static bool StrutsPassWith(const WaleStrutLevel* levels)
    {
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            if (FindStrutRowFault(levels[i], g_NoWales) != StrutRowFault::None) return false;
            double length = 0.0;
            if (StrutClearLength(g_ProjectModel, levels[i].waleSection, length) && !HasStrutRoom(length)) return false;
        }
        const auto m = std::make_unique<ProjectModel>(g_ProjectModel);
        std::copy(levels, levels + g_StrutLevelCount, m->strutLevels);
        return StrutsPass(*m);
    }

    // Whether the strut page lets its design run: every strut of the stored levels has room.
    static bool StrutPageRunsItsDesign()
    {
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            double length = 0.0;
            if (!StrutClearLength(g_ProjectModel, g_StrutLevels[i].waleSection, length) || !HasStrutRoom(length))
                return false;
        }
        return true;
    }

    // The member pages in their order on the stored frames: the vertical beam, the wales with
    // every maximum stack against every strut stack, the struts with every maximum stack. Each
    // proposal the page accepts is applied, the next page designs on it, and the recalculation
    // must accept the finished project.
    static void DesignMembers(const Shaft& s, Tally& beams, Tally& otherInputs, Tally& wales, Tally& room, Tally& struts,
                              Tally& recalculation)
    {
        StoreStrutDepths(s.H);
        for (int endSupport : {1, 0}) {
            const int found = DesignVerticalBeam(endSupport);
            if (found == -2 || !IsLoadedSteelSection(found)) {
                ++beams.cannot;
                continue;
            }
            g_VerticalBeamSection = found;
            g_VerticalBeamEndSupport = endSupport;
            const std::string what = s.Name() + " end support " + std::to_string(endSupport);
            if (!beams.Judge(VerticalBeamSectionPasses(g_ProjectModel) && ComputeStoredVerticalBeam(), what))
                g_VerticalBeamSection = -1;
        }
        if (!IsLoadedSteelSection(g_VerticalBeamSection)) return;

        const int levels = g_StrutLevelCount;
        for (int maxStack = 1; maxStack <= 3; ++maxStack)
            for (int strutStack = 1; strutStack <= 3; ++strutStack) {
                const std::string stacks =
                    s.Name() + " wales up to " + std::to_string(maxStack) + " over struts " + std::to_string(strutStack);
                if (!s.wales) {
                    // Without wales there is no wale design; the struts stack freely.
                    if (maxStack > 1 || strutStack > 1) continue;
                } else if (WalePageRefusesAnyMembers()) {
                    ++otherInputs.cannot;
                    continue;
                } else {
                    g_WaleMaxStack = maxStack;
                    WaleStrutLevel proposal[kMaxWaleStrutLevels] = {};
                    for (int i = 0; i < levels; ++i)
                        proposal[i] = WaleStrutLevel{g_StrutLevels[i].depth, -1, g_StrutLevels[i].strutSection, 0, strutStack};
                    if (!DesignWales(levels, proposal)) {
                        ++wales.cannot;
                        continue;
                    }
                    if (!wales.Judge(WalesPassWith(proposal), stacks)) continue;
                    std::copy(proposal, proposal + levels, g_StrutLevels);
                    ComputeStoredWales();
                }
                for (int strutMax = 1; strutMax <= 3; ++strutMax) {
                    g_StrutMaxStack = strutMax;
                    const std::string what = stacks + ", struts up to " + std::to_string(strutMax);
                    // The strut page designs only struts with room between the members the
                    // earlier designs chose; else it says so with its own message.
                    if (!StrutPageRunsItsDesign()) {
                        ++room.cannot;
                        continue;
                    }
                    ++room.accepted;
                    WaleStrutLevel proposal[kMaxWaleStrutLevels] = {};
                    for (int i = 0; i < levels; ++i)
                        proposal[i] = WaleStrutLevel{g_StrutLevels[i].depth, g_StrutLevels[i].waleSection, -1,
                                                     g_StrutLevels[i].waleCount, 0};
                    if (DesignStruts(proposal) != 1) {
                        ++struts.cannot;
                        continue;
                    }
                    if (!struts.Judge(StrutsPassWith(proposal), what)) continue;
                    std::copy(proposal, proposal + levels, g_StrutLevels);
                    ComputeStoredStruts();
                    ComputeStoredLevellingConcrete();
                    recalculation.Judge(RecalculationAccepts(), what);
                }
            }
    }
};

TEST_F(AutoDesignGridTest, EveryDesignProposesWhatItsPageAcceptsOrSaysItCannot)
{
    const auto start = std::chrono::steady_clock::now();
    struct Kind {
        int shape, beamsPerSide;
        bool wales;
    };
    const Kind kinds[] = {
        {ShaftShape::Circular, 0, false},   {ShaftShape::Oval, 0, false},       {ShaftShape::Oval, 2, false},
        {ShaftShape::Oval, 2, true},        {ShaftShape::Oval, 4, true},        {ShaftShape::Rectangular, 0, false},
        {ShaftShape::Rectangular, 1, false}, {ShaftShape::Rectangular, 3, true},
    };
    const double widths[] = {1.0, 1.5, 2.5, 4.0, 6.5};
    // L/B: equal sides, near the joint-position thresholds of the 1.0 × 1.35 m ring, and beyond.
    const double ratios[] = {1.0, 1.1, 1.347, 1.366, 2.0, 3.0};
    const double depths[] = {3.0, 12.0, 25.0};
    const double cohesions[] = {0.0, 20.0};
    const PitchSet pitchSets[] = {
        {OuterFrameAutoMethod::PlatesOnly, {0.5}},
        {OuterFrameAutoMethod::RingsFixedSteel, {0.5, 1.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {1.0, 1.5}},
        {OuterFrameAutoMethod::RingsFixedSteel, {1.0, 2.0, 3.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {0.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {1.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {1.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {2.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {2.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {3.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {3.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {4.0}},
    };

    int shafts = 0;
    Tally frames{"outer frame"}, joints{"joint positions"}, beams{"vertical beam"}, wales{"wales"},
        otherInputs{"wale page refusing its other inputs (no wale design)"}, room{"strut room left by the earlier designs"},
        struts{"struts"}, recalculation{"recalculation"};
    for (const Kind& kind : kinds)
        for (double B : widths)
            for (double ratio : ratios) {
                if (kind.shape == ShaftShape::Circular && ratio != 1.0) continue;
                // An oval on beams needs a straight part to stand them on.
                if (kind.shape == ShaftShape::Oval && kind.beamsPerSide > 0 && ratio == 1.0) continue;
                for (double H : depths)
                    for (double c : cohesions) {
                        const Shaft s{kind.shape, kind.beamsPerSide, kind.wales, B, B * ratio, H, c};
                        ++shafts;
                        StartShaft(s);
                        std::vector<OuterFrame> plain;  // the plates-only layout, for the members
                        for (const PitchSet& set : pitchSets) {
                            const std::string what = s.Name() + " method " + std::to_string(set.method) +
                                                     " pitches from " + std::to_string(*set.pitches.begin());
                            const std::vector<OuterFrame> proposal = DesignFrames(set.method, set.pitches);
                            if (proposal.empty()) {
                                ++frames.cannot;
                                continue;
                            }
                            StoreFrames(proposal);
                            if (!frames.Judge(FramesPass(), what)) continue;
                            if (set.method == OuterFrameAutoMethod::PlatesOnly) plain = proposal;
                            if (!VisitsJointPages(g_ProjectModel)) continue;
                            if (!LayOutJointPositions()) {
                                ++joints.cannot;
                                continue;
                            }
                            joints.Judge(JointPositionsPass(g_ProjectModel), what + " " + std::to_string(g_JointCount) + " joints");
                        }
                        if (!VisitsMemberPages(g_ProjectModel) || plain.empty()) continue;
                        StoreFrames(plain);
                        DesignMembers(s, beams, otherInputs, wales, room, struts, recalculation);
                    }
            }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d shafts in %.2f s (accepted / could not / refused):\n", shafts, seconds);
    for (const Tally* t : {&frames, &joints, &beams, &otherInputs, &wales, &room, &struts, &recalculation}) {
        std::printf("  %s: %d / %d / %zu\n", t->design, t->accepted, t->cannot, t->refused.size());
        ExpectNoneRefused(*t);
    }
    // The grid reaches every design with proposals of its own, not only refusals.
    for (const Tally* t : {&frames, &joints, &beams, &wales, &struts}) EXPECT_GT(t->accepted, 0) << t->design;
}

// What every automatic design of the stored project proposes in one line, every catalogue
// member a candidate: the outer frame by each method (bottom, plate, ring, pitch of each
// section), the joint positions of the stored frame, the vertical beam, the wales and the
// struts with each maximum stack (section × stack per level); "none" where a design says it
// cannot.
std::string AutoDesignGridTest::ProposalsOfStoredProject()
{
    std::string line;
    char buffer[64];
    for (const PitchSet& set : {PitchSet{OuterFrameAutoMethod::PlatesOnly, {0.5}},
                                PitchSet{OuterFrameAutoMethod::RingsFixedSteel, {0.5, 1.0, 1.5, 2.0}},
                                PitchSet{OuterFrameAutoMethod::RingsFixedPitch, {1.0}}}) {
        const std::vector<OuterFrame> frames = DesignFrames(set.method, set.pitches);
        line += "frames " + std::to_string(set.method) + ":";
        if (frames.empty()) line += " none";
        for (const OuterFrame& f : frames) {
            std::snprintf(buffer, sizeof buffer, " %.3f/%d/%d/%.1f", f.zBottom, f.linerPlate, f.ringSection, f.ringPitch);
            line += buffer;
        }
        line += "; ";
    }
    if (VisitsJointPages(g_ProjectModel)) {
        line += "joints";
        if (!LayOutJointPositions()) line += " none";
        else
            for (int i = 0; i < 4; ++i) {
                std::snprintf(buffer, sizeof buffer, " %.1f/%.1f", g_JointPositionsLong[i], g_JointPositionsShort[i]);
                line += buffer;
            }
        line += "; ";
    }
    if (!VisitsMemberPages(g_ProjectModel)) return line;
    line += "beam " + std::to_string(DesignVerticalBeam(g_VerticalBeamEndSupport));
    const int levels = g_StrutLevelCount;
    auto members = [&](const std::string& name, int found, const WaleStrutLevel* choice, bool wale) {
        line += "; " + name;
        if (!found) line += " none";
        for (int i = 0; found && i < levels; ++i)
            line += " " + std::to_string(wale ? choice[i].waleSection : choice[i].strutSection) + "x" +
                    std::to_string(wale ? choice[i].waleCount : choice[i].strutCount);
    };
    for (int maxStack = 1; maxStack <= 3; ++maxStack) {
        if (!g_NoWales) {
            g_WaleMaxStack = maxStack;
            WaleStrutLevel proposal[kMaxWaleStrutLevels] = {};
            for (int i = 0; i < levels; ++i) {
                proposal[i] = g_StrutLevels[i];
                proposal[i].waleSection = -1;
            }
            members("wales " + std::to_string(maxStack), DesignWales(levels, proposal), proposal, true);
        }
        g_StrutMaxStack = maxStack;
        WaleStrutLevel proposal[kMaxWaleStrutLevels] = {};
        for (int i = 0; i < kMaxWaleStrutLevels; ++i) {
            proposal[i] = g_StrutLevels[i];
            proposal[i].strutSection = -1;
        }
        members("struts " + std::to_string(maxStack), DesignStruts(proposal), proposal, false);
    }
    return line;
}

// The batch fixtures and the sample projects with wales, whose designs were accepted by their
// pages already, propose what they proposed before the designs learnt the pages' rules.
TEST_F(AutoDesignGridTest, FixturesProposeWhatTheyProposedBefore)
{
    const std::string folder = std::string(ZELKORA_SOURCE_DIR) + "/tests/batch/fixtures/";
    struct Case {
        const char* project;
        void (*build)();  // a sample project, or nullptr for the fixture file of that name
        const char* proposals;
    } cases[] = {
        {"circular.zkr", nullptr,
         "frames 0: none; "
         "frames 1: 6.500/1/-1/0.0 12.000/1/2/2.0; "
         "frames 2: 6.500/1/-1/0.0 12.000/1/0/1.0; "
         ""},
        {"circular_inputs.zkr", nullptr,
         "frames 0: none; "
         "frames 1: 6.500/1/-1/0.0 12.000/1/2/2.0; "
         "frames 2: 6.500/1/-1/0.0 12.000/1/0/1.0; "
         ""},
        {"oval_beams.zkr", nullptr,
         "frames 0: none; "
         "frames 1: none; "
         "frames 2: none; "
         "beam 7; "
         "struts 1 0x1 2x1 3x1; "
         "struts 2 0x1 2x1 3x1; "
         "struts 3 0x1 2x1 3x1"},
        {"oval_free.zkr", nullptr,
         "frames 0: none; "
         "frames 1: none; "
         "frames 2: none; "
         ""},
        {"rectangular_beams.zkr", nullptr,
         "frames 0: none; "
         "frames 1: 0.500/1/-1/0.0 2.500/1/2/2.0 5.500/1/2/1.5 8.500/1/2/1.0 10.000/1/2/0.5; "
         "frames 2: 0.500/1/-1/0.0 2.500/1/0/1.0 5.500/1/1/1.0 8.500/1/2/1.0 10.000/1/3/1.0; "
         "beam 4; "
         "struts 1 0x1 0x1 0x1; "
         "struts 2 0x1 0x1 0x1; "
         "struts 3 0x1 0x1 0x1"},
        {"rectangular_rings.zkr", nullptr,
         "frames 0: none; "
         "frames 1: none; "
         "frames 2: none; "
         "joints 661.0/1289.0 661.0/1289.0 661.0/1289.0 661.0/1289.0; "},
        {"oval struts at the beams", testing_support::BuildOvalStrutsAtTheBeamsProject,
         "frames 0: 10.000/0/-1/0.0; "
         "frames 1: 10.000/1/-1/0.0; "
         "frames 2: 10.000/1/-1/0.0; "
         "beam 1; "
         "wales 1 0x1 0x1 0x1; "
         "struts 1 0x1 0x1 0x1; "
         "wales 2 0x1 0x1 0x1; "
         "struts 2 0x1 0x1 0x1; "
         "wales 3 0x1 0x1 0x1; "
         "struts 3 0x1 0x1 0x1"},
        // Two struts stacked on every level: the wales it was offered before (one member on most
        // levels) were refused by the wale page; now every wale is stacked twice or more, and
        // with one wale at most no member meets a level.
        {"largest", testing_support::BuildLargestProject,
         "frames 0: none; "
         "frames 1: 4.500/1/-1/0.0 14.500/1/2/2.0 19.000/1/2/1.5 24.000/1/2/1.0 30.000/1/2/0.5; "
         "frames 2: 4.500/1/-1/0.0 14.500/1/0/1.0 18.500/1/1/1.0 23.500/1/2/1.0 30.000/1/3/1.0; "
         "beam 5; "
         "wales 1 none; "
         "struts 1 0x1 0x1 1x1 2x1 3x1 3x1 4x1 5x1 5x1 5x1 5x1 6x1 6x1 6x1; "
         "wales 2 1x2 2x2 3x2 4x2 5x2 5x2 5x2 5x2 6x2 6x2 6x2 6x2 7x2 7x2; "
         "struts 2 0x1 0x1 1x1 2x1 3x1 3x1 4x1 2x2 5x1 5x1 5x1 6x1 6x1 6x1; "
         "wales 3 0x3 1x3 2x3 4x2 3x3 4x3 5x2 5x2 5x3 5x3 5x3 6x2 6x3 6x3; "
         "struts 3 0x1 0x1 1x1 2x1 3x1 3x1 4x1 2x2 5x1 5x1 5x1 6x1 6x1 6x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        if (c.build) c.build();
        else ASSERT_TRUE(doc.OnOpenDocument((folder + c.project).c_str()));
        UseEveryMemberAsCandidate();
        ComputeStoredPressures();
        ComputeOuterFrame();
        if (VisitsMemberPages(g_ProjectModel)) {
            ASSERT_TRUE(ComputeStoredVerticalBeam());
            ComputeStoredWales();
        }
        const std::string proposals = ProposalsOfStoredProject();
        EXPECT_EQ(proposals, c.proposals);
    }
}
