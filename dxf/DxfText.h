// DxfText: the reusable TEXT record of the shape drawing.
#pragma once

#include "dxf/DxfEntity.h"

class DxfText : public DxfRecord {
public:
    // justification: DXF group 72 (0 left, 1 centre, 2 right); the alignment point is only
    // written when it is not 0. The line type is stored but the record always says CONTINUOUS.
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& insertion,
               const Point2D& alignment, int justification, LPCTSTR text, double height, double rotation,
               double widthFactor);
    void Emit(CStdioFile& file) const;

    Point2D m_ptInsertion;
    Point2D m_ptAlignment;
    int m_nJustification = 0;
    CString m_strText;
    double m_dHeight = 0.0;
    double m_dRotation = 0.0;
    double m_dWidthFactor = 0.0;
};
