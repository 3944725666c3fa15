// qorin.ini: the sheet, the margins and the figure unit, defaults for what is missing or wrong,
// and which file a report uses.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportLayout.h"
#include "viewer/ReportSettings.h"

using viewer_test::Path;

// Each case writes its own qorin.ini into the same folder, overwriting the last, then loads it.
// Load still returns true when values are refused: a bad key falls back to its default and is
// named as "Section/Key" in a comma-separated list. When the margins leave no text area, every
// [Page] value reverts and only "Page" is reported. For example, 60 − 30 − 30 leaves zero width.
TEST(ReportSettings, ValuesDefaultsAndRefusals)
{
    testing_support::TempFolder folder;
    // The expected page width, left margin, figure unit, colour flag and problem list for one ini
    // text.
    const struct {
        const char* ini;
        double width, marginLeft, unit;
        bool colours;
        const char* problems;
    } cases[] = {
        {"[Page]\nWidth=297\nHeight=210\nLeftMargin=25\n[Figure]\nWidthUnit=5\nColours=0\n", 297, 25, 5, false, ""},
        {"", 210, 20, 3.528, true, ""},                                             // all defaults
        {"[Page]\nWidth=wide\nLeftMargin=-1\n[Figure]\nColours=2\n", 210, 20, 3.528, true, "Page/Width, Page/LeftMargin, Figure/Colours"},
        // Margins that leave no text area: the whole page keeps its defaults.
        {"[Page]\nWidth=60\nLeftMargin=30\nRightMargin=30\n", 210, 20, 3.528, true, "Page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        testing_support::WriteFileBytes(folder.File("qorin.ini"), c.ini);
        CReportSettings s;
        QString problems;
        ASSERT_TRUE(s.Load(Path(folder.File("qorin.ini")), &problems));
        EXPECT_DOUBLE_EQ(s.pageWidth, c.width);
        EXPECT_DOUBLE_EQ(s.marginLeft, c.marginLeft);
        EXPECT_DOUBLE_EQ(s.figureUnit, c.unit);
        EXPECT_EQ(s.figureColours, c.colours);
        EXPECT_EQ(problems, QString(c.problems));
    }
    // A missing file makes Load return false and leaves the defaults in place, such as the 297
    // page height.
    CReportSettings none;
    EXPECT_FALSE(none.Load(Path(folder.File("missing.ini"))));
    EXPECT_DOUBLE_EQ(none.pageHeight, 297);
}

TEST(ReportSettings, TheFileBesideTheReportComesFirst)
{
    testing_support::TempFolder report, program;
    const QString reportPath = Path(report.File("ZELKOSI.OUT"));
    // With no qorin.ini in either folder, Locate returns an empty string. A file in the program
    // folder is found next, and one beside the report wins over it.
    EXPECT_EQ(CReportSettings::Locate(reportPath, Path(program.Path())), QString());
    testing_support::WriteFileBytes(program.File("qorin.ini"), "");
    EXPECT_EQ(CReportSettings::Locate(reportPath, Path(program.Path())), Path(program.File("qorin.ini")));
    testing_support::WriteFileBytes(report.File("qorin.ini"), "");
    EXPECT_EQ(CReportSettings::Locate(reportPath, Path(program.Path())), Path(report.File("qorin.ini")));
}

// A figure Width=4 at a figure unit of 10 is 40 mm, or 40 × 72 / 25.4 ≈ 113.39 points. A text line
// with LeftMargin=0 starts at the 30 mm page margin, ≈ 85.04 points.
TEST(ReportSettings, FigureUnitAndMarginsReachTheLayout)
{
    CReportSettings settings;
    settings.figureUnit = 10.0;
    settings.marginLeft = 30.0;
    CFigureCache figures;
    CReportLayout layout(settings, figures, QString());
    MarkupDocument doc;
    QString error;
    ASSERT_TRUE(CMarkupParser::Parse(viewer_test::Lines({"@Grap=none.dxf;Width=4;FontName=x;ExternalLeading=6;Align=center",
                                                          "@Font;LeftMargin=0;UnderLine=0;Text=a"}),
                                     doc, &error));
    layout.Run(doc);
    const auto& items = layout.Pages()[0].items;
    ASSERT_GE(items.size(), 2u);
    EXPECT_NEAR(items[0].rect.width(), 40.0 * 72 / 25.4, 1e-9);
    EXPECT_NEAR(items[1].from.x(), 30.0 * 72 / 25.4, 1e-9);
}
