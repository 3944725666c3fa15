// Times the A1 shape drawing of the largest project the program admits: an oval shaft of 6.5 m
// by 20 m, 60 m deep, ten outer-frame sections each with a reinforcement ring every 0.5 m, 14
// vertical beams per side, 15 strut levels of stacked wales and struts and 5 struts in plan.
// Each run loads the figure from the model and writes the whole drawing into the temporary
// folder, as the report-output dialog's button does; the median over the runs is printed with
// the goal.
//
// Usage: bench_shape [runs]   (default 50)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"

namespace {

void BuildProject()
{
    for (int i = 0; i < kMaxSteelSections; ++i) {
        SteelSection& s = g_SteelSections[i];
        s.name.Format("H-%dX%d", 100 + 10 * i, 100 + 10 * (i % 30));
        s.height = 100 + 10 * i;
        s.width = 100 + 10 * (i % 30);
        s.webThickness = 6 + 0.1 * i;
        s.flangeThickness = 8 + 0.1 * i;
        s.plateWidth = 10;
        s.plateThickness = 0.9;
        s.plateLength = 40;
        s.boltSize = 20;
        s.boltLength = 60;
        s.boltsPerPlate = 8;
    }
    for (int i = 0; i < kMaxLinerPlates; ++i) g_LinerPlates[i].thickness = 2.7 + 0.1 * i;
    g_SteelSectionCount = kMaxSteelSections;
    g_LinerPlateCount = kMaxLinerPlates;

    g_ShaftShape = ShaftShape::Oval;
    g_DesignConditions.shortSide = 6.5;
    g_DesignConditions.longSide = 20.0;
    g_DesignConditions.shaftDepth = 60.0;
    g_DesignConditions.topDepth = 0.0;
    g_OuterFrameCount = kMaxOuterFrames;
    for (int j = 0; j < kMaxOuterFrames; ++j) {
        OuterFrame& f = g_OuterFrames[j];
        f.linerPlate = j;
        f.ringSection = 20 + j;
        f.ringPitch = 0.5;
        f.zTop = 6.0 * j;
        f.zBottom = 6.0 * (j + 1);
        f.length = 6.0;
    }
    g_VerticalBeamsPerSide = 14;
    g_VerticalBeamSpacing = (20.0 - 6.5) / 13;
    g_VerticalBeamSection = 30;
    g_NoWales = 0;
    g_StrutsInPlan = 5;
    for (int k = 0; k < kMaxStrutSpacings; ++k) g_StrutSpacings[k] = 3.0;
    g_StrutLevelCount = kMaxWaleStrutLevels;
    g_StrutDepthCount = kMaxStrutDepths;
    for (int i = 0; i < kMaxWaleStrutLevels; ++i) {
        g_StrutLevels[i] = WaleStrutLevel{3.5 * (i + 1), 40 + i, 60 + i, 3, 3};
        g_StrutDepths[i] = StrutDepth{3.5 * (i + 1), SupportKind::Strut};
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    BuildProject();
    const CString path = AfxGetTempFolder() + "bench_shape_形状図.dxf";
    std::vector<double> times;
    int entities = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        CShapeFigure figure;
        figure.LoadProject(g_ShaftShape, g_CornerType, g_DesignConditions, g_OuterFrames, g_OuterFrameCount);
        if (!figure.WriteDxf(path, 0.0, 1, FALSE)) {
            std::fprintf(stderr, "the drawing could not be written\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        entities = figure.m_nHandle - 1;
    }
    AfxDeleteFile(path);
    std::printf("Shape drawing, A1, largest project, %d runs: %d handles per drawing\n", runs, entities);
    std::printf("BENCH shape_a1_largest median_ms=%.2f goal_ms=50\n", Median(times));
    return 0;
}
