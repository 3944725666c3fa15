// The chapters of the members on vertical beams: which steps and levels they print and where
// the pages break, the forms of the vertical beam's largest moment, verdicts from the stored
// flags, members not chosen, the wale's reaction coefficients and the strut's allowable-stress
// forms with the increase of a temporary structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ProjectModel.h"
#include "report/chapters/StrutChapter.h"
#include "report/chapters/VerticalBeamChapter.h"
#include "report/chapters/WaleChapter.h"
#include "tests/chapters/MemberFixture.h"

using namespace chapter_testing;

namespace {

// Index of the first line holding `needle`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& needle, int from = 0)
{
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].find(needle) != std::string::npos) return i;
    return -1;
}

// The page feeds between two lines.
int FeedsBetween(const std::vector<std::string>& lines, int from, int to)
{
    int feeds = 0;
    for (int i = from; i < to; ++i) feeds += lines[i] == "@f;";
    return feeds;
}

class MemberChapters : public ::testing::Test {
protected:
    void SetUp() override { SetUpOvalMembers(Units::SI); }
    FixedFigureFolder m_program;
};

TEST_F(MemberChapters, OnlyChosenStepsArePrintedEachAfterTheFirstOnANewPage)
{
    struct Case {
        std::vector<int> chosen;
    } cases[] = {{{2}}, {{0, 2}}, {{0, 1, 2}}, {{}}};
    for (const Case& c : cases) {
        for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = 0;
        for (int s : c.chosen) g_ReportSteps[s] = 1;
        for (Chapter chapter : {WriteVerticalBeamChapter, WriteWaleChapter, WriteStrutChapter}) {
            const std::vector<std::string> lines = WriteChapter(chapter);
            EXPECT_EQ(CountLines(lines, u8"施工ステップ"), static_cast<int>(c.chosen.size()));
            int previous = -1;
            for (int s : c.chosen) {
                const int at = Find(lines, u8"施工ステップ " + std::to_string(s + 1) + " ");
                ASSERT_GE(at, 0) << s;
                // No page feed before the first printed step; at least one before each later one.
                if (previous < 0) EXPECT_EQ(FeedsBetween(lines, 0, at), 0) << s;
                else EXPECT_GE(FeedsBetween(lines, previous, at), 1) << s;
                previous = at;
            }
        }
    }
}

TEST_F(MemberChapters, WaleLevelsEachOnANewPageAndStrutLevelsTwoToAPage)
{
    // Step 3 with four installed levels, the results of its two real ones repeated.
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 2;
    g_WaleCounts[2] = 4;
    for (int l = 2; l < 4; ++l) {
        g_WaleDepths[2][l] = 5.0 + l;
        g_WaleResults[2][l] = g_WaleResults[2][1];
        g_StrutResults[2][l] = g_StrutResults[2][1];
    }
    const std::vector<std::string> wale = WriteChapter(WriteWaleChapter);
    const std::vector<std::string> strut = WriteChapter(WriteStrutChapter);
    for (int l = 1; l <= 4; ++l) {
        const std::string heading = std::to_string(l) + u8"段目　深度";
        EXPECT_EQ(CountLines(wale, heading), 1);
        EXPECT_EQ(CountLines(strut, heading), 1);
    }
    // A wale level: a page feed before it (after the first) and one inside, before its forces.
    EXPECT_EQ(CountLines(wale, "@f;"), 4 + 3);
    EXPECT_EQ(CountLines(strut, "@f;"), 1);
    const int third = Find(strut, u8"3段目　深度");
    EXPECT_EQ(FeedsBetween(strut, Find(strut, u8"2段目　深度"), third), 1);
}

TEST_F(MemberChapters, AStepWithoutInstalledLevelsPrintsItsStepLineOnly)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 0;
    g_WaleCounts[0] = 0;
    for (Chapter chapter : {WriteWaleChapter, WriteStrutChapter}) {
        const std::vector<std::string> lines = WriteChapter(chapter);
        EXPECT_EQ(CountLines(lines, u8"施工ステップ 1"), 1);
        EXPECT_FALSE(HasLine(lines, u8"段目"));
        EXPECT_FALSE(HasLine(lines, u8"σ_{s}"));
    }
}

