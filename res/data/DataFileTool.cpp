// Build-time tool that writes the data files beside the program from their readable sources:
// the liner-plate and steel-section catalogues (with their section values computed from the
// standard geometry) and the applied-standard lists of both unit systems. It writes through
// the program's own catalogue and list writers, so the files are exactly what the program
// reads and writes.
//
//   DataFileTool <source folder> <output folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/ProjectModel.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"

namespace {

const double kPi = 3.14159265358979323846;

bool Fail(const std::string& text)
{
    std::fprintf(stderr, "DataFileTool: %s\n", text.c_str());
    return false;
}

// Lines of a source file without comments and blank lines.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        lines.push_back(line);
    }
    return lines;
}

// Section values per metre width of a corrugated plate whose centre line runs in circular arcs
// of radius r at crest and valley joined by straight tangents: pitch p, centre-line depth d,
// thickness t (mm). Returns A (mm2/m), I (mm4/m) about the mid-depth axis.
struct PlateSection {
    double area;
    double inertia;
};

PlateSection CorrugatedPlate(double p, double d, double r, double t)
{
    // Tangent angle: half a pitch (crest top to valley bottom) covers p/2 across and d down.
    auto depthFor = [&](double theta) {
        double tangent = (p / 2 - 2 * r * std::sin(theta)) / std::cos(theta);
        return 2 * r * (1 - std::cos(theta)) + tangent * std::sin(theta);
    };
    double lo = 0.0, hi = kPi / 2 - 1e-9;
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        (depthFor(mid) < d ? lo : hi) = mid;
    }
    const double theta = (lo + hi) / 2;
    const double tangent = (p / 2 - 2 * r * std::sin(theta)) / std::cos(theta);

    // Integrate along half a pitch: the crest arc, the tangent and the valley arc. Each element
    // contributes t ds y² and its own bending about the axis, t³/12 ds cos² (slope).
    double length = 0, inertia = 0;
    const int steps = 20000;  // per arc or tangent: 60 000 elements per half pitch
    auto add = [&](double y, double slope, double ds) {
        length += ds;
        inertia += t * ds * y * y + t * t * t / 12 * ds * std::cos(slope) * std::cos(slope);
    };
    for (int i = 0; i < steps; ++i) {  // crest arc, from its top down to the tangent point
        double phi = theta * (i + 0.5) / steps;
        add(d / 2 - r * (1 - std::cos(phi)), phi, r * theta / steps);
    }
    const double yTangentTop = d / 2 - r * (1 - std::cos(theta));
    for (int i = 0; i < steps; ++i) {
        double s = tangent * (i + 0.5) / steps;
        add(yTangentTop - s * std::sin(theta), theta, tangent / steps);
    }
    for (int i = 0; i < steps; ++i) {  // valley arc, the mirror image of the crest arc
        double phi = theta * (i + 0.5) / steps;
        add(-(d / 2 - r * (1 - std::cos(phi))), phi, r * theta / steps);
    }
    const double perMetre = 1000.0 / (p / 2);
    return PlateSection{t * length * perMetre, inertia * perMetre};
}

bool BuildLinerPlates(const std::string& source)
{
    double pitch = 0, depth = 0, radius = 0;
    std::vector<double> thicknesses;
    for (const std::string& line : ReadLines(source)) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "profile")
            in >> pitch >> depth >> radius;
        else if (key == "thickness")
            thicknesses.push_back(0), in >> thicknesses.back();
        if (in.fail())
            return Fail("bad line in " + source + ": " + line);
    }
    if (pitch <= 0 || thicknesses.empty() || thicknesses.size() > kMaxLinerPlates)
        return Fail("no profile or thicknesses in " + source);

    g_LinerPlateCount = static_cast<int>(thicknesses.size());
    for (size_t k = 0; k < thicknesses.size(); ++k) {
        const double t = thicknesses[k];
        // The nominal depth is taken over the outer faces; the centre line lies t/2 inside.
        const double centreDepth = depth - t;
        PlateSection s = CorrugatedPlate(pitch, centreDepth, radius, t);
        const double fibre = depth / 2;  // extreme fibre from the mid-depth axis
        LinerPlate& plate = g_LinerPlates[k];
        plate.thickness = t;
        plate.area = std::round(s.area / 100.0 * 100.0) / 100.0;            // cm2, 0.01
        plate.inertia = std::round(s.inertia / 1e4 * 10.0) / 10.0;          // cm4, 0.1
        plate.modulus = std::round(s.inertia / fibre / 1e3 * 100.0) / 100.0;  // cm3, 0.01
        plate.radius = std::round(std::sqrt(s.inertia / s.area) / 10.0 * 1000.0) / 1000.0;  // cm
        std::printf("liner plate t=%.1f: A=%.2f cm2 I=%.1f cm4 Z=%.2f cm3 i=%.3f cm\n", t, plate.area,
                    plate.inertia, plate.modulus, plate.radius);
    }
    return true;
}

// Section values of a rolled H-section from its dimensions (mm), in cm units.
struct HValues {
    double area, ix, iy;
};

