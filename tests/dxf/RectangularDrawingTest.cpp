// The drawing of a rectangular shaft: the plate division of every corner type worked out by
// hand, the seams and ring-joint marks it leaves for the sections, the ring's joint chains and
// segments, the corner and joint details, and the audit of every corner type on both sheets.
#include <cmath>
#include <gtest/gtest.h>

#include "dxf/DxfFile.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/dxf/ShapeFixture.h"
#include "tests/support/MessageBoxRecorder.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

class RectangularDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ResetModel();
        g_UnitSystem = UnitSystem::SI;
    }

    void Shaft(double b, double l, int corner, int choice = 0)
    {
        SetShaft(ShaftShape::Rectangular, b, l, 1.0, 0);
        g_CornerType = corner;
        g_CornerHoleChoice = choice;
    }

    std::vector<Record> Draw(int sheet = 1, const char* name = "rect_形状図.dxf")
    {
        Load(m_figure);
        CString path = m_folder.File(name);
        EXPECT_TRUE(m_figure.WriteDxf(path, sheet == 1 ? 50 : 0.0, sheet, FALSE));
        DxfSummary summary = SummarizeDxf(path);
        EXPECT_EQ(summary.status, 0) << summary.output;
        return ReadEntities(path);
    }

    std::vector<double> Lengths() const
    {
        std::vector<double> out;
        for (const RingSegment& s : m_figure.m_RingSegments) out.push_back(s.length);
        return out;
    }

    TempFolder m_folder;
    CShapeFigure m_figure;
};

}  // namespace

// L = 3206 and B = 2264 are 20 and 14 pitches plus the 66-mm corner allowance.
TEST_F(RectangularDrawing, TypeIPlateDivisionWorkedOutByHand)
{
    Shaft(2.264, 3.206, CornerType::TypeI);
    AddFrame(kPlate32, -1, 0, 1.0);
    std::vector<Record> records = Draw();
    // Straight parts of 20 - 4 - 2 = 14 and 14 - 4 - 2 = 8 pitches: groups 9, 5 and 8.
    const std::vector<PlatePiece> odd = {{3, 9}, {3, 9}, {3, 5}, {3, 5}, {3, 8}, {3, 8},
                                         {4, 8}, {4, 8}, {4, 4}, {4, 4}};
    const std::vector<PlatePiece> even = {{3, 9}, {3, 9}, {3, 5}, {3, 5}, {3, 8}, {3, 8},
                                          {4, 4}, {4, 4}, {4, 8}, {4, 8}};
    EXPECT_EQ(m_figure.m_OddRingPieces, odd);
    EXPECT_EQ(m_figure.m_EvenRingPieces, even);

    // Odd ring, top side: joints 33 mm plus 4, 13 and 18 pitches from the left corner, across
    // the wall in the layout and again in the plan.
    const double xL = m_figure.m_ptPlateLayout.x, xR = xL + 3206, yT = m_figure.m_ptPlateLayout.y + 2264;
    const double planShift = m_figure.m_dLayoutOffsetX;
    for (double x : {xL + 661, xL + 2074, xL + 2859}) {
        EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x, yT + 27.5), Point2D(x, yT - 25))) << x - xL;
        EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x - planShift, yT + 27.5), Point2D(x - planShift, yT - 25)));
    }
    // Even ring, top side: ticks mirrored from the right corner on its row 30 paper mm out.
    const double row = yT + 30 * 50;
    for (double x : {xR - 661, xR - 1446, xR - 2859}) {
        EXPECT_TRUE(HasLine(records, "D-STR-DIME", Point2D(x, row), Point2D(x, row - 5 * 50))) << xR - x;
    }
    // Section 1-1 cuts the odd ring's bottom joint at xR - 661 and the even ring's at xL + 2859.
    ASSERT_EQ(m_figure.m_nSeamCount[0], 1);
    EXPECT_NEAR(m_figure.m_dSeamX[0][0], m_figure.m_ptPlan.x + 3206 - 661, 1e-9);
    ASSERT_EQ(m_figure.m_nSeamCount[1], 1);
    EXPECT_NEAR(m_figure.m_dSeamX[1][0], m_figure.m_ptPlan.x + 2859, 1e-9);

    // The top-left corner plates: LP-8 (4:4) on the odd chain, LP-4 (2:2) on the even chain,
    // along the diagonal.
    const Record* odd8 = FindText(records, "LP-8");
    ASSERT_NE(odd8, nullptr);
    const double t = (15 * 50 - 1.5 * 225) / std::sqrt(2.0);
    EXPECT_NEAR(odd8->Real(11), xL - t, 1e-9);
    EXPECT_NEAR(odd8->Real(21), yT + t, 1e-9);
    EXPECT_EQ(odd8->Real(50), 45.0);
    EXPECT_NE(FindText(records, "(4:4)"), nullptr);
    EXPECT_NE(FindText(records, "LP-4"), nullptr);
    EXPECT_NE(FindText(records, "(2:2)"), nullptr);
    EXPECT_NE(FindText(records, "SP-9"), nullptr);
}

