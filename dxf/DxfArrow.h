// DxfArrow: an open arrowhead of two barbs, written as two LINE records.
#pragma once

#include "dxf/DxfLine.h"

class DxfArrow : public DxfEntity {
public:
    // direction (degrees) points from the tip back along the shaft: an arrow pointing to +x
    // has direction 180. The barbs are g_DxfArrowLength long at ±g_DxfArrowHalfAngle.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& tip,
               double direction);
    void Emit(CStdioFile& file) const;

    DxfLine m_barb1;
    DxfLine m_barb2;
};
