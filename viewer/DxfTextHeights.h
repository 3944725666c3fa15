// The smallest text of a DXF drawing, found by a quick pass over its groups without reading the
// drawing for display: the layout needs it for every figure of a report before it draws any.
#pragma once

#include <QByteArray>
#include <QString>

class CDxfTextHeights {
public:
    // The height (drawing units) of the smallest text the viewer draws: a TEXT entity of the
    // entities section with a text and a height above zero, on a layer that is not off. 0 when
    // the drawing has none or the file cannot be read.
    static double Smallest(const QByteArray& bytes);
    static double SmallestInFile(const QString& path);
};
