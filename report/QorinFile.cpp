/*
 * Writes the report as lines of @-commands: text, headings, equations, figures, tables and a
 * merged report with a contents block. Each record's font attributes come from one of four styles,
 * which are set with SetStyles or ReplaceStyle before writing. Tables are built in three steps:
 * BeginTable sizes a grid of cells and sets the outer rules, then SetCell and the rule setters
 * fill it, then WriteTable emits a rule line and a cell line per row. DisplayWidth and UserText
 * deal with text that carries markup characters.
 */
#include "report/QorinFile.h"

#include <algorithm>
#include <cstring>

#include "framework/core/MessageBox.h"
#include "framework/core/Cp932.h"
#include "framework/core/Paths.h"

namespace {

// Alignment marks of a table cell by span form; columns: left, centre, right.
const char* const kMarksBoth[3] = {"@%dl/%d", "@%dc/%d", "@%dr/%d"};
const char* const kMarksColumns[3] = {"@%dl", "@%dc", "@%dr"};
const char* const kMarksRows[3] = {"@l/%d", "@c/%d", "@r/%d"};
const char* const kMarksPlain[3] = {"@l", "@c", "@r"};

// These are the markup characters that DisplayWidth leaves out of a width.
bool IsMarkupChar(char c)
{
    return c == '@' || c == '^' || c == '_' || c == '{' || c == '}';
}

// Index of the first character of `text` from `start` on that satisfies `match`, stepping
// over double-byte characters whole; -1 when there is none.
template <typename Match>
long FindChar(const std::string& text, size_t start, Match match)
{
    size_t n = text.size();
    // Stepping by CharLength keeps a trail byte equal to '@', '{' and so on from being taken for
    // markup.
    for (size_t i = start; i < n; i += cp932::CharLength(text.data(), i, n)) {
        if (!cp932::IsLeadByte(static_cast<unsigned char>(text[i])) && match(text[i])) return static_cast<long>(i);
    }
    return -1;
}

}  // namespace

// This face name goes into the FontName of every @Grap line.
CQorinFile::CQorinFile() : m_strGraphicsFont("ＭＳ 明朝") {}

CQorinFile::~CQorinFile() = default;

void CQorinFile::SetStyles(const CMarkupStyle& heading, const CMarkupStyle& text, const CMarkupStyle& table,
                           const CMarkupStyle& equation)
{
    styles[headingStyle] = heading;
    styles[textStyle] = text;
    styles[tableStyle] = table;
    styles[equationStyle] = equation;
}

CMarkupStyle CQorinFile::ReplaceStyle(const CMarkupStyle& style, int index)
{
    // An index outside 0 to 3 leaves the styles alone and returns a default style; otherwise the
    // old style is returned so the caller can put it back.
    if (index < 0 || index > 3) return CMarkupStyle();
    CMarkupStyle old = styles[index];
    styles[index] = style;
    return old;
}

void CQorinFile::SetOutputFolder(LPCTSTR folder) { m_strOutputFolder = folder; }

CString CQorinFile::GetOutputFolder() const
{
    // An empty folder falls back to the program folder; either way the result ends in "/".
    if (m_strOutputFolder.IsEmpty()) return GetProgramFolder();
    return AddBackslash(m_strOutputFolder);
}

CString CQorinFile::GetProgramFolder() { return AfxGetProgramFolder(); }

CString CQorinFile::AddBackslash(LPCTSTR folder)
{
    // "/" never occurs as the second byte of a double-byte character, so the last byte
    // decides.
    CString result(folder);
    // "out" becomes "out/"; an empty string becomes "/".
    if (result.IsEmpty() || result.Right(1) != "/") result += '/';
    return result;
}

CString CQorinFile::OpenReport(LPCTSTR fileName)
{
    CString path = GetOutputFolder() + fileName;
    // An empty path means the open failed; MergeReports tests for it.
    if (!Open(path, modeCreate | modeWrite | typeText)) return CString();
    return path;
}

void CQorinFile::CloseReport() { Close(); }

CString CQorinFile::EmptyText() { return CString(); }

void CQorinFile::WriteLine(LPCTSTR line)
{
    WriteString(line);
    WriteString("\n");
}

void CQorinFile::PageFeed(int count)
{
    for (int i = 0; i < count; ++i) WriteLine("@f;");
}

