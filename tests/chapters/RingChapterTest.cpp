// The reinforcement-ring chapters of a rectangular shaft: which sections they print, their
// verdicts (the deflection against L/200 as computed, the joint plates and bolts from their
// stored flags), the joint chapter's forms by corner type and mid-span, its page breaks, and
// the numbers the formulas are built from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/chapters/JointChapter.h"
#include "report/chapters/JointPlateChapter.h"
#include "report/chapters/RingChapterText.h"
#include "report/chapters/RingDeflectionChapter.h"
#include "stages/JointStages.h"
#include "tests/chapters/MemberFixture.h"

using namespace chapter_testing;

namespace {

// The line before the first line holding `needle`, or "".
std::string LineBefore(const std::vector<std::string>& lines, const std::string& needle)
{
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) return lines[i - 1];
    return "";
}

bool IsBlank(const std::string& line) { return line.size() > 5 && line.compare(line.size() - 5, 5, "Text=") == 0; }

class RingChapters : public ::testing::Test {
protected:
    void SetUp() override { SetUpRectRings(Units::SI); }
    FixedFigureFolder m_program;
};

TEST_F(RingChapters, OnlySectionsWithARingAreNumberedAndEachAfterTheFirstStartsAPage)
{
    // Three sections, rings on the first and the third: numbered 1 and 2.
    g_OuterFrameCount = 3;
    g_OuterFrames[2] = g_OuterFrames[1];
    g_OuterFrames[2].zTop = 8.0;
    g_OuterFrames[2].zBottom = 11.0;
    g_FrameDesignPressures[2] = 20.0;
    g_OuterFrames[0].ringSection = 0;
    g_OuterFrames[1].ringSection = -1;
    for (Chapter chapter : {WriteRingDeflectionChapter, WriteJointChapter, WriteJointPlateChapter}) {
        const std::vector<std::string> lines = WriteChapter(chapter);
        EXPECT_EQ(CountLines(lines, u8"深度"), 2);
        EXPECT_TRUE(HasLine(lines, u8" 1.  深度  0.500 m ～ 4.000 m "));
        EXPECT_TRUE(HasLine(lines, u8" 2.  深度  8.000 m ～ 11.000 m （ｐ@_{h}＝20.000　kN/m@^{2} ）"));
        EXPECT_FALSE(HasLine(lines, u8" 3.  深度"));
        EXPECT_EQ(LineBefore(lines, u8" 2.  深度"), "@f;");
        EXPECT_TRUE(IsBlank(LineBefore(lines, u8" 1.  深度")));
    }
}

TEST_F(RingChapters, DeflectionUpToTheAllowableOnePasses)
{
    struct Case {
        double deflection, allowable;
        const char* relation;
        bool supportSentence;
    } cases[] = {
        {25.0, 25.0, u8"δ_{H} ＝ 25.00 ≦ 25.00 (mm)", false},
        {std::nextafter(25.0, 0.0), 25.0, u8"δ_{H} ＝ 25.00 ≦ 25.00 (mm)", false},
        // Over by less than the printed digits show: as many more as tell the two apart, never
        // "25.00 ＞ 25.00".
        {25.004, 25.0, u8"δ_{H} ＝ 25.004 ＞ 25.000 (mm)", true},
        {25.0 + 1e-9, 25.0, u8"δ_{H} ＝ 25.000000001 ＞ 25.000000000 (mm)", true},
        {std::nextafter(25.0, 30.0), 25.0, u8"δ_{H} ＝ 25.000000000000004 ＞ 25.000000000000000 (mm)", true},
        {25.006, 25.0, u8"δ_{H} ＝ 25.01 ＞ 25.00 (mm)", true},
        {25.3449, 25.3451, u8"δ_{H} ＝ 25.34 ≦ 25.35 (mm)", false},
        {-3.5, 25.0, u8"δ_{H} ＝ -3.50 ≦ 25.00 (mm)", false},
        {89.23, 25.0, u8"δ_{H} ＝ 89.23 ＞ 25.00 (mm)", true},
    };
    for (const Case& c : cases) {
        g_JointPlateChecks[1].ringDeflection = c.deflection;
        g_JointPlateChecks[1].allowableDeflection = c.allowable;
        const std::vector<std::string> lines = WriteChapter(WriteRingDeflectionChapter);
        EXPECT_TRUE(HasLine(lines, c.relation)) << c.relation;
        EXPECT_EQ(HasLine(lines, u8"よって切梁等の支保部材の検討が必要となる。"), c.supportSentence) << c.relation;
        // The pressure is a pressure, as in the section line, not a stress.
        EXPECT_TRUE(HasLine(lines, u8"ｐ@_{h  }：ライナープレートに作用する土圧強度             (kN/m@^{2})"));
    }
}

