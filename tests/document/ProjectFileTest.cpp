#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "model/ProjectModel.h"
#include "framework/core/FileFind.h"
#include "tests/document/ModelFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildEveryFieldDistinctProject;
using model_testing::LoadProject;
using model_testing::Sandbox;
using model_testing::SaveProject;
using testing_support::Hex;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

TEST(ProjectFile, StartsWithTagRevisionUnitAndHeaderOptions)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    g_HeaderSpare = 0.0;  // a new document leaves it as it was
    std::string bytes = SaveProject(doc, sandbox);
    ASSERT_GT(bytes.size(), 150u);
    // Tag, revision 11, SI.
    EXPECT_EQ(Hex(bytes.substr(0, 25)),
              "10 56 65 72 73 69 6F 6E 20 34 2E 30 30 2E 30 30 30 0B 00 00 00 01 00 00 00");
    // Drawing options of a new project: mode 0, thickness, scale and spare 0.0, corner-hole
    // choice 1, the four counts 0; report items 1 0 1 1 1; corner type 3; ten report steps 1.
    EXPECT_EQ(bytes.substr(25, 28), std::string(28, '\0'));
    EXPECT_EQ(Hex(bytes.substr(53, 20)), "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(bytes.substr(73, 20)), "01 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00");
    EXPECT_EQ(Hex(bytes.substr(93, 4)), "03 00 00 00");
    EXPECT_EQ(Hex(bytes.substr(133, 4)), "01 00 00 00");
    // Section 1: the name "新規" and the shaft code 120 (circular, standard design).
    EXPECT_EQ(Hex(bytes.substr(137, 9)), "04 90 56 8B 4B 78 00 00 00");
}

TEST(ProjectFile, EveryShapeRoundTripsInBothUnitSystems)
{
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " unit " << unit);
            Sandbox sandbox;
            CZelkoDoc doc;
            BuildEveryFieldDistinctProject(doc, shape, unit);
            const int waleMaxStack = g_WaleMaxStack;
            const int strutMaxStack = g_StrutMaxStack;
            const double spare = g_HeaderSpare;
            const PressureSegment adopted = g_AdoptedEarthPressures[2];
            const CString stepName = g_ConstructionSteps[1].name;
            const std::vector<int> resultsValid(g_ResultsValid, g_ResultsValid + kResultStages);
            std::string saved = SaveProject(doc, sandbox);
            ASSERT_FALSE(saved.empty());

            CZelkoDoc other;
            other.OnNewDocument();
            ASSERT_TRUE(LoadProject(other, sandbox, saved));
            EXPECT_TRUE(sandbox.MessagesButResultsSetAside().empty());
            EXPECT_EQ(g_ShaftShape, shape);
            EXPECT_EQ(g_UnitSystem, unit);
            EXPECT_EQ(other.m_bSpecialDesign, 1);
            EXPECT_EQ(other.m_strAppliedStandard, CString("道路土工指針"));
            EXPECT_EQ(g_ProjectName, CString("試験立坑 No.1"));
            EXPECT_EQ(g_HeaderSpare, spare);
            EXPECT_EQ(g_AdoptedEarthPressures[2].pBottom, adopted.pBottom);
            EXPECT_EQ(g_OuterFrameResults[0].ringName, CString("H-100"));
            EXPECT_TRUE(g_OuterFrameResults[1].ringName.IsEmpty());  // a section without a ring
            if (shape != ShaftShape::Circular) {
                EXPECT_EQ(g_ConstructionSteps[1].name, stepName);
                EXPECT_EQ(g_StrutsInPlan, 4);
                EXPECT_EQ(g_WaleMaxStack, waleMaxStack);
                EXPECT_EQ(g_StrutMaxStack, strutMaxStack);
                EXPECT_EQ(g_WaleCounts[1], 3);
            } else {
                EXPECT_EQ(g_StrutDepthCount, 1);  // not in a circular file: reset value
            }
            // Distinct values fail the recalculation's checks: the open marks the stored results
            // as not valid. Everything else the file holds comes back bit for bit: with the
            // result flags put back, saving again gives the same bytes.
            EXPECT_EQ(std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages), std::vector<int>(kResultStages, 0));
            std::copy(resultsValid.begin(), resultsValid.end(), g_ResultsValid);
            EXPECT_EQ(SaveProject(other, sandbox), saved);
        }
    }
}

