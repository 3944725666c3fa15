// Where a user's project puts the page breaks of its report: the fixtures' reports laid out with
// their bodies shifted down by k = 0..40 empty lines after each page feed, every layout checked
// as PageBreakSweep.h says. A small grid that runs with every build; bench_report_breaks sweeps
// further over every project the batch tests hold.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdio>

#include "tests/support/TestSupport.h"
#include "tests/viewer/FixtureReports.h"
#include "tests/viewer/PageBreakSweep.h"
#include "tests/viewer/ViewerTestSupport.h"

using viewer_test::Path;

namespace {

constexpr int kMostShift = 40;

}  // namespace

// One fixture a test, so that the sweeps run side by side.
class ShiftedReportBreaks : public testing::TestWithParam<QString> {};

TEST_P(ShiftedReportBreaks, EveryPageReadsWholeAtEveryShift)
{
    testing_support::TempFolder folder;
    QStringList failures;
    QStringList reports = fixture_reports::Write(Path(folder.Path()), failures, {GetParam()});
    ASSERT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    ASSERT_EQ(reports.size(), 1);
    // Steps that each end in a verdict, as longer projects have them.
    if (GetParam() == "oval_beams.zkr") reports << fixture_reports::SeveralLevellingSteps(reports[0], 6);

    for (const QString& report : reports) {
        SCOPED_TRACE(report.toStdString());
        page_break_sweep::Result result;
        QString error;
        ASSERT_TRUE(page_break_sweep::Sweep(report, kMostShift, result, &error)) << error.toStdString();
        // Every report has chapters, and lines leading into figures, tables and equations.
        EXPECT_GE(result.counts["title"], 5);
        EXPECT_GE(result.counts["lead-in"], 5);
        // The pages keeping takes, to compare with other versions of the layout.
        std::printf("%s: %d body pages over %d shifts\n", qPrintable(QFileInfo(report).fileName()), result.pages,
                    kMostShift + 1);
        EXPECT_EQ(result.faults.count, 0) << result.faults.shown.join("\n").toStdString();
    }
}

namespace {

std::string TestName(const testing::TestParamInfo<QString>& info)
{
    QString name = QFileInfo(info.param).fileName();
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = '_';
    return name.toStdString();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fixtures, ShiftedReportBreaks, testing::ValuesIn(fixture_reports::Names()), TestName);
// A long oval whose plate and struts fail on every step: a verdict after each comparison, with
// the symbols set as an equation between them. An oval whose wales carry no earth pressure:
// vertical-beam figures without loads among the longest reports.
INSTANTIATE_TEST_SUITE_P(Damaged, ShiftedReportBreaks,
                         testing::Values(QString("../damaged/project-oval-long-side-80.zkr"),
                                         QString("../damaged/project-oval-wales-no-earth-pressure.zkr")),
                         TestName);
