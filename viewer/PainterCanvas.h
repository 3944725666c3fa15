// The page canvas over a QPainter: the screen, a printer or a PDF file. The painter's
// transform maps the sheet's points to the device; texts are set in IPAMincho or IPAGothic and
// stretched to the advance the layout gave them, so columns line up on every device.
#pragma once

#include <QFont>
#include <QPainter>

#include "viewer/PageCanvas.h"

class CPainterCanvas : public CPageCanvas {
public:
    // `painter` already maps points of the sheet to the device.
    explicit CPainterCanvas(QPainter& painter);

    void DrawText(const TextFace& face, QPointF origin, const QString& text, double advance, double angle,
                  const QColor& colour) override;
    void DrawLine(QPointF from, QPointF to, const Stroke& stroke) override;
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) override;

    static QString MinchoFamily() { return QStringLiteral("IPAMincho"); }
    static QString GothicFamily() { return QStringLiteral("IPAGothic"); }

private:
    QPen Pen(const Stroke& stroke) const;

    QPainter& m_painter;
    QFont m_fonts[2];
};
