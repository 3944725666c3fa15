#include "fuzz/ReaderTargets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeFigure.h"
#include "dxf/DxfOutput.h"
#include "framework/core/File.h"
#include "framework/core/Paths.h"
#include "framework/core/StdioFile.h"
#include "fuzz/ModelRanges.h"
#include "fuzz/UserCopySandbox.h"
#include "fuzz/ViewerTargets.h"
#include "model/CatalogueRanges.h"
#include "model/DefaultValues.h"
#include "model/ProjectModel.h"

namespace fuzz {

namespace {

std::string ReadBytes(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return std::string();
    std::string bytes;
    char chunk[4096];
    for (UINT n; (n = file.Read(chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
    return bytes;
}

// The catalogues as text, every field, so that a change of any of them shows.
std::string Catalogues()
{
    std::string s = std::to_string(g_LinerPlateCount) + "/" + std::to_string(g_SteelSectionCount) + "|";
    s.append(reinterpret_cast<const char*>(g_LinerPlates), sizeof(LinerPlate) * kMaxLinerPlates);
    for (int i = 0; i < kMaxSteelSections; ++i) {
        const SteelSection& t = g_SteelSections[i];
        s += static_cast<LPCTSTR>(t.name);
        const double fields[] = {t.height, t.width, t.webThickness, t.flangeThickness, t.area, t.modulus,
                                 t.inertia, t.radiusX, t.radiusY, t.plateWidth, t.plateThickness,
                                 t.holeDiameter, t.plateLength, t.boltArea};
        s.append(reinterpret_cast<const char*>(fields), sizeof fields);
        const int ints[] = {t.boltSize, t.boltLength, t.boltsPerPlate};
        s.append(reinterpret_cast<const char*>(ints), sizeof ints);
    }
    return s;
}

// The whole project as the program saves it, the document's own members and the catalogues.
std::string ProjectState(CZelkoDoc& doc, const ReaderSandbox& sandbox)
{
    CString path = sandbox.File("snapshot.zkr");
    std::string s = doc.OnSaveDocument(path) ? ReadBytes(path) : std::string("unsaved");
    s += "|" + std::to_string(doc.m_bSpecialDesign) + std::to_string(doc.m_bSpecialSections) +
         std::to_string(doc.m_nLegacyUnit) + static_cast<LPCTSTR>(doc.m_strAppliedStandard);
    return s + Catalogues();
}

Verdict Accepted(const std::string& outOfRange)
{
    Verdict v;
    v.accepted = true;
    if (!outOfRange.empty()) v.broken = "accepted with " + outOfRange + " out of range";
    return v;
}

// Whether a catalogue value lies where the catalogue page admits it (a joint value may be 0).
bool Admitted(double v, const InputField& field, bool optional = false)
{
    return (optional && v == 0.0) || (v >= field.min && v <= field.max);
}

// A small catalogue of each kind, so that a refused file has something to leave alone; the rows
// beyond it empty, whatever an earlier input left there.
void FillCatalogues()
{
    std::fill(g_LinerPlates, g_LinerPlates + kMaxLinerPlates, LinerPlate{});
    std::fill(g_SteelSections, g_SteelSections + kMaxSteelSections, SteelSection{});
    g_LinerPlateCount = 2;
    g_LinerPlates[0] = LinerPlate{2.7, 10.0, 20.0, 30.0, 1.5};
    g_LinerPlates[1] = LinerPlate{3.2, 11.0, 21.0, 31.0, 1.6};
    g_SteelSectionCount = 1;
    g_SteelSections[0] = SteelSection{"H-100X100", 100, 100, 6, 8, 21.59, 75.6, 378, 4.18, 2.49,
                                      100, 9, 22, 300, 20, 60, 4, 2.45};
}

// The catalogues shipped beside the program, read once from the program's own folder (before
// any sandbox takes its place), so that a project's indices name the members a user has and its
// open walks on past the outer frame to the members and joints. The small catalogue where the
// program's folder holds none.
void ShippedCatalogues()
{
    struct Kept {
        int plates = 0;
        int sections = 0;
        std::vector<LinerPlate> plate;
        std::vector<SteelSection> section;
    };
    static const Kept kept = [] {
        FillCatalogues();
        CZelkoDoc doc;
        doc.LoadLinerPlateCatalogue();
        doc.LoadSteelCatalogue();
        Kept k;
        k.plates = g_LinerPlateCount;
        k.sections = g_SteelSectionCount;
        k.plate.assign(g_LinerPlates, g_LinerPlates + kMaxLinerPlates);
        k.section.assign(g_SteelSections, g_SteelSections + kMaxSteelSections);
        return k;
    }();
    g_LinerPlateCount = kept.plates;
    g_SteelSectionCount = kept.sections;
    std::copy(kept.plate.begin(), kept.plate.end(), g_LinerPlates);
    std::copy(kept.section.begin(), kept.section.end(), g_SteelSections);
}

// A sound catalogue file of the name, the one shipped beside the program (read once, before any
// sandbox takes the program's folder's place), and the catalogue it loads.
struct ShippedFile {
    std::string bytes;
    std::string loaded;
};

const ShippedFile& Shipped(LPCTSTR name, BOOL (CZelkoDoc::*load)())
{
    static std::map<std::string, ShippedFile> kept;
    ShippedFile& f = kept[name];
    if (f.bytes.empty()) {
        f.bytes = ReadBytes(AfxGetProgramFolder() + name);
        ReaderSandbox sandbox;
        FillCatalogues();
        sandbox.Put(name, f.bytes);
        CZelkoDoc doc;
        f.loaded = (doc.*load)() ? Catalogues() : std::string("the shipped catalogue is not read");
    }
    return f;
}

// The liner plates loaded now, each value where the catalogue page admits it; "" when they are.
std::string LinerPlatesOutOfRange()
{
    if (g_LinerPlateCount < 0 || g_LinerPlateCount > kMaxLinerPlates) return "liner-plate count";
    std::string broken;
    for (int i = 0; i < g_LinerPlateCount; ++i) {
        const LinerPlate& p = g_LinerPlates[i];
        for (double v : {p.thickness, p.area, p.modulus, p.inertia, p.radius})
            if (!std::isfinite(v)) broken = "liner plate value";
        if (!Admitted(p.thickness, kPlateThicknessField) || !Admitted(p.area, kPlateAreaField) ||
            !Admitted(p.modulus, kPlateSectionModulusField) || !Admitted(p.inertia, kPlateSecondMomentField) ||
            !Admitted(p.radius, kPlateGyrationRadiusField))
            broken = "liner plate value beyond the catalogue page";
    }
    return broken;
}

// The steel sections loaded now, each value where the catalogue page admits it.
std::string SteelSectionsOutOfRange()
{
    if (g_SteelSectionCount < 0 || g_SteelSectionCount > kMaxSteelSections) return "steel count";
    std::string broken;
    for (int i = 0; i < g_SteelSectionCount; ++i) {
        const SteelSection& t = g_SteelSections[i];
        for (double v : {t.height, t.width, t.webThickness, t.flangeThickness, t.area, t.modulus, t.inertia,
                         t.radiusX, t.radiusY, t.plateWidth, t.plateThickness, t.holeDiameter, t.plateLength,
                         t.boltArea})
            if (!std::isfinite(v)) broken = "steel section value";
        if (t.name.GetLength() > kSteelFileNameBytes - 1) broken = "steel section name";
        const bool section = Admitted(t.height, kSectionHeightField) && Admitted(t.width, kSectionWidthField) &&
                             Admitted(t.webThickness, kWebThicknessField) &&
                             Admitted(t.flangeThickness, kFlangeThicknessField) && Admitted(t.area, kSectionAreaField) &&
                             Admitted(t.modulus, kSectionModulusField) && Admitted(t.inertia, kSectionSecondMomentField) &&
                             Admitted(t.radiusX, kGyrationRadiusXField) && Admitted(t.radiusY, kGyrationRadiusYField);
        const bool joint = Admitted(t.plateWidth, kSectionJointPlateWidthField, true) &&
                           Admitted(t.plateThickness, kSectionJointPlateThicknessField, true) &&
                           Admitted(t.holeDiameter, kSectionBoltHoleField, true) &&
                           Admitted(t.plateLength, kSectionJointPlateLengthField, true) &&
                           Admitted(t.boltsPerPlate, kSectionBoltsPerPlateField, true) &&
                           Admitted(t.boltArea, kSectionBoltAreaField, true) && Admitted(t.boltSize, kBoltSizeField, true) &&
                           Admitted(t.boltLength, kBoltLengthField, true);
        if (!section || !joint) broken = "steel section value beyond the catalogue page";
    }
    return broken;
}

// A catalogue file read twice: as the file beside the program (refused: the catalogue unchanged;
// accepted: in range), then as the user's own copy of an installed program, whose folder may not
// be written. The copy is read as the shipped file was: what was accepted there loads the same
// catalogue; what was refused is named, and the sound catalogue shipped beside the program is
// loaded in its place.
Verdict ReadCatalogueFile(LPCTSTR name, const std::string& bytes, BOOL (CZelkoDoc::*load)(),
                          std::string (*outOfRange)())
{
    const ShippedFile& shipped = Shipped(name, load);
    Verdict first;
    std::string loaded;
    {
        ReaderSandbox sandbox;
        FillCatalogues();
        const std::string before = Catalogues();
        sandbox.Put(name, bytes);
        CZelkoDoc doc;
        first = (doc.*load)() ? Accepted(outOfRange()) : Refused(sandbox, before, Catalogues());
        if (!first.broken.empty()) return first;
        loaded = Catalogues();
    }
    FillCatalogues();
    UserCopySandbox installed(name, shipped.bytes, bytes);
    if (!installed.Ready()) return Verdict{false, "the program's folder could not be closed to the user"};
    CZelkoDoc doc;
    const BOOL read = (doc.*load)();
    const bool named = !installed.Sandbox().Messages().empty();
    if (!read) first.broken = "neither the user's copy nor the shipped catalogue was read";
    else if (first.accepted && (named || Catalogues() != loaded)) first.broken = "the user's copy read otherwise than beside the program";
    else if (!first.accepted && !named) first.broken = "the user's copy refused beside the program was taken without a word";
    else if (!first.accepted && Catalogues() != shipped.loaded) first.broken = "the user's copy was named unreadable, but the shipped catalogue is not the one loaded";
    return first;
}

}  // namespace

Verdict ReadProjectFile(const std::string& bytes)
{
    ShippedCatalogues();  // read while the program's folder is still its own
    ReaderSandbox sandbox;
    if (!sandbox.Put("input.zkr", bytes)) return Verdict{false, "the input could not be written"};
    // Every input starts from the same state, so its snapshot is taken once and kept: saving the
    // project is most of what the rule costs. A refused input that leaves another state is run
    // again from a snapshot taken afresh: the rule judges what the input changed, not a start
    // that differs (what an earlier input left and a new project does not reset).
    static std::string kept;
    for (bool afresh = kept.empty();; afresh = true) {
        CZelkoDoc doc;
        ShippedCatalogues();
        doc.OnNewDocument();
        g_ProjectName = "開いている物件";
        if (afresh) kept = ProjectState(doc, sandbox);
        // A newer tag ends the open with a message and the reset model: accepted, in range.
        if (doc.OnOpenDocument(sandbox.File("input.zkr"))) return Accepted(ModelOutOfRange());
        const std::string after = ProjectState(doc, sandbox);
        if (after == kept || afresh) return Refused(sandbox, kept, after);
    }
}

Verdict ReadLinerPlateCatalogue(const std::string& bytes)
{
    return ReadCatalogueFile(g_LinerPlateCatalogueName, bytes, &CZelkoDoc::LoadLinerPlateCatalogue,
                             LinerPlatesOutOfRange);
}

Verdict ReadSteelCatalogue(const std::string& bytes)
{
    return ReadCatalogueFile(g_SteelCatalogueName, bytes, &CZelkoDoc::LoadSteelCatalogue, SteelSectionsOutOfRange);
}

Verdict ReadAppliedStandards(const std::string& bytes)
{
    ReaderSandbox sandbox;
    g_UnitSystem = UnitSystem::SI;
    sandbox.Put("Kijun.dat", bytes);
    const size_t shownBefore = sandbox.Messages().size();
    const int count = theApp.LoadAppliedStandards();
    theApp.m_nAppliedStandards = count;
    if (count == 0 && sandbox.Messages().size() > shownBefore) {
        Verdict v;  // refused: nothing kept
        if (theApp.m_pAppliedStandards != nullptr) v.broken = "refused, but a list was kept";
        return v;
    }
    std::string broken;
    if (count < 0) broken = "standard count";
    for (int i = 0; i < count; ++i)
        if (!theApp.m_pAppliedStandards[i].HasFiniteStresses()) broken = "allowable stress";
    theApp.ExitInstance();
    return Accepted(broken);
}

Verdict ReadInputDefaults(const std::string& bytes)
{
    ReaderSandbox sandbox;
    g_UnitSystem = UnitSystem::SI;
    sandbox.Put("zelkosi_j.def", bytes);
    double values[6] = {1, 2, 3, 4, 5, 6};
    const double before[6] = {1, 2, 3, 4, 5, 6};
    if (!ReadDefaultValues(values))
        return Refused(sandbox, std::string(reinterpret_cast<const char*>(before), sizeof before),
                       std::string(reinterpret_cast<const char*>(values), sizeof values));
    std::string broken;
    for (double v : values)
        if (!std::isfinite(v)) broken = "default value";
    return Accepted(broken);
}

Verdict ReadDxfTemplate(const std::string& bytes)
{
    ReaderSandbox sandbox;
    sandbox.Put("Header.dx$", bytes);
    const CString output = sandbox.File("copy.dxf");
    int cause = 0;
    BOOL copied = FALSE;
    {
        CStdioFile file;
        if (!file.Open(output, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
            return Verdict{false, "the output could not be opened"};
        copied = DxfCopyTemplate(file, "Header.dx$", 100.0, 50.0, 2.0, cause);
        file.Close();
    }
    const std::string written = ReadBytes(output);
    if (!copied) {
        Verdict v;
        if (!written.empty()) v.broken = "refused, but something was written";
        if (cause == 0) v.broken = "refused without a cause";
        return v;
    }
    // Every line of the template is one line of the copy, whole.
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size();) {
        size_t end = bytes.find_first_of("\r\n", i);
        ++lines;
        if (end == std::string::npos) break;
        i = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    size_t written_lines = 0;
    for (char ch : written)
        if (ch == '\n') ++written_lines;
    std::string broken;
    if (written.find('\0') != std::string::npos) broken = "a NUL in the copy";
    else if (written_lines != lines) broken = "lines lost or joined";
    return Accepted(broken);
}

Verdict ReadPlateDivisionTable(const std::string& bytes)
{
    ReaderSandbox sandbox;
    if (!sandbox.Put("warituke.dat", bytes)) return Verdict{false, "the input could not be written"};
    CShapeFigure figure;
    if (!figure.ReadPlateDivisionTable(sandbox.File("warituke.dat"))) {
        Verdict v;
        if (figure.m_strTableError.IsEmpty()) v.broken = "refused without a reason";
        return v;
    }
    // Every row a drawing may select: a divisor and a piece list one ring can hold.
    std::string broken;
    for (int row = 0; row < kPlateDivisionRows; ++row) {
        const int* c = figure.m_nPieceCounts[row];
        const long long pieces = static_cast<long long>(c[0]) + c[1] + c[2];
        if (figure.m_nRingPitches[row] <= 0) broken = "pitch count";
        if (c[0] < 0 || c[1] < 0 || c[2] < 0 || pieces < 1 || pieces > kMaxRingPieces) broken = "piece counts";
    }
    return Accepted(broken);
}

namespace {

const struct {
    const char* name;
    ReaderEntry entry;
} kReaders[] = {
    {"project", ReadProjectFile},       {"liner-plates", ReadLinerPlateCatalogue},
    {"steel", ReadSteelCatalogue},      {"standards", ReadAppliedStandards},
    {"defaults", ReadInputDefaults},    {"dxf-template", ReadDxfTemplate},
    {"plate-division", ReadPlateDivisionTable},
    {"report", ReadViewerReport},       {"figure", ReadViewerFigure},
    {"viewer-settings", ReadViewerSettings},
};

}  // namespace

ReaderEntry FindReader(const std::string& name)
{
    for (const auto& r : kReaders)
        if (name == r.name) return r.entry;
    return nullptr;
}

const std::vector<std::string>& ReaderNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& r : kReaders) n.push_back(r.name);
        return n;
    }();
    return names;
}

}  // namespace fuzz
