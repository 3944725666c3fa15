// Verdicts of the sections whose liner plate and ring share one stored flag: the report shows
// what the calculation decided (a stress equal to its allowable value passes), and each line
// the relation of its own stress.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ProjectModel.h"
#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/JointChapter.h"
#include "report/chapters/JointPlateChapter.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/SectionVerdict.h"
#include "report/chapters/WaleChapter.h"
#include "tests/chapters/ChapterFixture.h"
#include "tests/chapters/MemberFixture.h"

using namespace chapter_testing;

namespace {

struct SplitCase {
    int flag;
    double plate, plateAllowable;
    BOOL ring;
    double ringStress, ringAllowable;
    BOOL platePasses, ringPasses;
};

TEST(SectionVerdict, FollowsTheFlagAndShowsEachMembersOwnRelation)
{
    const SplitCase cases[] = {
        {1, 210.0, 210.0, TRUE, 120.0, 120.0, TRUE, TRUE},    // equal values pass
        {1, 215.0, 210.0, TRUE, 100.0, 120.0, TRUE, TRUE},    // the calculation decided
        {0, 129.2, 210.0, TRUE, 126.2, 120.0, TRUE, FALSE},   // the ring alone fails
        {0, 215.0, 210.0, TRUE, 120.0, 120.0, FALSE, TRUE},   // the plate alone fails
        {0, 215.0, 210.0, TRUE, 130.0, 120.0, FALSE, FALSE},
        {0, 210.0, 210.0, FALSE, 0.0, 0.0, FALSE, FALSE},     // no member fails: the flag decides
        {0, 200.0, 210.0, TRUE, 100.0, 120.0, FALSE, FALSE},
        {0, 215.0, 210.0, FALSE, 0.0, 0.0, FALSE, FALSE},
    };
    for (const SplitCase& c : cases) {
        const SectionVerdict v =
            SectionVerdict::Split(c.flag, c.plate, c.plateAllowable, c.ring, c.ringStress, c.ringAllowable);
        EXPECT_EQ(v.platePasses, c.platePasses) << c.flag << " " << c.plate << " " << c.ringStress;
        EXPECT_EQ(v.ringPasses, c.ringPasses) << c.flag << " " << c.plate << " " << c.ringStress;
    }
}

// The sign of the last verdict line against `allowable` ("σ_{La}" or "σ_{Ha}").
std::string LastSign(const std::vector<std::string>& lines, const std::string& allowable)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->find(allowable + u8" ＝ ") == std::string::npos) continue;
        if (it->find(u8" ≦ ") != std::string::npos) return u8"≦";
        if (it->find(u8" ＞ ") != std::string::npos) return u8"＞";
        return "?";
    }
    return "none";
}

enum class Check { CircularBending, OvalBending, OvalBeamsBending, Axial };

// Puts the stresses and flag into the ring section (the second) of the scenario.
void SetSection(Check check, int flag, double plate, double ring)
{
    OuterFrameResult& r = g_OuterFrameResults[1];
    if (check == Check::Axial) {
        r.axialOk = flag;
        r.plateAxialStress = plate;
        r.ringAxialStress = ring;
    } else {
        r.bendingOk = flag;
        r.plateStress = plate;
        r.ringStress = ring;
    }
}

// The lines of the chapter that prints `check`'s verdicts, written on the scenario as set.
std::vector<std::string> ChapterLines(Check check)
{
    ReportUnderTest report;
    if (check == Check::CircularBending) WriteRingBendingChapter(report.File(), report.Columns());
    else if (check == Check::OvalBending) WriteOvalFrameChapterNoBeams(report.File(), report.Columns());
    else if (check == Check::OvalBeamsBending) WriteOvalFrameChapter(report.File(), report.Columns());
    else WriteAxialCompressionChapter(report.File(), report.Columns());
    return report.Lines();
}

struct ChapterCase {
    Check check;
    int flag;
    double plate, ring;  // against σLa 210 and σHa 210 (oval) or 120 (circular)
    const char* plateSign;
    const char* ringSign;
};

