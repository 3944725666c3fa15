// The engine's table mutator (fuzz/TableMutator.c) over the seeds and layouts `--seeds` writes:
// from a sound file, and from a seed one byte from an edge, its changes must make the files at
// the tables' edges that the readers' capacity checks stand for, as the readers themselves read
// them. A layout that drifts from a writer (a row grown, the limit-depth table no longer found)
// fails here, not as a campaign that quietly stops reaching the edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeFigure.h"
#include "framework/core/Paths.h"
#include "fuzz/ProjectPipeline.h"
#include "fuzz/ReaderTargets.h"
#include "fuzz/SeedFiles.h"
#include "model/ProjectModel.h"
#include "tests/support/TestSupport.h"

extern "C" {
void* afl_custom_init(void* afl, unsigned int seed);
void afl_custom_deinit(void* data);
unsigned int afl_custom_fuzz_count(void* data, const unsigned char* buf, size_t size);
size_t afl_custom_fuzz(void* data, unsigned char* buf, size_t size, unsigned char** out, unsigned char* add,
                       size_t addSize, size_t maxSize);
const char* afl_custom_describe(void* data, size_t maxLength);
}

namespace {

std::string ReadAll(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int32_t IntAt(const std::string& bytes, size_t at)
{
    int32_t v = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// The seeds and the layouts, and the mutator reading the reader's layout.
class Mutator {
public:
    Mutator(const testing_support::TempFolder& folder, const char* reader)
    {
        const CString tables = folder.File(CString("dict/") + reader + ".tables");
        setenv("ZELKORA_TABLES", tables.ToUtf8().c_str(), 1);
        m_data = afl_custom_init(nullptr, 7);
    }
    ~Mutator()
    {
        if (m_data) afl_custom_deinit(m_data);
    }
    bool Loaded() const { return m_data != nullptr; }
    unsigned Count(const std::string& file) const
    {
        return afl_custom_fuzz_count(m_data, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    }
    // The first of `tries` changes of the file that `wanted` takes, or empty.
    // With `other`, the engine's second entry beside the file (its add_buf).
    std::string Find(std::string file, int tries, const std::function<bool(const std::string&)>& wanted,
                     std::string other = std::string()) const
    {
        for (int i = 0; i < tries; ++i) {
            unsigned char* out = nullptr;
            const size_t size = afl_custom_fuzz(m_data, reinterpret_cast<unsigned char*>(&file[0]), file.size(), &out,
                                                other.empty() ? nullptr : reinterpret_cast<unsigned char*>(&other[0]),
                                                other.size(), 1 << 20);
            const std::string made(reinterpret_cast<const char*>(out), size);
            if (wanted(made)) return made;
        }
        return std::string();
    }
    // The name the engine gives the last change's file.
    std::string Described() const { return afl_custom_describe(m_data, 256); }

private:
    void* m_data = nullptr;
};

// The lines of a text, each with its end (the last without, when the text ends before one).
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t feed = text.find('\n', at);
        const size_t end = feed == std::string::npos ? text.size() : feed + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

}  // namespace

// From the shipped catalogue (a few rows) the mutator makes the table at its capacity, which the
// reader takes whole, and one row beyond it, count and rows, which the reader refuses; from the
// seed at capacity the count alone raised past it.
TEST(TableMutator, GrowsACatalogueToItsCapacityAndOneRowBeyond)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const struct {
        const char* reader;
        const char* file;
        int capacity;
    } catalogues[] = {{"liner-plates", g_LinerPlateCatalogueName, kMaxLinerPlates},
                      {"steel", g_SteelCatalogueName, kMaxSteelSections}};
    for (const auto& c : catalogues) {
        SCOPED_TRACE(c.reader);
        Mutator mutator(folder, c.reader);
        ASSERT_TRUE(mutator.Loaded());
        const std::string shipped = ReadAll(folder.File(CString(c.reader) + "/" + c.file));
        const CString base = CString(c.file).Left(CString(c.file).GetLength() - 4);
        const std::string full = ReadAll(folder.File(CString(c.reader) + "/" + base + "-capacity.bzi"));
        ASSERT_GT(IntAt(shipped, 0), 0);
        ASSERT_LT(IntAt(shipped, 0), c.capacity);
        ASSERT_EQ(IntAt(full, 0), c.capacity);
        EXPECT_GT(mutator.Count(shipped), 0u);
        const size_t row = (full.size() - 4) / c.capacity;
        const auto rows = [&](int n) {
            return [&, n](const std::string& f) { return IntAt(f, 0) == n && f.size() == 4 + row * n; };
        };
        const std::string atCapacity = mutator.Find(shipped, 2000, rows(c.capacity));
        ASSERT_FALSE(atCapacity.empty());
        fuzz::Verdict verdict = fuzz::FindReader(c.reader)(atCapacity);
        EXPECT_TRUE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
        for (const std::string& from : {shipped, full}) {
            const std::string beyond = mutator.Find(from, 2000, rows(c.capacity + 1));
            ASSERT_FALSE(beyond.empty());
            verdict = fuzz::FindReader(c.reader)(beyond);
            EXPECT_FALSE(verdict.accepted);
            EXPECT_EQ(verdict.broken, "");
        }
        // The count alone past the rows the seed at capacity holds.
        EXPECT_FALSE(mutator.Find(full, 2000, [&](const std::string& f) {
            return f.size() == full.size() && IntAt(f, 0) == c.capacity + 1;
        }).empty());
    }
}

// From a catalogue whose one row is refused (the corpus's files: a plate of no thickness, a
// section of no height), alone in the queue, the mutator still makes the table at its capacity
// that the reader takes whole, and one row beyond whose rows are all sound: its first and its
// last capacity rows, each under the count at capacity, are taken. Copies of the file's own row
// are refused before the edge, so only rows the layout holds reach it.
TEST(TableMutator, GrowsACatalogueOfRefusedRowsWithSoundOnes)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const struct {
        const char* reader;
        const char* corpus;
        int capacity;
    } catalogues[] = {{"liner-plates", "lp_data-nan-thickness.bzi", kMaxLinerPlates},
                      {"steel", "hk_data-nan-height.bzi", kMaxSteelSections}};
    for (const auto& c : catalogues) {
        SCOPED_TRACE(c.reader);
        Mutator mutator(folder, c.reader);
        ASSERT_TRUE(mutator.Loaded());
        const std::string refused =
            ReadAll(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/") + c.reader + "/" + c.corpus);
        ASSERT_EQ(IntAt(refused, 0), 1);
        ASSERT_FALSE(fuzz::FindReader(c.reader)(refused).accepted);
        const size_t row = refused.size() - 4;
        const auto taken = [&](const std::string& f) { return fuzz::FindReader(c.reader)(f).accepted; };
        const auto sized = [&](int n) {
            return [&, n](const std::string& f) { return IntAt(f, 0) == n && f.size() == 4 + row * n; };
        };
        EXPECT_FALSE(mutator.Find(refused, 2000, [&](const std::string& f) {
            return sized(c.capacity)(f) && taken(f);
        }).empty());
        const std::string beyond = mutator.Find(refused, 2000, [&](const std::string& f) {
            if (!sized(c.capacity + 1)(f)) return false;
            std::string first = f.substr(0, f.size() - row), last = f.substr(0, 4) + f.substr(4 + row);
            fuzz::PutInt(first, 0, c.capacity);
            fuzz::PutInt(last, 0, c.capacity);
            return taken(first) && taken(last);
        });
        ASSERT_FALSE(beyond.empty());
        const fuzz::Verdict verdict = fuzz::FindReader(c.reader)(beyond);
        EXPECT_FALSE(verdict.accepted);
        EXPECT_EQ(verdict.broken, "");
    }
}

// The pipeline's wide shaft (one row of its limit-depth table in use) and the seed whose last
// row's plate is one past the catalogue: each changed by the mutator opens with every row of the
// table in use, the table the report prints to its last row; so does the wide shaft as the
// second entry beside a file with no table (the engine's picked entry may never reach a report).
TEST(TableMutator, FillsTheLimitDepthTable)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    Mutator mutator(folder, "project-report");
    ASSERT_TRUE(mutator.Loaded());
    const std::string wide = ReadAll(folder.File("project-report/circular-wide.zkr"));
    const std::string beyond =
        ReadAll(folder.File("project-report/circular-wide-limit-depth-capacity-last-plate-beyond.zkr"));
    const std::string noTable(wide.size(), '\0');
    const struct {
        const char* name;
        const std::string& file;
        std::string other;
    } cases[] = {{"the wide shaft", wide, ""}, {"one byte from the full table", beyond, ""},
                 {"no table, the wide shaft beside it", noTable, wide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        EXPECT_GT(mutator.Count(c.file), 0u);
        const std::string full = mutator.Find(
            c.file, 200,
            [](const std::string& f) {
                if (!fuzz::FindReader("project")(f).accepted) return false;
                for (const LimitDepthRow& row : g_LimitDepthRows)
                    if (row.linerPlate == -1) return false;
                return true;
            },
            c.other);
        EXPECT_FALSE(full.empty());
    }
}

// The pipeline's shaft stepped to the widths around the end of the drawings' plate-division
// table, from the wide shaft, from the seed at the table's last width, from the full limit-depth
// table (another entry of the wide shaft's layout), and from the shaft at its ring's critical
// pressure (whose lining carries no wider shaft) with the wide shaft beside it, and through the
// drawings' own layout (the width alone) from the seed at the table's last width: the reader takes
// each as wide as the table's last row, and the pipeline draws each a row past the table and a
// row further to its drawings, from that row (which the drawing's row bound leaves without a
// layout).
TEST(TableMutator, StepsTheShaftsWidthAroundTheDivisionTablesEnd)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    const std::string wide = ReadAll(folder.File("project-report/circular-wide.zkr"));
    const std::string atEnd = ReadAll(folder.File("project-report/circular-wide-one-byte-from-table-end.zkr"));
    const std::string full = ReadAll(folder.File("project-report/circular-wide-limit-depth-capacity.zkr"));
    const std::string critical =
        ReadAll(CString(ZELKORA_SOURCE_DIR "/fuzz/corpus/project-report/project-circular-at-critical-pressure.zkr"));
    const struct {
        const char* layout;
        const char* name;
        const std::string& file;
        std::string other;
    } cases[] = {{"project-report", "the wide shaft", wide, ""},
                 {"project-report", "the table's last width", atEnd, ""},
                 {"project-report", "the full limit-depth table", full, ""},
                 {"project-report", "at its ring's critical pressure, the wide shaft beside it", critical, wide},
                 {"project-drawing", "the table's last width", atEnd, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ": " + c.name);
        const Mutator mutator(folder, c.layout);
        ASSERT_TRUE(mutator.Loaded());
        ASSERT_FALSE(c.file.empty());
        EXPECT_GT(mutator.Count(c.file), 0u);
        for (int row : {kPlateDivisionRows - 1, kPlateDivisionRows, kPlateDivisionRows + 1}) {
            SCOPED_TRACE(row);
            const std::string made = mutator.Find(
                c.file, 400,
                [&](const std::string& f) {
                    if (mutator.Described().rfind("table-width-", 0) != 0 || !fuzz::FindReader("project")(f).accepted ||
                        CShapeFigure::DiameterIndex(g_DesignConditions.shortSide) != row)
                        return false;
                    if (row < kPlateDivisionRows) return true;
                    fuzz::PipelineStage reached;
                    const fuzz::Verdict verdict = fuzz::RunProjectDrawingTo(f, reached);
                    EXPECT_EQ(verdict.broken, "");
                    return verdict.accepted && reached == fuzz::PipelineStage::Drawn &&
                           CShapeFigure::DiameterIndex(g_DesignConditions.shortSide) == row;
                },
                c.other);
            EXPECT_FALSE(made.empty());
        }
    }
}

// The drawings' plate-division table has no count: its rows are its lines, and the reader takes
// kPlateDivisionRows of them and leaves the lines after them unread (the shipped table is at that
// capacity). From the shipped table, from a few of its rows (too few for the reader), from a
// refused row with the shipped table as the second entry and alone (its own lines copied are
// refused), and from the shipped table whose last line lost its end, the mutator makes the table
// at its capacity and one row beyond it, every row sound: the reader takes the file, and the same file's last kPlateDivisionRows lines, whose
// last is the row a missing row bound would store past the table. Each change holds as many
// lines as its name says (a line added after one without its end gets the table's end, not
// joined to it).
TEST(TableMutator, GrowsTheDivisionTableToItsCapacityAndOneRowBeyond)
{
    testing_support::TempFolder folder;
    ASSERT_TRUE(fuzz::WriteSeeds(folder.Path(), AfxGetProgramFolder()));
    Mutator mutator(folder, "plate-division");
    ASSERT_TRUE(mutator.Loaded());
    const fuzz::ReaderEntry read = fuzz::FindReader("plate-division");
    const std::string shipped = ReadAll(folder.File("plate-division/warituke.dat"));
    const std::vector<std::string> lines = LinesOf(shipped);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kPlateDivisionRows));
    ASSERT_TRUE(read(shipped).accepted);
    std::string few;
    for (int i = 0; i < 19; ++i) few += lines[static_cast<size_t>(i)];
    const std::string refusedRow = "1.2 24 2147483647 1 0\r\n";  // more pieces than a ring holds
    std::string unended = shipped;
    while (!unended.empty() && (unended.back() == '\n' || unended.back() == '\r')) unended.pop_back();
    ASSERT_FALSE(read(few).accepted);
    ASSERT_FALSE(read(refusedRow).accepted);

    const auto soundRows = [&](int n) {
        return [&, n](const std::string& f) {
            const std::vector<std::string> l = LinesOf(f);
            if (l.size() != static_cast<size_t>(n)) return false;
            const fuzz::Verdict verdict = read(f);
            if (!verdict.accepted || !verdict.broken.empty()) return false;
            std::string last;
            for (size_t i = l.size() - kPlateDivisionRows; i < l.size(); ++i) last += l[i];
            return read(last).accepted;
        };
    };
    const struct {
        const char* name;
        const std::string& file;
        std::string other;
    } cases[] = {{"the shipped table", shipped, ""},
                 {"a few of its rows", few, ""},
                 {"a refused row, the shipped table beside it", refusedRow, shipped},
                 {"a refused row alone", refusedRow, ""},
                 {"the shipped table, its last line without its end", unended, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(mutator.Count(c.file), 0u);
        for (int n : {kPlateDivisionRows, kPlateDivisionRows + 1})
            EXPECT_FALSE(mutator.Find(c.file, 2000, soundRows(n), c.other).empty()) << n << " rows";
        int named = 0;
        mutator.Find(
            c.file, 200,
            [&](const std::string& f) {
                const std::string what = mutator.Described();
                if (what.rfind("table-lines-", 0) != 0) return false;
                ++named;
                EXPECT_EQ(LinesOf(f).size(), std::stoul(what.substr(std::strlen("table-lines-")))) << what;
                return false;
            },
            c.other);
        EXPECT_GT(named, 0);
    }
}
