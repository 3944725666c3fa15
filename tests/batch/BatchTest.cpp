// zelkora_batch end to end: each fixture project (one per shape, both unit systems) is
// recalculated and gives the A1 and A4 drawings and its report folder, and every DXF written
// passes the ezdxf audit; a project holding inputs only gives the same report; an unreadable
// project and an invalid input page end non-zero with their messages and write nothing. The
// fixtures themselves hold what the program stores when it saves a recalculated project. Projects
// handed to the team, each holding a value its page refuses, open and stop at that page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "framework/core/FileFind.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/TestSupport.h"

using testing_support::BuildCircularProject;

using testing_support::TempFolder;

namespace {

struct BatchRun {
    int status = -1;
    std::string output;  // but the open's word that stored results were set aside
};

// The open's word that stored results were set aside (its own tests hold it): a run recalculates
// them at once, and what these cases hold is what the run says after it.
bool SaysResultsSetAside(const std::string& utf8Line) { return utf8Line.find(u8"以降の計算結果は") != std::string::npos; }

std::vector<CString> ShownButResultsSetAside(const testing_support::MessageBoxRecorder& boxes)
{
    std::vector<CString> shown;
    for (const CString& text : boxes.Shown())
        if (!SaysResultsSetAside(text.ToUtf8())) shown.push_back(text);
    return shown;
}

BatchRun RunBatch(const CString& project, const CString& out)
{
    std::string p, o;
    AfxPathToOs(project, p);
    AfxPathToOs(out, o);
    BatchRun run;
    FILE* pipe = popen(("'" ZELKORA_BATCH "' '" + p + "' '" + o + "' 2>&1").c_str(), "r");
    char buffer[4096];
    size_t n;
    std::string output;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    int rc = pclose(pipe);
    for (size_t at = 0; at < output.size();) {
        const size_t end = std::min(output.find('\n', at), output.size() - 1) + 1;
        const std::string line = output.substr(at, end - at);
        if (!SaysResultsSetAside(line)) run.output += line;
        at = end;
    }
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return run;
}

// The DXF files of a folder (`pattern`) added to `files`; the folder holds at least one.
void AddDxfFiles(const CString& pattern, std::vector<CString>& files)
{
    CFileFind find;
    int found = 0;
    for (BOOL more = find.FindFile(pattern); more; ++found) {
        more = find.FindNextFile();
        files.push_back(find.GetFilePath());
    }
    EXPECT_GT(found, 0) << pattern.ToUtf8();
}

// Every file of `files` passes the audit; one interpreter reads them all.
void ExpectDxfFilesPass(const std::vector<CString>& files)
{
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(files);
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(summaries[i].status, 0) << files[i].ToUtf8() << "\n" << summaries[i].output.substr(0, 400);
}

const char* const kProjects[] = {"circular", "oval_beams", "oval_free", "rectangular_rings", "rectangular_beams"};

CString Fixture(const std::string& name) { return CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name.c_str(); }
CString Damaged(const std::string& name) { return CString(ZELKORA_SOURCE_DIR "/tests/batch/damaged/") + name.c_str(); }
// The damaged projects the fuzz corpus replays live once, there.
CString CorpusProject(const std::string& name)
{
    return CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/project/") + name.c_str();
}

}  // namespace

TEST(Batch, TheFixturesHoldTheDerivedValuesAsTheProgramSavesThem)
{
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    for (const char* project : kProjects) {
        for (const char* extension : {".zkr", ".zkq"}) {
            const std::string name = std::string(project) + extension;
            SCOPED_TRACE(name);
            ASSERT_TRUE(doc.OnOpenDocument(Fixture(name)));
            EXPECT_TRUE(doc.AreResultsComplete());
            ASSERT_GT(g_OuterFrameCount, 0);
            // Each section starts where the one above ends and is as long as it reaches.
            for (int i = 0; i < g_OuterFrameCount; ++i) {
                const OuterFrame& f = g_OuterFrames[i];
                EXPECT_DOUBLE_EQ(f.zTop, i == 0 ? g_DesignConditions.topDepth : g_OuterFrames[i - 1].zBottom) << i;
                EXPECT_GT(f.length, 0.0) << i;
                EXPECT_NEAR(f.length, f.zBottom - f.zTop, 1e-9) << i;
            }
        }
    }
    // The one file that holds inputs only.
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("circular_inputs.zkr")));
    EXPECT_FALSE(doc.AreResultsComplete());
    for (int i = 0; i < g_OuterFrameCount; ++i) EXPECT_EQ(g_OuterFrames[i].length, 0.0) << i;
    EXPECT_TRUE(ShownButResultsSetAside(boxes).empty());
}

TEST(Batch, AProjectOfInputsOnlyGivesTheReportOfTheRecalculatedOne)
{
    // Both under one name, which the report prints.
    TempFolder folder;
    ASSERT_TRUE(AfxCreateFolder(folder.File("inputs")) && AfxCreateFolder(folder.File("complete")));
    ASSERT_TRUE(AfxCopyFile(Fixture("circular_inputs.zkr"), folder.File("inputs/circular.zkr"), TRUE));
    ASSERT_TRUE(AfxCopyFile(Fixture("circular.zkr"), folder.File("complete/circular.zkr"), TRUE));
    const BatchRun inputs = RunBatch(folder.File("inputs/circular.zkr"), folder.File("inputs"));
    ASSERT_EQ(inputs.status, 0) << inputs.output;
    const BatchRun complete = RunBatch(folder.File("complete/circular.zkr"), folder.File("complete"));
    ASSERT_EQ(complete.status, 0) << complete.output;
    const std::string report = testing_support::ReadFileBytes(folder.File("complete/report/ZELKOSI.OUT"));
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(testing_support::ReadFileBytes(folder.File("inputs/report/ZELKOSI.OUT")), report);
}

