// What the entity records of the shape drawing share: the seven layers, the line types, the
// arrowhead size, and the two base classes of the reusable entity objects.
//
// Each entity object is overwritten by every Write, which takes the next number from the
// caller's handle counter and writes one record at once; Emit writes the stored record again.
#pragma once

#include "dxf/Geometry2D.h"
#include "dxf/DxfOutput.h"
#include "framework/core/StdioFile.h"

// Layer names by layer index 0-6: sheet frame, titles, centre lines, texts, dimensions,
// outlines, ground mark.
extern CString g_DxfLayerNames[7];

// Line type of a record: 0 no line (nothing is written), 1 CONTINUOUS, 2 CENTER, 3 HIDDEN,
// 4 DOT, 5 DASHED.
typedef int DxfLineType;
// The name a record carries for a line type; values outside 1-5 are drawn continuous.
LPCTSTR DxfLineTypeName(DxfLineType lineType);

// Length of each barb of an arrowhead (drawing units) and its angle to the arrow's axis
// (degrees); the figure model sets them for the sheet and scale before drawing.
extern double g_DxfArrowLength;
extern double g_DxfArrowHalfAngle;

class DxfEntity {
public:
    int m_bSuppressed = 0;  // 1: Write does nothing at all
    int m_bWritten = 0;     // 1: the object holds a record that Emit may write again
};

class DxfRecord : public DxfEntity {
public:
    int m_nHandle = 0;
    int m_nLayer = 0;
    DxfLineType m_nLineType = 0;
    int m_nColour = 0;

protected:
    // Takes the next handle number and stores the common values.
    void Store(int* counter, int layer, DxfLineType lineType, int colour);
    // LINE, CIRCLE and ARC records are only written with a line and a valid handle.
    bool IsDrawable() const { return m_bWritten && m_nLineType != 0 && m_nHandle >= 0; }
    // The head every record begins with.
    void WriteHead(CStdioFile& file, LPCTSTR entity, LPCTSTR lineTypeName) const;
};
