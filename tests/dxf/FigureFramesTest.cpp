// The frames of the plan-like views on the A1 sheet: each view's title with its underline, and
// the markers "1" and "2" where sections 1-1 and 2-2 cut the plan, for the three shaft shapes,
// at positions worked out by hand from the sheet's layout.
#include <cmath>
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "tests/dxf/ShapeFixture.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

const std::string kTitleLayer = "D-TTL-FTXT";

bool Near(const Point2D& p, const Point2D& q) { return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6; }

// The index of the TEXT with this text on the title layer whose insertion and alignment points
// are both at `at`; -1 when there is none.
int TextAt(const std::vector<Record>& records, const CString& text, const Point2D& at)
{
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.type == "TEXT" && r.Layer() == kTitleLayer && r.Text() == text.Bytes() && Near(r.At(10), at) &&
            Near(r.At(11), at))
            return static_cast<int>(i);
    }
    return -1;
}

bool IsLine(const Record& r, const Point2D& from, const Point2D& to)
{
    return r.type == "LINE" && r.Layer() == kTitleLayer && Near(r.At(10), from) && Near(r.At(11), to);
}

struct Title {
    const char* text;
    Point2D at;                    // the middle of the title's line
    double underlineHalf;          // half the underline's length
};

struct CutMarker {
    const char* text;
    Point2D tip;                   // where the marker's stroke along the section ends (x0, y0)
    Point2D lines[3][2];           // from the tip, each line from its first point to its second
    Point2D textAt;                // from the tip
};

// The marker glyphs at scale 50 (k = 5 paper mm = 250): a stroke along the section, a stroke
// across it and a half-length slanting head, the number beside the stroke across.
const CutMarker kLeftOne = {"1", {}, {{{-250, 0}, {0, 0}}, {{-250, 250}, {-250, 0}}, {{-250, 250}, {-375, 125}}}, {-125, 62.5}};
const CutMarker kRightOne = {"1", {}, {{{250, 0}, {0, 0}}, {{250, 250}, {250, 0}}, {{250, 250}, {375, 125}}}, {125, 62.5}};
const CutMarker kTopTwo = {"2", {}, {{{0, 250}, {0, 0}}, {{-250, 250}, {0, 250}}, {{-250, 250}, {-125, 375}}}, {-125, 0}};
const CutMarker kBottomTwo = {"2", {}, {{{0, -250}, {0, 0}}, {{-250, -250}, {0, -250}}, {{-250, -250}, {-125, -375}}},
                              {-125, -187.5}};

CutMarker At(CutMarker m, const Point2D& tip)
{
    m.tip = tip;
    return m;
}

Point2D Plus(const Point2D& a, const Point2D& b) { return Point2D(a.x + b.x, a.y + b.y); }

}  // namespace

