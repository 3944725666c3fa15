// DxfAngleDimension: an angle dimension of one arc, two arrowheads, two extension lines and a
// degrees-minutes-seconds text, written with one call.
#pragma once

#include "dxf/DxfArc.h"
#include "dxf/DxfArrow.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"

class DxfAngleDimension {
public:
    // The angle from startAngle over sweep (degrees) about vertex. A sweep of 0 or 90 writes
    // nothing. extension1 and extension2 say whether Emit repeats the two extension lines.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& vertex,
               double startAngle, double sweep, int extension1, int extension2);
    void Emit(CStdioFile& file) const;

    int m_bWritten = 0;
    double m_dRadius = 70.0;
    int m_bExtension1 = 0;
    int m_bExtension2 = 0;
    DxfArrow m_Arrow1, m_Arrow2;
    DxfLine m_Extension1, m_Extension2;
    DxfArc m_Arc;
    DxfText m_Text;
};