TEST(Batch, EveryShapeInBothUnitSystemsGivesItsDrawingsAndReport)
{
    // The figures each report holds: the fixed ones, and the frame's but for a circular shaft.
    const std::vector<const char*> fixedFigures = {"keijyo.dxf", "Doatuzu.dxf", "Tugite.dxf", "beam.dxf"};
    const std::vector<const char*> frameFigures[] = {{}, {"ZuMageA.dxf"}, {"ZuMageA.dxf"}, {"ZuMageAK.dxf"}, {"ZuMageAK.dxf"}};
    TempFolder folder;
    std::vector<CString> drawings;
    for (int i = 0; i < 5; ++i) {
        for (const char* extension : {".zkr", ".zkq"}) {
            const std::string name = std::string(kProjects[i]) + extension;
            const CString project = Fixture(name);
            const CString out = folder.File(CString(name.c_str()) + ".out");
            BatchRun run = RunBatch(project, out);
            EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
            EXPECT_EQ(run.output, "") << name;
            const CString report = out + "/report/";
            const bool si = std::string(extension) == ".zkr";
            EXPECT_TRUE(AfxFileExists(report + (si ? "ZELKOSI.OUT" : "ZELKOMKS.OUT"))) << name;
            for (const auto* figures : {&fixedFigures, &frameFigures[i]})
                for (const char* figure : *figures) EXPECT_TRUE(AfxFileExists(report + figure)) << name << " " << figure;
            EXPECT_TRUE(AfxFileExists(out + "/A1.dxf")) << name;
            AddDxfFiles(out + "/*.dxf", drawings);
            AddDxfFiles(report + "*.dxf", drawings);
        }
    }
    ExpectDxfFilesPass(drawings);
}

TEST(Batch, AProjectThatCannotBeReadEndsWithItsMessage)
{
    TempFolder folder;
    testing_support::WriteFileBytes(folder.File("broken.zkr"), "not a project");
    BatchRun run = RunBatch(folder.File("broken.zkr"), folder.File("out"));
    EXPECT_EQ(run.status, 1);
    // The reader's message names the file.
    EXPECT_NE(run.output.find("broken.zkr"), std::string::npos) << run.output;
    EXPECT_FALSE(AfxFolderExists(folder.File("out")));
}

TEST(Batch, AnInvalidPageStopsTheRunWithItsMessage)
{
    // A circular shaft whose outer frame has no section: the recalculation stops at that page.
    testing_support::MessageBoxRecorder boxes;
    TempFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    BuildCircularProject();
    g_OuterFrameCount = 0;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("shaft.zkr")));
    BatchRun run = RunBatch(folder.File("shaft.zkr"), folder.File("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(u8"ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。"), std::string::npos) << run.output;
    EXPECT_FALSE(AfxFolderExists(folder.File("out")));
}

TEST(Batch, DrawingsLabelAWaleOnlyWhereWalesStand)
{
    // Both fixtures keep a wale member on every level, the oval one with wales not used, the
    // rectangular one as a rectangular shaft never has wales: their drawings label only the
    // struts. The oval one with its wales used labels both.
    testing_support::MessageBoxRecorder boxes;
    TempFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("oval_beams.zkr")));
    ASSERT_EQ(g_NoWales, 1);
    g_NoWales = 0;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("oval_wales.zkr")));
    const struct {
        CString project;
        bool wales;
    } cases[] = {
        {Fixture("oval_beams.zkr"), false},
        {Fixture("rectangular_beams.zkr"), false},
        {folder.File("oval_wales.zkr"), true},
    };
    const std::string wale = CString("腹起:").Bytes(), strut = CString("切梁:").Bytes();
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project.ToUtf8());
        CString out;
        out.Format("out%d", ++run);
        out = folder.File(out);
        const BatchRun batch = RunBatch(c.project, out);
        ASSERT_EQ(batch.status, 0) << batch.output;
        for (const char* sheet : {"/A1.dxf", "/A4.dxf"}) {
            const std::string dxf = testing_support::ReadFileBytes(out + sheet);
            EXPECT_EQ(dxf.find(wale) != std::string::npos, c.wales) << sheet;
            EXPECT_NE(dxf.find(strut), std::string::npos) << sheet;
        }
    }
}

