/*
 * Collects drawing calls as entities in memory and writes them out as DXF only when SaveAs runs.
 * Each drawing method checks its numbers and then appends an Entity that records the colour
 * current at the time of the call. The area extents, colour, text angle and polyline state are all
 * kept on the object. Polylines need PolylineBegin, then vertices until one is marked last, and
 * SaveAs refuses while a polyline is still open. SaveAs copies the header template, writes each
 * entity in the order it was added, writes ENDSEC, and then copies the footer template.
 */
#include "figuredrawing/FigureDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <vector>

#include "dxf/DxfOutput.h"
#include "framework/core/Paths.h"

namespace {

// A drawn item, with its numbers packed in values by kind: line x1 y1 x2 y2; arc cx cy r start
// end; circle cx cy r; label x y height angle; face four x,y corners; polyline x y bulge per
// vertex.
struct Entity {
    enum Kind { line, arc, circle, label, face, polyline } kind;
    BYTE colour;
    std::vector<double> values;
    CString text;
    bool closed = false;
};

// Rejects NaN and both infinities, so no such value reaches the file.
bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

class CFigureDrawing : public IFigureDrawing {
public:
    HRESULT SaveAs(LPCTSTR path) override;
    HRESULT AreaCorner(double x, double y) override;
    HRESULT GetFlag(BYTE* value) override;
    HRESULT PutFlag(BYTE value) override;
    HRESULT Line(double x1, double y1, double x2, double y2) override;
    HRESULT GetColorIndex(BYTE* value) override;
    HRESULT PutColorIndex(BYTE value) override;
    HRESULT Arc(double cx, double cy, double radius, double startAngle, double endAngle) override;
    HRESULT Circle(double cx, double cy, double radius) override;
    HRESULT Text(double x, double y, LPCTSTR text, double height) override;
    HRESULT TextAngle(double degrees) override;
    HRESULT Face(double x1, double y1, double x2, double y2, double x3, double y3, std::optional<double> x4,
                 std::optional<double> y4) override;
    HRESULT PolylineBegin(int32_t mode) override;
    HRESULT PolylineVertex(double x, double y, double bulge, bool last) override;
    HRESULT GroundMark(double x, double y, std::optional<double> width, std::optional<double> height) override;
    HRESULT GroundMarkAlt(double x, double y, std::optional<double> width, std::optional<double> height) override;

private:
    // Copies m_colour at the time of the call, so PutColorIndex changes only entities added after
    // it.
    void Add(Entity::Kind kind, std::vector<double> values, LPCTSTR text = "", bool closed = false)
    {
        Entity e{kind, m_colour, std::move(values), CString(text)};
        e.closed = closed;
        m_entities.push_back(std::move(e));
    }
    HRESULT Mark(double x, double y, std::optional<double> width, std::optional<double> height, bool upright);
    void WriteEntities(CStdioFile& file) const;

    double m_areaWidth = 0.0;
    double m_areaHeight = 0.0;
    // Only kept and returned; WriteEntities never writes it.
    BYTE m_flag = 0;
    BYTE m_colour = 0;
    double m_textAngle = 0.0;
    bool m_inPolyline = false;
    bool m_closePolyline = false;
    std::vector<double> m_polyline;  // x, y, bulge per vertex
    std::vector<Entity> m_entities;
};

HRESULT CFigureDrawing::AreaCorner(double x, double y)
{
    if (!Finite({x, y})) return E_INVALIDARG;
    // The extents start at zero and only grow, so a corner at (-5, 3) leaves the width at 0 and
    // raises the height to 3.
    m_areaWidth = std::max(m_areaWidth, x);
    m_areaHeight = std::max(m_areaHeight, y);
    return S_OK;
}

HRESULT CFigureDrawing::GetFlag(BYTE* value)
{
    if (!value) return E_POINTER;
    *value = m_flag;
    return S_OK;
}

HRESULT CFigureDrawing::PutFlag(BYTE value)
{
    m_flag = value;
    return S_OK;
}

HRESULT CFigureDrawing::GetColorIndex(BYTE* value)
{
    if (!value) return E_POINTER;
    *value = m_colour;
    return S_OK;
}

HRESULT CFigureDrawing::PutColorIndex(BYTE value)
{
    m_colour = value;
    return S_OK;
}

HRESULT CFigureDrawing::Line(double x1, double y1, double x2, double y2)
{
    if (!Finite({x1, y1, x2, y2})) return E_INVALIDARG;
    Add(Entity::line, {x1, y1, x2, y2});
    return S_OK;
}

HRESULT CFigureDrawing::Arc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    // A radius of 0 is accepted; only a negative radius is refused.
    if (!Finite({cx, cy, radius, startAngle, endAngle}) || radius < 0) return E_INVALIDARG;
    Add(Entity::arc, {cx, cy, radius, startAngle, endAngle});
    return S_OK;
}

