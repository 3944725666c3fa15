/*
 * Sorts report records by the patterns in their text, so that the keep rules know where a page
 * break must not fall. The helpers work on a view of a line's text with its blanks trimmed, and
 * treat half- and full-width digits and brackets alike. Of() checks a record in a fixed order:
 * heading record, then sub-heading, step and level patterns. Only a line that matches none of
 * these is then checked for what follows it, past any empty lines.
 */
#include "viewer/LineClass.h"

// Texts are held in Unicode: no trail byte of a double-byte character is ever taken for a
// bracket or a digit.
namespace {

bool Blank(QChar c) { return c == QChar(' ') || c == QChar(0x3000); }

bool Digit(QChar c)
{
    return (c >= QChar('0') && c <= QChar('9')) || (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19);  // "０"-"９"
}

// A line's text without the blanks around it.
QStringView Trimmed(const QString& text)
{
    // Returns a view into `text`, which must outlive it; every caller passes a record's own text.
    qsizetype from = 0, to = text.size();
    while (from < to && Blank(text[from])) ++from;
    while (to > from && Blank(text[to - 1])) --to;
    return QStringView(text).mid(from, to - from);
}

// Past the blanks from `i` on.
qsizetype SkipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && Blank(text[i])) ++i;
    return i;
}

// Past the digits from `i` on; `i` itself when there are none.
qsizetype SkipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && Digit(text[i])) ++i;
    return i;
}

// `word` stands at `i`.
bool At(QStringView text, qsizetype i, const QString& word) { return i <= text.size() && text.mid(i).startsWith(word); }

// What stands from `i` on is a short title: some characters, none a "＝", "=" or "。".
bool ShortTitle(QStringView text, qsizetype i)
{
    // Blanks after the bracket or number are skipped first. What is left must be non-empty and at
    // most kShortTitle characters: for "(2) 継手ボルトの検討", the rest after the blank is 9 characters
    // and passes.
    i = SkipBlanks(text, i);
    if (i == text.size() || text.size() - i > CLineClass::kShortTitle) return false;
    for (; i < text.size(); ++i)
        if (text[i] == QChar(0xFF1D) || text[i] == QChar('=') || text[i] == QChar(0x3002)) return false;  // "＝", "。"
    return true;
}

bool Open(QChar c) { return c == QChar('(') || c == QChar(0xFF08); }   // "（"
bool Close(QChar c) { return c == QChar(')') || c == QChar(0xFF09); }  // "）"

}  // namespace

bool CLineClass::IsLine(const MarkupRecord& record)
{
    return (record.kind == MarkupRecord::Text && !record.text.isEmpty()) || record.kind == MarkupRecord::Plain;
}

bool CLineClass::IsBlank(const MarkupRecord& record)
{
    return record.kind == MarkupRecord::Blank || (record.kind == MarkupRecord::Text && record.text.isEmpty());
}

bool CLineClass::IsSubHeading(const MarkupRecord& record)
{
    if (!IsLine(record)) return false;
    const QStringView text = Trimmed(record.text);
    // Needs an opening bracket, then at least one digit (end > 1), then a closing bracket with
    // something after it. For "(12) x", SkipDigits stops at 3, text[3] is ')', and the title is
    // read from 4 on. "()" and "(a)" fail.
    if (text.isEmpty() || !Open(text[0])) return false;
    const qsizetype end = SkipDigits(text, 1);
    return end > 1 && end < text.size() && Close(text[end]) && ShortTitle(text, end + 1);
}

bool CLineClass::IsStep(const MarkupRecord& record)
{
    if (!IsLine(record)) return false;
    const QStringView text = Trimmed(record.text);
    static const QString step = QString::fromUtf8(u8"施工ステップ");
    // At least one blank must separate the word from its number (number > step.size()), so the
    // word followed directly by a digit is not a step line.
    if (!At(text, 0, step)) return false;
    const qsizetype number = SkipBlanks(text, step.size());
    return number > step.size() && SkipDigits(text, number) > number;
}

