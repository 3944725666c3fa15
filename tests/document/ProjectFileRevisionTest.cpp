// Project files of older revisions, written by hand in their own layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"
#include "tests/support/SampleProjects.h"

using model_testing::Bytes;
using model_testing::LoadProject;
using model_testing::Sandbox;
using model_testing::SaveProject;

namespace {

// A small project in the layout of one revision. Tables are empty unless a count is given;
// every record is written with zeros except what a test sets through its hooks.
struct LegacyFile {
    // Compared as text: tags of this fixed width order by their digits, so "Version 1.20.000" and
    // "Version 2.00.000" count as old and "Version 3.00.000" does not.
    std::string tag = "Version 4.00.000";
    int revision = 11;
    int unit = 1;
    // shape() takes the last digit of this code: 120 is circular, 121 oval and 122 rectangular, as
    // the tests use them.
    int shaftCode = 120;
    bool oldTag() const { return tag <= "Version 2.00.000"; }
    // A layout addition of revision r is present only under a tag that is not old, and only from r
    // on. With tag "Version 2.00.000" and revision 11, from(3) is false, so an old-tag file holds
    // none of these additions.
    bool from(int r) const { return !oldTag() && revision >= r; }

    int groundWaterOn = 0;
    int soilLayers = 0;
    int useCorrected = 0;
    int earthRows = 0;
    bool standardName = true;
    double sigmaLa = 180.0;
    int frames = 0;
    int ringSection = -1;
    int beamsPerSide = 0;
    int strutDepths = 1;
    int strutDepthKind = 0;
    int steps = 0;
    int levels = 0;
    int strutsInPlan = 2;
    int waleMaxStack = 2;
    int spanCount = 1;
    int waleCount = 0;
    int cornerHoles[4] = {7, 8, 9, 10};  // as stored: [2], [3], [0], [1]
    // Fills a 64-double slope-deflection block as the revision holds it.
    double slopeValue = 0.0;

    int shape() const { return shaftCode % 10; }

