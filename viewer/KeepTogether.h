// Which records of a report belong together on a page: where the layout may not break a page,
// and how many lines a stretch of records shows. The layout measures; this only reads records.
#pragma once

#include <cstddef>

#include "viewer/MarkupRecord.h"

class CKeepTogether {
public:
    // A block of consecutive text lines up to this long is never split.
    static constexpr int kWholeBlock = 6;
    // A longer block keeps at least this many lines on each side of a break.
    static constexpr int kBlockEnd = 2;
    // No page the layout breaks holds fewer lines than this (unless it holds nothing else).
    static constexpr int kFewestLines = 3;

    // A line of text: a text record with text, or a line shown as it stands.
    static bool IsLine(const MarkupRecord& record);
    // An empty line.
    static bool IsBlank(const MarkupRecord& record);
    // A numbered sub-heading on a line of its own, "（２）許容圧縮応力度": after leading blanks a
    // number of full-width digits in full-width brackets, then a title of at most
    // kSubHeadingTitle characters that holds no "＝", "=" or "。" (a value or a sentence that
    // happens to start with a number is not one).
    static bool IsSubHeading(const MarkupRecord& record);
    static constexpr int kSubHeadingTitle = 20;
    // A record that begins a page of its own (a page feed, the contents, a title page): what
    // comes before it is laid out up to there.
    static bool BeginsPage(const MarkupRecord& record);

    // A page break right before record `at` would part what belongs together: a heading or a
    // numbered sub-heading from what follows it, a line from the figure, table or equation it
    // leads into, an equation block or the line right after it, a short block of lines, or the
    // first or last two lines of a longer one.
    static bool Joined(const MarkupDocument& document, size_t at);
    // The first record from `at` on that begins a page of its own, or the end of the report.
    static size_t StretchEnd(const MarkupDocument& document, size_t at);
    // The lines records [from, to) show, counted up to `most`: text lines, equation lines and
    // table rows; a figure counts as `most`.
    static int LinesIn(const MarkupDocument& document, size_t from, size_t to, int most);
};