TEST(ProjectFile, SpecialDesignIsStoredInTheShaftCode)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    g_ShaftShape = ShaftShape::Rectangular;
    doc.m_bSpecialDesign = 1;
    std::string bytes = SaveProject(doc, sandbox);
    EXPECT_EQ(Hex(bytes.substr(142, 4)), "84 00 00 00");  // 132 = 130 + rectangular
    CZelkoDoc other;
    ASSERT_TRUE(LoadProject(other, sandbox, bytes));
    EXPECT_EQ(other.m_bSpecialDesign, 1);
    EXPECT_EQ(g_ShaftShape, ShaftShape::Rectangular);
}

namespace {

// The model as the file sees it, plus the document members: equal before and after a refused
// read when nothing was touched.
std::string Snapshot(CZelkoDoc& doc, const Sandbox& sandbox)
{
    CString path = sandbox.File("snapshot.zkr");
    EXPECT_TRUE(doc.OnSaveDocument(path));
    std::string bytes = ReadFileBytes(path);
    bytes += "|" + std::to_string(doc.m_bSpecialSections) + std::to_string(doc.m_nLegacyUnit);
    return bytes;
}

}  // namespace

TEST(ProjectFile, TruncatedFileIsRefusedAndTheModelStaysAsItWas)
{
    Sandbox sandbox;
    CZelkoDoc source;
    BuildEveryFieldDistinctProject(source, ShaftShape::Rectangular, UnitSystem::SI);
    std::string full = SaveProject(source, sandbox);

    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::Conventional);
    g_ProjectName = "開いている物件";
    const std::string before = Snapshot(doc, sandbox);
    for (size_t cut = 0; cut < full.size(); cut += (cut < 200 ? 1 : 97)) {
        sandbox.ClearMessages();
        EXPECT_FALSE(LoadProject(doc, sandbox, full.substr(0, cut))) << "cut at " << cut;
        ASSERT_EQ(sandbox.Messages().size(), 1u) << "cut at " << cut;
        ASSERT_EQ(Snapshot(doc, sandbox), before) << "cut at " << cut;
    }
    EXPECT_EQ(g_ProjectName, CString("開いている物件"));
    // The last byte missing is refused too, the whole file is not.
    EXPECT_FALSE(LoadProject(doc, sandbox, full.substr(0, full.size() - 1)));
    EXPECT_TRUE(LoadProject(doc, sandbox, full));
    // A read refused after that puts back the project just read, not one from before it.
    const std::string read = Snapshot(doc, sandbox);
    ASSERT_NE(read, before);
    EXPECT_FALSE(LoadProject(doc, sandbox, full.substr(0, full.size() / 2)));
    EXPECT_EQ(Snapshot(doc, sandbox), read);
}

TEST(ProjectFile, CountBeyondItsTableIsRefused)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    std::string bytes = SaveProject(doc, sandbox);
    // The soil section of a new circular project starts at byte 190 with the layer count.
    ASSERT_EQ(Hex(bytes.substr(190, 4)), "00 00 00 00");
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::SI);
    const std::string before = Snapshot(doc, sandbox);
    for (int count : {11, -1, 0x7FFFFFFF}) {
        std::string bad = bytes;
        model_testing::Bytes patch;
        patch.Int(count);
        bad.replace(190, 4, patch.Data());
        sandbox.ClearMessages();
        EXPECT_FALSE(LoadProject(doc, sandbox, bad)) << count;
        ASSERT_EQ(sandbox.Messages().size(), 1u);
        EXPECT_NE(sandbox.Messages()[0].Find("ファイルの形式が正しくありません。"), -1);
        EXPECT_EQ(Snapshot(doc, sandbox), before) << count;
    }
}

