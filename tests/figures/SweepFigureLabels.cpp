// sweep_figure_labels: the figure pane's labels judged on what the screen paints, at the pane of
// every main window from 640 x 480 (with --short 640 x 300) to 1920 x 1080 in steps of 4 units
// (or, with --sample N, of N windows drawn at random) and the named panes, for the handed project,
// the batch's sample projects and a spread of the label grid's shafts (or the projects named).
// Prints the count of faulty panes per fixture and the first faults; exits 1 when any pane has a
// fault, 2 on an argument it does not know. With --random N it draws N shafts at random instead
// (RandomShaft), each at a few panes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "framework/qt/QtBackend.h"
#include "model/ProjectModel.h"
#include "tests/figures/FigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaintedPaneJudge.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RandomShaft.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

const char kUsage[] =
    "usage: sweep_figure_labels [--sample N] [--step S] [--grid-parts P] [--faces] [--tells [--no-leaders|--no-leader-lines]]\n"
    "                           [--short] [--large-windows] [--project FILE]... [--window WxH]... [--every-fault]\n"
    "                           [--grab FOLDER]\n"
    "       sweep_figure_labels --random N [--seed S] [--sample P] [LIMITS] [--faces] [--tells [--no-leaders|--no-leader-lines]]\n"
    "                           [--short] [--large-windows] [--grab FOLDER]\n"
    "Draws the figure pane of the handed short-sections project, the batch's sample projects and\n"
    "every P-th shaft of the label grid (default 72; 1: every shaft) at the pane of every main\n"
    "window from 640 x 480 to 1920 x 1080 in steps of S units (default 4), or of N windows drawn\n"
    "at random, and at the named panes, and judges each as painted: texts too close, leaders and\n"
    "lines across texts, a label nearer another span's line than its own, texts cut by the pane;\n"
    "with --faces also the shaft's faces (walls, top, bottom, ground and centre lines) across a\n"
    "text and leaders across the shaft; with --tells also what the side view tells: every label\n"
    "there (band lengths and thicknesses, the span down to the shaft's top, the total depth, the\n"
    "distances between supports) at every pane from the first window's up, each reading as its\n"
    "own span, a run named whole, every leader clear of the others to be followed by eye; then\n"
    "counts the panes by the kind of those faults (TELLS line); --no-leaders: the leaders not judged;\n"
    "--no-leader-lines: the leaders judged against each other but not against the lines they run beside.\n"
    "--short: windows from 640 x 300, the least the window\n"
    "manager leaves the main frame. --large-windows: the windows drawn at random (--random, or\n"
    "--sample N) beyond 1920 x 1080 either way instead, up to 3840 x 2160 and upright up to\n"
    "2160 x 3840 (larger and upright screens), from a generator of their own.\n"
    "P 0: no grid shaft. --project: the projects named instead of the fixtures; --window: the\n"
    "panes of the windows named instead of the sweep's (with --random too, instead of the windows\n"
    "drawn at random).\n"
    "Prints the first faulty panes per fixture (--every-fault: every one, with all its faults);\n"
    "exits 0 when none has a fault, 1 when one has, 2 on a bad argument.\n"
    "With --random, N shafts drawn at random over what the input pages accept (shape, plan,\n"
    "depth, shaft top below, at or above the ground, 1 to 10 sections short and long, plates,\n"
    "rings, vertical beams, strut levels and spacings, joints), the k-th from seed S + k (default\n"
    "S 1), each at the panes of P windows drawn at random from its seed (default 3); a faulty\n"
    "shaft is printed with every value set and its faults, and --random 1 --seed S + k with the\n"
    "same limits (and --short) draws it again. LIMITS keep a sample off a kind of shaft whose\n"
    "faults are known: --shortest-section MM (no section shorter), --sections-of-depth K (none\n"
    "shorter than 1/K of the depth), --least-width MM (no B narrower), --depth-of-width K (no\n"
    "depth under 1/K of the plan's length), --top-off-ground MM (the shaft's top at the ground or\n"
    "no nearer it). --grab keeps a picture of each faulty pane in FOLDER (either form).\n"
    "Without a display: QT_QPA_PLATFORM=offscreen.\n";

// A whole number of at least least, or -1.
int Count(const char* text, int least)
{
    // strtol skips leading blanks and reads base 10. The value counts only if every character
    // after them was consumed and it lies in [least, 1000000]. So "12x", an empty text, and "-3"
    // all give -1, and Count("0", 1) gives -1 too.
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= least && v <= 1000000 ? (int)v : -1;
}

