// Every file of the damaged-file corpus through its reader: refused with a message and nothing
// changed, or accepted with every value in its range. The corpus holds one folder per reader
// (named as zelkora_fuzz names the readers); its PROVENANCE.md says where each file came from.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeFigure.h"
#include "framework/core/FileFind.h"
#include "framework/core/Paths.h"
#include "fuzz/ProjectPipeline.h"
#include "fuzz/ReaderTargets.h"
#include "fuzz/SeedFiles.h"
#include "model/ProjectModel.h"
#include "reportdriver/CalculationReport.h"
#include "tests/support/TestSupport.h"
#include "viewer/DxfDrawing.h"
#include "viewer/MarkupParser.h"

namespace {

std::string ReadAll(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A reader's entry, or the pipeline's past the project reader (to the report read back, or to
// the drawings).
fuzz::ReaderEntry Entry(const std::string& name)
{
    if (name == fuzz::kProjectPipelineName) return fuzz::RunProjectPipeline;
    if (name == fuzz::kProjectDrawingName) return fuzz::RunProjectDrawing;
    return fuzz::FindReader(name);
}

std::vector<std::string> EntryNames()
{
    std::vector<std::string> names = fuzz::ReaderNames();
    names.push_back(fuzz::kProjectPipelineName);
    names.push_back(fuzz::kProjectDrawingName);
    return names;
}

struct Expectation {
    const char* file;
    bool accepted;
};

}  // namespace

TEST(DamagedFiles, EveryCorpusFileIsRefusedCleanlyOrLoadedInRange)
{
    int files = 0;
    for (const std::string& name : EntryNames()) {
        fuzz::ReaderEntry reader = Entry(name);
        ASSERT_NE(reader, nullptr) << name;
        CString folder = CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/") + name.c_str() + "/";
        CFileFind find;
        for (BOOL more = find.FindFile(folder + "*.*"); more;) {
            more = find.FindNextFile();
            if (find.IsDirectory() || find.IsDots()) continue;
            SCOPED_TRACE(name + "/" + find.GetFileName().ToUtf8());
            fuzz::Verdict verdict = reader(ReadAll(find.GetFilePath()));
            EXPECT_EQ(verdict.broken, "");
            ++files;
        }
    }
    EXPECT_GE(files, 15);
    // Every folder of the corpus is a reader's, so that none is skipped unseen.
    CFileFind find;
    for (BOOL more = find.FindFile(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/*.*")); more;) {
        more = find.FindNextFile();
        if (!find.IsDirectory() || find.IsDots()) continue;
        EXPECT_NE(Entry(find.GetFileName().ToUtf8()), nullptr) << find.GetFileName().ToUtf8();
    }
}

TEST(DamagedFiles, EachKnownFaultIsRefused)
{
    // The faults found by hand: each of these files is refused, none loads.
    const struct {
        const char* reader;
        const char* file;
    } cases[] = {
        {"project", "project-rev1-special-rect-nan-side.zkr"},
        {"project", "project-out-of-range-values-accepted.zkr"},
        {"project", "project-limit-row-plate-index-50.zkr"},
        {"liner-plates", "lp_data-nan-thickness.bzi"},
        {"steel", "hk_data-nan-height.bzi"},
        {"defaults", "zelkosi_j-nan-inf.def"},
        {"dxf-template", "dxf-template-nul-joins-lines.dx$"},
        {"standards", "kijun-nan-stress.dat"},
        {"project", "project-rect-beam-spacing-nan.zkr"},
        {"plate-division", "warituke-piece-count-overflow.dat"},
        {"figure", "dxf-text-align-cast.dxf"},
        // Values no page or catalogue page accepts, which later stages count, divide or scale by
        // before any check.
        {"project", "project-corner-hole-counts-int-min.zkr"},
        {"project", "project-drawing-scale-1e308.zkr"},
        {"project", "project-levelling-mode-int-max.zkr"},
        {"liner-plates", "lp_data-zero-area.bzi"},
        {"steel", "hk_data-bolts-per-plate-int-max.bzi"},
        // Vertical beams per side that the shape's outer-frame page does not list, which the
        // frame, the figures and the drawings index or divide by.
        {"project", "project-rect-beams-per-side-3.zkq"},
        {"project", "project-rect-beams-per-side-6.zkq"},
        {"project", "project-oval-beams-per-side-1.zkr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fuzz::Verdict verdict =
            fuzz::FindReader(c.reader)(ReadAll(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/") + c.reader + "/" + c.file));
        EXPECT_FALSE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
    }
    // A name cut inside its last character is read without the broken byte. A ring pitch no
    // page accepts opens as stored, for the recalculation to name the outer frame, and its stored
    // results are not valid (the fuzz model check holds both); so do spans, spacings and lengths
    // of nothing that their pages refuse: beams on one another, an oval on beams with no straight
    // part, a strut spacing total of zero, a strut with no room, a joint plate with no net width.
    for (const char* file : {"project-name-lone-lead-byte.zkr", "project-ring-pitch-4294967296.zkq",
                             "project-rect-two-beams-at-half-length.zkr", "project-rect-two-beams-at-half-length.zkq",
                             "project-oval-length-equals-width-2-beams.zkr", "project-oval-length-equals-width-14-beams.zkr",
                             "project-oval-wale-length-zero.zkr", "project-oval-narrow-strut-negative-length.zkr",
                             "project-rect-joint-plate-no-net-width.zkr"}) {
        SCOPED_TRACE(file);
        fuzz::Verdict verdict =
            fuzz::FindReader("project")(ReadAll(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/project/") + file));
        EXPECT_TRUE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
    }
    // A report is read whatever its records hold: these lay out and draw soundly.
    for (const char* file : {"colspan-overflow.OUT", "figure-left-overflow.OUT", "name-lone-lead-byte.OUT"}) {
        SCOPED_TRACE(file);
        fuzz::Verdict verdict =
            fuzz::FindReader("report")(ReadAll(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/report/") + file));
        EXPECT_TRUE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
    }
}

// The sound projects of the end-to-end runs go through every stage past the reader: opened,
// recalculated, drawn, reported and read back by the viewer, with nothing written outside the
// scratch folder.
TEST(ProjectPipeline, SoundProjectsPassEveryStage)
{
    int files = 0;
    CFileFind find;
    for (BOOL more = find.FindFile(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/*.zk?")); more;) {
        more = find.FindNextFile();
        SCOPED_TRACE(find.GetFileName().ToUtf8());
        fuzz::PipelineStage reached;
        fuzz::Verdict verdict = fuzz::RunProjectPipelineTo(ReadAll(find.GetFilePath()), reached);
        EXPECT_TRUE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
        EXPECT_EQ(reached, fuzz::PipelineStage::ReadBack);
        ++files;
    }
    EXPECT_GE(files, 10);
}

// The pipeline's seed of a wide circular shaft stands in the last row of the drawings' plate-
// division table and passes every stage; a mutation that widens it must still recalculate, or
// a campaign never draws a shaft past the table: the same project one row wider and far wider
// passes every stage too.
TEST(ProjectPipeline, TheWideShaftSeedPassesEveryStageAndSoDoesAWiderOne)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const std::string seed = ReadAll(folder.File("project-report/circular-wide.zkr"));
    ASSERT_FALSE(seed.empty());
    fuzz::PipelineStage reached;
    fuzz::Verdict verdict = fuzz::RunProjectPipelineTo(seed, reached);
    EXPECT_EQ(verdict.broken, "");
    EXPECT_EQ(reached, fuzz::PipelineStage::ReadBack);

    fuzz::FillWideCircularProject();
    EXPECT_EQ(CShapeFigure::DiameterIndex(g_DesignConditions.shortSide), kPlateDivisionRows - 1);
    for (double diameter : {6.6, 9.0}) {
        SCOPED_TRACE(diameter);
        CZelkoDoc doc;
        doc.OnNewDocument();
        fuzz::FillWideCircularProject();
        g_DesignConditions.shortSide = g_DesignConditions.longSide = diameter;
        ASSERT_TRUE(doc.OnSaveDocument(folder.File("wider.zkr")));
        verdict = fuzz::RunProjectPipelineTo(ReadAll(folder.File("wider.zkr")), reached);
        EXPECT_EQ(verdict.broken, "");
        EXPECT_EQ(reached, fuzz::PipelineStage::ReadBack);
    }
}

// The pipeline's seed at the end of the drawings' plate-division table holds the last double of
// a diameter in its last row: as it is, it passes every stage in that row; one more in the lowest
// byte of its diameter, one byte of the file, and it passes every stage a row past the table,
// which the drawing's row bound leaves without a layout. Its campaign takes it only as far as the
// drawings, which must then be drawn, in the same row. A seed that drifts from that byte (a
// rounding of the row changed, the diameter moved in the file) fails here, not in a campaign.
TEST(ProjectPipeline, TheTableEndSeedIsOneByteFromARowPastTheTable)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const std::string seed = ReadAll(folder.File("project-report/circular-wide-one-byte-from-table-end.zkr"));
    ASSERT_FALSE(seed.empty());
    // The diameter is the first of the file's numbers that hold it (the circle's long side, after
    // it, holds it too and is not drawn from).
    const double diameter = fuzz::WidestDivisionTableDiameter();
    char bytes[sizeof diameter];
    std::memcpy(bytes, &diameter, sizeof diameter);
    const size_t at = seed.find(std::string(bytes, sizeof bytes));
    ASSERT_NE(at, std::string::npos);
    std::string wider = seed;
    ++wider[at];

    const struct {
        const char* name;
        const std::string& file;
        int row;
    } cases[] = {{"as written", seed, kPlateDivisionRows - 1}, {"one byte wider", wider, kPlateDivisionRows}};
    const struct {
        const char* name;
        fuzz::Verdict (*run)(const std::string&, fuzz::PipelineStage&);
        fuzz::PipelineStage last;
    } entries[] = {{"the whole pipeline", fuzz::RunProjectPipelineTo, fuzz::PipelineStage::ReadBack},
                   {"to the drawings", fuzz::RunProjectDrawingTo, fuzz::PipelineStage::Drawn}};
    for (const auto& e : entries)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ", " + c.name);
            fuzz::PipelineStage reached;
            const fuzz::Verdict verdict = e.run(c.file, reached);
            EXPECT_TRUE(verdict.accepted);
            EXPECT_EQ(verdict.broken, "");
            EXPECT_EQ(reached, e.last);
            EXPECT_EQ(CShapeFigure::DiameterIndex(g_DesignConditions.shortSide), c.row);
        }
}

// The pipeline's seeds of the limit-depth table: the table at its capacity passes every stage
// (the report prints its last row and stops there), and the same table whose last plate lies one
// past the catalogue, which one byte of the file brings back, stops before the report; so a
// campaign reaches the report of a full table by mutation.
TEST(ProjectPipeline, TheFullLimitDepthTablePassesEveryStageAndItsSeedIsOneByteAway)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const std::string full = ReadAll(folder.File("project-report/circular-wide-limit-depth-capacity.zkr"));
    const std::string beyond =
        ReadAll(folder.File("project-report/circular-wide-limit-depth-capacity-last-plate-beyond.zkr"));
    ASSERT_FALSE(full.empty());
    ASSERT_EQ(full.size(), beyond.size());
    size_t differing = 0;
    for (size_t i = 0; i < full.size(); ++i) differing += full[i] != beyond[i];
    EXPECT_EQ(differing, 1u);

    fuzz::PipelineStage reached;
    fuzz::Verdict verdict = fuzz::RunProjectPipelineTo(full, reached);
    EXPECT_EQ(verdict.broken, "");
    EXPECT_EQ(reached, fuzz::PipelineStage::ReadBack);
    // The project as the pipeline left it, recalculated: its report holds the table in the
    // calculation and in the summary (a seed whose report leaves its chapters out never gets
    // there).
    testing_support::TempFolder report;
    const std::string text = ReadAll(WriteReportFolder(nullptr, 0, report.Path(), FALSE));
    int tables = 0;
    for (size_t at = text.find("限界深度表"); at != std::string::npos; at = text.find("限界深度表", at + 1)) ++tables;
    EXPECT_EQ(tables, 2);

    verdict = fuzz::RunProjectPipelineTo(beyond, reached);
    EXPECT_EQ(verdict.broken, "");
    EXPECT_NE(reached, fuzz::PipelineStage::ReadBack);
}

// The seeds a campaign starts from reach each table's capacity and one beyond: a file at a
// capacity is taken, the same one row or one index beyond is refused, and every seed keeps its
// reader's rules. A seed that no longer stands where it was made for (a capacity changed, a count
// moved in the file) fails here, not in a campaign that quietly reaches less.
TEST(CampaignSeeds, EachTableAtItsCapacityIsTakenAndOneBeyondRefused)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    int atCapacity = 0, beyond = 0, rowBeyondCount = 0, registered = 0;
    for (const std::string& name : fuzz::ReaderNames()) {
        CFileFind find;
        for (BOOL more = find.FindFile(folder.Path() + name.c_str() + "/*.*"); more;) {
            more = find.FindNextFile();
            if (find.IsDirectory() || find.IsDots()) continue;
            const std::string file = find.GetFileName().ToUtf8();
            SCOPED_TRACE(name + "/" + file);
            const fuzz::Verdict verdict = fuzz::FindReader(name)(ReadAll(find.GetFilePath()));
            EXPECT_EQ(verdict.broken, "");
            // A report is always read (a chart beyond its capacity is shown as text); the
            // plate-division table reads its rows and no more.
            if (file.find("-capacity.") != std::string::npos) {
                EXPECT_TRUE(verdict.accepted);
                ++atCapacity;
            } else if (file.find("-plus-one.") != std::string::npos && name != "report" && name != "plate-division") {
                EXPECT_FALSE(verdict.accepted);
                ++beyond;
            } else if (file.find("-row-beyond-count.") != std::string::npos) {
                EXPECT_FALSE(verdict.accepted);
                ++rowBeyondCount;
            } else if (file == "Kijun-registered.dat") {
                // Records to mutate: the list shipped beside the program is empty.
                EXPECT_TRUE(verdict.accepted);
                ++registered;
            }
        }
    }
    // Three shapes of project, two catalogues and a chart at capacity; twenty values of a
    // project and two catalogues one beyond.
    EXPECT_EQ(atCapacity, 6);
    EXPECT_EQ(beyond, 22);
    // Each catalogue at capacity with a row after its count.
    EXPECT_EQ(rowBeyondCount, 2);
    EXPECT_EQ(registered, 1);
    for (const char* dict : {"project", "liner-plates", "steel", "report", "figure", "plate-division", "standards",
                             "defaults", "dxf-template", "viewer-settings"})
        EXPECT_TRUE(AfxFileExists(folder.Path() + "dict/" + dict + ".dict")) << dict;
}

// Two seeds stand one byte from what their readers must not take: a chart whose column line ends
// at its last width (its count raised, one width is missing), and a figure whose empty POLYLINE
// its SEQEND closes (that word changed, the POLYLINE is left open). As it is, the chart is read
// as a chart; with that byte changed it is shown as text, and the open POLYLINE is dropped, the
// line beside it still drawn. A seed that drifts from its byte fails here, not in a campaign.
TEST(CampaignSeeds, TheChartAndTheFigureOneByteFromTheirReadersChecks)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const struct {
        const char* file;
        const char* from;
        const char* to;
    } seeds[] = {
        {"report/chart-one-byte-from-widths-short.OUT", "Column=3;1000;1;1\r\n", "Column=4;1000;1;1\r\n"},
        {"figure/dxf-one-byte-from-open-polyline.dxf", "POLYLINE\n 70\n0\n  0\nSEQEND\n", "POLYLINE\n 70\n0\n  0\nSEQENE\n"},
    };
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.file);
        const std::string sound = ReadAll(folder.File(seed.file));
        const size_t at = sound.find(seed.from);
        ASSERT_NE(at, std::string::npos);
        std::string edited = sound;
        edited.replace(at, std::strlen(seed.from), seed.to);
        const std::string& changed = edited;
        size_t differing = 0;
        for (size_t i = 0; i < sound.size(); ++i) differing += sound[i] != changed[i];
        EXPECT_EQ(differing, 1u);
        for (const std::string* bytes : {&sound, &changed}) {
            const bool isSound = bytes == &sound;
            const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
            if (std::string(seed.file).rfind("report/", 0) == 0) {
                MarkupDocument document;
                ASSERT_TRUE(CMarkupParser::Parse(data, document, nullptr));
                bool chart = false;
                for (const MarkupRecord& record : document.records)
                    chart = chart || (record.kind == MarkupRecord::Table && record.chart.widths.size() == 3);
                EXPECT_EQ(chart, isSound);
            } else {
                CDxfDrawing drawing;
                ASSERT_TRUE(drawing.LoadBytes(data));
                ASSERT_EQ(drawing.Shapes().size(), 1u);
                EXPECT_EQ(drawing.Shapes()[0].kind, DxfShape::Line);
            }
        }
    }
}
