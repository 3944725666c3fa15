// Markup inside texts and formulas read into its tree, the sizes the layout gives it, and a
// text broken into lines that fit.
#include <gtest/gtest.h>

#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/InlineLayout.h"
#include "viewer/InlineMarkup.h"
#include "viewer/LineBreaker.h"

using viewer_test::U;

namespace {

// The tree written back in a short form: runs as they are, S(…) subscript, P(…) superscript,
// F(…|…) fraction, R(…) root, B(…) bracket pair.
QString Shape(const std::vector<MarkupNode>& nodes)
{
    QString out;
    for (const MarkupNode& n : nodes) {
        switch (n.kind) {
        case MarkupNode::Run: out += n.text; break;
        case MarkupNode::Sub: out += "S(" + Shape(n.first) + ")"; break;
        case MarkupNode::Sup: out += "P(" + Shape(n.first) + ")"; break;
        case MarkupNode::Frac: out += "F(" + Shape(n.first) + "|" + Shape(n.second) + ")"; break;
        case MarkupNode::Sqrt: out += "R(" + Shape(n.first) + ")"; break;
        case MarkupNode::Bracket: out += "B(" + Shape(n.first) + ")"; break;
        }
    }
    return out;
}

}  // namespace

TEST(InlineMarkup, Texts)
{
    const struct {
        const char* text;
        const char* shape;
    } cases[] = {
        {u8"kN/m@^{2}", "kN/mP(2)"},
        {u8"σ@_{a} = 180", u8"σS(a) = 180"},
        {u8"Ｍ@_{max}@^{2}", u8"ＭS(max)P(2)"},
        // Without "@" a brace is a character of a text; so is an unclosed group.
        {"a_{1} b^{2}", "a_{1} b^{2}"},
        {"x@^{2", "x@^{2"},
        {u8"全角　空白", u8"全角　空白"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shape(CInlineMarkup::ParseText(U(c.text))), U(c.shape)) << c.text;
}

TEST(InlineMarkup, Formulas)
{
    const struct {
        const char* formula;
        const char* shape;
    } cases[] = {
        {u8"ｑ_{a  } ＝ @frac{２ＥＩ}{ｒ^{3}}", u8"ｑS(a  ) ＝ F(２ＥＩ|ｒP(3))"},
        {u8"ｘ_{   } ＝ @frac{－ｂ＋@sqrt{ｂ^{2}－4ａｃ}}{2ａ}", u8"ｘS(   ) ＝ F(－ｂ＋R(ｂP(2)－4ａｃ)|2ａ)"},
        {u8"Ｐ_{a } ＝ Ｋ_{a}(Σγｈ＋Ｗ)－２Ｃ@sqrt{Ｋ_{a}}", u8"ＰS(a ) ＝ ＫS(a)(Σγｈ＋Ｗ)－２ＣR(ＫS(a))"},
        {u8"Ｋ_{a } ＝ @frac{cos^{2}(φ－α)}{cos^{2}α･cos(δ＋α)@[１＋@sqrt{@frac{sin(φ＋δ)･sin(φ－β)}{cos(δ＋α)･cos(α－β)}}@]^{2}}",
         u8"ＫS(a ) ＝ F(cosP(2)(φ－α)|cosP(2)α･cos(δ＋α)B(１＋R(F(sin(φ＋δ)･sin(φ－β)|cos(δ＋α)･cos(α－β))))P(2))"},
        // A fraction without its denominator, or a bracket without its end, stays as written.
        {"@frac{a}", "@frac{a}"},
        {"@[a", "@[a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shape(CInlineMarkup::ParseFormula(U(c.formula))), U(c.shape)) << c.formula;
}

TEST(InlineLayout, WidthsFollowTheCells)
{
    TextFace face;  // 10 points: a half-width cell is 5 points
    EXPECT_DOUBLE_EQ(CInlineLayout::Measure(CInlineMarkup::ParseText("abc"), face).width, 15.0);
    EXPECT_DOUBLE_EQ(CInlineLayout::Measure(CInlineMarkup::ParseText(U(u8"表ｱ")), face).width, 15.0);
    face.scale = 2.0;
    EXPECT_DOUBLE_EQ(CInlineLayout::Measure(CInlineMarkup::ParseText("ab"), face).width, 20.0);
    face.scale = 1.0;
    // A script is set smaller than its base; subscripts of equal length line up.
    const double a = CInlineLayout::Measure(CInlineMarkup::ParseFormula(U(u8"Ｍ_{max} ＝")), face).width;
    const double b = CInlineLayout::Measure(CInlineMarkup::ParseFormula(U(u8"ｑ_{a  } ＝")), face).width;
    EXPECT_DOUBLE_EQ(a, b);
    EXPECT_LT(a, CInlineLayout::Measure(CInlineMarkup::ParseText(U(u8"Ｍmax ＝")), face).width);
    // A fraction is as wide as its wider part and reaches above and below the line.
    InlineBox frac = CInlineLayout::Measure(CInlineMarkup::ParseFormula(U(u8"@frac{1}{２ＥＩ}")), face);
    EXPECT_GT(frac.width, 30.0);
    EXPECT_LT(frac.width, 40.0);
    EXPECT_GT(frac.ascent, 10.0);
    EXPECT_GT(frac.descent, 5.0);
}

TEST(LineBreaker, BreaksBetweenCharactersButNotInsideWordsOrBeforeScripts)
{
    // Widths in half-width cells of the 10-point face (5 points each).
    const struct {
        const char* text;
        int cells;
        const char* lines;  // joined by "|"
    } cases[] = {
        {u8"あいうえお", 4, u8"あい|うえ|お"},
        {u8"あいうえお", 10, u8"あいうえお"},                       // fits exactly
        {u8"ab cd ef", 5, u8"ab cd|ef"},                            // the blank at the break goes
        {u8"ab  cd", 3, u8"ab|cd"},
        {u8"値は 123.456 です", 10, u8"値は|123.456 で|す"},         // the number stays whole
        {u8"値は123.456です", 10, u8"値は|123.456で|す"},
        {u8"abcdefgh", 3, u8"abc|def|gh"},                          // a word wider than the room
        {u8"あσ@_{La}いう", 4, u8"あ|σS(La)|いう"},                 // the script stays with its letter
        {u8"　　あいう", 6, u8"　　あ|いう"},                        // an indent of the first line stays
        {u8"あ", 1, u8"あ"},                                        // a character wider than the room
        {u8"", 4, u8""},
    };
    TextFace face;
    for (const auto& c : cases) {
        const auto lines = CLineBreaker::Break(CInlineMarkup::ParseText(U(c.text)), face, c.cells * 5.0);
        QStringList shapes;
        for (const auto& line : lines) shapes << Shape(line);
        EXPECT_EQ(shapes.join("|"), U(c.lines)) << c.text << " in " << c.cells;
    }
}
