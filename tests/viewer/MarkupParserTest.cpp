// The report file read into records: every record the writer writes, the chart example of the
// writer's own description, malformed records kept as text, and bytes that are not CP932.
#include <gtest/gtest.h>

#include "tests/viewer/ViewerTestSupport.h"

using viewer_test::Parse;
using viewer_test::U;

namespace {

struct OneLine {
    const char* line;
    MarkupRecord::Kind kind;
    const char* text;   // UTF-8: text of a text, heading or plain record; file of a figure
    int margin;         // margin of text records, of figures
    int number;         // heading level; figure width; -1 not checked
};

}  // namespace

TEST(MarkupParser, SingleLineRecords)
{
    const OneLine cases[] = {
        {"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=ａ                      b",
         MarkupRecord::Text, u8"ａ                      b", 6, -1},
        // The text takes the rest of the line, ";" and "=" included.
        {"@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=a;b=c", MarkupRecord::Text, "a;b=c", 0, -1},
        {"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=", MarkupRecord::Text, "",
         0, -1},
        {"@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=2;Text=1.1 荷重;",
         MarkupRecord::Heading, u8"1.1 荷重", 0, 2},
        {"@f;", MarkupRecord::PageFeed, "", 0, -1},
        {"@Grap=Doatuzu.dxf;Width=25;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", MarkupRecord::Figure,
         "Doatuzu.dxf", 10, 25},
        {"@Grap=keijyo.dxf;Width=45;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", MarkupRecord::Figure, "keijyo.dxf", 0,
         45},
        {"@TitlePage_Begin;", MarkupRecord::TitlePageBegin, "", 0, -1},
        {"@TitlePage_End;", MarkupRecord::TitlePageEnd, "", 0, -1},
        {"", MarkupRecord::Blank, "", 0, -1},
        // A line that is no record is shown as it stands (a merged part file may hold one).
        {"plain words", MarkupRecord::Plain, "plain words", 0, -1},
        // The full-width blank ends in the byte of "@": it starts no markup.
        {"　@f;", MarkupRecord::Plain, u8"　@f;", 0, -1},
    };
    for (const OneLine& c : cases) {
        SCOPED_TRACE(c.line);
        MarkupDocument doc = Parse({c.line});
        ASSERT_EQ(doc.records.size(), 1u);
        EXPECT_TRUE(doc.malformedLines.empty());
        const MarkupRecord& r = doc.records[0];
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind == MarkupRecord::Figure) {
            EXPECT_EQ(r.figure.file, U(c.text));
            EXPECT_EQ(r.figure.margin, c.margin);
            EXPECT_EQ(r.figure.width, c.number);
            EXPECT_EQ(r.figure.leading, 6);
            EXPECT_EQ(r.figure.fontName, U(u8"ＭＳ 明朝"));
        } else {
            EXPECT_EQ(r.text, U(c.text));
            EXPECT_EQ(r.font.margin, c.margin);
            if (c.number >= 0) {
                EXPECT_EQ(r.level, c.number);
            }
        }
    }
}

TEST(MarkupParser, CoverLinesCarryAlignmentUnderlineAndTheirOwnFont)
{
    MarkupDocument doc = Parse({
        "@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=0;Text=ライナープレート設計計算書",
        "@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;Text=小判形立坑設計",
        "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;Align=left;LeftMargin=12;UnderLine=0;Text=作成日　　　　：2026/12/12",
    });
    ASSERT_EQ(doc.records.size(), 3u);
    EXPECT_EQ(doc.records[0].font.size, 22.0);
    EXPECT_EQ(doc.records[0].font.leading, 6);
    EXPECT_EQ(doc.records[0].font.align, RecordFont::AlignCenter);
    EXPECT_FALSE(doc.records[0].font.underline);
    EXPECT_TRUE(doc.records[1].font.underline);
    EXPECT_EQ(doc.records[2].font.align, RecordFont::AlignLeft);
    EXPECT_EQ(doc.records[2].font.margin, 12);
    EXPECT_EQ(doc.records[2].font.name, U(u8"ＭＳ ゴシック"));
    EXPECT_EQ(doc.records[2].text, U(u8"作成日　　　　：2026/12/12"));
}

