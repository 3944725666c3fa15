// Draws a DXF figure into a rectangle of a page: the drawing is scaled uniformly to fit the
// rectangle and centred in it, y turned upwards. A figure that is missing or cannot be read is
// drawn as a marked empty box that names the file.
#pragma once

#include <QRectF>

#include "viewer/FigureCache.h"
#include "viewer/PageCanvas.h"

class CFigureRenderer {
public:
    // `shown`: the part of the drawing the rectangle shows (the layout's extents of the figure);
    // empty for the extents the drawing declares.
    static void Draw(const CDxfDrawing& drawing, const QRectF& target, bool gothic, bool colours, CPageCanvas& canvas,
                     const QRectF& shown = QRectF());
    static void DrawMissing(const QRectF& target, const QString& name, CFigureCache::State state, CPageCanvas& canvas);
    // The paper colour of a DXF colour number (7, white on a screen, is black on paper).
    static QColor Colour(int number, bool colours);
};