// The largest moment by its kind: in the hanging span below the last strut the cantilever
// formulas and the fixed figure stand in for the polynomials; otherwise the position of the
// extreme follows its kind, and no kind gives no position line.
TEST_F(MemberChapters, LargestMomentFormsByTheirKind)
{
    struct Case {
        int kind;
        const char* position;  // null: none
    } cases[] = {{-1, nullptr}, {0, nullptr}, {1, u8"ｘ_{   } ＝ @frac{－ｂ＋@sqrt"}, {2, u8"ｘ_{   } ＝ @frac{－ｂ－@sqrt"},
                 {3, u8"ｘ_{   } ＝ －@frac{c}{ｂ}"}, {4, u8"ｘ_{   } ＝（始点）"}, {5, u8"ｘ_{   } ＝（終点）"}};
    for (const Case& c : cases) {
        for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 2;
        VerticalBeamResult& r = g_VerticalBeamResults[2];
        r.spans[r.maxMomentSpan].extremeKind = c.kind;
        const std::vector<std::string> lines = WriteChapter(WriteVerticalBeamChapter);
        const bool cantilever = c.kind == -1;
        EXPECT_EQ(HasLine(lines, "@Grap=beam.dxf;Width=10;LeftMargin=11;"), cantilever) << c.kind;
        EXPECT_EQ(CountLines(lines, u8"Ｍ_{max} ＝ -Ｐ_{"), cantilever ? 2 : 0) << c.kind;
        EXPECT_EQ(HasLine(lines, u8"Ｐ@_{x}"), !cantilever) << c.kind;
        EXPECT_EQ(HasLine(lines, u8"Ｍ_{(x)} ＝ ａｘ^{3}"), !cantilever) << c.kind;
        EXPECT_EQ(CountLines(lines, u8"ｘ_{   } ＝"), c.position ? 1 : 0) << c.kind;
        // The one position line is the kind's own.
        EXPECT_EQ(CountLines(lines, c.position ? c.position : u8"ｘ_{   } ＝"), c.position ? 1 : 0) << c.kind;
        if (!cantilever) {
            // The M(x) line follows the S(x) line, or the position line between them.
            const int s = Find(lines, u8"Ｓ_{(x)} ＝");
            const int m = Find(lines, u8"Ｍ_{(x)} ＝");
            EXPECT_EQ(m - s, c.position ? 6 : 3) << c.kind;
        }
    }
    // Without the fixed figure the reader is told it is missing.
    FixedFigureFolder empty(false);
    g_VerticalBeamResults[2].spans[g_VerticalBeamResults[2].maxMomentSpan].extremeKind = -1;
    EXPECT_TRUE(HasLine(WriteChapter(WriteVerticalBeamChapter), u8"図「beam.dxf」を作成できませんでした。"));
}

TEST_F(MemberChapters, VerdictsFollowTheStoredFlags)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 0;
    struct Case {
        int ok;
        const char* beam;
        const char* wale;
        const char* strut;
    } cases[] = {
        {1, u8"＝ 150.0 ≦ σ_{Ha}  ＝ 150", u8"＝ 150.0 ≦ σ_{Ha}  ＝ 150", u8"＝ 142.7 ≦ σ_{HNa}  ＝ 142.7"},
        {0, u8"＝ 150.0 ＞ σ_{Ha}  ＝ 150", u8"＝ 150.0 ＞ σ_{Ha}  ＝ 150", u8"＝ 142.7 ＞ σ_{HNa}  ＝ 142.7"},
    };
    for (const Case& c : cases) {
        VerticalBeamResult& beam = g_VerticalBeamResults[0];
        beam.ok = c.ok;
        // The stress shown is that of the span with the largest moment.
        beam.spans[beam.maxMomentSpan].stress = 150.0;
        g_WaleResults[0][0].stress = 150.0;
        g_WaleResults[0][0].ok = c.ok;
        g_StrutResults[0][0].stress = g_StrutResults[0][0].allowableStress;
        g_StrutResults[0][0].ok = c.ok;
        const std::vector<std::string> beamLines = WriteChapter(WriteVerticalBeamChapter);
        const std::vector<std::string> waleLines = WriteChapter(WriteWaleChapter);
        const std::vector<std::string> strutLines = WriteChapter(WriteStrutChapter);
        EXPECT_TRUE(HasLine(beamLines, c.beam)) << c.ok;
        EXPECT_TRUE(HasLine(waleLines, c.wale)) << c.ok;
        EXPECT_TRUE(HasLine(strutLines, c.strut)) << c.ok;
        for (const auto* lines : {&beamLines, &waleLines, &strutLines}) {
            EXPECT_EQ(CountLines(*lines, u8"よって危険である。"), c.ok ? 0 : 1) << c.ok;
            // A failing member's verdict closes its chapter.
            EXPECT_EQ(lines->back().find(u8"よって危険である。") != std::string::npos, !c.ok) << c.ok;
        }
    }
}

