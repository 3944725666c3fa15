// The drawing surface of one page. Coordinates are points (1/72 inch) from the top-left
// corner of the sheet, y downwards. The layout and the figure renderer draw only through it,
// so a test can record the calls and a painter, a printer or a PDF file can take them alike.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

struct TextFace {
    bool gothic = false;   // IPAGothic; otherwise IPAMincho
    double size = 10.0;    // em size in points
    double scale = 1.0;    // width factor
};

struct Stroke {
    double width = 0.4;          // points
    QColor colour = Qt::black;
    QVector<qreal> dashes;       // dash and gap lengths in points; empty: solid
};

class CPageCanvas {
public:
    virtual ~CPageCanvas() = default;
    // A text whose baseline starts at `origin`, turned by `angle` degrees counter-clockwise;
    // `advance` is the width the layout gave it (its cells), which the text fills exactly.
    virtual void DrawText(const TextFace& face, QPointF origin, const QString& text, double advance, double angle,
                          const QColor& colour) = 0;
    virtual void DrawLine(QPointF from, QPointF to, const Stroke& stroke) = 0;
    // A path, stroked; filled as well when `fill` is valid.
    virtual void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) = 0;
};
