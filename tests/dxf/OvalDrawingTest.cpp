// The drawing of an oval shaft: the plate division of its liner-plate layout worked out by hand,
// the seams the sections show, the ring layout's segments, the plan's labels, and shafts too
// short or rows too empty for a whole layout.
#include <cmath>
#include <gtest/gtest.h>

#include "dxf/DxfFile.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

class OvalDrawing : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }

    std::vector<Record> Draw(int sheet = 1, double scale = 50)
    {
        Load(m_figure);
        m_path = m_folder.File(sheet == 1 ? "oval_形状図.dxf" : "keijyo.dxf");
        EXPECT_TRUE(m_figure.WriteDxf(m_path, scale, sheet, FALSE));
        DxfSummary summary = SummarizeDxf(m_path);
        EXPECT_EQ(summary.status, 0) << summary.output;
        return ReadEntities(m_path);
    }

    std::vector<PlatePiece> Pieces(std::initializer_list<std::pair<int, int>> runs)
    {
        std::vector<PlatePiece> out;
        for (const auto& r : runs) out.push_back(PlatePiece{r.first, r.second});
        return out;
    }

    TempFolder m_folder;
    CShapeFigure m_figure;
    CString m_path;
};

std::vector<double> Seams(const CShapeFigure& f, int list)
{
    return std::vector<double>(f.m_dSeamX[list], f.m_dSeamX[list] + f.m_nSeamCount[list]);
}

}  // namespace

// B = 3.0 m: 60 pitches in six plates of 10 (N even, the selected size 10). L - B = 4082 mm
// is 26 pitches: one full plate of 10 per side and a remainder of 16, even: case 3.
TEST_F(OvalDrawing, PlateDivisionOfBothRingsWorkedOutByHand)
{
    SetShaft(ShaftShape::Oval, 3.0, 7.082, 1.0, 0);
    AddFrame(kPlate45, -1, 0, 1.0);
    std::vector<Record> records = Draw();
    // Odd ring: the bottom side OB is 6 + 10 and one full 10 (no joint plate); the semicircles
    // count the reduced list, (6 - 1) / 2 = 2 plates of 10.
    const std::vector<PlatePiece> odd = {{3, 6}, {3, 6}, {3, 10}, {3, 10}, {3, 10}, {3, 10},
                                         {1, 10}, {1, 10}, {1, 10}, {1, 10}};
    EXPECT_EQ(m_figure.m_OddRingPieces, odd);
    // Even ring: side EB has a joint plate half of 5 at each end, the rest 16 - 10 = 6, one full
    // 10; its semicircles count the full list, 3 plates of 10.
    const std::vector<PlatePiece> even = {{2, 10}, {2, 10}, {2, 10}, {2, 10}, {3, 6}, {3, 6}, {3, 10}, {3, 10},
                                          {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 10}};
    EXPECT_EQ(m_figure.m_EvenRingPieces, even);

    // Seams of section 1-1, odd rings: the joint of OB 942 mm left of the right semicircle's
    // centre, the junction at 270° and the joint at 330°; section 2-2 the joints at 30° and 90°.
    const double x11 = m_figure.m_ptSection11.x, x22 = m_figure.m_ptSection22.x;
    const std::vector<double> list0 = Seams(m_figure, 0);
    ASSERT_EQ(list0.size(), 3u);
    EXPECT_NEAR(list0[0], x11 + 1500 + 4082 - 942, 1e-6);
    EXPECT_NEAR(list0[1], x11 + 1500 + 4082, 1e-6);
    EXPECT_NEAR(list0[2], x11 + 1500 + 4082 + 1500 * std::cos(30 * 0.017453292519943295), 1e-6);
    const std::vector<double> list2 = Seams(m_figure, 2);
    ASSERT_EQ(list2.size(), 2u);
    EXPECT_NEAR(list2[0], x22 + 2250, 1e-6);
    EXPECT_NEAR(list2[1], x22 + 3000, 1e-6);

    for (const char* text : {"JP-10", "(5:5)", "SP-6", "SP-10", "CP-10", "7082", "R1500", "3000"}) {
        EXPECT_NE(FindText(records, text), nullptr) << text;
    }
}

