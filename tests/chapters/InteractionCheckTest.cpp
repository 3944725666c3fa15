// The liner-plate and reinforcement interaction checks: the allowable-stress lines of every
// formula case, the increase of a temporary structure, the judgement verdict, the sides of a
// rectangular frame and its buckling span.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/UnitLabels.h"
#include "report/chapters/CheckSide.h"
#include "report/chapters/InteractionChecks.h"
#include "tests/chapters/ChapterFixture.h"

using namespace chapter_testing;

namespace {

// The formula text of an equation record: the line after "@equation_Begin".
std::vector<std::string> Equations(const std::vector<std::string>& lines)
{
    // Walks every line but the last, since a marker needs a following line; rfind at position 0 is
    // a prefix test, so only a line that starts with the marker counts, and the formula is the
    // line right after it.
    std::vector<std::string> equations;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("@equation_Begin;", 0) == 0) equations.push_back(lines[i + 1]);
    return equations;
}

// The texts of the text records ("Text=" up to the end).
std::vector<std::string> Texts(const std::vector<std::string>& lines)
{
    // Keeps only records that start with "@Font;" and hold "Text="; the text is everything after
    // those five characters, so a "Text=" in any other record is ignored.
    std::vector<std::string> texts;
    for (const std::string& line : lines) {
        const size_t at = line.find("Text=");
        if (line.rfind("@Font;", 0) == 0 && at != std::string::npos) texts.push_back(line.substr(at + 5));
    }
    return texts;
}

// Whole-string equality, not a substring search, so each expected text or formula must match its
// record exactly.
bool Contains(const std::vector<std::string>& items, const std::string& item)
{
    for (const std::string& s : items)
        if (s == item) return true;
    return false;
}

// One formula case of the allowable compressive stress: ring picks the reinforcement check over
// the liner-plate check, and caseCode is stored in that member check before writing.
struct CaseLines {
    Units units;
    bool ring;
    int caseCode;
    const char* text;      // null: no text line
    const char* equation;  // null: no equation
};

TEST(InteractionCheck, AllowableStressLinesOfEveryFormulaCase)
{
    // SI: σHa 210 against the reference 140 is an increase of exactly 1.5; conventional 2100
    // against 1400 the same.
    const CaseLines cases[] = {
        {Units::SI, false, 0, u8"Ｈ@_{k }≦18であるから", u8"σ_{LNa } ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 1, u8"Ｈ@_{k }≦18また仮設構造であるから5.0割増とし", u8"σ_{LNa } ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 2, u8"18＜Ｈ@_{k }≦92であるから",
         u8"σ_{LNa } ＝｛140-0.82(Ｈ_{k}-18) ｝×@frac{1.20}{1.40} ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 3, u8"18＜Ｈ@_{k }≦92また仮設構造であるから5.0割増とし",
         u8"σ_{LNa } ＝ 1.50 ×｛140-0.82(Ｈ_{k}-18) ｝×@frac{1.20}{1.40} ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 4, u8"Ｈ@_{k }＞92であるから",
         u8"σ_{LNa } ＝ @frac{1.2×10^{6 }}{6700＋Ｈ_{k}^{2}} × @frac{1.20}{1.40}　_{    } ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 5, u8"Ｈ@_{k }＞92また仮設構造であるから5.0割増とし",
         u8"σ_{LNa } ＝ 1.50 × @frac{1.2×10^{6 }}{6700＋Ｈ_{k}^{2}} × @frac{1.20}{1.40}　_{    } ＝ 123.4 (N/mm^{2})"},
        {Units::SI, false, 6, nullptr, nullptr},
        {Units::SI, false, -1, nullptr, nullptr},
        {Units::SI, true, 3, u8"18＜Ｈ@_{k }≦92また仮設構造であるから5.0割増とし",
         u8"σ_{HNa } ＝ 1.50 ×｛140-0.82(Ｈ_{k}-18) ｝ ＝ 123.4 (N/mm^{2})"},
        {Units::SI, true, 4, u8"Ｈ@_{k }＞92であるから",
         u8"σ_{HNa } ＝ @frac{1.2×10^{6 }}{6700＋Ｈ_{k}^{2}}　_{    } ＝ 123.4 (N/mm^{2})"},
        {Units::Conventional, false, 2, u8"20＜Ｈ@_{k }≦93であるから",
         u8"σ_{LNa } ＝｛1400-8.4(Ｈ_{k}-20) ｝×@frac{1.20}{1.40} ＝ 123.4 (kgf/cm^{2})"},
        {Units::Conventional, true, 5, u8"Ｈ@_{k }＞93また仮設構造であるから5.0割増とし",
         u8"σ_{HNa } ＝ 1.50 × @frac{1.2×10^{7 }}{6700＋Ｈ_{k}^{2}}　_{    } ＝ 123.4 (kgf/cm^{2})"},
    };
    // Each case sets the oval fixture up again, then writes its own case code and allowable stress
    // into frame 1; the writer is given the same frame index.
    for (const CaseLines& c : cases) {
        SetUpOval(c.units, CompressionCheck::WithBending);
        MemberCheck& check = c.ring ? g_OuterFrameResults[1].ringCheck[0] : g_OuterFrameResults[1].plateCheck[0];
        check.caseCode = c.caseCode;
        // 123.4 is the figure every expected equation ends with, whatever formula the case prints.
        check.allowableCompression = 123.4;
        ReportUnderTest report;
        if (c.ring) WriteReinforcementCheck(report.File(), report.Columns(), 1, CheckSide::Short);
        else WriteLinerPlateCheck(report.File(), report.Columns(), 1, CheckSide::Short);
        const std::vector<std::string> lines = report.Lines();
        const std::vector<std::string> texts = Texts(lines);
        const std::vector<std::string> equations = Equations(lines);
        SCOPED_TRACE(::testing::Message() << "case " << c.caseCode << (c.ring ? " ring" : " plate"));
        // The symbol is used only in the null cases, to prove that no allowable-stress equation is
        // written at all.
        const std::string symbol = c.ring ? u8"σ_{HNa } ＝" : u8"σ_{LNa } ＝";
        // Codes 6 and -1 lie outside the formulas: neither the Hk condition text nor the σNa
        // equation appears, yet the buckling-length and interaction lines below still do.
        if (c.text) {
            EXPECT_TRUE(Contains(texts, c.text)) << c.text;
            EXPECT_TRUE(Contains(equations, c.equation)) << c.equation;
        } else {
            EXPECT_EQ(CountLines(texts, u8"Ｈ@_{k }"), 0);
            EXPECT_EQ(CountLines(equations, symbol), 0);
        }
        // The rest of the check is written in any case.
        EXPECT_EQ(CountLines(equations, u8"@frac{ｌ_{k  }}"), 1);
        // The two-term sum of the interaction formula must appear exactly once in every case,
        // listed or not.
        EXPECT_EQ(CountLines(equations, u8"}+@frac{"), 1);
    }
}

