// The automatic outer-frame design proposes what the outer-frame page accepts: over a grid of
// shafts, grounds and candidate sets, each proposal passes the page's own rules or is one the
// page tells it cannot offer; a hand-checked shaft whose ring section stood above a plate-only
// one with a part pitch; and a layout the page would refuse, shown with its message and not
// written into the grid.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandIds.h"
#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "framework/ui/ListBox.h"
#include "model/OuterFrameRules.h"
#include "stages/OuterFrameStages.h"
#include "tests/dialogs/OuterFrameFixture.h"

namespace {

using OuterFrameProposalTest = OuterFramePageTest;
using Page = COuterFrameDlg;
using AutoDesign = COuterFrameAutoDesignDlg;
constexpr int R0 = Page::kFirstRow;

struct Candidates {
    int method;
    std::vector<int> rings;
    std::vector<double> pitches;
};

void UseCandidates(const Candidates& c, int plate)
{
    g_OuterFrameAutoMethod = c.method;
    g_AutoPlateCandidateCount = 1;
    g_AutoPlateCandidates[0] = plate;
    g_AutoRingCandidateCount = (int)c.rings.size();
    for (size_t i = 0; i < c.rings.size(); ++i) g_AutoRingCandidates[i] = c.rings[i];
    g_AutoPitchCandidateCount = (int)c.pitches.size();
    for (size_t i = 0; i < c.pitches.size(); ++i) g_AutoPitchCandidates[i] = c.pitches[i];
}

CString Describe(const OuterFrame* frames, int n)
{
    CString text, row;
    for (int i = 0; i < n; ++i) {
        row.Format(" [%d %d %.3f %.3f-%.3f]", frames[i].linerPlate, frames[i].ringSection, frames[i].ringPitch,
                   frames[i].zTop, frames[i].zBottom);
        text += row;
    }
    return text;
}

}  // namespace

