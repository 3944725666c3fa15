/*
 * Reads a report's markup into a MarkupDocument. Parse decodes the bytes from CP932, falling back
 * to decoding line by line with replacement marks, turns every line end into "\n", and has Reader
 * walk the lines once. Each call to Record() handles one line. An "@" tag hands the line to a
 * record parser, which may consume further lines by moving m_at. A record that fails to parse, or
 * whose margins or offsets leave the sheet's text area, is removed again, and its lines are kept
 * as Plain or Blank records. The first line of each such block is listed in malformedLines.
 */
#include "viewer/MarkupParser.h"

#include <QFile>
#include <QRegularExpression>
#include <string>
#include <utility>

#include "framework/core/Cp932.h"
#include "viewer/ReportLayout.h"

namespace {

using Attributes = std::vector<std::pair<QString, QString>>;

// Splits "Key=value;Key=value;…" into pairs. `textKey` names the attribute that takes the rest
// of the line (a text may hold ";"); FALSE when a piece has no "=".
bool SplitAttributes(const QString& run, const QString& textKey, Attributes& out)
{
    // Keys are taken as they stand, not trimmed. With textKey "Text", "Name=x;Size=3;Text=a;b"
    // gives (Name,x), (Size,3) and (Text,"a;b"). A trailing ";" leaves `at` equal to n and ends
    // the loop.
    int at = 0;
    const int n = run.size();
    while (at < n) {
        int eq = run.indexOf('=', at);
        int semi = run.indexOf(';', at);
        // A piece without "=" before its ";" (or before the end) fails, unless it is empty.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            if (semi == at) {  // an empty piece (";;") carries nothing
                ++at;
                continue;
            }
            return false;
        }
        QString key = run.mid(at, eq - at);
        if (!textKey.isEmpty() && key == textKey) {
            // Callers that pass an empty textKey never take this branch, so every value ends at
            // its ";".
            out.emplace_back(key, run.mid(eq + 1));
            return true;
        }
        int end = run.indexOf(';', eq + 1);
        if (end < 0) end = n;
        out.emplace_back(key, run.mid(eq + 1, end - eq - 1));
        at = end + 1;
    }
    return true;
}

bool ToInt(const QString& value, int& out)
{
    bool ok = false;
    // Surrounding whitespace is allowed. On failure `out` keeps its previous value.
    int v = value.trimmed().toInt(&ok);
    if (ok) out = v;
    return ok;
}

bool ToDouble(const QString& value, double& out)
{
    bool ok = false;
    double v = value.trimmed().toDouble(&ok);
    if (ok) out = v;
    return ok;
}

// Applies one font attribute; `known` is FALSE for a key that is not a font attribute.
bool FontAttribute(const QString& key, const QString& value, RecordFont& font, bool& known)
{
    // Returns false only for a known key with a bad value. An unknown key returns true with
    // `known` false, so the caller decides whether to accept it. Numeric values must fall in the
    // open or half-open ranges checked below.
    known = true;
    int flag = 0;
    if (key == "Name" || key == "FontName") font.name = value;
    else if (key == "FontSize") return ToDouble(value, font.size) && font.size > 0 && font.size < 1000;
    else if (key == "Scale") return ToDouble(value, font.scale) && font.scale > 0 && font.scale < 100;
    else if (key == "ExternalLeading") return ToInt(value, font.leading) && font.leading >= 0 && font.leading < 1000;
    else if (key == "LeftMargin") return ToInt(value, font.margin) && font.margin >= 0 && font.margin < 1000;
    else if (key == "UnderLine") {
        if (!ToInt(value, flag)) return false;
        font.underline = flag != 0;
    } else if (key == "Align") {
        // Compared case-insensitively after trimming; both spellings of centre are accepted.
        QString a = value.trimmed().toLower();
        if (a == "left") font.align = RecordFont::AlignLeft;
        else if (a == "center" || a == "centre") font.align = RecordFont::AlignCenter;
        else if (a == "right") font.align = RecordFont::AlignRight;
        else return false;
    } else known = false;
    return true;
}

