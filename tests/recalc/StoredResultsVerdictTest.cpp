// The one verdict on stored results (stages/StoredResultsVerdict.h): results hold where the
// recalculation, run silently on the project as it stands with the catalogues loaded now,
// computes them again. The fixtures hold as they are stored, and judging them changes nothing;
// a value put into the project without its results recomputed (by hand, by a page that keeps
// the flags, by the load, by a catalogue changed since) makes the results from its stage on not
// valid, and the open, the results command and the report ask for the recalculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Paths.h"
#include "stages/StoredResultsVerdict.h"
#include "tests/recalc/RecalcFixture.h"

namespace {

CString Fixture(const char* name) { return CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name; }
CString Damaged(const char* name) { return CString(ZELKORA_SOURCE_DIR "/tests/batch/damaged/") + name; }

const char* const kCompleteFixtures[] = {
    "circular.zkr",          "circular.zkq",          "oval_beams.zkr",       "oval_beams.zkq",
    "oval_free.zkr",         "oval_free.zkq",         "rectangular_rings.zkr", "rectangular_rings.zkq",
    "rectangular_beams.zkr", "rectangular_beams.zkq",
};

// The steel section the project's wales and struts are of (not its vertical beam's).
int WaleSection() { return g_StrutLevels[0].waleSection; }

struct TouchCase {
    const char* name;
    const char* fixture;
    std::function<void()> touch;  // what is put into the open project without a recalculation
    int firstStage;               // the first stage that no longer holds; kResultStages: all hold
    bool withWales = false;       // the fixture recalculated with wales first
};


const TouchCase kTouches[] = {
    {"SoilLayerWeight", "circular.zkr", [] { g_SoilLayers[0].wetUnitWeight += 0.5; }, ResultStage::Pressures},
    // A fuzz find: the section's top and length of another section, its bottom as stored.
    {"SectionTopAndLength", "circular.zkr", [] {
         g_OuterFrames[1].zTop = 3.0;
         g_OuterFrames[1].length = 5.0;
     }, ResultStage::OuterFrame},
    {"SectionsCarryingTheFirstsResults", "circular.zkr", [] {
         for (int i = 1; i < g_OuterFrameCount; ++i) g_OuterFrameResults[i] = g_OuterFrameResults[0];
     }, ResultStage::OuterFrame},
    {"ResultsBeyondTheSectionsNotRead", "circular.zkr", [] {
         for (int i = g_OuterFrameCount; i < kMaxOuterFrames; ++i) g_OuterFrameResults[i] = g_OuterFrameResults[0];
     }, kResultStages},
    // Two beams a side need strut spacings the project does not have: the recalculation stops.
    {"BeamsPerSideOneToTwo", "rectangular_beams.zkr", [] { g_VerticalBeamsPerSide = 2; }, ResultStage::Pressures},
    // The recalculation would stop at the strut depths, which the project has none of.
    {"BeamsPerSideNoneToOne", "rectangular_rings.zkr", [] { g_VerticalBeamsPerSide = 1; }, ResultStage::Pressures},
    {"StrutDepthMovedTwoMillimetres", "rectangular_beams.zkr", [] { g_StrutDepths[1].depth += 0.002; },
     ResultStage::VerticalBeam},
    {"StepNameNotRead", "rectangular_beams.zkr", [] { g_ConstructionSteps[0].name = "X"; }, kResultStages},
    // Members the vertical beam does not read: without wales the struts' alone, with wales the
    // wales' and then the struts'.
    {"StrutSectionTypedOverWithoutWales", "rectangular_beams.zkq", [] { g_SteelSections[WaleSection()].radiusY += 0.01; },
     ResultStage::Struts},
    {"WaleSectionTypedOver", "oval_beams.zkr", [] { g_SteelSections[WaleSection()].modulus += 1.0; },
     ResultStage::Wales, true},
    {"StrutSectionOnlyTypedOver", "oval_beams.zkr", [] {
         // A section for the struts alone, of the wale section's values but its length of strut.
         g_StrutLevels[0].strutSection = g_SteelSectionCount;
         g_SteelSections[g_SteelSectionCount++] = g_SteelSections[WaleSection()];
         g_SteelSections[g_SteelSectionCount - 1].radiusY += 0.01;
     }, ResultStage::Struts},
    {"WalesUsedWhereStoredWithout", "rectangular_beams.zkr", [] { g_NoWales = 0; }, ResultStage::Wales},
    {"LevellingConcreteStress", "oval_beams.zkr", [] { g_LevellingConcrete[0] += 10.0; },
     ResultStage::LevellingConcrete},
    {"JointBoltArea", "rectangular_rings.zkr", [] { g_JointBolts[0].boltArea += 1.0; }, ResultStage::Joints},
    // Read by no stored result: the joint page's default plate of a ring section.
    {"RingJointPlateWidthOfTheCatalogue", "rectangular_rings.zkr", [] { g_SteelSections[g_OuterFrames[1].ringSection].plateWidth += 3.0; },
     kResultStages},
    // The report prints wale levels only where the shaft has wales; older programs stored 0.
    {"WaleLevelsWithoutWales", "rectangular_beams.zkr", [] {
         for (auto& step : g_WaleResults)
             for (WaleResult& r : step) r.level = 0;
     }, kResultStages},
    {"WaleLevelOfAnotherRowWithWales", "oval_beams.zkr", [] { g_WaleResults[1][0].level = 9; }, ResultStage::Wales,
     true},
    {"StrutLevelOfAnotherRow", "rectangular_beams.zkr", [] { g_StrutResults[2][1].level = 0; }, ResultStage::Struts},
    {"ShapeChangedAlone", "circular.zkr", [] { g_ShaftShape = ShaftShape::Rectangular; }, ResultStage::OuterFrame},
    // Older programs kept what a run of other check settings had written: a judgement value and
    // an axial stress under the combined stresses alone, a combined stress under the judgement
    // values. Nothing reads them; the values the checks of the settings write are read.
    {"JudgementOfAnotherRunNotRead", "circular.zkr", [] {
         g_OuterFrameResults[0].plateCheck[0] = MemberCheck{55.5, 120.0, 140.0, 0.875, 1, 0};
         g_OuterFrameResults[0].bucklingLength[0] = 150.0;
     }, kResultStages},
    {"CombinedAndAxialStressOfAnotherRunNotRead", "oval_free.zkr", [] {
         g_OuterFrameResults[0].plateStress = 99.9;
         g_OuterFrameResults[0].bendingOk = 1;
         g_OuterFrameResults[0].plateAxialStress = 12.3;
         g_OuterFrameResults[0].axialOk = 1;
     }, kResultStages},
    {"JudgementRead", "oval_free.zkr", [] { g_OuterFrameResults[0].plateCheck[0].ratio += 0.01; },
     ResultStage::OuterFrame},
    {"RectanglesJudgementRead", "rectangular_rings.zkr", [] { g_OuterFrameResults[1].ringCheck[1].ratio += 0.01; },
     ResultStage::OuterFrame},
    {"CombinedStressRead", "circular.zkr", [] { g_OuterFrameResults[0].plateStress += 1.0; }, ResultStage::OuterFrame},
};

class StoredResultsVerdict : public RecalcTest {
protected:
    int FirstNotHolding() { return FirstStageNotHolding(Doc()->m_bSpecialSections); }

