// The reinforcement-ring and member chapters of whole projects, written as the driver writes
// them (a page feed before every chapter but the first), against golden reports checked by hand
// (golden/PROVENANCE.md). The member and joint results come from the calculation library; the
// fixed figures lie in the program folder's CmnDxf.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "report/chapters/JointChapter.h"
#include "report/chapters/JointPlateChapter.h"
#include "report/chapters/RingDeflectionChapter.h"
#include "report/chapters/StrutChapter.h"
#include "report/chapters/VerticalBeamChapter.h"
#include "report/chapters/WaleChapter.h"
#include "tests/chapters/GoldenFile.h"
#include "tests/chapters/MemberFixture.h"

using namespace chapter_testing;

namespace {

struct MemberScenario {
    const char* golden;
    std::function<void()> setUp;
    std::vector<Chapter> chapters;
};

class MemberGoldenReport : public ::testing::TestWithParam<MemberScenario> {
protected:
    FixedFigureFolder m_program;
};

TEST_P(MemberGoldenReport, MatchesTheCheckedReport)
{
    const MemberScenario& scenario = GetParam();
    scenario.setUp();
    ExpectMatchesGolden(scenario.golden, WriteChapters(scenario.chapters));
}

const std::vector<Chapter> kOvalMembers = {WriteVerticalBeamChapter, WriteWaleChapter, WriteStrutChapter};
const std::vector<Chapter> kRings = {WriteRingDeflectionChapter, WriteJointChapter, WriteJointPlateChapter};
const std::vector<Chapter> kRectMembers = {WriteVerticalBeamChapter, WriteStrutChapter};

INSTANTIATE_TEST_SUITE_P(
    Scenarios, MemberGoldenReport,
    ::testing::Values(MemberScenario{"members_oval_si.txt", [] { SetUpOvalMembers(Units::SI); }, kOvalMembers},
                      MemberScenario{"members_oval_conv.txt", [] { SetUpOvalMembers(Units::Conventional); }, kOvalMembers},
                      MemberScenario{"rings_rect_si.txt", [] { SetUpRectRings(Units::SI); }, kRings},
                      MemberScenario{"rings_rect_conv.txt", [] { SetUpRectRings(Units::Conventional); }, kRings},
                      MemberScenario{"members_rect_si.txt", [] { SetUpRectMembers(Units::SI); }, kRectMembers},
                      MemberScenario{"members_rect_conv.txt", [] { SetUpRectMembers(Units::Conventional); }, kRectMembers}),
    [](const ::testing::TestParamInfo<MemberScenario>& info) {
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

}  // namespace
