// The layout checked on its drawing calls: where texts, rules and figures land on which page.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TestSupport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/FigureRenderer.h"
#include "viewer/PageRenderer.h"
#include "viewer/ReportDocument.h"
#include "viewer/ReportLayout.h"

using viewer_test::Lines;
using viewer_test::U;

namespace {

const char* const kText = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=";

// Every call a page made, in order.
class RecordingCanvas : public CPageCanvas {
public:
    struct Call {
        char kind;  // 'T' text, 'L' line, 'P' path
        QPointF a, b;
        QString text;
        double size = 0;
        QColor colour;
    };
    std::vector<Call> calls;

    void DrawText(const TextFace& face, QPointF origin, const QString& text, double, double, const QColor& colour) override
    {
        calls.push_back(Call{'T', origin, {}, text, face.size, colour});
    }
    void DrawLine(QPointF from, QPointF to, const Stroke& stroke) override
    {
        calls.push_back(Call{'L', from, to, {}, stroke.width, stroke.colour});
    }
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor&) override
    {
        calls.push_back(Call{'P', path.boundingRect().topLeft(), path.boundingRect().bottomRight(), {}, stroke.width,
                             stroke.colour});
    }
    const Call* Text(const QString& text) const
    {
        for (const Call& c : calls)
            if (c.kind == 'T' && c.text == text) return &c;
        return nullptr;
    }
};

struct Laid {
    CReportSettings settings;
    CFigureCache figures;
    std::vector<ReportPage> pages;
    std::vector<ContentsEntry> contents;
};

// Laid out on A4 with the default margins; page numbers only when asked for, so that a page's
// items are the records' own.
std::unique_ptr<Laid> Layout(const QByteArray& bytes, const QString& folder = QString(), bool numbers = false)
{
    auto laid = std::make_unique<Laid>();
    laid->settings.pageNumbers = numbers;
    MarkupDocument doc;
    QString error;
    EXPECT_TRUE(CMarkupParser::Parse(bytes, doc, &error));
    CReportLayout layout(laid->settings, laid->figures, folder);
    layout.Run(doc);
    laid->pages = layout.Pages();
    laid->contents = layout.Contents();
    return laid;
}

std::vector<const PageItem*> Texts(const ReportPage& page)
{
    std::vector<const PageItem*> out;
    for (const PageItem& i : page.items)
        if (i.kind == PageItem::Text) out.push_back(&i);
    return out;
}

const PageItem* FindText(const ReportPage& page, const QString& text)
{
    for (const PageItem& i : page.items)
        if (i.kind == PageItem::Text && i.text == text) return &i;
    return nullptr;
}

double Mm(double mm) { return mm * 72.0 / 25.4; }

}  // namespace

TEST(ReportLayout, TextsStandAtTheirMarginInHalfWidthCells)
{
    auto laid = Layout(Lines({"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=A",
                              "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=B",
                              "@Font;Name=ＭＳ 明朝;FontSize=20.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=C",
                              "@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;Text=中央"}));
    ASSERT_EQ(laid->pages.size(), 1u);
    const ReportPage& page = laid->pages[0];
    const double left = Mm(20), right = Mm(210 - 15), top = Mm(20);
    const PageItem* a = FindText(page, "A");
    const PageItem* b = FindText(page, "B");
    const PageItem* c = FindText(page, "C");
    const PageItem* centre = FindText(page, U(u8"中央"));
    ASSERT_TRUE(a && b && c && centre);
    EXPECT_DOUBLE_EQ(a->from.x(), left);
    EXPECT_DOUBLE_EQ(b->from.x(), left + 6 * 5.0);   // 6 cells of a 10-point font
    EXPECT_DOUBLE_EQ(c->from.x(), left + 6 * 10.0);  // the margin is counted in the record's own cells
    // Each line takes its size and its leading.
    EXPECT_NEAR(b->from.y() - a->from.y(), 15.0, 1e-9);
    EXPECT_NEAR(a->from.y(), top + 0.88 * 10, 1e-9);
    EXPECT_TRUE(centre->face.gothic);
    EXPECT_FALSE(a->face.gothic);
    EXPECT_NEAR(centre->from.x() + centre->advance / 2, (left + right) / 2, 1e-9);
    // The underline runs under the whole text.
    const PageItem& underline = page.items.back();
    ASSERT_EQ(underline.kind, PageItem::Line);
    EXPECT_DOUBLE_EQ(underline.from.x(), centre->from.x());
    EXPECT_DOUBLE_EQ(underline.to.x(), centre->from.x() + centre->advance);
}