class Reader {
public:
    // Holds references to the line list and the document, so it must not outlive them; Parse uses
    // it within one statement.
    Reader(const QStringList& lines, MarkupDocument& document, const CReportSettings& sheet)
        : m_lines(lines), m_doc(document), m_width(sheet.TextWidthPt()), m_height(sheet.TextHeightPt())
    {
    }

    void Run()
    {
        while (m_at < m_lines.size()) Record();
    }

private:
    const QString& Line(int i) const { return m_lines[i]; }

    MarkupRecord& Add(MarkupRecord::Kind kind, int line)
    {
        m_doc.records.emplace_back();
        MarkupRecord& r = m_doc.records.back();
        r.kind = kind;
        r.line = line + 1;
        return r;
    }

    // Lines first … end - 1 shown as they stand, reported once at the first.
    void Malformed(int first, int end)
    {
        // Empty lines become Blank rather than Plain, so the spacing of the shown block is kept.
        m_doc.malformedLines.push_back(first + 1);
        for (int i = first; i < end; ++i) Add(m_lines[i].isEmpty() ? MarkupRecord::Blank : MarkupRecord::Plain, i).text = m_lines[i];
    }

    void Record()
    {
        // m_at moves past this line first; block parsers overwrite it to skip their end line.
        const int at = m_at++;
        const QString& line = Line(at);
        if (line.isEmpty()) {
            Add(MarkupRecord::Blank, at);
            return;
        }
        if (!line.startsWith('@')) {
            Add(MarkupRecord::Plain, at).text = line;
            return;
        }
        bool ok = false;
        // The comma expression adds the record and yields true. An "@" line that matches no tag
        // leaves ok false and is shown as text.
        if (line == "@f;") ok = (Add(MarkupRecord::PageFeed, at), true);
        else if (line.startsWith("@Font;")) ok = TextRecord(at, line.mid(6));
        else if (line.startsWith("@Title;")) ok = HeadingRecord(at, line.mid(7));
        else if (line.startsWith("@Grap=")) ok = FigureRecord(at, line.mid(1));
        else if (line.startsWith("@equation_Begin;")) ok = EquationRecord(at, line.mid(16));
        else if (line.startsWith("@Chart_Begin;")) ok = TableRecord(at, line.mid(13));
        else if (line.startsWith("@Contents_Begin;")) ok = ContentsRecord(at, line.mid(16));
        else if (line == "@TitlePage_Begin;") ok = (Add(MarkupRecord::TitlePageBegin, at), true);
        else if (line == "@TitlePage_End;") ok = (Add(MarkupRecord::TitlePageEnd, at), true);
        // The area check runs only on a record that parsed. Only a Text record can be rescued by
        // PulledBack, which rewrites its margin and alignment.
        if (ok) ok = InsideTextArea(m_doc.records.back()) || PulledBack(m_doc.records.back());
        if (!ok) {
            // Drop whatever the failed record added and show its lines instead: a block up to
            // its end line (or the next record), reported once.
            while (!m_doc.records.empty() && m_doc.records.back().line > at) m_doc.records.pop_back();
            int end = at + 1;
            // For a block, the whole block up to its end tag is shown, and m_at = end discards any
            // lines the failed parser had consumed.
            if (line.startsWith("@Chart_Begin;")) end = BlockEnd(at, "@Chart_End;");
            else if (line.startsWith("@equation_Begin;")) end = BlockEnd(at, "@equation_End");
            else if (line.startsWith("@Contents_Begin;")) end = BlockEnd(at, "@Contents_End;");
            Malformed(at, end);
            m_at = end;
        }
    }

    // A record's margins and offsets keep it inside the text area: it starts left of the right
    // edge, and no gap or leading is taller than the area. Compared in doubles, so that no sum
    // of the values read can overflow.
    bool Across(double cells, double cellWidth) const { return cells * cellWidth < m_width; }
    // Unlike Across, a value equal to the height still fits.
    bool Down(double points) const { return points <= m_height; }
    bool Inside(const RecordFont& font) const
    {
        // The margin is counted in cells: a margin of 10 with a cell width of 5 must stay below
        // the text width, so 50 < m_width.
        return Across(font.margin, font.CellWidth()) && Down(font.leading);
    }