TEST(Batch, StoredCorrectionsAreHeldAgainstTheComputedSegmentsAtOpenAndInTheRecalculation)
{
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    // circular.zkr (its soil layers compute three segments: 0-3, 3-6 and 6-12 m, every result
    // valid) with the corrected earth pressure switched on and the segments as each case stores
    // them, saved by the document.
    auto corrected = [&](LPCTSTR name, const std::function<void()>& segments) {
        EXPECT_TRUE(doc.OnOpenDocument(Fixture("circular.zkr")));
        EXPECT_TRUE(doc.AreResultsComplete());
        EXPECT_EQ(g_EarthPressureCount, 3);
        g_UseCorrectedPressure = 1;
        segments();
        EXPECT_TRUE(doc.OnSaveDocument(folder.File(name)));
        return folder.File(name);
    };
    const struct {
        CString project;
        bool fits;
    } cases[] = {
        // Damaged projects (damaged/PROVENANCE.md): no adopted segment (and no valid result), one
        // of three, one ending at 50 m where the computed one ends at 3 m, one starting at −1e308 m.
        {Damaged("project-corrected-pressure-no-rows.zkr"), false},
        {Damaged("project-corrected-pressure-fewer-rows.zkr"), false},
        {Damaged("project-corrected-pressure-depth-50.zkr"), false},
        {Damaged("project-corrected-pressure-ztop-minus-1e308.zkr"), false},
        // No adopted segment beside valid results.
        {corrected("no-segment.zkr",
                   [] {
                       g_EarthPressureCount = 0;
                       std::fill(std::begin(g_AdoptedEarthPressures), std::end(g_AdoptedEarthPressures), PressureSegment{});
                   }),
         false},
        // A boundary two millimetres deeper than the computed one.
        {corrected("two-millimetres.zkr",
                   [] {
                       g_AdoptedEarthPressures[1].zBottom += 0.002;
                       g_AdoptedEarthPressures[2].zTop += 0.002;
                   }),
         false},
        // A correction on a segment within the millimetre of the computed one.
        {corrected("fitting.zkr",
                   [] {
                       g_AdoptedEarthPressures[1].zBottom += 0.0009;
                       g_AdoptedEarthPressures[1].pBottom = 45.0;
                   }),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project.ToUtf8());
        const size_t shown = ShownButResultsSetAside(boxes).size();
        ASSERT_TRUE(doc.OnOpenDocument(c.project));
        // Silently, with the inputs and the corrections as stored.
        EXPECT_EQ(ShownButResultsSetAside(boxes).size(), shown);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(g_UseCorrectedPressure, 1);
        // A correction that stands on its segment is kept, but the pressures stored beside it
        // were computed before it was made: no stored result holds until the recalculation.
        for (int stage = 0; stage < kResultStages; ++stage) EXPECT_EQ(g_ResultsValid[stage], 0) << stage;

        TempFolder runFolder;
        const CString out = runFolder.File("out");
        const BatchRun batch = RunBatch(c.project, out);
        if (c.fits) {
            EXPECT_EQ(batch.status, 0) << batch.output;
            EXPECT_EQ(batch.output, "");
            EXPECT_TRUE(AfxFileExists(out + "/report/ZELKOSI.OUT"));
            continue;
        }
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.output, u8"土圧強度の分布が変わった為、深度の合わなくなった修正値は計算値に置き換えました。 "
                              u8"[土圧強度の確認・修正] で確認してください。\n"
                              u8"[条件][土圧強度の修正] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
        EXPECT_FALSE(AfxFolderExists(out));
    }
}

