#include "framework/qt/QtDeviceFont.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cstring>

#include "framework/qt/QtText.h"

namespace {

// Fonts and texts a program makes without end stay bounded: the caches start again when full.
constexpr size_t kMaxFonts = 512;
constexpr size_t kMaxTexts = 4096;

}  // namespace

CQtDeviceFont& CQtDeviceFont::Of(const LOGFONT& lf, QPaintDevice* device)
{
    static std::unordered_map<std::string, CQtDeviceFont> cache;
    // Painting asks for the font of the call before it nearly every time.
    static CQtDeviceFont* last = nullptr;
    static LOGFONT lastFont;
    static int lastDpi = 0;
    const int dpi = device ? device->logicalDpiY() : 0;
    if (last && dpi == lastDpi && std::memcmp(&lf, &lastFont, sizeof lf) == 0) return *last;
    // The key is the whole record, so no field can be forgotten.
    std::string key(reinterpret_cast<const char*>(&lf), sizeof lf);
    key.append(reinterpret_cast<const char*>(&dpi), sizeof dpi);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= kMaxFonts) cache.clear();
        it = cache.emplace(key, CQtDeviceFont(AfxQtFont(lf), device)).first;
    }
    last = &it->second;
    lastFont = lf;
    lastDpi = dpi;
    return *last;
}

CQtDeviceFont::CQtDeviceFont(const QFont& font, QPaintDevice* device)
    : m_font(font), m_deviceFont(device ? QFont(font, device) : font),
      m_metrics(device ? QFontMetrics(font, device) : QFontMetrics(font)), m_ascent(m_metrics.ascent()),
      m_height(m_metrics.height()), m_dpi(device ? device->logicalDpiY() : 0)
{
}

CQtDeviceFont::Shaped& CQtDeviceFont::Entry(const char* text, int length)
{
    std::string key(text, (size_t)length);
    auto it = m_texts.find(key);
    if (it != m_texts.end()) return it->second;
    if (m_texts.size() >= kMaxTexts) m_texts.clear();
    return m_texts[key];
}

int CQtDeviceFont::Width(const char* text, int length)
{
    Shaped& s = Entry(text, length);
    if (s.width < 0) s.width = m_metrics.horizontalAdvance(AfxQtString(text, length));
    return s.width;
}

const QList<QGlyphRun>& CQtDeviceFont::Glyphs(const char* text, int length)
{
    Shaped& s = Entry(text, length);
    if (s.laidOut) return s.runs;
    s.laidOut = TRUE;
    // One line, left to right and unwrapped, as a painter lays out the text it draws.
    QTextLayout layout(AfxQtString(text, length), m_deviceFont);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!line.isValid()) return s.runs;
    // The layout puts the baseline at the line's ascent; glyphs are kept relative to it (exact:
    // both are whole 64ths of a pixel).
    const qreal baseline = line.ascent();
    s.runs = layout.glyphRuns();
    for (QGlyphRun& run : s.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p.ry() -= baseline;
        run.setPositions(positions);
    }
    return s.runs;
}

BOOL CQtDeviceFont::GlyphsMatchOpaqueText(const char* text, int length)
{
    if (const int known = Entry(text, length).matchesOpaque; known >= 0) return known;
    const int width = Width(text, length);
    const QList<QGlyphRun> runs = Glyphs(text, length);
    // The text on a white box within grey, black: a background drawn over a glyph or outside
    // the box shows as a difference, whatever the colours of a real call.
    const int margin = m_height;
    QImage drawn(width + 2 * margin, m_height + 2 * margin, QImage::Format_RGB32);
    if (m_dpi > 0) {
        drawn.setDotsPerMeterX(qRound(m_dpi / 0.0254));
        drawn.setDotsPerMeterY(qRound(m_dpi / 0.0254));
    }
    const QRect box(margin, margin, width, m_height);
    drawn.fill(Qt::gray);
    {
        QPainter p(&drawn);
        p.fillRect(box, Qt::white);
    }
    QImage glyphs = drawn.copy();
    {
        QPainter p(&drawn);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        p.setPen(Qt::black);
        p.setFont(m_font);
        p.drawText(QPoint(margin, margin + m_ascent), AfxQtString(text, length));
    }
    {
        QPainter p(&glyphs);
        p.setPen(Qt::black);
        for (const QGlyphRun& run : runs) p.drawGlyphRun(QPointF(margin, margin + m_ascent), run);
    }
    Shaped& s = Entry(text, length);
    s.matchesOpaque = drawn == glyphs ? 1 : 0;
    return s.matchesOpaque;
}
