#include "viewer/KeepTogether.h"

#include <algorithm>

#include "viewer/LineClass.h"

CKeepTogether::CKeepTogether(const MarkupDocument& document)
{
    const auto& records = document.records;
    const size_t n = records.size();
    m_bonds.assign(n, Free);
    std::vector<CLineClass::Kind> kinds(n);
    for (size_t i = 0; i < n; ++i) kinds[i] = CLineClass::Of(document, i);
    auto isLine = [&](size_t i) { return CLineClass::IsLine(records[i]); };
    auto isEquation = [&](size_t i) { return records[i].kind == MarkupRecord::Equation; };

    size_t blockFirst = 0;  // the first line of the block of lines the record belongs to
    size_t lastLine = SIZE_MAX;  // the last record before `at` that is not an empty line
    for (size_t at = 1; at < n; ++at) {
        const size_t before = at - 1;
        if (!CLineClass::IsBlank(records[before])) lastLine = before;
        if (isLine(at) && !isLine(before)) blockFirst = at;
        if (BeginsPage(records[at]) || BeginsPage(records[before])) continue;

        Bond bond = Free;
        if (lastLine != SIZE_MAX && CLineClass::Heads(kinds[lastLine])) bond = Head;
        else if (isEquation(at) && isEquation(before)) bond = Whole;
        else if (isLine(at) && isEquation(before)) bond = Keep;
        else if (isLine(at) && isLine(before)) {
            // Within a block of lines: a short one whole, a longer one not right after its
            // first lines nor right before its last.
            size_t end = at + 1;
            while (end < n && isLine(end)) ++end;
            const size_t lines = end - blockFirst, index = at - blockFirst;
            if (lines <= static_cast<size_t>(kWholeBlock) || index < static_cast<size_t>(kBlockEnd) ||
                lines - index < static_cast<size_t>(kBlockEnd))
                bond = Keep;
        }
        m_bonds[at] = bond;
    }

    // A verdict stays with its comparison: the nearest equation before it that compares (across
    // what stands between, a list of symbols set as an equation among it), else the nearest
    // block of equations; looking back no further than a heading, a numbered sub-heading or a
    // record that begins a page, nor past the verdict of another check.
    auto within = [&](size_t k) {
        return !BeginsPage(records[k]) && kinds[k] != CLineClass::Title && kinds[k] != CLineClass::SubHeading &&
               !CLineClass::IsVerdict(records[k]);
    };
    for (size_t v = 0; v < n; ++v) {
        if (!CLineClass::IsVerdict(records[v])) continue;
        size_t k = v;
        while (k > 0 && within(k - 1) && !CLineClass::IsComparison(records[k - 1])) --k;
        if (k == 0 || !CLineClass::IsComparison(records[k - 1])) {
            k = v;
            while (k > 0 && within(k - 1) && !isEquation(k - 1)) --k;
        }
        if (k == 0 || !isEquation(k - 1)) continue;
        size_t first = k - 1;
        while (first > 0 && isEquation(first - 1)) --first;
        for (size_t at = first + 1; at <= v; ++at) m_bonds[at] = Head;
    }
}

bool CKeepTogether::BeginsPage(const MarkupRecord& record)
{
    return record.kind == MarkupRecord::PageFeed || record.kind == MarkupRecord::Contents ||
           record.kind == MarkupRecord::TitlePageBegin || record.kind == MarkupRecord::TitlePageEnd;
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
        if (CLineClass::IsLine(r) || r.kind == MarkupRecord::Heading) lines += 1;
        else if (r.kind == MarkupRecord::Equation) lines += static_cast<int>(r.formula.size());
        else if (r.kind == MarkupRecord::Table) lines += static_cast<int>(r.chart.rows.size());
        else if (r.kind == MarkupRecord::Figure) lines = most;
    }
    return std::min(lines, most);
}