TEST_F(RingChapters, JointPlateAndBoltVerdictsFollowTheStoredFlags)
{
    struct Case {
        double ratio;
        int plateOk;
        double tau;
        int boltOk;
        const char* plateRelation;
        const char* boltRelation;
        int dangers;  // per side, in the joint chapter and in the joint-plate chapter together
    } cases[] = {
        {1.0, 1, 150.0, 1, u8"＝ 1.000 ≦ 1.0", u8"＝ 150.0 ≦ τ_{a} ＝ 150.0", 0},
        {1.001, 0, 150.1, 0, u8"＝ 1.001 ＞ 1.0", u8"＝ 150.1 ＞ τ_{a} ＝ 150.0", 2},
        // The calculation decided: the printed numbers do not overrule it.
        {0.5, 0, 100.0, 0, u8"＝ 0.500 ＞ 1.0", u8"＝ 100.0 ＞ τ_{a} ＝ 150.0", 2},
    };
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            g_JointPlateChecks[1].jointRatio[side] = c.ratio;
            g_JointPlateChecks[1].jointOk[side] = c.plateOk;
            g_JointBoltChecks[1].boltShearStress[side] = c.tau;
            g_JointBoltChecks[1].boltOk[side] = c.boltOk;
        }
        const std::vector<std::string> plate = WriteChapter(WriteJointPlateChapter);
        const std::vector<std::string> joint = WriteChapter(WriteJointChapter);
        EXPECT_EQ(CountLines(plate, c.plateRelation), 2) << c.plateRelation;
        EXPECT_EQ(CountLines(joint, c.boltRelation), 2) << c.boltRelation;
        EXPECT_EQ(CountLines(plate, u8"よって危険である。") + CountLines(joint, u8"よって危険である。"), 2 * c.dangers)
            << c.plateRelation;
    }
}

// The neutral axis considered: two plates in the area, the plates' own inertia in Z_J, both
// with the bolt holes the calculation took out, and the numbers give the stored Z_J.
TEST_F(RingChapters, JointPlateFormulaUsesTheBoltHolesOfThePlate)
{
    for (Units units : {Units::SI, Units::Conventional}) {
        SetUpRectRings(units);
        const double mm = units == Units::SI ? 1.0 : 0.1;
        g_JointPlates[1] = {1, 120 * mm, 9 * mm, 18 * mm};
        ComputeStoredJoints();
        const std::vector<std::string> lines = WriteChapter(WriteJointPlateChapter);
        const bool si = units == Units::SI;
        EXPECT_TRUE(HasLine(lines, si ? u8"2×(120.0－2×18.0)×9.0  ＝ 1512.0 (mm^{2})" : u8"2×(12.00－2×1.80)×0.90  ＝ 15.12 (cm^{2})"));
        EXPECT_TRUE(HasLine(lines, u8"@frac{(Ｂ_{f}－2ｂ_{o})･ｔ_{f}^{3}}{12}"));
        EXPECT_TRUE(HasLine(lines, si ? u8"@frac{@frac{(120.0－2×18.0)×9.0^{3}}{12}" : u8"@frac{@frac{(12.00－2×1.80)×0.90^{3}}{12}"));
        EXPECT_FALSE(HasLine(lines, u8"2×25"));
        // Neither the formula's doubled area nor its "2×" in the check with the axis considered.
        EXPECT_TRUE(HasLine(lines, u8"@frac{Ｎ_{J}}{Ａ_{J}･σ_{Ha}}"));
        // Z_J from the printed numbers (h in m, lengths in mm or cm).
        const double b = 120 * mm - 2 * 18 * mm, t = 9 * mm, h = 0.125 * (si ? 1000 : 100), a = 2 * b * t;
        const double z = 2 * (b * t * t * t / 12 + a / 2 * std::pow(h / 2 + t / 2, 2)) / (h / 2 + t);
        EXPECT_NEAR(g_JointPlateChecks[1].jointPlateModulus[0], z, 1e-6 * z);
        char printed[64];
        std::snprintf(printed, sizeof printed, si ? u8" ＝ %.1f (mm^{3})" : u8" ＝ %.3f (cm^{3})", z);
        EXPECT_TRUE(HasLine(lines, printed)) << printed;
    }
}