    bool InsideTextArea(const MarkupRecord& r) const
    {
        switch (r.kind) {
        case MarkupRecord::Text:
        case MarkupRecord::Heading:
        case MarkupRecord::Equation:
            return Inside(r.font);
        case MarkupRecord::Table: {
            const Chart& chart = r.chart;
            // -1 means the table is not placed explicitly; anything below that is rejected. Top is
            // counted in blank lines of kBlankLine points.
            if (!Inside(r.font) || chart.left < -1 || chart.top < -1) return false;
            if (chart.left < 0 || chart.top < 0) return true;  // not placed explicitly
            return Across(chart.left, r.font.CellWidth()) && Down(chart.top * CReportLayout::kBlankLine);
        }
        case MarkupRecord::Figure: {
            const FigureRef& f = r.figure;
            return Across(static_cast<double>(f.margin) + f.left, CReportLayout::kBaseSize / 2) &&
                   Down(f.top * CReportLayout::kBlankLine) && Down(f.leading);
        }
        // The head font and all three level fonts must each fit.
        case MarkupRecord::Contents:
            return Inside(r.contents.headFont) && Inside(r.contents.levelFont[0]) &&
                   Inside(r.contents.levelFont[1]) && Inside(r.contents.levelFont[2]);
        default:
            // Page feeds, plain and blank lines, and title-page marks carry no geometry to check.
            return true;
        }
    }

    // A text whose margin begins beyond the right edge, where the text itself fits a line (a
    // report written for a wider sheet), is drawn so that it ends at the right edge rather than
    // shown as it stands.
    bool PulledBack(MarkupRecord& r) const
    {
        // Tried only after InsideTextArea failed. The leading must still fit, and the whole text,
        // measured in its font, must fit one line; the margin is then dropped and the text aligned
        // right.
        if (r.kind != MarkupRecord::Text || !Down(r.font.leading) || CReportLayout::LineWidth(r.font, r.text) > m_width)
            return false;
        r.font.margin = 0;
        r.font.align = RecordFont::AlignRight;
        return true;
    }

    // A null `text` means no Text attribute is required, and a null `section` means no Section is
    // required (haveSection starts true). Section must be 1 to 3.
    bool FontRun(const QString& run, const QString& textKey, RecordFont& font, QString* text, int* section)
    {
        Attributes attrs;
        if (!SplitAttributes(run, textKey, attrs)) return false;
        bool haveText = false, haveSection = section == nullptr;
        for (const auto& [key, value] : attrs) {
            bool known = false;
            if (!FontAttribute(key, value, font, known)) return false;
            if (known) continue;
            if (key == "Text" && text) {
                *text = value;
                haveText = true;
            } else if (key == "Section" && section) {
                if (!ToInt(value, *section) || *section < 1 || *section > 3) return false;
                haveSection = true;
            }
            // Other keys carry nothing the page shows.
        }
        return (text == nullptr || haveText) && haveSection;
    }

