// Nothing of a real report lies beyond the text area: the chapter tests' golden reports and the
// report of every batch fixture (written by zelkora_batch), laid out item by item, and the
// fixture reports converted to PDF and read back word by word with `pdftotext -bbox`. Poppler
// drops what lies beyond the sheet, so the PDF check also finds every table cell's text.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

#include "tests/support/TestSupport.h"
#include "tests/viewer/MarkupReading.h"
#include "tests/viewer/TextAreaReports.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/InlineMarkup.h"
#include "viewer/KeepTogether.h"
#include "viewer/MarkupParser.h"
#include "viewer/ReportDocument.h"
#include "viewer/ReportLayout.h"

using viewer_test::Path;

namespace {

// Points a mark may stand out by rounding alone.
const double kTolerance = 0.01;

struct TextArea {
    double left, right;
};

TextArea AreaOf(const CReportSettings& s)
{
    return TextArea{s.marginLeft * s.PointsPerMm(), (s.pageWidth - s.marginRight) * s.PointsPerMm()};
}

// The horizontal extent of an item.
std::pair<double, double> Extent(const PageItem& item)
{
    switch (item.kind) {
    case PageItem::Text: return {item.from.x(), item.from.x() + item.advance};
    case PageItem::Line: return {std::min(item.from.x(), item.to.x()), std::max(item.from.x(), item.to.x())};
    case PageItem::Figure: return {item.rect.left(), item.rect.right()};
    }
    return {0, 0};
}

QString Describe(const PageItem& item)
{
    switch (item.kind) {
    case PageItem::Text: return "text \"" + item.text + "\"";
    case PageItem::Line: return "rule";
    case PageItem::Figure: return "figure " + item.label;
    }
    return QString();
}

// The items of a laid-out report outside the text area, one line each (at most a few).
std::string ItemsOutside(const CReportDocument& document)
{
    const TextArea area = AreaOf(document.Settings());
    std::string out;
    int count = 0;
    for (size_t p = 0; p < document.Pages().size(); ++p)
        for (const PageItem& item : document.Pages()[p].items) {
            const auto [from, to] = Extent(item);
            if (from >= area.left - kTolerance && to <= area.right + kTolerance) continue;
            if (++count <= 5)
                out += QString("sheet %1: %2 from %3 to %4 pt\n").arg(p + 1).arg(Describe(item)).arg(from).arg(to).toStdString();
        }
    if (count > 5) out += std::to_string(count - 5) + " more\n";
    return out;
}

// A text as it is compared with the PDF's: without blanks, and with the characters the fonts
// give back as others when poppler reads them ("～" as a wave dash, "･" as a middle dot).
QString Comparable(QString text)
{
    text.remove(QRegularExpression("\\s"));
    text.replace(QChar(0x301C), QChar(0xFF5E));
    text.replace(QChar(0x00B7), QChar(0xFF65));
    return text;
}

// A text as it is searched for in PdfPageTexts: as Comparable gives it, without full-width
// blanks (poppler may end a word at one).
QString Searchable(const QString& text) { return Comparable(text).remove(QChar(0x3000)); }

struct Word {
    int page;
    double left, right, bottom;
    QString text;
};

std::vector<Word> PdfWords(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << "pdftotext (poppler-utils, see scripts/packages.txt): "
                               << p.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression token(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = m.captured(4);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        words.push_back(Word{page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text});
    }
    return words;
}

// The PDF's text line by line, each line's words from left to right, the lines apart: poppler's
// own order takes a cell spanning two rows before the row's other cells.
QString PdfLines(std::vector<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.page != b.page ? a.page < b.page : a.bottom < b.bottom;
    });
    QString out;
    for (size_t i = 0; i < words.size();) {
        // The words whose foot lies within a point of the first one's.
        size_t end = i + 1;
        while (end < words.size() && words[end].page == words[i].page && words[end].bottom - words[i].bottom < 1.0) ++end;
        std::sort(words.begin() + i, words.begin() + end, [](const Word& a, const Word& b) { return a.left < b.left; });
        for (; i < end; ++i) out += Comparable(words[i].text);
        out += '\n';
    }
    return out;
}

