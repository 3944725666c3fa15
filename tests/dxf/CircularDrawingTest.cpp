// The drawing of a circular shaft on both sheets: positions of a few entities worked out by
// hand, what each sheet holds, and a real DXF reader's audit of the files.
#include <cmath>
#include <gtest/gtest.h>

#include "dxf/shape/ShapeDrawing.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

// D = 3.0 m, H = 10.0 m, the top at ground level, 3.2-mm plates and an H-150 ring every metre.
// The plate-division row of 3.0 m has 60 pitches in six pieces of 10 (6° a pitch).
class CircularDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ResetModel();
        SetShaft(ShaftShape::Circular, 3.0, 0, 10.0, 0);
        AddFrame(kPlate32, kH150, 1.0, 10.0);
    }

    std::vector<Record> Draw(int sheet, double scale, BOOL special = FALSE)
    {
        Load(m_figure);
        m_path = m_folder.File(sheet == 1 ? "shaft_形状図.dxf" : "keijyo.dxf");
        EXPECT_TRUE(m_figure.WriteDxf(m_path, scale, sheet, special));
        return ReadEntities(m_path);
    }

    TempFolder m_folder;
    CShapeFigure m_figure;
    CString m_path;
};

const double kCos45 = std::cos(45 * 0.017453292519943295);

}  // namespace

TEST_F(CircularDrawing, HandWorkedPositionsOnA1)
{
    std::vector<Record> records = Draw(1, 50);
    // Layout at scale 50: the plan's box starts at (140, 594 - 100) paper mm less the diameter,
    // so its centre is (8500, 23200); section 1-1's top lies at 29700 - 220 × 50 - 3000 = 15700.
    EXPECT_EQ(m_figure.m_ptPlan, Point2D(7000, 21700));
    EXPECT_EQ(m_figure.m_ptSection11, Point2D(7000, 15700));

    // The nominal circle of the plan, a centre line.
    std::vector<Record> centres = Select(records, "CIRCLE", "D-BMK-CNTR");
    ASSERT_FALSE(centres.empty());
    EXPECT_EQ(centres[0].At(), Point2D(8500, 23200));
    EXPECT_EQ(centres[0].Real(40), 1500.0);
    EXPECT_EQ(centres[0].Get(6), "CENTER");

    // The first ring's joint at 300° lies in the lower right quarter: section 1-1 shows that
    // seam at x = 8500 + 1500 cos 300° in every odd plate ring, between the member on joint 0
    // (half its flange, 75) and joint 1.
    ASSERT_EQ(m_figure.m_nSeamCount[0], 1);
    EXPECT_NEAR(m_figure.m_dSeamX[0][0], 9250.0, 1e-9);
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(m_figure.m_dSeamX[0][0], 15200),
                        Point2D(m_figure.m_dSeamX[0][0], 15625)));
    // The second ring is turned by 180° and half a piece: its joint at 150° (seen from the
    // opposite side) gives the even seam at 8500 + 1500 cos 30°.
    ASSERT_EQ(m_figure.m_nSeamCount[1], 1);
    EXPECT_NEAR(m_figure.m_dSeamX[1][0], 8500 + 1500 * std::cos(30 * 0.017453292519943295), 1e-9);

    // The ring label: leader from 45° on the ring's centre line, texts 50 paper mm right of it.
    const Record* ring = FindText(records, "補強リング");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->Real(10), 8500 + 1575 * kCos45 + 2500, 1e-9);
    EXPECT_NEAR(ring->Real(20), 23200 + 1500 + 1000, 1e-9);
    const Record* member = FindText(records, "H-150×150×7.0×10.0 H-150X150   ");
    ASSERT_NE(member, nullptr);
    EXPECT_NEAR(member->Real(20), 25700 - 250, 1e-9);

    // The depth chain of section 1-1 shows the depth and the lining length (eleven members of
    // 7 mm web, the top and bottom ones counted half): 60 paper mm right of the extension lines.
    const Record* depth = FindText(records, "10000(10070.00)");
    ASSERT_NE(depth, nullptr);
    EXPECT_NEAR(depth->Real(10), 7000 + 3000 + 500 + 3000 - 50, 1e-9);
    EXPECT_NEAR(depth->Real(20), 15700 - 5000, 1e-9);
    EXPECT_EQ(depth->Real(50), 90.0);
    EXPECT_EQ(depth->Layer(), "D-STR-DTXT");
    EXPECT_NE(FindText(records, "1000@10"), nullptr);
    EXPECT_NE(FindText(records, "t=3.2"), nullptr);

    // Titles of every view, the ring layout's four segments of 3000 × 3.14 / 4.
    for (const char* title : {"平面図 S=1/50", "ライナープレート割付図 S=1/50", "補強リング割付図 S=1/50",
                              "1-1 断面図 S=1/50", "2-2 断面図 S=1/50"}) {
        EXPECT_NE(FindText(records, title), nullptr) << title;
    }
    EXPECT_NE(FindText(records, "2355.0"), nullptr);
    ASSERT_EQ(m_figure.m_RingSegments.size(), 4u);
    EXPECT_EQ(m_figure.m_RingSegments[0].length, 2355.0);
    EXPECT_EQ(m_figure.m_OddRingPieces.size(), 6u);
    EXPECT_EQ(m_figure.m_OddRingPieces[0].kind, 1);
    EXPECT_EQ(m_figure.m_OddRingPieces[0].size, 10);

    // Handles run from 400002 up, one per record.
    EXPECT_EQ(records[0].Get(5), "400002");
    EXPECT_EQ(records[1].Get(5), "400003");
}

