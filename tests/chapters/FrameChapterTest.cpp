// The frame chapters solved by the slope-deflection method: the rotation coefficients of every
// beam count against their recurrence, the half frame's line and row counts and page feeds per
// count, the rectangular cases, and terms whose stored sign differs from the formula's.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "model/ProjectModel.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/RotationTerms.h"
#include "tests/chapters/ChapterFixture.h"

using namespace chapter_testing;

namespace {

std::vector<std::string> OvalChapter(int n)
{
    SetUpOvalBeams(Units::SI, n, 0);
    ReportUnderTest report;
    WriteOvalFrameChapter(report.File(), report.Columns());
    return report.Lines();
}

std::vector<std::string> RectChapter()
{
    ReportUnderTest report;
    WriteRectFrameChapter(report.File(), report.Columns());
    return report.Lines();
}

int CountMatching(const std::vector<std::string>& lines, const char* pattern)
{
    const std::regex re(pattern);
    int count = 0;
    for (const std::string& line : lines)
        if (std::regex_search(line, re)) ++count;
    return count;
}

bool StartsWith(const std::string& line, const std::string& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

// The index of the first line that starts with `prefix`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (StartsWith(lines[i], prefix)) return static_cast<int>(i);
    return -1;
}

// The first line starting with `prefix`, or an empty text.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    const int i = Find(lines, prefix);
    return i < 0 ? std::string() : lines[i];
}

// The common denominators D(n): D(2) = D(3) = 1, D(4) = 3, D(5) = 4, D(n) = 4·D(n−2) − D(n−4).
int D(int n)
{
    if (n <= 3) return 1;
    if (n == 4) return 3;
    if (n == 5) return 4;
    return 4 * D(n - 2) - D(n - 4);
}

TEST(RotationTerms, CoefficientsFollowTheRecurrenceForEveryCount)
{
    for (int n = 2; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const RotationCoefficients c = RotationCoefficientsFor(n);
        if (n <= 3) {
            EXPECT_EQ(std::string(c.node1Numerator), n == 2 ? "2" : "4");
            EXPECT_TRUE(c.node1Denominator.IsEmpty());
        } else {
            // H/D = (4·D(n) − 2·D(n−2)) / D(n), printed unreduced but for n = 5 (7/2).
            const int H = 4 * D(n) - 2 * D(n - 2);
            const int h = std::atoi(c.node1Numerator), d = std::atoi(c.node1Denominator);
            EXPECT_EQ(h * D(n), H * d);
            EXPECT_EQ(d, n == 5 ? 2 : D(n));
            EXPECT_EQ(std::atoi(c.denominator), D(n));
        }
        for (int k = 2; k <= 7; ++k) {
            if (k <= n / 2) EXPECT_EQ(std::atoi(c.numerator[k]), D(n - 2 * (k - 1))) << "k " << k;
            else EXPECT_TRUE(c.numerator[k].IsEmpty()) << "k " << k;
        }
    }
    EXPECT_TRUE(RotationCoefficientsFor(15).node1Numerator.IsEmpty());
}

