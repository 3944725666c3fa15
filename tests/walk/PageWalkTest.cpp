// The seeded walk over every batch fixture: ordinary actions through the real pages, the report
// from the stored results held against the recalculated report after each action where the
// results count as complete, and the results complete after the member pages' OK wherever the
// recalculation completes them. CI runs 200 actions per fixture; ZELKORA_WALK_ACTIONS sets
// the actions per fixture and ZELKORA_WALK_SEED the seed, for longer runs by hand.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/walk/PageWalk.h"

namespace {

constexpr int kActionsInCi = 200;
constexpr unsigned kSeedInCi = 93031;

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class PageWalkTest : public PageWalk, public testing::WithParamInterface<const char*> {};

TEST_P(PageWalkTest, TheStoredReportIsTheRecalculatedReportWheneverTheResultsAreComplete)
{
    const int actions = FromEnvironment("ZELKORA_WALK_ACTIONS", kActionsInCi);
    const unsigned seed = (unsigned)FromEnvironment("ZELKORA_WALK_SEED", (int)kSeedInCi);
    int checks = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Finding> findings = Walk(GetParam(), seed, actions, &checks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("walk %s seed %u: %d actions, %d comparisons, %zu findings, %d reports, %.1f s\n", GetParam(), seed,
                actions, checks, findings.size(), m_reportCount, seconds);
    std::ostringstream out;
    for (const Finding& f : findings)
        out << f.fixture << " seed " << seed << " (met at action " << f.step << "): " << DescribePath(f.path) << "\n  "
            << f.what << "\n";
    EXPECT_GT(checks, 0) << "the walk never reached complete results";
    EXPECT_EQ(out.str(), "") << "the stored report differs from the recalculated one";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PageWalkTest, testing::ValuesIn(WalkFixtures()),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& ch : name)
                                 if (!std::isalnum((unsigned char)ch)) ch = '_';
                             return name;
                         });

}  // namespace
