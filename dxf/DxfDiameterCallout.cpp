/*
 * Builds a diameter callout from three lines, two arrowheads and a text, each written at once by
 * its own object; Emit later repeats them in a fixed order.
 */
#include "dxf/DxfDiameterCallout.h"

#include <cmath>

#include "dxf/DxfAnnotation.h"
#include "dxf/LineGeometry.h"

void DxfDiameterCallout::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour,
                               const Point2D& centre, double diameter)
{
    m_bWritten = 1;
    // k is cos 45°, which puts p1 on the circle at its lower left and q at its upper right.
    const double k = std::cos(45 * 0.017453292519943295);
    CString text;
    text.Format("φ%.0lf", diameter);
    const double r = diameter / 2;
    const Point2D p1(centre.x - r * k, centre.y - r * k);
    // The lower leg goes 25 further out along the same diagonal.
    const Point2D p2(p1.x - 25 * k, p1.y - 25 * k);
    m_Line1.Write(file, counter, layer, lineType, colour, p1, p2);
    m_Arrow1.Write(file, counter, layer, lineType, colour, p1, -135);
    // The text starts half its width left of the centre and 20 above the circle's top, so it sits
    // centred over the circle.
    const double y0 = centre.y + r + 20;
    const double x0 = centre.x - DxfTextWidth(text) / 2;
    const Point2D q(centre.x + r * k, centre.y + r * k);
    double kx = 0.0, ky = 0.0;
    // The upper leg runs from q at 45° to the point where it meets the text's baseline; that point
    // ends both the leg and the line under the text.
    IntersectPointAngleLines(x0, y0, 0, q.x, q.y, 45, kx, ky);
    m_Line2.Write(file, counter, layer, lineType, colour, q, Point2D(kx, ky));
    m_Arrow2.Write(file, counter, layer, lineType, colour, q, 45);
    m_Line3.Write(file, counter, layer, lineType, colour, Point2D(x0, y0), Point2D(kx, ky));
    const Point2D at(x0, y0 + g_DxfAnnoTextGap);
    m_Text.Write(file, counter, g_DxfAnnoTextLayer, lineType, g_DxfAnnoTextColour, at, at, 0, text,
                 g_DxfAnnoTextHeight, 0.0, kDxfAnnoWidthFactor);
}

void DxfDiameterCallout::Emit(CStdioFile& file) const
{
    if (!m_bWritten) return;
    m_Line1.Emit(file);
    m_Line2.Emit(file);
    m_Line3.Emit(file);
    m_Arrow1.Emit(file);
    m_Arrow2.Emit(file);
    m_Text.Emit(file);
}
