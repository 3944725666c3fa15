// The annotations of the section views, worked out by hand on A1 at scale 50 (u = 50 drawing
// units a paper millimetre): the dimension chains on the right (depth, ring pitch with the ring
// members, plate thickness), the strut-level chain with its labels on the left of a shaft whose
// top lies below ground, the ground mark above and below the shaft top, and the levelling
// concrete at the bottom.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "model/ProjectModel.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

class SectionAnnotation : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }

    // The whole A1 drawing at scale 50.
    void Draw()
    {
        Load(m_figure);
        const CString path = m_folder.File("section.dxf");
        ASSERT_TRUE(m_figure.WriteDxf(path, 50, 1, FALSE));
        m_records = ReadEntities(path);
    }

    // The oval shaft of the levelling-concrete tests, its lowest strut-depth row the slab, in
    // the given levelling-concrete mode.
    void DrawSlabAtTheBottom(int mode)
    {
        SetShaft(ShaftShape::Oval, 3.0, 6.0, 12.1, 0.3);
        AddFrame(kPlate32, -1, 0, 12.4);
        g_LevellingConcreteMode = mode;
        g_LevellingConcreteThickness = 200;
        g_StrutDepths[g_StrutDepthCount++] = StrutDepth{12.3, SupportKind::LevellingConcrete};
        Draw();
    }

    // TRUE when a TEXT of this text stands at (x, y) relative to `origin`, on the layer, with
    // this rotation and justification.
    bool HasText(const CString& text, const Point2D& origin, double x, double y, double rotation = 90,
                 int justification = 1, const std::string& layer = "D-STR-DTXT") const
    {
        for (const Record& r : m_records) {
            if (r.type != "TEXT" || r.Text() != text.Bytes() || r.Layer() != layer) continue;
            if (std::fabs(r.Real(10) - origin.x - x) < 1e-6 && std::fabs(r.Real(20) - origin.y - y) < 1e-6 &&
                std::fabs(r.Real(50) - rotation) < 1e-9 && std::stoi(r.Get(72)) == justification)
                return true;
        }
        return false;
    }

    TempFolder m_folder;
    CShapeFigure m_figure;
    std::vector<Record> m_records;
};

struct Placed {
    const char* text;
    double x, y;
};

}  // namespace

// A circular shaft of D = 3.0 m and H = 6.0 m in two sections of 3 m (3.2 and 4.5 mm), both with
// an H-200 ring every metre: members on joints 0, 2, ... 12 (the bottom one by the last section,
// no levelling concrete). From the section's right edge E: the depth chain X1 = E + 10u + 60u,
// the ring-pitch chain X2 = X1 - 20u, the plate chain X3 = X2 - 15u; values stand a text gap
// (1u) left of their chain, the pitch text a dimension offset (4.5u) further left, the member
// texts one and two offsets right of X2, the thicknesses one offset right of X3.
TEST_F(SectionAnnotation, DimensionChainsOnTheRight)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 6.0, 0);
    AddFrame(kPlate32, kH200, 1.0, 3.0);
    AddFrame(kPlate45, kH200, 1.0, 6.0);
    Draw();
    const Point2D e11(m_figure.m_ptSection11.x + 3000, m_figure.m_ptSection11.y);
    const Point2D e22(m_figure.m_ptSection22.x + 3000, m_figure.m_ptSection22.y);
    // 6000 + the web of seven members, the first and the last counted half: 6000 + 6 × 8.
    // One run of equal member and pitch to the bottom: 1000 six times (the joint above the
    // bottom carries no member, so q = 1000 equals the pitch and the run ends at the bottom).
    const Placed placed[] = {
        {"6000(6048.00)", 3450, -3000}, {"1000@6", 2225, -3000}, {"6000", 2450, -3000},
        {"200×200", 2950, -3000},       {"H-200X200", 2725, -3000}, {"3000", 1700, -1500},
        {"t=3.2", 1975, -1500},         {"3000", 1700, -4500},      {"t=4.5", 1975, -4500},
    };
    for (const Placed& p : placed) {
        EXPECT_TRUE(HasText(p.text, e11, p.x, p.y)) << p.text << " in 1-1";
        EXPECT_TRUE(HasText(p.text, e22, p.x, p.y)) << p.text << " in 2-2";
    }
    // The extension lines start 10u right of the edge: the depth chain's top and bottom.
    EXPECT_TRUE(HasLine(m_records, "D-STR-DIME", Point2D(e11.x + 500, e11.y), Point2D(e11.x + 3500, e11.y)));
    EXPECT_TRUE(HasLine(m_records, "D-STR-DIME", Point2D(e11.x + 500, e11.y - 6000),
                        Point2D(e11.x + 3500, e11.y - 6000)));
    // The plate chain's boundary between the two thicknesses, at 3000.
    EXPECT_TRUE(HasLine(m_records, "D-STR-DIME", Point2D(e11.x + 500, e11.y - 3000),
                        Point2D(e11.x + 1750, e11.y - 3000)));
}