// Scale 50 on A1. The plan's box has its left edge at (120 + 20) × 50 = 7000 and its top at
// 29700 − (20 + 80) × 50 = 24700, so its centre is (7000 + L/2, 24700 − A/2); the layouts stand
// (350 + 120 + 20) × 50 + L = 24500 + L to its right, the ring layout a further 120 × 50 + A
// lower. The plan's and the plate layout's titles stand (50 + 20) × 50 = 3500 above their box,
// the ring layout's 2500 (no title band); each underline 100 below its title, 2.5 × 50 = 125 to
// each side per character of the title (平面図 S=1/50: 10, ライナープレート割付図 S=1/50: 18,
// 補強リング割付図 S=1/50: 15). The markers stand off the plan's outline by the shape's distances
// (paper mm × 50: circular 15 all round; oval 20 left, 40 right, 50 above, 20 below, section
// 2-2 through the centre of the left semicircle, L/2 − A/2 left of the middle; rectangular 40
// left, 30 right, 40 above, 20 below).
TEST(FigureFrames, TitlesUnderlinesAndSectionCutMarkersStandWhereTheSheetPutsThem)
{
    struct Case {
        const char* what;
        int shape;
        double shortSide, longSide;  // m
        Title titles[3];              // plan, plate layout, ring layout
        CutMarker markers[4];
    };
    const Case cases[] = {
        // L = A = 3000: the plan's centre (8500, 23200), the layouts' centres at x 36000, the
        // ring layout's box from 24700 − 3000 − 6000 − 3000 = 12700.
        {"circular",
         ShaftShape::Circular,
         3.0,
         0.0,
         {{"平面図 S=1/50", {8500, 28200}, 1250},
          {"ライナープレート割付図 S=1/50", {36000, 28200}, 2250},
          {"補強リング割付図 S=1/50", {36000, 18200}, 1875}},
         {At(kLeftOne, {6250, 23200}), At(kRightOne, {10750, 23200}), At(kTopTwo, {8500, 25450}),
          At(kBottomTwo, {8500, 20950})}},
        // L = 7082, A = 3000: the plan's centre (10541, 23200), section 2-2 at 10541 − 2041.
        {"oval",
         ShaftShape::Oval,
         3.0,
         7.082,
         {{"平面図 S=1/50", {10541, 28200}, 1250},
          {"ライナープレート割付図 S=1/50", {42123, 28200}, 2250},
          {"補強リング割付図 S=1/50", {42123, 18200}, 1875}},
         {At(kLeftOne, {6000, 23200}), At(kRightOne, {16082, 23200}), At(kTopTwo, {8500, 27200}),
          At(kBottomTwo, {8500, 20700})}},
        // L = 3206, A = 2264: the plan's centre (8603, 23568), the ring layout's box from
        // 24700 − 2264 − 6000 − 2264 = 14172.
        {"rectangular",
         ShaftShape::Rectangular,
         2.264,
         3.206,
         {{"平面図 S=1/50", {8603, 28200}, 1250},
          {"ライナープレート割付図 S=1/50", {36309, 28200}, 2250},
          {"補強リング割付図 S=1/50", {36309, 18936}, 1875}},
         {At(kLeftOne, {5000, 23568}), At(kRightOne, {11706, 23568}), At(kTopTwo, {8603, 26700}),
          At(kBottomTwo, {8603, 21436})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetShaft(c.shape, c.shortSide, c.longSide, 10.0, 0);
        g_CornerType = CornerType::TypeI;
        AddFrame(kPlate32, kH150, 1.0, 10.0);
        CShapeFigure figure;
        Load(figure);
        TempFolder folder;
        const CString path = folder.File("shaft_形状図.dxf");
        ASSERT_TRUE(figure.WriteDxf(path, 50, 1, FALSE));
        const std::vector<Record> records = ReadEntities(path);

        for (const Title& t : c.titles) {
            const int i = TextAt(records, t.text, t.at);
            ASSERT_GE(i, 0) << t.text << " at " << t.at.x << ", " << t.at.y;
            EXPECT_DOUBLE_EQ(250, records[i].Real(40)) << t.text;  // 5 paper mm
            EXPECT_EQ(1, records[i].Real(72)) << t.text;            // centred
            // The underline follows its title.
            ASSERT_LT(static_cast<size_t>(i + 1), records.size());
            const double y = t.at.y - 100;
            EXPECT_TRUE(IsLine(records[i + 1], {t.at.x - t.underlineHalf, y}, {t.at.x + t.underlineHalf, y}))
                << t.text << ": the record after it is a " << records[i + 1].type << " from " << records[i + 1].Real(10)
                << ", " << records[i + 1].Real(20) << " to " << records[i + 1].Real(11) << ", " << records[i + 1].Real(21);
        }

        // Each marker is its three lines, then its number: left "1", right "1", top "2", bottom "2".
        int previous = -1;
        for (const CutMarker& m : c.markers) {
            const Point2D textAt = Plus(m.tip, m.textAt);
            const int i = TextAt(records, m.text, textAt);
            ASSERT_GE(i, 3) << "\"" << m.text << "\" at " << textAt.x << ", " << textAt.y;
            EXPECT_GT(i, previous) << "\"" << m.text << "\" at " << textAt.x << ", " << textAt.y;
            previous = i;
            EXPECT_DOUBLE_EQ(175, records[i].Real(40));  // the figure's text height, 3.5 paper mm
            EXPECT_EQ(1, records[i].Real(72));
            for (int k = 0; k < 3; ++k) {
                const Point2D from = Plus(m.tip, m.lines[k][0]), to = Plus(m.tip, m.lines[k][1]);
                EXPECT_TRUE(IsLine(records[i - 3 + k], from, to))
                    << "\"" << m.text << "\" at " << textAt.x << ", " << textAt.y << ": line " << k << " from "
                    << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
            }
        }
    }
}