TEST(ProjectFile, NonFiniteBeamDistanceIsRefused)
{
    // A rectangular shaft's beam distance is stored with the outer-frame results; the
    // recalculation takes it as a length whenever it is not 0.
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Rectangular, UnitSystem::SI);
    const double marker = 1.234567890123;
    g_VerticalBeamSpacing = marker;
    std::string bytes = SaveProject(doc, sandbox);
    const std::string stored(reinterpret_cast<const char*>(&marker), sizeof marker);
    const size_t at = bytes.find(stored);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(stored, at + 1), std::string::npos);
    EXPECT_TRUE(LoadProject(doc, sandbox, bytes));
    EXPECT_EQ(g_VerticalBeamSpacing, marker);

    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::SI);
    const std::string before = Snapshot(doc, sandbox);
    for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        std::string bad = bytes;
        bad.replace(at, sizeof value, std::string(reinterpret_cast<const char*>(&value), sizeof value));
        sandbox.ClearMessages();
        EXPECT_FALSE(LoadProject(doc, sandbox, bad)) << value;
        ASSERT_EQ(sandbox.Messages().size(), 1u);
        EXPECT_NE(sandbox.Messages()[0].Find("ファイルの形式が正しくありません。"), -1);
        EXPECT_EQ(Snapshot(doc, sandbox), before) << value;
    }
}

