// Where a user's project puts the page breaks of its report: a report laid out again with its
// body shifted down by k empty lines after each of its own page feeds (k = 0, 1, …), so that its
// breaks fall at every place a longer or shorter project would put them, and each layout checked
// as a reader meets the pages:
// - no page is empty, nor holds only lines that head what the next page shows;
// - no page ends with a line that heads or leads into what follows;
// - no verdict stands on another page than its comparison;
// - no table leaves its head at a page's foot without a row of values;
// - no figure is cut at the text area's edge, nor drawn a page high where others of its kind
//   are not.
// Which lines head, lead or judge is read from the markup here (MarkupReading.h), not asked of
// the viewer; the copies are laid out in the process (the layout, not the PDF writer). The
// viewer tests sweep a few shifts of the fixtures' reports; bench_report_breaks sweeps more.
#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace page_break_sweep {

struct Faults {
    int count = 0;
    std::map<QString, int> rules;  // faults of each rule
    QStringList shown;             // the first few
    void Add(const QString& rule, const QString& what);
};

struct Result {
    int layouts = 0;
    int pages = 0;                  // body pages over every shift
    int firstPages = 0;             // sheets of the report as written (k = 0)
    std::map<QString, int> counts;  // the records of each kind the report holds (k = 0)
    Faults faults;
};

// Lays the report (a path; its figures and settings beside it) out with 0..`most` empty lines
// after each page feed of its body and checks every layout. False when it cannot be read.
bool Sweep(const QString& report, int most, Result& result, QString* error);

}  // namespace page_break_sweep
