// The drawing component: an in-process drawing surface that collects lines, arcs, circles,
// texts, faces, polylines and ground marks and saves them as a DXF file with the same envelope
// as the shape drawings (Header.dx$ / Footer.dx$ beside the program).
//
// Callers talk to it through IFigureDrawing; every operation answers with a status code, so a
// caller can tell a drawing that went wrong from one that was completed.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/String.h"

typedef int32_t HRESULT;
#ifndef S_OK
#define S_OK ((HRESULT)0)
#define E_UNEXPECTED ((HRESULT)0x8000FFFF)
#define E_POINTER ((HRESULT)0x80004003)
#define E_FAIL ((HRESULT)0x80004005)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110)
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154)
#endif
#ifndef FAILED
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#endif

class IFigureDrawing {
public:
    virtual ~IFigureDrawing() = default;

    // Writes the figure as a DXF file; nothing is left at path when it fails.
    virtual HRESULT SaveAs(LPCTSTR path) = 0;
    // One corner of the drawing area; the extents run from the origin to the farthest corner.
    virtual HRESULT AreaCorner(double x, double y) = 0;
    // A byte the caller may keep with the drawing; it does not change what is drawn.
    virtual HRESULT GetFlag(BYTE* value) = 0;
    virtual HRESULT PutFlag(BYTE value) = 0;
    virtual HRESULT Line(double x1, double y1, double x2, double y2) = 0;
    // DXF colour number of what is drawn next; 0 draws in the colour of the layer.
    virtual HRESULT GetColorIndex(BYTE* value) = 0;
    virtual HRESULT PutColorIndex(BYTE value) = 0;
    // Counter-clockwise from start to end, degrees.
    virtual HRESULT Arc(double cx, double cy, double radius, double startAngle, double endAngle) = 0;
    virtual HRESULT Circle(double cx, double cy, double radius) = 0;
    // A text (CP932) whose baseline starts at (x, y), turned by the current text angle.
    virtual HRESULT Text(double x, double y, LPCTSTR text, double height) = 0;
    virtual HRESULT TextAngle(double degrees) = 0;
    // A four-cornered face; corners 1, 2, 3, 4 zigzag (1-2 one side, 3-4 the opposite one), so
    // (x1, y1), (x1, y2), (x2, y1), (x2, y2) is a rectangle. Without a fourth corner it is a
    // triangle.
    virtual HRESULT Face(double x1, double y1, double x2, double y2, double x3, double y3, std::optional<double> x4,
                         std::optional<double> y4) = 0;
    // A polyline given vertex by vertex; mode 1 closes it. bulge 0 is a straight segment to the
    // next vertex.
    virtual HRESULT PolylineBegin(int32_t mode) = 0;
    virtual HRESULT PolylineVertex(double x, double y, double bulge, bool last) = 0;
    // The ground-surface mark: the ground line from (x, y) to the right with hatching below it
    // (default 100 × 20); the second form has upright strokes instead.
    virtual HRESULT GroundMark(double x, double y, std::optional<double> width, std::optional<double> height) = 0;
    virtual HRESULT GroundMarkAlt(double x, double y, std::optional<double> width, std::optional<double> height) = 0;
};

// Creates the component. S_OK and the new object, or a failure code and nullptr.
HRESULT CreateFigureDrawing(IFigureDrawing** drawing);