// A stress over its allowable by less than the tenth the report prints: the figures show the
// difference the verdict was decided by, never "150.0 ＞ 150". The strut's allowable stress is
// rounded too, and takes the same decimals. Figures that already differ print as before.
TEST_F(MemberChapters, AStressAHairOverItsAllowableShowsTheHair)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 0;
    struct Case {
        double member, strut;  // against σHa 150 and σHNa 142.7
        const char* memberLine;
        const char* strutLine;
    } cases[] = {
        {150.0, 142.7, u8"＝ 150.0 ≦ σ_{Ha}  ＝ 150", u8"＝ 142.7 ≦ σ_{HNa}  ＝ 142.7"},
        {149.96, 142.66, u8"＝ 150.0 ≦ σ_{Ha}  ＝ 150", u8"＝ 142.7 ≦ σ_{HNa}  ＝ 142.7"},
        {150.04, 142.74, u8"＝ 150.04 ＞ σ_{Ha}  ＝ 150", u8"＝ 142.74 ＞ σ_{HNa}  ＝ 142.70"},
        {150.0 + 1e-9, 142.7 + 1e-9, u8"＝ 150.000000001 ＞ σ_{Ha}  ＝ 150",
         u8"＝ 142.700000001 ＞ σ_{HNa}  ＝ 142.700000000"},
        {150.06, 142.76, u8"＝ 150.1 ＞ σ_{Ha}  ＝ 150", u8"＝ 142.8 ＞ σ_{HNa}  ＝ 142.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memberLine);
        const int ok = c.member <= 150.0;
        VerticalBeamResult& beam = g_VerticalBeamResults[0];
        beam.ok = ok;
        beam.spans[beam.maxMomentSpan].stress = c.member;
        g_WaleResults[0][0].stress = c.member;
        g_WaleResults[0][0].ok = ok;
        g_StrutResults[0][0].allowableStress = 142.7;
        g_StrutResults[0][0].stress = c.strut;
        g_StrutResults[0][0].ok = c.strut <= 142.7;
        EXPECT_TRUE(HasLine(WriteChapter(WriteVerticalBeamChapter), c.memberLine));
        EXPECT_TRUE(HasLine(WriteChapter(WriteWaleChapter), c.memberLine));
        EXPECT_TRUE(HasLine(WriteChapter(WriteStrutChapter), c.strutLine));
    }
}

// A member not chosen, or one the loaded catalogue no longer holds, is named as not chosen and
// read nowhere; so is a level row that names none.
TEST_F(MemberChapters, MembersNotChosenPrintAsNotChosen)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 2;
    for (int index : {-1, g_SteelSectionCount, kMaxSteelSections + 5}) {
        g_VerticalBeamSection = index;
        g_StrutLevels[0].waleSection = index;
        g_StrutLevels[0].strutSection = index;
        g_WaleResults[2][1].level = index;
        g_StrutResults[2][1].level = index;
        const std::vector<std::string> beam = WriteChapter(WriteVerticalBeamChapter);
        EXPECT_TRUE(HasLine(beam, u8"ここで　－を用いる。")) << index;
        EXPECT_TRUE(HasLine(beam, u8"Ｚ　：鋼材の断面係数      0.000×10^{4 } (mm^{3})")) << index;
        for (Chapter chapter : {WriteWaleChapter, WriteStrutChapter}) {
            const std::vector<std::string> lines = WriteChapter(chapter);
            EXPECT_EQ(CountLines(lines, u8"ここで　－を用いる。"), 2) << index;
            EXPECT_FALSE(HasLine(lines, u8"H-")) << index;
        }
    }
}