// Keeps what the pane shows as folder/NAME-WxH.png (NAME: seed-S for a random shaft).
void GrabPane(const std::string& folder, const std::string& name, const CRect& pane)
{
    CFigurePane window;
    // A popup window the size of the pane, at the screen's corner, for the grab to photograph. If
    // it cannot be made, nothing is kept and nothing is reported.
    if (!window.CreateEx(0, "ZkFigurePane", "figure", WS_POPUP | WS_VISIBLE, 0, 0, pane.Width(), pane.Height(), nullptr,
                         nullptr))
        return;
    const std::string path =
        folder + "/" + name + "-" + std::to_string(pane.Width()) + "x" + std::to_string(pane.Height()) + ".png";
    CString file;
    CString::FromUtf8(path, file);
    // A failed grab is only reported on standard error; it does not change the exit code.
    if (!AfxQtGrabWindow(&window, file)) std::fprintf(stderr, "could not keep %s\n", path.c_str());
    window.DestroyWindow();
}

// The height of the ground line in the pane as drawn, to tell the plan's faults from the side
// view's: -1 where none is found.
int GroundLineOf(const CRect& pane)
{
    CRecordingDC dc;
    // The pane is drawn again into a recording context so the painted faces can be searched. Only
    // the first face named "the ground line" counts, and its start height is returned.
    if (!dc.Create()) return -1;
    DrawScaleFigurePane(&dc, pane);
    for (const CPaintedPaneJudge::Face& face : CPaintedPaneJudge::FacesOf(dc.Drawing(), pane))
        if (face.name == std::string("the ground line")) return face.from.y;
    return -1;
}

// The panes with a fault of what the side view tells, by its kind.
struct TellsTally {
    // panes counts every judged pane; faulty counts those with at least one side-view fault.
    // byKind counts panes once per kind, and labels counts every fault of that kind.
    size_t panes = 0, faulty = 0;
    std::map<std::string, size_t> byKind, labels;

    void Count(const std::vector<std::string>& faults)
    {
        static const std::string kHead = "side view ";
        std::set<std::string> kinds;
        for (const std::string& f : faults)
            if (f.rfind(kHead, 0) == 0) {
                // The kind is the text between the head and the first ": ". If there is no ": ",
                // find gives npos and substr takes the rest of the string. Example: "side view
                // overlap: a" gives "overlap".
                const std::string kind = f.substr(kHead.size(), f.find(": ") - kHead.size());
                // The set makes a pane with two "overlap" faults add 2 to labels["overlap"] but
                // only 1 to byKind["overlap"].
                kinds.insert(kind);
                ++labels[kind];
            }
        ++panes;
        faulty += !kinds.empty();
        for (const std::string& k : kinds) ++byKind[k];
    }
    void Print() const
    {
        std::printf("TELLS panes %zu, with a side-view label missing, misread or hard to follow %zu", panes, faulty);
        for (const auto& [kind, count] : byKind)
            std::printf(", %s %zu (labels %zu)", kind.c_str(), count, labels.at(kind));
        std::printf("\n");
    }
};

// Draws count shafts at random, the k-th from seed + k, each at the panes of windows drawn
// from its seed, and prints each faulty shaft with its faults: the count of faulty panes.
size_t SweepRandomShafts(int count, unsigned seed, int panesEach, int leastHeight, bool large, const RandomShaftLimits& limits,
                         bool faces, bool tells, CSideViewTellsJudge::Leaders leaders, TellsTally& tally, const char* grabs,
                         const std::vector<CRect>& windows)
{
    // One CPaintedTexts serves every pane of every shaft in this sweep.
    CPaintedTexts painted;
    size_t faulty = 0, drawn = 0, shafts = 0;
    for (int k = 0; k < count; ++k) {
        // The k-th shaft comes from seed + k (unsigned, so it wraps rather than overflows). This
        // is what lets "--random 1 --seed S+k" draw that shaft again.
        const RandomShaft shaft = SetRandomShaft(seed + (unsigned)k, limits);
        bool named = false;
        const auto drawnPanes = large ? PanesOfLargeWindows : PanesOfRandomWindows;
        // Named windows replace the drawn ones for every shaft. Otherwise the panes come from the
        // shaft's own seed, so a rerun of one shaft meets the same panes.
        for (const CRect& pane : windows.empty() ? drawnPanes(panesEach, shaft.seed, leastHeight) : windows) {
            const auto faults = PaintedPaneFaults(painted, pane, faces, tells, leaders);
            if (tells) tally.Count(faults);
            ++drawn;
            if (faults.empty()) continue;
            ++faulty;
            // The shaft's description is printed once, before its first fault, and only for shafts
            // that have one.
            if (!named) std::printf("SHAFT %s\n", shaft.description.c_str());
            named = true;
            // The ground line is looked up only for faulty panes, since it costs another full
            // drawing.
            const int ground = GroundLineOf(pane);
            if (grabs) GrabPane(grabs, "seed-" + std::to_string(shaft.seed), pane);
            for (const std::string& f : faults)
                std::printf("FAULT seed %u pane %dx%d ground %d: %s\n", shaft.seed, pane.Width(), pane.Height(), ground,
                            f.c_str());
        }
        // shafts counts shafts with at least one faulty pane; faulty counts panes.
        shafts += named;
        // Output is flushed after each shaft so progress shows during a long sweep.
        std::fflush(stdout);
    }
    std::printf("SWEEP random shafts %d from seed %u, panes drawn %zu, with faults %zu, faulty shafts %zu\n", count,
                seed, drawn, faulty, shafts);
    return faulty;
}

}  // namespace