    // Writes the sections in file order, numbered in the comments; which sections appear and how
    // long their records are depends on the tag, the revision and the shape.
    std::string Build() const
    {
        Bytes b;
        b.String(tag.c_str());
        // An old tag is followed directly by the shaft section, with no revision, unit, header
        // options, corner type or report steps.
        if (!oldTag()) {
            b.Int(revision).Int(unit);
            // From revision 4 the header holds levelling mode 1, thickness 12.5, drawing scale 50,
            // spare 3.25, corner-hole choice 0, and then the four stored counts.
            if (revision >= 4) {
                b.Int(1).Double(12.5).Double(50.0).Double(3.25).Int(0);
                for (int h : cornerHoles)
                    b.Int(h);
            }
            // Report items arrive at revision 5; without them the open keeps its own values, 1 0 1
            // 1 1 in the revision-4 test.
            if (revision >= 5)
                b.Int(0).Int(1).Int(0).Int(0).Int(0);
            b.Int(4);  // corner type
            if (revision >= 10)
                b.Ints(0, 10);
        }
        // Member sections are written for an oval shaft always and for a rectangular one only from
        // revision 8 under the current tag; a circular shaft never has them.
        const bool rect = shape() == 2;
        const bool members = shape() == 1 || (rect && from(8));
        // 1 shaft, 2 groundwater, 3 soil conditions
        b.String("旧物件").Int(shaftCode);
        b.Int(groundWaterOn).Double(1.5);
        // The groundwater bottom exists only under the current tag; an old-tag open leaves it 0.
        if (!oldTag())
            b.Double(20.0);
        b.Double(9.8);
        b.Int(1).Int(1).Double(15.0);
        // 4 soil layers and adopted pressures
        b.Int(soilLayers).Int(useCorrected);
        for (int i = 0; i < soilLayers; ++i)
            b.Double(0.5).Double(0.0).Double(5.0 * (i + 1)).Double(18).Double(10).Double(30).Double(15).Double(0);
        b.Int(earthRows);
        for (int i = 0; i < earthRows; ++i)
            b.Double(i).Double(10.0 * i + 1.5).Double(i + 1).Double(10.0 * i + 7.25);
        // 5 design conditions
        b.Double(10).Double(2.0).Double(3.0).Double(10.0).Double(0.0);
        // With standardName false the -100 and the standard's name are left out, as the old-tag
        // cases need.
        if (standardName)
            b.Double(-100.0).String("基準A");
        b.Double(sigmaLa).Double(210).Double(225).Double(2.0);
        // 6 outer frames
        b.Int(frames).Int(1).Int(0).Int(beamsPerSide);
        for (int i = 0; i < frames; ++i)
            b.Int(0).Int(ringSection).Double(1.0).Double(0).Double(5).Double(5);
        b.Int(0).Int(0).Int(0).Int(0);
        // Ten rows of two -1 ints and four zeros exist only under the current tag.
        if (!oldTag())
            for (int i = 0; i < 10; ++i)
                b.Int(-1).Int(-1).Doubles(0, 4);
        // A rectangular shaft's joint section comes before any member section.
        if (rect)
            Joints(b);
        if (members) {
            b.Int(strutDepths);  // 7
            for (int i = 0; i < strutDepths; ++i)
                b.Double(2.0 * (i + 1)).Int(i == strutDepths - 1 ? strutDepthKind : 0);
            b.Int(steps);  // 8
            for (int s = 0; s < steps; ++s)
                b.Double(3.0).String("一次").Ints(1, strutDepths);
            b.Int(5);  // 9
            // The int added at revision 8, under the current tag only.
            if (from(8))
                b.Int(1);
            b.Int(0);
            b.Int(levels).Int(0);  // 10
            for (int i = 0; i < levels; ++i) {
                b.Double(2.0).Int(1).Int(2).Int(3);
                // A fifth int per level is written only under the current tag.
                if (!oldTag())
                    b.Int(1);
            }
            // strutsInPlan - 1 spacings follow the count, so the count decides how many doubles
            // the reader must take.
            b.Double(0.25).Int(strutsInPlan).Int(0).Doubles(1.0, strutsInPlan - 1);
            // Under an old tag an oval shaft's strut stack is taken from this wale stack, so it
            // reads back as 2.
            b.Int(0).Int(waleMaxStack).Int(0);
            if (!oldTag())
                b.Int(1);
            b.Doubles(0, 3);  // 11
        }
        b.Ints(1, 11).Ints(1, 7);  // 13
        b.Int(0).Int(0);          // 14
        for (int i = 0; i < earthRows; ++i)  // 15
            b.Doubles(1.0, 5);
        // Two zero ints and one design pressure per frame close section 15.
        b.Int(0).Int(0).Doubles(0, frames);
        OuterFrameResults(b);  // 16
        if (rect)
            JointResults(b);
        if (members) {
            for (int s = 0; s < steps; ++s)  // 17
                VerticalBeam(b);
            // A rectangular shaft gets wale results only from revision 11 under the current tag;
            // before that, neither the per-step wales nor the level envelopes are written.
            if (!rect || from(11))  // 18
                for (int s = 0; s < steps; ++s) {
                    b.Int(waleCount);
                    for (int j = 0; j < waleCount; ++j)
                        Wale(b.Double(2.0));
                }
            if (!rect || from(11))
                for (int l = 0; l < levels; ++l)
                    Wale(b);
            for (int s = 0; s < steps; ++s)  // 19
                for (int j = 0; j < (!rect || from(11) ? waleCount : 0); ++j)
                    b.Doubles(1.0, 6).Ints(1, 3);
            for (int l = 0; l < levels; ++l)
                b.Doubles(2.0, 6).Ints(1, 3);
            for (int s = 0; s < steps; ++s)  // 20
                b.Int(1).Doubles(4.0, 3).Int(1);
        }
        return b.Data();
    }

    void Joints(Bytes& b) const
    {
        // A count of 4 followed by eight joint-position doubles.
        b.Int(4).Doubles(0, 8);
        for (int i = 0; i < frames; ++i) {
            // A per-frame int is written only under the current tag, then three 9.0 values.
            if (!oldTag())
                b.Int(1);
            b.Doubles(9.0, 3);
        }
        // Per frame, a bolt count of 4 and a pitch of 2.45.
        for (int i = 0; i < frames; ++i)
            b.Int(4).Double(2.45);
    }

