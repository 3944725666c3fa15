// The section views of every shape, drawn on a model the test prepares: the seams and ring-joint
// marks the plan views leave, the members of shafts with vertical beams, their labels and the
// lengths the tally takes from section 1-1.
#include <cmath>
#include <functional>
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

class SectionViews : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }

    // Loads the model and lays out an A1 sheet at scale 50; `prepare` then sets what the plan
    // views would have left.
    void Prepare(const std::function<void(CShapeFigure&)>& prepare = nullptr)
    {
        Load(m_figure);
        m_figure.SetSheet(50, 1);
        m_figure.ComputeLayout();
        if (prepare) prepare(m_figure);
    }

    // Both sections into a drawing of their own; the records read back, the file audited.
    std::vector<Record> DrawSections()
    {
        CString path = m_folder.File("sections.dxf");
        CStdioFile file;
        EXPECT_TRUE(DxfFile::Open(file, path, 841, 594, 50));
        m_figure.AttachFile(file);
        m_figure.DrawSection11();
        m_figure.DrawSection22();
        EXPECT_TRUE(DxfFile::Close(file));
        DxfSummary summary = SummarizeDxf(path);
        EXPECT_EQ(summary.status, 0) << summary.output;
        return ReadEntities(path);
    }

    TempFolder m_folder;
    CShapeFigure m_figure;
};

void SetOvalWithBeams(int noWales)
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 0);
    AddFrame(kPlate32, -1, 0, 10.0);
    SetBeams(2, 3.0, kH200, noWales, 2, 3.0);
    AddLevel(3.0, kH300, kH250, 2, 1);
}

}  // namespace

TEST_F(SectionViews, HalfSectionShowsTheSeamsAndRingJointMarksThePlanLeft)
{
    SetShaft(ShaftShape::Rectangular, 2.0, 3.0, 2.0, 0);
    AddFrame(kPlate32, kH150, 0.5, 2.0);  // a member on every joint
    Prepare([](CShapeFigure& f) {
        f.m_nSeamCount[0] = 1;
        f.m_dSeamX[0][0] = 8200;
        f.m_nSeamCount[2] = 1;
        f.m_dSeamX[2][0] = f.m_ptSection22.x + 1500;
        f.m_bRingJointMarks = 1;
        f.m_dRingJointX11[0] = 8000;
        f.m_dRingJointX11[1] = 8400;
        // Left of section 2-2's centre line: not marked there.
        f.m_dRingJointX22[0] = f.m_ptSection22.x + 100;
        f.m_dRingJointX22[1] = f.m_ptSection22.x + 500;
    });
    std::vector<Record> records = DrawSections();
    const double y0 = m_figure.m_ptSection11.y;
    // Joint 1, 500 below the top: the cross of the ring joint between the member's flanges.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8000, y0 - 500 + 75), Point2D(8400, y0 - 500 - 75)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8400, y0 - 500 + 75), Point2D(8000, y0 - 500 - 75)));
    const double x22 = m_figure.m_ptSection22.x;
    EXPECT_FALSE(HasLine(records, "D-STR-LINE", Point2D(x22 + 100, y0 - 500 + 75), Point2D(x22 + 500, y0 - 500 - 75)));
    // Odd plate rings show the odd seams between the flanges of their two joints.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8200, y0 - 500 + 75), Point2D(8200, y0 - 75)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8200, y0 - 1500 + 75), Point2D(8200, y0 - 1000 - 75)));
    EXPECT_FALSE(HasLine(records, "D-STR-LINE", Point2D(8200, y0 - 1000 + 75), Point2D(8200, y0 - 500 - 75)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x22 + 1500, y0 - 500 + 75), Point2D(x22 + 1500, y0 - 75)));
    // Without vertical beams there are no member labels.
    EXPECT_EQ(FindText(records, " 腹起:H-300X300"), nullptr);
}

