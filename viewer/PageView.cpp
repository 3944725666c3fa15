/*
 * Shows the current page of a report as a white sheet on a grey field at a chosen zoom. The
 * widget's size is the sheet's size in points, times pixels per point, times the zoom, plus kGap
 * on each side. SetDocument and SetZoom resize the widget, while SetPage only repaints it.
 * paintEvent draws a shadow and the sheet, then replays the page through CPageRenderer with a
 * painter scaled from points to pixels.
 */
#include "viewer/PageView.h"

#include <QPaintEvent>
#include <QPainter>

#include "viewer/PageRenderer.h"
#include "viewer/PainterCanvas.h"

CPageView::CPageView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
}

void CPageView::SetDocument(CReportDocument* document)
{
    m_document = document;
    // A new document always starts at its first sheet.
    m_page = 0;
    Resize();
}

void CPageView::SetPage(int index)
{
    if (!m_document || m_document->Pages().empty()) return;
    // An index out of range is pulled to the nearest page, e.g. 12 with 10 pages shows index 9.
    m_page = std::clamp(index, 0, static_cast<int>(m_document->Pages().size()) - 1);
    update();
}

void CPageView::SetZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    Resize();
}

double CPageView::PixelsPerPoint() const { return logicalDpiX() / 72.0; }

QSize CPageView::sizeHint() const
{
    if (!m_document) return QSize(400, 400);
    // At 96 dpi and zoom 1, k is about 1.33, so a 595-point-wide sheet needs about 793 + 24
    // pixels.
    const double k = PixelsPerPoint() * m_zoom;
    return QSize(static_cast<int>(m_document->Settings().PageWidthPt() * k) + 2 * kGap,
                 static_cast<int>(m_document->Settings().PageHeightPt() * k) + 2 * kGap);
}

void CPageView::Resize()
{
    resize(sizeHint());
    update();
}

void CPageView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // With no document or no pages, only the grey background is painted.
    if (!m_document || m_document->Pages().empty()) return;
    const double k = PixelsPerPoint() * m_zoom;
    const QRectF sheet(kGap, kGap, m_document->Settings().PageWidthPt() * k, m_document->Settings().PageHeightPt() * k);
    QPainter painter(this);
    // A dark copy of the sheet, offset 3 pixels down and right, shows as its shadow.
    painter.fillRect(sheet.translated(3, 3), QColor(60, 60, 60));
    painter.fillRect(sheet, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The clip keeps anything laid out beyond the sheet off the grey field.
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    // The translation comes first, in pixels, so the scale then maps points measured from the
    // sheet's corner.
    painter.scale(k, k);
    CPainterCanvas canvas(painter);
    CPageRenderer::Render(m_document->Pages()[static_cast<size_t>(m_page)], *m_document, canvas);
}