void CQorinFile::BlankLines(int count)
{
    // A blank line is a text record at margin 0 with empty text.
    for (int i = 0; i < count; ++i) WriteText(0, "");
}

// Truncation toward zero: 0.05 gives 0 and is not written, 10.5 gives 105 and is.
BOOL CQorinFile::HasFontSize(double size) { return static_cast<int>(size * 10.0) != 0; }

CString CQorinFile::Spaces(int n) { return n > 0 ? CString(' ', n) : CString(); }

// Name appears only when non-empty and ExternalLeading only when positive; Scale and LeftMargin
// are always written. An empty name, 10.5 pt, scale 1 and margin 4 give
// "FontSize=10.5;Scale=1.0;LeftMargin=4;".
CString CQorinFile::StyleAttributes(int margin, const CMarkupStyle& style) const
{
    CString run;
    if (style.name[0] != '\0') run += CString("Name=") + style.name + ";";
    if (HasFontSize(style.fontSize)) run.AppendFormat("FontSize=%.1lf;", style.fontSize);
    run.AppendFormat("Scale=%.1lf;", style.scale);
    if (style.externalLeading > 0) run.AppendFormat("ExternalLeading=%d;", style.externalLeading);
    run.AppendFormat("LeftMargin=%d;", margin);
    return run;
}

void CQorinFile::WriteText(int margin, LPCTSTR text)
{
    // A text record ends with its text and no closing ";", unlike a heading.
    CString line = "@Font;" + StyleAttributes(margin, styles[textStyle]);
    line.AppendFormat("UnderLine=%d;", styles[textStyle].underLine);
    line += "Text=";
    line += text;
    WriteLine(line);
}

void CQorinFile::WriteColumns(int col1, LPCTSTR t1, int col2, LPCTSTR t2, int col3, LPCTSTR t3, int col4, LPCTSTR t4,
                              int col5, LPCTSTR t5)
{
    const int positions[5] = {col1, col2, col3, col4, col5};
    const LPCTSTR texts[5] = {t1, t2, t3, t4, t5};
    CString line(texts[0]);
    for (int k = 1; k < 5; ++k) {
        if (positions[k] == 0) continue;
        // The padding runs from the previous column's position past the previous text's width: 0
        // "ab" then 10 "x" gives 8 spaces. Texts that overlap are joined with no space.
        line += Spaces(std::max(0, positions[k] - positions[k - 1] - DisplayWidth(texts[k - 1])));
        line += texts[k];
    }
    WriteText(col1, line);
}

// The indent is ignored; the level is written as Section.
void CQorinFile::WriteHeading(int level, int /*indent*/, LPCTSTR text)
{
    CString line = "@Title;" + StyleAttributes(0, styles[headingStyle]);
    line.AppendFormat("UnderLine=%d;Section=%d;", styles[headingStyle].underLine, level);
    line += "Text=";
    line += text;
    line += ";";
    WriteLine(line);
}

void CQorinFile::WriteEquation(int margin, LPCTSTR formula)
{
    WriteLine("@equation_Begin;" + StyleAttributes(margin, styles[equationStyle]));
    WriteLine(formula);
    WriteLine("@equation_End");
}

void CQorinFile::WriteFigure(LPCTSTR fileName, int width, int margin, int leading)
{
    // A zero width writes nothing, whereas WriteGraphicBox still writes a line and only drops each
    // zero field.
    if (width == 0) return;
    CString line = CString("@Grap=") + fileName + ";";
    line.AppendFormat("Width=%d;", width);
    if (margin != 0) line.AppendFormat("LeftMargin=%d;", margin);
    line += "FontName=" + m_strGraphicsFont + ";";
    line.AppendFormat("ExternalLeading=%d;Align=center", leading);
    WriteLine(line);
}

void CQorinFile::WriteGraphicBox(LPCTSTR fileName, int width, int height, int left, int top, int leading)
{
    CString line = CString("@Grap=") + fileName + ";";
    if (width != 0) line.AppendFormat("Width=%d;", width);
    if (height != 0) line.AppendFormat("Height=%d;", height);
    if (left != 0) line.AppendFormat("Left=%d;", left);
    if (top != 0) line.AppendFormat("Top=%d;", top);
    line += "FontName=" + m_strGraphicsFont + ";";
    line.AppendFormat("ExternalLeading=%d;Align=center", leading);
    WriteLine(line);
}

