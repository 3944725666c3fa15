// A DXF drawing read for display: the entities a figure of the report holds (lines, arcs,
// circles, texts, solids and faces, polylines), the colours and line types of its layers, and
// its extents. Texts are CP932 and are held in Unicode.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <map>
#include <vector>

struct DxfShape {
    enum Kind { Line, Arc, Circle, Text, Solid, Polyline };
    Kind kind = Line;
    int colour = 7;                 // DXF colour number, resolved through the layer
    QVector<qreal> dashes;          // pattern of the line type in drawing units; empty: solid
    std::vector<QPointF> points;    // Line: 2; Arc/Circle: the centre; Solid: 3 or 4 corners
                                    // round the edge; Polyline: the vertices; Text: insertion
    std::vector<double> bulges;     // Polyline: one per vertex
    bool closed = false;
    double radius = 0;
    double start = 0, end = 360;    // Arc, degrees counter-clockwise
    // Text
    QString text;
    double height = 0;
    double rotation = 0;            // degrees
    double widthFactor = 1;
    int hAlign = 0;                 // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
    int vAlign = 0;                 // 0 baseline, 1 bottom, 2 middle, 3 top
    QPointF alignPoint;
};

class CDxfDrawing {
public:
    // FALSE with the reason when the file cannot be read or is not a DXF drawing.
    bool Load(const QString& path, QString* error = nullptr);
    bool LoadBytes(const QByteArray& bytes, QString* error = nullptr);

    // A text as it is drawn: "%%c", "%%d" and "%%p" are the diameter, degree and plus-minus
    // signs of DXF texts.
    static QString DecodeText(QString text);

    const std::vector<DxfShape>& Shapes() const { return m_shapes; }
    // The drawing's extents from its header when they enclose something, else the bounds of
    // its entities.
    QRectF Extents() const { return m_extents; }

private:
    std::vector<DxfShape> m_shapes;
    QRectF m_extents;
};