    // The program's data files in a private folder, with `catalogue` (a handed file) in place of
    // the shipped catalogue named `as`; loaded, as the program loads them at start.
    void UseCatalogue(const char* catalogue, const char* as)
    {
        const CString shipped = AfxGetProgramFolder();
        const CString folder = m_folder.File(CString("program-") + catalogue);
        ASSERT_TRUE(AfxCreateFolder(folder));
        for (const char* name : {"lp_data.bzi", "hk_data.bzi"})
            ASSERT_TRUE(AfxCopyFile(shipped + name, folder + "/" + name, FALSE));
        ASSERT_TRUE(AfxCopyFile(Damaged(catalogue), folder + "/" + as, FALSE));
        AfxSetProgramFolder(folder);
        m_programFolderSet = true;
        ASSERT_TRUE(Doc()->LoadLinerPlateCatalogue() && Doc()->LoadSteelCatalogue());
    }
    void TearDown() override
    {
        if (m_programFolderSet) {
            AfxSetProgramFolder("");
            Doc()->LoadLinerPlateCatalogue();
            Doc()->LoadSteelCatalogue();
        }
        RecalcTest::TearDown();
    }
    bool m_programFolderSet = false;
};

}  // namespace

TEST_F(StoredResultsVerdict, EveryFixtureHoldsAndJudgingItChangesNothing)
{
    for (const char* name : kCompleteFixtures) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture(name)));
        ASSERT_TRUE(Doc()->AreResultsComplete());
        const std::vector<int> valid = ResultsValid();
        const std::string before = Save("before.zkr");
        const int special = Doc()->m_bSpecialSections;
        EXPECT_EQ(FirstNotHolding(), kResultStages);
        EXPECT_EQ(Save("after.zkr"), before);
        EXPECT_EQ(ResultsValid(), valid);
        EXPECT_EQ(Doc()->m_bSpecialSections, special);
        // Recalculated, saved and opened again, it holds as well.
        Recalculate();
        ASSERT_TRUE(Doc()->AreResultsComplete());
        const std::string recalculated = Save("recalculated.zkr");
        ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("recalculated.zkr")));
        EXPECT_TRUE(Doc()->AreResultsComplete());
        EXPECT_EQ(Save("reopened.zkr"), recalculated);
    }
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("circular_inputs.zkr")));
    EXPECT_FALSE(Doc()->AreResultsComplete());
}

