// Draws laid-out pages: one page on any canvas, or a range of pages on a paged device (a PDF
// file or a printer), one sheet each.
#pragma once

#include <QPagedPaintDevice>

#include "viewer/PageCanvas.h"
#include "viewer/ReportDocument.h"

class CPageRenderer {
public:
    static void Render(const ReportPage& page, CReportDocument& document, CPageCanvas& canvas);
    // Pages first … last (indices) onto the device, whose sheet is the document's; FALSE when
    // the device cannot be painted on.
    static bool RenderPages(CReportDocument& document, QPagedPaintDevice& device, int first, int last);
    // Writes every page to a PDF file; FALSE with the reason when it cannot be written.
    static bool WritePdf(CReportDocument& document, const QString& path, QString* error);
};
