// What the layout needs to know of a DXF figure before it draws any, found by one quick pass
// over its groups without reading the drawing for display: the extents its header declares, the
// height of its smallest text and the extent of what it draws. A report may hold hundreds of figures, and the layout needs both
// for every one of them before the first page shows.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

class CDxfSurvey {
public:
    // The extents the header gives ($EXTMIN, $EXTMAX); empty when it gives none, gives one that
    // does not read as a finite number, or gives no area.
    QRectF declared;
    // The height (drawing units) of the smallest text the viewer draws: a TEXT entity of the
    // entities section with a text and a height above zero, on a layer that is not off. 0 when
    // the drawing has none or the file cannot be read.
    double smallestText = 0;
    // The bounds (y upwards, as the drawing's extents) of what the viewer draws: lines, arcs and
    // circles, solids and faces, polylines, and texts with the box their letters cover. Empty
    // when nothing is drawn or the bounds are not finite.
    QRectF drawn;

    static CDxfSurvey Of(const QByteArray& bytes);
    static CDxfSurvey OfFile(const QString& path);
};
