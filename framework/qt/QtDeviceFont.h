// A logical font as Qt draws it on a device of some resolution: the font, its metrics, and the
// texts already measured and shaped in it. A grid paints the same few hundred texts in the same
// two fonts again and again; shaping them anew for every measure and every drawing was most of
// the time a repaint took.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <string>
#include <unordered_map>

#include "framework/ui/Gdi.h"

class QPaintDevice;

class CQtDeviceFont {
public:
    // The font of lf on device (null: the screen), made once per font and resolution. The
    // reference holds until the next call.
    static CQtDeviceFont& Of(const LOGFONT& lf, QPaintDevice* device);

    CQtDeviceFont(const QFont& font, QPaintDevice* device);

    const QFont& Font() const { return m_font; }
    const QFontMetrics& Metrics() const { return m_metrics; }
    // Metrics().ascent() and height(), which Qt looks up anew on every call.
    int Ascent() const { return m_ascent; }
    int Height() const { return m_height; }
    // The advance of a CP932 text, as QFontMetrics::horizontalAdvance gives it.
    int Width(const char* text, int length);
    // The glyphs of a CP932 text laid out on one line from x = 0 with the baseline at y = 0, as
    // QPainter::drawText places them. The reference holds until the next call.
    const QList<QGlyphRun>& Glyphs(const char* text, int length);
    // TRUE when Glyphs drawn over the text's box filled with the background give the pixels
    // QPainter::drawText gives there with an opaque background. drawText fills behind each
    // script run of a text on its own, which may cover a slanted glyph of the run before or
    // reach outside the box: whether it does is tried once per text, on a small image.
    BOOL GlyphsMatchOpaqueText(const char* text, int length);

private:
    struct Shaped {
        int width = -1;  // not measured yet
        BOOL laidOut = FALSE;
        int matchesOpaque = -1;  // not tried yet
        QList<QGlyphRun> runs;
    };
    Shaped& Entry(const char* text, int length);

    QFont m_font;         // as given (a painter resolves it for its device itself)
    QFont m_deviceFont;   // resolved for the device's resolution, for layouts
    QFontMetrics m_metrics;
    int m_ascent, m_height;
    int m_dpi;
    std::unordered_map<std::string, Shaped> m_texts;
};
