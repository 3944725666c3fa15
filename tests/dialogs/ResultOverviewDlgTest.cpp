// The results overview: its tabs for each shape and option, the tables of complete projects of
// every shape against their stored results (values, red marks, empty cells), tab switching,
// resizing and focus.
#include <functional>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/ResultOverviewDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/SampleProjects.h"
#include "ui/DialogLayout.h"

using testing_support::BuildCircularProject;
using testing_support::BuildOvalProject;
using testing_support::BuildRectangularRingProject;
using testing_support::BuildRectangularBeamProject;
using testing_support::BuildLargestProject;

namespace {

using namespace OverviewTabKind;

// Fixture that opens the overview modally on whatever the project globals hold at that moment.
// Because each Open makes a new dialog, a test can change globals between two Opens and see the
// second dialog pick up the change.
class ResultOverviewTest : public ResultProjectTest {
protected:
    // Opens the overview on the project as it stands and runs script on it.
    void Open(std::function<void(CDialogDriver&, CResultOverviewDlg&)> script)
    {
        // A new dialog per call, so its tabs and tables come from the globals as they stand now.
        // The script runs from the dialog hook while DoModal is running, with dlg captured by
        // reference so the script can inspect the live dialog.
        CResultOverviewDlg dlg;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) { script(d, dlg); });
        // The DoModal result is ignored here; scripts that care about how the dialog ends check
        // d.Ended() themselves.
        dlg.DoModal();
    }
    // The grid of a kind, checked to be the one its tab shows.
    static CResultGrid& Table(CResultOverviewDlg& dlg, int kind) { return dlg.GridOf(kind); }
};

// Table-driven. For each shape and option set, the tabs must show exactly the listed kinds in the
// listed order, captioned by CaptionOf. The grid of the first kind must be the only visible one.
TEST_F(ResultOverviewTest, TabsFollowTheShapeAndItsOptions)
{
    // name labels the trace. build makes the base project, tweak then changes options on top of
    // it, and kinds is the expected tab order.
    struct Case {
        const char* name;
        void (*build)();
        std::function<void()> tweak;
        std::vector<int> kinds;
    } cases[] = {
        {"circular, Coulomb, both checks", BuildCircularProject, [] {},
         {SidePressureCoulombTable, BucklingTable, FrameStressTable, AxialStressTable}},
        {"circular without checks", BuildCircularProject,
         [] {
             // With both the bending-compression check and the compression check off,
             // FrameStressTable and AxialStressTable drop out, leaving two tabs.
             g_BendingCompressionCheck = 0;
             g_CompressionCheckMode = CompressionCheck::None;
         },
         {SidePressureCoulombTable, BucklingTable}},
        {"circular, compression in the bending check", BuildCircularProject,
         [] { g_CompressionCheckMode = CompressionCheck::WithBending; },
         {SidePressureCoulombTable, BucklingTable, FrameStressTable}},
        {"oval free frame", [] { BuildOvalProject(false); }, [] {},
         {SidePressureAtRestTable, BucklingTable, OvalJudgementTable}},
        {"oval free frame, separate compression", [] { BuildOvalProject(false); },
         [] { g_CompressionCheckMode = CompressionCheck::Separate; },
         {SidePressureAtRestTable, BucklingTable, FrameStressTable, AxialStressTable}},
        {"oval on vertical beams, no wales", [] { BuildOvalProject(true); }, [] {},
         {SidePressureAtRestTable, BucklingTable, OvalJudgementTable, VerticalBeamTable, StrutTable,
          LevellingConcreteTable}},
        {"oval with wales", BuildLargestProject, [] {},
         {SidePressureAtRestTable, BucklingTable, OvalJudgementTable, VerticalBeamTable, WaleTable, StrutTable,
          LevellingConcreteTable}},
        {"rectangular on rings", BuildRectangularRingProject, [] {},
         {SidePressureAtRestTable, RectJudgementTable, JointPlateTable, JointBoltTable, DeflectionTable}},
        {"rectangular without any ring", BuildRectangularRingProject,
         [] {
             // A ringSection of -1 means a section without a ring. The expected tabs equal the
             // ringed case, so the joint and deflection tabs stay even when no section has a ring.
             for (OuterFrame& f : g_OuterFrames) f.ringSection = -1;
         },
         {SidePressureAtRestTable, RectJudgementTable, JointPlateTable, JointBoltTable, DeflectionTable}},
        {"rectangular on vertical beams", BuildRectangularBeamProject, [] {},
         {SidePressureCoulombTable, RectJudgementTable, VerticalBeamTable, StrutTable}},
    };
    for (const Case& c : cases) {
        // Adds the case name to every failure reported inside this iteration.
        SCOPED_TRACE(c.name);
        UseRecalculatedProject(c.build);
        // tweak runs after the build, so the dialog sees the changed options rather than the built
        // ones.
        c.tweak();
        Open([&](CDialogDriver& d, CResultOverviewDlg& dlg) {
            // Both the dialog's own tab count and the tab control's item count are checked, so the
            // kind list and the control cannot disagree.
            ASSERT_EQ((int)c.kinds.size(), dlg.GetTabCount());
            ASSERT_EQ((int)c.kinds.size(), dlg.m_Tab.GetItemCount());
            for (size_t i = 0; i < c.kinds.size(); ++i) {
                // KindAt maps a tab index to its kind; the caption text must match CaptionOf for
                // that kind.
                EXPECT_EQ(c.kinds[i], dlg.KindAt((int)i)) << i;
                EXPECT_EQ(CString(CResultOverviewDlg::CaptionOf(c.kinds[i])), dlg.m_Tab.GetItemText((int)i));
            }
            // Only the first tab's grid shows; every kind has its grid, over its own placeholder.
            for (int kind = 0; kind < Count; ++kind) {
                // Every kind from 0 to Count has a grid window, including kinds with no tab in
                // this case.
                CResultGrid& g = dlg.GridOf(kind);
                ASSERT_TRUE(g.IsWindow()) << kind;
                // Each grid takes its placeholder's control id. Later tests rely on this to click
                // or focus a grid through PlaceholderOf.
                EXPECT_EQ(CResultOverviewDlg::PlaceholderOf(kind), (int)g.GetDlgCtrlID());
                // Compared as bool, because IsWindowVisible returns a BOOL that can be any
                // non-zero value.
                EXPECT_EQ(kind == c.kinds[0], g.IsWindowVisible() != FALSE) << kind;
            }
            // The hint line matches the hint of the first tab's kind.
            EXPECT_EQ(CString(CResultOverviewDlg::HintOf(c.kinds[0])), HintOf(d));
        });
    }
}

