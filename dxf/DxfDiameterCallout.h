// DxfDiameterCallout: the diameter of a circle, "φ%.0lf", with two arrowheads on the circle and
// a bent leader up to the text above it.
#pragma once

#include "dxf/DxfArrow.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"

class DxfDiameterCallout {
public:
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& centre,
               double diameter);
    void Emit(CStdioFile& file) const;

    int m_bWritten = 0;
    DxfLine m_Line1, m_Line2, m_Line3;
    DxfArrow m_Arrow1, m_Arrow2;
    DxfText m_Text;
};
