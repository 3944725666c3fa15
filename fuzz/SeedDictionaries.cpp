#include "fuzz/SeedDictionaries.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "calc/TableLimits.h"
#include "dxf/shape/ShapeFigure.h"
#include "framework/core/Paths.h"
#include "fuzz/ReaderCheck.h"
#include "fuzz/SeedFiles.h"
#include "model/ProjectModel.h"

namespace fuzz {

namespace {

template <typename T>
std::string Raw(T v)
{
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// One entry per token, every byte outside plain ASCII escaped.
std::string Entries(const std::vector<std::string>& tokens)
{
    std::string out;
    int n = 0;
    for (const std::string& t : tokens) {
        out += "t" + std::to_string(n++) + "=\"";
        for (unsigned char c : t) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') ? std::string(1, static_cast<char>(c)) : hex;
        }
        out += "\"\n";
    }
    return out;
}

// Each table's capacity, one less and one more, as the 32-bit integers a binary file holds,
// with the integers and doubles at the ends of their types.
std::vector<std::string> BinaryNumbers()
{
    std::vector<std::string> t;
    for (int capacity : {kMaxSoilLayers, kMaxPressureSegments, kMaxStrutDepths, kMaxConstructionSteps,
                         kMaxWaleStrutLevels, kMaxOuterFrames, kMaxLinerPlates, kMaxSteelSections, kMaxSpanParts,
                         kMaxVerticalBeamSpans, kMaxAutoPitchCandidates})
        for (int v : {capacity - 1, capacity, capacity + 1}) t.push_back(Raw<int32_t>(v));
    for (int32_t v : {-1, 0, 1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
        t.push_back(Raw(v));
    for (double v : {0.0, -1.0, 1e308, -1e308, std::numeric_limits<double>::infinity(), std::nan("")})
        t.push_back(Raw(v));
    return t;
}

bool Write(const CString& path, const std::vector<std::string>& tokens) { return WriteSeedFile(path, Entries(tokens)); }

// The last line of the table beside the program, with its line end: a whole row as a token.
// Inserted where a line starts it grows the table by a sound row, which byte-wise mutation
// seldom makes (one more row than the reader's table holds is the edge its row bound keeps).
std::string LastLine(const CString& path)
{
    std::string os, table;
    if (!AfxPathToOs(path, os) || !ReadOsFile(os, table)) return std::string();
    size_t end = table.size();
    while (end > 0 && (table[end - 1] == '\n' || table[end - 1] == '\r')) --end;
    const size_t start = table.find_last_of('\n', end == 0 ? 0 : end - 1);
    return start == std::string::npos || end == table.size() ? std::string() : table.substr(start + 1);
}

}  // namespace

bool WriteDictionaries(const CString& folder, const CString& programFolder)
{
    std::vector<std::string> project = BinaryNumbers();
    // The tags as the archive stores a string (its length, then its bytes), the shaft codes of
    // every shape, standard and special, old and new units, and the revisions.
    for (const char* tag : {"Version 4.00.000", "Version 2.00.000", "Version 1.00.000"})
        project.push_back(std::string(1, static_cast<char>(std::strlen(tag))) + tag);
    for (int code : {0, 2, 20, 22, 30, 32, 120, 122, 130, 132, 133}) project.push_back(Raw<int32_t>(code));
    for (int revision = 0; revision <= 12; ++revision) project.push_back(Raw<int32_t>(revision));
    const std::vector<std::string> catalogue = BinaryNumbers();
    std::vector<std::string> steel = catalogue;
    steel.push_back(std::string("H-100X100") + std::string(12, '\0'));
    steel.push_back("\x8D\x7C");  // a double-byte character (鋼)
    steel.push_back("\x8D");      // a lone lead byte
    const std::vector<std::string> report = {
        "@TitlePage_Begin;", "@TitlePage_End;", "@Contents_Begin;", "@Contents_End;", "@Head=", "@Section1;",
        "@Section3;", "@Title;", "@Font;", "@equation_Begin;", "@equation_End", "@frac{", "@sqrt{", "^{", "_{",
        "@Grap=", "@Chart_Begin;", "@Chart_End;", "Column=", "Switch=", "@f;", "Name=", "FontSize=", "Scale=",
        "ExternalLeading=", "Align=", "LeftMargin=", "UnderLine=", "Section=", "Text=", "Line=", "Width=",
        "Height=", "Left=", "Top=", "TableBorder=", "CellBorder=", "@2c", "@r", "@l", "@c", "/2", "{@Grap=f.dxf;}",
        "200", "201", "400", "401", "999", "1000", "1001", "2147483647", "-1", "\x82\xA0", "\x82", "\r\n"};
    const std::vector<std::string> figure = {
        "  0\nSECTION\n", "  2\nHEADER\n", "  2\nTABLES\n", "  2\nENTITIES\n", "  0\nENDSEC\n", "  0\nEOF\n",
        "  9\n$EXTMIN\n", "  9\n$EXTMAX\n", "  0\nLTYPE\n", "  0\nLAYER\n", "  0\nLINE\n", "  0\nCIRCLE\n",
        "  0\nARC\n", "  0\nTEXT\n", "  0\nSOLID\n", "  0\nLWPOLYLINE\n", "  0\nPOLYLINE\n", "  0\nVERTEX\n",
        "  0\nSEQEND\n", " 10\n", " 20\n", " 11\n", " 21\n", " 40\n", " 42\n", " 49\n", " 50\n", " 51\n", " 62\n",
        " 70\n", " 72\n", " 73\n", "1e308", "-1e308", "nan", "2147483647", "%%c"};
    std::vector<std::string> division;
    for (int v : {kPlateDivisionRows - 1, kPlateDivisionRows, kPlateDivisionRows + 1, kMaxRingPieces - 1, kMaxRingPieces,
                  kMaxRingPieces + 1, 0, -1, 2147483647})
        division.push_back(std::to_string(v));
    const std::string row = LastLine(programFolder + "warituke.dat");
    if (row.empty()) return false;
    division.push_back(row);
    // The list of standards: its count and each record's three stresses are the binary numbers.
    const std::vector<std::string> standards = BinaryNumbers();
    // The defaults are six numbers as text: what strtod takes beyond plain digits, and the
    // edges of a double.
    const std::vector<std::string> defaults = {"nan", "inf", "-inf", "infinity", "1e308", "1e309", "-1e309",
                                               "e999", "0x1p1024", "2.225e-308", "-0", " ", "\n"};
    // The template's lines the program fills in, and the line ends it reads alike.
    const std::vector<std::string> dxfTemplate = {"$EXTMAXWIDTH", "$EXTMAXHEIGHT", "$LIMMAXWIDTH", "$LIMMAXHEIGHT",
                                                  "  9\n", "\r\n", "\r", "\n"};
    // The viewer's settings: its sections and keys, and the ends of each key's range.
    const std::vector<std::string> settings = {
        "[Page]", "[Figure]", "[Report]", "Width=", "Height=", "TopMargin=", "BottomMargin=", "LeftMargin=",
        "RightMargin=", "PageNumbers=", "WidthUnit=", "Colours=", "ProjectName=", "0", "0.1", "1", "20", "50",
        "100", "200", "2000", "2001", "-1", "1e308", "nan", "\r\n"};
    return Write(folder + "project.dict", project) && Write(folder + "standards.dict", standards) &&
           Write(folder + "defaults.dict", defaults) && Write(folder + "dxf-template.dict", dxfTemplate) &&
           Write(folder + "viewer-settings.dict", settings) && Write(folder + "project-report.dict", project) &&
           Write(folder + "project-drawing.dict", project) &&
           Write(folder + "liner-plates.dict", catalogue) && Write(folder + "steel.dict", steel) &&
           Write(folder + "report.dict", report) && Write(folder + "figure.dict", figure) &&
           Write(folder + "plate-division.dict", division);
}

}  // namespace fuzz