TEST_F(ResultOverviewTest, SidePressureTableShowsTheAdoptedPressuresAndTheWaterBetween)
{
    // Coulomb with groundwater: six columns, the coefficient once per segment.
    UseRecalculatedProject(BuildCircularProject);
    // Corrected pressure is on, and the adopted and lateral bottom pressures of segment 0 both
    // rise by 1.5. The water column (lateral minus adopted) therefore keeps its computed value,
    // while the adopted column shows the corrected one.
    g_UseCorrectedPressure = 1;
    g_AdoptedEarthPressures[0].pBottom += 1.5;  // a hand correction, with the lateral pressure on it
    g_LateralPressures[0].pBottom += 1.5;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, SidePressureCoulombTable);
        const int n = g_EarthPressureCount;
        ASSERT_GE(n, 2);
        EXPECT_EQ(6, g.GetColCount());
        // Two rows per segment (top and bottom) plus one header row. For example, n = 3 gives 7
        // rows.
        EXPECT_EQ(2 * n + 1, g.GetRowCount());
        // Two fixed columns: the segment number and the depth.
        EXPECT_EQ(2, g.GetFixedColCount());
        EXPECT_EQ(CString("ｸｰﾛﾝ主働土圧係数"), CellText(g, 2, 0));
        EXPECT_EQ(CString("水圧強度\nｐw(kN/m^2)"), CellText(g, 4, 0));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            // Segment i occupies rows 2i+1 and 2i+2. For i = 0 those are rows 1 and 2, leaving row
            // 0 as the header.
            const int top = 2 * i + 1, bottom = top + 1;
            CString number;
            // %2d pads a one-digit number, so segment 1 shows as " 1".
            number.Format("%2d", i + 1);
            EXPECT_EQ(number, CellText(g, 0, top));
            EXPECT_EQ(Printed("%6.3f", g_EarthPressures[i].zBottom), CellText(g, 1, bottom));
            EXPECT_EQ(Printed("%8.6f", g_EarthPressureCoefficients[i]), CellText(g, 2, top));
            // MergeCells returns false because the coefficient's top and bottom cells already form
            // one cell. That is how the coefficient appears once per segment.
            EXPECT_FALSE(g.MergeCells(2, top, 2, bottom));  // already one merged cell
            EXPECT_EQ(Printed("%8.3f", g_AdoptedEarthPressures[i].pBottom), CellText(g, 3, bottom));
            // The water pressure pw is derived as the lateral pressure minus the adopted earth
            // pressure at the segment bottom.
            EXPECT_EQ(Printed("%8.3f", g_LateralPressures[i].pBottom - g_AdoptedEarthPressures[i].pBottom),
                      CellText(g, 4, bottom));
            EXPECT_EQ(Printed("%8.3f", g_LateralPressures[i].pTop), CellText(g, 5, top));
            // This table never marks a cell red, in any of its six columns.
            for (int c = 0; c < 6; ++c) EXPECT_EQ(0, g.GetCellMark(c, top));
        }
    });

    // At rest, in conventional units and without water: five columns, pw zero at both ends.
    UseRecalculatedProject(BuildRectangularRingProject);
    // Conventional units switch the pressure header from kN/m^2 to tf/m^2.
    g_UnitSystem = UnitSystem::Conventional;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, SidePressureAtRestTable);
        EXPECT_EQ(5, g.GetColCount());
        EXPECT_EQ(CString("土圧強度\nｐa(tf/m^2)"), CellText(g, 2, 0));
        // Without groundwater the pw column (index 3 of five) reads 0.000 in both rows of the
        // first segment.
        EXPECT_EQ(CString("0.000"), CellText(g, 3, 1));
        EXPECT_EQ(CString("0.000"), CellText(g, 3, 2));
        // The Coulomb grid exists for every kind but is left unfilled for an at-rest project, so
        // it has just two columns.
        EXPECT_EQ(2, Table(dlg, SidePressureCoulombTable).GetColCount());  // never filled
    });
}