TEST_F(SectionViews, OvalWithWalesDrawsItsMembersAndGivesTheTallyItsLengths)
{
    SetOvalWithBeams(0);
    Prepare();
    std::vector<Record> records = DrawSections();
    const double y0 = m_figure.m_ptSection11.y;  // 15700
    const double yc = y0 - 3000;
    // Section 1-1: beams at 8500 and 11500; the wale block reaches half the strut's flange
    // (the wider one) beyond them and holds two wales of 300.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8375, yc + 300), Point2D(11625, yc + 300)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8375, yc - 300), Point2D(11625, yc - 300)));
    // One strut symbol per strut in plan, at the first beam and one spacing on.
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8375, yc + 125), Point2D(8625, yc + 125)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(11375, yc + 125), Point2D(11625, yc + 125)));
    EXPECT_DOUBLE_EQ(g_TallyWaleLengths[0], 3250);
    EXPECT_DOUBLE_EQ(g_TallyStrutLengths[0], 3000 - 50 - 2 * 200 - 2 * 300);
    // Section 2-2: beams against the inner faces, struts in elevation between the wales.
    const double x22 = m_figure.m_ptSection22.x;
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x22 + 25, y0), Point2D(x22 + 25, y0 - 10000)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x22 + 225, y0), Point2D(x22 + 225, y0 - 10000)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(x22 + 525, yc + 125), Point2D(x22 + 2475, yc + 125)));
    // The wale label of section 1-1, with its leader pointing up at the middle of the block.
    const Record* size = FindText(records, "H-300×300×10.0×15.0");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->At(), Point2D(3250, yc - 1000));
    EXPECT_NE(FindText(records, " 腹起:H-300X300"), nullptr);
    EXPECT_TRUE(HasLine(records, "D-STR-DIME", Point2D(8500 + 500, yc - 1000 + 225), Point2D(8500 + 500, yc - 300)));
    EXPECT_NE(FindText(records, " 切梁:H-250X250"), nullptr);  // section 2-2 labels the strut
    EXPECT_NE(FindText(records, " 縦梁:H-200X200"), nullptr);
}

TEST_F(SectionViews, DrawingNeverChangesTheSavedStrutSpacing)
{
    SetOvalWithBeams(1);
    g_VerticalBeamLayout = VerticalBeamLayout::InStraightPart;
    g_VerticalBeamSection = kH300;  // flanges of 300: the first beam stands 150 inside
    g_VerticalBeamSpacing = 4.0;
    g_StrutSpacings[0] = 2.5;
    Prepare();
    DrawSections();
    EXPECT_DOUBLE_EQ(m_figure.m_dStrutSpacings[0], 3.7);
    EXPECT_DOUBLE_EQ(g_StrutSpacings[0], 2.5);

    // The same through a whole drawing run.
    CShapeFigure figure;
    Load(figure);
    ASSERT_TRUE(figure.WriteDxf(m_folder.File("oval.dxf"), 0.0, 1, FALSE));
    EXPECT_DOUBLE_EQ(g_StrutSpacings[0], 2.5);
}

TEST_F(SectionViews, MembersNotChosenYetAreLeftOut)
{
    SetShaft(ShaftShape::Rectangular, 3.0, 5.0, 6.0, 0);
    AddFrame(kPlate32, -1, 0, 6.0);
    SetBeams(2, 1.0, -1, 1, 2, 0.0);  // no beam chosen
    AddLevel(2.0, -1, -1);
    AddLevel(4.0, -1, kH200);
    Prepare();
    std::vector<Record> records = DrawSections();
    EXPECT_EQ(FindText(records, " 縦梁:"), nullptr);
    // The chosen strut of the second level is drawn at both beam lines.
    const double yc = m_figure.m_ptSection11.y - 4000;
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(8000 - 100, yc + 100), Point2D(8000 + 100, yc + 100)));
    EXPECT_TRUE(HasLine(records, "D-STR-LINE", Point2D(11000 - 100, yc + 100), Point2D(11000 + 100, yc + 100)));
    EXPECT_DOUBLE_EQ(g_TallyStrutLengths[1], 3000 - 50);
}

TEST_F(SectionViews, A4LabelsWaleAndStrutBesideTheChain)
{
    SetOvalWithBeams(0);
    Load(m_figure);
    m_figure.SetSheet(0.0, 2);
    m_figure.ComputeLayout();
    CString path = m_folder.File("a4.dxf");
    CStdioFile file;
    ASSERT_TRUE(DxfFile::Open(file, path, 210, 297, m_figure.m_dScale));
    m_figure.AttachFile(file);
    m_figure.DrawSection11();
    ASSERT_TRUE(DxfFile::Close(file));
    std::vector<Record> records = ReadEntities(path);
    const double u = m_figure.m_dScale * 0.5;
    const double xs = m_figure.m_ptSection11.x - 10 * u - m_figure.m_dLabelSpace;
    const double yl = m_figure.m_ptSection11.y - 3000;
    const struct {
        const char* text;
        double y;
    } labels[] = {
        {" 300×300", yl},
        {" 腹起:H-300X300", yl + 4.5 * u},
        {" 250×250", yl - 9 * u},
        {" 切梁:H-250X250", yl - 4.5 * u},
    };
    for (const auto& l : labels) {
        const Record* r = FindText(records, l.text);
        ASSERT_NE(r, nullptr) << l.text;
        EXPECT_NEAR(r->Real(10), xs, 1e-9) << l.text;
        EXPECT_NEAR(r->Real(20), l.y, 1e-9) << l.text;
    }
    EXPECT_NE(FindText(records, "断面図"), nullptr);
    EXPECT_NE(FindText(records, " 縦梁:H-200X200"), nullptr);
}