TEST(InteractionCheck, IncreaseOtherThanOneAndAHalfIsShownAsAFraction)
{
    SetUpOval(Units::SI, CompressionCheck::WithBending);
    // σHa 200 against the SI reference 140 is not an increase of exactly 1.5, so code 3 prints the
    // ratio as @frac{200}{140} and the text drops the percentage phrase.
    g_DesignConditions.sigmaHa = 200;
    // Frame 0 here, matching the index passed to the writer; the stored 100.0 is the figure the
    // equation ends with.
    g_OuterFrameResults[0].plateCheck[0].caseCode = 3;
    g_OuterFrameResults[0].plateCheck[0].allowableCompression = 100.0;
    ReportUnderTest report;
    WriteLinerPlateCheck(report.File(), report.Columns(), 0, CheckSide::Short);
    const std::vector<std::string> lines = report.Lines();
    EXPECT_TRUE(Contains(Texts(lines), u8"18＜Ｈ@_{k }≦92また仮設構造であるから"));
    EXPECT_TRUE(Contains(Equations(lines),
                         u8"σ_{LNa } ＝ @frac{200}{140} ×｛140-0.82(Ｈ_{k}-18) ｝×@frac{1.20}{1.40} ＝ 100.0 (N/mm^{2})"));
}

// ratio is the printed value of the check; ok is the stored verdict that picks the sign and the
// failure sentence.
struct JudgementCase {
    bool ring;
    double ratio;
    int ok;
    const char* verdict;
};

TEST(InteractionCheck, JudgementFollowsTheStoredFlagAndOneIsAPass)
{
    // The ring case 0.512 with ok 0 prints ＞ 1.0 although it is below one, because the sign
    // follows the flag, not the ratio; 1.000 with ok 1 shows that equal to one passes.
    const JudgementCase cases[] = {
        {false, 1.000, 1, u8"　_{  } 　_{   }　_{ } 　_{   }_{  }　_{   } ＝ 1.000 ≦ 1.0"},
        {false, 1.001, 0, u8"　_{  } 　_{   }　_{ } 　_{   }_{  }　_{   } ＝ 1.001 ＞ 1.0"},
        {true, 1.000, 1, u8"　_{  } 　_{   }　_{  } 　_{   }   _{  } ＝ 1.000 ≦ 1.0"},
        {true, 0.512, 0, u8"　_{  } 　_{   }　_{  } 　_{   }   _{  } ＝ 0.512 ＞ 1.0"},
    };
    for (const JudgementCase& c : cases) {
        SetUpOval(Units::SI, CompressionCheck::WithBending);
        MemberCheck& check = c.ring ? g_OuterFrameResults[1].ringCheck[0] : g_OuterFrameResults[1].plateCheck[0];
        check.ratio = c.ratio;
        check.ok = c.ok;
        ReportUnderTest report;
        if (c.ring) WriteReinforcementCheck(report.File(), report.Columns(), 1, CheckSide::Short);
        else WriteLinerPlateCheck(report.File(), report.Columns(), 1, CheckSide::Short);
        const std::vector<std::string> lines = report.Lines();
        EXPECT_TRUE(Contains(Equations(lines), c.verdict)) << c.verdict;
        // The failure sentence is written exactly once when the flag is 0 and never when it is 1.
        EXPECT_EQ(CountLines(lines, u8"よって危険である。"), c.ok ? 0 : 1) << c.verdict;
    }
}

