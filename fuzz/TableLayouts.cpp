#include "fuzz/TableLayouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "document/ProjectFileFields.h"
#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeFigure.h"
#include "fuzz/ReaderCheck.h"
#include "fuzz/SeedFiles.h"
#include "model/ProjectModel.h"

namespace fuzz {

namespace {

bool Fail(const char* what)
{
    std::fprintf(stderr, "zelkora_fuzz: no table layout for %s\n", what);
    return false;
}

// Bytes in hexadecimal, two digits a byte, as the layouts hold them.
std::string Hex(const std::string& bytes)
{
    std::string hex;
    for (unsigned char c : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

// A catalogue: its count in the first four bytes, its rows after it, as many as the count, and a
// sound row to grow a table with where the entry the engine picked holds none (a corpus file of
// one refused row). The row's width is the seed at capacity's rows over its count, the sound row
// that seed's last, which its one-row-beyond seed adds again.
bool WriteCatalogueLayout(const CString& folder, const char* reader, const char* name, int capacity)
{
    const CString base = CString(name).Left(CString(name).GetLength() - 4);
    const std::string full = ReadSeedFile(folder + reader + "/" + base + "-capacity.bzi");
    if (full.size() <= 4 || IntAt(full, 0) != capacity || (full.size() - 4) % capacity != 0) return Fail(reader);
    const size_t row = (full.size() - 4) / capacity;
    const std::string line = "counted 0 4 " + std::to_string(row) + " " + std::to_string(capacity) + " " +
                             Hex(full.substr(full.size() - row)) + "\n";
    return WriteSeedFile(folder + "dict/" + reader + ".tables", line);
}

// The shaft's width: where the wide shaft's file holds its diameter, as the writer lays the file
// out (the same project saved again, each of its values listed with its place), and the widths
// the mutator sets it to, around the end of the drawings' plate-division table: the last of the
// table's last row, the first past it and the first a row further. The file written with its
// places must be the seed itself, byte for byte.
bool WidthLayout(const CString& folder, std::string& line)
{
    const std::string seed = ReadSeedFile(folder + "project-report/circular-wide.zkr");
    CZelkoDoc doc;
    doc.OnNewDocument();
    FillWideCircularProject();
    const ReaderSandbox scratch;
    const std::vector<ProjectFileField> fields = WriteProjectFileFields(doc, scratch.File("circular-wide.zkr"));
    const auto width = std::find_if(fields.begin(), fields.end(), [](const ProjectFileField& f) {
        return f.field == &g_DesignConditions.shortSide;
    });
    if (seed.empty() || width == fields.end() || ReadSeedFile(scratch.File("circular-wide.zkr")) != seed)
        return Fail("project-report");
    const double last = LastDiameterOfDivisionRow(kPlateDivisionRows - 1);
    const double further = LastDiameterOfDivisionRow(kPlateDivisionRows);
    const double infinity = std::numeric_limits<double>::infinity();
    char values[128];
    std::snprintf(values, sizeof values, " %.17g %.17g %.17g\n", last, std::nextafter(last, infinity),
                  std::nextafter(further, infinity));
    line = "width " + std::to_string(width->offset) + values;
    return true;
}

// The limit-depth table: kLimitDepthRows rows, each a plate and a ring index (-1 for none) and
// doubles, every row in use at its capacity. The seed with every row the first one again and the
// same seed with the last row's plate changed differ at that plate alone; the row's width is the
// period at which the rows before it repeat the last.
bool LimitDepthLayout(const CString& folder, std::string& line)
{
    const CString at = folder + "project-report/circular-wide-limit-depth-capacity";
    const std::string full = ReadSeedFile(at + ".zkr"), beyond = ReadSeedFile(at + "-last-plate-beyond.zkr");
    size_t last = 0;
    while (last < full.size() && last < beyond.size() && full[last] == beyond[last]) ++last;
    if (full.empty() || full.size() != beyond.size() || last == full.size()) return Fail("project-report");
    // (the byte that differs is the plate's lowest: the field starts there, little-endian)
    for (size_t width = 8; width * (kLimitDepthRows - 1) <= last; ++width) {
        bool repeats = last + width <= full.size();
        for (int k = 1; repeats && k < kLimitDepthRows; ++k)
            repeats = full.compare(last - k * width, width, full, last, width) == 0;
        if (!repeats) continue;
        line = "marked " + std::to_string(kLimitDepthRows) + " " + std::to_string(width) + " " +
               std::to_string(kMaxLinerPlates) + " " + std::to_string(kMaxSteelSections) + "\n";
        return true;
    }
    return Fail("project-report");
}

// The drawings' plate-division table: a row a line and no count, the shipped table at its
// capacity (the reader takes no more rows). Every line of it must end as its first does, the line
// end the mutator gives a line it adds after one without; its last line, with that end, is the
// sound row the mutator grows a table with where the entries it has hold none.
bool WriteDivisionLayout(const CString& folder)
{
    const std::string table = ReadSeedFile(folder + "plate-division/warituke.dat");
    const size_t feed = table.find('\n');
    if (feed == std::string::npos) return Fail("plate-division");
    const std::string end = feed > 0 && table[feed - 1] == '\r' ? "\r\n" : "\n";
    int lines = 0;
    std::string last;
    for (size_t at = 0; at < table.size(); ++lines) {
        const size_t next = table.find('\n', at);
        if (next == std::string::npos || next + 1 < end.size() ||
            table.compare(next + 1 - end.size(), end.size(), end) != 0)
            return Fail("plate-division");
        last = table.substr(at, next + 1 - at);
        at = next + 1;
    }
    if (lines != kPlateDivisionRows) return Fail("plate-division");
    return WriteSeedFile(folder + "dict/plate-division.tables",
                         "lines " + std::to_string(kPlateDivisionRows) + " " + Hex(end) + " " + Hex(last) + "\n");
}

}  // namespace

bool WriteTableLayouts(const CString& folder)
{
    const bool plates = WriteCatalogueLayout(folder, "liner-plates", g_LinerPlateCatalogueName, kMaxLinerPlates);
    const bool steel = WriteCatalogueLayout(folder, "steel", g_SteelCatalogueName, kMaxSteelSections);
    const bool division = WriteDivisionLayout(folder);
    std::string limitDepth, width;
    // The pipeline's fuzzers: the whole pipeline's both tables; the one that goes only as far as
    // the drawings, on the shaft one byte from the division table's end, the width alone.
    const bool pipeline = LimitDepthLayout(folder, limitDepth) && WidthLayout(folder, width) &&
                          WriteSeedFile(folder + "dict/project-report.tables", limitDepth + width) &&
                          WriteSeedFile(folder + "dict/project-drawing.tables", width);
    return pipeline && plates && steel && division;
}

}  // namespace fuzz
