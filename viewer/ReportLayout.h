// Lays a report's records out on sheets: every record placed at its font, margin and
// alignment, page feeds and pages that fill up, the title page, the contents built from the
// headings with their page numbers, tables with their rules and spans, equations and figures.
// The result is a list of drawing calls per page.
#pragma once

#include <QString>
#include <vector>

#include "viewer/FigureCache.h"
#include "viewer/InlineMarkup.h"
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

    CReportLayout(const CReportSettings& settings, CFigureCache& figures, const QString& folder);

    void Run(const MarkupDocument& document);

    const std::vector<ReportPage>& Pages() const { return m_pages; }
    const std::vector<ContentsEntry>& Contents() const { return m_contents; }
    // The first page of the contents, -1 when the report has none.
    int ContentsPage() const { return m_contentsPage; }
    // Full path of a figure named by a record (relative names lie in the report's folder).
    QString FigurePath(const QString& name) const;

    static bool IsGothic(const QString& faceName);

private:
    void NewPage(bool explicitFeed);
    void Place(double height);  // moves to a new page when `height` does not fit
    void Blank(double height);
    // `keepWith`: the height of what must stand on the page of the line's last line.
    void TextLine(const RecordFont& font, const QString& text, bool heading, int level, double keepWith = 0);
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
    double EquationBlock(const MarkupDocument& document, size_t from) const;
    void Equation(const MarkupRecord& record);
    void Figure(const FigureRef& figure);
    void Table(const MarkupRecord& record);
    void ContentsPages(const ContentsStyle& style, const MarkupDocument& document, size_t from);
    void TitlePage(const MarkupDocument& document, size_t& index);
    void Record(const MarkupDocument& document, size_t& index);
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
    // Contents lines whose page number is filled in after the body is laid out.
    struct PendingNumber {
        int page;
        size_t item;
        size_t entry;
        double right;
    };
    std::vector<PendingNumber> m_pending;
};
