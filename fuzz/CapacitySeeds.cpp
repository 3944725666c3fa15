#include "fuzz/CapacitySeeds.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "fuzz/ReaderCheck.h"
#include "fuzz/SeedFiles.h"
#include "model/CatalogueRanges.h"
#include "model/ProjectModel.h"

namespace fuzz {

namespace {

// ---- the project ----

// A project of the shape with every table at its capacity: each row in range or 0 (a field not
// entered), each catalogue index at the last row of its table.
void FillAtCapacity(int shape)
{
    FillProject(shape);
    g_SoilLayerCount = kMaxSoilLayers;
    for (int i = 0; i < kMaxSoilLayers; ++i) g_SoilLayers[i].bottomDepth = 1.0 + i;
    g_EarthPressureCount = kMaxPressureSegments;
    g_LateralPressureCount = kMaxPressureSegments;
    g_OuterFrameCount = kMaxOuterFrames;
    for (int i = 0; i < kMaxOuterFrames; ++i)
        g_OuterFrames[i] = OuterFrame{kMaxLinerPlates - 1, kMaxSteelSections - 1, 0.5, 0.9 * i, 0.9 * (i + 1), 0.9};
    g_AutoPlateCandidateCount = kMaxAutoPlateCandidates;
    for (int i = 0; i < kMaxAutoPlateCandidates; ++i) g_AutoPlateCandidates[i] = kMaxLinerPlates - 1 - i;
    g_AutoRingCandidateCount = kMaxMemberCandidates;
    g_VerticalBeamCandidateCount = kMaxMemberCandidates;
    g_WaleCandidateCount = kMaxMemberCandidates;
    g_StrutCandidateCount = kMaxMemberCandidates;
    for (int i = 0; i < kMaxMemberCandidates; ++i) {
        g_AutoRingCandidates[i] = g_VerticalBeamCandidates[i] = kMaxSteelSections - 1 - i;
        g_WaleCandidates[i] = g_StrutCandidates[i] = i;
    }
    g_AutoPitchCandidateCount = kMaxAutoPitchCandidates;
    g_StrutDepthCount = kMaxStrutDepths;
    for (int i = 0; i < kMaxStrutDepths; ++i) g_StrutDepths[i] = StrutDepth{0.5 * (i + 1), SupportKind::Strut};
    g_ConstructionStepCount = kMaxConstructionSteps;
    for (int s = 0; s < kMaxConstructionSteps; ++s) {
        g_ConstructionSteps[s].excavationDepth = 0.9 * (s + 1);
    }
    // The results per step (the wales' rows, the vertical beam's spans and their parts) at
    // capacity in the first step only: in every step they would make a file of some 300 KB, too
    // long for a campaign to mutate.
    g_WaleCounts[0] = kMaxWaleStrutLevels;
    g_VerticalBeamResults[0].spanCount = kMaxVerticalBeamSpans;
    g_VerticalBeamResults[0].spans[0].partCount = kMaxSpanParts;
    g_StrutLevelCount = kMaxWaleStrutLevels;
}

std::string SavedProject(const CString& scratch, const std::function<void()>& fill)
{
    CZelkoDoc doc;
    doc.OnNewDocument();
    fill();
    const CString path = scratch + "project.zkr";
    return doc.OnSaveDocument(path) ? ReadSeedFile(path) : std::string();
}

// One value of the project file that a table's capacity bounds: `set(n)` gives it the value n,
// `last` the largest the table admits (its capacity for a count, which brings n rows; the last
// row for a catalogue index).
struct Bounded {
    const char* name;
    int last;
    bool rows;
    std::function<void(int)> set;
};

// The file at capacity, and the same with the value one beyond and, for a count, one row more: a
// copy of the last row. The value is found where the two files saved at capacity and one less
// first differ; a table whose rows the file keeps in several places gets its extra row where
// the first of them ends.
bool WriteBeyond(const CString& folder, const CString& scratch, int shape, const Bounded& b)
{
    const auto at = [&](int n) { return SavedProject(scratch, [&] { FillAtCapacity(shape); b.set(n); }); };
    const std::string full = at(b.last), less = at(b.last - 1);
    size_t pos = 0;
    while (pos < full.size() && pos < less.size() && full[pos] == less[pos]) ++pos;
    if (full.empty() || IntAt(full, pos) != b.last || IntAt(less, pos) != b.last - 1) {
        std::fprintf(stderr, "zelkora_fuzz: no place found for %s\n", b.name);
        return false;
    }
    std::string beyond = full;
    PutInt(beyond, pos, b.last + 1);
    if (b.rows && full.size() > less.size()) {
        const size_t row = full.size() - less.size(), end = pos + 4 + row * b.last;
        if (end <= full.size()) beyond.insert(end, full.substr(end - row, row));
    }
    return WriteSeedFile(folder + "project/" + b.name + "-capacity-plus-one.zkr", beyond);
}

bool WriteProjects(const CString& folder, const CString& scratch)
{
    bool ok = true;
    const char* names[] = {"circular", "oval", "rectangular"};
    for (int shape = ShaftShape::Circular; shape <= ShaftShape::Rectangular; ++shape)
        ok = WriteSeedFile(folder + "project/" + names[shape] + "-capacity.zkr",
                        SavedProject(scratch, [&] { FillAtCapacity(shape); })) && ok;
    const Bounded bounded[] = {
        {"soil-layers", kMaxSoilLayers, true, [](int n) { g_SoilLayerCount = n; }},
        {"earth-pressures", kMaxPressureSegments, true, [](int n) { g_EarthPressureCount = n; }},
        {"outer-frames", kMaxOuterFrames, true, [](int n) { g_OuterFrameCount = n; }},
        {"auto-plates", kMaxAutoPlateCandidates, true, [](int n) { g_AutoPlateCandidateCount = n; }},
        {"auto-rings", kMaxMemberCandidates, true, [](int n) { g_AutoRingCandidateCount = n; }},
        {"auto-pitches", kMaxAutoPitchCandidates, true, [](int n) { g_AutoPitchCandidateCount = n; }},
        {"strut-depths", kMaxStrutDepths, true, [](int n) { g_StrutDepthCount = n; }},
        {"construction-steps", kMaxConstructionSteps, true, [](int n) { g_ConstructionStepCount = n; }},
        {"vertical-beams", kMaxMemberCandidates, true, [](int n) { g_VerticalBeamCandidateCount = n; }},
        {"strut-levels", kMaxWaleStrutLevels, true, [](int n) { g_StrutLevelCount = n; }},
        {"wales", kMaxMemberCandidates, true, [](int n) { g_WaleCandidateCount = n; }},
        {"struts", kMaxMemberCandidates, true, [](int n) { g_StrutCandidateCount = n; }},
        {"lateral-pressures", kMaxPressureSegments, true, [](int n) { g_LateralPressureCount = n; }},
        {"beam-spans", kMaxVerticalBeamSpans, true, [](int n) { g_VerticalBeamResults[0].spanCount = n; }},
        {"span-parts", kMaxSpanParts, true, [](int n) { g_VerticalBeamResults[0].spans[0].partCount = n; }},
        {"wale-rows", kMaxWaleStrutLevels, true, [](int n) { g_WaleCounts[0] = n; }},
        // Catalogue indices: the last row of the table, and the row after it.
        {"frame-plate-index", kMaxLinerPlates - 1, false, [](int n) { g_OuterFrames[0].linerPlate = n; }},
        {"frame-ring-index", kMaxSteelSections - 1, false, [](int n) { g_OuterFrames[0].ringSection = n; }},
        {"auto-plate-index", kMaxLinerPlates - 1, false, [](int n) { g_AutoPlateCandidates[0] = n; }},
        {"wale-index", kMaxSteelSections - 1, false, [](int n) { g_WaleCandidates[0] = n; }},
    };
    for (const Bounded& b : bounded) ok = WriteBeyond(folder, scratch, ShaftShape::Rectangular, b) && ok;
    return ok;
}

// ---- the catalogues ----

// A catalogue at capacity as the program saves it; one row beyond: the count one more and the
// last row again; and that row beyond a count left at capacity (a row appended, which the
// reader refuses as bytes after its rows). The last puts a campaign one change of the count
// away from a table longer than the reader's: a mutation seldom grows a full file by exactly
// a row and, in the same input, changes the count in its first four bytes.
bool WriteCatalogues(const CString& folder, const CString& scratch, const char* reader, LPCTSTR name,
                     int capacity, const std::function<BOOL(CZelkoDoc&)>& save)
{
    CZelkoDoc doc;
    if (!save(doc)) return false;
    const std::string full = ReadSeedFile(scratch + name);
    if (full.size() < 4 || IntAt(full, 0) != capacity) return false;
    const size_t row = (full.size() - 4) / capacity;
    std::string beyond = full + full.substr(full.size() - row);
    PutInt(beyond, 0, capacity + 1);
    const CString base = folder + reader + "/" + CString(name).Left(CString(name).GetLength() - 4);
    return WriteSeedFile(base + "-capacity.bzi", full) && WriteSeedFile(base + "-capacity-plus-one.bzi", beyond) &&
           WriteSeedFile(base + "-capacity-row-beyond-count.bzi", full + full.substr(full.size() - row));
}

bool WriteCatalogueSeeds(const CString& folder, const CString& scratch)
{
    // Every value at the least the catalogue page admits, the thickness growing row by row.
    g_LinerPlateCount = kMaxLinerPlates;
    for (int i = 0; i < kMaxLinerPlates; ++i)
        g_LinerPlates[i] = LinerPlate{kPlateThicknessField.min + 0.1 * i, kPlateAreaField.min, kPlateSectionModulusField.min,
                                      kPlateSecondMomentField.min, kPlateGyrationRadiusField.min};
    // Names filling their field to the last byte with a double-byte character.
    g_SteelSectionCount = kMaxSteelSections;
    for (int i = 0; i < kMaxSteelSections; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "H-%03dX%03dXXXXXXXX", i, i);
        SteelSection& s = g_SteelSections[i];
        s = SteelSection{};
        s.name = CString(name) + "鋼";
        s.height = kSectionHeightField.min + i, s.width = kSectionWidthField.min, s.webThickness = kWebThicknessField.min;
        s.flangeThickness = kFlangeThicknessField.min, s.area = kSectionAreaField.min, s.modulus = kSectionModulusField.min;
        s.inertia = kSectionSecondMomentField.min, s.radiusX = kGyrationRadiusXField.min;
        s.radiusY = kGyrationRadiusYField.min, s.plateWidth = kSectionJointPlateWidthField.max;
        s.plateThickness = kSectionJointPlateThicknessField.max, s.holeDiameter = kSectionBoltHoleField.max;
        s.plateLength = kSectionJointPlateLengthField.max, s.boltsPerPlate = static_cast<int>(kSectionBoltsPerPlateField.max);
        s.boltArea = kSectionBoltAreaField.max, s.boltSize = static_cast<int>(kBoltSizeField.max);
        s.boltLength = static_cast<int>(kBoltLengthField.max);
    }
    return WriteCatalogues(folder, scratch, "liner-plates", g_LinerPlateCatalogueName, kMaxLinerPlates,
                           [](CZelkoDoc& d) { return d.SaveLinerPlateCatalogue(); }) &&
           WriteCatalogues(folder, scratch, "steel", g_SteelCatalogueName, kMaxSteelSections,
                           [](CZelkoDoc& d) { return d.SaveSteelCatalogue(); });
}

// ---- the plate-division table and the report ----

// The shipped table's rows with its last row once more: one row beyond the table.
bool WritePlateDivision(const CString& folder, const CString& programFolder)
{
    std::string table = ReadSeedFile(programFolder + "warituke.dat");
    while (!table.empty() && (table.back() == '\n' || table.back() == '\r')) table.pop_back();
    const size_t last = table.find_last_of('\n');
    if (table.empty() || last == std::string::npos) return false;
    return WriteSeedFile(folder + "plate-division/warituke-rows-plus-one.dat", table + table.substr(last) + "\r\n");
}

// A report holding one chart of `columns` columns whose column line holds `widths` widths (and,
// with `tail`, what follows them) and a rule line naming edge `edge` (the largest a chart admits
// is twice its columns).
std::string ChartReport(int columns, int widths, int edge, bool tail = true)
{
    std::string s = "@Title;Name=ＭＳ ゴシック;FontSize=999.9;Scale=99.9;ExternalLeading=999;LeftMargin=999;UnderLine=0;"
                    "Section=3;Text=3. 表;\r\n@Chart_Begin;Name=ＭＳ 明朝;FontSize=9.0;LeftMargin=4;TableBorder=0.8;"
                    "CellBorder=0.4;\r\nColumn=" +
                    std::to_string(columns);
    for (int c = 0; c < widths; ++c) s += c == 0 ? ";1000" : ";1";
    if (tail) s += ";Switch=4;";
    s += "\r\n0," + std::to_string(edge) + ";\r\n";
    for (int c = 0; c < columns; ++c) s += c == 0 ? "A@" + std::to_string(columns) + "c;" : std::string(";");
    return s + "\r\n@Chart_End;\r\n";
}

bool WriteReports(const CString& folder)
{
    const int most = 200;  // the most columns a chart holds
    // The column line one width short ends there: what follows the widths would stand in for
    // the missing one. The same line with all its widths is sound and one byte from it (its
    // count raised): among the other entries a campaign seldom cuts a line exactly after a width.
    return WriteSeedFile(folder + "report/chart-capacity.OUT", ChartReport(most, most, 2 * most)) &&
           WriteSeedFile(folder + "report/chart-capacity-plus-one.OUT", ChartReport(most + 1, most + 1, 2 * most + 1)) &&
           WriteSeedFile(folder + "report/chart-widths-one-short.OUT", ChartReport(3, 2, 6, false)) &&
           WriteSeedFile(folder + "report/chart-one-byte-from-widths-short.OUT", ChartReport(3, 3, 6, false));
}

// A figure with a line to draw and an old-style POLYLINE of no vertices that its SEQEND closes
// (dropped, nothing to draw): one byte of that SEQEND changed leaves the POLYLINE open, which the
// reader must drop too. A campaign otherwise needs a POLYLINE written over another entity.
bool WriteFigures(const CString& folder)
{
    return WriteSeedFile(folder + "figure/dxf-one-byte-from-open-polyline.dxf",
                         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n200\n 21\n100\n"
                         "  0\nPOLYLINE\n 70\n0\n  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n");
}

}  // namespace

bool WriteCapacitySeeds(const CString& folder, const CString& programFolder)
{
    // The program saves into a scratch program folder; the catalogues of the run stay as they were.
    ReaderSandbox scratch;
    const CString at = scratch.File("");
    bool ok = WriteCatalogueSeeds(folder, at);
    ok = WriteProjects(folder, at) && ok;
    ok = WritePlateDivision(folder, programFolder) && ok;
    ok = WriteFigures(folder) && ok;
    return WriteReports(folder) && ok;
}

}  // namespace fuzz
