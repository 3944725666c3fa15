// Times the recalculation of the largest project the program admits (every table full: an oval
// shaft on 14 vertical beams a side with wales and 5 struts in plan, 10 soil layers, 10 ringed
// outer-frame sections, 10 limit-depth rows, 15 strut depths with a levelling-concrete slab,
// 10 construction steps), recalculated from the project model with every page check, against
// the same library calls made directly, and the verdict on its stored results (the walk run again
// silently, the project put back and compared record by record) against 5 ms. The member
// catalogues are the ones beside the program.
//
// Usage: bench_recalc [runs]   (default 200)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/Recalculation.h"
#include "calc/Mevanto.h"
#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "stages/StoredResultsVerdict.h"
#include "bench/LibraryChain.h"
#include "tests/support/SampleProjects.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Median milliseconds of run over runs calls.
double Time(int runs, const std::function<void()>& run)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Median(ms);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    CZelkoDoc doc;
    if (!doc.LoadLinerPlateCatalogue() || !doc.LoadSteelCatalogue()) {
        std::fprintf(stderr, "bench_recalc: the member catalogues beside the program do not load\n");
        return 1;
    }
    testing_support::BuildLargestProject();
    // Its rings lie outside the standard range: accepted as special, as a user would once.
    doc.m_bSpecialSections = 1;
    auto direct = std::make_unique<ProjectModel>(g_ProjectModel);

    UINT failed = 0;
    const double recalc = Time(runs, [&] { failed = failed ? failed : RecalculateModel(nullptr, &doc); });
    if (failed) {
        std::fprintf(stderr, "bench_recalc: the project stopped at page command %u\n", failed);
        return 1;
    }
    int firstNotHolding = 0;
    const double verdict = Time(runs, [&] { firstNotHolding = FirstStageNotHolding(doc.m_bSpecialSections); });
    if (firstNotHolding != kResultStages) {
        std::fprintf(stderr, "bench_recalc: the recalculated project does not hold from stage %d\n", firstNotHolding);
        return 1;
    }
    SetUnit(CalcUnit::SI);
    const double chain = Time(runs, [&] { LibraryChain(*direct); });

    std::printf("Recalculation of the largest project, %d runs (results complete: %s)\n", runs,
                doc.AreResultsComplete() ? "yes" : "no");
    std::printf("  step 10 vertical-beam moment %.1f kNm, level 14 strut stress %.1f N/mm2, slab stress %.3f N/mm2\n",
                g_VerticalBeamResults[kMaxConstructionSteps - 1].maxMoment, g_StrutEnvelope[13].stress,
                g_ConcreteResults[kMaxConstructionSteps - 1].stress);
    std::printf("BENCH recalc_library_chain median_ms=%.4f goal_ms=10\n", chain);
    std::printf("BENCH recalculation median_ms=%.4f goal_ms=10\n", recalc);
    std::printf("BENCH stored_results_verdict median_ms=%.4f goal_ms=5\n", verdict);
    return 0;
}