    void OuterFrameResults(Bytes& b) const
    {
        b.Doubles(0.5, 4);
        int sides = 2;
        bool sideForces = from(9);
        // Before revision 6, or under any old tag, a rectangular shaft writes one side record per
        // frame under an old tag and two otherwise, and other shapes write none; from 6 every
        // shape writes two, with side forces from 9.
        if (!from(6)) {
            sides = shape() == 2 ? (oldTag() ? 1 : 2) : 0;
            sideForces = false;
        }
        for (int i = 0; i < frames; ++i) {
            b.Doubles(1.0, 5);
            // A ring name and nine doubles are written only when the frames carry a ring section.
            if (ringSection != -1)
                b.String("H-125").Doubles(2.0, 9);
            b.Doubles(3.0, 17).Ints(1, 3);
            for (int j = 0; j < sides; ++j) {
                b.Double(4.0).Doubles(5.0, 4).Ints(1, 2).Doubles(6.0, 4).Ints(1, 2);
                if (sideForces)
                    b.Double(7.0).Double(8.0);
            }
        }
        // A block holds 30 doubles before revision 8, 63 at revision 8 and 64 from 9. In a
        // revision-7 file with slopeValue 1000, value k is 1000 + k, so rotations[2] gets 1003 and
        // the axial term gets 1029.
        const int blockSize = from(9) ? 64 : (from(8) ? 63 : 30);
        // One block per frame plus one shared block, written only for a shaft that is not circular
        // and has vertical beams.
        if (shape() != 0 && beamsPerSide != 0) {
            for (int i = 0; i < frames; ++i)
                for (int k = 0; k < blockSize; ++k)
                    b.Double(slopeValue + k);
            for (int k = 0; k < blockSize; ++k)
                b.Double(100 + k);
        }
        // Five doubles per frame and five more, for an oval shaft without beams and for every
        // rectangular shaft.
        if ((shape() == 1 && beamsPerSide == 0) || shape() == 2)
            b.Doubles(0.75, 5 * frames + 5);
    }

    void JointResults(Bytes& b) const
    {
        // Old-tag joint results hold, per frame, one double, eight, six and an int, then per frame
        // two doubles and an int.
        if (oldTag()) {
            for (int i = 0; i < frames; ++i)
                b.Double(1).Doubles(2, 8).Doubles(3, 6).Int(1);
            for (int i = 0; i < frames; ++i)
                b.Double(4).Double(5).Int(1);
            b.Int(0);  // the ring flag closes the joint results
            return;
        }
        for (int i = 0; i < frames; ++i) {
            b.Doubles(1, 2).Doubles(2, 8);
            for (int j = 0; j < 2; ++j)
                b.Doubles(3, 7).Int(1).Doubles(4, 2).Int(1).Int(0).Doubles(5, 4);
        }
        // The current layout closes with the same ring flag of 0, which the revision test expects
        // to read back.
        b.Int(0);
    }

    void VerticalBeam(Bytes& b) const
    {
        // Revision 3 adds a load width, a second value per point and two ints per span; n spans
        // take n + 1 lengths and n + 2 points.
        const bool extended = from(3);
        const int n = spanCount;
        b.Int(n).Int(0);
        if (extended)
            b.Double(1.25);
        b.Doubles(2.0, n + 1).Doubles(30.0, n + 1);
        // k runs to n + 1, which gives n + 2 point records.
        for (int k = 0; k <= n + 1; ++k) {
            b.Double(4.0);
            if (extended)
                b.Double(5.0);
        }
        b.Doubles(1.0, n + 2);
        for (int j = 0; j < n; ++j) {
            b.Doubles(6.0, 5).Int(1).Int(1).Doubles(0.5, 14);
            if (extended)
                b.Int(0).Int(3);
        }
        b.Int(0).Double(12.0).Double(30.0).Int(1);
    }