TEST(Batch, BeamCountsTheShapesPageDoesNotListAreRefusedAsDamaged)
{
    // Damaged projects (fuzz/corpus/PROVENANCE.md): a rectangular shaft on 3 and on 6 vertical
    // beams per side, an oval one on 1. Each ends with the reader's message naming the file;
    // nothing is drawn, computed or written from the count.
    for (const char* name : {"project-rect-beams-per-side-3.zkq", "project-rect-beams-per-side-6.zkq",
                             "project-oval-beams-per-side-1.zkr"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const BatchRun run = RunBatch(CorpusProject(name), folder.File("out"));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(u8"ファイルの形式が正しくありません。"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(name), std::string::npos) << run.output;
        for (const char* bad : {"nan", "inf"}) EXPECT_EQ(run.output.find(bad), std::string::npos) << run.output;
        EXPECT_FALSE(AfxFolderExists(folder.File("out")));
    }
}

TEST(Batch, SpansSpacingsAndStrutsOfNothingStopAtTheirPage)
{
    // Damaged projects (damaged/PROVENANCE.md) and variants of the fixtures with other
    // dimensions, counts, sections and units, saved by the document: each holds a value its page
    // refuses because the calculation would divide by nothing or lay a member along a negative
    // length. Each opens with no valid result and stops the run at that page; nothing is written.
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    auto variant = [&](const char* fixture, LPCTSTR name, const std::function<void()>& change) {
        EXPECT_TRUE(doc.OnOpenDocument(Fixture(fixture)));
        change();
        EXPECT_TRUE(doc.OnSaveDocument(folder.File(name)));
        return folder.File(name);
    };
    // The largest section of the steel catalogue.
    auto largest = [] {
        int best = 0;
        for (int k = 1; k < g_SteelSectionCount; ++k)
            if (g_SteelSections[k].height > g_SteelSections[best].height) best = k;
        return best;
    };
    const struct {
        CString project;
        const char* page;
    } cases[] = {
        {CorpusProject("project-rect-two-beams-at-half-length.zkr"), u8"外枠"},
        {CorpusProject("project-rect-two-beams-at-half-length.zkq"), u8"外枠"},
        {CorpusProject("project-oval-length-equals-width-2-beams.zkr"), u8"外枠"},
        {CorpusProject("project-oval-length-equals-width-14-beams.zkr"), u8"外枠"},
        {CorpusProject("project-oval-wale-length-zero.zkr"), u8"腹起し"},
        {CorpusProject("project-oval-narrow-strut-negative-length.zkr"), u8"切梁"},
        {CorpusProject("project-rect-joint-plate-no-net-width.zkr"), u8"補強材継手部"},
        // Two beams at half a longer side, and left there when the long side was lowered.
        {variant("rectangular_beams.zkr", "rect-5m-two-beams-at-2.5.zkr",
                 [] {
                     g_DesignConditions.longSide = 5.0;
                     g_VerticalBeamsPerSide = 2;
                     g_VerticalBeamSpacing = 2.5;
                 }),
         u8"外枠"},
        {variant("rectangular_beams.zkq", "rect-lowered-to-6m.zkq",
                 [] {
                     g_DesignConditions.longSide = 6.0;
                     g_VerticalBeamsPerSide = 2;
                     g_VerticalBeamSpacing = 3.0;
                 }),
         u8"外枠"},
        // An oval of L = B on five beams, in conventional units.
        {variant("oval_beams.zkq", "oval-square-5-beams.zkq",
                 [] {
                     g_DesignConditions.longSide = g_DesignConditions.shortSide;
                     g_VerticalBeamsPerSide = 5;
                 }),
         u8"外枠"},
        // A total of zero with the beams in the straight part (their flange taken off), and a
        // negative one with four struts in plan whose spacings still add up.
        {variant("oval_beams.zkr", "oval-zero-total-straight-part.zkr",
                 [] {
                     const DesignConditions& dc = g_DesignConditions;
                     g_NoWales = 0;
                     g_StrutsInPlan = 2;
                     std::fill(std::begin(g_StrutSpacings), std::end(g_StrutSpacings), 0.0);
                     g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
                     g_StrutEccentricity =
                         -(dc.longSide - dc.shortSide - 0.001 * g_SteelSections[g_VerticalBeamSection].width) / 2;
                 }),
         u8"腹起し"},
        // A strut with no room: the largest section as every wale across a short side of 1.2 m.
        {variant("oval_beams.zkq", "oval-largest-wales-narrow.zkq",
                 [&] {
                     g_NoWales = 0;
                     g_DesignConditions.shortSide = 1.2;
                     for (int i = 0; i < g_StrutLevelCount; ++i) g_StrutLevels[i].waleSection = largest();
                 }),
         u8"切梁"},
        // A plate of no net width in the second section, in centimetres.
        {variant("rectangular_rings.zkq", "rings-plate-3.6-holes-1.8.zkq",
                 [] {
                     g_JointPlates[1].width = 3.6;
                     g_JointPlates[1].holeDiameter = 1.8;
                 }),
         u8"補強材継手部"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project.ToUtf8());
        const size_t shown = ShownButResultsSetAside(boxes).size();
        ASSERT_TRUE(doc.OnOpenDocument(c.project));
        EXPECT_EQ(ShownButResultsSetAside(boxes).size(), shown);
        EXPECT_FALSE(doc.AreResultsComplete());
        CString out;
        out.Format("out%d", ++run);
        out = folder.File(out);
        const BatchRun batch = RunBatch(c.project, out);
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.output, std::string(u8"[条件][") + c.page + u8"] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
        EXPECT_FALSE(AfxFolderExists(out));
    }
}

TEST(Batch, BeamsMovedInBeforeTheLongSideIsLoweredStillReport)
{
    // The other half of the lowered route: two beams at 3 m on a long side of 9 m report.
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("rectangular_beams.zkq")));
    g_DesignConditions.longSide = 9.0;
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSpacing = 3.0;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("rect-9m.zkq")));
    const CString out = folder.File("out");
    const BatchRun batch = RunBatch(folder.File("rect-9m.zkq"), out);
    EXPECT_EQ(batch.status, 0) << batch.output;
    EXPECT_EQ(batch.output, "");
    const std::string report = testing_support::ReadFileBytes(out + "/report/ZELKOMKS.OUT");
    EXPECT_FALSE(report.empty());
    for (const char* bad : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(report.find(bad), std::string::npos) << bad;
}