int main(int argc, char** argv)
{
    int sample = 0, step = 4, gridParts = 72, random = 0, seed = 1, shortestMm = 0, sectionsOfDepth = 0,
        leastWidthMm = 0, depthOfWidth = 0, topOffGroundMm = 0;
    bool faces = false, shortWindows = false, everyFault = false, tells = false, noLeaders = false,
         noLeaderLines = false, largeWindows = false;
    const char* grabs = nullptr;
    // Compares addresses, not values: --step and --random must be at least 1, while every other
    // number may be 0 (for example --grid-parts 0 for no grid shaft).
    const auto IsZeroAllowed = [&](const int* value) { return value != &step && value != &random; };
    std::vector<std::string> projects;
    std::vector<CRect> windows;
    for (int i = 1; i < argc; ++i) {
        // Help wins wherever it stands, even after other arguments, and exits 0.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // A trailing --grab with no folder falls through the checks below and is rejected as an
        // unknown argument.
        if (std::strcmp(argv[i], "--grab") == 0 && i + 1 < argc) {
            grabs = argv[++i];
            continue;
        }
        bool* flag = std::strcmp(argv[i], "--faces") == 0         ? &faces
                     : std::strcmp(argv[i], "--short") == 0       ? &shortWindows
                     : std::strcmp(argv[i], "--every-fault") == 0 ? &everyFault
                     : std::strcmp(argv[i], "--tells") == 0       ? &tells
                     : std::strcmp(argv[i], "--no-leaders") == 0  ? &noLeaders
                     : std::strcmp(argv[i], "--no-leader-lines") == 0 ? &noLeaderLines
                     : std::strcmp(argv[i], "--large-windows") == 0 ? &largeWindows
                                                                  : nullptr;
        if (flag) {
            *flag = true;
            continue;
        }
        if (std::strcmp(argv[i], "--project") == 0 || std::strcmp(argv[i], "--window") == 0) {
            int w = 0, h = 0;
            char tail = 0;
            // The third character tells "--project" from "--window".
            const bool project = argv[i][2] == 'p';
            if (i + 1 >= argc ||
                (!project && (std::sscanf(argv[i + 1], "%dx%d%c", &w, &h, &tail) != 2 || w < 200 || h < 100))) {
                std::fprintf(stderr, "sweep_figure_labels: %s wants %s\n%s", argv[i],
                             project ? "a file" : "a window size of at least 200x100", kUsage);
                return 2;
            }
            if (project) projects.push_back(argv[++i]);
            else windows.push_back(PaneOfWindow(w, h)), ++i;
            continue;
        }
        int* value = std::strcmp(argv[i], "--sample") == 0       ? &sample
                     : std::strcmp(argv[i], "--step") == 0       ? &step
                     : std::strcmp(argv[i], "--grid-parts") == 0 ? &gridParts
                     : std::strcmp(argv[i], "--random") == 0     ? &random
                     : std::strcmp(argv[i], "--seed") == 0       ? &seed
                     : std::strcmp(argv[i], "--shortest-section") == 0 ? &shortestMm
                     : std::strcmp(argv[i], "--sections-of-depth") == 0 ? &sectionsOfDepth
                     : std::strcmp(argv[i], "--least-width") == 0 ? &leastWidthMm
                     : std::strcmp(argv[i], "--depth-of-width") == 0 ? &depthOfWidth
                     : std::strcmp(argv[i], "--top-off-ground") == 0 ? &topOffGroundMm
                                                                 : nullptr;
        if (!value) {
            std::fprintf(stderr, "sweep_figure_labels: unknown argument \"%s\"\n%s", argv[i], kUsage);
            return 2;
        }
        // Count's -1 is stored before the test. This does not matter, since the program then exits
        // with 2.
        if (i + 1 >= argc || (*value = Count(argv[i + 1], IsZeroAllowed(value) ? 0 : 1)) < 0) {
            std::fprintf(stderr, "sweep_figure_labels: %s wants a whole number%s\n%s", argv[i],
                         IsZeroAllowed(value) ? "" : " of at least 1", kUsage);
            return 2;
        }
        ++i;
    }
    if (largeWindows && random == 0 && sample == 0) {
        // Every large window in steps would be hundreds of thousands of panes.
        std::fprintf(stderr, "sweep_figure_labels: --large-windows wants --random N or --sample N\n%s", kUsage);
        return 2;
    }
    using Leaders = CSideViewTellsJudge::Leaders;
    // When both are given, --no-leaders wins over --no-leader-lines.
    const Leaders leaders = noLeaders ? Leaders::NotJudged : noLeaderLines ? Leaders::BesideLinesNotJudged : Leaders::Judged;
    // Nobody answers a box in a sweep: what the open would say goes to standard error.
    AfxQtInitialize(argc, argv).SetUnattended(TRUE);
    ResetModel();
    // --short lowers the least window height for every kind of pane set below.
    const int leastHeight = shortWindows ? kLeastWindowHeight : kFirstWindowHeight;
    TellsTally tally;
    if (random > 0) {
        // --sample doubles as the number of panes per random shaft (default 3). The millimetre
        // limits become metres, so --least-width 1500 passes 1.5.
        const size_t faulty = SweepRandomShafts(random, (unsigned)seed, sample > 0 ? sample : 3, leastHeight, largeWindows,
                                                RandomShaftLimits{shortestMm / 1000.0, sectionsOfDepth,
                                                                  leastWidthMm / 1000.0, depthOfWidth,
                                                                  topOffGroundMm / 1000.0},
                                                faces, tells, leaders, tally, grabs, windows);
        if (tells) tally.Print();
        // This branch returns before any project is read, so --project has no effect together with
        // --random.
        return faulty ? 1 : 0;
    }
    // The fixed seed draws the same random windows on every run, so results can be compared. The
    // check on --large-windows above ensures sample is positive when largeWindows is set here.
    std::vector<CRect> panes =
        largeWindows ? PanesOfLargeWindows(sample, 20261215, leastHeight)
        : sample > 0 ? PanesOfRandomWindows(sample, 20261215, leastHeight)
                     : PanesOfEveryWindow(step, leastHeight);
    for (const CRect& p : NamedPanes()) panes.push_back(p);
    if (shortWindows)
        for (int h = kLeastWindowHeight; h < kFirstWindowHeight; h += 20) panes.push_back(PaneOfWindow(640, h));
    // Named windows replace the whole set, including the named panes and the short ones added
    // above.
    if (!windows.empty()) panes = windows;
    CPaintedTexts painted;
    size_t faulty = 0, drawn = 0;
    // check judges whatever model is loaded at the time of the call. That is why each fixture or
    // project is loaded before check runs.
    auto check = [&](const std::string& fixture) {
        size_t here = 0;
        for (const CRect& pane : panes) {
            const auto faults = PaintedPaneFaults(painted, pane, faces, tells, leaders);
            if (tells) tally.Count(faults);
            ++drawn;
            if (faults.empty()) continue;
            if (grabs) GrabPane(grabs, fixture, pane);
            // here counts every faulty pane, but only the first three per fixture are printed
            // unless --every-fault is given.
            if (here++ < 3 || everyFault)
                std::printf("%s %dx%d: %zu faults, first: %s\n", fixture.c_str(), pane.Width(), pane.Height(),
                            faults.size(), faults.front().c_str());
            if (everyFault)
                for (const std::string& f : faults) std::printf("    %s\n", f.c_str());
        }
        faulty += here;
        if (here) std::printf("%s: %zu of %zu panes with faults\n", fixture.c_str(), here, panes.size());
        std::fflush(stdout);
    };
    bool read = true;
    // The fixtures are swept only when no project is named. Their result starts the read flag.
    if (projects.empty()) read = ForEachSweepFixture(check, gridParts);
    for (const std::string& project : projects) {
        CZelkoDoc doc;
        // The plate catalogue is loaded before each project. A failure to load either marks the
        // run unread and skips that project, and the other projects still run.
        if (!doc.LoadLinerPlateCatalogue() || !doc.OnOpenDocument(CString(project.c_str()))) {
            std::printf("%s could not be read\n", project.c_str());
            read = false;
            continue;
        }
        // The fixture's name is the part after the last '/'. Without a '/', rfind gives npos, npos
        // + 1 wraps to 0, and the whole path is used.
        check(project.substr(project.rfind('/') + 1));
    }
    if (!read) std::printf("a project could not be read\n");
    if (tells) tally.Print();
    std::printf("SWEEP panes drawn %zu, with faults %zu\n", drawn, faulty);
    // Exit 1 covers both faulty panes and any project that could not be read.
    return faulty || !read ? 1 : 0;
}
