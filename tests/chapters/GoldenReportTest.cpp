// Each scenario's chapters, written as the driver writes them (a page feed before every
// chapter but the first), against a golden report checked by hand (golden/PROVENANCE.md).
// The goldens hold the report as UTF-8 text with line feeds.
//
// A missing golden is written when ZELKORA_WRITE_MISSING_GOLDEN is set, and the test fails
// until it has been checked and committed; an existing golden is never rewritten.
#include <gtest/gtest.h>

#include <functional>

#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/CriticalDepthChapter.h"
#include "report/chapters/InputDataChapter.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/QuantityChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "report/chapters/DesignConditionsChapter.h"
#include "report/chapters/ExternalForceChapter.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/RingBucklingChapter.h"
#include "report/chapters/ShapeChapter.h"
#include "tests/chapters/ChapterFixture.h"
#include "tests/chapters/GoldenFile.h"
#include "tests/chapters/SummaryFixture.h"

using namespace chapter_testing;

namespace {

// These wrappers fit three chapter functions that take one extra argument to the Chapter signature
// of file and columns, so they can sit in the lists below; each always passes the same fixed
// value.
void WriteShape(CQorinFile& f, const ChapterColumns& columns) { WriteShapeChapter(f, columns, TRUE); }
void WriteInputData(CQorinFile& f, const ChapterColumns& columns) { WriteInputDataChapter(f, columns, "試験.zlk"); }
void WriteCriticalDepth(CQorinFile& f, const ChapterColumns& columns) { WriteCriticalDepthChapter(f, columns, FALSE); }

// One golden comparison: the golden file name, a setUp that fills the shared project state through
// a fixture function, and the chapters written in order.
struct Scenario {
    const char* golden;
    std::function<void()> setUp;
    std::vector<Chapter> chapters;
};

// The parameterized fixture carries no state of its own; each Scenario in the Values list below
// becomes one test.
class GoldenReport : public ::testing::TestWithParam<Scenario> {};

TEST_P(GoldenReport, MatchesTheCheckedReport)
{
    const Scenario& scenario = GetParam();
    // setUp must run before the chapters are written, because the chapters write from the state
    // the setup functions leave behind, and a scenario left out of order would compare another
    // project's report.
    scenario.setUp();
    ExpectMatchesGolden(scenario.golden, WriteChapters(scenario.chapters));
}

// All six circular chapters, used only by the scenarios without rings.
const std::vector<Chapter> kCircularFull = {WriteDesignConditionsChapter, WriteShape, WriteExternalForceChapter,
                                            WriteRingBucklingChapter, WriteRingBendingChapter,
                                            WriteAxialCompressionChapter};
// The last three chapters of kCircularFull, used by the circular scenarios with rings.
const std::vector<Chapter> kCircularFrames = {WriteRingBucklingChapter, WriteRingBendingChapter,
                                              WriteAxialCompressionChapter};
// kOval serves oval modes 0 and 2; kOvalWithAxial adds the axial compression chapter and serves
// only mode 1.
const std::vector<Chapter> kOval = {WriteRingBucklingChapter, WriteOvalFrameChapterNoBeams};
const std::vector<Chapter> kOvalWithAxial = {WriteRingBucklingChapter, WriteOvalFrameChapterNoBeams,
                                             WriteAxialCompressionChapter};
// The frame chapters with beams are each compared alone, so their goldens hold one chapter and no
// page feed.
const std::vector<Chapter> kOvalBeams = {WriteOvalFrameChapter};
const std::vector<Chapter> kRect = {WriteRectFrameChapter};
// Design conditions and external force for the oval shape, used by the oval_conditions scenarios.
const std::vector<Chapter> kOvalConditions = {WriteDesignConditionsChapter, WriteExternalForceChapter};
// The list, the closing structural sections, the summary and the quantities of one project.
const std::vector<Chapter> kProjectWithLimitDepth = {WriteInputData, WriteCriticalDepth, WriteSummaryChapter,
                                                     WriteQuantityChapter};
// Same as kProjectWithLimitDepth except that the levelling concrete chapter takes the place of the
// critical depth chapter; it serves the two projects on beams, oval and rectangular.
const std::vector<Chapter> kProjectOnBeams = {WriteInputData, WriteLevellingConcreteChapter, WriteSummaryChapter,
                                              WriteQuantityChapter};

// Each setup appears twice, once per unit system, with golden names differing only in the _si or
// _conv suffix, so the two reports of one setup are checked separately.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, GoldenReport,
    ::testing::Values(
        Scenario{"circular_no_rings_si.txt", [] { SetUpCircular(Units::SI, 1); }, kCircularFull},
        Scenario{"circular_no_rings_conv.txt", [] { SetUpCircular(Units::Conventional, 1); }, kCircularFull},
        Scenario{"circular_rings_si.txt", [] { SetUpCircular(Units::SI, 2); }, kCircularFrames},
        Scenario{"circular_rings_conv.txt", [] { SetUpCircular(Units::Conventional, 2); }, kCircularFrames},
        Scenario{"oval_conditions_si.txt", [] { SetUpOval(Units::SI, 0); }, kOvalConditions},
        Scenario{"oval_conditions_conv.txt", [] { SetUpOval(Units::Conventional, 0); }, kOvalConditions},
        Scenario{"oval_mode0_si.txt", [] { SetUpOval(Units::SI, 0); }, kOval},
        Scenario{"oval_mode0_conv.txt", [] { SetUpOval(Units::Conventional, 0); }, kOval},
        Scenario{"oval_mode1_si.txt", [] { SetUpOval(Units::SI, 1); }, kOvalWithAxial},
        Scenario{"oval_mode1_conv.txt", [] { SetUpOval(Units::Conventional, 1); }, kOvalWithAxial},
        Scenario{"oval_mode2_si.txt", [] { SetUpOval(Units::SI, 2); }, kOval},
        Scenario{"oval_mode2_conv.txt", [] { SetUpOval(Units::Conventional, 2); }, kOval},
        Scenario{"oval_beams2_si.txt", [] { SetUpOvalBeams(Units::SI, 2, 0); }, kOvalBeams},
        Scenario{"oval_beams2_conv.txt", [] { SetUpOvalBeams(Units::Conventional, 2, 0); }, kOvalBeams},
        Scenario{"oval_beams5_si.txt", [] { SetUpOvalBeams(Units::SI, 5, 1); }, kOvalBeams},
        Scenario{"oval_beams5_conv.txt", [] { SetUpOvalBeams(Units::Conventional, 5, 1); }, kOvalBeams},
        Scenario{"oval_beams8_si.txt", [] { SetUpOvalBeams(Units::SI, 8, 2); }, kOvalBeams},
        Scenario{"oval_beams8_conv.txt", [] { SetUpOvalBeams(Units::Conventional, 8, 2); }, kOvalBeams},
        Scenario{"oval_beams14_si.txt", [] { SetUpOvalBeams(Units::SI, 14, 0); }, kOvalBeams},
        Scenario{"oval_beams14_conv.txt", [] { SetUpOvalBeams(Units::Conventional, 14, 0); }, kOvalBeams},
        Scenario{"rect_free_si.txt", [] { SetUpRect(Units::SI, 0, 0.0); }, kRect},
        Scenario{"rect_free_conv.txt", [] { SetUpRect(Units::Conventional, 0, 0.0); }, kRect},
        Scenario{"rect_one_middle_si.txt", [] { SetUpRect(Units::SI, 1, 0.0); }, kRect},
        Scenario{"rect_one_middle_conv.txt", [] { SetUpRect(Units::Conventional, 1, 0.0); }, kRect},
        Scenario{"rect_one_off_si.txt", [] { SetUpRect(Units::SI, 1, 2.0); }, kRect},
        Scenario{"rect_one_off_conv.txt", [] { SetUpRect(Units::Conventional, 1, 2.0); }, kRect},
        Scenario{"rect_two_si.txt", [] { SetUpRect(Units::SI, 2, 1.5); }, kRect},
        Scenario{"rect_two_conv.txt", [] { SetUpRect(Units::Conventional, 2, 1.5); }, kRect},
        Scenario{"project_circular_si.txt", [] { SetUpCircularProject(Units::SI); }, kProjectWithLimitDepth},
        Scenario{"project_circular_conv.txt", [] { SetUpCircularProject(Units::Conventional); },
                 kProjectWithLimitDepth},
        Scenario{"project_oval_beams_si.txt", [] { SetUpOvalBeamsProject(Units::SI); }, kProjectOnBeams},
        Scenario{"project_oval_beams_conv.txt", [] { SetUpOvalBeamsProject(Units::Conventional); }, kProjectOnBeams},
        Scenario{"project_rect_rings_si.txt", [] { SetUpRectRingsProject(Units::SI); }, kProjectWithLimitDepth},
        Scenario{"project_rect_rings_conv.txt", [] { SetUpRectRingsProject(Units::Conventional); },
                 kProjectWithLimitDepth},
        Scenario{"project_rect_beams_si.txt", [] { SetUpRectBeamsProject(Units::SI); }, kProjectOnBeams},
        Scenario{"project_rect_beams_conv.txt", [] { SetUpRectBeamsProject(Units::Conventional); }, kProjectOnBeams}),
    [](const ::testing::TestParamInfo<Scenario>& info) {
        // The test name is the golden name up to its first dot, for example "oval_beams5_si.txt"
        // becomes "oval_beams5_si". Googletest needs parameter names that are unique and use only
        // letters, digits and underscores, so golden names must keep to these before the dot.
        std::string name = info.param.golden;
        // A name without a dot stays whole, because substr with npos keeps the rest of the string.
        name = name.substr(0, name.find('.'));
        return name;
    });

}  // namespace
