/*
 * Carries out the framework's recorded drawing calls with a QPainter on a given paint device, a
 * scratch image of its own or a printer, and answers text and device measurements for them. Draw
 * dispatches each call by its op after setting background and clip; the Use* methods remember what
 * they last put on the painter, so a run of calls with the same pen, brush, background or clip
 * leaves the painter alone, and Forget drops that memory when the painter's state is no longer
 * known. A constructor begins the painter, and the destructor ends it and only then reports the
 * limited area to the done callback. AfxQtTextInk and CharWidths measure the pixels text really
 * inks by drawing it on a white image.
 */
#include "framework/qt/QtSurface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "framework/qt/QtDeviceFont.h"
#include "framework/qt/QtImages.h"
#include "framework/qt/QtText.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Resource.h"

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QPen ToPen(const AfxPen& p)
{
    // A null pen draws nothing at all, whatever its width or colour.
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
    // Flat caps stop a line at its end point instead of reaching half a pen width beyond it.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush ToBrush(const AfxBrush& b)
{
    if (b.style == BS_NULL_BRUSH) return QBrush(Qt::NoBrush);
    if (b.style == BS_HATCHED_BRUSH) {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // A hatch index outside 0 to 5 falls back to the first pattern: hatch 7 draws horizontal
        // lines.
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
    // A flat or empty ellipse has no centre to measure from, so every point lies at angle 0.
    if (rx <= 0 || ry <= 0) return 0;
    // Dividing by the radii measures on the ellipse's own circle; in (0,0)-(100,100) the point
    // (50,0) gives atan2(1, 0), 90 degrees.
    return qRadiansToDegrees(std::atan2(-(p.y - cy) / ry, (p.x - cx) / rx));
}

}  // namespace

// A null device leaves the painter inactive, so every Draw returns at once; done still runs in the
// destructor.
CQtSurface::CQtSurface(QPaintDevice* device, std::function<void(const QRect&)> done)
    : m_device(device), m_done(std::move(done))
{
    if (m_device) m_painter.begin(m_device);
}

// Owns an RGB32 image of the given size as its device; AfxQtTextInk makes a 1x1 one just to
// measure text.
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

// Ending first finishes every pixel before done sees them; done gets an empty rectangle unless
// LimitTo set one.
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

void CQtSurface::UsePen(const AfxPen& pen)
{
    // The same pen as last time leaves the painter as it is.
    if (m_pen && m_pen->style == pen.style && m_pen->width == pen.width && m_pen->color == pen.color) return;
    m_painter.setPen(ToPen(pen));
    m_pen = pen;
    // Setting this pen replaced any text pen on the painter, so the next UseTextPen must set its
    // own again.
    m_textPen.reset();
}

void CQtSurface::UseTextPen(COLORREF color)
{
    if (m_textPen && *m_textPen == color) return;
    m_painter.setPen(ToColor(color));
    m_textPen = color;
    // Likewise, the text pen replaced the drawing pen on the painter.
    m_pen.reset();
}

void CQtSurface::UseBrush(const AfxBrush& brush)
{
    if (m_brush && m_brush->style == brush.style && m_brush->color == brush.color && m_brush->hatch == brush.hatch)
        return;
    m_painter.setBrush(ToBrush(brush));
    m_brush = brush;
}

void CQtSurface::UseBackground(int mode, COLORREF color)
{
    if (m_background && m_background->mode == mode && m_background->color == color) return;
    // Only TRANSPARENT leaves the background unpainted; any other mode is opaque.
    m_painter.setBackgroundMode(mode == TRANSPARENT ? Qt::TransparentMode : Qt::OpaqueMode);
    m_painter.setBackground(QBrush(ToColor(color)));
    m_background = Background{mode, color};
}

void CQtSurface::UseClip(const AfxDrawCall& call, const QRect* within)
{
    // Clips are rectangles here, so the clip of a call is one rectangle: the intersection.
    Clip clip{FALSE, QRect()};
    // Limit (0,0,100,100) and call clip (50,50)-(200,200) give QRect(50,50,50,50); an empty call
    // clip means the limit alone.
    if (!m_limit.isEmpty()) clip = {TRUE, call.clip.IsRectEmpty() ? m_limit : m_limit.intersected(Inner(call.clip))};
    else if (!call.clip.IsRectEmpty()) clip = {TRUE, Inner(call.clip)};
    // Text's own rectangle narrows the clip once more, or is the clip by itself when nothing else
    // limits.
    if (within) clip = {TRUE, clip.on ? clip.rect.intersected(*within) : *within};
    // An empty intersection keeps clipping on with an empty rectangle, so the call draws nothing.
    if (m_clip && m_clip->on == clip.on && (!clip.on || m_clip->rect == clip.rect)) return;
    if (clip.on) m_painter.setClipRect(clip.rect);
    else m_painter.setClipping(false);
    m_clip = clip;
}

// After this each Use* call sets its state on the painter again, whatever it last recorded.
void CQtSurface::Forget()
{
    m_pen.reset();
    m_textPen.reset();
    m_brush.reset();
    m_background.reset();
    m_clip.reset();
}

void CQtSurface::Draw(const AfxDrawCall& call)
{
    // No device, or a printer that could not begin: nothing is drawn.
    if (!m_painter.isActive()) return;
    // A page ended by EndPage is only replaced by a new one when a call draws on it.
    if (m_pageEnded && m_printer) {
        m_printer->newPage();
        m_pageEnded = FALSE;
        // A new page starts with a fresh painter state.
        Forget();
    }
    if (call.op == AfxDrawCall::Text) {
        // Text clips to its own rectangle as well, and needs no pen or brush of the call.
        DrawText(call);
        return;
    }
    // A solid fill covers what lies beneath in either mode: it needs no background.
    const BOOL solid = call.brush.style == BS_SOLID_BRUSH;
    const BOOL fill = call.op == AfxDrawCall::FillRect || call.op == AfxDrawCall::FrameRect;
    // A hatched fill or frame keeps the call's mode: opaque paints the gaps between hatch lines in
    // bkColor.
    if (call.op == AfxDrawCall::Edge || (fill && solid)) UseBackground(TRANSPARENT, call.bkColor);
    else UseBackground(call.bkMode, call.bkColor);
    // Every op below draws under this clip, including Scroll, which then sets its own.
    UseClip(call);
    const auto& pts = call.points;
    switch (call.op) {
    case AfxDrawCall::Line:
        UsePen(call.pen);
        if (pts.size() >= 2) m_painter.drawLine(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
    case AfxDrawCall::Polyline: {
        UsePen(call.pen);
        QPolygon poly;
        for (const CPoint& p : pts) poly << QPoint(p.x, p.y);
        m_painter.drawPolyline(poly);
        break;
    }
    case AfxDrawCall::Rectangle:
        UsePen(call.pen);
        UseBrush(call.brush);
        // QPainter's outline reaches one pixel right and below its rectangle, so (10,10)-(20,20)
        // becomes QRect(10,10,9,9), outlining pixels 10 to 19 as GDI does.
        m_painter.drawRect(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    case AfxDrawCall::Ellipse:
        UsePen(call.pen);
        UseBrush(call.brush);
        m_painter.drawEllipse(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    case AfxDrawCall::Arc: {
        if (pts.size() < 2) break;
        UsePen(call.pen);
        double a1 = AngleOf(call.rect, pts[0]);
        double a2 = AngleOf(call.rect, pts[1]);
        double span = a2 - a1;
        while (span <= 0) span += 360;  // counter-clockwise; equal points make a full ellipse
        QRect r(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1);
        // drawArc takes sixteenths of a degree: 90 degrees is 1440.
        m_painter.drawArc(r, qRound(a1 * 16), qRound(span * 16));
        break;
    }
    case AfxDrawCall::FillRect:
        // fillRect uses neither the painter's pen nor its brush, so the recorded state stays true.
        if (solid) m_painter.fillRect(Inner(call.rect), ToColor(call.brush.color));
        else m_painter.fillRect(Inner(call.rect), ToBrush(call.brush));
        break;
    case AfxDrawCall::FrameRect: {
        QRect r = Inner(call.rect);
        QBrush b = ToBrush(call.brush);
        // Four one-pixel strips: for (0,0)-(10,5) rows 0 and 4, columns 0 and 9, since right() and
        // bottom() are the last pixels inside.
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
        // The pen and brush are set directly here, so the records are dropped and the next Use*
        // sets them again.
        m_pen.reset();
        m_textPen.reset();
        m_painter.setBrush(Qt::NoBrush);
        m_brush.reset();
        m_painter.drawRect(QRect(call.rect.left, call.rect.top, call.rect.Width() - 1, call.rect.Height() - 1));
        break;
    }
    case AfxDrawCall::Edge: DrawEdge(call); break;
    // Text went to DrawText before the switch.
    case AfxDrawCall::Text: break;
    case AfxDrawCall::BitBlt: DrawBitmap(call); break;
    case AfxDrawCall::Scroll: ScrollArea(call); break;
    }
}

void CQtSurface::DrawText(const AfxDrawCall& call)
{
    CQtDeviceFont& df = CQtDeviceFont::Of(call.font, m_device);
    // Glyph runs are used only for unturned text; turned text always goes through drawText.
    const BOOL glyphs = !call.font.lfEscapement && CanDrawGlyphs(call, df);
    // The background behind the text is filled here; drawText fills it once more on its own.
    UseBackground(glyphs ? TRANSPARENT : call.bkMode, call.bkColor);
    const BOOL clipped = (call.flags & ETO_CLIPPED) && !call.rect.IsRectEmpty();
    const QRect own = Inner(call.rect);
    // Without ETO_CLIPPED, or with an empty rectangle, the text clips only as other calls do.
    UseClip(call, clipped ? &own : nullptr);
    if ((call.flags & ETO_OPAQUE) && !call.rect.IsRectEmpty()) m_painter.fillRect(own, ToColor(call.bkColor));
    // Without a reference point only the opaque box above is drawn.
    if (call.points.empty()) return;
    const char* bytes = call.text;
    const int length = call.text.GetLength();
    const int width = df.Width(bytes, length), ascent = df.Ascent(), height = df.Height();
    // The reference point sits on the text's left, centre or right, top, baseline or bottom.
    int dx = 0, dy = 0;
    UINT h = call.textAlign & TA_CENTER;
    // The mask picks the horizontal alignment: a centred 40-pixel text at x 100 starts at 80.
    if (h == TA_CENTER) dx = -width / 2;
    else if (h == TA_RIGHT) dx = -width;
    UINT v = call.textAlign & TA_BASELINE;
    // Baseline alignment puts the top one ascent above the point; drawing at y + ascent then
    // brings the baseline back to it.
    if (v == TA_BASELINE) dy = -ascent;
    else if (v == TA_BOTTOM) dy = -height;
    UseTextPen(call.textColor);
    if (call.font.lfEscapement) {
        // Escapement turns the baseline counter-clockwise (900: text running upwards).
        m_painter.save();
        m_painter.translate(call.points[0].x, call.points[0].y);
        // Escapement is in tenths of a degree, negated because Qt turns clockwise on a screen: 900
        // turns by -90.
        m_painter.rotate(-call.font.lfEscapement / 10.0);
        // Drawn in turned coordinates, the background box turns with the text.
        if (call.bkMode == OPAQUE) m_painter.fillRect(QRect(dx, dy, width, height), ToColor(call.bkColor));
        m_painter.setFont(df.Font());
        m_painter.drawText(QPoint(dx, dy + ascent), AfxQtString(call.text));
        m_painter.restore();
        return;
    }
    const int x = call.points[0].x + dx, y = call.points[0].y + dy;
    if (call.bkMode == OPAQUE) m_painter.fillRect(QRect(x, y, width, height), ToColor(call.bkColor));
    if (glyphs) {
        // Each run is placed on the baseline, as drawText would place its text.
        for (const QGlyphRun& run : df.Glyphs(bytes, length)) m_painter.drawGlyphRun(QPointF(x, y + ascent), run);
    } else {
        m_painter.setFont(df.Font());
        m_painter.drawText(QPoint(x, y + ascent), AfxQtString(call.text));
    }
}

BOOL CQtSurface::CanDrawGlyphs(const AfxDrawCall& call, CQtDeviceFont& font)
{
    // Glyphs drawn from a kept layout land on the same pixels as QPainter::drawText puts them
    // on an image, except for lines (underline, strike-out), which are drawn differently, and
    // for the background drawText fills with an opaque one. Plain ASCII is one run whose
    // background is the box DrawText fills anyway; other texts are tried. A printer gets text,
    // not glyphs.
    if (m_painter.paintEngine()->type() != QPaintEngine::Raster) return FALSE;
    if (call.font.lfUnderline || call.font.lfStrikeOut) return FALSE;
    // A transparent background has no fill for the two ways to differ in.
    if (call.bkMode == TRANSPARENT) return TRUE;
    const char* text = call.text;
    const int length = call.text.GetLength();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < length; ++i)
        if (bytes[i] < 0x20 || bytes[i] > 0x7E) return font.GlyphsMatchOpaqueText(text, length);
    return TRUE;
}

void CQtSurface::DrawEdge(const AfxDrawCall& call)
{
    // The high word of flags chooses the border kinds, the low word the sides to draw.
    UINT edge = call.flags >> 16, sides = call.flags & 0xFFFF;
    QRect r = Inner(call.rect);
    QColor light = ToColor(::GetSysColor(COLOR_BTNHIGHLIGHT)), shadow = ToColor(::GetSysColor(COLOR_BTNSHADOW));
    QColor dark = ToColor(::GetSysColor(COLOR_3DDKSHADOW)), face = ToColor(::GetSysColor(COLOR_3DLIGHT));
    // Paints one-pixel strips on the chosen sides of q, top and left in one colour, bottom and
    // right in the other.
    auto ring = [&](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        if (sides & BF_TOP) m_painter.fillRect(QRect(q.left(), q.top(), q.width(), 1), topLeft);
        if (sides & BF_LEFT) m_painter.fillRect(QRect(q.left(), q.top(), 1, q.height()), topLeft);
        if (sides & BF_BOTTOM) m_painter.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), bottomRight);
        if (sides & BF_RIGHT) m_painter.fillRect(QRect(q.right(), q.top(), 1, q.height()), bottomRight);
    };
    // The outer ring lies on the rectangle itself; a raised bit wins over a sunken one.
    if (edge & BDR_RAISEDOUTER) ring(r, face, dark);
    else if (edge & BDR_SUNKENOUTER) ring(r, shadow, light);
    // The inner ring lies one pixel inside the outer.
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
    // The first point is the source's top-left; without one the copy starts at the pixmap's
    // origin.
    QPoint src = call.points.empty() ? QPoint() : QPoint(call.points[0].x, call.points[0].y);
    // A part the size of the destination is copied as it is, never stretched.
    m_painter.drawPixmap(Inner(call.rect).topLeft(), pixmap, QRect(src, QSize(call.rect.Width(), call.rect.Height())));
}

void CQtSurface::ScrollArea(const AfxDrawCall& call)
{
    // Only an image has pixels to move; any other device is left alone.
    auto* image = dynamic_cast<QImage*>(m_device);
    if (!image || call.points.empty()) return;
    QRect area = Inner(call.rect).intersected(image->rect());
    // A copy, because the image is both source and target of the move.
    QImage copy = image->copy(area);
    m_painter.setClipRect(area);
    // Recorded, so the next UseClip compares against this clip.
    m_clip = Clip{TRUE, area};
    // Moved by (0,-10) in (0,0,100,100), rows 10 to 99 land on 0 to 89; rows 90 to 99 keep their
    // old pixels, and what leaves the area is clipped.
    m_painter.drawImage(area.topLeft() + QPoint(call.points[0].x, call.points[0].y), copy);
}

CSize CQtSurface::TextExtent(const LOGFONT& font, const char* text, int length)
{
    CQtDeviceFont& df = CQtDeviceFont::Of(font, m_device);
    // The width is measured along the baseline; a turned font is not turned here.
    return CSize(df.Width(text, length), df.Height());
}

AfxQtInk AfxQtTextInk(const AfxDrawCall& text)
{
    AfxQtInk ink;
    // Empty text inks nothing: an empty box.
    if (text.text.IsEmpty()) return ink;
    LOGFONT unturned = text.font;
    unturned.lfEscapement = unturned.lfOrientation = 0;
    // Measured unturned, so each side of reach holds the text in any direction.
    const CSize size = CQtSurface(QSize(1, 1)).TextExtent(unturned, text.text, text.text.GetLength());
    // Room for the text each way from its reference point, however it is turned and aligned.
    const int reach = std::max(size.cx, size.cy) + 8;
    QImage image(2 * reach, 2 * reach, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CQtSurface surface(&image);
        AfxDrawCall alone = text;
        alone.points = {CPoint(reach, reach)};
        alone.clip.SetRectEmpty();
        // Without clip or fill only the ink itself changes pixels.
        alone.flags &= ~UINT(ETO_CLIPPED | ETO_OPAQUE);
        alone.bkMode = TRANSPARENT;
        surface.Draw(alone);
    }
    // Every pixel the text changed, however faint.
    const bool upright = text.font.lfEscapement == 900;
    std::vector<bool> along(upright ? image.height() : image.width(), false);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            along[upright ? y : x] = true;
        }
    }
    // Nothing drawn: no ink.
    if (right < 0) return ink;
    // The box is relative to the reference point: ink in columns 50 to 79 with reach 48 starts at
    // 2 and is 30 wide.
    ink.box = QRect(left - reach, top - reach, right - left + 1, bottom - top + 1);
    // Upwards reading runs from the bottom row to the top, so the rows are taken in reverse, from
    // bottom up to top.
    if (upright) ink.inked.assign(along.rend() - 1 - bottom, along.rend() - top);
    else ink.inked.assign(along.begin() + left, along.begin() + right + 1);
    return ink;
}