void CQorinFile::WriteContentsBlock()
{
    WriteLine("@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;");
    WriteLine("@Head=目　次;");
    WriteLine("@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;");
    WriteLine("@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
    WriteLine("@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
    WriteLine("@Contents_End;");
    WriteLine("");
}

CString CQorinFile::MergeReports(LPCTSTR fileName, const CStringArray& files)
{
    // Each listed file is copied line by line and followed by a page feed, even when it could not
    // be opened and only a message was shown.
    CString path = OpenReport(fileName);
    if (path.IsEmpty()) return path;
    WriteContentsBlock();
    for (int i = 0; i < files.GetSize(); ++i) {
        CStdioFile part;
        if (part.Open(files[i], modeRead | typeText)) {
            CString line;
            while (part.ReadString(line)) WriteLine(line);
            part.Close();
        } else {
            CString message;
            message.Format("%s のファイルを開くことが出来ません。", static_cast<LPCTSTR>(files[i]));
            AfxMessageBox(message);
        }
        WriteLine("@f;");
    }
    CloseReport();
    return path;
}

// ---- tables ----

CMarkupCell* CQorinFile::Cell(int column, int row)
{
    // Out-of-range coordinates give null; cells are stored row by row, so in a 3-column grid (1,
    // 2) is index 7.
    if (column < 0 || column >= m_nColumns || row < 0 || row >= m_nRows) return nullptr;
    return &m_cells[static_cast<size_t>(column + row * m_nColumns)];
}

void CQorinFile::BeginTable(const int* widths, int columns, int rows)
{
    m_cells.clear();
    // Negative counts become 0, and either count at 0 empties the whole grid. When widths is not
    // null it must hold one entry per column.
    m_nColumns = std::max(0, columns);
    m_nRows = std::max(0, rows);
    if (m_nColumns == 0 || m_nRows == 0) m_nColumns = m_nRows = 0;
    m_cells.resize(static_cast<size_t>(m_nColumns) * m_nRows);
    for (int c = 0; c < m_nColumns; ++c) {
        // Widths live in row 0, WriteTable reads them there; the last row's lower edges and column
        // 0's left edges form the outer frame.
        Cell(c, 0)->width = widths ? widths[c] : 0;
        Cell(c, m_nRows - 1)->ruleBelow = 1;
    }
    for (int r = 0; r < m_nRows; ++r) Cell(0, r)->ruleLeft = 1;
}

void CQorinFile::SetColumnRule(int column, int firstRow, int endRow)
{
    // Column 0 is the table's outer frame, drawn by the table border.
    if (column < 1 || column >= m_nColumns) return;
    // -1 means the table's first or last row; endRow is exclusive, so (2, -1, 1) rules row 0 only.
    if (firstRow == -1) firstRow = 0;
    if (endRow == -1) endRow = m_nRows;
    for (int r = std::max(0, firstRow); r < std::min(endRow, m_nRows); ++r) Cell(column, r)->ruleLeft = 1;
}

void CQorinFile::SetRowRule(int row, int firstColumn, int endColumn)
{
    // row counts the rows above the rule: 1 rules below row 0, and m_nRows rules below the last
    // row.
    if (row < 1 || row > m_nRows) return;
    if (firstColumn == -1) firstColumn = 0;
    if (endColumn == -1) endColumn = m_nColumns;
    for (int c = std::max(0, firstColumn); c < std::min(endColumn, m_nColumns); ++c) Cell(c, row - 1)->ruleBelow = 1;
}

void CQorinFile::SetCell(int column, int row, LPCTSTR text, int align, int lastColumn, int lastRow)
{
    CMarkupCell* cell = Cell(column, row);
    if (!cell) return;
    cell->text = text;
    cell->align = align;
    // The last column and row are inclusive: SetCell(1, 0, ..., 3) gives colSpan 3, and a last
    // index not beyond the cell gives no span.
    cell->colSpan = lastColumn > column ? lastColumn - column + 1 : 0;
    cell->rowSpan = lastRow > row ? lastRow - row + 1 : 0;
}

void CQorinFile::SetCellGraphic(int column, int row, LPCTSTR fileName, int align, int lastColumn, int lastRow)
{
    SetCell(column, row, CString("{@Grap=") + fileName + ";}", align, lastColumn, lastRow);
}

CString CQorinFile::RuleLine(int row, BOOL plainRules) const
{
    // The rule line lists the edges that stay blank: 2c for a left edge, 2c + 1 for a lower one.
    CString line = plainRules ? "4" : "4,0";
    for (int c = 0; c < m_nColumns; ++c) {
        const CMarkupCell& cell = m_cells[static_cast<size_t>(c + row * m_nColumns)];
        if (!cell.ruleLeft) line.AppendFormat(",%d", 2 * c);
        if (!cell.ruleBelow) line.AppendFormat(",%d", 2 * c + 1);
    }
    if (plainRules) {
        line += ";";
    } else {
        if (row == m_nRows - 1)
            for (int c = 0; c < m_nColumns; ++c) line.AppendFormat(",%d", 2 * c + 1);
        line.AppendFormat(",%d;", 2 * m_nColumns);
    }
    return line;
}

CString CQorinFile::CellLine(int row) const
{
    CString line;
    for (int c = 0; c < m_nColumns; ++c) {
        const CMarkupCell& cell = m_cells[static_cast<size_t>(c + row * m_nColumns)];
        // An empty cell, such as one covered by a span, writes only ";". An alignment outside 0 to
        // 2 counts as left. "abc" centred over 2 columns writes "abc@2c;".
        if (!cell.text.IsEmpty()) {
            int a = (cell.align >= 0 && cell.align <= 2) ? cell.align : 0;
            line += cell.text;
            if (cell.colSpan > 1 && cell.rowSpan != 0) line.AppendFormat(kMarksBoth[a], cell.colSpan, cell.rowSpan);
            else if (cell.colSpan > 1) line.AppendFormat(kMarksColumns[a], cell.colSpan);
            else if (cell.rowSpan > 1) line.AppendFormat(kMarksRows[a], cell.rowSpan);
            else line += kMarksPlain[a];
        }
        line += ";";
    }
    return line;
}

void CQorinFile::WriteTable(int margin, int left, int top, BOOL plainRules)
{
    CString head = "@Chart_Begin;";
    // A position is written only when both left and top are given.
    if (left != -1 && top != -1) head.AppendFormat("Left=%d;Top=%d;", left, top);
    head += StyleAttributes(margin, styles[tableStyle]);
    head += "VAlign=center;TableBorder=0.4;CellBorder=0.4;";
    WriteLine(head);

    CString columns;
    columns.Format("Column=%d;", m_nColumns);
    // Without plain rules, Switch is followed by every column index.
    for (int c = 0; c < m_nColumns; ++c) columns.AppendFormat("%d;", m_cells[static_cast<size_t>(c)].width);
    columns += "Switch=4;";
    if (!plainRules)
        for (int c = 0; c < m_nColumns; ++c) columns.AppendFormat("%d;", c);
    WriteLine(columns);

    for (int r = 0; r < m_nRows; ++r) {
        WriteLine(RuleLine(r, plainRules));
        WriteLine(CellLine(r));
    }
    WriteLine("@Chart_End;");
}

// ---- measuring and user texts ----

int CQorinFile::DisplayWidth(LPCTSTR text)
{
    // Width starts as the byte count. Each markup character costs one, and a braced group loses
    // half its length too: "a{bc}" is 5 bytes less 3, giving 2.
    std::string s(text ? text : "");
    int length = static_cast<int>(s.size());
    int deduction = 0;
    for (;;) {
        long at = FindChar(s, 0, IsMarkupChar);
        if (at < 0) break;
        char found = s[static_cast<size_t>(at)];
        s.erase(static_cast<size_t>(at), 1);
        ++deduction;
        if (found == '{') {
            // A braced group prints at half width.
            long close = FindChar(s, static_cast<size_t>(at), [](char c) { return c == '}'; });
            if (close >= 0) deduction += static_cast<int>(close - at) / 2;
        }
    }
    return length - deduction;
}

CString CQorinFile::UserText(LPCTSTR text)
{
    // Single-byte ';' and '@' become their full-width forms so user text cannot close a field or
    // start a command; bytes inside double-byte characters are left as they are. A null text gives
    // an empty result.
    std::string s(text ? text : "");
    std::string out;
    size_t n = s.size();
    for (size_t i = 0; i < n;) {
        size_t len = cp932::CharLength(s.data(), i, n);
        if (len == 1 && s[i] == ';') out += "；";
        else if (len == 1 && s[i] == '@') out += "＠";
        else out.append(s, i, len);
        i += len;
    }
    return CString(out);
}
