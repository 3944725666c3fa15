/*
 * Replays the drawing calls kept in a laid-out page onto a canvas, and drives that replay page by
 * page onto a paged device such as a PDF writer or a printer. Render walks a page's items in
 * order: text and line items become canvas calls, and figure items are drawn from the document's
 * figure cache. RenderPages opens one painter on the device, maps the sheet's points to device
 * pixels and calls Render for each page. WritePdf sizes a PDF writer to the settings' sheet and
 * replaces the target file only when every page was painted.
 */
#include "viewer/PageRenderer.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "viewer/FigureRenderer.h"
#include "viewer/PainterCanvas.h"

void CPageRenderer::Render(const ReportPage& page, CReportDocument& document, CPageCanvas& canvas)
{
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Text:
            // Text items carry their colour in the stroke and are never turned (angle 0).
            canvas.DrawText(item.face, item.from, item.text, item.advance, 0, item.stroke.colour);
            break;
        case PageItem::Line:
            canvas.DrawLine(item.from, item.to, item.stroke);
            break;
        case PageItem::Figure: {
            // The figure is looked up by its full path; any state but Ready draws a marked box
            // with the record's name instead of the drawing.
            const CFigureCache::Entry& entry = document.Figures().Get(item.text);
            if (entry.state == CFigureCache::Ready)
                CFigureRenderer::Draw(entry.drawing, item.rect, item.face.gothic, document.Settings().figureColours, canvas,
                                      document.Figures().Extents(item.text));
            else
                CFigureRenderer::DrawMissing(item.rect, item.label, entry.state, canvas);
            break;
        }
        }
    }
}

bool CPageRenderer::RenderPages(CReportDocument& document, QPagedPaintDevice& device, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const CReportSettings& s = document.Settings();
    // The whole sheet in device units, whatever margins the device keeps.
    const QRectF sheet = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Device pixels per point, e.g. a sheet 595 points wide that spans 9921 pixels gives a scale
    // of about 16.7.
    const double scale = sheet.width() / s.PageWidthPt();
    const auto& pages = document.Pages();
    // The loop stops at the document's last page even when `last` lies beyond it; a `first` past
    // the end paints no page but still begins and ends the painter.
    for (int i = first; i <= last && i < static_cast<int>(pages.size()); ++i) {
        // The device starts with one page open, so a new page is begun before every page but the
        // first.
        if (i > first) device.newPage();
        // Saving and restoring around each page keeps the transforms from piling up from one page
        // to the next.
        painter.save();
        // Device coordinates start at the printable area, so shifting back by its corner puts the
        // origin at the sheet's corner; with WritePdf's zero margins the shift is zero.
        painter.translate(-paint.left(), -paint.top());
        painter.scale(scale, scale);
        CPainterCanvas canvas(painter);
        Render(pages[static_cast<size_t>(i)], document, canvas);
        painter.restore();
    }
    return painter.end();
}

namespace {

// The reason comes from the system and is not always translated: the sentence around it is ours.
QString CannotWritePdf(const QString& path, const QString& reason)
{
    return reason.isEmpty() ? QString::fromUtf8(u8"%1: PDF を書けません。").arg(path)
                            : QString::fromUtf8(u8"%1: PDF を書けません（%2）。").arg(path, reason);
}

}  // namespace

bool CPageRenderer::WritePdf(CReportDocument& document, const QString& path, QString* error)
{
    // Written beside the target and put in its place at the end: an old file stays whole when
    // the conversion fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = CannotWritePdf(path, file.errorString());
        return false;
    }
    {
        // The writer lives in its own scope, so it is destroyed before the file is committed or
        // dropped.
        QPdfWriter writer(&file);
        const CReportSettings& s = document.Settings();
        writer.setPageSize(QPageSize(QSizeF(s.pageWidth, s.pageHeight), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // 1200 dots per inch sets the device units that RenderPages scales the sheet's points to.
        writer.setResolution(1200);
        writer.setTitle(document.DocumentTitle());
        writer.setCreator(QStringLiteral("qorin"));
        // An empty document gives last = -1, so no page is drawn.
        if (!RenderPages(document, writer, 0, static_cast<int>(document.Pages().size()) - 1)) {
            // Cancelling discards the partly written file and leaves any file already at the path
            // untouched.
            file.cancelWriting();
            if (error) *error = CannotWritePdf(path, QString());
            return false;
        }
    }
    // Only the commit puts the new file in place of the target.
    if (!file.commit()) {
        if (error) *error = CannotWritePdf(path, file.errorString());
        return false;
    }
    return true;
}