TEST(RotationTerms, EquationsPrintTheCoefficientsOfTheirCount)
{
    struct Case {
        int n;
        const char* line;
    };
    const Case cases[] = {
        {2, u8"φ_{1  } ＝ －@frac{Ｃ_{1,2}}{@frac{2}{ｌ}＋@frac{2π}{ｒ(π^{2}－8)}} ＝ @frac{0.1200}{@frac{2}{1.2000}＋"},
        {5, u8"φ_{1  } ＝ －@frac{Ｃ_{1,2}}{@frac{7}{2･ｌ}＋@frac{2π}{ｒ(π^{2}－8)}} ＝ @frac{0.1200}{@frac{7}{2×1.2000}＋"},
        {5, u8"φ_{2  } ＝ －@frac{1}{4}φ_{1} ＝ －@frac{1}{4}×"},
        {9, u8"φ_{3  } ＝　 @frac{4}{56}φ_{1} ＝　 @frac{4}{56}×"},
        {13, u8"φ_{3  } ＝　 @frac{56}{780}φ_{1} ＝　 @frac{56}{780}×"},
        {12, u8"φ_{6  } ＝　－@frac{1}{571}φ_{1} ＝ －@frac{1}{571}×"},
        {14, u8"φ_{7  } ＝　 @frac{1}{2131}φ_{1} ＝　 @frac{1}{2131}×"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = OvalChapter(c.n);
        EXPECT_EQ(CountLines(lines, c.line), 1) << c.n << " " << c.line;
    }
    // φ_6 and φ_7 carry five decimals, the others four.
    const std::vector<std::string> lines = OvalChapter(14);
    EXPECT_TRUE(std::regex_search(LineStartingWith(lines, u8"φ_{6"), std::regex(u8"＝ -0\\.\\d{5}×ｐ_\\{h\\}$")));
    EXPECT_TRUE(std::regex_search(LineStartingWith(lines, u8"φ_{5"), std::regex(u8"＝  0\\.\\d{4}×ｐ_\\{h\\}$")));
}

TEST(OvalFrameChapter, WritesTheHalfFrameOfEveryCount)
{
    for (int n = 2; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> lines = OvalChapter(n);
        const int half = n / 2, upper = (n + 1) / 2;
        EXPECT_EQ(CountMatching(lines, u8"^φ_\\{"), half);
        EXPECT_EQ(CountMatching(lines, u8"^Ｃ_\\{1,2\\} ＝ －Ｃ_\\{2,1\\}|^　_\\{   \\} ＝ －Ｃ"), n == 2 ? 0 : n < 13 ? 1 : 2);
        // Two equations per member end: the formula and its value.
        EXPECT_EQ(CountMatching(lines, u8"^Ｍ_\\{\\d,\\d\\} ＝ @frac"), n);
        EXPECT_EQ(CountMatching(lines, u8"^　_\\{   \\} ＝ -?\\d+\\.\\d{4}×ｐ_\\{h\\}$"), n);
        EXPECT_EQ(CountMatching(lines, u8"^Ｓ_\\{"), n);
        EXPECT_EQ(CountMatching(lines, u8"^Ｒ_\\{"), upper);
        EXPECT_EQ(CountMatching(lines, u8"^Ｍ_\\{\\d～\\d\\}"), half + 1);
        EXPECT_EQ(CountMatching(lines, u8"^　_\\{ 　 \\}"), half);
        EXPECT_EQ(CountMatching(lines, u8"^Ｘ_\\{"), (n - 1) / 2);
        // Table rows of both sections.
        EXPECT_EQ(CountMatching(lines, u8"^\\d@c;\\d@c;"), 2 * n);
        EXPECT_EQ(CountMatching(lines, u8"^\\d@c; *-?\\d+\\.\\d{3}@c;$"), 2 * upper);
        EXPECT_EQ(CountMatching(lines, u8"^\\d～\\d@c;"), 2 * (half + 1));
        // Page feeds: before the nodal moments from 8 beams, after the reactions from 11, after
        // the figure from 9.
        const int moments = Find(lines, u8"Ｍ_{1,0} ＝ @frac{2π}");
        ASSERT_GT(moments, 1);
        EXPECT_EQ(lines[moments - 2] == "@f;", n > 7);
        const int spans = Find(lines, u8"@Title;") >= 0 ? Find(lines, u8"Ｍ_{1～0}") : -1;
        ASSERT_GT(spans, 2);
        EXPECT_EQ(lines[spans - 3] == "@f;", n >= 11) << lines[spans - 3];
        const int figure = Find(lines, "@Grap=Danmenryokuzu.dxf");
        ASSERT_GT(figure, 0);
        EXPECT_EQ(lines[figure + 1] == "@f;", n > 8);
    }
}

// Terms the formulas print as magnitudes after their own sign keep their value when stored with
// the other sign: the operator follows the value.
TEST(OvalFrameChapter, TermsOfTheOtherSignKeepTheirValue)
{
    SetUpOvalBeams(Units::SI, 5, 0);
    double* T = g_SlopeDeflectionTerms;
    T[0] = 0.12;        // C_{1,2} positive
    T[4] = 0.0058;      // φ_2 positive
    T[13] = 0.1394;     // M_{2,3} positive
    ReportUnderTest report;
    WriteOvalFrameChapter(report.File(), report.Columns());
    const std::vector<std::string> lines = report.Lines();
    const struct {
        const char* prefix;
        const char* piece;
    } cases[] = {
        {u8"φ_{1  }", u8"＝ @frac{-0.1200}{@frac{7}{2×"},
        {u8"Ｍ_{1,2} ＝", u8"×0.0233＋@frac{2}{1.2000}×0.0058＋0.1200）×ｐ_{h}"},
        {u8"Ｍ_{2,1} ＝", u8"＝（@frac{4}{1.2000}×0.0058＋@frac{2}{1.2000}×0.0233－0.1200）"},
        {u8"Ｍ_{2,3} ＝", u8"＝（@frac{4}{1.2000}×0.0058＋0.1200）"},
        {u8"Ｍ_{3,2} ＝", u8"＝（@frac{2}{1.2000}×0.0058－0.1200）"},
        {u8"Ｍ_{2～3} ＝", u8"@frac{1}{2}×0.6242^{2}＋0.1394）×ｐ_{h}"},
    };
    for (const auto& c : cases) {
        const std::string line = LineStartingWith(lines, c.prefix);
        EXPECT_NE(line.find(c.piece), std::string::npos) << line;
    }
}

TEST(OvalFrameChapter, MiddleMemberMomentOfTheOtherSign)
{
    for (int n : {4, 14}) {
        SetUpOvalBeams(Units::SI, n, 0);
        const int k = n / 2;
        g_SlopeDeflectionTerms[9 + 2 * k] = 0.05;  // M_{k,k+1} positive
        g_SlopeDeflectionTerms[0] = 0.12;          // and the load term
        ReportUnderTest report;
        WriteOvalFrameChapter(report.File(), report.Columns());
        const std::vector<std::string> lines = report.Lines();
        const std::string span = LineStartingWith(lines, n == 4 ? u8"Ｍ_{2～3}" : u8"Ｍ_{7～8}");
        EXPECT_NE(span.find(u8"^{2}＋0.0500）×ｐ_{h}"), std::string::npos) << span;
        const std::string end = LineStartingWith(lines, n == 4 ? u8"Ｍ_{2,3} ＝" : u8"Ｍ_{7,8} ＝");
        EXPECT_NE(end.find(n == 4 ? u8"＋0.1200）×ｐ_{h}" : u8"＋0.12000）×ｐ_{h}"), std::string::npos) << end;
    }
}

TEST(RectFrameChapter, LinesOfEachCase)
{
    struct Case {
        int beams;
        double a;
        int loadAndMomentLines;  // after the heading "節点曲げモーメント"
        int reactionLines;
        int spanLines;
        int sectionLines;  // per section, in the stress check
    };
    const Case cases[] = {
        {0, 0.0, 6, 0, 0, 5},
        {1, 0.0, 7, 4, 3, 7},       // beam in the middle: symmetric
        {1, 2.5 + 0.000009, 7, 4, 3, 7},
        {1, 2.5001, 12, 5, 6, 12},  // 0.0001 m off the middle
        {1, 2.0, 12, 5, 6, 12},
        {2, 1.5, 8, 3, 4, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.beams << " beams at " << c.a);
        SetUpRect(Units::SI, c.beams, c.a);
        const std::vector<std::string> lines = RectChapter();
        EXPECT_EQ(CountMatching(lines, u8"^(Ｃ_\\{|  _\\{   \\} ＝|Ｍ_\\{\\d,\\d\\} ＝ @frac|ｋ_\\{|Ｍ_\\{[abc]　 \\} ＝ (－)?@frac|Ｎ_\\{b～[ac]\\} ＝ @frac)"),
                  c.loadAndMomentLines);
        EXPECT_EQ(CountMatching(lines, u8"^(Ｎ_\\{.*\\} ＝ @frac|Ｒ_\\{2\\}|Ｓ_\\{2)") - (c.beams == 0 ? 2 : 0),
                  c.reactionLines);
        EXPECT_EQ(CountMatching(lines, u8"^(Ｍ_\\{\\d～\\d\\} ＝ @frac|Ｘ_\\{)"), c.spanLines);
        EXPECT_EQ(CountMatching(lines, u8"×8\\.000  ＝ "), c.sectionLines);
        EXPECT_EQ(CountLines(lines, u8"Text=節点曲げモーメント;"), c.beams == 0 ? 0 : 1);
        EXPECT_EQ(CountLines(lines, u8"Text=断面力算定式;"), c.beams == 0 ? 1 : 0);
    }
}

// Two beams are never taken for the symmetric frame, even with the first at the middle.
TEST(RectFrameChapter, TwoBeamsAtTheMiddleKeepTheirOwnLines)
{
    SetUpRect(Units::SI, 2, 1.5);
    g_VerticalBeamSpacing = g_DesignConditions.longSide / 2;
    EXPECT_FALSE(IsSymmetricRectFrame());
    const std::vector<std::string> lines = RectChapter();
    EXPECT_EQ(CountMatching(lines, u8"×8\\.000  ＝ "), 9);
    EXPECT_EQ(CountLines(lines, u8"Ｎ_{1～2} ＝ 1.5000×8.000"), 1);
    EXPECT_EQ(CountLines(lines, u8"Ｎ_{長辺}"), 0);
}

TEST(RectFrameChapter, LoadTermsOfTheOtherSignKeepTheirValue)
{
    SetUpRect(Units::SI, 1, 2.0);
    double* T = g_SlopeDeflectionTerms;
    T[1] = -0.75;   // C_{1,0}
    T[0] = 0.3333;  // C_{1,2}
    T[2] = 0.75;    // C_{2,3}
    const std::vector<std::string> lines = RectChapter();
    const struct {
        const char* prefix;
        const char* piece;
    } cases[] = {
        {u8"Ｍ_{1,0} ＝", u8"－0.7500)×ｐ_{h}"},
        {u8"Ｍ_{1,2} ＝", u8"＋0.3333)×ｐ_{h}"},
        {u8"Ｍ_{2,1} ＝", u8"－0.3333)×ｐ_{h}"},
        {u8"Ｍ_{2,3} ＝", u8"＋0.7500)×ｐ_{h}"},
        {u8"Ｍ_{3,2} ＝", u8"－0.7500)×ｐ_{h}"},
        {u8"Ｍ_{3,4} ＝", u8"＋0.7500)×ｐ_{h}"},
    };
    for (const auto& c : cases) {
        const std::string line = LineStartingWith(lines, c.prefix);
        EXPECT_NE(line.find(c.piece), std::string::npos) << line;
    }
}

TEST(RectFrameChapter, EachSectionChecksBothSidesAndItsRing)
{
    SetUpRect(Units::SI, 0, 0.0);
    const std::vector<std::string> lines = RectChapter();
    // Section 1 has no ring, section 2 one: two liner-plate checks each, two ring checks.
    EXPECT_EQ(CountLines(lines, u8"A) 短辺"), 2);
    EXPECT_EQ(CountLines(lines, u8"B) 長辺"), 2);
    EXPECT_EQ(CountLines(lines, "@Grap=KukeiDanmenryokuzu.dxf"), 1);
}

}  // namespace

