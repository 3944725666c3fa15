// sweep_figure_labels: the figure pane's labels judged on what the screen paints, at the pane of
// every main window from 640 x 480 to 1920 x 1080 in steps of 4 units (or, with --sample N, of N
// windows drawn at random) and the named panes, for the handed project and a spread of the
// label grid's shafts. Too costly for every test run: the test keeps a sample
// (ScaleFigurePaintedLabelsTest). Prints the count of faulty panes per fixture and the first
// faults; exits 1 when any pane has a fault.
//   sweep_figure_labels [--sample N] [--step S] [--grid-parts P]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/qt/QtBackend.h"
#include "model/ProjectModel.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaneSweep.h"

using namespace figure_testing;

int main(int argc, char** argv)
{
    int sample = 0, step = 4, gridParts = 72;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sample") == 0) sample = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--step") == 0) step = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--grid-parts") == 0) gridParts = std::atoi(argv[i + 1]);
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
            std::string first;
            for (const CRect& pane : panes) {
                const auto faults = PaintedPaneFaults(painted, pane);
                ++drawn;
                if (faults.empty()) continue;
                if (here++ < 3)
                    std::printf("  %dx%d: %zu faults, first: %s\n", pane.Width(), pane.Height(), faults.size(),
                                faults.front().c_str());
            }
            faulty += here;
            std::printf("%s: %zu of %zu panes with faults\n", fixture.c_str(), here, panes.size());
            std::fflush(stdout);
        },
        gridParts);
    if (!read) std::printf("the project with short sections could not be read\n");
    std::printf("SWEEP panes drawn %zu, with faults %zu\n", drawn, faulty);
    return faulty || !read ? 1 : 0;
}
