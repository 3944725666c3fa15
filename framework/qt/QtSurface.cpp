#include "framework/qt/QtSurface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QtMath>

#include <string>
#include <unordered_map>

#include "framework/qt/QtImages.h"
#include "framework/qt/QtText.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Resource.h"

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QPen ToPen(const AfxPen& p)
{
    if (p.style == PS_NULL) return QPen(Qt::NoPen);
    QPen pen(ToColor(p.color));
    pen.setWidth(p.width > 1 ? p.width : 0);  // 0 and 1 are one device pixel
    switch (p.style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush ToBrush(const AfxBrush& b)
{
    if (b.style == BS_NULL_BRUSH) return QBrush(Qt::NoBrush);
    if (b.style == BS_HATCHED_BRUSH) {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        int i = b.hatch >= 0 && b.hatch < 6 ? b.hatch : 0;
        return QBrush(ToColor(b.color), hatches[i]);
    }
    return QBrush(ToColor(b.color));
}

// A rectangle as GDI fills it: right and bottom edges excluded.
QRect Inner(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Angle of a point seen from the centre of an ellipse, in degrees counter-clockwise from east
// (screen y grows downwards).
double AngleOf(const CRect& r, const CPoint& p)
{
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    if (rx <= 0 || ry <= 0) return 0;
    return qRadiansToDegrees(std::atan2(-(p.y - cy) / ry, (p.x - cx) / rx));
}

// A logical font as Qt draws it on a device of some resolution, with its metrics. Making the
// font and its metrics anew for each text call was most of the time a grid took to paint.
struct DeviceFont {
    QFont font;
    QFontMetrics metrics;
};

const DeviceFont& FontOn(const LOGFONT& lf, QPaintDevice* device)
{
    static std::unordered_map<std::string, DeviceFont> cache;
    int dpi = device ? device->logicalDpiY() : 0;
    std::string key(reinterpret_cast<const char*>(&lf), sizeof lf);
    key.append(reinterpret_cast<const char*>(&dpi), sizeof dpi);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() >= 512) cache.clear();
    QFont font = AfxQtFont(lf);
    QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    return cache.emplace(key, DeviceFont{font, metrics}).first->second;
}

}  // namespace

CQtSurface::CQtSurface(QPaintDevice* device, std::function<void(const QRect&)> done)
    : m_device(device), m_done(std::move(done))
{
    if (m_device) m_painter.begin(m_device);
}

CQtSurface::CQtSurface(const QSize& scratch) : m_scratch(std::make_unique<QImage>(scratch, QImage::Format_RGB32))
{
    m_device = m_scratch.get();
    m_painter.begin(m_device);
}

CQtSurface::CQtSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
    m_device = m_printer.get();
    if (m_device) m_painter.begin(m_device);
}

CQtSurface::~CQtSurface()
{
    if (m_painter.isActive()) m_painter.end();
    if (m_done) m_done(m_limit);
}

void CQtSurface::LimitTo(const CRect& area)
{
    // Nothing is limited by an empty area: an empty paint draws nowhere anyway.
    if (!area.IsRectEmpty()) m_limit = Inner(area);
}

void CQtSurface::Apply(const AfxDrawCall& call)
{
    m_painter.setPen(ToPen(call.pen));
    m_painter.setBrush(ToBrush(call.brush));
    m_painter.setBackgroundMode(call.bkMode == TRANSPARENT ? Qt::TransparentMode : Qt::OpaqueMode);
    m_painter.setBackground(QBrush(ToColor(call.bkColor)));
    if (!m_limit.isEmpty()) {
        m_painter.setClipRect(call.clip.IsRectEmpty() ? m_limit : m_limit.intersected(Inner(call.clip)));
    } else if (!call.clip.IsRectEmpty()) {
        m_painter.setClipRect(Inner(call.clip));
    } else {
        m_painter.setClipping(false);
    }
}

void CQtSurface::Draw(const AfxDrawCall& call)
{
    if (!m_painter.isActive()) return;
    if (m_pageEnded && m_printer) {
        m_printer->newPage();
        m_pageEnded = FALSE;
    }
    m_painter.save();
    Apply(call);
    const auto& pts = call.points;
    switch (call.op) {
    case AfxDrawCall::Line:
        if (pts.size() >= 2) m_painter.drawLine(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
    case AfxDrawCall::Polyline: {
        QPolygon poly;
        for (const CPoint& p : pts) poly << QPoint(p.x, p.y);
        m_painter.drawPolyline(poly);
        break;
    }
    case AfxDrawCall::Rectangle:
        m_painter.drawRect(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    case AfxDrawCall::Ellipse:
        m_painter.drawEllipse(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    case AfxDrawCall::Arc: {
        if (pts.size() < 2) break;
        double a1 = AngleOf(call.rect, pts[0]);
        double a2 = AngleOf(call.rect, pts[1]);
        double span = a2 - a1;
        while (span <= 0) span += 360;  // counter-clockwise; equal points make a full ellipse
        QRect r(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1);
        m_painter.drawArc(r, qRound(a1 * 16), qRound(span * 16));
        break;
    }
    case AfxDrawCall::FillRect:
        m_painter.fillRect(Inner(call.rect), ToBrush(call.brush));
        break;
    case AfxDrawCall::FrameRect: {
        QRect r = Inner(call.rect);
        QBrush b = ToBrush(call.brush);
        m_painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), b);
        m_painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), b);
        m_painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), b);
        m_painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), b);
        break;
    }
    case AfxDrawCall::FocusRect: {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    }
    case AfxDrawCall::Edge: DrawEdge(call); break;
    case AfxDrawCall::Text: DrawText(call); break;
    case AfxDrawCall::BitBlt: DrawBitmap(call); break;
    case AfxDrawCall::Scroll: ScrollArea(call); break;
    }
    m_painter.restore();
}