TEST_F(SectionViews, A4RowsSharingALevelAddNoDistanceAndStackTheirLabels)
{
    // A second row at 3 m with an H-200 strut: the chain holds 3000 and 7000 and no 0 between
    // the two rows, and the second row's four labels stand four lines below the first's.
    SetOvalWithBeams(0);
    AddLevel(3.0, kH300, kH200, 2, 1);
    Load(m_figure);
    m_figure.SetSheet(0.0, 2);
    m_figure.ComputeLayout();
    CString path = m_folder.File("a4.dxf");
    CStdioFile file;
    ASSERT_TRUE(DxfFile::Open(file, path, 210, 297, m_figure.m_dScale));
    m_figure.AttachFile(file);
    m_figure.DrawSection11();
    ASSERT_TRUE(DxfFile::Close(file));
    std::vector<Record> records = ReadEntities(path);
    EXPECT_EQ(FindText(records, "0"), nullptr);
    EXPECT_NE(FindText(records, "3000"), nullptr);
    EXPECT_NE(FindText(records, "7000"), nullptr);
    const double u = m_figure.m_dScale * 0.5;
    const double yl = m_figure.m_ptSection11.y - 3000;
    // The heights of every text reading `text` (the beam's own label reads " 200×200" too).
    auto heights = [&records](const char* text) {
        std::vector<double> ys;
        for (const Record& r : records)
            if (r.type == "TEXT" && r.Text() == std::string(static_cast<LPCTSTR>(CString(text)))) ys.push_back(r.Real(20));
        return ys;
    };
    auto near = [](const std::vector<double>& ys, double y) {
        for (double v : ys)
            if (std::fabs(v - y) < 1e-9) return true;
        return false;
    };
    const struct {
        const char* text;
        double y;
    } labels[] = {
        {" 300×300", yl},
        {" 250×250", yl - 9 * u},
        {" 切梁:H-250X250", yl - 4.5 * u},
        {" 300×300", yl - 18 * u},
        {" 200×200", yl - 18 * u - 9 * u},
        {" 切梁:H-200X200", yl - 18 * u - 4.5 * u},
    };
    for (const auto& l : labels) EXPECT_TRUE(near(heights(l.text), l.y)) << CString(l.text).ToUtf8() << " at " << l.y;
    EXPECT_EQ(heights(" 300×300").size(), 2u);
}

TEST_F(SectionViews, WholeDrawingsOfEveryShapeOpenClean)
{
    struct Case {
        int shape;
        int beams;
        int sheet;
    } cases[] = {
        {ShaftShape::Oval, 2, 1}, {ShaftShape::Oval, 0, 2}, {ShaftShape::Rectangular, 2, 1},
        {ShaftShape::Rectangular, 0, 2},
    };
    std::vector<CString> paths;
    for (const Case& c : cases) {
        ResetModel();
        SetOvalWithBeams(0);
        g_ShaftShape = c.shape;
        g_CornerType = 1;
        g_DesignConditions.longSide = 5.0;
        g_VerticalBeamsPerSide = c.beams;
        g_VerticalBeamSpacing = c.shape == ShaftShape::Oval ? 2.0 : 1.0;
        g_NoWales = c.shape == ShaftShape::Oval ? 0 : 1;
        g_OuterFrameCount = 0;
        AddFrame(kPlate32, kH150, 1.0, 4.0);
        AddFrame(kPlate45, kH200, 0.5, 10.0);
        CShapeFigure figure;
        Load(figure);
        CString path;
        path.Format("shape%zu.dxf", paths.size());
        paths.push_back(m_folder.File(path));
        ASSERT_TRUE(figure.WriteDxf(paths.back(), 0.0, c.sheet, FALSE)) << c.shape;
    }
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(paths);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(summaries[i].status, 0) << i << "\n" << summaries[i].output;
}
