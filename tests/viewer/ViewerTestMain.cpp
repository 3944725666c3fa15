// The viewer tests' program: one Qt application for all tests (the window tests need it,
// offscreen unless the caller chose a platform), made and ended inside main.
//
//   test_viewer --write-text-area-reports <folder>
// writes the reports of the text-area tests instead, once for a ctest run, into that run's
// folder under the folder (TextAreaReports.h); its status says whether every one was written.
//   test_viewer --remove-text-area-reports <folder>
// removes them after the run's last test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/viewer/TextAreaReports.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::strcmp(argv[1], "--remove-text-area-reports") == 0)
        return TextAreaReports::RemoveRuns(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const bool writeReports = argc == 3 && std::strcmp(argv[1], "--write-text-area-reports") == 0;
    if (!writeReports) ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (writeReports) {
        // What a run stopped midway left, and an earlier run's of this process id, goes first.
        const QString base = QString::fromLocal8Bit(argv[2]);
        TextAreaReports::RemoveRuns(base);
        const TextAreaReports reports = TextAreaReports::Write(TextAreaReports::RunFolder(base));
        for (const QString& failure : reports.failures) std::fprintf(stderr, "%s\n", qPrintable(failure));
        return reports.failures.isEmpty() ? 0 : 1;
    }
    return RUN_ALL_TESTS();
}