HRESULT CFigureDrawing::Circle(double cx, double cy, double radius)
{
    if (!Finite({cx, cy, radius}) || radius < 0) return E_INVALIDARG;
    Add(Entity::circle, {cx, cy, radius});
    return S_OK;
}

HRESULT CFigureDrawing::Text(double x, double y, LPCTSTR text, double height)
{
    if (!text) return E_POINTER;
    if (!Finite({x, y, height}) || height <= 0) return E_INVALIDARG;
    // A line end inside a text would end the DXF record early.
    CString oneLine(text);
    oneLine.Replace('\r', ' ');
    oneLine.Replace('\n', ' ');
    // Captures the current text angle, so a later TextAngle call does not turn labels that were
    // already added.
    Add(Entity::label, {x, y, height, m_textAngle}, oneLine);
    return S_OK;
}

HRESULT CFigureDrawing::TextAngle(double degrees)
{
    if (!Finite({degrees})) return E_INVALIDARG;
    m_textAngle = degrees;
    return S_OK;
}

HRESULT CFigureDrawing::Face(double x1, double y1, double x2, double y2, double x3, double y3, std::optional<double> x4,
                             std::optional<double> y4)
{
    if (x4.has_value() != y4.has_value()) return E_INVALIDARG;
    // Without a fourth corner, the fourth repeats the third, which gives a triangle.
    double fx = x4.value_or(x3), fy = y4.value_or(y3);
    if (!Finite({x1, y1, x2, y2, x3, y3, fx, fy})) return E_INVALIDARG;
    // Written as a face whose corners run round its edge: 1, 2, 4, 3.
    Add(Entity::face, {x1, y1, x2, y2, fx, fy, x3, y3});
    return S_OK;
}

HRESULT CFigureDrawing::PolylineBegin(int32_t mode)
{
    // A second Begin inside an open polyline is refused rather than discarding the vertices
    // collected so far.
    if (m_inPolyline) return E_UNEXPECTED;
    m_inPolyline = true;
    // Only bit 1 of mode is read; mode 3 also closes the polyline.
    m_closePolyline = (mode & 1) != 0;
    m_polyline.clear();
    return S_OK;
}

HRESULT CFigureDrawing::PolylineVertex(double x, double y, double bulge, bool last)
{
    if (!m_inPolyline) return E_UNEXPECTED;
    // A bad vertex is skipped and the polyline stays open, even if last was set.
    if (!Finite({x, y, bulge})) return E_INVALIDARG;
    m_polyline.insert(m_polyline.end(), {x, y, bulge});
    if (!last) return S_OK;
    // The polyline ends here whether or not it is kept, so a failed one can be followed by a new
    // PolylineBegin.
    m_inPolyline = false;
    if (m_polyline.size() < 6) return E_INVALIDARG;  // a polyline needs two vertices
    Add(Entity::polyline, m_polyline, "", m_closePolyline);
    return S_OK;
}

HRESULT CFigureDrawing::Mark(double x, double y, std::optional<double> width, std::optional<double> height, bool upright)
{
    // With the defaults, step is 10 and strokes stand at x+10, x+20, …, x+100, ten in all, each
    // reaching 10 below the line.
    double w = width.value_or(100.0), h = height.value_or(20.0);
    if (!Finite({x, y, w, h}) || w <= 0 || h <= 0) return E_INVALIDARG;
    Add(Entity::line, {x, y, x + w, y});
    // Short strokes under the ground line, half the mark's height apart.
    double step = h * 0.5;
    // The 1e-9 allowance keeps the last stroke at x+w when repeated additions of step fall just
    // past it.
    for (double sx = x + step; sx <= x + w + 1e-9; sx += step) {
        // Upright strokes go straight down; the others slant down and to the left by one step.
        if (upright) Add(Entity::line, {sx, y, sx, y - step});
        else Add(Entity::line, {sx, y, sx - step, y - step});
    }
    return S_OK;
}

HRESULT CFigureDrawing::GroundMark(double x, double y, std::optional<double> width, std::optional<double> height)
{
    return Mark(x, y, width, height, false);
}

HRESULT CFigureDrawing::GroundMarkAlt(double x, double y, std::optional<double> width, std::optional<double> height)
{
    return Mark(x, y, width, height, true);
}

