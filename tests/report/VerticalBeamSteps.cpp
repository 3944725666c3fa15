#include "tests/report/VerticalBeamSteps.h"

#include <sstream>

#include "model/ProjectModel.h"

void SetBeamSpans(double top, const std::vector<double>& lengths, double q, const std::vector<double>& reactions)
{
    const int spans = static_cast<int>(lengths.size());
    g_ShaftShape = 2;
    g_NoWales = 1;
    g_ConstructionStepCount = 1;
    g_StrutDepthCount = spans;
    VerticalBeamResult& r = g_VerticalBeamResults[0];
    r.spanCount = spans;
    r.hasTopOverhang = top > 0 ? 1 : 0;
    r.pointDepths[1] = top;
    double depth = top;
    for (int k = 0; k < spans; ++k) {
        const double length = lengths[k];
        g_StrutDepths[k] = StrutDepth{depth, 0};
        g_StrutLevels[k].strutCount = 1;
        g_ConstructionSteps[0].installed[k] = 1;
        depth += length;
        r.spanLengths[k + 1] = length;
        r.pointDepths[k + 2] = depth;
        VerticalBeamSpan& span = r.spans[k];
        span.partCount = 1;
        span.parts[0][0] = 0;
        span.parts[0][1] = length;
        span.loadPolys[0][3] = q;
        span.momentPolys[0][1] = -q / 2;
        span.momentPolys[0][2] = q * length / 2;
        span.extremeMoment = q * length * length / 8;
        span.extremePosition = length / 2;
        // As the calculation has it, the first span carries the overhang above its upper support
        // as its upper piece, so that the moment walk runs from the beam's top. Its moment is
        // left at 0, where the simple beam's ends: the scales stay the spans'.
        if (k == 0 && top > 0) {
            span.partCount = 2;
            span.parts[1][0] = length;
            span.parts[1][1] = length + top;
            span.loadPolys[1][3] = q;
        }
    }
    g_DesignConditions.shaftDepth = depth;
    r.spanLengths[0] = top;
    g_WaleDepths[0][0] = top;
    for (int j = 0; j <= spans; ++j) r.supportReactions[j] = reactions[j % reactions.size()];
    g_ConstructionSteps[0].excavationDepth = depth;
}

void SetBeamStep(double depth, int spans, double q, const std::vector<double>& reactions, bool overhang)
{
    const double top = overhang ? depth / (4 * spans) : 0;
    SetBeamSpans(top, std::vector<double>(spans, (depth - top) / spans), q, reactions);
}

void ForEachBeamStep(const std::function<void(const std::string& what)>& check)
{
    const std::vector<std::vector<double>> reactionSets = {
        {12.5, 30.25}, {-14.93, 40.1, 22.0}, {0.5, -3.25}, {250.125, 80.0, 310.5, 5.0}};
    for (double depth : {3.0, 12.0, 40.0})
        for (int spans : {1, 3, 6, 12})
            for (double q : {0.0, 8.0, 60.0})
                for (const std::vector<double>& reactions : reactionSets)
                    for (bool overhang : {false, true}) {
                        g_ProjectModel = ProjectModel();
                        SetBeamStep(depth, spans, q, reactions, overhang);
                        std::ostringstream what;
                        what << "depth " << depth << " spans " << spans << " q " << q << " first reaction "
                             << reactions[0] << " overhang " << overhang;
                        check(what.str());
                    }
    // Eleven strut rows 0.5 m apart above one long last span: the short spans' lengths stand
    // one above the other in one column, as long as their spans or a little shorter.
    for (double depth : {7.0, 10.0, 10.3})
        for (double q : {8.0, 60.0})
            for (const std::vector<double>& reactions : reactionSets) {
                g_ProjectModel = ProjectModel();
                std::vector<double> lengths(10, 0.5);
                lengths.push_back(depth - 5.5);
                SetBeamSpans(0.5, lengths, q, reactions);
                std::ostringstream what;
                what << "rows 0.5 m apart, depth " << depth << " q " << q << " first reaction " << reactions[0];
                check(what.str());
            }
}