// The PDF's text page by page, as PdfLines gives it, without full-width blanks.
QStringList PdfPageTexts(const std::vector<Word>& words)
{
    QStringList pages;
    for (const Word& w : words) {
        while (pages.size() < w.page) pages << QString();
    }
    for (qsizetype p = 0; p < pages.size(); ++p) {
        std::vector<Word> page;
        for (const Word& w : words)
            if (w.page == p + 1) page.push_back(w);
        pages[p] = Searchable(PdfLines(page));
    }
    return pages;
}

// The size in points of every text of a PDF, as poppler's pdftohtml reads it (to a third of a
// point), with the page (from 1) and the text.
struct PdfText {
    double size;
    int page;
    QString text;
};

std::vector<PdfText> PdfTextSizes(const QString& pdf)
{
    QProcess p;
    p.start("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "3", pdf});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << "pdftohtml (poppler-utils): " << p.readAllStandardError().toStdString();
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression token("<page number=\"(\\d+)\"|<fontspec id=\"(\\d+)\" size=\"(-?\\d+)\"|"
                                          "<text [^>]*font=\"(\\d+)\">(.*)</text>");
    std::map<QString, double> fonts;
    std::vector<PdfText> texts;
    int page = 0;
    for (auto it = token.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) page = m.captured(1).toInt();
        else if (!m.captured(2).isEmpty()) fonts[m.captured(2)] = m.captured(3).toDouble() / 3;
        else texts.push_back(PdfText{fonts[m.captured(4)], page, m.captured(5)});
    }
    return texts;
}

// The longest run of a line's markup tree, as Searchable gives it.
QString LongestRun(const std::vector<MarkupNode>& nodes)
{
    QString longest;
    for (const MarkupNode& n : nodes)
        if (n.kind == MarkupNode::Run && Searchable(n.text).size() > longest.size()) longest = Searchable(n.text);
    return longest;
}

// The texts of every table cell of a report as a reader finds them: the runs of the line and
// each subscript or superscript apart, as poppler reads a script as a word of its own.
QStringList CellTexts(const QString& report)
{
    MarkupDocument document;
    QString error;
    EXPECT_TRUE(CMarkupParser::ParseFile(report, document, &error)) << error.toStdString();
    static const QRegularExpression figure("^\\{@Grap=[^}]*\\}$");
    QStringList cells;
    for (const MarkupRecord& r : document.records) {
        if (r.kind != MarkupRecord::Table) continue;
        for (const auto& row : r.chart.rows)
            for (const ChartCell& c : row) {
                if (figure.match(c.text.trimmed()).hasMatch()) continue;
                QString line;
                for (const MarkupNode& node : CInlineMarkup::ParseText(c.text)) {
                    if (node.kind == MarkupNode::Run) {
                        line += node.text;
                        continue;
                    }
                    cells << Comparable(line) << Comparable(CInlineMarkup::PlainText(node.first));
                    line.clear();
                }
                cells << Comparable(line);
            }
    }
    cells.removeAll(QString());
    return cells;
}

class TextAreaTest : public testing::Test {
protected:
    // Written once for the whole ctest run by its set-up test, or here once for the suite.
    static void SetUpTestSuite()
    {
        const QByteArray written = qgetenv("ZELKORA_TEXT_AREA_REPORTS");
        if (!written.isEmpty()) {
            s_reports = TextAreaReports::Read(TextAreaReports::RunFolder(QString::fromLocal8Bit(written)));
            return;
        }
        s_folder = new testing_support::TempFolder;
        s_reports = TextAreaReports::Write(Path(s_folder->Path()));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_reports.failures.isEmpty()) << s_reports.failures.join("\n").toStdString();
        ASSERT_GE(s_reports.golden.size(), 40);
        ASSERT_EQ(s_reports.fixtures.size(), 11);  // five shapes in both unit systems, one of inputs only
        ASSERT_EQ(s_reports.derived.size(), 3);
    }

    // The report's PDF, made by `qorin --pdf` with the reports; empty when it is not there.
    static QString Pdf(const QString& report)
    {
        const QString pdf = TextAreaReports::PdfOf(report);
        const bool there = QFileInfo::exists(pdf);
        EXPECT_TRUE(there) << pdf.toStdString();
        return there ? pdf : QString();
    }

    static testing_support::TempFolder* s_folder;
    static TextAreaReports s_reports;
};

