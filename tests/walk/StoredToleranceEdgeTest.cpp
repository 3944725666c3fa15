// A stored result at the very edge of the stored-result tolerance (model/StoredAsDerived.h): the
// difference from the recalculated value at most 1e-9 of the larger magnitude (at least 1). A
// hand-edited file holding a result exactly at that edge, above or below, opens complete and
// silent, prints what the recalculation prints and saves as the program saved it; one step of
// the double beyond, the open sets the results aside from that result's stage and says so once.
// Fields of each stage, of small, zero, negative and large magnitudes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "model/ProjectModel.h"
#include "model/StoredAsDerived.h"
#include "tests/walk/PageWalk.h"

namespace {

const CString kFixtures = ZELKORA_SOURCE_DIR "/tests/batch/fixtures/";

struct EdgeCase {
    const char* name;
    const char* fixture;
    std::function<double&()> field;
    const char* stage;  // as the open's word names it
};

const EdgeCase kCases[] = {
    {"EarthPressureTopDepthZero", "circular.zkr", []() -> double& { return g_EarthPressures[0].zTop; }, "土圧強度"},
    {"EarthPressure", "circular.zkr", []() -> double& { return g_EarthPressures[1].pBottom; }, "土圧強度"},
    {"PlateRadius", "oval_free.zkq", []() -> double& { return g_OuterFrameResults[0].plateRadius; }, "外枠"},
    // Values the recalculation derives and writes back into the inputs' tables.
    {"SectionTop", "circular.zkr", []() -> double& { return g_OuterFrames[1].zTop; }, "外枠"},
    {"StrutLevelDepth", "oval_beams.zkr", []() -> double& { return g_StrutLevels[0].depth; }, "縦梁"},
    {"PlateArea", "circular.zkr", []() -> double& { return g_OuterFrameResults[0].plateArea; }, "外枠"},
    {"PlateInertia", "circular.zkr", []() -> double& { return g_OuterFrameResults[0].plateInertia; }, "外枠"},
    {"ClosedFormMomentNegative", "oval_free.zkr", []() -> double& { return g_ClosedFormFrameForces[0].momentC; }, "外枠"},
    {"PlateMomentBelowOne", "oval_beams.zkr", []() -> double& { return g_OuterFrameResults[0].plateMoment; }, "外枠"},
    {"SlopeDeflectionNodeMomentNegative", "oval_beams.zkr",
     []() -> double& { return g_SlopeDeflectionResults[0].nodeMoments[1]; }, "外枠"},
    {"VerticalBeamMaxMoment", "rectangular_beams.zkr", []() -> double& { return g_VerticalBeamResults[0].maxMoment; },
     "縦梁"},
    {"StrutAxialForce", "rectangular_beams.zkr", []() -> double& { return g_StrutResults[0][0].axialForce; }, "切梁"},
    {"ConcreteStress", "oval_beams.zkr", []() -> double& { return g_ConcreteResults[3].stress; }, "均しｺﾝｸﾘｰﾄ"},
    {"JointRoundedPitchCount", "rectangular_rings.zkq", []() -> double& { return g_JointPositions[0].roundedPitchCount[0]; },
     "補強材継手部"},
};

// The rule, as the comparison states it.
bool WithinTolerance(double stored, double derived)
{
    return std::fabs(stored - derived) <= kStoredResultTolerance * std::max({1.0, std::fabs(stored), std::fabs(derived)});
}

// The last double from `derived` towards `towards` that the rule still takes.
double Edge(double derived, double towards)
{
    const double direction = towards > derived ? 1.0 : -1.0;
    double edge = derived + direction * kStoredResultTolerance * std::max(1.0, std::fabs(derived));
    while (WithinTolerance(std::nextafter(edge, towards), derived)) edge = std::nextafter(edge, towards);
    while (!WithinTolerance(edge, derived)) edge = std::nextafter(edge, derived);
    return edge;
}

class StoredToleranceEdge : public PageWalk {
protected:
    // The fixture opened, `field` stored as `value`, saved by the program as it stands and
    // opened again; the boxes the second open showed.
    std::vector<RecordedMessageBox> OpenWith(const EdgeCase& c, double value)
    {
        OpenFixture(c.fixture);
        c.field() = value;
        const CString path = m_folder.File(CString("edited-") + c.fixture);
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
        const size_t before = boxes.size();
        OpenProject(path);
        return std::vector<RecordedMessageBox>(boxes.begin() + before, boxes.end());
    }
    std::string SavedAs(const char* name)
    {
        const CString path = m_folder.File(name);
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        return testing_support::ReadFileBytes(path);
    }
};

}  // namespace

TEST_F(StoredToleranceEdge, AtTheEdgeHoldsAndPrintsTheRecalculatedValueOneStepBeyondIsSetAside)
{
    for (const EdgeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        OpenFixture(c.fixture);
        ASSERT_TRUE(Doc()->AreResultsComplete());
        const double derived = c.field();
        const std::string fixture = SavedAs("fixture-as-opened");
        for (const double towards : {HUGE_VAL, -HUGE_VAL}) {
            const double edge = Edge(derived, towards);
            SCOPED_TRACE(testing::Message() << "derived " << derived << ", at the edge " << std::hexfloat << edge
                                            << std::defaultfloat);
            std::vector<RecordedMessageBox> shown = OpenWith(c, edge);
            EXPECT_TRUE(shown.empty());
            ASSERT_TRUE(Doc()->AreResultsComplete());
            EXPECT_EQ(c.field(), derived);
            EXPECT_EQ(Difference(), "");
            EXPECT_EQ(SavedAs("again"), fixture);

            shown = OpenWith(c, std::nextafter(edge, towards));
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text.Find(CString("保存されている［") + c.stage + "］以降の計算結果は"), 0)
                << shown[0].text.ToUtf8();
            EXPECT_FALSE(Doc()->AreResultsComplete());
            EXPECT_FALSE(Doc()->IsModified());
        }
    }
}

// A zero stored as a negative zero is the recalculated zero: it opens complete and saves as the
// program saves the zero.
TEST_F(StoredToleranceEdge, ANegativeZeroIsTheZero)
{
    const EdgeCase& c = kCases[0];
    OpenFixture(c.fixture);
    ASSERT_EQ(c.field(), 0.0);
    ASSERT_FALSE(std::signbit(c.field()));
    const std::string fixture = SavedAs("fixture-as-opened");
    EXPECT_TRUE(OpenWith(c, -0.0).empty());
    EXPECT_TRUE(Doc()->AreResultsComplete());
    EXPECT_FALSE(std::signbit(c.field()));
    EXPECT_EQ(Difference(), "");
    EXPECT_EQ(SavedAs("again"), fixture);
}
