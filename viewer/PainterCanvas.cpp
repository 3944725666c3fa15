/*
 * Puts the page canvas onto a QPainter whose transform already maps the sheet's points to the
 * device. Two fonts, Mincho and Gothic, are prepared once at a 100-pixel reference size. DrawText
 * measures a text's natural width in that font and stretches it horizontally to fill the advance
 * the layout gave, while scaling it vertically to the face's size. Lines and paths share one pen
 * builder that turns a Stroke into a flat-capped, possibly dashed QPen.
 */
#include "viewer/PainterCanvas.h"

#include <QFontMetricsF>

namespace {

// Texts are shaped at this pixel size and scaled to their size on the sheet.
const int kReferenceSize = 100;

}  // namespace

CPainterCanvas::CPainterCanvas(QPainter& painter) : m_painter(painter)
{
    // Index 0 is Mincho and 1 Gothic, the order DrawText picks them by `face.gothic`.
    const QString families[2] = {MinchoFamily(), GothicFamily()};
    for (int i = 0; i < 2; ++i) {
        m_fonts[i] = QFont(families[i]);
        m_fonts[i].setPixelSize(kReferenceSize);
        // With kerning and hinting off, the width measured at the reference size scales evenly to
        // any size.
        m_fonts[i].setKerning(false);
        m_fonts[i].setHintingPreference(QFont::PreferNoHinting);
        m_fonts[i].setStyleStrategy(QFont::PreferOutline);
    }
}

void CPainterCanvas::DrawText(const TextFace& face, QPointF origin, const QString& text, double advance, double angle,
                              const QColor& colour)
{
    // An empty text or a size of zero or less draws nothing.
    if (text.isEmpty() || face.size <= 0) return;
    const QFont& font = m_fonts[face.gothic ? 1 : 0];
    const double natural = QFontMetricsF(font, m_painter.device()).horizontalAdvance(text);
    const double unit = face.size / kReferenceSize;
    // For size 10, unit is 0.1; five characters measuring 500 pixels with an advance of 50 points
    // give sx = 0.1. The width factor counts only when no advance or width is known, e.g. 0.1 ×
    // 0.8.
    double sx = (natural > 0 && advance > 0) ? advance / natural : unit * face.scale;
    m_painter.save();
    m_painter.translate(origin);
    // With y downwards, a negative rotation turns the text counter-clockwise on the sheet.
    if (angle != 0) m_painter.rotate(-angle);
    m_painter.scale(sx, unit);
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
}

QPen CPainterCanvas::Pen(const Stroke& stroke) const
{
    // A width of zero or less draws no outline.
    if (stroke.width <= 0) return QPen(Qt::NoPen);
    QPen pen(stroke.colour);
    pen.setWidthF(stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    if (!stroke.dashes.isEmpty()) {
        // Qt counts dash lengths in pen widths.
        QVector<qreal> pattern;
        // For example, width 0.4 with dashes {2, 1} becomes {5, 2.5}; no entry is shorter than 0.1
        // pen widths.
        for (qreal d : stroke.dashes) pattern << std::max(0.1, d / stroke.width);
        // Qt's pattern is dash/gap pairs, so an odd count repeats its last length, e.g. {3}
        // becomes {3, 3}.
        if (pattern.size() % 2) pattern << pattern.last();
        pen.setDashPattern(pattern);
    }
    return pen;
}

void CPainterCanvas::DrawLine(QPointF from, QPointF to, const Stroke& stroke)
{
    m_painter.setPen(Pen(stroke));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawLine(from, to);
}

void CPainterCanvas::DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill)
{
    m_painter.setPen(Pen(stroke));
    // An invalid fill colour leaves the path unfilled.
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    m_painter.drawPath(path);
}
