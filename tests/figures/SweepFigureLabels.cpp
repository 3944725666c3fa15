// sweep_figure_labels: the figure pane's labels judged on what the screen paints, at the pane of
// every main window from 640 x 480 (with --short 640 x 300) to 1920 x 1080 in steps of 4 units
// (or, with --sample N, of N windows drawn at random) and the named panes, for the handed project,
// the batch's sample projects and a spread of the label grid's shafts (or the projects named).
// Prints the count of faulty panes per fixture and the first faults; exits 1 when any pane has a
// fault, 2 on an argument it does not know.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "framework/qt/QtBackend.h"
#include "model/ProjectModel.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaneSweep.h"

using namespace figure_testing;

#if defined(__SANITIZE_ADDRESS__)
// The font configuration library keeps caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

const char kUsage[] =
    "usage: sweep_figure_labels [--sample N] [--step S] [--grid-parts P] [--faces] [--short]\n"
    "                           [--project FILE]... [--window WxH]... [--every-fault]\n"
    "Draws the figure pane of the handed short-sections project, the batch's sample projects and\n"
    "every P-th shaft of the label grid (default 72; 1: every shaft) at the pane of every main\n"
    "window from 640 x 480 to 1920 x 1080 in steps of S units (default 4), or of N windows drawn\n"
    "at random, and at the named panes, and judges each as painted: texts too close, leaders and\n"
    "lines across texts, a label nearer another span's line than its own, texts cut by the pane;\n"
    "with --faces also the shaft's faces (walls, top, bottom, ground and centre lines) across a\n"
    "text and leaders across the shaft. --short: windows from 640 x 300, the least the window\n"
    "manager leaves the main frame. P 0: no grid shaft. --project: the projects named instead of\n"
    "the fixtures; --window: the panes of the windows named instead of the sweep's.\n"
    "Prints the first faulty panes per fixture (--every-fault: every one, with all its faults);\n"
    "exits 0 when none has a fault, 1 when one has, 2 on a bad argument.\n"
    "Without a display: QT_QPA_PLATFORM=offscreen.\n";

// A whole number of at least least, or -1.
int Count(const char* text, int least)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= least && v <= 1000000 ? (int)v : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    int sample = 0, step = 4, gridParts = 72;
    bool faces = false, shortWindows = false, everyFault = false;
    std::vector<std::string> projects;
    std::vector<CRect> windows;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        bool* flag = std::strcmp(argv[i], "--faces") == 0         ? &faces
                     : std::strcmp(argv[i], "--short") == 0       ? &shortWindows
                     : std::strcmp(argv[i], "--every-fault") == 0 ? &everyFault
                                                                  : nullptr;
        if (flag) {
            *flag = true;
            continue;
        }
        if (std::strcmp(argv[i], "--project") == 0 || std::strcmp(argv[i], "--window") == 0) {
            int w = 0, h = 0;
            char tail = 0;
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
                                                                 : nullptr;
        if (!value) {
            std::fprintf(stderr, "sweep_figure_labels: unknown argument \"%s\"\n%s", argv[i], kUsage);
            return 2;
        }
        if (i + 1 >= argc || (*value = Count(argv[i + 1], value == &step ? 1 : 0)) < 0) {
            std::fprintf(stderr, "sweep_figure_labels: %s wants a whole number%s\n%s", argv[i],
                         value == &step ? " of at least 1" : "", kUsage);
            return 2;
        }
        ++i;
    }
    AfxQtInitialize(argc, argv);
    ResetModel();
    const int leastHeight = shortWindows ? kLeastWindowHeight : kFirstWindowHeight;
    std::vector<CRect> panes =
        sample > 0 ? PanesOfRandomWindows(sample, 20261215, leastHeight) : PanesOfEveryWindow(step, leastHeight);
    for (const CRect& p : NamedPanes()) panes.push_back(p);
    if (shortWindows)
        for (int h = kLeastWindowHeight; h < kFirstWindowHeight; h += 20) panes.push_back(PaneOfWindow(640, h));
    if (!windows.empty()) panes = windows;
    CPaintedTexts painted;
    size_t faulty = 0, drawn = 0;
    auto check = [&](const std::string& fixture) {
        size_t here = 0;
        for (const CRect& pane : panes) {
            const auto faults = PaintedPaneFaults(painted, pane, faces);
            ++drawn;
            if (faults.empty()) continue;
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
    if (projects.empty()) read = ForEachSweepFixture(check, gridParts);
    for (const std::string& project : projects) {
        CZelkoDoc doc;
        if (!doc.LoadLinerPlateCatalogue() || !doc.OnOpenDocument(CString(project.c_str()))) {
            std::printf("%s could not be read\n", project.c_str());
            read = false;
            continue;
        }
        check(project.substr(project.rfind('/') + 1));
    }
    if (!read) std::printf("a project could not be read\n");
    std::printf("SWEEP panes drawn %zu, with faults %zu\n", drawn, faulty);
    return faulty || !read ? 1 : 0;
}