TEST(ProjectFile, FailedSaveLeavesTheEarlierFileWhole)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::SI);
    CString path = sandbox.File("project.zkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string earlier = ReadFileBytes(path);

    // A model whose table count is broken cannot be written; the writer stops part way.
    g_ProjectName = "変更後";
    g_StrutsInPlan = 9;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    ASSERT_EQ(sandbox.Messages().size(), 1u);
    EXPECT_EQ(sandbox.Messages()[0].Find(path), 0);  // names the project file
    EXPECT_EQ(ReadFileBytes(path), earlier);
    // Nothing half-written is left beside it either.
    CFileFind finder;
    int files = 0;
    for (BOOL more = finder.FindFile(sandbox.Folder().Path() + "*"); more;) {
        more = finder.FindNextFile();
        if (!finder.IsDots())
            ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(ProjectFile, SaveIntoAMissingFolderFailsWithAMessage)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    EXPECT_FALSE(doc.OnSaveDocument(sandbox.File("no-such-folder/project.zkr")));
    EXPECT_EQ(sandbox.Messages().size(), 1u);
}

namespace {

// A value of a page, set in a project to a marker its page accepts (found once in the file), then
// stored as other values. A value the recalculation checks opens as stored, whatever it is: the
// recalculation names its page. A value a later stage uses as a scale, a count or a divisor
// before any check refuses the file beyond its page's range. Numbers that are not finite refuse
// it everywhere.
struct StoredValueCase {
    const char* what;
    int shape;
    void (*set)(double marker);
    double marker;
    std::vector<double> refused;
    std::vector<double> opened;
};

const double kNaN = std::nan("");
const double kInf = HUGE_VAL;

const StoredValueCase kStoredValues[] = {
    {"drawing scale", ShaftShape::Rectangular, [](double v) { g_ShapeDxfScale = v; }, 998.765, {1e308, 1e6, 999.5, -1, kNaN},
     {0, 999}},
    {"drawn concrete thickness", ShaftShape::Oval, [](double v) { g_LevellingConcreteThickness = v; }, 987.654,
     {1e300, 1000, -5}, {0}},
    {"limit-depth pitch", ShaftShape::Circular,
     [](double v) {
         g_LimitDepthRows[0].ringSection = 1;
         g_LimitDepthRows[0].ringPitch = v;
     },
     2.87654321, {kNaN, kInf}, {2147483648.0, 4.001, 4.5, -1, 0, 0.001, 4.0}},
    {"pitch candidate", ShaftShape::Circular, [](double v) { g_AutoPitchCandidates[0] = v; }, 3.5123, {-kInf},
     {0.49, 1e9, 1.2, -3, 0.5}},
    {"ring pitch", ShaftShape::Rectangular, [](double v) { g_OuterFrames[0].ringPitch = v; }, 3.87654321, {kInf},
     {4294967296.0, 1e9, 4.5, -0.5, 1e-300}},
    {"strut spacing", ShaftShape::Oval, [](double v) { g_StrutSpacings[1] = v; }, 12.3456789, {kNaN}, {1e9, -1, 100}},
    {"strut eccentricity", ShaftShape::Oval, [](double v) { g_StrutEccentricity = v; }, -4.87654321, {-kInf},
     {-5.5, 1e6}},
    {"shaft depth", ShaftShape::Circular, [](double v) { g_DesignConditions.shaftDepth = v; }, 45.6789123, {kNaN},
     {0.25, 1e7}},
    {"friction angle", ShaftShape::Oval, [](double v) { g_SoilLayers[1].frictionAngle = v; }, 33.3456789, {kInf},
     {90, -1}},
    {"levelling-concrete reduction", ShaftShape::Oval, [](double v) { g_LevellingConcrete[1] = v; }, 0.87654321, {kNaN},
     {1.5, -1}},
    {"top depth", ShaftShape::Rectangular, [](double v) { g_DesignConditions.topDepth = v; }, -9.87654321, {kNaN},
     {-10, 1e300}},
};

// The open project and the document, to compare before and after a refused read.
std::string OpenProjectState(CZelkoDoc& doc, const Sandbox& sandbox)
{
    return Snapshot(doc, sandbox) + static_cast<LPCTSTR>(g_ProjectName);
}

}  // namespace

TEST(ProjectFile, StoredValueOpensAsStoredOrIsRefused)
{
    for (const StoredValueCase& c : kStoredValues) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        CZelkoDoc doc;
        BuildEveryFieldDistinctProject(doc, c.shape, UnitSystem::SI);
        c.set(c.marker);
        const std::vector<int> resultsValid(g_ResultsValid, g_ResultsValid + kResultStages);
        const std::string bytes = SaveProject(doc, sandbox);
        const std::string stored(reinterpret_cast<const char*>(&c.marker), sizeof c.marker);
        const size_t at = bytes.find(stored);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(stored, at + 1), std::string::npos);
        EXPECT_TRUE(LoadProject(doc, sandbox, bytes));

        for (double value : c.opened) {
            std::string good = bytes;
            good.replace(at, sizeof value, std::string(reinterpret_cast<const char*>(&value), sizeof value));
            sandbox.ClearMessages();
            ASSERT_TRUE(LoadProject(doc, sandbox, good)) << value;
            EXPECT_TRUE(sandbox.MessagesButResultsSetAside().empty()) << value;
            // The value as stored: with the result flags the file held (a project whose every
            // field is distinct fails the recalculation's checks, so the open clears them), the
            // project saves byte for byte.
            EXPECT_EQ(std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages), std::vector<int>(kResultStages, 0));
            std::copy(resultsValid.begin(), resultsValid.end(), g_ResultsValid);
            EXPECT_EQ(SaveProject(doc, sandbox), good) << value;
        }

        BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::Conventional);
        g_ProjectName = "開いている物件";
        const std::string before = OpenProjectState(doc, sandbox);
        for (double value : c.refused) {
            std::string bad = bytes;
            bad.replace(at, sizeof value, std::string(reinterpret_cast<const char*>(&value), sizeof value));
            sandbox.ClearMessages();
            EXPECT_FALSE(LoadProject(doc, sandbox, bad)) << value;
            ASSERT_EQ(sandbox.Messages().size(), 1u) << value;
            EXPECT_NE(sandbox.Messages()[0].Find("ファイルの形式が正しくありません。"), -1);
            EXPECT_EQ(OpenProjectState(doc, sandbox), before) << value;
        }
    }
}