// An oval shaft with vertical beams whose top lies 1500 mm below ground, struts 2000 and 6000 mm
// below ground (d = 500 and 4500 below the shaft top), H = 10000. From O = the section's
// origin: xL = O.x - 10u, the strut chain XS = xL - 60u - 10u, the ground chain XT = XS - 10u,
// the chain from the shaft top XR = XS + 10u.
TEST_F(SectionAnnotation, StrutLevelChainFromTheGroundWithItsLabels)
{
    SetShaft(ShaftShape::Oval, 3.0, 6.0, 10.0, 1.5);
    AddFrame(kPlate32, -1, 0, 11.5);
    SetBeams(2, 3.0, kH200, 0, 2, 3.0);
    AddLevel(2.0, kH300, kH250);
    AddLevel(6.0, kH300, kH250);
    Draw();
    const Point2D o11 = m_figure.m_ptSection11, o22 = m_figure.m_ptSection22;
    const Placed chain[] = {
        {"11500", -4550, (1500 - 10000) / 2.0},  // ground to bottom, at XT
        {"2000", -4050, (1500 - 500) / 2.0},     // ground to the first level, at XS
        {"500", -3550, -250},                    // shaft top to the first level, at XR
        {"4000", -4050, -2500},                  // first to second level
        {"5500", -4050, -7250},                  // second level to the bottom
    };
    for (const Placed& p : chain) {
        EXPECT_TRUE(HasText(p.text, o11, p.x, p.y)) << p.text << " in 1-1";
        EXPECT_TRUE(HasText(p.text, o22, p.x, p.y)) << p.text << " in 2-2";
    }
    // The ground-level extension line runs from xL out to XT.
    EXPECT_TRUE(HasLine(m_records, "D-STR-DIME", Point2D(o11.x - 500, o11.y + 1500), Point2D(o11.x - 4500, o11.y + 1500)));

    // Labels 20u below each level at XS + 5u, the name a dimension offset above the size: wales
    // in 1-1, struts in 2-2.
    for (double d : {500.0, 4500.0}) {
        const double y = -d - 1000;
        EXPECT_TRUE(HasText("H-300×300×10.0×15.0", o11, -3750, y, 0, 0)) << d;
        EXPECT_TRUE(HasText(" 腹起:H-300X300", o11, -3750, y + 225, 0, 0)) << d;
        EXPECT_TRUE(HasText("H-250×250×9.0×14.0", o22, -3750, y, 0, 0)) << d;
        EXPECT_TRUE(HasText(" 切梁:H-250X250", o22, -3750, y + 225, 0, 0)) << d;
        EXPECT_FALSE(HasText(" 切梁:H-250X250", o11, -3750, y + 225, 0, 0)) << d;
    }
}