TEST_F(CircularDrawing, A4HoldsFramePlanAndOneSectionAndStillFillsTheLists)
{
    std::vector<Record> records = Draw(2, 0.0);
    // 13000 / 227 = 57.3: scale 58, half-size annotations.
    EXPECT_EQ(m_figure.m_dScale, 58.0);
    EXPECT_NE(FindText(records, "平面図"), nullptr);
    EXPECT_NE(FindText(records, "断面図"), nullptr);
    EXPECT_NE(FindText(records, "φ3000"), nullptr);
    for (const char* absent : {"ライナープレート割付図 S=1/58", "補強リング割付図 S=1/58", "補強リング", "ライナープレート",
                               "2-2 断面図 S=1/58", "CP-10", "2355.0", "1"}) {
        EXPECT_EQ(FindText(records, absent), nullptr) << absent;
    }
    const Record* title = FindText(records, "平面図");
    EXPECT_NEAR(title->Real(40), 2.5 * 58, 1e-9);
    // The layouts ran unseen: their lists are full.
    EXPECT_EQ(m_figure.m_OddRingPieces.size(), 6u);
    EXPECT_EQ(m_figure.m_RingSegments.size(), 4u);
    // No joint line of the layouts reached the plan: the only outlines there are the wall and ring circles.
    EXPECT_TRUE(Select(records, "LINE", "D-STR-LINE").size() > 0);
    for (const Record& r : Select(records, "LINE", "D-STR-LINE")) {
        EXPECT_LT(r.Real(20), m_figure.m_ptPlan.y) << "a layout joint was drawn into the A4 plan";
    }
}

TEST_F(CircularDrawing, SpecialDesignHasNoLayoutsAndNoTally)
{
    std::vector<Record> records = Draw(1, 50, TRUE);
    EXPECT_EQ(FindText(records, "ライナープレート割付図 S=1/50"), nullptr);
    EXPECT_EQ(FindText(records, "補強リング割付図 S=1/50"), nullptr);
    EXPECT_TRUE(m_figure.m_OddRingPieces.empty());
    EXPECT_EQ(m_figure.m_nSeamCount[0], 0);
    EXPECT_NE(FindText(records, "φ3000"), nullptr);
    // Always a full section: both walls are cut.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(7000 + 3000 + 27.5, 15700), Point2D(7000 + 3000 + 27.5, 5700)));
}

TEST_F(CircularDrawing, DrawingsOpenCleanInADxfReader)
{
    struct Case {
        int sheet;
        double depth;
        double topDepth;
    } cases[] = {{1, 10.0, 0.0}, {2, 10.0, 0.0}, {1, 10.2, 1.5}, {2, 7.3, -1.0}};
    std::vector<CString> paths;
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Circular, 5.0, 0, c.depth, c.topDepth);
        AddFrame(kPlate32, kH200, 1.0, c.topDepth + 4.0);
        AddFrame(kPlate45, -1, 0, c.topDepth + 6.0);
        AddFrame(kPlate45, kH150, 0.5, c.topDepth + c.depth);
        CShapeFigure figure;
        Load(figure);
        CString path;
        path.Format("audit%zu.dxf", paths.size());
        paths.push_back(m_folder.File(path));
        ASSERT_TRUE(figure.WriteDxf(paths.back(), 0.0, c.sheet, FALSE));
    }
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(paths);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(summaries[i].status, 0) << i << "\n" << summaries[i].output;
        EXPECT_EQ(summaries[i].output.rfind("VERSION AC1015 cp932", 0), 0u) << i << "\n" << summaries[i].output.substr(0, 200);
    }
}

TEST_F(CircularDrawing, EntryForTheCallersWritesFromTheProjectModel)
{
    const CString a1 = ShapeDrawingPath(m_folder.Path() + "プロジェクト.v2/立坑.zkr");
    EXPECT_EQ(a1, m_folder.Path() + "プロジェクト.v2/立坑_形状図.dxf");
    EXPECT_EQ(ShapeDrawingPath("/p.v2/shaft"), "/p.v2/shaft_形状図.dxf");
    const CString path = m_folder.File("shaft_形状図.dxf");
    ASSERT_TRUE(WriteShapeDrawing(path, 50, ShapeSheet::A1, FALSE));
    std::vector<Record> records = ReadEntities(path);
    EXPECT_NE(FindText(records, "平面図 S=1/50"), nullptr);
    EXPECT_GT(g_BoltsM16x30, 0);  // the tally of this drawing
    ASSERT_TRUE(WriteShapeDrawing(m_folder.File("keijyo.dxf"), 0.0, ShapeSheet::A4, TRUE));
    EXPECT_EQ(g_BoltsM16x30, 0);  // a special design counts nothing
}

TEST_F(CircularDrawing, RingLayoutSegmentsFromTheDiameter)
{
    const struct {
        double d;
        size_t count;
        double length;  // D × 3.14 / n, down to 0.1 mm
    } cases[] = {{3.0, 4, 2355.0}, {4.999, 5, 3139.3}, {4.9989, 4, 3924.1}, {6.0, 5, 3768.0}};
    for (const auto& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Circular, c.d, 0, 2.0, 0);
        AddFrame(kPlate32, kH150, 1.0, 2.0);
        CShapeFigure figure;
        Load(figure);
        ASSERT_TRUE(figure.WriteDxf(m_folder.File("ring.dxf"), 0.0, 2, FALSE));
        ASSERT_EQ(figure.m_RingSegments.size(), c.count) << c.d;
        EXPECT_NEAR(figure.m_RingSegments[0].length, c.length, 1e-9) << c.d;
    }
}
