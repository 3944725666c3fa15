#include "viewer/KeepTogether.h"

#include <algorithm>

bool CKeepTogether::IsLine(const MarkupRecord& record)
{
    return (record.kind == MarkupRecord::Text && !record.text.isEmpty()) || record.kind == MarkupRecord::Plain;
}

bool CKeepTogether::IsBlank(const MarkupRecord& record)
{
    return record.kind == MarkupRecord::Blank || (record.kind == MarkupRecord::Text && record.text.isEmpty());
}

bool CKeepTogether::IsSubHeading(const MarkupRecord& record)
{
    if (!IsLine(record)) return false;
    // The text is held in Unicode: no trail byte of a double-byte character is ever taken for
    // a bracket or a digit.
    const QString& text = record.text;
    const qsizetype size = text.size();
    auto blank = [&](qsizetype i) { return text[i] == QChar(' ') || text[i] == QChar(0x3000); };
    qsizetype i = 0;
    while (i < size && blank(i)) ++i;
    if (i == size || text[i] != QChar(0xFF08)) return false;  // "（"
    const qsizetype digits = ++i;
    while (i < size && text[i].unicode() >= 0xFF10 && text[i].unicode() <= 0xFF19) ++i;  // "０"-"９"
    if (i == digits || i == size || text[i] != QChar(0xFF09)) return false;              // "）"
    ++i;
    qsizetype end = size;
    while (end > i && blank(end - 1)) --end;
    while (i < end && blank(i)) ++i;
    if (i == end || end - i > kSubHeadingTitle) return false;
    for (; i < end; ++i)
        if (text[i] == QChar(0xFF1D) || text[i] == QChar('=') || text[i] == QChar(0x3002)) return false;  // "＝", "。"
    return true;
}

bool CKeepTogether::BeginsPage(const MarkupRecord& record)
{
    return record.kind == MarkupRecord::PageFeed || record.kind == MarkupRecord::Contents ||
           record.kind == MarkupRecord::TitlePageBegin || record.kind == MarkupRecord::TitlePageEnd;
}

bool CKeepTogether::Joined(const MarkupDocument& document, size_t at)
{
    const auto& records = document.records;
    if (at == 0 || at >= records.size()) return false;
    const MarkupRecord& here = records[at];
    const MarkupRecord& before = records[at - 1];
    if (BeginsPage(here) || BeginsPage(before)) return false;

    // A heading, or a numbered sub-heading, keeps what follows it, across the empty lines between.
    size_t k = at;
    while (k > 0 && IsBlank(records[k - 1])) --k;
    if (k > 0 && (records[k - 1].kind == MarkupRecord::Heading || IsSubHeading(records[k - 1]))) return true;

    const bool figureLike = here.kind == MarkupRecord::Equation || here.kind == MarkupRecord::Figure ||
                            here.kind == MarkupRecord::Table;
    if (here.kind == MarkupRecord::Equation && before.kind == MarkupRecord::Equation) return true;
    if (figureLike && IsLine(before)) return true;                          // its lead-in
    if (IsLine(here) && before.kind == MarkupRecord::Equation) return true;  // a verdict
    if (!IsLine(here) || !IsLine(before)) return false;

    // Within a block of lines.
    size_t first = at, end = at + 1;
    while (first > 0 && IsLine(records[first - 1])) --first;
    while (end < records.size() && IsLine(records[end])) ++end;
    const size_t lines = end - first, index = at - first;
    return lines <= static_cast<size_t>(kWholeBlock) || index < static_cast<size_t>(kBlockEnd) ||
           lines - index < static_cast<size_t>(kBlockEnd);
}

size_t CKeepTogether::StretchEnd(const MarkupDocument& document, size_t at)
{
    while (at < document.records.size() && !BeginsPage(document.records[at])) ++at;
    return at;
}

int CKeepTogether::LinesIn(const MarkupDocument& document, size_t from, size_t to, int most)
{
    int lines = 0;
    for (size_t i = from; i < to && i < document.records.size() && lines < most; ++i) {
        const MarkupRecord& r = document.records[i];
        if (IsLine(r) || r.kind == MarkupRecord::Heading) lines += 1;
        else if (r.kind == MarkupRecord::Equation) lines += static_cast<int>(r.formula.size());
        else if (r.kind == MarkupRecord::Table) lines += static_cast<int>(r.chart.rows.size());
        else if (r.kind == MarkupRecord::Figure) lines = most;
    }
    return std::min(lines, most);
}