TEST(Batch, ARectangularShaftFiftyMetresLongGivesItsDrawingsAndReport)
{
    // The long side the design-conditions page admits up to 99.999 m; the joint positions of its
    // rings work with discriminants (m²) beyond int in millimetres.
    TempFolder folder;
    const CString out = folder.File("out");
    const BatchRun run = RunBatch(Damaged("project-rect-rings-longside-50.zkr"), out);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    const std::string report = testing_support::ReadFileBytes(out + "/report/ZELKOSI.OUT");
    EXPECT_FALSE(report.empty());
    for (const char* bad : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(report.find(bad), std::string::npos) << bad;
    // The joints of the first section (p 41 kN/m², |M_B| 8059.917 kN·m/m) on the long side:
    // x = 25 − √(625 − 2 · 8059.917 / 41) = 9.7739 m, moved onto the bolt holes
    // (9773.9 − 33) / 157 = 62.04 → 62 · 157 + 33 = 9767 mm. On the short side no root: the
    // discriminant 61.5² − 4 · 20.5 · 8059.917 < 0 (of the second section, −2.3e9 in
    // millimetres, beyond int), and the joint goes to mid-span.
    EXPECT_NE(report.find("ｘ_{0} ＝ 9773.9 (mm)"), std::string::npos);
    EXPECT_NE(report.find("(62.0×157)＋33 ＝ 9767.0 (mm)"), std::string::npos);
    EXPECT_NE(report.find("ｘ_{o} ＝ @frac{3000.0}{2} ＝ 1500.0 (mm)"), std::string::npos);
    std::vector<CString> drawings;
    AddDxfFiles(out + "/*.dxf", drawings);
    AddDxfFiles(out + "/report/*.dxf", drawings);
    ExpectDxfFilesPass(drawings);
}

TEST(Batch, HandedProjectsWithValuesTheirPageRefusesOpenAndStopAtThatPage)
{
    // The files and what each must do, as their cases.json says (PROVENANCE.md): none is refused
    // at open; a value a check of the recalculation refuses stops the run with that page's
    // message, values no check of the project reads give the report and the drawings.
    const struct {
        const char* file;
        const char* page;  // nullptr: the report and the drawings are written
    } cases[] = {
        {"atrest-friction-angles-unread.zkr", nullptr},
        {"coulomb-ks-unread.zkr", nullptr},
        {"levelling-slab-unread.zkr", nullptr},
        {"design-short-side-0.8.zkr", u8"設計条件"},
        {"design-modulus-150.zkr", u8"設計条件"},
        {"design-depth-120.zkr", u8"設計条件"},
        {"groundwater-top-120.zkr", u8"地下水位"},
        {"constant-depth-150.zkr", u8"土質条件"},
        {"layer-ks-negative.zkr", u8"土層"},
        {"layer-friction-50.zkr", u8"土層"},
        {"ring-pitch-0.0005.zkr", u8"外枠"},
        {"bolts-150.zkr", u8"補強材継手部"},
        {"strut-depth-negative.zkr", u8"切梁深度"},
        {"levelling-lambda-0.05.zkr", u8"均しｺﾝｸﾘｰﾄ"},
    };
    TempFolder folder;
    std::vector<CString> drawings;
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CString out;
        out.Format("out%d", ++run);
        out = folder.File(out);
        const BatchRun batch = RunBatch(Fixture(std::string("stored-out-of-range/") + c.file), out);
        if (!c.page) {
            EXPECT_EQ(batch.status, 0) << batch.output;
            EXPECT_EQ(batch.output, "");
            EXPECT_TRUE(AfxFileExists(out + "/A1.dxf") && AfxFileExists(out + "/A4.dxf"));
            EXPECT_TRUE(AfxFileExists(out + "/report/keijyo.dxf"));
            AddDxfFiles(out + "/*.dxf", drawings);
        } else {
            EXPECT_EQ(batch.status, 1);
            EXPECT_EQ(batch.output, std::string(u8"[条件][") + c.page + u8"] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
            EXPECT_FALSE(AfxFolderExists(out));
        }
    }
    ExpectDxfFilesPass(drawings);
    // Every file of the folder is one of the cases.
    CFileFind find;
    int files = 0;
    for (BOOL more = find.FindFile(Fixture("stored-out-of-range/*.zkr")); more; ++files) more = find.FindNextFile();
    EXPECT_EQ(files, static_cast<int>(std::size(cases)));
}

namespace {

// Every file written under a batch run's folder (the drawings and the report folder) holds no
// text of a number that is not one.
void ExpectEveryFileFinite(const CString& out)
{
    int files = 0;
    for (const CString& pattern : {out + "/*.*", out + "/report/*.*"}) {
        CFileFind find;
        for (BOOL more = find.FindFile(pattern); more;) {
            more = find.FindNextFile();
            if (find.IsDirectory() || find.IsDots()) continue;
            ++files;
            std::string text = testing_support::ReadFileBytes(find.GetFilePath());
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const char* bad : {"nan", "inf"})
                EXPECT_EQ(text.find(bad), std::string::npos) << find.GetFileName().ToUtf8() << " " << bad;
        }
    }
    EXPECT_GT(files, 3) << out.ToUtf8();
}

// One run of a damaged project through the batch, into out<run> of folder: the file `name`
// itself, or, with a change, the damaged `base` opened by the document, changed and saved as
// `name` there. The run ends well and silently and every file it writes holds finite numbers;
// *report is the report's text. The report's drawings are added to `figures`, where given, for
// the test to audit.
void RunDamagedVariant(CZelkoDoc& doc, TempFolder& folder, const char* base, const char* name,
                       const std::function<void()>& change, int run, std::string* report,
                       std::vector<CString>* figures = nullptr)
{
    CString project = Damaged(name);
    if (change) {
        ASSERT_TRUE(doc.OnOpenDocument(Damaged(base)));
        change();
        project = folder.File(name);
        ASSERT_TRUE(doc.OnSaveDocument(project));
    }
    CString out;
    out.Format("out%d", run);
    out = folder.File(out);
    const BatchRun batch = RunBatch(project, out);
    ASSERT_EQ(batch.status, 0) << batch.output;
    EXPECT_EQ(batch.output, "");
    ExpectEveryFileFinite(out);
    // The report's figures are drawn from the results; the shape drawings from the inputs.
    if (figures) AddDxfFiles(out + "/report/*.dxf", *figures);
    *report = testing_support::ReadFileBytes(out + "/report/ZELKOSI.OUT");
}

}  // namespace

