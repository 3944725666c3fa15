// Lays a report's records out on sheets: every record placed at its font, margin and
// alignment, page feeds and pages that fill up, the title page, the contents built from the
// headings with their page numbers, tables with their rules and spans, equations and figures,
// and what belongs together kept on one page.
// The result is a list of drawing calls per page.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "viewer/FigureCache.h"
#include "viewer/InlineMarkup.h"
#include "viewer/KeepTogether.h"
#include "viewer/MarkupRecord.h"
#include "viewer/PageItem.h"
#include "viewer/ReportSettings.h"

class CReportLayout {
public:
    // Height in points of an empty line (a line without a record).
    static constexpr double kBlankLine = 10.0;
    // Size and leading of the text the figure and the blank-line units refer to.
    static constexpr double kBaseSize = 10.0;
    // A margin takes at most this share of the text area's width, so every record has room.
    static constexpr double kMaxIndent = 0.75;
    // Points of a figure's smallest text on paper, as far as the text area and a page allow.
    static constexpr double kFigureText = 6.0;
    // Points of a figure's smallest text that it is not set below to stay on a page with little
    // room left, where a page of its own sets it larger: it starts the next page instead.
    static constexpr double kFigureLeast = 5.0;
    // Share of its own size a figure is set down to at the least to stay on the page of the
    // lines that head it, rather than leave them alone on a page.
    static constexpr double kFigureShare = 0.75;

    CReportLayout(const CReportSettings& settings, CFigureCache& figures, const QString& folder);

    void Run(const MarkupDocument& document);

    const std::vector<ReportPage>& Pages() const { return m_pages; }
    const std::vector<ContentsEntry>& Contents() const { return m_contents; }
    // The first page of the contents, -1 when the report has none.
    int ContentsPage() const { return m_contentsPage; }
    // Full path of a figure named by a record (relative names lie in the report's folder).
    QString FigurePath(const QString& name) const;

    static bool IsGothic(const QString& faceName);
    // Points the markup text of a text record takes set on one line in the record's font.
    static double LineWidth(const RecordFont& font, const QString& text);

private:
    // Points a page may seem overfilled by in rounding alone.
    static constexpr double kSlack = 0.01;
    // What fits, the one test of it: `height` points from the top of the free space on this
    // page, and on an empty page.
    bool Fits(double height) const { return m_y + height <= TextBottom() + kSlack; }
    bool FitsAPage(double height) const { return height <= PageHeight() + kSlack; }