    bool TextRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Text, at);
        // The rest of the line after "Text=" is the text, semicolons included.
        return FontRun(run, "Text", r.font, &r.text, nullptr);
    }

    bool HeadingRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Heading, at);
        // A heading needs both Text and Section. Because Text takes the rest of the line, a
        // closing ";" would remain: "Text=Intro;" gives "Intro" only after the chop.
        if (!FontRun(run, "Text", r.font, &r.text, &r.level)) return false;
        if (r.text.endsWith(';')) r.text.chop(1);
        return true;
    }

    bool FigureRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Figure, at);
        Attributes attrs;
        // The first attribute must be Grap, and its file name must not be blank; keys after it
        // that are not listed are ignored.
        if (!SplitAttributes(run, QString(), attrs) || attrs.empty() || attrs[0].first != "Grap") return false;
        FigureRef& f = r.figure;
        f.file = attrs[0].second;
        if (f.file.trimmed().isEmpty()) return false;
        for (size_t i = 1; i < attrs.size(); ++i) {
            const auto& [key, value] = attrs[i];
            bool ok = true;
            if (key == "Width") ok = ToInt(value, f.width) && f.width >= 0;
            else if (key == "Height") ok = ToInt(value, f.height) && f.height >= 0, f.box = true;
            else if (key == "Left") ok = ToInt(value, f.left) && f.left >= 0, f.box = true;
            else if (key == "Top") ok = ToInt(value, f.top) && f.top >= 0, f.box = true;
            else if (key == "LeftMargin") ok = ToInt(value, f.margin) && f.margin >= 0;
            else if (key == "ExternalLeading") ok = ToInt(value, f.leading) && f.leading >= 0;
            else if (key == "FontName") f.fontName = value;
            if (!ok) return false;
        }
        // Accepted when the width is positive, or when any of Height, Left or Top was given.
        return f.width > 0 || f.box;
    }

    bool EquationRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Equation, at);
        // The equation header takes no Text and no Section. The formula lines run up to a line
        // starting "@equation_End", which is matched without its ";".
        if (!FontRun(run, QString(), r.font, nullptr, nullptr)) return false;
        for (int i = at + 1; i < m_lines.size(); ++i) {
            if (Line(i).startsWith("@equation_End")) {
                m_at = i + 1;
                return true;
            }
            // Another record's tag before the end line makes the equation fail, so that tag is not
            // swallowed as formula text.
            if (IsRecordStart(Line(i))) break;
            r.formula << Line(i);
        }
        return false;  // no end: the begin line is shown, the formula lines follow as text
    }

    // The line after a block that begins at `at`: past its end line, or at the next record
    // when the end line is missing.
    int BlockEnd(int at, const char* endTag) const
    {
        // With an end tag on line at + 3, the result is at + 4. If a record tag comes first, the
        // result is that tag's line, so the tag is read again as a record.
        for (int i = at + 1; i < m_lines.size(); ++i) {
            if (Line(i).startsWith(QLatin1String(endTag))) return i + 1;
            if (IsRecordStart(Line(i))) return i;
        }
        return static_cast<int>(m_lines.size());
    }

    static bool IsRecordStart(const QString& line)
    {
        // "@TitlePage_" covers both title-page tags. A stray "@Chart_End;" also counts, so it
        // stops a block.
        static const char* const tags[] = {"@f;", "@Font;", "@Title;", "@Grap=", "@equation_Begin;", "@Chart_Begin;",
                                           "@Chart_End;", "@Contents_Begin;", "@TitlePage_"};
        for (const char* tag : tags)
            if (line.startsWith(QLatin1String(tag))) return true;
        return false;
    }

    // Splits a cell line into its cells: every cell ends in ";", but a ";" inside braces (a
    // figure "{@Grap=name;}") belongs to the cell.
    static bool SplitCells(const QString& line, QStringList& cells)
    {
        // Text after the last ";" makes the split fail, since every cell must end in ";".
        // "a@l;{@Grap=x;}@c;" gives "a@l" and "{@Grap=x;}@c". A "}" with no open brace is ignored.
        int depth = 0, start = 0;
        for (int i = 0; i < line.size(); ++i) {
            QChar c = line[i];
            if (c == '{') ++depth;
            else if (c == '}' && depth > 0) --depth;
            else if (c == ';' && depth == 0) {
                cells << line.mid(start, i - start);
                start = i + 1;
            }
        }
        return start == line.size();
    }

    static bool ParseCell(const QString& text, ChartCell& cell)
    {
        // The cell must end in "@", an optional column span, l, c or r, and an optional "/" with a
        // row span. "abc@2c/3" gives the text "abc", centred, spanning 2 columns and 3 rows. An
        // empty cell keeps its defaults.
        static const QRegularExpression mark("@(\\d*)([lcr])(?:/(\\d+))?$");
        if (text.isEmpty()) return true;
        QRegularExpressionMatch m = mark.match(text);
        if (!m.hasMatch()) return false;
        cell.text = text.left(m.capturedStart());
        QString a = m.captured(2);
        // 0 for l, 1 for c and 2 for r.
        cell.align = a == "l" ? 0 : a == "c" ? 1 : 2;
        if (!m.captured(1).isEmpty() && !ToInt(m.captured(1), cell.colSpan)) return false;
        if (!m.captured(3).isEmpty() && !ToInt(m.captured(3), cell.rowSpan)) return false;
        return cell.colSpan >= 1 && cell.rowSpan >= 1;
    }

    // Reads the header attributes (font, Left, Top, borders), then the "Column=" line, then pairs
    // of a rule line and a cell line until "@Chart_End;". Every value is checked, so any bad line
    // fails the whole table.
    bool TableRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Table, at);
        Chart& chart = r.chart;
        Attributes attrs;
        if (!SplitAttributes(run, QString(), attrs)) return false;
        for (const auto& [key, value] : attrs) {
            bool known = false;
            if (!FontAttribute(key, value, r.font, known)) return false;
            if (known) continue;
            bool ok = true;
            if (key == "Left") ok = ToInt(value, chart.left);
            else if (key == "Top") ok = ToInt(value, chart.top);
            else if (key == "TableBorder") ok = ToDouble(value, chart.tableBorder) && chart.tableBorder >= 0;
            else if (key == "CellBorder") ok = ToDouble(value, chart.cellBorder) && chart.cellBorder >= 0;
            if (!ok) return false;
        }
        int i = at + 1;
        // Column line: "Column=n;" then n widths, "Switch=…;" and what follows it.
        if (i >= m_lines.size() || !Line(i).startsWith("Column=")) return false;
        QStringList parts = Line(i).split(';');
        // mid(7) strips "Column="; there may be 1 to 200 columns, each 0 to 1000 wide. Parts after
        // the widths are not read.
        if (!ToInt(parts[0].mid(7), chart.columns) || chart.columns < 1 || chart.columns > 200) return false;
        if (parts.size() < chart.columns + 1) return false;
        for (int c = 0; c < chart.columns; ++c) {
            int w = 0;
            if (!ToInt(parts[c + 1], w) || w < 0 || w > 1000) return false;
            chart.widths.push_back(w);
        }
        ++i;
        // Rows: a rule line, then a cell line, until the end line.
        for (;; i += 2) {
            if (i >= m_lines.size()) return false;
            if (Line(i) == "@Chart_End;") break;
            if (i + 1 >= m_lines.size()) return false;
            QString rule = Line(i);
            if (!rule.endsWith(';')) return false;
            // A rule line has the form "k,e1,e2,…;". The numbers after the first are edge indices
            // from 0 to twice the column count and are kept in blankEdges. The first number must
            // be an integer but is not kept.
            QStringList numbers = rule.left(rule.size() - 1).split(',');
            std::set<int> blank;
            for (int k = 1; k < numbers.size(); ++k) {
                int e = 0;
                if (!ToInt(numbers[k], e) || e < 0 || e > 2 * chart.columns) return false;
                blank.insert(e);
            }
            int dummy = 0;
            if (!ToInt(numbers[0], dummy)) return false;
            QStringList texts;
            // A cell line must hold exactly as many cells as there are columns.
            if (!SplitCells(Line(i + 1), texts) || texts.size() != chart.columns) return false;
            std::vector<ChartCell> row(static_cast<size_t>(chart.columns));
            for (int c = 0; c < chart.columns; ++c)
                if (!ParseCell(texts[c], row[static_cast<size_t>(c)])) return false;
            chart.rows.push_back(std::move(row));
            chart.blankEdges.push_back(std::move(blank));
        }
        if (chart.rows.empty()) return false;
        // Spans stay inside the grid (compared as room left, so that no sum can overflow).
        const int nRows = static_cast<int>(chart.rows.size());
        for (int rr = 0; rr < nRows; ++rr)
            for (int c = 0; c < chart.columns; ++c) {
                ChartCell& cell = chart.rows[static_cast<size_t>(rr)][static_cast<size_t>(c)];
                // With 4 columns, a cell in column 2 may span at most 2 columns; a colSpan of 3
                // fails the table.
                if (cell.colSpan > chart.columns - c || cell.rowSpan > nRows - rr) return false;
            }
        // Resumes after "@Chart_End;".
        m_at = i + 1;
        return true;
    }

    bool ContentsRecord(int at, const QString& run)
    {
        MarkupRecord& r = Add(MarkupRecord::Contents, at);
        ContentsStyle& style = r.contents;
        // The default head size is set before the attributes, which may override it.
        style.headFont.size = 12.0;
        Attributes attrs;
        if (!SplitAttributes(run, QString(), attrs)) return false;
        for (const auto& [key, value] : attrs) {
            bool known = false;
            // Unknown keys on the begin line are ignored.
            if (!FontAttribute(key, value, style.headFont, known)) return false;
        }
        for (int i = at + 1; i < m_lines.size(); ++i) {
            const QString& line = Line(i);
            if (line == "@Contents_End;") {
                m_at = i + 1;
                return true;
            }
            if (line.startsWith("@Head=")) {
                style.head = line.mid(6);
                if (style.head.endsWith(';')) style.head.chop(1);
            } else if (line.startsWith("@Section") && line.size() > 9 && line[8] >= '1' && line[8] <= '3' &&
                       line[9] == ';') {
                int level = line[8].unicode() - '1';
                Attributes section;
                if (!SplitAttributes(line.mid(10), QString(), section)) return false;
                for (const auto& [key, value] : section) {
                    bool known = false;
                    if (!FontAttribute(key, value, style.levelFont[level], known)) return false;
                    if (key == "Line" && (!ToInt(value, style.leader[level]) || style.leader[level] < 0 ||
                                          style.leader[level] > 3))
                        return false;
                }
            } else {
                // Any other line inside the contents block fails the record.
                return false;
            }
        }
        // Without "@Contents_End;" the block fails and is shown as text.
        return false;
    }

    const QStringList& m_lines;
    MarkupDocument& m_doc;
    const double m_width;    // the text area, points
    const double m_height;
    int m_at = 0;
};

