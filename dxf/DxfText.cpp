/*
 * Writes a TEXT record: Write numbers it and stores every value, then Emit writes the groups; Emit
 * on its own repeats the stored text.
 */
#include "dxf/DxfText.h"

#include "dxf/DxfOutput.h"

void DxfText::Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour,
                    const Point2D& insertion, const Point2D& alignment, int justification, LPCTSTR text,
                    double height, double rotation, double widthFactor)
{
    if (m_bSuppressed) return;
    Store(counter, layer, lineType, colour);
    m_ptInsertion = insertion;
    m_ptAlignment = alignment;
    m_nJustification = justification;
    m_strText = text;
    m_dHeight = height;
    m_dRotation = rotation;
    m_dWidthFactor = widthFactor;
    m_bWritten = 1;
    Emit(file);
}

void DxfText::Emit(CStdioFile& file) const
{
    // Unlike the line records, a text goes out whatever its line type or handle.
    if (!m_bWritten) return;
    WriteHead(file, "TEXT", "CONTINUOUS");
    DxfWriteGroup(file, 100, "AcDbText");
    DxfWriteReal(file, 10, m_ptInsertion.x);
    DxfWriteReal(file, 20, m_ptInsertion.y);
    DxfWriteReal(file, 30, 0.0);
    DxfWriteReal(file, 40, m_dHeight);
    DxfWriteGroup(file, 1, m_strText);
    CString justification;
    // The value carries two leading spaces.
    justification.Format("  %d", m_nJustification);
    DxfWriteGroup(file, 72, justification);
    // A left-justified text is placed by its insertion point alone, so groups 11-31 are left out.
    if (m_nJustification != 0) {
        DxfWriteReal(file, 11, m_ptAlignment.x);
        DxfWriteReal(file, 21, m_ptAlignment.y);
        DxfWriteReal(file, 31, 0.0);
    }
    DxfWriteReal(file, 50, m_dRotation);
    DxfWriteReal(file, 41, m_dWidthFactor);
    DxfWriteGroup(file, 100, "AcDbText");
    // Group 999 is a DXF comment line.
    DxfWriteGroup(file, 999, "\\m");
}
