// sweep_figure_labels: the figure pane's labels judged on what the screen paints, at the pane of
// every main window from 640 x 480 to 1920 x 1080 in steps of 4 units (or, with --sample N, of N
// windows drawn at random) and the named panes, for the handed project, the batch's sample
// projects and a spread of the label grid's shafts. Prints the count of faulty panes per fixture
// and the first faults; exits 1 when any pane has a fault, 2 on an argument it does not know.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
    "usage: sweep_figure_labels [--sample N] [--step S] [--grid-parts P] [--faces]\n"
    "Draws the figure pane of the handed short-sections project, the batch's sample projects and\n"
    "every P-th shaft of the label grid (default 72; 1: every shaft) at the pane of every main\n"
    "window from 640 x 480 to 1920 x 1080 in steps of S units (default 4), or of N windows drawn\n"
    "at random, and at the named panes, and judges each as painted: texts too close, leaders and\n"
    "lines across texts, a label nearer another span's line than its own, texts cut by the pane;\n"
    "with --faces also the shaft's faces (walls, top, bottom, ground and centre lines) across a\n"
    "text and leaders across the shaft.\n"
    "Prints the faulty panes per fixture; exits 0 when none has a fault, 1 when one has, 2 on a\n"
    "bad argument.\n"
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
    bool faces = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--faces") == 0) {
            faces = true;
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
        if (i + 1 >= argc || (*value = Count(argv[i + 1], value == &sample ? 0 : 1)) < 0) {
            std::fprintf(stderr, "sweep_figure_labels: %s wants a whole number%s\n%s", argv[i],
                         value == &sample ? "" : " of at least 1", kUsage);
            return 2;
        }
        ++i;
    }
    AfxQtInitialize(argc, argv);
    ResetModel();
    std::vector<CRect> panes = sample > 0 ? PanesOfRandomWindows(sample, 20261215) : PanesOfEveryWindow(step);
    for (const CRect& p : NamedPanes()) panes.push_back(p);
    CPaintedTexts painted;
    size_t faulty = 0, drawn = 0;
    const bool read = ForEachSweepFixture(
        [&](const std::string& fixture) {
            size_t here = 0;
            for (const CRect& pane : panes) {
                const auto faults = PaintedPaneFaults(painted, pane, faces);
                ++drawn;
                if (faults.empty()) continue;
                if (here++ < 3)
                    std::printf("%s %dx%d: %zu faults, first: %s\n", fixture.c_str(), pane.Width(), pane.Height(),
                                faults.size(), faults.front().c_str());
            }
            faulty += here;
            if (here) std::printf("%s: %zu of %zu panes with faults\n", fixture.c_str(), here, panes.size());
            std::fflush(stdout);
        },
        gridParts);
    if (!read) std::printf("the project with short sections could not be read\n");
    std::printf("SWEEP panes drawn %zu, with faults %zu\n", drawn, faulty);
    return faulty || !read ? 1 : 0;
}
