// CQorinFile: the report file writer. Every byte of the calculation report goes through it:
// the driver opens the file and writes the cover and contents, the chapters write headings,
// texts, aligned columns, equations, tables, figures and page feeds in the viewer's markup.
//
// The file is CP932 text written in text mode, so every line ends in CR LF.
#pragma once

#include <vector>

#include "framework/core/StdioFile.h"
#include "framework/core/StringArray.h"
#include "report/MarkupCell.h"
#include "report/MarkupStyle.h"

class CQorinFile : public CStdioFile {
public:
    enum StyleIndex { headingStyle = 0, textStyle = 1, tableStyle = 2, equationStyle = 3 };

    CQorinFile();
    ~CQorinFile() override;

    // Set-up and file
    void SetStyles(const CMarkupStyle& heading, const CMarkupStyle& text, const CMarkupStyle& table,
                   const CMarkupStyle& equation);
    // Puts `style` in place of style number index (0-3) and returns the one it replaced; any
    // other index replaces nothing and returns a default style.
    CMarkupStyle ReplaceStyle(const CMarkupStyle& style, int index);
    void SetOutputFolder(LPCTSTR folder);
    // The output folder with a trailing separator; the program folder when none was set.
    CString GetOutputFolder() const;
    static CString GetProgramFolder();
    // The folder with the path separator ("/") appended when it does not end in one.
    static CString AddBackslash(LPCTSTR folder);
    // Opens output folder + fileName for writing (created or truncated); the path, or an
    // empty text when the file cannot be opened.
    CString OpenReport(LPCTSTR fileName);
    void CloseReport();
    static CString EmptyText();

    // Records
    void WriteLine(LPCTSTR line);
    void PageFeed(int count);
    void BlankLines(int count);
    void WriteText(int margin, LPCTSTR text);
    void WriteColumns(int col1, LPCTSTR t1, int col2, LPCTSTR t2, int col3 = 0, LPCTSTR t3 = nullptr,
                      int col4 = 0, LPCTSTR t4 = nullptr, int col5 = 0, LPCTSTR t5 = nullptr);
    void WriteHeading(int level, int indent, LPCTSTR text);
    void WriteEquation(int margin, LPCTSTR formula);
    void WriteFigure(LPCTSTR fileName, int width, int margin, int leading);
    void WriteGraphicBox(LPCTSTR fileName, int width, int height, int left, int top, int leading);
    // The contents block (six lines and one empty line) from which the viewer builds the table
    // of contents out of the heading records.
    void WriteContentsBlock();
    // A whole report: the contents block, then every listed part file followed by a page feed.
    CString MergeReports(LPCTSTR fileName, const CStringArray& files);

    // Tables: one at a time, from BeginTable to WriteTable.
    void BeginTable(const int* widths, int columns, int rows);
    void SetColumnRule(int column, int firstRow, int endRow);
    void SetRowRule(int row, int firstColumn, int endColumn);
    void SetCell(int column, int row, LPCTSTR text, int align, int lastColumn, int lastRow);
    void SetCellGraphic(int column, int row, LPCTSTR fileName, int align, int lastColumn, int lastRow);
    void WriteTable(int margin, int left, int top, BOOL plainRules);

    // Printed width of a markup text in half-width cells (bytes, less the markup characters,
    // less half of every braced group).
    static int DisplayWidth(LPCTSTR text);
    // A text the user typed (project, step or member name) made safe to stand inside a
    // record: ";" would end an attribute or a cell and "@" would start markup, so both are
    // written in their full-width forms.
    static CString UserText(LPCTSTR text);

    // Value formatters. Each returns its own text, so any number of them can be used in one
    // writer call. Every double is moved 1e-10 away from zero first, so that a decimal half
    // rounds away from zero. A value that is not a finite number prints "－" in its
    // conversion's width, as a value the report has none of.
    static double Nudge(double x);
    static CString FormatValue(LPCTSTR format, double v);
    static CString FormatValues2(LPCTSTR format, double a, double b);
    static CString FormatValues3(LPCTSTR format, double a, double b, double c);
    static CString FormatValues4(LPCTSTR format, double a, double b, double c, double d);
    static CString FormatValues5(LPCTSTR format, double a, double b, double c, double d, double e);
    static CString FormatInt(LPCTSTR format, int n);
    static CString FormatInteger(LPCTSTR format, int n);
    static CString FormatInts2(LPCTSTR format, int a, int b);
    static CString FormatInts3(LPCTSTR format, int a, int b, int c);
    static CString FormatFixed0(double v);
    static CString FormatFixed1(double v);
    static CString FormatFixed2(double v);
    static CString FormatFixed3(double v);
    static CString FormatFixed4(double v);
    static CString FormatCount(int n);
    // "%6.3lf～%6.3lf" of |a| and |b|, not nudged.
    static CString FormatRange(double a, double b);

    // Parenthesised unit texts; `conventional` 1 selects the conventional units.
    static CString UnitTextForcePerLength(int conventional, int kiloNewton);
    static CString UnitTextStress(int conventional, int kiloNewton);
    static CString UnitTextForce(int conventional);
    static CString UnitTextMoment(int conventional);
    static CString UnitTextMomentPerLength(int conventional);
    static CString UnitTextLineLoad(int conventional);
    static CString UnitTextPressure(int conventional, int equation);
    static CString UnitTextWeight(int conventional, int equation);

    const CMarkupStyle& GetStyle(int index) const { return styles[index]; }

protected:
    CString StyleAttributes(int margin, const CMarkupStyle& style) const;
    static BOOL HasFontSize(double size);
    static CString Spaces(int n);

private:
    CMarkupCell* Cell(int column, int row);
    CString RuleLine(int row, BOOL plainRules) const;
    CString CellLine(int row) const;

    CMarkupStyle styles[4];
    CString m_strGraphicsFont;
    CString m_strOutputFolder;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<CMarkupCell> m_cells;  // row after row: index column + row * columns
};