void CFigureDrawing::WriteEntities(CStdioFile& file) const
{
    static const char* const names[] = {"LINE", "ARC", "CIRCLE", "TEXT", "3DFACE", "LWPOLYLINE"};
    // The pre-increment gives the first entity kDxfHandleBase+2, the next one +3, and so on.
    int handle = 1;
    for (const Entity& e : m_entities) {
        const std::vector<double>& v = e.values;
        CString value;
        DxfWriteGroup(file, 0, names[e.kind]);
        // The handle in hexadecimal, without printf's cost: one per entity.
        char hex[16];
        *std::to_chars(hex, hex + sizeof hex - 1, ++handle + kDxfHandleBase, 16).ptr = '\0';
        DxfWriteGroup(file, 5, hex);
        DxfWriteGroup(file, 100, "AcDbEntity");
        DxfWriteGroup(file, 8, "0");
        // Colour 0 writes no group 62, which leaves the entity in its layer's colour.
        if (e.colour != 0) {
            value.Format("%6d", e.colour);
            DxfWriteGroup(file, 62, value);
        }
        switch (e.kind) {
        case Entity::line:
            DxfWriteGroup(file, 100, "AcDbLine");
            for (int i = 0; i < 2; ++i) {
                DxfWriteReal(file, 10 + i, v[2 * i]);
                DxfWriteReal(file, 20 + i, v[2 * i + 1]);
                DxfWriteReal(file, 30 + i, 0.0);
            }
            break;
        case Entity::arc:
        case Entity::circle:
            DxfWriteGroup(file, 100, "AcDbCircle");
            DxfWriteReal(file, 10, v[0]);
            DxfWriteReal(file, 20, v[1]);
            DxfWriteReal(file, 30, 0.0);
            DxfWriteReal(file, 40, v[2]);
            if (e.kind == Entity::arc) {
                DxfWriteGroup(file, 100, "AcDbArc");
                DxfWriteReal(file, 50, v[3]);
                DxfWriteReal(file, 51, v[4]);
            }
            break;
        case Entity::label:
            DxfWriteGroup(file, 100, "AcDbText");
            DxfWriteReal(file, 10, v[0]);
            DxfWriteReal(file, 20, v[1]);
            DxfWriteReal(file, 30, 0.0);
            DxfWriteReal(file, 40, v[2]);
            DxfWriteGroup(file, 1, e.text);
            DxfWriteReal(file, 50, v[3]);
            DxfWriteGroup(file, 100, "AcDbText");
            break;
        case Entity::face:
            DxfWriteGroup(file, 100, "AcDbFace");
            for (int i = 0; i < 4; ++i) {
                DxfWriteReal(file, 10 + i, v[2 * i]);
                DxfWriteReal(file, 20 + i, v[2 * i + 1]);
                DxfWriteReal(file, 30 + i, 0.0);
            }
            break;
        case Entity::polyline:
            DxfWriteGroup(file, 100, "AcDbPolyline");
            // The vertex count is the number of stored values divided by three (x, y, bulge).
            value.Format("%d", static_cast<int>(v.size() / 3));
            DxfWriteGroup(file, 90, value);
            DxfWriteGroup(file, 70, e.closed ? "1" : "0");
            DxfWriteReal(file, 43, 0.0);
            for (size_t i = 0; i + 2 < v.size(); i += 3) {
                DxfWriteReal(file, 10, v[i]);
                DxfWriteReal(file, 20, v[i + 1]);
                // A zero bulge is left out and counts as a straight segment.
                if (v[i + 2] != 0.0) DxfWriteReal(file, 42, v[i + 2]);
            }
            break;
        }
    }
}

HRESULT CFigureDrawing::SaveAs(LPCTSTR path)
{
    if (!path || !*path) return E_POINTER;
    // An open polyline would be lost from the file, so saving waits until it is ended.
    if (m_inPolyline) return E_UNEXPECTED;
    CStdioFile file;
    // modeCreate truncates any existing file at path.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return E_FAIL;
    int cause = 0;
    bool complete = false;
    try {
        // The header template receives the area extents; if either template copy returns false,
        // complete stays false and the file is removed.
        if (DxfCopyTemplate(file, "Header.dx$", m_areaWidth, m_areaHeight, 1.0, cause)) {
            WriteEntities(file);
            DxfWriteGroup(file, 0, "ENDSEC");
            if (DxfCopyTemplate(file, "Footer.dx$", 0.0, 0.0, 0.0, cause)) {
                file.Close();
                complete = true;
            }
        }
    } catch (CFileException* e) {
        e->Delete();
    }
    if (complete) return S_OK;
    // Never leave a figure without its envelope behind.
    file.Abort();
    AfxDeleteFile(path);
    return E_FAIL;
}

}  // namespace

HRESULT CreateFigureDrawing(IFigureDrawing** drawing)
{
    if (!drawing) return E_POINTER;
    *drawing = new (std::nothrow) CFigureDrawing;
    return *drawing ? S_OK : E_OUTOFMEMORY;
}
