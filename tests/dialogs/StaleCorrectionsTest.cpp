// Corrected earth pressures left on segments that no longer exist, through the ground pages as a
// user goes: a new γw alone clears the results and recomputes nothing, so a later new water level
// or constant-pressure depth is stored without the pressure chain either. The recalculation then
// holds the corrections against the segments it computes: it keeps those whose depths still
// exist, tells the user and stops at the earth-pressure page; once confirmed there, it goes on.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandIds.h"
#include "app/Recalculation.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "tests/dialogs/SoilPageFixture.h"

namespace {

using StaleCorrectionsTest = SoilPageTest;
using AtRest = CEarthPressureAtRestDlg;

// Pressures the earth-pressure page shows with three decimals and reads back from its text.
constexpr double kShown = 5e-4;

const char kNotice[] =
    "土圧強度の分布が変わった為、深度の合わなくなった修正値は計算値に置き換えました。\n"
    "[土圧強度の確認・修正] で確認してください。";

struct SecondStore {
    const char* name;
    bool waterLevel;  // the groundwater page stores a new Hwu, else the soil-conditions page a depth
    // The adopted pressures the recalculation leaves: kept corrections and computed segments.
    std::vector<PressureSegment> adopted;
};

}  // namespace

TEST_F(StaleCorrectionsTest, ANewUnitWeightThenANewSegmentationStopsTheRecalculationAtTheCorrections)
{
    // The ground at rest (SoilPageFixture.cpp): 0-3 m 5→32, 3-4 m 32→36.5, 4-12 m 29.2→61.2,
    // corrected to 25.5 at 3 m and to 35 at 4 m.
    const SecondStore cases[] = {
        // Water from 3.5 m: 0-3.5 m 5 → 0.5 (10 + 63) = 36.5; 3.5-4 m → 0.5 (10 + 63 + 4.5) = 38.75;
        // 4-12 m 0.4 · 77.5 = 31 → 0.4 (77.5 + 80) = 63. Only 4-12 m keeps its depths, and its
        // correction.
        {"WaterLevel", true,
         {{0, 5, 3.5, 36.5}, {3.5, 36.5, 4, 38.75}, {4, 35, 12, 61.2}}},
        // Constant below 6 m: 4-6 m 29.2 → 0.4 (73 + 20) = 37.2, then 37.2 down to 12 m. The
        // segments down to 4 m keep their depths, and 0-3 m its correction.
        {"ConstantPressureDepth", false,
         {{0, 5, 3, 25.5}, {3, 32, 4, 36.5}, {4, 29.2, 6, 37.2}, {6, 37.2, 12, 37.2}}},
    };
    for (const SecondStore& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_ProjectName = "地盤";
        g_DesignConditions.elasticModulus = 2.0;
        g_DesignConditions.sigmaLa = g_DesignConditions.sigmaHa = 140.0;
        ComputeStoredPressures();
        Run<AtRest>([](CDialogDriver& d, AtRest& p) {
            d.Click(CEarthPressureDlg::IDC_USE_CORRECTED);
            TypeInCell(d, p.m_grid, 3, 3, "25.5");
            TypeInCell(d, p.m_grid, 3, 6, "35");
            d.Click(IDOK);
        });
        Run<CGroundWaterDlg>([](CDialogDriver& d, CGroundWaterDlg&) {
            d.Type(CGroundWaterDlg::IDC_UNIT_WEIGHT, "9.81");
            d.Click(IDOK);
        });
        if (c.waterLevel) {
            Run<CGroundWaterDlg>([](CDialogDriver& d, CGroundWaterDlg&) {
                d.Type(CGroundWaterDlg::IDC_TOP, "3.5");
                d.Click(IDOK);
            });
        } else {
            Run<CSoilConditionsDlg>([](CDialogDriver& d, CSoilConditionsDlg&) {
                d.Click(CSoilConditionsDlg::IDC_CONSTANT_BELOW);
                d.Type(CSoilConditionsDlg::IDC_DEPTH, "6");
                d.Click(IDOK);
            });
        }
        ASSERT_TRUE(Messages().empty());
        // Neither store recomputed: the corrections still lie on the old segments.
        ASSERT_EQ(g_AdoptedEarthPressures[0].pBottom, 25.5);
        ASSERT_EQ(g_AdoptedEarthPressures[0].zBottom, 3.0);

        // Results of an earlier run, computed from the old segments: they must not stand.
        SetAllResultsValid(1);
        EXPECT_EQ(RecalculateModel(nullptr, &doc), (UINT)ID_EARTH_PRESSURE_CORRECTION);
        EXPECT_EQ(Messages(), (std::vector<CString>{kNotice, "[条件][土圧強度の修正] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。"}));
        ASSERT_EQ(g_EarthPressureCount, (int)c.adopted.size());
        for (int i = 0; i < kMaxPressureSegments; ++i) {
            SCOPED_TRACE(i);
            const PressureSegment want = i < (int)c.adopted.size() ? c.adopted[i] : PressureSegment{};
            EXPECT_NEAR(g_AdoptedEarthPressures[i].zTop, want.zTop, 1e-9);
            EXPECT_NEAR(g_AdoptedEarthPressures[i].pTop, want.pTop, kShown);
            EXPECT_NEAR(g_AdoptedEarthPressures[i].zBottom, want.zBottom, 1e-9);
            EXPECT_NEAR(g_AdoptedEarthPressures[i].pBottom, want.pBottom, kShown);
        }
        EXPECT_EQ(g_UseCorrectedPressure, 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
        for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;

        // Confirmed on the page as they stand, the pressures carry the recalculation on to the
        // next page (this ground has no outer frame) with the kept corrections.
        Run<AtRest>([](CDialogDriver& d, AtRest&) { d.Click(IDOK); });
        EXPECT_EQ(RecalculateModel(nullptr, &doc), (UINT)ID_OUTER_FRAME);
        EXPECT_EQ(Messages(), std::vector<CString>{"[条件][外枠] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。"});
        for (size_t i = 0; i < c.adopted.size(); ++i) {
            EXPECT_NEAR(g_AdoptedEarthPressures[i].pTop, c.adopted[i].pTop, kShown) << i;
            EXPECT_NEAR(g_AdoptedEarthPressures[i].pBottom, c.adopted[i].pBottom, kShown) << i;
        }
    }
}
