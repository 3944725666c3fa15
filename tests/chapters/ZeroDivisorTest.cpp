// Every check that divides by an allowable stress, an area or a section modulus, driven by the
// values the catalogue and project pages admit to a divisor of nothing (an allowable
// compressive stress that rounds to 0.0 at a radius of gyration of 0.001 cm, a levelling slab a
// micrometre wide) or to the least divisor its page admits: the check fails, its chapter and its
// summary table say so in numbers and words, and nothing they write is inf or nan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "report/chapters/InteractionChecks.h"
#include "report/chapters/JointChapter.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/StrutChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "report/chapters/VerticalBeamChapter.h"
#include "report/chapters/WaleChapter.h"
#include "stages/JointStages.h"
#include "stages/MemberStages.h"
#include "tests/chapters/MemberFixture.h"

using namespace chapter_testing;

namespace {

// The least radius of gyration, area and section modulus the catalogue pages admit, in cm.
constexpr double kLeast = 0.001;

// One check taken to a zero or least divisor. setUp recomputes the stored results so that the
// chapters print the new verdicts, and fails confirms the failure before anything is written.
struct ZeroCase {
    const char* check;
    std::function<void()> setUp;       // the scenario with the divisor driven down, solved again
    std::vector<Chapter> chapters;     // the chapter of the check, then its summary table
    std::function<bool()> fails;       // the stored verdicts of the check
    const char* sentence;              // why the check fails, or null where a number shows it
    const char* summaryCell;           // the summary's cell of the check, or null
};

// Lowercases byte by byte, so that "INF", "Inf" and "NaN" are all found. Each char is cast to
// unsigned char because std::tolower is undefined for negative values, which UTF-8 bytes above
// 0x7F become in a signed char.
std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The sentences a chapter prints when a plate's or a ring's allowable compressive stress has come
// out as 0.0.
const char* const kPlateSentence = u8"σ@_{LNa}＝0.0 であるから、軸力を負担できない。";
const char* const kRingSentence = u8"σ@_{HNa}＝0.0 であるから、軸力を負担できない。";

// True only when each of the first `sides` sides of `section` stores ok 0, an allowable
// compression of exactly 0.0 and a ratio of 0.0. The first side that differs returns false at
// once.
bool FrameFails(int section, bool ring, int sides)
{
    for (int side = 0; side < sides; ++side) {
        const OuterFrameResult& r = g_OuterFrameResults[section];
        const MemberCheck& c = ring ? r.ringCheck[side] : r.plateCheck[side];
        if (c.ok != 0 || c.allowableCompression != 0.0 || c.ratio != 0.0) return false;
    }
    return true;
}

// Scans the wale slots of each construction step, up to g_WaleCounts[s], and looks only at results
// on `level`. Any passing result on that level returns false. `seen` keeps a level with no results
// from counting as failing: if level 1 never occurs, seen stays 0 and the answer is false.
template <typename Result>
bool AllStepsFail(const Result (&results)[kMaxConstructionSteps][kMaxStrutDepths], int level)
{
    int seen = 0;
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j)
            if (results[s][j].level == level) {
                ++seen;
                if (results[s][j].ok != 0) return false;
            }
    return seen > 0;
}

// These adapters give the summary table writers the chapter signature so that WriteChapter can
// drive them. The columns argument goes unused.
void SummaryJudgement(CQorinFile& f, const ChapterColumns&) { WriteSummaryJudgementTable(f); }
void SummaryFrameForces(CQorinFile& f, const ChapterColumns&) { WriteSummaryFrameForceTable(f); }
void SummaryVerticalBeam(CQorinFile& f, const ChapterColumns&) { WriteSummaryVerticalBeamTable(f); }
void SummaryWale(CQorinFile& f, const ChapterColumns&) { WriteSummaryWaleTable(f); }
void SummaryStrut(CQorinFile& f, const ChapterColumns&) { WriteSummaryStrutTable(f); }
void SummaryConcrete(CQorinFile& f, const ChapterColumns&) { WriteSummaryConcreteTable(f); }
void SummaryJointBolts(CQorinFile& f, const ChapterColumns&) { WriteSummaryJointBoltTable(f); }

}  // namespace

