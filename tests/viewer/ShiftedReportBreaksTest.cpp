// Where a user's project puts the page breaks of its report: every fixture report laid out again
// with its body shifted down by k empty lines after each of its own page feeds (k = 0..40), so
// that its breaks fall at every place a longer or shorter project would put them. No page may end
// with a line that heads or leads into what follows, and no verdict may stand on another page
// than its comparison. Which lines head, lead or judge is read from the markup here, not asked of
// the viewer; the copies are laid out in the process (the layout, not the PDF writer).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdio>
#include <map>

#include "tests/support/TestSupport.h"
#include "tests/viewer/FixtureReports.h"
#include "tests/viewer/MarkupReading.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/FigureCache.h"
#include "viewer/MarkupParser.h"
#include "viewer/ReportLayout.h"
#include "viewer/ReportSettings.h"

using viewer_test::Path;
using viewer_test::U;
using namespace markup_reading;

namespace {

constexpr int kMostShift = 40;

// An empty line as the writer writes it.
const char* const kEmptyLine = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=";

// The report with `k` empty lines after every page feed of its body (after the contents), none
// before a record that begins a page of its own: its records, as the viewer reads them, with the
// empty line's record (as the writer writes one) put in. Reading the report once keeps the sweep
// quick.
MarkupDocument Shifted(const MarkupDocument& report, const MarkupRecord& empty, int k)
{
    const auto& records = report.records;
    size_t body = 0;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].kind == MarkupRecord::Contents || records[i].kind == MarkupRecord::TitlePageEnd) body = i + 1;
    MarkupDocument shifted = report;
    shifted.records.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        shifted.records.push_back(records[i]);
        if (i < body || records[i].kind != MarkupRecord::PageFeed || i + 1 == records.size()) continue;
        const MarkupRecord::Kind next = records[i + 1].kind;
        if (next == MarkupRecord::Contents || next == MarkupRecord::TitlePageBegin) continue;
        shifted.records.insert(shifted.records.end(), static_cast<size_t>(k), empty);
    }
    return shifted;
}

// A page break before record `at` leaves a heading line at the foot or parts a verdict from its
// comparison.
bool Bound(const MarkupDocument& document, const Reading& reading, size_t at)
{
    size_t k = at;
    while (k > 0 && Blank(document.records[k - 1])) --k;
    if (k > 0 && !reading.heads[k - 1].isEmpty()) return true;
    for (size_t v = at; v < document.records.size() && v < at + 64; ++v)
        if (reading.comparison[v] != SIZE_MAX && reading.comparison[v] < at) return true;
    return false;
}

QString Shown(const MarkupRecord& r) { return r.text.trimmed().left(40); }

struct Faults {
    int count = 0;
    QStringList shown;  // the first few
    void Add(const QString& what)
    {
        if (++count <= 12) shown << what;
    }
};

// Checks one layout of the shifted report; the body's pages it took.
int Check(const MarkupDocument& document, const Reading& reading, const std::vector<ReportPage>& pages, int k,
          Faults& faults)
{
    const size_t none = SIZE_MAX;
    std::vector<size_t> first(pages.size(), none), last(pages.size(), none);
    std::vector<int> pageOf(document.records.size(), -1);
    for (size_t p = 0; p < pages.size(); ++p)
        for (const PageItem& item : pages[p].items) {
            if (item.record == none) continue;
            if (first[p] == none || item.record < first[p]) first[p] = item.record;
            if (last[p] == none || item.record > last[p]) last[p] = item.record;
            if (pageOf[item.record] < 0) pageOf[item.record] = static_cast<int>(p);
        }
    int body = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].number == 0 || last[p] == none) continue;
        ++body;
        if (p + 1 == pages.size() || reading.heads[last[p]].isEmpty()) continue;
        // The report's own page feed ends the page there.
        bool fed = false;
        for (size_t i = last[p] + 1; i < document.records.size() && (first[p + 1] == none || i < first[p + 1]); ++i)
            fed = fed || Feed(document.records[i]);
        if (fed) continue;
        // A chain taller than a page leaves no other point to break at.
        bool chain = true;
        for (size_t at = first[p] + 1; at <= last[p] && chain; ++at) chain = Bound(document, reading, at);
        if (chain) continue;
        faults.Add(QString("k=%1, page %2 ends with a %3: %4").arg(k).arg(pages[p].number).arg(reading.heads[last[p]],
                                                                                             Shown(document.records[last[p]])));
    }
    for (size_t v = 0; v < document.records.size(); ++v) {
        const size_t c = reading.comparison[v];
        if (c == none || pageOf[v] < 0 || pageOf[c] < 0 || pageOf[v] == pageOf[c]) continue;
        faults.Add(QString("k=%1, page %2: \"%3\" apart from its comparison on page %4")
                       .arg(k)
                       .arg(pages[static_cast<size_t>(pageOf[v])].number)
                       .arg(Shown(document.records[v]))
                       .arg(pages[static_cast<size_t>(pageOf[c])].number));
    }
    return body;
}

}  // namespace

