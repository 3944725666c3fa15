/*
 * Writes a CIRCLE record: Write numbers it and stores the centre and diameter, then Emit writes
 * it; Emit on its own repeats the stored circle.
 */
#include "dxf/DxfCircle.h"

#include "dxf/DxfOutput.h"

void DxfCircle::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour,
                      const Point2D& centre, double diameter)
{
    if (m_bSuppressed) return;
    Store(counter, layer, lineType, colour);
    m_ptCentre = centre;
    m_dDiameter = diameter;
    m_bWritten = 1;
    Emit(file);
}

void DxfCircle::Emit(CStdioFile& file) const
{
    if (!IsDrawable()) return;
    WriteHead(file, "CIRCLE", DxfLineTypeName(m_nLineType));
    DxfWriteGroup(file, 100, "AcDbCircle");
    DxfWriteReal(file, 10, m_ptCentre.x);
    DxfWriteReal(file, 20, m_ptCentre.y);
    DxfWriteReal(file, 30, 0.0);
    // Group 40 holds the radius, so a diameter of 40 writes 20.
    DxfWriteReal(file, 40, m_dDiameter * 0.5);
}