    void NewPage(bool explicitFeed);
    void BreakPage();           // a page that is full goes on on the next
    void Place(double height);  // moves to a new page when `height` does not fit
    void Blank(double height);
    // `at`: the record the line comes from, when it has been measured before.
    void TextLine(const RecordFont& font, const QString& text, bool heading, int level, size_t at = SIZE_MAX);
    // The lines a text record is broken into, in the face and from the left end it is set at.
    struct SetLines {
        TextFace face;
        double left = 0;
        std::vector<std::vector<MarkupNode>> lines;
    };
    SetLines Break(const RecordFont& font, const QString& text, bool plain) const;
    // Keeps the records from `at` on that belong together on one page (as far as a page holds
    // them), and sees that no page the layout breaks ends its stretch with one or two lines.
    void KeepGroup(size_t at);
    // Records from `at` on bound together beyond what a page holds: they go as far as the last
    // point the page can break at, the next page where this one has none.
    void TallGroup(size_t at);
    // The last record before which this page can break with records [at, that record) on it:
    // rather within a block of lines than within a block of equations, never after a line that
    // heads what follows nor between a verdict and its comparison; where there is none and
    // `full`, the last one that fits at all. 0 when there is none.
    size_t LastBreak(size_t at, bool full);
    // Points record `at` adds to `height` points of a group on a page: a figure shares its
    // page with what leads into it down to kFigureShare of its own size.
    double Added(size_t at, double height);
    // The current page holds nothing but records bound to record `at`: no break could fall
    // between any of them.
    bool OnlyItsGroup(size_t at) const;
    // Points record `at` takes on a page: a table its first rows (all of them where the rest
    // would stand alone as fewer lines than a page holds), a figure the least size it is set at.
    double Extent(size_t at);
    // Points of records [from, to), the empty lines at their end left out.
    double ExtentOf(size_t from, size_t to);
    // A heading set right after a line keeps the empty line above it that headings have.
    bool AfterLine(size_t heading) const;
    // An equation record set for its place: its lines, at one size, and the height of each.
    struct SetEquation {
        TextFace face;
        double x = 0;
        double size = 0;
        std::vector<std::vector<MarkupNode>> lines;
        std::vector<double> heights;
    };
    SetEquation Set(const MarkupRecord& record) const;
    // The height of the equations that stand together from record `from` on (0 when it is none).
    double EquationBlock(size_t from);
    void Equation(const MarkupRecord& record);
    // A figure at its own size (its Width, within a page), at the least size it is set at, and
    // at the size its lettering asks for; `gap` is the space above it.
    struct FigureSizes {
        QSizeF own, least, full;
        double gap = 0;
    };
    FigureSizes SizeFigure(const FigureRef& figure) const;
    void Figure(const FigureRef& figure);
    // A table record set for its place: the grid of anchor cells, its scale, columns and rows.
    struct SetTable {
        std::vector<std::vector<int>> owner;  // which anchor cell covers each position
        TextFace face;
        double fit = 1, size = 0, cell = 0, gap = 0;
        std::vector<double> colX, rowH;
        // One past the rows that never part at a page break: its head with its first row of
        // values (0: a table without a row of values).
        int headEnd = 0;
        bool IsAnchor(int r, int c) const { return owner[r][c] == r * static_cast<int>(colX.size() - 1) + c; }
        // One past the last row that rows from `r` on span into.
        int BlockEnd(const Chart& chart, int r) const;
    };
    SetTable SetChart(const MarkupRecord& record) const;
    void Table(const MarkupRecord& record);
    void ContentsPages(const ContentsStyle& style, const MarkupDocument& document, size_t from);
    void TitlePage(const MarkupDocument& document, size_t& index);
    // Lays record `index` out (a title page: all its records) and moves `index` past it.
    void Record(const MarkupDocument& document, size_t& index);
    void Lay(const MarkupDocument& document, size_t& index);
    void FillContents();
    void NumberPages();
    QSizeF FigureSize(const QString& path, double width, double height) const;

    double TextLeft() const;
    double TextRight() const;
    double TextTop() const;
    double TextBottom() const;
    // The left end of a record indented by `cells` cells of `cellWidth` points.
    double Indent(double cells, double cellWidth) const;
    std::vector<PageItem>& Items() { return m_pages.back().items; }
    double PageHeight() const { return TextBottom() - TextTop(); }

    const CReportSettings& m_settings;
    CFigureCache& m_figures;
    QString m_folder;
    std::vector<ReportPage> m_pages;
    std::vector<ContentsEntry> m_contents;
    int m_contentsPage = -1;
    int m_firstNumbered = 0;       // first page that carries a number
    double m_y = 0;                // top of the free space on the current page
    bool m_pageUsed = false;       // something was placed on the current page
    bool m_fedPage = false;        // the current page was begun by a page feed
    double m_blankFactor = 1.0;    // shrinks empty lines on a title page that would not fit
    const MarkupDocument* m_document = nullptr;
    std::unique_ptr<CKeepTogether> m_keep;  // the keep rules of the report being laid out
    size_t m_at = 0;               // the record being laid out
    size_t m_groupEnd = 0;         // one past the last record of the group being laid out
    size_t m_stretchEnd = 0;       // the next record that begins a page of its own
    std::vector<double> m_extents; // Extent of each record, negative until measured
    std::map<size_t, SetLines> m_broken;  // text records measured before they are laid out
    std::map<size_t, SetTable> m_tables;  // tables measured before they are laid out
    bool m_titlePage = false;      // laying out a title page, which keeps to one sheet by itself
    // Contents lines whose page number is filled in after the body is laid out.
    struct PendingNumber {
        int page;
        size_t item;
        size_t entry;
        double right;
    };
    std::vector<PendingNumber> m_pending;
};