TEST_F(RectangularDrawing, CornerPlatesByCornerType)
{
    // Type I with the other hole choice: four corner plates of 6 a ring, legs read both ways.
    Shaft(2.264, 3.206, CornerType::TypeI, 1);
    AddFrame(kPlate32, -1, 0, 1.0);
    std::vector<Record> records = Draw();
    const std::vector<PlatePiece> tail = {{4, 6}, {4, 6}, {4, 6}, {4, 6}};
    ASSERT_GE(m_figure.m_OddRingPieces.size(), 4u);
    EXPECT_EQ(std::vector<PlatePiece>(m_figure.m_OddRingPieces.end() - 4, m_figure.m_OddRingPieces.end()), tail);
    EXPECT_NE(FindText(records, "(2:4)"), nullptr);
    EXPECT_NE(FindText(records, "(4:2)"), nullptr);

    // Type III: two straight corner plates and a corner angle at every corner.
    ResetModel();
    Shaft(2.264, 3.206, CornerType::TypeIII);
    g_CornerHoleCounts[0] = 2;
    g_CornerHoleCounts[1] = 2;
    g_CornerHoleCounts[2] = 4;
    g_CornerHoleCounts[3] = 4;
    AddFrame(kPlate32, -1, 0, 1.0);
    CShapeFigure figure;
    Load(figure);
    CString path = m_folder.File("type3.dxf");
    ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
    records = ReadEntities(path);
    const std::vector<PlatePiece> corners = {{3, 4}, {3, 4}, {3, 2}, {3, 2}, {3, 4}, {3, 4}, {3, 2}, {3, 2},
                                             {5, 0}, {5, 0}, {5, 0}, {5, 0}};
    for (const auto* list : {&figure.m_OddRingPieces, &figure.m_EvenRingPieces}) {
        ASSERT_GE(list->size(), corners.size());
        EXPECT_EQ(std::vector<PlatePiece>(list->end() - corners.size(), list->end()), corners);
    }
    EXPECT_NE(FindText(records, "40"), nullptr);
    EXPECT_NE(FindText(records, "SP-4"), nullptr);
    EXPECT_NE(FindText(records, "SP-2"), nullptr);
}