TEST_F(OvalDrawing, RingLayoutSegments)
{
    const struct {
        double b, l;
        size_t curved;
        double length;
        std::vector<double> straight;
    } cases[] = {
        {3.0, 5.355, 4, 2355.0, {2355, 2355}},
        {6.0, 8.0, 6, 3140.0, {1884, 1884}},
        {5.999, 8.0, 6, 3139.4, {1884, 1884}},  // six curved segments from 5999 mm, not 6000
        {5.9989, 8.0, 4, 4709.1, {1884, 1884}},
    };
    for (const auto& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Oval, c.b, c.l, 2.0, 0);
        AddFrame(kPlate32, kH150, 1.0, 2.0);
        CShapeFigure figure;
        Load(figure);
        ASSERT_TRUE(figure.WriteDxf(m_folder.File("ring.dxf"), 0.0, 1, FALSE));
        ASSERT_EQ(figure.m_RingSegments.size(), c.curved + c.straight.size()) << c.b;
        for (size_t i = 0; i < c.curved; ++i) EXPECT_NEAR(figure.m_RingSegments[i].length, c.length, 1e-9) << c.b;
        for (size_t i = 0; i < c.straight.size(); ++i) {
            EXPECT_EQ(figure.m_RingSegments[c.curved + i].length, c.straight[i]) << c.b;
        }
    }
}

TEST_F(OvalDrawing, ShortOvalKeepsItsDrawingWithoutANegativePlate)
{
    // L - B = 628 mm, 4 pitches: the sides of the even ring that carry two joint-plate halves
    // have 4 - 10 = -6 pitches left, which is no plate.
    SetShaft(ShaftShape::Oval, 3.0, 3.628, 1.0, 0);
    AddFrame(kPlate32, -1, 0, 1.0);
    std::vector<Record> records = Draw();
    for (const Record& r : Select(records, "TEXT", "")) {
        EXPECT_EQ(r.Text().find("SP--"), std::string::npos) << r.Text();
    }
    for (const PlatePiece& piece : m_figure.m_EvenRingPieces) EXPECT_GT(piece.size, 0);
    EXPECT_NE(FindText(records, "SP-4"), nullptr);  // the odd ring's sides are whole
    // The tally is still made.
    EXPECT_GT(g_TallyPlateCounts[QuantityRowIndex(2, 10)][0], 0);
    EXPECT_GT(g_TallyPlateCounts[QuantityRowIndex(3, 4)][0], 0);
}

TEST_F(OvalDrawing, RowWithoutPiecesDrawsNoLayoutAndStops)
{
    SetShaft(ShaftShape::Oval, 3.0, 7.0, 1.0, 0);
    AddFrame(kPlate32, -1, 0, 1.0);
    Load(m_figure);
    m_figure.SetSheet(50, 1);
    m_figure.ComputeLayout();
    m_figure.m_nPieceCounts[m_figure.m_nDivisionRow][0] = 0;
    m_figure.m_nPieceCounts[m_figure.m_nDivisionRow][1] = 0;
    m_figure.m_nPieceCounts[m_figure.m_nDivisionRow][2] = 0;
    m_figure.m_nPiecesPerRing = 0;
    CStdioFile file;
    ASSERT_TRUE(DxfFile::Open(file, m_folder.File("empty.dxf"), 841, 594, 50));
    m_figure.AttachFile(file);
    const int before = m_figure.m_nHandle;
    m_figure.DrawOvalPlateLayout(9000, 20000, 13000, 17000, 11000, 18500);
    EXPECT_EQ(m_figure.m_nHandle, before);
    EXPECT_TRUE(m_figure.m_OddRingPieces.empty());
    EXPECT_TRUE(DxfFile::Close(file));
}

