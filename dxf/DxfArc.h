// DxfArc: the reusable ARC record of the shape drawing, given by its centre and two points.
#pragma once

#include "dxf/DxfEntity.h"

class DxfArc : public DxfRecord {
public:
    // The arc runs counter-clockwise from the start point's angle to the end point's angle;
    // its radius is the distance from the centre to the end point. An arc whose two points
    // coincide takes a handle number and writes nothing, and is not written again by Emit.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& centre,
               const Point2D& startPoint, const Point2D& endPoint);
    void Emit(CStdioFile& file) const;
    // The angle (degrees, 0-360) of point seen from centre; stores the distance as the radius
    // (a point on the centre gives 0 and keeps the radius).
    double PointAngle(const Point2D& centre, const Point2D& point);

    Point2D m_ptCentre;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
};