TEST(Batch, SupportsSharingALevelAndAShaftWithoutPressureReportFiniteValues)
{
    // Damaged projects (damaged/PROVENANCE.md) and variants of the shared-level one: rows 0 and
    // 1 at 2 m, row 2 at 8.5 m, the levelling concrete (row 3) at the bottom, 12 m.
    testing_support::MessageBoxRecorder boxes;
    TempFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    auto moveRow = [](int row, double depth) {
        g_StrutDepths[row].depth = depth;
        if (g_StrutDepths[row].kind == SupportKind::Strut) g_StrutLevels[row].depth = depth;
    };
    const struct {
        const char* name;
        std::function<void()> change;  // nullptr: the handed file as it is
        const char* sharedNote;        // the note under the load table of step 1
    } cases[] = {
        {"project-struts-same-depth-open-a-step.zkr", nullptr, "注）支点 1・2 は同じ深度にあるため"},
        {"three-struts-at-2.zkr", [&] { moveRow(2, 2.0); }, "注）支点 1・2・3 は同じ深度にあるため"},
        {"strut-beside-the-levelling-concrete.zkr",
         [&] {
             moveRow(2, 12.0);
             g_ConstructionSteps[1].installed[2] = 0;
         },
         nullptr},
        {"two-struts-at-the-bottom.zkr",
         [&] {
             moveRow(1, 8.5);
             moveRow(2, 12.0);
             g_StrutDepths[3].kind = SupportKind::Strut;
             g_StrutLevels[3] = g_StrutLevels[2];
             g_StrutLevelCount = 4;
             g_ConstructionSteps[0].installed[1] = 0;
             g_ConstructionSteps[1].installed[2] = 0;
         },
         nullptr},
        {"project-oval-wales-no-earth-pressure.zkr", nullptr, nullptr},
    };
    int run = 0;
    std::vector<CString> figures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string report;
        ASSERT_NO_FATAL_FAILURE(RunDamagedVariant(doc, folder, "project-struts-same-depth-open-a-step.zkr", c.name,
                                                  c.change, ++run, &report, &figures));
        if (c.sharedNote) {
            // The supports at 2 m are each listed with the whole reaction of their level, which
            // a note says, and the span between two of them is 0 long and carries nothing.
            for (const char* row : {" 1@c; 23.000@c;×@c; 1.990630@c;   45.784@c;  125.410@c;",
                                    " 2@c; 23.000@c;×@c; 1.990630@c;   45.784@c;  125.410@c;",
                                    "1～2@c;    0.000@c; 0.000@c;"})
                if (run == 1) {
                    EXPECT_NE(report.find(CString(row).Bytes()), std::string::npos) << CString(row).ToUtf8();
                }
            EXPECT_NE(report.find(CString(c.sharedNote).Bytes()), std::string::npos);
        }
    }
    // Their figures, drawn from supports at one level and from loads of nothing, read cleanly.
    ExpectDxfFilesPass(figures);
    // Without pressure every wale load, moment and strut reaction is zero.
    const std::string report = testing_support::ReadFileBytes(folder.File("out5/report/ZELKOSI.OUT"));
    EXPECT_NE(report.find(CString(" 1@c;   0.0000×Ｐ@_{h}@c;    0.000@c;").Bytes()), std::string::npos);
    EXPECT_NE(report.find(CString("Ｍ@_{Lmax} ＝  0.000 (kN･m)").Bytes()), std::string::npos);

    // A step whose supports all share one level (both struts at its excavation depth) leaves
    // the beam one support there, as a single strut at that depth: the run stops at the
    // construction-step page.
    ASSERT_TRUE(doc.OnOpenDocument(Damaged("project-struts-same-depth-open-a-step.zkr")));
    g_ConstructionSteps[0].excavationDepth = 2.0;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("one-level.zkr")));
    const BatchRun oneLevel = RunBatch(folder.File("one-level.zkr"), folder.File("one-level"));
    EXPECT_EQ(oneLevel.status, 1);
    EXPECT_EQ(oneLevel.output, u8"[条件][施工ｽﾃｯﾌﾟ] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
    EXPECT_FALSE(AfxFolderExists(folder.File("one-level")));
}

TEST(Batch, AnAllowableCompressiveStressOfZeroFailsInFiniteWords)
{
    // The damaged long oval (damaged/PROVENANCE.md) and its variants, saved by the document: a
    // long side from where the liner plate's allowable compressive stress first rounds to 0.0
    // up to the page's bound, and a ring on every section (i 86 mm: the ring keeps an allowable
    // stress and fails on its number). Each writes its drawings and report; the plate's checks
    // fail and say why, and no file holds inf or nan.
    testing_support::MessageBoxRecorder boxes;
    TempFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    const struct {
        const char* name;
        std::function<void()> change;  // nullptr: the handed file as it is
    } cases[] = {
        {"project-oval-long-side-80.zkr", nullptr},
        {"long-side-79.zkr", [] { g_DesignConditions.longSide = 79.0; }},
        {"long-side-99.999.zkr", [] { g_DesignConditions.longSide = 99.999; }},
        {"rings.zkr",
         [] {
             for (int i = 0; i < g_OuterFrameCount; ++i) {
                 g_OuterFrames[i].ringSection = 0;
                 g_OuterFrames[i].ringPitch = 1.0;
             }
         }},
    };
    const std::string plate = CString("σ@_{LNa}＝0.0 であるから、軸力を負担できない。").Bytes();
    const std::string ring = CString("σ@_{HNa}＝0.0 であるから、軸力を負担できない。").Bytes();
    const std::string plateCell = CString("*σ@_{LNa}＝0.0").Bytes();
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string report;
        ASSERT_NO_FATAL_FAILURE(
            RunDamagedVariant(doc, folder, "project-oval-long-side-80.zkr", c.name, c.change, ++run, &report));
        EXPECT_NE(report.find(plate), std::string::npos);
        EXPECT_NE(report.find(plateCell), std::string::npos);
        EXPECT_EQ(report.find(ring), std::string::npos);
    }

    // The conventional twin keeps an allowable stress (its unit is ten times finer) and fails
    // on its number.
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("oval_beams.zkq")));
    g_DesignConditions.longSide = 80.0;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("conventional.zkq")));
    const CString out = folder.File("conventional");
    const BatchRun batch = RunBatch(folder.File("conventional.zkq"), out);
    ASSERT_EQ(batch.status, 0) << batch.output;
    EXPECT_EQ(batch.output, "");
    ExpectEveryFileFinite(out);
    const std::string report = testing_support::ReadFileBytes(out + "/report/ZELKOMKS.OUT");
    EXPECT_EQ(report.find(plate), std::string::npos);
    EXPECT_NE(report.find(CString("よって危険である。").Bytes()), std::string::npos);
}

