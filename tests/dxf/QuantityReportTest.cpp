// The quantity chapter of a report prints what the shape drawing counted: the A4 drawing is
// written as the report command writes it, then the chapter, against a count made by hand.
#include <gtest/gtest.h>

#include "dxf/shape/ShapeDrawing.h"
#include "framework/core/Cp932.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "report/QorinFile.h"
#include "report/chapters/QuantityChapter.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

// The entry rows (name; size; count) of the quantity table in the report file.
std::vector<std::string> QuantityRows(const CString& folder)
{
    CQorinFile f;
    f.SetOutputFolder(folder);
    const CString path = f.OpenReport("ZELKOSI.OUT");
    WriteQuantityChapter(f, ChapterColumns());
    f.CloseReport();
    const std::string text = cp932::ToUtf8Lossy(testing_support::ReadFileBytes(path));
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("@l;") != std::string::npos) rows.push_back(line);
    }
    return rows;
}

// A rectangular shaft of type I, L = 3206, B = 2264, one metre deep in 3.2-mm plates: rings 1
// and 2 each hold SP 9, 9, 5, 5, 8, 8 and the corner plates LP 8, 8, 4, 4 (ten plates, 68
// pitches). Bolts, all M16×30 (plates under 3.3 mm): 4 seam bolts a plate (2 × 10 × 4 = 80) and
// one a pitch in ring 1's lower joint (68); the last ring has no joint below it.
TEST(QuantityReport, SmallRectangularShaftCountedByHand)
{
    ResetModel();
    g_UnitSystem = UnitSystem::SI;
    SetShaft(ShaftShape::Rectangular, 2.264, 3.206, 1.0, 0);
    g_CornerType = CornerType::TypeI;
    AddFrame(kPlate32, -1, 0, 1.0);
    TempFolder folder;
    ASSERT_TRUE(WriteShapeDrawing(folder.File("keijyo.dxf"), 0.0, ShapeSheet::A4, FALSE));
    EXPECT_EQ(QuantityRows(folder.Path()), (std::vector<std::string>{
                                                u8"ライナープレート@l;SP-9       t=3.2@l;     4@c;",
                                                u8"ライナープレート@l;SP-8       t=3.2@l;     4@c;",
                                                u8"ライナープレート@l;SP-5       t=3.2@l;     4@c;",
                                                u8"ライナープレート@l;LP-8       t=3.2@l;     4@c;",
                                                u8"ライナープレート@l;LP-4       t=3.2@l;     4@c;",
                                                u8"組立ボルト@l;M16×30  (4.6 LP用)@l;   148@c;",
                                            }));
}

}  // namespace