testing_support::TempFolder* TextAreaTest::s_folder = nullptr;
TextAreaReports TextAreaTest::s_reports;

}  // namespace

TEST_F(TextAreaTest, EveryItemOfEveryReportLiesInsideTheTextArea)
{
    for (const QString& report : s_reports.golden + s_reports.fixtures) {
        SCOPED_TRACE(report.toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.Open(report, QString(), &error)) << error.toStdString();
        EXPECT_TRUE(document.Problems().isEmpty()) << document.Problems().toStdString();
        EXPECT_EQ(ItemsOutside(document), "");
    }
}

TEST_F(TextAreaTest, OnNarrowerSheetsEveryRecordIsReadAndTheUnitLineEndsAtTheRightEdge)
{
    // The shape chapter writes its unit line 88 cells in (155 mm of the 10-point text): beyond
    // the text area of B5 and of A4 with 30 mm side margins, where it ends at the right edge.
    CReportSettings b5;
    b5.pageWidth = 182;
    b5.pageHeight = 257;
    CReportSettings a4;
    a4.marginLeft = a4.marginRight = 30;
    const QString unit = QString::fromUtf8(u8"単位(mm)");
    for (const CReportSettings& sheet : {b5, a4}) {
        const TextArea area = AreaOf(sheet);
        int units = 0;
        for (const QString& report : s_reports.golden + s_reports.fixtures) {
            SCOPED_TRACE(QString("%1 on %2 mm").arg(report).arg(sheet.pageWidth).toStdString());
            CReportDocument document;
            QString error;
            ASSERT_TRUE(document.OpenWith(report, sheet, &error)) << error.toStdString();
            EXPECT_TRUE(document.Problems().isEmpty()) << document.Problems().toStdString();
            EXPECT_EQ(ItemsOutside(document), "");
            for (const ReportPage& page : document.Pages())
                for (const PageItem& item : page.items) {
                    if (item.kind != PageItem::Text || item.text != unit) continue;
                    ++units;
                    EXPECT_NEAR(item.from.x() + item.advance, area.right, kTolerance);
                }
        }
        EXPECT_GT(units, 0);
    }
}

TEST_F(TextAreaTest, EveryWordOfTheFixtureReportsPdfLiesInsideAndEveryCellIsThere)
{
    for (const QString& report : s_reports.fixtures) {
        SCOPED_TRACE(report.toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.Open(report, QString(), &error)) << error.toStdString();
        const TextArea area = AreaOf(document.Settings());
        const QString pdf = Pdf(report);
        ASSERT_FALSE(pdf.isEmpty());

        const std::vector<Word> words = PdfWords(pdf);
        ASSERT_GT(words.size(), 1000u);
        int outside = 0;
        for (const Word& w : words) {
            // Glyph boxes come from the font's metrics: half a point of slack.
            if (w.left >= area.left - 0.5 && w.right <= area.right + 0.5) continue;
            if (++outside <= 5)
                ADD_FAILURE() << "page " << w.page << ": \"" << w.text.toStdString() << "\" from " << w.left << " to "
                              << w.right << " pt, the text area is " << area.left << " to " << area.right;
        }
        EXPECT_EQ(outside, 0);

        const QString lines = PdfLines(words);
        const QStringList cells = CellTexts(report);
        ASSERT_GT(cells.size(), 100);
        QStringList missing;
        for (const QString& cell : cells)
            if (!lines.contains(cell)) missing << cell;
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << cells.size() << " cells missing, among them: "
                                       << missing.mid(0, 10).join(" | ").toStdString();
    }
}