// For each case, the test re-solves the scenario, checks the stored verdicts, and writes the
// check's chapter and its summary table. Both must state the failure, and neither may print inf or
// nan.
TEST(ZeroDivisor, EveryCheckFailsInFiniteWordsAndNumbers)
{
    FixedFigureFolder figures;
    const ZeroCase cases[] = {
        {"liner plate of an oval frame on beams",
         [] {
             SetUpOvalBeams(Units::SI, 3, CompressionCheck::WithBending);
             // Only section 0's plate is driven down. The fails lambda also requires section 1's
             // plate to keep a positive allowable compression, so the change stays confined to one
             // section.
             g_LinerPlates[0].radius = kLeast;
             SolveOuterFrames();
         },
         {WriteOvalFrameChapter, SummaryJudgement},
         [] { return FrameFails(0, false, 1) && g_OuterFrameResults[1].plateCheck[0].allowableCompression > 0; },
         kPlateSentence,
         u8"*σ@_{LNa}＝0.0"},
        {"ring of an oval frame on beams, conventional units",
         [] {
             SetUpOvalBeams(Units::Conventional, 4, CompressionCheck::WithBending);
             // Steel section 0 is the ring section in the member scenarios, so its radius reaches
             // the ring of section 1 and leaves section 1's plate passing.
             g_SteelSections[0].radiusX = kLeast;
             SolveOuterFrames();
         },
         {WriteOvalFrameChapter, SummaryJudgement},
         [] { return FrameFails(1, true, 1) && g_OuterFrameResults[1].plateCheck[0].allowableCompression > 0; },
         kRingSentence,
         u8"*σ@_{HNa}＝0.0"},
        {"liner plate and ring of a rectangular frame, both sides",
         [] {
             SetUpRect(Units::SI, 1, 0.0);
             // Both the plate and the ring of section 1 are driven down, and FrameFails checks
             // both sides of each.
             g_LinerPlates[1].radius = kLeast;
             g_SteelSections[0].radiusX = kLeast;
             SolveOuterFrames();
         },
         {WriteRectFrameChapter, SummaryFrameForces},
         [] { return FrameFails(1, false, 2) && FrameFails(1, true, 2); },
         kRingSentence,
         u8"*σ@_{LNa}＝0.0"},
        {"strut",
         [] {
             SetUpOvalMembers(Units::SI);
             // Uses radiusY of the strut section.
             g_SteelSections[kStrutSection].radiusY = kLeast;
             ComputeStoredStruts();
         },
         {WriteStrutChapter, SummaryStrut},
         [] { return AllStepsFail(g_StrutResults, 0) && AllStepsFail(g_StrutResults, 1); },
         kRingSentence,
         nullptr},
        {"strut carrying nothing",
         [] {
             SetUpOvalMembers(Units::Conventional);
             g_SteelSections[kStrutSection].radiusY = kLeast;
             // Zeroing every wale's maximum reaction leaves the strut with no load. The check must
             // still fail on its allowable stress, and the envelope stress must stay exactly 0.0.
             for (auto& step : g_WaleResults)
                 for (WaleResult& w : step) w.maxReaction = 0;
             ComputeStoredStruts();
         },
         {WriteStrutChapter, SummaryStrut},
         [] { return AllStepsFail(g_StrutResults, 0) && g_StrutEnvelope[0].stress == 0.0; },
         kRingSentence,
         nullptr},
        {"vertical beam at the least section modulus",
         [] {
             SetUpOvalMembers(Units::SI);
             // The fails lambda reads vertical beam results 0 and 2.
             g_SteelSections[kVerticalBeamSection].modulus = kLeast;
             ComputeStoredVerticalBeam();
         },
         {WriteVerticalBeamChapter, SummaryVerticalBeam},
         [] { return g_VerticalBeamResults[0].ok == 0 && g_VerticalBeamResults[2].ok == 0; },
         nullptr,
         nullptr},
        {"wale at the least section modulus",
         [] {
             SetUpOvalMembers(Units::Conventional);
             g_SteelSections[kWaleSection].modulus = kLeast;
             ComputeStoredWales();
         },
         {WriteWaleChapter, SummaryWale},
         [] { return AllStepsFail(g_WaleResults, 0) && AllStepsFail(g_WaleResults, 1); },
         nullptr,
         nullptr},
        {"levelling concrete a micrometre wide",
         [] {
             SetUpRectMembers(Units::Conventional);
             // A spacing of a micrometre leaves a tiny concrete area, so step 3's stress must
             // exceed 1e6 and still print as a finite number.
             g_VerticalBeamSpacing = 1e-6;
             g_LevellingConcrete[0] = 0.1;
             g_LevellingConcrete[1] = 0.1;
             ComputeStoredLevellingConcrete();
         },
         {WriteLevellingConcreteChapter, SummaryConcrete},
         [] { return g_ConcreteStepFlags[2] == 1 && g_ConcreteResults[2].ok == 0 && g_ConcreteResults[2].stress > 1e6; },
         nullptr,
         nullptr},
        {"levelling concrete of no width",
         [] {
             SetUpRectMembers(Units::SI);
             // A spacing of 0 gives Ａc of 0.0, which this case's chapter must explain in its
             // sentence.
             g_VerticalBeamSpacing = 0;
             ComputeStoredLevellingConcrete();
         },
         {WriteLevellingConcreteChapter, SummaryConcrete},
         [] { return g_ConcreteStepFlags[2] == 1 && g_ConcreteResults[2].ok == 0; },
         u8"Ａ@_{c}＝0.0 であるから、軸力を負担できない。",
         nullptr},
        {"joint bolts at the least effective area",
         [] {
             SetUpRectRings(Units::SI);
             // Bolt set 1, the joint of section 2, must fail on both sides.
             g_JointBolts[1].boltArea = kLeast;
             ComputeStoredJoints();
         },
         {WriteJointChapter, SummaryJointBolts},
         [] { return g_JointBoltChecks[1].boltOk[0] == 0 && g_JointBoltChecks[1].boltOk[1] == 0; },
         nullptr,
         nullptr},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.check);
        // setUp must run before fails, because fails reads the results that setUp stores.
        c.setUp();
        EXPECT_TRUE(c.fails());
        const std::vector<std::string> chapter = WriteChapter(c.chapters[0]);
        const std::vector<std::string> summary = WriteChapter(c.chapters[1]);
        // An ASSERT here ends the whole test, including the cases that follow, since an empty
        // chapter would let the later line checks pass vacuously.
        ASSERT_FALSE(chapter.empty());
        ASSERT_FALSE(summary.empty());
        // Every case's chapter must carry the danger sentence, including cases where only a number
        // shows the failure.
        EXPECT_TRUE(HasLine(chapter, u8"よって危険である。"));
        if (c.sentence) {
            EXPECT_TRUE(HasLine(chapter, c.sentence)) << c.sentence;
        }
        if (c.summaryCell) {
            EXPECT_TRUE(HasLine(summary, c.summaryCell)) << c.summaryCell;
        }
        // The summary stars what fails.
        EXPECT_TRUE(HasLine(summary, "*"));
        // Searches both outputs, line by line, for the lowercased substrings "inf" and "nan".
        for (const auto* lines : {&chapter, &summary})
            for (const std::string& line : *lines)
                for (const char* bad : {"inf", "nan"}) EXPECT_EQ(Lowered(line).find(bad), std::string::npos) << line;
    }
}