TEST(SectionVerdict, ChaptersPrintTheStoredVerdictPerMember)
{
    const ChapterCase cases[] = {
        {Check::CircularBending, 1, 210.0, 120.0, u8"≦", u8"≦"},
        {Check::CircularBending, 0, 129.2, 126.2, u8"≦", u8"＞"},
        {Check::CircularBending, 0, 210.1, 120.0, u8"＞", u8"≦"},
        {Check::CircularBending, 0, 200.0, 100.0, u8"＞", u8"＞"},
        {Check::OvalBending, 1, 210.0, 210.0, u8"≦", u8"≦"},
        {Check::OvalBending, 0, 150.0, 250.0, u8"≦", u8"＞"},
        {Check::OvalBeamsBending, 1, 210.0, 150.0, u8"≦", u8"≦"},
        {Check::OvalBeamsBending, 0, 150.0, 150.1, u8"≦", u8"＞"},
        {Check::OvalBeamsBending, 0, 210.1, 150.0, u8"＞", u8"≦"},
        {Check::Axial, 1, 210.0, 120.0, u8"≦", u8"≦"},
        {Check::Axial, 0, 44.6, 130.0, u8"≦", u8"＞"},
        {Check::Axial, 0, 211.0, 119.9, u8"＞", u8"≦"},
    };
    for (const ChapterCase& c : cases) {
        if (c.check == Check::OvalBending) SetUpOval(Units::SI, 0);
        else if (c.check == Check::OvalBeamsBending) SetUpOvalBeams(Units::SI, 4, 0);  // σHa 150
        else SetUpCircular(Units::SI, 2);
        SetSection(c.check, c.flag, c.plate, c.ring);
        const std::vector<std::string> lines = ChapterLines(c.check);
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.check) << " flag " << c.flag << " " << c.plate);
        EXPECT_EQ(LastSign(lines, u8"σ_{La}"), c.plateSign);
        EXPECT_EQ(LastSign(lines, u8"σ_{Ha}"), c.ringSign);
        // The first section passes in every case; the danger sentence is the second's flag.
        EXPECT_EQ(CountLines(lines, u8"よって危険である。"), c.flag ? 0 : 1);
    }
}

TEST(AllowableStressFigure, AWholeNumberAsThePageTakesItAFractionAsItIs)
{
    const struct {
        double allowable;
        int width, fewestDecimals;
        const char* text;
    } cases[] = {
        {140.0, 0, 0, "140"},          {1400.0, 4, 0, "1400"},      {140.0, 4, 0, " 140"},
        {140.0, 9, 0, "      140"},    {140.5, 0, 0, "140.5"},      {140.5, 4, 0, "140.5"},
        {120.5, 9, 0, "    120.5"},    {140.06, 0, 0, "140.06"},    {139.9996, 0, 0, "139.9996"},
        {140.000001, 0, 0, "140.000001"},
        // Where the report prints one decimal, a whole value and a tenth print as they did.
        {150.0, 0, 1, "150.0"},        {150.0, 6, 1, " 150.0"},     {5.5, 0, 1, "5.5"},
        {55.0, 0, 1, "55.0"},          {150.05, 0, 1, "150.05"},    {140.06, 6, 1, "140.06"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(AllowableStressFigure(c.allowable, c.width, c.fewestDecimals)), c.text)
            << c.allowable << " " << c.width << " " << c.fewestDecimals;
}

// The last verdict line holding `allowable` (" σ_{Ha} ＝ " style), or the empty text.
std::string VerdictLineOf(const std::vector<std::string>& lines, const std::string& allowable)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->find(allowable) != std::string::npos) return *it;
    return "";
}

