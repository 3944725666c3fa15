// DxfCircle: the reusable CIRCLE record of the shape drawing.
#pragma once

#include "dxf/DxfEntity.h"

class DxfCircle : public DxfRecord {
public:
    // The record's radius is half the diameter.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& centre,
               double diameter);
    void Emit(CStdioFile& file) const;

    Point2D m_ptCentre;
    double m_dDiameter = 0.0;
};
