// DxfLeader: a leader line with an arrowhead at its tip and a text along the line at its end,
// always on the upper side and reading from left to right.
#pragma once

#include "dxf/DxfArrow.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"

class DxfLeader {
public:
    // The line runs from tip at angle (degrees) over the text's byte length × text height +
    // extra.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& tip,
               double angle, LPCTSTR text, double extra);
    void Emit(CStdioFile& file) const;

    int m_bWritten = 0;
    DxfLine m_Line;
    DxfArrow m_Arrow;
    DxfText m_Text;
};