TEST_F(RectangularDrawing, SideChainsRunLeftToRightAndTopToBottom)
{
    // Both rings' chains (odd 15, even 30 paper mm out, u = 50): a long side's line starts on the
    // left, a short side's at the top; with corner type III each reaches 5 u past the corners.
    const struct {
        int corner;
        double beyond;
    } cases[] = {{CornerType::TypeI, 0}, {CornerType::TypeIV, 0}, {CornerType::TypeIII, 5 * 50}};
    for (const auto& c : cases) {
        ResetModel();
        Shaft(2.264, 3.206, c.corner);
        g_CornerHoleCounts[0] = g_CornerHoleCounts[1] = 2;
        g_CornerHoleCounts[2] = g_CornerHoleCounts[3] = 4;
        AddFrame(kPlate32, -1, 0, 1.0);
        CShapeFigure figure;
        Load(figure);
        CString path = m_folder.File("chains.dxf");
        ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
        const std::vector<Record> records = ReadEntities(path);
        const double xL = figure.m_ptPlateLayout.x, yB = figure.m_ptPlateLayout.y;
        const double xR = xL + 3206, yT = yB + 2264, e = c.beyond;
        for (double off : {15 * 50.0, 30 * 50.0}) {
            EXPECT_TRUE(HasLineFromTo(records, "D-STR-DIME", Point2D(xL - e, yT + off), Point2D(xR + e, yT + off)))
                << c.corner << " top " << off;
            EXPECT_TRUE(HasLineFromTo(records, "D-STR-DIME", Point2D(xL - e, yB - off), Point2D(xR + e, yB - off)))
                << c.corner << " bottom " << off;
            EXPECT_TRUE(HasLineFromTo(records, "D-STR-DIME", Point2D(xL - off, yT + e), Point2D(xL - off, yB - e)))
                << c.corner << " left " << off;
            EXPECT_TRUE(HasLineFromTo(records, "D-STR-DIME", Point2D(xR + off, yT + e), Point2D(xR + off, yB - e)))
                << c.corner << " right " << off;
        }
    }
}

TEST_F(RectangularDrawing, LongShortSideRecordsItsUpperHalfSeams)
{
    // B = 5090: 32 pitches, a straight part of 26 in groups 10, 10, 6.
    Shaft(5.090, 6.0, CornerType::TypeI);
    AddFrame(kPlate32, -1, 0, 1.0);
    Draw();
    const double top = m_figure.m_ptSection22.x + 5090;
    ASSERT_EQ(m_figure.m_nSeamCount[3], 2);
    EXPECT_NEAR(m_figure.m_dSeamX[3][0], top - 661, 1e-9);
    EXPECT_NEAR(m_figure.m_dSeamX[3][1], top - 1603, 1e-9);
}

TEST_F(RectangularDrawing, RingJointChainsAndSegmentsCountedOnce)
{
    const struct {
        int unit;
        double scale;  // positions in cm under conventional units
    } units[] = {{UnitSystem::SI, 1.0}, {UnitSystem::Conventional, 0.1}};
    for (const auto& unit : units) {
        for (const char* name : {"rect_形状図.dxf", "keijyo.dxf"}) {
            ResetModel();
            g_UnitSystem = unit.unit;
            Shaft(2.0, 3.0, CornerType::TypeI);
            SetJoints(4, {800 * unit.scale, 700 * unit.scale}, {600 * unit.scale, 500 * unit.scale});
            AddFrame(kPlate32, kH150, 0.5, 1.0);
            CShapeFigure figure;
            Load(figure);
            CString path = m_folder.File(name);
            ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
            std::vector<Record> records = ReadEntities(path);
            for (const char* text : {"800.0", "2200.0", "2300.0", "700.0", "600.0", "1400.0", "500.0", "1500.0"}) {
                EXPECT_NE(FindText(records, text), nullptr) << text << " " << name;
            }
            // One ring's corner segments, together the perimeter, whatever the file is called.
            std::vector<double> lengths;
            for (const RingSegment& s : figure.m_RingSegments) lengths.push_back(s.length);
            EXPECT_EQ(lengths, (std::vector<double>{1400, 1200, 3700, 3700})) << name;
            // The sections mark the ring joint of the bottom side.
            EXPECT_EQ(figure.m_bRingJointMarks, 1);
            EXPECT_NEAR(figure.m_dRingJointX11[0], figure.m_ptPlan.x + 3000 - 700 - 200, 1e-9);
        }
    }
}

TEST_F(RectangularDrawing, SixJointsCutTheStraightPartsIntoPitchSegments)
{
    for (const char* name : {"rect_形状図.dxf", "keijyo.dxf"}) {
        ResetModel();
        g_UnitSystem = UnitSystem::SI;
        Shaft(2.0, 3.0, CornerType::TypeI);
        SetJoints(6, {800, 700, 900, 600}, {600, 500});
        AddFrame(kPlate32, kH150, 0.5, 1.0);
        CShapeFigure figure;
        Load(figure);
        CString path = m_folder.File(name);
        ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
        EXPECT_NE(FindText(ReadEntities(path), "1413"), nullptr);
        std::vector<double> lengths;
        for (const RingSegment& s : figure.m_RingSegments) lengths.push_back(s.length);
        // 1500 mm between the joints of each long side is 9 pitches; then the four corners.
        EXPECT_EQ(lengths, (std::vector<double>{1413, 1413, 1400, 1100, 2200, 2300})) << name;
    }
}