bool CLineClass::IsLevel(const MarkupRecord& record)
{
    if (!IsLine(record)) return false;
    const QStringView text = Trimmed(record.text);
    if (text.isEmpty()) return false;
    static const QString stepDepth = QString::fromUtf8(u8"施工深度"), level = QString::fromUtf8(u8"段目"),
                         depth = QString::fromUtf8(u8"深度");
    // "施工深度 6.000 m"
    if (At(text, 0, stepDepth)) {
        // Here the blanks are optional, but a digit must follow them.
        const qsizetype number = SkipBlanks(text, stepDepth.size());
        return number < text.size() && Digit(text[number]);
    }
    // "A) 短辺"
    const QChar first = text[0];
    // A letter of either width with a closing bracket right after it. For "A) 短辺", the title check
    // starts at 2, skips the blank and finds 2 characters.
    if (((first >= QChar('A') && first <= QChar('Z')) || (first.unicode() >= 0xFF21 && first.unicode() <= 0xFF3A)) &&
        text.size() > 1 && Close(text[1]))
        return ShortTitle(text, 2);
    // "2段目 深度 4.500 m", "2.  深度 4.000 m ～ 8.000 m"
    qsizetype i = SkipDigits(text, 0);
    // The line must open with digits, then "段目" or a period of either width, then "深度" after
    // optional blanks. For "2.  深度 …", i moves to 1, then 2 past the period, and SkipBlanks gives
    // 4, where "深度" stands.
    if (i == 0) return false;
    if (At(text, i, level)) i += level.size();
    else if (text.size() > i && (text[i] == QChar('.') || text[i] == QChar(0xFF0E))) ++i;  // "．"
    else return false;
    return At(text, SkipBlanks(text, i), depth);
}

bool CLineClass::IsVerdict(const MarkupRecord& record)
{
    static const QString hence = QString::fromUtf8(u8"よって");
    // Leading blanks are trimmed first, so an indented "よって" line still counts.
    return IsLine(record) && At(Trimmed(record.text), 0, hence);
}

bool CLineClass::IsComparison(const MarkupRecord& record)
{
    if (record.kind != MarkupRecord::Equation) return false;
    // Any sign in any formula line is enough; an equation with no formula lines is never a
    // comparison.
    static const QString signs = QString::fromUtf8(u8"＞＜≦≧<>≤≥");
    for (const QString& line : record.formula)
        for (QChar c : line)
            if (signs.contains(c)) return true;
    return false;
}

int CLineClass::FirstValueRow(const MarkupRecord& record)
{
    if (record.kind != MarkupRecord::Table) return -1;
    static const QString minus = QString::fromUtf8(u8"-－");
    const auto& rows = record.chart.rows;
    for (size_t r = 0; r < rows.size(); ++r)
        for (const ChartCell& cell : rows[r]) {
            const QStringView text = Trimmed(cell.text);
            // A single leading minus of either width is stepped over, so "-4077.762" is judged by
            // its "4". A cell that is only "-" has no digit after it and does not count.
            const qsizetype number = !text.isEmpty() && minus.contains(text[0]) ? 1 : 0;
            // Rows are scanned top down and cells left to right; the first row with a numeric cell
            // wins.
            if (number < text.size() && Digit(text[number])) return static_cast<int>(r);
        }
    return -1;
}

// `at` must index a record. The order of checks decides ties: a sub-heading, step or level line
// that is followed by an equation is still that kind, not LeadIn.
CLineClass::Kind CLineClass::Of(const MarkupDocument& document, size_t at)
{
    const auto& records = document.records;
    const MarkupRecord& r = records[at];
    if (r.kind == MarkupRecord::Heading) return Title;
    if (!IsLine(r)) return Other;
    if (IsSubHeading(r)) return SubHeading;
    if (IsStep(r)) return Step;
    if (IsLevel(r)) return Level;
    size_t next = at + 1;
    while (next < records.size() && IsBlank(records[next])) ++next;
    // Only blank records are skipped, so any other line between the two, or the end of the
    // document, leaves the line as Other.
    if (next < records.size()) {
        const MarkupRecord::Kind kind = records[next].kind;
        if (kind == MarkupRecord::Equation || kind == MarkupRecord::Table || kind == MarkupRecord::Figure) return LeadIn;
    }
    return Other;
}