TEST(Batch, MembersThatDoNotFitTheShaftStopAtTheirPage)
{
    // Projects (refused-by-page/PROVENANCE.md) that printed negative lengths: joints beyond the
    // corners of their sides, beams laid in the straight part on one another.
    const struct {
        const char* file;
        const char* page;
    } cases[] = {
        {"rect-joints-past-their-sides.zkr", u8"継手位置"},
        {"oval-straight-part-beams-on-one-another.zkr", u8"腹起し"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CString out = folder.File(c.file) + ".out";
        const BatchRun batch = RunBatch(Fixture(std::string("refused-by-page/") + c.file), out);
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.output, std::string(u8"[条件][") + c.page + u8"] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
        EXPECT_FALSE(AfxFolderExists(out));
    }
}

namespace {

// The report of a batch run of `project` into `out`, which must end well and silently (the
// report of either unit system).
std::string ReportOfRun(const CString& project, const CString& out)
{
    const BatchRun batch = RunBatch(project, out);
    EXPECT_EQ(batch.status, 0) << batch.output;
    EXPECT_EQ(batch.output, "");
    const CString si = out + "/report/ZELKOSI.OUT";
    return testing_support::ReadFileBytes(AfxFileExists(si) ? si : out + "/report/ZELKOMKS.OUT");
}

}  // namespace

TEST(Batch, ALimitDepthTableItsPageRefusesOpensNotValidAndStopsTheRunAtItsRow)
{
    // The handed projects (damaged/PROVENANCE.md) and variants of the fixtures saved by the
    // document: a limit-depth row the limit-depth page refuses, in either unit system, other
    // shapes and other rows: a ring whose pitch lies outside 0.5 to 4.0 m or that has none, a
    // ring without a plate, a row after empty rows. Each opens silently with no valid result and
    // stops the run naming the row the page marks; the row mended to the fixture's own, the run
    // gives the fixture's own report.
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    using Change = std::function<void(LimitDepthRow&)>;
    const auto pitch = [](double p) -> Change { return [p](LimitDepthRow& row) { row.ringPitch = p; }; };
    const struct {
        const char* name;
        const char* fixture;
        int row;
        bool handed;    // the damaged file as handed, else the fixture saved with the change
        Change change;  // what the file holds in the row in place of the fixture's
    } cases[] = {
        {"project-limit-depth-pitch-0.001.zkr", "oval_beams.zkr", 0, true, pitch(0.001)},
        {"project-limit-depth-pitch-4.5.zkr", "oval_beams.zkr", 0, true, pitch(4.5)},
        {"project-limit-row-after-empty-rows.zkr", "oval_beams.zkr", 3, true,
         [](LimitDepthRow& row) { row = LimitDepthRow{0, 0, 1.0, 0, 0, 0}; }},
        {"oval-pitch-just-below.zkr", "oval_beams.zkr", 0, false, pitch(0.4999)},
        {"oval-pitch-just-beyond.zkq", "oval_beams.zkq", 0, false, pitch(4.0001)},
        {"circular-second-row-ring-without-pitch.zkr", "circular.zkr", 1, false, pitch(0.0)},
        {"rect-pitch-negative.zkq", "rectangular_rings.zkq", 0, false, pitch(-0.5)},
        {"rect-pitch-beyond-int.zkr", "rectangular_rings.zkr", 0, false, pitch(4294967296.0)},
        {"circular-ring-without-plate.zkr", "circular.zkr", 1, false, [](LimitDepthRow& row) { row.linerPlate = -1; }},
        {"rect-row-after-empty-rows.zkq", "rectangular_rings.zkq", 9, false,
         [](LimitDepthRow& row) { row = LimitDepthRow{1, -1, 0, 0, 0, 0}; }},
        // Members the catalogues (7 plates, 9 sections) do not hold, which the page resets
        // when it opens.
        {"circular-plate-beyond-the-catalogue.zkr", "circular.zkr", 1, false,
         [](LimitDepthRow& row) { row.linerPlate = 45; }},
        {"rect-ring-beyond-the-catalogue.zkq", "rectangular_rings.zkq", 0, false,
         [](LimitDepthRow& row) { row.ringSection = 9; }},
        {"oval-ring-beyond-the-catalogue-in-an-empty-row.zkr", "oval_beams.zkr", 9, false,
         [](LimitDepthRow& row) { row = LimitDepthRow{-1, 95, 0, 0, 0, 0}; }},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(doc.OnOpenDocument(Fixture(c.fixture)));
        const LimitDepthRow fixtureRow = g_LimitDepthRows[c.row];
        LimitDepthRow stored = fixtureRow;
        c.change(stored);
        CString project = Damaged(c.name);
        if (!c.handed) {
            g_LimitDepthRows[c.row] = stored;
            project = folder.File(c.name);
            ASSERT_TRUE(doc.OnSaveDocument(project));
        }
        const size_t shown = ShownButResultsSetAside(boxes).size();
        ASSERT_TRUE(doc.OnOpenDocument(project));
        EXPECT_EQ(ShownButResultsSetAside(boxes).size(), shown);
        EXPECT_EQ(g_LimitDepthRows[c.row].linerPlate, stored.linerPlate);
        EXPECT_EQ(g_LimitDepthRows[c.row].ringSection, stored.ringSection);
        EXPECT_EQ(g_LimitDepthRows[c.row].ringPitch, stored.ringPitch);
        for (int stage = 0; stage < kResultStages; ++stage) EXPECT_EQ(g_ResultsValid[stage], 0) << stage;

        CString out;
        out.Format("out%d", ++run);
        out = folder.File(out);
        const BatchRun batch = RunBatch(project, out);
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.output, u8"[条件][外枠 限界深度 " + std::to_string(c.row + 1) +
                                    u8"行目] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
        EXPECT_FALSE(AfxFolderExists(out));

        // Saved under the fixture's name, which the report prints.
        g_LimitDepthRows[c.row] = fixtureRow;
        TempFolder mendedFolder;
        const CString mended = mendedFolder.File(c.fixture);
        ASSERT_TRUE(doc.OnSaveDocument(mended));
        const std::string report = ReportOfRun(mended, out + "-mended");
        EXPECT_FALSE(report.empty());
        EXPECT_EQ(report, ReportOfRun(Fixture(c.fixture), out + "-fixture"));
    }
}

TEST(Batch, HandedStoredValuesNoPageShowsAreJudgedAtOpen)
{
    // The handed projects (damaged/PROVENANCE.md): limit-depth rows naming a plate and a ring
    // the catalogues do not hold, and a stored result that is not a number. Each opens with no
    // valid result, so no report is written from what it stores; the first stops the run at its
    // first such row, the second is recalculated into the fixture's own report. Both were saved
    // with every result marked valid: the open says once that they were set aside, all of them
    // (the first by the verdict, the recalculation stopping at a page; the second by the read).
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    for (const char* name : {"project-limit-rows-members-not-in-catalogue.zkr", "project-stored-result-nan.zkr"}) {
        SCOPED_TRACE(name);
        const size_t before = boxes.Shown().size();
        ASSERT_TRUE(doc.OnOpenDocument(Damaged(name)));
        const std::vector<CString> all = boxes.Shown();
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(all.back().ToUtf8().rfind(u8"保存されている［土圧強度］以降の計算結果は", 0), 0u) << all.back().ToUtf8();
        for (int stage = 0; stage < kResultStages; ++stage) EXPECT_EQ(g_ResultsValid[stage], 0) << stage;
        EXPECT_FALSE(doc.AreResultsComplete());
    }

    // Row 1 names plate 45, row 2 ring 95.
    ASSERT_TRUE(doc.OnOpenDocument(Damaged("project-limit-rows-members-not-in-catalogue.zkr")));
    EXPECT_EQ(g_LimitDepthRows[0].linerPlate, 45);
    EXPECT_EQ(g_LimitDepthRows[1].ringSection, 95);
    const CString refused = folder.File("refused");
    const BatchRun batch = RunBatch(Damaged("project-limit-rows-members-not-in-catalogue.zkr"), refused);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.output, u8"[条件][外枠 限界深度 1行目] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。\n");
    EXPECT_FALSE(AfxFolderExists(refused));

    // Saved under the fixture's name, which the report prints; the result as stored.
    ASSERT_TRUE(doc.OnOpenDocument(Damaged("project-stored-result-nan.zkr")));
    EXPECT_TRUE(std::isnan(g_OuterFrameResults[0].ringArea));
    TempFolder projectFolder;
    const CString project = projectFolder.File("rectangular_rings.zkr");
    ASSERT_TRUE(doc.OnSaveDocument(project));
    const CString out = folder.File("recalculated");
    EXPECT_EQ(ReportOfRun(project, out), ReportOfRun(Fixture("rectangular_rings.zkr"), out + "-fixture"));
    ExpectEveryFileFinite(out);
}