namespace {

// Counts the input does not offer (a damaged project file) write what the chapters can say
// without reading beyond their tables: the oval frame its opening, the rectangular frame its
// headings and legends.
TEST(FrameChapters, CountsOutsideTheirRangeWriteNoFormula)
{
    for (int n : {1, 15, -3}) {
        SetUpOvalBeams(Units::SI, 4, 0);
        g_VerticalBeamsPerSide = n;
        const std::vector<std::string> lines = [] {
            ReportUnderTest report;
            WriteOvalFrameChapter(report.File(), report.Columns());
            return report.Lines();
        }();
        EXPECT_EQ(CountLines(lines, u8"Text=曲げ圧縮力に対する検討;"), 1) << n;
        EXPECT_EQ(CountLines(lines, u8"Text=節点曲げモーメント;"), 0) << n;
        EXPECT_EQ(CountMatching(lines, u8"^(Ｃ|Ｍ|φ|Ｓ|Ｒ)_\\{"), 0) << n;
    }
    SetUpRect(Units::SI, 1, 2.0);
    g_VerticalBeamsPerSide = 3;
    const std::vector<std::string> lines = RectChapter();
    EXPECT_EQ(CountLines(lines, u8"Text=節点曲げモーメント;"), 1);
    EXPECT_EQ(CountMatching(lines, u8"^(Ｃ|Ｍ|φ|Ｓ|Ｒ|Ｎ|Ｘ)_\\{"), 0);
    EXPECT_EQ(CountLines(lines, u8"：ＥＩθ@_{i}"), 1);
    EXPECT_EQ(CountLines(lines, u8"A) 短辺"), 2);
}

}  // namespace