// Every shape from the low end of the diameters to 6.5 m, shaft tops above, at and below the
// ground, depths that end on and off the half metre, grounds without and with cohesion, and
// each method with single and mixed pitches: the proposal passes the page's rules, or the page
// says why it offers none (no member carries, too many sections).
TEST_F(OuterFrameProposalTest, EveryProposalPassesThePagesRules)
{
    const Candidates sets[] = {
        {OuterFrameAutoMethod::RingsFixedSteel, {H100}, {1.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {H100}, {1.5}},
        {OuterFrameAutoMethod::RingsFixedSteel, {H125}, {0.5, 1.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {H100}, {1.0, 2.0, 3.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {H150}, {2.5, 4.0}},
        {OuterFrameAutoMethod::RingsFixedSteel, {H100}, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H125, H150, H175, H200}, {0.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H125, H150, H175, H200}, {1.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H125, H150, H175, H200}, {1.5}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H150}, {2.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H125, H150, H175, H200}, {3.0}},
        {OuterFrameAutoMethod::RingsFixedPitch, {H100, H200}, {4.0}},
        {OuterFrameAutoMethod::PlatesOnly, {}, {}},
    };
    struct Ground {
        int method;
        double upperCohesion, lowerCohesion;
    } const grounds[] = {
        {EarthPressureMethod::AtRest, 0, 0},
        {EarthPressureMethod::Coulomb, 0, 0},
        {EarthPressureMethod::Coulomb, 0, 20},
        {EarthPressureMethod::Coulomb, 10, 50},
    };
    int proposals = 0, refusedByTheDesign = 0;
    for (int shape : {(int)ShaftShape::Circular, (int)ShaftShape::Oval, (int)ShaftShape::Rectangular}) {
        for (double B : {1.0, 1.2, 2.5, 4.0, 6.5}) {
            for (double Ht : {0.0, -2.6, -1.3, -0.2}) {
                for (double H : {5.2, 10.0, 17.75}) {
                    for (const Ground& ground : grounds) {
                        UseShape(shape);
                        g_DesignConditions.shortSide = B;
                        g_DesignConditions.longSide = shape == ShaftShape::Circular ? 0.0
                                                      : shape == ShaftShape::Oval  ? 1.5 * B
                                                                                   : 1.35 * B;
                        g_DesignConditions.topDepth = Ht;
                        g_DesignConditions.shaftDepth = H;
                        g_EarthPressureMethod = ground.method;
                        g_SoilLayers[0].cohesion = ground.upperCohesion;
                        g_SoilLayers[1].cohesion = ground.lowerCohesion;
                        g_SoilLayers[1].bottomDepth = Ht + H + 1;
                        ComputeStoredPressures();
                        for (const Candidates& set : sets) {
                            for (int plate : {(int)Plate27, (int)Plate45}) {
                                UseCandidates(set, plate);
                                if (set.method == OuterFrameAutoMethod::PlatesOnly) {
                                    g_AutoPlateCandidateCount = 7;
                                    for (int p = 0; p < 7; ++p) g_AutoPlateCandidates[p] = p;
                                }
                                OuterFrame frames[kMaxOuterFrames];
                                for (OuterFrame& f : frames) f = OuterFrame{-1, -1, 0, 0, 0, 0};
                                const int n = DesignOuterFrame(g_BendingCompressionCheck, g_CompressionCheckMode, 0,
                                                               0.0, frames);
                                if (n <= 0 || n > kMaxOuterFrames) {
                                    ++refusedByTheDesign;
                                    continue;
                                }
                                ++proposals;
                                const OuterFrameCheck check =
                                    CheckOuterFrameRows(frames, kMaxOuterFrames, g_DesignConditions);
                                EXPECT_EQ(check.fault, OuterFrameFault::None)
                                    << "shape " << shape << " B " << B << " Ht " << Ht << " H " << H << " c "
                                    << ground.lowerCohesion << " method " << set.method << " pitch "
                                    << (set.pitches.empty() ? 0.0 : set.pitches[0]) << " plate " << plate << " row "
                                    << check.row << ":" << (const char*)Describe(frames, n);
                            }
                        }
                    }
                }
            }
        }
    }
    // Deep and wide shafts need more than a 2.7-mm or 4.5-mm plate with these rings can give.
    EXPECT_GT(proposals, 5000);
    EXPECT_GT(refusedByTheDesign, 0);
}

namespace {

// The allowable pressures of the plate alone and with each ring at the pitch, as the
// limit-depth table computes them for the shaft as it stands.
std::vector<double> Allowables(int plate, std::vector<int> rings, double pitch)
{
    LimitDepthRow rows[kLimitDepthRows];
    for (LimitDepthRow& r : rows) r = LimitDepthRow{-1, -1, 0, 0, 0, 0};
    rows[0] = LimitDepthRow{plate, -1, 0, 0, 0, 0};
    for (size_t i = 0; i < rings.size(); ++i) rows[i + 1] = LimitDepthRow{plate, rings[i], pitch, 0, 0, 0};
    ComputeLimitDepths(g_ProjectModel, {rows, g_BendingCompressionCheck, g_CompressionCheckMode, 0, 0.0}, rows);
    std::vector<double> allowables;
    for (size_t i = 0; i <= rings.size(); ++i) allowables.push_back(rows[i].allowablePressure);
    return allowables;
}

}  // namespace

// Rings H-100 to H-200 at a pitch of 1.0 m on a ground that needs a ring between 6.0 and 6.5 m
// only: the steps from 5.5 to 7.0 m take the larger pressure at their ends, so the H-100 section
// runs from 5.5 to 7.0 m above a plate-only section, one and a half pitches, which the page
// refuses in any section but the last. It is lengthened to two whole pitches, down to 7.5 m,
// where the plate alone took pressures the ring carries as well, and the page takes it.
TEST_F(OuterFrameProposalTest, ARingSectionAboveAWeakerOneEndsOnAWholePitch)
{
    const std::vector<double> allowable = Allowables(Plate27, {H100}, 1.0);
    const double plate = allowable[0], ring = allowable[1];
    ASSERT_LT(plate, ring);
    g_LateralPressureCount = 3;
    g_LateralPressures[0] = PressureSegment{0, plate / 2, 6.0, plate / 2};
    g_LateralPressures[1] = PressureSegment{6.0, (plate + ring) / 2, 6.5, (plate + ring) / 2};
    g_LateralPressures[2] = PressureSegment{6.5, plate / 2, 10.0, plate / 2};
    UseCandidates({OuterFrameAutoMethod::RingsFixedPitch, {H100, H125, H150, H175, H200}, {1.0}}, Plate27);
    StoreRows({{10.0, Plate70, -1, 0}});
    UI().OnDialog(AutoDesign::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    UI().AnswerMessageBox(IDYES);
    // The H-100 is no standard ring of a 3.0-m shaft: the store asks once.
    UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    Messages();
    const int end = RunPage([&](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(CellText(page.m_Grid, 1, R0 + 1), "7.500");
        d.Click(IDOK);
    });
    EXPECT_EQ(end, InputDlgResult::Ok);
    EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
    ASSERT_EQ(g_OuterFrameCount, 3);
    const OuterFrame expected[] = {{Plate27, -1, 0, 0, 5.5, 5.5}, {Plate27, H100, 1.0, 5.5, 7.5, 2.0},
                                   {Plate27, -1, 0, 7.5, 10, 2.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_OuterFrames[i].linerPlate, expected[i].linerPlate) << i;
        EXPECT_EQ(g_OuterFrames[i].ringSection, expected[i].ringSection) << i;
        EXPECT_DOUBLE_EQ(g_OuterFrames[i].ringPitch, expected[i].ringPitch) << i;
        EXPECT_DOUBLE_EQ(g_OuterFrames[i].zTop, expected[i].zTop) << i;
        EXPECT_DOUBLE_EQ(g_OuterFrames[i].zBottom, expected[i].zBottom) << i;
    }
}

// A stored shaft that ends above the ground (Ht -3.0 m, H 2.0 m): every depth the design can
// propose lies above it, which the page refuses. The page's message is shown instead of the
// question, and the grid keeps its rows.
TEST_F(OuterFrameProposalTest, ALayoutThePageWouldRefuseIsShownWithItsMessageAndNotWritten)
{
    g_DesignConditions.topDepth = -3.0;
    g_DesignConditions.shaftDepth = 2.0;
    UseCandidates({OuterFrameAutoMethod::RingsFixedPitch, {H100, H200}, {2.0}}, Plate27);
    StoreRows({{6.0, Plate70, -1, 0}});
    UI().OnDialog(AutoDesign::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    Messages();
    RunPage([&](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(CellText(page.m_Grid, 1, R0), "6.000");
        EXPECT_EQ(CellText(page.m_Grid, 2, R0), "7.0");
        EXPECT_EQ(CellText(page.m_Grid, 1, R0 + 1), "");
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"\"深度\" は 0.000 ～ 99.999 の範囲で入力してください。"});
    EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(g_OuterFrameCount, 1);
}

namespace {

// Every section of the stored outer frame within the recalculation's member checks.
void ExpectEverySectionChecksWithinOne()
{
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        const OuterFrameResult& r = g_OuterFrameResults[i];
        for (int side = 0; side < 2; ++side) {
            EXPECT_LE(r.plateCheck[side].ratio, 1.0) << "section " << i << " side " << side;
            EXPECT_LE(r.ringCheck[side].ratio, 1.0) << "section " << i << " side " << side;
        }
    }
}

}  // namespace

// Two rectangular projects whose proposal left depths under a ring pitch that did not carry
// them (13.37-14.37 m at 28.6 kN/m² under a pitch of 4.0 m carrying 27.6; 20.5-21.0 m at 23.9
// under 2.0 m carrying 22.1), the page accepting it and the report then calling the section
// dangerous. The options chosen as a user does (the plate and ring each project holds, all eight
// pitches picked in any order), the proposal written and stored: every section of the
// recalculated project within its checks.
TEST_F(OuterFrameProposalTest, TheHandedProjectsGetAProposalThatCarriesEveryDepth)
{
    const struct {
        const char* name;
        int plate, ring;
        const char* proposal;
    } cases[] = {
        {"project-auto-frame-not-carried-beams.zkr", Plate53, H200, " [4 4 3.500 -4.130-15.420]"},
        {"project-auto-frame-not-carried-rings.zkr", Plate40, H175,
         " [2 3 1.000 2.009-3.009] [2 -1 0.000 3.009-3.509] [2 3 2.000 3.509-9.509] [2 3 2.500 9.509-12.009]"
         " [2 3 2.000 12.009-16.009] [2 3 1.500 16.009-21.509]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(doc.OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/damaged/") + c.name));
        UI().OnDialog(AutoDesign::IDD, [&c](CDialogDriver& d) {
            d.Click(AutoDesign::IDC_FIXED_RING);
            d.Pick(AutoDesign::IDC_PLATE_COMBO, c.plate);
            d.Pick(AutoDesign::IDC_RING_COMBO, c.ring);
            d.PickMany(AutoDesign::IDC_PITCH_LIST, {7, 0, 5, 2, 1, 3, 6, 4});
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        UI().AnswerMessageBox(IDYES);
        Messages();
        const int end = RunPage([&](CDialogDriver& d, Page&) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(IDOK);
        });
        EXPECT_EQ(end, InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
        EXPECT_EQ(std::vector<double>(g_AutoPitchCandidates, g_AutoPitchCandidates + g_AutoPitchCandidateCount),
                  (std::vector<double>{0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}));
        EXPECT_EQ(Describe(g_OuterFrames, g_OuterFrameCount), c.proposal);
        // The walk passes the outer frame (the rings' joints, laid out for the stored frame, are
        // the next pages' to lay out again).
        const UINT stop = RecalculateModel(nullptr, &doc);
        Messages();
        EXPECT_TRUE(stop == 0 || stop == ID_JOINT_POSITIONS || stop == ID_REINFORCEMENT_JOINTS) << stop;
        ExpectEverySectionChecksWithinOne();
    }
}