// One fixture a test, so that the sweeps run side by side.
class ShiftedReportBreaks : public testing::TestWithParam<QString> {};

TEST_P(ShiftedReportBreaks, NoPageEndsWithAHeadingLineAndNoVerdictLeavesItsComparison)
{
    testing_support::TempFolder folder;
    QStringList failures;
    QStringList reports = fixture_reports::Write(Path(folder.Path()), failures, {GetParam()});
    ASSERT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    ASSERT_EQ(reports.size(), 1);
    // Steps that each end in a verdict, as longer projects have them.
    if (GetParam() == "oval_beams.zkr") reports << fixture_reports::SeveralLevellingSteps(reports[0], 6);

    MarkupDocument emptyLine;
    ASSERT_TRUE(CMarkupParser::Parse(viewer_test::Lines({kEmptyLine}), emptyLine, nullptr));
    ASSERT_EQ(emptyLine.records.size(), 1u);
    for (const QString& report : reports) {
        SCOPED_TRACE(report.toStdString());
        // Read and laid out as the viewer opens it.
        CReportSettings settings;
        const QString ini = CReportSettings::Locate(report, QString());
        if (!ini.isEmpty()) settings.Load(ini);
        MarkupDocument markup;
        QString error;
        ASSERT_TRUE(CMarkupParser::ParseFile(report, markup, &error, settings)) << error.toStdString();
        ASSERT_GT(markup.records.size(), 100u);
        CFigureCache figures;  // read once for every copy
        Faults faults;
        int pages = 0;
        for (int k = 0; k <= kMostShift; ++k) {
            const MarkupDocument document = Shifted(markup, emptyLine.records[0], k);
            const Reading reading = Read(document);
            // Every report has chapters, and lines leading into figures, tables and equations.
            if (k == 0) {
                std::map<QString, int> counts = reading.counts;
                EXPECT_GE(counts["title"], 5);
                EXPECT_GE(counts["lead-in"], 5);
            }
            CReportLayout layout(settings, figures, QFileInfo(report).path());
            layout.Run(document);
            pages += Check(document, reading, layout.Pages(), k, faults);
        }
        // The pages keeping takes, to compare with other versions of the layout.
        std::printf("%s: %d body pages over %d shifts\n", qPrintable(QFileInfo(report).fileName()), pages,
                    kMostShift + 1);
        EXPECT_EQ(faults.count, 0) << faults.shown.join("\n").toStdString();
    }
}

namespace {

std::string TestName(const testing::TestParamInfo<QString>& info)
{
    QString name = QFileInfo(info.param).fileName();
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = '_';
    return name.toStdString();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fixtures, ShiftedReportBreaks, testing::ValuesIn(fixture_reports::Names()), TestName);
// A long oval whose plate and struts fail on every step: a verdict after each comparison, with
// the symbols set as an equation between them.
INSTANTIATE_TEST_SUITE_P(Damaged, ShiftedReportBreaks,
                         testing::Values(QString("../damaged/project-oval-long-side-80.zkr")), TestName);
