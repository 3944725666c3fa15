/*
 * Helpers for the shape-drawing tests. ResetModel clears the global project model and fills a
 * small plate and member catalogue. SetBeams, AddLevel and SetJoints then write further globals by
 * hand, and Load hands those globals to a figure. After a drawing is written, ReadEntities splits
 * the DXF file into code and value line pairs and keeps only the records of the ENTITIES section.
 * Select, FindText and HasLine search those records.
 */
#include "tests/dxf/ShapeFixture.h"

#include <cmath>
#include <cstdlib>

#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/support/CatalogueRows.h"
#include "tests/support/TestSupport.h"

namespace shape_testing {

namespace {

SteelSection Section(const char* name, double h, double b, double t1, double t2)
{
    // Every member gets the same joint plate and bolt data here, so the sections differ only in
    // name and in the dimensions passed in.
    SteelSection s = testing_support::HSection(name, h, b, t1, t2, 0, 0, 0, 0, 0);
    s.plateWidth = 10;      // cm
    s.plateThickness = 0.9;
    s.plateLength = 40;
    s.boltSize = 20;
    s.boltLength = 60;
    s.boltsPerPlate = 8;
    return s;
}

}  // namespace

void ResetModel()
{
    g_ProjectModel = ProjectModel{};
    for (SteelSection& s : g_SteelSections) s = SteelSection{};
    for (LinerPlate& p : g_LinerPlates) p = LinerPlate{};
    g_LinerPlates[kPlate32].thickness = 3.2;
    g_LinerPlates[kPlate45].thickness = 4.5;
    g_LinerPlateCount = 2;
    // Catalogue names may end in blanks.
    g_SteelSections[kH150] = Section("H-150X150   ", 150, 150, 7, 10);
    g_SteelSections[kH200] = Section("H-200X200", 200, 200, 8, 12);
    g_SteelSections[kH300] = Section("H-300X300 ", 300, 300, 10, 15);
    g_SteelSections[kH250] = Section("H-250X250", 250, 250, 9, 14);
    g_SteelSectionCount = 4;
    // -1 marks a member not chosen, both for the vertical beams and for each level's wale and
    // strut.
    g_VerticalBeamSection = -1;
    for (WaleStrutLevel& level : g_StrutLevels) level.waleSection = level.strutSection = -1;
    ResetQuantityTally();
}

void SetBeams(int perSide, double spacing, int section, int noWales, int strutsInPlan, double strutSpacing)
{
    g_VerticalBeamsPerSide = perSide;
    g_VerticalBeamSpacing = spacing;
    g_VerticalBeamSection = section;
    g_NoWales = noWales;
    g_StrutsInPlan = strutsInPlan;
    // Every strut spacing entry takes the same value.
    for (double& s : g_StrutSpacings) s = strutSpacing;
}

void AddLevel(double depth, int wale, int strut, int waleCount, int strutCount)
{
    // The level and its strut-depth row share the depth, so each call appends one row to each
    // table at its current count.
    g_StrutLevels[g_StrutLevelCount++] = WaleStrutLevel{depth, wale, strut, waleCount, strutCount};
    g_StrutDepths[g_StrutDepthCount++] = StrutDepth{depth, SupportKind::Strut};
}

void SetJoints(int count, std::initializer_list<double> longSides, std::initializer_list<double> shortSides)
{
    g_JointCount = count;
    // Positions are written from index 0 in list order, and g_JointCount is set from `count`, not
    // from the list lengths.
    int i = 0;
    for (double v : longSides) g_JointPositionsLong[i++] = v;
    i = 0;
    for (double v : shortSides) g_JointPositionsShort[i++] = v;
}

void Load(CShapeFigure& figure)
{
    figure.LoadProject(g_ShaftShape, g_CornerType, g_DesignConditions, g_OuterFrames, g_OuterFrameCount);
}

std::string Record::Get(int code, size_t n) const
{
    auto it = groups.find(code);
    // A missing code or an index past its values gives an empty string, which Real turns into 0
    // through atof.
    return (it == groups.end() || n >= it->second.size()) ? std::string() : it->second[n];
}

double Record::Real(int code, size_t n) const
{
    return std::atof(Get(code, n).c_str());
}

std::vector<Record> ReadEntities(const CString& path)
{
    std::string bytes = testing_support::ReadFileBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Dropping a trailing '\r' makes CRLF and LF files split alike; a last line without a
        // newline is still kept.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    std::vector<Record> records;
    bool inEntities = false;
    // Lines are taken as code-value pairs, so an odd last line is ignored. Everything before the
    // ENTITIES section header is skipped.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::atoi(lines[i].c_str());
        const std::string& value = lines[i + 1];
        if (!inEntities) {
            if (code == 2 && value == "ENTITIES") inEntities = true;
            continue;
        }
        // A code 0 opens a new record and ENDSEC ends the scan. Values of a repeated code keep
        // their file order, which is what Get's `n` indexes.
        if (code == 0) {
            if (value == "ENDSEC") break;
            records.push_back(Record{value, {}});
        } else if (!records.empty()) {
            records.back().groups[code].push_back(value);
        }
    }
    return records;
}

std::vector<Record> Select(const std::vector<Record>& records, const std::string& type, const std::string& layer)
{
    std::vector<Record> out;
    for (const Record& r : records) {
        if (r.type == type && (layer.empty() || r.Layer() == layer)) out.push_back(r);
    }
    return out;
}

const Record* FindText(const std::vector<Record>& records, const CString& text)
{
    for (const Record& r : records) {
        if (r.type == "TEXT" && r.Text() == text.Bytes()) return &r;
    }
    return nullptr;
}

bool HasLineFromTo(const std::vector<Record>& records, const std::string& layer, const Point2D& start,
                   const Point2D& end)
{
    // Each coordinate must match within 1e-6.
    auto near = [](const Point2D& p, const Point2D& q) {
        return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6;
    };
    for (const Record& r : records) {
        if (r.type == "LINE" && r.Layer() == layer && near(r.At(10), start) && near(r.At(11), end)) return true;
    }
    return false;
}

bool HasLine(const std::vector<Record>& records, const std::string& layer, const Point2D& a, const Point2D& b)
{
    // Matches a line drawn in either direction.
    return HasLineFromTo(records, layer, a, b) || HasLineFromTo(records, layer, b, a);
}

}  // namespace shape_testing