    void Wale(Bytes& b) const
    {
        // Two doubles per beam, two per gap between struts and two per strut, then four doubles
        // and two ints; from revision 3, two more doubles and one per beam.
        for (int k = 0; k < beamsPerSide; ++k)
            b.Double(1.0).Double(2.0);
        for (int k = 0; k < strutsInPlan - 1; ++k)
            b.Double(3.0).Double(4.0);
        for (int k = 0; k < strutsInPlan; ++k)
            b.Double(5.0).Double(0.0);
        b.Doubles(6.0, 4).Int(1).Int(0);
        if (from(3))
            b.Double(7.0).Double(8.0).Doubles(9.0, beamsPerSide);
    }
};

}  // namespace

// Every revision from 1 to 12 with every shape, with frames, steps, levels and wales all filled;
// revision 12 is built like 11.
TEST(ProjectFileRevisions, EveryRevisionOfEveryShapeLoads)
{
    for (int revision = 1; revision <= 12; ++revision) {
        for (int shape = 0; shape < 3; ++shape) {
            SCOPED_TRACE(testing::Message() << "revision " << revision << " shape " << shape);
            Sandbox sandbox;
            LegacyFile file;
            file.revision = revision;
            file.shaftCode = 120 + shape;
            file.frames = 2;
            file.ringSection = 1;
            file.beamsPerSide = shape == 0 ? 0 : 2;
            file.steps = 2;
            file.levels = 2;
            file.waleCount = 1;
            file.strutsInPlan = 3;
            CZelkoDoc doc;
            ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
            EXPECT_EQ(g_ShaftShape, shape);
            EXPECT_EQ(g_OuterFrameCount, 2);
            // Revision 1 keeps no results; the others do.
            EXPECT_EQ(g_OuterFrameResults[1].ringName, CString(revision == 1 ? "" : "H-125"));
            EXPECT_EQ(g_HasReinforcementRings, 0);
            const bool members = shape != 2 || revision >= 8;
            // Steps exist only where member sections do: never for a circular shaft, and not for a
            // rectangular one before revision 8.
            EXPECT_EQ(g_ConstructionStepCount, shape == 0 || !members ? 0 : 2);
            // Each file is read exactly to its end: re-reading what the program writes works.
            std::string again = SaveProject(doc, sandbox);
            CZelkoDoc other;
            ASSERT_TRUE(LoadProject(other, sandbox, again));
        }
    }
}

// "Version 3.00.000" is not an old tag, so revision 4 writes header options but no report items or
// report steps.
TEST(ProjectFileRevisions, RevisionFourHasHeaderOptionsButNoReportItems)
{
    Sandbox sandbox;
    LegacyFile file;
    file.tag = "Version 3.00.000";
    file.revision = 4;
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    EXPECT_EQ(g_LevellingConcreteMode, 1);
    EXPECT_EQ(g_LevellingConcreteThickness, 12.5);
    EXPECT_EQ(g_ShapeDxfScale, 50.0);
    EXPECT_EQ(g_HeaderSpare, 3.25);
    // Stored as 0 right after the spare.
    EXPECT_EQ(g_CornerHoleChoice, 0);
    // Stored in the order [2], [3], [0], [1].
    EXPECT_EQ(g_CornerHoleCounts[0], 9);
    EXPECT_EQ(g_CornerHoleCounts[1], 10);
    EXPECT_EQ(g_CornerHoleCounts[2], 7);
    EXPECT_EQ(g_CornerHoleCounts[3], 8);
    EXPECT_EQ(g_CornerType, 4);
    // The file has no report items, so these keep the values the open starts from.
    int items[] = {g_ReportCoverPage, g_ReportInputData, g_ReportStructuralCalc, g_ReportSummary,
                   g_ReportQuantities};
    EXPECT_EQ(std::vector<int>(items, items + 5), (std::vector<int>{1, 0, 1, 1, 1}));
    for (int step : g_ReportSteps)
        EXPECT_EQ(step, 1);
    EXPECT_TRUE(sandbox.MessagesButResultsSetAside().empty());
}