TEST_F(StoredResultsVerdict, AValuePutInWithoutItsResultsClearsFromItsStageOn)
{
    for (const TouchCase& c : kTouches) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture(c.fixture)));
        if (c.withWales) {
            g_NoWales = 0;
            Recalculate();
        }
        ASSERT_TRUE(Doc()->AreResultsComplete());
        const int catalogueCount = g_SteelSectionCount;
        const std::vector<SteelSection> catalogue(g_SteelSections, g_SteelSections + kMaxSteelSections);
        const std::vector<int> valid = ResultsValid();
        c.touch();
        const std::string touched = Save("touched.zkr");
        EXPECT_EQ(FirstNotHolding(), c.firstStage);
        EXPECT_EQ(Save("judged.zkr"), touched);  // the verdict itself changes nothing
        EXPECT_EQ(ResultsValid(), valid);

        EXPECT_EQ((bool)Doc()->AreResultsComplete(), c.firstStage == kResultStages);
        Doc()->JudgeStoredResults();
        for (int stage = 0; stage < kResultStages; ++stage)
            EXPECT_EQ(g_ResultsValid[stage], stage < c.firstStage ? valid[stage] : 0) << "stage " << stage;

        g_SteelSectionCount = catalogueCount;
        std::copy(catalogue.begin(), catalogue.end(), g_SteelSections);
    }
}

// The outer frame's results hold the values of the run that wrote them alone: the judgement
// values written with the compression checked with bending go once the combined stresses are
// checked instead, and those go again when it is checked with bending once more. An older file
// that kept such a value opens with its results complete, without it.
TEST_F(StoredResultsVerdict, AJudgementOfAnotherRunIsNeitherKeptNorSavedNorReadBack)
{
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("oval_free.zkr")));
    ASSERT_EQ(g_CompressionCheckMode, CompressionCheck::WithBending);
    const std::string fixture = Save("fixture.zkr");
    ASSERT_GT(g_OuterFrameResults[0].plateCheck[0].ratio, 0);
    g_CompressionCheckMode = CompressionCheck::None;
    Recalculate();
    ASSERT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(g_OuterFrameResults[0].plateCheck[0].ratio, 0);
    EXPECT_EQ(g_OuterFrameResults[0].bucklingLength[0], 0);
    ASSERT_GT(g_OuterFrameResults[0].plateStress, 0);
    const std::string combined = Save("combined.zkr");

    g_OuterFrameResults[0].plateCheck[0] = MemberCheck{55.5, 120.0, 140.0, 0.875, 1, 0};
    Save("older.zkr");
    ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("older.zkr")));
    EXPECT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(g_OuterFrameResults[0].plateCheck[0].ratio, 0);
    EXPECT_EQ(Save("reopened.zkr"), combined);

    g_CompressionCheckMode = CompressionCheck::WithBending;
    Recalculate();
    ASSERT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(g_OuterFrameResults[0].plateStress, 0);
    EXPECT_EQ(Save("with-bending.zkr"), fixture);
}

TEST_F(StoredResultsVerdict, TheHandedProjectsTouchedByHandOpenNotComplete)
{
    for (const char* name : {"project-thin-rings-stale-results.zkr", "project-spans-short-and-long.zkr"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Doc()->OnOpenDocument(Damaged(name)));
        EXPECT_FALSE(Doc()->AreResultsComplete());
        Recalculate();
        EXPECT_TRUE(Doc()->AreResultsComplete());
    }
}