ABC CQtSurface::CharWidths(const LOGFONT& font, const char* character, int length)
{
    // The white each side of the ink as painted: a glyph's outline rounded outwards to pixels
    // can hold a column its hinted rendering leaves white. Asked of few characters, kept.
    static std::unordered_map<std::string, ABC> painted;
    // The key is the font's raw bytes followed by the characters, so any field of the font tells
    // two entries apart.
    std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(character, size_t(length));
    auto found = painted.find(key);
    if (found != painted.end()) return found->second;
    // The cache is emptied instead of growing past 4096 entries.
    if (painted.size() >= 4096) painted.clear();
    AfxDrawCall call;
    call.op = AfxDrawCall::Text;
    call.text = CString(character, length);
    call.font = font;
    call.points = {CPoint(0, 0)};
    const AfxQtInk ink = AfxQtTextInk(call);
    LOGFONT unturned = font;
    unturned.lfEscapement = unturned.lfOrientation = 0;
    const int advance = TextExtent(unturned, character, length).cx;
    ABC abc;
    // With no ink, B is the whole advance.
    abc.abcB = UINT(advance);
    if (!ink.box.isEmpty()) {
        const bool upright = font.lfEscapement == 900;
        // Along the reading from the reference point: upwards in a turned font.
        const int from = upright ? -(ink.box.bottom() + 1) : ink.box.left();
        const int inked = int(ink.inked.size());
        abc.abcA = from;
        abc.abcB = UINT(inked);
        abc.abcC = advance - from - inked;
    }
    return painted.emplace(key, abc).first->second;
}