// Each case pairs an old tag and shaft code with the shape, unit system and special-sections flag
// the open must give.
TEST(ProjectFileRevisions, OldTagsDecodeUnitShapeAndDesignFromTheShaftCode)
{
    struct Case {
        const char* tag;
        int code;
        int shape;
        int unit;
        int special;
    } cases[] = {
        {"Version 2.00.000", 21, 1, UnitSystem::Conventional, 0},
        {"Version 2.00.000", 121, 1, UnitSystem::SI, 0},
        {"Version 1.20.000", 32, 2, UnitSystem::Conventional, 1},
        {"Version 1.00.000", 1, 1, UnitSystem::Conventional, 0},
        {"Version 1.00.000", 130, 0, UnitSystem::SI, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " code " << c.code);
        Sandbox sandbox;
        LegacyFile file;
        file.tag = c.tag;
        file.shaftCode = c.code;
        // Old-tag cases leave the standard's name out; a sigmaLa of 175 shows that the value is
        // read from its own place.
        file.standardName = false;
        file.sigmaLa = 175.0;
        CZelkoDoc doc;
        ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
        EXPECT_EQ(g_ShaftShape, c.shape);
        EXPECT_EQ(g_UnitSystem, c.unit);
        // A special design stays special only when the dimensions are not standard; the
        // sections are then accepted as they are.
        EXPECT_EQ(doc.m_bSpecialSections, c.special);
        // Old tags store no corner type, so it reads as 3.
        EXPECT_EQ(g_CornerType, 3);
        EXPECT_EQ(g_DesignConditions.sigmaLa, 175.0);
        EXPECT_TRUE(doc.m_strAppliedStandard.IsEmpty());
        EXPECT_EQ(g_GroundWaterBottom, 0.0);
        // Exactly one message, the old-data notice.
        ASSERT_EQ(sandbox.Messages().size(), 1u);
        EXPECT_EQ(sandbox.Messages()[0], CString("旧データに関しましては再計算後出力を行ってください。"));
        if (c.shape == 1) {
            EXPECT_EQ(g_StrutMaxStack, 2);  // taken from the wale stack
        }
    }
}

TEST(ProjectFileRevisions, SpecialOldDesignWithStandardDimensionsBecomesStandard)
{
    Sandbox sandbox;
    LegacyFile file;
    file.tag = "Version 2.00.000";
    file.shaftCode = 30;  // circular, special; D 2.0 and H 10.0 are standard
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    EXPECT_EQ(doc.m_bSpecialDesign, 0);
    EXPECT_EQ(doc.m_bSpecialSections, 1);
}

// For revision 1 and revision 6 with groundwater, all results are dropped, yet the hand-corrected
// rows stay because they are input.
TEST(ProjectFileRevisions, OldDataKeepsItsHandCorrectedEarthPressures)
{
    for (int revision : {1, 6}) {
        SCOPED_TRACE(revision);
        Sandbox sandbox;
        LegacyFile file;
        file.revision = revision;
        file.groundWaterOn = 1;
        file.soilLayers = 2;
        file.useCorrected = 1;
        file.earthRows = 3;
        CZelkoDoc doc;
        ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
        // Revision 1 with groundwater shows the message twice; revision 6 once.
        EXPECT_EQ(sandbox.Messages().size(), revision == 1 ? 2u : 1u);
        for (int valid : g_ResultsValid)
            EXPECT_EQ(valid, 0);
        EXPECT_EQ(g_EarthPressures[2].pTop, 0.0);  // the computed pressures are gone
        ASSERT_EQ(g_EarthPressureCount, 3);        // the corrected rows stay an input
        EXPECT_EQ(g_AdoptedEarthPressures[2].pBottom, 27.25);

        // Saved and reopened, the corrected rows still hold their values.
        std::string saved = SaveProject(doc, sandbox);
        CZelkoDoc other;
        ASSERT_TRUE(LoadProject(other, sandbox, saved));
        EXPECT_EQ(g_EarthPressureCount, 3);
        EXPECT_EQ(g_AdoptedEarthPressures[1].pTop, 11.5);
    }
}