// A hand-edited result within the tolerance of the recalculated one holds, and the open takes the
// recalculated value in its place: the project saves as the program saved it before the edit (the
// fixture), every other byte as read. The open says nothing and leaves the project unmodified.
TEST_F(StoredResultsVerdict, WithinTheToleranceTheOpenTakesTheRecalculatedValue)
{
    const struct {
        const char* handed;
        const char* fixture;  // the program-saved project it was edited from
    } cases[] = {
        {"project-joint-pitch-count-within-tolerance-prints-otherwise.zkq", "rectangular_rings.zkq"},
        {"project-plate-radius-within-tolerance-prints-otherwise.zkq", "oval_free.zkq"},
    };
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        const size_t before = boxes.size();
        ASSERT_TRUE(Doc()->OnOpenDocument(Damaged(c.handed)));
        EXPECT_EQ(boxes.size(), before);
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_TRUE(Doc()->AreResultsComplete());
        EXPECT_EQ(Save("adopted.zkq"), testing_support::ReadFileBytes(Fixture(c.fixture)));
    }
}

// At open, results set aside say so once, naming the first stage that no longer holds; a sound
// project opens without a word.
TEST_F(StoredResultsVerdict, ResultsSetAsideAtOpenSaySoOnce)
{
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    for (const char* name : kCompleteFixtures) {
        SCOPED_TRACE(name);
        const size_t before = boxes.size();
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture(name)));
        EXPECT_EQ(boxes.size(), before);
    }
    const struct {
        CString path;
        const char* stage;  // as the message names it
    } cases[] = {
        {Damaged("project-thin-rings-stale-results.zkr"), "土圧強度"},
        {Damaged("project-spans-short-and-long.zkr"), "縦梁"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.ToUtf8());
        const size_t before = boxes.size();
        ASSERT_TRUE(Doc()->OnOpenDocument(c.path));
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back().text, CString("保存されている［") + c.stage +
                                         "］以降の計算結果は、現在の入力ﾃﾞｰﾀと部材ﾃﾞｰﾀから計算される値と一致しない"
                                         "ため無効にしました。\n再計算を実行すると計算結果が戻ります。");
        EXPECT_EQ(boxes.back().Buttons(), (UINT)MB_OK);
        EXPECT_FALSE(Doc()->IsModified());
    }
    // Results the file marks not valid are not set aside: nothing to say.
    const size_t before = boxes.size();
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("circular_inputs.zkr")));
    EXPECT_EQ(boxes.size(), before);
}

TEST_F(StoredResultsVerdict, ACatalogueChangedUnderAFixtureIsJudgedAtOpen)
{
    struct Case {
        const char* catalogue;
        const char* as;
        const char* fixture;
        bool complete;
    } const cases[] = {
        {"lp_data-plate-area-changed.bzi", "lp_data.bzi", "rectangular_beams.zkq", false},
        {"hk_data-section-iy-changed.bzi", "hk_data.bzi", "rectangular_beams.zkq", false},
        {"hk_data-ring-joint-plate-width-changed.bzi", "hk_data.bzi", "rectangular_rings.zkr", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        UseCatalogue(c.catalogue, c.as);
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture(c.fixture)));
        EXPECT_EQ((bool)Doc()->AreResultsComplete(), c.complete);
        AfxSetProgramFolder("");
        ASSERT_TRUE(Doc()->LoadLinerPlateCatalogue() && Doc()->LoadSteelCatalogue());
    }
}

TEST_F(StoredResultsVerdict, WalesTheLoadTakesAwayOpenNotValid)
{
    // A rectangular shaft on beams with wales, recalculated and saved: the load gives every
    // shape but the oval no wales, so what was computed with them does not hold.
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("rectangular_beams.zkq")));
    g_NoWales = 0;
    Recalculate();
    ASSERT_TRUE(Doc()->AreResultsComplete());
    Save("with-wales.zkq");
    ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("with-wales.zkq")));
    EXPECT_EQ(g_NoWales, 1);
    EXPECT_EQ(ResultsValid(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(Doc()->AreResultsComplete());
}

TEST_F(StoredResultsVerdict, AShapeChangeLeavesNoValidResult)
{
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("circular.zkr")));
    ASSERT_TRUE(Doc()->AreResultsComplete());
    Doc()->ResetShapeInputs();
    EXPECT_EQ(ResultsValid(), std::vector<int>(kResultStages, 0));
}

TEST_F(StoredResultsVerdict, ARectangularShaftOnBeamsNeedsItsMemberResults)
{
    ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("rectangular_beams.zkr")));
    ASSERT_TRUE(Doc()->AreResultsComplete());
    for (int stage : {ResultStage::VerticalBeam, ResultStage::Wales, ResultStage::Struts}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture("rectangular_beams.zkr")));
        g_ResultsValid[stage] = 0;
        EXPECT_FALSE(Doc()->AreResultsComplete());
    }
}