TEST(ReportLayout, TableColumnsFollowTheirWidthsAndRulesTheRuleLines)
{
    // The writer's example table: 2 columns of 10 and 20 cells, margin 8, without the column
    // rule in row 0 (edge 2 blank) and with every other edge.
    auto laid = Layout(Lines({"@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;"
                              "VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                              "Column=2;10;20;Switch=4;", "4,2;", "A@c;B@c;", "4;", "1@r;2@l;", "@Chart_End;"}));
    const ReportPage& page = laid->pages[0];
    const double x0 = Mm(20) + 8 * 5.0, x1 = x0 + 10 * 5.0, x2 = x1 + 20 * 5.0;
    std::vector<double> verticals;
    int horizontals = 0;
    for (const PageItem& i : page.items) {
        if (i.kind != PageItem::Line) continue;
        if (i.from.x() == i.to.x()) verticals.push_back(i.from.x());
        else ++horizontals;
    }
    std::sort(verticals.begin(), verticals.end());
    // Row 0: left border and right border; row 1: left border, the column rule, right border.
    EXPECT_EQ(verticals, (std::vector<double>{x0, x0, x1, x2, x2}));
    // The top border and the lower edges of both cells of both rows.
    EXPECT_EQ(horizontals, 5);
    const PageItem* a = FindText(page, "A");
    const PageItem* one = FindText(page, "1");
    const PageItem* two = FindText(page, "2");
    ASSERT_TRUE(a && one && two);
    EXPECT_NEAR(a->from.x() + a->advance / 2, (x0 + x1) / 2, 1e-9);           // centred
    EXPECT_NEAR(one->from.x() + one->advance, x1 - 2.5, 1e-9);                // right, half a cell in
    EXPECT_NEAR(two->from.x(), x1 + 2.5, 1e-9);                               // left
    EXPECT_GT(one->from.y(), a->from.y());
}

TEST(ReportLayout, SpannedCellsHaveNoRulesInside)
{
    auto laid = Layout(Lines({"@Chart_Begin;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                              "Column=2;10;10;Switch=4;", "4;", "X@2c/2;;", "4;", ";;", "@Chart_End;"}));
    const ReportPage& page = laid->pages[0];
    const double x0 = Mm(20), x1 = x0 + 50, x2 = x1 + 50;
    for (const PageItem& i : page.items) {
        if (i.kind != PageItem::Line) continue;
        // Neither the column rule nor the row rule crosses the spanning cell.
        EXPECT_FALSE(i.from.x() == x1 && i.to.x() == x1) << "vertical rule inside the span";
        if (i.from.y() == i.to.y()) {
            EXPECT_TRUE(i.from.y() == page.items.front().from.y() || i.from.y() > FindText(page, "X")->from.y());
        }
    }
    const PageItem* x = FindText(page, "X");
    ASSERT_TRUE(x);
    EXPECT_NEAR(x->from.x() + x->advance / 2, (x0 + x2) / 2, 1e-9);
}

TEST(ReportLayout, HeadingsMakeTheContentsWithTheirPages)
{
    QByteArray bytes = Lines({"@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;", "@Head=目　次;",
                              "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;",
                              "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
                              "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;", "@Contents_End;", "",
                              "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=1;Text=1．設計条件;"});
    // Enough lines to fill two pages, then a feed and the second chapter.
    for (int i = 0; i < 80; ++i) bytes += Lines({"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=x"});
    bytes += Lines({"@f;", "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=2;Text=2.1 荷重;"});
    auto laid = Layout(bytes, QString(), true);
    // Contents, the two pages of chapter 1, the page of 2.1.
    ASSERT_EQ(laid->pages.size(), 4u);
    ASSERT_EQ(laid->contents.size(), 2u);
    EXPECT_EQ(laid->contents[0].text, U(u8"1．設計条件"));
    EXPECT_EQ(laid->contents[0].page, 1);
    EXPECT_EQ(laid->contents[1].level, 2);
    EXPECT_EQ(laid->contents[1].page, 3);
    // The contents page is not numbered; the body is, from 1.
    EXPECT_EQ(laid->pages[0].number, 0);
    EXPECT_EQ(laid->pages[1].number, 1);
    EXPECT_EQ(laid->pages[3].number, 3);
    // The contents page lists each heading with its page number at the right margin.
    const ReportPage& contents = laid->pages[0];
    const PageItem* head = FindText(contents, U(u8"目　次"));
    const PageItem* entry = FindText(contents, U(u8"2.1 荷重"));
    const PageItem* number = FindText(contents, "3");
    ASSERT_TRUE(head && entry && number);
    EXPECT_NEAR(number->from.y(), entry->from.y(), 1e-9);
    EXPECT_NEAR(number->from.x() + number->advance, Mm(210 - 15), 1e-9);
    EXPECT_GT(entry->from.x(), Mm(20));  // a second level is indented
    EXPECT_TRUE(FindText(laid->pages[3], "- 3 -"));
}

TEST(ReportLayout, PageFeedsAndFullPages)
{
    const struct {
        std::initializer_list<const char*> lines;
        size_t pages;
    } cases[] = {
        {{"@f;"}, 1},                                                              // nothing to show
        {{"@Font;LeftMargin=0;UnderLine=0;Text=a", "@f;"}, 1},                   // a feed at the end
        {{"@Font;LeftMargin=0;UnderLine=0;Text=a", "@f;", "@Font;LeftMargin=0;UnderLine=0;Text=b"}, 2},
        // Two feeds leave no empty page between.
        {{"@Font;LeftMargin=0;UnderLine=0;Text=a", "@f;", "@f;", "@Font;LeftMargin=0;UnderLine=0;Text=b"}, 2},
    };
    for (const auto& c : cases) {
        auto laid = Layout(Lines(c.lines));
        EXPECT_EQ(laid->pages.size(), c.pages) << *c.lines.begin() << " ... " << c.lines.size();
    }
    // A page that fills up goes on on the next one; its top does not start with empty lines.
    // (Three lines go on, as a page the layout begins never holds fewer.)
    QByteArray bytes;
    for (int i = 0; i < 48; ++i) bytes += Lines({"@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=x"});
    bytes += Lines({"@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=", "@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=last",
                    "@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=y",
                    "@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=z"});
    auto laid = Layout(bytes);
    ASSERT_EQ(laid->pages.size(), 2u);
    EXPECT_EQ(Texts(laid->pages[0]).size(), 48u);  // 257 mm hold 48 lines of 15 points
    const PageItem* last = FindText(laid->pages[1], "last");
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->from.y(), Mm(20) + 8.8, 1e-9);
}

TEST(ReportLayout, AHeadingDoesNotEndAPage)
{
    for (int lines : {45, 46}) {
        QByteArray bytes;
        for (int i = 0; i < lines; ++i) bytes += Lines({"@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=x"});
        bytes += Lines({"@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=",
                        "@Title;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=2;Text=H;",
                        "@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=after"});
        auto laid = Layout(bytes);
        // 48 lines fit: after 45 and an empty line the heading and its line still do, after 46
        // both go on.
        const size_t page = lines == 45 ? 0 : 1;
        ASSERT_EQ(laid->pages.size(), page + 1) << lines;
        EXPECT_TRUE(FindText(laid->pages[page], "H")) << lines;
        EXPECT_TRUE(FindText(laid->pages[page], "after")) << lines;
        EXPECT_EQ(laid->contents[0].page, static_cast<int>(page));
    }
}

TEST(ReportLayout, TitlePageHoldsTheWholeCoverOnOneSheet)
{
    // The title-page form of the cover: 69 empty lines and five texts, more than one sheet's
    // text area holds at full height.
    QByteArray bytes = Lines({"@TitlePage_Begin;"});
    auto blanks = [&](int n) {
        for (int i = 0; i < n; ++i) bytes += "\r\n";
    };
    blanks(13);
    bytes += Lines({"@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=0;Text=計算書"});
    blanks(6);
    bytes += Lines({"@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;Text=円形立坑設計"});
    blanks(50);
    for (const char* d : {"Text=one", "Text=two", "Text=three"})
        bytes += Lines({(QByteArray("@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;Align=left;LeftMargin=12;UnderLine=0;") + d).constData()});
    bytes += Lines({"@TitlePage_End;", "@Font;LeftMargin=0;UnderLine=0;Text=body"});
    auto laid = Layout(bytes);
    ASSERT_EQ(laid->pages.size(), 2u);
    EXPECT_TRUE(laid->pages[0].titlePage);
    const PageItem* three = FindText(laid->pages[0], "three");
    ASSERT_TRUE(three);
    EXPECT_LE(three->from.y(), Mm(297 - 20));
    EXPECT_GT(three->from.y(), Mm(297 - 20) - 30);  // the data lines stay at the foot
    EXPECT_TRUE(FindText(laid->pages[1], "body"));
    EXPECT_EQ(laid->pages[0].number, 0);
    EXPECT_EQ(laid->pages[1].number, 1);
}

TEST(ReportLayout, FiguresTakeTheSettingsWidthAndAMissingOneIsAMarkedBox)
{
    testing_support::TempFolder folder;
    auto laid = Layout(Lines({"@Grap=nothere.dxf;Width=25;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
                              "@Grap=wide.dxf;Width=200;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"}),
                       QString::fromUtf8(folder.Path().Bytes().c_str()));
    const ReportPage& page = laid->pages[0];
    ASSERT_EQ(page.items.size(), 2u);
    const PageItem& missing = page.items[0];
    ASSERT_EQ(missing.kind, PageItem::Figure);
    EXPECT_NEAR(missing.rect.width(), Mm(25 * 3.528), 1e-6);
    // Centred in the room right of its margin.
    const double left = Mm(20) + 10 * 5.0, right = Mm(210 - 15);
    EXPECT_NEAR(missing.rect.center().x(), (left + right) / 2, 1e-6);
    // Never wider than the text area.
    EXPECT_NEAR(page.items[1].rect.width(), right - Mm(20), 1e-6);

    RecordingCanvas canvas;
    CFigureRenderer::DrawMissing(missing.rect, missing.label, laid->figures.Get(missing.text).state, canvas);
    EXPECT_EQ(laid->figures.Get(missing.text).state, CFigureCache::Missing);
    bool named = false;
    for (const auto& c : canvas.calls) named = named || (c.kind == 'T' && c.text.contains("nothere.dxf"));
    EXPECT_TRUE(named);
}

TEST(ReportLayout, ALineLongerThanTheTextAreaGoesOnBelowFromItsOwnMargin)
{
    // 120 full-width characters at margin 6: the text area of 175 mm less 30 points holds 46.
    const QString long120 = QString(U(u8"あ")).repeated(120);
    // Plain literals: the report's own CP932.
    const QByteArray heading = QByteArray("@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;"
                                          "UnderLine=1;Section=1;Text=") + QByteArray("あ").repeated(120) + ";";
    const QByteArray centred = QByteArray("@Font;FontSize=10.0;ExternalLeading=5;Align=center;UnderLine=0;Text=") +
                               QByteArray("い").repeated(60);
    auto laid = Layout(Lines({heading.constData(), centred.constData()}));
    ASSERT_EQ(laid->pages.size(), 1u);
    const double left = Mm(20) + 6 * 5.0, right = Mm(210 - 15);
    const auto texts = Texts(laid->pages[0]);
    ASSERT_EQ(texts.size(), 5u);  // three lines of the heading, two of the centred text
    QString heading3;
    for (int i = 0; i < 3; ++i) {
        heading3 += texts[i]->text;
        EXPECT_DOUBLE_EQ(texts[i]->from.x(), left) << i;
        EXPECT_LE(texts[i]->from.x() + texts[i]->advance, right + 1e-9) << i;
        if (i > 0) {
            EXPECT_NEAR(texts[i]->from.y() - texts[i - 1]->from.y(), 15.0, 1e-9) << i;
        }
    }
    EXPECT_EQ(texts[0]->text.size(), 46);
    EXPECT_EQ(heading3, long120);
    // The heading is one entry of the contents; each of its lines is underlined.
    ASSERT_EQ(laid->contents.size(), 1u);
    EXPECT_EQ(laid->contents[0].text, long120);
    int underlines = 0;
    for (const PageItem& i : laid->pages[0].items) underlines += i.kind == PageItem::Line;
    EXPECT_EQ(underlines, 3);
    // A centred text is centred line by line, within the text area.
    for (int i = 3; i < 5; ++i) {
        EXPECT_NEAR(texts[i]->from.x() + texts[i]->advance / 2, (Mm(20) + right) / 2, 1e-9) << i;
        EXPECT_GE(texts[i]->from.x(), Mm(20) - 1e-9) << i;
    }
    // A margin of nearly the whole text area still leaves a quarter of it.
    auto far = Layout(Lines({"@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=90;UnderLine=0;Text=あいうえおかきくけこさしすせそ"}));
    const auto farTexts = Texts(far->pages[0]);
    ASSERT_GE(farTexts.size(), 2u);
    for (const PageItem* t : farTexts) {
        EXPECT_NEAR(t->from.x(), Mm(20) + 0.75 * (right - Mm(20)), 1e-9);
        EXPECT_LE(t->from.x() + t->advance, right + 1e-9);
    }
}

TEST(ReportLayout, ATableWiderThanTheTextAreaIsSetSmallerAsAWhole)
{
    // Two columns of 60 cells at margin 8: 640 points from the margin where 456 are free.
    auto laid = Layout(Lines({"@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;"
                              "VAlign=center;TableBorder=1.0;CellBorder=0.4;",
                              "Column=2;60;68;Switch=4;", "4;", "A@l;B@r;", "4;", "1@c;2@c;", "@Chart_End;",
                              "@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=after"}));
    const ReportPage& page = laid->pages[0];
    const double x0 = Mm(20) + 8 * 5.0, right = Mm(210 - 15);
    const double fit = (right - x0) / (128 * 5.0);
    std::vector<double> verticals;
    double top = 1e9, bottom = 0;
    for (const PageItem& i : page.items) {
        if (i.kind != PageItem::Line || i.from.x() != i.to.x()) continue;
        verticals.push_back(i.from.x());
        top = std::min(top, i.from.y());
        bottom = std::max(bottom, i.to.y());
        // The rules are thinner by the same factor.
        EXPECT_NEAR(i.stroke.width, (i.from.x() == x0 || std::abs(i.from.x() - right) < 1e-9 ? 1.0 : 0.4) * fit, 1e-9);
    }
    std::sort(verticals.begin(), verticals.end());
    verticals.erase(std::unique(verticals.begin(), verticals.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                    verticals.end());
    ASSERT_EQ(verticals.size(), 3u);
    EXPECT_DOUBLE_EQ(verticals[0], x0);
    EXPECT_NEAR(verticals[1], x0 + 60 * 5.0 * fit, 1e-9);
    EXPECT_NEAR(verticals[2], right, 1e-9);
    // Texts are set smaller and keep their places in their cells; rows are lower.
    const PageItem* a = FindText(page, "A");
    const PageItem* b = FindText(page, "B");
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->face.size, 10.0 * fit, 1e-9);
    EXPECT_NEAR(a->advance, 5.0 * fit, 1e-9);
    EXPECT_NEAR(a->from.x(), x0 + 2.5 * fit, 1e-9);
    EXPECT_NEAR(b->from.x() + b->advance, right - 2.5 * fit, 1e-9);
    EXPECT_NEAR(bottom - top, 2 * 15.0 * fit, 1e-9);
    // The text after the table starts below it.
    const PageItem* after = FindText(page, "after");
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->from.y(), bottom + 8.8, 1e-9);

    // A cell text running out of the last column counts as the table's width.
    auto overrun = Layout(Lines({"@Chart_Begin;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                                 "Column=2;10;90;Switch=4;", "4;", ";ああああああああああああああああああああああああああああああああああああああああああああああああああああああ@l;",
                                 "@Chart_End;"}));
    const auto overrunTexts = Texts(overrun->pages[0]);
    ASSERT_EQ(overrunTexts.size(), 1u);
    EXPECT_NEAR(overrunTexts[0]->from.x() + overrunTexts[0]->advance, right, 1e-9);
}

TEST(ReportLayout, AnEquationWiderThanTheTextAreaIsSetSmallerAsAWhole)
{
    auto laid = Layout(Lines({"@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;",
                              "ｘ ＝ @frac{１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０}{２}"
                              " ＋ １２３４５６７８９０１２３４５６７８９０１２３４５６７８９０",
                              "ｙ ＝ １", "@equation_End"}));
    const ReportPage& page = laid->pages[0];
    const double x0 = Mm(20) + 8 * 5.0, right = Mm(210 - 15);
    double widest = 0, size = 0;
    for (const PageItem& i : page.items) {
        const double end = i.kind == PageItem::Text ? i.from.x() + i.advance : std::max(i.from.x(), i.to.x());
        widest = std::max(widest, end);
        EXPECT_GE(i.from.x(), x0 - 1e-9);
        if (i.kind == PageItem::Text && i.text.startsWith(U(u8"ｙ"))) size = i.face.size;
    }
    // Wide enough to fill the room exactly, every line set at the same smaller size.
    EXPECT_NEAR(widest, right, 0.5);
    EXPECT_LE(widest, right + 1e-9);
    EXPECT_GT(size, 5.0);
    EXPECT_LT(size, 10.0);
    const PageItem* x = FindText(page, U(u8"ｘ ＝ "));
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(x->face.size, size);
}

TEST(ReportLayout, ALongHeadingGoesOnBelowInTheContentsWithItsNumberOnItsLastLine)
{
    const QByteArray heading = QByteArray("@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;"
                                          "UnderLine=0;Section=1;Text=") + QByteArray("見").repeated(60) + ";";
    auto laid = Layout(Lines({"@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;", "@Head=目　次;",
                              "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;",
                              "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
                              "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;", "@Contents_End;",
                              heading.constData()}),
                       QString(), true);
    ASSERT_EQ(laid->pages.size(), 2u);
    const auto texts = Texts(laid->pages[0]);
    // The title, two lines of the heading, its page number.
    ASSERT_EQ(texts.size(), 4u);
    const double leaderEnd = Mm(210 - 15) - 12.5;
    EXPECT_EQ(texts[1]->text + texts[2]->text, QString(U(u8"見")).repeated(60));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(texts[i]->from.x(), Mm(20)) << i;
        EXPECT_LE(texts[i]->from.x() + texts[i]->advance, leaderEnd + 1e-9) << i;
    }
    EXPECT_NEAR(texts[2]->from.y() - texts[1]->from.y(), 11 * 1.8, 1e-9);
    EXPECT_EQ(texts[3]->text, "1");
    EXPECT_DOUBLE_EQ(texts[3]->from.y(), texts[2]->from.y());
    EXPECT_NEAR(texts[3]->from.x() + texts[3]->advance, Mm(210 - 15), 1e-9);
}

namespace {

// A figure of `width` × `height` drawing units whose one text stands `text` units high (no
// text when 0).
std::string FigureBytes(double width, double height, double text)
{
    auto number = [](double x) { return QString::number(x, 'g', 17).toStdString(); };
    std::string dxf = "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n0\n 20\n0\n  9\n$EXTMAX\n 10\n" +
                      number(width) + "\n 20\n" + number(height) + "\n  0\nENDSEC\n" +
                      "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n" + number(width) + "\n 21\n" +
                      number(height) + "\n";
    if (text > 0) dxf += "  0\nTEXT\n 10\n1\n 20\n1\n 40\n" + number(text) + "\n  1\nA\n";
    return dxf + "  0\nENDSEC\n  0\nEOF\n";
}

}  // namespace

TEST(ReportLayout, AFigureIsDrawnSoLargeThatItsSmallestTextStandsSixPoints)
{
    // A4, default margins: the text area is 175 mm wide and 257 mm high; a Width unit is
    // 3.528 mm, about 10 points.
    const double areaWidth = Mm(175), areaHeight = Mm(257), unit = Mm(3.528);
    const struct {
        const char* name;
        double width, height, text;  // the drawing, in its units
        const char* record;
        double drawnWidth;           // points
    } cases[] = {
        {"its text at its Width would stand 5 points: a fifth wider, 240 points", 100, 50, 2.5,
         "@Grap=f.dxf;Width=20;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", 240},
        {"its text stands 8 points at its Width: as its Width gives", 100, 50, 4,
         "@Grap=f.dxf;Width=20;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", 20 * unit},
        {"no text: as its Width gives", 100, 50, 0,
         "@Grap=f.dxf;Width=5;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", 5 * unit},
        {"one that would need more: the text area's width, over its margin", 100, 20, 0.5,
         "@Grap=f.dxf;Width=5;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", areaWidth},
        {"a text next to nothing high: the text area's width, no further", 100, 20, 1e-320,
         "@Grap=f.dxf;Width=5;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", areaWidth},
        {"a tall one: a page's height", 20, 200, 0.5,
         "@Grap=f.dxf;Width=5;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", areaHeight / 10},
        {"a Width beyond the text area: the text area's width", 100, 50, 4,
         "@Grap=f.dxf;Width=80;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center", areaWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(c.width, c.height, c.text));
        auto laid = Layout(Lines({c.record}), QString::fromUtf8(folder.Path().Bytes().c_str()));
        ASSERT_EQ(laid->pages.size(), 1u);
        ASSERT_EQ(laid->pages[0].items.size(), 1u);
        const QRectF rect = laid->pages[0].items[0].rect;
        EXPECT_NEAR(rect.width(), c.drawnWidth, 1e-6);
        EXPECT_NEAR(rect.height(), c.drawnWidth * c.height / c.width, 1e-6);
        // Within the text area, centred right of its margin as far as that room allows.
        EXPECT_GE(rect.left(), Mm(20) - 1e-9);
        EXPECT_LE(rect.right(), Mm(195) + 1e-9);
        const double roomLeft = Mm(20) + 10 * 5.0;
        if (c.drawnWidth <= Mm(195) - roomLeft) {
            EXPECT_NEAR(rect.center().x(), (roomLeft + Mm(195)) / 2, 1e-6);
        }

        // Drawn: its text at the size the layout gave it.
        RecordingCanvas canvas;
        const CFigureCache::Entry& entry = laid->figures.Get(laid->pages[0].items[0].text);
        ASSERT_EQ(entry.state, CFigureCache::Ready);
        CFigureRenderer::Draw(entry.drawing, rect, false, true, canvas);
        const RecordingCanvas::Call* text = canvas.Text("A");
        if (c.text == 0) continue;
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->size, c.text * c.drawnWidth / c.width, 1e-6);
    }

    // A box of other proportions (a Width and a Height): the drawing fits its height, and the
    // box grows until the text drawn in it stands 6 points.
    testing_support::TempFolder folder;
    testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(100, 50, 2.5));
    auto laid = Layout(Lines({"@Grap=f.dxf;Width=20;Height=5;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"}),
                       QString::fromUtf8(folder.Path().Bytes().c_str()));
    const QRectF rect = laid->pages[0].items[0].rect;
    const double grown = 6.0 / (2.5 * 5 * unit / 50);
    EXPECT_NEAR(rect.width(), 20 * unit * grown, 1e-6);
    EXPECT_NEAR(rect.height(), 5 * unit * grown, 1e-6);
    RecordingCanvas canvas;
    CFigureRenderer::Draw(laid->figures.Get(laid->pages[0].items[0].text).drawing, rect, false, true, canvas);
    ASSERT_TRUE(canvas.Text("A"));
    EXPECT_NEAR(canvas.Text("A")->size, 6.0, 1e-6);
}

TEST(ReportLayout, AFigureShowsWhatItDrawsWhereItsDeclaredSheetIsMuchLarger)
{
    // Declared 100 × 50: what is drawn stands for it where it is under 90 % of that in width or
    // height.
    const QRectF declared(0, 0, 100, 50);
    const struct {
        const char* name;
        QRectF drawn, shown;
    } rules[] = {
        {"under 90 % wide", QRectF(10, 5, 89, 45), QRectF(10, 5, 89, 45)},
        {"under 90 % high", QRectF(0, 0, 100, 44), QRectF(0, 0, 100, 44)},
        {"90 % each way", QRectF(5, 2, 90, 45), declared},
        {"a frame drawn round the sheet", declared, declared},
        {"beyond the sheet and low", QRectF(-10, 0, 120, 30), QRectF(-10, 0, 120, 30)},
        {"a line without height", QRectF(0, 10, 50, 0), declared},
        {"nothing drawn", QRectF(), declared},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CFigureCache::ShownExtents(declared, r.drawn), r.shown);
    }
    EXPECT_EQ(CFigureCache::ShownExtents(QRectF(), QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_TRUE(CFigureCache::ShownExtents(QRectF(), QRectF()).isEmpty());

    // Laid out and drawn: a sheet declared 400 × 300 whose drawing, a box of 200 × 100 with a
    // text 5 high, stands in its lower left, alone, with the sheet's frame drawn round it, and
    // nearly as large as the sheet. The figure is centred right of its margin, its text at 6
    // points where the room allows, and its drawing fills its box.
    auto box = [](double x0, double y0, double x1, double y1) {
        auto line = [](double a, double b, double c, double d) {
            auto n = [](double v) { return QString::number(v).toStdString(); };
            return "  0\nLINE\n 10\n" + n(a) + "\n 20\n" + n(b) + "\n 11\n" + n(c) + "\n 21\n" + n(d) + "\n";
        };
        return line(x0, y0, x1, y0) + line(x1, y0, x1, y1) + line(x1, y1, x0, y1) + line(x0, y1, x0, y0);
    };
    const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n0\n 20\n0\n  9\n$EXTMAX\n 10\n400\n 20\n"
                               "300\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    const std::string text = "  0\nTEXT\n 10\n20\n 20\n30\n 40\n5\n  1\nA\n";
    const std::string end = "  0\nENDSEC\n  0\nEOF\n";
    const double roomLeft = Mm(20) + 10 * 5.0;
    const struct {
        const char* name;
        std::string dxf;
        QRectF lines;  // the bounds of its lines
        QRectF shown;
        double width;  // points
    } figures[] = {
        {"a box in the sheet's corner: the box, its text 6 points", header + box(10, 20, 210, 120) + text + end,
         QRectF(10, 20, 200, 100), QRectF(10, 20, 200, 100), 6.0 / 5 * 200},
        {"with the sheet's frame drawn: the sheet", header + box(10, 20, 210, 120) + box(0, 0, 400, 300) + text + end,
         QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300), 6.0 / 5 * 400},
        {"nearly the whole sheet drawn: the sheet", header + box(10, 20, 390, 295) + text + end,
         QRectF(10, 20, 380, 275), QRectF(0, 0, 400, 300), 6.0 / 5 * 400},
    };
    CReportSettings settings;
    settings.pageNumbers = false;
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        testing_support::TempFolder folder;
        testing_support::WriteFileBytes(folder.File("f.dxf"), f.dxf);
        testing_support::WriteFileBytes(
            folder.File("R.OUT"),
            Lines({"@Grap=f.dxf;Width=20;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"}).toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.OpenWith(viewer_test::Path(folder.File("R.OUT")), settings, &error)) << error.toStdString();
        ASSERT_EQ(document.Pages().size(), 1u);
        ASSERT_EQ(document.Pages()[0].items.size(), 1u);
        const PageItem& item = document.Pages()[0].items[0];
        EXPECT_EQ(document.Figures().Extents(item.text), f.shown);
        EXPECT_NEAR(item.rect.width(), f.width, 1e-6);
        EXPECT_NEAR(item.rect.height(), f.width * f.shown.height() / f.shown.width(), 1e-6);
        if (f.width <= Mm(195) - roomLeft) {
            EXPECT_NEAR(item.rect.center().x(), (roomLeft + Mm(195)) / 2, 1e-6);
        }

        // Drawn as the pages draw it: the lines stand where the shown part puts them (a box
        // that is what is shown reaches the figure's edges), the text at the size the layout
        // gave it.
        RecordingCanvas canvas;
        CPageRenderer::Render(document.Pages()[0], document, canvas);
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const RecordingCanvas::Call& c : canvas.calls) {
            if (c.kind != 'L') continue;
            left = std::min({left, c.a.x(), c.b.x()});
            right = std::max({right, c.a.x(), c.b.x()});
            top = std::min({top, c.a.y(), c.b.y()});
            bottom = std::max({bottom, c.a.y(), c.b.y()});
        }
        const double scale = item.rect.width() / f.shown.width();
        EXPECT_NEAR(left, item.rect.left() + (f.lines.left() - f.shown.left()) * scale, 1e-6);
        EXPECT_NEAR(right, item.rect.left() + (f.lines.right() - f.shown.left()) * scale, 1e-6);
        EXPECT_NEAR(bottom, item.rect.bottom() - (f.lines.top() - f.shown.top()) * scale, 1e-6);
        EXPECT_NEAR(top, item.rect.bottom() - (f.lines.bottom() - f.shown.top()) * scale, 1e-6);
        ASSERT_TRUE(canvas.Text("A"));
        EXPECT_NEAR(canvas.Text("A")->size, 5 * scale, 1e-6);
    }
}