// A result that is not a finite number sets every result aside, and the open says so once: with
// the word for results set aside, or, where the revision's own message already drops the results
// (revision 1; groundwater before revision 7), with that message alone.
TEST(ProjectFileRevisions, AResultNotFiniteIsToldOnceWhateverTheRevision)
{
    const CString oldData("旧データに関しましては再計算後出力を行ってください。");
    const struct {
        int revision;
        int groundWater;
        std::vector<CString> told;
    } cases[] = {
        {11, 0, {"保存されている［土圧強度］以降の計算結果は"}},
        {6, 0, {"保存されている［土圧強度］以降の計算結果は"}},
        {6, 1, {oldData}},
        {1, 1, {oldData, oldData}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "revision " << c.revision << " groundwater " << c.groundWater);
        Sandbox sandbox;
        LegacyFile file;
        file.revision = c.revision;
        file.groundWaterOn = c.groundWater;
        file.shaftCode = 121;  // an oval on beams: its frames store slope-deflection blocks
        file.frames = 2;
        file.ringSection = 1;
        file.beamsPerSide = 2;
        // Every slope-deflection value is NaN.
        file.slopeValue = std::nan("");
        CZelkoDoc doc;
        ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
        for (int valid : g_ResultsValid) EXPECT_EQ(valid, 0);
        const std::vector<CString> shown = sandbox.Messages();
        ASSERT_EQ(shown.size(), c.told.size());
        // Find returning 0 means the shown message begins with the expected text.
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].Find(c.told[i]), 0) << shown[i].ToUtf8();
    }
}

TEST(ProjectFileRevisions, OldDataKeepsTheVerticalBeamDistanceOfARectangularShaft)
{
    // Results of a revision-6 file with groundwater are discarded; the distance of a
    // rectangular shaft's vertical beams (stored with the frame geometry, 0.5 m here) is an
    // input of its outer-frame page and stays, an oval shaft's computed spacing goes.
    struct Case {
        int shaftCode;
        double expected;
    } cases[] = {{122, 0.5}, {121, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shaftCode);
        Sandbox sandbox;
        LegacyFile file;
        file.revision = 6;
        file.shaftCode = c.shaftCode;
        file.groundWaterOn = 1;
        file.frames = 1;
        file.beamsPerSide = 2;
        CZelkoDoc doc;
        ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
        EXPECT_EQ(sandbox.Messages().size(), 1u);
        EXPECT_EQ(g_VerticalBeamSpacing, c.expected);
        // The frame radius is cleared for both shapes.
        EXPECT_EQ(g_FrameRadius, 0.0);
    }
}

// An oval shaft with three strut depths, the last of them levelling concrete: the open sets
// drawing mode 1 even though revision 1 has no header options.
TEST(ProjectFileRevisions, RevisionOneWithLevellingConcreteAtTheBottomSetsTheDrawingMode)
{
    Sandbox sandbox;
    LegacyFile file;
    file.revision = 1;
    file.shaftCode = 121;
    file.strutDepths = 3;
    file.strutDepthKind = SupportKind::LevellingConcrete;
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    EXPECT_EQ(g_LevellingConcreteMode, 1);
}

TEST(ProjectFileRevisions, RectangularShaftBeforeRevisionEightHasNoMembers)
{
    Sandbox sandbox;
    LegacyFile file;
    file.revision = 7;
    file.shaftCode = 122;
    file.frames = 1;
    file.steps = 3;  // not in the file: the builder leaves the member sections out
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    // These values match the reset defaults: one depth, no steps, section -1, two struts and the
    // no-wales flag set.
    EXPECT_EQ(g_StrutDepthCount, 1);
    EXPECT_EQ(g_ConstructionStepCount, 0);
    EXPECT_EQ(g_VerticalBeamSection, -1);
    EXPECT_EQ(g_StrutsInPlan, 2);
    EXPECT_EQ(g_NoWales, 1);
}

