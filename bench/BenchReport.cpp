// Times the whole calculation report of the largest project the program admits (the largest
// sample of the recalculation tests: an oval shaft 4 x 12 m, 30 m deep, on 14 vertical beams a
// side with wales and 5 struts in plan, 10 ringed sections, 15 strut depths, 10 construction
// steps), recalculated by the program's own recalculation, with every report item and step
// chosen. One run writes the report folder through the driver (every chapter that has joined
// it, with their figures) and then the figures of the chapters that have not joined it yet: the
// vertical beam of each step and the wale of each step and level.
//
// Usage: bench_report [runs]   (default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "reportdriver/CalculationReport.h"
#include "tests/support/SampleProjects.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

bool BuildProject(CZelkoDoc& doc)
{
    if (!doc.LoadLinerPlateCatalogue() || !doc.LoadSteelCatalogue()) return false;
    testing_support::BuildLargestProject();
    g_WaleMaxStack = g_StrutMaxStack = 3;
    if (RecalculateModel(nullptr, &doc) != 0 || !doc.AreResultsComplete()) return false;
    g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
    for (int& step : g_ReportSteps) step = 1;
    return true;
}

// Draws a figure unless a chapter of the report has drawn it already.
template <typename Draw>
bool DrawIfMissing(const CString& folder, const CString& name, Draw draw)
{
    return AfxFileExists(folder + name) || !draw().IsEmpty();
}

bool WriteWholeReport(CZelkoDoc& doc, const CString& folder)
{
    if (WriteReportFolder(&doc, 0, folder, TRUE).IsEmpty()) return false;
    bool written = true;
    for (int s = 0; s < g_ConstructionStepCount && written; ++s) {
        CString name;
        name.Format("Tatebarizu%d.dxf", s + 1);
        written = DrawIfMissing(folder, name, [&] { return DrawVerticalBeamFigure(folder, name, s); });
        for (int l = 0; l < g_WaleCounts[s] && written; ++l) {
            name.Format("ZuHaraokosi%d-%d.dxf", s + 1, l + 1);
            written = DrawIfMissing(folder, name, [&] { return DrawWaleFigure(folder, name, s, l); });
        }
    }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    CZelkoDoc doc;
    if (!BuildProject(doc)) {
        std::fprintf(stderr, "the largest project could not be recalculated\n");
        return 1;
    }
    int figures = 0;
    for (int s = 0; s < g_ConstructionStepCount; ++s) figures += 1 + g_WaleCounts[s];
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        CString folder;
        if (!AfxCreateTempFolder(AfxGetTempFolder(), "bench_report", folder)) return 1;
        const auto start = std::chrono::steady_clock::now();
        const bool written = WriteWholeReport(doc, folder + "/");
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::system(("rm -rf '" + std::string(static_cast<LPCTSTR>(folder)) + "'").c_str());
        if (!written) {
            std::fprintf(stderr, "the report could not be written\n");
            return 1;
        }
    }
    std::printf("Calculation report, largest project, %d runs: the chapters of the driver and %d step "
                "figures (vertical beams and wales)\n", runs, figures);
    std::printf("BENCH report_whole_largest median_ms=%.2f goal_ms=100\n", Median(times));
    return 0;
}