TEST(ReportLayout, AnEquationBlockStaysWholeOnThePageOfTheLineLeadingIntoIt)
{
    const char* line = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;UnderLine=0;Text=x";
    const char* leadIn = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;UnderLine=0;"
                         "Text=従って切梁の発生応力度σ@_{s}は";
    const char* begin = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";
    // 48 lines of 15 points fill a page; the fraction takes more than a line.
    for (int lines : {40, 46, 47}) {
        SCOPED_TRACE(lines);
        QByteArray bytes;
        for (int i = 0; i < lines; ++i) bytes += Lines({line});
        bytes += Lines({leadIn, begin, "σ_{s} ＝ @frac{Ｎ_{s}}{Ａ} ＝ @frac{6.764×10^{3 }}{118.400}", "@equation_End", begin,
                        "　_{ } ＝ 57.1 ≦ σ_{HNa}  ＝ 1383.4 (kgf/cm^{2})", "@equation_End", "@f;", line});
        auto laid = Layout(bytes);
        auto pageOf = [&](const QString& text) {
            for (size_t p = 0; p < laid->pages.size(); ++p)
                if (FindText(laid->pages[p], text)) return static_cast<int>(p);
            return -1;
        };
        const int lead = pageOf(U(u8"従って切梁の発生応力度σ"));
        EXPECT_EQ(pageOf(U(u8"σ")), lead);
        EXPECT_EQ(pageOf(U(u8"6.764×10")), lead);
        EXPECT_EQ(pageOf(U(u8"  ＝ 1383.4 (kgf/cm")), lead);
        // It moves only when the block does not fit below the line before it.
        EXPECT_EQ(lead, lines <= 40 ? 0 : 1);
        EXPECT_EQ(laid->pages.size(), lines <= 40 ? 2u : 3u);
    }
}

