// bench_figure_pane: the figure pane's paint over the figure tests' label grid (720 panes: ten
// shapes at five pane sizes, headless, drawing recorded). Every pane is painted in each of
// several passes over the grid; the slowest pane's median (goal 10 ms, well inside a frame at
// 60 Hz: a pane repaints on every resize and expose) is the BENCH figure, with the median of a
// whole pass and how many panes take a frame (16 ms) or more.
// With --cases it also prints every pane's median, one line per case, so that two builds can be
// compared case by case.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelGrid.h"

namespace {

const int kPasses = 7;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const bool cases = argc > 1 && std::strcmp(argv[1], "--cases") == 0;
    CHeadlessBackend& ui = CHeadlessBackend::Install();
    std::vector<std::string> names;
    std::vector<std::vector<double>> times;
    std::vector<double> passes;
    for (int pass = 0; pass < kPasses; ++pass) {
        size_t i = 0;
        double total = 0;
        figure_testing::ForEachLabelGridCase([&](const std::string& what, const CRect& pane) {
            const auto start = std::chrono::steady_clock::now();
            figure_testing::DrawPane(ui, pane);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (pass == 0) {
                names.push_back(what);
                times.emplace_back();
            }
            times[i++].push_back(ms);
            total += ms;
        });
        passes.push_back(total);
    }
    size_t slowest = 0, overFrame = 0;
    std::vector<double> medians;
    for (size_t i = 0; i < times.size(); ++i) {
        medians.push_back(Median(times[i]));
        if (medians[i] > medians[slowest]) slowest = i;
        if (medians[i] >= 16) ++overFrame;
        if (cases) std::printf("case %s median_ms=%.3f\n", names[i].c_str(), medians[i]);
    }
    std::printf("panes %zu, whole grid median_ms=%.1f, panes of a frame or more: %zu\n", names.size(), Median(passes),
                overFrame);
    std::printf("slowest pane: %s\n", names.empty() ? "" : names[slowest].c_str());
    std::printf("BENCH figure_pane_slowest median_ms=%.3f goal_ms=10\n", medians.empty() ? 0 : medians[slowest]);
    return 0;
}
