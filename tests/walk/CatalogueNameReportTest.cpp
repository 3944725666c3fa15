// A steel section's name from an edited catalogue goes into the report's member table: read cut
// to whole characters, it leaves the cell delimiter after it whole, and the report reads as text
// line by line (the viewer refuses a line that does not).
#include <string>

#include "framework/core/Cp932.h"
#include "model/ProjectModel.h"
#include "tests/walk/PageWalk.h"

namespace {

using CatalogueNameReport = PageWalk;

TEST_F(CatalogueNameReport, ANameEndingInALoneLeadByteKeepsTheCellAfterIt)
{
    UseCatalogue("hk_data.bzi", ZELKORA_SOURCE_DIR "/tests/batch/damaged/hk_data-name-ends-in-lone-lead-byte.bzi");
    OpenFixture("rectangular_beams.zkq");
    g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
    const std::string report = ReportText();
    std::string utf8, error;
    EXPECT_TRUE(cp932::ToUtf8(report, utf8, &error)) << error;
    // Rows 6 and 7 of the steel table, each name followed by its delimiter.
    const std::string cell = CString("H-250x250x9x14 ｂｂ@c;").Bytes();
    const size_t first = report.find(cell);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(report.find(cell, first + 1), std::string::npos);
    RestoreCatalogues();
}

}  // namespace
