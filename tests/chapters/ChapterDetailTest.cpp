// Edge cases of the conditions and loads chapters, and figures that could not be written.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "report/chapters/DesignConditionsChapter.h"
#include "report/chapters/ExternalForceChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/ShapeChapter.h"
#include "tests/chapters/ChapterFixture.h"

using namespace chapter_testing;

namespace {

// Runs one chapter writer on a fresh report and returns the file's lines as UTF-8, so every call
// starts with an empty report.
std::vector<std::string> Write(void (*chapter)(CQorinFile&, const ChapterColumns&))
{
    ReportUnderTest report;
    chapter(report.File(), report.Columns());
    return report.Lines();
}

// A row's rule list: "4", its edge numbers, ";".
bool IsRuleLine(const std::string& line)
{
    if (line.empty() || line[0] != '4' || line.back() != ';') return false;
    // Past the leading '4', the first character that is neither a digit nor a comma must be the
    // final ';'. For example, "41,2,3;" finds ';' at index 6, which is size-1, so it passes; "4a;"
    // stops at index 1 and fails.
    return line.find_first_not_of("0123456789,", 1) == line.size() - 1;
}

// The rows of the table number `table` (from 0) in the lines.
int TableRows(const std::vector<std::string>& lines, int table = 0)
{
    int rows = 0, tables = 0;
    bool inTable = false;
    for (const std::string& line : lines) {
        // Each "Column=" line opens a new table. The count is compared before it is incremented,
        // so `table` 0 selects the first table, and only the selected table's rule lines are
        // counted until "@Chart_End;".
        if (line.rfind("Column=", 0) == 0) { inTable = tables++ == table; continue; }
        if (line == "@Chart_End;") inTable = false;
        else if (inTable && IsRuleLine(line)) ++rows;
    }
    return rows;
}

TEST(DesignConditionsChapter, DimensionsJointBoltStressAndConstantPressureDepthByShape)
{
    struct Case {
        int shape;
        int beams;
        int constantBelow;
        const char* dimensions;
        bool boltStress;
    };
    const Case cases[] = {
        {ShaftShape::Circular, 0, 1, u8"Text=4.000 m（Ｄ）× 10.000 m（Ｈ）", false},
        {ShaftShape::Oval, 0, 0, u8"Text=4.000 m（Ｂ）× 6.000 m（Ｌ）× 10.000 m（Ｈ）", false},
        {ShaftShape::Rectangular, 0, 1, u8"Text=4.000 m（Ｂ）× 6.000 m（Ｌ）× 10.000 m（Ｈ）", true},
        {ShaftShape::Rectangular, 2, 0, u8"Text=4.000 m（Ｂ）× 6.000 m（Ｌ）× 10.000 m（Ｈ）", false},
    };
    // SetUpCircular replaces the whole project model at the start of each case, so shape, beams
    // and depth settings from the previous case do not carry over.
    for (const Case& c : cases) {
        SetUpCircular(Units::SI, 1);
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        g_ConstantPressureBelow = c.constantBelow;
        // The long side is set so that the oval and rectangular dimension lines show L 6.000 m;
        // the circular line has no L.
        g_DesignConditions.longSide = 6.0;
        const std::vector<std::string> lines = Write(WriteDesignConditionsChapter);
        EXPECT_EQ(CountLines(lines, c.dimensions), 1) << c.dimensions;
        // Only the rectangular shaft without vertical beams is expected to print the joint bolt
        // line.
        EXPECT_EQ(CountLines(lines, u8"継手ボルト"), c.boltStress ? 1 : 0) << c.shape << " " << c.beams;
        EXPECT_EQ(CountLines(lines, u8"以深で一定とする。"), c.constantBelow);
    }
}

TEST(DesignConditionsChapter, GroundWaterEndingAtZeroReachesTheDeepestLayer)
{
    SetUpCircular(Units::SI, 1);
    // A groundwater end of 0 is expected to print Hw as 10.000, the bottom of the deepest soil
    // layer in SetUpCircular.
    g_GroundWaterBottom = 0.0;
    std::vector<std::string> lines = Write(WriteDesignConditionsChapter);
    EXPECT_EQ(CountLines(lines, u8"地下水位終了深度"), 1);
    EXPECT_EQ(CountLines(lines, u8"Ｈ@_{w } ＝ 10.000 "), 1);
    g_GroundWaterBottom = 7.5;
    lines = Write(WriteDesignConditionsChapter);
    EXPECT_EQ(CountLines(lines, u8"Ｈ@_{w } ＝ 7.500 "), 1);
    // With groundwater switched off, a single sentence replaces the water values.
    g_GroundWaterOn = 0;
    lines = Write(WriteDesignConditionsChapter);
    EXPECT_EQ(CountLines(lines, u8"Text=水圧は考慮しない。"), 1);
}

TEST(DesignConditionsChapter, TenLayersMakeFourteenRowsStartingAtTheGround)
{
    SetUpCircular(Units::SI, 1);
    g_SoilLayerCount = 10;
    // The layer bottoms are 1 to 10 m, so the first row runs 0.000 to 1.000 and the last runs
    // 9.000 to 10.000.
    for (int i = 0; i < 10; ++i) g_SoilLayers[i] = {0.5, 0.3, 1.0 + i, 18, 9, 30, 15, 0};
    // The row count and the depth ranges are expected to be the same for both earth pressure
    // methods.
    for (int method : {EarthPressureMethod::AtRest, EarthPressureMethod::Coulomb}) {
        g_EarthPressureMethod = method;
        const std::vector<std::string> lines = Write(WriteDesignConditionsChapter);
        EXPECT_EQ(TableRows(lines), 14);
        EXPECT_EQ(CountLines(lines, u8" 0.000  ～  1.000@c;"), 1);
        EXPECT_EQ(CountLines(lines, u8" 9.000  ～ 10.000@c;"), 1);
    }
}

TEST(ExternalForceChapter, LateralPressuresStartANewPageWithOrWithoutWater)
{
    struct Case {
        int groundWater;
        int waterRows;
        int waterHeadings;
    };
    // The cases are: no groundwater; groundwater with a water pressure row; and groundwater with
    // the heading but no data row.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{1, 0, 1}}) {
        SetUpCircular(Units::SI, 1);
        g_GroundWaterOn = c.groundWater;
        g_HasWaterPressure = c.waterRows;
        const std::vector<std::string> lines = Write(WriteExternalForceChapter);
        EXPECT_EQ(CountLines(lines, u8"Text=水圧"), c.waterHeadings);
        // The page feed comes right before the lateral pressures or the water section.
        size_t feed = 0;
        // Keeps the index of the last "@f;", so the feed checked is the final page feed of the
        // chapter.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "@f;") feed = i;
        // Stops the case when no page feed is found, before lines[feed + 1] is read.
        ASSERT_GT(feed, 0u);
        EXPECT_NE(lines[feed + 1].find(c.groundWater ? u8"Text=水圧" : u8"Text=設計区間の最大側圧"), std::string::npos);
        if (c.groundWater) {
            // The water table: three header rows and a data row only when water was found.
            EXPECT_EQ(TableRows(lines, 1), 3 + c.waterRows);
        }
    }
}

