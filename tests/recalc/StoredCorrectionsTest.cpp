// Hand-corrected earth pressures as a file or an earlier store left them, through the
// recalculation: a correction is kept where a computed segment of the same depths (at the
// millimetre) stands in its place, the computed segment is adopted everywhere else, and when any
// stored segment did not fit, the user is told and the run ends at the correction page before
// anything is computed from the pressures.
#include <gtest/gtest.h>

#include <functional>

#include "tests/recalc/RecalcFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildCircularProject;

namespace {

const char kNotice[] =
    "土圧強度の分布が変わった為、深度の合わなくなった修正値は計算値に置き換えました。\n"
    "[土圧強度の確認・修正] で確認してください。";
const char kInvalid[] = "[条件][土圧強度の修正] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。";

struct StoredCase {
    const char* name;
    std::function<void()> spoil;  // on the recalculated circular shaft, corrections switched on
    bool fits;                    // every stored segment fits: no notice, only the range check
};

// The circular shaft (Coulomb, water from 3 m) computes three segments: 0-3, 3-6 and 6-12 m.
const StoredCase kCases[] = {
    {"NoSegment", [] { g_EarthPressureCount = 0; for (PressureSegment& s : g_AdoptedEarthPressures) s = {}; }, false},
    {"OneSegmentOfThree",
     [] {
         g_EarthPressureCount = 1;
         g_AdoptedEarthPressures[1] = g_AdoptedEarthPressures[2] = {};
     },
     false},
    {"SegmentEndingAt50m", [] { g_AdoptedEarthPressures[0].zBottom = 50.0; }, false},
    {"SegmentFromMinus1e308", [] { g_AdoptedEarthPressures[0].zTop = -1e308; }, false},
    {"SegmentEndingAt1e300", [] { g_AdoptedEarthPressures[2].zBottom = 1e300; }, false},
    {"BoundaryTwoMillimetresDeeper",
     [] {
         g_AdoptedEarthPressures[1].zBottom += 0.002;
         g_AdoptedEarthPressures[2].zTop += 0.002;
     },
     false},
    {"CorrectionOnASegmentMovedUp",
     [] {
         g_AdoptedEarthPressures[1].zTop -= 0.0015;
         g_AdoptedEarthPressures[1].pTop = 25.0;
     },
     false},
    {"SegmentStoredBeyondTheCount", [] { g_AdoptedEarthPressures[3] = {12.0, 50.0, 20.0, 60.0}; }, false},
    {"MoreSegmentsThanComputed",
     [] {
         g_EarthPressureCount = 4;
         g_AdoptedEarthPressures[3] = g_EarthPressures[3] = {12.0, 50.0, 20.0, 60.0};
     },
     false},
    // Depths that fit: the correction stays, and the correction page's own range refuses it.
    {"HugePressureOnAFittingSegment", [] { g_AdoptedEarthPressures[1].pTop = 1e300; }, true},
    {"NegativePressureOnAFittingSegment", [] { g_AdoptedEarthPressures[2].pBottom = -0.001; }, true},
};

class StoredCorrections : public RecalcTest, public testing::WithParamInterface<StoredCase> {
protected:
    // The circular shaft recalculated (as the program saves it), then corrected by hand.
    void RecalculatedWithCorrections()
    {
        BuildCircularProject();
        Recalculate();
        ASSERT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
        ASSERT_EQ(g_EarthPressureCount, 3);
        std::copy(g_EarthPressures, g_EarthPressures + 3, m_computed);
        g_UseCorrectedPressure = 1;
    }
    PressureSegment m_computed[3] = {};
};

}  // namespace

TEST_P(StoredCorrections, StopAtTheCorrectionPageWithTheSegmentsThatFit)
{
    const StoredCase& c = GetParam();
    RecalculatedWithCorrections();
    c.spoil();
    const ProjectModel stored = g_ProjectModel;

    Recalculate();

    std::vector<CString> texts;
    for (const RecordedMessageBox& box : Boxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, c.fits ? std::vector<CString>{kInvalid} : (std::vector<CString>{kNotice, kInvalid}));
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_EARTH_PRESSURE_CORRECTION});
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    // The computed segments, each adopted with its own depths; what they no longer have is gone.
    ASSERT_EQ(g_EarthPressureCount, 3);
    for (int i = 0; i < kMaxPressureSegments; ++i) {
        SCOPED_TRACE(i);
        const PressureSegment& a = g_AdoptedEarthPressures[i];
        const PressureSegment want = i < 3 ? m_computed[i] : PressureSegment{};
        EXPECT_EQ(a.zTop, want.zTop);
        EXPECT_EQ(a.zBottom, want.zBottom);
        // Where every segment fits, the stored pressures stand (corrected or not); else the computed.
        const PressureSegment& pressures = c.fits && i < 3 ? stored.adoptedEarthPressures[i] : want;
        EXPECT_EQ(a.pTop, pressures.pTop);
        EXPECT_EQ(a.pBottom, pressures.pBottom);
    }
    if (c.fits) {
        // Only the range failed: the results stand as the correction page's own failure leaves them.
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        return;
    }
    // Nothing computed from the segments that did not fit stands.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = ResultStage::OuterFrame; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;

    // Confirmed as they stand, the pressures carry the next run through.
    Recalculate();
    for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
}

INSTANTIATE_TEST_SUITE_P(Segments, StoredCorrections, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(RecalcTest, CorrectionsThatFitAreKeptAndCarryTheWholeRun)
{
    BuildCircularProject();
    Recalculate();
    ASSERT_EQ(g_EarthPressureCount, 3);
    const PressureSegment computed1 = g_EarthPressures[1];
    g_UseCorrectedPressure = 1;
    g_AdoptedEarthPressures[0].pBottom = 40.0;
    // Within the millimetre the depths are the same: a segment stored with them is not moved.
    g_AdoptedEarthPressures[1].zBottom += 0.0009;
    g_AdoptedEarthPressures[1].pBottom = 45.0;

    Recalculate();

    for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
    EXPECT_EQ(m_pagesShown, std::vector<UINT>{ID_SHOW_RESULTS});
    EXPECT_EQ(g_AdoptedEarthPressures[0].pBottom, 40.0);
    EXPECT_EQ(g_AdoptedEarthPressures[1].pBottom, 45.0);
    // The corrected ends are kept, the depths are the computed ones.
    EXPECT_EQ(g_AdoptedEarthPressures[1].zBottom, computed1.zBottom);
    EXPECT_EQ(g_AdoptedEarthPressures[1].pTop, computed1.pTop);
    // The lateral pressure is built on them: no water above 3 m, and 3 m below its top at 6 m.
    EXPECT_DOUBLE_EQ(g_LateralPressures[0].pBottom, 40.0);
    EXPECT_DOUBLE_EQ(g_LateralPressures[1].pBottom, 45.0 + g_WaterUnitWeight * 3.0);
    // A circular shaft computes its pressures and its outer frame.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
}