// Stage flags a program never leaves together, as a hand edit leaves them. A stage marked valid
// after one that is not keeps its flag where it holds (the report still asks for 再計算, an
// earlier stage being not valid), and goes where an earlier stage's stored values do not hold;
// a flag of a stage that does not run for the shaft is read by nothing and stays. The open
// speaks only where a valid result was set aside, and the project saves as read but for the
// flags the open cleared.
TEST_F(StoredResultsVerdict, StageFlagsThatContradictEachOther)
{
    const struct {
        const char* name;
        const char* fixture;
        std::vector<int> stored;  // the flags the file holds
        std::function<void()> touch;
        std::vector<int> opened;  // the flags after the open
        const char* told;         // the stage the open's word names; empty: no word
        bool complete;
    } cases[] = {
        {"OuterFrameValidPressuresNot", "circular.zkr", {0, 1, 0, 0, 0, 0, 0}, [] {}, {0, 1, 0, 0, 0, 0, 0}, "", false},
        {"OuterFrameValidPressuresNotAndNotHolding", "circular.zkr", {0, 1, 0, 0, 0, 0, 0},
         [] { g_EarthPressures[1].pBottom += 1.0; }, {0, 0, 0, 0, 0, 0, 0}, "土圧強度", false},
        {"MembersValidVerticalBeamNot", "rectangular_beams.zkr", {1, 1, 0, 1, 1, 0, 0}, [] {}, {1, 1, 0, 1, 1, 0, 0}, "",
         false},
        {"JointsValidOnACircle", "circular.zkr", {1, 1, 0, 0, 0, 0, 1}, [] {}, {1, 1, 0, 0, 0, 0, 1}, "", true},
        {"MembersValidOnRings", "rectangular_rings.zkr", {1, 1, 1, 1, 1, 1, 1}, [] {}, {1, 1, 1, 1, 1, 1, 1}, "", true},
        // Set aside from the outer frame: the flags after it go too, those of stages that do
        // not run included.
        {"MembersValidOnRingsFrameNotHolding", "rectangular_rings.zkr", {1, 1, 1, 1, 1, 1, 1},
         [] { g_OuterFrameResults[0].axialForce += 1.0; }, {1, 0, 0, 0, 0, 0, 0}, "外枠", false},
    };
    const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Doc()->OnOpenDocument(Fixture(c.fixture)));
        std::copy(c.stored.begin(), c.stored.end(), g_ResultsValid);
        c.touch();
        const std::string saved = Save("flags.zkr");
        const size_t before = boxes.size();
        ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("flags.zkr")));
        EXPECT_EQ(ResultsValid(), c.opened);
        if (*c.told) {
            ASSERT_EQ(boxes.size(), before + 1);
            EXPECT_EQ(boxes.back().text.Find(CString("保存されている［") + c.told + "］"), 0) << boxes.back().text.ToUtf8();
        } else {
            EXPECT_EQ(boxes.size(), before);
        }
        EXPECT_EQ((bool)Doc()->AreResultsComplete(), c.complete);
        std::copy(c.stored.begin(), c.stored.end(), g_ResultsValid);
        EXPECT_EQ(Save("again.zkr"), saved);
        Recalculate();
        EXPECT_TRUE(Doc()->AreResultsComplete());
    }
}

// Opened through the file command, a hand-edited project whose results hold within the tolerance
// saves the recalculated values at once, by 上書き保存 in its place and by 名前を付けて保存:
// both files are the project as the program saved it before the edit.
TEST_F(StoredResultsVerdict, SaveAndSaveAsRightAfterTheOpenTookTheRecalculatedValues)
{
    const CString copy = m_folder.File("handed.zkq");
    ASSERT_TRUE(AfxCopyFile(Damaged("project-plate-radius-within-tolerance-prints-otherwise.zkq"), copy, FALSE));
    const std::string fixture = testing_support::ReadFileBytes(Fixture("oval_free.zkq"));
    ASSERT_NE(testing_support::ReadFileBytes(copy), fixture);
    UI().AnswerFileDialog(copy);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(Doc()->GetPathName(), copy);
    EXPECT_FALSE(Doc()->IsModified());

    Command(ID_FILE_SAVE);
    EXPECT_EQ(testing_support::ReadFileBytes(copy), fixture);
    const CString other = m_folder.File("other.zkq");
    UI().AnswerFileDialog(other);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(Doc()->GetPathName(), other);
    EXPECT_EQ(testing_support::ReadFileBytes(other), fixture);
    EXPECT_FALSE(Doc()->IsModified());
}