// The ground mark: the shaft top below ground gets the depth of its top on a chain 60u right
// of the section with an extension line; a top above ground gets it one dimension offset right of
// a line 10u beside the section, without extension lines. "G.L." stands 20u left of the wall's
// outer face, a text gap above the ground.
TEST_F(SectionAnnotation, GroundMarkAboveAndBelowTheShaftTop)
{
    struct Case {
        double ht;
        const char* depth;
        double textX;
    } cases[] = {
        {0.3, "300", 3000 + 500 + 3000 - 50},
        {-1.5, "1500", 3000 + 500 + 225},
    };
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(ShaftShape::Circular, 3.0, 0, 5.0, c.ht);
        AddFrame(kPlate32, -1, 0, 5.0 + c.ht);
        Draw();
        const Point2D o = m_figure.m_ptSection11;
        const double ht = c.ht * 1000;
        EXPECT_TRUE(HasText(c.depth, o, c.textX, ht / 2)) << c.ht;
        EXPECT_TRUE(HasText("G.L.", o, -27.5 - 1000, ht + 50, 0, 0, "D-STR-BKRD")) << c.ht;
        // The title stands 20u above the shaft top, or above the ground when that is higher.
        EXPECT_TRUE(HasText("1-1 断面図 S=1/50", o, 1500, 1000 + std::max(ht, 0.0), 0, 1, "D-TTL-FTXT")) << c.ht;
        const bool extension = HasLine(m_records, "D-STR-DIME", Point2D(o.x + 3500, o.y + ht), Point2D(o.x + 6500, o.y + ht));
        EXPECT_EQ(extension, c.ht > 0) << c.ht;
    }
}

// Levelling concrete of an oval shaft whose lowest strut-depth row is the slab: its row lies at
// 12.3 m with Ht = 0.3 m, so its top would be 12000 below the shaft top, but a slab of 200 mm
// would reach below H = 12100: it is drawn from 11900 to 12100. H is no multiple of 500 mm, so
// the section is full and the concrete spans both walls' inner faces.
TEST_F(SectionAnnotation, LevellingConcreteAtTheBottom)
{
    DrawSlabAtTheBottom(1);
    const Point2D o = m_figure.m_ptSection11;
    EXPECT_TRUE(HasLine(m_records, "D-STR-LINE", Point2D(o.x + 25, o.y - 11900), Point2D(o.x + 5975, o.y - 11900)));
    EXPECT_TRUE(HasLine(m_records, "D-STR-LINE", Point2D(o.x + 25, o.y - 12100), Point2D(o.x + 5975, o.y - 12100)));
    // The first hatch line of the first quarter: from the bottom face 4u back to the top face.
    const double q = (5975 - 25) / 4.0;
    EXPECT_TRUE(HasLine(m_records, "D-STR-LINE", Point2D(o.x + 25 + q, o.y - 12100),
                        Point2D(o.x + 25 + q - 200, o.y - 11900)));
    // The leader from the bottom 10u down and 70u along, the name with one blank before it.
    const double xl = 6000 - 25 - 500;
    EXPECT_TRUE(HasLine(m_records, "D-STR-DIME", Point2D(o.x + xl, o.y - 12600), Point2D(o.x + xl + 3500, o.y - 12600)));
    EXPECT_TRUE(HasText(" 均しコンクリート", o, xl, -12600, 0, 0));
}

// A mode no page offers (a file holding one is refused) is no levelling concrete: the section
// draws none, as its labels and the quantities have none.
TEST_F(SectionAnnotation, LevellingConcreteOfAModeNoPageOffersIsNotDrawn)
{
    DrawSlabAtTheBottom(2);
    const Point2D o = m_figure.m_ptSection11;
    EXPECT_FALSE(HasLine(m_records, "D-STR-LINE", Point2D(o.x + 25, o.y - 11900), Point2D(o.x + 5975, o.y - 11900)));
    EXPECT_FALSE(HasText(" 均しコンクリート", o, 6000 - 25 - 500, -12600, 0, 0));
}