TEST(Batch, AutomaticDesignCandidatesTheOptionsPageDoesNotListKeepTheResults)
{
    // The automatic design's candidates touch no stored result: pitches off the options page's
    // half-metre steps, plates and rings the catalogues do not hold, open with every result
    // valid and report as the fixture does.
    testing_support::MessageBoxRecorder boxes;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    TempFolder folder;
    int run = 0;
    for (const char* fixture : {"oval_beams.zkr", "rectangular_rings.zkq"}) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(doc.OnOpenDocument(Fixture(fixture)));
        g_OuterFrameAutoMethod = OuterFrameAutoMethod::RingsFixedSteel;
        g_AutoPitchCandidateCount = 3;
        g_AutoPitchCandidates[0] = 1.2;
        g_AutoPitchCandidates[1] = 4.5;
        g_AutoPitchCandidates[2] = 0.001;
        g_AutoPlateCandidateCount = 2;
        g_AutoPlateCandidates[0] = 45;
        g_AutoPlateCandidates[1] = 7;
        g_AutoRingCandidateCount = 1;
        g_AutoRingCandidates[0] = 95;
        // Saved under the fixture's name, which the report prints.
        TempFolder projectFolder;
        const CString project = projectFolder.File(fixture);
        ASSERT_TRUE(doc.OnSaveDocument(project));
        const size_t shown = ShownButResultsSetAside(boxes).size();
        ASSERT_TRUE(doc.OnOpenDocument(project));
        EXPECT_EQ(ShownButResultsSetAside(boxes).size(), shown);
        EXPECT_TRUE(doc.AreResultsComplete());
        EXPECT_EQ(g_AutoPitchCandidates[0], 1.2);
        EXPECT_EQ(g_AutoPitchCandidates[1], 4.5);
        CString out;
        out.Format("out%d", ++run);
        out = folder.File(out);
        EXPECT_EQ(ReportOfRun(project, out), ReportOfRun(Fixture(fixture), out + "-fixture"));
    }
}
