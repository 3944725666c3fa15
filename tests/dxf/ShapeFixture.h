// Shared set-up of the shape-drawing tests: a small member catalogue, a project model reset to
// zero and built up by hand, a drawing written into a temporary folder, and its entity records
// read back with their full precision.
#pragma once

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/TestSupport.h"

// Plate pieces compare and print by kind and size.
inline bool operator==(const PlatePiece& a, const PlatePiece& b)
{
    return a.kind == b.kind && a.size == b.size;
}
inline void PrintTo(const PlatePiece& p, std::ostream* os)
{
    *os << "{" << p.kind << ", " << p.size << "}";
}

namespace shape_testing {

// Catalogue indices the tests use.
enum Plate { kPlate32 = 0, kPlate45 = 1 };
enum Member { kH150 = 0, kH200 = 1, kH300 = 2, kH250 = 3 };

// Clears the project model and fills the catalogues: plates 3.2 and 4.5 mm; H-150×150×7×10,
// H-200×200×8×12, H-300×300×10×15 and H-250×250×9×14, each with joint plates and bolts.
void ResetModel();
using testing_support::AddFrame;
using testing_support::SetShaft;
// Vertical beams: per side, their spacing (m) and section, wales used or not, struts in plan
// and the spacing between them (m).
void SetBeams(int perSide, double spacing, int section, int noWales, int strutsInPlan, double strutSpacing);
// Appends a strut level with its members and its strut-depth row of kind strut.
void AddLevel(double depth, int wale, int strut, int waleCount = 1, int strutCount = 1);
// Joint count and the joint positions of the long and the short sides.
void SetJoints(int count, std::initializer_list<double> longSides, std::initializer_list<double> shortSides);
// A figure loaded from the model as the report command loads it.
void Load(CShapeFigure& figure);

// One entity record of a drawing.
struct Record {
    std::string type;
    std::map<int, std::vector<std::string>> groups;
    std::string Layer() const { return Get(8); }
    std::string Get(int code, size_t n = 0) const;
    double Real(int code, size_t n = 0) const;
    Point2D At(int xCode = 10) const { return Point2D(Real(xCode), Real(xCode + 10)); }
    std::string Text() const { return Get(1); }  // CP932 bytes
};

// The entity records of a DXF file in file order.
std::vector<Record> ReadEntities(const CString& path);

// Records of a type on a layer.
std::vector<Record> Select(const std::vector<Record>& records, const std::string& type, const std::string& layer);
// The first TEXT whose text is exactly `text` (CP932); nullptr when there is none.
const Record* FindText(const std::vector<Record>& records, const CString& text);
// TRUE when some LINE on the layer runs between the two points (either way), within 1e-6.
bool HasLine(const std::vector<Record>& records, const std::string& layer, const Point2D& a, const Point2D& b);
// TRUE when some LINE on the layer starts at `start` and ends at `end`, within 1e-6.
bool HasLineFromTo(const std::vector<Record>& records, const std::string& layer, const Point2D& start,
                   const Point2D& end);

}  // namespace shape_testing