TEST_F(RectangularDrawing, RingSegmentsOfAShaftWithVerticalBeams)
{
    const struct {
        double l;
        std::vector<double> lengths;
    } cases[] = {
        {3.206, {3206, 3206, 2264, 2264}},
        {8.0, {4272, 4272, 3644, 3644, 2264, 2264}},  // 50 pitches split 27 and 23
    };
    for (const auto& c : cases) {
        ResetModel();
        Shaft(2.264, c.l, CornerType::TypeI);
        AddFrame(kPlate32, kH150, 0.5, 1.0);
        SetBeams(1, 1.0, kH200, 1, 2, 0.0);
        AddLevel(0.5, -1, kH250);
        g_UnitSystem = UnitSystem::Conventional;
        CShapeFigure figure;
        Load(figure);
        CString path = m_folder.File("beams.dxf");
        ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
        std::vector<double> lengths;
        for (const RingSegment& s : figure.m_RingSegments) lengths.push_back(s.length);
        EXPECT_EQ(lengths, c.lengths) << c.l;
        if (c.l < 4) {
            // One beam 1000 mm from the left end: its spans are labelled in millimetres.
            std::vector<Record> records = ReadEntities(path);
            EXPECT_NE(FindText(records, "1000.0"), nullptr);
            EXPECT_NE(FindText(records, "2206.0"), nullptr);
        }
    }
}

TEST_F(RectangularDrawing, JointAndCornerDetails)
{
    Shaft(2.0, 3.0, CornerType::TypeIII);
    AddFrame(kPlate32, -1, 0, 1.0);
    Load(m_figure);
    m_figure.SetSheet(50, 1);
    CString path = m_folder.File("details.dxf");
    CStdioFile file;
    ASSERT_TRUE(DxfFile::Open(file, path, 841, 594, 50));
    m_figure.AttachFile(file);
    m_figure.DrawRingJoint(400, 9, 150, Point2D(0, 0), 0);
    m_figure.DrawCornerDetail(40, 6, Point2D(1000, 1000), 0);
    ASSERT_TRUE(DxfFile::Close(file));
    std::vector<Record> records = ReadEntities(path);
    // Splice plates 9 thick against both faces of the member, 400 long.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(-200, 159), Point2D(200, 159)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(-200, -159), Point2D(200, -159)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(-200, 150), Point2D(-200, 159)));
    EXPECT_TRUE(HasLine(records, "D-BMK-CNTR", Point2D(0, -9 - 50), Point2D(0, 9 + 50)));
    // Type III at the top-left corner: legs from (40, 40) to 35 mm beyond the corner, the
    // closing line from (34, -29) to (-29, 34) in (inwards, downwards) coordinates.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(1040, 960), Point2D(1040, 1035)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(1040, 960), Point2D(965, 960)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(1034, 1029), Point2D(971, 966)));
    EXPECT_EQ(Select(records, "ARC", "D-STR-LINE").size(), 3u);
}

TEST_F(RectangularDrawing, CornerTypeWithoutPlateDivisionIsRefused)
{
    Shaft(2.264, 3.206, CornerType::TypeII);
    AddFrame(kPlate32, -1, 0, 1.0);
    Load(m_figure);
    m_figure.SetSheet(50, 1);
    CStdioFile file;
    ASSERT_TRUE(DxfFile::Open(file, m_folder.File("type2.dxf"), 841, 594, 50));
    m_figure.AttachFile(file);
    testing_support::MessageBoxRecorder messages;
    const int before = m_figure.m_nHandle;
    m_figure.DrawRectPlateLayout(0, 2264, 3206, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0], "ありえません。");
    EXPECT_EQ(m_figure.m_nHandle, before);
    EXPECT_TRUE(m_figure.m_OddRingPieces.empty());
    EXPECT_TRUE(DxfFile::Close(file));
}

