// Printing a report: a printer set up for the report's sheet (the whole sheet, so that the
// page's points map to the paper the same way as in the PDF) and the chosen pages printed.
#pragma once

#include <QPrinter>

class CReportDocument;

class CReportPrinter {
public:
    // The sheet size, whole-page mode, the document name and the page range: every page
    // number the report's pages carry.
    static void SetUp(QPrinter& printer, const CReportDocument& document);
    // The sheets the printer's range asks for: all of them; the pages numbered from … to (the
    // numbers the contents and the footers give), with a title page that lies between them;
    // or the sheet `current`. FALSE when the printer cannot be painted on.
    static bool Print(QPrinter& printer, CReportDocument& document, int current);
};