TEST(MarkupParser, FigureBoxKeepsItsPlace)
{
    MarkupDocument doc = Parse({"@Grap=box.dxf;Width=20;Height=10;Left=3;Top=2;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
                                "@Grap=tall.dxf;Height=12;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"});
    ASSERT_EQ(doc.records.size(), 2u);
    const FigureRef& f = doc.records[0].figure;
    EXPECT_TRUE(f.box);
    EXPECT_EQ(f.width, 20);
    EXPECT_EQ(f.height, 10);
    EXPECT_EQ(f.left, 3);
    EXPECT_EQ(f.top, 2);
    EXPECT_EQ(doc.records[1].kind, MarkupRecord::Figure);
    EXPECT_EQ(doc.records[1].figure.height, 12);
    EXPECT_TRUE(doc.malformedLines.empty());
}

TEST(MarkupParser, EquationBlockHoldsItsFormula)
{
    MarkupDocument doc = Parse({"@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;",
                                "ｑ_{a  } ＝ @frac{２ＥＩ}{ｒ^{3}}", "@equation_End", "@f;"});
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_EQ(doc.records[0].kind, MarkupRecord::Equation);
    EXPECT_EQ(doc.records[0].font.margin, 8);
    EXPECT_EQ(doc.records[0].formula, QStringList{U(u8"ｑ_{a  } ＝ @frac{２ＥＩ}{ｒ^{3}}")});
    EXPECT_EQ(doc.records[1].kind, MarkupRecord::PageFeed);
}