TEST_F(TextAreaTest, FigureLetteringStandsSixPointsAsFarAsTheTextAreaAndAPageAllow)
{
    for (const QString& report : s_reports.fixtures) {
        SCOPED_TRACE(report.toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.Open(report, QString(), &error)) << error.toStdString();
        const CReportSettings& s = document.Settings();
        const double areaWidth = (s.pageWidth - s.marginLeft - s.marginRight) * s.PointsPerMm();
        const double areaHeight = (s.pageHeight - s.marginTop - s.marginBottom) * s.PointsPerMm();
        int figures = 0;
        for (size_t p = 0; p < document.Pages().size(); ++p)
            for (const PageItem& item : document.Pages()[p].items) {
                if (item.kind != PageItem::Figure) continue;
                const double smallest = document.Figures().SmallestText(item.text);
                const QRectF extents = document.Figures().Extents(item.text);
                if (smallest <= 0 || extents.width() <= 0) continue;
                ++figures;
                // The drawing keeps its proportions in its box.
                const double lettering = smallest * std::min(item.rect.width() / extents.width(),
                                                             item.rect.height() / extents.height());
                const bool atLimit = item.rect.width() >= areaWidth - 0.01 || item.rect.height() >= areaHeight - 0.01;
                // One that shares its page with what stands above it grows only to the page's
                // foot: to 5 points at least, or nearly what a page of its own would give.
                const bool atFoot = item.rect.bottom() >= (s.pageHeight - s.marginBottom) * s.PointsPerMm() - 0.01;
                const double onAPage = smallest * std::min(areaWidth / extents.width(), areaHeight / extents.height());
                const double least = atLimit ? 4.0
                                     : atFoot ? std::min(CReportLayout::kFigureLeast, 0.95 * onAPage)
                                              : CReportLayout::kFigureText;
                EXPECT_GE(lettering, std::max(4.0, least) - 1e-6)
                    << "sheet " << p + 1 << ": " << item.label.toStdString() << " " << item.rect.width() << " pt wide";
            }
        EXPECT_GE(figures, 2);

        // On paper: nothing of the PDF smaller than 4 points.
        const QString pdf = Pdf(report);
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<PdfText> texts = PdfTextSizes(pdf);
        ASSERT_GT(texts.size(), 500u);
        int small = 0;
        for (const PdfText& t : texts)
            if (t.size < 4.0 - 1e-6 && ++small <= 5)
                ADD_FAILURE() << "page " << t.page << ": \"" << t.text.toStdString() << "\" at " << t.size << " pt";
        EXPECT_EQ(small, 0);
    }
}

TEST_F(TextAreaTest, NoEquationBlockIsSplitFromTheLineLeadingIntoIt)
{
    for (const QString& report : s_reports.fixtures) {
        SCOPED_TRACE(report.toStdString());
        MarkupDocument document;
        QString error;
        ASSERT_TRUE(CMarkupParser::ParseFile(report, document, &error)) << error.toStdString();
        const QString pdf = Pdf(report);
        ASSERT_FALSE(pdf.isEmpty());
        const QStringList pages = PdfPageTexts(PdfWords(pdf));
        // Walking through the report and the PDF together: each lead-in line, then on its page
        // the last line of its block (their longest runs: poppler reads a script as a line of
        // its own).
        qsizetype page = 0, at = 0;
        int blocks = 0;
        const auto& records = document.records;
        for (size_t i = 0; i + 1 < records.size(); ++i) {
            if (records[i].kind != MarkupRecord::Text || records[i].text.isEmpty() ||
                records[i + 1].kind != MarkupRecord::Equation)
                continue;
            size_t last = i + 1;
            while (last + 1 < records.size() && records[last + 1].kind == MarkupRecord::Equation) ++last;
            const QString lead = LongestRun(CInlineMarkup::ParseText(records[i].text));
            const QString run = LongestRun(CInlineMarkup::ParseFormula(records[last].formula.back()));
            for (; page < pages.size(); ++page, at = 0)
                if ((at = pages[page].indexOf(lead, at)) >= 0) break;
            ASSERT_LT(page, pages.size()) << "lead-in not found: " << lead.toStdString();
            at += lead.size();
            EXPECT_GE(pages[page].indexOf(run, at), 0)
                << "page " << page + 1 << ": \"" << lead.toStdString() << "\" without \"" << run.toStdString() << "\"";
            ++blocks;
        }
        EXPECT_GT(blocks, 5);
    }
}