TEST_F(OvalDrawing, PlanLabelsAndDimensions)
{
    const struct {
        int beams;
        double eccentricity;
        const char* spacing;  // the beam spacing chain, or null when there is none
    } cases[] = {{2, 0.0, nullptr}, {3, 0.0, "1500.0@2"}, {3, 0.1, "1500.0@2"}};
    for (const auto& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Oval, 3.0, 6.0, 6.0, 0);
        AddFrame(kPlate32, kH150, 1.0, 6.0);
        SetBeams(c.beams, 3.0 / (c.beams - 1), kH200, 1, 2, 3.0);
        g_StrutEccentricity = c.eccentricity;
        AddLevel(3.0, -1, kH250);
        CShapeFigure figure;
        Load(figure);
        CString path = m_folder.File("plan.dxf");
        ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
        std::vector<Record> records = ReadEntities(path);
        EXPECT_EQ(FindText(records, "1500.0@2") != nullptr, c.spacing != nullptr) << c.beams;
        EXPECT_NE(FindText(records, "縦　梁"), nullptr);
        EXPECT_NE(FindText(records, "切　梁"), nullptr);
        EXPECT_NE(FindText(records, "補強リング"), nullptr);
        EXPECT_EQ(FindText(records, "100") != nullptr, c.eccentricity > 0) << c.beams;  // |e| beside each end beam
        // The struts stand by a drawing copy of the spacings; the saved input keeps 3.0.
        EXPECT_DOUBLE_EQ(g_StrutSpacings[0], 3.0);
    }
}

TEST_F(OvalDrawing, PlanLabelsTheWalesOncePerWaleAndTheStrutsOncePerStrut)
{
    // On A1 the plan writes the wale label after each of its two wales and the strut label once
    // per strut in plan, each time at the same place; the sections label the wale (1-1) and the
    // strut (2-2) of each level once.
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 6.0, 0);
    AddFrame(kPlate32, kH150, 1.0, 6.0);
    SetBeams(2, 3.0, kH200, 0, 3, 1.5);
    AddLevel(3.0, kH250, kH300);
    const std::vector<Record> records = Draw();
    auto texts = [&](const CString& text) {
        std::vector<Point2D> at;
        for (const Record& r : records)
            if (r.type == "TEXT" && r.Text() == std::string(text)) at.push_back(r.At(10));
        return at;
    };
    auto allAt = [](const std::vector<Point2D>& points) {
        for (const Point2D& p : points)
            if (std::fabs(p.x - points[0].x) > 1e-9 || std::fabs(p.y - points[0].y) > 1e-9) return false;
        return true;
    };
    const std::vector<Point2D> wale = texts("腹起し"), waleName = texts("H-250×250×9.0×14.0 H-250X250");
    const std::vector<Point2D> strut = texts("切　梁"), strutName = texts("H-300×300×10.0×15.0 H-300X300 ");
    EXPECT_EQ(wale.size(), 2u);
    EXPECT_EQ(waleName.size(), 2u);
    EXPECT_EQ(strut.size(), 3u);
    EXPECT_EQ(strutName.size(), 3u);
    EXPECT_TRUE(allAt(wale) && allAt(waleName) && allAt(strut) && allAt(strutName));
    EXPECT_EQ(texts(" 腹起:H-250X250").size(), 1u);
    EXPECT_EQ(texts(" 切梁:H-300X300").size(), 1u);
}

TEST_F(OvalDrawing, LabelListsHoldTenMembersWhateverTheLevels)
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 16.0, 0);
    AddFrame(kPlate32, -1, 0, 16.0);
    for (int i = 0; i < 15; ++i) {
        SteelSection& s = g_SteelSections[10 + i];
        s = g_SteelSections[kH200];
        s.name.Format("S%02d", i);
    }
    SetBeams(2, 3.0, kH200, 0, 2, 3.0);
    for (int i = 0; i < 15; ++i) AddLevel(1.0 + i, 10 + i, 10 + i);
    std::vector<Record> records = Draw(1, 60);
    EXPECT_NE(FindText(records, "H-200×200×8.0×12.0 S09"), nullptr);
    EXPECT_EQ(FindText(records, "H-200×200×8.0×12.0 S10"), nullptr);
}
