/*
 * Builds an angle dimension from a vertex, start angle and sweep in degrees, and writes it out.
 * Write computes the arc ends, arrow directions, extension lines and label position, then hands
 * each point to its member part's own Write and sets m_bWritten. Emit later outputs those parts
 * again, but only once Write has gone past its early return. The extension-line flags given to
 * Write decide whether Emit repeats those lines.
 */
#include "dxf/DxfAngleDimension.h"

#include <cmath>

#include "dxf/DxfAnnotation.h"
#include "model/Tolerance.h"

namespace {

const double kToRadians = 0.017453292519943295;

Point2D Polar(const Point2D& c, double r, double degrees)
{
    return Point2D(c.x + r * std::cos(degrees * kToRadians), c.y + r * std::sin(degrees * kToRadians));
}

}  // namespace

void DxfAngleDimension::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour,
                              const Point2D& vertex, double startAngle, double sweep, int extension1, int extension2)
{
    // A sweep within tolerance of 0 or 90 degrees returns before m_bWritten is set, so Emit stays
    // silent unless an earlier call wrote.
    if (IsZeroTol(sweep) || IsEqualTol(sweep, 90.0)) return;
    m_bWritten = 1;
    m_bExtension1 = extension1;
    m_bExtension2 = extension2;
    const double s = startAngle, w = sweep, r = m_dRadius;
    const Point2D a = Polar(vertex, r, s), b = Polar(vertex, r, s + w);
    // At 30 degrees or more the arc runs from a to b with arrows pointing inward. A narrower sweep
    // stretches the arc 20 degrees past each end and turns the arrows to point in from outside.
    // For example, s=0 and w=20 gives an arc from -20 to 40 degrees.
    if (!IsLessTol(w, 30.0)) {
        m_Arc.Write(file, counter, layer, lineType, colour, vertex, a, b);
        m_Arrow1.Write(file, counter, layer, lineType, colour, a, s + 95);
        m_Arrow2.Write(file, counter, layer, lineType, colour, b, s + w - 95);
    } else {
        m_Arc.Write(file, counter, layer, lineType, colour, vertex, Polar(vertex, r, s - 20), Polar(vertex, r, s + w + 20));
        m_Arrow1.Write(file, counter, layer, lineType, colour, a, s - 95);
        m_Arrow2.Write(file, counter, layer, lineType, colour, b, s + w + 95);
    }
    m_Extension1.Write(file, counter, layer, lineType, colour, vertex, Polar(vertex, r + g_DxfAnnoExtension, s));
    m_Extension2.Write(file, counter, layer, lineType, colour, vertex, Polar(vertex, r + g_DxfAnnoExtension, s + w));

    // The label sits near the midpoint of the chord between a and b, and the start angle's
    // quadrant picks its offset and justification. Below the axis it also drops by the text height
    // h, so it clears the arc.
    const Point2D m((a.x + b.x) / 2, (a.y + b.y) / 2);
    const double h = g_DxfAnnoTextHeight;
    Point2D at;
    int justification = 0;
    if (s < 90) {
        at = Point2D(m.x + 15, m.y + 15);
    } else if (s < 180) {
        at = Point2D(m.x, m.y + 15);
        justification = 2;
    } else if (s < 270) {
        at = Point2D(m.x, m.y - 15 - h);
        justification = 2;
    } else {
        at = Point2D(m.x + 15, m.y - 15 - h);
    }
    // The sweep is rounded at the -6 power before being formatted as whole seconds.
    const double rounded = RoundPow10(w, -6, RoundHalfUp);
    m_Text.Write(file, counter, g_DxfAnnoTextLayer, lineType, g_DxfAnnoTextColour, at, at, justification,
                 FormatDegMinSec(rounded, 0), h, 0.0, kDxfAnnoWidthFactor);
}

void DxfAngleDimension::Emit(CStdioFile& file) const
{
    // Emit does nothing if no Write call got past its early return.
    if (!m_bWritten) return;
    m_Arc.Emit(file);
    m_Arrow1.Emit(file);
    m_Arrow2.Emit(file);
    if (m_bExtension1) m_Extension1.Emit(file);
    if (m_bExtension2) m_Extension2.Emit(file);
    m_Text.Emit(file);
}