TEST_F(ResultOverviewTest, OuterFrameTablesMarkFailedChecks)
{
    UseRecalculatedProject(BuildCircularProject);
    // An equal buckling pressure is unmarked, while one 0.001 below the design pressure is marked.
    // Only a strictly lower value fails.
    g_OuterFrameResults[0].bucklingPressure = g_FrameDesignPressures[0];          // equal: passes
    g_OuterFrameResults[1].bucklingPressure = g_FrameDesignPressures[1] - 0.001;  // below: fails
    // A negative plate stress on a circular frame cannot be evaluated; the bending table shows
    // 計算不可 for it.
    g_OuterFrameResults[1].plateStress = -4.0;  // a negative moment of a circular frame
    // The axial check follows the same rule: equal to σLa passes, while 0.1 above (frame 2) fails.
    g_OuterFrameResults[0].plateAxialStress = g_DesignConditions.sigmaLa;  // equal: passes
    g_OuterFrameResults[2].plateAxialStress = g_DesignConditions.sigmaLa + 0.1;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& buckling = Table(dlg, BucklingTable);
        EXPECT_EQ(8, buckling.GetColCount());
        // Two header rows plus one row per frame. Frame i sits on row i + 2, so frames 0 to 2
        // occupy rows 2 to 4.
        EXPECT_EQ(5, buckling.GetRowCount());
        EXPECT_EQ(Printed("%8.3f", g_FrameDesignPressures[0]), CellText(buckling, 6, 2));
        EXPECT_EQ(0, buckling.GetCellMark(6, 2));
        // Frame 1 is the one set below its design pressure, so its row 3 carries the mark.
        EXPECT_EQ(1, buckling.GetCellMark(6, 3));
        EXPECT_EQ(Printed("%8.3f", g_FrameDesignPressures[2]), CellText(buckling, 7, 4));
        // Section columns: plate thickness, no ring.
        EXPECT_EQ(Printed("%3.1f", g_LinerPlates[g_OuterFrames[0].linerPlate].thickness), CellText(buckling, 2, 2));
        // Frame 0 has no ring, so the ring column is empty rather than zero.
        EXPECT_EQ(CString(), CellText(buckling, 3, 2));

        CResultGrid& bending = Table(dlg, FrameStressTable);
        EXPECT_EQ(CString("計算不可"), CellText(bending, 6, 3));
        // The 計算不可 cell is also marked, so an unevaluable stress counts as a failure.
        EXPECT_EQ(1, bending.GetCellMark(6, 3));
        EXPECT_EQ(Printed("%10.1f", g_OuterFrameResults[0].plateStress), CellText(bending, 6, 2));
        // Column 7 holds the allowable plate stress σLa, next to the stress in column 6.
        EXPECT_EQ(Printed("%10.1f", g_DesignConditions.sigmaLa), CellText(bending, 7, 2));
        EXPECT_EQ(CString(), CellText(bending, 8, 2));  // no ring: σ_H and σsa empty
        EXPECT_EQ(CString(), CellText(bending, 9, 2));

        CResultGrid& axial = Table(dlg, AxialStressTable);
        // Frame 2's axial stress, above σLa, is marked on row 4. Frame 0's stress, exactly equal,
        // stays unmarked on row 2.
        EXPECT_EQ(1, axial.GetCellMark(6, 4));
        EXPECT_EQ(0, axial.GetCellMark(6, 2));
        // The header sits on row 1 for this column, below the first header row.
        EXPECT_EQ(CString("発生応力度\nσ_L(N/mm^2)"), CellText(axial, 6, 1));
    });
}