TEST(ProjectFileRevisions, RectangularShaftBeforeRevisionElevenHasNoWaleResults)
{
    Sandbox sandbox;
    LegacyFile file;
    file.revision = 10;
    file.shaftCode = 122;
    file.beamsPerSide = 1;
    file.steps = 2;
    file.levels = 2;
    file.waleCount = 2;  // ignored by the builder for this revision
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    EXPECT_EQ(g_WaleCounts[0], 0);
    EXPECT_EQ(g_WaleResults[0][0].maxMoment, 0.0);
    // The level records are still read: the strut envelope gets 2.0 and the concrete results get
    // 4.0.
    EXPECT_EQ(g_StrutEnvelope[1].axialForce, 2.0);
    EXPECT_EQ(g_ConcreteResults[1].stress, 4.0);
}

TEST(ProjectFileRevisions, SlopeDeflectionBlocksOfOlderRevisions)
{
    // Revisions 7, 8 and 9 store blocks of 30, 63 and 64 doubles.
    for (int revision : {7, 8, 9}) {
        SCOPED_TRACE(revision);
        Sandbox sandbox;
        LegacyFile file;
        file.revision = revision;
        file.shaftCode = 121;
        file.frames = 1;
        file.beamsPerSide = 2;
        file.slopeValue = 1000.0;
        CZelkoDoc doc;
        ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
        const SlopeDeflectionResult& r = g_SlopeDeflectionResults[0];
        if (revision == 7) {
            // 30 doubles: C1, three rotations, seven moments, seven shears, four reactions,
            // four span moments, three positions, one axial force.
            EXPECT_EQ(r.loadTerms[0], 1000.0);
            EXPECT_EQ(r.loadTerms[1], 0.0);
            EXPECT_EQ(r.rotations[2], 1003.0);
            EXPECT_EQ(r.nodeMoments[6], 1010.0);
            EXPECT_EQ(r.endShears[0], 1011.0);
            EXPECT_EQ(r.reactions[3], 1021.0);
            EXPECT_EQ(r.spanMoments[3], 1025.0);
            EXPECT_EQ(r.extremePositions[2], 1028.0);
            EXPECT_EQ(r.axialTerms[0], 1029.0);
            // The last value of the shared 30-double block, 100 + 29, lands at index 62.
            EXPECT_EQ(g_SlopeDeflectionTerms[62], 129.0);
        } else {
            EXPECT_EQ(r.axialTerms[0], 1062.0);
            // A revision-8 block holds 63 doubles, so the 64th place in each array stays 0.
            EXPECT_EQ(r.axialTerms[1], revision == 8 ? 0.0 : 1063.0);
            EXPECT_EQ(g_SlopeDeflectionTerms[63], revision == 8 ? 0.0 : 163.0);
        }
    }
}

TEST(ProjectFileRevisions, LaterRevisionUnderTheCurrentTagReadsAsTheCurrentOne)
{
    Sandbox sandbox;
    LegacyFile file;
    file.revision = 12;  // built like revision 11
    file.shaftCode = 121;
    CZelkoDoc doc;
    ASSERT_TRUE(LoadProject(doc, sandbox, file.Build()));
    EXPECT_EQ(g_ShaftShape, ShaftShape::Oval);
}

TEST(ProjectFileRevisions, NewerTagIsRefusedWithAMessageAndANewDocument)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    testing_support::BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::Conventional);
    LegacyFile file;
    file.tag = "Version 4.00.001";
    // The load reports success although the file is refused; a new document is requested and the
    // model is reset.
    EXPECT_TRUE(LoadProject(doc, sandbox, file.Build()));
    ASSERT_EQ(sandbox.Messages().size(), 1u);
    EXPECT_EQ(sandbox.Messages()[0], CString("このデータは新しいバージョンで作成されました\n読み込みを中止します"));
    EXPECT_EQ(sandbox.NewDocumentRequests(), 1);
    EXPECT_EQ(g_ProjectName, CString("新規"));
    EXPECT_EQ(g_ShaftShape, ShaftShape::Circular);
}