void CQtSurface::DrawText(const AfxDrawCall& call)
{
    const DeviceFont& df = FontOn(call.font, m_device);
    m_painter.setFont(df.font);
    const QFontMetrics& fm = df.metrics;
    QString text = AfxQtString(call.text);
    if ((call.flags & ETO_OPAQUE) && !call.rect.IsRectEmpty()) m_painter.fillRect(Inner(call.rect), ToColor(call.bkColor));
    if ((call.flags & ETO_CLIPPED) && !call.rect.IsRectEmpty()) m_painter.setClipRect(Inner(call.rect), Qt::IntersectClip);
    if (call.points.empty()) return;
    int width = fm.horizontalAdvance(text);
    // The reference point sits on the text's left, centre or right, top, baseline or bottom.
    int dx = 0, dy = 0;
    UINT h = call.textAlign & TA_CENTER;
    if (h == TA_CENTER) dx = -width / 2;
    else if (h == TA_RIGHT) dx = -width;
    UINT v = call.textAlign & TA_BASELINE;
    if (v == TA_BASELINE) dy = -fm.ascent();
    else if (v == TA_BOTTOM) dy = -fm.height();
    m_painter.translate(call.points[0].x, call.points[0].y);
    // Escapement turns the baseline counter-clockwise (900: text running upwards).
    if (call.font.lfEscapement) m_painter.rotate(-call.font.lfEscapement / 10.0);
    QRect box(dx, dy, width, fm.height());
    if (call.bkMode == OPAQUE) m_painter.fillRect(box, ToColor(call.bkColor));
    m_painter.setPen(ToColor(call.textColor));
    m_painter.drawText(QPoint(dx, dy + fm.ascent()), text);
}

void CQtSurface::DrawEdge(const AfxDrawCall& call)
{
    UINT edge = call.flags >> 16, sides = call.flags & 0xFFFF;
    QRect r = Inner(call.rect);
    QColor light = ToColor(::GetSysColor(COLOR_BTNHIGHLIGHT)), shadow = ToColor(::GetSysColor(COLOR_BTNSHADOW));
    QColor dark = ToColor(::GetSysColor(COLOR_3DDKSHADOW)), face = ToColor(::GetSysColor(COLOR_3DLIGHT));
    auto ring = [&](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        if (sides & BF_TOP) m_painter.fillRect(QRect(q.left(), q.top(), q.width(), 1), topLeft);
        if (sides & BF_LEFT) m_painter.fillRect(QRect(q.left(), q.top(), 1, q.height()), topLeft);
        if (sides & BF_BOTTOM) m_painter.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), bottomRight);
        if (sides & BF_RIGHT) m_painter.fillRect(QRect(q.right(), q.top(), 1, q.height()), bottomRight);
    };
    if (edge & BDR_RAISEDOUTER) ring(r, face, dark);
    else if (edge & BDR_SUNKENOUTER) ring(r, shadow, light);
    QRect in = r.adjusted(1, 1, -1, -1);
    if (edge & BDR_RAISEDINNER) ring(in, light, shadow);
    else if (edge & BDR_SUNKENINNER) ring(in, dark, face);
}

void CQtSurface::DrawBitmap(const AfxDrawCall& call)
{
    // Only resource bitmaps have pixels here; a drawn memory bitmap has none to copy.
    if (call.bitmap.IsEmpty()) return;
    const QPixmap& pixmap = AfxQtPixmap(call.bitmap);
    if (pixmap.isNull()) return;
    QPoint src = call.points.empty() ? QPoint() : QPoint(call.points[0].x, call.points[0].y);
    m_painter.drawPixmap(Inner(call.rect).topLeft(), pixmap, QRect(src, QSize(call.rect.Width(), call.rect.Height())));
}

void CQtSurface::ScrollArea(const AfxDrawCall& call)
{
    auto* image = dynamic_cast<QImage*>(m_device);
    if (!image || call.points.empty()) return;
    QRect area = Inner(call.rect).intersected(image->rect());
    QImage copy = image->copy(area);
    m_painter.setClipRect(area);
    m_painter.drawImage(area.topLeft() + QPoint(call.points[0].x, call.points[0].y), copy);
}

CSize CQtSurface::TextExtent(const LOGFONT& font, const char* text, int length)
{
    const QFontMetrics& fm = FontOn(font, m_device).metrics;
    return CSize(fm.horizontalAdvance(AfxQtString(text, length)), fm.height());
}

void CQtSurface::Metrics(const LOGFONT& font, TEXTMETRIC& tm)
{
    const QFontMetrics& fm = FontOn(font, m_device).metrics;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmInternalLeading = 0;
    tm.tmExternalLeading = fm.leading();
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
}

int CQtSurface::DeviceCaps(int index)
{
    if (m_printer) {
        switch (index) {
        case LOGPIXELSX: case LOGPIXELSY: return m_printer->resolution();
        case HORZRES: return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
        case VERTRES: return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
        case BITSPIXEL: return 24;
        default: return 0;
        }
    }
    switch (index) {
    case LOGPIXELSX: case LOGPIXELSY: return 96;
    case HORZRES: return ::GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return ::GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL: return 24;
    default: return 0;
    }
}

void CQtSurface::EndPage()
{
    // The next page starts only when something is drawn on it.
    if (m_printer) m_pageEnded = TRUE;
}