// The text of a file that is not CP932 throughout, line by line: a character of a line that is
// not CP932 becomes the replacement mark, and the line (from 1) is listed. Line ends (CR LF, CR,
// LF) are never part of a double-byte character, so a broken one cannot swallow them.
std::string DecodeLines(const std::string& raw, std::vector<int>& undecodable)
{
    std::string out;
    int line = 1;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find_first_of("\r\n", start);
        if (end == std::string::npos) end = raw.size();
        bool replaced = false;
        out += cp932::ToUtf8Replacing(raw.substr(start, end - start), &replaced);
        if (replaced) undecodable.push_back(line);
        if (end == raw.size()) break;
        size_t next = end + 1;
        if (raw[end] == '\r' && next < raw.size() && raw[next] == '\n') ++next;
        out += raw.substr(end, next - end);
        ++line;
        start = next;
    }
    return out;
}

}  // namespace

bool CMarkupParser::Parse(const QByteArray& bytes, MarkupDocument& document, QString* error,
                          const CReportSettings& sheet)
{
    document = MarkupDocument();
    // A NUL byte marks the input as not text; the document stays empty.
    if (bytes.contains('\0')) {
        if (error) *error = QString::fromUtf8(u8"テキストファイルではありません（NUL 文字を含みます）。");
        return false;
    }
    const std::string raw(bytes.constData(), static_cast<size_t>(bytes.size()));
    std::string utf8;
    // The whole input is decoded first; only when that fails is it decoded line by line, which
    // lists the undecodable lines.
    if (!cp932::ToUtf8(raw, utf8)) utf8 = DecodeLines(raw, document.undecodableLines);
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // CR LF must be replaced before a lone CR, or each CR LF would become two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // Without this, a final line end would add a Blank record. An empty input gives no records at
    // all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line end
    Reader(lines, document, sheet).Run();
    // Past the NUL check, parsing always succeeds; bad lines are reported in the document instead.
    return true;
}

bool CMarkupParser::ParseFile(const QString& path, MarkupDocument& document, QString* error,
                              const CReportSettings& sheet)
{
    QFile file(path);
    // If the file cannot be opened, the document is cleared as Parse would clear it.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QString::fromUtf8(u8"ファイルを開くことができません（") + file.errorString() + QString::fromUtf8(u8"）。");
        document = MarkupDocument();
        return false;
    }
    return Parse(file.readAll(), document, error, sheet);
}