TEST(ReportLayout, AHeadingRightAfterALineKeepsTheEmptyLineAboveIt)
{
    const char* text = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=";
    const char* heading = "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;"
                          "Section=1;Text=H;";
    const char* formula = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";
    const QByteArray line = QByteArray(text) + "a";
    const struct {
        const char* name;
        QByteArray bytes;
        double top;  // of the heading's line, points below the text area's top
    } cases[] = {
        {"after an empty line", Lines({line.constData(), text, heading}), 30},
        {"right after a line", Lines({line.constData(), heading}), 30},
        {"right after an equation", Lines({formula, "ｙ ＝ １", "@equation_End", heading}), 30},
        {"right after a heading", Lines({heading, heading}), 15},
        {"at the head of a page", Lines({line.constData(), "@f;", heading}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto laid = Layout(c.bytes);
        const PageItem* h = nullptr;
        for (const PageItem& i : laid->pages.back().items)
            if (i.kind == PageItem::Text && i.text == "H") h = &i;
        ASSERT_TRUE(h);
        EXPECT_NEAR(h->from.y(), Mm(20) + c.top + 8.8, 1e-9);
    }
}

namespace {

// A text line of 15 points; 48 of them fill a page of the default settings.
QByteArray Line(const char* text)
{
    return Lines({(std::string("@Font;FontSize=10.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=") + text).c_str()});
}

// `count` lines "x" without an empty line between: one block.
QByteArray Filler(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += Line("x");
    return bytes;
}

// A block of lines "<name>1" … "<name><count>".
QByteArray Block(const char* name, int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) bytes += Line((name + std::to_string(i)).c_str());
    return bytes;
}

int PageOf(const Laid& laid, const QString& text)
{
    for (size_t p = 0; p < laid.pages.size(); ++p)
        if (FindText(laid.pages[p], text)) return static_cast<int>(p);
    return -1;
}

const char* const kHeading = "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;"
                             "UnderLine=0;Section=1;Text=H;";

}  // namespace

TEST(ReportLayout, AFigureKeepsItsHeadingAndGrowsOnlyAsFarAsItsPageHasRoom)
{
    // Width 20 is about 200 points: a drawing 100 × 50 units stands 200 × 100 points at its own size,
    // a text 2.5 units high 5 points there, so that it grows to 240 × 120 for 6 points.
    const double area = Mm(257), unit = Mm(3.528);
    const struct {
        const char* name;
        int lines;                   // filler lines and an empty line before the heading
        double width, height, text;  // the drawing, in its units
        int page;                    // of the heading, its unit line and the figure
        double drawnHeight;          // points
    } cases[] = {
        {"room for its grown size", 30, 100, 50, 2.5, 0, 120},
        {"room for its own size only: it grows as far as the page's foot", 38, 100, 50, 2.5, 0, area - 41 * 15},
        {"no room for its own size: the next page with its heading and unit line, grown", 40, 100, 50, 2.5, 1, 120},
        {"nothing to grow for and no room: the next page at its own size", 40, 100, 50, 0, 1, 10 * unit},
        // Its text would stand 4 points at its own size: 5 is the least it is set at to stay.
        {"room for its own size, too small to read: the next page, grown", 38, 100, 50, 2.0, 1, 150},
        {"a page of its own below its heading and unit line: as large as the room there", 0, 100, 200, 1, 0, area - 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(c.width, c.height, c.text));
        QByteArray bytes;
        if (c.lines > 0) bytes += Filler(c.lines) + Line("");
        bytes += Lines({kHeading}) + Line("単位(mm)") +
                 Lines({"@Grap=f.dxf;Width=20;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"});
        auto laid = Layout(bytes, QString::fromUtf8(folder.Path().Bytes().c_str()));
        ASSERT_EQ(laid->pages.size(), static_cast<size_t>(c.page + 1));
        EXPECT_EQ(PageOf(*laid, "H"), c.page);
        EXPECT_EQ(PageOf(*laid, U(u8"単位(mm)")), c.page);
        const std::vector<PageItem>& items = laid->pages[c.page].items;
        ASSERT_EQ(items.back().kind, PageItem::Figure);
        EXPECT_NEAR(items.back().rect.height(), c.drawnHeight, 1e-6);
        EXPECT_NEAR(items.back().rect.width(), c.drawnHeight * c.width / c.height, 1e-6);
        EXPECT_LE(items.back().rect.bottom(), Mm(20) + area + 1e-6);
        if (c.page > 0) {
            EXPECT_EQ(Texts(laid->pages[0]).back()->text, "x");
        }
    }
}

TEST(ReportLayout, LinesThatBelongTogetherAreNotSplitOverAPageBreak)
{
    const char* equation = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";
    const QByteArray end = Lines({"@f;"}) + Line("end");
    const QByteArray table = Lines({"@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;"
                                    "VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                                    "Column=1;10;Switch=4;", "4;", "r1@c;", "4;", "r2@c;", "4;", "r3@c;", "4;", "r4@c;",
                                    "4;", "r5@c;", "@Chart_End;"});
    // 48 lines fill a page: a filler of n lines and an empty line leave room for 47 - n.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* first;  // the first text of the second page
    } cases[] = {
        {"a block of three lines with room for two goes on whole", Filler(45) + Line("") + Block("b", 3) + end, "b1"},
        {"a block of six lines with room for five goes on whole", Filler(42) + Line("") + Block("b", 6) + end, "b1"},
        {"a longer block keeps two lines at a page's foot", Filler(46) + Line("") + Block("b", 10) + Line("") + Filler(9) + end,
         "b1"},
        {"and two at the next page's head", Filler(38) + Line("") + Block("b", 10) + Line("") + Filler(9) + end, "b9"},
        {"and three where they end what comes before a page feed", Filler(38) + Line("") + Block("b", 10) + end, "b8"},
        {"a verdict stays with its equation and the equation with its lead-in",
         Filler(45) + Line("") + Line("lead") + Lines({equation, "ｙ ＝ １", "@equation_End"}) + Line("verdict") + end,
         "lead"},
        {"two lines do not stand alone on the last page before a page feed",
         Filler(44) + Line("") + Block("a", 2) + Line("") + Block("c", 2) + end, "a1"},
        {"nor two rows of a table", Filler(43) + Line("") + table + end, "r3"},
        {"a heading and the line after it go on together", Filler(45) + Line("") + Lines({kHeading}) + Block("h", 3) + end,
         "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto laid = Layout(c.bytes);
        ASSERT_EQ(laid->pages.size(), 3u);
        EXPECT_EQ(Texts(laid->pages[1])[0]->text, c.first);
        EXPECT_EQ(Texts(laid->pages[2])[0]->text, "end");
        EXPECT_TRUE(laid->pages[1].overflow);
        EXPECT_FALSE(laid->pages[2].overflow);
    }
}

TEST(ReportLayout, ANumberedSubHeadingGoesOnWithItsLeadInEquationAndVerdict)
{
    const char* equation = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";
    // 48 lines fill a page: 43 lines and an empty line leave the line below free for the line
    // tried, and an empty line, a lead-in, an equation and a verdict do not fit after it.
    const struct {
        const char* name;
        const char* line;  // as the report writes it (CP932)
        const char* text;  // as the page shows it (UTF-8)
        bool heads;        // it goes on with what it heads
    } cases[] = {
        {"a sub-heading", "（２）許容圧縮応力度", u8"（２）許容圧縮応力度", true},
        {"behind blanks, two digits", "　 （１２）断面の決定", u8"　 （１２）断面の決定", true},
        {"a title of 20 characters", "（１）あいうえおかきくけこさしすせそたちつてと",
         u8"（１）あいうえおかきくけこさしすせそたちつてと", true},
        {"a title of 21 characters is a sentence", "（１）あいうえおかきくけこさしすせそたちつてとな",
         u8"（１）あいうえおかきくけこさしすせそたちつてとな", false},
        {"a value", "（１）荷重強度 ＝ 3.0", u8"（１）荷重強度 ＝ 3.0", false},
        {"a sentence", "（１）荷重強度を次に示す。", u8"（１）荷重強度を次に示す。", false},
        {"no title", "（１）", u8"（１）", false},
        {"no number", "（）荷重強度", u8"（）荷重強度", false},
        {"a half-width digit", "（1）荷重強度", u8"（1）荷重強度", true},
        {"half-width brackets", "(1)荷重強度", u8"(1)荷重強度", true},
        {"half-width brackets, full-width digit, a blank", "(２) 継手ボルトの検討", u8"(２) 継手ボルトの検討", true},
        {"a bracket not first", "荷重（１）強度", u8"荷重（１）強度", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto laid = Layout(Filler(43) + Line("") + Line(c.line) + Line("") + Line("lead") +
                           Lines({equation, "ｙ ＝ １", "@equation_End"}) + Line("verdict") + Lines({"@f;"}) + Line("end"));
        ASSERT_EQ(laid->pages.size(), 3u);
        EXPECT_EQ(PageOf(*laid, U(c.text)), c.heads ? 1 : 0);
        EXPECT_EQ(Texts(laid->pages[1])[0]->text, c.heads ? U(c.text) : QString("lead"));
        EXPECT_EQ(PageOf(*laid, "verdict"), 1);
    }
}

TEST(ReportLayout, WhatANumberedSubHeadingKeepsStillBreaksWhereItIsLongerThanAPageOrAFeedFollows)
{
    const char* begin = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";
    QByteArray run;  // equations that follow each other, more than a page holds
    for (int i = 1; i <= 60; ++i) run += Lines({begin, ("ｙ ＝ " + std::to_string(i)).c_str(), "@equation_End"});
    // The sub-heading and the run begin where they stand, as far as the page has room for an
    // equation below the sub-heading; the run fills that page and goes on. After 46 lines there
    // is none: the sub-heading goes on with the run.
    const double bottom = Mm(297 - 20);
    const struct {
        int lines;
        int page;           // of the sub-heading
        const char* next;   // the first text of the page after it (UTF-8)
    } cases[] = {{43, 0, u8"ｙ ＝ 3"}, {45, 1, u8"ｙ ＝ 47"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        auto laid = Layout(Filler(c.lines) + Line("") + Line("（１）荷重強度") + Line("") + run);
        ASSERT_EQ(laid->pages.size(), 3u);
        EXPECT_EQ(PageOf(*laid, U(u8"（１）荷重強度")), c.page);
        EXPECT_NE(Texts(laid->pages[c.page]).back()->text, U(u8"（１）荷重強度"));
        EXPECT_EQ(Texts(laid->pages[c.page + 1])[0]->text, U(c.next));
        EXPECT_TRUE(laid->pages[1].overflow);
        EXPECT_TRUE(laid->pages[2].overflow);
        int equations = 0;
        for (const ReportPage& page : laid->pages)
            for (const PageItem* t : Texts(page)) equations += t->text.startsWith(U(u8"ｙ ＝ "));
        EXPECT_EQ(equations, 60);
        for (size_t p = 0; p < 3; ++p)
            for (const PageItem* t : Texts(laid->pages[p])) EXPECT_LE(t->from.y(), bottom) << t->text.toStdString();
        // The run fills the pages it goes on from.
        for (int p = c.page; p < 2; ++p) EXPECT_GT(Texts(laid->pages[p]).back()->from.y(), bottom - 30) << p;
    }

    // A page feed right after it ends its page there, as the report asks.
    auto laid = Layout(Filler(10) + Line("") + Line("（１）荷重強度") + Lines({"@f;"}) + Line("lead"));
    ASSERT_EQ(laid->pages.size(), 2u);
    EXPECT_EQ(PageOf(*laid, U(u8"（１）荷重強度")), 0);
    EXPECT_EQ(PageOf(*laid, "lead"), 1);
}

namespace {

const char* const kEquation = "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=10;";

// The page of the first text that begins with `prefix`, -1 when there is none.
int PageStarting(const Laid& laid, const QString& prefix)
{
    for (size_t p = 0; p < laid.pages.size(); ++p)
        for (const PageItem* t : Texts(laid.pages[p]))
            if (t->text.startsWith(prefix)) return static_cast<int>(p);
    return -1;
}

}  // namespace

TEST(ReportLayout, LinesThatHeadWhatFollowsGoOnAsAChainWithTheFigureTheyLeadInto)
{
    testing_support::TempFolder folder;
    // 100 × 100 units at Width 20: about 200 points high, no lettering to grow for.
    testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(100, 100, 0));
    const QByteArray chain =
        Lines({kHeading}) + Line("") + Line("施工ステップ 4　施工名称：第4段階") + Line("") + Line("2段目 深度 4.500 m") +
        Line("") + Line("(２) 継手ボルトの検討") + Line("") + Line("ラーメンの基本寸法を下図のように符号する。") + Line("") +
        Lines({"@Grap=f.dxf;Width=20;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"}) + Block("after", 4);
    const char* const heads[] = {"H", u8"施工ステップ 4　施工名称：第4段階", u8"2段目 深度 4.500 m", u8"(２) 継手ボルトの検討",
                                 u8"ラーメンの基本寸法を下図のように符号する。"};
    // Ten lines and the figure take some 350 points: after 24 lines and an empty one they fit,
    // after more the page breaks at any of them but for the chain.
    for (int lines = 20; lines <= 47; ++lines) {
        SCOPED_TRACE(lines);
        auto laid = Layout(Filler(lines) + Line("") + chain, QString::fromUtf8(folder.Path().Bytes().c_str()));
        int figure = -1;
        for (size_t p = 0; p < laid->pages.size(); ++p)
            for (const PageItem& i : laid->pages[p].items)
                if (i.kind == PageItem::Figure) figure = static_cast<int>(p);
        EXPECT_EQ(figure, lines <= 24 ? 0 : 1);
        for (const char* head : heads) EXPECT_EQ(PageOf(*laid, U(head)), figure) << head;
        if (figure == 1) {
            EXPECT_EQ(Texts(laid->pages[0]).back()->text, "x");
        }
    }
}

TEST(ReportLayout, AVerdictStaysOnThePageOfItsComparisonWithTheSymbolListBetween)
{
    const struct {
        const char* line;  // the line after the symbol list (CP932)
        const char* text;  // as the page shows it (UTF-8)
        bool verdict;
    } cases[] = {
        {"よって危険である。", u8"よって危険である。", true},
        {"よって切梁等の支保部材の検討が必要となる。", u8"よって切梁等の支保部材の検討が必要となる。", true},
        {"　よって安全である。", u8"　よって安全である。", true},
        {"以上によって安全である。", u8"以上によって安全である。", false},
        {"従って補強材は", u8"従って補強材は", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int apart = 0;
        // A lead-in, the comparison, an empty line, four lines of symbols and the line: nine
        // lines, that go on whole where they do not fit.
        for (int lines = 30; lines <= 46; ++lines) {
            auto laid = Layout(Filler(lines) + Line("") + Line("lead") + Lines({kEquation, "ｙ ＝ ２ ＞ １", "@equation_End"}) +
                               Line("") + Block("s", 4) + Line(c.line) + Line("") + Filler(6) + Lines({"@f;"}) + Line("end"));
            const int comparison = PageStarting(*laid, U(u8"ｙ ＝ ２"));
            const int line = PageOf(*laid, U(c.text));
            ASSERT_GE(comparison, 0);
            if (c.verdict) {
                EXPECT_EQ(PageOf(*laid, "s1"), comparison) << lines;
                EXPECT_EQ(PageOf(*laid, "lead"), comparison) << lines;
            }
            apart += line != comparison;
        }
        // A line that merely holds the word goes with its block of lines, which may stand apart.
        if (c.verdict) {
            EXPECT_EQ(apart, 0);
        } else {
            EXPECT_GT(apart, 0);
        }
    }
    // The symbols set as an equation of their own between the comparison and the verdict, as the
    // strut check writes its "Ａ：鋼材の断面積": the verdict goes with the comparison, not with
    // the symbols alone.
    for (int lines = 30; lines <= 46; ++lines) {
        auto laid = Layout(Filler(lines) + Line("") + Line("lead") + Lines({kEquation, "ｙ ＝ ２ ＞ １", "@equation_End"}) +
                           Line("") + Lines({kEquation, " Ａ　：鋼材の断面積      9.143", "@equation_End"}) +
                           Line("よって危険である。") + Line("") + Filler(6) + Lines({"@f;"}) + Line("end"));
        const int comparison = PageStarting(*laid, U(u8"ｙ ＝ ２"));
        ASSERT_GE(comparison, 0);
        EXPECT_EQ(PageOf(*laid, U(u8"よって危険である。")), comparison) << lines;
        EXPECT_EQ(PageOf(*laid, "lead"), comparison) << lines;
    }
}

TEST(ReportLayout, AChainTallerThanAPageBreaksAtTheLastPointThatLeavesNoLeadInAtTheFoot)
{
    // A sub-heading, then lead-ins and equations by turns: each lead-in is bound to its
    // equation, and each equation to the line right after it, over two pages and more.
    QByteArray run = Line("（１）荷重強度") + Line("");
    for (int i = 1; i <= 40; ++i)
        run += Line(("lead " + std::to_string(i)).c_str()) + Lines({kEquation, ("ｙ ＝ " + std::to_string(i)).c_str(), "@equation_End"});
    const double bottom = Mm(297 - 20);
    for (int lines : {0, 9, 10, 30, 45, 46}) {
        SCOPED_TRACE(lines);
        auto laid = Layout(Filler(lines) + Line("") + run + Line("") + Filler(3));
        int equations = 0;
        for (size_t p = 0; p < laid->pages.size(); ++p) {
            const auto texts = Texts(laid->pages[p]);
            for (const PageItem* t : texts) equations += t->text.startsWith(U(u8"ｙ ＝ "));
            if (p + 1 == laid->pages.size()) continue;
            ASSERT_FALSE(texts.empty()) << p;
            // No page but the last ends with the sub-heading or a lead-in; one that the chain
            // goes on from ends as low as a lead-in and its equation would not fit below it.
            const QString last = texts.back()->text;
            EXPECT_TRUE(last == "x" || last.startsWith(U(u8"ｙ ＝ "))) << p << ": " << last.toStdString();
            if (last.startsWith(U(u8"ｙ ＝ ")) && Texts(laid->pages[p + 1]).front()->text.startsWith("lead")) {
                EXPECT_GT(texts.back()->from.y(), bottom - 2 * 15 - 10) << p;
            }
        }
        EXPECT_EQ(equations, 40);
    }
}

TEST(ReportLayout, NoPageIsLeftEmpty)
{
    // A figure a page high (its text would otherwise stand too small) behind the lines of its
    // step, after a page feed and empty lines: it is set smaller to share the page the feed
    // began with them, which neither stays empty nor holds the lines alone. Feeds that follow
    // each other, or one after a page that filled up, add no page either.
    testing_support::TempFolder folder;
    testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(20, 200, 0.5));
    const QByteArray step = Line("施工ステップ 4") + Line("施工深度 12.000 m") + Line("施工名称：第4次掘削") +
                            Lines({"@Grap=f.dxf;Width=20;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"});
    const QByteArray feed = Lines({"@f;"});
    struct Case {
        std::string name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    for (int lines : {1, 20, 48})
        for (int empty = 0; empty <= 3; ++empty) {
            QByteArray bytes = Filler(lines) + feed;
            for (int i = 0; i < empty; ++i) bytes += Line("");
            cases.push_back({std::to_string(lines) + " lines, a feed and " + std::to_string(empty) + " empty lines",
                             bytes + step + Line("") + Filler(3)});
        }
    cases.push_back({"two feeds", Line("a") + feed + feed + Line("b")});
    cases.push_back({"three feeds and an empty line", Line("a") + feed + feed + Line("") + feed + Line("b")});
    cases.push_back({"a feed after a full page", Filler(48) + feed + Line("b")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto laid = Layout(c.bytes, QString::fromUtf8(folder.Path().Bytes().c_str()));
        for (size_t p = 0; p < laid->pages.size(); ++p) {
            bool shows = false;
            for (const PageItem& i : laid->pages[p].items) shows = shows || i.kind == PageItem::Text || i.kind == PageItem::Figure;
            EXPECT_TRUE(shows) << "page " << p << " of " << laid->pages.size();
        }
        const int figure = [&] {
            for (size_t p = 0; p < laid->pages.size(); ++p)
                for (const PageItem& i : laid->pages[p].items)
                    if (i.kind == PageItem::Figure) return static_cast<int>(p);
            return -1;
        }();
        if (figure < 0) continue;
        EXPECT_EQ(PageOf(*laid, U(u8"施工ステップ 4")), 1);
        EXPECT_EQ(PageOf(*laid, U(u8"施工名称：第4次掘削")), 1);
        EXPECT_EQ(figure, 1);
        const PageItem& drawn = laid->pages[1].items.back();
        ASSERT_EQ(drawn.kind, PageItem::Figure);
        const double area = Mm(297 - 40);
        EXPECT_LE(drawn.rect.bottom(), Mm(20) + area + 1e-6);
        EXPECT_GT(drawn.rect.height(), CReportLayout::kFigureShare * area);
    }
}

TEST(ReportLayout, ATablesHeadNeverEndsAPageWithoutItsFirstRowOfValues)
{
    // Heads of titles and units over rows of values, as the report's tables have them: whatever
    // room the lines before leave, the head's first row and the first row of values share a page.
    const struct {
        const char* name;
        std::vector<const char*> head;  // the cell lines of the head (CP932)
        const char* top;                // a text of its first row, as the page shows it
    } cases[] = {
        {"two rows", {"名称@c;サイズ@c;数量@c;", ";(mm)@c;;"}, u8"名称"},
        {"three rows", {";側圧@c;係数@c;", ";ｐ@_{h}@c;Ｒ@_{max}@c;", ";kN/m@^{2}@c;;"}, u8"側圧"},
        {"three rows joined by a span", {"No@c/3;深度@c;幅@c;", ";(m)@c;;", ";;(mm)@c;"}, "No"},
        // The depths of the steps in the head count as values: the head goes on with two
        // blocks of rows as every table does.
        {"a number in the head", {"No@c/2;深度@c;ｽﾃｯﾌﾟ1@c;", ";(m)@c; 3.000@c;"}, "No"},
    };
    for (const auto& c : cases) {
        QByteArray table = Lines({"@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;"
                                  "VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                                  "Column=3;10;10;10;Switch=4;"});
        for (const char* row : c.head) table += Lines({"4;", row});
        for (int v = 1; v <= 8; ++v)
            table += Lines({"4;", (" " + std::to_string(v) + "@c;v" + std::to_string(v) + "@c;-0.5@c;").c_str()});
        table += Lines({"@Chart_End;"});
        for (int lines = 30; lines <= 47; ++lines) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(lines) + " lines before");
            auto laid = Layout(Filler(lines) + Line("") + Line("lead") + table + Line("") + Filler(10) + Lines({"@f;"}) +
                               Line("end"));
            const int head = PageOf(*laid, U(c.top));
            ASSERT_GE(head, 0);
            EXPECT_EQ(PageOf(*laid, "v1"), head);
            EXPECT_EQ(PageOf(*laid, "lead"), head);
            // The rest goes on at the next page's head, if it does not fit.
            const int last = PageOf(*laid, "v8");
            EXPECT_TRUE(last == head || last == head + 1) << last;
        }
    }
}

TEST(ReportLayout, AFigureAPageHighIsSetSmallerToStayWithWhatLeadsIntoIt)
{
    // What goes on with a figure whose lettering asks for a whole page: it is set smaller on the
    // page they begin, and no line that heads or leads into it stands alone at a page's foot.
    testing_support::TempFolder folder;
    testing_support::WriteFileBytes(folder.File("f.dxf"), FigureBytes(20, 200, 0.5));
    const QByteArray figure = Lines({"@Grap=f.dxf;Width=20;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"});
    const struct {
        const char* name;
        QByteArray lead;
        const char* first;  // its first line that goes on with the figure (UTF-8)
    } cases[] = {
        {"a step's lines", Line("施工ステップ 4") + Line("施工深度 12.000 m") + Line(""), u8"施工ステップ 4"},
        // Alone, a short block stays whole; behind the filler it is the end of a longer one,
        // which keeps two lines together.
        {"a paragraph whose last line leads into it", Block("p", 4) + Line(""), "p3"},
        {"a heading, a sub-heading and a lead-in", Lines({kHeading}) + Line("（１）荷重強度") + Line("lead"), "H"},
    };
    for (const auto& c : cases)
        for (int lines : {0, 20, 40}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(lines) + " lines before");
            auto laid = Layout(Filler(lines) + c.lead + figure + Line("") + Filler(3),
                               QString::fromUtf8(folder.Path().Bytes().c_str()));
            const int page = PageOf(*laid, U(c.first));
            const PageItem* drawn = nullptr;
            if (page >= 0)
                for (const PageItem& i : laid->pages[page].items)
                    if (i.kind == PageItem::Figure) drawn = &i;
            if (!drawn) {
                ADD_FAILURE() << "the figure is not on the page of " << c.first << " (" << page << ")";
                continue;
            }
            const double area = Mm(297 - 40);
            EXPECT_LE(drawn->rect.bottom(), Mm(20) + area + 1e-6);
            EXPECT_GT(drawn->rect.height(), CReportLayout::kFigureShare * area);
            EXPECT_EQ(page, lines == 0 ? 0 : 1);
        }
}