TEST(ProjectFile, HeaderChoiceOrCountNoPageAcceptsIsRefused)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    g_ShaftShape = ShaftShape::Rectangular;
    const std::string bytes = SaveProject(doc, sandbox);
    // The header options (StartsWithTagRevisionUnitAndHeaderOptions): the levelling-concrete
    // mode at 25, the corner-hole choice at 53 and the first corner-hole count at 57, the
    // first report item at 73 and the first report step at 97.
    struct Case {
        const char* what;
        size_t at;
        std::vector<int> accepted, refused;
    } const cases[] = {
        {"levelling-concrete mode", 25, {0, 1}, {2147483647, -1, 2}},
        {"corner-hole choice", 53, {0, 1}, {2, -1}},
        {"corner-hole count", 57, {0, 10, 99}, {INT_MIN, INT_MAX, 1000000, -1, 100}},
        {"report item", 73, {0, 1}, {2, -1}},
        {"report step", 97, {0, 1}, {2, INT_MIN}},
    };
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::SI);
    const std::string before = Snapshot(doc, sandbox);
    for (const Case& c : cases) {
        for (int value : c.refused) {
            std::string bad = bytes;
            bad.replace(c.at, 4, model_testing::Bytes().Int(value).Data());
            sandbox.ClearMessages();
            EXPECT_FALSE(LoadProject(doc, sandbox, bad)) << c.what << " " << value;
            ASSERT_EQ(sandbox.Messages().size(), 1u);
            EXPECT_EQ(Snapshot(doc, sandbox), before) << c.what << " " << value;
        }
    }
    for (const Case& c : cases) {
        for (int value : c.accepted) {
            std::string good = bytes;
            good.replace(c.at, 4, model_testing::Bytes().Int(value).Data());
            EXPECT_TRUE(LoadProject(doc, sandbox, good)) << c.what << " " << value;
        }
    }
}

TEST(ProjectFile, NameCutInsideItsLastCharacterIsReadWithoutTheBrokenByte)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Oval, UnitSystem::SI);
    // "立坑" and the lead byte of "Ａ" (82 60) without its trail byte.
    g_ProjectName = CString("\x97\xA7\x8D\x42\x82", 5);
    g_ConstructionSteps[1].name = CString("S\x82", 2);
    const std::string bytes = SaveProject(doc, sandbox);
    ASSERT_TRUE(LoadProject(doc, sandbox, bytes));
    EXPECT_EQ(g_ProjectName, CString("\x97\xA7\x8D\x42"));
    EXPECT_EQ(g_ConstructionSteps[1].name, CString("S"));
    // The same lead byte before a NUL, which ends the text wherever it is read.
    g_ProjectName = CString("\x97\xA7\x8D\x42\x82\0", 6);
    g_ConstructionSteps[1].name = CString("S\0T", 3);
    ASSERT_TRUE(LoadProject(doc, sandbox, SaveProject(doc, sandbox)));
    EXPECT_EQ(g_ProjectName, CString("\x97\xA7\x8D\x42"));
    EXPECT_EQ(g_ConstructionSteps[1].name, CString("S"));
    // A whole double-byte character at the end, and a trail byte that is a plain letter, stay.
    g_ProjectName = CString("\x97\xA7\x8D\x42\x82\x60", 6);
    ASSERT_TRUE(LoadProject(doc, sandbox, SaveProject(doc, sandbox)));
    EXPECT_EQ(g_ProjectName, CString("\x97\xA7\x8D\x42\x82\x60", 6));
}