TEST_F(ResultOverviewTest, ANegativeStressIsShownAndMarkedNotLeftEmpty)
{
    // An oval frame, compression checked separately: neither table can say 計算不可.
    UseRecalculatedProject([] { BuildOvalProject(false); });
    g_CompressionCheckMode = CompressionCheck::Separate;
    // On an oval frame these negatives are printed as numbers and marked, not replaced by 計算不可.
    g_OuterFrameResults[0].plateStress = -12.5;
    g_OuterFrameResults[1].ringAxialStress = -3.5;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& bending = Table(dlg, FrameStressTable);
        EXPECT_EQ(CString("-12.5"), CellText(bending, 6, 2));
        EXPECT_EQ(1, bending.GetCellMark(6, 2));
        CResultGrid& axial = Table(dlg, AxialStressTable);
        EXPECT_EQ(CString("-3.5"), CellText(axial, 8, 3));
        EXPECT_EQ(1, axial.GetCellMark(8, 3));
        // Only the ring's axial-stress column is marked on row 3; the plate column of the same
        // frame is not.
        EXPECT_EQ(0, axial.GetCellMark(6, 3));
    });
}

TEST_F(ResultOverviewTest, JudgementTablesMarkOnlyValuesAboveOne)
{
    UseRecalculatedProject(BuildRectangularRingProject);
    g_UnitSystem = UnitSystem::Conventional;
    OuterFrameResult& r0 = g_OuterFrameResults[0];
    // Ratios of 1.0, 1.001, 0.5 and 2.0 give marks 0, 1, 0, 1 in columns 6 to 9, so a ratio is
    // marked only when strictly above one.
    r0.plateCheck[0].ratio = 1.0;
    r0.plateCheck[1].ratio = 1.001;
    r0.ringCheck[0].ratio = 0.5;
    r0.ringCheck[1].ratio = 2.0;
    // Frame 1 loses its ring. Its row 3 must leave the ring's section and judgement cells empty
    // while still showing the plate judgement.
    g_OuterFrames[1].ringSection = -1;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, RectJudgementTable);
        EXPECT_EQ(10, g.GetColCount());
        EXPECT_EQ(CString("補強材\n判定値\n(長辺)"), CellText(g, 9, 0));
        const int expectedMarks[4] = {0, 1, 0, 1};
        for (int c = 6; c < 10; ++c) EXPECT_EQ(expectedMarks[c - 6], g.GetCellMark(c, 2)) << c;
        // A ratio of exactly 1.0 is printed as 1.000, with three decimals.
        EXPECT_EQ(CString("1.000"), CellText(g, 6, 2));
        EXPECT_EQ(CString("H-150"), CellText(g, 4, 2));
        EXPECT_EQ(CString("0.5"), CellText(g, 5, 2));
        for (int c : {3, 4, 5, 8, 9}) EXPECT_EQ(CString(), CellText(g, c, 3)) << c;  // the section without a ring
        EXPECT_NE(CString(), CellText(g, 6, 3));
    });

    UseRecalculatedProject([] { BuildOvalProject(false); });
    g_OuterFrameResults[1].ringCheck[0].ratio = 1.2;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, OvalJudgementTable);
        // The oval judgement table has 8 columns against the rectangular table's 10.
        EXPECT_EQ(8, g.GetColCount());
        EXPECT_EQ(Printed("%6.3f", g_OuterFrameResults[0].plateCheck[0].ratio), CellText(g, 6, 2));
        // Frame 1's ring ratio of 1.2 appears on row 3 in column 7 and is marked.
        EXPECT_EQ(CString("1.200"), CellText(g, 7, 3));
        EXPECT_EQ(1, g.GetCellMark(7, 3));
    });
}

