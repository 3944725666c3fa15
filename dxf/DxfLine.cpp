/*
 * Writes a LINE record from start to end: Write numbers it and stores both ends, then Emit writes
 * it; Emit on its own repeats the stored line.
 */
#include "dxf/DxfLine.h"

#include "dxf/DxfOutput.h"

void DxfLine::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& start,
                    const Point2D& end)
{
    if (m_bSuppressed) return;
    Store(counter, layer, lineType, colour);
    m_ptStart = start;
    m_ptEnd = end;
    m_bWritten = 1;
    Emit(file);
}

void DxfLine::Emit(CStdioFile& file) const
{
    // Nothing goes out for line type 0, before any Write, or with a negative handle.
    if (!IsDrawable()) return;
    WriteHead(file, "LINE", DxfLineTypeName(m_nLineType));
    DxfWriteGroup(file, 100, "AcDbLine");
    DxfWriteReal(file, 10, m_ptStart.x);
    DxfWriteReal(file, 20, m_ptStart.y);
    DxfWriteReal(file, 30, 0.0);
    DxfWriteReal(file, 11, m_ptEnd.x);
    DxfWriteReal(file, 21, m_ptEnd.y);
    DxfWriteReal(file, 31, 0.0);
}