HValues RolledH(double h, double b, double t1, double t2, double r)
{
    // Plates, then the four root fillets (square r x r less a quarter circle) at the web.
    const double a = 2 * b * t2 + (h - 2 * t2) * t1;
    const double ix = (b * h * h * h - (b - t1) * std::pow(h - 2 * t2, 3)) / 12;
    const double iy = (2 * t2 * b * b * b + (h - 2 * t2) * t1 * t1 * t1) / 12;
    const double fillet = (1 - kPi / 4) * r * r;
    // Second moment of one fillet about the leg it stands on, and its centroid from that leg.
    const double quarter = kPi * r * r / 4;
    const double quarterCentroid = r - 4 * r / (3 * kPi);  // from the leg
    const double quarterAboutLeg = kPi * std::pow(r, 4) / 16 - quarter * std::pow(4 * r / (3 * kPi), 2) +
                                   quarter * quarterCentroid * quarterCentroid;
    const double filletAboutLeg = std::pow(r, 4) / 3 - quarterAboutLeg;
    const double c = (r * r * r / 2 - quarter * quarterCentroid) / fillet;  // centroid from the leg
    const double own = filletAboutLeg - fillet * c * c;
    const double yFillet = h / 2 - t2 - c;  // below the inner face of a flange
    const double xFillet = t1 / 2 + c;      // beside the web
    return HValues{(a + 4 * fillet) / 100, (ix + 4 * (own + fillet * yFillet * yFillet)) / 1e4,
                   (iy + 4 * (own + fillet * xFillet * xFillet)) / 1e4};
}

// A table value agrees with the computation when it differs by no more than its rounding
// (half a unit of its third significant digit) and a little for the table's own arithmetic.
bool Agrees(double table, double computed)
{
    double unit = std::pow(10.0, std::floor(std::log10(std::fabs(table))) - 2);
    return std::fabs(table - computed) <= 0.5 * unit + 0.003 * std::fabs(table);
}

bool BuildSteelSections(const std::string& source)
{
    int count = 0;
    for (const std::string& line : ReadLines(source)) {
        if (count == kMaxSteelSections)
            return Fail("too many sections in " + source);
        std::istringstream in(line);
        std::string name;
        double h, b, t1, t2, r, a, ix, zx, radX, radY;
        SteelSection s{};
        in >> name >> h >> b >> t1 >> t2 >> r >> a >> ix >> zx >> radX >> radY >> s.plateWidth >>
            s.plateThickness >> s.holeDiameter >> s.plateLength >> s.boltsPerPlate >> s.boltSize >>
            s.boltLength;
        if (in.fail() || name.size() > 20)
            return Fail("bad line in " + source + ": " + line);
        HValues c = RolledH(h, b, t1, t2, r);
        const double computed[] = {c.area, c.ix, c.ix / (h / 20), std::sqrt(c.ix / c.area), std::sqrt(c.iy / c.area)};
        const double table[] = {a, ix, zx, radX, radY};
        const char* what[] = {"A", "Ix", "Zx", "ix", "iy"};
        for (int k = 0; k < 5; ++k)
            if (!Agrees(table[k], computed[k])) {
                char text[160];
                std::snprintf(text, sizeof text, "%s: table %s %.4g, computed %.6g", name.c_str(), what[k],
                              table[k], computed[k]);
                return Fail(text);
            }
        s.name = name.c_str();
        s.height = h;
        s.width = b;
        s.webThickness = t1;
        s.flangeThickness = t2;
        s.area = a;
        s.inertia = ix;
        s.modulus = zx;
        s.radiusX = radX;
        s.radiusY = radY;
        // Thread stress area of the bolt (ISO 898-1 / JIS B 1082), cm2.
        switch (s.boltSize) {
        case 16: s.boltArea = 1.57; break;
        case 20: s.boltArea = 2.45; break;
        case 22: s.boltArea = 3.03; break;
        case 24: s.boltArea = 3.53; break;
        default: return Fail("no stress area for the bolt of " + name);
        }
        g_SteelSections[count++] = s;
    }
    g_SteelSectionCount = count;
    return count > 0 || Fail("no sections in " + source);
}

bool BuildAppliedStandards(const std::string& source, int unitSystem)
{
    std::vector<CAppliedStandard> list;
    for (const std::string& line : ReadLines(source)) {
        std::istringstream in(line);
        CAppliedStandard s;
        std::string name;
        in >> s.m_sigmaHa >> s.m_sigmaLa >> s.m_tauA;
        std::getline(in >> std::ws, name);
        if (in.fail() && name.empty())
            return Fail("bad line in " + source + ": " + line);
        if (!CString::FromUtf8(name, s.m_strName))
            return Fail("name not in CP932 in " + source + ": " + line);
        list.push_back(s);
    }
    g_UnitSystem = unitSystem;
    theApp.ExitInstance();
    theApp.m_nAppliedStandardsUnit = unitSystem;
    theApp.m_nAppliedStandards = static_cast<int>(list.size());
    if (!list.empty()) {
        theApp.m_pAppliedStandards = new CAppliedStandard[list.size()];
        for (size_t i = 0; i < list.size(); ++i)
            theApp.m_pAppliedStandards[i] = list[i];
    }
    return theApp.SaveAppliedStandards() != FALSE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: DataFileTool <source folder> <output folder>") ? 0 : 2;
    const std::string source = std::string(argv[1]) + "/";
    CString output;
    if (!CString::FromUtf8(argv[2], output))
        return 2;
    AfxSetProgramFolder(output);

    CZelkoDoc doc;
    bool ok = BuildLinerPlates(source + "liner_plates.txt") && doc.SaveLinerPlateCatalogue() &&
              BuildSteelSections(source + "steel_sections.txt") && doc.SaveSteelCatalogue() &&
              BuildAppliedStandards(source + "applied_standards_si.txt", UnitSystem::SI) &&
              BuildAppliedStandards(source + "applied_standards_mc.txt", UnitSystem::Conventional);
    theApp.ExitInstance();
    return ok ? 0 : 1;
}
