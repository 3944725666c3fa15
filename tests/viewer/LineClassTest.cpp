// Which lines of a report head or lead into what follows them, and which conclude a check.
#include <gtest/gtest.h>

#include <vector>

#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/LineClass.h"

using viewer_test::Parse;
using viewer_test::U;

// Each text goes into a one-record document as a Text record, and record 0 is classified. In the
// cases, a parenthesised number (full or half width, blanks around allowed) counts as a SubHeading
// only when a bare title follows it. A value, a sentence, or nothing after it gives Other. The
// step word needs more text after it, and depth lines and "A)"/"B)" labels give Level unless a
// value follows.
TEST(LineClass, TheKindOfALineByItsText)
{
    const struct {
        const char* text;  // UTF-8
        CLineClass::Kind kind;
    } cases[] = {
        {u8"（２）許容圧縮応力度", CLineClass::SubHeading},
        {u8"(２) 継手ボルトの検討", CLineClass::SubHeading},
        {u8"(1)荷重強度", CLineClass::SubHeading},
        {u8"　 （１２）断面の決定　", CLineClass::SubHeading},
        {u8"（１）荷重強度 ＝ 3.0", CLineClass::Other},
        {u8"（１）荷重強度を次に示す。", CLineClass::Other},
        {u8"（１）", CLineClass::Other},
        {u8"施工ステップ 4　施工名称：第4段階", CLineClass::Step},
        {u8"施工ステップ 1          施工名称：一次掘削", CLineClass::Step},
        {u8"施工ステップ", CLineClass::Other},
        {u8"施工ステップの数", CLineClass::Other},
        {u8"2段目 深度 4.500 m", CLineClass::Level},
        {u8"1段目　深度　 2.000 m", CLineClass::Level},
        {u8"施工深度　 6.000 m", CLineClass::Level},
        {u8" 2.  深度 4.000 m ～ 8.000 m（ｐ＝12.5 kN/m）", CLineClass::Level},
        {u8"A) 短辺", CLineClass::Level},
        {u8"B) 長辺", CLineClass::Level},
        {u8"施工深度の算出", CLineClass::Other},
        {u8"2.5 m", CLineClass::Other},
        {u8"2段目の腹起し", CLineClass::Other},
        {u8"A) 荷重 ＝ 3.0", CLineClass::Other},
        {u8"よって安全である。", CLineClass::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MarkupDocument doc;
        MarkupRecord r;
        r.kind = MarkupRecord::Text;
        // U converts the UTF-8 literal, so full-width characters reach the classifier intact.
        r.text = U(c.text);
        doc.records.push_back(r);
        EXPECT_EQ(CLineClass::Of(doc, 0), c.kind);
    }
}

// `line` is a text record and `empty` an empty-text one. An equation, table or figure after it
// makes it LeadIn, even across empty records and a blank line. Another text line, a page feed in
// between, or nothing after gives Other.
TEST(LineClass, ALineLeadsIntoTheEquationTableOrFigureAfterItAcrossEmptyLines)
{
    const char* line = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;UnderLine=0;Text=次式による。";
    const char* empty = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=";
    const struct {
        const char* name;
        MarkupDocument doc;
        CLineClass::Kind kind;
    } cases[] = {
        {"an equation", Parse({line, "@equation_Begin;LeftMargin=8;", "ｙ ＝ １", "@equation_End"}), CLineClass::LeadIn},
        {"a figure, across empty lines", Parse({line, empty, "", "@Grap=f.dxf;Width=15"}), CLineClass::LeadIn},
        {"a table", Parse({line, "@Chart_Begin;LeftMargin=0;", "Column=1;10;Switch=4;", "4;", "a@c;", "@Chart_End;"}),
         CLineClass::LeadIn},
        {"a line", Parse({line, line}), CLineClass::Other},
        {"a page feed", Parse({line, "@f;", "@Grap=f.dxf;Width=15"}), CLineClass::Other},
        {"nothing", Parse({line}), CLineClass::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the lookup of record 0, so a case that parsed to nothing fails here instead of
        // being classified.
        ASSERT_FALSE(c.doc.records.empty());
        EXPECT_EQ(CLineClass::Of(c.doc, 0), c.kind);
    }
}

// A verdict begins with the concluding word, after any leading full-width blank. The same word
// later in the line, or a different opening word, does not make one.
TEST(LineClass, AVerdictBeginsWithTheWordThatConcludesACheck)
{
    const struct {
        const char* text;
        bool verdict;
    } cases[] = {
        {u8"よって安全である。", true},
        {u8"よって危険である。", true},
        {u8"　よって切梁等の支保部材の検討が必要となる。", true},
        {u8"許容座屈荷重ｑaは次式によって算出する。", false},
        {u8"従って切梁の発生応力度σ@_{s}は", false},
    };
    for (const auto& c : cases) {
        MarkupRecord r;
        r.kind = MarkupRecord::Text;
        r.text = U(c.text);
        EXPECT_EQ(CLineClass::IsVerdict(r), c.verdict) << c.text;
    }
}

// Every formula line is searched: a sign of order on the second line is enough, and the half-width
// "<" counts as well as full-width signs. A Text record holding such a sign is still no
// comparison.
TEST(LineClass, AComparisonIsAnEquationThatHoldsASignOfOrder)
{
    const struct {
        MarkupRecord::Kind kind;
        std::vector<const char*> lines;  // the formula's lines, or the text
        bool comparison;
    } cases[] = {
        {MarkupRecord::Equation, {u8"　_{ } ＝ 3122.0 ＞ σ_{HNa}  ＝ 126.2 (N/mm^{2})"}, true},
        {MarkupRecord::Equation, {u8"σ_{c} ＝ 1.2", u8"　＝ 0.8 ≦ σ_{ca} ＝ 1.0"}, true},
        {MarkupRecord::Equation, {u8"ｙ ＝ ２ < ３"}, true},
        {MarkupRecord::Equation, {u8"ｙ ＝ ２ ≧ １"}, true},
        // The list of symbols after it, a value and a formula compare nothing.
        {MarkupRecord::Equation, {u8" Ａ　：鋼材の断面積      9.143×10^{3 } (mm^{2})"}, false},
        {MarkupRecord::Equation, {u8"σ_{s} ＝ @frac{Ｎ_{s}}{Ａ} ＝ @frac{28544.332×10^{3 }}{9.143×10^{3 }}"}, false},
        // A line of text that compares is not an equation.
        {MarkupRecord::Text, {u8"18＜Ｈ@_{k }≦92であるから"}, false},
    };
    for (const auto& c : cases) {
        MarkupRecord r;
        r.kind = c.kind;
        for (const char* line : c.lines) r.formula << U(line);
        // The Text case also sets text, so only the record's kind separates it from an equation.
        if (c.kind == MarkupRecord::Text) r.text = U(c.lines.front());
        EXPECT_EQ(CLineClass::IsComparison(r), c.comparison) << c.lines.back();
    }
}

// The result is the index of the first row with a cell that begins with a digit after leading
// blanks (half or full width). In the cases, a unit row or a label row does not count. A "-" mark,
// a cell starting with letters, or an empty table gives -1.
TEST(LineClass, ATablesFirstRowOfValuesHasACellThatBeginsWithANumber)
{
    const struct {
        std::vector<std::vector<const char*>> rows;
        int first;
    } cases[] = {
        {{{u8"名称", u8"サイズ"}, {"", "(mm)"}, {u8"ライナープレート", u8"    56"}}, 2},
        {{{"", u8"側圧"}, {"", u8"kN/m@^{2}"}, {" 0", "  5.000"}}, 2},
        {{{u8"ｉ～ｊ", u8"Ｍ@_{i～j}"}, {"1～0", u8"センター"}}, 1},
        {{{"i", "R"}, {"", "-4077.762"}}, 1},
        {{{"i", "R"}, {u8"　１", ""}}, 1},
        // The values of a row may begin further on; a "none" mark or a script is no value.
        {{{u8"使用部材", u8"断面積"}, {" LP t=3.2 mm", "    3.867 "}}, 1},
        {{{u8"－", u8"Ｐ@_{x}"}, {"-", u8"ｽﾃｯﾌﾟ1"}}, -1},
        {{}, -1},
    };
    for (const auto& c : cases) {
        MarkupRecord r;
        r.kind = MarkupRecord::Table;
        for (const auto& row : c.rows) {
            r.chart.rows.emplace_back();
            for (const char* text : row) r.chart.rows.back().push_back(ChartCell{U(text)});
        }
        // The trace shows the first cell of the last row, or nothing for the empty table.
        EXPECT_EQ(CLineClass::FirstValueRow(r), c.first) << (c.rows.empty() ? "" : c.rows.back().front());
    }
    // A Text record gives -1 even when its text is a number: only tables have value rows.
    MarkupRecord text;
    text.kind = MarkupRecord::Text;
    text.text = "1";
    EXPECT_EQ(CLineClass::FirstValueRow(text), -1);
}