TEST_F(ResultOverviewTest, AMemberWithoutAllowableCompressionHasNoJudgementValue)
{
    // A member so slender that its allowable compressive stress rounds to 0.0 fails without a
    // judgement value: 計算不可, marked, on the side and member it concerns.
    auto zero = [](MemberCheck& c) {
        // Allowable stress, ratio and the ok flag are all zeroed together, which is how the table
        // tells 計算不可 apart from a real ratio of 0.
        c.allowableCompression = 0.0;
        c.ratio = 0.0;
        c.ok = 0;
    };
    UseRecalculatedProject(BuildRectangularRingProject);
    zero(g_OuterFrameResults[0].ringCheck[1]);
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, RectJudgementTable);
        // Ring check 1 of frame 0 maps to column 9 on row 2. Only that cell shows 計算不可; columns 6
        // to 8 of the row do not.
        EXPECT_EQ(CString("計算不可"), CellText(g, 9, 2));
        EXPECT_EQ(1, g.GetCellMark(9, 2));
        for (int c = 6; c < 9; ++c) EXPECT_NE(CString("計算不可"), CellText(g, c, 2)) << c;
    });

    UseRecalculatedProject([] { BuildOvalProject(false); });
    zero(g_OuterFrameResults[0].plateCheck[0]);
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, OvalJudgementTable);
        EXPECT_EQ(CString("計算不可"), CellText(g, 6, 2));
        EXPECT_EQ(1, g.GetCellMark(6, 2));
        // Frame 1 is untouched, so its ratio still prints normally on row 3.
        EXPECT_EQ(Printed("%6.3f", g_OuterFrameResults[1].plateCheck[0].ratio), CellText(g, 6, 3));
    });
}

TEST_F(ResultOverviewTest, MemberTablesShowEachStepAndLevel)
{
    UseRecalculatedProject([] { BuildOvalProject(true); });
    g_VerticalBeamResults[1].ok = 0;
    // The slab in place in steps 2 and 4 only (of four steps).
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ConcreteStepFlags[s] = s == 1 || s == 3;
    // Step 4 fails its concrete check. Because only steps 2 and 4 are listed, it shows on table
    // row 2, not row 4.
    g_ConcreteResults[3].ok = 0;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& beam = Table(dlg, VerticalBeamTable);
        // One header row plus one row per construction step; step s sits on row s + 1.
        EXPECT_EQ(g_ConstructionStepCount + 1, beam.GetRowCount());
        for (int s = 0; s < g_ConstructionStepCount; ++s) {
            SCOPED_TRACE(s);
            const VerticalBeamResult& b = g_VerticalBeamResults[s];
            EXPECT_EQ(Printed("%.0f", s + 1), CellText(beam, 0, s + 1));
            EXPECT_EQ(Printed("%8.3f", b.maxReaction), CellText(beam, 1, s + 1));
            EXPECT_EQ(Printed("%8.3f", b.maxMoment), CellText(beam, 2, s + 1));
            // The stress column shows the stress of the span that holds the maximum moment, chosen
            // by maxMomentSpan.
            EXPECT_EQ(Printed("%10.1f", b.spans[b.maxMomentSpan].stress), CellText(beam, 3, s + 1));
            // Only the stress column is marked when a step fails; the reaction column never is.
            EXPECT_EQ(b.ok == 0 ? 1 : 0, beam.GetCellMark(3, s + 1));
            EXPECT_EQ(0, beam.GetCellMark(1, s + 1));
        }
        EXPECT_EQ(1, beam.GetCellMark(3, 2));

        CResultGrid& concrete = Table(dlg, LevellingConcreteTable);
        // Header plus one row for each step with the slab in place: 1 + 2 = 3.
        EXPECT_EQ(3, concrete.GetRowCount());
        // Column 0 holds the step's own number (2 and 4), not the row index.
        EXPECT_EQ(CString("2"), CellText(concrete, 0, 1));
        EXPECT_EQ(CString("4"), CellText(concrete, 0, 2));
        EXPECT_EQ(Printed("%10.1f", g_ConcreteResults[3].area), CellText(concrete, 2, 2));
        EXPECT_EQ(1, concrete.GetCellMark(3, 2));
        EXPECT_EQ(CString("12.0"), CellText(concrete, 4, 1));

        CResultGrid& strut = Table(dlg, StrutTable);
        // Two header rows plus one row per strut level; level l sits on row l + 2.
        EXPECT_EQ(g_StrutLevelCount + 2, strut.GetRowCount());
        // Five fixed columns hold the level description and the section. The force and stress
        // columns start at 5.
        EXPECT_EQ(5, strut.GetFixedColCount());
        const SteelSection& h250 = g_SteelSections[g_StrutLevels[0].strutSection];
        EXPECT_EQ(h250.name, CellText(strut, 2, 2));
        // The section height is printed as H-%3.0f, next to the section name.
        EXPECT_EQ(Printed("H-%3.0f", h250.height), CellText(strut, 3, 2));
        EXPECT_EQ(CString("1"), CellText(strut, 4, 2));
        EXPECT_EQ(Printed("%8.3f", g_StrutEnvelope[1].axialForce), CellText(strut, 5, 3));
        EXPECT_EQ(Printed("%10.1f", g_StrutEnvelope[1].allowableStress), CellText(strut, 7, 3));
    });

    // No step with the slab in place: the header and one empty row.
    for (int& flag : g_ConcreteStepFlags) flag = 0;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& concrete = Table(dlg, LevellingConcreteTable);
        // With no step flagged, the table keeps one blank row below the header instead of having
        // no data row.
        EXPECT_EQ(2, concrete.GetRowCount());
        EXPECT_EQ(CString(), CellText(concrete, 0, 1));
    });
}