struct SideBreakCase {
    int longMid, shortMid;
    bool pageBeforeLong, pageBeforeShort;
};

TEST_F(RingChapters, PageBreaksBeforeTheSidesFollowTheZeroPointDerivations)
{
    const SideBreakCase cases[] = {
        {1, 1, false, false},
        {0, 1, false, true},
        {1, 0, true, true},
        {0, 0, true, true},
    };
    for (const SideBreakCase& c : cases) {
        g_JointPositions[1].onMidSide[0] = c.longMid;
        g_JointPositions[1].onMidSide[1] = c.shortMid;
        const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
        const std::string beforeLong = LineBefore(lines, u8"長辺Ａ－Ｂ");
        const std::string beforeShort = LineBefore(lines, u8"短辺Ｂ－Ｃ");
        EXPECT_EQ(beforeLong == "@f;", c.pageBeforeLong) << c.longMid << c.shortMid;
        EXPECT_EQ(beforeShort == "@f;", c.pageBeforeShort) << c.longMid << c.shortMid;
        EXPECT_TRUE(beforeLong == "@f;" || IsBlank(beforeLong));
        EXPECT_TRUE(beforeShort == "@f;" || IsBlank(beforeShort));
        // A side at mid-span has no zero-point derivation, and the other way round.
        EXPECT_EQ(CountLines(lines, u8"ｎ_{0} ＝ @frac"), 2 - c.longMid - c.shortMid);
        EXPECT_EQ(CountLines(lines, u8"ｘ_{o} ＝ @frac"), c.longMid + c.shortMid);
    }
}

TEST_F(RingChapters, JointPositionsAreDerivedInTheUnitOfTheirNumbers)
{
    struct Case {
        Units units;
        int corner;
        std::vector<const char*> present;
    } cases[] = {
        {Units::SI, CornerType::TypeI, {u8"ｎ_{0} ＝ @frac{(ｘ_{0}－33)}{157}", u8"ｘ_{0} ＝ (ｎ_{0}×157)＋33 ＝ (5.0×157)＋33"}},
        {Units::SI, CornerType::TypeIII, {u8"ｎ_{0} ＝ @frac{(ｘ_{0}－40)}{157}", u8"ｘ_{0} ＝ (ｎ_{0}×157)＋40 ＝ ("}},
        {Units::Conventional, CornerType::TypeIV,
         {u8"ｎ_{0} ＝ @frac{(ｘ_{0}－3.3)}{15.7}", u8"ｘ_{0} ＝ (ｎ_{0}×15.7)＋3.3 ＝ (5.0×15.7)＋3.3 ＝ 81.8 (cm)"}},
        {Units::Conventional, CornerType::TypeIII, {u8"ｘ_{0} ＝ (ｎ_{0}×15.7)＋4.0 ＝ ("}},
    };
    for (const Case& c : cases) {
        SetUpRectRings(c.units);
        g_CornerType = c.corner;
        ComputeJointPositions();
        const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
        for (const char* text : c.present) EXPECT_TRUE(HasLine(lines, text)) << text;
        EXPECT_FALSE(HasLine(lines, u8"0.157")) << c.corner;
    }
}

// The formula lines of the chapter (the text between an equation's begin and end), in order.
std::vector<std::string> Formulas(const std::vector<std::string>& lines)
{
    std::vector<std::string> formulas;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i - 1].rfind("@equation_Begin;", 0) == 0) formulas.push_back(lines[i]);
    return formulas;
}

// The formulas that follow the first one starting with `first`, up to the first one starting
// with `last` (both left out); empty when either is missing.
std::vector<std::string> FormulasBetween(const std::vector<std::string>& formulas, const std::string& first,
                                         const std::string& last)
{
    for (size_t i = 0; i < formulas.size(); ++i) {
        if (formulas[i].rfind(first, 0) != 0) continue;
        for (size_t j = i + 1; j < formulas.size(); ++j)
            if (formulas[j].rfind(last, 0) == 0)
                return std::vector<std::string>(formulas.begin() + long(i) + 1, formulas.begin() + long(j));
        break;
    }
    return {};
}

