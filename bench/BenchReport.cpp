// Times the whole calculation report of the largest project the program admits: an oval shaft
// with 14 vertical beams per side, wales and 5 struts in plan, 10 outer-frame sections, 15 strut
// levels and 10 construction steps, every report item chosen. One run writes the report folder
// through the driver (every chapter that has joined it) and then every figure the report holds:
// the two frame figures, the vertical beam of each step and the wale of each step and level.
// The results are stored values of the largest size (15 spans of 15 load pieces per step), so
// the figures draw as much as they ever do.
//
// Usage: bench_report [runs]   (default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "report/driver/CalculationReport.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BuildProject()
{
    g_ProjectModel = ProjectModel();
    g_ProjectName = "最大の小判形立坑";
    g_ShaftShape = 1;
    g_UnitSystem = 1;
    g_DesignConditions = DesignConditions{10, 6, 20, 30, 0, 140, 140, 80, 2};
    g_VerticalBeamsPerSide = 14;
    g_VerticalBeamSpacing = (20.0 - 6.0) / 13;
    g_FrameRadius = 3;
    g_BendingCompressionCheck = 1;
    g_CompressionCheckMode = 1;
    g_OuterFrameCount = 10;
    for (int i = 0; i < 10; ++i) g_OuterFrames[i] = OuterFrame{0, 0, 0.5, 3.0 * i, 3.0 * i + 3, 3};
    g_LinerPlates[0] = LinerPlate{2.7, 40, 30, 200, 2};
    g_SteelSections[0].name = "H-300";
    g_SteelSections[0].height = 300;
    g_SteelSections[0].width = 300;
    for (int k = 10; k < 64; ++k) g_SlopeDeflectionTerms[k] = 0.1 + 0.01 * k;
    for (int j = 0; j < 7; ++j) g_SlopeDeflectionTerms[55 + j] = 0.5;
    g_NoWales = 0;
    g_StrutsInPlan = 5;
    for (double& s : g_StrutSpacings) s = 1.5;
    g_StrutDepthCount = 15;
    g_StrutLevelCount = 15;
    for (int r = 0; r < 15; ++r) {
        g_StrutDepths[r] = StrutDepth{1.0 + 1.9 * r, r == 14 ? 1 : 0};
        g_StrutLevels[r] = WaleStrutLevel{1.0 + 1.9 * r, 0, 0, 3, 2};
    }
    g_ConstructionStepCount = 10;
    for (int s = 0; s < 10; ++s) {
        ConstructionStep& step = g_ConstructionSteps[s];
        step.excavationDepth = 3.0 * s + 3;
        step.name.Format("%d次掘削", s + 1);
        for (int r = 0; r < 15; ++r) step.installed[r] = g_StrutDepths[r].depth < step.excavationDepth;
        g_ReportSteps[s] = 1;
        g_WaleDepths[s][0] = 1.0;
        VerticalBeamResult& beam = g_VerticalBeamResults[s];
        beam.spanCount = 15;
        beam.hasTopOverhang = 1;
        beam.spanLengths[0] = 1;
        for (int k = 0; k <= 16; ++k) beam.pointDepths[k] = 2.0 * k;
        for (int k = 0; k < 16; ++k) {
            beam.spanLengths[k] = 2;
            beam.supportReactions[k] = 10 + k;
        }
        for (int j = 0; j < 15; ++j) {
            VerticalBeamSpan& span = beam.spans[j];
            span.partCount = 15;
            span.extremeMoment = 5 + j;
            span.extremePosition = 1;
            span.extremeKind = j == 14 ? -1 : 1;
            for (int p = 0; p < 15; ++p) {
                span.parts[p][0] = 2.0 * p / 15;
                span.parts[p][1] = 2.0 * (p + 1) / 15;
                span.loadPolys[p][3] = 10 + p;
                span.momentPolys[p][1] = j == 14 ? 2.0 : -2;
                span.momentPolys[p][2] = j == 14 ? 10 + p : 4;
                span.momentPolys[p][3] = j == 14 ? 12 + p : 0;
            }
        }
        for (int l = 0; l < 15; ++l)
            for (int i = 0; i < 14; ++i) g_WaleResults[s][l].loads[i] = 20 + i + l;
    }
    g_LimitDepthRows[0].linerPlate = -1;
    g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
}

bool WriteWholeReport(const CString& folder)
{
    if (WriteReportFolder(nullptr, 0, folder, TRUE).IsEmpty()) return false;
    bool written = !DrawOvalFrameFigure(folder, "ZuMageA.dxf").IsEmpty();
    written = written && !DrawOvalFrameMomentFigure(folder, "Danmenryokuzu.dxf").IsEmpty();
    for (int s = 0; s < g_ConstructionStepCount && written; ++s) {
        CString name;
        name.Format("Tatebarizu%d.dxf", s + 1);
        written = !DrawVerticalBeamFigure(folder, name, s).IsEmpty();
        for (int l = 0; l < g_StrutLevelCount && written; ++l) {
            name.Format("ZuHaraokosi%d-%d.dxf", s + 1, l + 1);
            written = !DrawWaleFigure(folder, name, s, l).IsEmpty();
        }
    }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    BuildProject();
    CString folder;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), "bench_report", folder)) return 1;
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        if (!WriteWholeReport(folder)) {
            std::fprintf(stderr, "the report could not be written\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("Calculation report, largest oval project, %d runs: the landed chapters, 2 frame figures, "
                "10 vertical-beam figures, 150 wale figures\n", runs);
    std::printf("BENCH report_whole_largest median_ms=%.2f goal_ms=100\n", Median(times));
    std::system(("rm -rf '" + std::string(static_cast<LPCTSTR>(folder)) + "'").c_str());
    return 0;
}