TEST_F(ResultOverviewTest, WaleTableShowsTheEnvelopeOfEachLevel)
{
    UseRecalculatedProject(BuildLargestProject);
    // Conventional units give the reaction header in tf.
    g_UnitSystem = UnitSystem::Conventional;
    g_WaleEnvelope[2].ok = 0;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& g = Table(dlg, WaleTable);
        EXPECT_EQ(9, g.GetColCount());
        // Two header rows plus one row per strut level, the same layout as the strut table.
        EXPECT_EQ(g_StrutLevelCount + 2, g.GetRowCount());
        EXPECT_EQ(CString("支点反力\nＲLmax(tf)"), CellText(g, 5, 0));
        EXPECT_EQ(CString("本数"), CellText(g, 4, 1));
        for (int l = 0; l < g_StrutLevelCount; ++l) {
            SCOPED_TRACE(l);
            const WaleResult& w = g_WaleEnvelope[l];
            EXPECT_EQ(Printed("%6.3f", g_StrutLevels[l].depth), CellText(g, 1, l + 2));
            // Every level shows a count of 2 in column 4.
            EXPECT_EQ(CString("2"), CellText(g, 4, l + 2));
            EXPECT_EQ(Printed("%8.3f", w.maxReaction), CellText(g, 5, l + 2));
            EXPECT_EQ(Printed("%8.3f", w.maxMoment), CellText(g, 6, l + 2));
            EXPECT_EQ(Printed("%10.1f", w.stress), CellText(g, 7, l + 2));
            EXPECT_EQ(w.ok == 0 ? 1 : 0, g.GetCellMark(7, l + 2));
        }
        // Level 2 was set to fail, so row 4 is marked in the stress column.
        EXPECT_EQ(1, g.GetCellMark(7, 4));
    });
}

