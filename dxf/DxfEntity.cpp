/*
 * Holds the layer names, the arrowhead size and the parts that every entity record shares: Store
 * numbers a record from the caller's counter, and WriteHead writes the group lines each record
 * starts with.
 */
#include "dxf/DxfEntity.h"

#include "dxf/DxfOutput.h"

CString g_DxfLayerNames[7] = {"D-TTL-FRAM", "D-TTL-FTXT", "D-BMK-CNTR", "D-STR-DTXT", "D-STR-DIME", "D-STR-LINE", "D-STR-BKRD"};

double g_DxfArrowLength = 3.5;
double g_DxfArrowHalfAngle = 15.0;

LPCTSTR DxfLineTypeName(DxfLineType lineType)
{
    static const char* const names[] = {"CONTINUOUS", "CONTINUOUS", "CENTER", "HIDDEN", "DOT", "DASHED"};
    // Values outside 1-5, including 0, fall back to CONTINUOUS.
    return (lineType >= 1 && lineType <= 5) ? names[lineType] : names[1];
}

void DxfRecord::Store(int* counter, int layer, DxfLineType lineType, int colour)
{
    // This is a pre-increment, so a counter at 0 gives the first record handle 1.
    m_nHandle = ++*counter;
    m_nLayer = layer;
    m_nLineType = lineType;
    m_nColour = colour;
}

void DxfRecord::WriteHead(CStdioFile& file, LPCTSTR entity, LPCTSTR lineTypeName) const
{
    CString value;
    DxfWriteGroup(file, 0, entity);
    value.Format("%x", m_nHandle + kDxfHandleBase);
    DxfWriteGroup(file, 5, value);
    DxfWriteGroup(file, 100, "AcDbEntity");
    // A layer index outside 0-6 goes out as layer "0".
    DxfWriteGroup(file, 8, (m_nLayer >= 0 && m_nLayer < 7) ? static_cast<LPCTSTR>(g_DxfLayerNames[m_nLayer]) : "0");
    DxfWriteGroup(file, 6, lineTypeName);
    value.Format("%6d", m_nColour);
    DxfWriteGroup(file, 62, value);
}