// Each case puts one count or code out of range; the open fails with one message and leaves the
// project it started from, named just before the load.
TEST(ProjectFileRevisions, UnboundedCountsAreCheckedToo)
{
    struct Case {
        const char* what;
        void (*apply)(LegacyFile&);
    } cases[] = {
        {"vertical beams per side 15", [](LegacyFile& f) { f.beamsPerSide = 15; }},
        {"vertical beams per side -1", [](LegacyFile& f) { f.beamsPerSide = -1; }},
        {"struts in plan 6", [](LegacyFile& f) { f.strutsInPlan = 6; }},
        {"struts in plan 0", [](LegacyFile& f) { f.strutsInPlan = 0; }},
        {"wale count 16", [](LegacyFile& f) { f.steps = 1; f.waleCount = 16; }},
        {"span count 16", [](LegacyFile& f) { f.steps = 1; f.spanCount = 16; }},
        {"strut depths 16", [](LegacyFile& f) { f.strutDepths = 16; }},
        {"steps 11", [](LegacyFile& f) { f.steps = 11; }},
        {"outer frames 11", [](LegacyFile& f) { f.frames = 11; }},
        {"shaft code 125", [](LegacyFile& f) { f.shaftCode = 125; }},
        {"revision 0", [](LegacyFile& f) { f.revision = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        CZelkoDoc doc;
        doc.OnNewDocument();
        g_ProjectName = "元の物件";
        LegacyFile file;
        file.shaftCode = 121;
        file.beamsPerSide = 2;
        c.apply(file);
        EXPECT_FALSE(LoadProject(doc, sandbox, file.Build()));
        EXPECT_EQ(sandbox.Messages().size(), 1u);
        EXPECT_EQ(g_ProjectName, CString("元の物件"));
    }
}

TEST(ProjectFileRevisions, VerticalBeamsPerSideOpenOnlyAsTheShapesPageListsThem)
{
    // The outer-frame page lists 0, 1 and 2 for a rectangular shaft and 0, 2 to 14 for an oval
    // one; nothing reads a circular shaft's count, which is held to its table only. A file of
    // today's layout, of revision 7 (a rectangular shaft without member sections) and one under
    // an old tag alike.
    const struct {
        int shape;
        std::vector<int> listed;
    } shapes[] = {
        {ShaftShape::Circular, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {ShaftShape::Oval, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {ShaftShape::Rectangular, {0, 1, 2}},
    };
    const struct {
        const char* tag;
        int revision;
    } layouts[] = {{"Version 4.00.000", 11}, {"Version 4.00.000", 7}, {"Version 1.00.000", 1}};
    for (const auto& layout : layouts) {
        for (const auto& s : shapes) {
            // Every count from 0 to the maximum is tried, listed or not.
            for (int n = 0; n <= kMaxVerticalBeamsPerSide; ++n) {
                SCOPED_TRACE(testing::Message() << layout.tag << " revision " << layout.revision << " shape " << s.shape
                                                << " beams " << n);
                const bool listed = std::find(s.listed.begin(), s.listed.end(), n) != s.listed.end();
                Sandbox sandbox;
                CZelkoDoc doc;
                doc.OnNewDocument();
                g_ProjectName = "元の物件";
                LegacyFile file;
                file.tag = layout.tag;
                file.revision = layout.revision;
                file.shaftCode = 120 + s.shape;
                file.frames = 2;
                file.beamsPerSide = n;
                file.steps = 2;
                file.levels = 2;
                file.waleCount = 1;
                file.strutsInPlan = 3;
                sandbox.ClearMessages();
                // The open succeeds only when the count is listed for the shape.
                EXPECT_EQ(LoadProject(doc, sandbox, file.Build()), listed ? TRUE : FALSE);
                const std::vector<CString> messages = sandbox.Messages();
                // A refused open must end with the file-format message.
                const bool formatMessage = !messages.empty() && messages.back().Find("ファイルの形式が正しくありません。") != -1;
                if (listed) {
                    EXPECT_FALSE(formatMessage);
                    EXPECT_EQ(g_VerticalBeamsPerSide, n);
                    EXPECT_EQ(g_ShaftShape, s.shape);
                } else {
                    EXPECT_TRUE(formatMessage);
                    EXPECT_EQ(g_ProjectName, CString("元の物件"));
                }
            }
        }
    }
}