TEST_F(RectangularDrawing, EveryCornerTypeOpensCleanOnBothSheets)
{
    const struct {
        int corner;
        BOOL special;
        int beams;
    } cases[] = {
        {CornerType::TypeI, FALSE, 0}, {CornerType::TypeIII, FALSE, 0}, {CornerType::TypeIV, FALSE, 2},
        {CornerType::TypeII, TRUE, 0}, {CornerType::TypeI, FALSE, 1},
    };
    std::vector<CString> paths;
    std::vector<std::string> names;
    for (const auto& c : cases) {
        for (int sheet : {1, 2}) {
            ResetModel();
            SetShaft(ShaftShape::Rectangular, 3.0, 4.5, 8.0, 0.5);
            g_CornerType = c.corner;
            g_CornerHoleCounts[0] = g_CornerHoleCounts[1] = 3;
            g_CornerHoleCounts[2] = g_CornerHoleCounts[3] = 4;
            SetJoints(8, {700, 750, 800, 850}, {500, 550, 600, 650});
            AddFrame(kPlate32, kH150, 1.0, 4.5);
            AddFrame(kPlate45, kH200, 0.5, 8.5);
            SetBeams(c.beams, 1.0, kH200, 1, 2, 0.0);
            AddLevel(2.5, -1, kH250);
            AddLevel(6.0, -1, kH300, 1, 2);
            CShapeFigure figure;
            Load(figure);
            // Each in a folder of its own, under the name the program gives it.
            CString folder;
            folder.Format("case%zu", paths.size());
            ASSERT_TRUE(AfxCreateFolder(m_folder.File(folder)));
            paths.push_back(m_folder.File(folder + (sheet == 1 ? "/audit_形状図.dxf" : "/keijyo.dxf")));
            names.push_back("corner type " + std::to_string(c.corner) + " sheet " + std::to_string(sheet));
            ASSERT_TRUE(figure.WriteDxf(paths.back(), 0.0, sheet, c.special)) << c.corner;
        }
    }
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(paths);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(summaries[i].status, 0) << names[i] << "\n" << summaries[i].output;
}

TEST_F(RectangularDrawing, JointsEnteredPastEachOtherLeaveNoSegmentOfNoLength)
{
    Shaft(2.0, 3.0, CornerType::TypeI);
    SetJoints(6, {2000, 1500, 900, 600}, {600, 500});  // the top side's two joints passed each other
    AddFrame(kPlate32, kH150, 0.5, 1.0);
    Draw();
    for (const RingSegment& s : m_figure.m_RingSegments) EXPECT_GT(s.length, 0.0);
    EXPECT_EQ(m_figure.m_RingSegments.size(), 1u + 4u);  // the bottom side's 1413 and the corners
}

TEST_F(RectangularDrawing, ShortAndLongSidesStayWithinTheirLists)
{
    // A short side of 0.8 m has 4 pitches, less than its corner legs of 4 + 2: no straight plate
    // and no "SP-" label of a negative size.
    Shaft(0.8, 3.206, CornerType::TypeI);
    AddFrame(kPlate32, -1, 0, 1.0);
    std::vector<Record> records = Draw();
    for (const Record& r : Select(records, "TEXT", "")) EXPECT_EQ(r.Text().find("SP--"), std::string::npos);
    for (const PlatePiece& p : m_figure.m_OddRingPieces) EXPECT_GT(p.size, 0);

    // An 80-m side puts some 25 joints into its right half: the seam list keeps its 20.
    ResetModel();
    Shaft(3.0, 80.0, CornerType::TypeI);
    AddFrame(kPlate32, -1, 0, 1.0);
    CShapeFigure figure;
    Load(figure);
    ASSERT_TRUE(figure.WriteDxf(m_folder.File("long.dxf"), 0.0, 1, FALSE));
    EXPECT_EQ(figure.m_nSeamCount[0], kMaxSeams);
    EXPECT_EQ(figure.m_nSeamCount[1], kMaxSeams);
}