void CQtSurface::Metrics(const LOGFONT& font, TEXTMETRIC& tm)
{
    const QFontMetrics& fm = CQtDeviceFont::Of(font, m_device).Metrics();
    // Internal leading is reported as 0, the font's leading as external leading.
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmInternalLeading = 0;
    tm.tmExternalLeading = fm.leading();
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    // A font asking no weight reports FW_NORMAL.
    tm.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
}

int CQtSurface::DeviceCaps(int index)
{
    if (m_printer) {
        switch (index) {
        // The printer's resolution for both directions, and its printable area in device pixels.
        case LOGPIXELSX: case LOGPIXELSY: return m_printer->resolution();
        case HORZRES: return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
        case VERTRES: return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
        case BITSPIXEL: return 24;
        default: return 0;
        }
    }
    switch (index) {
    // The screen always reports 96 dots per inch; its size comes from the system metrics.
    case LOGPIXELSX: case LOGPIXELSY: return 96;
    case HORZRES: return ::GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return ::GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL: return 24;
    default: return 0;
    }
}

// Nothing drawn after the last EndPage adds no empty page, since only Draw starts the next one.
void CQtSurface::EndPage()
{
    // The next page starts only when something is drawn on it.
    if (m_printer) m_pageEnded = TRUE;
}
