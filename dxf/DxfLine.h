// DxfLine: the reusable LINE record of the shape drawing.
#pragma once

#include "dxf/DxfEntity.h"

class DxfLine : public DxfRecord {
public:
    void Write(CStdioFile& file, int* counter, int layer, DxfLineType lineType, int colour, const Point2D& start,
               const Point2D& end);
    void Emit(CStdioFile& file) const;
    const Point2D& GetStart() const { return m_ptStart; }
    const Point2D& GetEnd() const { return m_ptEnd; }

    Point2D m_ptStart;
    Point2D m_ptEnd;
};