TEST_F(ResultOverviewTest, JointTablesShowRingedSectionsAndMarkEachSide)
{
    UseRecalculatedProject(BuildRectangularRingProject);
    JointPlateCheck& plate = g_JointPlateChecks[0];
    // Joint side 0 passes and side 1 fails, while the ring deflection exceeds its allowable value
    // by 0.5.
    plate.jointOk[0] = 1;
    plate.jointOk[1] = 0;
    plate.ringDeflection = plate.allowableDeflection + 0.5;  // the ring bends too far
    g_JointBoltChecks[0].boltOk[0] = 0;
    g_JointBoltChecks[0].boltOk[1] = 1;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& p = Table(dlg, JointPlateTable);
        // 11 columns, 5 of them fixed for the section description.
        EXPECT_EQ(11, p.GetColCount());
        EXPECT_EQ(5, p.GetFixedColCount());
        EXPECT_EQ(CString("幅\nＢf(mm)"), CellText(p, 2, 1));
        // In SI units the plate width prints in mm with one decimal, 150.0. In conventional units
        // later it prints in cm with two decimals, 15.00.
        EXPECT_EQ(CString("150.0"), CellText(p, 2, 2));
        EXPECT_EQ(CString("18.0"), CellText(p, 4, 2));
        EXPECT_EQ(Printed("%8.3f", plate.jointAxialForce[0]), CellText(p, 5, 2));
        EXPECT_EQ(Printed("%8.3f", plate.jointMoment[1]), CellText(p, 9, 2));
        EXPECT_EQ(Printed("%6.3f", plate.jointRatio[1]), CellText(p, 10, 2));
        // The marks follow the side: side 0's cell in column 7 is unmarked and side 1's ratio in
        // column 10 is marked.
        EXPECT_EQ(0, p.GetCellMark(7, 2));
        EXPECT_EQ(1, p.GetCellMark(10, 2));

        CResultGrid& b = Table(dlg, JointBoltTable);
        EXPECT_EQ(9, b.GetColCount());
        EXPECT_EQ(4, b.GetFixedColCount());
        // The bolt count is 4 and the bolt area 157.0 in SI. The conventional run below shows 1.57
        // as 1.570, with three decimals.
        EXPECT_EQ(CString("4"), CellText(b, 2, 2));
        EXPECT_EQ(CString("157.0"), CellText(b, 3, 2));
        EXPECT_EQ(Printed("%10.1f", g_JointBoltChecks[1].boltShearStress[1]), CellText(b, 7, 3));
        // Bolt side 0 fails, marked in column 6; side 1 passes, unmarked in column 7.
        EXPECT_EQ(1, b.GetCellMark(6, 2));
        EXPECT_EQ(0, b.GetCellMark(7, 2));
        // Column 8 holds the allowable shear stress τa.
        EXPECT_EQ(Printed("%10.1f", g_DesignConditions.tauA), CellText(b, 8, 2));

        CResultGrid& d = Table(dlg, DeflectionTable);
        EXPECT_EQ(4, d.GetColCount());
        EXPECT_EQ(CString("たわみ量\n(mm)"), CellText(d, 2, 0));
        EXPECT_EQ(Printed("%6.1f", plate.ringDeflection), CellText(d, 2, 2));
        EXPECT_EQ(1, d.GetCellMark(2, 2));
        EXPECT_EQ(Printed("%6.1f", g_JointPlateChecks[1].allowableDeflection), CellText(d, 3, 3));
        // Frame 1's mark must follow its own deflection against its own allowable value, whatever
        // the recalculation gave.
        EXPECT_EQ(g_JointPlateChecks[1].ringDeflection > g_JointPlateChecks[1].allowableDeflection ? 1 : 0,
                  d.GetCellMark(2, 3));
    });

    // Without a ring: No and depth only, ---- for the deflection; conventional formats.
    g_OuterFrames[1].ringSection = -1;
    g_UnitSystem = UnitSystem::Conventional;
    // The values are set in conventional units (cm and cm^2) to go with the switch to conventional
    // above.
    g_JointPlates[0].width = 15.0;
    g_JointBolts[0].boltArea = 1.57;
    Open([&](CDialogDriver&, CResultOverviewDlg& dlg) {
        CResultGrid& p = Table(dlg, JointPlateTable);
        EXPECT_EQ(CString("15.00"), CellText(p, 2, 2));
        EXPECT_EQ(CString("幅\nＢf(cm)"), CellText(p, 2, 1));
        // The ring-less row still shows its bottom depth in column 1.
        EXPECT_EQ(Printed("%6.3f", g_OuterFrames[1].zBottom), CellText(p, 1, 3));
        // Every column after the depth is blank for the section without a ring.
        for (int c = 2; c < 11; ++c) EXPECT_EQ(CString(), CellText(p, c, 3)) << c;
        CResultGrid& b = Table(dlg, JointBoltTable);
        EXPECT_EQ(CString("1.570"), CellText(b, 3, 2));
        for (int c = 2; c < 9; ++c) EXPECT_EQ(CString(), CellText(b, c, 3)) << c;
        CResultGrid& d = Table(dlg, DeflectionTable);
        // The deflection table writes ---- instead of leaving the cells blank.
        EXPECT_EQ(CString("----"), CellText(d, 2, 3));
        EXPECT_EQ(CString("----"), CellText(d, 3, 3));
        // The deflection header stays in mm even in conventional units.
        EXPECT_EQ(CString("たわみ量\n(mm)"), CellText(d, 2, 0));
    });
}