TEST(RingBendingChapter, CriticalLoadFormulaCubesTheRadius)
{
    SetUpCircular(Units::SI, 1);
    const std::vector<std::string> lines = Write(WriteRingBendingChapter);
    EXPECT_EQ(CountLines(lines, u8"ｑ_{k  } ＝ @frac{3ＥＩ}{ｒ^{3}}"), 1);
    // The radius has to appear cubed as a superscript, never as the subscript r_3.
    EXPECT_EQ(CountLines(lines, u8"ｒ_{3}"), 0);
}

// Figures that could not be written are named as missing instead of being embedded.
TEST(ChapterFigures, AFigureNotWrittenIsReportedInsteadOfEmbedded)
{
    SetUpCircular(Units::SI, 1);
    {
        ReportUnderTest report;
        // With TRUE the shape figure is expected to be embedded once at width 45.
        WriteShapeChapter(report.File(), report.Columns(), TRUE);
        const std::vector<std::string> lines = report.Lines();
        EXPECT_EQ(CountLines(lines, "@Grap=keijyo.dxf;Width=45;"), 1);
    }
    {
        ReportUnderTest report;
        // With FALSE no figure line may appear, and the chapter has to name keijyo.dxf as not
        // created.
        WriteShapeChapter(report.File(), report.Columns(), FALSE);
        const std::vector<std::string> lines = report.Lines();
        EXPECT_EQ(CountLines(lines, "@Grap="), 0);
        EXPECT_EQ(CountLines(lines, u8"図「keijyo.dxf」を作成できませんでした。"), 1);
    }
    struct Case {
        void (*chapter)(CQorinFile&, const ChapterColumns&);
        bool oval;
        const char* figure;
    };
    const Case cases[] = {
        {WriteExternalForceChapter, false, "Doatuzu.dxf"},
        {WriteOvalFrameChapterNoBeams, true, "ZuMageA.dxf"},
        {WriteOvalFrameChapterNoBeams, true, "Danmenryokuzu.dxf"},
    };
    for (const Case& c : cases) {
        // The oval frame chapter needs the oval scenario in mode 0; the external force chapter
        // uses one circular section.
        if (c.oval) SetUpOval(Units::SI, 0);
        else SetUpCircular(Units::SI, 1);
        ReportUnderTest report;
        // No drawing component can be created: no figure of the chapter is written.
        const FigureDrawingFactory previous =
            CFigureCanvas::SetDrawingFactory([](IFigureDrawing**) -> HRESULT { return E_FAIL; });
        c.chapter(report.File(), report.Columns());
        // The previous factory is restored before any expectation runs, so later tests get working
        // drawings again.
        CFigureCanvas::SetDrawingFactory(previous);
        const std::vector<std::string> lines = report.Lines();
        // Each figure the chapter would draw must be absent as an embedded figure and named
        // exactly once as not created.
        EXPECT_EQ(CountLines(lines, std::string("@Grap=") + c.figure), 0) << c.figure;
        EXPECT_EQ(CountLines(lines, std::string(u8"図「") + c.figure + u8"」を作成できませんでした。"), 1) << c.figure;
    }
}

}  // namespace