TEST_F(MemberChapters, WaleCoefficientsAndTheBeamLayout)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 0;
    EXPECT_TRUE(HasLine(WriteChapter(WriteWaleChapter), u8"腹起しは切梁に支持された単純梁として設計する。"));
    g_VerticalBeamLayout = 1;
    g_FrameDesignPressures[0] = 0.0;
    const std::vector<std::string> lines = WriteChapter(WriteWaleChapter);
    EXPECT_TRUE(HasLine(lines, u8"腹起しは切梁に支持された連続梁として設計する。"));
    EXPECT_TRUE(HasLine(lines, u8"@frac{Ｒ_{i}}{0.0000×Ｐ_{h}}"));
    EXPECT_EQ(CountLines(lines, u8"   0.0000×Ｐ@_{h}@c;"), 3);

    struct Case {
        double a, x, ratio;
    } cases[] = {{3.0, 2.0, 1.5}, {3.0, 0.0, 0.0}, {3.0, 5e-11, 0.0}, {3.0, -1e-9, -3e9}, {-2.0, 4.0, -0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SafeRatio(c.a, c.x), c.ratio) << c.x;
}

// The increase of a temporary structure follows σHa against the reference stress of the
// project's unit system: exactly 1.5 times is a named percentage, anything else a fraction.
TEST_F(MemberChapters, StrutAllowableStressFormsAndTheIncrease)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 0;
    struct Case {
        double sigmaHa;
        int code;
        const char* text;
        const char* equation;
    } cases[] = {
        {210.0, 3, u8"18＜Ｈ@_{k }≦92また仮設構造であるから5.0割増とし",
         u8"σ_{HNa } ＝ 1.50 ×｛140-0.82(Ｈ_{k}-18)｝ ＝ "},
        {200.0, 3, u8"18＜Ｈ@_{k }≦92また仮設構造であるから", u8"σ_{HNa } ＝ @frac{200}{140} ×｛140-0.82(Ｈ_{k}-18)｝ ＝ "},
        {180.0, 5, u8"Ｈ@_{k }＞92また仮設構造であるから",
         u8"σ_{HNa } ＝ @frac{180}{140} × @frac{1.2×10^{6 }}{6700＋Ｈ_{k}^{2}}　_{    } ＝ "},
        {210.0, 1, u8"Ｈ@_{k }≦18また仮設構造であるから5.0割増とし", u8"σ_{HNa } ＝ 142.7 (N/mm^{2})"},
        {140.0, 0, u8"Ｈ@_{k }≦18であるから", u8"σ_{HNa } ＝ 142.7 (N/mm^{2})"},
        {140.0, 2, u8"18＜Ｈ@_{k }≦92であるから", u8"σ_{HNa } ＝｛140-0.82(Ｈ_{k}-18) ｝ ＝ 142.7"},
        {140.0, 4, u8"Ｈ@_{k }＞92であるから", u8"σ_{HNa } ＝ @frac{1.2×10^{6 }}{6700＋Ｈ_{k}^{2}}　_{    } ＝ 142.7"},
    };
    for (const Case& c : cases) {
        g_DesignConditions.sigmaHa = c.sigmaHa;
        g_StrutResults[0][0].allowableCase = c.code;
        const std::vector<std::string> lines = WriteChapter(WriteStrutChapter);
        EXPECT_TRUE(HasLine(lines, c.text)) << c.sigmaHa << " " << c.code;
        EXPECT_TRUE(HasLine(lines, c.equation)) << c.sigmaHa << " " << c.code;
    }
    // A case outside the formulas writes neither line.
    g_StrutResults[0][0].allowableCase = 7;
    const std::vector<std::string> lines = WriteChapter(WriteStrutChapter);
    EXPECT_FALSE(HasLine(lines, u8"σ_{HNa } ＝"));
    EXPECT_FALSE(HasLine(lines, u8"であるから"));
}

TEST_F(MemberChapters, StrutAxialForceFromTheBeamWithoutWales)
{
    for (int s = 0; s < kMaxConstructionSteps; ++s) g_ReportSteps[s] = s == 2;
    EXPECT_EQ(CountLines(WriteChapter(WriteStrutChapter), u8"Ｎ_{s} ＝ Ｒ_{Lmax} ＝ "), 2);
    g_NoWales = 1;
    const std::vector<std::string> lines = WriteChapter(WriteStrutChapter);
    EXPECT_EQ(CountLines(lines, u8"Ｎ_{s} ＝ Ｒ_{Si} ＝ "), 2);
    EXPECT_EQ(CountLines(lines, u8"縦梁の支点反力（Ｒ@_{Si}）とする。"), 2);
    // One strut at level 1, two stacked at level 2, with or without wales.
    EXPECT_EQ(CountLines(lines, u8"×15.0を用いる。"), 1);
    EXPECT_EQ(CountLines(lines, u8"×15.0を2本用いる"), 1);
}

}  // namespace