TEST(MarkupParser, ChartOfTheWritersExample)
{
    struct Case {
        const char* rule0;
        const char* rule1;
        std::set<int> blank0, blank1;
    } const cases[] = {
        {"4;", "4;", {}, {}},
        {"4,2;", "4,2;", {2}, {2}},        // without the column rule
        {"4,1,3;", "4;", {1, 3}, {}},      // without the row rule
        {"4,0,4;", "4,0,1,3,4;", {0, 4}, {0, 1, 3, 4}},  // the writer's other rule form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule0);
        MarkupDocument doc = Parse({"@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;"
                                    "VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                                    "Column=2;10;20;Switch=4;", c.rule0, "A@c;B@c;", c.rule1, "1@r;2@r;", "@Chart_End;"});
        ASSERT_EQ(doc.records.size(), 1u);
        ASSERT_TRUE(doc.malformedLines.empty());
        const MarkupRecord& r = doc.records[0];
        ASSERT_EQ(r.kind, MarkupRecord::Table);
        EXPECT_EQ(r.font.margin, 8);
        EXPECT_EQ(r.chart.columns, 2);
        EXPECT_EQ(r.chart.widths, (std::vector<int>{10, 20}));
        ASSERT_EQ(r.chart.rows.size(), 2u);
        EXPECT_EQ(r.chart.blankEdges[0], c.blank0);
        EXPECT_EQ(r.chart.blankEdges[1], c.blank1);
        EXPECT_EQ(r.chart.rows[0][1].text, "B");
        EXPECT_EQ(r.chart.rows[0][1].align, 1);
        EXPECT_EQ(r.chart.rows[1][0].text, "1");
        EXPECT_EQ(r.chart.rows[1][0].align, 2);
        EXPECT_DOUBLE_EQ(r.chart.tableBorder, 0.4);
    }
}

TEST(MarkupParser, ChartCellsWithSpansFiguresAndMarkup)
{
    MarkupDocument doc = Parse({"@Chart_Begin;LeftMargin=8;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                                "Column=3;10;10;10;Switch=4;", "4;", "X@2c/3;;{@Grap=Tugite.dxf;}@l;", "4,2;", ";;N/mm@^{2}@r/2;", "4,2;",
                                ";;;", "@Chart_End;"});
    ASSERT_TRUE(doc.malformedLines.empty());
    ASSERT_EQ(doc.records.size(), 1u);
    const Chart& chart = doc.records[0].chart;
    ASSERT_EQ(chart.rows.size(), 3u);
    EXPECT_EQ(chart.rows[0][0].text, "X");
    EXPECT_EQ(chart.rows[0][0].colSpan, 2);
    EXPECT_EQ(chart.rows[0][0].rowSpan, 3);
    EXPECT_EQ(chart.rows[0][0].align, 1);
    EXPECT_EQ(chart.rows[0][1].text, "");
    EXPECT_EQ(chart.rows[0][2].text, "{@Grap=Tugite.dxf;}");
    EXPECT_EQ(chart.rows[0][2].align, 0);
    EXPECT_EQ(chart.rows[1][2].text, "N/mm@^{2}");
    EXPECT_EQ(chart.rows[1][2].rowSpan, 2);
    EXPECT_EQ(chart.rows[1][2].colSpan, 1);
}

TEST(MarkupParser, ContentsBlock)
{
    MarkupDocument doc = Parse({"@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;", "@Head=目　次;",
                                "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;",
                                "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
                                "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;", "@Contents_End;", ""});
    ASSERT_EQ(doc.records.size(), 2u);
    ASSERT_EQ(doc.records[0].kind, MarkupRecord::Contents);
    const ContentsStyle& s = doc.records[0].contents;
    EXPECT_EQ(s.head, U(u8"目　次"));
    EXPECT_EQ(s.headFont.size, 12.0);
    EXPECT_EQ(s.levelFont[0].size, 11.0);
    EXPECT_EQ(s.levelFont[2].name, U(u8"ＭＳ ゴシック"));
    EXPECT_EQ(s.leader[0], 1);
    EXPECT_EQ(s.leader[1], 3);
    EXPECT_EQ(doc.records[1].kind, MarkupRecord::Blank);
}

TEST(MarkupParser, MalformedRecordsAreShownAsTextAndListed)
{
    struct Case {
        std::initializer_list<const char*> lines;
        size_t records;   // records the lines give (all plain or blank)
    } const cases[] = {
        {{"@Bogus;Text=x"}, 1},
        {{"@Font;FontSize=abc;LeftMargin=0;Text=x"}, 1},
        {{"@Font;Name=ＭＳ 明朝;LeftMargin=6;UnderLine=0"}, 1},        // no text
        {{"@Title;Section=7;Text=x;"}, 1},                            // no such level
        {{"@Grap=;Width=5;FontName=x;ExternalLeading=6;Align=center"}, 1},
        {{"@Grap=a.dxf;Width=wide;FontName=x;ExternalLeading=6;Align=center"}, 1},
        {{"@Font;LeftMargin=-3;Text=x"}, 1},
        // An equation that never ends: its lines stay text.
        {{"@equation_Begin;LeftMargin=8;", "x ＝ 1"}, 2},
        // A chart whose cell line has the wrong number of cells, or no end.
        {{"@Chart_Begin;LeftMargin=8;", "Column=2;10;20;Switch=4;", "4;", "A@c;", "@Chart_End;"}, 1},
        {{"@Chart_Begin;LeftMargin=8;", "Column=2;10;20;Switch=4;", "4;", "A@c;B@c;"}, 1},
        {{"@Chart_Begin;LeftMargin=8;", "Column=1;10;Switch=4;", "4;", "A@3c;", "@Chart_End;"}, 1},  // span outside
        // Spans at the edge of int: compared so that no sum overflows.
        {{"@Chart_Begin;FontSize=10.0;", "Column=2;5;5;", "0;", "A@c;B@2147483647c;", "@Chart_End;"}, 1},
        {{"@Chart_Begin;FontSize=10.0;", "Column=1;5;", "0;", "A@c/2147483647;", "@Chart_End;"}, 1},
        {{"@Chart_Begin;FontSize=10.0;", "Column=1;5;", "0;", "A@99999999999c;", "@Chart_End;"}, 1},
        // Margins and offsets that put a record beyond the text area (A4: 496 points, 99 cells
        // of the 10-point text; 728 points high), or that overflow int when added.
        {{"@Grap=f.dxf;Width=45;Left=2147483647;LeftMargin=1"}, 1},
        {{"@Grap=f.dxf;Width=45;Left=50;LeftMargin=50"}, 1},
        {{"@Grap=f.dxf;Width=45;Top=73"}, 1},
        {{"@Grap=f.dxf;Width=45;ExternalLeading=2147483647"}, 1},
        // A text beyond the right edge that is itself wider than a line, or whose leading is
        // taller than the area; a heading beyond the right edge.
        {{"@Font;FontSize=20.0;LeftMargin=50;Text=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}, 1},
        {{"@Font;FontSize=10.0;LeftMargin=100;ExternalLeading=729;Text=x"}, 1},
        {{"@Title;FontSize=10.0;LeftMargin=100;Section=1;Text=x;"}, 1},
        {{"@Title;FontSize=10.0;ExternalLeading=729;Section=1;Text=x;"}, 1},
        {{"@Chart_Begin;Left=2147483647;Top=0;", "Column=1;5;", "0;", "A@c;", "@Chart_End;"}, 1},
        {{"@Chart_Begin;Left=0;Top=2147483647;", "Column=1;5;", "0;", "A@c;", "@Chart_End;"}, 1},
        {{"@Chart_Begin;Left=-2147483648;Top=0;", "Column=1;5;", "0;", "A@c;", "@Chart_End;"}, 1},
        {{"@Contents_Begin;FontSize=12.0;", "@Head=目　次;"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.lines.begin());
        MarkupDocument doc = Parse(c.lines);
        ASSERT_EQ(doc.malformedLines, std::vector<int>{1});
        ASSERT_GE(doc.records.size(), c.records);
        EXPECT_EQ(doc.records[0].kind, MarkupRecord::Plain);
        EXPECT_EQ(doc.records[0].line, 1);
        // The lines after a broken block are read as records again.
        for (const MarkupRecord& r : doc.records) EXPECT_NE(r.kind, MarkupRecord::Table);
    }
}

TEST(MarkupParser, MarginsAndOffsetsUpToTheEdgeOfTheTextArea)
{
    // On A4 the text area is 175 mm (496 points, 99.2 cells of the 10-point text) by 257 mm
    // (728 points, 72 empty lines): a record may start in the last cell and leave a gap of the
    // whole height.
    const char* inside[] = {
        "@Grap=f.dxf;Width=45;Left=49;LeftMargin=50",
        "@Grap=f.dxf;Width=45;Top=72;ExternalLeading=728",
        "@Font;FontSize=10.0;LeftMargin=99;Text=x",
        "@Font;FontSize=20.0;LeftMargin=49;ExternalLeading=728;Text=x",
    };
    for (const char* line : inside) {
        SCOPED_TRACE(line);
        MarkupDocument doc = Parse({line});
        EXPECT_TRUE(doc.malformedLines.empty());
        ASSERT_EQ(doc.records.size(), 1u);
        EXPECT_NE(doc.records[0].kind, MarkupRecord::Plain);
    }
    // The sheet decides: on A3 across, the same margin lies inside.
    CReportSettings a3;
    a3.pageWidth = 420;
    MarkupDocument doc;
    ASSERT_TRUE(CMarkupParser::Parse(viewer_test::Lines({"@Font;FontSize=10.0;LeftMargin=100;Text=x"}), doc, nullptr, a3));
    EXPECT_TRUE(doc.malformedLines.empty());
    EXPECT_EQ(doc.records[0].kind, MarkupRecord::Text);
    EXPECT_EQ(doc.records[0].font.margin, 100);
    EXPECT_EQ(doc.records[0].font.align, RecordFont::AlignNone);
}

TEST(MarkupParser, ATextWhoseMarginLiesBeyondTheRightEdgeIsPulledBackToEndThere)
{
    // Written for a wider sheet: the text itself fits a line of A4 (496 points), so it is set
    // flush with the right edge instead of shown as it stands; the line after is read as usual.
    const char* lines[] = {
        "@Font;FontSize=10.0;LeftMargin=100;Text=x",
        "@Font;FontSize=20.0;LeftMargin=50;Align=center;Text=x",
        "@Font;FontSize=10.0;LeftMargin=999;ExternalLeading=728;Text=単位(mm)",
        // 49 full-width characters of 10 points: 490 points, just inside.
        "@Font;FontSize=10.0;LeftMargin=100;Text=ああああああああああああああああああああああああああああああああああああああああああああああああ"
        "あ",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        MarkupDocument doc = Parse({line, "@Font;LeftMargin=4;Text=next"});
        EXPECT_TRUE(doc.malformedLines.empty());
        ASSERT_EQ(doc.records.size(), 2u);
        EXPECT_EQ(doc.records[0].kind, MarkupRecord::Text);
        EXPECT_EQ(doc.records[0].font.margin, 0);
        EXPECT_EQ(doc.records[0].font.align, RecordFont::AlignRight);
        EXPECT_EQ(doc.records[1].font.margin, 4);
        EXPECT_EQ(doc.records[1].font.align, RecordFont::AlignNone);
    }
}

TEST(MarkupParser, RecordsAfterABrokenBlockAreReadAgain)
{
    MarkupDocument doc = Parse({"@Chart_Begin;LeftMargin=8;", "Column=2;10;20;Switch=4;", "4;", "A@c;", "@Chart_End;",
                                "@f;", "@Font;LeftMargin=0;UnderLine=0;Text=next"});
    ASSERT_EQ(doc.malformedLines, std::vector<int>{1});
    ASSERT_GE(doc.records.size(), 2u);
    EXPECT_EQ(doc.records[doc.records.size() - 2].kind, MarkupRecord::PageFeed);
    EXPECT_EQ(doc.records.back().kind, MarkupRecord::Text);
    EXPECT_EQ(doc.records.back().text, "next");
}

TEST(MarkupParser, ShowsBytesThatAreNotCp932AsTheReplacementMarkAndListsTheirLines)
{
    const QString mark(QChar(0xFFFD));
    const struct {
        QByteArray bytes;
        QString shown;      // the second record's text
    } cases[] = {
        {QByteArray("@f;\r\n\x80\r\n"), mark},                    // a byte CP932 does not use
        {QByteArray("@f;\r\n\xFD\xFE\r\n"), mark + mark},
        {QByteArray("@f;\r\n\x82"), mark},                          // a lead byte without its second byte
        {QByteArray("@f;\r\nA\x82\r\n"), "A" + mark},               // the same before the line end
        {QByteArray("@f;\n\x97\xA7\x82;B\n"), U(u8"立") + mark + ";B"},  // and before a delimiter
    };
    for (const auto& c : cases) {
        MarkupDocument doc;
        QString error;
        ASSERT_TRUE(CMarkupParser::Parse(c.bytes, doc, &error)) << c.bytes.toHex().constData();
        ASSERT_EQ(doc.records.size(), 2u) << c.bytes.toHex().constData();
        EXPECT_EQ(doc.records[1].text, c.shown) << c.bytes.toHex().constData();
        EXPECT_EQ(doc.undecodableLines, std::vector<int>{2});
    }
    // Every line is counted, whatever its end: the third of CR, LF and CR LF.
    MarkupDocument lines;
    ASSERT_TRUE(CMarkupParser::Parse(QByteArray("@f;\rok\r\n\x80\n\x80\n"), lines, nullptr));
    EXPECT_EQ(lines.undecodableLines, (std::vector<int>{3, 4}));
    // A NUL is no text at all.
    MarkupDocument doc;
    QString error;
    EXPECT_FALSE(CMarkupParser::Parse(QByteArray("@f;\r\n\0\r\n", 7), doc, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(doc.records.empty());
    // Plain ASCII is CP932; lines may end in LF alone.
    EXPECT_TRUE(CMarkupParser::Parse("@f;\nplain\n", doc, &error));
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_EQ(doc.records[1].text, "plain");
}