// A rectangular frame with one vertical beam per side: its sides, forces and buckling spans.
void SetUpRectangular(double cornerDistance, double spanBetween)
{
    // Builds on the oval fixture and then switches the shape, so every other setting comes from
    // that fixture.
    SetUpOval(Units::SI, CompressionCheck::WithBending);
    g_ShaftShape = ShaftShape::Rectangular;
    g_VerticalBeamsPerSide = 1;
    // The two distances set the side length shown in the span formula: 2.0 with 1.0 shows
    // 3.0000×10^3 on the short side, while on the long side 2.5 with 1.0 shows 2.5 and 0.8 with
    // 1.4 shows 1.4.
    g_VerticalBeamSpacing = cornerDistance;
    g_FrameRadius = spanBetween;
    OuterFrameResult& r = g_OuterFrameResults[0];
    // Side 0 holds the short side's forces and side 1 the long side's; the tests look for the
    // axial force as 11.111×10^3 or 33.333×10^3.
    r.sideAxialForce[0] = 11.111;
    r.sideMoment[0] = 2.22222;
    r.sideAxialForce[1] = 33.333;
    r.sideMoment[1] = 4.44444;
    // The figure after the span formula is this stored buckling length, not the product shown:
    // 0.5×1.2000×10^3 is still followed by 1250.00.
    r.bucklingLength[0] = 1500.0;
    r.bucklingLength[1] = 1250.0;
    // The long side reads its member check from index 1, so it gets a copy of the short side's.
    r.plateCheck[1] = r.plateCheck[0];
}

TEST(InteractionCheck, RectangularSidesTakeTheirOwnHeadingForcesAndSpan)
{
    struct Case {
        int side;
        double corner, between;
        const char* heading;
        const char* span;
        const char* forces;
        int feeds;
    };
    // feeds is 1 where the check must open with a page-feed record as its very first line; the
    // short side opens without one.
    const Case cases[] = {
        {CheckSide::Short, 2.0, 1.0, u8"A) 短辺", u8"ｌ_{k　 } ＝ 0.5×Ｂ ＝ 0.5×3.0000×10^{3 } ＝ 1500.00 (mm)",
         u8"@frac{11.111×10^{3 }}", 0},
        {CheckSide::Long, 2.5, 1.0, u8"B) 長辺", u8"ｌ_{k　 } ＝ 0.5×Ｌ ＝ 0.5×2.5000×10^{3 } ＝ 1250.00 (mm)",
         u8"@frac{33.333×10^{3 }}", 1},
        // Equal distances: the span left between the beams is shown.
        {CheckSide::Long, 1.2, 1.2, u8"B) 長辺", u8"ｌ_{k　 } ＝ 0.5×Ｌ ＝ 0.5×1.2000×10^{3 } ＝ 1250.00 (mm)",
         u8"@frac{33.333×10^{3 }}", 1},
        {CheckSide::Long, 0.8, 1.4, u8"B) 長辺", u8"ｌ_{k　 } ＝ 0.5×Ｌ ＝ 0.5×1.4000×10^{3 } ＝ 1250.00 (mm)",
         u8"@frac{33.333×10^{3 }}", 1},
    };
    for (const Case& c : cases) {
        SetUpRectangular(c.corner, c.between);
        ReportUnderTest report;
        WriteLinerPlateCheck(report.File(), report.Columns(), 0, c.side);
        const std::vector<std::string> lines = report.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0] == "@f;", c.feeds == 1) << c.heading;
        // The side heading is the first text record the writer emits.
        EXPECT_EQ(Texts(lines)[0], c.heading);
        EXPECT_TRUE(Contains(Equations(lines), c.span)) << c.span;
        EXPECT_EQ(CountLines(Equations(lines), c.forces), 1) << c.forces;
    }
}

TEST(InteractionCheck, OvalFrameHasNoSideHeadingAndARingSectionShowsItsMemberTable)
{
    SetUpOval(Units::SI, CompressionCheck::WithBending);
    ReportUnderTest report;
    // With the oval shape no side heading is written, and the member table appears as exactly one
    // chart.
    WriteLinerPlateCheck(report.File(), report.Columns(), 1, CheckSide::Short);
    const std::vector<std::string> lines = report.Lines();
    EXPECT_EQ(CountLines(lines, u8"短辺"), 0);
    EXPECT_EQ(CountLines(lines, "@Chart_Begin;"), 1);
    // With a ring the table holds the areas and moduli; the legend leaves them out.
    EXPECT_EQ(CountLines(lines, u8"：ライナープレートの断面積"), 0);
    EXPECT_EQ(CountLines(lines, u8"@frac{η_{aL}･Ｎ}"), 1);
}

}  // namespace