// Where the nearest bolt hole would put the joint on or past its partner, the chapter says so
// before it takes the smaller count, in the report's unit. By hand: the short side B = 1.000 m
// under ph = 20 kN/m² with |M_B| = 2.475 kN·m (2.0 tf/m², 0.2475 tf·m) has its zero where
// 2.475 − 10x + 10x² = 0, x0 = (1 − √(1 − 0.99)) / 2 = 0.450 m. n0 = (450.0 − 33) / 157 = 2.656; the
// nearest count 3 puts the joint at 3 × 157 + 33 = 504.0 mm, where its partner from the other
// corner stands at 1000.0 − 504.0 = 496.0 mm: they cross, so n0 = 2 and x0 = 2 × 157 + 33 =
// 347.0 mm. In cm: (45.00 − 3.3) / 15.7 = 2.656, 3 × 15.7 + 3.3 = 50.4, 100.0 − 50.4 = 49.6, 34.7.
// The long side A = 5.000 m has its zero at (5 − √(25 − 0.99)) / 2 = 0.050 m, n0 = 0.108: the
// nearest count 0 is taken, without a word.
TEST_F(RingChapters, ACountBelowTheNearestSaysWhy)
{
    struct Case {
        Units units;
        double pressure, moment;
        const char* derivation;
        std::vector<const char*> reason;
        const char* taken;
    } cases[] = {
        {Units::SI, 20.0, 2.475, u8"ｎ_{0} ＝ @frac{(ｘ_{0}－33)}{157} ＝ @frac{(450.0－33)}{157} ＝ 2.656",
         {u8"ｎ_{0} を最も近い整数の 3.0 とすると、継手位置は (3.0×157)＋33 ＝ 504.0 (mm) となり、",
          u8"他方の隅角部からの継手位置 1000.0－504.0 ＝ 496.0 (mm) と重なるか交差するため、",
          u8"継手の間に補強リングが残るよう、ピッチ数を切り下げる。"},
         u8"ｘ_{0} ＝ (ｎ_{0}×157)＋33 ＝ (2.0×157)＋33 ＝ 347.0 (mm)"},
        {Units::Conventional, 2.0, 0.2475, u8"ｎ_{0} ＝ @frac{(ｘ_{0}－3.3)}{15.7} ＝ @frac{(45.000－3.3)}{15.7} ＝ 2.656",
         {u8"ｎ_{0} を最も近い整数の 3.0 とすると、継手位置は (3.0×15.7)＋3.3 ＝ 50.4 (cm) となり、",
          u8"他方の隅角部からの継手位置 100.0－50.4 ＝ 49.6 (cm) と重なるか交差するため、",
          u8"継手の間に補強リングが残るよう、ピッチ数を切り下げる。"},
         u8"ｘ_{0} ＝ (ｎ_{0}×15.7)＋3.3 ＝ (2.0×15.7)＋3.3 ＝ 34.7 (cm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        SetUpRectRings(c.units);
        g_DesignConditions.longSide = 5.0;
        g_DesignConditions.shortSide = 1.0;
        for (int k = 0; k < g_OuterFrameCount; ++k) {
            g_FrameDesignPressures[k] = c.pressure;
            g_ClosedFormFrameForces[k].momentB = -c.moment;
        }
        ComputeJointPositions();
        ASSERT_EQ(g_JointPositions[1].onMidSide[0], 0);
        ASSERT_EQ(g_JointPositions[1].onMidSide[1], 0);
        const std::vector<std::string> formulas = Formulas(WriteChapter(WriteJointChapter));
        ASSERT_TRUE(HasLine(formulas, c.derivation));
        // The reason stands between the count computed and the count taken, on the short side only.
        EXPECT_EQ(FormulasBetween(formulas, c.derivation, u8"ｎ_{0} ＝ 2.0とすると、"),
                  std::vector<std::string>(c.reason.begin(), c.reason.end()));
        EXPECT_TRUE(HasLine(formulas, c.taken));
        EXPECT_EQ(CountLines(formulas, u8"最も近い整数"), 1);
        EXPECT_EQ(FormulasBetween(formulas, u8"ｎ_{0} ＝ @frac", u8"ｎ_{0} ＝ 0.0とすると、"), std::vector<std::string>());
        EXPECT_TRUE(HasLine(formulas, u8"ｎ_{0} ＝ 0.0とすると、"));
    }

    // A joint alone on its side (the long side's joints mid-side) would reach the far corner
    // instead: stored as a hand-made result on a side of 150 mm, n0 = 0.6 whose nearest count 1
    // puts it at 1 × 157 + 33 = 190.0 mm.
    SetUpRectRings(Units::SI);
    g_DesignConditions.shortSide = 0.15;
    JointPosition& position = g_JointPositions[1];
    position.onMidSide[0] = 1;
    position.onMidSide[1] = 0;
    position.rootPosition[1] = 127.2;
    position.pitchCount[1] = 0.6;
    position.roundedPitchCount[1] = 0.0;
    position.jointPosition[1] = 33.0;
    const std::vector<std::string> formulas = Formulas(WriteChapter(WriteJointChapter));
    EXPECT_EQ(FormulasBetween(formulas, u8"ｎ_{0} ＝ @frac", u8"ｎ_{0} ＝ 0.0とすると、"),
              (std::vector<std::string>{u8"ｎ_{0} を最も近い整数の 1.0 とすると、継手位置は (1.0×157)＋33 ＝ 190.0 (mm) となり、",
                                        u8"辺の長さ 150.0 (mm) に達するか越えるため、",
                                        u8"他方の隅角部との間に補強リングが残るよう、ピッチ数を切り下げる。"}));
}

TEST_F(RingChapters, CornerTypeTwoLeavesOutTheDerivationOnly)
{
    g_CornerType = CornerType::TypeII;
    const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
    EXPECT_FALSE(HasLine(lines, u8"ｎ_{0}"));
    EXPECT_FALSE(HasLine(lines, u8"ｘ_{o} ＝"));
    EXPECT_FALSE(HasLine(lines, u8"曲げモーメントは図"));
    EXPECT_EQ(CountLines(lines, u8"継手位置の採用値"), 2);
    EXPECT_EQ(CountLines(lines, "@Chart_Begin;"), 2);
    EXPECT_EQ(CountLines(lines, u8"Ｍ_{J} ＝ η_{iH}"), 2);
    EXPECT_EQ(CountLines(lines, u8"Ｎ_{J} ＝ η_{aH}"), 2);
}

TEST_F(RingChapters, PositionRowsFollowTheJointCount)
{
    struct Case {
        int joints, longRows, shortRows;
    } cases[] = {{4, 2, 2}, {6, 4, 2}, {8, 4, 4}, {5, 0, 0}};
    for (const Case& c : cases) {
        g_JointCount = c.joints;
        const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
        // Rows are " 1@c;" .. " 4@c;" in the two tables: long side first.
        std::vector<int> rows;
        for (const std::string& line : lines) {
            if (line.rfind("@Chart_Begin;", 0) == 0) rows.push_back(0);
            else if (line.size() > 4 && line[0] == ' ' && line[2] == '@' && line[3] == 'c') ++rows.back();
        }
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], c.longRows) << c.joints;
        EXPECT_EQ(rows[1], c.shortRows) << c.joints;
    }
}

