/*
 * Draws an open arrowhead as two LINE records that meet at the tip; Emit repeats both only once
 * Write has run.
 */
#include "dxf/DxfArrow.h"

#include <cmath>

void DxfArrow::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& tip,
                     double direction)
{
    if (m_bSuppressed) return;
    m_bWritten = 1;
    const double toRadians = 0.017453292519943295;
    // Each barb leaves the tip at direction ± the half angle. Direction 180 with a half angle of
    // 15 gives barbs at 195 and 165 degrees, behind a tip that points to +x.
    const double a1 = (direction + g_DxfArrowHalfAngle) * toRadians;
    const double a2 = (direction - g_DxfArrowHalfAngle) * toRadians;
    Point2D end1 = tip + Vector2D(g_DxfArrowLength * std::cos(a1), g_DxfArrowLength * std::sin(a1));
    Point2D end2 = tip + Vector2D(g_DxfArrowLength * std::cos(a2), g_DxfArrowLength * std::sin(a2));
    m_barb1.Write(file, counter, layer, lineType, colour, tip, end1);
    m_barb2.Write(file, counter, layer, lineType, colour, tip, end2);
}

void DxfArrow::Emit(CStdioFile& file) const
{
    if (!m_bWritten) return;
    m_barb1.Emit(file);
    m_barb2.Emit(file);
}
