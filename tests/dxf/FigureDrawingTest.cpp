// The drawing component on its own: the calls it refuses, and saving that never leaves a
// figure without its envelope behind.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "dxf/DxfOutput.h"
#include "figuredrawing/FigureDrawing.h"
#include "framework/core/Paths.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

std::unique_ptr<IFigureDrawing> NewDrawing()
{
    IFigureDrawing* drawing = nullptr;
    EXPECT_EQ(CreateFigureDrawing(&drawing), S_OK);
    return std::unique_ptr<IFigureDrawing>(drawing);
}

}  // namespace

TEST(FigureDrawing, RefusesCallsThatCannotBeDrawn)
{
    auto d = NewDrawing();
    const double nan = std::nan("");
    EXPECT_EQ(d->Line(0, 0, nan, 1), E_INVALIDARG);
    EXPECT_EQ(d->Circle(0, 0, -1), E_INVALIDARG);
    EXPECT_EQ(d->Arc(0, 0, 1, 0, INFINITY), E_INVALIDARG);
    EXPECT_EQ(d->Text(0, 0, nullptr, 10), E_POINTER);
    EXPECT_EQ(d->Text(0, 0, "x", 0), E_INVALIDARG);
    EXPECT_EQ(d->Face(0, 0, 1, 1, 2, 2, 3.0, std::nullopt), E_INVALIDARG);
    EXPECT_EQ(d->GroundMark(0, 0, -5.0, 2.0), E_INVALIDARG);
    EXPECT_EQ(d->PolylineVertex(0, 0, 0, true), E_UNEXPECTED);  // no polyline begun
    EXPECT_EQ(d->PolylineBegin(1), S_OK);
    EXPECT_EQ(d->PolylineBegin(1), E_UNEXPECTED);
    EXPECT_EQ(d->SaveAs("/tmp/unfinished.dxf"), E_UNEXPECTED);  // a polyline is still open
    EXPECT_EQ(d->PolylineVertex(0, 0, 0, true), E_INVALIDARG);  // one vertex is no polyline
    EXPECT_EQ(d->SaveAs(nullptr), E_POINTER);
    BYTE value = 9;
    EXPECT_EQ(d->PutColorIndex(3), S_OK);
    EXPECT_EQ(d->GetColorIndex(&value), S_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(d->GetFlag(nullptr), E_POINTER);
}

TEST(FigureDrawing, SavingNeverLeavesAHalfWrittenFigure)
{
    TempFolder folder;
    auto d = NewDrawing();
    ASSERT_EQ(d->Line(0, 0, 10, 10), S_OK);
    EXPECT_EQ(d->SaveAs(folder.File("no/such/folder/a.dxf")), E_FAIL);

    TempFolder templates;
    AfxSetProgramFolder(templates.Path());
    WriteFileBytes(templates.File("Header.dx$"), "  0\nSECTION\n  2\nENTITIES\n");
    CString path = folder.File("a.dxf");
    EXPECT_EQ(d->SaveAs(path), E_FAIL);  // no footer
    EXPECT_FALSE(AfxFileExists(path));
    WriteFileBytes(templates.File("Footer.dx$"), "  0\nEOF\n");
    EXPECT_EQ(d->PutColorIndex(5), S_OK);
    EXPECT_EQ(d->Text(1, 2, "複数\r\n行", 3), S_OK);
    EXPECT_EQ(d->SaveAs(path), S_OK);
    AfxSetProgramFolder("");
    // Handles follow the envelope's; colour 0 (the layer's) writes no colour group; a line end
    // inside a text becomes a blank so the record stays whole.
    EXPECT_EQ(ReadFileBytes(path),
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
              "  0\r\nLINE\r\n  5\r\n400002\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n100\r\nAcDbLine\r\n"
              " 10\r\n0.00000000000000\r\n 20\r\n0.00000000000000\r\n 30\r\n0.00000000000000\r\n"
              " 11\r\n10.00000000000000\r\n 21\r\n10.00000000000000\r\n 31\r\n0.00000000000000\r\n"
              "  0\r\nTEXT\r\n  5\r\n400003\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n 62\r\n     5\r\n100\r\nAcDbText\r\n"
              " 10\r\n1.00000000000000\r\n 20\r\n2.00000000000000\r\n 30\r\n0.00000000000000\r\n"
              " 40\r\n3.00000000000000\r\n  1\r\n複数  行\r\n 50\r\n0.00000000000000\r\n100\r\nAcDbText\r\n"
              "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}
