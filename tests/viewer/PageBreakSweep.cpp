#include "tests/viewer/PageBreakSweep.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "tests/viewer/MarkupReading.h"
#include "viewer/FigureCache.h"
#include "viewer/MarkupParser.h"
#include "viewer/ReportLayout.h"
#include "viewer/ReportSettings.h"

using namespace markup_reading;
using page_break_sweep::Faults;

namespace {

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


// A table cell's text reads as a number: a row holding one is a row of values, not of the header.
bool Number(const QString& text)
{
    const QString t = text.trimmed();
    int i = t.startsWith('-') ? 1 : 0;
    return i < t.size() && t[i].isDigit();
}

// The family a figure belongs to: its file name without the step and level numbers
// ("Tatebarizu3.dxf", "ZuHaraokosi2-1.dxf").
QString Family(const QString& file)
{
    QString name = QFileInfo(file).completeBaseName();
    while (!name.isEmpty() && (name.back().isDigit() || name.back() == '-')) name.chop(1);
    return name;
}

// Checks one layout of the shifted report; the body's pages it took.
int Check(const MarkupDocument& document, const Reading& reading, const std::vector<ReportPage>& pages, int k,
          const CReportSettings& settings, Faults& faults)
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
        faults.Add("heading at a foot", QString("k=%1, page %2 ends with a %3: %4").arg(k).arg(pages[p].number).arg(reading.heads[last[p]],
                                                                                             Shown(document.records[last[p]])));
    }
    // No page is empty, nor holds only lines that head what the next page shows.
    for (size_t p = 0; p < pages.size(); ++p) {
        if (last[p] == none) {
            faults.Add("empty page", QString("k=%1, page %2 (sheet %3) is empty").arg(k).arg(pages[p].number).arg(p + 1));
            continue;
        }
        if (p + 1 == pages.size() || pages[p].titlePage) continue;
        bool heads = true;
        for (const PageItem& item : pages[p].items)
            heads = heads && (item.record == none || !reading.heads[item.record].isEmpty());
        if (heads)
            faults.Add("only headings", QString("k=%1, page %2 holds only headings: %3").arg(k).arg(pages[p].number).arg(Shown(document.records[first[p]])));
    }
    // No table leaves its header alone at a page's foot: the part on its first page holds a row
    // of values.
    for (size_t t = 0; t < document.records.size(); ++t) {
        const MarkupRecord& table = document.records[t];
        if (table.kind != MarkupRecord::Table || pageOf[t] < 0) continue;
        bool values = false;
        for (const auto& row : table.chart.rows)
            for (const ChartCell& cell : row) values = values || Number(cell.text);
        const auto& items = pages[static_cast<size_t>(pageOf[t])].items;
        if (!values || static_cast<size_t>(pageOf[t]) + 1 == pages.size()) continue;
        bool goesOn = false;
        for (const PageItem& item : pages[static_cast<size_t>(pageOf[t]) + 1].items) goesOn = goesOn || item.record == t;
        if (!goesOn) continue;
        // The cells' own texts, not the scripts set smaller within them.
        double size = 0;
        for (const PageItem& item : items)
            if (item.record == t && item.kind == PageItem::Text) size = std::max(size, item.face.size);
        bool shown = false;
        for (const PageItem& item : items)
            shown = shown || (item.record == t && item.kind == PageItem::Text && item.face.size > 0.9 * size && Number(item.text));
        if (!shown)
            faults.Add("table head at a foot", QString("k=%1, page %2 ends with a table's head: %3")
                           .arg(k)
                           .arg(pages[static_cast<size_t>(pageOf[t])].number)
                           .arg(table.chart.rows[0][0].text + " " + (table.chart.rows[0].size() > 1 ? table.chart.rows[0][1].text : QString())));
    }
    // No figure is cut at the text area's edge, nor drawn a page high where the others of its
    // kind are not.
    const double top = settings.marginTop * settings.PointsPerMm(), bottom = top + settings.TextHeightPt();
    std::map<QString, std::vector<std::pair<double, int>>> families;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const PageItem& item : pages[p].items) {
            if (item.kind != PageItem::Figure || item.record == none ||
                document.records[item.record].kind != MarkupRecord::Figure)
                continue;
            if (item.rect.top() < top - 0.5 || item.rect.bottom() > bottom + 0.5)
                faults.Add("figure cut", QString("k=%1, page %2: figure %3 is cut").arg(k).arg(pages[p].number).arg(item.label));
            families[Family(item.label)].push_back({item.rect.height(), pages[p].number});
        }
    for (const auto& [family, heights] : families) {
        double least = bottom;
        for (const auto& h : heights) least = std::min(least, h.first);
        for (const auto& h : heights)
            if (h.first > 0.9 * (bottom - top) && least < 0.7 * (bottom - top))
                faults.Add("figure a page high", QString("k=%1, page %2: a %3 figure a page high (%4 pt, the least %5 pt)")
                               .arg(k)
                               .arg(h.second)
                               .arg(family)
                               .arg(h.first, 0, 'f', 0)
                               .arg(least, 0, 'f', 0));
    }
    for (size_t v = 0; v < document.records.size(); ++v) {
        const size_t c = reading.comparison[v];
        if (c == none || pageOf[v] < 0 || pageOf[c] < 0 || pageOf[v] == pageOf[c]) continue;
        faults.Add("verdict apart", QString("k=%1, page %2: \"%3\" apart from its comparison on page %4")
                       .arg(k)
                       .arg(pages[static_cast<size_t>(pageOf[v])].number)
                       .arg(Shown(document.records[v]))
                       .arg(pages[static_cast<size_t>(pageOf[c])].number));
    }
    return body;
}

}  // namespace

void Faults::Add(const QString& rule, const QString& what)
{
    ++rules[rule];
    if (++count <= 12) shown << what;
}

bool page_break_sweep::Sweep(const QString& report, int most, Result& result, QString* error)
{
    MarkupDocument emptyLine;
    if (!CMarkupParser::Parse(QByteArray(kEmptyLine) + "\r\n", emptyLine, error) || emptyLine.records.size() != 1)
        return false;
    // Read and laid out as the viewer opens it.
    CReportSettings settings;
    const QString ini = CReportSettings::Locate(report, QString());
    if (!ini.isEmpty()) settings.Load(ini);
    MarkupDocument markup;
    if (!CMarkupParser::ParseFile(report, markup, error, settings)) return false;
    CFigureCache figures;  // read once for every copy
    for (int k = 0; k <= most; ++k) {
        const MarkupDocument document = Shifted(markup, emptyLine.records[0], k);
        const Reading reading = Read(document);
        CReportLayout layout(settings, figures, QFileInfo(report).path());
        layout.Run(document);
        if (k == 0) {
            result.counts = reading.counts;
            result.firstPages = static_cast<int>(layout.Pages().size());
        }
        result.pages += Check(document, reading, layout.Pages(), k, settings, result.faults);
        ++result.layouts;
    }
    return true;
}