TEST_F(RingChapters, TheJointFigureIsEmbeddedOrSaidToBeMissing)
{
    {
        const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
        EXPECT_TRUE(HasLine(lines, "@Grap=Tugite.dxf;Width=5;LeftMargin=10;"));
    }
    FixedFigureFolder empty(false);
    const std::vector<std::string> lines = WriteChapter(WriteJointChapter);
    EXPECT_FALSE(HasLine(lines, "@Grap=Tugite.dxf"));
    EXPECT_TRUE(HasLine(lines, u8"図「Tugite.dxf」を作成できませんでした。"));
}

TEST_F(RingChapters, LengthsInMetresAndBoltAreasKeepTheirDigits)
{
    SetUpRectRings(Units::Conventional);
    g_OuterFrames[1].ringPitch = 0.75;
    const std::vector<std::string> joint = WriteChapter(WriteJointChapter);
    EXPECT_EQ(CountLines(joint, u8"×0.75 ＝ "), 4);  // M_J and N_J of both sides
    EXPECT_TRUE(HasLine(joint, u8"補強材設置間隔                                 0.75 (m)"));
    EXPECT_TRUE(HasLine(joint, u8"}{ 8×2.45}"));
    EXPECT_TRUE(HasLine(joint, u8" 2.45 (cm@^{2}/本)"));
    const std::vector<std::string> deflection = WriteChapter(WriteRingDeflectionChapter);
    EXPECT_EQ(CountLines(deflection, u8"}{0.75×10^{2 }}}"), 1);
    const std::vector<std::string> plate = WriteChapter(WriteJointPlateChapter);
    EXPECT_TRUE(HasLine(plate, u8"0.125 (m)"));

    struct Case {
        double metres;
        int width;
        const char* text;
    } cases[] = {{1.0, 0, "1.0"}, {0.75, 0, "0.75"}, {0.125, 0, "0.125"}, {2.0, 9, "      2.0"}, {0.1255, 0, "0.126"}};
    for (const Case& c : cases) EXPECT_STREQ(MetresText(c.metres, 1, c.width), c.text) << c.metres;
}

}  // namespace
