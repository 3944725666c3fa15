/*
 * Sets a QPrinter up from the report's settings and prints the sheets its range selects. Page
 * numbers chosen in the dialog are turned into sheet indices through the document's numbering, and
 * those sheets go to the page renderer.
 */
#include "viewer/ReportPrinter.h"

#include <algorithm>

#include "viewer/PageRenderer.h"
#include "viewer/ReportDocument.h"

void CReportPrinter::SetUp(QPrinter& printer, const CReportDocument& document)
{
    const CReportSettings& s = document.Settings();
    printer.setPageSize(QPageSize(QSizeF(s.pageWidth, s.pageHeight), QPageSize::Millimeter));
    printer.setPageOrientation(s.pageWidth > s.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(document.DocumentTitle());
    // The range runs up to the highest page number, but is never below 1, so a report without
    // numbered pages still gets a valid range.
    printer.setFromTo(1, std::max(1, document.Numbers().Last()));
}

bool CReportPrinter::Print(QPrinter& printer, CReportDocument& document, int current)
{
    const int count = static_cast<int>(document.Pages().size());
    int first = 0, last = count - 1;
    // A fromPage of 0 is treated as all sheets. A 'to' below 'from' is raised to 'from', so asking
    // for 5 to 3 prints page 5 alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // A range that no page's number falls in is not printed (the dialog offers only the
        // numbers there are).
        const int from = printer.fromPage(), to = std::max(printer.fromPage(), printer.toPage());
        if (!document.Numbers().SheetRange(from, to, &first, &last)) return false;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // A current sheet past the end prints the last sheet: with 10 sheets, 12 becomes 9.
        first = last = std::clamp(current, 0, count - 1);
    }
    return CPageRenderer::RenderPages(document, printer, first, last);
}