namespace {

// The lines a page shows, its number left out: the texts at one baseline are one line, and a
// figure counts as many lines as a page must hold at least.
int BodyLines(const ReportPage& page)
{
    std::set<long> baselines;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Figure) return CKeepTogether::kFewestLines;
        if (item.kind != PageItem::Text || item.text.trimmed().isEmpty()) continue;
        if (page.number > 0 && item.text == QString("- %1 -").arg(page.number)) continue;
        baselines.insert(std::lround(item.from.y() * 10));
    }
    return static_cast<int>(baselines.size());
}

// The text of a page's last line, its number left out; empty where a figure ends the page.
QString LastLine(const ReportPage& page)
{
    double last = -1;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Text && !item.text.trimmed().isEmpty() &&
            !(page.number > 0 && item.text == QString("- %1 -").arg(page.number)))
            last = std::max(last, item.from.y());
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Figure && item.rect.bottom() > last) return QString();
    QString text;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Text && std::abs(item.from.y() - last) < 0.05) text += item.text;
    return text.trimmed();
}

}  // namespace

TEST_F(TextAreaTest, APageBreakKeepsHeadingsWithWhatFollowsAndLeavesNoPageOfOneOrTwoLines)
{
    const QString shape = QString::fromUtf8(u8"形状寸法");
    int figuresWithHeadings = 0, shapes = 0;
    for (const QString& report : s_reports.fixtures) {
        SCOPED_TRACE(report.toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.Open(report, QString(), &error)) << error.toStdString();
        MarkupDocument markup;
        ASSERT_TRUE(CMarkupParser::ParseFile(report, markup, &error)) << error.toStdString();
        const std::vector<ReportPage>& pages = document.Pages();

        // A page the layout began holds three lines or more, and so does the page before it.
        for (size_t p = 1; p < pages.size(); ++p) {
            if (!pages[p].overflow) continue;
            EXPECT_GE(BodyLines(pages[p - 1]), CKeepTogether::kFewestLines) << "sheet " << p;
            EXPECT_GE(BodyLines(pages[p]), CKeepTogether::kFewestLines) << "sheet " << p + 1;
        }
        // On paper: no page of the PDF holds only one or two lines besides its number.
        const QString pdf = Pdf(report);
        ASSERT_FALSE(pdf.isEmpty());
        static const QRegularExpression number("^-\\d+-$");
        std::vector<std::vector<Word>> pdfPages(pages.size());
        for (const Word& w : PdfWords(pdf)) {
            ASSERT_LE(static_cast<size_t>(w.page), pages.size());
            pdfPages[static_cast<size_t>(w.page - 1)].push_back(w);
        }
        for (size_t p = 0; p < pdfPages.size(); ++p) {
            QStringList lines = PdfLines(pdfPages[p]).split('\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString& line) { return number.match(line).hasMatch(); });
            EXPECT_GE(lines.size(), CKeepTogether::kFewestLines) << "page " << p + 1 << ": " << lines.join(" / ").toStdString();
        }

        // No page but the last ends with a heading; a heading and the lines after it stand on
        // the page of the figure they lead into.
        const std::vector<ContentsEntry>& headings = document.Contents();
        for (const ContentsEntry& h : headings) {
            if (h.page + 1 < static_cast<int>(pages.size())) {
                EXPECT_NE(LastLine(pages[static_cast<size_t>(h.page)]), h.text) << "sheet " << h.page + 1;
            }
        }
        std::map<QString, std::vector<int>> figurePages;  // by label, in the order of the pages
        for (size_t p = 0; p < pages.size(); ++p)
            for (const PageItem& item : pages[p].items)
                if (item.kind == PageItem::Figure) figurePages[item.label].push_back(static_cast<int>(p));
        std::map<QString, size_t> figuresSeen;
        size_t heading = 0;
        const ContentsEntry* leading = nullptr;  // the heading the records since lead into what follows
        int shapeHeadings = 0, shapesHere = 0;
        for (const ContentsEntry& h : headings) shapeHeadings += h.text == shape;
        for (const MarkupRecord& r : markup.records) {
            if (r.kind == MarkupRecord::Heading) {
                ASSERT_LT(heading, headings.size());
                leading = &headings[heading++];
            } else if (r.kind == MarkupRecord::Figure) {
                const std::vector<int>& on = figurePages[r.figure.file];
                const size_t nth = figuresSeen[r.figure.file]++;
                ASSERT_LT(nth, on.size()) << r.figure.file.toStdString();
                if (leading) {
                    EXPECT_EQ(on[nth], leading->page) << leading->text.toStdString() << " / " << r.figure.file.toStdString();
                    ++figuresWithHeadings;
                    shapesHere += leading->text == shape;
                }
                leading = nullptr;
            } else if (!markup_reading::TextLine(r) && !markup_reading::Blank(r)) {
                leading = nullptr;
            }
        }
        EXPECT_EQ(heading, headings.size());
        // "形状寸法" and its unit line on the page of the shape drawing.
        EXPECT_EQ(shapesHere, shapeHeadings);
        shapes += shapesHere;
    }
    EXPECT_GE(figuresWithHeadings, 20);
    EXPECT_GE(shapes, 10);
}

TEST_F(TextAreaTest, NoPageOfThePdfButTheLastEndsWithALineThatHeadsOrLeadsIntoWhatFollows)
{
    static const QRegularExpression number("^-\\d+-$");
    std::map<QString, int> counts;
    // The derived reports: one sub-heading falls at a page's foot where nothing keeps it.
    for (const QString& report : s_reports.fixtures + s_reports.derived) {
        SCOPED_TRACE(report.toStdString());
        MarkupDocument markup;
        QString error;
        ASSERT_TRUE(CMarkupParser::ParseFile(report, markup, &error)) << error.toStdString();
        // The lines that head or lead into what follows them, as the PDF shows them; read from
        // the markup here, not asked of the viewer. A line right before a page feed of the
        // report's own ends its page as the report asks.
        const markup_reading::Reading reading = markup_reading::Read(markup);
        if (reading.counts.count("verdict")) counts["verdict"] += reading.counts.at("verdict");
        std::set<QString> leading;
        const auto& records = markup.records;
        for (size_t i = 0; i < records.size(); ++i) {
            if (reading.heads[i].isEmpty()) continue;
            ++counts[reading.heads[i]];
            size_t next = i + 1;
            while (next < records.size() && markup_reading::Blank(records[next])) ++next;
            if (next < records.size() && markup_reading::Feed(records[next])) continue;
            leading.insert(Searchable(CInlineMarkup::PlainText(CInlineMarkup::ParseText(records[i].text))));
        }
        leading.erase(QString());
        const QString pdf = Pdf(report);
        ASSERT_FALSE(pdf.isEmpty());
        std::map<int, std::vector<Word>> pages;
        for (const Word& w : PdfWords(pdf)) pages[w.page].push_back(w);
        ASSERT_GT(pages.size(), 1u);
        for (auto it = pages.begin(); std::next(it) != pages.end(); ++it) {
            QStringList lines = PdfLines(it->second).split('\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString& line) { return number.match(line).hasMatch(); });
            if (lines.isEmpty()) continue;
            const QString last = Searchable(lines.back());
            EXPECT_EQ(leading.count(last), 0u) << "page " << it->first << " ends with " << last.toStdString();
        }
    }
    // Every fixture has headings and figures; those on vertical beams and with struts number
    // their checks, and go by construction steps and levels; the checks end in verdicts.
    EXPECT_GE(counts["title"], 100);
    EXPECT_GE(counts["lead-in"], 15);
    EXPECT_GE(counts["sub-heading"], 20);
    EXPECT_GE(counts["step"], 5);
    EXPECT_GE(counts["level"], 5);
    EXPECT_GE(counts["verdict"], 10);
}
