#include "fuzz/ProjectPipeline.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

#include <unistd.h>

#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeDrawing.h"
#include "framework/core/Paths.h"
#include "fuzz/ModelRanges.h"
#include "fuzz/ViewerTargets.h"
#include "model/ProjectModel.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"

namespace fs = std::filesystem;

namespace fuzz {

const char kProjectPipelineName[] = "project-report";
const char kProjectDrawingName[] = "project-drawing";

namespace {

std::string OsPath(const CString& path)
{
    std::string os;
    return AfxPathToOs(path, os) ? os : std::string();
}

std::string ReadAll(const std::string& path)
{
    std::string bytes;
    ReadOsFile(path, bytes);
    return bytes;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A private copy of the data files beside the program (catalogues, standards, defaults, the
// drawings' templates and tables, the report's fixed figures), made once per process: the
// pipeline reads them and must not change them. The process that made it removes it at its end
// (not the processes a fork server forks from it).
class PrivateData {
public:
    PrivateData() : m_maker(getpid())
    {
        const fs::path from = OsPath(AfxGetProgramFolder());
        m_folder = MakeScratchFolder("zelkora-fuzz-data");
        const fs::path to = OsPath(m_folder);
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
            const bool program = (e.status(ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (e.is_regular_file(ec) && !program) fs::copy_file(e.path(), to / e.path().filename(), ec);
        }
        fs::copy(from / "CmnDxf", to / "CmnDxf", fs::copy_options::recursive, ec);
    }
    ~PrivateData()
    {
        std::error_code ec;
        if (getpid() == m_maker) fs::remove_all(OsPath(m_folder), ec);
    }
    const CString& Folder() const { return m_folder; }

private:
    pid_t m_maker;
    CString m_folder;
};

const CString& DataFolder()
{
    static const PrivateData data;
    return data.Folder();
}

// Every file under a folder (or, not recursive, in it) with its size and time of change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Listing(const fs::path& folder, bool recursive)
{
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    std::error_code ec;
    auto note = [&](const fs::directory_entry& e) {
        std::error_code ignored;
        files[e.path().string()] = {e.is_regular_file(ignored) ? e.file_size(ignored) : 0,
                                    e.last_write_time(ignored)};
    };
    if (recursive)
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) note(e);
    else
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) note(e);
    return files;
}

// printf and to_chars write a number that is not finite as nan or inf; a project whose own
// texts hold those letters is not judged by them. Empty when the file holds neither.
std::string NotFinite(const std::string& lowerInput, const std::string& path)
{
    const std::string text = Lower(ReadAll(path));
    for (const char* word : {"nan", "inf"})
        if (lowerInput.find(word) == std::string::npos && text.find(word) != std::string::npos)
            return fs::path(path).filename().string() + " holds " + word;
    return std::string();
}

// The stages after the open, up to the last one asked for (Drawn or ReadBack); the sandbox has
// recorded every message so far.
Verdict RecalculateAndReport(CZelkoDoc& doc, const ReaderSandbox& sandbox, const std::string& bytes,
                             PipelineStage last, PipelineStage& reached)
{
    const size_t said = sandbox.Messages().size();
    auto told = [&](const char* stage) {
        Verdict v;
        v.accepted = true;
        if (sandbox.Messages().size() == said) v.broken = std::string(stage) + " failed without a message";
        return v;
    };
    // The recalculation judges every page's stored values; the first invalid page ends it with
    // its message.
    if (RecalculateModel(nullptr, &doc) != 0 || !doc.AreResultsComplete()) return told("the recalculation");
    reached = PipelineStage::Recalculated;
    const CString scratch = sandbox.File("out/");
    const CString report = scratch + "report/";
    if (!AfxCreateFolder(scratch) || !AfxCreateFolder(report)) return Verdict{true, "the scratch folder"};
    if (!WriteShapeDrawing(scratch + "A1.dxf", g_ShapeDxfScale, ShapeSheet::A1, doc.m_bSpecialDesign))
        return told("the A1 drawing");
    const BOOL a4 = WriteShapeDrawing(scratch + "A4.dxf", 0.0, ShapeSheet::A4, doc.m_bSpecialDesign);
    if (!a4) return told("the A4 drawing");
    const std::string input = Lower(bytes);
    if (last == PipelineStage::Drawn) {
        reached = PipelineStage::Drawn;
        for (const char* name : {"A1.dxf", "A4.dxf"}) {
            const std::string held = NotFinite(input, OsPath(scratch + name));
            if (!held.empty()) return Verdict{true, held};
        }
        return Verdict{true, ""};
    }
    if (!AfxCopyFile(scratch + "A4.dxf", report + "keijyo.dxf", FALSE)) return Verdict{true, "the drawing's copy"};
    reached = PipelineStage::Drawn;
    const CString written = WriteReportFolder(&doc, ReportUnitSystemOf(g_UnitSystem), report, a4);
    if (written.IsEmpty()) return told("the report");
    reached = PipelineStage::Reported;

    Verdict v{true, NotFinite(input, OsPath(written))};
    if (!v.broken.empty()) return v;
    // The viewer reads the report with its figures beside it, and each drawing on its own: what
    // the program wrote itself it reads back.
    v = CheckViewerReport(QString::fromUtf8(OsPath(written).c_str()));
    if (!v.accepted && v.broken.empty()) v.broken = "the viewer refused the report";
    if (!v.broken.empty()) return v;
    std::error_code ec;
    for (const fs::path& folder : {fs::path(OsPath(scratch)), fs::path(OsPath(report))})
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
            if (Lower(e.path().extension().string()) != ".dxf") continue;
            const std::string name = e.path().filename().string();
            const std::string held = NotFinite(input, e.path().string());
            if (!held.empty()) return Verdict{true, held};
            Verdict drawn = CheckViewerFigure(ReadAll(e.path().string()));
            if (!drawn.accepted && drawn.broken.empty()) drawn.broken = "the viewer refused it";
            if (!drawn.broken.empty()) return Verdict{true, name + ": " + drawn.broken};
        }
    reached = PipelineStage::ReadBack;
    return Verdict{true, ""};
}

// The project through the stages up to the last one asked for, with the rules of each.
Verdict RunProjectTo(const std::string& bytes, PipelineStage last, PipelineStage& reached)
{
    reached = PipelineStage::None;
    const CString data = DataFolder();
    ReaderSandbox sandbox;
    AfxSetProgramFolder(data);
    const auto dataBefore = Listing(OsPath(data), true);
    const auto workBefore = Listing(fs::current_path(), false);
    Verdict v;
    {
        CZelkoDoc doc;
        doc.LoadLinerPlateCatalogue();
        doc.LoadSteelCatalogue();
        if (!sandbox.Put("input.zkr", bytes)) return Verdict{false, "the input could not be written"};
        const size_t said = sandbox.Messages().size();
        if (!doc.OnOpenDocument(sandbox.File("input.zkr"))) {
            if (sandbox.Messages().size() == said) v.broken = "refused without a message";
        } else {
            reached = PipelineStage::Opened;
            const std::string outOfRange = ModelOutOfRange();
            v = outOfRange.empty() ? RecalculateAndReport(doc, sandbox, bytes, last, reached)
                                   : Verdict{true, "accepted with " + outOfRange + " out of range"};
        }
    }
    if (v.broken.empty() && Listing(OsPath(data), true) != dataBefore) v.broken = "the program's data files changed";
    if (v.broken.empty() && Listing(fs::current_path(), false) != workBefore)
        v.broken = "something was written in the working folder";
    std::error_code ec;
    fs::remove_all(OsPath(sandbox.File("out")), ec);
    return v;
}

}  // namespace

Verdict RunProjectPipeline(const std::string& bytes)
{
    PipelineStage reached;
    return RunProjectPipelineTo(bytes, reached);
}

Verdict RunProjectPipelineTo(const std::string& bytes, PipelineStage& reached)
{
    return RunProjectTo(bytes, PipelineStage::ReadBack, reached);
}

Verdict RunProjectDrawing(const std::string& bytes)
{
    PipelineStage reached;
    return RunProjectDrawingTo(bytes, reached);
}

Verdict RunProjectDrawingTo(const std::string& bytes, PipelineStage& reached)
{
    return RunProjectTo(bytes, PipelineStage::Drawn, reached);
}

}  // namespace fuzz