TEST_F(ResultOverviewTest, SwitchingTabsShowsOneGridAndItsHint)
{
    UseRecalculatedProject(BuildRectangularRingProject);
    Open([&](CDialogDriver& d, CResultOverviewDlg& dlg) {
        // On this rectangular ring project the tabs are at-rest pressure, judgement, joint plate,
        // joint bolt and deflection, so index 3 picks the bolt table.
        d.Pick(CResultOverviewDlg::IDC_TAB, 3);
        EXPECT_FALSE(dlg.GridOf(SidePressureAtRestTable).IsWindowVisible());
        EXPECT_TRUE(dlg.GridOf(JointBoltTable).IsWindowVisible());
        EXPECT_EQ(CString(" 継手用ﾎﾞﾙﾄの断面検討結果を表示"), HintOf(d));
        d.Pick(CResultOverviewDlg::IDC_TAB, 1);
        EXPECT_FALSE(dlg.GridOf(JointBoltTable).IsWindowVisible());
        EXPECT_TRUE(dlg.GridOf(RectJudgementTable).IsWindowVisible());
        EXPECT_EQ(CString(" 外枠の曲げ圧縮力に対する検討結果を表示"), HintOf(d));
        // Tab moves between the tabs and OK only; a grid is no tab stop.
        d.Focus(CResultOverviewDlg::IDC_TAB);
        // Tab from the tab control lands on OK and then back on the tab control, skipping the
        // visible grid.
        d.Key(VK_TAB);
        EXPECT_EQ(IDOK, FocusId());
        EXPECT_EQ(CString(" 計算結果ｳｨﾝﾄﾞｳを閉じる"), HintOf(d));
        d.Key(VK_TAB);
        EXPECT_EQ(CResultOverviewDlg::IDC_TAB, FocusId());
        // A click into the table gives it the focus and empties the hint.
        d.Mouse(CResultOverviewDlg::PlaceholderOf(RectJudgementTable), WM_LBUTTONDOWN, CPoint(5, 5));
        EXPECT_EQ(CResultOverviewDlg::PlaceholderOf(RectJudgementTable), FocusId());
        EXPECT_EQ(CString(), HintOf(d));
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    // Looking through the results does not mark the project modified.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ResultOverviewTest, CtrlTabTurnsTheTabsRoundWhereverTheFocusIs)
{
    UseRecalculatedProject(BuildRectangularRingProject);
    Open([&](CDialogDriver& d, CResultOverviewDlg& dlg) {
        // Five tabs, so wrapping goes from 4 to 0 going forward and from 0 to 4 going back.
        ASSERT_EQ(5, dlg.GetTabCount());
        struct Case {
            int focus;  // where the focus is before the keys
            BOOL back;
            int tab;
        } cases[] = {
            {IDOK, FALSE, 1},
            {IDOK, FALSE, 2},
            {IDOK, TRUE, 1},
            {CResultOverviewDlg::IDC_TAB, TRUE, 0},
            {CResultOverviewDlg::IDC_TAB, TRUE, 4},  // round the front
            {CResultOverviewDlg::PlaceholderOf(DeflectionTable), FALSE, 0},  // the table takes other keys
        };
        // The case number labels failures, since cases share a focus id.
        int n = 0;
        for (const Case& c : cases) {
            ++n;
            // OK and the tab control are focused directly; the grid is focused with a click.
            if (c.focus == IDOK || c.focus == CResultOverviewDlg::IDC_TAB) d.Focus(c.focus);
            else d.Mouse(c.focus, WM_LBUTTONDOWN, CPoint(5, 5));
            ASSERT_EQ(c.focus, FocusId()) << "case " << n;
            // Tab with Ctrl held, and with Shift as c.back. The selected tab moves on from
            // wherever the previous case left it.
            d.Key(VK_TAB, c.back, TRUE);
            EXPECT_EQ(c.tab, dlg.m_Tab.GetCurSel()) << "case " << n;
            EXPECT_TRUE(dlg.GridOf(dlg.KindAt(c.tab)).IsWindowVisible()) << "case " << n;
            // After the last case the deflection grid is hidden by the switch to tab 0, so its
            // focus is not checked.
            if (c.focus != CResultOverviewDlg::PlaceholderOf(DeflectionTable)) {
                EXPECT_EQ(c.focus, FocusId()) << "case " << n;
            }
        }
        // Ctrl+Tab never closes the dialog.
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
    });
}

TEST_F(ResultOverviewTest, GrowingTheWindowStretchesTheTablesAndKeepsOkCentred)
{
    UseRecalculatedProject(BuildCircularProject);
    Open([&](CDialogDriver& d, CResultOverviewDlg& dlg) {
        CRect client, ok0, grid0, tab0;
        dlg.GetClientRect(&client);
        ok0 = GetCtrlRect(dlg.GetDlgItem(IDOK));
        grid0 = GetCtrlRect(&dlg.GridOf(SidePressureCoulombTable));
        tab0 = GetCtrlRect(&dlg.m_Tab);
        CRect window;
        dlg.GetWindowRect(&window);
        // The window grows by 100 in width and 60 in height.
        d.Resize(window.Width() + 100, window.Height() + 60);
        const CRect ok = GetCtrlRect(dlg.GetDlgItem(IDOK));
        // OK moves right by half the added width (100 / 2 = 50), so it stays centred. It moves
        // down by the whole added height and keeps its width.
        EXPECT_EQ(ok0.left + 50, ok.left);
        EXPECT_EQ(ok0.top + 60, ok.top);
        EXPECT_EQ(ok0.Width(), ok.Width());
        // JointPlateTable has no tab on a circular project, yet it is stretched too, so hidden
        // grids keep the same size.
        for (int kind : {SidePressureCoulombTable, JointPlateTable}) {
            const CRect g = GetCtrlRect(&dlg.GridOf(kind));
            EXPECT_EQ(grid0.Width() + 100, g.Width()) << kind;
            EXPECT_EQ(grid0.Height() + 60, g.Height()) << kind;
        }
        // The tab strip widens by the full 100.
        EXPECT_EQ(tab0.Width() + 100, GetCtrlRect(&dlg.m_Tab).Width());
        // Never smaller than it opened.
        d.Resize(window.Width() - 80, window.Height() - 80);
        CRect now;
        dlg.GetWindowRect(&now);
        EXPECT_EQ(window.Width(), now.Width());
        EXPECT_EQ(window.Height(), now.Height());
    });
}

}  // namespace
