/*
 * Writes an ARC record given by a centre and two points. Write takes a handle through Store, turns
 * each point into an angle about the centre with PointAngle, and then has Emit write the record; a
 * later Emit on its own repeats it. PointAngle also sets the radius as it goes, so the radius
 * written is the one left by the last call, which is the end point's distance.
 */
#include "dxf/DxfArc.h"

#include <cmath>

#include "model/Tolerance.h"
#include "dxf/DxfOutput.h"

double DxfArc::PointAngle(const Point2D& centre, const Point2D& point)
{
    const double cx = centre.x, cy = centre.y, px = point.x, py = point.y;
    // A point on the centre has no direction, so 0 comes back and the radius keeps its old value.
    if (IsEqualTol(px, cx) && IsEqualTol(py, cy)) return 0.0;
    if (IsEqualTol(px, cx)) {
        m_dRadius = std::fabs(cy - py);
        return IsGreaterTol(py, cy) ? 90.0 : 270.0;
    }
    if (IsEqualTol(py, cy)) {
        m_dRadius = std::fabs(cx - px);
        return IsGreaterTol(px, cx) ? 0.0 : 180.0;
    }
    double dx = std::fabs(cx - px);
    double dy = std::fabs(cy - py);
    // This is the angle inside the quadrant, 0-90 degrees, and the tests below place it. Centre
    // (0, 0) and point (-3, 4) give 53.13; the point is above and left, so the result is 126.87.
    double a = std::atan(dy / dx) * 57.29577951308232;
    m_dRadius = std::pow(dx * dx + dy * dy, 0.5);
    bool above = IsGreaterTol(py, cy);
    bool right = IsGreaterTol(px, cx);
    if (above) return right ? a : 180.0 - a;
    return right ? 360.0 - a : 180.0 + a;
}

void DxfArc::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& centre,
                   const Point2D& startPoint, const Point2D& endPoint)
{
    if (m_bSuppressed) return;
    Store(counter, layer, lineType, colour);
    m_ptCentre = centre;
    if (IsEqualTol(startPoint.x, endPoint.x) && IsEqualTol(startPoint.y, endPoint.y)) {
        // Nothing to draw; clearing the flag keeps a later Emit from repeating the previous
        // arc's radius and angles under this arc's centre.
        m_bWritten = 0;
        return;
    }
    // The end point goes second so that its distance is the radius that stays.
    m_dStartAngle = PointAngle(centre, startPoint);
    m_dEndAngle = PointAngle(centre, endPoint);
    m_bWritten = 1;
    Emit(file);
}

void DxfArc::Emit(CStdioFile& file) const
{
    if (!IsDrawable()) return;
    WriteHead(file, "ARC", DxfLineTypeName(m_nLineType));
    DxfWriteGroup(file, 100, "AcDbCircle");
    DxfWriteReal(file, 10, m_ptCentre.x);
    DxfWriteReal(file, 20, m_ptCentre.y);
    DxfWriteReal(file, 30, 0.0);
    DxfWriteReal(file, 40, m_dRadius);
    DxfWriteGroup(file, 100, "AcDbArc");
    DxfWriteReal(file, 50, m_dStartAngle);
    DxfWriteReal(file, 51, m_dEndAngle);
}
