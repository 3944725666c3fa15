/*
 * Draws a leader from one line, an arrowhead at the tip and a text beside the line's far end, all
 * written at once; Emit repeats the three.
 */
#include "dxf/DxfLeader.h"

#include <cmath>
#include <cstring>

#include "dxf/DxfAnnotation.h"

void DxfLeader::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& tip,
                      double angle, LPCTSTR text, double extra)
{
    m_bWritten = 1;
    const double rad = angle * 0.017453292519943295;
    const double c = std::cos(rad), s = std::sin(rad);
    const double length = std::strlen(text) * g_DxfAnnoTextHeight + extra;
    const Point2D end(tip.x + length * c, tip.y + length * s);
    m_Line.Write(file, counter, layer, lineType, colour, tip, end);
    // The arrow's direction is the line's own angle, because the shaft runs from the tip along it.
    m_Arrow.Write(file, counter, layer, lineType, colour, tip, angle);
    const double g = g_DxfAnnoTextGap;
    Point2D at;
    int justification;
    double rotation;
    // The text never reads upside down. From 90 up to 270 it turns by 180, and its side offset
    // flips so it stays above the line. Otherwise it keeps the line's angle, and right
    // justification at the end lets it run back toward the tip.
    if (angle < 90) {
        at = Point2D(end.x - g * s, end.y + g * c);
        justification = 2;
        rotation = angle;
    } else if (angle < 270) {
        at = Point2D(end.x + g * s, end.y - g * c);
        justification = 0;
        rotation = angle - 180;
    } else {
        at = Point2D(end.x - g * s, end.y + g * c);
        justification = 2;
        rotation = angle - 360;
    }
    m_Text.Write(file, counter, g_DxfAnnoTextLayer, lineType, g_DxfAnnoTextColour, at, at, justification, text,
                 g_DxfAnnoTextHeight, rotation, kDxfAnnoWidthFactor);
}

void DxfLeader::Emit(CStdioFile& file) const
{
    if (!m_bWritten) return;
    m_Line.Emit(file);
    m_Arrow.Emit(file);
    m_Text.Emit(file);
}