// Whether the last verdict line holding `allowable` holds `text`; the line as it is where not.
::testing::AssertionResult VerdictLineHolds(const std::vector<std::string>& lines, const std::string& allowable,
                                            const std::string& text)
{
    const std::string line = VerdictLineOf(lines, allowable);
    if (line.find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << line;
}

// The circular frame's chapter of `check` (its bending or axial compression) against σLa and σHa,
// its ring section (the last) set as given.
std::vector<std::string> RingSectionChapter(Check check, double sigmaLa, double sigmaHa, int flag, double plate,
                                            double ring)
{
    SetUpCircular(Units::SI, 2);
    g_DesignConditions.sigmaLa = sigmaLa;
    g_DesignConditions.sigmaHa = sigmaHa;
    SetSection(check, flag, plate, ring);
    return ChapterLines(check);
}

TEST(SectionVerdict, AnAllowableStressWithAFractionIsPrintedBesideItsVerdictAsItIs)
{
    // A conventional project's 1405 and 1205 kgf/cm² become 140.5 and 120.5 N/mm² in SI units.
    // Rounded to whole numbers they read "140.6 ＞ 141", a failure whose figures say it holds.
    const struct {
        Check check;
        int flag;
        double plate, ring;
        const char* plateLine;
        const char* ringLine;
    } cases[] = {
        {Check::CircularBending, 1, 120.5, 140.5, u8"120.5 ≦ σ_{La} ＝ 120.5 (", u8"140.5 ≦ σ_{Ha} ＝ 140.5 ("},
        {Check::CircularBending, 0, 120.6, 140.6, u8"120.6 ＞ σ_{La} ＝ 120.5 (", u8"140.6 ＞ σ_{Ha} ＝ 140.5 ("},
        {Check::CircularBending, 0, 120.4, 140.6, u8"120.4 ≦ σ_{La} ＝ 120.5 (", u8"140.6 ＞ σ_{Ha} ＝ 140.5 ("},
        {Check::Axial, 1, 120.5, 140.4, u8"120.5 ≦ σ_{La} ＝ 120.5 (", u8"140.4 ≦ σ_{Ha} ＝ 140.5 ("},
        {Check::Axial, 0, 120.6, 140.5, u8"120.6 ＞ σ_{La} ＝ 120.5 (", u8"140.5 ≦ σ_{Ha} ＝ 140.5 ("},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = RingSectionChapter(c.check, 120.5, 140.5, c.flag, c.plate, c.ring);
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.check) << " flag " << c.flag << " " << c.plate);
        EXPECT_TRUE(VerdictLineHolds(lines, u8"σ_{La} ＝ ", c.plateLine));
        EXPECT_TRUE(VerdictLineHolds(lines, u8"σ_{Ha} ＝ ", c.ringLine));
        EXPECT_EQ(CountLines(lines, u8"よって危険である。"), c.flag ? 0 : 1);
    }
}

TEST(SectionVerdict, AMembersAllowableStressWithAFractionIsPrintedBesideItsVerdictAsItIs)
{
    FixedFigureFolder program;
    SetUpOvalMembers(Units::SI);
    g_DesignConditions.sigmaHa = 140.5;
    const std::vector<std::string> lines = WriteChapter(WriteWaleChapter);
    const std::string line = VerdictLineOf(lines, u8"σ_{Ha}  ＝ ");
    ASSERT_NE(line, "");
    EXPECT_NE(line.find(u8"σ_{Ha}  ＝ 140.5 ("), std::string::npos) << line;
}

