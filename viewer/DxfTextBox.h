// Where a DXF text stands: the one placement the figure's drawing and the measure of what a
// figure draws share, from its insertion point, alignment, height, width factor and rotation.
#pragma once

#include <QPointF>
#include <QRectF>
#include <limits>

#include "viewer/DxfDrawing.h"

class CDxfTextBox {
public:
    struct Placement {
        QPointF origin;      // the left end of the baseline, drawing units
        double width = 0;    // length along the baseline, drawing units
        double stretch = 1;  // how much wider than its width factor the text is drawn (aligned, fitted)
    };
    // The text's width is its cells at half its height each, times its width factor. The
    // height, the two points and the longest width are passed apart so that a caller may keep
    // the values of a damaged drawing within bounds.
    static Placement Place(const DxfShape& text, double height, QPointF insertion, QPointF alignPoint,
                           double longest = std::numeric_limits<double>::max());
    static Placement Place(const DxfShape& text) { return Place(text, text.height, text.points[0], text.alignPoint); }
    // The box the text covers, from its descent below the baseline to its ascent above.
    static QRectF Bounds(const DxfShape& text);
};
