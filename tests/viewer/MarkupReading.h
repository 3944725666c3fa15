// The viewer tests' own reading of a report's markup: which records head or lead into what
// follows them, and which verdicts conclude a comparison. Read here from the records' kinds and
// texts, apart from the viewer's own classification, so that a fault in that shows.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <map>
#include <vector>

#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/MarkupRecord.h"

namespace markup_reading {

// What the markup says of each record, read here on its own: the lines that head or lead into
// what follows, and for a verdict the first record of its comparison.
struct Reading {
    std::vector<QString> heads;       // what the record heads as ("title", "step", ...); empty: nothing
    std::vector<size_t> comparison;   // SIZE_MAX: not a verdict that concludes a comparison
    std::map<QString, int> counts;    // records of each kind
};

inline bool Blank(const MarkupRecord& r)
{
    return r.kind == MarkupRecord::Blank || (r.kind == MarkupRecord::Text && r.text.isEmpty());
}

inline bool TextLine(const MarkupRecord& r)
{
    return (r.kind == MarkupRecord::Text && !r.text.isEmpty()) || r.kind == MarkupRecord::Plain;
}

inline bool Feed(const MarkupRecord& r)
{
    return r.kind == MarkupRecord::PageFeed || r.kind == MarkupRecord::Contents || r.kind == MarkupRecord::TitlePageBegin ||
           r.kind == MarkupRecord::TitlePageEnd;
}

inline Reading Read(const MarkupDocument& document)
{
    static const QRegularExpression subHeading(viewer_test::U(u8"^[ 　]*[(（][0-9０-９]+[)）][ 　]*[^＝=。 　][^＝=。]{0,19}$"));
    static const QRegularExpression step(viewer_test::U(u8"^[ 　]*施工ステップ[ 　]+[0-9０-９]"));
    static const QRegularExpression level(viewer_test::U(u8"^[ 　]*(?:[0-9０-９]+段目[ 　]*深度|施工深度[ 　]*[0-9０-９]|"
                                              u8"[0-9０-９]+[.．][ 　]*深度|[A-ZＡ-Ｚ][)）][ 　]*[^＝=。 　][^＝=。]{0,19}$)"));
    static const QRegularExpression verdict(viewer_test::U(u8"^[ 　]*よって"));
    static const QRegularExpression trailing(viewer_test::U(u8"[ 　]+$"));
    static const QRegularExpression order(viewer_test::U(u8"[＞＜≦≧<>≤≥]"));
    const auto& records = document.records;
    Reading reading;
    reading.heads.assign(records.size(), QString());
    reading.comparison.assign(records.size(), SIZE_MAX);
    for (size_t i = 0; i < records.size(); ++i) {
        const MarkupRecord& r = records[i];
        QString& head = reading.heads[i];
        const QString trimmed = QString(r.text).remove(trailing);
        if (r.kind == MarkupRecord::Heading) head = "title";
        else if (!TextLine(r)) continue;
        else if (subHeading.match(trimmed).hasMatch()) head = "sub-heading";
        else if (step.match(trimmed).hasMatch()) head = "step";
        else if (level.match(trimmed).hasMatch()) head = "level";
        else {
            size_t next = i + 1;
            while (next < records.size() && Blank(records[next])) ++next;
            if (next < records.size() &&
                (records[next].kind == MarkupRecord::Equation || records[next].kind == MarkupRecord::Table ||
                 records[next].kind == MarkupRecord::Figure))
                head = "lead-in";
        }
        if (!head.isEmpty()) ++reading.counts[head];
        if (!TextLine(r) || !verdict.match(trimmed).hasMatch()) continue;
        // Its comparison: the nearest equation before it that holds a sign of order (a list of
        // symbols set as an equation may stand between), else the nearest equations; not past a
        // heading, a sub-heading, a feed or another verdict.
        auto within = [&](size_t k) {
            return !Feed(records[k]) && reading.heads[k] != "title" && reading.heads[k] != "sub-heading" &&
                   !(TextLine(records[k]) && verdict.match(QString(records[k].text).remove(trailing)).hasMatch());
        };
        auto compares = [&](size_t k) {
            return records[k].kind == MarkupRecord::Equation && records[k].formula.join(' ').contains(order);
        };
        size_t k = i;
        while (k > 0 && within(k - 1) && !compares(k - 1)) --k;
        if (k == 0 || !compares(k - 1)) {
            k = i;
            while (k > 0 && within(k - 1) && records[k - 1].kind != MarkupRecord::Equation) --k;
        }
        if (k == 0 || records[k - 1].kind != MarkupRecord::Equation) continue;
        while (k > 1 && records[k - 2].kind == MarkupRecord::Equation) --k;
        reading.comparison[i] = k - 1;
        ++reading.counts["verdict"];
    }
    return reading;
}

}  // namespace markup_reading