// The rectangular frame's joints of its second section (the plates' ratio against 1, the bolts'
// shear stress against τa) and the oval frame's three levelling concrete steps against σca: the
// first side and the first step over their limits, the others within them.
TEST(SectionVerdict, JointAndConcreteVerdictsShowTheFiguresThatDecidedThem)
{
    const struct {
        const char* what;
        double tauA, ratio, shear;  // the first side's ratio and shear stress; the second's 1.0 and 150.0
        double sigmaCa, concrete[3];
        const char* ratioOver;  // no ratio lines: the joint plates are left as set up
        const char* ratioWithin;
        const char* shearOver;
        const char* shearWithin;
        const char* concreteOver;    // once
        const char* concreteWithin;  // twice
    } cases[] = {
        // A file edited by hand: τa 150.05 and σca 3.05 printed with one decimal would read
        // "150.1 ＞ 150.1" and "3.1 ＞ 3.1".
        {"allowables of more decimals than the report prints", 150.05, 0.0, 150.1, 3.05, {3.1, 3.0, 3.0}, nullptr,
         nullptr, u8"＝ 150.1 ＞ τ_{a} ＝ 150.05 (", u8"＝ 150.0 ≦ τ_{a} ＝ 150.05 (", u8"＝ 3.1 ＞ σ_{ca}  ＝ 3.05 (",
         u8"＝ 3.0 ≦ σ_{ca}  ＝ 3.05 ("},
        // A stress or ratio a hair over its limit shows the hair.
        {"a hair over the limits", 150.0, 1.0004, 150.04, 3.0, {3.04, 3.0, 2.96}, u8"＝ 1.0004 ＞ 1.0",
         u8"＝ 1.000 ≦ 1.0", u8"＝ 150.04 ＞ τ_{a} ＝ 150.0 (", u8"＝ 150.0 ≦ τ_{a} ＝ 150.0 (",
         u8"＝ 3.04 ＞ σ_{ca}  ＝ 3.0 (", u8"＝ 3.0 ≦ σ_{ca}  ＝ 3.0 ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            FixedFigureFolder program;
            SetUpRectRings(Units::SI);
            g_DesignConditions.tauA = c.tauA;
            for (int side = 0; side < 2; ++side) {
                if (c.ratioOver) {
                    g_JointPlateChecks[1].jointRatio[side] = side ? 1.0 : c.ratio;
                    g_JointPlateChecks[1].jointOk[side] = side;
                }
                g_JointBoltChecks[1].boltShearStress[side] = side ? 150.0 : c.shear;
                g_JointBoltChecks[1].boltOk[side] = side;
            }
            if (c.ratioOver) {
                const std::vector<std::string> plate = WriteChapter(WriteJointPlateChapter);
                EXPECT_EQ(CountLines(plate, c.ratioOver), 1);
                EXPECT_EQ(CountLines(plate, c.ratioWithin), 1);
            }
            const std::vector<std::string> joint = WriteChapter(WriteJointChapter);
            EXPECT_EQ(CountLines(joint, c.shearOver), 1);
            EXPECT_EQ(CountLines(joint, c.shearWithin), 1);
        }
        SetUpOvalBeamsProject(Units::SI);
        g_LevellingConcrete[2] = c.sigmaCa;
        for (int s = 0; s < 3; ++s) {
            g_ConcreteStepFlags[s] = 1;
            g_ConcreteResults[s] = {80.0, 90000.0, c.concrete[s], s ? 1 : 0};
        }
        ReportUnderTest report;
        WriteLevellingConcreteChapter(report.File(), report.Columns());
        const std::vector<std::string> lines = report.Lines();
        EXPECT_EQ(CountLines(lines, c.concreteOver), 1);
        EXPECT_EQ(CountLines(lines, c.concreteWithin), 2);
    }
}

}  // namespace

namespace {

// A value judged against a limit by its unrounded figures: where the printed figures would read
// equal or the wrong way round beside the verdict, the fewest more decimals that show it.
TEST(VerdictFigures, AValueAHairBeyondItsLimitShowsTheHair)
{
    const struct {
        double value, limit;
        BOOL passes;
        int decimals;
        const char* value_text;
    } cases[] = {
        {1.0, 1.0, TRUE, 3, "1.000"},
        {0.9996, 1.0, TRUE, 3, "1.000"},        // a pass that rounds up to its limit reads "≦" still
        {1.0004, 1.0, FALSE, 3, "1.0004"},
        {1.0 + 1e-9, 1.0, FALSE, 3, "1.000000001"},
        {std::nextafter(1.0, 2.0), 1.0, FALSE, 3, "1.0000000000000002"},
        {1.0006, 1.0, FALSE, 3, "1.001"},
        {140.04, 140.0, FALSE, 1, "140.04"},
        {140.5, 140.5, TRUE, 1, "140.5"},
        {140.54, 140.5, FALSE, 1, "140.54"},
        {-0.04, 0.0, TRUE, 1, "-0.0"},
        // A verdict its values do not bear out (a flag the file holds) prints as it always did.
        {0.5, 1.0, FALSE, 3, "0.500"},
        {140.0, 140.0, FALSE, 1, "140.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(AtMostValueFigure(c.value, c.limit, c.passes, c.decimals)), c.value_text)
            << c.value << " " << c.limit;
}

// The frame: σLa 120, σHa 140, the plate of the ring section a hair over its allowable.
TEST(SectionVerdict, AStressAHairOverItsAllowableShowsTheHairInTheRingSection)
{
    for (Check check : {Check::CircularBending, Check::Axial}) {
        SCOPED_TRACE(static_cast<int>(check));
        const std::vector<std::string> lines = RingSectionChapter(check, 120.0, 140.0, 0, 120.04, 140.0);
        EXPECT_TRUE(VerdictLineHolds(lines, u8"σ_{La} ＝ ", u8"＝ 120.04 ＞ σ_{La} ＝ 120 ("));
        EXPECT_TRUE(VerdictLineHolds(lines, u8"σ_{Ha} ＝ ", u8"＝ 140.0 ≦ σ_{Ha} ＝ 140 ("));
    }
}

}  // namespace
