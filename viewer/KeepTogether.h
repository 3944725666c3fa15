// Which records of a report belong together on a page: how strongly a page break is held off
// at each record, and how many lines a stretch of records shows. The layout measures; this only
// reads records (their kinds as CLineClass gives them).
#pragma once

#include <cstddef>
#include <vector>

#include "viewer/MarkupRecord.h"

class CKeepTogether {
public:
    // A block of consecutive text lines up to this long is never split.
    static constexpr int kWholeBlock = 6;
    // A longer block keeps at least this many lines on each side of a break.
    static constexpr int kBlockEnd = 2;
    // No page the layout breaks holds fewer lines than this (unless it holds nothing else).
    static constexpr int kFewestLines = 3;

    // What holds a page break off right before a record, weakest first. Records bound by
    // anything but Free go to a page together as far as a page holds them; where it does not,
    // the page breaks at the last point it can that is not Head, rather Keep than Whole.
    enum Bond {
        Free,   // nothing: a page may break here
        Keep,   // within a block of lines, or between an equation and the line right after it
        Whole,  // within a block of equations that follow each other
        Head,   // after a line that heads or leads into what follows (across empty lines), or
                // between a verdict and its comparison (the equations it concludes)
    };

    explicit CKeepTogether(const MarkupDocument& document);

    // What holds a page break off right before record `at`; Free before the first record,
    // past the end and at a page feed or a record that begins a page of its own.
    Bond At(size_t at) const { return at < m_bonds.size() ? m_bonds[at] : Free; }

    // A record that begins a page of its own (a page feed, the contents, a title page): what
    // comes before it is laid out up to there.
    static bool BeginsPage(const MarkupRecord& record);
    // The first record from `at` on that begins a page of its own, or the end of the report.
    static size_t StretchEnd(const MarkupDocument& document, size_t at);
    // The lines records [from, to) show, counted up to `most`: text lines, equation lines and
    // table rows; a figure counts as `most`.
    static int LinesIn(const MarkupDocument& document, size_t from, size_t to, int most);

private:
    std::vector<Bond> m_bonds;
};
